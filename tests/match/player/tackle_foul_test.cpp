// The challenge that beats the player on the ball: penalties, card commentary, the
// challenger's hold on the ball, a keeper's refused catch and advantage.
#include <gtest/gtest.h>

#include "player_world.h"

namespace {

// Carrier and challenger share one cell in the box side 0 attacks, and each test hands the carrier
// a ready-made challenge with the referee's decision. The fouled_on_ball tests check the restart,
// commentary and sending-off, the settle_challenge tests who ends up with the ball and what is
// recorded.
class TackleFoul : public PlayerWorld {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the lines below already use the engine and put players
    // on its pitch.
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    engine->referee.engine = engine.get();
    engine->no_cards = 1;   // the referee leaves the decision as given
    carrier = &put(0, 9, 9, 4, 10, ROLE_FORWARD);
    challenger = &put(1, 3, 3, 4, 10, ROLE_DEFENDER);
    engine->ball_holder = carrier;
    engine->possession_side = 0;
    engine->ball_height = 4;   // a high ball never runs loose from the tackle
  }
  ON_BALL_CHALLENGE challenge(int16_t kind, int16_t strength, uint8_t flag = 0) {
    ON_BALL_CHALLENGE c;
    c.challenger = challenger;
    c.attack_kind = 108;
    c.kind = kind;
    c.strength = strength;
    c.carrier_ticks = 2;
    c.flag = flag;
    return c;
  }
  // Both men move together so that they stay in one cell; row 5 takes them out of the box.
  void move_both(int x, int y) {
    carrier->place_in_cell(int8_t(x), int8_t(y));
    challenger->place_in_cell(int8_t(x), int8_t(y));
  }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* carrier = nullptr;
  MATCH_PLAYER* challenger = nullptr;
};

TEST_F(TackleFoul, FoulInTheBoxIsAPenaltyUnlessIndirect) {
  for (uint8_t d : {CARD_FOUL, CARD_BOOKING, CARD_RED, CARD_LIGHT_FOUL}) {
    // The red-card pass sends the challenger off and each foul clears the ball holder, so slot,
    // restart and holder are put back before every decision.
    challenger->position_slot = 3;
    engine->restart_kind = RESTART_NONE;
    engine->ball_holder = carrier;
    carrier->fouled_on_ball(challenge(45, 300), d, 4, 0, false);
    EXPECT_EQ(+engine->restart_kind, d == CARD_LIGHT_FOUL ? RESTART_FREE_KICK : RESTART_PENALTY) << int(d);
    EXPECT_EQ(engine->ball_holder, nullptr);
    EXPECT_EQ(+engine->possession_side, 0);
  }
  EXPECT_EQ(engine->penalty_winner, carrier);
  // Outside the box a foul is a direct free kick.
  move_both(4, 5);
  carrier->fouled_on_ball(challenge(45, 300), CARD_FOUL, 4, 0, false);
  EXPECT_EQ(+engine->restart_kind, RESTART_DIRECT_FREE_KICK);
}

TEST_F(TackleFoul, PenaltyWithoutCardHasItsOwnCommentaryTwoTimesInFour) {
  for (int r = 0; r < 4; ++r) {
    // Events pile up over the passes, so they are cleared for raised() to answer for this draw
    // alone. Draws 2 and 3 bring neither 8425 nor 8428, only the two events common to all four.
    scripted_engine().events.clear();
    DrawScript draws{0, r};   // no caution for severity 0, then the penalty's commentary
    carrier->fouled_on_ball(challenge(45, 300), CARD_FOUL, 4, 0, false);
    EXPECT_EQ(scripted_engine().raised(8425), r == 0) << r;
    EXPECT_EQ(scripted_engine().raised(8428), r == 1) << r;
    EXPECT_TRUE(scripted_engine().raised(8058));
    EXPECT_TRUE(scripted_engine().raised(8170));
  }
}

TEST_F(TackleFoul, ChallengerHoldsTheBallByHisStrengthClamped) {
  move_both(4, 5);
  struct Row {
    int16_t strength, space;
  };
  // Space is the strength less 400, held within -200 and 200: 450 gives 50, 601 would give 201 and
  // stops at 200, and 100 would give -300 and stops at -200.
  for (const Row& row : {Row{300, -100}, Row{450, 50}, Row{601, 200}, Row{900, 200}, Row{100, -200}}) {
    // The previous pass left the ball with the challenger, so the carrier gets it back first.
    engine->ball_holder = carrier;
    engine->possession_side = 0;
    const int rating = challenger->match_rating;
    EXPECT_EQ(carrier->settle_challenge(challenge(45, row.strength), CARD_NONE, 0, 0, false), CHALLENGE_WON);
    EXPECT_EQ(engine->ball_holder, challenger);
    EXPECT_EQ(challenger->space, row.space) << row.strength;
    EXPECT_EQ(challenger->match_rating, rating - 70 + 200);   // a defender who kept it
  }
  // The totals run over all five rows: one tackle, and one won, for each.
  EXPECT_EQ(+challenger->tackles, 5);
  EXPECT_EQ(+challenger->tackles_won, 5);
  EXPECT_EQ(challenger->action, 45);
  // The challenge's 2 carrier ticks are added each time, not set, so five rows make 10.
  EXPECT_EQ(carrier->busy_ticks, 10);
}

TEST_F(TackleFoul, KeeperRefusedCatchLeavesTheChallengeUndone) {
  move_both(4, 5);
  challenger->action = 101;
  DrawScript draws{0, 5};   // a poor touch: 0 against 5
  EXPECT_EQ(carrier->settle_challenge(challenge(1, 300), CARD_NONE, 0, 0, false), CHALLENGE_REFUSED);
  // A refused catch must leave no trace: the old action stays, no tackle is counted and the
  // carrier's 2 ticks are not charged.
  EXPECT_EQ(challenger->action, 101);
  EXPECT_EQ(+challenger->tackles, 0);
  EXPECT_EQ(+challenger->tackles_won, 0);
  EXPECT_EQ(carrier->busy_ticks, 0);
}

TEST_F(TackleFoul, AdvantageOneTimeInTenRecordsThePendingFoul) {
  move_both(4, 5);
  {
    DrawScript draws{3};
    EXPECT_EQ(carrier->settle_challenge(challenge(45, 900), CARD_FOUL, 4, 2, false), CHALLENGE_FOUL);
    EXPECT_EQ(engine->pending_foul.offender, nullptr);
  }
  {
    DrawScript draws{0};
    EXPECT_EQ(carrier->settle_challenge(challenge(45, 900, 1), CARD_FOUL, 4, 2, false), CHALLENGE_FOUL);
    EXPECT_EQ(engine->pending_foul.offender, nullptr);   // a flagged challenge plays no advantage
  }
  // A foul that is given leaves nobody on the ball, so the carrier needs it again before advantage
  // can be played.
  engine->ball_holder = carrier;
  DrawScript draws{0};
  // With advantage the call reports a won challenge although the decision is a foul; the foul
  // survives only in pending_foul, with both men and the decision.
  EXPECT_EQ(carrier->settle_challenge(challenge(45, 900), CARD_FOUL, 4, 2, false), CHALLENGE_WON);
  EXPECT_EQ(engine->pending_foul.offender, challenger);
  EXPECT_EQ(engine->pending_foul.fouled, carrier);
  EXPECT_EQ(+engine->pending_foul.kind, CARD_FOUL);
  EXPECT_EQ(engine->ball_holder, challenger);
}

TEST_F(TackleFoul, SendingOffCodesSendTheChallengerOffWithTheirCard) {
  move_both(4, 5);
  carrier->fouled_on_ball(challenge(45, 300), CARD_RED, 4, 0, false);
  EXPECT_TRUE(scripted_engine().raised(8184));
  EXPECT_EQ(challenger->position_slot, SLOT_SENT_OFF);
  EXPECT_EQ(scripted_engine().count("player_leaves_pitch"), 1);
}

}  // namespace
