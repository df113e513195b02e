/*
 * Lets the current manager edit one person's asking price, squad status and transfer listing,
 * holding the choices in the screen's history slots until Set is pressed. Opening copies the
 * contract's state into the slots, drawing reads them back, and the event handler changes them and
 * asks for a redraw. The "-" and "+" steps are the exception: they rewrite the price row's four
 * widgets in place, so those widgets must be created one after another. Set passes the slots to
 * the transfer manager, then brings the contract's listing bits into line and, if the screen came
 * from a news item, records the outcome there.
 */
#include "screens/staff_transfer_status_screen.h"

#include <algorithm>
#include <cstdio>

#include "club/cash.h"
#include "club/finance.h"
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
#include "news/news.h"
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
#include "screens/screen_frame.h"
#include "search/shortlist_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "staff_transfer_status";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr int32_t kPriceMost = 30000000;
// Amounts of the price drop-down. The event handler accepts a preset only if it is found in this
// table.
constexpr int32_t kPresets[STATUS_PRESETS] = {0,       100000,  250000,   500000,   1000000,
                                              2500000, 5000000, 10000000, 15000000, 20000000};

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// Person, club and contract are looked up from the slots again on each call, so any of them can be
// null by the time of a later draw or event; callers test before use.
const STAFF* person() { return staff_at(slot(STATUS_SLOT_PERSON)); }
const CLUB* status_club() { return club_at(slot(STATUS_SLOT_CLUB)); }
STAFF_CONTRACT* status_contract() {
  const STAFF* s = person();
  const CLUB* c = status_club();
  return s && c && contract_manager ? contract_manager->get_contract_with_club(s, c) : nullptr;
}

// Expired and rolling contracts carry no asking price: "-", "+", the presets and the value link
// are all off for them.
bool no_price(const STAFF_CONTRACT* k) {
  const int t = contract_type(*k);
  return t == CONTRACT_EXPIRED || t == CONTRACT_ROLLING;
}
// For a loan contract only the squad status can be changed: the price row and the transfer status
// rows are not drawn, and their actions are refused.
bool is_loan(const STAFF_CONTRACT* k) { return contract_type(*k) == CONTRACT_LOAN; }

// The most "+" may reach: 30,000,000, or his value while the club is in crisis.
int32_t price_most() { return slot(STATUS_SLOT_CRISIS) ? std::min(kPriceMost, slot(STATUS_SLOT_VALUE)) : kPriceMost; }
bool minus_active(const STAFF_CONTRACT* k) { return slot(STATUS_SLOT_PRICE) > 0 && !no_price(k); }
// Off once the price has reached its ceiling. In crisis with a value of 400,000, a price of
// 400,000 greys "+", while 399,999 still allows a step that the event handler then clamps to
// 400,000.
bool plus_active(const STAFF_CONTRACT* k) {
  const int32_t p = slot(STATUS_SLOT_PRICE);
  if (no_price(k) || p > kPriceMost - 1) return false;
  return !(slot(STATUS_SLOT_CRISIS) && p >= slot(STATUS_SLOT_VALUE));
}

// The value worked out for this club, 0 for a person without playing data. Auto uses this figure,
// whereas the price on opening and the value link use the stored s->value.
int32_t value_for(const STAFF* s, const CLUB* c) {
  return contract_manager && player_data_of(s) ? contract_manager->compute_staff_value(s, c, 1, -1) : 0;
}

// The buffer is terminated first, so it holds a valid empty string before the formatting.
void money_text(int32_t amount, int flags, char* out, int size) {
  out[0] = 0;
  CASH(amount).format(out, size, flags);
}

// The listing flags the slots give him.
uint8_t chosen_listing() {
  // Reads the editable request slot, not STATUS_SLOT_AT_REQUEST, which keeps the state at opening.
  // More than one flag can be set if the contract had several and no listing row has been clicked
  // since.
  uint8_t f = 0;
  if (slot(STATUS_SLOT_LISTED)) f |= CONTRACT_LISTED_BY_CLUB;
  if (slot(STATUS_SLOT_LOAN)) f |= CONTRACT_LISTED_FOR_LOAN;
  if (slot(STATUS_SLOT_AUTO)) f |= CONTRACT_LISTED_AUTO_PRICE;
  if (slot(STATUS_SLOT_REQUEST)) f |= CONTRACT_LISTED_BY_REQUEST;
  return f;
}

// The in-place update of the price row after a step; only the widgets this screen drew
// with their actions are changed.
bool price_row_ok() {
  // STATUS_SLOT_MINUS holds the index of the "-" widget; the amount, "+" and Auto follow at +1, +2
  // and +3. If any of them is not what the draw made, the caller redraws the whole screen instead
  // of overwriting foreign widgets.
  const int32_t first = slot(STATUS_SLOT_MINUS);
  const DISPLAY& disp = d();
  for (int i = 0; i < 4; ++i)
    if (!disp.valid_guio(first + i)) return false;
  // A greyed button has action 0, so that is accepted too; user_value still tells which button it
  // is.
  const auto kind_ok = [&](int i, int32_t action) {
    const GUIO& g = disp.guios[first + i];
    return g.action == action || g.action == 0;
  };
  return kind_ok(0, STATUS_MINUS) && kind_ok(2, STATUS_PLUS) && disp.guios[first + 3].action == STATUS_AUTO &&
         disp.guios[first + 0].user_value == STATUS_MINUS && disp.guios[first + 2].user_value == STATUS_PLUS;
}

// Expects the slots to hold the new price already, since both the amount and the state of the two
// buttons are derived from them.
void update_price_row(const STAFF_CONTRACT* k) {
  const int16_t first = static_cast<int16_t>(slot(STATUS_SLOT_MINUS));
  const bool minus = minus_active(k), plus = plus_active(k);
  send_guio_kind(first, minus ? GUIO_CLICKABLE : GUIO_LABEL);
  send_guio_layout(first, minus ? LAYOUT_CENTRED : LAYOUT_GREYED);
  send_guio_action(first, minus ? STATUS_MINUS : 0);
  char money[CASH_TEXT_MIN + 40];
  money_text(slot(STATUS_SLOT_PRICE), 5, money, sizeof money);
  send_guio_text(static_cast<int16_t>(first + 1), money);
  send_guio_kind(static_cast<int16_t>(first + 2), plus ? GUIO_CLICKABLE : GUIO_LABEL);
  send_guio_layout(static_cast<int16_t>(first + 2), plus ? LAYOUT_CENTRED : LAYOUT_GREYED);
  send_guio_action(static_cast<int16_t>(first + 2), plus ? STATUS_PLUS : 0);
  // A step has just cleared STATUS_SLOT_AUTO, so Auto is given the plain box without BOX_PRESSED.
  send_guio_style(static_cast<int16_t>(first + 3), kBox);
  send_screen_done(0, 0);
}

// An inactive row becomes a grey label without an action, whatever colour and action were passed.
void row_text(int16_t area, int row, int column, const char* text, uint16_t colour, int32_t action, int32_t value,
              bool active) {
  d().add_guio(active ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, 3,
               active ? colour : PIXEL_GREY, text, 0, active ? action : 0, value, area);
}

}  // namespace

int open_staff_transfer_status_screen(const STAFF* s, const STAFF* news_manager, int32_t news_key, int flag) {
  const STAFF* m = menubar_owner();
  const CLUB* c = m ? club_of(m) : nullptr;
  if (!s) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The screen is opened before any slot is written, because the slots belong to the entry being
  // opened; on failure nothing has been touched.
  if (!screen_manager.open_screen(draw_staff_transfer_status_screen, staff_transfer_status_event, 1)) return 0;
  // A missing club or contract does not stop the opening: the slots get defaults and the draw
  // reports the failure.
  const STAFF_CONTRACT* k = c && contract_manager ? contract_manager->get_contract_with_club(s, c) : nullptr;
  set_slot(STATUS_SLOT_PERSON, s->id);
  set_slot(STATUS_SLOT_PRICE, s->value);
  // No price row is drawn yet; the draw stores the real index, except for a loan, where it stays
  // -1.
  set_slot(STATUS_SLOT_MINUS, -1);
  // The squad status sits above the low four bits of the status field: 0x35 gives 3.
  set_slot(STATUS_SLOT_STATUS, k ? (k->status >> 4) : SQUAD_STATUS_NOT_NEEDED);
  set_slot(STATUS_SLOT_LISTED, k && (k->listing & CONTRACT_LISTED_BY_CLUB) ? 1 : 0);
  set_slot(STATUS_SLOT_LOAN, k && (k->listing & CONTRACT_LISTED_FOR_LOAN) ? 1 : 0);
  // Remembers whether he was listed by request when the screen opened. It is not changed
  // afterwards and decides which listing rows may be clicked; STATUS_SLOT_REQUEST is the copy the
  // manager edits.
  set_slot(STATUS_SLOT_AT_REQUEST, k && (k->listing & CONTRACT_LISTED_BY_REQUEST) ? 1 : 0);
  set_slot(STATUS_SLOT_NEWS_MANAGER, news_manager ? news_manager->id : -1);
  set_slot(STATUS_SLOT_NEWS_KEY, news_manager ? news_key : -1);
  set_slot(STATUS_SLOT_FLAG, flag);
  set_slot(STATUS_SLOT_AUTO, k && (k->listing & CONTRACT_LISTED_AUTO_PRICE) ? 1 : 0);
  set_slot(STATUS_SLOT_CLUB, c ? c->id : -1);
  const CLUB_FINANCE* f = c && finance ? finance->get_club_finance(c) : nullptr;
  set_slot(STATUS_SLOT_CRISIS, f && f->board_state == 1 ? 1 : 0);
  // Reads back the slot written above, so it must come after it.
  set_slot(STATUS_SLOT_REQUEST, slot(STATUS_SLOT_AT_REQUEST));
  set_slot(STATUS_SLOT_GRIEVANCES, k && k->grievances ? 1 : 0);
  set_slot(STATUS_SLOT_VALUE, value_for(s, c));
  return 1;
}

void draw_staff_transfer_status_screen() {
  const STAFF* s = person();
  const CLUB* c = status_club();
  const STAFF_CONTRACT* k = status_contract();
  // Without all three only the menubar is drawn, which leaves the user a way out; the event
  // handler has a matching branch.
  if (!s || !c || !k) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  if (!set_staff_background(s, 0, 0)) set_random_background();
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  club_kit_colours(c, 1, &c1, &c2);
  char name[PERSON_NAME_CAPACITY] = "", text[400], money[CASH_TEXT_MIN + 40];
  staff_name(s, name, sizeof name, 1);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 7, c1, name, 0, 0, 0, -1);
  format_text(text, sizeof text, "Set Staff Transfer Status");
  add_screen_heading(text);
  // A font height of 0 is replaced by 1 to keep the division below from failing.
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  // 405 is the area's height, 545 - 140. A 15-pixel line gives 27 rows; a 25-pixel line would give
  // 16, so the minimum of 20 applies.
  const int rows = std::max(20, 405 / line);
  static const uint8_t kListWidths[2] = {2, 17};
  const int16_t lists = d().add_area(110, 140, 780, 545, 2, kListWidths, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  int row = 0;
  if (!is_loan(k)) {
    const int t = contract_type(*k);
    if (t == CONTRACT_EXPIRED)
      format_text(text, sizeof text, "  <%s - Player name(e.g.Ross Dunleavy)> is currently out of contract.", name);
    else if (t == CONTRACT_ROLLING)
      format_text(text, sizeof text, "  <%s - Player name(e.g.Ross Dunleavy)> is currently on a month to month contract.",
                  name);
    else {
      money_text(s->value, 6, money, sizeof money);
      format_text(text, sizeof text,
                  "  <%s - Player name(e.g.Ross Dunleavy)> is currently valued at <%s - money amount(e.g.\xA3"
                  "10 Million)>.",
                  name, money);
    }
    COMP_TEXT sentence(text);
    sentence.add_link(name, LINK_PERSON, s->id);
    // money is filled only in the branch that states a value. For the other two contract types the
    // buffer is uninitialised here and must not be read.
    if (t != CONTRACT_EXPIRED && t != CONTRACT_ROLLING) sentence.add_link(money, 1, STATUS_VALUE_LINK);
    int r = 0;
    sentence.draw(lists, 110, 780, &r, 3, PIXEL_WHITE, 0, 2);
    row = 2;
    // The price row's cells by their relative widths 2, 20, 2, 10, 2, 4, 3.
    static const int kCells[8] = {110, 141, 452, 483, 639, 670, 732, 780};
    // The price row is placed in screen coordinates, so its height is computed from the list's row
    // number. With 27 rows, row 2 spans y 170 to 185. Multiplying before dividing keeps rounding
    // errors from adding up over the rows.
    const int y0 = 140 + row * 405 / rows, y1 = 140 + (row + 1) * 405 / rows;
    // Cell c runs from kCells[c] to 2 pixels short of the next edge: cell 2 spans x 452 to 481.
    // Cells 0 and 6 are left empty as margins.
    auto cell = [&](int c, uint32_t kind, uint32_t style, uint16_t fill, int layout, uint16_t colour, const char* t,
                    int32_t marker, int32_t action, int32_t value) {
      return d().add_guio(kind, kCells[c], y0, kCells[c + 1] - 2, y1, 0, 0, style, fill, 0, layout, 3, colour, t, marker,
                          action, value, -1);
    };
    format_text(text, sizeof text, "Asking Price");
    cell(1, GUIO_LABEL, 0, 0, TEXT_LEFT, PIXEL_WHITE, text, 0, 0, 0);
    const bool minus = minus_active(k), plus = plus_active(k);
    // The index kept for in-place updates. No other widget may be added between this one and Auto,
    // or price_row_ok and update_price_row would address the wrong ones.
    const int16_t first = cell(2, minus ? GUIO_CLICKABLE : GUIO_LABEL, kBox, PIXEL_NAVY,
                               minus ? LAYOUT_CENTRED : LAYOUT_GREYED, PIXEL_WHITE, "-", STATUS_MINUS,
                               minus ? STATUS_MINUS : 0, 0);
    // Stays -1 when there is no price, which also suppresses the drop-down below.
    int16_t value = -1;
    if (no_price(k)) {
      cell(3, GUIO_LABEL, kBox, PIXEL_NAVY, LAYOUT_GREYED, PIXEL_GREY, "0", 0, 0, 0);
    } else {
      money_text(slot(STATUS_SLOT_PRICE), 5, money, sizeof money);
      value = cell(3, slot(STATUS_SLOT_CRISIS) ? GUIO_LABEL : GUIO_CLICKABLE, kBox, PIXEL_NAVY, LAYOUT_CENTRED,
                   PIXEL_WHITE, money, 0, 0, 0);
    }
    cell(4, plus ? GUIO_CLICKABLE : GUIO_LABEL, kBox, PIXEL_NAVY, plus ? LAYOUT_CENTRED : LAYOUT_GREYED, PIXEL_WHITE,
         "+", STATUS_PLUS, plus ? STATUS_PLUS : 0, 0);
    format_text(text, sizeof text, "Auto<%s - COMMENT - automatic asking price>", "");
    cell(5, GUIO_CLICKABLE, slot(STATUS_SLOT_AUTO) ? kBox | BOX_PRESSED : kBox, PIXEL_NAVY, LAYOUT_CENTRED, PIXEL_WHITE,
         text, 0, STATUS_AUTO, slot(STATUS_SLOT_AUTO) ? 0 : 1);
    // The presets come after the row's four widgets, which the steps update in place.
    if (value >= 0 && !slot(STATUS_SLOT_CRISIS)) {
      // Attached to the amount's widget. It is left out in crisis, where the price is capped at
      // his value and a preset could exceed it; the event handler refuses presets then as well.
      const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, value);
      for (const int32_t amount : kPresets) {
        money_text(amount, 5, money, sizeof money);
        screen_add_button(menu, money, STATUS_PRESET, amount);
      }
    }
    set_slot(STATUS_SLOT_MINUS, first);
    row += 3;
  }
  format_text(text, sizeof text, "Squad Status");
  row_text(lists, row, 1, text, PIXEL_YELLOW, 0, 0, false);
  // row_text greys inactive rows, and a heading is one, so its colour is put back on the widget
  // just added. Nothing may be added in between.
  d().guios[d().guio_count - 1].colour3 = PIXEL_YELLOW;
  row += 2;
  for (int status = SQUAD_STATUS_KEY; status <= SQUAD_STATUS_NOT_NEEDED; ++status, ++row) {
    SHORTLIST_MANAGER::format_squad_role(status, text, sizeof text);
    // Someone without playing data may be given any status; for a player the shortlist manager
    // decides, and refused ones are greyed.
    const bool allowed = !player_data_of(s) || SHORTLIST_MANAGER::squad_role_allowed(s, status);
    row_text(lists, row, 1, text, status == slot(STATUS_SLOT_STATUS) ? PIXEL_YELLOW : PIXEL_WHITE, STATUS_SQUAD, status,
             allowed);
  }
  if (!is_loan(k)) {
    ++row;
    format_text(text, sizeof text, "Transfer Status");
    row_text(lists, row, 1, text, PIXEL_YELLOW, 0, 0, false);
    d().guios[d().guio_count - 1].colour3 = PIXEL_YELLOW;
    row += 2;
    // If he was listed by request on opening and has grievances, the listed and loan rows cannot
    // be clicked.
    const bool locked = slot(STATUS_SLOT_AT_REQUEST) && slot(STATUS_SLOT_GRIEVANCES);
    format_text(text, sizeof text, "This player is transfer listed");
    row_text(lists, row++, 1, text, slot(STATUS_SLOT_LISTED) ? PIXEL_YELLOW : PIXEL_WHITE, STATUS_LISTED, 0, !locked);
    // A person with club job 15 gets no loan row, and the event handler refuses the action for him
    // too.
    if (s->club_job != 15) {
      format_text(text, sizeof text, "This player is available for loan");
      row_text(lists, row++, 1, text, slot(STATUS_SLOT_LOAN) ? PIXEL_YELLOW : PIXEL_WHITE, STATUS_LOAN, 0, !locked);
    }
    format_text(text, sizeof text, "This player is transfer listed by request");
    const bool request = slot(STATUS_SLOT_REQUEST);
    // A chosen request can be withdrawn only if he has no grievances. One not chosen can be chosen
    // only if it stood when the screen opened, so the manager can restore a request but not invent
    // one.
    const bool active = request ? !slot(STATUS_SLOT_GRIEVANCES) : slot(STATUS_SLOT_AT_REQUEST) != 0;
    // Not drawn through row_text because a chosen request must stay yellow even when it can't be
    // clicked.
    d().add_guio(active ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, TEXT_LEFT, 3,
                 request ? PIXEL_YELLOW : (active ? PIXEL_WHITE : PIXEL_GREY), text, 0, active ? STATUS_REQUEST : 0, 0,
                 lists);
  }
  draw_menubar(4, 0);
  static const uint8_t kWidths[2] = {3, 1};
  const int16_t bar = d().add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Back");
  add_dialog_button(bar, 0, text, STATUS_BACK);
  // Always active: the squad status is never 0 here.
  format_text(text, sizeof text, "Set<%s - COMMENT - set squad status>", "");
  add_dialog_button(bar, 1, text, STATUS_SET);
}

int staff_transfer_status_event(int widget) {
  // A message closed over the screen is none of its own: it stays.
  if (returning_from_dialog()) return 0;
  const DISPLAY& disp = d();
  const bool used = disp.valid_guio(widget);
  // Falls back to the pending action when the event has no valid widget or the widget carries no
  // action.
  const int32_t action = used && disp.guio_value(widget) ? disp.guio_value(widget) : screen_manager.pending_action;
  const int32_t value = used ? disp.guio_item(widget) : 0;
  const STAFF* s = person();
  const CLUB* c = status_club();
  STAFF_CONTRACT* k = status_contract();
  // With the person, club or contract gone, only Back and the menubar still work.
  if (!s || !c || !k) {
    if (action == STATUS_BACK) return SCREEN_CLOSE_STACKED;
    return menubar_handles(widget);
  }
  switch (action) {
    case STATUS_VALUE_LINK:
      if (is_loan(k) || no_price(k)) return SCREEN_REDRAW_AGAIN;
      set_slot(STATUS_SLOT_PRICE, s->value);
      return SCREEN_REDRAW_AGAIN;
    case STATUS_MINUS:
    case STATUS_PLUS: {
      if (is_loan(k) || !price_row_ok()) return SCREEN_REDRAW_AGAIN;
      const bool up = action == STATUS_PLUS;
      // Repeats the test that decided how the button was drawn, against the current slots.
      if (up ? !plus_active(k) : !minus_active(k)) return SCREEN_REDRAW_AGAIN;
      CASH cash(slot(STATUS_SLOT_PRICE));
      int32_t p = up ? cash.step_up(CASH_COARSE_STEPS) : cash.step_down(CASH_COARSE_STEPS);
      // Also pulls down a price that opened above the ceiling: at 45,000,000 "+" is off, and one
      // press of "-" lands on 30,000,000 at most.
      p = std::clamp(p, 0, price_most());
      set_slot(STATUS_SLOT_PRICE, p);
      set_slot(STATUS_SLOT_AUTO, 0);
      update_price_row(k);
      // The row has been updated in place, so no redraw is requested, unlike the other edits.
      return 0;
    }
    case STATUS_BACK:
      return SCREEN_CLOSE_STACKED;
    case STATUS_AUTO:
      if (is_loan(k)) return SCREEN_REDRAW_AGAIN;
      // Toggles the slot and ignores the value carried by the widget. Switching Auto on replaces
      // the price with the computed value; switching it off leaves the price as it is.
      set_slot(STATUS_SLOT_AUTO, slot(STATUS_SLOT_AUTO) ? 0 : 1);
      if (slot(STATUS_SLOT_AUTO)) set_slot(STATUS_SLOT_PRICE, value_for(s, c));
      return SCREEN_REDRAW_AGAIN;
    case STATUS_SET:
      set_staff_transfer_status();
      return SCREEN_CLOSE_STACKED;
    case STATUS_SQUAD:
      // The range and the permission are tested again here, so only a status the draw would offer
      // as clickable reaches the slot.
      if (value >= SQUAD_STATUS_KEY && value <= SQUAD_STATUS_NOT_NEEDED &&
          (!player_data_of(s) || SHORTLIST_MANAGER::squad_role_allowed(s, value)))
        set_slot(STATUS_SLOT_STATUS, value);
      return SCREEN_REDRAW_AGAIN;
    case STATUS_LOAN:
    case STATUS_LISTED:
    case STATUS_REQUEST: {
      if (is_loan(k)) return SCREEN_REDRAW_AGAIN;
      const bool locked = slot(STATUS_SLOT_AT_REQUEST) && slot(STATUS_SLOT_GRIEVANCES);
      if (action == STATUS_LOAN && (locked || s->club_job == 15)) return SCREEN_REDRAW_AGAIN;
      if (action == STATUS_LISTED && locked) return SCREEN_REDRAW_AGAIN;
      // The same condition as the request row's active flag in the draw; the two must be changed
      // together.
      if (action == STATUS_REQUEST &&
          !(slot(STATUS_SLOT_REQUEST) ? !slot(STATUS_SLOT_GRIEVANCES) : slot(STATUS_SLOT_AT_REQUEST) != 0))
        return SCREEN_REDRAW_AGAIN;
      const int own = action == STATUS_LOAN ? STATUS_SLOT_LOAN : action == STATUS_LISTED ? STATUS_SLOT_LISTED : STATUS_SLOT_REQUEST;
      // Read before the three slots are cleared, otherwise a second click could not switch the row
      // off. The choices exclude one another: with Listed set, clicking Loan leaves only Loan, and
      // clicking Loan again leaves none.
      const int32_t was = slot(own);
      set_slot(STATUS_SLOT_LISTED, 0);
      set_slot(STATUS_SLOT_LOAN, 0);
      set_slot(STATUS_SLOT_REQUEST, 0);
      set_slot(own, was ? 0 : 1);
      return SCREEN_REDRAW_AGAIN;
    }
    case STATUS_PRESET:
      if (is_loan(k) || no_price(k) || slot(STATUS_SLOT_CRISIS) ||
          std::find(std::begin(kPresets), std::end(kPresets), value) == std::end(kPresets))
        return SCREEN_REDRAW_AGAIN;
      set_slot(STATUS_SLOT_PRICE, value);
      set_slot(STATUS_SLOT_AUTO, 0);
      return SCREEN_REDRAW_AGAIN;
    default:
      return menubar_handles(widget);
  }
}

void set_staff_transfer_status() {
  const STAFF* s = person();
  const CLUB* c = status_club();
  STAFF_CONTRACT* k = status_contract();
  if (!s || !c || !k || !transfer_manager) return;
  // Taken before anything is applied, because the news item records the old listing.
  const uint8_t before = k->listing;
  const STAFF* reader = staff_at(slot(STATUS_SLOT_NEWS_MANAGER));
  const int32_t key = slot(STATUS_SLOT_NEWS_KEY);
  // True only when the screen was opened with a news manager and key; otherwise the slots hold -1
  // and no item is written.
  const bool from_news = reader && key >= 0 && news;
  if (from_news) {
    news->set_item_param(reader, key, 6, 1, nullptr);
    news->set_item_param(reader, key, 7, slot(STATUS_SLOT_STATUS), nullptr);
    news->set_item_param(reader, key, 9, before, nullptr);
  }
  int changed = 0;
  // Applies price, squad status and flags together; changed is filled in by this call, so its news
  // parameter can be written only afterwards.
  transfer_manager->set_price_and_status(s, c, slot(STATUS_SLOT_PRICE), &changed, slot(STATUS_SLOT_STATUS),
                                         chosen_listing(), 0);
  if (from_news) news->set_item_param(reader, key, 10, changed, nullptr);
  // A loan contract gets no further listing changes.
  if (is_loan(k)) return;
  SHORTLIST_MANAGER* lists = transfer_manager->get_shortlist_manager();
  // Tests the contract's present flags, not the earlier copy, so a listing is cleared only if it
  // is still set after the call above.
  if (slot(STATUS_SLOT_LISTED)) lists->list_as_not_needed(s, 1);
  else if (k->listing & CONTRACT_LISTED_BY_CLUB) lists->clear_transfer_listing(s);
  if (slot(STATUS_SLOT_LOAN)) lists->set_loan_listing(s);
  else if (k->listing & CONTRACT_LISTED_FOR_LOAN) lists->clear_loan_listing(s);
  // The request bit is written directly, after the shortlist calls, so it ends up as chosen
  // whatever they did to the flags. Choosing a request also removes the loan listing, even one set
  // just above.
  if (slot(STATUS_SLOT_REQUEST))
    k->listing = static_cast<uint8_t>((k->listing & ~CONTRACT_LISTED_FOR_LOAN) | CONTRACT_LISTED_BY_REQUEST);
  else
    k->listing = static_cast<uint8_t>(k->listing & ~CONTRACT_LISTED_BY_REQUEST);
  // Written last for the same reason: the Auto bit ends up matching its slot.
  if (slot(STATUS_SLOT_AUTO)) k->listing = static_cast<uint8_t>(k->listing | CONTRACT_LISTED_AUTO_PRICE);
  else k->listing = static_cast<uint8_t>(k->listing & ~CONTRACT_LISTED_AUTO_PRICE);
}

// Opens the screen from a news item whose parameter 2 is the person's id. The manager and key are
// handed on so that Set can write its result into the same item. A missing item or person is
// reported and returns 0.
int staff_transfer_status_news_action(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  if (!news || !manager || !news->find_item(manager, key, &item) || !staff_at(item.get_param(2))) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return open_staff_transfer_status_screen(staff_at(item.get_param(2)), manager, key, 1);
}
