// Auto-setup files on the keys world: the league keys with codes and region words, the
// later line winning, the options and the language; the quick-start game they make and
// the manager an entered game gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/club_standing.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "game/game_objects.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/staff.h"
#include "game/auto_setup.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/setup.h"
#include "game/setup_screens.h"
#include "game/setup_helpers.h"
#include "people/human_manager.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "game_fixture.h"
#include "../database/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// England's leagues as competitions of the test's own, so that its clubs are of note.
class AutoSetupLeague : public COMP {
 public:
  // It keeps a state file as a running game's subsystems do, which a save packs.
  explicit AutoSetupLeague(COMP_RECORD* record) {
    // A null record leaves the competition with id -1 instead of reading through the pointer.
    record_id = record ? record->id : -1;
    write_text(std::string(temp_folder()) + "/league.tmp", "league");
  }
  // Both answers are the same whatever club is asked about, so a test that needs real tables or
  // memberships can't get them from this class.
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};
const char* const kAutoSetupLeagues[] = {"ENG_PRM", "ENG_FIRST", "ENG_SECOND", "ENG_THIRD", "ENG_CONF"};

// Tests feed setup lines or whole files to the game and then read the globals they change. The
// world, the environment and the competition classes are set up per test, while the parsed choices
// collect in one object that successive calls share.
class AutoSetup : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world = built_world(dir, "world", "keys.txt");
    // The game's data folder holds the world and the language database.
    fs::copy_file(fs::path(KV_DATA_BUILD) / "data" / "language.ldb", fs::path(world) / "language.ldb");
    // The variables are held in optionals because their paths aren't known until the test folder
    // exists. As members they outlast TearDown, so the game is destroyed while they still point at
    // the test's folders.
    data.emplace("KV3_DATA", world);
    qstart.emplace("KV3_QSTART", dir.file("qstart"));
    fs::create_directories(dir.file("qstart"));
    game_config = new GAME_CONFIG();
    game_config->save();
    // The factory ignores its first argument and hands on the record, so one class serves the five
    // names.
    for (const char* name : kAutoSetupLeagues)
      register_comp_class(name, [](int16_t, COMP_RECORD* record) -> COMP* { return new AutoSetupLeague(record); });
    // Tests begin with no world in memory, and the league lines load it. Anything that reads
    // db_nations or the idx globals therefore has to come after apply().
    destroy_game(0);
    start_nation = -1;
    leagues_in_use = selected_leagues = 0;
  }
  // The game goes first, while the classes its competitions were made from are still registered.
  void TearDown() override {
    destroy_game(0);
    reset_comp_classes();
    screen_manager.reset();
    GameTest::TearDown();
  }
  // Applies the lines in order; 0 when one of them failed.
  int apply(const std::vector<std::string>& lines) {
    for (const std::string& text : lines) {
      // The parser takes a writable char*, so each line goes into a buffer of its own, closed with
      // a zero byte.
      std::vector<char> line(text.begin(), text.end());
      line.push_back(0);
      // Stopping here doesn't undo the earlier lines: what they put in choices and in the globals
      // stays.
      if (!apply_auto_setup_line(line.data(), choices)) return 0;
    }
    return 1;
  }
  std::string write(const char* name, const std::string& text) {
    const std::string path = dir.file(name);
    write_text(path, text);
    return path;
  }
  // The walk goes up by index, so an expected list has to pass through sorted() before it is
  // compared. The test is on one bit, so a nation with further flags counts too.
  static std::vector<int32_t> selected() {
    std::vector<int32_t> out;
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (db_nations[n].activity & NATION_SELECTED) out.push_back(n);
    return out;
  }
  static std::vector<int32_t> sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  std::string world;
  std::optional<ScopedEnv> data, qstart;
  AUTO_SETUP_CHOICES choices;
};

// This is a function, not a constant, because the indices are read when it is called, after the
// world is loaded. Norway isn't in the list, so a case that expects it also shows that the
// SCANDINAVIA word added nothing.
std::vector<int32_t> europe() {
  return {idx::ENGLAND, idx::SCOTLAND, idx::NORTHERN_IRELAND, idx::REPUBLIC_OF_IRELAND, idx::WALES,   idx::FRANCE,  idx::SPAIN,
          idx::ITALY,   idx::GERMANY,  idx::HOLLAND,          idx::BELGIUM,             idx::PORTUGAL, idx::TURKEY, idx::GREECE};
}

// The outer loop runs over the key-nation table, so the order of the argument doesn't matter. An
// empty list gives -1, the value start_nation is reset to.
int32_t first_in_table(const std::vector<int32_t>& nations) {
  for (const KEY_NATION& entry : key_nations)
    if (std::find(nations.begin(), nations.end(), entry.nation) != nations.end()) return entry.nation;
  return -1;
}

}  // namespace

TEST_F(AutoSetup, LeagueValuesByCodesAndRegionWords) {
  // Expected nations by the globals, read once the lines have loaded the world.
  using Nations = std::vector<int32_t> (*)();
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Nations selected;
    Nations start;  // its first: the first in the key-nation table
  };
  const std::vector<Case> cases = {
      {"a code then Europe", {"FOREGROUND_LEAGUES=ENG,EUROPE"}, europe, europe},
      {"Scandinavia then Europe: the first region of the table decides",
       {"FOREGROUND_LEAGUES=SCANDINAVIA,EUROPE"}, europe, europe},
      {"Europe later without a comma does not count", {"FOREGROUND_LEAGUES = SCO EUROPE"},
       [] { return std::vector<int32_t>{idx::SCOTLAND}; }, [] { return std::vector<int32_t>{idx::SCOTLAND}; }},
      {"Norway and Northern Ireland have their own codes", {"FOREGROUND_LEAGUES=NOR"},
       [] { return std::vector<int32_t>{idx::NORWAY}; }, [] { return std::vector<int32_t>{idx::NORWAY}; }},
      {"background then foreground selects", {"BACKGROUND_LEAGUES=SCO,WAL", "FOREGROUND_LEAGUES=WAL"},
       [] { return std::vector<int32_t>{idx::WALES}; }, [] { return std::vector<int32_t>{idx::WALES}; }},
      {"the extra division keeps a nation selected", {"FOREGROUND_LEAGUES=FRA", "BACKGROUND_LEAGUES=FRA"},
       [] { return std::vector<int32_t>{idx::FRANCE}; }, [] { return std::vector<int32_t>{idx::FRANCE}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, nations selected by one case would still be selected in the next.
    destroy_game(0);
    start_nation = -1;
    // This has to come before the expected lists are called, since they read the indices of the
    // loaded world.
    ASSERT_EQ(apply(c.lines), 1);
    EXPECT_EQ(selected(), sorted(c.selected()));
    EXPECT_EQ(start_nation, first_in_table(c.start()));
  }
  // With the Minimum database a nation whose flags are exactly selected is demoted.
  destroy_game(0);
  game_config->set_option(OPTION_DATABASE_MINIMUM);
  ASSERT_EQ(apply({"DATABASE=MINIMUM", "FOREGROUND_LEAGUES=FRA,ITA", "BACKGROUND_LEAGUES=ITA"}), 1);
  // Italy gets a foreground line and then a background line and ends as background, while France
  // has just the foreground line and stays selected. In the last case of the table above, without
  // this option, the same pair of lines left France selected.
  EXPECT_EQ(selected(), std::vector<int32_t>{idx::FRANCE});
  // The unary plus makes a temporary int of the field, so the macro compares and prints a number
  // and binds no reference to the field itself.
  EXPECT_EQ(+db_nations[idx::ITALY].activity, NATION_BACKGROUND);
  // Two leagues are in use, France selected and Italy in the background, and one of them is
  // selected.
  EXPECT_EQ(leagues_in_use, 2);
  EXPECT_EQ(selected_leagues, 1);
}

TEST_F(AutoSetup, OptionsSwitchesAndTheLanguage) {
  // The result is 1 although "no" and KLINGON have no effect: a value that isn't recognised
  // doesn't make its line fail.
  ASSERT_EQ(apply({"DATABASE=MAXIMUM", "MATCH_STATS=SMALL", "ENABLE_MATCH_ENGINE=NO", "ENABLE_COMPUTER_BIDS=no",
                   "ON_HOLIDAY=YES", "LANGUAGE=KLINGON"}),
            1);
  EXPECT_NE(game_config->flags & OPTION_DATABASE_MAXIMUM, 0u);
  EXPECT_NE(game_config->flags & 0x400u, 0u);
  EXPECT_EQ(match_engine_enabled, 0);
  EXPECT_EQ(ENABLE_COMPUTER_BIDS, 1) << "the values are compared in their case";
  EXPECT_EQ(choices.on_holiday, 1);
  EXPECT_EQ(game_config->language, 0) << "an unknown keyword leaves the language";
  // Where language 1 isn't installed, this half is passed over without failing the test.
  if (is_language_available(1)) {
    ASSERT_EQ(apply({"LANGUAGE=ENG_US"}), 1);
    EXPECT_EQ(game_config->language, 1);
  }
  // The switch is a global that this fixture doesn't set, so the test turns it on again for those
  // that follow.
  match_engine_enabled = 1;
}

TEST_F(AutoSetup, AFileWithoutASelectedNationOrUnreadableGivesZero) {
  {
    // The recorder lasts for this block alone. The missing file has to raise exactly one box, and
    // the two files below are read without a recorder.
    BoxRecorder boxes;
    EXPECT_EQ(read_auto_setup_file(dir.file("missing.cfg").c_str(), choices), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  // The file is readable and its line is valid, yet the result is 0, because a background league
  // selects no nation.
  EXPECT_EQ(read_auto_setup_file(write("bg.cfg", "BACKGROUND_LEAGUES=ENG\n").c_str(), choices), 0);
  // A comment may fill a line or follow a value; neither stops England from being selected.
  EXPECT_EQ(read_auto_setup_file(write("fg.cfg", "# a comment\nFOREGROUND_LEAGUES=ENG # England\n").c_str(), choices),
            1);
}

TEST_F(AutoSetup, AQuickStartGameIsStoredWithTag23AndNoManager) {
  const std::string path = write("england.cfg", "FOREGROUND_LEAGUES=ENG\nON_HOLIDAY=YES\n");
  // With a name as second argument the game is stored as <name>.qst in the quick-start folder and
  // then destroyed. With null, as in the next test, it stays in memory and is entered.
  ASSERT_EQ(run_auto_setup_file(path.c_str(), "england"), 1);
  const std::string qst = dir.file("qstart/england.qst");
  ASSERT_TRUE(fs::exists(qst));
  EXPECT_EQ(zarchive_tag(qst.c_str()), 23);
  EXPECT_EQ(db_nations, nullptr) << "the game is destroyed again";

  // Quick-started from the menu: Manager Status with Add Manager over it, and unsaved.
  ASSERT_EQ(screen_manager.open_screen(draw_main_menu, setup_menu_event), 1);
  EXPECT_EQ(enter_loaded_game(qst.c_str(), 1, 0), SCREEN_REDRAW);
  // The nations were null before the call, so finding them here shows that the stored file was
  // loaded.
  ASSERT_NE(db_nations, nullptr);
  EXPECT_EQ(fresh_game, 1);
  EXPECT_EQ(game_saved, 0);
  ASSERT_EQ(screen_manager.front_seat().current->draw, draw_enter_name);
  // The check guards the next line, which reads through prev.
  ASSERT_NE(screen_manager.front_seat().current->prev, nullptr);
  EXPECT_EQ(screen_manager.front_seat().current->prev->draw, draw_manager_status);
}

TEST_F(AutoSetup, AnEnteredGameGetsOneManagerBornIn1965AtAClubOfNote) {
  const std::string path = write("auto.cfg", "FOREGROUND_LEAGUES=ENG\nON_HOLIDAY=YES\n");
  ASSERT_EQ(run_auto_setup_file(path.c_str(), nullptr), 1);
  ASSERT_NE(human_manager, nullptr);
  STAFF* manager = nullptr;
  for (int seat = 0; seat < HUMAN_MANAGER::RECORD_COUNT; ++seat) {
    // The human managers hold the last RECORD_COUNT staff records: seat 0 is at db_staff_count -
    // RECORD_COUNT and the last seat at db_staff_count - 1.
    STAFF& p = db_staff[db_staff_count - HUMAN_MANAGER::RECORD_COUNT + seat];
    if (p.seat_state == SEAT_ACTIVE) {
      // The pointer is still null at the first active seat, so a second active seat fails here.
      EXPECT_EQ(manager, nullptr) << "one manager";
      manager = &p;
    }
  }
  ASSERT_NE(manager, nullptr);
  const DATE born = manager->birth_date;
  EXPECT_EQ(born.get_year(), 1965);
  // Days of the year count from 0, so this is 1 January.
  EXPECT_EQ(born.get_day_of_year(), 0);
  const CLUB* club = club_at(manager->club);
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(+club->nation, idx::ENGLAND);
  EXPECT_TRUE(is_club_of_note(club));
  EXPECT_EQ(+manager->nationality, idx::ENGLAND);
  EXPECT_EQ(human_manager->is_on_holiday(manager), 1);
  EXPECT_EQ(game_saved, 1);
  EXPECT_STREQ(game_config->save_name, "auto setup game");
  // The draw ends when no club qualifies.
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity = 0;
  // With the activity of all nations cleared no club can be drawn, and -1 reports that.
  EXPECT_EQ(choose_auto_setup_club(), -1);
}
