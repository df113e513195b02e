// A whole match is a function of its world and its seed: the same fixture and seed twice
// from the same world state give the same events, result and player marks.
#include <gtest/gtest.h>

#include <string>

#include "database/world_fixture.h"
#include "tools/match_report/full_match.h"

namespace {

class MatchDigest : public WorldTest {
 protected:
  void TearDown() override {
    destroy_officials_manager();
    destroy_player_stats();
    WorldTest::TearDown();
  }
};

}  // namespace

TEST_F(MatchDigest, TheSameFixtureAndSeedFromTheSameWorldGiveTheSameDigest) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
  FullMatchWorld world;
  for (bool quick : {false, true}) {
    const FullMatchWorld::Pair p = world.pair_of(7);
    Fnv64 first, second, other;
    const MatchFigures a = world.play(p, 7, quick, &first);
    world.play(p, 7, quick, &second);
    world.play(p, 8, quick, &other);
    EXPECT_TRUE(a.finished);
    EXPECT_EQ(first.h, second.h) << quick;
    EXPECT_NE(first.h, other.h) << quick;
  }
}
