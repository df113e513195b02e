// Player and staff attributes on the 1..20 scale: names, where each lives, and the rating
// curve that turns a value stored relative to the ability into 1..20.
#pragma once
#include <cstdint>

struct NON_PLAYER;
struct PLAYER;
struct STAFF;

constexpr int PLAYER_ATTRIBUTE_COUNT = 31;
constexpr int STAFF_ATTRIBUTE_COUNT = 12;
constexpr int ATTRIBUTE_NAME_MIN = 100;

// Codes of the player attributes, for player_attribute_value.
namespace player_attr {
constexpr int ACCELERATION = 1, AGGRESSION = 2, ANTICIPATION = 4, CREATIVITY = 7, CROSSING = 8, DECISIONS = 9,
              DRIBBLING = 11, FINISHING = 12, FLAIR = 13, HEADING = 15, INFLUENCE = 16, JUMPING = 17,
              LONG_SHOTS = 18, MARKING = 19, OFF_THE_BALL = 20, PACE = 21, PASSING = 22, POSITIONING = 23,
              STAMINA = 26, STRENGTH = 27, TACKLING = 28, TEAMWORK = 29, TECHNIQUE = 30, WORK_RATE = 31;
}  // namespace player_attr

// Long or short name of player attribute 1..31 (staff 1..12); buffers of at least 100.
int player_attribute_name(int code, char* buffer, int length, int short_form);
int staff_attribute_name(int code, char* buffer, int length, int short_form);

// 1..20, or -1 (255 as a byte) after a failure line.
uint8_t player_attribute_value(const STAFF* person, int code);
uint8_t staff_attribute_value(const STAFF* person, int code);
uint8_t non_player_attribute_value(const STAFF* person, const NON_PLAYER* record, int code);

// The curve from ability a and stored value v: 1..20.
uint8_t rating_curve(double a, int v);
uint8_t rating_from_value(const NON_PLAYER* record, int v);
// The player forms: the full ability, and a tenth of it.
uint8_t player_rating_from_value(const PLAYER* record, int v);
uint8_t player_rating_from_value_tenth(const PLAYER* record, int v);

// Moves the player's adjustable value (morale, 1..20) by a damped random step; with limit
// a contract with grievances holds it. 1 when it changed.
int adjust_player_attribute(const STAFF* person, int step, int limit);
