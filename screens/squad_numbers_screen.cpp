// The squad numbers and European squad screen. The player array (the club with its linked
// side) is the one list every search, count and change of the screen works on, so that
// no two of its players ever share a number.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "comp/fixture.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "match/match_day.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/national_teams.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/guio.h"
#include "platform/gui_utils.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_screens.h"
#include "screens/match_screens.h"
#include "screens/player_list.h"
#include "screens/player_list_view.h"
#include "screens/player_status.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/staff_transfer_status_screen.h"
#include "state/game_globals.h"
#include "state/human_slots.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "club_screens";
constexpr int kLeft = 110, kRight = 780;
constexpr int kArraySize = 50;
constexpr int kFirstTeamSheet = 1;  // a first team's sheet (the side byte is never 0 here)
constexpr uint32_t kNumbersFilter = 0x164C21;   // all positions, no generated players
constexpr uint32_t kEuropeanFilter = 0x2A4C21;  // also no unregistrable nor trial players
constexpr LIST_VIEW_ACTIONS kActions{NUMBERS_VIEW, NUMBERS_SORT, NUMBERS_SCOPE, NUMBERS_SORT_STATISTIC,
                                     NUMBERS_SORT_ATTRIBUTE};
// Type 24 and 25 parameters.
constexpr int8_t kItemClub = 0, kNumbersSubmitted = 1, kPhase = 2, kRegistrationSubmitted = 3, kMaximum = 4,
                 kCount = 5, kAdded = 6;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

using PLAYERS = std::vector<int32_t>;  // person ids, -1 empty

const STAFF* screen_manager_person() { return staff_at(slot(SQUAD_NUMBERS_SLOT_MANAGER)); }
CLUB* screen_club() { return club_at(slot(SQUAD_NUMBERS_SLOT_CLUB)); }
bool european_mode() { return slot(SQUAD_NUMBERS_SLOT_MODE) == SQUAD_NUMBERS_MODE_EUROPEAN; }
// Present only when the screen was opened from a match; a null result is how the other functions
// know that it was opened from a news item.
const FIXTURE* screen_fixture() { return find_screen_value<FIXTURE>(SQUAD_NUMBERS_SLOT_FIXTURE); }

// A person of the world's own people (not a virtual player).
STAFF* real_person(int32_t id) {
  // Ids from contract_manager->people() upwards are virtual players and are refused. Without a
  // contract manager that bound is unknown, and whoever staff_at finds passes.
  STAFF* s = staff_at(id);
  if (!s) return nullptr;
  if (contract_manager && id >= contract_manager->people()) return nullptr;
  return s;
}

// The club with its linked side, at most 50; in the European mode without loans and
// trial contracts.
PLAYERS fill_players(const CLUB* club, bool european) {
  PLAYERS out;
  STAFF* list[2 * CLUB_SQUAD_SIZE] = {};
  // A squad that cannot be listed gives an empty array, which players() still keeps as the
  // screen's value.
  if (!club_squad_with_linked(club, list, 1)) return out;
  // The buffer has room for two squads, but the walk stops once 50 people are taken. Empty places
  // are skipped and do not count towards the 50.
  for (int i = 0; i < 2 * CLUB_SQUAD_SIZE && static_cast<int>(out.size()) < kArraySize; ++i) {
    STAFF* s = list[i];
    if (!s) continue;
    if (european && contract_manager) {
      if (contract_manager->get_loan_contract(s)) continue;
      const STAFF_CONTRACT* main = contract_manager->get_contract(s);
      if (main && (main->type & CONTRACT_TYPE_MASK) == CONTRACT_TRIAL) continue;
    }
    out.push_back(+s->id);  // a packed field, copied
  }
  return out;
}

// Filled on first use and then kept with the entry, so later calls return the same array. The club
// and mode slots must be set before the first call, as the filling depends on both.
PLAYERS* players() {
  if (PLAYERS* p = find_screen_value<PLAYERS>(SQUAD_NUMBERS_SLOT_PLAYERS)) return p;
  const CLUB* club = screen_club();
  if (!club) return nullptr;
  return keep_screen_value(SQUAD_NUMBERS_SLOT_PLAYERS, fill_players(club, european_mode()));
}

// The sign carries the state of a number: above 0 it is pending and may still be changed here,
// below 0 it is fixed (a confirmed submission turns 7 into -7), and 0 is none. Without a squad
// manager everybody reads as 0.
int number_of(const STAFF* s, const CLUB* club) { return squad_manager ? squad_manager->get_squad_number(s, club) : 0; }
int magnitude(int n) { return n < 0 ? -n : n; }

// The first player of the array whose number has the magnitude n.
STAFF* holder(const PLAYERS& array, const CLUB* club, int n) {
  // Magnitudes are compared so that a fixed -7 blocks 7 just as a pending 7 does. Callers pass 1
  // or more; with 0 the search would stop at the first player without a number.
  for (const int32_t id : array)
    if (STAFF* s = real_person(id); s && magnitude(number_of(s, club)) == n) return s;
  return nullptr;
}

bool in_array(const PLAYERS& array, int32_t id) { return std::find(array.begin(), array.end(), id) != array.end(); }

void set_pending(const CLUB* club, const STAFF* s, int n) {
  if (squad_manager && s) squad_manager->set_squad_number(s, club, n);
}

// The low four bits of the fixture's rules are the places beyond the eleven: a value of 5 there
// makes 16 places, slots 0 to 15. Without a fixture only the eleven count.
int sheet_places(const FIXTURE* fixture) { return 11 + (fixture ? (fixture->rules & 0xF) : 0); }

bool on_sheet(const CLUB* club, const STAFF* s, const FIXTURE* fixture) {
  return tactics_manager && tactics_manager->find_player_slot(club, s, kFirstTeamSheet) < sheet_places(fixture);
}

constexpr LIST_SLOTS kSlots{SQUAD_NUMBERS_SLOT_VIEW, SQUAD_NUMBERS_SLOT_SORT, SQUAD_NUMBERS_SLOT_SCOPE,
                           SQUAD_NUMBERS_SLOT_STATISTIC, SQUAD_NUMBERS_SLOT_ATTRIBUTE};
LIST_SETTINGS read_settings() { return read_list_settings(kSlots, 0); }

// The people of the list in its order, the rows the screen leaves out taken away.
PLAYERS listed_people(CLUB* club, const PLAYERS& array) {
  PLAYERS out;
  const LIST_SETTINGS s = read_settings();
  const bool european = european_mode();
  LINK slots[CLUB_SQUAD_SIZE];
  // Places past the end of the array get -1, the array's own mark for an empty one, so the list
  // builder is handed CLUB_SQUAD_SIZE defined entries.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) slots[i] = i < static_cast<int>(array.size()) ? array[i] : -1;
  LLIST list;
  list.init();
  if (build_player_list(club, 0, s.sort, 3, s.scope, s.statistic, s.attribute,
                        european ? kEuropeanFilter : kNumbersFilter, &list, nullptr, 0, slots, 0))
    out = player_list_people(list);
  // The ids are already copied into out, so the links can go before the second pass.
  list.clear();
  const FIXTURE* fixture = screen_fixture();
  PLAYERS shown;
  for (const int32_t id : out) {
    const STAFF* p = real_person(id);
    if (!p || !player_data_of(p)) continue;
    if (european && (p->european_registration == REGISTRATION_BARRED ||
                     p->european_registration == REGISTRATION_EXCLUDED))
      continue;
    // Opened from a match, the list keeps only players on its team sheet whose number is not yet
    // fixed. Opened from news, the fixed ones stay in and add_first_cell shows them as plain
    // labels.
    if (!european && fixture && (!on_sheet(club, p, fixture) || number_of(p, club) < 0)) continue;
    shown.push_back(id);
  }
  return shown;
}

// Works from three counters instead of walking the array: 22 registered, 3 added and 1 removed
// give 24. Whatever changes a mark must therefore also keep the added and removed counters in
// step.
int selected_count() {
  return slot(SQUAD_NUMBERS_SLOT_REGISTERED) + slot(SQUAD_NUMBERS_SLOT_ADDED) - slot(SQUAD_NUMBERS_SLOT_REMOVED);
}

void kit_colours(const CLUB* club, uint16_t* first, uint16_t* second) {
  *first = PIXEL_WHITE, *second = PIXEL_NAVY;
  club_kit_colours(club, 1, first, second);
}

// ---- Drawing ----

void draw_title(const CLUB* club) {
  uint16_t first, second;
  kit_colours(club, &first, &second);
  char name[80] = "";
  club_name(club, 0, name, sizeof name, 1, 0);
  const int cls = club->short_name_class;
  char text[200];
  if (european_mode()) format_text(text, sizeof text, "{}<%s - club>{} European Squad", cls, cls, name);
  else format_text(text, sizeof text, "{}<%s - club>{} Squad Numbers", cls, cls, name);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, second, 0, LAYOUT_CENTRED, 7, first, text, 0,
               0, 0, -1);
  format_text(text, sizeof text, "Please Select");
  d().add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, 0, 0, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text, 0, 0, 0, -1);
}

void draw_buttons_and_label(const LIST_SETTINGS& s) {
  const int16_t menus = d().add_area(kLeft, 145, 360, 165, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  add_list_menus(menus, s.view, s.sort, s.scope, kActions);
  const int16_t buttons = d().add_area(530, 145, kRight, 165, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[CHOICE_TEXT_SIZE];
  format_text(text, sizeof text, "Auto<%s - COMMENT - set squad numbers>", "");
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, LIST_BOX, PIXEL_NAVY, PIXEL_BLUE, LIST_CENTRED, 1, PIXEL_LIGHT_GREY,
               text, 0, NUMBERS_AUTO, 0, buttons);
  format_text(text, sizeof text, "Clear<%s - COMMENT - clear squad numbers>", "");
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, 0, LIST_BOX, PIXEL_NAVY, PIXEL_BLUE, LIST_CENTRED, 1, PIXEL_LIGHT_GREY,
               text, 0, NUMBERS_CLEAR, 0, buttons);
  char label[CHOICE_TEXT_SIZE] = "";
  player_list_label(s.view, s.sort, s.scope, label, sizeof label);
  d().add_guio(GUIO_LABEL, kLeft, 170, kRight, 205, 0, 0, 0, 0, 0, LAYOUT_CENTRED, 3, PIXEL_YELLOW, label, 0, 0, 0, -1);
}

void draw_strips(const CLUB* club, const PLAYERS& array) {
  const uint16_t green = make_colour(0, 64, 0);
  // The strip above the list carries 1 to 25 and the one below it 26 to 50: half 1 with c = 0
  // gives 25 + 0 + 1 = 26.
  for (int half = 0; half < 2; ++half) {
    const int y0 = half ? 515 : 210;
    const int16_t area = d().add_area(kLeft, y0, kRight, y0 + 20, 25, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    for (int c = 0; c < 25; ++c) {
      const int n = half * 25 + c + 1;
      char text[8];
      std::snprintf(text, sizeof text, "%d", n);
      // The holder decides the cell. A free number and a pending one are drag cells that carry the
      // number; a fixed one is a label with action 0, so it cannot be dragged and drop_number
      // ignores it as a target.
      const STAFF* h = holder(array, club, n);
      if (!h)
        d().add_guio(LIST_DRAG_CELL, 0, 0, 0, 0, c, 0, LIST_BOX, green, PIXEL_BLUE, LIST_CENTRED, 1, PIXEL_LIGHT_GREY,
                     text, 0, NUMBERS_NUMBER, n, area);
      else if (number_of(h, club) > 0)
        d().add_guio(LIST_DRAG_CELL, 0, 0, 0, 0, c, 0, LIST_BOX_PRESSED, green, PIXEL_BLUE, LIST_CENTRED, 1,
                     PIXEL_YELLOW, text, 0, NUMBERS_NUMBER, n, area);
      else
        d().add_guio(GUIO_LABEL, 0, 0, 0, 0, c, 0, LIST_BOX_PRESSED, green, 0, LIST_CENTRED, 1, PIXEL_YELLOW, text, 0,
                     0, n, area);
    }
  }
}

void draw_selected_count() {
  const int n = selected_count();
  char text[CHOICE_TEXT_SIZE];
  if (n == 0) format_text(text, sizeof text, "No Players Selected");
  else if (n == 1) format_text(text, sizeof text, "1 Player Selected");
  else format_text(text, sizeof text, "<%d - number> Players Selected", n);
  d().add_guio(GUIO_LABEL, kLeft, 500, kRight, 535, 0, 0, 0, 0, 0, LAYOUT_CENTRED, 3, PIXEL_YELLOW, text, 0, 0, 0, -1);
}

// The first cell of a player: his number, or his registration mark.
void add_first_cell(const CLUB* club, const LIST_CELL_PLACE& at, const STAFF* p) {
  char text[CHOICE_TEXT_SIZE] = "";
  if (!european_mode()) {
    // A pending number can be dragged, and a fixed one is a dead label shown without its sign, so
    // -7 reads 7. The empty cell carries the person's id instead of a number, because a click on
    // it has to say who gets the lowest free one.
    const int n = number_of(p, club);
    if (n > 0) {
      std::snprintf(text, sizeof text, "%d", n);
      add_list_cell(at, LIST_DRAG_CELL, LIST_BOX, PIXEL_NAVY, LIST_CENTRED, PIXEL_LIGHT_GREY, text, NUMBERS_NUMBER, n);
    } else if (n < 0) {
      std::snprintf(text, sizeof text, "%d", -n);
      add_list_cell(at, GUIO_LABEL, LIST_BOX, PIXEL_DARK_NAVY, LIST_CENTRED, PIXEL_GREY, text, 0, 0);
    } else {
      add_list_cell(at, LIST_EMPTY_CELL, LIST_BOX, PIXEL_DARK_NAVY, LIST_CENTRED, PIXEL_LIGHT_GREY, "", NUMBERS_EMPTY,
                    p->id);
    }
    return;
  }
  // The conditions for a button here must agree with those in toggle_mark, or a cell would look
  // clickable and do nothing. Below the maximum an unmarked or taken-off player may come in, a
  // pending one may go out again at any time, and a registered one may leave only in phase 3 with
  // fewer than two taken off.
  const bool below_maximum = selected_count() < slot(SQUAD_NUMBERS_SLOT_MAXIMUM);
  bool button = below_maximum;
  uint16_t ink = PIXEL_LIGHT_GREY;
  switch (p->european_registration) {
    case REGISTRATION_PENDING:
      format_text(text, sizeof text, "In<%s - COMMENT - added to european squad>", "");
      ink = PIXEL_YELLOW, button = true;
      break;
    case REGISTRATION_REGISTERED:
      format_text(text, sizeof text, "In<%s - COMMENT - added to european squad>", "");
      button = slot(SQUAD_NUMBERS_SLOT_PHASE) == 3 && slot(SQUAD_NUMBERS_SLOT_REMOVED) < 2;
      break;
    case REGISTRATION_TAKEN_OFF:
      format_text(text, sizeof text, "Out<%s - COMMENT - removed from european squad>", "");
      ink = PIXEL_GREY;
      break;
    default:
      break;
  }
  if (button)
    add_list_cell(at, GUIO_CLICKABLE, LIST_BOX, PIXEL_NAVY, LIST_CENTRED, ink, text, NUMBERS_MARK, p->id);
  else
    add_list_cell(at, GUIO_LABEL, LIST_BOX, PIXEL_DARK_NAVY, LIST_CENTRED, ink, text, 0, 0);
}

void draw_bottom() {
  char text[CHOICE_TEXT_SIZE];
  format_text(text, sizeof text, "Submit");
  add_list_screen_foot(NUMBERS_BACK, text, NUMBERS_SUBMIT, true);
}

// ---- Events ----

// A player a widget names: one of the list drawn (a remote report may name anybody).
STAFF* listed_player(CLUB* club, const PLAYERS& array, int32_t id) {
  // The list is built again with the current settings for each check, so a person who is in the
  // array but left out of the rows gives null just like a stranger.
  const PLAYERS shown = listed_people(club, array);
  return std::find(shown.begin(), shown.end(), id) != shown.end() ? real_person(id) : nullptr;
}

bool valid_number(int32_t n) { return n >= 1 && n <= SQUAD_NUMBER_MAX; }

void drop_number(CLUB* club, const PLAYERS& array, int32_t n, int32_t target_action, int32_t target_value) {
  if (!valid_number(n)) return;
  // Both holders are looked up before anything is written. During a swap two players share a
  // number for a moment, and a search made then could find the wrong one.
  STAFF* h = holder(array, club, n);
  if (h && number_of(h, club) < 0) return;  // a fixed number is never moved
  if (target_action == NUMBERS_NUMBER) {
    if (!valid_number(target_value)) return;
    // A number dropped on itself is taken from its holder; a free one stays free.
    if (target_value == n) {
      if (h) set_pending(club, h, 0);
      return;
    }
    STAFF* other = holder(array, club, target_value);
    if (other && number_of(other, club) < 0) return;
    // This is a swap: 7 held by A dropped on 12 held by B gives A 12 and B 7. When one of them is
    // free only the other's holder changes, so a free 7 dropped on B's 12 leaves B with 7 and 12
    // free.
    if (h) set_pending(club, h, target_value);
    if (other) set_pending(club, other, n);
    return;
  }
  if (target_action != LINK_PERSON && target_action != NUMBERS_EMPTY) return;
  // The drop is on a player's name or on his empty number cell. If 7 is held by A and goes to B,
  // who had 12, then B takes 7, A is left with 0 and 12 falls free.
  STAFF* p = listed_player(club, array, target_value);
  if (!p || number_of(p, club) < 0) return;
  set_pending(club, p, n);
  if (h) set_pending(club, h, 0);
}

void give_lowest_free(CLUB* club, const PLAYERS& array, int32_t id) {
  STAFF* p = listed_player(club, array, id);
  if (!p || number_of(p, club) != 0) return;
  // The search goes upwards from 1, so with 1, 2 and 4 held he gets 3. Fixed numbers count as
  // held, and when none is free he stays without one.
  for (int n = 1; n <= SQUAD_NUMBER_MAX; ++n)
    if (!holder(array, club, n)) {
      set_pending(club, p, n);
      return;
    }
}

void count_marks(const PLAYERS& array) {
  // Both counters are rebuilt from the marks on the people. Each comparison adds 0 or 1.
  int added = 0, removed = 0;
  for (const int32_t id : array)
    if (const STAFF* p = real_person(id)) {
      added += p->european_registration == REGISTRATION_PENDING;
      removed += p->european_registration == REGISTRATION_TAKEN_OFF;
    }
  set_slot(SQUAD_NUMBERS_SLOT_ADDED, added);
  set_slot(SQUAD_NUMBERS_SLOT_REMOVED, removed);
}

// Marks 1 and 4 of the array back to 0 and 2.
void undo_marks(const PLAYERS& array) {
  for (const int32_t id : array)
    if (STAFF* p = real_person(id)) {
      if (p->european_registration == REGISTRATION_PENDING) p->european_registration = 0;
      else if (p->european_registration == REGISTRATION_TAKEN_OFF) p->european_registration = REGISTRATION_REGISTERED;
    }
}

void auto_numbers(CLUB* club, const PLAYERS& array) {
  if (!squad_manager) return;
  if (european_mode()) {
    // Pending additions are dropped first, so the automatic registration starts without them;
    // players taken off keep their mark.
    for (const int32_t id : array)
      if (STAFF* p = real_person(id); p && p->european_registration == REGISTRATION_PENDING)
        p->european_registration = 0;
    squad_manager->register_club_squad(club, slot(SQUAD_NUMBERS_SLOT_PHASE), 1);
    // The registration worked on the whole squad at once, not through toggle_mark's steps of one,
    // so the counters have to be counted afresh or selected_count would be stale.
    count_marks(array);
    return;
  }
  // Opened from a match, only the sheet's players without a fixed number are dealt with, one at a
  // time. Without a fixture the whole club is numbered in one call.
  if (const FIXTURE* fixture = screen_fixture()) {
    for (const int32_t id : array)
      if (STAFF* p = real_person(id); p && on_sheet(club, p, fixture) && number_of(p, club) >= 0)
        squad_manager->assign_squad_numbers(club, p);
    return;
  }
  squad_manager->allocate_club_numbers(club, 1);
}

void clear_numbers(CLUB* club, const PLAYERS& array) {
  if (european_mode()) {
    // With the marks undone only the registrations from the news item remain, so both counters go
    // to 0 as well: a selection of 22 + 3 - 1 = 24 falls back to 22.
    undo_marks(array);
    set_slot(SQUAD_NUMBERS_SLOT_ADDED, 0);
    set_slot(SQUAD_NUMBERS_SLOT_REMOVED, 0);
    return;
  }
  // Only pending numbers are cleared; a fixed one is below 0 and fails the test.
  for (const int32_t id : array)
    if (STAFF* p = real_person(id); p && number_of(p, club) > 0) set_pending(club, p, 0);
}

void toggle_mark(CLUB* club, const PLAYERS& array, int32_t id) {
  STAFF* p = listed_player(club, array, id);
  if (!p) return;
  // Taken before any mark changes. With a maximum of 25 and 25 selected, nobody can come in until
  // somebody goes out. The pending and registered cases do not ask for it, since they lower the
  // count.
  const bool below_maximum = selected_count() < slot(SQUAD_NUMBERS_SLOT_MAXIMUM);
  switch (p->european_registration) {
    case REGISTRATION_PENDING:
      p->european_registration = 0;
      set_slot(SQUAD_NUMBERS_SLOT_ADDED, slot(SQUAD_NUMBERS_SLOT_ADDED) - 1);
      break;
    case REGISTRATION_REGISTERED:
      // Only the later stages let him go, two at most.
      if (slot(SQUAD_NUMBERS_SLOT_PHASE) != 3 || slot(SQUAD_NUMBERS_SLOT_REMOVED) >= 2) return;
      p->european_registration = REGISTRATION_TAKEN_OFF;
      set_slot(SQUAD_NUMBERS_SLOT_REMOVED, slot(SQUAD_NUMBERS_SLOT_REMOVED) + 1);
      break;
    case REGISTRATION_TAKEN_OFF:
      if (!below_maximum) return;
      // Putting him back uses up a place in the selection but also gives back one of the two
      // removals.
      p->european_registration = REGISTRATION_REGISTERED;
      set_slot(SQUAD_NUMBERS_SLOT_REMOVED, slot(SQUAD_NUMBERS_SLOT_REMOVED) - 1);
      break;
    default:
      if (!below_maximum) return;
      p->european_registration = REGISTRATION_PENDING;
      set_slot(SQUAD_NUMBERS_SLOT_ADDED, slot(SQUAD_NUMBERS_SLOT_ADDED) + 1);
      break;
  }
}

// The answer is not returned from here. It arrives with a later event, where answer_dialog
// recognises it by the code; dialogs that only inform pass 0.
int open_dialog(const CLUB* club, const char* title, const char* caption, const char* text, int buttons, int32_t code) {
  uint16_t first, second;
  kit_colours(club, &first, &second);
  open_message_screen(title, caption, text, buttons, first, second, code);
  return SCREEN_REDRAW;
}

int submit(CLUB* club, const PLAYERS& array) {
  char title[CHOICE_TEXT_SIZE], caption[CHOICE_TEXT_SIZE], text[300];
  if (european_mode()) {
    format_text(title, sizeof title, "Submit European Squad");
    const int listed = slot(SQUAD_NUMBERS_SLOT_LISTED);
    // A squad with fewer than 20 players listed needs all of them: 14 listed make the minimum 14,
    // while 27 listed make it 20. The listed count is the one stored by the last draw.
    const int least = std::min(20, listed);
    // Outside phase 1, having players registered from before is enough to reach the confirmation,
    // whatever the present selection.
    if (selected_count() >= least || (slot(SQUAD_NUMBERS_SLOT_PHASE) != 1 && slot(SQUAD_NUMBERS_SLOT_REGISTERED))) {
      format_text(caption, sizeof caption, "Please Confirm");
      format_text(text, sizeof text, "Submit the current European squad ?");
      return open_dialog(club, title, caption, text, DIALOG_BUTTONS_NO_YES, DIALOG_EUROPEAN_SQUAD);
    }
    format_text(caption, sizeof caption, "Incomplete");
    if (listed >= 20)
      format_text(text, sizeof text, "Not enough players have been registered - you must register at least 20.");
    else
      format_text(text, sizeof text, "Not all players have been registered.");
    return open_dialog(club, title, caption, text, DIALOG_BUTTONS_OK, 0);
  }
  format_text(title, sizeof title, "Submit Squad Numbers");
  const FIXTURE* fixture = screen_fixture();
  if (fixture && tactics_manager) {
    // One player on the match sheet with no number at all stops the submission; a pending or a
    // fixed number passes. Opened from news, the code goes straight to the confirmation.
    for (int s = 0; s < sheet_places(fixture); ++s) {
      const STAFF* p = tactics_manager->get_team_sheet_player(club, s, kFirstTeamSheet);
      if (p && player_data_of(p) && number_of(p, club) == 0) {
        format_text(caption, sizeof caption, "Incomplete");
        format_text(text, sizeof text, "Not all players have been assigned a squad number.");
        return open_dialog(club, title, caption, text, DIALOG_BUTTONS_OK, 0);
      }
    }
  }
  format_text(caption, sizeof caption, "Please Confirm");
  if (fixture) format_text(text, sizeof text, "Submit new squad number changes ?");
  else format_text(text, sizeof text, "Submit the current set of squad numbers for the forthcoming season ?");
  (void)array;
  return open_dialog(club, title, caption, text, DIALOG_BUTTONS_NO_YES, DIALOG_SQUAD_NUMBERS);
}

// The answer to a confirmation: -9 when it was Yes and handled, 0 when the item is gone,
// 1 to go on with the event.
int answer_dialog(CLUB* club) {
  // Code and answer are copied out before the result is cleared. The clearing comes before any
  // handling, so the same answer is not taken a second time by a later event.
  const int32_t code = dialog_result.code, answer = dialog_result.answer;
  if (code != DIALOG_SQUAD_NUMBERS && code != DIALOG_EUROPEAN_SQUAD) return 1;
  clear_dialog_result();
  if (answer != DIALOG_YES) return 1;
  const STAFF* m = screen_manager_person();
  const int32_t key = slot(SQUAD_NUMBERS_SLOT_KEY);
  const bool from_match = screen_fixture() != nullptr;
  STAFF* squad[2 * CLUB_SQUAD_SIZE] = {};
  club_squad_with_linked(club, squad, 1);
  constexpr int count = 2 * CLUB_SQUAD_SIZE;
  if (code == DIALOG_SQUAD_NUMBERS) {
    // Only an opening from news has an item to mark as submitted. If that item cannot be found,
    // the function leaves before any number is fixed.
    if (!from_match) {
      NEWS_ITEM item;
      if (!news || !news->find_item(m, key, &item)) {
        report_failure(kSource, __LINE__);
        return 0;
      }
      if (item.type == NEWS_SQUAD_NUMBERS) news->set_item_param(m, key, kNumbersSubmitted, 1, nullptr);
    }
    // Negating a pending number fixes it: 7 becomes -7, and from then on drop_number and
    // clear_numbers leave it alone. Players with 0 or an already negative number are passed over,
    // so a fixed number does not turn positive again.
    for (int i = 0; i < count; ++i)
      if (const STAFF* p = squad[i]; p && real_person(p->id)) {
        const int n = number_of(p, club);
        if (n > 0) set_pending(club, p, -n);
      }
    // This has to come after the confirmation's own result was cleared above, or the clearing
    // would wipe it. It leaves a Yes under the screen's own code for whoever opened it from the
    // match.
    if (from_match) set_dialog_result(SQUAD_NUMBERS_ANSWER, DIALOG_YES);
    return SCREEN_CLOSE_STACKED;
  }
  NEWS_ITEM item;
  if (news && news->find_item(m, key, &item)) {
    news->set_item_param(m, key, kRegistrationSubmitted, 1, nullptr);
    news->set_item_param(m, key, kAdded, slot(SQUAD_NUMBERS_SLOT_ADDED), nullptr);
  }
  // Submitting settles the marks: a pending player becomes registered and one taken off becomes
  // unregistered. The walk covers the squad with its linked side, not the screen's array, which
  // leaves out loans and trials in this mode.
  for (int i = 0; i < count; ++i)
    if (STAFF* p = squad[i]) {
      if (p->european_registration == REGISTRATION_PENDING) p->european_registration = REGISTRATION_REGISTERED;
      else if (p->european_registration == REGISTRATION_TAKEN_OFF) p->european_registration = 0;
    }
  return SCREEN_CLOSE_STACKED;
}

// Whether the person belongs to the side: a national team's squad, a club's players.
bool belongs_to(const STAFF* p, const CLUB* club) {
  // A national squad is matched by national_team and an ordinary club by club. An all-star team
  // accepts anybody, and so does every side that is not a national team while national_teams is
  // absent.
  if (is_national_team(club)) return p->national_team == club->id;
  if (national_teams && !is_national_or_all_star_team(club)) return p->club == club->id;
  return true;
}

int open_screen_with(const STAFF* manager, CLUB* club, int32_t key, int32_t mode, int32_t forthcoming) {
  // The array is a kept object of the entry and goes with it however the entry is freed.
  if (!screen_manager.open_screen(draw_squad_numbers_screen, squad_numbers_screen_event, 1)) return 0;
  static constexpr int32_t kDefaults[][2] = {
      {SQUAD_NUMBERS_SLOT_VIEW, 0x41}, {SQUAD_NUMBERS_SLOT_SORT, 8},       {SQUAD_NUMBERS_SLOT_SCOPE, 6},
      {SQUAD_NUMBERS_SLOT_STATISTIC, -1}, {SQUAD_NUMBERS_SLOT_ATTRIBUTE, -1}, {SQUAD_NUMBERS_SLOT_PLAYERS, 0}};
  // Slots 0 to 19 are zeroed before the defaults go in. Callers must therefore add their own
  // values, such as the fixture, phase or maximum, only after this function has returned 1.
  for (int s = 0; s < 20; ++s) set_slot(s, 0);
  for (const auto& v : kDefaults) set_slot(v[0], v[1]);
  set_slot(SQUAD_NUMBERS_SLOT_MANAGER, manager->id);
  set_slot(SQUAD_NUMBERS_SLOT_KEY, key);
  set_slot(SQUAD_NUMBERS_SLOT_MODE, mode);
  set_slot(SQUAD_NUMBERS_SLOT_FORTHCOMING, forthcoming);
  set_slot(SQUAD_NUMBERS_SLOT_CLUB, club->id);
  return 1;
}

// The news item of the manager's club, its numbers in range; false (reported) otherwise.
bool read_news_item(const STAFF* manager, int32_t key, int32_t type, NEWS_ITEM* item) {
  // The item must have the expected type and name the club the manager has now, so an item that
  // names another club does not open the screen.
  const CLUB* own = club_of(manager);
  if (!news || !manager || !own || !news->find_item(manager, key, item) || item->type != type ||
      item->params[kItemClub] != own->id) {
    report_failure(kSource, __LINE__);
    return false;
  }
  if (type == NEWS_REGISTRATION) {
    // These three go straight into the slots that limit the marks, so values outside phase 1 to 3,
    // maximum 0 to REGISTRATION_LIMIT or count 0 to 50 are refused before the screen opens.
    const int32_t phase = item->params[kPhase], maximum = item->params[kMaximum], count = item->params[kCount];
    if (phase < 1 || phase > 3 || maximum < 0 || maximum > REGISTRATION_LIMIT || count < 0 || count > 50) {
      report_failure(kSource, __LINE__);
      return false;
    }
  }
  return true;
}

}  // namespace

int open_squad_numbers_screen(const HUMAN_SLOT_STATE* seat) {
  if (!seat || !seat->watched_match || !seat->watched_club || !squad_manager || !tactics_manager) return 0;
  // A copy is taken here and kept with the entry at the end, so the screen does not depend on the
  // watched match staying as it is.
  const FIXTURE fixture = seat->watched_match->copy;
  CLUB* club = seat->watched_club;
  // The first-team value of the side this club plays on; 0 means that its first team is not
  // playing, and then no numbers are asked for.
  const int8_t side = club->id == fixture.home_id ? fixture.home_first_team : fixture.away_first_team;
  if (!side || !squad_manager->club_uses_squad_numbers(club)) return 0;
  bool needed = false;
  for (int s = 0; s < sheet_places(&fixture); ++s) {
    const STAFF* p = tactics_manager->get_team_sheet_player(club, s, kFirstTeamSheet);
    if (!p || !real_person(p->id)) continue;
    // Whoever does not belong to the side is taken off the sheet. This happens before the result
    // is known, so it stands even when the screen does not open.
    if (!belongs_to(p, club)) {
      tactics_manager->clear_team_sheet_slot(club, s, kFirstTeamSheet);
      continue;
    }
    // Having no number and having a pending one both count. Only when everybody left on the sheet
    // has a fixed number is there nothing to ask.
    if (number_of(p, club) >= 0) needed = true;
  }
  const STAFF* manager = menubar_owner();
  if (!needed || !manager) return 0;
  // Key -1 means that no news item stands behind this opening; answer_dialog goes by the kept
  // fixture and looks none up.
  if (!open_screen_with(manager, club, -1, SQUAD_NUMBERS_MODE_NUMBERS, 1)) return 0;
  keep_screen_value(SQUAD_NUMBERS_SLOT_FIXTURE, fixture);
  return 1;
}

int open_squad_numbers_news_screen(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  if (!read_news_item(manager, key, NEWS_SQUAD_NUMBERS, &item)) return 0;
  return open_screen_with(manager, club_of(manager), key, SQUAD_NUMBERS_MODE_NUMBERS, 1);
}

int open_european_squad_screen(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  if (!read_news_item(manager, key, NEWS_REGISTRATION, &item)) return 0;
  if (!open_screen_with(manager, club_of(manager), key, SQUAD_NUMBERS_MODE_EUROPEAN, 0)) return 0;
  set_slot(SQUAD_NUMBERS_SLOT_PHASE, item.params[kPhase]);
  set_slot(SQUAD_NUMBERS_SLOT_MAXIMUM, item.params[kMaximum]);
  // The registered count stays as read from the item for the whole visit; the marks move only the
  // added and removed counters.
  set_slot(SQUAD_NUMBERS_SLOT_REGISTERED, item.params[kCount]);
  return 1;
}

void draw_squad_numbers_screen() {
  CLUB* club = screen_club();
  if (!club) return;
  const PLAYERS* array = players();
  if (!array) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (!set_club_background(club, 0, 0)) set_random_background();
  draw_title(club);
  draw_menubar(4, 0);
  const LIST_SETTINGS s = read_settings();
  draw_buttons_and_label(s);
  const bool european = european_mode();
  if (european) draw_selected_count();
  else draw_strips(club, *array);

  const PLAYERS shown = listed_people(club, *array);
  // submit takes its minimum from this count, so it must come from the same list that is drawn.
  set_slot(SQUAD_NUMBERS_SLOT_LISTED, static_cast<int32_t>(shown.size()));
  LIST_ROWS rows;
  rows.list.club = club;
  rows.list.view = s.view;
  rows.list.sort = s.sort;
  rows.list.scope = s.scope;
  rows.list.own_club = true;
  rows.national = is_national_or_all_star_team(club);
  rows.actions = kActions;
  char heading[16];
  if (european) format_text(heading, sizeof heading, "Eur");
  else format_text(heading, sizeof heading, "Sqn");
  rows.first_heading = heading;
  rows.first_key = european ? LIST_SORT_EUROPEAN_REGISTRATION : LIST_SORT_SQUAD_NUMBER;
  rows.first_cell = [club](const LIST_CELL_PLACE& at, const STAFF* p) { add_first_cell(club, at, p); };
  rows.cell_action = [](const LIST_COLUMN&, LIST_CELL_VALUE* v, const STAFF*) {
    // A name answers as LINK_PERSON, which drop_number accepts as a target and which a plain click
    // passes on to the menu bar's handlers. The value and squad status cells share one action, the
    // one that opens the player's transfer status.
    switch (v->action) {
      case LIST_ACTION_NAME: return LINK_PERSON;
      case LIST_ACTION_VALUE:
      case LIST_ACTION_SQUAD_STATUS: return NUMBERS_VALUE;
      default: return v->action;
    }
  };
  const int16_t list = european ? draw_player_list_rows(rows, 210, 495, shown) : draw_player_list_rows(rows, 235, 510, shown);
  // Puts back the scroll position the last event saved, then stores the new area so that the next
  // event can read its position in turn.
  screen_set_area_scroll(list, slot(SQUAD_NUMBERS_SLOT_FIRST_ROW));
  set_slot(SQUAD_NUMBERS_SLOT_AREA, list);
  draw_bottom();
}

int squad_numbers_screen_event(int widget) {
  CLUB* club = screen_club();
  if (!club) return SCREEN_CLOSE_STACKED;
  if (returning_from_dialog()) {
    const int r = answer_dialog(club);
    // The array is freed only when the screen really closes; a result of 0 returns with it still
    // kept.
    if (r == SCREEN_CLOSE_STACKED) free_squad_numbers_list();
    if (r != 1) return r;
  }
  PLAYERS* array = players();
  if (!array) {
    report_failure(kSource, __LINE__);
    return SCREEN_CLOSE_STACKED;
  }
  DISPLAY& dd = d();
  const bool used = dd.valid_guio(widget);
  if (used)
    set_slot(SQUAD_NUMBERS_SLOT_FIRST_ROW,
             screen_manager.get_first_visible_row(static_cast<int16_t>(slot(SQUAD_NUMBERS_SLOT_AREA))));
  // A widget without an action of its own, or no valid widget at all, falls back on the pending
  // action. The value comes from the widget alone, so it is 0 when there is none.
  const int32_t action = used && dd.guio_id(widget) ? dd.guio_id(widget) : screen_manager.pending_action;
  const int32_t value = used ? dd.guio_object(widget) : 0;
  LIST_SETTINGS s = read_settings();
  // The list menus are tried first. A result below 0 means the action is not theirs and goes on to
  // the switch.
  if (const int changed = apply_list_action(kActions, 0, action, value, &s); changed >= 0) {
    // A View or Competitions entry already ticked goes on to the menu bar's handlers.
    if (!changed && (action == NUMBERS_VIEW || action == NUMBERS_SCOPE)) return menubar_handles(widget);
    store_list_settings(kSlots, s);
    return SCREEN_REDRAW_AGAIN;
  }
  switch (action) {
    case NUMBERS_AUTO:
      auto_numbers(club, *array);
      return SCREEN_REDRAW_AGAIN;
    case NUMBERS_CLEAR:
      clear_numbers(club, *array);
      return SCREEN_REDRAW_AGAIN;
    case NUMBERS_NUMBER: {
      if (european_mode()) return SCREEN_REDRAW_AGAIN;
      // A click is a drop on the widget itself.
      int16_t target = dd.guio_drop_target(widget);
      // With the widget as its own target, drop_number sees a number dropped on itself, so a click
      // on 7 takes 7 away from its player.
      if (target < 0) target = static_cast<int16_t>(widget);
      drop_number(club, *array, value, dd.guio_id(target), dd.guio_object(target));
      return SCREEN_REDRAW_AGAIN;
    }
    case NUMBERS_EMPTY:
      if (!european_mode()) give_lowest_free(club, *array, value);
      return SCREEN_REDRAW_AGAIN;
    case NUMBERS_MARK:
      if (european_mode()) toggle_mark(club, *array, value);
      return SCREEN_REDRAW_AGAIN;
    case NUMBERS_BACK:
      // The marks sit on the people themselves, so leaving without submitting has to take them
      // back. It must happen before the next line, which frees the array that is walked.
      if (european_mode()) undo_marks(*array);
      free_squad_numbers_list();
      return SCREEN_CLOSE_STACKED;
    case NUMBERS_SUBMIT:
      return submit(club, *array);
    case NUMBERS_VALUE:
      if (STAFF* p = listed_player(club, *array, value)) {
        open_staff_transfer_status_screen(p, nullptr, -1, 0);
        return SCREEN_REDRAW;
      }
      return SCREEN_REDRAW_AGAIN;
    default:
      break;
  }
  return menubar_handles(widget);
}

// After this a pointer got from players() must not be used; the next call there fills a new array.
void free_squad_numbers_list() { free_screen_object(SQUAD_NUMBERS_SLOT_PLAYERS); }
