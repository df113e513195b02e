// The new-game set-up of people. Every draw is its own statement, in the order the rules
// give them, so that one seed gives one world.
#include "people/new_game_people.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/generated_names.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "people/attribute_balance.h"
#include "platform/failure.h"
#include "platform/program_hooks.h"
#include "platform/textutil.h"

namespace {

constexpr const char* kSource = "new_game_people";

// Both hooks start at the real balancing functions and are tested before each call, so a null hook
// switches that balancing off.
PersonBalanceHook g_balance_player = rebalance_player_attributes;
PersonBalanceHook g_balance_non_player = adjust_non_player_values;

// The code relies on results from 0 to n - 1: r(26), for one, indexes a table of 26 entries.
// Adding, dropping or reordering a call shifts every later draw of the same seed.
int r(int n) { return get_random(n); }
int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
// A value outside 1..20 counts as missing and is filled in. Zero, 0xFF and negative markers
// therefore need no test of their own where a value is merely to be replaced.
bool valid20(int v) { return v >= 1 && v <= 20; }
bool valid200(int v) { return v >= 1 && v <= 200; }

// Where each entry of the player list lives in the PLAYER record; -1 is the person's
// determination.
struct PlayerSlot {
  // Signed, so that -1 can stand for the one value kept in STAFF and not in PLAYER.
  int8_t offset;
  // Copied unchanged into the packed list, where player_attributes uses it to pull down the values
  // of the role the player does not have.
  uint8_t kind;
};
// The position in this table is the entry number used by the enum below, so rows can't be moved
// alone. Entry 36, for instance, is the byte at offset 61.
constexpr PlayerSlot kPlayerSlots[PLAYER_VALUE_COUNT] = {
    {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0},  // positions
    {26, 0}, {23, 0}, {24, 0}, {25, 0},                                      // free role, sides
    {48, 0}, {59, 0},                                                        // feet
    {30, 0}, {35, 2}, {36, 0}, {38, 2}, {39, 2}, {42, 1}, {43, 2}, {49, 2}, {50, 2},
    {51, 2}, {53, 0}, {55, 2}, {56, 2}, {57, 0}, {58, 0}, {62, 2}, {65, 0}, {67, 2},  // relative
    {40, 2}, {34, 2}, {41, 0}, {64, 2}, {61, 0}, {60, 0}, {54, 0}, {46, 0}, {47, 0}, {37, 0}, {31, 0},
    {32, 0}, {33, 0}, {27, 2}, {28, 0}, {29, 0}, {44, 0}, {45, 0}, {66, 0}, {63, 2}, {68, 2}, {52, 0},
    {-1, 0},  // determination
};
// Entries of the player list by name.
enum : int {
  // The order matters as well as the names: loops run from E_GOALKEEPER to E_EIGHTH for positions,
  // find_template gives entries up to E_CENTRE a weight of their own, and everything from
  // E_LEFT_FOOT on is filled as an attribute.
  E_GOALKEEPER = 0, E_SWEEPER, E_DEFENDER, E_DEF_MIDFIELDER, E_MIDFIELDER, E_ATT_MIDFIELDER, E_ATTACKER,
  E_EIGHTH, E_FREE_ROLE, E_RIGHT, E_LEFT, E_CENTRE, E_LEFT_FOOT, E_RIGHT_FOOT,
  E_STRENGTH = 36, E_STAMINA = 37, E_PACE = 38, E_JUMPING = 39, E_INFLUENCE = 40,
  E_WORK_RATE = 52, E_HIDDEN_6 = 53,
};
// The NON_PLAYER bytes of the non-player list.
constexpr int8_t kNonPlayerOffsets[NON_PLAYER_VALUE_COUNT] = {14, 15, 18, 19, 20, 21, 22, 26, 28, 29, 31,
                                                              32, 34, 17, 16, 23, 24, 25, 27, 30, 33};

// The eleven managers whose style is known, by full name, with their codes.
struct NamedStyle {
  const char* name;
  uint8_t code;
};
// The first row must stay first, because non_player_steps recognises it by its address when it
// sets the two extra values.
constexpr NamedStyle kNamedManagers[] = {
    {"Alder Brookfield", 3},  // also his directness 7 and attacking 17
    {"Corin Ashdale", 3}, {"Danvo Holmgate", 3}, {"Edric Kentmore", 3}, {"Falgar Leeford", 3},
    {"Henjor Colebrook", 2}, {"Ivo Dalmos", 2}, {"Jorber Gatehol", 2}, {"Marilo Vescor", 2},
    {"Petia Ranzan", 2}, {"Sago Pindal", 6},
};

uint8_t* player_bytes(PLAYER* p) { return reinterpret_cast<uint8_t*>(p); }
int8_t* non_player_bytes(NON_PLAYER* n) { return reinterpret_cast<int8_t*>(n); }

// These entries are read and written as signed bytes, since second_pass turns them into offsets
// from ability that can be negative.
bool relative_player_entry(int e) { return e >= PLAYER_RELATIVE_FIRST && e < PLAYER_RELATIVE_END; }

CLUB* club_with_nation(STAFF& s) { return club_of(&s); }

// Year, month r(11) and day 1 + r(27): a birth date within the year.
void draw_birth_date(STAFF& s, int year) {
  const int month = r(11);
  // Days 1 to 27 exist in every month, so no draw has to be checked against the month's length.
  const int day = 1 + r(27);
  s.birth_date.set_date(day, month, year, -1);
}

void store_age(STAFF& s, const DATE& today) { s.age = staff_age_on(&s, today); }

// Names are drawn before first_pass fills in a missing nationality. Swapping those steps would
// change both the names and the sequence of draws.
void first_pass_names(STAFF& s) {
  if (s.common_name == NAME_TO_GENERATE) s.common_name = common_name_index(free_common_name());
  if (s.first_name == NAME_TO_GENERATE) s.first_name = first_name_index(random_first_name(nationality_of(&s)));
  if (s.second_name == NAME_TO_GENERATE) s.second_name = second_name_index(random_second_name(nationality_of(&s)));
}

void first_pass_dates(STAFF& s, const DATE& today, const DATE& start_date) {
  if (s.club_job_date.get_year() < 1970) s.club_job_date = club_of(&s) ? make_record_date(0, 1996) : today;
  CLUB* club = club_of(&s);
  NATION* club_nation = nation_of(club);
  if (s.club_job_date.get_year() == 1996 && s.club_job_date.get_day_of_year() == 1 && club_nation &&
      idx::EUROPE >= 0 && club_nation->continent == idx::EUROPE && !counts_as_eu_player_in(&s, club_nation)) {
    // Gives last year or the year before: with today in 2001, the job date falls in 2000 or 1999.
    const int back = r(2);
    s.club_job_date = make_record_date(1, today.get_year() - 1 - back);
  }
  // A club whose nation can't be found is unlinked here, so the later steps, which look the club
  // up again, treat the person as clubless.
  if (club && !club_nation) s.club = NO_LINK;
  // No job may begin later than five weeks before the start date. The cap comes last so that it
  // also covers dates filled in above, including a clubless person's date of today.
  const DATE latest = start_date.subtract_weeks(5);
  if (s.club_job_date.is_after(latest)) s.club_job_date = latest;
  // The years 1999 and 2010 themselves are kept; anything outside them is treated as no contract
  // date.
  if (s.contract_end.get_year() < 1999 || s.contract_end.get_year() > 2010) s.contract_end = UNSET_RECORD_DATE;
  if (s.national_contract_end.get_year() < 1999 || s.national_contract_end.get_year() > 2010)
    s.national_contract_end = UNSET_RECORD_DATE;
}

void first_pass_personal_values(STAFF& s) {
  // Walks eight consecutive bytes from adaptability, so those STAFF fields must stay adjacent and
  // in order.
  uint8_t* v = &s.adaptability;
  for (int i = 0; i < 8; ++i) {
    if (valid20(v[i])) continue;
    // 0xFF asks for a fairly good value: 5..20, or 10..20 for the last one. Any other invalid byte
    // gets two draws, which are averaged, except that values 0, 3 and 6 take the lower one and so
    // lean low.
    const bool typical = v[i] == 0xFF;
    int value;
    if (i == 7) {
      if (typical) {
        value = 10 + r(11);
      } else {
        const int a = 5 + r(11);
        const int b = 5 + r(11);
        value = (a + b) / 2;
      }
    } else if (typical) {
      value = 5 + r(16);
    } else {
      const int a = 1 + r(20);
      const int b = 1 + r(20);
      value = (i == 0 || i == 3 || i == 6) ? std::min(a, b) : (a + b) / 2;
    }
    v[i] = static_cast<uint8_t>(value);
  }
  // Temperament of the nation: the seventh and eighth values.
  const NATION* nation = nationality_of(&s);
  // Someone whose nationality is only filled in later by first_pass leaves here without a
  // temperament shift.
  if (!nation) return;
  int seventh = v[6], eighth = v[7];
  // Draws for the seventh value first, then the eighth, in separate statements because the order
  // of evaluation inside one expression is not fixed.
  auto both = [&](int sign, int n) {
    const int a = r(n);
    const int b = r(n);
    seventh += sign * a;
    eighth += sign * b;
  };
  // Shifts add up before being limited. In region 4 a seventh value of 10 with draws of 14, 0 and
  // 4 becomes 10 - 14 + 0 - 4 = -8, which ends as 1. The sums are kept in int because a negative
  // would wrap in the byte fields.
  switch (nation->region) {
    case 4:
    case 12:
      both(-1, 15);
      both(+1, 8);
      both(-1, 5);
      break;
    case 11:
      both(+1, 8);
      both(-1, 5);
      break;
    case 13: both(-1, 5); break;
    case 6:
    case 8: seventh -= r(10); break;
    default: break;
  }
  v[6] = static_cast<uint8_t>(clamp(seventh, 1, 20));
  v[7] = static_cast<uint8_t>(clamp(eighth, 1, 20));
}

// Without a club 40 percent of the value remains, so 50 becomes 20. Callers clamp afterwards
// because small values can fall to 0.
int reduced_without_club(const STAFF& s, int value) {
  if (club_of(&s)) return value;
  return static_cast<int>(value - value * 0.6);
}

// The ratings of positions and sides for a goalkeeper.
void make_goalkeeper(ATTRIBUTE_ENTRY* v) {
  // Only the entries listed here are flattened to 1; the eighth position and the free role keep
  // what they had.
  v[E_GOALKEEPER].value = 20;
  for (int e : {E_SWEEPER, E_DEFENDER, E_DEF_MIDFIELDER, E_MIDFIELDER, E_ATT_MIDFIELDER, E_ATTACKER, E_RIGHT, E_LEFT,
                E_CENTRE})
    v[e].value = 1;
}

int fifteen_plus() { return 15 + r(6); }

void draw_roles(ATTRIBUTE_ENTRY* v) {
  // One draw picks the main role by bands: 1 chance in 182 for a sweeper, 85 for a defender, 63
  // for a midfielder, 6 for an attacking midfielder and 27 for an attacker. Sub-ranges add second
  // roles at 15..20, and numbers in no sub-range give the main role alone.
  const int x = r(182);
  auto set = [&](int e, int value) { v[e].value = static_cast<int16_t>(value); };
  if (x == 0) {
    set(E_SWEEPER, 20);
  } else if (x <= 16) {
    set(E_DEFENDER, 20);
    set(E_SWEEPER, fifteen_plus());
    if (x >= 7 && x <= 10) set(E_DEF_MIDFIELDER, fifteen_plus());
    if (x >= 11 && x <= 14) set(E_EIGHTH, fifteen_plus());
    if (x == 15) {
      set(E_DEF_MIDFIELDER, fifteen_plus());
      set(E_MIDFIELDER, fifteen_plus());
    }
    if (x == 16) {
      set(E_EIGHTH, fifteen_plus());
      set(E_MIDFIELDER, fifteen_plus());
    }
  } else if (x <= 85) {
    set(E_DEFENDER, 20);
    if (x >= 37 && x <= 48) set(E_DEF_MIDFIELDER, fifteen_plus());
    if (x >= 49 && x <= 60) set(E_EIGHTH, fifteen_plus());
    if (x >= 61 && x <= 72) {
      set(E_EIGHTH, fifteen_plus());
      set(E_MIDFIELDER, fifteen_plus());
    }
    if (x >= 73 && x <= 84) {
      set(E_DEF_MIDFIELDER, fifteen_plus());
      set(E_MIDFIELDER, fifteen_plus());
    }
    if (x == 85) set(E_ATTACKER, fifteen_plus());
  } else if (x <= 148) {
    set(E_MIDFIELDER, 20);
    // The sub-ranges overlap on purpose of the draw: 101 and 102 give both a defensive and an
    // attacking second role, while 140 and 141 give attacking midfielder and attacker together.
    if (x <= 102) set(E_DEF_MIDFIELDER, fifteen_plus());
    if (x >= 101 && x <= 102) set(E_ATT_MIDFIELDER, fifteen_plus());
    if (x >= 103 && x <= 105) {
      set(E_EIGHTH, fifteen_plus());
      set(E_ATT_MIDFIELDER, fifteen_plus());
    }
    if (x >= 126 && x <= 141) set(E_ATT_MIDFIELDER, fifteen_plus());
    if (x >= 140 && x <= 142) set(E_ATTACKER, fifteen_plus());
    if (x >= 143) set(E_ATT_MIDFIELDER, 20);
  } else if (x <= 154) {
    set(E_ATT_MIDFIELDER, 20);
    set(E_ATTACKER, fifteen_plus());
  } else if (x <= 160) {
    set(E_ATTACKER, 20);
    set(E_ATT_MIDFIELDER, fifteen_plus());
  } else {
    set(E_ATTACKER, 20);
  }
}

void player_positions(ATTRIBUTE_ENTRY* v) {
  const int gk = v[E_GOALKEEPER].value;
  // A rating of 16..19 makes a full goalkeeper at once, whatever the other positions say. A rating
  // of 20 goes through the other branch, counts as natural there and leaves before the sides are
  // worked out.
  if (gk >= 16 && gk <= 19) {
    make_goalkeeper(v);
  } else {
    // Every player must end with a position at 20. If none is, the highest rating in 6..19 is
    // raised, the first on a tie: defender 14 and midfielder 17 gives midfielder 20. Ratings below
    // 6 are too weak to decide, so a role is drawn instead.
    bool natural = false;
    int best = -1;
    for (int e = E_GOALKEEPER; e <= E_EIGHTH; ++e) {
      natural = natural || v[e].value == 20;
      if (v[e].value >= 6 && v[e].value <= 19 && (best < 0 || v[e].value > v[best].value)) best = e;
    }
    if (!natural) {
      if (best >= 0) {
        v[best].value = 20;
      } else {
        // One player in twenty with no usable position becomes a goalkeeper.
        const int keeper = r(20);
        if (keeper == 0) make_goalkeeper(v);
        else draw_roles(v);
      }
    }
  }
  if (v[E_GOALKEEPER].value == 20) return;
  // Sides.
  if (v[E_SWEEPER].value >= 15) {
    v[E_CENTRE].value = 20;
  } else if (v[E_EIGHTH].value >= 15 && v[E_RIGHT].value < 15 && v[E_LEFT].value < 15) {
    // Seven times in ten the right side, otherwise the left.
    const int d = r(10);
    (d > 2 ? v[E_RIGHT] : v[E_LEFT]).value = 20;
  }
  // Each side has two chances. The first is a plain draw of 0..10 against the limit; the second
  // needs a draw above 5 from the side's own rating, so a rating of 14 wins 8 times in 14 and one
  // below 7 can't win that way.
  auto side_rule = [&](int e, bool first_wins_low, int limit) {
    const int d = r(11);
    if (first_wins_low ? d < limit : d > limit) {
      v[e].value = 20;
      return;
    }
    const int second = r(v[e].value);
    if (second > 5) v[e].value = 20;
  };
  // Repeats until a side reaches 20, which the first draw of each rule can bring about even for
  // low ratings. The condition is tested only between rounds, so one round may raise two or three
  // sides.
  while (v[E_RIGHT].value < 20 && v[E_LEFT].value < 20 && v[E_CENTRE].value < 20) {
    side_rule(E_CENTRE, true, 4);
    side_rule(E_LEFT, false, 8);
    side_rule(E_RIGHT, true, 4);
  }
  // An attacking midfielder who is weak in the centre passes his full rating on to midfielder;
  // otherwise midfielder gets at least half. With 18, a midfielder rating of 6 becomes 18 in the
  // first case and 9 in the second.
  const int am = v[E_ATT_MIDFIELDER].value;
  if (am >= 15 && v[E_MIDFIELDER].value < 15 && v[E_CENTRE].value < 15)
    v[E_MIDFIELDER].value = static_cast<int16_t>(std::max<int>(v[E_MIDFIELDER].value, am));
  else
    v[E_MIDFIELDER].value = static_cast<int16_t>(std::max<int>(v[E_MIDFIELDER].value, am / 2));
  v[E_DEFENDER].value = static_cast<int16_t>(std::max<int>(v[E_DEFENDER].value, v[E_SWEEPER].value / 2));
  // A strong attacker who is not central is made usable behind the front line: at least 14..20 as
  // attacking midfielder and 10..20 as midfielder. Higher ratings already present are kept.
  if (v[E_ATTACKER].value >= 15 && v[E_CENTRE].value < 15) {
    const int a = 14 + r(7);
    v[E_ATT_MIDFIELDER].value = static_cast<int16_t>(std::max<int>(v[E_ATT_MIDFIELDER].value, a));
    const int m = 10 + r(11);
    v[E_MIDFIELDER].value = static_cast<int16_t>(std::max<int>(v[E_MIDFIELDER].value, m));
  }
}

int16_t weak_foot() {
  // The limit of the second draw is itself drawn, which favours low values. The highest limit, 19,
  // gives at most 19, so the weak foot does not reach the strong foot's 20.
  const int inner = r(20);
  return static_cast<int16_t>(1 + r(inner));
}

void player_feet(ATTRIBUTE_ENTRY* v) {
  ATTRIBUTE_ENTRY& left = v[E_LEFT_FOOT];
  ATTRIBUTE_ENTRY& right = v[E_RIGHT_FOOT];
  // One foot must be 20. Two known feet raise the better one, left on a tie; a single known foot
  // is raised; with neither known the stronger side decides, and equal sides give the right foot.
  if (left.value != 20 && right.value != 20) {
    const bool l = valid20(left.value), rt = valid20(right.value);
    if (l && rt) {
      (left.value >= right.value ? left : right).value = 20;
    } else if (l || rt) {
      (l ? right : left).value = 20;
    } else if (v[E_LEFT].value > v[E_RIGHT].value) {
      left.value = 20;
      right.value = weak_foot();
    } else {
      right.value = 20;
      left.value = weak_foot();
    }
  }
  // Fills the other foot when only one was known or already at 20.
  if (!valid20(left.value)) left.value = weak_foot();
  if (!valid20(right.value)) right.value = weak_foot();
  if (left.value != 20 && right.value != 20) {
    const int d = r(4);
    (d == 0 ? left : right).value = 20;
  }
}

// The closest of 250 sampled people with a record of the kind: lowest score wins, the
// first on a tie.
template <class Pack, class Ability>
STAFF* find_template(const ATTRIBUTE_ENTRY* v, int count, int ability, Pack pack, Ability ability_of,
                     bool player) {
  // Stays null when none of the 250 draws gives a usable record, so callers need a way to fill
  // values without a template.
  STAFF* best = nullptr;
  int64_t best_score = 0;
  // The extra entry holds the end marker that the pack functions write.
  ATTRIBUTE_ENTRY other[PLAYER_VALUE_COUNT + 1];
  for (int k = 0; k < 250; ++k) {
    // Draws may repeat a person or hit the very person being filled in. His record still holds its
    // old values then, because callers work on a separate list until they unpack it.
    const int32_t pick = r(db_staff_count);
    STAFF* candidate = staff_at(pick);
    if (!candidate) continue;
    if (!pack(candidate, other)) continue;
    const int a = ability_of(candidate);
    // Leaves out people whose ability is not set yet, since the distance from it would mean
    // nothing.
    if (!valid200(a)) continue;
    // Each point of ability difference costs 2.5, so 150 against 130 starts at 50.
    int64_t score = static_cast<int64_t>(2.5 * std::abs(ability - a));
    // Two natural goalkeepers match perfectly whatever their abilities, so the first one sampled
    // wins. The difference in ability is made up later, when the relative values are shifted.
    if (player && v[E_GOALKEEPER].value == 20 && other[E_GOALKEEPER].value == 20) {
      score = 0;
    } else {
      for (int e = 0; e < count; ++e) {
        // A gap in the candidate costs 100 because he can't supply that value. A gap in the person
        // being filled costs nothing, as there is nothing to compare.
        if (!valid20(other[e].value)) {
          score += 100;
          continue;
        }
        if (!valid20(v[e].value)) continue;
        // The goalkeeper rating outweighs all else: a gap of 19 costs 19000, which keeps keepers
        // and outfield players from serving as each other's template.
        const int weight = !player ? 16 : e == E_GOALKEEPER ? 1000 : e <= E_CENTRE ? 25 : 16;
        score += static_cast<int64_t>(std::abs(v[e].value - other[e].value)) * weight;
      }
    }
    if (!best || score < best_score) {
      best = candidate;
      best_score = score;
    }
  }
  return best;
}

int finish_attribute(int value) {
  // A result below 1 is redrawn as 1..8 and not pinned to 1, while one above 20 is simply cut to
  // 20.
  if (value < 1) return 1 + r(8);
  return value > 20 ? 20 : value;
}

void player_attributes(STAFF& s, ATTRIBUTE_ENTRY* v, int ability) {
  // Remembered before anything is filled, because the last loop treats drawn and supplied values
  // differently.
  bool missing[PLAYER_VALUE_COUNT] = {};
  bool any = false;
  for (int e = E_LEFT_FOOT; e < PLAYER_VALUE_COUNT; ++e) {
    missing[e] = !valid20(v[e].value);
    any = any || missing[e];
  }
  // A complete record leaves here untouched, without the lowering of the other role's values at
  // the end.
  if (!any) return;
  const int age = s.age;
  STAFF* t = find_template(v, PLAYER_VALUE_COUNT, ability, pack_player_values,
                           [](STAFF* c) { return static_cast<int>(player_data_of(c)->current_ability); }, true);
  ATTRIBUTE_ENTRY tv[PLAYER_VALUE_COUNT + 1];
  const int ta = t ? player_data_of(t)->current_ability : 0;
  if (t) pack_player_values(t, tv);
  for (int e = E_LEFT_FOOT; e < PLAYER_VALUE_COUNT; ++e) {
    if (!missing[e]) continue;
    int value;
    if (!t) {
      // Centred on a tenth of the ability: 120 gives 9..15.
      value = r(7) + ability / 10 - 3;
    } else if (valid20(tv[e].value)) {
      // Relative values move one point per ten of ability difference: a template value of 12 at
      // ability 120 becomes 15 for ability 150. Other values don't follow ability; they are only
      // drawn in from the extremes, up from 5 or less and down from 15 or more. The jitter then
      // adds -3..2.
      const int base = tv[e].value;
      if (relative_player_entry(e)) value = base + (ability - ta) / 10;
      else if (base <= 5) value = base + r(5);
      else if (base > 14) value = base - r(4);
      else value = base;
      const int jitter = r(6);
      value += jitter - 3;
    } else {
      value = r(11) + ability / 10 - 5;
    }
    value = finish_attribute(value);
    if (t) {
      // Under 22, values above 15 in these three lose up to 4 points.
      if ((e == E_STRENGTH || e == E_STAMINA || e == E_INFLUENCE) && age < 22 && value > 15) value -= r(5);
      // Low values are lifted but can't pass 12: from 5 the draw adds 0..7.
      if ((e == E_WORK_RATE || e == E_HIDDEN_6) && value < 12) value += r(13 - value);
    }
    v[e].value = static_cast<int16_t>(value);
  }
  // Values belonging to the other role are made poor: missing ones are redrawn low, overriding the
  // draw above, and supplied ones lose 10 but stay at 1 or more, so 14 becomes 4.
  const bool outfield = v[E_GOALKEEPER].value < 15;
  const uint8_t other_kind = outfield ? ATTRIBUTE_GOALKEEPING : ATTRIBUTE_OUTFIELD;
  for (int e = E_LEFT_FOOT; e < PLAYER_VALUE_COUNT; ++e) {
    if (v[e].kind != other_kind) continue;
    if (missing[e]) v[e].value = static_cast<int16_t>(1 + (t ? r(10) : r(5)));
    else v[e].value = static_cast<int16_t>(std::max(1, v[e].value - 10));
  }
}

void player_steps(STAFF& s, PLAYER& p, const DATE& today) {
  // Abilities and reputations are worked out here as ints on a 1..200 scale. Reputations are
  // multiplied by 50 only when stored, so 200 becomes 10000.
  int a = p.current_ability, pot = p.potential_ability;
  int r1 = p.home_reputation, r2 = p.current_reputation, r3 = p.world_reputation;
  // 1. The potential's marker.
  if (r(2000) == 0) pot = -2;
  else if (r(750) == 0) pot = -1;
  else if (r(100) == 0) pot = 0;
  // 2.
  p.morale = 10;
  const NATION* nation = nationality_of(&s);
  const CLUB* club = club_of(&s);
  int nr = nation ? nation_level(*nation) : 0;  // weighed in steps of 1..20
  if (nr == 0) nr = 1 + r(10);
  // Kept at a small number when there is no club or the club has no reputation, so that the
  // formulas below still have something to weigh.
  int cr;
  if (!club) cr = 1 + r(2);
  else if (club->reputation == 0) cr = 1 + r(4);
  else cr = club->reputation;
  // The ceiling for a reputation drawn from nothing. Nation 10 and cr 2 give 10 * (16 / 4) = 40; a
  // well-known club hits the cap of 80.
  const int t = std::min(80, 10 * ((nr + 3 * cr) / 4));
  const bool home_club = club && club->nation == s.nationality;
  // 3..5. Reputations.
  if (!valid200(r2)) {
    // The current reputation is settled first, from the best source available, because the home
    // and world reputations below are derived from it when missing.
    int value;
    if (valid200(r1) && home_club) {
      const int down = r(10);
      const int up = r(10);
      value = r1 - down + up;
    } else if (valid200(r3)) {
      value = r3 >= 180 ? 170 + r(10) : r3 - r(10) + 20;
    } else if (pot == -1 && a > 100) {
      value = 60 + r(40);
    } else if (valid200(a)) {
      value = a > 75 ? a - r(50) : 1 + r(25);
    } else {
      value = std::min(25, 1 + r(t));
    }
    r2 = clamp(reduced_without_club(s, value), 1, 200);
  }
  if (!valid200(r1)) {
    int value;
    if (r2 < 10) {
      value = 1 + r(5);
    } else if (r2 > 190) {
      value = 185 + r(10);
    } else {
      const int down = r(10);
      const int up = r(10);
      value = r2 - down + up;
    }
    r1 = clamp(reduced_without_club(s, value), 1, 200);
  }
  if (!valid200(r3)) {
    const int value = r1 <= 100 ? 1 + r(3) : static_cast<int>(r1 * 0.25);
    r3 = clamp(reduced_without_club(s, value), 1, 200);
  }
  // Only someone at a club abroad keeps a separate home reputation. This comes after the world
  // reputation, which may still be a quarter of the earlier home value.
  if (!club || home_club) r1 = r2;
  // 7. Age.
  int age = staff_age_on(&s, today);
  // An age outside 14..50 means the birth date is unusable. The age field may hold a birth year
  // instead, recognised by being 1901 or more, and has to be read before the line below replaces
  // it with the real age.
  if (age < 14 || age > 50) {
    const int year = s.age >= 1901 ? s.age : non_player_data_of(&s) ? 1967 : 1980;
    draw_birth_date(s, year);
    age = staff_age_on(&s, today);
  }
  s.age = static_cast<int16_t>(age);
  // 8. Potential.
  bool high = pot == -1;
  if (!high && pot > 140) {
    // The draw must exceed the age, so a 17-year-old passes 12 times in 30 and nobody of 29 or
    // more does. The club then matters greatly: with cr at 10000 the last draw succeeds once in
    // 10, at 5000 once in 5010.
    const int young = r(30);
    if (age < young && a < 170) high = r(10010 - cr) == 0;
  }
  bool redrawn = false;
  if (pot == -2) {
    // The marker -2 gives 120..200, or 160..200 one time in ten. Afterwards one in twenty loses up
    // to 49 points, and the rest lose up to 29 if above 165, which makes top values rare.
    pot = r(10) == 0 ? 160 + r(41) : 120 + r(81);
    if (r(20) == 0) pot -= r(50);
    else if (pot > 165) pot -= r(30);
    redrawn = true;
  } else if (high) {
    pot = r(10) == 0 ? 120 + r(81) : 80 + r(81);
    if (r(20) == 0) pot -= r(50);
    else if (pot > 140) pot -= r(30);
    redrawn = true;
  } else if (!valid200(pot) || (age < 25 && r(25) == 0)) {
    static constexpr int kBase[20] = {5,   8,   10,  15,  20,  25,  33,  45,  65,  90,
                                      110, 127, 135, 142, 149, 155, 161, 166, 171, 175};
    // The level picks a base that is then spread by -30..29: level 10 has base 90 and gives
    // 60..119. Half the draws give levels 6..11 and nearly all the others 4..10. A level of 0,
    // possible in the first branch, is redrawn as 3..12.
    int level;
    if (r(100) == 0) level = r(21);
    else if (r(2) == 0) level = 6 + r(6);
    else if (r(2000) == 0) level = 1 + r(20);
    else level = 4 + r(7);
    if (level < 1 || level > 20) level = 3 + r(10);
    const int spread = r(60);
    pot = kBase[level - 1] + spread - 30;
    redrawn = true;
  }
  // A redrawn potential may not fall below the ability already given, and the lower limit of 10
  // catches the low levels, where base minus spread can be negative.
  if (redrawn) pot = clamp(std::max(pot, a), 10, 200);
  // 9..10. Current ability.
  if (!valid200(a)) {
    // Ability falls short of potential by the distance from a peak age of 20..29, and by more at
    // smaller clubs. With age 17, peak 25, potential 150, spread 10 and cr 9000, d is 8, v is 10 +
    // 20 + 3 = 33, and the result is 150 - 264 / 5 = 98.
    const int q = 20 + r(10);
    const int d = std::max(3, std::abs(q - age));
    const int m = std::max(5, r(pot));
    const int spread = r(m * (pot / 4) / 100);
    const int v = spread + 2 * ((10000 - cr) / 100) + 3;
    a = clamp(pot - d * v / 5, 1, 200);
    // Many results hit the floor of 1, so nine in ten of those are spread over 1..potential / 5.
    if (a == 1 && r(10) != 0) a = 1 + r(pot / 5);
  }
  if (!club) {
    // A clubless player loses 0 to 90 percent in steps of ten: 100 with a draw of 4 becomes 60.
    const int tenths = r(10);
    a = clamp(a - tenths * a / 10, 1, 200);
  }
  // Keeps ability at or below potential, also where both were supplied or the potential was
  // redrawn lower.
  if (a > pot) {
    a = pot - r(40);
    if (a < 1) a = 1 + r(5);
  }
  // 11.
  p.current_ability = static_cast<int16_t>(a);
  p.potential_ability = static_cast<int16_t>(pot);
  p.home_reputation = static_cast<int16_t>(r1 * 50);
  p.current_reputation = static_cast<int16_t>(r2 * 50);
  p.world_reputation = static_cast<int16_t>(r3 * 50);
  if (STAFF_RUNTIME* entry = staff_runtime_of(s.id)) entry->national_team_happiness = 156;  // -100
  // 12..16. Positions, feet and attributes.
  ATTRIBUTE_ENTRY v[PLAYER_VALUE_COUNT + 1];
  // The order is needed: feet read the sides that player_positions settles, and the template
  // search compares positions and feet. All of it happens in the list, and the record changes only
  // at the unpack.
  pack_player_values(&s, v);
  player_positions(v);
  player_feet(v);
  player_attributes(s, v, a);
  unpack_player_values(&s, v);
  if (p.goalkeeper == 20 && p.jumping < 8) p.jumping = static_cast<uint8_t>(5 + r(6));
}

bool is_british_or_norway(int32_t nation) {
  // The test for 0 or more keeps a person without a nationality from matching a nation index that
  // is itself negative.
  return nation >= 0 && (nation == idx::REPUBLIC_OF_IRELAND || nation == idx::ENGLAND || nation == idx::SCOTLAND ||
                         nation == idx::NORTHERN_IRELAND || nation == idx::WALES || nation == idx::NORWAY);
}

// Works like player_attributes but over the whole list, with no role split: each missing value
// takes the template's, moved one point per ten of ability difference, plus a jitter of -3..2.
void non_player_attributes(STAFF& s, int ability) {
  ATTRIBUTE_ENTRY v[NON_PLAYER_VALUE_COUNT + 1];
  pack_non_player_values(&s, v);
  bool missing[NON_PLAYER_VALUE_COUNT] = {};
  bool any = false;
  for (int e = 0; e < NON_PLAYER_VALUE_COUNT; ++e) {
    missing[e] = !valid20(v[e].value);
    any = any || missing[e];
  }
  if (!any) return;
  STAFF* t = find_template(v, NON_PLAYER_VALUE_COUNT, ability, pack_non_player_values,
                           [](STAFF* c) { return static_cast<int>(non_player_data_of(c)->current_ability); }, false);
  ATTRIBUTE_ENTRY tv[NON_PLAYER_VALUE_COUNT + 1];
  const int ta = t ? non_player_data_of(t)->current_ability : 0;
  if (t) pack_non_player_values(t, tv);
  for (int e = 0; e < NON_PLAYER_VALUE_COUNT; ++e) {
    if (!missing[e]) continue;
    int value;
    if (!t) {
      value = r(7) + ability / 10 - 3;
    } else if (valid20(tv[e].value)) {
      const int jitter = r(6);
      value = tv[e].value + (ability - ta) / 10 + jitter - 3;
    } else {
      value = r(6) + ability / 10 - 3;
    }
    v[e].value = static_cast<int16_t>(finish_attribute(value));
  }
  unpack_non_player_values(&s, v);
}

// A rule of the job applies unless its r(100) gives 0.
template <class Change>
void job_rule(Change change) {
  // Each rule makes this draw for itself, so about one in a hundred is skipped separately from the
  // others, and a skipped rule makes no further draw.
  if (r(100) != 0) change();
}
void lower_above(int8_t& field, int limit, int low, int spread) {
  if (field > limit) field = static_cast<int8_t>(low + r(spread));
}

void non_player_job_rules(STAFF& s, NON_PLAYER& n) {
  // Packed fields are copied out, changed and put back.
  int8_t* b = non_player_bytes(&n);
  // The offsets given to these helpers are byte positions in NON_PLAYER, not entries of the
  // non-player list.
  auto rule_set = [&](int offset, int value) { job_rule([&] { b[offset] = static_cast<int8_t>(value); }); };
  auto rule_lower = [&](int offset, int limit, int low, int spread) {
    job_rule([&] { lower_above(b[offset], limit, low, spread); });
  };
  auto rule_raise = [&](int offset, int below, int low, int spread) {
    job_rule([&] {
      if (b[offset] < below) b[offset] = static_cast<int8_t>(low + r(spread));
    });
  };
  // Looks at the job held on entry. Someone jobless who is made a scout, coach or physio at the
  // end of non_player_steps does not go through these rules.
  switch (s.club_job) {
    case JOB_SCOUT:
      rule_set(15, 1);
      rule_set(30, 1);
      rule_raise(23, 5, 4, 5);
      rule_raise(24, 4, 3, 5);
      rule_lower(16, 8, 1, 8);
      rule_lower(17, 8, 1, 8);
      for (int offset : {18, 19, 26}) rule_lower(offset, 5, 1, 5);
      break;
    case JOB_COACH:
      rule_set(15, 1);
      rule_set(30, 1);
      break;
    case JOB_PHYSIO:
      rule_set(15, 1);
      rule_raise(30, 5, 4, 10);
      for (int offset : {16, 17, 18, 19, 23, 24, 26}) rule_lower(offset, 5, 1, 5);
      break;
    default: break;
  }
}

void non_player_steps(STAFF& s, NON_PLAYER& n) {
  const CLUB* club = club_of(&s);
  const CLUB* team = national_team_of(&s);
  // 1. Reputations.
  const bool v1 = valid200(n.home_reputation), v2 = valid200(n.current_reputation), v3 = valid200(n.world_reputation);
  const int r1 = n.home_reputation * 50, r2 = n.current_reputation * 50, r3 = n.world_reputation * 50;
  int h;
  // Takes the first known source. The person's own values were scaled by 50 above to match the
  // club reputations, which are used as they stand.
  if (v2) h = r2;
  else if (v1) h = r1;
  else if (v3) h = r3;
  else if (club && club->reputation > 0) h = club->reputation;
  else if (team && team->reputation > 0) h = static_cast<int>(1.2 * team->reputation);
  else h = 1;
  h = clamp(h, 1, 10000);
  int first = clamp(v1 ? r1 : h, 1, 10000);
  const int world = clamp(v3 ? r3 : static_cast<int>(h * 0.5), 1, 10000);
  // As with players, a separate home reputation is kept only by someone at a club abroad.
  if (!club || club->nation == s.nationality) first = h;
  n.home_reputation = static_cast<int16_t>(first);
  n.current_reputation = static_cast<int16_t>(h);
  n.world_reputation = static_cast<int16_t>(world);
  // 2. Ability and potential.
  if (!valid200(n.current_ability)) {
    int ability;
    // Brings a reputation back to the 1..200 scale: 7500 gives 150.
    if (club && club->reputation > 0) ability = club->reputation / 50;
    else if (team && team->reputation > 0) ability = team->reputation / 50;
    else ability = 1 + r(100);
    n.current_ability = static_cast<int16_t>(clamp(ability, 1, 200));
  }
  if (!valid200(n.potential_ability)) {
    const int drawn = 1 + r(200);
    n.potential_ability = static_cast<int16_t>(std::max<int>(drawn, n.current_ability));
  }
  // 3. The nation-typical value.
  if (n.coaching_style == 0) {
    // Averages near 10 for these nations and near 6 for the others, with the downward draw made
    // before the upward one.
    if (is_british_or_norway(s.nationality)) {
      const int down = r(14);
      const int up = r(8);
      n.coaching_style = static_cast<int8_t>(13 - down + up);
    } else {
      const int down = r(5);
      const int up = r(7);
      n.coaching_style = static_cast<int8_t>(5 - down + up);
    }
  }
  // 4. Attributes.
  non_player_attributes(s, n.current_ability);
  // 5. The job's own rules.
  non_player_job_rules(s, n);
  // 6. Style.
  bool named = false;
  for (const NamedStyle& m : kNamedManagers) {
    if (!person_name_is(&s, m.name)) continue;
    named = true;
    n.preferred_formation = m.code;
    if (&m == &kNamedManagers[0]) {
      n.directness = 7;
      n.attacking = 17;
    }
    break;
  }
  // A supplied code of 1..9 is kept. Otherwise the repeats in the table act as weights: codes 2
  // and 3 come up 6 times in 26 each, codes 0 and 8 once.
  if (!named && (n.preferred_formation == 0 || n.preferred_formation > 9)) {
    static constexpr uint8_t kStyle[26] = {0, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 8};
    n.preferred_formation = kStyle[r(26)];
  }
  // 7.
  CLEAR_LINKS(n.people);
  // 8. A job for the jobless.
  if (s.club_job == JOB_UNEMPLOYED && s.national_job == JOB_UNEMPLOYED) {
    if (player_data_of(&s)) s.club_job = JOB_PLAYER;
    else if (n.tactical_knowledge > 10 && n.motivating > 10) s.club_job = JOB_MANAGER;
    else if (n.coaching_outfield > 6 || n.coaching_goalkeepers > 6) s.club_job = JOB_COACH;
    else if (n.physiotherapy > 10) s.club_job = JOB_PHYSIO;
    else s.club_job = JOB_SCOUT;
  }
}

// Brings one person's record to a complete state. Nationality has to be settled before
// player_steps and non_player_steps, which compare it with the club's nation, and the birth date
// before the final age is stored.
void first_pass(STAFF& s, const DATE& today, const DATE& start_date) {
  first_pass_names(s);
  first_pass_dates(s, today, start_date);
  first_pass_personal_values(s);
  if (STAFF_RUNTIME* entry = staff_runtime_of(s.id)) entry->flags &= 0xF0;
  if (!nationality_of(&s)) {
    // Prefers the nation of his national team, then that of his club, and draws one only when
    // neither is known.
    if (const CLUB* team = national_team_of(&s); team && nation_of(team)) s.nationality = team->nation;
    else if (const CLUB* club = club_with_nation(s); club && nation_of(club)) s.nationality = club->nation;
    else if (db_nation_count > 0) s.nationality = r(db_nation_count);
  }
  if (PLAYER* p = player_data_of(&s)) {
    player_steps(s, *p, today);
  } else {
    const int age = staff_age_on(&s, today);
    // Someone without a player record should be 29..75. As with players, the age field may hold a
    // birth year; one outside 1901..1966 is replaced by a draw from 1940..1965.
    if (age <= 28 || age >= 76) {
      int year = s.age;
      if (year < 1901 || year > 1966) year = 1940 + r(26);
      draw_birth_date(s, year);
    }
    store_age(s, today);
  }
  // A person with both records goes through both sets of steps, the player's first.
  if (NON_PLAYER* n = non_player_data_of(&s)) non_player_steps(s, *n);
  store_age(s, today);
}

void to_relative(ATTRIBUTE_ENTRY* v, int from, int end, int ability) {
  // Ten points of ability count as one attribute point: 15 at ability 120 becomes (150 - 120) / 2
  // = 15, and 10 becomes -10. The limits keep results within -100..100, which fits a signed byte.
  for (int e = from; e < end && v[e].value != ATTRIBUTE_END; ++e)
    v[e].value = static_cast<int16_t>(clamp(10 * v[e].value - ability, -200, 200) / 2);
}

void second_pass(STAFF& s) {
  if (PLAYER* p = player_data_of(&s)) {
    ATTRIBUTE_ENTRY v[PLAYER_VALUE_COUNT + 1];
    pack_player_values(&s, v);
    to_relative(v, PLAYER_RELATIVE_FIRST, PLAYER_RELATIVE_END, p->current_ability);
    unpack_player_values(&s, v);
    // Balancing works on the person, so it has to wait until the converted values are back in the
    // record.
    if (g_balance_player) g_balance_player(&s);
  }
  if (NON_PLAYER* n = non_player_data_of(&s)) {
    ATTRIBUTE_ENTRY v[NON_PLAYER_VALUE_COUNT + 1];
    pack_non_player_values(&s, v);
    to_relative(v, NON_PLAYER_RELATIVE_FIRST, NON_PLAYER_VALUE_COUNT, n->current_ability);
    unpack_non_player_values(&s, v);
    if (g_balance_non_player) g_balance_non_player(&s);
  }
}

// The seats belong to the human managers and unused records to nobody.
bool takes_part(const STAFF& s, int32_t index) { return !is_seat_index(index) && s.person_type != PERSON_UNUSED; }

}  // namespace

int pack_player_values(const STAFF* person, ATTRIBUTE_ENTRY* list) {
  PLAYER* p = player_data_of(person);
  if (!p || !list) return 0;
  const uint8_t* bytes = player_bytes(p);
  // The caller's list needs PLAYER_VALUE_COUNT + 1 entries, the last for the end marker.
  for (int e = 0; e < PLAYER_VALUE_COUNT; ++e) {
    const PlayerSlot& slot = kPlayerSlots[e];
    int16_t value;
    if (slot.offset < 0) value = person->determination;
    else if (relative_player_entry(e)) value = static_cast<int8_t>(bytes[slot.offset]);
    else value = bytes[slot.offset];
    list[e] = {value, slot.kind};
  }
  list[PLAYER_VALUE_COUNT] = {ATTRIBUTE_END, 0};
  return 1;
}

void unpack_player_values(STAFF* person, const ATTRIBUTE_ENTRY* list) {
  PLAYER* p = player_data_of(person);
  if (!p || !list) return;
  uint8_t* bytes = player_bytes(p);
  // Stops at the end marker, so a shorter list changes only the entries it holds. Relative values
  // are limited to a signed byte, but the others are cut to their low eight bits and must already
  // be in range.
  for (int e = 0; e < PLAYER_VALUE_COUNT && list[e].value != ATTRIBUTE_END; ++e) {
    const PlayerSlot& slot = kPlayerSlots[e];
    const int v = list[e].value;
    if (slot.offset < 0) person->determination = static_cast<uint8_t>(v);
    else if (relative_player_entry(e)) bytes[slot.offset] = static_cast<uint8_t>(static_cast<int8_t>(clamp(v, -128, 127)));
    else bytes[slot.offset] = static_cast<uint8_t>(v);
  }
}

int pack_non_player_values(const STAFF* person, ATTRIBUTE_ENTRY* list) {
  NON_PLAYER* n = non_player_data_of(person);
  if (!n || !list) return 0;
  const int8_t* bytes = non_player_bytes(n);
  for (int e = 0; e < NON_PLAYER_VALUE_COUNT; ++e) list[e] = {bytes[kNonPlayerOffsets[e]], ATTRIBUTE_PLAIN};
  list[NON_PLAYER_VALUE_COUNT] = {ATTRIBUTE_END, 0};
  return 1;
}

void unpack_non_player_values(STAFF* person, const ATTRIBUTE_ENTRY* list) {
  NON_PLAYER* n = non_player_data_of(person);
  if (!n || !list) return;
  int8_t* bytes = non_player_bytes(n);
  for (int e = 0; e < NON_PLAYER_VALUE_COUNT && list[e].value != ATTRIBUTE_END; ++e)
    bytes[kNonPlayerOffsets[e]] = static_cast<int8_t>(clamp(list[e].value, -128, 127));
}

void set_attribute_balance_hooks(PersonBalanceHook player, PersonBalanceHook non_player) {
  g_balance_player = player;
  g_balance_non_player = non_player;
}

void balance_player_attributes(STAFF* person) {
  if (g_balance_player && person) g_balance_player(person);
}

// With one date for both, job dates are capped at five weeks before the current day.
void init_staff_for_new_game(const DATE& current) { init_staff_for_new_game(current, current); }

void init_staff_for_new_game(const DATE& current, const DATE& start_date) {
  // An empty world ends the program here, so the loops below can count on at least one person.
  if (!db_staff || db_staff_count <= 0) {
    report_failure(kSource, __LINE__, "no people");
    // The game's shutdown, through the hook it registers.
    program_shutdown();
    std::exit(-1);
  }
  start_database_progress("Player Initialisation", 100);
  // At least one step per person, so that a world of fewer than 100 people still moves.
  const int32_t step = std::max<int32_t>(1, db_staff_count / 100);
  // Skipped records still count towards progress.
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& s = db_staff[i];
    if (takes_part(s, i)) first_pass(s, current, start_date);
    if ((i + 1) % step == 0) database_progress_step();
  }
  // A separate loop, because first_pass samples other people as templates and compares their
  // values on the 1..20 scale. Converting each person straight away would hand later ones relative
  // numbers, many of which would read as missing.
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (takes_part(db_staff[i], i)) second_pass(db_staff[i]);
  finish_database_progress();
}

void drop_unselected_comp_histories() {
  if (!db_comp_history) return;
  // National histories are the tail of the same array. Where the tail begins is worked out before
  // entries move, and without one the limit lies past the end, so none counts as national.
  const int32_t nation_first = db_nation_comp_history ? static_cast<int32_t>(db_nation_comp_history - db_comp_history)
                                                      : db_comp_history_count;
  int32_t kept = 0, kept_nation = 0;
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    // Compacts in place: kept never passes i, so a write can't overwrite an entry that is still to
    // be read.
    const COMP_HISTORY h = db_comp_history[i];
    const COMP_RECORD* comp = comp_at(h.comp);
    if (!comp) continue;
    const NATION* nation = nation_of(comp);
    // Competitions that belong to no nation are kept whatever is selected.
    if (nation && nation->activity == 0) continue;
    if (i >= nation_first) ++kept_nation;
    db_comp_history[kept++] = h;
  }
  std::stable_sort(db_comp_history, db_comp_history + kept, [](const COMP_HISTORY& a, const COMP_HISTORY& b) {
    return compare_comp_history(&a, &b) < 0;
  });
  // Ids equal positions in the array, so they are renumbered after the sort.
  for (int32_t i = 0; i < kept; ++i) db_comp_history[i].id = i;
  db_comp_history_count = kept;
  db_nation_comp_history_count = kept_nation;
  // Puts the national part back as the last kept_nation entries, which relies on
  // compare_comp_history sorting them after all the others.
  db_nation_comp_history = db_comp_history + (kept - kept_nation);
}

// The match is exact, including case, and a missing person, text or name counts as no match.
int person_name_is(const STAFF* person, const char* text) {
  if (!person || !text) return 0;
  char name[500];
  if (!staff_name(person, name, sizeof name, 1)) return 0;
  return std::strcmp(name, text) == 0;
}
