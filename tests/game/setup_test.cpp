// The main menu: its buttons, the "-load" option read once and bounded, the deletion that
// touches only saved games of the save folder, a damaged save that leaves the menu where it
// was, and the Disk Full and No Memory screens.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "database/database.h"
#include "database/index_globals.h"
#include "game/file_screens.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/message_dialogs.h"
#include "game/setup.h"
#include "game/setup_screens.h"
#include "game/setup_helpers.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/gui_utils.h"
#include "platform/network.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "screen_fixture.h"

namespace {

namespace fs = std::filesystem;

// The screens under test read globals that outlive a single test: the configuration, the network
// flag and the flag for an existing game. SetUp and TearDown both put the two flags back to the
// same values, so a test may change them freely. A new global that a test alters belongs in both
// places.
class MainMenu : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game_config = new GAME_CONFIG();
    game_config->settings_saved = 1;
    // The folder name is relative, while the folder itself is made under the test's directory. The
    // two meet only while the current folder is that directory, so tests that delete or load files
    // hold a Cwd.
    std::snprintf(game_config->save_folder, sizeof game_config->save_folder, "%s", "saves");
    fs::create_directories(dir.file("saves"));
    game_config->save();
    network_available = 1;
    game_exists = 0;
  }
  void TearDown() override {
    clear_dialog_result();
    destroy_game(0);
    screen_manager.free_history();
    network_available = 1;
    game_exists = 0;
    ScreenTest::TearDown();
  }
  // A saved-game archive of the kind at the path.
  static void write_archive(const std::string& path, int kind) {
    // Four bytes under one entry give an archive that has a kind but holds no usable game. The
    // deletion tests need only the kind, and the damaged-save test relies on the rest being
    // absent. Callers pass 22 for a saved game and 23 for a quick-start archive.
    ZFILE* z = zopen(path.c_str(), "general.dat", ZIP_APPEND, kind, 3);
    // A fatal assertion returns only from this helper, so the calling test still runs on after the
    // failure is recorded.
    ASSERT_NE(z, nullptr);
    const char bytes[4] = {1, 2, 3, 4};
    zwrite(bytes, 1, sizeof bytes, z);
    zclose(z);
  }
  std::string saves(const char* name) const { return dir.file((std::string("saves/") + name).c_str()); }
  // The current folder is the test's, so that "saves" is found where the game looks.
  struct Cwd {
    // The old folder is stored before the body changes it, and the destructor puts it back even
    // when an ASSERT leaves the test early. As a local of the test body it ends before TearDown,
    // so the process has left the test's directory by then.
    explicit Cwd(const std::string& to) : from(fs::current_path()) { fs::current_path(to); }
    ~Cwd() { fs::current_path(from); }
    fs::path from;
  };
};

}  // namespace

TEST(LoadOption, IsReadOnceBoundedAndQuotedOrUpToABlank) {
  struct Case {
    const char* line;
    bool taken;
    const char* path;
  } cases[] = {
      {"-windowed -load \"my saves/game one.sav\" -nosound", true, "my saves/game one.sav"},
      {"-load my saves/game.sav", true, "my"},
      {"-load   game.qst", true, "game.qst"},
      {"-nosound", false, ""},
      {"-load", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The call removes the option from the line it is given, so each case works on a writable
    // copy.
    char line[100];
    std::snprintf(line, sizeof line, "%s", c.line);
    char path[GAME_PATH_SIZE];
    EXPECT_EQ(take_load_option(line, path, sizeof path), c.taken);
    if (c.taken) {
      EXPECT_STREQ(path, c.path);
    }
    // This holds for refused cases too: a bare "-load" yields no path and returns false, yet it is
    // still taken out of the line.
    EXPECT_EQ(std::strstr(line, "-load"), nullptr) << "honoured once";
  }
  // The path has 20 characters and needs 21 bytes with its terminator, against a buffer of 8. The
  // option is refused rather than cut to a shorter path that would name another file.
  char line[] = "-load abcdefghijklmnop.sav";
  char small[8];
  EXPECT_FALSE(take_load_option(line, small, sizeof small)) << "a path longer than its buffer is ignored";
}

TEST_F(MainMenu, NineButtonsAndNetworkPlayGreyedWithoutTheNetwork) {
  ASSERT_EQ(screen_manager.open_screen(draw_main_menu, setup_menu_event), 1);
  draw();
  // The loop counts through the action values, so it covers a button only while its action lies
  // between these two.
  for (int32_t action = SETUP_START_NEW_GAME; action <= SETUP_WEB_SITES; ++action)
    EXPECT_GE(widget(action), 0) << action;
  network_available = 0;
  draw();
  EXPECT_LT(widget(SETUP_NETWORK_PLAY), 0);
  // Without the network the button no longer carries its action, so it has to be found by its text
  // instead.
  const int greyed = widget_text("Network Play");
  ASSERT_GE(greyed, 0);
  EXPECT_EQ(d().guios[greyed].action, 0);
  // Greyed, it still reads on its own fill.
  EXPECT_GE(contrast_ratio(d().guios[greyed].colour3, d().guios[greyed].colour1), READABLE_CONTRAST);
  EXPECT_TRUE(d().guios[greyed].style & BOX_FILL);
  expect_labels_fit("main_menu");
}

TEST_F(MainMenu, AFirstRunOpensTheSettingsBeforeTheMenuCanBeUsed) {
  ASSERT_EQ(screen_manager.open_screen(draw_main_menu, setup_menu_event), 1);
  // Parameter 0 set to 1 is what sends the menu to the settings; the event that follows names no
  // button.
  screen_manager.set_param(0, 1);
  draw();
  EXPECT_EQ(event(-1), SCREEN_REDRAW);
  EXPECT_EQ(screen_manager.front_seat().entry_count, 2) << "the settings are stacked over the menu";
}

TEST_F(MainMenu, OnlyASavedGameOfTheSaveFolderIsDeleted) {
  Cwd here(dir.path());
  write_archive(saves("game.sav"), 22);
  write_archive(saves("quick.qst.sav"), 23);
  write_text(saves("notes.txt"), "notes");
  // This archive has the same kind and extension as one that may be deleted, so only its place can
  // be the ground for refusing it.
  write_archive(dir.file("outside.sav"), 22);
  fs::create_directories(saves("folder.sav"));
  EXPECT_EQ(delete_saved_game(saves("quick.qst.sav").c_str()), 0) << "a quick-start archive";
  EXPECT_EQ(delete_saved_game(saves("notes.txt").c_str()), 0);
  EXPECT_EQ(delete_saved_game(dir.file("outside.sav").c_str()), 0);
  EXPECT_EQ(delete_saved_game(saves("folder.sav").c_str()), 0);
  EXPECT_EQ(delete_saved_game(saves("missing.sav").c_str()), 0);
  // The path begins inside the save folder and climbs out again, so comparing only the start of
  // the text would let it through.
  EXPECT_EQ(delete_saved_game((saves("") + "../outside.sav").c_str()), 0);
  EXPECT_TRUE(fs::exists(dir.file("outside.sav")));
  // The one accepted deletion shows that the zeros above come from the rules and not from a
  // function that refuses everything.
  EXPECT_EQ(delete_saved_game(saves("game.sav").c_str()), 1);
  EXPECT_FALSE(fs::exists(saves("game.sav")));
}

TEST_F(MainMenu, AFailedDeletionSaysUnableToDelete) {
  Cwd here(dir.path());
  // Folder and extension are both right here, so only the contents can make the deletion fail.
  write_text(saves("notes.sav"), "not an archive");
  ASSERT_EQ(screen_manager.open_screen(draw_main_menu, setup_menu_event), 1);
  // The result is planted as if the file browser had just closed with this file chosen. The
  // resuming flag then makes the menu's next event pick it up, and it is cleared again before the
  // menu is drawn.
  set_dialog_result(DIALOG_DELETE_FILE, FILE_BROWSER_CHOSEN, saves("notes.sav").c_str());
  screen_manager.resuming = 1;
  EXPECT_EQ(event(-1), SCREEN_REDRAW);
  screen_manager.resuming = 0;
  draw();
  EXPECT_GE(widget_text("Unable To Delete"), 0);
  EXPECT_TRUE(fs::exists(saves("notes.sav")));
}

TEST_F(MainMenu, ADamagedSaveLeavesTheMenuWithoutAHalfMadeGame) {
  Cwd here(dir.path());
  write_archive(saves("broken.sav"), 22);
  ASSERT_EQ(screen_manager.open_screen(draw_main_menu, setup_menu_event), 1);
  BoxRecorder boxes;
  EXPECT_EQ(enter_loaded_game(saves("broken.sav").c_str(), 0, 0), SCREEN_REDRAW);
  EXPECT_EQ(boxes.count(), 1u) << "the load says what went wrong, once";
  // A load that fails partway must leave no nation table behind, or the menu would sit over a
  // half-filled database.
  EXPECT_EQ(db_nations, nullptr);
  EXPECT_EQ(restored_game, 0);
  EXPECT_STREQ(game_config->save_name, "broken") << "the next restore offers it";
  EXPECT_EQ(screen_manager.front_seat().entry_count, 1) << "the menu is where it was";
}

TEST_F(MainMenu, TheFailureScreensNameTheMountPointAndTheirReason) {
  struct Case {
    int reason;
    bool disk;
    const char* words;
  } cases[] = {
      {FAILURE_CREATE, true, "to create the game"},   {FAILURE_RESTORE, true, "to restore the game"},
      {FAILURE_SAVE, false, "to save the game"},      {7, false, "to continue the game"},
  };
  // The menu bar of a seat that had a game asks for its managers, of whom there are none.
  BoxRecorder boxes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    // With the history emptied, each failure screen opens with nothing beneath it, which is why
    // its OK button answers SCREEN_CONTINUE.
    screen_manager.free_history();
    ASSERT_EQ(c.disk ? open_disk_full_screen(c.reason) : open_no_memory_screen(c.reason), 1);
    draw();
    std::string shown;
    // The bar between texts keeps a phrase from matching across two boxes, so the words must stand
    // together in one.
    for (int i = 0; i < d().guio_count; ++i) shown += std::string(d().guios[i].text) + "|";
    EXPECT_NE(shown.find(c.words), std::string::npos) << shown;
    if (c.disk) {
      EXPECT_NE(shown.find(std::string("Drive ") + mount_point_of(".") + ":"), std::string::npos) << shown;
    }
    EXPECT_EQ(command(c.disk ? DISK_FULL_OK : NO_MEMORY_OK), SCREEN_CONTINUE) << "not stacked: the seat is done";
  }
  // With a game in place and a screen already open, the same failure screen is stacked, and its OK
  // button closes just that layer.
  game_exists = 1;
  screen_manager.free_history();
  ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  ASSERT_EQ(open_disk_full_screen(FAILURE_SAVE), 1);
  EXPECT_EQ(screen_manager.is_current_stacked(), 1);
  draw();
  EXPECT_EQ(command(DISK_FULL_OK), SCREEN_CLOSE_STACKED);
}

TEST(MountPoint, IsAFolderAboveOrAtThePath) {
  const std::string mount = mount_point_of(".");
  ASSERT_FALSE(mount.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: "/"
  // against "/home/a" gives 0, while "/mnt" gives npos.
  EXPECT_EQ(fs::current_path().string().rfind(mount, 0), 0u) << mount;
}

TEST_F(MainMenu, StartNewGameMakesAGameOfTheLanguagesNationAndManagerStatusGoesOn) {
  ScopedEnv data("KV3_DATA", std::string(KV_DATA_BUILD) + "/data");
  ScopedEnv tactics("KV3_TACTICS", std::string(KV_DATA_BUILD) + "/data");
  ASSERT_EQ(screen_manager.open_screen(draw_main_menu, setup_menu_event), 1);
  draw();
  EXPECT_EQ(command(SETUP_START_NEW_GAME), SCREEN_REDRAW);
  ASSERT_NE(db_nations, nullptr);
  EXPECT_EQ(start_nation, idx::ENGLAND);
  ASSERT_EQ(screen_manager.front_seat().current->draw, draw_league_selection);
  // One nation: Next creates the game, and Add Manager opens over Manager Status.
  draw();
  EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW);
  EXPECT_EQ(game_running, 1);
  ASSERT_EQ(screen_manager.front_seat().current->draw, draw_enter_name);
  // The next line reads through this pointer, so a missing screen underneath must stop the test
  // here.
  ASSERT_NE(screen_manager.front_seat().current->prev, nullptr);
  EXPECT_EQ(screen_manager.front_seat().current->prev->draw, draw_manager_status);
  draw();
  EXPECT_EQ(command(NAME_CANCEL), SCREEN_CLOSE_STACKED);
  // The command only returns the answer; the test closes the top screen itself, and Manager Status
  // then receives the next command.
  close_top();
  draw();
  EXPECT_EQ(command(STATUS_FINISH), SCREEN_CONTINUE) << "no manager: the game runs in demo mode";
}

// The screens of a new game (England's divisions and clubs among them) fit every label in
// either font setting.
TEST_F(MainMenu, TheScreensOfANewGameFitTheirLabelsInEitherFontSetting) {
  ScopedEnv data("KV3_DATA", std::string(KV_DATA_BUILD) + "/data");
  ScopedEnv tactics("KV3_TACTICS", std::string(KV_DATA_BUILD) + "/data");
  ASSERT_EQ(screen_manager.open_screen(draw_main_menu, setup_menu_event), 1);
  draw();
  EXPECT_EQ(command(SETUP_START_NEW_GAME), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_enter_name);
  expect_labels_fit("enter_name");
  ASSERT_EQ(screen_manager.open_screen(draw_select_team, select_team_event), 1);
  // Parameters belong to the screen in front, so the nation is set after the screen is opened and
  // before its labels are measured.
  screen_manager.set_param(0, start_nation);
  expect_labels_fit("select_team");
}

// The network menus' own rules, without opening a network: names from the network are
// cut to their 50 characters, Next without a name only redraws, a changed list redraws.
TEST(NetworkMenus, ANameFromTheNetworkIsCutToItsFiftyCharactersAndTerminated) {
  const std::string long_name(80, 'n');
  // Filling the whole buffer leaves no zero byte in it, so the comparison below passes only if the
  // call writes the terminator itself.
  std::memset(network_game_name, 'x', sizeof network_game_name);
  set_network_game_name(long_name.c_str(), long_name.size());
  EXPECT_EQ(std::string(network_game_name), std::string(NETWORK_GAME_NAME_SIZE, 'n'));
  char unterminated[NETWORK_NAME_SIZE];
  std::memset(unterminated, 'u', sizeof unterminated);
  set_network_game_name(unterminated, sizeof unterminated);
  EXPECT_EQ(std::strlen(network_game_name), std::size_t(NETWORK_GAME_NAME_SIZE));
  // The size is an upper bound: the copy stops at the terminator after seven characters although
  // 50 are allowed.
  set_network_game_name("LAN Cup", 50);
  EXPECT_STREQ(network_game_name, "LAN Cup");
  set_network_game_name(nullptr, 50);
  EXPECT_STREQ(network_game_name, "");
}

TEST_F(MainMenu, NextWithoutANameOnlyRedrawsAndBackLeavesTheNameScreen) {
  ASSERT_EQ(screen_manager.open_screen(draw_network_menu, network_menu_event), 1);
  draw();
  EXPECT_EQ(command(NETWORK_START), SCREEN_REDRAW);
  EXPECT_EQ(screen_manager.front_seat().current->event, network_game_name_event);
  EXPECT_EQ(screen_manager.get_param(0), 0);
  network_game_name[0] = 0;
  // The button press is fed in through pending_action, which lives in the shared screen manager
  // and so is cleared at the end.
  screen_manager.pending_action = SCREEN_FORWARD;
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(network_game, 0);
  screen_manager.pending_action = SCREEN_BACK;
  EXPECT_EQ(event(-1), SCREEN_BACK);
  EXPECT_EQ(screen_manager.network, nullptr);
  screen_manager.pending_action = 0;
}

TEST_F(MainMenu, TheJoinScreenRedrawsWhenTheListChanged) {
  ASSERT_EQ(screen_manager.open_screen(blank_draw, join_network_game_event), 1);
  screen_manager.set_param(0, 2);  // two games were shown; without a network there are none
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  // A shown count of 0 agrees with the empty list, so the redraw below can come only from pressing
  // Next without a name.
  screen_manager.set_param(0, 0);
  network_game_name[0] = 0;
  screen_manager.pending_action = SCREEN_FORWARD;
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  screen_manager.pending_action = 0;
}

TEST_F(MainMenu, SeedAndNoNetworkFromTheCommandLine) {
  // The test makes neither level of this path, so preparing the state has to create the parent
  // folder as well.
  ScopedEnv qstart("KV3_QSTART", dir.file("made/qstart"));
  {
    ScopedCommandLine line("-windowed -seed 1234 -nonetwork");
    prepare_setup_state();
    EXPECT_EQ(game_id, 1234);
    EXPECT_EQ(network_available, 0);
    EXPECT_EQ(current_date.get_year(), 2000);
    EXPECT_EQ(save_version_id, CURRENT_SAVE_VERSION);
    EXPECT_TRUE(fs::is_directory(dir.file("made/qstart"))) << "the quick-start folder is made";
  }
  // The first run left the flag at 0, and it must start at 1 to show that a command line without
  // "-nonetwork" leaves it alone.
  network_available = 1;
  ScopedCommandLine line("-seed");
  prepare_setup_state();
  EXPECT_EQ(network_available, 1);
  // The earlier run left 1234 in place, so a "-seed" without a number must still replace the old
  // value.
  EXPECT_NE(game_id, 1234);
}
