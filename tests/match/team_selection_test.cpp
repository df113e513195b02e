// The least best-team picker: each slot takes the free candidate who rates best for its
// roles; a replacement picker takes over and can be removed again.
#include "match/team_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "database/database.h"

namespace {

class TeamSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    allocate_table(db_staff, 4);
    allocate_table(db_players, 4);
    db_staff_count = db_player_count = 4;
    for (int i = 0; i < 4; ++i) {
      db_staff[i].id = i;
      db_staff[i].player_data = i;
      db_players[i].id = i;
    }
    db_staff[3].player_data = NO_LINK;  // no playing data: never placed
    db_players[0].attacker = 18;
    db_players[1].goalkeeper = 20;
    db_players[2].defender = 16;
    db_players[2].attacker = 10;
    for (int i = 0; i < 4; ++i) candidates.push_back(&db_staff[i]);
  }
  void TearDown() override {
    set_best_team_picker(nullptr);
    free_world_database();
  }
  std::vector<STAFF*> candidates;
};

TEST_F(TeamSelection, EachSlotTakesTheBestFreeCandidateForItsRoles) {
  const int16_t positions[] = {POSITION_GOALKEEPER, 2048 | POSITION_DEFENDER, POSITION_ATTACKER, POSITION_MIDFIELDER};
  STAFF* out[4] = {};
  ASSERT_TRUE(pick_best_team(candidates.data(), 4, positions, 3, 1, out, 0, nullptr));
  EXPECT_EQ(out[0], &db_staff[1]);
  EXPECT_EQ(out[1], &db_staff[2]);
  EXPECT_EQ(out[2], &db_staff[0]);
  EXPECT_EQ(out[3], nullptr);  // only three have playing data
}

TEST_F(TeamSelection, NoCandidatesOrNoPositionsChooseNobody) {
  const int16_t positions[] = {POSITION_GOALKEEPER};
  STAFF* out[1] = {&db_staff[0]};
  EXPECT_FALSE(pick_best_team(candidates.data(), 0, positions, 1, 0, out, 0, nullptr));
  EXPECT_EQ(out[0], nullptr);
  EXPECT_FALSE(pick_best_team(candidates.data(), 4, positions, 0, 0, out, 0, nullptr));
}

TEST_F(TeamSelection, AReplacementPickerTakesOver) {
  set_best_team_picker([](STAFF** c, int8_t, const int16_t*, int8_t, int8_t, STAFF** out, uint32_t, const CLUB*) {
    out[0] = c[3];
    return true;
  });
  const int16_t positions[] = {POSITION_GOALKEEPER};
  STAFF* out[1] = {};
  ASSERT_TRUE(pick_best_team(candidates.data(), 4, positions, 1, 0, out, 0, nullptr));
  EXPECT_EQ(out[0], &db_staff[3]);
  set_best_team_picker(nullptr);
  ASSERT_TRUE(pick_best_team(candidates.data(), 4, positions, 1, 0, out, 0, nullptr));
  EXPECT_EQ(out[0], &db_staff[1]);
}

}  // namespace
