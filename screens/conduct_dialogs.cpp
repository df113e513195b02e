/*
 * Runs two stacked dialogs, one that answers a player's transfer request and one that warns or
 * fines a player. Each opening function checks its input, opens the screen and then stores ids and
 * starting choices in the screen's numbered parameters, from which the draw and event functions
 * look the records up again. The request dialog marks the news item as answered before it passes
 * the answer to the contract manager. The discipline dialog changes its drawn widgets in place
 * while the severity and reason are chosen, and only its confirm action hands them to the fine
 * manager.
 */
#include "screens/conduct_dialogs.h"

#include <algorithm>
#include <cstdio>

#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/language.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/board_meeting.h"
#include "screens/screen_frame.h"
#include "search/shortlist_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "conduct_dialogs";
constexpr int32_t kRequestNews = 3007;

DISPLAY& conduct_display() { return screen_manager.served_display(); }

// The player's name in full and the club's kit colours for the heading box.
void add_name_heading(const STAFF* person, const CLUB* club) {
  // White on navy stands when there is no club; otherwise the kit supplies both, the first for the
  // text and the second for the box.
  uint16_t first = PIXEL_WHITE, second = PIXEL_NAVY;
  if (club) club_kit_colours(club, 1, &first, &second);
  char name[PERSON_NAME_CAPACITY] = "";
  if (person) staff_name(person, name, sizeof name, 1);
  conduct_display().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, second, 0, LAYOUT_CENTRED, 7,
                             first, name, 0, 0, 0, -1);
}

void set_person_background(const STAFF* person, const CLUB* club) {
  // The calls are tried in order and stop at the first that succeeds: the person's background,
  // then the club's, then a random one.
  if (!set_staff_background(person, 0, 0) && !set_club_background(club, 0, 0)) set_random_background();
}

// The answer's player and club as the dialog keeps them, with his contract with the club.
struct REQUEST {
  const STAFF* reader;
  int32_t key;
  const CLUB* club;
  const STAFF* player;
};
// Rebuilt from the stored ids at each drawing and each event, so no pointer is kept between them.
// Any of the pointers may be null, and the callers test them before they rely on them.
REQUEST request_shown() {
  return {staff_at(screen_manager.get_param(REQUEST_SLOT_READER)), screen_manager.get_param(REQUEST_SLOT_KEY),
          club_at(screen_manager.get_param(REQUEST_SLOT_CLUB)), staff_at(screen_manager.get_param(REQUEST_SLOT_PLAYER))};
}

const STAFF* discipline_player() { return staff_at(screen_manager.get_param(DISCIPLINE_SLOT_PLAYER)); }

// A widget the dialog drew with the action (and value) given; false for any other.
bool drew(int32_t widget, int32_t action, int32_t value = -1) {
  // The index is checked before guios is read with it. A negative value, the default, leaves the
  // widget's second value out of the comparison.
  const DISPLAY& d = conduct_display();
  return d.valid_guio(widget) && d.guios[widget].action == action && (value < 0 || d.guios[widget].user_value2 == value);
}

// "-" and "+" as the severity allows them: a greyed label without its action at an end.
void set_step_button(int32_t widget, int32_t action, bool enabled) {
  // Kind, layout and action have to change together. The disabled button keeps its widget and
  // carries action 0, which is why the event function accepts either the step's action or 0 when
  // it checks that the widget is still its own.
  send_guio_kind(static_cast<int16_t>(widget), enabled ? GUIO_CLICKABLE : GUIO_LABEL);
  send_guio_layout(static_cast<int16_t>(widget), enabled ? LAYOUT_CENTRED : LAYOUT_GREYED);
  send_guio_action(static_cast<int16_t>(widget), enabled ? action : 0);
}
// Draws the button in the same two states that set_step_button switches between, so a full drawing
// and a change in place look and act alike. The returned index is what the dialog stores for later
// changes.
int16_t add_step_button(int x0, int x1, const char* text, int32_t action, bool enabled) {
  return conduct_display().add_guio(enabled ? GUIO_CLICKABLE : GUIO_LABEL, x0, 222, x1, 247, 0, 0, BOX_FILL | BOX_FRAME,
                                    PIXEL_GREY, 0, enabled ? LAYOUT_CENTRED : LAYOUT_GREYED, 3, PIXEL_WHITE, text, 0,
                                    enabled ? action : 0, 0, -1);
}

}  // namespace

// ---- Transfer Request ----

int open_transfer_request_dialog(const STAFF* reader, int32_t key) {
  NEWS_ITEM item;
  // The order matters: find_item fills the item, so its type and its parameter 2, the player, are
  // read only after it has succeeded.
  if (!news || !reader || !news->find_item(reader, key, &item) || item.type != kRequestNews ||
      !staff_at(item.get_param(2))) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_transfer_request_dialog, handle_transfer_request_dialog, 1)) return 0;
  // The slots are filled only once the screen has opened, so a refused opening leaves the
  // parameters as they were.
  screen_manager.set_param(REQUEST_SLOT_READER, reader->id);
  screen_manager.set_param(REQUEST_SLOT_KEY, key);
  screen_manager.set_param(REQUEST_SLOT_CLUB, item.get_param(0));
  screen_manager.set_param(REQUEST_SLOT_PLAYER, item.get_param(2));
  return 1;
}

void draw_transfer_request_dialog() {
  const REQUEST r = request_shown();
  set_person_background(r.player, r.club);
  draw_menubar(4, 0);
  add_name_heading(r.player, r.club);
  char text[300] = "";
  format_text(text, sizeof text, "Transfer Request");
  add_screen_heading(text);
  char name[PERSON_NAME_CAPACITY] = "";
  if (r.player) staff_name(r.player, name, sizeof name, 1);
  format_text(text, sizeof text, "Put <%s - player> on the transfer list at his own request ?", name);
  add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 16, 4, PIXEL_WHITE, text, nullptr);
  DISPLAY& d = conduct_display();
  static const uint8_t kWidths[3] = {1, 1, 1};
  const int16_t row = d.add_area(100, 555, 790, 590, 3, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  // ldb-templates
  static constexpr const char* kButtons[3] = {"Back", "No", "Yes"};
  static constexpr int32_t kActions[3] = {REQUEST_BACK, REQUEST_NO, REQUEST_YES};
  // The button texts and actions are parallel arrays; index c is also the button's column in the
  // row area, which is why the coordinates stay zero.
  for (int c = 0; c < 3; ++c) {
    format_text(text, sizeof text, kButtons[c]);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, c, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0, LAYOUT_CENTRED, 3, PIXEL_WHITE, text,
               0, kActions[c], 0, row);
  }
}

int handle_transfer_request_dialog(int widget) {
  int32_t value = 0;
  const int32_t action = meeting_action(widget, &value);
  // Back leaves the news item unmarked, so the request can still be answered later.
  if (action == REQUEST_BACK) return SCREEN_CLOSE_STACKED;
  if (action != REQUEST_NO && action != REQUEST_YES) return menubar_handles(widget);
  const REQUEST r = request_shown();
  // The contract is looked up at the moment of the answer, not kept from the opening. If the
  // player and the club have none together by then, the dialog closes and the item stays
  // unanswered.
  STAFF_CONTRACT* contract = contract_manager && r.player && r.club
                                 ? contract_manager->get_contract_with_club(r.player, r.club)
                                 : nullptr;
  if (!contract) return SCREEN_CLOSE_STACKED;
  // A request already answered (on another machine, or before) is not answered twice.
  NEWS_ITEM item;
  // The item is fetched afresh here, because its parameter 7 becomes nonzero as soon as an answer
  // has been stored.
  if (!news || !r.reader || !news->find_item(r.reader, r.key, &item) || item.get_param(7) != 0) return SCREEN_CLOSE_STACKED;
  const bool yes = action == REQUEST_YES;
  // Parameter 7 marks the item as answered and parameter 8 keeps the answer, 1 for yes and 0 for
  // no. Both are written before the contract manager acts, so a further answer to the same item
  // stops at the test above.
  news->set_item_param(r.reader, r.key, 7, 1, nullptr);
  news->set_item_param(r.reader, r.key, 8, yes ? 1 : 0, nullptr);
  if (!yes) {
    contract_manager->turn_down_transfer_request(r.player, contract);
    return SCREEN_CLOSE_STACKED;
  }
  // A loan listing is cleared before the request is granted; the flag is read from the contract
  // while the grant has not yet worked on it.
  if ((contract->listing & CONTRACT_LISTED_FOR_LOAN) && transfer_manager)
    transfer_manager->get_shortlist_manager()->clear_loan_listing(r.player);
  contract_manager->grant_transfer_request(r.player, r.club, contract);
  return SCREEN_CLOSE_STACKED;
}

// ---- Discipline Player ----

void discipline_severity_label(int severity, bool drawing, char* out, int capacity) {
  // With no buffer or no room nothing is written at all; in other cases the text is at least ended
  // before a wording is chosen.
  if (!out || capacity <= 0) return;
  out[0] = 0;
  const std::size_t size = static_cast<std::size_t>(capacity);
  if (severity <= FINE_WARNING) {
    format_text(out, size, "Official Warning");
  } else if (drawing && current_language == LANGUAGE_SWEDISH) {
    // The Swedish words of a fine, as the dialog first draws them.
    if (severity == FINE_ONE_WEEK)
      std::snprintf(out, size, "1 veckas b\xF6ter");
    else
      std::snprintf(out, size, "%d veckors b\xF6ter", severity - 1);
  } else {
    // The weeks are one fewer than the severity, so severity 3 reads as a fine of 2 weeks. A
    // change in place passes drawing as false and gets this wording in Swedish too.
    format_text(out, size, "<%d - Fine period> Week Fine", severity - 1);
  }
}

int open_discipline_dialog(const STAFF* player) {
  if (!player) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_discipline_dialog, discipline_dialog_event, 1)) return 0;
  // Only the player and the two choices are set here; the slots for the widgets are filled when
  // the dialog is drawn.
  screen_manager.set_param(DISCIPLINE_SLOT_PLAYER, player->id);
  screen_manager.set_param(DISCIPLINE_SLOT_SEVERITY, FINE_WARNING);
  screen_manager.set_param(DISCIPLINE_SLOT_REASON, FINE_NO_REASON);
  return 1;
}

// Draws the whole dialog from the stored severity and reason, then writes the indices of the
// changeable widgets to their slots. The event function finds the widgets through those slots, so
// every drawing has to store them again.
void draw_discipline_dialog() {
  const STAFF* player = discipline_player();
  const CLUB* club = player ? club_at(player->club) : nullptr;
  set_person_background(player, club);
  draw_menubar(4, 0);
  add_name_heading(player, club);
  char text[300] = "";
  format_text(text, sizeof text, "Discipline Player");
  add_screen_heading(text);
  DISPLAY& d = conduct_display();
  // A font height of 0 counts as 1 to keep the division below defined. The box is 405 high (140 to
  // 545), so a line of 15 gives 27 rows, and a line higher than the box still gives one.
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  const int rows = 405 / line > 0 ? 405 / line : 1;
  static const uint8_t kWidths[1] = {1};
  const int16_t box = d.add_area(110, 140, 780, 545, 1, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  char name[PERSON_NAME_CAPACITY] = "";
  if (player) staff_name(player, name, sizeof name, 1);
  format_text(text, sizeof text, "  Specify the details of the disciplinary action for <%s - Player name>{}", 100, name);
  COMP_TEXT intro(text);
  // An empty name gets no link, as there would be no words to attach it to.
  if (player && name[0]) intro.add_link(name, LINK_PERSON, player->id);
  int row = 0;
  intro.draw(box, 110, 780, &row, 3, PIXEL_WHITE, 0, rows);
  const int severity = screen_manager.get_param(DISCIPLINE_SLOT_SEVERITY);
  format_text(text, sizeof text, "Disciplinary action:");
  d.add_guio(GUIO_LABEL, 130, 222, 420, 247, 0, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_WHITE, text, 0, 0, 0, -1);
  // Each step button is disabled at its own end of the range: at a warning only "+" can be
  // pressed, at two weeks only "-".
  const int16_t less = add_step_button(430, 470, "-", DISCIPLINE_LESS, severity > FINE_WARNING);
  discipline_severity_label(severity, true, text, sizeof text);
  const int16_t label =
      d.add_guio(GUIO_LABEL, 480, 222, 680, 247, 0, 0, 0, 0, 0, LAYOUT_CENTRED, 3, PIXEL_YELLOW, text, 0, 0, 0, -1, 64);
  const int16_t more = add_step_button(690, 730, "+", DISCIPLINE_MORE, severity < FINE_TWO_WEEKS);
  format_text(text, sizeof text, "Reason For Disciplinary Action:");
  d.add_guio(GUIO_LABEL, 130, 277, 760, 302, 0, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_WHITE, text, 0, 0, 0, -1);
  const int reason = screen_manager.get_param(DISCIPLINE_SLOT_REASON);
  int16_t first = -1;
  for (int r = 0; r < DISCIPLINE_REASONS; ++r) {
    FINE::format_reason(r, text, sizeof text, 0);
    // Rows are 27 apart and 25 high, which leaves a gap of 2; the fifth reason runs from 415 to
    // 440.
    const int y = 307 + 27 * r;
    const int16_t w = d.add_guio(GUIO_CLICKABLE, 150, y, 760, y + 25, 0, 0, 0, 0, 0, TEXT_LEFT, 3,
                                 r == reason ? PIXEL_YELLOW : PIXEL_GREY, text, 0, DISCIPLINE_REASON, r, -1);
    // Only the first index is kept, because the reasons are added in one unbroken run and the
    // event function reaches reason r as first + r. Another widget added inside this loop would
    // break that sum.
    if (r == 0) first = w;
  }
  screen_manager.set_param(DISCIPLINE_SLOT_LESS, less);
  screen_manager.set_param(DISCIPLINE_SLOT_LABEL, label);
  screen_manager.set_param(DISCIPLINE_SLOT_MORE, more);
  screen_manager.set_param(DISCIPLINE_SLOT_FIRST_REASON, first);
  add_meeting_buttons(club, DISCIPLINE_CANCEL, DISCIPLINE_CONFIRM, true);
}

int discipline_dialog_event(int widget) {
  int32_t value = 0;
  const int32_t action = meeting_action(widget, &value);
  switch (action) {
    case DISCIPLINE_LESS:
    case DISCIPLINE_MORE: {
      // These indices come from the latest drawing, so they are checked against the display before
      // anything is sent to them.
      const int32_t less = screen_manager.get_param(DISCIPLINE_SLOT_LESS);
      const int32_t label = screen_manager.get_param(DISCIPLINE_SLOT_LABEL);
      const int32_t more = screen_manager.get_param(DISCIPLINE_SLOT_MORE);
      // Only the widgets of this drawing change.
      if (!drew(less, DISCIPLINE_LESS) && !drew(less, 0)) return 0;
      if (!drew(more, DISCIPLINE_MORE) && !drew(more, 0)) return 0;
      if (!conduct_display().valid_guio(label)) return 0;
      const int before = screen_manager.get_param(DISCIPLINE_SLOT_SEVERITY);
      // One press moves one step, and the clamp holds a press that arrives at an end: "+" at two
      // weeks stays at two weeks.
      const int severity = std::clamp(before + (action == DISCIPLINE_MORE ? 1 : -1), FINE_WARNING, FINE_TWO_WEEKS);
      screen_manager.set_param(DISCIPLINE_SLOT_SEVERITY, severity);
      char text[64] = "";
      discipline_severity_label(severity, false, text, sizeof text);
      send_guio_text(static_cast<int16_t>(label), text);
      set_step_button(less, DISCIPLINE_LESS, severity > FINE_WARNING);
      set_step_button(more, DISCIPLINE_MORE, severity < FINE_TWO_WEEKS);
      // Ends the group of changes just sent. Returning 0 afterwards asks for no redraw, since the
      // label and both buttons are already up to date.
      send_screen_done(0, 0);
      return 0;
    }
    case DISCIPLINE_REASON: {
      const int32_t first = screen_manager.get_param(DISCIPLINE_SLOT_FIRST_REASON);
      // The value comes with the event and is stored as the reason further down, so anything
      // outside 0 to 4 is dropped.
      if (value < 0 || value >= DISCIPLINE_REASONS) return 0;
      // All the reason widgets are verified before the first is recoloured, so a mismatch changes
      // none of them instead of some.
      for (int r = 0; r < DISCIPLINE_REASONS; ++r)
        if (!drew(first + r, DISCIPLINE_REASON, r)) return 0;
      for (int r = 0; r < DISCIPLINE_REASONS; ++r)
        send_guio_colour_c(static_cast<int16_t>(first + r), r == value ? PIXEL_YELLOW : PIXEL_GREY);
      send_screen_done(0, 0);
      // Stored for the confirm action and for the next full drawing, which colours the same reason
      // yellow.
      screen_manager.set_param(DISCIPLINE_SLOT_REASON, value);
      return 0;
    }
    case DISCIPLINE_CONFIRM:
      // The player is looked up again from his id, and the choices are read as they stand now.
      // Without a fine manager the dialog just closes.
      if (fine_manager)
        fine_manager->discipline_player(discipline_player(), screen_manager.get_param(DISCIPLINE_SLOT_SEVERITY),
                                        screen_manager.get_param(DISCIPLINE_SLOT_REASON));
      return SCREEN_CLOSE_STACKED;
    case DISCIPLINE_CANCEL:
      return SCREEN_CLOSE_STACKED;
    default:
      return menubar_handles(widget);
  }
}
