// Rules of the carrier's decision that stand alone: the shot bonus on the goal line, the
// choice between the scored options and what becomes of a doubted shot.
#pragma once
#include <cstdint>

enum : int { OPTION_PASS = 1, OPTION_TAKE_ON = 2, OPTION_SHOT = 3, OPTION_RUN = 4 };

// On the goal row, 5000 in the centre column and 3000 and 1000 in the two beyond it toward
// column 6; nothing in columns 2 and 3 or off the goal row.
int goal_line_shot_bonus(int x, int y, int goal_row);
// The best of the shot, the run and the take-on (each only when open); ties go to the shot,
// then the run, then the take-on. best receives the winning score.
int best_of_three(int64_t shoot, int64_t run, int64_t take_on, bool run_open, bool take_on_open, int64_t& best);
// The early clearance under pressure at the back: in his own box with an opponent within
// 1.5 cells, elsewhere in his deep rows within 1.0.
bool clears_under_pressure(bool in_own_box, bool in_deep_rows, float nearest_opponent);
// A doubted shot with nobody to pass to and the ball at his feet: a run, or now and then a
// take-on, but never a second take-on straight after one.
int doubted_shot_fallback(int16_t last_action, float dribbling, int sd5);
