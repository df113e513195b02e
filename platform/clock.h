// The monotonic millisecond clock; tests and the headless backend may drive it.
#pragma once
#include <cstdint>

// The clock the game runs by: the hook's time when one is set, else the real clock.
uint32_t get_time_ms();
// The steady real clock, never driven: socket and hello timeouts run by it, since the
// game's clock may be a fake one that stands still and a wait on it would never end.
uint32_t real_time_ms();
using ClockHook = uint32_t (*)();
void set_clock_hook(ClockHook hook);
