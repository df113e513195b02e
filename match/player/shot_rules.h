// The rules of one shot that the shot and its ending on target share: its working values
// (yards, height class, threshold, aim), the outcome class, the attack danger it adds, the
// goalkeeper's save bands and the scorer's bookkeeping limits.
#pragma once
#include <cstdint>
#include <initializer_list>

struct MATCH_PLAYER;

// A shot scoring above the threshold is on target. At 240 three shots in ten went on target
// in every English division (a real one sees a third or more), and fewer than that in the
// lower ones, whose shots from range score less; at 195 they go on target 30-34% of the
// time from the top to the fifth tier (at 215, 28-30% once the sides played their own
// formations and set-piece takers), and the few more that reach the keeper add a little to
// the goals, most of them saved.
constexpr int16_t SHOT_THRESHOLD = 195;
constexpr int16_t PENALTY_THRESHOLD = 120;

// Yards to the goal centre in steps of five, for the commentary.
int shot_yards(float goal_distance);
// 5 for the volleys and half-volleys (kinds 3 and 57), 6 for every other shot.
int shot_height_class(int kind);
int16_t shot_threshold(int kind);
// Whether the shot is aimed at a corner (0 or 1); draws by kind.
int shot_aim(int kind);
// 1, 14, 15 on target; 2..13 misses, 12 and 13 the near misses.
int shot_outcome_class(int16_t score, int16_t threshold, int aim);
inline bool shot_on_target(int outcome_class) {
  return outcome_class == 1 || outcome_class == 14 || outcome_class == 15;
}
// What a shot adds to the attack danger counter.
int32_t shot_danger(int kind, int16_t save_value, int16_t score, int16_t placement, bool deceived);
// The rating a miss in open play costs: 0..200.
int shot_miss_cost(int16_t placement, int16_t score);

// The keeper's answer to a shot on target.
enum class SaveBand : uint8_t { catch_ball, corner, parry, goal };
// The goal chance in percent; 0 when save value and score cancel.
float goal_chance(int16_t score, int16_t save_value);
SaveBand save_band(float chance, uint8_t pitch_condition);
// The scorer's rating never ends below 1000 x (goals + 5), or 1000 x (assists/2 + 4.5) for a
// deflected goal.
void floor_scorer_rating(MATCH_PLAYER& scorer, bool deflected);
// A goal conceded makes a scorer's occasion grow by the draw, held within a signed byte.
void grow_occasion(MATCH_PLAYER& scorer, int32_t growth);

// What the shot hands to its ending on target.
struct SHOT_CONTEXT {
  MATCH_PLAYER* keeper;
  int16_t save_value;
  int8_t keeper_state;   // 0 set, 1 beaten, 2 unsighted, 3 out of his area, 4 off his line
  bool deceived;
  bool great_save;
  bool good_save;
  int mode;
  int8_t kind;
  int path;              // 0 clear, 1 blocked, 2 deflected
  int outcome;
  bool build_up;
  int yards;
  int height_class;
  MATCH_PLAYER* deflector;
  bool assisted;
  float goal_distance;
  int16_t old_freedom;   // the shooter's freedom and markers before the ball left his foot
  int marker_count;
  MATCH_PLAYER** markers;
};
enum : int { SHOT_SAVED = 0, SHOT_GOAL = 1, SHOT_RETAKE = 2 };
// The keeper or the net: returns SHOT_GOAL for a goal that stands, SHOT_RETAKE when the kick
// is to be taken again.
int finish_on_target(MATCH_PLAYER& shooter, const SHOT_CONTEXT& shot, int16_t score);
// Raises the first of the player's story events whose check holds.
bool raise_first_story(MATCH_PLAYER& p, std::initializer_list<int16_t> ids);
// The lines about the men who marked a shooter under pressure (old freedom below -135):
// false when they do not apply.
bool marker_lines(MATCH_PLAYER& p, int kind, int16_t old_freedom, int marker_count, MATCH_PLAYER** markers);
// The commentary of a shot that goes wide or over in open play; fooled_keeper names a keeper
// in goal whom the shot deceived in open play.
void miss_commentary(MATCH_PLAYER& p, int outcome, int kind, int16_t old_freedom, int marker_count,
                     MATCH_PLAYER** markers, bool build_up_clear, bool long_build_up, MATCH_PLAYER* fooled_keeper);
