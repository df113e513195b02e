// The club records on the England world: the update after each of 1,000 stored matches
// (at least 20,000 matches a second) and the pages of a club with 100 archived seasons (at
// most 5 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_world.h"
#include "bench/record_pages.h"
#include "club/club_records.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "match/match_record.h"
#include "platform/file_llist.h"
#include "people/player_stats.h"
#include "state/game_globals.h"

namespace {

// The static makes the loading happen once, so every benchmark can call this first and all share
// one world and one set of records.
void load_records_world() {
  static const bool loaded = [] {
    load_bench_world("england", "club_records");
    // Set before the statistics and records are created, and equal to the day and year given to
    // the stored fixtures.
    current_date.set(200, 2000);
    create_player_stats();
    create_club_records();
    return true;
  }();
  (void)loaded;
}

// A match between two clubs of the world, its sheets filled from their squads.
struct STORED {
  FIXTURE fixture;
  MATCH_RECORD record;
};

// Built on the first call, which needs load_records_world to have run, since it reads the clubs
// and updates player_stats.
std::vector<STORED>& stored_matches() {
  static std::vector<STORED> matches = [] {
    std::vector<STORED> out(1000);
    const int32_t clubs = db_club_count > 1 ? db_club_count : 2;
    for (std::size_t i = 0; i < out.size(); ++i) {
      STORED& m = out[i];
      m.fixture = new_fixture();
      m.fixture.comp_id = db_clubs[i % clubs].division;
      m.fixture.home_id = static_cast<int32_t>(i % clubs);
      // Spreads the opponents over the clubs. With 5 clubs, match 4 gives home 4 and away 29 % 5 =
      // 4, so the next line moves the away side on to 0.
      m.fixture.away_id = static_cast<int32_t>((i * 7 + 1) % clubs);
      if (m.fixture.home_id == m.fixture.away_id) m.fixture.away_id = (m.fixture.away_id + 1) % clubs;
      m.fixture.home_goals = static_cast<uint8_t>(i % 5);
      m.fixture.away_goals = static_cast<uint8_t>(i % 3);
      m.fixture.day = 200;
      m.fixture.year = 2000;
      init_match_record(m.record);
      m.record.attendance = 10000 + static_cast<int32_t>(i);
      for (int s = 0; s < 2; ++s) {
        const CLUB& club = db_clubs[s == 0 ? m.fixture.home_id : m.fixture.away_id];
        int line = 0;
        FOR_EACH_LINK(club.squad, slot) {
          const int32_t p = club.squad[slot];
          const STAFF* person = staff_at(p);
          // Staff without a playing record take no line, so the sheet has no gaps. It stops at 14
          // lines; a smaller squad leaves the rest as init_match_record set them.
          if (!player_data_of(person) || line >= 14) continue;
          TEAM_SHEET_ENTRY& e = m.record.sheets[s].entries[line];
          e.person = person->id;
          e.player = person->player_data;
          e.rating = 6;
          e.minute_on = line < SHEET_STARTERS ? 0 : 60;
          ++line;
        }
      }
      // The statistics take a match first, as on a match day.
      player_stats->update_after_match(&m.fixture, &m.record);
    }
    return out;
  }();
  return matches;
}

void BM_UpdateAfterMatch(benchmark::State& state) {
  load_records_world();
  std::vector<STORED>& matches = stored_matches();
  // One iteration is the whole set of matches. The records are not reset between iterations, so
  // later passes bring matches they have already taken.
  for (auto _ : state)
    for (STORED& m : matches) benchmark::DoNotOptimize(club_records->update_after_match(&m.fixture, &m.record));
  // Counts matches rather than passes, which makes the reported rate comparable with the goal.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(matches.size()));
}
BENCHMARK(BM_UpdateAfterMatch)->Unit(benchmark::kMillisecond);

void BM_RecordHistory(benchmark::State& state) {
  load_records_world();
  const CLUB* club = &db_clubs[0];
  // The library may call this function several times while it settles the number of iterations;
  // the static keeps the pages from being archived again.
  static const bool archived = [club] {
    archive_record_pages(club, 1900, 2000);
    return true;
  }();
  (void)archived;
  for (auto _ : state) benchmark::DoNotOptimize(club_records->build_record_history(club).size());
}
BENCHMARK(BM_RecordHistory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
