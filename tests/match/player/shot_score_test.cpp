// The shot score: kind choice, the penalty and free kick, the close-range finish, distance
// and the acrobatic terms.
#include <gtest/gtest.h>

#include <algorithm>

#include "player_world.h"

namespace {

class ShotScore : public PlayerWorld {
 protected:
  // A side-0 shooter facing the goal at row 11, the side-1 keeper on his line.
  MATCH_PLAYER& shooter(int x, int y) {
    put(1, 0, 0, 4, 11, POSITION_GOALKEEPER);
    MATCH_PLAYER& p = put(0, 9, 9, x, y);
    p.facing = 0;
    p.condition = 10000;
    for (int16_t& s : p.action_skills) s = 1000;
    return p;
  }
  int16_t kind = -1;
  int16_t event = 0;
};

TEST_F(ShotScore, PenaltyIsTheTakersSkillAlone) {
  MATCH_PLAYER& p = shooter(4, 9);
  p.action_skills[51] = 100;
  p.shot_placement = 1234;
  kind = 51;
  DrawScript draws{37};
  EXPECT_EQ(p.get_shot_score(kind, event), 37);
  EXPECT_EQ(event, 8063);
  EXPECT_EQ(p.shot_placement, 1234);
  ASSERT_EQ(draws.log().size(), 1u);
  EXPECT_EQ(draws.log()[0].range, 200);
}

TEST_F(ShotScore, TiesKeepTheEarlierKind) {
  struct Row {
    int height;
    std::initializer_list<int32_t> draws;
    int kind;
  };
  // Height 0: 22, 26, 28, 29 (after its 500 and 150 draws), 23. Height 1: 27, 29, 22, 25.
  const Row rows[] = {
      {0, {0, 5, 5, 5, 0, 0, 5, 5}, 22}, {0, {0, 5, 6, 5, 0, 0, 5, 5}, 26}, {0, {0, 5, 6, 6, 0, 0, 5, 5}, 26},
      {0, {0, 5, 5, 6, 0, 0, 5, 5}, 28}, {0, {0, 5, 5, 5, 0, 0, 6, 6}, 29}, {0, {0, 5, 5, 5, 0, 0, 5, 6}, 23},
      {1, {0, 5, 0, 0, 5, 5, 5}, 27},    {1, {0, 5, 0, 0, 6, 6, 6}, 29},    {1, {0, 5, 0, 0, 5, 6, 5}, 22},
      {1, {0, 5, 0, 0, 5, 5, 6}, 25},
  };
  for (const Row& r : rows) {
    MATCH_PLAYER& p = shooter(4, 9);
    engine->ball_height = int8_t(r.height);
    kind = -1;
    DrawScript draws{r.draws};
    p.get_shot_score(kind, event);
    EXPECT_EQ(kind, r.kind) << "height " << r.height;
  }
}

TEST_F(ShotScore, FreeKickPlacementStartsAtZero) {
  MATCH_PLAYER& p = shooter(4, 9);   // two rows out: only the distance term moves it
  p.freedom = 500;
  p.space = 150;
  kind = 53;
  p.get_shot_score(kind, event);
  EXPECT_EQ(p.shot_placement, -1046 / 2);
  EXPECT_EQ(event, 8126);
}

TEST_F(ShotScore, ActionFiftyNineShootsKindFiftySeven) {
  MATCH_PLAYER& p = shooter(4, 9);
  p.action = 59;
  kind = 22;
  p.get_shot_score(kind, event);
  EXPECT_EQ(kind, 57);
  EXPECT_EQ(event, 8092);
}

TEST_F(ShotScore, TheGoalMouthLetsHimShootFacingAway) {
  MATCH_PLAYER& p = shooter(3, 11);
  p.facing = 180;
  kind = -1;
  p.get_shot_score(kind, event);
  EXPECT_NE(event, 8065);
  p.place_in_cell(4, 9);
  kind = -1;
  EXPECT_EQ(p.get_shot_score(kind, event), -1000);
  EXPECT_EQ(kind, 22);
  EXPECT_EQ(event, 8065);
}

TEST_F(ShotScore, NoKeeperInGoalGivesTheCloseRangeFinish) {
  MATCH_PLAYER& p = shooter(4, 10);
  p.action_skills[58] = 400;
  scripted_engine().defaults["get_goalkeeper"] = -1;
  // random(3), then the two random(10) and the empty goal's random(500); the rest are of 0.
  DrawScript draws{0, 3, 1, 77};
  EXPECT_EQ(p.get_shot_score(kind, event), 400 + 3 - 1 + 77);
  EXPECT_EQ(kind, 58);
  EXPECT_EQ(event, 8093);
  EXPECT_EQ(p.shot_placement, 210 + 250 + 100);
}

// In the goal mouth and a cell out the placement gains 200 and 100; the score gains nothing.
TEST_F(ShotScore, DistanceTermsAtZeroOneAndTheDiagonal) {
  struct Row {
    int x, y, placement;
  };
  for (const Row r : {Row{4, 11, 200}, Row{4, 10, 100}, Row{5, 10, 0}}) {
    MATCH_PLAYER& p = shooter(r.x, r.y);
    p.action_skills[22] = 300;
    kind = 22;
    DrawScript draws{2, 250};   // not past the keeper: no close-range finish; then random(score)
    EXPECT_EQ(p.get_shot_score(kind, event), 250) << r.x << "," << r.y;
    EXPECT_EQ(p.shot_placement, r.placement);
  }
}

// Beyond 1.5 cells the score loses random(min(m x f, 30000)) and the placement m / 2, with
// n = (0.6 dgoal + 1.5)^7 at most 30000, m = n / 13 and f = 1 - (sd5 + long shots) x 0.025;
// from beyond 2.2 cells outside the area it is a long-range shot. Rows count from the goal
// he attacks, however far.
TEST_F(ShotScore, DistanceTermByRange) {
  struct Row {
    int y;
    int range, placement;
    int16_t event;
  };
  for (const Row r : {Row{9, 48, -40, 8070}, Row{8, 196, -163, 8098}, Row{7, 633, -527, 8098},
                      Row{1, 1384, -1153, 8098}}) {
    MATCH_PLAYER& p = shooter(4, r.y);
    p.action_skills[22] = 300;
    p.skill_draws[DRAW_MORALE] = 4;
    p.match_attributes[ATTR_LONG_SHOTS] = 12;
    kind = 22;
    DrawScript draws{2, 250, 100};   // no close-range finish, random(score), the distance draw
    EXPECT_EQ(p.get_shot_score(kind, event), 250 - 100) << "row " << r.y;
    EXPECT_EQ(p.shot_placement, r.placement) << "row " << r.y;
    EXPECT_EQ(event, r.event) << "row " << r.y;
    ASSERT_FALSE(draws.log().empty());
    EXPECT_EQ(draws.log().back().range, r.range) << "row " << r.y;
  }
}

// A direct free kick keeps the whole of n (m = n, f = 1 - set pieces x 0.05): from outside the
// area it is less sure than an open-play shot from there.
TEST_F(ShotScore, DirectFreeKickLosesTheWholeDistanceTerm) {
  struct Row {
    int y;
    int range, placement;
  };
  for (const Row r : {Row{9, 627, -523}, Row{8, 2556, -2130}}) {
    MATCH_PLAYER& p = shooter(4, r.y);
    p.action_skills[53] = 500;
    p.match_attributes[ATTR_SET_PIECES] = 8;
    kind = 53;
    DrawScript draws;
    p.get_shot_score(kind, event);
    EXPECT_EQ(kind, 53);
    EXPECT_EQ(p.shot_placement, r.placement) << "row " << r.y;
    ASSERT_FALSE(draws.log().empty());
    EXPECT_EQ(draws.log().back().range, r.range) << "row " << r.y;
  }
}

TEST_F(ShotScore, ScoreSumsWrapInSixteenBits) {
  MATCH_PLAYER& p = shooter(4, 11);
  p.action_skills[22] = 32700;
  p.freedom = 100;
  kind = 22;
  DrawScript draws{2, 99, 32699};   // no close-range finish, random(freedom), random(score)
  EXPECT_EQ(p.get_shot_score(kind, event), int16_t(99 + 32699));
}

TEST_F(ShotScore, AcrobaticTermsOnlyBelowFifteen) {
  MATCH_PLAYER& p = shooter(4, 10);
  engine->ball_height = 4;
  p.facing = 180;   // cannot shoot: an overhead kick
  p.match_attributes[ATTR_AGILITY] = 15;
  p.match_attributes[ATTR_BALANCE] = 14;
  p.match_attributes[ATTR_TECHNIQUE] = 20;
  DrawScript draws;
  p.get_shot_score(kind, event);
  EXPECT_EQ(kind, 5);
  const auto& log = draws.log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const RANDOM_DRAW& d) { return d.range < 0; }), 1);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const RANDOM_DRAW& d) { return d.range == 14 * 667 - 10000; }));
}

}  // namespace
