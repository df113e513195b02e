// The hall of fame: the best scores of human managers across every game played on this
// installation, 27 tables of 100 places. One object lives from start-up to shutdown.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/date.h"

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

  // Table t, place i is entry 100 x t + i.
  HALL_OF_FAME_ENTRY* entries;
};

// The one hall of fame, or null outside start-up and shutdown.
extern HALL_OF_FAME* hall_of_fame;
