// The ranked list both continental seedings choose their entrants from: every club of the
// seeding's nations with its last-season standing, nation by nation, best first.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct NATION;

struct SEEDING_CANDIDATE {
  CLUB* club = nullptr;
  int32_t nation_id = -1;
  int8_t reputation_band = 0;        // the club's reputation / 500; -1 only in a search key
  int16_t division_reputation = -1;  // of the club's last-season division, -1 none
  int8_t league_position = 127;      // in that division; 127 none
  bool abroad = false;               // that division is another nation's, his own played
};

// Nation id ascending; then, unless either band is -1 (a key that matches any candidate
// of its nation), the clubs of the nation's own leagues before those that played abroad,
// the stronger last-season division first, the better position, the higher reputation
// band.
int compare_seeding_candidates(const SEEDING_CANDIDATE& a, const SEEDING_CANDIDATE& b);

// The candidates of every club that has a nation the filter takes and is neither a
// national team nor a reserve (B) side, sorted by compare_seeding_candidates. Each club's
// next-season European place becomes -1 (and each is passed to on_club, when given); a
// last-season division of a nation whose leagues are not played is cleared once its
// candidate holds it. Empty after a report when the list cannot be allocated.
std::vector<SEEDING_CANDIDATE> collect_seeding_candidates(bool (*takes_nation)(const NATION* nation),
                                                          void (*on_club)(CLUB* club) = nullptr);

// The n-th candidate (from 1) of the nation, counting only those not skipped: with
// skip_taken a club that already has a European place, with skip_human one a human
// manager runs. None when the nation has fewer.
SEEDING_CANDIDATE* find_seeding_candidate(std::vector<SEEDING_CANDIDATE>& list, int32_t nation_id, int n,
                                          bool skip_taken, bool skip_human);
