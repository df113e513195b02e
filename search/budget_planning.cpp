// A computer club's transfer money shared over the open slots of its shortlist.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr uint8_t kLoanTarget = 0x01;
constexpr int kScanned = 8;       // the entries the first shares look at
constexpr int kPlayerSlots = 4;   // the open player slots that end the scan

bool is_player_slot(const SHORTLIST_ENTRY& e) { return e.kind == JOB_PLAYER; }
bool is_open(const SHORTLIST_ENTRY& e) { return e.candidate == -1 && e.offer == -1; }

int32_t to_budget(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

// The first share of an open entry: a player slot's by its role, a vacant staff job's
// by its kind (a professional club's only).
int64_t first_share(const SHORTLIST_ENTRY& e, int64_t funds, int64_t open, bool professional) {
  if (is_player_slot(e)) {
    switch (entry_role(e)) {
      case 2:
      case 3: return funds / (2 * open);
      case 4: return funds / (4 * open);
      case 5: return funds / (10 * open);
      default: return 0;
    }
  }
  if (e.incumbent != -1 || !professional) return 0;
  switch (e.kind) {
    case JOB_RESERVE_TEAM_MANAGER: return funds / (1000 * open);
    case JOB_SCOUT:
    case JOB_PHYSIO: return funds / (20 * open);
    case JOB_ASSISTANT_MANAGER:
    case JOB_COACH: return funds / (10 * open);
    default: return 0;
  }
}

// A player here on loan from another club whom the club would rather keep: his loan
// nearly over, or long begun with nobody else bidding for him.
bool worth_buying_out(const SHORTLIST_MANAGER& lists, const CLUB* club, const SHORTLIST_ENTRY& e) {
  const STAFF* person = staff_at(e.candidate);
  if (!person || e.offer != -1 || person->club != club->id || !contract_manager) return false;
  const STAFF_CONTRACT* main = contract_manager->get_contract(person);
  if (!main || main->club == club->id || (main->listing & CONTRACT_LISTED_FOR_LOAN)) return false;
  const STAFF_CONTRACT* here = contract_manager->get_contract_with_club(person, club);
  if (!here) return false;
  const int status = squad_status(*here);
  if (lists.rate_player_for_club(person, club, 1, 0, status ? status : SQUAD_STATUS_BACKUP, nullptr) < 3.15)
    return false;
  if (here->end.days_between(current_date) < 20 - get_random(10)) return true;
  const bool bid_for = transfer_manager && !transfer_manager->get_staff_offers(person).empty();
  return !bid_for && current_date.days_between(here->start) > get_random(100) + 30;
}
}  // namespace

void SHORTLIST_MANAGER::plan_budgets(const CLUB* club) {
  if (!club || is_national_team(club) || is_human_managed_club(club, 1, 1, nullptr, nullptr)) return;
  const CLUB_FINANCE* money = finance ? finance->get_club_finance(club) : nullptr;
  SHORTLIST_ENTRY* t = existing_table(club);
  if (!money || !t || club_state(club) != 1) return;
  const bool professional = club->status == CLUB_PROFESSIONAL;
  const int64_t funds = std::max<int64_t>(money->available_transfer_funds(nullptr, 0), 0);

  // Stable, so that slots of equal priority keep their order whatever the library.
  std::stable_sort(t, t + SHORTLIST_SLOTS, [](const SHORTLIST_ENTRY& a, const SHORTLIST_ENTRY& b) {
    if (is_open(a) != is_open(b)) return is_open(a);
    return is_open(a) && a.priority > b.priority;
  });

  int k = 0, players = 0;
  int64_t open = 0, priorities = 0;
  while (k < kScanned && players < kPlayerSlots) {
    const SHORTLIST_ENTRY& e = t[k++];
    if (!is_open(e)) continue;
    ++open;
    priorities += e.priority;
    if (is_player_slot(e)) ++players;
  }

  int64_t shared = 0;
  for (int i = 0; i < k; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    if (!is_open(e)) continue;
    const int64_t share = first_share(e, funds, open, professional);
    e.budget = to_budget(share);
    shared += share;
  }
  int64_t left = funds - shared;

  int searched = 0;
  for (int i = 0; i < k; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    if (e.candidate != -1) continue;  // a candidate with an offer keeps his state
    if (e.offer != -1) {
      e.offer = -1;
      continue;
    }
    if ((!is_player_slot(e) && e.incumbent != -1) || e.kind == JOB_RESERVE_TEAM_MANAGER) continue;
    int64_t budget = e.budget;
    if (!is_player_slot(e) && !professional) budget = 0;
    // What remains goes half by the first shares and the rest by priority.
    budget += static_cast<int64_t>(static_cast<double>(budget) / static_cast<double>(std::max<int64_t>(shared, 1000)) *
                                   static_cast<double>(left) * 0.5);
    const int role = entry_role(e);
    const int64_t priority = std::max<int64_t>(+e.priority, 1);
    const double by_priority =
        static_cast<double>(left) / static_cast<double>(std::max<int64_t>(priorities, 1)) * static_cast<double>(priority);
    if (role >= 1 && role <= 3 && searched < 3)
      budget += static_cast<int64_t>(by_priority);
    else if (role >= 4)
      budget += static_cast<int64_t>(by_priority * 0.5);
    ++searched;
    e.budget = to_budget(budget);
    e.flags = static_cast<uint8_t>(e.flags & ~kLoanTarget);
    find_candidates(club, &e, nullptr);
    if (const STAFF* found = staff_at(e.candidate); found && !(e.flags & kLoanTarget))
      left -= static_cast<int64_t>(1.3 * found->value);
    priorities -= e.priority;
  }

  if (left <= 0) return;
  for (int i = k; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    if (!is_player_slot(e) || !worth_buying_out(*this, club, e)) continue;
    e.priority = e.target_value;
    e.budget = to_budget(left);
    break;
  }
}
