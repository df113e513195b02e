// Offers of players to the computer clubs.
#include "search/shortlist_manager.h"

#include "database/club.h"
#include "database/database.h"
#include "database/staff_contract.h"
#include "text/format.h"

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
  format_text(text, static_cast<std::size_t>(capacity), kRoles[status >= 1 && status <= 8 ? status : 0]);
  return 1;
}
