// Movement on the grid: a walk with its look-around and fatigue, or a run with the ball
// against the opponent who challenges it; stepping back; the condition movement costs.
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"

// The turn and the defensive reaction come with the on-ball decision and the off-ball
// moves; until then a player given his turn, or woken as a marker, does nothing.
void MATCH_PLAYER::take_turn() {}
void MATCH_PLAYER::defend() {}
