/*
 * Forwards contract questions to callbacks in one shared table, answering false or null while a
 * callback is unset, and grades a player's squad status by reputation, age and potential.
 */
#include "database/staff_contract.h"

#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/club.h"

namespace {
CONTRACT_LOOKUP g_lookup;
}

// Replaces the whole table, so a callback left null in the new one is unset again.
void set_contract_lookup(const CONTRACT_LOOKUP& lookup) { g_lookup = lookup; }

bool contracts_running() { return g_lookup.running && g_lookup.running(); }

const STAFF_CONTRACT* main_contract_of(const STAFF* person) { return g_lookup.main ? g_lookup.main(person) : nullptr; }

const STAFF_CONTRACT* loan_contract_of(const STAFF* person) { return g_lookup.loan ? g_lookup.loan(person) : nullptr; }

const STAFF_CONTRACT* contract_with_club(const STAFF* person, const CLUB* club) {
  return g_lookup.with_club ? g_lookup.with_club(person, club) : nullptr;
}

int default_squad_status(const STAFF* person, const CLUB* club) {
  const PLAYER* pd = player_data_of(person);
  if (!pd || !club) return SQUAD_STATUS_NOT_NEEDED;
  const int r = pd->current_reputation, c = club->reputation, age = person->age;
  // Tests run from best to worst; a 34-year-old above the club's reputation falls through to first
  // team.
  if (r > c && age >= 24 && age <= 33) return SQUAD_STATUS_KEY;
  if (r > 0.75 * c && age >= 21) return SQUAD_STATUS_FIRST_TEAM;
  if ((r > 0.5 * c && age >= 17) || age >= 25) return SQUAD_STATUS_BACKUP;
  // For a club of 6000 the bar is 4500: potential 91 gives 4550 and passes, 90 fails.
  if (pd->potential_ability * 50 > 0.75 * c) return SQUAD_STATUS_PROSPECT;
  return SQUAD_STATUS_YOUNGSTER;
}
