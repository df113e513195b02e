// Receiving a pass on the scripted engine: the turn cost, the keeper's immunity to the
// handling offence, a receiver alone with the ball, and an offence held for advantage.
#include <gtest/gtest.h>

#include <vector>

#include "player_world.h"

namespace {

class Receiving : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    engine->referee.engine = engine.get();
    r = &put(0, 8, 8, 4, 5, ROLE_FORWARD);
    r->condition = 10000;
    r->action_skills[13] = 777;
    r->action_skills[37] = 700;
    engine->ball_x = 4;
    engine->ball_y = 5;
    engine->ball_height = 0;
    engine->ball_flight = 1;
  }
  // The draws of the touch: the first of them is the control kind's rating.
  static size_t touch_index(const std::vector<RANDOM_DRAW>& log, int32_t rating) {
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].range == rating) return i;
    return log.size();
  }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* r = nullptr;
};

TEST_F(Receiving, TurnCostByArrivalAngle) {
  struct Row {
    int16_t facing, direction;
    int8_t height;
    int32_t turn;
  };
  // a = 0 from behind: 11 x 2 x 180 / (5 - h); a = 180 head on: nothing; a = 100: 2 x E.
  for (const Row& row : {Row{0, 0, 0, 11 * 72}, Row{180, 0, 0, 0}, Row{100, 0, 1, 2 * (2 * 80 / 4)}}) {
    engine->ball_height = row.height;
    engine->ball_holder = nullptr;
    r->facing = row.facing;
    engine->ball_direction = row.direction;
    r->skill_draws[DRAW_ANTICIPATION] = 0;
    DrawScript draws;
    r->receive_pass(100, 4, 2);
    const size_t i = touch_index(draws.log(), 777);
    ASSERT_LT(i + 2, draws.log().size()) << row.facing;
    EXPECT_EQ(draws.log()[i + 2].range, row.turn) << row.facing;
  }
}

TEST_F(Receiving, KeeperInHisOwnBoxNeverHandles) {
  MATCH_PLAYER& keeper = put(0, 0, 0, 4, 0, ROLE_GOALKEEPER);
  keeper.condition = 10000;
  keeper.facing = 180;
  engine->ball_direction = 0;
  DrawScript keeper_draws;
  keeper.receive_pass(100, 4, 3);
  for (const RANDOM_DRAW& d : keeper_draws.log()) EXPECT_NE(d.range, 2600);
  EXPECT_NE(keeper.action, 37);
  // An outfield player in the same box is asked (200 x 10 + 500 + 100).
  MATCH_PLAYER& back = put(0, 2, 2, 4, 1, ROLE_DEFENDER);
  back.condition = 10000;
  DrawScript back_draws;
  back.receive_pass(100, 4, 3);
  EXPECT_LT(touch_index(back_draws.log(), 2600), back_draws.log().size());
}

TEST_F(Receiving, AloneHeKeepsTheBallAndHisHoldMovesByTheTouch) {
  engine->receiver = r;
  r->facing = 180;
  engine->ball_direction = 0;
  // No handling, rating 600, touch 350 of the pass; no first-time play after it (0 of 200
  // against 199), so he stands holding it.
  DrawScript draws{5, 600, 0, 350, 0, 199};
  r->receive_pass(500, 4, 2);
  EXPECT_EQ(engine->ball_holder, r);
  EXPECT_EQ(r->action, 13);
  EXPECT_EQ(r->space, std::clamp(600 + 350 - 200, -200, 200));
  EXPECT_TRUE(scripted_engine().raised(8007));
}

TEST_F(Receiving, OffenceHeldForAdvantageLeavesHimOnTheBall) {
  r->facing = 180;
  engine->ball_direction = 0;
  // Handling (0 of 2100), its rating, the pass's share, the referee sees it (5 of 20),
  // then 0 of int(5 x 6 + 2): held for advantage.
  DrawScript draws{0, 100, 50, 5, 0};
  r->receive_pass(500, 4, 2);
  EXPECT_EQ(engine->pending_foul.offender, r);
  EXPECT_EQ(engine->ball_holder, r);
  EXPECT_EQ(+engine->restart_kind, RESTART_NONE);
}

}  // namespace
