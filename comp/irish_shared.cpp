/*
 * Builds the season calendars and supplies the league, play-off and cup behaviour that the Irish
 * competitions share on top of the English classes. Rule structures passed to the constructors
 * carry what differs between divisions, and setup_edition copies them into the league. When the
 * premier division is complete, the play-off division pairs one of its own clubs with one from the
 * premier table in a CUP_STAGE, and the result is written back into both tables. The premier
 * division then opens the next season and passes the call down to the division below. The cups
 * choose their entrants from competition histories or from whole divisions.
 */
#include "comp/irish_shared.h"

#include <algorithm>

#include "comp/comp_records.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
// Serves as the stage code and the round code of the play-off and as the position code in staff
// records. club_fate_text recognises play-off fixtures by it, so these uses must stay in step.
constexpr int16_t kIrishPlayoffCode = 160;
constexpr const char* kIrishSharedSource = "irish_shared";

// Replaces an outcome value by the first change listed for its position, where byte 0, 1 or 2 is
// the first, second or third outcome. A change whose from is 0 is an empty entry, so an outcome of
// 0 is never altered.
uint8_t irish_changed(uint8_t value, int8_t byte, const IRISH_BYTE_CHANGE* changes, int count) {
  for (int i = 0; i < count; ++i)
    if (changes[i].from != 0 && changes[i].byte == byte && value == static_cast<uint8_t>(changes[i].from))
      return static_cast<uint8_t>(changes[i].to);
  return value;
}

// The last row of the league whose outcome is the code, or none.
CLUB* irish_last_row_club(const LEAGUE* league, int8_t outcome) {
  // The loop does not stop at a match, so the lowest placed row wins. A null league or one without
  // a table gives null, which advance_stage relies on when there is no premier division.
  CLUB* found = nullptr;
  for (int i = 0; league && league->rows && i < league->team_count; ++i)
    if (league->rows[i].outcome == outcome) found = club_at(league->rows[i].club);
  return found;
}
}  // namespace

// ---- The calendars ----

void ire_write_christmas_round(std::vector<ROUND_RECORD>& calendar, int i, int year) {
  // The record must already exist, since this fills a slot and does not append one.
  if (i < 0 || i >= static_cast<int>(calendar.size())) {
    report_failure(kIrishSharedSource, __LINE__);
    return;
  }
  set_league_round_date(calendar, i, 26, DEC, 0, ENG_SUN, AFT, year, 0);
  DATE sunday;
  // The date is read back because asking for a Sunday can move the round off the 26th, and only
  // the stored day shows where it landed.
  sunday.set(calendar[static_cast<std::size_t>(i)].day, year);
  // A Christmas Day or Christmas Eve Sunday moves the round to the Wednesday before.
  if (sunday.get_month() == DEC && (sunday.get_day_of_month() == 24 || sunday.get_day_of_month() == 25))
    set_league_round_date(calendar, i, 22, DEC, 0, ENG_WED, EVE, year, 0);
}

// Fills records 20 and 21 according to where record 19 fell, so the first twenty rounds must be
// written before the call.
void nir_write_christmas_block(std::vector<ROUND_RECORD>& calendar, int year) {
  if (calendar.size() < 22) {
    report_failure(kIrishSharedSource, __LINE__);
    return;
  }
  DATE reference;
  reference.set(calendar[19].day, year + calendar[19].year_offset);
  // Zero stands for a reference outside December; it matches none of the cases and leaves the
  // default pair.
  const int d = reference.get_month() == DEC ? reference.get_day_of_month() : 0;
  struct SLOT {
    int8_t day, weekday, slot;
  };
  // With d = 14 the rounds go to Saturday 23 and Saturday 30; with 16, to Saturday 23 and
  // Wednesday 27; with 18, to Wednesday 20 and Wednesday 27. Any other d, such as 19, keeps
  // Wednesday 20 and Saturday 23.
  SLOT a{20, ENG_WED, EVE}, b{23, ENG_SAT, AFT};
  if (d == 13 || d == 14) {
    a = {23, ENG_SAT, AFT};
    b = {30, ENG_SAT, AFT};
  } else if (d == 15 || d == 16) {
    a = {23, ENG_SAT, AFT};
    b = {27, ENG_WED, EVE};
  } else if (d == 17 || d == 18) {
    b = {27, ENG_WED, EVE};
  }
  set_league_round_date(calendar, 20, a.day, DEC, 0, a.weekday, a.slot, year, 0);
  set_league_round_date(calendar, 21, b.day, DEC, 0, b.weekday, b.slot, year, 0);
}

namespace {
// A league round: day, month, weekday and time slot.
struct IRISH_ROUND {
  int8_t day, month, weekday, slot;
};

// Writes count rounds into records that must already exist from first on. Months before July
// belong to the second half of the season and get a year offset of 1, so in the 2000 season 15
// August stays in 2000 and 3 January falls in 2001.
void irish_write_rounds(std::vector<ROUND_RECORD>& calendar, int first, const IRISH_ROUND* rows, int count, int year) {
  for (int i = 0; i < count; ++i)
    set_league_round_date(calendar, first + i, rows[i].day, rows[i].month, rows[i].month < JUL ? 1 : 0,
                          rows[i].weekday, rows[i].slot, year, 0);
}

// The Irish rounds before and after Christmas; the first division adds three midweek
// rounds, marked by a Tuesday.
const IRISH_ROUND kIrishAutumn[19] = {
    {15, AUG, ENG_SUN, AFT}, {17, AUG, ENG_TUE, EVE}, {22, AUG, ENG_SUN, AFT}, {5, SEP, ENG_SUN, AFT},
    {12, SEP, ENG_SUN, AFT}, {19, SEP, ENG_SUN, AFT}, {26, SEP, ENG_SUN, AFT}, {3, OCT, ENG_SUN, AFT},
    {10, OCT, ENG_SUN, AFT}, {17, OCT, ENG_SUN, AFT}, {24, OCT, ENG_SUN, AFT}, {31, OCT, ENG_SUN, AFT},
    {7, NOV, ENG_SUN, AFT},  {14, NOV, ENG_SUN, AFT}, {21, NOV, ENG_SUN, AFT}, {28, NOV, ENG_SUN, AFT},
    {5, DEC, ENG_SUN, AFT},  {12, DEC, ENG_SUN, AFT}, {19, DEC, ENG_SUN, AFT},
};
const IRISH_ROUND kIrishSpring[16] = {
    {3, JAN, ENG_SUN, AFT},  {16, JAN, ENG_SUN, AFT}, {23, JAN, ENG_SUN, AFT}, {30, JAN, ENG_SUN, AFT},
    {8, FEB, ENG_TUE, EVE},  {13, FEB, ENG_SUN, AFT}, {20, FEB, ENG_SUN, AFT}, {27, FEB, ENG_SUN, AFT},
    {7, MAR, ENG_TUE, EVE},  {12, MAR, ENG_SUN, AFT}, {19, MAR, ENG_SUN, AFT}, {26, MAR, ENG_SUN, AFT},
    {2, APR, ENG_SUN, AFT},  {9, APR, ENG_SUN, AFT},  {16, APR, ENG_SUN, AFT}, {23, APR, ENG_SUN, AFT},
};

// The Northern Irish rounds; a weekday of -1 is the division's Saturday or late weekday.
constexpr int8_t kNirDay = -1;
const IRISH_ROUND kNirAutumn[20] = {
    {12, AUG, kNirDay, AFT}, {19, AUG, kNirDay, AFT}, {26, AUG, kNirDay, AFT}, {30, AUG, ENG_WED, EVE},
    {9, SEP, kNirDay, AFT},  {13, SEP, ENG_WED, EVE}, {16, SEP, kNirDay, AFT}, {23, SEP, kNirDay, AFT},
    {27, SEP, ENG_WED, EVE}, {30, SEP, kNirDay, AFT}, {14, OCT, kNirDay, AFT}, {21, OCT, kNirDay, AFT},
    {28, OCT, kNirDay, AFT}, {4, NOV, kNirDay, AFT},  {11, NOV, kNirDay, AFT}, {18, NOV, kNirDay, AFT},
    {25, NOV, kNirDay, AFT}, {2, DEC, kNirDay, AFT},  {9, DEC, kNirDay, AFT},  {16, DEC, kNirDay, AFT},
};
const IRISH_ROUND kNirSpring[14] = {
    {6, JAN, kNirDay, AFT},  {13, JAN, kNirDay, AFT}, {17, JAN, kNirDay, AFT}, {27, JAN, kNirDay, AFT},
    {3, FEB, kNirDay, AFT},  {10, FEB, kNirDay, AFT}, {24, FEB, kNirDay, AFT}, {3, MAR, kNirDay, AFT},
    {17, MAR, kNirDay, AFT}, {31, MAR, kNirDay, AFT}, {11, APR, ENG_WED, EVE}, {14, APR, kNirDay, AFT},
    {21, APR, kNirDay, AFT}, {28, APR, kNirDay, AFT},
};
}  // namespace

// Puts the Christmas round between the autumn and spring lists. The first division keeps all rows,
// giving 19 + 1 + 16 = 36 rounds; the other loses the Tuesdays, giving 18 + 1 + 14 = 33.
std::unique_ptr<STAGE_CALENDAR> ire_league_calendar(int year, bool first_division) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = 0;
  std::vector<IRISH_ROUND> autumn, spring;
  for (const IRISH_ROUND& r : kIrishAutumn)
    if (first_division || r.weekday != ENG_TUE) autumn.push_back(r);
  for (const IRISH_ROUND& r : kIrishSpring)
    if (first_division || r.weekday != ENG_TUE) spring.push_back(r);
  const int before = static_cast<int>(autumn.size());
  // Sized in full before any round is written, because the writers address records by index.
  table->league_rounds.assign(autumn.size() + 1 + spring.size(), empty_round_record());
  irish_write_rounds(table->league_rounds, 0, autumn.data(), before, year);
  ire_write_christmas_round(table->league_rounds, before, year);
  irish_write_rounds(table->league_rounds, before + 1, spring.data(), static_cast<int>(spring.size()), year);
  return table;
}

// Lays out 36 rounds: 20 in autumn, 2 around Christmas and 14 in spring. The late_weekday argument
// affects the spring rows alone; open weekdays in autumn become Saturday.
std::unique_ptr<STAGE_CALENDAR> nir_league_calendar(int year, int late_weekday) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = 0;
  table->league_rounds.assign(36, empty_round_record());
  // A working copy, since the shared tables are constant and the open weekdays have to be filled
  // in. The spring loop reuses its first 14 places.
  IRISH_ROUND rows[20];
  for (int i = 0; i < 20; ++i) {
    rows[i] = kNirAutumn[i];
    if (rows[i].weekday == kNirDay) rows[i].weekday = ENG_SAT;
  }
  irish_write_rounds(table->league_rounds, 0, rows, 20, year);
  // Must follow the autumn rounds, as it reads the date of record 19 to place the next two.
  nir_write_christmas_block(table->league_rounds, year);
  for (int i = 0; i < 14; ++i) {
    rows[i] = kNirSpring[i];
    if (rows[i].weekday == kNirDay) rows[i].weekday = static_cast<int8_t>(late_weekday);
  }
  irish_write_rounds(table->league_rounds, 22, rows, 14, year);
  return table;
}

// ---- IRISH_LEAGUE ----

IRISH_LEAGUE::IRISH_LEAGUE(int16_t edition_year, COMP_RECORD* record, const IRISH_DIVISION_RULES& division_rules,
                           int stage_slots)
    : ENG_LEAGUE(edition_year, record, division_rules.base, stage_slots), irish(division_rules) {
  ruling_body = irish.ruling_body;
}

// The English setup runs first so that the Irish values below have the last word.
int IRISH_LEAGUE::setup_edition() {
  ENG_LEAGUE::setup_edition();
  round_count = irish.meetings;
  tie_breaks[0] = TIE_BREAK_GOAL_DIFFERENCE;
  tie_breaks[1] = TIE_BREAK_GOALS_FOR;
  tie_breaks[2] = TIE_BREAK_HEAD_TO_HEAD;
  tie_breaks[3] = 0;
  bottom_playoff_places = irish.bottom_playoff;
  subs_named = irish.subs_named;
  subs_allowed = 3;
  league_flags = irish.league_flags;
  return 1;
}

// Stage -1 is the league table itself, and there the division's own changes are applied to the
// three outcomes. Other stages pass through untouched. The call goes straight to LEAGUE, past any
// version in ENG_LEAGUE.
void IRISH_LEAGUE::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage == -1) {
    first = irish_changed(first, 0, irish.own_changes, 2);
    second = irish_changed(second, 1, irish.own_changes, 2);
    third = irish_changed(third, 2, irish.own_changes, 2);
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// ---- IRISH_PREMIER ----

IRISH_PREMIER::IRISH_PREMIER(int16_t edition_year, COMP_RECORD* record, const IRISH_DIVISION_RULES& division_rules)
    : IRISH_LEAGUE(edition_year, record, division_rules, 0) {}

// Closes the season and opens the next. Promotion and relegation come first, while the finished
// table still exists; free_table then drops it. The year moves on before start_edition, so the new
// season is built for the new year.
void IRISH_PREMIER::next_edition() {
  results_recorded = 0;
  LEAGUE::promote_and_relegate(1);
  free_table();
  calendar.clear();
  calendar_count = 0;
  if (stats) stats->start_new_edition(1);
  ++year;
  if (!start_edition(false)) return;
  // The division below is rolled over from here, and only once this one has started. Anything that
  // is not an ENG_LEAGUE fails the cast and is left alone.
  if (irish.base.lower)
    if (auto* lower = dynamic_cast<ENG_LEAGUE*>(comp_object(*irish.base.lower))) lower->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}

// ---- IRISH_PLAYOFF_DIVISION ----

IRISH_PLAYOFF_DIVISION::IRISH_PLAYOFF_DIVISION(int16_t edition_year, COMP_RECORD* record,
                                               const IRISH_DIVISION_RULES& division_rules,
                                               const IRISH_PLAYOFF_RULES& playoff_rules)
    : IRISH_LEAGUE(edition_year, record, division_rules, 1), playoff(playoff_rules) {}

// Null if the rules name no premier division or the object there is not a league, so callers must
// test the result.
LEAGUE* IRISH_PLAYOFF_DIVISION::premier() const {
  return playoff.premier ? as_league_comp(comp_object(*playoff.premier)) : nullptr;
}

// Stage -1 is the league season and stage 0 the play-off; there is no other stage, hence null.
std::unique_ptr<STAGE_CALENDAR> IRISH_PLAYOFF_DIVISION::get_calendar(int32_t stage) {
  if (stage == -1) return league_calendar();
  if (stage == 0) return playoff_calendar();
  return nullptr;
}

std::unique_ptr<STAGE_CALENDAR> IRISH_PLAYOFF_DIVISION::playoff_calendar() const {
  const IRISH_CUP_ROW row{{playoff.draw_day, playoff.draw_month, ENG_MON, playoff.leg_day, playoff.leg_month, ENG_THU,
                           AFT, 0, kIrishPlayoffCode, 1, 2, 0, 2, static_cast<int8_t>(playoff.days_between), 0, 0, 3, 0,
                           5},
                          0,
                          0,
                          0};
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = false;
  table->stage_code = kIrishPlayoffCode;
  table->cup_rounds = irish_cup_rounds(&row, 1, year, JUL);
  return table;
}

// Starts the play-off when both divisions have their clubs for it. Returning early while the
// premier division is unfinished leaves last_stage alone, so a later call can try again.
void IRISH_PLAYOFF_DIVISION::advance_stage() {
  if (last_stage >= stage_capacity - 1) {
    report_failure(irish.base.source, __LINE__);
    return;
  }
  LEAGUE* upper = premier();
  if (upper && !upper->is_complete(0, 1)) return;  // the play-off waits for the premier division
  // The premier rows need their outcomes before the search below can find the club in the
  // relegation play-off place.
  if (upper) upper->set_table_outcomes();
  // Counted before the clubs are looked up, so the stage is used up even if no play-off follows.
  ++last_stage;
  if (last_stage != 0) return;
  // This division's club comes first, the premier club second.
  CLUB* clubs[2] = {irish_last_row_club(this, ROW_PROMOTION_PLAYOFF), irish_last_row_club(upper, ROW_RELEGATION_PLAYOFF)};
  if (!clubs[0]) {
    report_failure(irish.base.source, __LINE__, "no play-off club in the division");
    return;
  }
  // No premier club in the play-off place: no play-off, and its empty slot counts as
  // complete, so the season can change.
  if (!clubs[1]) return;
  std::unique_ptr<STAGE_CALENDAR> table = playoff_calendar();
  if (!table || !stages) {
    report_failure(irish.base.source, __LINE__);
    return;
  }
  auto* stage = new CUP_STAGE(this, 2, clubs, 1, record(), table->cup_rounds.data(), year, 0, scope, kIrishPlayoffCode,
                              20, true, false, 0, nullptr);
  stages[0] = stage;
  stage->advance_round(0);
}

// Sends a play-off result to the table of the club's own division. It goes by club->division, so
// it must run before the clubs change divisions. Outcomes outside stage 0 take the ordinary league
// path.
void IRISH_PLAYOFF_DIVISION::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second,
                                              uint8_t third) {
  if (stage != 0 || !club) {
    IRISH_LEAGUE::set_team_outcome(club, stage, first, second, third);
    return;
  }
  LEAGUE* upper = premier();
  if (upper && playoff.premier && club->division == *playoff.premier) {
    // A premier club's play-off places are its places in the premier table.
    auto place = [&](uint8_t b) {
      return b == 1 ? static_cast<uint8_t>(playoff.premier_won) : b == 2 ? static_cast<uint8_t>(playoff.premier_lost) : b;
    };
    // Naming COMP here avoids the outcome changes that IRISH_LEAGUE makes for stage -1, since
    // place() has already turned 1 into premier_won and 2 into premier_lost.
    upper->COMP::set_team_outcome(club, -1, place(first), place(second), place(third));
    return;
  }
  // A club of this division has its places doubled: 1 becomes 2 and 2 becomes 4.
  COMP::set_team_outcome(club, -1, static_cast<uint8_t>(2 * first), static_cast<uint8_t>(2 * second),
                         static_cast<uint8_t>(2 * third));
}

// Credits staff for a club's season and, for the play-off, settles the club's final table outcome.
// The result is the record id of the division whose row was changed, or 0 if none was; league
// outcomes therefore always give 0.
int IRISH_PLAYOFF_DIVISION::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE*,
                                                 int) {
  if (!club) return 0;
  if (stage != 0) {
    if (!staff_records) return 0;
    if (outcome == ROW_PROMOTED)
      staff_records->add_promotion(club, record(), 100);
    else if (outcome == ROW_PROMOTION_PLAYOFF)
      staff_records->add_final_position(club, record(), year, kIrishPlayoffCode, 40);
    else if (outcome == ROW_RELEGATED)
      staff_records->add_relegation(club, record());
    else if (outcome == ROW_CHAMPIONS) {
      staff_records->add_league_title(club, record());
      // Champions below the top division go up too.
      if (chain_prev != -1) staff_records->add_promotion(club, record(), 100);
    }
    return 0;
  }
  const bool won = outcome == CUP_TEAM_WINNER;
  // For a club of this division a win means promotion and a defeat means staying down. Below, for
  // a premier club, a win means staying up and a defeat relegation. The row is updated even when
  // staff_records is absent.
  if (club->division == record_id) {
    TABLE_ROW* row = find_row(club);
    if (!row) return 0;
    if (won) {
      // A promotion through the play-off is recorded with 50, against 100 for one earned in the
      // table.
      if (staff_records) staff_records->add_promotion(club, record(), 50);
      row->outcome = ROW_PROMOTED;
    } else {
      row->outcome = ENG_ROW_REPRIEVED;
    }
    return record() ? record()->id : 0;
  }
  LEAGUE* upper = premier();
  TABLE_ROW* row = upper ? upper->find_row(club) : nullptr;
  if (!row) return 0;
  if (won) {
    row->outcome = ENG_ROW_REPRIEVED;
  } else {
    if (staff_records) staff_records->add_relegation(club, upper->record());
    row->outcome = ROW_RELEGATED;
  }
  return upper->record() ? upper->record()->id : 0;
}

// Supplies its own sentence for three play-off results: promotion for a winner from this division,
// survival or relegation for a premier club. Everything else, including a loser from this
// division, falls to the LEAGUE text.
int IRISH_PLAYOFF_DIVISION::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2,
                                           const FIXTURE* fixture, int32_t value, int division, int32_t second_value,
                                           int detailed_text, COMP_TEXT* text) {
  const LEAGUE* upper = premier();
  // The value -2 stands for a missing record, so that a division of -1 does not match it by
  // accident.
  const int32_t own = record() ? record()->id : -2;
  const int32_t above = upper && upper->record() ? upper->record()->id : -2;
  const char* line = nullptr;
  // Rounding down to a multiple of ten accepts the whole group of codes: 163 becomes 160 and
  // matches, 171 becomes 170 and does not.
  if (fixture && text && fixture->round_code / 10 * 10 == kIrishPlayoffCode) {
    if (fate == CUP_TEAM_WINNER && division == own)
      line = "{}<%s - Team Name(e.g.Brighton)>{} win promotion";
    else if (fate == CUP_TEAM_WINNER && division == above)
      line = "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation";
    else if (fate != CUP_TEAM_WINNER && division == above)
      line = "{}<%s - Team Name(e.g.Falkirk)>{} relegated";
  }
  if (!line)
    return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, division, second_value,
                                  detailed_text, text);
  // From here on text is known to be non-null, because line is set only when it is.
  const CLUB* club = club_at(club_id);
  const TEXT_NAME team = club_text_name(club);
  char out[500] = "";
  format_text(out, sizeof out, line, team.cls, team.cls, team.text);
  text->clear();
  text->set_text(out);
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  return 1;
}

// ---- The cups ----

std::vector<CUP_ROUND> irish_cup_rounds(const IRISH_CUP_ROW* rows, int count, int year, int next_year_before) {
  // The English builder takes only the common part of a row, so those parts are split off first.
  // Prizes and draw flags are then copied onto the finished rounds by index, which needs both
  // tables to keep the same order.
  std::vector<ENG_CUP_ROW> plain;
  for (int i = 0; i < count; ++i) plain.push_back(rows[i].round);
  std::vector<CUP_ROUND> table = eng_cup_rounds(plain.data(), count, year, next_year_before);
  for (int i = 0; i < count; ++i) {
    CUP_ROUND& r = table[static_cast<std::size_t>(i)];
    r.winner_prize = rows[i].winner_prize;
    r.loser_prize = rows[i].loser_prize;
    r.draw_flags = rows[i].draw_flags;
  }
  return table;
}

// Keeps the pointer to the home division's index, not its value, so the index may be filled in
// later but the variable must outlive the cup.
IRISH_CUP::IRISH_CUP(int16_t edition_year, COMP_RECORD* record, const char* class_source, int32_t prize,
                     uint8_t body, int8_t named, bool ranks, const int32_t* home_division)
    : ENG_CUP(edition_year, record, class_source, prize), ranked(ranks), home(home_division) {
  ruling_body = body;
  subs_named = named;
  subs_allowed = 3;
}

// A cup with no home division set counts as having no entrants and is not started.
bool IRISH_CUP::world_has_entrants() { return home && eng_division_has_clubs(*home); }

// A cup restored from disk is taken as complete and keeps its stored state, with no new edition or
// ranking. Otherwise an edition is started if the home division has clubs, and teams are ranked
// only if that start succeeds.
void IRISH_CUP::construct_ranked() {
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  parent_stage = -1;
  if (!world_has_entrants()) return;
  if (start_edition() && ranked) rank_teams();
}

void IRISH_CUP::next_edition() {
  ENG_CUP::next_edition();
  if (complete && ranked) rank_teams();
}

// Takes the leading club from the histories of two competitions as the entrants. If one club leads
// both, the next club of the first competition takes one of the two places, and replace_first says
// which. For example, with X leading both and Y second in the first, the pair is Y and X if it is
// set, X and Y if not.
bool IRISH_CUP::choose_history_pair(int32_t first, int32_t second, bool replace_first) {
  CLUB* a = find_comp_history_club(comp_at(first), 0);
  CLUB* b = find_comp_history_club(comp_at(second), 0);
  if (a && a == b) (replace_first ? a : b) = find_comp_history_club(comp_at(first), 1);
  if (!a || !b) {
    report_failure(source, __LINE__, "no winner in the histories");
    return false;
  }
  set_entrants({a, b});
  return true;
}

// Enters whole divisions of ten clubs: the drawn ones in order of a random seed, then those of
// after, if that is not negative. Two drawn divisions plus after make 30 entrants. Nothing is
// entered unless every division has exactly ten clubs.
bool IRISH_CUP::choose_seeded_divisions(std::initializer_list<int32_t> drawn, int seed_range, int32_t after) {
  constexpr std::size_t kDivisionClubs = 10;
  std::vector<CLUB*> clubs;
  std::vector<int8_t> seeds;
  // The last db_nation_club_count entries of db_clubs are left out, here and in clubs_of.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    for (int32_t d : drawn)
      if (d >= 0 && club->division == d) {
        clubs.push_back(club);
        // Seeds are kept in eight signed bits, so seed_range should not go beyond 127.
        seeds.push_back(static_cast<int8_t>(get_random(seed_range)));
      }
  }
  bool sizes_right = clubs.size() == kDivisionClubs * drawn.size();
  // The total alone could hide one division of nine and another of eleven, so each is also counted
  // by itself.
  for (int32_t d : drawn) sizes_right = sizes_right && clubs_of(d).size() == kDivisionClubs;
  const std::vector<CLUB*> late = after >= 0 ? clubs_of(after) : std::vector<CLUB*>{};
  if (!sizes_right || (after >= 0 && late.size() != kDivisionClubs)) {
    report_failure(source, __LINE__, "the cup needs ten clubs in each division");
    return false;
  }
  std::vector<CUP_TEAM> teams;
  for (std::size_t i = 0; i < clubs.size(); ++i) teams.push_back({clubs[i]->id, seeds[i], CUP_TEAM_IN});
  // Seeds can repeat; the stable sort then leaves the clubs in database order.
  std::stable_sort(teams.begin(), teams.end(), compare_cup_teams_seed_down);
  std::vector<CLUB*> list;
  for (const CUP_TEAM& t : teams) list.push_back(club_at(t.club));
  list.insert(list.end(), late.begin(), late.end());
  set_entrants(list);
  // Seeds are written after set_entrants because they go into cup_teams by position, which has to
  // match the order of list. The late clubs follow the drawn ones and all get seed 1.
  for (std::size_t i = 0; i < teams.size(); ++i) cup_teams[i].seed = teams[i].seed;
  for (std::size_t i = teams.size(); i < list.size(); ++i) cup_teams[i].seed = 1;
  return true;
}

// A negative division gives an empty list, so clubs that merely have no division are not collected
// for one that is not set.
std::vector<CLUB*> IRISH_CUP::clubs_of(int32_t division) {
  std::vector<CLUB*> out;
  for (int32_t c = 0; division >= 0 && c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == division) out.push_back(&db_clubs[c]);
  return out;
}
