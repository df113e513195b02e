// The shortlists on the bench world (about 3,000 clubs and 70,000 people), and a new game
// of the England world: its shortlists' set-up and the computer clubs' morning bids.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "bench/bench_game.h"
#include "bench/bench_world.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/player.h"
#include "game/game_objects.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

// The bench world with its contracts and finances, made once.
void bench_game() {
  static const bool ready = [] {
    load_bench_world("bench", "shortlists");
    current_date.set(180, 2000);
    game_start_date = current_date;
    create_contract_manager();
    contract_manager->initialise_all_staff_contracts();
    create_finance();
    return true;
  }();
  (void)ready;
}

// ---- Ratings ----
// 10,000 fixed pairs of a player and a club, spread over the world.
struct PAIR {
  const STAFF* person;
  const CLUB* club;
};
const std::vector<PAIR>& rating_pairs() {
  static const std::vector<PAIR> pairs = [] {
    bench_game();
    std::vector<PAIR> out;
    const int32_t clubs = db_club_count - 2 * db_nation_count;
    for (int32_t i = 0; out.size() < 10000 && i < db_staff_count; i += 7)
      if (player_data_of(&db_staff[i])) out.push_back({&db_staff[i], &db_clubs[(i * 31) % clubs]});
    return out;
  }();
  return pairs;
}

// The player rating with the wage test: at least 100,000 ratings a second.
void BM_RatePlayerForClub(benchmark::State& state) {
  const std::vector<PAIR>& pairs = rating_pairs();
  const SHORTLIST_MANAGER lists;
  for (auto _ : state) {
    double sum = 0;
    for (const PAIR& p : pairs) sum += lists.rate_player_for_club(p.person, p.club, 1, 0, 2, nullptr);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_RatePlayerForClub)->Unit(benchmark::kMillisecond);

// The fee a forward's slot puts on each player of the same pairs.
void BM_ValueOffer(benchmark::State& state) {
  const std::vector<PAIR>& pairs = rating_pairs();
  const SHORTLIST_MANAGER lists;
  SHORTLIST_ENTRY slot{};
  slot.kind = 11;
  slot.position = 576;
  slot.priority = 1000000;
  slot.candidate = slot.incumbent = slot.offer = -1;
  slot.flags = 2 << 1;
  for (auto _ : state) {
    int64_t sum = 0;
    for (const PAIR& p : pairs) {
      int32_t value = 0;
      sum += lists.value_offer(p.club, p.person, &slot, &value, -1, 0);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_ValueOffer)->Unit(benchmark::kMillisecond);
// ---- end of the ratings ----

// ---- Need lists ----
// The world grouped anew, every 30th day (at most 150 ms), and the day's keys renewed and
// the lists sorted (at most 50 ms), with every person's contract in place.
void BM_BuildNeedLists(benchmark::State& state) {
  bench_game();
  SHORTLIST_MANAGER lists;
  for (auto _ : state) lists.build_need_lists();
  state.counters["people"] = db_staff_count;
  state.counters["capacity"] = lists.need_capacity();
}
BENCHMARK(BM_BuildNeedLists)->Unit(benchmark::kMillisecond);

void BM_RefreshNeedLists(benchmark::State& state) {
  bench_game();
  SHORTLIST_MANAGER lists;
  lists.build_need_lists();
  for (auto _ : state) lists.refresh_need_lists();
  int64_t listed = 0;
  for (int g = 0; g < NEED_GROUPS; ++g) listed += static_cast<int64_t>(lists.need_list(g, 0).size());
  state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_RefreshNeedLists)->Unit(benchmark::kMillisecond);
// ---- end of the need lists ----

// ---- Set-up and bids ----
// Every club of the bench world assessed, its wages and values set and its budgets
// planned, as a new game ends its first run of the leagues: the figure beside England's.
void BM_CreateShortlistsBenchWorld(benchmark::State& state) {
  bench_game();
  sort_club_order(1);
  SHORTLIST_MANAGER lists;
  for (auto _ : state) lists.create_shortlists();
  state.counters["clubs"] = db_club_count;
}
BENCHMARK(BM_CreateShortlistsBenchWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

// The formations are found through the data folder's key, not the working folder's.
void england_new_game() {
  setenv("KV3_DATA", KV_BENCH_DATA, 1);
  setenv("KV3_TACTICS", KV_BENCH_DATA, 1);
  load_england_alone();
  seed_random(7);
  human_turns = false;
  match_engine_enabled = 0;
  if (!create_new_game()) std::abort();
}

// The England world's shortlists set up again after a new game: at most 5 s.
void BM_CreateShortlistsEngland(benchmark::State& state) {
  england_new_game();
  SHORTLIST_MANAGER* lists = transfer_manager->get_shortlist_manager();
  for (auto _ : state) lists->create_shortlists();
  int32_t active = 0;
  for (int32_t c = 0; c < db_club_count; ++c)
    if (const CLUB_SHORTLIST* h = lists->header(&db_clubs[c]); h && h->state == 1) ++active;
  state.counters["active_tables"] = active;
  destroy_game(0);
}
BENCHMARK(BM_CreateShortlistsEngland)->Iterations(1)->Unit(benchmark::kMillisecond);

// The computer-bids pass of each of the first 30 mornings of a new England game, timed
// inside the day loop by the game's step timer: at most 30 ms on average.
struct BIDS_CLOCK {
  using clock = std::chrono::steady_clock;
  static inline std::vector<std::pair<const char*, clock::time_point>> open;
  static inline double seconds = 0;
  static void enter(const char* name) { open.emplace_back(name, clock::now()); }
  static void leave() {
    if (open.empty()) return;
    const auto [name, started] = open.back();
    open.pop_back();
    if (std::strcmp(name, "computer bids") == 0)
      seconds += std::chrono::duration<double>(clock::now() - started).count();
  }
};

void BM_MorningBidsPass(benchmark::State& state) {
  england_new_game();
  static const GAME_STEP_TIMER timer{&BIDS_CLOCK::enter, &BIDS_CLOCK::leave};
  DAY_LOOP_STATE loop;
  day_loop_start(loop);
  set_game_step_timer(&timer);
  for (auto _ : state) {
    BIDS_CLOCK::seconds = 0;
    for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop);
    state.SetIterationTime(BIDS_CLOCK::seconds);
  }
  set_game_step_timer(nullptr);
  const SHORTLIST_MANAGER::APPROACH_COUNTS& made = transfer_manager->get_shortlist_manager()->approach_counts();
  state.counters["bids"] = made.bids;
  state.counters["loans"] = made.loans;
  state.counters["contract_offers"] = made.contract_offers;
  destroy_game(0);
}
BENCHMARK(BM_MorningBidsPass)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new England game played for a month (the tables assessed, the clubs pursuing): its
// shortlists.
SHORTLIST_MANAGER* england_month_in() {
  england_new_game();
  DAY_LOOP_STATE loop;
  day_loop_start(loop);
  for (int day = 0; day < 30; ++day)
    for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop);
  return transfer_manager->get_shortlist_manager();
}

// A month into a new England game (the tables assessed, the clubs pursuing), every player
// whom the day's news makes known (a reputation of 5,500 or more) weighed by the computer
// clubs in turn, as spread_interest walks them: the walks take a seventh of a quick
// season's day loop, and a day loop of 100 days a second needs them at about 10 million
// clubs weighed a second.
void BM_SpreadInterestEngland(benchmark::State& state) {
  SHORTLIST_MANAGER* lists = england_month_in();
  std::vector<const STAFF*> known;
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (const PLAYER* p = player_data_of(&db_staff[i]); p && p->current_reputation >= 5500) known.push_back(&db_staff[i]);
  int64_t walked = 0;
  for (auto _ : state)
    for (const STAFF* person : known) walked += lists->spread_interest(person, 0);
  state.counters["players"] = static_cast<double>(known.size());
  state.counters["clubs_per_second"] = benchmark::Counter(static_cast<double>(walked), benchmark::Counter::kIsRate);
  state.counters["goal_clubs_per_second"] = 10000000;
  destroy_game(0);
}
BENCHMARK(BM_SpreadInterestEngland)->Iterations(1)->Unit(benchmark::kMillisecond);

// A month into a new England game, every club's budgets planned afresh: each open slot
// searches the need lists for its candidate, the search a fifth of a quick season's day
// loop.
void BM_PlanBudgetsEngland(benchmark::State& state) {
  SHORTLIST_MANAGER* lists = england_month_in();
  int clubs = 0;
  for (auto _ : state)
    for (int32_t i = 0; i < db_club_count; ++i, ++clubs) lists->plan_budgets(club_at(i));
  state.counters["clubs_per_second"] = benchmark::Counter(static_cast<double>(clubs), benchmark::Counter::kIsRate);
  destroy_game(0);
}
BENCHMARK(BM_PlanBudgetsEngland)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
