// Loading the world from its index and table files, and writing them back.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"

#include <array>
#include "database/db_links.h"
#include "database/db_names.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/world_scales.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/textutil.h"

namespace {

// A backslash is added only when the folder does not already end in a separator: "data" gives
// "data\index.dat" and "data/" gives "data/index.dat". A null or empty folder gives the bare name.
std::string join_path(const char* folder, const char* name) {
  std::string p = folder ? folder : "";
  if (!p.empty() && p.back() != '\\' && p.back() != '/') p += '\\';
  return p + name;
}

// The result is always 0, so a caller can record the reason and leave in one return statement.
int fail_load(const std::string& why) {
  // The reason is kept for the caller; the loader itself shows nothing.
  set_database_load_error(why.c_str());
  return 0;
}

// Zeroing alone is not enough for a blank person: 0 is a valid index, so each link has to be set
// to none or it would point at the first record of its table.
STAFF empty_person(int32_t index) {
  STAFF s{};
  s.id = index;
  s.first_name = NO_LINK;
  s.second_name = NO_LINK;
  s.common_name = NO_LINK;
  s.birth_date = DEFAULT_RECORD_DATE;
  s.age = 1971;
  s.nationality = NO_LINK;
  s.second_nationality = NO_LINK;
  s.national_team = NO_LINK;
  s.national_job_date = DEFAULT_RECORD_DATE;
  s.national_contract_end = DEFAULT_RECORD_DATE;
  s.club = NO_LINK;
  s.club_job_date = DEFAULT_RECORD_DATE;
  s.contract_end = DEFAULT_RECORD_DATE;
  s.person_type = PERSON_UNUSED;
  s.player_data = NO_LINK;
  s.preferences = NO_LINK;
  s.non_player_data = NO_LINK;
  return s;
}

NON_PLAYER new_non_player(int32_t index) {
  NON_PLAYER n{};
  n.id = index;
  CLEAR_LINKS(n.people);
  return n;
}

STAFF_PREFERENCES new_preferences(int32_t index) {
  STAFF_PREFERENCES p{};
  p.id = index;
  CLEAR_LINKS(p.favourite_clubs);
  CLEAR_LINKS(p.disliked_clubs);
  CLEAR_LINKS(p.favourite_people);
  CLEAR_LINKS(p.disliked_people);
  return p;
}

// The text stays zeroed and so reads as an empty name; the seat's person links to this record by
// its index.
NAME_RECORD seat_name(int32_t index) {
  NAME_RECORD n{};
  n.id = index;
  n.nation = -1;
  n.frequency = 1;
  return n;
}

// The links are set to none because a zeroed one would tie the spare to the first continent,
// nation and colour.
COMP_RECORD spare_comp(int32_t index) {
  COMP_RECORD c{};
  c.id = index;
  c.continent = NO_LINK;
  c.nation = NO_LINK;
  c.colours[0] = NO_LINK;
  c.colours[1] = NO_LINK;
  return c;
}

// Where each kind's records go, and how many the file holds.
struct Placement {
  void* records = nullptr;
  int32_t count = 0;
};

// The files the tables come from: plain files of a folder, or members of a saved game.
// A member is read whole once and then served as a stream over its bytes, so that both
// kinds go through the same checked readers.
class TableSource {
 public:
  TableSource(const char* path, bool archive) : path_(path ? path : ""), archive_(archive) {}
  ~TableSource() = default;
  TableSource(const TableSource&) = delete;
  TableSource& operator=(const TableSource&) = delete;

  // The loader opens a table once to measure it and again to read it, so an unpacked member is
  // kept and the second call costs no unpacking. Each stream starts at position 0, must be closed
  // with close(), and for a member reads the bytes held in members_, so it must not outlive this
  // object.
  FILE* open(const char* name) {
    if (!archive_) return tracked_fopen(join_path(path_.c_str(), name).c_str(), "rb");
    auto found = members_.find(to_key(name));
    if (found == members_.end()) {
      std::vector<uint8_t> bytes;
      if (!read_member(name, bytes)) return nullptr;
      // Only a complete read is stored; after a failed one the next open tries again. Adding to
      // the map does not move the vectors already in it, so streams open on them stay valid.
      found = members_.emplace(to_key(name), std::move(bytes)).first;
    }
    std::vector<uint8_t>& bytes = found->second;
    // Some C libraries refuse a memory stream of size 0.
    if (bytes.empty()) return std::fopen("/dev/null", "rb");
    return fmemopen(bytes.data(), bytes.size(), "rb");
  }
  // Mirrors open(): member streams come from plain fopen or fmemopen and must not go to
  // tracked_fclose. Null is ignored.
  void close(FILE* f) {
    if (!f) return;
    if (archive_)
      std::fclose(f);
    else
      tracked_fclose(f);
  }

 private:
  // Members are cached under a lower-case key, so two spellings of one name share the same bytes.
  static std::string to_key(const char* name) {
    std::string k = name;
    for (char& c : k) c = static_cast<char>(to_lower(static_cast<unsigned char>(c)));
    return k;
  }
  // Returns false for a member that cannot be opened or that grows past the ceiling; the caller
  // then throws the partial bytes away. The chunk buffer is static and shared, so two reads must
  // not run at once.
  bool read_member(const char* name, std::vector<uint8_t>& out) {
    ZFILE* z = zopen(path_.c_str(), name, ZIP_READ, 0, ZIP_STORED);
    if (!z) return false;
    // Read in chunks: the size the directory claims is not trusted for the allocation.
    static uint8_t chunk[1 << 16];
    bool ok = true;
    std::size_t got;
    while (ok && (got = zread(chunk, 1, sizeof chunk, z)) > 0) {
      out.insert(out.end(), chunk, chunk + got);
      // Tested after the append, so the vector can pass the ceiling by at most one chunk of 65536
      // bytes before the loop stops.
      ok = out.size() <= kMaxMemberBytes;
    }
    zclose(z);
    return ok;
  }
  // The sizes were checked before the load; this holds should a member outgrow its entry.
  static constexpr std::size_t kMaxMemberBytes = SAVE_UNPACKED_CEILING;

  std::string path_;
  bool archive_;
  std::map<std::string, std::vector<uint8_t>> members_;
};

}  // namespace

// The pointers are borrowed from the live tables, so the result must be used before a table is
// reallocated or pruned.
std::array<SAVED_TABLE, TABLE_DIRECTORY_SIZE> saved_tables() {
  // Tables that share one block are split by subtraction. With 100 clubs of which 20 are nation
  // clubs, the clubs entry gets 80 and the nation clubs entry 20. The extra competitions belong to
  // neither competition entry, so the writer must add them itself.
  const int32_t extra = db_extra_comp_records;
  return {{
      {KIND_CONTINENTS, db_continents, db_continent_count},
      {KIND_OFFICIALS, db_officials, db_official_count},
      {KIND_FIRST_NAMES, db_first_names, db_first_name_count},
      {KIND_SECOND_NAMES, db_second_names, db_second_name_count},
      {KIND_COMMON_NAMES, db_common_names, db_common_name_count},
      {KIND_CITIES, db_cities, db_city_count},
      {KIND_CLUBS, db_clubs, db_club_count - db_nation_club_count},
      {KIND_NATION_CLUBS, db_nation_clubs, db_nation_club_count},
      {KIND_STAFF_COMPS, db_staff_comps, db_staff_comp_count},
      {KIND_CLUB_COMPS, db_comps, db_comp_count - db_nation_comp_count - extra},
      {KIND_NATION_COMPS, db_nation_comps, db_nation_comp_count},
      {KIND_STAFF_COMP_HISTORY, db_staff_comp_history, db_staff_comp_history_count},
      {KIND_CLUB_COMP_HISTORY, db_comp_history, db_comp_history_count - db_nation_comp_history_count},
      {KIND_NATION_COMP_HISTORY, db_nation_comp_history, db_nation_comp_history_count},
      {KIND_COLOURS, db_colours, db_colour_count},
      {KIND_NATIONS, db_nations, db_nation_count},
      {KIND_STADIUMS, db_stadiums, db_stadium_count},
      {KIND_STAFF, db_staff, db_staff_count},
      {KIND_STAFF_PREFERENCES, db_staff_preferences, db_staff_preference_count},
      {KIND_NON_PLAYERS, db_non_players, db_non_player_count},
      {KIND_PLAYERS, db_players, db_player_count},
      {KIND_STAFF_HISTORY, db_staff_history, db_staff_history_count},
  }};
}

namespace {
// Declared ahead because the two public loaders come before the definition.
int load_world(const char* path, int archive, bool whole);
}  // namespace

int load_database(const char* path, int archive) { return load_world(path, archive, true); }
int load_database_tables(const char* path, int archive) { return load_world(path, archive, false); }

namespace {
// Runs in stages: read the index, measure the files, allocate the tables, fill in the records no
// file holds, read the files, then check and repair. A failure returns at once and leaves what was
// built to the free at the start of the next load.
int load_world(const char* path, int archive, bool whole) {
  free_world_database();
  set_database_load_error("");
  // What a saved game claims is checked before any of it is unpacked.
  if (archive && !check_saved_game_sizes(path)) return 0;
  start_database_progress("Loading database", 46);
  take_names_files(path, archive);
  database_progress_step();

  TableSource source(path, archive != 0);
  DB_INDEX index;
  {
    FILE* f = source.open("index.dat");
    if (!f) return fail_load("cannot open index.dat");
    const int ok = read_index_stream(f, index);
    source.close(f);
    // No fail_load here, since the index reader has already set its own reason.
    if (!ok) return 0;
  }
  remember_loaded_index(index);
  database_progress_step();

  // Find each kind's entry and check its file holds what the entry says, before any
  // table is allocated.
  const TABLE_ENTRY* entry_of[TABLE_KIND_COUNT] = {};
  // Kinds whose missing file is accepted. They count as holding 0 records and the reading pass
  // skips them.
  bool dropped[TABLE_KIND_COUNT] = {};
  for (const TABLE_ENTRY& e : index.entries) {
    // A directory may have blank slots: a save with version 1 people writes no preferences table
    // and fills 21 of the 22.
    if (e.name[0] == 0 || e.kind == KIND_NO_TABLE) continue;
    entry_of[e.kind] = &e;
    const int size = table_record_size(e.kind, e.version);
    if (size == 0) return fail_load("a table of a version the readers do not take");
    // Held in 64 bits so that the sum and the product with the record size below cannot overflow
    // 32 bits.
    long long records = e.count;
    // The extra competitions follow the nation competitions in the same file but are not in the
    // entry's count. With 30 counted and 4 extra, the file must hold 34 records.
    if (e.kind == KIND_NATION_COMPS) records += index.extra_comp_records;
    // An empty table needs no file (a saved game holds no member for it).
    if (records == 0) continue;
    FILE* f = source.open(e.name);
    if (!f) {
      // The game lets go of the staff history once its people's careers are built; the
      // award winners' history it keeps, and a save holds it.
      if (e.kind == KIND_STAFF_HISTORY || (e.kind == KIND_STAFF_COMP_HISTORY && !archive)) {
        dropped[e.kind] = true;
        continue;
      }
      return fail_load(std::string("cannot open ") + e.name);
    }
    // Stays -1 when the seek fails, and the file is then refused like a short one.
    long long file_size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) file_size = std::ftell(f);
    source.close(f);
    // A longer file is accepted. At offset 0, 100 records of 50 bytes need 5000 bytes, so 4999
    // fails and 6000 passes.
    if (file_size < 0 || static_cast<long long>(e.offset) + records * size > file_size)
      return fail_load(std::string(e.name) + " is shorter than its entry");
  }
  // The records a kind's file holds, without the extra competitions; 0 when the directory has no
  // entry for it or its file was dropped. The sizes below build on this, not on the entries.
  auto file_count = [&](int kind) -> int64_t {
    return entry_of[kind] && !dropped[kind] ? entry_of[kind]->count : 0;
  };
  // Each nation has a first and a second national side in the club table, so 3 nations need
  // exactly 6 nation clubs.
  if (file_count(KIND_NATION_CLUBS) != 2 * file_count(KIND_NATIONS))
    return fail_load("the nation clubs are not two per nation");
  const int64_t club_total = file_count(KIND_CLUBS) + file_count(KIND_NATION_CLUBS);
  if (index.has_club_order && static_cast<int64_t>(index.club_order.size()) != club_total)
    return fail_load("the club order does not match the clubs");

  // The seats a world holds are its last people: its tables must hold at least them.
  for (int kind : {KIND_STAFF, KIND_NON_PLAYERS})
    if (file_count(kind) < index.human_records) return fail_load("fewer people than the seats it holds");
  // The seats still to be made. A file with none gets all HUMAN_SEATS; a world saved after a load
  // already holds them and gets 0.
  const int h = HUMAN_SEATS - index.human_records;
  // An index flag of 0 means base data, which also gets the virtual people and, at the end, the
  // second sides' reputations.
  const bool base = index.flag == 0;
  const int64_t virtual_people = base ? VIRTUAL_PEOPLE : 0;
  const bool old_people = entry_of[KIND_STAFF] && entry_of[KIND_STAFF]->version == 1;
  db_index_flag = index.flag;
  db_human_records = index.human_records;
  db_extra_comp_records = index.extra_comp_records;

  // Clubs and nation clubs share one block, nation clubs last, so one index reaches both.
  // db_nation_clubs points into that block and is not an allocation of its own.
  allocate_table(db_clubs, club_total);
  db_club_count = static_cast<int32_t>(club_total);
  db_nation_club_count = static_cast<int32_t>(file_count(KIND_NATION_CLUBS));
  db_nation_clubs = db_clubs + file_count(KIND_CLUBS);
  allocate_table(db_nations, file_count(KIND_NATIONS));
  db_nation_count = static_cast<int32_t>(file_count(KIND_NATIONS));
  allocate_table(db_continents, file_count(KIND_CONTINENTS));
  db_continent_count = static_cast<int32_t>(file_count(KIND_CONTINENTS));
  allocate_table(db_cities, file_count(KIND_CITIES));
  db_city_count = static_cast<int32_t>(file_count(KIND_CITIES));
  allocate_table(db_stadiums, file_count(KIND_STADIUMS));
  db_stadium_count = static_cast<int32_t>(file_count(KIND_STADIUMS));
  allocate_table(db_colours, file_count(KIND_COLOURS));
  db_colour_count = static_cast<int32_t>(file_count(KIND_COLOURS));
  // Added people go behind those of the file, so indexes stored in the files stay valid.
  const int64_t staff_total = file_count(KIND_STAFF) + h + virtual_people;
  // PEOPLE_HEADROOM goes to the allocation only; the count set next leaves it out, so loops over
  // the people do not reach that room.
  allocate_table(db_staff, staff_total, PEOPLE_HEADROOM);
  db_staff_count = static_cast<int32_t>(staff_total);
  allocate_table(db_players, file_count(KIND_PLAYERS), PEOPLE_HEADROOM);
  db_player_count = static_cast<int32_t>(file_count(KIND_PLAYERS));
  // Every virtual person and every new seat gets a non-player record, so both tables grow by the
  // same number.
  const int64_t non_player_total = file_count(KIND_NON_PLAYERS) + h + virtual_people;
  allocate_table(db_non_players, non_player_total);
  db_non_player_count = static_cast<int32_t>(non_player_total);
  // Virtual people have no preferences record, so only the seats add to this table.
  const int64_t preference_total = file_count(KIND_STAFF_PREFERENCES) + h;
  allocate_table(db_staff_preferences, preference_total);
  db_staff_preference_count = static_cast<int32_t>(preference_total);
  if (!dropped[KIND_STAFF_HISTORY]) {
    allocate_table(db_staff_history, file_count(KIND_STAFF_HISTORY));
    db_staff_history_count = static_cast<int32_t>(file_count(KIND_STAFF_HISTORY));
  }
  allocate_table(db_officials, file_count(KIND_OFFICIALS));
  db_official_count = static_cast<int32_t>(file_count(KIND_OFFICIALS));
  allocate_table(db_staff_comps, file_count(KIND_STAFF_COMPS));
  db_staff_comp_count = static_cast<int32_t>(file_count(KIND_STAFF_COMPS));
  if (!dropped[KIND_STAFF_COMP_HISTORY]) {
    allocate_table(db_staff_comp_history, file_count(KIND_STAFF_COMP_HISTORY));
    db_staff_comp_history_count = static_cast<int32_t>(file_count(KIND_STAFF_COMP_HISTORY));
  }
  // The table is laid out as club competitions, nation competitions, then the spares. The sums
  // further down that count back from the end rely on this order.
  const int64_t comp_total = file_count(KIND_CLUB_COMPS) + file_count(KIND_NATION_COMPS) + SPARE_COMP_RECORDS;
  allocate_table(db_comps, comp_total);
  db_comp_count = static_cast<int32_t>(comp_total);
  db_nation_comp_count = static_cast<int32_t>(file_count(KIND_NATION_COMPS));
  db_nation_comps = db_comps + file_count(KIND_CLUB_COMPS);
  const int64_t history_total = file_count(KIND_CLUB_COMP_HISTORY) + file_count(KIND_NATION_COMP_HISTORY);
  allocate_table(db_comp_history, history_total);
  db_comp_history_count = static_cast<int32_t>(history_total);
  db_nation_comp_history_count = static_cast<int32_t>(file_count(KIND_NATION_COMP_HISTORY));
  db_nation_comp_history = db_comp_history + file_count(KIND_CLUB_COMP_HISTORY);
  // Each new seat gets a record of its own in all three name tables, so naming one seat changes
  // nobody else's name.
  allocate_table(db_first_names, file_count(KIND_FIRST_NAMES) + h);
  db_first_name_count = static_cast<int32_t>(file_count(KIND_FIRST_NAMES) + h);
  allocate_table(db_second_names, file_count(KIND_SECOND_NAMES) + h);
  db_second_name_count = static_cast<int32_t>(file_count(KIND_SECOND_NAMES) + h);
  allocate_table(db_common_names, file_count(KIND_COMMON_NAMES) + h);
  db_common_name_count = static_cast<int32_t>(file_count(KIND_COMMON_NAMES) + h);
  // Owned by this function from here on, so every return before the split has to free it first.
  STAFF_V1* old_staff = nullptr;
  if (old_people) allocate_table(old_staff, file_count(KIND_STAFF));
  if (index.has_club_order) {
    allocate_table(db_club_order, club_total);
    // With no clubs the vector's data may be null, which memcpy does not accept even for 0 bytes.
    if (club_total > 0)
      std::memcpy(db_club_order, index.club_order.data(), static_cast<std::size_t>(club_total) * 4);
  }

  // Spare competitions, the virtual people of base data, then the missing seats.
  for (int i = 0; i < SPARE_COMP_RECORDS; ++i) {
    // The whole spare tail is filled first; extra competitions read from the file later overwrite
    // its leading records.
    const int32_t at = db_comp_count - SPARE_COMP_RECORDS + i;
    db_comps[at] = spare_comp(at);
  }
  for (int64_t v = 0; v < virtual_people; ++v) {
    // Counts back over the seats and the virtual people. In base data with 1000 people and no
    // seats in its file, the first virtual person lands at 1000, straight after them.
    const int32_t s = static_cast<int32_t>(db_staff_count - HUMAN_SEATS - virtual_people + v);
    const int32_t n = static_cast<int32_t>(db_non_player_count - HUMAN_SEATS - virtual_people + v);
    db_staff[s] = empty_person(s);
    // Set after empty_person, which leaves this link at none. The index differs from the person's
    // own because the two tables differ in length.
    db_staff[s].non_player_data = n;
    db_non_players[n] = new_non_player(n);
  }
  // Builds the seats from the end of each table backwards. The same j picks the matching record in
  // the people, names, preferences and non-player tables: j = 1 is the last record of each.
  for (int j = 1; j <= h; ++j) {
    const int32_t s = db_staff_count - j;
    STAFF& seat = db_staff[s];
    seat = empty_person(s);
    seat.seat_state = SEAT_FREE;
    NAME_RECORD* names[3] = {&db_first_names[db_first_name_count - j], &db_second_names[db_second_name_count - j],
                             &db_common_names[db_common_name_count - j]};
    *names[0] = seat_name(db_first_name_count - j);
    *names[1] = seat_name(db_second_name_count - j);
    *names[2] = seat_name(db_common_name_count - j);
    seat.first_name = db_first_name_count - j;
    seat.second_name = db_second_name_count - j;
    seat.common_name = db_common_name_count - j;
    db_staff_preferences[db_staff_preference_count - j] = new_preferences(db_staff_preference_count - j);
    seat.preferences = db_staff_preference_count - j;
    db_non_players[db_non_player_count - j] = new_non_player(db_non_player_count - j);
    seat.non_player_data = db_non_player_count - j;
  }

  // The count here is what the file holds, not the table's size. A table with added records would
  // otherwise be read past its file's end, over the seats and virtual people just built.
  Placement place[TABLE_KIND_COUNT];
  place[KIND_CLUBS] = {db_clubs, static_cast<int32_t>(file_count(KIND_CLUBS))};
  place[KIND_NATION_CLUBS] = {db_nation_clubs, db_nation_club_count};
  place[KIND_COLOURS] = {db_colours, db_colour_count};
  place[KIND_CONTINENTS] = {db_continents, db_continent_count};
  place[KIND_NATIONS] = {db_nations, db_nation_count};
  place[KIND_STADIUMS] = {db_stadiums, db_stadium_count};
  // Version 1 people have a record of another size, so they go to a buffer of their own and are
  // split once all tables are read.
  place[KIND_STAFF] = {old_people ? static_cast<void*>(old_staff) : db_staff, static_cast<int32_t>(file_count(KIND_STAFF))};
  place[KIND_OFFICIALS] = {db_officials, db_official_count};
  place[KIND_NON_PLAYERS] = {db_non_players, static_cast<int32_t>(file_count(KIND_NON_PLAYERS))};
  place[KIND_PLAYERS] = {db_players, db_player_count};
  place[KIND_STAFF_COMPS] = {db_staff_comps, db_staff_comp_count};
  place[KIND_CLUB_COMPS] = {db_comps, static_cast<int32_t>(file_count(KIND_CLUB_COMPS))};
  place[KIND_FIRST_NAMES] = {db_first_names, static_cast<int32_t>(file_count(KIND_FIRST_NAMES))};
  place[KIND_SECOND_NAMES] = {db_second_names, static_cast<int32_t>(file_count(KIND_SECOND_NAMES))};
  place[KIND_COMMON_NAMES] = {db_common_names, static_cast<int32_t>(file_count(KIND_COMMON_NAMES))};
  place[KIND_NATION_COMPS] = {db_nation_comps, db_nation_comp_count};
  place[KIND_STAFF_HISTORY] = {db_staff_history, db_staff_history_count};
  place[KIND_STAFF_COMP_HISTORY] = {db_staff_comp_history, db_staff_comp_history_count};
  place[KIND_CLUB_COMP_HISTORY] = {db_comp_history, static_cast<int32_t>(file_count(KIND_CLUB_COMP_HISTORY))};
  place[KIND_NATION_COMP_HISTORY] = {db_nation_comp_history, db_nation_comp_history_count};
  place[KIND_CITIES] = {db_cities, db_city_count};
  place[KIND_STAFF_PREFERENCES] = {db_staff_preferences, static_cast<int32_t>(file_count(KIND_STAFF_PREFERENCES))};

  for (const TABLE_ENTRY& e : index.entries) {
    if (e.name[0] == 0 || e.kind == KIND_NO_TABLE || dropped[e.kind]) continue;
    database_progress_step();
    // Extra competitions can exist without any nation competition. With a count of 0 and 4 extra
    // the file must still be opened.
    if (e.count == 0 && !(e.kind == KIND_NATION_COMPS && db_extra_comp_records > 0)) continue;
    FILE* f = source.open(e.name);
    if (!f) {
      std::free(old_staff);
      return fail_load(std::string("cannot open ") + e.name);
    }
    // A failed seek skips the read and is reported as a short file.
    int ok = std::fseek(f, e.offset, SEEK_SET) == 0 &&
             read_table_records(f, e.kind, e.version, place[e.kind].count, place[e.kind].records);
    // No second seek is needed, as the stream already stands behind the nation competitions. The
    // records go to the start of the spare tail, which has room for SPARE_COMP_RECORDS of them.
    if (ok && e.kind == KIND_NATION_COMPS && db_extra_comp_records > 0)
      ok = read_table_records(f, e.kind, e.version, db_extra_comp_records,
                              db_comps + (db_comp_count - SPARE_COMP_RECORDS));
    source.close(f);
    if (!ok) {
      std::free(old_staff);
      return fail_load(std::string(e.name) + " is short");
    }
  }
  // From here the spares and seats made above count as the world's own, so the next save writes
  // them all. Setting these earlier would make the loop above look for records the file does not
  // hold.
  db_extra_comp_records = SPARE_COMP_RECORDS;
  db_human_records = HUMAN_SEATS;

  // Must come before the link check, since the split fills the people and preferences whose links
  // are checked there.
  if (old_people) {
    split_old_people(old_staff, static_cast<int32_t>(file_count(KIND_STAFF)), entry_of[KIND_STAFF_PREFERENCES] != nullptr);
    std::free(old_staff);
  }
  db_language = index.flag ? index.language : 0;
  // A record's own index is its position, whatever it held; a link outside the world is
  // set right in base data and is damage in a world the game saved.
  renumber_own_indexes();
  // Needs every table read and every count final, since the counts are the bounds.
  const int32_t unlinked = resolve_database_indexes(0);
  if (archive && unlinked) return fail_load("a record links to none of its world");
  // The name check is for saved games only; a null answer means no fault.
  if (const char* why = archive ? saved_names_fault() : nullptr) return fail_load(why);
  database_progress_step();
  if (std::string why; !check_world_scales(why)) return fail_load(why);
  // A leftover of the game's own temporary files; a file of that name elsewhere is not ours.
  delete_temp_files("duff.out");
  // The well-known records are found before the repairs, which ask for some of them
  // (the nations without reserve sides).
  if (whole) {
    resolve_index_globals();
    repair_loaded_people(archive);
  }
  database_progress_step();
  if (base) {
    for (int32_t n = 0; n < db_nation_count; ++n) {
      CLUB* first = club_at(first_national_team_index(n));
      CLUB* second = club_at(second_national_team_index(n));
      // Base data only: the second side gets half the first side's reputation, rounded down for
      // positive values, so 7001 gives 3500. A nation lacking either side is left alone.
      if (first && second) second->reputation = static_cast<int16_t>(first->reputation / 2);
    }
  }
  finish_database_progress();
  return 1;
}
}  // namespace

// Expects db_staff to be allocated already, with the seats at its end, and makes the preferences
// table itself.
void split_old_people(STAFF_V1* old_staff, int32_t count, bool preferences_loaded) {
  // Old people bring their preferences with them, so a separate preferences table beside them
  // would be a second source for the same data, and the program stops.
  if (!db_staff || preferences_loaded) fatal_failure("dbfiles", __LINE__);
  allocate_table(db_staff_preferences, static_cast<int64_t>(count) + HUMAN_SEATS);
  // One record for each old person, then one for each seat: person i owns record i, and the seats
  // own the tail.
  db_staff_preference_count = count + HUMAN_SEATS;
  for (int32_t i = 0; i < count && i < db_staff_count; ++i) {
    const STAFF_V1& o = old_staff[i];
    STAFF& s = db_staff[i];
    // Copies just the 97 bytes the two layouts have in common. The old record keeps its data links
    // outside that prefix, so they are copied one by one below.
    std::memcpy(static_cast<void*>(&s), o.staff, sizeof o.staff);
    s.player_data = o.player_data;
    s.non_player_data = o.non_player_data;
    s.preferences = i;
    s.european_registration = 0;
    STAFF_PREFERENCES& p = db_staff_preferences[i];
    p.id = i;
    std::memcpy(p.favourite_clubs, o.favourite_clubs, sizeof p.favourite_clubs);
    std::memcpy(p.disliked_clubs, o.disliked_clubs, sizeof p.disliked_clubs);
    std::memcpy(p.favourite_people, o.favourite_people, sizeof p.favourite_people);
    std::memcpy(p.disliked_people, o.disliked_people, sizeof p.disliked_people);
  }
  // Gives the last people their preferences from the end backwards. With 1000 old people, the last
  // seat gets record 1000 + HUMAN_SEATS - 1.
  for (int j = 1; j <= HUMAN_SEATS; ++j) {
    const int32_t at = db_staff_preference_count - j;
    db_staff_preferences[at] = new_preferences(at);
    // The seats keep their own preferences record at the end of the new table.
    if (db_staff_count - j >= 0) db_staff[db_staff_count - j].preferences = at;
  }
}

// Stops with 0 at the first failure and leaves the files already written where they are. The index
// goes last, so it is written only after every table has succeeded.
int save_database_files(const char* folder, uint8_t flag, const int* versions) {
  DB_INDEX index;
  index.extra_comp_records = db_extra_comp_records;
  index.human_records = db_human_records;
  index.flag = flag;
  // A negative language is written as 0.
  index.language = db_language < 0 ? 0 : db_language;
  if (db_club_order) {
    index.has_club_order = true;
    index.club_order.assign(db_club_order, db_club_order + db_club_count);
  }
  const int32_t extra = db_extra_comp_records;
  const std::array<SAVED_TABLE, TABLE_DIRECTORY_SIZE> tables = saved_tables();
  const bool old_people = versions && versions[KIND_STAFF] == 1;
  std::vector<STAFF_V1> old_staff;
  if (old_people) {
    // Old people are built in memory first because each record joins data from two tables.
    old_staff.resize(static_cast<std::size_t>(db_staff_count));
    for (int32_t i = 0; i < db_staff_count; ++i) {
      STAFF_V1& o = old_staff[static_cast<std::size_t>(i)];
      const STAFF& s = db_staff[i];
      std::memcpy(o.staff, &s, sizeof o.staff);
      o.player_data = s.player_data;
      o.dropped = -1;
      o.non_player_data = s.non_player_data;
      const STAFF_PREFERENCES* p = preferences_at(s.preferences);
      STAFF_PREFERENCES none{};
      // Stands in for a person without a preferences record. Bytes of 0xFF make every 32-bit link
      // -1, where zeros would name the first club and person.
      std::memset(&none, 0xFF, sizeof none);
      if (!p) p = &none;
      std::memcpy(o.favourite_clubs, p->favourite_clubs, sizeof o.favourite_clubs);
      std::memcpy(o.disliked_clubs, p->disliked_clubs, sizeof o.disliked_clubs);
      std::memcpy(o.favourite_people, p->favourite_people, sizeof o.favourite_people);
      std::memcpy(o.disliked_people, p->disliked_people, sizeof o.disliked_people);
    }
  }
  // Advances only for tables that are written, so leaving out the preferences makes no gap; the
  // unused last slot keeps its empty name and the loader skips it.
  int slot = 0;
  for (const SAVED_TABLE& t : tables) {
    // The old people hold their preferences, so that table has no file of its own.
    if (old_people && t.kind == KIND_STAFF_PREFERENCES) continue;
    const TABLE_KIND_INFO* info = table_kind_info(t.kind);
    TABLE_ENTRY& e = index.entries[slot++];
    copy_field(e.name, TABLE_FILE_NAME_SIZE, info->file_name);
    e.kind = t.kind;
    // A dropped table is entered with 0 records, and for that count the loader does not ask for
    // its file.
    e.count = t.records ? t.count : 0;
    e.offset = 0;
    // A version of 0 in the caller's list means the current layout for that kind.
    e.version = versions && versions[t.kind] ? versions[t.kind] : info->version;
    // An unknown version is refused before its file is opened, so an existing file of that name is
    // not emptied.
    if (table_record_size(t.kind, e.version) == 0) return 0;
    FILE* f = tracked_fopen(join_path(folder, e.name).c_str(), "wb");
    if (!f) return 0;
    const void* records = old_people && t.kind == KIND_STAFF ? static_cast<const void*>(old_staff.data()) : t.records;
    int ok = write_table_records(f, t.kind, e.version, e.count, records);
    // Written straight behind the nation competitions, where the loader expects them. The entry's
    // count leaves them out; the index carries their number in extra_comp_records.
    if (ok && t.kind == KIND_NATION_COMPS && extra > 0 && db_comps)
      ok = write_table_records(f, t.kind, e.version, extra, db_comps + (db_comp_count - extra));
    // Buffered data may reach the disk only on closing, so a failed close counts as a failed
    // write. The file is closed even when writing has already failed.
    if (tracked_fclose(f) != 0) ok = 0;
    if (!ok) return 0;
  }
  return write_index_file(join_path(folder, "index.dat").c_str(), index);
}
