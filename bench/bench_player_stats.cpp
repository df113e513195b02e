// The people questions every match and every day asks many times: statistics after a
// match, a career's appearances, and whether a human manager runs a club.
#include <benchmark/benchmark.h>

#include "database/club_names.h"
#include "database/database.h"
#include "people/human_manager.h"

namespace {

// --- whether a human manager runs a club ------------------------------------------------

// 64 people and two nations' national teams beside four clubs; seat 15 runs club 1, on
// holiday, with the reserve choice, and seat 14 the under-21 side of nation 0.
void seats_world() {
  static const bool made = [] {
    constexpr int kPeople = 64;
    allocate_table(db_staff, kPeople);
    db_staff_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      db_staff[i].id = i;
      db_staff[i].club = db_staff[i].national_team = -1;
    }
    allocate_table(db_nations, 2);
    db_nation_count = 2;
    allocate_table(db_clubs, 8);
    db_club_count = 8;
    for (int i = 0; i < 8; ++i) {
      db_clubs[i].id = i;
      db_clubs[i].manager = -1;
    }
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

// The questions of a day in turn: his club at work and away, its reserves, the under-21
// side's other squad walking to its senior team, a club without a manager. Goal at most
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
