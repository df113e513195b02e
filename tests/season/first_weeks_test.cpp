// A new player's first weeks in the game itself: the README's auto-setup game, the match
// engine on, runs headless through sixty days. Every stop shows his news and Continue Game
// goes on; no box comes and the game does not end by itself; the window's close box then
// asks as Exit Game does (its Yes by its text: the news lists its headlines under action 2).
// His club's matches in those weeks kick off with eleven and a goalkeeper: he picks nobody
// himself, his sheet is his assistant's side, and the assistant completes it again when a
// player of it cannot play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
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
  // Each run plays a game of its own, as a player's would be; the failure names its seed
  // and KV_FIRST_WEEKS_SEED plays that game again.
  const char* replay = std::getenv("KV_FIRST_WEEKS_SEED");
  const long seed = replay ? std::atol(replay) : 1 + static_cast<long>(std::time(nullptr) % 1000000000);
  SCOPED_TRACE("seed " + std::to_string(seed));
  // The first-run settings, sixty days, the close box, Yes, and the save before exit.
  const Exit e = run_game({"-seed" + std::to_string(seed)},
                          {{"KV_HEADLESS", "1"}, {"KV3_PREFS", prefs.path().c_str()}, {"KV3_DATA", data.c_str()},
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
  // Each match the engine played for his club, as the game logged its kick-off.
  int kick_offs = 0;
  for (std::size_t at = days.find(" kicked off with "); at != std::string::npos;
       at = days.find(" kicked off with ", at + 1), ++kick_offs)
    EXPECT_EQ(days.compare(at, 45, " kicked off with 11, a goalkeeper among them\n"), 0)
        << days.substr(days.rfind('\n', at) + 1, 120);
  EXPECT_GE(kick_offs, 1) << days;
}

}  // namespace
