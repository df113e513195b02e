// The computer clubs' search for the people their shortlist slots want, and the players
// offered to them from outside the planned search.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "contracts/record_prefetch.h"
#include "platform/prefetch.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/injury_manager.h"
#include "match/player_rating.h"
#include "news/club_events.h"
#include "news/media.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/player_regen.h"
#include "people/scout_manager.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "search/shortlist_rules.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

using namespace shortlist_rules;

namespace {
constexpr uint8_t kLoanSlot = LOAN_TARGET;
constexpr int kNewcomerDays = 200;
constexpr int kCrowdedOut = 10;   // pursuers that keep a person out of the search
constexpr int kEnoughPursuers = 4;  // spread_interest stops once more clubs pursue him
constexpr double kStrongMark = 3.15;  // the rating of a strong target
constexpr uint32_t kBiggerClubOrChallenge = 0x101;  // grievance bits 0 and 8

bool national_manager(const STAFF* person) {
  return person->national_job == JOB_MANAGER && club_at(person->national_team);
}
bool saudi(const STAFF* person) { return is_key(person->nationality, idx::SAUDI_ARABIA); }

// A newcomer settled at his club (he joined within 200 days, is not out of favour and has
// no grievance; listing_counts: nor is he listed) is not to be had.
bool settled_newcomer(const STAFF* person, bool listing_counts) {
  const CLUB* his = club_at(person->club);
  if (!his || !contract_manager) return false;
  const DATE joined = person->club_job_date;
  if (current_date.days_between(joined) >= kNewcomerDays) return false;
  const STAFF_CONTRACT* c = contract_manager->get_contract_with_club(person, his);
  if (!c || squad_status(*c) == SQUAD_STATUS_NOT_NEEDED || c->grievances != 0) return false;
  return !listing_counts || !(c->listing & (CONTRACT_LISTED_BY_CLUB | CONTRACT_LISTED_BY_REQUEST));
}

// While loans can still be arranged for the club's season: from 28 days before its start
// to 28 days before its end (always for a nation without a season of its own).
bool loan_season(const CLUB* club) {
  const NATION* nation = nation_at(club->nation);
  if (!nation) return true;
  const KEY_NATION& k = key_nations[get_key_nation_index(nation)];
  if (k.nation != nation->id) return true;
  const DATE opens = k.season_start.subtract_days(28), closes = k.season_end.subtract_days(28);
  return current_date.is_after(opens) && closes.is_after(current_date);
}

// How widely the club's scouts look: a small club or one with few good judges sees only
// every r-th person beyond its own nation.
int search_reach(const CLUB* club) {
  const int32_t rep = club->reputation, n = club->nation;
  using namespace idx;
  int64_t r = rep < 3500 ? (6025 - int64_t{rep}) * 4
              : (is_key(n, BELGIUM) || is_key(n, HOLLAND) || is_key(n, SWEDEN) || is_key(n, DENMARK) || is_key(n, NORWAY))
                  ? 50
                  : 100;
  const bool running = comp_object(club->division) != nullptr;
  for (std::size_t i = 0; i < sizeof club->scouts / sizeof(LINK); ++i) {
    const STAFF* scout = staff_at(club->scouts[i]);
    if (!scout)
      r += running ? 10 : 5;
    else if (non_player_data_of(scout))
      r += 30 - 2 * staff_attribute_value(scout, 6) - staff_attribute_value(scout, 5);
  }
  return static_cast<int>(std::clamp<int64_t>(r / 10, 2, std::numeric_limits<int32_t>::max()));
}

// Whether a person beyond the club's reach still comes into its view: a domestic one
// unless a young nobody, a foreign one by his region and fame and the manager's opinion.
bool within_reach(const STAFF* person, const CLUB* club, bool player_slot, int role) {
  const CLUB* his = club_at(person->club);
  const bool domestic = person->nationality == club->nation || person->international_caps != 0 ||
                        (his && his->nation == club->nation);
  const STAFF* manager = club_manager(club);
  if (domestic) {
    if (!player_slot) return true;
    const PLAYER* p = player_data_of(person);
    if (person->age < 20 && p->home_reputation < 3250 && (!his || his->reputation < 3250)) {
      const NON_PLAYER* m = manager ? non_player_data_of(manager) : nullptr;
      const int64_t every = std::max(25 - (m ? int{m->working_with_youngsters} : 15), 1);
      return (int64_t{person->id} + club->id) % every == 0;
    }
    return true;
  }
  const NATION* own = nation_at(club->nation);
  const NATION* his_nation = nation_at(person->nationality);
  const NATION* his_club_nation = his ? nation_at(his->nation) : nullptr;
  if (own && his_nation && his_nation->zone != own->zone) {
    if (club->reputation < 2750) return false;
    if ((!his_club_nation || his_club_nation->zone != own->zone) && club->reputation < 4250 && own->strength < 12)
      return false;
  }
  int world = 0;
  if (player_slot) {
    world = player_data_of(person)->world_reputation;
  } else if (const NON_PLAYER* np = non_player_data_of(person)) {
    world = np->world_reputation;
  }
  const int judged = staff_judgement_value(person, manager, player_slot ? 0 : 1);
  if (player_slot && (role == 5 || role == 6)) return world >= 1750 && judged >= get_random(2000) + 2750;
  return world >= 2750 && judged >= get_random(2000) + 3250;
}

// The need-list walks read each person's record and runtime entry, then his playing data
// and his contract, scattered over the tables: a person some places ahead is fetched
// while the one in hand is weighed (the records his own leads to a little later, once it
// is in). Inlined always: a call of a function that only prefetches is dropped as one
// without effects.
constexpr std::size_t kFetchAhead = 8;
[[gnu::always_inline]] inline void fetch_person(int32_t id) {
  if (!db_staff || id < 0 || id >= db_staff_count) return;
  prefetch_record(&db_staff[id]);
  prefetch_record(staff_runtime_of(id));
}
// A seller in receivership takes what the player is worth to it.
int64_t receivership_offer(int64_t offer, const STAFF* person, const CLUB* his) {
  const CLUB_FINANCE* money = his && finance ? finance->get_club_finance(his) : nullptr;
  if (!money || money->board_state != 1) return offer;
  const int64_t worth = market_people::human(his) && contract_manager
                            ? contract_manager->compute_staff_value(person, his, 0, -1)
                            : int64_t{person->value};
  return std::min(offer, worth);
}

// How the gap between the asking price and the offer stretches the slot's value: below
// 1 when the club must find more than it offers, up to 1.67 when it offers more.
double price_factor(int64_t gap, double divisor) {
  double n = 1 - static_cast<double>(gap) / divisor;
  if (n > 1) n = std::min(n, 3.0) / 3 + 0.67;
  return std::max(n, 0.01);
}

// Whether the wage the player would want for the status is within reach: his default
// wage, the dearer the less he thinks of the move, against 1.2 times the most the club
// pays him.
bool wage_within_means(const SHORTLIST_MANAGER& lists, const STAFF* person, const CLUB* club, int status, int role) {
  const CLUB_FINANCE* money = finance ? finance->get_club_finance(club) : nullptr;
  if (!money) return false;
  const double plain = lists.rate_player_for_club(person, club, 0, 0, role, nullptr);
  const double wage = STAFF_CONTRACT::default_staff_contract(person, club, 0, status, JOB_PLAYER, 0) *
                      std::max(0.9, 3.5 / std::max(plain, 0.1));
  return wage <= 1.2 * money->max_affordable_wage(person, status);
}

// The squad status a purchase offers: a star is promised more than the slot's role.
int offered_status(int64_t price, int role, const STAFF* person, const CLUB* club) {
  const int64_t rep = club->reputation;
  if (price > rep * 1250 && role != 1) return SQUAD_STATUS_KEY;
  if (price > rep * 750 && role <= 1) return SQUAD_STATUS_FIRST_TEAM;
  if (role == SQUAD_STATUS_PROSPECT && person->age >= 21 && person->age <= 23 && rep < 4250 &&
      rep < player_data_of(person)->current_reputation - 750)
    return SQUAD_STATUS_ROTATION;
  return role;
}

// The slot's position widened the way a player's best position reaches: a sweeper also
// defends, holding and attacking midfielders play midfield, a wide man comes inside.
int widened_mask(int code) {
  int mask = code;
  if (code & 0x2) mask |= 0x4;
  if (code & 0x8) mask |= 0x10;
  if (code & 0x20) mask |= 0x10;
  if (code & 0x80) mask |= 0x100;
  if (code & 0x800) mask |= 0x400;
  return mask;
}

// The need groups a slot searches: its position's group, a range for a role-only mask,
// the staff group for a staff slot.
void need_groups(const SHORTLIST_ENTRY& e, int* first, int* last) {
  if (e.kind != JOB_PLAYER) {
    *first = *last = NEED_GROUPS - 1;
    return;
  }
  const int g = SHORTLIST_MANAGER::position_list_index(e.position);
  switch (g) {
    case 17: *first = 1, *last = 4; break;
    case 19: *first = 5, *last = 7; break;
    case 18: *first = 8, *last = 13; break;
    case 21: *first = 11, *last = 13; break;
    case 20: *first = *last = 14; break;
    default: *first = *last = g; break;
  }
}
}  // namespace

int32_t SHORTLIST_MANAGER::role_fee_guide(const CLUB* club, const STAFF* person, int role) {
  if (!club || !player_data_of(person)) return -1;
  const int32_t rep = club->reputation;
  switch (role) {
    case 4: return rep * 330;
    case 5: return rep * 550;
    case 6: return rep * 110;
    default: return -1;
  }
}

namespace {
// What the selling side asks of the club: nothing for a free player or one whose
// compensation the slot can bear, else its price.
int64_t seller_asking(const SHORTLIST_MANAGER& lists, const SHORTLIST_ENTRY* e, const STAFF* person, const CLUB* club) {
  const CLUB* his = club_at(person->club);
  if (!his) return 0;
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  if (lists.is_affordable_target(e, c, club, nullptr)) return 0;
  if (!contract_manager) return person->value;
  return market_people::human(his) ? contract_manager->get_human_club_price(his, club, person)
                                   : contract_manager->get_asking_price(his, club, person, nullptr, 1, 1);
}

// The standard a player offered for the slot must reach: its target, less the injury of
// the candidate it already has; false when that candidate, his price spread by the
// divisor, is worth the target already. A candidate without playing data is dropped.
bool slot_standard(const SHORTLIST_MANAGER& lists, const CLUB* club, SHORTLIST_ENTRY& e, double divisor,
                   int64_t* standard) {
  const int32_t target = e.target_value;
  *standard = target;
  const STAFF* current = staff_at(e.candidate);
  if (!current || !player_data_of(current)) {
    e.candidate = -1;
    return true;
  }
  int32_t held = 0;
  const int64_t offer = lists.value_offer(club, current, &e, &held, target, 1);
  const int64_t asking = seller_asking(lists, &e, current, club);
  if (trunc64(price_factor(asking - offer, divisor) * held) >= target) return false;
  *standard = less_injury(target, current, 15, 1);
  return true;
}

// Whether an open player slot may take the person now: its candidate is not the man who
// holds it, its wait is over, and a prospect's slot takes a man of 24 or under who is
// local (or, when they count, known to the club's scouts) or one its manager rates: his
// reputation at least the floor and the judgement above a draw of the spread over the base.
bool slot_takes(const SHORTLIST_ENTRY& e, const STAFF* person, const CLUB* club, bool scouts_count, int floor,
                int spread, int base) {
  if (e.candidate != -1 && e.candidate == e.incumbent) return false;
  const DATE wait = e.wait_until;
  if (!current_date.is_after(wait)) return false;
  if (entry_role(e) != 5) return true;
  if (person->age > 24) return false;
  const CLUB* his = club_at(person->club);
  const bool local = person->nationality == club->nation || (his && his->nation == club->nation);
  if ((scouts_count && scouts_know(person, club)) || local) return true;
  return player_data_of(person)->current_reputation >= floor &&
         staff_judgement_value(person, club_manager(club), 0) >= get_random(spread) + base;
}
}  // namespace

void SHORTLIST_MANAGER::find_candidates(const CLUB* club, SHORTLIST_ENTRY* e, const STAFF* excluded) {
  if (!club || !e || e->offer != -1 || is_national_team(club)) return;
  const CLUB_RUNNER who = runner_of(club);
  if (who.active || (who.human && who.setting == 1)) return;
  const bool known_only = who.human && who.setting == 2;
  const bool player_slot = e->kind == JOB_PLAYER;
  const int role = entry_role(*e);

  if (e->incumbent != -1) {
    if (!player_slot) return;
    if (const STAFF* holder = staff_at(e->incumbent)) {
      const uint32_t option = role <= 1 || role >= 5 ? 6402u : role == 4 ? 6594u : who.human ? 8460482u : 6338u;
      int64_t rating = ::rate_player_for_club(holder, static_cast<int16_t>(e->position), option, club, -1, nullptr);
      const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract_with_club(holder, club) : nullptr;
      // A holder who may leave fills the slot only up to its standard.
      const bool unsettled =
          !c || (c->grievances != 0 && ((c->grievances & kBiggerClubOrChallenge) || c->days_to_expiry() < 365));
      if (unsettled) rating = std::min<int64_t>(rating, int64_t{e->target_value});
      e->target_value = clamp32(std::max<int64_t>(int64_t{e->target_value}, trunc64(1.05 * static_cast<double>(rating))));
    }
  }

  int first = 0, last = 0;
  need_groups(*e, &first, &last);
  if (excluded && is_pursuing(excluded, club)) update_entry(excluded, club, 3, player_slot ? 0 : 1);

  const bool loan = e->flags & kLoanSlot;
  const int32_t target = e->target_value, budget = e->budget;
  const int64_t rep = club->reputation;
  const double spread = std::max(static_cast<double>(rep) * 0.0008, 1.0);
  const int reach = search_reach(club);
  const auto& lists = loan ? need_b_ : need_a_;
  const STAFF* best = nullptr;
  int32_t best_value = target;
  int64_t best_asking = 0;
  double best_rating = 0;

  for (int g = first; g <= last; ++g) {
    const std::vector<NEED_LIST_ENTRY>& group = lists[static_cast<std::size_t>(g)];
    for (std::size_t i = 0; i < group.size(); ++i) {
      if (i + kFetchAhead < group.size()) fetch_person(group[i + kFetchAhead].person);
      if (i + kFetchAhead / 2 < group.size()) prefetch_person_records(group[i + kFetchAhead / 2].person);
      const int32_t key = group[i].key;
      const STAFF* p = staff_at(group[i].person);
      if (!p || is_seat_index(p->id) || p == excluded) continue;
      const PLAYER* pd = player_data_of(p);
      const CLUB* his = club_at(p->club);
      if (player_slot) {
        if (p->club_job != JOB_PLAYER) continue;
        if (known_only && !scouts_know(p, club)) continue;
        if (national_manager(p) || !pd || PLAYER_REGEN::retirement_state(p) == RETIREMENT_ANNOUNCED || saudi(p) ||
            (role == 5 && p->age > 23))
          continue;
        if (loan) {
          if (!is_listed_for_loan(p, nullptr) && (!his || key > 0)) break;
        } else if (key > budget / 1.3) {
          break;
        }
      } else {
        if (p->value > budget) break;
        if (!non_player_data_of(p)) continue;
      }

      // The club's own people and those crowded with pursuers are passed over, as are
      // settled newcomers and those it pursues already. The checks change nothing, so the
      // one that passes most people over, and the cheaper, come first.
      if (get_pursuit_count(p) >= kCrowdedOut || his == club) continue;
      if (player_slot && settled_newcomer(p, true)) continue;
      if (is_pursuing(p, club)) continue;
      if (contract_manager && contract_manager->get_contract_with_club(p, club)) continue;
      const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(p) : nullptr;
      if (!can_work_in_nation(p, his, club)) continue;
      if (player_slot && (role < 1 || role > 3) && transfer_manager && transfer_manager->lacks_work_permit(p, club, 1))
        continue;
      if (loan) {
        if (!transfer_manager || !transfer_manager->check_loan_allowed(club, p, nullptr)) continue;
        if (market_people::human(his) && !(main && (main->listing & CONTRACT_LISTED_FOR_LOAN))) continue;
      }
      if (transfer_manager && transfer_manager->get_agreed_transfer(p)) continue;

      const bool known = who.human && scouts_know(p, club);
      if (!known && (int64_t{p->id} + club->id) % reach != 0 && !within_reach(p, club, player_slot, role)) continue;

      int32_t value = 0;
      int64_t price = 0;
      if (player_slot) {
        price = value_offer(club, p, e, &value, best_value, 1);
      } else {
        value = manager_manager ? manager_manager->rate_candidate(p, club, nullptr, e->kind) : 0;
        price = p->value;
      }
      if (value < target || int64_t{value} < int64_t{best_value} - 10000) continue;

      int64_t asking = 0;
      if (loan) {
        if (his && get_sell_stance(his, p, price, club, -1, 1) == 2) continue;
        value = less_injury(value, p, 10, 200);
      } else {
        price = receivership_offer(price, p, his);
        asking = seller_asking(*this, e, p, club);
        if (player_slot && asking > price && (role == 5 || (role == 4 && p->age < 28))) {
          // For a young prospect the club goes a little beyond its own valuation.
          const int64_t extra =
              std::min({trunc64((static_cast<double>(rep) * 0.00007692307692307693 + 0.5) * static_cast<double>(price)),
                        int64_t{2500000}, asking - price});
          if (his && get_sell_stance(his, p, price + extra, club, asking, 0) == 2) continue;
          price += extra;
        }
        const int32_t guide = role_fee_guide(club, p, role);
        if (guide >= 0 && asking > guide) continue;
        const double divisor = static_cast<double>(std::max<int32_t>(budget, 1)) * spread;
        value = clamp32(trunc64(price_factor(asking - price, divisor) * value));
        value = less_injury(value, p, 15, 1);
      }
      if (player_slot && (!transfer_manager || !transfer_manager->can_approach(p, club, nullptr, 0))) continue;

      value = clamp32(trunc64((get_random(17) + 92) * 0.01 * value));
      if (value > best_value) {
        const double rating = player_slot ? rate_player_for_club(p, club, 1, loan, role, nullptr)
                                          : rate_job_interest(p, club, 1, e->kind, nullptr);
        if (player_slot && !loan && rating < kStrongMark - 0.1 * get_random(20) &&
            positive_draw(79 - pd->current_reputation / 150) == 0 &&
            (get_random(2000) + 5000 < pd->current_reputation || market_people::human(his)) && media)
          media->add_transfer_interest(p, club, clamp32(positive_draw(trunc64(1.25 * price)) + trunc64(0.75 * price)),
                                       rating);
        if (rating >= kStrongMark &&
            (!player_slot || loan || wage_within_means(*this, p, club, offered_status(price, role, p, club), role))) {
          best = p;
          best_value = value;
          best_asking = asking;
          best_rating = rating;
        }
      }
      // A bigger club's interest in a young player of a human's club is passed on to him.
      if (player_slot) {
        const int64_t range = trunc64(1.5 * value);
        if (range > 0 && get_random(clamp32(range)) > best_value && p->age < 28 - get_random(6) && his && main &&
            his->reputation + get_random(1000) + 2000 < rep && market_people::human(his))
          create_scout_watching_news(p, club);
      }
    }
  }

  if (best) {
    e->candidate = best->id;
    add_pursuit(best, club);
    const PLAYER* bd = player_data_of(best);
    if (player_slot && !loan && bd && positive_draw(37 - bd->current_reputation / 300) == 0 &&
        (get_random(2000) + 5000 < bd->current_reputation || market_people::human(club_at(best->club))) && media)
      media->add_transfer_interest(best, club, clamp32(best_asking), best_rating);
    return;
  }
  e->candidate = -1;
  if (!player_slot || loan || (role != 2 && role != 3) || !loan_season(club)) return;
  const double r = static_cast<double>(rep);
  const bool italian_middle = is_key(club->nation, idx::ITALY) && rep > 3000 && rep < 6000;
  if (e->priority > (0.6 + 0.000000004 * r * r) * target || e->budget < 50000 || (italian_middle && get_random(2) == 1)) {
    const NATION* nation = nation_at(club->nation);
    if ((!nation || !nation_is_played(*nation)) && get_random(20000) >= positive_draw(rep)) return;
    e->flags = static_cast<uint8_t>(e->flags | kLoanSlot);
    find_candidates(club, e, excluded);
  }
}

int SHORTLIST_MANAGER::club_wants_player(const STAFF* person, const CLUB* club, int mask) {
  int8_t approachable = -1;
  return club_wants_player(person, club, mask, &approachable);
}

bool SHORTLIST_MANAGER::table_open(int32_t club) const {
  if (club < 0 || club >= db_club_count) return false;
  ensure_headers();
  const std::size_t at = static_cast<std::size_t>(club);
  const CLUB_SHORTLIST& h = headers_[at];
  return h.state == 1 && h.age < 100 && tables_[at];
}

int SHORTLIST_MANAGER::club_wants_player(const STAFF* person, const CLUB* club, int mask, int8_t* approachable) {
  const PLAYER* pd = player_data_of(person);
  if (!pd || !club) return 0;
  // The table's state first: most clubs of a walk have no active one, and the runner's
  // checks (which only read) would turn them away all the same.
  const CLUB_SHORTLIST* h = header(club);
  SHORTLIST_ENTRY* t = existing_table(club);
  if (!h || !t || h->state != 1 || h->age >= 100) return 0;
  const CLUB_RUNNER who = runner_of(club);
  if (who.active || (who.human && (who.setting == 1 || (who.setting == 2 && !scouts_know(person, club))))) return 0;
  if (is_pursuing(person, club)) return 1;
  const CLUB* his = club_at(person->club);
  if (!can_work_in_nation(person, his, club)) return 0;
  if (!transfer_manager || !transfer_manager->can_approach_on_walk(person, club, approachable)) return 0;
  const int64_t rep = club->reputation;
  const double spread = std::max(static_cast<double>(rep) * 0.0008, 1.0);
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(person) : nullptr;
  const bool needs_permit = transfer_manager->lacks_work_permit(person, club, 1);
  // Worked out once for every slot the player is weighed for: what stands for all of them,
  // the club's funds and the seller's price when a slot first asks for them, his rating by
  // the slot's role.
  const AFFORDABILITY affordability_here = affordability(contract, club);
  int64_t funds = -1;
  auto funds_now = [&] {
    if (funds < 0) {
      const CLUB_FINANCE* money = finance ? finance->get_club_finance(club) : nullptr;
      funds = money ? std::max<int64_t>(money->available_transfer_funds(nullptr, 0), 0) : 0;
    }
    return funds;
  };
  bool asking_known = false;
  int64_t price_asked = 0;
  auto asking_for = [&](bool affordable) -> int64_t {
    if (!his || affordable) return 0;
    if (!asking_known) {
      price_asked = !contract_manager              ? int64_t{person->value}
                    : market_people::human(his) ? contract_manager->get_human_club_price(his, club, person)
                                                : contract_manager->get_asking_price(his, club, person, nullptr, 1, 1);
      asking_known = true;
    }
    return price_asked;
  };
  int8_t standing_known = -1;  // whether the kept standing is current, asked at the first slot that needs it
  auto standing_current = [&] {
    if (standing_known < 0) standing_known = h->standing == standing_of(club) ? 1 : 0;
    return standing_known != 0;
  };
  constexpr int kRoles = 16;  // entry_role takes four bits
  std::array<double, kRoles> rating_by_role;
  std::array<bool, kRoles> rating_known{};
  auto rating_for = [&](int role) {
    if (role < 0 || role >= kRoles) return rate_player_for_club(person, club, 1, 0, role, nullptr);
    const std::size_t at = static_cast<std::size_t>(role);
    if (!rating_known[at]) {
      rating_by_role[at] = rate_player_for_club(person, club, 1, 0, role, nullptr);
      rating_known[at] = true;
    }
    return rating_by_role[at];
  };

  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    const int position = e.position, role = entry_role(e);
    if (e.kind != JOB_PLAYER || (e.flags & kLoanSlot) || e.offer != -1) continue;
    if (position == 0 || (position & ~mask) != 0) continue;
    const bool affordable = affordable_for(e, affordability_here);
    if (contract && !affordable && rep < 7000 && person->value > 1.3 * e.budget &&
        !(market_people::human(his) && (contract->listing & CONTRACT_LISTED_BY_CLUB) &&
          int64_t{person->value} - 1500000 < e.budget))
      continue;
    if (!slot_takes(e, person, club, true, 1000, 2000, 1000)) continue;
    if (needs_permit && (role < 1 || role > 3)) continue;

    // The slot is tried with a budget the club could stretch to, and keeps its own.
    const int32_t kept = e.budget;
    if (0.2 * static_cast<double>(funds_now()) >= e.budget && !affordable)
      e.budget = clamp32(std::min(trunc64(static_cast<double>(e.target_value) * e.target_value * 0.01536),
                                  trunc64(0.8 * static_cast<double>(funds_now()))));
    const double divisor = static_cast<double>(std::max<int32_t>(+e.budget, 1)) * spread;
    int64_t standard = 0;
    const bool skip = !slot_standard(*this, club, e, divisor, &standard);
    int result = -1;  // -1 on to the next slot, else the answer
    // He must rate as a strong target for the role, which few do. With the club's kept
    // standing current the rating may come before his price, which is dearer; otherwise
    // the price may renew the standing the rating reads, and comes first. Unasked, the
    // price still does what it does on its way: the day's first read of his injury record
    // brings the record up to date.
    const bool early = !skip && standing_current();
    const bool strong = early && rating_for(role) >= kStrongMark;
    if (early && !strong && injury_manager) (void)injury_manager->get_current_injury(person);
    if (!skip && (!early || strong)) {
      int32_t value = 0;
      int64_t price = receivership_offer(value_offer(club, person, &e, &value, -1, 1), person, his);
      const int64_t asking = asking_for(affordable);
      if (!his || affordable || get_sell_stance(his, person, price, club, asking, 0) != 2) {
        int32_t z = clamp32(trunc64(price_factor(asking - price, divisor) * value));
        z = less_injury(z, person, 15, 1);
        if (z >= standard && rating_for(role) >= kStrongMark) {
          if (!wage_within_means(*this, person, club, role, role)) {
            result = 0;
          } else {
            if (const STAFF* previous = staff_at(e.candidate)) update_entry(previous, club, 3, 0);
            e.candidate = person->id;
            add_pursuit(person, club);
            result = 1;
          }
        }
      }
    }
    e.budget = kept;
    if (result >= 0) return result;
  }
  return 0;
}

bool SHORTLIST_MANAGER::club_would_bid(const STAFF* person, const CLUB* club, int64_t price, int act) {
  const PLAYER* pd = player_data_of(person);
  if (!pd || !club) return false;
  const CLUB_SHORTLIST* h = header(club);
  SHORTLIST_ENTRY* t = existing_table(club);
  if (!h || !t || h->state != 1 || h->age >= 100) return false;
  if (is_pursuing(person, club)) return true;
  const CLUB* his = club_at(person->club);
  if (!can_work_in_nation(person, his, club)) return false;
  if (!transfer_manager || !transfer_manager->can_approach(person, club, nullptr, 0)) return false;
  const int64_t rep = club->reputation;
  // The gap between the price and the club's own offer weighs against its reputation.
  const double divisor = static_cast<double>(std::max<int64_t>(rep * rep / 10, 1));
  const int mask = widened_mask(get_player_position_code(pd));
  const bool needs_permit = transfer_manager->lacks_work_permit(person, club, 1);

  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    const int role = entry_role(e);
    if (e.kind != JOB_PLAYER || (e.flags & kLoanSlot) || e.offer != -1 || (e.position & ~mask) != 0) continue;
    if (!slot_takes(e, person, club, false, 5000, 1000, 500)) continue;
    if (needs_permit && (role < 1 || role > 3)) continue;
    int64_t standard = 0;
    if (!slot_standard(*this, club, e, divisor, &standard)) continue;
    int32_t value = 0;
    const int64_t offer = receivership_offer(value_offer(club, person, &e, &value, -1, 0), person, his);
    const int32_t z = less_injury(trunc64(price_factor(price - offer, divisor) * value), person, 15, 1);
    if (z < standard || rate_player_for_club(person, club, 1, 0, role, nullptr) < 2.75) continue;
    if (act) {
      if (const STAFF* previous = staff_at(e.candidate)) update_entry(previous, club, 3, 0);
      e.candidate = person->id;
      add_pursuit(person, club);
    }
    return true;
  }
  return false;
}

int SHORTLIST_MANAGER::spread_interest(const STAFF* player, int force) {
  const PLAYER* pd = player ? player_data_of(player) : nullptr;
  if (!pd || (!force && pd->current_reputation < 5500)) return 0;
  if (PLAYER_REGEN::retirement_state(player) == RETIREMENT_ANNOUNCED || player->club_job != JOB_PLAYER ||
      national_manager(player) || saudi(player))
    return 0;
  if (transfer_manager && transfer_manager->get_agreed_transfer(player)) return 0;
  if (settled_newcomer(player, false)) return 0;
  const int mask = widened_mask(get_player_position_code(pd));
  const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(player) : nullptr;
  const int32_t contracted = main ? main->club : -1, listed = player->club;
  int pursuers = get_pursuit_count(player), walked = 0;
  int8_t approachable = -1;  // asked at the first club that gets that far
  // Every slot of each open table is read, and the tables lie apart: the next open one
  // (and its club's record) is fetched while the club in hand is weighed.
  std::size_t ahead = 0;
  auto fetch_ahead = [&](std::size_t from) {
    ahead = from;
    while (ahead < club_order.size() && !table_open(club_order[ahead])) ++ahead;
    if (ahead >= club_order.size()) return;
    const auto at = static_cast<std::size_t>(club_order[ahead]);
    prefetch_range(tables_[at].get(), SHORTLIST_SLOTS * sizeof(SHORTLIST_ENTRY));
    __builtin_prefetch(club_at(club_order[ahead]));  // its first line
  };
  for (std::size_t i = 0; i < club_order.size() && pursuers <= kEnoughPursuers; ++i) {
    ++walked;
    // Most clubs of a walk have no open table: the compact headers turn them away before
    // their records are read.
    if (!table_open(club_order[i])) continue;
    if (ahead <= i) fetch_ahead(i + 1);
    const CLUB* club = club_at(club_order[i]);
    if (!club || is_national_team(club) || club->id == contracted || club->id == listed) continue;
    pursuers += club_wants_player(player, club, mask, &approachable);
  }
  return walked;
}
