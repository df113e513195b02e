// A shot's threshold and outcome class, the danger it adds, the keeper's save bands and the
// scorer's limits.
#include <gtest/gtest.h>

#include "match/player/shot_rules.h"
#include "match/weather.h"
#include "player_world.h"

namespace {

// The rules under test are free functions fed plain numbers, with a DrawScript supplying the
// random results where a rule draws; only the scorer test needs a player from the world.
class Shot : public PlayerWorld {};

TEST_F(Shot, APenaltyHasAThresholdOfItsOwn) {
  EXPECT_EQ(shot_threshold(22), 195);
  EXPECT_EQ(shot_threshold(51), 120);
  EXPECT_EQ(shot_yards(2.0f), 20);
  EXPECT_EQ(shot_height_class(57), 5);
  EXPECT_EQ(shot_height_class(22), 6);
}

TEST_F(Shot, OutcomeClassAtTheThreshold) {
  struct Row {
    int score, threshold, aim;
    std::initializer_list<int32_t> draws;
    int expected;
  };
  // A score has to exceed the threshold to be on target: 240 against 240 gives 12 or 13 by aim,
  // while 241 draws, 9 giving 14 or 15 and 10 giving 1. Below it the shortfall picks the class: 14
  // short is still 13, 15 short is already 10.
  const Row rows[] = {
      {240, 240, 0, {}, 12},   {240, 240, 1, {}, 13},   {241, 240, 0, {10}, 1}, {241, 240, 0, {9}, 14},
      {241, 240, 1, {9}, 15},  {121, 120, 0, {10}, 1},  {226, 240, 1, {}, 13},  {225, 240, 0, {}, 10},
      {214, 240, 1, {}, 9},    {179, 240, 0, {}, 5},    {179, 240, 1, {1}, 6},  {179, 240, 1, {0}, 7},
      {9, 240, 0, {}, 2},      {9, 240, 1, {1}, 3},     {9, 240, 1, {0}, 4},
  };
  for (const Row& r : rows) {
    DrawScript draws{r.draws};
    const int c = shot_outcome_class(int16_t(r.score), int16_t(r.threshold), r.aim);
    EXPECT_EQ(c, r.expected) << r.score << " aim " << r.aim;
    EXPECT_EQ(shot_on_target(c), c == 1 || c == 14 || c == 15);
  }
}

TEST_F(Shot, AimByKind) {
  // Kinds 22 and 26 take no draw, so the three answers go in order to 24, 58 and 3.
  DrawScript draws{0, 0, 1};
  EXPECT_EQ(shot_aim(22), 0);
  EXPECT_EQ(shot_aim(26), 1);
  EXPECT_EQ(shot_aim(24), 0);   // random(3) = 0
  EXPECT_EQ(shot_aim(58), 1);   // random(4) = 0
  EXPECT_EQ(shot_aim(3), 1);    // random(2)
}

TEST_F(Shot, DangerMultipliesGainsAndDividesLosses) {
  EXPECT_EQ(shot_danger(5, 300, 200, 0, false), 2200);
  EXPECT_EQ(shot_danger(58, 0, 0, 100, true), -600);
  EXPECT_EQ(shot_miss_cost(0, 300), 0);
  EXPECT_EQ(shot_miss_cost(300, 0), 200);
}

TEST_F(Shot, SaveBandsAtTheirEdges) {
  struct Row {
    int score, save;
    uint8_t pitch;
    SaveBand band;
  };
  // The normal-pitch pairs straddle the band edges: 71.4 percent of the sum is a goal and 71.3 a
  // parry, 62 a parry and 61 a corner, 52 a corner and 51 a catch. A worse pitch shifts them: 50
  // against 50 is a corner when damp. Zero against zero still has to give a band, the catch.
  const Row rows[] = {
      {72, 28, PITCH_NORMAL, SaveBand::goal},          {71, 29, PITCH_NORMAL, SaveBand::parry},
      {714, 286, PITCH_NORMAL, SaveBand::goal},        {713, 287, PITCH_NORMAL, SaveBand::parry},
      {62, 38, PITCH_NORMAL, SaveBand::parry},         {61, 39, PITCH_NORMAL, SaveBand::corner},
      {52, 48, PITCH_NORMAL, SaveBand::corner},        {51, 49, PITCH_NORMAL, SaveBand::catch_ball},
      {50, 50, PITCH_DAMP, SaveBand::corner},          {60, 40, PITCH_WATERLOGGED, SaveBand::parry},
      {69, 31, PITCH_DAMP, SaveBand::parry},           {68, 32, PITCH_WATERLOGGED, SaveBand::parry},
      {70, 30, PITCH_SNOWY, SaveBand::parry},          {5, 0, PITCH_NORMAL, SaveBand::goal},
      {0, 0, PITCH_NORMAL, SaveBand::catch_ball},
  };
  for (const Row& r : rows)
    EXPECT_EQ(save_band(goal_chance(int16_t(r.score), int16_t(r.save)), r.pitch), r.band) << r.score << "/" << r.save;
}

TEST_F(Shot, ScorerRatingFloorsAndOccasionHeld) {
  MATCH_PLAYER& p = put(0, 9, 9, 4, 10);
  for (int goals : {1, 2, 3}) {
    p.goals = uint8_t(goals);
    p.match_rating = 3000;
    floor_scorer_rating(p, false);
    // One goal lifts 3000 to 6000, two to 7000 and three to 8000.
    EXPECT_EQ(p.match_rating, 1000 * (goals + 5));
  }
  p.match_rating = 9000;
  floor_scorer_rating(p, false);
  EXPECT_EQ(p.match_rating, 9000);
  // The occasion stops at the ends of a signed byte instead of wrapping round to the other sign.
  p.occasion = 120;
  grow_occasion(p, 100);
  EXPECT_EQ(+p.occasion, 127);
  p.occasion = -120;
  grow_occasion(p, -50);
  EXPECT_EQ(+p.occasion, -128);
}

}  // namespace
