// The main menu, the load and delete roads it offers, and the Disk Full and No Memory
// screens.
#include "game/setup.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "database/database.h"
#include "game/auto_setup.h"
#include "game/background.h"
#include "game/file_screens.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/load_game.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/save_game.h"
#include "game/settings_screens.h"
#include "game/setup_helpers.h"
#include "people/player_setup.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gui_utils.h"
#include "platform/textutil.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"
#include "state/game_globals.h"
#include "text/format.h"

// Cleared by prepare_setup_state for "-nonetwork". The main menu tests it twice: when it draws the
// Network Play button and again when it handles that action.
uint8_t network_available = 1;
char network_game_name[NETWORK_GAME_NAME_SIZE + 1] = "";

namespace {
constexpr const char* kMenuSource = "Setup";
// Counts the parameters of the Manager Status screen. open_manager_status and the default screen
// set in setup_game both start them all at zero.
constexpr int SETUP_PARAMS = 5;

// The quick-start folder for the file browser, which keeps writing into it.
char g_quick_start_folder[FILE_BROWSER_PATH_SIZE];
// The file browser gets this buffer instead of game_config's own save folder. It has static
// storage because the browser goes on using the folder after the call that opened it has returned.
// delete_saved_game compares with the folder in game_config, not with this one.
char g_save_folder[FILE_BROWSER_PATH_SIZE];

DISPLAY& setup_display() { return screen_manager.served_display(); }

void save_setup_config() {
  if (game_config) game_config->save();
}

// The failure screen's reason lives in its parameter 0.
int open_failure_screen(ScreenDraw draw, int reason) {
  // The reason is stored only once the screen has opened, because parameter 0 has another meaning
  // elsewhere: on the main menu a non-zero value sends the player to the first-run settings. With
  // a game in play the screen is stacked, and failure_screen_event picks its closing code to
  // match.
  if (!screen_manager.open_screen(draw, failure_screen_event, game_exists ? 1 : 0)) return 0;
  screen_manager.set_param(0, reason);
  return 1;
}

void draw_failure(const char* heading, bool disk) {
  draw_setup_frame(heading);
  const int reason = screen_manager.get_param(0);
  static const char* const disk_texts[] = {
      "There is not enough free disk space on Drive <%s - drive>: to create the game. Please free up some more and try again.",
      "There is not enough free disk space on Drive <%s - drive>: to restore the game. Please free up some more and try again.",
      "There is not enough free disk space on Drive <%s - drive>: to save the game. Please free up some more and try again.",
      "There is not enough free disk space on Drive <%s - drive>: to continue the game. Please free up some more and try again."};
  static const char* const memory_texts[] = {
      "There is not enough available system memory to create the game. Please free up some more and try again.",
      "There is not enough available system memory to restore the game. Please free up some more and try again.",
      "There is not enough available system memory to save the game. Please free up some more and try again.",
      "There is not enough available system memory to continue the game. Please free up some more and try again."};
  // Reasons 0 to 2 pick their own row and every other value, negative ones included, falls to row
  // 3, so the tables are never read out of bounds. For example, 1 gives the restore text, while 3,
  // 7 and -1 all give the continue text.
  const int row = reason >= 0 && reason <= 2 ? reason : 3;
  char text[400];
  if (disk)
    format_text(text, sizeof text, disk_texts[row], mount_point_of("."));
  else
    format_text(text, sizeof text, memory_texts[row]);
  add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 0, 3, PIXEL_WHITE, text, nullptr);
  char ok[20];
  format_text(ok, sizeof ok, "Ok");
  screen_add_item_at(100, 555, 790, 590, BOX_FILL | BOX_FRAME, PIXEL_GREY, 12, 3, PIXEL_BLACK, ok,
                     disk ? DISK_FULL_OK : NO_MEMORY_OK, 0);
}

// The seats of a game just loaded: Manager Status and Add Manager without managers, the
// managers seated (and Manager Status when one must resume) otherwise.
int seat_loaded_game(int network) {
  // Stays 0 when the staff table is missing, so after the report that case goes on as a game
  // without managers.
  int managers = 0;
  if (!db_staff) report_failure(kMenuSource, __LINE__, "enter_loaded_game() : the staff table is missing");
  else managers = count_human_managers(0);
  if (managers == 0) {
    if (network) {
      // Joining comes before any screen is opened. A non-zero result goes straight back as this
      // function's own result, and neither Manager Status nor Add Manager appears.
      if (const int result = join_or_create_network_game(0, network_game_name)) return result;
    }
    open_manager_status();
    add_human_manager();
    return SCREEN_REDRAW;
  }
  const int needs_status = prepare_human_seats();
  if (network) {
    if (const int result = join_or_create_network_game(0, network_game_name)) return result;
  }
  if (needs_status) {
    open_manager_status();
    return SCREEN_REDRAW;
  }
  return SCREEN_CONTINUE;
}

// The file name without folder or extension, as the next restore offers it.
void keep_save_name(const char* path) {
  if (!game_config) return;
  // Both separators count, so base ends just after the last "\" or "/". Only the last dot is cut
  // afterwards: "saves/my.club.sav" is kept as "my.club". A path without a separator is taken
  // whole.
  const char* base = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') base = p + 1;
  std::snprintf(game_config->save_name, sizeof game_config->save_name, "%s", base);
  if (char* dot = std::strrchr(game_config->save_name, '.')) *dot = 0;
}

// A disabled item keeps its text in a greyed colour but carries action 0, which matches no case of
// setup_menu_event. The item is reset first because draw_main_menu declares its array without
// initial values.
void add_menu_button(CHOICE_ITEM& item, const char* text, int32_t action, bool enabled) {
  item = CHOICE_ITEM{};
  item.font = -1;
  item.text_colour = enabled ? 0 : static_cast<int16_t>(greyed_text_colour(PIXEL_DARK_GREY));
  format_text(item.text, sizeof item.text, text);
  item.action = enabled ? action : 0;
}

// The player's choice does not come back from here. It arrives later as a dialog result carrying
// code, which setup_menu_event picks up when the menu runs again. A fixed folder is passed on as
// 1.
int open_setup_browser(const char* title, int mode, char* folder, bool fixed, const char* extension,
                 const char* initial_name, FILE_BROWSER_CALLBACK check, int32_t code) {
  char t[100], caption[60];
  format_text(t, sizeof t, title);
  format_text(caption, sizeof caption, "Select File");
  open_file_browser_screen(t, caption, mode, folder, extension, initial_name, check, PIXEL_WHITE, PIXEL_NAVY, code,
                           0, fixed ? 1 : 0, 0, 1);
  return SCREEN_REDRAW;
}

}  // namespace

void draw_setup_frame(const char* heading) {
  set_random_background();
  DISPLAY& d = setup_display();
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_SHADE, 0, 0, 12, 7, PIXEL_WHITE, get_game_title(), 0, 0, 0, -1);
  draw_menubar(4, 0);
  char text[100];
  format_text(text, sizeof text, heading);
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, 12, 6, PIXEL_WHITE, text, 0, 0, 0, -1);
}

// A hit is an index into the widgets of the display being served. Anything outside 0 to guio_count
// - 1 is not a widget, so the pending action is used, and callers can switch on one value for
// both.
int32_t setup_action(int hit) {
  DISPLAY& d = setup_display();
  if (hit >= 0 && hit < d.guio_count) return d.guio_id(hit);
  return screen_manager.pending_action;
}

int open_quick_start_browser(const char* title) {
  std::snprintf(g_quick_start_folder, sizeof g_quick_start_folder, "%s", make_path("KV3_QSTART", ""));
  return open_setup_browser(title, FILE_MODE_OPEN, g_quick_start_folder, true, ".qst", nullptr, check_quick_start_file,
                      DIALOG_QUICK_START_FILE);
}

int open_restore_browser(const char* title, int mode, int32_t code) {
  std::snprintf(g_save_folder, sizeof g_save_folder, "%s", game_config ? game_config->save_folder : "");
  // Only a browser that opens a file is offered the last save name. In delete mode no name is
  // filled in, so the player has to pick the file.
  const char* name = mode == FILE_MODE_OPEN && game_config ? game_config->save_name : nullptr;
  return open_setup_browser(title, mode, g_save_folder, false, ".sav", name, check_saved_game_file, code);
}

const char* mount_point_of(const char* path) {
  // The result points into this string, so it holds only until the next call. Copy it if it is
  // needed longer.
  static std::string mount;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path at = fs::absolute(path ? os_path(path) : std::string("."), ec);
  if (ec) return mount = "/", mount.c_str();
  // Links are resolved first, so that the climb below goes through the real parent folders. A path
  // that cannot be examined gives "/".
  at = fs::weakly_canonical(at, ec);
  struct stat here{};
  if (::stat(at.c_str(), &here) != 0) return mount = "/", mount.c_str();
  // Up while the parent lies on the same device.
  while (at.has_parent_path() && at.parent_path() != at) {
    // A change of device number marks the mount point. If /home is a device of its own,
    // /home/ann/game climbs to /home and stops there, because "/" reports another st_dev. If they
    // share one device, the climb ends at "/".
    struct stat above{};
    if (::stat(at.parent_path().c_str(), &above) != 0 || above.st_dev != here.st_dev) break;
    at = at.parent_path();
  }
  mount = at.string();
  return mount.c_str();
}

bool take_load_option(char* line, char* out, std::size_t capacity) {
  if (!line || !out || capacity == 0) return false;
  out[0] = 0;
  char* option = std::strstr(line, "-load");
  if (!option) return false;
  *option = '+';
  // Skips the rest of the option word, then the blanks. With -load "my games/a.sav" -x the opening
  // quote makes end a quote, so the blank inside the path is kept and n stops at the closing
  // quote. Without quotes the path would end after "my".
  const char* p = option + 5;
  while (*p && *p != ' ') ++p;
  while (*p == ' ') ++p;
  const char end = *p == '"' ? '"' : ' ';
  if (*p == '"') ++p;
  std::size_t n = 0;
  while (p[n] && p[n] != end) ++n;
  // n must stay below capacity to leave room for the terminating zero. On refusal out is still the
  // empty string set at the top.
  if (n == 0 || n >= capacity || n >= GAME_PATH_SIZE) return false;
  std::memcpy(out, p, n);
  out[n] = 0;
  return true;
}

int enter_loaded_game(const char* path, int quick_start, int network) {
  save_setup_config();
  if (quick_start) {
    fresh_game = 1;
  } else {
    // The name is kept before the load, so a failed restore still leaves it as the name offered
    // next time. This function writes it to disk only with the second save_setup_config, after a
    // load that worked.
    keep_save_name(path);
    restored_game = 1;
  }
  if (!load_game_data(path, quick_start ? SAVE_KIND_QUICK_START : SAVE_KIND_GAME)) {
    const int reason = quick_start ? FAILURE_CREATE : FAILURE_RESTORE;
    // In these two cases the half-made game and the flags are left alone. setup_game finds the
    // flag set once the screen manager returns, destroys the game there and starts the menu again.
    if (disk_full_flag) open_disk_full_screen(reason);
    else if (memory_low_flag) open_no_memory_screen(reason);
    else {
      // A damaged save: its box has been shown; the menu stays, without the half game.
      destroy_game(0);
      fresh_game = restored_game = 0;
    }
    return SCREEN_REDRAW;
  }
  save_setup_config();
  if (quick_start) game_saved = 0;
  return seat_loaded_game(network);
}

int delete_saved_game(const char* path) {
  namespace fs = std::filesystem;
  if (!path || !game_config) return 0;
  std::error_code ec;
  // All checks but the last work on the resolved path, so a path with ".." or a link is judged by
  // the file it leads to.
  const fs::path file = fs::weakly_canonical(os_path(path), ec);
  if (ec || !fs::is_regular_file(fs::symlink_status(file, ec)) || ec) return 0;
  const std::string name = file.filename().string();
  if (name.size() < 4 || strcasecmp(name.c_str() + name.size() - 4, ".sav") != 0) return 0;
  const fs::path folder = fs::weakly_canonical(os_path(game_config->save_folder), ec);
  // The file must lie directly in the save folder; one in a subfolder is refused too. The content
  // check comes last, after the name and the place have passed.
  if (ec || file.parent_path() != folder) return 0;
  if (check_saved_game_file(path) != 1) return 0;
  return fs::remove(file, ec) && !ec ? 1 : 0;
}

void prepare_setup_state() {
  const char* quick_start = get_folder_for_key("KV3_QSTART");
  if (!quick_start || (!is_directory(quick_start) && !std::filesystem::create_directories(os_path(quick_start))))
    fatal_failure(kMenuSource, __LINE__, "setup_game() : unable to create the quick start folder");
  reset_game_dates();
  save_version_id = CURRENT_SAVE_VERSION;
  // The clock gives the game id unless a number follows "-seed". "-seed 42" sets both the
  // generator and game_id to 42, as sscanf skips the blank. "-seed" without a number leaves the
  // clock's id and calls seed_random(0).
  game_id = static_cast<int32_t>(get_clock());
  const char* seed = std::strstr(lowered_command_line(), "-seed");
  int value = 0;
  if (seed && std::sscanf(seed + 5, "%d", &value) == 1) {
    seed_random(value);
    game_id = value;
  } else {
    seed_random(0);
  }
  network_game_name[0] = 0;
  if (command_line_has("-nonetwork")) network_available = 0;
  read_player_setup(128, 0);
}

int setup_game() {
  prepare_setup_state();
  for (;;) {
    fresh_game = restored_game = network_game = 0;
    // From here the game's screens have their seat states (the menu bar's modes).
    main_menu_opened = 1;
    // Parameter 0 marks a first run, when the settings have never been saved. draw_main_menu then
    // hides the menu and setup_menu_event opens the settings. Without a configuration the mark is
    // not set.
    if (screen_manager.open_screen_for_all(nullptr, draw_main_menu, setup_menu_event) && game_config &&
        !game_config->settings_saved)
      screen_manager.set_param_for_all(nullptr, 0, 1);
    screen_manager.monitor();
    // Leaving the menu means a game is ready only when neither failure flag is set. Both must be
    // cleared before the next pass, or that pass would be taken for a failure as well and its game
    // destroyed.
    if (!disk_full_flag && !memory_low_flag) break;
    destroy_game(1);
    disk_full_flag = memory_low_flag = 0;
  }
  // From here on open_failure_screen stacks its screens over the game.
  game_exists = 1;
  const int32_t values[SETUP_PARAMS] = {};
  screen_manager.set_default_screen(draw_manager_status, manager_status_event, 0, nullptr, nullptr, values,
                                    SETUP_PARAMS);
  return 1;
}

void draw_main_menu() {
  draw_setup_frame("Setup Game");
  CHOICE_ITEM items[9];
  add_menu_button(items[0], "Start New Game", SETUP_START_NEW_GAME, true);
  add_menu_button(items[1], "Quick Start Game", SETUP_QUICK_START, true);
  add_menu_button(items[2], "Restore Saved Game", SETUP_RESTORE, true);
  add_menu_button(items[3], "Delete Saved Game", SETUP_DELETE, true);
  add_menu_button(items[4], "Network Play", SETUP_NETWORK_PLAY, network_available != 0);
  add_menu_button(items[5], "Game Settings", SETUP_SETTINGS, true);
  add_menu_button(items[6], "Hall Of Fame", SETUP_HALL_OF_FAME, true);
  add_menu_button(items[7], "Game Credits", SETUP_CREDITS, true);
  add_menu_button(items[8], "Web Sites", SETUP_WEB_SITES, true);
  add_button_grid(110, 145, 780, 535, 2, 6, 3, 9, items, 0, 0);
  add_back_next_buttons(!screen_manager.is_at_history_start(0), 0);
  // Added last so that the black box, which spans 0,0 to 799,599, covers the whole menu until the
  // first-run settings open.
  if (screen_manager.get_param(0))
    setup_display().add_guio(GUIO_LABEL, 0, 0, 799, 599, 0, 0, BOX_FILL, PIXEL_BLACK, 0, 0, 1, 0, "", 0, 0, 0, -1);
}

int setup_menu_event(int hit) {
  if (screen_manager.get_param(0)) {
    // Cleared before the settings open, so that coming back from them shows the menu and does not
    // open them again.
    screen_manager.set_param(0, 0);
    open_game_settings(SETTINGS_FIRST_RUN);
    return SCREEN_REDRAW;
  }
  char path[GAME_PATH_SIZE];
  if (std::strstr(command_line, "-load")) {
    // take_load_option spoils the "-load" it finds, so the test above fails on later events and
    // the load is tried once. A path with neither ".sav" nor ".qst" falls through to the normal
    // menu, and ".sav" wins if both occur.
    if (take_load_option(command_line, path, sizeof path)) {
      const bool restore = std::strstr(path, ".sav") != nullptr;
      const bool quick = !restore && std::strstr(path, ".qst") != nullptr;
      if (restore || quick) {
        clear_dialog_result();
        return enter_loaded_game(path, quick ? 1 : 0, 0);
      }
    }
  }
  if (file_exists(QUICK_START_LIST)) return run_quick_start_batch();
  if (auto_setup_file_present()) {
    start_auto_setup_game();
    return SCREEN_CONTINUE;
  }
  if (returning_from_dialog()) {
    // Copied because dialog_result is cleared below while the code is still needed to tell a quick
    // start from a restore.
    const int32_t code = dialog_result.code;
    if (code == DIALOG_QUICK_START_FILE || code == DIALOG_SAVED_GAME_FILE) {
      // The name now belongs to this function and must be released with delete[] on each way out.
      // Null means there is no file to load, and the menu is simply redrawn.
      char* chosen = take_dialog_file();
      clear_dialog_result();
      save_setup_config();
      if (!chosen) return SCREEN_REDRAW;
      const int result = enter_loaded_game(chosen, code == DIALOG_QUICK_START_FILE, 0);
      delete[] chosen;
      return result;
    }
    if (code == DIALOG_DELETE_FILE) {
      char* chosen = take_dialog_file();
      clear_dialog_result();
      save_setup_config();
      if (chosen && !delete_saved_game(chosen)) {
        char caption[60], text[GAME_PATH_SIZE + 100];
        format_text(caption, sizeof caption, "Unable To Delete");
        format_text(text, sizeof text, "The saved game \"<%s - path>\" could not be deleted.",
                    shown_path(chosen).c_str());
        open_message_screen(get_game_title(), caption, text, DIALOG_BUTTONS_OK, PIXEL_WHITE, PIXEL_NAVY, 0);
        delete[] chosen;
        return SCREEN_REDRAW;
      }
      // Reached after a successful deletion or with no file chosen, where delete[] on null does
      // nothing. Control then goes on to the switch below.
      delete[] chosen;
    }
  }
  switch (const int32_t action = setup_action(hit)) {
    case SETUP_START_NEW_GAME:
      start_new_game_setup();
      return SCREEN_REDRAW;
    case SETUP_QUICK_START:
      return open_quick_start_browser("Quick Start Game");
    case SETUP_RESTORE:
      return open_restore_browser("Restore Saved Game", FILE_MODE_OPEN, DIALOG_SAVED_GAME_FILE);
    case SETUP_DELETE:
      return open_restore_browser("Delete Saved Game", FILE_MODE_DELETE, DIALOG_DELETE_FILE);
    case SETUP_NETWORK_PLAY:
      if (!network_available) return 0;
      // A trial run: the network is opened and closed again at once, just to learn whether it
      // works before the network menu is offered.
      if (screen_manager.start_network_game(nullptr, nullptr)) {
        screen_manager.stop_network_game();
        open_network_menu();
      } else {
        char caption[60], text[200];
        format_text(caption, sizeof caption, "Unable To Open Network");
        format_text(text, sizeof text,
                    "The network could not be opened. Check your network settings and try again.");
        open_message_screen(get_game_title(), caption, text, DIALOG_BUTTONS_OK, PIXEL_WHITE, PIXEL_NAVY, 0);
      }
      return SCREEN_REDRAW;
    case SETUP_SETTINGS:
      open_game_settings(SETTINGS_MAIN_MENU);
      return SCREEN_REDRAW;
    case SETUP_HALL_OF_FAME:
      open_hall_of_fame();
      return SCREEN_REDRAW;
    case SETUP_CREDITS:
      game_op(GameOp::open_credits_screen);
      return SCREEN_REDRAW;
    case SETUP_WEB_SITES:
      game_op(GameOp::open_web_sites_screen);
      return SCREEN_REDRAW;
    case SCREEN_FORWARD:
      return 0;
    case SCREEN_BACK:
      return action;
    default:
      // The menu bar gets the raw hit, not the action, since it does its own lookup.
      return menubar_handles(hit);
  }
}

int open_manager_status() {
  if (!screen_manager.open_screen(draw_manager_status, manager_status_event)) return 0;
  // The parameters are cleared after opening, when the new screen is the current one. If it did
  // not open, the parameters of the screen still showing are left alone.
  for (int p = 0; p < SETUP_PARAMS; ++p) screen_manager.set_param(p, 0);
  return 1;
}

int open_disk_full_screen(int reason) { return open_failure_screen(draw_disk_full, reason); }
int open_no_memory_screen(int reason) { return open_failure_screen(draw_no_memory, reason); }
void draw_disk_full() { draw_failure("Disk Full", true); }
void draw_no_memory() { draw_failure("No Memory", false); }

int failure_screen_event(int hit) {
  switch (const int32_t action = setup_action(hit)) {
    case DISK_FULL_OK:
    case NO_MEMORY_OK:
      // A stacked screen closes back to the game beneath it. Without a game there is nothing
      // beneath, so SCREEN_CONTINUE is returned, as when a game is ready, and setup_game tells the
      // two apart by the failure flags.
      return screen_manager.is_current_stacked() ? SCREEN_CLOSE_STACKED : SCREEN_CONTINUE;
    case SCREEN_BACK:
      (void)action;
      // Back is swallowed, so the player leaves the message through Ok or the menu bar.
      return 0;
    default:
      return menubar_handles(hit);
  }
}
