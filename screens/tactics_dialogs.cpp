/*
 * Draws and handles two dialogs stacked over the tactics screen: instructions for the whole team,
 * with set-piece takers and playmakers, and instructions and marking for one player. They edit in
 * opposite ways. The team dialog changes a private copy of the screen's state and writes it over
 * the original on Ok, while the player dialog changes the screen's state directly and keeps a
 * backup that Cancel writes back. Both are opened while the tactics screen is the current entry
 * and afterwards reach its state through the entry below. Drawing gives a widget an action number
 * and a value, which the same dialog's event function reads back.
 */
#include <cstdio>
#include <memory>

#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar_dispatch.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/pitch.h"
#include "screens/screen_objects.h"
#include "screens/tactics_screens.h"
#include "screens/tactics_state.h"
#include "text/format.h"

namespace {

constexpr const char* kTdSource = "tactics_screens";
constexpr uint32_t kTdBox = BOX_FILL | BOX_FRAME;
constexpr int kTdCentred = 12;
constexpr int kTdEmbossed = 33;
constexpr uint32_t kTdCurrent = 545;   // yellow outline
constexpr uint32_t kTdPopup = 0x500030;
// Action for a person's name when the side is a national team, in place of LINK_PERSON; the
// tactics screen's list uses the same number.
constexpr int32_t kTdNationalPlayer = 2012;
// Slots of the dialogs' entries.
constexpr int kTdCopy = 0, kTdState = 1;              // team instructions
// Both sets use slot 1 without clashing, because each dialog is an entry of its own with its own
// slots.
constexpr int kTdRow = 1, kTdBackup = 2;              // player instructions (0: none, the state is below)

using TD_STATE_PTR = std::unique_ptr<TACTICS_SCREEN_STATE>;

DISPLAY& td_display() { return screen_manager.served_display(); }

// The tactics screen's own state, in the entry under the dialog.
TACTICS_SCREEN_STATE* td_screen_state() {
  const SCREEN_SEAT& seat = screen_manager.front_seat();
  // Starting below the current entry makes this work while a dialog is on top, not from the
  // tactics screen itself. The entry is recognised by its event function, which the first-team,
  // second-team and read-only forms share.
  for (const SCREEN_ENTRY* e = seat.current ? seat.current->prev : nullptr; e; e = e->prev)
    if (e->event == tactics_screen_event) {
      // The cast gives null for an object of another type. The search then ends with null instead
      // of trying a tactics entry further down.
      auto* held = dynamic_cast<HELD_SCREEN_OBJECT<TD_STATE_PTR>*>(find_entry_object(e, TACTICS_SLOT_STATE));
      return held ? held->value.get() : nullptr;
    }
  return nullptr;
}

// Looks in the current entry's own slots, so it finds the team dialog's copy or the player
// dialog's backup, where td_screen_state finds the original below.
TACTICS_SCREEN_STATE* td_held(int s) {
  TD_STATE_PTR* held = find_screen_value<TD_STATE_PTR>(s);
  return held ? held->get() : nullptr;
}

int32_t td_link(const TACTICS_SCREEN_STATE& s) { return is_national_team(s.club) ? kTdNationalPlayer : LINK_PERSON; }

struct TD_VALUE {
  const char* text;
  // Serves twice: as the mask tested against the instruction word when drawing, and as the value a
  // click sends back.
  uint32_t bit;
};
// The values fill columns 1 to count of a row, with the label in column 0. Four cells is the
// limit, so a longer group needs extra drawing code.
struct TD_GROUP {
  const char* label;
  TD_VALUE values[4];
  int count;
};
// The 18 bits are distinct across the seven groups, so a click sends just its bit and no group
// number. The order here is the order on screen, not that of the bits: Mentality starts with
// 0x20000, then 0x8000.
const TD_GROUP kTdTeamGroups[7] = {
    {" Mentality",
     {{"Normal<%s - COMMENT - playing style>", 0x20000},
      {"Defensive<%s - COMMENT - playing style>", 0x8000},
      {"Attacking<%s - COMMENT - playing style>", 0x10000}},
     3},
    {" Passing",
     {{"Mixed<%s - COMMENT - passing instruction>", 0x1},
      {"Short<%s - COMMENT - passing instruction>", 0x2},
      {"Direct<%s - COMMENT - passing instruction>", 0x4},
      {"Long<%s - COMMENT - passing instruction>", 0x8}},
     4},
    {" Tackling",
     {{"Normal<%s - COMMENT - tackling>", 0x10}, {"Easy<%s - COMMENT - tackling>", 0x20},
      {"Hard<%s - COMMENT - tackling>", 0x40}},
     3},
    {" Pressing", {{"No", 0x80}, {"Yes", 0x100}}, 2},
    {" Offside Trap", {{"No", 0x200}, {"Yes", 0x400}}, 2},
    {" Counter Attack", {{"No", 0x800}, {"Yes", 0x1000}}, 2},
    {" Men Behind Ball", {{"No", 0x2000}, {"Yes", 0x4000}}, 2},
};

// One list of candidates: kind is the row of the takers table, choice is 0 for the first taker and
// 1 for the alternative. The action must be 4 + kind * 2 + choice, since the event function takes
// it apart again: 9 gives (9 - 4) / 2 = 2 and (9 - 4) % 2 = 1. A kind of 255 ends the table.
struct TD_SET_PIECE_ROW {
  uint8_t kind;
  uint8_t choice;
  int32_t action;
};
const TD_SET_PIECE_ROW kTdSetPieceRows[] = {{0, 0, 4}, {0, 1, 5}, {1, 0, 6}, {1, 1, 7}, {2, 0, 8},
                                            {2, 1, 9}, {3, 0, 10}, {3, 1, 11}, {255, 0, 0}};

// An area lays its rows out from its first item's: a blank item holds row 0 for one whose
// items start further down.
void td_anchor(int16_t area) { screen_add_box(area, 0, 0, 0, 0, 1, 1, 0, ""); }

void td_label(int16_t area, int row, const char* tmpl) {
  char text[100];
  format_text(text, sizeof text, tmpl, "");
  screen_add_box(area, 0, row, 1, 0, 1, 3, make_colour(64, 64, 64), text);
}

// One value of a group: the current one static in its outline, the others clickable
// when the state may change.
void td_value(int16_t area, int column, int row, const char* tmpl, bool current, bool editable, int32_t action,
              int32_t value) {
  char text[100];
  format_text(text, sizeof text, tmpl, "");
  // Tested before editable, so the value already in force has no action even where the others can
  // be clicked.
  if (current)
    screen_add_box(area, column, row, kTdCurrent, PIXEL_YELLOW, kTdCentred, 2, PIXEL_YELLOW, text);
  else if (editable)
    screen_add_item(area, column, row, 1, 0, kTdCentred, 2, make_colour(0, 192, 0), text, action, value);
  else
    screen_add_box(area, column, row, 1, 0, kTdCentred, 2, make_colour(0, 192, 0), text);
}

// Draws the shell both dialogs share: no background picture, an area over the full 800 x 600
// screen, then the box and its title. It has to come before the rest of the drawing, which lies on
// top of the box.
void td_frame(int top, int bottom, int x0, int x1, const char* title) {
  DISPLAY& d = td_display();
  set_background_picture(nullptr);
  d.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, 2, 0, -1);
  d.add_area(x0, top, x1, bottom, 1, nullptr, 1, nullptr, kTdBox, make_colour(0, 56, 0), -1);
  d.add_guio(GUIO_LABEL, x0 + 10, top + 10, x1 - 10, top + 55, 0, 0, kTdBox, PIXEL_BLACK, 0, kTdCentred, 4,
             PIXEL_LIGHT_GREY, title, 0, 0, 0, -1);
}

// A choice's list of the players on the pitch (but the other choice's holder) and the
// holder's name beside it.
void td_choice(const TACTICS_SCREEN_STATE& s, int16_t area, int row, int column, int32_t action, int32_t holder,
               int32_t other, bool alternative) {
  DISPLAY& d = td_display();
  int16_t list = -1;
  bool holder_on = false;
  char name[PERSON_NAME_CAPACITY], shirt[10], text[200];
  for (int r = 0; r < TACTICS_ROWS; ++r) {
    const STAFF* p = s.row_person(r, 0);
    if (!p || !s.is_on_pitch(r, nullptr, 0)) continue;
    // Noted before the skip below. A holder who is not found on the pitch keeps his name beside
    // the list, but in the embossed style.
    if (p->id == holder) holder_on = true;
    // Keeps one player from being both first choice and alternative. A negative id stands for no
    // holder and matches nobody.
    if (p->id == other) continue;
    // Button and list are made at the first candidate, so without candidates there is no button
    // that opens an empty list. The button takes the column after the name.
    if (list < 0) {
      const int16_t button = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column + 1, row, kTdBox, PIXEL_BLACK, 0, kTdCentred,
                                        1, PIXEL_LIGHT_GREY, "", 0, 0, 0, area);
      list = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, kTdPopup, make_colour(0, 128, 0), button);
    }
    s.row_shirt_text(r, shirt, sizeof shirt, 1, 0);
    staff_name(p, name, sizeof name, 6);
    std::snprintf(text, sizeof text, "%s %s", shirt, name);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, make_colour(0, 128, 0), PIXEL_YELLOW, 1, 1, PIXEL_BLACK,
               text, 0, action, p->id, list);
  }
  // The blank last entry sends -1, which the event function turns into a null person for the
  // setter.
  if (list >= 0)
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, make_colour(0, 128, 0), PIXEL_YELLOW, 1, 1, PIXEL_BLACK,
               "", 0, action, -1, list);
  // The id is checked against the database before staff_at, as -1 is an ordinary value here.
  if (const STAFF* p = holder >= 0 && holder < db_staff_count ? staff_at(holder) : nullptr) {
    staff_name(p, name, sizeof name, 6);
    if (alternative)
      format_text(text, sizeof text, "  or <%s - player name>", name);
    else
      std::snprintf(text, sizeof text, "  %s", name);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, 0, 0, 0, holder_on ? 1 : kTdEmbossed, 2, PIXEL_YELLOW, text,
               0, td_link(s), p->id, area);
  }
}

}  // namespace

// ---- Team instructions ----------------------------------------------------------------------

int open_team_instructions_dialog() {
  TACTICS_SCREEN_STATE* own = nullptr;
  // Must be read before open_screen: the lookup uses the current entry, and after opening that is
  // the dialog.
  if (TD_STATE_PTR* held = find_screen_value<TD_STATE_PTR>(TACTICS_SLOT_STATE)) own = held->get();
  if (!own) return 0;
  // Copied before opening and handed over afterwards, so when the dialog does not open the copy is
  // simply destroyed here.
  auto copy = std::make_unique<TACTICS_SCREEN_STATE>(*own);
  const bool read_only = own->is_read_only();
  if (!screen_manager.open_screen(read_only ? draw_team_instructions_view : draw_team_instructions_dialog,
                                  team_instructions_dialog_event, 1))
    return 0;
  // Set after opening, because parameters belong to the new entry. Ok writes the copy back only
  // when this is 1.
  screen_manager.set_param(kTdState, read_only ? 0 : 1);
  keep_screen_value(kTdCopy, std::move(copy));
  return 1;
}

// Gives the read-only dialog a draw function of its own; the shared drawing finds out from the
// state that nothing may be changed.
void draw_team_instructions_view() { draw_team_instructions_dialog(); }

void draw_team_instructions_dialog() {
  TACTICS_SCREEN_STATE* held = td_held(kTdCopy);
  if (!held) return;
  const TACTICS_SCREEN_STATE& s = *held;
  DISPLAY& d = td_display();
  const bool editable = !s.is_read_only();
  // Centres the box on the 600-pixel height. Editable: T = (600 - 490) / 2 = 55 and B = 544.
  // Read-only: T = 137 and B = 461.
  const int H = editable ? 490 : 325, T = (600 - H) / 2, B = T + H - 1;
  char text[100];
  format_text(text, sizeof text, "Team Instructions");
  td_frame(T, B, 170, 719, text);
  static const uint8_t kButtons[2] = {3, 1};
  const int16_t buttons = d.add_area(180, B - 40, 709, B - 10, 2, kButtons, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const uint16_t grey = make_colour(128, 128, 128);
  if (editable) {
    format_text(text, sizeof text, "Cancel");
    screen_add_item(buttons, 0, 0, kTdBox, grey, kTdCentred, 3, PIXEL_LIGHT_GREY, text, 1, 0);
    format_text(text, sizeof text, "Ok");
    screen_add_item(buttons, 1, 0, kTdBox, grey, kTdCentred, 3, PIXEL_LIGHT_GREY, text, 2, 0);
  } else {
    format_text(text, sizeof text, "Ok");
    screen_add_item_at(180, B - 40, 709, B - 10, kTdBox, grey, kTdCentred, 3, PIXEL_LIGHT_GREY, text, 2, 0);
  }
  draw_pitch(190, T + 75, 699, B - 60, nullptr, nullptr, nullptr, nullptr, 1, buttons, 2.0f);
  static const uint8_t kOptions[5] = {2, 1, 1, 1, 1};
  // Twelve rows are seven instruction groups and five set-piece rows. The read-only box is shorter
  // and has the seven groups alone.
  const int16_t options =
      d.add_area(195, T + 80, 694, B - 65, 5, kOptions, editable ? 12 : 7, nullptr, AREA_NO_MARGIN, 0, -1);
  const uint32_t word = s.working.formation.get_team_instructions();
  for (int g = 0; g < 7; ++g) {
    const TD_GROUP& group = kTdTeamGroups[g];
    td_label(options, g, group.label);
    for (int v = 0; v < group.count; ++v)
      td_value(options, v + 1, g, group.values[v].text, (word & group.values[v].bit) != 0, editable, 3,
               int32_t(group.values[v].bit));
  }
  // The takers and playmakers below are left out of the read-only form, whose grid has no rows for
  // them.
  if (!editable) return;
  static const uint8_t kSetPieces[5] = {8, 7, 1, 7, 1};
  // A second grid over the same rectangle, with the same 12 rows but other column widths: wide
  // columns for names and narrow ones for their list buttons.
  const int16_t pieces = d.add_area(195, T + 80, 694, B - 65, 5, kSetPieces, 12, nullptr, AREA_NO_MARGIN, 0, -1);
  static const char* const kLabels[5] = {" Free Kicks (L)", " Free Kicks (R)", " Corners (L)", " Corners (R)",
                                         " Playmaker"};
  // Without an item in row 0 this grid would start its layout at row 7, and its rows would no
  // longer line up with the free lines of the first grid.
  td_anchor(pieces);
  for (int r = 0; r < 5; ++r) td_label(pieces, 7 + r, kLabels[r]);
  for (const TD_SET_PIECE_ROW* e = kTdSetPieceRows; e->kind != 255; ++e) {
    const int32_t* pair = s.working.takers[e->kind];
    // An alternative is offered once there is a first choice.
    if (e->choice == 1 && pair[0] < 0) continue;
    // Names go in columns 1 and 3, so the buttons fall in the narrow columns 2 and 4. Each list is
    // told the holder of the other choice so that it can leave him out.
    td_choice(s, pieces, 7 + e->kind, e->choice ? 3 : 1, e->action, pair[e->choice], pair[1 - e->choice],
              e->choice == 1);
  }
  const int32_t* makers = s.working.playmakers;
  td_choice(s, pieces, 11, 1, 14, makers[0], makers[1], false);
  if (makers[0] >= 0) td_choice(s, pieces, 11, 3, 15, makers[1], makers[0], true);
}

int team_instructions_dialog_event(int hit) {
  TACTICS_SCREEN_STATE* copy = td_held(kTdCopy);
  DISPLAY& d = td_display();
  // When hit is not a widget, the action comes from the screen manager and the value is 0.
  const int32_t action = d.valid_guio(hit) ? d.guios[hit].action : screen_manager.pending_action;
  const int32_t value = d.valid_guio(hit) ? d.guios[hit].user_value2 : 0;
  // Even without a copy Cancel and Ok still close the dialog, so it cannot stay stuck on screen.
  if (!copy) return action == 1 || action == 2 ? SCREEN_CLOSE_STACKED : 0;
  // Null for anything outside the database, such as the -1 of a blank entry. For action 3 the
  // value is an instruction bit, and person is not used.
  const STAFF* person = value >= 0 && value < db_staff_count ? staff_at(value) : nullptr;
  switch (action) {
    case 1:
      free_screen_object(kTdCopy);
      return SCREEN_CLOSE_STACKED;
    case 2:
      if (!copy->is_read_only() && screen_manager.get_param(kTdState))
        if (TACTICS_SCREEN_STATE* own = td_screen_state()) {
          // Cleared in the copy first, because the assignment carries it over: after Ok the
          // tactics screen offers no undo to a state from before the dialog.
          copy->undo_available = 0;
          *own = *copy;
        }
      free_screen_object(kTdCopy);
      return SCREEN_CLOSE_STACKED;
    case 3:
      if (!copy->is_read_only()) copy->set_team_instruction(uint32_t(value));
      return SCREEN_REDRAW_AGAIN;
    case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
      copy->set_set_piece_taker((action - 4) / 2, (action - 4) % 2, person);
      return SCREEN_REDRAW_AGAIN;
    case 12: case 13:
      copy->set_set_piece_taker(4, action - 12, person);
      return SCREEN_REDRAW_AGAIN;
    case 14: case 15:
      copy->set_playmaker(action - 14, person);
      return SCREEN_REDRAW_AGAIN;
    default:
      return handle_menubar_event(static_cast<int16_t>(hit));
  }
}

// ---- Player instructions --------------------------------------------------------------------

namespace {

// Groups 0 to 10 hold bits of the low 32-bit word, groups 11 and 12 bits of the high word, already
// shifted down. The masks therefore repeat: 0x1 is Passing's Team and also Try Through Balls' Yes.
// The drawing tells the words apart by index, so the last two groups must stay at 11 and 12.
const TD_GROUP kTdPlayerGroups[13] = {
    {" Passing",
     {{"Team<%s - COMMENT - passing instruction>", 0x1}, {"Mixed<%s - COMMENT - passing instruction>", 0x2},
      {"Short<%s - COMMENT - passing instruction>", 0x4}, {"Direct<%s - COMMENT - passing instruction>", 0x8}},
     4},
    {" Tackling",
     {{"Team<%s - COMMENT - tackling>", 0x200}, {"Normal<%s - COMMENT - tackling>", 0x400},
      {"Easy<%s - COMMENT - tackling>", 0x800}, {"Hard<%s - COMMENT - tackling>", 0x1000}},
     4},
    {" Pressing",
     {{"Team<%s - COMMENT - pressing>", 0x2000}, {"No<%s - COMMENT - pressing>", 0x4000},
      {"Yes<%s - COMMENT - pressing>", 0x8000}},
     3},
    {" Pass To",
     {{"R/L/C<%s - COMMENT - pass to>", 0x20}, {"Left<%s - COMMENT - pass to>", 0x40},
      {"Centre<%s - COMMENT - pass to>", 0x80}, {"Right<%s - COMMENT - pass to>", 0x100}},
     4},
    {" Set Pieces (A)",
     {{"Normal<%s - COMMENT - normal position for attacking set pieces>", 0x10000},
      {"Back<%s - COMMENT - drop back for attacking set pieces>", 0x40000000},
      {"Forward<%s - COMMENT - push forward for attacking set pieces>", 0x20000}},
     3},
    {" Set Pieces (D)",
     {{"Normal<%s - COMMENT - normal position for defensive set pieces>", 0x40000},
      {"Back<%s - COMMENT - drop back for defensive set pieces>", 0x80000},
      {"Forward<%s - COMMENT - push forward for defensive set pieces>", 0x80000000u}},
     3},
    {" Free Role", {{"No", 0x100000}, {"Yes", 0x200000}}, 2},
    {" Forward Runs", {{"No", 0x400000}, {"Yes", 0x800000}}, 2},
    {" Run With Ball", {{"No", 0x1000000}, {"Yes", 0x2000000}}, 2},
    {" Hold Up Ball", {{"No", 0x4000000}, {"Yes", 0x8000000}}, 2},
    {" Long Shots", {{"No", 0x10000000}, {"Yes", 0x20000000}}, 2},
    {" Try Through Balls", {{"No", 0x2}, {"Yes", 0x1}}, 2},   // high word
    {" Cross Ball", {{"No", 0x8}, {"Yes", 0x4}}, 2},          // high word
};
// Passing's fifth value has no room in a group of four cells: it goes in column 5.
constexpr TD_VALUE kTdLongPassing = {"Long<%s - COMMENT - passing instruction>", 0x10};

// Turns a row of the team sheet into a formation slot, or -1 when the player is not on the pitch.
// Instructions and marking are stored by slot, while the dialog remembers the row.
int td_shown_slot(const TACTICS_SCREEN_STATE& s, int row) {
  int slot_no = -1;
  return s.is_on_pitch(row, &slot_no, 0) && slot_no < FORMATION_SLOTS ? slot_no : -1;
}

}  // namespace

int open_player_instructions_dialog(int row) {
  TACTICS_SCREEN_STATE* own = nullptr;
  if (TD_STATE_PTR* held = find_screen_value<TD_STATE_PTR>(TACTICS_SLOT_STATE)) own = held->get();
  if (!own || row < 0 || row >= TACTICS_ROWS || !own->is_on_pitch(row, nullptr, 0)) return 0;
  // A copy of the entire state from before the first edit, for Cancel to write back.
  auto backup = std::make_unique<TACTICS_SCREEN_STATE>(*own);
  if (!screen_manager.open_screen(draw_player_instructions_dialog, player_instructions_dialog_event, 1)) return 0;
  screen_manager.set_param(kTdRow, row);
  keep_screen_value(kTdBackup, std::move(backup));
  return 1;
}

void draw_player_instructions_dialog() {
  TACTICS_SCREEN_STATE* own = td_screen_state();
  const int row = screen_manager.get_param(kTdRow);
  if (!own || row < 0 || row >= TACTICS_ROWS) return;
  const TACTICS_SCREEN_STATE& s = *own;
  const int slot_no = td_shown_slot(s, row);
  if (slot_no < 0) return;
  DISPLAY& d = td_display();
  char text[200];
  s.row_display_name(row, text, sizeof text, 1, 0);
  td_frame(55, 544, 145, 744, text);
  // The switch to another player on the pitch.
  int16_t others = -1;
  for (int r = 0; r < TACTICS_ROWS; ++r) {
    if (r == row || !s.is_on_pitch(r, nullptr, 0)) continue;
    // The button is made with the first team-mate found, so a lone player gets no empty list. An
    // entry sends the row of the sheet, not a person's id.
    if (others < 0) {
      const int16_t button = d.add_guio(GUIO_CLICKABLE, 160, 70, 172, 86, 0, 0, kTdBox, PIXEL_BLACK, 0, kTdCentred, 1,
                                        PIXEL_LIGHT_GREY, "", 0, 0, 0, -1);
      others = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, kTdBox, make_colour(0, 128, 0), button);
    }
    s.row_display_name(r, text, sizeof text, 1, 0);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, make_colour(0, 128, 0), PIXEL_YELLOW, 1, 1, PIXEL_BLACK,
               text, 0, 1, r, others);
  }
  static const uint8_t kButtons[2] = {3, 1};
  const int16_t buttons = d.add_area(155, 504, 734, 534, 2, kButtons, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const uint16_t grey = make_colour(128, 128, 128);
  format_text(text, sizeof text, "Cancel");
  screen_add_item(buttons, 0, 0, kTdBox, grey, kTdCentred, 3, PIXEL_LIGHT_GREY, text, 2, 0);
  format_text(text, sizeof text, "Ok");
  screen_add_item(buttons, 1, 0, kTdBox, grey, kTdCentred, 3, PIXEL_LIGHT_GREY, text, 3, 0);
  draw_pitch(165, 130, 724, 484, nullptr, nullptr, nullptr, nullptr, 1, buttons, 4.0f);
  static const uint8_t kOptions[6] = {5, 2, 2, 2, 2, 2};
  // Fourteen rows: the 13 groups, and row 13 left free for the marking grid laid over the same
  // rectangle.
  const int16_t options = d.add_area(170, 135, 719, 479, 6, kOptions, 14, nullptr, AREA_NO_MARGIN, 0, -1);
  const uint64_t words = s.working.formation.get_player_instructions(slot_no);
  const bool editable = !s.is_read_only();
  for (int g = 0; g < 13; ++g) {
    const TD_GROUP& group = kTdPlayerGroups[g];
    // The high word needs an action of its own, as its masks alone are ambiguous. Cross Ball's Yes
    // sends 0x4 with action 7, which the event function shifts up by 32 bits; with action 4 the
    // same number would mean Short passing.
    const bool high = g >= 11;
    const uint32_t word = high ? uint32_t(words >> 32) : uint32_t(words);
    td_label(options, g, group.label);
    for (int v = 0; v < group.count; ++v)
      td_value(options, v + 1, g, group.values[v].text, (word & group.values[v].bit) != 0, editable, high ? 7 : 4,
               int32_t(group.values[v].bit));
    if (g == 0)
      td_value(options, 5, 0, kTdLongPassing.text, (word & kTdLongPassing.bit) != 0, editable, 4,
               int32_t(kTdLongPassing.bit));
  }
  static const uint8_t kMarking[6] = {40, 16, 16, 16, 27, 5};
  const int16_t marking = d.add_area(170, 135, 719, 479, 6, kMarking, 14, nullptr, AREA_NO_MARGIN, 0, -1);
  td_anchor(marking);
  td_label(marking, 13, " Marking<%s - COMMENT - marking type>");
  const uint8_t type = s.working.formation.get_marking_type(slot_no);
  static const TD_VALUE kKinds[3] = {{"Zonal<%s - COMMENT - zonal marking>", MARKING_ZONAL},
                                     {"None<%s - COMMENT - no marking>", MARKING_NONE},
                                     {"Man<%s - COMMENT - man to man marking>", MARKING_MAN_TO_MAN}};
  for (int k = 0; k < 3; ++k)
    td_value(marking, k + 1, 13, kKinds[k].text, (type & kKinds[k].bit) != 0, editable, 5, int32_t(kKinds[k].bit));
  // The list of opponents belongs to man marking; the other two kinds have nothing more to choose.
  if (!(type & MARKING_MAN_TO_MAN)) return;
  const int16_t button = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 5, 13, kTdBox, PIXEL_BLACK, 0, kTdCentred, 1,
                                    PIXEL_LIGHT_GREY, "", 0, 0, 0, marking);
  const int16_t list = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, kTdPopup, make_colour(0, 128, 0), button);
  const STAFF* marked = s.marked_person(row, 0);
  if (s.opposing_club) {
    const int limit = FORMATION_SLOTS + s.bench_places();
    for (int r = 0; r < TACTICS_ROWS && r < limit; ++r) {
      const STAFF* p = s.row_person(r, 1);
      // Once the match is live, just the opponents on the pitch are listed; before that the bench
      // is offered too.
      if (!p || (s.is_live() && !s.is_on_pitch(r, nullptr, 1))) continue;
      s.row_display_name(r, text, sizeof text, 1, 1);
      d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, make_colour(0, 128, 0), PIXEL_YELLOW, 1, 1, PIXEL_BLACK,
                 text, 0, 6, p->id, list);
      // The marked player's name is drawn from inside the list loop, so it appears when he is
      // among those listed.
      if ((type & MARKING_NAMED) && p == marked) {
        char name[PERSON_NAME_CAPACITY];
        staff_name(p, name, sizeof name, 6);
        std::snprintf(text, sizeof text, "  %s", name);
        d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 4, 13, 0, 0, 0, 1, 2, PIXEL_YELLOW, text, 0, td_link(s), p->id, marking);
      }
    }
  }
  format_text(text, sizeof text, "  Opposition");
  const uint8_t opposite = s.opposite_number_row(row, 0);
  // In a live match the entry that names nobody shows who the direct opponent is at present. A row
  // of TACTICS_ROWS or more means there is none.
  if (s.is_live() && opposite < TACTICS_ROWS && s.row_person(opposite, 1)) {
    char who[200];
    s.row_display_name(opposite, who, sizeof who, 6, 1);
    format_text(text, sizeof text, "  Opp (<%s - player shirt and initials>)", who);
  }
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, make_colour(0, 128, 0), PIXEL_YELLOW, 1, 1, PIXEL_BLACK, text,
             0, 6, -1, list);
  // Relies on text still holding the wording of the list entry just added, so the label and the
  // entry read the same.
  if (type & MARKING_UNNAMED) screen_add_box(marking, 4, 13, 0, 0, 1, 2, PIXEL_YELLOW, text);
}

int player_instructions_dialog_event(int hit) {
  TACTICS_SCREEN_STATE* own = td_screen_state();
  DISPLAY& d = td_display();
  const int32_t action = d.valid_guio(hit) ? d.guios[hit].action : screen_manager.pending_action;
  const int32_t value = d.valid_guio(hit) ? d.guios[hit].user_value2 : 0;
  if (!own) return action == 2 || action == 3 ? SCREEN_CLOSE_STACKED : 0;
  const int slot_no = td_shown_slot(*own, screen_manager.get_param(kTdRow));
  switch (action) {
    case 1:
      if (value < 0 || value >= TACTICS_ROWS || !own->is_on_pitch(value, nullptr, 0)) {
        report_failure(kTdSource, __LINE__);
        return 0;
      }
      // The backup stays as it was, so Cancel takes back the changes to every player visited since
      // the dialog opened, not just the last one.
      screen_manager.set_param(kTdRow, value);
      return SCREEN_REDRAW_AGAIN;
    case 2:
      // Writes back the whole state, which must happen before the backup is freed.
      if (TACTICS_SCREEN_STATE* backup = td_held(kTdBackup)) *own = *backup;
      free_screen_object(kTdBackup);
      return SCREEN_CLOSE_STACKED;
    case 3:
      // The edits are already in the screen's state, so Ok has nothing to copy; it withdraws the
      // undo and drops the backup.
      own->undo_available = 0;
      free_screen_object(kTdBackup);
      return SCREEN_CLOSE_STACKED;
    case 4:
      // The cast to unsigned matters for 0x80000000, Forward in defensive set pieces. As int32_t
      // it is negative, and widening it directly to 64 bits would set the whole high word as well.
      own->set_player_instruction(slot_no, uint32_t(value));
      return SCREEN_REDRAW_AGAIN;
    case 7:
      own->set_player_instruction(slot_no, uint64_t(uint32_t(value)) << 32);
      return SCREEN_REDRAW_AGAIN;
    case 5:
      own->set_marking_type(slot_no, uint8_t(value));
      return SCREEN_REDRAW_AGAIN;
    case 6: {
      const STAFF* p = value >= 0 && value < db_staff_count ? staff_at(value) : nullptr;
      // The person is stored only when the marking type was accepted. The -1 entry gives a null
      // person and selects the unnamed kind.
      if (own->set_marking_type(slot_no, p ? MARKING_NAMED : MARKING_UNNAMED)) own->set_marked_player(slot_no, p);
      return SCREEN_REDRAW_AGAIN;
    }
    default:
      return handle_menubar_event(static_cast<int16_t>(hit));
  }
}
