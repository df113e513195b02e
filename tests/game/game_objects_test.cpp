// The registry of game objects, its operations and competition classes, and the four orders.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "game/game_objects.h"
#include "match/weather.h"
#include "platform/failure.h"
#include "support/scoped_env.h"
#include "tactics/tactics_manager.h"
#include "support/temp_dir.h"
#include "tools/weathergen/climate_table.h"

namespace {

// Exercises the process-wide registry through which game objects are constructed, saved and
// destroyed and operations are called by enum value, then the competition classes made by name and
// the step lists for creating, destroying, loading and saving a game. Each test starts from a
// freshly reset registry and may then replace single rows or entries. While the fixture lives, the
// registry writes its calls into `log`, so tests can check what was reported as well as what was
// returned.
class GameObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_registry();
    set_game_flow_log(&log);
  }
  // The log is detached first because the vector dies with the fixture. The remaining calls clear
  // globals that a test stopped halfway by an ASSERT could leave for the next one.
  void TearDown() override {
    set_game_flow_log(nullptr);
    destroy_tactics_manager();
    reset_game_registry();
    reset_comp_classes();
  }
  std::vector<std::string> log;
};

// Steps marked COUNT name no object and are skipped. An object without a step has no entry at all,
// so callers must read a missing key as 0.
std::map<GameObject, int> count_objects(const std::vector<GAME_STEP>& steps) {
  std::map<GameObject, int> seen;
  for (const GAME_STEP& s : steps)
    if (s.object != GameObject::COUNT) ++seen[s.object];
  return seen;
}

// Counts the maker's calls, which shows that refused names never reach it.
int g_made = 0;

// The least a COMP needs to be created; it keeps the season so that the test can see the argument
// arrive.
class TestComp : public COMP {
 public:
  TestComp(int16_t season, COMP_RECORD*) : year(season) {}
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  int16_t year;
};

}  // namespace

TEST_F(GameObjectsTest, AnEmptyRowCountsAsDoneAndAnUnregisteredOperationAnswersZero) {
  // A row of an object that has not joined: its construction is done and makes nothing.
  game_object_row(GameObject::FINE) = GAME_OBJECT_ROW{"FINE"};
  EXPECT_EQ(construct_game_object(GameObject::FINE), 1);
  EXPECT_FALSE(game_object_exists(GameObject::FINE));
  destroy_game_object(GameObject::FINE);
  EXPECT_EQ(save_game_object(GameObject::FINE, "folder"), 0);
  EXPECT_EQ(game_op(GameOp::WEATHER_daily_update), 0);
  EXPECT_EQ(game_op(GameOp::MATCH_EVENT_HANDLER_free_config), 0);
  EXPECT_FALSE(game_op_registered(GameOp::MATCH_EVENT_HANDLER_free_config));
  // Calls that find nothing registered are still logged, in call order. Destroying an object that
  // does not exist, and the two queries, add no line.
  EXPECT_EQ(log, (std::vector<std::string>{"construct FINE", "save FINE",
                                           "WEATHER::daily_update", "MATCH_EVENT_HANDLER::free_config"}));
  // Registered, the operation answers for itself with its arguments.
  game_op_entry(GameOp::MATCH_EVENT_HANDLER_free_config) = [](const GAME_ARGS& args) { return args.value + 1; };
  GAME_ARGS args;
  args.value = 41;
  EXPECT_EQ(game_op(GameOp::MATCH_EVENT_HANDLER_free_config, args), 42);
  // The reset drops the entry too: the call that gave 41 + 1 = 42 now gives 0.
  reset_game_registry();
  EXPECT_EQ(game_op(GameOp::MATCH_EVENT_HANDLER_free_config, args), 0);
}

TEST_F(GameObjectsTest, ARegisteredConstructorWithoutObjectFailsAndALandedRowBuildsAndFrees) {
  // Unlike an empty row, which counts as done, a constructor that reports false makes the step
  // fail.
  game_object_row(GameObject::WEATHER).construct = [](const GAME_ARGS&) { return false; };
  EXPECT_EQ(construct_game_object(GameObject::WEATHER), 0);
  // The test sets no row for this object: the one used is already there after the reset in SetUp.
  ASSERT_EQ(construct_game_object(GameObject::TACTICS_MANAGER), 1);
  EXPECT_NE(tactics_manager, nullptr);
  EXPECT_TRUE(game_object_exists(GameObject::TACTICS_MANAGER));
  destroy_game_object(GameObject::TACTICS_MANAGER);
  EXPECT_EQ(tactics_manager, nullptr);
  // Cleared so that the lines of the earlier calls cannot hide one from the second destroy.
  log.clear();
  destroy_game_object(GameObject::TACTICS_MANAGER);  // nothing left: not even a log line
  EXPECT_TRUE(log.empty());
  EXPECT_STREQ(game_object_name(GameObject::MEDIA_PUNDITS), "MEDIA_PUNDITS");
  EXPECT_STREQ(game_op_name(GameOp::STAFF_RECORDS_daily_update), "STAFF_RECORDS::daily_update");
}

TEST_F(GameObjectsTest, CompetitionClassesAreMadeByTheirNameOnly) {
  EXPECT_EQ(make_comp("TEST_LEAGUE", 2000, nullptr), nullptr);
  register_comp_class("TEST_LEAGUE", [](int16_t year, COMP_RECORD* record) -> COMP* {
    ++g_made;
    return new TestComp(year, record);
  });
  EXPECT_TRUE(comp_class_registered("TEST_LEAGUE"));
  COMP* comp = make_comp("TEST_LEAGUE", 2001, nullptr);
  ASSERT_NE(comp, nullptr);
  // The cast holds because the maker registered above creates nothing but TestComp.
  EXPECT_EQ(static_cast<TestComp*>(comp)->year, 2001);
  // The caller owns what make_comp returns.
  delete comp;
  EXPECT_EQ(make_comp("TEST_CUP", 2001, nullptr), nullptr);
  EXPECT_EQ(make_comp(nullptr, 2001, nullptr), nullptr);
  reset_comp_classes();
  EXPECT_EQ(make_comp("TEST_LEAGUE", 2001, nullptr), nullptr);
  // Of the five make_comp calls only the one for 2001 with the class registered reached the maker.
  EXPECT_EQ(g_made, 1);
}

TEST_F(GameObjectsTest, TheOrdersNameEveryObjectOnce) {
  const std::vector<GAME_STEP>& create = create_order();
  ASSERT_EQ(create.size(), 42u);
  // Indexes 0 to 40 carry the numbers 1 to 41; the 42nd step is left out because it carries
  // CREATE_STEP_TOTAL instead.
  for (std::size_t k = 0; k < 41; ++k) EXPECT_EQ(create[k].number, static_cast<int>(k) + 1);
  EXPECT_EQ(create.back().number, CREATE_STEP_TOTAL);
  const auto created = count_objects(create);
  const auto destroyed = count_objects(destroy_order());
  // Walks the enum rather than the counts, so an object missing from an order is noticed as well
  // as a repeated one.
  for (int i = 0; i < GAME_OBJECT_COUNT; ++i) {
    const auto object = static_cast<GameObject>(i);
    // The match day belongs to the slot, not to the creation of a game.
    const int made = created.count(object) ? created.at(object) : 0;
    EXPECT_EQ(made, object == GameObject::MATCH_DAY ? 0 : 1) << game_object_name(object);
    EXPECT_EQ(destroyed.count(object) ? destroyed.at(object) : 0, 1) << game_object_name(object);
  }
  EXPECT_EQ(load_order().back().number, 42);
  EXPECT_EQ(save_order().back().number, 33);
  // Loading and saving may leave objects out; only the objects they name are counted, and none may
  // appear twice.
  for (const auto* order : {&load_order(), &save_order()})
    for (const auto& [object, n] : count_objects(*order)) EXPECT_EQ(n, 1) << game_object_name(object);
}

// The weather row reads the data folder's climate: a damaged file stops the game, a folder
// without one plays in normal weather.
TEST_F(GameObjectsTest, TheWeatherRowReadsTheDataFoldersClimate) {
  TempDir data;
  ScopedEnv env("KV3_DATA", data.path().c_str());
  ASSERT_EQ(construct_game_object(GameObject::WEATHER), 1);
  ASSERT_NE(weather, nullptr);
  // Without a weather.cfg the construction still succeeds, with no regions.
  EXPECT_EQ(weather->region_count, 0);
  destroy_game_object(GameObject::WEATHER);
  {
    // The inner scope closes the stream, so the text is on disk before the constructor reads it.
    std::ofstream bad(data.file("weather.cfg"));
    bad << "1\n0 Nowhere\nspring 60, W1\n";
  }
  {
    // Takes the failure report for this scope; the count shows that the damaged file was reported
    // and not just refused.
    FailureLog quiet("weather row");
    EXPECT_EQ(construct_game_object(GameObject::WEATHER), 0);
    EXPECT_GT(quiet.count(), 0);
  }
  // A failed construction leaves the global null, as the destroy above had left it.
  EXPECT_EQ(weather, nullptr);
  // The built-in climate table is written over the damaged file, so the same construction now
  // succeeds and must hold as many regions as the table.
  CLIMATE_TABLE table;
  std::string error;
  ASSERT_TRUE(read_climate_table(kv_climate_table, table, error)) << error;
  ASSERT_TRUE(write_weather_config(table, data.file("weather.cfg"), error)) << error;
  ASSERT_EQ(construct_game_object(GameObject::WEATHER), 1);
  EXPECT_EQ(weather->region_count, static_cast<int32_t>(table.regions.size()));
  destroy_game_object(GameObject::WEATHER);
  EXPECT_EQ(weather, nullptr);
}
