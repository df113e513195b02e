// The loan bid screen: when the loan ends, what share of the player's wage the borrower
// pays, and whether he may play in cup matches and against his own club. Three uses: a
// new loan bid, the answer to a counter-proposal on the manager's bid, and the owning
// club's answer to another club's bid. Offers are held by id and serial and looked up at
// every use.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "database/staff_contract.h"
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
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/contract_screen_parts.h"
#include "screens/contract_screens.h"
#include "screens/screen_frame.h"
#include "screens/transfer_news_parts.h"
#include "screens/transfer_screens.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/market_people.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using namespace contract_parts;

namespace {

constexpr const char* kSource = "loan_bid_screen";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr int kText = 700;
// The slots of a set of terms follow one another in this order; put_terms, same_terms and
// copy_terms address them by offset from the first.
constexpr int kTerms = 5;  // share, end month, end year, cup matches, own club

// The value is the widget's item, or 0 when the event has no valid widget; only the wage links
// make use of it.
int32_t used_action(int widget, int32_t* value) {
  *value = d().valid_guio(widget) ? d().guio_item(widget) : 0;
  return widget_action(widget);
}

const STAFF* loan_player() { return staff_at(slot(LOAN_SLOT_PLAYER)); }
int share() { return std::max(0, slot(LOAN_SLOT_SHARE)); }
// Months counted through from year 0, with the month running 0 to 11, so ends compare and step as
// plain numbers: month 11 of 2001 is 24023, and one more is 24024, month 0 of 2002.
int end_index() { return slot(LOAN_SLOT_YEAR) * 12 + slot(LOAN_SLOT_MONTH); }
int first_index() { return slot(LOAN_SLOT_FIRST_YEAR) * 12 + slot(LOAN_SLOT_FIRST_MONTH); }
int last_index() { return slot(LOAN_SLOT_LAST_YEAR) * 12 + slot(LOAN_SLOT_LAST_MONTH); }
bool has_offer() { return slot(LOAN_SLOT_OFFER) >= 0; }
// A new bid has no offer, so it is neither this nor owner_view; with an offer exactly one of the
// two holds. The buttons and the events both branch on these.
bool answering_counter() { return has_offer() && slot(LOAN_SLOT_COUNTER) != 0; }
bool owner_view() { return has_offer() && slot(LOAN_SLOT_COUNTER) == 0; }
// The wage the share stands for.
int64_t share_wage() { return int64_t{share()} * slot(LOAN_SLOT_WAGE) / 100; }

// Compares the terms on screen with a remembered set, which decides whether Reset and Negotiated
// Bid are on and whether the owner is offered Accept or Negotiate.
bool same_terms(int a, int b) {
  for (int i = 0; i < kTerms; ++i)
    if (slot(a + i) != slot(b + i)) return false;
  return true;
}
void copy_terms(int to, int from) {
  for (int i = 0; i < kTerms; ++i) set_slot(to + i, slot(from + i));
}

// The terms of a loan contract into the five slots from the first.
void put_terms(int first, const STAFF_CONTRACT& k, int32_t wage) {
  const DATE end(k.end);
  // Rounded to the nearest ten to suit the steps of the - and + buttons: 34 becomes 30, 35 becomes
  // 40.
  set_slot(first, (loan_wage_share(k.wage, wage) + 5) / 10 * 10);
  set_slot(first + 1, end.get_month());
  set_slot(first + 2, end.get_year());
  set_slot(first + 3, k.release_clauses[0] ? 1 : 0);
  set_slot(first + 4, k.release_clauses[1] ? 1 : 0);
}

// The club of his main contract, a trial aside.
const CLUB* his_club(const STAFF* s) { return market_people::owning_club(s); }

// Asked anew from the month and year slots at each call. Drawing uses it to switch buttons off and
// the event uses it again before acting, so both follow one rule.
bool end_allowed(const STAFF* s) {
  if (!transfer_manager) return false;
  const DATE end = loan_end_date(slot(LOAN_SLOT_MONTH), slot(LOAN_SLOT_YEAR));
  return transfer_manager->can_end_loan(his_club(s), s, nullptr, &end, 1);
}

// The offer the screen answers, while its slot still holds the one it showed.
TRANSFER_OFFER* shown_offer() {
  // The id alone is not enough, as its place may since hold another offer; the serial must match
  // too. A withdrawn offer counts as gone.
  const int32_t id = slot(LOAN_SLOT_OFFER);
  TRANSFER_OFFER* o = offer_of(id);
  return o && o->serial == slot(LOAN_SLOT_SERIAL) && o->state != TRANSFER_STATE_WITHDRAWN ? o : nullptr;
}

// 0 without a contract; loan_wage_share and share_wage both cope with that wage.
int32_t present_wage(const STAFF* s) {
  const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(s) : nullptr;
  return k ? k->wage : 0;
}

// The club must not be null. The bidder is named only when it is another club than the seat's,
// which is the owner's view; the manager's own bid gets the shorter heading.
void title_and_heading(const STAFF* s, const CLUB* c, const TRANSFER_OFFER* o) {
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  club_kit_colours(c, 1, &c1, &c2);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 7, c1, c->short_name, 0, 0, 0, -1);
  char text[kText];
  const std::string name = person_name(s, 5);
  const CLUB* bidder = o ? club_at(o->buying_club) : nullptr;
  if (bidder && bidder != c)
    format_text(text, sizeof text, "{}<%s - Club Name(e.g.Carnbury)>{} loan bid for <%s - Player Name(e.g.Dunleavy)>",
                bidder->short_name_class, bidder->short_name_class, bidder->short_name, name.c_str());
  else
    format_text(text, sizeof text, "Loan bid for <%s - Player Name(e.g.Dunleavy)>", name.c_str());
  add_screen_heading(text);
}

// The wage sentence over the rows from the top; the y below it.
int draw_wage_sentence(const STAFF* s, const CLUB* c, int top, int line) {
  const CLUB* his = his_club(s);
  char text[kText], wage[80], most[80];
  const std::string name = person_name(s, 1);
  wage_with_period(slot(LOAN_SLOT_WAGE), wage, sizeof wage);
  // The values for the {} pairs are passed first, then those for the %s fields in the order of the
  // sentence. The other club sentences here do the same.
  format_text(text, sizeof text,
              "<%s - Player Name(e.g.Brian Tulloch)> is currently on a <%s - Wage string(e.g.£1,000 p/w)> contract "
              "with {}<%s - Club Name(e.g.Falkirk)>{}.",
              his ? his->short_name_class : 100, his ? his->short_name_class : 100, name.c_str(), wage,
              his ? his->short_name : "");
  COMP_TEXT sentence(text);
  sentence.add_link(name.c_str(), LINK_PERSON, s->id);
  // A click on the amount arrives in loan_bid_event as LOAN_WAGE with this number as its value.
  sentence.add_link(wage, LOAN_WAGE, slot(LOAN_SLOT_WAGE));
  if (his) sentence.add_link(his->short_name, LINK_CLUB, his->id);
  // The allowance is shown only when the player belongs to another club. LOAN_WAGE repeats this
  // test before it accepts the allowance as a value, so the two must stay alike.
  if (his != c) {
    wage_with_period(slot(LOAN_SLOT_MOST_WAGE), most, sizeof most);
    char more[300];
    format_text(more, sizeof more, " Your board will allow wages up to <%s - wage amount(e.g.£1,000 p/w)>.", most);
    sentence.append_text(more);
    sentence.add_link(most, LOAN_WAGE, slot(LOAN_SLOT_MOST_WAGE));
  }
  static const uint8_t kOne[1] = {1};
  constexpr int kRows = 3;
  const int16_t area = d().add_area(110, top, 780, top + kRows * line, 1, kOne, kRows, nullptr, AREA_NO_MARGIN, 0, -1);
  int row = 0;
  sentence.draw(area, 110, 780, &row, 3, PIXEL_WHITE, 0, kRows);
  // Leaves a gap below the text by counting two lines on from the row the drawing left in row: row
  // 1 with lines of 16 from y 140 gives 188.
  return top + (row + 2) * line;
}

// Stacks the screen over the loan of the player between the two clubs (the borrower
// first), with the slots every use sets: his wage, the wage allowed, the loan's ends, no
// offer and the terms of the loan contract (none: the earliest end, no share, both
// permissions). 1 when it opened.
int open_loan_screen(const STAFF* s, const CLUB* borrower, const CLUB* owner, int32_t most,
                     const STAFF_CONTRACT* terms) {
  int fm = 0, fy = 0, lm = 0, ly = 0;
  transfer_manager->get_loan_period(borrower, owner, s, &fm, &fy, &lm, &ly);
  const int32_t wage = present_wage(s);
  // The slots are written only once the screen has opened, so a failure leaves them as they were.
  // Callers likewise set their own slots after this function, which resets the offer slots to -1.
  if (!screen_manager.open_screen(draw_loan_bid_screen, loan_bid_event, 1)) return 0;
  // Written by position from slot 0, so the order must match the numbering of the LOAN_SLOT_*
  // constants. The last five values are the default terms.
  const int32_t frame[] = {s->id, wage, most, fm, fy, lm, ly, -1, -1, -1, 0, 0, fm, fy, 1, 1};
  for (int i = 0; i < static_cast<int>(sizeof frame / sizeof frame[0]); ++i) set_slot(i, frame[i]);
  if (terms) put_terms(LOAN_SLOT_SHARE, *terms, wage);
  // Both remembered sets start equal to the terms on screen, so nothing counts as changed until
  // the user alters something.
  copy_terms(LOAN_SLOT_OFFERED, LOAN_SLOT_SHARE);
  copy_terms(LOAN_SLOT_COUNTERED, LOAN_SLOT_SHARE);
  return 1;
}

}  // namespace

// A whole percentage, rounded down: 500 of 2,000 is 25. Without a wage to compare with, any loan
// wage counts as 100. The result may pass 100, up to 1000, as with 2,500 of 1,000 giving 250, so a
// caller that needs a true share must limit it.
int loan_wage_share(int64_t loan_wage, int64_t wage) {
  if (wage <= 0) return loan_wage > 0 ? 100 : 0;
  return static_cast<int>(std::clamp<int64_t>(loan_wage * 100 / wage, 0, 1000));
}

// Opens the screen for the seat's club as borrower. 0 covers both a refusal, shown in a message,
// and a failure; loan_counter_offer_news_action has to tell them apart itself.
int open_loan_offer_screen(const STAFF* s) {
  const CLUB* c = seat_club();
  if (!s || !c || !transfer_manager || !contract_manager) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  char refusal[RULES_TEXT_SIZE] = "";
  if (!transfer_manager->check_loan_allowed(c, s, refusal)) {
    uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
    club_kit_colours(c, 1, &c1, &c2);
    char caption[300];
    format_text(caption, sizeof caption, "Loan offer for <%s - Player Name(e.g.Neil Ormsby)>", person_name(s, 5).c_str());
    // A refusal without a text is shown as a single blank instead of an empty message.
    open_message_screen(c->long_name, caption, refusal[0] ? refusal : " ", DIALOG_BUTTONS_OK, c1, c2, 0);
    return 0;
  }
  // Without books the allowance is 0, so for a player with a wage only a share that comes to
  // nothing can be offered.
  const CLUB_FINANCE* books = finance ? finance->get_club_finance(c) : nullptr;
  // A loan the club has already offered him comes back with its terms.
  const CONTRACT_OFFER* open = contract_manager->has_offer_from(s, c);
  // An open offer of another contract type is ignored, and the screen starts from the default
  // terms.
  const bool loan = open && contract_type(open->terms) == CONTRACT_LOAN;
  return open_loan_screen(s, c, his_club(s), books ? books->max_affordable_wage(s, 255) : 0,
                          loan ? &open->terms : nullptr);
}

// Opens the owner's view of another club's bid. The borrower is the bidder and the owner is the
// club of the manager passed in. A negative route ends it at once, and a changed offer leads to
// the screen that says so.
int loan_offer_news_action(const STAFF* manager, int32_t key) {
  const TRANSFER_NEWS n = read_transfer_news(manager, key, 4021);
  if (n.route < 0) return 0;
  const int32_t id = n.id, serial = n.serial;
  if (n.route == NEWS_ROUTE_CHANGED) return open_offer_changed_screen(id, serial);
  const TRANSFER_OFFER* o = n.offer;
  const STAFF* s = staff_at(o->person);
  const CLUB* bidder = club_at(o->buying_club);
  const CLUB* owner = club_of(manager);
  // The bid's terms are its contract offer to him: without it there is nothing to answer.
  const CONTRACT_OFFER* terms =
      s && bidder && contract_manager ? contract_manager->has_offer_from(s, bidder) : nullptr;
  if (!terms || !owner) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A copy, so the terms put on the screen do not depend on the contract manager's entry staying
  // in place while the screen opens.
  const STAFF_CONTRACT loan = terms->terms;
  // The owner's view: no allowance of his board's applies.
  if (!open_loan_screen(s, bidder, owner, present_wage(s), &loan)) return 0;
  // The counter slot keeps the 0 set at opening; with an offer id present, that is what makes this
  // the owner's view.
  set_slot(LOAN_SLOT_OFFER, id);
  // Despite its name the slot receives the id of the bidding club.
  set_slot(LOAN_SLOT_CONTRACT_OFFER, bidder->id);
  set_slot(LOAN_SLOT_SERIAL, serial);
  return 1;
}

// Opens the manager's own bid again with the owner's counter-proposal filled in. The ordinary bid
// screen is opened first and then turned into an answer by setting the offer, serial and counter
// slots.
int loan_counter_offer_news_action(const STAFF* manager, int32_t key) {
  const TRANSFER_NEWS n = read_transfer_news(manager, key, 4032);
  if (n.route < 0) return 0;
  const int32_t id = n.id, serial = n.serial;
  if (n.route == NEWS_ROUTE_CHANGED) return open_offer_changed_screen(id, serial);
  const TRANSFER_OFFER* o = n.offer;
  const STAFF* s = staff_at(o->person);
  const CLUB* bidder = club_at(o->buying_club);
  const STAFF_CONTRACT* counter = transfer_manager->find_loan_contract(s, bidder);
  if (!s || !counter) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Copied before the screen opens, for the terms are needed again afterwards.
  const STAFF_CONTRACT terms = *counter;
  if (!open_loan_offer_screen(s)) {
    // The loan is no longer allowed: the bid goes. A screen that could not open for
    // another reason leaves the bid standing.
    char refusal[RULES_TEXT_SIZE] = "";
    // Asks the rules again to learn why nothing opened, and withdraws the bid only when they
    // refuse the loan.
    if (bidder && !transfer_manager->check_loan_allowed(bidder, s, refusal)) transfer_manager->withdraw_offer(id, 0, 0);
    return 0;
  }
  set_slot(LOAN_SLOT_OFFER, id);
  set_slot(LOAN_SLOT_SERIAL, serial);
  set_slot(LOAN_SLOT_COUNTER, 1);
  // Replaces the terms on screen but leaves LOAN_SLOT_OFFERED as the opening set it. Reset
  // therefore returns to those terms and Negotiated Bid to the counter-proposal. The wage slot
  // must already be set, as the share is worked out from it.
  put_terms(LOAN_SLOT_SHARE, terms, slot(LOAN_SLOT_WAGE));
  copy_terms(LOAN_SLOT_COUNTERED, LOAN_SLOT_SHARE);
  return 1;
}

void draw_loan_bid_screen() {
  const STAFF* s = loan_player();
  const CLUB* c = seat_club();
  // The menu bar is still drawn, so the user has a way off the screen.
  if (!s || !c || !seat_manager()) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  if (!set_staff_background(s, 0, 0)) set_random_background();
  const TRANSFER_OFFER* o = has_offer() ? offer_of(slot(LOAN_SLOT_OFFER)) : nullptr;
  title_and_heading(s, c, o);
  // At least 1, so the areas keep a height if the font reports none.
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  char text[kText];
  int top = 140;
  // An answer to an offer has a small bar of its own above the sentence, which moves the rest down
  // from 140 to 165. A new bid has nothing to go back to.
  if (has_offer()) {
    static const uint8_t kTwo[2] = {1, 1};
    const int16_t bar = d().add_area(530, 140, 780, 160, 2, kTwo, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    if (answering_counter()) {
      // On only while the terms differ from the counter-proposal, since otherwise the click would
      // change nothing.
      const bool on = !same_terms(LOAN_SLOT_SHARE, LOAN_SLOT_COUNTERED);
      format_text(text, sizeof text, "Negotiated Bid");
      add_cell(bar, 0, 0, text, LOAN_NEGOTIATED_BID, 0, LOAN_NEGOTIATED_BID, on, true, PIXEL_WHITE);
    }
    format_text(text, sizeof text, "Reset");
    add_cell(bar, 1, 0, text, LOAN_RESET, 0, LOAN_RESET, !same_terms(LOAN_SLOT_SHARE, LOAN_SLOT_OFFERED), true,
             PIXEL_WHITE);
    top = 165;
  }
  top = draw_wage_sentence(s, c, top, line);
  static const uint8_t kWidths[7] = {2, 20, 2, 10, 2, 2, 2};
  constexpr int kRows = 3;
  const int16_t area = d().add_area(110, top, 780, top + kRows * line, 7, kWidths, kRows, nullptr, AREA_NO_MARGIN, 0, -1);
  // Found once for the whole drawing: it greys the date and switches Offer, Accept and Negotiate
  // off.
  const bool allowed = end_allowed(s);
  format_text(text, sizeof text, "Loan Expiry Date");
  add_cell(area, 1, 0, text, 0, 0, 0, true, false, PIXEL_WHITE);
  // The - and + cells go off at the first and last month of the loan period, the same limits
  // set_end enforces.
  add_cell(area, 2, 0, "-", LOAN_END_LESS, 0, LOAN_END_LESS, end_index() > first_index(), true, PIXEL_WHITE);
  char date[60] = "";
  loan_end_date(slot(LOAN_SLOT_MONTH), slot(LOAN_SLOT_YEAR)).format_short_date_year(date, sizeof date, -1);
  add_cell(area, 3, 0, date, 0, 0, 0, true, true, allowed ? PIXEL_WHITE : PIXEL_GREY);
  add_cell(area, 4, 0, "+", LOAN_END_MORE, 0, LOAN_END_MORE, end_index() < last_index(), true, PIXEL_WHITE);
  format_text(text, sizeof text, "Wage Contribution");
  add_cell(area, 1, 1, text, 0, 0, 0, true, false, PIXEL_WHITE);
  // The board's limit binds the borrower only, so the owner never sees the share in red.
  const bool within = owner_view() || share_wage() <= slot(LOAN_SLOT_MOST_WAGE);
  add_cell(area, 2, 1, "-", LOAN_SHARE_LESS, 0, LOAN_SHARE_LESS, share() > 0, true, PIXEL_WHITE);
  std::snprintf(text, sizeof text, "%d%%", share());
  add_cell(area, 3, 1, text, 0, 0, 0, true, true, within ? PIXEL_WHITE : PIXEL_RED);
  add_cell(area, 4, 1, "+", LOAN_SHARE_MORE, 0, LOAN_SHARE_MORE, share() < 100, true, PIXEL_WHITE);
  char amount[80] = "", bracket[100];
  wage_amount(static_cast<int32_t>(share_wage()), amount, sizeof amount);
  std::snprintf(bracket, sizeof bracket, "(%s)", amount);
  add_cell(area, 3, 2, bracket, 0, 0, 0, true, false, PIXEL_WHITE);
  // The two permissions, each one click.
  top += (kRows + 1) * line;
  static const uint8_t kOne[1] = {1};
  const int16_t rows = d().add_area(144, top, 700, top + 2 * line, 1, kOne, 2, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Player can play in cup matches");
  // White when permitted, grey when not. The cell stays clickable either way, as a click switches
  // it.
  add_cell(rows, 0, 0, text, LOAN_CUP, 0, LOAN_CUP, true, false, slot(LOAN_SLOT_CUP) ? PIXEL_WHITE : PIXEL_GREY);
  const CLUB* his = his_club(s);
  format_text(text, sizeof text, "Player can play in matches against {}<%s - Club Name(e.g.Juventus)>{}",
              his ? his->short_name_class : 100, his ? his->short_name_class : 100, his ? his->short_name : "");
  add_cell(rows, 0, 1, text, LOAN_OWN_CLUB, 0, LOAN_OWN_CLUB, true, false,
           slot(LOAN_SLOT_OWN_CLUB) ? PIXEL_WHITE : PIXEL_GREY);
  draw_menubar(4, 0);
  // Uses the shared text buffer for each caption, so text holds nothing from before once a button
  // has been added.
  const auto button = [&](int16_t bar, int column, const char* tmpl, int32_t action, bool on) {
    format_text(text, sizeof text, tmpl);
    add_dialog_button(bar, column, text, action, on);
  };
  // The same conditions that LOAN_OFFER tests in loan_bid_event; a change to one belongs in the
  // other as well.
  const bool offer_on = allowed && share_wage() <= slot(LOAN_SLOT_MOST_WAGE);
  if (!has_offer()) {
    static const uint8_t kPair[2] = {3, 1};
    const int16_t bar = d().add_area(100, 555, 790, 590, 2, kPair, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    button(bar, 0, "Back", LOAN_BACK, true);
    button(bar, 1, "Offer", LOAN_OFFER, offer_on);
    return;
  }
  static const uint8_t kThree[3] = {2, 1, 1};
  const int16_t bar = d().add_area(100, 555, 790, 590, 3, kThree, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  button(bar, 0, "Back", LOAN_BACK, true);
  if (answering_counter()) {
    button(bar, 1, "Cancel", LOAN_CANCEL, true);
    button(bar, 2, "Offer", LOAN_OFFER, offer_on);
    return;
  }
  button(bar, 1, "Reject", LOAN_REJECT, true);
  // Untouched terms can be accepted as they stand; altered ones can only be sent back as a
  // proposal. Going back to the bid's terms, by Reset or by hand, brings Accept back.
  if (same_terms(LOAN_SLOT_SHARE, LOAN_SLOT_OFFERED)) button(bar, 2, "Accept", LOAN_ACCEPT, allowed);
  else button(bar, 2, "Negotiate", LOAN_NEGOTIATE, allowed);
}

// Changes to the terms only write slots and ask for a redraw. The actions that answer an offer
// look it up again first, and Offer, Accept and Negotiate repeat the conditions of their buttons.
int loan_bid_event(int widget) {
  // Coming back from a dialog is not a click on this screen, so it must not be read as an action.
  if (returning_from_dialog()) return 0;
  int32_t value = 0;
  const int32_t action = used_action(widget, &value);
  const STAFF* s = loan_player();
  if (!s || !transfer_manager) return contract_screen_failure(__LINE__);
  const auto set_end = [](int index) {
    // Keeps the end within the loan period. Should the last month lie before the first, std::max
    // leaves the first as the only choice and keeps the bounds valid for std::clamp.
    const int clamped = std::clamp(index, first_index(), std::max(first_index(), last_index()));
    set_slot(LOAN_SLOT_MONTH, clamped % 12);
    set_slot(LOAN_SLOT_YEAR, clamped / 12);
  };
  // An answer goes only to the offer the screen showed.
  const auto checked = [&]() -> TRANSFER_OFFER* {
    // When the offer is gone or replaced, the user is told by another screen and null comes back;
    // the callers then return without touching any offer.
    TRANSFER_OFFER* o = shown_offer();
    if (!o) open_offer_changed_screen(slot(LOAN_SLOT_OFFER), slot(LOAN_SLOT_SERIAL));
    return o;
  };
  switch (action) {
    case LOAN_END_LESS:
      set_end(end_index() - 1);
      return SCREEN_REDRAW_AGAIN;
    case LOAN_END_MORE:
      set_end(end_index() + 1);
      return SCREEN_REDRAW_AGAIN;
    case LOAN_SHARE_LESS:
      // Steps of ten held between 0 and 100. A share set by a wage link may lie between the tens:
      // 75 goes to 65 or 85.
      set_slot(LOAN_SLOT_SHARE, std::max(0, share() - 10));
      return SCREEN_REDRAW_AGAIN;
    case LOAN_SHARE_MORE:
      set_slot(LOAN_SLOT_SHARE, std::min(100, share() + 10));
      return SCREEN_REDRAW_AGAIN;
    case LOAN_WAGE: {
      // Only an amount the sentence shows: his wage, or the board's allowance beside it.
      const int32_t wage = slot(LOAN_SLOT_WAGE), most = slot(LOAN_SLOT_MOST_WAGE);
      const bool allowance_shown = his_club(s) != seat_club();
      if (value != wage && !(allowance_shown && value == most)) return SCREEN_REDRAW_AGAIN;
      // The smallest of the three, so that neither his wage nor the allowance is passed. With a
      // wage of 2,000 and an allowance of 1,500, either link gives 1,500 and a share of 75. As the
      // share is rounded down, the wage it stands for stays within the allowance: 1,000 of 3,000
      // gives 33%, which is 990.
      const int64_t paid = std::min<int64_t>({value, wage, most});
      set_slot(LOAN_SLOT_SHARE, std::min(100, loan_wage_share(std::max<int64_t>(0, paid), wage)));
      return SCREEN_REDRAW_AGAIN;
    }
    case LOAN_CUP:
      set_slot(LOAN_SLOT_CUP, slot(LOAN_SLOT_CUP) ? 0 : 1);
      return SCREEN_REDRAW_AGAIN;
    case LOAN_OWN_CLUB:
      set_slot(LOAN_SLOT_OWN_CLUB, slot(LOAN_SLOT_OWN_CLUB) ? 0 : 1);
      return SCREEN_REDRAW_AGAIN;
    case LOAN_BACK:
      return SCREEN_CLOSE_STACKED;
    case LOAN_OFFER:
      // A click that fails these tests only redraws. The owner is turned away too, as he answers a
      // bid and does not make one.
      if (owner_view() || !end_allowed(s) || share_wage() > slot(LOAN_SLOT_MOST_WAGE)) return SCREEN_REDRAW_AGAIN;
      // The confirmation gets -1 where the owner's proposal below passes the id of the offer it
      // answers. This holds for a new bid and for the answer to a counter-proposal alike.
      open_loan_confirmation(s, slot(LOAN_SLOT_MONTH), slot(LOAN_SLOT_YEAR), share(), slot(LOAN_SLOT_CUP),
                             slot(LOAN_SLOT_OWN_CLUB), -1);
      return SCREEN_REDRAW;
    case LOAN_NEGOTIATE:
    case LOAN_ACCEPT:
    case LOAN_REJECT: {
      // These three answers belong to the owning club; in the other uses of the screen they do
      // nothing.
      if (!owner_view()) return SCREEN_REDRAW_AGAIN;
      const TRANSFER_OFFER* o = checked();
      if (!o) return SCREEN_REDRAW;
      const bool unchanged = same_terms(LOAN_SLOT_SHARE, LOAN_SLOT_OFFERED);
      // Rejecting depends on neither the end date nor the terms. Of the other two, Accept needs
      // unchanged terms and Negotiate changed ones, and both need an end that is allowed.
      if (action == LOAN_REJECT) {
        open_offer_answer_dialog(-1, 27, o->id);
      } else if (!end_allowed(s) || unchanged != (action == LOAN_ACCEPT)) {
        return SCREEN_REDRAW_AGAIN;
      } else if (action == LOAN_ACCEPT) {
        open_offer_answer_dialog(-1, 29, o->id);
      } else {
        open_loan_confirmation(s, slot(LOAN_SLOT_MONTH), slot(LOAN_SLOT_YEAR), share(), slot(LOAN_SLOT_CUP),
                               slot(LOAN_SLOT_OWN_CLUB), o->id);
      }
      return SCREEN_REDRAW;
    }
    case LOAN_NEGOTIATED_BID:
      // Copies only the terms, so the offer, its serial and the wage limits stay as they are.
      if (answering_counter()) copy_terms(LOAN_SLOT_SHARE, LOAN_SLOT_COUNTERED);
      return SCREEN_REDRAW_AGAIN;
    case LOAN_RESET:
      if (has_offer()) copy_terms(LOAN_SLOT_SHARE, LOAN_SLOT_OFFERED);
      return SCREEN_REDRAW_AGAIN;
    case LOAN_CANCEL: {
      // Only the bidder answering a counter-proposal can cancel. The bid is looked up first, so an
      // offer that has taken its place is not withdrawn by mistake, and the screen closes because
      // its bid no longer stands.
      if (!answering_counter()) return SCREEN_REDRAW_AGAIN;
      const TRANSFER_OFFER* o = checked();
      if (!o) return SCREEN_REDRAW;
      transfer_manager->withdraw_offer(o->id, 0, 0);
      return SCREEN_CLOSE_STACKED;
    }
    default:
      return menubar_handles(widget);
  }
}
