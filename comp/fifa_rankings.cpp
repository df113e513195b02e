// The world ranking: the points of a match, the monthly condensing and ranking, and the
// member of the saved game.
#include "comp/fifa_rankings.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/national_teams.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "fifa_rankings";

constexpr double kFromRankingValue = 0.028571428571428574;  // one 35th
constexpr int kBonusGoals = 5;

// Base points of the home and the away side by the class gap and the home side's result.
struct BASE_POINTS {
  double home, away;
};
// The two numbers of every entry sum to 2, so a result splits a fixed amount between the sides.
// Entries can be negative; add_match raises a side's final value to 0 after the weighting.
constexpr BASE_POINTS kBase[5][3] = {
    // home win, draw, home loss
    {{1, 1}, {0, 2}, {-1, 3}},          // gap 2 or more: the home side much weaker
    {{1.9, 0.1}, {0.9, 1.1}, {-0.1, 2.1}},
    {{2, 0}, {1, 1}, {0, 2}},
    {{2.1, -0.1}, {1.1, 0.9}, {0.1, 1.9}},
    {{3, -1}, {2, 0}, {1, 1}},          // gap -2 or less: the home side much stronger
};

// False for a null nation or one whose continent index finds nothing. Callers rely on this to
// dereference continent_at or to leave the nation out of the ranking.
bool has_continent(const NATION* nation) { return nation && continent_at(nation->continent); }

// The competition's weight, or 0 for a kind of competition that gives no points.
double competition_weight(const COMP_RECORD* record) {
  // The first test that holds decides, so the order matters: the World Cup's own record must come
  // before the broader world cup test, or it could end at 1.25.
  if (is_key_record(idx::FIFA_WORLD_CUP, record->id)) return 1.5;
  if (is_world_cup_comp(record)) return 1.25;
  const bool tournament = is_international_tournament(record);
  // A tournament whose record has no valid continent falls through to the next test and gets 1.1.
  if (tournament && continent_at(record->continent))
    return is_key_record(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, record->id) ? 1.25 : 1.1;
  if (is_other_international_comp(record) || tournament) return 1.1;
  if (FRIENDLY::is_friendly(record)) return 1.0;
  // add_match treats 0 as an error, so a new kind of competition that should count needs its own
  // branch above.
  return 0.0;
}

// Numbers months consecutively across years, with months from 0: month 11 of 2001 is 24023 and
// month 0 of 2002 is 24024.
int month_index(int month, int year) { return year * 12 + month; }
}  // namespace

int compare_ranking_points(const FIFA_RANKING_ROW& a, const FIFA_RANKING_ROW& b) {
  // Negative puts a first, so sorting by this gives the highest points first. Equal points give 0,
  // and the stable sort then keeps nation order.
  return a.points > b.points ? -1 : a.points < b.points ? 1 : 0;
}

int compare_match_points(const RANKING_MATCH& a, const RANKING_MATCH& b) {
  return a.value > b.value ? -1 : a.value < b.value ? 1 : 0;
}

FIFA_RANKINGS::FIFA_RANKINGS(const char* archive) {
  // These two values serve a new game. A successful load replaces both, while a failed one changes
  // no member, so build_initial can follow it directly.
  shift_month = static_cast<uint8_t>(game_start_date.get_month());
  last_update = game_start_date;
  if (!archive || !load_from_disk(archive)) build_initial();
}

// Row n belongs to nation n. row_of, matches_of and load_from_disk all depend on that index, so
// rows must not be reordered or removed.
void FIFA_RANKINGS::build_initial() {
  rows.assign(static_cast<std::size_t>(std::max(db_nation_count, 0)), FIFA_RANKING_ROW{});
  matches.assign(rows.size(), {});
  for (int32_t n = 0; n < db_nation_count; ++n) {
    FIFA_RANKING_ROW& row = rows[static_cast<std::size_t>(n)];
    const double x = db_nations[n].ranking_value * kFromRankingValue;
    row.nation_id = n;
    // Periods are held in thousandths of a point. A ranking value of 350 gives x of about 10, and
    // so about 10000 in each period.
    for (int p = 0; p < RANKING_PERIODS; ++p) row.period[p] = static_cast<int32_t>(x * 1000);
    // This figure only has to order the nations for the ranking below; the next monthly_update
    // replaces it with the weighted sum of the periods.
    row.points = static_cast<float>(x);
  }
  rank_nations();
}

FIFA_RANKING_ROW* FIFA_RANKINGS::row_of(const NATION* nation) {
  if (!nation || nation->id < 0 || nation->id >= static_cast<int32_t>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(nation->id)];
}

const std::vector<RANKING_MATCH>& FIFA_RANKINGS::matches_of(const NATION* nation) const {
  // A static empty list lets the function return a reference for an unknown nation too. Callers
  // should not keep a reference across add_match or monthly_update, which change the lists.
  static const std::vector<RANKING_MATCH> kNone;
  if (!nation || nation->id < 0 || nation->id >= static_cast<int32_t>(matches.size())) return kNone;
  return matches[static_cast<std::size_t>(nation->id)];
}

int FIFA_RANKINGS::get_team_class(const NATION* nation) const {
  // An unknown nation falls in the weakest class; 1 is the strongest.
  if (!nation || nation->id < 0 || nation->id >= static_cast<int32_t>(rows.size())) return 4;
  const int16_t reputation = nation->reputation;
  const int rank = rows[static_cast<std::size_t>(nation->id)].rank;
  // The reputation tests come first and hold back a highly ranked nation. Ranked 10th, it is class
  // 3 with reputation 2000, class 2 with 5000 and class 1 with 7000.
  if (reputation < 3000 && rank < 50) return 3;
  if (reputation < 6000 && rank < 15) return 2;
  if (rank < 21) return 1;
  if (rank < 61) return 2;
  if (rank < 101) return 3;
  return 4;
}

// Both values are worked out before either is stored, and they use the ranks of the last monthly
// step, so matches within a month do not affect each other's classes. A match with an unknown
// nation, continent or record is skipped silently.
void FIFA_RANKINGS::add_match(const FIXTURE& fixture) {
  const CLUB* home = fixture.home();
  const CLUB* away = fixture.away();
  const NATION* home_nation = nation_of(home);
  const NATION* away_nation = nation_of(away);
  const COMP_RECORD* record = fixture.comp();
  if (!has_continent(home_nation) || !has_continent(away_nation) || !record || !row_of(home_nation) ||
      !row_of(away_nation))
    return;
  // The continent's weight applies only when both sides share it. The guard above has already
  // shown that continent_at finds something here.
  const double continent = home_nation->continent == away_nation->continent
                               ? continent_at(home_nation->continent)->ranking_weight
                               : 1.0;
  const bool extra_time = fixture.has_extra_time();
  const int home_goals = extra_time ? fixture.home_goals_aet : fixture.home_goals;
  const int away_goals = extra_time ? fixture.away_goals_aet : fixture.away_goals;
  const int gap = get_team_class(home_nation) - get_team_class(away_nation);
  const int band = gap >= 2 ? 0 : gap == 1 ? 1 : gap == 0 ? 2 : gap == -1 ? 3 : 4;
  const int result = home_goals > away_goals ? 0 : home_goals == away_goals ? 1 : 2;
  double h = kBase[band][result].home, a = kBase[band][result].away;
  const double weight_of_comp = competition_weight(record);
  if (weight_of_comp == 0.0) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Each goal adds 6 percent up to five goals, so the factor never passes 1.3. With equal classes,
  // a 2-0 home win in the home nation gives 2 * 1.12 = 2.24 and 0 + 0.3 = 0.3; a weight of 1.25
  // makes that 2.8 and 0.375.
  h *= 1 + 0.06 * std::min(home_goals, kBonusGoals);
  a *= 1 + 0.06 * std::min(away_goals, kBonusGoals);
  const CITY* venue = city_of(fixture.stadium());
  // The away side's bonus needs a known venue in the home nation; a neutral or unknown ground
  // gives none. It is added after the goal factor but is still multiplied by the weight.
  if (venue && venue->nation == home_nation->id) a += 0.3;
  const float weight = static_cast<float>(weight_of_comp * continent);
  h = std::max(0.0, h * weight);
  a = std::max(0.0, a * weight);
  // A small nation gains at most 3 points, and against one at most 2.5.
  const bool small_home = home_nation->reputation < RANKING_SMALL_NATION;
  const bool small_away = away_nation->reputation < RANKING_SMALL_NATION;
  if (small_home) h = std::min(h, 3.0);
  if (small_away) h = std::min(h, 2.5);
  if (small_away) a = std::min(a, 3.0);
  if (small_home) a = std::min(a, 2.5);
  const DATE date = fixture.date();
  add_match_record(home_nation->id, h, date);
  add_match_record(away_nation->id, a, date);
}

// The nation must be a valid row index, which add_match has checked through row_of. The value is
// stored in thousandths with the fraction cut off, and the entry stays unsorted until the next
// monthly step.
void FIFA_RANKINGS::add_match_record(int32_t nation, double value, const DATE& date) {
  FIFA_RANKING_ROW& row = rows[static_cast<std::size_t>(nation)];
  std::vector<RANKING_MATCH>& list = matches[static_cast<std::size_t>(nation)];
  // A full list is reported and this match dropped for this nation only; the opponent's entry is
  // stored independently.
  if (row.match_count >= RANKING_MATCHES_MAX) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  // The vector manages its own memory; capacity is only a figure kept in the row.
  if (row.match_count >= row.capacity) row.capacity = static_cast<int16_t>(row.capacity + RANKING_LIST_STEP);
  list.push_back({static_cast<int16_t>(value * 1000), static_cast<uint8_t>(date.get_month()),
                  static_cast<uint16_t>(date.get_year())});
  row.match_count = static_cast<int16_t>(list.size());
}

void FIFA_RANKINGS::monthly_update(const DATE& today) {
  // Every other day does nothing. On the update day the order is fixed: old matches go, lists are
  // sorted, periods shift, points are computed and then ranks follow from them.
  if (today.get_day_of_month() != RANKING_UPDATE_DAY) return;
  last_update = today;
  const int year = today.get_year(), month = today.get_month();
  for (std::size_t n = 0; n < rows.size(); ++n) {
    std::vector<RANKING_MATCH>& list = matches[n];
    for (std::size_t i = 0; i < list.size();) {
      const int end = list[i].year + 1;
      // A match lasts until its month has passed a year later: in June 2002 one from May 2001 goes
      // and one from June 2001 stays. The index does not advance after a removal, because the
      // entry moved in must be tested too.
      if (end < year || (end == year && list[i].month < month)) {
        list[i] = list.back();  // the last entry takes its place
        list.pop_back();
      } else {
        ++i;
      }
    }
    // compute_points takes the front of the list as the best matches, so this sort has to come
    // first.
    std::stable_sort(list.begin(), list.end(),
                     [](const RANKING_MATCH& a, const RANKING_MATCH& b) { return compare_match_points(a, b) < 0; });
    rows[n].match_count = static_cast<int16_t>(list.size());
  }
  // The shift happens once a year in the month the game began. The start year is excluded, so the
  // starting values stay in place for the first year.
  if (month == shift_month && year != game_start_date.get_year())
    for (FIFA_RANKING_ROW& row : rows) {
      // Copying runs from the oldest period down, so each value is read before it is overwritten;
      // the oldest drops out.
      for (int p = RANKING_PERIODS - 1; p > 0; --p) row.period[p] = row.period[p - 1];
      row.period[0] = 0;
    }
  compute_points(today);
  rank_nations();
}

void FIFA_RANKINGS::compute_points(const DATE& today) {
  // True while less than 365 days have passed since the game began.
  const bool young_game = game_start_date.is_after(today.subtract_days(365));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    FIFA_RANKING_ROW& row = rows[r];
    const std::vector<RANKING_MATCH>& list = matches[r];
    const int32_t n = static_cast<int32_t>(list.size());
    int32_t best = 0, rest = 0;
    for (int32_t i = 0; i < n; ++i) (i < RANKING_BEST_MATCHES ? best : rest) += list[static_cast<std::size_t>(i)].value;
    // The current period is rebuilt from the held matches each month, not added to. Beyond the
    // best matches, the rest are scaled down to the size of the best group and averaged with it; n
    // is above zero in that branch.
    row.period[0] = n <= RANKING_BEST_MATCHES ? best : (best + rest * RANKING_BEST_MATCHES / n) / 2;
    // The periods may come from a saved game with any values: they are weighed in 64 bits,
    // which gives the same sums wherever 32 bits do not overflow.
    if (young_game && n < 9)
      row.period[0] = n == 0 ? row.period[1] : static_cast<int32_t>((int64_t{row.period[1]} + best) / (n + 8) * 8);
    int64_t p[RANKING_PERIODS];
    for (int k = 0; k < RANKING_PERIODS; ++k) p[k] = row.period[k];
    // Older periods fade by sixths and each term truncates separately. Six periods of 1000 give
    // 1000 + 833 + 666 + 500 + 333 + 166 = 3498, so 3.498 points.
    row.points = static_cast<float>((p[0] + p[1] * 5 / 6 + p[2] * 4 / 6 + p[3] * 3 / 6 + p[4] * 2 / 6 + p[5] / 6) * 0.001);
  }
}

// The pointers refer into rows and last only until a rebuild or a load replaces it. Nations
// without a continent are left out, so rank_nations never changes their rank.
std::vector<FIFA_RANKING_ROW*> FIFA_RANKINGS::get_sorted_nations() {
  std::vector<FIFA_RANKING_ROW*> out;
  for (FIFA_RANKING_ROW& row : rows)
    if (has_continent(nation_at(row.nation_id))) out.push_back(&row);
  std::stable_sort(out.begin(), out.end(),
                   [](const FIFA_RANKING_ROW* a, const FIFA_RANKING_ROW* b) { return compare_ranking_points(*a, *b) < 0; });
  return out;
}

void FIFA_RANKINGS::rank_nations() {
  int16_t position = 0;
  for (FIFA_RANKING_ROW* row : get_sorted_nations()) {
    row->previous_rank = row->rank;
    // Nations level on points still get successive, different ranks.
    row->rank = ++position;
  }
}

int FIFA_RANKINGS::count_matches_between(const NATION* nation, int first_month, int first_year, int last_month,
                                         int last_year) const {
  // Both end months are included. Only matches still held are counted, so a range older than about
  // a year finds none.
  const int from = month_index(first_month, first_year), to = month_index(last_month, last_year);
  int count = 0;
  // The monthly step orders the list by points, not by date: every entry is looked at.
  for (const RANKING_MATCH& m : matches_of(nation)) {
    const int at = month_index(m.month, m.year);
    if (at >= from && at <= to) ++count;
  }
  return count;
}

// The order written here is the format load_from_disk expects: all rows, then each nation's count
// and matches, then the shift month and the update date.
bool FIFA_RANKINGS::save_to_disk(const char* archive) const {
  ZFILE* z = zopen(archive, RANKINGS_MEMBER, ZIP_APPEND, RANKINGS_ARCHIVE_TAG, ZIP_PACKED);
  if (!z) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
    return false;
  }
  bool ok = true;
  // The list's slot and spare room are the running game's: the file holds the matches'
  // count, as a load sets both, so that a save of a loaded game is the save it came from.
  for (std::size_t n = 0; n < rows.size(); ++n) {
    FIFA_RANKING_ROW out = rows[n];
    out.matches_slot = 0;
    if (n < matches.size()) out.capacity = out.match_count = static_cast<int16_t>(matches[n].size());
    ok = ok && zwrite(&out, sizeof out, 1, z) == 1;
  }
  for (std::size_t n = 0; ok && n < rows.size(); ++n) {
    const std::vector<RANKING_MATCH>& list = matches[n];
    const int16_t k = static_cast<int16_t>(list.size());
    ok = zwrite(&k, sizeof k, 1, z) == 1 && (list.empty() || zwrite(list.data(), sizeof(RANKING_MATCH), list.size(), z) == list.size());
  }
  ok = ok && zwrite(&shift_month, 1, 1, z) == 1 && zwrite(&last_update, sizeof last_update, 1, z) == 1;
  // The close is called first in the expression, so the member is closed even after a failed
  // write, and a failing close also fails the save.
  ok = zclose(z) && ok;
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
  return ok;
}

// The largest size the member can have: for each nation a row, a two-byte count and a full match
// list, then one byte for the month and the date. It must change together with save_to_disk.
int64_t rankings_member_most() {
  return std::max<int64_t>(db_nation_count, 0) *
             (static_cast<int64_t>(sizeof(FIFA_RANKING_ROW)) + 2 + RANKING_MATCHES_MAX * static_cast<int64_t>(sizeof(RANKING_MATCH))) +
         1 + static_cast<int64_t>(sizeof(DATE));
}

bool FIFA_RANKINGS::load_from_disk(const char* archive) {
  ZFILE* z = zopen(archive, RANKINGS_MEMBER, ZIP_READ, 0, ZIP_PACKED);
  // A member that cannot be opened is not reported; the constructor then builds the initial
  // ranking.
  if (!z) return false;
  // Everything is read into local lists first, so a member rejected halfway leaves the object as
  // it was.
  std::vector<FIFA_RANKING_ROW> read_rows(static_cast<std::size_t>(std::max(db_nation_count, 0)));
  std::vector<std::vector<RANKING_MATCH>> read_matches(read_rows.size());
  bool ok = true;
  // One row per nation, in nation order.
  for (std::size_t n = 0; ok && n < read_rows.size(); ++n) {
    // The slot means nothing on disk: the member holds 0 there.
    ok = zread(&read_rows[n], sizeof(FIFA_RANKING_ROW), 1, z) == 1 &&
         read_rows[n].nation_id == static_cast<int32_t>(n) && read_rows[n].matches_slot == 0;
  }
  for (std::size_t n = 0; ok && n < read_rows.size(); ++n) {
    int16_t k = 0;
    // The count is checked before it sizes the list, so a damaged one cannot cause a negative or
    // huge allocation.
    ok = zread(&k, sizeof k, 1, z) == 1 && k >= 0 && k <= RANKING_MATCHES_MAX;
    if (!ok) break;
    read_matches[n].resize(static_cast<std::size_t>(k));
    ok = k == 0 || zread(read_matches[n].data(), sizeof(RANKING_MATCH), read_matches[n].size(), z) == read_matches[n].size();
    // The stored list's count overrides whatever the row held, which keeps row and list in
    // agreement.
    read_rows[n].capacity = read_rows[n].match_count = k;
  }
  uint8_t month = 0;
  DATE update;
  ok = ok && zread(&month, 1, 1, z) == 1 && month < 12 && zread(&update, sizeof update, 1, z) == 1;
  // And nothing after it.
  uint8_t after = 0;
  ok = ok && zread(&after, 1, 1, z) == 0;
  zclose(z);
  if (!ok) {
    report_failure(kSource, __LINE__, RANKINGS_MEMBER, FailureKind::load_game);
    return false;
  }
  rows = std::move(read_rows);
  matches = std::move(read_matches);
  shift_month = month;
  update.set(update.get_day_of_year(), update.get_year());
  last_update = update;
  return true;
}
