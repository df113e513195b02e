// The training screen and its two dialogs. Every value a widget reports is checked against
// what this screen drew: a joined machine can report any widget it likes.
#include "screens/training_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/position_text.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/file_screens.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "people/player_stats.h"
#include "platform/area.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/pitch.h"
#include "screens/player_list.h"
#include "screens/player_list_view.h"
#include "screens/player_status.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/search_screens.h"
#include "screens/staff_screens.h"
#include "tactics/formation.h"
#include "tactics/training_manager.h"
#include "tactics/training_session.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "training_screens";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;  // 0x30
constexpr uint32_t kSeparator = 0x1000010;
constexpr uint32_t kChecked = GUIO_CLICKABLE | GUIO_MARK_LEFT;
constexpr uint32_t kHighlighted = 0x221;
constexpr uint32_t kDrag = GUIO_CLICKABLE | GUIO_DRAGGABLE;
constexpr int kDisabledLayout = 33;
constexpr int kContentBottom = 500;
// Header and list use the same 13 columns in both views, so a cell's column number has to agree
// between draw_header, draw_row and the two width tables.
constexpr int kColumns = 13;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
// The club's kit colours, fetched by the first draw of the training screen and kept in its slots,
// so that message boxes and file browsers opened from it match.
uint16_t text_colour() { return static_cast<uint16_t>(slot(TRAINING_SLOT_TEXT)); }
uint16_t fill_colour() { return static_cast<uint16_t>(slot(TRAINING_SLOT_FILL)); }

// A joined machine's seat: its files stay in its manager's folders on the host.
bool remote_seat() { return screen_manager.current_machine != 0; }

using SESSION_PTR = std::unique_ptr<TRAINING_EDIT_SESSION>;

// Works for an entry anywhere in the stack, not just the front one. The cast gives null when the
// slot holds an object of another type. The entry keeps ownership, so the pointer must not be used
// after the object is freed.
TRAINING_EDIT_SESSION* entry_session(SCREEN_ENTRY* entry) {
  auto* held = dynamic_cast<HELD_SCREEN_OBJECT<SESSION_PTR>*>(find_entry_object(entry, TRAINING_SLOT_SESSION));
  return held ? held->value.get() : nullptr;
}

// The session held by the screen now being served. It is null in the edit and coaches dialogs,
// which use training_screen_session instead, and after close_screen has freed it.
TRAINING_EDIT_SESSION* own_session() {
  SESSION_PTR* held = find_screen_value<SESSION_PTR>(TRAINING_SLOT_SESSION);
  return held ? held->get() : nullptr;
}

STAFF* viewer() { return menubar_owner(); }

// The seat's training folder, the browser's buffer (kept while the program runs).
char* browser_folder() {
  // One buffer for each seat, so that managers browsing at the same time do not change each
  // other's folder. An unknown seat falls back to the first buffer.
  static char folders[HUMAN_SEATS][FILE_BROWSER_PATH_SIZE];
  const STAFF* m = viewer();
  const int seat = m ? seat_of_person(m) : -1;
  char* folder = folders[seat >= 0 && seat < HUMAN_SEATS ? seat : 0];
  const char* own = human_manager && m && human_manager_of(m) ? human_manager->get_folder(m, RECENT_FILE_TRAINING) : nullptr;
  std::snprintf(folder, FILE_BROWSER_PATH_SIZE, "%s", own ? own : "");
  return folder;
}

// Asks human_manager each time instead of reading the browser's buffer, so the path checks do not
// depend on what browsing has done to that buffer. The result is empty for a viewer who is not a
// human manager.
std::string training_folder() {
  const STAFF* m = viewer();
  const char* own = human_manager && m && human_manager_of(m) ? human_manager->get_folder(m, RECENT_FILE_TRAINING) : nullptr;
  return own ? own : "";
}

// The file a browser's choice names: for a joined machine's seat only one inside his
// training folder; a seat at this machine may have browsed anywhere.
bool chosen_file(const char* chosen, std::string* path) {
  // A null or empty choice fails before path is written; callers then show their failure message.
  if (!chosen || !*chosen) return false;
  if (remote_seat()) return safe_folder_file_path(chosen, training_folder().c_str(), ".tsh", path);
  *path = chosen;
  return true;
}

// Handed to the file browser as its test: a file is listed only when its status as a training
// schedule is 1.
int file_check(const char* path) { return tsh_file_status(path) == 1 ? FILE_LISTED : 0; }

// The text is emptied first, so a null person gives an empty string. The size is narrowed to 16
// bits and must fit them.
void person_name(const STAFF* p, char* text, int size, int style) {
  text[0] = 0;
  if (p) staff_name(p, text, static_cast<int16_t>(size), style);
}

// ---- the sort comparers' context and keys ----

const CLUB* g_sort_club = nullptr;
// The comparers are plain function pointers and take no context, so these two globals carry it:
// draw_training_screen must set both before it asks for the sorted list. The starting 255 lies
// outside the attribute numbers 1 to 31, so an attribute sort would then fall back to names.
uint8_t g_sort_attribute = 255;

const STAFF* person_of(const TRAINING_PLAYER_ENTRY* e) { return e ? e->person : nullptr; }

// The last tie-break of the comparers here, giving players with equal keys a steady alphabetical
// order. Two people with the same name compare as 0.
int by_name_only(const STAFF* a, const STAFF* b) {
  char x[PERSON_NAME_CAPACITY], y[PERSON_NAME_CAPACITY];
  person_name(a, x, sizeof x, 3);
  person_name(b, y, sizeof y, 3);
  return compare_text(x, y, 1, 0);
}

// Missing entries last; a key's difference first (smaller first), then the names.
template <class KEY>
int compare_by(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b, KEY key) {
  const STAFF* p = person_of(a);
  const STAFF* q = person_of(b);
  if (!p || !q) return p ? -1 : q ? 1 : 0;
  // The 64-bit keys are compared rather than subtracted: a difference cut down to int could lose
  // its sign and break the order.
  const int64_t x = key(p), y = key(q);
  if (x != y) return x < y ? -1 : 1;
  return by_name_only(p, q);
}

// The cast is needed because get_fitness takes a person that is not const. Without an injury
// manager fitness is 0.
int64_t fitness_of(const STAFF* p) { return injury_manager ? injury_manager->get_fitness(const_cast<STAFF*>(p), 1) : 0; }
int64_t injury_of(const STAFF* p) { return injury_manager ? injury_manager->get_injury_state(p) : 0; }

}  // namespace

// Orders by status code, smallest first. The code is worked out for the club in g_sort_club, so
// that must be the club being drawn.
int compare_training_by_status(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  return compare_by(a, b, [](const STAFF* p) { return int64_t(player_status_code(p, g_sort_club, nullptr)); });
}
// A constant key makes all players equal, which leaves the order to the name tie-break.
int compare_training_by_name(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  return compare_by(a, b, [](const STAFF*) { return int64_t(0); });
}
// Sorts by the position's text, so it does not go through compare_by and repeats its rule that
// missing entries come last. A person without player data has an empty text and comes before the
// others. strcmp may return any size of number, so it is reduced to -1 or 1.
int compare_training_by_position(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  const STAFF* p = person_of(a);
  const STAFF* q = person_of(b);
  if (!p || !q) return p ? -1 : q ? 1 : 0;
  char x[64] = "", y[64] = "";
  if (player_data_of(p)) position_name(player_data_of(p), x, sizeof x, 4);
  if (player_data_of(q)) position_name(player_data_of(q), y, sizeof y, 4);
  const int c = std::strcmp(x, y);
  return c ? (c < 0 ? -1 : 1) : by_name_only(p, q);
}
// The value is not negated, unlike age, form or morale: the cheapest player comes first, and the
// dearest only once the order is reversed.
int compare_training_by_value(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  return compare_by(a, b, [](const STAFF* p) { return int64_t(p->value); });
}
// The value is negated to put the best first: 18 and 12 become -18 and -12, and the smaller key
// wins. An attribute number outside 1 to 31, or a person without player data, gets key 0.
int compare_training_by_attribute(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  return compare_by(a, b, [](const STAFF* p) {
    const int n = g_sort_attribute;
    return n >= 1 && n <= 31 && player_data_of(p) ? -int64_t(player_attribute_value(p, n)) : int64_t(0);
  });
}
// Negated, so the oldest come first: ages 31 and 20 give -31 and -20.
int compare_training_by_age(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  return compare_by(a, b, [](const STAFF* p) { return -int64_t(p->age); });
}
// Best recent form first. Without the statistics object all keys are 0 and the list falls back to
// names.
int compare_training_by_form(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  return compare_by(a, b, [](const STAFF* p) {
    return player_stats && player_data_of(p) ? -int64_t(player_stats->recent_form(player_data_of(p))) : int64_t(0);
  });
}
int compare_training_by_morale(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  return compare_by(a, b, [](const STAFF* p) { return contract_manager ? -int64_t(contract_manager->get_morale(p)) : int64_t(0); });
}
// The injury state outweighs fitness as long as fitness stays below 1000. State 0 with fitness 95
// gives -95, state 0 with 60 gives -60, and state 1 with 90 gives 910, so the fittest lead and
// higher states follow.
int compare_training_by_condition(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
  return compare_by(a, b, [](const STAFF* p) { return injury_of(p) * 1000 - fitness_of(p); });
}

bool training_filter_passes(uint32_t filter, const STAFF* person) {
  // Bits 1 and 32 are the two choices that do not restrict, all positions and all sides. With both
  // set even a person without player data passes.
  if ((filter & 1) && (filter & 32)) return true;
  // A person without player data gets code 0, which fails any restricting choice below.
  const uint16_t code = person && player_data_of(person) ? get_player_position_code(player_data_of(person)) : 0;
  struct NEED {
    uint32_t bit;
    uint16_t any;
  };
  // Pairs a filter bit with the position bits that satisfy it. One match is enough within an
  // entry, but all chosen entries must match. Filter 4 + 64 passes code 0x2 + 0x80, and refuses
  // 0x2 + 0x200 for lack of 0x80. Bits 1 and 32 have no entry, so they add no demand.
  static const NEED kNeeds[] = {{2, 0x1}, {4, 0x2 | 0x4}, {8, 0x8 | 0x10 | 0x20}, {16, 0x40},
                                {64, 0x80}, {128, 0x200}, {256, 0x800}};
  for (const NEED& n : kNeeds)
    if ((filter & n.bit) && !(code & n.any)) return false;
  return true;
}

namespace {

TRAINING_SCHEDULE::ORDER order_of(const TRAINING_VIEW& v) {
  struct SORT {
    uint32_t bit;
    TRAINING_SCHEDULE::ORDER order;
  };
  static const SORT kSorts[] = {
      {TRAINING_SORT_STATUS, compare_training_by_status},       {TRAINING_SORT_NAME, compare_training_by_name},
      {TRAINING_SORT_POSITION, compare_training_by_position},   {TRAINING_SORT_VALUE, compare_training_by_value},
      {TRAINING_SORT_ATTRIBUTE, compare_training_by_attribute}, {TRAINING_SORT_AGE, compare_training_by_age},
      {TRAINING_SORT_FORM, compare_training_by_form},           {TRAINING_SORT_MORALE, compare_training_by_morale},
      {TRAINING_SORT_CONDITION, compare_training_by_condition}};
  // The first sort bit found decides, so the event code keeps just one set. With none set the
  // answer is null, meaning no comparer is passed on to the session.
  for (const SORT& s : kSorts)
    if (v.flags & s.bit) return s.order;
  return nullptr;
}

// The sort bits together. is_sort_value uses them to tell a sort choice from a mode or group
// choice, as all three arrive under the same command.
constexpr uint32_t kSortBits = TRAINING_SORT_STATUS | TRAINING_SORT_NAME | TRAINING_SORT_POSITION | TRAINING_SORT_VALUE |
                               TRAINING_SORT_ATTRIBUTE | TRAINING_SORT_AGE | TRAINING_SORT_FORM | TRAINING_SORT_MORALE |
                               TRAINING_SORT_CONDITION;

// The group's attribute numbers in the order of their short names.
std::vector<uint8_t> group_attributes(uint32_t flags) {
  // The tables must hold exactly nine numbers apiece: the copy below takes nine whatever the
  // table, and the attribute view has nine columns, 3 to 11. Their order here does not matter,
  // since they are sorted by name afterwards.
  static const uint8_t kPhysical[] = {1, 3, 5, 15, 17, 21, 26, 27, 30};
  static const uint8_t kMental[] = {2, 4, 6, 9, 10, 16, 24, 29, 31};
  static const uint8_t kKeeping[] = {1, 3, 14, 17, 21, 22, 23, 24, 27};
  static const uint8_t kDefensive[] = {1, 15, 17, 19, 21, 23, 26, 27, 28};
  static const uint8_t kAttacking[] = {7, 8, 11, 12, 13, 18, 20, 22, 25};
  // The lowest group bit set wins. With none set the result is empty, and draw_header fills the
  // columns with dashes.
  const uint8_t* list = flags & 16    ? kPhysical
                        : flags & 32  ? kMental
                        : flags & 64  ? kKeeping
                        : flags & 128 ? kDefensive
                        : flags & 256 ? kAttacking
                                      : nullptr;
  std::vector<uint8_t> out;
  if (!list) return out;
  out.assign(list, list + 9);
  std::stable_sort(out.begin(), out.end(), [](uint8_t a, uint8_t b) { return compare_attribute_names(&a, &b) < 0; });
  return out;
}

// The schedule's tab text: its name, and its players but for the Overview and Unused.
void tab_text(TRAINING_EDIT_SESSION& s, int n, char* text, int size) {
  const TRAINING_SCHEDULE& t = s.schedule(n);
  if (t.type == SCHEDULE_OVERVIEW || t.type == SCHEDULE_UNUSED) std::snprintf(text, size, "%s", t.name);
  else std::snprintf(text, size, "%s (%d)", t.name, s.count_schedule_players(n));
}

// Returns the drop-down area for the entries, or -1 when the menu cannot be used. Callers that can
// pass usable as false must test for -1 before adding entries.
int16_t menu_header(int16_t area, int column, const char* text, bool usable) {
  const int16_t opener = d().add_guio(usable ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, 0, kBox, PIXEL_GREY,
                                      PIXEL_BLUE, usable ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, PIXEL_LIGHT_GREY, text, 0,
                                      0, -1, area);
  if (!usable) return -1;
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | 304, make_colour(0, 128, 0), opener);
}
// A disabled entry is still a clickable widget; what makes it idle is action 0 and value -1. The
// disabled layout only changes how it looks.
void menu_entry(int16_t menu, const char* text, int32_t action, int32_t value, bool enabled = true, bool checked = false) {
  d().add_guio(checked ? kChecked : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, make_colour(0, 128, 0), PIXEL_YELLOW,
               enabled ? TEXT_LEFT : kDisabledLayout, 1, PIXEL_BLACK, text, 0, enabled ? action : 0,
               enabled ? value : -1, menu);
}
void menu_separator(int16_t menu) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kSeparator, make_colour(0, 128, 0), 0, TEXT_LEFT, 1, PIXEL_BLACK, "", 0, 0,
               -1, menu);
}

// Returns the nth recent training file, as the short name to show or the full path to open. An
// empty string covers all refusals: a number out of range, a viewer who is not a human manager, or
// no file at that place.
std::string recent_path(int n, bool short_name) {
  char path[HUMAN_PATH_SIZE] = "";
  const STAFF* m = viewer();
  if (n < 0 || n >= RECENT_FILES_KEPT || !human_manager || !m || !human_manager_of(m)) return "";
  if (!human_manager->get_recent_file(static_cast<uint8_t>(n), path, sizeof path, short_name ? 1 : 0, m,
                                      RECENT_FILE_TRAINING))
    return "";
  return path;
}
// Reads the file's header from disk, so an entry whose file has since been deleted or damaged is
// greyed. This happens for the listed files at each draw of the menu.
bool recent_usable(int n) {
  const std::string path = recent_path(n, false);
  uint8_t header[TSH_HEADER_SIZE];
  return !path.empty() && read_schedule_header(path.c_str(), header) == 1;
}

void draw_schedule_menu(int16_t bar, const TRAINING_SCHEDULE& t) {
  char text[HUMAN_PATH_SIZE + 16];
  format_text(text, sizeof text, "Schedule<%s - COMMENT - training schedule>", "");
  // The Overview and the no-training schedule are not backed by files, so their whole menu is
  // greyed. training_screen_event repeats this test before acting.
  const bool usable = t.type != SCHEDULE_NO_TRAINING && t.type != SCHEDULE_OVERVIEW;
  const int16_t menu = menu_header(bar, 0, text, usable);
  if (menu < 0) return;
  format_text(text, sizeof text, "Load");
  menu_entry(menu, text, TRAINING_LOAD, 0);
  format_text(text, sizeof text, "Save");
  // Save needs a file to write back to and something unsaved; a schedule that never had a file
  // must go through Save As.
  menu_entry(menu, text, TRAINING_SAVE, 0, t.from_file && !t.saved);
  format_text(text, sizeof text, "Save As");
  menu_entry(menu, text, TRAINING_SAVE_AS, 0, t.type != SCHEDULE_UNUSED);
  format_text(text, sizeof text, "Delete");
  menu_entry(menu, text, TRAINING_DELETE, 0);
  // The separator is drawn only in front of the first recent file found, so a manager without any
  // sees no stray line.
  bool separated = false;
  for (int n = 0; n < RECENT_FILES_KEPT; ++n) {
    const std::string shown = recent_path(n, true);
    if (shown.empty()) continue;
    if (!separated) menu_separator(menu);
    separated = true;
    // The entry shows n + 1 but sends n: the one numbered 3 sends value 2.
    std::snprintf(text, sizeof text, "%d. %s", n + 1, shown.c_str());
    menu_entry(menu, text, TRAINING_RECENT, n, recent_usable(n));
  }
}

void draw_view_menus(int16_t bar, const TRAINING_VIEW& v, bool listed) {
  char text[100];
  format_text(text, sizeof text, "View");
  // Greyed while the schedule has no players, since there is then no list whose view could change.
  const int16_t view = menu_header(bar, 1, text, listed);
  if (view >= 0) {
    format_text(text, sizeof text, "  General<%s - COMMENT - club view menu>", "");
    menu_entry(view, text, TRAINING_VIEW_CHOICE, TRAINING_MODE_GENERAL, true, (v.flags & TRAINING_MODE_GENERAL) != 0);
    format_text(text, sizeof text, "  Attributes");
    menu_entry(view, text, TRAINING_VIEW_CHOICE, TRAINING_MODE_ATTRIBUTES, true,
               (v.flags & TRAINING_MODE_ATTRIBUTES) != 0);
  }
  if (!listed || !(v.flags & TRAINING_MODE_ATTRIBUTES)) return;
  format_text(text, sizeof text, "Attributes");
  const int16_t groups = menu_header(bar, 2, text, true);
  static const char* const kGroups[] = {"  Physical", "  Mental", "  Goalkeeping", "  Defensive", "  Attacking"};
  for (int g = 0; g < 5; ++g) {
    // The groups take the bits 16, 32, 64, 128 and 256 in the order of kGroups, and
    // group_attributes tests the same bits. Reordering the names alone would make an entry show
    // another group's attributes.
    const uint32_t bit = 16u << g;
    format_text(text, sizeof text, kGroups[g]);
    menu_entry(groups, text, TRAINING_VIEW_CHOICE, static_cast<int32_t>(bit), true, (v.flags & bit) != 0);
  }
}

void draw_filter_menu(const TRAINING_VIEW& v) {
  char text[100];
  format_text(text, sizeof text, "Filter");
  const int16_t opener = d().add_guio(GUIO_CLICKABLE, 655, 125, 780, 145, 0, 0, kBox, PIXEL_GREY, PIXEL_BLUE,
                                      LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, 0, 0, -1, -1);
  const int16_t menu =
      d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | 304, make_colour(0, 128, 0), opener);
  struct ENTRY {
    const char* text;
    uint32_t value;
  };
  // The values are the bits that training_filter_passes reads. The entry without text is the
  // separator between the two halves, positions and sides, and one choice from each half is in
  // force at a time.
  static const ENTRY kEntries[] = {{" All Positions", 1}, {" Goalkeepers", 2}, {" Defenders", 4}, {" Midfielders", 8},
                                   {" Attackers", 16},     {nullptr, 0},       {" All Sides", 32}, {" Left Sided", 64},
                                   {" Central", 128},      {" Right Sided", 256}};
  for (const ENTRY& e : kEntries) {
    if (!e.text) {
      menu_separator(menu);
      continue;
    }
    format_text(text, sizeof text, e.text);
    menu_entry(menu, text, TRAINING_FILTER, static_cast<int32_t>(e.value), true, (v.filter & e.value) != 0);
  }
}

void cell(int16_t area, int column, int row, uint32_t kind, uint32_t style, uint16_t fill, int layout, int font,
          uint16_t ink, const char* text, int32_t action = 0, int32_t value = -1) {
  d().add_guio(kind, 0, 0, 0, 0, column, row, style, fill, PIXEL_BLUE, layout, font, ink, text, 0, action, value, area);
}

void status_cell(int16_t list, int row, const STAFF* p, const CLUB* club) {
  // A player without a status text gets no widget at all, so his row has an empty column 1.
  const PLAYER_STATUS_CELL s = player_status_cell(p, club, nullptr);
  if (!s.text[0]) return;
  cell(list, 1, row, s.action ? GUIO_CLICKABLE : GUIO_LABEL, kBox, list_colour(s.face), LAYOUT_CENTRED, 1,
       list_colour(s.ink), s.text, s.action, s.value);
}

void draw_header(int16_t header, const TRAINING_VIEW& v, const std::vector<uint8_t>& attributes) {
  char text[100];
  const uint16_t grey = PIXEL_GREY, light = make_colour(224, 224, 224);
  // Builds one heading. An unusable one loses its action and value as well as being drawn as a
  // label. The empty extra argument fills the comment placeholder that some templates carry.
  auto head = [&](int column, const char* tmpl, int32_t action, int32_t value, bool left, bool usable = true) {
    format_text(text, sizeof text, tmpl, "");
    cell(header, column, 0, usable ? GUIO_CLICKABLE : GUIO_LABEL, kBox, grey, left ? TEXT_LEFT : LAYOUT_CENTRED, 1,
         light, text, usable ? action : 0, usable ? value : -1);
  };
  // Headings send their sort bit as a view choice. Attribute headings further down use a command
  // of their own, since the attribute's number has to travel with the click.
  head(1, "Inf", TRAINING_VIEW_CHOICE, TRAINING_SORT_STATUS, false);
  head(2, "   Name", TRAINING_VIEW_CHOICE, TRAINING_SORT_NAME, true);
  if (v.flags & TRAINING_MODE_ATTRIBUTES) {
    int column = 3;
    for (const uint8_t a : attributes) {
      char name[ATTRIBUTE_NAME_MIN] = "";
      player_attribute_name(a, name, sizeof name, 1);
      cell(header, column++, 0, GUIO_CLICKABLE, kBox, grey, LAYOUT_CENTRED, 1, light, name, TRAINING_ATTRIBUTE_SORT, a);
    }
    // Pads up to column 11 with dashes. Nine attributes leave column at 12 and add nothing; an
    // empty list gives nine dashes in columns 3 to 11.
    for (; column <= 11; ++column) cell(header, column, 0, GUIO_LABEL, kBox, grey, LAYOUT_GREYED, 1, light, "-");
  } else {
    head(3, "   Position<%s - COMMENT - playing position>", TRAINING_VIEW_CHOICE, TRAINING_SORT_POSITION, true);
    head(4, "Age", TRAINING_VIEW_CHOICE, TRAINING_SORT_AGE, false);
    head(5, "Form", TRAINING_VIEW_CHOICE, TRAINING_SORT_FORM, false);
    head(6, "Morale", TRAINING_VIEW_CHOICE, TRAINING_SORT_MORALE, false);
    head(7, "Cond.", TRAINING_VIEW_CHOICE, TRAINING_SORT_CONDITION, false);
  }
  // Value stays in column 12 in both views, so its heading and cell are shared.
  head(12, "Value", TRAINING_VIEW_CHOICE, TRAINING_SORT_VALUE, false);
}

void draw_row(int16_t list, int row, TRAINING_EDIT_SESSION& s, const TRAINING_PLAYER_ENTRY& e, const TRAINING_VIEW& v,
              const std::vector<uint8_t>& attributes) {
  STAFF* p = e.person;
  // The training shown is the player's as of today.
  if (training_manager) training_manager->update_player_training(p);
  const CLUB* club = s.club();
  const uint16_t light = make_colour(224, 224, 224), cyan = make_colour(128, 255, 255);
  char text[200];
  // Only schedule numbers from 2 up to SEAT_SCHEDULES - 1 get a name here; for any other number
  // column 0 stays empty.
  if (e.schedule >= 2 && e.schedule < SEAT_SCHEDULES)
    cell(list, 0, row, GUIO_LABEL, kBox, PIXEL_NAVY, LAYOUT_CENTRED, 1, light, s.schedule(e.schedule).name);
  status_cell(list, row, p, club);
  person_name(p, text, sizeof text, 3);
  const uint8_t status = player_status_code(p, club, nullptr);
  // The name is the cell that can be dragged. It carries the person's id, which drop_player uses
  // both to move him to a schedule's tab and to open his screen. Injured players are greyed but
  // can still be dragged.
  cell(list, 2, row, kDrag, 0, 0, TEXT_LEFT, 2, status == STATUS_INJURED ? PIXEL_GREY : light, text, TRAINING_PLAYER,
       p->id);
  const PLAYER* player = player_data_of(p);
  if (v.flags & TRAINING_MODE_ATTRIBUTES) {
    int column = 3;
    for (const uint8_t a : attributes) {
      std::snprintf(text, sizeof text, "%d", player ? player_attribute_value(p, a) : 0);
      // The colour shows the direction of the training effect: green for a rise, red for a fall,
      // cyan for none or without a training manager.
      const int change = training_manager ? training_manager->get_training_effect(p, a) : 0;
      const uint16_t ink = change > 0 ? make_colour(0, 255, 0) : change < 0 ? make_colour(255, 0, 0) : cyan;
      cell(list, column++, row, GUIO_LABEL, 0, 0, LAYOUT_CENTRED, 2, ink, text);
    }
  } else {
    char position[64] = "";
    if (player) position_name(player, position, sizeof position, 1);
    std::snprintf(text, sizeof text, "  %s", position);
    cell(list, 3, row, GUIO_LABEL, 0, 0, TEXT_LEFT, 2, cyan, text);
    std::snprintf(text, sizeof text, "%d", p->age);
    cell(list, 4, row, GUIO_LABEL, 0, 0, LAYOUT_CENTRED, 2, cyan, text);
    // Cleared first because the call below is conditional; otherwise the age from the previous
    // cell would be shown as form.
    text[0] = 0;
    if (player_stats && player) player_stats->form_text(player, text, sizeof text);
    cell(list, 5, row, GUIO_LABEL, 0, 0, LAYOUT_CENTRED, 1, PIXEL_YELLOW, text);
    text[0] = 0;
    if (contract_manager) contract_manager->format_morale(p, text, sizeof text);
    cell(list, 6, row, GUIO_LABEL, 0, 0, LAYOUT_CENTRED, 1, PIXEL_YELLOW, text);
    // A player who is out shows a word instead of his fitness percentage.
    if (injury_of(p) == INJURY_STATE_OUT) format_text(text, sizeof text, "Inj");
    else std::snprintf(text, sizeof text, "%d%%", static_cast<int>(fitness_of(p)));
    cell(list, 7, row, GUIO_LABEL, 0, 0, LAYOUT_CENTRED, 1, make_colour(255, 128, 0), text);
  }
  // A value of 0 is shown as a word rather than as an amount of money.
  if (p->value) {
    char money[64] = "";
    format_cash(money, sizeof money, CASH(p->value).display_value(5), 5);
    std::snprintf(text, sizeof text, "%s", money);
  } else {
    format_text(text, sizeof text, "Free");
  }
  cell(list, 12, row, GUIO_LABEL, kBox, make_colour(64, 0, 64), LAYOUT_CENTRED, 1, light, text);
}

void error_box(int line) { report_failure(kSource, line); }

// Cancel and Ok in a row, Ok greyed when it cannot be used; their area.
int16_t dialog_buttons(int x0, int y0, int x1, int y1, int32_t cancel, int32_t ok, bool ok_usable) {
  // Cancel takes three parts of the width and Ok one. An unusable Ok is a plain label with action
  // 0. The area is returned because the dialogs pass it on to draw_pitch.
  static const uint8_t kButtons[2] = {3, 1};
  const int16_t buttons = screen_add_area(x0, y0, x1, y1, 2, kButtons, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[40];
  const uint16_t light = make_colour(224, 224, 224);
  format_text(text, sizeof text, "Cancel");
  screen_add_item(buttons, 0, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 3, light, text, cancel, -1);
  format_text(text, sizeof text, "Ok");
  if (ok_usable) screen_add_item(buttons, 1, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 3, light, text, ok, -1);
  else screen_add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, 0, kBox, PIXEL_GREY, 0, LAYOUT_GREYED, 3, light, text, 0, 0, -1, buttons);
  return buttons;
}


}  // namespace

// ---- opening, the session's end ----

int open_training_screen(const CLUB* club) {
  if (!club || !training_manager) {
    error_box(__LINE__);
    return 0;
  }
  // The cleanup function is also the mark by which training screens are recognised in the stack:
  // the searches below compare an entry's release pointer with it. Opening with another cleanup
  // would hide the session from the dialogs.
  if (!screen_manager.open_screen(draw_training_screen, training_screen_event, 1, nullptr, training_screen_cleanup))
    return 0;
  // Kept only after the open succeeded, so the session belongs to the new screen. The screen's
  // slot owns it from here on.
  keep_screen_value(TRAINING_SLOT_SESSION, std::make_unique<TRAINING_EDIT_SESSION>(club));
  // Two zero colours mean that they have not been fetched; the first draw fills them in.
  set_slot(TRAINING_SLOT_TEXT, 0);
  set_slot(TRAINING_SLOT_FILL, 0);
  set_slot(3, 0);
  set_slot(TRAINING_SLOT_RECENT, 1);
  // No list has been drawn yet, and the event function skips reading the scroll position while
  // this is negative.
  set_slot(TRAINING_SLOT_LIST, -1);
  return 1;
}

// Commits the sessions still held by training screens of the front seat, then frees them.
// close_screen frees its session itself, so changes that were cancelled are gone before this could
// commit them, while leaving by another way keeps them.
void training_screen_cleanup() {
  SCREEN_SEAT& seat = screen_manager.front_seat();
  for (SCREEN_ENTRY* e = seat.first; e; e = e->next) {
    if (e->release != training_screen_cleanup) continue;
    if (TRAINING_EDIT_SESSION* s = entry_session(e)) s->commit();
    free_entry_object(e, TRAINING_SLOT_SESSION);
  }
}

// Lets a dialog on top of the training screen reach the session underneath, which own_session
// cannot. If the stack holds several training screens, the last one in the list is used. Null
// means that the session has gone, so dialogs test for it.
TRAINING_EDIT_SESSION* training_screen_session() {
  TRAINING_EDIT_SESSION* found = nullptr;
  for (SCREEN_ENTRY* e = screen_manager.front_seat().first; e; e = e->next)
    if (e->release == training_screen_cleanup)
      if (TRAINING_EDIT_SESSION* s = entry_session(e)) found = s;
  return found;
}

// ---- the drawing ----

void draw_training_screen() {
  TRAINING_EDIT_SESSION* session = own_session();
  if (!session || !session->club()) {
    error_box(__LINE__);
    return;
  }
  TRAINING_EDIT_SESSION& s = *session;
  const CLUB* club = s.club();
  // Fetches the kit colours once per opening. A kit whose two colours are both 0 would simply be
  // asked for again at the next draw.
  if (!slot(TRAINING_SLOT_TEXT) && !slot(TRAINING_SLOT_FILL)) {
    uint16_t first = 0, second = 0;
    club_kit_colours(club, 1, &first, &second);
    set_slot(TRAINING_SLOT_TEXT, first);
    set_slot(TRAINING_SLOT_FILL, second);
  }
  // Done before the tabs and headings read the names.
  s.refresh_schedule_names();
  const TRAINING_SCHEDULE& shown = s.schedule(s.selected());
  TRAINING_VIEW& v = s.view();
  g_sort_club = club;
  g_sort_attribute = v.sort_attribute;
  std::vector<TRAINING_PLAYER_ENTRY> players;
  s.list_schedule_players(&players, order_of(v));
  // Judged before the filter is applied, so a filter that hides all players still leaves the
  // headings and the View menu in place.
  const bool listed = !players.empty();
  char text[400];

  set_club_background(club, 0, 0);
  format_text(text, sizeof text, "{}<%s - Club Name(e.g.Falkirk)>{} Training", club->short_name_class,
              club->short_name_class, club->short_name);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, 48, fill_colour(), 0, LAYOUT_CENTRED, 7, text_colour(), text, 0, 0,
               -1, -1);
  draw_menubar(4, 0);

  CHOICE_ITEM tabs[SEAT_SCHEDULES] = {};
  // All tabs are sent as their schedule number. Unused ones are grey but can still be selected,
  // which is how a schedule is loaded or created there.
  for (int n = 0; n < SEAT_SCHEDULES; ++n) {
    tabs[n].font = -1;
    tab_text(s, n, tabs[n].text, sizeof tabs[n].text);
    tabs[n].text_colour = static_cast<int16_t>(s.schedule(n).type == SCHEDULE_UNUSED ? PIXEL_GREY : 0);
    tabs[n].action = TRAINING_TAB;
    tabs[n].value = n;
  }
  int top = 80, bottom = 115;
  // The first five schedules stand above the list and the next five below it. The edges are passed
  // by address, so they are set afresh for the second row.
  add_screen_tab_rows(tabs, 5, s.selected(), &top, &bottom, 1);
  top = 510, bottom = 545;
  add_screen_tab_rows(tabs + 5, 5, s.selected(), &top, &bottom, 1);

  const int16_t bar = screen_add_area(110, 125, 485, 145, 3, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  draw_schedule_menu(bar, shown);
  draw_view_menus(bar, v, listed);
  const int16_t commands = screen_add_area(530, 125, 780, 145, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  // The Overview offers the coaches where other schedules offer Edit. The no-training schedule
  // shows Edit greyed, and the event code refuses it as well.
  if (shown.type == SCHEDULE_OVERVIEW) {
    format_text(text, sizeof text, "Coaches");
    screen_add_item(commands, 0, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, TRAINING_COACHES, -1);
  } else {
    format_text(text, sizeof text, "Edit");
    if (shown.type == SCHEDULE_NO_TRAINING)
      screen_add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kBox, PIXEL_GREY, 0, LAYOUT_GREYED, 1, PIXEL_LIGHT_GREY, text, 0, 0,
                      -1, commands);
    else
      screen_add_item(commands, 0, 0, kBox, PIXEL_GREY, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, TRAINING_EDIT, -1);
  }
  draw_filter_menu(v);

  int y = 150;
  // A schedule with a file shows its name in a strip of its own, which moves the list's top from
  // 150 to 190 and so leaves room for fewer rows.
  if (shown.file_name[0]) {
    d().add_guio(GUIO_LABEL, 110, 150, 780, 185, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 3, PIXEL_YELLOW,
                 shown.file_name, 0, 0, -1, -1);
    y = 190;
  }
  // An empty area that stands in for the list when there are no players, so the slot names an area
  // of this draw and not one left from an earlier draw.
  const int16_t empty = screen_add_area(110, y, 780, y + 20, 9, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  screen_add_area(110, y, 780, kContentBottom, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
  set_slot(TRAINING_SLOT_LIST, empty);
  if (listed) {
    std::vector<TRAINING_PLAYER_ENTRY> filtered;
    for (const TRAINING_PLAYER_ENTRY& e : players)
      if (training_filter_passes(v.filter, e.person)) filtered.push_back(e);
    // The rows include the heading. With y at 150 the room is 500 - 150 - 16 = 334; a font height
    // of 15 gives 22 rows, and the height rounds as (334 + 11) / 22 = 15. At least 2 rows are
    // kept, so the list never gets 0.
    const int room = kContentBottom - y - 16;
    const int rows = std::max(room / std::max(get_font_height(2), 1), 2);
    const int height = (room + rows / 2) / rows;
    // The list shows rows - 1 players. With more than that it has to scroll, and the header is
    // made 22 pixels narrower.
    const int x1 = static_cast<int>(filtered.size()) < rows ? 780 : 758;
    // The general view gives columns 8 to 11 no width, while the attribute view spreads its nine
    // attributes over columns 3 to 11 with 5 parts apiece.
    static const uint8_t kGeneral[kColumns] = {10, 5, 26, 12, 5, 10, 10, 6, 0, 0, 0, 0, 10};
    static const uint8_t kAttributes[kColumns] = {10, 5, 21, 5, 5, 5, 5, 5, 5, 5, 5, 5, 10};
    const uint8_t* widths = v.flags & TRAINING_MODE_ATTRIBUTES ? kAttributes : kGeneral;
    const std::vector<uint8_t> attributes = group_attributes(v.flags);
    const int16_t header =
        screen_add_area(110, y + 8, x1, y + height + 7, kColumns, widths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    draw_header(header, v, attributes);
    const int16_t list = screen_add_area(110, y + height + 8, 780, kContentBottom - 8, kColumns, widths, rows - 1,
                                         nullptr, AREA_NO_MARGIN, 0, -1);
    const int count = static_cast<int>(filtered.size());
    // Reversing only changes the reading order, not the sort: with three players, row 0 shows
    // entry 2. Players with equal keys therefore appear in reversed name order too.
    for (int r = 0; r < count; ++r)
      draw_row(list, r, s, filtered[v.reverse ? count - 1 - r : r], v, attributes);
    // Restored only after the rows have been added, from the position that the last event saved in
    // the view.
    if (d().valid_area(list)) d().areas[list].set_first_visible_row(static_cast<int>(v.first_row));
    set_slot(TRAINING_SLOT_LIST, list);
  }

  dialog_buttons(100, 555, 790, 590, TRAINING_CANCEL, TRAINING_OK, true);
}

// ---- the events ----

namespace {

// Opens a message box and returns at once; the answer arrives later in training_screen_event, and
// the code tells which question it belongs to. Text must be finished by the caller, while title
// and heading are templates.
int ask(const char* title_text, const char* heading_text, const char* text, int buttons, int32_t code) {
  char title[100], heading[100];
  format_text(title, sizeof title, title_text);
  format_text(heading, sizeof heading, heading_text);
  open_message_screen(title, heading, text, buttons, text_colour(), fill_colour(), code);
  return SCREEN_REDRAW;
}
int tell(const char* title_text, const char* heading_text, const char* tmpl, const char* subject) {
  char text[800];
  // The file name goes in as an argument, so percent signs or braces in it are not read as a
  // template. A null subject becomes empty.
  format_text(text, sizeof text, tmpl, subject ? subject : "");
  return ask(title_text, heading_text, text, DIALOG_BUTTONS_OK, 0);
}
int tell_load_failed(const char* path) {
  return tell("Load Training Schedule", "Unable To Load", "The training schedule \"<%s - file>\" could not be loaded.",
              path);
}
int tell_save_failed(const char* path) {
  return tell("Save Training Schedule", "Unable To Save", "The training schedule \"<%s - file>\" could not be saved.",
              path);
}

// The name his messages give the schedule shown: its file's, else its own.
std::string shown_name(const TRAINING_SCHEDULE& t) { return t.file_name[0] ? t.file_name : t.name; }

// Opens the browser on the seat's folder and returns at once. The chosen file comes back through
// dialog_result under the given code. A joined machine's seat is flagged to the browser, and
// chosen_file checks its choice again afterwards.
int browse(const char* title_text, const char* heading_text, int mode, const char* proposed, int32_t code) {
  char title[100], heading[100];
  format_text(title, sizeof title, title_text);
  format_text(heading, sizeof heading, heading_text);
  open_file_browser_screen(title, heading, mode, browser_folder(), ".tsh", proposed, file_check, text_colour(),
                           fill_colour(), code, 0, remote_seat() ? 1 : 0, 0, 0);
  return SCREEN_REDRAW;
}
int browse_load() { return browse("Load Training Schedule", "Select File", FILE_MODE_OPEN, nullptr, TRAINING_LOAD_CHOSEN); }

// The code decides what a yes leads to: the browser for an ordinary load, or the remembered recent
// file.
int ask_unsaved(const TRAINING_SCHEDULE& t, int32_t code) {
  char text[400];
  format_text(text, sizeof text,
              "The training schedule \"<%s - name>\" has not been saved. Load another schedule ?", shown_name(t).c_str());
  return ask("Load Training Schedule", "Schedule Not Saved", text, DIALOG_BUTTONS_NO_YES, code);
}

int load_path(TRAINING_EDIT_SESSION& s, const char* chosen) {
  std::string path;
  // A refused path and an unreadable file end in the same message, which names the file as it was
  // chosen and not the converted path.
  if (!chosen_file(chosen, &path) || !s.load_schedule_file(path.c_str())) return tell_load_failed(chosen);
  return SCREEN_REDRAW_AGAIN;
}
int load_recent(TRAINING_EDIT_SESSION& s) {
  // The number comes from the slot and not from the click, because the question about unsaved
  // changes may have come in between.
  const std::string path = recent_path(slot(TRAINING_SLOT_RECENT), false);
  if (path.empty()) return tell_load_failed("");
  return load_path(s, path.c_str());
}

int save_path(TRAINING_EDIT_SESSION& s, const char* chosen) {
  std::string path;
  if (!chosen_file(chosen, &path) || !s.save_schedule_file(path.c_str())) return tell_save_failed(chosen);
  return SCREEN_REDRAW_AGAIN;
}

int delete_path(const char* chosen) {
  std::string path;
  // Only the file on disk is removed. The session is not touched, so a schedule loaded from that
  // file stays as it is.
  if (!chosen_file(chosen, &path) || std::remove(os_path(path.c_str()).c_str()) != 0)
    return tell("Delete Training Schedule", "Unable To Delete",
                "The training schedule \"<%s - file>\" could not be deleted.", chosen);
  return SCREEN_REDRAW_AGAIN;
}

// Frees the session before the screen closes, so the cleanup finds nothing left to commit. That
// order is what makes Cancel drop the changes. With commit set they are stored first.
int close_screen(bool commit) {
  if (TRAINING_EDIT_SESSION* s = own_session(); s && commit) s->commit();
  free_screen_object(TRAINING_SLOT_SESSION);
  return SCREEN_CLOSE_STACKED;
}

// Guards against a result that belongs to a dialog opened elsewhere: answered would take and clear
// it.
bool is_own_code(int32_t code) {
  return code == TRAINING_ASK_LOAD || code == TRAINING_LOAD_CHOSEN || code == TRAINING_SAVE_CHOSEN ||
         code == TRAINING_DELETE_CHOSEN || code == TRAINING_ASK_RECENT || code == TRAINING_ASK_CANCEL;
}

// A dialog's answer: its result, or 0 to go on with the input.
int answered(TRAINING_EDIT_SESSION& s) {
  // Code and answer are copied and the file name taken over before the result is cleared, so the
  // same answer is not handled twice. The unique_ptr frees the name on all the ways out, and path
  // is valid only until then.
  const int32_t code = dialog_result.code, answer = dialog_result.answer;
  std::unique_ptr<char[]> chosen(take_dialog_file());
  clear_dialog_result();
  const char* path = chosen ? chosen.get() : nullptr;
  const bool yes = answer == DIALOG_YES;
  switch (code) {
    // A no returns 0, which lets the event go on without a widget and changes nothing.
    case TRAINING_ASK_LOAD: return yes ? browse_load() : 0;
    case TRAINING_LOAD_CHOSEN: {
      if (!path) return 0;
      return load_path(s, path);
    }
    case TRAINING_SAVE_CHOSEN: {
      if (!path) return 0;
      return save_path(s, path);
    }
    case TRAINING_DELETE_CHOSEN: {
      if (!path) return 0;
      return delete_path(path);
    }
    case TRAINING_ASK_RECENT: {
      if (!yes) return 0;
      return load_recent(s);
    }
    case TRAINING_ASK_CANCEL: return yes ? close_screen(false) : 0;
    default: return 0;
  }
}

// Accepts exactly one sort bit: v & (v - 1) is 0 only for a single bit, as 4 & 3 = 0 but 6 & 5 =
// 4. The attribute sort is excluded because it needs an attribute number, which comes by its own
// command.
bool is_sort_value(uint32_t v) { return v != 0 && (v & kSortBits) == v && (v & (v - 1)) == 0 && v != TRAINING_SORT_ATTRIBUTE; }

int drop_player(TRAINING_EDIT_SESSION& s, int widget, int32_t person) {
  // Negative when the player was let go over nothing, and then nothing happens.
  const int16_t target = d().guio_drop_target(widget);
  if (target < 0) return 0;
  const int32_t action = d().guio_value(target), value = d().guio_object(target);
  // Letting a player go on his own name counts as a click and opens his screen. Another player's
  // name is no target.
  if (action == TRAINING_PLAYER) {
    if (value != person) return 0;
    const STAFF* p = staff_at(person);
    if (!p) return 0;
    open_person_screen(p, 1, 1, 0, 0);
    return SCREEN_REDRAW;
  }
  // Only a schedule's tab accepts a player, and never tab 0. The value is checked against the
  // range before it is used as a schedule number.
  if (action != TRAINING_TAB || value < 0 || value >= SEAT_SCHEDULES || value == 0) return 0;
  // An unused schedule cannot take players until it has been given a name or loaded.
  if (s.schedule(value).type == SCHEDULE_UNUSED) return SCREEN_REDRAW_AGAIN;
  // Only a player of the club's list moves.
  for (const TRAINING_PLAYER_ENTRY* e = s.players(); e < s.players() + TRAINING_SQUAD; ++e)
    if (e->person && e->person->id == person) {
      // Takes the person from the session's own list instead of looking up the id, so an id that
      // is not in the squad moves nobody.
      s.set_player_schedule_number(e->person, value);
      break;
    }
  return SCREEN_REDRAW_AGAIN;
}

}  // namespace

int training_screen_event(int widget) {
  TRAINING_EDIT_SESSION* session = own_session();
  if (!session) return 0;
  TRAINING_EDIT_SESSION& s = *session;
  TRAINING_VIEW& v = s.view();
  const int16_t list = static_cast<int16_t>(slot(TRAINING_SLOT_LIST));
  // Saved before any command runs, since the redraw builds a new list and scrolls it to this row.
  // A negative answer counts as 0. Events without a widget keep the old row.
  if (widget >= 0 && list >= 0) v.first_row = static_cast<uint32_t>(std::max(screen_manager.get_first_visible_row(list), 0));
  // A dialog's answer is dealt with before the input, as this call may be the return from that
  // dialog.
  if (returning_from_dialog() && is_own_code(dialog_result.code)) {
    if (const int result = answered(s)) return result;
    // The answer may have freed the session, and s and v would then point at nothing, so it is
    // looked up again before they are used.
    if (!own_session()) return SCREEN_CLOSE_STACKED;
    // The widget number belongs to the dialog that has closed, so it must not be looked up among
    // this screen's widgets.
    widget = -1;
  }
  const TRAINING_SCHEDULE& shown = s.schedule(s.selected());
  const bool editable_file = shown.type != SCHEDULE_NO_TRAINING && shown.type != SCHEDULE_OVERVIEW;
  DISPLAY& dd = d();
  const int32_t action = widget >= 0 ? dd.guio_value(static_cast<int16_t>(widget)) : screen_manager.pending_action;
  const int32_t value = widget >= 0 ? dd.guio_object(static_cast<int16_t>(widget)) : 0;
  switch (widget >= 0 ? action : 0) {
    case TRAINING_TAB:
      if (value < 0 || value >= SEAT_SCHEDULES || value == s.selected()) break;
      s.select_schedule(value);
      return SCREEN_REDRAW_AGAIN;
    case TRAINING_LOAD:
      if (!editable_file) return SCREEN_REDRAW_AGAIN;
      // Loading replaces the schedule shown, so unsaved work is asked about first.
      return shown.saved ? browse_load() : ask_unsaved(shown, TRAINING_ASK_LOAD);
    case TRAINING_SAVE: {
      if (!editable_file || !shown.from_file || shown.saved) return SCREEN_REDRAW_AGAIN;
      // The schedule's own file name, made one safe name inside his training folder.
      std::string path;
      const std::string name = shown_name(shown);
      // The message names the converted path, or the schedule's name when no path could be made.
      if (!safe_folder_file_path(name.c_str(), training_folder().c_str(), ".tsh", &path) ||
          !s.save_schedule_file(path.c_str()))
        return tell_save_failed(path.empty() ? name.c_str() : path.c_str());
      return SCREEN_REDRAW_AGAIN;
    }
    case TRAINING_SAVE_AS:
      if (!editable_file || shown.type == SCHEDULE_UNUSED) return SCREEN_REDRAW_AGAIN;
      return browse("Save Training Schedule", "Enter File Name", FILE_MODE_SAVE, shown_name(shown).c_str(),
                    TRAINING_SAVE_CHOSEN);
    case TRAINING_DELETE:
      if (!editable_file) return SCREEN_REDRAW_AGAIN;
      return browse("Delete Training Schedule", "Select File", FILE_MODE_DELETE, nullptr, TRAINING_DELETE_CHOSEN);
    case TRAINING_RECENT:
      if (!editable_file || value < 0 || value >= RECENT_FILES_KEPT || !recent_usable(value)) return SCREEN_REDRAW_AGAIN;
      // Stored before the question, because load_recent reads it when the answer comes back.
      set_slot(TRAINING_SLOT_RECENT, value);
      if (!shown.saved) return ask_unsaved(shown, TRAINING_ASK_RECENT);
      return load_recent(s);
    case TRAINING_VIEW_CHOICE: {
      const uint32_t u = static_cast<uint32_t>(value);
      if (u == TRAINING_MODE_GENERAL || u == TRAINING_MODE_ATTRIBUTES) {
        // Clears the low four bits and bit 27, then sets the mode. The group bits 16 to 256 are
        // outside the mask, so the group chosen earlier is still there when the manager returns to
        // the attribute view.
        v.flags = (v.flags & 0xF7FFFFF0u) | u;
      } else if (u >= 16 && u <= 256 && (u & (u - 1)) == 0) {
        v.flags = (v.flags & ~TRAINING_GROUP_BITS) | u;
      } else if (is_sort_value(u)) {
        // Must come before the flags change, as it asks whether this sort was already in force.
        // The first click on a heading sorts forwards, the second reverses, the third sorts
        // forwards again; another heading starts forwards.
        v.reverse = (v.flags & u) && v.reverse == 0 ? 1 : 0;
        v.flags = (v.flags & 0xFC0003FFu) | u;
      }
      return SCREEN_REDRAW_AGAIN;
    }
    case TRAINING_ATTRIBUTE_SORT:
      if (value < 1 || value > 31) return SCREEN_REDRAW_AGAIN;
      // Reverses only when the same attribute is clicked again, so the old number is compared
      // before the new one is stored below.
      v.reverse = (v.flags & TRAINING_SORT_ATTRIBUTE) && v.sort_attribute == value && v.reverse == 0 ? 1 : 0;
      v.flags = (v.flags & 0xFC6A67FFu) | TRAINING_SORT_ATTRIBUTE;
      v.sort_attribute = static_cast<uint8_t>(value);
      return SCREEN_REDRAW_AGAIN;
    case TRAINING_FILTER: {
      const uint32_t u = static_cast<uint32_t>(value);
      // Only a single bit up to 256 is taken. Choosing the filter already in force changes
      // nothing; a filter is lifted by choosing the all entry of its half.
      if (u == 0 || (u & (u - 1)) != 0 || u > 256 || (v.filter & u)) return SCREEN_REDRAW_AGAIN;
      // Clears only the half that the new bit belongs to, so a choice of position leaves the side
      // alone. From 1 + 32, choosing 4 gives 4 + 32 = 36.
      v.filter &= u <= 16 ? ~TRAINING_POSITION_FILTERS : ~TRAINING_SIDE_FILTERS;
      v.filter |= u;
      return SCREEN_REDRAW_AGAIN;
    }
    case TRAINING_PLAYER: return drop_player(s, widget, value);
    case TRAINING_COACHES:
      if (shown.type != SCHEDULE_OVERVIEW) return SCREEN_REDRAW_AGAIN;
      open_training_coaches_dialog(&s);
      return SCREEN_REDRAW;
    case TRAINING_EDIT:
      if (shown.type == SCHEDULE_OVERVIEW || shown.type == SCHEDULE_NO_TRAINING) return SCREEN_REDRAW_AGAIN;
      open_training_edit_dialog(&s);
      return SCREEN_REDRAW;
    case TRAINING_CANCEL:
      // The question appears only if something was changed; otherwise the screen closes at once,
      // still without a commit.
      if (s.changed()) {
        char text[200];
        format_text(text, sizeof text, "Changes have been made to the training. Cancel all changes ?");
        return ask("Training", "Changes Made", text, DIALOG_BUTTONS_NO_YES, TRAINING_ASK_CANCEL);
      }
      return close_screen(false);
    case TRAINING_OK: return close_screen(true);
    default: break;
  }
  if (const int result = handle_menubar_event(static_cast<int16_t>(widget))) return result;
  return open_menubar_screen(widget);
}

// ---- the schedule edit dialog ----

namespace {

constexpr int kEditCopy = 1;
constexpr int kEditName = 2;      // the copy's name as the dialog opened
constexpr int kEditField = 3;     // the name field of the last draw, + 1
// The four intensities are the codes 3 to 6, though only the first and last have names. They index
// kWeights by their distance from the first, so 4 and 5 are taken and the four must stay
// consecutive.
constexpr int32_t kEditOk = 1, kEditCancel = 2, kEditNone = 3, kEditIntensive = 6, kEditPosition = 7, kEditSide = 8,
                  kEditNameTyped = 9;
constexpr int kWeights[4] = {0, 10, 25, 50};

uint16_t option_green() {
  static const uint16_t colour = make_colour(0, 192, 0);
  return colour;
}

TRAINING_SCHEDULE* edit_copy() { return find_screen_value<TRAINING_SCHEDULE>(kEditCopy); }

// What the name field holds becomes the copy's name (at most 11 characters).
void keep_typed_name(TRAINING_SCHEDULE& copy) {
  // Copies the text out of the widget, because the copy is what the next draw shows and what Ok
  // stores.
  const DISPLAY& shown = d();
  // The slot holds the widget number plus 1, so its starting 0 becomes -1 here, which is no valid
  // widget. The kind is tested as well, since the number might now stand for something other than
  // a text field.
  const int field = screen_manager.get_param(kEditField) - 1;
  if (!shown.valid_guio(field) || !(shown.guios[field].kind & GUIO_EDIT)) return;
  char typed[TRAINING_NAME_CHARS + 1];
  std::snprintf(typed, sizeof typed, "%.*s", TRAINING_NAME_CHARS, shown.guios[field].text);
  // The whole array is zeroed before the new name goes in. take_new_name compares all its bytes,
  // so leftovers of a longer old name would make equal names look different.
  std::memset(copy.name, 0, sizeof copy.name);
  std::memcpy(copy.name, typed, std::strlen(typed));
}

// A name other than the one the dialog opened with makes the schedule his own.
void take_new_name(TRAINING_SCHEDULE& copy) {
  const char* kept = screen_manager.get_param_text(kEditName);
  // Zero filled for the same whole-array comparison. An unchanged name returns before type and
  // saved are touched, so confirming the old name does not turn the schedule into a named, unsaved
  // one.
  char was[SCHEDULE_NAME_SIZE] = {};
  if (kept) std::snprintf(was, sizeof was, "%s", kept);
  if (std::memcmp(was, copy.name, sizeof was) == 0) return;
  copy.type = SCHEDULE_NAMED;
  copy.saved = 0;
}

void option(int16_t area, int column, int row, const char* text, bool chosen, int32_t action, int32_t value) {
  // The choice in force has action 0, so clicking it again does nothing; the others send their
  // action and value.
  if (chosen)
    screen_add_selected_item(area, column, row, kHighlighted, PIXEL_YELLOW, LAYOUT_CENTRED, 2, PIXEL_YELLOW, text, 0, -1);
  else
    screen_add_item(area, column, row, 0, 0, LAYOUT_CENTRED, 2, option_green(), text, action, value);
}

void dialog_frame(int x0, int y0, int x1, int y1, int tx0, int ty0, int tx1, int ty1, const char* title) {
  set_background_picture(nullptr);
  screen_add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
  screen_add_area(x0, y0, x1, y1, 1, nullptr, 1, nullptr, 48, make_colour(0, 56, 0), -1);
  d().add_guio(GUIO_LABEL, tx0, ty0, tx1, ty1, 0, 0, kBox, PIXEL_BLACK, 0, LAYOUT_CENTRED, 4, make_colour(224, 224, 224),
               title, 0, 0, -1, -1);
}

// Draws one target line in one of three states. Part 0 marks None. Any other part marks Specific
// and adds a drop-down of the codes. If part equals specific_none, Specific has been picked but no
// code is set, so the name beside the drop-down is left out.
void draw_target_row(int16_t area, int row, const char* label, const char* none_text, const char* specific_text,
                     uint16_t part, uint16_t specific_none, int32_t action, int32_t first, const uint16_t* codes,
                     int count) {
  char text[100];
  format_text(text, sizeof text, label);
  screen_add_item(area, 0, row, 0, 0, TEXT_LEFT, 3, PIXEL_SILVER, text, 0, -1);
  format_text(text, sizeof text, none_text, "");
  option(area, 1, row, text, part == 0, action, 0);
  format_text(text, sizeof text, specific_text, "");
  // Picking Specific sends the first code of the row, 1 for a position or 128 for a side, so a
  // real target is set at once and can then be changed in the drop-down.
  option(area, 2, row, text, part != 0, action, first);
  if (!part) return;
  const int16_t opener = screen_add_item(area, 4, row, 48, PIXEL_BLACK, LAYOUT_CENTRED, 2, PIXEL_YELLOW, "", 0, -1);
  const int16_t menu =
      d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | 304, make_colour(0, 128, 0), opener);
  char name[100] = "";
  for (int i = 0; i < count; ++i) {
    get_position_name(codes[i], name, sizeof name, 0);
    menu_entry(menu, name, action, codes[i]);
  }
  if (part == specific_none) return;
  get_position_name(part, name, sizeof name, 0);
  std::snprintf(text, sizeof text, "  %s", name);
  screen_add_item(area, 3, row, 0, 0, TEXT_LEFT, 2, PIXEL_YELLOW, text, 0, -1);
}

}  // namespace

int open_training_edit_dialog(TRAINING_EDIT_SESSION* session) {
  if (!session) {
    error_box(__LINE__);
    return 0;
  }
  TRAINING_SCHEDULE copy;
  // The dialog works on this copy, and the session's schedule stays unchanged until Ok hands the
  // copy back.
  copy = session->schedule(session->selected());
  if (!screen_manager.open_screen(draw_training_edit_dialog, training_edit_dialog_event, 1)) return 0;
  keep_screen_value(kEditCopy, copy);
  // One byte longer than the stored name and zeroed, so the text ends properly even if the name
  // fills its array. It is kept as the opening name that take_new_name compares with.
  char name[SCHEDULE_NAME_SIZE + 1] = {};
  std::memcpy(name, copy.name, SCHEDULE_NAME_SIZE);
  screen_manager.set_param_text(kEditName, name);
  set_slot(kEditField, 0);
  return 1;
}

void draw_training_edit_dialog() {
  TRAINING_SCHEDULE* copy = edit_copy();
  TRAINING_EDIT_SESSION* session = training_screen_session();
  if (!copy || !session) {
    error_box(__LINE__);
    return;
  }
  // An unused schedule starts with an empty name field, and without a name Ok is greyed, so the
  // manager has to name it first.
  if (copy->type == SCHEDULE_UNUSED) std::memset(copy->name, 0, sizeof copy->name);
  char title[SCHEDULE_NAME_SIZE + 1] = {};
  std::memcpy(title, session->schedule(session->selected()).name, SCHEDULE_NAME_SIZE);
  dialog_frame(160, 125, 729, 474, 170, 135, 719, 180, title);
  // The buttons are made first because their area is an argument of draw_pitch.
  const int16_t buttons = dialog_buttons(170, 434, 719, 464, kEditCancel, kEditOk, copy->name[0] != 0);
  draw_pitch(180, 200, 709, 414, nullptr, nullptr, nullptr, nullptr, 1, buttons, 3.0f);
  static const uint8_t kA[4] = {10, 2, 10, 12};
  static const uint8_t kB[5] = {10, 6, 6, 6, 6};
  static const uint8_t kC[5] = {10, 6, 6, 11, 1};
  // Three areas lie over the same rectangle, all with eight rows but with different column widths:
  // the name uses row 0 of the first, the training areas the rows from 1 in the second, and the
  // targets rows 6 and 7 of the third. A row must be filled in one of them only, or texts overlap.
  const int16_t a = screen_add_area(185, 205, 704, 409, 4, kA, 8, nullptr, AREA_NO_MARGIN, 0, -1);
  const int16_t bb = screen_add_area(185, 205, 704, 409, 5, kB, 8, nullptr, AREA_NO_MARGIN, 0, -1);
  const int16_t c = screen_add_area(185, 205, 704, 409, 5, kC, 8, nullptr, AREA_NO_MARGIN, 0, -1);
  // An area's rows start at its first row only when that row holds a widget.
  for (const int16_t area : {bb, c}) screen_add_box(area, 0, 0, 0, 0, 1, 1, 0, "");
  char text[100];
  format_text(text, sizeof text, " Name");
  screen_add_item(a, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_SILVER, text, 0, -1);
  char name[SCHEDULE_NAME_SIZE + 1] = {};
  std::memcpy(name, copy->name, SCHEDULE_NAME_SIZE);
  // The typed name is the field's own text, never a template.
  const int16_t field = d().add_guio(GUIO_EDIT | GUIO_EDIT_NO_ADVANCE, 0, 0, 0, 0, 2, 0, BOX_FRAME, PIXEL_DARK_GREEN,
                                     PIXEL_DARK_GREEN, TEXT_LEFT, 2, option_green(), name, TRAINING_NAME_CHARS,
                                     kEditNameTyped, 0, a);
  // Stored plus 1 so that 0 can mean that no field has been drawn.
  set_slot(kEditField, field + 1);
  for (int area = 0; area < TRAINING_AREAS; ++area) {
    char area_name[40] = "";
    get_training_area_name(area, area_name, sizeof area_name);
    std::snprintf(text, sizeof text, " %s", area_name);
    screen_add_item(bb, 0, area + 1, 0, 0, TEXT_LEFT, 3, PIXEL_SILVER, text, 0, -1);
    for (int o = 0; o < 4; ++o) {
      get_training_intensity_name(kWeights[o], text, sizeof text);
      // The action carries the intensity and the value the training area. A weight other than 0,
      // 10, 25 or 50 would leave all four options unmarked.
      option(bb, o + 1, area + 1, text, copy->get_weight(area) == kWeights[o], kEditNone + o, area);
    }
  }
  // The codes offered here are listed again in training_edit_dialog_event, which refuses others,
  // so a new code has to be added in both places.
  static const uint16_t kRoles[7] = {1, 2, 4, 8, 16, 32, 64};
  static const uint16_t kSides[3] = {128, 512, 2048};
  draw_target_row(c, 6, " New Position", "None<%s - COMMENT - new training position>",
                  "Specific<%s - COMMENT - new training position>",
                  static_cast<uint16_t>(copy->targets & (TARGET_ROLE_BITS | TARGET_NO_ROLE)), TARGET_NO_ROLE,
                  kEditPosition, 1, kRoles, 7);
  draw_target_row(c, 7, " New Side", "None<%s - COMMENT - new training side>",
                  "Specific<%s - COMMENT - new training side>",
                  static_cast<uint16_t>(copy->targets & (TARGET_SIDE_BITS | TARGET_NO_SIDE)), TARGET_NO_SIDE, kEditSide,
                  128, kSides, 3);
}

int training_edit_dialog_event(int widget) {
  TRAINING_SCHEDULE* copy = edit_copy();
  if (!copy) return 0;
  // Runs at the start of each event that finds a copy: a click elsewhere in the dialog also leads
  // to a redraw, and that rebuilds the field from the copy.
  keep_typed_name(*copy);
  const int32_t action = widget >= 0 ? d().guio_value(static_cast<int16_t>(widget)) : 0;
  const int32_t value = widget >= 0 ? d().guio_object(static_cast<int16_t>(widget)) : 0;
  switch (action) {
    case kEditNone:
    case kEditNone + 1:
    case kEditNone + 2:
    case kEditIntensive:
      if (value < 0 || value >= TRAINING_AREAS) return SCREEN_REDRAW_AGAIN;
      // The distance from the first code picks the weight: action 5 gives index 2 and so 25. The
      // area number has just been checked.
      copy->set_weight(value, kWeights[action - kEditNone]);
      return SCREEN_REDRAW_AGAIN;
    case kEditNameTyped:
      take_new_name(*copy);
      return SCREEN_REDRAW_AGAIN;
    case kEditPosition: {
      static const int32_t kRoles[] = {0, 1, 2, 4, 8, 16, 32, 64};
      // Only a listed code is stored; 0 among them is the None option.
      if (std::find(std::begin(kRoles), std::end(kRoles), value) == std::end(kRoles)) return SCREEN_REDRAW_AGAIN;
      copy->set_role_target(static_cast<uint16_t>(value));
      return SCREEN_REDRAW_AGAIN;
    }
    case kEditSide:
      if (value != 0 && value != 128 && value != 512 && value != 2048) return SCREEN_REDRAW_AGAIN;
      copy->set_side_target(static_cast<uint16_t>(value));
      return SCREEN_REDRAW_AGAIN;
    case kEditCancel:
      // Throws the copy away, so the session's schedule stays as it was before the dialog.
      free_screen_object(kEditCopy);
      return SCREEN_CLOSE_STACKED;
    case kEditOk: {
      TRAINING_EDIT_SESSION* session = training_screen_session();
      // Tested again although Ok is greyed without a name, because the field may have been emptied
      // since the last draw.
      if (!copy->name[0]) return SCREEN_REDRAW_AGAIN;
      // A name typed but not yet confirmed counts as confirmed.
      take_new_name(*copy);
      // If the training screen's session has gone there is nowhere to store the copy, and the
      // dialog just closes.
      if (session) session->replace_schedule(*copy);
      free_screen_object(kEditCopy);
      return SCREEN_CLOSE_STACKED;
    }
    default: break;
  }
  return open_menubar_screen(widget);
}

// ---- the coaches dialog ----

namespace {

constexpr int kCoachCopy = 1;
constexpr int kCoachClub = 2;
// Codes from 3 upwards are one toggle for each coach row: 3 is row 0, 5 is row 2. The training
// area travels in the value. A new command must stay clear of the range 3 to 2 + COACH_SLOTS.
constexpr int32_t kCoachCancel = 1, kCoachOk = 2, kCoachFirstToggle = 3;

// Wraps the array in a struct so that it can be kept and copied as one screen value.
struct COACH_BLOCK {
  COACH_SLOT slots[COACH_SLOTS];
};

COACH_BLOCK* coach_copy() { return find_screen_value<COACH_BLOCK>(kCoachCopy); }

// An entry stays only while its person has staff data and is the club's assistant
// manager or one of its coaches.
void check_entries(COACH_BLOCK& block, const CLUB* club) {
  // Place 0 is the assistant manager and the coaches follow from place 1, so the coach list must
  // fit in COACH_SLOTS - 1 places. Places not filled stay null and are skipped in the search.
  STAFF* staff[COACH_SLOTS] = {club ? club_assistant_manager(club) : nullptr};
  if (club) club_coach_list(club, staff + 1);
  for (COACH_SLOT& e : block.slots) {
    if (e.person < 0) continue;
    const bool kept = non_player_data_of(staff_at(e.person)) &&
                      std::any_of(std::begin(staff), std::end(staff), [&e](const STAFF* s) { return s && s->id == e.person; });
    // Resets the slot to empty, person -1, with its ratings cleared, so they do not pass to
    // whoever takes the slot later.
    if (!kept) e = COACH_SLOT{-1, {0, 0, 0, 0, 0}};
  }
}

}  // namespace

int open_training_coaches_dialog(TRAINING_EDIT_SESSION* session) {
  if (!session || !session->club()) {
    error_box(__LINE__);
    return 0;
  }
  COACH_BLOCK block;
  // Copies the slots, so the toggles below act on the dialog's own block until Ok.
  std::memcpy(block.slots, session->coach_slots(), sizeof block.slots);
  if (!screen_manager.open_screen(draw_training_coaches_dialog, training_coaches_dialog_event, 1)) return 0;
  keep_screen_value(kCoachCopy, block);
  // Keeps the club's id and not a pointer; the draw checks it against the database's range before
  // using it.
  set_slot(kCoachClub, session->club()->id);
  return 1;
}

void draw_training_coaches_dialog() {
  COACH_BLOCK* block = coach_copy();
  const int32_t club_id = slot(kCoachClub);
  const CLUB* club = club_id >= 0 && club_id < db_club_count ? &db_clubs[club_id] : nullptr;
  if (!block || !club) {
    error_box(__LINE__);
    return;
  }
  // Repeated at each draw, so a person who has left the club while the dialog is open drops out of
  // the copy before Ok can store him.
  check_entries(*block, club);
  char text[100];
  format_text(text, sizeof text, "Coaches");
  dialog_frame(120, 140, 769, 459, 130, 150, 759, 195, text);
  const int16_t buttons = dialog_buttons(130, 419, 759, 449, kCoachCancel, kCoachOk, true);
  draw_pitch(140, 215, 749, 399, nullptr, nullptr, nullptr, nullptr, 1, buttons, 2.0f);
  static const uint8_t kWidths[6] = {10, 6, 6, 6, 6, 6};
  const int16_t list = screen_add_area(145, 220, 744, 394, 6, kWidths, COACH_SLOTS, nullptr, AREA_NO_MARGIN, 0, -1);
  for (int row = 0; row < COACH_SLOTS; ++row) {
    const COACH_SLOT& e = block->slots[row];
    const STAFF* coach = e.person >= 0 ? staff_at(e.person) : nullptr;
    if (coach) {
      char name[PERSON_NAME_CAPACITY] = "";
      person_name(coach, name, sizeof name, 1);
      std::snprintf(text, sizeof text, " %s", name);
      screen_add_item(list, 0, row, 0, 0, TEXT_LEFT, 2, PIXEL_SILVER, text, 2007, coach->id);
    }
    // Without a coach the areas are grey labels. With one, a chosen area is highlighted but keeps
    // its action, unlike the chosen entry of option, because a second click has to switch it off.
    for (int area = 0; area < TRAINING_AREAS; ++area) {
      get_training_area_name(area, text, sizeof text);
      if (!coach)
        screen_add_guio(GUIO_LABEL, 0, 0, 0, 0, area + 1, row, 0, 0, 0, LAYOUT_CENTRED, 2, PIXEL_GREY, text, 0, 0, -1,
                        list);
      else if (e.ratings[area])
        screen_add_selected_item(list, area + 1, row, kHighlighted, PIXEL_YELLOW, LAYOUT_CENTRED, 2, PIXEL_YELLOW, text,
                                 kCoachFirstToggle + row, area);
      else
        option(list, area + 1, row, text, false, kCoachFirstToggle + row, area);
    }
  }
}

int training_coaches_dialog_event(int widget) {
  COACH_BLOCK* block = coach_copy();
  if (!block) return 0;
  const int32_t action = widget >= 0 ? d().guio_value(static_cast<int16_t>(widget)) : 0;
  const int32_t value = widget >= 0 ? d().guio_object(static_cast<int16_t>(widget)) : 0;
  if (action >= kCoachFirstToggle && action < kCoachFirstToggle + COACH_SLOTS) {
    // The action minus the first toggle code is the row, which the range test above keeps inside
    // the array.
    COACH_SLOT& e = block->slots[action - kCoachFirstToggle];
    // An empty row has no coach to rate, and the area number is checked before it is used as an
    // index.
    if (e.person < 0 || value < 0 || value >= TRAINING_AREAS) return SCREEN_REDRAW_AGAIN;
    // The training manager rates a chosen area from the coach's abilities.
    e.ratings[value] = e.ratings[value] ? 0 : 1;
    return SCREEN_REDRAW_AGAIN;
  }
  switch (action) {
    case kCoachCancel:
      free_screen_object(kCoachCopy);
      return SCREEN_CLOSE_STACKED;
    case kCoachOk:
      // Hands the whole block over at once. If the session has gone, the changes are dropped and
      // the dialog still closes.
      if (TRAINING_EDIT_SESSION* session = training_screen_session()) session->replace_coach_slots(block->slots);
      free_screen_object(kCoachCopy);
      return SCREEN_CLOSE_STACKED;
    default: break;
  }
  return open_menubar_screen(widget);
}
