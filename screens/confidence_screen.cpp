/*
 * Shows what a club or a national team thinks of its manager, as one text box made of a report
 * and, when there is one, an opinion of the players. The opening function stores the club's id,
 * and the draw and event functions turn it back into the club. Drawing gives the two request
 * buttons only to clubs, and the event function opens the matching meeting screen for them and
 * leaves other actions to the menu bar.
 */
#include "screens/confidence_screen.h"

#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "people/manager_manager.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen_manager.h"
#include "screens/board_meeting.h"
#include "screens/fa_screens.h"
#include "screens/screen_frame.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "confidence_screen";
constexpr int kConfidenceSlotClub = 0;

const CLUB* confidence_club() { return club_at(screen_manager.get_param(kConfidenceSlotClub)); }

}  // namespace

// The difference of the days may be negative and is made up by the years: from day 300 of one year
// to day 10 of the next is 365 - 290 = 75. A start later than today gives a negative count.
int32_t days_in_job(const DATE& joined, const DATE& today) {
  return (today.get_year() - joined.get_year()) * 365 + (today.get_day_of_year() - joined.get_day_of_year());
}

int open_confidence_screen(const CLUB* club) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_confidence_screen, confidence_screen_event)) return 0;
  screen_manager.set_param(kConfidenceSlotClub, club->id);
  return 1;
}

void draw_confidence_screen() {
  const CLUB* club = confidence_club();
  if (!set_club_background(club, 0, 0)) set_random_background();
  draw_menubar(4, 0);
  // Tested after the background and the menu bar are drawn, so a missing club still leaves a menu
  // bar on the screen.
  if (!club) {
    report_failure(kSource, __LINE__);
    return;
  }
  DISPLAY& d = screen_manager.served_display();
  uint16_t text_colour = PIXEL_WHITE, back_colour = PIXEL_NAVY;
  club_kit_colours(club, 1, &text_colour, &back_colour);
  char name[128] = "";
  club_name(club, 0, name, sizeof name, 3, 0);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, back_colour, 0, LAYOUT_CENTRED, 7, text_colour,
             name, 0, 0, 0, -1);
  const bool national = is_national_team(club);
  char text[80];
  format_text(text, sizeof text, national ? "F.A. Confidence" : "Board Confidence");
  add_screen_heading(text);
  if (!national) {
    format_text(text, sizeof text, "Board Request");
    d.add_guio(GUIO_CLICKABLE, 110, 130, 235, 150, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0, LAYOUT_CENTRED, 1,
               PIXEL_WHITE, text, 0, CONFIDENCE_BOARD_REQUEST, 0, -1);
    format_text(text, sizeof text, "FA Request");
    d.add_guio(GUIO_CLICKABLE, 240, 130, 365, 150, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0, LAYOUT_CENTRED, 1,
               PIXEL_WHITE, text, 0, CONFIDENCE_FA_REQUEST, 0, -1);
  }
  // The days count from the seat manager's start at his club, for a national team too.
  const STAFF* m = menubar_owner();
  DATE joined;
  if (m) joined = m->club_job_date;
  // Without a seat manager the count is 0 and the unset date is not used.
  const int32_t days = m ? days_in_job(joined, current_date) : 0;
  COMP_TEXT message;
  COMP_TEXT opinion;
  // Without a manager manager the message stays empty and the box is drawn with no report.
  if (manager_manager) {
    manager_manager->confidence_report(club, days, &message);
    if (manager_manager->player_assessment(&opinion, club, nullptr) > 0 && opinion.get_text()) {
      message.append_text("\n\n");
      message.append_text(opinion.get_text());
      // Only the opinion's characters were appended above, so its links are added to the message
      // one by one; nodes without data are skipped.
      for (LLIST_NODE* n = opinion.links ? opinion.links->first : nullptr; n; n = n->next)
        if (const auto* link = static_cast<const COMP_TEXT_LINK*>(n->data))
          message.add_link(link->key, link->link_kind, link->link_target);
    }
  }
  // The record holds the address of message, which therefore has to exist until the box has been
  // added.
  TEXT_BOX_DESC box{110, 155, 780, 540, BOX_SHADE, 0, 16, 4, PIXEL_WHITE, &message};
  add_text_box_from_record(box);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

int confidence_screen_event(int widget) {
  const DISPLAY& d = screen_manager.served_display();
  // A widget without a value of its own falls back to the pending action, as does an invalid
  // widget.
  const int32_t action = d.valid_guio(widget) && d.guio_value(widget) ? d.guio_value(widget) : screen_manager.pending_action;
  const CLUB* club = confidence_club();
  // The meetings are a club's: a national team's screen draws no request buttons and
  // takes no request either.
  if ((action == CONFIDENCE_BOARD_REQUEST || action == CONFIDENCE_FA_REQUEST) && club && !is_national_team(club)) {
    if (action == CONFIDENCE_BOARD_REQUEST) open_board_meeting_screen(club);
    else open_fa_meeting_screen(club);
    return SCREEN_REDRAW;
  }
  return menubar_handles(widget);
}
