// The market's checks: what ending a contract early costs, who leaves on a free transfer,
// who may approach, sign or borrow whom, whether a deal can go ahead, who hears of a
// person, and the transfer-status screen's answer.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/injury_manager.h"
#include "news/club_events.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/player_stats.h"
#include "people/staff_records.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "transfer/market_people.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "transfer_checks";

const STAFF_CONTRACT* main_contract(const STAFF* person) {
  return contract_manager ? contract_manager->get_contract(person) : nullptr;
}

// The club of his main contract; a trial binds him to none.
const CLUB* contract_club(const STAFF_CONTRACT* c) {
  return c && contract_type(*c) != CONTRACT_TRIAL ? club_at(c->club) : nullptr;
}

}  // namespace

// Staff are owed the rest of a fixed term. Players bring a sum only when young and moving between
// clubs of the British Isles; every other case is 0.
int32_t TRANSFER_MANAGER::get_contract_compensation(const STAFF* person, const CLUB* club) {
  if (!person || !club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const STAFF_CONTRACT* c = main_contract(person);
  if (!player_data_of(person)) {
    // Staff are paid up to the end of a fixed term. Someone with neither playing nor staff
    // data is owed nothing: his value would ask for this compensation again.
    if (!non_player_data_of(person) || !c || contract_type(*c) != CONTRACT_FIXED_TERM) return 0;
    const DATE end = c->end;
    // The wage is weekly: 70 days at 1000 come to 10000. The product is made in 64 bits, and the
    // result is held between 1000 and 1000000.
    const int64_t owed = int64_t{end.days_between(current_date)} * c->wage / 7;
    return static_cast<int32_t>(std::clamp<int64_t>(owed, 1000, 1000000));
  }
  if (person->age > 24 || !c || contract_type(*c) == CONTRACT_TRIAL) return 0;
  const CLUB* own = club_at(c->club);
  if (!own || !is_british_isles_nation(nation_of(club)) || !is_british_isles_nation(nation_of(own))) return 0;
  // His age is judged at the end of a fixed term, otherwise today, so a player of 22 whose
  // contract runs past his 24th birthday brings nothing.
  const DATE on = contract_type(*c) == CONTRACT_FIXED_TERM ? DATE(c->end) : current_date;
  if (staff_age_on(person, on) >= 24) return 0;
  return contract_manager ? contract_manager->compute_staff_value(person, own, 0, -1) : 0;
}

bool TRANSFER_MANAGER::free_agency_applies(const STAFF* person) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return false;
  }
  const NATION* nation = nation_of(contract_club(main_contract(person)));
  // Someone without a contract club, or on trial, has no nation here and counts as covered.
  return !nation || is_brazil_or_european_nation(nation);
}

// ---- status and look-ups ----

namespace {

using market_people::human;
using market_people::on_loan;
using market_people::owning_club;

// Kinds of people a club employs, as the squad-space check counts them.
enum StaffKind { KIND_PLAYER, KIND_COACH, KIND_SCOUT, KIND_PHYSIO, KIND_ASSISTANT, KIND_COUNT };

// Adds the job's kinds (a player-coach is a player and a coach) to the intake by step.
void count_job(int job, int step, int (&intake)[KIND_COUNT]) {
  // A step of -1 counts someone leaving. Jobs not listed here add nothing and so take up no place.
  switch (job) {
    case 11: case 12: intake[KIND_PLAYER] += step; break;
    case 13: intake[KIND_PLAYER] += step; intake[KIND_ASSISTANT] += step; break;
    case 15: intake[KIND_PLAYER] += step; intake[KIND_COACH] += step; break;
    case 8: intake[KIND_COACH] += step; break;
    case 9: intake[KIND_SCOUT] += step; break;
    case 10: intake[KIND_PHYSIO] += step; break;
    case 6: intake[KIND_ASSISTANT] += step; break;
    default: break;
  }
}

// The people in a club's places of one kind (the fields are read one by one: the club
// record is packed).
int count_places(const CLUB* club, StaffKind kind) {
  if (!club) return 0;
  int n = 0;
  switch (kind) {
    case KIND_PLAYER:
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) n += staff_at(club->squad[i]) ? 1 : 0;
      break;
    case KIND_COACH:
      for (int i = 0; i < 5; ++i) n += staff_at(club->coaches[i]) ? 1 : 0;
      break;
    case KIND_SCOUT:
      for (int i = 0; i < 7; ++i) n += staff_at(club->scouts[i]) ? 1 : 0;
      break;
    case KIND_PHYSIO:
      for (int i = 0; i < 3; ++i) n += staff_at(club->physios[i]) ? 1 : 0;
      break;
    // Assistants count as 0 here; check_squad_space looks at that single place itself.
    default: break;
  }
  return n;
}

// The first team of a second side; none for any other club.
const CLUB* parent_of(const CLUB* club) {
  int first_team = 1;
  const CLUB* linked = club ? linked_club(club, &first_team, 1) : nullptr;
  // A linked club is a parent only when linked_club reports that the club asked about is not the
  // first team.
  return linked && !first_team ? linked : nullptr;
}

void set_reason(int* reason, int code) {
  if (reason) *reason = code;
}

}  // namespace

// The mark on the person is only a hint; an open trial offer must back it. A stale mark is cleared
// on the way, so asking can change his record.
bool TRANSFER_MANAGER::get_trial_club(const STAFF* person, const CLUB** club) {
  if (club) *club = nullptr;
  STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !(info->flags & STAFF_INFO_TRIAL)) return false;
  if (contract_manager)
    for (const CONTRACT_OFFER& o : contract_manager->open_offers())
      if (o.terms.person == person->id && contract_type(o.terms) == CONTRACT_TRIAL) {
        if (club) *club = club_at(o.terms.club);
        return true;
      }
  // The trial offer has gone: the mark with it.
  info->flags = static_cast<uint8_t>(info->flags & ~STAFF_INFO_TRIAL);
  return false;
}

bool TRANSFER_MANAGER::has_pending_bid(const STAFF* person) const {
  if (!is_under_offer(person, 0)) return false;
  for (const int32_t id : get_staff_offers(person)) {
    // The ids come from the person's own offer list and are used without a null or range check, so
    // that list must name live slots.
    const int8_t s = offers_[static_cast<std::size_t>(id)]->state;
    if (s == TRANSFER_STATE_UNANSWERED || s == TRANSFER_STATE_NEGOTIATING || s == TRANSFER_STATE_ACCEPTED || s == 6)
      return true;
  }
  return false;
}

bool TRANSFER_MANAGER::club_has_offer_for(const STAFF* person, const CLUB* club) const {
  return club && is_under_offer(person, 0) && find_club_offer(person, club, 0);
}

const TRANSFER_OFFER* TRANSFER_MANAGER::find_club_offer(const STAFF* person, const CLUB* club, int include_finished) const {
  // The under-offer mark is a quick way out for live offers, and is skipped when finished ones are
  // wanted too.
  if (!club || (!include_finished && !is_under_offer(person, 0))) return nullptr;
  for (const int32_t id : get_staff_offers(person, include_finished != 0)) {
    const TRANSFER_OFFER* o = offers_[static_cast<std::size_t>(id)].get();
    if (o->buying_club == club->id) return o;
  }
  return nullptr;
}

// Finds the most valuable rejected offer for him, either the club's own or a public one. With no
// club given, only public ones count.
const TRANSFER_OFFER* TRANSFER_MANAGER::find_rejected_offer(const STAFF* person, const CLUB* club) const {
  const STAFF_TRANSFER_INFO* info =
      person && person->id >= 0 && static_cast<std::size_t>(person->id) < staff_info_.size() ? &staff_info_[static_cast<std::size_t>(person->id)] : nullptr;
  // A zero count avoids walking the whole offer table.
  if (!info || info->offers == 0) return nullptr;
  const TRANSFER_OFFER* first = nullptr;
  // Any offer for him will do, finished or not, as it leads to the list of related offers.
  for (const auto& o : offers_)
    if (o && o->person == person->id) {
      first = o.get();
      break;
    }
  if (!first) return nullptr;
  auto fits = [club](const TRANSFER_OFFER* o) {
    return o && o->state == TRANSFER_STATE_REJECTED && ((club && o->buying_club == club->id) || o->public_bid);
  };
  if (!first->related_offers) return fits(first) ? first : nullptr;
  const TRANSFER_OFFER* best = nullptr;
  int64_t best_value = 0;
  for (const int32_t id : *first->related_offers) {
    const TRANSFER_OFFER* o = id >= 0 && static_cast<std::size_t>(id) < offers_.size() ? offers_[static_cast<std::size_t>(id)].get() : nullptr;
    if (!fits(o)) continue;
    const int64_t v = o->get_total_value(0, 0, 0, 1);
    // The null test lets a first offer worth 0 be taken; on equal values the earlier one stays.
    if (!best || v > best_value) best = o, best_value = v;
  }
  return best;
}

const STAFF_CONTRACT* TRANSFER_MANAGER::find_loan_contract(const STAFF* person, const CLUB* club) const {
  // The flag saves the search when no loan contracts exist.
  if (!person || !club || !loan_contracts_exist_) return nullptr;
  for (const STAFF_CONTRACT& c : loan_contracts_)
    if (c.person == person->id && c.club == club->id) return &c;
  return nullptr;
}

std::vector<int32_t> TRANSFER_MANAGER::get_exchange_negotiations(const STAFF* person) const {
  std::vector<int32_t> ids;
  for_each_exchange_negotiation(person, [&](int32_t id) {
    ids.push_back(id);
    return true;
  });
  return ids;
}

bool TRANSFER_MANAGER::has_exchange_negotiations(const STAFF* person) const {
  bool any = false;
  for_each_exchange_negotiation(person, [&](int32_t) {
    // Returning false ends the walk at the first hit.
    any = true;
    return false;
  });
  return any;
}

template <typename VISIT>
void TRANSFER_MANAGER::for_each_exchange_negotiation(const STAFF* person, VISIT visit) const {
  // Exchange players belong to the buyer, so only negotiations in which his own club buys can
  // involve him. The visitor returns false to stop.
  if (!person || person->club < 0) return;
  for (const auto& n : negotiations_) {
    if (!n || n->buying_club != person->club) continue;
    const TRANSFER_OFFER* o = n->id >= 0 && static_cast<std::size_t>(n->id) < offers_.size() ? offers_[static_cast<std::size_t>(n->id)].get() : nullptr;
    // The negotiation is a separate record from the offer with the same id; the offer decides
    // whether the deal is still alive.
    if (!o || is_offer_finished(o)) continue;
    for (const PART_EXCHANGE& e : n->exchange_players)
      if (e.person == person->id) {
        if (!visit(n->id)) return;
        // Leaves the player loop, so a negotiation is reported once even if it names him twice.
        break;
      }
  }
}

// ---- approach ----

bool TRANSFER_MANAGER::can_approach(const STAFF* person, const CLUB* buyer, int* reason, int skip_exchange) {
  // Reset first, so a refusal for a missing person carries reason 0.
  set_reason(reason, 0);
  if (!person) return false;
  if (saudi_barred(person, buyer)) {
    set_reason(reason, 39);
    return false;
  }
  // The test has two halves: the person's state, which is the same for every buyer, and the
  // buyer's own restrictions. can_approach_on_walk uses the split to avoid repeating the first
  // half.
  return person_approachable(person, reason, skip_exchange) && buyer_may_approach(person, buyer, reason);
}

bool TRANSFER_MANAGER::can_approach_on_walk(const STAFF* person, const CLUB* buyer, int8_t* approachable) {
  if (!person || saudi_barred(person, buyer)) return false;
  // A negative value means not yet known. The caller keeps it for one person while going through
  // clubs and must set it negative again for the next.
  if (*approachable < 0) *approachable = person_approachable(person, nullptr, 0) ? 1 : 0;
  return *approachable != 0 && buyer_may_approach(person, buyer, nullptr);
}

bool TRANSFER_MANAGER::saudi_barred(const STAFF* person, const CLUB* buyer) const {
  if (idx::SAUDI_ARABIA < 0 || person->nationality != idx::SAUDI_ARABIA) return false;
  const CLUB* own = owning_club(person);
  // The bar holds for a Saudi who is at a Saudi club or at none. One already playing abroad may
  // move on, and a missing buyer bars nothing.
  return (!own || own->nation == idx::SAUDI_ARABIA) && buyer && buyer->nation != idx::SAUDI_ARABIA;
}

// The order of the tests decides which reason is given when several apply: trial, exchange deal,
// free transfer, then agreed transfers.
bool TRANSFER_MANAGER::person_approachable(const STAFF* person, int* reason, int skip_exchange) {
  if (get_trial_club(person)) {
    set_reason(reason, 33);
    return false;
  }
  if (!skip_exchange && (has_exchange_offers(person) || has_exchange_negotiations(person))) {
    set_reason(reason, 7);
    return false;
  }
  if (is_free_transfer_staff(person)) {
    set_reason(reason, 1);
    return false;
  }
  if (is_under_offer(person, 0))
    for (const int32_t id : get_staff_offers(person)) {
      TRANSFER_OFFER* o = offers_[static_cast<std::size_t>(id)].get();
      // A range test on the state numbers, so the order of the states between these two matters.
      if (o->state >= TRANSFER_STATE_PERMIT && o->state <= TRANSFER_STATE_BOTH_CONFIRMED) {
        // Another club's interest makes the agreed deal known.
        o->public_bid = 1;
        set_reason(reason, 18);
        return false;
      }
      if (o->state == TRANSFER_STATE_AGREED_FUTURE) {
        set_reason(reason, 32);
        return false;
      }
    }
  return true;
}

bool TRANSFER_MANAGER::buyer_may_approach(const STAFF* person, const CLUB* buyer, int* reason) const {
  // Only players are restricted by the buyer; staff pass, and so does a question asked without a
  // buyer.
  if (!buyer || !player_data_of(person)) return true;
  const NATION* basque = nation_at(idx::PAYS_BASQUE);
  if (is_listed_spanish_club(buyer)) {
    // The clubs on this list may take only players who are not foreign in the Basque nation.
    if (basque && is_foreign_in_nation(person, basque, 1)) {
      set_reason(reason, 25);
      return false;
    }
  } else if (idx::TURKEY >= 0 && buyer->nation == idx::TURKEY &&
             (buyer->division < 0 || buyer->division != idx::TURKISH_FIRST_DIVISION)) {
    if (is_foreign_in_nation(person, nation_of(buyer), 1)) {
      set_reason(reason, 40);
      return false;
    }
  } else if ((idx::ATHLETIC_CLUB_DE_BILBAO >= 0 && buyer->id == idx::ATHLETIC_CLUB_DE_BILBAO) ||
             (idx::ATHLETIC_CLUB_DE_BILBAO_B >= 0 && buyer->id == idx::ATHLETIC_CLUB_DE_BILBAO_B)) {
    // A missing nationality counts as Spanish here, and below a missing second one counts as not
    // Basque. Foreigners pass; a Spaniard needs the second nationality.
    const bool spanish = person->nationality < 0 || person->nationality == idx::SPAIN;
    const bool not_basque = person->second_nationality < 0 || person->second_nationality != idx::PAYS_BASQUE;
    if (spanish && not_basque) {
      set_reason(reason, 26);
      return false;
    }
  }
  return true;
}

// ---- the deal's feasibility ----

bool TRANSFER_MANAGER::check_board_approval(const TRANSFER_OFFER* offer, const CLUB* buyer, const CLUB*,
                                            const STAFF* person, const CLUB* club, int* reason) const {
  // True means the deal is stopped, not approved. Several flags may be set together; the first in
  // this order, 36, 23, then 24, gives the reason.
  if (!offer || !person || !club || !manager_manager) return false;
  const int flags = manager_manager->judge_transfer_proposal(person, club, offer->get_value_for_seller(0, 0, 0, 0, 1), club == buyer);
  if (flags & 0x2000) {
    set_reason(reason, 36);
    if (PLAYER* p = player_data_of(person)) {
      // The failed medical is news to every club.
      p->current_reputation = static_cast<int16_t>(p->current_reputation * 9 / 10);
      p->home_reputation = static_cast<int16_t>(p->home_reputation * 9 / 10);
      p->world_reputation = static_cast<int16_t>(p->world_reputation * 9 / 10);
    }
    return true;
  }
  if (flags & 0x800) {
    set_reason(reason, 23);
    return true;
  }
  if (flags & 0x200) {
    set_reason(reason, 24);
    return true;
  }
  return false;
}

bool TRANSFER_MANAGER::check_squad_space(const CLUB* club, const TRANSFER_OFFER* offer, int release, int* reason) {
  if (!club || !offer) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // The check works on the net change for the club, arrivals minus departures. Places of a second
  // side and its parent are added together against one limit.
  const STAFF* person = staff_at(offer->person);
  const bool buying = offer->buying_club == club->id;
  const CLUB* parent = parent_of(club);
  int intake[KIND_COUNT] = {};
  if (buying) {
    count_job(offer->job, 1, intake);
    const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
    const STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(person) : nullptr;
    // A trialist or borrowed player already at the club holds a place, so signing him adds none.
    if ((c && contract_type(*c) == CONTRACT_TRIAL && c->club == club->id) || (loan && loan->club == club->id))
      --intake[KIND_PLAYER];
    for (const PART_EXCHANGE& e : offer->exchange_players)
      if (const STAFF* s = staff_at(e.person)) count_job(s->club_job, -1, intake);
  } else {
    // A seller taking nobody in exchange only loses a person and needs no space.
    if (offer->exchange_players.empty()) return true;
    if (person) count_job(person->club_job, -1, intake);
    // Those arriving count by the job offered to them; those leaving count by the job they hold
    // now.
    for (const PART_EXCHANGE& e : offer->exchange_players) count_job(e.job, 1, intake);
  }
  // The reason tells whose squad is full: 4 or 34 for the buyer, 5 or 35 for the other club.
  const int full = buying ? 4 : 5, staff_full = buying ? 34 : 35;
  // An even swap leaves the net at 0 and passes even when the squad is already full.
  if (intake[KIND_PLAYER] >= 1) {
    int squad = count_places(club, KIND_PLAYER) + count_places(parent, KIND_PLAYER) + intake[KIND_PLAYER];
    if (squad > CLUB_SQUAD_SIZE && release) squad -= count_pending_releases(club);
    if (squad > CLUB_SQUAD_SIZE) {
      // A computer buyer in a deal without exchange players may release someone to make room, so
      // this check can really remove a player from the club.
      if (!buying || human(club) || !offer->exchange_players.empty() || !release_surplus_player(club)) {
        set_reason(reason, full);
        return false;
      }
    }
  }
  struct LIMIT {
    StaffKind kind;
    int most;
  };
  for (const LIMIT l : {LIMIT{KIND_COACH, 5}, LIMIT{KIND_PHYSIO, 3}, LIMIT{KIND_SCOUT, 7}}) {
    if (intake[l.kind] < 1) continue;
    if (count_places(club, l.kind) + count_places(parent, l.kind) + intake[l.kind] > l.most) {
      set_reason(reason, staff_full);
      return false;
    }
  }
  // There is one place for an assistant, shared with the parent, so anyone holding it blocks the
  // deal.
  if (intake[KIND_ASSISTANT] >= 1 && (staff_at(club->assistant_manager) || (parent && staff_at(parent->assistant_manager)))) {
    set_reason(reason, staff_full);
    return false;
  }
  return true;
}

// Frees the discontented player the club loses least by, for check_squad_space. False means nobody
// qualified or the release failed.
bool TRANSFER_MANAGER::release_surplus_player(const CLUB* club) {
  STAFF* chosen = nullptr;
  int64_t least = 1000000;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    STAFF* s = staff_at(club->squad[i]);
    if (!s || (s->club_job != 11 && s->club_job != 13 && s->club_job != 15)) continue;
    const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(s) : nullptr;
    // Only those with satisfaction of 0 or less may go; the club keeps its contented players.
    if (!c || contract_type(*c) == CONTRACT_TRIAL || c->satisfaction > 0) continue;
    if (contract_manager->get_loan_contract(s) || is_free_transfer_staff(s)) continue;
    const STAFF_TRANSFER_INFO* info = staff_info(s->id);
    // Players in another deal are left alone, as releasing one would undercut that deal.
    if (info && ((info->flags & (STAFF_INFO_UNDER_OFFER | STAFF_INFO_AGREED)) || info->exchange_offers)) continue;
    // Satisfaction -50 and value 10000 make 500000. At satisfaction 0 the same value makes
    // 1000000, which is not below the starting bound, so he stays.
    const int64_t worth = (int64_t{c->satisfaction} + 100) * s->value;
    if (worth < least) least = worth, chosen = s;
  }
  if (!chosen) return false;
  // Logged first, while he is still in the club's squad.
  if (staff_records) staff_records->log_release(chosen, club);
  // Looked up by id because the release takes a club it may change, and the one passed in is
  // const.
  return free_transfer_staff(chosen, club_at(club->id), 0, -1, 0) != 0;
}

// Answers for one club of the deal: 0 lets it stand, 1 is an obstacle that may clear, such as a
// full squad, and 2 is a refusal. A missing offer or club also gives 0.
int TRANSFER_MANAGER::check_offer_feasible(const TRANSFER_OFFER* offer, const CLUB* club, int* reason, int squad_check) {
  set_reason(reason, 0);
  if (!offer || !club) return 0;
  const STAFF* person = staff_at(offer->person);
  const CLUB* buyer = club_at(offer->buying_club);
  const CLUB* own = owning_club(person);
  if ((offer->timing & 0x0F) != 0 && offer->state != TRANSFER_STATE_AGREED_FUTURE) {
    DATE due = current_date;
    if (const int r = get_completion_date(offer, &due)) {
      set_reason(reason, r);
      return 2;
    }
    // Before the completion date nothing else is tested, so a later obstacle shows up only when
    // the day comes.
    if (current_date.is_before(due)) return 0;
  }
  // With squad_check set the board is not asked, and pending releases count as free places below.
  if (!squad_check && player_data_of(person) && is_playing_job(offer->job) &&
      check_board_approval(offer, buyer, own, person, club, reason))
    return 2;
  if (buyer && club == buyer) {
    const CLUB_FINANCE* f = finance ? finance->get_club_finance(buyer) : nullptr;
    // No accounts, or funds below zero, count as 0. The sum is capped before the cast, since CASH
    // takes a 32-bit amount.
    const int64_t available = std::max<int64_t>(0, f ? f->available_transfer_funds(person, 0) : 0);
    const int64_t funds = CASH(static_cast<int32_t>(std::min<int64_t>(available, INT32_MAX))).step_up(0);
    const int64_t total = offer->get_total_value(0, 1, 0, 0);
    if (total > funds) {
      set_reason(reason, 3);
      if (human(buyer)) return 1;
      // Money bid elsewhere comes back when those bids fail.
      int64_t with_bids = funds;
      std::vector<const STAFF*> pursued;
      shortlists_.get_club_pursuits(buyer, &pursued);
      for (const STAFF* p : pursued)
        if (const TRANSFER_OFFER* o = find_club_offer(p, buyer, 0)) with_bids += o->fee;
      // With funds of 1000000 and bids of 600000 elsewhere, a deal of 1500000 can still become
      // affordable and gives 1; without those bids it gives 2.
      return with_bids > total ? 1 : 2;
    }
    if (!check_squad_space(buyer, offer, squad_check, reason)) return 1;
  }
  if (own && club == own && !check_squad_space(own, offer, squad_check, reason)) return 1;
  set_reason(reason, 0);
  // National buying rules matter only when a player changes clubs, so a plain staff signing skips
  // them.
  if (!offer->exchange_players.empty() || is_playing_job(offer->job)) {
    int refused = 0;
    RULES* rules = find_club_rules(club);
    if (rules && !rules->can_buy(offer, club, current_date, &refused)) {
      set_reason(reason, refused);
      return 2;
    }
  }
  return 0;
}

// ---- who hears of a person ----

namespace {

}  // namespace

// Gathers human clubs from up to three sources chosen by flags: 0x02 his own club, 0x08 clubs
// whose shortlists show interest, 0x10 managers his reputation reaches. Returns how many distinct
// clubs were written.
int TRANSFER_MANAGER::find_interested_clubs(const STAFF* person, int flags, CLUB** clubs, int capacity) const {
  using market_people::REPUTATIONS, market_people::reputations_of, market_people::continent_of_nation;
  if (!person || !clubs || capacity <= 0) return 0;
  int n = 0;
  CLUB* own = owning_club(person);
  if ((flags & 0x02) && own && human(own)) clubs[n++] = own;
  if (flags & 0x08) {
    LLIST list{};
    list.init();
    shortlists_.get_interested_clubs(person, &list, 1, 0, 0);
    list.rewind();
    while (const auto* pair = static_cast<const int32_t*>(list.next())) {
      CLUB* c = club_at(pair[1]);
      if (!c || !human(c)) continue;
      // Clubs beyond the array's capacity are reported and dropped; nothing is written past its
      // end.
      if (n >= capacity) {
        report_failure(kSource, __LINE__);
        continue;
      }
      clubs[n++] = c;
    }
    list.clear();
  }
  if (flags & 0x10) {
    // The strict flag raises every bar of fame below, so fewer clubs hear of him.
    const bool strict = (flags & 0x200) != 0;
    const REPUTATIONS r = reputations_of(person);
    const PLAYER* pd = player_data_of(person);
    const double k = strict ? 0.00015 : 0.00025;
    const float rating = pd && player_stats ? player_stats->get_stat(pd, 2, 18, 0.0f) : 0.0f;
    const COMP_RECORD* division = own ? division_of(own) : nullptr;
    const int32_t own_nation = own ? own->nation : -1;
    enum { NONE, EVERY, CONTINENT, NATION_MODE, DIVISION } mode = NONE;
    int32_t targets[2] = {-1, -1};
    // The tests run from the widest audience to the narrowest and the first that fits wins.
    // Without strict, a world reputation of 8000 and home reputation of 7500 reach his nation, not
    // the continent.
    if (r.world >= (strict ? 9501 : 9201)) {
      mode = EVERY;
    } else if (r.world > (strict ? 9000 : 8300)) {
      mode = CONTINENT;
    } else if (r.home > (strict ? 8300 : 7200) || r.current > (strict ? 8300 : 7200)) {
      mode = NATION_MODE;
      if (r.home > (strict ? 8300 : 7200)) targets[0] = person->nationality;
      if (r.current > (strict ? 8300 : 7200)) targets[1] = own_nation;
    } else if (pd && (flags & 0x80) && r.current > 3000 && rating > 9.25 - r.current * k) {
      mode = NATION_MODE;
      targets[1] = own_nation;
    } else if ((flags & 0x40) && division) {
      // The bar rises with the division's reputation: at level 8 it is 2800, or 6000 when strict.
      // A high enough rating passes without it.
      const int level = division->reputation;
      const bool taken = strict ? (r.current > (level <= 6 ? 5000 : 750 * level) || rating > 9 - r.current * k)
                                : ((r.current > 350 * level && r.current > 2500) || rating > 9 - r.current * k);
      if (taken) mode = DIVISION;
    }
    if (mode != NONE) {
      const int32_t continents[2] = {continent_of_nation(person->nationality), continent_of_nation(own_nation)};
      auto is_target = [&targets](int32_t nation) { return nation >= 0 && (nation == targets[0] || nation == targets[1]); };
      for (int seat = HUMAN_SEATS - 1; seat >= 0; --seat) {
        const STAFF* m = staff_at(seat_person_index(seat));
        CLUB* c = m ? club_at(m->club) : nullptr;
        // Only an active seat whose manager has a club can be told.
        if (!m || m->seat_state != SEAT_ACTIVE || !c) continue;
        if (n >= capacity) {
          report_failure(kSource, __LINE__);
          break;
        }
        bool taken = false;
        switch (mode) {
          case EVERY: taken = true; break;
          case CONTINENT: {
            const int32_t mine[2] = {continent_of_nation(m->nationality), continent_of_nation(c->nation)};
            for (const int32_t a : mine)
              if (a >= 0 && (a == continents[0] || a == continents[1])) taken = true;
            break;
          }
          case NATION_MODE:
            // Managers from England and Scotland also hear of players known in the other of the
            // two nations.
            taken = is_target(m->nationality) || is_target(c->nation) ||
                    (m->nationality == idx::ENGLAND && is_target(idx::SCOTLAND)) ||
                    (m->nationality == idx::SCOTLAND && is_target(idx::ENGLAND));
            break;
          // His own club is not null here, since this mode is chosen only when it has a division.
          case DIVISION: taken = c->division == own->division; break;
          case NONE: break;
        }
        if (taken) clubs[n++] = c;
      }
    }
  }
  // Each club once: a later copy takes the last entry in its place, which is looked at in turn.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n;)
      if (clubs[j] == clubs[i]) clubs[j] = clubs[--n];
      else ++j;
  return n;
}

// ---- the transfer-status screen's answer ----

void TRANSFER_MANAGER::set_price_and_status(const STAFF* person, const CLUB* club, int32_t asking_price, int* changed,
                                            int status, int listing, int apply) {
  STAFF_CONTRACT* c = contract_manager && person && club ? contract_manager->get_contract_with_club(person, club) : nullptr;
  if (!c) {
    report_failure(kSource, __LINE__);
    return;
  }
  STAFF* s = staff_at(person->id);
  const CLUB_FINANCE* f = finance ? finance->get_club_finance(club) : nullptr;
  // In board state 1 the club loses its free hand: a price above his computed value is ignored and
  // the automatic price mark stays.
  const bool crisis = f && f->board_state == 1;
  if (contract_type(*c) == CONTRACT_FIXED_TERM && player_data_of(person)) {
    // A club in crisis may not ask above what he is worth to the screen's club.
    const CLUB* viewer = club_of(drawing_seat());
    if (!crisis || !contract_manager || asking_price <= contract_manager->compute_staff_value(person, viewer, 0, -1))
      s->value = asking_price;
  }
  const int old = squad_status(*c);
  // This loss comes on top of the change worked out below. From satisfaction 30 it goes to -70
  // before the step is applied.
  if (status == 7 && old != 7) c->satisfaction = static_cast<int8_t>(std::max(-100, c->satisfaction - 100));
  if (status != -1) {
    const bool listed = (listing & (CONTRACT_LISTED_BY_CLUB | CONTRACT_LISTED_FOR_LOAN)) != 0;
    auto listed_case = [changed](int step) {
      if (changed) *changed = 1;
      return step;
    };
    int step = 0;
    // Status 0 means none was set before, so the first one is judged by itself; later ones are
    // judged by how far he has dropped.
    if (old == 0) {
      switch (status) {
        case 1: step = listed ? listed_case(-100) : 100; break;
        case 2: step = listed ? listed_case(-100) : 50; break;
        case 3: step = listed ? listed_case(-100) : 25; break;
        case 4: step = listed ? listed_case(-100) : 0; break;
        // For this status only listing by the club counts; listing for loan does not upset him.
        case 5: step = (listing & CONTRACT_LISTED_BY_CLUB) ? listed_case(-50) : 0; break;
        case 6: step = -20; break;
        case 7: step = -100; break;
        default: break;
      }
    } else if (status > old) {
      // Higher numbers are worse, at 25 a step: 2 to 4 costs 50. The drop from 3 to 4 costs 50
      // rather than 25, and 1 to 7 stops at 125. A rise changes nothing.
      step = old == 3 && status == 4 ? -50 : std::max(-125, (old - status) * 25);
    }
    c->change_happiness(step);
    // No reaction in the first week of a game. The old status is passed on because the new one is
    // stored only afterwards.
    if (current_date.days_between(game_start_date) >= 7) react_to_status(s, club, c, old, status);
    set_squad_status(*c, status);
  }
  if (apply && !crisis) c->listing = static_cast<uint8_t>(c->listing & ~CONTRACT_LISTED_AUTO_PRICE);
  // Run last, so the shortlists work from the new price and status.
  shortlists_.refresh_person(person, 0);
  shortlists_.spread_interest(person, 0);
}

// Decides whether a change of status leaves a grievance. The draws on professionalism and loyalty
// trigger less often as those rise, so steady characters complain less.
void TRANSFER_MANAGER::react_to_status(const STAFF* person, const CLUB* club, STAFF_CONTRACT* c, int old, int status) {
  auto r = [](int n) { return get_random(n); };
  const int pro = person->professionalism, loyal = person->loyalty, ambition = person->ambition;
  if (status == 1) {
    // Reaching status 1 removes the 0x4000 grievance, which is given below for losing it.
    if (c->grievances & 0x4000) c->clear_grievance(0x4000);
    if (r(pro) == 0 || r(loyal) == 0) c->add_grievance(0x200);
    return;
  }
  if (old == 0 || status <= old) return;
  // The age below which he resents a drop. Character shifts it a little; a long injury lowers it
  // much: over 180 days takes 8 and then 2 more, from 32 to 22.
  int bar = 32;
  if (loyal > 15 + r(3)) bar = 31;
  else if (loyal < 5 + r(3)) bar = 33;
  if (pro > 15 + r(3)) --bar;
  else if (pro < 5 + r(3)) ++bar;
  if (const PLAYER* pd = player_data_of(person)) {
    if (pd->goalkeeper > 15) ++bar;
    if (pd->attacker > 15) --bar;
  }
  if (const CURRENT_INJURY* injury = injury_manager ? injury_manager->get_current_injury(person) : nullptr) {
    const int days = injury->total_days;
    if (days > 180) bar -= 8;
    else if (days > 90 && pro > 5) bar -= 5;
    if (days > 30) bar -= 2;
  }
  if (old == 1 && person->age < bar) {
    // A fall from 1 to 2 never brings the strong grievance; it can only reach the milder draw
    // below.
    if (status != 2 && (r(pro) == 0 || r(loyal) == 0 || r(5) == 0)) {
      if (club_of(person) && human(club_of(person))) create_transfer_listed_unhappy_news(person, club);
      c->add_grievance(0x4000);
      c->change_happiness(-5);
    } else if (r(5) == 0 && r(ambition) != 0) {
      c->add_grievance(0x200);
    }
    return;
  }
  // At a club of reputation 5750 or more, going from 2 to 3 is accepted without complaint.
  if (status == 3 && old == 2 && club->reputation >= 5750) return;
  const DATE started = c->start;
  // A drop soon after the contract began is always resented. Ambition 10 makes this 16 times 5, so
  // 80 days.
  if (current_date.days_between(started) < (ambition + 6) * 5) {
    c->add_grievance(0x200);
    return;
  }
  // From here the status he could expect decides, not the one he had. Without a contract manager
  // it is 0 and he does not react.
  switch (contract_manager ? contract_manager->get_expected_squad_status(person, c) : 0) {
    case 1:
      if (r(pro) == 0 || r(loyal) == 0 || r(3) == 0) {
        c->add_grievance(0x200);
        c->change_happiness(-10);
      }
      break;
    case 2:
      if (r(10) != 0 && (r(pro) == 0 || r(loyal) == 0)) c->add_grievance(0x200);
      break;
    case 3:
    case 4:
      // The age bar counts again here, so an older or long-injured player lets it pass.
      if (person->age < bar && r(5) != 0 && ambition > 10 && (r(pro) == 0 || r(loyal) == 0)) c->add_grievance(0x200);
      break;
    case 5:
      if (ambition > 15 && r(3) != 0 && (r(pro) == 0 || r(loyal) == 0)) c->add_grievance(0x200);
      break;
    default: break;
  }
}


// ---- signing and loans ----

bool TRANSFER_MANAGER::can_sign(const CLUB* club, const DATE& date, const STAFF* person, const CLUB* seller, int waiver,
                                int* reason) {
  set_reason(reason, 0);
  RULES* rules = find_club_rules(club);
  // A club whose nation has no rules may sign anyone.
  if (!rules) return true;
  int first = 0;
  if (rules->can_sign(club, person, seller, date, &first)) {
    set_reason(reason, first);
    return true;
  }
  set_reason(reason, first);
  // The waiver can lift these four refusals only; any other reason stands.
  const bool foreign_limit = first == 17 || first == 20 || first == 21 || first == 31;
  if (!waiver || !foreign_limit || !human(club)) return false;
  // Asked again as one of the club's nation; his own record is left as it is.
  int second = 0;
  if (rules->can_sign(club, person, seller, date, &second, club->nation)) return true;
  // If the second question fails too, its reason replaces the first.
  set_reason(reason, second);
  return false;
}

namespace {

// The messages of the approach's refusals when a loan is asked for.
void write_loan_refusal(char* text, int reason, const STAFF* person, const CLUB* club) {
  if (!text) return;
  char name[PERSON_NAME_CAPACITY] = "";
  staff_name(person, name, sizeof name, 1);
  char club_name[64] = "";
  // The precision limits the read to the size of the field, so a name that fills it without an end
  // mark is not overrun.
  if (club) std::snprintf(club_name, sizeof club_name, "%.*s", static_cast<int>(sizeof club->short_name), club->short_name);
  const int club_class = club ? club->short_name_class : 100;
  auto nationality = [](const NATION* n, char* word) { nationality_word(n, word, NATIONALITY_WORD_MIN + 14, 2); };
  char word[NATIONALITY_WORD_MIN + 14] = "";
  switch (reason) {
    case 1: format_text(text, RULES_TEXT_SIZE, "<%s - Player> is about to be released on a free transfer.", name); break;
    case 7:
      format_text(text, RULES_TEXT_SIZE, "<%s - Player Name> is currently involved in a part-exchange transfer deal.", name);
      break;
    case 18: format_text(text, RULES_TEXT_SIZE, "<%s - Player Name> is set to be transferred to another club.", name); break;
    case 25:
    case 40:
      // Reason 25 names the Basque nation, reason 40 the club's own.
      nationality(reason == 25 ? nation_at(idx::PAYS_BASQUE) : nation_of(club), word);
      format_text(text, RULES_TEXT_SIZE, "{}<%s - Club Name>{} are not allowed to loan non {}<%s - Nationality>{} players.",
                  club_class, 100, 100, 100, club_name, word);
      break;
    case 26:
      nationality(nation_at(idx::SPAIN), word);
      format_text(text, RULES_TEXT_SIZE, "{}<%s - Club Name>{} are not allowed to loan {}<%s - Nationality>{} players.",
                  club_class, 100, 100, 100, club_name, word);
      break;
    case 33: {
      const CLUB* trial = nullptr;
      // The refusal carries no club, so the trial offer is looked up again to name it.
      if (contract_manager)
        for (const CONTRACT_OFFER& o : contract_manager->open_offers())
          if (o.terms.person == person->id && contract_type(o.terms) == CONTRACT_TRIAL) trial = club_at(o.terms.club);
      char other[64] = "";
      if (trial) std::snprintf(other, sizeof other, "%.*s", static_cast<int>(sizeof trial->short_name), trial->short_name);
      format_text(text, RULES_TEXT_SIZE, "<%s - Player Name> has already accepted a contract offer from {}<%s - Club Name>{}.",
                  trial ? trial->short_name_class : 100, 100, name, other);
      break;
    }
    case 39: format_text(text, RULES_TEXT_SIZE, "Players from Saudi Arabia are not allowed to play in other countries."); break;
    // Reasons without a message leave the text as it was.
    default: break;
  }
}

// Months of a loan's end tried before the search gives up: two years.
constexpr int kMostLoanMonths = 24;

}  // namespace

bool TRANSFER_MANAGER::check_loan_allowed(const CLUB* club, const STAFF* person, char* text) {
  const CLUB* own = owning_club(person);
  // Fails without writing a message when nobody owns him or he is already on loan.
  if (!person || !own || on_loan(person)) return false;
  // Only job 11 may be lent; those who also coach or assist are refused.
  if (person->club_job != 11) {
    if (text) {
      char name[PERSON_NAME_CAPACITY] = "";
      staff_name(person, name, sizeof name, 1);
      format_text(text, RULES_TEXT_SIZE, "<%s - Player Name> cannot be loaned as he has a non playing role.", name);
    }
    return false;
  }
  int reason = 0;
  // This comes before the rules of either nation, so its message is the one shown when several
  // refusals apply.
  if (!can_approach(person, club, &reason, 0)) {
    write_loan_refusal(text, reason, person, club);
    return false;
  }
  if (RULES* rules = find_club_rules(club))
    if (!rules->can_loan(club, person, text, nullptr)) return false;
  // The owner's rules must allow the loan to end in some month of the agreed span, or the player
  // could not come back.
  if (RULES* theirs = find_club_rules(own)) {
    int em = 0, ey = 0, lm = 0, ly = 0;
    get_loan_period(club, own, person, &em, &ey, &lm, &ly);
    // One number per month makes ends in different years comparable: with months from 0, December
    // 2000 is 24011 and January 2001 is 24012.
    const int latest = ly * 12 + lm;
    int month = em, year = ey;
    // The walk is bounded: a latest end never reached cannot hold it.
    for (int tried = 0;; ++tried) {
      // The latest month itself is not tried, so a span whose earliest and latest months are equal
      // is refused.
      if (year * 12 + month >= latest || tried >= kMostLoanMonths) {
        if (text) format_text(text, RULES_TEXT_SIZE, "This loan deal cannot go ahead at the current time.");
        return false;
      }
      const DATE end(current_date.get_day_of_month(), month, year, -1);
      if (theirs->can_end_loan(own, person, nullptr, &end, 1)) break;
      if (++month > 11) month = 0, ++year;
    }
  }
  return true;
}

bool TRANSFER_MANAGER::can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE* date, int planning) {
  const CLUB* own = owning_club(person);
  // The ending is limited only when owner and borrower share a nation; otherwise it is always
  // allowed.
  if (!own || !club || own->nation != club->nation) return true;
  RULES* rules = find_club_rules(own);
  return !rules || rules->can_end_loan(club, person, text, date, planning);
}

void TRANSFER_MANAGER::get_loan_period(const CLUB* club, const CLUB* his_club, const STAFF* person, int* earliest_month,
                                       int* earliest_year, int* latest_month, int* latest_year) const {
  int em = 0, ey = 0, lm = 0, ly = 0;
  RULES* rules = find_club_rules(club);
  // A borrower without national rules falls back on the object in slot 0.
  if (!rules) rules = get_rules(0);
  if (rules) rules->get_loan_period(club, his_club, &em, &ey, &lm, &ly, person);
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  if (c && contract_type(*c) == CONTRACT_FIXED_TERM) {
    // No later than his contract: back a month at a time until that month's day is in it.
    const DATE end = c->end;
    // On the 15th, with a contract to 30 June, a latest end in July moves back to June. Only the
    // latest end moves; if it falls to or before the earliest, check_loan_allowed refuses.
    for (int tried = 0; tried < kMostLoanMonths * 2 && DATE(current_date.get_day_of_month(), lm, ly, -1).is_after(end); ++tried)
      if (--lm < 0) lm = 11, --ly;
  }
  if (earliest_month) *earliest_month = em;
  if (earliest_year) *earliest_year = ey;
  if (latest_month) *latest_month = lm;
  if (latest_year) *latest_year = ly;
}
