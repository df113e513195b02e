// Restarts: the taker of each kind and the placement of a goal kick, a penalty, a corner
// and a kick-off.
#include <gtest/gtest.h>

#include "match/engine/engine_world.h"
#include "platform/failure.h"

namespace {

// Both lookups read the engine's roster afresh at each call, so their answer follows slot changes
// made earlier in the same test.
class Restarts : public EngineWorld {
 protected:
  MATCH_PLAYER* keeper(int side) { return engine->get_goalkeeper(uint8_t(side)); }
  // Counts n down over side's on-pitch outfield players in array order: n-- runs after the other
  // two conditions hold, so the keeper and the bench use up no count. outfield(0, 1) is the second
  // such player, and nullptr means there are too few.
  MATCH_PLAYER* outfield(int side, int n) {
    for (MATCH_PLAYER& p : engine->players[side])
      if (p.on_pitch() && !engine->is_goalkeeper(&p) && n-- == 0) return &p;
    return nullptr;
  }
};

TEST_F(Restarts, AGoalKickIsTakenByTheGoalkeeper) {
  KV3_MATCH_ENGINE& e = start();
  for (int side = 0; side < SIDES; ++side) {
    e.restart_kind = RESTART_GOAL_KICK;
    e.possession_side = int8_t(side);
    ASSERT_TRUE(e.take_goal_kick());
    EXPECT_EQ(e.ball_holder, keeper(side));
    // Column 4 is the middle of columns 0 to 8. Side 0 defends row 0 and faces 0, towards higher
    // rows; side 1 defends row 11 and faces 180.
    EXPECT_EQ(e.ball_x, 4);
    EXPECT_EQ(e.ball_y, side == 0 ? 0 : 11);
    EXPECT_EQ(e.ball_holder->facing, side == 0 ? 0 : 180);
    EXPECT_EQ(e.ball_holder->space, 200);
  }
}

TEST_F(Restarts, APenaltyClearsBothAreaRows) {
  KV3_MATCH_ENGINE& e = start();
  // Packs everybody onto the two goal lines, odd squad numbers in row 0 and even ones in row 11,
  // so the area rows are crowded before the kick and the check below cannot pass by luck.
  for (int s = 0; s < SIDES; ++s)
    for (MATCH_PLAYER& p : e.players[s])
      if (p.on_pitch()) p.place_in_cell(int8_t(p.squad_no % 9), int8_t(p.squad_no % 2 ? 0 : 11));
  e.restart_kind = RESTART_PENALTY;
  e.possession_side = 0;
  e.take_penalty();
  ASSERT_TRUE(e.ball_holder);
  EXPECT_EQ(e.ball_holder->side, 0);
  EXPECT_FALSE(e.is_goalkeeper(e.ball_holder));
  // One row in front of side 1's goal line, with that side's keeper behind it on row 11.
  EXPECT_EQ(e.ball_y, 10);
  EXPECT_EQ(keeper(1)->grid_y, 11);
  EXPECT_EQ(keeper(0)->grid_y, 0);
  for (int s = 0; s < SIDES; ++s)
    for (MATCH_PLAYER& p : e.players[s]) {
      if (!p.on_pitch() || &p == e.ball_holder || e.is_goalkeeper(&p)) continue;
      // The unary plus prints the small integers as numbers instead of characters.
      EXPECT_TRUE(p.grid_y >= 2 && p.grid_y <= 9) << +p.squad_no << " " << +p.grid_y;
    }
}

TEST_F(Restarts, TakerChoiceByKind) {
  KV3_MATCH_ENGINE& e = start();
  spread_players();
  MATCH_PLAYER* gk = keeper(0);
  MATCH_PLAYER* a = outfield(0, 0);
  MATCH_PLAYER* b = outfield(0, 1);
  ASSERT_TRUE(gk && a && b);
  // A flat 5 for the whole side lets one raised attribute decide a choice.
  for (MATCH_PLAYER& p : e.players[0]) std::fill(std::begin(p.match_attributes), std::end(p.match_attributes), 5.0f);
  a->match_attributes[ATTR_STRENGTH] = 15;     // the throwing value
  b->match_attributes[ATTR_FINISHING] = 18;    // the penalty value
  // Finishing 20 beats b's 18, so b gets the penalty below because the keeper is held back, not
  // because he is the weaker finisher.
  gk->match_attributes[ATTR_FINISHING] = 20;
  gk->match_attributes[ATTR_TACKLING] = 20;
  e.ball_x = 0;
  e.ball_y = 3;
  EXPECT_EQ(e.choose_restart_taker(0, RESTART_THROW_IN), a);
  EXPECT_NE(e.choose_restart_taker(0, RESTART_STOPPAGE), gk);  // never the keeper
  EXPECT_EQ(e.choose_restart_taker(0, RESTART_PENALTY), b);    // a keeper scores -10000
  EXPECT_EQ(e.choose_restart_taker(0, RESTART_GOAL_KICK), gk);
  // A kick-off goes to the nearest outfield player.
  e.ball_x = 4;
  e.ball_y = 5;
  // Puts b in the ball's own cell, at distance zero.
  b->place_in_cell(4, 5);
  EXPECT_EQ(e.choose_restart_taker(0, RESTART_KICK_OFF), b);
  // A free kick in the own area may go to the keeper.
  e.ball_x = 4;
  e.ball_y = 0;
  gk->match_attributes[ATTR_SET_PIECES] = 20;
  gk->place_in_cell(4, 0);
  EXPECT_EQ(e.choose_restart_taker(0, RESTART_FREE_KICK), gk);
  // The keeper still has set pieces 20 and stands at (4, 0); the ball's move from row 0 to row 4
  // is what rules him out.
  e.ball_y = 4;
  EXPECT_NE(e.choose_restart_taker(0, RESTART_FREE_KICK), gk);
  // An excluded table leaves out the chosen and answers none when nobody is left.
  uint8_t excluded[SQUAD_PLACES] = {};
  // The table is indexed by squad number, and a nonzero entry bars that player.
  excluded[b->squad_no] = 1;
  EXPECT_NE(e.choose_restart_taker(0, RESTART_PENALTY, excluded), b);
  for (uint8_t& x : excluded) x = 1;
  EXPECT_EQ(e.choose_restart_taker(0, RESTART_PENALTY, excluded), nullptr);
}

TEST_F(Restarts, OnlyTheGoalkeeperLeftTakesAThrowIn) {
  KV3_MATCH_ENGINE& e = start();
  for (MATCH_PLAYER& p : e.players[0])
    if (p.on_pitch() && !e.is_goalkeeper(&p)) p.position_slot = SLOT_SENT_OFF;
  e.ball_x = 0;
  e.ball_y = 4;
  EXPECT_EQ(e.choose_restart_taker(0, RESTART_THROW_IN), keeper(0));
}

TEST_F(Restarts, ACornerFromTheFlagOnItsOwnSideFacingTheGoalMouth) {
  KV3_MATCH_ENGINE& e = start();
  struct Case {
    int side, out_x, flag_x, row;
    int16_t facing;
  } cases[] = {{0, 1, 0, 11, 90}, {0, 7, 8, 11, 270}, {1, 2, 0, 0, 90}, {1, 8, 8, 0, 270}};
  for (const Case& c : cases) {
    // Read anew for each case, because the cases share one match and each side takes two corners:
    // the expected count is relative.
    const uint8_t corners = e.side_stats[c.side].corners;
    e.restart_kind = RESTART_CORNER;
    e.possession_side = int8_t(c.side);
    e.ball_x = int8_t(c.out_x);
    // The ball lies one row beyond the grid, 12 past row 11 or -1 past row 0. In the second case
    // it left at column 7, so the taker belongs at (8, 11), facing 270 towards the lower columns.
    e.ball_y = int8_t(c.row == 11 ? 12 : -1);
    e.take_corner();
    ASSERT_TRUE(e.ball_holder);
    EXPECT_EQ(e.ball_holder->side, c.side);
    EXPECT_EQ(e.ball_holder->grid_x, c.flag_x);
    EXPECT_EQ(e.ball_holder->grid_y, c.row);
    EXPECT_EQ(e.ball_holder->facing, c.facing);
    EXPECT_EQ(e.set_piece_count, 3);
    EXPECT_EQ(e.set_piece_source, 3);
    EXPECT_EQ(e.side_stats[c.side].corners, corners + 1);
  }
}

TEST_F(Restarts, APlacementOffTheGridIsClampedIntoIt) {
  KV3_MATCH_ENGINE& e = start();
  // A user's formation file may hold any byte: column 15 and row 15.
  for (int slot = 0; slot < PITCH_PLACES; ++slot)
    for (int phase = 0; phase < 2; ++phase) {
      // The tables hold two rows per slot, one for each phase: slot 3 in phase 1 is row 7. Both
      // the plain and the mirrored table are spoilt, so either one yields a bad cell.
      const int row = slot * 2 + phase;
      std::fill(std::begin(e.formations[1].zone_table[row]), std::end(e.formations[1].zone_table[row]), uint8_t(0xFF));
      std::fill(std::begin(e.formations[1].mirrored_zone_table[row]),
                std::end(e.formations[1].mirrored_zone_table[row]), uint8_t(0xFF));
    }
  e.restart_kind = RESTART_CORNER;
  e.possession_side = 0;
  e.ball_x = 2;
  e.ball_y = 12;
  // This corner is expected to report, so the boxes are recorded for the call and the failing sink
  // is put back after it.
  set_message_box_sink(MessageBoxSink::record);
  recorded_message_boxes().clear();
  e.take_corner();
  EXPECT_EQ(recorded_message_boxes().size(), 1u);  // reported once, not per player
  recorded_message_boxes().clear();
  set_message_box_sink(MessageBoxSink::fail);
  for (MATCH_PLAYER& p : e.players[1]) {
    if (p.on_pitch()) {
      EXPECT_TRUE(KV3_MATCH_ENGINE::on_grid(p.grid_x, p.grid_y));
    }
  }
}

TEST_F(Restarts, KickOffTakerFacesTheGoalHisSideAttacks) {
  KV3_MATCH_ENGINE& e = start();
  for (int side = 0; side < SIDES; ++side) {
    e.restart_kind = RESTART_KICK_OFF;
    e.possession_side = int8_t(side);
    ASSERT_TRUE(e.take_kick_off());
    ASSERT_TRUE(e.ball_holder);
    EXPECT_EQ(e.ball_holder->side, side);
    // The halves are rows 0 to 5 and 6 to 11; the ball starts on the kicking side's row next to
    // halfway, and both teams must stand in their own half whichever side kicks off.
    EXPECT_EQ(e.ball_y, side == 0 ? 5 : 6);
    EXPECT_EQ(e.ball_holder->facing, side == 0 ? 0 : 180);
    for (MATCH_PLAYER& p : e.players[0]) {
      if (p.on_pitch()) {
        EXPECT_LE(p.grid_y, 5);
      }
    }
    for (MATCH_PLAYER& p : e.players[1]) {
      if (p.on_pitch()) {
        EXPECT_GE(p.grid_y, 6);
      }
    }
  }
}

}  // namespace
