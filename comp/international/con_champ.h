// The CONCACAF champions cup: eight clubs of North and Central America in three rounds of
// single matches in the autumn, extra time and penalties deciding a level match. Its
// clubs are chosen on the first day of the edition: two of the major league, two Mexican,
// three Central American and one of the zone's other nations.
#pragma once
#include "comp/national_shared.h"

// The major league's two clubs of the continental cups (the champions cup and the
// Merconorte cup): its last champion and the last
// open cup winner (the league's runner-up in the champion's place when one club won
// both); without an open cup winner the two strongest of the league's first twelve
// clubs. A history club that cannot play a club competition (an all-star side) counts
// as none. False when the league has too few, with those it has; reported under the
// source unless it is null.
bool american_major_league_entrants(CLUB* out[2], const char* source);

class CON_CHAMP final : public NAT_CUP {
 public:
  CON_CHAMP(int16_t year, COMP_RECORD* record);

  // The eight places by nation; false after a report when a pool is too small.
  bool choose_entrants() override;
  // The first daily-chain step of an edition whose first place is empty chooses the clubs.
  bool daily_update(const DATE& date, int flag) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // A world without clubs of the zone's smaller nations (beyond the United States and
  // Mexico) plays no edition and says nothing; one with too few is reported.
  bool world_has_entrants() override;
  void next_edition() override;
  void record_winners() override;

 private:
  // An empty list of eight places with the edition's tie tree.
  void await_teams();
};
