// The Network Play menus: hosting a game under a name (new, quick-started or restored)
// and finding and joining a game announced on the local network.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/file_screens.h"
#include "game/game_config.h"
#include "game/game_flow.h"
#include "game/message_dialogs.h"
#include "game/setup.h"
#include "game/setup_helpers.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/gui_utils.h"
#include "platform/network.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "text/format.h"

int open_quick_start_browser(const char* title);
int open_restore_browser(const char* title, int mode, int32_t code);

namespace {
constexpr int NETWORK_LIST_ROWS = 6;

DISPLAY& network_display() { return screen_manager.served_display(); }

// Gives true at once when the network already runs, so a draw may call it each time without
// starting a second one.
bool start_network() {
  return screen_manager.network || screen_manager.start_network_game(seat_done_callback, seat_dropped_callback);
}

// This only sends the request. A list that grows or shrinks later is noticed by
// join_network_game_event, which compares the counts.
void ask_for_games() {
  if (screen_manager.network) screen_manager.network->request_game_list();
}

int16_t listed_games() { return screen_manager.network ? screen_manager.network->server_count() : 0; }

// In edit whenever drawn: the only field of its screen, and the join screen is drawn
// again whenever the list of games changes.
void add_name_field(int x0, int y0, int x1, int y1, int font, int32_t action) {
  // The field is given the global name itself, so the events can test network_game_name without
  // fetching the typed text.
  network_display().add_guio(GUIO_EDIT | GUIO_EDIT_NOW, x0, y0, x1, y1, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREY,
                     PIXEL_GREY, TEXT_LEFT, font, PIXEL_WHITE, network_game_name, NETWORK_GAME_NAME_SIZE, action, -1,
                     -1, sizeof network_game_name);
}

}  // namespace

// Copies up to the first zero, but no more than the smaller of length and NETWORK_GAME_NAME_SIZE,
// so name needs no closing zero within length: "League" with a length of 3 gives "Lea". A null
// name empties the stored one. The array must hold NETWORK_GAME_NAME_SIZE + 1 characters for the
// final zero.
void set_network_game_name(const char* name, std::size_t length) {
  std::size_t n = 0;
  while (name && n < length && n < NETWORK_GAME_NAME_SIZE && name[n]) ++n;
  if (n) std::memcpy(network_game_name, name, n);
  network_game_name[n] = 0;
}

int open_network_menu() { return screen_manager.open_screen(draw_network_menu, network_menu_event); }

void draw_network_menu() {
  draw_setup_frame("Network Play");
  CHOICE_ITEM items[4]{};
  const char* texts[] = {"Start Network Game", "Quick Start Network Game", "Restore Network Game", "Join Network Game"};
  for (int i = 0; i < 4; ++i) {
    items[i].font = -1;
    format_text(items[i].text, sizeof items[i].text, texts[i]);
    // The action numbers must follow each other in the order of texts: the third button, i = 2,
    // has to give NETWORK_RESTORE.
    items[i].action = NETWORK_START + i;
  }
  add_button_grid(110, 145, 780, 535, 2, 2, 3, 4, items, 0, 0);
  add_back_next_buttons(!screen_manager.is_at_history_start(0), 0);
}

int network_menu_event(int hit) {
  const int32_t action = setup_action(hit);
  switch (action) {
    case NETWORK_START:
    case NETWORK_QUICK_START:
    case NETWORK_RESTORE:
      // A name left from an earlier visit would otherwise enable Next as soon as the screen is
      // drawn.
      network_game_name[0] = 0;
      if (screen_manager.open_screen(draw_network_game_name, network_game_name_event)) {
        // Parameter 0 tells a new game (0) from a loaded one (1), and parameter 1 marks the quick
        // start. Start gives 0 and 0, quick start 1 and 1, restore 1 and 0.
        screen_manager.set_param(0, action == NETWORK_START ? 0 : 1);
        screen_manager.set_param(1, action == NETWORK_QUICK_START ? 1 : 0);
      }
      return SCREEN_REDRAW;
    case NETWORK_JOIN:
      network_game_name[0] = 0;
      if (screen_manager.open_screen(draw_join_network_game, join_network_game_event)) screen_manager.set_param(0, 0);
      return SCREEN_REDRAW;
    case SCREEN_FORWARD:
      return 0;
    case SCREEN_BACK:
      return action;
    default:
      return menubar_handles(hit);
  }
}

void draw_network_game_name() {
  // Each draw takes back the network_game = 1 that Next sets, so a cancelled browser leaves no
  // mark behind.
  restored_game = 0;
  network_game = 0;
  start_network();
  draw_setup_frame("Enter Network Game Name");
  add_name_field(150, 310, 740, 370, 4, NETWORK_NAME_TYPED);
  add_back_next_buttons(!screen_manager.is_at_history_start(0), network_game_name[0] != 0);
}

int network_game_name_event(int hit) {
  // The file browsers opened by Next leave their result for this screen, so it is dealt with
  // before the event is read as an action.
  if (returning_from_dialog() &&
      (dialog_result.code == DIALOG_QUICK_START_FILE || dialog_result.code == DIALOG_SAVED_GAME_FILE)) {
    const bool quick = dialog_result.code == DIALOG_QUICK_START_FILE;
    // The path is taken before the clear, which would otherwise delete it. From here on this
    // function owns it.
    char* chosen = take_dialog_file();
    clear_dialog_result();
    // Stands ahead of the test for a cancelled browser, so the configuration is saved either way.
    if (game_config) game_config->save();
    if (!chosen) return SCREEN_REDRAW;
    const int result = enter_loaded_game(chosen, quick ? 1 : 0, 1);
    delete[] chosen;
    return result;
  }
  const int32_t action = setup_action(hit);
  switch (action) {
    case NETWORK_NAME_TYPED:
      // The redraw lets Next follow the text: it is enabled once the name has a first character.
      return SCREEN_REDRAW_AGAIN;
    case SCREEN_FORWARD:
      if (!network_game_name[0]) return SCREEN_REDRAW_AGAIN;
      network_game = 1;
      if (screen_manager.get_param(0) == 0) {
        start_new_game_setup();
        return SCREEN_REDRAW;
      }
      if (screen_manager.get_param(1)) return open_quick_start_browser("Quick Start Network Game");
      return open_restore_browser("Restore Network Game", FILE_MODE_OPEN, DIALOG_SAVED_GAME_FILE);
    case SCREEN_BACK:
      // Undoes the start made by the draw; a new visit starts the network again.
      screen_manager.stop_network_game();
      return action;
    default:
      return menubar_handles(hit);
  }
}

void draw_join_network_game() {
  // Only the draw that starts the network asks for the list. Draws caused by a changed list would
  // otherwise each send another request.
  if (!screen_manager.network && start_network()) ask_for_games();
  draw_setup_frame("Select Network Game");
  char text[60];
  format_text(text, sizeof text, "Refresh");
  screen_add_item_at(655, 145, 780, 165, BOX_FILL | BOX_FRAME, PIXEL_GREY, 12, 1, PIXEL_BLACK, text, NETWORK_REFRESH,
                     0);
  format_text(text, sizeof text, "Join :");
  network_display().add_guio(GUIO_LABEL, 190, 195, 290, 231, 0, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_WHITE, text, 0, 0, 0, -1);
  add_name_field(290, 195, 700, 231, 3, NETWORK_JOIN_TYPED);
  // A copy of the list: the network may change it while the screen is drawn.
  std::vector<std::string> names;
  // The length is bounded by NETWORK_NAME_SIZE, so a name that fills its field without a closing
  // zero is read no further.
  if (NETWORK* network = screen_manager.network)
    for (int i = 0; i < network->server_count() && i < NETWORK_LIST_SIZE; ++i)
      names.emplace_back(network->game_name(i), strnlen(network->game_name(i), NETWORK_NAME_SIZE));
  const int16_t list = network_display().add_area(190, 234, 700, 510, 1, nullptr, NETWORK_LIST_ROWS, nullptr, BOX_SHADE, 0, -1);
  // Short lists are filled up with empty labels: 2 games give 2 clickable rows and 4 blank ones,
  // while 9 games give 9 rows in an area that shows 6.
  const int rows = int(names.size()) > NETWORK_LIST_ROWS ? int(names.size()) : NETWORK_LIST_ROWS;
  for (int r = 0; r < rows; ++r) {
    const bool game = r < int(names.size());
    // The row number goes along as the widget's object, from which the event finds the game again;
    // a blank row carries action 0.
    network_display().add_guio(game ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 0, r, BOX_FILL,
                       r % 2 ? PIXEL_NAVY : PIXEL_DARK_NAVY, PIXEL_TEAL, TEXT_LEFT, 2, PIXEL_WHITE,
                       game ? names[r].c_str() : "", 0, game ? NETWORK_LISTED_GAME : 0, r, list);
  }
  // Remembers how many games were drawn, for the comparison at the next event.
  screen_manager.set_param(0, static_cast<int32_t>(names.size()));
  add_back_next_buttons(!screen_manager.is_at_history_start(0), network_game_name[0] != 0);
}

int join_network_game_event(int hit) {
  const int32_t action = setup_action(hit);
  // Sent before the comparison of counts, which may return first and would swallow the request.
  if (action == NETWORK_REFRESH && screen_manager.network) ask_for_games();
  // Stands ahead of the switch because the rows on the display belong to the old list, and a
  // clicked row number might mean another game in the new one.
  if (listed_games() != screen_manager.get_param(0)) return SCREEN_REDRAW_AGAIN;
  switch (action) {
    case NETWORK_REFRESH:
    case NETWORK_JOIN_TYPED:
      return SCREEN_REDRAW_AGAIN;
    case NETWORK_LISTED_GAME: {
      const int row = network_display().guio_object(hit);
      // The row is checked against the present list. A click only fills in the name; joining waits
      // for Next.
      if (screen_manager.network && row >= 0 && row < listed_games())
        set_network_game_name(screen_manager.network->game_name(row), NETWORK_NAME_SIZE);
      return SCREEN_REDRAW_AGAIN;
    }
    case SCREEN_FORWARD: {
      if (!network_game_name[0]) return SCREEN_REDRAW_AGAIN;
      const int result = join_or_create_network_game(1, network_game_name);
      // On 0 the client loop runs inside this event, and the network is closed and stopped only
      // after it returns. Another result keeps the network, asks for a new list and is handed to
      // the screen manager.
      if (result == 0) {
        screen_manager.client_loop();
        screen_manager.close_network_game();
        screen_manager.stop_network_game();
        return SCREEN_BACK;
      }
      ask_for_games();
      return result;
    }
    case SCREEN_BACK:
      screen_manager.stop_network_game();
      return action;
    default:
      return menubar_handles(hit);
  }
}
