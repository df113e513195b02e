// The transfer market on the bench world: (a) one day (three slots) of the market with
// 2,000 open offers, at most 2 ms; (b) "transfer.dat" with 2,000 offers and 10,000 history
// records written and read back, at most 20 ms; (c) the line-up's checks: whether each of
// 22 players may play in 1,000 fixtures, at least 2 million checks a second, and whether a
// squad breaks its competition's limit, at least 200,000 squads a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_market.h"
#include "club/finance.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr int kOffers = 2000;
constexpr int kHistory = 10000;

// The market with its offers and history, made once.
TRANSFER_MANAGER* market() {
  static TRANSFER_MANAGER* m = [] {
    load_bench_market("transfers");
    time_slot = 0;
    transfer_manager->daily_update(current_date, 0);
    // Offers in the talks, which each decision leaves where they are: the ring and the
    // weekly pass walk them every day.
    for (int32_t i = 0; i < kOffers && i < db_staff_count; ++i) {
      TRANSFER_OFFER o;
      o.id = i;
      o.serial = i;
      o.person = i;
      o.buying_club = i % db_club_count;
      o.state = TRANSFER_STATE_TALKS;
      TRANSFER_OFFER* put = transfer_manager->put_offer(o);
      transfer_manager->schedule_decision(put, i % 3, i % 3);
    }
    for (int i = 0; i < kHistory; ++i)
      transfer_manager->add_past_transfer(&db_staff[i % db_staff_count], &db_clubs[i % db_club_count], nullptr,
                                          PAST_TRANSFER_FEE, 1000, current_date);
    return transfer_manager;
  }();
  return m;
}

void BM_MarketDay(benchmark::State& state) {
  TRANSFER_MANAGER* m = market();
  for (auto _ : state) {
    for (int slot = 0; slot < 3; ++slot) {
      time_slot = static_cast<uint8_t>(slot);
      m->daily_update(m->current_day(), m->current_time());
    }
    current_date = m->current_day();
    // The offers wait on the ring for the coming days.
    state.PauseTiming();
    for (int32_t i = 0; i < m->offer_table_size(); i += 7)
      if (TRANSFER_OFFER* o = m->get_offer(i)) m->schedule_decision(o, 1, 0);
    state.ResumeTiming();
  }
  state.counters["offers"] = m->offer_count();
}
BENCHMARK(BM_MarketDay)->Unit(benchmark::kMicrosecond);

void BM_MemberSaveLoad(benchmark::State& state) {
  TRANSFER_MANAGER* m = market();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> member = m->member_bytes();
    bytes = member.size();
    if (!m->load_member(member.data(), member.size(), RELEASE_COMPENSATION_VERSION)) state.SkipWithError("refused");
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MemberSaveLoad)->Unit(benchmark::kMillisecond);

constexpr int kFixtures = 1000, kSides = 22;

// Fixtures of the world's competitions between its clubs, each with the 22 players of its
// two squads' first eleven places.
struct LINE_UPS {
  std::vector<FIXTURE> fixtures;
  std::vector<STAFF*> players;  // kSides a fixture
};
const LINE_UPS& line_ups() {
  static const LINE_UPS l = [] {
    market();
    LINE_UPS u;
    int32_t clubs = 0;
    while (clubs < db_club_count && !is_national_team(&db_clubs[clubs])) ++clubs;
    for (int i = 0; i < kFixtures; ++i) {
      FIXTURE f{};
      f.comp_id = db_comp_count ? i % db_comp_count : -1;
      f.home_id = (2 * i) % clubs;
      f.away_id = (2 * i + 1) % clubs;
      f.home_first_team = f.away_first_team = 1;
      f.rules = 5;
      f.year = 2000;
      f.day = 180;
      u.fixtures.push_back(f);
      for (const int32_t c : {f.home_id, f.away_id})
        for (int k = 0; k < kSides / 2; ++k) u.players.push_back(staff_at(db_clubs[c].squad[k]));
    }
    return u;
  }();
  return l;
}

void BM_Eligibility(benchmark::State& state) {
  const LINE_UPS& u = line_ups();
  int64_t checks = 0, refused = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFixtures; ++i)
      for (int k = 0; k < kSides; ++k) {
        const STAFF* p = u.players[static_cast<std::size_t>(i * kSides + k)];
        if (!p) continue;
        refused += transfer_manager->check_player_eligible(p, &u.fixtures[static_cast<std::size_t>(i)]) != 0;
        ++checks;
      }
  }
  state.counters["checks"] = benchmark::Counter(double(checks), benchmark::Counter::kIsRate);
  state.counters["refused"] = double(refused) / double(state.iterations());
}
BENCHMARK(BM_Eligibility)->Unit(benchmark::kMillisecond);

void BM_SquadRule(benchmark::State& state) {
  const LINE_UPS& u = line_ups();
  int64_t squads = 0, broken = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFixtures; ++i) {
      const FIXTURE& f = u.fixtures[static_cast<std::size_t>(i)];
      SQUAD_RULE rule;
      broken += transfer_manager->check_non_eu_squad(f.home(), &f, nullptr, &u.players[static_cast<std::size_t>(i * kSides)], &rule);
      ++squads;
    }
  }
  state.counters["squads"] = benchmark::Counter(double(squads), benchmark::Counter::kIsRate);
  state.counters["broken"] = double(broken) / double(state.iterations());
}
BENCHMARK(BM_SquadRule)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
