// The people questions every match and every day asks many times, on the keys world:
// statistics after a match, a career's appearances, and whether a human manager runs a club.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_world.h"
#include "comp/fixture.h"
#include "database/club_names.h"
#include "database/database.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "people/player_stats.h"
#include "state/game_globals.h"

namespace {

// ---- player statistics ----

void load_stats_world() {
  static const bool loaded = [] {
    load_bench_world("keys", "player_stats");
    current_date.set(200, 2000);
    create_player_stats();
    return true;
  }();
  (void)loaded;
}

// The first club from `from` with 16 players in its squad, or null.
const CLUB* club_with_players(int32_t from, int32_t& next) {
  for (int32_t c = from; c < db_club_count; ++c) {
    int players = 0;
    for (const int32_t p : db_clubs[c].squad) players += player_data_of(staff_at(p)) != nullptr;
    if (players >= 16) {
      next = c + 1;
      return &db_clubs[c];
    }
  }
  return nullptr;
}

// One stored match of two sides of 16 lines (11 starters, five substitutes who came on),
// every player's blocks already made: at most 10 us.
void BM_UpdateAfterMatch(benchmark::State& state) {
  load_stats_world();
  MATCH_RECORD record{};
  init_match_record(record);
  int32_t next = 0;
  const CLUB* sides[2] = {club_with_players(0, next), nullptr};
  sides[1] = sides[0] ? club_with_players(next, next) : nullptr;
  if (!sides[1]) {
    state.SkipWithError("no two clubs with 16 players");
    return;
  }
  for (int s = 0; s < 2; ++s) {
    int line = 0;
    for (const int32_t p : sides[s]->squad) {
      const STAFF* person = staff_at(p);
      if (!player_data_of(person) || line >= 16) continue;
      TEAM_SHEET_ENTRY& e = record.sheets[s].entries[line];
      e.person = person->id;
      e.player = person->player_data;
      e.rating = 7;
      e.minute_off = e.minute_sent_off = 0xFF;
      e.minute_on = line < SHEET_STARTERS ? 0 : 60;
      ++line;
    }
  }
  record.minute = 90;
  FIXTURE fixture{};
  fixture.comp_id = -2;
  fixture.home_id = sides[0]->id;
  fixture.away_id = sides[1]->id;
  fixture.home_first_team = fixture.away_first_team = 1;
  for (int k = 0; k < 20; ++k) player_stats->update_after_match(&fixture, &record);
  for (auto _ : state) benchmark::DoNotOptimize(player_stats->update_after_match(&fixture, &record));
}
BENCHMARK(BM_UpdateAfterMatch)->Unit(benchmark::kMicrosecond);

// player_club_appearances over a 20-season career at four clubs: at most 50 us.
void BM_ClubAppearances(benchmark::State& state) {
  load_stats_world();
  int32_t next = 0;
  const CLUB* club = club_with_players(0, next);
  STAFF* person = nullptr;
  for (int32_t p : club->squad)
    if (player_data_of(staff_at(p))) person = staff_at(p);
  const int32_t home = person->club;
  for (int season = 0; season < 20; ++season) {
    current_date.set(200, 1980 + season);
    person->club = season % 4 == 0 ? home : (home + season % 4) % db_club_count;
    for (const int scope : {STAT_LEAGUE, STAT_CUP, STAT_SENIOR_CLUB}) {
      PLAYER_STAT_BLOCK* b = player_stats->get_or_create_scope(player_data_of(person), scope);
      b->appearances = 30;
      b->goals = 5;
    }
    player_stats->add_career_move(person, -1, 0, 0, -1, 0);
  }
  person->club = home;
  current_date.set(200, 2000);
  for (auto _ : state) benchmark::DoNotOptimize(player_club_appearances(person, club));
}
BENCHMARK(BM_ClubAppearances)->Unit(benchmark::kMicrosecond);

// --- whether a human manager runs a club ------------------------------------------------

// The keys world after the statistics benchmarks; seat 15 runs club 1, on holiday, with
// the reserve choice, and seat 14 club 6.
void seats_world() {
  static const bool made = [] {
    load_stats_world();
    create_human_manager();
    take_human_seat(seat_person_index(15));
    take_human_seat(seat_person_index(14));
    db_clubs[1].manager = seat_person_index(15);
    db_clubs[6].manager = seat_person_index(14);
    human_manager->set_on_holiday(1, &db_staff[seat_person_index(15)]);
    human_manager->set_controls_reserve_team(1, &db_staff[seat_person_index(15)]);
    return true;
  }();
  (void)made;
}

// The questions of a day in turn: his club at work and away, its reserves, the other
// seat's club, a club without a manager. Goal at most
// 100 ns a question, no allocation.
void BM_IsHumanManagedClub(benchmark::State& state) {
  seats_world();
  struct Question {
    int club, any_state, senior;
  };
  static const Question questions[] = {{1, 0, 1}, {1, 1, 1}, {1, 1, 0}, {6, 0, 0}, {0, 0, 1}};
  int answers = 0;
  for (auto _ : state)
    for (const Question& q : questions) answers += is_human_managed_club(&db_clubs[q.club], q.any_state, q.senior, nullptr, nullptr);
  benchmark::DoNotOptimize(answers);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(questions)));
}
BENCHMARK(BM_IsHumanManagedClub);

}  // namespace

BENCHMARK_MAIN();
