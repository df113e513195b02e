// The screens' draw benchmarks: a headless 800x600 display with the game's fonts, a human
// seat for the person, and the timed draw of the current screen.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "database/staff.h"
#include "people/human_manager.h"
#include "platform/backend.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"
#include "state/human_slots.h"

// Opens the display (fonts from data) and seats the person at the front seat; aborts when
// either fails.
inline void open_bench_display_seat(const char* data, const STAFF* seat) {
  setenv("QM_DATA", data, 0);
  select_backend(BackendKind::headless);
  set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
  construct_human_slot_states();
  if (!seat || open_graphics(800, 600, 0, "bench") != 1 || !create_human_manager()) std::abort();
  screen_manager.front_seat().owner = take_human_seat(seat->id);
}

// Times the draw of the current screen into the local display; the widgets it adds are a
// counter.
template <class Draw>
void time_screen_draw(benchmark::State& state, Draw draw) {
  DISPLAY& d = screen_manager.local_display;
  for (auto _ : state) {
    d.reset(1);
    d.building = 1;
    draw();
    d.building = 0;
    benchmark::DoNotOptimize(d.guio_count);
  }
  state.counters["widgets"] = d.guio_count;
}
