// The confirmation of an agreed deal by a human manager of either club: the deal in one
// sentence with Yes, No and Delay; the obstacle with Cancel and Delay when it must wait;
// the reason alone when it cannot go ahead. The screen draws a copy of the stored offer
// held in the seat's confirmation slot, and answers only the offer it showed.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <memory>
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
#include "people/human_manager.h"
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
#include "screens/transfer_bid_screen.h"
#include "screens/transfer_news_parts.h"
#include "screens/transfer_screens.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using namespace contract_parts;

namespace {

constexpr const char* kSource = "confirm_transfer_screen";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr int kText = 900;
// Matches the longest sentence template in exchange_list, which has places for five names.
constexpr int kMostListed = 5;
constexpr int kCashFlags = CASH_FULL | CASH_COARSE_STEPS;


// The amount arrives as 64 bits because deal_value adds several sums, while CASH takes 32:
// 3,000,000,000 is passed on as 2,147,483,647 instead of wrapping to a negative sum. The same
// flags go to display_value and format_cash, so that the figure and its text follow one set of
// steps.
std::string cash_text(int64_t amount) {
  char text[CASH_TEXT_MIN + 40] = "";
  const auto base = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
  format_cash(text, sizeof text, CASH(base).display_value(kCashFlags), kCashFlags);
  return text;
}

// The class fills the {} marks around a club's name. Without a club it is 100, the number the
// obstacle text also passes for the player.
int cls(const CLUB* c) { return c ? c->long_name_class : 100; }
const char* full_name(const CLUB* c) { return c ? c->long_name : ""; }

// The manager comes from the slot set at opening, not from the menubar, so the drawing and the
// event work for the manager whose news item opened the screen.
const STAFF* confirm_manager() { return staff_at(slot(CONFIRM_DEAL_SLOT_MANAGER)); }
const CLUB* confirm_club() { return club_of(confirm_manager()); }

// Gives the holder and not the offer, so that callers can fill or empty it. It is null without
// human managers, and the holder itself may still be empty, so both levels need a test.
std::unique_ptr<TRANSFER_OFFER>* confirm_copy() {
  return human_manager ? human_manager->get_offer_to_confirm(confirm_manager()) : nullptr;
}
// Called on the ways out of the event that finish with the deal. A refused No or Delay keeps the
// copy, because the screen is drawn again afterwards.
void drop_copy() {
  if (std::unique_ptr<TRANSFER_OFFER>* held = confirm_copy()) held->reset();
}

// The list of part-exchange players as the sentence names them, each a link; a sixth and
// further are reported and left out.
std::string exchange_list(const TRANSFER_OFFER& o, COMP_TEXT* links) {
  // The names are gathered first because the wording depends on how many there are: one name
  // stands alone, two are joined by "and", three to five take commas before the last "and".
  std::vector<std::string> names;
  for (const PART_EXCHANGE& e : o.exchange_players) {
    // Tested before the name is added, so with seven players the list stops at five, with one
    // report.
    if (static_cast<int>(names.size()) == kMostListed) {
      report_failure(kSource, __LINE__);
      break;
    }
    // An unknown person still takes a place with an empty name, which keeps the number of names in
    // step with the template chosen below. He gets no link.
    const STAFF* x = staff_at(e.person);
    names.push_back(person_name(x, 1));
    if (x && links) links->add_link(names.back().c_str(), LINK_PERSON, x->id);
  }
  char text[kText] = "";
  switch (names.size()) {
    case 0: break;
    case 1: return names[0];
    case 2:
      format_text(text, sizeof text, "<%s - Player 1(e.g.Neil Ormsby)> and <%s - Player 2(e.g. Brian Tulloch)>",
                  names[0].c_str(), names[1].c_str());
      break;
    case 3:
      format_text(text, sizeof text,
                  "<%s - Player 1(e.g.Neil Ormsby)>, <%s - Player 2(e.g.Stuart Pennick)> and <%s - Player 3(e.g. Brian "
                  "Tulloch)>",
                  names[0].c_str(), names[1].c_str(), names[2].c_str());
      break;
    case 4:
      format_text(text, sizeof text,
                  "<%s - Player 1(e.g.Neil Ormsby)>, <%s - Player 2(e.g.Stuart Pennick)>, <%s - Player 3(e.g.Doug "
                  "Fairlie)> and <%s - Player 4(e.g. Brian Tulloch)>",
                  names[0].c_str(), names[1].c_str(), names[2].c_str(), names[3].c_str());
      break;
    default:
      format_text(text, sizeof text,
                  "<%s - Player 1(e.g.Neil Ormsby)>, <%s - Player 2(e.g.Stuart Pennick)>, <%s - Player 3(e.g.Doug "
                  "Fairlie)>, <%s - Player 4(e.g.Peter Haldane)> and <%s - Player 5(e.g. Brian Tulloch)>",
                  names[0].c_str(), names[1].c_str(), names[2].c_str(), names[3].c_str(), names[4].c_str());
      break;
  }
  return text;
}

// The sentence with its links.
COMP_TEXT deal_text(const TRANSFER_OFFER& o, const CLUB* c) {
  COMP_TEXT links;
  // A missing player gives an empty name and no link. The sentence is still built.
  const STAFF* s = staff_at(o.person);
  const std::string player = person_name(s, 1);
  // The manager's own club decides the wording: "Sign ... from" when it is the buyer, "Sell ...
  // to" for the other side.
  const bool sign = c && c->id == o.buying_club;
  // The club named is the opposite side: the player's owning club for a buyer, the buying club for
  // a seller. It can be null, which cls and full_name turn into class 100 and an empty name.
  const CLUB* other = sign ? market_people::owning_club(s) : club_at(o.buying_club);
  const bool exchange = !o.exchange_players.empty();
  const std::string list = exchange ? exchange_list(o, &links) : std::string();
  // The value includes the fee's add-ons. With a fee of 1,000,000 and a league appearance fee of
  // 200,000 it is 1,200,000, so more is true and the sentence speaks of a "£1.2 million deal"
  // instead of a plain price.
  const int64_t value = deal_value(o);
  const bool more = value > o.fee;
  const std::string cash = cash_text(more ? value : o.fee);
  const int k = cls(other);
  const char* club = full_name(other);
  const char* p = player.c_str();
  char text[kText] = "";
  // ldb-templates
  if (more && exchange) {
    // The arguments do not follow the order of the marks in the text: the numbers for the {} marks
    // come first, then the strings for the <%s> marks. Both templates of a pair take the same
    // arguments in the same order, and a changed wording has to keep to that.
    format_text(text, sizeof text,
                sign ? "Sign <%s - Player name(e.g.Neil Ormsby)> from {}<%s - Club name(e.g.Hearts)>{} in <%s - "
                       "Cash(e.g.£4 million)> part exchange deal with <%s - Player list(e.g.Iain Rusholme and Kenny "
                       "Abercorn)>?"
                     : "Sell <%s - Player name(e.g.Neil Ormsby)> to {}<%s - Club name(e.g.Hearts)>{} in <%s - "
                       "Cash(e.g.£4 million)> part exchange deal with <%s - Player list(e.g.Iain Rusholme and Kenny "
                       "Abercorn)>?",
                k, k, p, club, cash.c_str(), list.c_str());
  } else if (more) {
    // Add-ons without players: the whole value is named, not the bare fee.
    format_text(text, sizeof text,
                sign ? "Sign <%s - Player name(e.g.Neil Ormsby)> from {}<%s - Club name(e.g.Hearts)>{} in <%s - "
                       "Cash(e.g.£4 million)> deal?"
                     : "Sell <%s - Player name(e.g.Neil Ormsby)> to {}<%s - Club name(e.g.Hearts)>{} in <%s - "
                       "Cash(e.g.£4 million)> deal?",
                k, k, p, club, cash.c_str());
  } else if (exchange && o.fee < 1) {
    // Players and no money: a fee below 1 counts as none, so no cash is passed and the template
    // has no place for it.
    format_text(text, sizeof text,
                sign ? "Sign <%s - Player name(e.g.Neil Ormsby)> from {}<%s - Club name(e.g.Hearts)>{} in a swap "
                       "deal for <%s - Player list(e.g.Iain Rusholme and Kenny Abercorn)>?"
                     : "Sell <%s - Player name(e.g.Neil Ormsby)> to {}<%s - Club name(e.g.Hearts)>{} in a swap "
                       "deal for <%s - Player list(e.g.Iain Rusholme and Kenny Abercorn)>?",
                k, k, p, club, list.c_str());
  } else if (exchange) {
    // A plain fee plus players. Here cash holds the fee itself, since there are no add-ons above
    // it.
    format_text(text, sizeof text,
                sign ? "Sign <%s - Player name(e.g.Neil Ormsby)> from {}<%s - Club name(e.g.Hearts)>{} for <%s - "
                       "Cash(e.g.£4 million)> plus <%s - Player list(e.g.Iain Rusholme and Kenny Abercorn)>?"
                     : "Sell <%s - Player name(e.g.Neil Ormsby)> to {}<%s - Club name(e.g.Hearts)>{} for <%s - "
                       "Cash(e.g.£4 million)> plus <%s - Player list(e.g.Iain Rusholme and Kenny Abercorn)>?",
                k, k, p, club, cash.c_str(), list.c_str());
  } else if (o.fee < 1) {
    // A buyer signing a player without an owning club gets the sentence without "from", because
    // there is no name to put there.
    if (sign && !other)
      format_text(text, sizeof text, "Sign <%s - Player name(e.g.Neil Ormsby)>?", p);
    else
      format_text(text, sizeof text,
                  sign ? "Sign <%s - Player name(e.g.Neil Ormsby)> from {}<%s - Club name(e.g.Hearts)>{}?"
                       : "Sell <%s - Player name(e.g.Neil Ormsby)> to {}<%s - Club name(e.g.Hearts)>{}?",
                  k, k, p, club);
  } else {
    format_text(text, sizeof text,
                sign ? "Sign <%s - Player name(e.g.Neil Ormsby)> from {}<%s - Club name(e.g.Hearts)>{} for <%s - "
                       "Cash(e.g.£4 million)>?"
                     : "Sell <%s - Player name(e.g.Neil Ormsby)> to {}<%s - Club name(e.g.Hearts)>{} for <%s - "
                       "Cash(e.g.£4 million)>?",
                k, k, p, club, cash.c_str());
  }
  // The links are added to the finished text by the words they cover, so each must be given
  // exactly the string the sentence was built with: the name in style 1 and the club's long name.
  COMP_TEXT out(text);
  if (s) out.add_link(player.c_str(), LINK_PERSON, s->id);
  if (other) out.add_link(other->long_name, LINK_CLUB, other->id);
  // Goes through the offer's entries again and not the joined list, as each player needs a link of
  // his own.
  for (const PART_EXCHANGE& e : o.exchange_players)
    if (const STAFF* x = staff_at(e.person)) out.add_link(person_name(x, 1).c_str(), LINK_PERSON, x->id);
  return out;
}

// The result is the one from check_offer_feasible: 1 must wait, 2 cannot go ahead, and 0 (or
// another value) asks for the confirmation. The texts are also templates, so callers pass them
// through format_text.
const char* result_heading(int result) {
  if (result == 1) return "Delay Transfer Offer";
  if (result == 2) return "Transfer Cancelled";
  return "Confirm Transfer Offer";
}

}  // namespace

// The worth of a deal with its conditional parts counted in full. A fee of 1,000,000, a league
// appearance fee of 200,000 and a 20 percent sell-on of a player valued at 2,000,000 give
// 1,000,000 + 200,000 + 400,000 = 1,600,000. Add-ons of zero or less are left out, so the result
// is never below the fee unless the player's value is negative. The percentage is multiplied in 64
// bits to avoid overflow.
int64_t deal_value(const TRANSFER_OFFER& o) {
  int64_t value = o.fee;
  if (o.league_apps_fee > 0) value += o.league_apps_fee;
  if (o.intl_apps_fee > 0) value += o.intl_apps_fee;
  if (o.sell_on_percent > 0)
    if (const STAFF* s = staff_at(o.person)) value += int64_t{o.sell_on_percent} * s->value / 100;
  return value;
}

// The same sentence as plain text for callers that do not draw links. It is cut to size and ended
// with a zero, so size must be at least 1.
void deal_sentence(const TRANSFER_OFFER& o, const CLUB* club, char* out, int size) {
  const COMP_TEXT text = deal_text(o, club);
  std::snprintf(out, static_cast<std::size_t>(size), "%s", text.get_text() ? text.get_text() : "");
}

void deal_obstacle_text(int reason, const TRANSFER_OFFER& o, const CLUB* club, int result, char* out, int size) {
  const auto cap = static_cast<std::size_t>(size);
  const STAFF* s = staff_at(o.person);
  const CLUB* buyer = club_at(o.buying_club);
  const CLUB* his = market_people::owning_club(s);
  const std::string player = person_name(s, 1);
  // Chooses whose name the reason speaks of: the buyer for 3, 4, 34 and 35, the player's owning
  // club for 5, and for the others the club passed in, which on this screen is the manager's own.
  const CLUB* named = reason == 3 || reason == 4 || reason == 34 || reason == 35 ? buyer : reason == 5 ? his : club;
  const int k = cls(named);
  const char* n = full_name(named);
  // ldb-templates
  switch (reason) {
    // This text has a third {} mark, after the player's name, so it takes three numbers before the
    // strings. The player has no club class and gets 100.
    case 3:
      format_text(out, cap,
                  "{}<%s - Club Name 1(e.g.Falkirk)>{} do not currently have enough funds to complete the transfer "
                  "for <%s - Player Name(e.g.Dunleavy)>{}. Delay the transfer for a week ?",
                  k, k, 100, n, player.c_str());
      return;
    // Reasons 4 and 5 share the wording; the name chosen above tells whether the buyer's or the
    // owning club's squad is meant.
    case 4:
    case 5:
      format_text(out, cap,
                  "{}<%s - Club Name(e.g.Chelsea)>{} do not currently have enough space in their squad for this "
                  "transfer to go through. Delay the transfer for a week ?",
                  k, k, n);
      return;
    case 12:
      format_text(out, cap, "{}<%s - Club Name(e.g.Chelsea)>{} cannot buy players from lower division clubs at this current time", k, k, n);
      return;
    case 13:
      format_text(out, cap, "{}<%s - Club Name(e.g.Chelsea)>{} cannot buy players from clubs in the same nation at this current time", k, k, n);
      return;
    case 14:
      format_text(out, cap, "{}<%s - Club Name(e.g.Boca Juniors)>{} cannot sign more than 2 players at this current time", k, k, n);
      return;
    case 15:
      format_text(out, cap, "{}<%s - Club Name(e.g.Monaco)>{} cannot sign more than 1 player on a free transfer in this transfer period", k, k, n);
      return;
    case 16:
      format_text(out, cap, "{}<%s - Club Name(e.g.Monaco)>{} cannot buy more than 1 player in this transfer period", k, k, n);
      return;
    case 17:
      format_text(out, cap, "{}<%s - Club Name(e.g.Monaco)>{} cannot have more than five foreign players in their squad", k, k, n);
      return;
    case 20:
      format_text(out, cap, "{}<%s - Club Name(e.g.Boca Juniors)>{} are not allowed to sign any more foreign players", k, k, n);
      return;
    case 21:
      format_text(out, cap, "{}<%s - Club Name(e.g.Boca Juniors)>{} are not allowed to sign any more non-EEC players", k, k, n);
      return;
    case 23:
      format_text(out, cap, "The {}<%s - Club Name(e.g.Chelsea)>{} board will not let you go ahead with this transfer as they think it is unrealistic.", k, k, n);
      return;
    case 24:
      format_text(out, cap, "The {}<%s - Club Name(e.g.Chelsea)>{} board will not let you go ahead with this transfer as they think the squad is not large enough.", k, k, n);
      return;
    case 34:
    case 35:
      format_text(out, cap,
                  "{}<%s - Club Name(e.g.Chelsea)>{} do not currently have enough spaces at their club for this "
                  "transfer to go through. Delay the transfer for a week ?",
                  k, k, n);
      return;
    // A reason without a text of its own falls back to the screen's heading for the result, so the
    // box is not left empty.
    default:
      format_text(out, cap, result_heading(result));
      return;
  }
}

// Returns 1 when a screen opened and 0 when the news item leads nowhere. An offer changed since
// the news was written opens the changed-offer screen in place of this one.
int open_confirm_transfer_screen(const STAFF* manager, int32_t key) {
  const TRANSFER_NEWS n = read_transfer_news(manager, key, 4005);
  if (n.route < 0) return 0;
  const int32_t id = n.id, serial = n.serial;
  if (n.route == NEWS_ROUTE_CHANGED) return open_offer_changed_screen(id, serial);
  const TRANSFER_OFFER* o = n.offer;
  const int32_t person = o->person;
  // The slots are written after the opening, so that they belong to the new screen and not to the
  // one it covers.
  if (!screen_manager.open_screen(draw_confirm_transfer_screen, confirm_transfer_screen_event, 1)) return 0;
  set_slot(CONFIRM_DEAL_SLOT_OFFER, id);
  set_slot(CONFIRM_DEAL_SLOT_MANAGER, manager->id);
  set_slot(CONFIRM_DEAL_SLOT_KEY, key);
  set_slot(CONFIRM_DEAL_SLOT_REASON, 0);
  // The serial fixes the version of the offer the manager is asked about. The drawing copies the
  // offer only while the serial matches, and the event refuses to answer another version.
  set_slot(CONFIRM_DEAL_SLOT_SERIAL, serial);
  set_slot(CONFIRM_DEAL_SLOT_PLAYER, person);
  set_slot(CONFIRM_DEAL_SLOT_RESULT, 0);
  return 1;
}

void draw_confirm_transfer_screen() {
  const STAFF* s = staff_at(slot(CONFIRM_DEAL_SLOT_PLAYER));
  // A player without a picture of his own, or no player, gets a random background.
  if (!s || !set_staff_background(s, 0, 0)) set_random_background();
  const CLUB* c = confirm_club();
  std::unique_ptr<TRANSFER_OFFER>* held = confirm_copy();
  const TRANSFER_OFFER* stored = offer_of(slot(CONFIRM_DEAL_SLOT_OFFER));
  // The copy of the deal shown: made once from the stored offer, a copy of another deal
  // replaced.
  if (held && stored && stored->serial == slot(CONFIRM_DEAL_SLOT_SERIAL) &&
      (!*held || (*held)->id != stored->id || (*held)->serial != stored->serial)) {
    // A copy is drawn so that the screen goes on showing the agreed terms if the stored offer
    // changes. Its related offers are dropped, being no part of the deal shown.
    auto copy = std::make_unique<TRANSFER_OFFER>(*stored);
    copy->related_offers.reset();
    *held = std::move(copy);
  }
  // The copy counts when its id is the screen's. If the stored offer has since taken a new serial,
  // the block above does not refresh the copy: the old terms stay on view and the event tells of
  // the change.
  const TRANSFER_OFFER* o = held && *held && (*held)->id == slot(CONFIRM_DEAL_SLOT_OFFER) ? held->get() : nullptr;
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  if (c) club_kit_colours(c, 1, &c1, &c2);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 7, c1, full_name(c), 0, 0, 0, -1);
  // The title box is already drawn here, and the menubar is added before leaving, so the manager
  // can still get away from the screen.
  if (!o || !c || !transfer_manager) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  int reason = 0;
  // Checked at each drawing, since funds and squads may have changed. The result and reason are
  // kept in slots because the event needs them to tell which deal was shown.
  const int result = transfer_manager->check_offer_feasible(o, c, &reason, 1);
  set_slot(CONFIRM_DEAL_SLOT_RESULT, result);
  set_slot(CONFIRM_DEAL_SLOT_REASON, reason);
  char text[kText];
  format_text(text, sizeof text, result_heading(result));
  add_screen_heading(text);
  static const uint8_t kWidths[1] = {1};
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  // The body runs from y 140 to 545, which is 405 high: lines of 15 give 27 rows. The line height
  // is at least 1, which avoids a division by zero.
  const int rows = std::max(1, 405 / line);
  const int16_t box = d().add_area(110, 140, 780, 545, 1, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  if (result == 0) {
    // The sentence is made from the copy, not from the stored offer.
    COMP_TEXT sentence = deal_text(*o, c);
    sentence.draw(box, 110, 780, &row, 3, PIXEL_WHITE, 0, rows);
  } else {
    deal_obstacle_text(reason, *o, c, result, text, sizeof text);
    COMP_TEXT obstacle(text);
    obstacle.draw(box, 110, 780, &row, 3, PIXEL_WHITE, 0, rows);
  }
  draw_menubar(4, 0);
  char label[60];
  const auto button = [&](int16_t area, int column, const char* tmpl, int32_t action) {
    format_text(label, sizeof label, tmpl);
    add_dialog_button(area, column, label, action);
  };
  // An impossible deal has nothing to answer, so there is just Back, which also closes the deal in
  // the event.
  if (result == 2) {
    static const uint8_t kOne[1] = {1};
    const int16_t bar = d().add_area(100, 555, 790, 590, 1, kOne, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    button(bar, 0, "Back", CONFIRM_DEAL_BACK);
  } else if (result == 1) {
    // The first column is wider, setting Back apart from the answers on the right.
    static const uint8_t kThree[3] = {2, 1, 1};
    const int16_t bar = d().add_area(100, 555, 790, 590, 3, kThree, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    button(bar, 0, "Back", CONFIRM_DEAL_BACK);
    button(bar, 1, "Cancel", CONFIRM_DEAL_NO);
    button(bar, 2, "Delay", CONFIRM_DEAL_DELAY);
  } else {
    static const uint8_t kFour[4] = {3, 1, 1, 1};
    const int16_t bar = d().add_area(100, 555, 790, 590, 4, kFour, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    button(bar, 0, "Back", CONFIRM_DEAL_BACK);
    button(bar, 1, "No", CONFIRM_DEAL_NO);
    button(bar, 2, "Delay", CONFIRM_DEAL_DELAY);
    button(bar, 3, "Yes", CONFIRM_DEAL_YES);
  }
}

int confirm_transfer_screen_event(int widget) {
  // The first event after a dialog closes belongs to that dialog and must not be taken as an
  // answer.
  if (returning_from_dialog()) return 0;
  const int32_t action = widget_action(widget);
  // Whatever is not one of the four buttons goes to the menubar, before the club or the offer is
  // looked at.
  if (action != CONFIRM_DEAL_BACK && action != CONFIRM_DEAL_NO && action != CONFIRM_DEAL_DELAY &&
      action != CONFIRM_DEAL_YES)
    return menubar_handles(widget);
  const CLUB* c = confirm_club();
  if (!c || !transfer_manager) return contract_screen_failure(__LINE__);
  const int32_t id = slot(CONFIRM_DEAL_SLOT_OFFER), serial = slot(CONFIRM_DEAL_SLOT_SERIAL);
  const int reason = slot(CONFIRM_DEAL_SLOT_REASON);
  if (action == CONFIRM_DEAL_BACK) {
    // A deal shown as impossible is closed, once the market still says so: another seat or
    // a day may have changed it since the drawing.
    TRANSFER_OFFER* o = offer_of(id);
    // The serial must still be the one shown and the offer not finished; otherwise Back merely
    // leaves.
    if (slot(CONFIRM_DEAL_SLOT_RESULT) == 2 && o && o->serial == serial && !TRANSFER_MANAGER::is_offer_finished(o)) {
      int now = 0;
      // The new check fills its own reason, and the offer collapses with that one, not with the
      // reason kept at the drawing.
      if (transfer_manager->check_offer_feasible(o, c, &now, 1) == 2) transfer_manager->collapse_offer(o, c, now, 1);
    }
    drop_copy();
    return SCREEN_CLOSE_STACKED;
  }
  // An offer that was replaced, rejected or withdrawn in the meantime is not answered: the manager
  // is told and the copy dropped.
  if (offer_changed(id, serial)) {
    drop_copy();
    open_offer_changed_screen(id, serial);
    return SCREEN_REDRAW_AGAIN;
  }
  // Not null here, because offer_changed counts a missing offer as changed.
  TRANSFER_OFFER* o = offer_of(id);
  const bool buying = c->id == o->buying_club;
  int must = 0;
  switch (action) {
    case CONFIRM_DEAL_NO:
      if (buying) {
        // For the buyer, No withdraws his own bid, with the reason found at the drawing. The
        // seller's No is a rejection.
        transfer_manager->withdraw_offer(id, 0, reason);
      } else if (transfer_manager->seller_must_accept(o, nullptr, &must)) {
        // A seller who is bound to accept cannot say no. The refusal opens over this screen, so
        // the copy stays for the drawing that follows.
        open_answer_refused_screen(-1, 27, must, id);
        return SCREEN_REDRAW;
      } else {
        transfer_manager->reject_offer(id, 0, 0);
      }
      break;
    case CONFIRM_DEAL_DELAY:
      // The bound seller may not delay either. A buyer is not asked this and may always delay.
      if (!buying && transfer_manager->seller_must_accept(o, nullptr, &must)) {
        open_answer_refused_screen(-1, 35, must, id);
        return SCREEN_REDRAW;
      }
      // The news item is marked with the side that asked for the delay, so that reading it later
      // shows the answer given. Without a news store or manager the delay still goes ahead.
      if (news && confirm_manager())
        news->set_item_param(confirm_manager(), slot(CONFIRM_DEAL_SLOT_KEY), 9,
                             buying ? TRANSFER_STATE_BUYER_DELAY : TRANSFER_STATE_DELAY_ASKED, nullptr);
      transfer_manager->delay_offer(o, c, reason);
      break;
    // This is Yes: Back has returned above, and No and Delay have cases of their own.
    default:
      transfer_manager->confirm_offer(o, c);
      break;
  }
  drop_copy();
  return SCREEN_CLOSE_STACKED;
}
