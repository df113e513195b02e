// The transfer bid screen: the terms of a bid in the seat's bid in progress, the stored
// offer it came from looked up by id and serial, and the steps of its terms changed in
// place; the answers go through the dialogs of transfer_answers.cpp.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "club/cash.h"
#include "club/finance.h"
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
#include "people/human_manager.h"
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
#include "platform/screen_manager.h"
#include "screens/add_to_bid_screen.h"
#include "screens/contract_screen_parts.h"
#include "screens/screen_frame.h"
#include "screens/transfer_bid_screen.h"
#include "screens/transfer_screens.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using contract_parts::add_cell;
using contract_parts::d;
using contract_parts::drew;
using contract_parts::money;
using contract_parts::offer_of;
using contract_parts::offer_changed;
using contract_parts::send_step;
using contract_parts::set_slot;
using contract_parts::slot;

namespace {

// Edits one bid, a TRANSFER_OFFER that the human manager holds for the seat, apart from the stored
// offer it may have been copied from. An opener writes the person, the offer's id and serial and
// the own and read-only flags to the screen's slots; the first draw then makes the bid and later
// draws reuse it. Drawing also keeps the numbers of some widgets in slots, so that a step can send
// just what changed instead of redrawing everything. Other settings change the bid and ask for a
// redraw, while answers first check that the stored offer is still the one shown and then open a
// dialog. Dropping or replacing the bid frees the old object, so a pointer to it must not be used
// afterwards.
constexpr const char* kSource = "transfer_screens";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
// Raw amounts, which bid_presets passes through CASH before use. The menus and the check of a
// chosen preset both take that converted list, so compare against it and not against this table.
constexpr int32_t kPresetTable[10] = {0, 100000, 250000, 500000, 1000000, 2500000, 5000000, 10000000, 15000000, 20000000};
// The texts of the buttons, passed to the formatter through variables.
// ldb-templates
[[maybe_unused]] constexpr const char* kButtonTexts[] = {"Back", "Withdraw", "Cancel", "Offer", "Reject", "Delay",
                                                         "Accept", "Negotiate", "Exchange", "Remove", "Negotiated Bid",
                                                         "Reset"};
// These numbers index kRows and kRowSlots, and draw_terms loops from the first to the last, so
// they must stay contiguous and in the order of both tables.
constexpr int kRowFee = 0, kRowInstalments = 1, kRowSellOn = 2, kRowLeague = 3, kRowIntl = 4;
// The markers (user values) of the widgets the steps address: 100 + row the label, 200 +
// row the "-", 300 + row the value, 400 + row the "+".
constexpr int32_t kLabel = 100, kMinus = 200, kValue = 300, kPlus = 400, kTotal = 500, kAnswer = 501, kReset = 502;

// Looked up afresh from the slot at each call, and may be null. The draw and the event handler
// test it before they go further, which is why draw_terms and settings_event read his value
// without a test.
const STAFF* screen_person() { return staff_at(slot(BID_SLOT_PERSON)); }
bool own_bid() { return slot(BID_SLOT_OWN) == 1; }
bool read_only() { return slot(BID_SLOT_READ_ONLY) == 1; }
bool editable() { return !read_only(); }
// The stored offer while its slot still holds it (its terms may have changed since).
TRANSFER_OFFER* stored_offer() { return offer_of(slot(BID_SLOT_OFFER)); }
// Tells only that the screen was opened on a stored offer; the offer itself may be gone, in which
// case stored_offer returns null while this stays true. A new bid has -1 in the slot.
bool has_stored() { return slot(BID_SLOT_OFFER) >= 0; }
CLUB* seat_club() { return club_of(menubar_owner()); }

// Brings an amount to the coarse steps the player sees. Totals, the comparison with the board's
// limit and the "=" button work on these figures, so that sums agree with the numbers on the
// screen. The clamp keeps a 64-bit amount within what CASH takes.
int64_t shown(int64_t amount) {
  return CASH(static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX))).display_value(CASH_COARSE_STEPS);
}

// The club of his contract; none while he is only on trial (or has no club).
const CLUB* contract_club(const STAFF* s) {
  const STAFF_CONTRACT* k = s && contract_manager ? contract_manager->get_contract(s) : nullptr;
  return k && contract_type(*k) != CONTRACT_TRIAL ? club_at(k->club) : nullptr;
}

// Without a seat club or its finances the limit is 0, so the board-limit link and the "=" button
// then bring an own bid's fee down to 0.
int64_t board_limit(const STAFF* s) {
  const CLUB* mc = seat_club();
  const CLUB_FINANCE* f = mc && finance ? finance->get_club_finance(mc) : nullptr;
  return f ? f->available_transfer_funds(s, 0) : 0;
}

// The copy of an offer the screen edits: it shares no list with the market.
std::unique_ptr<TRANSFER_OFFER> private_copy(const TRANSFER_OFFER& from) {
  // The copy constructor takes all the terms across, so the link to related offers has to be
  // cleared afterwards on the copy.
  auto copy = std::make_unique<TRANSFER_OFFER>(from);
  copy->related_offers.reset();
  return copy;
}

// The negotiation number alone is not enough: the record found there must also carry this offer's
// id, or the result is null, as it is for a negative number.
const TRANSFER_OFFER* pending_counter(const TRANSFER_OFFER* stored) {
  if (!stored || stored->negotiation < 0 || !transfer_manager) return nullptr;
  const TRANSFER_OFFER* n = transfer_manager->get_negotiation(stored->negotiation);
  return n && n->id == stored->id ? n : nullptr;
}

std::vector<BID_EXCHANGE_DISCOUNT>* discounts() {
  const STAFF* m = menubar_owner();
  return human_manager && m ? human_manager->get_bid_exchange_discounts(m) : nullptr;
}

// Replaces the bid in progress by a fresh copy of the stored offer, or of its pending
// counter-proposal; the picks' record goes with the old one.
void fresh_copy(const TRANSFER_OFFER& from) {
  // The old bid is destroyed here, so the argument must be a market offer and never the bid in
  // progress itself, and a caller's pointer to the old bid is dead once this returns.
  drop_bid_in_progress();
  const STAFF* m = menubar_owner();
  std::unique_ptr<TRANSFER_OFFER>* held = human_manager && m ? human_manager->get_bid_in_progress(m) : nullptr;
  if (held) *held = private_copy(from);
}

// The bid in progress, made when the seat has none.
TRANSFER_OFFER* prepare_bid(const STAFF* s, CLUB* mc) {
  const STAFF* m = menubar_owner();
  std::unique_ptr<TRANSFER_OFFER>* held = human_manager && m ? human_manager->get_bid_in_progress(m) : nullptr;
  if (!held) return nullptr;
  // Runs at each draw, so an existing bid is returned untouched; otherwise a redraw would throw
  // away the terms the player has just changed.
  if (*held) return held->get();
  // A pending counter-proposal takes precedence over the stored terms, so the screen starts from
  // the latest proposal. "Reset" still goes back to the stored terms.
  if (const TRANSFER_OFFER* stored = stored_offer()) {
    const TRANSFER_OFFER* counter = pending_counter(stored);
    *held = private_copy(counter ? *counter : *stored);
    // The recorded discounts belong to players picked for an earlier bid. Left in place, they
    // could give a wrong refund when a player of this bid is removed.
    if (auto* taken = discounts()) taken->clear();
    return held->get();
  }
  auto fresh = std::make_unique<TRANSFER_OFFER>();
  // The new bid is handed over only after build succeeds. On failure the seat still holds none, so
  // the next draw tries again.
  if (!fresh->build(s, mc, nullptr, -1, 0, nullptr)) return nullptr;
  *held = std::move(fresh);
  if (auto* taken = discounts()) taken->clear();
  return held->get();
}

// ---- the terms ----

struct TERM_ROW {
  int row;
  // The label's action switches the term on and off. It is 0 for the fee, which has no off state.
  int32_t label_action, minus_action, plus_action;
  // Set for the terms that are amounts: it selects the money format, the red colour above the
  // board's limit and the preset menu.
  bool money;
};

// The sign carries the switch for all terms but the fee: a positive value is in force, while a
// negative one is off and remembers its size. Instalments of -12 are off and come back as 12.
int32_t term_value(const TRANSFER_OFFER& b, int row) {
  switch (row) {
    case kRowFee: return b.fee;
    case kRowInstalments: return b.instalment_months;
    case kRowSellOn: return b.sell_on_percent;
    case kRowLeague: return b.league_apps_fee;
    default: return b.intl_apps_fee;
  }
}
void set_term(TRANSFER_OFFER* b, int row, int32_t v) {
  switch (row) {
    case kRowFee: b->fee = v; break;
    // The field is an int8_t. The range is symmetric so that switch_term can change the sign of a
    // stored value and still fit it: 200 is stored as 127, and -127 can turn back into 127.
    case kRowInstalments: b->instalment_months = static_cast<int8_t>(std::clamp(v, -127, 127)); break;
    case kRowSellOn: b->sell_on_percent = static_cast<int8_t>(std::clamp(v, -127, 127)); break;
    case kRowLeague: b->league_apps_fee = v; break;
    default: b->intl_apps_fee = v; break;
  }
}
// The fee counts as on even at 0, so its row keeps its step buttons and never falls back to the
// switch.
bool term_on(const TRANSFER_OFFER& b, int row) { return row == kRowFee || term_value(b, row) > 0; }
// Whether the term's "-" or "+" may step it now.
bool can_step_down(const TRANSFER_OFFER& b, int row) {
  // The comparisons below are strict, so a term standing at its least value offers no further step
  // down; it is switched off through its label instead.
  const int32_t v = term_value(b, row);
  switch (row) {
    case kRowFee: return v > 0;
    case kRowInstalments: return v > BID_INSTALMENTS_STEP;
    case kRowSellOn: return v > BID_SELL_ON_STEP;
    default: return v > BID_APPEARANCE_FEE_LEAST;
  }
}
// The upper limits are kept here and not in step_term, which guards only the lower end. A caller
// has to ask this first, as step_in_place does.
bool can_step_up(const TRANSFER_OFFER& b, int row) {
  const int32_t v = term_value(b, row);
  switch (row) {
    case kRowFee: return v <= BID_FEE_MOST;
    case kRowInstalments: return v < BID_INSTALMENTS_MOST;
    case kRowSellOn: return v < BID_SELL_ON_MOST;
    default: return v < BID_APPEARANCE_FEE_MOST;
  }
}
// One step of the term, which stops at its lowest value.
void step_term(TRANSFER_OFFER* b, int row, bool up) {
  const int32_t v = term_value(*b, row);
  // Used by the money terms, whose step size CASH works out from the amount; months and
  // percentages move by fixed steps from the plain value.
  CASH cash(v);
  switch (row) {
    case kRowFee: set_term(b, row, std::max(up ? cash.step_up(CASH_COARSE_STEPS) : cash.step_down(CASH_COARSE_STEPS), 0)); break;
    case kRowInstalments:
      // Stepping down from exactly one step would give 0, which means off. The maximum holds the
      // term at one step, so "-" can never switch it off by accident.
      set_term(b, row, std::max(v + (up ? BID_INSTALMENTS_STEP : -BID_INSTALMENTS_STEP), BID_INSTALMENTS_STEP));
      break;
    case kRowSellOn: set_term(b, row, std::max(v + (up ? BID_SELL_ON_STEP : -BID_SELL_ON_STEP), BID_SELL_ON_STEP)); break;
    default:
      set_term(b, row,
               std::max(up ? cash.step_up(CASH_COARSE_STEPS) : cash.step_down(CASH_COARSE_STEPS), BID_APPEARANCE_FEE_LEAST));
      break;
  }
}

// Indexed by the row constants, so the order here must follow them. The first action of an entry
// is the switch on the label, then come "-" and "+".
const TERM_ROW kRows[5] = {{kRowFee, 0, BID_FEE_DOWN, BID_FEE_UP, true},
                           {kRowInstalments, BID_INSTALMENTS, BID_INSTALMENTS_DOWN, BID_INSTALMENTS_UP, false},
                           {kRowSellOn, BID_SELL_ON, BID_SELL_ON_DOWN, BID_SELL_ON_UP, false},
                           {kRowLeague, BID_LEAGUE, BID_LEAGUE_DOWN, BID_LEAGUE_UP, true},
                           {kRowIntl, BID_INTL, BID_INTL_DOWN, BID_INTL_UP, true}};
// The first three slots hold the label's widget, but the two appearance slots hold the "-" widget,
// because that label is drawn as linked text and has no cell of its own. row_drawn and
// step_in_place allow for this difference.
const int kRowSlots[5] = {BID_SLOT_FEE_ROW, BID_SLOT_INSTALMENTS_ROW, BID_SLOT_SELL_ON_ROW, BID_SLOT_LEAGUE_MINUS,
                          BID_SLOT_INTL_MINUS};

void term_text(const TRANSFER_OFFER& b, int row, char* out, int size) {
  const int32_t v = term_value(b, row);
  // A term that is off shows a dash and not its negative remembered value.
  if (!term_on(b, row)) {
    std::snprintf(out, static_cast<std::size_t>(size), "-");
    return;
  }
  if (kRows[row].money) money(v, 5, out, size);
  else if (row == kRowInstalments) format_text(out, static_cast<std::size_t>(size), "<%d - number(e.g.10)> months", v);
  else std::snprintf(out, static_cast<std::size_t>(size), "%d%%", v);
}
// The money amount's colour on an own bid: red above the board's limit.
uint16_t amount_colour(const TRANSFER_OFFER& b, int row, int64_t limit) {
  if (!own_bid() || !kRows[row].money || !term_on(b, row)) return PIXEL_WHITE;
  // Both sides are compared as displayed, so a fee that reads the same as the limit stays white
  // even if the exact amounts differ slightly.
  return shown(term_value(b, row)) > shown(limit) ? PIXEL_RED : PIXEL_WHITE;
}
// What the row's "-" and "+" carry now: the step, the switch while the term is off, or 0.
int32_t minus_action(const TRANSFER_OFFER& b, int row) {
  // While a term is off, both its buttons carry the label's switch, so a press on either turns it
  // on. The fee never gets here, as it is always on, so its empty switch is not used.
  if (!term_on(b, row)) return kRows[row].label_action;
  // An action of 0 tells the callers to draw or send the button as inactive.
  return can_step_down(b, row) ? kRows[row].minus_action : 0;
}
int32_t plus_action(const TRANSFER_OFFER& b, int row) {
  if (!term_on(b, row)) return kRows[row].label_action;
  return can_step_up(b, row) ? kRows[row].plus_action : 0;
}

// ---- drawing ----

int grid_rows(int height) {
  // A font height that is not positive would divide by zero or give a negative count, so 1 stands
  // in for it. With lines of 20, a height of 240 gives 12 rows; a height below one line still
  // gives 1.
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  return std::max(1, height / line);
}

void draw_title() {
  // The club is read without a test because draw_bid_screen stops before the title when the seat
  // has none.
  const CLUB* mc = seat_club();
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  club_kit_colours(mc, 1, &c1, &c2);
  add_text_box(100, 10, 790, 70, kBox, c2, 1, 7, c1, mc->short_name, mc->short_name, LINK_CLUB, mc->id, nullptr);
}

// The list of the other clubs' bids the manager may switch to: another club's, state 0.
std::vector<const TRANSFER_OFFER*> other_offers(const TRANSFER_OFFER& b) {
  std::vector<const TRANSFER_OFFER*> out;
  const TRANSFER_OFFER* stored = stored_offer();
  const STAFF* s = screen_person();
  const CLUB* mc = seat_club();
  // Switching is offered only to the club that has him under contract, on a screen opened from a
  // stored offer, while the bid being edited is still unanswered. In other cases the list is empty
  // and no drop-down is drawn.
  if (!stored || !s || b.state != TRANSFER_STATE_UNANSWERED || !mc || contract_club(s) != mc) return out;
  // The ids are checked again against the offers themselves: id, person, state and buyer must all
  // fit. The event handler calls this too, so an entry that no longer qualifies is turned down
  // when it is clicked.
  for (const int32_t id : transfer_manager->get_staff_offers(s))
    if (const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
        o && o->id == id && o->person == s->id && o->state == TRANSFER_STATE_UNANSWERED && o->buying_club != b.buying_club)
      out.push_back(o);
  return out;
}

void draw_other_offers(const TRANSFER_OFFER& b) {
  const std::vector<const TRANSFER_OFFER*> others = other_offers(b);
  if (others.empty()) return;
  const CLUB* mc = seat_club();
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  club_kit_colours(mc, 1, &c1, &c2);
  const int16_t button = d().add_guio(GUIO_CLICKABLE, 105, 15, 120, 35, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 1, c1, "v", 0,
                                      0, 0, -1);
  // The drop-down is tied to its button by the widget number in the last argument, so the button
  // has to be added first.
  const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, button);
  for (const TRANSFER_OFFER* o : others) {
    const CLUB* c = club_at(o->buying_club);
    // The entry carries the offer's id, and its serial as the marker the event checks.
    const int16_t e = screen_add_button(menu, c ? c->short_name : "", BID_OTHER_OFFER, o->id);
    if (d().valid_guio(e)) d().guios[e].user_value = o->serial;
  }
}

void draw_heading(const TRANSFER_OFFER& b) {
  const CLUB* buyer = club_at(b.buying_club);
  const STAFF* s = screen_person();
  char name[PERSON_NAME_CAPACITY] = "", text[400];
  staff_name(s, name, sizeof name, 5);
  const int cls = buyer ? buyer->short_name_class : 100;
  const char* club = buyer ? buyer->short_name : "";
  // A received bid that can still be answered gets the "Negotiate" heading. The values for the {}
  // marks are passed before the names, although the two kinds alternate in the text; a changed
  // text must keep its arguments in that order.
  if (own_bid() || read_only())
    format_text(text, sizeof text, "{}<%s - Club Name(e.g.Falkirk)>{} transfer bid for <%s - Player Name(e.g.Dunleavy)>",
                cls, cls, club, name);
  else
    format_text(text, sizeof text,
                "Negotiate {}<%s - Club Name(e.g.Falkirk)>{} bid for <%s - Player Name(e.g.Ross Dunleavy)>{}", cls,
                cls, 100, club, name);
  COMP_TEXT heading(text);
  if (buyer) heading.add_link(club, LINK_CLUB, buyer->id);
  if (s) heading.add_link(name, LINK_PERSON, s->id);
  const int16_t box = d().add_area(100, 80, 790, 125, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  heading.draw(box, 100, 790, &row, 6, PIXEL_YELLOW, COMP_TEXT_CENTRE, 1);
}

// A preset list attached to the amount cell.
void add_presets(int16_t cell, int32_t action) {
  // The menu hangs on the value cell, so a click on the amount opens it. An entry carries the
  // amount itself and not its position, and settings_event accepts it only if bid_presets still
  // lists it.
  const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, cell);
  char text[CASH_TEXT_MIN + 40];
  for (const int32_t amount : bid_presets()) {
    money(amount, 5, text, sizeof text);
    screen_add_button(menu, text, action, amount);
  }
}

// The appearance row's label: the number is a link of its own while the fee is in force.
void draw_appearance_label(int16_t grid, int row, const TRANSFER_OFFER& b, int term) {
  // The label has two jobs while the fee is on: the words switch the fee off and the number moves
  // to the next count of matches. While the fee is off, the whole text is a single link that
  // switches it on.
  const bool league = term == kRowLeague;
  const int n = league ? b.league_apps : b.intl_apps;
  char text[200], number[16];
  // The singular texts hold a literal 1 and take no argument, yet the search for the number below
  // still finds it there.
  if (n == 1)
    format_text(text, sizeof text, league ? "Fee after 1 League App." : "Fee after 1 International App.");
  else
    format_text(text, sizeof text,
                league ? "Fee after <%d - number(e.g.10)> League Apps." : "Fee after <%d - number(e.g.10)> International Apps.",
                n);
  std::snprintf(number, sizeof number, "%d", n);
  const bool on = term_on(b, term) && editable();
  const int32_t label_action = editable() ? kRows[term].label_action : 0;
  const uint16_t colour = term_on(b, term) ? PIXEL_WHITE : PIXEL_GREY;
  COMP_TEXT label(text);
  const std::string all = text;
  // The number is searched for in the finished text, so the split works wherever a translation
  // puts it. With 10, "Fee after 10 League Apps." becomes "Fee after ", "10" and " League Apps.".
  const std::size_t at = all.find(number);
  if (on && at != std::string::npos) {
    const std::string before = all.substr(0, at), after = all.substr(at + std::strlen(number));
    if (!before.empty()) label.add_link(before.c_str(), label_action, 0);
    label.add_link(number, league ? BID_LEAGUE_APPS : BID_INTL_APPS, n);
    if (!after.empty()) label.add_link(after.c_str(), label_action, 0);
  } else if (label_action) {
    label.add_link(text, label_action, 0);
  }
  // Drawing text moves the row counter it is given, so it gets a copy and the caller's row stays
  // put. The column limits below come to 143 and 478.
  int r = row;
  // The label column of the grid (relative widths 2, 20 of 40).
  label.draw(grid, 110 + 670 * 2 / 40, 110 + 670 * 22 / 40, &r, 3, colour, 0, 1);
}

// One row of terms; its "-" widget.
int16_t draw_term_row(int16_t grid, int row, const TRANSFER_OFFER& b, int term, int64_t limit) {
  // The label, "-", value and "+" must be added one directly after another, because the steps
  // reach them by counting up from the stored widget. Anything else in the row has to come after
  // the "+".
  const TERM_ROW& t = kRows[term];
  char text[200];
  const bool on = term_on(b, term);
  const bool edit = editable();
  int16_t first = -1;
  if (term == kRowLeague || term == kRowIntl) {
    draw_appearance_label(grid, row, b, term);
  } else {
    // ldb-templates
    static const char* const kLabels[3] = {"Transfer Fee", "Monthly Installments", "Percentage of Next Sale"};
    format_text(text, sizeof text, kLabels[term]);
    first = add_cell(grid, 1, row, text, edit ? t.label_action : 0, 0, kLabel + term, edit && (on || t.label_action),
                     false, on ? PIXEL_WHITE : PIXEL_GREY);
  }
  const int32_t minus = edit ? minus_action(b, term) : 0, plus = edit ? plus_action(b, term) : 0;
  const int16_t m = add_cell(grid, 2, row, "-", minus, 0, kMinus + term, minus != 0, true, PIXEL_WHITE);
  // An appearance row has no label cell, so its "-" becomes the widget that is returned and
  // stored.
  if (first < 0) first = m;
  term_text(b, term, text, sizeof text);
  const int16_t value = add_cell(grid, 3, row, text, 0, 0, kValue + term, true, true, amount_colour(b, term, limit));
  add_cell(grid, 4, row, "+", plus, 0, kPlus + term, plus != 0, true, PIXEL_WHITE);
  // Added after the "+", like the presets below, so that the numbering of the step widgets is not
  // disturbed.
  if (term == kRowFee && edit) add_cell(grid, 5, row, "=", BID_FEE_EQUAL, 0, BID_FEE_EQUAL, true, true, PIXEL_WHITE);
  if (edit && t.money) add_presets(value, term == kRowFee ? BID_FEE_PRESET : term == kRowLeague ? BID_LEAGUE_PRESET : BID_INTL_PRESET);
  return first;
}

void draw_sentence(int16_t grid, int* row, int rows, const char* text, const char* amount, int32_t action) {
  COMP_TEXT sentence(text);
  // On a read-only screen the amount stays plain text, so a click cannot try to set the fee.
  if (action && editable()) sentence.add_link(amount, action, 0);
  sentence.draw(grid, 120, 770, row, 3, PIXEL_WHITE, 0, rows);
  ++*row;  // the draw counts the lines after the first
}

void draw_terms(const TRANSFER_OFFER& b) {
  static const uint8_t kWidths[7] = {2, 20, 2, 10, 2, 2, 2};
  // The height is that of the grid on the next line, 380 - 140 = 240; change them together.
  const int rows = grid_rows(240);
  const int16_t grid = d().add_area(110, 140, 780, 380, 7, kWidths, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  const STAFF* s = screen_person();
  const CLUB* his = contract_club(s);
  const int64_t limit = board_limit(s);
  char name[PERSON_NAME_CAPACITY] = "", amount[CASH_TEXT_MIN + 40] = "", text[500];
  staff_name(s, name, sizeof name, 1);
  // His value is read without a test: draw_bid_screen has already returned if there is no such
  // person.
  money(s->value, 6, amount, sizeof amount);
  const int cls = his ? his->short_name_class : 100;
  format_text(text, sizeof text,
              "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player name(e.g.Ross Dunleavy)> is currently valued at <%s - "
              "money amount(e.g.£10 Million)>.",
              cls, cls, his ? his->short_name : "", name, amount);
  int row = 0;
  draw_sentence(grid, &row, rows, text, amount, BID_VALUE);
  if (own_bid()) {
    money(limit, 6, amount, sizeof amount);
    format_text(text, sizeof text, "Your board will allow transfer fees up to <%s - value string(e.g.£5 million)>.", amount);
    draw_sentence(grid, &row, rows, text, amount, BID_BOARD_LIMIT);
  }
  ++row;
  for (int term = kRowFee; term <= kRowIntl; ++term) {
    // With a tall font the grid may run out of rows, so the terms that do not fit are left out. A
    // step finds by the widget markers whether its row is really there.
    if (row >= rows) break;
    set_slot(kRowSlots[term], draw_term_row(grid, row++, b, term, limit));
  }
  if (editable() && row < rows) {
    format_text(text, sizeof text, "Make transfer bid public");
    // The value has three states: 0 is not public, 2 is public and may be taken back, 1 is public
    // for good. In the last case neither cell carries an action, and settings_event refuses the
    // change as well.
    const bool fixed = b.public_bid == 1;
    add_cell(grid, 1, row, text, fixed ? 0 : BID_PUBLIC, 0, 0, true, false, PIXEL_WHITE);
    format_text(text, sizeof text, b.public_bid ? "Yes" : "No");
    add_cell(grid, 3, row, text, fixed ? 0 : BID_PUBLIC, 0, 0, !fixed, false, PIXEL_WHITE);
  }
}

// A button of the row under the terms, at its own rectangle.
int16_t add_row_button(int x0, int x1, const char* label, int32_t action, int32_t value, bool active, bool pressed,
                       int32_t marker) {
  char text[100];
  format_text(text, sizeof text, label);
  // An inactive button is made as a greyed label with action 0, but it keeps its marker, so a
  // later step can find it and turn it on in place.
  return d().add_guio(active ? GUIO_CLICKABLE : GUIO_LABEL, x0, 385, x1, 405, 0, 0, pressed ? 0x70u : kBox, PIXEL_NAVY, 0,
                      active ? LAYOUT_CENTRED : LAYOUT_GREYED, 3, active ? PIXEL_WHITE : PIXEL_GREY, text, marker,
                      active ? action : 0, value, -1);
}

bool differs_from_stored(const TRANSFER_OFFER& b) {
  const TRANSFER_OFFER* stored = stored_offer();
  // Without a stored offer there is nothing to differ from, so the answer is false.
  return stored && !b.same_terms(*stored);
}

void draw_row_buttons(const TRANSFER_OFFER& b) {
  const bool edit = editable();
  const std::size_t n = b.exchange_players.size();
  const int remove = slot(BID_SLOT_REMOVE);
  add_row_button(110, 235, "Exchange", BID_EXCHANGE, 0, edit && n < BID_EXCHANGE_MOST, false, 0);
  // The button carries the mode to change to and not the present one: 1 while removal is off, 0
  // while it is on. It needs at least one player in the deal.
  add_row_button(235, 360, "Remove", BID_REMOVE, remove ? 0 : 1, edit && n >= 1, remove == 1, 0);
  const TRANSFER_OFFER* stored = stored_offer();
  if (!stored || !edit) return;
  if (const TRANSFER_OFFER* counter = pending_counter(stored))
    add_row_button(530, 655, "Negotiated Bid", BID_NEGOTIATED, 0, !b.same_terms(*counter), false, 0);
  // The widget is stored even while greyed, since the first step away from the stored terms has to
  // wake it without a redraw.
  set_slot(BID_SLOT_RESET, add_row_button(655, 780, "Reset", BID_RESET, 0, differs_from_stored(b), false, kReset));
}

void draw_deal_list(const TRANSFER_OFFER& b) {
  static const uint8_t kWidths[3] = {2, 10, 19};
  const int rows = grid_rows(135);
  const int16_t list = d().add_area(110, 410, 780, 545, 3, kWidths, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  // In removal mode a click on a name takes the player out of the bid; otherwise the name is an
  // ordinary link to the person.
  const bool removing = slot(BID_SLOT_REMOVE) == 1 && editable();
  int row = 0;
  char text[200];
  for (const PART_EXCHANGE& e : b.exchange_players) {
    // The last row is kept free for the total: with 6 rows, at most 5 players are listed. The
    // total still counts those who did not fit.
    if (row >= rows - 1) break;
    const STAFF* p = staff_at(e.person);
    // A player who can no longer be found takes no row, and bid_total_display leaves him out of
    // the sum as well.
    if (!p) continue;
    add_cell(list, 0, row, "+ ", 0, 0, 0, true, false, PIXEL_WHITE);
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name(p, name, sizeof name, 2);
    add_cell(list, 1, row, name, removing ? BID_REMOVE_PLAYER : LINK_PERSON, p->id, 0, true, false,
             removing ? PIXEL_YELLOW : PIXEL_WHITE);
    money(p->value, 5, text, sizeof text);
    add_cell(list, 2, row, text, 0, 0, 0, true, false, PIXEL_WHITE);
    ++row;
  }
  format_text(text, sizeof text, "Total Value");
  add_cell(list, 1, row, text, 0, 0, 0, true, false, PIXEL_YELLOW);
  format_cash(text, sizeof text, bid_total_display(b), 34);
  set_slot(BID_SLOT_TOTAL, add_cell(list, 2, row, text, 0, 0, kTotal, true, false, PIXEL_YELLOW));
}

// The answer button on a received bid: Accept for the terms as stored, a greyed Accept for
// a changed release-clause bid, else Negotiate.
struct ANSWER_LOOK {
  const char* text;
  // 0 stands for a greyed button that does nothing.
  int32_t action;
};
ANSWER_LOOK answer_look(const TRANSFER_OFFER& b) {
  const TRANSFER_OFFER* stored = stored_offer();
  // Changing the terms and then stepping back to the stored ones brings "Accept" back, since the
  // terms themselves are compared and not whether an edit took place.
  if (!stored || b.same_terms(*stored)) return {"Accept", BID_ACCEPT};
  // Only the low four bits of the kind are looked at, so flags in the upper bits do not matter.
  if ((stored->bid_kind & 0x0F) == 1) return {"Accept", 0};
  return {"Negotiate", BID_NEGOTIATE};
}

void draw_button_bar(const TRANSFER_OFFER& b) {
  const TRANSFER_OFFER* stored = stored_offer();
  struct BUTTON {
    const char* text;
    int32_t action;
  };
  std::vector<BUTTON> buttons{{"Back", BID_BACK}};
  // There must be one width for each button, as the bar takes its column count from the buttons
  // and its widths from this array. A branch that adds a button has to adjust both.
  std::vector<uint8_t> widths{3};
  int answer_column = -1;
  if (own_bid()) {
    if (read_only()) buttons.push_back({"Withdraw", BID_CANCEL}), widths.push_back(1);
    else if (has_stored()) buttons.push_back({"Cancel", BID_CANCEL}), buttons.push_back({"Offer", BID_OFFER}), widths = {3, 1, 1};
    else buttons.push_back({"Offer", BID_OFFER}), widths.push_back(1);
  } else if (read_only()) {
    buttons.push_back({"Cancel", BID_CANCEL});
    widths.push_back(1);
  } else {
    buttons.push_back({"Reject", BID_REJECT});
    // Once the bid has been delayed the permitted number of times the button is left out, and the
    // widths change with it.
    const bool delay = !stored || stored->talk_count < BID_DELAYS_MOST;
    if (delay) buttons.push_back({"Delay", BID_DELAY});
    const ANSWER_LOOK look = answer_look(b);
    // Taken just before the button is added, so it is that button's index: 3 with "Delay" in the
    // bar, 2 without.
    answer_column = static_cast<int>(buttons.size());
    buttons.push_back({look.text, look.action});
    widths = delay ? std::vector<uint8_t>{3, 1, 1, 1} : std::vector<uint8_t>{2, 1, 1};
  }
  const int16_t bar = d().add_area(100, 555, 790, 590, static_cast<int>(buttons.size()), widths.data(), 1, nullptr,
                                   AREA_NO_MARGIN, 0, -1);
  char text[100];
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    format_text(text, sizeof text, buttons[i].text);
    const int16_t w = add_dialog_button(bar, static_cast<int>(i), text, buttons[i].action, buttons[i].action != 0);
    if (static_cast<int>(i) == answer_column) {
      // The marker lets a later step confirm that the stored number still belongs to the answer
      // button before it sends anything to it.
      if (d().valid_guio(w)) d().guios[w].user_value = kAnswer;
      set_slot(BID_SLOT_ANSWER, w);
    }
  }
}

// ---- the steps in place ----

bool row_drawn(int term) {
  // Checks by marker that the stored widgets are still those of this term. If the instalments
  // label is widget 40, then 40 to 43 must carry 101, 201, 301 and 401. A league row starts at its
  // "-", so three widgets must carry 203, 303 and 403.
  const int32_t first = slot(kRowSlots[term]);
  const bool appearance = term == kRowLeague || term == kRowIntl;
  const int32_t minus = appearance ? first : first + 1;
  if (!appearance && !drew(first, kLabel + term)) return false;
  return drew(minus, kMinus + term) && drew(minus + 1, kValue + term) && drew(minus + 2, kPlus + term);
}

void send_answer_button(const TRANSFER_OFFER& b) {
  const int32_t w = slot(BID_SLOT_ANSWER);
  // The slot is filled only on a received bid that can be answered, so on other screens this
  // returns without sending.
  if (!drew(w, kAnswer)) return;
  const ANSWER_LOOK look = answer_look(b);
  const bool on = look.action != 0;
  char text[100];
  format_text(text, sizeof text, look.text);
  const auto widget = static_cast<int16_t>(w);
  // Kind, colours, text and action change together, because a step can turn "Accept" into
  // "Negotiate" or into a greyed button and back again.
  send_guio_kind(widget, on ? GUIO_CLICKABLE : GUIO_LABEL);
  send_guio_colour_a(widget, on ? PIXEL_GREEN : PIXEL_DARK_GREY);
  send_guio_colour_c(widget, on ? PIXEL_BLACK : greyed_text_colour(PIXEL_DARK_GREY));
  send_guio_text(widget, text);
  send_guio_action(widget, look.action);
}

// The total, the answer button and "Reset" after a step.
void refresh_bid_totals(const TRANSFER_OFFER& b) {
  char text[CASH_TEXT_MIN + 40];
  // The total is sent for a new bid too; the answer button and "Reset" need a stored offer and are
  // skipped without one.
  if (const int32_t total = slot(BID_SLOT_TOTAL); drew(total, kTotal)) {
    format_cash(text, sizeof text, bid_total_display(b), 34);
    send_guio_text(static_cast<int16_t>(total), text);
  }
  if (!stored_offer()) return;
  send_answer_button(b);
  if (const int32_t reset = slot(BID_SLOT_RESET); drew(reset, kReset)) {
    const bool differs = differs_from_stored(b);
    const auto widget = static_cast<int16_t>(reset);
    send_guio_kind(widget, differs ? GUIO_CLICKABLE : GUIO_LABEL);
    send_guio_layout(widget, differs ? LAYOUT_CENTRED : LAYOUT_GREYED);
    send_guio_colour_c(widget, differs ? PIXEL_WHITE : PIXEL_GREY);
    send_guio_action(widget, differs ? BID_RESET : 0);
  }
}

int step_in_place(TRANSFER_OFFER* b, int term, bool up) {
  // Updating in place needs widgets that are really on the screen. When the screen is read-only,
  // the term is off or the row is not drawn, nothing is changed and a full redraw brings the
  // widgets up to date.
  if (!editable() || !term_on(*b, term) || !row_drawn(term)) return SCREEN_REDRAW_AGAIN;
  // The limits are tested again, since the press may come from a button drawn before the term
  // reached its end.
  if (up ? !can_step_up(*b, term) : !can_step_down(*b, term)) return SCREEN_REDRAW_AGAIN;
  step_term(b, term, up);
  const int32_t first = slot(kRowSlots[term]);
  const auto minus = static_cast<int16_t>(term == kRowLeague || term == kRowIntl ? first : first + 1);
  // Worked out after the step, so a button that has just reached its limit is sent as inactive and
  // the opposite one becomes active again.
  const int32_t m = minus_action(*b, term), p = plus_action(*b, term);
  char text[200];
  term_text(*b, term, text, sizeof text);
  send_step(minus, m, m != 0);
  send_guio_text(static_cast<int16_t>(minus + 1), text);
  // Months and percentages have no limit set by the board, so only amounts need their colour sent
  // again.
  if (kRows[term].money) send_guio_colour_c(static_cast<int16_t>(minus + 1), amount_colour(*b, term, board_limit(screen_person())));
  send_step(static_cast<int16_t>(minus + 2), p, p != 0);
  refresh_bid_totals(*b);
  // Sent last, after all the widget updates. The 0 returned below asks for no redraw, as the
  // changes have already gone out.
  send_screen_done(0, 0);
  return 0;
}

// ---- the answers ----

// The stored offer changed since the screen showed it: the bid goes and the changed-offer
// view opens.
bool stored_changed() {
  // A new bid has no stored offer behind it and so never counts as changed.
  return has_stored() && offer_changed(slot(BID_SLOT_OFFER), slot(BID_SLOT_SERIAL));
}
int to_changed_view() {
  drop_bid_in_progress();
  open_offer_changed_screen(slot(BID_SLOT_OFFER), slot(BID_SLOT_SERIAL));
  return SCREEN_REDRAW_AGAIN;
}
// The reason is cleared first, so the caller has a defined value even when there is no offer to
// ask about. The terms are null where the stored bid is being turned down or delayed, and are the
// edited bid for a counter-proposal.
bool seller_must_take(const TRANSFER_OFFER* stored, const TRANSFER_OFFER* terms, int* reason) {
  *reason = 0;
  return stored && transfer_manager->seller_must_accept(stored, terms, reason);
}
bool bargained(const TRANSFER_OFFER* o) {
  return o && (o->state == TRANSFER_STATE_UNANSWERED || o->state == TRANSFER_STATE_NEGOTIATING);
}
int answer_event(int32_t action, TRANSFER_OFFER* b) {
  const int32_t offer = slot(BID_SLOT_OFFER);
  // "Offer" is left out here because its own case first makes sure that the bid is the seat's and
  // can be edited, and checks for a change after that.
  if (action != BID_OFFER && stored_changed()) return to_changed_view();
  TRANSFER_OFFER* stored = stored_offer();
  int reason = 0;
  switch (action) {
    case BID_DELAY:
      // The conditions under which the button was drawn are tested again here, as in the cases
      // below, because the press may refer to an older drawing or come in as a pending action.
      if (own_bid() || read_only() || !stored || stored->talk_count >= BID_DELAYS_MOST) return SCREEN_REDRAW_AGAIN;
      if (seller_must_take(stored, nullptr, &reason)) open_answer_refused_screen(ANSWER_BID_IN_PROGRESS, BID_DELAY, reason, offer);
      else open_offer_answer_dialog_seen(ANSWER_BID_IN_PROGRESS, ANSWER_CODE_DELAY, offer, slot(BID_SLOT_SERIAL));
      return SCREEN_REDRAW;
    case BID_CANCEL:
      if (!stored) return SCREEN_REDRAW_AGAIN;
      // A buyer may always ask to withdraw. A seller is first checked for a duty to accept, and if
      // there is one he gets the refusal with its reason instead of the dialog.
      if (own_bid() || !seller_must_take(stored, nullptr, &reason))
        open_offer_answer_dialog_seen(ANSWER_BID_IN_PROGRESS, ANSWER_CODE_CANCEL, offer, slot(BID_SLOT_SERIAL));
      else
        open_answer_refused_screen(ANSWER_BID_IN_PROGRESS, ANSWER_CODE_REJECT, reason, offer);
      return SCREEN_REDRAW;
    case BID_OFFER:
      if (!own_bid() || read_only()) return SCREEN_REDRAW_AGAIN;
      if (stored_changed()) return to_changed_view();
      // No id or serial goes along: what is submitted is the bid in progress, whether it is new or
      // changes a stored one.
      open_offer_answer_dialog_seen(ANSWER_BID_IN_PROGRESS, ANSWER_CODE_SUBMIT, -1, -1);
      return SCREEN_REDRAW;
    case BID_REJECT:
      if (own_bid() || read_only() || !stored) return SCREEN_REDRAW_AGAIN;
      if (seller_must_take(stored, nullptr, &reason))
        open_answer_refused_screen(ANSWER_BID_IN_PROGRESS, ANSWER_CODE_REJECT, reason, offer);
      else
        open_reject_bid_screen(ANSWER_BID_IN_PROGRESS, offer, transfer_manager->get_refusal_reason(b), slot(BID_SLOT_SERIAL));
      return SCREEN_REDRAW;
    case BID_NEGOTIATE:
    case BID_ACCEPT: {
      if (own_bid() || read_only() || !stored) return SCREEN_REDRAW_AGAIN;
      // An offer may be unchanged and yet no longer open to an answer; then the changed-offer view
      // takes over.
      if (!bargained(stored)) return to_changed_view();
      // The button as it is drawn now: the answer the terms call for.
      if (answer_look(*b).action != action) return SCREEN_REDRAW_AGAIN;
      // The duty to accept is checked against the edited terms, and only for a counter-proposal;
      // accepting fulfils it anyway. The action is passed on as the answer code.
      if (action == BID_NEGOTIATE && seller_must_take(stored, b, &reason))
        open_answer_refused_screen(ANSWER_BID_IN_PROGRESS, ANSWER_CODE_NEGOTIATE, reason, offer);
      else
        open_offer_answer_dialog_seen(ANSWER_BID_IN_PROGRESS, action, offer, slot(BID_SLOT_SERIAL));
      return SCREEN_REDRAW;
    }
    default:
      return SCREEN_REDRAW_AGAIN;
  }
}

// Takes the part-exchange player out of the bid: the fee gets back what his pick took off
// it, or his value for one the stored terms brought.
void remove_exchange_player(TRANSFER_OFFER* b, int32_t person) {
  auto it = std::find_if(b->exchange_players.begin(), b->exchange_players.end(),
                         [person](const PART_EXCHANGE& e) { return +e.person == person; });
  if (it == b->exchange_players.end()) return;
  const STAFF* p = staff_at(person);
  // The value is the fallback for a player without a recorded discount. For a player worth 3000000
  // whose pick lowered the fee by 2000000, the record wins and 2000000 goes back.
  int64_t back = p ? p->value : 0;
  if (auto* taken = discounts()) {
    auto t = std::find_if(taken->begin(), taken->end(), [person](const BID_EXCHANGE_DISCOUNT& x) { return x.person == person; });
    if (t != taken->end()) {
      back = t->amount;
      taken->erase(t);
    }
  }
  b->exchange_players.erase(it);
  if (b->exchange_players.empty()) b->exchange_players.shrink_to_fit();
  // Added in 64 bits and then clamped, because the sum may not fit the fee: 2000000000 + 500000000
  // is stored as 2147483647.
  b->fee = static_cast<int32_t>(std::clamp<int64_t>(int64_t{b->fee} + back, 0, INT32_MAX));
}

bool is_preset(int32_t amount) {
  const std::vector<int32_t> presets = bid_presets();
  return std::find(presets.begin(), presets.end(), amount) != presets.end();
}

// The caller has made sure that the person and the bid exist and that the screen can be edited.
// Nearly all cases change the bid and ask for a redraw, so that labels, colours and totals are
// worked out again.
int settings_event(int32_t action, int32_t value, TRANSFER_OFFER* b) {
  const STAFF* s = screen_person();
  switch (action) {
    case BID_BOARD_LIMIT:
      // The link is drawn only on an own bid, and the test keeps a received one from taking on
      // this club's limit.
      if (own_bid()) b->fee = static_cast<int32_t>(std::clamp<int64_t>(board_limit(s), 0, INT32_MAX));
      return SCREEN_REDRAW_AGAIN;
    case BID_VALUE:
      b->fee = s->value;
      return SCREEN_REDRAW_AGAIN;
    case BID_FEE_EQUAL: {
      // Asks for the rest of his value after the players in exchange. At 10 million with a 3
      // million player the fee becomes 7 million; with a 12 million player it is held at 0. On an
      // own bid a board limit of 5 million would cut the 7 to 5.
      int64_t v = shown(s->value);
      for (const PART_EXCHANGE& e : b->exchange_players)
        if (const STAFF* p = staff_at(e.person)) v -= shown(p->value);
      CASH cash(0);
      // The sum is in display figures, so it has to be turned back into a stored amount before it
      // is compared with the board's limit.
      cash.set_display_value(std::max<int64_t>(v, 0));
      int64_t fee = cash.amount;
      if (own_bid()) fee = std::min(fee, board_limit(s));
      b->fee = static_cast<int32_t>(std::clamp<int64_t>(fee, 0, INT32_MAX));
      return SCREEN_REDRAW_AGAIN;
    }
    case BID_FEE_PRESET:
    case BID_LEAGUE_PRESET:
    case BID_INTL_PRESET:
      if (!is_preset(value)) return SCREEN_REDRAW_AGAIN;
      set_term(b, action == BID_FEE_PRESET ? kRowFee : action == BID_LEAGUE_PRESET ? kRowLeague : kRowIntl, value);
      return SCREEN_REDRAW_AGAIN;
    case BID_INSTALMENTS:
      b->instalment_months = static_cast<int8_t>(switch_term(b->instalment_months, BID_INSTALMENTS_STEP));
      return SCREEN_REDRAW_AGAIN;
    case BID_SELL_ON:
      b->sell_on_percent = static_cast<int8_t>(switch_term(b->sell_on_percent, BID_SELL_ON_FIRST));
      return SCREEN_REDRAW_AGAIN;
    case BID_LEAGUE:
      b->league_apps_fee = switch_term(b->league_apps_fee, appearance_fee_first(s));
      return SCREEN_REDRAW_AGAIN;
    case BID_INTL:
      b->intl_apps_fee = switch_term(b->intl_apps_fee, appearance_fee_first(s));
      return SCREEN_REDRAW_AGAIN;
    case BID_LEAGUE_APPS:
      // The number of matches may change only while its fee is in force, in keeping with the
      // label, where the number is a link only then.
      if (b->league_apps_fee > 0) b->league_apps = static_cast<int8_t>(next_appearances(b->league_apps));
      return SCREEN_REDRAW_AGAIN;
    case BID_INTL_APPS:
      if (b->intl_apps_fee > 0) b->intl_apps = static_cast<int8_t>(next_appearances(b->intl_apps));
      return SCREEN_REDRAW_AGAIN;
    case BID_PUBLIC:
      // Switches between 0 and 2. A value of 1 is final and stays.
      if (b->public_bid != 1) b->public_bid = b->public_bid == 0 ? 2 : 0;
      return SCREEN_REDRAW_AGAIN;
    case BID_EXCHANGE:
      if (b->exchange_players.size() >= BID_EXCHANGE_MOST) return SCREEN_REDRAW_AGAIN;
      return open_add_to_bid_screen(b) ? SCREEN_REDRAW : SCREEN_REDRAW_AGAIN;
    case BID_REMOVE:
      // Leaving removal mode is always allowed, but entering it needs a player to remove; any
      // other value is ignored.
      if ((value == 0 || value == 1) && (value == 0 || !b->exchange_players.empty())) set_slot(BID_SLOT_REMOVE, value);
      return SCREEN_REDRAW_AGAIN;
    case BID_REMOVE_PLAYER:
      if (slot(BID_SLOT_REMOVE) == 1) remove_exchange_player(b, value);
      // Removal mode ends with the last player, as the greyed button would leave no way to switch
      // it off.
      if (b->exchange_players.empty()) set_slot(BID_SLOT_REMOVE, 0);
      return SCREEN_REDRAW_AGAIN;
    case BID_RESET:
    case BID_NEGOTIATED: {
      const TRANSFER_OFFER* stored = stored_offer();
      if (stored_changed() || !bargained(stored)) return to_changed_view();
      const TRANSFER_OFFER* from = action == BID_RESET ? stored : pending_counter(stored);
      // Without a counter-proposal the bid stays as it is. After the copy the parameter b points
      // to a destroyed object, so nothing may use it before the return.
      if (from) fresh_copy(*from);
      return SCREEN_REDRAW_AGAIN;
    }
    default:
      return SCREEN_REDRAW_AGAIN;
  }
}

// The screen's parameters for a stored offer or a new bid.
void set_bid_slots(const STAFF* s, int32_t offer, int32_t serial, int own, int read_only_flag) {
  set_slot(BID_SLOT_PERSON, s->id);
  set_slot(BID_SLOT_OFFER, offer);
  set_slot(BID_SLOT_SERIAL, serial);
  set_slot(BID_SLOT_REMOVE, 0);
  set_slot(BID_SLOT_OWN, own);
  set_slot(BID_SLOT_READ_ONLY, read_only_flag);
  // Relies on the widget slots being numbered in one run from the fee row to "Reset". They start
  // at -1, meaning not drawn yet, so numbers left by an earlier offer are not taken for this one.
  for (int w = BID_SLOT_FEE_ROW; w <= BID_SLOT_RESET; ++w) set_slot(w, -1);
}

}  // namespace

// ---- shared with the answers and the tests ----

std::vector<int32_t> bid_presets() {
  std::vector<int32_t> out;
  // The count must match the length of kPresetTable. The first entry is 0, which clears the fee or
  // leaves an appearance fee off.
  for (int i = 0; i < 10; ++i) {
    CASH c(0);
    c.set_from_table(i, kPresetTable, 10);
    out.push_back(c.amount);
  }
  return out;
}

int next_appearances(int n) {
  // Runs through 1, 10, 20, 30, 40, 50 and then back to 1: the step from 1 is special, and 50
  // would give 60, which is over the top.
  const int next = n == 1 ? 10 : n + 10;
  return next > 50 ? 1 : next;
}

int32_t switch_term(int32_t term, int32_t first) {
  // Changing the sign switches the term while keeping its size: 12 becomes -12 and later 12 again.
  // Only a term that is 0 has nothing to remember and takes the first value.
  const int32_t v = -term;
  return v == 0 ? first : v;
}

int32_t appearance_fee_first(const STAFF* person) {
  // A quarter of his value, but not below the least fee: 2000000 suggests 500000. Without a person
  // the least fee is used.
  return std::max<int32_t>(BID_APPEARANCE_FEE_LEAST, person ? person->value / 4 : 0);
}

int64_t bid_total_display(const TRANSFER_OFFER& b) {
  // Adds the parts as displayed, so the total matches the rows above it: a fee of 5 million, a
  // league fee of 500000 and a player worth 2 million give 7.5 million. Instalments and the share
  // of the next sale do not count.
  int64_t total = shown(b.fee);
  // A fee that is switched off is negative, so without this test it would lower the total.
  if (b.league_apps_fee > 0) total += shown(b.league_apps_fee);
  if (b.intl_apps_fee > 0) total += shown(b.intl_apps_fee);
  for (const PART_EXCHANGE& e : b.exchange_players)
    if (const STAFF* p = staff_at(e.person)) total += shown(p->value);
  return total;
}

// Returns null when there is no bid yet and, unlike prepare_bid, never makes one.
TRANSFER_OFFER* seat_bid_in_progress() {
  const STAFF* m = menubar_owner();
  std::unique_ptr<TRANSFER_OFFER>* held = human_manager && m ? human_manager->get_bid_in_progress(m) : nullptr;
  return held ? held->get() : nullptr;
}

void drop_bid_in_progress() {
  const STAFF* m = menubar_owner();
  if (!human_manager || !m) return;
  // The record of discounts is cleared along with the bid, since its entries make sense only for
  // the players picked in that bid.
  if (std::unique_ptr<TRANSFER_OFFER>* held = human_manager->get_bid_in_progress(m)) held->reset();
  if (auto* taken = human_manager->get_bid_exchange_discounts(m)) taken->clear();
}

// ---- the openers ----

int open_bid_screen(const STAFF* person, int32_t offer) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const TRANSFER_OFFER* o = offer >= 0 ? offer_of(offer) : nullptr;
  // An offer that has gone is an ordinary outcome and is not reported, unlike a missing person
  // above. A negative number asks for a new bid.
  if (offer >= 0 && !o) return 0;
  if (!screen_manager.open_screen(draw_bid_screen, bid_screen_event, 1, bid_screen_cleanup)) return 0;
  const int ro = o && o->state > TRANSFER_STATE_HANDED_TO_HUMAN && o->state != TRANSFER_STATE_CLOSED ? 1 : 0;
  // The slots are written only after the screen has opened, so a failed opening leaves them and
  // the bid in progress untouched.
  set_bid_slots(person, o ? offer : -1, o ? o->serial : -1, 1, ro);
  // A bid built afresh: the seat's earlier bid in progress is not this one.
  drop_bid_in_progress();
  return 1;
}

int open_offer_received_screen(int32_t offer, int open) {
  TRANSFER_OFFER* o = offer_of(offer);
  const STAFF* s = o ? staff_at(o->person) : nullptr;
  if (!s) return 0;
  // With open at 0 the current screen is kept and just pointed at another offer. The caller must
  // then have dropped the old bid itself, as the last step here does so only for a newly opened
  // screen.
  if (open && !screen_manager.open_screen(draw_bid_screen, bid_screen_event, 1, bid_screen_cleanup)) return 0;
  // A received bid is public from when it is opened.
  if (o->public_bid == 0) o->public_bid = 2;
  set_bid_slots(s, offer, o->serial, 0, o->state > TRANSFER_STATE_HANDED_TO_HUMAN ? 1 : 0);
  if (open) drop_bid_in_progress();
  return 1;
}

// Nothing is released here: the bid belongs to the human manager, and it is "Back" and the openers
// that drop it.
void bid_screen_cleanup() {}

void draw_bid_screen() {
  const STAFF* s = screen_person();
  if (!set_staff_background(s, 0, 0)) set_random_background();
  // Without a person under contract just the background is drawn. The event handler tests the same
  // condition and closes the screen at the next event.
  if (!s || !contract_club(s)) return;
  CLUB* mc = seat_club();
  if (!mc || !transfer_manager || !contract_manager) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Has to come before the parts below, which all read the bid, and is the one place where a
  // missing bid gets made.
  TRANSFER_OFFER* b = prepare_bid(s, mc);
  if (!b) {
    report_failure(kSource, __LINE__);
    return;
  }
  draw_title();
  draw_other_offers(*b);
  draw_heading(*b);
  draw_terms(*b);
  draw_row_buttons(*b);
  draw_deal_list(*b);
  draw_menubar(4, 0);
  draw_button_bar(*b);
}

int bid_screen_event(int widget) {
  const DISPLAY& disp = d();
  const bool used = disp.valid_guio(widget);
  // A widget without an action of its own, or no valid widget at all, falls back to the pending
  // action of the screen manager.
  const int32_t action = used && disp.guio_id(widget) ? disp.guio_id(widget) : screen_manager.pending_action;
  const int32_t value = used ? disp.guio_item(widget) : 0;
  const STAFF* s = screen_person();
  // Leaving discards the edited terms. The same happens if the person has gone or has lost his
  // contract in the meantime, as there is then nothing left to bid for.
  if (action == BID_BACK || !s || !contract_club(s)) {
    drop_bid_in_progress();
    return SCREEN_CLOSE_STACKED;
  }
  TRANSFER_OFFER* b = seat_bid_in_progress();
  switch (action) {
    case BID_OTHER_OFFER: {
      // Only an offer the drop-down lists now, under the serial its entry was drawn with.
      if (!b || !used) return SCREEN_REDRAW_AGAIN;
      const int32_t serial = disp.guios[widget].user_value;
      // The list holds pointers to the market's offers and not to the bid, so it stays valid when
      // the bid is dropped inside the loop. The bid itself must not be touched after that.
      for (const TRANSFER_OFFER* o : other_offers(*b))
        if (o->id == value && o->serial == serial) {
          drop_bid_in_progress();
          // Keeps this screen open and rewrites its slots; the redraw then finds no bid and makes
          // a copy of the chosen offer.
          open_offer_received_screen(value, 0);
          break;
        }
      return SCREEN_REDRAW_AGAIN;
    }
    case BID_DELAY: case BID_CANCEL: case BID_OFFER: case BID_REJECT: case BID_NEGOTIATE: case BID_ACCEPT:
      if (!b) return SCREEN_REDRAW_AGAIN;
      return answer_event(action, b);
    case BID_FEE_UP: case BID_FEE_DOWN:
      return b ? step_in_place(b, kRowFee, action == BID_FEE_UP) : SCREEN_REDRAW_AGAIN;
    case BID_INSTALMENTS_UP: case BID_INSTALMENTS_DOWN:
      return b ? step_in_place(b, kRowInstalments, action == BID_INSTALMENTS_UP) : SCREEN_REDRAW_AGAIN;
    case BID_SELL_ON_UP: case BID_SELL_ON_DOWN:
      return b ? step_in_place(b, kRowSellOn, action == BID_SELL_ON_UP) : SCREEN_REDRAW_AGAIN;
    case BID_LEAGUE_UP: case BID_LEAGUE_DOWN:
      return b ? step_in_place(b, kRowLeague, action == BID_LEAGUE_UP) : SCREEN_REDRAW_AGAIN;
    case BID_INTL_UP: case BID_INTL_DOWN:
      return b ? step_in_place(b, kRowIntl, action == BID_INTL_UP) : SCREEN_REDRAW_AGAIN;
    case BID_FEE_EQUAL: case BID_FEE_PRESET: case BID_INSTALMENTS: case BID_SELL_ON: case BID_LEAGUE:
    case BID_LEAGUE_APPS: case BID_LEAGUE_PRESET: case BID_INTL: case BID_INTL_APPS: case BID_INTL_PRESET:
    case BID_EXCHANGE: case BID_RESET: case BID_REMOVE: case BID_REMOVE_PLAYER: case BID_NEGOTIATED: case BID_PUBLIC:
    case BID_BOARD_LIMIT: case BID_VALUE:
      // The one read-only test for all settings, which is why settings_event has none. Steps and
      // answers go past it and make their own.
      if (!b || read_only()) return SCREEN_REDRAW_AGAIN;
      return settings_event(action, value, b);
    default:
      break;
  }
  // Whatever the screen does not know itself is left to the menu bar, which also supplies the
  // result.
  return menubar_handles(widget);
}
