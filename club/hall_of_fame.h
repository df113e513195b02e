// The hall of fame: the best scores of human managers across every game played on this
// installation, 27 tables of 100 places. One object lives from start-up to shutdown.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/date.h"

struct STAFF;

constexpr int HALL_OF_FAME_TABLES = 27;
constexpr int HALL_OF_FAME_PLACES = 100;
constexpr int HALL_OF_FAME_ENTRIES = HALL_OF_FAME_TABLES * HALL_OF_FAME_PLACES;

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
  // Every place starts empty.
  HALL_OF_FAME();
  ~HALL_OF_FAME();
  HALL_OF_FAME(const HALL_OF_FAME&) = delete;
  HALL_OF_FAME& operator=(const HALL_OF_FAME&) = delete;

  // Writes the hall of fame's own file (outside any saved game); 1 on success.
  int save_to_disk();
  // Copies table t's place i (0..26, 0..99); 0 for a table or place outside them.
  int get_entry(int table, int place, HALL_OF_FAME_ENTRY* out) const;
  // Reads another hall-of-fame file and (unless only checking) offers its entries to the
  // tables; 1 when the file was valid.
  int merge_file(const char* path, int check_only);
  // Writes every table as text; 1 on success.
  int export_text(const char* path) const;

  // The managers' scores offered: a human manager's points of a year (table 0) and those
  // he earned in a nation. The tables do not take them yet; each offer is kept. 1 when
  // the person is a human manager, else 0.
  struct OFFER {
    int32_t person;
    int32_t nation;  // -1 for the year's score
    uint32_t score;
  };
  int offer_year_score(const STAFF* person, uint32_t score);
  int offer_league_score(const STAFF* person, int32_t nation, uint32_t score);
  std::vector<OFFER> offers;

  // Table t, place i is entry 100 x t + i.
  HALL_OF_FAME_ENTRY* entries;
};

// Table t's title: long (the screen's heading, the export) or short (the menus), into a
// buffer of at least 50 bytes; 1 on success.
int hall_of_fame_title(int table, char* buffer, int length, int short_form);
// The 27 table numbers in menu order.
const int* hall_of_fame_menu_order(int short_form);
// The file browser's check of a chosen file: 1 a hall-of-fame file, else 2.
int16_t is_hall_of_fame_file(const char* path);

// The one hall of fame, or null outside start-up and shutdown.
extern HALL_OF_FAME* hall_of_fame;
