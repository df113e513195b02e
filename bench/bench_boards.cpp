// The boards on the bench world: a week's review of every board, and the board's words on
// one match (the dry run, then the message).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_world.h"
#include "database/database.h"
#include "people/manager_manager.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"

namespace {

void load_boards_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "boards");
    current_date.set(203, 2000);
    game_start_date = current_date;
    create_manager_manager();
    return true;
  }();
  (void)loaded;
}

// Every board's weekly review: at most 20 ms.
void BM_WeeklyJobMarket(benchmark::State& state) {
  load_boards_world();
  for (auto _ : state) manager_manager->weekly_job_market();
}
BENCHMARK(BM_WeeklyJobMarket)->Unit(benchmark::kMillisecond);

// The dry run and the message of one won league match: at most 20 us.
void BM_MatchReaction(benchmark::State& state) {
  load_boards_world();
  int32_t club = -1, other = -1;
  for (int32_t c = 0; c < db_club_count && other < 0; ++c)
    if (db_clubs[c].division >= 0 && !is_national_team(&db_clubs[c])) (club < 0 ? club : other) = c;
  if (other < 0) {
    state.SkipWithError("no two league clubs");
    return;
  }
  BOARD_REACTION r;
  r.club = &db_clubs[club];
  r.opponent = &db_clubs[other];
  r.competition = db_clubs[club].division;
  r.flags = 0x810;
  r.goals = 2;
  r.goals_against = 1;
  for (auto _ : state) {
    COMP_TEXT text;
    benchmark::DoNotOptimize(MANAGER_MANAGER::board_match_reaction_body(r, nullptr));
    benchmark::DoNotOptimize(MANAGER_MANAGER::board_match_reaction_body(r, &text));
  }
}
BENCHMARK(BM_MatchReaction)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
