// What the platform layer asks of the program that runs it. The platform library is
// shared by the game, the updater and the tests, so it links none of them: each program
// sets the hooks it has at start-up, and a hook left unset answers as a program without
// that service would.
#pragma once
#include <cstddef>

struct PROGRAM_HOOKS {
  // Frees what the program holds before a failure ends the process.
  void (*shutdown)() = nullptr;
  // True once the program draws its own message boxes (the game after its set-up).
  bool (*initialised)() = nullptr;
  // True when the program's lowered command line holds the option ("-headless").
  bool (*has_option)(const char* option) = nullptr;
  // Puts a message template ("<%s comment>" placeholders, at most one argument, which
  // may be null) into the user's language, cut to capacity bytes with the terminator.
  void (*format_message)(char* out, std::size_t capacity, const char* tmpl, const char* argument) = nullptr;
};

void set_program_hooks(const PROGRAM_HOOKS& hooks);
const PROGRAM_HOOKS& program_hooks();

// The hooks' answers, with the defaults of an unset hook: nothing to free, not
// initialised, no options, the English template with the argument in its placeholder.
void program_shutdown();
bool program_initialised();
bool program_has_option(const char* option);
void program_format_message(char* out, std::size_t capacity, const char* tmpl, const char* argument);
