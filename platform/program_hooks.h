// What the platform layer asks of the program that runs it. The platform library is
// shared by the game, the updater and the tests, so it links none of them: each program
// sets the hooks it has at start-up, and a hook left unset answers as a program without
// that service would.
#pragma once

struct PROGRAM_HOOKS {
  // Frees what the program holds before a failure ends the process.
  void (*shutdown)() = nullptr;
  // True once the program draws its own message boxes (the game after its set-up).
  bool (*initialised)() = nullptr;
  // True when the program's lowered command line holds the option ("-headless").
  bool (*has_option)(const char* option) = nullptr;
};

void set_program_hooks(const PROGRAM_HOOKS& hooks);
const PROGRAM_HOOKS& program_hooks();

// The hooks' answers, with the defaults of an unset hook: nothing to free, not
// initialised, no options.
void program_shutdown();
bool program_initialised();
bool program_has_option(const char* option);
