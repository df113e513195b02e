// The carrier's decision: the set pieces of the restart table and the choice between the
// scored options in open play.
#include <gtest/gtest.h>

#include "match/player/decision_rules.h"
#include "player_world.h"

namespace {

class Decision : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    their_keeper = &put(1, 0, 0, 4, 11, ROLE_GOALKEEPER);
    mate = &put(0, 7, 7, 4, 8, ROLE_FORWARD | SIDE_CENTRE);
    carrier = &put(0, 9, 9, 4, 5, ROLE_FORWARD | SIDE_CENTRE);
    carrier->condition = 10000;
    carrier->take_ball();
  }
  // The carrier on a cell with the ball, his last action given.
  void hold_at(int x, int y, int height, int16_t last_action = 0) {
    carrier->place_in_cell(int8_t(x), int8_t(y));
    carrier->take_ball();
    carrier->action = last_action;
    carrier->busy_ticks = 0;
    engine->ball_height = int8_t(height);
    engine->restart_kind = RESTART_NONE;
  }
  void restart_at(uint8_t kind, int x, int y) {
    hold_at(x, y, 0);
    engine->restart_kind = kind;
  }
  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* their_keeper = nullptr;
  MATCH_PLAYER* mate = nullptr;
  MATCH_PLAYER* carrier = nullptr;
};

TEST_F(Decision, CornerWithoutReceiverAimsAtTheNearPostColumns) {
  for (int draw : {0, 1, 2}) {
    restart_at(RESTART_CORNER, 8, 11);
    carrier->space = 200;
    DrawScript draws{draw};
    EXPECT_FALSE(carrier->decide_on_ball(0));
    EXPECT_EQ(+engine->restart_kind, RESTART_NONE);
    EXPECT_EQ(carrier->action, 52);
    ASSERT_FALSE(draws.log().empty());
    EXPECT_EQ(draws.log()[0].range, 3);   // x = 5 - random(3): columns 3..5 of his goal row
    EXPECT_EQ(engine->pass_receiver, nullptr);
    EXPECT_EQ(engine->pass_target_x, 5 - draw);
    EXPECT_EQ(engine->pass_target_y, 11);
  }
}

// A goal kick to a receiver rated below 2000 is aimed at the cells of the table instead.
TEST_F(Decision, GoalKickIgnoresAReceiverRatedBelow2000) {
  struct Case {
    int rating;
    bool to_receiver;
  } cases[] = {{1999, false}, {2000, true}};
  for (const Case& c : cases) {
    restart_at(RESTART_GOAL_KICK, 4, 0);
    scripted_engine().answers["choose_pass"] = {8};   // the mate in place 7
    scripted_engine().answers["pass_rating"] = {c.rating};
    DrawScript draws;
    carrier->decide_on_ball(0);
    EXPECT_EQ(carrier->action, 90);
    const bool aimed = !draws.log().empty() && draws.log()[0].range == 7;   // x = 7 - random(7)
    EXPECT_EQ(aimed, !c.to_receiver) << c.rating;
  }
}

// A throw-in from column 0 goes to columns 0..3 a row up; a free kick without a receiver to
// column 4 two rows short of their line.
TEST_F(Decision, ThrowInAndFreeKickCellsWithoutReceiver) {
  restart_at(RESTART_THROW_IN, 0, 6);
  carrier->space = 200;
  {
    DrawScript draws;
    carrier->decide_on_ball(0);
    EXPECT_EQ(carrier->action, 54);
    ASSERT_FALSE(draws.log().empty());
    EXPECT_EQ(draws.log()[0].range, 4);
    EXPECT_EQ(engine->pass_target_x, draws.log()[0].result);
    EXPECT_EQ(engine->pass_target_y, 7);
  }
  engine->offside_line[0] = 9;
  restart_at(RESTART_FREE_KICK, 4, 5);
  carrier->space = 200;
  carrier->decide_on_ball(0);
  EXPECT_EQ(carrier->action, 55);
  EXPECT_EQ(engine->pass_target_x, 4);
  EXPECT_EQ(engine->pass_target_y, 7);
}

// The rare mode of a penalty (5) or a direct free kick (6) retakes a kick that is not
// scored; it comes about one time in a hundred.
TEST_F(Decision, PenaltiesAndFreeKicksAreRetakenOneTimeInAHundred) {
  their_keeper->action_skills[39] = their_keeper->action_skills[40] = 200;
  carrier->match_attributes[ATTR_SET_PIECES] = 20;
  for (uint8_t kind : {RESTART_PENALTY, RESTART_DIRECT_FREE_KICK}) {
    int retakes = 0;
    for (int i = 0; i < 3000; ++i) {
      scripted_engine().events.clear();
      restart_at(kind, 4, kind == RESTART_PENALTY ? 10 : 9);
      carrier->skill_draws[DRAW_MORALE] = 20;
      their_keeper->place_in_cell(4, 11);
      their_keeper->busy_ticks = 0;
      carrier->decide_on_ball(0);
      if (scripted_engine().raised(8439)) ++retakes;
    }
    EXPECT_GT(retakes, 0) << int(kind);
    EXPECT_LT(retakes, 90) << int(kind);
  }
}

TEST_F(Decision, DirectFreeKickOutOfRangeIsPlayedAsAPass) {
  restart_at(RESTART_DIRECT_FREE_KICK, 1, 9);
  carrier->decide_on_ball(0);
  EXPECT_EQ(carrier->action, 55);
  EXPECT_EQ(+engine->free_kick_kind, 0);
}

// A ball not yet under control (height -1) is always taken on, unless he has just done so.
TEST_F(Decision, UncontrolledBallIsAlwaysTakenOn) {
  for (int16_t last : {int16_t(0), int16_t(16)}) {
    int take_ons = 0;
    for (int i = 0; i < 300; ++i) {
      hold_at(4, 5, -1, last);
      carrier->decide_on_ball(0);
      if (carrier->action == 16) ++take_ons;
    }
    if (last == 16)
      EXPECT_LT(take_ons, 300);
    else
      EXPECT_EQ(take_ons, 300);
  }
}

// The shoot-out run-up: never a pass or a take-on; true when he is to shoot.
TEST_F(Decision, RunUpNeverPassesAndAnswersTheShot) {
  scripted_engine().defaults["choose_pass"] = 8;
  scripted_engine().defaults["pass_rating"] = 20000;
  int shots = 0;
  for (int i = 0; i < 500; ++i) {
    hold_at(4, 7, 0);
    scripted_engine().answers["choose_move_cell"] = {i % 2};   // room to run every other time
    carrier->skill_draws[DRAW_MORALE] = int8_t(i % 21);
    const int16_t before = carrier->action;
    if (carrier->decide_on_ball(4)) {
      ++shots;
      EXPECT_EQ(carrier->action, before);
      EXPECT_EQ(engine->ball_holder, carrier);
    } else {
      EXPECT_TRUE(carrier->action == 15 || carrier->action == 17 || carrier->action == 18) << carrier->action;
    }
  }
  EXPECT_GT(shots, 0);
  EXPECT_LT(shots, 500);
  EXPECT_EQ(scripted_engine().count("choose_pass"), 0);
}

TEST_F(Decision, GoalLineBonusInColumnsFourToSixOnly) {
  const int expected[9] = {0, 0, 0, 0, 5000, 3000, 1000, 0, 0};
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(goal_line_shot_bonus(x, 11, 11), expected[x]) << x;
    EXPECT_EQ(goal_line_shot_bonus(x, 0, 0), expected[x]) << x;
    EXPECT_EQ(goal_line_shot_bonus(x, 10, 11), 0) << x;
  }
}

// With skill draw 2 at 20 the spread is 0, so the best score wins; ties favour the shot,
// then the run, then the take-on.
TEST_F(Decision, BestScoreWinsWithTiesToShotRunTakeOn) {
  struct Case {
    int64_t shoot, run, take_on;
    bool run_open, take_on_open;
    int choice;
  } cases[] = {
      {5, 5, 5, true, true, OPTION_SHOT},   {4, 5, 5, true, true, OPTION_RUN},
      {4, 5, 6, true, true, OPTION_TAKE_ON}, {4, 6, 5, true, true, OPTION_RUN},
      {4, 6, 9, true, false, OPTION_RUN},   {4, 6, 9, false, true, OPTION_TAKE_ON},
      {9, 6, 7, true, true, OPTION_SHOT},
  };
  for (const Case& c : cases) {
    int64_t best = 0;
    EXPECT_EQ(best_of_three(c.shoot, c.run, c.take_on, c.run_open, c.take_on_open, best), c.choice)
        << c.shoot << " " << c.run << " " << c.take_on;
  }
  hold_at(4, 5, 0);
  carrier->skill_draws[DRAW_DECISIONS] = 20;
  DrawScript draws;
  carrier->decide_on_ball(0);
  int spread_draws = 0;
  for (const RANDOM_DRAW& d : draws.log())
    if (d.range == 0) ++spread_draws;
  EXPECT_GE(spread_draws, 4);   // the four spreads draw from nothing
}

// The early clearance under pressure belongs to his own end: in his own box with an
// opponent within 1.5 cells, elsewhere in his deep rows within 1.0; pressed in the box he
// attacks he still weighs his options. Side 1 mirrors side 0.
TEST_F(Decision, ClearsUnderPressureOnlyAtTheBack) {
  struct Row {
    int x, y;
    float nearest;
    bool clears;
  };
  const Row rows[] = {
      {4, 1, 1.41f, true},  {4, 1, 1.5f, true},   {4, 1, 2.0f, false},  {0, 2, 0.0f, true},
      {0, 2, 1.0f, false},  {4, 10, 0.0f, false}, {4, 11, 1.0f, false}, {4, 5, 0.0f, false},
  };
  for (int side : {0, 1})
    for (const Row& r : rows) {
      MATCH_PLAYER& p = put(side, 4, 4, r.x, side == 0 ? r.y : 11 - r.y);
      const bool own_box = KV3_MATCH_ENGINE::is_in_own_penalty_area(uint8_t(side), p.grid_x, p.grid_y);
      EXPECT_EQ(clears_under_pressure(own_box, p.is_in_own_deep_rows(), r.nearest), r.clears)
          << side << ": " << r.x << "," << r.y << " at " << r.nearest;
    }
}

// A doubted shot without a pass never turns into a second take-on straight after one.
TEST_F(Decision, NoSecondTakeOnAfterOne) {
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(doubted_shot_fallback(16, 0.0f, 0), OPTION_RUN);
  }
  int take_ons = 0;
  for (int i = 0; i < 200; ++i)
    if (doubted_shot_fallback(0, 0.0f, 0) == OPTION_TAKE_ON) ++take_ons;
  EXPECT_GT(take_ons, 150);
}

}  // namespace
