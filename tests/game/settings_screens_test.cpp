// Game Settings: what each mode lets change, Cancel and Ok, Reset, the language's nation;
// Hall of Fame: its 20 rows, the View and File menus, the text export.
#include "game/settings_screens.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "club/hall_of_fame.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/file_screens.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "people/human_manager.h"
#include "screen_fixture.h"
#include "state/game_globals.h"

namespace {

namespace fs = std::filesystem;

// Runs the settings screen on a real configuration file. SetUp saves a fresh game_config so that
// there are bytes to compare, and lays a blank screen underneath, so the settings open as a
// stacked screen and Ok or Cancel answers SCREEN_CLOSE_STACKED. The tests call the screen's event
// directly and only get that code back; no monitor takes the screen away, so a test that opens the
// settings again first frees the history and puts a new blank screen down.
class Settings : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game_config = new GAME_CONFIG();
    game_config->save();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
  void TearDown() override {
    screen_manager.free_history();
    ScreenTest::TearDown();
  }
  // The widget of a choice: its action and value.
  static int choice(int32_t action, int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == value) return i;
    return -1;
  }
  // Whether a choice is shown (with or without action) by its value.
  static const GUIO* shown(int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].user_value2 == value && d().guios[i].text[0]) return &d().guios[i];
    return nullptr;
  }
  std::string cfg_bytes() const { return file_text(dir.file(GAME_CONFIG_FILE_NAME)); }
};

TEST_F(Settings, EachModeLetsChangeWhatItMay) {
  // What is expected to be clickable in each mode. The currency flag stands for the auto save
  // choice as well, as the two are locked together.
  struct Case {
    int mode;
    bool database, currency, sound;
  };
  // The database and stored matches are fixed in a running game; on a remote seat the
  // language, currency and auto save too. The rest can always change.
  for (const Case& c : {Case{0, true, true, true}, Case{1, true, true, true}, Case{2, false, true, true},
                        Case{3, false, false, true}}) {
    ASSERT_EQ(open_game_settings(c.mode), 1);
    draw();
    // The test has to ask for the option that is not in force: the one in force has no action in
    // any mode, so choice() would give -1 for it and say nothing about the mode. With
    // OPTION_DATABASE_MAXIMUM set it looks for OPTION_DATABASE_NORMAL, and the other way round.
    const uint32_t other_database =
        (game_config->flags & OPTION_DATABASE_MAXIMUM) ? OPTION_DATABASE_NORMAL : OPTION_DATABASE_MAXIMUM;
    const uint32_t other_sound = (game_config->flags & OPTION_SOUND_ON) ? OPTION_SOUND_OFF : OPTION_SOUND_ON;
    EXPECT_EQ(choice(SETTINGS_OPTION, static_cast<int32_t>(other_database)) >= 0, c.database) << c.mode;
    EXPECT_NE(shown(static_cast<int32_t>(other_database)), nullptr) << "greyed, still shown";
    EXPECT_EQ(choice(SETTINGS_OPTION, static_cast<int32_t>(other_sound)) >= 0, c.sound) << c.mode;
    EXPECT_EQ(choice(SETTINGS_CURRENCY, 6) >= 0, c.currency) << c.mode;
    EXPECT_EQ(choice(SETTINGS_AUTO_SAVE, 90) >= 0, c.currency) << c.mode;
    // The option in force answers nothing.
    EXPECT_EQ(choice(SETTINGS_OPTION, static_cast<int32_t>(game_config->flags & (OPTION_SOUND_ON | OPTION_SOUND_OFF))),
              -1);
    shot(("settings_mode" + std::to_string(c.mode)).c_str());
    EXPECT_EQ(command(SETTINGS_CANCEL), SCREEN_CLOSE_STACKED);
    // Dropping the whole history and stacking a new blank screen gives each mode the same starting
    // point.
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
}

TEST_F(Settings, CancelLeavesTheFileAsItWasAndOkStoresTheChanges) {
  // The file's bytes are compared whole, so a change to any stored setting would show. They must
  // not be empty, or two failed reads would pass as equal.
  const std::string before = cfg_bytes();
  ASSERT_FALSE(before.empty());
  const uint32_t flags = game_config->flags;
  ASSERT_EQ(open_game_settings(SETTINGS_MAIN_MENU), 1);
  draw();
  const uint32_t other_backgrounds =
      (flags & OPTION_BACKGROUNDS_ON) ? OPTION_BACKGROUNDS_OFF : OPTION_BACKGROUNDS_ON;
  // Each choice is looked up again after draw(), because drawing resets the display and builds the
  // widget list anew; an index from an earlier drawing may name another widget.
  EXPECT_EQ(event(choice(SETTINGS_OPTION, static_cast<int32_t>(other_backgrounds))), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(event(choice(SETTINGS_CURRENCY, 6)), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(event(choice(SETTINGS_AUTO_SAVE, 90)), SCREEN_REDRAW_AGAIN);
  draw();
  // Three choices have been made by now and the live flags are still the old ones, so the changes
  // must be held apart until Ok.
  EXPECT_EQ(game_config->flags, flags) << "only the working copy changed";
  EXPECT_EQ(command(SETTINGS_CANCEL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(cfg_bytes(), before);
  EXPECT_EQ(game_config->flags, flags);

  screen_manager.free_history();
  ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  // The second round makes the background and auto save choices again, this time closing with Ok,
  // so the way of closing is what makes the difference to the file.
  ASSERT_EQ(open_game_settings(SETTINGS_MAIN_MENU), 1);
  draw();
  event(choice(SETTINGS_OPTION, static_cast<int32_t>(other_backgrounds)));
  draw();
  event(choice(SETTINGS_AUTO_SAVE, 90));
  draw();
  EXPECT_EQ(command(SETTINGS_OK), SCREEN_CLOSE_STACKED);
  EXPECT_NE(game_config->flags & other_backgrounds, 0u);
  // One click on the 90 entry has to store two things: the flag that turns periodic saving on and
  // the number of days beside it.
  EXPECT_NE(game_config->flags & OPTION_AUTO_SAVE_EVERY, 0u);
  EXPECT_EQ(game_config->auto_save_days, 90);
  EXPECT_NE(cfg_bytes(), before);
}

TEST_F(Settings, ResetPutsTheDefaultsOnTheWorkingCopy) {
  ASSERT_EQ(open_game_settings(SETTINGS_MAIN_MENU), 1);
  draw();
  // The defaults are worked out on a copy, so the live configuration stays untouched and the
  // screen can't pick them up from there.
  GAME_CONFIG defaults(*game_config);
  defaults.set_defaults();
  // Takes the print option that is not the default. Choosing it makes a difference that Reset has
  // to undo; with the default itself the test would pass without Reset doing anything.
  const uint32_t other = (defaults.flags & OPTION_PRINT_BOTH) ? OPTION_PRINT_FILE : OPTION_PRINT_BOTH;
  event(choice(SETTINGS_OPTION, static_cast<int32_t>(other)));
  draw();
  EXPECT_NE(shown(static_cast<int32_t>(other))->action, SETTINGS_OPTION) << "now in force";
  EXPECT_EQ(command(SETTINGS_RESET), SCREEN_REDRAW_AGAIN);
  draw();
  // The option can be clicked again, which means it is no longer the one in force.
  EXPECT_EQ(choice(SETTINGS_OPTION, static_cast<int32_t>(other)) >= 0, true) << "back to the default";
}

// The master password is typed into a field that shows stars, kept as its digest on Ok
// only; an empty entry keeps it, Reset asks for none; another machine's seat has no field.
TEST_F(Settings, TheMasterPasswordIsTypedMaskedAndKeptOnOk) {
  ASSERT_EQ(set_master_password(""), 1);
  // The cases run in order and each starts with the password the last one left. Cancel drops the
  // first "Master", Ok in the second stores it, and the next three keep it: an empty entry, a
  // Reset on a remote seat, and a Reset that is cancelled. The last one, Reset with Ok, removes
  // it. Moving a case changes what the later ones should expect.
  struct Case {
    int mode;
    const char* typed;  // null: no field on this screen
    bool reset;
    int32_t close;
    bool set_after;
  } cases[] = {{SETTINGS_MAIN_MENU, "Master", false, SETTINGS_CANCEL, false},
               {SETTINGS_FIRST_RUN, "Master", false, SETTINGS_OK, true},
               {SETTINGS_IN_GAME, "", false, SETTINGS_OK, true},
               {SETTINGS_REMOTE_SEAT, nullptr, true, SETTINGS_OK, true},
               {SETTINGS_MAIN_MENU, "", true, SETTINGS_CANCEL, true},
               {SETTINGS_MAIN_MENU, "", true, SETTINGS_OK, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << (c.typed ? c.typed : "-") << " " << c.close);
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
    ASSERT_EQ(open_game_settings(c.mode), 1);
    draw();
    const int field = choice(SETTINGS_MASTER_PASSWORD, 0);
    ASSERT_EQ(field >= 0, c.typed != nullptr);
    if (c.typed) {
      // The reference is good only until the next draw(), which rebuilds the widget list.
      GUIO& g = d().guios[field];
      EXPECT_TRUE(g.kind & GUIO_EDIT_MASK);
      EXPECT_STREQ(g.text, "") << "the entry starts empty";
      ASSERT_NE(g.bound_text, nullptr);
      // The text goes into the buffer bound to the field, cut to its capacity, in place of real
      // key presses; the event for the field then takes it up.
      std::snprintf(g.bound_text, g.bound_capacity, "%s", c.typed);
      EXPECT_EQ(event(field), SCREEN_REDRAW_AGAIN);
      draw();
      shot("settings_master_password");
    }
    if (c.reset) {
      EXPECT_EQ(command(SETTINGS_RESET), SCREEN_REDRAW_AGAIN);
      draw();
    }
    EXPECT_EQ(command(c.close), SCREEN_CLOSE_STACKED);
    EXPECT_EQ(master_password_set(), c.set_after);
    if (c.set_after) {
      // Upper and lower case count: the same word with a small m is refused.
      EXPECT_TRUE(master_password_matches("Master"));
      EXPECT_FALSE(master_password_matches("master"));
    }
  }
  ASSERT_EQ(set_master_password(""), 1);
}

// Before a game (modes 0 and 1) a language change selects the language's nation for the
// next new game; from a running game it leaves the nations alone.
TEST_F(Settings, ALanguageChangeBeforeAGameSelectsItsNation) {
  NATION nations[2] = {};
  NATION* saved_nations = db_nations;
  const int32_t saved_count = db_nation_count, saved_england = idx::ENGLAND;
  db_nations = nations;
  db_nation_count = 2;
  idx::ENGLAND = 1;
  for (int mode : {SETTINGS_MAIN_MENU, SETTINGS_IN_GAME}) {
    // Set again on each pass, since the end of the pass before put the real nations back.
    db_nations = nations;
    nations[0].activity = NATION_SELECTED;
    nations[1].activity = 0;
    ASSERT_EQ(open_game_settings(mode), 1);
    draw();
    // The language row shows only with two languages; its entry is put in by hand.
    const int16_t english = d().add_guio(GUIO_CLICKABLE, 10, 10, 50, 30, 0, 0, 0, 0, 0, 0, 1, 0, "English", 0,
                                         SETTINGS_LANGUAGE, LANGUAGE_ENGLISH, -1);
    EXPECT_EQ(event(english), SCREEN_REDRAW_AGAIN);
    // From the main menu the selection moves from record 0 to record 1; in a running game both
    // keep the values set above.
    const bool reselected = mode == SETTINGS_MAIN_MENU;
    EXPECT_EQ(+nations[1].activity, reselected ? NATION_SELECTED : 0) << mode;
    EXPECT_EQ(+nations[0].activity, reselected ? 0 : NATION_SELECTED) << mode;
    db_nations = saved_nations;  // the saves of Cancel would reload the names of this stand-in world
    draw();
    command(SETTINGS_CANCEL);
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
  db_nations = saved_nations;
  db_nation_count = saved_count;
  idx::ENGLAND = saved_england;
}

TEST_F(Settings, TheDefaultLeagueIsTheLanguagesNationAlone) {
  NATION nations[2] = {};
  NATION* saved_nations = db_nations;
  const int32_t saved_count = db_nation_count, saved_england = idx::ENGLAND;
  db_nations = nations;
  db_nation_count = 2;
  idx::ENGLAND = 1;
  // The other nation starts with two bits set. Both have to go, so a version that cleared only
  // NATION_SELECTED would leave NATION_BACKGROUND and fail.
  nations[0].activity = NATION_SELECTED | NATION_BACKGROUND;
  ASSERT_EQ(current_language, LANGUAGE_ENGLISH);
  EXPECT_EQ(select_default_league(), 1);
  EXPECT_EQ(+nations[0].activity, 0);
  EXPECT_EQ(+nations[1].activity, NATION_SELECTED);
  EXPECT_EQ(start_nation, 1);
  EXPECT_EQ(leagues_in_use, 1);
  // The count is still 2 here, so it is the null table alone that makes the call report one box
  // and return 0.
  db_nations = nullptr;
  {
    BoxRecorder boxes;
    EXPECT_EQ(select_default_league(), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  db_nations = saved_nations;
  db_nation_count = saved_count;
  idx::ENGLAND = saved_england;
}

// Every label fits its widget in both font settings: the setting is on this screen.
TEST_F(Settings, EveryLabelFitsInEitherFontSetting) {
  for (const int mode : {0, 2, 3}) {
    ASSERT_EQ(open_game_settings(mode), 1);
    // No draw() is needed before this, as the helper draws the screen itself for each font
    // setting.
    expect_labels_fit("settings_fit_mode" + std::to_string(mode));
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
}

// Gives each test its own hall of fame file and points the save folder at the same temporary
// directory, so an exported text lands where the test can read it. The dialog result is cleared
// before and after, or a file chosen in one test could be taken as an answer in the next. The
// screens are freed before the table they show is deleted.
class HallOfFameScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    hall_of_fame = new HALL_OF_FAME(dir.file("hall_of_fame.bin").c_str());
    game_config = new GAME_CONFIG();
    std::snprintf(game_config->save_folder, sizeof game_config->save_folder, "%s", dir.path().c_str());
    clear_dialog_result();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
  void TearDown() override {
    screen_manager.free_history();
    delete hall_of_fame;
    hall_of_fame = nullptr;
    game_exists = 0;
    clear_dialog_result();
    ScreenTest::TearDown();
  }
  // Fills the first places of one section; sections lie one after another, HALL_OF_FAME_PLACES
  // entries each. Scores fall by one from 1000, so the rows are already in ranking order and each
  // score occurs once: fill(7, 7) ends with "Manager 7" at 994. A count above HALL_OF_FAME_PLACES
  // would run into the next section.
  static void fill(int table, int count) {
    for (int i = 0; i < count; ++i) {
      HALL_OF_FAME_ENTRY& e = hall_of_fame->entries[table * HALL_OF_FAME_PLACES + i];
      std::snprintf(e.name, sizeof e.name, "Manager %d", i + 1);
      std::snprintf(e.team, sizeof e.team, "Kickvale Athletic");
      e.entry_time = 1000000000 + i;
      e.score = static_cast<uint32_t>(1000 - i);
    }
  }
  static int count_text(const char* text) {
    int n = 0;
    for (int i = 0; i < d().guio_count; ++i) n += std::strcmp(d().guios[i].text, text) == 0;
    return n;
  }
};

TEST_F(HallOfFameScreen, TwentyRowsWithDashesForTheEmptyPlaces) {
  // Only section 7 is filled, and the screen opens on another one, so all 20 rows show dashes at
  // first. After the switch 20 - 7 = 13 are left.
  fill(7, 7);
  ASSERT_EQ(open_hall_of_fame(), 1);
  draw();
  EXPECT_EQ(count_text("------"), 20);
  // The View menu's English League entry.
  int english = -1;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == HALL_OF_FAME_SECTION && d().guios[i].user_value2 == 7) english = i;
  ASSERT_GE(english, 0);
  EXPECT_EQ(event(english), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(count_text("------"), 13);
  EXPECT_EQ(count_text("  Manager 7"), 1);
  EXPECT_EQ(count_text("1000"), 1);
  EXPECT_GE(widget_text("English League"), 0);
  shot("hall_of_fame");
}

TEST_F(HallOfFameScreen, EveryLabelFitsInEitherFontSetting) {
  fill(0, 20);
  ASSERT_EQ(open_hall_of_fame(), 1);
  expect_labels_fit("hall_of_fame");
}

TEST_F(HallOfFameScreen, MergeInIsGreyedWhileAGameExists) {
  for (uint8_t exists : {uint8_t{0}, uint8_t{1}}) {
    game_exists = exists;
    ASSERT_EQ(open_hall_of_fame(), 1);
    BoxRecorder boxes;  // the bar of a game without a world reports its missing seats
    draw();
    // Searched by hand because entry() skips widgets without an action, and a greyed entry has
    // exactly that.
    int merge = -1;  // menu entries are indented for their marks
    for (int i = 0; i < d().guio_count; ++i)
      if (std::string(d().guios[i].text).ends_with("Merge In")) merge = i;
    ASSERT_GE(merge, 0);
    EXPECT_EQ(d().guios[merge].action, exists ? 0 : HALL_OF_FAME_MERGE);
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
}

TEST_F(HallOfFameScreen, SaveAsTextWritesTheChosenFile) {
  fill(0, 3);
  ASSERT_EQ(open_hall_of_fame(), 1);
  draw();
  // Saving doesn't write yet: it stacks the file browser on top, and the next command goes to the
  // browser.
  EXPECT_EQ(command(HALL_OF_FAME_SAVE_TEXT), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), file_browser_draw);
  draw();
  EXPECT_EQ(command(4), SCREEN_CLOSE_STACKED);  // Ok on the offered "hall_of_fame.txt"
  // Closing the browser runs the hall of fame's event again with resuming set, and that second
  // call writes the file under the chosen name.
  EXPECT_EQ(close_top(), SCREEN_REDRAW_AGAIN);
  const std::string text = file_text(dir.file("hall_of_fame.txt"));
  EXPECT_NE(text.find("January - December"), std::string::npos);
  // rfind with position 0 can only match at the very start, so this checks how the file begins.
  // The part of the row after the team is left open.
  EXPECT_EQ(text.rfind("Hall of Fame\n\nJanuary - December\n\n1st,Manager 1,Kickvale Athletic,", 0), 0u);
  EXPECT_NE(text.find("3rd,Manager 3,Kickvale Athletic,"), std::string::npos);
  // The answer has been used up, so a later resume won't export again.
  EXPECT_EQ(dialog_result.pending, 0);
}

}  // namespace
