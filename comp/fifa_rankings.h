// FIFA_RANKINGS: the world ranking of the national teams. Every international played gives
// both nations points by the result, the goals, the venue, the competition, the continent
// and the strength classes of the sides; on the 18th of each month the last twelve months
// are condensed into the current year's value, the five years before are weighed in and
// the nations are ranked. The national-teams manager owns the one object and keeps it in
// the saved game as "fifa_rankings.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/date.h"

struct FIXTURE;
struct NATION;

constexpr int RANKING_PERIODS = 6;
constexpr int RANKING_BEST_MATCHES = 8;
constexpr int RANKING_LIST_STEP = 5;
constexpr int RANKING_UPDATE_DAY = 18;
constexpr const char* RANKINGS_MEMBER = "fifa_rankings.dat";
// The most bytes the member can hold for the loaded world: every nation's row and matches.
int64_t rankings_member_most();
constexpr int RANKINGS_ARCHIVE_TAG = 22;
// No nation keeps more matches than this in its list (two years of internationals are a
// few dozen).
constexpr int16_t RANKING_MATCHES_MAX = 4096;
// Reputations on the club scale under which a nation's points are capped.
constexpr int16_t RANKING_SMALL_NATION = 3500;

#pragma pack(push, 1)
struct RANKING_MATCH {
  int16_t value;  // 0 the match's points x 1000, truncated
  uint8_t month;  // 2 0..11
  uint16_t year;  // 3
};
struct FIFA_RANKING_ROW {
  int32_t nation_id;                // 0
  uint32_t matches_slot;            // 4 the match list in memory; ignored in the file
  int16_t capacity;                 // 8 entries allocated
  int16_t match_count;              // 10 entries in use
  float points;                     // 12 shown and sorted on
  int16_t rank;                     // 16 from 1 among the ranked nations
  int16_t previous_rank;            // 18
  int32_t period[RANKING_PERIODS];  // 20 thousandths of points: the current twelve months, then five years
};
#pragma pack(pop)
static_assert(sizeof(RANKING_MATCH) == 5 && offsetof(RANKING_MATCH, year) == 3);
static_assert(sizeof(FIFA_RANKING_ROW) == 44 && offsetof(FIFA_RANKING_ROW, points) == 12);
static_assert(offsetof(FIFA_RANKING_ROW, rank) == 16 && offsetof(FIFA_RANKING_ROW, period) == 20);

class FIFA_RANKINGS {
 public:
  // The ranking of the saved game's archive, or (none, or a member that cannot be read)
  // the one built from the nations' ranking values.
  explicit FIFA_RANKINGS(const char* archive);

  // The points of a played international.
  void add_match(const FIXTURE& fixture);
  // Every day; acts on the 18th of a month.
  void monthly_update(const DATE& today);
  // The rows of the nations with a continent, most points first.
  std::vector<FIFA_RANKING_ROW*> get_sorted_nations();
  // The nation's matches from the first month to the last, both included.
  int count_matches_between(const NATION* nation, int first_month, int first_year, int last_month, int last_year) const;
  bool save_to_disk(const char* archive) const;
  bool load_from_disk(const char* archive);
  void build_initial();
  // 1 the strongest .. 4, by the nation's rank and its first national team's reputation.
  int get_team_class(const NATION* nation) const;

  FIFA_RANKING_ROW* row_of(const NATION* nation);
  const std::vector<RANKING_MATCH>& matches_of(const NATION* nation) const;

  std::vector<FIFA_RANKING_ROW> rows;  // one per nation, in nation order
  std::vector<std::vector<RANKING_MATCH>> matches;
  uint8_t shift_month = 0;
  DATE last_update;

 private:
  void add_match_record(int32_t nation, double value, const DATE& date);
  void compute_points(const DATE& today);
  void rank_nations();
};

int compare_ranking_points(const FIFA_RANKING_ROW& a, const FIFA_RANKING_ROW& b);
int compare_match_points(const RANKING_MATCH& a, const RANKING_MATCH& b);
