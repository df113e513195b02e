/*
 * Moves clubs between the continental club cups, credits European points, and empties or sets up a
 * cup's edition. The functions work directly on the CUP's own arrays, so pointers and counts must
 * change together. clear_club_cup_for_next_year() leaves no team list, and hand_club_into_cup()
 * refuses a cup in that state.
 */
#include "comp/international/club_cups.h"

#include <algorithm>
#include <new>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/fixture.h"
#include "comp/uefa_seeding.h"
#include "database/database.h"
#include "database/index_globals.h"

bool hand_club_into_cup(CUP& cup, CLUB& club, int place, uint8_t entrant_status, int32_t european_comp) {
  if (!cup.cup_teams || place < 0 || place >= cup.team_count) return false;
  if (cup.entrant_count >= cup.entrant_capacity) {
    // The list doubles from a minimum of 8: 0 becomes 8, 8 becomes 16. A capacity of 16384 cannot
    // grow, as 32768 does not fit an int16_t. The cup is untouched until the new array exists.
    const int capacity = std::max(8, cup.entrant_capacity * 2);
    if (capacity > INT16_MAX) return false;
    ENTRANT* grown = new (std::nothrow) ENTRANT[static_cast<std::size_t>(capacity)];
    if (!grown) return false;
    for (int i = 0; i < cup.entrant_count; ++i) grown[i] = cup.entrants[i];
    delete[] cup.entrants;
    cup.entrants = grown;
    cup.entrant_capacity = static_cast<int16_t>(capacity);
  }
  CUP_TEAM& team = cup.cup_teams[place];
  team.club = club.id;
  team.seed = 0;
  team.status = 0;
  cup.entrants[cup.entrant_count++] = ENTRANT{club.id, entrant_status, 0};
  if (european_comp >= 0) club.european_comp = european_comp;
  return true;
}

void add_european_match_points(const FIXTURE& fixture) {
  if (!uefa_seeding || !fixture.is_played()) return;
  const CLUB* home = fixture.home();
  const CLUB* away = fixture.away();
  if (!home || !away) return;
  const int h = fixture.has_extra_time() ? fixture.home_goals_aet : fixture.home_goals;
  const int a = fixture.has_extra_time() ? fixture.away_goals_aet : fixture.away_goals;
  if (h == a) {
    uefa_seeding->add_points(nation_at(home->nation), 1);
    uefa_seeding->add_points(nation_at(away->nation), 1);
  } else {
    uefa_seeding->add_points(nation_at(h > a ? home->nation : away->nation), 2);
  }
}

int process_european_cup_fixture(CUP& cup, const FIXTURE* fixture, const MATCH_RECORD* match) {
  if (fixture) add_european_match_points(*fixture);
  // The qualified call runs CUP's own step whatever the cup's class, so a derived
  // process_fixture() may call this function without coming back to itself.
  return cup.CUP::process_fixture(fixture, match);
}

void clear_club_cup_for_next_year(CUP& cup) {
  cup.CUP::next_edition();
  cup.free_tie_table();
  delete[] cup.cup_teams;
  cup.cup_teams = nullptr;
  cup.team_count = 0;
  delete[] cup.rounds;
  cup.rounds = nullptr;
  cup.round_count = 0;
  // The capacity goes to 0 with the pointer, which makes the next club handed in allocate a new
  // list instead of writing through null.
  delete[] cup.entrants;
  cup.entrants = nullptr;
  cup.entrant_count = cup.entrant_capacity = 0;
  if (cup.stats) cup.stats->start_new_edition(1);
  ++cup.year;
  cup.current_round = 0;
  cup.drawn_rounds = 0;
  cup.spare_byte = 0;
}

bool set_up_club_cup_rounds(CUP& cup) {
  if (cup.setup_edition() != 1 || cup.map_fixture_tree() != 1) return false;
  cup.rank_teams();
  return true;
}

bool world_fills_european_cups() {
  // 71 champions-cup, 118 UEFA-cup and 60 Intertoto clubs.
  constexpr int kFields = 71 + UEFA_CUP_ENTRANTS_MAX + INTERTOTO_ENTRANTS;
  int clubs = 0;
  // National teams stand at the end of the club array and are left out. Counting stops as soon as
  // the fields are filled.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && clubs < kFields; ++c) {
    const NATION* nation = nation_at(db_clubs[c].nation);
    clubs += nation && nation->continent == idx::EUROPE;
  }
  return clubs >= kFields;
}
