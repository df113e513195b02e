// Off the ball with his side in possession: the run ahead, the wide man's push, the man he
// marks, the loose ball and the column his liking for the sides gives him.
#include <gtest/gtest.h>

#include "player_world.h"

namespace {

class Support : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    engine->possession_side = 0;
    engine->ball_x = 4;
    engine->ball_y = 5;
    engine->offside_line[0] = 11;   // nobody of side 0 is offside
  }
  // A side-0 player with every draw that matters at 0 and one that lets him see around.
  MATCH_PLAYER& player(int x, int y, uint16_t code) {
    MATCH_PLAYER& p = put(0, 7, 7, x, y, code);
    for (int8_t& d : p.skill_draws) d = 0;
    p.skill_draws[DRAW_ANTICIPATION] = 1;
    p.match_rating = 6100;
    p.marker_count = 0;
    p.marking = nullptr;
    p.action = 0;
    return p;
  }
  MATCH_EVENT_HANDLER handler{false};
};

TEST_F(Support, ForwardsRunDrawIsTwentyOthersFifty) {
  for (uint16_t code : {uint16_t(ROLE_FORWARD | SIDE_CENTRE), uint16_t(ROLE_MIDFIELDER | SIDE_CENTRE)}) {
    reset_scripted_engine();
    MATCH_PLAYER& p = player(4, 9, code);
    p.marker_count = 1;
    p.skill_draws[DRAW_OFF_THE_BALL] = 1;   // w = (2.5 - 1.22) x 1
    scripted_engine().answers["choose_move_cell"] = {scripted_cell(4, 10)};
    DrawScript draws{1};
    p.support_attack(true);
    ASSERT_FALSE(draws.log().empty());
    EXPECT_EQ(draws.log()[0].range, (code & ROLE_FORWARD) ? 20 : 50);
    EXPECT_EQ(p.action, 106);
    EXPECT_EQ(p.match_rating, 6107);
    EXPECT_EQ(scripted_engine().calls[0], "choose_move_cell 4");
    EXPECT_EQ(+p.grid_y, 10);
  }
}

TEST_F(Support, NoRunAheadWithoutMarkersOffTheBallOrBelowAHighRating) {
  struct Row {
    int8_t markers, off_the_ball;
    int16_t rating;
  };
  for (const Row& row : {Row{0, 5, 6100}, Row{2, 0, 6100}, Row{2, 5, 12500}}) {
    reset_scripted_engine();
    MATCH_PLAYER& p = player(4, 9, ROLE_FORWARD | SIDE_CENTRE);
    p.marker_count = row.markers;
    p.skill_draws[DRAW_OFF_THE_BALL] = row.off_the_ball;
    p.skill_draws[DRAW_POSITIONING] = 1;    // on his station he stays
    p.match_rating = row.rating;
    scripted_engine().defaults["choose_move_cell"] = scripted_cell(4, 10);
    DrawScript draws{0, 0};                 // the run draw, then his column kept
    p.support_attack(true);
    EXPECT_EQ(p.action, 118) << int(row.markers) << " " << int(row.off_the_ball) << " " << row.rating;
    EXPECT_EQ(p.match_rating, row.rating);
    EXPECT_EQ(+p.grid_y, 9);
  }
}

TEST_F(Support, WideManIsPushedToTheGoalRowByHisTouchline) {
  // Left of side 0 runs by column 0 while the ball is in columns 0..5 outside the box; right
  // of side 0 (and left of side 1) by column 8 only with the ball in columns 0..1.
  struct Row {
    int side;
    uint16_t wing;
    int ball_x, ball_y;
    bool pushed;
  };
  const Row rows[] = {
      {0, SIDE_LEFT, 5, 5, true},  {0, SIDE_LEFT, 6, 5, false}, {0, SIDE_LEFT, 3, 10, false},
      {0, SIDE_LEFT, 0, 10, true}, {0, SIDE_RIGHT, 1, 5, true}, {0, SIDE_RIGHT, 2, 5, false},
      {1, SIDE_LEFT, 1, 5, true},  {1, SIDE_LEFT, 2, 5, false},
  };
  for (const Row& row : rows) {
    reset_scripted_engine();
    engine->possession_side = int8_t(row.side);
    engine->offside_line[1] = 0;
    engine->ball_x = int8_t(row.ball_x);
    engine->ball_y = int8_t(row.ball_y);
    const int touchline = (row.wing == SIDE_LEFT) == (row.side == 0) ? 0 : 8;
    const int from_x = touchline == 0 ? 2 : 6;
    MATCH_PLAYER& p = put(row.side, 7, 7, from_x, 6, ROLE_MIDFIELDER | row.wing);
    for (int8_t& d : p.skill_draws) d = 0;
    p.skill_draws[DRAW_ANTICIPATION] = 1;
    p.marker_count = 0;
    engine->formations[row.side].set_player_instruction(7, PLAYER_CROSS_BALL_YES);
    scripted_engine().defaults["get_formation_cell"] = scripted_cell(4, 6);
    DrawScript draws{0, 0};   // the run draw, then his column kept
    p.support_attack(true);
    EXPECT_EQ(p.action, 104);
    const int goal_row = row.side == 0 ? 11 : 0;
    const int want_x = row.pushed ? (touchline == 0 ? from_x - 1 : from_x + 1) : (touchline == 0 ? 3 : 5);
    const int want_y = row.pushed ? (goal_row == 11 ? 7 : 5) : 6;
    EXPECT_EQ(+p.grid_x, want_x) << row.side << " " << row.wing << " " << row.ball_x << "," << row.ball_y;
    EXPECT_EQ(+p.grid_y, want_y) << row.side << " " << row.wing << " " << row.ball_x << "," << row.ball_y;
  }
}

TEST_F(Support, ManSentOffIsStillFollowed) {
  MATCH_PLAYER& man = put(1, 9, 9, 5, 8, ROLE_FORWARD | SIDE_CENTRE);
  man.position_slot = SLOT_SENT_OFF;
  MATCH_PLAYER& p = player(3, 6, ROLE_DEFENDER | SIDE_CENTRE);
  p.skill_draws[DRAW_POSITIONING] = 1;
  p.marking = &man;
  p.support_attack(true);
  EXPECT_EQ(p.action, 261);
  EXPECT_EQ(+p.grid_x, 4);
  EXPECT_EQ(+p.grid_y, 7);
}

TEST_F(Support, MarkedManNeverSetUpIsReportedAndTheMoveGoesOn) {
  MATCH_PLAYER& man = put(1, 9, 9, 5, 8, ROLE_FORWARD | SIDE_CENTRE);
  man.position_slot = SLOT_BEFORE_SETUP;
  MATCH_PLAYER& p = player(4, 9, ROLE_FORWARD | SIDE_CENTRE);
  p.skill_draws[DRAW_POSITIONING] = 1;
  p.marking = &man;
  engine->offside_line[0] = 8;   // he stands a row beyond the line
  recorded_message_boxes().clear();
  DrawScript draws{10, 0, 1, 0};   // the run, his column kept, then the two offside draws
  p.support_attack(true);
  EXPECT_EQ(recorded_message_boxes().size(), 1u);
  EXPECT_EQ(p.action, 107);
  EXPECT_EQ(+p.grid_y, 8);
}

TEST_F(Support, OnlyTheChaserOfTheSideGoesForALooseBallWithoutReceiver) {
  engine->possession_side = -1;
  engine->ball_x = 4;
  engine->ball_y = 8;
  struct Row {
    int chaser;
    int8_t lock;
    bool goes;
  };
  for (const Row& row : {Row{1, -1, true}, Row{0, -1, false}, Row{1, 3, false}, Row{1, 7, true}}) {
    reset_scripted_engine();
    engine->chase_lock[0] = row.lock;
    MATCH_PLAYER& p = player(4, 6, ROLE_MIDFIELDER | SIDE_CENTRE);
    scripted_engine().answers["is_nearest_to_ball"] = {row.chaser};
    p.support_attack(true);
    EXPECT_EQ(p.action == 256, row.goes) << row.chaser << " " << int(row.lock);
    EXPECT_EQ(+p.grid_y == 7, row.goes) << row.chaser << " " << int(row.lock);
    if (row.goes) {
      EXPECT_EQ(+engine->chase_lock[0], 7);
    }
  }
}

TEST_F(Support, SidePreferredColumnAveragesTheSidesHeLikes) {
  MATCH_PLAYER& p = player(4, 6, ROLE_MIDFIELDER | SIDE_CENTRE);
  p.player_data->left_side = 20;
  p.player_data->right_side = 20;
  {
    DrawScript draws{0};   // kept: random(21) <= 2 x positioning
    EXPECT_EQ(+p.side_preferred_column(3), 3);
  }
  {
    // Not kept; he likes the left (1) and the right (7), his central slot keeps b at x.
    DrawScript draws{20, 5, 1, 5, 1};
    EXPECT_EQ(+p.side_preferred_column(3), (1 + 3 + 7) / 3);
  }
  MATCH_PLAYER& keeper = put(0, 0, 0, 4, 0, ROLE_GOALKEEPER);
  DrawScript none;
  EXPECT_EQ(+keeper.side_preferred_column(6), 6);
  EXPECT_TRUE(none.log().empty());
}

}  // namespace
