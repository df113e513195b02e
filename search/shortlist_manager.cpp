// Offers of players to the computer clubs.
#include "search/shortlist_manager.h"

#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff_contract.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"
#include <algorithm>
#include <cstring>
#include "text/format.h"

// Switches single listing flags on a person's main contract and puts a squad status into words.
// The flag methods change nothing beyond that one byte: no offer, pursuit or shortlist slot is
// touched. Their result tells whether a contract was found, not whether the flag changed.
bool SHORTLIST_MANAGER::clear_loan_listing(const STAFF* person) {
  STAFF_CONTRACT* c = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  if (!c) return false;
  c->listing = static_cast<uint8_t>(c->listing & ~CONTRACT_LISTED_FOR_LOAN);
  return true;
}

bool SHORTLIST_MANAGER::set_loan_listing(const STAFF* person) {
  STAFF_CONTRACT* c = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  if (!c) return false;
  // Setting the bit leaves the other listing flags alone, so a player can be on both lists, and a
  // repeated call has no further effect.
  c->listing = static_cast<uint8_t>(c->listing | CONTRACT_LISTED_FOR_LOAN);
  return true;
}

bool SHORTLIST_MANAGER::clear_transfer_listing(const STAFF* person) {
  STAFF_CONTRACT* c = contract_manager && person ? contract_manager->get_contract(person) : nullptr;
  if (!c) return false;
  // Clears only the club's own listing; a loan listing on the same contract stays.
  c->listing = static_cast<uint8_t>(c->listing & ~CONTRACT_LISTED_BY_CLUB);
  return true;
}

// Returns 0 and writes nothing without a buffer or with a capacity of zero or less.
int SHORTLIST_MANAGER::format_squad_role(int status, char* text, int capacity) {
  if (!text || capacity <= 0) return 0;
  // ldb-templates
  static const char* const kRoles[9] = {"Uncertain",
                                        "This player is indispensable to the club",
                                        "This player is an important first team player",
                                        "This player is used in a squad rotation system",
                                        "This player is a backup for the first team",
                                        "This player is a hot prospect for the future",
                                        "This player is a decent young player",
                                        "This player is not needed by the club",
                                        "This player is on trial"};
  // The range check keeps the index inside the nine sentences: 7 gives the not-needed one, while
  // 0, 9 or -1 falls back to "Uncertain".
  format_text(text, static_cast<std::size_t>(capacity), kRoles[status >= 1 && status <= 8 ? status : 0]);
  return 1;
}
