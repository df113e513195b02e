// The game as a process of its own: run with its own environment in a folder, its exit
// code and everything it wrote.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/file_text.h"

struct Exit {
  int code = -1;
  std::string output;
};

// Runs the game with its own environment changes (a null value unsets) in the folder.
// With a limit the game is killed (SIGALRM) when it has not ended by then.
inline Exit run_game(const std::vector<std::string>& args, const std::vector<std::pair<const char*, const char*>>& env,
                     const std::string& folder, const std::string& output_file, unsigned limit_seconds = 0) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (limit_seconds) alarm(limit_seconds);
    for (const auto& [name, value] : env) value ? setenv(name, value, 1) : unsetenv(name);
    const int fd = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) _exit(126);
    dup2(fd, 1);
    dup2(fd, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(KV_GAME_PROGRAM));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(KV_GAME_PROGRAM, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Exit e;
  e.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  e.output = file_text(output_file);
  return e;
}
