// The keeper or the net: when the referee strikes a goal off, the scoreline under the tie's
// flags, the lines after a catch, and the commentary around a goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "match/player/shot_rules.h"
#include "player_world.h"

namespace {

class OnTarget : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    engine->event_handler = &handler;
    keeper = &put(1, 0, 0, 4, 11, POSITION_GOALKEEPER);
    scorer = &put(0, 9, 9, 4, 9);
    engine->period_end = SECOND_HALF_END;
  }
  // A shot from 30 yards on a clear path against a save value of 100.
  SHOT_CONTEXT shot(int mode, int16_t old_freedom = 0, int markers = 0) {
    return SHOT_CONTEXT{keeper, 100, 0, false, false, false, mode, 22, 0, 1, false, 30, 6, nullptr, false, 6.0f,
                        old_freedom, markers, marker_list};
  }
  // The scorer's and keeper's story lines are spent, so that they draw nothing.
  void spend_stories() {
    for (int side = 0; side < SIDES; ++side)
      for (int id = 8600; id <= 8634; ++id) engine->raised_events[side][id - FIRST_EVENT_ID] = 1;
  }
  int count(int16_t id) const {
    const auto& ev = scripted_engine().events;
    return int(std::count_if(ev.begin(), ev.end(), [id](const MATCH_EVENT& e) { return e.id == id; }));
  }
  int index_of(int16_t id) const {
    const auto& ev = scripted_engine().events;
    for (size_t i = 0; i < ev.size(); ++i)
      if (ev[i].id == id) return int(i);
    return -1;
  }

  MATCH_EVENT_HANDLER handler{false};
  MATCH_PLAYER* keeper = nullptr;
  MATCH_PLAYER* scorer = nullptr;
  MATCH_PLAYER* marker_list[MAX_MARKERS] = {};
};

TEST_F(OnTarget, PendingDecisionStrikesTheGoalOffAtOneOfFiveMoments) {
  // Draws: the keeper's rare line, then one per moment until the referee acts; by the last
  // moment, after the scoreline, he always has.
  struct Row {
    std::initializer_list<int32_t> draws;
    bool long_range_line, scoreline;
  };
  const Row rows[] = {{{1, 1}, false, false}, {{1, 0, 1}, true, false}, {{1, 0, 0, 0, 0}, true, true}};
  for (const Row& row : rows) {
    reset_scripted_engine();
    spend_stories();
    engine->side_stats[0].goals = 0;
    engine->tick = 85 * TICKS_PER_MINUTE;
    engine->restart_kind = RESTART_NONE;
    engine->pending_foul = PENDING_FOUL{};
    MATCH_PLAYER& mate = put(0, 8, 8, 3, 11);
    engine->set_pending_foul(109, &mate, nullptr, 0, 8, 3, 11, 0, 0);
    DrawScript draws(row.draws);
    EXPECT_EQ(finish_on_target(*scorer, shot(2), 1000), SHOT_SAVED);
    EXPECT_EQ(scripted_engine().raised(8096), row.long_range_line) << row.draws.size();
    EXPECT_EQ(scripted_engine().raised(8145), row.scoreline) << row.draws.size();
    EXPECT_TRUE(scripted_engine().raised(8429));
    EXPECT_GT(index_of(8429), index_of(8441));
    EXPECT_EQ(+engine->side_stats[0].goals, 0);
    EXPECT_EQ(+engine->restart_kind, +RESTART_NONE);
  }
}

TEST_F(OnTarget, ScorelineReadsTheTiesFlags) {
  // Flags: 1 away lead, 2 aggregate, 4 first leg.
  struct Row {
    int own_before, theirs, minute, flags;
    int16_t event;   // 0: no scoreline line
  };
  const Row rows[] = {
      {1, 0, 75, 0, 8144}, {1, 0, 75, 4, 0},    {0, 0, 85, 0, 8145}, {0, 1, 85, 1, 8145},
      {0, 1, 75, 0, 8150}, {0, 1, 75, 2, 0},    {0, 1, 50, 1, 8156}, {0, 2, 82, 0, 8154},
  };
  for (const Row& row : rows) {
    reset_scripted_engine();
    spend_stories();
    engine->side_stats[0].goals = int8_t(row.own_before);
    engine->side_stats[1].goals = int8_t(row.theirs);
    engine->tick = int16_t(row.minute * TICKS_PER_MINUTE);
    scripted_engine().defaults["get_score_state"] = row.flags;
    EXPECT_EQ(finish_on_target(*scorer, shot(1), 1000), SHOT_GOAL);
    for (int16_t id : {8144, 8145, 8150, 8154, 8156})
      EXPECT_EQ(scripted_engine().raised(id), id == row.event)
          << row.own_before << "-" << row.theirs << " minute " << row.minute << " flags " << row.flags << " " << id;
  }
}

TEST_F(OnTarget, CatchIsFollowedByTheBuildUpThePlacementOrTheMarkers) {
  MATCH_PLAYER& marker = put(1, 4, 4, 4, 9);
  marker_list[0] = &marker;
  struct Row {
    int32_t build_up;
    int16_t placement;
    int kind, mode;
    int16_t event;   // 0: none of the three
  };
  const Row rows[] = {{2000, 0, 22, 1, 8224}, {0, 300, 22, 1, 8157}, {0, 300, 58, 2, 0},   
                      {0, 0, 22, 1, 8532},    {2000, 300, 51, 1, 0},  {0, 300, 22, 3, 0}};
  for (const Row& row : rows) {
    reset_scripted_engine();
    spend_stories();
    engine->move_counter = row.build_up;
    scorer->shot_placement = row.placement;
    SHOT_CONTEXT s = shot(row.mode, -200, 1);
    s.kind = int8_t(row.kind);
    DrawScript draws{0, 1};   // the keeper's hold, then the marker lines' draw
    EXPECT_EQ(finish_on_target(*scorer, s, 50), SHOT_SAVED);
    for (int16_t id : {8224, 8157, 8532})
      EXPECT_EQ(scripted_engine().raised(id), id == row.event) << row.kind << " mode " << row.mode << " " << id;
  }
}

TEST_F(OnTarget, JokeSurnameGetsItsLineInAShownMatch) {
  allocate_table(db_second_names, 2);
  db_second_name_count = 2;
  std::strcpy(db_second_names[0].text, "Fizzlewick");
  std::strcpy(db_second_names[1].text, "Fizzle");
  struct Row {
    int32_t name;
    uint8_t live;
    bool line;
  };
  for (const Row& row : {Row{0, 1, true}, Row{1, 1, false}, Row{0, 0, false}}) {
    reset_scripted_engine();
    spend_stories();
    scorer->person->second_name = row.name;
    engine->live = row.live;
    // No form change, no occasion, no rare keeper line, then the joke's own draw.
    DrawScript draws{1, 0, 1, 1};
    EXPECT_EQ(finish_on_target(*scorer, shot(1), 1000), SHOT_GOAL);
    EXPECT_TRUE(scripted_engine().raised(8140));
    EXPECT_EQ(scripted_engine().raised(8556), row.line) << row.name << " live " << int(row.live);
  }
}

TEST_F(OnTarget, FooledKeeperAndTheCrowdsStoriesAfterTheScoreline) {
  spend_stories();
  engine->raised_events[0][8613 - FIRST_EVENT_ID] = engine->raised_events[1][8613 - FIRST_EVENT_ID] = 0;
  scripted_engine().defaults["may_raise_crowd_event"] = 8613;
  SHOT_CONTEXT s = shot(1);
  s.deceived = true;
  EXPECT_EQ(finish_on_target(*scorer, s, 1000), SHOT_GOAL);
  EXPECT_TRUE(scripted_engine().raised(8405));
  EXPECT_EQ(count(8613), 2);   // one for each side
  s.keeper_state = 2;          // a keeper caught out of position was not fooled
  reset_scripted_engine();
  EXPECT_EQ(finish_on_target(*scorer, s, 1000), SHOT_GOAL);
  EXPECT_FALSE(scripted_engine().raised(8405));
}

TEST_F(OnTarget, ManagerLinesFollowTheLeadAndTheClock) {
  spend_stories();
  struct Row {
    int own_before, minute;
    bool big_lead_line, late_line;   // whether each may come at all
  };
  for (const Row& row : {Row{0, 0, false, false}, Row{0, 88, false, true}, Row{7, 0, true, false}}) {
    int big = 0, late = 0;
    for (int trial = 0; trial < 200; ++trial) {
      reset_scripted_engine();
      engine->side_stats[0].goals = int8_t(row.own_before);
      engine->tick = int16_t(row.minute * TICKS_PER_MINUTE);
      EXPECT_EQ(finish_on_target(*scorer, shot(1), 1000), SHOT_GOAL);
      big += count(8471);
      late += count(8470);
    }
    EXPECT_EQ(big > 0, row.big_lead_line) << row.own_before << " minute " << row.minute;
    EXPECT_EQ(late > 0, row.late_line) << row.own_before << " minute " << row.minute;
  }
}

}  // namespace
