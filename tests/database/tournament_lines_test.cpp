// The recipe lines of a tournament's world: a national-team competition's results as they
// were (nationresult) and a host's grounds beside its national stadium (venues). Both leave
// the rest of the world as it was; the lines that cannot hold are refused with the keys
// world's other recipe lines.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "world_fixture.h"

namespace {

constexpr const char* kResults =
    "nationresult comp=\"Nations Trophy\" season=1998 places=\"Belmark,Ardenia\"\n"
    "townnames nation=\"Belmark\" south=50.0 north=52.0 west=3.0 east=6.0 first=Bel,Mar,Ost kinds=FC second=ven,dorp,burg\n"
    "venues nation=\"Belmark\" count=9 capacity=30000-60000\n";

std::string write_recipe(const TempDir& dir, const char* name, const std::string& lines) {
  const std::string recipe = dir.path() + "/" + name;
  std::ofstream(recipe) << "include " << KV_WORLD_RECIPES << "/tiny.txt\n" << lines;
  return recipe;
}

struct Ground {
  std::string name;
  int32_t capacity, city;
};

std::vector<Ground> grounds() {
  std::vector<Ground> out;
  for (int32_t s = 0; s < db_stadium_count; ++s)
    out.push_back({std::string(db_stadiums[s].name, strnlen(db_stadiums[s].name, sizeof db_stadiums[s].name)),
                   db_stadiums[s].capacity, db_stadiums[s].city});
  return out;
}

template <class T>
int32_t find_named(const T* records, int32_t count, const char* name) {
  for (int32_t i = 0; i < count; ++i)
    if (std::strncmp(records[i].name, name, sizeof records[i].name) == 0) return i;
  return -1;
}

}  // namespace

TEST_F(WorldTest, NationResultsAndVenuesAreAddedAndLeaveTheRestOfTheWorldAsItWas) {
  WorldgenOptions plain_options, options;
  plain_options.recipe = write_recipe(dir, "plain.txt", "");
  plain_options.out_folder = dir.path() + "/plain";
  options.recipe = write_recipe(dir, "lines.txt", kResults);
  options.out_folder = dir.path() + "/lines";
  std::string error;
  ASSERT_TRUE(generate_world(plain_options, error)) << error;
  ASSERT_TRUE(generate_world(options, error)) << error;

  ASSERT_EQ(load(plain_options.out_folder), 1);
  const std::vector<Ground> before = grounds();
  const int32_t clubs_before = db_club_count, cities_before = db_city_count;
  free_world_database();
  ASSERT_EQ(load(options.out_folder), 1);

  // The listed season is the competition's one result: its generated seasons gave way.
  const int32_t trophy = find_named(db_comps, db_comp_count, "Nations Trophy");
  const int32_t belmark = find_named(db_nations, db_nation_count, "Belmark"),
                ardenia = find_named(db_nations, db_nation_count, "Ardenia");
  ASSERT_GE(trophy, 0);
  std::vector<COMP_HISTORY> seasons;
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == trophy) seasons.push_back(db_comp_history[i]);
  ASSERT_EQ(seasons.size(), 1u);
  EXPECT_EQ(+seasons[0].season, 1998);
  EXPECT_EQ(+seasons[0].clubs[0], +nation_national_team(nation_at(belmark))->id);
  EXPECT_EQ(+seasons[0].clubs[1], +nation_national_team(nation_at(ardenia))->id);
  EXPECT_EQ(+seasons[0].clubs[2], NO_LINK);

  // Nine grounds of 30,000 places or more after every other, each in a new town of the host.
  EXPECT_EQ(db_club_count, clubs_before);
  ASSERT_EQ(db_stadium_count, static_cast<int32_t>(before.size()) + 9);
  ASSERT_EQ(db_city_count, cities_before + 9);
  const std::vector<Ground> after = grounds();
  for (std::size_t s = 0; s < before.size(); ++s) {
    EXPECT_EQ(after[s].name, before[s].name);
    EXPECT_EQ(after[s].capacity, before[s].capacity);
  }
  std::set<int32_t> towns;
  for (std::size_t s = before.size(); s < after.size(); ++s) {
    SCOPED_TRACE(after[s].name);
    EXPECT_GE(after[s].capacity, 30000);
    EXPECT_LE(after[s].capacity, 60000);
    EXPECT_GE(after[s].city, cities_before);
    EXPECT_EQ(+db_cities[after[s].city].nation, belmark);
    towns.insert(after[s].city);
  }
  EXPECT_EQ(towns.size(), 9u);
}
