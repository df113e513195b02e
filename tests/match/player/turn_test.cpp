// The player's turn off the ball, the station column he drifts to, and the take-on.
#include <gtest/gtest.h>

#include "player_world.h"

namespace {

class Turn : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    keeper = &put(0, 0, 0, 4, 0, ROLE_GOALKEEPER);
    man = &put(0, 5, 5, 4, 4, ROLE_MIDFIELDER | SIDE_CENTRE);
    carrier = &put(1, 9, 9, 4, 6, ROLE_FORWARD | SIDE_CENTRE);
  }
  MATCH_PLAYER* keeper = nullptr;
  MATCH_PLAYER* man = nullptr;
  MATCH_PLAYER* carrier = nullptr;
};

// Below condition 128 the first step's draw almost never lets a man act; at full condition
// it never stops him (his side has the ball, so he does not rest).
TEST_F(Turn, ATiredManIdlesAlmostAlways) {
  engine->possession_side = 0;
  struct Case {
    float condition;
    int at_least, at_most;
  } cases[] = {{100.0f, 900, 1000}, {10000.0f, 0, 0}};
  for (const Case& c : cases) {
    int idle = 0;
    for (int i = 0; i < 1000; ++i) {
      man->condition = c.condition;
      man->busy_ticks = 0;
      man->action = 0;
      man->take_turn();
      if (man->action == 103) ++idle;
    }
    EXPECT_GE(idle, c.at_least) << c.condition;
    EXPECT_LE(idle, c.at_most) << c.condition;
  }
}

// A keeper takes none of the rest steps, however tired, on an all-out attacking side that is
// defending, and never drifts from his station column.
TEST_F(Turn, AKeeperNeverRestsNorDrifts) {
  carrier->take_ball();
  engine->playing_style[0] = 5;
  keeper->skill_draws[DRAW_REACH] = 0;
  for (int i = 0; i < 500; ++i) {
    keeper->condition = 0;
    keeper->busy_ticks = 0;
    keeper->action = 0;
    keeper->take_turn();
    EXPECT_NE(keeper->action, 103);
  }
  man->skill_draws[DRAW_POSITIONING] = 0;
  man->player_data->left_side = man->player_data->right_side = 20;
  engine->formations[0].set_position(5, ROLE_MIDFIELDER);   // no side bits: every pull applies
  bool drifted = false;
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(keeper->side_preferred_column(int8_t(i % 9)), i % 9);
    drifted = drifted || man->side_preferred_column(4) != 4;
  }
  EXPECT_TRUE(drifted);
}

// A man beaten to nothing: his busy ticks stand him still; a defending side's man with skill
// draw 9 at 0 rests one time in twenty and loses 15 of his rating for it.
TEST_F(Turn, BusyOrRestingMenStandStill) {
  carrier->take_ball();
  man->condition = 10000;
  man->busy_ticks = 1;
  man->take_turn();
  EXPECT_EQ(man->action, 103);
  man->skill_draws[DRAW_REACH] = 0;
  int rests = 0;
  for (int i = 0; i < 2000; ++i) {
    man->busy_ticks = 0;
    man->action = 0;
    man->condition = 9000;
    man->match_rating = 6000;
    man->take_turn();
    if (man->action != 103) continue;
    ++rests;
    EXPECT_EQ(man->busy_ticks, 1);
    EXPECT_EQ(man->match_rating, 5985);
    EXPECT_GE(man->condition, 9005.0f);
    EXPECT_LE(man->condition, 9009.0f);
  }
  EXPECT_GT(rests, 50);
  EXPECT_LT(rests, 200);
}

// The take-on counters never wrap however long a side keeps beating its men.
TEST_F(Turn, TakeOnCountersStayInRange) {
  man->take_ball();
  engine->take_on_count[1] = 5;
  for (int i = 0; i < 300; ++i) man->take_on(i % 2 == 0);
  EXPECT_EQ(engine->take_on_count[0], 127);
  EXPECT_EQ(engine->take_on_count[1], -5);
  EXPECT_EQ(engine->get_last_touch_side(), 0);
  EXPECT_GE(man->space, -200);
  EXPECT_LE(man->space, 200);
}

// A challenger at least as strong as the take-on decides it: a fair one wins the ball.
TEST_F(Turn, AStrongerChallengerWinsTheBall) {
  man->take_ball();
  scripted_engine().answers["get_opposition_challenge"] = {10};   // place 9 of the other side
  scripted_engine().answers["challenge_strength"] = {30000};
  scripted_engine().answers["challenge_kind"] = {41};
  man->take_on(false);
  EXPECT_EQ(engine->ball_holder, carrier);
  EXPECT_EQ(engine->take_on_count[0], 0);
}

}  // namespace
