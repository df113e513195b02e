// The text of a player's positions from his position ratings.
#pragma once

struct PLAYER;

constexpr int POSITION_TEXT_MIN = 30;

// Styles: 1 short codes ("D/DM RC"), 2 words with sides in brackets, 3 words without
// sides, 4 a sort key of letters. 1, or 0 after a failure line for no buffer, no player or
// a capacity below 30.
int position_name(const PLAYER* player, char* buffer, int capacity, int style);
