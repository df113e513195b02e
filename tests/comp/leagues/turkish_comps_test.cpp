// The Turkish competitions on the world of their pyramid: the first editions, the second
// division's move from its five groups to the promotion group, the classification groups
// and the play-off, the season change's exchanges and regroup from west to east, the cup's
// places by last season's division and the writers' cup of the three clubs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comp/comp_util.h"
#include "comp/cups/tur_cup.h"
#include "comp/cups/tur_super_cup.h"
#include "comp/leagues/tur_first.h"
#include "comp/leagues/tur_second.h"
#include "database/database.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class TurkishComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "turkey"; }
  void make_divisions() {
    first = make<TUR_FIRST>(idx::TURKISH_FIRST_DIVISION);
    second = make<TUR_SECOND>(idx::TURKISH_SECOND_DIVISION);
  }
  // Ends a group's phase: row i placed i + 1, its top two through to the promotion group.
  static void finish_group(LEAGUE* group) {
    play_out(group);
    for (int i = 0; i < group->team_count; ++i) {
      group->rows[i].overall.points = static_cast<int16_t>(40 - 3 * i);
      group->rows[i].outcome = i < 2 ? ROW_PROMOTION_PLAYOFF : ROW_OUTCOME_NONE;
    }
  }
  static int longitude_rank(const CLUB* c) { return static_cast<int>(city_of(stadium_of(c))->longitude * 100); }
  TUR_FIRST* first = nullptr;
  TUR_SECOND* second = nullptr;
};

TEST_F(TurkishComps, TheFirstEditionsStartWithTheirGroupsRoundsAndBodies) {
  BoxRecorder boxes;
  seed_random(3);
  make_divisions();
  auto* cup = make<TUR_CUP>(idx::TURKISH_CUP);
  auto* writers = make<TUR_SUPER_CUP>(idx::TURKISH_FOOTBALL_WRITERS_ASSOCIATION_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(+first->team_count, 18);
  EXPECT_EQ(+first->calendar_count, 34);
  EXPECT_EQ(+first->ruling_body, TUR_LEAGUE_BODY);
  // A new game's clubs of the group records play in the second division under their group.
  EXPECT_EQ(clubs_of(idx::TURKISH_SECOND_DIVISION).size(), static_cast<std::size_t>(TUR_SECOND_CLUBS));
  struct Group {
    int g, clubs, rounds;
  };
  for (const Group& c : std::vector<Group>{{0, 10, 18}, {1, 11, 22}, {2, 10, 18}, {3, 10, 18}, {4, 10, 18}}) {
    SCOPED_TRACE(c.g);
    LEAGUE* table = second->group_table(c.g);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(+table->team_count, c.clubs);
    EXPECT_EQ(+table->calendar_count, c.rounds);
    for (int i = 0; i < table->team_count; ++i) EXPECT_EQ(+club_at(table->rows[i].club)->group, TUR_SECOND::group_record(c.g));
  }
  std::vector<int32_t> ids;
  EXPECT_EQ(second->get_team_ids(ids), TUR_SECOND_CLUBS);
  // The cup's places: sixteen lower clubs first, the first division last.
  ASSERT_EQ(+cup->team_count, TUR_CUP_CLUBS);
  for (int t = 0; t < TUR_CUP_CLUBS; ++t) {
    const CLUB* c = club_at(cup->cup_teams[t].club);
    ASSERT_NE(c, nullptr) << t;
    const int32_t expected = t < TUR_CUP_LOWER_CLUBS ? idx::TURKISH_LOWER_DIVISION
                             : t < TUR_CUP_CLUBS - TUR_CUP_FIRST_CLUBS ? idx::TURKISH_SECOND_DIVISION
                                                                        : idx::TURKISH_FIRST_DIVISION;
    EXPECT_EQ(+c->division, expected) << t;
  }
  // The writers' cup of a game started in 2000 is first played in July 2001, Galatasaray,
  // Besiktas and Fenerbahçe meeting once, one resting each round.
  EXPECT_EQ(+writers->year, 2001);
  ASSERT_EQ(+writers->team_count, 3);
  EXPECT_EQ(+writers->rows[0].club, idx::GALATASARAY);
  EXPECT_EQ(+writers->rows[1].club, idx::BESIKTAS);
  EXPECT_EQ(+writers->rows[2].club, idx::FENERBAHCE);
  ASSERT_EQ(+writers->calendar_count, 3);
  EXPECT_EQ(writers->round_date(0).get_month(), 6);
  writers->compute_match_rounds();
  EXPECT_EQ(+writers->match_rounds, 2);
}

TEST_F(TurkishComps, TheGroupsLeadToThePromotionAndClassificationGroupsAndThenThePlayoff) {
  BoxRecorder boxes;
  seed_random(5);
  make_divisions();
  for (int g = 0; g < TUR_GROUPS; ++g) finish_group(second->group_table(g));
  second->advance_stage();
  ASSERT_EQ(second->last_stage, TUR_LAST_CLASSIFICATION);
  const LEAGUE* promotion = as_league_comp(second->get_stage(TUR_PROMOTION_GROUP));
  ASSERT_NE(promotion, nullptr);
  EXPECT_EQ(+promotion->team_count, 10);
  EXPECT_EQ(+promotion->calendar_count, 18);
  const int sizes[TUR_GROUPS] = {8, 9, 8, 8, 8};
  for (int g = 0; g < TUR_GROUPS; ++g) {
    SCOPED_TRACE(g);
    const LEAGUE* group = as_league_comp(second->get_stage(TUR_FIRST_CLASSIFICATION + g));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(+group->team_count, sizes[g]);
    EXPECT_EQ(+group->calendar_count, g == 1 ? 18 : 14);
  }
  // The third of group 1 starts its classification group on its points, with no game played.
  const int32_t third = at(second, 3);
  LEAGUE* classification = as_league_comp(second->get_stage(TUR_FIRST_CLASSIFICATION));
  const TABLE_ROW* row = classification->find_row(club_at(third));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(+row->overall.points, 34);
  EXPECT_EQ(+row->overall.played, 0);
  EXPECT_TRUE(second->stage_carries_records(TUR_FIRST_CLASSIFICATION));
  EXPECT_FALSE(second->stage_carries_records(TUR_PROMOTION_GROUP));
  // The promotion group's third to fifth and each classification winner play the play-off.
  for (int32_t s = TUR_PROMOTION_GROUP; s <= TUR_LAST_CLASSIFICATION; ++s) {
    LEAGUE* group = as_league_comp(second->get_stage(s));
    play_out(group);
    for (int i = 0; i < group->team_count; ++i)
      group->rows[i].outcome = s == TUR_PROMOTION_GROUP ? (i < 2 ? ROW_PROMOTED : i < 5 ? ROW_PROMOTION_PLAYOFF : ROW_OUTCOME_NONE)
                                                        : (i == 0 ? ROW_PROMOTION_PLAYOFF : ROW_OUTCOME_NONE);
  }
  second->advance_stage();
  ASSERT_EQ(second->last_stage, TUR_PLAYOFF);
  const auto* playoff = dynamic_cast<CUP*>(second->get_stage(TUR_PLAYOFF));
  ASSERT_NE(playoff, nullptr);
  EXPECT_EQ(+playoff->team_count, 8);
  EXPECT_EQ(+playoff->round_count, 3);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  second->advance_stage();
  EXPECT_EQ(boxes.count(), 1u);  // past the play-off
}

TEST_F(TurkishComps, TheSeasonChangeMovesThreeUpAndDownFiveToAndFromTheLowerDivisionAndRegroupsWestToEast) {
  BoxRecorder boxes;
  seed_random(7);
  make_divisions();
  play_out(first);
  for (int i = 15; i < 18; ++i) first->rows[i].outcome = ROW_RELEGATED;
  std::vector<int32_t> down, up, out;
  for (int i = 15; i < 18; ++i) down.push_back(+first->rows[i].club);
  // Two promotion-group places and the play-off's winner, as their honours mark them, and
  // each classification group's last.
  LEAGUE* g1 = second->group_table(0);
  LEAGUE* g3 = second->group_table(2);
  for (int g = 0; g < TUR_GROUPS; ++g) finish_group(second->group_table(g));
  struct Mark {
    LEAGUE* group;
    int row, outcome, stage;
  };
  for (const Mark& m : std::vector<Mark>{{g1, 0, ROW_CHAMPIONS, TUR_PROMOTION_GROUP},
                                         {g3, 1, ROW_PROMOTED, TUR_PROMOTION_GROUP},
                                         {g3, 4, CUP_TEAM_WINNER, TUR_PLAYOFF}}) {
    const CLUB* c = club_at(m.group->rows[m.row].club);
    EXPECT_EQ(second->record_staff_honours(c, m.outcome, m.stage, nullptr, nullptr, 0), 0);
    up.push_back(+c->id);
  }
  for (int g = 0; g < TUR_GROUPS; ++g) {
    LEAGUE* group = second->group_table(g);
    const CLUB* c = club_at(group->rows[group->team_count - 1].club);
    second->record_staff_honours(c, ROW_RELEGATED, TUR_FIRST_CLASSIFICATION + g, nullptr, nullptr, 0);
    out.push_back(+c->id);
  }
  EXPECT_EQ(+g1->rows[0].outcome, ROW_CHAMPIONS);
  EXPECT_EQ(+g3->rows[4].outcome, ROW_PROMOTED);
  const std::vector<int32_t> lower_before = clubs_of(idx::TURKISH_LOWER_DIVISION);
  first->next_edition();
  for (int32_t c : down) EXPECT_EQ(+db_clubs[c].division, idx::TURKISH_SECOND_DIVISION) << db_clubs[c].long_name;
  for (int32_t c : up) EXPECT_EQ(+db_clubs[c].division, idx::TURKISH_FIRST_DIVISION) << db_clubs[c].long_name;
  for (int32_t c : out) {
    EXPECT_EQ(+db_clubs[c].division, idx::TURKISH_LOWER_DIVISION) << db_clubs[c].long_name;
    EXPECT_EQ(+db_clubs[c].group, -1);
  }
  int came_up = 0;
  for (int32_t c : lower_before) came_up += db_clubs[c].division == idx::TURKISH_SECOND_DIVISION;
  EXPECT_EQ(came_up, TUR_PROMOTED_FROM_LOWER);
  EXPECT_EQ(clubs_of(idx::TURKISH_FIRST_DIVISION).size(), 18u);
  // The new groups run west to east: every club of a group lies west of the next group's.
  std::vector<int> west(TUR_GROUPS, 1 << 30), east(TUR_GROUPS, -(1 << 30));
  const int sizes[TUR_GROUPS] = {10, 11, 10, 10, 10};
  for (int g = 0; g < TUR_GROUPS; ++g) {
    LEAGUE* table = second->group_table(g);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(+table->team_count, sizes[g]);
    for (int i = 0; i < table->team_count; ++i) {
      const int x = longitude_rank(club_at(table->rows[i].club));
      west[g] = std::min(west[g], x);
      east[g] = std::max(east[g], x);
    }
  }
  for (int g = 0; g + 1 < TUR_GROUPS; ++g) EXPECT_LE(east[g], west[g + 1]) << g;
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(TurkishComps, WithFewerThanTenLowerClubsNoneComesUp) {
  BoxRecorder boxes;
  make_divisions();
  thin(idx::TURKISH_LOWER_DIVISION, 9, -1);
  first->exchange_lower_division();
  EXPECT_EQ(clubs_of(idx::TURKISH_SECOND_DIVISION).size(), static_cast<std::size_t>(TUR_SECOND_CLUBS));
  EXPECT_EQ(clubs_of(idx::TURKISH_LOWER_DIVISION).size(), 9u);
}

TEST_F(TurkishComps, TheCupPlacesAClubByLastSeasonsDivisionAndPaysTheFourthRoundsLosers) {
  BoxRecorder boxes;
  seed_random(9);
  TUR_SECOND::join_group_records();
  // A club relegated from the first division enters with the first division's clubs.
  CLUB& relegated = db_clubs[clubs_of(idx::TURKISH_FIRST_DIVISION).front()];
  relegated.division = idx::TURKISH_SECOND_DIVISION;
  relegated.previous_division = idx::TURKISH_FIRST_DIVISION;
  const NAT_ENTRANTS list = TUR_CUP::select_entrants();
  const auto at_place = std::find(list.clubs.begin(), list.clubs.end(), &relegated) - list.clubs.begin();
  EXPECT_GE(at_place, TUR_CUP_CLUBS - TUR_CUP_FIRST_CLUBS);
  EXPECT_EQ(std::count(list.clubs.begin(), list.clubs.end(), nullptr), 0);
  auto* cup = make<TUR_CUP>(idx::TURKISH_CUP);
  ASSERT_EQ(+cup->round_count, 7);
  EXPECT_EQ(cup->rounds[3].winner_prize, 0);
  EXPECT_EQ(cup->rounds[3].loser_prize, 3000);
  EXPECT_EQ(cup->rounds[2].winner_prize, -1);
  EXPECT_EQ(cup->prize_pot, 600000);
  EXPECT_EQ(+cup->rounds[2].first_entrant, 46);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace
