/*
 * Draws the tactics screen and turns its clicks, drags and dialog answers into changes to one
 * TACTICS_SCREEN_STATE kept with the screen's entry. Drawing gives widgets an action and a value;
 * tactics_screen_event reads them back, changes the state and asks for a redraw. Ok, or the
 * release of an editable entry, commits the state, while Cancel drops it. Questions and file
 * choices run in screens of their own, so whatever must outlast them is parked in the entry's
 * slots, and their answers are taken from dialog_result before clicks are looked at.
 */
#include "screens/tactics_screens.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/position_text.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/file_screens.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "match/engine/match_engine.h"
#include "people/human_manager.h"
#include "people/player_stats.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_screens.h"
#include "screens/pitch.h"
#include "screens/screen_objects.h"
#include "screens/tactics_state.h"
#include "tactics/formation_file.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"

namespace {

constexpr const char* kTsSource = "tactics_screens";
constexpr uint32_t kTsBox = BOX_FILL | BOX_FRAME;   // 48
constexpr int kTsCentred = 12, kTsGreyed = 44, kTsEmbossed = 33;
constexpr uint32_t kTsDrag = GUIO_CLICKABLE | GUIO_DRAGGABLE;                                  // 66
constexpr uint32_t kTsDisc = GUIO_CLICKABLE | GUIO_FLAT | GUIO_DRAGGABLE | GUIO_NO_DROP;        // 582
// Disc and handle differ just by the right-button flag, which lets two draggable widgets share one
// rectangle: the disc moves a player's place, the handle his run.
constexpr uint32_t kTsHandle = kTsDisc | GUIO_RIGHT_BUTTON;                                       // 838
constexpr uint32_t kTsTarget = GUIO_CLICKABLE | GUIO_FLAT;                                      // 6
constexpr uint32_t kTsRowTarget = GUIO_CLICKABLE | GUIO_RIGHT_BUTTON;                           // 258
constexpr uint32_t kTsZone = GUIO_CLICKABLE | GUIO_FLAT | GUIO_RIGHT_BUTTON | GUIO_NO_DROP;     // 774
constexpr uint32_t kTsDiscStyle = BOX_ROUND | kTsBox;        // 65584
constexpr uint32_t kTsRingStyle = BOX_ROUND | BOX_FRAME;   // 65568
constexpr uint32_t kTsGridStyle = 8736;
constexpr uint32_t kTsShaft = 9216;
// The outer edge of the pitch. ts_pitch_inner repeats this rectangle drawn in by 8 pixels on each
// side, so the two have to be changed together.
constexpr int kTsPitchLeft = 450, kTsPitchTop = 145, kTsPitchRight = 780, kTsPitchBottom = 545;
constexpr float kTsPitchScale = 4.0f;
// Starting distance of the nearest-position search. It is larger than the inner pitch's diagonal,
// sqrt(314² + 384²), about 496 pixels, so a drop on the pitch is within reach of a position.
constexpr int kTsFar = 800;

// The screen's panels and menus in the menu bar's blues, on which its white text reads.
uint16_t ts_panel() { return PIXEL_DARK_NAVY; }

using TS_STATE_PTR = std::unique_ptr<TACTICS_SCREEN_STATE>;

DISPLAY& ts_display() { return screen_manager.served_display(); }
// Slots are those of the current entry. Read and write them while the tactics screen is on top,
// not after another screen has been opened over it.
int32_t ts_slot(int s) { return screen_manager.get_param(s); }
void ts_set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
void ts_screen_error(int line) { report_failure(kTsSource, line); }

// Edges in screen pixels, so t is smaller than b. Zone and square rows are counted upwards from b.
struct TS_PITCH_INNER {
  int l = 0, t = 0, r = 0, b = 0;
};

// Null when the screen was opened without a running match, as the slot is filled just for one.
KV3_MATCH_ENGINE* ts_slot_match() {
  KV3_MATCH_ENGINE** m = find_screen_value<KV3_MATCH_ENGINE*>(TACTICS_SLOT_MATCH);
  return m ? *m : nullptr;
}

// The entry's state, built again from its slots when a read-only entry let it go.
TACTICS_SCREEN_STATE* ts_current_state() {
  if (TS_STATE_PTR* held = find_screen_value<TS_STATE_PTR>(TACTICS_SLOT_STATE)) return held->get();
  // Takes its six arguments from the slots that open_tactics_screen fills, so a new constructor
  // argument needs a slot as well. Edits are not in the slots and would be lost; that is why
  // editable entries are not given free_tactics_screen.
  auto made = std::make_unique<TACTICS_SCREEN_STATE>(club_at(ts_slot(TACTICS_SLOT_CLUB)), ts_slot_match(),
                                                     ts_slot(TACTICS_SLOT_SECOND), ts_slot(TACTICS_SLOT_MAY_SUB),
                                                     ts_slot(TACTICS_SLOT_STORED), ts_slot(TACTICS_SLOT_PENALTY));
  // Callers have to expect null here: drawing, events and closing each test for it.
  if (!made->built()) return nullptr;
  TS_STATE_PTR* kept = keep_screen_value(TACTICS_SLOT_STATE, std::move(made));
  return kept ? kept->get() : nullptr;
}

void ts_drop_state() { free_screen_object(TACTICS_SLOT_STATE); }

void ts_kit_colours(const TACTICS_SCREEN_STATE& s, uint16_t* first, uint16_t* second) {
  club_kit_colours(s.club, s.kit, first, second);
}

// A keeper's disc is green unless the side plays in green.
uint16_t ts_keeper_fill(const TACTICS_SCREEN_STATE& s) {
  LINK first = -1, second = -1;
  club_kit_colour_links(s.club, s.kit, &first, &second);
  return colour_at(first) && colour_group(first) == 5 ? PIXEL_WHITE : make_colour(0, 144, 0);
}

// ---- Menus --------------------------------------------------------------------------------

int16_t ts_menu_of(int16_t opener) {
  return ts_display().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | kTsBox, ts_panel(), opener);
}

// A disabled item is greyed and carries action 0 in place of its own, so its command cannot be
// started from it.
void ts_menu_item(int16_t menu, const char* text, int32_t action, int32_t value, bool enabled = true) {
  ts_display().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, ts_panel(), PIXEL_BLUE,
                     enabled ? 1 : kTsEmbossed, 1, enabled ? PIXEL_WHITE : greyed_text_colour(ts_panel()), text, 0,
                     enabled ? action : 0, value, menu);
}


// ---- Formation files ------------------------------------------------------------------------

STAFF* ts_viewer() { return menubar_owner(); }

const char* ts_viewer_password() {
  STAFF* viewer = ts_viewer();
  const char* password = human_manager && viewer && human_manager_of(viewer) ? human_manager->get_password(viewer)
                                                                               : nullptr;
  // An empty password is reported as none, so callers need to test for null alone. Without one,
  // "Lock" is not offered.
  return password && *password ? password : nullptr;
}

// The browser types into its folder buffer while it is open: one per seat, as long as the
// program runs.
char* ts_browser_folder(bool preset) {
  static char folders[2][HUMAN_SEATS][FILE_BROWSER_PATH_SIZE];
  const STAFF* viewer = ts_viewer();
  const int seat = viewer ? seat_of_index(viewer->id) : -1;
  // A viewer without a seat shares the buffer of seat 0, which keeps the index inside the array.
  char* folder = folders[preset ? 1 : 0][seat >= 0 && seat < HUMAN_SEATS ? seat : 0];
  const char* own = preset ? get_folder_for_key("KV3_TACTICS")
                    : human_manager && viewer && human_manager_of(viewer) ? human_manager->get_folder(viewer, 1)
                                                                           : nullptr;
  // Written afresh on each call, so a folder typed in the browser is gone by the next one.
  // ts_chosen_file relies on this: it compares a remote seat's choice with the manager's stored
  // folder, not with wherever the browser was. The pointer stays valid because the array is
  // static.
  std::snprintf(folder, FILE_BROWSER_PATH_SIZE, "%s", own ? own : "");
  return folder;
}

// A joined machine's seat: the host keeps its files in its manager's folders.
bool ts_remote_seat() { return screen_manager.current_machine != 0; }

// The file a choice names: for a joined machine's seat only one inside his own folder
// (the presets' for a preset); a seat at this machine may have browsed anywhere.
bool ts_chosen_file(const char* chosen, bool preset, std::string* path) {
  if (!chosen || !*chosen) return false;
  if (ts_remote_seat()) return safe_folder_file_path(chosen, ts_browser_folder(preset), preset ? ".pct" : ".tct", path);
  *path = chosen;
  return true;
}

void ts_preset_name(char* name, std::size_t size) {
  static const char* const kTsTranslatedPresets[] = {"4-4-2 Defensive", "4-4-2 Attacking", "4-4-2 Diamond",
                                                     "3-5-2 Defensive", "3-5-2 Attacking", "5-3-2 Defensive",
                                                     "5-3-2 Attacking", "Sweeper"};
  for (const char* known : kTsTranslatedPresets)
    if (std::strcmp(name, known) == 0) {
      // The matching literal is the template, not the name itself. A user's own preset name, which
      // may contain anything, is left as it is, and the output buffer is not also the input.
      format_text(name, size, known);
      return;
    }
}

// Whether the file carries a lock the viewer's password does not open; the creator then
// names who locked it. A header that cannot be read counts as no lock.
bool ts_locked_against_viewer(const char* path, char* creator /* FORMATION_CREATOR_SIZE */) {
  char lock[FORMATION_LOCK_SIZE];
  // Emptied first, so a message that prints the creator has a valid string even when no header was
  // read.
  creator[0] = 0;
  if (!read_formation_file_header(path, lock, creator, 0) || !lock[0]) return false;
  // A viewer without a password passes null to the comparison.
  return !formation_lock_matches(lock, ts_viewer_password());
}

struct TS_DIALOG_COLOURS {
  uint16_t first = 0, second = 0;
};

// Opens an Ok box and gives back the event result, so a failing step can end with a single return.
// The results follow one pattern here: SCREEN_REDRAW after another screen was opened,
// SCREEN_REDRAW_AGAIN after this screen's state changed, 0 when nothing happened.
int ts_file_message(const TS_DIALOG_COLOURS& k, const char* title_text, const char* caption_text, const char* tmpl,
                    const char* file, const char* creator = "") {
  char title[100], caption[100], text[700];
  format_text(title, sizeof title, title_text);
  format_text(caption, sizeof caption, caption_text);
  // The arguments have a fixed order, file and then creator, which the templates must follow.
  format_text(text, sizeof text, tmpl, file ? file : "", creator ? creator : "");
  open_message_screen(title, caption, text, DIALOG_BUTTONS_OK, k.first, k.second, 0);
  return SCREEN_REDRAW;
}

// Returns at once; the answer arrives in a later event under the given code, in ts_file_answer.
// Whatever the command needs after a Yes has to be in a slot before this is called.
int ts_ask_unsaved(const TACTICS_SCREEN_STATE& s, const TS_DIALOG_COLOURS& k, const char* title_text,
                   const char* tmpl, int32_t code) {
  char title[100], caption[100], text[400];
  format_text(title, sizeof title, title_text);
  format_text(caption, sizeof caption, "Formation Not Saved");
  format_text(text, sizeof text, tmpl, s.working.formation.name);
  open_message_screen(title, caption, text, DIALOG_BUTTONS_NO_YES, k.first, k.second, code);
  return SCREEN_REDRAW;
}

// Extension, folder and the function that describes a file to the browser all follow from preset,
// so user formations and presets do not mix. The chosen path comes back later under code.
int ts_browse(const TS_DIALOG_COLOURS& k, const char* title_text, const char* caption_text, int mode, bool preset,
              const char* name, int32_t code) {
  char title[100], caption[100];
  format_text(title, sizeof title, title_text);
  format_text(caption, sizeof caption, caption_text);
  open_file_browser_screen(title, caption, mode, ts_browser_folder(preset), preset ? ".pct" : ".tct", name,
                           preset ? pct_file_status : tct_file_status, k.first, k.second, code, 0,
                           ts_remote_seat() ? 1 : 0, 0, 0);
  return SCREEN_REDRAW;
}

int ts_browse_load(const TS_DIALOG_COLOURS& k) {
  return ts_browse(k, "Load Formation", "Select File", FILE_MODE_OPEN, false, nullptr, TACTICS_LOAD_CHOSEN);
}

// Slot 5 is this entry's: it is set before the browser becomes the current entry.
int ts_browse_save(const TACTICS_SCREEN_STATE& s, const TS_DIALOG_COLOURS& k, int32_t for_person = 0) {
  // Written for a plain save too, with 0, so that an earlier "Save For" does not decide whom the
  // next file is for.
  ts_set_slot(TACTICS_SLOT_SAVE_FOR, for_person);
  const FORMATION& f = s.working.formation;
  // The present name is offered when the formation came from a file; otherwise the field starts
  // empty.
  return ts_browse(k, "Save Formation", "Enter File Name", FILE_MODE_SAVE, false, f.from_file_flag ? f.name : "",
                   TACTICS_SAVE_CHOSEN);
}

// A user file into the working state, its lock looked at first. -11 when loaded.
int ts_load_user_file(TACTICS_SCREEN_STATE& s, const TS_DIALOG_COLOURS& k, const char* chosen) {
  std::string file;
  // The three steps go from path to lock to load, each with its own message. Since the lock is
  // looked at first, a refused file leaves the formation on screen as it was.
  if (!ts_chosen_file(chosen, false, &file))
    return ts_file_message(k, "Load Formation", "Unable To Load", "The formation \"<%s - file>\" could not be loaded.",
                           chosen);
  const char* path = file.c_str();
  char creator[FORMATION_CREATOR_SIZE];
  if (ts_locked_against_viewer(path, creator))
    return ts_file_message(k, "Load Formation", "Unable To Load", "The formation \"<%s - file>\" has been locked by <%s - creator>.",
                           path, creator);
  // The 0 marks a user's file; the answer to the preset browser passes 1 to the same function.
  if (!s.load_formation(path, 0))
    return ts_file_message(k, "Load Formation", "Unable To Load",
                           "The formation \"<%s - file>\" could not be loaded.", path);
  return SCREEN_REDRAW_AGAIN;
}

int ts_save_user_file(TACTICS_SCREEN_STATE& s, const TS_DIALOG_COLOURS& k, const char* chosen,
                      const STAFF* for_manager) {
  std::string file;
  if (!ts_chosen_file(chosen, false, &file))
    return ts_file_message(k, "Save Formation", "Unable To Save", "The formation \"<%s - file>\" could not be saved.",
                           chosen);
  const char* path = file.c_str();
  char creator[FORMATION_CREATOR_SIZE];
  // Keeps a save from replacing a file that someone else has locked. A new file has no header to
  // read, counts as unlocked and goes through.
  if (ts_locked_against_viewer(path, creator))
    return ts_file_message(k, "Save Formation", "Unable To Save",
                           "The formation \"<%s - file>\" has been locked by <%s - creator>. Please save the formation "
                           "with a different file name.",
                           path, creator);
  if (!s.save_formation(path, for_manager))
    return ts_file_message(k, "Save Formation", "Unable To Save", "The formation \"<%s - file>\" could not be saved.",
                           path);
  return SCREEN_REDRAW_AGAIN;
}

int ts_recent_path(int n, char* path /* FILE_BROWSER_PATH_SIZE */) {
  STAFF* viewer = ts_viewer();
  path[0] = 0;
  if (n < 0 || n >= RECENT_FILES_KEPT || !human_manager || !viewer || !human_manager_of(viewer)) return 0;
  // Succeeds only with a path that is not empty, so callers can skip unused places in the list.
  // Valid numbers are 0 to RECENT_FILES_KEPT - 1.
  return human_manager->get_recent_file(uint8_t(n), path, FILE_BROWSER_PATH_SIZE, 0, viewer, RECENT_FILE_TACTICS) &&
         path[0];
}

int ts_load_recent(TACTICS_SCREEN_STATE& s, const TS_DIALOG_COLOURS& k) {
  char path[FILE_BROWSER_PATH_SIZE];
  // The slot holds the number in the list, not the path, so the path is looked up when it is
  // needed, which may be after the question about unsaved changes.
  if (!ts_recent_path(ts_slot(TACTICS_SLOT_RECENT), path)) {
    ts_screen_error(__LINE__);
    return 0;
  }
  return ts_load_user_file(s, k, path);
}

// Another active human manager who may be saved for (he has a password), or none.
const STAFF* ts_save_for_manager(int32_t person) {
  if (person <= 0 || !is_seat_index(person)) return nullptr;
  const STAFF* m = staff_at(person);
  if (!m || m == ts_viewer() || m->seat_state != SEAT_ACTIVE || !human_manager || !human_manager_of(m)) return nullptr;
  // The menu uses this test to grey out managers, and the save repeats it when the file name comes
  // back.
  const char* password = human_manager->get_password(m);
  return password && *password ? m : nullptr;
}

void ts_draw_file_items(const TACTICS_SCREEN_STATE& s, int16_t tmenu) {
  DISPLAY& d = ts_display();
  const FORMATION& f = s.working.formation;
  char text[FILE_BROWSER_PATH_SIZE + 20];
  format_text(text, sizeof text, "Load");
  ts_menu_item(tmenu, text, TACTICS_LOAD, 0);
  format_text(text, sizeof text, "Save");
  // Usable when there is a file to write to and something has changed since; for other cases there
  // is "Save As".
  ts_menu_item(tmenu, text, TACTICS_SAVE, 0, f.from_file_flag && !f.saved_flag);
  format_text(text, sizeof text, "Save As");
  ts_menu_item(tmenu, text, TACTICS_SAVE_AS, 0);
  // The loop below reads the staff records of all the seats, hence the check that the database has
  // at least that many. With one human manager there is nobody to save for.
  if (db_staff_count >= HUMAN_SEATS && count_human_managers(0) > 1) {
    format_text(text, sizeof text, "Save For");
    const int16_t opener = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, ts_panel(), PIXEL_BLUE, 1, 1,
                                      PIXEL_WHITE, text, 0, 0, 0, tmenu);
    const int16_t managers = ts_menu_of(opener);
    const STAFF* viewer = ts_viewer();
    for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
      const STAFF* m = staff_at(seat_person_index(seat));
      if (!m || m == viewer || m->seat_state != SEAT_ACTIVE || !human_manager_of(m)) continue;
      char name[PERSON_NAME_CAPACITY] = "";
      staff_name(m, name, sizeof name, 1);
      // Managers without a password stay in the list but greyed.
      const bool usable = ts_save_for_manager(m->id) != nullptr;
      ts_menu_item(managers, name, TACTICS_SAVE_FOR, usable ? m->id : 0, usable);
    }
  }
  format_text(text, sizeof text, "Delete");
  ts_menu_item(tmenu, text, TACTICS_DELETE, 0);
  // One of the two commands is shown at most. With no lock on the formation and no password for
  // the viewer there is neither.
  if (f.lock_password[0]) {
    format_text(text, sizeof text, "Unlock");
    ts_menu_item(tmenu, text, TACTICS_UNLOCK, 0);
  } else if (ts_viewer_password()) {
    format_text(text, sizeof text, "Lock");
    ts_menu_item(tmenu, text, TACTICS_LOCK, 0);
  }
  bool separated = false;
  for (int n = 0; n < RECENT_FILES_KEPT; ++n) {
    char path[FILE_BROWSER_PATH_SIZE];
    if (!ts_recent_path(n, path)) continue;
    // The separator waits for the first recent file, so an empty list does not leave a line at the
    // end of the menu.
    if (!separated) add_menu_separator(tmenu);
    separated = true;
    // Numbered by place, not by what is shown: if place 1 is empty, places 0 and 2 read "1." and
    // "3.".
    std::snprintf(text, sizeof text, "%d. %s", n + 1, path);
    ts_menu_item(tmenu, text, TACTICS_RECENT, n);
  }
}

// The menu's file commands. 0 for an action that is none of them.
int ts_file_command(TACTICS_SCREEN_STATE& s, const TS_DIALOG_COLOURS& k, int32_t action, int32_t value) {
  FORMATION& f = s.working.formation;
  const bool unsaved = !f.saved_flag;
  switch (action) {
    case TACTICS_PRESET:
      // Stored before the question is opened, because a Yes comes back without the preset's
      // number.
      ts_set_slot(TACTICS_SLOT_PRESET, value);
      if (unsaved)
        return ts_ask_unsaved(s, k, "Set To Default",
                              "The formation \"<%s - name>\" has not been saved. Set the formation to a default ?",
                              TACTICS_ASK_PRESET);
      return s.apply_preset(value) ? SCREEN_REDRAW_AGAIN : 0;
    case TACTICS_LOAD:
      if (unsaved)
        return ts_ask_unsaved(s, k, "Load Formation",
                              "The formation \"<%s - name>\" has not been saved. Load another formation ?",
                              TACTICS_ASK_LOAD);
      return ts_browse_load(k);
    case TACTICS_LOAD_PRESET_FILE:
      return ts_browse(k, "Load Preset Formation", "Select File", FILE_MODE_OPEN, true, "", TACTICS_PRESET_LOAD_CHOSEN);
    case TACTICS_SAVE: {
      // The file it was last loaded from or saved to while that lies in his tactics
      // folder, else the folder and its name made one safe file name.
      std::string path;
      const char* folder = ts_browser_folder(false);
      if ((s.file.empty() || !safe_folder_file_path(s.file.c_str(), folder, ".tct", &path)) &&
          !safe_folder_file_path(f.name, folder, ".tct", &path))
        return ts_file_message(k, "Save Formation", "Unable To Save", "The formation \"<%s - file>\" could not be saved.",
                               f.name);
      // The finished path goes through the same checks as one from the browser, including the lock
      // of the file it would replace.
      return ts_save_user_file(s, k, path.c_str(), nullptr);
    }
    case TACTICS_SAVE_AS:
      return ts_browse_save(s, k);
    case TACTICS_SAVE_AS_PRESET:
      // Presets are this machine's: a joined machine's seat writes none.
      if (ts_remote_seat()) return 0;
      ts_set_slot(TACTICS_SLOT_SAVE_FOR, 0);
      return ts_browse(k, "Save Formation As Preset", "Enter File Name", FILE_MODE_SAVE, true, "",
                       TACTICS_PRESET_SAVE_CHOSEN);
    case TACTICS_SAVE_FOR:
      // Asked again on the click, as the manager may have left or lost his password since the menu
      // was drawn.
      if (!ts_save_for_manager(value)) {
        ts_screen_error(__LINE__);
        return 0;
      }
      return ts_browse_save(s, k, value);
    case TACTICS_DELETE:
      return ts_browse(k, "Delete Formation", "Select File", FILE_MODE_DELETE, false, nullptr, TACTICS_DELETE_CHOSEN);
    case TACTICS_UNLOCK:
    case TACTICS_LOCK: {
      const bool lock = action == TACTICS_LOCK;
      const char* password = ts_viewer_password();
      // Repeats the menu's conditions: locking needs an unlocked formation and a password,
      // unlocking needs a lock.
      if (s.is_read_only() || (lock ? (f.lock_password[0] || !password) : !f.lock_password[0])) return 0;
      char made[FORMATION_LOCK_SIZE] = {};
      // Made before begin_edit, so a failure leaves the formation and the undo untouched.
      if (lock && !make_formation_lock(password, made)) return 0;
      // Comes before the first write, as in ts_drop_position, the other place here that changes
      // the formation's contents directly.
      s.begin_edit();
      std::memcpy(s.working.formation.lock_password, made, sizeof made);
      // Puts the asterisk after the name and enables "Save" for a formation that came from a file.
      s.working.formation.saved_flag = 0;
      s.working.changed = 1;
      // The stored file already is as asked: nothing to save.
      if ((s.working.formation.locked_flag != 0) == lock) return SCREEN_REDRAW_AGAIN;
      return lock ? ts_ask_unsaved(s, k, "Lock Formation",
                                   "The formation must be saved before the locking takes effect. Save the formation ?",
                                   TACTICS_ASK_SAVE_LOCK)
                  : ts_ask_unsaved(s, k, "Unlock Formation",
                                   "The formation must be saved before the unlocking takes effect. Save the formation ?",
                                   TACTICS_ASK_SAVE_LOCK);
    }
    case TACTICS_RECENT:
      if (value < 0 || value >= RECENT_FILES_KEPT) {
        ts_screen_error(__LINE__);
        return 0;
      }
      ts_set_slot(TACTICS_SLOT_RECENT, value);
      if (unsaved)
        return ts_ask_unsaved(s, k, "Load Formation",
                              "The formation \"<%s - name>\" has not been saved. Load another formation ?",
                              TACTICS_ASK_RECENT);
      return ts_load_recent(s, k);
    default:
      return 0;
  }
}

bool ts_is_file_answer(int32_t code) {
  // Depends on the order of the constants: a new file dialog's code has to fall inside one of
  // these two ranges, or its answer will not reach ts_file_answer. The questions on leaving the
  // screen are handled before this test.
  return (code >= TACTICS_ASK_LOAD && code <= TACTICS_ASK_RECENT) ||
         (code >= TACTICS_ASK_SAVE_LOCK && code <= TACTICS_PRESET_LOAD_CHOSEN);
}

// The answer of a file dialog; the chosen path is freed whatever comes of it.
int ts_file_answer(TACTICS_SCREEN_STATE& s, const TS_DIALOG_COLOURS& k) {
  // Code, answer and file are taken out before clear_dialog_result, and the result is cleared
  // before a new dialog can be opened below.
  const int32_t code = dialog_result.code, answer = dialog_result.answer;
  std::unique_ptr<char[]> chosen(take_dialog_file());
  clear_dialog_result();
  const char* path = chosen ? chosen.get() : nullptr;
  const bool yes = answer == DIALOG_YES;
  if (s.is_read_only()) return 0;  // only an editable screen asks these
  switch (code) {
    case TACTICS_ASK_PRESET:
      return yes && s.apply_preset(ts_slot(TACTICS_SLOT_PRESET)) ? SCREEN_REDRAW_AGAIN : 0;
    case TACTICS_ASK_LOAD:
      // A chain of dialogs: Yes opens the browser, whose own answer comes back in a later event as
      // TACTICS_LOAD_CHOSEN.
      return yes ? ts_browse_load(k) : 0;
    case TACTICS_LOAD_CHOSEN:
      return path ? ts_load_user_file(s, k, path) : 0;
    case TACTICS_PRESET_LOAD_CHOSEN: {
      if (!path) return 0;
      std::string file;
      if (!ts_chosen_file(path, true, &file) || !s.load_formation(file.c_str(), 1))
        return ts_file_message(k, "Load Preset Formation", "Unable To Load",
                               "The preset formation \"<%s - file>\" could not be loaded.", path);
      return SCREEN_REDRAW_AGAIN;
    }
    case TACTICS_SAVE_CHOSEN: {
      if (!path) return 0;
      const int32_t person = ts_slot(TACTICS_SLOT_SAVE_FOR);
      // The manager is tested again, because he may no longer qualify by the time the file has
      // been named. A slot of 0 means an ordinary save and gives null without an error.
      const STAFF* for_manager = person ? ts_save_for_manager(person) : nullptr;
      if (person && !for_manager) {
        ts_screen_error(__LINE__);
        return 0;
      }
      return ts_save_user_file(s, k, path, for_manager);
    }
    case TACTICS_PRESET_SAVE_CHOSEN:
      if (!path) return 0;
      if (ts_remote_seat() || !s.working.formation.save_to_disk(path, 1, 1))
        return ts_file_message(k, "Save Formation As Preset", "Unable To Save",
                               "The formation \"<%s - file>\" could not be saved as preset.", path);
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_DELETE_CHOSEN: {
      if (!path) return 0;
      std::string file;
      if (!ts_chosen_file(path, false, &file))
        return ts_file_message(k, "Delete Formation", "Unable To Delete",
                               "The formation \"<%s - file>\" could not be deleted.", path);
      char creator[FORMATION_CREATOR_SIZE];
      // Looked at before the removal, so a file locked with another password stays where it is.
      if (ts_locked_against_viewer(file.c_str(), creator))
        return ts_file_message(k, "Delete Formation", "Unable To Delete",
                               "The formation \"<%s - file>\" has been locked by <%s - creator>.", path, creator);
      if (std::remove(os_path(file.c_str()).c_str()) != 0)
        return ts_file_message(k, "Delete Formation", "Unable To Delete",
                               "The formation \"<%s - file>\" could not be deleted.", path);
      return SCREEN_REDRAW_AGAIN;
    }
    case TACTICS_ASK_RECENT:
      return yes ? ts_load_recent(s, k) : 0;
    case TACTICS_ASK_SAVE_LOCK:
      return yes ? ts_browse_save(s, k) : 0;
    default:
      return 0;
  }
}

// Indexed by the column number kept in TACTICS_SLOT_COLUMN; 0 is not a column. The ranges are
// relied on elsewhere: from 7 on a list has a heading, 7 to 19 are indexes into kTsGroups, 20 is
// the marking and 21 the marker.
const char* const kTsColumnTexts[22] = {
    nullptr, " Position(s)", " Condition", " Goals", " Form", " Average Rating", " Match Rating", " Passing",
    " Tackling", " Pressing", " Pass To", " Set Pieces (A)", " Set Pieces (D)", " Free Role", " Forward Runs",
    " Run With Ball", " Hold Up Ball", " Long Shots", " Try Through Balls", " Cross Ball",
    " Marking<%s - COMMENT - marking type>", " Marker"};

void ts_draw_menus(const TACTICS_SCREEN_STATE& s) {
  DISPLAY& d = ts_display();
  char text[300];
  static const uint8_t kTsTwo[2] = {1, 1};
  const int16_t bar = d.add_area(110, 80, 360, 100, 2, kTsTwo, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Tactics");
  const int16_t tactics = screen_add_item(bar, 0, 0, kTsBox, ts_panel(), kTsCentred, 1, PIXEL_WHITE, text, 0, 0);
  const int16_t tmenu = ts_menu_of(tactics);
  format_text(text, sizeof text, "Team Instructions");
  ts_menu_item(tmenu, text, TACTICS_TEAM_INSTRUCTIONS, 0);
  format_text(text, sizeof text, "Penalty Takers");
  ts_menu_item(tmenu, text, TACTICS_PENALTY_TAKERS, 0);
  format_text(text, sizeof text, "Set To Default");
  const int16_t presets_opener = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, ts_panel(), PIXEL_BLUE,
                                            1, 1, PIXEL_WHITE, text, 0, 0, 0, tmenu);
  const int16_t presets = ts_menu_of(presets_opener);
  for (int i = 0; tactics_manager && i < tactics_manager->preset_count(); ++i) {
    const FORMATION* f = tactics_manager->get_formation(i, 1);
    // A preset that cannot be had is left out, yet the others keep their index, which is the value
    // apply_preset gets.
    if (!f) continue;
    char name[sizeof f->name + 1];
    std::snprintf(name, sizeof name, "%s", f->name);
    ts_preset_name(name, sizeof name);
    ts_menu_item(presets, name, TACTICS_PRESET, i);
  }
  add_menu_separator(tmenu);
  ts_draw_file_items(s, tmenu);

  format_text(text, sizeof text, "View");
  const int16_t view = screen_add_item(bar, 1, 0, kTsBox, ts_panel(), kTsCentred, 1, PIXEL_WHITE, text, 0, 0);
  const int16_t vmenu = ts_menu_of(view);
  const bool live = s.is_live();
  const int32_t shown = ts_slot(TACTICS_SLOT_COLUMN);
  // Adds one column to the View menu. The column in view is added without an action, so choosing
  // it again does nothing.
  auto column = [&](int c) {
    format_text(text, sizeof text, kTsColumnTexts[c], "");
    if (c == shown)
      d.add_guio(8194, 0, 0, 0, 0, 0, 0, BOX_FILL, ts_panel(), PIXEL_BLUE, 1, 1, PIXEL_WHITE, text, 0, 0, c,
                 vmenu);
    else
      ts_menu_item(vmenu, text, TACTICS_VIEW_COLUMN, c);
  };
  column(1);
  column(2);
  // A live match shows the rating in that match; otherwise columns 3 to 5 offer goals, form and
  // average rating.
  if (live)
    column(6);
  else
    for (int c = 3; c <= 5; ++c) column(c);
  add_menu_separator(vmenu);
  for (int c = 7; c <= 20; ++c) column(c);
  // The marker column is about the present opponents, so it is listed for a live match alone.
  if (live) {
    add_menu_separator(vmenu);
    column(21);
  }

  const int16_t bar2 = d.add_area(530, 80, 780, 100, 2, kTsTwo, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Last Match");
  screen_add_item(bar2, 0, 0, kTsBox, ts_panel(), kTsCentred, 1, PIXEL_WHITE, text, TACTICS_LAST_MATCH, 0);
  format_text(text, sizeof text, "Edit");
  const int16_t edit = screen_add_item(bar2, 1, 0, kTsBox, ts_panel(), kTsCentred, 1, PIXEL_WHITE, text, 0, 0);
  const int16_t emenu = ts_menu_of(edit);
  // Copying, pasting, reflecting and runs work on the positions of one phase of play, so they are
  // greyed in the overview. Undo works in each view.
  const bool zones = s.working.pitch_view != PITCH_OVERVIEW;
  format_text(text, sizeof text, "Undo");
  ts_menu_item(emenu, text, TACTICS_UNDO, 0, s.undo_available != 0);
  format_text(text, sizeof text, "Copy");
  ts_menu_item(emenu, text, TACTICS_COPY, 0, zones);
  format_text(text, sizeof text, "Copy All");
  ts_menu_item(emenu, text, TACTICS_COPY_ALL, 0, zones);
  format_text(text, sizeof text, "Paste");
  ts_menu_item(emenu, text, TACTICS_PASTE, 0, zones && s.clipboard_kind != 0);
  format_text(text, sizeof text, "Reflect");
  ts_menu_item(emenu, text, TACTICS_REFLECT, 0, zones);
  format_text(text, sizeof text, s.working.show_runs ? "Hide Runs" : "Show Runs");
  ts_menu_item(emenu, text, TACTICS_RUNS, 0, zones);
}

// ---- The list ------------------------------------------------------------------------------

struct TS_INSTRUCTION_GROUP {
  const char* values[5];
  // Parallel to values. These are full 64-bit masks, so Try Through Balls and Cross Ball carry
  // their shift here, whereas kTdPlayerGroups in the player dialog has the same bits as a separate
  // high word. A change in one table has to be made in both.
  uint64_t bits[5];
  int count;
};
// Columns 7..19 in cycle order; the first value of the first four groups is "team".
const TS_INSTRUCTION_GROUP kTsGroups[13] = {
    {{"Team<%s - COMMENT - passing instruction>", "Mixed<%s - COMMENT - passing instruction>",
      "Short<%s - COMMENT - passing instruction>", "Direct<%s - COMMENT - passing instruction>",
      "Long<%s - COMMENT - passing instruction>"},
     {1, 2, 4, 8, 16},
     5},
    {{"Team<%s - COMMENT - tackling>", "Normal<%s - COMMENT - tackling>", "Easy<%s - COMMENT - tackling>",
      "Hard<%s - COMMENT - tackling>"},
     {512, 1024, 2048, 4096},
     4},
    {{"Team<%s - COMMENT - pressing>", "No<%s - COMMENT - pressing>", "Yes<%s - COMMENT - pressing>"},
     {8192, 16384, 32768},
     3},
    {{"R/L/C<%s - COMMENT - pass to>", "Left<%s - COMMENT - pass to>", "Centre<%s - COMMENT - pass to>",
      "Right<%s - COMMENT - pass to>"},
     {32, 64, 128, 256},
     4},
    {{"Normal<%s - COMMENT - normal position for attacking set pieces>",
      "Back<%s - COMMENT - drop back for attacking set pieces>",
      "Forward<%s - COMMENT - push forward for attacking set pieces>"},
     {65536, 0x40000000, 131072},
     3},
    {{"Normal<%s - COMMENT - normal position for defensive set pieces>",
      "Back<%s - COMMENT - drop back for defensive set pieces>",
      "Forward<%s - COMMENT - push forward for defensive set pieces>"},
     {262144, 524288, 0x80000000ull},
     3},
    {{"No", "Yes"}, {0x100000, 0x200000}, 2},
    {{"No", "Yes"}, {0x400000, 0x800000}, 2},
    {{"No", "Yes"}, {0x1000000, 0x2000000}, 2},
    {{"No", "Yes"}, {0x4000000, 0x8000000}, 2},
    {{"No", "Yes"}, {0x10000000, 0x20000000}, 2},
    {{"No", "Yes"}, {0x2ull << 32, 0x1ull << 32}, 2},
    {{"No", "Yes"}, {0x8ull << 32, 0x4ull << 32}, 2},
};

// Draws what the chosen column says about one player. row is his place in the sheet, list_row the
// line in the table, which is one further down when there is a heading. A column that needs a
// formation slot leaves the cell empty for a player who is not on the pitch.
void ts_draw_value_cell(const TACTICS_SCREEN_STATE& s, int16_t table, int row, int list_row, int column) {
  DISPLAY& d = ts_display();
  char text[200] = "";
  int slot_no = 0;
  const bool on = s.is_on_pitch(row, &slot_no, 0) != 0;
  const STAFF* person = s.row_person(row, 0);
  const PLAYER* data = player_data_of(person);
  const uint16_t colour = PIXEL_WHITE, dim = greyed_text_colour(ts_panel());
  // An action of 0 makes the cell a plain label, which is how a read-only screen shows the same
  // text without a click.
  auto cell = [&](int c, const char* t, uint16_t col, int32_t action = 0, int32_t value = 0) {
    d.add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, c, list_row, 0, 0, 0, 1, 1, col, t, 0, action, value,
               table);
  };
  if (column == 1) {
    if (data) position_name(data, text, sizeof text, 0);
    cell(6, text, on ? colour : dim);
  } else if (column >= 3 && column <= 5) {
    // The season's goals or average rating from the player's statistics, or his form.
    if (data && player_stats) {
      if (column == 4)
        player_stats->form_text(data, text, sizeof text);
      else
        player_stats->cell_text(data, is_national_team(s.club) ? 5 : 6, column == 3 ? 2 : 17, text, sizeof text, 0, 0,
                                1);
    }
    cell(6, text, on ? colour : dim);
  } else if (column == 2 || column == 6) {
    uint16_t note_colour = 0;
    s.row_marker_text(row, text, sizeof text, &note_colour, 0);
    cell(6, text, note_colour);
    if (column == 2) {
      const int condition = s.row_condition(row, 0);
      // Clears the marker text left in the buffer, since a condition of 0 prints nothing. For a
      // player in the sheet, -1 gives "Inj", 0 an empty cell and 87 gives "87%".
      text[0] = 0;
      if (condition < 1 && person && condition != 0)
        format_text(text, sizeof text, "Inj");
      else if (condition != 0)
        std::snprintf(text, sizeof text, "%d%%", condition);
      cell(7, text, colour);
    } else {
      const int rating = s.row_match_rating(row, 0), goals = s.row_goals(row, 0);
      // With nothing to show the format itself is empty and the number is ignored.
      std::snprintf(text, sizeof text, rating > 0 ? "%d" : "", rating);
      cell(7, text, colour);
      std::snprintf(text, sizeof text, goals > 0 ? "%d" : "", goals);
      cell(8, text, colour);
    }
  } else if (column >= 7 && column <= 19 && on && slot_no < FORMATION_SLOTS) {
    const TS_INSTRUCTION_GROUP& g = kTsGroups[column - 7];
    const uint64_t words = s.working.formation.get_player_instructions(slot_no);
    // Falls back to the first value, "team" where the group has one, when none of the group's bits
    // is set.
    int current = 0;
    for (int i = 0; i < g.count; ++i)
      if (words & g.bits[i]) current = i;
    format_text(text, sizeof text, g.values[current], "");
    // A click moves on to the next value, and the remainder leads from the last back to the first:
    // with five passing values, (4 + 1) % 5 = 0.
    const uint64_t next = g.bits[(current + 1) % g.count];
    // Slot and bit share one number, as a widget has a single value. The bit's index is below 64,
    // so slot 3 with index 5 makes 3 * 64 + 5 = 197, and the event function gets back 197 / 64 = 3
    // and 197 % 64 = 5.
    const int32_t value = slot_no * 64 + instruction_bit_index(uint32_t(next), uint32_t(next >> 32));
    cell(5, text, current == 0 && column <= 10 ? dim : colour, s.is_read_only() ? 0 : TACTICS_INSTRUCTION_CELL,
         value);
  } else if (column == 20 && on && slot_no < FORMATION_SLOTS) {
    const uint8_t type = s.working.formation.get_marking_type(slot_no);
    const STAFF* marked = s.marked_person(row, 0);
    if (type & MARKING_MAN_TO_MAN) {
      if (marked) {
        char initials[PERSON_NAME_CAPACITY] = "";
        staff_name(marked, initials, sizeof initials, 6);
        format_text(text, sizeof text, "Man (<%s - initials>)<%s - COMMENT - man to man marking>", initials, "");
      } else {
        format_text(text, sizeof text, "Man<%s - COMMENT - man to man marking>", "");
      }
    } else if (type & MARKING_ZONAL) {
      format_text(text, sizeof text, "Zonal<%s - COMMENT - zonal marking>", "");
    } else {
      format_text(text, sizeof text, "None<%s - COMMENT - no marking>", "");
    }
    // Also a bit index, packed like an instruction: 1 follows no marking, 2 follows zonal and 0
    // follows man marking, so three clicks go round.
    const uint8_t next = (type & MARKING_NONE) ? 1 : (type & MARKING_ZONAL) ? 2 : 0;
    cell(5, text, colour, s.is_read_only() ? 0 : TACTICS_MARKING_CELL, slot_no * 64 + next);
  } else if (column == 21) {
    const STAFF* marker = s.marker_of(row, 0);
    if (marker) {
      staff_name(marker, text, sizeof text, 1);
      cell(5, text, colour, is_national_team(s.club) ? 2012 : LINK_PERSON, marker->id);
    } else {
      cell(5, "--", colour);
    }
  }
}

void ts_draw_list(const TACTICS_SCREEN_STATE& s) {
  DISPLAY& d = ts_display();
  const int32_t column = ts_slot(TACTICS_SLOT_COLUMN);
  const bool header = column >= 7;
  // Relative widths of the nine columns; a width of 0 is an unused column. The sets differ from
  // column 5 on, to suit what ts_draw_value_cell puts there: one wide cell, a text, a marker with
  // a percentage, or a marker with rating and goals.
  static const uint8_t kWide[9] = {14, 1, 5, 1, 60, 45, 0, 0, 0};
  static const uint8_t kTsFew[9] = {14, 1, 5, 1, 60, 15, 30, 0, 0};
  static const uint8_t kTsCondition[9] = {14, 1, 5, 1, 60, 15, 16, 14, 0};
  static const uint8_t kTsRating[9] = {14, 1, 5, 1, 60, 15, 16, 7, 7};
  const uint8_t* weights = header ? kWide : column == 2 ? kTsCondition : column == 6 ? kTsRating : kTsFew;
  d.add_area(110, 145, 440, 545, 1, nullptr, 1, nullptr, kTsBox, ts_panel(), -1);
  const int top = header ? 145 : 153, bottom = header ? 545 : 537, rows = header ? 21 : 20;
  const int16_t table = d.add_area(110, top, 440, bottom, 9, weights, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  // The drop targets lie in a grid of their own over the table. The weights 14 + 112 = 126 equal
  // the sum of each set above, so the edge after the shirt column falls in the same place in both.
  static const uint8_t kTsTargets[2] = {14, 112};
  const int16_t targets = d.add_area(110, top, 440, bottom, 2, kTsTargets, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[200];
  if (header) {
    format_text(text, sizeof text, kTsColumnTexts[column], "");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 5, 0, 16, 0, 0, 1, 1, PIXEL_WHITE, text, 0, 0, 0, table);
  }
  const bool editable = !s.is_read_only();
  // The bench in a light blue that reads on the panel.
  const uint16_t dim = greyed_text_colour(ts_panel()), navy = PIXEL_SKY_BLUE;
  // Stays -1 when the captain is not in the sheet; the mark then goes to row 0 in yellow instead
  // of white.
  int captain_row = -1;
  for (int r = 0; r < TACTICS_ROWS && captain_row < 0; ++r) {
    const STAFF* p = s.row_person(r, 0);
    if (p && p->id == s.working.captain) captain_row = r;
  }
  // Players beyond the starting places and the bench are greyed, once the fixture that sets the
  // bench size is known.
  const int allowed = FORMATION_SLOTS + s.bench_places();
  // sub_count is taken off what the match still allows: with 3 left and 2 in this sheet another
  // may come on, with 3 in the sheet none.
  const bool may_bring_on = s.is_live() && s.may_substitute && s.subs_left() > s.working.sub_count;
  for (int r = 0; r < TACTICS_ROWS; ++r) {
    const int lr = header ? r + 1 : r;
    if (editable)
      d.add_guio(kTsRowTarget, 0, 0, 0, 0, 1, lr, 0, 0, 0, 0, 0, 0, nullptr, 0, TACTICS_ROW, r, targets);
    if (column == 2 || column == 6) {
      const uint32_t kind = editable ? kTsDrag : GUIO_LABEL;
      // When takers are being chosen, the penalty numbers take the place of the captain's mark in
      // column 5.
      if (s.penalty_takers) {
        int k = -1;
        for (int i = 0; i < TACTICS_PENALTY_ORDER && k < 0; ++i)
          if (s.working.penalty_order[i] == r) k = i;
        if (k >= 0) {
          // Counted from 1 for display, while the widget's value stays the index from 0. From the
          // sixth taker on the number is greyed.
          format_text(text, sizeof text, "pen <%d - number>", k + 1);
          d.add_guio(kind, 0, 0, 0, 0, 5, lr, 0, 0, 0, 1, 1, k >= 5 ? dim : PIXEL_WHITE, text, 0,
                     editable ? TACTICS_PENALTY_MARK : 0, k, table);
        }
      } else if (r == captain_row || (captain_row < 0 && r == 0)) {
        format_text(text, sizeof text, "capt");
        d.add_guio(kind, 0, 0, 0, 0, 5, lr, 0, 0, 0, 1, 1, captain_row < 0 ? PIXEL_YELLOW : PIXEL_WHITE, text, 0,
                   editable ? TACTICS_CAPTAIN : 0, 0, table);
      }
    }
    s.row_shirt_text(r, text, 10, 0, 0);
    const bool greyed = s.fixture_known && r >= allowed;
    const bool movable = editable && !greyed && (s.is_on_pitch(r, nullptr, 0) || (may_bring_on && s.is_on_bench(r, 0)));
    // Without the action a label can neither start nor receive a swap, because ts_handle_drag asks
    // for TACTICS_ROW_LABEL at both ends.
    d.add_guio(movable ? kTsDrag : GUIO_LABEL, 0, 0, 0, 0, 0, lr, kTsBox, ts_panel(), 0, greyed ? kTsGreyed : kTsCentred,
               1, r < FORMATION_SLOTS ? PIXEL_WHITE : navy, text, 0, movable ? TACTICS_ROW_LABEL : 0, r, table);
    if (editable) d.add_guio(770, 0, 0, 0, 0, 0, lr, 0, 0, 0, 0, 0, 0, nullptr, 0, TACTICS_ROW, r, targets);
    if (s.is_live()) {
      if (s.row_bookings(r, 0))
        d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2, lr, 0x20030, PIXEL_YELLOW, 0, 0, 1, 0, nullptr, 0, 0, 0, table);
      // The red card goes into the same cell after the yellow one, and takes a different box style
      // when there is a booking underneath.
      if (s.row_sent_off(r, 0))
        d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2, lr, s.row_bookings(r, 0) ? 0x40030 : 0x20030, PIXEL_RED, 0, 0, 1, 0,
                   nullptr, 0, 0, 0, table);
    }
    s.row_name(r, text, 100, 0, 1, 0);
    const STAFF* person = s.row_person(r, 0);
    // Man of the match comes first, so his name stays yellow even when he has left the pitch.
    const uint16_t name_colour = s.is_man_of_the_match(r, 0)  ? PIXEL_YELLOW
                                 : s.is_on_pitch(r, nullptr, 0) ? PIXEL_WHITE
                                                                : dim;
    d.add_guio(person ? 514 : GUIO_LABEL, 0, 0, 0, 0, 4, lr, 0, 0, 0, 1, 2, name_colour, text, 0,
               person ? (is_national_team(s.club) ? 2012 : LINK_PERSON) : 0, person ? person->id : 0, table);
    ts_draw_value_cell(s, table, r, lr, column);
  }
}

// ---- The pitch ------------------------------------------------------------------------------

TS_PITCH_INNER ts_pitch_inner() {
  TS_PITCH_INNER p;
  // The pitch's outer rectangle less 8 pixels a side: 450 + 8, 145 + 8, 780 - 8 and 545 - 8. Event
  // handling draws no pitch and so cannot ask draw_pitch for these edges. They have to match what
  // it reports, or drops will land beside the places shown.
  p.l = 458, p.t = 153, p.r = 772, p.b = 537;
  return p;
}

// Gives the pixel of a position code, or false when it has none. Drawing and the drop search both
// use it, so a disc snaps to the point where it will then be drawn.
bool ts_slot_point(const TACTICS_SCREEN_STATE& s, uint16_t code, const TS_PITCH_INNER& in, int* x, int* y) {
  const bool spread = s.working.formation.find_role_slot(code, s.is_live() ? s.working.players : nullptr);
  return pitch_position_point(code, in.l, in.t, in.r, in.b, x, y, spread) != 0;
}

// The centre of a square of the 27 x 36 grid.
void ts_square_centre(const TS_PITCH_INNER& in, PITCH_SQUARE q, int* x, int* y) {
  const int W = in.r - in.l, H = in.b - in.t;
  // Rows count from the bottom of the pitch. With the inner edges 458, 153, 772 and 537, square
  // (13, 17) has its left edge at 458 + 151 = 609 and x = 609 + 5 = 614; y = 537 - (181 + 11) + 5
  // = 350.
  const int a = in.l + q.x * W / 27;
  *x = a + (W / 27) / 2;
  *y = in.b - (q.y * H / 36 + W / 27) + W / 54;
}

void ts_draw_disc(const TACTICS_SCREEN_STATE& s, int slot_no, int x, int y, int half_h_top, int half_h_bottom,
               uint16_t first, uint16_t second, int duplicate, bool pending) {
  DISPLAY& d = ts_display();
  const int row = s.row_of_slot(slot_no, nullptr, 0);
  char shirt[10] = "";
  // A row of TACTICS_ROWS or more means that nobody fills the slot, and the disc then has no
  // number.
  if (row < TACTICS_ROWS) s.row_shirt_text(row, shirt, sizeof shirt, 0, 0);
  const bool keeper = s.working.formation.get_position(slot_no) & POSITION_GOALKEEPER;
  uint16_t fill = keeper ? ts_keeper_fill(s) : second, letter = keeper ? ts_panel() : first;
  // Comes after the choice of kit or keeper colours and overrides both.
  if (pending) fill = make_colour(0, 64, 0), letter = make_colour(0, 128, 0);
  // A second disc 4 pixels up and to the left shows that another player shares the place. It is
  // drawn first so that it lies behind the numbered one.
  if (duplicate)
    d.add_guio(GUIO_LABEL, x - 17, y - half_h_top - 4, x + 9, y + half_h_bottom - 4, 0, 0, kTsDiscStyle, fill, 0, 0, 1,
               letter, nullptr, 0, 0, 0, -1);
  const bool editable = !s.is_read_only();
  // The disc's value is the formation slot, not the row of the sheet, as a drop changes the
  // formation.
  d.add_guio(editable ? kTsDisc : GUIO_LABEL, x - 13, y - half_h_top, x + 13, y + half_h_bottom, 0, 0, kTsDiscStyle, fill,
             0, kTsCentred, 1, letter, shirt, 0, editable ? TACTICS_DISC : 0, slot_no, -1);
  // The ring is one pixel larger on each side than the disc, so it frames a moved position without
  // covering the number.
  if (s.is_position_moved(slot_no))
    d.add_guio(GUIO_LABEL, x - 14, y - half_h_top - 1, x + 14, y + half_h_bottom + 1, 0, 0, kTsRingStyle, letter, 0, 0,
               0, letter, nullptr, 0, 0, 0, -1);
}

void ts_draw_pitch_area(const TACTICS_SCREEN_STATE& s) {
  DISPLAY& d = ts_display();
  char text[100];
  static const uint8_t kTsThree[3] = {1, 1, 1};
  const int16_t tabs = d.add_area(450, 105, 780, 140, 3, kTsThree, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  static const char* const kTsTabs[3] = {"Overview", "With Ball", "Without Ball"};
  // The views are numbered from 1 and the tabs from 0. The tab in view has no action, and a
  // read-only screen offers the overview alone.
  for (int v = 1; v <= 3; ++v) {
    format_text(text, sizeof text, kTsTabs[v - 1]);
    if (v == s.working.pitch_view)
      screen_add_box(tabs, v - 1, 0, 2096, ts_panel(), kTsCentred, 1, PIXEL_WHITE, text);
    else if (s.is_read_only() && v != PITCH_OVERVIEW)
      screen_add_box(tabs, v - 1, 0, kTsBox, ts_panel(), kTsGreyed, 1, PIXEL_WHITE, text);
    else
      screen_add_item(tabs, v - 1, 0, kTsBox, ts_panel(), kTsCentred, 1, PIXEL_WHITE, text, TACTICS_PITCH_VIEW, v);
  }
  TS_PITCH_INNER in;
  // Returns the inner edges that the rest of the drawing is measured from.
  draw_pitch(kTsPitchLeft, kTsPitchTop, kTsPitchRight, kTsPitchBottom, &in.l, &in.t, &in.r, &in.b, 0, -1, kTsPitchScale);
  uint16_t first = 0, second = 0;
  ts_kit_colours(s, &first, &second);
  const bool editable = !s.is_read_only();
  const uint16_t run_green = make_colour(0, 128, 0);
  const int W = in.r - in.l, H = in.b - in.t;
  if (s.working.pitch_view == PITCH_OVERVIEW) {
    for (int k = 0; k < FORMATION_SLOTS; ++k) {
      int pending = 0;
      if (s.row_of_slot(k, &pending, 0) >= TACTICS_ROWS) continue;
      const uint16_t at = s.working.formation.get_position(k, 0), run = s.working.formation.get_position(k, 1);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      // No arrow when the run ends where the player stands, or when one of the two codes has no
      // point on the pitch.
      if (at == run || !ts_slot_point(s, at, in, &x0, &y0) || !ts_slot_point(s, run, in, &x1, &y1)) continue;
      // A run onto a team-mate's place stops at his disc (or, coming from below, at his name).
      const uint8_t there = s.working.formation.find_slot(run);
      if (there < FORMATION_SLOTS && s.row_of_slot(there, nullptr, 0) < TACTICS_ROWS) {
        // Mostly sideways, 13 pixels are half a disc's width. A run upwards to y = 300 ends at
        // 316, the lower edge of the name, and one downwards to y = 400 ends at 382, the top of
        // the disc.
        if (std::abs(x1 - x0) >= std::abs(y1 - y0))
          x1 += x1 > x0 ? -13 : 13;
        else
          y1 += y1 < y0 ? 16 : -18;
      }
      const uint16_t c = pending ? run_green : PIXEL_WHITE;
      d.add_guio(GUIO_LABEL, x0, y0, x1, y1, 0, 0, kTsShaft, c, 0, 0, 0, c, nullptr, 0, 0, 0, -1);
      const double angle = std::atan2(double(y1 - y0), double(x1 - x0));
      // The arrowhead is two 8-pixel strokes back from the tip, about 26 degrees to either side of
      // the shaft. For a run to the right they end 7 pixels back and 3 above or below.
      for (const double side : {0.4487989505, -0.4487989505}) {
        const int hx = x1 - int(8 * std::cos(angle + side)), hy = y1 - int(8 * std::sin(angle + side));
        d.add_guio(GUIO_LABEL, x1, y1, hx, hy, 0, 0, BOX_LINE, c, 0, 0, 0, c, nullptr, 0, 0, 0, -1);
      }
    }
    // One target over the whole pitch, where discs and run handles are let go. The discs are drawn
    // after it and lie on top.
    d.add_guio(editable ? kTsTarget : GUIO_LABEL, in.l, in.t, in.r, in.b, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0,
               editable ? TACTICS_PITCH_TARGET : 0, 0, -1);
    for (int k = 0; k < FORMATION_SLOTS; ++k) {
      int pending = 0, duplicate = 0;
      const uint8_t row = s.row_of_slot(k, &pending, 0);
      // A slot that gets false has no disc of its own here. For the others duplicate tells whether
      // to draw the second disc behind.
      if (row >= TACTICS_ROWS || !s.working.formation.is_duplicate_position(k, &duplicate)) continue;
      int x = 0, y = 0;
      if (!ts_slot_point(s, s.working.formation.get_position(k, 0), in, &x, &y)) continue;
      ts_draw_disc(s, k, x, y, 18, 8, first, second, duplicate, pending != 0);
      if (editable)
        d.add_guio(kTsHandle, x - 13, y - 18, x + 13, y + 8, 0, 0, kTsRingStyle, 0, 0, 0, 1, 0, nullptr, 0,
                   TACTICS_RUN_HANDLE, k, -1);
      s.row_name(row, text, sizeof text, 0, 5, 0);
      d.add_guio(GUIO_LABEL, x - 30, y + 6, x + 30, y + 16, 0, 0, 1, 0, 0, kTsCentred, 1, pending ? run_green : PIXEL_WHITE,
                 text, 0, 0, 0, -1);
    }
    return;
  }
  const uint16_t grid = make_colour(0, 96, 0);
  // Three columns by four rows of zones, row 0 at the bottom. The value packs both: column 2, row
  // 3 is 203, and the event function gets 203 / 100 = 2 and 203 % 100 = 3.
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 4; ++k)
      d.add_guio(editable ? kTsZone : GUIO_LABEL, in.l + j * W / 3, in.b - (k + 1) * H / 4, in.l + (j + 1) * W / 3,
                 in.b - k * H / 4, 0, 0, kTsGridStyle, grid, 0, 0, 0, grid, nullptr, 0, editable ? TACTICS_ZONE : 0,
                 j * 100 + k, -1);
  // Frames a zone one pixel outside its edges, so the frame stands clear of the grid lines.
  auto outline = [&](const int16_t* z, uint16_t c) {
    d.add_guio(GUIO_LABEL, in.l + z[0] * W / 3 - 1, in.b - (z[1] + 1) * H / 4 - 1, in.l + (z[0] + 1) * W / 3 + 1,
               in.b - z[1] * H / 4 + 1, 0, 0, kTsGridStyle, c, 0, 0, 0, c, nullptr, 0, 0, 0, -1);
  };
  if (s.working.show_runs) {
    for (int k = 0; k < FORMATION_SLOTS; ++k) {
      int pending = 0;
      if (s.row_of_slot(k, &pending, 0) >= TACTICS_ROWS) continue;
      PITCH_SQUARE from{}, to{};
      // The arrow leads from the player's square in the zone chosen before to his square in the
      // present one, so it shows how he moves as the ball does.
      s.get_previous_position_value(k, &from);
      s.get_position_value(k, &to);
      int x0, y0, x1, y1;
      ts_square_centre(in, from, &x0, &y0);
      ts_square_centre(in, to, &x1, &y1);
      const uint16_t c = pending ? run_green : PIXEL_WHITE;
      d.add_guio(GUIO_LABEL, x0, y0, x1, y1, 0, 0, kTsShaft, c, 0, 0, 0, c, nullptr, 0, 0, 0, -1);
    }
    // The earlier zone is framed only when it differs, and before the present one, whose white
    // frame lies on top.
    if (s.working.previous_zone[0] != s.working.zone[0] || s.working.previous_zone[1] != s.working.zone[1])
      outline(s.working.previous_zone, greyed_text_colour(ts_panel()));
  }
  outline(s.working.zone, PIXEL_WHITE);
  d.add_guio(editable ? kTsTarget : GUIO_LABEL, in.l, in.t, in.r, in.b, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0,
             editable ? TACTICS_PITCH_TARGET : 0, 0, -1);
  for (int k = 0; k < FORMATION_SLOTS; ++k) {
    int pending = 0, later = 0;
    if (s.row_of_slot(k, &pending, 0) >= TACTICS_ROWS) continue;
    // Like the duplicates of the overview, but for the phase and zone in view: false skips the
    // slot, and later asks for the second disc.
    if (!s.working.formation.shares_actual_position(k, s.phase(), s.working.zone[0], s.working.zone[1], &later))
      continue;
    PITCH_SQUARE q{};
    s.get_position_value(k, &q);
    int x, y;
    ts_square_centre(in, q, &x, &y);
    ts_draw_disc(s, k, x, y, 13, 13, first, second, later, pending != 0);
  }
}

// ---- Drops ----------------------------------------------------------------------------------

// The nearest of the 31 position codes to the point, 0 when none lies within reach.
uint16_t ts_nearest_code(const TACTICS_SCREEN_STATE& s, int x, int y) {
  // Uses the fixed edges, since this runs while an event is handled and not while drawing.
  const TS_PITCH_INNER in = ts_pitch_inner();
  uint16_t best = 0;
  int best_distance = kTsFar;
  for (const uint16_t code : POSITION_CODES) {
    int px = 0, py = 0;
    if (!ts_slot_point(s, code, in, &px, &py)) continue;
    const int dist = int(std::sqrt(double(px - x) * (px - x) + double(py - y) * (py - y)));
    // Strictly nearer, so of two positions at the same distance the first in POSITION_CODES wins.
    if (dist < best_distance) best = code, best_distance = dist;
  }
  return best;
}

// Moves a slot's place, or its run, to where the dragged frame was let go. The overview and runs
// take the position code nearest to the frame's centre; the two phase views take the grid square
// the frame covers most. Returns 0 when nothing changed.
int ts_drop_position(TACTICS_SCREEN_STATE& s, int slot_no, int x0, int y0, int x1, int y1, bool run) {
  if (slot_no < 0 || slot_no >= FORMATION_SLOTS) {
    ts_screen_error(__LINE__);
    return 0;
  }
  const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  if (s.working.pitch_view != PITCH_OVERVIEW && !run) {
    const TS_PITCH_INNER in = ts_pitch_inner();
    const int W = in.r - in.l, H = in.b - in.t;
    int best_area = 0;
    PITCH_SQUARE best{};
    for (int c = 0; c < PITCH_SQUARE_COLUMNS; ++c)
      for (int r = 0; r < PITCH_SQUARE_ROWS; ++r) {
        // Multiplying before dividing makes neighbouring squares share their edges although 314 is
        // no multiple of 27: column 0 runs from 458 to 469, column 1 from 469 to 481.
        const int ax0 = in.l + c * W / 27, ax1 = in.l + (c + 1) * W / 27;
        const int ay0 = in.b - (r + 1) * H / 36, ay1 = in.b - r * H / 36;
        const int w = std::min(ax1, x1) - std::max(ax0, x0), h = std::min(ay1, y1) - std::max(ay0, y0);
        // Both sides of the overlap must be positive, as two negative ones would multiply to a
        // positive area.
        if (w > 0 && h > 0 && w * h > best_area) best_area = w * h, best = {int16_t(c), int16_t(r)};
      }
    if (best_area == 0) return 0;
    PITCH_SQUARE mine{};
    s.get_position_value(slot_no, &mine);
    // Dropped on his own square: leaving here keeps the move from counting as a change.
    if (mine.x == best.x && mine.y == best.y) return 0;
    const uint8_t other = s.working.formation.find_slot_at(s.phase(), s.working.zone[0], s.working.zone[1], best);
    // A square that is taken means an exchange, so two players are not put on one square by a
    // drag.
    if (other < FORMATION_SLOTS && other != slot_no) return s.swap_position_values(slot_no, other);
    return s.set_position_value(slot_no, best);
  }
  const uint16_t code = ts_nearest_code(s, cx, cy);
  if (!code || s.is_read_only()) return 0;
  if (run) {
    // The same run again is no change. Returning before begin_edit leaves changed alone, so Cancel
    // has nothing new to ask about.
    if (s.working.formation.get_position(slot_no, 1) == code) return 0;
    s.begin_edit();
    s.working.formation.set_position(slot_no, code, 1);
    s.working.changed = 1;
    return 1;
  }
  const uint8_t holder = s.working.formation.find_slot(code);
  if (holder == slot_no) return 0;
  s.begin_edit();
  // An occupied place is exchanged with its holder, who gets the place the dragged player left.
  if (holder < FORMATION_SLOTS)
    s.working.formation.swap_positions(slot_no, holder);
  else
    s.working.formation.set_position(slot_no, code, 0);
  s.working.changed = 1;
  return 1;
}

int32_t ts_widget_action(int w) { return ts_display().valid_guio(w) ? ts_display().guios[w].action : 0; }
int32_t ts_widget_value(int w) { return ts_display().valid_guio(w) ? ts_display().guios[w].user_value2 : 0; }

int ts_handle_drag(TACTICS_SCREEN_STATE& s, int hit) {
  DISPLAY& d = ts_display();
  const int target = d.guio_drop_target(hit);
  // A draggable widget that was just clicked comes here as well. Without a valid target nothing
  // happens.
  if (!d.valid_guio(hit) || !d.valid_guio(target)) return 0;
  const int32_t from = ts_widget_action(hit), to = ts_widget_action(target);
  const int32_t value = ts_widget_value(hit), target_value = ts_widget_value(target);
  const GUIO& g = d.guios[hit];
  // What a drag means depends on the actions at both its ends, so the pairs are tested in turn;
  // one that is not listed does nothing.
  if (from == TACTICS_CAPTAIN && to == TACTICS_ROW) return s.set_captain(target_value) ? SCREEN_REDRAW_AGAIN : 0;
  if (from == TACTICS_PENALTY_MARK && to == TACTICS_ROW) {
    // A penalty place can be given to a player on the pitch alone; the captain's mark has no such
    // test here.
    if (!s.is_on_pitch(target_value, nullptr, 0)) return 0;
    return s.set_penalty_taker(value, target_value) ? SCREEN_REDRAW_AGAIN : 0;
  }
  // Dropping one penalty number on another exchanges the two places in the order.
  if (from == TACTICS_PENALTY_MARK && to == TACTICS_PENALTY_MARK && value != target_value)
    return s.swap_penalty_takers(value, target_value) ? SCREEN_REDRAW_AGAIN : 0;
  if (from == TACTICS_ROW_LABEL && to == TACTICS_ROW_LABEL && value != target_value)
    return s.swap_players(value, target_value) ? SCREEN_REDRAW_AGAIN : 0;
  if ((from == TACTICS_DISC || from == TACTICS_RUN_HANDLE) && to == TACTICS_PITCH_TARGET) {
    // Where the disc was let go, as the machine of the seat reported it (a remote one's
    // report too): a frame off the screen or turned inside out lands nowhere.
    if (g.drop_x0 < 0 || g.drop_y0 < 0 || g.drop_x1 >= SCREEN_WIDTH || g.drop_y1 >= SCREEN_HEIGHT ||
        g.drop_x0 > g.drop_x1 || g.drop_y0 > g.drop_y1)
      return 0;
    // The result is not used: the screen is redrawn even when nothing changed, which shows the
    // disc at its proper place again.
    ts_drop_position(s, value, g.drop_x0, g.drop_y0, g.drop_x1, g.drop_y1, from == TACTICS_RUN_HANDLE);
    return SCREEN_REDRAW_AGAIN;
  }
  return 0;
}

void ts_finish(bool commit) {
  // Dropping the state is what makes Cancel work: close_tactics_screen commits a state that is
  // still held, and finds none once this has run. On Ok it likewise prevents a second commit.
  if (TACTICS_SCREEN_STATE* s = ts_current_state())
    if (commit) s->commit();
  ts_drop_state();
}

int ts_last_match(const TACTICS_SCREEN_STATE& s) {
  const std::vector<FIXTURE> before = club_fixtures_around(s.club, s.second_team, false);
  // Goes backwards to the last fixture that was played and stops there. If that match is not
  // stored, an older one is not shown in its place.
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    if (!is_played_fixture(*it)) continue;
    if (match_stats_store &&
        match_stats_store->is_match_of(it->match_number, it->home_id, it->away_id, it->day, it->year) == 1) {
      // Opens with the stored match's number and no running match.
      open_tactics_screen(s.club, s.second_team, nullptr, 0, it->match_number, 0);
      return SCREEN_REDRAW;
    }
    // The last argument tells the two messages apart: 1 for a match that was played but is not
    // kept, 0 for no match played.
    return last_match_missing_message(s.club, s.second_team, 1);
  }
  return last_match_missing_message(s.club, s.second_team, 0);
}

void ts_draw_screen() {
  TACTICS_SCREEN_STATE* state = ts_current_state();
  if (!state) return;
  const TACTICS_SCREEN_STATE& s = *state;
  DISPLAY& d = ts_display();
  set_random_background();
  char text[300];
  uint16_t first = 0, second = 0;
  s.get_title(text, sizeof text, &first, &second);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kTsBox, second, second, kTsCentred, 7, first, text, 0, 0, 0, -1);
  draw_menubar(4, 0);
  if (s.is_read_only()) {
    format_text(text, sizeof text, "Team Instructions");
    screen_add_item_at(110, 80, 235, 100, kTsBox, ts_panel(), kTsCentred, 1, PIXEL_WHITE, text,
                       TACTICS_TEAM_INSTRUCTIONS, 0);
  } else {
    ts_draw_menus(s);
  }
  // The asterisk marks changes that are not yet in a formation file. It is separate from
  // working.changed, which decides whether Cancel asks.
  std::snprintf(text, sizeof text, "%s%s", s.working.formation.name, s.working.formation.saved_flag ? "" : "*");
  d.add_guio(GUIO_LABEL, 110, 105, 440, 140, 0, 0, 2, ts_panel(), 0, kTsCentred, 3, PIXEL_WHITE, text, 0, 0, 0,
             -1);
  if (s.working.formation.lock_password[0]) {
    format_text(text, sizeof text, "LOCKED  ");
    d.add_guio(GUIO_LABEL, 340, 105, 440, 125, 0, 0, 1, 0, 0, 76, 1, PIXEL_WHITE, text, 0, 0, 0, -1);
  }
  ts_draw_list(s);
  ts_draw_pitch_area(s);
  // The read-only screen is part of the history and gets its back and next buttons. The editable
  // one is stacked and is left by Cancel or Ok.
  if (s.is_read_only()) {
    add_back_next_buttons(!screen_manager.is_at_history_start(0), !screen_manager.is_at_history_end());
  } else {
    static const uint8_t kTsFooter[2] = {3, 1};
    const int16_t footer = d.add_area(100, 555, 790, 590, 2, kTsFooter, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    format_text(text, sizeof text, "Cancel");
    screen_add_item(footer, 0, 0, kTsBox, ts_panel(), kTsCentred, 3, PIXEL_WHITE, text, TACTICS_CANCEL, 0);
    format_text(text, sizeof text, "Ok");
    screen_add_item(footer, 1, 0, kTsBox, ts_panel(), kTsCentred, 3, PIXEL_WHITE, text, TACTICS_OK, 0);
  }
}

}  // namespace

void open_tactics_screen(CLUB* club, int32_t second_team, KV3_MATCH_ENGINE* match, int32_t may_substitute,
                         int32_t stored_match, int32_t penalty_takers) {
  // Substitutions and penalty takers are separate uses of the screen and cannot be asked for
  // together.
  if (!club || (may_substitute && penalty_takers)) {
    ts_screen_error(__LINE__);
    return;
  }
  auto state = std::make_unique<TACTICS_SCREEN_STATE>(club, match, second_team, may_substitute, stored_match,
                                                      penalty_takers);
  // Built before the screen is opened, so a state that fails leaves the present screen alone and
  // not an empty one on top.
  if (!state->built()) return;
  const bool editable = !state->is_read_only();
  const ScreenDraw draw = second_team ? draw_second_team_tactics_screen : draw_tactics_screen;
  // An editable entry is stacked and has close_tactics_screen as its release, which commits the
  // edits. A read-only one goes into the history with free_tactics_screen, which may drop its
  // state because ts_current_state builds it again.
  const int opened = editable ? screen_manager.open_screen(draw, tactics_screen_event, 1, nullptr, close_tactics_screen)
                              : screen_manager.open_screen(draw, tactics_screen_event, 0, free_tactics_screen);
  if (!opened) return;
  // From here on the new entry is the current one, so these slots are its own. The six values
  // needed to rebuild the state are all kept: five here and the match below.
  ts_set_slot(TACTICS_SLOT_CLUB, club->id);
  ts_set_slot(TACTICS_SLOT_SECOND, second_team);
  ts_set_slot(TACTICS_SLOT_MAY_SUB, may_substitute);
  ts_set_slot(TACTICS_SLOT_STORED, stored_match);
  ts_set_slot(TACTICS_SLOT_PENALTY, penalty_takers);
  ts_set_slot(TACTICS_SLOT_PRESET, -1);
  // Starts with the match rating during a match and with the condition otherwise.
  ts_set_slot(TACTICS_SLOT_COLUMN, match ? 6 : 2);
  if (match) keep_screen_value<KV3_MATCH_ENGINE*>(TACTICS_SLOT_MATCH, match);
  keep_screen_value(TACTICS_SLOT_STATE, std::move(state));
}

void draw_tactics_screen() { ts_draw_screen(); }
// A function of its own, so that a second team's entry has a different draw function from the
// first team's.
void draw_second_team_tactics_screen() { draw_tactics_screen(); }

void close_tactics_screen() {
  SCREEN_SEAT& seat = screen_manager.front_seat();
  for (SCREEN_ENTRY* e = seat.first; e; e = e->next) {
    // Searches the seat's whole chain instead of taking the current entry, so it also finds an
    // editable screen that lies under another. The release function identifies it, and read-only
    // entries are passed over.
    if (e->release != close_tactics_screen) continue;
    auto* held = dynamic_cast<HELD_SCREEN_OBJECT<TS_STATE_PTR>*>(find_entry_object(e, TACTICS_SLOT_STATE));
    // Committed before it is freed. After ts_finish there is no state left, and nothing is written
    // a second time.
    if (held && held->value) held->value->commit();
    free_entry_object(e, TACTICS_SLOT_STATE);
  }
}

void free_tactics_screen() { ts_drop_state(); }

int tactics_screen_event(int hit) {
  TACTICS_SCREEN_STATE* state = ts_current_state();
  if (!state) return 0;
  TACTICS_SCREEN_STATE& s = *state;
  // The answers that close the screen come first. The result is read and cleared before anything
  // else, so it is not taken for the answer to a later dialog.
  if (returning_from_dialog() && (dialog_result.code == TACTICS_ASK_CANCEL || dialog_result.code == TACTICS_ASK_RETURN)) {
    const int32_t code = dialog_result.code, answer = dialog_result.answer;
    clear_dialog_result();
    // No means staying on the screen, with the edits as they were.
    if (answer != DIALOG_YES) return 0;
    // Confirmed changes may have taken the captain off the pitch or out of the sheet; a new one is
    // picked before the commit.
    if (code == TACTICS_ASK_RETURN) {
      int captain_row = -1;
      for (int r = 0; r < TACTICS_ROWS; ++r)
        if (const STAFF* p = s.row_person(r, 0); p && p->id == s.working.captain) captain_row = r;
      if (captain_row < 0 || !s.is_on_pitch(captain_row, nullptr, 0)) s.pick_captain();
    }
    ts_finish(code == TACTICS_ASK_RETURN);
    return SCREEN_CLOSE_STACKED;
  }
  uint16_t first = 0, second = 0;
  ts_kit_colours(s, &first, &second);
  const TS_DIALOG_COLOURS kit{first, second};
  if (returning_from_dialog() && ts_is_file_answer(dialog_result.code)) return ts_file_answer(s, kit);
  int32_t action = hit >= 0 ? ts_widget_action(hit) : 0;
  // A widget without an action, or no widget at all, leaves the decision to the action the screen
  // manager holds.
  if (action == 0) action = screen_manager.pending_action;
  const int32_t value = hit >= 0 ? ts_widget_value(hit) : 0;
  // Relies on the file commands being consecutive constants. On a read-only screen they go on to
  // the switch, which has no case for them.
  if ((action >= TACTICS_PRESET && action <= TACTICS_RECENT) && !s.is_read_only())
    return ts_file_command(s, kit, action, value);
  char title[100], caption[100], text[300];
  switch (action) {
    case TACTICS_VIEW_COLUMN:
      // The bounds are those of kTsColumnTexts, which is indexed with this number at the next
      // drawing.
      if (value < 1 || value > 21) {
        ts_screen_error(__LINE__);
        return 0;
      }
      ts_set_slot(TACTICS_SLOT_COLUMN, value);
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_LAST_MATCH:
      return ts_last_match(s);
    case TACTICS_UNDO:
      s.undo();
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_COPY:
    case TACTICS_COPY_ALL:
      s.copy_positions(action == TACTICS_COPY_ALL);
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_PASTE:
      s.paste_positions();
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_REFLECT:
      s.reflect_positions();
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_RUNS:
      if (s.working.pitch_view != PITCH_OVERVIEW) s.working.show_runs = !s.working.show_runs;
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_PITCH_VIEW:
      // The runs and zones of a read-only screen are not for viewing, as its greyed tabs show.
      if (s.is_read_only() && value != PITCH_OVERVIEW && value != s.working.pitch_view) return 0;
      s.set_pitch_view(value);
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_ZONE:
      s.select_zone(value / 100, value % 100);
      return SCREEN_REDRAW_AGAIN;
    case TACTICS_CAPTAIN:
    case TACTICS_PENALTY_MARK:
    case TACTICS_ROW_LABEL:
    case TACTICS_DISC:
    case TACTICS_RUN_HANDLE:
      // These widgets are there to be dragged, so hit alone is not enough: the drop target decides
      // what happens.
      return ts_handle_drag(s, hit);
    case TACTICS_INSTRUCTION_CELL: {
      // Takes apart the value packed by ts_draw_value_cell; the remainder by 32 bounds the slot
      // number.
      const int slot_no = (value / 64) % 32;
      s.set_player_instruction(slot_no, instruction_bit_mask(value % 64));
      return SCREEN_REDRAW_AGAIN;
    }
    case TACTICS_MARKING_CELL: {
      const int slot_no = (value / 64) % 32;
      if (slot_no >= FORMATION_SLOTS) {
        ts_screen_error(__LINE__);
        return 0;
      }
      s.set_marking_type(slot_no, uint8_t(instruction_bit_mask(value % 64)));
      return SCREEN_REDRAW_AGAIN;
    }
    case TACTICS_CANCEL:
      // Asks only when something was changed; otherwise the screen closes without a question.
      if (s.working.changed) {
        format_text(title, sizeof title, "Tactics");
        format_text(caption, sizeof caption, "Changes Made");
        format_text(text, sizeof text, "Changes have been made to the current tactics. Cancel all changes ?");
        open_message_screen(title, caption, text, DIALOG_BUTTONS_NO_YES, first, second, TACTICS_ASK_CANCEL);
        return SCREEN_REDRAW;
      }
      ts_finish(false);
      return SCREEN_CLOSE_STACKED;
    case TACTICS_OK: {
      COMP_TEXT summary;
      // With substitutions to report, Ok asks for confirmation, and the commit waits for the
      // answer under TACTICS_ASK_RETURN. Without them it commits at once.
      if (s.substitutions_summary(&summary)) {
        format_text(title, sizeof title, "Tactics");
        format_text(caption, sizeof caption, "Please Confirm");
        open_rich_message_screen(title, caption, &summary, DIALOG_BUTTONS_NO_YES, first, second, TACTICS_ASK_RETURN);
        return SCREEN_REDRAW;
      }
      ts_finish(true);
      return SCREEN_CLOSE_STACKED;
    }
    case TACTICS_PENALTY_TAKERS:
      open_club_screen(s.club, s.second_team, 0, 0, 1);
      return SCREEN_REDRAW;
    case TACTICS_TEAM_INSTRUCTIONS:
      return open_team_instructions_dialog() ? SCREEN_REDRAW : 0;
    case TACTICS_ROW:
      if (value < 0 || value >= TACTICS_ROWS) {
        ts_screen_error(__LINE__);
        return 0;
      }
      // Players off the pitch have no formation slot and so no instructions to open.
      return s.is_on_pitch(value, nullptr, 0) && open_player_instructions_dialog(value) ? SCREEN_REDRAW : 0;
    // The target is there to receive drops, so a click on it does nothing.
    case TACTICS_PITCH_TARGET:
      return 0;
    default:
      break;
  }
  // What the screen does not know goes to the menu bar, first as an event and then, if that gives
  // 0, as a screen to open.
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}
