/*
 * Runs a league whose results are also entered in one of two period tables, kept in stage slots 0
 * and 1 and built when a result first needs them. After the second period, advance_stage either
 * builds the final in slot 2 from the two period leaders or, when one club leads both, cuts
 * stage_capacity to two. Honours, fate texts and history are chosen by stage number, where -1
 * means the league itself. next_edition moves the clubs, restores the three slots and then starts
 * both Japanese divisions again.
 */
#include "comp/leagues/jap_j1.h"

#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kJapJ1Source = "jap_j1";
constexpr uint8_t kJapLeagueBody = 19;
constexpr int kJapJ1Rounds = 30;
// Both periods and the final; a season whose periods one club tops ends without the final.
constexpr int32_t kJapJ1Stages = 3;
constexpr int32_t kJapJ1StagesWithoutFinal = 2;
// Indexed by period number, so the order must follow JAP_FIRST_PERIOD and JAP_SECOND_PERIOD.
constexpr int16_t kJapPeriodCodes[2] = {1081, 1082};
constexpr int16_t kJapFinalCode = 150;
// Penalties after a draw, extra time and golden goal: the final's second leg.
constexpr int16_t kJapFinalSecondLeg = 131;

NAT_DIVISION_RULES jap_j1_rules() {
  return {{kJapJ1Source, JAP_J1_CLUBS, 0, 0, 2, nullptr, &idx::JAPANESE_J_LEAGUE_2, true, true, -1, -1, 100000, 3000000,
           3000000, false},
          kJapLeagueBody, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0},
          LEAGUE_QUALIFY_GROUP, -1, NAT_SCAN::report_and_go_on, false};
}

// The row position is the round index. Rows 0 to 14 end with 27 May and make up the first period;
// row 15, 24 June, opens the second, so moving the split also means changing
// JAP_SECOND_PERIOD_ROUND.
const NAT_ROUND_ROW kJapJ1RoundRows[kJapJ1Rounds] = {
    {11, MAR, ENG_SAT, AFT, N}, {18, MAR, ENG_SAT, AFT, N}, {25, MAR, ENG_SAT, AFT, N}, {1, APR, ENG_SAT, AFT, N},
    {5, APR, ENG_WED, EVE, N},  {8, APR, ENG_SAT, AFT, N},  {15, APR, ENG_SAT, AFT, N}, {22, APR, ENG_SAT, AFT, N},
    {29, APR, ENG_SAT, AFT, N}, {3, MAY, ENG_WED, EVE, N},  {6, MAY, ENG_SAT, AFT, N},  {13, MAY, ENG_SAT, AFT, N},
    {17, MAY, ENG_WED, EVE, N}, {20, MAY, ENG_SAT, AFT, N}, {27, MAY, ENG_SAT, AFT, N}, {24, JUN, ENG_SAT, AFT, N},
    {1, JUL, ENG_SAT, AFT, N},  {8, JUL, ENG_SAT, AFT, N},  {15, JUL, ENG_SAT, AFT, N}, {22, JUL, ENG_SAT, AFT, N},
    {26, JUL, ENG_WED, EVE, N}, {29, JUL, ENG_SAT, AFT, N}, {5, AUG, ENG_SAT, AFT, N},  {12, AUG, ENG_SAT, AFT, N},
    {19, AUG, ENG_SAT, AFT, N}, {8, NOV, ENG_WED, EVE, N},  {11, NOV, ENG_SAT, AFT, N}, {18, NOV, ENG_SAT, AFT, N},
    {23, NOV, ENG_THU, EVE, N}, {26, NOV, ENG_SUN, AFT, N},
};

// The final: two legs, the draw only deciding who is at home first.
const NAT_CUP_ROW kJapFinalRound[1] = {
    {27, NOV, ENG_MON, 2, DEC, ENG_SAT, AFT, 0, kJapFinalCode, 2, 1, 2, 0, 2, 7, 0, 0, kJapFinalSecondLeg, 5, 0, 0, 0},
};

// Marks the club in the league table (-1) and in both period tables, skipping a table that is
// absent or does not hold it. The title itself is added once, against the league's record.
void jap_j1_mark_champion(JAP_J1& league, const CLUB* club) {
  for (int32_t t : {int32_t{-1}, JAP_FIRST_PERIOD, JAP_SECOND_PERIOD}) {
    LEAGUE* table = t == -1 ? static_cast<LEAGUE*>(&league) : league.period(t);
    if (TABLE_ROW* row = table ? table->find_row(club) : nullptr) row->outcome = ROW_CHAMPIONS;
  }
  if (staff_records) staff_records->add_league_title(club, league.record());
}
}  // namespace

int8_t jap_fixture_points(LEAGUE& league, const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture) return 0;
  const bool home = fixture->home_id == club->id, away = fixture->away_id == club->id;
  // Extra time counts only when the normal-time score is level, the league's rules include it and
  // the extra-time goals differ. A 1-1 match with extra-time fields 1 and 0 gives the home club 2
  // points and the away club 0; with equal extra-time fields it falls through as an ordinary draw.
  if (fixture->home_goals == fixture->away_goals && (league.fixture_rules & TIE_RULE_EXTRA_TIME) &&
      fixture->home_goals_aet != fixture->away_goals_aet) {
    const bool won = (fixture->home_goals_aet > fixture->away_goals_aet && home) ||
                     (fixture->away_goals_aet > fixture->home_goals_aet && away);
    return won ? JAP_EXTRA_TIME_WIN_POINTS : int8_t{0};
  }
  // The qualified name bypasses virtual dispatch. A plain call would reach the override in the
  // Japanese league classes, which calls this function again without end.
  return league.LEAGUE::fixture_points(club, fixture);
}

JAP_J1::JAP_J1(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, jap_j1_rules(), kJapJ1Stages) {
  weight = 15;
  // Run from this constructor's body, where virtual calls already reach this class's overrides;
  // within a base constructor they would not.
  construct();
}

int JAP_J1::setup_edition() {
  // The base setup runs first so that the weight and match rules assigned below are the ones that
  // stand.
  NAT_LEAGUE::setup_edition();
  weight = 15;
  fixture_rules = JAP_LEAGUE_MATCH_RULES;
  return 1;
}

int8_t JAP_J1::fixture_points(const CLUB* club, const FIXTURE* fixture) { return jap_fixture_points(*this, club, fixture); }

std::unique_ptr<STAGE_CALENDAR> JAP_J1::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kJapJ1RoundRows, kJapJ1Rounds, year, nullptr, 0, 0, JAN);
  // The periods get no calendar: they play no fixtures of their own and are fed from the league's.
  if (stage != JAP_FINAL_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kJapFinalRound, 1, year, JAN);
  return table;
}

// Gives none for a period the season has not reached, since its index is still above last_stage.
LEAGUE* JAP_J1::period(int32_t index) {
  if (index < JAP_FIRST_PERIOD || index > JAP_SECOND_PERIOD || index > last_stage || !stages) return nullptr;
  return as_league_comp(stages[index]);
}

// Only the upper end of place is checked here, so callers pass 0 or more. Place 1 is the
// runner-up.
CLUB* JAP_J1::period_club(int32_t index, int place) {
  LEAGUE* table = period(index);
  return table && table->rows && place < table->team_count ? club_at(table->rows[place].club) : nullptr;
}

bool JAP_J1::one_club_won_both() {
  CLUB* first = period_club(JAP_FIRST_PERIOD, 0);
  // The test on first matters: with neither period built, both lookups give null and would compare
  // equal.
  return first && first == period_club(JAP_SECOND_PERIOD, 0);
}

void JAP_J1::build_period(int32_t index) {
  if (!stages || index < 0 || index >= stage_capacity) {
    report_failure(kJapJ1Source, __LINE__);
    return;
  }
  // Raised before the table is built, so that after a failed build process_fixture sees the period
  // as reached and does not try again with every later result.
  if (last_stage < index) last_stage = index;
  delete stages[index];
  // Cleared at once because the return below can leave the slot without a new table, and it must
  // not keep the deleted pointer.
  stages[index] = nullptr;
  std::vector<CLUB*> clubs;
  for (int i = 0; rows && i < team_count; ++i) clubs.push_back(club_at(rows[i].club));
  if (static_cast<int>(clubs.size()) != team_count || team_count <= 0) {
    report_failure(kJapJ1Source, __LINE__, "a period table could not be built");
    return;
  }
  const int8_t places[4] = {1, 0, 0, 0};
  // The period takes over the league's points, tie-breaks and fixture kind, so both tables rank
  // clubs by the same settings. With 16 clubs, team_count - 1 is 15, the number of rounds in a
  // period.
  stages[index] = new LEAGUE_STAGE(this, team_count, clubs.data(), 1, record(), nullptr, 0, win_points, draw_points,
                                   fixture_kind, tie_breaks, places, year, static_cast<int8_t>(index),
                                   kJapPeriodCodes[index], 0, scope, 0, LEAGUE_QUALIFY_GROUP,
                                   static_cast<int16_t>(team_count - 1), 0, PRIZE_NONE);
}

int JAP_J1::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  const int entered = NAT_LEAGUE::process_fixture(fixture, match);
  // Fixtures of the final carry their own stage number and stop here; only the league's own
  // matches count towards a period.
  if (!fixture || fixture->stage != -1 || parent_stage != -1 || !rows || !stages) return entered;
  const int32_t index = period_of_round(fixture->round_index);
  // Builds each period up to the current one that is not there yet. Round index 14 belongs to
  // period 0 and 15 to period 1, so with last_stage at 0 the first result of round 15 builds just
  // the second table.
  for (int32_t p = JAP_FIRST_PERIOD; p <= index; ++p)
    if (p > last_stage) build_period(p);
  // The period table counts the result too; the statistics have it once, from the league.
  if (LEAGUE* stage = period(index)) {
    TABLE_SET set = stage->own_table();
    stage->enter_result(fixture, set, 1, nullptr, nullptr);
    stage->last_result_date = current_date;
  }
  return entered;
}

void JAP_J1::advance_stage() {
  // Once the season is cut to two stages, last_stage 1 is already the last slot, and a further
  // call is reported instead of reaching for the final.
  if (last_stage >= stage_capacity - 1 || !stages) {
    report_failure(kJapJ1Source, __LINE__);
    return;
  }
  // The double winner is champion: the season has no final to wait for.
  if (last_stage == JAP_SECOND_PERIOD && one_club_won_both()) {
    end_without_final();
    return;
  }
  ++last_stage;
  // A period never built stays an empty slot, complete and without a table.
  if (last_stage == JAP_FINAL_STAGE) build_final();
}

// Only the count changes; the array keeps its three slots until next_edition replaces it. Both
// advance_stage and record_staff_honours can call this, and the second call finds the capacity
// already cut and changes nothing.
void JAP_J1::end_without_final() {
  // The final's slot is empty until the final is built, so nothing is lost with it.
  if (last_stage <= JAP_SECOND_PERIOD && stage_capacity == kJapJ1Stages && stages && !stages[JAP_FINAL_STAGE])
    stage_capacity = kJapJ1StagesWithoutFinal;
}

void JAP_J1::build_final() {
  CLUB* clubs[2] = {period_club(JAP_FIRST_PERIOD, 0), period_club(JAP_SECOND_PERIOD, 0)};
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(JAP_FINAL_STAGE);
  // Everything the final needs is checked before the slot is touched, so a failure leaves it as it
  // was.
  if (!clubs[0] || !clubs[1] || !table) {
    report_failure(kJapJ1Source, __LINE__, "a period winner is missing for the final");
    return;
  }
  const int8_t seeds[2] = {0, 0};
  auto* stage = new CUP_STAGE(this, 2, clubs, 1, record(), table->cup_rounds.data(), year,
                              static_cast<int8_t>(JAP_FINAL_STAGE), scope, 0, 20, false, false, 0, seeds);
  delete stages[JAP_FINAL_STAGE];
  stages[JAP_FINAL_STAGE] = stage;
  stage->advance_round(0);
}

void JAP_J1::record_winners() {
  if (one_club_won_both()) {
    // The runner-up is the better second of the two periods, the first period's on equal points.
    LEAGUE* first = period(JAP_FIRST_PERIOD);
    LEAGUE* second = period(JAP_SECOND_PERIOD);
    // Starts from the first period's second and changes only on strictly more points: 28 against
    // 27 picks the second period's club, 28 against 28 keeps the first's.
    CLUB* runner_up = period_club(JAP_FIRST_PERIOD, 1);
    if (first && second && first->team_count > 1 && second->team_count > 1 &&
        second->rows[1].overall.points > first->rows[1].overall.points)
      runner_up = period_club(JAP_SECOND_PERIOD, 1);
    add_comp_history_entry(this, period_club(JAP_FIRST_PERIOD, 0), runner_up, nullptr, nullptr);
    return;
  }
  if (last_stage >= JAP_FINAL_STAGE && stages && stages[JAP_FINAL_STAGE]) {
    record_stage_winners(this, JAP_FINAL_STAGE);
    return;
  }
  report_failure(kJapJ1Source, __LINE__, "the edition ended without a final");
}

// Returns 1 when the second period's winner also won the first and is champion, 2 when it goes to
// the final, and 0 otherwise for the period and final stages. club_fate_text tells the same two
// cases apart by its value argument.
int JAP_J1::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                 int flag) {
  if (!club) return 0;
  if (stage == -1) return NAT_LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  // This is the club's row in the league table, so a period win shows there as well as in the
  // period's own table.
  TABLE_ROW* row = find_row(club);
  if (stage == JAP_FIRST_PERIOD) {
    if (outcome != ROW_QUALIFIED_FROM_GROUP) return 0;
    if (staff_records) staff_records->add_final_position(club, record(), year, kJapFinalCode, 40);
    if (row) row->outcome = ROW_QUALIFIED_FROM_GROUP;
    return 0;
  }
  if (stage == JAP_SECOND_PERIOD) {
    if (outcome != ROW_QUALIFIED_FROM_GROUP) return 0;
    // The first period's table is complete by now, so its leader can be compared with the winner
    // just reported.
    if (club == period_club(JAP_FIRST_PERIOD, 0)) {
      jap_j1_mark_champion(*this, club);
      end_without_final();
      return 1;
    }
    if (staff_records) staff_records->add_final_position(club, record(), year, kJapFinalCode, 40);
    if (row) row->outcome = static_cast<int8_t>(outcome);
    return 2;
  }
  if (stage == JAP_FINAL_STAGE) {
    if (outcome == CUP_TEAM_WINNER)
      jap_j1_mark_champion(*this, club);
    else if (outcome == CUP_TEAM_RUNNER_UP && staff_records)
      staff_records->add_round_reached(club, record(), year, kJapFinalCode);
  }
  return 0;
}

int JAP_J1::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                           int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  // A fixture's own stage overrides the argument, and the base call below passes on the corrected
  // value.
  if (fixture) stage = fixture->stage;
  const CLUB* club = club_at(club_id);
  const auto base = [&] {
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  };
  if (stage == -1 || !text || !club) return base();
  const char* format = nullptr;
  bool with_league = true;
  if (stage == JAP_FIRST_PERIOD && fate == ROW_QUALIFIED_FROM_GROUP) {
    format = detailed ? "{}<%s - Club Name(e.g.Grampus Eight)>{} have won the first stage of the {}<%s - League "
                        "Name(e.g.Japanese J-League)>{}."
                      : "{}<%s - Club Name(e.g.Grampus Eight)>{} win first stage";
    // The short text has a place for the club only, so the league's record is passed just with the
    // detailed one.
    with_league = detailed != 0;
  } else if (stage == JAP_SECOND_PERIOD && fate == ROW_QUALIFIED_FROM_GROUP && value == 1) {
    format = detailed ? "{}<%s - Club Name(e.g.Grampus Eight)>{} have won the {}<%s - League Name(e.g.Japanese "
                        "J-League)>{} by finishing top of both stages."
                      : "{}<%s - Club Name(e.g.Grampus Eight)>{} win {}<%s - League Name(e.g.Japanese J-League)>{}";
  } else if (stage == JAP_SECOND_PERIOD && fate == ROW_QUALIFIED_FROM_GROUP && value == 2) {
    format = detailed ? "{}<%s - Club Name(e.g.Grampus Eight)>{} have qualified for the final of the {}<%s - League "
                        "Name(e.g.Japanese J-League)>{} having won the second stage of the competition."
                      : "{}<%s - Club Name(e.g.Grampus Eight)>{} win second stage";
    with_league = detailed != 0;
  } else if (stage == JAP_FINAL_STAGE && !detailed) {
    // Any fate other than CUP_TEAM_WINNER reads as a lost final here; detailed texts for the final
    // come from the base class.
    format = fate == CUP_TEAM_WINNER
                 ? "{}<%s - Club Name(e.g.Grampus Eight)>{} win {}<%s - League Name(e.g.Japanese J-League)>{}"
                 : "{}<%s - Club Name(e.g.Grampus Eight)>{} lose {}<%s - League Name(e.g.Japanese J-League)>{} final";
  } else if (stage == JAP_FINAL_STAGE) {
    return base();
  }
  if (!format) return 0;
  nat_fate_text(text, format, club, with_league ? record() : nullptr);
  return 1;
}

void JAP_J1::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage == -1) {
    const TABLE_ROW* row = find_row(club);
    if (row && row->outcome == ROW_PROMOTION_PLAYOFF) return;
    // Places 2 to 5 are treated as one band: second becomes its top and third its bottom, so 3 and
    // 4 are passed on as 2 and 5. Values outside the band go through unchanged.
    if (second >= 2 && second <= 5) second = 2;
    if (third >= 2 && third <= 5) third = 5;
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

void JAP_J1::next_edition() {
  results_recorded = 0;
  // Two down and two up, pairwise, before the new tables are filled.
  promote_and_relegate(1);
  // A season without a final gave up its slot; the next one has the final again.
  if (stage_capacity != kJapJ1Stages) {
    free_stages();
    // The trailing parentheses set each slot to null, so the periods and the final start the new
    // season as empty slots.
    stages = new COMP*[kJapJ1Stages]();
    stage_capacity = kJapJ1Stages;
  }
  NAT_LEAGUE::next_edition();
  // Started last, when the clubs have already changed divisions, so its new table is made from the
  // clubs that now belong to it.
  if (LEAGUE* second = nat_division(idx::JAPANESE_J_LEAGUE_2)) second->next_edition();
}
