// Temper and misconduct on the scripted engine: temper checks by level, the retaliation
// target, aggression, protests with the referee's answer, and confrontations that end.
#include <gtest/gtest.h>

#include <vector>

#include "player_world.h"

namespace {

class Temper : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    engine->referee.setup(engine.get(), nullptr);
    me = &put(0, 4, 4, 4, 5);
    rival = &put(1, 4, 4, 4, 5);
    me->agitation = 50;
  }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* me = nullptr;
  MATCH_PLAYER* rival = nullptr;
};

TEST_F(Temper, DrawsByLevel) {
  struct Row {
    int level;
    int range;   // agitation 50: a = 2500
  };
  for (const Row row : {Row{1, 60}, Row{2, 160}, Row{3, 800}, Row{4, 1600}, Row{5, 3200}}) {
    DrawScript draws{0};
    EXPECT_TRUE(me->loses_temper(row.level, nullptr)) << row.level;
    EXPECT_EQ(draws.log()[0].range, row.range) << row.level;
  }
  DrawScript draws;
  EXPECT_FALSE(me->loses_temper(6, nullptr));
  EXPECT_FALSE(me->loses_temper(0, nullptr));
  EXPECT_TRUE(draws.log().empty());
}

TEST_F(Temper, CalmPlayerDrawsWithoutDividingByZero) {
  me->agitation = 0;
  DrawScript draws{1};
  EXPECT_FALSE(me->loses_temper(5, nullptr));
  EXPECT_EQ(draws.log()[0].range, 8000000);
}

TEST_F(Temper, EightTimesLikelierAgainstHisRetaliationTarget) {
  me->retaliation_target = rival;
  {
    DrawScript draws{7};
    EXPECT_TRUE(me->loses_temper(2, rival));
  }
  {
    DrawScript draws{7};
    EXPECT_FALSE(me->loses_temper(2, nullptr));
  }
  {
    DrawScript draws{1};
    EXPECT_FALSE(me->loses_temper(2, me));   // not his target
  }
  int against_target = 0, against_others = 0;
  for (int i = 0; i < 40000; ++i) {
    against_target += me->loses_temper(3, rival);
    against_others += me->loses_temper(3, nullptr);
  }
  ASSERT_GT(against_others, 0);
  const double ratio = double(against_target) / double(against_others);
  EXPECT_GT(ratio, 5.5);
  EXPECT_LT(ratio, 11.0);
}

TEST_F(Temper, Aggression) {
  me->agitation = 20;   // g = 0.95
  me->composure = 4;
  me->retaliation_target = rival;
  EXPECT_EQ(me->get_aggression(rival), 21.0f);     // trunc(0.95 x 9 x 2.5)
  EXPECT_EQ(me->get_aggression(nullptr), 4.0f);    // trunc((0.95 x 4 + 5) x 0.5)
}

TEST_F(Temper, ProtestSentOffAndTheSideCalmed) {
  me->match_attributes[ATTR_AGGRESSION] = 10;
  // Level 5 passes, the aggression draw holds: reason 5; the referee's conduct c = 100.
  DrawScript draws{0, 0};
  me->protest_decision(0);
  EXPECT_TRUE(scripted_engine().raised(8411));
  EXPECT_TRUE(scripted_engine().raised(8184));
  EXPECT_EQ(+me->position_slot, SLOT_SENT_OFF);
  EXPECT_EQ(+me->red_cards, 1);
  EXPECT_EQ(+me->first_card_reason, 12);
  ASSERT_EQ(scripted_engine().pressure_factors.size(), 1u);
  EXPECT_FLOAT_EQ(scripted_engine().pressure_factors[0], 0.5f);
}

TEST_F(Temper, ProtestFallsThroughTheLevels) {
  // Levels 5, 4 and the first 2 fail; the second level 2 holds: event 8408, reason 2 (c = 10).
  DrawScript draws{5, 5, 5, 0, 14, 0, 1};
  me->protest_decision(0);
  EXPECT_TRUE(scripted_engine().raised(8408));
  EXPECT_TRUE(scripted_engine().raised(8185));   // booked
  EXPECT_EQ(+me->bookings, 1);
  EXPECT_EQ(+me->first_card_reason, 8);
  EXPECT_FLOAT_EQ(scripted_engine().pressure_factors.at(0), 0.85f);
  // Nobody loses his temper: nothing at all.
  reset_scripted_engine();
  DrawScript calm{5, 5, 5, 5, 5};
  me->protest_decision(0);
  EXPECT_TRUE(scripted_engine().events.empty());
}

TEST_F(Temper, RetaliationIsJudgedAsConduct) {
  DrawScript draws{14, 4, 1};   // c = 4: random(15) + 7 fails, random(5) + 2 = 6 < 4 fails: a word
  me->retaliate();
  EXPECT_TRUE(scripted_engine().raised(8413));
  EXPECT_TRUE(scripted_engine().raised(8458));
  EXPECT_TRUE(scripted_engine().pressure_factors.empty());
}

TEST_F(Temper, NoOpponentInHisCellNoConfrontation) {
  rival->place_in_cell(0, 0);
  EXPECT_FALSE(me->confront_opponents(0));
}

TEST_F(Temper, ConfrontationsEnd) {
  // Everybody loses his temper at every level: the scuffle still ends, 11 reactions deep.
  RANDOM_SCRIPT zeros;
  for (int i = 0; i < 5000; ++i) zeros.answers.push_back(0);
  set_random_script(&zeros);
  EXPECT_TRUE(me->confront_opponents(0));
  set_random_script(nullptr);
  EXPECT_EQ(std::count_if(scripted_engine().events.begin(), scripted_engine().events.end(),
                          [](const MATCH_EVENT& e) { return e.id == 8419; }),
            11);
  EXPECT_EQ(me->action, 49);
  EXPECT_EQ(rival->action, 49);
}

TEST_F(Temper, ConfrontationListKeepsItsCapacity) {
  engine->stoppage_foul_count = MAX_STOPPAGE_FOULS;
  for (int i = 0; i < MAX_STOPPAGE_FOULS; ++i) engine->stoppage_fouls[i] = STOPPAGE_FOUL{rival, me, 1, 49, 0};
  // Level 4 against the rival, then the referee gives the foul (random(1000) not 0).
  RANDOM_SCRIPT script;
  for (int i = 0; i < 200; ++i) script.answers.push_back(1);
  script.answers.push_front(0);
  set_random_script(&script);
  EXPECT_TRUE(me->confront_opponents(0));
  set_random_script(nullptr);
  EXPECT_EQ(+engine->stoppage_foul_count, MAX_STOPPAGE_FOULS);
  // With room, the incident is appended once and a repeat adds to its counter.
  engine->stoppage_foul_count = 0;
  for (int round = 0; round < 2; ++round) {
    RANDOM_SCRIPT again;
    for (int i = 0; i < 200; ++i) again.answers.push_back(1);
    again.answers.push_front(0);
    set_random_script(&again);
    me->confront_opponents(20);   // deep enough not to go on
    set_random_script(nullptr);
  }
  EXPECT_EQ(+engine->stoppage_foul_count, 1);
  EXPECT_EQ(engine->stoppage_fouls[0].offender, me);
  EXPECT_EQ(engine->stoppage_fouls[0].victim, rival);
  EXPECT_EQ(+engine->stoppage_fouls[0].action, 49);
}

}  // namespace
