// The computer at a dead ball on the match world: the first stoppage sets every
// computer side's instructions, a human side is left alone, time wasting, a penalty's
// stoppage and the substitution timetable.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "database/name_record.h"
#include "match/engine/engine_world.h"
#include "people/human_manager.h"

namespace {

constexpr uint32_t PRESSING_GROUP = 0x6000;

class Stoppages : public EngineWorld {
 protected:
  void TearDown() override {
    destroy_human_manager();
    EngineWorld::TearDown();
  }
  // Side 0 is run by an active human who is at his desk.
  void make_home_human() {
    ASSERT_TRUE(create_human_manager());
    STAFF* seat = staff_at(db_staff_count - 16);
    ASSERT_NE(seat, nullptr);
    seat->seat_state = SEAT_ACTIVE;
    engine->match_managers[0].manager = seat;
  }
  void clear_pressing(int side) { engine->formations[side].team_instructions &= ~PRESSING_GROUP; }
  uint32_t pressing(int side) const { return engine->formations[side].get_team_instructions() & PRESSING_GROUP; }
};

TEST_F(Stoppages, TheFirstStoppageSetsEveryComputerSidesInstructions) {
  start();
  ASSERT_EQ(engine->restart_kind, RESTART_KICK_OFF);
  for (int s = 0; s < SIDES; ++s) {
    engine->playing_style[s] = uint8_t(engine->match_managers[s].assess_match_situation());
    clear_pressing(s);
  }
  engine->computer_tactics();
  EXPECT_NE(pressing(0), 0u);
  EXPECT_NE(pressing(1), 0u);

  // Later, an unchanged style leaves them as they are.
  engine->tick = 300;
  engine->restart_kind = RESTART_THROW_IN;
  for (int s = 0; s < SIDES; ++s) {
    engine->playing_style[s] = uint8_t(engine->match_managers[s].assess_match_situation());
    clear_pressing(s);
  }
  engine->computer_tactics();
  for (int s = 0; s < SIDES; ++s) {
    if (engine->playing_style[s] == engine->previous_style[s]) {
      EXPECT_EQ(pressing(s), 0u) << s;
    }
  }
}

TEST_F(Stoppages, AHumanSideIsNeitherChangedNorSubstituted) {
  start();
  make_home_human();
  clear_pressing(0);
  clear_pressing(1);
  engine->computer_tactics();
  EXPECT_EQ(pressing(0), 0u);
  EXPECT_NE(pressing(1), 0u);

  engine->tick = 800;   // minute 72: the computer's timetable is due whatever it draws
  engine->period_end = SECOND_HALF_END;
  engine->restart_kind = RESTART_GOAL_KICK;
  engine->computer_tactics();
  EXPECT_EQ(engine->match_managers[0].last_substitution_tick, 0);
  EXPECT_EQ(+engine->match_managers[0].subs_left, 3);
  EXPECT_GE(engine->match_managers[1].last_substitution_tick, 800);
  for (const MATCH_PLAYER& p : engine->players[0]) EXPECT_EQ(+p.minute_on, -1);
}

TEST_F(Stoppages, TimeWastingRunsTheClockAndGivesHalfBack) {
  start();
  engine->tick = 300;
  engine->restart_kind = RESTART_PENALTY;   // keeps the styles set here
  engine->possession_side = 0;
  engine->playing_style[0] = 3;
  engine->playing_style[1] = 1;
  for (MATCH_PLAYER& p : engine->players[1]) p.agitation = 60;
  RANDOM_SCRIPT script;
  script.answers = {8, 3};
  set_random_script(&script);
  engine->computer_tactics();
  set_random_script(nullptr);
  ASSERT_GE(script.log.size(), 2u);
  EXPECT_EQ(script.log[0].range, 10);
  EXPECT_EQ(script.log[1].range, 4);
  EXPECT_EQ(engine->tick, 308);
  EXPECT_EQ(+engine->added_time, 3);
  EXPECT_FLOAT_EQ(engine->players[1][5].agitation, std::min(100.0f, 60.0f * (1.0f + 8.0f / 9.0f)));
}

TEST_F(Stoppages, APenaltyReadsNoStyleAndRaisesNoCrowdLine) {
  start(false, true);
  engine->tick = 600;
  engine->period_end = SECOND_HALF_END;
  engine->restart_kind = RESTART_PENALTY;
  engine->possession_side = 1;
  engine->playing_style[0] = engine->playing_style[1] = 2;
  std::memset(engine->raised_events, 0, sizeof engine->raised_events);
  for (int i = 0; i < 50; ++i) engine->computer_tactics();
  EXPECT_EQ(+engine->playing_style[0], 2);
  EXPECT_EQ(+engine->playing_style[1], 2);
  for (int16_t id : {8472, 8487, 8488, 8489, 8490, 8491, 8492, 8493, 8547, 8550, 8551, 8554, 8555})
    for (int s = 0; s < SIDES; ++s) EXPECT_EQ(engine->raised_events[s][id - FIRST_EVENT_ID], 0) << id;
}

TEST_F(Stoppages, SubstitutionsFollowTheTimetable) {
  struct Case {
    int16_t tick, last;
    bool due;
  } cases[] = {{110, 0, false}, {800, 790, false}, {800, 700, true}};
  for (const Case& c : cases) {
    start();
    engine->tick = c.tick;
    engine->period_end = SECOND_HALF_END;
    engine->restart_kind = RESTART_THROW_IN;
    engine->possession_side = -1;
    engine->match_managers[0].last_substitution_tick = c.last;
    engine->computer_tactics();
    EXPECT_EQ(engine->match_managers[0].last_substitution_tick == c.tick, c.due) << c.tick << " " << c.last;
  }
}

// The crowd's lines at a live dead ball: the manager it sings about, a well-known club
// and, failing one, the region of the club's nation.
TEST_F(Stoppages, TheCrowdSingsAboutItsManagerItsClubOrItsRegion) {
  auto club_named = [](const char* name) {
    for (int32_t c = 0; c < db_club_count; ++c)
      if (std::strcmp(db_clubs[c].long_name, name) == 0) return c;
    return int32_t{-1};
  };
  struct Case {
    const char* home;
    std::deque<int32_t> draws;
    int side;
    int16_t event;
  } cases[] = {
      {"Oakstow Athletic", {0}, 1, 8490},                            // level at home: his name is sung
      {"Liverpool", {5, 0, 1, 0, 0, 0, 0}, 0, 8488},                 // the away side is looked at first
      {"Millmere Town", {5, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1}, 0, 8472},
  };
  for (const Case& c : cases) {
    fixture.home_id = club_named(c.home);
    ASSERT_GE(fixture.home_id, 0) << c.home;
    fixture.away_id = club_named(std::strcmp(c.home, "Millmere Town") == 0 ? "Rushcombe Albion" : "Millmere Town");
    fixture.stadium_id = db_clubs[fixture.home_id].stadium;
    // The first club's manager bears the name the crowd sings (his name records take it
    // for the case).
    const STAFF* manager = c.event == 8490 ? staff_at(db_clubs[fixture.home_id].manager) : nullptr;
    char kept[2][NAME_TEXT_SIZE] = {};
    NAME_RECORD* names[2] = {};
    if (manager) {
      names[0] = &db_first_names[manager->first_name];
      names[1] = &db_second_names[manager->second_name];
      for (int k = 0; k < 2; ++k) std::memcpy(kept[k], names[k]->text, NAME_TEXT_SIZE);
      std::snprintf(names[0]->text, NAME_TEXT_SIZE, "Kenfal");
      std::snprintf(names[1]->text, NAME_TEXT_SIZE, "Ashwood");
    }
    start(false, true);
    std::memset(engine->raised_events, 0, sizeof engine->raised_events);
    RANDOM_SCRIPT script;
    script.answers = c.draws;
    set_random_script(&script);
    engine->crowd_commentary();
    set_random_script(nullptr);
    for (int k = 0; k < 2 && manager; ++k) std::memcpy(names[k]->text, kept[k], NAME_TEXT_SIZE);
    EXPECT_EQ(engine->raised_events[c.side][c.event - FIRST_EVENT_ID], 1) << c.home;
  }
}

}  // namespace
