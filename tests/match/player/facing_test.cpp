// Facing checks, the goalkeeper's cover and save value, and the foot a player uses.
#include <gtest/gtest.h>

#include "player_world.h"

namespace {

class Facing : public PlayerWorld {};

// Facing 0 looks toward higher rows, and the cell's bearing is compared with a limit on either
// side. With the third argument true, the fourth moves that limit, but only between 30 and 135, so
// even 100 leaves the cell at 180 out of reach.
TEST_F(Facing, ConeOfSeventyFiveWithoutTheViewAndThirtyToOneHundredThirtyFiveWithIt) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  p.facing = 0;
  EXPECT_TRUE(p.can_face_cell(4, 9, false, 0, 0, nullptr));   // straight ahead
  EXPECT_FALSE(p.can_face_cell(8, 5, false, 0, 0, nullptr));  // 90 degrees off
  EXPECT_TRUE(p.can_face_cell(8, 5, true, 100, 0, nullptr));  // the limit holds at 135
  EXPECT_FALSE(p.can_face_cell(4, 1, true, 100, 0, nullptr)); // behind him, 180
  EXPECT_TRUE(p.can_face_cell(5, 7, true, -100, 0, nullptr)); // 26 within the floor of 30
  EXPECT_FALSE(p.can_face_cell(6, 7, true, -100, 0, nullptr));// 45 beyond it
}

TEST_F(Facing, BlockersAreCountedOnTheLine) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  p.facing = 0;
  p.skill_draws[DRAW_CREATIVITY] = 3;
  scripted_engine().answers["walk_pass_line"] = {2};
  // Starting from -1 shows that the count is written by the call, and it is written even though
  // the answer is false.
  int8_t blockers = -1;
  DrawScript draws{4};   // random(4) against skill draw 7 of 3
  EXPECT_FALSE(p.can_face_cell(5, 9, false, 0, 0, &blockers));
  EXPECT_EQ(+blockers, 2);
  EXPECT_EQ(draws.log().back().range, 4);
}

TEST_F(Facing, SeesCellsWithinHisAgility) {
  MATCH_PLAYER& p = put(0, 5, 5, 4, 5);
  p.facing = 0;
  p.skill_draws[DRAW_AGILITY] = 0;   // within 45 degrees
  // His own cell has no bearing to compare and counts as not seen.
  EXPECT_FALSE(p.sees_cell(4, 5));
  EXPECT_TRUE(p.sees_cell(5, 7));    // 26 degrees
  EXPECT_FALSE(p.sees_cell(6, 6));   // 63 degrees
  p.skill_draws[DRAW_AGILITY] = 10;  // within 67
  EXPECT_TRUE(p.sees_cell(6, 6));
  // Measured to the goal he attacks: row 11 less row 5 gives 6, where his own goal line at row 0
  // would give 5.
  EXPECT_NEAR(p.distance_to_goal(), 6.0f, 1e-5);
}

TEST_F(Facing, SaveValueCodes) {
  MATCH_PLAYER& keeper = put(0, 0, 0, 4, 1, POSITION_GOALKEEPER);
  keeper.action_skills[39] = 600;
  keeper.action_skills[40] = 700;
  keeper.match_ability = 150;
  keeper.match_attributes[ATTR_REFLEXES] = 15;
  engine->ball_x = 4;
  engine->ball_y = 6;
  int8_t code = -1;
  bool fumble = true;
  struct Row {
    int kx, ky, x, y, kind, code;
  };
  // The code depends on the keeper's cell, the target and the kind together. From (4, 1) against
  // (4, 6), kind 22 gives 0 but kinds 26 and 27 give 4, and kind 26 gives 0 again once he stands
  // on row 0.
  for (const Row r : {Row{4, 3, 4, 2, 22, 1}, Row{4, 2, 4, 6, 22, 3}, Row{2, 1, 7, 6, 22, 2}, Row{4, 1, 4, 6, 26, 4},
                      Row{4, 1, 4, 6, 27, 4}, Row{4, 0, 4, 6, 26, 0}, Row{4, 1, 4, 6, 22, 0}}) {
    keeper.place_in_cell(int8_t(r.kx), int8_t(r.ky));
    keeper.skill_draws[DRAW_AGILITY] = 0;
    const int16_t v = keeper.get_save_value(int8_t(r.x), int8_t(r.y), false, int8_t(r.kind), code, fumble);
    EXPECT_EQ(+code, r.code) << r.kx << "," << r.ky << " kind " << r.kind;
    // The draws are not scripted here, so only a floor can be checked: 100 + 20 - 300 = -180.
    EXPECT_GE(v, 600 / 6 + 20 - 300);
  }
  // A busy keeper makes no save: the value is 0 and no fumble is reported.
  keeper.busy_ticks = 2;
  EXPECT_EQ(keeper.get_save_value(4, 6, false, 22, code, fumble), 0);
  EXPECT_EQ(+code, 0);
  EXPECT_FALSE(fumble);
  MATCH_PLAYER& outfield = put(0, 4, 4, 4, 1, POSITION_DEFENDER | POSITION_CENTRE);
  EXPECT_EQ(outfield.get_save_value(4, 6, true, 22, code, fumble), 0);
  EXPECT_EQ(+code, 0);
}

TEST_F(Facing, CleanCatchWhenTheReflexDrawBeatsTheFlight) {
  MATCH_PLAYER& keeper = put(0, 0, 0, 4, 0, POSITION_GOALKEEPER);
  keeper.action_skills[39] = 600;
  keeper.match_ability = 150;
  keeper.match_attributes[ATTR_REFLEXES] = 15;
  engine->ball_x = 4;
  engine->ball_y = 6;   // d 6: the flight's range is negative
  engine->ball_flight = 3;
  int8_t code;
  bool fumble;
  // random(150) 200 beats random(285) 100, then random(420) 300: e = 300 + 180; reflexes 5, flight 0
  DrawScript draws{200, 100, 300, 5, 0};
  // Integer division truncates at each step: 100 + 1920 / 7 = 274, + 20, makes 394. The scripted
  // draws are handed out in order, so an added or moved draw in the save changes this sum.
  EXPECT_EQ(keeper.get_save_value(4, 6, false, 22, code, fumble), 600 / 6 + 480 * 4 / 7 + 20);
  EXPECT_FALSE(fumble);
}

TEST_F(Facing, KeeperCoversTheLineOfTheShot) {
  MATCH_PLAYER& keeper = put(0, 0, 0, 4, 1, POSITION_GOALKEEPER);
  keeper.skill_draws[DRAW_AGILITY] = 0;
  EXPECT_TRUE(keeper.keeper_covers(4, 1));   // his own cell
  EXPECT_TRUE(keeper.keeper_covers(4, 6));
  // A straight line from (8, 2) to the middle of the goal line at (4, 0) crosses his row at column
  // 6, two cells away from him.
  EXPECT_FALSE(keeper.keeper_covers(8, 2));
  keeper.place_in_cell(4, 0);
  EXPECT_TRUE(keeper.keeper_covers(4, 9));
}

// The difference is bearing minus facing, folded to at most 180 while keeping its original sign:
// 270 becomes +90, although the shorter turn is -90. Folding it the usual way would flip the sign
// in both 90 degree cases below, and the sign picks the foot.
TEST_F(Facing, FootForKeepsTheSignOfTheRawDifference) {
  MATCH_PLAYER& p = put(0, 5, 5, 5, 4);
  p.match_attributes[ATTR_TECHNIQUE] = 0;
  p.stronger_foot = 1;
  int16_t penalty = -1;
  // Kind 3 answers 2, which is neither of the feet 0 and 1 returned for kind 22, and costs
  // nothing.
  EXPECT_EQ(p.foot_for(3, 5, 4, 2, 4, 1.0f, penalty), 2);
  EXPECT_EQ(+penalty, 0);
  p.facing = 0;   // bearing 270 - 0: +90, past the limit of 72
  EXPECT_EQ(p.foot_for(22, 5, 4, 2, 4, 1.0f, penalty), 0);
  EXPECT_EQ(+penalty, (20 - 10) * 12);
  p.facing = 270;   // bearing 0 - 270: -90
  EXPECT_EQ(p.foot_for(22, 5, 4, 5, 8, 1.0f, penalty), 1);
  EXPECT_EQ(+penalty, (20 - 18) * 12);
  // Bearing 0 less 10 is -10, inside the limit of 72, so the sign no longer matters and no penalty
  // is charged.
  p.facing = 10;    // small turn: his stronger foot
  EXPECT_EQ(p.foot_for(22, 5, 4, 5, 8, 1.0f, penalty), 1);
  EXPECT_EQ(+penalty, 0);
}

}  // namespace
