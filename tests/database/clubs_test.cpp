// Club name forms, linked sides, colour clashes, job codes and titles, national teams.
#include "database/club_names.h"

#include <string>

#include "database/clubs_jobs.h"
#include "database/reputation.h"
#include "small_world.h"
#include "platform/date.h"
#include "platform/screen.h"
#include "support/boxes.h"

class Clubs : public SmallWorld {};

TEST_F(Clubs, LinkedSides) {
  idx::REAL_MADRID_C_F_ = 1, idx::REAL_MADRID_C_F__B = 2, idx::F_C__BARCELONA = 3;
  for (int i : {1, 2, 3}) club(i)->nation = idx::SPAIN;
  int first = -1;
  EXPECT_EQ(linked_club(club(2), &first, 0), club(1));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(linked_club(club(1), &first, 0), club(2));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(is_linked_side(club(2)), 1);
  EXPECT_EQ(is_linked_side(club(1)), 0);
  // Barcelona's B side is not in this world: the first team loses its flag.
  club(3)->linked_club_flag = 1;
  EXPECT_EQ(linked_club(club(3), &first, 1), nullptr);
  EXPECT_EQ(+club(3)->linked_club_flag, 0);
  // A club of another nation has none, and with the check a cleared flag gives none.
  club(1)->nation = idx::ENGLAND;
  EXPECT_EQ(linked_club(club(1), nullptr, 0), nullptr);
  club(1)->nation = idx::SPAIN;
  check_linked_clubs();
  EXPECT_EQ(+club(1)->linked_club_flag, 1);
  EXPECT_EQ(+club(2)->linked_club_flag, 1);
  EXPECT_EQ(+club(0)->linked_club_flag, 0);
  EXPECT_EQ(club_has_reserve_side(club(1)), 0);
  EXPECT_EQ(club_has_reserve_side(club(0)), 1);  // English
  EXPECT_EQ(club_has_reserve_side(club(3)), 0);  // Spanish without a side
}

TEST_F(Clubs, ColourClashes) {
  idx::COLOUR_BLUE_2 = 1, idx::COLOUR_PURPLE_3 = 2, idx::COLOUR_PURPLE_1 = 3, idx::COLOUR_RED_1 = 4, idx::COLOUR_ORANGE_2 = 5;
  idx::COLOUR_WHITE = 6, idx::COLOUR_BLACK = 7, idx::COLOUR_BLUE_5 = 8, idx::COLOUR_GREEN_1 = 9;
  struct Case {
    int32_t a, b;
    int clash;
  } cases[] = {
      {1, 2, 0}, {1, 3, 1}, {4, 5, 1}, {4, 3, 1}, {6, 7, 0}, {7, 8, 1}, {9, 4, 0}, {4, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a * 10 + c.b);
    EXPECT_EQ(colours_clash(c.a, c.b), c.clash);
  }
  BoxRecorder boxes;
  EXPECT_EQ(colour_group(-1), 2);  // an empty link is no colour, even though unset globals are -1
  EXPECT_EQ(colour_group(20), 2);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(Clubs, JobTitles) {
  struct Case {
    int job, short_form, capitalised;
    const char* title;
  } cases[] = {
      {0, 0, 1, "Unemployed"},   {4, 0, 1, "Director Of Football"}, {4, 1, 1, "Dir/Football"},
      {11, 0, 1, "Player"},      {11, 1, 0, "player"},              {13, 1, 1, "Pl/Ast Manager"},
      {16, 0, 0, "retired Player"}, {16, 1, 0, "ret pl"},           {17, 0, 0, "Media Pundit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const char* t = job_title(c.job, c.short_form, c.capitalised, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, c.title);
  }
  EXPECT_EQ(job_title(14, 0, 1, nullptr), nullptr);
  EXPECT_EQ(job_title(18, 0, 1, nullptr), nullptr);
  int8_t cls = 100;
  current_language = LANGUAGE_ITALIAN;
  job_title(5, 0, 1, &cls);
  EXPECT_EQ(cls, 4);
  job_title(8, 0, 1, &cls);
  EXPECT_EQ(cls, 1);
  cls = 100;
  job_title(16, 0, 1, &cls);
  EXPECT_EQ(cls, 100);
  current_language = LANGUAGE_ENGLISH;
  EXPECT_STREQ(staff_role_title(12, nullptr), "Manager");
  EXPECT_STREQ(staff_role_title(15, nullptr), "Coach");
  EXPECT_STREQ(staff_role_title(9, nullptr), "");
  EXPECT_EQ(is_playing_job(15), 1);
  EXPECT_EQ(is_playing_job(16), 0);
  EXPECT_EQ(is_playing_job(256 + 11), 1);
  EXPECT_EQ(is_not_player_job(12), 1);
}

TEST_F(Clubs, NationalTeamArithmetic) {
  EXPECT_EQ(+national(0)->id, kClubs);
  EXPECT_EQ(+second(0)->id, kClubs + kNations);
  EXPECT_FALSE(is_national_team(club(kClubs - 1)));
  EXPECT_TRUE(is_national_team(national(0)));
  EXPECT_EQ(is_second_national_team(national(7)), 0);
  EXPECT_EQ(is_second_national_team(second(0)), 1);
}

TEST_F(Clubs, JobsAndTheirPlaces) {
  // A strong player appointed coach by a computer club becomes player/coach.
  player(1)->current_ability = 86;
  ASSERT_EQ(set_staff_club_job(club(0), person(1), JOB_COACH, nullptr, 1, 0), 1);
  EXPECT_EQ(+person(1)->club_job, JOB_PLAYER_COACH);
  EXPECT_EQ(+club(0)->coaches[0], 1);
  EXPECT_EQ(+club(0)->squad[0], 1);
  player(2)->current_ability = 85;
  ASSERT_EQ(set_staff_club_job(club(0), person(2), JOB_COACH, nullptr, 1, 0), 1);
  EXPECT_EQ(+person(2)->club_job, JOB_COACH);
  // Reserve team manager and assistant share one place.
  ASSERT_EQ(set_staff_club_job(club(0), person(3), JOB_RESERVE_TEAM_MANAGER, nullptr, 1, 0), 1);
  EXPECT_EQ(set_staff_club_job(club(0), person(4), JOB_ASSISTANT_MANAGER, nullptr, 1, 0), 0);
  EXPECT_EQ(club_job_has_room(club(0), JOB_ASSISTANT_MANAGER, person(3)), 1);
  EXPECT_EQ(club_job_has_room(club(0), JOB_ASSISTANT_MANAGER, person(4)), 0);
  // With a full squad a player/assistant manager is only assistant manager.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(1)->squad[i] = 29;
  ASSERT_EQ(set_staff_club_job(club(1), person(5), JOB_PLAYER_ASSISTANT_MANAGER, nullptr, 1, 0), 1);
  EXPECT_EQ(+person(5)->club_job, JOB_ASSISTANT_MANAGER);
  EXPECT_EQ(set_staff_club_job(club(1), person(6), JOB_PLAYER_MANAGER, nullptr, 1, 0), 0);
  EXPECT_EQ(+club(1)->manager, NO_LINK);
  // A nation's manager leaving both its sides.
  ASSERT_EQ(set_staff_club_job(national(0), person(7), JOB_MANAGER, nullptr, 1, 0), 1);
  ASSERT_EQ(set_staff_club_job(second(0), person(7), JOB_MANAGER, nullptr, 0, 0), 1);
  EXPECT_EQ(+person(7)->national_team, +national(0)->id);
  ASSERT_EQ(remove_staff_club_job(national(0), person(7), nullptr, 1, 0), 1);
  EXPECT_EQ(+national(0)->manager, NO_LINK);
  EXPECT_EQ(+second(0)->manager, NO_LINK);
  EXPECT_EQ(+person(7)->national_team, NO_LINK);
  EXPECT_EQ(+person(7)->national_job, JOB_MANAGER);
  // Being put into a squad twice takes one place.
  ASSERT_EQ(set_staff_club_job(club(2), person(8), JOB_PLAYER, nullptr, 1, 0), 1);
  ASSERT_EQ(set_staff_club_job(club(2), person(8), JOB_PLAYER, nullptr, 1, 0), 1);
  EXPECT_EQ(count_squad_players(club(2), 0, 0), 1);
  BoxRecorder boxes;
  EXPECT_EQ(club_job_has_room(club(0), 14, person(1)), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(Clubs, KitColoursAndAge) {
  allocate_table(db_colours, 2);
  db_colour_count = 2;
  db_colours[0] = COLOUR{0, "red", 255, 0, 0};
  db_colours[1] = COLOUR{1, "white", 255, 255, 255};
  club(0)->home_colours[0] = 0;
  club(0)->home_colours[1] = 1;
  uint16_t a = 0, b = 0;
  club_kit_colours(club(0), 1, &a, &b);
  EXPECT_EQ(a, make_colour(255, 0, 0));
  EXPECT_EQ(b, make_colour(255, 255, 255));
  club_kit_colours(club(0), 2, &a, &b);  // no away kit: the home kit swapped
  EXPECT_EQ(a, make_colour(255, 255, 255));
  EXPECT_EQ(b, make_colour(255, 0, 0));
  club_kit_colours(club(0), 4, &a, &b);
  EXPECT_EQ(a, make_colour(0, 0, 255));
  EXPECT_EQ(b, make_colour(224, 224, 224));
  DATE birthday;
  birthday.set(40, 2000);
  EXPECT_EQ(staff_age_on(person(1), birthday), 28);
  birthday.set(39, 2000);
  EXPECT_EQ(staff_age_on(person(1), birthday), 27);
}

class StaffOrder : public SmallWorld {
 protected:
  // Second names 0 Young, 1 Brown, 2 Adams, 3 Zed; first name 0 Al; common name 0 Abe.
  void SetUp() override {
    SmallWorld::SetUp();
    const char* seconds[] = {"Young", "Brown", "Adams", "Zed"};
    allocate_table(db_second_names, 4);
    allocate_table(db_first_names, 1);
    allocate_table(db_common_names, 1);
    db_second_name_count = 4, db_first_name_count = db_common_name_count = 1;
    for (int i = 0; i < 4; ++i) copy_field(db_second_names[i].text, NAME_TEXT_SIZE, seconds[i]), db_second_names[i].id = i;
    copy_field(db_first_names[0].text, NAME_TEXT_SIZE, "Al");
    copy_field(db_common_names[0].text, NAME_TEXT_SIZE, "Abe");
    for (int i = 0; i < kPeople; ++i) {
      person(i)->first_name = 0;
      person(i)->second_name = 3;
      person(i)->common_name = NO_LINK;
    }
  }
};

TEST_F(StaffOrder, ComparatorsByNameAndAge) {
  person(20)->second_name = 0;  // Al Young
  person(21)->second_name = 1;  // Al Brown, called Abe
  person(21)->common_name = 0;
  person(22)->second_name = 2;  // Al Adams, a day younger
  person(22)->birth_date = make_record_date(41, 1972);
  STAFF* young = person(20);
  STAFF* brown = person(21);
  STAFF* adams = person(22);
  STAFF* none = nullptr;
  EXPECT_LT(compare_staff_by_surname(&adams, &young), 0);
  EXPECT_GT(compare_staff_by_surname(&young, &adams), 0);
  EXPECT_EQ(compare_staff_by_surname(&young, &young), 0);
  EXPECT_LT(compare_staff_by_name(&brown, &adams), 0);  // "Abe" before "Al Adams"
  EXPECT_LT(compare_staff_by_surname(&young, &none), 0);  // the missing go last
  EXPECT_LT(compare_staff_by_age(&young, &adams), 0);   // born a day earlier
  EXPECT_LT(compare_staff_by_age(&brown, &young), 0);   // one day: "Abe" before "Young, A"
  person(21)->birth_date = make_record_date(40, 1971);
  EXPECT_LT(compare_staff_by_age(&brown, &adams), 0);
  EXPECT_GT(compare_staff_by_age(&none, &adams), 0);
}

TEST_F(StaffOrder, LinkedSideMakesRoomByAgeThenName) {
  idx::REAL_MADRID_C_F_ = 1, idx::REAL_MADRID_C_F__B = 2;
  for (int i : {1, 2}) club(i)->nation = idx::SPAIN;
  club(1)->linked_club_flag = club(2)->linked_club_flag = 1;
  for (int i = 0; i < 48; ++i) club(1)->squad[i] = i % 10;  // 48 places taken
  for (int i = 0; i < 3; ++i) {
    club(2)->squad[i] = 20 + i;
    person(20 + i)->club = 2;
    person(20 + i)->club_job = JOB_PLAYER;
    person(20 + i)->second_name = i;  // Young, Brown, Adams, all born the same day
  }
  merge_linked_staff();
  EXPECT_EQ(+club(2)->squad[0], NO_LINK);  // Young makes way, not the last in the squad
  EXPECT_EQ(+club(2)->squad[1], 21);
  EXPECT_EQ(+club(2)->squad[2], 22);
  EXPECT_EQ(+person(20)->club, NO_LINK);
}
