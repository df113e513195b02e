// The world generator: builds a world from a recipe and writes its data files with the
// game's own writers.
#pragma once
#include <string>
#include <vector>

struct WorldgenOptions {
  std::string recipe;          // path of the recipe
  std::string out_folder;      // where index.dat, the tables and the names files go
  unsigned seed = 0;           // 0: the recipe's seed
  // Fixture switches for tests.
  bool old_versions = false;   // write the older record layouts
  int short_table = -1;        // table kind whose file loses its last record
  bool bad_link = false;       // a person's playing-data link and a stadium's city out of range
  bool bad_names_counts = false;  // eng.lng says one nation more than the world has
  // Well-known competition keys (for example CONFEDERATIONS_CUP) whose records the world
  // leaves out, listed or not.
  std::vector<std::string> without_comps;
};

// The folder of the recipes (KV_WORLD_RECIPES names it), written by the build.
extern const char* const kv_world_recipes;

// 1 on success; on failure 0 with the reason in error.
int generate_world(const WorldgenOptions& options, std::string& error);
