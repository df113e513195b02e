// The game itself hosting a network game through its menus, headless in a process of its
// own: Network Play, Start Network Game, the name, Next, and Next again on the league
// selection creates the game, which then serves the machines that join until a
// terminate signal closes it.
#pragma once
#include <string>

#include "platform/child_process.h"

// The environment of a headless game run by a script, with preferences of its own under
// the folder (a game holds its preferences folder for one copy at a time).
inline std::vector<std::string> scripted_game_environment(const std::string& folder, const std::string& script) {
  const std::string data(KV_TEST_DATA);
  return {"KV_HEADLESS=1",         "KV3_DATA=" + data,        "QM_DATA=" + data,
          "KV3_TACTICS=" + data,   "KV3_PORT=6667",           "KV3_PREFS=" + folder + "/prefs",
          "KV3_QSTART=" + folder + "/qstart", "KV_SCRIPT=" + script};
}

inline bool start_menu_host(ChildProcess& host, const std::string& name) {
  std::filesystem::create_directories(host.folder() + "/prefs");
  const std::string script = "?Ok;Network Play;Start Network Game;=" + name + ";Next;Next;serve";
  return host.start({KV_GAME_PROGRAM}, scripted_game_environment(host.folder(), script));
}

// Waits until the process has logged the text; false when it ended or the wait ran out.
inline bool wait_for_log(ChildProcess& p, const std::string& text) {
  const auto deadline = ChildProcess::Clock::now() + ChildProcess::LIMIT;
  while (p.logged().find(text) == std::string::npos && ChildProcess::Clock::now() < deadline)
    if (p.wait_exit(std::chrono::milliseconds(10)) >= 0) break;
  return p.logged().find(text) != std::string::npos;
}
