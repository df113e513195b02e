// The hall of fame: the best scores of human managers across every game played on this
// installation, 27 tables of 100 places. One object lives from start-up to shutdown.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date.h"

struct STAFF;

constexpr int HALL_OF_FAME_TABLES = 27;
constexpr int HALL_OF_FAME_PLACES = 100;
constexpr int HALL_OF_FAME_ENTRIES = HALL_OF_FAME_TABLES * HALL_OF_FAME_PLACES;
constexpr const char* HALL_OF_FAME_FILE = "hall_of_fame.bin";
constexpr uint32_t HALL_OF_FAME_MAGIC = 3850162;
constexpr uint8_t HALL_OF_FAME_VERSION = 1;
// Magic, version, the scrambled entries and their byte sum.
constexpr std::size_t HALL_OF_FAME_BLOCK = HALL_OF_FAME_ENTRIES * 120;
constexpr std::size_t HALL_OF_FAME_FILE_SIZE = 5 + HALL_OF_FAME_BLOCK + 4;

#pragma pack(push, 1)
struct HALL_OF_FAME_ENTRY {
  char name[50];       // 0
  char team[50];       // 50
  int32_t entry_time;  // 100 seconds since 1970 when the place was won
  uint32_t score;      // 104 0 = an empty place
  int32_t game_seed;   // 108
  DATE game_date;      // 112
};
#pragma pack(pop)
static_assert(sizeof(HALL_OF_FAME_ENTRY) == 120);
static_assert(offsetof(HALL_OF_FAME_ENTRY, entry_time) == 100 && offsetof(HALL_OF_FAME_ENTRY, game_date) == 112);

class HALL_OF_FAME {
 public:
  // Reads the file at path (HALL_OF_FAME_FILE in the preferences folder, "KV3_PREFS", by
  // default); a missing or refused file is replaced by an empty hall of fame, a refused
  // one first moved aside as ".bad".
  explicit HALL_OF_FAME(const char* path = nullptr);
  ~HALL_OF_FAME();
  HALL_OF_FAME(const HALL_OF_FAME&) = delete;
  HALL_OF_FAME& operator=(const HALL_OF_FAME&) = delete;

  // Reads the file; 0 (the tables empty, or untouched when missing) when it is refused.
  int load_from_disk();
  // Writes the tables, under a temporary name renamed over the old file; 1 on success.
  int save_to_disk();
  // Copies table t's place i (0..26, 0..99); 0 for a table or place outside them.
  int get_entry(int table, int place, HALL_OF_FAME_ENTRY* out) const;
  // A human manager's score into table t: 1 when it took a place.
  int add_entry(int table, const STAFF* person, uint32_t score);
  // Another hall of fame's entry into table t: 1 when it took a place.
  int merge_entry(int table, const HALL_OF_FAME_ENTRY* entry);
  // Reads and checks another hall-of-fame file and (unless only checking) offers its
  // entries to the tables; 1 when the file was valid.
  int merge_file(const char* path, int check_only);
  // Writes every table as text; 1 on success.
  int export_text(const char* path) const;

  // A human manager's points of a year (table 0) and those he earned in a nation's league
  // in a season: 1 when the score took a place. Anyone else's offer is ignored.
  int offer_year_score(const STAFF* person, uint32_t score);
  int offer_league_score(const STAFF* person, int32_t nation, uint32_t score);
  // Every offer of a human manager, in order, and whether it took a place.
  struct OFFER {
    int32_t person;
    int32_t nation;  // -1 for the year's score
    uint32_t score;
    int32_t kept;
  };
  std::vector<OFFER> offers;

  const std::string& path() const { return path_; }

  // Table t, place i is entry 100 x t + i.
  HALL_OF_FAME_ENTRY* entries;

 private:
  std::string path_;
};

// The nation table of a nation index, -1 none.
int hall_of_fame_nation_table(int32_t nation);
// Reverses the file's scrambling in place; 1 when the plain bytes add up to sum. The
// scrambling hides the file's content from casual edits and tells a damaged file, nothing
// more.
int unscramble_hall_of_fame(uint8_t* block, int32_t length, int32_t sum);
// Reads a file's tables into out and checks them: names and teams end in the field, an
// empty place is all zero. 0 with a reason for a refused file.
int read_hall_of_fame_file(const uint8_t* bytes, std::size_t size, HALL_OF_FAME_ENTRY* out, const char** reason);

// Table t's title: long (the screen's heading, the export) or short (the menus), into a
// buffer of at least 50 bytes; 1 on success.
int hall_of_fame_title(int table, char* buffer, int length, int short_form);
// The 27 table numbers in menu order.
const int* hall_of_fame_menu_order(int short_form);
// The file browser's check of a chosen file: 1 a hall-of-fame file, else 2.
int16_t is_hall_of_fame_file(const char* path);

// The one hall of fame, or null outside start-up and shutdown.
extern HALL_OF_FAME* hall_of_fame;
