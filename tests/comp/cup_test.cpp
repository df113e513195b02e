// The cup's services beside the draw and the deciding: outcome bytes, prize money, ranks,
// importance, staff honours, winners, issuing and the leg codes.
#include <algorithm>
#include <cstring>
#include <map>

#include "club/club_history.h"
#include "comp/comp_util.h"
#include "cup_world.h"
#include "database/comp_history.h"
#include "support/boxes.h"

class CupServices : public CupWorld {
 protected:
  std::vector<CUP_ROUND> eight_team_rounds(bool third_place) {
    std::vector<CUP_ROUND> t = {round(120, 4, 8, 0, 60, 70), round(130, 2, 0, 0, 75, 80), round(150, 1, 0, 0, 85, 90)};
    if (third_place) t.push_back(round(140, 1, 0, 0, 85, 89));
    return t;
  }
  std::vector<int> outcome(int team) {
    const COMP_STATS_TEAM* e = cup->stats->find_team(club_at(cup->cup_teams[team].club));
    if (!e) return {};
    return {e->outcome[0], e->outcome[1], e->outcome[2]};
  }
};

TEST_F(CupServices, TeamProgressGivesTheOutcomeBytes) {
  struct CASE {
    bool third_place;
    int round;
    uint8_t status;
    std::vector<int> bytes;
  };
  const CASE cases[] = {
      {false, 0, CUP_TEAM_OUT, {5, 5, 5}},       {false, 0, CUP_TEAM_IN, {3, 1, 3}},
      {false, 1, CUP_TEAM_OUT, {3, 3, 3}},       {false, 1, CUP_TEAM_IN, {2, 1, 2}},
      {false, 2, CUP_TEAM_WINNER, {1, 1, 1}},    {false, 2, CUP_TEAM_RUNNER_UP, {2, 2, 2}},
      {true, 0, CUP_TEAM_OUT, {5, 5, 5}},        {true, 0, CUP_TEAM_IN, {3, 1, 3}},
      {true, 1, CUP_TEAM_IN, {4, 1, 4}},  // a semi-final loser still to play for third place
      {true, 2, CUP_TEAM_WINNER, {1, 1, 1}},     {true, 2, CUP_TEAM_RUNNER_UP, {2, 2, 2}},
      {true, 3, CUP_TEAM_THIRD, {3, 3, 3}},      {true, 3, CUP_TEAM_FOURTH, {4, 4, 4}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.third_place << " round " << c.round << " status " << int(c.status));
    make_cup(eight_team_rounds(c.third_place), 8);
    cup->cup_teams[0].status = c.status;
    cup->set_team_progress(0, c.round);
    EXPECT_EQ(outcome(0), c.bytes);
  }
}

TEST_F(CupServices, PrizeMoneySplitsThePotThreeToOne) {
  std::vector<CUP_ROUND> t = eight_team_rounds(false);
  t[1].winner_prize = t[1].loser_prize = -1;
  make_cup(t, 8);
  cup->prize_pot = 1200;
  const int32_t w = cup->cup_teams[0].club, l = cup->cup_teams[1].club;
  const int32_t w_before = finance->get_club_finance(club_at(w))->this_season.prize_money;
  const int32_t l_before = finance->get_club_finance(club_at(l))->this_season.prize_money;
  // 1200 over two rounds left and two ties: 300 a tie, 225 to the winner and 75 to the loser.
  cup->pay_tie_prizes(0, 1, 1, nullptr);
  EXPECT_EQ(finance->get_club_finance(club_at(w))->this_season.prize_money - w_before, 225);
  EXPECT_EQ(finance->get_club_finance(club_at(l))->this_season.prize_money - l_before, 75);
  EXPECT_EQ(+cup->prize_pot, 900);
}

TEST_F(CupServices, RankTeamsByStrength) {
  make_cup({round(10, 8, 16, 0, 60, 70), round(120, 4, 0, 0, 75, 80), round(130, 2, 0, 0, 85, 90),
            round(150, 1, 0, 0, 95, 100)},
           16);
  cup->rank_teams();
  std::vector<CLUB*> order;
  for (int i = 0; i < 16; ++i) order.push_back(club_at(cup->cup_teams[i].club));
  sort_clubs_by_rating(order.data(), 16);
  const int expected[16] = {1, 1, 3, 3, 5, 5, 5, 5, 9, 9, 9, 9, 9, 9, 9, 9};
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(+cup->stats->find_team(order[static_cast<std::size_t>(i)])->position, expected[i]) << i;
}

TEST_F(CupServices, ImportanceGrowsTowardsTheFinal) {
  std::vector<CUP_ROUND> t;
  for (int r = 0; r < 9; ++r) t.push_back(round(static_cast<int16_t>(10 * (r + 1)), 1, 0, 0, 60, 70));
  cup = std::make_unique<TestKnockout>(idx::ENGLISH_LEAGUE_CUP, 2001, indexed(t), std::vector<int32_t>{}, false);
  cup->weight = 20;
  FIXTURE f = new_fixture();
  f.round_index = 0;
  EXPECT_EQ(cup->fixture_importance(&f, 0, nullptr), 11);
  f.round_index = 8;
  uint8_t needed = 0;
  // A second leg after a 2-0 first leg: the home side needs three goals, the away side none.
  f.home_aggregate = 0;
  f.away_aggregate = 2;
  EXPECT_EQ(cup->fixture_importance(&f, 0, &needed), 19);
  EXPECT_EQ(needed, 3);
  cup->fixture_importance(&f, 1, &needed);
  EXPECT_EQ(needed, 255);
  cup->weight = 2;
  EXPECT_EQ(cup->fixture_importance(&f, 0, nullptr), 1);
}

TEST_F(CupServices, CupWinnersEarnAPlaceUnlessTheirLeagueGaveOne) {
  make_cup(eight_team_rounds(false), 8, idx::ENGLISH_FA_CUP);
  std::vector<CLUB_RUNTIME> runtime(static_cast<std::size_t>(db_club_count), CLUB_RUNTIME{-1, 0, 0});
  club_runtime = runtime.data();
  FIXTURE f = new_fixture();
  f.comp_id = idx::ENGLISH_FA_CUP;
  f.kind = 5;
  f.round_index = 2;
  const CLUB* winner = club_at(cup->cup_teams[0].club);
  cup->record_staff_honours(winner, CUP_TEAM_WINNER, -1, nullptr, &f, 0);
  EXPECT_EQ(+runtime[static_cast<std::size_t>(winner->id)].earned_place, idx::EUROPEAN_CUP_WINNERS_CUP);
  // A champions' cup place its league wrote stays.
  runtime[static_cast<std::size_t>(winner->id)].earned_place = idx::EUROPEAN_CHAMPIONS_CUP;
  cup->record_staff_honours(winner, CUP_TEAM_WINNER, -1, nullptr, &f, 0);
  EXPECT_EQ(+runtime[static_cast<std::size_t>(winner->id)].earned_place, idx::EUROPEAN_CHAMPIONS_CUP);
  club_runtime = nullptr;
  // Through to the next round, and out: the manager's history has the season and the round.
  const int32_t manager = 5;
  db_clubs[winner->id].manager = manager;
  create_staff_records();
  f.round_index = 0;
  f.round_code = 120;
  cup->record_staff_honours(winner, CUP_TEAM_IN, -1, nullptr, &f, 0);
  cup->record_staff_honours(winner, CUP_TEAM_OUT, -1, nullptr, &f, 0);
  const std::vector<STAFF_LOG_ENTRY> log = staff_records->person_entries(manager);
  ASSERT_EQ(log.size(), 2u);
  for (const STAFF_LOG_ENTRY& e : log) {
    EXPECT_EQ(+e.club, +winner->id);
    int32_t year = 0;
    std::memcpy(&year, e.payload + 4, 4);
    EXPECT_EQ(year, 2001);
  }
}

TEST_F(CupServices, FixturesDueTodayAreIssuedForTomorrow) {
  std::vector<CUP_ROUND> t = {round(150, 2, 4, 0, 60, 62, 2, 2)};
  t[0].days_between = 0;
  make_cup(t, 4);
  today(63, 2001);
  for (int j = 0; j < 2; ++j) cup->tie_at(0, j)->state = CUP_TIE_HELD;
  cup->issue_tie(0, 0, 0);
  const std::vector<FIXTURE> all = all_cup_fixtures();
  ASSERT_EQ(all.size(), 2u);
  for (const FIXTURE& f : all) EXPECT_GE(+f.day, 64);
  EXPECT_EQ(+all[0].round_code, 153);
  EXPECT_EQ(+all[1].round_code, 154);
  EXPECT_EQ(+all[1].home_id, +all[0].away_id);
  // The screens' form takes the next held tie.
  EXPECT_EQ(cup->issue_tie(0, -1, 0), 1);
  EXPECT_EQ(+cup->tie_at(0, 1)->state, CUP_TIE_ISSUED);
  EXPECT_EQ(cup->issue_tie(0, -1, 0), 0);
}

TEST_F(CupServices, MovedLegsGetTheirCodesBackInDateOrder) {
  make_cup({round(150, 1, 2, 0, 60, 80, 2, 2)}, 2);
  cup->tie_at(0, 0)->state = CUP_TIE_HELD;
  cup->issue_tie(0, 0, 0);
  std::vector<FIXTURE> legs = all_cup_fixtures();
  ASSERT_EQ(legs.size(), 2u);
  // The legs swap their codes, as after moves that put the second before the first.
  for (const FIXTURE& f : legs) {
    FIXTURE* stored = store->find_fixture(&f);
    stored->round_code = f.round_code == 153 ? 154 : 153;
  }
  LEG_CHECK check{cup->record_id, -1, 0, legs[0].home_id, legs[0].away_id};
  leg_checks.append(&check, sizeof check);
  store->daily_update();
  legs = all_cup_fixtures();
  EXPECT_EQ(+legs[0].round_code, 153);
  EXPECT_EQ(+legs[1].round_code, 154);
  EXPECT_EQ(leg_checks.first, nullptr);
}

TEST_F(CupServices, EndOfEditionEntersTheHistoryOnce) {
  make_cup(eight_team_rounds(true), 8);
  cup->cup_teams[3].status = CUP_TEAM_WINNER;
  cup->cup_teams[5].status = CUP_TEAM_RUNNER_UP;
  cup->cup_teams[1].status = CUP_TEAM_THIRD;
  cup->finished = 1;
  create_club_history();
  today(120, 2001);
  time_slot = 0;
  cup->daily_update(current_date, 0);
  cup->daily_update(current_date, 0);
  EXPECT_EQ(+cup->results_recorded, 1);
  // One entry for each club that took part, the winner's telling its status.
  int entries = 0;
  for (int t = 0; t < cup->team_count; ++t) {
    LLIST* list = club_history->get_cup_history(club_at(cup->cup_teams[t].club));
    if (!list) continue;
    entries += list->count;
    CLUB_CUP_HISTORY_ENTRY e;
    std::memcpy(&e, list->first->data, sizeof e);
    if (t == 3) EXPECT_EQ(+e.outcome, +CUP_TEAM_WINNER);
    list->clear();
    delete list;
  }
  destroy_club_history();
  EXPECT_EQ(entries, 8);
  const CLUB* winner = find_comp_history_club(cup->record(), 0);
  ASSERT_NE(winner, nullptr);
  EXPECT_EQ(+winner->id, +cup->cup_teams[3].club);
  EXPECT_EQ(+find_comp_history_club(cup->record(), 1)->id, +cup->cup_teams[5].club);
  EXPECT_EQ(+find_comp_history_club(cup->record(), 2)->id, +cup->cup_teams[1].club);
  EXPECT_TRUE(cup->is_complete(1, 0));
}

TEST_F(CupServices, TieFixturesAndCandidatesForTheScreens) {
  make_cup(eight_team_rounds(false), 8);
  std::vector<int16_t> teams;
  // Every team of the two quarter-finals behind a semi-final place.
  EXPECT_EQ(cup->tie_slot_candidates(1, 0, 1, teams), 2);
  EXPECT_EQ(cup->tie_slot_candidates(2, 0, 1, teams), 4);
  {
    BoxRecorder boxes;
    EXPECT_EQ(cup->tie_slot_candidates(5, 0, 1, teams), 0);
    EXPECT_EQ(cup->find_tie_fixture(-1, 0), nullptr);
    EXPECT_EQ(boxes.count(), 2u);
  }
  // The played fixture of a tie, searched back from now.
  cup->tie_at(0, 0)->state = CUP_TIE_HELD;
  cup->issue_tie(0, 0, 0);
  today(75, 2001);
  time_slot = 2;
  EXPECT_EQ(cup->find_tie_fixture(0, 0), nullptr);
  const std::vector<FIXTURE> all = all_cup_fixtures();
  ASSERT_EQ(all.size(), 1u);
  FIXTURE* stored = store->find_fixture(&all[0]);
  ASSERT_NE(stored, nullptr);
  stored->home_goals = 1;
  stored->away_goals = 0;
  const FIXTURE* found = cup->find_tie_fixture(0, 0);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(+found->home_id, +all[0].home_id);
}

TEST_F(CupServices, NewsReachTheClubsManagers) {
  // Two human managers: one in the cup, one not.
  make_cup({round(130, 2, 4, 0, 60, 70), round(150, 1, 0, 0, 75, 80)}, 4);
  const int32_t in_cup = cup->cup_teams[0].club;
  make_human_manager(in_cup, 0);
  make_human_manager(clubs[10], 1);
  today(60, 2001);
  time_slot = 1;
  cup->daily_update(current_date, 0);
  time_slot = 2;
  cup->daily_update(current_date, 1);
  EXPECT_EQ(news_of(NEWS_CUP_DRAW, 0).size(), 1u);
  EXPECT_EQ(news_of(NEWS_CUP_FIXTURE, 0).size(), 1u);
  EXPECT_EQ(news_of(NEWS_CUP_DRAW, 1).size(), 0u);
  EXPECT_EQ(news_of(NEWS_CUP_FIXTURE, 1).size(), 0u);
  const NEWS_ITEM draw = news_of(NEWS_CUP_DRAW, 0)[0];
  EXPECT_EQ(draw.get_param(3), in_cup);
  EXPECT_EQ(draw.get_param(2), 130);
  const NEWS_ITEM fixture = news_of(NEWS_CUP_FIXTURE, 0)[0];
  EXPECT_EQ(fixture.get_param(3), in_cup);
  EXPECT_EQ(fixture.get_param(7), 70);
  // The final is open while the other semi-final waits; a round of one tie announces no
  // open tie (news 38 goes out only for rounds of several ties).
  const std::vector<FIXTURE> semis = all_cup_fixtures();
  ASSERT_EQ(semis.size(), 2u);
  today(70, 2001);
  const FIXTURE ours = semis[0].home_id == in_cup || semis[0].away_id == in_cup ? semis[0] : semis[1];
  play(ours, {2, 0});
  EXPECT_EQ(news_of(NEWS_CUP_RESULT, 0).size(), 1u);
  EXPECT_EQ(news_of(NEWS_CUP_RESULT, 1).size(), 0u);
  cup->tie_at(1, 0)->state = CUP_TIE_HELD;
  cup->current_round = 1;
  today(75, 2001);
  cup->issue_tie(1, 0, 0);
  EXPECT_EQ(news_of(NEWS_CUP_OPEN_TIE, 0).size(), 0u);
  EXPECT_EQ(news_of(NEWS_CUP_OPEN_TIE, 1).size(), 0u);
}

TEST_F(CupServices, SmallRulesOfTheClass) {
  // A cup that keeps no tree never draws or issues.
  make_cup({round(130, 2, 4, 0, 60, 70), round(150, 1, 0, 0, 75, 80)}, 4);
  cup->detailed = 0;
  EXPECT_EQ(cup->draw_round(0), 1);
  EXPECT_EQ(cup->advance_round(0), 1);
  EXPECT_EQ(+cup->tie_at(0, 0)->state, CUP_TIE_NOT_DRAWN);
  cup->detailed = 1;
  // A round of one tie, and a fixed round, are drawn but not announced or counted.
  cup->draw_round(1);
  EXPECT_EQ(+cup->tie_at(1, 0)->state, CUP_TIE_DRAWN);
  EXPECT_EQ(+cup->drawn_rounds, 0);
  cup->rounds[0].match_rules = CUP_RULE_FIXED;
  cup->draw_round(0);
  EXPECT_EQ(+cup->tie_at(0, 0)->state, CUP_TIE_DRAWN);
  EXPECT_EQ(+cup->drawn_rounds, 0);
  EXPECT_EQ(cup->team_standing(club_at(cup->cup_teams[0].club)), 1);
  // A fixture of an earlier edition changes nothing.
  FIXTURE old = new_fixture();
  old.comp_id = cup->record_id;
  old.edition_year = 2000;
  old.home_id = cup->cup_teams[0].club;
  old.home_goals = old.away_goals = 1;
  EXPECT_EQ(cup->process_fixture(&old, nullptr), -1);
  EXPECT_EQ(+cup->tie_at(0, 0)->matches[0].bytes[0], 255);
  // Complete with its stages only: a stage still running keeps the top cup open.
  cup->finished = 1;
  TestKnockout stage(cup->record_id, 2001, indexed({round(150, 1, 2, 0, 60, 70)}), {clubs[0], clubs[1]});
  stage.parent_stage = 0;
  COMP* stage_list[1] = {&stage};
  cup->stages = stage_list;
  cup->stage_capacity = 1;
  cup->last_stage = 0;
  EXPECT_FALSE(cup->is_complete(1, 0));
  EXPECT_TRUE(cup->is_complete(0, 0));
  stage.finished = 1;
  EXPECT_TRUE(cup->is_complete(1, 0));
  cup->stages = nullptr;
  cup->stage_capacity = 0;
  cup->last_stage = -1;
  // The base class gives no calendar and no set-up of its own.
  BoxRecorder boxes;
  EXPECT_EQ(cup->CUP::get_calendar(-1), nullptr);
  EXPECT_EQ(cup->CUP::setup_edition(), -1);
  EXPECT_EQ(boxes.count(), 2u);
}
