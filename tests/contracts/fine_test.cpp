// The fines: what justifies an action, the board's patience with a manager who fines without
// cause, the clubs' counts, how long a record stays, the news and the member.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contracts/conduct_world.h"
#include "database/non_player.h"
#include "platform/archive.h"
#include "support/temp_dir.h"

namespace {

// Fixture for the fines tests. SetUp gives the selling club a chairman whose patience and
// discipline are known, so the tests can state exact thresholds and costs. The helpers put a club
// at a chosen count by editing the saved bytes and loading them back, which spares a test from
// fining a player again and again to get there.
class Fines : public ConductWorld {
 protected:
  void SetUp() override {
    ConductWorld::SetUp();
    // His club's chairman, of patience 0: the board tolerates five unjustified actions.
    club(kSeller)->chairman = 5;
    person(5)->club = kSeller;
    db_non_players[5].patience = 0;
    // The discipline scales the job security lost beyond the tolerance: 10 here gives the 100 * 10
    // the confidence test expects.
    db_non_players[5].discipline = 10;
  }
  // The member with the club's count set.
  std::vector<uint8_t> with_count(int at, uint8_t count) {
    std::vector<uint8_t> bytes = fine_manager->member_bytes();
    // The member holds a 4-byte record count, the records, another 4-byte number and then one byte
    // per club. With two records the club bytes begin at 8 + 2 * sizeof(FINE_RECORD), so the
    // offset has to follow the current number of records.
    const std::size_t counts = 4 + fine_manager->records().size() * sizeof(FINE_RECORD) + 4;
    bytes[counts + static_cast<std::size_t>(at)] = count;
    return bytes;
  }
  // The bytes come from the live manager, so loading them back changes this one count and keeps
  // the records. A failed ASSERT here leaves only this helper, and the calling test runs on.
  void set_count(int at, uint8_t count) {
    const std::vector<uint8_t> bytes = with_count(at, count);
    ASSERT_EQ(fine_manager->load_member(bytes.data(), bytes.size()), 1);
  }
  MANAGER_JOB* job() { return manager_manager->job(club(kSeller)); }
};

TEST_F(Fines, ASecondActionWhileAnUnjustifiedOneIsActiveIsUnjustified) {
  sign(2, kSeller);
  // Missing training justifies a word about his professionalism...
  awol_manager->miss_training(person(2));
  // Asking is not acting: after this call and the loop below, the first discipline_player still
  // makes record number one.
  EXPECT_TRUE(fine_manager->is_justified(person(2), FINE_WARNING, FINE_UNPROFESSIONAL));
  // ...until he carries an unjustified action: "No Reason" never is justified.
  for (int severity = FINE_WARNING; severity <= FINE_TWO_WEEKS; ++severity)
    EXPECT_FALSE(fine_manager->is_justified(person(2), severity, FINE_NO_REASON));
  fine_manager->discipline_player(person(2), FINE_WARNING, FINE_NO_REASON);
  ASSERT_EQ(fine_manager->records().size(), 1u);
  EXPECT_EQ(+fine_manager->records()[0].justified, 0);
  // The same question was answered true above. The missed training has not changed; the
  // unjustified warning now on record decides.
  EXPECT_FALSE(fine_manager->is_justified(person(2), FINE_WARNING, FINE_UNPROFESSIONAL));
  fine_manager->discipline_player(person(2), FINE_ONE_WEEK, FINE_UNPROFESSIONAL);
  ASSERT_EQ(fine_manager->records().size(), 2u);
  EXPECT_EQ(+fine_manager->records()[1].justified, 0);
  EXPECT_EQ(fine_manager->club_count(club(kSeller)), 2);
}

// The count goes from 5 to 6, one past the tolerance, for no reason at all. That path stops early:
// no fine is recorded and job security stays at 4000, but a departure is queued and the manager's
// job is flagged.
TEST_F(Fines, NoReasonAtToleranceAndOneRaisesOnlyTheBoardsEventAndItsNews) {
  job()->job_security = 4000;
  set_count(kSeller, 5);
  // Taken before the action, so the test measures one added departure whatever the list already
  // held.
  const std::size_t departures = manager_manager->departures().size();
  fine_manager->discipline_player(person(kPlayer), FINE_WARNING, FINE_NO_REASON);
  EXPECT_TRUE(fine_manager->records().empty());
  EXPECT_EQ(fine_manager->club_count(club(kSeller)), 6);
  ASSERT_EQ(manager_manager->departures().size(), departures + 1);
  const JOB_DEPARTURE d = manager_manager->departures().back();
  EXPECT_EQ(+d.kind, 1);
  EXPECT_EQ(+d.reasons, 65);
  EXPECT_EQ(+d.club, kSeller);
  EXPECT_TRUE(job()->flags & JOB_LEAVING);
  EXPECT_EQ(+job()->job_security, 4000);
  const std::vector<NEWS_ITEM> board = held(kSeller, NEWS_BOARD_FINES);
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(read(board[0], 0, kSeller), "The board make concerns known");
  // rfind with position 0 can match only at the start, so this checks how the body begins and
  // leaves the rest open.
  EXPECT_EQ(read(board[0], 1, kSeller).rfind("The board are upset that you haven't heeded their warning", 0), 0u);
  EXPECT_TRUE(held(kSeller, NEWS_FINE_REACTION).empty());  // he is never told: the action ended
}

// The count of 5 is still within what the board bears and costs 100 of each confidence. Past it, a
// fine with a stated reason costs job security and a further 250 of player confidence, where the
// "No Reason" of the test above would flag the job instead.
TEST_F(Fines, AtToleranceTheBoardWarnsAndBeyondItLosesConfidence) {
  job()->job_security = 4000;
  const int16_t players = job()->player_confidence, general = job()->general_confidence;
  set_count(kSeller, 4);
  fine_manager->discipline_player(person(kPlayer), FINE_WARNING, FINE_NO_REASON);
  EXPECT_EQ(fine_manager->club_count(club(kSeller)), 5);
  EXPECT_EQ(+job()->player_confidence, players - 100);
  EXPECT_EQ(+job()->general_confidence, general - 100);
  ASSERT_EQ(held(kSeller, NEWS_BOARD_FINES).size(), 1u);
  EXPECT_EQ(read(held(kSeller, NEWS_BOARD_FINES)[0], 1, kSeller).rfind("The board are concerned", 0), 0u);
  // A fine beyond the tolerance for a reason: the chairman's discipline costs job security.
  set_count(kSeller, 7);
  fine_manager->discipline_player(person(kPlayer), FINE_ONE_WEEK, FINE_VIOLENCE);
  // 4000 - 100 * 10 leaves 3000.
  EXPECT_EQ(+job()->job_security, 4000 - 100 * 10);
  EXPECT_EQ(+job()->player_confidence, players - 100 - 250);
}

TEST_F(Fines, AClubsCountStopsAtAHundredAndHalvesAtANewSeason) {
  set_count(kSeller, 100);
  // At 100 the count must not rise, because load_member refuses a club's count of 101.
  fine_manager->discipline_player(person(kPlayer), FINE_WARNING, FINE_NO_REASON);
  EXPECT_EQ(fine_manager->club_count(club(kSeller)), 100);
  set_count(kSeller, 7);
  fine_manager->halve_club_count(club(kSeller));
  // Halving drops the remainder: 7 becomes 3.
  EXPECT_EQ(fine_manager->club_count(club(kSeller)), 3);
  fine_manager->reset_club_count(club(kSeller));
  EXPECT_EQ(fine_manager->club_count(club(kSeller)), 0);
  fine_manager->halve_club_count(nullptr);
  EXPECT_EQ(fine_manager->club_count(nullptr), 0);
}

TEST_F(Fines, ATwoWeekFineIsOnRecordForThreeWeeks) {
  awol_manager->miss_training(person(kPlayer));
  fine_manager->discipline_player(person(kPlayer), FINE_TWO_WEEKS, FINE_UNPROFESSIONAL);
  ASSERT_EQ(fine_manager->records().size(), 1u);
  EXPECT_EQ(+fine_manager->records()[0].justified, 1);
  EXPECT_TRUE(DATE(fine_manager->records()[0].expiry).same_day_as(current_date.add_days(21)));
  awol_manager->clear_missing_training(person(kPlayer));
  pass_days(21);
  // The expiry day itself still counts: after 21 days the record is there, and the 22nd removes
  // it.
  EXPECT_EQ(fine_manager->records().size(), 1u);
  pass_days(1);
  EXPECT_TRUE(fine_manager->records().empty());
}

TEST_F(Fines, AnUnprofessionalActionAgainstAnAbsentPlayerIsForNoReason) {
  awol_manager->go_awol(person(kPlayer), nullptr, 0);
  // He takes it as unfair (his professionalism's draw 0), and the news draws its variant.
  script({0, 0});
  fine_manager->discipline_player(person(kPlayer), FINE_ONE_WEEK, FINE_UNPROFESSIONAL);
  ASSERT_EQ(fine_manager->records().size(), 1u);
  // The stored reason is not the one passed in: for a player who is away it becomes FINE_ABSENT.
  // The action counts as justified, yet the reason reads as "No Reason" in the texts below.
  EXPECT_EQ(+fine_manager->records()[0].reason, FINE_ABSENT);
  EXPECT_EQ(+fine_manager->records()[0].justified, 1);
  const std::vector<NEWS_ITEM> told = held(kSeller, NEWS_FINE_REACTION);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(read(told[0], 0, kSeller), "Bell1 feels fine was unfair");
  EXPECT_EQ(read(told[0], 1, kSeller), name(kPlayer) + " feels that his fine for no reason was unfair.");
  char words[60];
  FINE::format_reason(FINE_ABSENT, words, sizeof words, 0);
  EXPECT_STREQ(words, "No Reason");
  // Told of 49 bytes instead of 60, format_reason writes an empty string, although the words would
  // fit. The buffer held "No Reason" before, so the empty result shows it was overwritten.
  FINE::format_reason(FINE_VIOLENCE, words, 49, 0);
  EXPECT_STREQ(words, "");
}

// The items are built straight from numbered parameters, with no fine behind them, so only the
// wording is tested. Number 4 is the reason, 5 the reaction, and 8 chooses between "warning" (1)
// and "fine" (0).
TEST_F(Fines, TheReactionsReadAsTheirNumbersSay) {
  struct Case {
    std::vector<std::pair<int, int32_t>> params;
    const char* headline;
    const char* body_start;
  };
  const Case cases[] = {
      {{{4, FINE_UNPROFESSIONAL}, {5, FINE_ACCEPTED}, {8, 1}, {11, 1}}, "Bell1 accepts his warning",
       " has acknowledged that his unprofessional behaviour is unacceptable and that he deserved a warning."},
      {{{4, FINE_UNPROFESSIONAL}, {5, FINE_ACCEPTED}, {8, 1}, {7, 1}, {12, 1}}, "Bell1 accepts his warning",
       " has grudgingly accepted his warning about his unprofessional behaviour.\n\nHe believes however"},
      {{{4, FINE_VIOLENCE}, {5, FINE_ACCEPTED}, {8, 0}}, "Bell1 accepts his fine",
       " has accepted his fine for violent conduct without comment."},
      {{{4, FINE_POOR_PERFORMANCE}, {5, FINE_FELT_UNFAIR}, {8, 1}, {9, 1}}, "Bell1 feels warning was harsh",
       " is shocked that you issued him with an official warning for poor performance.\n\nHe believes that you are "
       "trying to force him out of the club."},
      {{{4, FINE_DISMISSAL}, {5, FINE_SQUAD_PROTESTS}, {8, 0}}, "Players protest over Bell1's fine",
       "The fine you imposed on "},
  };
  for (const Case& c : cases) {
    PARAMS params(c.params.begin(), c.params.end());
    const NEWS_ITEM item = item_of(NEWS_FINE_REACTION, params, 0);
    EXPECT_EQ(read(item, 0, kSeller), c.headline);
    const std::string body = read(item, 1, kSeller);
    // Searched for anywhere in the body, since most of these fragments follow the player's name.
    EXPECT_NE(body.find(c.body_start), std::string::npos) << body;
  }
  // The coach's report, the player first seen by his coach.
  const NEWS_ITEM report = item_of(NEWS_COACH_REACTION, join(key(0, 3), {{8, 1}, {9, 1}}), 4);
  EXPECT_EQ(read(report, 0, kSeller), "Bell3 pleased by Bell1's reaction");
  EXPECT_EQ(read(report, 1, kSeller), name(3) + " has indicated to you that he believes your disciplinary measures have "
                                                "had the right effect on " + name(kPlayer) +
                                                ".\n\nThe player was the first one into training this morning.");
}

TEST_F(Fines, TheMemberReadsBackWholeAndADamagedOneIsRefused) {
  awol_manager->miss_training(person(kPlayer));
  fine_manager->discipline_player(person(kPlayer), FINE_TWO_WEEKS, FINE_UNPROFESSIONAL);
  fine_manager->discipline_player(person(2), FINE_WARNING, FINE_NO_REASON);
  // A count at a second club, so the round trip carries more than the seller's own.
  set_count(kBuyer, 3);
  const std::vector<uint8_t> good = fine_manager->member_bytes();
  FINE again;
  // Loaded into a separate object, so equal bytes can only have come through the load.
  ASSERT_EQ(again.load_member(good.data(), good.size()), 1);
  EXPECT_EQ(again.member_bytes(), good);
  const std::size_t counts = 4 + fine_manager->records().size() * sizeof(FINE_RECORD);
  struct Damage {
    const char* what;
    std::size_t at;
    int32_t value;
    int width;
  };
  // Offset 0 is the record count, 4 the first record's person, 8 its reason, and counts + 4 the
  // first club's byte.
  const Damage cases[] = {
      {"another world's clubs", counts, kClubs, 4},  {"a negative count", 0, -1, 4},
      {"a count beyond the bytes", 0, 1000, 4},       {"a person outside the table", 4, kPeople, 4},
      {"an unknown reason", 8, 6, 1},                 {"a club's count above a hundred", counts + 4, 101, 1},
  };
  for (const Damage& d : cases) {
    std::vector<uint8_t> bad = good;
    // Copies the low bytes of the value, which come first on a little-endian machine; a width of 1
    // therefore writes 6 or 101 whole.
    std::memcpy(bad.data() + d.at, &d.value, static_cast<std::size_t>(d.width));
    BoxRecorder boxes;
    EXPECT_EQ(fine_manager->load_member(bad.data(), bad.size()), 0) << d.what;
    EXPECT_EQ(boxes.count(), 1u) << d.what;
    // A refused load must leave the manager as it was, so the bytes are checked before anything is
    // replaced.
    EXPECT_EQ(fine_manager->member_bytes(), good) << d.what;
  }
  // Through a save: the member comes back whole; a damaged one refuses the restore.
  TempDir dir;
  const std::string save = dir.file("game.sav");
  ASSERT_EQ(fine_manager->save_to_disk(save.c_str()), 1);
  FINE restored(save.c_str());
  // A constructor returns no result, so refused() tells whether the restore failed.
  EXPECT_FALSE(restored.refused());
  EXPECT_EQ(restored.member_bytes(), good);
  const std::string damaged = dir.file("damaged.sav");
  // Three bytes cannot even hold the 4-byte record count.
  ASSERT_TRUE(zwrite_member(damaged.c_str(), FINE_MEMBER, 22, {1, 2, 3}));
  BoxRecorder boxes;
  EXPECT_EQ(create_fine_manager(damaged.c_str()), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

}  // namespace
