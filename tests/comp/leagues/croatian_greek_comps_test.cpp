// The Croatian and Greek competitions on the world of their pyramids: the first editions,
// the Croatian split after 22 games and its rule after a load, the Croatian cup's blocks and
// a short pool, the super cups' entrants, the Greek first season's relegation groups, and
// the Greek cup's draw by blocks of nine and its checked entry list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "comp/comp_util.h"
#include "comp/cups/cro_cup.h"
#include "comp/cups/cro_super.h"
#include "comp/cups/gre_cup.h"
#include "comp/cups/gre_super.h"
#include "comp/leagues/cro_first.h"
#include "comp/leagues/cro_second.h"
#include "comp/leagues/gre_prm.h"
#include "comp/leagues/gre_second.h"
#include "database/comp_history.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class CroatianGreekComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "nordic_balkan"; }
  // Forgets every history entry of the competition.
  static void clear_history(int32_t comp) {
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == comp) db_comp_history[i].comp = -1;
  }
  static CLUB* club(int32_t id) { return club_at(id); }
  static void set_entry(COMP_HISTORY* e, int32_t comp, int32_t winner, int32_t runner_up) {
    e->comp = comp;
    e->season = 2000;
    e->clubs[0] = winner;
    e->clubs[1] = runner_up;
    e->clubs[2] = -1;
    e->clubs[3] = -1;
  }
  // A history entry no competition holds (after clear_history), or none.
  static COMP_HISTORY* free_entry() {
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == -1) {
        db_comp_history[i].comp = -2;  // taken
        return &db_comp_history[i];
      }
    return nullptr;
  }
  // Plays the table out: row i placed i + 1 with the points given (highest first).
  static void play_out(LEAGUE* league, int games, const std::vector<int>& points) {
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].overall.played = static_cast<uint8_t>(games);
      league->rows[i].overall.points = static_cast<int16_t>(i < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(i)] : 0);
      league->rows[i].overall.won = static_cast<uint8_t>(i);
      league->rows[i].position = static_cast<int8_t>(i);
      league->rows[i].outcome = ROW_OUTCOME_NONE;
    }
  }
};

TEST_F(CroatianGreekComps, TheFirstEditionsStartWithTheirClubsRoundsAndBodies) {
  BoxRecorder boxes;
  seed_random(3);
  auto* first = make<CRO_FIRST>(idx::CROATIAN_FIRST_DIVISION);
  auto* second = make<CRO_SECOND>(idx::CROATIAN_SECOND_DIVISION);
  auto* cup = make<CRO_CUP>(idx::CROATIAN_CUP);
  auto* super = make<CRO_SUPER>(idx::CROATIAN_SUPER_CUP);
  auto* prm = make<GRE_PRM>(idx::GREEK_PREMIER_DIVISION);
  auto* gsecond = make<GRE_SECOND>(idx::GREEK_SECOND_DIVISION);
  auto* gcup = make<GRE_CUP>(idx::GREEK_CUP);
  auto* gsuper = make<GRE_SUPER>(idx::GREEK_SUPER_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    LEAGUE* league;
    int clubs, rounds, games;
    uint8_t body;
  };
  for (const Case& c : std::vector<Case>{{first, 12, 22, 32, CRO_BODY},
                                         {second, 18, 34, 34, CRO_BODY},
                                         {prm, 16, 30, 30, GRE_BODY},
                                         {gsecond, 16, 30, 30, GRE_BODY}}) {
    SCOPED_TRACE(c.league->record_id);
    EXPECT_EQ(+c.league->team_count, c.clubs);
    EXPECT_EQ(+c.league->calendar_count, c.rounds);
    c.league->compute_match_rounds();
    EXPECT_EQ(+c.league->match_rounds, c.games);
    EXPECT_EQ(+c.league->ruling_body, c.body);
  }
  // The Croatian first division pays every club 100,000 at the start of the season.
  EXPECT_EQ(+cup->team_count, CRO_CUP_CLUBS);
  EXPECT_EQ(+super->team_count, 2);
  EXPECT_EQ(+gsuper->team_count, 2);
  EXPECT_EQ(gcup->entrant_count, GRE_CUP_CLUBS);
  EXPECT_EQ(gcup->last_stage, 7);
  EXPECT_EQ(+gcup->team_count, 6);
  EXPECT_EQ(prm->stage_capacity, 1);
}

TEST_F(CroatianGreekComps, TheSplitWaitsForEveryTwentySecondGameAndKeepsTheSixthAboveTheSeventh) {
  BoxRecorder boxes;
  auto* first = make<CRO_FIRST>(idx::CROATIAN_FIRST_DIVISION);
  make<CRO_SECOND>(idx::CROATIAN_SECOND_DIVISION);
  std::vector<int> points;
  for (int i = 0; i < 12; ++i) points.push_back(60 - 3 * i);
  play_out(first, CRO_SPLIT_GAMES, points);
  // A postponed match: one club has played 21 games, and the table does not split yet.
  first->rows[5].overall.played = CRO_SPLIT_GAMES - 1;
  first->daily_update(current_date, 1);
  EXPECT_EQ(+first->round_count, 2);
  EXPECT_EQ(first->compare_rule, nullptr);
  first->rows[5].overall.played = CRO_SPLIT_GAMES;
  first->daily_update(current_date, 1);
  ASSERT_EQ(+first->round_count, 3);
  EXPECT_NE(first->compare_rule, nullptr);
  EXPECT_EQ(+first->calendar_count, CRO_SEASON_GAMES);
  // The seventh after 22 games stays below the sixth whatever its points.
  const int32_t seventh = at(first, 7), sixth = at(first, 6);
  for (int i = 0; i < first->team_count; ++i)
    if (first->rows[i].club == seventh) first->rows[i].overall.points = 99;
  first->sort_table();
  EXPECT_EQ(at(first, 7), seventh);
  EXPECT_EQ(at(first, 6), sixth);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(CroatianGreekComps, AGameLoadedAfterTheSplitGetsTheGroupsRuleBackFromTheTwentySecondGame) {
  auto* first = make<CRO_FIRST>(idx::CROATIAN_FIRST_DIVISION);
  std::vector<int> points;
  for (int i = 0; i < 12; ++i) points.push_back(60 - 3 * i);
  play_out(first, CRO_SPLIT_GAMES, points);
  for (int i = 0; i < first->team_count; ++i)
    if (std::vector<int8_t>* h = first->extras.history_of(first->rows[i]))
      h->assign(CRO_SPLIT_GAMES, static_cast<int8_t>(i));
  ASSERT_TRUE(first->split_table());
  const int32_t seventh = at(first, 7);
  first->save_to_disk(1);
  first = make<CRO_FIRST>(idx::CROATIAN_FIRST_DIVISION);
  EXPECT_EQ(+first->round_count, 3);
  ASSERT_NE(first->compare_rule, nullptr);
  for (int i = 0; i < first->team_count; ++i)
    if (first->rows[i].club == seventh) first->rows[i].overall.points = 99;
  first->sort_table();
  EXPECT_EQ(at(first, 7), seventh);
}

TEST_F(CroatianGreekComps, TheCupTakesThePoolThenTheSecondDivisionInARandomOrderThenTheFirst) {
  std::vector<std::vector<CLUB*>> draws;
  for (int seed : {1, 2}) {
    seed_random(seed);
    draws.push_back(CRO_CUP::select_entrants());
  }
  for (const std::vector<CLUB*>& list : draws) {
    ASSERT_EQ(static_cast<int>(list.size()), CRO_CUP_CLUBS);
    for (int i = 0; i < CRO_CUP_CLUBS; ++i) {
      ASSERT_NE(list[static_cast<std::size_t>(i)], nullptr) << i;
      const int32_t d = list[static_cast<std::size_t>(i)]->division;
      if (i < 18) {
        EXPECT_NE(d, idx::CROATIAN_THIRD_DIVISION_CENTRAL);
        EXPECT_TRUE(d != idx::CROATIAN_FIRST_DIVISION && d != idx::CROATIAN_SECOND_DIVISION);
      } else {
        EXPECT_EQ(d, i < 36 ? idx::CROATIAN_SECOND_DIVISION : idx::CROATIAN_FIRST_DIVISION) << i;
      }
    }
  }
  // The second division's order is drawn: the four that wait for the first round change.
  EXPECT_FALSE(std::equal(draws[0].begin() + 18, draws[0].begin() + 36, draws[1].begin() + 18));
}

TEST_F(CroatianGreekComps, AShortCupPoolLeavesEmptyEntriesWithinTheListAndTheCupUnplayed) {
  BoxRecorder boxes;
  for (int32_t lower : {idx::CROATIAN_THIRD_DIVISION_NORTH, idx::CROATIAN_THIRD_DIVISION_SOUTH,
                        idx::CROATIAN_THIRD_DIVISION_EAST, idx::CROATIAN_THIRD_DIVISION_WEST})
    thin(lower, 1, idx::CROATIAN_THIRD_DIVISION_CENTRAL);
  const std::vector<CLUB*> list = CRO_CUP::select_entrants();
  ASSERT_EQ(static_cast<int>(list.size()), CRO_CUP_CLUBS);
  EXPECT_EQ(std::count(list.begin(), list.end(), nullptr), 18 - 10);
  EXPECT_GT(boxes.count(), 0u);
  CRO_CUP* cup = make<CRO_CUP>(idx::CROATIAN_CUP);
  // The edition is not played: it holds no season change back and has no winner.
  EXPECT_TRUE(cup->is_complete(1, 0));
}

TEST_F(CroatianGreekComps, TheSuperCupsTakeTheRunnerUpAfterADoubleAndTheFirstClubWithoutHistory) {
  BoxRecorder boxes;
  const std::vector<int32_t> croatian = clubs_of(idx::CROATIAN_FIRST_DIVISION);
  const std::vector<int32_t> greek = clubs_of(idx::GREEK_PREMIER_DIVISION);
  struct Case {
    int32_t league, cup, super;
    bool league_runner_up;
    const std::vector<int32_t>* clubs;
    int32_t nation;
  };
  for (const Case& c : {Case{idx::CROATIAN_FIRST_DIVISION, idx::CROATIAN_CUP, idx::CROATIAN_SUPER_CUP, false, &croatian, idx::CROATIA},
                        Case{idx::GREEK_PREMIER_DIVISION, idx::GREEK_CUP, idx::GREEK_SUPER_CUP, true, &greek, idx::GREECE}}) {
    SCOPED_TRACE(c.super);
    const std::vector<int32_t>& clubs = *c.clubs;
    clear_history(c.league);
    clear_history(c.cup);
    // No history: the nation's first club, then its next.
    CLUB* found[2] = {};
    nat_super_cup_entrants(c.league, c.cup, c.league_runner_up, "test", found, c.nation);
    EXPECT_EQ(found[0], nat_first_club_of_nation(c.nation, nullptr));
    EXPECT_EQ(found[1], nat_first_club_of_nation(c.nation, found[0]));
    EXPECT_NE(found[0], found[1]);
    // A double: the runner-up of the league (Greece) or of the cup (Croatia).
    COMP_HISTORY* league = free_entry();
    ASSERT_NE(league, nullptr);
    set_entry(league, c.league, clubs[0], clubs[1]);
    COMP_HISTORY* cup = free_entry();
    ASSERT_NE(cup, nullptr);
    set_entry(cup, c.cup, clubs[0], clubs[2]);
    nat_super_cup_entrants(c.league, c.cup, c.league_runner_up, "test", found, c.nation);
    EXPECT_EQ(found[0], club(clubs[0]));
    EXPECT_EQ(found[1], club(clubs[c.league_runner_up ? 1 : 2]));
    // Without that runner-up the edition is not played and holds no season change back.
    (c.league_runner_up ? league : cup)->clubs[1] = -1;
    const std::size_t before = boxes.count();
    COMP* super = c.league_runner_up ? static_cast<COMP*>(make<GRE_SUPER>(c.super)) : make<CRO_SUPER>(c.super);
    EXPECT_GT(boxes.count(), before);
    EXPECT_TRUE(super->is_complete(1, 0));
  }
}

TEST_F(CroatianGreekComps, TheGreekFirstSeasonBuildsARelegationGroupUnlessAGapOfMoreThanFivePointsOpens) {
  std::vector<int> prm(16, 0);
  for (int p = 0; p < 16; ++p) prm[static_cast<std::size_t>(p)] = 70 - 2 * p;
  struct Case {
    int twelfth, thirteenth;
    std::vector<int> members;
    int direct;
  };
  for (const Case& c : {Case{40, 34, {}, 4}, Case{40, 35, {12, 13, 14}, 0}}) {
    std::vector<int> points = prm;
    points[10] = 48;  // the eleventh, more than five above the twelfth
    points[11] = c.twelfth;
    points[12] = c.thirteenth;
    points[13] = c.thirteenth - 1;
    const GRE_GROUP_PLAN plan = GRE_PRM::plan_for(points, GRE_FIRST_YEAR);
    EXPECT_EQ(plan.members, c.members) << c.thirteenth;
    EXPECT_EQ(plan.direct, c.direct);
    EXPECT_EQ(plan.group_relegated, c.members.empty() ? 0 : 2);
  }
  // The eleventh within five points of the twelfth joins the group.
  std::vector<int> close = prm;
  close[10] = 44;
  close[11] = 40;
  close[12] = 36;
  EXPECT_EQ(GRE_PRM::plan_for(close, GRE_FIRST_YEAR).members, (std::vector<int>{11, 12, 13, 14}));
  // The second division in 2000: the tenth and eleventh decide; later, the twelfth and thirteenth.
  std::vector<int> second(16, 0);
  for (int p = 0; p < 16; ++p) second[static_cast<std::size_t>(p)] = 60 - 3 * p;
  EXPECT_EQ(GRE_SECOND::plan_for(second, GRE_FIRST_YEAR).members, (std::vector<int>{9, 10, 11, 12}));
  second[10] = second[9] - 6;
  EXPECT_EQ(GRE_SECOND::plan_for(second, GRE_FIRST_YEAR).direct, 6);
  std::vector<int> later(14, 0);
  for (int p = 0; p < 14; ++p) later[static_cast<std::size_t>(p)] = 50 - 6 * p;
  later[12] = later[11] - 2;
  const GRE_GROUP_PLAN plan = GRE_SECOND::plan_for(later, 2001);
  EXPECT_EQ(plan.members, (std::vector<int>{12, 13}));
  EXPECT_EQ(plan.group_relegated, 1);
}

TEST_F(CroatianGreekComps, TheRelegationGroupKeepsItsClubsLeagueRecordsAndCountsOnlyItsOwnGames) {
  BoxRecorder boxes;
  auto* prm = make<GRE_PRM>(idx::GREEK_PREMIER_DIVISION);
  make<GRE_SECOND>(idx::GREEK_SECOND_DIVISION);
  std::vector<int> points;
  for (int p = 0; p < 16; ++p) points.push_back(70 - 3 * p);
  play_out(prm, 30, points);
  prm->season_complete = 1;
  prm->advance_stage();
  LEAGUE* group = prm->relegation_group();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(+group->team_count, 4);  // places 11 to 14, three points apart
  EXPECT_EQ(+group->stage_code, GRE_RELEGATION_GROUP_CODE);
  for (int i = 0; i < group->team_count; ++i) {
    const TABLE_ROW* league_row = prm->find_row(club_at(group->rows[i].club));
    ASSERT_NE(league_row, nullptr);
    EXPECT_EQ(int{group->rows[i].overall.points}, int{league_row->overall.points});
    EXPECT_EQ(int{group->rows[i].overall.played}, 0);
    EXPECT_EQ(int{league_row->outcome}, int{ROW_RELEGATION_PLAYOFF});
  }
  // A club the group relegates goes down from the league's table; the others stay.
  const CLUB* down = club_at(group->rows[0].club);
  const CLUB* stays = club_at(group->rows[1].club);
  prm->record_staff_honours(down, ROW_RELEGATED, 0, nullptr, nullptr, 0);
  prm->record_staff_honours(stays, ROW_OUT_OF_CONTENTION, 0, nullptr, nullptr, 0);
  EXPECT_EQ(int{prm->find_row(down)->outcome}, int{ROW_RELEGATED});
  EXPECT_EQ(int{prm->find_row(stays)->outcome}, int{ROW_OUT_OF_CONTENTION});
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(CroatianGreekComps, TheGreekCupDrawsOneClubFromEveryBlockOfNineIntoEachGroup) {
  BoxRecorder boxes;
  seed_random(11);
  std::vector<CLUB*> held = GRE_CUP::held_clubs(GRE_FIRST_YEAR);
  ASSERT_EQ(static_cast<int>(held.size()), GRE_CUP_CLUBS);
  const std::vector<CLUB*> list = GRE_CUP::draw_entrants(held);
  ASSERT_EQ(static_cast<int>(list.size()), GRE_CUP_CLUBS);
  const std::set<CLUB*> distinct(list.begin(), list.end());
  EXPECT_EQ(static_cast<int>(distinct.size()), GRE_CUP_CLUBS);
  EXPECT_EQ(distinct.count(nullptr), 0u);
  // The clubs left after the two that skip, from the last held: block b gives member b.
  std::vector<CLUB*> rest;
  for (auto it = held.rbegin(); it != held.rend(); ++it)
    if (*it != list[54] && *it != list[55]) rest.push_back(*it);
  for (int g = 0; g < GRE_CUP_GROUPS; ++g)
    for (int m = 0; m < 6; ++m) {
      CLUB* c = list[static_cast<std::size_t>(6 * g + m)];
      const auto pos = std::find(rest.begin(), rest.end(), c) - rest.begin();
      EXPECT_EQ(pos / 9, m) << "group " << g + 1;
    }
  // Every group's first member is a premier club.
  for (int g = 0; g < GRE_CUP_GROUPS; ++g) EXPECT_EQ(+list[static_cast<std::size_t>(6 * g)]->division, idx::GREEK_PREMIER_DIVISION);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  // Fewer than two held: reported, nothing drawn.
  EXPECT_TRUE(GRE_CUP::draw_entrants({held[0]}).empty());
  EXPECT_GT(boxes.count(), 0u);
}

TEST_F(CroatianGreekComps, TheGreekCupsEntryListLoadsOnlyWithFiftySixEntriesEachEmptyOrAClub) {
  BoxRecorder boxes;
  auto* cup = make<GRE_CUP>(idx::GREEK_CUP);
  struct Case {
    int32_t count, bad_index;
    int loads;
  };
  for (const Case& c : {Case{56, -1, 1}, Case{55, -1, 0}, Case{56, db_club_count + 5, 0}, Case{56, -7, 0}}) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(&c.count, sizeof c.count, 1, f);
    for (int32_t i = 0; i < c.count; ++i) {
      const int32_t v = i == 3 ? c.bad_index : i;
      std::fwrite(&v, sizeof v, 1, f);
    }
    std::rewind(f);
    EXPECT_EQ(cup->load_own_fields(f), c.loads) << c.count << " " << c.bad_index;
    std::fclose(f);
  }
}

}  // namespace
