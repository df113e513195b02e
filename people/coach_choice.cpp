// Which main paragraph a coach's report takes: the rules over its opinion, the player's
// stay at the club and his age class.
#include "people/coach.h"

#include <cstdint>

namespace {
// The same bit means different things in the two words: 0x010 is ABILITY_UNKNOWN in a but
// POTENTIAL_NONE in p, and 0x100 is ABILITY_RAISED in a but POTENTIAL_BORDERLINE in p. The rules
// below test bits by number, so look whether A or P is asked before changing one.
struct FLAGS {
  uint32_t a, p;
  bool A(uint32_t bit) const { return (a & bit) != 0; }
  bool P(uint32_t bit) const { return (p & bit) != 0; }
  bool good() const { return P(POTENTIAL_GOOD) || P(POTENTIAL_EXCELLENT); }
  bool able() const { return A(ABILITY_GOOD) || A(ABILITY_EXCELLENT); }
};

// Rules for stay 1. Within a case the first test that holds wins, and later lines rely on what
// earlier ones ruled out, so reordering them changes the paragraph chosen. Age classes 8 and 0
// share the default case.
int long_serving(const FLAGS& f, int g, bool leaving, int32_t n) {
  switch (g) {
    case 1:
      if (!f.P(0x001)) {
        if (f.A(0x002) || f.able()) return f.A(0x100) ? (leaving ? 13 : 14) : (leaving ? 15 : 16);
        if (!f.P(0x008)) return leaving ? 21 : (n % 2 == 0 ? 22 : 23);
        if (leaving) return 17;
        // The index picks one of three texts, so the same player with the same opinion gets the
        // same one each time: index 7 gives 7 % 3 = 1 and text 19.
        return n % 3 == 0 ? 20 : n % 3 == 1 ? 19 : 18;
      }
      if (f.A(0x040)) return leaving ? 7 : 8;
      return n % 4 == 0 ? 12 : n % 4 == 1 ? 11 : n % 4 == 2 ? 10 : 9;
    case 2:
      if (f.A(0x010)) return 24;
      if (f.able()) return 25;
      if (!f.P(0x001)) {
        if (f.P(0x002)) return leaving ? 29 : (f.A(0x020) || f.A(0x100)) ? 30 : 31;
        if (f.A(0x100)) return leaving ? 29 : 32;
        if (leaving) return 33;
        if (f.P(0x004)) return 34;
        // Poor, fair and good potential have returned by here, so this catches a word with no
        // level bit, such as POTENTIAL_UNKNOWN alone, and leaves 35 for excellent.
        if (!f.P(0x008)) return 22;
        return 35;
      }
      if (leaving) return 26;
      return f.A(0x040) ? 27 : 28;
    case 4:
      if (f.A(0x010)) return 36;
      if (f.A(0x001)) return leaving ? 37 : (f.A(0x080) ? 38 : 39);
      if (f.A(0x002)) return leaving ? 37 : (f.P(0x020) || f.A(0x100)) ? 42 : (f.A(0x040) ? 40 : 41);
      if (f.able()) return leaving ? 43 : 44;
      if (!f.P(0x001)) return leaving ? 48 : 49;
      if (leaving) return 45;
      return f.A(0x040) ? 46 : 47;
    case 16:
      if (f.A(0x001)) return leaving ? 50 : (f.A(0x040) ? 51 : 52);
      if (f.A(0x008)) return leaving ? 53 : 54;
      if (f.A(0x004)) return leaving ? 55 : 56;
      if (f.A(0x002)) return leaving ? 57 : (f.A(0x100) ? 58 : 59);
      // ABILITY_UNKNOWN has no test of its own in this case, so an opinion with no level bit ends
      // here, where class 8 gets 62.
      return leaving ? 60 : 61;
    default:
      if (f.A(0x010)) return 62;
      if (f.A(0x001)) return leaving ? 50 : (f.A(0x040) ? 51 : 52);
      if (f.A(0x008)) return leaving ? 63 : 64;
      if (f.A(0x004)) return leaving ? 65 : 56;
      if (f.A(0x002)) return f.A(0x100) ? 66 : 67;
      return 68;
  }
}

int newly_arrived(const FLAGS& f, int g, bool leaving, int32_t n) {
  switch (g) {
    case 1:
      if (f.A(0x010)) return 69;
      if (f.able()) return leaving ? 70 : 71;
      if (!f.P(0x001)) {
        if (f.P(0x004) && f.P(0x010)) return 74;
        if (!f.P(0x008)) return 77;
        return leaving ? 75 : 76;
      }
      return leaving ? 72 : (f.A(0x040) ? 73 : 82);
    case 2:
      if (f.A(0x010)) return 78;
      if (f.able()) return 79;
      if (f.P(0x002)) return f.A(0x100) ? 80 : 81;
      if (f.P(0x001)) return leaving ? 72 : (f.A(0x040) ? 73 : 82);
      if (!f.good()) return 84;
      return 83;
    case 4:
      if (f.A(0x010)) return 85;
      if (f.A(0x001)) return leaving ? 86 : (f.A(0x040) ? 87 : 88);
      if (f.A(0x002)) return leaving ? 89 : (f.A(0x040) ? 90 : 91);
      if (f.able()) return 92;
      if (!f.P(0x001)) return f.good() && f.P(0x010) ? 123 : 96;
      if (leaving) return 93;
      return f.A(0x040) ? 94 : 95;
    case 16:
      // Potential is asked before ability here, so ability 0x004 with potential 0x001 gives 99
      // when he is neither leaving nor listed, not the 109 of an able player.
      if (f.P(0x001)) return leaving ? 97 : (f.A(0x040) ? 98 : 99);
      if (f.good() && f.P(0x010) && f.A(0x002)) return 100;
      if (f.A(0x001)) return leaving ? 101 : (f.A(0x040) ? 102 : 103);
      if (!f.A(0x002)) return f.able() ? 109 : 125;
      if (leaving) return 104;
      if (f.A(0x040)) return n % 3 == 0 ? 106 : 105;
      if (f.A(0x100)) return 107;
      return 108;
    default:
      if (f.A(0x010)) return 110;
      if (f.A(0x001)) return leaving ? 111 : (!f.A(0x040) ? 113 : 112);
      if (f.A(0x002)) {
        if (leaving) return 114;
        if (!f.A(0x040)) return f.A(0x100) ? 117 : 118;
        return n % 3 == 0 ? 116 : 115;
      }
      if (f.able()) return 119;
      if (f.P(0x001)) return leaving ? 120 : (!f.A(0x040) ? 122 : 121);
      if (f.good() && f.P(0x010)) return 123;
      if (f.good()) return 124;
      return 125;
  }
}

// Rules for any stay other than 1 and 2. Neither leaving nor the index is passed in, so the flags
// and the age class alone fix the number.
int settled(const FLAGS& f, int g) {
  switch (g) {
    case 1:
      if (f.A(0x010)) return 126;
      if (f.A(0x002) && f.good()) return f.P(0x004) ? 127 : 128;
      if (f.able()) return 129;
      if (!f.P(0x001)) {
        if (f.P(0x004) || f.P(0x010)) return 124;
        if (f.P(0x008)) return 131;
        if (f.A(0x100)) return 132;
        if (f.A(0x001)) return f.A(0x040) ? 133 : 134;
        return 77;
      }
      return f.A(0x040) ? 130 : 82;
    case 2:
      if (f.A(0x010)) return 135;
      if (f.A(0x002) && (f.P(0x004) || f.P(0x008) || f.P(0x100))) return !f.A(0x100) ? 137 : 136;
      if (f.able()) return 139;
      if (f.P(0x001)) return f.A(0x040) ? 140 : (!f.A(0x100) ? 142 : 141);
      if (f.P(0x100)) return 143;
      if (f.P(0x004) || f.P(0x010)) return 144;
      if (!f.P(0x008)) {
        if (f.A(0x001)) return f.A(0x040) ? 146 : 147;
        if (!f.A(0x100)) return f.P(0x080) ? 149 : 150;
        return 148;
      }
      return 145;
    case 4:
      if (f.A(0x010)) return 151;
      if (f.A(0x001)) return f.A(0x040) ? 152 : (f.A(0x080) ? 153 : 154);
      return f.able() ? 158 : 159;
    default:
      // This case also serves 16 and 0, but only 8 has a text for unknown ability; with no level
      // bit set the others run on to the potential tests at the end.
      if (f.A(0x010) && g == 8) return 160;
      if (f.A(0x001)) return f.A(0x040) ? 161 : 162;
      if (f.A(0x002) && f.good()) return 163;
      if (f.A(0x008)) return 164;
      if (f.A(0x004) && f.P(0x080)) return 165;
      if (f.A(0x004)) return 166;
      if (!f.P(0x001)) return !f.P(0x008) ? (f.P(0x080) ? 149 : 150) : 169;
      return f.A(0x040) ? 167 : 168;
  }
}
}  // namespace

// Absence without leave overrides everything, and a loan overrides the stay, so the three rule
// sets see neither. The result depends on the arguments alone, so a report shown again with the
// same values takes the same paragraph.
int coach_text_number(uint32_t ability, uint32_t potential, int stay, int age_class, int leaving, int awol,
                      int32_t n) {
  if (awol) return 1;
  const FLAGS f{ability, potential};
  const bool going = leaving != 0;
  // The remainder of a negative number is not positive: -5 % 3 is -2, which matches none of the
  // tested remainders, while 5 % 3 is 2. INT32_MIN has no positive counterpart and negating it
  // would overflow, so it becomes INT32_MAX.
  if (n < 0) n = n == INT32_MIN ? INT32_MAX : -n;  // a saved item may hold any number
  if (f.P(POTENTIAL_ON_LOAN)) {
    if (f.P(0x001)) return 2;
    if (age_class == 1 || age_class == 2) return f.A(0x001) ? 3 : 4;
    return f.A(0x001) || f.A(0x002) ? 5 : 6;
  }
  if (stay == 1) return long_serving(f, age_class, going, n);
  if (stay == 2) return newly_arrived(f, age_class, going, n);
  return settled(f, age_class);
}
