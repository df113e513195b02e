// How long the June build day takes: the pre-season programme of every computer-run club
// of the bench world's played nations (about 3,000 clubs), with each nation between two
// seasons: windows, tournaments with their invitations, tours and the planned single
// friendlies. The goal is under a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_world.h"
#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_files.h"
#include "news/news.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"


namespace {

constexpr int kJuneBuildDay = 174;

// A division that only has to exist for the programme.
class DIVISION_MARK : public COMP {
 public:
  explicit DIVISION_MARK(int32_t record) { record_id = record; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

std::vector<COMP*> registry;
std::vector<std::unique_ptr<DIVISION_MARK>> divisions;

// The bench world, loaded once, with a temporary folder of the benchmark's own, its
// divisions running and every played nation's season starting 60 days after the build.
void load_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "preseason");
    current_date.set(kJuneBuildDay, 2001);
    create_news();
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    for (int32_t c = 0; c < db_club_count; ++c) {
      const int32_t d = db_clubs[c].division;
      if (d < 0 || d >= db_comp_count || registry[static_cast<std::size_t>(d)]) continue;
      divisions.push_back(std::make_unique<DIVISION_MARK>(d));
      registry[static_cast<std::size_t>(d)] = divisions.back().get();
    }
    for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
      KEY_NATION& k = key_nations[g];
      if (k.nation < 0 || !is_group_active(g)) continue;
      k.season_start = current_date.add_days(60);
      k.season_end = current_date.subtract_weeks(3);
    }
    return true;
  }();
  (void)loaded;
}

void BM_JuneBuildDay(benchmark::State& state) {
  load_world();
  int64_t planned = 0, tournaments = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* store = new FIXTURE_MANAGER(2001, nullptr, 1);
    friendly = new class FRIENDLY();
    seed_random(2101);
    friendly->base_date = current_date;
    state.ResumeTiming();
    friendly->build_preseason_programme();
    state.PauseTiming();
    planned = friendly->planned_count;
    tournaments = 0;
    for (const FRIENDLY_TOURNAMENT& t : friendly->tournaments) tournaments += t.host >= 0;
    delete friendly;
    friendly = nullptr;
    delete store;
    state.ResumeTiming();
  }
  if (planned == 0) state.SkipWithError("no friendly was planned");
  state.counters["planned"] = static_cast<double>(planned);
  state.counters["tournaments"] = static_cast<double>(tournaments);
}
BENCHMARK(BM_JuneBuildDay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
