// The unattended season driver as a process of its own: run in the build's data folder
// with the test's own preferences and temporary files, its exit code and what it printed.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/temp_dir.h"

namespace season_driver {

struct SeasonRun {
  int code = -1;
  std::string output;
};

// In the build's folder, or in the given working folder (one that links to its data).
inline SeasonRun run_season(const TempDir& dir, const std::string& args, const std::string& working = KV_DATA_BUILD) {
  const std::string command = "cd '" + working + "' && KV_HEADLESS=1 LC_ALL=C KV3_PREFS='" +
                              dir.path() + "' KV3_TEMP='" + dir.path() + "' '" + KV_SEASON_PROGRAM + "' " + args +
                              " 2>&1";
  SeasonRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace season_driver
