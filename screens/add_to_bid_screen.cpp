// The players a manager may add to his transfer bid in part exchange, in the player list
// views; a pick takes his value off the fee (never below 0) and records what it took.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "database/staff_contract.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/add_to_bid_screen.h"
#include "screens/player_list.h"
#include "screens/player_list_view.h"
#include "screens/player_status.h"
#include "screens/screen_frame.h"
#include "screens/staff_transfer_status_screen.h"
#include "search/shortlist_manager.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"
#include "text/format.h"

namespace {

// Lists the buying club's players who could go into a manager's bid as part exchange, and adds the
// one clicked. open_add_to_bid_screen() fills the screen's slots, and both the draw and the event
// handler work from them, so a click mostly changes a slot and asks for a redraw. The bid itself
// is never kept between calls: screen_bid() finds it again through the manager slot.
// find_candidates() runs at the draw and again at the click, so a pick has to pass the same tests
// as the row that offered it.
constexpr const char* kSource = "club_screens";
constexpr int kLeft = 110, kRight = 780;
// The status a picked player is entered with, and the one assumed on both sides of the wage test
// in part_exchange_drop(). The two uses must agree, or he would be judged on terms other than
// those recorded.
constexpr int8_t kFirstTeamStatus = 2;
constexpr LIST_VIEW_ACTIONS kActions{ADD_TO_BID_VIEW, ADD_TO_BID_SORT, ADD_TO_BID_SCOPE, ADD_TO_BID_SORT_STATISTIC,
                                     ADD_TO_BID_SORT_ATTRIBUTE};

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

const STAFF* bid_manager() { return staff_at(slot(ADD_TO_BID_SLOT_MANAGER)); }
// Null when there is no human_manager, no manager behind the slot or no bid in progress, so
// callers test it on each call.
TRANSFER_OFFER* screen_bid() {
  const STAFF* m = bid_manager();
  std::unique_ptr<TRANSFER_OFFER>* held = human_manager && m ? human_manager->get_bid_in_progress(m) : nullptr;
  return held ? held->get() : nullptr;
}

bool in_deal(const TRANSFER_OFFER& bid, int32_t person) {
  return std::any_of(bid.exchange_players.begin(), bid.exchange_players.end(),
                     [person](const PART_EXCHANGE& e) { return +e.person == person; });
}

// A list of other deals holds him, unless it is the one deal for this bid's target or one
// that is gone.
bool held_by(const std::vector<int32_t>& slots, const TRANSFER_OFFER& bid, bool negotiations) {
  if (slots.empty()) return false;
  if (slots.size() > 1) return true;
  // The flag says which table the number belongs to. For a bid on person 40, a single other deal
  // for person 40 does not hold him, while one for person 41 does.
  const TRANSFER_OFFER* other =
      negotiations ? transfer_manager->get_negotiation(slots[0]) : transfer_manager->get_offer(slots[0]);
  return other && other->person != bid.person;
}

// read_settings() reads these slots and the event handler stores a menu's choice back through
// them, which is how the choice reaches the next draw.
constexpr LIST_SLOTS kSlots{ADD_TO_BID_SLOT_VIEW, ADD_TO_BID_SLOT_SORT, ADD_TO_BID_SLOT_SCOPE,
                           ADD_TO_BID_SLOT_STATISTIC, ADD_TO_BID_SLOT_ATTRIBUTE, ADD_TO_BID_SLOT_FILTER};
LIST_SETTINGS read_settings() { return read_list_settings(kSlots, LIST_FILTER_ADD_TO_BID); }

// Besides the rows to show, this carries why others were dropped, so that draw_message() can
// explain an empty list.
struct CANDIDATES {
  std::vector<int32_t> listed;
  bool any = false;  // the list built before the tests held somebody
  bool club_not_interested = false, player_not_interested = false;
};

// The ids are copied out of the list before it is cleared, and the tests then run on the copy. If
// the buying club is missing or the list cannot be built, the result is empty with every flag
// false. Of the reasons for a drop, the two refusals alone are remembered; the rest leave no trace
// for the message.
CANDIDATES find_candidates(const TRANSFER_OFFER& bid, const LIST_SETTINGS& s, bool own_bid) {
  CANDIDATES out;
  CLUB* buyer = club_at(bid.buying_club);
  if (!buyer) return out;
  LLIST list;
  list.init();
  std::vector<int32_t> people;
  if (build_player_list(buyer, 0, s.sort, 3, s.scope, s.statistic, s.attribute, s.filter, &list, nullptr, 0, nullptr, 0))
    people = player_list_people(list);
  list.clear();
  for (const int32_t id : people) {
    // Players already in the deal are passed over before any is set, so they are neither offered
    // twice nor counted as somebody found.
    if (in_deal(bid, id)) continue;
    out.any = true;
    switch (part_exchange_drop(bid, staff_at(id), own_bid)) {
      case EXCHANGE_DROP::none: out.listed.push_back(id); break;
      case EXCHANGE_DROP::club_not_interested: out.club_not_interested = true; break;
      case EXCHANGE_DROP::player_not_interested: out.player_not_interested = true; break;
      default: break;
    }
  }
  return out;
}

// The answer feeds the selling club's interest test, the list rows and the status click. A buying
// club that cannot be found counts as not his own.
bool is_own_bid(const TRANSFER_OFFER& bid) {
  const CLUB* buyer = club_at(bid.buying_club);
  return buyer && is_club_of_screen_manager(buyer, 0, 1);
}

void draw_message(const TRANSFER_OFFER& bid, const CANDIDATES& c) {
  // The message stands in for an empty list, so it is left out when there are rows, when the bid
  // already holds an exchange player, or when the buying club had nobody to test.
  if (!c.listed.empty() || !bid.exchange_players.empty() || !c.any) return;
  const CLUB* buyer = club_at(bid.buying_club);
  const CLUB* seller = bid_selling_club(bid);
  if (!buyer || !seller || (!c.club_not_interested && !c.player_not_interested)) return;
  char seller_name[80] = "", buyer_name[80] = "", text[400];
  club_name(seller, 0, seller_name, sizeof seller_name, 1, 0);
  club_name(buyer, 0, buyer_name, sizeof buyer_name, 1, 0);
  const int sc = seller->short_name_class, bc = buyer->short_name_class;
  // The club's refusal wins when both flags are set: one player dropped by the club and eleven
  // over wages still give the club's text. That text names the seller alone, which is why the
  // buyer's link is added further down for the other one only.
  if (c.club_not_interested)
    format_text(text, sizeof text, "{}<%s - Club Name(e.g.Carnbury)>{} are not interested in a part-exchange deal.", sc,
                sc, seller_name);
  else
    format_text(text, sizeof text,
                "No {}<%s - Club Name(e.g.Carnbury)>{} players are interested in moving to {}<%s - Club Name "
                "2(e.g.Chelsea)>{}.",
                bc, bc, sc, sc, buyer_name, seller_name);
  COMP_TEXT message(text);
  message.add_link(seller_name, LINK_CLUB, seller->id);
  if (!c.club_not_interested) message.add_link(buyer_name, LINK_CLUB, buyer->id);
  const int16_t box = d().add_area(kLeft, 210, kRight, 535, 1, nullptr, 16, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  message.draw(box, kLeft + 10, kRight - 10, &row, 3, PIXEL_WHITE, COMP_TEXT_CENTRE, 16);
}

void draw_menus(const LIST_SETTINGS& s) {
  const int16_t menus = d().add_area(kLeft, 145, 360, 165, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  add_list_menus(menus, s.view, s.sort, s.scope, kActions);
  const int16_t right = d().add_area(655, 145, kRight, 165, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[CHOICE_TEXT_SIZE];
  format_text(text, sizeof text, "Filter");
  add_list_menu_entries(add_list_menu_button(right, 0, text), list_filter_entries(), ADD_TO_BID_FILTER, s.filter, false);
  char label[CHOICE_TEXT_SIZE] = "";
  player_list_label(s.view, s.sort, s.scope, label, sizeof label);
  d().add_guio(GUIO_LABEL, kLeft, 170, kRight, 205, 0, 0, 0, 0, 0, LAYOUT_CENTRED, 3, PIXEL_YELLOW, label, 0, 0, 0, -1);
}

void draw_title(const TRANSFER_OFFER& bid) {
  const CLUB* buyer = club_at(bid.buying_club);
  const STAFF* target = staff_at(bid.person);
  if (!set_staff_background(target, 0, 0)) set_random_background();
  uint16_t first = PIXEL_WHITE, second = PIXEL_NAVY;
  club_kit_colours(buyer, 1, &first, &second);
  char name[80] = "", text[300];
  club_name(buyer, 0, name, sizeof name, 1, 0);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, second, 0, LAYOUT_CENTRED, 7, first, name, 0,
               0, 0, -1);
  char person[PERSON_NAME_CAPACITY] = "";
  staff_name(target, person, sizeof person, 5);
  format_text(text, sizeof text, "Add Player To <%s - Player Name(e.g.Dunleavy)> Transfer Bid", person);
  COMP_TEXT heading(text);
  // The heading is drawn even when the target cannot be found, but a link needs his id.
  if (target) heading.add_link(person, LINK_PERSON, target->id);
  const int16_t box = d().add_area(100, 80, 790, 125, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  heading.draw(box, 100, 790, &row, 6, PIXEL_YELLOW, COMP_TEXT_CENTRE, 1);
  draw_menubar(4, 0);
  char exchange[CHOICE_TEXT_SIZE];
  format_text(exchange, sizeof exchange, "Exchange");
  // Once the mode is on, the button becomes a pressed label with action 0. The event handler has
  // no action that turns the mode off again; opening the screen sets it to 0.
  const bool on = slot(ADD_TO_BID_SLOT_EXCHANGE) == 1;
  d().add_guio(on ? GUIO_LABEL : GUIO_CLICKABLE, 660, 4, 785, 24, 0, 0, on ? LIST_BOX_PRESSED : LIST_BOX,
               make_colour(0, 0, 255), 0, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, exchange, 0, on ? 0 : ADD_TO_BID_EXCHANGE,
               1, -1);
}

void draw_bottom() {
  char text[CHOICE_TEXT_SIZE];
  format_text(text, sizeof text, "Next");
  add_list_screen_foot(ADD_TO_BID_BACK, text, -3, !screen_manager.is_at_history_end());
}

// The pick: he joins the deal and his value comes off the fee, which stops at 0; what it
// took off is kept beside the bid for his removal.
void pick(TRANSFER_OFFER* bid, const STAFF* person) {
  PART_EXCHANGE entry{};
  entry.person = person->id;
  entry.contract_status = 0;
  entry.squad_status = kFirstTeamStatus;
  entry.job = TRANSFER_JOB_PLAYER;
  bid->exchange_players.push_back(entry);
  const int32_t value = person->value;  // a packed field, copied
  const int32_t before = bid->fee;
  bid->fee = std::max<int32_t>(before - value, 0);
  // With a fee of 500,000 and a value of 800,000 the fee becomes 0 and 500,000 is recorded; giving
  // back the full value later would raise the fee above where it began. human_manager needs no
  // test, as the bid came from screen_bid(), which returns null without it.
  if (auto* taken = human_manager->get_bid_exchange_discounts(bid_manager()))
    taken->push_back({person->id, before - bid->fee});
}

}  // namespace

// The seller is worked out from the target's present contract each time, not read from the bid.
// The result is null when the target, his contract or its club is missing.
CLUB* bid_selling_club(const TRANSFER_OFFER& bid) {
  const STAFF* target = staff_at(bid.person);
  const STAFF_CONTRACT* c = target && contract_manager ? contract_manager->get_contract(const_cast<STAFF*>(target)) : nullptr;
  return c ? club_at(c->club) : nullptr;
}

// The first test that fails gives the reason, so the order matters. The opening test must stay
// first, as the later ones use the person without checking him. The two refusals come last, so
// they are reported only for players whom nothing else rules out. Where a manager object is
// missing, its tests are skipped and do not count against him.
EXCHANGE_DROP part_exchange_drop(const TRANSFER_OFFER& bid, const STAFF* person, bool own_bid) {
  if (!person || !is_real_person(person) || !player_data_of(person)) return EXCHANGE_DROP::no_player;
  const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(person) : nullptr;
  if (contract_manager && contract_manager->get_loan_contract(person)) return EXCHANGE_DROP::on_loan;
  if (main && (main->type & CONTRACT_TYPE_MASK) == CONTRACT_TRIAL) return EXCHANGE_DROP::trial;
  if (person->club_job != JOB_PLAYER) return EXCHANGE_DROP::not_a_player;
  if (transfer_manager) {
    // An offer for the player himself rules him out whoever made it. Deals that merely include him
    // as exchange go through held_by(), which lets a single one for the same target pass.
    if (!transfer_manager->get_staff_offers(person).empty() ||
        held_by(transfer_manager->get_exchange_offers(person), bid, false) ||
        held_by(transfer_manager->get_exchange_negotiations(person), bid, true))
      return EXCHANGE_DROP::in_another_deal;
  }
  // A target without a contract has no selling club: nobody's approach or purse to ask.
  const CLUB* seller = bid_selling_club(bid);
  if (!seller) return EXCHANGE_DROP::none;
  if (transfer_manager && !transfer_manager->can_approach(person, seller, nullptr, 1)) return EXCHANGE_DROP::no_approach;
  // The selling club's interest is judged here only for the screen manager's own bid, and only
  // when no human manages that club.
  if (own_bid && !is_human_managed_club(seller, 0, 1, nullptr, nullptr) && transfer_manager &&
      !transfer_manager->get_shortlist_manager()->club_would_bid(person, seller, person->value, 0))
    return EXCHANGE_DROP::club_not_interested;
  const CLUB_FINANCE* purse = finance ? finance->get_club_finance(seller) : nullptr;
  // Without finance data for the seller the wage test is skipped and the player stays eligible.
  if (purse) {
    // The seller may go half as high again as the wage it can afford: a maximum of 4,000 gives a
    // limit of 6,000, so a wanted wage of 6,000 passes and 6,001 drops him. The cast cuts off any
    // fraction.
    const auto limit = static_cast<int64_t>(purse->max_affordable_wage(person, kFirstTeamStatus) * 1.5);
    // The wanted terms are worked out in a local contract that is read for its wage and then
    // discarded, so the player's real contract is not written to.
    STAFF_CONTRACT scratch{};
    scratch.set_to_desired_contract(person, seller, -1, kFirstTeamStatus, JOB_PLAYER);
    if (scratch.wage > limit) return EXCHANGE_DROP::player_not_interested;
  }
  return EXCHANGE_DROP::none;
}

int open_add_to_bid_screen(const TRANSFER_OFFER* bid) {
  const STAFF* owner = menubar_owner();
  std::unique_ptr<TRANSFER_OFFER>* held = human_manager && owner ? human_manager->get_bid_in_progress(owner) : nullptr;
  // Only the seat's own bid in progress is changed here.
  if (!bid || !held || held->get() != bid) {
    // The number reported is this line's own place in the file, so it shifts whenever lines are
    // added or removed above.
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The slots are set after the screen has opened, so a refused open leaves them as they were.
  if (!screen_manager.open_screen(draw_add_to_bid_screen, add_to_bid_screen_event, 1)) return 0;
  // Pairs of a slot and its starting value. Inside this function the name hides the file's other
  // kSlots, which holds slot numbers alone.
  static constexpr int32_t kSlots[][2] = {{ADD_TO_BID_SLOT_FIRST_ROW, 0},  {ADD_TO_BID_SLOT_AREA, 0},
                                          {ADD_TO_BID_SLOT_EXCHANGE, 0},   {ADD_TO_BID_SLOT_VIEW, 65},
                                          {ADD_TO_BID_SLOT_SORT, 8},       {ADD_TO_BID_SLOT_SCOPE, 6},
                                          {ADD_TO_BID_SLOT_STATISTIC, -1}, {ADD_TO_BID_SLOT_ATTRIBUTE, -1},
                                          {ADD_TO_BID_SLOT_FILTER, static_cast<int32_t>(LIST_FILTER_ADD_TO_BID)}};
  set_slot(ADD_TO_BID_SLOT_MANAGER, owner->id);
  for (const auto& v : kSlots) set_slot(v[0], v[1]);
  return 1;
}

void draw_add_to_bid_screen() {
  const TRANSFER_OFFER* bid = screen_bid();
  // With the bid gone nothing is drawn; the event handler closes the screen at its next call.
  if (!bid || !club_at(bid->buying_club)) return;
  draw_title(*bid);
  const LIST_SETTINGS s = read_settings();
  draw_menus(s);
  const bool own = is_own_bid(*bid);
  // One search serves both the rows and the message, so the two cannot disagree about who was
  // dropped.
  const CANDIDATES c = find_candidates(*bid, s, own);
  const bool exchange = slot(ADD_TO_BID_SLOT_EXCHANGE) == 1;
  LIST_ROWS rows;
  rows.list.club = club_at(bid->buying_club);
  rows.list.view = s.view;
  rows.list.sort = s.sort;
  rows.list.scope = s.scope;
  rows.list.own_club = own;
  rows.national = is_national_or_all_star_team(club_at(bid->buying_club));
  rows.actions = kActions;
  rows.first_cell = [](const LIST_CELL_PLACE& at, const STAFF*) {
    add_list_cell(at, GUIO_LABEL, LIST_BOX, PIXEL_DARK_NAVY, LIST_CENTRED, PIXEL_LIGHT_GREY, "", 0, -1);
  };
  // Outside Exchange mode a click on a name leads to the person, and in it the same cell picks
  // him. Value and squad status share one action. The mode is captured by copy, so the callback
  // does not depend on the local variable.
  rows.cell_action = [exchange](const LIST_COLUMN&, LIST_CELL_VALUE* v, const STAFF*) {
    switch (v->action) {
      case LIST_ACTION_NAME: return exchange ? ADD_TO_BID_PICK : LINK_PERSON;
      case LIST_ACTION_VALUE:
      case LIST_ACTION_SQUAD_STATUS: return ADD_TO_BID_STATUS;
      default: return v->action;
    }
  };
  const int16_t list = draw_player_list_rows(rows, 210, 535, c.listed);
  draw_message(*bid, c);
  // Each draw makes a new list area, so the saved first row is applied to it, and then its number
  // is stored for the event handler to read the scroll position from.
  screen_set_area_scroll(list, slot(ADD_TO_BID_SLOT_FIRST_ROW));
  set_slot(ADD_TO_BID_SLOT_AREA, list);
  draw_bottom();
}

int add_to_bid_screen_event(int widget) {
  DISPLAY& dd = d();
  // The scroll position is saved before any action is handled, since most of them end in a redraw
  // that would otherwise return the list to an older row.
  const bool used = dd.valid_guio(widget);
  if (used)
    set_slot(ADD_TO_BID_SLOT_FIRST_ROW,
             screen_manager.get_first_visible_row(static_cast<int16_t>(slot(ADD_TO_BID_SLOT_AREA))));
  // A widget with a non-zero id supplies the action; without one, the screen manager's pending
  // action is used and the value is 0 if the widget is not valid.
  const int32_t action = used && dd.guio_id(widget) ? dd.guio_id(widget) : screen_manager.pending_action;
  const int32_t value = used ? dd.guio_object(widget) : 0;
  TRANSFER_OFFER* bid = screen_bid();
  if (!bid) return SCREEN_CLOSE_STACKED;
  LIST_SETTINGS s = read_settings();
  // A result of 0 or more means the action belonged to the list menus and has changed s, which
  // must be stored before the redraw reads the slots again. A negative one passes on to the
  // screen's own actions.
  if (apply_list_action(kActions, ADD_TO_BID_FILTER, action, value, &s) >= 0) {
    store_list_settings(kSlots, s);
    return SCREEN_REDRAW_AGAIN;
  }
  // A person a widget names is one the list offers now (a remote report may name anybody).
  auto listed = [&](int32_t id) -> STAFF* {
    const CANDIDATES c = find_candidates(*bid, s, is_own_bid(*bid));
    return std::find(c.listed.begin(), c.listed.end(), id) != c.listed.end() ? staff_at(id) : nullptr;
  };
  switch (action) {
    case ADD_TO_BID_BACK:
      return SCREEN_CLOSE_STACKED;
    case ADD_TO_BID_EXCHANGE:
      set_slot(ADD_TO_BID_SLOT_EXCHANGE, 1);
      return SCREEN_REDRAW_AGAIN;
    case ADD_TO_BID_PICK:
      // The mode is tested again here because the action can also arrive as a pending one, not
      // just from a name cell drawn in Exchange mode.
      if (slot(ADD_TO_BID_SLOT_EXCHANGE) != 1) return SCREEN_REDRAW_AGAIN;
      if (const STAFF* person = listed(value)) {
        pick(bid, person);
        // A pick closes the screen, so each further player needs it opened again, and the bid is
        // not used after the change.
        return SCREEN_CLOSE_STACKED;
      }
      return SCREEN_REDRAW_AGAIN;
    case ADD_TO_BID_STATUS:
      // The status screen opens for a listed player of the manager's own bid; for another club's
      // bid the click just redraws.
      if (STAFF* person = listed(value); person && is_own_bid(*bid)) {
        open_staff_transfer_status_screen(person, nullptr, -1, 0);
        return SCREEN_REDRAW;
      }
      return SCREEN_REDRAW_AGAIN;
    default:
      break;
  }
  // Whatever is not this screen's own action is offered to the menubar, which draw_title() put on
  // the screen.
  return menubar_handles(widget);
}
