// setupgen WORLD_FOLDER: writes the player set-up files of a generated world beside it.
#include <cstdio>
#include <string>

#include "platform/failure.h"
#include "tools/worldgen/setupgen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: setupgen WORLD_FOLDER\n");
    return 2;
  }
  set_message_box_sink(MessageBoxSink::log);
  std::string error;
  if (!write_player_setup_files(argv[1], error)) {
    std::fprintf(stderr, "setupgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
