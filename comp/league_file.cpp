// The league's temp file: the whole state of a league with its statistics and stages,
// written when the game is saved and read back when it is restored. A file is read
// into a copy first and checked as it goes; only a file read whole replaces the league.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/cup_stage.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "league";

// The league's scalar members as the file holds them, between the own fields and the
// calendar, in file order.
struct LEAGUE_FIELDS {
  // The widths matter as much as the order: each member is read through a pointer of its own type,
  // so a type changed here must also change in what save_league_to_disk writes.
  int16_t min_capacity, min_seated_capacity;
  int8_t prize_mode;
  int32_t prize_pot, season_complete;
  DATE last_step_date;
  int16_t match_rounds;
  int8_t squad_rules, weight, spare_byte;
  int32_t results_recorded, venue_stadium;
  int8_t subs_named, subs_allowed;
  int16_t class_value_1, class_value_2;
  int32_t detailed;
  uint8_t idle;
  int16_t round_count, team_count, year;
  int8_t comp_kind, scope;
  int16_t stage_code;
  int32_t record_id;
  int16_t calendar_count;
  int8_t win_points, draw_points, fixture_kind;
  int8_t tie_breaks[4];
  int8_t places[4];
  int16_t league_flags, fixture_tag, fixture_rules;
  int32_t chain_prev, chain_next, end_pending;
};

// Reads a 32-bit member that saves before the wide-flags version kept in one byte
// followed by three that mean nothing.
bool read_version_word(std::FILE* f, int32_t* out) {
  // Both layouts take four bytes, so whatever follows stays in step. In an older save only the
  // first byte counts: 1 followed by three stray bytes reads as 1, not as a large number. The sign
  // of save_version_id plays no part.
  if (std::abs(save_version_id) >= LEAGUE_VERSION_WIDE_FLAGS) return read_fields(f, out);
  int8_t bytes[4];
  if (!read_fields(f, bytes, 4)) return false;
  *out = bytes[0];
  return true;
}

// Stage i: its kind, then by kind its counts and its block. A slot without a stage the
// file can keep whole is written as an empty slot (kind 0).
bool write_stage(std::FILE* f, COMP* parent, int32_t index) {
  // A missing stage array or an index past the capacity counts as an empty slot. Each call that
  // succeeds writes one entry, because read_stage expects one for each index up to last_stage.
  COMP* stage = parent->stages && index < parent->stage_capacity ? parent->stages[index] : nullptr;
  if (auto* league_stage = dynamic_cast<LEAGUE_STAGE*>(stage)) return league_stage->save_entry(f) == 1;
  if (stage_can_be_saved(stage)) return static_cast<CUP_STAGE*>(stage)->save_entry(f) == 1;
  if (stage) report_failure(kSource, __LINE__, "a stage the file cannot keep");
  const int8_t empty = 0;
  return write_fields(f, &empty);
}

// A bad cup stage takes the cup files' road, fatal in the game.
const char* read_stage(std::FILE* f, std::unique_ptr<COMP>& out) {
  // Returns null on success and otherwise the reason. An empty slot is a success too and leaves
  // out without a stage, so the caller must look at the text and not at the pointer.
  int8_t kind = 0;
  if (!read_fields(f, &kind)) return "short stage kind";
  if (kind == 0) return nullptr;
  if (kind == COMP_KIND_LEAGUE) out.reset(LEAGUE_STAGE::load_entry(f));
  else if (kind == COMP_KIND_CUP) out.reset(CUP_STAGE::load_entry(f));
  else return "a stage of an unknown kind";
  return out ? nullptr : "a bad stage";
}
}  // namespace

// ---- the tables the league and its stages share ----

bool LEAGUE::write_tables(std::FILE* f) {
  // Writes the calendar, averages, rows, head-to-head entries and match histories in the order
  // LEAGUE_TABLES::read takes them. A change to one must be made in the other.
  bool ok = write_fields(f, calendar.data(), calendar.size());
  const int32_t averages_present = averages ? 1 : 0;
  // Every count written is that of what follows it, so the file always reads back.
  const int16_t averages_written = averages ? std::max<int16_t>(average_count, 0) : average_count;
  ok = ok && write_fields(f, &averages_present) && write_fields(f, &averages_written);
  ok = ok && (!averages || write_fields(f, averages, static_cast<std::size_t>(averages_written)));
  // Nothing follows for a league without rows. The save writes a team count of 0 in that case, and
  // the reader stops at the same point.
  if (team_count <= 0 || !rows) return ok;
  const int n = team_count;
  // The slots are cleared in a copy because the running league still needs its own.
  std::vector<TABLE_ROW> out(rows, rows + n);
  // The slots name the league's own entries; on disk they mean nothing.
  for (TABLE_ROW& r : out) r.h2h_slot = r.history_slot = 0;
  ok = ok && write_fields(f, out.data(), out.size());
  // The first row decides for the whole table. Once the flag is set, every row writes exactly n -
  // 1 entries, with blank ones for opponent -1 filling the rest, so 20 clubs always give 380
  // entries and the reader needs no count per row.
  const int32_t has_h2h = extras.h2h_of(rows[0]) ? 1 : 0;
  ok = ok && write_fields(f, &has_h2h);
  for (int i = 0; ok && has_h2h && i < n; ++i) {
    std::vector<H2H_ENTRY> entries(static_cast<std::size_t>(n - 1), H2H_ENTRY{-1, 0, 0, 0, 0, 0, 0, 0});
    if (const std::vector<H2H_ENTRY>* own = extras.h2h_of(rows[i]))
      std::copy_n(own->begin(), std::min(own->size(), entries.size()), entries.begin());
    ok = write_fields(f, entries.data(), entries.size());
  }
  // Histories follow the same plan: the first row decides, and each row is cut or filled with
  // zeros to match_rounds bytes.
  const int32_t has_history = match_rounds > 0 && extras.history_of(rows[0]) ? 1 : 0;
  ok = ok && write_fields(f, &has_history);
  for (int i = 0; ok && has_history && i < n; ++i) {
    std::vector<int8_t> bytes(static_cast<std::size_t>(match_rounds), 0);
    if (const std::vector<int8_t>* own = extras.history_of(rows[i]))
      std::copy_n(own->begin(), std::min(own->size(), bytes.size()), bytes.begin());
    ok = write_fields(f, bytes.data(), bytes.size());
  }
  return ok;
}

// Reads what write_tables wrote into this object and returns null, or the reason it stopped. The
// three counts come from the file's scalar members and are checked before they size any array, so
// a damaged count cannot ask for a huge or negative one.
const char* LEAGUE_TABLES::read(std::FILE* f, int16_t calendar_count, int16_t team_count, int16_t match_rounds) {
  if (calendar_count < 0) return "calendar count out of range";
  if (team_count < 0 || team_count > LEAGUE_FILE_MAX_TEAMS) return "team count out of range";
  if (match_rounds < -1 || match_rounds > LEAGUE_FILE_MAX_MATCH_ROUNDS) return "match count out of range";
  calendar.resize(static_cast<std::size_t>(calendar_count));
  if (!read_fields(f, calendar.data(), calendar.size())) return "short calendar";
  if (!read_fields(f, &averages_present) || !read_fields(f, &average_count)) return "short averages";
  // The count is checked only when records follow. Without averages the save writes average_count
  // as it stands, so any value is accepted.
  if (averages_present) {
    if (average_count < 0) return "average count out of range";
    averages.resize(static_cast<std::size_t>(average_count));
    if (!read_fields(f, averages.data(), averages.size())) return "short averages";
    for (const AVERAGE_RECORD& a : averages)
      if (!is_saved_club_id(a.club)) return "an average names no club";
  }
  if (team_count == 0) return nullptr;
  const std::size_t n = static_cast<std::size_t>(team_count);
  rows.resize(n);
  if (!read_fields(f, rows.data(), n)) return "short rows";
  for (TABLE_ROW& r : rows) {
    if (!is_saved_club_id(r.club)) return "a row names no club";
    // The slots mean nothing on disk: the file holds 0 there.
    if (r.h2h_slot || r.history_slot) return "a row's slots are not those a save writes";
  }
  int32_t has_h2h = 0, has_history = 0;
  if (!read_fields(f, &has_h2h)) return "short head-to-head flag";
  if (has_h2h) {
    // At least one club is certain here, so n - 1 cannot wrap below zero. A table of one club gets
    // an empty list.
    extras.h2h.assign(n, std::vector<H2H_ENTRY>(n - 1));
    for (std::size_t i = 0; i < n; ++i) {
      if (!read_fields(f, extras.h2h[i].data(), n - 1)) return "short head-to-head entries";
      for (const H2H_ENTRY& e : extras.h2h[i])
        if (!is_saved_club_id(e.opponent)) return "a head-to-head entry names no club";
      // Slots count from 1 because 0 stands for a row without entries. Row 0 gets slot 1, and the
      // same holds for the history slots below.
      rows[i].h2h_slot = static_cast<uint32_t>(i + 1);
    }
  }
  if (!read_fields(f, &has_history)) return "short history flag";
  if (has_history) {
    // A match count of -1 is allowed for a league without histories, but here it would become the
    // size of a vector.
    if (match_rounds < 0) return "histories without a match count";
    extras.history.assign(n, std::vector<int8_t>(static_cast<std::size_t>(match_rounds)));
    for (std::size_t i = 0; i < n; ++i) {
      if (!read_fields(f, extras.history[i].data(), extras.history[i].size())) return "short histories";
      rows[i].history_slot = static_cast<uint32_t>(i + 1);
    }
  }
  return nullptr;
}

// Moves tables that were read whole into the league and frees the ones it had. The calendar and
// extras are moved out of t, so t must not be used again afterwards.
void LEAGUE::adopt_tables(LEAGUE_TABLES& t) {
  calendar = std::move(t.calendar);
  calendar_count = static_cast<int16_t>(calendar.size());
  delete[] averages;
  averages = nullptr;
  average_count = t.average_count;
  if (t.averages_present) {
    // The array is made even for a count of 0, because write_tables takes a pointer that is not
    // null as the sign that averages are present.
    averages = new AVERAGE_RECORD[t.averages.size() + 1];
    std::copy(t.averages.begin(), t.averages.end(), averages);
  }
  // The old rows are freed while team_count still gives their number, and make_rows runs with the
  // new count. Rows and extras must come from the same read, since the slots in the rows point
  // into those extras.
  free_table();
  team_count = static_cast<int16_t>(t.rows.size());
  if (team_count > 0) {
    make_rows();
    std::copy(t.rows.begin(), t.rows.end(), rows);
    extras = std::move(t.extras);
  }
}

// ---- the league's file ----

void LEAGUE::save_to_disk(int flag) { save_league_to_disk(flag); }

// A flag other than 0 writes the file under the league's record id, whatever its detail. With flag
// 0 the file is named by year and is written only for a detailed league.
void LEAGUE::save_league_to_disk(int flag) {
  if (!flag && !detailed) return;
  // The whole fixed-size name buffer goes into the file, so it is cleared first to keep bytes of
  // an earlier, longer name out of it.
  std::memset(file_name, 0, sizeof file_name);
  make_comp_file_name(file_name, record(), flag ? record_id : year, "tmp");
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", file_name), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, file_name, FailureKind::disk_io);
    return;
  }
  const int32_t has_stats = stats ? 1 : 0;
  bool ok = write_fields(f, file_name, sizeof file_name) && write_fields(f, &has_stats);
  if (ok && stats) ok = stats->save_to_file(f) == 1;
  // Fields of a derived class sit between the statistics and the shared members. load_own_fields
  // must read exactly the bytes written here, or everything after them is out of step.
  if (ok) save_own_fields(f);
  // A league without a record is reported but still written, with id -1, which the load accepts.
  const int32_t id = record() ? record_id : -1;
  if (id == -1) report_failure(kSource, __LINE__, "the league has no record");
  const int8_t places[4] = {top_places, top_playoff_places, bottom_playoff_places, bottom_places};
  // Both counts describe what write_tables will really write: no teams without rows, and the size
  // of the calendar itself rather than calendar_count.
  const int16_t teams = rows ? team_count : int16_t{0}, rounds = static_cast<int16_t>(calendar.size());
  // The order is that of LEAGUE_FIELDS and of the reads in load_from_disk. The chain stops at the
  // first write that fails, and the later blocks are then skipped.
  ok = ok && write_fields(f, &min_capacity) && write_fields(f, &min_seated_capacity) &&
       write_fields(f, &prize_mode) && write_fields(f, &prize_pot) && write_fields(f, &season_complete) &&
       write_fields(f, &last_step_date) && write_fields(f, &match_rounds) && write_fields(f, &squad_rules) &&
       write_fields(f, &weight) && write_fields(f, &spare_byte) && write_fields(f, &results_recorded) &&
       write_fields(f, &venue_stadium) && write_fields(f, &subs_named) && write_fields(f, &subs_allowed) &&
       write_fields(f, &class_value_1) && write_fields(f, &class_value_2) && write_fields(f, &detailed) &&
       write_fields(f, &idle) && write_fields(f, &round_count) && write_fields(f, &teams) &&
       write_fields(f, &year) && write_fields(f, &comp_kind) && write_fields(f, &scope) &&
       write_fields(f, &stage_code) && write_fields(f, &id) && write_fields(f, &rounds) &&
       write_fields(f, &win_points) && write_fields(f, &draw_points) && write_fields(f, &fixture_kind) &&
       write_fields(f, tie_breaks, 4) && write_fields(f, places, 4) && write_fields(f, &league_flags) &&
       write_fields(f, &fixture_tag) && write_fields(f, &fixture_rules) && write_fields(f, &chain_prev) &&
       write_fields(f, &chain_next) && write_fields(f, &end_pending);
  ok = ok && write_tables(f);
  // The capacity is written along with the last used slot, but entries follow only up to
  // last_stage. With capacity 4 and last_stage 1, two entries are written and the load leaves
  // slots 2 and 3 empty.
  ok = ok && write_fields(f, &stage_capacity) && write_fields(f, &last_stage) && write_fields(f, &parent_stage);
  for (int32_t i = 0; ok && i <= last_stage; ++i) ok = write_stage(f, this, i);
  // Entries are written only with a count, so the reader, which reads them only then,
  // always meets what was written.
  const int16_t entrants_written =
      entrants && entrant_count > 0 ? std::min(entrant_count, entrant_capacity) : int16_t{0};
  ok = ok && write_fields(f, &entrant_capacity) && write_fields(f, &entrants_written);
  // The whole array is written, unused entries included, since the reader sizes its block by the
  // capacity. With room for 32 and 20 in use, the count says 20 and 32 records follow.
  if (ok && entrants_written > 0) ok = write_fields(f, entrants, static_cast<std::size_t>(entrant_capacity));
  // The flush comes before the test of ok so that it runs in either case. Writes are buffered, and
  // a full disk may not show until here.
  ok = std::fflush(f) == 0 && ok;
  tracked_fclose(f);
  if (!ok) report_failure(kSource, __LINE__, file_name, FailureKind::disk_space);
}

// Reads the file into local copies and hands them to the league only when all of it was good.
// Returns 1 if the league was replaced, and 0 if the file could not be opened or was refused.
int LEAGUE::load_from_disk(int flag) {
  char name[COMP_FILE_NAME_SIZE] = {};
  make_comp_file_name(name, record(), flag ? record_id : year, flag ? "tmp" : "bak");
  // A running league's file is part of every save (the load checks those it missed).
  std::FILE* f = flag ? open_saved_temp_file(name) : tracked_fopen(make_path("KV3_TEMP", name), "rb");
  if (!f) return 0;
  const char* bad = nullptr;
  int line = 0;
  // Keeps the first reason and its line for the report made after the file is closed. It returns
  // false so that read_all can leave with a single statement.
  auto fail = [&](const char* why, int at) {
    if (!bad) {
      bad = why;
      line = at;
    }
    return false;
  };
  char saved_name[COMP_FILE_NAME_SIZE];
  int32_t has_stats = 0;
  // New statistics and stages are held by unique_ptr, so any early return from read_all frees what
  // was built so far.
  std::unique_ptr<COMP_STATS> new_stats;
  LEAGUE_FIELDS v{};
  LEAGUE_TABLES tables;
  int32_t capacity = 0, last = -1;
  int8_t own_stage = -1;
  std::vector<std::unique_ptr<COMP>> new_stages;
  int16_t ecap = 0, ecount = 0;
  std::vector<ENTRANT> new_entrants;
  auto read_all = [&]() -> bool {
    if (!read_fields(f, saved_name, sizeof saved_name)) return fail("short name", __LINE__);
    // The name comes from the file and may lack its end mark, so one is forced before it can be
    // used as a string.
    saved_name[sizeof saved_name - 1] = 0;
    if (!read_fields(f, &has_stats)) return fail("short statistics flag", __LINE__);
    if (has_stats == 1) {
      new_stats = std::make_unique<COMP_STATS>(this);
      if (!new_stats->load_from_file(f)) return fail("bad statistics", __LINE__);
    }
    // A class without fields of its own answers 0 too; a short read shows at the end of the file.
    if (!load_own_fields(f) && std::feof(f)) return fail("short own fields", __LINE__);
    if (!read_fields(f, &v.min_capacity) || !read_fields(f, &v.min_seated_capacity) ||
        !read_fields(f, &v.prize_mode) || !read_fields(f, &v.prize_pot) || !read_fields(f, &v.season_complete) ||
        !read_fields(f, &v.last_step_date) || !read_fields(f, &v.match_rounds) || !read_fields(f, &v.squad_rules) ||
        !read_fields(f, &v.weight) || !read_fields(f, &v.spare_byte))
      return fail("short members", __LINE__);
    // This member and detailed are read apart from the others because older saves kept them in one
    // byte.
    if (!read_version_word(f, &v.results_recorded)) return fail("short results flag", __LINE__);
    if (!read_fields(f, &v.venue_stadium) || !read_fields(f, &v.subs_named) || !read_fields(f, &v.subs_allowed) ||
        !read_fields(f, &v.class_value_1) || !read_fields(f, &v.class_value_2))
      return fail("short members", __LINE__);
    if (!read_version_word(f, &v.detailed)) return fail("short detail flag", __LINE__);
    if (!read_fields(f, &v.idle) || !read_fields(f, &v.round_count) || !read_fields(f, &v.team_count) ||
        !read_fields(f, &v.year) || !read_fields(f, &v.comp_kind) || !read_fields(f, &v.scope) ||
        !read_fields(f, &v.stage_code) || !read_fields(f, &v.record_id) || !read_fields(f, &v.calendar_count) ||
        !read_fields(f, &v.win_points) || !read_fields(f, &v.draw_points) || !read_fields(f, &v.fixture_kind) ||
        !read_fields(f, v.tie_breaks, 4) || !read_fields(f, v.places, 4) || !read_fields(f, &v.league_flags) ||
        !read_fields(f, &v.fixture_tag) || !read_fields(f, &v.fixture_rules) || !read_fields(f, &v.chain_prev) ||
        !read_fields(f, &v.chain_next) || !read_fields(f, &v.end_pending))
      return fail("short members", __LINE__);
    // This check refuses a file of another kind of competition, and also one whose earlier blocks
    // were read out of step.
    if (v.comp_kind != COMP_KIND_LEAGUE) return fail("not a league", __LINE__);
    if (v.record_id < -1 || v.record_id >= db_comp_count) return fail("record out of range", __LINE__);
    if (const char* why = tables.read(f, v.calendar_count, v.team_count, v.match_rounds)) return fail(why, __LINE__);
    if (!read_fields(f, &capacity) || !read_fields(f, &last) || !read_fields(f, &own_stage))
      return fail("short stage slots", __LINE__);
    // last must stay below capacity, because the loop that follows uses it to index new_stages. A
    // value of -1 means no stage was written.
    if (capacity < 0 || capacity > LEAGUE_FILE_MAX_STAGES || last < -1 || last >= capacity)
      return fail("stage slots out of range", __LINE__);
    new_stages.resize(static_cast<std::size_t>(capacity));
    for (int32_t i = 0; i <= last; ++i)
      if (const char* why = read_stage(f, new_stages[static_cast<std::size_t>(i)])) return fail(why, __LINE__);
    if (!read_fields(f, &ecap) || !read_fields(f, &ecount)) return fail("short entrant counts", __LINE__);
    if (ecap < 0 || ecount < 0 || ecount > ecap) return fail("entrant counts out of range", __LINE__);
    if (ecount > 0) {
      new_entrants.resize(static_cast<std::size_t>(ecap));
      if (!read_fields(f, new_entrants.data(), new_entrants.size())) return fail("short entrants", __LINE__);
      // Only the first ecount entries are checked for a club. The rest fill the array up to its
      // capacity and may hold anything.
      for (int i = 0; i < ecount; ++i)
        if (!is_saved_club_id(new_entrants[static_cast<std::size_t>(i)].club)) return fail("an entrant names no club", __LINE__);
    }
    return true;
  };
  const bool ok = read_all();
  tracked_fclose(f);
  if (!ok) {
    report_failure(kSource, line, bad, FailureKind::load_game);
    return 0;
  }
  // The file was read whole: it replaces the league.
  std::memcpy(file_name, saved_name, sizeof file_name);
  // Ownership passes from the local pointer to the league once the old statistics are gone.
  delete stats;
  stats = new_stats.release();
  min_capacity = v.min_capacity;
  min_seated_capacity = v.min_seated_capacity;
  prize_mode = v.prize_mode;
  prize_pot = v.prize_pot;
  season_complete = v.season_complete;
  last_step_date = v.last_step_date;
  match_rounds = v.match_rounds;
  squad_rules = v.squad_rules;
  weight = v.weight;
  spare_byte = v.spare_byte;
  results_recorded = v.results_recorded;
  venue_stadium = v.venue_stadium;
  subs_named = v.subs_named;
  subs_allowed = v.subs_allowed;
  class_value_1 = v.class_value_1;
  class_value_2 = v.class_value_2;
  detailed = v.detailed;
  idle = v.idle;
  round_count = v.round_count;
  year = v.year;
  comp_kind = v.comp_kind;
  scope = v.scope;
  stage_code = v.stage_code;
  record_id = v.record_id;
  win_points = v.win_points;
  draw_points = v.draw_points;
  fixture_kind = v.fixture_kind;
  std::memcpy(tie_breaks, v.tie_breaks, sizeof tie_breaks);
  set_place_counts(*this, v.places);
  league_flags = v.league_flags;
  fixture_tag = v.fixture_tag;
  fixture_rules = v.fixture_rules;
  chain_prev = v.chain_prev;
  chain_next = v.chain_next;
  end_pending = v.end_pending;
  // Sets calendar_count, average_count and team_count from the tables themselves, which is why
  // they are missing from the assignments above.
  adopt_tables(tables);
  // The old stages are freed while stage_capacity and last_stage still describe them.
  free_stages();
  stage_capacity = capacity;
  last_stage = last;
  parent_stage = own_stage;
  if (capacity > 0) {
    // Every slot is filled, and those above last receive null from their empty pointers. The
    // league owns the stages from here on.
    stages = new COMP*[static_cast<std::size_t>(capacity)]();
    for (int32_t i = 0; i < capacity; ++i) stages[i] = new_stages[static_cast<std::size_t>(i)].release();
  }
  // Without entrants the pointer stays null although the capacity is kept, so code that uses the
  // array must test the pointer or the count, not the capacity.
  delete[] entrants;
  entrants = nullptr;
  entrant_capacity = ecap;
  entrant_count = ecount;
  if (ecount > 0) {
    entrants = new ENTRANT[static_cast<std::size_t>(ecap)];
    std::copy(new_entrants.begin(), new_entrants.end(), entrants);
  }
  return 1;
}
