// Period ends under each rules word, extra time, golden goals, the shoot-out kick by kick
// and the per-period ratings and possession shares.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "match/engine/engine_world.h"
#include "platform/failure.h"

namespace {

class Periods : public EngineWorld {
 protected:
  // Full time of the second half (or the end of extra time) with the given score.
  uint8_t end_period(int16_t period_end, int g0, int g1) {
    KV3_MATCH_ENGINE& e = *engine;
    e.period_end = period_end;
    e.tick = int16_t(period_end + 1);
    e.added_time = 0;
    e.side_stats[0].goals = int8_t(g0);
    e.side_stats[1].goals = int8_t(g1);
    return e.period_completed();
  }
  // Plays the shoot-out to its end; each kick's scorer decides by the side and the kick.
  std::vector<int> shootout(std::function<bool(int side, int kick)> scores) {
    std::vector<int> kickers;  // side x 100 + squad place
    int kicks[2] = {0, 0};
    scripted_players().shot = [&](MATCH_PLAYER& p, int16_t, int16_t, int) {
      kickers.push_back(p.side * 100 + p.squad_no);
      const bool in = scores(p.side, kicks[p.side]++);
      if (in) ++engine->side_stats[p.side].shootout_goals;
      return in;
    };
    for (int i = 0; i < 200 && engine->shootout_state != 0; ++i) engine->shootout_step(0);
    scripted_players().shot = nullptr;
    EXPECT_EQ(engine->shootout_state, 0);
    return kickers;
  }
};

TEST_F(Periods, HalfTimeSwapsTheKickOffAndKeepsTheScore) {
  KV3_MATCH_ENGINE& e = start();
  e.next_kickoff_side = 1;
  e.side_stats[0].goals = 2;
  e.tick = FIRST_HALF_END;
  EXPECT_EQ(e.period_completed(), 0);  // the period ends once the tick passes its end
  e.tick = FIRST_HALF_END + 1;
  EXPECT_EQ(e.period_completed(), 1);
  EXPECT_EQ(e.period_end, SECOND_HALF_END);
  EXPECT_EQ(e.tick, FIRST_HALF_END);
  EXPECT_EQ(e.restart_kind, RESTART_KICK_OFF);
  EXPECT_EQ(e.possession_side, 1);
  EXPECT_EQ(e.next_kickoff_side, 0);
  EXPECT_EQ(+fixture.home_half_time, 2);
  EXPECT_EQ(+fixture.away_half_time, 0);
}

TEST_F(Periods, NoPeriodEndsWhileAPenaltyIsToBeTaken) {
  KV3_MATCH_ENGINE& e = start();
  for (int16_t end : {FIRST_HALF_END, SECOND_HALF_END, EXTRA_FIRST_END, EXTRA_SECOND_END}) {
    e.period_end = end;
    e.tick = int16_t(end + 30);
    e.restart_kind = RESTART_PENALTY;
    EXPECT_EQ(e.period_completed(), 0) << end;
    EXPECT_EQ(e.period_end, end);
  }
}

TEST_F(Periods, WhatFollowsNormalTime) {
  struct Case {
    int16_t rules;
    uint8_t home_first_leg, away_first_leg;  // 255: a single match
    int g0, g1;
    uint8_t result;
    int8_t shootout;
  } cases[] = {
      {0x0000, 255, 255, 1, 1, 4, 0},  // level single match without extra time or penalties
      {0x0002, 255, 255, 1, 1, 2, 0},  // extra time
      {0x0002, 255, 255, 2, 1, 4, 0},
      {0x0001, 255, 255, 0, 0, 4, 4},  // straight to a style B shoot-out
      {0x0020, 255, 255, 0, 0, 4, 1},  // style A
      // Second legs: first leg 3-2 to this match's away side, so 2 and 3 on aggregate.
      {0x0002, 2, 3, 1, 0, 4, 0},      // 3-3, away goals decide
      {0x4002, 2, 3, 1, 0, 2, 0},      // away goals only after extra time
      {0x0006, 2, 3, 1, 0, 2, 0},      // away goals never count
      {0x0002, 2, 3, 3, 2, 2, 0},      // 5-5 and level on away goals too
      {0x0021, 2, 3, 1, 0, 4, 0},      // no extra time: away goals decide, no shoot-out
      {0x0021, 2, 3, 3, 2, 4, 4},      // level on away goals: shoot-out
      {0x0025, 2, 3, 1, 0, 4, 4},      // away goals never count: shoot-out
  };
  for (const Case& c : cases) {
    fixture.tie_rules = c.rules;
    fixture.home_aggregate = c.home_first_leg;
    fixture.away_aggregate = c.away_first_leg;
    KV3_MATCH_ENGINE& e = start();
    const uint8_t result = end_period(SECOND_HALF_END, c.g0, c.g1);
    EXPECT_EQ(result, c.result) << std::hex << c.rules << " " << c.g0 << "-" << c.g1;
    EXPECT_EQ(e.shootout_state, c.shootout) << std::hex << c.rules << " " << c.g0 << "-" << c.g1;
    EXPECT_EQ(e.period_end, result == 2 ? EXTRA_FIRST_END : 0);
    EXPECT_EQ(+fixture.home_goals, c.g0);
    EXPECT_EQ(+fixture.away_goals, c.g1);
  }
}

TEST_F(Periods, ShootOutAfterExtraTimeWithAwayGoalsAfterExtraTime) {
  // A second leg with 0x4000: level after extra time, and a shoot-out only when the away
  // side's goals equal the home side's first-leg goals.
  struct Case {
    int g0_90, g1_90, g0, g1;
    int8_t shootout;
  } cases[] = {
      {1, 0, 1, 0, 0},  // 3-3, the away side has 0 away goals against 2: the home side is out
      {1, 0, 3, 2, 1},  // 5-5 and 2 away goals each
      {1, 0, 2, 0, 0},  // not level
  };
  for (const Case& c : cases) {
    fixture.tie_rules = 0x4022;
    fixture.home_aggregate = 2;
    fixture.away_aggregate = 3;
    KV3_MATCH_ENGINE& e = start();
    ASSERT_EQ(end_period(SECOND_HALF_END, c.g0_90, c.g1_90), 2);
    EXPECT_EQ(end_period(EXTRA_SECOND_END, c.g0, c.g1), 4);
    EXPECT_EQ(e.shootout_state, c.shootout) << c.g0 << "-" << c.g1;
    EXPECT_EQ(e.period_end, 1);
    EXPECT_EQ(+fixture.home_goals_aet, c.g0);
  }
}

TEST_F(Periods, AGoldenGoalEndsTheMatchAtTheNextTick) {
  fixture.tie_rules = 0x0082;
  KV3_MATCH_ENGINE& e = start();
  ASSERT_EQ(end_period(SECOND_HALF_END, 1, 1), 2);
  e.tick = 1000;
  EXPECT_EQ(e.period_completed(), 0);
  e.side_stats[0].goals = 2;
  e.golden_goal_scored = 1;
  e.tick = 1001;
  EXPECT_EQ(e.period_completed(), 4);
  EXPECT_EQ(e.period_end, 1);
  EXPECT_EQ(e.shootout_state, 0);
  EXPECT_EQ(+fixture.home_goals_aet, 2);
  EXPECT_EQ(+fixture.away_goals_aet, 1);
  EXPECT_EQ(e.period_completed(), 4);  // play stays over
}

TEST_F(Periods, AnInvalidPeriodEndPlaysOn) {
  KV3_MATCH_ENGINE& e = start();
  e.period_end = 700;
  e.tick = 800;
  set_message_box_sink(MessageBoxSink::record);
  recorded_message_boxes().clear();
  EXPECT_EQ(e.period_completed(), 0);
  ASSERT_EQ(recorded_message_boxes().size(), 1u);
  EXPECT_NE(recorded_message_boxes()[0].text.find("Invalid 'period: 700'"), std::string::npos);
  recorded_message_boxes().clear();
  set_message_box_sink(MessageBoxSink::fail);
}

TEST_F(Periods, AShootOutDecidedEarlyStops) {
  fixture.tie_rules = 0x0020;
  KV3_MATCH_ENGINE& e = start();
  ASSERT_EQ(end_period(SECOND_HALF_END, 0, 0), 4);
  ASSERT_EQ(e.shootout_state, 1);
  const std::vector<int> kickers = shootout([](int side, int) { return side == 0; });
  EXPECT_EQ(kickers.size(), 6u);  // three kicks each: 3-0
  EXPECT_EQ(kickers.front() / 100, 1);  // style A: the away side kicks first
  EXPECT_EQ(+fixture.home_penalties, 3);
  EXPECT_EQ(+fixture.away_penalties, 0);
}

TEST_F(Periods, SuddenDeathOneKickASide) {
  fixture.tie_rules = 0x0001;
  KV3_MATCH_ENGINE& e = start();
  RANDOM_SCRIPT script;
  script.answers = {0};  // style B: the home side kicks first
  set_random_script(&script);
  ASSERT_EQ(end_period(SECOND_HALF_END, 0, 0), 4);
  ASSERT_EQ(e.shootout_state, 4);
  e.shootout_step(1);
  set_random_script(nullptr);
  // Both score their five and the first of sudden death; the home side misses its seventh.
  const std::vector<int> kickers = shootout([](int side, int kick) { return !(side == 0 && kick == 6); });
  EXPECT_EQ(kickers.size(), 14u);
  EXPECT_EQ(+fixture.home_penalties, 6);
  EXPECT_EQ(+fixture.away_penalties, 7);
  for (size_t i = 0; i < kickers.size(); ++i) EXPECT_EQ(kickers[i] / 100, int(i % 2)) << i;
}

TEST_F(Periods, TakersCycleOverElevenPlaces) {
  fixture.tie_rules = 0x0020;
  KV3_MATCH_ENGINE& e = start();
  ASSERT_EQ(end_period(SECOND_HALF_END, 0, 0), 4);
  const std::vector<int> kickers = shootout([](int side, int kick) { return side == 0 ? kick < 13 : kick < 12; });
  std::vector<int> home;
  for (int k : kickers)
    if (k / 100 == 0) home.push_back(k % 100);
  ASSERT_GE(home.size(), 13u);
  std::set<int> first_eleven(home.begin(), home.begin() + 11);
  EXPECT_EQ(first_eleven.size(), 11u);  // every place kicks once before anyone again
  EXPECT_EQ(home[11], home[0]);
  EXPECT_EQ(home[12], home[1]);
  // The goalkeeper kicks last of the eleven: every other player outscores him.
  EXPECT_TRUE(e.is_goalkeeper(&e.players[0][home[10]]));
}

TEST_F(Periods, RatingsAndPossessionByPeriod) {
  KV3_MATCH_ENGINE& e = start();
  e.players[0][0].match_rating = 6499;
  e.players[0][1].match_rating = 6500;
  e.players[0][2].match_rating = 200;
  e.players[0][3].match_rating = 14000;
  e.players[1][0].shots = 3;
  e.players[1][4].shots = 2;
  e.players[1][4].shots_blocked = 1;   // the side counts a blocked shot too
  e.players[1][4].shots_on_target = 1;
  e.players[1][4].blocked_on_target = 1;   // and a deflected one that stayed on target
  e.players[1][4].bookings = 1;
  // First half: home 30 ticks in its attacking third, away 10 in its own defensive third
  // (the same third) and 60 in the middle.
  e.possession.side_zone_ticks[0][0][0] = 30;
  e.possession.side_zone_ticks[1][2][0] = 10;
  e.possession.side_zone_ticks[1][1][0] = 60;
  e.update_period_statistics(SECOND_HALF_END);
  EXPECT_EQ(+e.players[0][0].rating_mark, 6);
  EXPECT_EQ(+e.players[0][1].rating_mark, 7);
  EXPECT_EQ(+e.players[0][2].rating_mark, 1);
  EXPECT_EQ(+e.players[0][3].rating_mark, 10);
  EXPECT_EQ(+e.side_stats[1].shots, 6);
  EXPECT_EQ(+e.side_stats[1].shots_on_target, 2);
  EXPECT_EQ(+e.side_stats[1].yellow_cards, 1);
  EXPECT_EQ(+e.side_stats[0].possession[0][0], 30);
  EXPECT_EQ(+e.side_stats[1].possession[0][0], 70);
  EXPECT_EQ(+e.side_stats[0].possession[0][3], 75);  // the third nearest the away goal
  EXPECT_EQ(+e.side_stats[0].possession[0][2], 0);
  EXPECT_EQ(+e.side_stats[0].possession[0][1], 50);  // nobody there
  EXPECT_EQ(+e.side_stats[0].possession[1][0], 0);   // the second half is not refreshed yet
}

}  // namespace
