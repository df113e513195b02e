// A new England game's human manager of a Premier club puts a request to his board on the
// meeting dialog; the board's answer comes back as his news.
#include <gtest/gtest.h>

#include <vector>

#include "../game/screen_fixture.h"
#include "comp/key_nation.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/auto_setup.h"
#include "game/comp_creators.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "platform/textutil.h"
#include "screens/board_meeting.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {

class MeetingGame : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    reset_game_registry();
    ASSERT_TRUE(load_world_database(KV_ENGLAND_WORLD));
    for (int32_t n = 0; n < db_nation_count; ++n)
      db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~NATION_SELECTED);
    db_nations[idx::ENGLAND].activity = static_cast<uint8_t>(db_nations[idx::ENGLAND].activity | NATION_SELECTED);
    start_nation = idx::ENGLAND;
    current_date.set_date(1, 0, 2000, -1);
    seed_random(7);
    register_comp_hooks();
    ASSERT_TRUE(create_key_nation_table());
    ASSERT_EQ(create_new_game(), 1);
  }
  void TearDown() override {
    set_drawing_seat(nullptr);
    screen_manager.reset();
    destroy_game(0);
    reset_game_registry();
    ScreenTest::TearDown();
  }
};

TEST_F(MeetingGame, ARequestOnTheDialogReachesTheBoardWhoseAnswerIsNews) {
  CLUB* club = nullptr;
  for (int32_t i = 0; i < db_club_count && !club; ++i)
    if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION) club = &db_clubs[i];
  ASSERT_NE(club, nullptr);
  ASSERT_EQ(seat_auto_setup_manager_at(club, 0), 1);
  const STAFF* manager = club_manager(club);
  ASSERT_NE(manager, nullptr);
  set_drawing_seat(manager);
  ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  ASSERT_EQ(open_board_meeting_screen(club), 1);
  draw();
  const int first = screen_manager.get_param(MEETING_SLOT_FIRST_LINE);
  ASSERT_GE(first, 0);
  // Two picks: only the last goes to the board.
  EXPECT_EQ(event(first + 2), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(event(first + 4), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_NE(manager_manager, nullptr);
  const uint8_t asked = manager_manager->job(club)->board_requests;
  EXPECT_EQ(command(BOARD_MEETING_CONFIRM), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+manager_manager->job(club)->board_requests, asked + 1);
  std::vector<int32_t> answered;
  for (const NEWS_ITEM& item : news->copy_category(manager, 0))
    if (item.type == NEWS_BOARD_ANSWER && item.params[0] == club->id) answered.push_back(+item.params[1]);
  EXPECT_EQ(answered, std::vector<int32_t>{5});
}

}  // namespace
