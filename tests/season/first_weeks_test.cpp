// A new player's first weeks in the game itself: the README's auto-setup game, the match
// engine on, runs headless through sixty days. Every stop shows his news and Continue Game
// goes on; no box comes and the game does not end by itself; the window's close box then
// asks as Exit Game does (its Yes by its text: the news lists its headlines under action 2).
#include <gtest/gtest.h>

#include <string>

#include "support/file_text.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

TEST(FirstWeeks, TheAutoSetupGamePlaysSixtyDaysAndTheCloseBoxAsksToExit) {
  TempDir prefs, folder;
  write_text(folder.file("auto_setup.cfg"),
             "FOREGROUND_LEAGUES=ENG,SCANDINAVIA\nBACKGROUND_LEAGUES=ALL\nDATABASE=NORMAL\nMATCH_STATS=NORMAL\n"
             "LANGUAGE=ENG_UK\nENABLE_MATCH_ENGINE=YES\nENABLE_COMPUTER_BIDS=YES\nON_HOLIDAY=NO\n");
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  // The first-run settings, sixty days, the close box, Yes, and the save before exit.
  const Exit e = run_game({}, {{"KV_HEADLESS", "1"}, {"KV3_PREFS", prefs.path().c_str()}, {"KV3_DATA", data.c_str()},
                               {"QM_DATA", data.c_str()}, {"KV3_TACTICS", data.c_str()}, {"KV3_PICTURES", nullptr},
                               {"KV3_SOUNDS", nullptr}, {"LC_ALL", "C"}, {"KV_SCRIPT", "?#41;play:60;close;Yes;Ok"}},
                          folder.path(), prefs.file("output.txt"));
  EXPECT_EQ(e.code, 0) << e.output;
  const std::size_t from = e.output.find("play 60 days");
  ASSERT_NE(from, std::string::npos) << e.output;
  const std::string days = e.output.substr(from);
  EXPECT_NE(days.find("played 60 days"), std::string::npos) << days;
  EXPECT_EQ(days.find("[Error]"), std::string::npos) << days;
  EXPECT_NE(days.find("close\nkv0001: step 3: Yes\nkv0001: step 4: Ok"), std::string::npos) << days;
  EXPECT_FALSE(file_text(folder.file("auto setup game.sav")).empty());
}

}  // namespace
