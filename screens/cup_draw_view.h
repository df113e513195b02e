// The competition screen's view of a cup stage: one round's draw, ties and byes.
#pragma once
#include <cstdint>
#include <vector>

class CUP;
struct DATE;

// A stage not yet drawn: its name as a title (none when empty), then the date of its
// draw, or with no date that the draw has not yet been made.
void draw_draw_not_made(const char* title, const DATE* on, int top, int bottom);

void draw_cup_draw_view(CUP* cup, int top, int bottom);
// The draw's idle calls (widget -1, action 0) and its buttons; 0 when nothing was done.
int cup_draw_event(int widget, int32_t action, int32_t value);
// The teams of the round still to reveal: two a tie not yet shown, one a held tie.
int cup_teams_to_draw(CUP& cup, int round);
// The teams that have entered the cup up to the round (at most its team count), are in
// none of the round's ties as a candidate and are not out, in team-list order.
std::vector<int16_t> cup_bye_teams(CUP& cup, int round);
// Forgets when the automatic draw last stepped (the game's one timer).
void reset_cup_draw_timer();
