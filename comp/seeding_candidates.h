// The ranked list both continental seedings choose their entrants from: every club of the
// seeding's nations with its last-season standing, nation by nation, best first.
#pragma once
#include <cstdint>

struct CLUB;
struct NATION;

struct SEEDING_CANDIDATE {
  CLUB* club;
  int32_t nation_id;
  int8_t reputation_band;        // reputation / 500
  int16_t division_reputation;   // of the last-season division, -1 none
  int8_t league_position;        // last-season position, 127 without a division
};
// Nation id ascending, then division reputation descending, league position ascending,
// reputation band descending.
int compare_seeding_candidates(const SEEDING_CANDIDATE& a, const SEEDING_CANDIDATE& b);

// Fills out (room for every club) with a candidate for each club that has a nation the
// filter takes and is not a national team, sorted; the count. Each such club's European
// place becomes -1 and its index goes to on_club when one is given; a last-season
// division of a nation whose leagues are not played is cleared once its candidate holds it.
int32_t collect_seeding_candidates(SEEDING_CANDIDATE* out, bool (*takes_nation)(const NATION* nation),
                                   void (*on_club)(int32_t club_index) = nullptr);

// The n-th (from 1) candidate of the nation that is not skipped (with skip_taken a club
// that has a European place, with skip_human one a human manager runs), or none.
CLUB* find_seeding_candidate(const SEEDING_CANDIDATE* list, int32_t count, int32_t nation_id, int n,
                             bool skip_taken, bool skip_human);
