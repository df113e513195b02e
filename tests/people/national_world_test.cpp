// The keys world's own nationality cases and the candidate blocks a new game lays out for
// them: England's hundreds of nationals, Finland's 99 and Tonga's few, uncapped English
// players who hold a neighbour's nationality too, English players at Scottish and Dutch clubs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/world_fixture.h"
#include "people/national_teams.h"
#include "state/game_globals.h"

namespace {

class NationalWorld : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1);
    current_date.set(200, 2000);
  }
  void TearDown() override {
    destroy_national_teams();
    WorldTest::TearDown();
  }
  static int32_t nation_named(const char* name) {
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (std::string(db_nations[n].name) == name) return n;
    return -1;
  }
  static int nationals(int32_t nation) {
    int n = 0;
    for (int32_t i = 0; i < db_staff_count; ++i) n += db_staff[i].nationality == nation;
    return n;
  }
};

TEST_F(NationalWorld, TheWorldHoldsItsNationalityCases) {
  ASSERT_GE(idx::ENGLAND, 0);
  const int32_t finland = nation_named("Finland"), tonga = nation_named("Tonga");
  ASSERT_GE(finland, 0);
  ASSERT_GE(tonga, 0);
  EXPECT_GT(nationals(idx::ENGLAND), 100);
  EXPECT_EQ(nationals(finland), 99);
  EXPECT_LT(nationals(tonga), 10);
  std::set<int32_t> seconds;
  int abroad = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& s = db_staff[i];
    if (s.nationality != idx::ENGLAND || !player_data_of(&s)) continue;
    if (s.second_nationality != NO_LINK) {
      EXPECT_EQ(+s.international_caps, 0) << i;
      seconds.insert(+s.second_nationality);
    }
    const CLUB* club = club_at(s.club);
    if (club && !is_national_team(club) && (club->nation == idx::SCOTLAND || club->nation == idx::HOLLAND)) ++abroad;
  }
  EXPECT_EQ(seconds, (std::set<int32_t>{idx::SCOTLAND, idx::WALES, idx::REPUBLIC_OF_IRELAND}));
  EXPECT_GT(abroad, 0);
}

// Blocks by the nationals: 100 places split 10/30/30/30 for England, one group of 99 for
// Finland, the least of 10 for Tonga; under-21 blocks at most 50.
TEST_F(NationalWorld, ANewGamesBlocksFollowTheNationals) {
  ASSERT_EQ(create_national_teams(), 1);
  struct Case {
    int32_t nation;
    int senior, groups[4], under_21;
  } cases[] = {{idx::ENGLAND, 100, {10, 30, 30, 30}, 50},
               {nation_named("Finland"), 99, {99, 0, 0, 0}, 50},
               {nation_named("Tonga"), 10, {10, 0, 0, 0}, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    const NATIONAL_TEAM_RECORD r = national_teams->record(c.nation);
    EXPECT_EQ(+r.senior_size, c.senior);
    for (int g = 0; g < NATIONAL_POSITION_GROUPS; ++g) EXPECT_EQ(+r.senior_groups[g].capacity, c.groups[g]) << g;
    EXPECT_EQ(+r.under_21_size, c.under_21);
  }
  // An English player abroad may play for England; an uncapped one of a second
  // nationality for that nation too.
  const STAFF* england = staff_at(db_clubs[first_national_team_index(idx::ENGLAND)].manager);
  ASSERT_NE(england, nullptr);
  int abroad = 0, second = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& s = db_staff[i];
    const CLUB* club = club_at(s.club);
    if (s.nationality != idx::ENGLAND || !player_data_of(&s) || s.national_team != NO_LINK) continue;
    if (club && !is_national_team(club) && club->nation != idx::ENGLAND && ++abroad)
      EXPECT_TRUE(is_eligible_for_national_team(&s, england)) << i;
    if (s.second_nationality != NO_LINK && ++second) {
      const STAFF* other = staff_at(db_clubs[first_national_team_index(s.second_nationality)].manager);
      ASSERT_NE(other, nullptr);
      EXPECT_TRUE(is_eligible_for_national_team(&s, other)) << i;
    }
  }
  EXPECT_GT(abroad, 0);
  EXPECT_GT(second, 0);
}

}  // namespace
