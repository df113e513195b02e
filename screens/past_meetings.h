// The past meetings of a club with one opponent: a two-team table and the list of their
// played matches over a period, filtered by venue and friendlies. Each human-manager seat
// keeps one cache of the search for the program's life, rebuilt only when the day, the
// two sides, the reserve flag or the filter changes.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "comp/fixture.h"
#include "platform/date.h"

struct CLUB;
class SUB_LEAGUE;

// The screen's commands.
constexpr int32_t PAST_MEETINGS_FILTER = 1;  // value: a bit of the filter word
constexpr int32_t PAST_MEETINGS_DATE = 2;    // value: the fixture's watch-link place

// The filter word: one bit of each group.
constexpr int32_t MEETINGS_ALL_TIME = 1, MEETINGS_LAST_3 = 2, MEETINGS_LAST_5 = 4, MEETINGS_LAST_10 = 8,
                  MEETINGS_LAST_25 = 16, MEETINGS_PERIODS = 0x1F;
constexpr int32_t MEETINGS_ANYWHERE = 32, MEETINGS_AT_CLUB = 64, MEETINGS_AT_OPPONENT = 128, MEETINGS_NEUTRAL = 256,
                  MEETINGS_VENUES = 0x1E0;
constexpr int32_t MEETINGS_WITH_FRIENDLIES = 512, MEETINGS_NO_FRIENDLIES = 1024, MEETINGS_FRIENDLIES = 0x600;
constexpr int32_t MEETINGS_DEFAULT = MEETINGS_ALL_TIME | MEETINGS_ANYWHERE | MEETINGS_WITH_FRIENDLIES;

struct PAST_MEETINGS_CACHE {
  PAST_MEETINGS_CACHE();
  ~PAST_MEETINGS_CACHE();
  PAST_MEETINGS_CACHE& operator=(PAST_MEETINGS_CACHE&& other) noexcept;
  DATE built;
  int32_t club = -1, opponent = -1, reserve = 0, filter = 0;
  std::vector<FIXTURE> matches;
  std::unique_ptr<SUB_LEAGUE> league;
  int32_t builds = 0;  // how often the search ran
};

// The seat's cache (seat 0's for a seat out of range).
PAST_MEETINGS_CACHE& past_meetings_cache(int seat);
// The filter word after choosing the bit: its group's bit replaced; another value keeps it.
int32_t choose_meetings_filter(int32_t filter, int32_t bit);
// The first day of the filter's period.
DATE meetings_period_start(int32_t filter);
// Brings the cache up to date for the two sides; true when it searched anew.
bool refresh_past_meetings(PAST_MEETINGS_CACHE& cache, const CLUB* club, const CLUB* opponent, int reserve,
                           int32_t filter);

// 1 when it opened; with no club or no opponent a report and nothing opens.
int open_past_meetings_screen(const CLUB* club, const CLUB* opponent, int reserve);
void draw_past_meetings_screen();
int past_meetings_event(int hit);
