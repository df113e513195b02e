// The coach and physio report requests: a list of the club's candidates to choose from,
// and the reports filed at once on Confirm.
#include "screens/staff_report_screens.h"
#include "screens/screen_frame.h"

#include <vector>

#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "people/coach.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "text/format.h"

namespace {
// Two stacked request screens share one drawing routine and keep their state in the screen
// manager's parameters, not in variables. The opener stores the ids and the initial choice, the
// draw function and the event handler each rebuild the candidate list from them, and a row click
// changes the stored choice and asks for a redraw. The second parameter differs by screen: a bit
// mask of list places for coaches, a staff id for the physio. Confirm turns that choice into
// report calls and closes the screen.
constexpr int kReportPlayer = 0, kReportChosen = 1, kReportClub = 2;
constexpr uint32_t kReportBox = BOX_FILL | BOX_FRAME;
constexpr int kReportRowTop = 190, kReportRowHeight = 30;

DISPLAY& report_display() { return screen_manager.served_display(); }
const STAFF* report_player() { return staff_at(screen_manager.get_param(kReportPlayer)); }

// A linked side is replaced by its parent only when linked_club leaves first_team at zero;
// otherwise, or when no parent is found, the club passed in is returned unchanged.
const CLUB* report_club(const CLUB* club) {
  int first_team = 0;
  const CLUB* parent = is_linked_side(club) ? linked_club(club, &first_team, 1) : nullptr;
  return parent && !first_team ? parent : club;
}

// A hit on a valid widget yields that widget's value; any other hit falls back to the screen
// manager's pending action, so the handlers compare one number in either case.
int32_t report_action(int hit) {
  const DISPLAY& d = report_display();
  return d.valid_guio(hit) ? d.guio_value(hit) : screen_manager.pending_action;
}

// The menubar handler goes first, and its non-zero result ends the event; only on zero is the hit
// tried as a menubar screen to open.
int report_menubar_result(int hit) {
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}

// The name panel in the player's club's colours, the title, and the question or the line
// over the rows of the candidates (chosen ones highlighted); Cancel and Confirm.
void draw_report_request(const char* title, const std::vector<STAFF*>& candidates, uint32_t chosen, bool select_all,
                  const char* one_question, const char* many_line) {
  const STAFF* player = report_player();
  const CLUB* own = club_of(player);
  if (!set_club_background(own, 0, 0)) set_random_background();
  // These defaults stay in use when the player has no club. The second colour fills the name panel
  // and the first is its text.
  uint16_t first = PIXEL_NAVY, second = PIXEL_WHITE;
  if (own) club_kit_colours(own, 1, &first, &second);
  DISPLAY& d = report_display();
  char name[PERSON_NAME_CAPACITY] = "", text[400];
  if (player) staff_name(player, name, sizeof name, 1);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kReportBox, second, 0, LAYOUT_CENTRED, 7, first, name, 0, 0, 0, -1);
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, kReportBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, title, 0, 0, 0,
             -1);
  draw_menubar(4, 0);
  if (select_all && candidates.size() > 1) {
    const int16_t all = d.add_area(600, 135, 780, 165, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    format_text(text, sizeof text, "Select All");
    add_dialog_button(all, 0, text, STAFF_REPORT_SELECT_ALL);
  }
  // With a single candidate there is nothing to pick, so no rows are drawn and the question names
  // him. one_question must take the coach or physio first and the player second, while many_line
  // takes the player alone.
  if (candidates.size() == 1) {
    char coach[PERSON_NAME_CAPACITY] = "";
    staff_name(candidates[0], coach, sizeof coach, 1);
    format_text(text, sizeof text, one_question, coach, name);
  } else {
    format_text(text, sizeof text, many_line, name);
  }
  COMP_TEXT line(text);
  // The link is found by the player's name in the finished text, so it needs a player and a
  // non-empty name.
  if (player && name[0]) line.add_link(name, LINK_PERSON, player->id);
  const int16_t box = d.add_area(110, 135, 590, 180, 1, nullptr, 2, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  line.draw(box, 115, 585, &row, 3, PIXEL_WHITE, 0, 2);
  if (candidates.size() > 1)
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      char who[PERSON_NAME_CAPACITY] = "", entry[200];
      staff_name(candidates[k], who, sizeof who, 1);
      int8_t cls = 100;
      const char* job = job_title(candidates[k]->club_job, 0, 1, &cls);
      format_text(entry, sizeof entry, "<%s - name>  <%s - job>", who, job ? job : "");
      // Bit k of the mask belongs to candidates[k], the same numbering the row's action value
      // uses.
      const bool on = (chosen >> k) & 1;
      // Row k = 2 starts at 190 + 2 * 30 = 250 and ends at 276, leaving a gap of 4 before the next
      // row at 280.
      const int top = kReportRowTop + static_cast<int>(k) * kReportRowHeight;
      d.add_guio(GUIO_CLICKABLE, 110, top, 780, top + kReportRowHeight - 4, 0, 0, kReportBox, on ? PIXEL_YELLOW : PIXEL_NAVY, 0,
                 0, 3, on ? PIXEL_NAVY : PIXEL_WHITE, entry, 0, STAFF_REPORT_ROW + static_cast<int32_t>(k), 0, -1);
    }
  static const uint8_t kReportWidths[2] = {1, 1};
  const int16_t buttons = d.add_area(100, 555, 790, 590, 2, kReportWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Cancel");
  add_dialog_button(buttons, 0, text, STAFF_REPORT_CANCEL);
  format_text(text, sizeof text, "Confirm");
  add_dialog_button(buttons, 1, text, STAFF_REPORT_CONFIRM, chosen != 0);
}

// The stored mask refers to places in this list, so it keeps its meaning only while
// coach_candidates returns the same people in the same order between a draw and the click that
// follows.
std::vector<STAFF*> screen_coaches() { return coach_candidates(club_at(screen_manager.get_param(kReportClub)), report_player()); }

// No club is stored for this screen: it is derived from the chosen physio, so the stored id
// decides both the highlighted row and the list itself.
std::vector<STAFF*> screen_physios() {
  const STAFF* physio = staff_at(screen_manager.get_param(kReportChosen));
  return physio_candidates(report_club(club_of(physio)));
}
}  // namespace

int open_coach_report_screen(const STAFF* player, const STAFF* default_coach) {
  const CLUB* club = default_coach ? report_club(club_of(default_coach)) : nullptr;
  if (!player || !club) return 0;
  const std::vector<STAFF*> candidates = coach_candidates(club, player);
  if (candidates.empty()) return 0;
  // Stays 0 when the default coach is not among the candidates, so the screen then opens with
  // nobody chosen.
  uint32_t mask = 0;
  for (std::size_t k = 0; k < candidates.size(); ++k)
    if (candidates[k] == default_coach) mask = 1u << k;
  // The parameters are written only after the screen has opened, so a failed open returns without
  // changing any.
  if (!screen_manager.open_screen(draw_coach_report_screen, coach_report_screen_event, 1)) return 0;
  screen_manager.set_param(kReportPlayer, player->id);
  screen_manager.set_param(kReportChosen, static_cast<int32_t>(mask));
  screen_manager.set_param(kReportClub, club->id);
  return 1;
}

void draw_coach_report_screen() {
  char title[64];
  format_text(title, sizeof title, "Request Coach Report");
  // ldb-templates
  draw_report_request(title, screen_coaches(), static_cast<uint32_t>(screen_manager.get_param(kReportChosen)), true,
               "  Ask <%s - Coach Name (eg. Tom Brackley)> to file a report on <%s - Player name(e.g.Lee Thornbury)> ?",
               "  Specify the coach you want to file a report on <%s - Player name(e.g.Lee Thornbury)>:");
}

int coach_report_screen_event(int hit) {
  const std::vector<STAFF*> candidates = screen_coaches();
  const uint32_t mask = static_cast<uint32_t>(screen_manager.get_param(kReportChosen));
  const int32_t action = report_action(hit);
  if (action == STAFF_REPORT_CANCEL) return SCREEN_CLOSE_STACKED;
  if (action == STAFF_REPORT_SELECT_ALL) {
    // Sets one bit per candidate: three candidates give (1 << 3) - 1 = 7.
    screen_manager.set_param(kReportChosen, static_cast<int32_t>((1u << candidates.size()) - 1));
    return SCREEN_REDRAW;
  }
  if (action >= STAFF_REPORT_ROW && action < STAFF_REPORT_ROW + static_cast<int32_t>(candidates.size())) {
    // Exclusive or toggles the one row: with mask 5, action 11 flips bit 1 and gives 7, and a
    // second click returns it to 5.
    screen_manager.set_param(kReportChosen, static_cast<int32_t>(mask ^ (1u << (action - STAFF_REPORT_ROW))));
    return SCREEN_REDRAW;
  }
  if (action == STAFF_REPORT_CONFIRM) {
    // An empty choice files nothing and does not close the screen.
    if (!mask) return 0;
    for (std::size_t k = 0; k < candidates.size(); ++k)
      if ((mask >> k) & 1) make_coach_report(candidates[k], report_player());
    return SCREEN_CLOSE_STACKED;
  }
  // The menubar gets the raw hit, not the action value derived from it.
  return report_menubar_result(hit);
}

int open_physio_report_screen(const STAFF* player, const STAFF* physio) {
  if (!player || !physio) return 0;
  if (!screen_manager.open_screen(draw_physio_report_screen, physio_report_screen_event, 1)) return 0;
  screen_manager.set_param(kReportPlayer, player->id);
  screen_manager.set_param(kReportChosen, physio->id);
  return 1;
}

void draw_physio_report_screen() {
  const std::vector<STAFF*> candidates = screen_physios();
  // The shared drawing routine expects a mask, so the stored id is converted to a single bit here;
  // it stays 0 if the id is not in the list.
  uint32_t mask = 0;
  for (std::size_t k = 0; k < candidates.size(); ++k)
    if (candidates[k]->id == screen_manager.get_param(kReportChosen)) mask = 1u << k;
  char title[64];
  format_text(title, sizeof title, "Request Physio Report");
  // ldb-templates
  draw_report_request(title, candidates, mask, false,
               "  Ask <%s - Physio Name (eg. Tom Brackley)> to file a report on <%s - Player name(e.g.Lee Thornbury)> ?",
               "  Specify the physio you want to file a report on <%s - Player name(e.g.Lee Thornbury)>:");
}

int physio_report_screen_event(int hit) {
  const std::vector<STAFF*> candidates = screen_physios();
  const int32_t action = report_action(hit);
  if (action == STAFF_REPORT_CANCEL) return SCREEN_CLOSE_STACKED;
  // The upper bound follows the rebuilt list, which keeps the index below within it.
  if (action >= STAFF_REPORT_ROW && action < STAFF_REPORT_ROW + static_cast<int32_t>(candidates.size())) {
    // Storing an id replaces the previous choice instead of adding to it: action 12 selects
    // candidates[2] alone.
    screen_manager.set_param(kReportChosen, candidates[static_cast<std::size_t>(action - STAFF_REPORT_ROW)]->id);
    return SCREEN_REDRAW;
  }
  if (action == STAFF_REPORT_CONFIRM) {
    // The stored id is the physio given at opening or the one from the last row clicked, so
    // Confirm works without any click on a row.
    make_physio_report(staff_at(screen_manager.get_param(kReportChosen)), report_player());
    return SCREEN_CLOSE_STACKED;
  }
  return report_menubar_result(hit);
}
