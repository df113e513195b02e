// The first weeks of an English season in the test's own process: every daily step of the
// day loop from the new game through the first league rounds and cup ties, a save, a load
// and a fortnight more. Short enough for the sanitizer build, which runs no whole season:
// a memory fault anywhere in the daily chain, the save or the load shows here.
#include <gtest/gtest.h>

#include "database/index_globals.h"
#include "../season/season_harness.h"

namespace short_season_test {

using namespace season_harness;

// A table that adds up: as many wins as losses, as many goals scored as let in, points
// from the results, nobody ahead of the rounds played so far.
void expect_table_adds_up(const LEAGUE& league, int least_played) {
  int won = 0, lost = 0, goals_for = 0, goals_against = 0;
  for (int r = 0; r < league.team_count; ++r) {
    const STAT_BLOCK& s = league.rows[r].overall;
    SCOPED_TRACE(club_name(league.rows[r].club));
    EXPECT_EQ(s.played, s.won + s.drawn + s.lost);
    EXPECT_GE(+s.played, least_played);
    EXPECT_EQ(+s.points, 3 * s.won + s.drawn);
    won += s.won;
    lost += s.lost;
    goals_for += s.goals_for;
    goals_against += s.goals_against;
  }
  EXPECT_EQ(won, lost);
  EXPECT_EQ(goals_for, goals_against);
}

const LEAGUE* premier_division() { return as_league_comp(comp_object(idx::ENGLISH_PREMIER_DIVISION)); }

TEST(ShortSeason, TheFirstWeeksSavedAndLoadedPlayOnWithTablesThatAddUp) {
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  game.play_until(DATE(20, 7, 2000, -1));
  const LEAGUE* premier = premier_division();
  ASSERT_TRUE(premier && premier->rows && premier->team_count == 20);
  expect_table_adds_up(*premier, 1);
  int played_at_save = 0;
  for (int r = 0; r < premier->team_count; ++r) played_at_save += premier->rows[r].overall.played;

  const std::string save = game.dir.file("august.sav");
  ASSERT_TRUE(game.save_to(save));
  ASSERT_TRUE(game.load_from(save, 7));
  premier = premier_division();
  ASSERT_TRUE(premier && premier->rows && premier->team_count == 20);
  int played_at_load = 0;
  for (int r = 0; r < premier->team_count; ++r) played_at_load += premier->rows[r].overall.played;
  EXPECT_EQ(played_at_load, played_at_save) << "the loaded table is the saved one";

  game.play_until(DATE(27, 7, 2000, -1));
  premier = premier_division();
  ASSERT_TRUE(premier && premier->rows);
  // A club of the summer's European cup may have had its midweek league match put back.
  expect_table_adds_up(*premier, 1);
  int played_after = 0;
  for (int r = 0; r < premier->team_count; ++r) played_after += premier->rows[r].overall.played;
  EXPECT_GT(played_after, played_at_save) << "the loaded game plays on";
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace short_season_test
