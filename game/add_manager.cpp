// Adding a human manager: his names and password, his nationality, the clubs he may take,
// and the confirmation that makes him the manager of a club or national team.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "comp/club_standing.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/non_player.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/game_flow.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "game/setup_screens.h"
#include "match/match_day.h"
#include "match/match_man.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/language.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"

namespace {

// A manager is built up through four screens, and each keeps its state in numbered screen
// parameters that its draw and event functions share. add_human_manager claims a seat and opens
// Enter Name, whose Next leads to Select Nationality and then Select Team. open_take_control opens
// the confirmation for one club, and its Yes ends in appoint_human_manager. Names and nationality
// go straight into the seat's staff record as they are entered, while a password waits in buffers
// until both copies match.
constexpr const char* kAddSource = "AddManager";
// Values of parameter 0 on Enter Name, telling which edit box has the cursor when the screen is
// next drawn.
constexpr int FIELD_FIRST = 0, FIELD_SECOND = 1, FIELD_PASSWORD = 2, FIELD_RETYPE = 3;

DISPLAY& add_display() { return screen_manager.served_display(); }

// The password as typed on Enter Name, per seat, until it is stored as its protected form;
// the re-typed copy is the seat's own entry buffer.
char g_typed_password[HUMAN_MANAGER::RECORD_COUNT][PASSWORD_FIELD_SIZE] = {};

// Null while the front seat has no owner, so callers must allow for a missing person.
STAFF* seat_person() {
  SCREEN_OWNER owner = screen_manager.front_seat().owner;
  return owner ? staff_at(owner->person) : nullptr;
}
// The human seats are the last RECORD_COUNT records of the staff table. Were there 16 seats in a
// table of 1000, id 984 would give 0 and id 999 would give 15. Anyone earlier in the table gives a
// negative number, which typed_password turns into null.
int seat_index(const STAFF* p) { return p ? p->id - (db_staff_count - HUMAN_MANAGER::RECORD_COUNT) : -1; }
char* typed_password(const STAFF* p) {
  const int s = seat_index(p);
  return s >= 0 && s < HUMAN_MANAGER::RECORD_COUNT ? g_typed_password[s] : nullptr;
}
// This buffer belongs to human_manager, so there is none until that object has been created.
char* retyped_password(const STAFF* p) { return human_manager && p ? human_manager->get_password_entry(p) : nullptr; }
// Both fields are wiped over their whole size, not just cut short at the first byte, so no typed
// character stays behind the terminator.
void clear_password_buffers(const STAFF* p) {
  if (char* t = typed_password(p)) std::memset(t, 0, PASSWORD_FIELD_SIZE);
  if (char* r = retyped_password(p)) std::memset(r, 0, PASSWORD_FIELD_SIZE);
}

// Returns the name record itself, not a copy: edit_row hands its text to the edit box. Any number
// but 0 or 1 gives the common name.
NAME_RECORD* name_field(const STAFF* p, int which) {
  if (!p) return nullptr;
  return which == 0 ? first_name_at(p->first_name) : which == 1 ? second_name_at(p->second_name)
                                                                  : common_name_at(p->common_name);
}

// Shows a message with an OK button. Both texts go through format_text without arguments, so they
// must hold no placeholders. The code tells one dialog from another once it has closed; 0 marks
// one that needs no follow-up.
void tell(const char* caption_text, const char* message_text, int32_t code = 0) {
  char caption[80], text[300];
  format_text(caption, sizeof caption, caption_text);
  format_text(text, sizeof text, message_text);
  open_message_screen(get_game_title(), caption, text, DIALOG_BUTTONS_OK, select_colour(0), PIXEL_NAVY, code);
}

// Holds the addresses of the index globals, not their values, so the numbers are read each time
// the list is built. The order here does not matter, because nationality_entries sorts its result.
const int32_t* const kMajorNations[] = {
    &idx::ARGENTINA, &idx::AUSTRALIA, &idx::BELGIUM,  &idx::BRAZIL,  &idx::CANADA,      &idx::CROATIA,          &idx::DENMARK,
    &idx::ENGLAND,   &idx::FINLAND,   &idx::FRANCE,   &idx::GERMANY, &idx::GREECE,      &idx::HOLLAND,          &idx::HONG_KONG,
    &idx::ICELAND,   &idx::ISRAEL,    &idx::ITALY,    &idx::JAPAN,   &idx::NORTHERN_IRELAND, &idx::NORWAY,      &idx::POLAND,
    &idx::PORTUGAL,  &idx::REPUBLIC_OF_IRELAND,  &idx::RUSSIA,  &idx::SCOTLAND,    &idx::SINGAPORE,        &idx::SOUTH_AFRICA,
    &idx::SPAIN,     &idx::SWEDEN,    &idx::TURKEY,   &idx::UNITED_STATES,         &idx::WALES};

// The nationality list: nations with a continent, all or the major ones, by nationality.
std::vector<const NATION*> nationality_entries(bool all) {
  std::vector<const NATION*> out;
  bool too_many = false;
  // Nations that are missing or have no continent are passed over. At the limit further ones are
  // dropped and only a flag is set, so an overfull list is reported once after the loop and not
  // once for each nation.
  auto take = [&](const NATION* n) {
    if (!n || !continent_of(n)) return;
    if (out.size() >= static_cast<std::size_t>(NATIONALITY_LIST_LIMIT)) {
      too_many = true;
      return;
    }
    out.push_back(n);
  };
  if (all) {
    for (int32_t i = 0; i < db_nation_count; ++i) take(&db_nations[i]);
  } else {
    for (const int32_t* key : kMajorNations) take(nation_at(*key));
  }
  if (too_many) report_failure(kAddSource, __LINE__);
  // compare_nations_by_nationality takes pointers to the list's elements, hence the addresses of
  // the two parameters. Nations that compare equal keep the order in which they were taken.
  std::stable_sort(out.begin(), out.end(), [](const NATION* a, const NATION* b) {
    return compare_nations_by_nationality(&a, &b) < 0;
  });
  return out;
}

void nationality_text(const NATION* n, char* text, int capacity) {
  char word[60] = "";
  // Language 7, the one that default_nationality pairs with HOLLAND, gets its word from
  // nationality_word; the others use the nation's own text.
  if (current_language == 7)
    nationality_word(n, word, sizeof word, 0);
  else
    std::snprintf(word, sizeof word, "%s", n->nationality);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented letters can have as plain char.
  word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  std::snprintf(text, static_cast<std::size_t>(capacity), "  %s", word);
}

// The clubs of note of a nation, national teams left out, by short name.
std::vector<const CLUB*> team_entries(int32_t nation) {
  std::vector<const CLUB*> out;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB* club = &db_clubs[c];
    if (club->nation == nation && is_club_of_note(club) && !is_national_team(club)) out.push_back(club);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const CLUB* a, const CLUB* b) { return compare_text(a->short_name, b->short_name, 0, 0) < 0; });
  return out;
}

// The confirmation screen keeps the club's id in parameter 0, as set by open_take_control, and
// looks the club up afresh on each draw and event.
CLUB* dialog_club() { return club_at(screen_manager.get_param(0)); }

void vacate(const CLUB* club) {
  // He moves on to the job, and the board's confidence stands for his start.
  if (manager_manager && club) manager_manager->vacate_job(club, 3, 0, 1);
}

// The nation's under-21 side, or none.
CLUB* second_national_team_of(const CLUB* first) {
  // The first match in table order wins. The club passed in must not be null, as its nation is
  // read without a check.
  for (int32_t c = 0; c < db_club_count; ++c)
    if (db_clubs[c].nation == first->nation && is_second_national_team(&db_clubs[c])) return &db_clubs[c];
  return nullptr;
}

// Draws a label and, 15 pixels lower, the box that edits its text in place. With a name record the
// box works on that record and buffer and capacity are ignored; otherwise it works on the buffer.
// For y0 217 the label spans 217 to 277 and the box 232 to 262.
void edit_row(int y0, const char* label, NAME_RECORD* name, char* buffer, int capacity, bool editing,
              int32_t action, uint32_t mask = 0) {
  DISPLAY& d = add_display();
  char text[80];
  format_text(text, sizeof text, label);
  std::strncat(text, ":", sizeof text - std::strlen(text) - 1);
  d.add_guio(GUIO_LABEL, 150, y0, 400, y0 + 60, 0, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_WHITE, text, 0, 0, 0, -1);
  char* target = name ? name->text : buffer;
  const int size = name ? NAME_FIELD_SIZE : capacity;
  // With neither a name record nor a buffer, the label stands alone without an edit box.
  if (!target) return;
  // The last byte is forced to zero so that the text always ends within its field; the box is
  // accordingly given size - 1 as its length.
  target[size - 1] = 0;
  d.add_guio(GUIO_EDIT | (editing ? GUIO_EDIT_NOW : 0) | GUIO_EDIT_NO_ADVANCE | mask, 400, y0 + 15, 740, y0 + 45, 0, 0,
             BOX_FILL | BOX_FRAME, PIXEL_DARK_NAVY, PIXEL_NAVY, TEXT_LEFT, 2, PIXEL_WHITE, target, size - 1, action, 0,
             -1, static_cast<std::size_t>(size));
}

}  // namespace

// The table is ordered by language number, so 3 gives GERMANY. It has eleven entries, 0 to 10; a
// negative number or one from 11 upwards falls back to ENGLAND.
int32_t default_nationality(int language) {
  const int32_t* const by_language[] = {&idx::ENGLAND, &idx::UNITED_STATES, &idx::FRANCE, &idx::GERMANY, &idx::ITALY, &idx::SPAIN,
                                        &idx::DENMARK, &idx::HOLLAND,       &idx::NORWAY, &idx::PORTUGAL, &idx::SWEDEN};
  if (language < 0 || language >= static_cast<int>(std::size(by_language))) return idx::ENGLAND;
  return *by_language[language];
}

// Claims a free human seat for the front screen seat and opens Enter Name, returning 1 when the
// screen is open and 0 otherwise. If the front seat already has an owner, that person is kept as
// he is and only the screen is opened.
int add_human_manager() {
  SCREEN_SEAT& front = screen_manager.front_seat();
  if (!front.owner) {
    if (!db_staff) {
      report_failure(kAddSource, __LINE__);
      return 0;
    }
    STAFF* p = find_free_human_seat();
    // With every human seat taken, this returns before any record has been changed.
    if (!p) return 0;
    if (!human_manager && !create_human_manager()) return 0;
    empty_seat_person(p);
    p->nationality = default_nationality(current_language);
    human_manager->init_manager(p);
    // This has to follow the creation of human_manager, which owns the re-typed buffer; before
    // that only the first copy could be cleared.
    clear_password_buffers(p);
    p->seat_state = SEAT_BEING_CREATED;
    front.owner = human_manager_of(p);
  }
  if (!screen_manager.open_screen(draw_enter_name, enter_name_event, 1)) return 0;
  // Parameters are set after open_screen so that they belong to the new screen and not to the one
  // beneath it.
  screen_manager.set_param(0, FIELD_FIRST);
  return 1;
}

// The first three rows are always drawn, and parameter 0 decides which box is being edited. The
// password rows use GUIO_EDIT_MASK, and only the first of them sends an action,
// NAME_PASSWORD_TYPED, so that the event can bring up the re-type row.
void draw_enter_name() {
  STAFF* p = seat_person();
  draw_setup_frame("Enter Name");
  const int cursor = screen_manager.get_param(0);
  char* typed = typed_password(p);
  edit_row(217, "   First Name", name_field(p, 0), nullptr, 0, cursor == FIELD_FIRST, 0);
  edit_row(279, "   Second Name", name_field(p, 1), nullptr, 0, cursor == FIELD_SECOND, 0);
  edit_row(341, "   Password (Optional)", nullptr, typed, PASSWORD_FIELD_SIZE, cursor == FIELD_PASSWORD,
           NAME_PASSWORD_TYPED, GUIO_EDIT_MASK);
  // The re-type row appears only once a password has been entered, so a manager who wants none is
  // never asked to confirm it.
  if (typed && *typed)
    edit_row(403, "   Re-Type", nullptr, retyped_password(p), PASSWORD_FIELD_SIZE, cursor == FIELD_RETYPE, 0,
             GUIO_EDIT_MASK);
  DISPLAY& d = add_display();
  static const uint8_t weights[2] = {3, 1};
  const int16_t area = d.add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[40];
  format_text(text, sizeof text, "Cancel");
  add_dialog_button(area, 0, text, NAME_CANCEL);
  format_text(text, sizeof text, "Next");
  add_dialog_button(area, 1, text, SCREEN_FORWARD);
}

// Handles the password entry, Cancel and Next; other hits go to the menu bar. Next opens the
// nationality screen only when both names are filled and the passwords agree.
int enter_name_event(int hit) {
  STAFF* p = seat_person();
  const int32_t action = setup_action(hit);
  switch (action) {
    case NAME_PASSWORD_TYPED: {
      // A newly entered password makes any earlier re-typed copy worthless, so that is wiped and
      // the cursor moves to the re-type box. An empty password leaves the cursor where it was.
      if (char* r = retyped_password(p)) std::memset(r, 0, PASSWORD_FIELD_SIZE);
      const char* typed = typed_password(p);
      if (typed && *typed) screen_manager.set_param(0, FIELD_RETYPE);
      return SCREEN_REDRAW_AGAIN;
    }
    case NAME_CANCEL: {
      // The buffers are wiped before the seat is marked free, so the next person to take it finds
      // no trace of this password.
      if (p) {
        clear_password_buffers(p);
        p->seat_state = SEAT_FREE;
      }
      const int machine = screen_manager.current_machine;
      // A machine's last seat is kept but loses its owner, and the stacked screens close. With two
      // or more seats on the machine, the front seat itself is dropped.
      if (screen_manager.seat_count[machine] < 2) {
        screen_manager.front_seat().owner = nullptr;
        return SCREEN_CLOSE_STACKED;
      }
      screen_manager.drop_seat(screen_manager.front_seat().owner, static_cast<int16_t>(machine));
      return 0;
    }
    case SCREEN_FORWARD: {
      const NAME_RECORD* first = name_field(p, 0);
      const NAME_RECORD* second = name_field(p, 1);
      const bool has_first = first && first->text[0];
      const bool has_second = second && second->text[0];
      if (!has_first && !has_second) {
        tell("Names Are Blank", "The first and second names entered are blank.");
      } else if (!has_first) {
        tell("First Name Is Blank", "The first name entered is blank.");
      } else if (!has_second) {
        tell("Second Name Is Blank", "The second name entered is blank.");
      } else {
        char* typed = typed_password(p);
        char* retyped = retyped_password(p);
        // An empty password needs no second copy. Otherwise the two must be equal; on a mismatch
        // both are wiped, which also hides the re-type row, so the cursor has to return to the
        // password box.
        if (typed && *typed && (!retyped || std::strncmp(typed, retyped, PASSWORD_FIELD_SIZE) != 0)) {
          clear_password_buffers(p);
          screen_manager.set_param(0, FIELD_PASSWORD);
          tell("Passwords Don't Match", "The password and re-typed password do not match.");
          return SCREEN_REDRAW;
        }
        // Only the protected form is kept; the typed text goes at once.
        human_manager->set_password(typed, p);
        // This must come after set_password, which still needs the typed text.
        clear_password_buffers(p);
        if (!screen_manager.open_screen(draw_select_nationality, select_nationality_event)) return 0;
        // On the nationality screen parameter 0 is the first visible row, 1 the list's area
        // number, 2 a request to scroll to the chosen nation, and 3 the filter. It therefore opens
        // on the major nations with that scroll pending.
        screen_manager.set_param(0, 0);
        screen_manager.set_param(1, 0);
        screen_manager.set_param(2, 1);
        screen_manager.set_param(3, 0);
      }
      return SCREEN_REDRAW;
    }
    default:
      return menubar_handles(hit);
  }
}

void draw_select_nationality() {
  DISPLAY& d = add_display();
  const STAFF* p = seat_person();
  draw_setup_frame("Select Nationality");
  const bool all = screen_manager.get_param(3) != 0;
  char text[80];
  format_text(text, sizeof text, "Filter");
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, 655, 145, 780, 165, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREEN,
                                    PIXEL_YELLOW, 12, 1, PIXEL_BLACK, text, 0, 0, 0, -1);
  const int16_t menu = screen_add_area_plain(opener);
  const char* filters[2] = {" All Nations", " Major Nations"};
  for (int i = 0; i < 2; ++i) {
    format_text(text, sizeof text, filters[i]);
    // Entry 0 is the full list and entry 1 the major one. With all false, i = 1 compares false
    // with false and is the one marked.
    const bool chosen = all == (i == 0);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, i, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT, 1,
               chosen ? PIXEL_YELLOW : PIXEL_BLACK, text, 0, i == 0 ? NATIONALITY_ALL : NATIONALITY_MAJOR, 0, menu);
  }
  static const uint8_t weights[] = {3, 2, 3, 2};
  const int16_t list = d.add_area(110, 170, 780, 535, 4, weights, 16, nullptr, BOX_SHADE, 0, -1);
  const std::vector<const NATION*> entries = nationality_entries(all);
  int chosen_row = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const NATION* n = entries[i];
    // Each row holds two nations, and each nation takes two columns, name and continent. Entry 5
    // goes to row 2, with its name in column 2 and its continent in column 3.
    const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2) * 2;
    const bool mine = p && p->nationality == n->id;
    if (mine) chosen_row = row;
    nationality_text(n, text, sizeof text);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, 2, mine ? PIXEL_YELLOW : PIXEL_WHITE, text,
               0, NATIONALITY_CHOICE, n->id, list);
    const CONTINENT* c = continent_of(n);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column + 1, row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_LIGHT_GREY, c ? c->name : "", 0,
               0, 0, list);
  }
  // Only the first draw moves the list to the chosen nation, up to eight rows below the top: row
  // 20 scrolls to 12, row 5 to 0. The request is then cleared, so later redraws keep the user's
  // own position.
  if (screen_manager.get_param(2)) {
    screen_manager.set_param(0, std::max(0, chosen_row - 8));
    screen_manager.set_param(2, 0);
  }
  screen_set_area_scroll(list, screen_manager.get_param(0));
  // The area number is kept so that the event can ask how far the list has been scrolled.
  screen_manager.set_param(1, list);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), 1);
}

int select_nationality_event(int hit) {
  DISPLAY& d = add_display();
  STAFF* p = seat_person();
  // The scroll position is saved before any action, because each redraw builds the list anew and
  // scrolls it to parameter 0. Parameter 1 is still 0 until the list has been drawn.
  if (screen_manager.get_param(1) > 0)
    screen_manager.set_param(0, screen_manager.get_first_visible_row(static_cast<int16_t>(screen_manager.get_param(1))));
  switch (setup_action(hit)) {
    case NATIONALITY_ALL:
      screen_manager.set_param(3, 1);
      return SCREEN_REDRAW_AGAIN;
    case NATIONALITY_MAJOR:
      screen_manager.set_param(3, 0);
      return SCREEN_REDRAW_AGAIN;
    case NATIONALITY_CHOICE:
      // The nationality is stored only if the hit names an existing entry and its object is a real
      // nation. The choice takes effect at once, without waiting for Next.
      if (p && d.valid_guio(hit) && nation_at(d.guio_object(hit))) p->nationality = d.guio_object(hit);
      return SCREEN_REDRAW_AGAIN;
    case SCREEN_FORWARD:
      if (!screen_manager.open_screen(draw_select_team, select_team_event)) return 0;
      // On the team screen parameter 0 is the nation shown, 1 the first visible row and 2 the
      // list's area number.
      screen_manager.set_param(0, start_nation);
      screen_manager.set_param(1, 0);
      screen_manager.set_param(2, 0);
      return SCREEN_REDRAW;
    case SCREEN_BACK:
      return SCREEN_BACK;
    default:
      return menubar_handles(hit);
  }
}

// Lists the clubs of the nation in parameter 0, two to a row, each with its nation's code and its
// division. An unknown nation leaves the list empty.
void draw_select_team() {
  DISPLAY& d = add_display();
  draw_setup_frame("Select Team");
  int top = 145;
  char text[120];
  const NATION* chosen = nation_at(screen_manager.get_param(0));
  // The nation menu is offered only when more than one league is selected; the list then starts 25
  // pixels lower to make room for it.
  if (selected_leagues > 1) {
    format_text(text, sizeof text, "Nation");
    const int16_t opener = d.add_guio(GUIO_CLICKABLE, 110, 145, 235, 165, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREEN,
                                      PIXEL_YELLOW, 12, 1, PIXEL_BLACK, text, 0, 0, 0, -1);
    add_key_nation_menu_list(screen_add_area_plain(opener), TEAM_NATION, chosen ? chosen : nation_at(start_nation), 1);
    top = 170;
  }
  static const uint8_t weights[] = {6, 1, 3, 6, 1, 3};
  const int16_t list = d.add_area(110, top, 780, 535, 6, weights, 16, nullptr, BOX_SHADE, 0, -1);
  if (chosen) {
    const std::vector<const CLUB*> clubs = team_entries(chosen->id);
    const CLUB* national = nation_national_team(chosen);
    const char* code = nation_english_abbreviation(chosen);
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      const CLUB* club = clubs[i];
      // Each club takes three of the six columns. Club 3 goes to row 1 and starts at column 3.
      const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2) * 3;
      char name[100] = "";
      club_name(club, 0, name, sizeof name, 1, 0);
      std::snprintf(text, sizeof text, "  %s", name);
      // Clubs that already have a human manager are shown in yellow but stay clickable; the
      // refusal comes at the confirmation, in take_control_event.
      const bool human = is_human_managed_club(club, 0, 1, nullptr, nullptr) != 0;
      d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, 2, human ? PIXEL_YELLOW : PIXEL_WHITE,
                 text, 0, LINK_CLUB, club->id, list);
      // The code links to the nation's national team, which team_entries leaves out of the list.
      // Without such a team it is a plain label.
      d.add_guio(national ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column + 1, row, 0, 0, 0, TEXT_LEFT, 2,
                 PIXEL_LIGHT_GREY, code ? code : "", 0, national ? LINK_CLUB : 0, national ? national->id : 0, list);
      const COMP_RECORD* division = comp_at(club->division);
      d.add_guio(division ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column + 2, row, 0, 0, 0, TEXT_LEFT, 2,
                 PIXEL_LIGHT_GREY, division ? division->short_name : "", 0, division ? LINK_COMPETITION : 0,
                 division ? division->id : 0, list);
    }
  }
  screen_set_area_scroll(list, screen_manager.get_param(1));
  screen_manager.set_param(2, list);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), 1);
}

int select_team_event(int hit) {
  DISPLAY& d = add_display();
  if (screen_manager.get_param(2) > 0)
    screen_manager.set_param(1, screen_manager.get_first_visible_row(static_cast<int16_t>(screen_manager.get_param(2))));
  switch (setup_action(hit)) {
    case TEAM_NATION:
      // Choosing another nation returns the list to its top, while choosing the one already shown
      // keeps the scroll position.
      if (d.valid_guio(hit) && d.guio_object(hit) != screen_manager.get_param(0) && nation_at(d.guio_object(hit))) {
        screen_manager.set_param(0, d.guio_object(hit));
        screen_manager.set_param(1, 0);
      }
      return SCREEN_REDRAW_AGAIN;
    // Next takes no club and opens nothing here.
    case SCREEN_FORWARD:
      return 0;
    case SCREEN_BACK:
      return SCREEN_BACK;
    default:
      return menubar_handles(hit);
  }
}

// Returns 1 once the confirmation is open. A null club is reported as a failure, and a screen that
// will not open just gives 0.
int open_take_control(CLUB* club) {
  if (!club) {
    report_failure(kAddSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_take_control, take_control_event)) return 0;
  screen_manager.set_param(0, club->id);
  return 1;
}

void draw_take_control() {
  DISPLAY& d = add_display();
  const CLUB* club = dialog_club();
  // A club without a usable background gets a random one.
  if (!set_club_background(club, 0, 0)) set_random_background();
  char name[PERSON_NAME_CAPACITY] = "", heading[64], text[300], long_name[100] = "";
  staff_name(seat_person(), name, sizeof name, 1);
  format_text(heading, sizeof heading, "Please Confirm");
  add_dialog_heading(name, heading, PIXEL_WHITE, PIXEL_NAVY);
  if (club) club_name(club, 0, long_name, sizeof long_name, 3, 0);
  const int cls = club ? club->long_name_class : 0;
  // The two class numbers for the {} marks come before the strings in the argument list, although
  // the second mark stands after the name in the text. The messages in take_control_event follow
  // the same order.
  format_text(text, sizeof text, "Take control of {}<%s - club name>{} ?", cls, cls, long_name);
  add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 20, 3, PIXEL_WHITE, text, nullptr);
  static const uint8_t weights[2] = {1, 1};
  const int16_t area = d.add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "No");
  add_dialog_button(area, 0, text, TAKE_CONTROL_NO);
  format_text(text, sizeof text, "Yes");
  add_dialog_button(area, 1, text, TAKE_CONTROL_YES);
}

int take_control_event(int hit) {
  // Once the message that someone else holds the club is closed, this screen closes too, as asking
  // again is pointless. The result is cleared so that it is not acted on twice. The message about
  // a match in progress has code 0 and leaves the screen open for another try.
  if (returning_from_dialog() && dialog_result.code == DIALOG_ALREADY_CONTROLLED) {
    clear_dialog_result();
    return SCREEN_BACK;
  }
  switch (setup_action(hit)) {
    case TAKE_CONTROL_NO:
      return SCREEN_BACK;
    case TAKE_CONTROL_YES: {
      CLUB* club = dialog_club();
      STAFF* person = seat_person();
      if (!club || !person) return SCREEN_BACK;
      char short_name[100] = "", text[300], caption[64];
      club_name(club, 0, short_name, sizeof short_name, 1, 0);
      const int cls = club->short_name_class;
      STAFF* holder = nullptr;
      // The club may have been taken since the list was drawn, so this is checked again at the
      // moment of Yes.
      if (is_human_managed_club(club, 0, 1, &holder, nullptr) && holder) {
        char name[PERSON_NAME_CAPACITY] = "";
        staff_name(holder, name, sizeof name, 1);
        format_text(caption, sizeof caption, "Already Controlled");
        format_text(text, sizeof text, "<%s - manager> has already taken control of {}<%s - club>{}.", cls, cls, name,
                    short_name);
        open_message_screen(get_game_title(), caption, text, DIALOG_BUTTONS_OK, select_colour(0), PIXEL_NAVY,
                            DIALOG_ALREADY_CONTROLLED);
        return SCREEN_REDRAW;
      }
      if (match_day && match_day->is_club_playing(club->id)) {
        format_text(caption, sizeof caption, "Playing In Match");
        format_text(text, sizeof text,
                    "{}<%s - club>{} are currently playing in a match. Please try again in a few minutes.", cls, cls,
                    short_name);
        open_message_screen(get_game_title(), caption, text, DIALOG_BUTTONS_OK, select_colour(0), PIXEL_NAVY, 0);
        return SCREEN_REDRAW;
      }
      // Both refusals have been passed by now. Until this point the seat's state is left alone, so
      // a refused manager can go back and choose another club.
      person->seat_state = SEAT_ACTIVE;
      appoint_human_manager(person, club);
      return SCREEN_CLOSE_STACK;
    }
    default:
      return menubar_handles(hit);
  }
}

// Clears the present manager out of the job, sets the newcomer's reputation from the club's,
// appoints him and has the assistant prepare his first side. Returns 0 only for a null person or
// club.
int appoint_human_manager(STAFF* person, CLUB* club) {
  if (!person || !club) {
    report_failure(kAddSource, __LINE__);
    return 0;
  }
  int first_team = 0;
  const CLUB* parent = linked_club(club, &first_team, 0);
  // A linked side that is not the first team and has no manager of its own is run by its parent's
  // manager, so it is that job which is vacated. In all other cases the club's own job is.
  if (!manager_of(club) && parent && !first_team && manager_of(parent))
    vacate(parent);
  else
    vacate(club);
  // Taking a nation's main national team also frees its under-21 side, unless a human already
  // manages that. Taking the under-21 side itself does not pass this test and leaves the main team
  // alone.
  if (is_national_team(club) && nation_national_team(nation_of(club)) == club) {
    CLUB* under_21 = second_national_team_of(club);
    if (under_21 && !is_human_managed_club(under_21, 1, 1, nullptr, nullptr)) vacate(under_21);
  }
  const int16_t reputation = club->reputation;
  if (NON_PLAYER* np = non_player_data_of(person)) {
    // Reputation starts from the club's: 6000 gives 3600 at home and currently, and 3150 in the
    // world. The figures meet at 7500, where all are 3750; below that the world figure is the
    // lowest, above it the highest.
    np->home_reputation = static_cast<int16_t>(reputation / 10 + 3000);
    np->current_reputation = static_cast<int16_t>(reputation / 10 + 3000);
    np->world_reputation = static_cast<int16_t>(static_cast<int>(reputation * 0.4 + 750));
  }
  person->loyalty = 20;
  if (friendly) friendly->forget_club(club);
  // Placed before the game begins, his appointment is no news.
  if (manager_manager) {
    manager_manager->hold_news(!game_exists);
    manager_manager->appoint_manager(club, person);
    // The hold is lifted whether or not it was set, so that later news is not held back by this
    // appointment.
    manager_manager->hold_news(false);
  }
  // Set up before the game begins, he is no new manager in the board's eyes.
  if (MANAGER_JOB* job = !game_exists && manager_manager ? manager_manager->job(club) : nullptr)
    job->flags = static_cast<uint8_t>(job->flags & ~JOB_NEW_MANAGER);
  give_new_manager_assistants_side(club);
  return 1;
}

// Has the assistant fill in the team sheet for the club's next match. National teams are left out,
// and nothing happens if no match is found or a manager object it needs does not exist.
void give_new_manager_assistants_side(CLUB* club) {
  if (!club || is_national_team(club) || !fixture_manager || !tactics_manager) return;
  // The next first-team match within the weeks a pre-season's break can last.
  constexpr int kLookAheadDays = 60;
  const DATE to = current_date.add_days(kLookAheadDays);
  LLIST ahead;
  ahead.init();
  // Day and year are passed for both ends because the span may cross New Year: 60 days from early
  // December end in the following year.
  fixture_manager->get_fixtures_between(current_date.get_day_of_year(), current_date.get_year(), to.get_day_of_year(),
                                        to.get_year(), club->id, &ahead, -1, -2, 1);
  FIXTURE next{};
  bool found = false;
  for (const LLIST_NODE* n = ahead.first; n && !found; n = n->next) {
    const auto* f = static_cast<const FIXTURE*>(n->data);
    // Matches already played and entries with competition -2 are passed over; the first one left
    // in list order is taken.
    if (!f || f->comp_id == -2 || f->is_played()) continue;
    // The fixture is copied out because the list is cleared before the copy is used.
    next = *f;
    found = true;
  }
  ahead.clear();
  if (found) assistant_completes_human_sheet(next, club);
}
