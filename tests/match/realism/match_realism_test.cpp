// Results must look like football, from the tick-by-tick engine and the quick result alike:
// a few hundred matches of the match world's top division hold the figures a real division
// shows, in bands a little wider than the report's to allow for the smaller sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "database/world_fixture.h"
#include "tools/match_report/full_match.h"

namespace {

struct Figures {
  double matches = 0, goals[2] = {0, 0}, home_wins = 0, draws = 0, nil_nil = 0;
  double shots = 0, on_target = 0, fouls = 0, yellow = 0, red = 0, injuries = 0, free_kick_goals = 0;
  double penalties = 0, penalty_goals = 0;
  double shoot_outs = 0, kicks = 0, kicks_scored = 0;
  int kicks_max = 0;
  double widest = 0, widest_stronger_wins = 0;
  double goals_per_match() const { return (goals[0] + goals[1]) / matches; }
};

class MatchRealism : public WorldTest {
 protected:
  void TearDown() override {
    destroy_officials_manager();
    destroy_player_stats();
    WorldTest::TearDown();
  }
  static Figures play(FullMatchWorld& world, bool quick, int seeds) {
    Figures f;
    for (int seed = 1; seed <= seeds; ++seed) {
      const FullMatchWorld::Pair p = world.pair_of(seed);
      const MatchFigures m = world.play(p, seed, quick, nullptr);
      EXPECT_TRUE(m.finished) << seed;
      f.matches += 1;
      f.goals[0] += m.goals[0];
      f.goals[1] += m.goals[1];
      f.home_wins += m.goals[0] > m.goals[1];
      f.draws += m.goals[0] == m.goals[1];
      f.nil_nil += m.goals[0] + m.goals[1] == 0;
      f.shots += m.shots;
      f.on_target += m.on_target;
      f.fouls += m.fouls;
      f.yellow += m.yellow;
      f.red += m.red;
      f.injuries += m.injuries;
      f.free_kick_goals += m.free_kick_goals;
      f.penalties += m.penalties;
      f.penalty_goals += m.penalty_goals;
      if (m.shootout) {
        f.shoot_outs += 1;
        f.kicks += m.kicks;
        f.kicks_scored += m.kicks_scored;
        f.kicks_max = std::max(f.kicks_max, m.kicks);
      }
      if (p.band == 3 && p.stronger >= 0) {
        f.widest += 1;
        f.widest_stronger_wins += p.stronger == 0 ? m.goals[0] > m.goals[1] : m.goals[1] > m.goals[0];
      }
    }
    return f;
  }
};

}  // namespace

TEST_F(MatchRealism, BothWaysOfDecidingAMatchPlayFootball) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
  FullMatchWorld world;
  constexpr int kSeeds = 600;
  const Figures tick = play(world, false, kSeeds), quick = play(world, true, kSeeds);
  for (const Figures* f : {&tick, &quick}) {
    const char* way = f == &tick ? "tick engine" : "quick result";
    const double n = f->matches;
    EXPECT_GE(f->goals_per_match(), 2.2) << way;
    EXPECT_LE(f->goals_per_match(), 3.2) << way;
    const double home_lead = (f->goals[0] - f->goals[1]) / n;
    EXPECT_GE(home_lead, 0.15) << way;
    EXPECT_LE(home_lead, 0.6) << way;
    EXPECT_GE(f->home_wins / n, 0.38) << way;
    EXPECT_LE(f->home_wins / n, 0.54) << way;
    EXPECT_GE(f->draws / n, 0.18) << way;
    EXPECT_LE(f->draws / n, 0.34) << way;
    const double away_wins = (n - f->home_wins - f->draws) / n;
    EXPECT_GE(away_wins, 0.22) << way;
    EXPECT_LE(away_wins, 0.34) << way;
    EXPECT_GE(f->nil_nil / n, 0.03) << way;
    EXPECT_LE(f->nil_nil / n, 0.13) << way;
    // A real division takes 20 shots a match or more, those blocked on the way counted.
    EXPECT_GE(f->shots / n, 18.0) << way;
    EXPECT_LE(f->shots / n, 32.0) << way;
    EXPECT_GE(f->on_target / f->shots, 0.27) << way;
    EXPECT_LE(f->on_target / f->shots, 0.48) << way;
    EXPECT_GE(f->fouls / n, 16.0) << way;
    EXPECT_LE(f->fouls / n, 30.0) << way;
    EXPECT_GE(f->yellow / n, 2.2) << way;
    EXPECT_LE(f->yellow / n, 4.3) << way;
    EXPECT_LE(f->red / n, 0.35) << way;
    EXPECT_GE(f->injuries / n, 0.1) << way;
    EXPECT_LE(f->injuries / n, 1.2) << way;
    // A direct free kick scores once in a few matches, not a third of all goals.
    EXPECT_LE(f->free_kick_goals / n, 0.4) << way;
    // About three penalties in four are scored: a taker who never misses is no footballer.
    ASSERT_GT(f->penalties, 25) << way;
    EXPECT_GE(f->penalty_goals / f->penalties, 0.55) << way;
    EXPECT_LE(f->penalty_goals / f->penalties, 0.92) << way;
    // A level match's shoot-out: about three kicks in four go in, so that sudden death
    // seldom runs to a tenth pair.
    ASSERT_GT(f->shoot_outs, 60) << way;
    EXPECT_GE(f->kicks_scored / f->kicks, 0.65) << way;
    EXPECT_LE(f->kicks_scored / f->kicks, 0.85) << way;
    EXPECT_LE(f->kicks_max, 40) << way;
    // The stronger side wins three in five of the matches of the widest gap in the report:
    // held a little below that for the smaller sample.
    ASSERT_GT(f->widest, 50) << way;
    EXPECT_GE(f->widest_stronger_wins / f->widest, 0.57) << way;
    const std::string prefix = f == &tick ? "tick_" : "quick_";
    RecordProperty(prefix + "goals", std::to_string(f->goals_per_match()));
    RecordProperty(prefix + "shots", std::to_string(f->shots / n));
    RecordProperty(prefix + "stronger_wins_widest", std::to_string(f->widest_stronger_wins / f->widest));
  }
  EXPECT_NEAR(quick.goals_per_match() / tick.goals_per_match(), 1.0, 0.15);
}

// Both ways play a lower division like the top one: their fixed terms must not make weaker
// sides score more (England's fourth tier once scored a fifth more goals than its top with
// the engine) or less (a fifth fewer in a quick result, its keepers' constants outweighing
// their skills).
TEST_F(MatchRealism, TheEnginePlaysALowerDivisionLikeTheTop) {
  ASSERT_EQ(load(KV_ENGLAND_WORLD), 1) << database_load_error();
  register_comp_hooks();
  ASSERT_TRUE(create_key_nation_table() && number_active_groups());
  FullMatchWorld::set_up_as_new_game();
  // Each division's goals wander by some 0.09 a match over 300 seeds, their ratio by 0.055:
  // twice the matches keep the ratio's tolerance clear of the noise.
  constexpr int kSeeds = 600;
  const char* const divisions[2] = {"English Premier Division", "English Third Division"};
  for (const bool quick : {false, true}) {
    const char* way = quick ? "quick result" : "tick engine";
    double goals[2] = {0, 0};
    for (int d = 0; d < 2; ++d) {
      FullMatchWorld world(divisions[d]);
      const Figures f = play(world, quick, kSeeds);
      goals[d] = f.goals_per_match();
      EXPECT_GE(goals[d], 2.2) << way << ", " << divisions[d];
      EXPECT_LE(goals[d], 3.2) << way << ", " << divisions[d];
      // A lower division is booked and fouls as a real one does, not only its top.
      EXPECT_GE(f.fouls / f.matches, 16.0) << way << ", " << divisions[d];
      EXPECT_LE(f.fouls / f.matches, 30.0) << way << ", " << divisions[d];
      EXPECT_GE(f.yellow / f.matches, 2.2) << way << ", " << divisions[d];
      EXPECT_LE(f.yellow / f.matches, 4.3) << way << ", " << divisions[d];
      // A third of its shots on target, as a real division has, the fourth tier's too: the
      // engine once put fewer than three in ten there, its weaker sides' shots from range
      // missing more. A real division takes 20 shots or more; the engine's lower divisions
      // once took 18 when the pressure on the man on the ball was weighed by his class.
      EXPECT_GE(f.on_target / f.shots, 0.30) << way << ", " << divisions[d];
      EXPECT_LE(f.on_target / f.shots, 0.48) << way << ", " << divisions[d];
      EXPECT_GE(f.shots / f.matches, 18.0) << way << ", " << divisions[d];
      EXPECT_LE(f.shots / f.matches, 32.0) << way << ", " << divisions[d];
    }
    // The fourth tier scores some 15% more than the top with the engine (3,000 seeds: 2.96
    // against 2.52), as it did before the sides played their own formations (3.04 against 2.63).
    EXPECT_NEAR(goals[1] / goals[0], 1.0, 0.2) << way;
  }
}

// A season lifts most players' form from the 10 they start with to 15 or so (a good match
// raises it more readily than a poor one lowers it), and the form of a season's end must not
// make the engine's sides score more: the same pairs and seeds score alike at the start's
// form and at the end's, and in band at both.
TEST_F(MatchRealism, ASeasonsRaisedFormLeavesTheEnginesGoalsAlike) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
  // The spread of form a season of England's divisions left, mean 15.
  constexpr uint8_t kSeasonsEnd[20] = {10, 11, 12, 12, 13, 13, 14, 14, 14, 15, 15, 15, 16, 16, 17, 17, 18, 19, 20, 20};
  constexpr int kSeeds = 1000;
  double goals[2] = {0, 0};
  for (int raised = 0; raised < 2; ++raised) {
    for (int32_t i = 0; raised && i < db_player_count; ++i) db_players[i].morale = kSeasonsEnd[i % 20];
    FullMatchWorld world;
    goals[raised] = play(world, false, kSeeds).goals_per_match();
    world.restore();
    EXPECT_GE(goals[raised], 2.2) << (raised ? "raised form" : "start form");
    EXPECT_LE(goals[raised], 3.2) << (raised ? "raised form" : "start form");
  }
  RecordProperty("goals_at_start_form", std::to_string(goals[0]));
  RecordProperty("goals_at_raised_form", std::to_string(goals[1]));
  EXPECT_NEAR(goals[1] / goals[0], 1.0, 0.08);
}
