// A new England game's human manager of a Premier club puts a request to his board on the
// meeting dialog, whose answer comes back as his news; and before the season's first round
// his division asks his squad numbers through the news, which he gives on their screen.
#include <gtest/gtest.h>

#include <vector>

#include "../game/screen_fixture.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/squad_manager.h"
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
#include "screens/club_screens.h"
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
  // The human manager of the first Premier club, drawn for.
  void seat_premier_manager() {
    for (int32_t i = 0; i < db_club_count && !club; ++i)
      if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION) club = &db_clubs[i];
    ASSERT_NE(club, nullptr);
    ASSERT_EQ(seat_auto_setup_manager_at(club, 0), 1);
    manager = club_manager(club);
    ASSERT_NE(manager, nullptr);
    set_drawing_seat(manager);
  }
  CLUB* club = nullptr;
  const STAFF* manager = nullptr;
};

TEST_F(MeetingGame, ARequestOnTheDialogReachesTheBoardWhoseAnswerIsNews) {
  ASSERT_NO_FATAL_FAILURE(seat_premier_manager());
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

// Two weeks before the first round the Premier Division's day sends news 24 to the human
// manager's club; its Respond opens the squad numbers screen, where a number taken away,
// Auto, Submit and Yes leave every number fixed and the item answered.
TEST_F(MeetingGame, TheSeasonsSquadNumbersAreAskedAndGivenThroughTheNews) {
  ASSERT_NO_FATAL_FAILURE(seat_premier_manager());
  auto* league = dynamic_cast<LEAGUE*>(comp_object(idx::ENGLISH_PREMIER_DIVISION));
  ASSERT_NE(league, nullptr);
  ASSERT_NE(squad_manager, nullptr);
  ASSERT_TRUE(squad_manager->club_uses_squad_numbers(club));
  current_date = league->round_date(0).subtract_days(14);
  league->daily_update(current_date, 1);
  NEWS_ITEM asked;
  for (const NEWS_ITEM& item : news->copy_category(manager, 0))
    if (item.type == NEWS_SQUAD_NUMBERS && item.params[0] == club->id) asked = item;
  ASSERT_EQ(asked.type, NEWS_SQUAD_NUMBERS);
  char label[64] = "";
  NEWS::Opener respond = nullptr;
  news->get_action(&asked, manager, label, sizeof label, &respond);
  ASSERT_NE(respond, nullptr);
  EXPECT_STREQ(label, "Respond");

  ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  ASSERT_EQ(respond(manager, asked.key), 1);
  draw();
  // His numbers stand pending: a click on a strip number takes it from its holder.
  STAFF* holder = nullptr;
  for (int k = 0; k < CLUB_SQUAD_SIZE && !holder; ++k)
    if (STAFF* p = staff_at(club->squad[k]); p && squad_manager->get_squad_number(p, club) > 0) holder = p;
  ASSERT_NE(holder, nullptr);
  const int n = squad_manager->get_squad_number(holder, club);
  int cell = -1;
  for (int i = 0; i < d().guio_count && cell < 0; ++i)
    if (d().guios[i].action == NUMBERS_NUMBER && d().guios[i].user_value2 == n &&
        d().guios[i].parent != screen_manager.get_param(SQUAD_NUMBERS_SLOT_AREA))
      cell = i;
  use(cell);
  EXPECT_EQ(squad_manager->get_squad_number(holder, club), 0);
  ASSERT_EQ(command(NUMBERS_AUTO), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(NUMBERS_SUBMIT), SCREEN_REDRAW);
  draw();
  const int yes = widget_text("Yes");
  ASSERT_GE(yes, 0);
  EXPECT_EQ(event(yes), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(close_top(), SCREEN_CLOSE_STACKED);
  int fixed = 0;
  // The squad's virtual players (past the people table) keep their own numbers.
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (STAFF* p = staff_at(club->squad[k]); player_data_of(p) && p->id < db_staff_count) {
      EXPECT_LE(squad_manager->get_squad_number(p, club), 0);
      fixed += squad_manager->get_squad_number(p, club) < 0;
    }
  EXPECT_GE(fixed, 11);
  EXPECT_LT(squad_manager->get_squad_number(holder, club), 0);
  NEWS_ITEM answered;
  ASSERT_TRUE(news->find_item(manager, asked.key, &answered));
  EXPECT_EQ(+answered.params[1], 1);
  EXPECT_EQ(news->get_action(&answered, manager, label, sizeof label, &respond), 0);
}

}  // namespace
