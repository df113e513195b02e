// The club report with its four sections (squad, statistics, transfers and the fixtures
// with their scorers) for a Premier club of the England world in March of its first
// season, written to a file; and the Premier Division's report with its table and its
// four lists of leading players. Goal: at most 20 ms a club report.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/bench_game.h"
#include "bench/bench_screen.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/files.h"
#include "screens/printouts.h"
#include "state/game_globals.h"

namespace {

// A new game played to March with quick results, then the display and a seat.
const CLUB* season_club() {
  static const CLUB* club = [] {
    play_england_quick_to(DATE(10, 2, 2001, -1));  // months count from 0
    open_bench_display_seat(KV_BENCH_DATA, &db_staff[db_staff_count - 1]);
    for (int32_t i = 0; i < db_club_count; ++i)
      if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION) return static_cast<const CLUB*>(&db_clubs[i]);
    std::abort();
  }();
  return club;
}

std::string report_path() {
  const char* kept = std::getenv("KV_BENCH_REPORT");  // to read the report afterwards
  return kept && *kept ? kept : std::string(temp_folder()) + "/bench_report.txt";
}

void club_report(benchmark::State& state) {
  const CLUB* club = season_club();
  const std::string path = report_path();
  for (auto _ : state)
    if (!print_club_report(club, 0, PRINT_CLUB_SQUAD | PRINT_CLUB_STATS | PRINT_CLUB_TRANSFERS | PRINT_CLUB_FIXTURES,
                           path.c_str(), 0))
      state.SkipWithError("the report failed");
}
BENCHMARK(club_report)->Name("BM_ClubReport")->Unit(benchmark::kMillisecond);

void comp_report(benchmark::State& state) {
  season_club();
  const std::string path = report_path();
  const COMP_RECORD* record = comp_at(idx::ENGLISH_PREMIER_DIVISION);
  for (auto _ : state)
    if (!print_comp_report(record, PRINT_COMP_TABLES | PRINT_COMP_GOALS | PRINT_COMP_ASSISTS | PRINT_COMP_RATINGS |
                                       PRINT_COMP_MOM,
                           path.c_str(), 0))
      state.SkipWithError("the report failed");
}
BENCHMARK(comp_report)->Name("BM_CompReport")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
