// The coach and physio report requests drawn and answered headless: the rows toggled,
// Select All, Confirm offered only with a choice, Cancel, and one report a chosen coach
// (one for the physio).
#include <gtest/gtest.h>

#include <vector>

#include "../game/menubar_fixture.h"
#include "database/database.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/coach.h"
#include "screens/staff_report_screens.h"

namespace {
// Puts real staff of the database into the posts of seat 0's club for one test. SetUp saves the
// club's eight staff links before overwriting them, and TearDown writes them back before the news
// and the menubar world go.
class StaffReportScreens : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    set_drawing_seat(seat(0));
    create_news();
    // Three people with staff data: an assistant and two coaches; a player of the club.
    std::vector<STAFF*> staff;
    // Takes up to six people with non-player data and leaves the last 16 table entries out. Five
    // are needed: one assistant, two coaches and two physios.
    for (int32_t i = 0; i < db_staff_count - 16 && staff.size() < 6; ++i)
      if (non_player_data_of(&db_staff[i])) staff.push_back(&db_staff[i]);
    ASSERT_GE(staff.size(), 5u);
    // He must have player data and no non-player data, so he cannot be one of the staff picked
    // above.
    for (int32_t i = 0; i < db_staff_count - 16 && !player; ++i)
      if (player_data_of(&db_staff[i]) && !non_player_data_of(&db_staff[i])) player = &db_staff[i];
    ASSERT_NE(player, nullptr);
    player->club = club->id;
    saved_assistant = club->assistant_manager;
    for (int k = 0; k < 5; ++k) saved_coaches[k] = club->coaches[k];
    for (int k = 0; k < 3; ++k) saved_physios[k] = club->physios[k];
    club->assistant_manager = staff[0]->id;
    club->coaches[0] = staff[1]->id;
    club->coaches[1] = staff[2]->id;
    // The unused posts are emptied, because the test counts rows: the assistant and two coaches
    // make exactly three.
    for (int k = 2; k < 5; ++k) club->coaches[k] = NO_LINK;
    club->physios[0] = staff[3]->id;
    club->physios[1] = staff[4]->id;
    club->physios[2] = NO_LINK;
    for (int k = 0; k < 5; ++k) {
      staff[static_cast<std::size_t>(k)]->club = club->id;
      // people keeps the order of the posts: 0 is the assistant, 1 and 2 the coaches, 3 and 4 the
      // physios.
      people.push_back(staff[static_cast<std::size_t>(k)]);
    }
  }
  void TearDown() override {
    club->assistant_manager = saved_assistant;
    for (int k = 0; k < 5; ++k) club->coaches[k] = saved_coaches[k];
    for (int k = 0; k < 3; ++k) club->physios[k] = saved_physios[k];
    destroy_news();
    MenubarTest::TearDown();
  }
  // Counts the seat's news of one type in category 0; the tests compare totals, so a second
  // opening must leave the first total unchanged.
  int reports(int32_t type) const {
    int n = 0;
    for (const NEWS_ITEM& i : news->copy_category(seat(0), 0)) n += i.type == type;
    return n;
  }
  CLUB* club = nullptr;
  STAFF* player = nullptr;
  std::vector<STAFF*> people;
  LINK saved_assistant = NO_LINK, saved_coaches[5] = {}, saved_physios[3] = {};
};
}  // namespace

TEST_F(StaffReportScreens, TheCoachesChosenEachFileAReport) {
  ASSERT_EQ(open_coach_report_screen(player, people[1]), 1);
  draw();
  EXPECT_GE(widget_text("Request Coach Report"), 0);
  EXPECT_GE(widget(STAFF_REPORT_ROW + 2), 0) << "three rows";
  EXPECT_LT(widget(STAFF_REPORT_ROW + 3), 0);
  EXPECT_GE(widget(STAFF_REPORT_CONFIRM), 0) << "the default coach is chosen";
  // His row again: nobody chosen, and Confirm is not offered.
  ASSERT_EQ(command(STAFF_REPORT_ROW + 1), SCREEN_REDRAW);
  draw();
  EXPECT_LT(widget(STAFF_REPORT_CONFIRM), 0);
  // Select All marks the three rows and the next command takes row 0 off again, which leaves two
  // chosen and so two reports.
  ASSERT_EQ(command(STAFF_REPORT_SELECT_ALL), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(command(STAFF_REPORT_ROW + 0), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(command(STAFF_REPORT_CONFIRM), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(reports(NEWS_COACH_REPORT), 2) << "one a chosen coach";
  // Cancel files nothing.
  ASSERT_EQ(open_coach_report_screen(player, people[0]), 1);
  draw();
  ASSERT_EQ(command(STAFF_REPORT_CANCEL), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(reports(NEWS_COACH_REPORT), 2);
  // Without a player the opening is refused with 0.
  EXPECT_EQ(open_coach_report_screen(nullptr, people[0]), 0);
}

TEST_F(StaffReportScreens, OnePhysioReports) {
  ASSERT_EQ(open_physio_report_screen(player, people[3]), 1);
  draw();
  EXPECT_GE(widget_text("Request Physio Report"), 0);
  EXPECT_LT(widget(STAFF_REPORT_SELECT_ALL), 0);
  // The screen opened on people[3], who holds row 0. Picking row 1 still ends in one report, so a
  // physio choice replaces the earlier one where coaches add up.
  ASSERT_EQ(command(STAFF_REPORT_ROW + 1), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(command(STAFF_REPORT_CONFIRM), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(reports(NEWS_PHYSIO_REPORT), 1);
  EXPECT_EQ(open_physio_report_screen(player, nullptr), 0);
}
