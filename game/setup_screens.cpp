// The new game's league selection and start season, and the frame every set-up screen shares.
#include "game/setup_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/nation.h"
#include "game/background.h"
#include "game/comp_creators.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "game/seat_screens.h"
#include "game/setup_helpers.h"
#include "match/match_day.h"
#include "people/national_teams.h"
#include "people/player_setup.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

// Runs the league selection and the start season screens, then creates the game from what was
// chosen. Each draw function places cells that carry an action and, where needed, a nation id; the
// matching event function reads both back from the cell that was hit, changes the shared state and
// asks for a redraw. That state is the activity flags of the nations, the counters leagues_in_use
// and selected_leagues, and start_nation, and these have to change together. With one league
// selected the start season screen is skipped, since start_nation already names that league.
constexpr const char* kLeagueSource = "SetupScreens";

DISPLAY& league_display() { return screen_manager.served_display(); }

bool is_in_use(const NATION* n) { return n->activity != 0; }
bool is_selected(const NATION* n) { return (n->activity & NATION_SELECTED) != 0; }
bool is_background(const NATION* n) { return (n->activity & NATION_BACKGROUND) != 0; }

// The start nation goes to the first selected key nation in table order, or none.
void repick_start_nation() {
  // The search reads the activity flags, so a caller has to clear or change the flag of the nation
  // that is leaving before it calls this. With no selected key nation left, start_nation stays -1.
  start_nation = -1;
  for (const KEY_NATION& k : key_nations) {
    const NATION* n = k.nation_record();
    if (n && is_selected(n)) {
      start_nation = n->id;
      return;
    }
  }
}
void pick_start_nation(const NATION* n) {
  // Fills an empty choice and nothing more: the first nation selected stays the start nation while
  // others are added, until it is itself removed or the user picks another.
  if (start_nation < 0) start_nation = n->id;
}
bool memory_check_passes() {
  // Asked just before a nation not yet in use is added. A nation that merely moves between
  // selected and background is already counted and needs no check.
  if (league_memory_allows()) return true;
  char caption[64], text[128];
  format_text(caption, sizeof caption, "Not enough memory");
  format_text(text, sizeof text, "Not enough memory to select that many leagues");
  message_box(caption, text);
  return false;
}

// A nation is offered only when the loaded world holds every club its built competitions
// need: a league that cannot fill its table would stop the game with a box each season.
const KEY_NATION* key_nation_of(const NATION* n) {
  for (const KEY_NATION& k : key_nations)
    if (k.nation_record() == n) return &k;
  return nullptr;
}
bool world_holds(const NATION* n, bool extra_division) {
  // A nation outside the key-nation table, or a null one, has no built competitions to fill and so
  // passes. A null division in the shortfall means that every club needed is there.
  const KEY_NATION* k = n ? key_nation_of(n) : nullptr;
  return !k || !group_world_shortfall(*k, extra_division).division;
}

uint16_t highlight_colour(bool on) { return on ? PIXEL_YELLOW : PIXEL_LIGHT_GREY; }

// One cell of the league list: a button or, without an action, a plain text.
void league_cell(int16_t list, int column, int row, const char* text, bool highlighted, int32_t action,
                 int32_t nation) {
  DISPLAY& d = league_display();
  // The nation id is stored as the cell's object, which is how league_selection_event learns the
  // row that was hit. Text cells carry action 0.
  if (action)
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREEN, PIXEL_GREEN,
               TEXT_LEFT, 2, highlight_colour(highlighted), text, 0, action, nation, list);
  else
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, 2, highlight_colour(highlighted), text, 0,
               0, nation, list);
}

void plain_button(int x0, int y0, int x1, int y1, const char* text, int32_t action, bool highlighted = false) {
  DISPLAY& d = league_display();
  // Placed by screen coordinates and not in a list area, hence the -1 at the end. Without an
  // action the button becomes a greyed label that cannot be clicked.
  if (action)
    d.add_guio(GUIO_CLICKABLE, x0, y0, x1, y1, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREEN, PIXEL_YELLOW, 12, 1,
               highlighted ? PIXEL_YELLOW : PIXEL_BLACK, text, 0, action, 0, -1);
  else
    d.add_guio(GUIO_LABEL, x0, y0, x1, y1, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREY, 0, 12, 1,
               highlighted ? PIXEL_YELLOW : greyed_text_colour(PIXEL_DARK_GREY), text, 0, 0, 0, -1);
}

// The row says in words what its colours show: how the nation runs, and whether its extra
// lower divisions are played.
void league_row_name(const NATION* n, char* text, std::size_t capacity) {
  if (is_selected(n)) format_text(text, capacity, "  <%s - nation> (Selected)", n->name);
  else if (is_background(n)) format_text(text, capacity, "  <%s - nation> (Background)", n->name);
  else std::snprintf(text, capacity, "  %s", n->name);
}
bool league_extra_label(const NATION* n, bool on, char* text, std::size_t capacity) {
  char label[60];
  // False means that the nation has no lower division to offer; the text is then left as it was
  // and the caller draws no cell.
  if (!get_lower_division_label(n, label, sizeof label)) return false;
  format_text(text, capacity, on ? "<%s - divisions>: Yes" : "<%s - divisions>: No", label);
  return true;
}

bool human_runs_club_of(const NATION* n) {
  // Walks the whole club table until it finds a match, so callers should put cheaper tests in
  // front of it.
  for (int32_t c = 0; c < db_club_count; ++c)
    if (db_clubs[c].nation == n->id && is_human_managed_club(&db_clubs[c], 0, 1, nullptr, nullptr)) return true;
  return false;
}

// The selected key nations in menu order.
std::vector<const KEY_NATION*> selected_key_nations() {
  std::vector<const KEY_NATION*> out;
  const int8_t* order = sort_key_nations_for_menu(1);
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    // Without a sorted order the entries come in plain table order.
    const KEY_NATION& k = key_nations[order ? order[i] : i];
    const NATION* n = k.nation_record();
    if (n && is_selected(n)) out.push_back(&k);
  }
  return out;
}

}  // namespace

int league_limit(int32_t free_mb) { return std::max(1, free_mb / MEMORY_MB_PER_LEAGUE); }

bool league_memory_allows() {
  // Compares the count before the new nation is added. With 50 MB free the limit is 50 / 7 = 7, so
  // a seventh nation is accepted while six are in use and an eighth is refused. Memory is probed
  // afresh at each call.
  return command_line_has("-dontcheckram") || leagues_in_use < league_limit(probe_free_memory_mb());
}

int start_new_game_setup() {
  // A world that is already loaded skips this whole block, so the leagues chosen earlier are still
  // selected when the screen opens again.
  if (!db_nations) {
    // Tested before loading starts, so that short memory ends in a message screen and not in the
    // fatal failure below.
    if (probe_free_memory_mb() < 50) {
      memory_low_flag = 1;
      open_no_memory_screen(FAILURE_CREATE);
      return 0;
    }
    if (!load_world_database(get_folder_for_key("KV3_WORLD"))) fatal_failure(kLeagueSource, __LINE__);
    if (game_config) game_config->save();
    select_default_league();
    // The seasons count from the set-up's date, not from whatever an earlier game left.
    reset_game_dates();
    if (!create_key_nation_table()) fatal_failure(kLeagueSource, __LINE__);
  }
  if (!screen_manager.open_screen(draw_league_selection, league_selection_event)) return 0;
  // Parameter 0 holds the first visible row of the league list and parameter 1 the list area last
  // drawn. Both start at 0, so the list opens at its top.
  screen_manager.set_param(0, 0);
  screen_manager.set_param(1, 0);
  match_day_refresh_continents = 1;
  return 1;
}

// Keeps three things in step: leagues_in_use counts nations with any activity, selected_leagues
// those with NATION_SELECTED, and start_nation is a selected nation or -1. From an empty choice,
// LEAGUE_NATION on one nation gives counts 1 and 1 and makes it the start nation;
// LEAGUE_BACKGROUND on it then gives 1 in use, 0 selected and start nation -1. The two actions on
// the whole list are handled first because they need no nation.
int apply_league_action(int32_t action, NATION* n) {
  switch (action) {
    case LEAGUE_SELECT_ALL: {
      int changed = 0;
      for (const KEY_NATION& k : key_nations) {
        NATION* m = k.nation_record();
        // Passed over are nations without a competition creator, those already selected, and those
        // whose clubs the world does not hold in full.
        if (!m || !k.create_comps || is_selected(m) || !world_holds(m, false)) continue;
        if (!is_in_use(m)) {
          ++leagues_in_use;
        } else {
          // A background nation is already in leagues_in_use, so just its flag is exchanged. Its
          // extra-division flag survives.
          m->activity = static_cast<uint8_t>(m->activity & ~NATION_BACKGROUND);
        }
        m->activity |= NATION_SELECTED;
        ++selected_leagues;
        pick_start_nation(m);
        changed = 1;
      }
      return changed;
    }
    case LEAGUE_DESELECT_ALL:
      // Clears every nation of the database, extra-division flags included, which is why both
      // counters can simply go to 0.
      for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].activity = 0;
      leagues_in_use = selected_leagues = 0;
      start_nation = -1;
      return 1;
    default:
      break;
  }
  if (!n) return 0;
  // Nothing the world cannot run in full is put in use.
  const bool held = world_holds(n, false);
  // A nation already in use gets past this test, so it can still be taken out again.
  if (!held && !is_in_use(n)) return 0;
  // Only switching the extra division on needs the additional clubs; switching it off is not held
  // up.
  if (action == LEAGUE_EXTRA_DIVISION && !(n->activity & NATION_EXTRA_DIVISION) && !world_holds(n, true)) return 0;
  const bool start = start_nation == n->id;
  switch (action) {
    case LEAGUE_NATION:
      if (is_in_use(n)) {
        --leagues_in_use;
        if (is_selected(n)) --selected_leagues;
        // Zeroing the whole byte drops the extra-division choice too. It has to come before the
        // new start nation is looked for, or this nation would still be found as selected.
        n->activity = 0;
        if (start) repick_start_nation();
        return 1;
      }
      // Asked before anything is written, so a refusal leaves flags and counters as they were.
      if (!memory_check_passes()) return 0;
      n->activity = NATION_SELECTED;
      ++leagues_in_use;
      ++selected_leagues;
      pick_start_nation(n);
      return 1;
    case LEAGUE_SELECTED:
      if (is_selected(n)) {
        --leagues_in_use;
        --selected_leagues;
        n->activity = 0;
        if (start) repick_start_nation();
      } else if (is_background(n)) {
        ++selected_leagues;
        // Exchanges one flag for the other and keeps the extra-division flag. leagues_in_use stays
        // the same because the nation was counted as background.
        n->activity = static_cast<uint8_t>((n->activity & ~NATION_BACKGROUND) | NATION_SELECTED);
        pick_start_nation(n);
      } else {
        if (!memory_check_passes()) return 0;
        n->activity = NATION_SELECTED;
        ++leagues_in_use;
        ++selected_leagues;
        pick_start_nation(n);
      }
      return 1;
    case LEAGUE_BACKGROUND:
      if (!is_in_use(n)) {
        if (!memory_check_passes()) return 0;
        n->activity = NATION_BACKGROUND;
        ++leagues_in_use;
      } else if (is_background(n)) {
        --leagues_in_use;
        n->activity = 0;
      } else {
        --selected_leagues;
        n->activity = static_cast<uint8_t>((n->activity & ~NATION_SELECTED) | NATION_BACKGROUND);
        // A background nation cannot be the start nation, so the role passes on to another
        // selected one.
        if (start) repick_start_nation();
      }
      return 1;
    case LEAGUE_EXTRA_DIVISION:
      if (!is_in_use(n)) {
        if (!memory_check_passes()) return 0;
        n->activity = NATION_SELECTED;
        ++leagues_in_use;
        ++selected_leagues;
        pick_start_nation(n);
      }
      // A nation that was just put in use above has this flag clear, so the same click selects it
      // and turns its extra division on. A further click turns only the extra division off.
      n->activity ^= NATION_EXTRA_DIVISION;
      return 1;
    default:
      return 0;
  }
}

void start_season_label(const KEY_NATION& key, char* text, int capacity) {
  const NATION* n = key.nation_record();
  const char* name = n ? n->short_name : "";
  // Both years are cut to two digits after the addition, so a creation year of 1999 gives "99/00".
  // A single-year season shows the year in full. Without a nation record the name is empty.
  const int year = key.creation_year;
  if (key.two_year_season)
    std::snprintf(text, static_cast<std::size_t>(capacity), "%s %02d/%02d", name, year % 100, (year + 1) % 100);
  else
    std::snprintf(text, static_cast<std::size_t>(capacity), "%s %d", name, year);
}

void draw_league_selection() {
  DISPLAY& d = league_display();
  draw_setup_frame(game_exists ? "Selected League(s)" : "Select League(s)");
  // Drawing this screen withdraws the flag; create_game_from_setup sets it again right before the
  // game is created.
  fresh_game = 0;
  char text[200];
  if (!fictional_names_mode()) {
    static const uint8_t weights[] = {3, 1, 1};
    const int16_t row = d.add_area(110, 145, 300, 165, 3, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    format_text(text, sizeof text, "  Use Real Players:");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 0, 0, 0, TEXT_LEFT, 2, PIXEL_WHITE, text, 0, 0, 0, row);
    const char* labels[2] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
      format_text(text, sizeof text, labels[i]);
      // With use_real_players at 0, "Yes" compares false with true and stays plain, while "No"
      // compares false with false and is highlighted.
      const bool current = (use_real_players != 0) == (i == 0);
      const int32_t action = game_exists ? 0 : (i == 0 ? LEAGUE_REAL_PLAYERS_YES : LEAGUE_REAL_PLAYERS_NO);
      league_cell(row, i + 1, 0, text, current, action, 0);
    }
  }
  // LEAGUE_SELECT_ALL asks for no memory check of its own, so the button is offered only with room
  // for 16 leagues, which takes 16 * 7 = 112 MB. "-dontcheckram" does not change this test.
  const bool select_all = !game_exists && selected_leagues < 15 && league_limit(probe_free_memory_mb()) >= 16;
  format_text(text, sizeof text, "Select All");
  plain_button(530, 145, 650, 165, text, select_all ? LEAGUE_SELECT_ALL : 0);
  format_text(text, sizeof text, "De-Select All");
  plain_button(660, 145, 780, 165, text, !game_exists && leagues_in_use >= 1 ? LEAGUE_DESELECT_ALL : 0);

  // The last column is wide enough for a short division name of 25 letters.
  static const uint8_t columns[] = {22, 1, 14, 1, 14, 1, 22};
  // Cells go into columns 0, 2, 4 and 6; the narrow odd columns are the gaps between them.
  const int16_t list = d.add_area(110, 170, 780, 535, 7, columns, LEAGUE_ROWS, nullptr, BOX_SHADE, 0, -1);
  const int8_t* order = sort_key_nations_for_menu(0);
  char selected_text[40], background_text[40];
  format_text(selected_text, sizeof selected_text, "SELECTED");
  format_text(background_text, sizeof background_text, "BACKGROUND");
  // Counts the rows drawn, not the table entries: an entry without a nation record takes no row,
  // so i and row can drift apart.
  int row = 0;
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    const KEY_NATION& k = key_nations[order ? order[i] : i];
    const NATION* n = k.nation_record();
    if (!n) continue;
    league_row_name(n, text, sizeof text);
    char extra[60] = "";
    const bool extra_on = (n->activity & NATION_EXTRA_DIVISION) != 0;
    const bool has_extra = league_extra_label(n, extra_on && is_in_use(n), extra, sizeof extra);
    if (!game_exists) {
      // A nation without a competition creator is listed by name but cannot be chosen.
      if (!k.create_comps) {
        league_cell(list, 0, row++, text, false, 0, n->id);
        continue;
      }
      // Applies just to nations not in use, so one that is in use keeps its buttons and can be
      // removed. With 18 clubs held of 20 needed the row shows "18/20" and the division that falls
      // short.
      if (const WORLD_SHORTFALL gap = group_world_shortfall(k, false); gap.division && !is_in_use(n)) {
        // Not offered: the row says why in words.
        char reason[60], count[24];
        format_text(reason, sizeof reason, "TOO FEW CLUBS");
        std::snprintf(count, sizeof count, "%d/%d", gap.held, gap.needed);
        league_cell(list, 0, row, text, false, 0, n->id);
        league_cell(list, 2, row, reason, false, 0, n->id);
        league_cell(list, 4, row, count, false, 0, n->id);
        league_cell(list, 6, row++, gap.division->short_name, false, 0, n->id);
        continue;
      }
      league_cell(list, 0, row, text, is_in_use(n), LEAGUE_NATION, n->id);
      league_cell(list, 2, row, selected_text, is_selected(n), LEAGUE_SELECTED, n->id);
      league_cell(list, 4, row, background_text, is_background(n), LEAGUE_BACKGROUND, n->id);
      if (has_extra)
        league_cell(list, 6, row, extra, extra_on && is_in_use(n), world_holds(n, true) ? LEAGUE_EXTRA_DIVISION : 0,
                    n->id);
    } else {
      // In a running game no nation is added or taken out; a league can only move between
      // background and selected.
      league_cell(list, 0, row, text, is_in_use(n), 0, n->id);
      league_cell(list, 2, row, selected_text, is_selected(n), is_background(n) ? LEAGUE_SELECTED : 0, n->id);
      // The last selected league has to stay selected, and so does one where a human manages a
      // club. The club search stands last because it is the costly test.
      const bool demotable = is_selected(n) && selected_leagues > 1 && !human_runs_club_of(n);
      league_cell(list, 4, row, background_text, is_background(n), demotable ? LEAGUE_BACKGROUND : 0, n->id);
      if (has_extra) league_cell(list, 6, row, extra, extra_on, 0, n->id);
    }
    ++row;
  }
  add_back_next_buttons(!screen_manager.is_at_history_start(1),
                        game_exists ? !screen_manager.is_at_history_end() : selected_leagues != 0);
  // Puts the list back to the row the event function saved, as a redraw builds the area anew.
  screen_set_area_scroll(list, screen_manager.get_param(0));
  screen_manager.set_param(1, list);
}

int league_selection_event(int hit) {
  if (!db_nations) return SCREEN_BACK;
  // Saved before the action is handled, because most actions end in a redraw that would otherwise
  // lose the scroll position.
  screen_manager.set_param(0, screen_manager.get_first_visible_row(static_cast<int16_t>(screen_manager.get_param(1))));
  DISPLAY& d = league_display();
  const int32_t action = setup_action(hit);
  // The Select All and De-Select All buttons carry object 0, so the nation found here means
  // nothing for them; apply_league_action returns before it looks at it.
  NATION* nation = d.valid_guio(hit) ? nation_at(d.guio_object(hit)) : nullptr;
  switch (action) {
    case LEAGUE_SELECT_ALL:
    case LEAGUE_DESELECT_ALL:
    case LEAGUE_NATION:
    case LEAGUE_SELECTED:
    case LEAGUE_BACKGROUND:
    case LEAGUE_EXTRA_DIVISION:
      apply_league_action(action, nation);
      // Redraws after a refusal as well, so the result of apply_league_action is not needed.
      return SCREEN_REDRAW_AGAIN;
    case LEAGUE_REAL_PLAYERS_YES:
    case LEAGUE_REAL_PLAYERS_NO:
      use_real_players = action == LEAGUE_REAL_PLAYERS_YES ? 1 : 0;
      return SCREEN_REDRAW_AGAIN;
    case SCREEN_FORWARD:
      if (game_exists) return SCREEN_FORWARD;
      if (selected_leagues == 0) return 0;
      // With a single league start_nation is already settled, so the game is created at once.
      if (selected_leagues >= 2) {
        if (!screen_manager.open_screen(draw_start_season, start_season_event)) return 0;
        return SCREEN_REDRAW;
      }
      return create_game_from_setup();
    default:
      return menubar_handles(hit);
  }
}

void draw_start_season() {
  draw_setup_frame("Select Start Season");
  const std::vector<const KEY_NATION*> nations = selected_key_nations();
  std::vector<CHOICE_ITEM> items(nations.size());
  uint32_t chosen = 0;
  for (std::size_t i = 0; i < nations.size(); ++i) {
    CHOICE_ITEM& item = items[i];
    item.font = -1;
    item.text_colour = 0;
    start_season_label(*nations[i], item.text, sizeof item.text);
    item.action = START_SEASON_NATION;
    item.value = nations[i]->nation;
    // Bit i marks item i as chosen, so the third item gives 4. The modulo keeps the shift within
    // the 32 bits of the mask.
    if (nations[i]->nation == start_nation) chosen |= 1u << (i % 32);
  }
  // The 2 by 6 grid has room for 12 items; beyond that, 3 by 7 makes room for 21.
  const bool many = nations.size() > 12;
  if (!items.empty())
    add_button_grid(110, 145, 780, 535, many ? 3 : 2, many ? 7 : 6, 2, static_cast<int>(items.size()), items.data(),
                    chosen, 1);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), 1);
}

int start_season_event(int hit) {
  DISPLAY& d = league_display();
  const int32_t action = setup_action(hit);
  if (action == START_SEASON_NATION) {
    // The choice changes only when the hit cell's object resolves to a nation; otherwise the
    // earlier start nation stands.
    if (d.valid_guio(hit) && nation_at(d.guio_object(hit))) start_nation = d.guio_object(hit);
    return SCREEN_REDRAW_AGAIN;
  }
  if (action == SCREEN_FORWARD) return create_game_from_setup();
  return menubar_handles(hit);
}

int create_game_from_setup() {
  fresh_game = 1;
  if (create_new_game()) {
    if (network_game) {
      // Non-zero means that the network game failed and its message screen is already open, so the
      // Manager Status screen must not be opened over it.
      if (const int r = join_or_create_network_game(0, network_game_name)) return r;
    }
    open_manager_status();
    add_human_manager();
    return SCREEN_REDRAW;
  }
  // A full disk is looked at before low memory, so it is the one reported when both flags are set.
  // A failure that set neither flag is treated as fatal.
  if (disk_full_flag) {
    open_disk_full_screen(FAILURE_CREATE);
    return SCREEN_REDRAW;
  }
  if (memory_low_flag) {
    open_no_memory_screen(FAILURE_CREATE);
    return SCREEN_REDRAW;
  }
  fatal_failure(kLeagueSource, __LINE__);
  return 0;
}
