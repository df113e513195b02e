// The day loop: the clock of the game. Each pass processes one time slot of the current
// day, plays its matches, lets every competition and manager take its step, stops for the
// human managers when they are due, and moves the game time on. Nothing else advances
// the date.
#pragma once
#include <cstdint>

#include "platform/date.h"
#include "state/game_globals.h"

// The slot whose daily work last ran; saved with current_date and time_slot, so that a
// restored game does not run its slot's work a second time.
extern DATE last_processed_date;
extern uint8_t last_processed_slot;


// The loop's own state between passes.
struct DAY_LOOP_STATE {
  DATE next_stop_date;   // the human managers' next weekly stop
  int32_t year_seen = 0; // the season year the fixture store was last moved to
};

// The loop's start: the first day is a stop day; after a quick start each human manager
// is told the fixtures of his unstarted league once.
void day_loop_start(DAY_LOOP_STATE& state);
// One pass: one time slot, ending with the game time moved on by one slot.
void day_loop_pass(DAY_LOOP_STATE& state);
// The start, then passes for the rest of the process.
[[noreturn]] void run_day_loop();

// Stops the game for the human managers when they are due (the screens are opened and
// the screen manager runs); false when nobody needs a stop.
bool run_human_turn(DATE& next_stop_date);

// Every running competition's daily step with the flag; a non-zero flag then steps the
// fixture store.
void play_competition_day(uint8_t flag);

// The club passes of the evening chain, for the tests as well.
void tuesday_reputation_move();
void weekly_club_runtime_pass();
void computer_bids_pass();

// The club's reputation after the Tuesday move, from its games played, the competition's
// team count, its expected and its table position.
int16_t moved_reputation(int16_t reputation, int games, int teams, int expected, int position);
// The weekly standing score of a club from the same values and the division's reputation.
int8_t standing_score_of(int expected, int position, int teams, int16_t club_reputation, int16_t division_reputation,
                         bool has_top_places);
