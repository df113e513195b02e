// Challenges on the attacker in the ball's cell and the loose-ball contest.
#include <gtest/gtest.h>

#include <cmath>

#include "match/engine/engine_world.h"

namespace {

class Challenges : public EngineWorld {
 protected:
  // One player of each side in the cell (4, 5), everybody else far from it.
  void meet_in_midfield(MATCH_PLAYER*& home, MATCH_PLAYER*& away) {
    home = away = nullptr;
    for (int s = 0; s < SIDES; ++s)
      for (MATCH_PLAYER& p : engine->players[s]) {
        if (!p.on_pitch()) continue;
        MATCH_PLAYER*& chosen = s == 0 ? home : away;
        if (!chosen && !engine->is_goalkeeper(&p)) {
          chosen = &p;
          p.place_in_cell(4, 5);
        } else {
          p.place_in_cell(int8_t(p.squad_no % 9), int8_t(s == 0 ? 0 : 11));
        }
      }
    engine->ball_x = 4;
    engine->ball_y = 5;
  }
  // A contest both sides always enter with a score of nothing.
  void even_contestant(MATCH_PLAYER& p) {
    p.match_attributes[ATTR_JUMPING] = 20;
    p.skill_draws[DRAW_POSITIONING] = 5;
    p.skill_draws[DRAW_DECISIONS] = 0;
    p.skill_draws[DRAW_REACH] = 100;
    p.facing = engine->ball_direction;
    p.busy_ticks = 0;
  }
};

TEST_F(Challenges, AKeeperHoldingTheBallIsNeverChallenged) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_PLAYER* keeper = e.get_goalkeeper(0);
  ASSERT_TRUE(keeper);
  keeper->place_in_cell(4, 0);
  keeper->take_ball();
  e.ball_height = -1;
  for (MATCH_PLAYER& p : e.players[1])
    if (p.on_pitch()) p.place_in_cell(4, 0);
  scripted_players().challenge = 1000;
  for (int16_t type : {12, 17, 21, 59, 108, 109}) {
    int8_t v1 = 0, v2 = 0;
    int16_t score = 0, kind = 0;
    uint8_t last_ditch = 9;
    EXPECT_EQ(e.get_opposition_challenge(keeper, 0, type, v1, v2, score, kind, last_ditch, false), nullptr);
    EXPECT_EQ(last_ditch, 0);
  }
}

// A defender goes in hardest against the man who upset him: his challenge reach is taken
// against that attacker, and a reach that large always gives the reckless kind.
TEST_F(Challenges, ADefenderGoesInRecklesslyOnTheManWhoUpsetHim) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_PLAYER *home = nullptr, *away = nullptr;
  meet_in_midfield(home, away);
  ASSERT_TRUE(home && away);
  home->place_in_cell(4, 10);
  away->place_in_cell(4, 10);
  e.ball_x = 4;
  e.ball_y = 10;
  home->take_ball();
  away->retaliation_target = home;
  scripted_players().challenge = 1000;
  for (int run = 0; run < 10; ++run) {
    even_contestant(*away);
    int8_t v1 = 0, v2 = 0;
    int16_t score = 0, kind = 0;
    uint8_t last_ditch = 0;
    ASSERT_EQ(e.get_opposition_challenge(home, 0, 16, v1, v2, score, kind, last_ditch, false), away) << run;
    EXPECT_TRUE(kind == 42 || kind == 43 || kind == 45 || kind == 46) << run << " kind " << kind;
  }
}

// An unbooked defender outside his area, with no last-ditch weight (decisions roll 0), takes
// the reckless kind when random(2) falls below Y = random(his challenge reach).
TEST_F(Challenges, TheRecklessKindsShareFollowsTheChallengeReach) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_PLAYER *home = nullptr, *away = nullptr;
  meet_in_midfield(home, away);
  ASSERT_TRUE(home && away);
  home->take_ball();
  scripted_players().challenge = 1000;
  struct Row {
    int reach;
    double reckless;   // sum over y < reach of min(y, 2) / 2, over reach
  };
  const Row rows[] = {{1, 0.0}, {2, 0.25}, {5, 3.5 / 5}, {11, 9.5 / 11}, {41, 39.5 / 41}};
  for (const Row& row : rows) {
    scripted_players().reach = [&row](const MATCH_PLAYER&) { return float(row.reach); };
    int made = 0, reckless = 0;
    for (int run = 0; run < 8000; ++run) {
      even_contestant(*away);
      away->skill_draws[DRAW_POSITIONING] = 100;
      away->match_attributes[ATTR_AGGRESSION] = 0;   // no boost of Y
      int8_t v1 = 0, v2 = 0;
      int16_t score = 0, kind = 0;
      uint8_t last_ditch = 0;
      if (e.get_opposition_challenge(home, 0, 16, v1, v2, score, kind, last_ditch, false) != away) continue;
      ++made;
      if (kind == 42 || kind == 43 || kind == 45 || kind == 46) ++reckless;
    }
    ASSERT_GT(made, 4000) << row.reach;
    const double share = double(reckless) / made;
    EXPECT_NEAR(share, row.reckless, 4 * std::sqrt(0.25 / made) + 0.002) << row.reach;
  }
}

TEST_F(Challenges, ALooseBallTieGoesToTheAwaySide) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_PLAYER *home = nullptr, *away = nullptr;
  meet_in_midfield(home, away);
  ASSERT_TRUE(home && away);
  scripted_players().challenge = 1;  // random(1): both score 0
  for (int run = 0; run < 10; ++run) {
    even_contestant(*home);
    even_contestant(*away);
    if (e.ball_holder) e.ball_holder->release_ball();
    e.resolve_challenge(4, 5);
    EXPECT_EQ(e.ball_holder, away) << run;
  }
}

// A winner hemmed in far from goal turns to where the last pass was going, not to a corner.
TEST_F(Challenges, ALooseBallWinnerHemmedInFacesTheLastPassTarget) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_PLAYER *home = nullptr, *away = nullptr;
  meet_in_midfield(home, away);
  ASSERT_TRUE(home && away);
  scripted_players().challenge = 1;  // a tie: the away side wins
  e.pass_target_x = 7;
  e.pass_target_y = 5;
  even_contestant(*home);
  even_contestant(*away);
  away->skill_draws[DRAW_AGILITY] = away->skill_draws[DRAW_ANTICIPATION] = 0;
  e.resolve_challenge(4, 5);
  ASSERT_EQ(e.ball_holder, away);
  EXPECT_EQ(away->facing, 90);
}

TEST_F(Challenges, NobodyToContestLeavesTheBallLoose) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_PLAYER *home = nullptr, *away = nullptr;
  meet_in_midfield(home, away);
  home->place_in_cell(0, 0);
  away->place_in_cell(8, 11);
  e.previous_passer = home;
  e.resolve_challenge(4, 5);
  EXPECT_EQ(e.ball_holder, nullptr);
  EXPECT_EQ(e.previous_passer, nullptr);
}

}  // namespace
