// The actions of the transfer news items: each reads its item back, looks the offer up by
// the id and serial the item kept, and opens the screen of its type, or the changed-offer
// view when the offer is no longer the one the item announced. Also the answer to a
// week's delay and the removal of a part-exchange player from a bid.
#include <algorithm>
#include <cstdint>
#include <string>

#include "club/cash.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/club_names.h"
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
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/contract_screen_parts.h"
#include "screens/contract_screens.h"
#include "screens/screen_frame.h"
#include "screens/transfer_dialogs.h"
#include "screens/transfer_news_parts.h"
#include "screens/transfer_screens.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using namespace contract_parts;

namespace {

constexpr const char* kSource = "transfer_news_actions";
constexpr int kText = 700;
// The news types whose actions live here.
constexpr int kBid = 4000, kCounter = 4002, kConfirm = 4005, kTalks = 4012, kOnHold = 4020, kLoanOffer = 4021,
              kLoanCounter = 4032;


void background(const STAFF* s) {
  if (!s || !set_staff_background(s, 0, 0)) set_random_background();
}

// The button bar: the texts with their actions in columns of the relative widths.
void button_bar(std::initializer_list<std::pair<const char*, int32_t>> buttons, const uint8_t* widths) {
  draw_menubar(4, 0);
  const int16_t row = d().add_area(100, 555, 790, 590, static_cast<int>(buttons.size()), widths, 1, nullptr,
                                   AREA_NO_MARGIN, 0, -1);
  int column = 0;
  char text[60];
  for (const auto& [label, action] : buttons) {
    format_text(text, sizeof text, label);
    add_dialog_button(row, column++, text, action);
  }
}

// The offer of the item's slot, whatever its serial: the caller compares.
TRANSFER_OFFER* slot_offer(int32_t id) { return transfer_manager ? transfer_manager->get_offer(id) : nullptr; }

bool read_item(const STAFF* manager, int32_t key, NEWS_ITEM* item) {
  if (!manager || !news || !transfer_manager || !news->find_item(manager, key, item)) {
    report_failure(kSource, __LINE__);
    return false;
  }
  return true;
}

// The changed-offer view for the item's offer (the slot may hold another offer by now).
int changed(int32_t id, int32_t serial) { return open_offer_changed_screen(id, serial); }

}  // namespace

int transfer_news_route(int type, int32_t serial, const TRANSFER_OFFER* o) {
  const bool same = o && o->serial == serial;
  const int8_t state = o ? o->state : TRANSFER_STATE_WITHDRAWN;
  const bool closed = state == TRANSFER_STATE_WITHDRAWN;
  const bool turned_down = state == TRANSFER_STATE_REJECTED || closed;
  switch (type) {
    case kBid:
    case kTalks:
    case kLoanOffer:
    case kConfirm:
      return same && !closed ? NEWS_ROUTE_SCREEN : NEWS_ROUTE_CHANGED;
    case kCounter:
    case kLoanCounter:
      return same && !turned_down ? NEWS_ROUTE_SCREEN : NEWS_ROUTE_CHANGED;
    case kOnHold:
      return same && !turned_down ? NEWS_ROUTE_SCREEN : NEWS_ROUTE_FRESH_BID;
    default:
      return NEWS_ROUTE_CHANGED;
  }
}

TRANSFER_NEWS read_transfer_news(const STAFF* manager, int32_t key, int type) {
  TRANSFER_NEWS n;
  if (!read_item(manager, key, &n.item)) return n;
  // Where each type keeps the offer's id; its serial follows.
  const int at = type == kTalks ? 7 : type == kOnHold ? 11 : 6;
  n.id = n.item.get_param(static_cast<int8_t>(at));
  n.serial = n.item.get_param(static_cast<int8_t>(at + 1));
  n.offer = slot_offer(n.id);
  n.route = transfer_news_route(type, n.serial, n.offer);
  return n;
}

int open_bid_news_screen(const STAFF* manager, int32_t key) {
  const TRANSFER_NEWS n = read_transfer_news(manager, key, kBid);
  if (n.route < 0) return 0;
  if (n.route == NEWS_ROUTE_CHANGED) return changed(n.id, n.serial);
  // Its own stacked screen: 0 would rewrite the slots of the news screen it came from.
  return open_offer_received_screen(n.id, 1);
}

int counter_offer_news_action(const STAFF* manager, int32_t key) {
  const TRANSFER_NEWS n = read_transfer_news(manager, key, kCounter);
  if (n.route < 0) return 0;
  if (n.route == NEWS_ROUTE_CHANGED) return changed(n.id, n.serial);
  return open_bid_screen(staff_at(n.offer->person), n.id);
}

int offer_contract_news_action(const STAFF* manager, int32_t key) {
  const TRANSFER_NEWS n = read_transfer_news(manager, key, kTalks);
  if (n.route < 0) return 0;
  if (n.route == NEWS_ROUTE_CHANGED) return changed(n.id, n.serial);
  // The item names whom the talks are with: the bid's player, or one offered in exchange.
  const STAFF* person = staff_at(n.item.get_param(0));
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return open_contract_role_screen(person, n.id, 1, 0);
}

int renegotiate_news_action(const STAFF* manager, int32_t key) {
  const TRANSFER_NEWS n = read_transfer_news(manager, key, kOnHold);
  if (n.route < 0) return 0;
  // A bid that has gone makes way for a fresh one for the item's player.
  const bool same = n.route == NEWS_ROUTE_SCREEN;
  const STAFF* person = same ? staff_at(n.offer->person) : staff_at(n.item.get_param(0));
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return open_bid_screen(person, same ? n.id : -1);
}

// ---- the delay asked for ----

namespace {
const STAFF* delay_manager() { return staff_at(slot(DELAY_SLOT_MANAGER)); }
// The delayed deal while its slot holds the offer the dialog was opened for.
TRANSFER_OFFER* delayed_offer() {
  TRANSFER_OFFER* o = slot_offer(slot(DELAY_SLOT_OFFER));
  return o && o->serial == slot(DELAY_SLOT_SERIAL) ? o : nullptr;
}
}  // namespace

int open_transfer_delay_dialog(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  if (!read_item(manager, key, &item)) return 0;
  const int32_t id = item.get_param(9);
  const TRANSFER_OFFER* o = slot_offer(id);
  if (!o) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int32_t serial = o->serial;
  if (!screen_manager.open_screen(draw_transfer_delay_dialog, transfer_delay_dialog_event, 1)) return 0;
  set_slot(DELAY_SLOT_MANAGER, manager->id);
  set_slot(DELAY_SLOT_KEY, key);
  set_slot(DELAY_SLOT_OFFER, id);
  set_slot(DELAY_SLOT_SERIAL, serial);
  return 1;
}

void draw_transfer_delay_dialog() {
  const TRANSFER_OFFER* o = delayed_offer();
  const STAFF* s = o ? staff_at(o->person) : nullptr;
  background(s);
  const CLUB* c = club_of(delay_manager());
  transfer_dialog_title(c, c ? c->long_name : "");
  if (!s) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  char text[kText];
  const std::string name = person_name(s, 1);
  format_text(text, sizeof text, "Transfer Bid for <%s - Player Name(e.g.Neil Ormsby)>", name.c_str());
  add_screen_heading(text);
  const CLUB* from = market_people::owning_club(s);
  const CLUB* to = club_at(o->buying_club);
  format_text(text, sizeof text,
              "Accept a one week delay in the <%s - Player Name(e.g.Neil Ormsby)>{} transfer from {}<%s - Club name "
              "1(e.g.Falkirk)>{} to {}<%s - Club Name 2(e.g.Rangers)>{} ?",
              100, from ? from->long_name_class : 100, from ? from->long_name_class : 100,
              to ? to->long_name_class : 100, to ? to->long_name_class : 100, name.c_str(), from ? from->long_name : "",
              to ? to->long_name : "");
  COMP_TEXT q(text);
  q.add_link(name.c_str(), LINK_PERSON, s->id);
  if (from) q.add_link(from->long_name, LINK_CLUB, from->id);
  if (to) q.add_link(to->long_name, LINK_CLUB, to->id);
  transfer_dialog_body(q);
  static const uint8_t kWidths[3] = {2, 1, 1};
  button_bar({{"Back", DELAY_BACK}, {"Reject", DELAY_REJECT}, {"Accept", DELAY_ACCEPT}}, kWidths);
}

int transfer_delay_dialog_event(int widget) {
  if (returning_from_dialog()) return 0;
  const int32_t action = widget_action(widget);
  if (action == DELAY_BACK) return SCREEN_CLOSE_STACKED;
  if (action != DELAY_ACCEPT && action != DELAY_REJECT) return menubar_handles(widget);
  const STAFF* m = delay_manager();
  const int32_t key = slot(DELAY_SLOT_KEY);
  if (!m || !news) return contract_screen_failure(__LINE__);
  news->set_item_param(m, key, 7, 1, nullptr);
  news->set_item_param(m, key, 8, action == DELAY_ACCEPT ? 1 : 0, nullptr);
  if (action == DELAY_ACCEPT) return SCREEN_CLOSE_STACKED;
  // The deal the item announced, as it stands: another offer in the slot is not answered.
  if (const TRANSFER_OFFER* o = delayed_offer()) {
    const int32_t id = o->id;
    // The selling side asked (17): his own bid goes; else he turns the buyer's bid down.
    if (o->state == TRANSFER_STATE_DELAY_ASKED) transfer_manager->withdraw_offer(id, 0, 6);
    else transfer_manager->reject_offer(id, 0, 6);
  }
  return SCREEN_CLOSE_STACKED;
}

// ---- the changed-offer view ----

int offer_change_kind(const TRANSFER_OFFER* o, int32_t serial) {
  if (!o) return 0;
  if (o->serial != serial) return 0;
  switch (o->state) {
    case TRANSFER_STATE_REJECTED: return 1;
    case TRANSFER_STATE_WITHDRAWN: return 2;
    case TRANSFER_STATE_ACCEPTED:
    case TRANSFER_STATE_EXCHANGE_OFFERED: return 3;
    default: return -1;
  }
}

int open_offer_changed_screen(int32_t offer, int32_t serial) {
  if (!screen_manager.open_screen(draw_offer_changed_screen, offer_changed_screen_event, 1)) return 0;
  set_slot(CHANGED_SLOT_OFFER, offer);
  set_slot(CHANGED_SLOT_SERIAL, serial);
  return 1;
}

void draw_offer_changed_screen() {
  const TRANSFER_OFFER* o = slot_offer(slot(CHANGED_SLOT_OFFER));
  const STAFF* s = o ? staff_at(o->person) : nullptr;
  background(s);
  const CLUB* c = seat_club();
  transfer_dialog_title(c, c ? c->long_name : "");
  static const uint8_t kWidths[1] = {1};
  if (!s) {
    // The offer is gone from the market: nothing to name, only the way back.
    report_failure(kSource, __LINE__);
    button_bar({{"Done", CHANGED_DONE}}, kWidths);
    return;
  }
  char text[kText];
  const std::string name = person_name(s, 1);
  format_text(text, sizeof text, "Transfer Bid for <%s - Player Name(e.g.Neil Ormsby)>", name.c_str());
  add_screen_heading(text);
  const int kind = offer_change_kind(o, slot(CHANGED_SLOT_SERIAL));
  // A rejection and an acceptance are the player's club's doing; the rest the bidder's.
  const CLUB* by = kind == 1 || kind == 3 ? market_people::owning_club(s) : club_at(o->buying_club);
  // ldb-templates
  static const char* const kTexts[4] = {
      "{}<%s - Club name(e.g.Falkirk)>{} have since changed their offer for <%s - Staff Name(e.g.Gavin Treharne)>.",
      "{}<%s - Club name(e.g.Falkirk)>{} have since rejected the bid for <%s - Staff Name(e.g.Gavin Treharne)>.",
      "{}<%s - Club name(e.g.Falkirk)>{} have since withdrawn their offer for <%s - Staff Name(e.g.Gavin Treharne)>.",
      "{}<%s - Club name(e.g.Falkirk)>{} have since accepted your bid for <%s - Staff Name(e.g.Gavin Treharne)>."};
  if (kind < 0) {
    format_text(text, sizeof text, "Transfer Bid for <%s - Player Name(e.g.Neil Ormsby)>", name.c_str());
  } else {
    const int cls = by ? by->long_name_class : 100;
    format_text(text, sizeof text, kTexts[kind], cls, cls, by ? by->long_name : "", name.c_str());
  }
  COMP_TEXT q(text);
  if (kind >= 0 && by) q.add_link(by->long_name, LINK_CLUB, by->id);
  q.add_link(name.c_str(), LINK_PERSON, s->id);
  transfer_dialog_body(q);
  button_bar({{"Done", CHANGED_DONE}}, kWidths);
}

int offer_changed_screen_event(int widget) {
  if (returning_from_dialog()) return 0;
  if (widget_action(widget) == CHANGED_DONE) return SCREEN_CLOSE_STACK;
  return menubar_handles(widget);
}

// ---- a part-exchange player taken out of the bid ----

int64_t fee_without_exchange_player(const TRANSFER_OFFER* o, const STAFF* player) {
  if (!o || !player) return 0;
  return std::min<int64_t>(int64_t{o->fee} + player->value, INT32_MAX);
}

namespace {
TRANSFER_OFFER* removal_offer() {
  TRANSFER_OFFER* o = slot_offer(slot(REMOVE_SLOT_OFFER));
  return o && o->serial == slot(REMOVE_SLOT_SERIAL) ? o : nullptr;
}
}  // namespace

int open_remove_exchange_player_dialog(int32_t offer, int32_t person) {
  const TRANSFER_OFFER* o = slot_offer(offer);
  if (!o || !staff_at(person)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int32_t serial = o->serial;
  if (!screen_manager.open_screen(draw_remove_exchange_player_dialog, remove_exchange_player_dialog_event, 1)) return 0;
  set_slot(REMOVE_SLOT_OFFER, offer);
  set_slot(REMOVE_SLOT_PLAYER, person);
  set_slot(REMOVE_SLOT_SERIAL, serial);
  return 1;
}

void draw_remove_exchange_player_dialog() {
  const TRANSFER_OFFER* o = removal_offer();
  const STAFF* x = staff_at(slot(REMOVE_SLOT_PLAYER));
  const STAFF* s = o ? staff_at(o->person) : nullptr;
  background(s);
  const CLUB* c = seat_club();
  transfer_dialog_title(c, c ? c->long_name : "");
  if (!s || !x) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  char text[kText], cash[CASH_TEXT_MIN + 40];
  format_text(text, sizeof text, "Remove <%s - Player Name(e.g.Neil Ormsby)> from transfer bid", person_name(x, 5).c_str());
  add_screen_heading(text);
  const std::string xn = person_name(x, 1), sn = person_name(s, 1);
  const int64_t fee = fee_without_exchange_player(o, x);
  format_cash(cash, sizeof cash, CASH(static_cast<int32_t>(fee)).display_value(6), 6);
  format_text(text, sizeof text,
              "Are you sure you want to remove <%s - Staff Name(e.g.Ross Dunleavy)> from the transfer offer for <%s - "
              "Staff Name(e.g.Marko Velden)>?\nThe transfer fee will be increased to <%s - Cash string(e.g.£12 "
              "million)> to allow for this change.",
              xn.c_str(), sn.c_str(), cash);
  COMP_TEXT q(text);
  q.add_link(xn.c_str(), LINK_PERSON, x->id);
  q.add_link(sn.c_str(), LINK_PERSON, s->id);
  transfer_dialog_body(q);
  static const uint8_t kWidths[2] = {3, 1};
  button_bar({{"No", REMOVE_NO}, {"Yes", REMOVE_YES}}, kWidths);
}

int remove_exchange_player_dialog_event(int widget) {
  if (returning_from_dialog()) return 0;
  const int32_t action = widget_action(widget);
  if (action == REMOVE_NO) return SCREEN_CLOSE_STACKED;
  if (action != REMOVE_YES) return menubar_handles(widget);
  TRANSFER_OFFER* o = removal_offer();
  const STAFF* x = staff_at(slot(REMOVE_SLOT_PLAYER));
  // Only the deal the dialog named, while he is still offered in it.
  if (!o || !x || !o->find_exchange_entry(x->id)) return SCREEN_CLOSE_STACK;
  const int32_t id = o->id, serial = o->serial;
  // The fee rises once by his value, as the dialog said; the buyer hears of it first.
  const auto raised = static_cast<int32_t>(fee_without_exchange_player(o, x));
  transfer_manager->post_exchange_player_dropped_news(o, x, raised, 0);
  o->fee = raised;
  transfer_manager->remove_from_other_exchanges(x, o, 1, 0);
  o = slot_offer(id);
  if (o && o->serial == serial && !TRANSFER_MANAGER::is_offer_finished(o) &&
      !is_human_managed_club(club_at(o->buying_club), 0, 0, nullptr, nullptr))
    transfer_manager->resubmit_negotiated_offer(id, 1);
  return SCREEN_CLOSE_STACK;
}
