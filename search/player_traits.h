// The strengths and weaknesses a coach or physio notices in a player, and the paragraph
// of a coach's report that tells them.
#pragma once
#include <cstdint>

struct STAFF;

// The 16-bit strength and weakness flags as the observer notices them. What each flag
// means is the traits' own to come: none are noticed yet.
void spot_player_traits(const STAFF* player, const STAFF* observer, uint16_t* strengths, uint16_t* weaknesses);
// The strengths-and-weaknesses paragraph (empty when there is nothing to say); 1, or 0
// for no buffer.
int describe_player_traits(uint16_t strengths, uint16_t weaknesses, int club_reputation, int age, char* buffer,
                           int size, const char* observer_name, const char* player_name);
