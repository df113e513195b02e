// A headless game screen with the menu bar over the tiny world: seats to sit managers in,
// the entry points the bar opens recorded instead of opened, and the bar's rows read back
// as text for display-list snapshots.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "comp/key_nation.h"
#include "database/database.h"
#include "game/game_objects.h"
#include "game/file_screens.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "database/club_names.h"
#include "game/message_dialogs.h"
#include "game/seat_screens.h"
#include "game/setup_helpers.h"
#include "match/match_day.h"
#include "people/human_manager.h"
#include "screen_fixture.h"
#include "state/game_globals.h"
#include "../database/world_fixture.h"
#include "game/comp_creators.h"

namespace menubar_test {

inline std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}
inline int restarts = 0, ends = 0;

template <int I>
int record_op(const GAME_ARGS& a) {
  std::string line = game_op_name(static_cast<GameOp>(I));
  line += " " + std::to_string(a.value);
  for (int32_t m : a.more) line += " " + std::to_string(m);
  calls().push_back(line);
  return 1;
}
template <int... I>
void install_recorders(std::integer_sequence<int, I...>) {
  ((game_op_entry(static_cast<GameOp>(I)) = record_op<I>), ...);
}

inline void bar_screen_draw() { draw_menubar(MENU_MODE_AUTOMATIC, 0); }
inline int bar_screen_event(int hit) {
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}

}  // namespace menubar_test

class MenubarTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Tests move the game's dates; the next test finds them as they were.
    saved_current_date = current_date;
    saved_game_start_date = game_start_date;
    {
      LoadBoxes boxes;
      ASSERT_EQ(load_database(built_world(dir, "world", "tiny.txt").c_str(), 0), 1);
    }
    ASSERT_GE(db_staff_count, 16);
    for (int s = 0; s < 16; ++s) seat(s)->seat_state = SEAT_FREE;
    ASSERT_TRUE(create_human_manager());
    construct_human_slot_states();
    for (int s = 0; s < 16; ++s) *slot_state_at(s) = HUMAN_SLOT_STATE();
    reset_chat_logs();
    register_comp_hooks();
    create_key_nation_table();
    main_menu_opened = 1;
    game_exists = 1;
    network_game = 0;
    clear_dialog_result();
    using namespace menubar_test;
    calls().clear();
    restarts = ends = 0;
    MENUBAR_PROGRAM_ENDS e;
    e.restart = [] { ++restarts; };
    e.end_game = [] { ++ends; };
    set_menubar_program_ends(e);
    record_entry_points();
    ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
  }
  void TearDown() override {
    clear_dialog_result();
    delete match_day;
    match_day = nullptr;
    background_play = 0;
    main_menu_opened = 0;
    game_exists = 0;
    network_game = 0;
    set_menubar_program_ends(MENUBAR_PROGRAM_ENDS());
    reset_game_registry();
    destroy_human_slot_states();
    destroy_human_manager();
    // The people's runtime records (a retirement announced, a contract's slot) go with
    // the world, or the next test's people would start with them.
    free_staff_runtime();
    free_world_database();
    current_date = saved_current_date;
    game_start_date = saved_game_start_date;
    ScreenTest::TearDown();
  }

  // Every entry point the bar reaches notes its name and arguments and opens nothing;
  // the match screens' pre-event hook stays unregistered (it answers 0).
  static void record_entry_points() {
    menubar_test::install_recorders(std::make_integer_sequence<int, GAME_OP_COUNT>{});
    game_op_entry(GameOp::match_screens_pre_event) = nullptr;
  }

  static STAFF* seat(int s) { return &db_staff[db_staff_count - 16 + s]; }
  // The keys world, with every key nation, in place of the tiny one: the seats free, the
  // human managers and the key-nation table made again, the first seat sitting.
  void load_keys_world() {
    screen_manager.seats[0][0].owner = nullptr;
    destroy_human_manager();
    free_world_database();
    {
      LoadBoxes boxes;
      ASSERT_EQ(load_database(built_world(dir, "keys", "keys.txt").c_str(), 0), 1);
    }
    for (int s = 0; s < 16; ++s) seat(s)->seat_state = SEAT_FREE;
    ASSERT_TRUE(create_human_manager());
    register_comp_hooks();
    create_key_nation_table();
    sit(0);
  }
  // Puts a manager in seat s; with front he is the owner on screen.
  static HUMAN_MANAGER_RECORD* sit(int s, bool front = true) {
    HUMAN_MANAGER_RECORD* r = take_human_seat(seat(s)->id);
    // Names of the world's first people, so that the bar has a name to show.
    seat(s)->first_name = db_staff[s].first_name;
    seat(s)->second_name = db_staff[s].second_name;
    seat(s)->common_name = -1;
    if (front) screen_manager.seats[0][0].owner = r;
    return r;
  }
  // Seat s sits at the front, active, running the world's first club; that club.
  static CLUB* run_first_club(int s) {
    sit(s);
    CLUB* club = first_club();
    if (!club) return nullptr;
    club->manager = seat(s)->id;
    seat(s)->club = club->id;
    seat(s)->seat_state = SEAT_ACTIVE;
    return club;
  }
  static CLUB* first_club() {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (!is_national_team(&db_clubs[i]) && nation_of(&db_clubs[i])) return &db_clubs[i];
    return nullptr;
  }
  static CLUB* first_national_team() {
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (CLUB* c = club_at(first_national_team_index(n))) return c;
    return nullptr;
  }

  // The texts of the bar's rows, row by row; a disabled item gets " (off)" and the
  // history pair shows as "<<< | >>>".
  static std::vector<std::string> bar_rows() {
    std::vector<std::string> rows(MENUBAR_ROWS);
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != 1 && g.parent != 2) continue;
      if (g.parent == 2 && !g.text[0]) continue;  // the pair grid's spacers
      std::string text = g.text;
      if (g.kind == GUIO_LABEL && g.style == 0x1021) text += " (off)";  // a button's frame, no command
      std::string& row = rows[static_cast<std::size_t>(g.row)];
      row = row.empty() ? text : row + " | " + text;
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }
  // The entries of the pop-up a bar widget opens: "text=action", "-" for a separator,
  // "(off)" for a disabled one, "[sub]" for a sub-menu.
  static std::vector<std::string> popup(const char* title) {
    std::vector<std::string> out;
    const int opener = widget_text(title);
    if (opener < 0) return out;
    const int16_t menu = d().guios[opener].menu;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != menu || menu < 0) continue;
      // Entries are drawn after a margin for their marks.
      std::string text = g.text;
      text.erase(0, text.find_first_not_of(' '));
      if (g.style == 0x1000010) out.push_back("-");
      else if (g.layout == 33) out.push_back(text + " (off)");
      else if (g.menu >= 0) out.push_back(text + " [sub]");
      else out.push_back(text + "=" + std::to_string(g.action));
    }
    return out;
  }
  // The dialog code of the file browser open on the seat, 0 when none is.
  static int32_t browser_code() {
    const SCREEN_SEAT& s = screen_manager.front_seat();
    return s.current && s.current->draw == file_browser_draw ? screen_manager.get_param(12) : 0;
  }
  // The title of the screen open on the seat.
  static std::string title() {
    const char* t = screen_manager.get_param_text(0);
    return t ? t : "";
  }
  static HUMAN_SLOT_STATE* state(int s) { return slot_state_at(s); }

 private:
  DATE saved_current_date, saved_game_start_date;
};
