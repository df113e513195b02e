// PLAYER: a person's playing data (70 bytes). Curve fields (int8_t) hold a value relative
// to the current ability; read them through the attribute accessors, never as 1..20.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Lays out one person's playing data byte for byte, packed so that the fields follow each other
// without padding; current_ability sits at the odd offset 5 and would move otherwise. The fields
// fall into abilities, reputations, position ratings and attributes, and the curve attributes are
// signed because they are relative to current ability. position_name reads the position ratings,
// staff_judgement_value picks among the reputations, and the assertions at the end hold the layout
// in place.
struct PLAYER {
  int32_t id;                    // 0
  uint8_t squad_number;          // 4
  int16_t current_ability;       // 5  1..200
  int16_t potential_ability;     // 7  1..200; -1 and -2 are placeholders
  // staff_judgement_value returns this for knowledge class 2, and adds half of it to half of
  // world_reputation for class 3.
  int16_t home_reputation;       // 9  among people of his own nationality
  int16_t current_reputation;    // 11 at his club and in its nation
  // Returned whole for knowledge class 4, which is also the class when there is no viewer.
  int16_t world_reputation;      // 13
  uint8_t goalkeeper;            // 15 position ratings 1..20, 20 natural
  uint8_t sweeper;               // 16
  uint8_t defender;              // 17
  uint8_t defensive_midfielder;  // 18
  uint8_t midfielder;            // 19
  uint8_t attacking_midfielder;  // 20
  uint8_t attacker;              // 21
  uint8_t wing_back;             // 22
  // A side counts in the position text from 15 up, even when the threshold for positions has
  // dropped lower.
  uint8_t right_side;            // 23
  uint8_t left_side;             // 24
  uint8_t centre;                // 25
  // At or above the threshold it turns an attacker's text from striker to forward.
  uint8_t free_role;             // 26
  uint8_t acceleration;          // 27
  uint8_t aggression;            // 28
  uint8_t agility;               // 29
  int8_t anticipation;           // 30 curve
  uint8_t balance;               // 31
  uint8_t bravery;               // 32
  uint8_t value_33;              // 33
  uint8_t delivery;              // 34
  int8_t crossing;               // 35 curve
  int8_t decisions;              // 36 curve
  uint8_t value_37;              // 37
  int8_t dribbling;              // 38 curve
  int8_t finishing;              // 39 curve
  uint8_t flair;                 // 40
  uint8_t set_pieces;            // 41
  int8_t handling;               // 42 curve
  int8_t heading;                // 43 curve
  uint8_t value_44;              // 44
  uint8_t injury_proneness;      // 45
  uint8_t jumping;               // 46
  uint8_t influence;             // 47
  uint8_t left_foot;             // 48
  int8_t long_shots;             // 49 curve
  int8_t marking;                // 50 curve
  int8_t off_the_ball;           // 51 curve
  uint8_t natural_fitness;       // 52
  uint8_t value_53;              // 53
  uint8_t pace;                  // 54
  int8_t passing;                // 55 curve
  uint8_t value_56;              // 56
  int8_t positioning;            // 57 curve
  int8_t reflexes;               // 58 curve
  uint8_t right_foot;            // 59
  uint8_t stamina;               // 60
  uint8_t strength;              // 61
  int8_t tackling;               // 62 curve
  uint8_t teamwork;              // 63
  uint8_t technique;             // 64
  uint8_t value_65;              // 65
  uint8_t value_66;              // 66
  int8_t creativity;             // 67 curve
  uint8_t work_rate;             // 68
  uint8_t morale;                // 69 1..20
};
#pragma pack(pop)
// A change of total size stops the build here; the offset checks below also catch changes that
// cancel out in the total but move one of the fields they name.
static_assert(sizeof(PLAYER) == 70);
static_assert(offsetof(PLAYER, current_ability) == 5 && offsetof(PLAYER, home_reputation) == 9);
static_assert(offsetof(PLAYER, world_reputation) == 13 && offsetof(PLAYER, goalkeeper) == 15);
static_assert(offsetof(PLAYER, acceleration) == 27 && offsetof(PLAYER, crossing) == 35);
static_assert(offsetof(PLAYER, jumping) == 46 && offsetof(PLAYER, pace) == 54);
static_assert(offsetof(PLAYER, stamina) == 60 && offsetof(PLAYER, creativity) == 67);
