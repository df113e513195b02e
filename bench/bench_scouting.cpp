// The scouts' evening pass and the match day's question about a fixture, on the England
// world with all sixteen seats at clubs with scouts and a hundred requests.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_world.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/staff.h"
#include "people/scout_manager.h"
#include "state/game_globals.h"

namespace {
constexpr int kRequests = 100;

// Each seat runs a club that has scouts; the requests are for players of other clubs,
// made 40 days ago, so that each one is looked at in full.
void load_scouting_world() {
  static const bool loaded = [] {
    load_bench_world("england", "scouting");
    current_date.set(200, 2000);
    game_start_date = current_date;
    time_slot = TIME_EVENING;
    create_contract_manager();
    create_scout_manager();
    int seat = 0;
    for (int32_t c = 0; c < db_club_count && seat < 16; ++c) {
      CLUB& club = db_clubs[c];
      if (is_national_team(&club) || !staff_at(club.scouts[0])) continue;
      STAFF* manager = staff_at(seat_person_index(seat));
      manager->seat_state = SEAT_ACTIVE;
      manager->club = c;
      club.manager = manager->id;
      scout_manager->validate_assignments(manager);
      ++seat;
    }
    const DATE made = current_date.subtract_days(40);
    const DATE today = current_date;
    current_date = made;
    int made_count = 0;
    for (int32_t p = 0; p < db_staff_count && made_count < kRequests; p += 37) {
      const STAFF* s = staff_at(p);
      const CLUB* own = staff_at(seat_person_index(made_count % 16)) ? club_of(staff_at(seat_person_index(made_count % 16)))
                                                                      : nullptr;
      if (!s || !player_data_of(s) || !own || s->club == own->id || s->club < 0) continue;
      scout_manager->add_scout_request(s, own);
      ++made_count;
    }
    current_date = today;
    return true;
  }();
  (void)loaded;
}

// The evening's pass over the requests and the 160 searches: at most 5 ms.
void BM_ScoutDailyUpdate(benchmark::State& state) {
  load_scouting_world();
  const std::vector<uint8_t> member = scout_manager->member_bytes();
  for (auto _ : state) {
    state.PauseTiming();
    scout_manager->load_member(member.data(), member.size(), -CURRENT_SAVE_VERSION);
    state.ResumeTiming();
    benchmark::DoNotOptimize(scout_manager->daily_update());
  }
  scout_manager->load_member(member.data(), member.size(), -CURRENT_SAVE_VERSION);
  state.counters["requests"] = static_cast<double>(scout_manager->requests().size());
}
BENCHMARK(BM_ScoutDailyUpdate)->Unit(benchmark::kMillisecond);

// Whether a league fixture between two clubs nobody watches is of interest, with the
// hundred requests to look through: at most 5 us.
void BM_IsMatchOfInterest(benchmark::State& state) {
  load_scouting_world();
  FIXTURE f = new_fixture();
  f.comp_id = db_clubs[0].division;
  f.home_id = 0;
  f.away_id = 1;
  f.kind = 2;
  for (auto _ : state) benchmark::DoNotOptimize(scout_manager->is_match_of_interest(&f));
  state.counters["requests"] = static_cast<double>(scout_manager->requests().size());
}
BENCHMARK(BM_IsMatchOfInterest);
}  // namespace

BENCHMARK_MAIN();
