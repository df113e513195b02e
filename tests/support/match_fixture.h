// The league match the match tests play between two clubs of a division: on day 250 of
// 2000 at the home side's stadium, five substitutes named and three allowed.
#pragma once
#include <cstdint>

#include "comp/fixture.h"
#include "database/club.h"
#include "database/database.h"

inline FIXTURE test_league_fixture(int32_t division, int32_t home, int32_t away) {
  FIXTURE f = new_fixture();
  f.comp_id = division;
  f.home_id = home;
  f.away_id = away;
  f.stadium_id = db_clubs[home].stadium;
  f.day = 250;
  f.year = 2000;
  f.rules = 0x0035;
  return f;
}
