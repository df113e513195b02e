// The referee's verdicts at a stoppage and the injuries of a match on the match world:
// cards and sendings-off, the keeper's red card, the limit on injuries, the exhausted
// player, the heavy knock, and the human who makes his own changes.
#include <gtest/gtest.h>

#include "match/engine/engine_world.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"

namespace {

// Each test starts from a running match at tick 600 of the second half, stopped for a free kick. A
// test then either passes one scripted foul through `judge`, or marks an injury on a player and
// lets `apply_team_changes` act on it.
class RefereeCalls : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    // The injury manager is set up before the match starts, because the tests look up the knocks
    // it holds through the global `injury_manager`.
    create_injury_manager();
    start();
    engine->tick = 600;
    engine->period_end = SECOND_HALF_END;
    engine->restart_kind = RESTART_FREE_KICK;
  }
  void TearDown() override {
    // Runs after every test, although only the test with a human manager creates one.
    destroy_human_manager();
    destroy_injury_manager();
    EngineWorld::TearDown();
  }
  MATCH_PLAYER& player(int side, int place) { return engine->players[side][place]; }
  // Events are indexed from `FIRST_EVENT_ID`, so the id must not be below it.
  bool raised(int side, int16_t id) const { return engine->raised_events[side][id - FIRST_EVENT_ID] != 0; }
  // One foul pending and the referee's verdict on it.
  void judge(MATCH_PLAYER& offender, MATCH_PLAYER& victim, int code, int8_t action = 1, int8_t severity = 12) {
    // Clearing the events first means that `raised` reports only what this verdict causes, not
    // what an earlier foul in the same test left behind.
    std::memset(engine->raised_events, 0, sizeof engine->raised_events);
    engine->stoppage_fouls[0] = STOPPAGE_FOUL{&offender, &victim, severity, action, 4};
    engine->stoppage_foul_count = 1;
    engine->incident_state = 1;
    // The scripted players decide the card, so the verdict is fixed by `code` and does not depend
    // on the foul's severity.
    scripted_players().card_code = code;
    scripted_players().card_weight = code == CARD_BOOKING ? 2.0f : 5.0f;
    engine->stoppage_incident(nullptr);
  }
  int on_pitch(int side) const {
    int n = 0;
    for (const MATCH_PLAYER& p : engine->players[side]) n += p.on_pitch();
    return n;
  }
};

TEST_F(RefereeCalls, PendingFoulsBecomeCardsEventsAndSendingsOff) {
  struct Case {
    int code;
    int16_t event;
    bool off;
  } cases[] = {{CARD_BOOKING, 8185, false}, {CARD_SECOND_BOOKING, 8183, true}, {CARD_RED, 8184, true}};
  // A fresh offender for each case, places 3, 4 and 5, so no card carries over to the next
  // verdict.
  int place = 3;
  for (const Case& c : cases) {
    MATCH_PLAYER& offender = player(1, place++);
    offender.agitation = 10;
    judge(offender, player(0, 7), c.code);
    EXPECT_EQ(engine->incident_state, 2);
    EXPECT_EQ(+engine->stoppage_foul_count, 0);
    EXPECT_TRUE(raised(1, c.event)) << c.code;
    EXPECT_TRUE(raised(1, 8457));
    EXPECT_EQ(offender.position_slot == SLOT_SENT_OFF, c.off) << c.code;
    EXPECT_EQ(+offender.red_cards, c.off ? 1 : 0);
    if (!c.off) {
      EXPECT_GT(offender.agitation, 10.0f);
    }
  }
  // Eleven less the second booking and the straight red; the plain booking costs nobody.
  EXPECT_EQ(on_pitch(1), 9);
}

TEST_F(RefereeCalls, AKeepersStraightRedMakesHisSideReorganiseAtOnce) {
  MATCH_PLAYER* keeper = engine->get_goalkeeper(1);
  ASSERT_NE(keeper, nullptr);
  judge(*keeper, player(0, 9), CARD_RED);
  EXPECT_EQ(keeper->position_slot, SLOT_SENT_OFF);
  // The change bears the tick of the foul itself: the side reorganises within the verdict, with no
  // call to `apply_team_changes`.
  EXPECT_EQ(engine->match_managers[1].last_substitution_tick, 600);
  MATCH_PLAYER* new_keeper = engine->get_goalkeeper(1);
  ASSERT_NE(new_keeper, nullptr);
  EXPECT_NE(new_keeper, keeper);
  EXPECT_EQ(+new_keeper->position_slot, 0);
  EXPECT_EQ(+engine->goalkeeper_lost[1], 0);
}

TEST_F(RefereeCalls, InjuriesStopAtSevenAndMostAreSkippedFromFour) {
  struct Case {
    int16_t inflicted;
    std::deque<int32_t> draws;
    bool happens;
  } cases[] = {{3, {}, true}, {4, {1, 1}, false}, {5, {0}, true}, {6, {2, 0}, true}, {7, {0, 0}, false}};
  int place = 2;
  for (const Case& c : cases) {
    MATCH_PLAYER& p = player(0, place++);
    p.condition = 9000;
    engine->injuries_inflicted = c.inflicted;
    RANDOM_SCRIPT script;
    script.answers = c.draws;
    set_random_script(&script);
    engine->inflict_injury(&p, 3, 60);
    // The script is a local of this loop pass, so it is taken out before it goes out of scope.
    set_random_script(nullptr);
    EXPECT_EQ(p.injury_pending != 0, c.happens) << c.inflicted;
  }
}

TEST_F(RefereeCalls, AnExhaustedPlayerLeavesWithNoInjuryNoted) {
  MATCH_PLAYER& p = player(0, 6);
  p.condition = 3500;
  EXPECT_TRUE(engine->injury_risk(&p, 15, nullptr, 0, true));
  EXPECT_EQ(+p.injury_pending, 1);
  EXPECT_EQ(+p.injured_off, 1);
  // He is marked to go off like an injured man, yet the injury manager holds no knock for him.
  EXPECT_EQ(injury_manager->find_match_knock(p.person), nullptr);
  EXPECT_EQ(+engine->changes_pending, 1);
}

TEST_F(RefereeCalls, AHeavyKnockForcesHimOff) {
  MATCH_PLAYER& p = player(1, 8);
  p.condition = 10000;
  for (int severity : {51, 70}) {
    // The flags are cleared so that severity 70 must set them again and cannot pass on what 51
    // left.
    p.injured_off = p.injury_pending = 0;
    p.condition = 10000;
    engine->injuries_inflicted = 0;
    EXPECT_TRUE(engine->inflict_injury(&p, 3, severity));
    EXPECT_EQ(+p.injured_off, 1) << severity;
  }
  const MATCH_KNOCK* knock = injury_manager->find_match_knock(p.person);
  ASSERT_NE(knock, nullptr);
  EXPECT_EQ(+knock->body_group, 3);
  // The injury only marks him; he keeps his place until the changes are applied.
  engine->apply_team_changes();
  EXPECT_EQ(p.position_slot, SLOT_SUBSTITUTED_OFF);
  EXPECT_EQ(+p.minute_injured, 54);
  EXPECT_EQ(on_pitch(1), 11);   // the computer sent a substitute on
  EXPECT_LT(+engine->match_managers[1].subs_left, 3);
  EXPECT_EQ(+engine->changes_pending, 0);
}

TEST_F(RefereeCalls, AHumanWithAutomaticChangesOffMakesHisOwn) {
  ASSERT_TRUE(create_human_manager());
  STAFF* seat = staff_at(db_staff_count - 16);
  ASSERT_NE(seat, nullptr);
  seat->seat_state = SEAT_ACTIVE;
  MATCH_MANAGER& m = engine->match_managers[0];
  m.manager = seat;
  // The manual case has to come first: both passes share `subs_left`, and the automatic one uses
  // up a substitution.
  for (int automatic : {0, 1}) {
    m.automatic_changes = uint8_t(automatic);
    MATCH_PLAYER& p = player(0, 4 + automatic);
    p.condition = 10000;
    engine->injuries_inflicted = 0;
    ASSERT_TRUE(engine->inflict_injury(&p, 4, 60));
    engine->apply_team_changes();
    EXPECT_EQ(p.position_slot, automatic ? SLOT_SUBSTITUTED_OFF : SLOT_UNAVAILABLE);
    EXPECT_EQ(m.subs_left < 3, automatic == 1);
  }
}

TEST_F(RefereeCalls, HurtInFirstHalfAddedTimeHeLeavesInMinuteFortyFive) {
  // Twenty ticks past the end of the half, with the period still the first: the minute noted stays
  // at 45 and does not run on into the second half.
  engine->tick = FIRST_HALF_END + 20;
  engine->period_end = FIRST_HALF_END;
  MATCH_PLAYER& p = player(0, 9);
  p.condition = 10000;
  ASSERT_TRUE(engine->inflict_injury(&p, 2, 55));
  engine->apply_team_changes();
  EXPECT_EQ(+p.minute_injured, 45);
}

TEST_F(RefereeCalls, AKnockSomebodyCausedIsToldAtTheStoppage) {
  MATCH_PLAYER& hurt = player(0, 8);
  MATCH_PLAYER& causer = player(1, 6);
  hurt.condition = 7000;
  causer.discipline = 0;
  // No substitutes left, so that only the knock decides whether he stays: a manager may
  // well take off a player so worn when his bench is fresh.
  engine->match_managers[0].subs_left = 0;
  std::memset(engine->raised_events, 0, sizeof engine->raised_events);
  ASSERT_TRUE(engine->inflict_injury(&hurt, 6, 20, &causer));
  // The man who caused the knock pays for it at once, from 0 to -10, before any change is applied.
  EXPECT_EQ(causer.discipline, -10);
  EXPECT_EQ(hurt.injury_causer, &causer);
  EXPECT_EQ(+hurt.injured_off, 0);
  engine->apply_team_changes();
  EXPECT_TRUE(hurt.on_pitch());   // he plays on
  EXPECT_TRUE(raised(0, 8024));
  EXPECT_TRUE(raised(0, 8438));
  EXPECT_EQ(+hurt.injury_pending, 0);
}

// The quick result names an injury type: its knock goes under the type's body group, and a
// type beyond the table notes none.
TEST_F(RefereeCalls, AnInjuryTypeIsNotedUnderItsBodyGroup) {
  MATCH_PLAYER& typed = player(0, 3);
  MATCH_PLAYER& beyond = player(0, 4);
  typed.condition = beyond.condition = 9000;
  // Type 40 is translated to a body group, whereas the heavy knock's 3 above is stored as the
  // group itself.
  engine->inflict_injury(&typed, 40, 4);
  engine->inflict_injury(&beyond, 95, 4);
  const MATCH_KNOCK* knock = injury_manager->find_match_knock(typed.person);
  ASSERT_NE(knock, nullptr);
  EXPECT_EQ(+knock->body_group, get_injury_body_part(40));
  EXPECT_EQ(injury_manager->find_match_knock(beyond.person), nullptr);
}

}  // namespace
