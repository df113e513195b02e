// The menu bar's drawing; its commands are menubar_commands.cpp, its links
// menubar_dispatch.cpp.
#include "game/menubar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "award/award_manager.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "game/game_config.h"
#include "game/seat_screens.h"
#include "game/settings_screens.h"
#include "game/setup_helpers.h"
#include "match/match_day.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/language.h"
#include "platform/probes.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "platform/window.h"
#include "state/game_globals.h"
#include "text/format.h"

// Draws the menu bar down the left side, in one of three layouts: outside a game, in a game, or
// paused at a watched match. draw_menubar settles the mode, then adds rows from the top with a
// running counter, handing the larger pop-ups to helpers of their own. A widget carries a command
// and a record number for whoever handles the click. The seat's HUMAN_SLOT_STATE keeps what must
// last between draws, such as the mode, the Continue state and the countdown. The Continue button
// has to be built before the manager menu, which reads the countdown mark it sets.
uint8_t main_menu_opened = 0;
// Held in whole seconds, as menubar_seconds gives them, and renewed by each draw_menubar call.
uint32_t menubar_activity_time = 0;

namespace {

constexpr const char* kSource = "Menubar";
constexpr uint32_t kBarStyle = 0x1021;    // buttons of the bar
constexpr uint32_t kLabelStyle = 0x1061;  // its labels and the waiting button
constexpr uint32_t kEntryStyle = BOX_FILL;
constexpr uint32_t kSeparatorStyle = 0x1000010;
constexpr int kLayout = 12;
constexpr int kEntryLayout = 1;
constexpr int kDisabledEntryLayout = 33;
constexpr int kBarFont = 1;
constexpr uint32_t kPopupKind = 130;
constexpr uint32_t kMarkedKind = GUIO_MARK_LEFT;

DISPLAY& d() { return screen_manager.served_display(); }

uint16_t bar_colour() { return PIXEL_DARK_NAVY; }
uint16_t lit_colour() { return PIXEL_BLUE; }
uint16_t text_colour() { return PIXEL_WHITE; }

int16_t add_label(int16_t area, int row, const char* text, uint32_t style = kLabelStyle, int layout = kLayout,
                  int font = kBarFont, uint16_t colour = 0) {
  // A colour of 0 stands for the normal text colour, so a caller cannot ask for colour value 0
  // itself.
  return d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, style, bar_colour(), 0, layout, font,
                      colour ? colour : text_colour(), text, 0, 0, -1, area);
}

int16_t add_button(int16_t area, int column, int row, const char* text, int32_t command, int32_t record = -1,
                   uint32_t style = kBarStyle) {
  return d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, style, bar_colour(), lit_colour(), kLayout, kBarFont,
                      text_colour(), text, 0, command, record, area);
}

// A disabled item keeps the enabled one's frame, without a command, in a grey that stays
// readable on the bar's blues.
int16_t add_disabled(int16_t area, int row, const char* text) {
  return add_label(area, row, text, kBarStyle, kLayout, kBarFont, greyed_text_colour(PIXEL_BLUE));
}

int16_t add_item(int16_t area, int row, const char* text, int32_t command, bool enabled) {
  if (enabled) return add_button(area, 0, row, text, command);
  return add_disabled(area, row, text);
}

// A bar button opening a pop-up; the pop-up's AREA.
int16_t add_popup(int16_t area, int row, const char* title) {
  // The opener has command 0 and record -1. The new AREA is tied to it by the widget index passed
  // last, so the opener must be added first.
  const int16_t opener = d().add_guio(kPopupKind, 0, 0, 0, 0, 0, row, kBarStyle, bar_colour(), lit_colour(), kLayout,
                                      kBarFont, text_colour(), title, 0, 0, -1, area);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_RIGHT | BOX_FILL | BOX_FRAME, bar_colour(), opener);
}

int16_t add_entry(int16_t popup, const char* text, int32_t command, int32_t record = -1, bool enabled = true,
                  uint32_t kind = GUIO_CLICKABLE) {
  // A disabled entry keeps the clickable kind, but its command is replaced by 0 and its record by
  // -1, so the values passed by the caller are not carried by the widget.
  if (!enabled)
    return d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, kEntryStyle, bar_colour(), lit_colour(),
                        kDisabledEntryLayout, kBarFont, greyed_text_colour(bar_colour()), text, 0, 0, -1, popup);
  return d().add_guio(kind, 0, 0, 0, 0, 0, 0, kEntryStyle, bar_colour(), lit_colour(), kEntryLayout, kBarFont,
                      text_colour(), text, 0, command, record, popup);
}

int16_t add_submenu(int16_t popup, const char* title) {
  // The entry has command 0 because its task is to open the AREA hung on it. Callers add their
  // entries to the returned AREA, not to the parent pop-up.
  const int16_t entry = add_entry(popup, title, 0);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_RIGHT | BOX_FILL | BOX_FRAME, bar_colour(), entry);
}

bool has_names(const STAFF* person) {
  // One non-empty name, first or second, is enough. Both the pointer and the first character are
  // tested, as a name record may exist with no text.
  return person && ((first_name_of(person) && first_name_of(person)->text[0]) ||
                    (second_name_of(person) && second_name_of(person)->text[0]));
}

void person_name(const STAFF* person, char* text, int capacity) {
  // A null person gives an empty text, so callers can print the result without a test of their
  // own. club_text does the same for a null club.
  char name[PERSON_NAME_CAPACITY + 1] = "";
  if (person) staff_name(person, name, sizeof name, 1);
  std::snprintf(text, static_cast<std::size_t>(capacity), "%s", name);
}

void club_text(const CLUB* club, char* text, int capacity, int form = 1) {
  char name[128] = "";
  if (club) club_name(club, 0, name, sizeof name, form, 0);
  std::snprintf(text, static_cast<std::size_t>(capacity), "%s", name);
}

// The seat being drawn and its state, none outside the game's seats.
HUMAN_SLOT_STATE* seat_state_for_draw() {
  // Until the main menu has been opened the result is null even for a seat with an owner, and
  // draw_menubar takes null to mean the layout outside a game.
  if (!main_menu_opened) return nullptr;
  return get_human_slot_state(menubar_owner());
}

// A game exists from its creation on: Manager Status adds managers before the days start.
bool add_manager_enabled() {
  // Four things must hold: a game exists or runs, a seat is free, this seat is not already
  // creating a manager, and no manager is marked as not playing. One manager not playing is enough
  // to grey the item.
  return (game_exists || game_running) && find_free_human_seat() && !is_seat_creating_manager() &&
         !(human_manager && human_manager->not_playing_count() > 0);
}

void add_history_buttons(int row) {
  static const uint8_t weights[2] = {1, 1};
  // The pair takes its row of the second, two-column AREA over the same place.
  const int16_t pair = d().add_area(5, 10, 85, 590, 2, weights, MENUBAR_ROWS, nullptr, AREA_NO_MARGIN, 0, -1);
  // The grid is laid out from its first used row: empty cells keep it in step with the rows.
  for (const int r : {0, MENUBAR_ROWS - 1})
    if (r != row) d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, r, 0, 0, 0, kLayout, kBarFont, 0, "", 0, 0, -1, pair);
  // With the futuristic font option the arrows are characters 40 and 41 of font 0 in place of
  // "<<<" and ">>>".
  const bool symbols = game_config && (game_config->flags & OPTION_FONTS_FUTURISTIC);
  const char back[2] = {static_cast<char>(40), 0};
  const char next[2] = {static_cast<char>(41), 0};
  const int16_t b = add_button(pair, 0, row, symbols ? back : "<<<", SCREEN_BACK);
  const int16_t n = add_button(pair, 1, row, symbols ? next : ">>>", SCREEN_FORWARD);
  if (symbols) {
    // add_button gives its widgets the bar's font, so the symbol font is put in afterwards. With
    // the bar's font the two characters would come out as ordinary brackets.
    d().guios[b].font = 0;
    d().guios[n].font = 0;
  }
}

int background_percent() {
  // With no match day, or no play in the background, the answer is 100, so a test for "below 100"
  // reads as nothing left to do.
  if (!match_day || !background_play) return 100;
  return match_day->progress_percentage();
}

bool match_shown_elsewhere() {
  const MATCH_DAY_MATCH* m = match_day ? match_day->leading_match : nullptr;
  // A leading match in state 2 or 8 does not count, and neither does a missing match day.
  return m && m->state != 2 && m->state != 8;
}

// The watched match's "home v away", false when the seat watches none.
bool watched_match_text(const HUMAN_SLOT_STATE* st, char* text, int capacity) {
  if (!st || !st->watched_match) return false;
  const FIXTURE& f = st->watched_match->copy;
  char home[128], away[128];
  club_text(club_at(f.home_id), home, sizeof home);
  club_text(club_at(f.away_id), away, sizeof away);
  // The four numbers fill the four {} marks around the two names and must come before the strings,
  // in the order the format helper is called everywhere in this code.
  format_text(text, static_cast<std::size_t>(capacity), "{}<%s - home team>{} v\n{}<%s - away team>{}", 100, 100, 100, 100, home, away);
  return true;
}

// Declared ahead because draw_menubar calls these helpers while their bodies stand after it, in a
// second unnamed namespace.
void add_competitions_menu(int16_t rows_area, int row);
void add_nations_menu(int16_t rows_area, int row);
void add_find_menu(int16_t rows_area, int row);
void add_game_options_menu(int16_t rows_area, int row, const STAFF* owner);
void add_manager_menu(int16_t rows_area, int row, const STAFF* owner, HUMAN_SLOT_STATE* st);
void add_notice(HUMAN_SLOT_STATE* st, int mode);

}  // namespace

// Null when nobody owns the front seat. Callers must allow for that, and the menus use it to leave
// out or grey what needs a manager.
STAFF* menubar_owner() {
  SCREEN_OWNER owner = screen_manager.front_seat().owner;
  return owner ? staff_at(owner->person) : nullptr;
}
// A front seat with a connection belongs to a machine that joined a network game. Such a machine
// cannot save or restart, and inside the game its exit entry becomes "Exit Network Game".
bool menubar_joined_machine() { return screen_manager.front_seat().connection != 0; }
// Looks at this seat's stacked screens only, while the next function counts those of all seats.
// Resigning or retiring depends on the first, saving and restarting on the second, since they
// touch everybody.
bool menubar_stacked_on_seat() { return screen_manager.front_seat().stacked_count > 0; }
bool menubar_stacked_anywhere() { return screen_manager.count_all_stacked() > 0; }
bool menubar_on_holiday(const STAFF* person) {
  const HUMAN_MANAGER_RECORD* r = human_manager_of(person);
  return r && r->on_holiday;
}

// Packs loose numbers into GAME_ARGS: value goes to args.value, and a, b and c to more[0], more[1]
// and more[2].
int menu_op(GameOp which, int32_t value, int32_t a, int32_t b, int32_t c) {
  GAME_ARGS args;
  args.value = value;
  args.more[0] = a;
  args.more[1] = b;
  args.more[2] = c;
  return game_op(which, args);
}

// The clock counts milliseconds and the division drops the rest, so 1999 gives 1.
uint32_t menubar_seconds() { return get_clock() / 1000; }

void menubar_status_text(char* text, int capacity, int toggle) {
  const HUMAN_SLOT_STATE* st = get_human_slot_state(menubar_owner());
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const bool flashing = game_config && (game_config->flags & OPTION_FLASHING_OFF);
  // The texts are tried in order: progress of the background play, the watched match, then the
  // date. Progress needs toggle 1 and work still to do, so at 100 percent the label moves on to
  // the next choice.
  if (toggle == 1 && match_day && background_play && background_percent() < 100) {
    format_text(text, cap, "Updating\n<%d - percentage>%%", background_percent());
    return;
  }
  if ((toggle == 1 || flashing) && watched_match_text(st, text, capacity)) return;
  // A result of 0 from the date formatter means no text, so the buffer is emptied rather than left
  // with whatever was in it.
  if (current_date.format_weekday_numeric(text, capacity, time_slot) == 0) text[0] = 0;
}

// Chooses what the Continue button is at this moment. The tests run in a fixed order and the first
// that holds wins, so draw_menubar only has to turn the answer into a widget.
MENUBAR_CONTINUE menubar_continue_case(int continue_blocked) {
  const HUMAN_SLOT_STATE* st = get_human_slot_state(menubar_owner());
  const bool watching = st && st->watched_match;
  // This comes before all the blocks: while a match is being shown and this seat is not watching
  // one, the button leads to the latest scores even if Continue would be disabled.
  if (match_shown_elsewhere() && !watching) return {CONTINUE_LATEST_SCORES, MENU_LATEST_SCORES, false};
  SCREEN_MANAGER& sm = screen_manager;
  // A stacked screen blocks Continue only when it has no release callback. A front seat without a
  // current screen is not blocked by this test.
  const bool stacked_plain = sm.front_seat().current && sm.is_current_stacked() && !sm.has_release_callback();
  if (is_seat_creating_manager() || stacked_plain || continue_blocked) return {CONTINUE_DISABLED, 0, false};
  // A seat whose owner is already inactive still gets the enabled state, but the third field makes
  // the caller label it "Waiting For Players".
  const bool finished = sm.front_seat().owner && sm.is_owner_inactive(sm.front_seat().owner);
  return {CONTINUE_ENABLED, MENU_CONTINUE, finished};
}

void add_menu_separator(int16_t popup) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kSeparatorStyle, bar_colour(), 0, kEntryLayout, kBarFont, text_colour(),
               "", 0, 0, -1, popup);
}

void draw_sorted_menu_list(int16_t popup, int32_t command, const CONTINENT* current) {
  // Pointers are sorted rather than the records, so the continent table keeps its order and its
  // ids.
  std::vector<const CONTINENT*> continents;
  for (int32_t i = 0; i < db_continent_count; ++i) continents.push_back(&db_continents[i]);
  std::stable_sort(continents.begin(), continents.end(), [](const CONTINENT* a, const CONTINENT* b) {
    // The comparison is limited to the size of the name field, and so is the print below, so a
    // name that fills its field without a terminator is not read past its end.
    return compare_text(a->name, b->name, 0, sizeof a->name) < 0;
  });
  for (const CONTINENT* c : continents) {
    char text[64];
    // When there is a current choice, every line starts with a blank and the current one also gets
    // a mark at the left. With no current choice both are left out.
    std::snprintf(text, sizeof text, "%s%.*s", current ? " " : "", static_cast<int>(sizeof c->name), c->name);
    add_entry(popup, text, command, c->id, true, c == current ? GUIO_CLICKABLE | kMarkedKind : GUIO_CLICKABLE);
  }
}

void add_key_nation_menu_list(int16_t popup, int32_t command, const NATION* current, int only_selected) {
  // order holds group numbers in menu order, so position i in the menu stands for
  // key_nations[order[i]] and not for key_nations[i].
  const int8_t* order = sort_key_nations_for_menu(0);
  const NATION_MENU pages(only_selected, order, 0);
  const uint8_t shown = only_selected ? NATION_SELECTED : NATION_SELECTED | NATION_BACKGROUND;
  // Both pages start out as the pop-up itself, so a list that fits on one page goes straight in.
  // Two pages replace these values with a submenu each.
  int16_t page_areas[2] = {popup, popup};
  if (pages.page_count() == 2) {
    for (int p = 0; p < 2; ++p) {
      char title[40];
      pages.page_title(title, sizeof title, p);
      page_areas[p] = add_submenu(popup, title);
    }
  }
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    const NATION* n = key_nations[order[i]].nation_record();
    // Skips groups without a nation and nations whose activity shares no bit with shown. With
    // only_selected set, a background nation is left out; otherwise either bit is enough.
    if (!n || !(n->activity & shown)) continue;
    char text[64];
    std::snprintf(text, sizeof text, "%s%.*s", current ? " " : "", static_cast<int>(sizeof n->name), n->name);
    const int16_t area = page_areas[pages.page_count() == 2 ? pages.page_of_nation(n) : 0];
    add_entry(area, text, command, n->id, true, n == current ? GUIO_CLICKABLE | kMarkedKind : GUIO_CLICKABLE);
  }
}

// Takes the row by pointer because the menu may not appear: the counter moves on only when the
// pop-up is added, so no gap is left in the bar otherwise.
void add_change_player_menu(int16_t rows_area, int* row, int allow_switch) {
  SCREEN_OWNER owners[SEATS_PER_MACHINE];
  int16_t count = 0;
  screen_manager.get_machine_owners(owners, &count, screen_manager.current_machine);
  // With fewer than two managers at this machine there is nobody to change to, and during the
  // creation of a manager the change is withheld.
  if (count < 2 || is_seat_creating_manager()) return;
  const int16_t popup = add_popup(rows_area, (*row)++, "Change\nPlayer");
  struct Entry {
    SCREEN_OWNER owner;
    char name[PERSON_NAME_CAPACITY + 1];
  };
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i) {
    // The printed name is kept beside its owner, so that sorting by name moves both together and
    // the names are built once.
    Entry e{owners[i], ""};
    person_name(owners[i] ? staff_at(owners[i]->person) : nullptr, e.name, sizeof e.name);
    entries.push_back(e);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return compare_text(a.name, b.name, 0, sizeof a.name) < 0; });
  const SCREEN_OWNER current = screen_manager.front_seat().owner;
  for (const Entry& e : entries) {
    const STAFF* person = e.owner ? staff_at(e.owner->person) : nullptr;
    const CLUB* club = person ? club_of(person) : nullptr;
    // The club named in brackets is the manager's own, or his national team if he has no club.
    // With neither, the bare name is shown.
    if (!club && person) club = national_team_of(person);
    char text[GUIO_TEXT_SIZE];
    if (club) {
      char name[128];
      club_text(club, name, sizeof name);
      format_text(text, sizeof text, "<%s - Player Name> (<%s - Club Name>)", e.name, name);
    } else {
      std::snprintf(text, sizeof text, "%s", e.name);
    }
    const bool finished = screen_manager.is_owner_inactive(e.owner) != 0;
    // The current manager stays enabled even when finished. For another one, finished means greyed
    // unless allow_switch is set: finished with allow_switch 0 is disabled, finished with 1 or not
    // finished is enabled.
    const bool enabled = e.owner == current || !finished || allow_switch;
    add_entry(popup, text, MENU_CHANGE_PLAYER, person ? person->id : -1, enabled);
  }
}

void draw_menubar(int mode, int continue_blocked) {
  menubar_activity_time = menubar_seconds();
  SCREEN_MANAGER& sm = screen_manager;
  // The hook for the settings screen is set at each draw, so the screen manager has it in place
  // whenever a bar is shown.
  sm.hook = open_game_settings_from_game;
  sm.hook_action = MENU_GAME_SETTINGS;
  sm.hook_done_action = MENU_SETTINGS_DONE;
  const STAFF* owner = menubar_owner();
  HUMAN_SLOT_STATE* st = seat_state_for_draw();
  // The countdown is switched off first, and only the plain Continue branch switches it on again.
  // Any other layout or button therefore leaves it off.
  if (st) st->countdown_active = 0;
  else mode = MENU_MODE_OUTSIDE;
  // Automatic mode repeats the mode the seat had at its last draw. A first draw with no stored
  // mode, or a history holding just this entry, falls back to the game layout.
  if (mode == MENU_MODE_AUTOMATIC) {
    mode = st->menu_mode;
    const bool only_entry = sm.front_seat().current && sm.is_at_history_start(1) && sm.is_at_history_end();
    if (mode == MENU_MODE_NONE || only_entry) mode = MENU_MODE_GAME;
  }
  // A pause without a watched match makes no sense to the paused layout, so it becomes the game
  // layout.
  if (mode == MENU_MODE_PAUSED && !(st && st->watched_match)) mode = MENU_MODE_GAME;

  // The picture gets an AREA of its own over the whole bar, and the row grid is a second AREA laid
  // over it.
  const int16_t bar = d().add_area(0, 0, MENUBAR_WIDTH - 1, 599, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  d().add_guio(GUIO_LABEL | GUIO_PICTURE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, make_path("KV3_DATA", MENUBAR_PICTURE),
               0, 0, -1, bar);
  const int16_t rows = d().add_area(5, 10, 85, 590, 1, nullptr, MENUBAR_ROWS, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[GUIO_TEXT_SIZE];
  int row = 0;

  if (mode == MENU_MODE_OUTSIDE) {
    format_text(text, sizeof text, "Version\n<%s - version>", get_version_string());
    add_label(rows, row++, text);
    add_history_buttons(row++);
    format_text(text, sizeof text, "Add\nManager");
    add_item(rows, row++, text, MENU_ADD_MANAGER, add_manager_enabled());
    if (network_game && has_names(owner)) {
      format_text(text, sizeof text, "Chat");
      add_button(rows, 0, row++, text, MENU_CHAT);
    }
    format_text(text, sizeof text, "Restart\nGame");
    // Restarting needs this machine not to be a joined one and no stacked screen at any seat. Exit
    // below drops the first condition, so a joined machine can still leave.
    add_item(rows, row++, text, MENU_RESTART, !menubar_joined_machine() && !menubar_stacked_anywhere());
    format_text(text, sizeof text, "Exit\nGame");
    add_item(rows, row++, text, MENU_EXIT, !menubar_stacked_anywhere());
  } else if (mode == MENU_MODE_GAME) {
    // The status label.
    menubar_status_text(text, SLOT_LABEL_TEXT_SIZE, st ? st->label_toggle : 0);
    const int16_t label = add_label(rows, row++, text);
    if (st) {
      // The widget's index and its text are kept with the seat, which records what the status
      // label showed at this draw.
      st->label_widget = label;
      std::memcpy(st->label_text, text, sizeof st->label_text);
    }
    add_history_buttons(row++);
    // Continue.
    const MENUBAR_CONTINUE c = menubar_continue_case(continue_blocked);
    // Read now because continue_state is overwritten further down. Without a seat state it counts
    // as enabled, so no turn start is set on that account.
    const uint8_t previous = st ? st->continue_state : CONTINUE_ENABLED;
    int16_t cont;
    if (c.state == CONTINUE_LATEST_SCORES) {
      format_text(text, sizeof text, "Latest\nScores");
      cont = add_button(rows, 0, row++, text, MENU_LATEST_SCORES);
      // A turn start of -1 means that no countdown is running; the test in the last branch asks
      // for 0 or more.
      sm.front_seat().turn_start = -1;
    } else if (c.state == CONTINUE_DISABLED) {
      format_text(text, sizeof text, "Continue\nGame");
      cont = add_disabled(rows, row++, text);
      sm.front_seat().turn_start = -1;
    } else if (c.waiting) {
      format_text(text, sizeof text, "Waiting\nFor Players");
      cont = add_button(rows, 0, row++, text, MENU_CONTINUE, -1, kLabelStyle);
      sm.front_seat().turn_start = -1;
    } else {
      format_text(text, sizeof text, "Continue\nGame");
      cont = add_button(rows, 0, row++, text, MENU_CONTINUE);
      // The turn is timed from the first draw that offers Continue again after Latest Scores.
      // Later draws find the previous state enabled and leave the start alone, so redrawing does
      // not restart the countdown.
      if (previous == CONTINUE_LATEST_SCORES) sm.front_seat().turn_start = static_cast<int32_t>(menubar_seconds());
      const bool watching = st && st->watched_match;
      // The countdown belongs to network games, to a seat that has a turn start, watches no match
      // and whose manager is not on holiday.
      if (network_game && sm.front_seat().turn_start >= 0 && !watching && !menubar_on_holiday(owner) && st) {
        const int32_t seconds = static_cast<int32_t>(menubar_seconds()) - sm.front_seat().turn_start;
        st->countdown_shown = seconds;
        // For the first five seconds the button shows the seconds left: with a start at 100 and
        // the clock at 102, seconds is 2 and the text is 3. It goes from 5 at 0 seconds to 1 at 4,
        // and from 5 on the normal "Continue Game" stays.
        if (seconds <= 4) {
          std::snprintf(text, sizeof text, "%d", 5 - seconds);
          std::snprintf(d().guios[cont].text, sizeof d().guios[cont].text, "%s", text);
          d().guios[cont].font = 4;
          d().guios[cont].colour3 = PIXEL_YELLOW;
        }
        // Set after the digits have gone as well, since the mark stands for a timed turn and not
        // for a visible number. add_manager_menu uses it a few lines later.
        st->countdown_active = 1;
        send_clear_left_click();
      }
    }
    if (st) {
      // Stored together, so the seat knows both the button and what it stood for. The next draw
      // reads the state back as previous.
      st->continue_widget = cont;
      st->continue_state = c.state;
    }
    add_manager_menu(rows, row++, owner, st);
    add_competitions_menu(rows, row++);
    add_nations_menu(rows, row++);
    add_find_menu(rows, row++);
    // The row goes by address since this menu may use none. While the seat watches a match,
    // switching to a finished manager is not allowed.
    add_change_player_menu(rows, &row, !(st && st->watched_match));
    add_game_options_menu(rows, row++, owner);
  } else {
    // st is not null here: a missing seat state forces the outside layout at the top, which has
    // its own branch.
    const MATCH_DAY_MATCH* m = st->watched_match;
    std::snprintf(text, sizeof text, "%d", m ? m->minute : 0);
    add_label(rows, row++, text, kLabelStyle, kLayout, 5);
    add_history_buttons(row++);
    format_text(text, sizeof text, "Paused");
    add_label(rows, row++, text);
    // One pass for the home club and one for the away club. Their tactics rows are shown but
    // disabled, as is the commentary speed.
    for (const int32_t club : {m ? m->copy.home_id : -1, m ? m->copy.away_id : -1}) {
      char name[128];
      club_text(club_at(club), name, sizeof name);
      format_text(text, sizeof text, "{}<%s - team>{}\nTactics", 100, 100, name);
      add_disabled(rows, row++, text);
    }
    format_text(text, sizeof text, "Commentary\nSpeed");
    add_disabled(rows, row++, text);
  }
  if (st) {
    // The settled mode is saved, not the one asked for, so a later automatic draw repeats what was
    // really shown.
    st->menu_mode = static_cast<uint8_t>(mode);
    st->continue_blocked = continue_blocked;
    add_notice(st, mode);
    if (menubar_on_holiday(owner) && human_manager) human_manager->set_holiday_clock(static_cast<int32_t>(get_clock()), owner);
    // Zero means that no toggle has been planned yet. The first draw plans it 1000 milliseconds
    // ahead, and later draws leave a planned time alone so that frequent redrawing does not push
    // it back.
    if (st->next_toggle_clock == 0) st->next_toggle_clock = static_cast<int32_t>(get_clock() + 1000);
  }
}

namespace {

void add_manager_menu(int16_t rows_area, int row, const STAFF* owner, HUMAN_SLOT_STATE* st) {
  char text[GUIO_TEXT_SIZE];
  // Without any human manager, without an owner, or during the creation of one, the row still
  // takes its place as a disabled heading, which keeps the rows below where they are.
  if (count_human_managers(0) < 1 || !owner || is_seat_creating_manager()) {
    format_text(text, sizeof text, "Manager\nOptions");
    add_disabled(rows_area, row, text);
    return;
  }
  person_name(owner, text, sizeof text);
  split_at_middle_blank(text, 1, 1);
  const int16_t popup = add_popup(rows_area, row, text);
  // Screens stacked on this seat or a watched match grey the entries that would end or interrupt
  // the manager's job: both resignations, the holiday and retiring.
  const bool busy = menubar_stacked_on_seat() || (st && st->watched_match);
  char name[128];
  const CLUB* national = national_team_of(owner);
  if (national) {
    const NATION* nation = nation_of(national);
    // A missing nation gives a precision of 0 and an empty name, so the texts below can be built
    // without another test.
    std::snprintf(name, sizeof name, "%.*s", nation ? static_cast<int>(sizeof nation->name) : 0,
                  nation ? nation->name : "");
    // A manager of a second national team gets no senior or 'B' squad entry; the U21 entry below
    // is added for both kinds.
    if (!is_second_national_team(national)) {
      format_text(text, sizeof text, "{}<%s - nation name>{} Squad", 100, 100, name);
      add_entry(popup, text, LINK_CLUB, national->id);
      if (club_has_reserve_side(national)) {
        format_text(text, sizeof text, "{}<%s - nation name>{} 'B' Squad", 100, 100, name);
        add_entry(popup, text, LINK_CLUB_VIEW_2, national->id);
      }
    }
    const CLUB* youth = nation ? nation_second_team(nation) : nullptr;
    format_text(text, sizeof text, "{}<%s - nation name>{} U21 Squad", 100, 100, name);
    add_entry(popup, text, LINK_CLUB, youth ? youth->id : -1);
    format_text(text, sizeof text,
                human_manager && human_manager->controls_all_national_teams(owner) ? "Control Senior Team Only"
                                                                                   : "Control All Teams");
    add_entry(popup, text, MENU_CONTROL_ALL_TEAMS);
    format_text(text, sizeof text, "FA Confidence");
    add_entry(popup, text, MENU_FA_CONFIDENCE);
    format_text(text, sizeof text, "Resign from Nation");
    add_entry(popup, text, MENU_RESIGN_NATION, -1, !busy);
    add_menu_separator(popup);
  }
  const CLUB* club = club_of(owner);
  if (club) {
    club_text(club, name, sizeof name);
    format_text(text, sizeof text, "{}<%s - club name>{} Squad", 100, 100, name);
    add_entry(popup, text, LINK_CLUB, club->id);
    if (club_has_reserve_side(club)) {
      format_text(text, sizeof text, "{}<%s - club name>{} Reserves", 100, 100, name);
      add_entry(popup, text, LINK_CLUB_VIEW_2, club->id);
      format_text(text, sizeof text,
                  human_manager && human_manager->controls_reserve_team(owner) ? "Control Senior Team Only"
                                                                               : "Control Reserve Team");
      add_entry(popup, text, MENU_CONTROL_RESERVES);
    }
    // Starts as 1, so that the club counts as a first team unless linked_club says otherwise
    // through the pointer. The extra squad entry appears just for a club with a parent that is not
    // itself the first team.
    int first_team = 1;
    const CLUB* parent = linked_club(club, &first_team, 1);
    if (parent && !first_team) {
      club_text(parent, name, sizeof name);
      format_text(text, sizeof text, "{}<%s - club name>{} Squad", 100, 100, name);
      add_entry(popup, text, LINK_CLUB, parent->id);
    }
    format_text(text, sizeof text, "Board Confidence");
    add_entry(popup, text, MENU_BOARD_CONFIDENCE);
    format_text(text, sizeof text, "Resign from Club");
    add_entry(popup, text, MENU_RESIGN_CLUB, -1, !busy);
    add_menu_separator(popup);
  }
  static const struct {
    const char* text;
    int32_t command;
  } common[] = {{"News", MENU_NEWS},
                {"Player & Staff Search", MENU_PLAYER_SEARCH},
                {"Manager Stats", MENU_MANAGER_STATS},
                {"Job Information", MENU_JOB_INFORMATION},
                {"Transfers", MENU_TRANSFERS},
                {"History<%s - COMMENT - manager history screen>", MENU_HISTORY}};
  for (const auto& c : common) {
    // The empty argument is for the History text, whose COMMENT marker holds a %s. The other texts
    // have no placeholder.
    format_text(text, sizeof text, c.text, "");
    add_entry(popup, text, c.command);
  }
  // Stays -1 unless a click anywhere has a meaning. The label made for it has no text and belongs
  // to no AREA; it exists to carry the command.
  int16_t catch_all = -1;
  if (!menubar_on_holiday(owner)) {
    format_text(text, sizeof text, "Go on Holiday");
    add_entry(popup, text, MENU_GO_ON_HOLIDAY, -1, !busy);
    // countdown_active was settled when the Continue button was drawn, just before this menu.
    // Built in the other order, this test would still see the 0 set at the start of the draw.
    if (st && st->countdown_active)
      catch_all = d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 0, 0, 0, kLayout, kBarFont, 0, "", 0,
                               MENU_COUNTDOWN_CLICK, -1, -1);
  } else if (screen_manager.count_seats_still_playing() <= 1) {
    catch_all = d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 0, 0, 0, kLayout, kBarFont, 0, "", 0,
                             MENU_HOLIDAY_CLICK, -1, -1);
  }
  // Called on every pass with an owner, with -1 when no label was made, so the watch follows the
  // state of this draw.
  send_left_click_watch(catch_all);
  if (count_human_managers(0) > 1) {
    format_text(text, sizeof text, "Send Abuse To");
    const int16_t sub = add_submenu(popup, text);
    // Walks the last HUMAN_SEATS entries of the staff table from the end. The p >= 0 test ends the
    // loop early in a table shorter than that.
    for (int32_t p = db_staff_count - 1; p >= 0 && p >= db_staff_count - HUMAN_SEATS; --p) {
      const STAFF* other = staff_at(p);
      if (!other || other == owner || other->seat_state != SEAT_ACTIVE) continue;
      person_name(other, text, sizeof text);
      add_entry(sub, text, MENU_SEND_ABUSE, other->id);
    }
    format_text(text, sizeof text, "All<%s - COMMENT - send abuse to all>", "");
    // Record -1 stands for all the others, where the entries above carry one manager's id.
    add_entry(sub, text, MENU_SEND_ABUSE, -1);
  }
  add_menu_separator(popup);
  format_text(text, sizeof text, "Retire");
  add_entry(popup, text, MENU_RETIRE, -1, !busy);
}

void add_competitions_menu(int16_t rows_area, int row) {
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "Competitions");
  const int16_t popup = add_popup(rows_area, row, text);
  const int8_t* order = sort_key_nations_for_menu(0);
  const NATION_MENU pages(0, order, 0);
  // The page submenus are made on first use, and -1 marks one that does not exist yet. A page
  // without competitions therefore leaves no empty submenu.
  int16_t page_areas[2] = {-1, -1};
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    const int g = order[i];
    const KEY_NATION& k = key_nations[g];
    // A group without competitions gets no entry at all.
    if (k.comp_count <= 0 || !k.comps) continue;
    const NATION* nation = k.nation_record();
    const CONTINENT* continent = k.continent_record();
    int16_t parent = popup;
    // The three fixed groups are tested before continent and nation, so they keep their own titles
    // even if their records have either.
    if (g == GROUP_WORLD_CUP) {
      format_text(text, sizeof text, "World Cup");
    } else if (g == GROUP_OTHER_INTERNATIONALS) {
      format_text(text, sizeof text, "International<%s - COMMENT - international competitions>", "");
    } else if (g == GROUP_WORLD_CLUBS) {
      format_text(text, sizeof text, "Worldwide Club<%s - COMMENT - world club competitions>", "");
    } else if (continent) {
      char adjective[101] = "";
      continent_adjective(continent, adjective, sizeof adjective, 20);
      std::snprintf(text, sizeof text, "%s", adjective);
    } else if (nation) {
      // A nation must be selected or run in the background to be listed. This leaves the whole
      // group out, awards included.
      if (!(nation->activity & (NATION_SELECTED | NATION_BACKGROUND))) continue;
      std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof nation->name), nation->name);
      if (pages.page_count() == 2) {
        const int p = pages.page_of_nation(nation);
        if (page_areas[p] < 0) {
          char title[40];
          pages.page_title(title, sizeof title, p);
          page_areas[p] = add_submenu(popup, title);
        }
        parent = page_areas[p];
      }
    } else {
      // A group that is none of the fixed ones and has neither continent nor nation has no title,
      // so it is reported and skipped.
      report_failure(kSource, __LINE__);
      continue;
    }
    const int16_t sub = add_submenu(parent, text);
    for (int32_t c = 0; c < k.comp_count; ++c) {
      const COMP* comp = k.comps[c];
      const COMP_RECORD* record = comp ? comp->record() : nullptr;
      if (!record) continue;
      std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof record->name), record->name);
      add_entry(sub, text, LINK_COMPETITION, record->id);
    }
    // The group's awards open on their first award.
    const NATION_AWARDS* awards = nullptr;
    // The three international award groups are numbers 0, 1 and 2, matched to their menu groups by
    // hand. A nation's awards are looked up by nation, and a group with a continent but no number
    // gets none.
    if (award_manager) {
      if (g == GROUP_WORLD_CUP) awards = award_manager->get_group(0);
      else if (g == GROUP_OTHER_INTERNATIONALS) awards = award_manager->get_group(1);
      else if (g == GROUP_EUROPEAN_CLUBS) awards = award_manager->get_group(2);
      else if (nation && !continent) awards = award_manager->find_nation_awards(nation);
    }
    const AWARD* first_award = awards ? awards->first_award() : nullptr;
    // These three groups have a ranking or coefficients entry at their end, so they need the
    // separator even without awards. A nation gets it only when it has a first award, which avoids
    // a line with nothing below.
    const bool closing = g == GROUP_WORLD_CUP || g == GROUP_OTHER_INTERNATIONALS || g == GROUP_EUROPEAN_CLUBS;
    if (closing || first_award) add_menu_separator(sub);
    if (first_award) {
      format_text(text, sizeof text, "Awards");
      add_entry(sub, text, LINK_AWARD, first_award->award_record);
    }
    if (g == GROUP_WORLD_CUP || g == GROUP_OTHER_INTERNATIONALS) {
      format_text(text, sizeof text, "FIFA Rankings");
      add_entry(sub, text, MENU_FIFA_RANKINGS);
    } else if (g == GROUP_EUROPEAN_CLUBS) {
      format_text(text, sizeof text, "UEFA Coefficients");
      add_entry(sub, text, MENU_UEFA_COEFFICIENTS);
    }
  }
}

void add_nations_menu(int16_t rows_area, int row) {
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "Nations\n& Clubs");
  const int16_t popup = add_popup(rows_area, row, text);
  format_text(text, sizeof text, "Nations");
  // The null current means that no continent is marked, so the names are listed without the
  // leading blank.
  draw_sorted_menu_list(add_submenu(popup, text), MENU_NATIONS, nullptr);
  format_text(text, sizeof text, "Under-21s");
  draw_sorted_menu_list(add_submenu(popup, text), MENU_UNDER_21S, nullptr);
  format_text(text, sizeof text, "Major Clubs");
  draw_sorted_menu_list(add_submenu(popup, text), MENU_MAJOR_CLUBS, nullptr);
  format_text(text, sizeof text, "League");
  add_key_nation_menu_list(add_submenu(popup, text), MENU_LEAGUE, nullptr);
  format_text(text, sizeof text, "Non-League");
  add_key_nation_menu_list(add_submenu(popup, text), MENU_NON_LEAGUE, nullptr);
  format_text(text, sizeof text, "Other<%s - COMMENT - other clubs>", "");
  draw_sorted_menu_list(add_submenu(popup, text), MENU_OTHER_CLUBS, nullptr);
}

void add_find_menu(int16_t rows_area, int row) {
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "Find");
  const int16_t popup = add_popup(rows_area, row, text);
  static const char* const kinds[4] = {"Nation", "Club", "Non-Player", "Player<%s - COMMENT - find player>"};
  for (int k = 0; k < 4; ++k) {
    format_text(text, sizeof text, kinds[k], "");
    // The record says what to look for, counted from 1: Nation 1, Club 2, Non-Player 3, Player 4.
    // The order of kinds is therefore part of the command's meaning.
    add_entry(popup, text, MENU_FIND, k + 1);
  }
  const int language = current_language;
  // The written history is offered when its folder exists, the language is one of the two English
  // ones and this machine has not joined another's game.
  if (is_directory(make_path("KV3_HISTORY", "")) && (language == LANGUAGE_ENGLISH || language == LANGUAGE_US_ENGLISH) &&
      !menubar_joined_machine()) {
    add_menu_separator(popup);
    format_text(text, sizeof text, "Written History");
    add_entry(popup, text, MENU_WRITTEN_HISTORY);
  }
}

void add_game_options_menu(int16_t rows_area, int row, const STAFF* owner) {
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "Game\nOptions");
  const int16_t popup = add_popup(rows_area, row, text);
  // Asked once, so that saving, restarting and leaving all go by the same answer within one menu.
  const bool anywhere = menubar_stacked_anywhere();
  format_text(text, sizeof text, "Save Game");
  add_entry(popup, text, MENU_SAVE_GAME, -1, !menubar_joined_machine() && !is_seat_creating_manager() && !anywhere);
  // The COMMENT marker gives this text an entry of its own beside the bar's "Add\nManager", which
  // is broken over two lines.
  format_text(text, sizeof text, "Add Manager<%s - COMMENT - single line>", "");
  add_entry(popup, text, MENU_ADD_MANAGER, -1, add_manager_enabled());
  format_text(text, sizeof text, "Manager Status");
  add_entry(popup, text, MENU_MANAGER_STATUS);
  if (network_game && has_names(owner)) {
    format_text(text, sizeof text, "Chat");
    add_entry(popup, text, MENU_CHAT);
  }
  static const struct {
    const char* text;
    int32_t command;
  } plain[] = {{"Game Settings", MENU_GAME_SETTINGS},
               {"Selected Leagues", MENU_SELECTED_LEAGUES},
               {"Hall of Fame", MENU_HALL_OF_FAME},
               {"Game Credits", MENU_CREDITS},
               {"Web Sites", MENU_WEB_SITES}};
  for (const auto& p : plain) {
    format_text(text, sizeof text, p.text);
    add_entry(popup, text, p.command);
  }
  format_text(text, sizeof text, "Restart Game<%s - COMMENT - single line>", "");
  add_entry(popup, text, MENU_RESTART, -1, !menubar_joined_machine() && !anywhere);
  // A joined machine leaves alone, so only screens stacked on its own seat hold it back. Otherwise
  // leaving waits for stacked screens at all seats.
  if (menubar_joined_machine()) {
    format_text(text, sizeof text, "Exit Network Game");
    add_entry(popup, text, MENU_EXIT, -1, !menubar_stacked_on_seat());
  } else {
    format_text(text, sizeof text, "Exit Game<%s - COMMENT - single line>", "");
    add_entry(popup, text, MENU_EXIT, -1, !anywhere);
  }
}

// Puts one notice at a fixed place beside the rows, and picks it by rank: unread news, then an
// unread chat message, then players waiting. The state and widget are stored for the seat. st must
// not be null.
void add_notice(HUMAN_SLOT_STATE* st, int mode) {
  const STAFF* owner = menubar_owner();
  const uint32_t kind = GUIO_CLICKABLE | (game_config && (game_config->flags & OPTION_FLASHING_ON) ? GUIO_BLINK : 0);
  char text[GUIO_TEXT_SIZE] = "";
  int32_t command = 0;
  // Cleared first because only the waiting notice fills them in; news or chat must not leave an
  // older count behind.
  st->waiting_count = st->waiting_total = 0;
  // Without an owner the seat is -1, and the test before chat_logs keeps that from being used as
  // an index.
  const int seat = owner ? seat_of_index(owner->id) : -1;
  if (!menubar_stacked_on_seat() && news && owner && news->count_unread(owner, 0) > 0 && mode != MENU_MODE_PAUSED) {
    format_text(text, sizeof text, "You Have\nNews");
    command = MENU_NEWS;
    st->notice_state = NOTICE_NEWS;
  } else if (seat >= 0 && chat_logs[seat].unread && mode != MENU_MODE_PAUSED) {
    format_text(text, sizeof text, "Chat\nMessage");
    command = MENU_CHAT;
    st->notice_state = NOTICE_CHAT;
  } else if (menubar_stacked_on_seat() || mode == MENU_MODE_PAUSED || count_human_managers(1) < 1) {
    // Nothing is shown while a screen is stacked on the seat, during a pause, or when
    // count_human_managers(1) finds nobody.
    st->notice_state = NOTICE_NONE;
  } else {
    const int waiting = count_human_managers(1);
    const int total = count_human_managers(0);
    // With two managers in all, the numbers would add little, so the text is simply "Player
    // Waiting". With 2 of 4 waiting it reads "2/4 Players Waiting".
    if (total == 2) format_text(text, sizeof text, "Player\nWaiting");
    else format_text(text, sizeof text, "<%d - waiting>/<%d - total> Players\nWaiting", waiting, total);
    command = MENU_MANAGER_STATUS;
    st->notice_state = NOTICE_WAITING;
    st->waiting_count = waiting;
    st->waiting_total = total;
  }
  // The widget is added even without a notice, as an empty label with command 0, so notice_widget
  // refers to a widget of this draw in every case.
  st->notice_widget = d().add_guio(command ? kind : GUIO_LABEL, NOTICE_X0, NOTICE_Y0, NOTICE_X1, NOTICE_Y1, 0, 0,
                                   command ? kBarStyle : 0, bar_colour(), lit_colour(), kLayout, kBarFont,
                                   text_colour(), text, 0, command, -1, -1);
}

}  // namespace
