// Club names in their forms, the linked second sides of Spanish, German and Portuguese
// clubs, and the small club questions the rest of the game asks.
#pragma once
#include <cstdint>

#include "database/db_date.h"

struct CLUB;
struct STAFF;

// Forms: 1 short, 2 short (reserve and under-age sides worded out), 3 long, 4 squad title.
// reserve names the club's reserve side (a national team's B side); quoted_b writes 'B'.
// The buffer must be longer than 70 bytes. Forms outside 1..4 give the empty text and 1.
int club_name(const CLUB* club, int reserve, char* buffer, int length, int form, int quoted_b);

// The club's linked side (is_first_team set to 1) or, for a linked side, its first team
// (is_first_team 0); none for every other club. With check a club whose linked-side flag
// is 0 has none. A first team whose side is not in the world loses its flag.
CLUB* linked_club(const CLUB* club, int* is_first_team, int check);
int is_linked_side(const CLUB* club);
// Sets every club's linked-side flag and trims each pair's squads to 48 players together.
void check_linked_clubs();
// Trims each linked side's squad against its first team's and moves its staff up.
void merge_linked_staff();
// The squad as 50 entries (100 with with_linked): with a linked side the players of both.
int club_squad_with_linked(const CLUB* club, STAFF** list, int with_linked);
// The non-playing staff, then those of the linked side; at most max entries.
int list_club_staff(const CLUB* club, STAFF** list, int max);

int is_second_national_team(const CLUB* club);
bool is_second_national_team_index(int32_t club);
// Whether the nation's second national team is an under-23 side (else under-21), which
// its names say. The national-teams store, a layer above, sets the answer when it is
// linked in; without it every second team is an under-21 side.
void set_under_23_lookup(bool (*lookup)(int32_t nation));
int club_has_reserve_side(const CLUB* club);

// Colour groups 1..10 of the well-known kit colours; any other colour is group 2.
int colour_group(LINK colour);
int colours_clash(LINK a, LINK b);
// What the seat records, a layer above, say of a seat: away (on holiday or nobody playing)
// and the two control choices. They set the look-up when they exist; without it every
// seat is at his desk and runs no side beyond his first team and senior squad.
struct HUMAN_SEAT_FLAGS {
  bool away = false;
  bool reserve_team = false;         // he also runs his club's reserve side
  bool all_national_teams = false;   // a national manager also runs the 'B' and under-21 sides
};
void set_human_seat_flags_lookup(HUMAN_SEAT_FLAGS (*lookup)(int seat));
HUMAN_SEAT_FLAGS human_seat_flags(int seat);
// 1 when the club's manager is a human manager's seat in use who runs the side asked for:
// senior_only (the first team, or a nation's senior squad) always, the club's reserve side
// only with his reserve-team choice, a national team's other squads only with his
// all-national-teams choice. An under-21 side that fails is asked again as its nation's
// senior team about the same manager (none: the senior team's), for another squad. Away
// managers count only with any_state. manager (when given) receives the human manager, seat
// (when given) his seat 0..15; none / -1 when the answer is 0. A null club is reported.
int is_human_managed_club(const CLUB* club, int any_state, int senior_only, STAFF** manager, int* seat);
// The same walk for the manager of the seat whose screen is being drawn (set by the seat
// records through set_drawing_seat_lookup): whether he runs the side; any national side
// counts, and senior_side stays as given on the way to the senior team.
int is_club_of_screen_manager(const CLUB* club, int include_inactive, int senior_side);
void set_drawing_seat_lookup(const STAFF* (*lookup)());
