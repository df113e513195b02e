// What an offer is worth to each side, and the terms a club bids: fee, instalments and the
// clauses that trade cash now for money later.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/player_rating.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "search/shortlist_entry.h"
#include "state/game_globals.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

// Named, so that a unity build's neighbours keep their own helpers.
namespace offer_terms {
// Passed to report_failure together with the line number, so a report can be traced back to this
// file.
constexpr const char* kValuationSource = "offer_valuation";

using market_people::human;

// Zero or a negative n gives 0 without a call to get_random, so callers can pass a fee / 8 or a
// priority unchecked. Larger 64-bit values are capped before the cast.
int32_t draw(int64_t n) { return n > 0 ? get_random(static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX))) : 0; }
// Money worked out with a fraction, truncated toward zero and kept within 32 bits.
int32_t money(double v) {
  // The clamp has to come before the cast: converting a double outside the 32-bit range to an
  // integer is undefined behaviour.
  return static_cast<int32_t>(std::clamp(std::trunc(v), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}
// A clause of p per cent of the fee paid at the count of appearances.
int32_t appearance_fee(int32_t fee, int percent, int appearances) {
  // The divisor shrinks as the count grows, so a clause that is harder to reach pays more. On a
  // fee of 1,000,000 at 10 per cent, 30 appearances give 1,000,000 x 10 / 80 = 125,000. The
  // divisor would reach zero at 150 appearances; build draws 10 to 50.
  return money(static_cast<double>(fee) * percent / (100.0 - 2.0 / 3.0 * appearances));
}
// The club's reputation in twentieths, the steps the clause rules weigh clubs in.
int club_level(const CLUB* club) { return club ? club->reputation / 500 : 0; }
// Null without a finance object or a club, so each caller tests the result and picks its own
// default.
CLUB_FINANCE* books_of(const CLUB* club) { return finance && club ? finance->get_club_finance(club) : nullptr; }
// A club without books counts as status 0, the middle of the -2..2 scale that build clamps to.
int status_of(const CLUB* club) {
  const CLUB_FINANCE* f = books_of(club);
  return f ? f->financial_status() : 0;
}
// Without books there is no crisis, so build then leaves the valuation alone.
bool in_crisis(const CLUB* club) {
  const CLUB_FINANCE* f = books_of(club);
  return f && f->board_state == 1;
}
// With computed set, the contract manager works the value out afresh; without it, or without a
// contract manager, the stored value is used. A missing person is worth 0, so a stale id in an
// exchange list adds nothing.
int64_t staff_value(const STAFF* s, int computed) {
  if (!s) return 0;
  if (computed && contract_manager) return contract_manager->compute_staff_value(s, nullptr, 0, -1);
  return s->value;
}
// same_terms compares amounts through this, so two sums that differ only below what is displayed
// count as equal.
int64_t displayed(int32_t amount) { return CASH(amount).display_value(0); }
bool plays_for_second_team(const STAFF* s, const NATION* n) {
  const CLUB* second = nation_second_team(n);
  return second && s->national_team == second->id;
}
// Null means no contract or no contract manager; callers treat both as a man without a contract.
STAFF_CONTRACT* contract_of(const STAFF* s) { return contract_manager ? contract_manager->get_contract(s) : nullptr; }
// Two sell-on draws of 5 x (base + random(6 - base)), 0..25 or 5..25.
void draw_sell_on(int base, int* a, int* b) {
  *a = 5 * (base + draw(6 - base));
  *b = 5 * (base + draw(6 - base));
}
}  // namespace offer_terms

// Adds everything up at face value, with no weighing of how likely a clause is to be paid;
// get_value_for_seller does that. With a fee of 1,000,000, a league clause of 200,000 and a 20 per
// cent sell-on of a man valued at 900,000, the total is 1,380,000. A negative fee stands for his
// stored value.
int64_t TRANSFER_OFFER::get_total_value(int fee_only, int without_exchange, int computed, int with_sell_on) const {
  using namespace offer_terms;
  const STAFF* s = staff_at(person);
  int64_t v = fee >= 0 ? fee : (s ? s->value : 0);
  if (!fee_only) {
    v += std::max<int64_t>(league_apps_fee, 0) + std::max<int64_t>(intl_apps_fee, 0);
    if (with_sell_on && sell_on_percent > 0 && s) v += int64_t{s->value} * sell_on_percent / 100;
  }
  // Part-exchange has its own switch and is counted even when fee_only leaves the clauses out.
  if (!without_exchange)
    for (const PART_EXCHANGE& e : exchange_players) v += staff_value(staff_at(e.person), computed);
  return v;
}

// Starts from the fee, adds each clause scaled down by its chance of paying, adds the exchange
// players, then cuts the whole sum for the wait when it comes in instalments.
int64_t TRANSFER_OFFER::get_value_for_seller(int fee_only, int without_exchange, int computed,
                                             int instalment_discount, int with_sell_on) const {
  using namespace offer_terms;
  const STAFF* p = staff_at(person);
  const STAFF_CONTRACT* c = contract_of(p);
  // A man on trial or without a contract has no seller here, which switches off both the ability
  // weighing and the instalment discount.
  const CLUB* seller = p && c && contract_type(*c) != CONTRACT_TRIAL ? club_at(p->club) : nullptr;
  const PLAYER* pd = player_data_of(p);
  double v = fee >= 0 ? fee : (p ? p->value : 0);
  // Both stay 0 unless a player has a seller. The sell-on test below then fails and adds nothing,
  // while the league clause, which does not use them, still counts.
  double e = 0, d = 0;
  if (job == TRANSFER_JOB_PLAYER && seller && pd) {
    const STAFF* manager = manager_of(seller);
    // The first view is taken from his current reputation; the second call is fed 50 times that
    // result, so the order of these two calls matters.
    e = get_perceived_ability(manager, p, seller, 2, pd->current_reputation);
    d = get_perceived_ability(manager, p, seller, 1, static_cast<int>(50 * e));
  }
  // f scales the final sum and g only the clauses, so a clause offered to a club in poor shape is
  // cut by both.
  double f = 1, g = 1;
  if (instalment_discount && seller && instalment_months > 0) {
    // The worse the seller's finances, the less money paid later is worth to it. At status 0 a
    // deal over 12 months counts at 0.7, so 1,000,000 is weighed as 700,000. A status of 2 takes
    // no cut.
    switch (status_of(seller)) {
      case -2: f = 0.1, g = 0.5; break;
      case -1: f = 0.3, g = 0.75; break;
      case 0: f = instalment_months < 7 ? 0.9 : instalment_months <= 12 ? 0.7 : 0.4; break;
      case 1: f = instalment_months > 12 ? 0.9 : 1; break;
      default: break;
    }
  }
  if (!fee_only && pd) {
    // Each appearance required takes half a per cent off: 20 appearances leave 0.9 of the clause,
    // 50 leave 0.75.
    if (league_apps_fee > 0) v += (1 - 0.005 * league_apps) * league_apps_fee * g;
    const NATION* nation = nationality_of(p);
    // Counted only for an uncapped man under 28; otherwise the clause is worth nothing to the
    // seller, whatever its amount.
    if (intl_apps_fee > 0 && p->international_caps == 0 && p->age < 28) {
      const double o = nation ? nation->reputation : 0;
      if (65 * d > o) {
        // Best at age 24 and better the further 65 x d lies above the nation's reputation, but
        // never over 0.75. At age 20, with 10 appearances, d = 100 and a nation at 6125: 0.733 x
        // 0.95 x (375 / 750 + 0.3), about 0.56 of the clause.
        const double t = std::min(
            (1 - std::abs(p->age - 24) / 15.0) * (1 - 0.005 * intl_apps) * ((65 * d - o) / 750 + 0.3), 0.75);
        v += intl_apps_fee * t * g;
      }
    }
    // A sell-on is worth something only when d is well above e. With a value of 1,000,000, 20 per
    // cent, e = 100 and d = 133, it adds 200,000.
    if (sell_on_percent > 0 && with_sell_on && e < 0.8 * d)
      v += static_cast<double>(p->value) * sell_on_percent * (d - e) / 33 * g / 100;
  }
  if (!without_exchange)
    for (const PART_EXCHANGE& x : exchange_players) v += static_cast<double>(staff_value(staff_at(x.person), computed));
  // The instalment factor also falls on the clauses and exchange players added above. Truncation
  // comes last, so no fractions are lost on the way.
  return static_cast<int64_t>(std::trunc(v * f));
}

// Decides whether two bids would look the same to a club. Person, clubs and state are not
// compared, so the caller has to pair offers that belong together.
bool TRANSFER_OFFER::same_terms(const TRANSFER_OFFER& q) const {
  using namespace offer_terms;
  // Two clauses without money are the same whatever their counts; this matters because build
  // leaves a default count of 10 on clauses that are not offered.
  auto clause_same = [](int32_t a, int8_t an, int32_t b, int8_t bn) {
    return (displayed(a) == displayed(b) && an == bn) || (a <= 0 && b <= 0);
  };
  if (displayed(fee) != displayed(q.fee)) return false;
  if (!clause_same(league_apps_fee, league_apps, q.league_apps_fee, q.league_apps)) return false;
  if (!clause_same(intl_apps_fee, intl_apps, q.intl_apps_fee, q.intl_apps)) return false;
  // Zero and negative both mean no sell-on here, so they do not make a difference. The instalment
  // test below works the same way.
  if (sell_on_percent != q.sell_on_percent && (sell_on_percent > 0 || q.sell_on_percent > 0)) return false;
  if (instalment_months != q.instalment_months && (instalment_months > 0 || q.instalment_months > 0)) return false;
  // Only the low four bits hold the timing that is compared; other bits may differ.
  if ((timing & 0x0F) != (q.timing & 0x0F)) return false;
  // With equal sizes a search in one direction is enough, as long as nobody is listed twice. Only
  // the person is matched, not his job or contract status.
  if (exchange_players.size() != q.exchange_players.size()) return false;
  for (const PART_EXCHANGE& e : q.exchange_players)
    if (std::none_of(exchange_players.begin(), exchange_players.end(),
                     [&](const PART_EXCHANGE& x) { return x.person == e.person; }))
      return false;
  return true;
}

// Moves part of a cash fee into one clause for a player at least 25 points short of his potential.
// Does nothing if any clause is already set, so it cannot stack on those build has chosen. At most
// one of the three cases applies.
void TRANSFER_OFFER::add_prospect_clauses(const STAFF* who, const CLUB*, const CLUB* buyer) {
  using namespace offer_terms;
  const PLAYER* pd = player_data_of(who);
  const CLUB_FINANCE* books = books_of(buyer);
  if (!pd || !buyer || pd->potential_ability - pd->current_ability < 25 || sell_on_percent > 0 ||
      league_apps_fee > 0 || intl_apps_fee > 0)
    return;
  // A buyer with more than twice the fee to spend pays in cash and needs no clause.
  if (books && books->available_transfer_funds(who, 0) > 2 * int64_t{fee}) return;
  // Both reputations are put in steps of 500 so that they can be compared: a player at 5000 is
  // level 10, a club at 3500 is level 7.
  const int k = pd->current_reputation / 500, c = club_level(buyer);
  const NATION* nation = nationality_of(who);
  // A player more than two levels above a modest buyer: with levels 10 and 7, the seller gets 80
  // per cent now and 20 per cent of a later sale.
  if (c < 15 && k - c > 2) {
    fee = money(fee * 0.8);
    sell_on_percent = 20;
  } else if (nation && nation->reputation > 5000 && pd->current_reputation > 4250 && who->international_caps == 0) {
    // The clause is worked out before the fee is cut. A fee of 1,000,000 becomes 800,000 now and
    // 300,000 later; the other order would give only 240,000 later.
    intl_apps_fee = money(fee * 0.3);
    intl_apps = 10;
    fee = money(fee * 0.8);
  } else if (k - c < -3) {
    // For a buyer more than three levels above the player, the same split hangs on 20 league
    // appearances instead.
    league_apps_fee = money(fee * 0.3);
    league_apps = 20;
    fee = money(fee * 0.8);
  }
}

// Fills in this offer and returns 1 if the club should make it, 0 if not. The fields are
// overwritten early, so after a 0 the object must not be used as an offer. A ceiling of -1 means
// no limit. When terms is given, it holds a contract only after a successful direct approach by a
// computer club.
int TRANSFER_OFFER::build(const STAFF* who, const CLUB* club, const SHORTLIST_ENTRY* entry, int32_t ceiling,
                          int approach_flag, std::unique_ptr<STAFF_CONTRACT>* terms) {
  using namespace offer_terms;
  if (!who || !club) {
    report_failure(kValuationSource, __LINE__);
    return 0;
  }
  if (terms) terms->reset();
  // Each later way out goes through this, so the caller never keeps half-made contract terms from
  // a bid that was dropped.
  auto none = [terms] {
    if (terms) terms->reset();
    return 0;
  };
  const PLAYER* pd = player_data_of(who);
  SHORTLIST_MANAGER* lists = transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr;
  // Without a shortlist entry interest is 0, which also rules out the generous clauses below that
  // need interest of 4 or 5.
  const int interest = entry && lists ? lists->get_interest_level(who, club) : 0;
  const CLUB* own = club_of(who);
  // 2. Whether the papers hear of it.
  const int8_t known = pd && entry && interest < 4 && pd->current_reputation > 4000 + draw(3000) && own &&
                               own->division >= 0 && own->division == club->division && draw(20) == 0
                           ? 1
                           : 0;
  // 3. Defaults.
  related_offers.reset();
  exchange_players.clear();
  buying_club = club->id;
  person = who->id;
  approach = approach_flag ? 1 : 0;
  job = entry ? static_cast<int8_t>(entry->kind) : TRANSFER_JOB_PLAYER;
  // Not yet part of any negotiation.
  negotiation = serial = -1;
  loan = 0;
  bid_kind = 0;
  league_apps_fee = intl_apps_fee = 0;
  league_apps = intl_apps = 10;
  sell_on_percent = instalment_months = 0;
  state = contract_status = 0;
  talk_count = 0;
  timing = 0;
  fee = 0;
  public_bid = known;
  bool clauses = false;
  const bool player_entry = entry && entry->kind == TRANSFER_JOB_PLAYER;
  const STAFF_CONTRACT* current = contract_of(who);
  const CLUB* seller = own;
  if (human(club)) {
    // 4. A human's club: his first fee, or his open bid again.
    const TRANSFER_OFFER* o = transfer_manager ? transfer_manager->find_club_offer(who, club, 0) : nullptr;
    // With no open bid, a loan, or a direct approach, there are no earlier terms to reuse, so the
    // fee starts at his value, held to what the club can spend on him.
    if (!o || o->loan || approach) {
      fee = who->value;
      if (const CLUB_FINANCE* books = books_of(club)) fee = money(std::min<double>(fee, books->available_transfer_funds(who, 0)));
    } else {
      // The copy comes first because the exchange list is cleared below and then refilled from it;
      // that also holds if the found offer is this very object.
      const TRANSFER_OFFER earlier = *o;
      *this = earlier;
      // The assignment has overwritten the flag, so it is drawn again, this time at one in three
      // instead of one in twenty.
      public_bid = pd && entry && interest < 4 && pd->current_reputation > 4000 + draw(3000) && own &&
                           own->division >= 0 && own->division == club->division && draw(3) == 0
                       ? 1
                       : 0;
      // The fee, clauses and instalments of the earlier bid stay; everything that tracked its
      // progress is reset so that the copy starts as a new offer.
      negotiation = serial = -1;
      contract_status = state = 0;
      talk_count = 0;
      approach = 0;
      bid_kind = 0;
      timing = 0;
      related_offers.reset();
      exchange_players.clear();
      for (const PART_EXCHANGE& e : earlier.exchange_players) {
        const STAFF* m = staff_at(e.person);
        const STAFF_CONTRACT* mc = contract_of(m);
        // A player carried over from the old bid must still be under a proper contract with this
        // club, not out or in on loan, and still a player.
        if (!m || m->club != club->id || !mc || mc->club != club->id || contract_type(*mc) == CONTRACT_TRIAL ||
            (contract_manager && contract_manager->get_loan_contract(m)) || m->club_job != TRANSFER_JOB_PLAYER)
          continue;
        const std::vector<int32_t> bids = transfer_manager->get_staff_offers(m);
        const std::vector<int32_t> swaps = transfer_manager->get_exchange_offers(m);
        const TRANSFER_OFFER* only = swaps.size() == 1 ? transfer_manager->get_offer(swaps[0]) : nullptr;
        // Kept if nobody is bidding for him and he is in no exchange, or if the one exchange he is
        // in is for this same person, which is the earlier bid itself.
        if ((bids.empty() && swaps.empty()) || (only && only->person == who->id)) {
          PART_EXCHANGE copy = e;
          // His earlier answer does not carry over; he has to be offered a contract again.
          copy.contract_status = 0;
          exchange_players.push_back(copy);
        }
      }
    }
  } else {
    // 5. A computer club approaches him directly or bids.
    // Whether buying him out of his contract is worth it is the shortlists' judgement.
    const bool affordable = lists ? lists->is_affordable_target(entry, current, club, nullptr)
                                  : !entry || !current || (contract_manager && contract_manager->get_loan_contract(who));
    bool direct = false;
    if (entry) {
      const int type = current ? contract_type(*current) : 0;
      // Without a shortlist entry a computer club always bids. With one, it goes straight to the
      // man under free agency, or when he is not an affordable target and no normal playing
      // contract stands in the way.
      direct = (affordable && TRANSFER_MANAGER::free_agency_applies(who)) ||
               (!affordable && (!current || entry->kind != TRANSFER_JOB_PLAYER || type == CONTRACT_ROLLING ||
                                type == CONTRACT_EXPIRED || type == CONTRACT_TRIAL));
    }
    if (direct) {
      // A direct approach is nothing but contract terms, so without somewhere to put them there is
      // no offer.
      if (!terms || !contract_manager) return none();
      *terms = std::make_unique<STAFF_CONTRACT>();
      if (!contract_manager->offer_contract(who, club, terms->get(), -1, 1.0, 2)) return none();
      approach = 1;
    } else {
      // 6. The price.
      int64_t asking = 0, youth = 0, floor = 0;
      // Only a player entry gets an asking price; for other staff, asking, youth and valuation
      // stay 0.
      if (player_entry) {
        if (!pd) return none();
        if (seller && contract_manager) {
          if (human(seller)) {
            asking = contract_manager->get_human_club_price(seller, club, who);
            // The least a human seller's listed player is bid for when over the ceiling: a third
            // of the price or 1,500,000 below it, whichever is more. At 3,000,000 that is
            // 1,500,000; at 1,800,000 it is 600,000.
            if (is_transfer_listed_by_club(who, seller)) floor = std::max<int64_t>(asking / 3, asking - 1500000);
          } else {
            asking = contract_manager->get_asking_price(seller, club, who, nullptr, 1, 1);
            // The two calls differ only in the last argument, so this is the part of the price
            // that argument adds. Later it decides how far clauses may stretch.
            youth = asking - contract_manager->get_asking_price(seller, club, who, nullptr, 1, 0);
          }
        }
      }
      // A release fee below the asking price becomes the price, and the bid is marked as one that
      // meets it.
      if (current && current->release_clause_active() && current->release_fee < asking) {
        asking = current->release_fee;
        bid_kind = 1;
      }
      int32_t judged = 0;
      double valuation = player_entry && lists ? lists->value_offer(club, who, entry, &judged, -1, 1) : 0;
      bool forced = false;
      // A seller in crisis is bid no more than the lowest of the three figures, and forced lets
      // the club come back without improving on a rejected bid.
      if (player_entry && in_crisis(seller)) {
        const double own_value = human(seller) && contract_manager
                                     ? contract_manager->compute_staff_value(who, seller, 0, -1)
                                     : static_cast<double>(who->value);
        valuation = std::min({valuation, static_cast<double>(asking), own_value});
        forced = true;
      }
      double price = static_cast<double>(asking);
      double cap = ceiling;
      // 7. Instalments, by both clubs' finances.
      if (seller && price > draw(1000000)) {
        const NATION* n = nation_of(club);
        // A higher figure means a longer spread. With both clubs at status 0, 2.0 x 0.8 x 0.8 =
        // 1.28 gives six months; in England or Scotland 0.75 gives 0.48 and no instalments.
        double d = n && (n->id == idx::ENGLAND || n->id == idx::SCOTLAND) ? 0.75 : 2.0;
        // Indexed by status + 2. A poor buyer wants to spread the cost and a rich seller can
        // afford to wait, so the tables run in opposite directions.
        static constexpr double kBuyer[5] = {2.5, 1.5, 0.8, 0.4, 0.1}, kSeller[5] = {0.1, 0.4, 0.8, 1.5, 2.5};
        d *= kBuyer[std::clamp(status_of(club), -2, 2) + 2];
        d *= kSeller[std::clamp(status_of(seller), -2, 2) + 2];
        struct Band { double above; int8_t months; double factor; };
        // Highest threshold first, since the loop stops at the first band passed; in another order
        // the long terms would never be reached.
        static constexpr Band kBands[] = {{3, 24, 0.6}, {2.4, 18, 0.7}, {1.6, 12, 0.8}, {1, 6, 0.9}};
        for (const Band& b : kBands)
          if (d > b.above) {
            // Spreading the payment raises the sum: 900,000 over six months becomes 1,000,000.
            // Valuation and ceiling rise by the same factor to stay comparable with the price, but
            // a ceiling of -1 must stay as it is.
            instalment_months = b.months;
            valuation /= b.factor;
            price /= b.factor;
            if (ceiling != -1) cap /= b.factor;
            break;
          }
      }
      fee = money(price);
      const int32_t c = ceiling == -1 ? -1 : money(cap);
      // 8. Over the ceiling: down to it, with clauses for the rest when the club is keen.
      if (c != -1 && c < fee) {
        const NATION* nation = nationality_of(who);
        const int nation_rep = nation ? nation->reputation : 0;
        const int home = pd ? pd->home_reputation : 0;
        const bool no_caps = who->international_caps == 0;
        // His reputation at home is over 1.3 times the nation's, or he plays for its second team:
        // with the nation at 5000, home reputation must pass 6500.
        const bool unproven = nation_rep * 13 < home * 10 || plays_for_second_team(who, nation);
        if (floor > 0) {
          fee = money(std::min({static_cast<double>(fee), static_cast<double>(floor), static_cast<double>(c)}));
          instalment_months = 0;
        } else {
          fee = c;
          // A gap of over 40 per cent, or over 20 per cent when part of the price is youth, needs
          // real clauses. With a ceiling of 1,000,000, asking 1,500,000 gets here.
          if (asking > 1.4 * c || (asking > 1.2 * c && youth > 0)) {
            // Only a keen club goes on: interest of 5, interest of 4 in a man under 28, or a youth
            // part in the price.
            if (!(player_entry && (interest == 5 || (interest == 4 && who->age < 28) || youth > 0))) return none();
            clauses = true;
            int a = 0, b = 0;
            int kind = 3;
            if (nation_rep > 5000 && no_caps && unproven) {
              kind = 1;
              // Whichever is more, three quarters of the fee or 85 per cent of the youth part, so
              // that the clause covers most of what the ceiling cut off.
              intl_apps_fee = money(std::max(0.75 * fee, 0.85 * static_cast<double>(youth)));
              intl_apps = 10;
              league_apps = static_cast<int8_t>(30 + 10 * draw(3));
              league_apps_fee = appearance_fee(fee, 5 + draw(11), league_apps);
              draw_sell_on(0, &a, &b);
            } else if (nation_rep > 5000 && no_caps) {
              kind = 2;
              league_apps = static_cast<int8_t>(10 * (1 + draw(5)));
              league_apps_fee = appearance_fee(fee, 10 + draw(11), league_apps);
              draw_sell_on(0, &a, &b);
            } else {
              league_apps = static_cast<int8_t>(30 + 10 * draw(3));
              league_apps_fee = appearance_fee(fee, 5 + draw(11), league_apps);
              draw_sell_on(1, &a, &b);
            }
            // When youth makes up over three quarters of the price, the higher sell-on draw is
            // used and the league clause is scaled by youth over asking: at 800,000 of 1,000,000,
            // a clause of 100,000 becomes 80,000. Otherwise the lower draw is used.
            const bool larger = 0.75 * static_cast<double>(asking) < static_cast<double>(youth);
            sell_on_percent = static_cast<int8_t>(larger ? std::max(a, b) : std::min(a, b));
            if (larger && kind != 3)
              league_apps_fee = money(std::min(static_cast<double>(asking) + 30000.0 * league_apps,
                                               static_cast<double>(league_apps_fee) * static_cast<double>(youth) /
                                                   static_cast<double>(std::max<int64_t>(asking, 10000))));
          } else if (asking > 1.2 * c && c >= 100000 && player_entry && nation) {
            // Reached for a gap of over 20 and up to 40 per cent without youth in the price. This
            // sets 10 to 50 appearances for 5 to 15 per cent of the fee.
            auto league_clause = [this] {
              league_apps = static_cast<int8_t>(10 * (1 + draw(5)));
              league_apps_fee = appearance_fee(fee, 5 + draw(11), league_apps);
            };
            if (nation_rep > 5000 && who->international_caps < 5 && unproven && who->age < 25 + draw(4)) {
              clauses = true;
              // A man with caps, and four in five of those without, get a clause at ten
              // appearances; the rest get a smaller one that pays on the first.
              if (!no_caps || draw(5) != 0) {
                intl_apps_fee = money(static_cast<double>(fee) * (5 + draw(11)) / 100);
                intl_apps = 10;
              } else {
                intl_apps_fee = money(static_cast<double>(fee) * (5 + draw(6)) / 100);
                intl_apps = 1;
              }
            }
            // The more already promised through the international clause, the less likely this
            // draw is to add another. The sell-on test below counts both clauses in the same way.
            if (intl_apps_fee < draw(fee / 8) && interest == 5 && draw(2) != 0) {
              clauses = true;
              league_clause();
            }
            if (int64_t{league_apps_fee} + intl_apps_fee < draw(fee / 8) && (interest == 5 || who->age < 28 - draw(20))) {
              clauses = true;
              int a = 0, b = 0;
              draw_sell_on(1, &a, &b);
              sell_on_percent = static_cast<int8_t>(std::min(a, b));
            }
            if (!clauses && draw(entry->priority) > draw(static_cast<int64_t>(0.67 * entry->target_value))) {
              clauses = true;
              league_clause();
            }
          }
        }
      }
      // 9. Against the club's own valuation and its rejected bid.
      const TRANSFER_OFFER* rejected =
          !forced && transfer_manager ? transfer_manager->find_rejected_offer(who, club) : nullptr;
      // With no rejected bid, -1 makes each 1.2 x r test below pass.
      const double r = rejected ? static_cast<double>(rejected->get_total_value(0, 0, 0, 1)) : -1;
      // The fee stands if the club values him at 80 to 100 per cent of it, provided it beats the
      // rejected bid by a fifth.
      if (valuation >= 0.8 * fee && valuation <= fee) {
        if (fee < 1.2 * r) return none();
      } else if (valuation > fee) {
        if (fee < 1.2 * r) {
          // After a rejected bid worth 1,000,000, a fee of 1,100,000 goes up to 1,200,000, unless
          // that passes the valuation.
          fee = money(1.2 * r);
          if (fee > valuation) return none();
        }
      } else {
        if (valuation <= 0.75 * fee && !clauses && player_entry) return none();
        if (c == -1 || fee >= c) fee = money(valuation);
        if (c != -1 && fee < c && player_entry && entry->target_value != 0 && !clauses) {
          // The share of the remaining gap the club will offer, kept between 0.05 and 0.75 so that
          // 1 / q below stays finite.
          const double q = std::clamp(static_cast<double>(entry->priority) / entry->target_value, 0.05, 0.75);
          if (draw(2) != 0) {
            // With q = 0.3, a ceiling of 1,000,000 and a fee of 800,000: 30 appearances for
            // 60,000. The other branch adds half that share, 30,000, to the valuation instead.
            league_apps = static_cast<int8_t>(std::clamp(10 * static_cast<int>(1 / q), 20, 50));
            league_apps_fee = money(std::min(q * (static_cast<double>(c) - fee), 30000.0 * league_apps));
          } else {
            valuation += 0.5 * q * (static_cast<double>(c) - fee);
          }
        }
        // This is what brings the raised valuation into the fee, and the bid never goes above the
        // asking price.
        fee = money(std::min(valuation, static_cast<double>(asking)));
      }
      const CLUB_FINANCE* books = books_of(club);
      if (books && fee > books->available_transfer_funds(who, 0)) return none();
      // If the release fee is less than 5 per cent above the bid, it is simpler to pay it, and a
      // release needs no clauses: with a bid of 1,000,000, a release fee of 1,040,000 is paid
      // outright.
      if (current && current->release_clause_active() && current->release_fee < 1.05 * fee) {
        league_apps_fee = intl_apps_fee = 0;
        sell_on_percent = 0;
        fee = current->release_fee;
      } else if (!entry || job == TRANSFER_JOB_PLAYER) {
        add_prospect_clauses(who, seller, club);
      }
    }
  }
  // 10. Final checks, for every kind.
  if (ceiling != -1) {
    // A very low ceiling is lifted to 5000 for anyone with a value, so small bids are not ruled
    // out.
    const int32_t limit = ceiling < 5000 && who->value > 0 ? 5000 : ceiling;
    if (fee > limit) return none();
  }
  const bool with_terms = terms && *terms;
  DATE signing = current_date;
  // A man under contract who is approached directly is checked for signing on the day that
  // contract ends, not today.
  if (with_terms && is_playing_job(job) && current) {
    timing = 3;
    signing = current->end;
  }
  int reason = 0;
  const CLUB* from = current && contract_type(*current) != CONTRACT_TRIAL ? own : nullptr;
  const bool allowed = transfer_manager && transfer_manager->can_sign(club, signing, who, from, 1, &reason);
  // Refusal for reason 9 is let through, because the move can wait for a later date; any other
  // refusal ends the bid.
  if (!allowed && reason != 9) return none();
  // A permitted bid without terms moves at once with timing 0. Otherwise 0 becomes 1 and 3 becomes
  // 4; confirm_offer reads a non-zero value as a possible later date.
  if (is_playing_job(job)) {
    if (!with_terms && allowed)
      timing = 0;
    else if ((timing & 0x0F) == 0)
      timing = 1;
    else if ((timing & 0x0F) == 3)
      timing = 4;
  }
  if (!current || contract_type(*current) == CONTRACT_TRIAL || !own) approach = 1;
  // An approach pays the compensation due on his contract, which replaces whatever fee was worked
  // out above.
  if (approach) fee = TRANSFER_MANAGER::get_contract_compensation(who, club);
  return 1;
}
