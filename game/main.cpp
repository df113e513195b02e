// kv0001: the game.
#include <cstdio>

#include "game/game_flow.h"
#include "platform/failure.h"

int main(int argc, char** argv) {
  init_game(argc, argv);
  std::printf("kv0001 version %s\n", get_version_string());
  shutdown_game();
  return 0;
}
