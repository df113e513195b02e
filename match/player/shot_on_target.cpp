// A shot on target: the keeper's save bands and the scorer's bookkeeping limits.
#include <algorithm>

#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "match/player/shot_rules.h"
#include "match/weather.h"

float goal_chance(int16_t score, int16_t save_value) {
  const float total = float(save_value) + float(score);
  if (total == 0.0f) return 0.0f;
  return 100.0f * float(score) / total;
}

SaveBand save_band(float chance, uint8_t pitch_condition) {
  // A wet ball skids off the keeper's gloves.
  if (chance <= 68.0f && (pitch_condition == PITCH_DAMP || pitch_condition == PITCH_WATERLOGGED)) chance += 2.0f;
  if (chance > 71.0f) return SaveBand::goal;
  if (chance > 61.0f) return SaveBand::parry;
  if (chance > 51.0f) return SaveBand::corner;
  return SaveBand::catch_ball;
}

void floor_scorer_rating(MATCH_PLAYER& scorer, bool deflected) {
  const int32_t floor = deflected ? trunc_int(1000.0 * (0.5 * scorer.assists + 4.5)) : 1000 * (scorer.goals + 5);
  scorer.match_rating = saturate_i16(std::max<int32_t>(scorer.match_rating, floor));
}

void grow_occasion(MATCH_PLAYER& scorer, int32_t growth) {
  scorer.occasion = saturate_i8(int64_t(scorer.occasion) + growth);
}
