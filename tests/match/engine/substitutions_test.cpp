// Substitutions in play on the match world: who goes, who comes on, the events and the
// minute he came on.
#include <gtest/gtest.h>

#include <vector>

#include "match/engine/engine_world.h"
#include "match/team_selection.h"

namespace {

// The selection's answer in these tests: keep the players who may go, or bring on the
// bench in squad order.
bool g_bring_on_bench = false;
// Relies on the candidates listing the men on the pitch first and the bench after them. With pitch
// 11, count 16 and the flag set, places 0 to 4 get candidates 11 to 15 and places 5 to 10 keep
// their own men.
bool scripted_pick(STAFF** candidates, int8_t count, const int16_t*, int8_t pitch, int8_t, STAFF** out, uint32_t,
                   const CLUB*) {
  for (int j = 0; j < pitch; ++j) out[j] = g_bring_on_bench && pitch + j < count ? candidates[pitch + j] : candidates[j];
  return true;
}

class Substitutions : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    start();
    // Installed after start(), so a selection made during the start does not go through the
    // script.
    set_best_team_picker(scripted_pick);
  }
  // The picker and the flag outlive the fixture, so both are put back before the base class tears
  // down.
  void TearDown() override {
    set_best_team_picker(nullptr);
    g_bring_on_bench = false;
    EngineWorld::TearDown();
  }
  MATCH_PLAYER& player(int place) { return engine->players[0][place]; }
  // Saves the slot before the removal, and writes SLOT_UNAVAILABLE after it so that this is the
  // value that remains.
  void unable(int place) {
    player(place).previous_slot = player(place).position_slot;
    engine->remove_from_pitch(&player(place), -1);
    player(place).position_slot = SLOT_UNAVAILABLE;
  }
  // The events queued since the handler's ring was last marked (fewer than twelve).
  void mark_events() { mark = engine->event_handler->write_index; }
  std::vector<int16_t> stored_events() const {
    std::vector<int16_t> ids;
    const MATCH_EVENT_HANDLER& h = *engine->event_handler;
    // Walks the ring from the mark to the write index, wrapping at its end; a full lap would look
    // the same as no events.
    for (int i = mark; i != h.write_index; i = (i + 1) % EVENT_QUEUE_SLOTS)
      if (h.queue[i].id) ids.push_back(h.queue[i].id);
    return ids;
  }
  int mark = 0;
  int on_pitch() const {
    int n = 0;
    for (const MATCH_PLAYER& p : engine->players[0]) n += p.on_pitch();
    return n;
  }
};

TEST_F(Substitutions, OnlyAsManyAsAllowedOfThoseUnableToGoOn) {
  set_best_team_picker(nullptr);   // the real selection
  MATCH_MANAGER& m = engine->match_managers[0];
  m.subs_left = 2;
  const int hurt[] = {3, 5, 7};
  for (int i = 0; i < 3; ++i) {
    unable(hurt[i]);
    // Conditions 100, 200 and 300: the two changes go to places 3 and 5, while place 7 stays
    // unable and unreplaced.
    player(hurt[i]).condition = float(100 * (i + 1));   // the weakest first
  }
  m.make_substitutions(false);
  EXPECT_EQ(+m.subs_left, 0);
  EXPECT_EQ(+player(3).position_slot, SLOT_SUBSTITUTED_OFF);
  EXPECT_EQ(+player(5).position_slot, SLOT_SUBSTITUTED_OFF);
  EXPECT_EQ(+player(7).position_slot, SLOT_UNAVAILABLE);
  // Eleven less three unable, plus two newcomers.
  EXPECT_EQ(on_pitch(), 10);
}

TEST_F(Substitutions, NobodyComesOnWhenTheSelectionKeepsEverybody) {
  MATCH_MANAGER& m = engine->match_managers[0];
  mark_events();
  const int32_t captain_before = m.team_sheet.captain;
  const uint8_t side_captain = engine->side_stats[0].captain;
  m.make_substitutions(false);
  EXPECT_EQ(+m.subs_left, 3);
  EXPECT_TRUE(stored_events().empty());
  EXPECT_EQ(+m.team_sheet.captain, captain_before);
  EXPECT_EQ(+engine->side_stats[0].captain, +side_captain);
  EXPECT_EQ(on_pitch(), 11);
}

TEST_F(Substitutions, ThreeAtOnceRaiseOneEventThenOnePerPair) {
  MATCH_MANAGER& m = engine->match_managers[0];
  unable(4);
  // Sets this man apart from the other two who go off: his pair raises 8407, theirs 8027.
  player(4).minute_injured = 30;
  g_bring_on_bench = true;
  engine->tick = 700;
  engine->period_end = SECOND_HALF_END;
  mark_events();
  m.make_substitutions(false);
  EXPECT_EQ(+m.subs_left, 0);
  EXPECT_EQ(on_pitch(), 11);
  const std::vector<int16_t> ids = stored_events();
  // One opening event for the group and one for each of the three pairs.
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids[0], 8025);
  int injured = 0, plain = 0;
  for (std::size_t i = 1; i < ids.size(); ++i) {
    injured += ids[i] == 8407;
    plain += ids[i] == 8027;
  }
  EXPECT_EQ(injured, 1);
  EXPECT_EQ(plain, 2);
  // Tick 700 is minute 63, at nine minutes to a hundred ticks.
  EXPECT_EQ(+player(4).minute_off, 63);
  // The newcomers are in the grid where they stand, so the next placement moves them cleanly.
  for (const MATCH_PLAYER& p : engine->players[0])
    if (p.minute_on != -1) {
      EXPECT_TRUE(p.on_pitch());
      const GRID_CELL& c = engine->cell(p.grid_x, p.grid_y);
      // Stops the test before a negative index could be used on the cell's list.
      ASSERT_GE(p.cell_index, 0);
      EXPECT_EQ(c.players[0][p.cell_index], &p);
    }
}

TEST_F(Substitutions, ComingOnInFirstHalfAddedTimeIsMinuteFortyFive) {
  MATCH_MANAGER& m = engine->match_managers[0];
  m.subs_left = 1;
  g_bring_on_bench = true;
  // Thirty ticks past the end of the half, yet the minute recorded must stay at 45.
  engine->tick = FIRST_HALF_END + 30;
  mark_events();
  m.make_substitutions(false);
  int came_on = 0;
  for (const MATCH_PLAYER& p : engine->players[0])
    if (p.minute_on != -1) {
      ++came_on;
      EXPECT_EQ(+p.minute_on, 45);
    }
  EXPECT_EQ(came_on, 1);
  // A single change opens with 8026, where the group of three opened with 8025.
  EXPECT_EQ(stored_events(), (std::vector<int16_t>{8026, 8027}));
}

TEST_F(Substitutions, OrderingsPutTheUnableFirstAndTheMissingLast) {
  MATCH_PLAYER& a = player(2);
  MATCH_PLAYER& b = player(3);
  // A default-built player stands for an empty place; it sorts behind a real one, and two of them
  // compare equal.
  MATCH_PLAYER none;
  a.match_rating = 5000;
  b.match_rating = 6000;
  // Equal condition leaves the rating to decide, so a with 5000 comes before b with 6000.
  a.condition = b.condition = 9000;
  EXPECT_LT(compare_by_condition(&a, &b), 0);
  EXPECT_GT(compare_by_condition(&b, &a), 0);
  EXPECT_GT(compare_by_condition(&none, &a), 0);
  EXPECT_EQ(compare_by_condition(&none, &none), 0);
  unable(3);
  // b now comes first despite his higher rating: being unable outweighs the order checked above.
  EXPECT_LT(compare_substitution_candidates(&b, &a), 0);
  EXPECT_LT(compare_by_condition(&b, &a), 0);
}

}  // namespace
