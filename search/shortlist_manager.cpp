// Offers of players to the computer clubs.
#include "search/shortlist_manager.h"

void SHORTLIST_MANAGER::spread_interest(const STAFF* player, int) {
  if (player) ++offers_;
}
