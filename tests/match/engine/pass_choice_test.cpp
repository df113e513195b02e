// The carrier's pass choice against keeping the ball.
#include <gtest/gtest.h>

#include "match/engine/engine_world.h"

namespace {

// Calls choose_pass directly on a prepared pitch and checks when it returns a receiver and when it
// returns null to keep the ball. The carrier's freedom is pushed to an extreme to settle the
// comparison with keeping the ball, leaving the choice to where the players stand.
class PassChoice : public EngineWorld {
 protected:
  // Picks the first matching player on the pitch; null means the side has none, so callers assert
  // the result.
  MATCH_PLAYER* give_ball(int side, bool keeper) {
    for (MATCH_PLAYER& p : engine->players[side])
      if (p.on_pitch() && engine->is_goalkeeper(&p) == keeper) {
        p.take_ball();
        return &p;
      }
    return nullptr;
  }
};

TEST_F(PassChoice, NobodyBeatsKeepingTheBall) {
  KV3_MATCH_ENGINE& e = start();
  spread_players();
  MATCH_PLAYER* carrier = give_ball(0, false);
  ASSERT_TRUE(carrier);
  carrier->freedom = 30000;  // keeping the ball is worth far more than any pass
  // Odd starting values show that a null result leaves the kind, space flag and target untouched;
  // only the rating is written.
  int16_t kind = 77, rating = 0;
  uint8_t into_space = 9;
  int8_t tx = 3, ty = 3;
  EXPECT_EQ(e.choose_pass(carrier->grid_x, carrier->grid_y, kind, into_space, tx, ty, rating, -1), nullptr);
  EXPECT_EQ(kind, 77);
  EXPECT_EQ(into_space, 9);
  EXPECT_EQ(tx, 3);
  EXPECT_EQ(ty, 3);
  EXPECT_GT(rating, 20000);
}

TEST_F(PassChoice, AGoalkeeperNeverPassesBackPastTheBall) {
  seed_random(11);   // the pass ahead is drawn: fix the draws whatever ran before
  KV3_MATCH_ENGINE& e = start();
  MATCH_PLAYER* keeper = give_ball(0, true);
  ASSERT_TRUE(keeper);
  keeper->place_in_cell(4, 4);
  keeper->freedom = -32768;  // any pass beats keeping the ball
  // Team-mates stand on row 2, behind the keeper on row 4, so even the lowest freedom must not
  // produce a pass. Twenty runs cover different draws.
  for (MATCH_PLAYER& p : e.players[0])
    if (p.on_pitch() && &p != keeper) p.place_in_cell(int8_t(p.squad_no % 9), 2);
  for (MATCH_PLAYER& p : e.players[1])
    if (p.on_pitch()) p.place_in_cell(int8_t(p.squad_no % 9), 10);
  for (int run = 0; run < 20; ++run) {
    int16_t kind = 0, rating = 0;
    uint8_t into_space = 0;
    int8_t tx = -1, ty = -1;
    EXPECT_EQ(e.choose_pass(4, 4, kind, into_space, tx, ty, rating, -1), nullptr);
  }
  MATCH_PLAYER* ahead = nullptr;
  for (MATCH_PLAYER& p : e.players[0])
    if (p.on_pitch() && &p != keeper && !ahead) ahead = &p;
  // Moving one team-mate to row 7, ahead of the ball, is enough to make him the receiver.
  ahead->place_in_cell(4, 7);
  int16_t kind = 0, rating = 0;
  uint8_t into_space = 0;
  int8_t tx = -1, ty = -1;
  EXPECT_EQ(e.choose_pass(4, 4, kind, into_space, tx, ty, rating, -1), ahead);
  EXPECT_NE(kind, -1);
}

}  // namespace
