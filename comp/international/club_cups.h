// What the continental club cups do to one another: a club handed on from one cup into a
// place of another's team list, and the European coefficient points of a played match.
#pragma once
#include <cstdint>

class CUP;
struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;

// Writes the club into team-list place `place` of the cup (seed and outcome 0), appends it
// to the cup's entrant list with the status (growing the list when it is full) and gives
// the club that cup's competition as its European one (`european_comp`, -1 leaves it).
// False, changing nothing, for a place outside the team list or a list that cannot grow.
bool hand_club_into_cup(CUP& cup, CLUB& club, int place, uint8_t entrant_status, int32_t european_comp);

// The European coefficient of a played match: 2 points to the winner's nation, 1 to each
// on a draw; the goals after extra time count when it was played, a shoot-out is a draw.
// Nothing without a running seeding or for an unplayed fixture.
void add_european_match_points(const FIXTURE& fixture);

// The played-fixture step of the UEFA and Intertoto cups: the match's European points,
// then the cup settles the tie.
int process_european_cup_fixture(CUP& cup, const FIXTURE* fixture, const MATCH_RECORD* match);

// A club cup's edition emptied for the next year: its tie tree, team list, round table and
// entrants let go, a new statistics edition, the year on by one, the first round current
// and the stopped mark (the spare byte, which the cup file saves) cleared.
void clear_club_cup_for_next_year(CUP& cup);
// The round table of the cup's set-up, its tie tree and the provisional positions; false
// (nothing reported) when the set-up or the tree fails.
bool set_up_club_cup_rounds(CUP& cup);
// Whether the world holds clubs enough in Europe for the European club cups' whole fields
// (champions cup, UEFA cup and Intertoto cup together). A smaller world cannot fill them,
// which is no fault of the game: its cups play no edition and say nothing.
bool world_fills_european_cups();
