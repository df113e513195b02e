/*
 * Draws and handles two screens, the game settings and the hall of fame, each as a draw function
 * paired with an event function. A settings screen edits a private copy of the configuration held
 * per machine: choices change the copy, the redraw shows it, and Ok or Cancel ends its life. The
 * hall of fame keeps its table, scroll position and list area in screen parameters, since the
 * widgets are rebuilt at each drawing. Its file actions open the file browser and are completed
 * when the event function is next called on return from it.
 */
#include "game/settings_screens.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "club/cash.h"
#include "club/hall_of_fame.h"
#include "database/database.h"
#include "database/db_names.h"
#include "game/background.h"
#include "game/file_screens.h"
#include "game/game_config.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "people/human_manager.h"
#include "platform/date.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "text/language_db.h"

namespace {

constexpr const char* kSettingsSource = "settings_screens";
// Language ids run from 0 to 10 and index kLanguageNames directly, so the order of that table must
// follow the ids.
constexpr int LANGUAGE_CHOICES = 11;

DISPLAY& settings_display() { return screen_manager.served_display(); }

// Parameter 0 is the machine plus one: 3 means slot 2, while an unset 0 gives -1, so callers must
// test for a negative result.
int machine_index() {
  const int machine = screen_manager.get_param(0) - 1;
  return machine >= 0 && machine < MACHINE_SLOTS ? machine : -1;
}

// Parameters hold no pointers: the working copy of each machine's settings lives here and
// parameter 0 names its machine (plus one).
GAME_CONFIG* g_working_copy[MACHINE_SLOTS] = {};

// Ends the ownership of the copy. Clearing the pointer makes a second call harmless, because
// deleting null does nothing.
void drop_working_copy(int machine) {
  if (machine < 0 || machine >= MACHINE_SLOTS) return;
  delete g_working_copy[machine];
  g_working_copy[machine] = nullptr;
}

// The master password as typed on each machine's screen: never shown, only its digest is
// kept (on Ok), and the entry is cleared whenever the screen opens or closes. Reset asks
// for the default, no master password.
char g_master_entry[MACHINE_SLOTS][PASSWORD_FIELD_SIZE] = {};
bool g_master_reset[MACHINE_SLOTS] = {};

void clear_master_entry(int machine) {
  if (machine < 0 || machine >= MACHINE_SLOTS) return;
  // The whole field is wiped, not just its first byte, so that no typed character stays in memory.
  std::memset(g_master_entry[machine], 0, PASSWORD_FIELD_SIZE);
  g_master_reset[machine] = false;
}

// Null when parameter 0 names no machine or its copy has been dropped. The pointer is borrowed and
// ends with drop_working_copy.
GAME_CONFIG* working_copy() {
  const int machine = screen_manager.get_param(0) - 1;
  return machine >= 0 && machine < MACHINE_SLOTS ? g_working_copy[machine] : nullptr;
}

// ldb-templates
const char* const kLanguageNames[LANGUAGE_CHOICES] = {
    "English", "English (US)", ("Fran\xE7" "ais"), "Deutsch", "Italiano", "Espa\xF1ol",
    "Dansk", "Nederlands", "Norsk", "Portugu\xEAs", "Svenska"};

// One line of the option grid. Choice i pairs flags[i] with texts[i] and is drawn in column i + 1,
// after the label, so three choices fill the four columns.
struct OPTION_ROW {
  // Null marks the auto save row, which draw_game_settings builds as a drop-down in that position.
  const char* label;
  int count;
  uint32_t flags[3];
  const char* texts[3];
  // The Database and Matches Stored rows set this.
  bool fixed_in_game;  // not changeable from the menu bar (modes 2 and 3)
};

// ldb-templates
const OPTION_ROW kOptionRows[] = {
    {" Wages", 3, {OPTION_WAGES_WEEKLY, OPTION_WAGES_MONTHLY, OPTION_WAGES_YEARLY}, {"Weekly", "Monthly", "Yearly"}, false},
    {" Screen Mode", 2, {OPTION_SCREEN_FULL, OPTION_SCREEN_WINDOWED}, {"Full<%s - COMMENT - full screen mode>", "Windowed"}, false},
    {" Fonts<%s - COMMENT - game settings>", 2, {OPTION_FONTS_FUTURISTIC, OPTION_FONTS_TRADITIONAL},
     {"Futuristic<%s - COMMENT - fonts>", "Traditional<%s - COMMENT - fonts>"}, false},
    {" Background Changes", 2, {OPTION_BACKGROUNDS_ON, OPTION_BACKGROUNDS_OFF},
     {"On<%s - COMMENT - background changes>", "Off<%s - COMMENT - background changes>"}, false},
    {" Sound", 2, {OPTION_SOUND_ON, OPTION_SOUND_OFF}, {"On<%s - COMMENT - sound>", "Off<%s - COMMENT - sound>"}, false},
    {" Database", 3, {OPTION_DATABASE_NORMAL, OPTION_DATABASE_MINIMUM, OPTION_DATABASE_MAXIMUM},
     {"Normal<%s - COMMENT - normal database size>", "Minimum<%s - COMMENT - minimum database size>", "Maximum"}, true},
    {" Matches Stored", 3, {OPTION_MATCHES_10000, OPTION_MATCHES_5000, OPTION_MATCHES_20000}, {"10000", "5000", "20000"}, true},
    {nullptr, 0, {}, {}, false},  // the auto save row
    {" Save Compressed", 2, {OPTION_COMPRESSED_YES, OPTION_COMPRESSED_NO}, {"Yes", "No"}, false},
    {" Flashing Text", 2, {OPTION_FLASHING_OFF, OPTION_FLASHING_ON},
     {"Off<%s - COMMENT - flashing text>", "On<%s - COMMENT - flashing text>"}, false},
    {" Background Matches", 3,
     {OPTION_BACKGROUND_MATCHES_NORMAL, OPTION_BACKGROUND_MATCHES_OFF, OPTION_BACKGROUND_MATCHES_HIGH},
     {"Normal<%s - COMMENT - background matches>", "Off<%s - COMMENT - background matches>",
      "High<%s - COMMENT - background matches>"}, false},
    {" Print To", 3, {OPTION_PRINT_PRINTER, OPTION_PRINT_FILE, OPTION_PRINT_BOTH}, {"Printer", "File", "Both"}, false},
};
// The auto save row is counted too, as it takes a grid line like the others.
constexpr int OPTION_ROW_COUNT = static_cast<int>(sizeof kOptionRows / sizeof kOptionRows[0]);

uint16_t selectable_colour() {
  // Made once: the pixel format does not change while the screen is up.
  static uint16_t colour = 0;
  static bool made = false;
  if (!made) {
    colour = make_colour(0, 192, 0);
    made = true;
  }
  return colour;
}

// One choice of a row: the one in force highlighted and not clickable, the others buttons
// in the selectable colour, or greyed without action when they may not change.
void add_choice(int16_t grid, int column, int row, const char* text, bool current, bool changeable, int32_t action,
                int32_t value) {
  DISPLAY& d = settings_display();
  // Tested before changeable, so a locked row still shows its choice in force in yellow and greys
  // just the alternatives.
  if (current) {
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, BOX_FILL, PIXEL_YELLOW, 0, 12, 2, PIXEL_BLACK, text, 0, 0, value,
               grid);
  } else if (changeable) {
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREEN, PIXEL_GREEN, 12, 2,
               selectable_colour(), text, 0, action, value, grid);
  } else {
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, BOX_FILL, PIXEL_DARK_GREY, 0, 12, 2,
               greyed_text_colour(PIXEL_DARK_GREY), text, 0, 0, value, grid);
  }
}

// A drop-down row: the current choice as its text and a menu of every choice.
struct DROP_CHOICE {
  char text[60];
  // Travels as the widget's object and comes back to game_settings_event as the value of the
  // action: a language id, a currency number or a number of days.
  int32_t value;
  // A disabled choice stays in the menu as a greyed label with action 0.
  bool enabled;
};
// A row that may not change becomes one greyed label with no menu, so there is nothing in it to
// press. Otherwise the opener itself carries action 0 and the choices in the menu attached to it
// carry the real action.
void add_drop_down(int16_t grid, int row, const char* current, bool changeable, int32_t action,
                   const DROP_CHOICE* choices, int count) {
  DISPLAY& d = settings_display();
  char shown[80];
  std::snprintf(shown, sizeof shown, "  %s", current);
  if (!changeable) {
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, BOX_FILL, PIXEL_DARK_GREY, 0, TEXT_LEFT, 2,
               greyed_text_colour(PIXEL_DARK_GREY), shown, 0, 0, 0, grid);
    return;
  }
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, row, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREEN,
                                    PIXEL_GREEN, TEXT_LEFT, 2, selectable_colour(), shown, 0, 0, 0, grid);
  const int16_t menu = screen_add_area_plain(opener);
  for (int i = 0; i < count; ++i)
    d.add_guio(choices[i].enabled ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 0, i, BOX_FILL,
               choices[i].enabled ? PIXEL_GREEN : PIXEL_DARK_GREY, PIXEL_YELLOW, TEXT_LEFT, 1,
               choices[i].enabled ? PIXEL_BLACK : greyed_text_colour(PIXEL_DARK_GREY), choices[i].text, 0,
               choices[i].enabled ? action : 0, choices[i].value, menu);
}

// The result decides the layout: with fewer than two languages there is nothing to choose, and the
// language row is left out.
int count_languages() {
  int n = 0;
  for (int id = 0; id < LANGUAGE_CHOICES; ++id) n += is_language_available(id) ? 1 : 0;
  return n;
}

}  // namespace

// Returns 1 when the screen opened and 0 when there is no configuration or the screen was refused.
// The mode goes into parameter 1 and decides later which rows may change.
int open_game_settings(int mode) {
  if (!game_config) {
    report_failure(kSettingsSource, __LINE__);
    return 0;
  }
  const int machine = screen_manager.current_machine;
  // Made before the screen opens but stored in its slot after, so that a refused screen leaves an
  // earlier copy for this machine untouched and the new one is simply deleted.
  auto* copy = new GAME_CONFIG(*game_config);
  if (!screen_manager.open_screen(draw_game_settings, game_settings_event, 1)) {
    delete copy;
    return 0;
  }
  // A copy left by a settings screen that went without Ok or Cancel goes now.
  drop_working_copy(machine);
  clear_master_entry(machine);
  g_working_copy[machine] = copy;
  // Stored plus one so that a parameter of 0 can mean no machine.
  screen_manager.set_param(0, machine + 1);
  screen_manager.set_param(1, mode);
  return 1;
}

void open_game_settings_from_game(int from_client) {
  open_game_settings(from_client ? SETTINGS_REMOTE_SEAT : SETTINGS_IN_GAME);
}

// Rebuilds the whole screen from the working copy each time. Handlers change the copy and ask for
// a redraw, so no widget has to be updated by itself.
void draw_game_settings() {
  DISPLAY& d = settings_display();
  GAME_CONFIG* w = working_copy();
  const int mode = screen_manager.get_param(1);
  const int languages = count_languages();
  set_background_picture(NO_BACKGROUND);
  if (mode != SETTINGS_FIRST_RUN)
    d.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, BOX_FILL | AREA_NO_MARGIN, PIXEL_BLACK, -1);
  // The box grows by 25 pixels when the language row is present, which keeps the row height even.
  // The grid runs from top + 92 to bottom - 38: 344 pixels for 14 rows, or 369 for 15, both a
  // little over 24 pixels a row when the master password is shown.
  const int top = languages < 2 ? 62 : 50, bottom = languages < 2 ? 536 : 549;
  d.add_area(145, top, 744, bottom, 1, nullptr, 1, nullptr, BOX_FILL | BOX_FRAME | AREA_NO_MARGIN,
             make_colour(0, 56, 0), -1);
  char text[200];
  format_text(text, sizeof text, "Game Settings");
  d.add_guio(GUIO_LABEL, 155, top + 8, 734, top + 40, 0, 0, 0, 0, 0, 12, 4, PIXEL_WHITE, text, 0, 0, 0, -1);
  if (current_language == LANGUAGE_ENGLISH)
    format_text(text, sizeof text, "Version: <%s - version> - Build: <%s - Build Date> <%s - Build Time>",
                get_version_string(), "Jan 31 2001", "11:42:04");
  else
    format_text(text, sizeof text, "Version <%s - version>", get_version_string());
  d.add_guio(GUIO_LABEL, 155, top + 40, 734, top + 60, 0, 0, 0, 0, 0, 12, 2, PIXEL_PALE_YELLOW, text, 0, 0, 0, -1);
  format_text(text, sizeof text, "Reset");
  d.add_guio(GUIO_CLICKABLE, 609, top + 65, 734, top + 85, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREEN, PIXEL_YELLOW, 12,
             1, PIXEL_BLACK, text, 0, SETTINGS_RESET, 0, -1);
  // Without a working copy there are no values to show, so the grid and its buttons are left out.
  if (!w) return;

  const bool remote = mode == SETTINGS_REMOTE_SEAT;
  // A remote seat counts as in the game, which locks the rows fixed there. Being remote also locks
  // language, currency and auto save, and hides the master password.
  const bool in_game = mode == SETTINGS_IN_GAME || remote;
  // The master password guards every seat of this machine's game: not from another machine.
  const bool master = !remote && machine_index() >= 0;
  // Must equal the number of rows added below: the 12 option rows, one for currency, and one each
  // for language and master password when shown, 15 at most.
  const int rows = OPTION_ROW_COUNT + 1 + (languages >= 2 ? 1 : 0) + (master ? 1 : 0);
  static const uint8_t weights[] = {9, 6, 6, 6};
  const int16_t grid =
      d.add_area(155, top + 92, 734, bottom - 38, 4, weights, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  int row = 0;
  // Reads row by reference, so it writes on the line being built and has to be called before row
  // is advanced.
  const auto add_label = [&](const char* label) {
    char t[80];
    format_text(t, sizeof t, label, "");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_WHITE, t, 0, 0, 0, grid);
  };
  if (languages >= 2) {
    add_label(" Language");
    DROP_CHOICE choices[LANGUAGE_CHOICES];
    int n = 0;
    for (int id = 0; id < LANGUAGE_CHOICES; ++id) {
      if (!is_language_available(id)) continue;
      std::snprintf(choices[n].text, sizeof choices[n].text, "%s", kLanguageNames[id]);
      // The position in the menu is not the language id: if ids 0, 2 and 3 are available, they
      // fill positions 0, 1 and 2. The id is therefore carried as the value.
      choices[n].value = id;
      // With the world loaded a language needs its names file; the first entry always works.
      choices[n].enabled = n == 0 || !db_nations || language_names_file_exists(id);
      ++n;
    }
    // A stored language outside the table shows the first name instead of reading past the names.
    const int shown = w->language >= 0 && w->language < LANGUAGE_CHOICES ? w->language : 0;
    add_drop_down(grid, row, kLanguageNames[shown], !remote, SETTINGS_LANGUAGE, choices, n);
    ++row;
  }
  {
    add_label(" Currency");
    DROP_CHOICE choices[CURRENCY_COUNT];
    for (int i = 0; i < CURRENCY_COUNT; ++i) {
      get_currency_name(choices[i].text, sizeof choices[i].text, i);
      choices[i].value = i;
      choices[i].enabled = true;
    }
    // A currency number past the end of the list shows the first currency's name.
    add_drop_down(grid, row, choices[w->currency < CURRENCY_COUNT ? w->currency : 0].text, !remote,
                  SETTINGS_CURRENCY, choices, CURRENCY_COUNT);
    ++row;
  }
  for (const OPTION_ROW& r : kOptionRows) {
    if (!r.label) {
      add_label(" Auto Save");
      DROP_CHOICE choices[AUTO_SAVE_CHOICE_COUNT + 1];
      format_text(choices[0].text, sizeof choices[0].text, "Never");
      choices[0].value = 0;
      choices[0].enabled = true;
      // Never is shown unless the flags ask for saving at intervals and the stored days match a
      // listed choice. A day count that is not in the list is therefore shown as Never.
      const char* current = choices[0].text;
      for (int i = 0; i < AUTO_SAVE_CHOICE_COUNT; ++i) {
        format_text(choices[i + 1].text, sizeof choices[i + 1].text, AUTO_SAVE_CHOICES[i].label);
        // The value is the number of days; 0 is kept for Never, and the event handler tells the
        // two apart by it.
        choices[i + 1].value = AUTO_SAVE_CHOICES[i].days;
        choices[i + 1].enabled = true;
        if (!(w->flags & OPTION_AUTO_SAVE_NEVER) && (w->flags & OPTION_AUTO_SAVE_EVERY) &&
            w->auto_save_days == AUTO_SAVE_CHOICES[i].days)
          current = choices[i + 1].text;
      }
      add_drop_down(grid, row, current, !remote, SETTINGS_AUTO_SAVE, choices, AUTO_SAVE_CHOICE_COUNT + 1);
      ++row;
      continue;
    }
    add_label(r.label);
    // Locks a row just when both hold: Database can be changed from the main menu but not in a
    // running game, while Sound can be changed in either.
    const bool changeable = !(r.fixed_in_game && in_game);
    for (int i = 0; i < r.count; ++i) {
      char t[80];
      format_text(t, sizeof t, r.texts[i], "");
      // The flag passes through the widget's signed object field and is cast back to unsigned when
      // the choice is pressed, which keeps its bits.
      add_choice(grid, i + 1, row, t, (w->flags & r.flags[i]) != 0, changeable, SETTINGS_OPTION,
                 static_cast<int32_t>(r.flags[i]));
    }
    ++row;
  }

  if (master) {
    add_label(" Master Password");
    // The index is never -1 here, because master requires a valid machine.
    char* entry = g_master_entry[machine_index()];
    // Guarantees a terminator before the buffer is shown as text.
    entry[PASSWORD_FIELD_SIZE - 1] = 0;
    // The field edits the machine's own buffer, so a half-typed password survives the redraws that
    // other choices cause. The limit is one less than the field size to leave room for the
    // terminator.
    d.add_guio(GUIO_EDIT | GUIO_EDIT_NO_ADVANCE | GUIO_EDIT_MASK, 0, 0, 0, 0, 1, row, BOX_FILL | BOX_FRAME,
               PIXEL_DARK_NAVY, PIXEL_NAVY, TEXT_LEFT, 2, PIXEL_WHITE, entry, PASSWORD_FIELD_SIZE - 1,
               SETTINGS_MASTER_PASSWORD, 0, grid, PASSWORD_FIELD_SIZE);
    ++row;
  }

  const int16_t buttons = d.add_area(155, bottom - 30, 734, bottom - 4, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Cancel");
  add_dialog_button(buttons, 0, text, SETTINGS_CANCEL);
  format_text(text, sizeof text, "Ok");
  add_dialog_button(buttons, 1, text, SETTINGS_OK);
}

// Choices act on the working copy and return a redraw; Ok and Cancel release the copy and close
// the screen. Modes are checked again here even where the drawing already left out the action.
int game_settings_event(int hit) {
  if (hit < 0) return 0;
  DISPLAY& d = settings_display();
  const int32_t action = d.guio_id(hit);
  const int32_t value = d.guio_object(hit);
  GAME_CONFIG* w = working_copy();
  const int mode = screen_manager.get_param(1);
  const int machine = screen_manager.get_param(0) - 1;
  // With no copy there is nothing to save or restore, so the two closing actions just close and
  // the rest are ignored.
  if (!w) return action == SETTINGS_CANCEL || action == SETTINGS_OK ? SCREEN_CLOSE_STACKED : 0;
  switch (action) {
    case SETTINGS_RESET:
      w->set_defaults();
      if (machine >= 0 && machine < MACHINE_SLOTS) {
        std::memset(g_master_entry[machine], 0, PASSWORD_FIELD_SIZE);
        // This is a request that Ok carries out; the stored master password stays as it is until
        // then. A remote seat cannot make the request.
        g_master_reset[machine] = mode != SETTINGS_REMOTE_SEAT;
      }
      return SCREEN_REDRAW_AGAIN;
    case SETTINGS_MASTER_PASSWORD:
      return SCREEN_REDRAW_AGAIN;
    case SETTINGS_CANCEL:
      // The game's own configuration, unchanged: what the working copy set at once (the
      // language, the sound) goes back.
      if (game_config) game_config->save();
      // The pointer w dangles from here on, so nothing after this may use it.
      drop_working_copy(machine);
      clear_master_entry(machine);
      return SCREEN_CLOSE_STACKED;
    case SETTINGS_OK:
      w->save();
      // The master password is stored apart from the configuration's save. Reset followed by
      // typing a new password and Ok sets the typed one; Reset and Ok alone removes the password;
      // Ok without either leaves it unchanged.
      if (mode != SETTINGS_REMOTE_SEAT && machine >= 0 && machine < MACHINE_SLOTS) {
        // An empty entry keeps the master password there is, unless Reset asked for none.
        if (g_master_entry[machine][0])
          set_master_password(g_master_entry[machine]);
        else if (g_master_reset[machine])
          set_master_password("");
      }
      drop_working_copy(machine);
      // Comes after the password has been stored, since it wipes both the entry and the Reset
      // request that were just read.
      clear_master_entry(machine);
      return SCREEN_CLOSE_STACKED;
    case SETTINGS_LANGUAGE:
      if (mode == SETTINGS_REMOTE_SEAT) return 0;
      w->set_language(value);
      // The default league is chosen again just before a game starts from these two modes and when
      // the world is loaded; during a game the leagues are left alone.
      if ((mode == SETTINGS_FIRST_RUN || mode == SETTINGS_MAIN_MENU) && db_nations) select_default_league();
      return SCREEN_REDRAW_AGAIN;
    case SETTINGS_CURRENCY:
      if (mode == SETTINGS_REMOTE_SEAT) return 0;
      w->set_currency(value);
      return SCREEN_REDRAW_AGAIN;
    case SETTINGS_OPTION:
      w->set_option(static_cast<uint32_t>(value));
      return SCREEN_REDRAW_AGAIN;
    case SETTINGS_AUTO_SAVE:
      if (mode == SETTINGS_REMOTE_SEAT) return 0;
      // Zero selects Never and leaves the stored day count as it was. Any other value sets the
      // interval flag first and then the days, for instance 7 for a weekly choice.
      if (value == 0) {
        w->set_option(OPTION_AUTO_SAVE_NEVER);
      } else {
        w->set_option(OPTION_AUTO_SAVE_EVERY);
        w->set_auto_save_days(value);
      }
      return SCREEN_REDRAW_AGAIN;
    default:
      return 0;
  }
}

// ---- The hall of fame ----

namespace {

// Passed to the file browser as its check when a file to merge in is being picked.
int merge_file_check(const char* path) { return is_hall_of_fame_file(path); }

// A folder buffer the browser may edit: the configuration's saved-games folder, or one of
// our own without a configuration.
char* hall_of_fame_folder() {
  // Static because the browser is given the buffer itself and the function has returned by then; a
  // folder written into it also lasts until the next use.
  static char fallback[FILE_BROWSER_PATH_SIZE] = ".";
  return game_config ? game_config->save_folder : fallback;
}

void add_section_entry(int16_t menu, int row, int table, int current) {
  char title[60];
  hall_of_fame_title(table, title, sizeof title, 1);
  // The table number is the widget's object, which is what the section action reads back; the
  // table on show gets the mark.
  settings_display().add_guio(GUIO_CLICKABLE | (table == current ? GUIO_MARK_LEFT : 0), 0, 0, 0, 0, 0, row, BOX_FILL,
                              PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT, 1, PIXEL_BLACK, title, 0, HALL_OF_FAME_SECTION,
                              table, menu);
}

}  // namespace

// The three parameters are the table shown, the first visible row and the list area plus one.
// Zeros mean the first table, scrolled to the top, with no list drawn yet.
int open_hall_of_fame() {
  if (!screen_manager.open_screen(draw_hall_of_fame, hall_of_fame_menu_event)) return 0;
  for (int p = 0; p < 3; ++p) screen_manager.set_param(p, 0);
  return 1;
}

void draw_hall_of_fame() {
  DISPLAY& d = settings_display();
  set_random_background();
  draw_menubar(4, 0);
  int section = screen_manager.get_param(0);
  // Bounded locally, because the number goes straight into the title and entry lookups.
  if (section < 0 || section >= HALL_OF_FAME_TABLES) section = 0;
  char title[100], heading[60];
  format_text(title, sizeof title, "Hall of Fame");
  hall_of_fame_title(section, heading, sizeof heading, 0);
  add_dialog_heading(title, heading, PIXEL_WHITE, PIXEL_NAVY);

  char text[100];
  format_text(text, sizeof text, "View");
  const int16_t view = d.add_guio(GUIO_CLICKABLE, 110, 140, 235, 165, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREEN,
                                  PIXEL_YELLOW, 12, 1, PIXEL_BLACK, text, 0, 0, 0, -1);
  const int16_t view_menu = screen_add_area_plain(view);
  // The menu shows entry 0 directly and the rest in two submenus of 13, so the order needs at
  // least 27 entries.
  const int* order = hall_of_fame_menu_order(1);
  add_section_entry(view_menu, 0, order[0], section);
  for (int page = 0; page < 2; ++page) {
    char name[40];
    format_text(name, sizeof name, page == 0 ? " Nations 1" : " Nations 2");
    const int16_t opener = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, page + 1, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW,
                                      TEXT_LEFT, 1, PIXEL_BLACK, name, 0, 0, 0, view_menu);
    const int16_t sub = screen_add_area_plain(opener);
    // Page 0 takes entries 1 to 13 and page 1 takes 14 to 26; the last one is 1 + 13 + 12 = 26.
    for (int i = 0; i < 13; ++i) add_section_entry(sub, i, order[1 + page * 13 + i], section);
  }

  format_text(text, sizeof text, "File");
  const int16_t file = d.add_guio(GUIO_CLICKABLE, 655, 140, 780, 165, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREEN,
                                  PIXEL_YELLOW, 12, 1, PIXEL_BLACK, text, 0, 0, 0, -1);
  const int16_t file_menu = screen_add_area_plain(file);
  format_text(text, sizeof text, "Save As Text");
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT, 1, PIXEL_BLACK, text, 0,
             HALL_OF_FAME_SAVE_TEXT, 0, file_menu);
  format_text(text, sizeof text, "Merge In");
  // No merge while a game runs: the tables it would change are the game's to fill.
  d.add_guio(game_exists ? GUIO_LABEL : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 1, BOX_FILL,
             game_exists ? PIXEL_DARK_GREY : PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT, 1,
             game_exists ? greyed_text_colour(PIXEL_DARK_GREY) : PIXEL_BLACK, text, 0,
             game_exists ? 0 : HALL_OF_FAME_MERGE, 0, file_menu);

  static const uint8_t weights[] = {3, 12, 12, 8, 4};
  const int16_t list = d.add_area(110, 170, 780, 535, 5, weights, HALL_OF_FAME_ROWS, nullptr, BOX_SHADE, 0, -1);
  for (int place = 0; place < HALL_OF_FAME_PLACES; ++place) {
    HALL_OF_FAME_ENTRY e{};
    const bool got = hall_of_fame && hall_of_fame->get_entry(section, place, &e);
    // A score of 0 marks a free place, and so does a lookup that fails or a missing hall of fame.
    const bool filled = got && e.score != 0;
    // Free places are drawn as dashes until the visible rows are filled. Beyond those, the first
    // free place ends the list, which relies on entries being stored without gaps.
    if (!filled && place >= HALL_OF_FAME_ROWS) break;
    const uint16_t box = place % 2 ? PIXEL_NAVY : PIXEL_DARK_NAVY;
    const auto cell = [&](int column, const char* t, int layout) {
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, place, BOX_FILL, box, 0, layout, 2, PIXEL_WHITE, t, 0, 0, 0, list);
    };
    cell(0, ordinal_text(place + 1, 0), 12);
    if (!filled) {
      cell(1, "", TEXT_LEFT);
      cell(2, "", TEXT_LEFT);
      cell(3, "", TEXT_LEFT);
      cell(4, "------", 12);
      continue;
    }
    // The three extra bytes hold the two leading spaces and the terminator.
    char name[sizeof e.name + 3] = {}, team[sizeof e.team + 3] = {}, date_text[60] = "", points[20];
    // One byte longer than the field and zeroed, so a name that fills its field completely still
    // ends in a terminator.
    char raw[sizeof e.name + 1] = {};
    std::memcpy(raw, e.name, sizeof e.name);
    std::snprintf(name, sizeof name, "  %s", raw);
    // The buffer was sized for the name, so the team field must not be larger than the name field.
    std::memcpy(raw, e.team, sizeof e.team);
    std::snprintf(team, sizeof team, "  %s", raw);
    const int32_t stamp = e.entry_time;
    // An entry without a positive time keeps its date cell blank.
    if (stamp > 0) {
      const std::time_t when = stamp;
      std::tm local{};
      localtime_r(&when, &local);
      DATE day;
      // tm_yday counts from 0 and tm_year from 1900, so 1 January 2001 is passed as day 0 of 1900
      // + 101 = 2001.
      day.set(static_cast<int16_t>(local.tm_yday), static_cast<int16_t>(local.tm_year + 1900));
      day.format_short_weekday_date_year(date_text, sizeof date_text, -1);
    }
    std::snprintf(points, sizeof points, "%ld", static_cast<long>(e.score));
    cell(1, name, TEXT_LEFT);
    cell(2, team, TEXT_LEFT);
    cell(3, date_text, TEXT_LEFT);
    cell(4, points, 12);
  }
  // The list is new at each drawing, so the row remembered by the event handler is applied again;
  // without this a redraw would lose the user's place.
  screen_set_area_scroll(list, screen_manager.get_param(1));
  screen_manager.set_param(2, list + 1);
  add_back_next_buttons(!screen_manager.is_at_history_start(0), !screen_manager.is_at_history_end());
}

// Has two jobs: finishing a file action when the browser has closed, and handling presses on the
// screen itself. The first is tested before hit is looked at.
int hall_of_fame_menu_event(int hit) {
  if (returning_from_dialog()) {
    // Read before clear_dialog_result, which comes ahead of its use below.
    const int32_t code = dialog_result.code;
    // The caller takes over the path and frees it below. It may be null, in which case no file
    // work is done and the delete has no effect.
    char* path = take_dialog_file();
    clear_dialog_result();
    if (path && hall_of_fame) {
      if (code == DIALOG_HALL_OF_FAME_TEXT && !hall_of_fame->export_text(path))
        report_failure(kSettingsSource, __LINE__, "hall_of_fame_menu_event() : unable to write the text file");
      if (code == DIALOG_HALL_OF_FAME_MERGE) {
        // The merged tables are written to disk only when the merge succeeded; a failure is
        // reported and nothing is saved.
        if (!hall_of_fame->merge_file(path, 0))
          report_failure(kSettingsSource, __LINE__, "hall_of_fame_menu_event() : unable to merge the file");
        else
          hall_of_fame->save_to_disk();
      }
    }
    delete[] path;
    return SCREEN_REDRAW_AGAIN;
  }
  DISPLAY& d = settings_display();
  const int list = screen_manager.get_param(2) - 1;
  // Remembers the scroll position at each press, before any action can cause a redraw. The area
  // number comes from a parameter, so it is checked first.
  if (hit >= 0 && d.valid_area(list))
    screen_manager.set_param(1, screen_manager.get_first_visible_row(static_cast<int16_t>(list)));
  const int32_t action = hit >= 0 ? d.guio_id(hit) : 0;
  switch (action) {
    case HALL_OF_FAME_SECTION: {
      const int32_t table = d.guio_object(hit);
      // Choosing the table already shown does nothing, so its scroll position is kept.
      if (table == screen_manager.get_param(0) || table < 0 || table >= HALL_OF_FAME_TABLES) return 0;
      screen_manager.set_param(0, table);
      // Overrides the row stored a moment ago, so that another table opens at its top.
      screen_manager.set_param(1, 0);
      return SCREEN_REDRAW_AGAIN;
    }
    case HALL_OF_FAME_SAVE_TEXT: {
      char title[60], caption[60];
      format_text(title, sizeof title, "Save Hall Of Fame");
      format_text(caption, sizeof caption, "Enter File Name");
      // This just opens the browser; the export happens in the first branch of this function,
      // recognised by the code passed here.
      open_file_browser_screen(title, caption, FILE_MODE_SAVE, hall_of_fame_folder(), ".txt", "hall_of_fame.txt",
                               nullptr, PIXEL_WHITE, PIXEL_NAVY, DIALOG_HALL_OF_FAME_TEXT, 0, 0, 0, 0);
      return SCREEN_REDRAW;
    }
    case HALL_OF_FAME_MERGE: {
      // Tested again because a game may have come into being since the menu was drawn with the
      // entry enabled.
      if (game_exists) return 0;
      char title[60], caption[60];
      format_text(title, sizeof title, "Merge Hall Of Fame");
      format_text(caption, sizeof caption, "Select File");
      open_file_browser_screen(title, caption, FILE_MODE_OPEN, hall_of_fame_folder(), ".bin", nullptr,
                               merge_file_check, PIXEL_WHITE, PIXEL_NAVY, DIALOG_HALL_OF_FAME_MERGE, 0, 0, 0, 0);
      return SCREEN_REDRAW;
    }
    // Both navigation actions are handed back unchanged as the result of the event.
    case SCREEN_BACK:
    case SCREEN_FORWARD:
      return action;
    default:
      // Anything else goes to the menu bar, including a call with no widget hit, whose action was
      // set to 0.
      return menubar_handles(hit);
  }
}
