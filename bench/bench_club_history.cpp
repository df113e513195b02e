// The club history and the hall of fame on the England world: a club's cup runs read back
// with 30 seasons in 5 cups (at most 2 ms), and the hall of fame's file written and read,
// 324,000 bytes scrambled and back (at most 10 ms each).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_world.h"
#include "club/club_history.h"
#include "club/hall_of_fame.h"
#include "database/database.h"
#include "platform/file_llist.h"
#include "platform/llist.h"
#include "state/game_globals.h"

namespace {

std::string& bench_folder() {
  static std::string folder;
  return folder;
}

void load_history_world() {
  static const bool loaded = [] {
    bench_folder() = load_bench_world("england", "club_history");
    current_date.set(200, 2000);
    create_club_history();
    // Club 0 has played 5 cups a season for 30 seasons.
    CLUB_HISTORY_HEADS heads = *club_history->heads(0);
    for (int year = 1970; year < 2000; ++year)
      for (int32_t cup = 0; cup < 5; ++cup) {
        CLUB_CUP_HISTORY_ENTRY e{cup, static_cast<int16_t>(year), 1, 0, 100};
        club_history->cup_list()->add_node(heads.cup_first, heads.cup_cursor, &e);
      }
    std::vector<uint8_t> member = club_history->member_bytes();
    std::memcpy(member.data() + 4, &heads, sizeof heads);
    club_history->load_member(member.data(), member.size());
    return true;
  }();
  (void)loaded;
}

void BM_CupHistory(benchmark::State& state) {
  load_history_world();
  for (auto _ : state) {
    LLIST* list = club_history->get_cup_history(&db_clubs[0]);
    benchmark::DoNotOptimize(list ? list->count : 0);
    if (list) list->clear();
    delete list;
  }
}
BENCHMARK(BM_CupHistory)->Unit(benchmark::kMillisecond);

HALL_OF_FAME& filled_fame() {
  load_history_world();
  static HALL_OF_FAME* fame = [] {
    HALL_OF_FAME* f = new HALL_OF_FAME((bench_folder() + "/hall_of_fame.bin").c_str());
    for (int i = 0; i < HALL_OF_FAME_ENTRIES; ++i) {
      HALL_OF_FAME_ENTRY& e = f->entries[i];
      std::snprintf(e.name, sizeof e.name, "Manager %d", i);
      std::snprintf(e.team, sizeof e.team, "Club %d", i);
      e.entry_time = 1000 + i;
      e.score = static_cast<uint32_t>(HALL_OF_FAME_PLACES - i % HALL_OF_FAME_PLACES);
    }
    return f;
  }();
  return *fame;
}

void BM_HallOfFameSave(benchmark::State& state) {
  HALL_OF_FAME& fame = filled_fame();
  for (auto _ : state) benchmark::DoNotOptimize(fame.save_to_disk());
}
BENCHMARK(BM_HallOfFameSave)->Unit(benchmark::kMillisecond);

void BM_HallOfFameLoad(benchmark::State& state) {
  HALL_OF_FAME& fame = filled_fame();
  fame.save_to_disk();
  for (auto _ : state) benchmark::DoNotOptimize(fame.load_from_disk());
}
BENCHMARK(BM_HallOfFameLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
