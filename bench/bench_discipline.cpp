// How fast discipline judges: the matches a body judges per second (both sheets booked
// here and there, squads served), and the ban look-ups per second over both squads of a
// slot's matches, some of whose players are banned.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_world.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/game_flow.h"
#include "match/discipline.h"
#include "match/match_record.h"

namespace {
// records[i] is the match record of fixtures[i], and the slot owns it.
struct Slot {
  std::vector<FIXTURE> fixtures;
  std::vector<std::unique_ptr<MATCH_RECORD>> records;
};

// Built once and shared by both benchmarks, so rulings carry over from one to the other. It must
// be called before slot(), which reads the clubs and the date loaded here. The object lives until
// the process ends.
DISCIPLINE* world_discipline() {
  static DISCIPLINE* d = [] {
    load_bench_world("keys", "discipline");
    for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity |= 1;
    current_date = DATE(10, 9, 2000, -1);
    auto* made = new DISCIPLINE;
    discipline = made;
    return made;
  }();
  return d;
}

// The English clubs' matches of a slot, each side's sheet from its squad with a few cards.
const Slot& slot() {
  static const Slot s = [] {
    Slot out;
    std::vector<int32_t> clubs;
    for (int32_t c = 0; c < db_club_count; ++c)
      if (db_clubs[c].nation == idx::ENGLAND && !is_national_team_index(c)) clubs.push_back(c);
    // Neighbours in the list are paired, 0 with 1, 2 with 3, up to 46 matches. A club left over at
    // the end gets no match.
    for (std::size_t i = 0; i + 1 < clubs.size() && out.fixtures.size() < 46; i += 2) {
      FIXTURE f = new_fixture();
      f.home_id = clubs[i];
      f.away_id = clubs[i + 1];
      f.day = current_date.day;
      f.year = static_cast<int16_t>(current_date.year);
      f.edition_year = 2000;
      out.fixtures.push_back(f);
      std::unique_ptr<MATCH_RECORD> rec(new_match_record());
      for (int side = 0; side < 2; ++side) {
        const CLUB& club = db_clubs[side ? f.away_id : f.home_id];
        for (int k = 0; k < SHEET_ENTRIES; ++k) {
          TEAM_SHEET_ENTRY& e = rec->sheets[side].entries[k];
          e.person = club.squad[k];
          // A negative person is an empty squad place, and it gets no player either.
          e.player = e.person >= 0 ? 0 : -1;
          e.minute_on = 0;
          // The cards follow a fixed pattern, the same for both sides of a match. In the first
          // match (i = 0) index 0 gets both a booking and a red card; in the second (i = 2) index
          // 6 is booked, as 42 + 2 = 44 divides by 11.
          e.bookings = static_cast<uint8_t>((k * 7 + static_cast<int>(i)) % 11 == 0 ? 1 : 0);
          e.red_cards = static_cast<uint8_t>((k * 13 + static_cast<int>(i)) % 37 == 0 ? 1 : 0);
          e.first_card_reason = 3;
        }
      }
      out.records.push_back(std::move(rec));
    }
    return out;
  }();
  return s;
}

void BM_ProcessMatch(benchmark::State& state) {
  DISCIPLINE* d = world_discipline();
  const Slot& s = slot();
  RULING_BODY* england = d->body(RB_INDEX_ENGLAND);
  std::size_t i = 0;
  for (auto _ : state) {
    england->process_match(s.fixtures[i], *s.records[i], 1, 1, 1);
    // The matches are judged in turn and then again from the first, with the body keeping its
    // state between rounds. The slot must hold at least one match.
    i = (i + 1) % s.fixtures.size();
  }
  state.counters["matches/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProcessMatch);

// One iteration covers both squads of every match, so the rate is taken from a count of calls and
// not from the iterations. Empty places are skipped without being counted.
void BM_BanLookUps(benchmark::State& state) {
  DISCIPLINE* d = world_discipline();
  const Slot& s = slot();
  RULING_BODY* england = d->body(RB_INDEX_ENGLAND);
  int64_t calls = 0;
  for (auto _ : state) {
    for (std::size_t m = 0; m < s.fixtures.size(); ++m)
      for (int side = 0; side < 2; ++side)
        for (int k = 0; k < SHEET_ENTRIES; ++k) {
          const int32_t p = s.records[m]->sheets[side].entries[k].person;
          if (p < 0) continue;
          // The same person is asked about twice, first of the English body alone and then of the
          // whole DISCIPLINE, hence two calls a person.
          benchmark::DoNotOptimize(england->is_banned_for(p, 0, 1, nullptr));
          benchmark::DoNotOptimize(d->is_player_suspended(p, -1, 1, nullptr));
          calls += 2;
        }
  }
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BanLookUps);
}  // namespace

BENCHMARK_MAIN();
