// The training edit session: a working copy committed to the training manager.
#include "tactics/training_session.h"

#include <gtest/gtest.h>

#include <string>

#include "support/boxes.h"
#include "support/temp_dir.h"
#include "tactics/training_world.h"

// Puts the seat's manager and two players in the human club. The players are signed before their
// training is updated, and the tests then find both on schedule 2.
class TrainingSessionTest : public TrainingWorld {
 protected:
  void SetUp() override {
    TrainingWorld::SetUp();
    manager()->club = kHumanClub;
    sign(0, kHumanClub);
    sign(1, kHumanClub);
    training_manager->update_player_training(person(0));
    training_manager->update_player_training(person(1));
  }
  TempDir dir;
};

TEST_F(TrainingSessionTest, SelectingTenIsRefused) {
  TRAINING_EDIT_SESSION session(club(kHumanClub));
  ASSERT_EQ(session.select_schedule(4), 1);
  BoxRecorder boxes;
  // A refused number shows one box and keeps the earlier selection, so the session still has a
  // valid schedule to work on.
  EXPECT_EQ(session.select_schedule(10), 0);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(session.selected(), 4);
}

TEST_F(TrainingSessionTest, NothingReachesTheManagerBeforeCommit) {
  TRAINING_EDIT_SESSION session(club(kHumanClub));
  EXPECT_EQ(session.players()[0].person, person(0));
  EXPECT_EQ(session.count_schedule_players(2), 2);   // both on the set's general schedule
  EXPECT_EQ(session.count_schedule_players(0), 2);   // the overview lists everyone
  // This is a copy, so changing its weight does nothing to the session until replace_schedule
  // hands it back.
  TRAINING_SCHEDULE hard = session.schedule(3);
  hard.set_weight(TRAINING_TACTICS, 50);
  ASSERT_EQ(session.select_schedule(3), 1);
  session.replace_schedule(hard);
  session.set_player_schedule_number(person(1), 3);
  EXPECT_EQ(session.schedule_changed(3), 1);
  EXPECT_EQ(session.changed(), 1);
  std::vector<TRAINING_PLAYER_ENTRY> listed;
  // No number is passed: the list is for the selected schedule, 3, which person 1 has just joined.
  EXPECT_EQ(session.list_schedule_players(&listed), 1);
  EXPECT_EQ(listed[0].person, person(1));
  EXPECT_EQ(training_manager->get_seat_schedule(manager(), 3)->get_weight(TRAINING_TACTICS), 10);
  EXPECT_EQ(+record(1)->schedule, 2);

  // The player is brought up to date under his old schedule (general: random(170) for
  // its first area) before the new number is stored.
  weeks_pass(1);
  // Cleared after the week has passed, so that the first entry in the log is the first draw made
  // by the commit.
  script.log.clear();
  // Queues 40 equal answers so that the draws made while the players are updated have known
  // results.
  for (int i = 0; i < 40; ++i) answer({99});
  ASSERT_EQ(session.commit(), 1);
  EXPECT_EQ(training_manager->get_seat_schedule(manager(), 3)->get_weight(TRAINING_TACTICS), 50);
  EXPECT_EQ(+record(1)->schedule, 3);
  EXPECT_EQ(+record(1)->last_week, 1);
  ASSERT_FALSE(script.log.empty());
  EXPECT_EQ(script.log[0].range, 160);   // player 0 first: H 100 tries the decline
}

TEST_F(TrainingSessionTest, ScheduleFilesKeepTheNumberAndAFailedLoadChangesNothing) {
  TRAINING_EDIT_SESSION session(club(kHumanClub));
  ASSERT_EQ(session.select_schedule(5), 1);
  const std::string path = dir.file("skills.tsh");
  ASSERT_EQ(session.save_schedule_file(path.c_str()), 1);
  char recent[HUMAN_PATH_SIZE];
  // Saving also puts the path at the head of the seat's recent training files, and it does not
  // count as a change to the session.
  ASSERT_EQ(human_manager->get_recent_file(0, recent, sizeof recent, 0, manager(), RECENT_FILE_TRAINING), 1);
  EXPECT_EQ(recent, path);
  EXPECT_EQ(session.changed(), 0);
  EXPECT_EQ(session.load_schedule_file(dir.file("missing.tsh").c_str()), 0);
  EXPECT_EQ(session.changed(), 0);
  EXPECT_EQ(session.schedule_changed(5), 0);
  // Loads the file saved from schedule 5 into place 8: the type comes from the file, while the
  // number stays 8.
  ASSERT_EQ(session.select_schedule(8), 1);
  ASSERT_EQ(session.load_schedule_file(path.c_str()), 1);
  EXPECT_EQ(+session.schedule(8).number, 8);
  EXPECT_EQ(+session.schedule(8).type, SCHEDULE_SKILL);
  EXPECT_EQ(session.schedule_changed(8), 1);
  EXPECT_EQ(session.changed(), 1);
}

TEST_F(TrainingSessionTest, CoachSlotsAreStoredAndAssignedOnCommit) {
  club(kHumanClub)->assistant_manager = 10;
  TRAINING_EDIT_SESSION session(club(kHumanClub));
  COACH_SLOT slots[COACH_SLOTS];
  // A person of -1 marks an empty slot, so only slot 2 holds a coach.
  for (COACH_SLOT& s : slots) s = {-1, {0, 0, 0, 0, 0}};
  slots[2] = {10, {0, 0, 0, 0, 1}};
  session.replace_coach_slots(slots);
  EXPECT_EQ(session.changed(), 1);
  // The manager's own slots stay empty until the commit copies the session's over.
  EXPECT_EQ(+training_manager->seat_slots(manager())[2].person, -1);
  ASSERT_EQ(session.commit(), 1);
  EXPECT_EQ(+training_manager->seat_slots(manager())[2].person, 10);
  EXPECT_EQ(+training_manager->seat_slots(manager())[2].ratings[TRAINING_FITNESS], 0);
}
