#include "screens/player_availability.h"

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/staff_contract.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "people/national_teams.h"
#include "transfer/transfer_manager.h"

int is_player_available_for_fixture(const STAFF* person, const FIXTURE* fixture, const CLUB* club, const DATE* date) {
  if (!person) return 0;
  if (!fixture) return 1;
  if (!club || !date) return 0;
  if (injury_manager && injury_manager->get_injury_state(person) == INJURY_STATE_OUT) return 0;
  if (contract_manager && contract_manager->get_loan_contract(person)) {
    const STAFF_CONTRACT* main = contract_manager->get_contract(person);
    if (main && main->club == club->id) return 0;
  }
  if (transfer_manager && transfer_manager->check_player_eligible(person, fixture)) return 0;
  if (player_international_status(person, *date, club)) return 0;
  if (discipline && discipline->is_player_suspended(person, fixture->comp_id, 1, nullptr)) return 0;
  return transfer_manager && transfer_manager->lacks_work_permit(person, club, 0) ? 0 : 1;
}
