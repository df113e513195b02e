/*
 * Runs a small league whose rounds fall on consecutive days from a start date, with the first
 * club's ground as venue. The building constructor sets the plain fields, takes the calendar,
 * fills the rows, builds the fixtures, sorts the table and ranks the clubs, in that order. The
 * loading constructor sets the fixed team and day counts and reads the edition from disk. The
 * start date is the one own field of the save, and get_calendar works out the rounds from it and
 * the year.
 */
#include <cstring>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "platform/failure.h"

namespace {
constexpr const char* kSource = "mini_league";
// Venue rules of the mini league's rounds and featured slots.
constexpr int32_t MINI_ROUND_VENUE = 1;
constexpr int32_t MINI_SLOT_VENUE = 0x10;
}  // namespace

MINI_LEAGUE::MINI_LEAGUE(int16_t teams, CLUB* const* clubs, const COMP_RECORD* record, const DATE& start,
                         int8_t win, int8_t draw, const int8_t breaks[4], const int8_t[4], int16_t edition_year,
                         int8_t tournament_scope, int16_t rules)
    : start_date(start) {
  // A missing club list or a count of 0 or less gives an empty league, so the code below does not
  // read clubs when there are none.
  team_count = teams > 0 && clubs ? teams : int16_t{0};
  record_id = record ? record->id : -1;
  win_points = win;
  draw_points = draw;
  if (breaks) std::memcpy(tie_breaks, breaks, sizeof tie_breaks);
  year = edition_year;
  scope = tournament_scope;
  fixture_rules = rules;
  fixture_kind = 1;
  chain_prev = chain_next = last_stage = -1;
  parent_stage = -1;
  stage_capacity = 0;
  stage_code = 0;
  league_flags = 0;
  const CLUB* first = team_count > 0 ? clubs[0] : nullptr;
  venue_stadium = first ? first->stadium : -1;
  // The place counts given are not used: a mini league promotes and relegates nobody.
  setup_edition();
  const int16_t n = team_count;
  for (int i = 0; i < n; ++i) set_table_row(i, clubs[i], 0);
  if (!build_schedule()) report_failure(kSource, __LINE__);
  sort_table();
  stats = new COMP_STATS(this);
  rank_teams();
}

MINI_LEAGUE::MINI_LEAGUE(const COMP_RECORD* record) {
  // The team and day counts are in place before the file is read.
  team_count = MINI_LEAGUE_TEAMS;
  calendar_count = MINI_LEAGUE_DAYS;
  record_id = record ? record->id : -1;
  loaded = load_from_disk(1) == 1;
  if (!loaded) report_failure(kSource, __LINE__);
}

MINI_LEAGUE::~MINI_LEAGUE() {
  free_table();
  calendar.clear();
  delete stats;
  stats = nullptr;
}

int MINI_LEAGUE::load_own_fields(std::FILE* f) {
  if (!f || !read_fields(f, &start_date)) {
    report_failure(kSource, __LINE__, "short start date", FailureKind::load_game);
    return 0;
  }
  return 1;
}

void MINI_LEAGUE::save_own_fields(std::FILE* f) {
  if (f) write_fields(f, &start_date);
}

std::unique_ptr<STAGE_CALENDAR> MINI_LEAGUE::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = 0;
  table->league = true;
  // Each day's two matches are placed with the fixture list: the evening and the
  // afternoon of the round's own day.
  for (int d = 0; d < MINI_LEAGUE_DAYS; ++d) {
    const DATE on = start_date.add_days(d);
    ROUND_RECORD r = empty_round_record();
    r.day = static_cast<int16_t>(on.get_day_of_year());
    // With a start on 31 December of the edition year, the second day falls on 1 January and gets
    // offset 1.
    r.year_offset = static_cast<int16_t>(on.get_year() - year);
    r.time_slot = 1;
    r.venue_rule = MINI_ROUND_VENUE;
    const int8_t weekday = static_cast<int8_t>(on.get_weekday());
    // Both slots carry the round's own weekday, so the matches stay on that day and differ only in
    // their time.
    r.slots[0] = {MINI_SLOT_VENUE, weekday, 2, FEATURED_WITH_LIST};
    r.slots[1] = {MINI_SLOT_VENUE, weekday, 1, FEATURED_WITH_LIST};
    r.slots[2].kind = FEATURED_END;
    table->league_rounds.push_back(r);
  }
  return table;
}

int MINI_LEAGUE::setup_edition() {
  fixture_tag = 0;
  top_places = top_playoff_places = bottom_playoff_places = bottom_places = 0;
  subs_named = subs_allowed = 9;
  round_count = 1;
  // Without a calendar the edition is still reported as set up; the constructor notices trouble
  // through build_schedule.
  if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1)) take_calendar(*table);
  return 1;
}
