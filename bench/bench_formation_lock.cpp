// A formation lock check: the file lists check every file they show, so one check (and
// one file's state) stays within a few milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_folder.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "tactics/formation.h"
#include "tactics/formation_file.h"

namespace {

void LockCheck(benchmark::State& state) {
  const std::string password = protect_password("secret");
  char lock[FORMATION_LOCK_SIZE];
  make_formation_lock(password.c_str(), lock);
  for (auto _ : state) benchmark::DoNotOptimize(formation_lock_matches(lock, password.c_str()));
}
BENCHMARK(LockCheck)->Unit(benchmark::kMillisecond);

void LockedFileHeader(benchmark::State& state) {
  set_message_box_sink(MessageBoxSink::log);
  const std::string path = bench_folder_of_process() + "/bench_locked.tct";
  FORMATION f;
  make_formation_lock(protect_password("secret").c_str(), f.lock_password);
  f.save_to_disk(path.c_str(), 1, 0);
  char lock[FORMATION_LOCK_SIZE], creator[FORMATION_CREATOR_SIZE];
  for (auto _ : state) benchmark::DoNotOptimize(read_formation_file_header(path.c_str(), lock, creator, 0));
  std::filesystem::remove(path);
}
BENCHMARK(LockedFileHeader)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
