// Each running group's main and second cups are the records of the names the table gives
// them, in the keys world and in the England world.
#include <gtest/gtest.h>

#include <string>
#include <strings.h>

#include "comp/key_nation.h"
#include "database/world_fixture.h"
#include "game/comp_creators.h"
#include "state/game_globals.h"

namespace {

struct GroupCups {
  const char* main_cup;    // null: none
  const char* second_cup;  // null: none
};

// By group, in the table's order.
const GroupCups kCups[KEY_NATION_GROUPS] = {
    {nullptr, nullptr},                                // World Cup
    {nullptr, nullptr},                                // other internationals
    {nullptr, nullptr},                                // world club competitions
    {"European Champions Cup", nullptr},               // European clubs
    {"CONCACAF Champions Cup", nullptr},               // North American clubs
    {"South American Copa Libertadores", nullptr},     // South American clubs
    {nullptr, nullptr},                                // Asian clubs
    {nullptr, nullptr},                                // Oceanian clubs
    {nullptr, nullptr},                                // Argentina
    {nullptr, nullptr},                                // Australia
    {"Belgian Cup", nullptr},
    {"Brazilian Cup", nullptr},
    {"Croatian Cup", nullptr},
    {"Danish Cup", nullptr},
    {"English FA Cup", "English League Cup"},
    {"Finnish Cup", nullptr},
    {"French Cup", "French League Cup"},
    {"German Cup", nullptr},
    {"Greek Cup", nullptr},
    {"Dutch Amstel Cup", nullptr},
    {"Irish Senior Challenge Cup", nullptr},
    {"Italian Cup", nullptr},
    {nullptr, nullptr},                                // Japan
    {"Northern Irish Cup", nullptr},
    {"Norwegian Cup", nullptr},
    {"Polish FA Cup", nullptr},
    {"Portuguese Cup", nullptr},
    {"Russian Cup", nullptr},
    {"Scottish Cup", nullptr},
    {"Spanish Cup", nullptr},
    {"Swedish Cup", nullptr},
    {"Turkish FA Cup", nullptr},
    {nullptr, nullptr},                                // United States
    {"Welsh Cup", nullptr},
};

class KeyNationCups : public WorldTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    active_group_count = 0;
    current_date = DATE();
    WorldTest::TearDown();
  }
  // The cup's record is the one of the name, of the group's nation (or continent), or
  // there is none.
  static void expect_cup(const KEY_NATION& group, int32_t cup, const char* name, const char* which) {
    if (!name) {
      EXPECT_EQ(cup, -1) << which;
      return;
    }
    const COMP_RECORD* record = comp_at(cup);
    ASSERT_NE(record, nullptr) << which << " " << name;
    EXPECT_EQ(strcasecmp(record->name, name), 0) << which << ": " << record->name << ", not " << name;
    if (group.nation >= 0) {
      EXPECT_EQ(+record->nation, group.nation) << name;
    } else {
      EXPECT_EQ(+record->continent, group.continent) << name;
    }
  }
};

}  // namespace

TEST_P(KeyNationCups, EveryRunningGroupsCupsAreTheNamedRecords) {
  const std::string world = std::string(GetParam()) == "keys" ? std::string(KV_BUILT_WORLDS) + "/keys" : GetParam();
  ASSERT_EQ(load(world), 1) << database_load_error();
  current_date.set(200, 2000);
  for (int only_england = 0; only_england < 2; ++only_england) {
    for (int32_t n = 0; n < db_nation_count; ++n)
      db_nations[n].activity = !only_england || n == idx::ENGLAND ? NATION_BACKGROUND : 0;
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
    int running = 0;
    for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
      if (!is_group_active(g)) continue;
      ++running;
      SCOPED_TRACE("group " + std::to_string(g));
      expect_cup(key_nations[g], key_nations[g].main_cup, kCups[g].main_cup, "main cup");
      expect_cup(key_nations[g], key_nations[g].second_cup, kCups[g].second_cup, "second cup");
    }
    EXPECT_EQ(running, only_england ? NATIONLESS_GROUPS + 1 : KEY_NATION_GROUPS);
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, KeyNationCups, ::testing::Values(KV_ENGLAND_WORLD, "keys"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "keys" ? std::string("Keys") : std::string("England");
                         });
