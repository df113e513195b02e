/*
 * Runs the level below the second division as four groups in one competition object: its own table
 * is group B1, and stages 0 to 2 are B2 to B4. When the groups end, advance_stage() builds four
 * promotion groups from the top four of each table and a relegation play-off from one club of
 * each; daily_update() starts the relegation final once that play-off is over.
 * record_staff_honours() writes the results of these later stages back into the clubs' group rows.
 * last_stage drives the sequence, and a stage that cannot be built is reported and left as an
 * empty slot.
 */
#include "comp/leagues/spa_second_b.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/league_stage.h"
#include "comp/leagues/spa_first.h"
#include "comp/leagues/spa_second.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "comp/round_names.h"
#include "comp/text_names.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kSpaSecondBSource = "spa_second_b";
constexpr int16_t kSpaSecondBFirstSeason = 2000;
// A group's code is the base plus stage + 1, so B1, at stage -1, has 1000 and B4 has 1003. A
// promotion group adds its stage number as it is.
constexpr int16_t kSpaGroupCode = 1000, kSpaPromotionCode = 1098;
// Three more groups, four promotion groups, the play-off and its final: 3 + 4 + 2 = 9 slots.
constexpr int kSpaSecondBStages = 9;
constexpr int kSpaShortGroup = SPA_SECOND_B_GROUP_CLUBS - 1;
constexpr int8_t kSpaBNo = SPA_NO_SLOTS;
constexpr int16_t kSpaPlayoffPlaceCode = 1052;
constexpr int16_t kSpaPlayoffWeight = 40;

// No club goes up straight from a group: the figures 0, 4, 4 send four to the promotion groups and
// four down, and no division is named below. The B1 id makes the object's own table group B1, in
// step with group_record(0).
NAT_DIVISION_RULES second_b_rules() {
  return {{kSpaSecondBSource, SPA_SECOND_B_GROUP_CLUBS, 0, 4, 4, &idx::SPANISH_SECOND_DIVISION, nullptr, false, false, -1,
           -1, 0, 0, 0, false},
          SPA_LEAGUE_BODY, 5, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, idx::SPANISH_SECOND_DIVISION_B1, NAT_SCAN::report_and_stop, false};
}

// 38 rounds are 2 x 19, enough for 20 clubs meeting twice. A group of 19 needs 38 as well, since
// one club rests in each round.
const NAT_ROUND_ROW kSpaGroupRounds[38] = {
    {22, AUG, ENG_SUN, AFT, kSpaBNo}, {29, AUG, ENG_SUN, AFT, kSpaBNo}, {5, SEP, ENG_SUN, AFT, kSpaBNo},  {12, SEP, ENG_SUN, AFT, kSpaBNo},
    {19, SEP, ENG_SUN, AFT, kSpaBNo}, {26, SEP, ENG_SUN, AFT, kSpaBNo}, {3, OCT, ENG_SUN, AFT, kSpaBNo},  {10, OCT, ENG_SUN, AFT, kSpaBNo},
    {17, OCT, ENG_SUN, AFT, kSpaBNo}, {24, OCT, ENG_SUN, AFT, kSpaBNo}, {31, OCT, ENG_SUN, AFT, kSpaBNo}, {7, NOV, ENG_SUN, AFT, kSpaBNo},
    {14, NOV, ENG_SUN, AFT, kSpaBNo}, {21, NOV, ENG_SUN, AFT, kSpaBNo}, {28, NOV, ENG_SUN, AFT, kSpaBNo}, {5, DEC, ENG_SUN, AFT, kSpaBNo},
    {12, DEC, ENG_SUN, AFT, kSpaBNo}, {19, DEC, -1, EVE, kSpaBNo},        {9, JAN, ENG_SUN, AFT, kSpaBNo},  {16, JAN, ENG_SUN, AFT, kSpaBNo},
    {23, JAN, ENG_SUN, AFT, kSpaBNo}, {30, JAN, ENG_SUN, AFT, kSpaBNo}, {6, FEB, ENG_SUN, AFT, kSpaBNo},  {13, FEB, ENG_SUN, AFT, kSpaBNo},
    {20, FEB, ENG_SUN, AFT, kSpaBNo}, {27, FEB, ENG_SUN, AFT, kSpaBNo}, {5, MAR, ENG_SUN, AFT, kSpaBNo},  {12, MAR, ENG_SUN, AFT, kSpaBNo},
    {19, MAR, ENG_SUN, AFT, kSpaBNo}, {26, MAR, ENG_SUN, AFT, kSpaBNo}, {2, APR, ENG_SUN, AFT, kSpaBNo},  {5, APR, ENG_WED, EVE, kSpaBNo},
    {9, APR, ENG_SUN, AFT, kSpaBNo},  {16, APR, ENG_SUN, AFT, kSpaBNo}, {23, APR, ENG_SUN, AFT, kSpaBNo}, {30, APR, ENG_SUN, AFT, kSpaBNo},
    {7, MAY, ENG_SUN, AFT, kSpaBNo},  {14, MAY, ENG_SUN, AFT, kSpaBNo},
};
// Four clubs meeting twice need 2 x 3 = 6 rounds. The first comes a week after the last group
// round of 14 May.
const NAT_ROUND_ROW kSpaPromotionRounds[6] = {
    {21, MAY, ENG_SUN, AFT, kSpaBNo}, {24, MAY, ENG_WED, EVE, kSpaBNo}, {28, MAY, ENG_SUN, AFT, kSpaBNo},
    {31, MAY, ENG_WED, EVE, kSpaBNo}, {4, JUN, ENG_SUN, AFT, kSpaBNo},  {11, JUN, ENG_SUN, AFT, kSpaBNo},
};
constexpr int16_t kSpaPlayoffRules = CUP_RULE_PENALTIES | CUP_RULE_EXTRA_TIME;
const NAT_CUP_ROW kSpaPlayoff = {15, MAY, -1, 21, MAY, ENG_SUN, AFT, 0, 0, 4, 2, 4, 0, 2, 7, 0, 0, kSpaPlayoffRules, 5, 0, 0, 0};
const NAT_CUP_ROW kSpaPlayoffFinal = {29, MAY, -1, 4, JUN, ENG_SUN, AFT, 0, 0, 2, 1, 2, 0, 2, 7, 0, 0, kSpaPlayoffRules, 5, 0, 0, 0};

// For each of the three patterns and each promotion group, the groups (1 B1 .. 4 B4) that
// give its 1st, 2nd, 3rd and 4th placed club.
const int8_t kSpaPatterns[3][4][4] = {
    {{2, 1, 4, 3}, {4, 3, 2, 1}, {1, 2, 3, 4}, {3, 4, 1, 2}},
    {{3, 2, 1, 4}, {2, 3, 4, 1}, {4, 1, 3, 2}, {1, 4, 2, 3}},
    {{4, 3, 1, 2}, {1, 2, 4, 3}, {2, 4, 3, 1}, {3, 1, 2, 4}},
};

// position counts from 0 and place from 1. The rows are searched, so they need not be in table
// order; a null table or a place nobody holds gives null.
CLUB* spa_club_in_place(LEAGUE* table, int place) {
  for (int r = 0; table && table->rows && r < table->team_count; ++r)
    if (table->rows[r].position + 1 == place) return club_at(table->rows[r].club);
  return nullptr;
}
}  // namespace

// The merge has to come before construct(): the group scans look for the level's division id
// together with a group id, and clubs still under a group's record carry neither.
SPA_SECOND_B::SPA_SECOND_B(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, second_b_rules(), kSpaSecondBStages) {
  // In the first season the level's clubs still play under their groups' records.
  if (year == kSpaSecondBFirstSeason) merge_group_records();
  construct();
}

// Maps table number 0 to 3 to its record id. Other numbers give -1, which merge_group_records()
// and table_of_group() refuse to match.
int32_t SPA_SECOND_B::group_record(int g) {
  switch (g) {
    case 0: return idx::SPANISH_SECOND_DIVISION_B1;
    case 1: return idx::SPANISH_SECOND_DIVISION_B2;
    case 2: return idx::SPANISH_SECOND_DIVISION_B3;
    case 3: return idx::SPANISH_SECOND_DIVISION_B4;
    default: return -1;
  }
}

// Sets the place for B1, whose table is this object; the places array in build_group_stage() does
// the same for the other three groups, so keep the two in step.
int SPA_SECOND_B::setup_edition() {
  NAT_LEAGUE::setup_edition();
  bottom_playoff_places = 1;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> SPA_SECOND_B::get_calendar(int32_t stage) {
  if (stage >= -1 && stage <= 2)
    return spa_league_calendar(kSpaGroupRounds, 38, year, -1, false, kSpaBNo, static_cast<int16_t>(kSpaGroupCode + stage + 1),
                               kSpaSecondBSource);
  if (stage >= SPA_SECOND_B_FIRST_PROMOTION_GROUP && stage < SPA_SECOND_B_PLAYOFF)
    return spa_league_calendar(kSpaPromotionRounds, 6, year, -1, false, kSpaBNo, static_cast<int16_t>(kSpaPromotionCode + stage),
                               kSpaSecondBSource);
  if (stage == SPA_SECOND_B_PLAYOFF || stage == SPA_SECOND_B_PLAYOFF_FINAL) {
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->stage_code = stage == SPA_SECOND_B_PLAYOFF ? SPA_SECOND_B_PLAYOFF_CODE : SPA_SECOND_B_PLAYOFF_FINAL_CODE;
    table->cup_rounds = nat_cup_rounds(stage == SPA_SECOND_B_PLAYOFF ? &kSpaPlayoff : &kSpaPlayoffFinal, 1, year);
    return table;
  }
  return nullptr;
}

// Moves the group's id from division to group: a club of division B3 ends with group B3 and the
// level's own division. Running it again changes nothing, as no division then matches a group. The
// last db_nation_club_count entries are not visited.
void SPA_SECOND_B::merge_group_records() {
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB& club = db_clubs[c];
    for (int g = 0; g < 4; ++g)
      if (group_record(g) >= 0 && club.division == group_record(g)) {
        club.group = group_record(g);
        club.division = idx::SPANISH_SECOND_DIVISION_B;
      }
  }
}

// The flag is cleared first so that a new edition settles its B teams again. B1 must fill or the
// call fails, but a failure in another group is only reported.
bool SPA_SECOND_B::fill_table() {
  b_teams_settled = false;
  if (!NAT_LEAGUE::fill_table()) return false;
  for (int i = 0; i < 3; ++i) build_group_stage(i);
  return true;
}

// Table g is stage g - 1, except that B1 is the object itself. The result can be null for a group
// that was not built, so callers have to check it.
LEAGUE* SPA_SECOND_B::group_table(int g) {
  if (g == 0) return this;
  return g >= 1 && g <= 3 && last_stage >= g - 1 ? as_league_comp(get_stage(g - 1)) : nullptr;
}

// A club without a group (-1) must not match a record id that is itself -1.
LEAGUE* SPA_SECOND_B::table_of_group(int32_t group) {
  for (int g = 0; g < 4; ++g)
    if (group != -1 && group == group_record(g)) return group_table(g);
  return nullptr;
}

void SPA_SECOND_B::build_group_stage(int i) {
  // A group that cannot be built stays an empty slot, which counts as complete.
  last_stage = std::max(last_stage, i);
  if (!stages || i < 0 || i >= stage_capacity) {
    report_failure(kSpaSecondBSource, __LINE__);
    return;
  }
  // The slot owns its stage. It is emptied at once, so the early return below cannot leave a
  // pointer to the deleted one.
  delete stages[i];
  stages[i] = nullptr;
  // Stage i holds table i + 1, so stage 0 scans for the clubs of B2.
  std::vector<CLUB*> clubs = nat_scan_clubs(idx::SPANISH_SECOND_DIVISION_B, group_record(i + 1), SPA_SECOND_B_GROUP_CLUBS,
                                            NAT_SCAN::report_and_go_on, kSpaSecondBSource);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(i);
  // One missing club is accepted, two are not.
  if (!table || static_cast<int>(clubs.size()) < kSpaShortGroup) {
    report_failure(kSpaSecondBSource, __LINE__, "a second division B group has too few clubs");
    return;
  }
  const int16_t n = static_cast<int16_t>(clubs.size());
  // A short group has one bottom place fewer, so the place just above them stays the same: 20 - 4
  // and 19 - 3 are both 16.
  const int8_t places[4] = {0, 4, 1, static_cast<int8_t>(n == kSpaShortGroup ? 3 : 4)};
  stages[i] = new LEAGUE_STAGE(this, n, clubs.data(), 2, record(), table->league_rounds.data(),
                               static_cast<int16_t>(table->league_rounds.size()), 3, 1, 2, tie_breaks, places, year,
                               static_cast<int8_t>(i), table->stage_code, weight, scope, 0, league_flags, -1, 0, PRIZE_NONE);
}

// Asking can have an effect: the first call that finds everything final lets the first division
// correct the B teams' outcomes. While the chain's tables are still open the flag stays false and
// a later call tries again. The answer returned is the base's either way.
bool SPA_SECOND_B::is_complete(int with_stages, int outcomes) {
  const bool done = NAT_LEAGUE::is_complete(with_stages, outcomes);
  // Once every table of the chain is final, the B teams' corrections are settled before
  // the results are written, so the histories hold the clubs that move.
  if (done && !b_teams_settled && nat_stages_complete(this))
    if (auto* first = dynamic_cast<SPA_FIRST*>(comp_object(idx::SPANISH_FIRST_DIVISION)); first && first->chain_tables_final()) {
      first->fix_b_team_outcomes();
      b_teams_settled = true;
    }
  return done;
}

void SPA_SECOND_B::record_winners() {
  LEAGUE::record_winners();
  std::vector<LEAGUE*> groups;
  for (int g = 0; g < 4; ++g) groups.push_back(group_table(g));
  nat_add_group_titles(groups, record());
}

// advance_stage() moves last_stage on to the final even if the final cannot be built, so this step
// is not repeated the next day.
bool SPA_SECOND_B::daily_update(const DATE& date, int flag) {
  // The relegation final starts as soon as its first round ends, while the promotion groups play on.
  if (last_stage == SPA_SECOND_B_PLAYOFF)
    if (COMP* playoff = get_stage(SPA_SECOND_B_PLAYOFF); playoff && playoff->is_complete(0, 1)) advance_stage();
  return LEAGUE::daily_update(date, flag);
}

// Only two moves build anything: from stage 2, where promotion groups and play-off are made
// together, and from the play-off to its final. last_stage jumps over the promotion groups, so
// none of them is ever the stage to advance from.
void SPA_SECOND_B::advance_stage() {
  if (last_stage >= SPA_SECOND_B_PLAYOFF_FINAL) {
    report_failure(kSpaSecondBSource, __LINE__);
    return;
  }
  const int32_t from = last_stage;
  ++last_stage;
  if (from == 2) {
    build_promotion_groups();
    build_relegation_playoff();
    // Stages that could not be built stay empty slots, so none is left below the last.
    last_stage = SPA_SECOND_B_PLAYOFF;
  } else if (from == SPA_SECOND_B_PLAYOFF) {
    build_relegation_final();
    last_stage = SPA_SECOND_B_PLAYOFF_FINAL;
  }
}

// Needs the final order of all four tables. In each pattern every row and every column holds 1 to
// 4 once, so a promotion group gets no two clubs from the same table and each of the 16 clubs is
// used exactly once. Keep that property when editing a pattern.
void SPA_SECOND_B::build_promotion_groups() {
  const int pattern = get_random(3);
  for (int g = 0; g < 4; ++g) {
    const int32_t stage = SPA_SECOND_B_FIRST_PROMOTION_GROUP + g;
    last_stage = std::max(last_stage, stage);
    CLUB* clubs[4] = {};
    bool all = true;
    for (int p = 0; p < 4; ++p) {
      // The pattern counts groups from 1 and group_table() from 0. Row {2, 1, 4, 3} takes the
      // winner of B2, the second of B1, the third of B4 and the fourth of B3.
      clubs[p] = spa_club_in_place(group_table(kSpaPatterns[pattern][g][p] - 1), p + 1);
      all = all && clubs[p];
    }
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
    if (!all || !table || !stages) {
      report_failure(kSpaSecondBSource, __LINE__, "a promotion group is missing a club");
      continue;
    }
    // One club goes up from each promotion group, four in all.
    const int8_t places[4] = {1, 0, 0, 0};
    stages[stage] = new LEAGUE_STAGE(this, 4, clubs, 2, record(), table->league_rounds.data(),
                                     static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points, fixture_kind,
                                     tie_breaks, places, year, static_cast<int8_t>(stage), table->stage_code, 20, scope, 0,
                                     LEAGUE_PROMOTION | LEAGUE_MARK_OUT, -1, 0, PRIZE_NONE);
  }
}

void SPA_SECOND_B::build_relegation_playoff() {
  last_stage = std::max(last_stage, SPA_SECOND_B_PLAYOFF);
  CLUB* clubs[4] = {};
  bool all = true;
  for (int g = 0; g < 4; ++g) {
    LEAGUE* t = group_table(g);
    // The club just above the bottom places: 16th of 20 with four bottom places, and also 16th of
    // 19 with three.
    clubs[g] = t ? spa_club_in_place(t, t->team_count - t->bottom_places) : nullptr;
    all = all && clubs[g];
  }
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(SPA_SECOND_B_PLAYOFF);
  if (!all || !table || !stages) {
    report_failure(kSpaSecondBSource, __LINE__, "the relegation play-off is missing a club");
    return;
  }
  auto* stage = new CUP_STAGE(this, 4, clubs, 1, record(), table->cup_rounds.data(), year, SPA_SECOND_B_PLAYOFF, scope,
                              SPA_SECOND_B_PLAYOFF_CODE, 20, false, false, 0, nullptr);
  stages[SPA_SECOND_B_PLAYOFF] = stage;
  stage->draw_round(0);
}

// Losing the play-off is what leads here: the runners-up of its two ties meet, and the loser of
// this tie goes down. Both results must be in first, otherwise fewer than two clubs are found and
// no final is built.
void SPA_SECOND_B::build_relegation_final() {
  last_stage = std::max(last_stage, SPA_SECOND_B_PLAYOFF_FINAL);
  auto* playoff = dynamic_cast<CUP*>(get_stage(SPA_SECOND_B_PLAYOFF));
  CLUB* clubs[2] = {};
  int found = 0;
  for (int t = 0; playoff && playoff->cup_teams && t < playoff->team_count && found < 2; ++t)
    if (playoff->cup_teams[t].status == CUP_TEAM_RUNNER_UP) clubs[found++] = playoff->team_club(t);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(SPA_SECOND_B_PLAYOFF_FINAL);
  if (found < 2 || !table || !stages) {
    report_failure(kSpaSecondBSource, __LINE__, "the relegation final is missing a club");
    return;
  }
  auto* stage = new CUP_STAGE(this, 2, clubs, 1, record(), table->cup_rounds.data(), year, SPA_SECOND_B_PLAYOFF_FINAL, scope,
                              SPA_SECOND_B_PLAYOFF_FINAL_CODE, 20, false, false, 0, nullptr);
  stages[SPA_SECOND_B_PLAYOFF_FINAL] = stage;
  stage->advance_round(0);
}

// Group results go to the base, except that a promotion group place is stored as a final position
// with its own code and weight. Later stages change the outcome in the club's group row, which is
// found through club->group; a club without such a row is passed over.
int SPA_SECOND_B::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                       int flag) {
  if (!club) return 0;
  if (stage >= -1 && stage <= 2) {
    if (outcome == ROW_PROMOTION_PLAYOFF) {
      if (staff_records) staff_records->add_final_position(club, record(), year, kSpaPlayoffPlaceCode, kSpaPlayoffWeight);
      return 0;
    }
    return LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  }
  LEAGUE* group = table_of_group(club->group);
  TABLE_ROW* row = group ? group->find_row(club) : nullptr;
  if (!row) return 0;
  if (stage >= SPA_SECOND_B_FIRST_PROMOTION_GROUP && stage < SPA_SECOND_B_PLAYOFF) {
    if (outcome == ROW_PROMOTED) {
      row->outcome = ROW_PROMOTED;
      if (staff_records) staff_records->add_promotion(club, record(), 100);
    } else {
      // Any result but promotion in a promotion group leaves the club at this level.
      row->outcome = ENG_ROW_REPRIEVED;
    }
  } else if (stage == SPA_SECOND_B_PLAYOFF) {
    // The runner-up gets no outcome yet, as its fate is decided in the final.
    if (outcome == CUP_TEAM_WINNER) row->outcome = ENG_ROW_REPRIEVED;
  } else if (stage == SPA_SECOND_B_PLAYOFF_FINAL) {
    if (outcome == CUP_TEAM_WINNER) {
      row->outcome = ENG_ROW_REPRIEVED;
    } else if (outcome == CUP_TEAM_RUNNER_UP) {
      row->outcome = ROW_RELEGATED;
      if (staff_records) staff_records->add_relegation(club, record());
    }
  }
  return 0;
}

int SPA_SECOND_B::club_fate_text(int32_t club_id, int fate, int stage, int round_code, const FIXTURE* fixture, int32_t value,
                                 int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const bool promotion_group = stage >= SPA_SECOND_B_FIRST_PROMOTION_GROUP && stage < SPA_SECOND_B_PLAYOFF;
  const bool playoff = stage == SPA_SECOND_B_PLAYOFF || stage == SPA_SECOND_B_PLAYOFF_FINAL;
  // Clubs promoted from a promotion group and detailed play-off texts are left to the base, which
  // also handles the group stages.
  if (!text || (!promotion_group && !playoff) || (promotion_group && fate == ROW_PROMOTED) || (playoff && detailed))
    return LEAGUE::club_fate_text(club_id, fate, stage, round_code, fixture, value, unused_3, second_value, detailed, text);
  const CLUB* club = club_at(club_id);
  const TEXT_NAME team = club_text_name(club);
  char out[500] = "";
  if (promotion_group && fate == ENG_ROW_REPRIEVED && detailed) {
    const COMP_RECORD* rec = record();
    char group[64] = "";
    get_fixture_name(group, sizeof group, static_cast<int16_t>(round_code), 0);
    const TEXT_NAME comp = comp_text_name(rec, true);
    format_text(out, sizeof out,
                "{}<%s - Team Name(e.g.Falkirk)>{} have failed to win promotion from {}<%s - Group Name(e.g.Group A)>{} "
                "in the {}<%s - Competition Name(e.g.Spanish Second Division B)>{}.",
                team.cls, team.cls, team.text, 0, 0, group, comp.cls, comp.cls, comp.text);
    text->clear();
    text->set_text(out);
    if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
    if (rec && comp.text[0]) text->add_link(comp.text, LINK_COMPETITION, rec->id);
    return 1;
  }
  // Each form takes the same single team name. A fate without a form returns 0 and leaves text
  // untouched.
  const char* form = nullptr;
  if (promotion_group && fate == ENG_ROW_REPRIEVED) form = "{}<%s - Team Name (e.g. Falkirk)>{} fail to win promotion";
  if (playoff && fate == CUP_TEAM_WINNER) form = "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation";
  if (playoff && fate == CUP_TEAM_RUNNER_UP)
    form = stage == SPA_SECOND_B_PLAYOFF ? "{}<%s - Team Name(e.g.Brighton)>{} slip nearer relegation"
                                         : "{}<%s - Team Name(e.g.Brighton)>{} relegated";
  if (!form) return 0;
  format_text(out, sizeof out, form, team.cls, team.cls, team.text);
  text->clear();
  text->set_text(out);
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  return 1;
}

void SPA_SECOND_B::rank_teams() {
  if (!stats) {
    report_failure(kSpaSecondBSource, __LINE__);
    return;
  }
  for (int g = 0; g < 4; ++g) nat_rank_group(stats, group_table(g), 4);
}

void SPA_SECOND_B::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Turns a group place into a place in the whole level, where the four clubs at place p share
  // four places and 4p - 3 is the first: 1 stays 1, 2 becomes 5, 20 becomes 77. The bound of 64
  // keeps the result within eight bits (63 gives 249); 0 and larger values pass unchanged.
  auto valid = [](uint8_t p) { return p > 0 && p < 64; };
  auto group_place = [&](uint8_t p) { return valid(p) ? static_cast<uint8_t>(4 * p - 3) : p; };
  if (stage >= -1 && stage <= 2) {
    // The top four still have the promotion groups to play, so a best place of 1 to 4 counts as 1
    // and a worst one as 4. Best 3 and worst 6 become 1 and 21.
    const uint8_t best = valid(second) && second <= 4 ? 1 : second;
    const uint8_t worst = valid(third) && third <= 4 ? 4 : third;
    LEAGUE::set_team_outcome(club, stage, group_place(first), group_place(best), group_place(worst));
    return;
  }
  if (stage >= SPA_SECOND_B_FIRST_PROMOTION_GROUP && stage < SPA_SECOND_B_PLAYOFF) {
    auto mapped = [&](uint8_t p) { return p >= 1 && p <= 4 ? group_place(p) : p; };
    LEAGUE::set_team_outcome(club, stage, mapped(first), mapped(second), mapped(third));
    return;
  }
  if (stage == SPA_SECOND_B_PLAYOFF || stage == SPA_SECOND_B_PLAYOFF_FINAL) {
    const uint8_t down = stage == SPA_SECOND_B_PLAYOFF ? 3 : 2;
    uint8_t best = second;
    // The order matters: the first value that is 1 or down decides, and third is tried before
    // second. In the play-off, first 0, second 1 and third 3 give 63, not 59. Without a match,
    // second is kept.
    for (uint8_t v : {first, third, second})
      if (v == 1 || v == down) {
        best = v == 1 ? 59 : 63;
        break;
      }
    LEAGUE::set_team_outcome(club, stage, first, best, third);
    return;
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// Lists the clubs of B1 to B4 in turn, passing over tables that do not exist. The limit of 100 is
// tested before each table, so a table is added whole or not at all.
int16_t SPA_SECOND_B::get_team_ids(std::vector<int32_t>& ids) {
  ids.clear();
  for (int g = 0; g < 4; ++g)
    // By value: the rows are packed.
    for (LEAGUE* t = group_table(g); t && t->rows && ids.size() < 100; t = nullptr)
      for (int i = 0; i < t->team_count; ++i) ids.push_back(int32_t{t->rows[i].club});
  return static_cast<int16_t>(ids.size());
}
