// "Player & Staff Search": the frame, the tabs, the menus, the result list's place, the
// search files and their locks, and the scout assignments. Every value a widget reports
// is taken only when this screen drew that entry for the seat now: a joined machine can
// report any widget it likes.
#include "screens/search_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "club/cash.h"
#include "club/finance.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/file_screens.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "people/human_manager.h"
#include "people/scout_manager.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_screens.h"
#include "screens/find_screens.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/staff_screens.h"
#include "search/search_edit_session.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "search_screens";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;            // 0x30
constexpr uint32_t kPressed = kBox | BOX_PRESSED;          // 0x70
constexpr uint32_t kSeparator = 0x1000010;
// A checked menu entry stays clickable and gains a mark on its left; menu_entry uses it for the
// view and attribute group that are showing.
constexpr uint32_t kChecked = GUIO_CLICKABLE | GUIO_MARK_LEFT;
// The layout menu_entry gives a disabled entry in place of TEXT_LEFT. Such an entry is still
// drawn, but it carries no action.
constexpr int kDisabledLayout = 33;
// Size of the name buffers here. The copy of the title into RUN::name is cut at 199 characters,
// which leaves one for the terminating zero, so the two numbers have to change together.
constexpr int kNameSize = 200;

// What the screen keeps for its entry: the session, the file each search was last loaded
// from or saved to, and what the last draw showed (for the reports that name it).
struct SEARCH_SCREEN {
  // Owned here, but the scout manager is also given a bare pointer to it when the screen opens.
  // close_screen therefore hands the manager a null pointer before this holder is freed.
  std::unique_ptr<SEARCH_EDIT_SESSION> session;
  // One full path for each tab, empty until that tab has loaded or saved a file on this visit.
  // save_again reads it to find where Save should write.
  std::string files[SEARCH_SLOTS];
  // Cleared and refilled by each draw, so it holds only the people on the page now shown.
  // ask_removal refuses a person who is not in it.
  std::vector<int32_t> rows;  // the people of the rows drawn
  // Counted after the filters have been applied. The View menu, the page count and the sorting all
  // depend on it being above zero or on its size.
  int listed = 0;             // entries listed
  // Set from the count that get_results reports at each draw. Clear and Delete are offered only
  // while it is true, and the events test it again.
  bool removable = false;     // some entry may be removed
};

DISPLAY& d() { return screen_manager.served_display(); }
// Small values that must outlast one event live in numbered parameters of the screen, such as the
// nation named in a question that is still waiting for its answer.
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// Null when the current screen keeps no such value, so the draw and the event both test it before
// use.
SEARCH_SCREEN* screen_state() { return find_screen_value<SEARCH_SCREEN>(SEARCH_SLOT_SESSION); }

STAFF* manager() { return menubar_owner(); }

// Kinds 1 to 4 become the indexes 0 to 3 of the word tables. Kind 3 gives 2, the staff wording,
// and a value outside the range, such as 0 or 5, gives 0, so a table is never read past its end.
int kind_index(int kind) { return kind >= 1 && kind <= 4 ? kind - 1 : 0; }

// ---- the words of each kind ----

// ldb-templates
const char* const kLoadTitles[4] = {"Load Short List", "Load Quick Search", "Load Staff Search", "Load Scout Search"};
// ldb-templates
const char* const kSaveTitles[4] = {"Save Short List", "Save Quick Search", "Save Staff Search", "Save Scout Search"};
// ldb-templates
const char* const kDeleteTitles[4] = {"Delete Short List", "Delete Quick Search", "Delete Staff Search",
                                      "Delete Scout Search"};
// ldb-templates
const char* const kLockTitles[4] = {"Lock Short List", "Lock Quick Search", "Lock Staff Search", "Lock Scout Search"};
// ldb-templates
const char* const kUnlockTitles[4] = {"Unlock Short List", "Unlock Quick Search", "Unlock Staff Search",
                                      "Unlock Scout Search"};
// ldb-templates
const char* const kNotSaved[4] = {"Short List Not Saved", "Quick Search Not Saved", "Staff Search Not Saved",
                                  "Scout Search Not Saved"};
// ldb-templates
const char* const kKindTitles[4] = {"Short List", "Quick Search", "Staff Search", "Scout Search"};
// ldb-templates
const char* const kLoadWarnings[4] = {
    "The short list \"<%s - name>\" has not been saved. Load another short list ?",
    "The quick search \"<%s - name>\" has not been saved. Load another quick search ?",
    "The staff search \"<%s - name>\" has not been saved. Load another staff search ?",
    "The scout search \"<%s - name>\" has not been saved. Load another scout search ?"};
// ldb-templates
const char* const kLoadLocked[4] = {"The short list \"<%s - file>\" has been locked by <%s - creator>.",
                                    "The quick search \"<%s - file>\" has been locked by <%s - creator>.",
                                    "The staff search \"<%s - file>\" has been locked by <%s - creator>.",
                                    "The scout search \"<%s - file>\" has been locked by <%s - creator>."};
// ldb-templates
const char* const kLoadFailed[4] = {"The short list \"<%s - file>\" could not be loaded.",
                                    "The quick search \"<%s - file>\" could not be loaded.",
                                    "The staff search \"<%s - file>\" could not be loaded.",
                                    "The scout search \"<%s - file>\" could not be loaded."};
// ldb-templates
const char* const kSaveLocked[4] = {
    "The file \"<%s - file>\" has been locked by <%s - creator>. Please save the short list with a different file name.",
    "The file \"<%s - file>\" has been locked by <%s - creator>. Please save the quick search with a different file "
    "name.",
    "The file \"<%s - file>\" has been locked by <%s - creator>. Please save the staff search with a different file "
    "name.",
    "The file \"<%s - file>\" has been locked by <%s - creator>. Please save the scout search with a different file "
    "name."};
// ldb-templates
const char* const kSaveFailed[4] = {"The short list \"<%s - file>\" could not be saved.",
                                    "The quick search \"<%s - file>\" could not be saved.",
                                    "The staff search \"<%s - file>\" could not be saved.",
                                    "The scout search \"<%s - file>\" could not be saved."};
// ldb-templates
const char* const kDeleteFailed[4] = {"The short list \"<%s - file>\" could not be deleted.",
                                      "The quick search \"<%s - file>\" could not be deleted.",
                                      "The staff search \"<%s - file>\" could not be deleted.",
                                      "The scout search \"<%s - file>\" could not be deleted."};
// ldb-templates
const char* const kLockTexts[4] = {
    "The short list must be saved before the locking takes effect. Save the short list ?",
    "The quick search must be saved before the locking takes effect. Save the quick search ?",
    "The staff search must be saved before the locking takes effect. Save the staff search ?",
    "The scout search must be saved before the locking takes effect. Save the scout search ?"};
// ldb-templates
const char* const kUnlockTexts[4] = {
    "The short list must be saved before the unlocking takes effect. Save the short list ?",
    "The quick search must be saved before the unlocking takes effect. Save the quick search ?",
    "The staff search must be saved before the unlocking takes effect. Save the staff search ?",
    "The scout search must be saved before the unlocking takes effect. Save the scout search ?"};
// ldb-templates
const char* const kRemoveTexts[4] = {"Delete <%s - player> from the short list ?",
                                     "Delete <%s - player> from the quick search ?",
                                     "Delete <%s - player> from the staff search ?",
                                     "Delete <%s - player> from the scout search ?"};
// ldb-templates
const char* const kNotRemovable[4] = {"<%s - player> cannot be deleted from the short list.",
                                      "<%s - player> cannot be deleted from the quick search.",
                                      "<%s - player> cannot be deleted from the staff search.",
                                      "<%s - player> cannot be deleted from the scout search."};
// ldb-templates
const char* const kResetTexts[4] = {"Changes have been made to the short list. Reset all changes ?",
                                    "Changes have been made to the quick search. Reset all changes ?",
                                    "Changes have been made to the staff search. Reset all changes ?",
                                    "Changes have been made to the scout search. Reset all changes ?"};
// ldb-templates
const char* const kClearTexts[4] = {"Delete all players from the short list ?",
                                    "Delete all players from the quick search ?",
                                    "Delete all staff from the staff search ?",
                                    "Delete all players from the scout search ?"};

// The titles, headings and questions handed on to the formatter.
// ldb-templates
[[maybe_unused]] const char* const kPassedTexts[] = {
    "Player Search", "Assign Scout", "Recall Scout", "Please Confirm", "Changes Made", "Unable To Load",
    "Unable To Save", "Unable To Delete", "Scout Search Not Saved", "Select File", "Enter File Name",
    "The file \"<%s - file>\" has been locked by <%s - creator>.",
    "Assign scout <%s - scout> to {}<%s - nation>{} ?",
    "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to {}<%s - nation>{} ?",
    "Assign scout <%s - scout> to {}<%s - region>{} ?",
    "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to {}<%s - region>{} ?",
    "Assign scout <%s - scout> to {}<%s - competition>{} ?",
    "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to {}<%s - competition>{} ?",
    "Assign scout <%s - scout> to find youth players ?",
    "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to find youth players ?",
    "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to watch a club ?",
    "Recall scout <%s - scout> from {}<%s - club>{} ?", "Recall scout <%s - scout> from {}<%s - nation>{} ?",
    "Recall scout <%s - scout> from {}<%s - region>{} ?", "Recall scout <%s - scout> from {}<%s - competition>{} ?"};

// ---- small pieces ----

uint16_t text_colour() { return static_cast<uint16_t>(slot(SEARCH_SLOT_TEXT_COLOUR)); }
// Both colours are kept as 32-bit screen parameters and narrowed here. They are zero until the
// first draw has run choose_title_colours.
uint16_t box_colour() { return static_cast<uint16_t>(slot(SEARCH_SLOT_BOX_COLOUR)); }

// A dialog in the title's colours; a typed text only ever an argument.
int ask(const char* title_text, const char* heading_text, const char* text, int buttons, int32_t code) {
  // The title and heading pass through format_text without arguments, so they must be texts with
  // no placeholders. The body must already be formatted, as it is handed on unchanged. The code
  // comes back in dialog_result.code, where answered() uses it to tell which question was
  // answered.
  char title[100], heading[100];
  format_text(title, sizeof title, title_text);
  format_text(heading, sizeof heading, heading_text);
  open_message_screen(title, heading, text, buttons, text_colour(), box_colour(), code);
  return SCREEN_REDRAW;
}
// An information dialog with a single OK button and code 0, so no branch of answered() is meant
// for it. Null arguments become empty strings, and a template with one placeholder simply leaves
// the second argument unused.
int tell(const char* title_text, const char* heading_text, const char* tmpl, const char* one, const char* two = "") {
  char text[800];
  format_text(text, sizeof text, tmpl, one ? one : "", two ? two : "");
  return ask(title_text, heading_text, text, DIALOG_BUTTONS_OK, 0);
}

// The text is emptied first, so a null person gives an empty name and the caller can still build
// its message. The size is narrowed to 16 bits, so the buffer must not be larger than 32767.
void person_name(const STAFF* p, char* text, int size, int style) {
  text[0] = 0;
  if (p) staff_name(p, text, static_cast<int16_t>(size), style);
}

// The title's colours: his club's home kit, else his national side's, else his nation's
// first national team's, else the game's defaults.
void choose_title_colours(const STAFF* m) {
  // The colours are chosen once for each opening of the screen, because opening sets both slots to
  // zero and either one being set ends this early. A pair that is zero in both slots is worked out
  // again at the next draw.
  if (slot(SEARCH_SLOT_TEXT_COLOUR) || slot(SEARCH_SLOT_BOX_COLOUR)) return;
  const CLUB* club = club_of(m);
  if (!club) club = national_team_of(m);
  if (!club && nationality_of(m)) club = nation_national_team(nationality_of(m));
  // The defaults are put in first because club_kit_colours is called only when one of the three
  // lookups found a side; without one they are what the title gets.
  uint16_t first = select_colour(1), second = select_colour(0);
  if (club) club_kit_colours(club, 1, &first, &second);
  set_slot(SEARCH_SLOT_TEXT_COLOUR, first);
  set_slot(SEARCH_SLOT_BOX_COLOUR, second);
}

// Null when he has no club or the finance data is absent. The draw and the Funds event both ask
// this, so the button works under the same condition under which it is shown.
const CLUB_FINANCE* funds_record(const STAFF* m) {
  const CLUB* club = club_of(m);
  return club && finance ? finance->get_club_finance(club) : nullptr;
}

// The folder the browser of the seat types into (kept while the program runs).
char* browser_folder(const STAFF* m) {
  // The browser is given a pointer into this storage and goes on using it after the function has
  // returned, so a local buffer would not do. Each seat has a row of its own, which keeps one
  // seat's browser from overwriting another's path; a seat number outside the range uses row 0.
  static char folders[HUMAN_SEATS][FILE_BROWSER_PATH_SIZE];
  const int seat = seat_of_person(m);
  char* folder = folders[seat >= 0 && seat < HUMAN_SEATS ? seat : 0];
  const char* own = human_manager && m ? human_manager->get_folder(m, RECENT_FILE_SEARCH) : nullptr;
  // The row is rewritten at each call, so a path typed in an earlier browser does not remain.
  // Without a folder of his own the path starts empty.
  std::snprintf(folder, FILE_BROWSER_PATH_SIZE, "%s", own ? own : "");
  return folder;
}

// Gives the browser the check that matches the kind of the shown search. The default branch serves
// scout searches and also a kind that is not known here.
FILE_BROWSER_CALLBACK file_check(int kind) {
  switch (kind) {
    case SEARCH_SHORT_LIST: return check_short_list_file;
    case SEARCH_PLAYERS: return check_player_search_file;
    case SEARCH_STAFF: return check_staff_search_file;
    default: return check_scout_search_file;
  }
}

// The recent file n as a full path; empty when none.
std::string recent_path(const STAFF* m, int n, bool short_name) {
  // The range of n is tested before it is narrowed to 8 bits; otherwise 256 would become 0 and
  // name the first recent file. With no manager record or no file in that place the result is an
  // empty string.
  char path[HUMAN_PATH_SIZE] = "";
  if (n < 0 || n >= RECENT_FILES_KEPT || !human_manager || !m || !human_manager_of(m)) return "";
  if (!human_manager->get_recent_file(static_cast<uint8_t>(n), path, sizeof path, short_name ? 1 : 0, m,
                                      RECENT_FILE_SEARCH))
    return "";
  return path;
}
// Reads the header from the full path, as the short name is only for display, and accepts the
// result 1 alone. A missing file or one of another kind is therefore shown disabled. It runs at
// each draw of the menu and again when the entry is chosen, since the file can change in between.
bool recent_usable(const STAFF* m, int n, int kind) {
  const std::string path = recent_path(m, n, false);
  SEARCH_DEFINITION header;
  return !path.empty() && read_search_file_header(path.c_str(), &header, kind) == 1;
}

// Another active human manager with a password: one Save For may name.
const STAFF* save_for_recipient(const STAFF* m, int32_t person) {
  // The number may come straight from a widget, so it must be a seat's index before it is looked
  // up. The test is made when the menu is drawn, when the entry is chosen and once more when the
  // file name arrives, because a manager can leave his seat between those steps.
  if (!is_seat_index(person)) return nullptr;
  const STAFF* r = staff_at(person);
  if (!r || r == m || r->seat_state != SEAT_ACTIVE || !human_manager || !human_manager_of(r)) return nullptr;
  const char* password = human_manager->get_password(r);
  return password && *password ? r : nullptr;
}

// An empty password counts as none. This decides whether Lock is offered and whether a Lock event
// is accepted.
bool has_password(const STAFF* m) {
  const char* password = human_manager && m && human_manager_of(m) ? human_manager->get_password(m) : nullptr;
  return password && *password;
}

// ---- the scout's targets ----

const STAFF* scout_of(const PLAYER_SEARCH& s) { return s.kind() == SEARCH_SCOUT ? s.get_scout() : nullptr; }

// The target of a scout as plain values. In club, nation and competition -1 stands for none, while
// a region uses 255 for that; youth is a flag. The fields mean something only when any is true.
struct ASSIGNMENT {
  bool any = false;
  int32_t club = -1, nation = -1, competition = -1;
  int region = 255;
  int32_t youth = 0;
};
// A search without a scout gives the defaults, with any false, so callers can ask about every kind
// of search without testing the kind first.
ASSIGNMENT assignment_of(const PLAYER_SEARCH& s) {
  ASSIGNMENT a;
  if (!scout_of(s)) return a;
  a.any = s.get_assignment(&a.club, &a.nation, &a.region, &a.competition, &a.youth) != 0;
  return a;
}

// The nations a scout may be sent to, in menu order.
std::vector<const NATION*> scout_nations(const STAFF* m) {
  // The menu is drawn from this list and a reported nation is looked for in the same list, so one
  // rule governs both. A nation enters when its strength is above 8, when it is selected, or when
  // it is that of his club or national side: strength 9 is enough by itself, 8 needs one of the
  // other reasons.
  std::vector<const NATION*> out;
  const CLUB* club = club_of(m);
  const CLUB* side = national_team_of(m);
  const int8_t* order = sort_key_nations_for_menu(0);
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    const NATION* n = key_nations[order[i]].nation_record();
    // Several groups can name the same nation, so one that is already in the list is skipped and
    // the menu shows it once.
    if (!n || std::find(out.begin(), out.end(), n) != out.end()) continue;
    const bool own = (club && club->nation == n->id) || (side && side->nation == n->id);
    if (n->strength > 8 || (n->activity & NATION_SELECTED) || own) out.push_back(n);
  }
  return out;
}

// Copies the record numbers of the current tournaments out of a linked list. A number that comp_at
// does not know is left out, which is why the menu and the questions can use comp_at on these
// values without testing for null.
std::vector<int32_t> scout_competitions() {
  std::vector<int32_t> out;
  if (!scout_manager) return out;
  LLIST list;
  list.init();
  scout_manager->get_current_tournaments(&list);
  for (LLIST_NODE* n = list.first; n; n = n->next) {
    int32_t record = -1;
    // A node counts only if its data is exactly the size of one number. Otherwise record stays at
    // -1 and the node is left out.
    if (n->data && n->length == static_cast<int16_t>(sizeof record)) std::memcpy(&record, n->data, sizeof record);
    if (comp_at(record)) out.push_back(record);
  }
  // The numbers have been copied into the vector by now, so the nodes can be released before the
  // return.
  list.free_nodes();
  return out;
}

// The nation a club watch starts on.
int32_t club_watch_nation(const STAFF* m) {
  // The choices go from near to far: his club's nation, his own nationality if it is selected, the
  // first selected nation in menu order, the default view nation, and -1 when there is none of
  // these.
  if (const CLUB* c = club_of(m)) return c->nation;
  if (const NATION* own = nationality_of(m); own && (own->activity & NATION_SELECTED)) return own->id;
  const int8_t* order = sort_key_nations_for_menu(0);
  for (int i = 0; i < KEY_NATION_GROUPS; ++i)
    if (const NATION* n = key_nations[order[i]].nation_record(); n && (n->activity & NATION_SELECTED)) return n->id;
  const NATION* fallback = default_view_nation();
  return fallback ? fallback->id : -1;
}

}  // namespace

// Gives a borrowed pointer that lives no longer than the screen's kept value. It ends when the
// screen closes or the turn ends, so callers should fetch it again and not store it.
SEARCH_EDIT_SESSION* search_screen_session() {
  SEARCH_SCREEN* s = screen_state();
  return s ? s->session.get() : nullptr;
}

// The release function shows that the entry belongs to this screen; it is compared first because
// another screen may keep something else under the same slot number. The cast then gives null if
// the kept object has a different type.
SEARCH_EDIT_SESSION* search_screen_session_of(SCREEN_ENTRY* entry) {
  if (!entry || entry->release != player_search_screen_turn_end) return nullptr;
  auto* held = dynamic_cast<HELD_SCREEN_OBJECT<SEARCH_SCREEN>*>(find_entry_object(entry, SEARCH_SLOT_SESSION));
  return held ? held->value.session.get() : nullptr;
}

namespace {

// ---- the menus ----

int16_t menu_header(int16_t area, int column, const char* text, bool usable) {
  // A usable header is a button with a drop-down area hung on it, and the number of that area is
  // what entries are added to. An unusable one is a greyed label without an area, and the -1
  // returned for it must not be given to menu_entry.
  const int16_t opener = d().add_guio(usable ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, 0, kBox, PIXEL_GREY,
                                      PIXEL_BLUE, usable ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, PIXEL_LIGHT_GREY, text, 0,
                                      0, -1, area);
  if (!usable) return -1;
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, opener);
}
void menu_entry(int16_t menu, const char* text, int32_t action, int32_t value, bool enabled = true,
                bool checked = false) {
  // A disabled entry is drawn with action 0 and value -1, so pressing it does not report the
  // command its text names. file_command still repeats the conditions, because the report comes
  // from the joined machine.
  d().add_guio(checked ? kChecked : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW,
               enabled ? TEXT_LEFT : kDisabledLayout, 1, PIXEL_BLACK, text, 0, enabled ? action : 0,
               enabled ? value : -1, menu);
}
void menu_separator(int16_t menu) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kSeparator, PIXEL_GREEN, 0, TEXT_LEFT, 1, PIXEL_BLACK, "", 0, 0, -1, menu);
}
int16_t sub_menu(int16_t menu, const char* text) {
  // The entry itself has action 0, as its only work is to open the area that hangs to its right.
  // The number returned is the menu for the inner entries.
  const int16_t entry = d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT,
                                     1, PIXEL_BLACK, text, 0, 0, -1, menu);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_RIGHT | kBox, PIXEL_GREEN, entry);
}

void draw_scout_entries(int16_t menu, const PLAYER_SEARCH& s, const STAFF* m) {
  char text[200];
  // A scout with a target can only be recalled, and must be before he gets another one.
  // scout_command keeps the same rule for the events.
  if (assignment_of(s).any) {
    format_text(text, sizeof text, "Recall Scout");
    menu_entry(menu, text, SEARCH_ACT_RECALL, 0);
    return;
  }
  format_text(text, sizeof text, "Assign Scout");
  const int16_t assign = sub_menu(menu, text);
  const std::vector<int32_t> competitions = scout_competitions();
  for (const int32_t c : competitions) menu_entry(assign, comp_at(c)->short_name, SEARCH_ACT_COMPETITION, c);
  // Drawn only when competitions stand above it; otherwise the menu would begin with a line.
  if (!competitions.empty()) menu_separator(assign);
  format_text(text, sizeof text, "Club");
  menu_entry(assign, text, SEARCH_ACT_CLUB, 0);
  format_text(text, sizeof text, "Youth Players");
  menu_entry(assign, text, SEARCH_ACT_YOUTH, 0);
  menu_separator(assign);
  format_text(text, sizeof text, "Nation");
  const int16_t nations = sub_menu(assign, text);
  for (const NATION* n : scout_nations(m)) menu_entry(nations, n->short_name, SEARCH_ACT_NATION, n->id);
  format_text(text, sizeof text, "Region");
  const int16_t regions = sub_menu(assign, text);
  const uint8_t* order = sorted_region_order(-1);
  // The order table sorts the names, but each entry carries the region number itself and not its
  // place in the menu. scout_command accepts the numbers 1 to 14.
  for (int i = 0; i < 14; ++i) {
    char name[REGION_NAME_MIN] = "";
    region_name(order[i], name, sizeof name, -1);
    menu_entry(regions, name, SEARCH_ACT_REGION, order[i]);
  }
}

void draw_search_menu(int16_t area, SEARCH_SCREEN& st, const STAFF* m) {
  SEARCH_EDIT_SESSION& s = *st.session;
  const PLAYER_SEARCH& search = s.active();
  const int kind = search.kind();
  // Quick and staff searches speak of settings in the menu, while short lists and scout searches
  // do not. Only the words differ; the actions are the same.
  const bool settings = kind == SEARCH_PLAYERS || kind == SEARCH_STAFF;
  // Large enough for a whole browser path with its number in front, as the recent files are
  // written into it further down.
  char text[FILE_BROWSER_PATH_SIZE + 20];
  format_text(text, sizeof text, "Search");
  const int16_t menu = menu_header(area, 0, text, true);
  if (scout_of(search)) draw_scout_entries(menu, search, m);
  format_text(text, sizeof text, settings ? "Load Settings" : "Load");
  menu_entry(menu, text, SEARCH_ACT_LOAD, 0);
  format_text(text, sizeof text, settings ? "Save Settings" : "Save");
  // Save needs a file to write back to and something that is not yet saved. A search that never
  // had a file has to go through Save As.
  menu_entry(menu, text, SEARCH_ACT_SAVE, 0, search.from_file() && !search.saved());
  format_text(text, sizeof text, settings ? "Save Settings As" : "Save As");
  menu_entry(menu, text, SEARCH_ACT_SAVE_AS, 0);
  // The people of the seats are looked up in the staff table below, so the table must hold at
  // least that many records. With one human manager there is nobody to save for and the sub-menu
  // is left out.
  if (db_staff_count >= HUMAN_SEATS && count_human_managers(0) > 1) {
    format_text(text, sizeof text, settings ? "Save Settings For" : "Save For");
    const int16_t managers = sub_menu(menu, text);
    for (int seat = HUMAN_SEATS - 1; seat >= 0; --seat) {
      const STAFF* other = staff_at(seat_person_index(seat));
      if (!other || other == m || other->seat_state != SEAT_ACTIVE || !human_manager_of(other)) continue;
      char name[kNameSize] = "";
      person_name(other, name, sizeof name, 1);
      // A manager without a password is still listed, but his entry is disabled.
      const bool usable = save_for_recipient(m, other->id) != nullptr;
      menu_entry(managers, name, SEARCH_ACT_SAVE_FOR, other->id, usable);
    }
  }
  format_text(text, sizeof text, settings ? "Delete Settings" : "Delete");
  menu_entry(menu, text, SEARCH_ACT_DELETE_FILE, 0);
  // Unlock depends only on the search having a lock. Lock also needs a password, so a manager who
  // has none sees neither entry when the search is not locked.
  if (search.has_lock()) {
    format_text(text, sizeof text, "Unlock");
    menu_entry(menu, text, SEARCH_ACT_UNLOCK, 0);
  } else if (has_password(m)) {
    format_text(text, sizeof text, "Lock");
    menu_entry(menu, text, SEARCH_ACT_LOCK, 0);
  }
  format_text(text, sizeof text, "Reset");
  menu_entry(menu, text, SEARCH_ACT_RESET, 0, s.changed(s.active_slot()));
  // The placeholder holds a note on how the word is used and is filled with an empty string, so
  // only "Clear" is shown.
  format_text(text, sizeof text, "Clear<%s - COMMENT - clear short list or scout list>", "");
  // The Clear event repeats this condition word for word, and the two must stay alike. A search
  // whose scout is watching a club cannot be cleared.
  const bool clearable = (kind == SEARCH_SHORT_LIST || kind == SEARCH_SCOUT) && st.removable &&
                         (search.watched_club() < 0 || !scout_of(search));
  menu_entry(menu, text, SEARCH_ACT_CLEAR, 0, clearable);
  // The line is drawn only ahead of the first recent file found. The number shown comes from the
  // file's place and not from a running count, so with places 0 and 2 filled the entries read "1."
  // and "3.".
  bool separated = false;
  for (int n = 0; n < RECENT_FILES_KEPT; ++n) {
    const std::string shown = recent_path(m, n, true);
    if (shown.empty()) continue;
    if (!separated) menu_separator(menu);
    separated = true;
    std::snprintf(text, sizeof text, "%d. %s", n + 1, shown.c_str());
    menu_entry(menu, text, SEARCH_ACT_RECENT, n, recent_usable(m, n, kind));
  }
}

// One entry of the View or Attributes menu. The bit serves both as the value the widget reports
// and as the test for the mark.
struct VIEW_ENTRY {
  const char* text;
  int32_t bit;
};

// The View menu's entries for the search (Contract, Stats, More Stats and Other not for
// staff; Scout Report only for a search watching a club).
std::vector<VIEW_ENTRY> view_entries(const PLAYER_SEARCH& s) {
  // ldb-templates
  static const VIEW_ENTRY kAll[] = {{"  General", SEARCH_VIEW_GENERAL},       {"  Contract", SEARCH_VIEW_CONTRACT},
                                    {"  Stats", SEARCH_VIEW_STATS},           {"  More Stats", SEARCH_VIEW_MORE_STATS},
                                    {"  Attributes", SEARCH_VIEW_ATTRIBUTES}, {"  Scout Report", SEARCH_VIEW_SCOUT_REPORT},
                                    {"  Other", SEARCH_VIEW_OTHER}};
  // The menu, repair_view and drawn_view_entry all use this list, so a view is drawn, kept and
  // accepted under one rule. A new view that is limited to some searches needs its condition here
  // only.
  std::vector<VIEW_ENTRY> out;
  const bool staff = s.kind() == SEARCH_STAFF;
  for (const VIEW_ENTRY& e : kAll) {
    if (staff && (e.bit == SEARCH_VIEW_CONTRACT || e.bit == SEARCH_VIEW_STATS || e.bit == SEARCH_VIEW_MORE_STATS ||
                  e.bit == SEARCH_VIEW_OTHER))
      continue;
    if (e.bit == SEARCH_VIEW_SCOUT_REPORT && s.watched_club() < 0) continue;
    out.push_back(e);
  }
  return out;
}
std::vector<VIEW_ENTRY> group_entries(const PLAYER_SEARCH& s) {
  // ldb-templates
  static const VIEW_ENTRY kStaff[] = {{"  Non Playing", SEARCH_GROUP_PHYSICAL}, {"  Filtered", SEARCH_GROUP_FILTERED}};
  // ldb-templates
  static const VIEW_ENTRY kPlayers[] = {{"  Physical", SEARCH_GROUP_PHYSICAL},       {"  Mental", SEARCH_GROUP_MENTAL},
                                        {"  Goalkeeping", SEARCH_GROUP_GOALKEEPING}, {"  Defensive", SEARCH_GROUP_DEFENSIVE},
                                        {"  Attacking", SEARCH_GROUP_ATTACKING},     {"  Filtered", SEARCH_GROUP_FILTERED}};
  // Staff have two groups and players six, yet both lists begin with the SEARCH_GROUP_PHYSICAL
  // bit. That lets repair_view fall back on it for either kind.
  if (s.kind() == SEARCH_STAFF) return {std::begin(kStaff), std::end(kStaff)};
  return {std::begin(kPlayers), std::end(kPlayers)};
}

void draw_view_menus(int16_t area, const SEARCH_SCREEN& st) {
  const PLAYER_SEARCH& s = st.session->active();
  const int32_t view = s.view().view_bits;
  char text[100];
  format_text(text, sizeof text, "View");
  const int16_t menu = menu_header(area, 1, text, st.listed > 0);
  // With nothing listed the View header is greyed and the function ends, so the Attributes menu is
  // not drawn either. drawn_view_entry follows the same steps for the events.
  if (menu < 0) return;
  for (const VIEW_ENTRY& e : view_entries(s)) {
    format_text(text, sizeof text, e.text);
    menu_entry(menu, text, SEARCH_ACT_VIEW, e.bit, true, (view & e.bit) != 0);
  }
  // The attribute groups can be chosen only while the Attributes view is the one showing.
  if (!(view & SEARCH_VIEW_ATTRIBUTES)) return;
  format_text(text, sizeof text, "Attributes");
  const int16_t groups = menu_header(area, 2, text, true);
  for (const VIEW_ENTRY& e : group_entries(s)) {
    format_text(text, sizeof text, e.text);
    menu_entry(groups, text, SEARCH_ACT_VIEW, e.bit, true, (view & e.bit) != 0);
  }
}

// A view word the search may show: one view it offers, one group it offers; anything else
// (a file from elsewhere, an old view) shows General and the first group.
void repair_view(PLAYER_SEARCH& s) {
  SEARCH_VIEW& v = s.view();
  // The word is split into its view part and its group part, and each must equal one offered entry
  // exactly. Two view bits set at once match no entry and become General, and so does a Stats view
  // on a staff search.
  int32_t view = v.view_bits & SEARCH_VIEW_BITS, group = v.view_bits & SEARCH_GROUP_BITS;
  bool offered = false;
  for (const VIEW_ENTRY& e : view_entries(s)) offered = offered || e.bit == view;
  if (!offered) view = SEARCH_VIEW_GENERAL;
  bool grouped = false;
  for (const VIEW_ENTRY& e : group_entries(s)) grouped = grouped || e.bit == group;
  if (!grouped) group = SEARCH_GROUP_PHYSICAL;
  // Joining just the two repaired parts also drops bits that lie outside both masks.
  v.view_bits = view | group;
  // Only the lower limit can be applied here. The upper one depends on the length of the list, so
  // the draw applies it once the pages have been counted.
  if (v.page < 1) v.page = 1;
  if (v.reverse != 0 && v.reverse != 1) v.reverse = 0;
}

// ---- the scout line ----

void draw_scout_line(int y, int end, const PLAYER_SEARCH& s) {
  const STAFF* scout = scout_of(s);
  char text[400], name[kNameSize] = "";
  if (!scout) {
    format_text(text, sizeof text, "No Scout Available");
    d().add_guio(GUIO_LABEL, 110, y, end, y + 20, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 1, PIXEL_PALE_CYAN, text, 0, 0,
                 -1, -1);
    return;
  }
  const ASSIGNMENT a = assignment_of(s);
  // The order of the tests below decides what is shown: club, nation, youth players, competition,
  // and finally region. Youth and competition count only while the region is 255, its value for
  // none.
  person_name(scout, name, sizeof name, a.any ? 2 : 1);
  if (!a.any) {
    format_text(text, sizeof text, "Scout <%s - scout name> not assigned", name);
  } else if (const CLUB* club = club_at(a.club)) {
    const int cls = club->short_name_class;
    // The class is passed twice because the template has a mark on each side of the target's name.
    // These two values go ahead of the text arguments, although the scout's name stands first in
    // the sentence.
    format_text(text, sizeof text, "Scout <%s - scout name> assigned to {}<%s - club>{}", cls, cls, name,
                club->short_name);
    // The line for a club holds two links, one to the scout and one to the club, so it is built as
    // a linked text in an area. For the other targets one widget covers the line and leads to the
    // scout alone.
    COMP_TEXT line(text);
    line.add_link(name, LINK_PERSON, scout->id);
    line.add_link(club->short_name, LINK_CLUB, club->id);
    const int16_t area = screen_add_area(110, y, end, y + 20, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
    int row = 0;
    line.draw(area, 110, end, &row, 1, PIXEL_PALE_CYAN, COMP_TEXT_CENTRE, 1);
    return;
  } else if (const NATION* n = nation_at(a.nation)) {
    const int cls = n->short_name_class;
    format_text(text, sizeof text, "Scout <%s - scout name> assigned to {}<%s - nation>{}", cls, cls, name,
                n->short_name);
  } else if (a.region == 255 && a.youth) {
    format_text(text, sizeof text, "Scout <%s - scout name> assigned to youth players", name);
  } else if (const COMP_RECORD* c = a.region == 255 ? comp_at(a.competition) : nullptr) {
    const int cls = c->short_name_class;
    format_text(text, sizeof text, "Scout <%s - scout name> assigned to {}<%s - competition>{}", cls, cls, name,
                c->short_name);
  } else {
    char region[REGION_NAME_MIN] = "";
    region_name(a.region, region, sizeof region, -1);
    const int cls = region_name_class(a.region);
    format_text(text, sizeof text, "Scout <%s - scout name> assigned to {}<%s - region>{}", cls, cls, name, region);
  }
  // The report carries the scout's number with the action for a person link. The event function
  // has no case of its own for that action.
  d().add_guio(GUIO_CLICKABLE, 110, y, end, y + 20, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 1, PIXEL_PALE_CYAN, text, 0,
               LINK_PERSON, scout->id, -1);
}

void draw_description(int y, int end, const PLAYER_SEARCH& s, const STAFF* m) {
  char text[200];
  switch (s.kind()) {
    case SEARCH_SHORT_LIST: format_text(text, sizeof text, "Players currently on your shortlist"); break;
    case SEARCH_PLAYERS:
      // This text is for a manager who has a national side but no club. One who has both gets the
      // regional text.
      if (!club_of(m) && national_team_of(m)) format_text(text, sizeof text, "Famous players and players in your nation");
      else format_text(text, sizeof text, "Famous players and transfer listed/out of contract players in your region");
      break;
    case SEARCH_STAFF: format_text(text, sizeof text, "Famous staff and all staff in your region"); break;
    default: draw_scout_line(y, end, s); return;
  }
  d().add_guio(GUIO_LABEL, 110, y, end, y + 20, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 1, PIXEL_PALE_CYAN, text, 0, 0,
               -1, -1);
}

// Here n is the number listed and t the number of candidates before the filters, so n must not be
// larger than t. With t at 5, n at 3 gives 3 found and 2 filtered out, n at 1 gives 1 and 4, and n
// at 0 gives none and 5. When both are equal the filtered part is left out.
void count_text(char* text, int size, bool staff, int n, int t) {
  if (n == t) {
    if (n == 0) format_text(text, size, staff ? "No staff found" : "No players found");
    else if (n == 1) format_text(text, size, staff ? "1 staff found" : "1 player found");
    else format_text(text, size, staff ? "<%d - number> staff found" : "<%d - number> players found", n);
  } else if (n == 0) {
    format_text(text, size, staff ? "No staff found (<%d - number> filtered out)" : "No players found (<%d - number> filtered out)", t);
  } else if (n == 1) {
    format_text(text, size, staff ? "1 staff found (<%d - number> filtered out)" : "1 player found (<%d - number> filtered out)",
                t - 1);
  } else {
    format_text(text, size,
                staff ? "<%d - number1> staff found (<%d - number2> filtered out)"
                      : "<%d - number1> players found (<%d - number2> filtered out)",
                n, t - n);
  }
}

// Copies the results by value, so the draw can index and page through them without holding on to
// the nodes. A node without data or of another size is skipped.
std::vector<SEARCH_RESULT> results_of(const LLIST& list) {
  std::vector<SEARCH_RESULT> out;
  for (const LLIST_NODE* n = list.first; n; n = n->next)
    if (n->data && n->length == static_cast<int16_t>(sizeof(SEARCH_RESULT))) {
      SEARCH_RESULT r;
      std::memcpy(&r, n->data, sizeof r);
      out.push_back(r);
    }
  return out;
}

}  // namespace

// ---- opening, drawing and the end of the turn ----

int open_player_search_screen(int32_t search_slot) {
  STAFF* m = manager();
  if (!m || !scout_manager || !human_manager_of(m)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // This comes before anything is kept, because the session and the parameters below are stored
  // with the screen it opens. If it fails nothing has been created that would need to be undone.
  if (!screen_manager.open_screen(draw_player_search_screen, player_search_screen_event, 1, nullptr,
                                  player_search_screen_turn_end))
    return 0;
  SEARCH_SCREEN st;
  // Done before the session is made, so that the session starts from assignments that have been
  // checked.
  scout_manager->validate_assignments(m);
  // A slot outside the range becomes -1, which tells the session that no particular search was
  // asked for.
  st.session = std::make_unique<SEARCH_EDIT_SESSION>(m, search_slot >= 0 && search_slot < SEARCH_SLOTS ? search_slot : -1);
  scout_manager->set_edit_session(st.session.get(), m);
  // The move passes on ownership while the session stays at its address, so the pointer given to
  // the scout manager just above remains good.
  keep_screen_value(SEARCH_SLOT_SESSION, std::move(st));
  // Zero means unset for these: no colours chosen, nobody to save for, no delete mode and no lock
  // change waiting. The targets below use -1 for none instead.
  for (const int s : {SEARCH_SLOT_TEXT_COLOUR, SEARCH_SLOT_BOX_COLOUR, SEARCH_SLOT_SAVE_FOR, SEARCH_SLOT_RECENT,
                      SEARCH_SLOT_DELETE_MODE, SEARCH_SLOT_REMOVING, SEARCH_SLOT_LOCK_CHANGE})
    set_slot(s, 0);
  set_slot(SEARCH_SLOT_PAGES, 1);
  for (const int s : {SEARCH_SLOT_NATION, SEARCH_SLOT_REGION, SEARCH_SLOT_COMPETITION}) set_slot(s, -1);
  return 1;
}

void player_search_screen_turn_end() {
  SCREEN_SEAT& seat = screen_manager.front_seat();
  // Walks the seat's whole stack and not just its top, since this screen may lie under another
  // one. A session still held is committed, so edits are kept when the turn ends without Ok or
  // Cancel, and then the kept object is freed.
  for (SCREEN_ENTRY* e = seat.first; e; e = e->next) {
    if (e->release != player_search_screen_turn_end) continue;
    auto* held = dynamic_cast<HELD_SCREEN_OBJECT<SEARCH_SCREEN>*>(find_entry_object(e, SEARCH_SLOT_SESSION));
    if (held && held->value.session) held->value.session->commit();
    free_entry_object(e, SEARCH_SLOT_SESSION);
  }
}

void draw_player_search_screen() {
  SEARCH_SCREEN* st = screen_state();
  STAFF* m = manager();
  if (!st || !st->session || !m) {
    report_failure(kSource, __LINE__);
    return;
  }
  SEARCH_EDIT_SESSION& s = *st->session;
  PLAYER_SEARCH& search = s.active();
  // Has to come before the sorting, the menus and the list, which all read the view.
  repair_view(search);
  SEARCH_VIEW& view = search.view();
  choose_title_colours(m);
  // Must be set before get_results, because the comparer passed there sorts with this manager,
  // statistic column and attribute.
  set_search_sort_context(m, view.stats_column, view.attribute);
  int removable = 0;
  // The return value counts the candidates before the filters, while result_list holds those that
  // are left. count_text needs both, and the second argument brings back how many entries may be
  // removed.
  const int candidates = s.get_results(nullptr, &removable, search_result_comparer(view, search.filters(), search.kind()));
  const std::vector<SEARCH_RESULT> list = results_of(s.result_list());
  st->listed = static_cast<int>(list.size());
  st->removable = removable != 0;
  // Emptied even when nothing will be listed, so that ask_removal cannot accept a person from an
  // earlier draw.
  st->rows.clear();
  const bool delete_mode = slot(SEARCH_SLOT_DELETE_MODE) != 0;
  char text[400];

  set_random_background();
  // In delete mode a widget covering the full 800 by 600 screen is added ahead of the others. A
  // press that meets nothing else then still reports something, and the event function ends the
  // mode.
  if (delete_mode)
    d().add_guio(GUIO_CLICKABLE, 0, 0, 799, 599, 0, 0, 1, 0, 0, LAYOUT_CENTRED, 1, 0, "", 0, SEARCH_ACT_CATCH, -1, -1);
  format_text(text, sizeof text, "Player & Staff Search");
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, box_colour(), 0, LAYOUT_CENTRED, 7, text_colour(), text, 0, 0,
               -1, -1);
  if (const CLUB_FINANCE* f = funds_record(m)) {
    // Funds below zero are shown as zero.
    const int64_t funds = std::max<int64_t>(f->available_transfer_funds(nullptr, 0), 0);
    char money[64] = "";
    format_cash(money, sizeof money, display_money_64(funds, 5), 5);
    format_text(text, sizeof text, "Funds - <%s - cash>", money);
    // The right edge is fixed and the left one moves with the text: a width of 100 puts it at 675.
    const int width = get_text_width(1, text);
    d().add_guio(GUIO_CLICKABLE, 775 - width, 15, 785, 35, 0, 0, kBox, box_colour(), PIXEL_BLUE, LAYOUT_CENTRED, 1,
                 text_colour(), text, 0, SEARCH_ACT_FUNDS, -1, -1);
  }
  draw_menubar(4, 0);

  CHOICE_ITEM tabs[SEARCH_SLOTS] = {};
  for (int i = 0; i < SEARCH_SLOTS; ++i) {
    tabs[i].font = -1;
    SCOUT_MANAGER::search_name(i, tabs[i].text, sizeof tabs[i].text);
    const PLAYER_SEARCH& t = s.working(i);
    // The tab of a scout search that has no scout is written in grey, but it can still be chosen.
    tabs[i].text_colour = static_cast<int16_t>(t.kind() == SEARCH_SCOUT && !t.get_scout() ? PIXEL_GREY : 0);
    tabs[i].action = SEARCH_ACT_TAB;
    tabs[i].value = i;
  }
  int y = 80, bottom = 160;
  add_screen_tab_rows(tabs, SEARCH_SLOTS, s.active_slot(), &y, &bottom, 1);
  // The tab rows may have moved y through the pointer, so it is set again; everything below them
  // has a fixed place.
  y = 170;

  const int16_t commands = screen_add_area(110, y, 485, y + 20, 3, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  draw_search_menu(commands, *st, m);
  draw_view_menus(commands, *st);
  const int16_t filters = screen_add_area(530, y, 780, y + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Filters");
  screen_add_item(filters, 0, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, SEARCH_ACT_FILTERS, -1);
  format_text(text, sizeof text, "Delete");
  const int kind = search.kind();
  // Stricter than the rule for Clear, as a search that watches a club has no delete mode even when
  // it has no scout. The event for the mode tests the same thing.
  const bool deletable = (kind == SEARCH_SHORT_LIST || kind == SEARCH_SCOUT) && st->removable && search.watched_club() < 0;
  if (deletable)
    screen_add_item(filters, 1, 0, delete_mode ? kPressed : kBox, PIXEL_GREY, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text,
                    SEARCH_ACT_DELETE_MODE, -1);
  else
    screen_add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, 0, kBox, PIXEL_GREY, 0, LAYOUT_GREYED, 1, PIXEL_LIGHT_GREY, text, 0, 0,
                    -1, filters);

  y += 25;
  int end = 780;
  // The grid needs the top of the list before y has got there. y is 195 here, so the top is 260,
  // the same value that the steps of 25 and 40 below lead to. Whoever changes one of those steps
  // must change the 65 too, or the page count will not fit the rows drawn.
  const SEARCH_LIST_GRID grid = search_list_grid(y + 65);
  const int pages = search_list_pages(st->listed, grid);
  set_slot(SEARCH_SLOT_PAGES, pages);
  // The list can be shorter than at the last draw, after a filter for example, so a page past the
  // end becomes the last one.
  if (view.page > pages) view.page = static_cast<int16_t>(pages);
  // The control returns a position to draw up to. Less 5 it becomes the right end of the
  // description, which is why the control is added first.
  if (st->listed > 0 && pages > 1)
    end = add_page_control(780, y, view.page, pages, SEARCH_ACT_PAGE_BACK_10, SEARCH_ACT_PAGE_BACK, SEARCH_ACT_PAGE_ON,
                           SEARCH_ACT_PAGE_ON_10) - 5;
  draw_description(y, end, search, m);

  y += 25;
  // Until the search has a file its title follows the name of its tab and is set again at each
  // draw.
  if (!search.from_file()) {
    char name[SEARCH_TITLE_SIZE] = "";
    SCOUT_MANAGER::search_name(s.active_slot(), name, sizeof name);
    search.set_title(name);
  }
  d().add_guio(GUIO_LABEL, 110, y, 780, y + 35, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 3, PIXEL_YELLOW, search.title(), 0,
               0, -1, -1);
  if (search.has_lock()) {
    format_text(text, sizeof text, "  LOCKED");
    d().add_guio(GUIO_LABEL, 110, y, 210, y + 20, 0, 0, 1, 0, 0, 13, 1, PIXEL_YELLOW, text, 0, 0, -1, -1);
  }

  y += 40;
  count_text(text, sizeof text, kind == SEARCH_STAFF, st->listed, candidates);
  d().add_guio(GUIO_LABEL, 110, 510, 780, 545, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 3, PIXEL_PALE_CYAN, text, 0, 0, -1,
               -1);
  screen_add_area(110, y, 780, 505, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
  // The list reports which people it drew on this page, and these are the rows a removal may name.
  if (st->listed > 0) st->rows = draw_search_result_list(s, list, y, delete_mode);

  const int16_t buttons = screen_add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Cancel");
  screen_add_item(buttons, 0, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 3, PIXEL_LIGHT_GREY, text, SEARCH_ACT_CANCEL, -1);
  format_text(text, sizeof text, "Ok");
  screen_add_item(buttons, 1, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 3, PIXEL_LIGHT_GREY, text, SEARCH_ACT_OK, -1);
}

// ---- the events ----

namespace {

// What one event works with. The two references point into the screen's kept value, so a RUN must
// not be used once close_screen has freed that value.
struct RUN {
  SEARCH_SCREEN& st;
  SEARCH_EDIT_SESSION& s;
  STAFF* m;
  int k = 0;             // the kind's index 0..3 of the words
  char name[kNameSize];  // the shown search's name, for the messages
};

// The order matters: commit needs the session, the scout manager must drop its pointer while the
// session is still alive, and only then is the object freed. After that the references in r are
// dead, so callers return the result at once.
int close_screen(RUN& r, bool commit) {
  if (commit) r.s.commit();
  if (scout_manager) scout_manager->set_edit_session(nullptr, r.m);
  free_screen_object(SEARCH_SLOT_SESSION);
  return SCREEN_CLOSE_STACKED;
}

// ---- files ----

int browse(RUN& r, const char* const* titles, const char* heading_text, int mode, const char* proposed, int32_t code) {
  // Only opens the browser. The chosen file arrives in a later event under the given code, so
  // whatever that step needs must already be in a screen slot.
  char title[100], heading[100];
  format_text(title, sizeof title, titles[r.k]);
  format_text(heading, sizeof heading, heading_text);
  // The folder stays his search folder: a remote machine's typing chooses a file here.
  open_file_browser_screen(title, heading, mode, browser_folder(r.m), ".pls", proposed, file_check(r.s.active().kind()),
                           text_colour(), box_colour(), code, 0, 1, 0, 0);
  return SCREEN_REDRAW;
}

int browse_load(RUN& r) { return browse(r, kLoadTitles, "Select File", FILE_MODE_OPEN, nullptr, SEARCH_LOAD_CHOSEN); }

int browse_save(RUN& r) {
  const PLAYER_SEARCH& search = r.s.active();
  // A short list that never had a file gets no proposed name. Every other search proposes its
  // title.
  const bool none = search.kind() == SEARCH_SHORT_LIST && !search.from_file();
  return browse(r, kSaveTitles, "Enter File Name", FILE_MODE_SAVE, none ? nullptr : search.title(), SEARCH_SAVE_CHOSEN);
}

// The code decides where a Yes leads: SEARCH_ASK_LOAD opens the browser, and SEARCH_ASK_RECENT
// loads the recent file remembered in its slot.
int warn_unsaved(RUN& r, int32_t code) {
  char text[500];
  format_text(text, sizeof text, kLoadWarnings[r.k], r.name);
  return ask(kLoadTitles[r.k], kNotSaved[r.k], text, DIALOG_BUTTONS_NO_YES, code);
}

// The file of his search folder the choice names, else none.
bool folder_path(const RUN& r, const char* chosen, std::string* path) {
  // Loading, saving and deleting all go through here, so a choice that does not resolve to a file
  // of the folder ends in the "could not be" message. It is false as well when the manager has no
  // folder.
  const char* folder = human_manager ? human_manager->get_folder(r.m, RECENT_FILE_SEARCH) : nullptr;
  return folder && search_file_path(chosen, folder, path);
}

int load_file(RUN& r, const char* chosen) {
  char creator[SEARCH_AUTHOR_SIZE] = "";
  std::string path;
  if (!folder_path(r, chosen, &path)) return tell(kLoadTitles[r.k], "Unable To Load", kLoadFailed[r.k], chosen);
  // The lock is tested before anything is read into the session. The test also fills in the
  // creator's name, which the message shows.
  if (search_file_locked_against(path.c_str(), r.m, creator))
    return tell(kLoadTitles[r.k], "Unable To Load", kLoadLocked[r.k], chosen, creator);
  if (!r.s.load_file(path.c_str())) return tell(kLoadTitles[r.k], "Unable To Load", kLoadFailed[r.k], chosen);
  // Reached only after a successful load, so a failed one leaves the tab's earlier path as it was.
  r.st.files[r.s.active_slot()] = path;
  return SCREEN_REDRAW_AGAIN;
}

int save_file(RUN& r, const char* chosen, const STAFF* recipient, bool change_lock) {
  char creator[SEARCH_AUTHOR_SIZE] = "";
  std::string path;
  if (!folder_path(r, chosen, &path)) return tell(kSaveTitles[r.k], "Unable To Save", kSaveFailed[r.k], chosen);
  if (search_file_locked_against(path.c_str(), r.m, creator))
    return tell(kSaveTitles[r.k], "Unable To Save", kSaveLocked[r.k], chosen, creator);
  const bool was_locked = r.s.active().has_lock();
  // The lock is changed before the write because the file is to hold the new state. If the write
  // fails it is changed back according to was_locked: a locked search is unlocked, fails to save,
  // and is locked again.
  if (change_lock) {
    if (was_locked) r.s.unlock();
    else r.s.lock();
  }
  if (!r.s.save_file(path.c_str(), recipient)) {
    if (change_lock) {
      if (was_locked) r.s.lock();
      else r.s.unlock();
    }
    return tell(kSaveTitles[r.k], "Unable To Save", kSaveFailed[r.k], chosen);
  }
  r.st.files[r.s.active_slot()] = path;
  return SCREEN_REDRAW_AGAIN;
}

// Save: to the file the search came from while it lies in his search folder, else to the
// folder under the search's name.
int save_again(RUN& r) {
  const std::string& last = r.st.files[r.s.active_slot()];
  std::string path;
  // The remembered path is resolved against his folder as it is now. If it no longer belongs
  // there, the title is used as the file name instead.
  if (!last.empty() && folder_path(r, last.c_str(), &path)) return save_file(r, path.c_str(), nullptr, false);
  return save_file(r, r.s.active().title(), nullptr, false);
}

int delete_file(RUN& r, const char* chosen) {
  char creator[SEARCH_AUTHOR_SIZE] = "";
  std::string path;
  if (!folder_path(r, chosen, &path)) return tell(kDeleteTitles[r.k], "Unable To Delete", kDeleteFailed[r.k], chosen);
  if (search_file_locked_against(path.c_str(), r.m, creator))
    return tell(kDeleteTitles[r.k], "Unable To Delete", "The file \"<%s - file>\" has been locked by <%s - creator>.",
                chosen, creator);
  // human_manager needs no test of its own here, since folder_path succeeds only when it is
  // present.
  const char* folder = human_manager->get_folder(r.m, RECENT_FILE_SEARCH);
  if (!delete_search_file(path.c_str(), folder))
    return tell(kDeleteTitles[r.k], "Unable To Delete", kDeleteFailed[r.k], chosen);
  return SCREEN_REDRAW_AGAIN;
}

int load_recent(RUN& r) {
  const std::string path = recent_path(r.m, slot(SEARCH_SLOT_RECENT), false);
  // The question about unsaved work may have stood open for a while, so the file is tested again.
  // load_file then applies its own folder and lock checks to the full path.
  if (path.empty() || !recent_usable(r.m, slot(SEARCH_SLOT_RECENT), r.s.active().kind())) return SCREEN_REDRAW_AGAIN;
  return load_file(r, path.c_str());
}

int ask_lock_change(RUN& r, bool lock) {
  // The flag waits through two more steps: Yes to this question opens the save browser, and the
  // chosen file makes save_file switch the lock. A No, or a browser that brings back no file,
  // clears it in answered().
  set_slot(SEARCH_SLOT_LOCK_CHANGE, 1);
  char text[400];
  format_text(text, sizeof text, lock ? kLockTexts[r.k] : kUnlockTexts[r.k]);
  return ask(lock ? kLockTitles[r.k] : kUnlockTitles[r.k], kNotSaved[r.k], text, DIALOG_BUTTONS_NO_YES,
             SEARCH_ASK_SAVE_LOCK);
}

// ---- the scout ----

// The target's name and class for the questions.
struct TARGET {
  char name[200] = "";
  int cls = 100;
};

// Puts the arguments in the order the templates need: the class twice, then the search's name for
// an unsaved search, then the scout and the target. A null target is for youth players and club
// watches, whose texts name none and so take no class.
int ask_assignment(RUN& r, const char* saved_tmpl, const char* unsaved_tmpl, const TARGET* target, int32_t code) {
  char scout[kNameSize] = "", text[700];
  person_name(scout_of(r.s.active()), scout, sizeof scout, 1);
  const bool saved = r.s.active().saved() != 0;
  if (target) {
    if (saved) format_text(text, sizeof text, saved_tmpl, target->cls, target->cls, scout, target->name);
    else format_text(text, sizeof text, unsaved_tmpl, target->cls, target->cls, r.name, scout, target->name);
  } else {
    if (saved) format_text(text, sizeof text, saved_tmpl, scout);
    else format_text(text, sizeof text, unsaved_tmpl, r.name, scout);
  }
  return ask("Assign Scout", saved ? "Please Confirm" : "Scout Search Not Saved", text, DIALOG_BUTTONS_NO_YES, code);
}

int start_club_watch(RUN& r) {
  // The session is marked as choosing before the club finder opens. The finder starts at the
  // nation from club_watch_nation, or with -1 for both continent and nation when there is none.
  r.s.watch_club(WATCH_CLUB_CHOOSING);
  const int32_t nation = club_watch_nation(r.m);
  const NATION* n = nation_at(nation);
  open_friendly_teams_screen(FINDER_LEAGUE, n ? n->continent : -1, nation, FINDER_MODE_ALL);
  return SCREEN_REDRAW;
}

// Each caller names one target and passes -1 for the others, or 0 for youth; youth players are
// assign(r, -1, -1, -1, 1). The results gathered for the earlier state are then dropped, so the
// next draw fetches them again.
int assign(RUN& r, int32_t nation, int region, int32_t competition, int youth) {
  r.s.assign_scout(nation, region, competition, youth);
  r.s.drop_results();
  return SCREEN_REDRAW_AGAIN;
}

int scout_command(RUN& r, int32_t action, int32_t value) {
  const PLAYER_SEARCH& search = r.s.active();
  if (!scout_of(search)) return SCREEN_REDRAW_AGAIN;
  const ASSIGNMENT a = assignment_of(search);
  if (action == SEARCH_ACT_RECALL) {
    if (!a.any) return SCREEN_REDRAW_AGAIN;
    TARGET t;
    const char* tmpl;
    // The target is found by trying the club, youth, the nation and the competition in turn, with
    // the region as what is left. Each branch sets a name, its class and a matching template for
    // the common question below.
    if (const CLUB* club = club_at(a.club)) {
      std::snprintf(t.name, sizeof t.name, "%s", club->short_name);
      t.cls = club->short_name_class;
      tmpl = "Recall scout <%s - scout> from {}<%s - club>{} ?";
    } else if (a.youth) {
      char scout[kNameSize] = "", text[400];
      person_name(scout_of(search), scout, sizeof scout, 1);
      format_text(text, sizeof text, "Recall scout <%s - scout> from finding youth players ?", scout);
      return ask("Recall Scout", "Please Confirm", text, DIALOG_BUTTONS_NO_YES, SEARCH_ASK_RECALL);
    } else if (const NATION* n = nation_at(a.nation)) {
      std::snprintf(t.name, sizeof t.name, "%s", n->name);
      t.cls = n->name_class;
      tmpl = "Recall scout <%s - scout> from {}<%s - nation>{} ?";
    } else if (const COMP_RECORD* c = a.region == 255 ? comp_at(a.competition) : nullptr) {
      std::snprintf(t.name, sizeof t.name, "%s", c->name);
      t.cls = c->name_class;
      tmpl = "Recall scout <%s - scout> from {}<%s - competition>{} ?";
    } else {
      region_name(a.region, t.name, sizeof t.name, -1);
      t.cls = region_name_class(a.region);
      tmpl = "Recall scout <%s - scout> from {}<%s - region>{} ?";
    }
    char scout[kNameSize] = "", text[600];
    person_name(scout_of(search), scout, sizeof scout, 1);
    format_text(text, sizeof text, tmpl, t.cls, t.cls, scout, t.name);
    return ask("Recall Scout", "Please Confirm", text, DIALOG_BUTTONS_NO_YES, SEARCH_ASK_RECALL);
  }
  if (a.any) return SCREEN_REDRAW_AGAIN;  // only Recall Scout is offered
  TARGET t;
  switch (action) {
    case SEARCH_ACT_NATION: {
      // The list is built again and must contain the reported id, so a nation that the menu did
      // not offer is refused. The id then waits in its slot until the question is answered.
      const std::vector<const NATION*> listed = scout_nations(r.m);
      const auto at = std::find_if(listed.begin(), listed.end(), [value](const NATION* n) { return n->id == value; });
      if (at == listed.end()) return SCREEN_REDRAW_AGAIN;
      set_slot(SEARCH_SLOT_NATION, value);
      std::snprintf(t.name, sizeof t.name, "%s", (*at)->name);
      t.cls = (*at)->name_class;
      return ask_assignment(r, "Assign scout <%s - scout> to {}<%s - nation>{} ?",
                            "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to "
                            "{}<%s - nation>{} ?",
                            &t, SEARCH_ASK_NATION);
    }
    case SEARCH_ACT_REGION:
      // The numbers the region menu sends out; other values are refused before a name is looked
      // up.
      if (value < 1 || value > 14) return SCREEN_REDRAW_AGAIN;
      set_slot(SEARCH_SLOT_REGION, value);
      region_name(value, t.name, sizeof t.name, -1);
      t.cls = region_name_class(value);
      return ask_assignment(r, "Assign scout <%s - scout> to {}<%s - region>{} ?",
                            "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to "
                            "{}<%s - region>{} ?",
                            &t, SEARCH_ASK_REGION);
    case SEARCH_ACT_COMPETITION: {
      const std::vector<int32_t> listed = scout_competitions();
      if (std::find(listed.begin(), listed.end(), value) == listed.end()) return SCREEN_REDRAW_AGAIN;
      set_slot(SEARCH_SLOT_COMPETITION, value);
      std::snprintf(t.name, sizeof t.name, "%s", comp_at(value)->name);
      t.cls = comp_at(value)->name_class;
      return ask_assignment(r, "Assign scout <%s - scout> to {}<%s - competition>{} ?",
                            "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to "
                            "{}<%s - competition>{} ?",
                            &t, SEARCH_ASK_COMPETITION);
    }
    case SEARCH_ACT_YOUTH:
      return ask_assignment(r, "Assign scout <%s - scout> to find youth players ?",
                            "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to find "
                            "youth players ?",
                            nullptr, SEARCH_ASK_YOUTH);
    case SEARCH_ACT_CLUB:
      // A saved search goes straight to the club finder, since the choice of a club is still to
      // come there. Only an unsaved one is asked about, which is why the template for the saved
      // case is empty.
      if (search.saved()) return start_club_watch(r);
      return ask_assignment(r, "", "The scout search \"<%s - name>\" has not been saved. Assign scout <%s - scout> to "
                                   "watch a club ?",
                            nullptr, SEARCH_ASK_CLUB);
    default: return SCREEN_REDRAW_AGAIN;
  }
}

// ---- the answers ----

bool is_own_code(int32_t code) {
  // Relies on the codes from SEARCH_ASK_NATION to SEARCH_ASK_REMOVE standing next to each other
  // with only this screen's codes between them. The youth and club questions are tested apart.
  return (code >= SEARCH_ASK_NATION && code <= SEARCH_ASK_REMOVE) || code == SEARCH_ASK_YOUTH || code == SEARCH_ASK_CLUB;
}

int answered(RUN& r) {
  // The result is copied and the file name taken over before the clearing, so the same answer is
  // not handled twice. The name then belongs to chosen and is released when the function returns.
  // A return of 0 tells the event function that there was nothing to do.
  const int32_t code = dialog_result.code, answer = dialog_result.answer;
  std::unique_ptr<char[]> chosen(take_dialog_file());
  clear_dialog_result();
  const char* path = chosen ? chosen.get() : nullptr;
  const bool yes = answer == DIALOG_YES;
  const PLAYER_SEARCH& search = r.s.active();
  // The scout questions hold only while the search still has its scout and no target.
  const bool free_scout = scout_of(search) && !assignment_of(search).any;
  switch (code) {
    case SEARCH_ASK_NATION:
      return yes && free_scout ? assign(r, slot(SEARCH_SLOT_NATION), -1, -1, 0) : 0;
    case SEARCH_ASK_REGION:
      return yes && free_scout ? assign(r, -1, slot(SEARCH_SLOT_REGION), -1, 0) : 0;
    case SEARCH_ASK_COMPETITION:
      return yes && free_scout ? assign(r, -1, -1, slot(SEARCH_SLOT_COMPETITION), 0) : 0;
    case SEARCH_ASK_YOUTH:
      return yes && free_scout ? assign(r, -1, -1, -1, 1) : 0;
    case SEARCH_ASK_CLUB:
      return yes && free_scout ? start_club_watch(r) : 0;
    case SEARCH_ASK_RECALL:
      // The assignment may have gone while the question was open, so it is looked up again before
      // the recall.
      if (!yes || !scout_of(search) || !assignment_of(search).any) return 0;
      r.s.recall_scout();
      r.s.drop_results();
      return SCREEN_REDRAW_AGAIN;
    case SEARCH_ASK_LOAD: return yes ? browse_load(r) : 0;
    case SEARCH_LOAD_CHOSEN: return path ? load_file(r, path) : 0;
    case SEARCH_ASK_RECENT: return yes ? load_recent(r) : 0;
    case SEARCH_SAVE_CHOSEN: {
      // Read and cleared before the path is tested. If the user leaves the browser without a file,
      // the lock change is dropped and does not turn up at some later save.
      const bool change_lock = slot(SEARCH_SLOT_LOCK_CHANGE) != 0;
      set_slot(SEARCH_SLOT_LOCK_CHANGE, 0);
      if (!path) return 0;
      // Zero means an ordinary save. A recipient who no longer qualifies stops the save, so the
      // file is not written as an ordinary one in his place.
      const int32_t person = slot(SEARCH_SLOT_SAVE_FOR);
      const STAFF* recipient = person ? save_for_recipient(r.m, person) : nullptr;
      if (person && !recipient) return SCREEN_REDRAW_AGAIN;
      return save_file(r, path, recipient, change_lock);
    }
    case SEARCH_DELETE_CHOSEN: return path ? delete_file(r, path) : 0;
    case SEARCH_ASK_SAVE_LOCK:
      if (!yes) {
        set_slot(SEARCH_SLOT_LOCK_CHANGE, 0);
        return 0;
      }
      // A save that changes the lock is for the manager himself, so a recipient left from an
      // earlier Save For is removed.
      set_slot(SEARCH_SLOT_SAVE_FOR, 0);
      return browse_save(r);
    case SEARCH_ASK_RESET:
      if (!yes) return 0;
      r.s.revert_search();
      return SCREEN_REDRAW_AGAIN;
    case SEARCH_ASK_CLEAR:
      if (!yes) return 0;
      r.s.clear_results(1);
      return SCREEN_REDRAW_AGAIN;
    // Closes without a commit, and r must not be touched afterwards.
    case SEARCH_ASK_CANCEL: return yes ? close_screen(r, false) : 0;
    case SEARCH_ASK_REMOVE: {
      // The person was remembered when the question was asked. He is removed only if the search
      // still has a report on him.
      const STAFF* p = staff_at(slot(SEARCH_SLOT_REMOVING));
      if (!yes || !p || !search.has_report_on(p)) return 0;
      r.s.remove_result(p);
      return SCREEN_REDRAW_AGAIN;
    }
    default: return 0;
  }
}

int ask_removal(RUN& r, int32_t person) {
  const STAFF* p = staff_at(person);
  // Only a person drawn in the list may be named. One who is listed but has no report in this
  // search gets the message that he cannot be deleted, not the question.
  if (std::find(r.st.rows.begin(), r.st.rows.end(), person) == r.st.rows.end() || !p) return SCREEN_REDRAW_AGAIN;
  set_slot(SEARCH_SLOT_REMOVING, person);
  char who[kNameSize] = "", text[500];
  person_name(p, who, sizeof who, 1);
  if (!r.s.active().has_report_on(p)) {
    format_text(text, sizeof text, kNotRemovable[r.k], who);
    return ask("Player Search", "Unable To Delete", text, DIALOG_BUTTONS_OK, 0);
  }
  format_text(text, sizeof text, kRemoveTexts[r.k], who);
  return ask("Player Search", "Please Confirm", text, DIALOG_BUTTONS_NO_YES, SEARCH_ASK_REMOVE);
}

// A view or group entry the menus drew for the search now.
bool drawn_view_entry(const RUN& r, int32_t value) {
  // Takes the same steps as draw_view_menus: no menus with an empty list, and the groups only
  // while the Attributes view is showing. A change in one has to be made in the other.
  if (r.st.listed <= 0) return false;
  const PLAYER_SEARCH& s = r.s.active();
  for (const VIEW_ENTRY& e : view_entries(s))
    if (e.bit == value) return true;
  if (!(s.view().view_bits & SEARCH_VIEW_ATTRIBUTES)) return false;
  for (const VIEW_ENTRY& e : group_entries(s))
    if (e.bit == value) return true;
  return false;
}

int file_command(RUN& r, int32_t action, int32_t value) {
  const PLAYER_SEARCH& search = r.s.active();
  // The conditions for the disabled menu entries are tested again here, since a report can name an
  // entry that was drawn disabled. One that fails leads only to a new draw, which shows the menu
  // as it stands.
  switch (action) {
    case SEARCH_ACT_LOAD:
      return search.saved() ? browse_load(r) : warn_unsaved(r, SEARCH_ASK_LOAD);
    case SEARCH_ACT_SAVE:
      if (!search.from_file() || search.saved()) return SCREEN_REDRAW_AGAIN;
      return save_again(r);
    case SEARCH_ACT_SAVE_AS:
      // Clears a manager left from an earlier Save For; otherwise this save would be made for him
      // too.
      set_slot(SEARCH_SLOT_SAVE_FOR, 0);
      return browse_save(r);
    case SEARCH_ACT_SAVE_FOR:
      if (count_human_managers(0) < 2 || !save_for_recipient(r.m, value)) return SCREEN_REDRAW_AGAIN;
      set_slot(SEARCH_SLOT_SAVE_FOR, value);
      return browse_save(r);
    case SEARCH_ACT_DELETE_FILE:
      return browse(r, kDeleteTitles, "Select File", FILE_MODE_DELETE, nullptr, SEARCH_DELETE_CHOSEN);
    case SEARCH_ACT_UNLOCK:
      return search.has_lock() ? ask_lock_change(r, false) : SCREEN_REDRAW_AGAIN;
    case SEARCH_ACT_LOCK:
      return !search.has_lock() && has_password(r.m) ? ask_lock_change(r, true) : SCREEN_REDRAW_AGAIN;
    case SEARCH_ACT_RECENT:
      if (value < 0 || value >= RECENT_FILES_KEPT || !recent_usable(r.m, value, search.kind())) return SCREEN_REDRAW_AGAIN;
      set_slot(SEARCH_SLOT_RECENT, value);
      // The number is in its slot by now, so load_recent finds it either at once or after a Yes to
      // the warning.
      return search.saved() ? load_recent(r) : warn_unsaved(r, SEARCH_ASK_RECENT);
    default: return 0;
  }
}

}  // namespace

int player_search_screen_event(int widget) {
  SEARCH_SCREEN* st = screen_state();
  STAFF* m = manager();
  if (!st || !st->session || !m) return 0;
  RUN r{*st, *st->session, m, 0, {}};
  // The words and the name are taken before an answer is handled, because the messages sent from
  // there need them.
  r.k = kind_index(r.s.active().kind());
  std::snprintf(r.name, sizeof r.name, "%.199s", r.s.active().title());
  // An answer that led to something ends the event. If it did not, the widget number is set to -1,
  // since it was not a press on this screen, and the pending action is looked at instead.
  if (returning_from_dialog() && is_own_code(dialog_result.code)) {
    if (const int result = answered(r)) return result;
    widget = -1;
  }
  DISPLAY& shown = d();
  // Without a widget the action comes from the screen manager and the value is 0.
  const int32_t action = widget >= 0 ? shown.guio_value(static_cast<int16_t>(widget)) : screen_manager.pending_action;
  const int32_t value = widget >= 0 ? shown.guio_object(static_cast<int16_t>(widget)) : 0;
  // Whatever is pressed ends delete mode, and only a press on a row's remove entry goes on to the
  // question. A tab or button pressed in this mode just brings the normal screen back.
  if (slot(SEARCH_SLOT_DELETE_MODE) && widget >= 0) {
    set_slot(SEARCH_SLOT_DELETE_MODE, 0);
    return action == SEARCH_ACT_REMOVE ? ask_removal(r, value) : SCREEN_REDRAW_AGAIN;
  }
  PLAYER_SEARCH& search = r.s.active();
  const int kind = search.kind();
  switch (action) {
    case SEARCH_ACT_CATCH: return SCREEN_REDRAW_AGAIN;
    case SEARCH_ACT_FUNDS:
      if (!funds_record(m)) return SCREEN_REDRAW_AGAIN;
      open_club_screen(club_of(m), 0, 0, 1, 0);
      return SCREEN_REDRAW;
    case SEARCH_ACT_TAB:
      // A tab outside the range, or the one already showing, changes nothing.
      if (value < 0 || value >= SEARCH_SLOTS || value == r.s.active_slot()) return SCREEN_REDRAW_AGAIN;
      r.s.set_active(value);
      return SCREEN_REDRAW_AGAIN;
    case SEARCH_ACT_NATION:
    case SEARCH_ACT_REGION:
    case SEARCH_ACT_COMPETITION:
    case SEARCH_ACT_RECALL:
    case SEARCH_ACT_YOUTH:
    case SEARCH_ACT_CLUB: return scout_command(r, action, value);
    case SEARCH_ACT_LOAD:
    case SEARCH_ACT_SAVE:
    case SEARCH_ACT_SAVE_AS:
    case SEARCH_ACT_SAVE_FOR:
    case SEARCH_ACT_DELETE_FILE:
    case SEARCH_ACT_UNLOCK:
    case SEARCH_ACT_LOCK:
    case SEARCH_ACT_RECENT: return file_command(r, action, value);
    case SEARCH_ACT_RESET: {
      // With no changes recorded there is nothing to lose, so the search is reverted without
      // asking.
      if (!r.s.changed(r.s.active_slot())) {
        r.s.revert_search();
        return SCREEN_REDRAW_AGAIN;
      }
      char text[300];
      format_text(text, sizeof text, kResetTexts[r.k]);
      return ask(kKindTitles[r.k], "Changes Made", text, DIALOG_BUTTONS_NO_YES, SEARCH_ASK_RESET);
    }
    case SEARCH_ACT_CLEAR: {
      const bool clearable = (kind == SEARCH_SHORT_LIST || kind == SEARCH_SCOUT) && st->removable &&
                             (search.watched_club() < 0 || !scout_of(search));
      if (!clearable) return SCREEN_REDRAW_AGAIN;
      char text[300];
      format_text(text, sizeof text, kClearTexts[r.k]);
      return ask(kKindTitles[r.k], "Please Confirm", text, DIALOG_BUTTONS_NO_YES, SEARCH_ASK_CLEAR);
    }
    case SEARCH_ACT_VIEW: {
      if (!drawn_view_entry(r, value)) return SCREEN_REDRAW_AGAIN;
      SEARCH_VIEW& v = search.view();
      // The view and the group share one word, and a choice replaces only its own part. Going from
      // Attributes with Mental to Stats keeps the Mental bit, so a return to Attributes shows that
      // group again.
      const int32_t keep = value & SEARCH_VIEW_BITS ? ~SEARCH_VIEW_BITS : ~SEARCH_GROUP_BITS;
      v.view_bits = (v.view_bits & keep) | value;
      return SCREEN_REDRAW_AGAIN;
    }
    case SEARCH_ACT_SORT:
    case SEARCH_ACT_SORT_STAT:
    case SEARCH_ACT_SORT_ATTRIBUTE: {
      if (st->listed <= 0) return SCREEN_REDRAW_AGAIN;
      const CLUB* own = club_of(m);
      // Built from the view, kind and filters in force now, so that choose_search_sort can judge a
      // reported heading against the columns of this list. The results are dropped only when it
      // reports a change.
      const std::vector<uint32_t> keys =
          search_header_keys(search.view(), kind, !own && national_team_of(m), search.watched_club() >= 0,
                             search.filters());
      if (choose_search_sort(&search.view(), action, value, keys)) r.s.drop_results();
      return SCREEN_REDRAW_AGAIN;
    }
    case SEARCH_ACT_FILTERS:
      // The filters screen works on this same session through a borrowed pointer, not on a copy.
      open_search_filters_screen(&r.s);
      return SCREEN_REDRAW;
    case SEARCH_ACT_DELETE_MODE:
      if ((kind == SEARCH_SHORT_LIST || kind == SEARCH_SCOUT) && st->removable && search.watched_club() < 0)
        set_slot(SEARCH_SLOT_DELETE_MODE, 1);
      return SCREEN_REDRAW_AGAIN;
    case SEARCH_ACT_PAGE_BACK_10:
    case SEARCH_ACT_PAGE_BACK:
    case SEARCH_ACT_PAGE_ON:
    case SEARCH_ACT_PAGE_ON_10: {
      // The step is found from the action's distance to SEARCH_ACT_PAGE_BACK_10, so the four codes
      // must stay consecutive and in this order. The result is kept within the pages of the last
      // draw: back 10 from page 3 gives -7 and so page 1, on 10 from page 8 of 12 gives page 12.
      static const int kSteps[] = {-10, -1, 1, 10};
      SEARCH_VIEW& v = search.view();
      const int pages = std::max(slot(SEARCH_SLOT_PAGES), 1);
      v.page = static_cast<int16_t>(std::clamp(v.page + kSteps[action - SEARCH_ACT_PAGE_BACK_10], 1, pages));
      return SCREEN_REDRAW_AGAIN;
    }
    case SEARCH_ACT_CANCEL:
      // Looks at all the tabs and not just the one showing, because closing without a commit gives
      // up the edits of the whole session.
      if (r.s.any_changed()) {
        char text[200];
        format_text(text, sizeof text, "Changes have been made to the player search. Cancel all changes ?");
        return ask("Player Search", "Changes Made", text, DIALOG_BUTTONS_NO_YES, SEARCH_ASK_CANCEL);
      }
      return close_screen(r, false);
    case SEARCH_ACT_OK: return close_screen(r, true);
    default: break;
  }
  // What no case above has taken is offered to the menu bar, first as an event of its own and then
  // as a request to open a screen.
  if (const int result = handle_menubar_event(static_cast<int16_t>(widget))) return result;
  return open_menubar_screen(widget);
}
