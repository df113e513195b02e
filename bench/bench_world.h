// A generated world for the benchmarks, loaded with the key-nation table, and a temporary
// folder of the benchmark's own (KV3_TEMP) that goes at exit.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/bench_folder.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_files.h"
#include "game/comp_creators.h"
#include "platform/failure.h"

extern const char* const kv_bench_worlds;

// Loads world `name` of the build's worlds folder; answers the temporary folder, named by
// tag inside the benchmark's own folder.
inline std::string load_bench_world(const char* name, const char* tag) {
  set_message_box_sink(MessageBoxSink::log);
  const std::string temp = bench_folder_of_process() + "/" + tag;
  std::filesystem::create_directories(temp);
  setenv("KV3_TEMP", temp.c_str(), 1);
  const std::string world = std::string(kv_bench_worlds) + "/" + name;
  if (!load_database(world.c_str(), 0)) std::abort();
  register_comp_hooks();
  if (!create_key_nation_table() || !number_active_groups()) std::abort();
  return temp;
}
