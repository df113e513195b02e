// The repairs of the people after a load.
#include <gtest/gtest.h>

#include <cstring>

#include "database/db_files.h"
#include "database/db_world_files.h"
#include "platform/archive.h"
#include "world_fixture.h"

namespace {

// Loads the small default world for each test. The tests spoil records in memory, run
// repair_loaded_people or renumber_own_indexes, and check the same records afterwards; two of them
// also save, free and load the world to see that the result lasts. Records are picked with
// person_with, so a test depends on the data a person has and not on a fixed index.
class RepairTest : public WorldTest {
 protected:
  void SetUp() override {
    world = built_world(dir);
    ASSERT_EQ(load(world), 1) << database_load_error();
  }
  // A person of the file (no seat, in use) with the data kinds asked for.
  int32_t person_with(bool playing, bool non_playing, bool at_club, int32_t skip = -1) {
    // The end of the table is left out, as that is where the seats stand.
    for (int32_t i = 0; i < db_staff_count - 20016; ++i) {
      if (i == skip) continue;
      const STAFF& s = db_staff[i];
      // Each condition must match exactly: asking for playing data alone passes over a person who
      // has both kinds. A result of -1 means nobody fits, so callers assert on it before they
      // index db_staff.
      if ((s.player_data >= 0) == playing && (s.non_player_data >= 0) == non_playing && (s.club >= 0) == at_club)
        return i;
    }
    return -1;
  }
  std::string world;
};

bool in_squad(const CLUB& club, int32_t person) {
  FOR_EACH_LINK(club.squad, k)
  if (club.squad[k] == person) return true;
  return false;
}

}  // namespace

TEST_F(RepairTest, JobsFollowTheDataAPersonHas) {
  // A player at a club who loses his playing data leaves the squad with no job.
  const int32_t p = person_with(true, false, true);
  ASSERT_GE(p, 0);
  STAFF& player = db_staff[p];
  // Bound before the repair, so the squad checked afterwards is the one he started in, whatever
  // his club link says by then.
  CLUB& club = db_clubs[player.club];
  player.club_job = 11;
  // He has to be in the squad first, or finding him gone later would prove nothing.
  ASSERT_TRUE(in_squad(club, p));
  player.player_data = NO_LINK;
  player.person_type = PERSON_NON_PLAYER;
  // A player/manager without either kind of data ends with no job.
  const int32_t q = person_with(true, false, true, p);
  ASSERT_GE(q, 0);
  STAFF& both = db_staff[q];
  both.club_job = 12;
  both.player_data = NO_LINK;
  repair_loaded_people(0);
  EXPECT_EQ(+player.club_job, 0);
  EXPECT_FALSE(in_squad(club, p));
  EXPECT_EQ(+both.club_job, 0);
}

TEST_F(RepairTest, SmallRepairsTable) {
  const int32_t i = person_with(false, true, true);
  ASSERT_GE(i, 0);
  STAFF& s = db_staff[i];
  struct Case {
    const char* what;
    // Plain function pointers: the lambdas capture nothing and reach the world through its global
    // tables.
    void (*spoil)(STAFF&);
    bool (*check)(const STAFF&);
  };
  const Case cases[] = {
      {"goals without caps", [](STAFF& p) { p.international_caps = 0, p.international_goals = 3; },
       [](const STAFF& p) { return p.international_goals == 0; }},
      {"reserve team manager", [](STAFF& p) { p.club_job = 7; }, [](const STAFF& p) { return p.club_job == 6; }},
      {"national team without job",
       [](STAFF& p) {
         p.national_team = first_national_team_index(0);
         p.national_job = 0;
       },
       [](const STAFF& p) { return p.national_team == NO_LINK; }},
      {"national manager without staff data",
       [](STAFF& p) {
         // The job and the team agree here, but his non-playing data is taken away and playing
         // data put in its place. The next case leaves his data alone and is refused for the job
         // number itself.
         p.national_team = first_national_team_index(0);
         p.national_job = 5;
         p.non_player_data = NO_LINK;
         p.player_data = 0;
       },
       [](const STAFF& p) { return p.national_job == 0 && p.national_team == NO_LINK; }},
      {"staff national job in base data",
       [](STAFF& p) {
         p.national_team = first_national_team_index(0);
         p.national_job = 8;
       },
       [](const STAFF& p) { return p.national_job == 0 && p.national_team == NO_LINK; }},
      {"no nationality takes the club's", [](STAFF& p) { p.nationality = NO_LINK; },
       [](const STAFF& p) { return p.nationality == db_clubs[p.club].nation; }},
  };
  const STAFF original = s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // s refers to the record in the table, so this puts the person back as he was loaded. Without
    // it one case's repairs would carry over into the next.
    s = original;
    c.spoil(s);
    repair_loaded_people(0);
    EXPECT_TRUE(c.check(s));
  }
}

TEST_F(RepairTest, UnemployedStaffJobDatesStartInSeptember1997) {
  const int32_t i = person_with(false, true, true);
  ASSERT_GE(i, 0);
  STAFF& s = db_staff[i];
  s.club = NO_LINK;
  s.national_team = NO_LINK;
  // Days count from 0, so 364 is the last day of a year of 365. The repair moves it back to day
  // 243: January to August have 243 days together, which makes that 1 September.
  s.club_job_date = make_record_date(364, 1997);  // 31 December 1997
  repair_loaded_people(0);
  EXPECT_EQ(+s.club_job_date.day, 243);
  EXPECT_EQ(+s.club_job_date.year, 1997);
  // One day later than the date above, yet it must stay as it is: the repair applies to the end of
  // 1997 and not to 1998.
  s.club_job_date = make_record_date(0, 1998);
  repair_loaded_people(0);
  EXPECT_EQ(+s.club_job_date.day, 0);
  EXPECT_EQ(+s.club_job_date.year, 1998);
}

TEST_F(RepairTest, AnExtinctClubLetsItsPeopleGo) {
  const int32_t p = person_with(true, false, true);
  ASSERT_GE(p, 0);
  CLUB& club = db_clubs[db_staff[p].club];
  // A club without a nation is what the repair treats as extinct.
  club.nation = NO_LINK;
  repair_loaded_people(0);
  EXPECT_EQ(+db_staff[p].club, NO_LINK);
  EXPECT_FALSE(in_squad(club, p));
}

TEST_F(RepairTest, RepairedBlankNamesReadBackBlankAfterASave) {
  const int32_t p = person_with(true, false, true);
  ASSERT_GE(p, 0);
  const int32_t firsts = db_first_name_count;
  const int32_t seat = db_staff_count - 1;
  const std::string seat_first = "Seatname";
  // Gives the last seat a first name that can be recognised. The new blank record is put in ahead
  // of the seats' names, so the seat's link has to move with its text.
  copy_field(db_first_names[db_staff[seat].first_name].text, NAME_TEXT_SIZE, seat_first.c_str());
  db_staff[p].first_name = NO_LINK;
  db_staff[p].second_name = NO_LINK;
  repair_loaded_people(0);
  // The generated tables have no blank first or second name: one is made below the seats.
  ASSERT_EQ(db_first_name_count, firsts + 1);
  ASSERT_NE(first_name_of(&db_staff[p]), nullptr);
  EXPECT_STREQ(first_name_of(&db_staff[p])->text, "");
  EXPECT_STREQ(second_name_of(&db_staff[p])->text, "");
  EXPECT_EQ(+db_staff[seat].first_name, db_first_name_count - 1);  // the seats stay last
  EXPECT_EQ(seat_first, first_name_of(&db_staff[seat])->text);
  const std::string save = dir.file("blank.sav");
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  // From here on only the indexes p and seat are used: a reference taken into db_staff earlier
  // would not outlive this call.
  free_world_database();
  ASSERT_EQ(load(save, false, 1), 1) << database_load_error();
  // Still one more than at the start: the blank name came from the save, and the load did not add
  // a second.
  EXPECT_EQ(db_first_name_count, firsts + 1);
  EXPECT_STREQ(first_name_of(&db_staff[p])->text, "");
  EXPECT_STREQ(second_name_of(&db_staff[p])->text, "");
  EXPECT_EQ(seat_first, first_name_of(&db_staff[seat])->text);
}

TEST_F(RepairTest, EveryRecordHoldsItsOwnIndex) {
  // Record 3 now claims the index of record 0, and the club below claims 9 while standing at 2.
  // Position in the table decides, not the stored number.
  db_non_players[3].id = 0;  // as a copied record would
  db_clubs[2].id = 9;
  renumber_own_indexes();
  EXPECT_EQ(+db_non_players[3].id, 3);
  EXPECT_EQ(+db_clubs[2].id, 2);
  // And a saved game with such a record loads it with its own index.
  db_non_players[3].id = 0;
  const std::string save = dir.file("copied.sav");
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  free_world_database();
  ASSERT_EQ(load(save, false, 1), 1);
  for (int32_t i = 0; i < db_non_player_count; ++i) ASSERT_EQ(+db_non_players[i].id, i);
}

TEST_F(RepairTest, AReserveSidePlayerWithoutAClubKeepsHisFlags) {
  // The game's placeholders wait without a club, flagged for a reserve side: a reload must
  // leave them as a straight run has them.
  const int32_t i = person_with(true, false, false);
  ASSERT_GE(i, 0);
  STAFF& s = db_staff[i];
  // Set on a player who has no club link, so the repair finds flags with no squad to go with them.
  s.squad_flags = 2;
  repair_loaded_people(0);
  EXPECT_EQ(+s.squad_flags, 2);
}
