// A headless game of the test's own: its preferences and pictures folders, the build's
// sounds and data, English, and nothing of the game left behind afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "club/cash.h"
#include "game/background.h"
#include "game/game_config.h"
#include "game/game_flow.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "support/boxes.h"
#include "support/file_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "text/language_db.h"

// Sets the game's lowered command line for one scope.
class ScopedCommandLine {
 public:
  explicit ScopedCommandLine(const char* line) : old_(lowered_command_line()) { set_command_line(line); }
  ~ScopedCommandLine() { set_command_line(old_.c_str()); }

 private:
  std::string old_;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    select_backend(BackendKind::headless);
    backend();
    forget_graphics_session();
    // The tests draw no text: the fonts stay unloaded.
    set_graphics_hooks({set_standard_colours, nullptr, nullptr});
    mouse_x = mouse_y = left_button_down = left_click_seen = 0;
    screen_manager.reset();
  }
  void TearDown() override {
    shutdown_game();
    free_game_config();
    stop_game_sound();
    close_graphics();
    shutdown_language();
    free_background_tables();
    screen_manager.reset();
    set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
    select_backend(BackendKind::automatic);
  }

  std::string prefs_file(const char* name) const { return dir.file(name); }

  TempDir dir;
  ScopedEnv prefs{"KV3_PREFS", dir.path()};
  ScopedEnv pictures{"KV3_PICTURES", dir.file("pictures")};
  ScopedEnv sounds{"KV3_SOUNDS", std::string(KV_DATA_BUILD) + "/sounds"};
  ScopedEnv locale{"LC_ALL", std::string("C")};
  ScopedCommandLine line{""};
};
