// The running competitions as the world database sees them: one COMP object per running
// competition record, found by the record's index, with its statistics table. The
// competition framework fills the registry; without it no competition runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CLUB;
struct DATE;

#pragma pack(push, 1)
// A club's line in a competition's statistics.
struct COMP_TEAM_STATS {
  int32_t club;              // 0   club index
  uint8_t played;            // 4   games played this season
  uint8_t values_5[110];     // 5
  uint8_t position;          // 115 current league position, 1 = top
};
#pragma pack(pop)
static_assert(sizeof(COMP_TEAM_STATS) == 116);
static_assert(offsetof(COMP_TEAM_STATS, position) == 115);

struct COMP_STATS {
  std::vector<COMP_TEAM_STATS> teams;
  // The club's entry, or none (also for no table or no club).
  static COMP_TEAM_STATS* find_team(COMP_STATS* stats, const CLUB* club);
};

struct COMP {
  int32_t record = -1;       // the competition record's index
  int16_t team_count = 0;
  COMP_STATS stats;
};

// The running competition of a record, or none.
COMP* comp_object(int32_t record);
// Registers (or replaces) the object of a record; returns it.
COMP* add_comp_object(int32_t record, int16_t team_count);
void clear_comp_objects();

// The club's current season from its key-nation record: true while it runs; start and end
// (when given) receive its first and last dates. Without a season source: false.
using ClubSeasonSource = bool (*)(const CLUB* club, DATE* start, DATE* end);
void set_club_season_source(ClubSeasonSource source);
bool get_club_season_dates(const CLUB* club, DATE* start, DATE* end);
