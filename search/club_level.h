// How high a club stands, on the scale of the player ratings it is compared with.
#pragma once

struct CLUB;
struct STAFF;

// The club's level figure; 0 for no club. The target (none here) is the player a caller
// weighs against the club.
int compute_club_level(const CLUB* club, const void* unused, const STAFF* target);
