// The world club cup: one match each December at the host nation's national stadium
// between the European and the South American club champions. The Libertadores winner
// takes the South American place once its final is played. Also the base of the
// inter-American cup, a tie of two continents' champions too.
#pragma once
#include <cstdint>

#include "comp/national_shared.h"

struct CLUB;

// The club of a continent's place in a one-match club cup, always a club of the
// continent. While the continent's club competitions run in this game (or in the edition
// of 2000) it is the champions competition's last winner; none is reported and leaves the
// place empty. Otherwise, or when the history names a club of another continent, it is the
// strongest club of the continent above the reputation, shuffled among the top tenth;
// without one, reported while the continent has clubs, the last winner of the continent
// all the same (none: the place stays empty).
CLUB* continental_champion_place(int32_t continent, int32_t champions_comp, int16_t above_reputation, int16_t year,
                                 const char* source);
// Whether the continent has a club that can play a club cup.
bool continent_has_clubs(int32_t continent);
// The clubs (no national teams) of the continent's nations with a reputation above the
// value, ordered by reputation with the top tenth shuffled; the first, or none.
CLUB* strongest_club_of_continent(int32_t continent, int16_t above_reputation);
// Whether a team of the cup's list has won it; an edition that ended without a match
// (a place left empty) records no history entry, which would hide the last real winner.
bool cup_has_winner(const CUP& cup);
// Whether the two-club cup still waits for a club in an empty place, and (lapsed) whether
// its match day has passed, which ends the edition without a winner.
bool cup_waits_for_club(const CUP& cup, bool* lapsed);

// One place of a champions' tie: the continent, its champions competition (index globals,
// read when the place is filled) and the reputation its fallback clubs must pass.
struct CHAMPIONS_PLACE {
  const int32_t* continent;
  const int32_t* champions_comp;
  int16_t above_reputation;
};

// A cup of one tie between the champions of two continents, each place filled as
// continental_champion_place says.
class CHAMPIONS_TIE_CUP : public NAT_CUP {
 public:
  // The final class calls construct() once the object is whole.
  CHAMPIONS_TIE_CUP(int16_t year, COMP_RECORD* record, const char* source, uint8_t ruling_body,
                    const CHAMPIONS_PLACE (&places)[2], const NAT_CUP_ROW& round, int first_month);

  // A missing champion leaves its place empty (for a winner handed in later).
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // A place still empty on the match day ends the edition without a winner.
  bool is_complete(int with_stages, int flag) override;
  void record_winners() override {
    if (cup_has_winner(*this)) NAT_CUP::record_winners();
  }

 private:
  CHAMPIONS_PLACE places_[2];
  NAT_CUP_ROW round_;
  int first_month_;
};

class WORLD_CLUB_CUP final : public CHAMPIONS_TIE_CUP {
 public:
  // Place 0 the European club, place 1 the South American one.
  WORLD_CLUB_CUP(int16_t year, COMP_RECORD* record);
};
