// The team sheet a match manager writes back when the match is over. Kept apart from the
// set-up, so that the match players' own tests, which run without the engine, can hold
// match managers.
#include "database/database.h"
#include "match/match_man.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "tactics/tactics_manager.h"

bool human_runs_second_sides(const CLUB* club) {
  STAFF* human = nullptr;
  if (!is_human_managed_club(club, 1, 1, &human, nullptr) || !human) return false;
  const HUMAN_MANAGER_RECORD* r = human_manager_of(human);
  if (!r) return false;
  return is_national_team(club) ? r->all_national_teams_control != 0 : r->controls_reserve_team();
}

MATCH_MANAGER::~MATCH_MANAGER() {
  if (!club || !tactics_manager || !sheet_copied) return;
  if (reserve_side == 1 && is_human_managed_club(club, 1, 1, nullptr, nullptr) && !human_runs_second_sides(club)) return;
  tactics_manager->store_team_sheet(club, &team_sheet, human_sheet);
}
