// Process state a test changes for one scope: an environment variable, the command line,
// the current folder.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/game_flow.h"

// Sets (or with nullopt unsets) an environment variable.

class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_.c_str(), old_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Sets the lowered command line.
class ScopedCommandLine {
 public:
  explicit ScopedCommandLine(const char* line) : old_(lowered_command_line()) { set_command_line(line); }
  ~ScopedCommandLine() { set_command_line(old_.c_str()); }

 private:
  std::string old_;
};

// Makes the folder current.
class ScopedCwd {
 public:
  explicit ScopedCwd(const std::string& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~ScopedCwd() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};
