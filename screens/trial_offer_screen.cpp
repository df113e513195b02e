// The trial offer of one to four weeks and the confirmation that offers the trial or
// submits a loan offer (a new one, or changed terms of one standing).
#include <algorithm>
#include <cstdio>

#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "screens/contract_screen_parts.h"
#include "screens/contract_screens.h"
#include "screens/screen_frame.h"
#include "screens/transfer_screens.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using namespace contract_parts;

namespace {

constexpr const char* kSource = "trial_offer_screen";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
// These limits clamp the stored weeks and also decide when the minus and plus cells are enabled.
constexpr int kLeastWeeks = 1, kMostWeeks = 4;

const STAFF* shown_person() { return staff_at(slot(TRIAL_SLOT_PERSON)); }

// Shared by the draw and the step handler, so a stepped row reads just like a freshly drawn one.
void weeks_text(int weeks, char* out, int size) {
  if (weeks == 1) format_text(out, static_cast<std::size_t>(size), "1 week");
  else format_text(out, static_cast<std::size_t>(size), "<%d - Number(e.g.2)> weeks", weeks);
}

// White on navy is set beforehand in case the kit colours leave either value alone. `c` must not
// be null; start_frame checks it first.
void club_title(const CLUB* c, bool long_name) {
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  club_kit_colours(c, 1, &c1, &c2);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 7, c1,
               long_name ? c->long_name : c->short_name, 0, 0, 0, -1);
}

void set_person_background(const STAFF* s) {
  if (!set_staff_background(s, 0, 0)) set_random_background();
}

// The person's background and the club's title; false (reported, the menu bar alone) for
// a missing person or club.
bool start_frame(const STAFF* s, const CLUB* c, bool long_name) {
  if (!s || !c) {
    report_failure(kSource, __LINE__);
    // The menu bar is drawn here because the callers return at once on false and never reach their
    // own draw_menubar.
    draw_menubar(4, 0);
    return false;
  }
  set_person_background(s);
  club_title(c, long_name);
  return true;
}

int32_t used_action(int widget) { return d().guio_value(widget); }

}  // namespace

// The person is kept by id and looked up again at each draw and event, so no pointer outlives this
// call. The trial starts at 2 weeks.
int open_trial_offer_screen(const STAFF* s) {
  if (!s) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_trial_offer_screen, trial_offer_event, 1)) return 0;
  set_slot(TRIAL_SLOT_PERSON, s->id);
  set_slot(TRIAL_SLOT_WEEKS, 2);
  // No row is drawn yet; the draw stores the real widget number.
  set_slot(TRIAL_SLOT_MINUS, -1);
  return 1;
}

void draw_trial_offer_screen() {
  const STAFF* s = shown_person();
  const CLUB* c = seat_club();
  if (!start_frame(s, c, false)) return;
  char text[300], name[PERSON_NAME_CAPACITY] = "";
  staff_name(s, name, sizeof name, 5);
  format_text(text, sizeof text, "Offer trial to <%s - Player Name(e.g.Dunleavy)>", name);
  add_screen_heading(text);
  // A font height of 0 would divide by zero below, so at least 1 is used. 405 is the area's
  // height, 545 - 140; a line height of 20 gives 20 rows.
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  static const uint8_t kWidths[7] = {2, 20, 2, 10, 2, 2, 2};
  const int16_t area = d().add_area(110, 140, 780, 545, 7, kWidths, std::max(1, 405 / line), nullptr, AREA_NO_MARGIN,
                                    0, -1);
  const int weeks = std::clamp(slot(TRIAL_SLOT_WEEKS), kLeastWeeks, kMostWeeks);
  format_text(text, sizeof text, "Trial Period");
  add_cell(area, 1, 0, text, 0, 0, 0, true, false, PIXEL_WHITE);
  // The minus, weeks and plus cells must be added one after another with nothing between them:
  // trial_offer_event finds them at this number, + 1 and + 2.
  const int16_t minus = add_cell(area, 2, 0, "-", TRIAL_LESS, 0, TRIAL_LESS, weeks > kLeastWeeks, true, PIXEL_WHITE);
  weeks_text(weeks, text, sizeof text);
  // TRIAL_BACK marks this cell; the step handler looks for that value at minus + 1 before it
  // changes the row.
  add_cell(area, 3, 0, text, 0, 0, TRIAL_BACK, true, true, PIXEL_WHITE);
  add_cell(area, 4, 0, "+", TRIAL_MORE, 0, TRIAL_MORE, weeks < kMostWeeks, true, PIXEL_WHITE);
  set_slot(TRIAL_SLOT_MINUS, minus);
  draw_menubar(4, 0);
  add_button_pair("Back", TRIAL_BACK, "Offer", TRIAL_OFFER);
}

// Stepping the weeks updates the drawn row in place, while Offer hands the person and weeks to the
// confirmation screen. The offer itself is made there, not here.
int trial_offer_event(int widget) {
  if (returning_from_dialog()) return 0;
  const int32_t action = used_action(widget);
  const STAFF* s = shown_person();
  switch (action) {
    case TRIAL_LESS:
    case TRIAL_MORE: {
      const int32_t minus = slot(TRIAL_SLOT_MINUS);
      // Only the row this display drew.
      if (!drew(minus, TRIAL_LESS) || !drew(minus + 1, TRIAL_BACK) || !drew(minus + 2, TRIAL_MORE))
        return SCREEN_REDRAW_AGAIN;
      // At 4 weeks a further TRIAL_MORE gives 5, clamped back to 4, so an event from a disabled
      // cell can't leave the range.
      const int weeks = std::clamp(slot(TRIAL_SLOT_WEEKS) + (action == TRIAL_MORE ? 1 : -1), kLeastWeeks, kMostWeeks);
      set_slot(TRIAL_SLOT_WEEKS, weeks);
      char text[100];
      weeks_text(weeks, text, sizeof text);
      // Sends the new text and the enabled state of both buttons, using the same tests as the
      // draw. Returning 0 then avoids a full redraw.
      send_step_row(static_cast<int16_t>(minus), TRIAL_LESS, weeks > kLeastWeeks, text, TRIAL_MORE, weeks < kMostWeeks);
      return 0;
    }
    case TRIAL_BACK:
      return SCREEN_CLOSE_STACKED;
    case TRIAL_OFFER:
      // The person may have gone since the draw, and there is then nobody to offer a trial to.
      if (!s) return SCREEN_CLOSE_STACKED;
      open_trial_confirmation(s, std::clamp(slot(TRIAL_SLOT_WEEKS), kLeastWeeks, kMostWeeks));
      return SCREEN_REDRAW;
    default:
      return menubar_handles(widget);
  }
}

// The day is today's, capped at 28 so that it exists in every month: on the 31st, a loan to month
// 1 ends on 28 February, while on the 15th it ends on the 15th.
DATE loan_end_date(int month, int year) {
  DATE end;
  end.set_date(std::min(current_date.get_day_of_month(), 28), std::clamp(month, 0, 11), year, -1);
  return end;
}

namespace {

// Serves both kinds of offer. A negative `weeks` marks a loan, and a trial passes -1 for the loan
// terms it doesn't use.
int open_confirmation(const STAFF* s, int weeks, int month, int year, int share, int cup, int own_club, int32_t offer) {
  if (!s) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_offer_confirmation, offer_confirmation_event, 1)) return 0;
  const TRANSFER_OFFER* o = offer_of(offer);
  set_slot(CONFIRM_OFFER_SLOT_PERSON, s->id);
  set_slot(CONFIRM_OFFER_SLOT_WEEKS, weeks);
  set_slot(CONFIRM_OFFER_SLOT_MONTH, month);
  set_slot(CONFIRM_OFFER_SLOT_YEAR, year);
  set_slot(CONFIRM_OFFER_SLOT_SHARE, share);
  set_slot(CONFIRM_OFFER_SLOT_CUP, cup);
  set_slot(CONFIRM_OFFER_SLOT_OWN_CLUB, own_club);
  // An offer that can't be found is stored as -1, the same as none, so the screen then treats the
  // loan as a new offer. The serial is kept to tell later whether the offer has changed.
  set_slot(CONFIRM_OFFER_SLOT_OFFER, o ? o->id : -1);
  set_slot(CONFIRM_OFFER_SLOT_SERIAL, o ? o->serial : -1);
  return 1;
}

// Tells the two kinds apart by the weeks slot alone, so a trial must never store a negative number
// there.
bool is_loan() { return slot(CONFIRM_OFFER_SLOT_WEEKS) < 0; }

}  // namespace

// The clamp also keeps the weeks positive, so a trial can't be taken for a loan: 0 becomes 1 and 9
// becomes 4.
int open_trial_confirmation(const STAFF* s, int weeks) {
  return open_confirmation(s, std::clamp(weeks, kLeastWeeks, kMostWeeks), -1, -1, -1, -1, -1, -1);
}

int open_loan_confirmation(const STAFF* s, int month, int year, int share, int cup, int own_club, int32_t offer) {
  return open_confirmation(s, -1, month, year, share, cup, own_club, offer);
}

// Words the heading and question for a trial, a new loan or changed terms. Nothing is submitted
// until offer_confirmation_event gets Yes.
void draw_offer_confirmation() {
  const STAFF* s = staff_at(slot(CONFIRM_OFFER_SLOT_PERSON));
  const CLUB* c = seat_club();
  if (!start_frame(s, c, true)) return;
  char text[400], name[PERSON_NAME_CAPACITY] = "";
  staff_name(s, name, sizeof name, 5);
  // Looked up again at each draw, so an offer that has since gone gets the wording of a new loan.
  const TRANSFER_OFFER* o = is_loan() ? offer_of(slot(CONFIRM_OFFER_SLOT_OFFER)) : nullptr;
  const CLUB* bidder = o ? club_at(o->buying_club) : nullptr;
  if (!is_loan())
    format_text(text, sizeof text, "Confirm offer to <%s - Player Name(e.g.Neil Ormsby)>", name);
  else if (o)
    format_text(text, sizeof text, "Negotiate loan offer for <%s - Player Name(e.g.Neil Ormsby)>", name);
  else
    format_text(text, sizeof text, "Confirm loan offer for <%s - Player Name(e.g.Neil Ormsby)>", name);
  add_screen_heading(text);
  // The name is fetched again in another form for the question. add_text_box gets the same string
  // as its link name, so the two must stay alike.
  staff_name(s, name, sizeof name, 1);
  const int weeks = slot(CONFIRM_OFFER_SLOT_WEEKS);
  if (!is_loan()) {
    if (weeks == 1)
      format_text(text, sizeof text, "Offer a 1 week trial to <%s - Player Name(e.g.Neil Ormsby)> ?", name);
    else
      format_text(text, sizeof text, "Offer a <%d - Number(e.g.2)> week trial to <%s - Player Name(e.g.Neil Ormsby)> ?",
                  weeks, name);
  } else if (o && bidder) {
    // The bidder's name class is passed twice, for the {} on each side of the club's name.
    format_text(text, sizeof text,
                "Negotiate {}<%s - Club Name(e.g.Carnbury)>{} loan offer for <%s - Player Name(e.g.Neil Ormsby)> ?",
                bidder->short_name_class, bidder->short_name_class, bidder->short_name, name);
  } else {
    format_text(text, sizeof text, "Submit loan offer for <%s - Player Name(e.g.Neil Ormsby)> ?", name);
  }
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  add_text_box(110, 140, 780, 545, BOX_SHADE, 0, std::max(1, 405 / line), 3, PIXEL_WHITE, text, name, LINK_PERSON,
               s->id, nullptr);
  draw_menubar(4, 0);
  add_button_pair("No", CONFIRM_OFFER_NO, "Yes", CONFIRM_OFFER_YES);
}

// No is answered before any lookup, so the screen can be left even when the person or club is
// missing. Yes checks all it needs before anything is submitted.
int offer_confirmation_event(int widget) {
  if (returning_from_dialog()) return 0;
  const int32_t action = used_action(widget);
  if (action == CONFIRM_OFFER_NO) return SCREEN_CLOSE_STACKED;
  if (action != CONFIRM_OFFER_YES) return menubar_handles(widget);
  const STAFF* s = staff_at(slot(CONFIRM_OFFER_SLOT_PERSON));
  const CLUB* c = seat_club();
  if (!s || !c || !contract_manager) return contract_screen_failure(__LINE__);
  if (!is_loan()) {
    STAFF_CONTRACT trial{};
    trial.make_trial(s, c, slot(CONFIRM_OFFER_SLOT_WEEKS));
    // Recorded with its decision date, not as agreed.
    contract_manager->make_contract_offer(trial, -1, -1, JOB_PLAYER, 1, 0);
    return SCREEN_CLOSE_STACK;
  }
  // Needed only for loans, so a missing transfer manager doesn't stop a trial.
  if (!transfer_manager) return contract_screen_failure(__LINE__);
  // The day comes from the current date at the moment of the answer, not from when the screen
  // opened.
  const DATE end = loan_end_date(slot(CONFIRM_OFFER_SLOT_MONTH), slot(CONFIRM_OFFER_SLOT_YEAR));
  const int32_t offer = slot(CONFIRM_OFFER_SLOT_OFFER);
  if (offer >= 0) {
    // An answer goes only to the offer that was shown.
    if (offer_changed(offer, slot(CONFIRM_OFFER_SLOT_SERIAL))) {
      // Nothing is sent in this case: the user is shown the change instead, and the terms entered
      // are not applied to an offer they didn't see.
      open_offer_changed_screen(offer, slot(CONFIRM_OFFER_SLOT_SERIAL));
      return SCREEN_REDRAW_AGAIN;
    }
    // Cup and own-club values are narrowed to uint8_t here and for a new offer, so they must fit 0
    // to 255; -1 would arrive as 255.
    transfer_manager->amend_loan_offer(offer, end, slot(CONFIRM_OFFER_SLOT_SHARE),
                                       static_cast<uint8_t>(slot(CONFIRM_OFFER_SLOT_CUP)),
                                       static_cast<uint8_t>(slot(CONFIRM_OFFER_SLOT_OWN_CLUB)));
    return SCREEN_CLOSE_STACK;
  }
  // No standing offer, so a new one is made in the name of the seat's club.
  transfer_manager->make_loan_offer(s, c, end, slot(CONFIRM_OFFER_SLOT_SHARE),
                                    static_cast<uint8_t>(slot(CONFIRM_OFFER_SLOT_CUP)),
                                    static_cast<uint8_t>(slot(CONFIRM_OFFER_SLOT_OWN_CLUB)));
  return SCREEN_CLOSE_STACK;
}
