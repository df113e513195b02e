// A whole match is a function of its world and its seed: the same fixture and seed twice
// from the same world state give the same events, result and player marks.
#include <gtest/gtest.h>

#include <algorithm>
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

// A match is played before its crowd, as in a game, not before the fallback of 100: the
// ground holds thousands, nearly all of them the home side's, who have the louder support.
TEST_F(MatchDigest, AMatchIsPlayedBeforeItsCrowd) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
  FullMatchWorld world;
  FullMatchWorld::Match m;
  ASSERT_TRUE(world.start(world.pair_of(7), 7, false, m));
  const KV3_MATCH_ENGINE& e = *m.engine;
  EXPECT_GT(e.attendance, 1000);
  EXPECT_GT(e.crowd[1], e.crowd[2] * 4);
  EXPECT_GT(+e.home_crowd_support, +e.away_crowd_support);
  // The visitors feel the home crowd: twice its support.
  EXPECT_EQ(+e.away_factor[0], 0);
  EXPECT_EQ(+e.away_factor[1], std::min(10, 2 * e.home_crowd_support));
  FullMatchWorld::run(m);
  EXPECT_TRUE(FullMatchWorld::finish(m, nullptr).finished);
}

// The report's graded pairs mean something only when a club's reputation tells how able
// its squad is: the best-known club's squad is the abler on average.
TEST_F(MatchDigest, TheBestKnownClubHasTheAblerSquad) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
  int32_t weakest = -1, strongest = -1;
  for (int32_t c = 0; c < db_club_count; ++c) {
    if (db_clubs[c].division < 0 || db_clubs[c].squad[0] < 0) continue;
    if (weakest < 0 || db_clubs[c].reputation < db_clubs[weakest].reputation) weakest = c;
    if (strongest < 0 || db_clubs[c].reputation > db_clubs[strongest].reputation) strongest = c;
  }
  ASSERT_GE(weakest, 0);
  auto mean_ability = [](int32_t club) {
    double sum = 0;
    int n = 0;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
      const int32_t s = db_clubs[club].squad[k];
      if (s < 0 || db_staff[s].player_data < 0) continue;
      sum += db_players[db_staff[s].player_data].current_ability;
      ++n;
    }
    return n ? sum / n : 0.0;
  };
  EXPECT_GT(mean_ability(strongest), mean_ability(weakest) + 40.0);
}
