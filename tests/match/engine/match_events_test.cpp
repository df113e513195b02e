// The event handler: minute stamps, the release of queued events, the clearing and the
// overwriting of the ring, text parts, keep-back copies, the combinations with the event
// before and the follow-up of a won tackle.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "match/engine/event_config.h"
#include "match/engine/match_engine.h"
#include "match/engine/scripted_player.h"
#include "platform/language.h"
#include "platform/textutil.h"
#include "support/boxes.h"

namespace {

// Kinds of the tests' own events file: 8054 and 8055 ordinary, 8100 a chance (priority 1),
// 8140 a goal (priority 2, keep-back 3), 8141 a follow-on goal, 8433 a clearing whistle,
// 8005 a three-part text, 8060 an ordinary kind kept back one.
const char* const kConfig =
    "=54,0,0,0,0,0,0,0,0\n>1,700,\nG throw-in\n"
    "=55,0,0,0,0,0,0,0,0\n>1,700,\nG goal kick\n"
    "=100,1,0,0,0,0,0,0,0\n>1,700,\nG a chance\n"
    "=140,2,0,0,1,3,0,0,0\n>1,700,\nG GOAL\n"
    "=141,2,0,1,1,0,0,0,0\n>1,700,\nG GOAL and on\n"
    "=433,2,0,0,0,0,0,0,1\n>1,700,\nG half time\n"
    "=5,0,0,0,0,0,0,0,0\n>1,700,\nG one|two|three\n"
    "=60,0,0,0,0,1,0,0,0\n>1,700,\nG kept\n";

class EventHandler : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_scripted_players();
    {
      BoxRecorder boxes;  // the kinds the file leaves out are reported once
      std::string fatal;
      ASSERT_TRUE(parse_event_config(kConfig, std::strlen(kConfig), false, &fatal)) << fatal;
    }
    match_event_config_loaded = true;
    match_event_config_language = current_language;
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
    engine->event_handler = handler.get();
    engine->tick = 100;
    engine->period_end = FIRST_HALF_END;
  }
  void TearDown() override {
    engine->event_handler = nullptr;
    MATCH_EVENT_HANDLER::free_config();
    reset_scripted_players();
  }
  void raise(int16_t id, int8_t player = 1, int8_t side = 0, int8_t second = -1, int8_t second_side = -1,
             int32_t value = 0) {
    handler->add_event(id, engine.get(), player, side, second, second_side, value);
  }
  // The queue from slot 0 to the write index.
  std::vector<int> queued() const {
    std::vector<int> out;
    for (int i = 0; i < handler->write_index; ++i) out.push_back(handler->queue[i].id);
    return out;
  }
  std::vector<int> shown() {
    std::vector<int> out;
    while (MATCH_EVENT* e = handler->get_next_event(nullptr)) out.push_back(e->id & 0x7FFF);
    return out;
  }

  std::unique_ptr<KV3_MATCH_ENGINE> engine;
  std::unique_ptr<MATCH_EVENT_HANDLER> handler;
};

}  // namespace

TEST_F(EventHandler, MinutesAreStampedWithinTheirPeriod) {
  struct Case {
    int16_t period_end;
    int16_t tick;
    uint8_t quick;
    int minute;
  } cases[] = {
      {SECOND_HALF_END, 93 * 11, 0, 89}, {FIRST_HALF_END, 46 * 11 + 3, 0, 44}, {FIRST_HALF_END, 30 * 11, 0, 30},
      {EXTRA_FIRST_END, 106 * 11, 0, 104}, {EXTRA_SECOND_END, 121 * 11, 0, 119},
      {0, 50 * 11, 0, 50},  // a break carries the current minute
      {0, 0x150, 1, 0x50},  // a quick result counts minutes in the tick's low byte
  };
  for (const Case& c : cases) {
    engine->period_end = c.period_end;
    engine->tick = c.tick;
    engine->quick_result = c.quick;
    raise(8054);
    const MATCH_EVENT& e = handler->queue[(handler->write_index + EVENT_QUEUE_SLOTS - 1) % EVENT_QUEUE_SLOTS];
    EXPECT_EQ(+e.minute, c.minute) << c.period_end << " " << c.tick;
  }
  EXPECT_EQ(engine->raised_events[0][54], 1);
  EXPECT_EQ(engine->raised_events[1][54], 0);
}

TEST_F(EventHandler, OrdinaryEventsWaitForAReleasingOne) {
  raise(8054);
  raise(8055);
  EXPECT_EQ(handler->get_next_event(nullptr), nullptr);
  raise(8140);
  EXPECT_EQ(shown(), (std::vector<int>{8054, 8055, 8140}));
  EXPECT_EQ(handler->get_event_priority(8140), 2);
  EXPECT_EQ(handler->get_event_priority(7000), 0);

  handler->mode = 3;  // a chance is released too
  raise(8054);
  raise(8100);
  EXPECT_EQ(shown(), (std::vector<int>{8054, 8100}));
  handler->mode = 0;  // everything at once
  raise(8055);
  EXPECT_EQ(shown(), (std::vector<int>{8055}));
}

TEST_F(EventHandler, AFollowOnRunReleasesItsSideUntilTheOtherSideSpeaks) {
  raise(8141, 1, 0);
  raise(8054, 2, 0);
  raise(8055, 3, 1);  // the other side: released, and the run ends after it
  raise(8054, 4, 0);  // waits again
  EXPECT_EQ(shown(), (std::vector<int>{8141, 8054, 8055}));
  EXPECT_EQ(handler->follow_on_side, -1);
}

TEST_F(EventHandler, AClearingEventDropsTheChatterBackToTheLastPriorityEvent) {
  raise(8054);
  raise(8100);  // a chance stays
  raise(8055);
  raise(8054);
  raise(8433);
  EXPECT_EQ(shown(), (std::vector<int>{8054, 8100, 8433}));
}

TEST_F(EventHandler, TheThirteenthEventOverwritesTheOldest) {
  for (int i = 0; i < 13; ++i) raise(8054, 1, 0, -1, -1, i);
  EXPECT_EQ(handler->wrapped, 1);
  EXPECT_EQ(handler->read_index, 1);
  EXPECT_EQ(handler->write_index, 1);
  EXPECT_EQ(+handler->queue[0].value, 12);
  handler->mode = 0;
  raise(8055, 1, 0, -1, -1, 13);  // overwrites the next oldest too
  MATCH_EVENT* first = handler->get_next_event(nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(+first->value, 2);
}

TEST_F(EventHandler, AThreePartTextIsHandedOutThreeTimesFromOneSlot) {
  handler->mode = 0;
  raise(8005);
  std::vector<int> parts;
  for (int i = 0; i < 3; ++i) {
    MATCH_EVENT* e = handler->get_next_event(nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e == &handler->queue[0]);
    parts.push_back(+e->text_part);
    EXPECT_EQ(handler->read_index, i < 2 ? 0 : 1);
  }
  EXPECT_EQ(parts, (std::vector<int>{0, 1, 2}));
  EXPECT_NE(handler->queue[0].id & 0x8000, 0);
  EXPECT_EQ(handler->get_next_event(nullptr), nullptr);
}

TEST_F(EventHandler, KeepBackCopiesTheEventsBeforeIntoTheStoredList) {
  raise(8054, 1);
  raise(8055, 2);
  raise(8054, 3);
  raise(8140, 4);
  ASSERT_EQ(handler->stored_count, 3);
  EXPECT_EQ(+handler->stored[0].first_player, 2);
  EXPECT_EQ(+handler->stored[1].first_player, 3);
  EXPECT_EQ(+handler->stored[2].id, 8140);
  raise(8060, 5);  // keep-back 1: itself only, nothing twice
  ASSERT_EQ(handler->stored_count, 4);
  EXPECT_EQ(+handler->stored[3].id, 8060);
}

TEST_F(EventHandler, CombinationsWithTheEventBefore) {
  // L's people: first 1 of side 0, second 2 of side 1, value 7; N's: first 3 of side 1.
  struct Case {
    int16_t last, next;
    int8_t next_side;
    std::vector<int> queue;
    int first_player;  // of the last queued event
  } cases[] = {
      {8004, 8003, 1, {8511}, 1},          // replaced, with L's people
      {8001, 8006, 1, {8006}, 1},
      {8000, 8071, 1, {8603, 8071}, 3},    // L changes its id, N as it is
      {8061, 8006, 1, {8061, 8605}, 3},    // N changes its id
      {8061, 8006, 0, {8061, 8006}, 3},    // same side: nothing
      {8510, 8001, 1, {8510}, 1},          // keep L
      {8029, 8047, 1, {8515}, 1},
      {8021, 8000, 1, {8021, 8530}, 3},
      {8032, 8047, 1, {8047}, 1},
      {8520, 8031, 1, {8521}, 1},
      {8048, 8054, 1, {8549}, 1},
      {8048, 8054, 0, {8048, 8054}, 3},
      {8225, 8048, 0, {8225, 8535}, 3},
      {8528, 8053, 1, {8529}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.last) + " then " + std::to_string(c.next));
    handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
    engine->event_handler = handler.get();
    engine->ball_x = 4;
    engine->ball_y = 5;
    raise(c.last, 1, 0, 2, 1, 7);
    raise(c.next, 3, c.next_side, -1, -1, 0);
    EXPECT_EQ(queued(), c.queue);
    EXPECT_EQ(+handler->queue[handler->write_index - 1].first_player, c.first_player);
  }
  // A combination keeps the other people where the rule puts them.
  handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
  engine->event_handler = handler.get();
  raise(8225, 1, 0, 2, 0, 3);
  raise(8226, 2, 0, 1, 0, 4);  // a pass back between the same two
  ASSERT_EQ(queued(), (std::vector<int>{8526}));
  EXPECT_EQ(+handler->queue[0].value, 3);
}

TEST_F(EventHandler, ARunOfCombinationsStopsAtTheRing) {
  handler->mode = 0;
  for (int i = 0; i < 12; ++i) raise(8060);  // twelve events stored
  for (int i = 0; i < 12; ++i) raise(8000);  // a ring of events that each combine with 8093
  raise(8093);
  int found = 0;
  for (const MATCH_EVENT& e : handler->queue) found += e.id == 8093;
  EXPECT_EQ(found, 1);
}

TEST_F(EventHandler, AWonTackleBringsTheFollowUpTheScriptAllows) {
  scripted_players().events_allowed = {8607, 8608};
  raise(8531, 2, 1);
  EXPECT_EQ(queued(), (std::vector<int>{8531, 8607}));
  EXPECT_EQ(scripted_players().events_tried, (std::vector<int16_t>{8607}));
  EXPECT_EQ(+handler->queue[1].first_player, 2);
  EXPECT_EQ(+handler->queue[1].first_side, 1);

  reset_scripted_players();
  scripted_players().events_allowed = {8608};
  raise(8531, 3, 0);
  EXPECT_EQ(scripted_players().events_tried, (std::vector<int16_t>{8607, 8608}));
  EXPECT_EQ(+handler->queue[handler->write_index - 1].id, 8608);
}

TEST_F(EventHandler, IdsOutsideTheTableAreIgnored) {
  raise(7999);
  raise(8635);
  EXPECT_EQ(handler->write_index, 0);
  handler->add_event(8054, nullptr, -1, -1, -1, -1, 0);  // without an engine: minute 0
  EXPECT_EQ(handler->write_index, 1);
  EXPECT_EQ(+handler->queue[0].minute, 0);
}

TEST_F(EventHandler, VariantsAreDrawnByTheirChances) {
  {
    BoxRecorder boxes;
    const char* text = "=6,0,0,0,0,0,0,0,0\n>1,700,\nG common\n>2,700,\nG less\n>4,700,\nG rare\n";
    std::string fatal;
    ASSERT_TRUE(parse_event_config(text, std::strlen(text), false, &fatal));
  }
  handler->mode = 0;
  seed_random(7);
  int counts[3] = {};
  for (int i = 0; i < 700; ++i) {
    raise(8006, 1, 0, -1, -1, i);
    MATCH_EVENT* e = handler->get_next_event(nullptr);
    ASSERT_NE(e, nullptr);
    ++counts[e->variant];
  }
  EXPECT_GT(counts[0], counts[1]);  // 40 : 20 : 10 out of 70
  EXPECT_GT(counts[1], counts[2]);
  EXPECT_GT(counts[2], 0);
}

TEST_F(EventHandler, TheSnapshotTravelsWithItsEvent) {
  handler->mode = 0;
  handler->snapshot_flag = 1;
  engine->ball_x = 2;
  engine->ball_y = 9;
  raise(8054);
  MATCH_EVENT_SNAPSHOT snap{};
  ASSERT_NE(handler->get_next_event(&snap), nullptr);
  EXPECT_EQ(+snap.ball_x, 2);
  EXPECT_EQ(+snap.ball_y, 9);
}

TEST_F(EventHandler, PitchAndWeatherFormsOfAnEvent) {
  struct Case {
    int16_t id;
    uint8_t pitch;
    int8_t wind, precipitation;
    int16_t other;
  } cases[] = {
      {8001, 2, 0, 0, 8576}, {8009, 1, 0, 0, 8578}, {8010, 8, 0, 0, 8584}, {8008, 16, 0, 0, 8581},
      {8002, 32, 0, 0, 8572}, {8075, 0, 3, 0, 8587}, {8011, 0, 0, 4, 8574}, {8054, 2, 3, 4, 8054},
  };
  for (const Case& c : cases) {
    MATCH_WEATHER weather{c.wind, c.precipitation, 15, 0};
    bool seen = false;
    for (int i = 0; i < 200; ++i) {
      const int16_t id = handler->pick_weather_variant(c.id, weather, c.pitch);
      ASSERT_TRUE(id == c.id || id == c.other) << c.id << " -> " << id;
      seen |= id == c.other;
    }
    EXPECT_TRUE(seen) << c.id;
  }
}
