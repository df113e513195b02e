// The small operations of a contract: filling trials and loans, clauses and bonuses, the
// renewal horizons, grievances, happiness and whether he wants to leave.
#include <algorithm>
#include <cstring>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/league.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/nation.h"
#include "people/familiarity.h"
#include "people/player_stats.h"
#include "people/virtual_staff.h"
#include "platform/failure.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "staff_contract";

// Grievances the player's manager and chairman take against him.
constexpr uint32_t kManagerTakesAgainst = 0x16288;  // bits 3, 7, 9, 13, 14, 16
// These bits are tested by add_grievance apart from the manager's, and the two masks share none,
// so a single bit never sets both men against him.
constexpr uint32_t kChairmanTakesAgainst = 0x1 | 0x20000;  // bigger club, homesick
// What a withdrawn request clears, in this order: first-team football, bigger club,
// regular, manager, new challenge, blocked move, wants to be listed.
constexpr uint32_t kClearedOnWithdrawal[] = {0x10, 0x1, 0x4, 0x8, 0x100, 0x80, 0x10000};
// Paid for any trial, whatever he earns under his main contract.
constexpr int kTrialWage = 200;

// Jobs whose holders play and so can hold a grievance: player, player/assistant manager,
// player/coach.
bool takes_grievances(const STAFF* person) {
  return person && (person->club_job == 11 || person->club_job == 13 || person->club_job == 15);
}

// Either post counts; a missing person or club gives false.
bool runs_club(const STAFF* person, const CLUB* club) {
  return person && club && (club->manager == person->id || club->assistant_manager == person->id);
}

}  // namespace

// A contract started afresh today: the fields every trial and loan begins with.
static void fill_fresh(STAFF_CONTRACT& c, const STAFF* person, const CLUB* club, int type, int32_t wage,
                       const DATE& end) {
  // The side and part-time bits outlive the new start. They are taken before the type is
  // overwritten below, which drops every other bit of the old one.
  const uint8_t kept = static_cast<uint8_t>(c.type & (CONTRACT_SIDE_BIT | CONTRACT_PART_TIME));
  c.person = person ? person->id : -1;
  c.club = club ? club->id : NO_LINK;
  c.signing_fee = 0;
  c.wage = wage;
  c.offer_wage = wage;
  c.start = current_date;
  c.end = end;
  c.type = static_cast<uint8_t>(kept | type);
  c.squad_number = 0;
  c.league_appearances = 0;
  c.release_fee = 0;
  // Wipes the clauses and bonuses, so a caller with terms of its own has to write them after
  // fill_fresh, as make_offer does.
  c.clear_terms();
  c.reset_for_new_club(person, club);
}

void STAFF_CONTRACT::make_trial(const STAFF* p, const CLUB* c, int weeks) {
  // A negative number of weeks counts as 0, which ends the trial today; without the limit the cast
  // would turn it into a huge span.
  fill_fresh(*this, p, c, CONTRACT_TRIAL, kTrialWage, current_date.add_weeks(static_cast<unsigned>(std::max(weeks, 0))));
}

int STAFF_CONTRACT::make_offer(const STAFF* p, const CLUB* c, const DATE& until, int8_t wage_percent,
                               uint8_t cup_matches, uint8_t against_parent) {
  // The loan wage is a share of what his main contract pays, so without one there is no offer: the
  // failure is reported, 0 returned and this contract left as it was.
  const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(p) : nullptr;
  if (!main) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Copied before fill_fresh writes, so the figure holds even if this object is the main contract
  // itself.
  const int32_t current = main->wage;
  // Multiplied in 64 bits, since a wage of 40,000,000 at 100 percent passes 32 bits before the
  // division. Fractions are dropped: 33 percent of 250 gives 82.
  fill_fresh(*this, p, c, CONTRACT_LOAN, clamp_int32(int64_t{current} * wage_percent / 100), until);
  // A loan uses the first two clause bytes for its match terms, so they must not be read as
  // release clauses there. Set after fill_fresh, which zeroes them.
  release_clauses[0] = cup_matches;
  release_clauses[1] = against_parent;
  return 1;
}

void STAFF_CONTRACT::clear_terms() {
  bosman = 0;
  agreed_transfer = -1;
  std::memset(release_clauses, 0, sizeof release_clauses);
  // -1 means no bonus, as remove_bonus writes it too.
  goal_bonus = assist_bonus = clean_sheet_bonus = -1;
}

void STAFF_CONTRACT::renew_terms(const STAFF*, int) {
  set_squad_status(*this, SQUAD_STATUS_FIRST_TEAM);
  // Passing 0 skips the review, so a renewal posts no news of a withdrawn request. Listing and
  // happiness are not touched here.
  clear_all_grievances(0);
  satisfaction = 0;
  missed_run = 0;
  played_run = 0;
}

void STAFF_CONTRACT::add_clause(int index) {
  if (index < 0 || index >= CLAUSE_COUNT) return;
  // A minimum fee excludes all other clauses: adding it wipes them, and adding any other drops it.
  // A relegation clause followed by a minimum fee leaves only the fee.
  if (index == CLAUSE_MINIMUM_FEE)
    std::memset(release_clauses, 0, sizeof release_clauses);
  else
    release_clauses[CLAUSE_MINIMUM_FEE] = 0;
  release_clauses[index] = CLAUSE_HELD;
}

void STAFF_CONTRACT::remove_clause(int index) {
  if (index >= 0 && index < CLAUSE_COUNT) release_clauses[index] = 0;
}

void STAFF_CONTRACT::set_bonus(int index, int32_t amount) {
  // An index that is none of the three changes nothing.
  if (index == BONUS_GOAL) goal_bonus = amount;
  else if (index == BONUS_ASSIST) assist_bonus = amount;
  else if (index == BONUS_CLEAN_SHEET) clean_sheet_bonus = amount;
}

void STAFF_CONTRACT::remove_bonus(int index) { set_bonus(index, -1); }

bool STAFF_CONTRACT::is_rolling() const { return contract_type(*this) == CONTRACT_ROLLING; }
bool STAFF_CONTRACT::is_expired() const { return contract_type(*this) == CONTRACT_EXPIRED; }
// Positive while the contract still runs; get_renewal_state treats 0 and below as run out.
int32_t STAFF_CONTRACT::days_to_expiry() const { return end.days_between(current_date); }

bool STAFF_CONTRACT::release_clause_active() const {
  // The minimum fee works as soon as it is held, while the other two need their event to have
  // triggered them. The manager-job clause has no part in this.
  return release_clauses[CLAUSE_NON_PROMOTION] == CLAUSE_TRIGGERED ||
         release_clauses[CLAUSE_MINIMUM_FEE] == CLAUSE_HELD || release_clauses[CLAUSE_RELEGATION] == CLAUSE_TRIGGERED;
}

bool STAFF_CONTRACT::bonus_applies(const STAFF* person, int index) {
  const PLAYER* pd = player_data_of(person);
  if (!pd || index < 0 || index >= BONUS_COUNT) return false;
  // Only a rating of exactly 20 makes a goalkeeper here. He can have the clean-sheet bonus and
  // nothing else; other players can have any but that one.
  const bool keeper = pd->goalkeeper == 20;
  return index == BONUS_CLEAN_SHEET ? keeper : !keeper;
}

bool STAFF_CONTRACT::clause_available(const STAFF* person, const CLUB* club, int index) {
  switch (index) {
    case CLAUSE_NON_PROMOTION:
    case CLAUSE_RELEGATION: {
      // Both clauses hang on a league table, so they need a club whose division is a league with
      // places to go up or down.
      LEAGUE* league = club && club->division != NO_LINK ? as_league_comp(comp_object(club->division)) : nullptr;
      if (!league) return false;
      return index == CLAUSE_NON_PROMOTION ? league->has_top_places() : league->has_bottom_places();
    }
    case CLAUSE_MINIMUM_FEE:
      return true;
    case CLAUSE_MANAGER_JOB:
      return person && person->age > 31;
    default:
      return false;
  }
}

int STAFF_CONTRACT::get_renewal_state() const {
  const int32_t d = days_to_expiry();
  // Tested before the type, so any contract at or past its last day gives 14, as a rolling one
  // does on any day.
  if (contract_type(*this) == CONTRACT_ROLLING || d <= 0) return 14;
  if (contract_type(*this) != CONTRACT_FIXED_TERM || d > 182) return 0;
  // Each horizon's day is odd, the span below it up to the next horizon even.
  static constexpr int32_t kHorizons[] = {182, 152, 121, 91, 60, 30};
  // 182 days give 1. With 160 left the first horizon is passed over, state becomes 3, and as 160
  // is above 152 the result is 2. Exactly 30 days give 11.
  int state = 1;
  for (const int32_t h : kHorizons) {
    if (d == h) return state;
    if (d > h) return state - 1;
    state += 2;
  }
  // Below 30 days the state is 12, except on the seventh day before the end, which gives 13.
  return d == 7 ? 13 : 12;
}

void STAFF_CONTRACT::add_grievance(uint32_t bits) {
  const STAFF* p = staff_at(person);
  if (!takes_grievances(p)) return;
  // Stored before wants_to_leave is asked below, so the new grievance already weighs in that
  // answer.
  grievances = grievances | bits;
  const CLUB* c = club_at(club);
  // Without a club there is nobody to ask for a transfer and nobody to take against him.
  if (!c) return;
  const int h = happiness;
  const PLAYER* pd = player_data_of(p);
  const uint8_t listed = listing;
  // He asks only if nothing is under way already: no agreed transfer, no listing by club or
  // request, no free transfer. At 20 or younger he also needs a reputation above 4250; from 21 on
  // it is not asked.
  if (!runs_club(p, c) && h >= 0 && !bosman && wants_to_leave() &&
      !(transfer_manager && transfer_manager->get_agreed_transfer(p)) &&
      !(listed & (CONTRACT_LISTED_BY_CLUB | CONTRACT_LISTED_BY_REQUEST)) &&
      !(transfer_manager && transfer_manager->is_free_transfer_staff(p)) &&
      (p->age > 20 || (pd && pd->current_reputation > 4250)) && contract_manager)
    contract_manager->request_transfer(this);
  if (bits & kManagerTakesAgainst) {
    STAFF* human = nullptr;
    if (is_human_managed_club(c, 0, 1, &human, nullptr) && human) {
      // A human manager gets no disliked person; he may lose a point of loyalty instead, never
      // falling below 1.
      if (human->loyalty > 1 && get_random(5) == 0) --human->loyalty;
    } else if (!is_human_managed_club(c, 1, 1, nullptr, nullptr)) {
      const STAFF* manager = manager_of(c);
      if (const NON_PLAYER* np = non_player_data_of(manager)) {
        // Happiness shifts the second draw's bound: 75 makes it 15 and -75 makes it 5, so an
        // unhappy man is more easily disliked. Within the -100 to 100 kept by change_happiness the
        // bound runs from 4 to 16 and stays positive.
        if (get_random(manager->temperament) == 0 || get_random(np->discipline) > get_random(h / 15 + 10))
          add_disliked_person(manager, p, 1);
      }
    }
  }
  if (bits & kChairmanTakesAgainst) {
    const STAFF* chairman = staff_at(c->chairman);
    if (const NON_PLAYER* np = non_player_data_of(chairman); np && np->interference > get_random(30))
      add_disliked_person(chairman, p, 1);
  }
}

void STAFF_CONTRACT::clear_grievance(uint32_t bits) {
  // Only bits that were really set lead to a review; clearing an absent grievance has no effect
  // beyond that.
  const uint32_t cleared = grievances & bits;
  grievances = grievances & ~bits;
  if (cleared) review_transfer_request(cleared);
}

void STAFF_CONTRACT::clear_all_grievances(int review) {
  grievances = 0;
  if (review) review_transfer_request(0);
}

void STAFF_CONTRACT::review_transfer_request(uint32_t cleared) {
  const STAFF* p = staff_at(person);
  const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(p) : nullptr;
  const CLUB* c = main && contract_type(*main) != CONTRACT_TRIAL ? club_at(main->club) : nullptr;
  // The request stands while he still wants to leave, and only the contract with his main club is
  // reviewed. A club found here also proves that contract_manager exists, which the next call
  // relies on.
  if (!c || !player_data_of(p) || club != c->id || !(listing & CONTRACT_LISTED_BY_REQUEST) || bosman ||
      wants_to_leave() || squad_status(*this) == SQUAD_STATUS_NOT_NEEDED ||
      (transfer_manager && transfer_manager->get_trial_club(p)))
    return;
  contract_manager->post_request_withdrawn_news(this, cleared);
  // Dropped before the loop, because clear_grievance calls back into this method; the missing
  // request flag ends those nested reviews, where otherwise the news could be posted again.
  listing = static_cast<uint8_t>(listing & ~CONTRACT_LISTED_BY_REQUEST);
  happiness = 0;
  for (const uint32_t bit : kClearedOnWithdrawal) clear_grievance(bit);
}

void STAFF_CONTRACT::reset_for_new_club(const STAFF* p, const CLUB* c) {
  // These are reset even without a person or club; only the language familiarity needs both, and
  // it starts at 10 at most.
  happiness = 0;
  grievances = 0;
  listing = CONTRACT_LISTED_AUTO_PRICE;
  missed_run = 0;
  played_run = 0;
  if (!p || !c) return;
  if (const NATION* nation = nation_at(c->nation))
    set_language_familiarity(*this, std::min(person_club_familiarity(p, c, nation->name_group, 0), 10));
}

void STAFF_CONTRACT::change_happiness(int step) {
  // Added as int and limited before narrowing, so 90 plus 50 becomes 100 instead of wrapping round
  // in 8 bits.
  happiness = static_cast<int8_t>(std::clamp(int{happiness} + step, -100, 100));
}

bool STAFF_CONTRACT::wants_to_leave() const {
  const STAFF* p = staff_at(person);
  const CLUB* c = club_at(club);
  const uint32_t g = grievances;
  if (!p) return false;
  if (c && (c->manager == p->id || c->assistant_manager == p->id)) return false;
  // Without a grievance he stays, however unhappy he is and even if the club has listed him.
  if (g == 0) return false;
  const int loyalty = p->loyalty, pressure = p->pressure, pro = p->professionalism, composure = p->temperament;
  const int h = happiness;
  // A higher score keeps him at the club. The id's remainder adds a fixed 0 to 6, so equal men
  // differ but one man's answer does not flicker. Id 10 with 8, 10 and 10 starts at 3 + 28 = 31.
  int s = p->id % 7 + loyalty + pressure + pro;
  if (pressure == 1) s -= 2;
  if (loyalty == 1) s -= 3;
  else if (loyalty < 6) s -= 1;
  if (pro == 1) s -= 3;
  else if (pro < 6) s -= 1;
  if (composure == 1) s -= 2;
  // Happiness at or below 0 leaves the score alone; it counts only in the last test.
  if (h > 75) s += 10;
  else if (h > 50) s += 5;
  else if (h > 0) s += 2;
  if (const PLAYER* pl = player_data_of(p)) {
    const int rep = pl->current_reputation;
    if (rep > 7250) s -= 5;
    else if (rep > 5750) s -= 3;
  }
  auto bit = [g](int n) { return (g >> n) & 1u; };
  // Related grievances count once per group: bits 2 and 4 together add one. Bits 9 and 13 stand in
  // two groups, so either alone already makes two.
  static const uint32_t kGroups[] = {1u << 17, 1u << 18, (1u << 1) | (1u << 26), (1u << 9) | (1u << 10) | (1u << 21),
                                     (1u << 6) | (1u << 11) | (1u << 13), (1u << 2) | (1u << 4),
                                     (1u << 3) | (1u << 9) | (1u << 13) | (1u << 19) | (1u << 20) | (1u << 22) |
                                         (1u << 23) | (1u << 24)};
  int n = 0;
  for (const uint32_t group : kGroups) n += (g & group) != 0;
  // With three groups, professionalism 4, loyalty 5 and the other two at 6 or more, the score
  // loses 3 + 3 + 3 = 9.
  if (n > 1) {
    s -= 3;
    if (pro < 6) s -= n;
    if (composure < 6) s -= n;
    if (loyalty == 1) s -= 2 * n;
    else if (loyalty < 6) s -= n;
    if (pressure < 6) s -= n;
  }
  s = static_cast<int8_t>(s);
  // From here the first test that holds decides. A man listed by the club with loyalty under 15
  // goes whatever his score.
  if (loyalty < 15 && (listing & CONTRACT_LISTED_BY_CLUB)) return true;
  if ((bit(1) || bit(26)) && loyalty < 10 && s < 25) return true;
  if ((bit(5) || bit(17)) && s < 25) return true;
  if (bit(9) && s < 18) return true;
  if (bit(2) && p->ambition > 15 && pro < 10) return true;
  if ((bit(3) || bit(11) || bit(13)) && loyalty < 10 && pressure < 6 && s < 30) return true;
  if ((bit(9) || bit(13) || bit(19) || bit(24)) && pro < 10 && s < 20) return true;
  // Any of these three grievances is enough alone, whatever the score: bigger club, first-team
  // football or new challenge.
  if (bit(0) || bit(4) || bit(8)) return true;
  // Loyalty lowers the bar: at loyalty 10 he goes from -81 down.
  return h < -70 - loyalty;
}


void CONTRACT_MANAGER::complete_move(const STAFF_CONTRACT& loan) {
  STAFF* person = staff_at(loan.person);
  STAFF_CONTRACT* main = get_contract(person);
  CLUB* borrower = club_at(loan.club);
  // Checked before anything is changed, so a move that cannot be made is only reported.
  if (!main || !borrower) {
    report_failure(kSource, __LINE__);
    return;
  }
  CLUB* owner = club_at(main->club);
  if (player_stats) player_stats->add_career_move(person, borrower->id, 0, 1, borrower->id, 0);
  // The side he returns to: his reserve-side flag, or whether his partner side holds him.
  bool side = false;
  // Worked out while his squad flags and club still describe his place at the owner, before he
  // joins the borrower below.
  if (owner && club_has_reserve_side(owner))
    side = (person->squad_flags & SQUAD_FIRST_TEAM) == 0;
  else if (owner && linked_club(owner, nullptr, 1))
    side = person->club != owner->id;
  main->type = static_cast<uint8_t>(side ? main->type | CONTRACT_SIDE_BIT : main->type & ~CONTRACT_SIDE_BIT);
  if (virtual_staff) virtual_staff->clear_club(borrower);
  // He is taken out of both tactics of the club he is registered with, which may be the partner
  // side and not the owner itself.
  if (const CLUB* registered = club_at(person->club); registered && tactics_manager) {
    tactics_manager->remove_player(registered, person, 0);
    tactics_manager->remove_player(registered, person, 1);
  }
  // He stays on his own club's list, away on loan, and joins the borrower's from today.
  if (!set_staff_club_job(borrower, person, JOB_PLAYER, &current_date, 1, 0)) report_failure(kSource, __LINE__);
  // Reached even when the job could not be set: that is reported, and the loan contract is still
  // stored.
  set_contract(person, loan, true);
  // Both wage bills are redone last, once the loan contract is in place; a missing owner is passed
  // over.
  for (const CLUB* club : {static_cast<const CLUB*>(owner), static_cast<const CLUB*>(borrower)})
    if (CLUB_FINANCE* ledger = finance && club ? finance->get_club_finance(club) : nullptr) ledger->update_wage_bill();
}
