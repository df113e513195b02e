// What a touch on a ball in flight shares between the pass-line walk, the loose-ball
// flight and the shot-line walk: the handball that is punished, and the ball knocked on.
#pragma once
#include <cstdint>

struct MATCH_PLAYER;

// Whether his slot is the keeper's (not whether the engine names him its keeper).
bool is_keeper_by_position(const MATCH_PLAYER* p);

// How the two flight rules differ on a punished handball.
struct HANDBALL_TOUCH {
  bool word_on_any_code;      // a word (8458) for any code without a card event, not only code 5
  bool penalty_form_check;    // the penalty may cost him form
  bool always_react;          // the stoppage weight and his protest follow every kind, not only unprovoked ones
};

// The referee's punishment of a given handball (code from ref_judge_handball): restart,
// card and reactions. The ball is dead at his cell afterwards.
void punish_handball_touch(MATCH_PLAYER* p, int16_t kind, uint8_t code, int8_t severity, const HANDBALL_TOUCH& rules);

// The ball knocked on from his cell: his side touched it last and the others are jolted.
void knock_on(MATCH_PLAYER* p, int8_t spread);

// The steps of a loose ball's or a shot's touch that the two share.
// Whether he may touch it at all: not his side's named keeper, not the carrier, and a
// defender needs his reach draw.
bool may_touch_ball(MATCH_PLAYER* p);
// The ball's difficulty for its height state, eased by the spread; false for an unknown state.
bool touch_difficulty(MATCH_PLAYER* p, float spread, int32_t& d_out);
// The kind of touch and the skill behind it, by his role and the ball's height.
void choose_touch(MATCH_PLAYER* p, int16_t& kind_out, int32_t& skill_out);
// The referee's look at the touch: the decision code (0 none) and its severity.
uint8_t judge_touch(MATCH_PLAYER* p, int16_t kind, int8_t& severity_out);
// He takes the ball cleanly.
void clean_interception(MATCH_PLAYER* p, int16_t kind, int16_t pass_kind);
