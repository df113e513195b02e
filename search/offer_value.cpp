// What a club's shortlist slot makes of a player: his value as its judge sees him, and the
// fee it would pay for him.
#include <algorithm>
#include <cstdint>

#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/player_rating.h"
#include "people/manager_manager.h"
#include "people/scout_manager.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"

namespace {
struct FEE_GROUP {
  // The fee at a base of 10000, not an upper limit: the fee grows with the square of the base, so
  // 5000 gives a quarter of it.
  int64_t cap;
  double factor;
  int age_threshold;
};

FEE_GROUP fee_group(int group) {
  switch (group) {
    case 1: case 2: case 3: case 4: case 17: return {8000000, 0.6, 28};
    case 5: case 6: case 7: case 19: return {9000000, 0.65, 28};
    case 8: case 9: case 10: case 18: return {10000000, 0.75, 28};
    case 11: case 12: case 13: case 21: return {11000000, 0.8, 28};
    case 14: case 20: return {13000000, 1.0, 28};
    default: return {6000000, 0.575, 32};  // the goalkeeper slot
  }
}

// The most a player of the age is worth, times the fee factor; none for 20..27.
int64_t age_ceiling(int age) {
  static constexpr int64_t kYoung[4] = {4500000, 6000000, 8000000, 12000000};          // 16..19
  static constexpr int64_t kOld[8] = {15000000, 12000000, 10000000, 8000000, 5000000,  // 28..32
                                      2500000,  1000000,  750000};                      // 33..35
  if (age >= 16 && age <= 19) return kYoung[age - 16];
  if (age >= 28 && age <= 35) return kOld[age - 28];
  if (age >= 36 && age <= 40) return 500000;
  // Ages below 16 and above 40 have no ceiling either; the caller tests for a negative amount.
  return -1;
}

int knowledge_bits(int knowledge) {
  switch (knowledge) {
    case 0: return 0x40;
    case 2: return 0x10;
    case 3: return 0x30;
    case 4: return 0x20;
    default: return 0;
  }
}

// A judge's score of his eye for players; strangers to the player count for less.
int judge_score(const STAFF* judge, const STAFF* person, int curve_value) {
  const NON_PLAYER* record = non_player_data_of(judge);
  if (!record) return 0;
  const int knowledge = staff_knowledge_class(person, judge);
  return rating_from_value(record, curve_value) - (knowledge == 3 ? 5 : knowledge == 4 ? 10 : 0);
}

// The club's best judge of the player: the manager unless one of its scouts scores higher.
const STAFF* best_judge(const CLUB* club, const STAFF* person, uint32_t option) {
  // This bit of the option picks the curve, drops the manager's lead of 5 and lets clubs below
  // reputation 3500 ignore scouts who hardly know the player.
  const bool wide = option & 0x100;
  const int curve_value = wide ? 6 : 5;
  const STAFF* judge = club_manager(club);
  int best = 0;
  if (judge && non_player_data_of(judge)) best = judge_score(judge, person, curve_value) + (wide ? 0 : 5);
  for (std::size_t i = 0; i < sizeof club->scouts / sizeof(LINK); ++i) {
    const STAFF* scout = staff_at(club->scouts[i]);
    if (!scout || !non_player_data_of(scout)) continue;
    const int knowledge = staff_knowledge_class(person, scout);
    if (wide && (knowledge == 3 || knowledge == 4) && club->reputation < 3500) continue;
    const int score = judge_score(scout, person, curve_value);
    // A scout must score strictly higher, so a tie keeps the manager or the earlier scout.
    if (score > best) best = score, judge = scout;
  }
  return judge;
}

// The product is formed in double, as the square would overflow 32 bits. A minimum of 20000 gives
// 2500 for k 4 and 625 for k 16.
int32_t scaled_minimum(int32_t minimum, int k) {
  return static_cast<int32_t>(static_cast<double>(minimum) * minimum * 0.000025 / k);
}

int64_t truncated(double v) { return static_cast<int64_t>(v); }
}  // namespace

// The low bits of a code hold the role and the bits from 128 up the side: 132 is 128 + 4, and 256,
// 512 and 1024 share one index. Codes without a side get 17 to 21, except 1 and 2; an unlisted
// code falls to 14.
int SHORTLIST_MANAGER::position_list_index(int position) {
  switch (position) {
    case 1: return 0;
    case 2: return 1;
    case 132: return 2;
    case 2052: return 3;
    case 260: case 516: case 1028: return 4;
    case 136: return 5;
    case 264: case 520: case 1032: return 6;
    case 2056: return 7;
    case 144: return 8;
    case 272: case 528: case 1040: return 9;
    case 2064: return 10;
    case 160: return 11;
    case 288: case 544: case 1056: return 12;
    case 2080: return 13;
    case 4: return 17;
    case 8: return 19;
    case 16: return 18;
    case 32: return 21;
    case 64: return 20;
    default: return 14;
  }
}

int SHORTLIST_MANAGER::get_pursuit_count(const STAFF* person) const {
  const STAFF_RUNTIME* runtime = person ? staff_runtime_of(person->id) : nullptr;
  return runtime ? runtime->flags & 0x0F : 0;
}

// Rates the player, then turns the rating into a base b, squares that into a fee and lowers the
// fee through a chain of limits. The rating goes out through value, which may be null; the return
// is the fee, 0 when there is none to pay.
int32_t SHORTLIST_MANAGER::value_offer(const CLUB* club, const STAFF* person, const SHORTLIST_ENTRY* entry,
                                       int32_t* value, int32_t minimum, int cap_by_budget) const {
  int32_t scratch = 0;
  if (!value) value = &scratch;
  *value = 0;
  const PLAYER* data = player_data_of(person);
  if (!club || !entry || !data) return 0;
  const int role = entry_role(*entry);
  const bool loan = entry->flags & 1;
  const int16_t position = static_cast<int16_t>(entry->position);
  const int32_t priority = entry->priority;
  const STAFF* manager = club_manager(club);
  const bool human = is_human_managed_club(club, 1, 1, nullptr, nullptr) != 0;

  uint32_t option = role == 2 || role == 3 ? 0x5882u : role == 4 ? 0x5982u : 0x5902u;
  if ((role == 2 || role == 3) && entry->candidate == person->id && person->club == club->id && human)
    option = 0x815882u;
  if (role >= 2 && role <= 4) option |= static_cast<uint32_t>(knowledge_bits(staff_knowledge_class(person, manager)));
  const bool loan_listed = is_listed_for_loan(person, nullptr) != 0;
  const int k = loan ? (loan_listed ? 16 : 6) : 4;

  int64_t v;
  if (human && scout_manager && scout_manager->is_on_shortlist(person, manager)) {
    // A shortlisted player is rated without a minimum and then lifted by 15000 or by half,
    // whichever is more; the two meet at 30000.
    const int32_t seen = ::rate_player_for_club(person, position, option, club, -1, club_assistant_or_best_coach(club));
    v = std::max<int64_t>(int64_t{seen} + 15000, truncated(1.5 * seen));
  } else if (human) {
    v = ::rate_player_for_club(person, position, option, club, scaled_minimum(minimum, k),
                               club_assistant_or_best_coach(club));
  } else {
    // A negative minimum goes on as -1, since squaring would make it positive.
    v = ::rate_player_for_club(person, position, option, club, minimum > -1 ? scaled_minimum(minimum, k) : -1,
                               best_judge(club, person, option));
    if (person->club >= 0 && person->club != club->id && is_transfer_listed(person, nullptr)) v = truncated(v * 1.05);
  }
  v = std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
  *value = static_cast<int32_t>(v);

  // A loan has no fee, and a rating may fall up to 10000 short of the minimum before the club
  // gives up. The rating stays in value either way.
  if (v < 0 || v < int64_t{minimum} - 10000 || loan) {
    if (loan && loan_listed) *value = static_cast<int32_t>(std::min<int64_t>(std::max(v + 5000, truncated(1.2 * v)), INT32_MAX));
    return 0;
  }
  // A player other clubs chase is dearer, by at most 5000.
  if (const int n = get_pursuit_count(person); n > 0) {
    // With three pursuers 40000 becomes 43600; with five it would be 50000 and is held to 45000.
    v = std::min(truncated(v * (1 + 0.01 * n * n)), v + 5000);
    *value = static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX));
  }

  const FEE_GROUP group = fee_group(position_list_index(entry->position));
  double f = group.factor;
  int age_threshold = group.age_threshold;
  // The star curve meets the ordinary 0.75 * v at exactly 35000 and climbs from there: at 40000 it
  // counts the whole of v. Only positions with a side qualify.
  const bool star = v >= 35000 && priority >= v / 8 && entry->position >= 128;
  int64_t b = star ? truncated((v * (0.00005 * v - 1) + 0.25 * priority) * 0.32) : truncated((0.25 * priority + 0.75 * v) * 0.32);
  b = std::clamp<int64_t>(b, 1, INT32_MAX);

  const int age = person->age;
  bool premium = false;
  switch (role) {
    case 4: b = truncated(b * 0.5); break;
    case 5: b = truncated(b * 0.3333333333333333), age_threshold -= 9; break;
    case 6: b = truncated(b * 0.2); break;
    case 3:
      b = truncated(b * (entry->position < 128 ? 0.6666666666666666 : 0.9090909090909091));
      premium = true;
      break;
    case 1: case 2: premium = true; break;
    default: break;
  }
  if (premium && age < 27 && v > 20000) {
    const int p = get_perceived_ability(manager, person, club, 1, static_cast<int>(v / 4));
    // The ratio is capped before it is blended towards 1 for ages 24 to 26: a ratio of 1.6 becomes
    // 1.42, 1.3 and 1.18.
    double r = std::min(220.0 * p / static_cast<double>(v), f + 0.6);
    if (age == 24) r = 0.7 * r + 0.3;
    if (age == 25) r = (r + 1) / 2;
    if (age == 26) r = 0.3 * r + 0.7;
    if ((minimum * 1.05 < v || star) && r > 1) {
      // The club's standing can only raise the ratio, by a fifth at most.
      const double standing = update_standing(club) / static_cast<double>(std::max<int>(+club->reputation, 1000));
      r *= std::min(std::max(standing, 1.0), 1.2);
    }
    if (r > 1) {
      // The base and the value take half of the gain, f all of it. A ratio of 1.4 lifts b by 1.2
      // and so the squared fee by 1.44.
      f *= r;
      const double h = (r + 1) / 2;
      b = truncated(b * h);
      *value = static_cast<int32_t>(std::min<int64_t>(truncated(v * h), INT32_MAX));
    }
  }

  const int32_t rep_b = data->current_reputation;
  const int32_t rep_c = data->world_reputation;
  if (age > age_threshold) {
    const int d = age - age_threshold;
    // One year past the threshold leaves 0.91 of the base and three years 0.59; for a foreigner
    // three years leave 0.44.
    double t = 1 / (0.8 + 0.3 * d);
    if (is_foreign_in_nation(person, nation_at(club->nation), 1))
      t /= 0.9 + 0.15 * d;
    else if (age > age_threshold + 2 && (role == 3 || role == 4) && rep_b < club->reputation)
      t *= 1 - (d - 2) * 0.06666666666666667;
    // World reputation above 6000 softens the age cut: at 8000 half of it is gone, at 10000 all of
    // it.
    const double s = rep_c > 6000 ? 0.00025 * rep_c - 1.5 : 0;
    t = (1 - s) * t + s;
    if (role == 5) *value = static_cast<int32_t>(truncated(*value * t));
    b = truncated(b * t);
  }
  const int wear = data->injury_proneness;
  // A figure of 20 takes 6.7 percent off the base, and so about 13 percent off the fee.
  b = truncated(b * (1 - 0.00016666666666666666 * wear * wear));

  // The square is formed wide: a base above 65535 reaches the ceilings, not a wrapped fee.
  double x = static_cast<double>(static_cast<uint64_t>(b * b)) * static_cast<double>(group.cap) * 0.00000001;
  int64_t fee = truncated(std::min(x, static_cast<double>(INT32_MAX)));

  const int64_t rep = club->reputation;
  // The two formulas meet at 50000 for reputation 5000; reputation 8000 allows 110000.
  if (role == 6) fee = std::min(fee, rep > 5000 ? (rep - 5000) * 20 + 50000 : 10 * rep);
  if (role == 5) {
    // Both sides give 250000 at reputation 5000; 8000 allows 1210000.
    const double young = rep > 5000 ? ((rep - 5000) * 0.2 + 500) * ((rep - 5000) * 0.2 + 500) : rep * rep * 0.010000000000000002;
    fee = std::min(fee, truncated(young));
  }
  if (rep_c <= 5000) {
    fee = std::min(fee, truncated(10000000 * f));
  } else if (rep_c <= 8000) {
    fee = std::min(fee, truncated(1666.67 * rep_c * f + 1650000));
  } else if (rep_c < 9000) {
    fee = std::min(fee, truncated((7500.0 * rep_c - 45000000) * f));
    // Raised only after this fee limit has used it, so that the age ceiling below loosens: with f
    // 1 a player of 28 may now cost 22500000 instead of 15000000.
    f *= 1.5;
  } else {
    fee = 100000000;
    f *= 2.5;
  }
  if (const int64_t amount = age_ceiling(age); amount >= 0) fee = std::min(fee, truncated(f * amount));

  if (fee > 1500000) {
    // Only the part above 1500000 shrinks, from whole at 145 to nothing at 105. With p 125 a fee
    // of 5500000 becomes 3500000.
    const int p = get_perceived_ability(manager, person, club, 2, *value / 4);
    if (p < 145) fee = 1500000 + truncated((fee - 1500000) * std::max(0.0, 0.025 * p - 2.625));
  }
  if (const COMP_RECORD* division = division_of(club); division && division->reputation < 16) {
    // Reputation 5000 in a division of 8 gives q 10 and a limit of 6700000. A fee above the limit
    // is set to the limit times f, with f counted as 1 at most.
    const int64_t q = std::max<int64_t>(rep / 500, division->reputation);
    int64_t limit = std::max<int64_t>(670000 * q, 1000000);
    if (rep_c > 8000) limit += 10000 * (int64_t{rep_c} - 8000);
    if (fee > limit) fee = truncated(limit * std::min(f, 1.0));
  }
  // The share rises from 0.3 to 0.9 at 6000000, where it meets the flat rate; 3000000 becomes
  // 1800000. The test for a negative nation keeps a club without one from matching a negative
  // index.
  if (club->nation >= 0 && club->nation == idx::PORTUGAL)
    fee = fee < 6000000 ? truncated(fee * (0.3 + 0.6 * fee * 0.00000016666666666666668)) : truncated(fee * 0.9);
  else if (club->nation >= 0 && club->nation == idx::FRANCE)
    fee = truncated(fee * 0.8);
  // The budget comes last so that nothing changes the fee after it. An empty budget still leaves a
  // ceiling of 1, not 0.
  if (cap_by_budget) fee = std::min<int64_t>(fee, std::max<int32_t>(+entry->budget, 1));
  return static_cast<int32_t>(std::clamp<int64_t>(fee, INT32_MIN, INT32_MAX));
}
