// More of the grid's queries and the players' services: lanes, space, crosses, clear runs
// on goal, extreme players, the travelling ball, pressure and leaving the pitch.
#include <gtest/gtest.h>

#include <memory>

#include "comp/fixture.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/engine/scripted_player.h"

namespace {

class EngineQueries : public ::testing::Test {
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

  MATCH_PLAYER& put(int side, int place, int slot, int x, int y) {
    MATCH_PLAYER& p = engine->players[side][place];
    p.position_slot = int8_t(slot);
    engine->roster_changed();
    p.place_in_cell(int8_t(x), int8_t(y));
    return p;
  }

  std::unique_ptr<KV3_MATCH_ENGINE> engine;
  FIXTURE fixture;
};

TEST_F(EngineQueries, PositionCodesOffThePitchAreZero) {
  MATCH_PLAYER& p = put(0, 8, 8, 4, 8);
  EXPECT_EQ(engine->get_position_code(&p), 0x140);
  p.position_slot = 11;  // outside the formation: an outfield player with no code
  EXPECT_EQ(engine->get_position_code(&p), 0);
  p.position_slot = SLOT_BENCH;
  EXPECT_EQ(engine->get_position_code(&p), 0);
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_restricted_action(37));
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_restricted_action(45));
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_restricted_action(97));
  EXPECT_FALSE(KV3_MATCH_ENGINE::is_restricted_action(41));
  EXPECT_FALSE(KV3_MATCH_ENGINE::is_restricted_action(51));
}

TEST_F(EngineQueries, RegionsOfThePitch) {
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_wing_column(1));
  EXPECT_FALSE(KV3_MATCH_ENGINE::is_wing_column(2));
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_wing_column(7));
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_attacking_third(0, 9));
  EXPECT_FALSE(KV3_MATCH_ENGINE::is_attacking_third(0, 8));
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_attacking_third(1, 2));
  EXPECT_FALSE(KV3_MATCH_ENGINE::is_attacking_third(2, 0));
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_in_own_penalty_area(0, 2, 1));
  EXPECT_FALSE(KV3_MATCH_ENGINE::is_in_own_penalty_area(0, 1, 1));
  EXPECT_TRUE(KV3_MATCH_ENGINE::is_in_own_penalty_area(1, 6, 10));
  EXPECT_FALSE(KV3_MATCH_ENGINE::is_in_own_penalty_area(1, 6, 9));
}

TEST_F(EngineQueries, LaneAndSpaceAhead) {
  MATCH_PLAYER& p = put(0, 9, 9, 4, 6);
  EXPECT_TRUE(engine->is_lane_clear(0, 4, 6));
  EXPECT_FALSE(engine->is_lane_clear(0, 4, 9));  // too far up for side 0
  EXPECT_FALSE(engine->is_lane_clear(1, 4, 2));  // and for side 1
  put(1, 0, 0, 4, 11);                            // a goalkeeper ahead does not close it
  EXPECT_TRUE(engine->is_lane_clear(0, 4, 6));
  put(1, 4, 4, 4, 9);
  EXPECT_FALSE(engine->is_lane_clear(0, 4, 6));
  EXPECT_TRUE(engine->has_space_ahead(&p));
  put(1, 5, 5, 3, 7);
  put(1, 6, 6, 4, 7);
  EXPECT_TRUE(engine->has_space_ahead(&p));
  put(1, 7, 7, 5, 7);
  EXPECT_FALSE(engine->has_space_ahead(&p));
  MATCH_PLAYER& edge = put(0, 8, 8, 4, 11);
  EXPECT_FALSE(engine->has_space_ahead(&edge));  // the next row is off the pitch
  EXPECT_FALSE(engine->is_column_clear_ahead(&p, true));
  engine->players[1][4].place_in_cell(5, 9);
  engine->players[1][6].place_in_cell(6, 7);
  EXPECT_TRUE(engine->is_column_clear_ahead(&p, true));
}

TEST_F(EngineQueries, CrossTargets) {
  struct Case {
    int side, px, py, tx, ty;
    bool expected;
  } cases[] = {
      {0, 7, 9, 4, 10, true},   {0, 7, 9, 4, 9, false},  // not in the penalty area
      {0, 4, 10, 3, 11, false},                           // not from column 4
      {0, 7, 8, 4, 10, false},                            // not from the last three rows
      {0, 7, 9, 2, 10, false},                            // target column outside 3..5
      {0, 5, 11, 3, 10, false},                           // in columns 3..5 beyond the target
      {0, 6, 10, 5, 10, false},                           // within one column
      {1, 0, 1, 3, 0, true},    {1, 0, 1, 3, 11, false},
  };
  for (const Case& c : cases) {
    MATCH_PLAYER& p = engine->players[c.side][9];
    p.position_slot = 9;
    p.place_in_cell(int8_t(c.px), int8_t(c.py));
    EXPECT_EQ(engine->is_cross_target(&p, int8_t(c.tx), int8_t(c.ty)), c.expected)
        << c.side << " " << c.px << "," << c.py << " to " << c.tx << "," << c.ty;
  }
}

TEST_F(EngineQueries, ClearOnGoal) {
  MATCH_PLAYER& p = put(0, 9, 9, 4, 8);
  scripted_players().facing_goal = true;
  put(1, 0, 0, 4, 11);  // the goalkeeper does not count
  EXPECT_EQ(engine->is_clear_on_goal(&p), 1);
  MATCH_PLAYER& mate = put(0, 8, 8, 4, 10);
  EXPECT_EQ(engine->is_clear_on_goal(&p), 2);
  mate.place_in_cell(0, 0);
  MATCH_PLAYER& defender = put(1, 4, 4, 3, 10);
  EXPECT_EQ(engine->is_clear_on_goal(&p), 0);
  defender.place_in_cell(0, 11);  // 4.0 from the goal: beyond the reach of 3.5
  EXPECT_EQ(engine->is_clear_on_goal(&p), 1);
  scripted_players().facing_goal = false;  // one more cell of reach
  EXPECT_EQ(engine->is_clear_on_goal(&p), 0);
  p.place_in_cell(4, 5);  // in his own half
  EXPECT_EQ(engine->is_clear_on_goal(&p), 0);
}

TEST_F(EngineQueries, ExtremePlayersAndTheLastMan) {
  put(0, 0, 0, 4, 0);
  MATCH_PLAYER& a = put(0, 1, 1, 2, 2);
  put(0, 2, 2, 3, 2);  // a tie: the first in squad order stays
  MATCH_PLAYER& f = put(0, 8, 8, 4, 9);
  engine->find_extreme_players();
  EXPECT_EQ(engine->rearmost[0], &a);
  EXPECT_EQ(engine->foremost[0], &f);
  EXPECT_TRUE(engine->is_last_man(&a));
  EXPECT_FALSE(engine->is_last_man(&f));
  // A side without outfield players keeps what it had; without any, everyone is last man.
  EXPECT_EQ(engine->rearmost[1], nullptr);
  EXPECT_TRUE(engine->is_last_man(&engine->players[1][5]));
  EXPECT_EQ(engine->count_players_beyond_row(2, 0, false), 1);
  f.take_ball();
  EXPECT_EQ(engine->count_players_beyond_row(2, 0, true), 0);
}

TEST_F(EngineQueries, ALooseBallWithOneCellLeftStopsHalfTheTime) {
  int moved = 0;
  for (int i = 0; i < 400; ++i) {
    engine->restart_kind = RESTART_NONE;
    engine->ball_x = 4;
    engine->ball_y = 5;
    engine->ball_flight = 1;
    engine->ball_direction = 0;
    engine->move_loose_ball();
    if (engine->ball_y == 6) ++moved;
  }
  EXPECT_GT(moved, 140);
  EXPECT_LT(moved, 260);
  // Off the grid it always goes out of play.
  engine->ball_x = 8;
  engine->ball_y = 5;
  engine->ball_flight = 3;
  engine->ball_direction = 90;
  engine->last_touch_side = 0;
  engine->move_loose_ball();
  EXPECT_EQ(engine->ball_x, 9);
  EXPECT_EQ(engine->restart_kind, RESTART_THROW_IN);
  EXPECT_EQ(engine->possession_side, 1);
  // At a dead ball the flight stops.
  engine->ball_flight = 3;
  engine->move_loose_ball();
  EXPECT_EQ(engine->ball_flight, 0);
}

TEST_F(EngineQueries, ALooseBallIntoTheGoalMouthGoesToTheShooter) {
  MATCH_PLAYER& home = put(0, 9, 9, 4, 10);
  MATCH_PLAYER& away = put(1, 9, 9, 4, 10);
  for (int i = 0; i < 200; ++i) {
    engine->restart_kind = RESTART_NONE;
    engine->loose_ball(4, 12, 0, 0, false, false, &home);
    EXPECT_EQ(engine->restart_kind, RESTART_GOAL_KICK);
    engine->restart_kind = RESTART_NONE;
    engine->loose_ball(4, 12, 0, 1, false, false, &away);
  }
  // Three times in four, at the goal the shooter attacks or at his own.
  EXPECT_GT(scripted_players().at_opponents_goal, 120);
  EXPECT_LT(scripted_players().at_opponents_goal, 180);
  EXPECT_GT(scripted_players().at_own_goal, 120);
  EXPECT_LT(scripted_players().at_own_goal, 180);
}

TEST_F(EngineQueries, ALooseBallIsOfferedToThePlayersOfTheCellsItEnters) {
  MATCH_PLAYER& ready = put(1, 4, 4, 4, 6);
  MATCH_PLAYER& busy = put(0, 5, 5, 4, 6);
  busy.busy_ticks = 2;
  int offers = 0;
  scripted_players().loose_ball = [&](MATCH_PLAYER& p, int16_t value, int8_t spread, int16_t kind) {
    ++offers;
    EXPECT_EQ(&p, &ready);
    EXPECT_EQ(value, 0);  // no pass was played
    EXPECT_EQ(spread, 2);
    EXPECT_EQ(kind, -1);
    p.take_ball();
    return true;
  };
  engine->ball_x = 4;
  engine->ball_y = 5;
  engine->ball_flight = 3;
  engine->ball_direction = 0;
  engine->ball_height = 2;
  engine->move_loose_ball();
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(engine->ball_holder, &ready);
  EXPECT_EQ(engine->possession_side, 1);
  // Above head height nobody is asked.
  engine->ball_holder->release_ball();
  engine->ball_x = 4;
  engine->ball_y = 5;
  engine->ball_flight = 3;
  engine->ball_height = 6;
  engine->move_loose_ball();
  EXPECT_EQ(offers, 1);
}

TEST_F(EngineQueries, PressureSpreadsOverTheSide) {
  STAFF person{};
  person.temperament = 10;  // a floor of 30
  for (int place = 0; place < 3; ++place) {
    engine->players[0][place].person = &person;
    engine->players[0][place].agitation = 50;
  }
  put(0, 0, 0, 4, 0);
  put(0, 1, 1, 4, 2);
  engine->players[0][2].position_slot = SLOT_BENCH;
  engine->spread_pressure(&engine->players[0][0], 1.8f);
  EXPECT_FLOAT_EQ(engine->players[0][0].agitation, 90.0f);
  EXPECT_FLOAT_EQ(engine->players[0][1].agitation, 70.0f);           // (1.8 + 1) / 2
  EXPECT_FLOAT_EQ(engine->players[0][2].agitation, 50.0f * (1.8f / 6.0f + 0.83f));
  engine->scale_side_pressure(0, 0.1f);
  EXPECT_FLOAT_EQ(engine->players[0][0].agitation, 30.0f);  // never below the floor
}

TEST_F(EngineQueries, CellPressureCountsClosersTwice) {
  MATCH_PLAYER& p = put(0, 9, 9, 4, 6);
  MATCH_PLAYER& closer = put(1, 4, 4, 4, 6);
  MATCH_PLAYER& other = put(1, 5, 5, 4, 6);
  put(1, 0, 0, 4, 6);  // a goalkeeper in the cell adds nothing
  p.markers[0] = &closer;
  p.marker_count = 1;
  closer.skill_draws[DRAW_MARKING] = 5;
  closer.skill_draws[DRAW_POSITIONING] = 3;
  other.skill_draws[DRAW_POSITIONING] = 6;
  other.busy_ticks = 1;
  p.match_ability = 151;
  int16_t pressure = 0;
  MATCH_PLAYER* list[4] = {};
  EXPECT_EQ(engine->measure_cell_pressure(&p, pressure, list), 3);
  // The closer marks zonally, so his closing roll is his positioning roll: 1.7 x (3 + 3);
  // the other, not yet recovered, 1.7 x 6 / 2.
  EXPECT_EQ(pressure, 10 + 5);
  EXPECT_EQ(list[0], &closer);
  EXPECT_EQ(list[1], nullptr);  // a ranking of 5 does not make the list
  // The pressure is the defenders' own: a weaker carrier feels the same rolls.
  p.match_ability = 120;
  MATCH_PLAYER* weaker[4] = {};
  EXPECT_EQ(engine->measure_cell_pressure(&p, pressure, weaker), 3);
  EXPECT_EQ(pressure, 10 + 5);
  EXPECT_EQ(weaker[0], &closer);
  EXPECT_EQ(weaker[1], nullptr);
}

TEST(CarrierClass, TheTopClassReadsTheRollsAsTheyStandAndAWeakerCarrierMore) {
  EXPECT_DOUBLE_EQ(carrier_class_weight(151, kChallengeClassPower), 1.0);
  EXPECT_LT(carrier_class_weight(170, kChallengeClassPower), 1.0);
  EXPECT_DOUBLE_EQ(carrier_class_weight(0, kChallengeClassPower), carrier_class_weight(80, kChallengeClassPower));
  // A lower division's match ability: its challenges weigh 2.27.
  EXPECT_NEAR(carrier_class_weight(123, kChallengeClassPower), 2.271, 0.001);
}

TEST_F(EngineQueries, ReviewOfAPendingFoul) {
  MATCH_PLAYER& offender = put(1, 4, 4, 4, 5);
  MATCH_PLAYER& fouled = put(0, 8, 8, 4, 5);
  EXPECT_EQ(engine->review_pending_foul(), 1);
  engine->set_pending_foul(1, &offender, &fouled, 0, 1, 4, 5, 0, 3);
  engine->possession_side = 1;  // the offender's side has the ball: the foul stands
  EXPECT_EQ(engine->review_pending_foul(), 2);
  engine->possession_side = 0;
  int stood = 0;
  for (int i = 0; i < 50; ++i) {
    engine->set_pending_foul(1, &offender, &fouled, 0, 1, 4, 5, 0, 3);
    if (engine->review_pending_foul() == 2) ++stood;
  }
  EXPECT_LT(stood, 5);  // one in 200 stands
  // In the area the side in possession attacks, it stands.
  engine->set_pending_foul(1, &offender, &fouled, 0, 1, 4, 10, 0, 3);
  EXPECT_EQ(engine->review_pending_foul(), 2);
}

TEST_F(EngineQueries, LeavingThePitchCapsTheMinuteAtThePeriodEnd) {
  put(1, 0, 0, 4, 11);
  MATCH_PLAYER& p = put(1, 8, 8, 4, 3);
  put(1, 9, 9, 5, 3);
  engine->period_end = FIRST_HALF_END;
  engine->tick = 540;  // minute 49, in added time
  engine->player_leaves_pitch(&p, false);
  EXPECT_EQ(p.minute_sent_off, 45);
  EXPECT_EQ(p.position_slot, SLOT_SENT_OFF);
  EXPECT_EQ(engine->cell(4, 3).count[1], 0);
  EXPECT_EQ(engine->players[1][9].position_slot, 9);  // a forward leaving is not replaced
}

TEST_F(EngineQueries, KickOffCellsFromTheZoneTable) {
  MATCH_PLAYER& home = put(0, 8, 8, 0, 0);
  MATCH_PLAYER& away = put(1, 8, 8, 0, 0);
  engine->possession_side = 0;
  int8_t x, y;
  engine->get_kickoff_cell(&home, x, y);
  const uint8_t h = engine->formations[0].zone_entry(8, 1, 4, 3, false);
  EXPECT_EQ(x, h & 0x0F);
  EXPECT_EQ(y, h >> 4);
  engine->get_kickoff_cell(&away, x, y);
  const uint8_t a = engine->formations[1].zone_entry(8, 0, 4, 0, true);
  EXPECT_EQ(x, a & 0x0F);
  EXPECT_EQ(y, a >> 4);
  engine->possession_side = -1;
  engine->get_kickoff_cell(&home, x, y);
  const uint8_t n = engine->formations[0].zone_entry(8, 0, 4, 5, false);
  EXPECT_EQ(x, n & 0x0F);
  EXPECT_EQ(y, n >> 4);
}

TEST_F(EngineQueries, MenBehindTheBallDropBack) {
  MATCH_PLAYER& p = put(0, 8, 8, 4, 8);
  engine->possession_side = 1;  // defending
  engine->ball_x = 4;
  engine->ball_y = 9;
  int8_t x, y;
  engine->get_formation_cell(&p, x, y);
  const uint8_t plain = engine->formations[0].zone_entry(8, 0, 4, 9, false);
  EXPECT_EQ(y, plain >> 4);
  engine->formations[0].team_instructions |= TEAM_MEN_BEHIND_BALL;
  engine->get_formation_cell(&p, x, y);
  // max(min(r, 7, 2), 5): every row comes to 5.
  EXPECT_EQ(y, 5);
}

}  // namespace
