// Words that describe a player: his position ("full back"), his style ("goalpoacher"),
// and the strengths and weaknesses they are drawn from.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

// Position flags, built by the caller from the player's position ratings.
constexpr int POS_GOALKEEPER = 0x1;
constexpr int POS_SWEEPER = 0x2;
constexpr int POS_DEFENDER = 0x4;
constexpr int POS_WING_BACK = 0x8;
constexpr int POS_MIDFIELDER = 0x10;
constexpr int POS_ATTACKING = 0x20;     // attacking midfielder or winger
constexpr int POS_FORWARD = 0x40;
constexpr int POS_LEFT = 0x80;
constexpr int POS_CENTRE = 0x200;
constexpr int POS_BOTH_SIDES = 0x800;

constexpr int DESCRIPTION_BUFFER_MIN = 30;

// Writes the position word; returns its grammatical value. A buffer below 30 bytes is
// reported and gives 0 with nothing written.
int player_position_description(int position_flags, char* buffer, int length);
// Writes the style word, or the empty text when none applies; returns the grammatical
// value (value is the one the caller holds, normally that of the position word).
int player_style_description(int32_t person_index, int position_flags, uint32_t strength_flags, char* buffer,
                             int length, int value);
// What the player is good at and poor at, each drawn against chance; 0 when the person
// (or his PLAYER record) or the club is missing.
uint32_t player_style_flags(const STAFF* person, const CLUB* club);
uint32_t player_weakness_flags(const STAFF* person, const CLUB* club);
