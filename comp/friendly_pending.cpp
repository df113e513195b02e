// Operations of the friendly competition that the pre-season programme and the
// international dates complete; each block leaves with its own file.
#include "comp/friendly.h"

// The pre-season programme and the tournaments.
FRIENDLY_TOURNAMENT* FRIENDLY::new_tournament_entry(const CLUB*, int, int, int, int, int, int,
                                                    CLUB* const[FRIENDLY_TOURNAMENT_CLUBS], const char*) {
  return nullptr;
}
void FRIENDLY::create_tournament(FRIENDLY_TOURNAMENT*, int, const CLUB*) {}
void FRIENDLY::send_tournament_invitations(FRIENDLY_TOURNAMENT*) {}
void FRIENDLY::change_invitation(const CLUB*, int) {}
void FRIENDLY::cancel_tournament(FRIENDLY_TOURNAMENT*, int) {}
void FRIENDLY::build_preseason_programme() {}
void FRIENDLY::announce_planned_friendlies() {}

// The international dates.
void FRIENDLY::build_international_dates() {}
void FRIENDLY::compute_international_dates() {}
void FRIENDLY::build_nation_order() {}
void FRIENDLY::build_excluded_pairs() {}
void FRIENDLY::international_daily() {}
void FRIENDLY::arrange_international_friendlies(int, int) {}
bool FRIENDLY::is_excluded_pair(int32_t, int32_t) const { return false; }
