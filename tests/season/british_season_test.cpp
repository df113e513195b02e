// The season driver on the full world with Scotland and Wales in use, the match engine off
// (every match a quick result): the 2000/01 season
// is played out (every league and cup has a winner), the 2001 tables have their sizes, and
// two runs reloaded from one save day end alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "driver_run.h"
#include "support/temp_dir.h"

namespace {

std::string run_season(const TempDir& dir, const std::string& args, int* code) {
  const season_driver::SeasonRun run = season_driver::run_season(dir, args);
  *code = run.code;
  return run.output;
}

TEST(BritishSeason, ScotlandAndWalesPlayTheirSeasonOutAndStartTheNext) {
  ASSERT_EQ(load_world_database((std::string(KV_BUILT_WORLDS) + "/full").c_str()), 1);
  TempDir dir;
  int code = -1;
  const std::string output =
      run_season(dir, "--world worlds/full --nations SCO,WAL --seed 7 --days 420 --tables --winners --quick", &code);
  ASSERT_EQ(code, 0) << output;  // an error box would end the run
  std::map<int, int> clubs;
  std::set<int> won;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    int record = 0, a = 0, b = 0;
    if (std::sscanf(line.c_str(), "table %d %d %d", &record, &a, &b) == 3) clubs[record] = a;
    if (std::sscanf(line.c_str(), "winner %d %d %d", &record, &a, &b) == 3 && b >= 0) won.insert(record);
  }
  // Every competition has finished its first edition.
  for (int32_t comp : {idx::SCOTTISH_PREMIER_DIVISION, idx::SCOTTISH_FIRST_DIVISION, idx::SCOTTISH_SECOND_DIVISION,
                       idx::SCOTTISH_THIRD_DIVISION, idx::SCOTTISH_CUP, idx::SCOTTISH_LEAGUE_CUP, idx::SCOTTISH_LEAGUE_CHALLENGE_CUP,
                       idx::WELSH_PREMIER_DIVISION,
                       idx::WELSH_CUP, idx::WELSH_LEAGUE_CUP, idx::WELSH_PREMIER_CUP})
    EXPECT_TRUE(won.count(comp)) << comp;
  const std::map<int32_t, int> sizes{{idx::SCOTTISH_PREMIER_DIVISION, 12}, {idx::SCOTTISH_FIRST_DIVISION, 10},
                                     {idx::SCOTTISH_SECOND_DIVISION, 10},  {idx::SCOTTISH_THIRD_DIVISION, 10},
                                     {idx::WELSH_PREMIER_DIVISION, 18}};
  for (const auto& [comp, size] : sizes) EXPECT_EQ(clubs[comp], size) << comp;
  free_world_database();
  reset_index_globals();
  // Two runs reloaded from one save play on alike.
  const auto [first, second] = season_driver::run_reloaded_twice(
      dir, "--world worlds/full --nations SCO,WAL --seed 7 --days 330 --save-at 250 --tables --quick");
  ASSERT_EQ(first.code, 0) << first.output;
  EXPECT_EQ(first.output, second.output);
}

}  // namespace
