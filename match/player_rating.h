// How much a player is worth in a position for a club: the match engine's rating.
#pragma once

struct CLUB;
struct STAFF;

// Selection flags of rate_player_for_club.
constexpr int RATE_POSITION_ONLY = 2048;

// The player's worth in the position (a position code of tactics/formation.h) for
// the club: his ability scaled by his rating for the position, 0 for no player or an
// unknown position.
int rate_player_for_club(const STAFF* person, int position, int flags, const CLUB* club, int slot, int extra);

// The player's ability as the viewer judges it: mode 1 his potential, 2 his ability. No
// judgement blurs it yet.
int get_perceived_ability(const STAFF* viewer, const STAFF* person, const CLUB* club, int mode, int extra);
