// Player development days: three times a year each player's personality drifts, his
// ability grows or falls by a step from his age, form, potential and coaching, and his
// attributes follow; afterwards the abilities are handed back by rank from a snapshot of
// the world's abilities, so that their spread never inflates.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct PLAYER;
struct STAFF;

// The growth steps, indexed 0..12 by the growth and the floor index.
constexpr int DEVELOPMENT_STEPS[13] = {-15, -13, -11, -9, -8, -6, -4, 5, 8, 10, 12, 13, 14};
constexpr int DEVELOPMENT_FLOOR_MIN = -8;

// The age at which the player peaks, from his position ratings.
int peak_age(const PLAYER* player);
// value + delta kept within low..high.
int clamp_add(int value, int delta, int low, int high);
// The coaching factor of a club for the player: 0.1..3.
double coaching_factor(const STAFF* person, const PLAYER* player, const CLUB* club);
// A positive growth step through the coaching: a fifth of it without a club, else scaled
// by the club's coaching, moved at most 5 and kept within 2..25.
int coached_growth(int g, const STAFF* person, const PLAYER* player, const CLUB* club);

// The losses of age from 30 on, in bands of age (30, 33, 35 and 38).
void age_player(const STAFF* person, PLAYER* player);

// One development day of the player (his club or none). True when his growth step was
// not 0: the day's pass then re-ranks the abilities.
bool develop_player(STAFF* person, PLAYER* player, CLUB* club);
// Hands the snapshot's abilities back to the players by rank (ability, then potential).
void rerank_abilities();
// The snapshot: every player's ability, sorted; empty until the first development day.
const std::vector<int16_t>& ability_snapshot();
void take_ability_snapshot();
void free_ability_snapshot();
