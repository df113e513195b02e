// Movement on the scripted engine: walks, second steps, runs with the ball, fatigue by
// pitch, the unknown run kind, stepping back and the ball found on a player's cell.
#include <gtest/gtest.h>

#include "player_world.h"

namespace {

// Moves players one call at a time over the scripted engine and checks the cell they reach, the
// condition they spend and who ends up with the ball. The fixture keeps a rested walker at (4, 5)
// and leaves the ball in the far corner with the other side, so a plain walk meets no ball. Tests
// that need a run call carrier_at(), which moves holder, possession and ball together. Scripted
// answers and draws must be in place before move_to() or step_back().
class Movement : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    walker = &put(0, 5, 5, 4, 5, ROLE_MIDFIELDER);
    walker->skill_draws[DRAW_ANTICIPATION] = 1;   // he never stops to look around
    walker->condition = 10000;
    walker->match_attributes[ATTR_STAMINA] = 10;
    engine->ball_x = 0;
    engine->ball_y = 0;
    engine->ball_height = 0;
    engine->possession_side = 1;
  }
  MATCH_PLAYER& carrier_at(int x, int y) {
    MATCH_PLAYER& c = put(0, 9, 9, x, y, ROLE_FORWARD);
    c.condition = 10000;
    c.action = 101;
    engine->ball_holder = &c;
    engine->possession_side = 0;
    engine->ball_x = int8_t(x);
    engine->ball_y = int8_t(y);
    return c;
  }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* walker = nullptr;
};

// The injury_risk call is the sign that a move was carried out: action -1 on his own cell causes
// none, 15 and 256 cause one each.
TEST_F(Movement, WalkerOnHisTargetMovesOnlyWhenForced) {
  for (int16_t action : {int16_t(-1), int16_t(15), int16_t(256)}) {
    reset_scripted_engine();
    walker->move_to(4, 5, action);
    EXPECT_EQ(scripted_engine().count("injury_risk"), action == -1 ? 0 : 1) << action;
  }
  EXPECT_EQ(walker->busy_ticks, 3);
}

TEST_F(Movement, SecondStepBySquareOfTheEnergyDraw) {
  // 31^2 = 961: every draw below it gives the second step, from 32 on every draw does.
  struct Row {
    int8_t energy;
    int32_t draw;
    int rows;
  };
  // The draw must be below the square: 960 passes for energy 31 and 961 does not. The largest draw
  // is 999, less than 32 x 32 = 1024, and energy 0 fails even on a draw of 0.
  for (const Row& row : {Row{31, 0, 2}, Row{31, 960, 2}, Row{31, 961, 1}, Row{32, 999, 2}, Row{0, 0, 1}}) {
    walker->place_in_cell(4, 2);
    walker->skill_draws[DRAW_ENERGY] = row.energy;
    DrawScript draws{row.draw};
    walker->move_to(4, 9);
    EXPECT_EQ(walker->grid_y - 2, row.rows) << int(row.energy) << " " << row.draw;
    EXPECT_EQ(draws.log()[0].range, 1000);
  }
}

TEST_F(Movement, CarrierAtFullConditionDrawsNoTirednessAndPitchThirtyTwoSlowsHim) {
  MATCH_PLAYER& c = carrier_at(4, 4);
  engine->pitch_condition = 32;
  DrawScript draws;
  c.move_to(4, 6, 15);
  ASSERT_GE(draws.log().size(), 3u);
  EXPECT_EQ(draws.log()[0].range, 0);   // (10000 - 10000)^2 / 50000
  EXPECT_EQ(draws.log()[2].range, 8);   // 3 + random(8) off the run
  EXPECT_EQ(+c.grid_y, 5);
  // The ball has to travel with him, so holder and ball row are checked along with his own row.
  EXPECT_EQ(engine->ball_holder, &c);
  EXPECT_EQ(+engine->ball_y, 5);
  EXPECT_TRUE(scripted_engine().raised(8008));
}

TEST_F(Movement, PitchCodeFourCostsOnePointOhFiveTimesTheCondition) {
  walker->move_to(4, 6);
  const float plain = 10000.0f - walker->condition;
  // Restored so that both walks start from the same condition; each covers one row.
  walker->condition = 10000;
  engine->pitch_condition = 4;
  walker->move_to(4, 7);
  EXPECT_NEAR(10000.0f - walker->condition, plain * 1.05f, 0.01f);
  // Without this check, two walks costing nothing would satisfy the comparison above.
  EXPECT_GT(plain, 0.0f);
}

TEST_F(Movement, UnknownRunKindReportsOnceAndStillMoves) {
  MATCH_PLAYER& c = carrier_at(4, 4);
  // The recorded boxes are shared, so earlier ones are dropped before counting.
  recorded_message_boxes().clear();
  c.move_to(4, 6, 20);
  EXPECT_EQ(recorded_message_boxes().size(), 1u);
  EXPECT_EQ(+c.grid_y, 5);
}

// Back means towards row 0 for side 0 and towards row 11 for side 1, and a player on his last row
// stays there. With true he goes from row 9 to 4 in a single call, the line being at 3.
TEST_F(Movement, StepBackKeepsToTheRows) {
  walker->place_in_cell(4, 0);
  walker->step_back(false);
  EXPECT_EQ(+walker->grid_y, 0);
  MATCH_PLAYER& other = put(1, 5, 5, 4, 11, ROLE_MIDFIELDER);
  other.skill_draws[DRAW_ANTICIPATION] = 1;
  other.step_back(false);
  EXPECT_EQ(+other.grid_y, 11);
  other.place_in_cell(4, 8);
  other.step_back(false);
  EXPECT_EQ(+other.grid_y, 9);
  engine->offside_line[1] = 3;
  other.step_back(true);
  EXPECT_EQ(+other.grid_y, 4);
}

TEST_F(Movement, LooseBallOnHisCellIsPickedUpAndAnOpponentsPassCutOut) {
  engine->possession_side = -1;
  engine->ball_x = 4;
  engine->ball_y = 6;
  walker->move_to(4, 6);
  EXPECT_EQ(engine->ball_holder, walker);
  EXPECT_TRUE(scripted_engine().raised(8006));

  MATCH_PLAYER& receiver = put(1, 7, 7, 0, 11, ROLE_FORWARD);
  MATCH_PLAYER& cutter = put(0, 6, 6, 3, 3, ROLE_DEFENDER);
  cutter.skill_draws[DRAW_ANTICIPATION] = 1;
  // The walker still holds the ball from the first half, so it is made loose again before the pass
  // to the opponent is set up.
  engine->ball_holder = nullptr;
  engine->possession_side = -1;
  engine->receiver = &receiver;
  engine->ball_x = 3;
  engine->ball_y = 4;
  // Kept beforehand because only the gain of 28 matters, not the starting rating.
  const int rating = cutter.match_rating;
  cutter.move_to(3, 4);
  EXPECT_EQ(engine->ball_holder, &cutter);
  EXPECT_TRUE(scripted_engine().raised(8032));
  EXPECT_EQ(cutter.match_rating, rating + 28);
}

TEST_F(Movement, ChallengerStrongerThanTheRunWinsTheBall) {
  MATCH_PLAYER& c = carrier_at(4, 5);
  MATCH_PLAYER& x = put(1, 4, 4, 4, 5, ROLE_DEFENDER);
  engine->referee.engine = engine.get();
  engine->pending_foul.kind = 1;          // a pending decision: the referee gives nothing
  engine->pending_foul.offender = &x;
  engine->ball_height = 4;
  SCRIPTED_ENGINE& s = scripted_engine();
  // The answer counts places from 1, so 5 picks the challenger in place 4.
  s.answers["get_opposition_challenge"] = {5};
  s.answers["challenge_strength"] = {900};
  s.answers["challenge_kind"] = {45};
  s.answers["challenge_carrier_ticks"] = {2};
  c.move_to(4, 7, 15);
  EXPECT_EQ(engine->ball_holder, &x);
  EXPECT_EQ(+x.tackles, 1);
  EXPECT_EQ(+x.tackles_won, 1);
  EXPECT_EQ(c.busy_ticks, 3);
  EXPECT_EQ(+c.grid_y, 5);   // the tackle ends his move
  EXPECT_TRUE(s.raised(8013));
  EXPECT_TRUE(s.raised(8034));
}

}  // namespace
