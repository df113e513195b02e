#include "game/game_flow.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/program_hooks.h"

int game_initialised = 0;
DATE current_date;

namespace {
std::string g_command_line;
std::vector<ShutdownStep> g_steps;

bool game_is_initialised() { return game_initialised != 0; }
}  // namespace

void register_game_hooks() {
  PROGRAM_HOOKS hooks;
  hooks.shutdown = shutdown_game;
  hooks.initialised = game_is_initialised;
  hooks.has_option = command_line_has;
  set_program_hooks(hooks);
}

void init_game(const char* command_line) {
  register_game_hooks();
  g_command_line = command_line ? command_line : "";
  for (char& c : g_command_line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void init_game(int argc, const char* const* argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  init_game(joined.c_str());
}

const char* lowered_command_line() { return g_command_line.c_str(); }

bool command_line_has(const char* option) {
  return option && *option && std::strstr(g_command_line.c_str(), option) != nullptr;
}

void add_shutdown_step(ShutdownStep step) {
  if (step) g_steps.push_back(step);
}

void shutdown_game() {
  // Steps run once; a fatal failure inside a step must not run them again.
  std::vector<ShutdownStep> steps;
  steps.swap(g_steps);
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) (*it)();
  game_initialised = 0;
}
