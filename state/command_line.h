// The game's command line, which every subsystem may ask for an option; the game's
// start-up (game/game_flow.h) sets it.
#pragma once

// The command line in lower case, at most 99 characters: every option is found in it by
// a plain search, so options stand anywhere and in any case.
constexpr int COMMAND_LINE_SIZE = 100;
extern char command_line[COMMAND_LINE_SIZE];

const char* lowered_command_line();
// Whether the lowered command line holds the option (for example "-ignoreenv").
bool command_line_has(const char* option);
