// The quick result between the match world's sides: every result field the rules ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "database/attributes.h"
#include "database/player.h"
#include "match/engine/engine_world.h"
#include "match/match_record.h"

namespace {

class QuickResult : public EngineWorld {
 protected:
  KV3_MATCH_ENGINE& play(int16_t tie_rules, uint8_t home_first_leg = 255, uint8_t away_first_leg = 255) {
    fixture = new_fixture_like(fixture);
    fixture.tie_rules = tie_rules;
    fixture.home_aggregate = home_first_leg;
    fixture.away_aggregate = away_first_leg;
    KV3_MATCH_ENGINE& e = start(true);
    EXPECT_EQ(e.step(1), STEP_OVER);
    return e;
  }
  static FIXTURE new_fixture_like(const FIXTURE& f) {
    FIXTURE out = new_fixture();
    out.comp_id = f.comp_id;
    out.home_id = f.home_id;
    out.away_id = f.away_id;
    out.stadium_id = f.stadium_id;
    out.day = f.day;
    out.year = f.year;
    out.rules = f.rules;
    return out;
  }
};

TEST_F(QuickResult, FillsTheResultFieldsOfEachRulesWord) {
  for (int run = 0; run < 30; ++run) {
    KV3_MATCH_ENGINE& e = play(0);
    ASSERT_TRUE(fixture.is_played());
    EXPECT_LE(fixture.home_half_time, fixture.home_goals);
    EXPECT_LE(fixture.away_half_time, fixture.away_goals);
    EXPECT_EQ(fixture.home_goals, e.side_stats[0].goals);
    EXPECT_EQ(fixture.home_goals_aet, FIXTURE_NO_RESULT);
    for (int s = 0; s < SIDES; ++s)
      for (const MATCH_PLAYER& p : e.players[s]) EXPECT_TRUE(p.rating_mark >= 1 && p.rating_mark <= 10);
  }
  for (int run = 0; run < 30; ++run) {
    play(0x0022);  // extra time, then a shoot-out
    ASSERT_TRUE(fixture.is_played());
    if (fixture.home_goals == fixture.away_goals) {
      ASSERT_NE(fixture.home_goals_aet, FIXTURE_NO_RESULT);
      if (fixture.home_goals_aet == fixture.away_goals_aet) {
        EXPECT_NE(fixture.home_penalties, fixture.away_penalties);  // never level
      }
    } else {
      EXPECT_EQ(fixture.home_goals_aet, FIXTURE_NO_RESULT);
    }
  }
  for (int run = 0; run < 30; ++run) {
    play(0x0002, 1, 1);  // a second leg after 1-1
    ASSERT_TRUE(fixture.is_played());
    const bool extra = fixture.home_goals_aet != FIXTURE_NO_RESULT;
    EXPECT_EQ(fixture.home_aggregate, 1 + (extra ? fixture.home_goals_aet : fixture.home_goals));
    EXPECT_EQ(fixture.away_aggregate, 1 + (extra ? fixture.away_goals_aet : fixture.away_goals));
  }
}

TEST_F(QuickResult, AGoldenGoalPlaysToTheFirstGoalOrMinute120) {
  for (int run = 0; run < 40; ++run) {
    KV3_MATCH_ENGINE& e = play(0x0082);
    if (fixture.home_goals != fixture.away_goals) continue;
    ASSERT_NE(fixture.home_goals_aet, FIXTURE_NO_RESULT);
    const int extra = fixture.home_goals_aet + fixture.away_goals_aet - fixture.home_goals - fixture.away_goals;
    if (e.golden_goal_scored) {
      EXPECT_EQ(extra, 1);
    } else {
      EXPECT_EQ(extra, 0);
      EXPECT_EQ(e.tick, 120);
    }
  }
}

// The strength bands read an attribute on its 1..20 scale, not the byte stored relative to
// the ability: at ability 180 a stored 0 reads 18 (x 1.15 on build-up) and -48 reads 11.
TEST_F(QuickResult, StrengthBandsReadAttributesOnTheirScale) {
  KV3_MATCH_ENGINE& e = start(true);
  MATCH_PLAYER* mid = nullptr;
  for (MATCH_PLAYER& p : e.players[0])
    if (p.on_pitch() && p.player_data && !e.is_goalkeeper(&p)) mid = &p;
  ASSERT_NE(mid, nullptr);
  PLAYER& d = *mid->player_data;
  d.current_ability = 180;
  const int cls = 4;  // a midfielder's weights; the band is the same for every class
  double plain[7], high[7];
  d.passing = -48;
  ASSERT_EQ(player_attribute_value(mid->person, player_attr::PASSING), 11);
  e.player_components(*mid, cls, plain);
  d.passing = 0;
  ASSERT_EQ(player_attribute_value(mid->person, player_attr::PASSING), 18);
  e.player_components(*mid, cls, high);
  EXPECT_NEAR(high[1] / plain[1], 1.15, 1e-9);
}

// The quick result counts its passes, attacks and runs in the side's counters of play (the
// attacks with the tackles, the runs with the headers), and the stored record carries them.
TEST_F(QuickResult, ItsPassesAttacksAndRunsReachTheStoredRecord) {
  seed_random(11);
  KV3_MATCH_ENGINE& e = play(0);
  auto record = std::make_unique<MATCH_RECORD>();
  ASSERT_EQ(MATCH_STATS_STORE::build_record(&e, record.get(), 0), 1);
  EXPECT_EQ(+record->quick, 1);
  for (int s = 0; s < SIDES; ++s) {
    const SIDE_STATS& t = e.side_stats[s];
    // Two passes a phase at least, a phase a minute, 90 minutes.
    EXPECT_GE(t.passes, 180) << s;
    EXPECT_GT(t.passes_completed, 0) << s;
    EXPECT_LE(t.passes_completed, t.passes) << s;
    EXPECT_GT(t.tackles, 0) << s;
    EXPECT_LE(t.tackles_won, t.tackles) << s;
    EXPECT_GT(t.headers, 0) << s;
    EXPECT_LE(t.headers_won, t.headers) << s;
    const TEAM_SHEET& sheet = record->sheets[s];
    EXPECT_EQ(+sheet.passes, t.passes);
    EXPECT_EQ(+sheet.passes_completed, t.passes_completed);
    EXPECT_EQ(+sheet.tackles, t.tackles);
    EXPECT_EQ(+sheet.tackles_won, t.tackles_won);
    EXPECT_EQ(+sheet.headers, t.headers);
    EXPECT_EQ(+sheet.headers_won, t.headers_won);
  }
  // Nobody's own figures were counted: the record shows none for the players.
  for (int s = 0; s < SIDES; ++s)
    for (const MATCH_PLAYER& p : e.players[s]) EXPECT_EQ(+p.passes, 0);
}

TEST(QuickDefenceFactor, ByScoreAggregateAndMinute) {
  struct Case {
    int match_lead, aggregate_lead;
    bool no_goals;
    int minutes;
    double factor;
  } cases[] = {
      {0, 0, true, 59, 0.75},  {0, 0, true, 60, 0.65},  // after the 60th minute
      {0, 5, true, 10, 0.75},  {1, 1, false, 70, 1.0},
      {4, 4, false, 70, 4.0},  {3, 5, false, 70, 3.0},   // ahead by more than 3: the lead here
      {-1, 4, false, 70, 1.0}, {1, 4, false, 70, 1.0},   // never a nil or negative defence
  };
  for (const Case& c : cases)
    EXPECT_EQ(KV3_MATCH_ENGINE::quick_defence_factor(c.match_lead, c.aggregate_lead, c.no_goals, c.minutes), c.factor)
        << c.match_lead << " " << c.aggregate_lead << " " << c.minutes;
}

// A goalkeeper sent off is replaced from the bench; the newcomer counts in the strengths
// as if nothing had been prepared in advance.
TEST_F(QuickResult, AKeeperBroughtOnAfterASendingOffCountsInTheStrengths) {
  KV3_MATCH_ENGINE& e = start(true);
  for (int s = 0; s < SIDES; ++s) e.prepare_quick_side(uint8_t(s));
  e.quick_components_ready = 1;
  MATCH_PLAYER* keeper = e.get_goalkeeper(0);
  ASSERT_NE(keeper, nullptr);
  e.quick_send_off(0, *keeper);
  MATCH_PLAYER* newcomer = e.get_goalkeeper(0);
  ASSERT_NE(newcomer, nullptr);
  ASSERT_NE(newcomer, keeper);
  int16_t prepared[7], fresh[7];
  seed_random(11);
  e.evaluate_side(0);
  std::copy(e.side_strengths[0], e.side_strengths[0] + 7, prepared);
  e.quick_components_ready = 0;
  seed_random(11);
  e.evaluate_side(0);
  std::copy(e.side_strengths[0], e.side_strengths[0] + 7, fresh);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(prepared[c], fresh[c]) << c;
}

TEST_F(QuickResult, FiveSentOffLosesNilThree) {
  KV3_MATCH_ENGINE& e = start(true);
  for (int i = 0, sent = 0; i < SQUAD_PLACES && sent < 4; ++i) {
    MATCH_PLAYER& p = e.players[0][i];
    if (p.on_pitch() && !e.is_goalkeeper(&p)) {
      p.position_slot = SLOT_SENT_OFF;
      ++sent;
    }
  }
  e.side_stats[0].sent_off = 5;
  // Every minute's foul sends one more off: the forfeit comes at the first foul. The other
  // side keeps a lead of more than three goals scored before it.
  seed_random(3);
  e.simulate_quick_result();
  EXPECT_EQ(+fixture.home_goals, 0);
  EXPECT_GE(+fixture.away_goals, 3);
  EXPECT_EQ(+fixture.away_goals, e.side_stats[1].goals);
}

TEST_F(QuickResult, NoPlayerFoundEndsAtTheScoreWithAHomeGoalWhenAWinnerIsNeeded) {
  fixture.tie_rules = 0x0002;
  KV3_MATCH_ENGINE& e = start(true);
  for (MATCH_PLAYER& p : e.players[0]) p.position_slot = SLOT_SENT_OFF;
  for (MATCH_PLAYER& p : e.players[1]) p.position_slot = SLOT_SENT_OFF;
  e.simulate_quick_result();
  EXPECT_EQ(+fixture.home_goals, 1);  // level at 0-0: the home side is given the tie
  EXPECT_EQ(+fixture.away_goals, 0);
}

}  // namespace

namespace {

// A round of the division, every club once, by quick result: each fixture gets its result.
TEST_F(QuickResult, ARoundOfTheMatchWorldPlaysByQuickResult) {
  ASSERT_GE(clubs.size(), 20u);
  for (size_t i = 0; i + 1 < clubs.size(); i += 2) {
    FIXTURE f = new_fixture();
    f.comp_id = division;
    f.home_id = clubs[i];
    f.away_id = clubs[i + 1];
    f.stadium_id = db_clubs[clubs[i]].stadium;
    f.day = 250;
    f.year = 2000;
    f.rules = 0x0035;
    fixture = f;
    KV3_MATCH_ENGINE& e = start(true);
    EXPECT_EQ(e.step(1), STEP_OVER);
    EXPECT_TRUE(fixture.is_played()) << i;
    EXPECT_NE(fixture.home_half_time, FIXTURE_NO_RESULT) << i;
    EXPECT_EQ(+fixture.home_goals, e.side_stats[0].goals) << i;
    EXPECT_EQ(+fixture.away_goals, e.side_stats[1].goals) << i;
  }
}

}  // namespace
