// The contracts a new game starts with, built from the people table.
#include <algorithm>
#include <cstring>

#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "people/familiarity.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// Club jobs held under a club contract: none given, the assistant, the coaching and
// medical staff, the scouts and every playing job.
bool holds_club_contract(int job) {
  switch (job) {
    case 0: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 15:
      return true;
    default:
      return false;
  }
}

// An end date left empty in the data: a day early in the month after the club's season
// ends, one to six years ahead; then never within the first eight weeks of the game.
DATE club_contract_end(const CONTRACT_MANAGER& manager, const STAFF* person, const CLUB* club) {
  DATE end = person->contract_end;
  if (end.same_day_as(UNSET_RECORD_DATE)) {
    const int month = manager.get_season_end_month(club);
    const int day = 1 + get_random(28);
    const int years = 1 + get_random(6);
    end = DATE(day, month, current_date.get_year() + years, -1);
  }
  const DATE earliest = game_start_date.add_weeks(8);
  while (end.is_before(earliest)) end = end.add_weeks(52);
  return end;
}

}  // namespace

STAFF_CONTRACT* CONTRACT_MANAGER::add_contract(const STAFF* person, const CLUB* club, int32_t value) {
  STAFF_RUNTIME* e = person_entry(person);
  if (!e || !club) return nullptr;
  // A new main contract leaves no slot behind that still names him.
  free_slot(e->main_contract);
  e->main_contract = -1;
  const int32_t slot = get_free_staff_contract_space(true);
  STAFF_CONTRACT* c = at(slot);
  if (!c) return nullptr;
  c->person = person->id;
  c->club = club->id;
  c->init_from_database(person, value);
  e->main_contract = slot;
  // His record carries the wage the contract pays.
  staff_at(person->id)->wage = c->wage;
  return c;
}

STAFF_CONTRACT* CONTRACT_MANAGER::add_contract(const STAFF* person, int32_t value) {
  const CLUB* club = club_of(person);
  return add_contract(person, club ? club : national_team_of(person), value);
}

int CONTRACT_MANAGER::initialise_all_staff_contracts() {
  clear_person_slots();
  contracts_.reserve(static_cast<std::size_t>(people_));
  int made = 0;
  for (int32_t i = 0; i < people_ && i < db_staff_count; ++i) {
    STAFF* p = &db_staff[i];
    if (STAFF_RUNTIME* e = person_entry(p)) e->flags = static_cast<uint8_t>(e->flags & ~0x80);
    CLUB* own = club_at(p->club);
    p->value = compute_staff_value(p, own, 1, -1);
    if (own) p->contract_end = club_contract_end(*this, p, own);
    if (club_at(p->national_team) && p->national_contract_end.same_day_as(UNSET_RECORD_DATE)) {
      const int years = 1 + get_random(5);
      p->national_contract_end = DATE(10, 5, current_date.get_year() + years, -1);
    }
    const CLUB* employer = nullptr;
    if (own && holds_club_contract(p->club_job))
      employer = own;
    else if (!own && club_at(p->national_team) && p->national_job != 0 && p->national_job != 11)
      employer = club_at(p->national_team);
    else
      continue;
    STAFF_CONTRACT* stored = add_contract(p, employer, p->value);
    if (!stored) continue;
    ++made;
    if (const PLAYER* pd = employer == own ? player_data_of(p) : nullptr) {
      const int number = pd->squad_number;
      stored->squad_number = static_cast<int8_t>(-std::clamp(number, 1, 50));
    }
  }
  return made;
}
