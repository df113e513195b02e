// The points-average table of the leagues that relegate on average: the roll-over of three
// and of two seasons, the order with ties broken by club index, the seed kept or dropped,
// the set-then-add update, the leavers' records freed, and the guards of every read.
#include <vector>

#include "comp/average_table.h"
#include "comp/league.h"
#include "comp_world.h"

namespace {

class AverageTable : public CompWorld {
 protected:
  // A row of the club with this season's points and matches.
  static TABLE_ROW row(int32_t club, int points, int played, int8_t outcome = ROW_OUTCOME_NONE) {
    TABLE_ROW r{};
    r.club = club;
    r.overall.points = static_cast<int16_t>(points);
    r.overall.played = static_cast<uint8_t>(played);
    r.outcome = outcome;
    return r;
  }
  static std::vector<int32_t> clubs_in_order(const AVERAGE_TABLE& t) {
    std::vector<int32_t> out;
    for (int i = 0; i < t.count(); ++i) out.push_back(int32_t{t.at(i)->club});
    return out;
  }
  LEAGUE owner;
};

TEST_F(AverageTable, ThreeSeasonsRollOverAndEqualAveragesSortByClubIndex) {
  AVERAGE_TABLE t(owner, kArgentineAverages);
  static int32_t c1 = 1, c2 = 2, c3 = 3;
  const AVERAGE_SEED seeds[] = {{&c1, {60, 50}, {38, 38}}, {&c2, {0, 40}, {0, 38}}, {&c3, {0, 0}, {0, 0}}};
  ASSERT_TRUE(t.seed(4, 2000, seeds, 3, kLeague, -1));
  // This season's two tournaments; the newcomer (club 4) takes the free record.
  const TABLE_ROW opening[] = {row(1, 30, 19), row(2, 19, 19), row(3, 20, 19), row(4, 38, 19)};
  const TABLE_ROW closing[] = {row(3, 18, 19), row(4, 0, 0), row(5, 50, 19)};
  for (int pass = 0; pass < 2; ++pass) {  // the update can run any number of times
    t.set_points(opening, 4);
    t.add_points(closing, 3);
    t.sort(false);
  }
  EXPECT_EQ(clubs_in_order(t), (std::vector<int32_t>{4, 1, 2, 3}));  // club 5 had no record
  EXPECT_FLOAT_EQ(float{t.find(1)->average}, (60.0f + 50 + 30) / (38 + 38 + 19));
  EXPECT_FLOAT_EQ(float{t.find(3)->average}, 38.0f / 38);
  EXPECT_EQ(int{t.find(3)->points_c}, 38);
  EXPECT_EQ(int{t.find(3)->matches_c}, 38);
  // Level averages: the lower club index sorts first, the higher one is the lower record.
  const TABLE_ROW level[] = {row(3, 38, 19), row(4, 38, 19)};
  t.set_points(level, 2);
  t.sort(false);
  EXPECT_EQ(clubs_in_order(t), (std::vector<int32_t>{3, 4, 1, 2}));

  t.sort(true);
  const AVERAGE_RECORD r = *t.find(1);
  EXPECT_EQ(int{r.points_a}, 50);
  EXPECT_EQ(int{r.matches_a}, 38);
  EXPECT_EQ(int{r.points_b}, 30);
  EXPECT_EQ(int{r.matches_b}, 19);
  EXPECT_EQ(int{r.points_c}, 0);
  EXPECT_EQ(int{r.matches_c}, 0);
  EXPECT_EQ(int{r.seasons}, 2001);
  EXPECT_FLOAT_EQ(float{r.average}, 80.0f / 57);
}

TEST_F(AverageTable, TwoSeasonsKeepTheThirdPairUnused) {
  AVERAGE_TABLE t(owner, kBrazilianAverages);
  static int32_t c1 = 1, missing = -1;
  const AVERAGE_SEED seeds[] = {{&c1, {46}, {23}}, {&missing, {40}, {23}}};
  ASSERT_TRUE(t.seed(3, 2000, seeds, 2, kLeague, -1));  // a missing club keeps its points
  EXPECT_EQ(int{t.at(1)->club}, -1);
  EXPECT_EQ(int{t.at(1)->points_a}, 40);
  EXPECT_EQ(int{t.at(2)->matches_c}, -1);
  const TABLE_ROW rows[] = {row(1, 10, 10), row(2, 30, 10)};
  t.set_points(rows, 2);  // club 2 takes the free record with the seeded points
  t.sort(false);
  EXPECT_FLOAT_EQ(float{t.find(2)->average}, 70.0f / 33);
  EXPECT_FLOAT_EQ(float{t.find(1)->average}, 56.0f / 33);
  EXPECT_EQ(clubs_in_order(t), (std::vector<int32_t>{2, 1, -1}));
  t.sort(true);
  const AVERAGE_RECORD r = *t.find(2);
  EXPECT_EQ(int{r.points_a}, 30);
  EXPECT_EQ(int{r.matches_a}, 10);
  EXPECT_EQ(int{r.points_b}, 0);
  EXPECT_EQ(int{r.matches_c}, -1);
  EXPECT_FLOAT_EQ(float{r.average}, 3.0f);
  t.clear_club(2);
  EXPECT_EQ(t.find(2), nullptr);
  EXPECT_EQ(int{t.at(0)->matches_c}, -1);
  EXPECT_EQ(int{t.at(0)->seasons}, 2001);
}

TEST_F(AverageTable, ASeedIsDroppedWholeWhenOneClubIsMissingOrElsewhere) {
  static int32_t c1 = 1, c2 = 2, missing = -1, spanish = 6;
  struct Case {
    AVERAGE_RULES rules;
    const int32_t* second;
    int32_t group;
    bool kept;
  };
  const Case cases[] = {{kArgentineAverages, &c2, -1, true},      {kArgentineAverages, &missing, -1, false},
                        {kArgentineAverages, &spanish, -1, false}, {kBrazilianAverages, &spanish, -1, false},
                        {kArgentineAverages, &c2, kRegional, false}, {kBrazilianAverages, &missing, -1, true}};
  for (const Case& c : cases) {
    db_clubs[1].group = c.group;
    AVERAGE_TABLE t(owner, c.rules);
    const AVERAGE_SEED seeds[] = {{&c1, {50, 50}, {38, 38}}, {c.second, {40, 40}, {38, 38}}};
    EXPECT_EQ(t.seed(3, 2000, seeds, 2, kLeague, c.group), c.kept) << *c.second << " " << c.group;
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(int{t.at(0)->club}, c.kept ? 1 : -1);
    EXPECT_EQ(int{t.at(0)->points_a}, c.kept ? 50 : 0);
    EXPECT_EQ(int{t.at(2)->seasons}, 2000);
  }
}

TEST_F(AverageTable, LeaversLoseTheirRecordsAndNewcomersTakeThem) {
  AVERAGE_TABLE t(owner, kArgentineAverages);
  t.reset(4, 2000);
  const TABLE_ROW rows[] = {row(0, 40, 20), row(1, 30, 20, ROW_PROMOTED), row(2, 20, 20, ROW_RELEGATED), row(3, 10, 20)};
  t.set_points(rows, 4);
  db_clubs[3].division = kSpanishLeague;  // moved by other means
  t.sort(true);
  t.clear_leavers(rows, 4, kLeague, false);
  EXPECT_NE(t.find(0), nullptr);
  EXPECT_NE(t.find(1), nullptr);
  EXPECT_EQ(t.find(2), nullptr);
  EXPECT_EQ(t.find(3), nullptr);
  t.clear_leavers(rows, 4, kLeague, true);
  EXPECT_EQ(t.find(1), nullptr);
  const TABLE_ROW newcomers[] = {row(4, 0, 0), row(5, 3, 1), row(7, 1, 1), row(8, 1, 1)};
  t.set_points(newcomers, 4);  // three free records: the last newcomer is left out
  t.sort(false);
  EXPECT_EQ(clubs_in_order(t), (std::vector<int32_t>{5, 0, 7, 4}));
  EXPECT_EQ(t.find(8), nullptr);
}

TEST_F(AverageTable, EveryReadIsGuarded) {
  AVERAGE_TABLE t(owner, kArgentineAverages);
  EXPECT_EQ(t.count(), 0);
  EXPECT_EQ(t.at(0), nullptr);
  EXPECT_TRUE(t.worst_first(20).empty());
  t.sort(true);  // no table: nothing to do
  t.reset(3, 2000);
  owner.averages[0].club = kClubs;   // a national team
  owner.averages[1].club = 5000;     // past the world
  owner.averages[2].club = 4;
  EXPECT_EQ(t.club_at(0), nullptr);
  EXPECT_EQ(t.club_at(1), nullptr);
  EXPECT_EQ(t.club_at(2), &db_clubs[4]);
  EXPECT_EQ(t.at(3), nullptr);
  EXPECT_EQ(t.at(-1), nullptr);
  EXPECT_EQ(t.worst_first(20), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(t.worst_first(2), (std::vector<int>{2, 1}));
  owner.average_count = -4;  // a count that lies is no table
  EXPECT_EQ(t.count(), 0);
  owner.average_count = 3;
  EXPECT_EQ(t.validate(), 2);
  EXPECT_EQ(int{t.at(0)->club}, -1);
  EXPECT_EQ(int{t.at(1)->club}, -1);
  EXPECT_EQ(int{t.at(1)->seasons}, 2000);

  // Handing the records over keeps at most the new holder's share; the rest is not read.
  AVERAGE_ARRAY kept = t.release();
  EXPECT_EQ(owner.averages, nullptr);
  EXPECT_EQ(kept.count, 3);
  LEAGUE stage;
  AVERAGE_TABLE s(stage, kArgentineAverages);
  s.adopt(std::move(kept), 2);
  EXPECT_EQ(s.count(), 2);
  AVERAGE_ARRAY again = s.release();
  s.adopt(std::move(again), 13);
  EXPECT_EQ(s.count(), 2);
  s.adopt(AVERAGE_ARRAY{}, 13);
  EXPECT_EQ(s.count(), 0);
}

}  // namespace
