// A match record built from the engine: the score data, the kept events in their order and
// each side's sheet.
#include <gtest/gtest.h>

#include <memory>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/engine/scripted_player.h"
#include "match/match_record.h"
#include "support/boxes.h"

namespace {
// Checks what build_record copies out of an engine whose fields are set by hand; no match is
// played. Each test starts with a fresh engine that points at the handler and fixture owned by the
// test class, writes engine fields or appends events, builds the record and compares it. The last
// argument of build_record is 0 for a plain build and 1 for one made while the match is shown,
// which changes where the captain comes from.
class MatchStatsBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_scripted_players();
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
    fixture = new_fixture();
    fixture.home_id = 3;
    fixture.away_id = 8;
    fixture.day = 100;
    fixture.year = 2002;
    engine->fixture = &fixture;
    engine->event_handler = handler.get();
  }
  // Writes straight into the handler's stored list, so storage order is call order. The slot is
  // reset first, leaving fields not passed here at their defaults. The list must have room for
  // what a test adds, up to 60 events.
  void event(int16_t id, int8_t minute, int8_t side, int8_t player) {
    MATCH_EVENT& e = handler->stored[handler->stored_count++];
    e = MATCH_EVENT{};
    e.id = id;
    e.minute = minute;
    e.first_side = side;
    e.first_player = player;
  }
  std::unique_ptr<KV3_MATCH_ENGINE> engine;
  std::unique_ptr<MATCH_EVENT_HANDLER> handler;
  FIXTURE fixture;
  MATCH_STATS_STORE store{4};
  MATCH_RECORD record;
};
}  // namespace

TEST_F(MatchStatsBuild, TheRecordHoldsTheScoreDataAndEachSidesSheet) {
  // The expected values fit eleven ticks a minute: 990 / 11 = 90, and the 5 ticks left over are
  // the tick counter.
  engine->tick = 990 + 5;
  engine->period_end = 990;
  engine->attendance = 23456;
  engine->kit[1] = 2;
  engine->side_stats[0].goals = 2;
  engine->side_stats[0].shots = 11;
  engine->side_stats[0].penalties_awarded = 1;
  engine->side_stats[0].direct_free_kick_goals = 1;
  engine->side_stats[1].sent_off = 1;
  engine->side_stats[1].captain = 9;
  engine->side_stats[1].passes = 35;
  engine->side_stats[1].headers_won = 4;
  STAFF person{};
  person.id = 41;
  person.player_data = -1;
  person.non_player_data = -1;
  MATCH_PLAYER& p = engine->players[1][4];
  p.person = &person;
  p.goals = 1;
  p.passes = 30;
  p.passes_completed = 25;
  p.rating_mark = 12;
  p.minute_on = -1;
  engine->players[1][5].person = &person;
  engine->players[1][5].passes = 5;
  ASSERT_EQ(store.build_record(engine.get(), &record, 0), 1);
  // The unary plus promotes narrow integers to int, so a failure prints a number instead of a
  // character.
  EXPECT_EQ(+record.home, 3);
  EXPECT_EQ(+record.away, 8);
  EXPECT_EQ(+record.day, 100);
  EXPECT_EQ(+record.year, 2002);
  EXPECT_EQ(+record.attendance, 23456);
  EXPECT_EQ(+record.minute, 90);
  EXPECT_EQ(+record.tick_counter, 5);
  EXPECT_EQ(+record.period_end, 990);
  EXPECT_EQ(+record.reserved[1], 2);
  EXPECT_EQ(+record.sheets[0].goals, 2);
  EXPECT_EQ(+record.sheets[0].shots, 11);
  EXPECT_EQ(+record.sheets[0].side_counters[SHEET_PENALTY_COUNT_1], 1);
  EXPECT_EQ(+record.sheets[0].side_counters[SHEET_DIRECT_FREE_KICK_GOALS], 1);
  EXPECT_EQ(+record.sheets[1].red_cards, 1);
  EXPECT_EQ(+record.sheets[1].captain, 9);
  EXPECT_EQ(+record.sheets[1].passes, 35);  // the side's counters, not the players' sums
  EXPECT_EQ(+record.sheets[1].headers_won, 4);
  EXPECT_EQ(+record.sheets[1].manager, -1);
  EXPECT_EQ(+record.sheets[1].manager_reputations[0], -1);
  const TEAM_SHEET_ENTRY& e = record.sheets[1].entries[4];
  EXPECT_EQ(+e.person, 41);
  EXPECT_EQ(+e.squad_number, 5);   // no fixed numbers: slot + 1
  EXPECT_EQ(+e.goals, 1);
  EXPECT_EQ(+e.passes_completed, 25);
  // A mark of 12 is capped at 10 in the sheet.
  EXPECT_EQ(+e.rating, 10);
  EXPECT_EQ(+e.minute_on, SHEET_NEVER_ON);
  // A slot without a person gets person -1 and squad number 0, not slot + 1.
  EXPECT_EQ(+record.sheets[1].entries[6].person, -1);
  EXPECT_EQ(+record.sheets[0].entries[4].squad_number, 0);
  EXPECT_EQ(+record.shoot_out, 0);

  // While shown, the captain is the team sheet's.
  engine->players[1][4].squad_no = 14;
  // The team sheet names its captain by person id, while the record wants a squad number: 41 is
  // found in slot 4, which now wears 14. Slot 5 holds the same person, so the first match counts.
  engine->match_managers[1].team_sheet.captain = 41;
  ASSERT_EQ(store.build_record(engine.get(), &record, 1), 1);
  EXPECT_EQ(+record.sheets[1].captain, 14);
  // No player on the side has id 5, so the captain becomes 255.
  engine->match_managers[1].team_sheet.captain = 5;
  ASSERT_EQ(store.build_record(engine.get(), &record, 1), 1);
  EXPECT_EQ(+record.sheets[1].captain, 255);
}

TEST_F(MatchStatsBuild, KeptEventsSortGoalsByMinuteThenTheOtherKindsAndEndWith255) {
  event(8001, 3, 0, 1);   // not kept
  event(8181, 5, 1, 2);   // sent off
  event(8140, 30, 1, 3);  // goal
  event(8022, 50, 0, 7);  // injured
  event(8143, 10, 0, 9);  // penalty goal
  event(8141, 30, 0, 4);  // own goal, same minute as the goal before it
  event(8192, 0, 0, 9);   // shoot-out kick scored
  event(8200, 0, 1, 8);   // missed
  ASSERT_EQ(store.build_record(engine.get(), &record, 1), 1);
  // Goals of all three kinds come first by minute, and the two at 30 keep their stored order. The
  // sending-off at 5 therefore follows a goal at 30. Shoot-out kicks come last, and their expected
  // minutes, 5 and 6, equal their places in the list instead of the stored 0.
  struct Want {
    uint8_t side, slot, kind, minute;
  } want[] = {{0, 9, 3, 10}, {1, 3, 1, 30}, {0, 4, 2, 30}, {1, 2, 5, 5}, {0, 7, 6, 50}, {0, 9, 7, 5}, {1, 8, 8, 6}};
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const MATCH_RECORD_EVENT& ev = record.events[i];
    EXPECT_EQ(+ev.side, want[i].side) << i;
    EXPECT_EQ(+ev.slot, want[i].slot) << i;
    EXPECT_EQ(+ev.kind, want[i].kind) << i;
    EXPECT_EQ(+ev.minute, want[i].minute) << i;
  }
  EXPECT_EQ(+record.events[std::size(want)].side, 255);
  EXPECT_EQ(+record.shoot_out, 1);
}

TEST_F(MatchStatsBuild, FiftyKeptEventsFillTheListWithoutAnEndMark) {
  // Sixty goals at minutes 0 to 59 are already in order, so entry 49 must hold minute 49 and the
  // last ten are dropped.
  for (int i = 0; i < 60; ++i) event(8140, static_cast<int8_t>(i), static_cast<int8_t>(i % 2), 1);
  ASSERT_EQ(store.build_record(engine.get(), &record, 0), 1);
  EXPECT_EQ(+record.events[49].kind, 1);
  EXPECT_EQ(+record.events[49].minute, 49);
  // Must exist before the three calls with a null argument, since each returns 0 and raises one
  // message box.
  BoxRecorder boxes;
  EXPECT_EQ(store.build_record(nullptr, &record, 0), 0);
  EXPECT_EQ(store.build_record(engine.get(), nullptr, 0), 0);
  EXPECT_EQ(store.record_match(nullptr, &record), 0);
  EXPECT_EQ(boxes.count(), 3u);
}

TEST_F(MatchStatsBuild, AQuickResultsTicksAreMinutes) {
  struct Case {
    uint8_t quick;
    int16_t tick;
    int minute, counter;
  };
  // A normal tick of 995 is split into minute 90 and counter 5. A quick result's tick is taken as
  // the minute unchanged, with counter 0.
  for (const Case c : {Case{0, 995, 90, 5}, Case{1, 90, 90, 0}, Case{1, 120, 120, 0}}) {
    engine->quick_result = c.quick;
    engine->tick = c.tick;
    ASSERT_EQ(MATCH_STATS_STORE::build_record(engine.get(), &record, 0), 1);
    EXPECT_EQ(+record.minute, c.minute) << c.tick;
    EXPECT_EQ(+record.tick_counter, c.counter) << c.tick;
    EXPECT_EQ(+record.quick, c.quick);
  }
}
