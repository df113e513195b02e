/*
 * Runs a 16-club league whose champion comes from knockout stages built on the finished table.
 * advance_stage is the driver: its first step sorts the table and builds the elimination and major
 * semi-final stages together, its second builds the finals from their results. Between the steps
 * the clubs carry a status byte derived from their league place, which decides home advantage and
 * is read back through stage_club. set_team_outcome translates places within a stage into places
 * of the whole competition. When the final series has no winner, record_winners falls back on the
 * league table.
 */
#include "comp/leagues/aus_nsl.h"

#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kAusNslSource = "aus_nsl";
constexpr uint8_t kAusLeagueBody = 34;
constexpr int kAusNslRounds = 30;
// Penalties, extra time and golden goal.
constexpr int16_t kAusDecider = 131;
constexpr int8_t kAusFinalKind = 5;
constexpr int32_t kAusGrandFinalVenue = 40;
// Five substitutes named and three used in the final series.
constexpr int kAusFinalSeriesSubs = 0x35;

// The zero counts and the two null pointers leave the league without promotion, relegation or a
// neighbouring division. Clubs level on points are separated by goal difference, then goals
// scored, then head-to-head results. The initialiser is positional, so a value put in the wrong
// slot can still compile.
NAT_DIVISION_RULES aus_nsl_rules() {
  return {{kAusNslSource, AUS_NSL_CLUBS, 0, 0, 0, nullptr, nullptr, true, false, -1, -1, 0, 0, 0, false},
          kAusLeagueBody, 4, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0},
          LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT, -1, NAT_SCAN::stop, false};
}

// Thirty rounds are two meetings of 16 clubs, 2 x 15. Taking out a row without lowering
// kAusNslRounds would still compile and leave a zero-filled round at the end. The rounds of 28
// December, 26 January and 25 April hold -1 where the others name a weekday.
const NAT_ROUND_ROW kAusNslRoundRows[kAusNslRounds] = {
    {2, OCT, ENG_SAT, AFT, N},   {9, OCT, ENG_SAT, AFT, N},   {16, OCT, ENG_SAT, AFT, N}, {23, OCT, ENG_SAT, AFT, N},
    {30, OCT, ENG_SAT, AFT, N},  {6, NOV, ENG_SAT, AFT, N},   {13, NOV, ENG_SAT, AFT, N}, {20, NOV, ENG_SAT, AFT, N},
    {27, NOV, ENG_SAT, AFT, N},  {4, DEC, ENG_SAT, AFT, N},   {11, DEC, ENG_SAT, AFT, N}, {20, DEC, ENG_SAT, AFT, N},
    {28, DEC, -1, AFT, N},       {5, JAN, ENG_WED, EVE, N},   {8, JAN, ENG_SAT, AFT, N},  {15, JAN, ENG_SAT, AFT, N},
    {26, JAN, -1, AFT, N},       {5, FEB, ENG_SAT, AFT, N},   {12, FEB, ENG_SAT, AFT, N}, {19, FEB, ENG_SAT, AFT, N},
    {26, FEB, ENG_SAT, AFT, N},  {4, MAR, ENG_SAT, AFT, N},   {11, MAR, ENG_SAT, AFT, N}, {18, MAR, ENG_SAT, AFT, N},
    {25, MAR, ENG_SAT, AFT, N},  {1, APR, ENG_SAT, AFT, N},   {8, APR, ENG_SAT, AFT, N},  {15, APR, ENG_SAT, AFT, N},
    {25, APR, -1, AFT, N},       {7, MAY, ENG_SUN, EVE, N},
};

// The final series' rounds, the higher status byte at home in each.
const NAT_CUP_ROW kAusEliminationRounds[2] = {
    {8, MAY, ENG_MON, 13, MAY, ENG_SAT, AFT, 0, 320, 4, 2, 4, 0, 2, 7, 0, CUP_RULE_FIXED, kAusDecider, kAusFinalKind,
     CUP_DRAW_HIGHER_SEED_AT_HOME, 0, 0},
    {21, MAY, ENG_SUN, 26, MAY, ENG_FRI, EVE, 0, 330, 2, 1, 0, 0, 1, 0, 0, kAusDecider, 0, kAusFinalKind,
     CUP_DRAW_HIGHER_SEED_AT_HOME, 0, 0},
};
// This match is a stage of its own because its loser stays in the series: build_finals picks up
// both of its clubs, whereas the elimination stage passes on its winner alone.
const NAT_CUP_ROW kAusMajorSemiRound[1] = {
    {8, MAY, ENG_MON, 20, MAY, ENG_SAT, AFT, 0, 340, 2, 1, 2, 0, 2, 7, 0, 0, kAusDecider, kAusFinalKind,
     CUP_DRAW_HIGHER_SEED_AT_HOME, 0, 0},
};
// The first round is for the first two clubs of the array made in build_finals; the third club
// waits for the second round. The nominal dates start on 28 May, after the last elimination date
// of 26 May, so both feeding stages have their results by then.
const NAT_CUP_ROW kAusFinalRounds[2] = {
    {28, MAY, ENG_SUN, 3, JUN, ENG_SAT, AFT, 0, 350, 2, 1, 2, 0, 1, 0, 0, kAusDecider, 0, kAusFinalKind,
     CUP_DRAW_HIGHER_SEED_AT_HOME, 0, 0},
    {4, JUN, ENG_SUN, 10, JUN, ENG_SAT, AFT, kAusGrandFinalVenue, 360, 2, 1, 1, 2, 1, 0, 0, kAusDecider, 0, kAusFinalKind,
     CUP_DRAW_HIGHER_SEED_AT_HOME, 100000, 40000},
};

// The status byte of a club in the final series: 7 less its league place.
int8_t aus_status_of_place(int place) { return static_cast<int8_t>(7 - place); }

// Maps a place of the elimination stage onto the final ranking (1, 2, 3 become 3, 4, 5).
uint8_t aus_elimination_place(uint8_t p, const uint8_t map[3]) { return p >= 1 && p <= 3 ? map[p - 1] : p; }
}  // namespace

// The last argument makes room for the three knockout stages, indexed 0 to 2. The league itself is
// stage -1.
AUS_NSL::AUS_NSL(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, aus_nsl_rules(), 3) {
  weight = 10;
  construct();
}

int AUS_NSL::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // These values are set after the base set-up so that they replace whatever it chose.
  weight = 10;
  top_places = AUS_FINAL_SERIES_CLUBS;
  prize_mode = PRIZE_NONE;
  return 1;
}

// The league has league rounds and the knockout stages have cup rounds. Another index gives null,
// which both builders test before they use the table.
std::unique_ptr<STAGE_CALENDAR> AUS_NSL::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kAusNslRoundRows, kAusNslRounds, year, nullptr, 0, 0);
  auto table = std::make_unique<STAGE_CALENDAR>();
  if (stage == AUS_ELIMINATION_STAGE)
    table->cup_rounds = nat_cup_rounds(kAusEliminationRounds, 2, year);
  else if (stage == AUS_MAJOR_SEMI_STAGE)
    table->cup_rounds = nat_cup_rounds(kAusMajorSemiRound, 1, year);
  else if (stage == AUS_FINALS_STAGE)
    table->cup_rounds = nat_cup_rounds(kAusFinalRounds, 2, year);
  else
    return nullptr;
  return table;
}

// last_stage goes from -1 to 0, build_semi_finals raises it to 1 itself, and the next call takes
// it to 2. That is why index 1 has no branch here. A call at 2 or later, or without a stage array,
// is reported and changes nothing.
void AUS_NSL::advance_stage() {
  if (last_stage >= AUS_FINALS_STAGE || !stages) {
    report_failure(kAusNslSource, __LINE__);
    return;
  }
  ++last_stage;
  if (last_stage == AUS_ELIMINATION_STAGE)
    build_semi_finals();
  else if (last_stage == AUS_FINALS_STAGE)
    build_finals();
}

void AUS_NSL::build_semi_finals() {
  // Both semi-final stages are built at once; the series' places are table places from 1.
  last_stage = AUS_MAJOR_SEMI_STAGE;
  sort_table();
  // The order makes the pairs under the fixed draw: neighbours in the array meet, so 3rd plays 6th
  // and 4th plays 5th. Their status bytes come out as 4, 1, 3 and 2, which puts 3rd and 4th at
  // home.
  const int elimination_places[4] = {3, 6, 4, 5};
  const int major_places[2] = {1, 2};
  CLUB* elimination[4] = {};
  CLUB* major[2] = {};
  int8_t elimination_status[4] = {};
  int8_t major_status[2] = {};
  for (int k = 0; k < 4; ++k) {
    TABLE_ROW* row = nat_fixed_row(this, elimination_places[k] - 1, kAusNslSource);
    if (!row) {
      // Too few clubs for the final series: the edition ends on the league table.
      last_stage = AUS_FINALS_STAGE;
      return;
    }
    elimination[k] = club_at(row->club);
    elimination_status[k] = aus_status_of_place(elimination_places[k]);
  }
  for (int k = 0; k < 2; ++k) {
    TABLE_ROW* row = nat_fixed_row(this, major_places[k] - 1, kAusNslSource);
    if (!row) {
      // Both loops finish before either stage is built, so a short table cannot leave half a
      // series behind. Moving last_stage to the end stops advance_stage from building anything
      // further.
      last_stage = AUS_FINALS_STAGE;
      return;
    }
    major[k] = club_at(row->club);
    major_status[k] = aus_status_of_place(major_places[k]);
  }
  // Entry k of clubs and entry k of status must describe the same club. Without a calendar the
  // failure is reported and the old slot is kept. The new stage is put in its slot before its
  // first round starts, so whatever that call reaches finds the new stage.
  auto build = [&](int32_t index, CLUB* const* clubs, int16_t count, const int8_t* status) {
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(index);
    if (!table) {
      report_failure(kAusNslSource, __LINE__);
      return;
    }
    auto* stage = new CUP_STAGE(this, count, clubs, static_cast<int16_t>(table->cup_rounds.size()), record(),
                                table->cup_rounds.data(), year, static_cast<int8_t>(index), scope, 0, 18, true, false, 0,
                                status);
    delete stages[index];
    stages[index] = stage;
    stage->advance_round(0);
  };
  build(AUS_ELIMINATION_STAGE, elimination, 4, elimination_status);
  build(AUS_MAJOR_SEMI_STAGE, major, 2, major_status);
}

// The byte handed out is the team's seed, which is the status given when the stage was built. A
// stage beyond last_stage, or one that is not a CUP, gives null. status is then left untouched, so
// callers preset it; it may also be null.
CLUB* AUS_NSL::stage_club(int32_t stage, uint8_t result, int8_t* status) {
  auto* cup = stage >= 0 && stage <= last_stage ? dynamic_cast<CUP*>(get_stage(stage)) : nullptr;
  CLUB* found = nullptr;
  for (int t = 0; cup && cup->cup_teams && t < cup->team_count; ++t)
    if (cup->cup_teams[t].status == result)
      if (CLUB* club = cup->team_club(t)) {
        found = club;
        if (status) *status = cup->cup_teams[t].seed;
      }
  return found;
}

void AUS_NSL::build_finals() {
  int8_t status[3] = {};
  // The first two clubs play the preliminary final and the third goes straight to the grand final,
  // so the order matters. If 1st beats 2nd and 4th comes through the elimination stage, the status
  // bytes are 5, 3 and 6, and 2nd is at home in the preliminary final.
  CLUB* clubs[3] = {stage_club(AUS_MAJOR_SEMI_STAGE, CUP_TEAM_RUNNER_UP, &status[0]),
                    stage_club(AUS_ELIMINATION_STAGE, CUP_TEAM_WINNER, &status[1]),
                    stage_club(AUS_MAJOR_SEMI_STAGE, CUP_TEAM_WINNER, &status[2])};
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(AUS_FINALS_STAGE);
  // last_stage already stands at the finals here, so advance_stage will refuse a second attempt
  // after this failure.
  if (!clubs[0] || !clubs[1] || !clubs[2] || !table) {
    report_failure(kAusNslSource, __LINE__, "a club of the finals is missing");
    return;
  }
  auto* stage = new CUP_STAGE(this, 3, clubs, static_cast<int16_t>(table->cup_rounds.size()), record(),
                              table->cup_rounds.data(), year, static_cast<int8_t>(AUS_FINALS_STAGE), scope, 0, 20, false,
                              false, 0, status);
  delete stages[AUS_FINALS_STAGE];
  stages[AUS_FINALS_STAGE] = stage;
  stage->advance_round(0);
}

void AUS_NSL::record_winners() {
  // The league leader is entered beside the two finalists and may be neither of them; a missing
  // row is passed on as null.
  const TABLE_ROW* leader = nat_fixed_row(this, 0, kAusNslSource);
  CLUB* winner = stage_club(AUS_FINALS_STAGE, CUP_TEAM_WINNER, nullptr);
  CLUB* runner_up = stage_club(AUS_FINALS_STAGE, CUP_TEAM_RUNNER_UP, nullptr);
  // Without a final series the league table decides.
  if (!winner) {
    LEAGUE::record_winners();
    return;
  }
  add_comp_history_entry(this, winner, runner_up, leader ? club_at(leader->club) : nullptr, nullptr);
}

void AUS_NSL::write_match_rules(FIXTURE* fixture) {
  if (!fixture) return;
  if (fixture->stage == -1) {
    NAT_LEAGUE::write_match_rules(fixture);
    return;
  }
  // The low byte alone is replaced, and the other rule bits stay: 0x1207 becomes 0x1235.
  fixture->rules = static_cast<int16_t>((fixture->rules & ~0xFF) | kAusFinalSeriesSubs);
}

// second is the best place still open to the club and third the worst. A league place from 1 to 6
// gives best 1 and worst 6, because the final series can still lead to either; lower league places
// pass unchanged.
void AUS_NSL::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage == -1) {
    if (second >= 1 && second <= 6) second = 1;
    if (third >= 1 && third <= 6) third = 6;
  } else if (stage == AUS_ELIMINATION_STAGE) {
    // The stage's winner has secured 3rd but can still win the grand final, so 1 becomes 3 in one
    // map and stays 1 in the other. Places 2 and 3 become 4 and 5 in both.
    const uint8_t finals[3] = {3, 4, 5}, best[3] = {1, 4, 5};
    first = aus_elimination_place(first, finals);
    second = aus_elimination_place(second, best);
    third = aus_elimination_place(third, finals);
  } else if (stage == AUS_MAJOR_SEMI_STAGE) {
    // Neither club is knocked out here: the loser counts as 3rd for now, and both clubs keep 1 as
    // their best place and 3 as their worst.
    first = first == 1 ? 1 : first == 2 ? 3 : first;
    second = 1;
    third = 3;
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// Credits staff with the round their club has reached. The codes 350 and 360 are those of the
// preliminary and grand final rows, so the loser of the major semi-final gets 350, the round it
// plays next. In the finals stage the winner alone gets an entry, the league title.
int AUS_NSL::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture, int) {
  if (!club || !staff_records) return 0;
  const COMP_RECORD* rec = record();
  if (stage == -1) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP) staff_records->add_final_position(club, rec, year, 160, 40);
    return outcome == ROW_OUT_OF_CONTENTION ? -1 : 0;
  }
  if (stage == AUS_ELIMINATION_STAGE) {
    const int16_t round_code = fixture ? fixture->round_code : 0;
    // The first elimination round weighs 50 and the second 70. Without a fixture the code is 0 and
    // the weight 50.
    const auto round_weight = static_cast<int16_t>(50 + 20 * (fixture ? fixture->round_index : 0));
    if (outcome == CUP_TEAM_IN)
      staff_records->add_final_position(club, rec, year, round_code, round_weight);
    else if (outcome == CUP_TEAM_WINNER)
      staff_records->add_final_position(club, rec, year, 350, 80);
    else if (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT)
      staff_records->add_round_reached(club, rec, year, round_code);
  } else if (stage == AUS_MAJOR_SEMI_STAGE) {
    if (outcome == CUP_TEAM_WINNER)
      staff_records->add_final_position(club, rec, year, 360, 80);
    else if (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT)
      staff_records->add_final_position(club, rec, year, 350, 80);
  } else if (outcome == CUP_TEAM_WINNER) {
    staff_records->add_league_title(club, rec);
  }
  return 0;
}

int AUS_NSL::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                            int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  if (!text || !club) return 0;
  // A cup result's news names its stage through the fixture.
  if (fixture) stage = fixture->stage;
  if (stage == -1) {
    if (fate != ROW_QUALIFIED_FROM_GROUP)
      return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
    if (detailed)
      nat_fate_text(text, "{}<%s - Team Name>{} have qualified for the later stages of the {}<%s - Competition>{}.", club,
                    record());
    else
      nat_fate_text(text, "{}<%s - Team Name>{} qualify for playoffs", club, nullptr);
    return 1;
  }
  if (stage > AUS_FINALS_STAGE) return 0;
  // Both results of the major semi-final have their own headline because both clubs play on, the
  // winner in the grand final and the loser in the preliminary final. Defeats in the other two
  // stages, and the detailed texts, take the general wording.
  const bool own_headline = !detailed && ((stage == AUS_ELIMINATION_STAGE && fate == CUP_TEAM_WINNER) ||
                                          stage == AUS_MAJOR_SEMI_STAGE ||
                                          (stage == AUS_FINALS_STAGE && fate == CUP_TEAM_WINNER));
  if (!own_headline)
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  if (stage == AUS_FINALS_STAGE)
    nat_fate_text(text, "{}<%s - Team Name)>{} win {}<%s Competition Name>{}", club, record());
  else if (stage == AUS_MAJOR_SEMI_STAGE && fate == CUP_TEAM_WINNER)
    nat_fate_text(text, "{}<%s - Team Name)>{} qualify for grand final", club, nullptr);
  else
    nat_fate_text(text, "{}<%s - Team Name)>{} qualify for preliminary final", club, nullptr);
  return 1;
}
