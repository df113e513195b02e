// Who runs a club and which club a person's contract binds him to, as every part of the
// market asks it.
#pragma once
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"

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
}  // namespace market_people
