// The training manager: new-game defaults, the schedule a player follows, the weekly
// tests with scripted draws, the counters' steps, coaches, club changes and
// "training.dat".
#include "tactics/training_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/archive.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "tactics/training_world.h"

using TrainingManagerTest = TrainingWorld;

TEST_F(TrainingManagerTest, ANewGameStartsEveryoneOnGeneralTrainingAndKeepersOnTheirOwn) {
  TRAINING_MANAGER& t = *training_manager;
  EXPECT_EQ(+record(0)->schedule, 1);
  // Person 5 is the goalkeeper of this world, so his default is schedule 6 where the others have
  // 1.
  EXPECT_EQ(+record(5)->schedule, 6);
  EXPECT_EQ(+record(0)->last_week, 0);
  EXPECT_EQ(t.week_counter(), 0);
  for (int n = 0; n < COMPUTER_SCHEDULES; ++n) {
    EXPECT_EQ(+t.schedule(n)->number, n);
    EXPECT_EQ(+t.schedule(n)->type, n);
  }
  EXPECT_STREQ(t.schedule(1)->name, "General");
  // A seat's set is shifted by one against the computer's: entry n has type n - 1 for 1 to 8.
  // General training is thus 1 for the computer but 2 in a set, and goalkeeping 6 but 7. Entry 0
  // has type 255, and entry 9 repeats type 7.
  const uint8_t seat_types[SEAT_SCHEDULES] = {255, 0, 1, 2, 3, 4, 5, 6, 7, 7};
  for (int n = 0; n < SEAT_SCHEDULES; ++n) {
    const TRAINING_SCHEDULE* s = t.get_seat_schedule(manager(), n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(+s->type, seat_types[n]);
    // All schedules lie in one array: the computer's seven, then ten for each seat with the
    // highest seat first. Seat 15 starts at 7 and seat 0 at 157, which makes 167 in all.
    EXPECT_EQ(s - t.schedule(0), 7 + 10 * (15 - kSeat) + n);
  }
  // A number outside 0 to 9 is read as entry 1 and does not fail.
  EXPECT_EQ(t.get_seat_schedule(manager(), 12), t.get_seat_schedule(manager(), 1));
  COACH_SLOT slots[COACH_SLOTS];
  ASSERT_EQ(t.get_coach_slots(manager(), slots), 1);
  for (const COACH_SLOT& s : slots) EXPECT_EQ(+s.person, -1);
  BoxRecorder boxes;
  // Person 0 holds no seat and so has no set: the call returns nullptr and reports it once.
  EXPECT_EQ(t.get_seat_schedule(person(0), 1), nullptr);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(TrainingManagerTest, TheScheduleFollowedDependsOnTheClubAndInjuries) {
  TRAINING_MANAGER& t = *training_manager;
  sign(0, kComputerClub);
  sign(1, kHumanClub);
  EXPECT_EQ(t.get_player_schedule(person(0)), t.schedule(1));
  // A stored number past the computer's seven counts as general training.
  record(0)->schedule = 9;
  EXPECT_EQ(t.get_player_schedule(person(0)), t.schedule(1));
  record(1)->schedule = 4;
  // The same kind of stored number is looked up in the manager's set when a human runs the club,
  // so its meaning depends on who is in charge.
  EXPECT_EQ(t.get_player_schedule(person(1)), t.get_seat_schedule(manager(), 4));
  injury_manager->injure_player(1, 0, person(0), nullptr, 0, 20, 0, 0);
  injury_manager->injure_player(1, 0, person(1), nullptr, 0, 20, 0, 0);
  // An injured player does no training whoever runs his club. That is number 0 among the
  // computer's schedules but entry 1 in a seat's set, both of type 0.
  EXPECT_EQ(t.get_player_schedule(person(0)), t.schedule(0));
  EXPECT_EQ(t.get_player_schedule(person(1)), t.get_seat_schedule(manager(), 1));
}

TEST_F(TrainingManagerTest, AWeekIsCountedOnEverySeventhDayOfTheYear) {
  // Days 0 to 14 contain three that start a week, 0, 7 and 14, so the first day counts too.
  for (int day = 0; day < 15; ++day) training_manager->daily_update(make_date(day));
  EXPECT_EQ(training_manager->week_counter(), 3);
}

TEST_F(TrainingManagerTest, FortyFiveWeeksPendingAreAppliedAsThirty) {
  sign(0, kComputerClub);
  weeks_pass(45);
  // Every test fails: four areas at H 110 draw random(100) each week, goalkeeping at H 60
  // draws random(120).
  for (int i = 0; i < 200; ++i) answer({99});
  training_manager->update_player_training(person(0));
  // The player is marked as up to date at week 45, not 30, so the 15 weeks beyond the limit are
  // dropped and not saved for later.
  EXPECT_EQ(+record(0)->last_week, 45);
  const std::vector<int32_t> r = ranges();
  EXPECT_EQ(std::count(r.begin(), r.end(), 100), 4 * 30);
  EXPECT_EQ(std::count(r.begin(), r.end(), 120), 30);
  // Five areas over 30 weeks make 150 draws. The total also shows that a failed first test is not
  // followed by a second draw.
  EXPECT_EQ(r.size(), 150u);
  // Nothing is pending any more.
  script.log.clear();
  training_manager->update_player_training(person(0));
  EXPECT_TRUE(script.log.empty());
}

TEST_F(TrainingManagerTest, GeneralTrainingAtAComputerClubOnlyTriesToImprove) {
  sign(0, kComputerClub);
  weeks_pass(1);
  // H 110: random(100) < 20 passes, J 0 below D 3, random(14) < 10 improves; no decline
  // test follows a failed first test either.
  answer({19, 9, 20, 99, 50, 120});
  training_manager->update_player_training(person(0));
  // Fitness takes two draws because its first test passes, and the other four areas take one each.
  // In tactics the draw of 20 is the lowest that fails.
  EXPECT_EQ(ranges(), (std::vector<int32_t>{100, 14, 100, 100, 100, 120}));
  EXPECT_EQ(training_manager->get_progress(person(0), TRAINING_FITNESS), 1);
  EXPECT_EQ(training_manager->get_progress(person(0), TRAINING_TACTICS), 0);
  EXPECT_EQ(+player(0)->pace, 10);   // a counter of 1 is no step yet
}

TEST_F(TrainingManagerTest, NoWorkUnderWeakCoachesOnlyTriesToDecline) {
  STAFF* s = person(0);
  sign(0, kHumanClub);
  // The schedule is set before the log is cleared, so that only the draws of the week under test
  // are compared.
  training_manager->set_player_schedule(s, 1);   // the set's "No Training"
  // A human's club without coaches has the value 50, where a computer club has 100. This gap is
  // what lowers H here.
  EXPECT_EQ(training_manager->get_coach_value(club(kHumanClub), TRAINING_FITNESS), 50);
  script.log.clear();
  weeks_pass(1);
  // H = 0 + (50 - 100) / 5 + 60 = 50: random(110) < 20, J 0 >= -6 and above P -3,
  // random(14) < 10.
  answer({19, 9, 99, 99, 99, 99});
  training_manager->update_player_training(s);
  // At H 50 the first test draws from 110 and at H 60, in the tests above, from 120: both are H +
  // 60. The higher H values there give 210 - H instead.
  EXPECT_EQ(ranges(), (std::vector<int32_t>{110, 14, 110, 110, 110, 110}));
  EXPECT_EQ(training_manager->get_progress(s, TRAINING_FITNESS), -1);
  EXPECT_EQ(+player(0)->pace, 10);
}

TEST_F(TrainingManagerTest, CountersMoveAttributesEverySecondStep) {
  struct Case {
    int from, to, pace_step;
  };
  // An attribute follows half the counter, rounded towards zero. From 1 to 2 the half goes from 0
  // to 1, from 2 to 3 it stays at 1, from 0 to -1 it stays at 0, and at 7 it is 3.
  const Case cases[] = {{1, 2, 1}, {2, 3, 0}, {0, -1, 0}, {-1, -2, -1}, {0, 7, 3}};
  for (const Case& c : cases) {
    PLAYER* p = player(0);
    // The cases share one player, so the attributes are reset each time while his counter carries
    // over from the case before.
    p->pace = 10;
    p->reflexes = 0;
    // Moves the counter to the case's start, wherever the last case left it: after 2 to 3, a start
    // of 0 needs a change of -3. The areas not listed are zero and stay still.
    const int to_start[TRAINING_AREAS] = {c.from - training_manager->get_progress(person(0), TRAINING_FITNESS)};
    training_manager->apply_training_progress(person(0), to_start);
    // These are read after the move to the start, because that move can change the attributes
    // itself.
    const int pace = p->pace, reflexes = p->reflexes;
    const int change[TRAINING_AREAS] = {c.to - c.from};
    training_manager->apply_training_progress(person(0), change);
    EXPECT_EQ(p->pace - pace, c.pace_step) << c.from << " to " << c.to;
    // Reflexes move six points for each point of pace, so going from 0 to 7 adds 3 to pace and 18
    // to reflexes.
    EXPECT_EQ(p->reflexes - reflexes, 6 * c.pace_step) << c.from << " to " << c.to;
    EXPECT_EQ(training_manager->get_progress(person(0), TRAINING_FITNESS), c.to);
  }
}

TEST_F(TrainingManagerTest, TheEffectIsUndoneAndRedoneInPairs) {
  const int seven[TRAINING_AREAS] = {0, 0, 0, 7, 0};
  training_manager->apply_training_progress(person(0), seven);
  // A counter of 7 is worth three points, which takes technique from 10 to 13.
  EXPECT_EQ(+player(0)->technique, 13);
  EXPECT_EQ(training_manager->get_training_effect(person(0), 30), 3);   // technique
  // With 0 the call takes the gains out of the attributes and sets the counters to zero; with 1 it
  // puts both back. Code that undoes the effect must redo it afterwards, or the player loses his
  // progress.
  training_manager->undo_training_effect(person(0), 0);
  EXPECT_EQ(+player(0)->technique, 10);
  EXPECT_EQ(training_manager->get_progress(person(0), TRAINING_SKILLS), 0);
  training_manager->undo_training_effect(person(0), 1);
  EXPECT_EQ(+player(0)->technique, 13);
  EXPECT_EQ(training_manager->get_progress(person(0), TRAINING_SKILLS), 7);
}

TEST_F(TrainingManagerTest, ATopGoalkeeperMissesMostWork) {
  // At this rating each area is first put to a draw that must give 0 before he trains: one chance
  // in four for the first four areas and one in two for goalkeeping.
  player(0)->goalkeeper = 19;
  sign(0, kComputerClub);
  training_manager->set_player_schedule(person(0), 6);
  script.log.clear();
  weeks_pass(1);
  // He skips fitness (random(4) not 0), trains the next three areas, skips goalkeeping.
  answer({1, 0, 99, 0, 99, 0, 99, 1});
  training_manager->update_player_training(person(0));
  // An area he skips makes no test draw, so there are eight draws: five to decide whether he
  // trains, and three tests.
  EXPECT_EQ(ranges(), (std::vector<int32_t>{4, 4, 140, 4, 120, 4, 140, 2}));
}

TEST_F(TrainingManagerTest, CoachValueOfThreeCoaches) {
  COACH_SLOT* slots = training_manager->seat_slots(manager());
  const uint8_t tactics[3] = {12, 10, 8};
  // Each coach is rated for tactics only. A rating of zero means that he does not take that area.
  for (int i = 0; i < 3; ++i) slots[i] = {i, {0, tactics[i], 0, 0, 0}};
  EXPECT_EQ(training_manager->get_coach_value(club(kHumanClub), TRAINING_TACTICS), 97);
  // No coach takes fitness, so the value is the same 50 as for a club with no coaches at all.
  EXPECT_EQ(training_manager->get_coach_value(club(kHumanClub), TRAINING_FITNESS), 50);
  // A computer club has no slots to look at and gets a flat 100, while a null club gives 0.
  EXPECT_EQ(training_manager->get_coach_value(club(kComputerClub), TRAINING_FITNESS), 100);
  EXPECT_EQ(training_manager->get_coach_value(nullptr, TRAINING_FITNESS), 0);
}

TEST_F(TrainingManagerTest, CoachesFillKeepAndLeaveTheirSlots) {
  CLUB* c = club(kHumanClub);
  manager()->club = kHumanClub;
  c->assistant_manager = 10;
  c->coaches[0] = 11;
  c->coaches[1] = 12;
  db_staff[12].non_player_data = NO_LINK;   // no coaching record: never takes a slot
  NON_PLAYER* np = &db_non_players[11];
  np->current_ability = 0;
  np->coaching_goalkeepers = 65;   // 15 after the curve
  // This points at the manager's own slots, so the writes below take effect at once and the checks
  // read what assign_coaches left there.
  COACH_SLOT* slots = training_manager->seat_slots(manager());
  slots[0] = {13, {5, 5, 5, 5, 5}};     // no longer on the staff
  slots[1] = {10, {0, 0, 0, 0, 3}};     // keeps his one area
  training_manager->assign_coaches(c);
  // Person 13 is dropped and the first coach without a slot takes his place. Person 10 is not
  // moved from slot 1, so a manager's arrangement keeps its order.
  EXPECT_EQ(+slots[0].person, 11);
  EXPECT_EQ(+slots[1].person, 10);
  EXPECT_EQ(+slots[2].person, -1);
  // Five areas share a coach: goalkeeping 15 / 2.0.
  EXPECT_EQ(+slots[0].ratings[TRAINING_GOALKEEPING], 7);
  // The areas a coach has been given are remembered through his ratings: zero stays zero, while
  // the 3 is worked out afresh as 7.
  EXPECT_EQ(+slots[1].ratings[TRAINING_FITNESS], 0);
  EXPECT_EQ(+slots[1].ratings[TRAINING_GOALKEEPING], 7);   // curve(0) = 7, one area
  // A computer club's coaches are nobody's to assign; a national team's never are.
  COACH_SLOT before[COACH_SLOTS];
  // A plain copy of the bytes is kept, so that any change at all made by the next two calls is
  // seen.
  std::memcpy(before, slots, sizeof before);
  training_manager->assign_coaches(club(kComputerClub));
  training_manager->assign_coaches(national(0), manager());
  EXPECT_EQ(std::memcmp(before, slots, sizeof before), 0);
  // Stored slots are assigned again.
  COACH_SLOT changed[COACH_SLOTS];
  std::memcpy(changed, slots, sizeof changed);
  changed[0].ratings[TRAINING_FITNESS] = 0;
  // Person 20 is not on the club's staff, so storing the slots empties this one again.
  changed[3] = {20, {1, 1, 1, 1, 1}};
  ASSERT_EQ(training_manager->store_coach_slots(manager(), changed), 1);
  EXPECT_EQ(+slots[0].ratings[TRAINING_FITNESS], 0);
  // With fitness dropped he shares his time among four areas: 15 / 1.6 = 9.375, cut to 9, where
  // five areas gave him 7.
  EXPECT_EQ(+slots[0].ratings[TRAINING_GOALKEEPING], 9);   // four areas: 15 / 1.6
  EXPECT_EQ(+slots[3].person, -1);
}

TEST_F(TrainingManagerTest, AChangeOfClubResetsTheOldSquadAndSetsUpTheNew) {
  sign(0, kComputerClub);
  sign(5, kComputerClub);
  sign(1, kHumanClub);
  // The records are written directly, because set_player_schedule would also deal with the weeks
  // pending and the workload. Both start at 4, which is nobody's default.
  record(0)->schedule = 4;
  record(1)->schedule = 4;
  // The old club's players go back to the computer's defaults.
  training_manager->reset_club_training(manager(), club(kHumanClub), club(kComputerClub));
  // Both squads are reset in the one call, the old club's players to the computer's numbering and
  // the new club's to the manager's set, where general training is 2.
  EXPECT_EQ(+record(1)->schedule, 1);
  EXPECT_EQ(+injury_manager->person_state(person(1)->id)->training_load, 50);
  // The new club's take the manager's general and goalkeeping numbers with their workloads.
  EXPECT_EQ(+record(0)->schedule, 2);
  EXPECT_EQ(+record(5)->schedule, 7);
  EXPECT_EQ(+injury_manager->person_state(person(0)->id)->training_load, 68);
  EXPECT_EQ(+injury_manager->person_state(person(5)->id)->training_load, 48);
}

TEST_F(TrainingManagerTest, AHumanManagersPlayerStartsOnHisGeneralScheduleAndKeepsAChosenOne) {
  sign(1, kHumanClub);
  // No week is pending, yet the update still gives him the manager's default, so this step does
  // not wait for a week to pass.
  training_manager->update_player_training(person(1));
  EXPECT_EQ(+record(1)->schedule, 2);
  // This bit records that the manager's defaults have been given once. It is what lets the later
  // choice of schedule 5 stand, instead of being put back to 2 at every update.
  EXPECT_TRUE(record(1)->counters[2] & TRAINING_HUMAN_DEFAULTS);
  training_manager->set_player_schedule(person(1), 5);
  training_manager->update_player_training(person(1));
  EXPECT_EQ(+record(1)->schedule, 5);
  // Once the club is no human's, he is on the computer's general training again.
  club(kHumanClub)->manager = NO_LINK;
  weeks_pass(1);
  training_manager->update_player_training(person(1));
  EXPECT_EQ(+record(1)->schedule, 1);
  // The bit must go when the human does, or a later human manager would not give the player his
  // defaults.
  EXPECT_FALSE(record(1)->counters[2] & TRAINING_HUMAN_DEFAULTS);
}

TEST_F(TrainingManagerTest, ANewScheduleComesAfterTheWeeksOfTheOldOne) {
  sign(0, kComputerClub);
  training_manager->set_player_schedule(person(0), 2);   // fitness 50: H 160
  script.log.clear();
  weeks_pass(1);
  for (int i = 0; i < 10; ++i) answer({99});
  // set_player_schedule first applies the pending week under the schedule he actually followed,
  // and only then stores the new one. In the other order the week would count as no training.
  training_manager->set_player_schedule(person(0), 0);
  ASSERT_FALSE(script.log.empty());
  EXPECT_EQ(script.log[0].range, 50);   // random(210 - 160) of the old schedule's week
  EXPECT_EQ(+record(0)->schedule, 0);
  // The week has been used up, so the next update cannot apply it again under the new schedule.
  EXPECT_EQ(+record(0)->last_week, 1);
  // The workload follows the schedule at once: with no training it is zero.
  EXPECT_EQ(+injury_manager->person_state(person(0)->id)->training_load, 0);
}

TEST_F(TrainingManagerTest, ListedPlayersAreThoseOfTheClubWithAPlayingRecord) {
  sign(0, kComputerClub);
  sign(1, kComputerClub);
  club(kComputerClub)->squad[5] = 3;   // listed, but he plays elsewhere
  // Person 1 stays in the squad but has no playing record, so he is left out as well and only
  // person 0 remains.
  person(1)->player_data = NO_LINK;
  TRAINING_PLAYER_ENTRY list[TRAINING_SQUAD];
  training_manager->list_club_players(club(kComputerClub), list);
  EXPECT_EQ(list[0].person, person(0));
  EXPECT_EQ(+list[0].schedule, 1);
  // The entries after the last player are filled with null, so a caller needs no count and can
  // pass an array that was not initialised.
  for (int i = 1; i < TRAINING_SQUAD; ++i) EXPECT_EQ(list[i].person, nullptr);
}

class TrainingDatTest : public TrainingWorld {
 protected:
  // Returns the member's unpacked bytes, reading until zread gives zero. A member that cannot be
  // opened gives an empty vector, which the size check in the first test would catch.
  std::vector<uint8_t> member(const std::string& save) {
    std::vector<uint8_t> bytes;
    ZFILE* z = zopen(save.c_str(), TRAINING_MEMBER, ZIP_READ, 0, ZIP_PACKED);
    if (!z) return bytes;
    uint8_t chunk[4096];
    for (std::size_t n; (n = zread(chunk, 1, sizeof chunk, z)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    zclose(z);
    return bytes;
  }
  TempDir dir;
};

TEST_F(TrainingDatTest, TheStateRoundTripsThroughTheSave) {
  TRAINING_MANAGER& t = *training_manager;
  weeks_pass(3);
  record(4)->schedule = 3;
  // One value for each area, with gains, a loss and a zero, so that both the sign and the order of
  // the areas are checked.
  const int gains[TRAINING_AREAS] = {3, -2, 1, 0, 5};
  t.apply_training_progress(person(4), gains);
  // These are added out of order on purpose. The list is kept sorted by person, so 2 comes back
  // first and the rating 4 of person 7 second.
  t.add_retraining_record({7, 0x20, 4, 30});
  t.add_retraining_record({2, 0x80, 9, -7});
  t.seat_slots(manager())[1] = {11, {1, 2, 3, 4, 5}};
  t.get_seat_schedule(manager(), 8)->set_weight(TRAINING_SHOOTING, 50);
  const std::string save = dir.file("game.sav");
  ASSERT_EQ(t.save_to_disk(save.c_str()), 1);
  // The size depends only on the number of players and of retraining records, here two, since the
  // other blocks are fixed.
  EXPECT_EQ(member(save).size(), training_member_size(db_player_count, 2));

  TRAINING_MANAGER loaded(save.c_str());
  EXPECT_EQ(loaded.week_counter(), 3);
  EXPECT_EQ(+loaded.player_record(person(4))->schedule, 3);
  for (int a = 0; a < TRAINING_AREAS; ++a) EXPECT_EQ(loaded.get_progress(person(4), a), gains[a]);
  ASSERT_EQ(loaded.retraining_records().size(), 2u);
  EXPECT_EQ(+loaded.retraining_records()[0].person, 2);
  EXPECT_EQ(+loaded.retraining_records()[1].rating, 4);
  EXPECT_EQ(+loaded.seat_slots(manager())[1].ratings[4], 5);
  EXPECT_EQ(loaded.get_seat_schedule(manager(), 8)->get_weight(TRAINING_SHOOTING), 50);
  // The schedules lie one after another, so a single comparison covers the computer's and all the
  // seats' sets.
  EXPECT_EQ(std::memcmp(loaded.schedule(0), t.schedule(0), TRAINING_SCHEDULE_COUNT * sizeof(TRAINING_SCHEDULE)), 0);
}

TEST_F(TrainingDatTest, ABadMemberFallsBackToANewGameWithAReport) {
  TRAINING_MANAGER& t = *training_manager;
  t.add_retraining_record({7, 0x20, 4, 30});
  const std::string save = dir.file("game.sav");
  ASSERT_EQ(t.save_to_disk(save.c_str()), 1);
  const std::vector<uint8_t> good = member(save);
  // The offset of the first retraining record: six bytes for each player, two more, the 167
  // schedules of 155 bytes, and the four-byte record count that stands just before the records.
  const std::size_t records_at = 6 * static_cast<std::size_t>(db_player_count) + 2 + 167 * 155 + 4;
  struct Case {
    const char* what;
    std::size_t size;    // 0 the whole member
    // Zero stands for no change, so a case cannot alter the very first byte.
    std::size_t at;      // a byte to change, 0 none
    uint8_t value;
  };
  const Case cases[] = {
      {"one player record short", good.size() - 6, 0, 0},
      {"a record too many", good.size() + 8, 0, 0},
      {"a count past the end", 0, records_at - 4, 9},
      {"a person past the people", 0, records_at, 200},
      {"no position bit", 0, records_at + 4, 0x03},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    // Growing the vector fills it with zeros. Eight extra bytes are the length of one record, so
    // the member is longer than its count allows.
    bytes.resize(c.size ? c.size : good.size());
    if (c.at) bytes[c.at] = c.value;
    BoxRecorder boxes;
    TRAINING_MANAGER fresh;
    // A record that the save does not hold. It must be the one left after the failed load, so the
    // loader may neither clear the list nor fill it before every check has passed.
    fresh.add_retraining_record({3, 0x40, 1, 20});
    EXPECT_EQ(fresh.load_member(bytes.data(), bytes.size()), 0) << c.what;
    EXPECT_EQ(boxes.count(), 1u) << c.what;
    EXPECT_EQ(fresh.retraining_records().size(), 1u) << c.what;   // as it was
  }
  // Through the constructor a failed member leaves the new-game defaults.
  const std::string short_save = dir.file("short.sav");
  {
    // The archive is made with a member of only ten bytes: the name is found, so it is the length
    // that fails and not the opening.
    ZFILE* z = zopen(short_save.c_str(), TRAINING_MEMBER, ZIP_APPEND, 22, ZIP_PACKED);
    ASSERT_NE(z, nullptr);
    const uint8_t short_member[10] = {};
    zwrite(short_member, 1, sizeof short_member, z);
    zclose(z);
  }
  BoxRecorder boxes;
  // load_member by itself leaves the manager as it was, while the constructor has no earlier state
  // to keep and sets up a new game.
  TRAINING_MANAGER fallback(short_save.c_str());
  EXPECT_GE(boxes.count(), 1u);
  EXPECT_TRUE(fallback.retraining_records().empty());
  EXPECT_EQ(+fallback.player_record(person(5))->schedule, 6);
}

TEST_F(TrainingDatTest, CoachSlotsOfUnknownPeopleAreEmptiedAndRecordsSortedOnLoading) {
  TRAINING_MANAGER& t = *training_manager;
  t.add_retraining_record({7, 0x20, 4, 30});
  t.add_retraining_record({9, 0x20, 4, 30});
  // The slot is written directly, so the unknown person goes into the save unchecked and it is the
  // loading that has to deal with him.
  t.seat_slots(manager())[0] = {500, {1, 1, 1, 1, 1}};
  const std::string save = dir.file("game.sav");
  ASSERT_EQ(t.save_to_disk(save.c_str()), 1);
  std::vector<uint8_t> bytes = member(save);
  const std::size_t records_at = 6 * static_cast<std::size_t>(db_player_count) + 2 + 167 * 155 + 4;
  // Exchanges the two eight-byte records, so that the member holds person 9 before person 7.
  std::swap_ranges(bytes.begin() + static_cast<long>(records_at), bytes.begin() + static_cast<long>(records_at + 8),
                   bytes.begin() + static_cast<long>(records_at + 8));
  TRAINING_MANAGER fresh;
  ASSERT_EQ(fresh.load_member(bytes.data(), bytes.size()), 1);
  // The order is accepted and put right, not refused, so code after loading can count on a sorted
  // list.
  EXPECT_EQ(+fresh.retraining_records()[0].person, 7);
  EXPECT_EQ(+fresh.seat_slots(manager())[0].person, -1);
  // The ratings go with the person, since ratings left in an empty slot would look like areas
  // already given out.
  EXPECT_EQ(+fresh.seat_slots(manager())[0].ratings[0], 0);
}
