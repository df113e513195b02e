// The answers given on the transfer bid screen: the Yes/No dialog that carries one out,
// the reject screen with its reasons and "Reject All Bids", and the message shown when the
// club may not refuse, counter or delay a bid. The stored offer is looked up by id and
// its serial compared again at Yes: terms changed in between are never answered.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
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
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/contract_screen_parts.h"
#include "screens/screen_frame.h"
#include "screens/transfer_bid_screen.h"
#include "screens/transfer_dialogs.h"
#include "screens/transfer_screens.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using contract_parts::d;
using contract_parts::offer_changed;
using contract_parts::offer_of;
using contract_parts::set_slot;
using contract_parts::slot;

namespace {

// Goes into each failure report together with __LINE__, so a report points at the screen that had
// nothing to draw.
constexpr const char* kAnswersSource = "transfer_answers";
constexpr uint32_t kFrame = BOX_FILL | BOX_FRAME;
constexpr int kTextSize = 700;
// The texts of the buttons, passed to the formatter through a variable.
// ldb-templates
[[maybe_unused]] constexpr const char* kAnswerButtons[] = {"No", "Yes", "Reject All Bids", "Back"};

// The bid of a dialog's first slot: the seat's bid in progress, a stored offer, or none.
TRANSFER_OFFER* bid_of(int32_t bid) {
  // The in-progress marker is tested before the sign, so it is recognised whatever its value; of
  // the remaining values the negative ones mean no bid and are not looked up.
  if (bid == ANSWER_BID_IN_PROGRESS) return seat_bid_in_progress();
  return bid >= 0 ? offer_of(bid) : nullptr;
}
// After an answer the bid in progress goes; a stored offer passed as the bid stays.
void drop_answered_bid(int32_t bid) {
  if (bid == ANSWER_BID_IN_PROGRESS) drop_bid_in_progress();
}
CLUB* seat_club() { return club_of(menubar_owner()); }
// A null person gives an empty string, since the buffer starts empty and is then left alone.
std::string person_name(const STAFF* s, int style) {
  char name[PERSON_NAME_CAPACITY] = "";
  if (s) staff_name(s, name, sizeof name, style);
  return name;
}
// A player on a trial contract counts as having no club here. The dialog then shows an empty club
// name for him, and set_price leaves him untouched.
const CLUB* his_club(const STAFF* s) {
  const STAFF_CONTRACT* k = s && contract_manager ? contract_manager->get_contract(s) : nullptr;
  return k && contract_type(*k) != CONTRACT_TRIAL ? club_at(k->club) : nullptr;
}

// The random picture also steps in when the player's own background can't be set, so the screen
// gets a background either way.
void answer_background(const STAFF* s) {
  if (!s || !set_staff_background(s, 0, 0)) set_random_background();
}
// The title box: the manager's club's full name in its home colours.
void answer_title() {
  const CLUB* mc = seat_club();
  // White on navy stays in force when the seat has no club. Otherwise the kit colours overwrite
  // both: c2 fills the box and c1 writes the text.
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  if (mc) club_kit_colours(mc, 1, &c1, &c2);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kFrame, c2, 0, LAYOUT_CENTRED, 7, c1, mc ? mc->long_name : "", 0, 0,
               0, -1);
}
void answer_heading(const char* text) {
  d().add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text, 0, 0, 0, -1);
}
// The 405 is the height of the body box, 545 - 140. A font 20 high gives 405 / 20 = 20 rows. A
// height of 0 or less is taken as 1 to avoid dividing by zero, and a font taller than the box
// still gives one row.
int text_rows() {
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  return std::max(1, 405 / line);
}
void answer_body(const COMP_TEXT& text) {
  // The drawing is done on a copy, which keeps the caller's text const.
  COMP_TEXT copy(text);
  const int rows = text_rows();
  const int16_t box = d().add_area(110, 140, 780, 545, 1, nullptr, rows, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  copy.draw(box, 110, 780, &row, 3, PIXEL_WHITE, 0, rows);
}
// The button bar: the buttons' templates, actions (0 greyed) and relative widths.
void answer_buttons(const std::vector<const char*>& texts, const std::vector<int32_t>& actions,
                    const std::vector<uint8_t>& widths) {
  // The three vectors run in parallel and must have the same length: the loop counts by texts and
  // indexes actions unchecked, and the area reads one width for each text.
  draw_menubar(4, 0);
  const int16_t bar = d().add_area(100, 555, 790, 590, static_cast<int>(texts.size()), widths.data(), 1, nullptr,
                                   AREA_NO_MARGIN, 0, -1);
  char text[100];
  for (std::size_t i = 0; i < texts.size(); ++i) {
    format_text(text, sizeof text, texts[i]);
    add_dialog_button(bar, static_cast<int>(i), text, actions[i], actions[i] != 0);
  }
}
// Tells an event handler what was asked for. A valid widget with a non-zero id gives that id;
// otherwise the screen manager's pending action stands. A result of 0 therefore means that no
// button was used and nothing is pending. The value is the widget's item, such as the reason
// number of a clicked line, or 0 for an invalid widget.
int32_t used_action(int widget, int32_t* value) {
  const DISPLAY& disp = d();
  const bool used = disp.valid_guio(widget);
  *value = used ? disp.guio_item(widget) : 0;
  return used && disp.guio_id(widget) ? disp.guio_id(widget) : screen_manager.pending_action;
}
// The public flag an answer passes: 1 for an offer made public by choice.
int public_flag(const TRANSFER_OFFER* shown) { return shown && shown->public_bid == 2 ? 1 : 0; }

// The price and squad status the player is left with after a rejection or a counter.
void set_price(const STAFF* s, int32_t price, int status) {
  // Going through his_club means that a player with no contract, or only a trial one, is skipped
  // without a report. The listing is passed back as the contract has it, so the callers decide
  // only price and status.
  const CLUB* club = his_club(s);
  const STAFF_CONTRACT* k = s && contract_manager ? contract_manager->get_contract(s) : nullptr;
  if (!club || !k) return;
  int changed = 0;
  transfer_manager->set_price_and_status(s, club, price, &changed, status, k->listing, 0);
}
int32_t exchange_price(const TRANSFER_OFFER& b) {
  // The total is limited as a 64-bit number before the cast: 3,000,000,000 becomes 2,147,483,647
  // instead of wrapping to a negative price, and a total below zero becomes 0.
  return static_cast<int32_t>(std::clamp<int64_t>(b.get_total_value(1, 0, 0, 0), 0, INT32_MAX));
}

// Each of the three screens: stacked, its four slots in order; 1 when it opened.
int open_answer_screen(ScreenDraw draw, ScreenEvent event, std::array<int32_t, 4> slots) {
  // The slots are filled only once the screen is open. When opening is refused, no slot is written
  // and the caller gets 0.
  if (!screen_manager.open_screen(draw, event, 1)) return 0;
  for (std::size_t i = 0; i < slots.size(); ++i) set_slot(static_cast<int>(i), slots[i]);
  return 1;
}
// The offer a screen shows: the bid of its first slot, else the stored offer of the slot.
const TRANSFER_OFFER* shown_offer(int offer_slot) {
  // The slot of the stored offer is a parameter because the screens keep it in different places:
  // the answer dialog in its third slot, the refused screen in its fourth.
  const TRANSFER_OFFER* b = bid_of(slot(ANSWER_SLOT_BID));
  return b ? b : offer_of(slot(offer_slot));
}

// The stored offer changed since its terms were seen: the bid goes and the changed-offer
// view opens in place of the answer.
int answer_changed(int32_t bid, int32_t offer, int32_t serial) {
  // The bid is dropped first, as it was made against terms that no longer stand. If the
  // changed-offer view can't open, the whole stack closes, so the outdated question does not stay
  // up.
  drop_answered_bid(bid);
  return open_offer_changed_screen(offer, serial) ? SCREEN_REDRAW : SCREEN_CLOSE_STACK;
}

}  // namespace

// ---- the answer dialog ----

int open_offer_answer_dialog(int32_t bid, int answer, int32_t offer) {
  // Takes the serial as it is now, so only changes made after the dialog opens are noticed. A
  // caller whose user saw the terms earlier passes that earlier serial to
  // open_offer_answer_dialog_seen. With no stored offer, as for a new bid, the serial is -1.
  const TRANSFER_OFFER* o = offer_of(offer);
  return open_offer_answer_dialog_seen(bid, answer, offer, o ? o->serial : -1);
}

int open_offer_answer_dialog_seen(int32_t bid, int answer, int32_t offer, int32_t serial) {
  // The values must stand in the order of the ANSWER_SLOT_ constants, since open_answer_screen
  // numbers them from 0 by position.
  return open_answer_screen(draw_offer_answer_dialog, offer_answer_dialog_event, {bid, answer, offer, serial});
}

void draw_offer_answer_dialog() {
  // The bid takes precedence over the stored offer, so a question about a counter is worded from
  // the new terms.
  const TRANSFER_OFFER* o = shown_offer(ANSWER_SLOT_OFFER);
  const STAFF* s = o ? staff_at(o->person) : nullptr;
  answer_background(s);
  // Without an offer and its player there is nothing to ask. Only the menubar is drawn, with no
  // Yes button that could answer.
  if (!o || !s) {
    report_failure(kAnswersSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  answer_title();
  const std::string name = person_name(s, 1);
  char text[kTextSize];
  format_text(text, sizeof text, o->loan ? "Loan offer for <%s - Player Name(e.g.Neil Ormsby)>"
                                         : "Transfer offer for <%s - Player Name(e.g.Neil Ormsby)>",
              name.c_str());
  answer_heading(text);
  const CLUB* his = his_club(s);
  const CLUB* buyer = club_at(o->buying_club);
  // Class 100 and an empty name stand in for a club that can't be found, so the formatter still
  // gets every argument. Each club name takes its class twice, once for the marker before it and
  // once for the marker after it.
  const int his_cls = his ? his->short_name_class : 100, buyer_cls = buyer ? buyer->short_name_class : 100;
  const char* his_name = his ? his->short_name : "";
  const char* buyer_name = buyer ? buyer->short_name : "";
  // The club the question mentions, kept for its link below. It stays null for the questions that
  // name only the player.
  const CLUB* named = nullptr;
  switch (slot(ANSWER_SLOT_CODE)) {
    case ANSWER_CODE_SUBMIT: {
      DATE when;
      // A return of 0 means that a date was found. Without one, the question falls back to the
      // plain wording even when the timing asks for a date.
      const bool dated = transfer_manager->get_completion_date(o, &when) == 0;
      char date[100] = "";
      if (dated) when.format_long_weekday_date_year(date, sizeof date, 255);
      // Only the low four bits choose the wording: a timing of 0x12 counts as 2 and gives the
      // end-of-season text. In the argument lists below, the numbers for the {} markers come
      // first, in the order of the markers, and the strings follow.
      const int timing = o->timing & 0x0F;
      if (timing == 1 && dated)
        format_text(text, sizeof text,
                    "Submit transfer bid for <%s - Player Name(e.g.Neil Ormsby)> to {}<%s - Club name(e.g.Falkirk)>{} "
                    "? \n\nThis transfer can not be completed until {}<%s - Date String(e.g.10th May 1998)>.",
                    his_cls, his_cls, 100, name.c_str(), his_name, date);
      else if (timing == 2 && dated)
        format_text(text, sizeof text,
                    "Submit transfer bid for <%s - Player Name(e.g.Neil Ormsby)> to {}<%s - Club name 1(e.g.Falkirk)>{} "
                    "? \n\nThis transfer will be suspended until {}<%s - Date String(e.g.10th May 1998)> after {}<%s - "
                    "Club Name 2(e.g.Falkirk)>{s} season has finished.",
                    his_cls, his_cls, 100, his_cls, his_cls, name.c_str(), his_name, date, his_name);
      else
        format_text(text, sizeof text,
                    "Submit transfer bid for <%s - Player Name(e.g.Neil Ormsby)> to {}<%s - Club name(e.g.Falkirk)>{} ?",
                    his_cls, his_cls, name.c_str(), his_name);
      named = his;
      break;
    }
    case ANSWER_CODE_CANCEL:
      format_text(text, sizeof text, "Cancel transfer bid for <%s - Player Name(e.g.Neil Ormsby)> ?", name.c_str());
      break;
    case ANSWER_CODE_REJECT:
      format_text(text, sizeof text,
                  "Reject {}<%s - Club Name(e.g.Celtic)>{} loan offer for <%s - Player Name(e.g.Neil Ormsby)> ?",
                  buyer_cls, buyer_cls, buyer_name, name.c_str());
      named = buyer;
      break;
    case ANSWER_CODE_NEGOTIATE:
      format_text(text, sizeof text, "Negotiate transfer bid for <%s - Player Name(e.g.Neil Ormsby)> ?", name.c_str());
      break;
    case ANSWER_CODE_ACCEPT:
      if (o->loan) {
        format_text(text, sizeof text,
                    "Accept {}<%s - Club Name(e.g.Celtic)>{} loan offer for <%s - Player Name(e.g.Neil Ormsby)> ?",
                    buyer_cls, buyer_cls, buyer_name, name.c_str());
        named = buyer;
      } else {
        format_text(text, sizeof text, "Accept transfer bid for <%s - Player Name(e.g.Neil Ormsby)> ?", name.c_str());
      }
      break;
    case ANSWER_CODE_DELAY:
      format_text(text, sizeof text,
                  "Delay decision over transfer bid for <%s - Player Name(e.g.Neil Ormsby)> from {}<%s - Club "
                  "name(e.g.Falkirk)>{} ?",
                  his_cls, his_cls, name.c_str(), his_name);
      named = his;
      break;
    default:
      // The buffer still holds the heading at this point, so it is emptied; otherwise the heading
      // would appear again as the question.
      report_failure(kAnswersSource, __LINE__);
      text[0] = 0;
      break;
  }
  COMP_TEXT question(text);
  // The links use the same strings that were formatted into the question, so the name and its link
  // agree.
  question.add_link(name.c_str(), LINK_PERSON, s->id);
  if (named) question.add_link(named->short_name, LINK_CLUB, named->id);
  answer_body(question);
  answer_buttons({"No", "Yes"}, {ANSWER_NO, ANSWER_YES}, {3, 1});
}

// Runs the chosen answer in stages: first the stale check and No, then the check that the stored
// offer still stands, then the call into the transfer manager. The offer pointers are looked up
// afresh from their ids on each event and not kept between events.
int offer_answer_dialog_event(int widget) {
  int32_t value = 0;
  const int32_t action = used_action(widget, &value);
  const int32_t bid = slot(ANSWER_SLOT_BID), offer = slot(ANSWER_SLOT_OFFER), serial = slot(ANSWER_SLOT_SERIAL);
  const int code = slot(ANSWER_SLOT_CODE);
  // Back from the changed-offer view: nothing is left to answer.
  if (action == 0 && offer >= 0 && offer_changed(offer, serial)) return SCREEN_CLOSE_STACK;
  // No leaves a bid in progress as it is, so the user returns to his terms. Only an answer carried
  // out, or a changed offer, drops the bid.
  if (action == ANSWER_NO) return SCREEN_CLOSE_STACKED;
  if (action != ANSWER_YES) return menubar_handles(widget);
  if (!transfer_manager) return SCREEN_CLOSE_STACK;
  TRANSFER_OFFER* b = bid_of(bid);
  TRANSFER_OFFER* stored = offer_of(offer);
  // A submitted bid needs no stored offer, so it passes this check. For the other codes stored is
  // non-null from here on, and the cases below rely on that.
  if (code != ANSWER_CODE_SUBMIT && (!stored || offer_changed(offer, serial))) return answer_changed(bid, offer, serial);
  // Only an offer that is unanswered or in negotiation can be accepted or countered. One that has
  // moved on to another state is treated like changed terms.
  const bool bargaining =
      stored && (stored->state == TRANSFER_STATE_UNANSWERED || stored->state == TRANSFER_STATE_NEGOTIATING);
  if ((code == ANSWER_CODE_NEGOTIATE || code == ANSWER_CODE_ACCEPT) && !bargaining) return answer_changed(bid, offer, serial);
  // Read before the switch, ahead of the calls that may alter the offer.
  const int flag = public_flag(b ? b : stored);
  switch (code) {
    case ANSWER_CODE_SUBMIT:
      if (b) transfer_manager->add_transfer_offer(b);
      break;
    case ANSWER_CODE_CANCEL: {
      // The same code serves both sides of a bid: the buying club withdraws its own offer, and
      // anyone else rejects it.
      const CLUB* mc = seat_club();
      if (mc && stored->buying_club == mc->id) transfer_manager->withdraw_offer(offer, flag, 0);
      else transfer_manager->reject_offer(offer, flag, 0);
      break;
    }
    case ANSWER_CODE_REJECT:
      transfer_manager->reject_loan_offer(offer, flag, 0);
      break;
    case ANSWER_CODE_NEGOTIATE: {
      if (!b) break;
      // The old fee and the new terms are copied before negotiate_offer, which receives the stored
      // offer and may change it. With a stored fee of 500,000 and terms of 650,000, the player's
      // price becomes the total value of the new terms; with equal fees his price is left alone.
      // The -1 is passed where a rejection would pass a squad status.
      const int32_t fee = stored->fee;
      const TRANSFER_OFFER terms = *b;
      transfer_manager->negotiate_offer(stored, terms, flag);
      if (terms.fee != fee) set_price(staff_at(terms.person), exchange_price(terms), -1);
      break;
    }
    case ANSWER_CODE_ACCEPT:
      if (stored->loan) transfer_manager->accept_loan_offer(offer, flag);
      else transfer_manager->accept_offer(offer, flag);
      break;
    case ANSWER_CODE_DELAY:
      transfer_manager->delay_offer(stored, seat_club(), 8);
      break;
    default:
      break;
  }
  // Comes after the switch because submitting and negotiating still read the bid there.
  drop_answered_bid(bid);
  return SCREEN_CLOSE_STACK;
}

// ---- the reject screen ----

bool reject_reason_choosable(int reason, const TRANSFER_OFFER* offer) {
  // Three reasons are open for any offer. Four more depend on the transfer manager's judgement of
  // this offer and are refused when there is no manager. An unknown number is refused as well.
  switch (reason) {
    case REFUSAL_REASON_NONE:
    case REFUSAL_REASON_KEY_PLAYER:
    case REFUSAL_REASON_FIRST_TEAM:
      return true;
    case REFUSAL_REASON_PROSPECT:
    case REFUSAL_REASON_SAME_DIVISION:
    case REFUSAL_REASON_UNACCEPTABLE:
    case REFUSAL_REASON_RIVAL:
      return transfer_manager && transfer_manager->refusal_reason_applies(reason, offer);
    default:
      return false;
  }
}

// Counts only unanswered bids for this player, with each id looked up again. Offers in negotiation
// are left out, so they neither bring up "Reject All Bids" nor are rejected by it.
std::vector<int32_t> pending_bids(const STAFF* s) {
  std::vector<int32_t> out;
  if (!s || !transfer_manager) return out;
  for (const int32_t id : transfer_manager->get_staff_offers(s))
    if (const TRANSFER_OFFER* o = offer_of(id); o && o->person == s->id && o->state == TRANSFER_STATE_UNANSWERED)
      out.push_back(id);
  return out;
}

namespace {
// "Reject All Bids" may be given: the reason holds for every pending bid.
bool reject_all_allowed(const std::vector<int32_t>& pending, int reason) {
  // One bid the reason does not fit is enough to refuse the whole action. An empty list would pass
  // the loop, so it is refused separately at the end.
  for (const int32_t id : pending)
    if (!reject_reason_choosable(reason, offer_of(id))) return false;
  return !pending.empty();
}
}  // namespace

int open_reject_bid_screen(int32_t bid, int32_t offer, int reason, int32_t serial) {
  // The offer comes second here and the reason third, unlike the order of the answer dialog. The
  // list must follow the REJECT_SLOT_ constants.
  return open_answer_screen(draw_reject_bid_screen, reject_bid_screen_event, {bid, offer, reason, serial});
}

void draw_reject_bid_screen() {
  // Drawn from the stored offer, not from a bid in progress, because the stored offer is what gets
  // rejected.
  const TRANSFER_OFFER* stored = offer_of(slot(REJECT_SLOT_OFFER));
  const STAFF* s = stored ? staff_at(stored->person) : nullptr;
  answer_background(s);
  if (!stored || !s) {
    report_failure(kAnswersSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  answer_title();
  const std::string name = person_name(s, 1);
  char text[kTextSize];
  format_text(text, sizeof text, "Transfer offer for <%s - Player Name(e.g.Neil Ormsby)>", name.c_str());
  answer_heading(text);
  // The first column is a narrow margin; the texts all go into the second, twenty times as wide.
  static const uint8_t kWidths[2] = {1, 20};
  const int rows = text_rows();
  const int16_t grid = d().add_area(110, 140, 780, 545, 2, kWidths, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Reject transfer bid for <%s - Player Name(e.g.Neil Ormsby)> ?", name.c_str());
  contract_parts::add_cell(grid, 1, 0, text, 0, 0, 0, true, false, PIXEL_WHITE);
  format_text(text, sizeof text, "Reason:-");
  contract_parts::add_cell(grid, 1, 2, text, 0, 0, 0, true, false, PIXEL_WHITE);
  const int chosen = slot(REJECT_SLOT_REASON);
  int row = 4;
  for (const int reason : REJECT_REASONS) {
    // Reasons that don't fit are left off. A font 45 high gives 405 / 45 = 9 rows, so rows 4 to 8
    // hold five reasons.
    if (row >= rows) break;
    TRANSFER_MANAGER::format_refusal_reason(reason, text, sizeof text);
    // Tested before the choosable check, so the current choice stays yellow even if it has ceased
    // to apply. The yellow and grey lines carry action 0 and can't be clicked; a white one carries
    // its reason as the item, which the event handler gets as the value.
    if (reason == chosen)
      contract_parts::add_cell(grid, 1, row, text, 0, 0, 0, true, false, PIXEL_YELLOW);
    else if (!reject_reason_choosable(reason, stored))
      contract_parts::add_cell(grid, 1, row, text, 0, 0, 0, false, false, PIXEL_GREY);
    else
      contract_parts::add_cell(grid, 1, row, text, REJECT_REASON, reason, 0, true, false, PIXEL_WHITE);
    ++row;
  }
  const std::vector<int32_t> pending = pending_bids(s);
  // With a single pending bid the extra button would only repeat Yes. When it is shown, its action
  // is 0, and so greyed, if the chosen reason fails for one of the bids; choosing another reason
  // redraws the screen and decides this anew.
  if (pending.size() > 1)
    answer_buttons({"No", "Reject All Bids", "Yes"},
                   {REJECT_NO, reject_all_allowed(pending, chosen) ? REJECT_ALL : 0, REJECT_YES}, {2, 1, 1});
  else
    answer_buttons({"No", "Yes"}, {REJECT_NO, REJECT_YES}, {3, 1});
}

int reject_bid_screen_event(int widget) {
  int32_t value = 0;
  const int32_t action = used_action(widget, &value);
  const int32_t bid = slot(REJECT_SLOT_BID), offer = slot(REJECT_SLOT_OFFER), serial = slot(REJECT_SLOT_SERIAL);
  const int reason = slot(REJECT_SLOT_REASON);
  if (action == 0 && offer_changed(offer, serial)) return SCREEN_CLOSE_STACK;
  switch (action) {
    case REJECT_NO:
      return SCREEN_CLOSE_STACKED;
    case REJECT_REASON: {
      // Only a reason the screen offers for the offer now.
      const TRANSFER_OFFER* stored = offer_of(offer);
      // The number must be one of the listed reasons and must still apply, since the offer's
      // situation can change between drawing and clicking. Otherwise the old choice stays and the
      // screen is merely redrawn.
      if (stored && std::find(std::begin(REJECT_REASONS), std::end(REJECT_REASONS), value) != std::end(REJECT_REASONS) &&
          reject_reason_choosable(value, stored))
        set_slot(REJECT_SLOT_REASON, value);
      return SCREEN_REDRAW_AGAIN;
    }
    case REJECT_YES:
    case REJECT_ALL: {
      TRANSFER_OFFER* stored = offer_of(offer);
      // Both buttons need the offer to be stored, unchanged, and unanswered or in negotiation.
      // This runs before the price is worked out, so stored can be used freely below.
      if (!transfer_manager || !stored || offer_changed(offer, serial) ||
          (stored->state != TRANSFER_STATE_UNANSWERED && stored->state != TRANSFER_STATE_NEGOTIATING))
        return answer_changed(bid, offer, serial);
      const STAFF* s = staff_at(stored->person);
      const TRANSFER_OFFER* b = bid_of(bid);
      // Without a bid the stored offer stands in for it. The fees are then equal, and the price
      // below is the player's own value.
      if (!b) b = stored;
      // With a stored fee of 500,000 and a bid of 500,000, the price is the player's value, or 0
      // when he can't be found. With a bid of 650,000, it is the total value of that bid.
      const int32_t price = b->fee == stored->fee ? (s ? s->value : 0) : exchange_price(*b);
      // Worked out together with the price and flag before any rejection, since rejecting may
      // change the offers they are read from. Only a status above 0 is passed on; otherwise
      // set_price gets -1.
      const int status = transfer_manager->refusal_reason_status(s, reason);
      const int flag = public_flag(b);
      if (action == REJECT_YES) {
        transfer_manager->reject_offer(offer, flag, reason);
        set_price(s, price, status > 0 ? status : -1);
      } else {
        const std::vector<int32_t> pending = pending_bids(s);
        // The list is built again at the click, because bids may have come or gone since the
        // drawing. With fewer than two left, or a reason that no longer fits them all, nothing is
        // changed and the screen is redrawn.
        if (pending.size() < 2 || !reject_all_allowed(pending, reason)) return SCREEN_REDRAW_AGAIN;
        // Set once for the player and not once per bid, before the first rejection.
        set_price(s, price, status > 0 ? status : -1);
        // Each is looked up again: a rejection may have changed the others.
        for (const int32_t id : pending)
          if (const TRANSFER_OFFER* o = offer_of(id); o && s && o->person == s->id && o->state == TRANSFER_STATE_UNANSWERED)
            transfer_manager->reject_offer(id, 0, reason);
      }
      // Last, because b may point at the bid in progress.
      drop_answered_bid(bid);
      return SCREEN_CLOSE_STACK;
    }
    default:
      break;
  }
  return menubar_handles(widget);
}

// ---- the answer refused ----

int open_answer_refused_screen(int32_t bid, int answer, int reason, int32_t offer) {
  // This screen only informs: it keeps no serial and uses the common message handler, so no offer
  // is changed from it.
  return open_answer_screen(draw_answer_refused_screen, message_screen_event, {bid, answer, reason, offer});
}

void draw_answer_refused_screen() {
  const TRANSFER_OFFER* o = shown_offer(REFUSED_SLOT_OFFER);
  const STAFF* s = o ? staff_at(o->person) : nullptr;
  answer_background(s);
  const CLUB* mc = seat_club();
  // The seat's club is required as well, because the board's message names and links it.
  if (!o || !s || !mc) {
    report_failure(kAnswersSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  answer_title();
  const CLUB* buyer = club_at(o->buying_club);
  const int cls = buyer ? buyer->short_name_class : 100;
  char text[kTextSize];
  format_text(text, sizeof text, "{}<%s - Club Name(e.g.Chelsea)>{} bid for <%s - Player Name(e.g.Neil Ormsby)>", cls,
              cls, buyer ? buyer->short_name : "", person_name(s, 5).c_str());
  answer_heading(text);
  const int answer = slot(REFUSED_SLOT_ANSWER);
  // Index into both text tables, whose entries must stay in the order rejected, negotiated,
  // delayed. An answer other than negotiate or delay takes the first text.
  const int which = answer == ANSWER_CODE_NEGOTIATE ? 1 : answer == ANSWER_CODE_DELAY ? 2 : 0;
  const std::string name = person_name(s, 1);
  COMP_TEXT message;
  // Reason 27 selects the release clause texts, which name and link the player. Any other reason
  // gets the board's texts, which name and link the seat's club.
  if (slot(REFUSED_SLOT_REASON) == 27) {
    // ldb-templates
    static const char* const kClause[3] = {
        "This offer may not be rejected as its value meets <%s - Player(e.g.Neil Ormsby)>{s} release clause fee.",
        "This offer may not be negotiated as its value meets <%s - Player(e.g.Neil Ormsby)>{s} release clause fee.",
        "This offer may not be delayed as its value meets <%s - Player(e.g.Neil Ormsby)>{s} release clause fee."};
    format_text(text, sizeof text, kClause[which], 100, name.c_str());
    message.set_text(text);
    message.add_link(name.c_str(), LINK_PERSON, s->id);
  } else {
    // ldb-templates
    static const char* const kBoard[3] = {
        "The {}<%s - Club Name(e.g.Falkirk)>{} board can not allow this transfer to be rejected due to the current "
        "poor state of the club's finances.",
        "The {}<%s - Club Name(e.g.Falkirk)>{} board can not allow this transfer to be negotiated due to the current "
        "poor state of the club's finances.",
        "The {}<%s - Club Name(e.g.Falkirk)>{} board can not allow this transfer to be delayed due to the current "
        "poor state of the club's finances."};
    format_text(text, sizeof text, kBoard[which], mc->long_name_class, mc->long_name_class, mc->long_name);
    message.set_text(text);
    message.add_link(mc->long_name, LINK_CLUB, mc->id);
  }
  answer_body(message);
  answer_buttons({"Back"}, {REFUSAL_BACK}, {1});
}
