// The index file and the table files of the world database, with their record versions.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

enum TableKind : int32_t {
  KIND_CLUBS = 0,
  KIND_NATION_CLUBS = 1,
  KIND_COLOURS = 2,
  KIND_CONTINENTS = 3,
  KIND_NATIONS = 4,
  KIND_STADIUMS = 5,
  KIND_STAFF = 6,
  KIND_OFFICIALS = 7,
  KIND_NO_TABLE = 8,
  KIND_NON_PLAYERS = 9,
  KIND_PLAYERS = 10,
  KIND_STAFF_COMPS = 11,
  KIND_CLUB_COMPS = 12,
  KIND_FIRST_NAMES = 13,
  KIND_SECOND_NAMES = 14,
  KIND_COMMON_NAMES = 15,
  KIND_NATION_COMPS = 16,
  KIND_STAFF_HISTORY = 17,
  KIND_STAFF_COMP_HISTORY = 18,
  KIND_CLUB_COMP_HISTORY = 19,
  KIND_NATION_COMP_HISTORY = 20,
  KIND_CITIES = 21,
  KIND_STAFF_PREFERENCES = 22,
};
constexpr int TABLE_KIND_COUNT = 23;
constexpr int TABLE_DIRECTORY_SIZE = 22;
constexpr int TABLE_FILE_NAME_SIZE = 51;

struct TABLE_KIND_INFO {
  const char* table_name;   // as the program names it in messages
  int record_size;          // current layout
  int version;              // the version written
  const char* file_name;    // our own file name ("db_" keeps clear of saved-game members)
};
// Null for a kind outside 0..22 and for kind 8.
const TABLE_KIND_INFO* table_kind_info(int kind);
// The record size of a version the reader accepts, 0 for any other version.
int table_record_size(int kind, int version);

#pragma pack(push, 1)
struct TABLE_ENTRY {
  char name[TABLE_FILE_NAME_SIZE];
  int32_t kind;
  int32_t count;
  int32_t offset;
  int32_t version;
};
#pragma pack(pop)
static_assert(sizeof(TABLE_ENTRY) == 67);

constexpr int INDEX_RESERVED_BYTES = 460;

struct DB_INDEX {
  int32_t extra_comp_records = 0;
  int32_t human_records = 0;
  TABLE_ENTRY entries[TABLE_DIRECTORY_SIZE] = {};
  uint8_t flag = 0;
  bool has_club_order = false;
  std::vector<int32_t> club_order;
  int32_t language = 0;
};

// A name from a file that may name a file of the same folder: not empty, terminated
// within its field, no separators, no drive, not "." or "..".
bool is_plain_file_name(const char* name, int field_size);

// Reads "index.dat"; every count is checked against the file before anything is
// allocated, and every table's record version against those the readers take (a version
// they do not take shows its error line). 1 on success; 0 with database_load_error()
// saying why.
int read_index_file(const char* path, DB_INDEX& index);
// The same from an open stream, read from its start; the caller closes it.
int read_index_stream(FILE* file, DB_INDEX& index);
int write_index_file(const char* path, const DB_INDEX& index);
int write_index_stream(FILE* file, const DB_INDEX& index);

// Reads `count` records of the entry's kind and version from the file's position into
// `records` (current layout, or the 157-byte old people for a version-1 Staff entry).
// The index reader has refused every version this cannot take, so meeting one here is a
// fault of the caller and fatal; a short read returns 0.
int read_table_records(FILE* file, int kind, int version, int32_t count, void* records);
// Writes `count` records of the current layout as the given version (the current one
// unless an older layout is asked for). 1 when every record was written.
int write_table_records(FILE* file, int kind, int version, int32_t count, const void* records);

// The 157-byte people record of version 1: a STAFF prefix and the preferences together.
#pragma pack(push, 1)
struct STAFF_V1 {
  uint8_t staff[97];
  int32_t favourite_clubs[3];
  int32_t disliked_clubs[3];
  int32_t favourite_people[3];
  int32_t disliked_people[3];
  int32_t player_data;
  int32_t dropped;
  int32_t non_player_data;
};
#pragma pack(pop)
static_assert(sizeof(STAFF_V1) == 157);

// The tables in the directory's order, with their records and counts as they stand; the
// saves of the world write them in this order (records null: the table was dropped).
struct SAVED_TABLE {
  int kind;
  const void* records;
  int32_t count;
};
std::array<SAVED_TABLE, TABLE_DIRECTORY_SIZE> saved_tables();


// Loads the world from the index and table files of a folder (game path form), or with
// archive set from the members of a saved game, takes the names files into the
// temporary folder and repairs the people. Returns 1 on success, 0 on failure (the tables
// read so far stay until the next free).
int load_database(const char* path, int archive = 0);
// The same load without finding the well-known records and without the people's
// repairs (the world generator's reading of a world that is not yet whole).
int load_database_tables(const char* path, int archive = 0);
const char* database_load_error();

// Writes the loaded world as table files and "index.dat" into a folder, each table at
// offset 0 of its own file. Links are written as they are held. `versions` (one per kind,
// 0 for the current one) asks for older layouts; old people carry their preferences.
int save_database_files(const char* folder, uint8_t flag, const int* versions = nullptr);
