/*
 * Runs two stacked screens: a browser that lets the player pick a file or folder, and a summary of
 * a saved game read from its archive. The opener stores the browser's settings as screen
 * parameters; the draw function rebuilds the widgets and the listing from them, and the event
 * function turns hits and keys into commands. Messages and questions open over the browser, and
 * their answers come back through the same event function. The chosen path goes to the opener as a
 * dialog result under its own code. The browser itself does not save, load or delete the chosen
 * file.
 */
#include "game/file_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "platform/archive.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "platform/window.h"
#include "screens/pitch.h"
#include "text/format.h"

namespace {

constexpr const char* kBrowserSource = "file_screens";

// The browser's parameters.
constexpr int FB_TITLE = 0;
constexpr int FB_CAPTION = 1;
constexpr int FB_MODE = 2;
constexpr int FB_FOLDER = 3;  // the slot of the caller's folder buffer
constexpr int FB_FILTER = 4;
constexpr int FB_CALLBACK = 5;  // the slot of the file callback, -1 for none
// The last folder that was accepted; the caller's buffer goes back to it when a typed folder is
// not found, not wanted or cannot be created.
constexpr int FB_LAST_FOLDER = 6;
constexpr int FB_NAME = 7;
constexpr int FB_QUESTION = 9;
constexpr int FB_COLOUR1 = 10;
constexpr int FB_COLOUR2 = 11;
constexpr int FB_CODE = 12;
constexpr int FB_FOLDER_MODE = 13;
constexpr int FB_FIRST_ROW = 14;
constexpr int FB_LIST_AREA = 15;
constexpr int FB_FOLDER_FIXED = 16;
constexpr int FB_NO_CANCEL = 17;
constexpr int FB_INFO = 18;
constexpr int FB_NAME_WIDGET = 19;    // the name field of the last draw, -1 for none
constexpr int FB_FOLDER_WIDGET = 20;  // the folder field of the last draw, -1 for none

constexpr int QUESTION_NONE = 0;
constexpr int QUESTION_CREATE_FOLDER = 1;
constexpr int QUESTION_DELETE = 2;
constexpr int QUESTION_REPLACE = 3;

constexpr int32_t CMD_KEY = 0;
constexpr int32_t CMD_FOLDER = 1;
constexpr int32_t CMD_ROW = 2;
constexpr int32_t CMD_CANCEL = 3;
constexpr int32_t CMD_OK = 4;
constexpr int32_t CMD_INFO = 5;

constexpr int NAME_SIZE = 256;

// Parameters hold values and owned texts, never pointers: the caller's folder buffers and
// the file callbacks are kept here and the parameters name their slots. Both are few and
// live as long as the program (the game's folder texts, plain functions).
constexpr int REGISTERED_SLOTS = 32;
char* g_folder_buffers[REGISTERED_SLOTS] = {};
FILE_BROWSER_CALLBACK g_callbacks[REGISTERED_SLOTS] = {};

// A value already in the table gets its old slot back, so reopening the browser with the same
// buffer uses up nothing. Slots are not released: a 33rd different value is reported and gets -1,
// and the browser then does not open.
template <typename T>
int register_slot(T (&table)[REGISTERED_SLOTS], T value) {
  for (int i = 0; i < REGISTERED_SLOTS; ++i)
    if (table[i] == value) return i;
  for (int i = 0; i < REGISTERED_SLOTS; ++i)
    if (!table[i]) {
      table[i] = value;
      return i;
    }
  report_failure(kBrowserSource, __LINE__, "open_file_browser_screen() : too many folder buffers or callbacks");
  return -1;
}

char* browser_folder() {
  const int slot = screen_manager.get_param(FB_FOLDER);
  return slot >= 0 && slot < REGISTERED_SLOTS ? g_folder_buffers[slot] : nullptr;
}

FILE_BROWSER_CALLBACK browser_callback() {
  const int slot = screen_manager.get_param(FB_CALLBACK);
  return slot >= 0 && slot < REGISTERED_SLOTS ? g_callbacks[slot] : nullptr;
}

const char* param_text(int slot) {
  const char* text = screen_manager.get_param_text(slot);
  return text ? text : "";
}

DISPLAY& browser_display() { return screen_manager.served_display(); }

// An empty ending counts as no match. The casts to unsigned char are needed because tolower is
// undefined for negative values, which accented letters can be in a plain char.
bool ends_with_no_case(const char* text, const char* end) {
  const std::size_t n = std::strlen(text), m = std::strlen(end);
  if (m == 0 || m > n) return false;
  for (std::size_t i = 0; i < m; ++i)
    if (std::tolower(static_cast<unsigned char>(text[n - m + i])) != std::tolower(static_cast<unsigned char>(end[i])))
      return false;
  return true;
}

// The texts the user typed, taken from the widgets into the parameters before they go
// with the next draw. The folder field writes into the caller's buffer itself.
void keep_typed_texts() {
  DISPLAY& d = browser_display();
  // Widget and area indices are stored plus one, so that a parameter of 0 means none and reads
  // back as -1 here. The index dates from the last draw, so it is checked to be a live edit field
  // before its text is taken.
  const int name_widget = screen_manager.get_param(FB_NAME_WIDGET) - 1;
  if (d.valid_guio(name_widget) && (d.guios[name_widget].kind & GUIO_EDIT)) {
    char name[NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", d.guios[name_widget].text);
    screen_manager.set_param_text(FB_NAME, name);
  }
}

void restore_folder() {
  char* folder = browser_folder();
  if (folder) std::snprintf(folder, FILE_BROWSER_PATH_SIZE, "%s", param_text(FB_LAST_FOLDER));
}

// A message or question over the browser, with its title and colours. It becomes the
// current screen: the browser's parameters are out of reach until it closes.
void browser_message(const char* caption_template, const char* text, int buttons) {
  char caption[100];
  format_text(caption, sizeof caption, caption_template);
  open_message_screen(param_text(FB_TITLE), caption, text, buttons,
                      static_cast<uint16_t>(screen_manager.get_param(FB_COLOUR1)),
                      static_cast<uint16_t>(screen_manager.get_param(FB_COLOUR2)), screen_manager.get_param(FB_CODE));
}

void file_message(const char* caption, const char* text_template, const char* subject, int buttons) {
  char text[600];
  format_text(text, sizeof text, text_template, shown_path(subject).c_str());
  browser_message(caption, text, buttons);
}

// Ends the browser. A path is reported as chosen, a null path as a cancel with answer 0. The code
// has to be read while the browser is still the current screen, since it sits in its parameters.
int finish(const char* path) {
  const int32_t code = screen_manager.get_param(FB_CODE);
  set_dialog_result(code, path ? FILE_BROWSER_CHOSEN : 0, path);
  return SCREEN_CLOSE_STACKED;
}

// The typed name's path; false (after the "blank" message) for an empty name, or (after
// "does not exist") for one that does not fit.
bool typed_path(char* path) {
  const bool folder_mode = screen_manager.get_param(FB_FOLDER_MODE) != 0;
  const char* name = param_text(FB_NAME);
  if (!*name) {
    char text[200];
    if (folder_mode) {
      format_text(text, sizeof text, "The directory name entered is blank.");
      browser_message("Directory Is Blank", text, DIALOG_BUTTONS_OK);
    } else {
      format_text(text, sizeof text, "The file name entered is blank.");
      browser_message("File Is Blank", text, DIALOG_BUTTONS_OK);
    }
    return false;
  }
  const char* folder = browser_folder();
  if (!build_browser_path(path, folder ? folder : "", name, screen_manager.get_param_text(FB_FILTER), folder_mode)) {
    file_message("File Doesn't Exist", "The file \"<%s - file>\" does not exist.", name, DIALOG_BUTTONS_OK);
    return false;
  }
  return true;
}

// Saving finishes at once for a new file and asks before replacing one; deleting asks for an
// existing file and complains about a missing one; other modes need the file to exist. In folder
// mode the path is returned without looking whether it exists. After a question the browser stays
// open, and answered() finishes the job.
int ok_command() {
  char path[FILE_BROWSER_PATH_SIZE];
  if (!typed_path(path)) return SCREEN_REDRAW;
  const bool folder_mode = screen_manager.get_param(FB_FOLDER_MODE) != 0;
  if (folder_mode) return finish(path);
  const bool exists = file_exists(path) != 0;
  switch (screen_manager.get_param(FB_MODE)) {
    case FILE_MODE_SAVE:
      if (!exists) return finish(path);
      // The question is noted before its message opens: from then on the message is the current
      // screen, and a parameter set later would not be the browser's.
      screen_manager.set_param(FB_QUESTION, QUESTION_REPLACE);
      file_message("File Exists", "The file \"<%s - file>\" already exists. Replace this file ?", path,
                   DIALOG_BUTTONS_NO_YES);
      break;
    case FILE_MODE_DELETE:
      if (!exists) {
        file_message("File Doesn't Exist", "The file \"<%s - file>\" does not exist.", path, DIALOG_BUTTONS_OK);
        break;
      }
      screen_manager.set_param(FB_QUESTION, QUESTION_DELETE);
      file_message("Please Confirm", "Delete the file \"<%s - file>\" ?", path, DIALOG_BUTTONS_NO_YES);
      break;
    default:
      if (exists) return finish(path);
      file_message("File Doesn't Exist", "The file \"<%s - file>\" does not exist.", path, DIALOG_BUTTONS_OK);
      break;
  }
  return SCREEN_REDRAW;
}

int folder_command() {
  char* folder = browser_folder();
  if (!folder) return 0;
  folder[FILE_BROWSER_PATH_SIZE - 1] = '\0';
  // An empty folder text is accepted as it is. By now the buffer holds what was typed, since the
  // field edits it directly, so a folder that is not found must be undone or created.
  if (*folder && !is_directory(folder)) {
    // The copy keeps the typed name for the message, as restore_folder overwrites the same buffer.
    // When saving, the buffer is left as typed, because answered() creates the folder from it.
    char typed[FILE_BROWSER_PATH_SIZE];
    std::snprintf(typed, sizeof typed, "%s", folder);
    if (screen_manager.get_param(FB_MODE) == FILE_MODE_SAVE) {
      screen_manager.set_param(FB_QUESTION, QUESTION_CREATE_FOLDER);
      file_message("Directory Not Found",
                   "The directory \"<%s - directory>\" could not be found. Create this directory ?", typed,
                   DIALOG_BUTTONS_NO_YES);
    } else {
      restore_folder();
      file_message("Directory Not Found", "The directory \"<%s - directory>\" could not be found.", typed,
                   DIALOG_BUTTONS_OK);
    }
    return SCREEN_REDRAW;
  }
  screen_manager.set_param_text(FB_LAST_FOLDER, folder);
  return SCREEN_REDRAW_AGAIN;
}

int info_command() {
  char path[FILE_BROWSER_PATH_SIZE];
  if (!typed_path(path)) return SCREEN_REDRAW;
  if (!file_exists(path)) {
    file_message("File Doesn't Exist", "The file \"<%s - file>\" does not exist.", path, DIALOG_BUTTONS_OK);
    return SCREEN_REDRAW;
  }
  int32_t version = 0;
  // The version is the first value in the archive's general data member. Just that number is
  // checked here; the summary screen opens the file again and reads the rest itself.
  ZFILE* member = zopen(path, GENERAL_DAT_NAME, ZIP_READ, 0, ZIP_STORED);
  const bool read = member && zread(&version, sizeof version, 1, member) == 1;
  if (member) zclose(member);
  if (read && save_version_magnitude(version) >= SAVE_VERSION_SUMMARY) {
    open_save_summary_screen(path);
  } else {
    char text[200];
    format_text(text, sizeof text, "Could not find information about save game.");
    browser_message("Cannot Read File Info", text, DIALOG_BUTTONS_OK);
  }
  return SCREEN_REDRAW;
}

// A question of this browser was answered.
int answered(int32_t answer) {
  const int question = screen_manager.get_param(FB_QUESTION);
  // Cleared before the answer is acted on: a failed creation opens a plain message, and its
  // closing comes back here too. With the old question still set, that Ok would be taken for a
  // second answer.
  screen_manager.set_param(FB_QUESTION, QUESTION_NONE);
  switch (question) {
    case QUESTION_CREATE_FOLDER: {
      char* folder = browser_folder();
      if (!folder) return SCREEN_REDRAW;
      if (answer != DIALOG_YES) {
        restore_folder();
        return SCREEN_REDRAW;
      }
      std::error_code error;
      std::filesystem::create_directories(os_path(folder), error);
      // The overload with an error code does not throw. The folder is tested as well, so success
      // is judged by what is on the disk.
      if (error || !is_directory(folder)) {
        char typed[FILE_BROWSER_PATH_SIZE];
        std::snprintf(typed, sizeof typed, "%s", folder);
        restore_folder();
        file_message("Unable To Create", "The directory \"<%s - directory>\" could not be created.", typed,
                     DIALOG_BUTTONS_OK);
        return SCREEN_REDRAW;
      }
      screen_manager.set_param_text(FB_LAST_FOLDER, folder);
      return SCREEN_REDRAW_AGAIN;
    }
    case QUESTION_DELETE:
    case QUESTION_REPLACE: {
      if (answer != DIALOG_YES) return SCREEN_REDRAW;
      // The path is built a second time because the one in ok_command was local. The folder buffer
      // and the kept name still hold the same texts, so the result is the file that the question
      // named.
      char path[FILE_BROWSER_PATH_SIZE];
      const char* folder = browser_folder();
      if (!build_browser_path(path, folder ? folder : "", param_text(FB_NAME), screen_manager.get_param_text(FB_FILTER),
                              screen_manager.get_param(FB_FOLDER_MODE) != 0))
        return SCREEN_REDRAW;
      return finish(path);
    }
    default:
      return SCREEN_REDRAW;  // a plain message was closed
  }
}

struct LISTED_FILE {
  std::string shown;
  uint16_t colour;
};

// Searches for a pattern such as "saves\*.sav", or "saves\*" in folder mode, and returns the
// entries sorted by the name shown. A pattern too long for the buffer, or a search without a hit,
// gives an empty list and no message.
std::vector<LISTED_FILE> list_folder(const char* folder, const char* filter, bool folder_mode,
                                     FILE_BROWSER_CALLBACK callback) {
  std::vector<LISTED_FILE> out;
  char pattern[FILE_BROWSER_PATH_SIZE + 8];
  if (std::snprintf(pattern, sizeof pattern, "%s\\*%s", folder, folder_mode || !filter ? "" : filter) >=
      static_cast<int>(sizeof pattern))
    return out;
  FILE_SEARCH search;
  // The search answers 0 on success; one that found nothing may still hold its folder open.
  if (find_first_file(pattern, &search, folder_mode ? FILE_ATTRIBUTE_DIRECTORY_BIT : 0) != 0) {
    find_close(&search);
    return out;
  }
  do {
    const std::string name = search.name;
    if (name == "." || name == "..") continue;
    uint16_t colour = PIXEL_WHITE;
    std::string shown = name;
    if (!folder_mode) {
      if (callback) {
        char path[FILE_BROWSER_PATH_SIZE];
        // An entry whose full path does not fit is left out, so the callback is not handed a cut
        // path that might name another file.
        if (std::snprintf(path, sizeof path, "%s\\%s", folder, name.c_str()) >= static_cast<int>(sizeof path))
          continue;
        const int flags = callback(path);
        if (!(flags & FILE_LISTED)) continue;
        if (flags & FILE_HIGHLIGHT_1) colour = PIXEL_YELLOW;
        else if (flags & FILE_HIGHLIGHT_2) colour = PIXEL_PALE_CYAN;
      }
      // "Game1.sav" is listed as "Game1" with the filter ".sav"; build_browser_path adds the
      // ending again when the name is used.
      if (filter && ends_with_no_case(shown.c_str(), filter)) shown.resize(shown.size() - std::strlen(filter));
    }
    out.push_back({shown, colour});
  } while (find_next_file(&search) == 0);
  find_close(&search);
  std::sort(out.begin(), out.end(), [](const LISTED_FILE& a, const LISTED_FILE& b) {
    return compare_text(a.shown.c_str(), b.shown.c_str(), 0, 0) < 0;
  });
  return out;
}

void label(int x0, int y0, int x1, int y1, const char* text, int font = 3, int layout = TEXT_LEFT) {
  browser_display().add_guio(GUIO_LABEL, x0, y0, x1, y1, 0, 0, 0, 0, 0, layout, font, PIXEL_WHITE, text, 0, 0, 0, -1);
}

}  // namespace

// The filter is added just when the name lacks it, in either case: folder "saves", name "Game1"
// and filter ".sav" give "saves\Game1.sav", while "Game1.SAV" stays as typed. The output must hold
// FILE_BROWSER_PATH_SIZE bytes. If the path does not fit, the output is emptied and the result is
// false, so a cut path is not used.
bool build_browser_path(char* out, const char* folder, const char* name, const char* filter, bool folder_mode) {
  const bool add_filter = !folder_mode && filter && *filter && !ends_with_no_case(name, filter);
  const int n = std::snprintf(out, FILE_BROWSER_PATH_SIZE, "%s\\%s%s", folder, name, add_filter ? filter : "");
  if (n < 0 || n >= FILE_BROWSER_PATH_SIZE) {
    out[0] = '\0';
    return false;
  }
  return true;
}

// Returns 1 once the browser is open and 0 if it could not open; the choice arrives later as a
// dialog result under dialog_code. The folder must be a buffer of FILE_BROWSER_PATH_SIZE bytes
// that outlives the browser, since its pointer is kept and the field writes into it. Title,
// caption and folder are required, while the callback may be null.
int open_file_browser_screen(const char* title, const char* caption, int mode, char* folder, const char* filter,
                             const char* initial_name, FILE_BROWSER_CALLBACK callback, uint16_t colour1,
                             uint16_t colour2, int32_t dialog_code, int folder_mode, int folder_fixed,
                             int cancel_disabled, int info) {
  if (!title || !caption || !folder) {
    report_failure(kBrowserSource, __LINE__);
    return 0;
  }
  const int folder_slot = register_slot(g_folder_buffers, folder);
  const int callback_slot = callback ? register_slot(g_callbacks, callback) : -1;
  if (folder_slot < 0 || (callback && callback_slot < 0)) return 0;
  // The slots are taken before this, so a full table leaves no half-opened screen behind. The
  // parameters come after it, because they belong to the current screen.
  if (!screen_manager.open_screen(file_browser_draw, file_browser_event, 1)) return 0;
  folder[FILE_BROWSER_PATH_SIZE - 1] = '\0';
  // The folder field edits the caller's buffer: it holds the folder as the player sees it.
  std::snprintf(folder, FILE_BROWSER_PATH_SIZE, "%s", shown_path(folder).c_str());
  screen_manager.set_param_text(FB_TITLE, title);
  screen_manager.set_param_text(FB_CAPTION, caption);
  screen_manager.set_param(FB_MODE, mode);
  screen_manager.set_param(FB_FOLDER, folder_slot);
  screen_manager.set_param_text(FB_FILTER, filter);
  screen_manager.set_param(FB_CALLBACK, callback_slot);
  screen_manager.set_param_text(FB_LAST_FOLDER, folder);
  char name[NAME_SIZE];
  // A suggested name is used in save mode; in the other modes the field starts empty.
  std::snprintf(name, sizeof name, "%s", mode == FILE_MODE_SAVE && initial_name ? initial_name : "");
  screen_manager.set_param_text(FB_NAME, name);
  screen_manager.set_param(FB_COLOUR1, colour1);
  screen_manager.set_param(FB_COLOUR2, colour2);
  screen_manager.set_param(FB_CODE, dialog_code);
  screen_manager.set_param(FB_FOLDER_MODE, folder_mode ? 1 : 0);
  screen_manager.set_param(FB_FOLDER_FIXED, folder_fixed ? 1 : 0);
  screen_manager.set_param(FB_NO_CANCEL, cancel_disabled ? 1 : 0);
  screen_manager.set_param(FB_INFO, info ? 1 : 0);
  return 1;
}

// Runs anew at each redraw and takes what it shows from the parameters and the folder buffer.
// Typed text therefore survives just because the event function moved it there first. The indices
// of the new widgets are stored again for the next event.
void file_browser_draw() {
  DISPLAY& d = browser_display();
  set_random_background();
  draw_menubar(4, 0);
  add_dialog_heading(param_text(FB_TITLE), param_text(FB_CAPTION),
                     static_cast<uint16_t>(screen_manager.get_param(FB_COLOUR1)),
                     static_cast<uint16_t>(screen_manager.get_param(FB_COLOUR2)));
  d.add_area(100, 135, 790, 545, 1, nullptr, 1, nullptr, BOX_SHADE | AREA_NO_MARGIN, 0, -1);

  char text[100];
  char* folder = browser_folder();
  format_text(text, sizeof text, "Directory :");
  label(110, 145, 240, 165, text);
  // Reset first, so that a fixed folder, drawn as a plain label, leaves no index of an earlier
  // edit field.
  screen_manager.set_param(FB_FOLDER_WIDGET, 0);
  if (folder && !screen_manager.get_param(FB_FOLDER_FIXED)) {
    const int16_t w = d.add_guio(GUIO_EDIT | GUIO_EDIT_PATH | GUIO_EDIT_NO_ADVANCE, 250, 145, 780, 165, 0, 0,
                                 BOX_FILL | BOX_FRAME, PIXEL_DARK_NAVY, PIXEL_NAVY, TEXT_LEFT, 2, PIXEL_WHITE, folder,
                                 FILE_BROWSER_PATH_SIZE - 1, CMD_FOLDER, 0, -1, FILE_BROWSER_PATH_SIZE);
    screen_manager.set_param(FB_FOLDER_WIDGET, w + 1);
  } else {
    label(250, 145, 780, 165, shown_path(folder).c_str(), 2);
  }

  format_text(text, sizeof text, "File :");
  label(190, 195, 280, 231, text);
  const int16_t name = d.add_guio(GUIO_EDIT | GUIO_EDIT_NOW | GUIO_EDIT_NO_ADVANCE, 290, 195, 700, 231, 0, 0,
                                  BOX_FILL | BOX_FRAME, PIXEL_DARK_NAVY, PIXEL_NAVY, TEXT_LEFT, 3, PIXEL_WHITE,
                                  param_text(FB_NAME), NAME_SIZE - 1, CMD_KEY, 0, -1);
  screen_manager.set_param(FB_NAME_WIDGET, name + 1);

  const int16_t list = d.add_area(190, 234, 700, 510, 1, nullptr, FILE_BROWSER_ROWS, nullptr, BOX_SHADE, 0, -1);
  const bool folder_mode = screen_manager.get_param(FB_FOLDER_MODE) != 0;
  // The folder is searched again at each draw, so a newly accepted or created folder shows its
  // entries without further steps.
  const std::vector<LISTED_FILE> files =
      folder ? list_folder(folder, screen_manager.get_param_text(FB_FILTER), folder_mode, browser_callback())
             : std::vector<LISTED_FILE>{};
  int row = 0;
  for (const LISTED_FILE& f : files) {
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, row, BOX_FILL, row % 2 ? PIXEL_NAVY : PIXEL_DARK_NAVY, PIXEL_TEAL,
               TEXT_LEFT, 3, f.colour, f.shown.c_str(), 0, CMD_ROW, row, list);
    ++row;
  }
  // The count goes on from the last file, so the striping continues to the bottom of a short list.
  // With FILE_BROWSER_ROWS files or more, nothing is added.
  for (; row < FILE_BROWSER_ROWS; ++row)
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, BOX_FILL, row % 2 ? PIXEL_NAVY : PIXEL_DARK_NAVY, 0, TEXT_LEFT, 3,
               PIXEL_WHITE, "", 0, 0, 0, list);
  screen_set_area_scroll(list, screen_manager.get_param(FB_FIRST_ROW));
  screen_manager.set_param(FB_LIST_AREA, list + 1);

  const bool info = screen_manager.get_param(FB_INFO) != 0;
  const int16_t buttons =
      d.add_area(100, 555, 790, 590, info ? 3 : 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Cancel");
  // Cancel keeps its column even when it is not allowed; the event function refuses both its
  // command and Escape in that case.
  add_dialog_button(buttons, 0, text, CMD_CANCEL, !screen_manager.get_param(FB_NO_CANCEL));
  if (info) {
    format_text(text, sizeof text, "Info");
    add_dialog_button(buttons, 1, text, CMD_INFO);
  }
  format_text(text, sizeof text, "Ok");
  add_dialog_button(buttons, info ? 2 : 1, text, CMD_OK);
}

// A returning message is dealt with first, as such an event carries an answer and no command for
// the browser. After that the typed texts are saved before a command runs, because the commands
// read the name from the parameters and the next draw replaces the widgets.
int file_browser_event(int hit) {
  if (returning_from_dialog()) {
    // Only this browser's own messages and questions stack over it.
    const int32_t answer = dialog_result.answer;
    clear_dialog_result();
    return answered(answer);
  }
  DISPLAY& d = browser_display();
  keep_typed_texts();
  const int list = screen_manager.get_param(FB_LIST_AREA) - 1;
  // The scroll position is kept for the next draw, which would otherwise jump back to an older
  // first row after a click on an entry.
  if (hit >= 0 && d.valid_area(list))
    screen_manager.set_param(FB_FIRST_ROW, screen_manager.get_first_visible_row(static_cast<int16_t>(list)));

  // An event without a widget counts as a key. The name field has the same id, CMD_KEY, and is
  // told apart by its index below.
  int32_t command = hit >= 0 ? d.guio_id(hit) : CMD_KEY;
  const int name_widget = screen_manager.get_param(FB_NAME_WIDGET) - 1;
  // Enter in the name field is Ok; a click elsewhere or Tab only ends its editing (the
  // click then goes on to what it was aimed at).
  if (hit >= 0 && hit == name_widget) {
    if (d.edit_ended_by == EDIT_ENDED_BY_CLICK || d.edit_ended_by == VK_TAB) return 0;
    command = CMD_OK;
  }
  switch (command) {
    case CMD_KEY:
      if (hit < 0 && !screen_manager.resuming) {
        // The key is copied and then cleared, so that the message or screen that follows does not
        // act on the same press. Y and N work like Enter and Escape.
        const int key = last_key, ch = last_char;
        if (key == VK_RETURN || ch == 'Y' || ch == 'y') {
          last_key = last_char = 0;
          return ok_command();
        }
        if (key == VK_ESCAPE || ch == 'N' || ch == 'n') {
          last_key = last_char = 0;
          if (screen_manager.get_param(FB_NO_CANCEL)) return 0;
          return finish(nullptr);
        }
      }
      break;
    case CMD_OK:
      return ok_command();
    case CMD_FOLDER:
      return folder_command();
    case CMD_ROW:
      // A click on an entry just fills in the name; the file is used when Ok follows.
      if (d.valid_guio(hit)) {
        char name[NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", d.guios[hit].text);
        // A listed name is shown without the filter; Ok adds it back.
        screen_manager.set_param_text(FB_NAME, name);
      }
      return SCREEN_REDRAW_AGAIN;
    case CMD_CANCEL:
      if (screen_manager.get_param(FB_NO_CANCEL)) return 0;
      return finish(nullptr);
    case CMD_INFO:
      if (screen_manager.get_param(FB_INFO)) return info_command();
      return 0;
    default:
      break;
  }
  return menubar_handles(hit);
}

// ---- The saved-game summary ----

namespace {

// Every fixed text of a summary read from a file ends inside its field.
void terminate_summary_texts(SAVE_SUMMARY& s) {
  s.selected_nations[SAVE_SUMMARY_NATIONS_SIZE - 1] = '\0';
  s.background_nations[SAVE_SUMMARY_NATIONS_SIZE - 1] = '\0';
  s.version_text[SAVE_SUMMARY_VERSION_SIZE - 1] = '\0';
  for (SAVE_SUMMARY_SEAT& seat : s.seats) {
    seat.manager_name[SAVE_SUMMARY_TEXT_SIZE - 1] = '\0';
    seat.club_text[SAVE_SUMMARY_TEXT_SIZE - 1] = '\0';
  }
}

// For 1 to 7 days the count is the index, which is why the table starts with an unused null: 3
// days give "Remember to feed the cat". The longer spans are tested first, so the index cannot
// pass the end. Below one day the result is null.
const char* addictedness(int days) {
  if (days >= 11) return "I can give this game up whenever I want, really I just don't want to yet ..";
  if (days >= 8) return "Remember breathing is not optional";
  static const char* const kTexts[] = {nullptr,
                                       "Mildly addicted",
                                       "Remember to wash",
                                       "Remember to feed the cat",
                                       "Remember to go to work",
                                       "Remember to eat",
                                       "Relationship warning",
                                       "Remember there is an outside world"};
  return days >= 1 ? kTexts[days] : nullptr;
}

constexpr int32_t CMD_SUMMARY_OK = 1;
constexpr int kSummaryFont = 2;
// The value column takes three quarters of the grid's 594 pixels, about 445, so wrapped lines just
// fit it.
constexpr int kSummaryValueWidth = 440;
constexpr int kSummaryMaxRows = 16;

// The text in lines no wider than width in the font, broken at its blanks.
std::vector<std::string> wrap_words(const char* text, int font, int width) {
  std::vector<std::string> out;
  for (const TEXT_LINE& line : lay_out_text(font, text, width, true)) out.push_back(line.text);
  // An empty text still yields one line; without it the label would get no row in the summary.
  if (out.empty()) out.emplace_back();
  return out;
}

}  // namespace

// Both output pointers must be valid. The version is read first because it decides whether a
// summary follows and how long it is; the summary comes next from the same member. On a failure or
// a too old version the summary is all zeros, so a caller can read it in either case, and the
// version holds what was read.
SummaryRead read_save_summary(const char* path, SAVE_SUMMARY* summary, int32_t* version_id) {
  std::memset(static_cast<void*>(summary), 0, sizeof *summary);
  *version_id = 0;
  ZFILE* member = path ? zopen(path, GENERAL_DAT_NAME, ZIP_READ, 0, ZIP_STORED) : nullptr;
  if (!member) return SummaryRead::no_member;
  SummaryRead result = SummaryRead::ok;
  if (zread(version_id, sizeof *version_id, 1, member) != 1) {
    result = SummaryRead::no_version;
  } else {
    const int32_t magnitude = save_version_magnitude(*version_id);
    if (magnitude < SAVE_VERSION_SUMMARY) {
      result = SummaryRead::too_old;
    } else {
      // Saves from before SAVE_VERSION_SAVE_TIME hold a shorter summary. Reading the full size
      // would fail on them; with the old size the fields beyond it keep the zeros set at the
      // start.
      const std::size_t size = magnitude >= SAVE_VERSION_SAVE_TIME ? sizeof *summary : SAVE_SUMMARY_OLD_SIZE;
      if (zread(summary, size, 1, member) != 1) {
        // A read that broke off may have filled part of the structure, so it is wiped again.
        std::memset(static_cast<void*>(summary), 0, sizeof *summary);
        result = SummaryRead::no_summary;
      }
    }
  }
  zclose(member);
  terminate_summary_texts(*summary);
  return result;
}

// Parameter 0 holds the path, and parameter 1 remembers that a read failure was already reported.
int open_save_summary_screen(const char* path) {
  if (!path || !screen_manager.open_screen(create_save_file_summary_screen, save_summary_event, 1)) return 0;
  screen_manager.set_param_text(0, path);
  return 1;
}

void create_save_file_summary_screen() {
  DISPLAY& d = browser_display();
  const char* path = param_text(0);
  SAVE_SUMMARY s;
  int32_t version = 0;
  // The file is read again at each draw. A too old version is not reported as a failure: the
  // screen then shows its heading and Ok without a table. info_command already turns such files
  // away with a message.
  const SummaryRead read = read_save_summary(path, &s, &version);
  // The failure is told once, not at every redraw.
  if (read != SummaryRead::ok && read != SummaryRead::too_old && !screen_manager.get_param(1)) {
    screen_manager.set_param(1, 1);
    const char* step = read == SummaryRead::no_member
                           ? "create_save_file_summary_screen() : unable to open the general data file"
                       : read == SummaryRead::no_version
                           ? "create_save_file_summary_screen(): unable to read in the save_game_version id"
                           : "create_save_file_summary_screen(): unable to read in the save game summary";
    report_failure(kBrowserSource, __LINE__, step, FailureKind::load_game);
  }
  set_background_picture(nullptr);
  d.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const uint16_t panel = make_colour(0, 56, 0);
  d.add_area(120, 100, 769, 499, 1, nullptr, 1, nullptr, BOX_FILL | BOX_FRAME | AREA_NO_MARGIN, panel, -1);
  char text[1200];
  format_text(text, sizeof text, "Save Game Info");
  d.add_guio(GUIO_LABEL, 130, 110, 754, 155, 0, 0, 0, 0, 0, 12, 4, PIXEL_WHITE, text, 0, 0, 0, -1);
  // Ok stays also after a failed read, so that the screen can always be left.
  const int16_t row = d.add_area(130, 459, 754, 489, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Ok");
  add_dialog_button(row, 0, text, CMD_SUMMARY_OK);
  if (read != SummaryRead::ok) return;

  draw_pitch(140, 175, 744, 439, nullptr, nullptr, nullptr, nullptr, 1, -1, 3.0f);
  // Label and value lines first: a long value wraps over the rows below its label.
  std::vector<std::pair<std::string, std::string>> lines;
  // The texts are copied into the lines, so the shared buffer can be reused for the next value. A
  // wrapped value takes several rows, and the label stands on the first of them.
  auto add = [&](const char* label_template, const char* value, bool wrap = false) {
    char label_text[100] = "";
    if (*label_template) format_text(label_text, sizeof label_text, label_template);
    const std::vector<std::string> parts =
        wrap ? wrap_words(value, kSummaryFont, kSummaryValueWidth) : std::vector<std::string>{value};
    for (std::size_t i = 0; i < parts.size(); ++i) lines.emplace_back(i == 0 ? label_text : "", parts[i]);
  };
  add("File Name", shown_path(path).c_str());
  {
    const std::time_t when = s.save_time;
    std::tm local{};
    localtime_r(&when, &local);
    // tm_wday counts from Sunday = 0, so Monday's 1 becomes 0 and Sunday becomes 6.
    const int weekday = (local.tm_wday + 6) % 7;  // Monday first
    char weekday_name[60], month_name[60];
    std::snprintf(weekday_name, sizeof weekday_name, "%s", get_weekday_name(weekday));
    std::snprintf(month_name, sizeof month_name, "%s", get_month_name(local.tm_mon));
    format_text(text, sizeof text,
                "<%d - Hours>:<%02d - Minutes>, {}<%s - Day(e.g.Monday)> <%d - Day of month(e.g.17)> {}<%s - "
                "Month(e,g.August)> <%d - Year>",  // the two tags' classes first: none
                100, 100, local.tm_hour, local.tm_min, weekday_name, local.tm_mday, month_name, local.tm_year + 1900);
    add("Last Saved", text);
  }
  add("Version", s.version_text);
  {
    DATE date = s.current_date;
    char date_text[100] = "";
    date.format_long_weekday_date_year(date_text, sizeof date_text, -1);
    add("Date", date_text);
  }
  // A negative time counts as 0. For example, 200000 seconds are 2 days, 7 hours, 33 minutes and
  // 20 seconds.
  const int32_t seconds = s.play_time > 0 ? s.play_time : 0;
  const int days = seconds / 86400;
  format_text(text, sizeof text,
              "Days: <%d - number of days>  Hours: <%d - number of hours>  Minutes: <%d - number of minutes>  "
              "Seconds: <%d - number of seconds>",
              days, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60);
  add("Game Time", text);
  // These sentences are shown as they stand, without format_text, and just for language 0. The
  // test for a full day also keeps the null result out of the table.
  if (current_language == 0 && days >= 1) add("Addictedness Rating", addictedness(days));
  add("Foreground Leagues", s.selected_nations, true);
  if (s.background_nations[0]) add("Background Leagues", s.background_nations, true);
  bool first_manager = true;
  for (const SAVE_SUMMARY_SEAT& seat : s.seats) {
    if (!seat.manager_name[0]) continue;
    if (seat.club_text[0]) {
      char name[SAVE_SUMMARY_TEXT_SIZE], club[SAVE_SUMMARY_TEXT_SIZE];
      // Whole fields are copied, which relies on read_save_summary having put a terminator at the
      // end of each.
      std::memcpy(name, seat.manager_name, sizeof name);
      std::memcpy(club, seat.club_text, sizeof club);
      format_text(text, sizeof text, "<%s - Manager Name> (<%s Club Name>)", name, club);
    } else {
      std::memcpy(text, seat.manager_name, SAVE_SUMMARY_TEXT_SIZE);
    }
    add(first_manager ? "Managers" : "", text);
    first_manager = false;
  }

  // At least 12 rows keep a short table from being stretched: the 249 pixels give about 20 per
  // row, and about 15 at the limit of 16. Lines past the sixteenth are not drawn, so long league
  // lists can push managers off the end.
  const int rows = std::min<int>(std::max<int>(12, static_cast<int>(lines.size())), kSummaryMaxRows);
  static const uint8_t weights[] = {1, 3};  // the values from about x 294
  const int16_t grid = d.add_area(145, 185, 739, 434, 2, weights, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  for (int row = 0; row < rows && row < static_cast<int>(lines.size()); ++row) {
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, 0, 0, 0, TEXT_LEFT, kSummaryFont, PIXEL_PALE_YELLOW,
               lines[row].first.c_str(), 0, 0, 0, grid);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, TEXT_LEFT, kSummaryFont, PIXEL_WHITE,
               lines[row].second.c_str(), 0, 0, 0, grid);
  }
}

// Ok, Enter and Escape close the summary. The key is cleared first, so that the browser underneath
// does not take the same Enter for its own Ok or the same Escape for a cancel.
int save_summary_event(int hit) {
  if (hit >= 0 && browser_display().guio_id(hit) == CMD_SUMMARY_OK) return SCREEN_CLOSE_STACKED;
  if (hit < 0 && !screen_manager.resuming && (last_key == VK_RETURN || last_key == VK_ESCAPE)) {
    last_key = last_char = 0;
    return SCREEN_CLOSE_STACKED;
  }
  return 0;
}
