// The world club cup: one match each December at the host nation's national stadium
// between the European and the South American club champions. The Libertadores winner
// takes the South American place once its final is played.
#pragma once
#include <cstdint>

#include "comp/national_shared.h"

struct CLUB;

// The club of a continent's place in a one-match club cup. While the continent's club
// competitions run in this game (or in the edition of 2000) it is the champions
// competition's last winner; none is reported and leaves the place empty. Otherwise it is
// the strongest club of the continent above the reputation, shuffled among the top tenth;
// without one, reported, the last winner all the same.
CLUB* continental_champion_place(int32_t continent, int32_t champions_comp, int16_t above_reputation, int16_t year,
                                 const char* source);
// The clubs (no national teams) of the continent's nations with a reputation above the
// value, ordered by reputation with the top tenth shuffled; the first, or none.
CLUB* strongest_club_of_continent(int32_t continent, int16_t above_reputation);

// Whether a team of the cup's list has won it; an edition that ended without a match
// (a place left empty) records no history entry, which would hide the last real winner.
bool cup_has_winner(const CUP& cup);

// Whether the two-club cup still waits for a club in an empty place, and (lapsed) whether
// its match day has passed, which ends the edition without a winner.
bool cup_waits_for_club(const CUP& cup, bool* lapsed);

class WORLD_CLUB_CUP final : public NAT_CUP {
 public:
  WORLD_CLUB_CUP(int16_t year, COMP_RECORD* record);

  // Place 0 the European club, place 1 the South American one; a missing champion leaves
  // its place empty for the Libertadores winner to take.
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // A place still empty on the match day ends the edition without a winner.
  bool is_complete(int with_stages, int flag) override;
  void record_winners() override {
    if (cup_has_winner(*this)) NAT_CUP::record_winners();
  }
};
