// The competition screen's Team Stats and Player Stats: the best 75 clubs or players of
// the competition by one statistic, the players narrowed by position.
#pragma once
#include <cstdint>

class COMP;

void draw_team_stats_view(COMP* comp, int top, int bottom);
void draw_player_stats_view(COMP* comp, int top, int bottom);
// The two views' menus; 0 when the action was not theirs or the choice is unchanged.
int team_stats_view_event(int widget, int32_t action, int32_t value);
int player_stats_view_event(int widget, int32_t action, int32_t value);
