// Position retraining: difficulty, schedule targets, weekly steps, the positions that
// follow the records, and complaints.
#include <gtest/gtest.h>

#include <vector>

#include "support/boxes.h"
#include "tactics/formation.h"
#include "tactics/training_world.h"

class RetrainingTest : public TrainingWorld {
 protected:
  // Passing and marking at the curve's 7 (ability 0), technique and teamwork as given.
  void midfield_aptitude(int i, int adaptability, int technique, int teamwork) {
    player(i)->current_ability = 0;
    player(i)->passing = player(i)->marking = 0;
    person(i)->adaptability = static_cast<uint8_t>(adaptability);
    player(i)->technique = static_cast<uint8_t>(technique);
    player(i)->teamwork = static_cast<uint8_t>(teamwork);
  }
  // A week in which none of the five areas moves at a computer club on no training.
  void quiet_areas() { answer({99, 99, 99, 99, 99}); }
  RETRAINING_RECORD* records_of(int i, int* n) {
    RETRAINING_RECORD* first = nullptr;
    *n = training_manager->find_retraining_records(person(i), &first);
    return first;
  }
};

TEST_F(RetrainingTest, DifficultyFollowsPositionAgeAndAptitude) {
  // A defender aged 25 with aptitude 10 learning midfield: -20, difficulty 80.
  player(0)->midfielder = 1;
  player(0)->defender = 20;
  midfield_aptitude(0, 12, 12, 12);
  ASSERT_EQ(training_manager->get_position_aptitude(person(0), POSITION_MIDFIELDER), 10);
  RETRAINING_RECORD learn{0, POSITION_MIDFIELDER, 1, 0};
  training_manager->set_difficulty(learn, 1);
  EXPECT_EQ(+learn.difficulty, 80);
  training_manager->set_difficulty(learn, 0);
  EXPECT_EQ(+learn.difficulty, -5);
  // An 18-year-old central midfielder with aptitude 15 learning attacking midfield:
  // 100 + 40 + 10 = 150, not above 150: 7.
  person(1)->age = 18;
  midfield_aptitude(1, 18, 18, 17);
  player(1)->passing = 65;   // 15 after the curve
  ASSERT_EQ(training_manager->get_position_aptitude(person(1), POSITION_ATTACKING_MIDFIELDER), 15);
  RETRAINING_RECORD am{1, POSITION_ATTACKING_MIDFIELDER, 1, 0};
  training_manager->set_difficulty(am, 1);
  EXPECT_EQ(+am.difficulty, 7);
  // Sides and a bit that is no position.
  EXPECT_EQ(training_manager->get_position_aptitude(person(1), POSITION_CENTRE), 18);
  BoxRecorder boxes;
  EXPECT_EQ(training_manager->get_position_aptitude(person(1), POSITION_CENTRE_LEFT), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(RetrainingTest, ARoleTargetIsLearntAndOtherLessonsReversed) {
  sign(0, kHumanClub);
  TRAINING_SCHEDULE* s = training_manager->get_seat_schedule(manager(), 8);
  s->set_role_target(POSITION_ATTACKER);
  s->set_side_target(POSITION_LEFT);
  training_manager->set_player_schedule(person(0), 8);
  int n = 0;
  RETRAINING_RECORD* r = records_of(0, &n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(+r[0].position, POSITION_ATTACKER);
  EXPECT_GT(+r[0].difficulty, 0);
  EXPECT_EQ(+r[0].rating, 1);
  EXPECT_EQ(+r[1].position, POSITION_LEFT);
  // No role target leaves the role lesson alone; a new role turns it round.
  s->set_role_target(TARGET_NO_ROLE);
  training_manager->apply_schedule_targets(person(0));
  r = records_of(0, &n);
  ASSERT_EQ(n, 2);
  EXPECT_GT(+r[0].difficulty, 0);
  s->set_role_target(POSITION_ATTACKING_MIDFIELDER);
  training_manager->apply_schedule_targets(person(0));
  r = records_of(0, &n);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(+r[0].position, POSITION_ATTACKER);
  EXPECT_LT(+r[0].difficulty, 0);
  EXPECT_EQ(+r[2].position, POSITION_ATTACKING_MIDFIELDER);
  EXPECT_GT(+r[2].difficulty, 0);
  // Learning the left side from a weak left foot is hard.
  EXPECT_EQ(training_manager->has_hard_retraining(person(0)), 1);
}

TEST_F(RetrainingTest, ATargetHeAlreadyPlaysAddsNoRecord) {
  sign(0, kHumanClub);
  TRAINING_SCHEDULE* s = training_manager->get_seat_schedule(manager(), 8);
  s->set_role_target(POSITION_MIDFIELDER);
  s->set_side_target(POSITION_CENTRE);
  training_manager->set_player_schedule(person(0), 8);
  int n = 0;
  records_of(0, &n);
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(record(0)->counters[2] & TRAINING_HAS_RETRAINING);
}

TEST_F(RetrainingTest, ARecordReachingFifteenMakesHimANaturalAtTheSameUpdate) {
  record(0)->schedule = 0;
  training_manager->add_retraining_record({0, POSITION_ATTACKING_MIDFIELDER, 13, 80});
  weeks_pass(1);
  quiet_areas();
  answer({4});   // random(80) < 5: the rating rises by 2
  training_manager->update_player_training(person(0));
  EXPECT_EQ(ranges().back(), 80);
  int n = 0;
  EXPECT_EQ(+records_of(0, &n)[0].rating, 15);
  EXPECT_EQ(+player(0)->attacking_midfielder, 20);
}

TEST_F(RetrainingTest, AnUnlearntPositionGoesUnlessItIsHisOnlyOne) {
  struct Case {
    int other_natural_role;   // midfield rating beside the defender's
    int defender_after;
  };
  for (const Case c : {Case{1, 20}, Case{20, 1}}) {
    player(0)->defender = 20;
    player(0)->midfielder = static_cast<uint8_t>(c.other_natural_role);
    player(0)->defender = 5;   // not yet natural: the record may be added
    training_manager->add_retraining_record({0, POSITION_DEFENDER, 10, -20});
    player(0)->defender = 20;
    const int none[TRAINING_AREAS] = {};
    training_manager->apply_training_progress(person(0), none);
    EXPECT_EQ(+player(0)->defender, c.defender_after) << c.other_natural_role;
    TearDown();
    SetUp();
  }
}

TEST_F(RetrainingTest, UnlearningEndsBelowOneAndTheRecordGoes) {
  record(0)->schedule = 0;
  training_manager->add_retraining_record({0, POSITION_ATTACKER, 2, -5});
  weeks_pass(1);
  quiet_areas();
  answer({4});   // random(5) < 5
  training_manager->update_player_training(person(0));
  EXPECT_TRUE(training_manager->retraining_records().empty());
  weeks_pass(1);
  quiet_areas();
  training_manager->update_player_training(person(0));
  EXPECT_FALSE(record(0)->counters[2] & TRAINING_HAS_RETRAINING);
}

class RetrainingComplaint : public RetrainingTest {
 protected:
  // A player of the human club on the set's general schedule, learning a hard position
  // over two weeks; every draw of the areas fails, each lesson draw too, and each
  // complaint test passes.
  STAFF_CONTRACT* pushed_player() {
    STAFF_CONTRACT* k = sign(0, kHumanClub);
    k->happiness = 20;
    training_manager->update_player_training(person(0));
    training_manager->add_retraining_record({0, POSITION_ATTACKER, 1, 80});
    training_manager->add_retraining_record({0, POSITION_LEFT, 1, 80});
    weeks_pass(2);
    script.log.clear();
    return k;
  }
  // Two weeks of five failing area draws, then per record and week the lesson's draw,
  // the complaint's two draws and the news item's variant.
  void complaint_draws() {
    for (int i = 0; i < 10; ++i) answer({99});
    for (int i = 0; i < 4; ++i) answer({99, 0, 0, 1});
  }
};

TEST_F(RetrainingComplaint, APushedPlayerComplainsOncePerUpdate) {
  STAFF_CONTRACT* k = pushed_player();
  complaint_draws();
  training_manager->update_player_training(person(0));
  EXPECT_TRUE(k->grievances & GRIEVANCE_TRAINING);
  EXPECT_EQ(+k->happiness, 15);
  const std::vector<NEWS_ITEM> held = news->copy_category(manager(), 0);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(+held[0].type, NEWS_TRAINING_COMPLAINT_ITEM);
  EXPECT_EQ(+held[0].get_param(0), 0);
  EXPECT_EQ(+held[0].get_param(4), kHumanClub);
  EXPECT_EQ(training_manager->has_hard_retraining(person(0)), 1);
}

TEST_F(RetrainingComplaint, NoComplaintWithoutItsConditions) {
  struct Case {
    const char* what;
    void (*prepare)(STAFF* player, STAFF_CONTRACT* k);
  };
  const Case cases[] = {
      {"a professional", [](STAFF* p, STAFF_CONTRACT*) { p->professionalism = 15; }},
      {"already aggrieved", [](STAFF*, STAFF_CONTRACT* k) { k->grievances = GRIEVANCE_TRAINING; }},
      {"injured",
       [](STAFF* p, STAFF_CONTRACT*) {
         // Hurt with his training already up to date: the injury's own catch-up stays out.
         TRAINING_MANAGER* trainer = training_manager;
         training_manager = nullptr;
         injury_manager->injure_player(1, 0, p, nullptr, 0, -1, 0, 0);
         training_manager = trainer;
       }},
  };
  for (const Case& c : cases) {
    STAFF_CONTRACT* k = pushed_player();
    c.prepare(person(0), k);
    for (int i = 0; i < 40; ++i) answer({0});
    training_manager->update_player_training(person(0));
    EXPECT_EQ(+k->happiness, 20) << c.what;
    // The injury's own news may be there; no training complaint is.
    for (const NEWS_ITEM& item : news->copy_category(manager(), 0))
      EXPECT_NE(+item.type, NEWS_TRAINING_COMPLAINT_ITEM) << c.what;
    TearDown();
    SetUp();
  }
}
