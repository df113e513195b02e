// A fixture of the match world set up and played to its end with the scripted players:
// start_match's preparation and what step answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "comp/fixture.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/world_fixture.h"
#include "contracts/contract_manager.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/engine/scripted_player.h"
#include "match/officials.h"
#include "match/weather.h"
#include "people/player_stats.h"
#include "platform/llist.h"
#include "match/engine/engine_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {

class MatchLifecycle : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    ASSERT_EQ(clubs.size(), 20u);
    // The scripted players play every restart at once and otherwise hold the ball.
    scripted_players().take_turn = [](MATCH_PLAYER& p) {
      if (p.engine->ball_holder == &p && p.engine->restart_kind != RESTART_NONE) p.engine->restart_kind = RESTART_NONE;
    };
  }
  void TearDown() override {
    match_engine_enabled = 1;
    EngineWorld::TearDown();
  }

  // Steps until the answer is not 1; at most the given number of calls.
  uint8_t play_until_break(int calls = 100) {
    uint8_t result = STEP_PLAYED;
    for (int i = 0; i < calls && result == STEP_PLAYED; ++i) result = engine->step(-1);
    return result;
  }
  bool raised(int side, int16_t id) const { return engine->raised_events[side][id - FIRST_EVENT_ID] != 0; }
};

TEST_F(MatchLifecycle, SubstitutionNibblesAreCappedAtNine) {
  fixture.rules = int16_t(0x00FF | 0x3000);
  KV3_MATCH_ENGINE& e = start();
  EXPECT_EQ(fixture.rules & 0xFF, 0x99);
  EXPECT_EQ(fixture.rules & 0x3000, 0);  // no weather verdict without the weather
  EXPECT_EQ(e.abandon_minute, NEVER_ABANDONED);
  EXPECT_EQ(+e.match_managers[0].subs_named, 9);
  EXPECT_EQ(+e.match_managers[1].subs_left, 9);
}

TEST_F(MatchLifecycle, OnlyBadWeatherOnADifficultPitchAbandons) {
  weather = new WEATHER;
  struct Case {
    uint8_t verdict, pitch;
    bool abandons;
  } cases[] = {
      {WEATHER_ABANDON, PITCH_NORMAL, false}, {WEATHER_ABANDON, PITCH_DAMP, false},
      {WEATHER_ABANDON, PITCH_DRY, false},    {WEATHER_ABANDON, PITCH_MUDDY, true},
      {WEATHER_ABANDON, PITCH_FROZEN, true},  {WEATHER_POSTPONE, PITCH_FROZEN, false},
      {WEATHER_ABANDON | WEATHER_POSTPONE, PITCH_SNOWY, true},
  };
  for (const Case& c : cases)
    for (int run = 0; run < 8; ++run) {
      weather->verdict = c.verdict;
      weather->pitch_condition = c.pitch;
      fixture.rules = 0x0035;
      KV3_MATCH_ENGINE& e = start();
      EXPECT_EQ(e.pitch_condition, c.pitch);
      if (c.abandons) {
        const int m = e.abandon_minute;
        EXPECT_TRUE((m >= 15 && m <= 39) || (m >= 50 && m <= 79)) << m;
        EXPECT_EQ(fixture.rules & 0x3000, (c.verdict & 3) << 12);
      } else {
        EXPECT_EQ(e.abandon_minute, NEVER_ABANDONED) << +c.verdict << " " << +c.pitch;
        EXPECT_EQ(fixture.rules & 0x3000, 0);
      }
    }
}

TEST_F(MatchLifecycle, CrowdSupports) {
  struct Case {
    int32_t attendance, home, away;
    bool own_ground;
    uint8_t home_support, away_support;
  } cases[] = {
      {100, 90, 10, false, 1, 0},           // the stand-in crowd of a zero attendance
      {30000, 15000, 15000, false, 0, 0},   // an even split leaves neither side any
      {30000, 3000, 27000, false, 0, 4},    // a big away following
      {30000, 3000, 27000, true, 1, 4},     // at its own ground the home side keeps 1
      {60000, 57000, 3000, false, 9, 0},
  };
  for (const Case& c : cases) {
    uint8_t home = 99, away = 99;
    KV3_MATCH_ENGINE::crowd_supports(c.attendance, c.home, c.away, c.own_ground, home, away);
    const int h = int(int64_t(c.home) * 100 / c.attendance);
    EXPECT_EQ(+away, int(std::clamp(c.away * 0.0001 + 5 - h / 3.0, 0.0, 10.0)));
    EXPECT_EQ(+home, int(std::max(c.own_ground ? 1.0 : 0.0, std::min(c.home * 0.0001 + 5 - (100 - h) / 3.0, 10.0))));
    EXPECT_EQ(+away, +c.away_support) << c.attendance << " " << c.home << " " << c.away;
    EXPECT_EQ(+home, +c.home_support) << c.attendance << " " << c.home << " " << c.away;
  }
  // Without a stadium manager the attendance is the stand-in crowd.
  KV3_MATCH_ENGINE& e = start();
  EXPECT_EQ(e.attendance, 100);
  EXPECT_EQ(e.crowd[1], 90);
  EXPECT_EQ(+e.home_crowd_support, 1);
  EXPECT_EQ(+e.away_crowd_support, 0);
  EXPECT_EQ(e.side_factor[0], 110);
  EXPECT_EQ(+e.away_factor[0], 0);   // at its own ground
  EXPECT_EQ(+e.away_factor[1], 2);   // twice the home side's support of 1
  // A simulated-statistics match has no crowd support and no cards.
  fixture.comp_id = -2;
  KV3_MATCH_ENGINE& simulated = start(true);
  EXPECT_EQ(+simulated.home_crowd_support, 0);
  EXPECT_EQ(+simulated.away_crowd_support, 0);
  EXPECT_EQ(+simulated.no_cards, 1);
  EXPECT_EQ(+simulated.counts_for_records, 0);
}

TEST_F(MatchLifecycle, RefereeOrNone) {
  ASSERT_GT(db_official_count, 3);
  fixture.referee = 3;
  EXPECT_EQ(start().referee.official, nullptr);  // without an officials manager
  officials_manager = new OFFICIALS_MANAGER;
  EXPECT_EQ(start().referee.official, official_at(3));
  fixture.referee = -1;
  EXPECT_EQ(start().referee.official, nullptr);
  fixture.referee = 3;
  fixture.comp_id = -2;
  EXPECT_EQ(start(true).referee.official, nullptr);
  delete officials_manager;
  officials_manager = nullptr;
}

TEST_F(MatchLifecycle, LineUpsFromTheSquads) {
  KV3_MATCH_ENGINE& e = start();
  EXPECT_EQ(e.count_players_on_pitch(0), 11);
  EXPECT_EQ(e.count_players_on_pitch(1), 11);
  EXPECT_EQ(e.players[0][11].position_slot, SLOT_BENCH);
  EXPECT_EQ(e.players[0][15].position_slot, SLOT_BENCH);  // five substitutes named
  EXPECT_EQ(e.players[0][16].position_slot, SLOT_BEFORE_SETUP);
  EXPECT_EQ(e.match_managers[0].club, club_at(clubs[0]));
  EXPECT_EQ(+e.quick_result, 0);
  EXPECT_EQ(+e.restart_kind, +RESTART_KICK_OFF);
}

TEST_F(MatchLifecycle, FewerThanFiveAvailableGiveAQuickResultUnlessLive) {
  fixture.home_id = -1;
  fixture.away_id = -1;
  BoxRecorder boxes;
  EXPECT_EQ(+start().quick_result, 1);
  // Each side short of players is reported (the kit choice reports the missing clubs too).
  std::vector<std::string> shortages;
  for (const std::string& text : boxes.texts())
    if (text.find("Only 0 ") != std::string::npos) shortages.push_back(text);
  ASSERT_EQ(shortages.size(), 2u);
  EXPECT_NE(shortages[0].find("Only 0 home players ** "), std::string::npos) << shortages[0];
  EXPECT_NE(shortages[1].find("Only 0 away players "), std::string::npos) << shortages[1];
  boxes.clear();
  EXPECT_EQ(+start(false, true).quick_result, 0);
}

TEST_F(MatchLifecycle, AQuickResultEndsAtTheFirstStep) {
  KV3_MATCH_ENGINE& e = start(true);
  EXPECT_EQ(e.step(1), STEP_OVER);
  EXPECT_TRUE(fixture.is_played());
  EXPECT_EQ(+fixture.home_goals, e.side_stats[0].goals);
  EXPECT_EQ(+fixture.away_goals, e.side_stats[1].goals);
}

TEST_F(MatchLifecycle, SwitchedOffEngineRaisesNothing) {
  match_engine_enabled = 0;
  KV3_MATCH_ENGINE& e = start();
  EXPECT_EQ(+e.quick_result, 1);
  EXPECT_EQ(e.event_handler, nullptr);
  EXPECT_EQ(+e.owns_event_handler, 0);
  EXPECT_EQ(e.step(-1), STEP_OVER);
}

TEST_F(MatchLifecycle, FirstKickOffDrawnThenAlternating) {
  std::set<int> first_sides;
  for (int run = 0; run < 12; ++run) {
    KV3_MATCH_ENGINE& e = start();
    const int first = e.possession_side;
    first_sides.insert(first);
    EXPECT_EQ(e.next_kickoff_side, 1 - first);
    ASSERT_EQ(play_until_break(), STEP_PERIOD_BREAK);
    EXPECT_EQ(e.period_end, SECOND_HALF_END);
    EXPECT_EQ(+e.restart_kind, +RESTART_KICK_OFF);
    EXPECT_EQ(e.possession_side, 1 - first);
  }
  EXPECT_EQ(first_sides.size(), 2u);
}

TEST_F(MatchLifecycle, StepPlaysTicksToTheEnd) {
  // Draws under which the ball stays in play through the first 256 ticks, so that a dead
  // ball's running time adds nothing to the ticks counted.
  seed_random(2);
  KV3_MATCH_ENGINE& e = start();
  const int kicker = e.possession_side;
  // The kick-off is announced without costing a tick.
  EXPECT_EQ(e.step(1), STEP_PLAYED);
  EXPECT_EQ(e.tick, 1);
  EXPECT_TRUE(raised(kicker, 8495));
  // The kick-off taker holds the ball with all the room a restart gives.
  ASSERT_NE(e.ball_holder, nullptr);
  EXPECT_EQ(e.ball_holder->side, kicker);
  EXPECT_EQ(e.ball_holder->space, 200);
  EXPECT_EQ(e.ball_holder->grid_x, e.ball_x);
  // -1 is at most 255 ticks.
  EXPECT_EQ(e.step(-1), STEP_PLAYED);
  EXPECT_EQ(e.tick, 256);
  EXPECT_EQ(play_until_break(), STEP_PERIOD_BREAK);
  EXPECT_GE(e.tick, FIRST_HALF_END);
  EXPECT_EQ(e.step(1), STEP_PLAYED);
  EXPECT_TRUE(raised(1 - kicker, 8052));  // the second half's kick-off
  EXPECT_EQ(play_until_break(), STEP_OVER);
  EXPECT_GE(e.tick, SECOND_HALF_END);
  EXPECT_EQ(+fixture.home_goals, 0);
  EXPECT_EQ(+fixture.away_goals, 0);
}

TEST_F(MatchLifecycle, AbandonedForTheWeather) {
  weather = new WEATHER;
  weather->verdict = WEATHER_ABANDON;
  weather->pitch_condition = PITCH_WATERLOGGED;
  KV3_MATCH_ENGINE& e = start();
  const int minute = e.abandon_minute;
  ASSERT_NE(minute, NEVER_ABANDONED);
  uint8_t result = STEP_PLAYED;
  for (int i = 0; i < 100 && (result == STEP_PLAYED || result == STEP_PERIOD_BREAK); ++i) result = e.step(-1);
  EXPECT_EQ(result, STEP_ABANDONED);
  EXPECT_GT(e.tick, minute * TICKS_PER_MINUTE);
  EXPECT_EQ(e.side_stats[0].goals, -3);
  EXPECT_EQ(e.side_stats[1].goals, -3);
  EXPECT_EQ(+fixture.home_goals, 253);
}

TEST_F(MatchLifecycle, StoppagesMoveTheClockAndAddedTime) {
  // Every tenth turn of the ball holder puts the ball out for a throw-in.
  scripted_players().take_turn = [](MATCH_PLAYER& p) {
    KV3_MATCH_ENGINE& e = *p.engine;
    if (e.ball_holder != &p) return;
    if (e.restart_kind != RESTART_NONE)
      e.restart_kind = RESTART_NONE;
    else if (e.tick % 10 == 0)
      e.restart_kind = RESTART_THROW_IN;
  };
  KV3_MATCH_ENGINE& e = start();
  e.step(1);
  int stoppages = 0, total_jump = 0;
  while (e.tick < 400) {
    const int tick = e.tick, added = e.added_time;
    ASSERT_EQ(e.step(1), STEP_PLAYED);
    const int jump = e.tick - tick - 1;
    ASSERT_GE(jump, 0);
    ASSERT_LE(jump, 9);
    ASSERT_LE(e.added_time - added, std::max(0, int(jump * 0.8) - 1));
    if (e.restart_kind == RESTART_THROW_IN) ++stoppages;
    total_jump += jump;
  }
  EXPECT_GT(stoppages, 10);
  EXPECT_GT(total_jump, 0);
  EXPECT_LE(e.added_time, total_jump);
}

TEST_F(MatchLifecycle, APassToATeamMatesFeetIsReceived) {
  KV3_MATCH_ENGINE& e = start();
  ASSERT_EQ(e.step(1), STEP_PLAYED);  // the kick-off announced
  ASSERT_EQ(e.step(1), STEP_PLAYED);  // the taker holds the ball
  ASSERT_NE(e.ball_holder, nullptr);
  MATCH_PLAYER& passer = *e.ball_holder;
  MATCH_PLAYER* mate = nullptr;
  for (MATCH_PLAYER& p : e.players[passer.side])
    if (p.on_pitch() && &p != &passer && !e.is_goalkeeper(&p)) mate = &p;
  ASSERT_NE(mate, nullptr);
  mate->place_in_cell(4, 6);
  // The ball played to his square: no one holds it, and no run onto it is asked of him.
  e.ball_holder = e.previous_holder = nullptr;
  e.possession_side = -1;
  e.restart_kind = RESTART_NONE;
  e.previous_passer = &passer;
  e.pass_receiver = mate;
  e.receiver = nullptr;
  e.pass_target_x = e.ball_x = 4;
  e.pass_target_y = e.ball_y = 6;
  e.pass_origin_x = 2;
  e.pass_origin_y = 3;
  // The scripted receiver takes every ball he is asked to control, and turns towards the
  // square it was played from.
  ASSERT_EQ(e.step(1), STEP_PLAYED);
  EXPECT_EQ(e.ball_holder, mate);
  EXPECT_EQ(e.possession_side, mate->side);
  EXPECT_EQ(scripted_players().received_from[0], 2);
  EXPECT_EQ(scripted_players().received_from[1], 3);
}

TEST_F(MatchLifecycle, CohesionCostsEachSecondPlayerOfARole) {
  KV3_MATCH_ENGINE& e = start();
  // The default formation: one keeper, four defenders, four midfielders, two forwards;
  // the scripted players' attitude is 0.
  EXPECT_EQ(e.team_cohesion[0], -(3 + 3 + 1) * 500);
  EXPECT_EQ(e.team_cohesion[1], -(3 + 3 + 1) * 500);
}

TEST_F(MatchLifecycle, AnUnhappyRegularBecomesAnIncident) {
  create_contract_manager();
  create_player_stats();
  const CLUB& home = db_clubs[clubs[0]];
  STAFF* person = staff_at(home.squad[3]);
  ASSERT_NE(person, nullptr);
  person->age = 40;
  // The computer picks him wherever he plays: the best outfield player of the world.
  PLAYER* p = player_data_of(person);
  p->current_ability = 200;
  p->current_reputation = p->world_reputation = p->home_reputation = 9999;
  p->goalkeeper = 1;
  p->sweeper = p->defender = p->defensive_midfielder = p->midfielder = p->attacking_midfielder = p->attacker = 20;
  STAFF_CONTRACT contract{};
  contract.person = person->id;
  contract.club = home.id;
  ASSERT_NE(contract_manager->set_contract(person, contract, false), nullptr);
  PLAYER_STAT_BLOCK* senior = player_stats->get_or_create_scope(player_data_of(person), 6);
  senior->appearances = 12;
  senior->rating_sum = 66;  // an average of 5.5
  KV3_MATCH_ENGINE& e = start();
  ASSERT_NE(e.incidents, nullptr);
  ASSERT_EQ(e.incidents->count, 1);
  e.incidents->rewind();
  const auto* incident = static_cast<const MATCH_INCIDENT*>(e.incidents->next());
  ASSERT_NE(incident, nullptr);
  EXPECT_EQ(+incident->person, +person->id);
  EXPECT_EQ(+incident->club, +home.id);
  EXPECT_EQ(+incident->code, 4);
  EXPECT_EQ(+incident->side, 0);
  EXPECT_EQ(+incident->target, -1);
  // A quick result has no incident pass.
  KV3_MATCH_ENGINE& quick = start(true);
  EXPECT_EQ(quick.incidents->count, 0);
}

}  // namespace
