// The staff records' work after every match and a history screen's read, on the England
// world.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_world.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "match/match_record.h"
#include "people/staff_records.h"
#include "platform/llist.h"
#include "state/game_globals.h"

namespace {

void load_records_world() {
  static const bool loaded = [] {
    load_bench_world("england", "staff_records");
    current_date.set(200, 2000);
    game_start_date = current_date;
    create_staff_records();
    return true;
  }();
  (void)loaded;
}

// Two clubs with managers, or -1.
void two_managed_clubs(int32_t& home, int32_t& away) {
  home = away = -1;
  for (int32_t c = 0; c < db_club_count && away < 0; ++c)
    if (staff_at(db_clubs[c].manager) && db_clubs[c].division >= 0) (home < 0 ? home : away) = c;
}

// Both managers' records and points after a league match: at most 2 us.
void BM_AfterMatch(benchmark::State& state) {
  load_records_world();
  int32_t home = -1, away = -1;
  two_managed_clubs(home, away);
  if (away < 0) {
    state.SkipWithError("no two clubs with managers");
    return;
  }
  FIXTURE f = new_fixture();
  f.comp_id = db_clubs[home].division;
  f.home_id = home;
  f.away_id = away;
  f.kind = 2;
  f.home_goals = 2;
  f.away_goals = 1;
  MATCH_RECORD record{};
  init_match_record(record);
  for (auto _ : state) staff_records->after_match(&f, &record);
  benchmark::DoNotOptimize(staff_records->find_manager_stats(db_clubs[home].manager));
}
BENCHMARK(BM_AfterMatch);

// A manager's 200-entry history read and filtered to his honours: at most 200 us.
void BM_PersonLog(benchmark::State& state) {
  load_records_world();
  int32_t home = -1, away = -1;
  two_managed_clubs(home, away);
  const STAFF* manager = home >= 0 ? staff_at(db_clubs[home].manager) : nullptr;
  if (!manager) {
    state.SkipWithError("no managed club");
    return;
  }
  staff_records->rewind_person_log(manager);
  for (int i = 0; i < 200; ++i) {
    STAFF_LOG_ENTRY e{};
    e.date = current_date;
    e.club = home;
    e.kind = static_cast<uint8_t>(i % 2 ? LOG_LEAGUE_POSITION : LOG_JOB_CHANGE);
    staff_records->add_person_entry(manager->id, e);
  }
  for (auto _ : state) {
    LLIST* list = staff_records->get_person_log(manager, LOG_HONOURS);
    benchmark::DoNotOptimize(list);
    if (list) {
      list->clear();
      delete list;
    }
  }
}
BENCHMARK(BM_PersonLog);

}  // namespace

BENCHMARK_MAIN();
