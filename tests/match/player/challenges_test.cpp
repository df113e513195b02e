// Challenges on the scripted engine: strengths and recovery values by kind, the keeper's
// kinds, the switch to kind 45, declines, keeping a contested ball, and the zone tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "player_world.h"

namespace {

class Challenges : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    carrier = &put(0, 9, 9, 4, 10, ROLE_FORWARD);
    // In his own penalty area he never declines; fresh, he draws no fatigue.
    challenger = &put(1, 3, 3, 4, 10, ROLE_DEFENDER);
    challenger->condition = 10000;
    for (int n = 0; n < MATCH_ACTION_SKILLS; ++n) challenger->action_skills[n] = int16_t(100 + n);
    engine->ball_holder = carrier;
    engine->ball_flight = 1;
  }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* carrier = nullptr;
  MATCH_PLAYER* challenger = nullptr;
};

TEST_F(Challenges, StrengthAndRecoveryValuesByKind) {
  struct Row {
    int16_t kind;
    std::vector<int32_t> answers;
    int16_t strength, a, b;
  };
  const Row rows[] = {
      {12, {}, 112, 0, 0},  {19, {}, 119, 2, 2},  {21, {}, 121, 1, 2},  {33, {}, 133, 2, 2},
      {34, {1}, 134, 2, 2}, {36, {}, 0, 0, 2},    {37, {}, 137, 0, 2},  {42, {1}, 142, 1, 2},
      {43, {}, 143, 0, 2},  {44, {}, 144, 5, 2},  {45, {}, 145, 2, 2},  {46, {0}, 146, 0, 2},
      {47, {3}, 147, 4, 2}, {49, {2}, 149, 3, 0}, {50, {1}, 150, 2, 2}, {1, {1}, 101, 1, 3},
      {41, {0}, 141, 1, 2},
  };
  for (const Row& row : rows) {
    DrawScript draws;
    for (int32_t a : row.answers) draws.add(a);
    int16_t kind = row.kind, a = -1, b = -1;
    EXPECT_EQ(challenger->get_challenge(kind, a, b), row.strength) << row.kind;
    EXPECT_EQ(kind, row.kind);
    EXPECT_EQ(a, row.a) << row.kind;
    EXPECT_EQ(b, row.b) << row.kind;
  }
  // A kind outside the table: no strength, no recovery, a failure shown and play goes on.
  recorded_message_boxes().clear();
  int16_t kind = 30, a = -1, b = -1;
  EXPECT_EQ(challenger->get_challenge(kind, a, b), 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(recorded_message_boxes().size(), 1u);
}

TEST_F(Challenges, FatigueAndTheBallOnHisOwnFeet) {
  challenger->condition = 5000;   // (10000 - 5000)^2 / 50000 = 500
  challenger->space = 30;
  engine->ball_holder = challenger;
  DrawScript draws{7};
  int16_t kind = 45, a = 0, b = 0;
  EXPECT_EQ(challenger->get_challenge(kind, a, b), 145 - 7 - 30);
  EXPECT_EQ(draws.log()[0].range, 500);
}

TEST_F(Challenges, KeeperInHisAreaChallengesWithKindOneOrFortyOne) {
  MATCH_PLAYER& keeper = put(1, 0, 0, 4, 11, ROLE_GOALKEEPER);
  keeper.condition = 10000;
  keeper.action_skills[1] = 60;
  keeper.action_skills[41] = 70;
  for (int height : {4, 2}) {
    engine->ball_height = int8_t(height);
    int16_t kind = 44, a = 0, b = 0;
    const int16_t strength = keeper.get_challenge(kind, a, b);
    EXPECT_EQ(kind, height == 4 ? 1 : 41);
    EXPECT_EQ(strength, height == 4 ? 60 : 70);
    EXPECT_EQ(a, 1);
    EXPECT_GE(b, 2);
    EXPECT_LE(b, 3);
  }
}

TEST_F(Challenges, WeakTacklesSwitchToKindFortyFiveOneTimeInTwo) {
  challenger->action_skills[19] = 1;
  {
    DrawScript draws{0};
    int16_t kind = 19, a = 0, b = 0;
    EXPECT_EQ(challenger->get_challenge(kind, a, b), 145);
    EXPECT_EQ(kind, 45);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
  }
  DrawScript draws{1};
  int16_t kind = 19, a = 0, b = 0;
  EXPECT_EQ(challenger->get_challenge(kind, a, b), 1);
  EXPECT_EQ(kind, 19);
}

TEST_F(Challenges, DeclinesFarFromHisGoal) {
  challenger->place_in_cell(4, 5);   // 6 rows from his goal line: random(12)
  challenger->match_attributes[ATTR_AGGRESSION] = 0;
  {
    DrawScript draws{0, 5};
    int16_t kind = 45, a = 9, b = 9;
    EXPECT_EQ(challenger->get_challenge(kind, a, b), -20);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(draws.log()[0].range, 2);
    EXPECT_EQ(draws.log()[1].range, 12);
  }
  {
    DrawScript draws{1, 1};
    int16_t kind = 45, a = 0, b = 0;
    EXPECT_EQ(challenger->get_challenge(kind, a, b), 145);
  }
  // Kinds 37 and 21 never decline.
  DrawScript draws;
  int16_t kind = 37, a = 0, b = 0;
  EXPECT_EQ(challenger->get_challenge(kind, a, b), 137);
  ASSERT_EQ(draws.log().size(), 1u);   // the fatigue draw alone, of a fresh player
  EXPECT_EQ(draws.log()[0].range, 0);
}

// How often a defender lets the man go, drawn many times against random(trunc(aggression
// + 2)) < random(trunc(2 d)) worked out by hand, d his distance to the middle of his goal line.
TEST_F(Challenges, DeclineChanceByDistanceAndAggression) {
  struct Row {
    int8_t x, y;
    float aggression;
    int16_t kind;
    double chance;
  };
  const Row rows[] = {
      {4, 5, 5.0f, 45, 56.0 / 84},    // random(7) < random(12)
      {4, 5, 10.0f, 45, 11.0 / 24},   // random(12) < random(12)
      {4, 8, 5.0f, 45, 15.0 / 42},    // random(7) < random(6)
      {2, 9, 0.0f, 45, 0.7},          // random(2) < random(5): d = 2.82
      {4, 10, 5.0f, 45, 0.0},         // in his own area he never declines
      {4, 5, 5.0f, 37, 0.0},          // nor with kind 37
  };
  constexpr int kTrials = 20000;
  for (const Row& row : rows) {
    challenger->place_in_cell(row.x, row.y);
    challenger->match_attributes[ATTR_AGGRESSION] = row.aggression;
    int declined = 0;
    for (int i = 0; i < kTrials; ++i) {
      int16_t kind = row.kind, a = 0, b = 0;
      if (challenger->get_challenge(kind, a, b) == -20 && kind == 0) ++declined;
    }
    const double sd = std::sqrt(row.chance * (1 - row.chance) / kTrials);
    EXPECT_NEAR(double(declined) / kTrials, row.chance, 4 * sd + 0.003) << +row.x << "," << +row.y;
  }
}

TEST_F(Challenges, LooseBallFacingTerm) {
  engine->ball_holder = nullptr;
  engine->ball_height = 0;
  engine->ball_direction = 90;
  challenger->facing = 0;   // 90 degrees off: random((180 - 90) x 2 / 5)
  DrawScript draws{10};
  int16_t kind = 21, a = 0, b = 0;
  EXPECT_EQ(challenger->get_challenge(kind, a, b), 121 - 10);
  EXPECT_EQ(draws.log().back().range, 36);
}

TEST_F(Challenges, ChallengeWithoutBallOtherThanLooseBallKindsStopsTheGame) {
  engine->ball_holder = nullptr;
  int16_t kind = 19, a = 0, b = 0;
  EXPECT_EXIT(challenger->get_challenge(kind, a, b), ::testing::ExitedWithCode(255), "");
}

TEST_F(Challenges, WinningTheBallCleanly) {
  MATCH_PLAYER& p = *challenger;
  p.match_attributes[ATTR_HANDLING] = 0;   // with PLAYER byte 33 of 10: random(10)
  {
    DrawScript draws;
    EXPECT_TRUE(p.win_ball_cleanly(1001));
    EXPECT_TRUE(draws.log().empty());
    EXPECT_TRUE(scripted_engine().raised(8162));
  }
  {
    DrawScript draws{5, 5};   // a tie keeps it
    EXPECT_TRUE(p.win_ball_cleanly(10));
  }
  // Half kept: the ball runs up to three cells.
  reset_scripted_engine();
  p.skill_draws[DRAW_DECISIONS] = 3;
  p.busy_ticks = 0;
  {
    DrawScript draws{4, 5, 1, 1, 1};
    EXPECT_FALSE(p.win_ball_cleanly(10));
    EXPECT_TRUE(scripted_engine().raised(8163));
    EXPECT_EQ(scripted_engine().count("loose_ball"), 1);
    EXPECT_EQ(+p.busy_ticks, 1);
  }
  // A poor touch: the ball runs loose and he loses rating.
  reset_scripted_engine();
  p.skill_draws[DRAW_DECISIONS] = 0;
  p.busy_ticks = 0;
  p.match_rating = 6100;
  DrawScript draws{4, 5, 0, 2, 1, 7};
  EXPECT_FALSE(p.win_ball_cleanly(10));
  EXPECT_TRUE(scripted_engine().raised(8559));
  EXPECT_EQ(+p.busy_ticks, 2);
  EXPECT_EQ(p.match_rating, 5850);
  std::vector<int32_t> ranges;
  for (const RANDOM_DRAW& d : draws.log()) ranges.push_back(d.range);
  EXPECT_EQ(ranges, (std::vector<int32_t>{10, 20, 8, 3, 10, 320}));
}

TEST_F(Challenges, ZonesAndGoalCover) {
  struct Row {
    int side, x, y;
    bool deep, wide, final_rows;
  };
  const Row rows[] = {{0, 0, 2, true, true, false},  {0, 4, 3, false, false, false}, {0, 8, 9, false, true, true},
                      {1, 7, 9, true, true, false},  {1, 6, 2, false, false, true},  {1, 1, 11, true, true, false}};
  for (const Row& row : rows) {
    MATCH_PLAYER& p = put(row.side, 12, 7, row.x, row.y);
    EXPECT_EQ(p.is_in_own_deep_rows(), row.deep) << row.side << row.x << row.y;
    EXPECT_EQ(p.is_wide(), row.wide);
    EXPECT_EQ(p.is_in_final_rows(), row.final_rows);
    p.position_slot = SLOT_BENCH;
  }
  MATCH_PLAYER& back = put(0, 4, 4, 4, 1);
  EXPECT_TRUE(back.is_covering_goal());   // 1.0 from the middle of his goal line
  MATCH_PLAYER& last = put(0, 5, 5, 2, 2);
  back.place_in_cell(4, 6);
  engine->rearmost[0] = &last;
  EXPECT_FALSE(back.is_covering_goal());
  EXPECT_TRUE(last.is_covering_goal());
}

}  // namespace
