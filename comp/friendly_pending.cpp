// Operations of the friendly competition that the pre-season programme completes; the
// block leaves with its own file.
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
