// The world ranking on the keys world: the initial table, the points of a match by class
// gap, goals, venue, competition and continent with their caps, the monthly step with its
// periods, the ranking, the count of matches and the saved-game member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "comp/fifa_rankings.h"
#include "database/index_globals.h"
#include "platform/archive.h"
#include "store_world.h"

namespace {

class Rankings : public StoreWorld {
 protected:
  void SetUp() override {
    create_store = false;
    StoreWorld::SetUp();
    game_start_date = date(1, 0, 2000);
    ranking = std::make_unique<FIFA_RANKINGS>(nullptr);
    // Strong sides unless a test says otherwise.
    for (int32_t n : {idx::GERMANY, idx::ITALY, idx::FRANCE, idx::SPAIN, idx::BRAZIL, idx::ARGENTINA}) db_nations[n].reputation = 8000;
  }
  void TearDown() override {
    ranking.reset();
    game_start_date = DATE();
    StoreWorld::TearDown();
  }
  // A played international of the friendly competition at a ground of neither nation.
  FIXTURE international(int32_t home, int32_t away, int home_goals, int away_goals, const DATE& on) {
    FIXTURE f = fixture(idx::FRIENDLY, national(home), national(away), on, 9);
    f.stadium_id = db_nations[idx::TURKEY].national_stadium;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    return f;
  }
  void set_rank(int32_t nation, int16_t rank) { ranking->rows[static_cast<std::size_t>(nation)].rank = rank; }
  std::vector<int16_t> values(int32_t nation) {
    std::vector<int16_t> out;
    for (const RANKING_MATCH& m : ranking->matches_of(nation_at(nation))) out.push_back(static_cast<int16_t>(m.value));
    return out;
  }
  std::unique_ptr<FIFA_RANKINGS> ranking;
};

}  // namespace

TEST_F(Rankings, TheInitialTableAndItsFirstMonthlyStep) {
  const FIFA_RANKING_ROW* germany = ranking->row_of(nation_at(idx::GERMANY));
  ASSERT_NE(germany, nullptr);
  EXPECT_FLOAT_EQ(germany->points, static_cast<float>(db_nations[idx::GERMANY].ranking_value / 35));
  EXPECT_EQ(+germany->period[5], static_cast<int32_t>(db_nations[idx::GERMANY].ranking_value / 35 * 1000));
  EXPECT_GE(+germany->rank, 1);
  EXPECT_EQ(+ranking->shift_month, 0);
  const float initial = germany->points;
  ranking->monthly_update(date(17, 0, 2000));  // not the 18th
  EXPECT_FLOAT_EQ(germany->points, initial);
  ranking->monthly_update(date(18, 0, 2000));
  EXPECT_NEAR(germany->points, initial * 3.5, 0.01);
  EXPECT_TRUE(ranking->last_update.same_day_as(date(18, 0, 2000)));
  // Ranked by points; the nations with the same reputation keep their order.
  const std::vector<FIFA_RANKING_ROW*> sorted = ranking->get_sorted_nations();
  ASSERT_FALSE(sorted.empty());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(+sorted[i]->rank, static_cast<int16_t>(i + 1));
    if (i) {
      EXPECT_GE(+sorted[i - 1]->points, +sorted[i]->points);
    }
  }
  // A nation without a continent keeps its row but is not ranked.
  db_nations[idx::CHINA].continent = -1;
  ranking->rows[static_cast<std::size_t>(idx::CHINA)].rank = 0;
  ranking->monthly_update(date(18, 1, 2000));
  EXPECT_EQ(+ranking->row_of(nation_at(idx::CHINA))->rank, 0);
  EXPECT_EQ(ranking->get_sorted_nations().size(), sorted.size() - 1);
}

TEST_F(Rankings, ThePointsOfAMatch) {
  const DATE on = date(5, 5, 2001);
  // Two sides of one class drawing 0-0 on neutral ground: 1 x W each (a friendly in Europe).
  set_rank(idx::GERMANY, 30);
  set_rank(idx::ITALY, 40);
  ASSERT_EQ(ranking->get_team_class(nation_at(idx::GERMANY)), 2);
  ranking->add_match(international(idx::GERMANY, idx::ITALY, 0, 0, on));
  EXPECT_EQ(values(idx::GERMANY), std::vector<int16_t>{1000});
  EXPECT_EQ(values(idx::ITALY), std::vector<int16_t>{1000});
  const RANKING_MATCH& m = ranking->matches_of(nation_at(idx::GERMANY))[0];
  EXPECT_EQ(+m.month, 5);
  EXPECT_EQ(+m.year, 2001);
  // Class 1 beating class 4 by 7-0 at home: 3 x (1 + 0.06 x 5), the visitors nothing.
  set_rank(idx::FRANCE, 5);
  set_rank(idx::SPAIN, 150);
  ASSERT_EQ(ranking->get_team_class(nation_at(idx::FRANCE)), 1);
  ASSERT_EQ(ranking->get_team_class(nation_at(idx::SPAIN)), 4);
  FIXTURE big = international(idx::FRANCE, idx::SPAIN, 7, 0, on);
  ranking->add_match(big);
  EXPECT_EQ(values(idx::FRANCE), std::vector<int16_t>{3900});
  EXPECT_EQ(values(idx::SPAIN), std::vector<int16_t>{0});  // -1 becomes 0
  // At the home side's ground the visitors get 0.3 more.
  ranking->add_match(international(idx::GERMANY, idx::ITALY, 0, 0, on));
  FIXTURE at_home = international(idx::GERMANY, idx::ITALY, 0, 0, on);
  at_home.stadium_id = db_nations[idx::GERMANY].national_stadium;
  ranking->add_match(at_home);
  EXPECT_EQ(values(idx::ITALY), (std::vector<int16_t>{1000, 1000, 1300}));
  // The score after extra time counts; a shoot-out leaves a draw.
  FIXTURE extra = international(idx::GERMANY, idx::ITALY, 1, 1, on);
  extra.home_goals_aet = 2;
  extra.away_goals_aet = 1;
  ranking->add_match(extra);
  EXPECT_EQ(values(idx::GERMANY).back(), static_cast<int16_t>(2 * 1.12 * 1000));
  EXPECT_EQ(values(idx::ITALY).back(), 0);
  // The World Cup weighs 1.5 and South American nations meet at their continent's weight.
  set_rank(idx::BRAZIL, 30);
  set_rank(idx::ARGENTINA, 30);
  FIXTURE world_cup = international(idx::BRAZIL, idx::ARGENTINA, 0, 0, on);
  world_cup.comp_id = idx::FIFA_WORLD_CUP;
  ranking->add_match(world_cup);
  const double weight = static_cast<float>(1.5 * db_continents[idx::SOUTH_AMERICA].ranking_weight);
  EXPECT_EQ(values(idx::BRAZIL), std::vector<int16_t>{static_cast<int16_t>(weight * 1000)});
  // A competition that is neither international nor friendly gives no points.
  BoxRecorder boxes;
  FIXTURE league_match = international(idx::BRAZIL, idx::ARGENTINA, 1, 0, on);
  league_match.comp_id = idx::ENGLISH_PREMIER_DIVISION;
  ranking->add_match(league_match);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(values(idx::BRAZIL).size(), 1u);
}

TEST_F(Rankings, TheBasePointsByClassGapAndResult) {
  // Strong sides (no caps) on neutral ground in a friendly: W is Europe's weight, and the
  // goal bonus is 1.06 for the one goal of a win.
  const double w = static_cast<float>(db_continents[idx::EUROPE].ranking_weight);
  const int16_t rank_of_class[5] = {0, 5, 30, 80, 150};
  struct Case {
    int home_class, away_class;
    double win_home, win_away, draw_home, draw_away, loss_home, loss_away;
  };
  const Case cases[] = {
      {4, 1, 1, 1, 0, 2, -1, 3},          // gap 3: the home side much weaker
      {3, 1, 1, 1, 0, 2, -1, 3},          // gap 2
      {2, 1, 1.9, 0.1, 0.9, 1.1, -0.1, 2.1},
      {2, 2, 2, 0, 1, 1, 0, 2},
      {1, 2, 2.1, -0.1, 1.1, 0.9, 0.1, 1.9},
      {1, 3, 3, -1, 2, 0, 1, 1},          // gap -2: the home side much stronger
      {1, 4, 3, -1, 2, 0, 1, 1},
  };
  auto points = [](double base, int goals, double weight) { return std::max(0.0, base * (1 + 0.06 * goals) * weight) * 1000; };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "class " << k.home_class << " against " << k.away_class);
    set_rank(idx::GERMANY, rank_of_class[k.home_class]);
    set_rank(idx::ITALY, rank_of_class[k.away_class]);
    ASSERT_EQ(ranking->get_team_class(nation_at(idx::GERMANY)), k.home_class);
    ASSERT_EQ(ranking->get_team_class(nation_at(idx::ITALY)), k.away_class);
    const struct {
      int home_goals, away_goals;
      double home, away;
    } results[] = {{1, 0, k.win_home, k.win_away}, {0, 0, k.draw_home, k.draw_away}, {0, 1, k.loss_home, k.loss_away}};
    for (const auto& r : results) {
      ranking->add_match(international(idx::GERMANY, idx::ITALY, r.home_goals, r.away_goals, date(5, 5, 2001)));
      EXPECT_NEAR(values(idx::GERMANY).back(), points(r.home, r.home_goals, w), 1.0) << r.home_goals << "-" << r.away_goals;
      EXPECT_NEAR(values(idx::ITALY).back(), points(r.away, r.away_goals, w), 1.0) << r.home_goals << "-" << r.away_goals;
    }
  }
}

TEST_F(Rankings, SmallNationsAreCapped) {
  const DATE on = date(5, 5, 2001);
  // Two sides of class 2, one of them small: a win by 5 in the World Cup is worth
  // 2 x 1.3 x 1.5 = 3.9, for the small nation at most 3, against it at most 2.5.
  set_rank(idx::GERMANY, 30);
  db_nations[idx::ITALY].reputation = 3000;
  set_rank(idx::ITALY, 10);
  ASSERT_EQ(ranking->get_team_class(nation_at(idx::ITALY)), 2);
  FIXTURE f = international(idx::ITALY, idx::GERMANY, 5, 0, on);
  f.comp_id = idx::FIFA_WORLD_CUP;
  ranking->add_match(f);
  EXPECT_EQ(values(idx::ITALY), std::vector<int16_t>{3000});
  EXPECT_EQ(values(idx::GERMANY), std::vector<int16_t>{0});
  FIXTURE g = international(idx::GERMANY, idx::ITALY, 5, 0, on);
  g.comp_id = idx::FIFA_WORLD_CUP;
  ranking->add_match(g);
  EXPECT_EQ(values(idx::GERMANY).back(), 2500);
  // The classes by rank and by reputation.
  db_nations[idx::ITALY].reputation = 2999;
  set_rank(idx::ITALY, 40);
  EXPECT_EQ(ranking->get_team_class(nation_at(idx::ITALY)), 3);
  db_nations[idx::ITALY].reputation = 5000;
  set_rank(idx::ITALY, 10);
  EXPECT_EQ(ranking->get_team_class(nation_at(idx::ITALY)), 2);
  db_nations[idx::ITALY].reputation = 8000;
  EXPECT_EQ(ranking->get_team_class(nation_at(idx::ITALY)), 1);
  set_rank(idx::ITALY, 100);
  EXPECT_EQ(ranking->get_team_class(nation_at(idx::ITALY)), 3);
}

TEST_F(Rankings, TheMonthlyStepCondensesTheYear) {
  FIFA_RANKING_ROW& row = *ranking->row_of(nation_at(idx::GERMANY));
  set_rank(idx::GERMANY, 30);
  set_rank(idx::ITALY, 30);
  // Ten draws from April to December 2001 at 1000, 1060, ... by the goals, and one too old.
  for (int k = 0; k < 10; ++k) ranking->add_match(international(idx::GERMANY, idx::ITALY, k % 6, k % 6, date(5, 3 + k % 9, 2001)));
  ranking->add_match(international(idx::GERMANY, idx::ITALY, 0, 0, date(5, 0, 2000)));
  ASSERT_EQ(+row.match_count, 11);
  EXPECT_EQ(+row.capacity, 15);
  const int32_t old_period = row.period[1];
  ranking->monthly_update(date(18, 3, 2002));  // 18 April 2002: what is older than April 2001 goes
  ASSERT_EQ(+row.match_count, 10);
  std::vector<int16_t> list = values(idx::GERMANY);
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), std::greater<int16_t>()));
  int32_t best = 0, rest = 0;
  for (int k = 0; k < 10; ++k) (k < 8 ? best : rest) += list[static_cast<std::size_t>(k)];
  EXPECT_EQ(+row.period[0], (best + rest * 8 / 10) / 2);
  EXPECT_EQ(+row.period[1], old_period);
  const int32_t* p = row.period;
  EXPECT_FLOAT_EQ(row.points, static_cast<float>((p[0] + p[1] * 5 / 6 + p[2] * 4 / 6 + p[3] * 3 / 6 + p[4] * 2 / 6 +
                                                  p[5] / 6) * 0.001));
  // The count of matches looks at every entry, in whatever order the list is.
  EXPECT_EQ(ranking->count_matches_between(nation_at(idx::GERMANY), 3, 2001, 11, 2001), 10);
  EXPECT_EQ(ranking->count_matches_between(nation_at(idx::GERMANY), 6, 2001, 7, 2001), 2);
  EXPECT_EQ(ranking->count_matches_between(nation_at(idx::GERMANY), 0, 2002, 11, 2002), 0);
}

TEST_F(Rankings, ThePeriodsShiftOnTheFirstEighteenthOfTheStartMonthAfterTheStartYear) {
  FIFA_RANKING_ROW& row = *ranking->row_of(nation_at(idx::GERMANY));
  for (int k = 0; k < RANKING_PERIODS; ++k) row.period[k] = 1000 * (k + 1);
  ranking->monthly_update(date(18, 0, 2000));  // the start year: no shift
  EXPECT_EQ(+row.period[1], 2000);
  // A young game with few matches: the last year counts in with them.
  set_rank(idx::GERMANY, 30);
  set_rank(idx::ITALY, 30);
  ranking->add_match(international(idx::GERMANY, idx::ITALY, 0, 0, date(5, 1, 2000)));
  ranking->monthly_update(date(18, 1, 2000));
  EXPECT_EQ(+row.period[0], (2000 + 1000) / 9 * 8);
  ranking->monthly_update(date(18, 11, 2000));
  ranking->monthly_update(date(18, 0, 2001));
  EXPECT_EQ(+row.period[1], (2000 + 1000) / 9 * 8);  // period 0 moved on
  EXPECT_EQ(+row.period[5], 5000);
  EXPECT_EQ(+row.period[0], 1000);  // the match still counts in the new twelve months
  ranking->monthly_update(date(18, 1, 2001));
  EXPECT_EQ(+row.period[5], 5000);  // once a year only
}

TEST_F(Rankings, TheSavedGameMemberComesBackAndABadOneGivesAFreshTable) {
  set_rank(idx::GERMANY, 30);
  set_rank(idx::ITALY, 30);
  ranking->add_match(international(idx::GERMANY, idx::ITALY, 2, 2, date(5, 1, 2001)));
  ranking->monthly_update(date(18, 1, 2001));
  const std::string archive = temp.file("game.sav");
  ASSERT_TRUE(ranking->save_to_disk(archive.c_str()));
  FIFA_RANKINGS again(archive.c_str());
  ASSERT_EQ(again.rows.size(), ranking->rows.size());
  for (std::size_t n = 0; n < again.rows.size(); ++n) {
    FIFA_RANKING_ROW saved = ranking->rows[n];
    saved.capacity = saved.match_count;  // a read list holds just its matches
    EXPECT_EQ(std::memcmp(&again.rows[n], &saved, sizeof saved), 0) << n;
  }
  EXPECT_EQ(again.matches_of(nation_at(idx::GERMANY)).size(), 1u);
  EXPECT_EQ(+again.matches_of(nation_at(idx::GERMANY))[0].value, +ranking->matches_of(nation_at(idx::GERMANY))[0].value);
  EXPECT_TRUE(again.last_update.same_day_as(date(18, 1, 2001)));
  // No member: the table from the data, without a box.
  {
    BoxRecorder boxes;
    FIFA_RANKINGS none(temp.file("no.sav").c_str());
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_EQ(none.rows.size(), static_cast<std::size_t>(db_nation_count));
  }
  // A row of another nation, or a list longer than any, is a load error and the fresh table.
  auto spoilt = [&](std::size_t at, const void* bytes, std::size_t size) {
    std::vector<uint8_t> member(static_cast<std::size_t>(db_nation_count) * sizeof(FIFA_RANKING_ROW) +
                                static_cast<std::size_t>(db_nation_count) * 2 + 9);
    for (int32_t n = 0; n < db_nation_count; ++n) {
      FIFA_RANKING_ROW row = ranking->rows[static_cast<std::size_t>(n)];
      std::memcpy(member.data() + n * sizeof row, &row, sizeof row);
    }
    std::memcpy(member.data() + at, bytes, size);
    const std::string path = temp.file("bad.sav");
    std::filesystem::remove(path);
    ZFILE* z = zopen(path.c_str(), RANKINGS_MEMBER, ZIP_APPEND, RANKINGS_ARCHIVE_TAG, ZIP_PACKED);
    EXPECT_NE(z, nullptr);
    zwrite(member.data(), 1, member.size(), z);
    zclose(z);
    return path;
  };
  const int32_t other_nation = 3;
  const int16_t too_many = RANKING_MATCHES_MAX + 1;
  const std::size_t lists = static_cast<std::size_t>(db_nation_count) * sizeof(FIFA_RANKING_ROW);
  for (const auto& [at, bytes, size] : {std::tuple<std::size_t, const void*, std::size_t>{0, &other_nation, 4},
                                        {lists, &too_many, 2}}) {
    const std::string path = spoilt(at, bytes, size);
    BoxRecorder boxes;
    FIFA_RANKINGS fresh(path.c_str());
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_TRUE(fresh.matches_of(nation_at(idx::GERMANY)).empty());
    EXPECT_EQ(+fresh.rows[0].nation_id, 0);
  }
}

TEST_F(Rankings, ExtremePeriodsOfASavedGameAreWeighedWithoutOverflow) {
  // A member written by someone else may hold any period values; the weighing of five
  // years of the largest ones still ranks them first.
  constexpr int32_t kMost = 2147483647;
  FIFA_RANKING_ROW& row = *ranking->row_of(nation_at(idx::GERMANY));
  for (int k = 0; k < RANKING_PERIODS; ++k) row.period[k] = kMost;
  const std::string archive = temp.file("game.sav");
  ASSERT_TRUE(ranking->save_to_disk(archive.c_str()));
  FIFA_RANKINGS again(archive.c_str());
  ASSERT_EQ(again.row_of(nation_at(idx::GERMANY))->period[1], kMost);
  // A young game with no matches: period 0 takes period 1.
  again.monthly_update(date(18, 2, 2000));
  const int64_t m = kMost;
  const double expected = static_cast<float>((m + m * 5 / 6 + m * 4 / 6 + m * 3 / 6 + m * 2 / 6 + m / 6) * 0.001);
  EXPECT_FLOAT_EQ(again.row_of(nation_at(idx::GERMANY))->points, static_cast<float>(expected));
  EXPECT_EQ(+again.row_of(nation_at(idx::GERMANY))->rank, 1);
  // An older game: period 0 is the sum of no matches.
  again.monthly_update(date(18, 2, 2002));
  EXPECT_EQ(+again.row_of(nation_at(idx::GERMANY))->period[0], 0);
  EXPECT_EQ(+again.row_of(nation_at(idx::GERMANY))->rank, 1);
}
