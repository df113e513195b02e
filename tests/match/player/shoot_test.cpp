// The shot played out: the penalty, misses for a goal kick or a corner, a block, a goal under
// a pending decision and a retake.
#include <gtest/gtest.h>

#include "match/player/shot_rules.h"
#include "player_world.h"

namespace {

class Shoot : public PlayerWorld {
 protected:
  // A side-0 shooter on the ball two rows out; the keeper is held up, so his save value is 0.
  MATCH_PLAYER& shooter() {
    engine->event_handler = &handler;
    MATCH_PLAYER& k = put(1, 0, 0, 4, 11, POSITION_GOALKEEPER);
    k.busy_ticks = 2;
    MATCH_PLAYER& p = put(0, 9, 9, 4, 9);
    p.facing = 0;
    p.take_ball();
    return p;
  }
  MATCH_EVENT_HANDLER handler{false};
};

TEST_F(Shoot, PenaltyIsNeverChallengedOrTraced) {
  MATCH_PLAYER& p = shooter();
  scripted_engine().defaults["get_opposition_challenge"] = 4;
  EXPECT_TRUE(p.shoot(51, 1000, 8063, 1, 0, nullptr));
  EXPECT_EQ(scripted_engine().count("get_opposition_challenge"), 0);
  EXPECT_EQ(scripted_engine().count("walk_shot_line"), 0);
  EXPECT_EQ(+p.goals, 1);
  EXPECT_EQ(+p.penalties_taken, 1);
  EXPECT_EQ(+p.penalties_scored, 1);
  EXPECT_EQ(+engine->side_stats[0].goals, 1);
  EXPECT_EQ(+engine->restart_kind, +RESTART_KICK_OFF);
  EXPECT_EQ(+engine->possession_side, 1);
  EXPECT_TRUE(scripted_engine().raised(8191));
  EXPECT_GE(p.match_rating, 6000);
}

TEST_F(Shoot, UndeflectedMissIsAGoalKick) {
  MATCH_PLAYER& p = shooter();
  EXPECT_FALSE(p.shoot(22, 50, 8070, 1, 0, nullptr));
  EXPECT_EQ(scripted_engine().count("ball_out_of_play"), 1);
  EXPECT_EQ(+engine->ball_y, 12);
  EXPECT_EQ(+p.shots, 1);
  EXPECT_EQ(+p.shots_on_target, 0);
}

TEST_F(Shoot, DeflectedMissIsACornerAndABlockedShot) {
  MATCH_PLAYER& p = shooter();
  put(1, 3, 3, 4, 10);
  scripted_engine().answers["walk_shot_line"] = {2};
  scripted_engine().answers["shot_blocker"] = {3};
  const int16_t rating = p.match_rating;
  EXPECT_FALSE(p.shoot(22, -5000, 8070, 1, 0, nullptr));
  EXPECT_EQ(+p.shots, 0);   // not his shot: the side's figures count it as blocked
  EXPECT_EQ(+p.shots_blocked, 1);
  EXPECT_EQ(+p.blocked_on_target, 0);
  EXPECT_GE(p.match_rating, rating - 200);   // no charge for the shot, only for the miss
  EXPECT_EQ(+engine->restart_kind, +RESTART_CORNER);
  EXPECT_EQ(+engine->possession_side, 0);
  EXPECT_TRUE(scripted_engine().raised(8053));
  EXPECT_EQ(scripted_engine().count("ball_out_of_play"), 0);
}

TEST_F(Shoot, DeflectedShotStillOnTargetCountsForTheSide) {
  MATCH_PLAYER& p = shooter();
  put(1, 3, 3, 4, 10);
  scripted_engine().answers["walk_shot_line"] = {2};
  scripted_engine().answers["shot_blocker"] = {3};
  p.shoot(22, 30000, 8070, 1, 0, nullptr);
  EXPECT_EQ(+p.shots, 0);
  EXPECT_EQ(+p.shots_on_target, 0);
  EXPECT_EQ(+p.shots_blocked, 1);
  EXPECT_EQ(+p.blocked_on_target, 1);
}

TEST_F(Shoot, BlockOnTheGridLeavesARebound) {
  MATCH_PLAYER& p = shooter();
  put(1, 3, 3, 4, 10);
  scripted_engine().answers["walk_shot_line"] = {1};
  scripted_engine().answers["shot_blocker"] = {3};
  EXPECT_FALSE(p.shoot(22, 1000, 8070, 1, 0, nullptr));
  EXPECT_EQ(+engine->rebound, 1);
  EXPECT_EQ(+engine->restart_kind, +RESTART_NONE);
  EXPECT_EQ(scripted_engine().count("ball_out_of_play"), 0);
}

TEST_F(Shoot, GoalUnderAPendingDecisionIsStruckOff) {
  MATCH_PLAYER& p = shooter();
  MATCH_PLAYER& mate = put(0, 8, 8, 3, 11);
  engine->set_pending_foul(109, &mate, nullptr, 0, 8, 3, 11, 0, 0);   // an offside not yet flagged
  const int16_t tally = p.goal_tallies[0];
  EXPECT_FALSE(p.shoot(22, 1000, 8070, 2, 0, nullptr));
  EXPECT_EQ(+engine->side_stats[0].goals, 0);
  EXPECT_EQ(scripted_engine().count("award_free_kick"), 1);
  EXPECT_EQ(+p.goals, 0);
  EXPECT_EQ(p.goal_tallies[0], tally);
  EXPECT_TRUE(scripted_engine().raised(8429));
  EXPECT_EQ(+engine->restart_kind, +RESTART_NONE);
}

TEST_F(Shoot, RetakeNestsOnceAndTakesTheGoalBack) {
  MATCH_PLAYER& p = shooter();
  EXPECT_TRUE(p.shoot(51, 1000, 8063, 5, 0, nullptr));
  EXPECT_TRUE(scripted_engine().raised(8439));
  EXPECT_EQ(+p.goals, 1);
  EXPECT_EQ(+engine->side_stats[0].goals, 1);
  EXPECT_EQ(+p.grid_x, 4);
  EXPECT_EQ(+p.grid_y, 9);
  EXPECT_EQ(+engine->restart_kind, +RESTART_KICK_OFF);
}

TEST_F(Shoot, HatTrickAndFirstGoalLandmarks) {
  MATCH_PLAYER& p = shooter();
  for (int16_t& t : p.goal_tallies) t = 0;
  p.goals = 2;
  EXPECT_TRUE(p.shoot(22, 1000, 8070, 1, 0, nullptr));
  EXPECT_EQ(+p.goals, 3);
  EXPECT_TRUE(scripted_engine().raised(8149));
  EXPECT_TRUE(scripted_engine().raised(8207));   // his first for the club
  EXPECT_GE(p.match_rating, 8000);
}

TEST_F(Shoot, ParryCornerAndCatch) {
  struct Row {
    int16_t score;
    int mode;
    int result;
    uint8_t restart;
    bool rebound, keeper_holds;
    int keeper_gain;
  };
  // Save value 100: 200 is 66.7 per cent, 120 is 54.5, 50 is 33.3.
  for (const Row r : {Row{200, 1, SHOT_SAVED, RESTART_NONE, true, false, 140},
                      Row{200, 2, SHOT_SAVED, RESTART_NONE, true, false, 0},
                      Row{120, 1, SHOT_SAVED, RESTART_CORNER, false, false, 120},
                      Row{120, 2, SHOT_SAVED, RESTART_CORNER, false, false, 0},
                      Row{50, 1, SHOT_SAVED, RESTART_NONE, false, true, 200},
                      Row{1000, 1, SHOT_GOAL, RESTART_KICK_OFF, false, false, -500}}) {
    MATCH_PLAYER& p = shooter();
    MATCH_PLAYER& k = engine->players[1][0];
    k.busy_ticks = 0;
    k.match_rating = 6000;
    engine->restart_kind = RESTART_NONE;
    engine->rebound = 0;
    engine->ball_holder = nullptr;
    const SHOT_CONTEXT shot{&k, 100, 0, false, false, false, r.mode, 22, 0, 1, false, 20, 6, nullptr, false, 2.0f,
                            0, 0, nullptr};
    EXPECT_EQ(finish_on_target(p, shot, r.score), r.result) << r.score << " mode " << r.mode;
    EXPECT_EQ(+engine->restart_kind, +r.restart) << r.score;
    EXPECT_EQ(engine->rebound != 0, r.rebound) << r.score;
    EXPECT_EQ(engine->ball_holder == &k, r.keeper_holds) << r.score;
    EXPECT_EQ(k.match_rating, 6000 + r.keeper_gain) << r.score << " mode " << r.mode;
  }
}

TEST_F(Shoot, GoldenGoalIsFlaggedAtOnce) {
  MATCH_PLAYER& p = shooter();
  fixture.tie_rules = 0x80;
  engine->period_end = 1155;   // extra time
  EXPECT_TRUE(p.shoot(22, 1000, 8070, 1, 0, nullptr));
  EXPECT_EQ(+engine->golden_goal_scored, 1);
  EXPECT_TRUE(scripted_engine().raised(8146));
}

TEST_F(Shoot, ChallengeBeforeTheShotWinsTheBallOrOnlyHoldsTheChallengerUp) {
  // A challenge below his hold on the ball is not judged; it tackles a weaker shot.
  struct Row {
    int16_t score;
    bool stopped;
  };
  for (const Row r : {Row{100, true}, Row{1000, false}}) {
    reset_scripted_engine();
    MATCH_PLAYER& p = shooter();
    p.space = 200;
    MATCH_PLAYER& x = put(1, 4, 4, 4, 9, POSITION_DEFENDER);
    x.tackles = 0;
    auto& a = scripted_engine().answers;
    a["get_opposition_challenge"] = {5};
    a["challenge_strength"] = {150};
    a["challenge_kind"] = {34};
    a["challenge_challenger_ticks"] = {2};
    const int blocked = p.shots_blocked;
    p.shoot(22, r.score, 8070, 1, 0, nullptr);
    EXPECT_EQ(scripted_engine().count("walk_shot_line"), r.stopped ? 0 : 1) << r.score;
    EXPECT_EQ(+p.shots, r.stopped ? 0 : 1) << r.score;
    // Stopped at his feet: no shot of his, but the side's blocked shot.
    EXPECT_EQ(p.shots_blocked - blocked, r.stopped ? 1 : 0) << r.score;
    EXPECT_EQ(+x.tackles, r.stopped ? 1 : 0) << r.score;
    EXPECT_NE(engine->ball_holder, &p);
    if (!r.stopped) {
      EXPECT_EQ(+x.busy_ticks, 2);
    }
  }
}

TEST_F(Shoot, FouledThirtyFiveYardRunUpBecomesAPenaltyOfTheShootOut) {
  MATCH_PLAYER& p = shooter();
  engine->referee.engine = engine.get();
  p.space = -200;   // every challenge is judged
  put(1, 4, 4, 4, 9, POSITION_DEFENDER);
  auto& a = scripted_engine().answers;
  a["get_opposition_challenge"] = {5};
  a["challenge_strength"] = {150};
  a["challenge_kind"] = {48};   // a foul the referee all but always gives
  p.shoot(22, 100, 8070, 4, 0, nullptr);
  EXPECT_TRUE(scripted_engine().raised(8058));
  EXPECT_EQ(scripted_engine().count("get_opposition_challenge"), 1);   // the penalty is never challenged
  EXPECT_EQ(scripted_engine().count("walk_shot_line"), 0);
  // The shoot-out counts its kicks as it calls them: a kick's penalty after a foul is no
  // second kick, nor is the kick itself counted twice.
  EXPECT_EQ(+engine->shootout_taken[0], 0);
  EXPECT_EQ(+p.shots, 0);
}

TEST_F(Shoot, OffsideBehindTheShotIsPendingAndItsGoalStruckOff) {
  MATCH_PLAYER& p = shooter();
  engine->referee.engine = engine.get();
  engine->offside_line[0] = 10;
  MATCH_PLAYER& mate = put(0, 8, 8, 3, 11);
  scripted_engine().defaults["count_players_beyond_row"] = 1;
  EXPECT_FALSE(p.shoot(22, 1000, 8070, 1, 0, nullptr));
  EXPECT_EQ(engine->pending_foul.offender, &mate);
  EXPECT_EQ(+engine->pending_foul.kind, 8);
  EXPECT_TRUE(scripted_engine().raised(8429));
  EXPECT_EQ(+p.goals, 0);
  EXPECT_EQ(+engine->side_stats[0].goals, 0);
  EXPECT_EQ(+engine->restart_kind, +RESTART_NONE);
}

TEST_F(Shoot, WideShotThatFooledTheKeeperInOpenPlayTellsOfIt) {
  MATCH_PLAYER& p = shooter();
  MATCH_PLAYER& k = engine->players[1][0];
  p.shot_placement = 0;
  for (MATCH_PLAYER* fooled : {&k, static_cast<MATCH_PLAYER*>(nullptr)}) {
    reset_scripted_engine();
    miss_commentary(p, 6, 22, 0, 0, nullptr, false, false, fooled);
    EXPECT_EQ(scripted_engine().raised(8405), fooled != nullptr);
  }
}

TEST_F(Shoot, LongShotHangsInTheAirWhileTheOthersMove) {
  // From row 4 the shot is 65 yards out, always long; from row 9, 20 yards, never.
  for (int from_row : {4, 9}) {
    reset_scripted_engine();
    MATCH_PLAYER& p = shooter();
    p.place_in_cell(4, int8_t(from_row));
    p.take_ball();
    MATCH_PLAYER& back = put(1, 5, 5, 4, 6, POSITION_DEFENDER);
    back.condition = 10000;                  // fresh: he never stands idle
    back.skill_draws[DRAW_REACH] = 1;        // nor rests
    back.skill_draws[DRAW_AGILITY] = 1;      // and sees where he goes
    scripted_engine().defaults["get_formation_cell"] = scripted_cell(4, 10);
    p.shoot(22, 1000, 8070, 1, 0, nullptr);
    EXPECT_EQ(+back.grid_y, from_row == 4 ? 7 : 6) << from_row;
    EXPECT_EQ(+engine->ball_height, 0) << from_row;
  }
}

}  // namespace
