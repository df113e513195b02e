/*
 * Builds a league stage from its parent's data, writes it into the parent's file and reads it
 * back. Saving goes through save_entry, which puts the kind byte and two counts ahead of the block
 * that save_stage writes. Loading starts after that kind byte: load_entry checks the counts,
 * builds a blank stage of that size and lets load_stage fill it. load_stage reads into locals and
 * changes the stage once all checks have passed, so the write order, the read order and the counts
 * in header and block must stay in step.
 */
#include "comp/league_stage.h"

#include <cstring>

#include "comp/comp_file.h"
#include "database/database.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "league_stage";

// -1 passes because save_stage writes it for a stage whose record cannot be found; other ids must
// index the competition table.
bool known_record(int32_t id) { return id == -1 || (id >= 0 && id < db_comp_count); }

// One round on the current game date, in the morning slot.
ROUND_RECORD round_on_current_date(int16_t league_year) {
  ROUND_RECORD r = empty_round_record();
  r.day = static_cast<int16_t>(current_date.get_day_of_year());
  // The year is kept relative to the league's: a current date in 2001 for a league of 2000 gives
  // 1.
  r.year_offset = static_cast<int16_t>(current_date.get_year() - league_year);
  r.time_slot = 0;
  return r;
}
}  // namespace

LEAGUE_STAGE::LEAGUE_STAGE(COMP* parent, int16_t teams, CLUB* const* clubs, int16_t meetings,
                           const COMP_RECORD* record, const ROUND_RECORD* rounds, int16_t rounds_count,
                           int8_t win, int8_t draw, int8_t kind, const int8_t breaks[4], const int8_t places[4],
                           int16_t edition_year, int8_t stage_index, int16_t code, int8_t stage_weight,
                           int8_t stage_scope, int16_t rules, int16_t flags, int16_t matches, int32_t pot,
                           int8_t mode) {
  team_count = teams < 0 ? int16_t{0} : teams;
  // meetings and rounds_count are different things: a 20-team single round robin has 1 meeting and
  // 19 calendar rounds.
  round_count = meetings;
  win_points = win;
  draw_points = draw;
  record_id = record ? record->id : -1;
  fixture_kind = kind;
  weight = stage_weight;
  // Null breaks or places leave the values the base class set.
  if (breaks) std::memcpy(tie_breaks, breaks, sizeof tie_breaks);
  if (places) set_place_counts(*this, places);
  year = edition_year;
  parent_stage = stage_index;
  stage_code = code;
  scope = stage_scope;
  fixture_rules = rules;
  league_flags = flags;
  match_rounds = matches;
  prize_pot = pot;
  prize_mode = mode;
  chain_prev = chain_next = -1;
  stage_capacity = last_stage = -1;
  if (parent) {
    subs_named = parent->subs_named;
    subs_allowed = parent->subs_allowed;
  }
  // The rounds are copied, so the caller may free its calendar once the constructor returns.
  if (rounds && rounds_count > 0) calendar.assign(rounds, rounds + rounds_count);
  calendar_count = static_cast<int16_t>(calendar.size());
  const int16_t n = team_count;
  for (int i = 0; i < n; ++i) set_table_row(i, clubs ? clubs[i] : nullptr, 0);
  if (!calendar.empty()) {
    // The schedule is built after the rows are set. A failure is reported, but the stage still
    // exists, without a usable result from this call.
    if (!build_schedule()) report_failure(kSource, __LINE__);
  } else {
    // Results reach a stage without a calendar through its parent.
    calendar.push_back(round_on_current_date(year));
    calendar_count = 1;
  }
  sort_table();
}

// The header counts are kept as given, so that load_stage can compare them with those inside the
// block. The calendar gets at least one round, even for a count of zero.
LEAGUE_STAGE::LEAGUE_STAGE(int16_t teams, int16_t rounds) : header_teams_(teams), header_rounds_(rounds) {
  team_count = teams < 0 ? int16_t{0} : teams;
  if (team_count > 0) make_rows();
  if (rounds > 0)
    calendar.assign(static_cast<std::size_t>(rounds), empty_round_record());
  else
    calendar.push_back(round_on_current_date(year));
  calendar_count = static_cast<int16_t>(calendar.size());
  chain_prev = chain_next = -1;
  stage_capacity = last_stage = -1;
}

LEAGUE_STAGE::~LEAGUE_STAGE() { free_table(); }

int LEAGUE_STAGE::save_stage(std::FILE* f) {
  if (!f) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // These count what is really held: a stage with a team_count of 20 but no rows writes 0.
  // save_entry uses the same two functions, which keeps header and block equal.
  const int16_t teams = saved_team_count(), rounds = saved_calendar_count();
  const int32_t id = record() ? record_id : -1;
  if (id == -1) report_failure(kSource, __LINE__, "the stage has no record");
  const int8_t places[4] = {top_places, top_playoff_places, bottom_playoff_places, bottom_places};
  // This order is the file format and must match read_all in load_stage field for field. The chain
  // stops at the first failed write, leaving a partial block behind and returning 0.
  const bool ok =
      write_fields(f, &prize_mode) && write_fields(f, &prize_pot) && write_fields(f, &season_complete) &&
      write_fields(f, &match_rounds) && write_fields(f, &weight) && write_fields(f, &subs_named) &&
      write_fields(f, &subs_allowed) && write_fields(f, &round_count) && write_fields(f, &teams) &&
      write_fields(f, &year) && write_fields(f, &comp_kind) && write_fields(f, &scope) &&
      write_fields(f, &stage_code) && write_fields(f, &id) && write_fields(f, &rounds) &&
      write_fields(f, &win_points) && write_fields(f, &draw_points) && write_fields(f, &fixture_kind) &&
      write_fields(f, tie_breaks, 4) && write_fields(f, places, 4) && write_fields(f, &league_flags) &&
      write_fields(f, &fixture_tag) && write_fields(f, &fixture_rules) && write_fields(f, &chain_prev) &&
      write_fields(f, &chain_next) && write_fields(f, &parent_stage) && write_tables(f);
  return ok ? 1 : 0;
}

int LEAGUE_STAGE::load_stage(std::FILE* f) {
  if (!f) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  int8_t mode = 0, stage_weight = 0, named = 0, allowed = 0, kind = 0, stage_scope = 0, win = 0, draw = 0, fkind = 0,
         own_index = 0;
  int32_t pot = 0, complete = 0, id = -1, prev = -1, next = -1;
  int16_t matches = 0, meetings = 0, teams = 0, edition_year = 0, code = 0, rounds = 0, flags = 0, tag = 0,
          rules = 0;
  int8_t breaks[4] = {}, places[4] = {};
  LEAGUE_TABLES tables;
  const char* bad = nullptr;
  int line = 0;
  // Keeps the reason and line of the check that failed, so the single report below points at that
  // check.
  auto fail = [&](const char* why, int at) {
    bad = why;
    line = at;
    return false;
  };
  auto read_all = [&]() -> bool {
    if (!read_fields(f, &mode) || !read_fields(f, &pot) || !read_fields(f, &complete) || !read_fields(f, &matches) ||
        !read_fields(f, &stage_weight) || !read_fields(f, &named) || !read_fields(f, &allowed) ||
        !read_fields(f, &meetings) || !read_fields(f, &teams) || !read_fields(f, &edition_year) ||
        !read_fields(f, &kind) || !read_fields(f, &stage_scope) || !read_fields(f, &code) || !read_fields(f, &id) ||
        !read_fields(f, &rounds) || !read_fields(f, &win) || !read_fields(f, &draw) || !read_fields(f, &fkind) ||
        !read_fields(f, breaks, 4) || !read_fields(f, places, 4) || !read_fields(f, &flags) ||
        !read_fields(f, &tag) || !read_fields(f, &rules) || !read_fields(f, &prev) || !read_fields(f, &next) ||
        !read_fields(f, &own_index))
      return fail("short stage members", __LINE__);
    // The blank stage was sized from the header, so a block with other counts would not fit it. It
    // also explains why team_count is not assigned further down.
    if (teams != header_teams_ || rounds != header_rounds_) return fail("counts unlike the stage header", __LINE__);
    if (kind != COMP_KIND_LEAGUE) return fail("not a league stage", __LINE__);
    if (!known_record(id)) return fail("record out of range", __LINE__);
    // read returns null on success and a reason otherwise, so a non-null result is the failure.
    if (const char* why = tables.read(f, rounds, teams, matches)) return fail(why, __LINE__);
    return true;
  };
  if (!read_all()) {
    report_failure(kSource, line, bad, FailureKind::load_game);
    return 0;
  }
  // All checks are behind us; nothing from here on returns early, so the stage cannot end up half
  // loaded.
  prize_mode = mode;
  prize_pot = pot;
  season_complete = complete;
  match_rounds = matches;
  weight = stage_weight;
  subs_named = named;
  subs_allowed = allowed;
  round_count = meetings;
  year = edition_year;
  comp_kind = kind;
  scope = stage_scope;
  stage_code = code;
  record_id = id;
  win_points = win;
  draw_points = draw;
  fixture_kind = fkind;
  std::memcpy(tie_breaks, breaks, sizeof tie_breaks);
  set_place_counts(*this, places);
  league_flags = flags;
  fixture_tag = tag;
  fixture_rules = rules;
  chain_prev = prev;
  chain_next = next;
  parent_stage = own_index;
  adopt_tables(tables);
  return 1;
}

// For 20 teams and 19 rounds this writes the kind, 20 and 19, and then the block, which holds both
// counts again.
int LEAGUE_STAGE::save_entry(std::FILE* f) {
  const int16_t teams = saved_team_count(), rounds = saved_calendar_count();
  const int8_t kind = COMP_KIND_LEAGUE;
  return write_fields(f, &kind) && write_fields(f, &teams) && write_fields(f, &rounds) && save_stage(f) == 1 ? 1 : 0;
}

// The caller owns the returned stage; null means the failure has already been reported.
LEAGUE_STAGE* LEAGUE_STAGE::load_entry(std::FILE* f) {
  int16_t teams = 0, rounds = 0;
  if (!f || !read_fields(f, &teams) || !read_fields(f, &rounds)) {
    report_failure(kSource, __LINE__, "short stage header", FailureKind::load_game);
    return nullptr;
  }
  // Checked before anything is allocated from these counts: 127 teams pass, 128 do not.
  if (teams < 0 || teams > LEAGUE_FILE_MAX_TEAMS || rounds < 0) {
    report_failure(kSource, __LINE__, "stage header out of range", FailureKind::load_game);
    return nullptr;
  }
  auto* stage = new LEAGUE_STAGE(teams, rounds);
  if (!stage->load_stage(f)) {
    delete stage;
    return nullptr;
  }
  return stage;
}
