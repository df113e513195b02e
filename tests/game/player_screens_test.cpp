// A player's walks through the game's own screens, headless, in the README's auto-setup
// game of England (the match engine on; seed 5 seats him at Bramstow Rovers, whose first
// match is a friendly at Finlee Thistle on 22 July). Each walk is
// a script of clicks that the game carries out as a player's; a step whose widget never
// comes ends the run with 1, so a walk that ends with the close box's Exit and the save
// before it (0) took every step.
#include <gtest/gtest.h>

#include <string>

#include "support/file_text.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

struct Walk {
  Exit exit;
  std::string steps;  // the log from the first step of the walk on
};

// The first-run settings, the walk, then the close box, Yes, and Ok on the save before exit.
Walk walk(const std::string& script) {
  TempDir prefs, folder;
  write_text(folder.file("auto_setup.cfg"),
             "FOREGROUND_LEAGUES=ENG\nBACKGROUND_LEAGUES=NONE\nDATABASE=NORMAL\nMATCH_STATS=NORMAL\n"
             "LANGUAGE=ENG_UK\nENABLE_MATCH_ENGINE=YES\nENABLE_COMPUTER_BIDS=YES\nON_HOLIDAY=NO\n");
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  const std::string steps = "?#41;" + script + ";close;Yes;Ok";
  Walk w;
  w.exit = run_game({"-seed", "5"},
                    {{"KV_HEADLESS", "1"}, {"KV3_PREFS", prefs.path().c_str()}, {"KV3_DATA", data.c_str()},
                     {"QM_DATA", data.c_str()}, {"KV3_TACTICS", data.c_str()}, {"KV3_PICTURES", nullptr},
                     {"KV3_SOUNDS", nullptr}, {"LC_ALL", "C"}, {"KV_SCRIPT", steps.c_str()}},
                    folder.path(), prefs.file("output.txt"));
  const std::size_t from = w.exit.output.find("kv0001: step 1: ");
  w.steps = from == std::string::npos ? w.exit.output : w.exit.output.substr(from);
  return w;
}

void expect_whole(const Walk& w) {
  EXPECT_EQ(w.exit.code, 0) << w.steps;
  EXPECT_EQ(w.steps.find("[Error]"), std::string::npos) << w.steps;
  EXPECT_NE(w.steps.find("close\nkv0001: step"), std::string::npos) << w.steps;
}

// He starts a bid for a player of another club and, without answering it, goes through his
// manager pop-up to his own squad and lists a player of his: the bid he left does not
// stay behind (he lists him from the player's Contract page), so Save Game opens its file browser (Cancel), Back goes back through the
// screens he saw (the other club's player, whose bid he may start again), and the close
// box asks to exit.
TEST(PlayerScreens, ADialogLeftThroughTheMenuBarStaysNotBehind) {
  const Walk w = walk(
      "play:1;^Competitions;^England;English Second Division;Whinton Rovers;#2007;^Action;Approach To Buy;"
      "^#1045;#2005;#2007;Contract;^Action;Set Transfer Status;This player is transfer listed;Set;"
      "^Game Options;#1022;Cancel;Back;Back;^Action;Approach To Buy;Back");
  expect_whole(w);
}

// At his first match he asks for his tactics soon after the kick-off: they open at the next
// stoppage, not at half time (Ok, and the match waits for him to resume it). At half time
// the match report tells the first half, at full time the whole match.
TEST(PlayerScreens, HisTacticsOpenAtTheNextStoppageAndTheReportTellsWhatWasPlayed) {
  const Walk w = walk(
      "play:Kick Off Match;Kick Off Match;Bramstow Rovers Tactics;Ok;Resume Match;~Re-start Match;Match Report;"
      "~Kick-off;~Half time;Re-start Match;~Continue Game;~Full time;Continue Game");
  expect_whole(w);
}

}  // namespace
