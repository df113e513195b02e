// The few game-flow services the platform layer calls.
#pragma once
#include "platform/date.h"

// 1 once the game configuration and the hall of fame exist; message boxes are then
// drawn by the game itself.
extern int game_initialised;

// Stores the command line, lowered, for the option checks of every subsystem, and hands
// the platform layer its hooks (register_game_hooks).
void init_game(int argc, const char* const* argv);
void init_game(const char* command_line);
const char* lowered_command_line();
// Whether the lowered command line holds the option (for example "-ignoreenv").
bool command_line_has(const char* option);

// Frees what the game holds (every registered step, last registered first) and clears
// game_initialised so that later boxes are the system's. Returns to its caller, which
// ends the process.
void shutdown_game();
using ShutdownStep = void (*)();
void add_shutdown_step(ShutdownStep step);

// Points the platform layer's hooks at the game: shutdown_game, game_initialised and
// command_line_has.
void register_game_hooks();

// The game's current day.
extern DATE current_date;
