// Re-centring of the attributes that players and staff keep relative to their ability,
// after the values were generated or changed wholesale.
#pragma once

struct STAFF;

// Balances a player's relative attributes against his pace, strength and ability. Nothing
// without a person or a PLAYER record.
void rebalance_player_attributes(STAFF* person);
// The same for a non-player's staff attributes. Nothing without a NON_PLAYER record.
void adjust_non_player_values(STAFF* person);
