// The millisecond clock.
#include "platform/clock.h"

#include <chrono>

namespace {
ClockHook g_clock_hook = nullptr;
}  // namespace

uint32_t real_time_ms() {
  // Set on the first call, so the count starts near 0 at that moment.
  static const auto start = std::chrono::steady_clock::now();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Wraps to 0 after 2^32 ms, about 49.7 days.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

uint32_t get_time_ms() { return g_clock_hook ? g_clock_hook() : real_time_ms(); }

void set_clock_hook(ClockHook hook) { g_clock_hook = hook; }
