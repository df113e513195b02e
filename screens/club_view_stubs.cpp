// The next-match view until it joins: its tab over an empty area.
#include "screens/club_screen_slots.h"

void draw_next_match_view(int, int) {}
