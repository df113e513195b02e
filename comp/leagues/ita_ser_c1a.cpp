/*
 * Runs a Serie C group from its league table through a promotion play-off and a relegation
 * play-out. When the league is over, advance_stage builds both stages in one call from fixed table
 * rows, with the row numbers as seeds. Their results return through record_staff_honours, which
 * writes promotion or relegation into the league rows. set_team_outcome translates places within a
 * stage into league places, and store_positions gives the play-off clubs of a C1 group their final
 * positions. The C1/A class at the end of the family supplies just its rules, calendar choice and
 * level.
 */
#include "comp/leagues/ita_ser_c1a.h"

#include "comp/cup_stage.h"
#include "comp/cups/ita_c1_super.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kItaGroupSource = "ita_ser_c1a";
// Every round row below uses this value, which is why get_calendar can pass a null slot set.
constexpr int8_t kItaCNo = -1;

// Calendar A (C1/A, C1/B, C2/A, C2/C): the 6 January round on a Thursday evening.
const NAT_ROUND_ROW kItaGroupRoundsA[34] = {
    {5, SEP, ENG_SUN, AFT, kItaCNo},  {12, SEP, ENG_SUN, AFT, kItaCNo}, {19, SEP, ENG_SUN, AFT, kItaCNo}, {26, SEP, ENG_SUN, AFT, kItaCNo},
    {3, OCT, ENG_SUN, AFT, kItaCNo},  {10, OCT, ENG_SUN, AFT, kItaCNo}, {17, OCT, ENG_SUN, AFT, kItaCNo}, {24, OCT, ENG_SUN, AFT, kItaCNo},
    {31, OCT, ENG_SUN, AFT, kItaCNo}, {7, NOV, ENG_SUN, AFT, kItaCNo},  {14, NOV, ENG_SUN, AFT, kItaCNo}, {21, NOV, ENG_SUN, AFT, kItaCNo},
    {28, NOV, ENG_SUN, AFT, kItaCNo}, {5, DEC, ENG_SUN, AFT, kItaCNo},  {12, DEC, ENG_SUN, AFT, kItaCNo}, {19, DEC, ENG_SUN, AFT, kItaCNo},
    {6, JAN, ENG_THU, EVE, kItaCNo},  {16, JAN, ENG_SUN, AFT, kItaCNo}, {23, JAN, ENG_SUN, AFT, kItaCNo}, {30, JAN, ENG_SUN, AFT, kItaCNo},
    {13, FEB, ENG_SUN, AFT, kItaCNo}, {20, FEB, ENG_SUN, AFT, kItaCNo}, {27, FEB, ENG_SUN, AFT, kItaCNo}, {5, MAR, ENG_SUN, AFT, kItaCNo},
    {12, MAR, ENG_SUN, AFT, kItaCNo}, {19, MAR, ENG_SUN, AFT, kItaCNo}, {26, MAR, ENG_SUN, AFT, kItaCNo}, {2, APR, ENG_SUN, AFT, kItaCNo},
    {9, APR, ENG_SUN, AFT, kItaCNo},  {16, APR, ENG_SUN, AFT, kItaCNo}, {23, APR, ENG_SUN, AFT, kItaCNo}, {30, APR, ENG_SUN, AFT, kItaCNo},
    {7, MAY, ENG_SUN, AFT, kItaCNo},  {14, MAY, ENG_SUN, AFT, kItaCNo},
};
// Calendar B (C2/B): no midweek round, five days earlier at the end.
const NAT_ROUND_ROW kItaGroupRoundsB[34] = {
    {6, SEP, ENG_SUN, AFT, kItaCNo},  {13, SEP, ENG_SUN, AFT, kItaCNo}, {20, SEP, ENG_SUN, AFT, kItaCNo}, {27, SEP, ENG_SUN, AFT, kItaCNo},
    {4, OCT, ENG_SUN, AFT, kItaCNo},  {11, OCT, ENG_SUN, AFT, kItaCNo}, {18, OCT, ENG_SUN, AFT, kItaCNo}, {25, OCT, ENG_SUN, AFT, kItaCNo},
    {1, NOV, ENG_SUN, AFT, kItaCNo},  {8, NOV, ENG_SUN, AFT, kItaCNo},  {15, NOV, ENG_SUN, AFT, kItaCNo}, {22, NOV, ENG_SUN, AFT, kItaCNo},
    {29, NOV, ENG_SUN, AFT, kItaCNo}, {6, DEC, ENG_SUN, AFT, kItaCNo},  {13, DEC, ENG_SUN, AFT, kItaCNo}, {20, DEC, ENG_SUN, AFT, kItaCNo},
    {3, JAN, ENG_SUN, AFT, kItaCNo},  {10, JAN, ENG_SUN, AFT, kItaCNo}, {17, JAN, ENG_SUN, AFT, kItaCNo}, {24, JAN, ENG_SUN, AFT, kItaCNo},
    {31, JAN, ENG_SUN, AFT, kItaCNo}, {7, FEB, ENG_SUN, AFT, kItaCNo},  {14, FEB, ENG_SUN, AFT, kItaCNo}, {21, FEB, ENG_SUN, AFT, kItaCNo},
    {28, FEB, ENG_SUN, AFT, kItaCNo}, {7, MAR, ENG_SUN, AFT, kItaCNo},  {14, MAR, ENG_SUN, AFT, kItaCNo}, {21, MAR, ENG_SUN, AFT, kItaCNo},
    {4, APR, ENG_SUN, AFT, kItaCNo},  {11, APR, ENG_SUN, AFT, kItaCNo}, {18, APR, ENG_SUN, AFT, kItaCNo}, {25, APR, ENG_SUN, AFT, kItaCNo},
    {2, MAY, ENG_SUN, AFT, kItaCNo},  {9, MAY, ENG_SUN, AFT, kItaCNo},
};
// Fixed bracket; a tie level after both legs goes to the entrant of the lower seed, its
// table row, so the better-placed club goes through.
constexpr int16_t kItaLevel = CUP_RULE_SEED_HOME;
// The fixed bracket applies to the opening round, where the order of the entrants makes the pairs.
// The play-off final uses kItaLevel alone.
constexpr int16_t kItaBracket = CUP_RULE_FIXED | kItaLevel;
// The first round takes 4 entrants in 2 ties. The second has 2 clubs in 1 tie and 0 new entrants,
// as its clubs are the two winners.
const NAT_CUP_ROW kItaPlayoffRounds[2] = {
    {15, MAY, ENG_MON, 28, MAY, ENG_SUN, AFT, 0, 130, 4, 2, 4, 0, 2, 7, 0, kItaBracket, kItaLevel, 5, 0, 0, 0},
    {5, JUN, ENG_MON, 11, JUN, ENG_SUN, AFT, 0, 150, 2, 1, 0, 0, 2, 3, 0, kItaLevel, kItaLevel, 5, 0, 0, 0},
};
const NAT_CUP_ROW kItaPlayoutRound = {15, MAY, ENG_MON, 28, MAY, ENG_SUN, AFT, 0, ITA_PLAYOUT_ROUND_CODE, 4, 2, 4, 0, 2, 7, 0,
                                      kItaBracket, kItaLevel, 5, 0, 0, 0};
// The table rows (from 0) of each stage's entrants in bracket order.
const int kItaPlayoffRows[4] = {4, 1, 3, 2};
// Rows count from 0 and are read two by two: 16 and 13 pair the 17th with the 14th, 15 and 14 the
// 16th with the 15th. The play-off rows above likewise pair 5th with 2nd and 4th with 3rd.
const int kItaPlayoutRows[4] = {16, 13, 15, 14};
}  // namespace

// The counts after the clubs are 1 promoted, 4 play-off places and 1 relegated. The four play-out
// places are not among them; setup_edition adds those.
NAT_DIVISION_RULES ita_group_rules(const char* source, const int32_t* upper, const int32_t* lower, bool needs_lower) {
  return {{source, ITA_GROUP_CLUBS, 1, 4, 1, upper, lower, false, false, -1, -1, 0, 0, 0, false},
          17, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, needs_lower};
}

ITA_SER_C::ITA_SER_C(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, bool b, bool first_level)
    : NAT_LEAGUE(year, record, rules, 2), calendar_b(b), c1(first_level) {}

// The lower neighbour given is the sister group C1/B, not a C2 group. construct() waits for this
// constructor so that virtual calls reach the overrides of the finished class.
ITA_SER_C1A::ITA_SER_C1A(int16_t year, COMP_RECORD* record)
    : ITA_SER_C(year, record, ita_group_rules(kItaGroupSource, &idx::ITALIAN_SERIE_B, &idx::ITALIAN_SERIE_C1_B, false), false,
                true) {
  construct();
}

// Both groups of a level answer with the A group's index.
int32_t ITA_SER_C::level_head() const { return c1 ? idx::ITALIAN_SERIE_C1_A : idx::ITALIAN_SERIE_C2_A; }

// The four places are rows 13 to 16, the entrants of the play-out.
int ITA_SER_C::setup_edition() {
  NAT_LEAGUE::setup_edition();
  bottom_playoff_places = 4;
  return 1;
}

// Also the source of the rounds that build_playoff_stages plays, so the dates shown and the dates
// played agree. A stage number other than -1, 0 or 1 gives null.
std::unique_ptr<STAGE_CALENDAR> ITA_SER_C::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(calendar_b ? kItaGroupRoundsB : kItaGroupRoundsA, 34, year, nullptr, 0, 0);
  if (stage != ITA_PLAYOFF_STAGE && stage != ITA_PLAYOUT_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = stage == ITA_PLAYOFF_STAGE ? ITA_PLAYOFF_CODE : 0;
  table->cup_rounds = stage == ITA_PLAYOFF_STAGE ? nat_cup_rounds(kItaPlayoffRounds, 2, year)
                                                 : nat_cup_rounds(&kItaPlayoutRound, 1, year);
  return table;
}

// Both stages start together, so last_stage goes from -1 to ITA_PLAYOUT_STAGE within one call
// instead of stopping at the play-off.
void ITA_SER_C::advance_stage() {
  if (last_stage >= stage_capacity - 1 || !stages) {
    report_failure(rules.source, __LINE__);
    return;
  }
  const int32_t from = last_stage;
  ++last_stage;
  if (from == -1) build_playoff_stages();
  // A stage that could not be built stays an empty slot, which counts as complete.
  last_stage = ITA_PLAYOUT_STAGE;
}

// Needs the final order of the table, since clubs are picked by row. In a C1 group the champion is
// first entered in the super cup; if the row or the cup is not found, that step is skipped and the
// stages are still built.
void ITA_SER_C::build_playoff_stages() {
  if (c1)
    if (TABLE_ROW* top = nat_fixed_row(this, 0, rules.source))
      if (auto* super = dynamic_cast<ITA_C1_SUPER*>(comp_object(idx::ITALIAN_SERIE_C1_SUPER_CUP)))
        super->enter_champion(club_at(top->club));
  // A return inside this lambda gives up one stage and leaves its slot as it was; the other stage
  // is still built.
  auto build = [&](int32_t index, const int* rows_of, int16_t code) {
    CLUB* clubs[4] = {};
    int8_t seeds[4] = {};
    for (int k = 0; k < 4; ++k) {
      TABLE_ROW* row = nat_fixed_row(this, rows_of[k], rules.source);
      if (!row) return;
      clubs[k] = club_at(row->club);
      // The row number is the seed. In the tie of rows 4 and 1 the club from row 1 has the lower
      // seed and goes through if the tie ends level.
      seeds[k] = static_cast<int8_t>(rows_of[k]);
    }
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(index);
    if (!table) return;
    auto* stage = new CUP_STAGE(this, 4, clubs, static_cast<int16_t>(table->cup_rounds.size()), record(),
                                table->cup_rounds.data(), year, static_cast<int8_t>(index), scope, code, 20, true, false, 0,
                                seeds);
    // The old stage is deleted only after its replacement has been constructed.
    delete stages[index];
    stages[index] = stage;
    stage->advance_round(0);
  };
  build(ITA_PLAYOFF_STAGE, kItaPlayoffRows, ITA_PLAYOFF_CODE);
  build(ITA_PLAYOUT_STAGE, kItaPlayoutRows, 0);
}

// Adjusts the places before the base stores them. In the league stage a bound inside 2 to 5 or 14
// to 17 is widened to the whole range, because those places are still to be played for: second 3
// and third 4 become 2 and 5. Other values, such as 6, pass unchanged.
void ITA_SER_C::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage == -1) {
    if (second >= 2 && second <= 5) second = 2;
    if (second >= 14 && second <= 17) second = 14;
    if (third >= 2 && third <= 5) third = 5;
    if (third >= 14 && third <= 17) third = 17;
  } else if (stage == ITA_PLAYOFF_STAGE) {
    // Play-off places 1 to 4 are league places 2 to 5.
    ++first;
    // All three values move by one, so play-off places 1 and 4 become league places 2 and 5.
    ++second;
    ++third;
  } else if (stage == ITA_PLAYOUT_STAGE) {
    // The play-out winners take places from 14 and the losers from 16, so 1 becomes 14 and 2
    // becomes 16.
    if (second == 1) second = 14;
    else if (second == 2) second = 16;
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// The row outcome is written whether or not staff_records exists, because the season change reads
// it from the row. A club without a row in this table is ignored.
int ITA_SER_C::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE*, int) {
  if (!club) return 0;
  if (stage == -1) {
    nat_promoting_league_honours(club, outcome, record(), year, ITA_PLAYOFF_CODE, 40);
    return 0;
  }
  TABLE_ROW* row = find_row(club);
  if (!row) return 0;
  if (stage == ITA_PLAYOFF_STAGE) {
    if (outcome == CUP_TEAM_WINNER) {
      row->outcome = ROW_PROMOTED;
      if (staff_records) staff_records->add_promotion(club, record(), 50);
    } else if (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT) {
      row->outcome = ROW_OUT_OF_CONTENTION;
      if (staff_records) staff_records->add_round_reached(club, record(), year, ITA_PLAYOFF_CODE);
    }
  } else if (stage == ITA_PLAYOUT_STAGE) {
    if (outcome == CUP_TEAM_WINNER) {
      row->outcome = ROW_OUT_OF_CONTENTION;
    } else if (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT) {
      // Runner-up and knocked out are treated alike: both ties of the play-out send their loser
      // down.
      row->outcome = ROW_RELEGATED;
      if (staff_records) staff_records->add_relegation(club, record());
    }
  }
  return 0;
}

// Supplies its own wording in two cases, a play-off winner and a beaten play-out club, and only
// for the short form with a text to fill. The rest goes to the base unchanged.
int ITA_SER_C::club_fate_text(int32_t club_id, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                              int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const char* form = nullptr;
  if (!detailed && text && stage == ITA_PLAYOFF_STAGE && fate == CUP_TEAM_WINNER)
    form = "{}<%s - Team Name(e.g.Brighton)>{} win promotion";
  if (!detailed && text && stage == ITA_PLAYOUT_STAGE && (fate == CUP_TEAM_RUNNER_UP || fate == CUP_TEAM_OUT))
    form = "{}<%s - Team Name(e.g.Brighton)>{} relegated";
  if (!form)
    return LEAGUE::club_fate_text(club_id, fate, stage, unused_2, fixture, value, unused_3, second_value, detailed, text);
  nat_fate_text(text, form, club_at(club_id), nullptr);
  return 1;
}

// The base stores table positions first; for a C1 group the play-off clubs are then overwritten.
// The play-off must be finished by then, since any status other than winner or runner-up is
// counted as a beaten semi-finalist.
void ITA_SER_C::store_positions() {
  LEAGUE::store_positions();
  if (!c1) return;
  // The play-off's clubs keep their play-off places: the winner 2nd, the beaten finalist
  // 3rd, the semi-finalists 4th and 5th in list order.
  auto* playoff = last_stage >= ITA_PLAYOFF_STAGE ? dynamic_cast<CUP*>(get_stage(ITA_PLAYOFF_STAGE)) : nullptr;
  // The first beaten semi-finalist in the list gets 4 and the next 5. An empty entry is skipped
  // without using up a number.
  uint8_t next = 4;
  for (int t = 0; playoff && playoff->cup_teams && t < playoff->team_count; ++t) {
    CLUB* club = playoff->team_club(t);
    if (!club) continue;
    const uint8_t status = playoff->cup_teams[t].status;
    club->last_position = status == CUP_TEAM_WINNER ? 2 : status == CUP_TEAM_RUNNER_UP ? 3 : next++;
  }
}
