// How high a club stands, on the scale of the player ratings it is compared with.
#pragma once
#include <cstdint>

struct CLUB;

// The standard a player must reach to be worth the club's while (never below 500): its
// reputation, crowd, division and continental competition make a base figure (halved for
// a club that is not professional), mapped onto the ability scale and then adjusted for a
// short squad and the club's money. base_out (optional) receives the base; base_override
// (optional) stands in for the base and leaves the squad and money out. 0 for no club.
int compute_club_level(const CLUB* club, int32_t* base_out, const int16_t* base_override);
