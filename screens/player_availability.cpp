/*
 * Decides whether a player can appear in a fixture by running six separate tests and joining their
 * answers. The tests are function pointers in one shared table, filled with the real services on
 * first use; player_absence reads that table on each call, and is_player_available_for_fixture
 * reduces the result to 1 or 0.
 */
#include "screens/player_availability.h"

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/staff_contract.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "people/national_teams.h"
#include "transfer/transfer_manager.h"

PLAYER_ABSENCE_TESTS real_player_absence_tests() {
  PLAYER_ABSENCE_TESTS t{};
  t.international = [](const STAFF* p, const DATE& date, const CLUB* club) {
    return player_international_status(p, date, club) != nullptr;
  };
  // A loan contract alone is not enough: the main contract must be with this club. For the
  // borrowing club the same player is not loaned out.
  t.loaned_out = [](const STAFF* p, const CLUB* club) {
    if (!contract_manager || !contract_manager->get_loan_contract(p)) return false;
    const STAFF_CONTRACT* main = contract_manager->get_contract(p);
    return main && main->club == club->id;
  };
  t.ineligible = [](const STAFF* p, const FIXTURE* f) -> uint8_t {
    return transfer_manager ? transfer_manager->check_player_eligible(p, f) : 0;
  };
  // Reads the fixture without a check, so player_absence must not be called with a null one.
  t.banned = [](const STAFF* p, const FIXTURE* f) {
    return discipline && discipline->is_player_suspended(p, f->comp_id, 1, nullptr);
  };
  t.injured = [](const STAFF* p) {
    return injury_manager && injury_manager->get_injury_state(p) == INJURY_STATE_OUT;
  };
  t.no_permit = [](const STAFF* p, const CLUB* club) {
    return transfer_manager && transfer_manager->lacks_work_permit(p, club, 0);
  };
  return t;
}

PLAYER_ABSENCE_TESTS& player_absence_tests() {
  // Returned by reference, so a replaced test stays in force for later calls.
  static PLAYER_ABSENCE_TESTS tests = real_player_absence_tests();
  return tests;
}

PLAYER_ABSENCE player_absence(const STAFF* person, const FIXTURE* fixture, const CLUB* club, const DATE& date) {
  const PLAYER_ABSENCE_TESTS& t = player_absence_tests();
  PLAYER_ABSENCE a;
  a.international = t.international(person, date, club);
  a.loaned_out = t.loaned_out(person, club);
  a.ineligible = t.ineligible(person, fixture);
  a.banned = t.banned(person, fixture);
  a.injured = t.injured(person);
  a.no_permit = t.no_permit(person, club);
  return a;
}

int is_player_available_for_fixture(const STAFF* person, const FIXTURE* fixture, const CLUB* club, const DATE* date) {
  if (!person) return 0;
  if (!fixture) return 1;
  if (!club || !date) return 0;
  return player_absence(person, fixture, club, *date).any() ? 0 : 1;
}
