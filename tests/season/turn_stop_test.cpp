// A turn stops for the human manager: the auto-setup game (engine off, at his desk) opens
// on his news at the first stop, the Messages tab answers, Continue reads what is unread
// and then ends the turn, and the next stop a week on shows his news again.
#include <gtest/gtest.h>

#include <string>

#include "support/file_text.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

TEST(TurnStop, TheFirstStopShowsHisNewsAndContinueEndsTheTurnOnceItIsRead) {
  TempDir prefs, folder;
  write_text(folder.file("auto_setup.cfg"),
             "FOREGROUND_LEAGUES=ENG\nBACKGROUND_LEAGUES=NONE\nDATABASE=NORMAL\nMATCH_STATS=NORMAL\n"
             "LANGUAGE=ENG_UK\nENABLE_MATCH_ENGINE=NO\nENABLE_COMPUTER_BIDS=YES\nON_HOLIDAY=NO\n");
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  // Messages is a tab of the news screen only. Continue reads an unread item a press (after
  // the answer an item owes, whose screen has not joined and opens nothing), then ends the
  // turn; eight days on, the stop shows his news again.
  const Exit e = run_game({}, {{"KV_HEADLESS", "1"}, {"KV3_PREFS", prefs.path().c_str()}, {"KV3_DATA", data.c_str()},
                               {"QM_DATA", data.c_str()}, {"KV3_TACTICS", data.c_str()}, {"KV3_PICTURES", nullptr},
                               {"KV3_SOUNDS", nullptr}, {"LC_ALL", "C"},
                               {"KV_SCRIPT", "?#41;Messages;#1000;?#3;#1000;?#3;#1000;?#3;play:8;Messages;close;Yes;Ok"}},
                          folder.path(), prefs.file("output.txt"));
  EXPECT_EQ(e.code, 0) << e.output;
  EXPECT_NE(e.output.find("played 8 days\nkv0001: step 9: Messages"), std::string::npos) << e.output;
  EXPECT_EQ(e.output.find("[Error]"), std::string::npos) << e.output;
}

}  // namespace
