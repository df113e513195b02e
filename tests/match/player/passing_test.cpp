// Passing on the scripted engine: the error draw and its extremes, set pieces, flights and
// heights by kind, and the commentary of direction groups and of passes at goal.
#include <gtest/gtest.h>

#include "player_world.h"

namespace {

class Passing : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    engine->referee.engine = engine.get();
    passer = &put(0, 6, 6, 4, 5, ROLE_MIDFIELDER);
    passer->condition = 10000;
    passer->match_attributes[ATTR_PASSING] = 10;
    passer->player_data->left_foot = passer->player_data->right_foot = 20;   // no weak foot
    for (int16_t& s : passer->action_skills) s = 1000;
    mate = &put(0, 8, 8, 4, 8, ROLE_FORWARD);
    engine->ball_holder = passer;
    engine->possession_side = 0;
    engine->ball_x = 4;
    engine->ball_y = 5;
  }
  const MATCH_EVENT* event_of(int16_t id) const {
    for (const MATCH_EVENT& e : scripted_engine().events)
      if (e.id == id) return &e;
    return nullptr;
  }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* passer = nullptr;
  MATCH_PLAYER* mate = nullptr;
};

TEST_F(Passing, PassToHisOwnCellAddsTwoHundredFiftyAndIsOneYard) {
  mate->place_in_cell(4, 5);
  DrawScript draws;
  bool into_space = false;
  passer->pass(4, 5, 11, into_space, mate, 4, 5);
  // Fatigue 0, error random(0), foot random(0), then the rating's draw: 1000 - 250.
  ASSERT_GE(draws.log().size(), 5u);
  EXPECT_EQ(draws.log()[4].range, 750);
  const MATCH_EVENT* main = event_of(8041);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->value, 1);
}

TEST_F(Passing, WithoutReceiverTheErrorIsDrawnTwice) {
  DrawScript draws{20};
  bool into_space = true;
  passer->pass(4, 5, 93, into_space, nullptr, 4, 8);   // d = 3: 81 x 4 / 10
  ASSERT_GE(draws.log().size(), 3u);
  EXPECT_EQ(draws.log()[1].range, 32);
  EXPECT_EQ(draws.log()[2].range, 20);
}

TEST_F(Passing, TargetOffTheGridFliesAndGoesOut) {
  bool into_space = false;
  // d = 1000: the error saturates and the pass is as wild as can be, but it flies.
  EXPECT_TRUE(passer->pass(4, 5, 11, into_space, mate, 4, -20));
  EXPECT_FALSE(KV3_MATCH_ENGINE::on_grid(engine->ball_x, engine->ball_y));
  EXPECT_EQ(scripted_engine().count("ball_out_of_play"), 1);
  EXPECT_EQ(engine->pass_receiver, mate);
}

TEST_F(Passing, SetPiecesAreNeverChallenged) {
  for (int16_t kind : {int16_t(52), int16_t(54), int16_t(55), int16_t(90), int16_t(11)}) {
    reset_scripted_engine();
    engine->ball_height = 0;
    bool into_space = false;
    passer->pass(4, 5, kind, into_space, mate, 4, 8);
    EXPECT_EQ(scripted_engine().count("get_opposition_challenge"), kind == 11 ? 1 : 0) << kind;
  }
}

TEST_F(Passing, FlightTicksAndHeightByKind) {
  engine->ball_height = 0;
  bool into_space = false;
  // Error 0, rating draw 900, no form change, on target, no long-ball report, flight 3.
  DrawScript draws{0, 900, 5, 0, 0, 2};
  passer->pass(4, 5, 30, into_space, mate, 4, 8);
  EXPECT_EQ(+engine->ball_height, 4);
  EXPECT_EQ(+engine->ball_flight, 3);
  EXPECT_EQ(+engine->pass_ticks, 2);   // 2 x 3 / 3.2 + 0.5
  EXPECT_EQ(engine->pass_receiver, mate);
  EXPECT_EQ(+engine->pass_target_y, 8);
}

TEST_F(Passing, DirectionGroupsAndThePassAtGoal) {
  bool into_space = true;
  passer->pass(4, 5, 93, into_space, nullptr, 4, 8);
  EXPECT_TRUE(scripted_engine().raised(8366));   // forward
  reset_scripted_engine();
  engine->ball_holder = passer;
  engine->ball_height = 0;
  passer->place_in_cell(4, 7);
  into_space = true;
  passer->pass(4, 7, 93, into_space, nullptr, 4, 10);
  EXPECT_TRUE(scripted_engine().raised(8370));   // into the box
  reset_scripted_engine();
  engine->ball_holder = passer;
  engine->ball_height = 0;
  into_space = false;
  passer->pass(4, 7, 11, into_space, mate, 4, 12);
  EXPECT_TRUE(scripted_engine().raised(8479));
}

}  // namespace
