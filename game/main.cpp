// kv0001: the game. For now it opens the window on a test screen and waits for the
// close box or Escape.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "game/game_flow.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/game_box.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "text/language_db.h"

namespace {
bool g_close_asked = false;
void close_asked() { g_close_asked = true; }

// Red across, green down, blue along the diagonal, in 5-5-5.
void draw_test_screen() {
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      const int r = x * 31 / (screen_width - 1);
      const int g = y * 31 / (screen_height - 1);
      const int b = (x + y) * 31 / (screen_width + screen_height - 2);
      back_buffer[y * screen_width + x] = static_cast<uint16_t>((r << 10) | (g << 5) | b);
    }
  }
  present_rect(0, 0, screen_width - 1, screen_height - 1);
}

void close_graphics_step() { close_graphics(); }
}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("kv0001 version %s\n", get_version_string());
      return 0;
    }
  }
  init_game(argc, argv);
  install_system_message_box();
  // Without the database every text still comes out in English.
  if (setup_language(make_path("KV3_DATA", "language.ldb"), LANGUAGE_MEMORY_MODE))
    add_shutdown_step(shutdown_language);

  const bool windowed = command_line_has("-windowed");
  if (!open_graphics(SCREEN_WIDTH, SCREEN_HEIGHT, windowed ? 0 : 1, "Kickvale 00/01")) {
    shutdown_game();
    return -1;
  }
  add_shutdown_step(close_graphics_step);
  install_game_message_box();
  set_close_handler(close_asked);
  set_cursor_shape(CURSOR_ARROW);
  draw_test_screen();

  const bool headless_run = backend().headless();
  int frames = 0;
  while (!g_close_asked && last_key != VK_ESCAPE) {
    pump_messages();
    if (headless_run) {
      headless::advance_clock(16);
      if (++frames >= 5) break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  shutdown_game();
  return 0;
}
