// The tiny generated world that the world, saved-game and set-up targets start from,
// written once into the target's folder.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "comp/cup_file.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_files.h"
#include "database/db_links.h"
#include "database/generated_names.h"
#include "fuzz/fuzz_support.h"
#include "game/comp_creators.h"
#include "game/game_flow.h"
#include "people/generated_people.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tools/worldgen/worldgen.h"

// The folder of the world as generated: base data ("index.dat", the tables, the names files).
inline const std::string& base_world() {
  static const std::string folder = [] {
    set_message_box_sink(MessageBoxSink::record);
    WorldgenOptions options;
    options.recipe = std::string(KV_WORLD_RECIPES) + "/tiny.txt";
    options.out_folder = fuzz_folder() + "/base";
    std::string error;
    if (!generate_world(options, error)) {
      std::fprintf(stderr, "cannot generate the base world: %s\n", error.c_str());
      std::abort();
    }
    recorded_message_boxes().clear();
    return options.out_folder;
  }();
  return folder;
}

// The base world loaded once, with the key-nation table numbered and the game's date in
// February 2001, for the targets of the competition files.
inline void load_base_world_for_competitions() {
  static const bool loaded = [] {
    set_message_box_sink(MessageBoxSink::record);
    if (!load_database(base_world().c_str())) std::abort();
    register_comp_hooks();
    if (!create_key_nation_table() || !number_active_groups()) std::abort();
    current_date.set(40, 2001);
    game_start_date.set(0, 2000);
    recorded_message_boxes().clear();
    return true;
  }();
  (void)loaded;
}

// A refused cup file takes the cup files' load-failure road, which in a target returns
// quietly, once installed.
inline void quiet_cup_load_failures() {
  static const bool quiet = [] {
    set_cup_load_failure([](const char*, int, const char*, FailureKind) {});
    return true;
  }();
  (void)quiet;
}

// Loads the base world and cuts its people and clubs down as a new game does: what a
// game saves is small and has the saved form (flag 1, the seats, a club order). The world
// stays loaded for the caller to save.
inline void load_new_game_world() {
  if (!load_database(base_world().c_str())) std::abort();
  seed_random(1);
  build_nation_name_pools();
  create_virtual_staff(DATABASE_MINIMUM);
  prune_clubs(1);
}

// The folder of that world written as plain files, with the base world's names files.
inline const std::string& saved_form_world() {
  static const std::string folder = [] {
    const std::string f = fuzz_folder() + "/saved_form";
    std::filesystem::create_directory(f);
    load_new_game_world();
    if (!save_database_files(f.c_str(), 1)) std::abort();
    free_world_database();
    for (const auto& e : std::filesystem::directory_iterator(base_world()))
      if (e.path().extension() == ".lng") std::filesystem::copy_file(e.path(), f / e.path().filename());
    recorded_message_boxes().clear();
    return f;
  }();
  return folder;
}
