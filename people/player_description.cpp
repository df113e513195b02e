// Player descriptions.
#include "people/player_description.h"

#include <cstring>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/database.h"
#include "match/injury_manager.h"
#include "match/player_rating.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
// Turns a player's ratings, statistics and club standing into short descriptive words and into two
// sets of bits. The two bit builders read the PLAYER record and the managers and mix fixed rating
// tests with random draws, so the same player can come out differently on two calls. The two word
// builders draw nothing: they pick a word by rule, write it to the caller's buffer and return a
// number that depends on the current language. The position word normally comes first, since the
// style step takes its value, along with the bits from player_style_flags.
constexpr const char* kSource = "Database";

bool is_italian_or_spanish() { return current_language == LANGUAGE_ITALIAN || current_language == LANGUAGE_SPANISH; }

// The position word under construction: the last word written stands.
struct PositionWord {
  const char* word = nullptr;
  // Stays 0 in a language that neither setter names, because both leave it untouched there.
  int value = 0;

  void set(const char* w, int french) {
    word = w;
    if (current_language == LANGUAGE_FRENCH) value = french;
    else if (is_italian_or_spanish()) value = 1;
  }
  // The forward and winger words take their own values in Spanish and Italian.
  void set_wide(const char* w) {
    word = w;
    if (current_language == LANGUAGE_FRENCH) value = 5;
    else if (current_language == LANGUAGE_SPANISH) value = 1;
    else if (current_language == LANGUAGE_ITALIAN) value = 4;
  }
};

uint8_t byte_of(const PLAYER* p, std::size_t offset) { return reinterpret_cast<const uint8_t*>(p)[offset]; }

float stat(const PLAYER* p, int k) { return player_stat(p, 2, k, 6.5f); }
float stat6(const PLAYER* p, int k) { return player_stat(p, 6, k, 6.5f); }

// stat 5 x 50 / stat 1, with no season played counting as none.
double scoring_share(const PLAYER* p) {
  const double games = stat(p, 1);
  return games != 0 ? stat(p, 5) * 50.0 / games : 0.0;
}

int position_sum(const PLAYER* p) {
  int sum = 0;
  // Walks the record byte by byte, both ends included, so a field added or moved between sweeper
  // and centre changes the sum and both tests against 110.
  for (std::size_t o = offsetof(PLAYER, sweeper); o <= offsetof(PLAYER, centre); ++o) sum += byte_of(p, o);
  return sum;
}

// Holds only when both side ratings are under 15: 14 and 14 pass, 14 and 15 do not.
bool wide_or_side(const PLAYER* p) { return p->left_side < 15 && p->right_side < 15; }
}  // namespace

int player_position_description(int flags, char* buffer, int length) {
  if (!buffer || length < DESCRIPTION_BUFFER_MIN) {
    report_failure(kSource, 20230);
    return 0;
  }
  PositionWord w;
  // Counts the groups apart from the word, since a later group overwrites the word but still adds
  // to the count. Defender, wing back and midfielder with POS_CENTRE give 3 and "midfielder";
  // POS_ATTACKING on top gives 4, which becomes "utility player".
  int c = 0;
  if (flags & POS_GOALKEEPER) {
    w.set("goalkeeper", 2);
    c = 1;
  }
  if (flags & POS_SWEEPER) {
    w.set("sweeper", 2);
    ++c;
  }
  if (flags & POS_DEFENDER) {
    if (!(flags & POS_CENTRE)) w.set("full back", 5);
    else if (!(flags & (POS_LEFT | POS_BOTH_SIDES))) w.set("central defender", 2);
    else w.set("defender", 2);
    ++c;
  }
  if (flags & POS_WING_BACK) {
    ++c;
    // With POS_DEFENDER and no POS_CENTRE neither branch runs and "full back" stands. With
    // POS_CENTRE, "defensive midfielder" replaces the defender's word.
    if (!(flags & POS_DEFENDER) && !(flags & POS_CENTRE)) w.set("attacking full back", 5);
    else if (flags & POS_CENTRE) w.set("defensive midfielder", 2);
  }
  if (flags & POS_MIDFIELDER) {
    w.set("midfielder", 2);
    ++c;
  }
  if (flags & POS_ATTACKING) {
    // Named only when nothing else was, but always one more group.
    if (c == 0) {
      if (flags & POS_CENTRE) w.set("attacking midfielder", 2);
      else if ((flags & POS_LEFT) && (flags & POS_BOTH_SIDES)) w.set_wide("winger");
      else if (flags & POS_LEFT) w.set_wide("left winger");
      else w.set_wide("right winger");
    }
    ++c;
  }
  if ((flags & POS_FORWARD) && (flags & POS_CENTRE)) {
    w.set_wide("forward");
    ++c;
  }
  if (c > 3) w.set("utility player", 2);
  // Reached not only by 0 but also by flags that hold just sides or centre, or POS_FORWARD without
  // POS_CENTRE.
  if (c == 0) {
    w.word = "player";
    w.value = current_language == LANGUAGE_FRENCH ? 2 : is_italian_or_spanish() ? 1 : 0;
  }
  format_text(buffer, static_cast<std::size_t>(length), w.word);
  return w.value;
}

int player_style_description(int32_t person_index, int position_flags, uint32_t s, char* buffer, int length,
                             int value) {
  if (!buffer || length < DESCRIPTION_BUFFER_MIN) {
    report_failure(kSource, 20513);
    return 0;
  }
  // Asks for all the given bits at once, where a plain s & bits is content with one of them.
  auto has = [s](uint32_t bits) { return (s & bits) == bits; };
  // Summed wide: the style word rotates on any pair a saved item may hold.
  const int64_t n = int64_t{person_index} + static_cast<int32_t>(s);
  const char* word = nullptr;
  int italian = 1;        // the value in Italian
  bool neuter = false;    // the first midfielder rule's words take 0 outside Spanish
  // The first matching rule wins, so the combinations stand before the single bits they contain.
  // An attacker who matches no rule here gets the empty text; he does not fall through to the
  // midfielder or defender words.
  if (s & 0x40) {
    if (has(0x80000 | 0x40000 | 0x200000)) word = "deadly attacker";
    else if (has(0x40000 | 0x200000)) word = n % 3 == 1 ? "pacey hitman" : "pacey goalscorer";
    else if (has(0x80000 | 0x40000)) word = "goalpoacher", italian = 4;
    else if (s & 0x40000) {
      // The comma makes both assignments one statement, so italian becomes 3 only with "prolific
      // striker". With s at 0x40040, which is 262208, person 1 gives n = 262209 and n % 4 = 1,
      // hence "hitman"; person 2 gets the other word.
      if (n % 4 == 1) word = "hitman";
      else word = "prolific striker", italian = 3;
    } else if (has(0x100000 | 0x2000)) word = "dynamic forward", italian = 4;
    else if (has(0x200000 | 0x800)) word = "powerhouse forward", italian = 4;
    else if (s & 0x800) word = "powerful forward", italian = 4;
    else if (has(0x1000 | 0x200)) word = "creative forward", italian = 4;
    else if (s & 0x10000) word = "exciting forward", italian = 4;
    else if (s & 0x1000) word = "skilful attacker";
  } else if (position_flags & POS_MIDFIELDER) {
    if (s & 0x40000) {
      word = has(0x800000 | 0x200) ? "inspirational midfielder" : "free-scoring midfielder";
      neuter = true;
    } else if ((s & 0x200) && !(position_flags & (POS_BOTH_SIDES | POS_LEFT))) word = "playmaker";
    else if (s & 0x800000) word = "ball-winner";
    else if (has(0x100000 | 0x2000 | 0x100)) word = "dynamic midfielder";
    else if (s & 0x2000) word = "hard working midfielder";
    else if (s & 0x8000) word = "reliable midfielder";
    else if (s & 0x200000) word = "pacey midfielder";
  } else if (s & (0x2 | 0x4)) {
    if (s & 0x4) {
      if (s & 0x200000) word = "pacey defender";
      else if (has(0x1000 | 0x200)) word = "cultured defender";
    } else if (s & 0x200000) word = "pacey full-back";
    else if (s & 0x10000) word = "exciting full-back";
  } else if (person_index >= 0) {
    const STAFF* person = staff_at(person_index);
    if (person && !(s & 0x1)) {
      const int age = static_cast<uint8_t>(person->age & 0xFF);
      // The age limits shift with the person index, so they stay the same for one person. Index
      // 100 leaves 1 over: a veteran is older than 34, a rookie younger than 19, uncapped and with
      // n divisible by 3.
      if (age > 33 + person_index % 3) word = "veteran", italian = 4;
      else if (n % 3 == 0 && age < 18 + person_index % 3 && person->international_caps == 0)
        word = "rookie", italian = 4;
    }
  }
  if (word) format_text(buffer, static_cast<std::size_t>(length), word);
  else buffer[0] = 0;
  // The order matters: Spanish answers 1 even for the neuter words, and the Italian value counts
  // only when neuter is not set. Other languages pass the caller's value through.
  if (current_language == LANGUAGE_SPANISH) return 1;
  if (neuter) return 0;
  if (current_language == LANGUAGE_ITALIAN) return italian;
  return value;
}

// The bit numbers are a contract with player_style_description, which tests them as literals: 0x40
// picks its attacker words, 0x2 and 0x4 its defender words. A bit moved here has to move there
// too.
uint32_t player_style_flags(const STAFF* person, const CLUB* club) {
  const PLAYER* p = player_data_of(person);
  if (!p || !club) return 0;
  uint32_t f = 0;
  if (p->goalkeeper == 20) f |= 0x1;
  if (p->defender == 20) {
    if (p->centre == 20) f |= 0x4;
    if (p->right_side == 20 || p->left_side == 20) f |= 0x2;
  }
  if (p->defensive_midfielder == 20 && wide_or_side(p)) f |= 0x8;
  if (p->midfielder == 20 && wide_or_side(p)) f |= 0x10;
  if (p->attacking_midfielder == 20) f |= 0x20;
  if (p->attacker == 20) f |= 0x40;
  {
    const int r = get_random(3);
    const STAFF_RUNTIME* entry = contract_manager ? contract_manager->person_entry(person) : nullptr;
    // Only the low four bits count here; bits 4 and 5 of the same flags hold the retirement state
    // kept by PLAYER_REGEN.
    const int set_up = entry ? entry->flags & 0x0F : 0;
    if (r < set_up && transfer_manager && !transfer_manager->get_agreed_transfer(person)) f |= 0x1000000;
  }
  if (position_sum(p) > 110) f |= 0x80;
  if (p->stamina > get_random(3) + 15) f |= 0x100;
  {
    double d = 0;
    // A stat 13 under 11 adds nothing instead of a large minus. With stat 13 at 80, stat 5 at 6
    // and stat 1 at 20, d is 15 + 15 = 30, so passing 12 gives 42 and beats a draw of 41.
    if (stat(p, 22) > 180) d = (stat(p, 13) < 11 ? 0.0 : stat(p, 13) - 65.0) + scoring_share(p);
    if (p->passing + d > get_random(50)) f |= 0x200;
  }
  if (stat(p, 14) > 8) f |= 0x800000;
  if (p->positioning > get_random(50) && p->tackling > get_random(50)) {
    const float tackles = stat(p, 14);
    bool won = false;
    if (tackles > 0) {
      const int r = get_random(10);
      won = r + 5 < tackles;
    }
    // The second way to earn the bit, tried also when stat 14 is zero. With stat 7 at 4, stat 22
    // must be above 600.
    if (!won) won = player_attribute_value(person, 23) > get_random(5) + 15 && stat(p, 22) > stat(p, 7) * 150;
    if (won) f |= 0x400;
  }
  if (p->jumping > get_random(5) + 15) f |= 0x800;
  if (p->technique > get_random(5) + 15) f |= 0x1000;
  if (p->work_rate > get_random(5) + 15) f |= 0x2000;
  if (player_attribute_value(person, 4) > get_random(5) + 15) f |= 0x4000;
  if (player_attribute_value(person, 13) > get_random(5) + 15) f |= 0x20000;
  if (player_attribute_value(person, 20) > get_random(5) + 15) f |= 0x100000;
  if (player_attribute_value(person, 21) > get_random(5) + 15) f |= 0x200000;
  if (player_attribute_value(person, 1) > get_random(5) + 15) f |= 0x400000;
  if (p->value_33 > get_random(3) + 16) f |= 0x8000;
  if (player_attribute_value(person, 11) > get_random(4) + 14) {
    const int r = get_random(20);
    if (stat(p, 15) > r * 0.1 + 7.5) f |= 0x10000;
  }
  // Reputation lowers the bar: 5000 brings it from 1400 to 900. A draw of 1 then asks for stat 2
  // above 0.6 of stat 1, so above 12 for 20.
  if (stat(p, 22) > 1400 - p->current_reputation / 10) {
    const int r = get_random(3);
    if (stat6(p, 2) > (r * 0.1 + 0.5) * stat6(p, 1)) f |= 0x40000;
  }
  if (stat(p, 21) < 3 && stat(p, 16) > 50 && stat(p, 1) > 3 * stat(p, 2)) f |= 0x80000;
  return f;
}

// The bits are numbered apart from those of player_style_flags: a central defender is 0x20 here
// and 0x4 there. The two results can't be swapped or merged.
uint32_t player_weakness_flags(const STAFF* person, const CLUB* club) {
  const PLAYER* p = player_data_of(person);
  if (!p || !club) return 0;
  uint32_t f = 0;
  if (p->defender == 20) {
    if (p->centre == 20) f |= 0x20;
    if (p->right_side == 20 || p->left_side == 20) f |= 0x10;
  }
  if (p->defensive_midfielder == 20 && wide_or_side(p)) f |= 0x40;
  if (p->midfielder == 20 && wide_or_side(p)) f |= 0x80;
  if (p->attacking_midfielder == 20) f |= 0x100;
  if (p->attacker == 20) f |= 0x200;
  if (position_sum(p) > 110) f |= 0x800000;
  // All three parts must hold. With stat 1 at 20, stat 10 at 5 and stat 11 at 2, the last one
  // compares 10 with 11 and passes.
  if (person->temperament < get_random(4) + 5 && (p->aggression > 15 || p->value_37 < 6) &&
      stat(p, 1) / 2 < stat(p, 10) + 3 * stat(p, 11))
    f |= 0x1;
  const int condition = injury_manager ? injury_manager->get_condition(person->id) : 0;
  if (p->goalkeeper < 20) {
    const int r = get_random(1000);
    // m widens the stamina draw, so a larger m can catch a higher stamina. A draw of 200 with
    // condition 750 gives 8, and natural fitness below its own draw makes it 11.
    int m = r + 500 < condition ? 8 : 4;
    if (p->natural_fitness < get_random(12)) m += 3;
    if (p->stamina < 8 + get_random(m)) f |= 0x2;
  }
  // A null club would read as slot 0; a slot past the eleven is a substitute's.
  const int slot = tactics_manager && club ? tactics_manager->find_player_slot(club, person, 0) : NO_SHEET_SLOT;
  // The formation call uses tactics_manager with no null test of its own, so NO_SHEET_SLOT has to
  // stay above 10.
  if (slot <= 10) {
    const FORMATION* formation = tactics_manager->get_club_formation(club, 0);
    const int position = formation ? formation->get_position(slot, 0) : 0;
    const int rating = rate_player_for_club(person, int16_t(position), RATE_POSITION_ONLY, club, -1, nullptr);
    if (rating < get_random(40) + 150) f |= 0x4;
  }
  {
    double d = 0;
    // Mirrors the passing test in player_style_flags with the signs turned: stat 13 at 50 and a
    // scoring share of 5 give d = 20 - 5 = 15.
    if (stat(p, 22) > 180) d = (stat(p, 13) < 11 ? 0.0 : 70.0 - stat(p, 13)) - scoring_share(p);
    if (p->passing < d + get_random(-50)) f |= 0x400;
  }
  if (p->positioning < get_random(-50) && p->tackling < get_random(-50) && stat(p, 14) > 0 &&
      stat(p, 14) < get_random(10))
    f |= 0x800;
  if (injury_manager && condition > get_random(500) + 750) f |= 0x8;
  if (p->jumping < get_random(15)) f |= 0x1000;
  if (p->goalkeeper < 20) {
    if (p->technique < get_random(10)) f |= 0x2000;
    if (p->work_rate < get_random(12)) f |= 0x4000;
  }
  if (p->anticipation < get_random(-50)) f |= 0x8000;
  if (p->goalkeeper < 20 && p->value_37 + p->aggression > get_random(20) + 25) f |= 0x10000;
  if (p->value_33 < 12 - get_random(10)) f |= 0x20000;
  {
    const int rated = player_attribute_value(person, 11);
    // Pairs a high attribute with a low figure: 18 * 0.28 is 5.04, so stat 15 must lie above 0 and
    // under 5.04. Zero is left out.
    if (rated > get_random(4) + 14 && stat(p, 15) > 0 && rated * 0.28 > stat(p, 15)) f |= 0x40000;
  }
  if (p->flair > get_random(5) + 13) f |= 0x80000;
  if (stat(p, 22) > 180) {
    const int r = get_random(20);
    if (r + 20 > stat(p, 16) + player_attribute_value(person, 12) - 10 && stat6(p, 1) * 0.35 > stat6(p, 2))
      f |= 0x100000;
  }
  // The same test as style bit 0x80000 without its third condition, so a player with that strength
  // also meets this one on the same figures.
  if (stat(p, 21) < 3 && stat(p, 16) > 50) f |= 0x200000;
  {
    const int off_ball = player_attribute_value(person, 20);
    // The bar rises with ability: at 150 a value below 10 is enough, while 6 or less sets the bit
    // at any ability.
    if (off_ball <= 6 || off_ball < p->current_ability / 15) f |= 0x400000;
  }
  return f;
}
