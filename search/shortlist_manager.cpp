// Offers of players to the computer clubs.
#include "search/shortlist_manager.h"

#include "database/club.h"
#include "database/database.h"
#include "database/staff_contract.h"

void SHORTLIST_MANAGER::spread_interest(const STAFF* player, int) {
  if (player) ++offers_;
}

uint8_t SHORTLIST_MANAGER::club_state(const CLUB* club) const {
  if (!club || club->id < 0 || static_cast<std::size_t>(club->id) >= club_states_.size()) return 0;
  return club_states_[static_cast<std::size_t>(club->id)];
}

void SHORTLIST_MANAGER::set_club_state(const CLUB* club, uint8_t state) {
  if (!club || club->id < 0) return;
  const auto at = static_cast<std::size_t>(club->id);
  if (at >= club_states_.size()) club_states_.resize(at + 1, 0);
  club_states_[at] = state;
}

int SHORTLIST_MANAGER::get_interest_level(const STAFF* person, const CLUB* club) const {
  if (!club) return SQUAD_STATUS_NOT_NEEDED;
  if (const STAFF_CONTRACT* c = contract_with_club(person, club)) return squad_status(*c);
  return default_squad_status(person, club);
}

float SHORTLIST_MANAGER::rate_player_for_club(const STAFF* person, const CLUB*, int, int, int,
                                              uint32_t* reasons) const {
  if (reasons) *reasons = 0;
  return player_data_of(person) ? 3.5f : 0.0f;
}

float SHORTLIST_MANAGER::rate_job_interest(const STAFF* person, const CLUB*, int) const {
  return person ? 3.5f : 0.0f;
}
