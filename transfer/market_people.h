// Who runs a club and which club a person's contract binds him to, as every part of the
// market asks it.
#pragma once
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/non_player.h"
#include "database/player.h"

namespace market_people {
// A manager on holiday still runs his club.
inline bool human(const CLUB* club) { return club && is_human_managed_club(club, 1, 1, nullptr, nullptr); }
// The club of his main contract; a trial binds him to none.
inline CLUB* owning_club(const STAFF* person) {
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  if (!c || contract_type(*c) == CONTRACT_TRIAL) return nullptr;
  return club_at(c->club);
}
inline bool on_loan(const STAFF* person) { return contract_manager && contract_manager->get_loan_contract(person); }
// The three reputations the news audience is judged by: a player's, else his staff data's.
struct REPUTATIONS {
  int home = 0, current = 0, world = 0;
};
inline REPUTATIONS reputations_of(const STAFF* person) {
  if (const PLAYER* p = player_data_of(person)) return {p->home_reputation, p->current_reputation, p->world_reputation};
  if (const NON_PLAYER* n = non_player_data_of(person)) return {n->home_reputation, n->current_reputation, n->world_reputation};
  return {};
}

inline int32_t continent_of_nation(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n ? n->continent : -1;
}

}  // namespace market_people
