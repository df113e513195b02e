// The pitch grid, its queries and the engine's services, on an engine whose players the
// test places by hand (default formations, scripted players).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "comp/fixture.h"
#include "match/engine/match_engine.h"
#include "match/engine/scripted_player.h"
#include "support/boxes.h"

namespace {

class EngineGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_scripted_players();
    if (!angle_table_filled) fill_angle_table();
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    fixture = new_fixture();
    engine->fixture = &fixture;
    for (int side = 0; side < SIDES; ++side)
      for (int place = 0; place < SQUAD_PLACES; ++place) {
        MATCH_PLAYER& p = engine->players[side][place];
        p.engine = engine.get();
        p.side = uint8_t(side);
        p.squad_no = uint8_t(place);
        p.busy_ticks = 0;
      }
  }
  void TearDown() override { reset_scripted_players(); }

  // Puts the player of the squad place on the pitch in the slot at the cell.
  MATCH_PLAYER& put(int side, int place, int slot, int x, int y) {
    MATCH_PLAYER& p = engine->players[side][place];
    p.position_slot = int8_t(slot);
    engine->roster_changed();
    p.place_in_cell(int8_t(x), int8_t(y));
    return p;
  }

  // Whether the event was raised for the side since the flags were last cleared.
  bool raised(int side, int16_t id) const { return engine->raised_events[side][id - FIRST_EVENT_ID] != 0; }
  void clear_raised() { std::memset(engine->raised_events, 0, sizeof engine->raised_events); }

  std::unique_ptr<KV3_MATCH_ENGINE> engine;
  FIXTURE fixture;
};

TEST_F(EngineGrid, DistancesAreTheTableValues) {
  struct Case {
    int x1, y1, x2, y2;
    float expected;
  } cases[] = {
      {0, 0, 5, 3, 5.56f}, {0, 0, 6, 4, 6.9f}, {0, 0, 8, 3, 8.3f}, {0, 0, 3, 8, 8.3f}, {4, 5, 4, 5, 0.0f},
      {8, 11, 0, 0, 13.6f}, {1, 1, 0, 0, 1.41f}, {0, 0, 9, 0, 1000.0f}, {0, -1, 0, 11, 1000.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(engine->cell_distance(c.x1, c.y1, c.x2, c.y2), c.expected)
        << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
}

TEST_F(EngineGrid, BearingsFromTheAngleTable) {
  struct Case {
    int dx, dy;
    int16_t expected;
  } cases[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {1, 1, 45}, {1, -1, 135}, {-1, -1, 225},
               {-1, 1, 315}, {3, 1, 71}, {8, -11, 143}};
  for (const Case& c : cases) EXPECT_EQ(engine->get_bearing(4, 5, 4 + c.dx, 5 + c.dy), c.expected) << c.dx << "," << c.dy;
  // Between equal cells the ball's current direction.
  engine->ball_direction = 123;
  EXPECT_EQ(engine->get_bearing(3, 3, 3, 3), 123);
}

TEST_F(EngineGrid, OffsideLinesSkipGoalkeepers) {
  put(1, 0, 0, 4, 11);  // the keeper
  for (int place = 1; place <= 10; ++place) put(1, place, place, place % 9, 3);
  put(0, 0, 0, 4, 9);   // side 0's keeper far up the pitch does not count
  for (int place = 1; place <= 10; ++place) put(0, place, place, place % 9, 8);
  engine->update_offside_lines();
  EXPECT_EQ(engine->offside_line[0], 7);  // max(6, 3) + 1, not 4
  EXPECT_EQ(engine->offside_line[1], 4);  // min(5, 8) - 1
  MATCH_PLAYER& attacker = engine->players[0][9];
  EXPECT_EQ(engine->offside_margin(&attacker), 8 - 7);
  engine->ball_holder = &attacker;
  EXPECT_EQ(engine->offside_margin(&attacker), 0);
}

TEST_F(EngineGrid, NearestDistanceAndCrowding) {
  EXPECT_FLOAT_EQ(engine->nearest_player_distance(1, 4, 4, true), NOBODY_NEAR);
  put(1, 0, 0, 4, 4);  // a goalkeeper never counts
  EXPECT_FLOAT_EQ(engine->nearest_player_distance(1, 4, 4, true), NOBODY_NEAR);
  MATCH_PLAYER& busy = put(1, 1, 1, 5, 5);
  busy.busy_ticks = 2;
  EXPECT_FLOAT_EQ(engine->nearest_player_distance(1, 4, 4, false), NOBODY_NEAR);
  EXPECT_FLOAT_EQ(engine->nearest_player_distance(1, 4, 4, true), 1.41f);
  put(1, 2, 2, 4, 4);
  EXPECT_FLOAT_EQ(engine->nearest_player_distance(1, 4, 4, false), 0.0f);
  EXPECT_EQ(engine->count_players_near(1, 4, 4, true), 3 + 1);
  EXPECT_EQ(engine->find_nearest_outfield_player(0, 4, 4, true), nullptr);
  EXPECT_EQ(engine->find_nearest_outfield_player(1, 4, 4, true), &engine->players[1][2]);
  // The cells asked follow a step, and a change of the formation's positions alike.
  busy.place_in_cell(4, 5);
  EXPECT_FLOAT_EQ(engine->nearest_player_distance(1, 4, 6, true), 1.0f);
  engine->formations[1].general_positions[2] = ROLE_GOALKEEPER;
  EXPECT_EQ(engine->count_players_near(1, 4, 4, true), 1);
}

TEST_F(EngineGrid, StraightPassWalkLeavesOutItsFarEnd) {
  engine->possession_side = 0;
  put(1, 1, 1, 4, 2);
  put(1, 2, 2, 4, 4);
  put(1, 3, 3, 4, 6);
  put(0, 1, 1, 4, 3);  // a team-mate of the passer never counts
  EXPECT_EQ(engine->walk_pass_line(4, 2, 4, 6), 2);
  EXPECT_EQ(engine->walk_pass_line(4, 6, 4, 2), 2);  // the ends are put in order first
  EXPECT_EQ(engine->walk_run_line(4, 2, 4, 6), 3);
  engine->players[1][2].busy_ticks = 2;  // recovering players do not count
  EXPECT_EQ(engine->walk_run_line(4, 2, 4, 6), 2);
}

TEST_F(EngineGrid, BallFlightWalksTheLineInOrderAndFirstTakerEndsIt) {
  const std::pair<int, int> line[] = {{2, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 6}, {4, 7}, {5, 8}};
  int place = 1;
  for (auto [x, y] : line) {
    put(1, place, place, x, y);
    ++place;
  }
  std::vector<std::pair<int, int>> asked;
  scripted_players().intercept = [&](MATCH_PLAYER& p, int16_t, int8_t, float) {
    asked.emplace_back(p.grid_x, p.grid_y);
    return p.grid_y == 6;
  };
  engine->had_ball[0] = engine->had_ball[1] = 1;
  EXPECT_EQ(engine->walk_ball_flight(5, 8, 2, 2, 0, 100), 1);
  const std::vector<std::pair<int, int>> expected(line, line + 5);
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(engine->had_ball[0] + engine->had_ball[1], 0);
}

TEST_F(EngineGrid, ShotWalkRecordsTheBlocker) {
  put(0, 9, 9, 4, 7);
  MATCH_PLAYER& defender = put(1, 4, 4, 4, 9);
  scripted_players().block = [](MATCH_PLAYER&, float) { return 1; };
  EXPECT_EQ(engine->walk_shot_line(&engine->players[0][9], 50), 1);
  EXPECT_EQ(engine->last_blocker, &defender);
  EXPECT_EQ(+defender.blocks, 1);
  scripted_players().block = [](MATCH_PLAYER&, float) { return 2; };
  EXPECT_EQ(engine->walk_shot_line(&engine->players[0][9], 50), 2);
  EXPECT_EQ(+defender.blocks, 1);  // a touch is recorded, not counted
}

// A shot's own side stands aside: a team-mate on the line (or on the shooter's cell) is never
// asked, whichever side the walk asks first, and the defender behind him still is.
TEST_F(EngineGrid, ShotWalkAsksOnlyTheDefendingSide) {
  MATCH_PLAYER& shooter = put(0, 9, 9, 4, 7);
  put(0, 8, 8, 4, 7);
  put(0, 10, 10, 4, 8);
  MATCH_PLAYER& defender = put(1, 4, 4, 4, 9);
  std::vector<const MATCH_PLAYER*> asked;
  scripted_players().block = [&](MATCH_PLAYER& p, float) {
    asked.push_back(&p);
    return &p == &defender ? 1 : 0;
  };
  for (int i = 0; i < 20; ++i) {
    asked.clear();
    EXPECT_EQ(engine->walk_shot_line(&shooter, 50), 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], &defender);
    EXPECT_EQ(engine->last_blocker, &defender);
  }
}

TEST_F(EngineGrid, LooseBallWithoutSpreadStaysInItsCell) {
  for (int i = 0; i < 50; ++i) {
    engine->restart_kind = RESTART_NONE;
    engine->loose_ball(4, 6, 0, 0, false, false, nullptr);
    EXPECT_EQ(engine->ball_x, 4);
    EXPECT_EQ(engine->ball_y, 6);
    EXPECT_EQ(engine->ball_flight, 0);
    EXPECT_EQ(engine->restart_kind, RESTART_NONE);
    // From a wing column it stays on the pitch only when told to.
    engine->loose_ball(0, 6, 0, 1, true, false, nullptr);
    EXPECT_EQ(engine->ball_x, 0);
    EXPECT_EQ(engine->restart_kind, RESTART_NONE);
  }
  bool went_out = false;
  for (int i = 0; i < 50 && !went_out; ++i) {
    engine->restart_kind = RESTART_NONE;
    engine->loose_ball(8, 6, 0, 0, false, false, nullptr);
    went_out = engine->ball_x == 9 && engine->restart_kind == RESTART_THROW_IN && engine->possession_side == 1;
  }
  EXPECT_TRUE(went_out);
}

TEST_F(EngineGrid, OutOfPlayRestarts) {
  MATCH_EVENT_HANDLER handler(false);
  engine->event_handler = &handler;
  struct Case {
    int8_t x, y, last_side;
    uint8_t kind;
    int8_t side;
    int16_t event;
  } cases[] = {
      {-1, 5, 0, RESTART_THROW_IN, 1, 8054}, {9, 5, 1, RESTART_THROW_IN, 0, 8054},
      {4, -1, 1, RESTART_GOAL_KICK, 0, 8055}, {4, -1, 0, RESTART_CORNER, 1, 8053},
      {3, 12, 1, RESTART_CORNER, 0, 8053},    {3, 12, 0, RESTART_GOAL_KICK, 1, 8055},
  };
  for (const Case& c : cases) {
    engine->restart_kind = RESTART_NONE;
    engine->ball_x = c.x;
    engine->ball_y = c.y;
    clear_raised();
    EXPECT_EQ(engine->ball_out_of_play(c.last_side), 1);
    EXPECT_EQ(engine->restart_kind, c.kind);
    EXPECT_EQ(engine->possession_side, c.side);
    EXPECT_TRUE(raised(c.side, c.event)) << c.event;
  }
  // A ball on the pitch, or a restart already set, changes nothing.
  engine->restart_kind = RESTART_NONE;
  engine->ball_x = 4;
  engine->ball_y = 4;
  EXPECT_EQ(engine->ball_out_of_play(0), 0);
  engine->restart_kind = RESTART_CORNER;
  engine->ball_x = -1;
  EXPECT_EQ(engine->ball_out_of_play(0), 1);
  EXPECT_EQ(engine->restart_kind, RESTART_CORNER);
  engine->event_handler = nullptr;
}

TEST_F(EngineGrid, AnEngineWithoutHandlerRaisesNothing) {
  engine->event_handler = nullptr;
  engine->ball_x = -1;
  engine->ball_y = 5;
  EXPECT_EQ(engine->ball_out_of_play(0), 1);
  EXPECT_EQ(engine->restart_kind, RESTART_THROW_IN);
}

TEST_F(EngineGrid, ScoreStateSeenFromEachSide) {
  struct Case {
    int home, away;          // this match
    uint8_t earlier_home;    // each side's goals of the earlier leg, 255 none
    uint8_t earlier_away;
    int16_t rules;
    uint8_t side;
    bool add_one;
    int result, own, opponents;
    uint8_t away_lead, aggregate;
  } cases[] = {
      {2, 1, 255, 255, 0, 0, false, 1, 2, 1, 0, 0},
      {2, 1, 255, 255, 0, 1, false, -1, 1, 2, 0, 0},
      // Level on aggregate 2-2: side 0 scored once away in the first leg, side 1 now none.
      {1, 0, 1, 2, 0, 0, false, 1, 2, 2, 1, 1},
      {1, 0, 1, 2, 0, 1, false, 0, 2, 2, 0, 1},
      // Level on aggregate 2-2 with side 1 ahead on away goals.
      {2, 1, 0, 1, 0, 1, false, 1, 2, 2, 1, 1},
      {2, 1, 0, 1, 0, 0, false, 0, 2, 2, 0, 1},
      // Away goals switched off.
      {1, 0, 1, 2, 0x04, 0, false, 0, 2, 2, 0, 1},
      // Away goals only after extra time: not yet.
      {1, 0, 1, 2, 0x4000, 0, false, 0, 2, 2, 0, 1},
      // One goal more for side 1 would level at 2-2 with more away goals than side 0's.
      {1, 1, 1, 0, 0, 1, true, 1, 1, 2, 1, 1},
      {1, 1, 1, 0, 0, 1, false, -1, 1, 2, 0, 1},
  };
  for (const Case& c : cases) {
    engine->side_stats[0].goals = int8_t(c.home);
    engine->side_stats[1].goals = int8_t(c.away);
    fixture.home_aggregate = c.earlier_home;
    fixture.away_aggregate = c.earlier_away;
    fixture.tie_rules = c.rules;
    engine->period_end = SECOND_HALF_END;
    int own = 0, opponents = 0;
    uint8_t away_lead = 9, aggregate = 9, first_leg = 9;
    EXPECT_EQ(engine->get_score_state(c.side, own, opponents, away_lead, aggregate, first_leg, c.add_one), c.result)
        << c.home << "-" << c.away << " side " << +c.side;
    EXPECT_EQ(own, c.own);
    EXPECT_EQ(opponents, c.opponents);
    EXPECT_EQ(+away_lead, +c.away_lead);
    EXPECT_EQ(+aggregate, +c.aggregate);
    EXPECT_EQ(+first_leg, 0);
  }
  fixture.round_code = 33;  // a first leg
  int own, opponents;
  uint8_t away_lead, aggregate, first_leg;
  engine->get_score_state(0, own, opponents, away_lead, aggregate, first_leg, false);
  EXPECT_EQ(+first_leg, 1);
}

TEST_F(EngineGrid, ASecondFoulWaitsForTheFirst) {
  MATCH_PLAYER& offender = put(1, 4, 4, 4, 5);
  MATCH_PLAYER& fouled = put(0, 8, 8, 4, 5);
  MATCH_PLAYER& other = put(1, 5, 5, 3, 5);
  engine->set_pending_foul(1, &offender, &fouled, 0, 1, 4, 5, 0, 3);
  engine->set_pending_foul(12, &other, &fouled, 0, 1, 3, 5, 0, 9);
  EXPECT_EQ(engine->pending_foul.offender, &offender);
  EXPECT_EQ(engine->pending_foul.action, 1);
  EXPECT_EQ(engine->get_fouled_side(), 0);
  engine->clear_pending_foul();
  EXPECT_EQ(engine->get_fouled_side(), -1);
  EXPECT_EQ(engine->pending_foul.x, -1);
  EXPECT_EQ(engine->pending_foul.severity, -1);
}

TEST_F(EngineGrid, AdvantageIsGainedPastTheFoulRow) {
  MATCH_PLAYER& offender = put(1, 4, 4, 4, 5);
  MATCH_PLAYER& fouled = put(0, 8, 8, 4, 5);
  engine->set_pending_foul(1, &offender, &fouled, 0, 1, 4, 5, 0, 3);
  EXPECT_TRUE(engine->foul_still_pending());  // nobody holds the ball
  fouled.take_ball();
  EXPECT_TRUE(engine->foul_still_pending());  // on the foul's row
  fouled.place_in_cell(4, 4);                 // toward his own goal: still pending
  EXPECT_TRUE(engine->foul_still_pending());
  fouled.place_in_cell(4, 6);  // past it toward the offender's goal
  EXPECT_FALSE(engine->foul_still_pending());
  EXPECT_EQ(engine->get_fouled_side(), -1);
}

TEST_F(EngineGrid, FoulInOwnAreaGivesAPenaltyAndOffsideNever) {
  MATCH_EVENT_HANDLER handler(false);
  engine->event_handler = &handler;
  MATCH_PLAYER& offender = put(0, 3, 3, 4, 1);
  MATCH_PLAYER& fouled = put(1, 9, 9, 4, 1);
  fouled.match_rating = 6100;
  engine->set_pending_foul(19, &offender, &fouled, 0, 1, 4, 1, 0, 0);
  EXPECT_NE(engine->award_free_kick(), 0);
  EXPECT_EQ(engine->restart_kind, RESTART_PENALTY);
  EXPECT_EQ(engine->possession_side, 1);
  EXPECT_EQ(fouled.match_rating, 5600);
  EXPECT_EQ(engine->last_touch, &fouled);
  EXPECT_EQ(engine->get_fouled_side(), -1);
  EXPECT_TRUE(raised(1, 8058));

  // The same cell for an offside: an indirect free kick, counted as an offside.
  engine->restart_kind = RESTART_NONE;
  engine->set_pending_foul(0, &offender, nullptr, 0, 8, 4, 1, 0, 0);
  EXPECT_NE(engine->award_free_kick(), 0);
  EXPECT_EQ(engine->restart_kind, RESTART_FREE_KICK);
  EXPECT_EQ(engine->possession_side, 1);
  EXPECT_EQ(+offender.offsides, 1);
  EXPECT_EQ(+engine->side_stats[0].offsides, 1);
  engine->event_handler = nullptr;
}

// The held foul's bytes reach the card decision: the flag marks a professional foul, the
// value is the foul's type, which the card keeps as its reason; the count is the referee's.
TEST_F(EngineGrid, AHeldFoulIsJudgedByItsOwnBytes) {
  MATCH_PLAYER& offender = put(1, 4, 4, 4, 5);
  MATCH_PLAYER& fouled = put(0, 8, 8, 4, 5);
  struct Row {
    bool handball;
    int8_t flag, value;
  };
  const Row rows[] = {{false, 0, 7}, {false, 0, 4}, {false, 1, 10}, {true, 0, 12}};
  for (const Row& row : rows) {
    engine->restart_kind = RESTART_NONE;
    scripted_players().card_reason = scripted_players().card_professional = -1;
    engine->set_pending_foul(45, &offender, row.handball ? nullptr : &fouled, row.flag, 1, 4, 5, row.value, 3);
    EXPECT_NE(engine->award_free_kick(), 0);
    EXPECT_EQ(scripted_players().card_reason, row.value) << +row.value;
    EXPECT_EQ(scripted_players().card_professional, row.flag) << +row.value;
    EXPECT_EQ(+engine->side_stats[1].fouls, 0) << +row.value;
  }
}

TEST_F(EngineGrid, ABookingSendsASecondYellowOff) {
  MATCH_PLAYER& offender = put(1, 4, 4, 4, 5);
  MATCH_PLAYER& midfielder = put(1, 5, 5, 4, 6);
  put(1, 0, 0, 4, 11);
  MATCH_PLAYER& fouled = put(0, 8, 8, 4, 5);
  scripted_players().card_code = 3;
  engine->set_pending_foul(1, &offender, &fouled, 0, 1, 4, 5, 0, 3);
  EXPECT_NE(engine->award_free_kick(), 0);
  EXPECT_EQ(engine->restart_kind, RESTART_DIRECT_FREE_KICK);
  EXPECT_EQ(offender.position_slot, SLOT_SENT_OFF);
  EXPECT_EQ(offender.cell_index, -1);
  EXPECT_EQ(engine->cell(4, 5).count[1], 0);
  EXPECT_EQ(+engine->side_stats[1].sent_off, 1);
  EXPECT_EQ(+offender.red_cards, 1);
  EXPECT_EQ(midfielder.position_slot, 4);  // the side reorganised
}

TEST_F(EngineGrid, MoveCellNoneWhenEveryNeighbourIsCrowded) {
  MATCH_PLAYER& p = put(0, 6, 6, 0, 5);
  p.skill_draws[DRAW_OFF_THE_BALL] = 3;
  p.skill_draws[DRAW_ANTICIPATION] = 3;
  int place = 1;
  for (int y = 4; y <= 6; ++y)
    for (int x = 0; x <= 1; ++x) {
      put(1, place, place, x, y);
      ++place;
      put(1, place, place, x, y);
      ++place;
    }
  int8_t x = 3, y = 3;
  EXPECT_FALSE(engine->choose_move_cell(&p, x, y, 0));
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  // Both rolls 0 and not dribbling: he does not move, the cell is left as it was.
  p.skill_draws[DRAW_OFF_THE_BALL] = 0;
  p.skill_draws[DRAW_ANTICIPATION] = 0;
  x = 3;
  y = 3;
  EXPECT_FALSE(engine->choose_move_cell(&p, x, y, 0));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 3);
}

TEST_F(EngineGrid, MoveCellPrefersGoingForwardInTheOpen) {
  MATCH_PLAYER& p = put(0, 6, 6, 4, 5);
  p.skill_draws[DRAW_OFF_THE_BALL] = 3;
  int8_t x = -1, y = -1;
  EXPECT_TRUE(engine->choose_move_cell(&p, x, y, 0));
  EXPECT_EQ(y, 6);
  EXPECT_EQ(x, 4);
}

TEST_F(EngineGrid, AClosedDownPlayerTakesThreeClosersAtMost) {
  MATCH_PLAYER& p = put(0, 3, 3, 4, 4);
  int8_t fc, fr;
  engine->get_formation_cell(&p, fc, fr);
  MATCH_PLAYER& q = put(1, 9, 9, fc, fr);
  engine->update_offside_lines();
  MATCH_PLAYER& a = put(0, 5, 5, 0, 0);
  MATCH_PLAYER& b = put(0, 6, 6, 0, 1);
  MATCH_PLAYER& c = put(0, 7, 7, 0, 2);
  q.markers[0] = &a;
  q.markers[1] = &b;
  q.markers[2] = &c;
  q.marker_count = 3;
  EXPECT_EQ(engine->choose_pressing_target(&p), nullptr);
  q.marker_count = 2;
  q.markers[2] = nullptr;
  engine->offside_line[1] = -1;  // he is not beyond the line
  EXPECT_EQ(engine->choose_pressing_target(&p), &q);
}

// A target's clear run on goal is kept for the round of marker choices that asked it
// (nobody moves in it); asked outside a round, it follows the men who have moved.
TEST_F(EngineGrid, TheMarkerRoundKeepsItsAnswersToItself) {
  MATCH_PLAYER& q = put(1, 9, 9, 4, 3);
  ++engine->crowd_round;
  engine->crowd_round_open = true;
  EXPECT_EQ(engine->clear_on_goal_this_round(&q), 1);
  MATCH_PLAYER& d = put(0, 1, 1, 4, 1);  // between him and the goal
  EXPECT_EQ(engine->clear_on_goal_this_round(&q), 1);
  engine->crowd_round_open = false;
  EXPECT_EQ(engine->clear_on_goal_this_round(&q), 0);
  d.place_in_cell(0, 11);
  EXPECT_EQ(engine->clear_on_goal_this_round(&q), 1);
  ++engine->crowd_round;  // a new round asks afresh
  engine->crowd_round_open = true;
  put(0, 2, 2, 4, 1);
  EXPECT_EQ(engine->clear_on_goal_this_round(&q), 0);
}

TEST_F(EngineGrid, TurnOrderIsStableAndPutsTheHolderFirst) {
  for (int place = 0; place < 11; ++place) {
    put(0, place, place, 4, place);
    put(1, place, place, 5, place);
  }
  engine->build_turn_order();
  ASSERT_EQ(engine->turn_count, 22);
  // Equal speeds: the list order stands, squad place by squad place.
  for (int i = 1; i < engine->turn_count; ++i)
    EXPECT_LE(engine->turn_order[i - 1]->squad_no, engine->turn_order[i]->squad_no);
  engine->players[1][7].skill_draws[DRAW_ENERGY] = 5;
  engine->players[1][7].condition = 100;
  engine->restart_kind = RESTART_THROW_IN;
  engine->ball_holder = &engine->players[0][10];
  engine->build_turn_order();
  EXPECT_EQ(engine->turn_order[0], &engine->players[0][10]);
  EXPECT_EQ(engine->turn_order[1], &engine->players[1][7]);
  for (int i = 3; i < engine->turn_count; ++i)
    EXPECT_LE(engine->turn_order[i - 1]->squad_no, engine->turn_order[i]->squad_no);
}

// Every offset, on the table or beyond it either way, reads the distance of its absolute values.
TEST(TableDistance, SignedOffsetsReadTheTableOfTheirSizes) {
  for (int dy = -GRID_ROWS - 3; dy <= GRID_ROWS + 3; ++dy)
    for (int dx = -GRID_COLUMNS - 3; dx <= GRID_COLUMNS + 3; ++dx) {
      const int ax = std::abs(dx), ay = std::abs(dy);
      const float expected = ax < GRID_COLUMNS && ay < GRID_ROWS ? cell_distance_table[ay][ax] : NO_DISTANCE;
      EXPECT_EQ(table_distance(dx, dy), expected) << dx << " " << dy;
    }
}

// The nine cells around one are measured in one walk as each would be alone: on the grid,
// at its corners and edges, beyond it, with nobody, and with a man off the grid.
TEST(NearCells, TheCellsAroundOneReadAsEachAlone) {
  using NEAR_CELLS = KV3_MATCH_ENGINE::NEAR_CELLS;
  const std::vector<std::vector<std::pair<int, int>>> sides = {
      {}, {{4, 5}}, {{0, 0}, {8, 11}, {3, 6}, {3, 6}, {7, 1}}, {{2, 2}, {-1, 4}, {6, 9}}};
  const std::pair<int, int> asked[] = {{4, 5}, {0, 0}, {8, 11}, {0, 11}, {8, 0}, {3, 6}, {-3, 5}, {-5, 5}, {11, 14}};
  for (const auto& men : sides) {
    NEAR_CELLS cells;
    for (const auto& [x, y] : men) cells.add(int8_t(x), int8_t(y));
    for (const auto& [cx, cy] : asked) {
      float around[3][3];
      cells.nearest_around(int8_t(cx), int8_t(cy), around);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          EXPECT_EQ(around[dy + 1][dx + 1], cells.nearest(int8_t(cx + dx), int8_t(cy + dy)))
              << men.size() << " men, cell " << cx + dx << " " << cy + dy;
    }
  }
}

// With speeds of every size, ties among them, a man on the ball and an interrupting player,
// the order is compare_turn_order's stable sort of the list the coins draw; a speed beyond
// the common range (an ability no generated player has) sorts the same.
TEST_F(EngineGrid, TurnOrderIsTheStableSortOfTheCompare) {
  for (int place = 0; place < 11; ++place) {
    MATCH_PLAYER& a = put(0, place, place, 4, place);
    MATCH_PLAYER& b = put(1, place, place, 5, place);
    a.skill_draws[DRAW_ENERGY] = int8_t(place % 4 * 30);
    a.skill_draws[DRAW_AGILITY] = int8_t(place % 3);
    a.condition = float(1 + place % 2 * 9999);
    b.skill_draws[DRAW_ENERGY] = int8_t(place % 3 * 60);
    b.match_ability = int16_t(place * 20);
    b.condition = 10000.0f;
  }
  struct Case {
    int restart;
    MATCH_PLAYER* holder;
    MATCH_PLAYER* interrupting;
    int16_t top_ability;
  } cases[] = {{RESTART_NONE, nullptr, nullptr, 200},
               {RESTART_THROW_IN, &engine->players[1][3], &engine->players[0][9], 200},
               {RESTART_NONE, &engine->players[1][3], &engine->players[0][2], 200},
               {RESTART_THROW_IN, &engine->players[0][2], &engine->players[0][2], 200},
               {RESTART_NONE, nullptr, nullptr, 30000},
               {RESTART_THROW_IN, &engine->players[1][3], &engine->players[0][9], 30000}};
  for (const Case& c : cases) {
    engine->players[1][10].match_ability = c.top_ability;
    engine->restart_kind = uint8_t(c.restart);
    engine->ball_holder = c.holder;
    engine->interrupting_player = c.interrupting;
    seed_random(5);
    engine->build_turn_order();
    std::vector<MATCH_PLAYER*> listed;
    seed_random(5);
    for (int place = 0; place < SQUAD_PLACES; ++place) {
      const int first = get_random(2);
      for (int side : {first, 1 - first})
        if (engine->players[side][place].on_pitch()) listed.push_back(&engine->players[side][place]);
    }
    std::stable_sort(listed.begin(), listed.end(), [this](const MATCH_PLAYER* a, const MATCH_PLAYER* b) {
      return KV3_MATCH_ENGINE::compare_turn_order(*engine, a, b);
    });
    ASSERT_EQ(engine->turn_count, 22);
    for (int i = 0; i < engine->turn_count; ++i) EXPECT_EQ(engine->turn_order[i], listed[std::size_t(i)]) << i;
  }
}

TEST_F(EngineGrid, RemovingTheLastOutfielderLeavesTheSideAsItIs) {
  MATCH_PLAYER& keeper = put(0, 0, 0, 4, 0);
  put(0, 1, 1, 3, 1);  // defenders never take his place
  put(0, 2, 2, 5, 1);
  EXPECT_EQ(engine->get_goalkeeper(0), &keeper);
  BoxRecorder boxes;
  keeper.position_slot = 0;
  engine->remove_from_pitch(&keeper, -3);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(engine->cell(4, 0).count[0], 0);
  keeper.position_slot = SLOT_SENT_OFF;
  // The next look-up appoints the first player on the pitch.
  EXPECT_EQ(engine->get_goalkeeper(0), &engine->players[0][1]);
}

TEST_F(EngineGrid, RemovingAMidfielderMovesTheBestForwardIntoHisSlot) {
  put(0, 0, 0, 4, 0);
  MATCH_PLAYER& keeper = engine->players[0][0];
  put(0, 5, 5, 4, 5);         // a midfielder
  MATCH_PLAYER& forward = put(0, 8, 8, 4, 8);
  EXPECT_EQ(engine->get_goalkeeper(0), &keeper);
  // Only the stored goalkeeper or mode -3 reorganises.
  engine->remove_from_pitch(&engine->players[0][5], -1);
  EXPECT_EQ(forward.position_slot, 8);
  engine->players[0][5].position_slot = 5;
  engine->players[0][5].place_in_cell(4, 5);
  engine->remove_from_pitch(&keeper, -3);
  EXPECT_EQ(forward.position_slot, 0);
  EXPECT_EQ(engine->goalkeeper[0], &forward);
}

TEST_F(EngineGrid, CounterAttackWeighsOpponentsInTheOwnHalf) {
  // Ten opponents on side 0's goal row weigh 60: always above 30..44.
  for (int place = 1; place <= 10; ++place) put(1, place, place, place % 9, 0);
  engine->check_counter_attack(0);
  EXPECT_EQ(+engine->counter_attack[0], 1);
  engine->check_counter_attack(1);
  EXPECT_EQ(+engine->counter_attack[1], 0);
}

}  // namespace
