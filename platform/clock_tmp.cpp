// Stand-in for the monotonic clock until the text utilities bring theirs.
#include <chrono>

#include "platform/textutil.h"

namespace {
ClockHook g_clock_hook = nullptr;
}

uint32_t get_time_ms() {
  if (g_clock_hook) return g_clock_hook();
  static const auto start = std::chrono::steady_clock::now();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
          .count());
}

void set_clock_hook(ClockHook hook) { g_clock_hook = hook; }
