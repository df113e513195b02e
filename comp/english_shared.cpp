/*
 * Runs the season cycle that English divisions and cups share, and turns their rule rows into
 * dated rounds. A division or cup first tries to load itself; failing that it sets up its numbers,
 * fills its entrants, schedules and only then sets complete, the flag that its saving depends on.
 * A new season drops the old calendar or rounds, moves the statistics on, raises the year and goes
 * through the same start again. The play-off division adds a four-club stage after its table, and
 * the last functions divide a league table into two groups.
 */
#include "comp/english_shared.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_file.h"
#include "comp/comp_records.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_file.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/text_names.h"
#include "comp/uefa_seeding.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
constexpr const char* kSharedSource = "english_shared";
using namespace eng_cal;

// Holiday rounds by d - 13 (the league) and d - 16 (the conference).
const ENG_HOLIDAY_ROUND kLeagueHoliday[7][4] = {
    {{20, DEC, AFT}, {27, DEC, AFT}, {30, DEC, EVE}, {3, JAN, AFT}},
    {{21, DEC, AFT}, {26, DEC, AFT}, {28, DEC, AFT}, {1, JAN, AFT}},
    {{22, DEC, AFT}, {26, DEC, AFT}, {29, DEC, AFT}, {1, JAN, AFT}},
    {{23, DEC, AFT}, {26, DEC, AFT}, {30, DEC, AFT}, {1, JAN, AFT}},
    {{21, DEC, EVE}, {26, DEC, AFT}, {31, DEC, AFT}, {4, JAN, EVE}},
    {{22, DEC, EVE}, {26, DEC, AFT}, {28, DEC, EVE}, {1, JAN, AFT}},
    {{26, DEC, AFT}, {28, DEC, EVE}, {2, JAN, AFT}, {5, JAN, EVE}},
};
const ENG_HOLIDAY_ROUND kConferenceHoliday[7][2] = {
    {{23, DEC, AFT}, {26, DEC, AFT}}, {{21, DEC, EVE}, {26, DEC, AFT}}, {{26, DEC, AFT}, {29, DEC, EVE}},
    {{26, DEC, AFT}, {28, DEC, EVE}}, {{27, DEC, AFT}, {30, DEC, EVE}}, {{26, DEC, AFT}, {28, DEC, AFT}},
    {{26, DEC, AFT}, {29, DEC, AFT}},
};
constexpr int8_t kExtraSlotKind = 2;
}  // namespace

// Here d is the December day of the round before the holidays. The seven rows cover seven
// successive dates, so a round held on a fixed weekday hits exactly one of them: d = 16 picks row
// 3, with rounds on 23, 26 and 30 December and 1 January. Outside 13 to 19 it returns false and
// leaves out untouched.
bool eng_league_holiday_rounds(int d, ENG_HOLIDAY_ROUND out[4]) {
  if (d < 13 || d > 19) return false;
  for (int i = 0; i < 4; ++i) out[i] = kLeagueHoliday[d - 13][i];
  return true;
}

// The same lookup with two rounds and a window three days later: d = 16 is row 0 here, giving 23
// and 26 December. On false, out is not written.
bool eng_conference_holiday_rounds(int d, ENG_HOLIDAY_ROUND out[2]) {
  if (d < 16 || d > 22) return false;
  for (int i = 0; i < 2; ++i) out[i] = kConferenceHoliday[d - 16][i];
  return true;
}

// Writes count rows into consecutive calendar places from first on, so 23 rows from place 0 take
// places 0 to 22. The callers here size the calendar beforehand.
void eng_write_rounds(std::vector<ROUND_RECORD>& calendar, int first, const ENG_ROUND_ROW* rows, int count, int year,
                      bool extra_slots) {
  for (int i = 0; i < count; ++i) {
    const ENG_ROUND_ROW& r = rows[i];
    const int at = first + i;
    set_league_round_date(calendar, at, r.day, r.month, r.year_offset, r.weekday, r.slot, year, 0);
    // A separate counter packs the extra slots: when only the second of a row's two is in use, it
    // still goes into slot 0.
    int s = 0;
    for (int e = 0; extra_slots && e < 2; ++e)
      if (r.extra[e][0] >= 0) set_league_round_rules(calendar, at, s++, r.extra[e][0], r.extra[e][1], kExtraSlotKind, 0);
  }
}

// Dates the rounds straight after the reference round from that round's own date, so the reference
// must be written first. With reference 22 the league block takes places 23 to 26 and the
// conference block 23 and 24.
void eng_write_holiday_block(std::vector<ROUND_RECORD>& calendar, int reference, int year, bool conference,
                             const char* source) {
  if (reference < 0 || reference >= static_cast<int>(calendar.size())) {
    report_failure(kSharedSource, __LINE__);
    return;
  }
  const ROUND_RECORD& ref = calendar[static_cast<std::size_t>(reference)];
  DATE date;
  date.set(ref.day, static_cast<int16_t>(year + ref.year_offset));
  // A reference outside December becomes day 0, which neither table covers, so it ends in the
  // fallback below instead of matching a row by its day alone.
  const int d = date.get_month() == DEC ? date.get_day_of_month() : 0;
  ENG_HOLIDAY_ROUND block[4];
  const int n = conference ? 2 : 4;
  const bool known = conference ? eng_conference_holiday_rounds(d, block) : eng_league_holiday_rounds(d, block);
  if (!known) {
    report_failure(source, __LINE__);
    // The fallback is reported under the caller's source but still dates every round of the block,
    // so no place is left blank. The conference uses just its first two entries.
    const int8_t wd[4] = {ENG_SAT, ENG_MON, -1, -1};
    const ENG_HOLIDAY_ROUND fallback[4] = {{26, DEC, AFT}, {28, DEC, EVE}, {2, JAN, AFT}, {5, JAN, EVE}};
    for (int i = 0; i < n; ++i)
      set_league_round_date(calendar, reference + 1 + i, fallback[i].day, fallback[i].month,
                            fallback[i].month == JAN ? 1 : 0, wd[i], fallback[i].slot, year, 0);
    return;
  }
  // The tables carry no year, so a January round gets year offset 1: in the 2000 edition, 1
  // January falls in 2001 and 26 December in 2000.
  for (int i = 0; i < n; ++i)
    set_league_round_date(calendar, reference + 1 + i, block[i].day, block[i].month, block[i].month == JAN ? 1 : 0, -1,
                          block[i].slot, year, 0);
}

// ---- ENG_LEAGUE ----

bool eng_division_has_clubs(int32_t record) {
  // A record alone is not enough: the division must also hold at least one club. The nation clubs
  // at the end of the database are not searched.
  if (!comp_at(record)) return false;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == record) return true;
  return false;
}

ENG_LEAGUE::ENG_LEAGUE(int16_t edition_year, COMP_RECORD* record, const ENG_DIVISION_RULES& division_rules,
                       int stage_slots)
    : rules(division_rules) {
  year = edition_year;
  record_id = record ? record->id : -1;
  ruling_body = 9;
  // Divisions without the new-game flag get their ground limits on every construction, before any
  // load. The others get them in construct, after the load has found nothing.
  if (!rules.ground_rule_new_game_only) {
    min_capacity = rules.capacity;
    min_seated_capacity = rules.seats;
  }
  if (stage_slots > 0) {
    // The trailing parentheses zero the array, so a stage that has not been opened reads as null.
    stages = new COMP*[static_cast<std::size_t>(stage_slots)]();
    stage_capacity = stage_slots;
  }
  last_stage = -1;
}

ENG_LEAGUE::~ENG_LEAGUE() {
  free_stages();
  free_table();
  calendar.clear();
  delete stats;
  stats = nullptr;
}

// A division that was never started, or whose start failed, writes nothing here.
void ENG_LEAGUE::save_to_disk(int flag) {
  if (complete && rows && team_count > 0) LEAGUE::save_to_disk(flag);
}

int32_t ENG_LEAGUE::tv_money(int16_t edition_year) const {
  return edition_year < 2000 ? rules.tv_before_2000 : rules.tv_from_2000;
}

// Reads year through get_calendar, so the year must be final before this runs. It does not touch
// the clubs; fill_table does that next.
int ENG_LEAGUE::setup_edition() {
  round_count = 2;
  win_points = 3;
  draw_points = 1;
  fixture_kind = 2;
  scope = SCOPE_NATION_CLUBS;
  tie_breaks[0] = TIE_BREAK_GOAL_DIFFERENCE;
  tie_breaks[1] = TIE_BREAK_GOALS_FOR;
  tie_breaks[2] = TIE_BREAK_WINS;
  tie_breaks[3] = 0;
  top_places = rules.promoted;
  top_playoff_places = rules.playoff;
  bottom_playoff_places = 0;
  bottom_places = rules.relegated;
  // A neighbour that holds no club in this world is no link of the chain.
  chain_prev = rules.upper && eng_division_has_clubs(*rules.upper) ? *rules.upper : -1;
  chain_next = rules.lower && eng_division_has_clubs(*rules.lower) ? *rules.lower : -1;
  // Just bit 0x02 is switched; the other squad rules keep their values.
  if (rules.squad_numbers)
    squad_rules = static_cast<int8_t>(squad_rules | 0x02);
  else
    squad_rules = static_cast<int8_t>(squad_rules & ~0x02);
  if (rules.own_subs) {
    subs_named = 5;
    subs_allowed = 3;
  }
  // A null table leaves the calendar as it was, and the setup still reports success.
  if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1)) {
    take_calendar(*table);
    stage_code = table->stage_code;
  }
  return 1;
}

// Takes the division's clubs in database order until the table is full, so clubs beyond table_size
// are left out. The order on the table comes later, from sort_table.
bool ENG_LEAGUE::fill_table() {
  free_table();
  team_count = table_size();
  make_rows();
  int filled = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && filled < team_count; ++c)
    if (db_clubs[c].division == record_id) set_table_row(filled++, &db_clubs[c], 0);
  if (filled < team_count) {
    free_table();  // a short table is no table: nothing of it is saved or played
    return false;
  }
  // A division without a prize step pays no prizes.
  if (rules.prize_step > 0) {
    prize_pot = position_weight_total(rules.prize_step);
    prize_mode = 1;
  }
  // Paid once for each edition that starts: a loaded season never gets here, because construct
  // returns before start_edition.
  if (const int32_t tv = tv_money(year); tv > 0) pay_teams(tv, nullptr);
  return true;
}

// True means that a new edition was started. False covers a loaded season as well as a division
// that does not run, so complete is what tells those apart. The call reaches the virtual
// get_calendar, so it belongs in the constructor of the final class, where the overrides are
// already in force.
bool ENG_LEAGUE::construct() {
  if (load_from_disk(1) == 1) {
    complete = true;
    return false;
  }
  parent_stage = -1;
  last_stage = -1;
  if (rules.ground_rule_new_game_only) {
    min_capacity = rules.capacity;
    min_seated_capacity = rules.seats;
  }
  // A world whose records name the division but give it no club does not run it.
  if (!world_gives_clubs()) return false;
  return start_edition(false);
}

// The order matters: the setup supplies the points and the calendar, the table supplies the clubs,
// and the schedule needs both. complete is cleared first and set last, so a return on the way
// leaves a division that save_to_disk skips.
bool ENG_LEAGUE::start_edition(bool notify) {
  complete = false;
  match_rounds = -1;
  season_complete = 0;
  results_recorded = 0;
  if (setup_edition() != 1) {
    report_failure(rules.source, __LINE__);
    return false;
  }
  if (!fill_table()) {
    report_failure(rules.source, __LINE__, "too few clubs in the division");
    return false;
  }
  if (!build_season_schedule()) {
    report_failure(rules.source, __LINE__);
    return false;
  }
  sort_table();
  // The statistics object outlives the edition; later seasons move it on with start_new_edition
  // instead of making another.
  if (!stats) stats = new COMP_STATS(this);
  rank_teams();
  if (notify) notify_managers();
  complete = true;
  return true;
}

// A shorter form of next_edition: it leaves the stages alone, does not ask whether the world still
// gives clubs and does not renew the referees.
bool ENG_LEAGUE::start_next_year(bool notify) {
  free_table();
  calendar.clear();
  calendar_count = 0;
  if (stats) stats->start_new_edition(1);
  ++year;
  return start_edition(notify);
}

void ENG_LEAGUE::next_edition() {
  results_recorded = 0;
  free_table();
  calendar.clear();
  calendar_count = 0;
  if (stats) stats->start_new_edition(1);
  // The slot count is read before free_stages and the array is then made again at that size, all
  // null, so the new season can open its stages from the first.
  const int32_t slots = stage_capacity;
  free_stages();
  if (slots > 0) {
    stages = new COMP*[static_cast<std::size_t>(slots)]();
    stage_capacity = slots;
  }
  ++year;
  // As at its construction: a division the world gives no club plays no edition.
  if (!world_gives_clubs()) {
    // The year has already moved on, so an idle division keeps step with the calendar although it
    // has no table.
    complete = false;
    return;
  }
  // A division's new season brings its referees' pool up to date.
  if (start_edition(true) && officials_manager) officials_manager->renew_referees(record());
}

// ---- ENG_PLAYOFF_DIVISION ----

ENG_PLAYOFF_DIVISION::ENG_PLAYOFF_DIVISION(int16_t edition_year, COMP_RECORD* record,
                                           const ENG_DIVISION_RULES& division_rules, int first_place, int day,
                                           int weekday, int slot, bool slots)
    : ENG_LEAGUE(edition_year, record, division_rules, 1),
      playoff_bottom(first_place),
      final_day(day),
      final_weekday(weekday),
      final_slot(slot),
      extra_slots(slots) {}

namespace {
using R = ENG_ROUND_ROW;
// Shorthands for a row's two extra slots: S_ is Sunday afternoon alone, FS Friday evening and
// Sunday afternoon, WW Wednesday evening twice, and NO leaves both empty. They are undefined again
// after the two tables.
#define NO {{N, N}, {N, N}}
#define S_ {{ENG_SUN, AFT}, {N, N}}
#define F_ {{ENG_FRI, EVE}, {N, N}}
#define FS {{ENG_FRI, EVE}, {ENG_SUN, AFT}}
#define WW {{ENG_WED, EVE}, {ENG_WED, EVE}}
#define W_ {{ENG_WED, EVE}, {N, N}}
// The last row, the Saturday of 16 December, is the reference from which the holiday block is
// dated, so it has to stay last.
const R kLowerAutumn[23] = {
    {12, AUG, 0, ENG_SAT, AFT, S_}, {19, AUG, 0, ENG_SAT, AFT, S_}, {26, AUG, 0, ENG_SAT, AFT, FS},
    {28, AUG, 0, ENG_MON, EVE, NO}, {2, SEP, 0, ENG_SAT, AFT, F_},  {9, SEP, 0, ENG_SAT, AFT, FS},
    {13, SEP, 0, ENG_WED, EVE, NO}, {16, SEP, 0, ENG_SAT, AFT, FS}, {23, SEP, 0, ENG_SAT, AFT, FS},
    {30, SEP, 0, ENG_SAT, AFT, FS}, {7, OCT, 0, ENG_SAT, AFT, FS},  {14, OCT, 0, ENG_SAT, AFT, S_},
    {17, OCT, 0, ENG_TUE, EVE, WW}, {21, OCT, 0, ENG_SAT, AFT, F_}, {24, OCT, 0, ENG_TUE, EVE, WW},
    {28, OCT, 0, ENG_SAT, AFT, FS}, {4, NOV, 0, ENG_SAT, AFT, S_},  {11, NOV, 0, ENG_SAT, AFT, FS},
    {18, NOV, 0, ENG_SAT, AFT, F_}, {25, NOV, 0, ENG_SAT, AFT, F_}, {2, DEC, 0, ENG_SAT, AFT, S_},
    {9, DEC, 0, ENG_SAT, AFT, FS},  {16, DEC, 0, ENG_SAT, AFT, S_},
};
// These rounds carry year offset 1, as they fall in the calendar year after the edition's own.
const R kLowerSpring[19] = {
    {13, JAN, 1, ENG_SAT, AFT, FS}, {20, JAN, 1, ENG_SAT, AFT, FS}, {3, FEB, 1, ENG_SAT, AFT, FS},
    {10, FEB, 1, ENG_SAT, AFT, FS}, {17, FEB, 1, ENG_SAT, AFT, FS}, {20, FEB, 1, ENG_TUE, EVE, W_},
    {24, FEB, 1, ENG_SAT, AFT, FS}, {3, MAR, 1, ENG_SAT, AFT, FS},  {7, MAR, 1, ENG_WED, EVE, NO},
    {10, MAR, 1, ENG_SAT, AFT, NO}, {17, MAR, 1, ENG_TUE, EVE, WW}, {24, MAR, 1, ENG_SAT, AFT, F_},
    {31, MAR, 1, ENG_SAT, AFT, F_}, {7, APR, 1, ENG_SAT, AFT, FS},  {14, APR, 1, ENG_SAT, AFT, F_},
    {16, APR, 1, ENG_MON, EVE, NO}, {21, APR, 1, ENG_SAT, AFT, F_}, {28, APR, 1, ENG_SAT, AFT, F_},
    {6, MAY, 1, ENG_SUN, AFT, NO},
};
#undef NO
#undef S_
#undef F_
#undef FS
#undef WW
#undef W_

// Zero would be a valid value in the last three fields of a move, so they are set to -1 after the
// clearing. A round has one leg unless its table says otherwise.
CUP_ROUND blank_cup_round() {
  CUP_ROUND r;
  std::memset(&r, 0, sizeof r);
  for (CUP_MATCH_MOVE& m : r.moves) m = {0, -1, -1, -1};
  r.legs = 1;
  return r;
}
}  // namespace

// Stage -1 is the division's own table and stage 0 the play-offs; any other stage gets null. The
// caller owns the result.
std::unique_ptr<STAGE_CALENDAR> ENG_PLAYOFF_DIVISION::get_calendar(int32_t stage) {
  if (stage == -1) {
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->league = true;
    table->stage_code = 0;
    // The 46 places are 23 autumn rounds, 4 holiday rounds and 19 spring rounds. The autumn must
    // be written first, since place 22 dates places 23 to 26; the spring then starts at 27.
    table->league_rounds.assign(46, empty_round_record());
    eng_write_rounds(table->league_rounds, 0, kLowerAutumn, 23, year, extra_slots);
    eng_write_holiday_block(table->league_rounds, 22, year, false, rules.source);
    eng_write_rounds(table->league_rounds, 27, kLowerSpring, 19, year, extra_slots);
    return table;
  }
  if (stage != 0) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = false;
  table->stage_code = ENG_PLAYOFF_STAGE_CODE;
  table->cup_rounds.assign(2, blank_cup_round());
  CUP_ROUND* t = table->cup_rounds.data();
  // Both play-off rounds carry year offset 1. The semi-finals bring in all four clubs and have two
  // legs; the final adds no entrants and keeps the single leg of a blank round.
  CUP::set_cup_round_draw_date(t, 0, 7, MAY, 1, ENG_MON, year);
  CUP::set_cup_round_match_date(t, 0, 12, MAY, 1, ENG_SAT, AFT, year, 0);
  t[0].round_code = ROUND_SEMI_FINAL;
  t[0].tie_count = 2;
  t[0].team_slots = 4;
  t[0].new_entrants = 4;
  t[0].legs = 2;
  t[0].days_between = 4;
  t[0].match_rules = 0x204;
  t[0].second_match_rules = 3;
  t[0].fixture_kind = 5;
  CUP::set_cup_round_draw_date(t, 1, 17, MAY, 1, ENG_THU, year);
  // The day, weekday and slot of the final come from the constructor, so divisions that share this
  // table can hold their finals at different times.
  CUP::set_cup_round_match_date(t, 1, final_day, MAY, 1, final_weekday, final_slot, year, 4);
  t[1].round_code = ROUND_FINAL;
  t[1].round_index = 1;
  t[1].tie_count = 1;
  t[1].team_slots = 2;
  t[1].match_rules = 3;
  t[1].fixture_kind = 5;
  return table;
}

// Places count from 1, and each two neighbouring entries make a tie. With playoff_bottom 7 the
// result is 7, 4, 6, 5.
void ENG_PLAYOFF_DIVISION::playoff_positions(int out[4]) const {
  // 6th v 3rd and 5th v 4th (the Third Division one place lower).
  out[0] = playoff_bottom;
  out[1] = playoff_bottom - 3;
  out[2] = playoff_bottom - 1;
  out[3] = playoff_bottom - 2;
}

// Opens the play-offs on its first call, when last_stage goes from -1 to 0. The table must be in
// its final order by then, because the clubs are picked by position.
void ENG_PLAYOFF_DIVISION::advance_stage() {
  if (last_stage >= stage_capacity - 1) {
    report_failure(rules.source, __LINE__);
    return;
  }
  ++last_stage;
  if (last_stage != 0) return;
  int positions[4];
  playoff_positions(positions);
  // Row positions count from 0 and play-off places from 1, hence the + 1. A place that no row
  // holds stays null in the list.
  CLUB* clubs[4] = {};
  for (int i = 0; i < 4; ++i)
    for (int r = 0; rows && r < team_count; ++r)
      if (rows[r].position + 1 == positions[i]) clubs[i] = club_at(rows[r].club);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(0);
  if (!table || !stages) {
    report_failure(rules.source, __LINE__);
    return;
  }
  // The four clubs go in tie order, as playoff_positions lists them. The stage is put in stages[0]
  // before its first round is advanced.
  auto* stage = new CUP_STAGE(this, 4, clubs, 2, record(), table->cup_rounds.data(), year, 0, scope,
                              ENG_PLAYOFF_STAGE_CODE, 20, true, false, 0, nullptr);
  stages[0] = stage;
  stage->advance_round(0);
}

void ENG_PLAYOFF_DIVISION::set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second,
                                            uint8_t third) {
  // With playoff_bottom 6, top is 3 and the play-off places are 3 to 6. In the division's table a
  // first of 5 becomes 3, or else a third of 5 becomes 6. Within the play-offs 1, 2 and 3 become
  // 3, 4 and 5.
  const int top = playoff_bottom - 3;  // the last automatic place plus one
  auto in_playoffs = [&](uint8_t b) { return b > top - 1 && b <= playoff_bottom; };
  // In the division's own table a play-off place reads as the first play-off place; within
  // the play-off stage the places follow the automatic ones.
  if (parent_stage == -1 && unused == -1) {
    if (in_playoffs(first))
      first = static_cast<uint8_t>(top);
    else if (in_playoffs(third))
      third = static_cast<uint8_t>(playoff_bottom);
  } else if (unused == 0) {
    auto shift = [&](uint8_t& b) {
      if (b >= 1 && b <= 3) b = static_cast<uint8_t>(b + top - 1);
    };
    shift(first);
    shift(second);
    shift(third);
  }
  LEAGUE::set_team_outcome(club, unused, first, second, third);
}

// Stage 0 outcomes belong to the play-offs and are handled here in full; of the table's outcomes
// just the play-off place is special, and the rest go to LEAGUE.
int ENG_PLAYOFF_DIVISION::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience,
                                               const FIXTURE* fixture, int flag) {
  if (!club) return 0;
  if (stage == 0) {
    TABLE_ROW* row = find_row(club);
    if (!row) return 0;
    if (outcome == 0) {
      if (staff_records) staff_records->add_final_position(club, record(), year, ROUND_FINAL, 15);
      return 0;
    }
    if (outcome == CUP_TEAM_WINNER) {
      if (staff_records) staff_records->add_promotion(club, record(), 50);
      // Promotion through the play-offs is written back into the division's own row, which until
      // then showed a play-off place.
      row->outcome = ROW_PROMOTED;
      return 1;  // the row changed
    }
    if (outcome >= 3 && outcome <= 254) return 0;
    row->outcome = ENG_ROW_REPRIEVED;
    return 0;
  }
  if (outcome == ROW_PROMOTION_PLAYOFF) {
    // Finishing in a play-off place already counts as reaching the semi-final, so it is recorded
    // from the table, before a play-off match is played.
    if (staff_records) staff_records->add_final_position(club, record(), year, ROUND_SEMI_FINAL, 30);
    return 0;
  }
  return LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
}

int ENG_PLAYOFF_DIVISION::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2,
                                         const FIXTURE* fixture, int32_t value, int unused_3, int32_t second_value,
                                         int detailed_text, COMP_TEXT* text) {
  // Just the plain text for a play-off place is worded here. A fixture, a detailed request or a
  // missing text object goes to the general wording.
  if (fate != FATE_PLAYOFF_PLACE || fixture || detailed_text || !text)
    return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value,
                                  detailed_text, text);
  const CLUB* club = club_at(club_id);
  const TEXT_NAME team = club_text_name(club);
  char out[500] = "";
  format_text(out, sizeof out, "{}<%s - Team Name(e.g.Brighton)>{} win promotion", team.cls, team.cls, team.text);
  text->clear();
  text->set_text(out);
  // The link is left out when the club is missing or its name is empty, as there would be no words
  // to attach it to.
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  return 1;
}

// ---- The cups ----

void eng_knockout_staff_honours(const CLUB* club, int outcome, const FIXTURE* fixture, const std::vector<CUP_ROUND>& rounds,
                                const COMP_RECORD* record, int16_t year, int16_t steps) {
  if (!club || !staff_records || rounds.empty()) return;
  const int last = static_cast<int>(rounds.size()) - 1;
  // Without a fixture the club is treated as being in round 0.
  const int round = fixture ? fixture->round_index : 0;
  // A club still in is credited with the round it has reached, a club knocked out with the round
  // it lost in. In a cup of three rounds, after round 1 the first gets the code of round 2 and the
  // second that of round 1. Past the last round the code is ROUND_FINAL.
  const int16_t next_code = round + 1 <= last ? rounds[static_cast<std::size_t>(round + 1)].round_code : ROUND_FINAL;
  const int16_t code = rounds[static_cast<std::size_t>(std::clamp(round, 0, last))].round_code;
  switch (outcome) {
    case CUP_TEAM_WINNER:
      staff_records->add_cup_win(club, fixture, nullptr);
      break;
    case CUP_TEAM_RUNNER_UP:
      staff_records->add_runner_up(club, fixture, nullptr);
      break;
    case CUP_TEAM_IN:
      staff_records->add_final_position(club, record, year, next_code,
                                        scale_progress(50, 100, static_cast<int16_t>(round), steps));
      break;
    case CUP_TEAM_OUT:
      staff_records->add_round_reached(club, record, year, code);
      break;
    default:
      break;
  }
}

// Months before first_month belong to the following year. The draw and the match are judged
// separately, so with first_month August a round drawn in November and played in January has
// offsets 0 and 1.
std::vector<CUP_ROUND> eng_cup_rounds(const ENG_CUP_ROW* rows, int count, int year, int first_month) {
  std::vector<CUP_ROUND> table(static_cast<std::size_t>(count), blank_cup_round());
  CUP_ROUND* t = table.data();
  for (int i = 0; i < count; ++i) {
    const ENG_CUP_ROW& r = rows[i];
    CUP::set_cup_round_draw_date(t, i, r.draw_day, r.draw_month, r.draw_month < first_month ? 1 : 0, r.draw_weekday,
                                 year);
    CUP::set_cup_round_match_date(t, i, r.match_day, r.match_month, r.match_month < first_month ? 1 : 0, r.match_weekday,
                                  r.slot, year, r.venue);
    CUP_ROUND& c = t[i];
    c.round_code = r.code;
    c.round_index = static_cast<int16_t>(i);
    c.tie_count = r.ties;
    // Two clubs a tie: 4 ties need 8 slots, counting both new entrants and clubs coming through
    // from the round before.
    c.team_slots = static_cast<int16_t>(2 * r.ties);
    c.new_entrants = r.entrants;
    c.first_entrant = r.before;
    c.legs = r.legs;
    c.days_between = static_cast<uint8_t>(r.days);
    c.replays_allowed = r.replays;
    c.match_rules = r.rules;
    c.second_match_rules = r.second_rules;
    c.third_match_rules = r.third_rules;
    c.fixture_kind = r.priority;
  }
  return table;
}

// The last round is included and the range is cut to the table, so a range wider than the cup is
// harmless.
void eng_share_prizes(std::vector<CUP_ROUND>& rounds, int first, int last) {
  for (int r = std::max(first, 0); r <= last && r < static_cast<int>(rounds.size()); ++r) {
    rounds[static_cast<std::size_t>(r)].winner_prize = -1;
    rounds[static_cast<std::size_t>(r)].loser_prize = 0;
  }
}

ENG_CUP::ENG_CUP(int16_t edition_year, COMP_RECORD* record, const char* class_source, int32_t prize)
    : source(class_source), pot(prize) {
  year = edition_year;
  record_id = record ? record->id : -1;
  ruling_body = 9;
}

ENG_CUP::~ENG_CUP() { free_edition(); }

int ENG_CUP::setup_edition() { return setup_cup_with_pot(*this, pot); }

// Replaces the old list and releases it. An empty list still gets an array of one, so cup_teams is
// never null afterwards, which save_to_disk tests. A null club becomes a place with id -1, and its
// status is CUP_TEAM_IN like the others.
void ENG_CUP::set_entrants(const std::vector<CLUB*>& clubs) {
  delete[] cup_teams;
  team_count = static_cast<int16_t>(clubs.size());
  cup_teams = new CUP_TEAM[clubs.size() ? clubs.size() : 1];
  for (std::size_t i = 0; i < clubs.size(); ++i) cup_teams[i] = {clubs[i] ? clubs[i]->id : -1, 0, CUP_TEAM_IN};
}

// The entrants come first, the rounds from setup_edition next, and the fixture tree is mapped over
// both. complete is set at the very end, so a cup that stops half-way is not saved.
bool ENG_CUP::start_edition() {
  complete = false;
  if (!choose_entrants()) return false;
  if (setup_edition() != 1) {
    report_failure(source, __LINE__);
    return false;
  }
  if (map_fixture_tree() != 1) {
    report_failure(source, __LINE__);
    return false;
  }
  if (!stats) stats = new COMP_STATS(this);
  if (!finish_edition_setup()) return false;
  if (ranks_entrants) rank_teams();
  complete = true;
  return true;
}

void ENG_CUP::construct() {
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  // Reached only when no saved cup was loaded. A world without the entrants leaves the cup idle,
  // and that is not reported as a failure.
  parent_stage = -1;
  if (!world_has_entrants()) return;
  start_edition();
}

void ENG_CUP::save_to_disk(int flag) {
  if (complete && rounds && cup_teams) CUP::save_to_disk(flag);
}

// Builds the edition with empty places for clubs that are not known yet. detailed = 0 marks the
// waiting state that start_when_seeded looks for, while complete lets the cup be saved meanwhile.
// A negative count is taken as 0.
void ENG_CUP::await_edition(int clubs) {
  detailed = 0;
  set_entrants(std::vector<CLUB*>(static_cast<std::size_t>(std::max(clubs, 0)), nullptr));
  complete = setup_edition() == 1 && map_fixture_tree() == 1;
  if (!complete) report_failure(source, __LINE__);
}

// Clears the old ties and rounds and moves to the next year but leaves cup_teams alone, so a
// caller that wants new entrants replaces them itself. The statistics close the old edition before
// the year changes.
void ENG_CUP::advance_awaited_year() {
  finished = 0;
  // The new edition records its own results.
  results_recorded = 0;
  free_tie_table();
  delete[] rounds;
  rounds = nullptr;
  if (stats) stats->start_new_edition(1);
  ++year;
  current_round = 0;
  drawn_rounds = 0;
}

// Throws away the rounds and ties built over the empty places, then builds them again over the
// real clubs. detailed is raised at once, so start_when_seeded does not start the same edition
// twice.
void ENG_CUP::start_awaited_edition() {
  free_tie_table();
  delete[] rounds;
  rounds = nullptr;
  detailed = 1;
  complete = choose_entrants() && setup_edition() == 1 && map_fixture_tree() == 1;
  if (complete)
    rank_teams();
  else
    report_failure(source, __LINE__);
}

bool ENG_CUP::seeding_settled() const {
  // The European club competitions run the seeding's season change before their new
  // editions; in a game without any of them it never runs, and the cup would never start.
  const bool european_cups = comp_object(idx::EUROPEAN_CHAMPIONS_CUP) || comp_object(idx::UEFA_CUP) ||
                             comp_object(idx::INTER_TOTO_CUP);
  if (!european_cups) return true;
  // The seeding must have reached this cup's own year; an earlier season's seeding, or none at
  // all, keeps the cup waiting.
  return uefa_seeding && uefa_seeding->season_year == year;
}

void ENG_CUP::start_when_seeded() {
  if (!detailed && seeding_settled() && world_has_entrants()) start_awaited_edition();
}

// Reads one byte from a saved game and accepts 0 to max. out is written only after both checks, so
// a short or bad file leaves the old value; the result is 1 or 0.
int ENG_CUP::load_european_entrants(std::FILE* f, uint8_t& out, uint8_t max) {
  uint8_t value = 0;
  if (!f || !read_fields(f, &value)) {
    cup_load_failed(source, __LINE__, "short league cup field");
    return 0;
  }
  if (value > max) {
    cup_load_failed(source, __LINE__, "league cup field out of range");
    return 0;
  }
  out = value;
  return 1;
}

// The year moves on even when the world lacks the entrants; the cup then has no teams or rounds,
// and save_to_disk skips it.
void ENG_CUP::next_edition() {
  delete[] cup_teams;
  cup_teams = nullptr;
  advance_awaited_year();
  if (world_has_entrants()) start_edition();
}

std::vector<int32_t> eng_split_table(LEAGUE& league, int size, int16_t meetings, const char* source) {
  // The clubs in table order: the top group, then the bottom one from the last place up.
  const int n = league.team_count;
  // Starting from nulls exposes a bad table: two clubs on one position, or a position out of
  // range, leave another place null, and the check below refuses the split.
  std::vector<CLUB*> order(static_cast<std::size_t>(n > 0 ? n : 0), nullptr);
  for (int i = 0; league.rows && i < n; ++i)
    if (league.rows[i].position >= 0 && league.rows[i].position < n)
      order[static_cast<std::size_t>(league.rows[i].position)] = club_at(league.rows[i].club);
  if (n != 2 * size || std::find(order.begin(), order.end(), nullptr) != order.end()) {
    report_failure(source, __LINE__, "the split needs a fully placed table of both groups");
    return {};
  }
  const std::vector<CLUB*> top(order.begin(), order.begin() + size);
  // With 12 clubs and size 6, top holds positions 0 to 5 and bottom holds 11 down to 6.
  const std::vector<CLUB*> bottom(order.rbegin(), order.rbegin() + size);
  const int8_t places[4] = {league.top_places, league.top_playoff_places, league.bottom_playoff_places,
                            league.bottom_places};
  std::vector<ROUND_RECORD> added;
  for (int group = 0; group < 2; ++group) {
    std::unique_ptr<STAGE_CALENDAR> table = league.get_calendar(group);
    if (!table) {
      report_failure(source, __LINE__);
      return {};
    }
    // The group's fixtures are the division's own (stage -1); the stage only schedules them.
    const LEAGUE_STAGE stage(&league, static_cast<int16_t>(size), (group == 0 ? top : bottom).data(), meetings,
                             league.record(), table->league_rounds.data(),
                             static_cast<int16_t>(table->league_rounds.size()), league.win_points, league.draw_points,
                             league.fixture_kind, league.tie_breaks, places, league.year, -1, table->stage_code, 20,
                             SCOPE_NATION_CLUBS, 0, 3, -1, 0, PRIZE_NONE);
    // The rounds of just the first group join the calendar, so the two groups do not add two sets.
    // They are appended after the loop, and a missing second table returns before the calendar has
    // grown.
    if (group == 0) added = table->league_rounds;
  }
  league.calendar.insert(league.calendar.end(), added.begin(), added.end());
  league.calendar_count = static_cast<int16_t>(league.calendar.size());
  std::vector<int32_t> ids;
  for (const CLUB* c : top) ids.push_back(+c->id);
  return ids;
}

// Finds the top group again after the split from each club's position history. With games 33 and
// size 6, a club belongs when entry 32, its position after the 33rd game, is below 6. Clubs with a
// shorter history are left out, and the ids come in row order, not table order as eng_split_table
// gives them.
std::vector<int32_t> eng_split_top_group(LEAGUE& league, int games, int size) {
  std::vector<int32_t> ids;
  for (int i = 0; league.rows && i < league.team_count; ++i) {
    const std::vector<int8_t>* history = league.extras.history_of(league.rows[i]);
    if (history && history->size() >= static_cast<std::size_t>(games) && (*history)[static_cast<std::size_t>(games - 1)] < size)
      ids.push_back(+league.rows[i].club);
  }
  return ids;
}
