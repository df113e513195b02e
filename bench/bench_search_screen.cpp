// The search screen on the England world: 2,000 of its players sorted by each of the
// result list's comparers in turn (goal: at most 5 ms a sort), and the draw of a page of
// a short list of 2,000 players (goal: at most 2 ms a draw).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "news/news.h"
#include "news/record_entries.h"
#include "people/scout_manager.h"
#include "screens/search_screens.h"
#include "search/player_search.h"
#include "search/search_edit_session.h"

namespace {

constexpr std::size_t kEntries = 2000;

// The front seat's manager at the first club, his short list holding 2,000 players.
STAFF* bench_manager() {
  static STAFF* manager = [] {
    load_bench_world("england", "search_screen");
    STAFF* m = staff_at(seat_person_index(0));
    if (!m) std::abort();
    open_bench_display_seat(KV_BENCH_DATA, m);
    create_contract_manager();
    create_news();
    create_scout_manager();
    CLUB& club = db_clubs[0];
    m->seat_state = SEAT_ACTIVE;
    m->club = club.id;
    club.manager = m->id;
    scout_manager->validate_assignments(m);
    std::size_t listed = 0;
    for (int32_t p = 0; p < db_staff_count - HUMAN_SEATS && listed < kEntries; ++p)
      if (player_data_of(&db_staff[p]) && db_staff[p].club != club.id)
        listed += scout_manager->add_to_shortlist(&db_staff[p], m) ? 1 : 0;
    return m;
  }();
  return manager;
}

std::vector<SEARCH_RESULT> entries() {
  std::vector<SEARCH_RESULT> out;
  for (int32_t p = 0; p < db_staff_count - HUMAN_SEATS && out.size() < kEntries; ++p) {
    if (!player_data_of(&db_staff[p])) continue;
    SEARCH_RESULT r{};
    make_value_record(&db_staff[p], &r.person);
    r.current_grade = static_cast<uint8_t>(p % 6);
    r.future_grade = static_cast<uint8_t>(p % 7);
    out.push_back(r);
  }
  return out;
}

const SEARCH_COMPARATOR kComparers[] = {
    compare_results_by_best_stars,     compare_results_by_current_stars,   compare_results_by_potential_stars,
    compare_results_by_matches_watched, compare_results_by_report_goals,   compare_results_by_report_assists,
    compare_results_by_report_conceded, compare_results_by_report_rating,  compare_results_by_last_match,
    compare_results_by_national_squad, compare_results_by_name,            compare_results_by_club,
    compare_results_by_club_or_nation, compare_results_by_base,            compare_results_by_position,
    compare_results_by_job,            compare_results_by_value,           compare_results_by_reputation,
    compare_results_by_stat,           compare_results_by_attribute,       compare_results_by_staff_attribute,
    compare_results_by_nationality,    compare_results_by_age,             compare_results_by_caps,
    compare_results_by_goals,          compare_results_by_form,            compare_results_by_morale,
    compare_results_by_condition,      compare_results_by_wage,            compare_results_by_expiry,
    compare_results_by_releases};

// One comparer (its index in the header's order) over 2,000 entries.
void BM_SearchSort(benchmark::State& state) {
  const STAFF* m = bench_manager();
  const std::vector<SEARCH_RESULT> base = entries();
  const SEARCH_COMPARATOR compare = kComparers[state.range(0)];
  for (auto _ : state) {
    // As at each draw: the names and positions the ties read are made afresh.
    set_search_sort_context(m, 1, 1);
    std::vector<SEARCH_RESULT> list = base;
    std::stable_sort(list.begin(), list.end(),
                     [compare](const SEARCH_RESULT& a, const SEARCH_RESULT& b) { return compare(&a, &b) < 0; });
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["entries"] = static_cast<double>(base.size());
}
BENCHMARK(BM_SearchSort)
    ->ArgName("comparer")
    ->DenseRange(0, static_cast<int>(std::size(kComparers)) - 1)
    ->Unit(benchmark::kMillisecond);

// The screen's draw on the short list's first page, in the General and Contract views.
void BM_SearchScreenDraw(benchmark::State& state) {
  bench_manager();
  static const bool opened = open_player_search_screen(0) == 1;
  if (!opened) {
    state.SkipWithError("the search screen did not open");
    return;
  }
  search_screen_session()->active().view().view_bits = static_cast<int32_t>(state.range(0)) | SEARCH_GROUP_PHYSICAL;
  time_screen_draw(state, draw_player_search_screen);
}
BENCHMARK(BM_SearchScreenDraw)
    ->ArgName("view")
    ->Arg(SEARCH_VIEW_GENERAL)
    ->Arg(SEARCH_VIEW_CONTRACT)
    ->Arg(SEARCH_VIEW_ATTRIBUTES)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
