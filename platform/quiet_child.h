// Work done in a forked child of the game that must leave everything the game shows,
// plays and sends as it was: a trial of a load, say, whose outcome decides whether the
// game in memory is given up.
#pragma once
#include <functional>
#include <string>

// As run_in_child (platform/process.h), and the child draws headless, plays nothing and
// has no network: the window, the sound device and the connections stay the parent's.
// Its message boxes go to the log.
int run_in_quiet_child(const std::function<std::string()>& work, std::string& answer);
