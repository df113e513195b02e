// The market's 27 rules objects: made with the market, asked by nation or by the fixture's
// competition, and driving the deadline news from their window bounds.
#include <algorithm>

#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news_item.h"
#include "transfer/market_people.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"

TRANSFER_MANAGER::TRANSFER_MANAGER() { setup_transfer_rules(); }

TRANSFER_MANAGER::~TRANSFER_MANAGER() = default;

TRANSFER_MANAGER& TRANSFER_MANAGER::operator=(TRANSFER_MANAGER&& other) = default;

// Can be run again on a used market: every slot is emptied and refilled, and the list of window
// bounds is rebuilt from the new objects.
void TRANSFER_MANAGER::setup_transfer_rules() {
  // Cleared before the objects go, because the list holds pointers to bounds inside them.
  window_dates_.clear();
  for (auto& r : rules_) r.reset();
  rules_[RULES_EUROPE] = std::make_unique<EURO_RULES>(idx::EUROPE);
  // Norway's object is made before Northern Ireland's; each goes to its own slot.
  for (int i = 1; i < RULES_COUNT; ++i) {
    const int index = i == 16 ? 17 : i == 17 ? 16 : i;
    rules_[index] = make_national_rules(index, national_rules_nation(index));
  }
  for (auto& r : rules_)
    if (r) {
      r->set_market(this);
      // Taken by reference because the addresses of both bounds are kept after the loop; those of
      // a copy would dangle.
      for (const TRANSFER_WINDOW& w : r->windows()) {
        window_dates_.push_back(&w.open);
        window_dates_.push_back(&w.close);
      }
    }
  // The order is by month and day without a year, as a bound recurs yearly. Bounds on the same day
  // keep the order of their rules slots.
  std::stable_sort(window_dates_.begin(), window_dates_.end(), [](const WINDOW_BOUND* a, const WINDOW_BOUND* b) {
    return a->month != b->month ? a->month < b->month : a->day < b->day;
  });
}

// An index out of range and an empty slot both give null, so callers need one test.
RULES* TRANSFER_MANAGER::get_rules(int index) const {
  return index >= 0 && index < RULES_COUNT ? rules_[index].get() : nullptr;
}

RULES* TRANSFER_MANAGER::find_rules(const NATION* nation) const {
  if (!nation) return nullptr;
  // The search starts at 1, so the object in slot 0 never answers for a nation.
  for (int i = 1; i < RULES_COUNT; ++i)
    if (rules_[i] && rules_[i]->nation_index() == nation->id) return rules_[i].get();
  return nullptr;
}

RULES* TRANSFER_MANAGER::find_club_rules(const CLUB* club) const { return find_rules(nation_of(club)); }

uint8_t TRANSFER_MANAGER::get_rules_scope(const FIXTURE* fixture, const NATION** nation,
                                          const CONTINENT** continent) {
  // Both outputs are cleared before any return, so a missing fixture or a friendly leaves them
  // null.
  if (nation) *nation = nullptr;
  if (continent) *continent = nullptr;
  const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
  if (!comp || FRIENDLY::is_friendly(comp)) return RULES_SCOPE_NONE;
  // A reserve match takes its nation from the home club, not from the competition's key nation,
  // and its continent from that nation.
  if (is_key(comp->id, idx::RESERVE)) {
    const NATION* n = nation_of(fixture->home());
    if (nation) *nation = n;
    if (continent) *continent = continent_of(n);
    return RULES_SCOPE_NATIONAL;
  }
  const int group = get_comp_key_nation_index(comp);
  if (nation && group >= 0 && group < KEY_NATION_GROUPS) *nation = key_nations[group].nation_record();
  if (continent) *continent = continent_at(comp->continent);
  if (group == GROUP_WORLD_CUP || group == GROUP_OTHER_INTERNATIONALS) return RULES_SCOPE_NEITHER;
  if (group >= GROUP_EUROPEAN_CLUBS && group < NATIONLESS_GROUPS) return RULES_SCOPE_CONTINENTAL;
  // National is also the answer when no nation was found; find_rules then turns the null nation
  // into no rules.
  return RULES_SCOPE_NATIONAL;
}

// A national fixture is looked up by nation, a continental one by the first continental object for
// the same continent. The other scopes have no rules object.
RULES* TRANSFER_MANAGER::find_fixture_rules(const FIXTURE* fixture) const {
  const NATION* nation = nullptr;
  const CONTINENT* continent = nullptr;
  const uint8_t scope = get_rules_scope(fixture, &nation, &continent);
  if (scope == RULES_SCOPE_NATIONAL) return find_rules(nation);
  if (scope != RULES_SCOPE_CONTINENTAL || !continent) return nullptr;
  for (const auto& r : rules_)
    if (r && r->scope() == RULES_SCOPE_CONTINENTAL && r->continent_index() == continent->id) return r.get();
  return nullptr;
}

void TRANSFER_MANAGER::post_deadline_news(const DATE& date) {
  const int month = date.get_month(), year = date.get_year();
  // Yesterday and next week may lie in a neighbouring month, so three months are tried, each with
  // its own year. On 1 January 2001 they are December 2000, January 2001 and February 2001, so a
  // bound on 31 December is dated in 2000 and counts as yesterday.
  const int months[3] = {month == 0 ? 11 : month - 1, month, month == 11 ? 0 : month + 1};
  const int years[3] = {month == 0 ? year - 1 : year, year, month == 11 ? year + 1 : year};
  const DATE yesterday = date.subtract_days(1), next_week = date.add_days(7);
  for (const WINDOW_BOUND* b : window_dates_) {
    RULES* r = get_rules(b->rules_index);
    if (!r) continue;
    for (int i = 0; i < 3; ++i) {
      if (b->month != months[i]) continue;
      const DATE on = RULES::get_window_date(b, years[i]);
      // An opening bound is news on its own day alone; a closing one is news a week before, on the
      // day and the day after.
      int phase = -1;
      if (on.same_day_as(date))
        phase = b->opens ? DEADLINE_OPENS : DEADLINE_TODAY;
      else if (!b->opens && on.same_day_as(yesterday))
        phase = DEADLINE_PASSED;
      else if (!b->opens && on.same_day_as(next_week))
        phase = DEADLINE_NEXT_WEEK;
      if (phase < 0) continue;
      r->post_deadline_news(b, phase, years[i]);
      // The news goes out first; then the deals the closed window has caught are put on hold.
      if (phase == DEADLINE_PASSED) hold_offers_at_deadline(nation_at(r->nation_index()));
      break;
    }
  }
}

// Walks every offer when a nation's window has closed. Confirmed deals are completed, and open
// ones that its rules no longer let a club of the nation carry through are stopped.
void TRANSFER_MANAGER::hold_offers_at_deadline(const NATION* nation) {
  if (!nation) return;
  RULES* rules = find_rules(nation);
  // A club's rules still let it buy: the nation's own, or none at all.
  auto may_buy = [&](const TRANSFER_OFFER* o, const CLUB* club) {
    return !rules || rules->can_buy(o, club, current_date) != 0;
  };
  for (int32_t slot = 0; slot < offer_table_size(); ++slot) {
    TRANSFER_OFFER* o = get_offer(slot);
    if (!o) continue;
    if (o->state == TRANSFER_STATE_BOTH_CONFIRMED) {
      complete_offer(o, 1);
      continue;
    }
    const STAFF* person = staff_at(o->person);
    if (is_offer_finished(o) || o->state == TRANSFER_STATE_AGREED_FUTURE || !player_data_of(person) || o->timing != 0)
      continue;
    const CLUB* buyer = club_at(o->buying_club);
    const CLUB* seller = market_people::owning_club(person);
    // True when the buyer is the blocked side. Otherwise the offer is stopped only if the seller
    // belongs to the nation, would take players in exchange and may not buy them.
    bool withdraw = false;
    if (buyer && nation_of(buyer) == nation && !may_buy(o, buyer))
      withdraw = true;
    else if (o->exchange_players.empty() || !seller || nation_of(seller) != nation || may_buy(o, seller))
      continue;
    o->state = TRANSFER_STATE_NEGOTIATING;
    // Timing was 0 to get this far, so this stores 1. A nonzero low half makes
    // check_offer_feasible wait for a completion date.
    o->timing = static_cast<uint8_t>((o->timing & 0xF0) | 1);
    if (contract_manager) {
      contract_manager->withdraw_offer(person, buyer);
      for (const PART_EXCHANGE& e : o->exchange_players) contract_manager->withdraw_offer(staff_at(e.person), seller);
    }
    // The contract talks were withdrawn just above, so no side may still count as having agreed
    // terms.
    o->contract_status = 0;
    for (PART_EXCHANGE& e : o->exchange_players) e.contract_status = 0;
    const bool human_buyer = market_people::human(buyer), human_seller = market_people::human(seller);
    // With a human manager on either side the on-hold news tells him; the computer answers
    // for itself.
    if (human_buyer || human_seller) {
      post_transfer_on_hold_news(o, nation);
      // The news call may have removed the offer, so the pointer is fetched again before use.
      o = get_offer(slot);
      if (!o) continue;
    } else {
      if (withdraw) withdraw_offer(slot, 0, 0);
      else reject_offer(slot, 0, 0);
      o = get_offer(slot);
      if (!o) continue;
    }
    // A computer buyer's offer ends here even when the seller is human; a human buyer's stays in
    // negotiation unless the calls above changed it.
    if (!human_buyer) {
      o->state = TRANSFER_STATE_WITHDRAWN;
      schedule_decision(o, 1, 0);
    }
  }
}

int TRANSFER_MANAGER::rules_deadline_news_text(const NEWS_ITEM* item, int full, COMP_TEXT* text) const {
  if (!item || !text) return 0;
  RULES* r = get_rules(item->get_param(0));
  const int32_t nation = item->get_param(5);
  // A nation of -1 is accepted as none given; any other index must name a nation.
  if (!r || (nation != -1 && !nation_at(nation))) return 0;
  r->format_deadline_news(item, full, text);
  return 1;
}
