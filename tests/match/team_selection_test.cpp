// The best-team picker: the best candidate for each slot, a player wanted twice, fewer
// candidates than places, the bench, swaps and the squad-rule repair; a replacement
// picker takes over and can be removed again.
#include "match/team_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "database/database.h"
#include "match/player_rating.h"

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

// Position values alone (flags exactly 0x800): with the centre rating 20 a centre forward
// is worth T[forward rating] + 100, T rising by 10 a point from 10 on.
class BestTeam : public ::testing::Test {
 protected:
  static constexpr int kPeople = 20;
  void SetUp() override {
    allocate_table(db_staff, kPeople);
    allocate_table(db_players, kPeople);
    allocate_table(db_nations, 2);
    allocate_table(db_clubs, 1);
    db_staff_count = db_player_count = kPeople;
    db_nation_count = 2;
    db_club_count = 1;
    db_nations[0].id = 0;
    db_nations[1].id = 1;
    db_clubs[0].nation = 0;
    for (int i = 0; i < kPeople; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.player_data = i;
      s.non_player_data = s.club = s.second_nationality = NO_LINK;
      s.nationality = 0;
      s.age = 25;
      PLAYER& p = db_players[i];
      p.id = i;
      p.goalkeeper = 1;
      p.sweeper = p.defender = p.defensive_midfielder = p.midfielder = p.attacking_midfielder = 1;
      p.wing_back = p.right_side = p.left_side = p.free_role = 1;
      p.attacker = 10;
      p.centre = 20;
    }
  }
  void TearDown() override { free_world_database(); }
  STAFF* person(int i) { return &db_staff[i]; }
  PLAYER* player(int i) { return &db_players[i]; }
  void keeper(int i) {
    player(i)->goalkeeper = 20;
    player(i)->attacker = 1;
  }
  std::vector<STAFF*> list(std::initializer_list<int> ids) {
    std::vector<STAFF*> v;
    for (const int i : ids) v.push_back(person(i));
    return v;
  }
  static constexpr int16_t kForward = int16_t(POSITION_ATTACKER | 512);
};

TEST_F(BestTeam, TenCandidatesForElevenPlaces) {
  int16_t positions[20];
  positions[0] = POSITION_GOALKEEPER;
  for (int k = 1; k < 20; ++k) positions[k] = kForward;
  keeper(0);
  std::vector<STAFF*> ten = list({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  STAFF* out[20] = {};
  ASSERT_TRUE(pick_best_team(ten.data(), 10, positions, 11, 0, out, RATE_POSITION_ONLY, nullptr));
  EXPECT_EQ(out[0], person(0));
  EXPECT_EQ(std::count(out, out + 11, nullptr), 1);
  for (STAFF* s : ten) EXPECT_EQ(std::count(out, out + 11, s), 1);

  // A second pure keeper cannot have the goal and is cleaned off the outfield place he
  // took; with the extended bench he sits on the one more bench place.
  keeper(9);
  ASSERT_TRUE(pick_best_team(ten.data(), 10, positions, 11, 0, out, RATE_POSITION_ONLY, nullptr));
  EXPECT_EQ(out[0], person(0));
  EXPECT_EQ(std::count(out, out + 11, person(9)), 0);
  EXPECT_EQ(std::count(out, out + 11, nullptr), 2);
  ASSERT_TRUE(pick_best_team(ten.data(), 10, positions, 11, 0, out, RATE_POSITION_ONLY, nullptr, nullptr, nullptr, 1));
  EXPECT_EQ(std::count(out, out + 11, person(9)), 0);
  EXPECT_EQ(out[11], person(9));
}

// Both positions want 0; replacing him up front costs 200 - 150, in midfield 200 - 100.
TEST_F(BestTeam, APlayerWantedTwiceKeepsThePlaceWhereReplacingHimCostsMore) {
  player(0)->attacker = player(0)->midfielder = 20;
  player(1)->attacker = 15;
  player(2)->attacker = 1;
  player(2)->midfielder = 10;
  const int16_t positions[] = {kForward, int16_t(POSITION_MIDFIELDER | 512)};
  std::vector<STAFF*> c = list({0, 1, 2});
  STAFF* out[2] = {};
  ASSERT_TRUE(pick_best_team(c.data(), 3, positions, 2, 0, out, RATE_POSITION_ONLY, nullptr));
  EXPECT_EQ(out[0], person(1));
  EXPECT_EQ(out[1], person(0));
}

// 0 gives up the front place; of the two equal replacements the earlier one takes it.
TEST_F(BestTeam, AGivenUpPlaceGoesToTheEarlierOfEqualReplacements) {
  player(0)->attacker = player(0)->midfielder = 20;
  for (const int i : {1, 3}) player(i)->attacker = 15;
  const int16_t positions[] = {kForward, int16_t(POSITION_MIDFIELDER | 512)};
  const std::pair<int, int> cases[] = {{3, 1}, {1, 3}};  // the equal two in candidate order
  for (const auto& [first, second] : cases) {
    std::vector<STAFF*> c = list({0, first, second});
    STAFF* out[2] = {};
    ASSERT_TRUE(pick_best_team(c.data(), 3, positions, 2, 0, out, RATE_POSITION_ONLY, nullptr));
    EXPECT_EQ(out[0], person(first));
    EXPECT_EQ(out[1], person(0));
  }
}

TEST_F(BestTeam, EqualRatingsGoToTheEarlierCandidate) {
  const int16_t positions[] = {kForward};
  STAFF* out[1] = {};
  std::vector<STAFF*> c = list({3, 2, 1});
  ASSERT_TRUE(pick_best_team(c.data(), 3, positions, 1, 0, out, RATE_POSITION_ONLY, nullptr));
  EXPECT_EQ(out[0], person(3));
}

// Placed one by one, 1 takes the centre from 0, who goes left: 110 + 90. The swap gives
// 100 + 105.
TEST_F(BestTeam, ASwapImprovesThePlacement) {
  player(0)->attacker = 15;
  player(0)->centre = 15;
  player(0)->left_foot = 10;
  player(1)->attacker = 16;
  player(1)->centre = 15;
  player(1)->left_foot = 15;
  const int16_t centre = kForward, centre_left = int16_t(POSITION_ATTACKER | 256);
  const int16_t positions[] = {centre, centre_left, POSITION_GOALKEEPER};
  ASSERT_EQ(position_value(player(0), centre, 0, 0), 100);
  ASSERT_EQ(position_value(player(0), centre_left, 0, 0), 90);
  ASSERT_EQ(position_value(player(1), centre, 0, 0), 110);
  ASSERT_EQ(position_value(player(1), centre_left, 0, 0), 105);
  std::vector<STAFF*> c = list({0, 1});
  STAFF* out[3] = {};
  ASSERT_TRUE(pick_best_team(c.data(), 2, positions, 3, 0, out, RATE_POSITION_ONLY, nullptr));
  EXPECT_EQ(out[0], person(0));
  EXPECT_EQ(out[1], person(1));
  EXPECT_EQ(out[2], nullptr);
}

// On the bench the side term gives way to 100: 1 (forward 15, left 1) then beats 2
// (forward 14, left 20) for a left forward's bench place.
TEST_F(BestTeam, TheBenchIsRatedWithoutTheSideTerm) {
  keeper(0);
  player(1)->attacker = 15;
  player(2)->attacker = 14;
  player(2)->left_side = 20;
  const int16_t positions[] = {POSITION_GOALKEEPER, int16_t(POSITION_ATTACKER | 128)};
  std::vector<STAFF*> c = list({0, 2, 1});
  STAFF* out[2] = {};
  ASSERT_TRUE(pick_best_team(c.data(), 3, positions, 1, 1, out, RATE_POSITION_ONLY, nullptr));
  EXPECT_EQ(out[0], person(0));
  EXPECT_EQ(out[1], person(1));
  ASSERT_TRUE(pick_best_team(c.data(), 3, positions, 2, 0, out, RATE_POSITION_ONLY, nullptr));
  EXPECT_EQ(out[1], person(2));
}

// Three non-EU starters (0, 1, 2) with one allowed and one non-EU on the bench (12): the
// two starters replaced at the least loss go, the bench that gave up 11 is picked again,
// and then the bench's breaker goes too.
TEST_F(BestTeam, TheSquadRuleReplacesBreakersAtTheLeastLoss) {
  const int forward[kPeople] = {20, 18, 16, 12, 12, 12, 12, 12, 12, 12, 12, 17, 15, 14, 13, 11, 20};
  for (int i = 0; i < kPeople; ++i) player(i)->attacker = uint8_t(forward[i] ? forward[i] : 1);
  for (const int i : {0, 1, 2, 12, 16}) person(i)->nationality = 1;
  int16_t positions[13];
  for (int16_t& p : positions) p = kForward;
  STAFF* out[13];
  for (int i = 0; i < 13; ++i) out[i] = person(i);
  STAFF* starters[11];
  STAFF* bench[2] = {person(11), person(12)};
  std::copy(out, out + 11, starters);
  STAFF* remaining[4] = {person(13), person(14), person(15), person(16)};
  int remaining_count = 4;
  SQUAD_RULE rule;
  rule.kind = SQUAD_RULE_NON_EU;
  rule.starters = 3;
  rule.bench = 1;
  rule.total = 4;
  rule.allowed = 1;
  for (const int i : {0, 12, 16}) EXPECT_TRUE(breaks_squad_rule(person(i), rule, &db_clubs[0])) << i;
  EXPECT_FALSE(breaks_squad_rule(person(11), rule, &db_clubs[0]));
  apply_squad_rule(&db_clubs[0], nullptr, rule, RATE_POSITION_ONLY, 11, 2, &remaining_count, starters, bench,
                   remaining, out, positions, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(out[0], person(0));    // replacing him would cost most
  EXPECT_EQ(out[1], person(13));
  EXPECT_EQ(out[2], person(11));   // from the bench
  EXPECT_EQ(out[11], person(14));
  EXPECT_EQ(out[12], person(15));
  int breakers = 0;
  for (STAFF* s : out) breakers += breaks_squad_rule(s, rule, &db_clubs[0]);
  EXPECT_EQ(breakers, 1);
  EXPECT_EQ(remaining_count, 1);
  EXPECT_EQ(remaining[0], person(14));
}

TEST_F(BestTeam, NoRuleOrNoExcessChangesNothing) {
  STAFF* out[1] = {person(0)};
  STAFF* remaining[1] = {person(1)};
  int remaining_count = 1;
  const int16_t positions[] = {kForward};
  SQUAD_RULE rule;
  apply_squad_rule(&db_clubs[0], nullptr, rule, 0, 1, 0, &remaining_count, out, nullptr, remaining, out, positions,
                   nullptr, nullptr, nullptr, nullptr);
  rule.kind = SQUAD_RULE_AGE;
  rule.total = rule.allowed = 1;
  apply_squad_rule(&db_clubs[0], nullptr, rule, 0, 1, 0, &remaining_count, out, nullptr, remaining, out, positions,
                   nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(out[0], person(0));
  EXPECT_EQ(remaining_count, 1);
}

}  // namespace
