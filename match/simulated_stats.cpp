// Simulated statistics: groups of inactive nations' clubs that play quick matches.
#include "match/simulated_stats.h"

#include <algorithm>
#include <cstring>

#include "award/award_manager.h"
#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/injury_manager.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "people/virtual_staff.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

// Gives clubs without a running competition a match life of their own. Clubs are sorted by
// reputation, slightly shuffled and dealt into groups; daily_update then swaps a few of them and
// lets about a seventh of the groups play. Each match goes through quick_match into the shared
// record_, from which the player, contract, injury, award and transfer services are fed. groups_
// is the only state saved. The club database must be loaded first, since building, playing and
// loading all rely on it.
SIMULATED_STATS* simulated_stats = nullptr;

namespace {
constexpr const char* kSource = "simulated_stats";

// A draw near i: i plus the difference of two draws of spread, drawn again until inside
// 0..n-1 (with a spread of 0 it is i itself).
int near_index(int i, int n, int spread) {
  // i must lie inside 0..n-1: with a spread of 0 any other value would loop for ever.
  for (;;) {
    const int j = static_cast<int>(i + random_difference(spread, spread));
    if (j >= 0 && j < n) return j;
  }
}

bool is_all_star_team(int32_t club) { return club == idx::MLS_ALL_STARS_EAST || club == idx::MLS_ALL_STARS_WEST; }
}  // namespace

std::vector<int> simulation_group_sizes(int n) {
  std::vector<int> sizes;
  if (n <= 0) return sizes;
  // Rounds up, so a remainder gets a group of its own to share out: 95 clubs make 5 + 1 = 6
  // groups.
  const int groups = n / SIMULATION_GROUP_SIZE + (n % SIMULATION_GROUP_SIZE != 0 ? 1 : 0);
  const int r = n % SIMULATION_GROUP_SIZE;
  if (r == 0) return std::vector<int>(static_cast<std::size_t>(groups), SIMULATION_GROUP_SIZE);
  // The first 16 - r groups take 15: that needs at least 16 - r groups.
  if (groups >= SIMULATION_GROUP_SIZE - r) {
    // With 95 clubs r is 15, so one group takes 15 and five take 16: 15 + 80 = 95.
    sizes.assign(static_cast<std::size_t>(groups), SIMULATION_GROUP_SIZE);
    for (int g = 0; g < SIMULATION_GROUP_SIZE - r; ++g) sizes[static_cast<std::size_t>(g)] = SIMULATION_GROUP_SIZE - 1;
    return sizes;
  }
  // Too few candidates for that: each group takes n / G and the last one the rest.
  sizes.assign(static_cast<std::size_t>(groups), n / groups);
  sizes.back() += n % groups;
  return sizes;
}

SIMULATED_STATS::SIMULATED_STATS(const char* save_path) {
  if (save_path) {
    // A load that fails leaves groups_ empty, and daily_update then returns at once.
    load_from_disk(save_path);
  } else {
    build_groups();
  }
}

void SIMULATED_STATS::build_groups() {
  std::vector<int32_t> candidates;
  const int32_t clubs = db_club_count - db_nation_club_count;
  for (int32_t c = 0; c < clubs; ++c) {
    const CLUB* club = club_at(c);
    if (!club || is_national_team(club) || is_all_star_team(c)) continue;
    // A club whose division or group has a competition object gets no simulated matches.
    if (comp_object(club->division) || comp_object(club->group)) continue;
    candidates.push_back(c);
  }
  build_groups_from(std::move(candidates));
}

void SIMULATED_STATS::build_groups_from(std::vector<int32_t> candidates) {
  const int n = static_cast<int>(candidates.size());
  // The comparison reads club_at without a check, so each candidate must be an existing club. The
  // stable sort keeps equal reputations in their given order.
  std::stable_sort(candidates.begin(), candidates.end(), [](int32_t a, int32_t b) {
    return club_at(a)->reputation > club_at(b)->reputation;
  });
  for (int k = 0; k < n / 2; ++k) {
    const int i = get_random(n);
    // The swaps blur the ranking only locally: 300 clubs give a spread of 2, and fewer than 150
    // give 0, which leaves the order as sorted.
    const int j = near_index(i, n, n / 150);
    std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(j)]);
  }
  groups_.clear();
  std::size_t next = 0;
  // The sizes add up to n, so next takes each candidate exactly once.
  for (const int size : simulation_group_sizes(n)) {
    SIMULATION_GROUP g{};
    g.club_count = size;
    for (int k = 0; k < size; ++k) g.clubs[k] = candidates[next++];
    groups_.push_back(g);
  }
}

void SIMULATED_STATS::mix() {
  const int count = static_cast<int>(groups_.size());
  for (int k = 0; k < count; ++k) {
    const int e = get_random(count);
    // Swapping with a nearby group keeps opponents of similar standing together. Below 150 groups
    // the spread is 0 and the swap stays inside one group. Group sizes never change.
    const int f = near_index(e, count, count / 150);
    SIMULATION_GROUP& a = groups_[static_cast<std::size_t>(e)];
    SIMULATION_GROUP& b = groups_[static_cast<std::size_t>(f)];
    // An empty group has no club to give.
    if (a.club_count <= 0 || b.club_count <= 0) continue;
    const int i = get_random(a.club_count), j = get_random(b.club_count);
    const int32_t t = a.clubs[i];
    a.clubs[i] = b.clubs[j];
    b.clubs[j] = t;
  }
}

// Returns -1 for a club that must not play, because it or its nation is unknown or it has a
// fixture close to today, and otherwise the number of players able to play. That number can be 0,
// which play_group treats differently from -1.
int SIMULATED_STATS::availability(int32_t index) {
  const CLUB* club = club_at(index);
  if (!club || !nation_at(club->nation)) return -1;
  if (fixture_manager) {
    // The window runs from two days back to three days ahead, so a simulated match does not crowd
    // a real one.
    const DATE from = current_date.subtract_days(2), to = current_date.add_days(3);
    if (fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(),
                                              to.get_year(), index, nullptr, -1, -2, -1) > 0)
      return -1;
  }
  int fit = 0;
  for (int place = 0; place < CLUB_SQUAD_SIZE; ++place) {
    STAFF* person = staff_at(club->squad[place]);
    if (!player_data_of(person)) continue;
    if (injury_manager && injury_manager->get_injury_state(person) == INJURY_STATE_OUT) continue;
    if (player_international_status(person, current_date, club)) continue;
    ++fit;
  }
  return fit;
}

// play_group keeps the fixture on its stack for one match and adds it to no fixture list.
void SIMULATED_STATS::make_fixture(int32_t home, int32_t away, FIXTURE* out) {
  FIXTURE f{};
  f.comp_id = -2;
  f.stadium_id = -1;
  f.match_number = -1;
  f.home_id = home;
  f.away_id = away;
  f.year = static_cast<int16_t>(current_date.get_year());
  f.day = static_cast<int16_t>(current_date.get_day_of_year());
  f.referee = -1;
  f.kind = 2;
  f.home_first_team = f.away_first_team = 1;
  f.stage = -1;
  f.home_goals = f.away_goals = 0;
  f.home_half_time = f.away_half_time = f.home_goals_aet = f.away_goals_aet = 255;
  f.home_penalties = f.away_penalties = f.home_aggregate = f.away_aggregate = 255;
  f.rules = static_cast<int16_t>(f.rules & ~0xFF);
  *out = f;
}

void SIMULATED_STATS::play_group(SIMULATION_GROUP& group) {
  const int count = std::clamp(group.club_count, 0, SIMULATION_GROUP_SIZE);
  std::vector<std::pair<int, int32_t>> clubs;  // availability, club
  for (int k = 0; k < count; ++k) clubs.push_back({availability(group.clubs[k]), group.clubs[k]});
  // Clubs able to play come first and those at -1 last, which lets the pairing loop stop at the
  // first pair that fails.
  std::stable_sort(clubs.begin(), clubs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  const int a = static_cast<int>(std::count_if(clubs.begin(), clubs.end(), [](const auto& c) { return c.first >= 1; }));
  // Only the a clubs with a player available are shuffled, so the order behind them holds. With
  // fewer than three there is no other pairing to find.
  if (a >= 3)
    for (int k = 0; k < a * a; ++k) std::swap(clubs[static_cast<std::size_t>(get_random(a))], clubs[static_cast<std::size_t>(get_random(a))]);
  for (std::size_t k = 0; k + 1 < clubs.size(); k += 2) {
    // The home club needs a player of its own, while the away club may have 0 and rely on the
    // filled squad. For 20, 18, 5, 0, -1 the first two pairs play and the fifth club has no
    // opponent.
    if (clubs[k].first < 1 || clubs[k + 1].first == -1) break;
    FIXTURE fixture;
    make_fixture(clubs[k].second, clubs[k + 1].second, &fixture);
    // Short squads are filled for the match and given back after it.
    if (virtual_staff) virtual_staff->fill_squad(&fixture, VIRTUAL_BLOCK_BACKGROUND, 0);
    // A pair whose engine cannot be made or started is skipped, never tried again today.
    if (quick_match && quick_match(&fixture, &record_)) {
      // The result reaches every per-player service a real match reaches.
      if (player_stats) player_stats->update_after_match(&fixture, &record_);
      // record_ is overwritten by the next match, so the services must run before the loop goes
      // on.
      if (contract_manager) contract_manager->after_match(&fixture, &record_);
      if (injury_manager) injury_manager->process_match(&fixture, &record_);
      if (award_manager) award_manager->process_match(&fixture, &record_);
      if (transfer_manager) transfer_manager->add_appearance_payments(&fixture, &record_);
    }
    // Runs after a failed match too, so no filled-in players stay behind.
    if (virtual_staff) virtual_staff->remove_for_fixture(&fixture);
  }
}

void SIMULATED_STATS::daily_update() {
  if (groups_.empty()) return;
  // Mixing goes on in the months without matches as well.
  mix();
  const int month = current_date.get_month();
  if (month == 5 || month == 6) return;   // no simulated matches in June and July
  // A group gets one turn in seven days: day 10 gives turn 3 and plays groups 3, 10, 17 and so on.
  const int turn = current_date.get_day_of_year() % 7;
  for (std::size_t g = 0; g < groups_.size(); ++g)
    if (static_cast<int>(g % 7) == turn) play_group(groups_[g]);
}

// The layout is a 4-byte count followed by the groups as they lie in memory, so a change to
// SIMULATION_GROUP changes the save format.
std::vector<uint8_t> SIMULATED_STATS::member_bytes() const {
  std::vector<uint8_t> out(4 + groups_.size() * sizeof(SIMULATION_GROUP));
  const int32_t count = static_cast<int32_t>(groups_.size());
  std::memcpy(out.data(), &count, 4);
  if (!groups_.empty()) std::memcpy(out.data() + 4, groups_.data(), groups_.size() * sizeof(SIMULATION_GROUP));
  return out;
}

// Everything is read and checked in a local vector and moved into groups_ at the end, so a failure
// leaves the current groups untouched.
int SIMULATED_STATS::load_member(const uint8_t* data, std::size_t size) {
  int32_t count = 0;
  if (!data || size < 4) {
    report_failure(kSource, 484);
    return 0;
  }
  std::memcpy(&count, data, 4);
  // Dividing the size, not multiplying the count, means a huge count cannot overflow; the
  // remainder test refuses a partial group at the end.
  if (count < 0 || (size - 4) / sizeof(SIMULATION_GROUP) != static_cast<std::size_t>(count) ||
      (size - 4) % sizeof(SIMULATION_GROUP) != 0) {
    report_failure(kSource, 484);
    return 0;
  }
  std::vector<SIMULATION_GROUP> groups(static_cast<std::size_t>(count));
  if (count) std::memcpy(groups.data(), data + 4, groups.size() * sizeof(SIMULATION_GROUP));
  for (const SIMULATION_GROUP& g : groups) {
    // mix draws its index into clubs from club_count, so a larger value would read past the array.
    if (g.club_count < 0 || g.club_count > SIMULATION_GROUP_SIZE) {
      report_failure(kSource, 495);
      return 0;
    }
    for (int k = 0; k < g.club_count; ++k)
      if (g.clubs[k] < 0 || g.clubs[k] >= db_club_count) {
        report_failure(kSource, 495);
        return 0;
      }
  }
  groups_ = std::move(groups);
  return 1;
}

int SIMULATED_STATS::load_from_disk(const char* save_path) {
  ZFILE* z = save_path ? zopen(save_path, SIMULATED_STATS_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, 477, SIMULATED_STATS_MEMBER);
    return 0;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  std::size_t got = 0;
  // Leaves room for one group per club. Reading stops once that is exceeded, so an oversized
  // member cannot grow the buffer without end.
  const std::size_t most = 4 + static_cast<std::size_t>(std::max(db_club_count, 0)) * sizeof(SIMULATION_GROUP);
  while ((got = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= most) bytes.insert(bytes.end(), chunk, chunk + got);
  zclose(z);
  return load_member(bytes.data(), bytes.size());
}

int SIMULATED_STATS::save_to_disk(const char* save_path) const {
  ZFILE* z = save_path ? zopen(save_path, SIMULATED_STATS_MEMBER, ZIP_APPEND, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, 521, SIMULATED_STATS_MEMBER, FailureKind::save_game);
    return 0;
  }
  const std::vector<uint8_t> bytes = member_bytes();
  bool ok = zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  // zclose stands first so that the file is closed even after a short write, and a failing close
  // counts as a failed save.
  ok = zclose(z) && ok;
  if (!ok) report_failure(kSource, 528, SIMULATED_STATS_MEMBER, FailureKind::save_game);
  return ok ? 1 : 0;
}

void create_simulated_stats(const char* save_path) {
  // Frees an earlier instance, so a new game or load can call this again without a leak. The
  // pointer stays null until the constructor has finished.
  destroy_simulated_stats();
  simulated_stats = new SIMULATED_STATS(save_path);
}

void destroy_simulated_stats() {
  // Deleting null does nothing, so this may be called before any create and more than once.
  delete simulated_stats;
  simulated_stats = nullptr;
}
