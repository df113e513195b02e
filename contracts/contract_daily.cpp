// The contracts' part of the day loop: values, loans and trials that end, the renewal
// offers and warnings of contracts running out, departures and rolling contracts, and the
// people's decisions; and the release clauses of the season's end.
#include <algorithm>

#include "club/finance.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "platform/remote_display.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr int kPeoplePerStep = 250;  // people per step of the year-end progress bar
constexpr uint8_t kTurnedDownRenewal = 0x80;
constexpr int kAssistantManager = 6, kCoach = 8, kManager = 5;
constexpr int kPlayerManager = 12, kPlayerAssistant = 13, kPlayerCoach = 15;



int age_on(const STAFF* person, const DATE& date) { return staff_age_on(person, date); }

// Whether an open offer of the market stands for him or he is offered in part-exchange.
bool in_market(const STAFF* person) {
  if (!transfer_manager) return false;
  const STAFF_TRANSFER_INFO* info = transfer_manager->staff_info(person->id);
  return info && (info->offers != 0 || info->exchange_offers != 0);
}

bool on_free_list(const STAFF* person) { return transfer_manager && transfer_manager->is_free_transfer_staff(person); }

void spread(const STAFF* person) {
  if (transfer_manager) transfer_manager->get_shortlist_manager()->spread_interest(person, 0);
}

bool odd_stage(int stage) { return stage >= 1 && stage <= 13 && (stage & 1); }

bool key_first_rotation(int s) {
  return s == SQUAD_STATUS_KEY || s == SQUAD_STATUS_FIRST_TEAM || s == SQUAD_STATUS_ROTATION;
}
bool rotation_backup_prospect(int s) {
  return s == SQUAD_STATUS_ROTATION || s == SQUAD_STATUS_BACKUP || s == SQUAD_STATUS_PROSPECT;
}

// His value as the club sees it; a release clause in force caps it.
void revalue(CONTRACT_MANAGER& manager, STAFF* person, const CLUB* club, STAFF_CONTRACT* k, bool cap) {
  int32_t value = manager.compute_staff_value(person, club, 0, -1);
  if (cap && k->release_clause_active()) value = std::min(value, +k->release_fee);
  person->value = value;
}

}  // namespace

bool CONTRACT_MANAGER::on_shortlist(const CLUB* club, const STAFF* person) {
  return transfer_manager && transfer_manager->get_shortlist_manager()->find_entry(club, person, 0, 1) != nullptr;
}

namespace {

// The squad members of the club (and of its partner side) whose main contract is with
// the squad's club.
template <typename F>
void for_each_contracted(CONTRACT_MANAGER& manager, const CLUB* club, F&& f) {
  if (!club) return;
  const CLUB* sides[2] = {club, linked_club(club, nullptr, 1)};
  for (const CLUB* side : sides) {
    if (!side) continue;
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
      STAFF_CONTRACT* k = manager.get_contract(staff_at(side->squad[i]));
      if (k && k->club == side->id) f(*k);
    }
  }
}

}  // namespace

void CONTRACT_MANAGER::clear_pending_clauses(const CLUB* club, int flag) {
  if (!club) return;
  clause_calls_.push_back({CLAUSE_CALL_CLEAR, club->id, flag});
  // A club that has just started using fixed numbers is numbered afresh before its first round.
  if (flag)
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
      if (STAFF_CONTRACT* c = get_contract_with_club(staff_at(club->squad[i]), club)) c->squad_number = 0;
  for_each_contracted(*this, club, [](STAFF_CONTRACT& k) {
    for (int clause : {CLAUSE_RELEGATION, CLAUSE_NON_PROMOTION})
      if (k.release_clauses[clause] == CLAUSE_HELD) k.release_clauses[clause] = 0;
  });
}

void CONTRACT_MANAGER::trigger_non_promotion_clauses(const CLUB* club, const COMP_RECORD* division) {
  if (!club) return;
  clause_calls_.push_back({CLAUSE_CALL_NON_PROMOTION, club->id, division ? division->id : -1});
  for_each_contracted(*this, club, [](STAFF_CONTRACT& k) {
    if (k.release_clauses[CLAUSE_NON_PROMOTION] != CLAUSE_HELD || current_date.days_between(k.start) < 45) return;
    k.release_clauses[CLAUSE_NON_PROMOTION] = CLAUSE_TRIGGERED;
    if (transfer_manager) transfer_manager->post_release_clause_news(&k, CLAUSE_NON_PROMOTION);
  });
}

void CONTRACT_MANAGER::trigger_relegation_clauses(const CLUB* club, const COMP_RECORD* previous_division) {
  if (!club) return;
  clause_calls_.push_back({CLAUSE_CALL_RELEGATION, club->id, previous_division ? previous_division->id : -1});
  for_each_contracted(*this, club, [](STAFF_CONTRACT& k) {
    if (k.release_clauses[CLAUSE_RELEGATION] != CLAUSE_HELD) return;
    k.release_clauses[CLAUSE_RELEGATION] = CLAUSE_TRIGGERED;
    if (transfer_manager) transfer_manager->post_release_clause_news(&k, CLAUSE_RELEGATION);
  });
}

