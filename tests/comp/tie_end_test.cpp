// The laws of a tie's end: what follows ninety minutes and extra time under each rules
// word, with and without away goals; and the shoot-out's kicking order, the scores it can
// reach and those it cannot.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "comp/cup.h"
#include "comp/tie_end.h"

namespace {

constexpr int16_t ET = TIE_RULE_EXTRA_TIME, PENS = TIE_RULE_PENALTIES, RUN_UP = TIE_RULE_SHOOT_OUT,
                  NO_AWAY = TIE_RULE_NO_AWAY_GOALS, AWAY_AFTER = TIE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME,
                  GOLDEN = TIE_RULE_GOLDEN_GOAL;
constexpr int SINGLE = -1;  // no first leg

TIE_SCORE score_of(int16_t rules, int home_first, int away_first, int home, int away) {
  return {rules, home_first != SINGLE, home_first == SINGLE ? 0 : home_first, away_first == SINGLE ? 0 : away_first,
          home, away};
}

}  // namespace

TEST(TieEnd, WhatFollowsNinetyMinutesAndExtraTime) {
  using enum TIE_NEXT;
  struct Case {
    const char* name;
    int16_t rules;
    int home_first, away_first;  // the first leg's goals of this match's home and away sides
    int home_90, away_90;
    TIE_NEXT after_90;
    int lead_90;            // 1 home, 2 away, 0 level
    bool away_goals_90;     // the lead is on away goals
    int home_120, away_120;  // when extra time is played
    TIE_NEXT after_120;
    int lead_120;
    bool away_goals_120;
  } cases[] = {
      {"single, decided", ET | PENS, SINGLE, SINGLE, 2, 1, FULL_TIME, 1, false, 0, 0, FULL_TIME, 0, false},
      {"single, level: extra time, then penalties", ET | PENS, SINGLE, SINGLE, 1, 1, EXTRA_TIME, 0, false, 1, 1,
       SHOOT_OUT, 0, false},
      {"single, won in extra time", ET | PENS, SINGLE, SINGLE, 1, 1, EXTRA_TIME, 0, false, 1, 2, FULL_TIME, 2, false},
      {"single, level without extra time: penalties", PENS, SINGLE, SINGLE, 0, 0, SHOOT_OUT, 0, false, 0, 0, SHOOT_OUT,
       0, false},
      {"single, run-up shoot-out", RUN_UP, SINGLE, SINGLE, 0, 0, SHOOT_OUT, 0, false, 0, 0, SHOOT_OUT, 0, false},
      {"single, level and nothing to decide it", 0, SINGLE, SINGLE, 2, 2, FULL_TIME, 0, false, 2, 2, FULL_TIME, 0, false},
      {"golden goal extra time", ET | PENS | GOLDEN, SINGLE, SINGLE, 0, 0, EXTRA_TIME, 0, false, 1, 0, FULL_TIME, 1,
       false},
      // Second legs: the first leg 1-2 from this match's sides, the home side's two away.
      {"second leg, decided on aggregate", ET | PENS, 2, 1, 1, 0, FULL_TIME, 1, false, 0, 0, FULL_TIME, 1, false},
      {"away goals decide at ninety", ET | PENS, 2, 1, 0, 1, FULL_TIME, 1, true, 0, 0, FULL_TIME, 1, true},
      {"away goals decide at ninety for the away side", ET | PENS, 1, 1, 2, 2, FULL_TIME, 2, true, 0, 0, FULL_TIME, 0,
       false},
      {"level on both: extra time", ET | PENS, 1, 1, 1, 1, EXTRA_TIME, 0, false, 1, 1, SHOOT_OUT, 0, false},
      {"an away goal in extra time counts", ET | PENS, 1, 1, 1, 1, EXTRA_TIME, 0, false, 2, 2, FULL_TIME, 2, true},
      {"a home goal in extra time wins on aggregate", ET | PENS, 1, 1, 1, 1, EXTRA_TIME, 0, false, 2, 1, FULL_TIME, 1,
       false},
      {"away goals do not count: extra time", ET | PENS | NO_AWAY, 2, 1, 0, 1, EXTRA_TIME, 0, false, 1, 2, SHOOT_OUT, 0,
       false},
      {"away goals only after extra time", ET | PENS | AWAY_AFTER, 2, 1, 0, 1, EXTRA_TIME, 0, false, 0, 1, FULL_TIME, 1,
       true},
      {"away goals after extra time, level on both", ET | PENS | AWAY_AFTER, 1, 1, 0, 0, EXTRA_TIME, 0, false, 1, 1,
       SHOOT_OUT, 0, false},
      {"away goals after extra time, one in it", ET | PENS | AWAY_AFTER, 1, 1, 0, 0, EXTRA_TIME, 0, false, 2, 2,
       FULL_TIME, 2, true},
      {"no extra time: away goals decide", PENS, 2, 1, 0, 1, FULL_TIME, 1, true, 0, 0, FULL_TIME, 1, true},
      {"no extra time, level on both: penalties", PENS, 1, 1, 1, 1, SHOOT_OUT, 0, false, 1, 1, SHOOT_OUT, 0, false},
      {"no extra time, away goals only after it: penalties", PENS | AWAY_AFTER, 2, 1, 0, 1, SHOOT_OUT, 0, false, 0, 1,
       FULL_TIME, 1, true},
      {"no extra time, no rule: a further match", 0, 1, 1, 1, 1, FULL_TIME, 0, false, 1, 1, FULL_TIME, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TIE_SCORE at_90 = score_of(c.rules, c.home_first, c.away_first, c.home_90, c.away_90);
    EXPECT_EQ(tie_after_normal_time(at_90), c.after_90);
    const TIE_LEAD lead_90 = tie_lead(at_90, false);
    EXPECT_EQ(lead_90.side, c.lead_90);
    EXPECT_EQ(lead_90.on_away_goals, c.away_goals_90);
    if (c.after_90 != EXTRA_TIME) continue;
    const TIE_SCORE at_120 = score_of(c.rules, c.home_first, c.away_first, c.home_120, c.away_120);
    EXPECT_EQ(tie_after_extra_time(at_120), c.after_120);
    const TIE_LEAD lead_120 = tie_lead(at_120, true);
    EXPECT_EQ(lead_120.side, c.lead_120);
    EXPECT_EQ(lead_120.on_away_goals, c.away_goals_120);
  }
}

namespace {

// Every end a shoot-out kicked in turn reaches, from either side first, with up to `pairs`
// pairs of sudden death.
std::set<std::pair<int, int>> ends(int pairs) {
  std::set<std::pair<int, int>> out;
  const int most = 2 * (SHOOT_OUT_KICKS_EACH + pairs);
  for (int first = 0; first < 2; ++first)
    for (uint32_t draws = 0; draws < (1u << most); ++draws) {
      SHOOT_OUT_KICKS k;
      k.first = first;
      int n = 0;
      while (!k.over() && n < most) k.kick((draws >> n++) & 1u);
      if (k.over()) out.insert({k.goals[0], k.goals[1]});
    }
  return out;
}

}  // namespace

TEST(TieEnd, TheShootOutsKickingOrderAndTheScoresItReaches) {
  const std::set<std::pair<int, int>> reached = ends(3);
  struct Case {
    int home, away;
    bool reachable;
  } cases[] = {
      // Decided within the five a side.
      {3, 0, true}, {3, 1, true}, {4, 1, true}, {2, 0, true}, {4, 2, true}, {5, 3, true}, {3, 2, true}, {4, 3, true},
      {5, 4, true}, {1, 0, true}, {0, 3, true}, {2, 4, true},
      // Sudden death, a pair at a time.
      {6, 5, true}, {1, 2, true}, {7, 8, true},
      // Out of reach: the side behind could no longer catch up long before.
      {4, 0, false}, {0, 4, false}, {5, 0, false}, {5, 1, false}, {5, 2, false}, {6, 4, false}, {2, 2, false},
      {0, 0, false}, {7, 5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reached.count({c.home, c.away}) > 0, c.reachable) << c.home << "-" << c.away;

  // Three in and three missed stops the shoot-out after three kicks each; level after five
  // each goes on a pair at a time.
  SHOOT_OUT_KICKS k;
  for (int n = 0; n < 6; ++n) {
    EXPECT_FALSE(k.over()) << n;
    EXPECT_EQ(k.next(), n % 2);
    k.kick(n % 2 == 0);
  }
  EXPECT_TRUE(k.over());
  EXPECT_EQ(k.goals[0], 3);
  EXPECT_EQ(k.taken[1], 3);
  SHOOT_OUT_KICKS level;
  level.first = 1;
  for (int n = 0; n < 10; ++n) level.kick(true);
  EXPECT_FALSE(level.over());
  level.kick(true);
  EXPECT_FALSE(level.over());  // the pair is not complete
  level.kick(false);
  EXPECT_TRUE(level.over());
  EXPECT_EQ(level.goals[1], 6);
  EXPECT_EQ(level.goals[0], 5);
}

TEST(TieEnd, AFixtureInPlayTellsItsLegs) {
  struct Case {
    const char* name;
    int16_t round_code, rules;
    uint8_t home_aggregate, away_aggregate;
    bool second_leg, first_leg;
    TIE_NEXT level_at_90;
  } cases[] = {
      {"a single match", 10, ET | PENS, FIXTURE_NO_RESULT, FIXTURE_NO_RESULT, false, false, TIE_NEXT::EXTRA_TIME},
      {"a replay", 11, ET | PENS, FIXTURE_NO_RESULT, FIXTURE_NO_RESULT, false, false, TIE_NEXT::EXTRA_TIME},
      // A first leg whose round gives both legs extra time and penalties ends level.
      {"a first leg", 23, ET | PENS, FIXTURE_NO_RESULT, FIXTURE_NO_RESULT, false, true, TIE_NEXT::FULL_TIME},
      {"a second leg", 24, ET | PENS, 1, 1, true, false, TIE_NEXT::EXTRA_TIME},
      // Each game of a best of three is won on its own.
      {"a series' first game", 23, RUN_UP | CUP_RULE_LEGS, FIXTURE_NO_RESULT, FIXTURE_NO_RESULT, false, false,
       TIE_NEXT::SHOOT_OUT},
      {"a league match", 0, RUN_UP, FIXTURE_NO_RESULT, FIXTURE_NO_RESULT, false, false, TIE_NEXT::SHOOT_OUT},
      {"a group's code", 1003, ET | PENS, FIXTURE_NO_RESULT, FIXTURE_NO_RESULT, false, false, TIE_NEXT::EXTRA_TIME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FIXTURE f = new_fixture();
    f.round_code = c.round_code;
    f.tie_rules = c.rules;
    f.home_aggregate = c.home_aggregate;
    f.away_aggregate = c.away_aggregate;
    const TIE_SCORE s = tie_score_of(f, 1, 1);
    EXPECT_EQ(s.second_leg, c.second_leg);
    EXPECT_EQ(s.first_leg, c.first_leg);
    EXPECT_EQ(s.home_first_leg, c.second_leg ? 1 : 0);
    EXPECT_EQ(tie_after_normal_time(s), c.level_at_90);
  }
}
