// Human managers: their nicknames for other people, and who is looking.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/database.h"
#include "people/human_manager.h"
#include "match/match_day.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "tactics/tactics_manager.h"

namespace {

// Sets up the small world these tests run in: global person tables in which each id equals its
// index, with the human manager built on top by the tests themselves. Some tests let
// take_human_seat bring the manager into being, others call create_human_manager first and work on
// its records. Answers then depend on shared state: which seats are taken, which seat is being
// drawn, and the choices stored in each seat's record. Refusals are checked twice, by the returned
// 0 or null and by the number of boxes a BoxRecorder collects.
class HumanManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    allocate_table(db_staff, 40);
    db_staff_count = 40;  // seats are 24..39
    for (int i = 0; i < 40; ++i) db_staff[i].id = i;
  }
  // googletest runs this even after a failed ASSERT in the test body, so the next test finds
  // neither a human manager nor tables left over. The first test relies on that when it expects
  // human_managers_exist() to be false.
  void TearDown() override {
    destroy_human_manager();
    free_world_database();
  }
};

}  // namespace

TEST_F(HumanManagerTest, NicknamesOfTheViewersSeat) {
  EXPECT_FALSE(human_managers_exist());
  EXPECT_EQ(take_human_seat(23), nullptr);  // no seat
  // No create_human_manager call comes before this: taking a valid seat is enough to make the
  // managers exist, while the refused 23 above is one below the first seat. Taking the same seat
  // again gives the same record.
  HUMAN_MANAGER_RECORD* m = take_human_seat(39);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(human_managers_exist());
  EXPECT_EQ(take_human_seat(39), m);
  // Given out of order, kept sorted for the search.
  for (int p : {12, 3, 7, 20}) ASSERT_EQ(m->set_nickname(&db_staff[p], ("nick" + std::to_string(p)).c_str()), 1);
  ASSERT_EQ(m->nicknames().size(), 4u);
  // Compares neighbours, so k starts at 1; for 3, 7, 12, 20 that makes three strict comparisons,
  // which would also catch a duplicate. The unary plus hands the macro a plain value instead of a
  // reference to the record's field.
  for (std::size_t k = 1; k < m->nicknames().size(); ++k)
    EXPECT_LT(+m->nicknames()[k - 1].person, +m->nicknames()[k].person);
  const STAFF* viewer = &db_staff[39];
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[7], viewer), 1);
  EXPECT_STREQ(HUMAN_MANAGER::get_nickname(&db_staff[7], viewer), "nick7");
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[8], viewer), 0);
  EXPECT_EQ(HUMAN_MANAGER::get_nickname(&db_staff[8], viewer), nullptr);
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(nullptr, viewer), 0);
  // Without a viewer: the seat being drawn, none at first.
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[7]), 0);
  set_drawing_seat(viewer);
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[7]), 1);
  // Another manager's view is his own.
  take_human_seat(38);
  // Seat 38 has to be taken first: a viewer whose seat nobody holds is reported with a box, and
  // the 0 would then not show that nicknames are kept per seat.
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[7], &db_staff[38]), 0);
  // A nickname of 25 characters is kept whole, one of 26 refused; an empty one takes it away.
  ASSERT_EQ(m->set_nickname(&db_staff[3], "abcdefghijklmnopqrstuvwxy"), 1);
  EXPECT_STREQ(HUMAN_MANAGER::get_nickname(&db_staff[3], viewer), "abcdefghijklmnopqrstuvwxy");
  {
    BoxRecorder boxes;
    // This text has 26 letters, one over the limit. Both the setting and the renaming call refuse
    // it with one box each, and the 25-letter nickname stays as it was instead of being cut or
    // lost.
    EXPECT_EQ(m->set_nickname(&db_staff[3], "abcdefghijklmnopqrstuvwxyz"), 0);
    EXPECT_EQ(m->rename_nickname(&db_staff[3], "abcdefghijklmnopqrstuvwxyz"), 0);
    EXPECT_EQ(boxes.count(), 2u);
  }
  EXPECT_STREQ(HUMAN_MANAGER::get_nickname(&db_staff[3], viewer), "abcdefghijklmnopqrstuvwxy");
  // Removal counts as success, so the result is 1 just as for a stored nickname; 0 is left for
  // refusals such as the null person below.
  ASSERT_EQ(m->set_nickname(&db_staff[3], ""), 1);
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[3], viewer), 0);
  EXPECT_EQ(m->set_nickname(nullptr, "x"), 0);
}

TEST_F(HumanManagerTest, AViewerWhoIsNoHumanManagerIsReported) {
  HUMAN_MANAGER_RECORD* m = take_human_seat(30);
  ASSERT_NE(m, nullptr);
  m->set_nickname(&db_staff[1], "One");
  BoxRecorder boxes;
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[1], &db_staff[2]), 0);   // not a seat
  EXPECT_EQ(HUMAN_MANAGER::get_nickname(&db_staff[1], &db_staff[31]), nullptr);  // a seat nobody holds
  ASSERT_EQ(boxes.count(), 2u);
  // rfind with start position 0 can match only at index 0, so this is a "starts with" test. The
  // rest of the text is left open and printed on failure.
  EXPECT_EQ(boxes.texts()[0].rfind("v3.89 SDL HumanManager.", 0), 0u) << boxes.texts()[0];
}

TEST_F(HumanManagerTest, SixteenSeatsFromTheLastPersonDown) {
  ASSERT_TRUE(create_human_manager());
  ASSERT_EQ(human_manager->record_count(), 16);
  // With 40 people the 16 seats begin at 40 - 16 = 24, so seat k belongs to person 24 + k: seat 0
  // to person 24 and seat 15 to person 39. Index 16 is the first one past the end and gives null.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(human_manager->record_at_seat(k)->person, 24 + k) << k;
  EXPECT_EQ(human_manager->record_at_seat(16), nullptr);
  EXPECT_EQ(human_manager->record(&db_staff[39]), human_manager->record_at_seat(15));
  BoxRecorder boxes;
  EXPECT_EQ(human_manager->record(&db_staff[23]), nullptr);  // no seat
  EXPECT_EQ(human_manager->record(nullptr), nullptr);        // no screen seat either
  EXPECT_EQ(boxes.count(), 2u);
  // A seat is somebody's only once it is taken.
  EXPECT_EQ(human_manager_of(&db_staff[30]), nullptr);
  // record() finds the record of any seat, taken or not, whereas human_manager_of answers only for
  // a taken one. Taking the seat hands out that same existing record.
  EXPECT_EQ(take_human_seat(30), human_manager->record(&db_staff[30]));
  EXPECT_EQ(human_manager_of(&db_staff[30]), human_manager->record(&db_staff[30]));
}

TEST_F(HumanManagerTest, ANewManagerKeepsOnlyTheSeatsNationalAndHolidayChoices) {
  ASSERT_TRUE(create_human_manager());
  const STAFF* seat = &db_staff[35];
  HUMAN_MANAGER_RECORD* r = human_manager->record(seat);
  human_manager->set_on_holiday(1, seat);
  human_manager->set_on_holiday(2, seat);  // already away: counted once
  human_manager->set_not_playing(1, seat);
  // A second absent seat makes the count 2, so that the reset of seat 35 must bring it to 1. A
  // reset that simply zeroed the count would be caught here.
  human_manager->set_not_playing(1, &db_staff[34]);
  EXPECT_EQ(human_manager->on_holiday_count(), 1);
  EXPECT_EQ(human_manager->not_playing_count(), 2);
  // The values from here on differ from what a new manager has, so each check after init_manager
  // shows whether a field was reset or kept.
  r->reserve_team_control = 1;
  r->all_national_teams_control = 1;
  r->holiday_settings[3] = 1;
  r->commentary_speed = 40;
  r->set_nickname(&db_staff[2], "Two");
  ASSERT_EQ(human_manager->set_password("secret", seat), 1);
  // Besides clearing the seat's flags, this has to take the seat out of both running counts: away
  // goes from 1 to 0, not playing from 2 to 1.
  ASSERT_EQ(human_manager->init_manager(seat), 1);
  EXPECT_EQ(human_manager->on_holiday_count(), 0);
  EXPECT_EQ(human_manager->not_playing_count(), 1);
  EXPECT_EQ(r->on_holiday, 0);
  EXPECT_EQ(r->not_playing, 0);
  EXPECT_FALSE(r->controls_reserve_team());
  EXPECT_EQ(r->commentary_speed, DEFAULT_COMMENTARY_SPEED);
  EXPECT_TRUE(r->nicknames().empty());
  EXPECT_EQ(r->password[0], 0);
  EXPECT_EQ(r->all_national_teams_control, 1);
  EXPECT_EQ(r->holiday_settings[3], 1);
  EXPECT_EQ(r->person, 35);
}

TEST_F(HumanManagerTest, ThePasswordIsKeptOnlyInItsProtectedForm) {
  ASSERT_TRUE(create_human_manager());
  const STAFF* seat = &db_staff[39];
  EXPECT_TRUE(human_manager->password_matches("anything", seat));  // none set
  ASSERT_EQ(human_manager->set_password("letmein", seat), 1);
  const char* stored = human_manager->get_password(seat);
  EXPECT_EQ(std::string(stored).find("letmein"), std::string::npos);
  EXPECT_LE(std::strlen(stored), 49u);
  EXPECT_TRUE(is_protected_password(stored));
  // The protected form depends on the typed text alone, so protecting the same text again gives an
  // equal string, and a single changed letter gives a different one.
  EXPECT_EQ(std::string(stored), protect_password("letmein"));  // the same in every game
  EXPECT_NE(protect_password("letmein"), protect_password("letmeim"));
  EXPECT_TRUE(human_manager->password_matches("letmein", seat));
  EXPECT_FALSE(human_manager->password_matches("LETMEIN", seat));
  EXPECT_FALSE(human_manager->password_matches("", seat));
  // A field holding typed text, as an older save has it, is converted in place.
  char field[PASSWORD_FIELD_SIZE] = "letmein";
  protect_password_field(field);
  EXPECT_STREQ(field, stored);
  // The second call must recognise the protected form and leave it alone. Protecting it once more
  // would change the field, and the typed password would no longer match.
  protect_password_field(field);
  EXPECT_STREQ(field, stored);
  // An empty password is stored as an empty field, not as the protected form of an empty text,
  // which brings back the state where no password is set.
  ASSERT_EQ(human_manager->set_password("", seat), 1);
  EXPECT_EQ(human_manager->get_password(seat)[0], 0);
}

namespace {

// Seats 24..39 over four clubs; seat 39 manages club 1.
class WatchedMatches : public HumanManagerTest {
 protected:
  // The base part runs first because seats can only be taken once the people exist. Club 1 and
  // person 39 are linked in both directions, club to manager and person to club; the other clubs
  // have manager -1. A failed ASSERT here makes googletest skip the test body.
  void SetUp() override {
    HumanManagerTest::SetUp();
    allocate_table(db_clubs, 4);
    db_club_count = 4;
    for (int i = 0; i < 4; ++i) {
      db_clubs[i].id = i;
      db_clubs[i].manager = -1;
    }
    ASSERT_NE(take_human_seat(39), nullptr);
    ASSERT_NE(take_human_seat(38), nullptr);
    db_clubs[1].manager = 39;
    db_staff[39].club = 1;
    me = &db_staff[39];
  }
  // Home goals of 255 mark a match as unplayed, so 0 is a real score: fixture(2, 3, 0) is a played
  // match. Fields not named here are zero.
  static FIXTURE fixture(int32_t home, int32_t away, uint8_t goals = 255) {
    FIXTURE f{};
    f.comp_id = 7;
    f.home_id = home;
    f.away_id = away;
    f.home_first_team = f.away_first_team = 1;
    f.day = 120;
    f.year = 2001;
    f.round_code = 10;
    f.time_slot = 2;
    f.home_goals = goals;
    return f;
  }
  const STAFF* me = nullptr;  // seat 39, once the table exists
};

}  // namespace

TEST_F(WatchedMatches, OnlyAnUnplayedMatchOfOtherClubsUnlessOnHoliday) {
  struct Case {
    const char* name;
    FIXTURE f;
    bool holiday;
    int can;
  };
  const Case cases[] = {
      {"others", fixture(2, 3), false, 1},      {"played", fixture(2, 3, 1), false, 0},
      {"own home", fixture(1, 3), false, 0},    {"own away", fixture(2, 1), false, 0},
      {"own on holiday", fixture(1, 3), true, 1}, {"played on holiday", fixture(2, 3, 0), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case, also to 0, because the holiday state stays in the record and would
    // otherwise carry over into the next case.
    human_manager->set_on_holiday(c.holiday ? 1 : 0, me);
    EXPECT_EQ(human_manager->can_watch_match(&c.f, me), c.can);
  }
  BoxRecorder boxes;
  EXPECT_EQ(human_manager->can_watch_match(nullptr, me), 0);
  EXPECT_EQ(human_manager->is_watched_match(nullptr, me), 0);
  EXPECT_EQ(boxes.count(), 2u);
  // Without a manager and without a screen seat: 0, silently.
  EXPECT_EQ(human_manager->can_watch_match(&cases[0].f), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(WatchedMatches, TheChoiceIsAToggleAndDropsOnceNoLongerAllowed) {
  const FIXTURE f = fixture(2, 3);
  EXPECT_EQ(human_manager->is_watched_match(&f, me), 0);
  EXPECT_EQ(human_manager->set_watched_match(&f, me), 1);
  EXPECT_EQ(human_manager->is_watched_match(&f, me), 1);
  EXPECT_EQ(human_manager->is_match_watched_by_anyone(&f), 1);
  EXPECT_EQ(human_manager->is_watched_match(&f, &db_staff[38]), 0);
  FIXTURE other = f;
  // Clubs, day and slot stay equal and only the round differs, which is enough to make it another
  // match.
  other.round_code = 20;
  EXPECT_EQ(human_manager->is_watched_match(&other, me), 0);
  EXPECT_EQ(human_manager->set_watched_match(nullptr, me), 1);
  EXPECT_EQ(human_manager->is_match_watched_by_anyone(&f), 0);
  // His own match is refused; once played, a choice disappears at the next check.
  const FIXTURE own = fixture(1, 2);
  EXPECT_EQ(human_manager->set_watched_match(&own, me), 0);
  ASSERT_EQ(human_manager->set_watched_match(&f, me), 1);
  // The record holds its own copy of the match, so the result is entered there; f itself still has
  // 255. The check judges the stored copy and drops it as played.
  human_manager->record(me)->watched_match.home_goals = 2;
  EXPECT_EQ(human_manager->validate_watched_matches(), 1);
  EXPECT_EQ(human_manager->is_match_watched_by_anyone(&f), 0);
}

TEST_F(WatchedMatches, TodaysMatchesStayWhileTheMatchDayIsPreparing) {
  FIXTURE f = fixture(2, 3);
  // Day, year and slot are taken from the running game so that the match falls into the very match
  // day built below.
  f.day = static_cast<int16_t>(current_date.get_day_of_year());
  f.year = static_cast<int16_t>(current_date.get_year());
  f.time_slot = static_cast<int8_t>(time_slot);
  MATCH_DAY day(current_date, time_slot);
  // The global points at a local object, so it has to be null again before this test returns.
  match_day = &day;
  EXPECT_EQ(human_manager->set_watched_match(&f, me), 0);  // being prepared
  day.screens_running = 1;
  EXPECT_EQ(human_manager->set_watched_match(&f, me), 1);  // its screens are shown
  day.screens_running = 0;
  // With no screens running, even giving up the choice is refused, since the stored match belongs
  // to the match day in preparation. Once match_day is null the same call succeeds.
  EXPECT_EQ(human_manager->set_watched_match(nullptr, me), 0);
  match_day = nullptr;
  EXPECT_EQ(human_manager->set_watched_match(nullptr, me), 1);
}

TEST_F(WatchedMatches, HolidayClockSettingsAndControls) {
  EXPECT_EQ(human_manager->set_holiday_clock(4321, me), 1);
  EXPECT_EQ(human_manager->get_holiday_clock(me), 4321);
  human_manager->set_holiday_setting(2, 1, me);
  EXPECT_EQ(human_manager->get_holiday_setting(2, me), 1);
  {
    BoxRecorder boxes;
    // Valid settings are 0 to 4, so 5 is the first index refused. It is reported once, and reading
    // it afterwards gives 0.
    human_manager->set_holiday_setting(5, 1, me);  // outside the five settings: refused
    EXPECT_EQ(boxes.count(), 1u);
  }
  EXPECT_EQ(human_manager->get_holiday_setting(5, me), 0);
  const HOLIDAY_PICK* picks = human_manager->get_holiday_selection(me);
  ASSERT_NE(picks, nullptr);
  // Before any snapshot a pick is empty, shown by person -1; 15 is the highest index checked.
  EXPECT_EQ(+picks[15].person, -1);
  EXPECT_EQ(human_manager->controls_reserve_team(me), 0);
  human_manager->set_controls_reserve_team(1, me);
  EXPECT_EQ(human_manager->controls_reserve_team(me), 1);
  // Any non-zero value means yes: 3 goes in and the question answers 1.
  human_manager->set_controls_all_national_teams(3, me);
  EXPECT_EQ(human_manager->controls_all_national_teams(me), 1);
}

// Keeping the team for the holiday: setting 3 stored non-zero takes the club's sheet
// with its formation places (the substitutes without one), stored as 0 it leaves the last
// snapshot, and stored non-zero again it takes the sheet as it is now.
TEST_F(WatchedMatches, TheHolidayTeamIsTheLastSnapshotTaken) {
  create_tactics_manager();
  ASSERT_NE(tactics_manager, nullptr);
  const CLUB* club = &db_clubs[1];
  ASSERT_EQ(tactics_manager->set_team_sheet_player(club, 0, &db_staff[3], 1), 1);
  ASSERT_EQ(tactics_manager->set_team_sheet_player(club, 12, &db_staff[4], 1), 1);
  // Fetched once, before the first snapshot, and read after each later step: the pointer leads to
  // the seat's live picks, so the checks below see every change without asking again.
  const HOLIDAY_PICK* picks = human_manager->get_holiday_selection(me);
  human_manager->set_holiday_setting(HOLIDAY_USE_TEAM_SELECTION, 1, me);
  const FORMATION* formation = tactics_manager->get_club_formation(club);
  ASSERT_NE(formation, nullptr);
  EXPECT_EQ(+picks[0].person, 3);
  EXPECT_EQ(+picks[0].position, formation->get_position(0));
  EXPECT_EQ(+picks[12].person, 4);
  EXPECT_EQ(+picks[12].position, -1);
  EXPECT_EQ(+picks[1].person, -1);
  EXPECT_EQ(+picks[1].position, -1);
  // The sheet now differs from the snapshot, with player 5 in place 1 and places 0 and 12 empty.
  // Only then can the checks tell a kept snapshot from a fresh one.
  tactics_manager->clear_team_sheet(club, 1);
  ASSERT_EQ(tactics_manager->set_team_sheet_player(club, 1, &db_staff[5], 1), 1);
  human_manager->set_holiday_setting(HOLIDAY_USE_TEAM_SELECTION, 0, me);
  EXPECT_EQ(human_manager->get_holiday_setting(HOLIDAY_USE_TEAM_SELECTION, me), 0);
  EXPECT_EQ(+picks[0].person, 3);
  EXPECT_EQ(+picks[12].person, 4);
  EXPECT_EQ(+picks[1].person, -1);
  // The value 2 shows that any non-zero setting takes a snapshot. It replaces the old one
  // entirely: places 0 and 12 go back to -1 instead of keeping players 3 and 4.
  human_manager->set_holiday_setting(HOLIDAY_USE_TEAM_SELECTION, 2, me);
  EXPECT_EQ(+picks[0].person, -1);
  EXPECT_EQ(+picks[1].person, 5);
  EXPECT_EQ(+picks[12].person, -1);
  destroy_tactics_manager();
}
