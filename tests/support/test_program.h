// The program the platform tests run in: the hooks a game would set, backed by plain
// state that a test sets. test_main installs it; a test linking the game flow may
// replace it with the game's own hooks (init_game does).
#pragma once
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/program_hooks.h"

namespace test_program {
inline bool initialised = false;
inline std::string command_line;
inline std::vector<std::function<void()>> shutdown_steps;

// Steps run once, last added first, as the game's shutdown runs its own.
inline void shutdown() {
  std::vector<std::function<void()>> steps;
  steps.swap(shutdown_steps);
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) (*it)();
  initialised = false;
}

inline void install() {
  PROGRAM_HOOKS hooks;
  hooks.shutdown = [] { shutdown(); };
  hooks.initialised = [] { return initialised; };
  hooks.has_option = [](const char* option) {
    return command_line.find(option) != std::string::npos;
  };
  set_program_hooks(hooks);
}

// Sets the lowered command line the hooks answer from.
inline void set_command_line(const char* line) {
  command_line = line ? line : "";
  for (char& c : command_line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

inline void on_shutdown(std::function<void()> step) { shutdown_steps.push_back(std::move(step)); }

// Sets the command line for one scope.
class ScopedCommandLine {
 public:
  explicit ScopedCommandLine(const char* line) : old_(command_line) { set_command_line(line); }
  ~ScopedCommandLine() { set_command_line(old_.c_str()); }

 private:
  std::string old_;
};
}  // namespace test_program
