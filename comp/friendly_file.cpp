// "Friendly.tmp": the friendly competition's state in the saved game. Every club and
// nation is kept as its table index (-1 none). The reader checks every count and index
// against the tables it fills; a file that fails leaves the empty start.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "comp/comp_file.h"
#include "comp/friendly.h"
#include "comp/league_stage.h"
#include "comp/mini_cup.h"
#include "database/database.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {
// Writes the friendly competition to one binary file and reads it back in the same field order, so
// save_file and load_file must change together. Pointers are not stored: queued tournaments go out
// as a table position, queued decisions as a date and a club. The reader turns these back into
// pointers, which is why tournaments and matches come before the queues that refer to them.
// load_from_disk wraps the reader and empties the state again after a failure.
constexpr const char* kSource = "friendly";
// More records in one list than this are not believed.
constexpr int32_t LIST_LIMIT = 1 << 20;

// With db_club_count at 100, -1 and 0 to 99 pass, while -2 and 100 fail.
bool club_index_ok(int32_t club) { return club == -1 || (club >= 0 && club < db_club_count); }
bool nation_index_ok(int32_t nation) { return nation == -1 || (nation >= 0 && nation < db_nation_count); }
// Also applied to the slots of a tour. FRIENDLY_DECLINED is the highest state accepted.
bool match_ok(const FRIENDLY_MATCH& m) {
  return club_index_ok(m.initiator) && club_index_ok(m.home) && club_index_ok(m.away) && m.state <= FRIENDLY_DECLINED;
}

// A list's records, the count first.
template <class T>
bool write_list(std::FILE* f, LLIST* list) {
  // A null list is written as a count of 0, so it reads back just like an empty one.
  const int32_t n = list ? list->count : 0;
  if (!write_fields(f, &n)) return false;
  for (LLIST_NODE* node = list ? list->first : nullptr; node; node = node->next)
    if (!write_fields(f, static_cast<const T*>(node->data))) return false;
  return true;
}
}  // namespace

void FRIENDLY::name_tournament_record(const FRIENDLY_TOURNAMENT& entry) {
  COMP_RECORD* rec = comp_at(first_tournament_id + entry.index);
  if (!rec) return;
  char name[FRIENDLY_TOURNAMENT_NAME_SIZE];
  std::memcpy(name, entry.name, sizeof name);
  // The stored name may fill its whole field without a closing zero, so the copy is closed before
  // copy_field reads it as a string.
  name[sizeof name - 1] = 0;
  rec->id = first_tournament_id + entry.index;
  copy_field(rec->name, sizeof rec->name, name);
  copy_field(rec->short_name, sizeof rec->short_name, name);
}

void FRIENDLY::save_to_disk(int) {
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", FRIENDLY_FILE), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, FRIENDLY_FILE, FailureKind::disk_io);
    return;
  }
  // A failed write is only reported. The caller gets no result, and the file is closed either way.
  if (!save_file(f)) report_failure(kSource, __LINE__, FRIENDLY_FILE, FailureKind::disk_io);
  tracked_fclose(f);
}

bool FRIENDLY::save_file(std::FILE* f) {
  // Without a table the counts go out as 0, whatever the members hold, so the loader never expects
  // rows that were not written.
  const int32_t rows = planned ? planned_count : 0;
  const int32_t capacity = planned ? planned_capacity : 0;
  if (!write_fields(f, &base_date) || !write_fields(f, &first_tournament_id) || !write_fields(f, &planned_cursor) ||
      !write_fields(f, &rows) || !write_fields(f, &capacity) || !write_fields(f, planned, static_cast<std::size_t>(rows)))
    return false;
  for (int i = 0; i < FRIENDLY_TOURNAMENTS; ++i) {
    FRIENDLY_TOURNAMENT t = tournaments[i];
    // In the file comp_slot is a plain flag that tells load_file whether to make the competition
    // again. It is set on a copy, so the live entry does not change.
    t.comp_slot = tournament_comps[i] ? 1u : 0u;
    if (!write_fields(f, &t)) return false;
  }
  for (COMP* comp : tournament_comps)
    if (comp) comp->save_to_disk(1);
  if (!write_list<FRIENDLY_MATCH>(f, matches)) return false;
  const int32_t queued = tournament_queue ? tournament_queue->count : 0;
  if (!write_fields(f, &queued)) return false;
  for (LLIST_NODE* n = tournament_queue ? tournament_queue->first : nullptr; n; n = n->next) {
    // The queue holds pointers into tournaments, which mean nothing in another run, so the entry's
    // position is stored instead.
    const uint8_t index = (*static_cast<FRIENDLY_TOURNAMENT**>(n->data))->index;
    if (!write_fields(f, &index)) return false;
  }
  const int32_t decisions = decision_queue ? decision_queue->count : 0;
  if (!write_fields(f, &decisions)) return false;
  for (LLIST_NODE* n = decision_queue ? decision_queue->first : nullptr; n; n = n->next) {
    const FRIENDLY_MATCH* m = *static_cast<FRIENDLY_MATCH**>(n->data);
    // Date and initiator are the key by which load_file looks the match up again with
    // find_friendly.
    if (!write_fields(f, &m->date) || !write_fields(f, &m->initiator)) return false;
  }
  if (!write_list<FRIENDLY_TOUR>(f, tours) || !write_fields(f, &last_international_day)) return false;
  for (int32_t nation = 0; nation < db_nation_count; ++nation) {
    LLIST* met = nations_met ? nations_met[nation] : nullptr;
    // This count is 16 bits wide, unlike the 32-bit counts of the other lists, and load_file reads
    // it at the same width.
    const int16_t c = met ? met->count : 0;
    if (!write_fields(f, &c)) return false;
    for (LLIST_NODE* n = met ? met->first : nullptr; n; n = n->next)
      if (!write_fields(f, static_cast<const int32_t*>(n->data))) return false;
  }
  return true;
}

int FRIENDLY::load_from_disk(int) {
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", FRIENDLY_FILE), "rb");
  // A missing file gives 0 before anything is cleared, while a file that fails part way leads to
  // start_empty below.
  if (!f) return 0;
  const int ok = load_file(f);
  tracked_fclose(f);
  // Nothing half read stays.
  if (ok != 1) start_empty();
  return ok;
}

int FRIENDLY::load_file(std::FILE* f) {
  start_empty();
  const auto fail = [](int line, const char* why) {
    report_failure(kSource, line, why);
    return 0;
  };
  // A list's count, checked; the list is made when it will hold something. -1 on failure.
  const auto open_list = [&](LLIST*& list, const char* what) -> int32_t {
    int32_t n = 0;
    const std::string count = std::string("Friendly.tmp: the count of ") + what;
    // fail returns 0, so taking 1 away gives the -1 that callers test for.
    if (!read_fields(f, &n)) return fail(__LINE__, (count + " is missing").c_str()) - 1;
    if (n < 0 || n > LIST_LIMIT) return fail(__LINE__, (count + " is out of range").c_str()) - 1;
    if (n > 0 && !(list = new (std::nothrow) LLIST)) return fail(__LINE__, "Friendly.tmp: no memory") - 1;
    if (list) list->init();
    return n;
  };
  // The saved id is read to keep the place in the file and then dropped. Record ids below come
  // from the current first_tournament_id.
  int16_t saved_first = 0;
  int32_t cursor = 0, count = 0, capacity = 0;
  if (!read_fields(f, &base_date) || !read_fields(f, &saved_first) || !read_fields(f, &cursor) ||
      !read_fields(f, &count) || !read_fields(f, &capacity))
    return fail(__LINE__, "Friendly.tmp: short header");
  // The cursor may equal the count, meaning that every row has been dealt with: count 10, capacity
  // 100 and cursor 10 pass, cursor 11 fails.
  if (count < 0 || capacity < count || capacity > FRIENDLY_PLANNED_LIMIT || cursor < 0 || cursor > count)
    return fail(__LINE__, "Friendly.tmp: planned friendlies out of range");
  if (capacity > 0) {
    planned = static_cast<PLANNED_FRIENDLY*>(std::calloc(static_cast<std::size_t>(capacity), sizeof(PLANNED_FRIENDLY)));
    if (!planned) return fail(__LINE__, "Friendly.tmp: no memory for the planned friendlies");
    planned_capacity = capacity;
    if (!read_fields(f, planned, static_cast<std::size_t>(count))) return fail(__LINE__, "Friendly.tmp: short plans");
    for (int32_t i = 0; i < count; ++i)
      if (!club_index_ok(planned[i].initiator) || !club_index_ok(planned[i].home) || !club_index_ok(planned[i].away))
        return fail(__LINE__, "Friendly.tmp: a planned friendly names no club");
    // Count and cursor are set only after every row has passed its checks.
    planned_count = count;
    planned_cursor = cursor;
  }
  for (int i = 0; i < FRIENDLY_TOURNAMENTS; ++i) {
    FRIENDLY_TOURNAMENT t;
    if (!read_fields(f, &t)) return fail(__LINE__, "Friendly.tmp: short tournaments");
    bool ok = club_index_ok(t.host);
    for (int k = 0; k < FRIENDLY_TOURNAMENT_CLUBS; ++k) ok = ok && club_index_ok(t.clubs[k]);
    if (!ok) return fail(__LINE__, "Friendly.tmp: a tournament names no club");
    t.name[sizeof t.name - 1] = 0;
    // The index comes from the position in the table, not from the file, because it selects both
    // the competition record and the place in tournament_comps.
    t.index = static_cast<uint8_t>(i);
    const bool had_comp = t.comp_slot != 0;
    // Cleared first and set again only when a competition is really made. An unknown kind, a
    // missing record or a lack of memory leaves the entry without one, and loading goes on.
    t.comp_slot = 0;
    tournaments[i] = t;
    if (t.host < 0 || !had_comp) continue;
    // The record gets its name before the competition is constructed from it.
    name_tournament_record(t);
    const COMP_RECORD* rec = comp_at(first_tournament_id + i);
    COMP* made = nullptr;
    if (rec && t.kind == FRIENDLY_TYPE_LEAGUE) made = new (std::nothrow) MINI_LEAGUE(rec);
    else if (rec && t.kind == FRIENDLY_TYPE_CUP) made = new (std::nothrow) MINI_CUP(rec);
    tournament_comps[i] = made;
    tournaments[i].comp_slot = made ? 1u : 0u;
  }
  int32_t n = 0;
  if ((n = open_list(matches, "matches")) < 0) return 0;
  for (int32_t i = 0; i < n; ++i) {
    FRIENDLY_MATCH m;
    if (!read_fields(f, &m) || !match_ok(m)) return fail(__LINE__, "Friendly.tmp: bad match");
    if (!matches->append(&m, sizeof m)) return fail(__LINE__, "Friendly.tmp: no memory");
  }
  if ((n = open_list(tournament_queue, "the tournament queue")) < 0) return 0;
  for (int32_t i = 0; i < n; ++i) {
    uint8_t index = 0;
    if (!read_fields(f, &index) || index >= FRIENDLY_TOURNAMENTS)
      return fail(__LINE__, "Friendly.tmp: bad tournament queue entry");
    // A queued position whose tournament has no host is passed over, not treated as an error.
    if (tournaments[index].host < 0) continue;
    FRIENDLY_TOURNAMENT* entry = &tournaments[index];
    if (!tournament_queue->append(&entry, sizeof entry)) return fail(__LINE__, "Friendly.tmp: no memory");
  }
  if ((n = open_list(decision_queue, "the decision queue")) < 0) return 0;
  for (int32_t i = 0; i < n; ++i) {
    DATE date;
    int32_t initiator = -1;
    if (!read_fields(f, &date) || !read_fields(f, &initiator) || !club_index_ok(initiator))
      return fail(__LINE__, "Friendly.tmp: bad decision queue entry");
    // The matches must already be loaded for this lookup. A decision whose match is not found is
    // left out.
    FRIENDLY_MATCH* record = initiator >= 0 ? find_friendly(&date, club_at(initiator)) : nullptr;
    if (record && !decision_queue->append(&record, sizeof record)) return fail(__LINE__, "Friendly.tmp: no memory");
  }
  if ((n = open_list(tours, "tours")) < 0) return 0;
  for (int32_t i = 0; i < n; ++i) {
    FRIENDLY_TOUR tour;
    if (!read_fields(f, &tour)) return fail(__LINE__, "Friendly.tmp: short tour");
    bool ok = club_index_ok(tour.club) && nation_index_ok(tour.nation) && tour.count >= 1 &&
              tour.count <= FRIENDLY_TOUR_SLOTS;
    // Every slot is checked, including those beyond tour.count.
    for (const FRIENDLY_MATCH& s : tour.slots) ok = ok && match_ok(s);
    if (!ok) return fail(__LINE__, "Friendly.tmp: bad tour");
    if (!tours->append(&tour, sizeof tour)) return fail(__LINE__, "Friendly.tmp: no memory");
  }
  if (!read_fields(f, &last_international_day)) return fail(__LINE__, "Friendly.tmp: no last international day");
  for (int32_t nation = 0; nation < db_nation_count; ++nation) {
    int16_t c = 0;
    if (!read_fields(f, &c)) return fail(__LINE__, "Friendly.tmp: no count of nations met");
    // A nation cannot have met more nations than the table holds.
    if (c < 0 || c > db_nation_count) return fail(__LINE__, "Friendly.tmp: bad count of nations met");
    LLIST* met = nations_met ? nations_met[nation] : nullptr;
    if (nations_met && !met) {
      if (!(met = nations_met[nation] = new (std::nothrow) LLIST)) return fail(__LINE__, "Friendly.tmp: no memory");
      met->init();
    }
    // Old entries go before the saved ones are added. When nations_met is null the ids are still
    // read and checked, which keeps the reading position right for the next nation.
    if (met) met->clear();
    for (int16_t k = 0; k < c; ++k) {
      int32_t other = -1;
      if (!read_fields(f, &other) || other < 0 || other >= db_nation_count)
        return fail(__LINE__, "Friendly.tmp: bad nation met");
      if (met && !met->append(&other, sizeof other)) return fail(__LINE__, "Friendly.tmp: no memory");
    }
  }
  return 1;
}
