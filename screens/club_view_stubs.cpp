// The squad and next-match views until they join: their tabs over an empty area.
#include "screens/club_screen_slots.h"

void draw_squad_view(int, int) {}
int squad_view_event(int, int32_t, int32_t) { return 0; }
void draw_next_match_view(int, int) {}
