// Offers of players to the computer clubs.
#include "search/shortlist_manager.h"

#include "database/club.h"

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
