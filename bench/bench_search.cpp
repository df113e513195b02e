// The player searches on the bench world (about 3,000 clubs and 70,000 people): a player
// search's candidates, a nationality assignment's candidates and the filters' test.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_market.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/staff.h"
#include "people/human_manager.h"
#include "people/scout_manager.h"
#include "search/player_search.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {
// The bench world's game with one seat at the first club that has scouts, his scouts on
// their assignments.
const STAFF* bench_seat() {
  static const STAFF* seat = [] {
    load_bench_market("search");
    create_scout_manager();
    STAFF* manager = staff_at(seat_person_index(0));
    int32_t chosen = 0;
    for (int32_t c = 0; c < db_club_count - 2 * db_nation_count; ++c)
      if (staff_at(db_clubs[c].scouts[0])) {
        chosen = c;
        break;
      }
    CLUB& club = db_clubs[chosen];
    // A club of a world without scouts takes on a person with staff data as its scout.
    for (int32_t p = 0; !staff_at(club.scouts[0]) && p < db_staff_count - HUMAN_SEATS; ++p) {
      STAFF* s = &db_staff[p];
      if (!non_player_data_of(s) || player_data_of(s) || s->club >= 0) continue;
      s->club = chosen;
      s->club_job = 9;
      club.scouts[0] = s->id;
    }
    manager->seat_state = SEAT_ACTIVE;
    manager->club = chosen;
    manager->nationality = club.nation;
    club.manager = manager->id;
    scout_manager->validate_assignments(manager);
    return manager;
  }();
  return seat;
}

PLAYER_SEARCH* assignment() {
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    PLAYER_SEARCH* s = scout_manager->get_search(slot, bench_seat());
    if (s && s->kind() == SEARCH_SCOUT && s->get_scout()) return s;
  }
  return nullptr;
}

// The player search's candidates over every person: at most 300 ms.
void BM_GatherCandidates(benchmark::State& state) {
  bench_seat();
  PLAYER_SEARCH* s = scout_manager->get_search(1, bench_seat());
  for (auto _ : state) benchmark::DoNotOptimize(s->gather_candidates());
  state.counters["candidates"] = s->result_count();
}
BENCHMARK(BM_GatherCandidates)->Unit(benchmark::kMillisecond);

// A nationality assignment's candidates, every player rated by the scout: at most 300 ms.
void BM_GatherScoutCandidates(benchmark::State& state) {
  bench_seat();
  PLAYER_SEARCH* s = assignment();
  if (!s || !s->assign(club_of(bench_seat())->nation, 255, -1, 0)) {
    state.SkipWithError("no scout assignment");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(s->gather_scout_candidates());
  state.counters["candidates"] = s->result_count();
}
BENCHMARK(BM_GatherScoutCandidates)->Unit(benchmark::kMillisecond);

// The filters' test with six groups and three ranges set, over 10,000 players of the
// world: the results tested a second.
void BM_FiltersTest(benchmark::State& state) {
  bench_seat();
  std::vector<SEARCH_RESULT> results;
  for (int32_t p = 0; p < db_staff_count - HUMAN_SEATS && results.size() < 10000; p += 3) {
    if (!player_data_of(&db_staff[p])) continue;
    SEARCH_RESULT r{};
    make_value_record(&db_staff[p], &r.person);
    results.push_back(r);
  }
  SEARCH_FILTERS f;
  for (const uint64_t o : {search_option::NATIONALITY_OWN, search_option::BASED_HOME, search_option::JOB_CHOSEN,
                           search_option::SIDE_CENTRE, search_option::DEFENDERS, search_option::INJURIES_NONE})
    f.set_option(static_cast<uint32_t>(o), static_cast<uint32_t>(o >> 32), bench_seat());
  f.set_job(8);
  f.set_range_minimum(1, 8, 0);
  f.set_range_minimum(21, 8, 0);
  f.set_range_minimum(27, 8, 0);
  f.require_fewer(0);
  int64_t passed = 0;
  for (auto _ : state)
    for (const SEARCH_RESULT& r : results) passed += f.test(r, bench_seat());
  state.counters["passed"] = static_cast<double>(passed) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(results.size()));
}
BENCHMARK(BM_FiltersTest)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
