/*
 * Plays one division as two parallel groups and settles it with three cups. Group A is the
 * league's own table, while group B, the period tables and the cups sit in the stages array in
 * that order, with last_stage marking how far it is in use. A league result goes to its group
 * table and then to the period table of its round, and period winners earn promotion play-off
 * places in the group rows. Once the second division is complete, advance_stage builds the title
 * decider, the promotion play-off and the relegation play-off from those rows. The cup results
 * come back through record_staff_honours, which rewrites the rows' outcomes.
 */
#include "comp/leagues/bel_third.h"

#include <algorithm>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/league_stage.h"
#include "comp/leagues/bel_first.h"
#include "comp/leagues/bel_second.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kBelThirdSource = "bel_third";
constexpr int16_t kBelThirdFirstSeason = 2000;
constexpr int16_t kBelThirdGroupACode = 1055;
constexpr int16_t kBelThirdGroupBCode = 1056;
// Indexed by group, then period. The codes rise in that order, and process_fixture sorts the
// period stages by code, so a new code has to keep the order.
constexpr int16_t kBelThirdPeriodCodes[2][3] = {{1117, 1118, 1119}, {1120, 1121, 1122}};
constexpr int16_t kBelThirdPromotionCode = 1112;
constexpr int16_t kBelThirdRelegationCode = 1106;
constexpr int kBelThirdPlayoffPlaces = 3;
constexpr int kBelThirdFourthCandidates = 100;
constexpr int kBelThirdFourthNeeded = 16;
constexpr uint8_t kBelThirdFourthStatus = 2;
constexpr uint8_t kBelThirdOwnStatus = 1;

// These rules describe group A alone, the table the base class runs. Group B gets its points,
// tie-breaks and places in build_group_b from the fields of this league. Clubs level on points are
// split by wins, then goal difference, then goals scored.
NAT_DIVISION_RULES bel_third_rules() {
  return {{kBelThirdSource, BEL_THIRD_GROUP_CLUBS, 1, 0, 2, &idx::BELGIAN_SECOND_DIVISION, nullptr, false, false, -1, -1, 0, 0, 0,
           false},
          BEL_LEAGUE_BODY, 4, 3, {TIE_BREAK_WINS, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_PROMOTION, idx::BELGIAN_THIRD_DIVISION_A, NAT_SCAN::report_and_stop, false};
}

// Both groups use these dates. process_fixture cuts the 30 rounds into tens: 3 September to 12
// November, 19 November to 4 February, and 18 February to 6 May. Adding or removing a row also
// means changing the count in get_calendar and the period limits.
const NAT_ROUND_ROW kBelThirdRounds[30] = {
    {3, SEP, ENG_SUN, AFT, N}, {10, SEP, ENG_SUN, AFT, N}, {17, SEP, ENG_SUN, AFT, N}, {24, SEP, ENG_SUN, AFT, N},
    {1, OCT, ENG_SUN, AFT, N}, {8, OCT, ENG_SUN, AFT, N}, {15, OCT, ENG_SUN, AFT, N}, {22, OCT, ENG_SUN, AFT, N},
    {29, OCT, ENG_SUN, AFT, N}, {12, NOV, ENG_SUN, AFT, N}, {19, NOV, ENG_SUN, AFT, N}, {26, NOV, ENG_SUN, AFT, N},
    {3, DEC, ENG_SUN, AFT, N}, {10, DEC, ENG_SUN, AFT, N}, {17, DEC, ENG_SUN, AFT, N}, {7, JAN, ENG_SUN, AFT, N},
    {14, JAN, ENG_SUN, AFT, N}, {21, JAN, ENG_SUN, AFT, N}, {28, JAN, ENG_SUN, AFT, N}, {4, FEB, ENG_SUN, AFT, N},
    {18, FEB, ENG_SUN, AFT, N}, {25, FEB, ENG_SUN, AFT, N}, {4, MAR, ENG_SUN, AFT, N}, {18, MAR, ENG_SUN, AFT, N},
    {25, MAR, ENG_SUN, AFT, N}, {8, APR, ENG_SUN, AFT, N}, {15, APR, ENG_SUN, AFT, N}, {22, APR, ENG_SUN, AFT, N},
    {29, APR, ENG_SUN, AFT, N}, {6, MAY, ENG_SUN, AFT, N},
};

constexpr int16_t kBelThirdAetPens = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kBelThirdSeeded = CUP_RULE_SEEDED | kBelThirdAetPens;
const NAT_CUP_ROW kBelThirdDeciderRound[1] = {
    {7, MAY, ENG_MON, 13, MAY, ENG_SUN, EVE, 40, 150, 2, 1, 2, 0, 1, 0, 0, kBelThirdAetPens, 0, 5, 0, 0, 0},
};
// Six clubs play three ties, the three winners and the seventh club make four, and the last round
// has two. The late club is the one at index 6, so the order of the array in
// build_promotion_playoff matters.
const NAT_CUP_ROW kBelThirdPromotionRounds[3] = {
    {7, MAY, ENG_MON, 13, MAY, ENG_SUN, EVE, 0, 120, 6, 3, 6, 0, 2, 4, 0, 0, kBelThirdAetPens, 5, 0, 0, 0},
    {14, MAY, ENG_MON, 20, MAY, ENG_SUN, EVE, 0, 130, 4, 2, 1, 6, 2, 4, 0, 0, kBelThirdAetPens, 5, 0, 0, 0},
    {21, MAY, ENG_MON, 31, MAY, ENG_WED, EVE, 40, 150, 2, 1, 0, 0, 1, 0, 0, kBelThirdAetPens, 0, 5, 0, 0, 0},
};
// Twelve clubs play first, and their six winners are joined by two more to make eight. The last
// round has two ties, so two clubs come out as winners instead of one. The late pair are the last
// two of the list, where build_relegation_playoff puts the third-division clubs.
const NAT_CUP_ROW kBelThirdRelegationRounds[3] = {
    {7, MAY, ENG_MON, 13, MAY, ENG_SUN, EVE, 0, 10, 12, 6, 12, 0, 1, 0, 0, kBelThirdAetPens, 0, 5, 0, 0, 0},
    {14, MAY, ENG_MON, 20, MAY, ENG_SUN, EVE, 0, 120, 8, 4, 2, 12, 1, 0, 0, kBelThirdSeeded, 0, 5, 0, 0, 0},
    {21, MAY, ENG_MON, 27, MAY, ENG_SUN, EVE, 0, 130, 4, 2, 0, 0, 1, 0, 0, kBelThirdSeeded, 0, 5, 0, 0, 0},
};

std::unique_ptr<STAGE_CALENDAR> bel_third_cup_calendar(const NAT_CUP_ROW* rows, int count, int year, int16_t code) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = code;
  table->cup_rounds = nat_cup_rounds(rows, count, year);
  return table;
}

}  // namespace

BEL_THIRD::BEL_THIRD(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, bel_third_rules(), kStages) {
  // The first season's clubs are in the two group records until the division takes them.
  if (year == kBelThirdFirstSeason) merge_group_divisions();
  // Has to follow the merge: from here on the clubs are looked up by division and group, and
  // before the merge a first-season club still has its group's record as its division.
  construct();
}

// Turns a club's division from a group record into the common division and keeps the group in its
// own field. A second run changes nothing, as no club then has a group record as its division.
void BEL_THIRD::merge_group_divisions() {
  if (idx::BELGIAN_THIRD_DIVISION < 0) return;
  const int32_t groups[2] = {idx::BELGIAN_THIRD_DIVISION_A, idx::BELGIAN_THIRD_DIVISION_B};
  // The bound leaves out the last db_nation_club_count entries of db_clubs. The g >= 0 test below
  // keeps a group that is not in the database, with a negative index, from matching clubs that
  // have no division.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    for (int32_t g : groups)
      if (g >= 0 && db_clubs[c].division == g) {
        db_clubs[c].group = g;
        db_clubs[c].division = idx::BELGIAN_THIRD_DIVISION;
      }
}

int BEL_THIRD::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // build_relegation_playoff looks for one club in each group with ROW_RELEGATION_PLAYOFF and
  // gives up without it. Group B takes the same number from this field.
  bottom_playoff_places = 1;
  period_done.fill(0);
  // The clubs promoted directly are chosen with the relegation play-off, each season anew.
  promoted_clubs.fill(-1);
  return 1;
}

// load_own_fields leaves its failure in own_fields_bad_, which turns a result of 1 into 0 here.
// Any other result of the base load is passed on unchanged. The flag is cleared first so that an
// earlier failed load does not count against this one.
int BEL_THIRD::load_from_disk(int flag) {
  own_fields_bad_ = false;
  const int loaded = NAT_LEAGUE::load_from_disk(flag);
  return loaded == 1 && own_fields_bad_ ? 0 : loaded;
}

// Group B is built only after group A's table is filled. Its failure is reported but does not fail
// the call, so the division can go on with group A alone.
bool BEL_THIRD::fill_table() {
  if (!NAT_LEAGUE::fill_table()) return false;
  build_group_b();
  return true;
}

void BEL_THIRD::build_group_b() {
  // An unbuilt group B counts as an empty, complete stage.
  last_stage = kGroupBStage;
  if (!stages || stage_capacity < kStages) {
    report_failure(kBelThirdSource, __LINE__);
    return;
  }
  // The slot is emptied before the checks below can return, so a failed build leaves a null entry
  // and not a pointer to the deleted table.
  delete stages[kGroupBStage];
  stages[kGroupBStage] = nullptr;
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(kGroupBStage);
  std::vector<CLUB*> clubs = nat_scan_clubs(idx::BELGIAN_THIRD_DIVISION, idx::BELGIAN_THIRD_DIVISION_B, BEL_THIRD_GROUP_CLUBS,
                                            NAT_SCAN::report_and_go_on, kBelThirdSource);
  if (!table || static_cast<int>(clubs.size()) < BEL_THIRD_GROUP_CLUBS) {
    report_failure(kBelThirdSource, __LINE__, "group B has too few clubs; group A plays alone");
    return;
  }
  // Places, rounds, points and tie-breaks all come from this league's own fields, which keeps the
  // two groups under the same rules. The stage code is what tells their fixtures apart.
  const int8_t places[4] = {top_places, top_playoff_places, bottom_playoff_places, bottom_places};
  stages[kGroupBStage] = new LEAGUE_STAGE(this, BEL_THIRD_GROUP_CLUBS, clubs.data(), round_count, record(),
                                          table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()),
                                          win_points, draw_points, fixture_kind, tie_breaks, places, year, kGroupBStage,
                                          kBelThirdGroupBCode, weight, scope, 0, league_flags, -1, 0, PRIZE_NONE);
}

LEAGUE* BEL_THIRD::group_b() { return last_stage >= kGroupBStage ? as_league_comp(get_stage(kGroupBStage)) : nullptr; }

// Group A is this object itself, and it counts as missing until its rows exist. Any number other
// than 0 gives group B, so callers that may hold -1 must expect that table.
LEAGUE* BEL_THIRD::group_table(int group) { return group == 0 ? (rows ? this : nullptr) : group_b(); }

// Searches by stage code because a period has no fixed slot: its table is made with its first
// result and may move when the stages are sorted. Group 1, period 0 is the stage with code 1120,
// wherever it stands. Null means that the period has no table yet.
LEAGUE* BEL_THIRD::period_table(int group, int period) {
  if (group < 0 || group > 1 || period < 0 || period >= kPeriods) return nullptr;
  const int16_t code = kBelThirdPeriodCodes[group][period];
  for (int32_t s = kFirstPeriodStage; s <= last_stage && s < kDeciderStage; ++s)
    if (COMP* stage = get_stage(s); stage && stage->stage_code == code) return as_league_comp(stage);
  return nullptr;
}

CUP* BEL_THIRD::relegation_playoff() {
  return last_stage >= kRelegationStage ? dynamic_cast<CUP*>(get_stage(kRelegationStage)) : nullptr;
}

std::vector<CLUB*> BEL_THIRD::promoted_club_list() const {
  std::vector<CLUB*> out;
  for (int32_t id : promoted_clubs)
    if (id >= 0 && id < db_club_count - db_nation_club_count) out.push_back(&db_clubs[id]);
  return out;
}

// Gives -1 for a club in neither group, such as the second division's club in the promotion
// play-off or a fourth-division club in the relegation one.
int BEL_THIRD::group_of(const CLUB* club) {
  for (int g = 0; g < 2; ++g)
    if (LEAGUE* t = group_table(g); t && t->find_row(club)) return g;
  return -1;
}

std::unique_ptr<STAGE_CALENDAR> BEL_THIRD::get_calendar(int32_t stage) {
  switch (stage) {
    // Stage -1 is the league itself, that is group A. The period stages fall to the default and
    // get no calendar, as their results come from the group fixtures.
    case -1: return nat_league_calendar(kBelThirdRounds, 30, year, nullptr, 0, kBelThirdGroupACode);
    case kGroupBStage: return nat_league_calendar(kBelThirdRounds, 30, year, nullptr, 0, kBelThirdGroupBCode);
    case kDeciderStage: return bel_third_cup_calendar(kBelThirdDeciderRound, 1, year, 0);
    case kPromotionStage: return bel_third_cup_calendar(kBelThirdPromotionRounds, 3, year, kBelThirdPromotionCode);
    case kRelegationStage: return bel_third_cup_calendar(kBelThirdRelegationRounds, 3, year, kBelThirdRelegationCode);
    default: return nullptr;
  }
}

int BEL_THIRD::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  const int entered = NAT_LEAGUE::process_fixture(fixture, match);
  // Only league fixtures of the two groups go on to a period table. Once the decider stage is
  // reached the period tables are closed, and cup ties stop here too.
  if (!fixture || parent_stage != -1 || (fixture->stage != -1 && fixture->stage != kGroupBStage) || !stages ||
      last_stage >= kDeciderStage)
    return entered;
  // Rounds count from 0: round 9 is still in the first period, round 10 opens the second and round
  // 20 the third.
  const int period = fixture->round_index < 10 ? 0 : fixture->round_index < 20 ? 1 : 2;
  const int group = fixture->stage_code == kBelThirdGroupACode ? 0 : 1;
  LEAGUE* table = period_table(group, period);
  if (!table) {
    LEAGUE* source = group_table(group);
    // The new table takes the next slot after the last one in use. It must stay below
    // kDeciderStage, since the cups have fixed slots from there on.
    const int32_t at = last_stage + 1;
    if (!source || !source->rows || at >= kDeciderStage) return entered;
    std::vector<CLUB*> clubs;
    for (int i = 0; i < source->team_count; ++i) clubs.push_back(club_at(source->rows[i].club));
    table = bel_period_stage(this, clubs.data(), source->team_count, 10, static_cast<int8_t>(at),
                             kBelThirdPeriodCodes[group][period]);
    delete stages[at];
    stages[at] = table;
    last_stage = at;
    // The period tables in order of group, then period.
    std::stable_sort(stages + kFirstPeriodStage, stages + at + 1,
                     [](const COMP* a, const COMP* b) { return a && b && a->stage_code < b->stage_code; });
    // The sort moves the pointers, so the stage number kept in each table has to be set again to
    // its new slot. If group B starts a period first, its 1120 stands before group A's 1117 until
    // the sort swaps them. The local table pointer stays valid, as the objects themselves do not
    // move.
    for (int32_t s = kFirstPeriodStage; s <= at; ++s)
      if (stages[s]) stages[s]->parent_stage = static_cast<int8_t>(s);
  }
  TABLE_SET set = table->own_table();
  table->enter_result(fixture, set, 1, nullptr, nullptr);
  table->last_result_date = current_date;
  return entered;
}

void BEL_THIRD::set_table_outcomes() {
  NAT_LEAGUE::set_table_outcomes();
  // One period of each group a call: the first whose winner is not dealt with yet.
  for (int group = 0; group < 2; ++group) {
    // The flags run group by group within a period: index 2 * period + group, so group B's second
    // period is flag 3. Saved games hold them in this order. A later period waits until the
    // earlier one of its group is done.
    int period = 0;
    while (period < kPeriods && period_done[static_cast<std::size_t>(2 * period + group)]) ++period;
    if (period == kPeriods) continue;
    LEAGUE* stage = period_table(group, period);
    LEAGUE* table = group_table(group);
    // The period's top row holds ROW_PROMOTION_PLAYOFF once its winner is settled. Until then the
    // flag stays 0 and the next call tries the same period again.
    if (!stage || !table || !stage->rows || stage->team_count <= 0 || stage->rows[0].outcome != ROW_PROMOTION_PLAYOFF)
      continue;
    CLUB* club = club_at(stage->rows[0].club);
    TABLE_ROW* row = table->find_row(club);
    // A club whose row already has an outcome, for instance from winning an earlier period, gets
    // no second place and no news. The period is still marked as done, and top_up_playoff_places
    // later fills the place it leaves open.
    if (row && row->outcome == ROW_OUTCOME_NONE) {
      row->outcome = ROW_PROMOTION_PLAYOFF;
      bel_period_news(club, period + 1, record_id);
      set_team_outcome(club, table->parent_stage, 2, 2, 7);
    }
    period_done[static_cast<std::size_t>(2 * period + group)] = 1;
  }
}

void BEL_THIRD::advance_stage() {
  if (last_stage >= kRelegationStage || !stages) {
    report_failure(kBelThirdSource, __LINE__);
    return;
  }
  // The play-offs wait for the second division's table.
  if (LEAGUE* second = nat_division(idx::BELGIAN_SECOND_DIVISION); second && !second->is_complete(0, 1)) return;
  // Moves one stage a call through the period slots, built or not. The call that arrives at
  // kDeciderStage builds all three cups in one go.
  ++last_stage;
  if (last_stage != kDeciderStage) return;
  build_decider();
  // last_stage moves on even when a builder gave up, so its slot may be null and users of a cup
  // stage have to allow for that.
  last_stage = kDeciderStage;
  build_promotion_playoff();
  last_stage = kPromotionStage;
  build_relegation_playoff();
  last_stage = kRelegationStage;
}

void BEL_THIRD::build_decider() {
  LEAGUE* a = group_table(0);
  LEAGUE* b = group_table(1);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(kDeciderStage);
  if (!a || !b || !a->rows || !b->rows || !table) {
    report_failure(kBelThirdSource, __LINE__, "the title decider needs both group winners");
    return;
  }
  CLUB* clubs[2] = {club_at(a->rows[0].club), club_at(b->rows[0].club)};
  auto* stage = new CUP_STAGE(this, 2, clubs, 1, record(), table->cup_rounds.data(), year, kDeciderStage, scope, 0, 20, true,
                              false, 0, nullptr);
  stages[kDeciderStage] = stage;
  stage->advance_round(0);
}

// Brings a group to three play-off clubs. If one club won two periods and another the third, two
// rows hold a place and the best placed undecided club gets the last one. Rows with any other
// outcome are passed over, so promoted and relegated clubs are not picked.
void BEL_THIRD::top_up_playoff_places(LEAGUE* group) {
  int holding = 0;
  for (int i = 0; group->rows && i < group->team_count; ++i) holding += group->rows[i].outcome == ROW_PROMOTION_PLAYOFF ? 1 : 0;
  for (int i = 0; group->rows && i < group->team_count && holding < kBelThirdPlayoffPlaces; ++i) {
    if (group->rows[i].outcome != ROW_OUTCOME_NONE) continue;
    CLUB* club = club_at(group->rows[i].club);
    set_team_outcome(club, group->parent_stage, 2, 2, 7);
    group->rows[i].outcome = ROW_PROMOTION_PLAYOFF;
    group->result_news(club, ROW_PROMOTION_PLAYOFF, group->parent_stage, nullptr, 0);
    ++holding;
  }
}

void BEL_THIRD::build_promotion_playoff() {
  LEAGUE* groups[2] = {group_table(0), group_table(1)};
  if (!groups[0] || !groups[1]) {
    report_failure(kBelThirdSource, __LINE__, "the promotion play-off needs both groups");
    return;
  }
  CLUB* clubs[7] = {};
  // Group A's clubs at places 0, 2 and 4, group B's at 5, 3 and 1.
  const int places[2][3] = {{0, 2, 4}, {5, 3, 1}};
  for (int g = 0; g < 2; ++g) {
    top_up_playoff_places(groups[g]);
    int k = 0;
    // Holders are taken in table order, so the top-up has to come first. With A1 as group A's best
    // placed holder, the list reads A1, B3, A2, B2, A3, B1: each neighbouring pair has one club
    // from either group.
    for (int i = 0; i < groups[g]->team_count && k < kBelThirdPlayoffPlaces; ++i)
      if (groups[g]->rows[i].outcome == ROW_PROMOTION_PLAYOFF) clubs[places[g][k++]] = club_at(groups[g]->rows[i].club);
    if (k < kBelThirdPlayoffPlaces) {
      report_failure(kBelThirdSource, __LINE__, "a group has too few play-off clubs");
      return;
    }
  }
  // The second division's 16th club joins in the second round.
  const TABLE_ROW* second_row =
      nat_fixed_row(nat_division(idx::BELGIAN_SECOND_DIVISION), BEL_SECOND_DROP_PLAYOFF_ROW, kBelThirdSource);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(kPromotionStage);
  if (!second_row || !table) return;
  clubs[6] = club_at(second_row->club);
  auto* stage = new CUP_STAGE(this, 7, clubs, 3, record(), table->cup_rounds.data(), year, kPromotionStage, scope,
                              kBelThirdPromotionCode, 20, true, false, 0, nullptr);
  stages[kPromotionStage] = stage;
  stage->advance_round(0);
}

void BEL_THIRD::build_relegation_playoff() {
  std::vector<CLUB*> fourth;
  // Takes the first hundred fourth-division clubs in database order, leaving out those without a
  // nation. Fewer than sixteen stop the build.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(fourth.size()) < kBelThirdFourthCandidates; ++c)
    if (bel_fourth_division(db_clubs[c].division) && nation_of(&db_clubs[c])) fourth.push_back(&db_clubs[c]);
  if (static_cast<int>(fourth.size()) < kBelThirdFourthNeeded) {
    report_failure(kBelThirdSource, __LINE__, "too few fourth-division clubs for the relegation play-off");
    return;
  }
  CLUB* third[2] = {};
  for (int g = 0; g < 2; ++g) {
    LEAGUE* t = group_table(g);
    for (int i = 0; t && t->rows && i < t->team_count && !third[g]; ++i)
      if (t->rows[i].outcome == ROW_RELEGATION_PLAYOFF) third[g] = club_at(t->rows[i].club);
  }
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(kRelegationStage);
  if (!third[0] || !third[1] || !table) {
    report_failure(kBelThirdSource, __LINE__, "a group has no relegation play-off club");
    return;
  }
  seed_and_shuffle_teams(fourth.data(), static_cast<int16_t>(fourth.size()), kBelThirdFourthNeeded);
  // The first clubs after the seeding go up directly and the rest of the sixteen enter the cup.
  // promoted_clubs is written after the last check that can return, so a build that gives up
  // leaves it as setup_edition set it.
  for (int i = 0; i < kPromotedClubs; ++i) promoted_clubs[static_cast<std::size_t>(i)] = fourth[static_cast<std::size_t>(i)]->id;
  std::vector<CLUB*> clubs(fourth.begin() + kPromotedClubs, fourth.begin() + kBelThirdFourthNeeded);
  // seeds runs parallel to clubs, so every club added below needs its status added with it. The
  // two third-division clubs go in last, which gives them the late entry in the second round.
  std::vector<int8_t> seeds(clubs.size(), static_cast<int8_t>(kBelThirdFourthStatus));
  for (CLUB* c : third) {
    clubs.push_back(c);
    seeds.push_back(static_cast<int8_t>(kBelThirdOwnStatus));
  }
  auto* stage = new CUP_STAGE(this, static_cast<int16_t>(clubs.size()), clubs.data(), 3, record(),
                              table->cup_rounds.data(), year, kRelegationStage, scope, kBelThirdRelegationCode, 20, false, false, 0,
                              seeds.data());
  stages[kRelegationStage] = stage;
  stage->advance_round(0);
}

void BEL_THIRD::record_winners() { record_stage7_winners(this); }

// For the groups it only adds to the staff records, as the row has its outcome already. For the
// cups it also writes the row, since that is where a cup result changes a club's season. Period
// stages return -1 and the rest return 0.
int BEL_THIRD::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE*, int) {
  if (!club) return 0;
  const COMP_RECORD* rec = record();
  if (stage == -1 || stage == kGroupBStage) {
    if (!staff_records) return 0;
    if (outcome == ROW_PROMOTED)
      staff_records->add_promotion(club, rec, 100);
    else if (outcome == ROW_PROMOTION_PLAYOFF)
      staff_records->add_final_position(club, rec, year, kBelThirdPromotionCode, 45);
    else if (outcome == ROW_RELEGATED)
      staff_records->add_relegation(club, rec);
    return 0;
  }
  // A period's own places make no news: its winner's news is the period's.
  if (stage < kDeciderStage) return -1;
  const bool won = outcome == CUP_TEAM_WINNER;
  const bool lost = outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT;
  const int group = group_of(club);
  // For a club in neither group this asks for group -1 and so gets group B's table. The club is
  // not found there, and row ends up null, which the branches below rely on.
  LEAGUE* table = group_table(group);
  TABLE_ROW* row = table ? table->find_row(club) : nullptr;
  if (stage == kDeciderStage) {
    if (won && row) {
      row->outcome = ROW_CHAMPIONS;
      if (staff_records) staff_records->add_league_title(club, rec);
    }
    return 0;
  }
  if (stage == kPromotionStage && !row) {
    // The second division's club plays for its place there.
    LEAGUE* second = nat_division(idx::BELGIAN_SECOND_DIVISION);
    // This club's row is in the second division's table, so the result is written there: a win
    // keeps it up, a defeat relegates it. The relegation is recorded against the second division
    // and not this one.
    TABLE_ROW* second_row = second ? second->find_row(club) : nullptr;
    if (!second_row) return 0;
    if (won) second_row->outcome = ROW_OUT_OF_CONTENTION;
    if (lost) {
      second_row->outcome = ROW_RELEGATED;
      if (staff_records) staff_records->add_relegation(club, comp_at(idx::BELGIAN_SECOND_DIVISION));
    }
    return 0;
  }
  // Fourth-division clubs in the relegation play-off have no row in either group, so nothing is
  // recorded for them past this point.
  if (!row) return 0;
  if (stage == kPromotionStage) {
    if (won) {
      row->outcome = ROW_PROMOTED;
      if (staff_records) staff_records->add_promotion(club, rec, 100);
    } else if (lost) {
      row->outcome = ROW_OUT_OF_CONTENTION;
    }
  } else if (stage == kRelegationStage) {
    if (won) {
      row->outcome = ROW_OUT_OF_CONTENTION;
    } else if (lost) {
      row->outcome = ROW_RELEGATED;
      if (staff_records) staff_records->add_relegation(club, rec);
    }
  }
  return 0;
}

int BEL_THIRD::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                              int unused_3, int32_t second_value, int detailed_text, COMP_TEXT* text) {
  auto standard = [&] {
    return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value, detailed_text,
                                  text);
  };
  // Fixtures of the groups and periods keep the standard text, as do cup results without a format
  // below, such as a lost decider.
  if (!fixture || detailed_text || !text || fixture->stage < kDeciderStage) return standard();
  const CLUB* club = club_at(club_id);
  const bool from_second = club && club->division == idx::BELGIAN_SECOND_DIVISION;
  const bool won = fate == CUP_TEAM_WINNER;
  const bool lost = fate == CUP_TEAM_RUNNER_UP || fate == CUP_TEAM_OUT;
  const char* format = nullptr;
  // Set only for the decider, whose format has a second name to fill in. The other formats name
  // just the club.
  const COMP_RECORD* named = nullptr;
  if (fixture->stage == kDeciderStage && won) {
    format = "{}<%s - Team Name (e.g. Falkirk)>{} win {}<%s - Competition Name(e.g.First Division)>{}";
    named = record();
  } else if (fixture->stage == kPromotionStage && won) {
    format = from_second ? "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation" : "{}<%s - Team Name(e.g.Brighton)>{} win promotion";
  } else if (fixture->stage == kPromotionStage && lost) {
    format = from_second ? "{}<%s - Team Name(e.g.Falkirk)>{} relegated" : "{}<%s - Team Name(e.g.Falkirk)>{} miss out on promotion";
  } else if (fixture->stage == kRelegationStage && won) {
    format = "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation";
  } else if (fixture->stage == kRelegationStage && lost) {
    format = "{}<%s - Team Name(e.g.Brighton)>{} relegated";
  }
  if (!format) return standard();
  nat_fate_text(text, format, club, named);
  return 1;
}

void BEL_THIRD::rank_teams() {
  if (!stats) {
    report_failure(kBelThirdSource, __LINE__);
    return;
  }
  for (int g = 0; g < 2; ++g) {
    LEAGUE* t = group_table(g);
    std::vector<CLUB*> clubs;
    for (int i = 0; t && t->rows && i < t->team_count; ++i)
      if (CLUB* c = club_at(t->rows[i].club)) clubs.push_back(c);
    std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
    // Both groups get the same expected places, spaced by three: 1, 4, 7 and so on. This is the
    // scale set_team_outcome uses, so expected and actual places can be compared. Clubs of equal
    // reputation keep their table order.
    for (std::size_t i = 0; i < clubs.size(); ++i) stats->set_team_position(clubs[i], static_cast<uint8_t>(3 * i + 1));
  }
}

void BEL_THIRD::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Place p of a group is place 3p - 2 of the level; the period and play-off stages keep theirs.
  if (stage == -1 || stage == kGroupBStage) {
    // Place 2 becomes 4 and place 7 becomes 19, while 0 stays 0. The caller has to pass places
    // within the group, not places already scaled.
    auto level = [](uint8_t p) { return p > 0 && p <= 86 ? static_cast<uint8_t>(3 * p - 2) : p; };
    first = level(first);
    second = level(second);
    third = level(third);
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// Lists group A's clubs before group B's. A group without rows adds nothing, so the count may
// cover one group or none.
int16_t BEL_THIRD::get_team_ids(std::vector<int32_t>& ids) {
  ids.clear();
  for (int g = 0; g < 2; ++g) {
    LEAGUE* t = group_table(g);
    // By value: the rows are packed.
    for (int i = 0; t && t->rows && i < t->team_count; ++i) ids.push_back(int32_t{t->rows[i].club});
  }
  return static_cast<int16_t>(ids.size());
}

void BEL_THIRD::next_edition() { NAT_LEAGUE::next_edition(); }

// Reads into local arrays and copies them to the members at the end, so a bad file leaves
// period_done and promoted_clubs untouched. The reads must follow the order of save_own_fields:
// flags first, then club ids.
int BEL_THIRD::load_own_fields(std::FILE* file) {
  uint8_t flags[2 * kPeriods] = {};
  int32_t promoted[kPromotedClubs] = {};
  if (!bel_read_period_flags(file, flags, 2 * kPeriods, kBelThirdSource)) {
    own_fields_bad_ = true;
    return 0;
  }
  if (!read_fields(file, promoted, kPromotedClubs)) {
    report_failure(kBelThirdSource, __LINE__, "short own fields", FailureKind::load_game);
    own_fields_bad_ = true;
    return 0;
  }
  // -1 is a valid entry and means that no club has been chosen yet. Any other id has to be a valid
  // index among the clubs in front of the national teams.
  for (int32_t id : promoted)
    if (id != -1 && (id < 0 || id >= db_club_count - db_nation_club_count)) {
      report_failure(kBelThirdSource, __LINE__, "a promoted club out of range", FailureKind::load_game);
      own_fields_bad_ = true;
      return 0;
    }
  std::copy(flags, flags + 2 * kPeriods, period_done.begin());
  std::copy(promoted, promoted + kPromotedClubs, promoted_clubs.begin());
  return 1;
}

void BEL_THIRD::save_own_fields(std::FILE* file) {
  if (!file) return;
  write_fields(file, period_done.data(), period_done.size());
  write_fields(file, promoted_clubs.data(), promoted_clubs.size());
}
