// Attribute balance: the relative attributes are moved to the target level, outliers stay,
// an excess is spread back, and the physical values of fast players are trimmed.
#include <gtest/gtest.h>

#include <cstddef>

#include "people/attribute_balance.h"
#include "people/people_world.h"
#include "tactics/training_manager.h"

namespace {
// The relative attributes the balance moves (all but two hidden ratings).
const std::size_t kMoved[] = {
    offsetof(PLAYER, anticipation), offsetof(PLAYER, crossing),     offsetof(PLAYER, decisions),
    offsetof(PLAYER, dribbling),    offsetof(PLAYER, finishing),    offsetof(PLAYER, handling),
    offsetof(PLAYER, heading),      offsetof(PLAYER, long_shots),   offsetof(PLAYER, marking),
    offsetof(PLAYER, off_the_ball), offsetof(PLAYER, passing),      offsetof(PLAYER, value_56),
    offsetof(PLAYER, positioning),  offsetof(PLAYER, reflexes),     offsetof(PLAYER, tackling),
    offsetof(PLAYER, creativity),
};

int at(const PLAYER* p, std::size_t offset) { return static_cast<int8_t>(reinterpret_cast<const uint8_t*>(p)[offset]); }
void set(PLAYER* p, std::size_t offset, int v) { reinterpret_cast<uint8_t*>(p)[offset] = static_cast<uint8_t>(v); }
}  // namespace

class AttributeBalance : public PeopleWorld {
 protected:
  void TearDown() override {
    destroy_training_manager();
    PeopleWorld::TearDown();
  }
  // An outfield player of ability 100 with middling physical values: target level -17.
  PLAYER* slow_player(int i, int relative) {
    PLAYER* p = player(i);
    p->current_ability = 100;
    p->goalkeeper = 1;
    p->pace = p->influence = p->jumping = p->acceleration = p->teamwork = p->technique = p->work_rate = 10;
    p->left_foot = 10;
    p->right_foot = 20;
    for (std::size_t o : kMoved) set(p, o, relative);
    p->value_53 = 33;
    p->value_65 = 44;
    return p;
  }
  int non_handling_level(const PLAYER* p) { return at(p, offsetof(PLAYER, anticipation)); }
};

TEST_F(AttributeBalance, EveryAttributeMovesToTheTargetAndHandlingToMinus120) {
  PLAYER* p = slow_player(1, 10);
  rebalance_player_attributes(person(1));
  for (std::size_t o : kMoved) EXPECT_EQ(at(p, o), o == offsetof(PLAYER, handling) ? -120 : -17) << o;
  // The two fixed hidden ratings and the physical values are left alone.
  EXPECT_EQ(p->value_53, 33);
  EXPECT_EQ(p->value_65, 44);
  EXPECT_EQ(p->pace, 10);
  EXPECT_EQ(p->work_rate, 10);
}

TEST_F(AttributeBalance, FastPlayersEndLowerThanSlowOnes) {
  PLAYER* slow = slow_player(1, 10);
  PLAYER* fast = slow_player(2, 10);
  fast->pace = fast->acceleration = 20;
  rebalance_player_attributes(person(1));
  rebalance_player_attributes(person(2));
  EXPECT_EQ(non_handling_level(slow), -17);
  // Balance -15 costs a point of speed; the speed above the ability pulls the target to -40.
  EXPECT_EQ(non_handling_level(fast), -40);
  EXPECT_EQ(fast->pace, 19);
  EXPECT_EQ(fast->acceleration, 19);
  EXPECT_EQ(fast->technique, 9);
  EXPECT_EQ(fast->work_rate, 9);
}

TEST_F(AttributeBalance, AVeryLowBalanceCostsAtMostTwoPoints) {
  struct Case {
    int work_rate;    // sets the balance
    int balance;
  };
  for (const Case c : {Case{11, -40}, Case{18, -45}}) {
    PLAYER* p = slow_player(1, 0);
    p->current_ability = 60;
    p->pace = p->acceleration = p->influence = p->jumping = p->teamwork = 20;
    p->left_foot = p->right_foot = 20;
    p->technique = 1;
    p->work_rate = static_cast<uint8_t>(c.work_rate);
    rebalance_player_attributes(person(1));
    EXPECT_EQ(p->pace, 18) << c.balance;
    EXPECT_EQ(p->acceleration, 18) << c.balance;
    EXPECT_EQ(p->technique, 1) << c.balance;   // never below 1
    EXPECT_EQ(p->work_rate, c.work_rate - 2) << c.balance;
  }
}

TEST_F(AttributeBalance, TheOutlierStaysAndTheExcessIsSpreadBack) {
  PLAYER* p = slow_player(1, 0);
  set(p, offsetof(PLAYER, dribbling), 100);
  set(p, offsetof(PLAYER, finishing), 90);
  set(p, offsetof(PLAYER, crossing), 80);
  set(p, offsetof(PLAYER, passing), 70);
  rebalance_player_attributes(person(1));
  // Excess 80 + 2 x 90 + 70 = 330 spreads (330 - 85) / 3 off each of the three; the
  // second pass moves what lies within the band by -5.
  EXPECT_EQ(at(p, offsetof(PLAYER, dribbling)), 100);
  EXPECT_EQ(at(p, offsetof(PLAYER, finishing)), 4);
  EXPECT_EQ(at(p, offsetof(PLAYER, crossing)), -5);
  EXPECT_EQ(at(p, offsetof(PLAYER, passing)), -5);
  EXPECT_EQ(at(p, offsetof(PLAYER, handling)), -120);
  EXPECT_EQ(at(p, offsetof(PLAYER, tackling)), -22);
  EXPECT_EQ(at(p, offsetof(PLAYER, creativity)), -22);
}

TEST_F(AttributeBalance, ANaturalGoalkeeperHasHisKeepingValuesCentred) {
  PLAYER* p = slow_player(1, 0);
  p->goalkeeper = 20;
  set(p, offsetof(PLAYER, handling), 20);
  set(p, offsetof(PLAYER, reflexes), 10);
  rebalance_player_attributes(person(1));
  EXPECT_EQ(at(p, offsetof(PLAYER, handling)), 5);
  EXPECT_EQ(at(p, offsetof(PLAYER, reflexes)), -5);
  EXPECT_EQ(at(p, offsetof(PLAYER, anticipation)), 0);
  EXPECT_EQ(at(p, offsetof(PLAYER, decisions)), 0);
  EXPECT_EQ(at(p, offsetof(PLAYER, positioning)), 0);
  EXPECT_EQ(at(p, offsetof(PLAYER, crossing)), -19);
}

TEST_F(AttributeBalance, TrainingEffectsAreLeftOutAndPutBack) {
  PLAYER* trained = slow_player(1, 10);
  PLAYER* plain = slow_player(2, 10);
  create_training_manager();
  // A fitness counter of 7 is three steps: pace 3 higher, reflexes 18.
  const int progress[TRAINING_AREAS] = {7, 0, 0, 0, 0};
  training_manager->apply_training_progress(person(1), progress);
  ASSERT_EQ(trained->pace, plain->pace + 3);
  rebalance_player_attributes(person(1));
  rebalance_player_attributes(person(2));
  // The trained player is balanced as the untrained one, and keeps his training.
  EXPECT_EQ(trained->pace, plain->pace + 3);
  EXPECT_EQ(training_manager->get_progress(person(1), TRAINING_FITNESS), 7);
  for (std::size_t o : kMoved)
    EXPECT_EQ(at(trained, o), at(plain, o) + (o == offsetof(PLAYER, reflexes) ? 18 : 0)) << o;
}

TEST_F(AttributeBalance, NothingHappensWithoutTheRecords) {
  rebalance_player_attributes(nullptr);
  adjust_non_player_values(nullptr);
  person(1)->player_data = NO_LINK;
  person(1)->non_player_data = NO_LINK;
  rebalance_player_attributes(person(1));
  adjust_non_player_values(person(1));
}

class StaffBalance : public PeopleWorld {
 protected:
  // coaching goalkeepers, coaching outfield, judging ability, judging potential, man
  // management, motivating, physiotherapy, tactical knowledge
  void set_values(int i, const int (&v)[8]) {
    NON_PLAYER* n = &db_non_players[i];
    int8_t* fields[8] = {&n->coaching_goalkeepers, &n->coaching_outfield, &n->judging_ability, &n->judging_potential,
                         &n->man_management,       &n->motivating,        &n->physiotherapy,   &n->tactical_knowledge};
    for (int k = 0; k < 8; ++k) *fields[k] = static_cast<int8_t>(v[k]);
  }
  void expect_values(int i, const int (&v)[8]) {
    const NON_PLAYER* n = &db_non_players[i];
    const int got[8] = {n->coaching_goalkeepers, n->coaching_outfield, n->judging_ability, n->judging_potential,
                        n->man_management,       n->motivating,        n->physiotherapy,   n->tactical_knowledge};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], v[k]) << "entry " << k;
  }
};

TEST_F(StaffBalance, TheBandWidensUntilSixLieWithinIt) {
  // Within 40 and 50 lies only the physiotherapy; within 60 all but tactical knowledge.
  set_values(1, {55, -55, 58, -58, 52, -52, 0, 100});
  adjust_non_player_values(person(1));
  expect_values(1, {37, -73, 40, -63, 34, -70, -18, 15});
}

TEST_F(StaffBalance, APhysioKeepsOnlyHisPhysiotherapy) {
  for (int job_on_club : {1, 0}) {
    set_values(1, {10, 5, 0, -5, 12, 3, -30, 8});
    person(1)->club_job = job_on_club ? 10 : 5;
    person(1)->national_job = job_on_club ? 0 : 10;
    adjust_non_player_values(person(1));
    const NON_PLAYER* n = &db_non_players[1];
    EXPECT_GE(n->physiotherapy, 0);
    for (int v : {n->coaching_goalkeepers, n->coaching_outfield, n->judging_ability, n->judging_potential,
                  n->man_management, n->motivating, n->tactical_knowledge})
      EXPECT_LE(v, -80);
  }
}

TEST_F(StaffBalance, OnlyThePhysiotherapyCanBeTheOutlier) {
  // Both outside the first band; the physiotherapy stays, the other is spread back.
  set_values(1, {0, 0, 0, 0, 0, 0, 90, 70});
  adjust_non_player_values(person(1));
  const NON_PLAYER* n = &db_non_players[1];
  EXPECT_EQ(n->physiotherapy, 90);
  // 70 - (70 - 28) = 28; the second pass moves the six and 28 by -5 - (28 - 30) / 7.
  EXPECT_EQ(n->tactical_knowledge, 28 - 5 - (28 - 30) / 7);
  EXPECT_EQ(n->coaching_goalkeepers, -5 - 5 - (28 - 30) / 7);
}
