// Off the ball while the other side has it or nobody does: stepping up, the loose ball,
// the man he marks, pressing or his station, and what a goalkeeper never does.
#include <gtest/gtest.h>

#include "player_world.h"

namespace {

class Defence : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    engine->offside_line[0] = 11;
    engine->offside_line[1] = 1;   // side 0 defends from row 2
  }
  // A side-0 player with every draw at 0 but one that lets him see around.
  MATCH_PLAYER& player(int x, int y, uint16_t code, int place = 7) {
    MATCH_PLAYER& p = put(0, place, place, x, y, code);
    for (int8_t& d : p.skill_draws) d = 0;
    p.skill_draws[DRAW_AGILITY] = 1;
    p.marking = nullptr;
    p.action = 0;
    return p;
  }
  // Side 1 on the ball at (x, y).
  MATCH_PLAYER& carrier(int x, int y) {
    MATCH_PLAYER& c = put(1, 9, 9, x, y, ROLE_FORWARD | SIDE_CENTRE);
    engine->ball_holder = &c;
    engine->possession_side = 1;
    engine->ball_x = int8_t(x);
    engine->ball_y = int8_t(y);
    return c;
  }
  MATCH_EVENT_HANDLER handler{false};
};

TEST_F(Defence, StepsUpOnlyWithAllThreeDrawsAndAnOpponentBeyondTheLine) {
  struct Row {
    int8_t anticipation, decisions, positioning;
    bool opponent, keeper, steps_up;
  };
  const Row rows[] = {
      {1, 1, 1, true, false, true},  {0, 1, 1, true, false, false}, {1, 0, 1, true, false, false},
      {1, 1, 0, true, false, false}, {1, 1, 1, false, false, false}, {1, 1, 1, true, true, false},
  };
  engine->formations[0].set_team_instruction(TEAM_OFFSIDE_TRAP_YES);
  for (const Row& row : rows) {
    reset_scripted_engine();
    carrier(4, 5);
    MATCH_PLAYER& forward = put(1, 8, 8, 3, 1, ROLE_FORWARD | SIDE_LEFT);
    engine->foremost[1] = row.opponent ? &forward : nullptr;
    MATCH_PLAYER& p = player(4, 2, row.keeper ? ROLE_GOALKEEPER : ROLE_DEFENDER | SIDE_CENTRE);
    p.skill_draws[DRAW_ANTICIPATION] = row.anticipation;
    p.skill_draws[DRAW_DECISIONS] = row.decisions;
    p.skill_draws[DRAW_POSITIONING] = row.positioning;
    DrawScript draws{0};
    p.defend();
    EXPECT_EQ(p.action == 122, row.steps_up) << int(row.anticipation) << int(row.decisions)
                                             << int(row.positioning) << row.opponent << row.keeper;
    if (row.steps_up) {
      EXPECT_EQ(+p.grid_y, 3);   // toward row L + 2
    }
  }
}

TEST_F(Defence, OnlyTheChaserGoesForALooseBallWithoutReceiver) {
  engine->possession_side = -1;
  engine->ball_x = 4;
  engine->ball_y = 5;
  for (int chaser : {1, 0}) {
    reset_scripted_engine();
    MATCH_PLAYER& p = player(4, 3, ROLE_DEFENDER | SIDE_CENTRE);
    scripted_engine().answers["is_nearest_to_ball"] = {chaser};
    scripted_engine().defaults["get_formation_cell"] = scripted_cell(4, 1);
    p.defend();
    EXPECT_EQ(p.action, chaser ? 256 : 104);
    EXPECT_EQ(+p.grid_y, chaser ? 4 : 2);
  }
}

TEST_F(Defence, ManWhoLeftThePitchIsDroppedOneOnItFollowed) {
  for (int8_t slot : {int8_t(SLOT_SENT_OFF), int8_t(SLOT_BENCH), int8_t(SLOT_SUBSTITUTED_OFF), int8_t(9)}) {
    reset_scripted_engine();
    carrier(6, 6);
    MATCH_PLAYER& man = put(1, 5, 5, 4, 4, ROLE_FORWARD | SIDE_CENTRE);
    man.position_slot = slot;
    MATCH_PLAYER& p = player(3, 3, ROLE_DEFENDER | SIDE_CENTRE);
    p.marking = &man;
    scripted_engine().defaults["get_formation_cell"] = scripted_cell(3, 1);
    p.defend();
    const bool on = slot >= 0;
    EXPECT_EQ(p.marking == &man, on) << int(slot);
    EXPECT_EQ(p.action == 261, on) << int(slot);
  }
}

TEST_F(Defence, TeamworkDrawOfZeroSendsHimToHisStationNotToPress) {
  engine->formations[0].set_player_instruction(7, PLAYER_PRESSING_YES);
  for (int32_t teamwork_draw : {0, 1}) {
    reset_scripted_engine();
    carrier(4, 4);
    MATCH_PLAYER& p = player(4, 3, ROLE_MIDFIELDER | SIDE_LEFT);
    p.match_attributes[ATTR_TEAMWORK] = 10;
    scripted_engine().defaults["get_formation_cell"] = scripted_cell(4, 1);
    DrawScript draws{0, teamwork_draw};   // the step-up draw, then the teamwork draw
    p.defend();
    ASSERT_GE(draws.log().size(), 2u);
    EXPECT_EQ(draws.log()[1].range, 10);
    EXPECT_EQ(p.action, teamwork_draw == 0 ? 104 : 256);
    EXPECT_EQ(+p.grid_y, teamwork_draw == 0 ? 2 : 4);
  }
}

TEST_F(Defence, OnHisStationHeStays) {
  carrier(8, 8);
  MATCH_PLAYER& p = player(4, 2, ROLE_DEFENDER | SIDE_CENTRE);
  p.defend();
  EXPECT_EQ(p.action, 118);
  EXPECT_EQ(scripted_engine().count("injury_risk"), 0);   // no move
}

TEST_F(Defence, GoalkeeperNeverChasesAwayFromHisCellOrCoversTheGoal) {
  // A loose ball two cells away with the lock held: an outfield chaser goes for it, the
  // keeper returns to his station.
  engine->possession_side = -1;
  engine->ball_x = 4;
  engine->ball_y = 3;
  engine->chase_lock[0] = 3;
  for (uint16_t code : {uint16_t(ROLE_DEFENDER | SIDE_CENTRE), uint16_t(ROLE_GOALKEEPER)}) {
    reset_scripted_engine();
    MATCH_PLAYER& p = player(4, 1, code, code == ROLE_GOALKEEPER ? 0 : 7);
    scripted_engine().defaults["is_nearest_to_ball"] = 1;
    p.defend();
    EXPECT_EQ(p.action, code == ROLE_GOALKEEPER ? 113 : 256);
  }
  // His side's keeper down in the box: an outfield player covers the goal, the keeper not.
  engine->chase_lock[0] = -1;
  carrier(3, 1);
  for (uint16_t code : {uint16_t(ROLE_DEFENDER | SIDE_CENTRE), uint16_t(ROLE_GOALKEEPER)}) {
    reset_scripted_engine();
    MATCH_PLAYER& keeper = put(0, 0, 0, 4, 0, ROLE_GOALKEEPER);
    keeper.busy_ticks = 3;
    MATCH_PLAYER& p = code == ROLE_GOALKEEPER ? keeper : player(4, 1, code);
    p.skill_draws[DRAW_AGILITY] = 1;
    scripted_engine().defaults["get_goalkeeper"] = 0;
    p.defend();
    EXPECT_EQ(p.action == 120, code != ROLE_GOALKEEPER) << code;
  }
  // Without a keeper on his side's books he carries on as if the keeper were up.
  reset_scripted_engine();
  MATCH_PLAYER& p = player(4, 1, ROLE_DEFENDER | SIDE_CENTRE);
  scripted_engine().defaults["get_goalkeeper"] = -1;
  p.defend();
  EXPECT_NE(p.action, 120);
}

TEST_F(Defence, GoalkeeperTakesALooseBallOnHisCell) {
  engine->possession_side = -1;
  engine->ball_x = 4;
  engine->ball_y = 0;
  engine->ball_height = 0;
  engine->chase_lock[0] = 3;   // a team-mate chases; the keeper's own pick-up waits for the lock
  MATCH_PLAYER& k = player(4, 0, ROLE_GOALKEEPER, 0);
  const int16_t before = k.match_rating;
  k.defend();
  EXPECT_EQ(engine->ball_holder, nullptr);
  engine->chase_lock[0] = -1;
  k.defend();
  EXPECT_EQ(engine->ball_holder, &k);
  EXPECT_EQ(k.action, 259);
  EXPECT_EQ(k.match_rating, before + 4);
  EXPECT_TRUE(scripted_engine().raised(8006));
}

TEST_F(Defence, ChaserTakingAReboundAtTheGoalMouth) {
  struct Row {
    int x, y;
    uint8_t rebound;
    int16_t event;
  };
  for (const Row& row : {Row{4, 10, 1, 8467}, Row{4, 10, 0, 8006}, Row{2, 10, 1, 8006}, Row{4, 8, 1, 8006}}) {
    reset_scripted_engine();
    engine->possession_side = -1;
    engine->ball_holder = nullptr;
    engine->rebound = row.rebound;
    engine->ball_x = int8_t(row.x);
    engine->ball_y = int8_t(row.y);
    engine->ball_height = 0;
    engine->receiver = nullptr;
    MATCH_PLAYER& p = player(row.x, row.y, ROLE_FORWARD | SIDE_CENTRE);
    p.skill_draws[DRAW_REACH] = 1;
    // Not the chaser in the loose-ball step; the chaser when he looks again.
    scripted_engine().answers["is_nearest_to_ball"] = {0, 0, 1};
    p.defend();
    EXPECT_EQ(engine->ball_holder, &p);
    EXPECT_EQ(p.action, 256);
    EXPECT_TRUE(scripted_engine().raised(row.event)) << row.x << "," << row.y << " " << int(row.rebound);
  }
}

}  // namespace
