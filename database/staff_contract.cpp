#include "database/staff_contract.h"

namespace {
CONTRACT_LOOKUP g_lookup;
}

void set_contract_lookup(const CONTRACT_LOOKUP& lookup) { g_lookup = lookup; }

bool contracts_running() { return g_lookup.running && g_lookup.running(); }

const STAFF_CONTRACT* main_contract_of(const STAFF* person) { return g_lookup.main ? g_lookup.main(person) : nullptr; }

const STAFF_CONTRACT* loan_contract_of(const STAFF* person) { return g_lookup.loan ? g_lookup.loan(person) : nullptr; }

const STAFF_CONTRACT* contract_with_club(const STAFF* person, const CLUB* club) {
  return g_lookup.with_club ? g_lookup.with_club(person, club) : nullptr;
}
