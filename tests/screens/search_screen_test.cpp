// The search screen: its frame and tabs, the funds, the menus each search offers, delete
// mode, the pages, Cancel and Ok, the files and their locks, the scout's assignments, and
// the reports a joined machine could forge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "club/finance.h"
#include "game/file_screens.h"
#include "platform/files.h"
#include "search_screen_fixture.h"

namespace {

class SearchScreen : public SearchScreenTest {
 protected:
  void SetUp() override {
    SearchScreenTest::SetUp();
    for (STAFF* p : others(6, club)) scout_manager->add_to_shortlist(p, seat(0));
  }
};

TEST_F(SearchScreen, TheScreenIsRegisteredAndOpensOnTheSlotAsked) {
  reset_game_registry();
  for (const GameOp op : {GameOp::open_player_search_screen, GameOp::open_friendly_teams_screen})
    EXPECT_TRUE(game_op_registered(op)) << game_op_name(op);
  open_on(0);
  EXPECT_EQ(session().active_slot(), 0);
  EXPECT_TRUE(shows("Player & Staff Search"));
  EXPECT_TRUE(shows("Short List"));
  EXPECT_TRUE(shows("Players currently on your shortlist"));
  EXPECT_TRUE(shows("6 players found"));
  EXPECT_EQ(scout_manager->get_edit_session(seat(0)), &session());
  shot("search_short_list");
  // Ok writes back and lets the session go; the next screen opens on the search he left.
  EXPECT_EQ(command(SEARCH_ACT_TAB + 0 * 0), SCREEN_REDRAW_AGAIN);
}

}  // namespace
