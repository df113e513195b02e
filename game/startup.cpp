// Start-up: the lock, the install folder, the splash and the restart.
#include "game/startup.h"

#include <strings.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/game_config.h"
#include "game/game_flow.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/process.h"
#include "platform/replace_file.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "text/format.h"

namespace {

SplashHoldHook g_hold_hook = nullptr;

// One pass of a wait: the window's messages, then a little of the clock.
void wait_pass() {
  pump_messages();
  idle_wait(10);
}

void fade_in(const PICTURE* p, int* x, int* y) {
  *x = (screen_width - p->width) / 2;
  *y = (screen_height - p->height) / 2;
  draw_picture(*x, *y, p);
  fade_rect(*x, *y, *x + p->width - 1, *y + p->height - 1, 70);
}

void fade_out(const PICTURE* p, int x, int y) { fade_rect(x, y, x + p->width - 1, y + p->height - 1, -50); }

// Holds for the time, or while the sound slot plays when one is given; a left click
// ends the hold (and, not being cleared, every later one).
void hold(int picture, int playing_slot) {
  if (g_hold_hook) g_hold_hook(picture);
  const uint32_t start = get_clock();
  while (!left_click_seen) {
    if (playing_slot >= 0 ? !(game_sound && game_sound->is_playing(playing_slot))
                          : get_clock() - start >= static_cast<uint32_t>(SPLASH_HOLD_MS))
      break;
    wait_pass();
  }
}

void stop_sounds() {
  if (game_sound) game_sound->stop_all();
}

}  // namespace

void set_splash_hold_hook(SplashHoldHook hook) { g_hold_hook = hook; }

int take_instance_lock() {
  const std::string path = make_path("KV3_PREFS", INSTANCE_LOCK_NAME);
  switch (acquire_instance_lock(path.c_str())) {
    case InstanceLock::held:
      return 1;
    case InstanceLock::unavailable:
      std::fprintf(stderr, "kv0001: cannot make the lock file %s; another copy would not be noticed\n",
                   path.c_str());
      return 1;
    case InstanceLock::taken:
      break;
  }
  format_text(message_caption, sizeof message_caption, "Already Running");
  format_text(message_text, sizeof message_text, "Kickvale 2000/01 is already running on this machine.");
  message_box(message_caption, message_text);
  return 0;
}

void remove_dead_runs_leftovers() {
  remove_dead_runs_temp_folders();
  // The instance lock is held: no other copy of this installation saves into its folders.
  // A copy of another installation may save into the same folder, though: a save goes on
  // writing its file, so one left untouched this long is a dead run's.
  namespace fs = std::filesystem;
  constexpr auto kUnfinishedAge = std::chrono::minutes(10);
  const fs::file_time_type dead_before = fs::file_time_type::clock::now() - kUnfinishedAge;
  const std::string save_folder = game_config ? game_config->save_folder : "";
  const char* qstart = get_folder_for_key("KV3_QSTART");
  const std::pair<std::string, const char*> kinds[] = {{save_folder, ".sav"}, {qstart ? qstart : "", ".qst"}};
  for (const auto& [folder, kind] : kinds) {
    if (folder.empty()) continue;
    std::error_code ec;
    for (fs::directory_iterator it(os_path(folder.c_str()), ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      const std::string unfinished = replacement_name((std::string("x") + kind).c_str()).substr(1);
      if (name.size() <= unfinished.size() || strcasecmp(name.c_str() + name.size() - unfinished.size(), unfinished.c_str()) != 0)
        continue;
      std::error_code gone;
      if (!fs::is_regular_file(fs::symlink_status(it->path(), gone))) continue;
      const fs::file_time_type written = fs::last_write_time(it->path(), gone);
      if (!gone && written < dead_before) fs::remove(it->path(), gone);
    }
  }
}

void move_to_install_folder() {
  char folder[GAME_PATH_SIZE];
  if (read_setting("Location", folder, sizeof folder) && folder[0] && is_directory(folder))
    change_current_folder(folder);
}

void show_splash() {
  pump_messages();
  PICTURE* pictures[3] = {};
  auto free_all = [&] {
    for (PICTURE*& p : pictures) {
      free_picture(p);
      p = nullptr;
    }
  };
  auto load = [&](int i, const char* name, int line) {
    pictures[i] = load_picture(make_path("QM_DATA", name));
    if (pictures[i]) return true;
    report_failure("startup", line);
    left_click_seen = 0;
    free_all();
    return false;
  };
  if (!load(0, "logo.rgn", __LINE__)) return;
  if (!load(1, "splash2.rgn", __LINE__)) return;
  if (!load(2, "splash3.rgn", __LINE__)) return;

  int intro2 = -1;
  if (game_sound) {
    // Nothing new is shown while the first sound plays; a click ends the splash.
    const int intro1 = game_sound->play(PAN_CENTRE, make_path("KV3_SOUNDS", "intro1.wav"), 0);
    while (game_sound->is_playing(intro1)) {
      if (left_click_seen) {
        stop_sounds();
        free_all();
        return;
      }
      wait_pass();
    }
    intro2 = game_sound->play(PAN_CENTRE, make_path("KV3_SOUNDS", "intro2.wav"), 0);
    if (!game_sound->is_playing(intro2)) intro2 = -1;
  }

  int x, y;
  fade_in(pictures[0], &x, &y);
  hold(1, intro2);
  const bool clicked = left_click_seen != 0;
  stop_sounds();
  fade_out(pictures[0], x, y);
  if (!clicked) {
    fade_in(pictures[1], &x, &y);
    hold(2, -1);
    fade_out(pictures[1], x, y);
  }
  fade_in(pictures[2], &x, &y);
  hold(3, -1);
  fade_out(pictures[2], x, y);
  free_all();
}

void restart_program() {
  const std::vector<std::string> arguments = program_arguments();
  shutdown_game();
  // The new copy must find the lock free.
  release_instance_lock();
  if (!start_program_again(arguments)) std::fprintf(stderr, "kv0001: the program could not be started again\n");
  std::exit(0);
}
