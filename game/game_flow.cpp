/*
 * Carries the program from its command line to its end. The command line is stored and the hooks
 * are set first, because the GAME_CONFIG constructor already applies overrides from it; the
 * configuration and the hall of fame follow, each with the step that frees it. shutdown_game then
 * runs those steps backwards, so an object is gone before what was set up ahead of it. The
 * resource checks go through replaceable probes and leave a flag behind that tells which resource
 * was short.
 */
#include "game/game_flow.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "club/hall_of_fame.h"
#include "game/comp_creators.h"
#include "game/game.h"
#include "game/game_config.h"
#include "platform/probes.h"
#include "platform/program_hooks.h"
#include "screens/player_status.h"
#include "search/player_search.h"
#include "state/game_globals.h"
#include "text/format.h"

int game_initialised = 0;

namespace {
std::vector<std::string> g_arguments;
std::vector<ShutdownStep> g_steps;
RESOURCE_PROBES g_probes;

bool game_is_initialised() { return game_initialised != 0; }

// The search lists sort by the list views' status codes.
uint8_t search_status_code(const STAFF* person, const CLUB* club) { return player_status_code(person, club, nullptr); }

void format_game_message(char* out, std::size_t capacity, const char* tmpl, const char* argument) {
  format_text(out, capacity, tmpl, argument ? argument : "");
}

void free_hall_of_fame() {
  delete hall_of_fame;
  hall_of_fame = nullptr;
}

void free_game() { destroy_game(1); }
}  // namespace

void register_game_hooks() {
  PROGRAM_HOOKS hooks;
  hooks.shutdown = shutdown_game;
  hooks.initialised = game_is_initialised;
  hooks.has_option = command_line_has;
  hooks.format_message = format_game_message;
  set_program_hooks(hooks);
  register_comp_hooks();
  set_search_status_lookup(search_status_code);
}

std::string join_arguments(int argc, const char* const* argv) {
  std::string joined;
  for (int i = 1; i < argc && argv; ++i) {
    const char* a = argv[i] ? argv[i] : "";
    if (i > 1) joined += ' ';
    // The arguments -load and my save come out as -load "my save", while one without a blank is
    // joined bare.
    if (std::strchr(a, ' ')) {
      joined += '"';
      joined += a;
      joined += '"';
    } else {
      joined += a;
    }
  }
  return joined;
}

void set_command_line(const char* text) {
  register_game_hooks();
  std::snprintf(command_line, sizeof command_line, "%s", text ? text : "");
  // tolower is undefined for a negative char, so letters above 127 go through unsigned char first.
  for (char* c = command_line; *c; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
}

void set_command_line(int argc, const char* const* argv) {
  g_arguments.clear();
  for (int i = 0; i < argc && argv; ++i) g_arguments.emplace_back(argv[i] ? argv[i] : "");
  set_command_line(join_arguments(argc, argv).c_str());
}

const std::vector<std::string>& program_arguments() { return g_arguments; }

int init_game(const char* command_line_text) {
  // The text may be command_line itself.
  const std::string text = command_line_text ? command_line_text : "";
  // snprintf may not copy from its own buffer, hence the copy in text.
  set_command_line(text.c_str());
  game_config = new GAME_CONFIG;
  add_shutdown_step(free_game_config);
  hall_of_fame = new HALL_OF_FAME;
  add_shutdown_step(free_hall_of_fame);
  // Last registered, first run: the game goes while the configuration still stands.
  add_shutdown_step(free_game);
  game_initialised = 1;
  return 1;
}

void add_shutdown_step(ShutdownStep step) {
  if (step) g_steps.push_back(step);
}

void shutdown_game() {
  // Steps run once; a fatal failure inside a step must not run them again.
  std::vector<ShutdownStep> steps;
  // A step added while these run lands in the emptied list and waits for the next call.
  steps.swap(g_steps);
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) (*it)();
  game_initialised = 0;
}

void set_resource_probes(const RESOURCE_PROBES& probes) { g_probes = probes; }
int32_t probe_free_disk_mb() { return g_probes.free_disk_mb ? g_probes.free_disk_mb() : get_free_disk_mb(nullptr); }
int32_t probe_free_memory_mb() { return g_probes.free_memory_mb ? g_probes.free_memory_mb() : get_free_memory_mb(); }

int check_resources(int32_t disk_mb, int32_t memory_mb) {
  // Disk is tested first: when both are short only disk_full_flag is set. Neither flag is cleared
  // here.
  if (probe_free_disk_mb() < disk_mb) {
    disk_full_flag = 1;
    return 0;
  }
  if (probe_free_memory_mb() < memory_mb) {
    memory_low_flag = 1;
    return 0;
  }
  return 1;
}
