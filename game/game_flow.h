// The game's start and end: the command line, init_game and shutdown_game.
#pragma once
#include <string>
#include <vector>

#include <cstdint>

#include "platform/date.h"
#include "state/command_line.h"
#include "state/game_globals.h"

// 1 from the end of init_game to the end of shutdown_game; message boxes are then drawn
// by the game itself.
extern int game_initialised;

// The arguments after the program's name joined with blanks, an argument that holds a
// blank in double quotes (as a system's command line carries it, so that a quoted path
// stays one).
std::string join_arguments(int argc, const char* const* argv);
// Copies the text (none: empty) into command_line, lowered and cut.
void set_command_line(const char* text);
// The same for the program's arguments, which are also kept as they came for a restart.
void set_command_line(int argc, const char* const* argv);
// The arguments kept by set_command_line, the program's name first.
const std::vector<std::string>& program_arguments();
// Points the platform layer's hooks at the game (shutdown_game, game_initialised,
// command_line_has) and the competitions' (register_comp_hooks); set_command_line does
// it, so every program that keeps a game command line has them.
void register_game_hooks();

// Keeps the command line, creates the game configuration (which reads "game.cfg" and
// starts the language, the window and the sound) and the hall of fame, and sets
// game_initialised. The configuration's fatal failures end the process. Returns 1.
int init_game(const char* command_line_text);

// Frees what the game holds (every registered step, last registered first: the game,
// then the hall of fame, then the configuration) and clears game_initialised so that
// later boxes are the system's. Safe when any of them is missing and more than once.
// Returns to its caller, which ends the process.
void shutdown_game();
using ShutdownStep = void (*)();
void add_shutdown_step(ShutdownStep step);

// The disk and memory probes behind the resource checks; tests set their own. A null
// member is the system's probe (free disk of the current folder, free memory).
struct RESOURCE_PROBES {
  int32_t (*free_disk_mb)() = nullptr;
  int32_t (*free_memory_mb)() = nullptr;
};
void set_resource_probes(const RESOURCE_PROBES& probes);
int32_t probe_free_disk_mb();
int32_t probe_free_memory_mb();
// 1 when at least disk_mb of disk and memory_mb of memory are free; otherwise
// disk_full_flag or memory_low_flag is set and the answer is 0.
int check_resources(int32_t disk_mb, int32_t memory_mb);
