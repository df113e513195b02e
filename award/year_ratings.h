// YEAR_RATINGS: weighted match ratings, goals and card points of players over a season
// (emptied on 20 June) or a calendar year (emptied on 31 December), ranked when a year
// award is decided.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "award/award.h"
#include "award/person_entries.h"
#include "platform/date.h"

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct TEAM_SHEET_ENTRY;

#pragma pack(push, 1)
struct YEAR_RATING_ENTRY {
  int32_t person;        // 0
  int32_t nationality;   // 4 his first nationality when the entry was made, -1 none
  int16_t total_a;       // 8 every match at full weight
  int16_t total_b;       // 10 full weight for matches between nations and of national teams
  int16_t total_c;       // 12 full weight for national teams' matches
  int8_t games;          // 14
  int16_t goals;         // 15
  int16_t second_count;  // 17 the second penalty figure of his sheets
  int16_t card_points;   // 19 yellow cards + 2 x red cards
};
#pragma pack(pop)
static_assert(sizeof(YEAR_RATING_ENTRY) == 21);
static_assert(offsetof(YEAR_RATING_ENTRY, goals) == 15 && offsetof(YEAR_RATING_ENTRY, card_points) == 19);

// Which players' matches a list takes.
using YEAR_RATING_FILTER = bool (*)(const STAFF* person, const FIXTURE* fixture);

constexpr int16_t SEASON_RESET_DAY = 171;    // 20 June in the leap year 2000
constexpr int16_t CALENDAR_RESET_DAY = 364;

class YEAR_RATINGS {
 public:
  explicit YEAR_RATINGS(int16_t reset_day) : reset_day_(reset_day) {}

  void reset_on_day(const DATE& date);
  void add_match(const FIXTURE* fixture, const MATCH_RECORD* match, YEAR_RATING_FILTER filter);
  void add_player(const TEAM_SHEET_ENTRY& entry, const FIXTURE* fixture, const CLUB* club);

  // Fills up to n persons, best first; how many. A filter of -1 is off.
  int rank(std::vector<const YEAR_RATING_ENTRY*>& out, int n, int32_t nationality, int32_t club_nation,
           int32_t excluded_nationality, int32_t home_nation, int32_t club_division, int ranking_type, int age_limit);
  int rank_by_region(std::vector<const YEAR_RATING_ENTRY*>& out, int n, int32_t continent, int position_mask,
                     int ranking_type, const std::vector<int32_t>* excluded);

  void save_to_disk(std::vector<uint8_t>& out) const;
  bool load_from_disk(AWARD_READER& in);

  const std::vector<YEAR_RATING_ENTRY>& entries() const { return list_.items(); }
  const YEAR_RATING_ENTRY* find(int32_t person) const;
  int16_t reset_day() const { return reset_day_; }

  // The value an entry is ranked by (higher first; the entries of fewer than 3 games after
  // all others whatever their value).
  static double ranking_value(const YEAR_RATING_ENTRY& e, int ranking_type);

 private:
  void sort_by(int ranking_type);
  template <class Accept>
  int take_ranked(std::vector<const YEAR_RATING_ENTRY*>& out, int n, int first_least, Accept accept);
  PERSON_ENTRIES<YEAR_RATING_ENTRY> list_;
  int16_t reset_day_;
};

// The season list's players: a playing record with a home reputation above 2000.
bool counts_for_season_ratings(const STAFF* person, const FIXTURE* fixture);
// The calendar list's: a Danish, French or Swedish player, or a match of a Belgian,
// French, Dutch or Swedish competition.
bool counts_for_calendar_ratings(const STAFF* person, const FIXTURE* fixture);
