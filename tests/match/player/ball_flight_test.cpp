// Balls in flight on the scripted engine: a pass cut out on its line, a loose ball touched
// in a cell, a shot blocked, and a ball running on at goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "player_world.h"

namespace {

int count_event(int16_t id) {
  const auto& ev = scripted_engine().events;
  return int(std::count_if(ev.begin(), ev.end(), [id](const MATCH_EVENT& e) { return e.id == id; }));
}

class BallFlight : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    passer = &put(0, 7, 7, 4, 3, ROLE_MIDFIELDER);
    // Mid pitch, his reach draw never lets him give up on the ball.
    defender = &put(1, 5, 5, 4, 5, ROLE_DEFENDER);
    defender->skill_draws[DRAW_REACH] = 5;
    for (int n = 0; n < MATCH_ACTION_SKILLS; ++n) defender->action_skills[n] = 1000;
    engine->possession_side = 0;
    engine->last_touch_side = 0;
    engine->previous_passer = passer;
    engine->ball_height = 0;
    engine->ball_flight = 0;
  }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* passer = nullptr;
  MATCH_PLAYER* defender = nullptr;
};

TEST_F(BallFlight, PasserNeverCutsOutHisOwnPass) {
  engine->previous_passer = defender;
  DrawScript draws;
  EXPECT_FALSE(defender->try_intercept(0, 0, 2.0f, true));
  EXPECT_TRUE(draws.log().empty());
}

TEST_F(BallFlight, HeightFiveIsAHighBallOnceItsDifficultyIsDrawn) {
  {
    // Close to its origin a high ball is out of reach.
    DrawScript draws{0, 1000};
    EXPECT_FALSE(defender->try_intercept(0, 5, 1.0f, true));
    ASSERT_EQ(draws.log().size(), 2u);
    EXPECT_EQ(draws.log()[1].range, 500000);
  }
  {
    // Further on it is headed (kind 21): o = 1200 x 1 / 3 = 400, R = 300 - 400 deflects it.
    DrawScript draws{0, 1000, 1, 300, 0, 0};
    EXPECT_TRUE(defender->try_intercept(0, 5, 2.0f, true));
    EXPECT_EQ(+defender->action, 21);
    EXPECT_TRUE(scripted_engine().raised(8049));
    EXPECT_EQ(scripted_engine().count("loose_ball"), 1);
  }
}

TEST_F(BallFlight, DifficultyScalesWithTheFlightLeftOverTheDistance) {
  engine->ball_flight = 2;
  // o = trunc(300 x 3 / 1.5) = 600: a skill draw of 499 misses by 101, 500 by 100.
  struct Row {
    int32_t skill_draw;
    bool touched;
  };
  for (const Row row : {Row{499, false}, Row{500, true}}) {
    defender->busy_ticks = 0;
    DrawScript draws{0, 300, 1, row.skill_draw, 0, 0};
    EXPECT_EQ(defender->try_intercept(0, 2, 0.5f, true), row.touched) << row.skill_draw;
    EXPECT_EQ(draws.log()[1].range, 700);
    EXPECT_EQ(draws.log()[3].range, 1000);
  }
}

TEST_F(BallFlight, CountItDecidesWhetherTheTouchIsCounted) {
  for (bool count_it : {false, true}) {
    defender->interceptions = 0;
    defender->match_rating = 6100;
    engine->last_touch_side = 0;
    DrawScript draws{0, 0, 1, 0, 0, 0};
    EXPECT_TRUE(defender->try_intercept(0, 0, 2.0f, count_it));
    EXPECT_EQ(+defender->interceptions, count_it ? 1 : 0);
    EXPECT_EQ(+defender->match_rating, count_it ? 6110 : 6100);
  }
}

TEST_F(BallFlight, KeeperInHisAreaClaimsOrTurnsThePass) {
  engine->referee.engine = engine.get();   // the referee lets a keeper handle in his area
  MATCH_PLAYER& keeper = put(1, 1, 1, 4, 10, ROLE_GOALKEEPER);
  keeper.skill_draws[DRAW_REACH] = 5;
  keeper.action_skills[41] = 1000;
  struct Row {
    std::vector<int32_t> tail;   // the skill draw, then the drop draws
    bool holds;
    int16_t event;
  };
  // o = 0; X = 1500 - 900 = 600 at distance 3.
  const Row rows[] = {{{600}, true, 8162}, {{599, 1}, false, 8404}, {{599, 0, 0, 0}, true, 8404}};
  for (const Row& row : rows) {
    reset_scripted_engine();
    engine->ball_holder = nullptr;
    engine->last_touch_side = 0;
    engine->possession_side = 0;
    DrawScript draws{0, 0};
    for (int32_t d : row.tail) draws.add(d);
    EXPECT_TRUE(keeper.try_intercept(0, 2, 3.0f, true));
    EXPECT_EQ(engine->ball_holder == &keeper, row.holds) << row.tail.size();
    EXPECT_TRUE(scripted_engine().raised(row.event)) << row.tail.size();
    EXPECT_EQ(+keeper.action, 41);
  }
}

TEST_F(BallFlight, LooseBallTouchByMissBlockAndCleanInterception) {
  struct Row {
    int32_t skill_draw;
    bool touched;
    bool holds;
    int16_t event;
  };
  // d = 100 first, then d = 0: v = -100 misses, 0 blocks, 400 intercepts cleanly.
  const Row rows[] = {{0, false, false, 0}, {0, true, false, 8068}, {400, true, true, 8037}};
  for (int i = 0; i < 3; ++i) {
    reset_scripted_engine();
    engine->ball_holder = nullptr;
    defender->busy_ticks = 0;
    defender->place_in_cell(4, 5);
    engine->last_touch_side = 0;
    DrawScript draws{i == 0 ? 100 : 0, 1, rows[i].skill_draw, 0, 1, 1, 0};
    EXPECT_EQ(defender->intercept_ball(0, 0, 3), rows[i].touched) << i;
    EXPECT_EQ(engine->ball_holder == defender, rows[i].holds) << i;
    if (i == 0) {
      EXPECT_EQ(+defender->busy_ticks, 0);
    }
    if (rows[i].event) {
      ASSERT_TRUE(scripted_engine().raised(rows[i].event)) << i;
      EXPECT_EQ(+scripted_engine().events.back().value, 3);
      EXPECT_EQ(+defender->interceptions, i);
    }
  }
}

TEST_F(BallFlight, HisOwnSidesBallIsTouchedOneTimeInDPlus100) {
  engine->last_touch_side = 1;
  for (int32_t draw : {1, 0}) {
    reset_scripted_engine();
    DrawScript draws{50, draw, 0};
    EXPECT_EQ(defender->intercept_ball(0, 0, 3), draw == 0);
    EXPECT_EQ(draws.log()[1].range, 150);
    EXPECT_EQ(scripted_engine().raised(8030), draw == 0);
  }
}

TEST_F(BallFlight, TryBlockAnswersMissBlockTouchAndHandball) {
  struct Row {
    std::vector<int32_t> draws;
    int answer;
  };
  const Row rows[] = {
      {{100, 1, 0}, 0},           // v = -100: no block
      {{0, 1, 0, 0, 1, 0}, 2},    // v = 0: a touch, the shot goes on
      {{0, 1, 400, 0, 1}, 1},     // v = 400: he takes the ball
  };
  for (const Row& row : rows) {
    reset_scripted_engine();
    engine->ball_holder = nullptr;
    defender->interceptions = 0;
    DrawScript draws;
    for (int32_t d : row.draws) draws.add(d);
    EXPECT_EQ(defender->try_block(0.0f, 0), row.answer);
    EXPECT_EQ(engine->ball_holder == defender, row.answer == 1);
    EXPECT_EQ(+defender->interceptions, row.answer == 0 ? 0 : 1);
    EXPECT_EQ(scripted_engine().count("loose_ball"), 0);
  }
  // A deliberate handball (kind 37) outside his area: a free kick the other way.
  reset_scripted_engine();
  engine->ball_holder = nullptr;
  DrawScript draws{0, 0, 0, 0, 1, 1, 100};
  EXPECT_EQ(defender->try_block(0.0f, 0), 1);
  EXPECT_EQ(+engine->restart_kind, RESTART_DIRECT_FREE_KICK);
  EXPECT_EQ(+engine->possession_side, 0);
  EXPECT_TRUE(scripted_engine().raised(8168));
  EXPECT_TRUE(scripted_engine().raised(8057));
}

TEST_F(BallFlight, HandballInHisAreaGivesAPenalty) {
  defender->place_in_cell(4, 10);
  engine->referee.engine = engine.get();
  engine->no_cards = 1;   // no card event: the penalty's own commentary is drawn
  // d = 0, kind 37, v = 200, not hard, seen in his area and given, punished, then r = 0 of
  // the penalty.
  DrawScript draws{0, 0, 200, 1, 0, 1, 1, 0};
  EXPECT_TRUE(defender->intercept_ball(0, 0, 3));
  EXPECT_EQ(+engine->restart_kind, RESTART_PENALTY);
  EXPECT_TRUE(scripted_engine().raised(8425));
  EXPECT_TRUE(scripted_engine().raised(8058));
  EXPECT_FALSE(scripted_engine().raised(8057));
  EXPECT_EQ(+engine->ball_y, 10);
}

// A deliberate handball on a loose ball is judged as any other: a player without fouls
// (severity 1) is never carded for it, let alone sent off.
TEST_F(BallFlight, ADeliberateHandballIsNoProfessionalOne) {
  engine->referee.engine = engine.get();
  for (int run = 0; run < 200; ++run) {
    reset_scripted_engine();
    engine->ball_holder = nullptr;
    engine->restart_kind = RESTART_NONE;
    engine->last_touch_side = 0;
    defender->place_in_cell(4, 5);
    defender->busy_ticks = 0;
    defender->fouls = 0;
    // d = 0, kind 37, v = 200, not hard, given, no advantage; the card draws run free.
    DrawScript draws{0, 0, 200, 1, 1, 1};
    ASSERT_TRUE(defender->intercept_ball(0, 0, 3)) << run;
    ASSERT_EQ(+engine->restart_kind, RESTART_DIRECT_FREE_KICK) << run;
    EXPECT_TRUE(defender->on_pitch()) << run;
    EXPECT_EQ(+defender->bookings, 0) << run;
    EXPECT_FALSE(scripted_engine().raised(8181) || scripted_engine().raised(8184)) << run;
  }
}

class AtGoal : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    scripted_engine().defaults["get_goalkeeper"] = 0;
    striker = &put(0, 9, 9, 4, 10, ROLE_FORWARD);
    // In front of the striker's cell the keeper's value is s / 6 + 20 after one reflex draw.
    keeper = &put(1, 0, 0, 4, 9, ROLE_GOALKEEPER);
    engine->ball_x = 4;
    engine->ball_y = 10;
    engine->ball_flight = 0;
    engine->possession_side = 0;
  }
  // The draws of accuracy m = a - b.
  static std::vector<int32_t> accuracy(int m) { return m >= 0 ? std::vector<int32_t>{0, m} : std::vector<int32_t>{-m, 0}; }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* striker = nullptr;
  MATCH_PLAYER* keeper = nullptr;
};

TEST_F(AtGoal, WoodworkAt240OnTargetAt241) {
  keeper->busy_ticks = 2;   // no save value
  {
    DrawScript draws{0, 240, 0};
    striker->ball_at_opponents_goal(0.0f);
    EXPECT_TRUE(scripted_engine().raised(8138));
    EXPECT_TRUE(scripted_engine().raised(8476));
    EXPECT_EQ(scripted_engine().count("loose_ball"), 1);
    EXPECT_EQ(+engine->rebound, 1);
    EXPECT_EQ(+striker->shots_on_target, 0);
  }
  reset_scripted_engine();
  scripted_engine().defaults["get_goalkeeper"] = 0;
  DrawScript draws{0, 241};
  striker->ball_at_opponents_goal(0.0f);
  EXPECT_EQ(+striker->shots, 2);
  EXPECT_EQ(+striker->shots_on_target, 1);
  EXPECT_EQ(+striker->goals, 1);
  EXPECT_EQ(+engine->restart_kind, RESTART_KICK_OFF);
  EXPECT_EQ(+engine->possession_side, 1);
}

TEST_F(AtGoal, SavesByPercentage) {
  keeper->action_skills[39] = 1680;   // v = 300: a good save
  struct Row {
    int m;
    int16_t event;
    uint8_t restart;
    bool held;
  };
  // pct = m x 100 / (300 + m): 735 gives 71, 470 gives 61, 313 gives 51.
  const Row rows[] = {{735, 8463, RESTART_NONE, false}, {470, 8463, RESTART_CORNER, false}, {313, 8464, RESTART_NONE, true}};
  for (const Row& row : rows) {
    reset_scripted_engine();
    scripted_engine().defaults["get_goalkeeper"] = 0;
    engine->restart_kind = RESTART_NONE;
    engine->rebound = 0;
    engine->ball_holder = nullptr;
    keeper->busy_ticks = 0;
    DrawScript draws{0, row.m, 1, 1, 0};
    striker->ball_at_opponents_goal(0.0f);
    EXPECT_EQ(draws.log()[2].range, 10) << row.m;   // the reflex draw: the save value was taken
    EXPECT_TRUE(scripted_engine().raised(row.event)) << row.m;
    EXPECT_EQ(+engine->restart_kind, row.restart) << row.m;
    EXPECT_EQ(engine->ball_holder == keeper, row.held) << row.m;
    EXPECT_EQ(+engine->rebound, row.restart == RESTART_NONE && !row.held ? 1 : 0) << row.m;
    EXPECT_EQ(+striker->goals, 0);
  }
}

TEST_F(AtGoal, KeepersOwnGoalTakesNoSaveValue) {
  keeper->match_attributes[ATTR_REFLEXES] = 45;   // a reflex draw would be of 100
  keeper->place_in_cell(4, 11);
  engine->ball_y = 11;
  DrawScript draws{0, 241};
  keeper->ball_at_own_goal(0.0f);
  for (const RANDOM_DRAW& d : draws.log()) EXPECT_NE(d.range, 100);
  EXPECT_EQ(+keeper->goals_conceded, 1);
  EXPECT_EQ(+keeper->goals, 0);
  EXPECT_TRUE(scripted_engine().raised(8141));
  EXPECT_EQ(+engine->side_stats[0].goals, 1);
  EXPECT_EQ(+engine->possession_side, 1);
}

TEST_F(AtGoal, GoalUnderAPendingDecisionIsStruckOffOnce) {
  keeper->busy_ticks = 2;
  // Struck off at the first test, and at the last one after two clean draws.
  for (const std::vector<int32_t>& tail : {std::vector<int32_t>{1, 1}, std::vector<int32_t>{1, 0, 0}}) {
    reset_scripted_engine();
    scripted_engine().defaults["get_goalkeeper"] = 0;
    engine->pending_foul = PENDING_FOUL{};
    engine->pending_foul.kind = 1;
    engine->pending_foul.offender = keeper;   // a foul on side 0 waits
    engine->restart_kind = RESTART_NONE;
    DrawScript draws{0, 241};
    for (int32_t d : tail) draws.add(d);
    striker->ball_at_opponents_goal(0.0f);
    EXPECT_EQ(count_event(8429), 1);
    EXPECT_EQ(scripted_engine().count("award_free_kick"), 1);
    EXPECT_EQ(+striker->goals, 0);
    EXPECT_EQ(+striker->shots, 0);
    EXPECT_NE(+engine->restart_kind, RESTART_KICK_OFF);
  }
}

TEST_F(AtGoal, OccasionStaysASignedByte) {
  keeper->busy_ticks = 2;
  keeper->goals_conceded = 19;   // the goal makes 20: a draw of up to 399
  striker->occasion = 100;
  DrawScript draws{0, 241, 1, 1, 399};
  striker->ball_at_opponents_goal(0.0f);
  EXPECT_EQ(draws.log()[4].range, 400);
  EXPECT_EQ(+striker->occasion, 127);
}

}  // namespace
