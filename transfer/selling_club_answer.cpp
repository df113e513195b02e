// The selling club's answer to a bid when a computer answers for it: how long it takes,
// when it must accept, the deals it would rather have, and how it weighs the bid against
// them.
#include <algorithm>
#include <array>

#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/player_rating.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

// Named, so that a unity build's neighbours keep their own helpers.
namespace seller_answer {
constexpr const char* kAnswerSource = "selling_club_answer";
// The rating of a player for a club that counts as a strong move: get_answer_delay asks for more
// than this, the exchange search for at least this.
constexpr double kStrongMove = 3.15;

using market_people::human;
using market_people::owning_club;

// Zero or a negative n gives 0 without drawing a random number.
int32_t draw(int32_t n) { return n > 0 ? get_random(n) : 0; }
// Clamped while still a double, since converting a value outside the integer's range is undefined.
// The fraction is cut off, not rounded.
int32_t money(double v) {
  return static_cast<int32_t>(std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}
int days_to_window_bound(const TRANSFER_MANAGER* market, const CLUB* club) {
  const RULES* rules = market->find_club_rules(club);
  // A club without rules is treated as a year from any window change, so get_answer_delay never
  // hurries for it.
  return rules ? rules->next_window_change() : 365;
}
int64_t asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person, uint16_t* reasons) {
  // Cleared first, so the caller reads no old reasons when the price is 0 for want of a seller or
  // contract manager.
  if (reasons) *reasons = 0;
  return contract_manager && seller ? contract_manager->get_asking_price(seller, buyer, person, reasons, 1, 1) : 0;
}
// The selling club's way of counting an offer: exchange players at their computed values,
// the sell-on share in, the instalment discount as asked.
int64_t seller_value(const TRANSFER_OFFER& o, int instalment_discount) {
  return o.get_value_for_seller(0, 0, 1, instalment_discount, 1);
}
uint8_t person_state(const STAFF* person) {
  const STAFF_RUNTIME* r = person ? staff_runtime_of(person->id) : nullptr;
  return r ? r->flags : 0;
}
}  // namespace seller_answer

// The nearer the window change, the shorter the delay. The long case counts in slots, three to a
// day, and splits them at the end: 10 slots become 3 days and 1 slot.
void TRANSFER_MANAGER::get_answer_delay(const TRANSFER_OFFER* offer, int* days, int* slots) const {
  using namespace seller_answer;
  int d_days = 0, d_slots = 0;
  if (offer) {
    const STAFF* person = staff_at(offer->person);
    const CLUB* buyer = club_at(offer->buying_club);
    const CLUB* own = owning_club(person);
    int w = days_to_window_bound(this, buyer);
    // With players in exchange the seller buys too, so the earlier of the two clubs' window
    // changes counts.
    if (!offer->exchange_players.empty()) w = std::min(w, days_to_window_bound(this, own));
    if (w < 3) {
      d_slots = 1;
    } else if (w < 6) {
      d_days = 1;
      d_slots = 1 + draw(3);
    } else if (w < 11) {
      d_days = 2;
      d_slots = 1 + draw(3);
    } else {
      const PLAYER* pd = player_data_of(person);
      // A player without playing data is a fault of the world; an offer naming nobody is
      // answered all the same.
      if (person && is_playing_job(offer->job) && !pd) report_failure(kAnswerSource, __LINE__);
      const STAFF_CONTRACT* c =
          contract_manager && own ? contract_manager->get_contract_with_club(person, own) : nullptr;
      // Satisfaction with the owning club; -100 stands for no contract there, which also rules out
      // the long wait below.
      const int h = c ? c->satisfaction : -100;
      int d = 0;
      // A contented young prospect the club would miss, bid for by a club that would be a strong
      // move, takes longest. His potential must pass both 130 and a sixtieth of the club's
      // reputation: at reputation 9000 that is 150.
      if (own && is_playing_job(offer->job) && pd && pd->potential_ability > 130 &&
          pd->potential_ability > own->reputation / 60 && person->age < 26 && (person_state(person) & 0x0F) < 3 &&
          h > 0 && shortlists_.rate_player_for_club(person, buyer, 0, 0, shortlists_.get_interest_level(person, buyer),
                                                    nullptr) > kStrongMove) {
        // At 11 days to the window this is 27 slots, or 9 days; from 12 days on the cap of 30
        // slots holds it at 10 days.
        d = std::min(static_cast<int>(2.5 * w), 30);
      } else {
        // The happier he is, the wider the draw: satisfaction 50 gives draw(17), -100 gives
        // draw(2). The second draw sets a floor, so the wait is at least one slot.
        d = draw(h / 10 + 12);
        const int least = 1 + draw(3);
        d = std::max(d, least);
      }
      d_days = d / 3;
      d_slots = d % 3;
    }
  }
  if (days) *days = d_days;
  if (slots) *slots = d_slots;
}

// A sale is forced when the person has no owning club, when a plain cash bid meets an active
// release clause, or when a club in board state 1 gets a fair bid. The first case leaves the
// reason untouched.
bool TRANSFER_MANAGER::seller_must_accept(const TRANSFER_OFFER* t, const TRANSFER_OFFER* alternative, int* reason) {
  using namespace seller_answer;
  if (!t) return false;
  const STAFF* person = staff_at(t->person);
  const CLUB* seller = owning_club(person);
  if (!seller) return true;
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  // Exchange players or instalments do not trigger the clause. Both sums are compared through
  // display_value, not as raw amounts.
  if (c && c->release_clause_active() && t->exchange_players.empty() && t->instalment_months <= 0 &&
      CASH(t->fee).display_value(0) >= CASH(c->release_fee).display_value(0)) {
    if (reason) *reason = 27;
    return true;
  }
  const CLUB_FINANCE* books = finance ? finance->get_club_finance(seller) : nullptr;
  if (!books || books->board_state != 1) return false;
  const double asked = static_cast<double>(asking_price(seller, club_at(t->buying_club), person, nullptr));
  const double v = static_cast<double>(seller_value(*t, 0));
  // Small sales are not forced. At reputation 5000 the asking price must reach 100000, and a
  // player priced at 200000 needs a bid counted above 100000; the floors are 20000 and 50000.
  if (asked < std::max(20.0 * seller->reputation, 20000.0) || v <= asked / 2 || v <= 50000) return false;
  // The alternative, when given, must be counted at more than the asking price divided by 1.3, or
  // the sale is not forced.
  if (alternative && asked >= 1.3 * static_cast<double>(seller_value(*alternative, 0))) return false;
  if (reason) *reason = 28;
  return true;
}

// Settles the plain cases first, then builds the deals the seller would prefer and measures the
// bid against them. Returns how many were built, or 0 when settled earlier. With reanswer set it
// accepts and negotiates nothing, but most rejections still go out.
int TRANSFER_MANAGER::answer_bid(int32_t slot, int reanswer) {
  using namespace seller_answer;
  note(MARKET_ANSWER_BID, slot, reanswer);
  const Answering inside(this);
  TRANSFER_OFFER* t = get_offer(slot);
  if (!t) return 0;
  // Kept because a slot can be filled by another offer while the alternatives are built; the slot
  // number alone would not show it.
  const int32_t serial = t->serial;
  const STAFF* person = staff_at(t->person);
  const CLUB* buyer = club_at(t->buying_club);
  const CLUB* seller = owning_club(person);
  if (!player_data_of(person)) {
    // He is never sold.
    t->state = TRANSFER_STATE_CLOSED;
    schedule_decision(t, 1, 0);
    return 0;
  }
  if (t->loan) {
    if (!reanswer) reject_loan_offer(slot, 0, 0);
    return 0;
  }
  if (seller_must_accept(t, nullptr, nullptr)) {
    if (!reanswer) accept_offer(slot, 0);
    return 0;
  }
  // A human manager away on holiday answers by the stance he left.
  int holiday = 0;
  STAFF* manager = nullptr;
  if (seller && human_manager && is_human_managed_club(seller, 1, 1, &manager, nullptr) && manager &&
      human_manager->is_on_holiday(manager))
    holiday = human_manager->get_holiday_setting(0, manager);
  // Setting 1 refuses every bid and settings above 2 refuse those with exchange players; setting 2
  // refuses bids below the asking price further down.
  if (holiday == 1 || (holiday > 2 && !t->exchange_players.empty())) {
    reject_offer(slot, 0, 0);
    return 0;
  }
  uint16_t refusal = 0;
  int64_t asked = asking_price(seller, buyer, person, &refusal);
  int reason = refusal;
  if (!reanswer && t->related_offers) {
    const std::vector<int32_t> deal = *t->related_offers;
    for (const int32_t id : deal) {
      const TRANSFER_OFFER* o = get_offer(id);
      if (!o || o == t || is_offer_finished(o)) continue;
      const int64_t v = seller_value(*o, 0);
      // A better live bid in the same group becomes the price to beat: asked 1000000 with a rival
      // counted at 1200000 becomes 1200000. The refusal reason is dropped, since the price no
      // longer comes from asking_price.
      if (v > asked) {
        asked = v;
        reason = 0;
      }
    }
  }
  const int64_t value = seller_value(*t, 1);
  const int64_t value_in_cash = t->get_value_for_seller(0, 1, 1, 1, 1);
  const int64_t total = t->get_total_value(1, 0, 0, 0);
  if (holiday == 2 && value < asked) {
    reject_offer(slot, 0, 0);
    return 0;
  }
  bool unwanted = false;
  if (!reanswer)
    for (const PART_EXCHANGE& e : t->exchange_players) {
      const STAFF* m = staff_at(e.person);
      int32_t judged = 0;
      const int64_t worth = shortlists_.value_offer(seller, m, shortlists_.find_entry(seller, m, 0, 0), &judged, -1, 1);
      // Each offered player is tested at the smaller of his worth and the gap the cash leaves. One
      // the seller would not bid for is enough to block acceptance, though not negotiation.
      if (!shortlists_.club_would_bid(m, seller, std::min(asked - value_in_cash, worth), 0)) unwanted = true;
    }
  // The alternatives are never built from less than the cash part already on offer.
  asked = std::max(asked, value_in_cash);
  // The deals the seller would rather have, in order.
  std::array<TRANSFER_OFFER, 3> built;
  std::array<int, 3> priority{};
  int count = 0;
  // The count moves on only after a success, so the next builder overwrites the slot of one that
  // failed.
  if (make_cash_alternative(buyer, person, &built[count], &priority[count], asked)) ++count;
  if (make_exchange_alternative(buyer, person, t, &built[count], &priority[count], asked)) ++count;
  if (make_clause_alternative(buyer, person, &built[count], &priority[count], asked)) ++count;
  // Building them asks the market about other deals: the bid is taken by id and serial again.
  t = get_offer(slot);
  if (!t || t->serial != serial) return count;
  if (count == 0) {
    reject_offer(slot, 1, reason);
    return 0;
  }
  int best = 0;
  for (int i = 1; i < count; ++i)
    if (priority[i] > priority[best]) best = i;
  for (int i = 0; i < count; ++i)
    if (static_cast<double>(value) > 0.85 * static_cast<double>(seller_value(built[i], 1)) && !unwanted) {
      if (!reanswer) accept_offer(slot, 0);
      return count;
    }
  const double wanted = static_cast<double>(built[best].get_value_for_seller(0, 0, 0, 0, 1));
  // If the best deal is counted at 1000000 both ways, a bid of 860000 is accepted above, 800000
  // leads to a counter-offer and 700000 is rejected.
  if (static_cast<double>(value) > 0.75 * wanted && (t->bid_kind & 0x0F) == 0 && !reanswer) {
    built[best].timing = t->timing;
    negotiate_offer(t, built[best], 0);
    return count;
  }
  const double k = person->value;
  const double offered = static_cast<double>(total);
  // Marks a bid far below his value. At a value of 5000000, an offer of 2500000 is under 55% and
  // more than 2000000 short; at 200000, an offer of 15000 is under 10% and more than 100000 short.
  if ((offered < 0.55 * k && k - offered > 2000000) || (!reanswer && offered < 0.1 * k && k - offered > 100000))
    reason = 10;
  reject_offer(slot, 1, reason);
  return count;
}

// Always succeeds, at the base priority of 50, so there is a deal to compare with when the other
// two builders find none.
bool TRANSFER_MANAGER::make_cash_alternative(const CLUB* buyer, const STAFF* person, TRANSFER_OFFER* out,
                                             int* priority, int64_t asking) {
  using namespace seller_answer;
  if (!finance || !finance->get_club_finance(buyer)) report_failure(kAnswerSource, __LINE__);
  out->init_transfer(person, buyer, money(static_cast<double>(asking)));
  *priority = 50;
  return true;
}

// Asks for up to three of the buyer's players in place of part of the fee. Each fills one need of
// the seller, and priority grows with their quality.
bool TRANSFER_MANAGER::make_exchange_alternative(const CLUB* buyer, const STAFF* person, const TRANSFER_OFFER* t,
                                                 TRANSFER_OFFER* out, int* priority, int64_t asking) {
  using namespace seller_answer;
  const CLUB* seller = owning_club(person);
  const SHORTLIST_ENTRY* list = shortlists_.existing_table(seller);
  if (!seller || !buyer || !list ||
      std::none_of(list, list + SHORTLIST_SLOTS, [](const SHORTLIST_ENTRY& e) { return e.candidate >= 0; }))
    return false;
  const STAFF_CONTRACT* his = contract_manager ? contract_manager->get_contract_with_club(person, seller) : nullptr;
  out->init_transfer(person, buyer, money(static_cast<double>(asking)));
  *priority = 50;
  // Limits the price of each player asked for. The worth of the shortlisted ones is taken off as
  // they are added, so later picks must be cheaper.
  double budget = 1.1 * static_cast<double>(asking);
  const STAFF* judge = manager_of(seller);
  struct Need {
    const STAFF* who;
    int status;
    const SHORTLIST_ENTRY* entry;
  };
  std::vector<Need> needs;
  // Replacing the departing player is the first need, unless he was not needed. It has no
  // shortlist entry, so filling it takes nothing off the fee or budget.
  if (his && squad_status(*his) < SHORTLIST_ROLE_NOT_NEEDED) needs.push_back({person, squad_status(*his), nullptr});
  for (int i = 0; i < SHORTLIST_PLAYER_SLOTS; ++i) {
    const STAFF* n = staff_at(list[i].candidate);
    if (n && n->club != seller->id) needs.push_back({n, entry_role(list[i]), &list[i]});
  }
  for (const Need& need : needs) {
    if (out->exchange_players.size() >= 3) break;
    const PLAYER* np = player_data_of(need.who);
    if (!np) continue;
    const uint16_t code = get_player_position_code(np);
    const int16_t position = static_cast<int16_t>(code);
    const double reference = ::rate_player_for_club(need.who, position, 0, seller, -1, judge);
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
      const STAFF* m = staff_at(buyer->squad[i]);
      const PLAYER* mp = player_data_of(m);
      // The position code must match exactly, and he must be employed by the buyer and not be the
      // player being sold.
      if (!mp || m == person || get_player_position_code(mp) != code || m->club != buyer->id) continue;
      const STAFF_CONTRACT* mc = contract_manager ? contract_manager->get_contract(m) : nullptr;
      if (!mc || mc->club != buyer->id || contract_type(*mc) == CONTRACT_TRIAL ||
          contract_manager->get_loan_contract(m) || (person_state(m) & 0x30))
        continue;
      if (out->find_exchange_entry(m->id)) continue;
      if (static_cast<double>(asking_price(buyer, seller, m, nullptr)) > budget) continue;
      if (!get_staff_offers(m).empty() || !get_exchange_negotiations(m).empty()) continue;
      const std::vector<int32_t> swaps = get_exchange_offers(m);
      // Being offered in this very bid is no obstacle; being part of any other swap is.
      if (std::any_of(swaps.begin(), swaps.end(), [t](int32_t id) { return !t || id != t->id; })) continue;
      if (!can_approach(m, seller, nullptr, 1)) continue;
      if (shortlists_.rate_player_for_club(m, seller, 1, 0, need.status, nullptr) < kStrongMove) continue;
      const double rating = ::rate_player_for_club(m, position, 0, seller, -1, judge);
      // He must rate above 90% of the player needed: against a reference of 10, a rating of 9
      // fails.
      if (rating <= 0.9 * reference) continue;
      out->exchange_players.push_back(
          {m->id, 0, static_cast<int8_t>(need.status), static_cast<int8_t>(TRANSFER_JOB_PLAYER)});
      *priority = std::min(*priority + (rating > reference ? 20 : 5), 100);
      int32_t judged = 0;
      const double worth = need.entry ? shortlists_.value_offer(seller, m, need.entry, &judged, -1, 1) : 0;
      budget -= worth;
      out->fee = money(std::max(0.0, static_cast<double>(out->fee) - worth));
      // The first suitable player in squad order fills the need; the rest of the squad is not
      // compared.
      break;
    }
  }
  return true;
}

// Offers a lower fee with a later payment when a clearly bigger club wants a player with much room
// to grow. Exactly one clause is chosen, tried in a fixed order.
bool TRANSFER_MANAGER::make_clause_alternative(const CLUB* buyer, const STAFF* person, TRANSFER_OFFER* out,
                                               int* priority, int64_t asking) {
  using namespace seller_answer;
  const CLUB* seller = owning_club(person);
  const PLAYER* pd = player_data_of(person);
  // Reputations in twentieths, the steps these rules weigh clubs in.
  const int b = buyer ? buyer->reputation / 500 : 0, s = seller ? seller->reputation / 500 : 0;
  // Integer steps of 500: reputations 7000 and 5000 give 14 and 10, a gap of 4, which passes.
  // Potential must exceed present ability by 25 or more.
  if (!buyer || !pd || b - s <= 3 || pd->potential_ability - pd->current_ability <= 24 || person->age > 30)
    return false;
  out->init_transfer(person, buyer, money(static_cast<double>(asking)));
  *priority = 50;
  const int k = pd->current_reputation / 1000;
  const NATION* nation = nationality_of(person);
  // A player whose reputation outruns a modest buyer's: with b at 6 and k at 9 the gap of 3
  // qualifies. A fee of 1000000 becomes 800000 plus a 20% sell-on share.
  if (b < 15 && k - b > 2) {
    out->fee = money(out->fee * 0.8);
    out->sell_on_percent = 20;
    *priority = 80;
  } else if (nation && nation->reputation > 5000 && person->international_caps == 0) {
    // The clause is worked out before the fee is cut, so 1000000 gives 300000 after 10 caps and
    // 800000 now. Swapping the lines would shrink the clause.
    out->intl_apps_fee = money(out->fee * 0.3);
    out->intl_apps = 10;
    out->fee = money(out->fee * 0.8);
    *priority = 70;
  } else if (k - b >= -3) {
    // Nothing is offered from k = b - 3 upwards. The output is already filled in by then, but the
    // caller skips it on false.
    return false;
  } else {
    out->league_apps_fee = money(out->fee * 0.3);
    out->league_apps = 20;
    out->fee = money(out->fee * 0.8);
    *priority = 60;
  }
  return true;
}
