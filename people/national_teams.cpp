// The national-teams store and the human-managed club test.
#include "people/national_teams.h"

#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"

NATIONAL_TEAMS* national_teams = nullptr;

NATIONAL_TEAMS::NATIONAL_TEAMS(int32_t nations)
    : under_23_(static_cast<std::size_t>(nations > 0 ? nations : 0), 0) {}

uint8_t NATIONAL_TEAMS::is_under_23(int32_t nation) const {
  return nation >= 0 && nation < static_cast<int32_t>(under_23_.size()) ? under_23_[static_cast<std::size_t>(nation)]
                                                                        : 0;
}

void NATIONAL_TEAMS::set_under_23(int32_t nation, uint8_t value) {
  if (nation >= 0 && nation < static_cast<int32_t>(under_23_.size())) under_23_[static_cast<std::size_t>(nation)] = value;
}

void create_national_teams() {
  destroy_national_teams();
  national_teams = new NATIONAL_TEAMS(db_nation_count);
}

void destroy_national_teams() {
  delete national_teams;
  national_teams = nullptr;
}

bool is_international_tournament(const COMP_RECORD* record) {
  if (!record) return false;
  for (int32_t key : {FIFA_WORLD_CUP, FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, EUROPEAN_FOOTBALL_CHAMPIONSHIP,
                      COPA_AMERICA, AFRICAN_CUP_OF_NATIONS, ASIAN_CUP, OCEANIA_NATIONS_CUP,
                      FOOTBALL_TOURNAMENT_OF_THE_ASIAN_GAMES, CONFEDERATIONS_CUP})
    if (key >= 0 && record->id == key) return true;
  return false;
}

namespace {
STAFF* human_manager_of(const CLUB* club, int any_state) {
  if (!club || !is_seat_index(club->manager)) return nullptr;
  STAFF* m = staff_at(club->manager);
  if (!m) return nullptr;
  return any_state || m->seat_state == SEAT_ACTIVE ? m : nullptr;
}
}  // namespace

int is_human_managed_club(const CLUB* club, int any_state, int senior_only, STAFF** manager, int* seat) {
  if (manager) *manager = nullptr;
  if (seat) *seat = -1;
  if (!club) return 0;
  STAFF* m = human_manager_of(club, any_state);
  if (!m && is_second_national_team_index(club->id)) {
    const int32_t nation = club->id - (db_club_count - db_nation_count);
    m = human_manager_of(club_at(first_national_team_index(nation)), any_state);
  }
  if (!m && !senior_only && is_linked_side(club)) m = human_manager_of(linked_club(club, nullptr, 1), any_state);
  if (!m) return 0;
  if (manager) *manager = m;
  if (seat) *seat = m->id - (db_staff_count - HUMAN_SEATS);
  return 1;
}
