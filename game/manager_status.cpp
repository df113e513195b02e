// The Manager Status screen and the two dialogs through which a manager on holiday or not
// playing takes back his seat.
#include <cstdio>
#include <cstring>

#include "database/club_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "game/setup_screens.h"
#include "people/human_manager.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

// Lists the active human managers with their jobs and states, and runs the two dialogs that put
// one of them back in play at this machine. Each draw of the list leaves five values in the
// screen's parameters, and the event function works them out afresh to notice changes made
// elsewhere. A click on a resumable row opens the password dialog or the plain confirmation, with
// the manager's id in the dialog's parameter 0. Both dialogs turn the request down if some machine
// already holds the seat. Otherwise they clear his not-playing and holiday marks and seat him
// here.
constexpr const char* kStatusSource = "ManagerStatus";
constexpr int STATUS_PARAMS = 5;  // the values that make the screen draw itself again

DISPLAY& status_display() { return screen_manager.served_display(); }

// The active human managers from the end of the staff table backwards.
template <class F>
void for_each_active_manager(F f) {
  // The loop covers the last RECORD_COUNT entries of the table, so a shorter table would lead to a
  // negative index. With a null or short table the callback does not run at all, and callers see
  // zero managers.
  if (!db_staff || db_staff_count < HUMAN_MANAGER::RECORD_COUNT) return;
  for (int32_t i = db_staff_count - 1; i >= db_staff_count - HUMAN_MANAGER::RECORD_COUNT; --i)
    if (db_staff[i].seat_state == SEAT_ACTIVE) f(&db_staff[i]);
}

// A null password and an empty one both count as no password, which decides between the two
// dialogs and between "Not Playing" and "Not Playing (locked)".
bool has_password(const STAFF* m) {
  const char* p = human_manager ? human_manager->get_password(m) : nullptr;
  return p && *p;
}
bool on_holiday(const STAFF* m) { return human_manager && human_manager->is_on_holiday(m); }
bool not_playing(const STAFF* m) { return human_manager && human_manager->is_not_playing(m); }
// A manager nobody plays, or one on holiday behind a password, keeps the set-up open.
bool blocks_finish(const STAFF* m) { return not_playing(m) || (on_holiday(m) && has_password(m)); }
SCREEN_OWNER owner_of(const STAFF* m) { return human_manager_of(m); }
// Machine numbers start at 0, so 0 is a holder and a negative result means that no machine has
// this manager.
bool seat_held(const STAFF* m) { return screen_manager.find_machine_of_owner(owner_of(m)) >= 0; }
// The seat must be held first: a manager without a machine is not counted as waiting, whatever his
// owner's inactive mark says.
bool seat_waiting(const STAFF* m) { return seat_held(m) && screen_manager.is_owner_inactive(owner_of(m)) != 0; }

// The values whose change makes the screen draw itself again.
void status_values(int32_t v[STATUS_PARAMS]) {
  char addresses[4][ADDRESS_TEXT_SIZE];
  // The order of the five values is a contract: draw_manager_status stores them by index and
  // manager_status_event compares them by the same index. A new value needs STATUS_PARAMS raised
  // as well.
  v[0] = count_human_managers(0);
  v[1] = network_game ? screen_manager.list_local_addresses(addresses, 4) : 0;
  v[2] = human_manager ? human_manager->not_playing_count() : 0;
  v[3] = 0;
  for_each_active_manager([&](const STAFF* m) { v[3] += seat_waiting(m) ? 1 : 0; });
  v[4] = human_manager ? human_manager->on_holiday_count() : 0;
}

// With both jobs the text is "nation/club", with one job just that name. With neither it is empty,
// because club starts empty and is the fallback.
void manager_jobs_text(const STAFF* m, char* text, int capacity) {
  char nation[100] = "", club[100] = "";
  const CLUB* national = national_team_of(m);
  const CLUB* own = club_of(m);
  if (national) club_name(national, 0, nation, sizeof nation, 1, 0);
  if (own) club_name(own, 0, club, sizeof club, 1, 0);
  if (national && own)
    std::snprintf(text, static_cast<std::size_t>(capacity), "%s/%s", nation, club);
  else
    std::snprintf(text, static_cast<std::size_t>(capacity), "%s", national ? nation : club);
}

STAFF* dialog_manager() { return staff_at(screen_manager.get_param(0)); }

void open_already_controlled(const STAFF* m) {
  char name[PERSON_NAME_CAPACITY] = "", text[300];
  staff_name(m, name, sizeof name, 1);
  format_text(text, sizeof text, "<%s - manager> has already resumed control.", name);
  char caption[64];
  format_text(caption, sizeof caption, "Already Controlled");
  // The result code is how the dialog underneath learns what happened: its event function sees
  // DIALOG_ALREADY_CONTROLLED on return and closes itself too.
  open_message_screen(get_game_title(), caption, text, DIALOG_BUTTONS_OK, select_colour(0), PIXEL_NAVY,
                      DIALOG_ALREADY_CONTROLLED);
}

// Back to playing, at this machine.
void resume_here(STAFF* m) {
  // Both marks are cleared whichever one was set, so the manager cannot stay half away once
  // seated. There is no null test here: callers must have checked human_manager and m.
  human_manager->set_not_playing(0, m);
  human_manager->set_on_holiday(0, m);
  seat_manager_here(m);
}

void dialog_title(const STAFF* m, const char* caption) {
  char name[PERSON_NAME_CAPACITY] = "", heading[64];
  staff_name(m, name, sizeof name, 1);
  // The caption itself serves as the format and no arguments follow, so it must not contain
  // placeholders.
  format_text(heading, sizeof heading, caption);
  add_dialog_heading(name, heading, PIXEL_WHITE, PIXEL_NAVY);
}

}  // namespace

void manager_state_text(const STAFF* m, char* text, int capacity) {
  const char* state;
  // Holiday is tested before not playing, so a manager with both marks reads as on holiday. For
  // the rest, an existing game shows "Playing" unless the seat waits, while during set-up a
  // machine must also hold the seat. A manager without a machine is therefore "Playing" in a game
  // but "Waiting" before it.
  if (on_holiday(m))
    state = seat_held(m) ? "On Holiday (Watching)" : "On Holiday";
  else if (not_playing(m))
    state = has_password(m) ? "Not Playing (locked)" : "Not Playing";
  else if (game_exists)
    state = seat_waiting(m) ? "Waiting" : "Playing<%s - COMMENT - manager is playing>";
  else
    state = seat_held(m) && !seat_waiting(m) ? "Playing<%s - COMMENT - manager is playing>" : "Waiting";
  // The empty argument fills the %s of the texts that carry a COMMENT marker; the other texts have
  // no place for it.
  format_text(text, static_cast<std::size_t>(capacity), state, "");
}

// Checks what was typed into the manager's entry buffer and uses it up: once both buffers are
// found, the entry is wiped whether or not it matched. Call it once per attempt and keep the
// result.
bool password_entry_accepted(const STAFF* m) {
  if (!human_manager) return false;
  char* entry = human_manager->get_password_entry(m);
  const char* stored = human_manager->get_password(m);
  if (!entry || !stored) return false;
  // The last byte is forced to zero because the entry is read as a C string below and must end
  // inside its field.
  entry[PASSWORD_FIELD_SIZE - 1] = 0;
  bool accepted = false;
  // An empty entry is refused before any comparison, so it cannot match an empty stored password.
  if (*entry) {
    const std::string typed_form = protect_password(entry);
    // The typed text is put through protect_password and compared in that form, so the stored
    // password need not be turned back into plain text.
    accepted = std::strncmp(typed_form.c_str(), stored, PASSWORD_FIELD_SIZE) == 0;
    if (!accepted && master_password_set()) accepted = master_password_matches(entry);
  }
  std::memset(entry, 0, PASSWORD_FIELD_SIZE);
  return accepted;
}

void draw_manager_status() {
  DISPLAY& d = status_display();
  draw_setup_frame("Manager Status");
  int top = 145;
  char text[400];
  if (network_game) {
    char addresses[4][ADDRESS_TEXT_SIZE];
    const int count = screen_manager.list_local_addresses(addresses, 4);
    if (count > 0) {
      char joined[200] = "";
      for (int i = 0; i < count; ++i) {
        // strncat's limit leaves out the terminator, hence the extra 1. With 15 characters already
        // in the 200-byte buffer, 184 more may be added. Further addresses are cut off at the end.
        if (i) std::strncat(joined, " / ", sizeof joined - std::strlen(joined) - 1);
        std::strncat(joined, addresses[i], sizeof joined - std::strlen(joined) - 1);
      }
      format_text(text, sizeof text, "Server IP Address : <%s - address>", joined);
      d.add_guio(GUIO_LABEL, 110, 145, 780, 165, 0, 0, 0, 0, 0, TEXT_LEFT, 2, PIXEL_WHITE, text, 0, 0, 0, -1);
      // The address label ends at 165, so the list below starts at 170 instead of 145.
      top = 170;
    }
  }
  if (!db_staff) report_failure(kStatusSource, __LINE__);
  int managers = 0;
  // The managers are counted before anything is laid out, since an empty list gets a text box in
  // place of the three-column area.
  for_each_active_manager([&](const STAFF*) { ++managers; });
  bool finish_blocked = false;
  if (managers == 0) {
    format_text(text, sizeof text,
                game_exists ? "There are currently no human managers. Click on 'Add Manager' to add a manager to "
                              "the game."
                            : "There are currently no human managers. Click on 'Add Manager' to add a manager to "
                              "the game, or 'Finish' to run the game in demo mode.");
    add_text_box(110, top, 780, 535, BOX_SHADE, 0, 20, 2, PIXEL_WHITE, text, nullptr);
  } else {
    static const uint8_t weights[] = {3, 3, 2};
    const int16_t list = d.add_area(110, top, 780, 535, 3, weights, 16, nullptr, BOX_SHADE, 0, -1);
    int row = 0;
    for_each_active_manager([&](const STAFF* m) {
      char name[PERSON_NAME_CAPACITY] = "", shown[PERSON_NAME_CAPACITY + 4], jobs[220], state[80];
      staff_name(m, name, sizeof name, 1);
      std::snprintf(shown, sizeof shown, "  %s", name);
      manager_jobs_text(m, jobs, sizeof jobs);
      manager_state_text(m, state, sizeof state);
      // A manager on holiday whose seat is held by a machine is only being watched and cannot be
      // resumed from here. One marked as not playing can be chosen either way.
      const bool resumable = (on_holiday(m) && !seat_held(m)) || not_playing(m);
      int32_t action = 0, value = 0;
      if (resumable) {
        action = STATUS_RESUME;
        value = m->id;
      } else if (const CLUB* team = national_team_of(m) ? national_team_of(m) : club_of(m)) {
        action = LINK_CLUB;
        value = team->id;
      }
      // Gathered during the same pass over the rows, then used further down to grey the Finish
      // button.
      if (blocks_finish(m)) finish_blocked = true;
      const char* cells[3] = {shown, jobs, state};
      for (int c = 0; c < 3; ++c)
        d.add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, c, row, 0, 0, 0, TEXT_LEFT, 2,
                   resumable ? PIXEL_YELLOW : PIXEL_WHITE, cells[c], 0, action, value, list);
      ++row;
    });
  }
  if (game_exists) {
    add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
  } else {
    static const uint8_t weights[2] = {3, 1};
    const int16_t area = d.add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    format_text(text, sizeof text, "Back");
    add_dialog_button(area, 0, text, SCREEN_BACK, false);
    const bool waiting = screen_manager.front_seat().inactive != 0;
    format_text(text, sizeof text, waiting ? "Waiting" : "Finish");
    add_dialog_button(area, 1, text, STATUS_FINISH, !finish_blocked);
  }
  int32_t v[STATUS_PARAMS];
  status_values(v);
  // Stored last, as the record of what this draw showed. Without it the next event would compare
  // against old values and ask for another redraw.
  for (int p = 0; p < STATUS_PARAMS; ++p) screen_manager.set_param(p, v[p]);
}

namespace {

// A click on Manager Status (or none: -1).
int status_click(int hit) {
  DISPLAY& d = status_display();
  const int32_t action = setup_action(hit);
  if (action == STATUS_RESUME) {
    // The row's widget carries the staff id as its object. The hit is checked first because it may
    // be -1 or name no widget.
    STAFF* m = d.valid_guio(hit) ? staff_at(d.guio_object(hit)) : nullptr;
    if (!m || !human_manager) return 0;
    if (has_password(m)) {
      // Wiped before the dialog opens, so that text left from an earlier try does not appear in
      // the edit field.
      if (char* entry = human_manager->get_password_entry(m)) std::memset(entry, 0, PASSWORD_FIELD_SIZE);
      if (!screen_manager.open_screen(draw_enter_password, enter_password_event, 1)) return 0;
    } else if (!screen_manager.open_screen(draw_resume_control, resume_control_event, 1)) {
      return 0;
    }
    // Set after the dialog has opened, so that the id goes to the dialog, where dialog_manager
    // reads it. Set earlier, it would overwrite this screen's stored manager count, which also
    // lives in parameter 0.
    screen_manager.set_param(0, m->id);
    return SCREEN_REDRAW;
  }
  if (!game_exists) {
    if (action == SCREEN_BACK) return 0;
    if (action == STATUS_FINISH) {
      // Finish may have been greyed since the screen was drawn.
      bool blocked = false;
      for_each_active_manager([&](const STAFF* m) { blocked = blocked || blocks_finish(m); });
      return blocked ? 0 : SCREEN_CONTINUE;
    }
  }
  return menubar_handles(hit);
}

}  // namespace

int manager_status_event(int hit) {
  int32_t v[STATUS_PARAMS];
  status_values(v);
  bool changed = false;
  for (int p = 0; p < STATUS_PARAMS; ++p) changed = changed || v[p] != screen_manager.get_param(p);
  // A click on the screen as it was drawn still counts when another seat has changed it
  // meanwhile (in a network game that can come between any two clicks): it is carried out
  // against what holds now, and the screen is drawn again after it.
  if (changed && hit == -1) return SCREEN_REDRAW_AGAIN;
  const int result = status_click(hit);
  // A click that did something keeps its own result, and a redraw is asked for only when it
  // returned 0. So changed values with SCREEN_CONTINUE still continue, while changed values with 0
  // redraw.
  return changed && result == 0 ? SCREEN_REDRAW_AGAIN : result;
}

void draw_enter_password() {
  DISPLAY& d = status_display();
  STAFF* m = dialog_manager();
  set_random_background();
  dialog_title(m, "Enter Password");
  char* entry = human_manager ? human_manager->get_password_entry(m) : nullptr;
  // The edit field works directly on the manager's entry buffer, which is where
  // enter_password_event finds the text. Its length limit is one below the field size, leaving
  // room for the terminator.
  if (entry)
    d.add_guio(GUIO_EDIT | GUIO_EDIT_NOW | GUIO_EDIT_NO_ADVANCE | GUIO_EDIT_MASK, 150, 310, 740, 370, 0, 0, BOX_FILL | BOX_FRAME,
               PIXEL_DARK_NAVY, PIXEL_NAVY, TEXT_LEFT, 3, PIXEL_WHITE, entry, PASSWORD_FIELD_SIZE - 1, PASSWORD_TYPED,
               0, -1, PASSWORD_FIELD_SIZE);
  static const uint8_t weights[2] = {1, 1};
  const int16_t area = d.add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[64];
  format_text(text, sizeof text, "Cancel");
  add_dialog_button(area, 0, text, PASSWORD_CANCEL);
  format_text(text, sizeof text, "Ok");
  // Ok is lit only with text in the buffer. PASSWORD_TYPED asks for a redraw, which brings the
  // button up to date after typing.
  add_dialog_button(area, 1, text, PASSWORD_OK, entry && *entry);
}

int enter_password_event(int hit) {
  STAFF* m = dialog_manager();
  char* entry = human_manager && m ? human_manager->get_password_entry(m) : nullptr;
  // Handled before the click, since this call is the return from the message box. The result is
  // cleared so that a later event does not take it again and close another dialog.
  if (returning_from_dialog() && dialog_result.code == DIALOG_ALREADY_CONTROLLED) {
    clear_dialog_result();
    return SCREEN_CLOSE_STACKED;
  }
  switch (setup_action(hit)) {
    case PASSWORD_TYPED:
      return SCREEN_REDRAW_AGAIN;
    case PASSWORD_CANCEL:
      if (entry) std::memset(entry, 0, PASSWORD_FIELD_SIZE);
      return SCREEN_CLOSE_STACKED;
    case PASSWORD_OK: {
      if (!entry || !*entry) return 0;
      // Tested again at this moment because another machine may have seated the manager while the
      // dialog was open. The password is not even compared in that case.
      if (seat_held(m)) {
        std::memset(entry, 0, PASSWORD_FIELD_SIZE);
        open_already_controlled(m);
        return SCREEN_REDRAW;
      }
      // The check has already wiped the entry, so after the error message the field is empty and
      // Ok is grey until something is typed.
      if (!password_entry_accepted(m)) {
        char caption[64], text[100];
        format_text(caption, sizeof caption, "Incorrect Password");
        format_text(text, sizeof text, "The password entered is incorrect.");
        open_message_screen(get_game_title(), caption, text, DIALOG_BUTTONS_OK, select_colour(0), PIXEL_NAVY, 0);
        return SCREEN_REDRAW;
      }
      // m cannot be null here: entry is set only when both human_manager and m exist.
      resume_here(m);
      return SCREEN_CLOSE_STACKED;
    }
    default:
      return 0;
  }
}

void draw_resume_control() {
  DISPLAY& d = status_display();
  STAFF* m = dialog_manager();
  const CLUB* national = national_team_of(m);
  const CLUB* own = club_of(m);
  // The national team's background goes before the club's. If none can be set, a random one is
  // used.
  if (!set_club_background(national ? national : own, 0, 0)) set_random_background();
  dialog_title(m, "Please Confirm");
  char text[300], nation[100] = "", club[100] = "";
  if (national) club_name(national, 0, nation, sizeof nation, 1, 0);
  if (own) club_name(own, 0, club, sizeof club, 1, 0);
  // Each name stands between two {} marks, and each mark takes a number, so a class is passed
  // twice per name. All numbers come before the names: with both jobs, four numbers and then two
  // strings. Missing teams give class 0.
  const int nation_class = national ? national->short_name_class : 0;
  const int club_class = own ? own->short_name_class : 0;
  if (national && own)
    format_text(text, sizeof text, "Resume control of {}<%s - nation>{} and {}<%s - club>{} ?", nation_class,
                nation_class, club_class, club_class, nation, club);
  else if (national)
    format_text(text, sizeof text, "Resume control of {}<%s - nation>{} ?", nation_class, nation_class, nation);
  else if (own)
    format_text(text, sizeof text, "Resume control of {}<%s - club>{} ?", club_class, club_class, club);
  else
    format_text(text, sizeof text, "Resume control ?");
  add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 20, 3, PIXEL_WHITE, text, nullptr);
  static const uint8_t weights[2] = {1, 1};
  const int16_t area = d.add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "No");
  add_dialog_button(area, 0, text, RESUME_NO);
  format_text(text, sizeof text, "Yes");
  add_dialog_button(area, 1, text, RESUME_YES);
}

int resume_control_event(int hit) {
  if (returning_from_dialog() && dialog_result.code == DIALOG_ALREADY_CONTROLLED) {
    clear_dialog_result();
    return SCREEN_CLOSE_STACKED;
  }
  STAFF* m = dialog_manager();
  switch (setup_action(hit)) {
    case RESUME_NO:
      return SCREEN_CLOSE_STACKED;
    case RESUME_YES:
      if (!m || !human_manager) return SCREEN_CLOSE_STACKED;
      // The same late check as in the password dialog: the seat may have been taken since the
      // question was drawn.
      if (seat_held(m)) {
        open_already_controlled(m);
        return SCREEN_REDRAW;
      }
      resume_here(m);
      return SCREEN_CLOSE_STACKED;
    default:
      // Other clicks go on to the menu bar, whereas the password dialog drops them with 0.
      return menubar_handles(hit);
  }
}
