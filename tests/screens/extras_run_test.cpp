// The game itself, headless from its main menu: Game Credits and Web Sites open, Back
// leaves each, and Exit Game ends the program with 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

TEST(MainMenuExtras, CreditsAndWebSitesOpenAndTheGameEndsWithZero) {
  TempDir prefs, own_shots;
  const char* shot_dir = std::getenv("KV_SHOT_DIR");
  const std::string shots = shot_dir && *shot_dir ? shot_dir : own_shots.path();
  const std::string shot = shots + "/main_menu_extras.png";
  const Exit e = run_game({"-screenshot", shot},
                          {{"KV_HEADLESS", "1"},
                           {"KV3_PREFS", prefs.path().c_str()},
                           {"KV3_PICTURES", nullptr},
                           {"KV3_SOUNDS", nullptr},
                           {"LC_ALL", "C"},
                           {"KV_SCRIPT", "?Ok;Game Credits;Back;Web Sites;Back;#1026;#2"}},
                          KV_DATA_BUILD, prefs.file("output.txt"));
  EXPECT_EQ(e.code, 0) << e.output;
  for (const char* step : {"step 1: Game Credits", "step 3: Web Sites", "step 6: #2"})
    EXPECT_NE(e.output.find(step), std::string::npos) << step << "\n" << e.output;
  EXPECT_EQ(e.output.find("Error"), std::string::npos) << e.output;
  // The shots of the credits and of the web sites, each taken as its Back is clicked.
  for (const char* name : {"main_menu_extras_2.png", "main_menu_extras_4.png"})
    EXPECT_TRUE(fs::exists(shots + "/" + name)) << name;
}
