// The tiny world's squads are small: a test's club takes players of third clubs (neither
// it nor the kept club, no national team) until it has the number asked for.
#pragma once
#include <gtest/gtest.h>

#include "database/club.h"
#include "database/database.h"

inline int club_player_count(const CLUB* c) {
  int n = 0;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) n += player_data_of(staff_at(c->squad[k])) != nullptr;
  return n;
}

inline void borrow_players(CLUB* club, int32_t kept_club, int wanted) {
  for (int32_t c = 0; c < db_club_count && club_player_count(club) < wanted; ++c) {
    CLUB& donor = db_clubs[c];
    if (&donor == club || donor.id == kept_club || is_national_team(&donor)) continue;
    for (int k = 0; k < CLUB_SQUAD_SIZE && club_player_count(club) < wanted; ++k) {
      STAFF* p = staff_at(donor.squad[k]);
      if (!player_data_of(p)) continue;
      int free_slot = 0;  // the squad is packed: by index, never by reference
      while (free_slot < CLUB_SQUAD_SIZE && club->squad[free_slot] != NO_LINK) ++free_slot;
      ASSERT_LT(free_slot, CLUB_SQUAD_SIZE);
      club->squad[free_slot] = p->id;
      donor.squad[k] = NO_LINK;
      p->club = club->id;
    }
  }
}
