// The competition screen's lists that belong to the competition rather than to a match
// day: the qualified teams, the seedings of a club competition's entrants and the table of
// points averaged over two or three seasons.
#pragma once
#include <cstdint>

class COMP;

void draw_qualifiers_view(COMP* comp, int top, int bottom);
void draw_seedings_view(COMP* comp, int top, int bottom);
void draw_average_points_view(COMP* comp, int top, int bottom);
// The average table's Stage selector; 0 when the action was not its or changed nothing.
int average_points_view_event(int widget, int32_t action, int32_t value);
