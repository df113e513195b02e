/*
 * Turns a fixture's ids into records, builds its date, and makes and compares whole fixtures byte
 * by byte, which works because the packed record has no padding.
 */
#include "comp/fixture.h"

#include <cstring>

#include "database/database.h"

COMP_RECORD* FIXTURE::comp() const { return comp_at(comp_id); }
STADIUM* FIXTURE::stadium() const { return stadium_at(stadium_id); }
CLUB* FIXTURE::home() const { return club_at(home_id); }
CLUB* FIXTURE::away() const { return club_at(away_id); }

DATE FIXTURE::date() const {
  DATE d;
  d.set(day, year);
  return d;
}

FIXTURE new_fixture() {
  FIXTURE f;
  std::memset(&f, 0, sizeof f);
  f.comp_id = f.stadium_id = f.match_number = f.home_id = f.away_id = -1;
  f.referee = -1;
  f.broadcast = 255;
  f.home_first_team = f.away_first_team = 1;
  f.stage = -1;
  // Ten bytes from offset 67 to 76, home_goals through away_aggregate; a reordered field would
  // break this.
  std::memset(&f.home_goals, FIXTURE_NO_RESULT, 10);
  return f;
}

bool same_fixture(const FIXTURE& a, const FIXTURE& b) {
  FIXTURE x = a, y = b;
  x.comp_slot = x.stadium_slot = x.home_slot = x.away_slot = 0;
  y.comp_slot = y.stadium_slot = y.home_slot = y.away_slot = 0;
  return std::memcmp(&x, &y, sizeof x) == 0;
}
