/*
 * Runs the Dutch First Division as a league with four period tables and two promotion play-off
 * groups laid over it. process_fixture enters each league result in the division and again in the
 * table of its period, and set_table_outcomes turns period winners into play-off places. Once the
 * premier division is complete, advance_stage has build_playoffs fill the places left over and
 * form the groups. Their results come back through record_staff_honours, which changes the table
 * of whichever division the club belongs to. Periods and groups share the stages array and
 * last_stage, so a period must be built before its table can be used.
 */
#include "comp/leagues/hol_first.h"

#include <algorithm>

#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/leagues/hol_prm.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kHolFirstSource = "hol_first";

NAT_DIVISION_RULES hol_first_rules() {
  return {{kHolFirstSource, 18, 1, 0, 0, &idx::DUTCH_KPN_TELECOMPETITION, nullptr, false, false, -1, -1, 0, 0, 0, false},
          HOL_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

// Monday evening on a Saturday round; nothing on the others.
const NAT_SLOT_SET kHolFirstSlots[2] = {
    {1, {{ENG_MON, EVE}}},
    {0, {}},
};
// Four clubs meeting twice need 2 x 3 = 6 rounds, and both groups play on these same dates.
const NAT_ROUND_ROW kHolPlayoffRounds[6] = {
    {17, MAY, ENG_WED, EVE, -1}, {20, MAY, ENG_SAT, EVE, -1}, {24, MAY, ENG_WED, EVE, -1},
    {27, MAY, ENG_SAT, EVE, -1}, {31, MAY, ENG_WED, EVE, -1}, {3, JUN, ENG_SAT, EVE, -1},
};
// Each period's last round (from 0) and its games per club.
constexpr int kPeriodEnd[HOL_PERIODS] = {8, 16, 26, 34};
// 8 + 8 + 10 + 8 = 34, the whole league season. Each count is the distance between neighbouring
// entries of kPeriodEnd, so the two arrays have to change together.
constexpr int16_t kPeriodGames[HOL_PERIODS] = {8, 8, 10, 8};
constexpr int16_t kStageFlags = LEAGUE_PROMOTION | LEAGUE_MARK_OUT;
// A play-off place as the first division stores it: second at best, seventh at worst.
constexpr uint8_t kPlayoffBest = 2, kPlayoffWorst = 7;

LEAGUE* premier_division() { return nat_division(idx::DUTCH_KPN_TELECOMPETITION); }

bool playoff_stage(int stage) { return stage == HOL_FIRST_GROUP_STAGE || stage == HOL_FIRST_GROUP_STAGE + 1; }
}  // namespace

int16_t HOL_FIRST::division_size(int16_t) { return hol_first_rules().base.clubs; }

HOL_FIRST::HOL_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, hol_first_rules(), HOL_FIRST_STAGES) {
  construct();
}

// set_table_outcomes skips a period whose flag is set, so a flag kept from the last edition would
// stop that period from being awarded.
int HOL_FIRST::setup_edition() {
  NAT_LEAGUE::setup_edition();
  std::fill(std::begin(period_decided), std::end(period_decided), uint8_t{0});
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> HOL_FIRST::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(HOL_LEAGUE_ROUNDS, 34, year, kHolFirstSlots, HOL_SLOT_KIND, 0);
  if (!playoff_stage(stage)) return nullptr;
  return nat_league_calendar(kHolPlayoffRounds, 6, year, nullptr, 0,
                             static_cast<int16_t>(HOL_PLAYOFF_CODE + stage - HOL_FIRST_GROUP_STAGE));
}

// Rounds count from 0 and a period runs up to, but not including, its entry in kPeriodEnd: round 7
// gives period 0, round 8 gives 1, round 25 gives 2 and round 26 gives 3. Every later round falls
// to the last period.
int HOL_FIRST::period_of_round(int round) {
  for (int p = 0; p < HOL_PERIODS - 1; ++p)
    if (round < kPeriodEnd[p]) return p;
  return HOL_PERIODS - 1;
}

// Gives null for a stage that is no period or lies beyond last_stage, so callers can ask for a
// period that has not begun.
LEAGUE* HOL_FIRST::period(int stage) {
  return stage >= 0 && stage < HOL_PERIODS && stage <= last_stage ? as_league_comp(get_stage(stage)) : nullptr;
}

// last_stage moves before the checks, so the loop in process_fixture goes forward and ends even
// when a period cannot be built.
void HOL_FIRST::build_period(int stage) {
  // An unbuilt period counts as empty and complete.
  last_stage = stage;
  if (!stages || stage < 0 || stage >= HOL_PERIODS || stage >= stage_capacity || !rows) {
    report_failure(kHolFirstSource, __LINE__);
    return;
  }
  std::vector<CLUB*> clubs;
  for (int i = 0; i < team_count; ++i) clubs.push_back(club_at(rows[i].club));
  // The one place in the second slot is the period's ROW_PROMOTION_PLAYOFF place, the outcome
  // set_table_outcomes searches for.
  const int8_t places[4] = {0, 1, 0, 0};
  // The table is given no rounds of its own; its results are the league fixtures that
  // process_fixture passes on.
  auto* table = new LEAGUE_STAGE(this, team_count, clubs.data(), 1, record(), nullptr, 0, win_points, draw_points,
                                 fixture_kind, tie_breaks, places, year, static_cast<int8_t>(stage),
                                 static_cast<int16_t>(HOL_PERIOD_CODE + stage), 0, scope, 0, kStageFlags,
                                 kPeriodGames[stage], 0, PRIZE_NONE);
  delete stages[stage];
  stages[stage] = table;
  // A club that already holds a play-off place starts the new period out of contention.
  // set_table_outcomes can rule a winner out only in periods built by then, so later ones are
  // covered here.
  TABLE_SET set = table->own_table();
  for (int i = 0; i < team_count; ++i)
    if (rows[i].outcome == ROW_PROMOTION_PLAYOFF)
      if (TABLE_ROW* row = table->find_row(club_at(rows[i].club), &set)) row->outcome = ROW_OUT_OF_CONTENTION;
}

// Fixtures of other stages go to the base unchanged. The period comes from the fixture's round and
// not from the date, so a match of round 7 played late still counts in period 0. The value
// returned is the division's own result, not the period's.
int HOL_FIRST::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  if (!fixture || fixture->stage != -1) return NAT_LEAGUE::process_fixture(fixture, match);
  const int entered = LEAGUE::process_fixture(fixture, match);
  const int s = period_of_round(fixture->round_index);
  while (last_stage < s) build_period(last_stage + 1);
  if (LEAGUE* table = period(s)) {
    // The period counts the result in its table only: the division's statistics have it.
    FIXTURE copy = *fixture;
    // The fixture is const and belongs to the league stage, so the period works on a copy that
    // carries its own stage number.
    copy.stage = static_cast<int8_t>(s);
    COMP_STATS* kept = stats;
    stats = nullptr;
    table->process_fixture(&copy, match);
    stats = kept;
  }
  return entered;
}

// Awards the periods strictly in order: the first one that is unbuilt or has no winner yet ends
// the pass, and a later call takes it up again. period_decided keeps a winner from being announced
// twice.
void HOL_FIRST::set_table_outcomes() {
  LEAGUE::set_table_outcomes();
  for (int p = 0; p < HOL_PERIODS; ++p) {
    if (period_decided[p]) continue;
    LEAGUE* table = period(p);
    if (!table || !table->rows) return;
    CLUB* winner = nullptr;
    for (int i = 0; !winner && i < table->team_count; ++i)
      if (table->rows[i].outcome == ROW_PROMOTION_PLAYOFF) winner = club_at(table->rows[i].club);
    if (!winner) return;
    TABLE_ROW* row = find_row(winner);
    // A period winner that is already promoted or champion keeps that better outcome. The period
    // still counts as decided, and its unused place is filled in build_playoffs.
    if (row && row->outcome != ROW_PROMOTED && row->outcome != ROW_CHAMPIONS) {
      row->outcome = ROW_PROMOTION_PLAYOFF;
      if (news) {
        NEWS_ITEM item(NEWS_DUTCH_PERIOD_WINNER, 0);
        item.set_param(0, winner->id);
        item.set_param(1, p + 1);
        item.set_param(2, record_id);
        news->add_for_division(&item, record());
      }
      // The base version is named because the row is already marked ROW_PROMOTION_PLAYOFF, and
      // this class's set_team_outcome returns without storing anything for such a row at stage -1.
      LEAGUE::set_team_outcome(winner, -1, kPlayoffBest, kPlayoffBest, kPlayoffWorst);
    }
    // A club wins one period at most: the later ones go to the next club.
    for (int later = p + 1; later < HOL_PERIODS; ++later)
      if (LEAGUE* next = period(later)) {
        TABLE_SET set = next->own_table();
        if (TABLE_ROW* r = next->find_row(winner, &set)) r->outcome = ROW_OUT_OF_CONTENTION;
      }
    period_decided[p] = 1;
  }
}

// Lists the first division's qualifiers in row order, then the premier clubs, and drops clubs that
// cannot be found. The list may come out short, so the caller has to check its size.
std::vector<CLUB*> HOL_FIRST::playoff_clubs() {
  std::vector<CLUB*> clubs;
  for (int i = 0; rows && i < team_count; ++i)
    if (rows[i].outcome == ROW_PROMOTION_PLAYOFF && static_cast<int>(clubs.size()) < HOL_PLAYOFF_PLACES)
      clubs.push_back(club_at(rows[i].club));
  // The scan of the premier table ends at its last row.
  LEAGUE* premier = premier_division();
  for (int i = 0; premier && premier->rows && i < premier->team_count; ++i)
    if (premier->rows[i].outcome == ROW_RELEGATION_PLAYOFF && static_cast<int>(clubs.size()) < HOL_PLAYOFF_CLUBS)
      clubs.push_back(club_at(premier->rows[i].club));
  clubs.erase(std::remove(clubs.begin(), clubs.end(), nullptr), clubs.end());
  // The groups take entries 0 to 3 and 4 to 7. With six first division clubs and two premier ones,
  // the premier clubs stand at 6 and 7, both in the second group; the swap moves the last to entry
  // 0, so each group gets one.
  if (clubs.size() == HOL_PLAYOFF_CLUBS) std::swap(clubs.front(), clubs.back());
  return clubs;
}

// Counts the places already won, hands the rest to rows that have no outcome yet, in row order,
// and then builds both groups. With four places won and six to give, for example, the first two
// rows without an outcome get the others.
void HOL_FIRST::build_playoffs() {
  bottom_places = 0;
  int places = 0;
  for (int i = 0; rows && i < team_count; ++i) places += rows[i].outcome == ROW_PROMOTION_PLAYOFF ? 1 : 0;
  // Periods that gave no new club leave their places to the best of the rest.
  for (int i = 0; rows && i < team_count && places < HOL_PLAYOFF_PLACES; ++i) {
    if (rows[i].outcome != ROW_OUTCOME_NONE) continue;
    CLUB* club = club_at(rows[i].club);
    rows[i].outcome = ROW_PROMOTION_PLAYOFF;
    result_news(club, ROW_PROMOTION_PLAYOFF, -1, nullptr, 0);
    LEAGUE::set_team_outcome(club, -1, kPlayoffBest, kPlayoffBest, kPlayoffWorst);
    ++places;
  }
  std::vector<CLUB*> clubs = playoff_clubs();
  // Groups that cannot be built count as empty and complete: the edition still ends.
  last_stage = HOL_FIRST_STAGES - 1;
  if (clubs.size() != HOL_PLAYOFF_CLUBS || !stages || stage_capacity < HOL_FIRST_STAGES) {
    report_failure(kHolFirstSource, __LINE__, "the play-off groups need eight clubs");
    return;
  }
  // Clubs level on points are separated by their own matches first, unlike in the league table,
  // where goal difference comes first.
  const int8_t group_breaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0};
  const int8_t group_places[4] = {1, 0, 0, 0};
  for (int g = 0; g < 2; ++g) {
    const int stage = HOL_FIRST_GROUP_STAGE + g;
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
    // One group without a calendar does not stop the other from being built.
    if (!table) {
      report_failure(kHolFirstSource, __LINE__);
      continue;
    }
    delete stages[stage];
    stages[stage] = new LEAGUE_STAGE(this, 4, clubs.data() + 4 * g, 2, record(), table->league_rounds.data(),
                                     static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points,
                                     fixture_kind, group_breaks, group_places, year, static_cast<int8_t>(stage),
                                     table->stage_code, 20, scope, 0, kStageFlags, -1, 0, PRIZE_NONE);
  }
}

// Returning while the premier division is unfinished leaves last_stage alone, so a later call can
// try again. Without a premier division there is nothing to wait for, and the step goes ahead.
void HOL_FIRST::advance_stage() {
  if (last_stage >= stage_capacity - 1) {
    report_failure(kHolFirstSource, __LINE__);
    return;
  }
  // The play-offs wait for the premier division's 16th and 17th.
  LEAGUE* premier = premier_division();
  if (premier && !premier->is_complete(1, 1)) return;
  // playoff_clubs picks premier clubs by their ROW_RELEGATION_PLAYOFF mark, so the outcomes must
  // be up to date before the groups are built.
  if (premier) premier->set_table_outcomes();
  ++last_stage;
  if (last_stage == HOL_FIRST_GROUP_STAGE) build_playoffs();
}

// Turns an outcome into a change of the club's row and its staff's records. For a settled group
// result the return value is a record id, or -1 for a first division club that stays down; a
// period gives -1 and the league stage 0.
int HOL_FIRST::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                    int flag) {
  if (!club) return 0;
  if (playoff_stage(stage)) {
    LEAGUE* premier = premier_division();
    if (TABLE_ROW* own = find_row(club)) {
      if (outcome == ROW_PROMOTED) {
        if (staff_records) staff_records->add_promotion(club, record(), 50);
        own->outcome = ROW_PROMOTED;
        return record_id;
      }
      if (outcome == ROW_OUT_OF_CONTENTION) {
        own->outcome = ROW_OUT_OF_CONTENTION;
        return -1;
      }
      return 0;
    }
    // For a premier club the group's outcomes mean something else: ROW_PROMOTED is a won group and
    // keeps it in its division, while ROW_OUT_OF_CONTENTION sends it down.
    TABLE_ROW* upper = premier ? premier->find_row(club) : nullptr;
    if (!upper) return 0;
    if (outcome == ROW_PROMOTED) {
      upper->outcome = ROW_OUT_OF_CONTENTION;  // safe
      return premier->record_id;
    }
    if (outcome == ROW_OUT_OF_CONTENTION) {
      if (staff_records) staff_records->add_relegation(club, premier->record());
      upper->outcome = ROW_RELEGATED;
      return premier->record_id;
    }
    return 0;
  }
  if (stage >= 0 && stage < HOL_PERIODS) {
    if (outcome == ROW_PROMOTION_PLAYOFF && staff_records)
      staff_records->add_final_position(club, record(), year, 160, 40);
    return -1;
  }
  // A play-off place is logged as a final position only and does not go on to the base, which
  // handles the titles and direct moves.
  if (outcome == ROW_PROMOTION_PLAYOFF) {
    if (staff_records) staff_records->add_final_position(club, record(), year, 160, 40);
    return 0;
  }
  // Titles, promotion and relegation as every division logs them; the champion goes up.
  NAT_LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  return 0;
}

// Words the settled result of a play-off group and leaves other cases to the base, including any
// call with a fixture or without a text to fill. Whether the club has a row in this division
// decides how a won group reads: promotion for a first division club, escape from relegation for a
// premier one.
int HOL_FIRST::club_fate_text(int32_t club_id, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                              int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const bool texted = playoff_stage(stage) && !fixture && text && (fate == ROW_OUT_OF_CONTENTION || fate == ROW_PROMOTED);
  if (!texted)
    return NAT_LEAGUE::club_fate_text(club_id, fate, stage, unused_2, fixture, value, unused_3, second_value, detailed,
                                      text);
  const CLUB* club = club_at(club_id);
  const bool from_first = club && find_row(club);
  const TEXT_NAME team = club_text_name(club);
  const TEXT_NAME comp = comp_text_name(record(), true);
  char out[500] = "";
  if (fate == ROW_OUT_OF_CONTENTION) {
    if (detailed)
      format_text(out, sizeof out, "{}<%s Team Name>{} have failed to win their {}<%s - First Division>{} playoff group",
                  team.cls, team.cls, comp.cls, comp.cls, team.text, comp.text);
    else
      format_text(out, sizeof out, "{}<%s Team Name>{} relegated", team.cls, team.cls, team.text);
  } else if (from_first) {
    if (detailed)
      format_text(out, sizeof out, "{}<%s Team Name>{} have won promotion through the {}<%s - First Division>{} playoffs",
                  team.cls, team.cls, comp.cls, comp.cls, team.text, comp.text);
    else
      format_text(out, sizeof out, "{}<%s Team Name>{} win promotion", team.cls, team.cls, team.text);
  } else {
    if (detailed)
      format_text(out, sizeof out, "{}<%s Team Name>{} have won their {}<%s - First Division>{} playoff group", team.cls,
                  team.cls, comp.cls, comp.cls, team.text, comp.text);
    else
      format_text(out, sizeof out, "{}<%s Team Name>{} avoid relegation", team.cls, team.cls, team.text);
  }
  text->clear();
  text->set_text(out);
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  // The short texts do not name the competition, so only a detailed one gets this link.
  if (detailed && comp.text[0]) text->add_link(comp.text, LINK_COMPETITION, record_id);
  return 1;
}

// Translates places before they are stored, since a place in a group of four is not a place in a
// division. The league stage needs it too, because a finish from 2nd to 7th can still end anywhere
// in that range after the play-offs.
void HOL_FIRST::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (playoff_stage(stage)) {
    LEAGUE* premier = premier_division();
    if (!find_row(club) && premier && premier->find_row(club)) {
      // A premier club's group place reads as safe (15th) or down (18th) in its own division.
      auto upper = [](uint8_t p) -> uint8_t { return p == 1 ? 15 : p >= 2 && p <= 4 ? 18 : p; };
      // Group places 1, 2 and 4 arrive in the premier division as 15, 18 and 18; a value outside 1
      // to 4 passes unchanged.
      premier->set_team_outcome(club, -1, upper(first), upper(second), upper(third));
      return;
    }
    // The champion holds 1st place, so a group winner is stored as 2nd and a group's last club as
    // 5th. The values 0 and 255 are left alone, which also keeps the addition from overflowing.
    auto plus_one = [](uint8_t p) -> uint8_t { return p > 0 && p < 255 ? static_cast<uint8_t>(p + 1) : p; };
    LEAGUE::set_team_outcome(club, -1, plus_one(first), plus_one(second), plus_one(third));
    return;
  }
  if (stage == -1) {
    const TABLE_ROW* row = find_row(club);
    // A play-off place keeps the bytes it was given when it was won.
    if (row && row->outcome == ROW_PROMOTION_PLAYOFF) return;
    // Places 4, 5 and 6 become 4, 2 and 7: the first value stays, the second opens to the best
    // place and the third to the worst. A value of 1 or above 7 is not touched.
    if (second >= 2 && second <= 7) second = kPlayoffBest;
    if (third >= 2 && third <= 7) third = kPlayoffWorst;
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// A failed read of the period flags turns a base result of 1 into 0; any other result is passed on
// as it is. The marker is cleared first so that an earlier failed load does not spoil this one.
int HOL_FIRST::load_from_disk(int flag) {
  own_fields_bad_ = false;
  const int loaded = NAT_LEAGUE::load_from_disk(flag);
  return loaded == 1 && own_fields_bad_ ? 0 : loaded;
}

// Reads into a local array first, so a failed read leaves period_decided as it was.
int HOL_FIRST::load_own_fields(std::FILE* f) {
  uint8_t flags[HOL_PERIODS] = {};
  if (!nat_read_flags(f, flags, HOL_PERIODS, kHolFirstSource)) {
    own_fields_bad_ = true;
    return 0;
  }
  std::copy(std::begin(flags), std::end(flags), std::begin(period_decided));
  return 1;
}

// Writes the same HOL_PERIODS flags that load_own_fields reads; a change to one needs the same
// change in the other.
void HOL_FIRST::save_own_fields(std::FILE* f) { nat_write_flags(f, period_decided, HOL_PERIODS); }
