// The contract manager's prices on the bench world's players: (a) a player's value for his
// club (the goal is at least 500,000 a second), (b) the price his club asks and (c) the
// terms he asks of his club (at least 200,000 a second each). None allocates: the
// "allocations" counter shows it. (d) the evening pass of the contracts over every person
// on an odd day of the year, when every computer club's player is revalued (at least
// 500,000 people a second), and on an even day (at least 2,000,000).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/bench_market.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

struct SALE {
  const STAFF* person;
  const CLUB* club;
};

// Every player under contract with a club, with that club.
const std::vector<SALE>& contracted_players() {
  static const std::vector<SALE> sales = [] {
    load_bench_market("contracts");
    std::vector<SALE> out;
    for (int32_t i = 0; i < db_staff_count; ++i) {
      const STAFF* p = &db_staff[i];
      const STAFF_CONTRACT* c = contract_manager->get_contract(p);
      if (player_data_of(p) && c && club_at(c->club)) out.push_back({p, club_at(c->club)});
    }
    return out;
  }();
  return sales;
}

// Runs the call once an iteration over the players in turn; call(sale, index).
template <typename Call>
void over_players(benchmark::State& state, Call call) {
  const std::vector<SALE>& sales = contracted_players();
  if (sales.empty()) {
    state.SkipWithError("no contracted players");
    return;
  }
  std::size_t i = 0;
  const uint64_t before = allocations.load();
  for (auto _ : state) {
    call(sales[i], i);
    if (++i == sales.size()) i = 0;
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
  state.SetItemsProcessed(state.iterations());
  state.counters["players"] = static_cast<double>(sales.size());
}

void BM_StaffValue(benchmark::State& state) {
  over_players(state, [](const SALE& s, std::size_t) {
    benchmark::DoNotOptimize(contract_manager->compute_staff_value(s.person, s.club, 0, -1));
  });
}
BENCHMARK(BM_StaffValue);

void BM_AskingPrice(benchmark::State& state) {
  over_players(state, [](const SALE& s, std::size_t i) {
    // A buyer from the list's other end, asking for the big club's minimum.
    const std::vector<SALE>& sales = contracted_players();
    const CLUB* buyer = sales[sales.size() - 1 - i].club;
    uint16_t reasons = CONTRACT_MANAGER::ASKING_BIG_CLUB_MINIMUM;
    benchmark::DoNotOptimize(contract_manager->get_asking_price(s.club, buyer, s.person, &reasons, 1, 1));
  });
}
BENCHMARK(BM_AskingPrice);

void BM_DesiredTerms(benchmark::State& state) {
  STAFF_CONTRACT terms{};
  over_players(state, [&terms](const SALE& s, std::size_t) {
    benchmark::DoNotOptimize(terms.set_to_desired_contract(s.person, s.club, -1, 255, 11));
  });
}
BENCHMARK(BM_DesiredTerms);

// Arg 0: an odd day of the year; 1: an even one. The same day each pass, so that the
// contracts stand still between passes.
void BM_ContractDay(benchmark::State& state) {
  if (contracted_players().empty()) {
    state.SkipWithError("no contracted players");
    return;
  }
  const uint8_t was_running = game_running;
  game_running = 1;
  DATE day;
  day.set(state.range(0) == 0 ? 181 : 182, 2000);
  current_date = day;
  for (auto _ : state) contract_manager->daily_update(day, 2, 1);
  game_running = was_running;
  state.SetItemsProcessed(state.iterations() * db_staff_count);
  state.counters["people"] = static_cast<double>(db_staff_count);
}
BENCHMARK(BM_ContractDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
