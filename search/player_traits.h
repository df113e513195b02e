// The strengths and weaknesses a scout (or a coach or physio) notices in a player, and the
// paragraph of a report that tells them.
//
// The trait values read: Influence, Determination, Work Rate, Bravery and Set Pieces (the
// player attributes), the person's loyalty, pressure and professionalism bytes, his
// temperament as his maturity, and the player's bytes for consistency (PLAYER byte 33),
// corner-taking (his delivery) and penalty-taking (PLAYER byte 56).
#pragma once
#include <cstdint>

struct STAFF;

// The strong words' bits; the weak word uses 0x2 (loyalty) and 0x4..0x80 as these, and
// 0x800 inconsistency.
constexpr uint16_t TRAIT_INFLUENCE = 0x1, TRAIT_LOYALTY = 0x2, TRAIT_PRESSURE = 0x4, TRAIT_DETERMINATION = 0x8,
                   TRAIT_WORK_RATE = 0x10, TRAIT_PROFESSIONAL = 0x20, TRAIT_MATURITY = 0x40, TRAIT_BRAVERY = 0x80,
                   TRAIT_CORNERS = 0x100, TRAIT_PENALTIES = 0x200, TRAIT_SET_PIECES = 0x400,
                   TRAIT_INCONSISTENT = 0x800, TRAIT_CONSISTENT = 0x1000;

// The two words as the observer notices them; false only when he has no club. The weak
// word stays empty unless the player is known for his weaknesses (his runtime flag 0x40).
// In Italian and Spanish no trait is noticed.
bool spot_player_traits(const STAFF* player, const STAFF* observer, uint16_t* strengths, uint16_t* weaknesses);
// Whether the observer notices a trait of the value (1..20) in the player.
bool scout_notices_trait(const STAFF* observer, const STAFF* player, int value);
// The strengths-and-weaknesses paragraph (empty when there is nothing to say); 1, or 0
// for no buffer.
int describe_player_traits(uint16_t strengths, uint16_t weaknesses, int club_reputation, int age, char* buffer,
                           int size, const char* observer_name, const char* player_name);
