/*
 * Keeps a league's table of points per match over up to three seasons, one record per club, in an
 * array held by owner_. Each record has three pairs of points and matches: pair 0 is the oldest
 * season in use and pair rules_.seasons - 1 the current one. Results enter the current pair
 * through set_points() or add_points(); sort() then works out the averages and orders the records,
 * first ageing the pairs when a new season begins. A record with club -1 is free and can be
 * claimed by a newcomer.
 */
#include "comp/average_table.h"

#include <algorithm>
#include <cstring>

#include "database/database.h"

namespace {

constexpr int kAveragePairs = 3;
constexpr int8_t kAverageUnusedMatches = -1;  // 255 as a byte

// The pairs are packed fields: read and written by value only.
int16_t average_pair_points(const AVERAGE_RECORD& r, int k) {
  // The braces make a copy, because a reference cannot be bound to a packed field. Any k other
  // than 0 or 1 means the third pair.
  return k == 0 ? int16_t{r.points_a} : k == 1 ? int16_t{r.points_b} : int16_t{r.points_c};
}
int8_t average_pair_matches(const AVERAGE_RECORD& r, int k) {
  return k == 0 ? int8_t{r.matches_a} : k == 1 ? int8_t{r.matches_b} : int8_t{r.matches_c};
}
void average_set_pair(AVERAGE_RECORD& r, int k, int16_t points, int8_t matches) {
  if (k == 0) {
    r.points_a = points;
    r.matches_a = matches;
  } else if (k == 1) {
    r.points_b = points;
    r.matches_b = matches;
  } else {
    r.points_c = points;
    r.matches_c = matches;
  }
}

}  // namespace

bool average_club_is_valid(int32_t club) {
  // -1 passes because it marks a free record; a caller that needs a real club must also test for
  // id >= 0.
  return club == -1 || (club >= 0 && club < db_club_count && !is_national_team_index(club));
}

// A missing array or a negative count reads as 0, which lets the loops below run without checks of
// their own.
int AVERAGE_TABLE::count() const { return owner_.averages ? std::max<int>(owner_.average_count, 0) : 0; }

AVERAGE_RECORD* AVERAGE_TABLE::at(int i) const {
  return i >= 0 && i < count() ? &owner_.averages[i] : nullptr;
}

CLUB* AVERAGE_TABLE::club_at(int i) const {
  const AVERAGE_RECORD* r = at(i);
  if (!r) return nullptr;
  const int32_t club = r->club;
  return average_club_is_valid(club) ? ::club_at(club) : nullptr;
}

AVERAGE_RECORD* AVERAGE_TABLE::find_free() const {
  for (int i = 0; i < count(); ++i)
    if (owner_.averages[i].club == -1) return &owner_.averages[i];
  return nullptr;
}

AVERAGE_RECORD* AVERAGE_TABLE::find(int32_t club) const {
  // Without this, -1 would match the first free record.
  if (club < 0) return nullptr;
  for (int i = 0; i < count(); ++i)
    if (owner_.averages[i].club == club) return &owner_.averages[i];
  return nullptr;
}

std::vector<int> AVERAGE_TABLE::worst_first(int limit) const {
  std::vector<int> out;
  const int n = std::min(std::max(limit, 0), count());
  // Returns indices from the end of the array, so it relies on the order sort() left: 20 records
  // and a limit of 3 give 19, 18, 17.
  for (int k = 0; k < n; ++k) out.push_back(count() - 1 - k);
  return out;
}

AVERAGE_RECORD AVERAGE_TABLE::free_record(int16_t year) const {
  AVERAGE_RECORD r;
  std::memset(&r, 0, sizeof r);
  r.club = -1;
  r.seasons = year;
  // Pairs the rules do not use get the marker instead of 0 matches. With two seasons only the
  // third pair is marked, and sort() leaves it out of its sums.
  for (int k = rules_.seasons; k < kAveragePairs; ++k) average_set_pair(r, k, 0, kAverageUnusedMatches);
  return r;
}

void AVERAGE_TABLE::reset(int n, int16_t year) {
  delete[] owner_.averages;
  owner_.averages = nullptr;
  owner_.average_count = 0;
  if (n <= 0) return;
  owner_.averages = new AVERAGE_RECORD[static_cast<std::size_t>(n)];
  owner_.average_count = static_cast<int16_t>(n);
  for (int i = 0; i < n; ++i) owner_.averages[i] = free_record(year);
}

// All or nothing: one seed that breaks the rules stops the loop and the table is reset to free
// records. A group of -1 accepts clubs of any group.
bool AVERAGE_TABLE::seed(int n, int16_t year, const AVERAGE_SEED* seeds, int seed_count, int32_t division,
                         int32_t group) {
  reset(n, year);
  bool kept = true;
  for (int i = 0; i < std::min(seed_count, n) && kept; ++i) {
    const int32_t id = seeds[i].club ? *seeds[i].club : -1;
    const CLUB* club = id >= 0 && average_club_is_valid(id) ? ::club_at(id) : nullptr;
    if (!club && rules_.unknown_club_drops_seed) kept = false;
    if (club && (club->division != division || (group != -1 && club->group != group))) kept = false;
    AVERAGE_RECORD& r = owner_.averages[i];
    r.club = club ? id : -1;
    // Seeds fill only past seasons: pairs 0 and 1 under three seasons, pair 0 under two. The
    // current pair stays at zero.
    for (int k = 0; k + 1 < rules_.seasons && k < 2; ++k) average_set_pair(r, k, seeds[i].points[k], seeds[i].matches[k]);
  }
  if (!kept) reset(n, year);
  return kept;
}

int AVERAGE_TABLE::validate() {
  int mended = 0;
  for (int i = 0; i < count(); ++i) {
    AVERAGE_RECORD& r = owner_.averages[i];
    if (average_club_is_valid(r.club)) continue;
    // The season value is kept, so the freed record stays in step with the others.
    r = free_record(int16_t{r.seasons});
    ++mended;
  }
  return mended;
}

// Overwrites the current pair, so repeating it with the same rows changes nothing. A club not yet
// listed claims a free record; with none left its row is skipped.
void AVERAGE_TABLE::set_points(const TABLE_ROW* rows, int n) {
  const int now = rules_.seasons - 1;
  for (int i = 0; rows && i < n; ++i) {
    const int32_t club = rows[i].club;
    if (club < 0) continue;
    AVERAGE_RECORD* r = find(club);
    if (!r) r = find_free();
    if (!r) continue;
    r->club = club;
    average_set_pair(*r, now, int16_t{rows[i].overall.points}, static_cast<int8_t>(rows[i].overall.played));
  }
}

// Adds to the current pair, so the same rows must not be given twice. Unlike set_points() it
// ignores clubs without a record.
void AVERAGE_TABLE::add_points(const TABLE_ROW* rows, int n) {
  const int now = rules_.seasons - 1;
  for (int i = 0; rows && i < n; ++i) {
    AVERAGE_RECORD* r = find(rows[i].club);
    if (!r) continue;
    average_set_pair(*r, now, static_cast<int16_t>(average_pair_points(*r, now) + rows[i].overall.points),
                     static_cast<int8_t>(average_pair_matches(*r, now) + rows[i].overall.played));
  }
}

void AVERAGE_TABLE::sort(bool new_season) {
  validate();
  const int seasons = std::clamp<int>(rules_.seasons, 1, kAveragePairs);
  for (int i = 0; i < count(); ++i) {
    AVERAGE_RECORD& r = owner_.averages[i];
    if (new_season) {
      // Goes upwards so that each pair is read before it is overwritten. Pairs of 50/38, 60/38 and
      // 40/38 become 60/38, 40/38 and 0/0, an average of 100/76, about 1.32.
      for (int k = 0; k + 1 < seasons; ++k) average_set_pair(r, k, average_pair_points(r, k + 1), average_pair_matches(r, k + 1));
      average_set_pair(r, seasons - 1, 0, 0);
      r.seasons = static_cast<int16_t>(r.seasons + 1);
    }
    int points = 0, matches = 0;
    for (int k = 0; k < seasons; ++k) {
      points += average_pair_points(r, k);
      matches += average_pair_matches(r, k);
    }
    r.average = matches > 0 ? static_cast<float>(points) / static_cast<float>(matches) : 0.0f;
  }
  // A stable sort keeps records that compare equal in their previous order.
  if (count() > 1)
    std::stable_sort(owner_.averages, owner_.averages + count(), [](const AVERAGE_RECORD& a, const AVERAGE_RECORD& b) {
      return compare_average_records(a, b) < 0;
    });
}

void AVERAGE_TABLE::clear_club(int32_t club) {
  AVERAGE_RECORD* r = find(club);
  if (r) *r = free_record(int16_t{r->seasons});
}

void AVERAGE_TABLE::clear_leavers(const TABLE_ROW* rows, int n, int32_t division, bool promoted_too) {
  for (int i = 0; rows && i < n; ++i) {
    const CLUB* club = ::club_at(rows[i].club);
    const int8_t outcome = rows[i].outcome;
    // The division test catches only moves already written to the club, whatever outcome its row
    // shows.
    const bool leaves = outcome == ROW_RELEGATED || (promoted_too && outcome == ROW_PROMOTED) ||
                        (club && club->division != division);
    if (leaves) clear_club(rows[i].club);
  }
}

AVERAGE_ARRAY AVERAGE_TABLE::release() {
  AVERAGE_ARRAY out;
  // Counted before the pointer is cleared, since count() gives 0 without an array. Ownership
  // passes to the result, so nothing is deleted here.
  out.count = static_cast<int16_t>(count());
  out.records.reset(owner_.averages);
  owner_.averages = nullptr;
  owner_.average_count = 0;
  if (!out.records) out.count = 0;
  return out;
}

void AVERAGE_TABLE::adopt(AVERAGE_ARRAY array, int limit) {
  delete[] owner_.averages;
  owner_.averages = nullptr;
  owner_.average_count = 0;
  if (!array.records) return;
  owner_.averages = array.records.release();
  // Records past the limit stay allocated but are no longer counted: 20 records with a limit of 18
  // leave 18 in use.
  owner_.average_count = static_cast<int16_t>(std::clamp<int>(array.count, 0, std::max(limit, 0)));
}
