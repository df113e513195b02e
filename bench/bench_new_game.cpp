// How long the new-game set-up of people takes on the keys world: the name pools, the
// choice of whom the game keeps, and the set-up of every person's values; then the
// contracts every employed person starts with.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/bench_folder.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/db_files.h"
#include "database/generated_names.h"
#include "people/generated_people.h"
#include "people/new_game_people.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tools/worldgen/worldgen.h"

namespace {

const std::string& keys_world() {
  static const std::string folder = [] {
    set_message_box_sink(MessageBoxSink::log);
    const auto path = std::filesystem::path(bench_folder_of_process()) / "keys";
    WorldgenOptions options;
    options.recipe = std::string(KV_WORLD_RECIPES) + "/keys.txt";
    options.out_folder = path.string();
    std::string error;
    if (!generate_world(options, error)) std::abort();
    return options.out_folder;
  }();
  return folder;
}

void BM_NewGamePeople(benchmark::State& state) {
  const std::string& world = keys_world();
  const int size = static_cast<int>(state.range(0));
  int32_t people = 0;
  for (auto _ : state) {
    state.PauseTiming();
    free_world_database();
    if (!load_database(world.c_str(), 0)) std::abort();
    seed_random(1998);
    state.ResumeTiming();
    build_nation_name_pools();
    create_virtual_staff(size);
    sort_club_order(1);
    init_staff_for_new_game(make_record_date(180, 1998));
    people = db_staff_count;
  }
  state.counters["people"] = people;
  free_world_database();
}
BENCHMARK(BM_NewGamePeople)->Arg(DATABASE_NORMAL)->Arg(DATABASE_MAXIMUM)->Unit(benchmark::kMillisecond);

// The contracts of a new game with the normal database: terms, values and clauses.
void BM_NewGameContracts(benchmark::State& state) {
  const std::string& world = keys_world();
  free_world_database();
  if (!load_database(world.c_str(), 0)) std::abort();
  seed_random(1998);
  build_nation_name_pools();
  create_virtual_staff(DATABASE_NORMAL);
  sort_club_order(1);
  current_date = make_record_date(180, 1998);
  game_start_date = current_date;
  init_staff_for_new_game(current_date);
  create_contract_manager();
  int made = 0;
  for (auto _ : state) {
    seed_random(1998);
    made = contract_manager->initialise_all_staff_contracts();
  }
  state.counters["contracts"] = made;
  destroy_contract_manager();
  free_world_database();
}
BENCHMARK(BM_NewGameContracts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(keys_world(), ec);
  return 0;
}
