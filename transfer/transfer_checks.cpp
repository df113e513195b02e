// The market's checks on a person's contract: what ending it early costs and whether he
// leaves on a free transfer when it runs out.
#include <algorithm>
#include <cstdint>

#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/reputation.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "transfer_checks";

const STAFF_CONTRACT* main_contract(const STAFF* person) {
  return contract_manager ? contract_manager->get_contract(person) : nullptr;
}

// The club of his main contract; a trial binds him to none.
const CLUB* contract_club(const STAFF_CONTRACT* c) {
  return c && contract_type(*c) != CONTRACT_TRIAL ? club_at(c->club) : nullptr;
}

}  // namespace

int32_t TRANSFER_MANAGER::get_contract_compensation(const STAFF* person, const CLUB* club) {
  if (!person || !club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const STAFF_CONTRACT* c = main_contract(person);
  if (!player_data_of(person)) {
    // Staff are paid up to the end of a fixed term. Someone with neither playing nor staff
    // data is owed nothing: his value would ask for this compensation again.
    if (!non_player_data_of(person) || !c || contract_type(*c) != CONTRACT_FIXED_TERM) return 0;
    const DATE end = c->end;
    const int64_t owed = int64_t{end.days_between(current_date)} * c->wage / 7;
    return static_cast<int32_t>(std::clamp<int64_t>(owed, 1000, 1000000));
  }
  if (person->age > 24 || !c || contract_type(*c) == CONTRACT_TRIAL) return 0;
  const CLUB* own = club_at(c->club);
  if (!own || !is_british_isles_nation(nation_of(club)) || !is_british_isles_nation(nation_of(own))) return 0;
  const DATE on = contract_type(*c) == CONTRACT_FIXED_TERM ? DATE(c->end) : current_date;
  if (staff_age_on(person, on) >= 24) return 0;
  return contract_manager ? contract_manager->compute_staff_value(person, own, 0, -1) : 0;
}

bool TRANSFER_MANAGER::free_agency_applies(const STAFF* person) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return false;
  }
  const NATION* nation = nation_of(contract_club(main_contract(person)));
  return !nation || is_brazil_or_european_nation(nation);
}
