// A computer club's daily approaches for the candidates of its shortlist, and the
// judgements the market asks of the shortlists: whether a club sells or lends a player,
// whether buying a contract out is worth it, the role a club would give a person and
// whether he may work in its nation.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "club/finance.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "people/human_manager.h"
#include "people/player_regen.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "search/shortlist_rules.h"
#include "state/game_globals.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using namespace shortlist_rules;

namespace {
constexpr int kProjectedSquadLimit = 50;      // live player approaches plus the squad
constexpr uint16_t kUnsoughtPosition = 0x8000;  // a player slot not to be bid for
constexpr int kWindowReason = 9;              // the rules refuse only for the transfer window
constexpr int kWorkPermitRegion = 14;         // the region whose nations ask for work permits
constexpr int kNaturalGoalkeeper = 20;
constexpr double kLoanRatingMark = 3.5;
constexpr double kKeenRatingMark = 2.75;
constexpr int64_t kListedDiscount = 1500000;  // a listed player's price may come down by this

bool loan_contract(const STAFF_CONTRACT& c) {
  const int type = contract_type(c);
  return type == CONTRACT_LOAN || type == CONTRACT_LOAN_ENDING;
}

// A day of month 1..28 in the month counted from the date's own (a month above 11 carries
// into the year).
DATE months_ahead(const DATE& from, int months) {
  const int m = from.get_month() + months;
  return DATE(std::min(from.get_day_of_month(), 28), m % 12, from.get_year() + m / 12, -1);
}

// The whole months from this month to the month and year given.
int months_until(int month, int year) {
  return month + 12 * (year - current_date.get_year()) - current_date.get_month();
}

// The season start of the club's nation, by its key nation's record; none for a nation
// without a season of its own.
const DATE* season_start_of(const CLUB* club) {
  const NATION* nation = nation_at(club->nation);
  if (!nation) return nullptr;
  const KEY_NATION& k = key_nations[get_key_nation_index(nation)];
  return k.nation == nation->id ? &k.season_start : nullptr;
}

// How soon the club bids for the slot's candidate: the slot's priority, more when a
// rival's bid is moving, when the candidate may not be signed or when the man in the slot
// is hurt, listed or low in spirit. Worked in 64 bits: a long injury would overflow 32.
int32_t bid_urgency(const SHORTLIST_ENTRY& e, const STAFF* candidate, const CLUB* his, const CLUB* club) {
  const int64_t priority = e.priority;
  int64_t h = (e.flags & RIVAL_INTEREST) ? std::max<int64_t>(2 * priority, 20000) : priority;
  const STAFF* holder = e.kind == JOB_PLAYER ? staff_at(e.incumbent) : nullptr;
  if (!holder) return clamp32(h);
  int reason = 0;
  if (transfer_manager && !transfer_manager->can_sign(club, current_date, candidate, his, 1, &reason) &&
      reason != kWindowReason)
    h += std::max<int64_t>(priority, 10000);
  const int64_t out = injury_days_out(holder);
  if (out > 0) h += std::min<int64_t>(out * out * club->reputation / 500, std::numeric_limits<int32_t>::max());
  if (const PLAYER* pd = player_data_of(holder)) h = trunc64(static_cast<double>(h) * (1.5 - pd->morale / 30.0));
  if (is_transfer_listed(holder, club)) h = std::max<int64_t>(trunc64(1.5 * static_cast<double>(priority)), 10000);
  return clamp32(h);
}

// Whether the wage the candidate would ask of the club for the role is within 1.3 times
// the most it pays him.
bool wanted_wage_affordable(const STAFF* person, const CLUB* club, int role) {
  const CLUB_FINANCE* money = finance ? finance->get_club_finance(club) : nullptr;
  if (!money) return false;
  STAFF_CONTRACT wanted{};
  if (wanted.set_to_desired_contract(person, club, -1, role, JOB_PLAYER) == 0) return false;
  return 1.3 * money->max_affordable_wage(person, role) >= wanted.wage;
}
}  // namespace

void SHORTLIST_MANAGER::act_on_shortlist(const CLUB* club) {
  if (!club || is_national_team(club) || !transfer_manager || !contract_manager) return;
  const CLUB_RUNNER who = runner_of(club);
  if (who.active || (who.human && who.setting == 1)) return;
  const CLUB_SHORTLIST* h = header(club);
  SHORTLIST_ENTRY* t = existing_table(club);
  if (!h || !t || h->state != 1 || h->age >= 100) return;
  if (!finance || !finance->get_club_finance(club)) return;
  const int32_t rep = club->reputation;
  int n = has_live_entries(club, JOB_PLAYER) + count_squad_players(club, 0, 0);

  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    const bool player_slot = e.kind == JOB_PLAYER;
    const int which = player_slot ? 0 : 1;
    if (player_slot && n >= kProjectedSquadLimit) continue;
    const STAFF* p = staff_at(e.candidate);
    if (!p || e.offer != -1) continue;
    const STAFF_CONTRACT* main = contract_manager->get_contract(p);
    if (main && main->club == club->id) continue;
    if (player_slot && PLAYER_REGEN::retirement_state(p) != 0) continue;
    if (transfer_manager->get_agreed_transfer(p) || transfer_manager->get_trial_club(p)) continue;
    const CLUB* his = main ? club_at(main->club) : nullptr;
    auto dealt_for = [&] {
      return transfer_manager->club_has_offer_for(p, club) || !transfer_manager->get_exchange_offers(p).empty();
    };

    if (e.flags & LOAN_TARGET) {
      if (is_key(club->nation, idx::FRANCE) && club->status == CLUB_AMATEUR) continue;
      if (!transfer_manager->check_loan_allowed(club, p, nullptr)) continue;
      if (market_people::human(his) && !(main && (main->listing & CONTRACT_LISTED_FOR_LOAN))) continue;
      if (dealt_for()) continue;
      // Two chances a day, the first the likelier: each two draws in this order.
      const int32_t quick = get_random(rep / 10), keen = get_random(e.priority);
      bool go = quick < keen;
      if (!go) {
        const int32_t slow = get_random(2 * rep), eager = get_random(e.priority);
        go = slow < eager;
      }
      if (!go) continue;
      const int32_t id = make_loan_approach(p, club);
      if (id < 0) {
        if (e.candidate == p->id) update_entry(p, club, 1, which);
        continue;
      }
      if (e.candidate == p->id) e.offer = id;
      ++approaches_.loans;
      ++n;
      continue;
    }

    if (player_slot && (e.position & kUnsoughtPosition)) continue;
    if (!transfer_manager->can_approach(p, club, nullptr, 0) || dealt_for()) continue;
    const int32_t urgency = bid_urgency(e, p, his, club);
    if (player_slot && main && (market_people::human(his) || p->club == club->id) &&
        !wanted_wage_affordable(p, club, entry_role(e)))
      continue;
    const int32_t wait = get_random(2 * rep + 1000), hurry = get_random(urgency);
    if (wait >= hurry) continue;
    e.flags = static_cast<uint8_t>(e.flags & ~RIVAL_INTEREST);
    TRANSFER_OFFER offer;
    std::unique_ptr<STAFF_CONTRACT> terms;
    if (!offer.build(p, club, &e, e.budget, 0, &terms)) {
      update_entry(p, club, 1, which);
      continue;
    }
    const TRANSFER_OFFER* made = transfer_manager->add_transfer_offer(&offer);
    if (!made) continue;
    const int32_t id = made->id, serial = made->serial;
    if (terms) {
      contract_manager->make_contract_offer(*terms, id, serial, e.kind, 1, 0);
      ++approaches_.contract_offers;
    } else {
      ++approaches_.bids;
    }
    // A computer club that means to keep its man offers him more to stay.
    if (his && !market_people::human(his) && !contract_manager->has_offer_from(p, his)) {
      const STAFF_CONTRACT* own = contract_manager->get_contract_with_club(p, his);
      const int status = own ? squad_status(*own) : 0;
      if (status >= SQUAD_STATUS_KEY && status <= SQUAD_STATUS_PROSPECT && find_entry(his, p, 0, 1)) {
        const double most = status <= SQUAD_STATUS_FIRST_TEAM ? 1.4 : 1.2;
        const double factor = std::clamp(1 + 0.1 * get_pursuit_count(p), 1.0, most);
        contract_manager->offer_contract(p, his, nullptr, -1, factor, 2);
      }
    }
    if (e.candidate == p->id) e.offer = id;
    if (player_slot) ++n;
  }
}

int32_t SHORTLIST_MANAGER::make_loan_approach(const STAFF* person, const CLUB* club) {
  if (!person || !club || !transfer_manager || !contract_manager) return -1;
  const SHORTLIST_ENTRY* e = find_entry(club, person, 0, 0);
  if (!e) return -1;
  const STAFF_CONTRACT* c = contract_manager->get_contract(person);
  const CLUB* owner = c ? club_at(c->club) : nullptr;
  if (!owner) {
    update_entry(person, club, 1, 0);
    return -1;
  }
  if (rate_player_for_club(person, club, 0, 1, entry_role(*e), nullptr) < kLoanRatingMark) return -1;
  int first_month = 0, first_year = 0, last_month = 0, last_year = 0;
  transfer_manager->get_loan_period(club, owner, person, &first_month, &first_year, &last_month, &last_year);
  const int shortest = std::max(months_until(first_month, first_year), 1);
  const int longest = months_until(last_month, last_year);
  if (shortest > longest) return -1;
  // A player the club would buy comes for the shortest loan, others for the longest; the
  // southern leagues always borrow for the longest.
  const bool south = is_key(club->nation, idx::SPAIN) || is_key(club->nation, idx::PORTUGAL) ||
                     is_key(club->nation, idx::ITALY);
  const bool keen = !south && rate_player_for_club(person, club, 0, 0, 1, nullptr) >= kKeenRatingMark;
  DATE end = months_ahead(current_date, keen ? shortest : longest);
  if (!transfer_manager->can_end_loan(club, person, nullptr, &end, 1)) return -1;
  if (end.is_after(c->end)) return -1;
  if (const DATE* start = season_start_of(club); start && end.is_before(start->add_weeks(4))) return -1;
  if (end.is_before(current_date.add_weeks(3))) return -1;
  const int gap = club->reputation - owner->reputation;
  const int share = gap > 2500 ? 100 : gap <= -1500 ? 0 : 50;
  return transfer_manager->make_loan_offer(person, club, end, share, 1, 1);
}

int SHORTLIST_MANAGER::get_sell_stance(const CLUB* owner, const STAFF* person, int64_t amount, const CLUB* buyer,
                                       int64_t asking, int loan) const {
  if (!owner) return 0;
  const STAFF_CONTRACT* c = contract_manager && person ? contract_manager->get_contract_with_club(person, owner) : nullptr;
  if (c && loan_contract(*c)) return 0;
  if (person && owner->manager == person->id) return 2;
  if (!c || contract_type(*c) != CONTRACT_FIXED_TERM) return loan ? 2 : 0;
  const bool human = market_people::human(owner);
  const PLAYER* pd = player_data_of(person);
  const double fame = pd ? pd->current_reputation : 0;
  const double bidder = buyer ? buyer->reputation : 0;
  if (loan) {
    if (human || ((c->listing & CONTRACT_LISTED_FOR_LOAN) && 1.25 * bidder > fame)) return 0;
    const int status = squad_status(*c);
    const bool spare = status == SQUAD_STATUS_YOUNGSTER || status == SQUAD_STATUS_NOT_NEEDED ||
                       (pd && pd->goalkeeper == kNaturalGoalkeeper);
    const bool champions = is_key(owner->european_comp, idx::EUROPEAN_CHAMPIONS_CUP);
    return spare && bidder > 0.75 * fame && c->happiness < -50 && !champions ? 0 : 2;
  }
  int64_t price = asking;
  if (human) {
    price = trunc64(0.8 * static_cast<double>(contract_manager->get_human_club_price(owner, buyer, person)));
    STAFF* manager = nullptr;
    is_human_managed_club(owner, 1, 1, &manager, nullptr);
    if (!c->release_clause_active() && human_manager && manager && human_manager->is_on_holiday(manager)) {
      const int setting = human_manager->get_holiday_setting(0, manager);
      if (setting == 1) return 2;
      if (setting == 2) price = person->value;
    }
  } else if (asking < 0) {
    price = pd ? contract_manager->get_asking_price(owner, buyer, person, nullptr, 1, 1) : int64_t{person->value};
  }
  if (amount >= price) return 0;
  if (human && (c->listing & CONTRACT_LISTED_BY_CLUB) && amount > price - kListedDiscount) return 1;
  // Below five sevenths of the price the club will not talk (compared in whole numbers, so
  // that exactly five sevenths still talks).
  return amount * 7 < price * 5 ? 2 : 1;
}

SHORTLIST_MANAGER::AFFORDABILITY SHORTLIST_MANAGER::affordability(const STAFF_CONTRACT* contract,
                                                                  const CLUB* club) {
  if (!contract || loan_contract(*contract)) return {AFFORDABILITY::ALWAYS, 0, 0};
  const STAFF* person = staff_at(contract->person);
  if (!person || !TRANSFER_MANAGER::free_agency_applies(person)) return {AFFORDABILITY::NEVER, 0, 0};
  const int32_t due = club ? TRANSFER_MANAGER::get_contract_compensation(person, club) : 0;
  if (person->value < due) return {AFFORDABILITY::NEVER, 0, due};
  return {AFFORDABILITY::BY_RENEWAL, contract->get_renewal_state(), due};
}

bool SHORTLIST_MANAGER::affordable_for(const SHORTLIST_ENTRY& entry, const AFFORDABILITY& a) {
  if (a.verdict != AFFORDABILITY::BY_RENEWAL) return a.verdict == AFFORDABILITY::ALWAYS;
  const double target = entry.target_value, priority = entry.priority;
  switch (a.renewal_state) {
    case 1:
    case 2: return 0.5 * target > priority;
    case 3:
    case 4: return priority < 0.65 * target;
    case 5:
    case 6: return priority < 0.8 * target;
    case 7:
    case 8: return priority < 0.9 * target;
    case 0: return false;
    default: return true;  // 9..14: the contract is all but over
  }
}

bool SHORTLIST_MANAGER::is_affordable_target(const SHORTLIST_ENTRY* entry, const STAFF_CONTRACT* contract,
                                             const CLUB* club, int32_t* compensation) const {
  if (compensation) *compensation = 0;
  if (!entry) return true;
  const AFFORDABILITY a = affordability(contract, club);
  if (compensation) *compensation = a.due;
  return affordable_for(*entry, a);
}

int SHORTLIST_MANAGER::judge_squad_role(const STAFF* person, const CLUB* club) const {
  if (!person || !club) return SQUAD_STATUS_BACKUP;
  const int non_player = player_data_of(person) ? 0 : 1;
  int64_t a = staff_judgement_value(person, club_manager(club), non_player);
  if (a < 2) a = 1;
  const int64_t b = std::max<int64_t>(club->reputation, 1);
  if (scouts_know(person, club))
    a = trunc64(std::max(1.5 * static_cast<double>(a), 0.75 * static_cast<double>(b)));
  const double d = std::clamp(static_cast<double>(a) / static_cast<double>(b), 0.1, 2.0);
  if (d > 1.5) return SQUAD_STATUS_KEY;
  if (d > 1.2 && b < 8500) return SQUAD_STATUS_FIRST_TEAM;
  if (d > 1.2 || a > 6500) return SQUAD_STATUS_ROTATION;
  if (d > 0.6 && person->age < 23) return SQUAD_STATUS_PROSPECT;
  return person->age < 24 ? SQUAD_STATUS_YOUNGSTER : SQUAD_STATUS_BACKUP;
}

bool SHORTLIST_MANAGER::can_work_in_nation(const STAFF* person, const CLUB* /*his_club*/, const CLUB* club) const {
  if (!person || !nation_at(person->nationality)) return false;
  const NATION* nation = club ? nation_at(club->nation) : nullptr;
  if (!nation || nation->region != kWorkPermitRegion) return true;
  if (person->nationality == nation->id || person->second_nationality == nation->id ||
      counts_as_eu_player_in(person, nation))
    return true;
  // Only a man of some standing is put up for a permit.
  if (club_at(person->national_team) || person->international_caps != 0)
    return transfer_manager && transfer_manager->decide_work_permit(person, nullptr, nullptr, 1);
  return false;
}
