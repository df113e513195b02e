// The ratings for selection.
#include "match/player_rating.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/reputation.h"
#include "database/comp_record.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/match_man.h"
#include "people/familiarity.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"

namespace {

// Counts ratings however they are reached: Rating::run, and the two shortcuts that answer from a
// memo. rate_from_memo adds to it only on a hit, so a caller that falls back to the full rating
// after a miss is not counted twice.
uint64_t rating_calls = 0;

// Points for a role rating of 0 to 20, with 10 as the neutral value. Above 10 a step is worth 10
// points, so 15 gives 50; the lowest ratings fall faster, so 5 gives -50 but 0 gives -150.
constexpr int kRoleTable[21] = {-150, -124, -107, -84, -60, -50, -40, -30, -20, -10, 0,
                                10,   20,   30,   40,  50,  60,  70,  80,  90,  100};
// The clamp is needed, since role_term passes differences such as a rating minus 5, which can fall
// below 0 and would index outside the table.
int T(int r) { return kRoleTable[std::clamp(r, 0, 20)]; }
// The conversion truncates toward zero already.
int trunc_int(double v) { return static_cast<int>(v); }

// The side bits of a position code. The low bits, 1 to 64, hold the role, so 8 | 128 is role 8 on
// the left.
constexpr uint16_t kLeft = 128, kCentreLeft = 256, kCentre = 512, kCentreRight = 1024, kRight = 2048, kFree = 4096;

using namespace player_attr;

// The 1..20 attributes of one person, each read once per memo.
struct Attrs {
  const STAFF* person;
  SELECTION_MEMO* memo;
  int get(int code) const {
    // A code outside 0 to 31 has no bit in the mask: shifting by 32 or more is undefined. Such an
    // attribute is still returned, but read again at each call.
    const uint32_t bit = code >= 0 && code < 32 ? 1u << code : 0u;
    if (memo->attributes_read & bit) return memo->attributes[code];
    const int v = player_attribute_value(person, code);
    // A value of 0xFF counts as 0, and it is the 0 that goes into the memo.
    const int value = v == 0xFF ? 0 : v;
    if (bit) {
      memo->attributes[code] = static_cast<uint8_t>(value);
      memo->attributes_read |= bit;
    }
    return value;
  }
};

// The role half of the position value. The tests run in order and the first role bit that matches
// decides, so the exact test for 8 must stand before the test of its bit. A goalkeeper's rating
// counts squared: 20 gives 400 - 300 = 100, while 10 gives -200. A player whose best position is
// in goal gets a flat -200 in an outfield role.
int role_term(const PLAYER& p, uint16_t best, int code, int base) {
  if (code & 1) return base + p.goalkeeper * p.goalkeeper - 300;
  if (best & 1) return base - 200;
  const bool wide = code & (kLeft | kRight);
  if (code & 2) return base + T(p.sweeper);
  if (code & 4) return base + T(p.defender);
  if (code == 8) return base + T(std::max({p.wing_back, p.defender, p.defensive_midfielder, p.midfielder}));
  if (code & 8) return T(wide ? p.wing_back : p.defensive_midfielder);
  if (code & 16) {
    if (wide) return T(std::max(p.attacking_midfielder, p.midfielder));
    if (code == 16) return T(std::max({p.midfielder, p.attacking_midfielder, p.defensive_midfielder}));
    // With a centre-left or centre-right bit, midfielder counts in full and the other two 5 lower:
    // midfielder 12 and attacking_midfielder 18 compare as 12 and 13, and 13 gives 30 points.
    return T(std::max({int(p.midfielder), p.attacking_midfielder - 5, p.defensive_midfielder - 5}));
  }
  if (code & 32) {
    if (wide) return T(p.attacking_midfielder);
    return T(trunc_int(std::max<double>(p.attacking_midfielder, (p.free_role + p.attacking_midfielder) * 0.5)));
  }
  if (code & 64) return T(p.attacker);
  return base + 100;
}

// The side half of the position value, from -100 for a rating of 0 to 100 for one of 20 on a plain
// side. The two half-central sides mix in the foot: left_foot 20 with centre 15 gives 20 + 150 -
// 120 = 50. A code without a side bit gets the full 100.
int side_term(const PLAYER& p, int code) {
  if (code & kFree) return (p.free_role - 10) * 10;
  if (code & kLeft) return (p.left_side - 10) * 10;
  if (code & kCentreLeft) return p.left_foot + std::max<int>(p.centre, p.left_side / 2) * 10 - 120;
  if (code & kCentre) return (p.centre - 10) * 10;
  if (code & kCentreRight) return p.right_foot + std::max<int>(p.centre, p.right_side / 2) * 10 - 120;
  if (code & kRight) return (p.right_side - 10) * 10;
  return 100;
}

// The position value of a player whose best position code is `best`.
int32_t value_at(const PLAYER& player, uint16_t best, int16_t position, uint32_t flags, int16_t extra_position) {
  const uint16_t code = static_cast<uint16_t>(position);
  const int base = best == 0 ? -100 : 0;
  int L = (flags & RATE_NO_ROLE) ? base + 100 : role_term(player, best, code, base);
  L += (flags & RATE_BENCH) ? 100 : side_term(player, code);
  const uint16_t extra = static_cast<uint16_t>(extra_position);
  // A second position counts for one third, and only when both halves of the value are really
  // rated. A first value of 60 with a second of 0 gives (0 + 120) / 3 = 40.
  if (!(flags & (RATE_BENCH | RATE_NO_ROLE)) && extra != 0 && extra != code) {
    const int w = role_term(player, best, extra, 0) + side_term(player, extra);
    L = (w + 2 * L) / 3;
  }
  return L;
}

// People whose id lies outside the database staff table are virtual. The ratings skip morale, form
// and statistics for them and take points off in step 12.
bool real_person(const STAFF* person) { return person->id >= 0 && person->id < db_staff_count; }

// The days since the person joined his club, when he joined it after the manager did and
// less than a year ago; -1 otherwise.
int days_since_joined_after(const STAFF* person, const CLUB* club, const STAFF* manager) {
  if (!club || !manager || person->club != club->id) return -1;
  const DATE joined = person->club_job_date;
  const DATE manager_joined = manager->club_job_date;
  if (!joined.is_after(manager_joined)) return -1;
  const int days = current_date.days_between(joined);
  return days >= 0 && days < 365 ? days : -1;
}

// Blends a newcomer's rating with 7.5, whose weight fades over his first year. With 6.5 after 73
// days the result is (292 * 7.5 + 73 * 6.5) / 365 = 7.3. Negative days mean no blending.
double join_blend(double r, int days) { return days < 0 ? r : ((365 - days) * 7.5 + days * r) / 365; }

// The row is the familiarity from 0 to 9, the column is 1 for a player whose nation is in region
// 14. That second factor equals the first one of the row above, so such a player is treated as one
// step less familiar.
const double kLanguageFactors[10][2] = {{0.54, 0.45}, {0.63, 0.54}, {0.71, 0.63}, {0.78, 0.71}, {0.84, 0.78},
                                        {0.89, 0.84}, {0.93, 0.89}, {0.96, 0.93}, {0.98, 0.96}, {0.99, 0.98}};

// How far the quality falls for a player who does not speak the club's language.
int language_adjusted(int q, const STAFF* person, const CLUB* club, bool potential) {
  const NATION* club_nation = nation_of(club);
  const NATION* own = nationality_of(person);
  // Without both nations there is nothing to compare, and a shared name group means no loss.
  if (!club_nation || !own || club_nation->name_group == own->name_group) return q;
  // The familiarity is a starting point that the next steps can raise but not lower. For
  // potential, youth and adaptability raise it: age 30 with adaptability 10 gives 26 - 30 * 0.83,
  // so 1. Otherwise quality does: 160 gives 9.6 - 5, so 4.
  int k = person_club_familiarity(person, club, club_nation->name_group, 1);
  if (potential)
    k = std::max(k, trunc_int(26 - static_cast<int8_t>(person->age - person->adaptability / 2 + 5) * 0.83));
  else
    k = std::max(k, trunc_int(q * 0.06 - 5));
  const int caps = person->international_caps;
  if (caps > 0 && caps * caps + own->reputation > 5000) k = std::max(k, 5);
  // Above 9 the player loses nothing. The test also keeps the index inside the table.
  if (k < 0 || k > 9) return q;
  return trunc_int(q * kLanguageFactors[k][own->region == 14 ? 1 : 0]);
}

// The manager's style terms for an outfield position.
int style_terms(const Attrs& a, const PLAYER& p, const NON_PLAYER& np, int code) {
  // The manager's attacking, man_marking and pressing weigh the player's attributes, with divisors
  // that depend on the role. Attacking 20 and flair 15 add 20 * 5 / 10 = 10 in roles 2 and 4, but
  // 20 * 5 / 3 = 33 in role 64. Each integer division truncates by itself, so regrouping the terms
  // changes ratings.
  const int att = np.attacking, mm = np.man_marking, pr = np.pressing;
  const int F = a.get(FLAIR), Cr = a.get(CREATIVITY), Dr = a.get(DRIBBLING), Fi = a.get(FINISHING);
  const int Ma = a.get(MARKING), WR = a.get(WORK_RATE);
  const bool central = !(code & (kLeft | kRight));
  if (code & (2 | 4))
    return (WR - 10) * pr / 8 + att * (F - 10) / 10 + mm * Ma / 40 + Dr * att / 500 + Fi * att / 350 + Cr * att / 250 -
           10 + (central ? a.get(JUMPING) - 15 : 0);
  if (code & 8)
    return Fi / 15 + mm * Ma / 40 + (WR - 10) * pr / 6 + att * (F - 10) / 8 + Dr * att / 325 + Cr * att / 150 - 10 +
           (central ? WR + a.get(TACKLING) / 15 - 15 : 0);
  if (code & 16)
    return Fi / 10 + Dr * att / 150 + mm * Ma / 60 + att * (F - 10) / 5 + Cr * att / 100 + (WR - 10) * pr / 6 - 10 +
           (central ? WR + a.get(TACKLING) / 15 + a.get(PASSING) / 15 - 15 : a.get(CROSSING) / 15);
  if (code & 32)
    return Fi / 8 + mm * Ma / 150 + att * (F - 10) / 4 + Dr * att / 150 + (WR - 10) * pr / 8 + Cr * att / 75 - 10 +
           (central ? Cr / 15 + p.free_role - 15 : a.get(CROSSING) / 15);
  if (code & 64)
    return Fi / 5 + (WR - 10) * pr / 10 + mm * Ma / 400 + att * (F - 10) / 3 + Cr * att / 200 + Dr * att / 175 - 10 +
           (central ? Fi / 15 + a.get(PACE) + a.get(TECHNIQUE) + a.get(OFF_THE_BALL) / 15 - 20 : 0);
  return 0;
}

// The bonuses of the position's player and team instructions.
int instruction_terms(const Attrs& a, const PLAYER& p, const uint32_t* ins, uint8_t marking, uint32_t team) {
  const uint32_t w = ins ? ins[0] : 0;
  int q = 0;
  const int Pa = a.get(PASSING), Te = a.get(TECHNIQUE), Pc = a.get(PACE), St = a.get(STAMINA), Ju = a.get(JUMPING);
  const int WR = a.get(WORK_RATE);
  // Bit 1 of the word hands the choice to the team's instructions, where bits 2, 4 and 8 stand for
  // the position's own 4, 8 and 0x10. At most one of the three bonuses is given.
  if ((w & 4) || ((w & 1) && (team & 2))) {
    q += Pa / 7 + trunc_int((Te - 10) * 2.0 / 3);
  } else if ((w & 8) || ((w & 1) && (team & 4))) {
    q += trunc_int((Pc - 10) * 0.4) + trunc_int((St - 10) * 0.4) + trunc_int((Ju - 10) * 0.4);
  } else if ((w & 0x10) || ((w & 1) && (team & 8))) {
    q += trunc_int((Pc - 10) * 2.0 / 3) + trunc_int((St - 10) * 2.0 / 3) + trunc_int((Ju - 10) * 2.0 / 3);
  }
  // Here bit 0x2000 hands the choice to bit 0x100 of the team word. Multiplying by the absolute
  // difference squares it but keeps its sign: work rate 20 adds 10 and work rate 10 takes 10 off.
  if ((w & 0x8000) || ((w & 0x2000) && (team & 0x100))) {
    q += a.get(ANTICIPATION) / 10 + trunc_int((WR - 15) * std::abs(WR - 15) * 0.4) +
         trunc_int((St - 15) * std::abs(St - 15) * 0.4);
  } else if (marking & 1) {
    q += a.get(OFF_THE_BALL) / 12 + a.get(CREATIVITY) / 12 + trunc_int((a.get(FLAIR) - 10) * 2.0 / 3);
  }
  if (marking & 2)
    q += a.get(POSITIONING) / 7;
  else if (marking & 4)
    q += a.get(MARKING) / 7;
  // The factor is 2 / 7 and the foot is measured against 20, so a weaker foot costs points: a
  // rating of 10 gives -2.
  if (w & 0x40)
    q += trunc_int((p.right_foot - 20) * 0.2857142857142857);
  else if (w & 0x100)
    q += trunc_int((p.left_foot - 20) * 0.2857142857142857);
  if (w & 0x200000) q += p.free_role + a.get(CREATIVITY) / 10 + a.get(OFF_THE_BALL) / 9 - 20;
  // The two bits of this pair and of the next pull in opposite directions: jumping 18 gives 2 for
  // the one and -2 for the other.
  if (w & 0x20000)
    q += (Ju - 10) / 4;
  else if (w & 0x40000000)
    q += (10 - Ju) / 4;
  if (w & 0x80000000u)
    q += (10 - Ju) / 4;
  else if (w & 0x80000)
    q += (Ju - 10) / 4;
  if (w & 0x800000) q += a.get(FINISHING) / 15 + (St - 10) / 2 + a.get(CREATIVITY) / 15;
  if (w & 0x2000000) q += a.get(DRIBBLING) / 7;
  if (w & 0x8000000) q += (a.get(STRENGTH) - 10) / 2 + (Te - 10) / 3;
  if (w & 0x20000000) q += a.get(FINISHING) / 14 + (a.get(FLAIR) - 10) / 2 + a.get(LONG_SHOTS) / 14;
  return q;
}

// The work-permit part of the contract terms: the extra t for a player who lacks a
// permit and has played too little of what he could, or nothing.
bool work_permit_counts(const STAFF* person, const CLUB* contract_club, int* played, int* missed) {
  // The two counts are written only when the answer is true, so callers start them at 0.
  if (!transfer_manager) return false;
  const WORK_PERMIT* permit = transfer_manager->find_work_permit(person);
  if (!permit || !transfer_manager->lacks_work_permit(person, contract_club, 1)) return false;
  *played = permit->played;
  *missed = permit->missed;
  return true;
}

// The bits of a position's first instruction word that its rating reads.
constexpr uint32_t kReadInstructionBits = 0x1u | 0x4u | 0x8u | 0x10u | 0x40u | 0x100u | 0x2000u | 0x8000u | 0x20000u |
                                          0x80000u | 0x200000u | 0x800000u | 0x2000000u | 0x8000000u | 0x20000000u |
                                          0x40000000u | 0x80000000u;

// A match rating of a player whose condition is below what he can play on.
int32_t low_condition_rating(int c, int L) { return c + L * 100 - 25000 - (c < 3500 ? 500000 : 0); }

// The quality and position value as one rating.
int32_t combined_rating(uint32_t flags, int q, int L) {
  // This holds when the flag stands alone; combined with others, the quality still counts.
  if (flags == RATE_POSITION_ONLY) return L;
  // For a negative position value the quality is turned round, so that a better player is still
  // rated higher: at L = -50 a quality of 100 gives 400 * -50 = -20000, and 200 gives -15000. A
  // plain product would reverse that order.
  if (L < 0) return (500 - q) * L;
  if (q > 0) return q * L;
  return q + L;
}

// The rating from a quality the memo holds, for a position value L.
int32_t rating_of_quality(const SELECTION_MEMO::SHARED_QUALITY& known, uint32_t flags, int L) {
  // The cut for virtual people is kept as a mark and applied to L here, since the stored quality
  // serves many positions, each with its own L.
  return known.low_condition ? low_condition_rating(known.value, L)
                             : combined_rating(flags, known.value, known.virtual_cut ? L - 120 : L);
}

// The rating from the memo's quality for the key, for a position value L.
bool shared_rating(const SELECTION_MEMO& m, const SELECTION_MEMO::SHARED_QUALITY& key, uint32_t flags, int L,
                   int32_t* rating) {
  const int i = memo_quality_index(m, key);
  if (i < 0) return false;
  *rating = rating_of_quality(m.qualities[i], flags, L);
  return true;
}

// Everything both ratings share, with the differences of the club rating under `for_club`.
struct Rating {
  const STAFF* person;
  const PLAYER* p;
  const MATCH_PLAYER* mp;
  int16_t position;
  uint32_t flags;
  const CLUB* club;
  const MATCH_MANAGER* mm;
  const STAFF* manager;
  // Negative means no minimum, unless there is a holiday selection, which raises it to 0.
  int32_t minimum;
  const uint32_t* instructions;
  uint8_t marking;
  uint32_t team_instructions;
  int16_t extra;
  const HOLIDAY_PICK* holiday;
  bool for_club;
  // Owned by the caller. The rating itself is const but fills the memo through this pointer.
  SELECTION_MEMO* memo;

  int32_t run() const;
  // Works out what does not depend on the position or its instructions. It does depend on the
  // person, club, managers, match player, flags and minimum, so a memo must not be carried over to
  // a call where one of these differs.
  void person_terms(SELECTION_MEMO& m) const;
};

// Adds up to S one term for each quality flag, with n as their number, and stores the average. The
// form and rating bonuses are multiplied by n so that they keep their size after the division.
void Rating::person_terms(SELECTION_MEMO& m) const {
  const Attrs a{person, &m};
  const uint16_t best = m.best_position = get_player_position_code(p);
  const bool real = real_person(person);
  const KV3_MATCH_ENGINE* engine = mp ? mp->engine : (mm ? mm->engine : nullptr);

  // 1. Fitness and the minimum.
  int fit = injury_manager ? injury_manager->get_fitness(person, 0) : FULL_FITNESS;
  // Full fitness stands in when condition is to be ignored, except with the contract or resting
  // flags, whose steps work from the real fitness.
  if ((flags & RATE_NO_CONDITION) && !(flags & (RATE_CONTRACT | RATE_RESTING))) fit = FULL_FITNESS;
  int32_t min = minimum;
  const bool with_minimum = min >= 0 || holiday;
  if (holiday && min < 0) min = 0;

  // 2. Who judges.
  const STAFF* judge_by = for_club ? (manager ? manager : club_manager(club))
                                   : (mm && mm->manager ? mm->manager : manager ? manager : club_manager(club));
  const int judge = judge_by ? staff_judgement_value(person, judge_by, 0) : p->current_reputation;

  // 4. Quality.
  int S = 0, n = 0;
  // Tested after most terms on the average so far, in units of 1/200: a minimum of 20000 asks for
  // an average of 100. A player is dropped at the first failure even if a later term would lift
  // him, so the order of the terms matters. After such an early return the quality, fitness and
  // judge are not filled in.
  auto below_minimum = [&] { return with_minimum && n > 0 && S * 200 / n < min; };
  if (flags & RATE_CURRENT_REPUTATION) {
    S += p->current_reputation / 50;
    ++n;
    if (below_minimum()) {
      m.below_minimum = true;
      return;
    }
  }
  if (flags & RATE_HOME_REPUTATION) {
    const NATION* own = nationality_of(person);
    const double rep = own ? own->reputation : 0;
    // The reputation of the player's own nation shrinks the divisor. In a selection rating a
    // nation of 5000 gives 1.5 * 50 = 75, so a home reputation of 7500 counts 100; with a nation
    // of 0 it would count 75.
    S += trunc_int(p->home_reputation / (((for_club ? 1.8 : 2.0) - rep * 0.0001) * 50));
    ++n;
    if (below_minimum()) {
      m.below_minimum = true;
      return;
    }
  }
  if (flags & RATE_WORLD_REPUTATION) {
    S += p->world_reputation / 50;
    ++n;
    if (below_minimum()) {
      m.below_minimum = true;
      return;
    }
  }
  // How he is doing in the current match. The value g is subtracted from his match rating, so a
  // lower g favours him. Players whose best position is in goal are left out.
  if (!for_club && (flags & RATE_MATCH_VALUE) && mp && engine && !(best & 1)) {
    const int minute = engine->tick / TICKS_PER_MINUTE;
    int base = 0;
    bool human = false;
    if (mm && mm->club) {
      STAFF* seat = nullptr;
      human = is_human_managed_club(mm->club, 0, 1, &seat, nullptr) && seat && (!mm->reserve_side ||
              (human_manager_of(seat) && human_manager_of(seat)->controls_reserve_team()));
    }
    if ((engine->period_end == FIRST_HALF_END || human) && mp->squad_no <= 10) base = -2000;
    int g = base;
    if (mp->position_slot == SLOT_BENCH) {
      // A bench player is held back early and helped late: in minute 50 g is 1500 above the base,
      // which costs 30 points, and after minute 60 it drops below the base. Anyone with a
      // goalkeeper rating of at least 2 is held back by 3500 more.
      g = base + std::min((60 - minute) * 150, 3000);
      if (p->goalkeeper >= 2)
        g += 3500;
      else
        g = std::max(g, -2000);
    } else if (mp->position_slot >= 0) {
      const int played = minute - mp->minute_on;
      // Someone who came on less than an hour ago is favoured: after 20 minutes g falls by 1600,
      // worth 32 points.
      if (played < 60) g = base + (played - 60) * 40;
    }
    S += (mp->match_rating - g) / 50;
    ++n;
  }
  if ((flags & RATE_STAT_18) && real) {
    const int t = trunc_int(player_stat(p, 5, 18, 6.5f) * 20);
    // A statistic of 0 is left out rather than averaged in, so it does not pull the quality down.
    if (t != 0) {
      S += t;
      ++n;
    }
  }
  int b = judge, perceived = 0;
  bool have_perceived = false;
  if (flags & RATE_PERCEIVED_ABILITY) {
    // get_perceived_ability divides the expected value by 50, so the average is scaled up to
    // match: 120 is passed as 6000.
    if (n) b = S * 50 / n;
    perceived = get_perceived_ability(judge_by, person, club, 2, b);
    have_perceived = true;
    S += perceived;
    ++n;
    if (below_minimum()) {
      m.below_minimum = true;
      return;
    }
  }
  if (flags & RATE_PERCEIVED_POTENTIAL) {
    const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
    // For a player contracted to this club the expectation is halfway between the average so far
    // and his true potential: 100 and 160 give 2500 + 4000 = 6500, which stands for 130.
    if (n) b = c && club && c->club == club->id ? S * 25 / n + p->potential_ability * 25 : S * 50 / n;
    int pot = get_perceived_ability(judge_by, person, club, 1, b);
    // Potential is not taken as lower than the ability already perceived. The cuts for slowness
    // come after this, so they can still bring it below.
    if (have_perceived) pot = std::max(pot, perceived);
    const int acc = a.get(ACCELERATION), pace = a.get(PACE);
    pot -= acc < 6 ? 10 : acc < 10 ? 5 : 0;
    pot -= pace < 6 ? 15 : pace < 10 ? 10 : 0;
    S += pot;
    ++n;
    if (below_minimum()) {
      m.below_minimum = true;
      return;
    }
  }
  const int joined_days = days_since_joined_after(person, club, manager);
  if ((flags & RATE_RECENT_FORM) && real) {
    const double r = join_blend((player_stats ? player_stats->recent_form(p) : 0) * 0.2, joined_days);
    // Form is weighed about twice as steeply below 6.8 as above it: 8 adds 4 per term and 6 takes
    // off 4.5 per term. A form of 0 changes nothing.
    if (r > 6.8)
      S += static_cast<int8_t>(trunc_int((r * 3.125 - 21) * n));
    else if (r > 0)
      S += static_cast<int8_t>(trunc_int((r * 6.25 - 42) * n));
  }
  if ((flags & RATE_AVERAGE_RATING) && real) {
    double target;
    // The rating expected of him rises with quality, from 6.8 at 150 to the cap of 7.3 at 160. It
    // is handed to player_stat below.
    if (n > 0 && S / n > 150)
      target = std::min((S / n - 150) * 0.05 + 6.8, 7.3);
    else if (judge <= 150)
      target = 6.8;
    else
      target = std::min((judge - 150) * 0.05 + 6.8, 7.3);
    double v = player_stat(p, 6, 18, static_cast<float>(target));
    const double avg = player_stats ? player_stats->average_match_rating(0) : 6.8;
    if (person->age > 33) v = std::min(v, avg + 0.125);
    v = join_blend(v, joined_days);
    // The age limit is 34, or 36 for a goalkeeper rating of 20. Beyond it an above-average rating
    // is brought halfway back to the average.
    if (person->age > p->goalkeeper / 10 + 34 && avg < v) v = (v + avg) / 2;
    // For one term, 8.4 adds 40, 7.6 adds 10 and 6 takes off 20: the middle stretch has half the
    // slope of the other two.
    if (v > 8)
      S += static_cast<int8_t>(trunc_int((v * 25 - 170) * n));
    else if (v > 6.8)
      S += static_cast<int8_t>(trunc_int((v * 12.5 - 85) * n));
    else if (v > 0)
      S += static_cast<int8_t>(trunc_int((v * 25 - 170) * n));
    const CLUB* own_club = club_of(person);
    if (club && own_club && (own_club == club || own_club->nation == club->nation)) {
      const double u = player_stat(p, 1, 18, static_cast<float>(0.9 * v));
      if (u > 6.8)
        S += static_cast<int8_t>(trunc_int((u * 6.25 - 43) * n));
      else if (u < 0.9 * v)
        S += static_cast<int8_t>(trunc_int((u * 85 / (0.9 * v) - 85) * n));
      const double z = player_stat(p, 6, 20, for_club ? 1.425f : 1.35f);
      S += trunc_int((z * 40 - 60) * n);
    }
  }
  int q = n ? S / n : 0;
  // Quality above 150 is stretched by half, which spreads the best players apart: 170 becomes 180.
  if (q > 150) q = trunc_int((q - 150) * 1.5 + 150);
  m.fit = fit;
  m.quality = q;
  m.terms = n;
  m.judge = judge_by;
}

int32_t Rating::run() const {
  ++rating_calls;
  if (!person || !p) return RATING_NO_PLAYER;
  SELECTION_MEMO& m = *memo;
  // The first call fills the memo for this person, and it counts as known even when he fell below
  // the minimum. Further positions are then refused by the next test without any work.
  if (!m.known) {
    person_terms(m);
    m.known = true;
  }
  if (m.below_minimum) return RATING_NO_PLAYER;
  const Attrs a{person, &m};
  const uint16_t code = static_cast<uint16_t>(position);
  const uint16_t best = m.best_position;
  const bool real = real_person(person);
  const KV3_MATCH_ENGINE* engine = mp ? mp->engine : (mm ? mm->engine : nullptr);
  const int fit = m.fit;
  const int fitp = fit / 100;
  const STAFF* judge_by = m.judge;
  const NON_PLAYER* np = non_player_data_of(judge_by);
  const int n = m.terms;
  int q = m.quality;
  // Fitness has brought the injury record up to date: later reads of the day find the same.
  if (!m.records_read) {
    m.injury = injury_manager ? injury_manager->get_current_injury(person) : nullptr;
    m.contract = contract_manager && club ? contract_manager->get_contract_with_club(person, club) : nullptr;
    m.records_read = true;
  }
  const CURRENT_INJURY* const injury = m.injury;

  // 3. The position value.
  int L = value_at(*p, best, position, for_club ? (flags & ~RATE_BENCH) : flags, for_club ? 0 : extra);
  // Swaps the side term for the flat 100 of the bench, which leaves the role term plus 100.
  if (for_club && (flags & RATE_BENCH)) L += 100 - side_term(*p, code);

  // A quality already worked out for the instruction bits this position's rating reads.
  const bool shared = !for_club && selection_quality_shared(flags, holiday);
  SELECTION_MEMO::SHARED_QUALITY key;
  if (shared) {
    key = selection_quality_key(flags, instructions, marking, team_instructions);
    int32_t known = 0;
    // On a hit only the position value is new, and the rest of the rating is skipped.
    if (shared_rating(m, key, flags, L, &known)) return known;
  }
  auto remember = [&](bool low_condition, bool virtual_cut, int32_t value) {
    // Once the memo is full, further qualities are simply not kept, and a later call works them
    // out again.
    if (!shared || m.quality_count >= SELECTION_MEMO::SHARED_QUALITIES) return;
    key.low_condition = low_condition;
    key.virtual_cut = virtual_cut;
    key.value = value;
    m.qualities[m.quality_count++] = key;
  };
  // The condition term of the quality, by the pressing instruction.
  auto condition_term = [&](int c) {
    // Pressing makes tiredness cost more by squaring the condition: 9500 becomes 9025, a term of
    // -9 instead of -5. Below 9000 the slope is three times as steep: 8000 gives -40.
    const bool pressing = instructions && (instructions[0] & 0x8000);
    const int cc = pressing ? trunc_int(double(c) * c * 0.0001) : c;
    return cc >= 9000 ? (cc - 10000) / 100 : cc * 3 / 100 - 280;
  };
  SELECTION_MEMO::QUALITY_PARTS& parts = m.parts;
  // The quality is rebuilt from its pieces for a new set of instructions: the part before them,
  // the instruction and condition terms, and the part after. This works because on the shared path
  // each step in between only adds or subtracts. A multiplying step placed there would make this
  // result differ from the long way.
  if (shared && parts.known) {
    if (parts.not_pickable) return RATING_NOT_PICKABLE;
    if (parts.low_condition) {
      remember(true, false, parts.condition);
      return low_condition_rating(parts.condition, L);
    }
    int v = parts.before;
    if (flags & RATE_INSTRUCTIONS) v += instruction_terms(a, *p, instructions, marking, team_instructions);
    if (!(flags & RATE_NO_CONDITION)) v += condition_term(parts.condition);
    v += parts.after;
    // The club bonus is not a plain addition, so it is kept out of the parts and applied again to
    // the finished sum, as at the end of the long way.
    if (parts.own_club) v = trunc_int(std::max(v + 5.0, v * 1.05));
    remember(false, parts.virtual_cut, v);
    return combined_rating(flags, v, parts.virtual_cut ? L - 120 : L);
  }
  // The middle terms of this quality, for the parts.
  int middle = 0;

  // 5. Adjustments.
  if ((flags & RATE_MORALE) && real)
    q += for_club ? trunc_int(p->morale * 1.5 - 15) : trunc_int((p->morale - 10) * 0.8);
  // Taken after morale and before the instructions, the first term that can differ between
  // positions.
  parts.before = q;
  if (!for_club && (flags & RATE_INSTRUCTIONS)) {
    middle = instruction_terms(a, *p, instructions, marking, team_instructions);
    q += middle;
  }
  if (flags & RATE_AGE_AND_INJURY) {
    if (injury) q -= injury->days_left;
    const int age = person->age;
    const STAFF_RUNTIME* entry = contract_manager ? contract_manager->person_entry(person) : nullptr;
    if (!for_club) {
      if (entry && (entry->flags & 0x30)) {
        if (age > 40) return RATING_NOT_PICKABLE;
        q -= age < 35 ? 25 : 75;
        if (a.get(STAMINA) < 10) q -= 50;
      }
      if (age > 42) return RATING_NOT_PICKABLE;
      // An outfield player loses 10 points for each year from 35 on, so 20 at 36 less the first
      // year's 34 base gives (34 - 36) * 10 = -20.
      if (age >= 35 && !(best & 1)) q += (34 - age) * 10;
      if ((best & 1) && age < 23) q += (age - 23) * 10;
      if (age > 32 && (code & 64)) q += (32 - age) * 5;
    } else {
      const int lim = p->goalkeeper == 20 ? 36 : (p->attacker == 20 || p->attacking_midfielder == 20) ? 34 : 35;
      const int span = std::max((7000 - (club ? club->reputation : 0)) / 100, 10);
      // Age costs a share of the quality, and at least 5 points. For a club of reputation 5000 the
      // span is 20, so a player two years over the limit keeps 90 of 100. A higher reputation
      // shortens the span, down to 10 years.
      if (age > lim) q = std::min(q - 5, trunc_int((1 - double(age - lim) / span) * q));
    }
    if (flags & RATE_PERCEIVED_POTENTIAL) {
      const int from = (best & 1) ? 29 : 25;
      // The more terms went into the average, the less age takes from potential: with two terms
      // the rate is 2.16 a year, so an outfield player of 28 loses 6. From six terms on it is
      // gone.
      const double k = 3.5 - n * 0.67;
      if (age > from && k > 0) q -= trunc_int(k * (age - from));
    }
    if (!(code & 1)) {
      const int t = p->sweeper / 2 + p->defender / 2 + p->defensive_midfielder / 2 + p->midfielder / 2 +
                    p->attacking_midfielder / 2 + p->attacker / 2 + p->wing_back / 2 + p->right_side / 2 +
                    p->left_side / 2 + p->centre / 2;
      if (t > 35) q += (t - 20) * (t - 20) / 250;
    }
    q += trunc_int((a.get(INFLUENCE) - 10) * 2.0 / 3);
    // This multiplies, so its place matters: it scales what has been added so far, but not the
    // condition and the steps after it.
    q = language_adjusted(q, person, club, flags & RATE_PERCEIVED_POTENTIAL);
  }

  // 6. Condition.
  int c = fit;
  if (!(flags & RATE_NO_CONDITION)) {
    if (!for_club && mp) {
      if (mp->position_slot == SLOT_UNAVAILABLE) {
        if (shared) parts = {true, true};
        return RATING_NOT_PICKABLE;
      }
      c = trunc_int(2 * mp->condition_after + mp->condition);
      // At half-time the condition is raised by 1500, with 10000 as the ceiling.
      if (engine && engine->period_end == FIRST_HALF_END) c = std::min(c + 1500, 10000);
    }
    const int condition = injury_manager ? injury_manager->get_condition(person->id) : 0;
    if (!(flags & RATE_RESTING) && condition > 1000) c += 500 - condition;
    parts.condition = c;
    // Below 5750 the quality no longer counts, and the rating comes from condition and position
    // value alone. With c = 5000 and L = 100 it is 5000 + 10000 - 25000 = -10000; under 3500
    // another 500000 comes off.
    if (!for_club && c < 5750) {
      if (shared) parts.known = parts.low_condition = true;
      remember(true, false, c);
      return low_condition_rating(c, L);
    }
    const int term = condition_term(c);
    middle += term;
    q += term;
    if (injury) {
      const int days = injury->days_left;
      // Ten days left cost 20 points, eleven cost 31.
      q -= days <= 10 ? 2 * days : days + 20;
    }
    if (for_club && c < 5000) return c + L * 100 - 200000;
  }

  // 7. Resting.
  if (flags & RATE_RESTING) {
    const int condition = injury_manager ? injury_manager->get_condition(person->id) : 0;
    // When resting players, the tired ones are wanted: fitness 80 adds 20. The penalty of 200
    // falls on a player who is fit and has good stamina, low proneness to injury and a condition
    // of at most 499.
    if (fitp < 99 || a.get(STAMINA) < 15 || p->injury_proneness > 7 || condition > 499)
      q += 100 - fitp;
    else
      q -= 200;
  }

  // 8. The manager's likes, dislikes and preferences.
  if ((flags & RATE_MANAGER_VIEW) && np && club && L > 99) {
    if (person->age <= 23) q += trunc_int((np->working_with_youngsters - 10) * 2.0 / 3);
    // Each view has a share and a fixed step, and the stronger one counts, so it still matters at
    // low quality: for a disliked club 100 becomes 75 and 20 becomes 10.
    if (is_disliked_club(person, club))
      q = std::min(q - 10, trunc_int(q * 0.75));
    else if (is_favourite_club(person, club))
      q = std::max(q + 10, trunc_int(q * 1.1));
    if (is_disliked_person(judge_by, person))
      q -= 50;
    else if (is_favourite_person(judge_by, person))
      q = std::max(trunc_int(q * 1.25), q + 20);
    const int disc = np->discipline;
    int adj = std::min(disc * (a.get(WORK_RATE) - 10) / 3, 10) + std::min(disc * (person->professionalism - 10) / 3, 10) +
              std::min(judge_by->loyalty * (person->loyalty - 10) / 3, 10);
    if (!(code & 1)) adj += style_terms(a, *p, *np, code);
    if ((best & 64) && (code & 64)) adj += (a.get(PACE) * a.get(JUMPING) - 200) * np->directness / 500;
    // The better the player, the less these views move him: at quality 100 the factor is 0.625.
    // The total is held within 80 points either way.
    if (adj != 0) q += std::clamp(trunc_int((1 - q * 0.00375) * adj), -80, 80);
  }

  // 9. The match manager's choices.
  if (!for_club && mm) {
    if ((flags & RATE_CAPTAIN) && mm->captain == person) q += 100;
    if (flags & RATE_DESIGNATED)
      for (int i = 0; i < 3; ++i)
        if (mm->designated[i] == person) q += 30 - 10 * i;
  }
  if ((flags & RATE_FOREIGN) && club && person->nationality != club->nation && person->second_nationality != club->nation)
    q -= 50;

  // 10. Contract, squad status and work permit.
  const STAFF_CONTRACT* contract = m.contract;
  // In a match the weight of the contract fades as it goes on: at tick 600 it is about half.
  const double match_scale = !for_club && engine ? 1 - engine->tick * 0.0008333333333333334 : 1;
  if ((flags & RATE_CONTRACT) && contract) {
    int t = 0;
    const uint32_t grievances = contract->grievances;
    if (grievances & 0x2808)
      t = std::min(trunc_int(contract->happiness * 2.0 / 3), -25);
    else if (grievances)
      t = std::min(trunc_int(contract->happiness * 0.4), -5);
    // The status sits in the upper four bits, so 0x35 is status 3 and values up to 15 count as 0.
    const int status = contract->status > 15 ? contract->status >> 4 : 0;
    bool permit_check = status == 1 || status == 2;
    if (status == 1) t += 25;
    if (status == 2) t += 15;
    if (status == 3) {
      if (flags & RATE_NO_WORK_PERMIT) {
        t += 10;
      } else {
        // At 90 percent fitness the second part is 0, at 100 it is 25. Each match by which
        // missed_run exceeds played_run adds 5 more.
        t += (contract->missed_run - contract->played_run) * 5 + trunc_int(fitp * 2.5 - 225);
        permit_check = true;
      }
    }
    if (status == 7) t -= 20;
    int played = 0, missed = 0;
    if (permit_check && !(flags & RATE_NO_WORK_PERMIT) &&
        work_permit_counts(person, club_at(contract->club), &played, &missed)) {
      // Testing for no matches first also keeps the percentage from dividing by zero. Having
      // played 40 percent of them gives 50 - 20 = 30.
      if (played == 0 && missed == 0)
        t += 50;
      else if (100 * played / (played + missed) < 70)
        t += 50 - (100 * played / (played + missed)) / 2;
    }
    t = trunc_int(t * match_scale);
    q += holiday ? t / 4 : t;
  } else if ((flags & RATE_BUYER) && !(flags & RATE_CONTRACT) && contract) {
    const int status = contract->status > 15 ? contract->status >> 4 : 0;
    int t = 0;
    if (status == 4 || status == 5 || status == 8) t = 25;
    if (status >= 1 && status <= 3) {
      // For a buyer the signs turn round: a regular at his club is harder to get, and a share of
      // 40 percent gives 20 - 75 = -55.
      t = -25;
      int played = 0, missed = 0;
      if (!(flags & RATE_NO_WORK_PERMIT) && work_permit_counts(person, club_at(contract->club), &played, &missed)) {
        if (played == 0 && missed == 0)
          t = -75;
        else if (100 * played / (played + missed) < 70)
          t = (100 * played / (played + missed)) / 2 - 75;
      }
    }
    q += trunc_int(t * match_scale);
    if (!(flags & RATE_NO_CONDITION)) {
      const int condition = injury_manager ? injury_manager->get_condition(person->id) : 0;
      if (condition < -1000)
        q -= trunc_int(condition * 0.0125 + 12.5);
      else if (condition > 500)
        q += trunc_int(25 - condition * 0.05);
    }
  }

  // 11. Caps, or the level of his club's division.
  if (flags & RATE_CAPS) {
    q -= std::min(person->international_caps * 5, 50);
  } else if ((flags & RATE_STAT_18) && real) {
    const CLUB* own_club = club_of(person);
    const COMP_RECORD* division = own_club ? comp_at(own_club->division) : nullptr;
    if (own_club) {
      if (division) q += trunc_int((division->reputation - 16) * 5);
    } else if (p->home_reputation < 5000)
      q -= 30;
  }

  // 12. Virtual people and the club's own.
  bool virtual_cut = false;
  if (!real) {
    const NATION* nation = nation_of(club);
    if (for_club) {
      q -= 30;
    } else if (nation && nation->activity) {
      q -= 70;
      virtual_cut = true;
    }
  }
  const bool own_club = club && person->club == club->id;
  if (shared) {
    parts.known = true;
    parts.own_club = own_club;
    parts.virtual_cut = virtual_cut;
    // Whatever was added since the first part, without the terms that depend on the instructions.
    // It must be taken before the club bonus below, which the shared path applies itself.
    parts.after = q - parts.before - middle;
  }
  // The fixed 5 points win below 100 and the 5 percent above: 40 becomes 45, 200 becomes 210.
  if (own_club) q = trunc_int(std::max(q + 5.0, q * 1.05));
  remember(false, virtual_cut, q);
  if (virtual_cut) L -= 120;

  // 13. The result.
  int32_t result = combined_rating(flags, q, L);

  // 14. The human's holiday selection.
  if (!for_club && holiday && !((code & 1) && !(best & 1))) {
    for (int i = 0; i < HOLIDAY_PICKS; ++i) {
      const int32_t pick = holiday[i].person, pick_position = holiday[i].position;
      // Only the first entry for this person counts, since the loop ends after it. Negative
      // entries are empty.
      if (pick < 0 || pick != person->id) continue;
      const HUMAN_MANAGER_RECORD* human = nullptr;
      STAFF* seat = nullptr;
      if (club && is_human_managed_club(club, 0, 1, &seat, nullptr)) human = human_manager_of(seat);
      const bool setting_two = human && human->holiday_settings[2];
      int bonus;
      if (i < 11 && (!setting_two || pick_position == position || pick_position == -1)) {
        // One of the first eleven picks gets at least 50000: a position value of 100 gives 20000 +
        // 40000. A negative rating is first lifted to 0, so that the pick prevails.
        bonus = std::max(L * 200, 10000) + 40000;
        if (result < 0) result = 0;
      } else {
        bonus = std::max(L * 200, 0);
        if (result < 0) result /= 2;
      }
      if (!(flags & RATE_NO_CONDITION)) {
        // Tiredness shrinks the bonus: a condition of 10000 keeps all of it, 9000 keeps 62 percent
        // and 8000 about 2 percent. Lower still the factor turns negative and the bonus is
        // dropped.
        const double F = c > 9499 ? c : c > 8749 ? c * c * 0.0001 : double(c) * c * c * 0.00000001;
        bonus = trunc_int(bonus * (F * 0.0002 - 1));
      }
      if (bonus > 0) result += bonus;
      break;
    }
  }
  return result;
}

}  // namespace

uint64_t selection_rating_calls() { return rating_calls; }

// Tells whether one quality serves several positions. The age and manager steps read the position
// code, and a holiday pick can depend on the position, so these rule it out.
bool selection_quality_shared(uint32_t flags, const HOLIDAY_PICK* holiday) {
  return !holiday && flags != RATE_POSITION_ONLY && !(flags & (RATE_AGE_AND_INJURY | RATE_MANAGER_VIEW));
}

SELECTION_MEMO::SHARED_QUALITY selection_quality_key(uint32_t flags, const uint32_t* instructions, uint8_t marking,
                                                     uint32_t team_instructions) {
  SELECTION_MEMO::SHARED_QUALITY key;
  const uint32_t word = instructions ? instructions[0] : 0u;
  if (flags & RATE_INSTRUCTIONS) {
    // The mask must cover each bit that instruction_terms tests. A bit read there but left out
    // here would let two different instructions share one quality.
    key.word = word & kReadInstructionBits;
    // The team's bits enter the key only where the position defers to them, so positions that
    // ignore them still share a quality.
    key.team = ((word & 1) ? team_instructions & 0xEu : 0u) | ((word & 0x2000) ? team_instructions & 0x100u : 0u);
    key.marking = uint8_t(marking & 7);
  } else {
    // Without instruction terms the pressing bit still matters, through the condition term.
    key.word = word & 0x8000u;
  }
  return key;
}

bool rate_from_memo(const SELECTION_MEMO& memo, const SELECTION_MEMO::SHARED_QUALITY& key, const PLAYER* player,
                    int16_t position, uint32_t flags, int16_t extra_position, int32_t* rating) {
  // False means the caller needs the full rating, and then the output is left untouched. The flags
  // must be those the memo was filled with, since the lookup compares only the key.
  if (!memo_rates(memo, player)) return false;
  const int L = value_at(*player, memo.best_position, position, flags, extra_position);
  if (!shared_rating(memo, key, flags, L, rating)) return false;
  ++rating_calls;
  return true;
}

int memo_quality_index(const SELECTION_MEMO& memo, const SELECTION_MEMO::SHARED_QUALITY& key) {
  for (int i = 0; i < memo.quality_count; ++i) {
    const SELECTION_MEMO::SHARED_QUALITY& known = memo.qualities[i];
    if (known.word == key.word && known.team == key.team && known.marking == key.marking) return i;
  }
  return -1;
}

int32_t rate_from_quality(const SELECTION_MEMO& memo, int quality, const PLAYER* player, int16_t position,
                          uint32_t flags, int16_t extra_position) {
  // The index must come from memo_quality_index for the same memo; it is not checked here.
  ++rating_calls;
  return rating_of_quality(memo.qualities[quality], flags,
                           value_at(*player, memo.best_position, position, flags, extra_position));
}

int32_t position_value(const PLAYER* player, int16_t position, uint32_t flags, int16_t extra_position) {
  if (!player) return RATING_NO_PLAYER;
  return value_at(*player, get_player_position_code(player), position, flags, extra_position);
}

int32_t rate_player_for_selection(const STAFF* person, const PLAYER* player, const MATCH_PLAYER* match_player,
                                  int16_t position, uint32_t flags, const CLUB* club, const MATCH_MANAGER* match_manager,
                                  const STAFF* manager, int32_t minimum, const uint32_t* instructions, uint8_t marking,
                                  uint32_t team_instructions, int16_t extra_position, const HOLIDAY_PICK* holiday,
                                  SELECTION_MEMO* memo) {
  auto rate = [&](SELECTION_MEMO* m) {
    const Rating r{person, player, match_player, position, flags, club, match_manager, manager, minimum,
                   instructions, marking, team_instructions, extra_position, holiday, false, m};
    return r.run();
  };
  // With the caller's memo, the person's terms are worked out once for several positions. Without
  // one, a local memo lasts for this call.
  if (memo) return rate(memo);
  SELECTION_MEMO own;
  return rate(&own);
}

int32_t rate_player_for_club(const STAFF* person, int16_t position, uint32_t flags, const CLUB* club, int32_t minimum,
                             const STAFF* manager) {
  // A fresh memo for each call, so nothing carries over between clubs. There is no match,
  // instruction or holiday here, and a person without player data comes back as RATING_NO_PLAYER.
  SELECTION_MEMO own;
  const Rating r{person, player_data_of(person), nullptr, position, flags, club, nullptr, manager, minimum,
                 nullptr, 0, 0, 0, nullptr, true, &own};
  return r.run();
}

// Estimates ability as the manager sees it: potential in mode 1, current ability otherwise. The
// error comes from a seed made of the game, person and manager, not from a random draw, so the
// same view is repeated as long as the data stay the same.
int16_t get_perceived_ability(const STAFF* manager, const STAFF* person, const CLUB* club, int mode, int expected) {
  const PLAYER* p = player_data_of(person);
  if (!p) return 0;
  // Unsigned, so that the seed plus the indexes neither overflows nor gives a negative
  // remainder.
  const uint32_t d = static_cast<uint32_t>(game_id) + static_cast<uint32_t>(person->id) +
                     (manager ? static_cast<uint32_t>(manager->id) : 0u);
  if (expected < 0) {
    const STAFF* viewer = manager ? manager : club_manager(club);
    expected = viewer ? staff_judgement_value(person, viewer, 0) : p->current_reputation;
  }
  int c = expected / 50;
  const int f = mode == 1 ? person->age - (p->goalkeeper == 20 ? 26 : 23) : 0;
  // Potential is expected to fade with age, by the square of the years past 23, or 26 for a
  // goalkeeper rating of 20: at 27 an outfield player loses 16.
  if (f > 0) c -= f * f;
  const NON_PLAYER* np = non_player_data_of(manager);
  if (np && mode == 2 && c > 50) {
    const int a = rating_from_value(np, np->judging_ability);
    // Some managers see the exact value. With c = 100 and a judging rating of 15 the left side is
    // 150, which 150 of the 200 possible remainders satisfy.
    if (c + (a - 10) * 10 > static_cast<int>(d % 200)) return p->current_ability;
  }
  int g = 1;
  if (np) {
    float x = static_cast<float>(d % 101) * 0.01f;
    // One seed in ten is judged as if the manager had a rating of 20; the others use his own,
    // scaled by a fraction between 0 and 1.
    x *= d % 10 == 0 ? 20.0f : static_cast<float>(rating_from_value(np, mode == 2 ? np->judging_ability
                                                                                  : np->judging_potential));
    g = std::min(static_cast<int>(x + 0.5f), 20);
  }
  // The better the judgement g, the smaller the error: from -20 to 19 at g = 1, and -1 or 0 at g =
  // 20. Holding g to at most 20 keeps the divisor above zero.
  const int noise = g + static_cast<int>(d % static_cast<uint32_t>(2 * (21 - g))) - 21;
  // The manager's own view weighs 10 to 20 parts of 20, the expectation the rest. With g = 10, an
  // ability of 150, noise of -5 and c = 130, the result is (15 * 145 + 5 * 130) / 20 = 141.
  const int w = g / 2 + 10;
  const int v = mode == 1 ? p->potential_ability : p->current_ability;
  return static_cast<int16_t>((w * (v + noise) + (20 - w) * c) / 20);
}
