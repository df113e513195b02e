// The process's peak resident size, for tests that hold a load's memory against another's.
#pragma once
#include <fstream>
#include <string>

// In kB since the last reset_peak_kb() (or the process's start).
inline long peak_kb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}
inline void reset_peak_kb() { std::ofstream("/proc/self/clear_refs") << "5"; }
