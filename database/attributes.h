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
