// The index file and the table files: checked reading, version conversion and writing.
#include "database/db_files.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "database/database.h"
#include "database/db_links.h"
#include "database/db_names.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {

// Reads and writes the index file and the records of the tables it lists. The index is checked as
// a whole first, so that a bad kind, name, count or version is refused before any table is read; a
// refusal returns 0 and leaves its reason in g_load_error. Table records then pass straight
// between file and memory when the layouts agree, or one by one through a buffer and a converter
// for version 1. Rows are found by kind number, so their order must follow the kinds, with an
// empty row for the kind that has no table.
const TABLE_KIND_INFO kKinds[TABLE_KIND_COUNT] = {
    {"Clubs", sizeof(CLUB), 2, "db_clubs.dat"},
    {"Nation clubs", sizeof(CLUB), 2, "db_nation_clubs.dat"},
    {"Colours", sizeof(COLOUR), 1, "db_colours.dat"},
    {"Continents", sizeof(CONTINENT), 1, "db_continents.dat"},
    {"Nations", sizeof(NATION), 2, "db_nations.dat"},
    {"Stadiums", sizeof(STADIUM), 1, "db_stadiums.dat"},
    {"Staff", sizeof(STAFF), 2, "db_staff.dat"},
    {"Officials", sizeof(OFFICIAL), 1, "db_officials.dat"},
    {nullptr, 0, 0, nullptr},
    {"Non players", sizeof(NON_PLAYER), 2, "db_non_players.dat"},
    {"Players", sizeof(PLAYER), 2, "db_players.dat"},
    {"Staff comps", sizeof(STAFF_COMP), 2, "db_staff_comps.dat"},
    {"Club comps", sizeof(COMP_RECORD), 2, "db_club_comps.dat"},
    {"First names", sizeof(NAME_RECORD), 1, "db_first_names.dat"},
    {"Second names", sizeof(NAME_RECORD), 1, "db_second_names.dat"},
    {"Common names", sizeof(NAME_RECORD), 1, "db_common_names.dat"},
    {"Nation comps", sizeof(COMP_RECORD), 2, "db_nation_comps.dat"},
    {"Staff history", sizeof(STAFF_HISTORY), 1, "db_staff_history.dat"},
    {"Staff comp history", sizeof(STAFF_COMP_HISTORY), 1, "db_staff_comp_history.dat"},
    {"Club comp history", sizeof(COMP_HISTORY), 1, "db_club_comp_history.dat"},
    {"Nation comp history", sizeof(COMP_HISTORY), 1, "db_nation_comp_history.dat"},
    {"Cities", sizeof(CITY), 2, "db_cities.dat"},
    {"Staff preferences", sizeof(STAFF_PREFERENCES), 1, "db_staff_preferences.dat"},
};

// Record sizes of the older versions.
constexpr int CLUB_V1_SIZE = 577;
// These sizes must equal what the converters copy: 8 + 3 + 54 = 65 here, 9 + 3 + 55 = 67 for
// players and 55 + 26 + 22 + 1 = 104 for competitions.
constexpr int NON_PLAYER_V1_SIZE = 65;
constexpr int PLAYER_V1_SIZE = 67;
constexpr int COMP_RECORD_V1_SIZE = 104;

// Holds the latest reason only. A successful read does not clear it, so look at it just after a
// failure.
std::string g_load_error;

// Returns 0, the failure result of the readers, so that a check can record its reason and leave in
// one statement.
int refuse(const std::string& why) {
  g_load_error = why;
  return 0;
}

// A table of a record version the readers do not take: the error line in the box, and the
// reason for the caller.
int refuse_version(const TABLE_ENTRY& e, int line, const char* beside = "") {
  // The kind may be out of range here, in which case there is no row and the text says "unknown".
  const TABLE_KIND_INFO* info = table_kind_info(e.kind);
  char why[160];
  std::snprintf(why, sizeof why, "%s table of version %d%s", info ? info->table_name : "unknown",
                static_cast<int>(e.version), beside);
  report_failure("dbfiles", line, why);
  return refuse(why);
}

// Copied bytewise because the 16-bit fields can sit at odd offsets, such as 9 in a player record.
void put16(uint8_t* p, int16_t v) { std::memcpy(p, &v, 2); }
int16_t get16(const uint8_t* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

void club_from_v1(const uint8_t* o, CLUB& c) {
  auto* n = reinterpret_cast<uint8_t*>(&c);
  // Bytes 55 and 82 have no source in the old record. They stay 0 from this clearing, and the text
  // after each of them moves up by one more byte.
  std::memset(n, 0, sizeof c);
  std::memcpy(n, o, 55);
  std::memcpy(n + 56, o + 55, 26);
  std::memcpy(n + 83, o + 81, 45);
  // An old value of 0 counts as 1, so a converted club does not end up with reputation 0;
  // read_table_records keeps the same rule for current records.
  const int b = o[126] ? o[126] : 1;
  put16(n + 128, static_cast<int16_t>(b * 500));
  std::memcpy(n + 130, o + 127, 450);
}
void club_to_v1(const CLUB& c, uint8_t* o) {
  auto* n = reinterpret_cast<const uint8_t*>(&c);
  std::memcpy(o, n, 55);
  std::memcpy(o + 55, n + 56, 26);
  std::memcpy(o + 81, n + 83, 45);
  // The old byte holds steps of 500 and the remainder is lost: 6499 is stored as 12 and reads back
  // as 6000. Negative results become 0.
  const int r = c.reputation / 500;
  o[126] = static_cast<uint8_t>(r < 0 ? 0 : r > 255 ? 255 : r);
  std::memcpy(o + 127, n + 130, 450);
}
void non_player_from_v1(const uint8_t* o, NON_PLAYER& r) {
  auto* n = reinterpret_cast<uint8_t*>(&r);
  std::memcpy(n, o, 8);
  // Three single bytes widen to 16 bits, so everything after them sits three bytes further on: old
  // offset 11 becomes 14. The values arrive as 0 to 255, never negative.
  for (int i = 0; i < 3; ++i) put16(n + 8 + 2 * i, o[8 + i]);
  std::memcpy(n + 14, o + 11, 54);
}
void non_player_to_v1(const NON_PLAYER& r, uint8_t* o) {
  auto* n = reinterpret_cast<const uint8_t*>(&r);
  std::memcpy(o, n, 8);
  // Reverses the widening; a value from 0 to 255 reads back unchanged.
  for (int i = 0; i < 3; ++i) o[8 + i] = static_cast<uint8_t>(get16(n + 8 + 2 * i));
  std::memcpy(o + 11, n + 14, 54);
}
void player_from_v1(const uint8_t* o, PLAYER& r) {
  auto* n = reinterpret_cast<uint8_t*>(&r);
  std::memcpy(n, o, 9);
  // Same widening as for non players, but starting at offset 9, so old offset 12 becomes 15.
  for (int i = 0; i < 3; ++i) put16(n + 9 + 2 * i, o[9 + i]);
  std::memcpy(n + 15, o + 12, 55);
}
void player_to_v1(const PLAYER& r, uint8_t* o) {
  auto* n = reinterpret_cast<const uint8_t*>(&r);
  std::memcpy(o, n, 9);
  for (int i = 0; i < 3; ++i) o[9 + i] = static_cast<uint8_t>(get16(n + 9 + 2 * i));
  std::memcpy(o + 12, n + 15, 55);
}
void comp_from_v1(const uint8_t* o, COMP_RECORD& r) {
  auto* n = reinterpret_cast<uint8_t*>(&r);
  std::memset(n, 0, sizeof r);
  std::memcpy(n, o, 55);
  std::memcpy(n + 56, o + 55, 26);
  std::memcpy(n + 83, o + 81, 22);
  // Unlike a club's, this reputation is carried over as it is, without the factor of 500.
  put16(n + 105, o[103]);
}
void comp_to_v1(const COMP_RECORD& r, uint8_t* o) {
  auto* n = reinterpret_cast<const uint8_t*>(&r);
  std::memcpy(o, n, 55);
  std::memcpy(o + 55, n + 56, 26);
  std::memcpy(o + 81, n + 83, 22);
  o[103] = static_cast<uint8_t>(r.reputation);
}

template <class T, class Convert>
int read_converted(FILE* file, int32_t count, int old_size, T* out, Convert convert) {
  // One old record must fit in the size of the new one, which holds for every layout converted
  // here.
  uint8_t buffer[sizeof(T)];
  for (int32_t i = 0; i < count; ++i) {
    // A short read stops at once; records before it are already converted in the output, so the
    // caller must discard the table on 0.
    if (std::fread(buffer, 1, static_cast<std::size_t>(old_size), file) != static_cast<std::size_t>(old_size))
      return 0;
    convert(buffer, out[i]);
  }
  return 1;
}

template <class T, class Convert>
int write_converted(FILE* file, int32_t count, int old_size, const T* in, Convert convert) {
  // Cleared only once, which is enough because each converter to version 1 fills all old_size
  // bytes.
  uint8_t buffer[sizeof(T)] = {};
  for (int32_t i = 0; i < count; ++i) {
    convert(in[i], buffer);
    if (std::fwrite(buffer, 1, static_cast<std::size_t>(old_size), file) != static_cast<std::size_t>(old_size))
      return 0;
  }
  return 1;
}

}  // namespace

const TABLE_KIND_INFO* table_kind_info(int kind) {
  // The kind without a table has a row in the array, but callers get null for it just as for a
  // number out of range.
  if (kind < 0 || kind >= TABLE_KIND_COUNT || kind == KIND_NO_TABLE) return nullptr;
  return &kKinds[kind];
}

int table_record_size(int kind, int version) {
  const TABLE_KIND_INFO* info = table_kind_info(kind);
  if (!info) return 0;
  // The current version is matched first. Otherwise only version 1 of the kinds below has a size,
  // and 0 means that the version cannot be read or written.
  if (version == info->version) return info->record_size;
  if (version != 1) return 0;
  switch (kind) {
    // Version 1 cities have the same size as current ones, and so are read and written whole.
    case KIND_CITIES: return sizeof(CITY);
    case KIND_CLUBS:
    case KIND_NATION_CLUBS: return CLUB_V1_SIZE;
    case KIND_STAFF: return sizeof(STAFF_V1);
    case KIND_NON_PLAYERS: return NON_PLAYER_V1_SIZE;
    case KIND_PLAYERS: return PLAYER_V1_SIZE;
    case KIND_CLUB_COMPS:
    case KIND_NATION_COMPS: return COMP_RECORD_V1_SIZE;
    default: return 0;
  }
}

bool is_plain_file_name(const char* name, int field_size) {
  if (!name || field_size <= 0) return false;
  // The terminator must lie inside the field; until that is known, strcmp and the loop could run
  // past its end.
  const void* end = std::memchr(name, 0, static_cast<std::size_t>(field_size));
  if (!end || name[0] == 0) return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (const char* p = name; *p; ++p) {
    // Without the unsigned type, characters from 128 up could be negative and be refused as
    // control characters.
    const unsigned char c = static_cast<unsigned char>(*p);
    // Separators and the colon could lead the name to another folder or drive.
    if (c < 32 || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

// The pointer goes into g_load_error, so copy the text if it must outlast the next refusal.
const char* database_load_error() { return g_load_error.c_str(); }
void set_database_load_error(const char* why) { g_load_error = why ? why : ""; }

int read_index_file(const char* path, DB_INDEX& index) {
  index = DB_INDEX{};
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return refuse("cannot open index.dat");
  const int ok = read_index_stream(f, index);
  tracked_fclose(f);
  return ok;
}

int read_index_stream(FILE* f, DB_INDEX& index) {
  index = DB_INDEX{};
  // Stays -1 when the size cannot be found; any club order then counts as too long and is refused.
  long long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  auto fail = [&](const char* why) { return refuse(why); };
  if (std::fread(&index.extra_comp_records, 4, 1, f) != 1 || std::fread(&index.human_records, 4, 1, f) != 1 ||
      std::fread(index.entries, sizeof(TABLE_ENTRY), TABLE_DIRECTORY_SIZE, f) != TABLE_DIRECTORY_SIZE)
    return fail("index.dat is short");
  if (std::fread(&index.flag, 1, 1, f) != 1) index.flag = 0;  // a base index may end before its flag
  // Without the flag nothing more is read, and the language keeps the default from DB_INDEX.
  if (index.flag) {
    uint8_t reserved[INDEX_RESERVED_BYTES];
    int32_t n = 0;
    if (std::fread(reserved, 1, sizeof reserved, f) != sizeof reserved || std::fread(&n, 4, 1, f) != 1)
      return fail("index.dat is short");
    // -1 means that no club order was saved, while 0 is an order that exists but is empty.
    if (n != -1) {
      // The count is tested against the bytes left before memory is taken for it. An order of 1000
      // clubs needs 4004 bytes, the last 4 being the language.
      const long long left = size - std::ftell(f);
      if (n < 0 || static_cast<long long>(n) * 4 + 4 > left) return fail("club order longer than index.dat");
      index.has_club_order = true;
      index.club_order.resize(static_cast<std::size_t>(n));
      if (n > 0 && std::fread(index.club_order.data(), 4, static_cast<std::size_t>(n), f) != static_cast<std::size_t>(n))
        return fail("index.dat is short");
    }
    if (std::fread(&index.language, 4, 1, f) != 1) return fail("index.dat is short");
  }
  if (index.extra_comp_records < 0 || index.extra_comp_records > SPARE_COMP_RECORDS)
    return refuse("bad spare competition count");
  if (index.human_records < 0 || index.human_records > HUMAN_SEATS) return refuse("bad seat count");
  // An unknown language falls back to 0 and does not fail the load.
  if (index.language < 0 || index.language > 10) index.language = 0;
  bool seen[TABLE_KIND_COUNT] = {};
  for (TABLE_ENTRY& e : index.entries) {
    // Unused entries are skipped before the checks, so their other fields may hold anything.
    if (e.name[0] == 0 || e.kind == KIND_NO_TABLE) continue;
    if (e.kind < 0 || e.kind >= TABLE_KIND_COUNT) return refuse("bad table kind");
    // One kind fills one table, so a second entry for it is refused.
    if (seen[e.kind]) return refuse("table kind listed twice");
    seen[e.kind] = true;
    if (!is_plain_file_name(e.name, TABLE_FILE_NAME_SIZE)) return refuse("table file name is not a plain name");
    if (e.count < 0 || e.offset < 0) return refuse("negative table count or offset");
    // Every version is checked here, before any table is read: a table the readers cannot
    // take fails the load and the game goes on.
    if (table_record_size(e.kind, e.version) == 0) return refuse_version(e, __LINE__);
  }
  // The old people carry their preferences: a preferences table beside them would be
  // overwritten by the split.
  for (const TABLE_ENTRY& e : index.entries)
    if (e.name[0] != 0 && e.kind == KIND_STAFF && e.version == 1 && seen[KIND_STAFF_PREFERENCES])
      return refuse_version(e, __LINE__, " beside a Staff preferences table");
  return 1;
}

int write_index_file(const char* path, const DB_INDEX& index) {
  FILE* f = tracked_fopen(path, "wb");
  if (!f) return 0;
  const bool ok = write_index_stream(f, index) == 1;
  // The file is closed first, whatever ok says. Buffered data may be written only at that point,
  // so a failed close counts as a failed write.
  return (tracked_fclose(f) == 0) && ok ? 1 : 0;
}

int write_index_stream(FILE* f, const DB_INDEX& index) {
  bool ok = std::fwrite(&index.extra_comp_records, 4, 1, f) == 1 && std::fwrite(&index.human_records, 4, 1, f) == 1 &&
            std::fwrite(index.entries, sizeof(TABLE_ENTRY), TABLE_DIRECTORY_SIZE, f) == TABLE_DIRECTORY_SIZE &&
            std::fwrite(&index.flag, 1, 1, f) == 1;
  // The tail must keep the order read_index_stream expects: reserved bytes, order count, order,
  // language. Without the flag the language is not written.
  if (ok && index.flag) {
    const uint8_t reserved[INDEX_RESERVED_BYTES] = {};
    const int32_t n = index.has_club_order ? static_cast<int32_t>(index.club_order.size()) : -1;
    ok = std::fwrite(reserved, 1, sizeof reserved, f) == sizeof reserved && std::fwrite(&n, 4, 1, f) == 1 &&
         (n <= 0 || std::fwrite(index.club_order.data(), 4, static_cast<std::size_t>(n), f) == static_cast<std::size_t>(n)) &&
         std::fwrite(&index.language, 4, 1, f) == 1;
  }
  return ok ? 1 : 0;
}

int read_table_records(FILE* file, int kind, int version, int32_t count, void* records) {
  const int size = table_record_size(kind, version);
  // Index checking already refuses such versions, so a caller that gets here has skipped it.
  if (size == 0) fatal_failure("dbfiles", __LINE__);
  if (count <= 0) return 1;
  const TABLE_KIND_INFO* info = table_kind_info(kind);
  // For version 1 staff, records must point to STAFF_V1 entries, not STAFF, since the bytes are
  // stored unconverted.
  if (version == info->version || kind == KIND_CITIES || kind == KIND_STAFF) {
    // Current layouts (and the old people, split later) are read whole.
    if (std::fread(records, static_cast<std::size_t>(size), static_cast<std::size_t>(count), file) !=
        static_cast<std::size_t>(count))
      return 0;
    if (kind == KIND_CLUBS || kind == KIND_NATION_CLUBS) {
      auto* clubs = static_cast<CLUB*>(records);
      for (int32_t i = 0; i < count; ++i)
        if (clubs[i].reputation == 0) clubs[i].reputation = 1;
    }
    return 1;
  }
  switch (kind) {
    case KIND_CLUBS:
    case KIND_NATION_CLUBS:
      return read_converted(file, count, size, static_cast<CLUB*>(records), club_from_v1);
    case KIND_NON_PLAYERS:
      return read_converted(file, count, size, static_cast<NON_PLAYER*>(records), non_player_from_v1);
    case KIND_PLAYERS:
      return read_converted(file, count, size, static_cast<PLAYER*>(records), player_from_v1);
    // Only the two competition kinds can reach this: every other kind with a version 1 size has
    // been handled above.
    default:
      return read_converted(file, count, size, static_cast<COMP_RECORD*>(records), comp_from_v1);
  }
}

int write_table_records(FILE* file, int kind, int version, int32_t count, const void* records) {
  const TABLE_KIND_INFO* info = table_kind_info(kind);
  const int size = table_record_size(kind, version);
  // Where the reader treats an unknown version as fatal, the writer just returns 0. A negative
  // count also fails here, though the reader takes it as nothing to read.
  if (!info || size == 0 || count < 0) return 0;
  if (count == 0) return 1;
  // Old staff must already be in STAFF_V1 form here; no converter turns current people back.
  if (version == info->version || kind == KIND_CITIES || kind == KIND_STAFF)
    return std::fwrite(records, static_cast<std::size_t>(size), static_cast<std::size_t>(count), file) ==
                   static_cast<std::size_t>(count)
               ? 1
               : 0;
  switch (kind) {
    case KIND_CLUBS:
    case KIND_NATION_CLUBS:
      return write_converted(file, count, size, static_cast<const CLUB*>(records), club_to_v1);
    case KIND_NON_PLAYERS:
      return write_converted(file, count, size, static_cast<const NON_PLAYER*>(records), non_player_to_v1);
    case KIND_PLAYERS:
      return write_converted(file, count, size, static_cast<const PLAYER*>(records), player_to_v1);
    // As in the reader, only club and nation competitions are left.
    default:
      return write_converted(file, count, size, static_cast<const COMP_RECORD*>(records), comp_to_v1);
  }
}
