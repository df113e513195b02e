// The shortlists' life at the clubs: the new game's set-up, a club's re-assessment and
// rebuild, the candidates who went elsewhere, rival bids, and the role a club sees for a
// person.
#include <algorithm>

#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "people/human_manager.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

namespace {
// Keeps the clubs' shortlists in step with the world by freeing dead slots, then having the squad
// assessed, then sharing out budgets. The new game's set-up runs this for every club and fills in
// wages and values between the steps, while a reset also drops the club's pursuits. The slots in
// each club's table are the shared state: rival bids mark them, and a person's role at a club is
// read from them before any contract is asked.
constexpr uint8_t kRivalInterest = 0x20;
constexpr uint8_t kMaySellOnHoliday = 0x04;  // contract list flag 4

bool human_run(const CLUB* club) { return is_human_managed_club(club, 1, 1, nullptr, nullptr) != 0; }

// A B team's players count at their parent club.
const CLUB* paying_club(const CLUB* club) {
  // Falls back to the club itself when it is no linked side or its parent can't be found, so only
  // a null club gives null.
  if (!club || !is_linked_side(club)) return club;
  int first = 0;
  const CLUB* parent = linked_club(club, &first, 0);
  return parent ? parent : club;
}

// Above the threshold a foreign wage rises only by the share.
int32_t ease(int32_t wage, int32_t threshold, double share) {
  // With threshold 20000 and share 0.25, a wage of 30000 becomes 10000 * 0.25 + 20000 = 22500;
  // 20000 or less passes unchanged.
  return wage > threshold ? static_cast<int32_t>((wage - threshold) * share + threshold) : wage;
}

bool one_of(int32_t nation, std::initializer_list<const int32_t*> keys) {
  for (const int32_t* k : keys)
    if (is_key(nation, *k)) return true;
  return false;
}

bool playing_job(int job) { return job >= JOB_PLAYER && job <= 15; }

// An agreement whose offer can no longer be found counts as elsewhere; only an offer made by this
// club keeps him.
bool agreed_elsewhere(const STAFF* person, const CLUB* club) {
  AGREED_TRANSFER agreed{};
  if (!transfer_manager || !transfer_manager->get_agreed_transfer(person, &agreed)) return false;
  const TRANSFER_OFFER* o = transfer_manager->get_offer(agreed.offer);
  return !o || o->buying_club != club->id;
}
}  // namespace

// The first list holding the nation decides, and a nation in none of them gets the 25000 threshold
// at the end. In several nations the threshold also depends on whether the club is professional.
int32_t SHORTLIST_MANAGER::cap_foreign_wage(const CLUB* club, int32_t wage) {
  if (!club) return wage;
  const int32_t n = club->nation;
  const bool pro = club->status == CLUB_PROFESSIONAL;
  using namespace idx;
  if (one_of(n, {&GERMANY, &FRANCE, &SCOTLAND, &HOLLAND})) return ease(wage, 20000, 0.25);
  if (one_of(n, {&SWEDEN})) return pro ? ease(wage, 500, 0.25) : ease(wage, 250, 0.25);
  if (one_of(n, {&WALES, &FINLAND, &REPUBLIC_OF_IRELAND, &NORTHERN_IRELAND}))
    return pro ? ease(wage, 200, 0.15) : ease(wage, 100, 0.15);
  if (one_of(n, {&DENMARK, &NORWAY})) return pro ? ease(wage, 350, 0.1) : ease(wage, 250, 0.1);
  if (one_of(n, {&BELGIUM, &PORTUGAL})) {
    // Here a low wage is first lifted to a floor set by reputation. At reputation 4500 the step is
    // 10 and the floor 500, so a wage of 300 becomes 500 at a professional club, and 250 * 0.2 +
    // 250 = 300 at another.
    const int32_t step = club->reputation / 500 + 1;
    wage = std::max(wage, 5 * step * step);
    return pro ? ease(wage, 500, 0.2) : ease(wage, 250, 0.2);
  }
  if (one_of(n, {&ENGLAND, &ITALY, &SPAIN, &JAPAN, &UNITED_STATES})) return wage;
  return ease(wage, 25000, 0.25);
}

// The order matters: the assessment gives the squad statuses that default wages are worked out
// from, and the budgets come last because planning them searches the need lists just refreshed.
void SHORTLIST_MANAGER::create_shortlists() {
  for (const int32_t c : club_order)
    if (const CLUB* club = club_at(c)) assess_squad(club, 0, 1);
  if (contract_manager) {
    for (int32_t i = 0; i < db_staff_count; ++i) {
      STAFF* person = &db_staff[i];
      const CLUB* club = paying_club(club_at(person->club));
      STAFF_CONTRACT* c = club ? contract_manager->get_contract_with_club(person, club) : nullptr;
      if (!c) continue;
      // -1 marks an unset wage. It is filled before the foreign cap so that a default wage goes
      // through the cap too.
      if (c->wage == -1)
        c->wage = static_cast<int32_t>(
            STAFF_CONTRACT::default_staff_contract(person, club, 0, squad_status(*c), JOB_PLAYER, 0));
      if (person->nationality != club->nation) c->wage = cap_foreign_wage(club, c->wage);
      // His record carries the wage his main contract pays.
      if (c == contract_manager->get_contract(person)) person->wage = c->wage;
    }
    // A second pass, so that no value is computed before the first has been through everyone's
    // wage.
    for (int32_t i = 0; i < db_staff_count; ++i) {
      STAFF* person = &db_staff[i];
      if (player_data_of(person)) person->value = contract_manager->compute_staff_value(person, club_of(person), 1, -1);
    }
  }
  refresh_need_lists();
  for (const int32_t c : club_order)
    if (const CLUB* club = club_at(c)) plan_budgets(club);
}

// Departed candidates go first, so the assessment and the budgets already see their slots as open.
void SHORTLIST_MANAGER::update_club(const CLUB* club) {
  if (!header(club)) return;
  drop_departed_candidates(club);
  assess_squad(club, 1, 0);
  plan_budgets(club);
}

void SHORTLIST_MANAGER::drop_departed_candidates(const CLUB* club) {
  SHORTLIST_ENTRY* t = existing_table(club);
  if (!t) return;
  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    // An id beyond the staff table is wiped from the slot for good, not just passed over.
    if (e.candidate >= db_staff_count) e.candidate = -1;
    const STAFF* person = staff_at(e.candidate);
    if (!person) continue;
    // A candidate who has agreed to join another club is as good as gone.
    if (!agreed_elsewhere(person, club)) {
      // Without an agreement elsewhere, the slot stays while the club has an offer out, while he
      // is at the club, or while his main contract is with it.
      if (e.offer != -1 || person->club == club->id) continue;
      const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
      if (c && c->club == club->id) continue;
    }
    // Kind 3 frees the slot; the last argument limits the search to player slots (0) or staff
    // slots (1), matching the slot in hand.
    update_entry(person, club, 3, e.kind == JOB_PLAYER ? 0 : 1);
  }
}

void SHORTLIST_MANAGER::reset_club(const CLUB* club) {
  if (!header(club) || is_national_team(club)) return;
  drop_departed_candidates(club);
  // The count of each person follows his pursuers, so the pairs go one by one.
  std::vector<const STAFF*> pursued;
  // The people are copied out first because remove_pursuit changes the pairs this list is drawn
  // from.
  get_club_pursuits(club, &pursued);
  for (const STAFF* person : pursued)
    if (person) remove_pursuit(person, club);
  assess_squad(club, 0, 1);
  STAFF* manager = nullptr;
  const bool human = is_human_managed_club(club, 1, 1, &manager, nullptr) != 0;
  if (!human) plan_budgets(club);
  if (!contract_manager) return;
  // While a human manager is on holiday with this setting on, players without the may-sell flag,
  // or without a main contract, keep their old value. Staff without playing data are still
  // revalued.
  const bool keep_unsold = human && human_manager && manager && human_manager->is_on_holiday(manager) &&
                           human_manager->get_holiday_setting(0, manager) != 0;
  FOR_EACH_LINK(club->squad, k) {
    STAFF* person = staff_at(club->squad[k]);
    if (!person) continue;
    if (keep_unsold) {
      const STAFF_CONTRACT* c = contract_manager->get_contract(person);
      if (player_data_of(person) && (!c || !(c->listing & kMaySellOnHoliday))) continue;
    }
    person->value = contract_manager->compute_staff_value(person, club, 0, -1);
  }
}

void SHORTLIST_MANAGER::mark_rival_interest(const STAFF* person, const CLUB* buyer,
                                            const std::vector<int32_t>* offers) {
  if (!person) return;
  const bool listed = offers && !offers->empty();
  int staff_kind = 0;
  if (listed && transfer_manager) {
    // The last offer alone decides whether player or staff slots are searched, for every club in
    // the walk.
    const TRANSFER_OFFER* last = transfer_manager->get_offer(offers->back());
    staff_kind = last && last->job != TRANSFER_JOB_PLAYER ? 1 : 0;
  }
  for (const int32_t id : interested_club_ids(person, 0, 1)) {
    const CLUB* club = club_at(id);
    // The interested clubs can include those of human managers whose scouts list him; they have to
    // be left out here.
    if (!club || human_run(club)) continue;
    SHORTLIST_ENTRY* e = nullptr;
    if (listed) {
      bool bidding = false;
      for (const int32_t o : *offers) {
        const TRANSFER_OFFER* offer = transfer_manager ? transfer_manager->get_offer(o) : nullptr;
        if (offer && offer->buying_club == id) bidding = true;
      }
      if (bidding) continue;
      e = find_entry(club, person, staff_kind, 0);
    } else {
      // An empty list is taken as none: the buyer is the only club known to bid.
      if (club == buyer) continue;
      e = find_entry(club, person, 0, 0);
      if (!e) e = find_entry(club, person, 1, 0);
    }
    if (!e) return;
    // Only bit 5 is added, so the role in bits 1-4 survives: flags 0x06 become 0x26, and both read
    // as role 3.
    e->flags = static_cast<uint8_t>(e->flags | kRivalInterest);
  }
}

int SHORTLIST_MANAGER::get_interest_level(const STAFF* person, const CLUB* club, int* kind) const {
  if (kind) *kind = person ? person->club_job : 0;
  if (!club || !person) return SQUAD_STATUS_NOT_NEEDED;
  if (const SHORTLIST_ENTRY* t = existing_table(club)) {
    const bool plays = player_data_of(person) != nullptr, staff = non_player_data_of(person) != nullptr;
    // Player slots come before staff slots, so someone with both kinds of data gets his playing
    // role first. A person with neither is looked for among the staff slots.
    for (const bool staff_slots : {false, true}) {
      if (staff_slots ? !(staff || !plays) : !plays) continue;
      for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
        const SHORTLIST_ENTRY& e = t[i];
        if ((e.kind == JOB_PLAYER) == staff_slots || e.candidate != person->id) continue;
        if (kind) *kind = e.kind;
        return entry_role(e);
      }
    }
  }
  const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(person) : nullptr;
  if (!main || main->club != club->id) {
    // A human's club gets a fresh judgement of a player not contracted to it, even when he is
    // listed there.
    if (playing_job(person->club_job) && human_run(club)) return judge_squad_role(person, club);
    const CLUB* listed = club_at(person->club);
    int first = 0;
    const bool paired = listed && linked_club(listed, &first, 0) == club;
    if (club != listed && !paired) return SQUAD_STATUS_NOT_NEEDED;
  }
  // This may be a contract other than his main one, since a person listed at the club or its pair
  // gets here too.
  const STAFF_CONTRACT* c = contract_with_club(person, club);
  return c ? squad_status(*c) : SQUAD_STATUS_NOT_NEEDED;
}
