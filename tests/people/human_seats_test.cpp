// Human-manager seats: whose sides a seat runs, and the settings of a seat (team slots,
// recent files, the squad selection, nicknames).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "database/club_names.h"
#include "database/database.h"
#include "people/human_manager.h"
#include "platform/files.h"
#include "support/boxes.h"

namespace {

// 40 people (seats 24..39), two nations, eight clubs: 0..3 ordinary, 4 and 5 the senior
// national teams, 6 and 7 the under-21 sides. Seat 39 runs club 1, seat 38 the senior
// team 4, seat 37 the under-21 side 6, seat 35 the senior team 5; under-21 side 7 has no
// manager, club 2 a manager who is no seat, club 3 a seat nobody sits at.
class HumanSeats : public ::testing::Test {
 protected:
  void SetUp() override {
    allocate_table(db_staff, 40);
    db_staff_count = 40;
    for (int i = 0; i < 40; ++i) {
      db_staff[i].id = i;
      db_staff[i].club = db_staff[i].national_team = -1;
    }
    allocate_table(db_nations, 2);
    db_nation_count = 2;
    for (int i = 0; i < 2; ++i) db_nations[i].id = i;
    allocate_table(db_clubs, 8);
    db_club_count = 8;
    for (int i = 0; i < 8; ++i) {
      db_clubs[i].id = i;
      db_clubs[i].manager = -1;
      db_clubs[i].nation = i < 4 ? 0 : i % 2;
    }
    ASSERT_TRUE(create_human_manager());
    for (int p : {39, 38, 37, 35}) ASSERT_NE(take_human_seat(p), nullptr);
    manage(1, 39);
    manage(2, 10);
    manage(3, 36);
    manage(4, 38);
    manage(6, 37);
    manage(5, 35);
    db_staff[38].national_team = 4;
  }
  void TearDown() override {
    set_drawing_seat(nullptr);
    destroy_human_manager();
    free_world_database();
  }
  static void manage(int club, int person) {
    db_clubs[club].manager = person;
    db_staff[person].club = club;
  }
  static const STAFF* seat(int person) { return &db_staff[person]; }
};

}  // namespace

// One table for both questions: the side asked about, the seat's state and choices, who
// answers is_human_managed_club, and what is_club_of_screen_manager answers for the seat
// whose screen is drawn (the same flags as include_inactive and senior_side).
TEST_F(HumanSeats, WhoRunsWhichSide) {
  using Setup = std::function<void()>;
  const Setup none = [] {};
  const Setup holiday = [] { human_manager->set_on_holiday(1, seat(39)); };
  const Setup absent = [] { human_manager->set_not_playing(1, seat(39)); };
  const Setup reserves = [] { human_manager->set_controls_reserve_team(1, seat(39)); };
  const Setup b_squads = [] { human_manager->set_controls_all_national_teams(1, seat(38)); };
  const Setup u21_own = [] { human_manager->set_controls_all_national_teams(1, seat(37)); };
  const Setup u21_senior = [] { human_manager->set_controls_all_national_teams(1, seat(35)); };
  struct Case {
    const char* name;
    int club;
    int any_state;
    int senior;
    Setup setup;
    int answer;
    int seat_person;  // who answers; -1 none
    int screen;       // the seat whose screen is drawn; -1 none
    int screen_answer;
  };
  const Case cases[] = {
      {"club first team", 1, 0, 1, none, 1, 39, 39, 1},
      {"club reserves", 1, 0, 0, none, 0, -1, 39, 0},
      {"club reserves he runs", 1, 0, 0, reserves, 1, 39, 39, 1},
      {"on holiday", 1, 0, 1, holiday, 0, -1, 39, 0},
      {"on holiday, any state", 1, 1, 1, holiday, 1, 39, 39, 1},
      {"not playing", 1, 0, 1, absent, 0, -1, 39, 0},
      {"not playing, any state", 1, 1, 1, absent, 1, 39, 39, 1},
      {"no seat", 2, 1, 1, none, 0, -1, 39, 0},
      {"no manager, no screen seat", 0, 1, 1, none, 0, -1, -1, 0},
      // The screen's question does not ask whether the seat is in use.
      {"a seat nobody sits at", 3, 0, 1, none, 0, -1, 36, 1},
      {"national senior", 4, 0, 1, none, 1, 38, 38, 1},
      // Any national side is the screen manager's without the all-squads choice.
      {"national B", 4, 0, 0, none, 0, -1, 38, 1},
      {"national B he runs", 4, 0, 0, b_squads, 1, 38, 38, 1},
      {"under-21, own manager", 6, 0, 1, none, 1, 37, 37, 1},
      {"under-21 of another nation's manager", 6, 0, 1, none, 1, 37, 35, 0},
      {"under-21 other squad, own manager", 6, 0, 0, none, 0, -1, 37, 1},
      {"under-21 other squad he runs", 6, 0, 0, u21_own, 1, 37, 37, 1},
      // The senior team's manager answers only for the manager the walk started with.
      {"under-21 other squad, senior manager runs all", 6, 0, 0, b_squads, 0, -1, 38, 1},
      {"under-21 without a manager", 7, 0, 1, none, 0, -1, 35, 1},
      {"under-21 without a manager, senior runs all", 7, 0, 1, u21_senior, 1, 35, 35, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup();
    STAFF* who = nullptr;
    int at = 99;
    EXPECT_EQ(is_human_managed_club(&db_clubs[c.club], c.any_state, c.senior, &who, &at), c.answer);
    EXPECT_EQ(who ? who->id : -1, c.seat_person);
    EXPECT_EQ(at, c.seat_person < 0 ? -1 : c.seat_person - 24);
    set_drawing_seat(c.screen < 0 ? nullptr : seat(c.screen));
    EXPECT_EQ(is_club_of_screen_manager(&db_clubs[c.club], c.any_state, c.senior), c.screen_answer);
    for (int p : {39, 38, 37, 35}) {
      human_manager->set_on_holiday(0, seat(p));
      human_manager->set_not_playing(0, seat(p));
      human_manager->set_controls_reserve_team(0, seat(p));
      human_manager->set_controls_all_national_teams(0, seat(p));
    }
  }
  BoxRecorder boxes;
  EXPECT_EQ(is_human_managed_club(nullptr, 1, 1, nullptr, nullptr), 0);
  EXPECT_EQ(is_club_of_screen_manager(nullptr, 1, 1), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(HumanSeats, TheCurrentTeamSlotAndItsSelection) {
  const STAFF* me = seat(39);
  HUMAN_MANAGER_RECORD* r = human_manager->record(me);
  struct Case {
    int club;
    int other_side;
    int slot;
  };
  for (const Case& c : {Case{4, 1, 3}, Case{4, 0, 2}, Case{6, 0, 4}, Case{6, 1, 4}, Case{1, 1, 1}, Case{1, 0, 0}}) {
    human_manager->set_current_team(c.other_side, &db_clubs[c.club], me);
    EXPECT_EQ(+r->current_team_slot, c.slot) << c.club << " " << c.other_side;
  }
  // The reserves work on the first team's list.
  human_manager->set_current_team(1, nullptr, me);
  human_manager->set_selected_player(3, seat(5), me);
  human_manager->set_current_team(0, nullptr, me);
  EXPECT_EQ(human_manager->get_selected_player(3, me), seat(5));
  EXPECT_EQ(human_manager->find_selected_player(seat(5), me), 3);
  EXPECT_EQ(human_manager->find_selected_player(seat(6), me), 255);
  human_manager->set_selected_player(7, seat(6), me);
  human_manager->swap_selected_positions(3, 7, me);
  EXPECT_EQ(human_manager->get_selected_player(3, me), seat(6));
  human_manager->remove_selected_player(seat(6), me);
  EXPECT_EQ(human_manager->get_selected_player(3, me), nullptr);
  human_manager->clear_selected_position(7, me);
  EXPECT_EQ(human_manager->find_selected_player(seat(5), me), 255);
  {
    BoxRecorder boxes;
    EXPECT_EQ(human_manager->get_selected_player(50, me), nullptr);
    human_manager->set_selected_player(0x80, seat(5), me);
    human_manager->set_selected_player(1, nullptr, me);
    human_manager->swap_selected_positions(1, 200, me);
    EXPECT_EQ(human_manager->find_selected_player(nullptr, me), 255);
    EXPECT_EQ(boxes.count(), 5u);
  }
  // The prune keeps those still in the team of the current slot.
  db_staff[5].club = 1;
  db_staff[6].club = 2;
  human_manager->set_selected_player(0, seat(5), me);
  human_manager->set_selected_player(1, seat(6), me);
  set_drawing_seat(me);
  human_manager->prune_squad_selection();
  EXPECT_EQ(human_manager->get_selected_player(0, me), seat(5));
  EXPECT_EQ(human_manager->get_selected_player(1, me), nullptr);
  // The national manager's senior squad: his team and the squad flag.
  const STAFF* coach = seat(38);
  human_manager->set_current_team(0, &db_clubs[4], coach);
  db_staff[7].national_team = 4;
  db_staff[7].squad_flags = 4;
  db_staff[8].national_team = 4;
  db_staff[8].squad_flags = 8;
  human_manager->set_selected_player(0, seat(7), coach);
  human_manager->set_selected_player(1, seat(8), coach);
  set_drawing_seat(coach);
  human_manager->prune_squad_selection();
  EXPECT_EQ(human_manager->get_selected_player(0, coach), seat(7));
  EXPECT_EQ(human_manager->get_selected_player(1, coach), nullptr);
}

TEST_F(HumanSeats, RecentFilesNewestFirstWithoutDuplicates) {
  const STAFF* me = seat(39);
  char buffer[HUMAN_PATH_SIZE];
  auto recent = [&](int n, int kind, int short_name = 0) {
    buffer[0] = 'x';
    return human_manager->get_recent_file(static_cast<uint8_t>(n), buffer, sizeof buffer, short_name, me,
                                          static_cast<uint8_t>(kind))
               ? std::string(buffer)
               : std::string("refused");
  };
  for (const char* name : {"a.tac", "b.tac", "c.tac", "d.tac"})
    ASSERT_EQ(human_manager->add_recent_file(RECENT_FILE_SEARCH, name, me), 1);
  // Third in the list, given again in other letters: to the top, the others in order.
  ASSERT_EQ(human_manager->add_recent_file(RECENT_FILE_SEARCH, "B.TAC", me), 1);
  EXPECT_EQ(recent(0, RECENT_FILE_SEARCH), "B.TAC");
  EXPECT_EQ(recent(1, RECENT_FILE_SEARCH), "d.tac");
  EXPECT_EQ(recent(2, RECENT_FILE_SEARCH), "c.tac");
  EXPECT_EQ(recent(3, RECENT_FILE_SEARCH), "a.tac");
  // A fifth new name drops the oldest.
  ASSERT_EQ(human_manager->add_recent_file(RECENT_FILE_SEARCH, "e.tac", me), 1);
  EXPECT_EQ(recent(0, RECENT_FILE_SEARCH), "e.tac");
  EXPECT_EQ(recent(3, RECENT_FILE_SEARCH), "c.tac");
  // The lists are the kind's: kind 1 the current slot's.
  EXPECT_EQ(recent(0, RECENT_FILE_TRAINING), "");
  EXPECT_EQ(recent(0, RECENT_FILE_TACTICS), "");
  // Short names: a file in the kind's folder by its bare name, also with the folder
  // stored without its last separator or in other letters; a file elsewhere whole.
  const std::string folder = human_manager->get_folder(me, RECENT_FILE_TRAINING);
  ASSERT_FALSE(folder.empty());
  std::string upper = folder;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string elsewhere = folder + "\\deeper\\x.tsh";
  for (const std::string& name : {folder + "\\week.tsh", upper + "\\Upper.tsh", elsewhere})
    ASSERT_EQ(human_manager->add_recent_file(RECENT_FILE_TRAINING, name.c_str(), me), 1);
  EXPECT_EQ(recent(0, RECENT_FILE_TRAINING, 1), elsewhere);
  EXPECT_EQ(recent(1, RECENT_FILE_TRAINING, 1), "Upper.tsh");
  EXPECT_EQ(recent(2, RECENT_FILE_TRAINING, 1), "week.tsh");
  EXPECT_EQ(recent(2, RECENT_FILE_TRAINING, 0), folder + "\\week.tsh");
  std::strcat(human_manager->record(me)->training_folder, "\\");
  EXPECT_EQ(recent(2, RECENT_FILE_TRAINING, 1), "week.tsh");
  // A path given with the other separator is in the folder all the same.
  ASSERT_EQ(human_manager->add_recent_file(RECENT_FILE_TRAINING, (folder + "/slash.tsh").c_str(), me), 1);
  EXPECT_EQ(recent(0, RECENT_FILE_TRAINING, 1), "slash.tsh");
  BoxRecorder boxes;
  EXPECT_EQ(recent(4, RECENT_FILE_SEARCH), "refused");
  EXPECT_EQ(recent(0, RECENT_FILE_PRINT), "refused");
  EXPECT_EQ(human_manager->get_recent_file(0, buffer, 259, 0, me, RECENT_FILE_SEARCH), 0);
  EXPECT_EQ(human_manager->get_recent_file(0, nullptr, 260, 0, me, RECENT_FILE_SEARCH), 0);
  EXPECT_EQ(human_manager->add_recent_file(RECENT_FILE_PRINT, "p.txt", me), 0);
  EXPECT_EQ(human_manager->add_recent_file(RECENT_FILE_SEARCH, nullptr, me), 0);
  EXPECT_EQ(boxes.count(), 6u);
}

TEST_F(HumanSeats, NicknamesGrowByTenAndLeaveWithTheirPerson) {
  const STAFF* me = seat(39);
  HUMAN_MANAGER_RECORD* r = human_manager->record(me);
  for (int p = 0; p < 10; ++p) ASSERT_EQ(human_manager->set_nickname(seat(20 - p), "N", me), 1);
  EXPECT_EQ(r->nickname_capacity(), 10);
  ASSERT_EQ(human_manager->set_nickname(seat(0), "Eleventh", me), 1);
  EXPECT_EQ(r->nickname_capacity(), 20);
  EXPECT_EQ(r->nicknames().size(), 11u);
  // Given again: replaced, not a second entry.
  ASSERT_EQ(human_manager->set_nickname(seat(0), "Again", me), 1);
  EXPECT_EQ(r->nicknames().size(), 11u);
  ASSERT_EQ(human_manager->rename_nickname(seat(15), "Renamed", me), 1);
  EXPECT_STREQ(HUMAN_MANAGER::get_nickname(seat(15), me), "Renamed");
  ASSERT_EQ(human_manager->rename_nickname(seat(30), "Nobody", me), 1);  // none: nothing
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(seat(30), me), 0);
  // Clearing keeps the rest sorted and findable; clearing one without any changes nothing.
  EXPECT_EQ(human_manager->clear_nickname(seat(15), me), 1);
  EXPECT_EQ(human_manager->clear_nickname(seat(15), me), 0);
  EXPECT_EQ(r->nicknames().size(), 10u);
  for (int p : {0, 11, 12, 14, 16, 20}) EXPECT_EQ(HUMAN_MANAGER::has_nickname(seat(p), me), 1) << p;
  EXPECT_EQ(r->nickname_capacity(), 20);
  // A reused record keeps no nickname at any seat, also at seats that never had one.
  human_manager->set_nickname(seat(12), "Other", seat(38));
  human_manager->remove_staff_nickname(seat(12));
  for (int p : {39, 38, 37, 35}) EXPECT_EQ(HUMAN_MANAGER::has_nickname(seat(12), seat(p)), 0) << p;
  EXPECT_EQ(human_manager->set_nickname(nullptr, "x", me), 0);
  EXPECT_EQ(human_manager->clear_nickname(nullptr, me), 0);
}

TEST_F(HumanSeats, ANewSeatHasItsFoldersAndDefaults) {
  const STAFF* me = seat(39);
  HUMAN_MANAGER_RECORD* r = human_manager->record(me);
  char folder[GAME_PATH_SIZE];
  ASSERT_EQ(user_folder_path("training", folder, sizeof folder), 1);
  EXPECT_STREQ(human_manager->get_folder(me, RECENT_FILE_TRAINING), folder);
  ASSERT_EQ(user_folder_path("tactics", folder, sizeof folder), 1);
  for (int t = 0; t < HUMAN_TEAM_SLOTS; ++t) {
    EXPECT_STREQ(r->team_slots[t].tactics_folder, folder);
    EXPECT_EQ(+r->team_slots[t].team_option_a, 1);
    EXPECT_EQ(+r->team_slots[t].squad_selection[49], -1);
  }
  EXPECT_EQ(human_manager->get_folder(me, 9), std::string(r->print_folder));
  EXPECT_EQ(+human_manager->get_squad_view_settings(me)->view_24, 1395233);
  EXPECT_EQ(human_manager->get_negotiation_contract(me)->club, -1);
  EXPECT_EQ(human_manager->get_commentary_speed(me), DEFAULT_COMMENTARY_SPEED);
  human_manager->set_commentary_speed(40, me);
  EXPECT_EQ(human_manager->get_commentary_speed(me), 40);
  EXPECT_EQ(*human_manager->get_team_option_b(me), 1);
  EXPECT_EQ(human_manager->get_bid_in_progress(me)->get(), nullptr);
}
