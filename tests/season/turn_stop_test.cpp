// A turn stops for the human manager: the auto-setup game (engine off, at his desk) opens
// on his news at the first stop, the Messages tab answers, Continue reads what is unread
// and then ends the turn, and the next stop a week on shows his news again. The game then
// serves until a terminate signal, which ends it with 0.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/child_process.h"
#include "support/file_text.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Waits until the game has logged the text, or has ended; the wait covers building the
// game and its first days.
bool wait_for_log(ChildProcess& game, const std::string& text) {
  const auto deadline = ChildProcess::Clock::now() + std::chrono::minutes(4);
  while (game.logged().find(text) == std::string::npos && ChildProcess::Clock::now() < deadline)
    if (game.wait_exit(std::chrono::milliseconds(50)) >= 0) break;
  return game.logged().find(text) != std::string::npos;
}

// Starts the auto-setup game (engine off, at his desk) in the folder with the script.
bool start_at_his_desk(const TempDir& prefs, const TempDir& folder, const TempDir& shots, ChildProcess& game,
                       const std::string& script) {
  // A first run writes "game.cfg" (the first-run settings accepted), so that the game's
  // first screen is his first stop.
  EXPECT_EQ(run_game({}, {{"KV_HEADLESS", "1"}, {"KV3_PREFS", prefs.path().c_str()}, {"KV3_PICTURES", nullptr},
                          {"KV3_SOUNDS", nullptr}, {"LC_ALL", "C"}},
                     KV_DATA_BUILD, prefs.file("first_run.txt"))
                .code,
            0)
      << file_text(prefs.file("first_run.txt"));
  if (!fs::exists(prefs.file("game.cfg"))) return false;
  write_text(folder.file("auto_setup.cfg"),
             "FOREGROUND_LEAGUES=ENG\nBACKGROUND_LEAGUES=NONE\nDATABASE=NORMAL\nMATCH_STATS=NORMAL\n"
             "LANGUAGE=ENG_UK\nENABLE_MATCH_ENGINE=NO\nENABLE_COMPUTER_BIDS=YES\nON_HOLIDAY=NO\n");
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  const fs::path here = fs::current_path();
  fs::current_path(folder.path());  // the game starts in the folder of "auto_setup.cfg"
  const bool started = game.start({KV_GAME_PROGRAM, "-screenshot", shots.file("stop.png")},
                         {"KV_HEADLESS=1", "KV3_PREFS=" + prefs.path(), "KV3_DATA=" + data, "QM_DATA=" + data,
                          "KV3_TACTICS=" + data, "LC_ALL=C",
                          "KV_SCRIPT=" + script});
  fs::current_path(here);
  return started;
}

TEST(TurnStop, TheFirstStopShowsHisNewsAndContinueEndsTheTurnOnceItIsRead) {
  TempDir prefs, folder, shots;
  // Messages is a tab of the news screen only. Continue reads an unread item a press (after
  // the answer an item owes: a friendly's invitation opens its screen, which declines it),
  // then ends the turn; eight days on, the stop shows his news, or his club screen when
  // none is unread, and the manager menu's News shows it either way.
  ChildProcess game(folder.file("run"));
  ASSERT_TRUE(start_at_his_desk(prefs, folder, shots, game,
                                "Messages;#1000;?#3;?No;#1000;?#3;?No;#1000;?#3;?No;play:8;^#1001;#1001;Messages;serve"));
  ASSERT_TRUE(wait_for_log(game, "played 8 days\nkv0001: step 11: ^#1001\nkv0001: step 12: #1001\nkv0001: step 13: Messages"))
      << game.story();
  // Serving: only the signal ends it.
  EXPECT_EQ(game.wait_exit(std::chrono::milliseconds(500)), -1) << game.story();
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait_exit(std::chrono::seconds(60)), 0) << game.story();
  EXPECT_EQ(game.logged().find("[Error]"), std::string::npos) << game.story();
  // The first stop's news as its Messages tab is pressed, the next stop's (a week on, where
  // the third Continue is pressed) and the news where Messages is pressed again.
  for (const char* name : {"stop_0.png", "stop_7.png", "stop_13.png"})
    EXPECT_TRUE(fs::exists(shots.file(name))) << name;
}

// A menu bar entry has no place on the screen until its menu is open: the script opens
// the pop-up by its two-line title, the sub-menu inside it by its title, and presses one
// of its entries (an Under-21s list).
TEST(TurnStop, AScriptOpensMenusByTheirTitlesAndPressesAnEntryInside) {
  TempDir prefs, folder, shots;
  ChildProcess game(folder.file("run"));
  ASSERT_TRUE(start_at_his_desk(prefs, folder, shots, game, "^Nations & Clubs;^Under-21s;#1013;serve"));
  ASSERT_TRUE(wait_for_log(game, "step 1: ^Under-21s\nkv0001: step 2: #1013")) << game.story();
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait_exit(std::chrono::seconds(60)), 0) << game.story();
  EXPECT_EQ(game.logged().find("[Error]"), std::string::npos) << game.story();
}

}  // namespace
