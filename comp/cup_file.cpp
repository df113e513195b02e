// A cup's temp file: the running edition, its statistics, its stages and its entrants,
// saved with the game and read back when the cup is built again.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/cup_file.h"
#include "comp/cup_stage.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "platform/files.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "cup_file";

// Files before this version hold results_recorded and detailed in one byte and three
// spare bytes each.
constexpr int32_t CUP_WIDE_FLAGS_VERSION = 253971;
// Stages are named by an 8-bit index.
constexpr int32_t CUP_MAX_STAGES = 128;

// The hook in force until set_cup_load_failure installs another: a damaged file is a fatal
// failure.
void fail_cup_load(const char* source, int line, const char* description, FailureKind kind) {
  fatal_failure(source, line, description, kind);
}
CupLoadFailure g_cup_load_failure = fail_cup_load;
// Counts the faults reported through cup_load_failed and is not reset between loads, so it has to
// be compared with an earlier reading, not with zero.
int g_cup_load_failures = 0;

// A flag of the older one-byte form: the first byte, sign-extended, then three spare bytes.
bool read_cup_flag_word(std::FILE* f, bool wide, int32_t& value) {
  // Both forms take up four bytes, so the items that follow stay in step whichever is read. In the
  // older form a first byte of 0xFF gives -1.
  if (wide) return read_fields(f, &value);
  int8_t first = 0;
  char spare[3];
  if (!read_fields(f, &first) || !read_fields(f, spare, sizeof spare)) return false;
  value = first;
  return true;
}

// Frees the round table, the team list and the tie tree and clears their counts; the
// statistics stay.
void clear_cup_tables(CUP& cup) {
  // The statistics are taken out of the cup while free_edition runs, so that it finds none to
  // free, and are put back afterwards.
  COMP_STATS* kept = cup.stats;
  cup.stats = nullptr;
  cup.free_edition();
  cup.stats = kept;
  cup.round_count = 0;
  cup.team_count = 0;
}

}  // namespace

// Returns the hook that was in force so that the caller can restore it; null brings back the fatal
// default. A hook may return, which is why the readers here still clean up and return after
// reporting a fault.
CupLoadFailure set_cup_load_failure(CupLoadFailure hook) {
  const CupLoadFailure before = g_cup_load_failure;
  g_cup_load_failure = hook ? hook : fail_cup_load;
  return before;
}

void cup_load_failed(const char* source, int line, const char* description, FailureKind kind) {
  // Counted before the hook runs, so the count stands even if the hook does not return.
  ++g_cup_load_failures;
  g_cup_load_failure(source, line, description, kind);
}

// Measures by seeking to the end and back, so on success the reading position is unchanged: at
// byte 100 of 260 the answer is 160. On failure it gives -1, which is below any size a caller
// needs and so fails their tests too; the position may then have moved.
long bytes_to_end(std::FILE* f) {
  const long at = std::ftell(f);
  if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(f);
  if (end < 0 || std::fseek(f, at, SEEK_SET) != 0) return -1;
  return end - at;
}

// An id is either -1 for no club or an index into the clubs of the loaded database.
bool is_saved_club_id(int32_t id) { return id == -1 || (id >= 0 && id < db_club_count); }

// Writes rounds, teams and then the ties round by round, the order in which read_cup_tables takes
// them back. The number of ties is not written separately: the reader finds it in the rounds.
bool write_cup_tables(std::FILE* f, const CUP& cup) {
  bool ok = write_fields(f, cup.rounds, static_cast<std::size_t>(cup.round_count)) &&
            write_fields(f, cup.cup_teams, static_cast<std::size_t>(cup.team_count));
  for (int r = 0; ok && r < cup.round_count; ++r)
    ok = write_fields(f, cup.tie_table[r], static_cast<std::size_t>(std::max<int16_t>(cup.rounds[r].tie_count, 0)));
  return ok;
}

// Checks that the team, round and tie numbers in the tables stay within their bounds, since the
// draw uses them as indexes. It needs round_count, team_count and all tie rows in place.
bool cup_tree_is_sound(const CUP& cup) {
  const auto round_ok = [&](int16_t round) { return round >= 0 && round < cup.round_count; };
  const auto link_ok = [&](int16_t round, int16_t tie) {
    // Tie -1 means no link, and its round may then be -1 or any existing round. A real tie number
    // must exist in the round it names.
    if (tie == -1) return round == -1 || round_ok(round);
    return round_ok(round) && tie >= 0 && tie < cup.rounds[round].tie_count;
  };
  // Besides real team numbers, the two negative marks -1 and -2 are accepted for a place without a
  // team.
  const auto team_ok = [&](int16_t team) { return team == -1 || team == -2 || (team >= 0 && team < cup.team_count); };
  for (int r = 0; r < cup.round_count; ++r) {
    const CUP_ROUND& round = cup.rounds[r];
    if (round.tie_count < 0 || round.new_entrants < 0) return false;
    // The entrants must lie within the team list: with 16 teams, a first_entrant of 8 and 8 new
    // entrants just fit, while a first_entrant of 9 would reach 17 and is refused.
    if (round.new_entrants > 0 &&
        (round.first_entrant < 0 || round.first_entrant + round.new_entrants > cup.team_count))
      return false;
    for (int t = 0; t < round.tie_count; ++t) {
      const CUP_TIE& tie = cup.tie_table[r][t];
      if (!team_ok(tie.team_a) || !team_ok(tie.team_b)) return false;
      if (!link_ok(tie.next_round, tie.next_tie) || !link_ok(tie.feeder_round_a, tie.feeder_tie_a) ||
          !link_ok(tie.feeder_round_b, tie.feeder_tie_b))
        return false;
    }
  }
  return true;
}

bool read_cup_tables(std::FILE* f, CUP& cup, const int16_t* tie_counts, const char* source) {
  // The caller sets round_count and team_count beforehand. Both are held against what is left of
  // the file before any memory is asked for, so a damaged count cannot lead to a large allocation.
  // After a failure the tables may be partly built, and it is up to the caller to clear them.
  const long left = bytes_to_end(f);
  const long need = static_cast<long>(cup.round_count) * static_cast<long>(sizeof(CUP_ROUND)) +
                    static_cast<long>(cup.team_count) * static_cast<long>(sizeof(CUP_TEAM));
  if (cup.round_count < 0 || cup.team_count < 0 || left < need) {
    cup_load_failed(source, __LINE__, cup.file_name);
    return false;
  }
  // Tables that already exist are filled as they are, so they must have been made for the same
  // counts. read_cup_file clears its old ones first for this reason.
  if (!cup.rounds) cup.rounds = new (std::nothrow) CUP_ROUND[static_cast<std::size_t>(cup.round_count)];
  if (!cup.cup_teams) cup.cup_teams = new (std::nothrow) CUP_TEAM[static_cast<std::size_t>(cup.team_count)];
  if (!cup.rounds || !cup.cup_teams) {
    cup_load_failed(source, __LINE__, "CUP::load_from_disk() - Unable to allocate memory to schedule",
                    FailureKind::memory);
    return false;
  }
  if (!read_fields(f, cup.rounds, static_cast<std::size_t>(cup.round_count)) ||
      !read_fields(f, cup.cup_teams, static_cast<std::size_t>(cup.team_count))) {
    cup_load_failed(source, __LINE__, cup.file_name);
    return false;
  }
  for (int i = 0; i < cup.team_count; ++i) {
    if (!is_saved_club_id(cup.cup_teams[i].club)) {
      cup_load_failed(source, __LINE__, cup.file_name);
      return false;
    }
  }
  // The ties are allocated only once the file is known to hold them all.
  long tie_bytes = 0;
  for (int r = 0; r < cup.round_count; ++r) {
    const int16_t n = cup.rounds[r].tie_count;
    // With tie_counts given, a round must have exactly the ties listed there; with null any count
    // from zero up is taken.
    if (n < 0 || (tie_counts && n != tie_counts[r])) {
      cup_load_failed(source, __LINE__, cup.file_name);
      return false;
    }
    tie_bytes += static_cast<long>(n) * static_cast<long>(sizeof(CUP_TIE));
  }
  if (bytes_to_end(f) < tie_bytes) {
    cup_load_failed(source, __LINE__, cup.file_name);
    return false;
  }
  if (!cup.tie_table) {
    // The row pointers start as null, so if a later row cannot be allocated, the rows not yet
    // reached are not mistaken for memory to free.
    cup.tie_table = new (std::nothrow) CUP_TIE*[static_cast<std::size_t>(cup.round_count)]();
    for (int r = 0; cup.tie_table && r < cup.round_count; ++r) {
      cup.tie_table[r] = new (std::nothrow) CUP_TIE[static_cast<std::size_t>(cup.rounds[r].tie_count)];
      if (!cup.tie_table[r]) {
        cup_load_failed(source, __LINE__, nullptr, FailureKind::memory);
        return false;
      }
    }
    if (!cup.tie_table) {
      cup_load_failed(source, __LINE__, nullptr, FailureKind::memory);
      return false;
    }
  }
  for (int r = 0; r < cup.round_count; ++r) {
    if (!read_fields(f, cup.tie_table[r], static_cast<std::size_t>(cup.rounds[r].tie_count))) {
      cup_load_failed(source, __LINE__, cup.file_name);
      return false;
    }
  }
  // Links point to earlier and later rounds alike, so the check has to wait until the last row has
  // been read.
  if (!cup_tree_is_sound(cup)) {
    cup_load_failed(source, __LINE__, cup.file_name);
    return false;
  }
  return true;
}

bool stage_can_be_saved(const COMP* stage) {
  // A dynamic_cast of a null pointer gives null, so an empty stage slot comes out as not savable.
  // A cup stage also needs its rounds, teams and ties.
  if (dynamic_cast<const LEAGUE_STAGE*>(stage)) return true;
  const auto* cup = dynamic_cast<const CUP_STAGE*>(stage);
  return cup && cup->rounds && cup->cup_teams && cup->tie_table;
}

bool save_stage_entry(std::FILE* f, COMP* stage) {
  if (auto* cup = dynamic_cast<CUP_STAGE*>(stage)) return cup->save_entry(f) == 1;
  if (auto* league = dynamic_cast<LEAGUE_STAGE*>(stage)) return league->save_entry(f) == 1;
  report_failure(kSource, __LINE__);
  return false;
}

COMP* load_stage_entry(std::FILE* f) {
  // The kind byte is taken off here, and the stage's own load_entry reads on from the byte after
  // it. An unknown kind ends in the same report as a league stage that failed to load.
  int8_t kind = 0;
  if (!read_fields(f, &kind)) {
    cup_load_failed(kSource, __LINE__, nullptr);
    return nullptr;
  }
  if (kind == COMP_KIND_CUP) return CUP_STAGE::load_entry(f);
  if (kind == COMP_KIND_LEAGUE) {
    // The league stage reports its own faults; in a cup's file they are fatal too.
    if (LEAGUE_STAGE* stage = LEAGUE_STAGE::load_entry(f)) return stage;
  }
  cup_load_failed(kSource, __LINE__, nullptr);
  return nullptr;
}

void CUP::save_to_disk(int by_id) { save_cup_to_disk(by_id); }

void CUP::save_cup_to_disk(int by_id) {
  // With by_id the file is named after the record and is written even for a cup without detail;
  // otherwise it is named after the year and a cup without detail is skipped.
  if (!rounds || !cup_teams || !tie_table) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (!by_id && !detailed) return;
  const COMP_RECORD* rec = record();
  make_comp_file_name(file_name, record(), by_id ? record_id : year, "tmp");
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", file_name), "wb");
  if (!f) {
    std::snprintf(scratch_text, sizeof scratch_text, "CUP::save_cup_to_disk() - unable to open save file'%s'",
                  file_name);
    report_failure(kSource, __LINE__, scratch_text);
    return;
  }
  const int32_t has_stats = stats ? 1 : 0;
  bool ok = write_fields(f, file_name, sizeof file_name) && write_fields(f, &has_stats);
  if (ok && stats) ok = stats->save_to_file(f) == 1;
  if (ok) save_own_fields(f);
  const int32_t has_averages = averages ? 1 : 0;
  if (!rec) report_failure(kSource, __LINE__);
  const int32_t saved_record = rec ? record_id : -1;
  // The items carry no labels, so their order and widths must match read_cup_file step by step. A
  // field added or moved here has to be added or moved there as well.
  ok = ok && write_fields(f, &prize_pot) && write_fields(f, &squad_rules) && write_fields(f, &weight) &&
       write_fields(f, &spare_byte) && write_fields(f, &results_recorded) && write_fields(f, &venue_stadium) &&
       write_fields(f, &subs_named) && write_fields(f, &subs_allowed) && write_fields(f, &detailed) &&
       write_fields(f, &finished) && write_fields(f, &round_count) && write_fields(f, &team_count) &&
       write_fields(f, &year) && write_fields(f, &current_round) && write_fields(f, &drawn_rounds) &&
       write_fields(f, &scope) && write_fields(f, &stage_code) && write_fields(f, &chain_prev) &&
       write_fields(f, &chain_next) && write_fields(f, &has_averages) && write_fields(f, &average_count);
  if (ok && averages && average_count > 0) ok = write_fields(f, averages, static_cast<std::size_t>(average_count));
  ok = ok && write_fields(f, &saved_record) && write_cup_tables(f, *this);
  // Only the stages that exist are written, so that the file always reads back.
  int32_t saved_last = stages ? std::min(last_stage, stage_capacity - 1) : -1;
  // The first stage that cannot be saved cuts the list short, because the file holds only the last
  // index and no gaps. With stages 0 to 3 and stage 2 missing, saved_last becomes 1 and stage 3 is
  // left out too.
  for (int32_t s = 0; s <= saved_last; ++s) {
    if (!stage_can_be_saved(stages[s])) {
      report_failure(kSource, __LINE__);
      saved_last = s - 1;
    }
  }
  ok = ok && write_fields(f, &stage_capacity) && write_fields(f, &saved_last) && write_fields(f, &parent_stage);
  for (int32_t s = 0; ok && s <= saved_last; ++s) ok = save_stage_entry(f, stages[s]);
  // The count drops to 0 without a list, but an existing list is written at its full capacity even
  // when no entrant is in use. The reader stops at a count of 0, which does no harm because the
  // list is the last item in the file.
  const int16_t saved_entrants = entrants ? entrant_count : 0;
  ok = ok && write_fields(f, &entrant_capacity) && write_fields(f, &saved_entrants);
  if (ok && entrants && entrant_capacity > 0) ok = write_fields(f, entrants, static_cast<std::size_t>(entrant_capacity));
  // Buffered data may reach the disk only at the close, so a failed close counts as a failed save.
  if (tracked_fclose(f) != 0) ok = false;
  if (!ok) report_failure(kSource, __LINE__, file_name, FailureKind::disk_space);
}

// Returns 1 for a cup read in full and 0 when there is no file or it could not be used.
int CUP::load_from_disk(int by_id) {
  make_comp_file_name(file_name, record(), by_id ? record_id : year, "tmp");
  // A running cup's file is part of every save (the load checks those it missed).
  std::FILE* f = by_id ? open_saved_temp_file(file_name) : tracked_fopen(make_path("KV3_TEMP", file_name), "rb");
  if (!f) return 0;
  const int result = read_cup_file(f);
  tracked_fclose(f);
  return result;
}

int CUP::read_cup_file(std::FILE* f) {
  // The version id can be negative, and its size alone picks the form of the flags: 253970 and
  // -253970 both mean the older one, 253971 the wide one.
  const int32_t version = save_version_id < 0 ? -save_version_id : save_version_id;
  const bool wide = version >= CUP_WIDE_FLAGS_VERSION;
  // The first items: a short read is reported and the cup is set up afresh.
  char saved_name[COMP_FILE_NAME_SIZE];
  int32_t has_stats = 0;
  // The saved name is read to move past it and is not compared with file_name.
  if (!read_fields(f, saved_name, sizeof saved_name) || !read_fields(f, &has_stats)) {
    report_failure(kSource, __LINE__, file_name, FailureKind::load_game);
    return 0;
  }
  delete stats;
  stats = nullptr;
  if (has_stats == 1) {
    stats = new (std::nothrow) COMP_STATS(this);
    if (!stats) {
      cup_load_failed(kSource, __LINE__, nullptr, FailureKind::memory);
      return 0;
    }
    if (!stats->load_from_file(f)) {
      delete stats;
      stats = nullptr;
      return 0;
    }
  }
  // What has been read is let go, so that nothing half-built stays.
  const auto abandon = [&]() {
    clear_cup_tables(*this);
    free_stages();
    entrant_count = 0;
    return 0;
  };
  // Reports the fault with the line where it was found, then lets go of what was read. The result
  // is 0, so a caller can return it directly.
  const auto fail = [&](int line, const char* description = nullptr, FailureKind kind = FailureKind::load_game) {
    cup_load_failed(kSource, line, description ? description : file_name, kind);
    return abandon();
  };
  // A class's own fields fail through the same road.
  const int failures_before = g_cup_load_failures;
  load_own_fields(f);
  if (g_cup_load_failures != failures_before) return abandon();
  // Up to item 13 a short file is reported and the cup is set up afresh; items 11 and 12
  // and everything after 13 are fatal.
  if (!read_fields(f, &prize_pot) || !read_fields(f, &squad_rules) || !read_fields(f, &weight) ||
      !read_fields(f, &spare_byte) || !read_cup_flag_word(f, wide, results_recorded) ||
      !read_fields(f, &venue_stadium)) {
    report_failure(kSource, __LINE__, file_name, FailureKind::load_game);
    return 0;
  }
  if (!read_fields(f, &subs_named) || !read_fields(f, &subs_allowed)) return fail(__LINE__);
  if (!read_cup_flag_word(f, wide, detailed)) {
    report_failure(kSource, __LINE__, file_name, FailureKind::load_game);
    return 0;
  }
  // The old tables must go before the new counts arrive, since read_cup_tables would otherwise
  // reuse tables of the old size.
  clear_cup_tables(*this);
  free_stages();
  // The counts are read into locals and reach the cup after the checks. Until then round_count and
  // team_count stay 0, so an early abandon does not deal with rows that were not allocated.
  int16_t rounds_read = 0, teams_read = 0;
  int32_t has_averages = 0, saved_record = -1;
  int16_t averages_read = 0;
  if (!read_fields(f, &finished) || !read_fields(f, &rounds_read) || !read_fields(f, &teams_read) ||
      !read_fields(f, &year) || !read_fields(f, &current_round) || !read_fields(f, &drawn_rounds) ||
      !read_fields(f, &scope) || !read_fields(f, &stage_code) || !read_fields(f, &chain_prev) ||
      !read_fields(f, &chain_next) || !read_fields(f, &has_averages) || !read_fields(f, &averages_read))
    return fail(__LINE__);
  // Both round numbers may equal the number of rounds but not pass it: with 5 rounds, 0 to 5 are
  // accepted and 6 is refused.
  if (rounds_read < 0 || teams_read < 0 || averages_read < 0 || current_round < 0 || current_round > rounds_read ||
      drawn_rounds < 0 || drawn_rounds > rounds_read)
    return fail(__LINE__);
  delete[] averages;
  averages = nullptr;
  average_count = averages_read;
  if (has_averages && average_count > 0) {
    if (bytes_to_end(f) < static_cast<long>(average_count) * static_cast<long>(sizeof(AVERAGE_RECORD)))
      return fail(__LINE__);
    averages = new (std::nothrow) AVERAGE_RECORD[static_cast<std::size_t>(average_count)];
    if (!averages) return fail(__LINE__, "CUP::load_from_disk() - Unable to allocate memory", FailureKind::memory);
    if (!read_fields(f, averages, static_cast<std::size_t>(average_count)))
      return fail(__LINE__);
  }
  if (!read_fields(f, &saved_record)) return fail(__LINE__, "CUP::load_from_disk() - Unable to read 'comp_id'");
  // A record of -1 is a cup saved without one. Any other number must name a competition in the
  // loaded database before it becomes record_id.
  if (saved_record != -1 && !comp_at(saved_record)) return fail(__LINE__);
  record_id = saved_record;
  round_count = rounds_read;
  team_count = teams_read;
  if (!read_cup_tables(f, *this, nullptr, kSource)) return abandon();
  int32_t capacity = 0, last = -1;
  if (!read_fields(f, &capacity) || !read_fields(f, &last) || !read_fields(f, &parent_stage)) return fail(__LINE__);
  // This also refuses a negative capacity: last must be at least -1 and below capacity, so
  // capacity cannot be less than 0.
  if (capacity > CUP_MAX_STAGES || last < -1 || last >= capacity) return fail(__LINE__);
  stage_capacity = capacity;
  // last_stage rises as each stage arrives, so if one fails to load, the cup's range covers just
  // the stages already there.
  last_stage = -1;
  if (stage_capacity > 0) {
    stages = new (std::nothrow) COMP*[static_cast<std::size_t>(stage_capacity)]();
    if (!stages) return fail(__LINE__, nullptr, FailureKind::memory);
  }
  for (int32_t s = 0; s <= last; ++s) {
    COMP* stage = load_stage_entry(f);
    if (!stage) return abandon();
    stages[s] = stage;
    last_stage = s;
  }
  int16_t capacity_read = 0, count_read = 0;
  if (!read_fields(f, &capacity_read) || !read_fields(f, &count_read)) return fail(__LINE__);
  if (capacity_read < 0 || count_read < 0 || count_read > capacity_read) return fail(__LINE__);
  // The whole list is read, spare entries included, so the file must hold capacity_read entries
  // and not just count_read.
  if (count_read > 0 && bytes_to_end(f) < static_cast<long>(capacity_read) * static_cast<long>(sizeof(ENTRANT)))
    return fail(__LINE__);
  // An entrant list the cup already has always holds entrant_capacity entries.
  const bool new_list = count_read > 0 || (entrants && capacity_read != entrant_capacity);
  entrant_capacity = capacity_read;
  entrant_count = count_read;
  if (new_list) {
    delete[] entrants;
    entrants = new (std::nothrow) ENTRANT[static_cast<std::size_t>(entrant_capacity)];
    if (!entrants)
      return fail(__LINE__, "CUP::load_from_disk() : Unable to create comp teams array", FailureKind::memory);
    // Marks the entries as having no club. This matters for a count of 0, where nothing is read
    // over them.
    for (int i = 0; i < entrant_capacity; ++i) entrants[i] = {-1, 0, 0};
  }
  if (entrant_count == 0) return 1;
  if (!read_fields(f, entrants, static_cast<std::size_t>(entrant_capacity))) return fail(__LINE__);
  // Only the entrants in use name clubs; the rest of the list is carried as it was.
  for (int i = 0; i < entrant_count; ++i)
    if (!is_saved_club_id(entrants[i].club)) return fail(__LINE__);
  return 1;
}
