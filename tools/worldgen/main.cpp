// worldgen RECIPE OUT_FOLDER [--seed N] [--old-versions] [--short-table KIND] [--bad-link]
//         [--bad-names-counts] [--without-comp KEY]...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/failure.h"
#include "tools/worldgen/worldgen.h"

// Turns the command line into WorldgenOptions and hands them to generate_world. It returns 2 for a
// bad command line, 1 with the reason on stderr when generation fails, and 0 on success.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: worldgen RECIPE OUT_FOLDER [options]\n");
    return 2;
  }
  set_message_box_sink(MessageBoxSink::log);
  WorldgenOptions options;
  options.recipe = argv[1];
  options.out_folder = argv[2];
  for (int i = 3; i < argc; ++i) {
    // An option that takes a value but stands last fails the i + 1 test and ends as an unknown
    // option. Text that is no number gives seed 0, which generate_world takes as the recipe's own
    // seed.
    if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (!std::strcmp(argv[i], "--old-versions")) options.old_versions = true;
    else if (!std::strcmp(argv[i], "--short-table") && i + 1 < argc) options.short_table = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--bad-link")) options.bad_link = true;
    else if (!std::strcmp(argv[i], "--bad-names-counts")) options.bad_names_counts = true;
    else if (!std::strcmp(argv[i], "--without-comp") && i + 1 < argc) options.without_comps.push_back(argv[++i]);
    else {
      std::fprintf(stderr, "worldgen: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  std::string error;
  if (!generate_world(options, error)) {
    std::fprintf(stderr, "worldgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
