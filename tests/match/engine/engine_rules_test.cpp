// The engine's small rules: possession counts, the kit, the man to mark, the penalty-area
// test and the referee's mark.
#include <gtest/gtest.h>

#include <memory>

#include "database/club.h"
#include "database/player.h"
#include "database/index_globals.h"
#include "database/official.h"
#include "match/engine/match_engine.h"
#include "match/engine/scripted_player.h"
#include "match/officials.h"
#include "platform/textutil.h"
#include "support/boxes.h"

namespace {

class EngineRules : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_scripted_players();
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    for (int side = 0; side < SIDES; ++side)
      for (int i = 0; i < SQUAD_PLACES; ++i) {
        MATCH_PLAYER& p = engine->players[side][i];
        p.engine = engine.get();
        p.side = static_cast<uint8_t>(side);
        p.squad_no = static_cast<uint8_t>(i);
        p.position_slot = i < PITCH_PLACES ? static_cast<int8_t>(i) : SLOT_BENCH;
      }
  }
  // Positions of a side's slots 0..10.
  void positions(int side, std::initializer_list<uint16_t> codes) {
    int slot = 0;
    for (uint16_t c : codes) ASSERT_EQ(engine->formations[side].set_position(slot++, c), 1) << c;
  }
  std::unique_ptr<KV3_MATCH_ENGINE> engine;
};

constexpr uint16_t GK = 0x1, DL = 0x84, DC = 0x204, DR = 0x804, DMC = 0x208, ML = 0x90, MC = 0x210, MR = 0x810,
                   AMC = 0x220, FC = 0x240, FL = 0xC0, FR = 0x840;

}  // namespace

TEST_F(EngineRules, PossessionCountsByPeriodZoneAndSide) {
  engine->period_end = SECOND_HALF_END;
  engine->ball_y = 9;  // zone C: side 0's attacking third, side 1's defensive third
  engine->record_possession(0, false);
  engine->record_possession(1, false);
  engine->record_possession(-1, false);  // counts the tick only
  const POSSESSION_STATS& p = engine->possession;
  EXPECT_EQ(p.period_ticks[1], 3);
  EXPECT_EQ(p.all_ticks, 3);
  EXPECT_EQ(p.zone_ticks[2][1], 2);
  EXPECT_EQ(p.zone_ticks[2][3], 2);
  EXPECT_EQ(p.side_zone_ticks[0][0][1], 1);
  EXPECT_EQ(p.side_zone_ticks[1][2][1], 1);
  EXPECT_EQ(p.zone_ticks[2][4], 0);  // no live window without the live flag
}

TEST_F(EngineRules, TheLiveWindowHoldsTheLast55Ticks) {
  engine->period_end = FIRST_HALF_END;
  engine->ball_y = 5;  // zone B, nobody in possession: the zone counts, no side does
  engine->record_possession(-1, true);
  const POSSESSION_STATS& p = engine->possession;
  EXPECT_EQ(p.zone_ticks[1][0], 1);
  EXPECT_EQ(p.zone_ticks[1][3], 1);
  EXPECT_EQ(p.zone_ticks[1][4], 1);
  for (int s = 0; s < SIDES; ++s)
    for (int z = 0; z < 3; ++z) EXPECT_EQ(p.side_zone_ticks[s][z][4], 0);
  engine->ball_y = 1;  // zone A, side 1 attacking there
  for (int i = 0; i < 54; ++i) engine->record_possession(1, true);
  EXPECT_EQ(p.window_position, 0);
  EXPECT_EQ(p.zone_ticks[1][4], 1);
  engine->record_possession(1, true);  // the zone B tick leaves the window
  EXPECT_EQ(p.zone_ticks[1][4], 0);
  EXPECT_EQ(p.zone_ticks[1][3], 1);
  EXPECT_EQ(p.zone_ticks[0][4], 55);
  EXPECT_EQ(p.side_zone_ticks[1][0][4], 55);
  EXPECT_EQ(p.side_zone_ticks[1][0][3], 55);
}

TEST_F(EngineRules, KitChoice) {
  idx::COLOUR_RED_1 = 4, idx::COLOUR_RED_2 = 10, idx::COLOUR_WHITE = 6, idx::COLOUR_BLUE_2 = 1;
  struct Case {
    LINK home, away, third, opponent;
    bool first_choice;
    int kit;
  } cases[] = {
      {4, 6, 1, 10, true, 1},    // the first choice
      {4, 6, 1, 1, false, 1},    // no clash
      {4, 6, 1, 10, false, 2},   // red against red: the second kit
      {4, -1, 1, 10, false, 2},  // no second kit: 2 all the same
      {4, 10, 1, 4, false, 3},
      {4, 10, -1, 4, false, 2},  // no third kit
      {4, 10, 4, 10, false, 1},  // everything clashes
      {6, 4, 1, -1, false, 2},   // an opponent without a kit is taken as white
  };
  for (const Case& c : cases) {
    CLUB club{}, opponent{};
    club.home_colours[0] = c.home;
    club.away_colours[0] = c.away;
    club.third_colours[0] = c.third;
    opponent.home_colours[0] = c.opponent;
    EXPECT_EQ(engine->choose_kit(&club, &opponent, c.first_choice), c.kit)
        << c.home << " " << c.away << " " << c.third << " " << c.opponent;
  }
  BoxRecorder boxes;
  CLUB club{};
  EXPECT_EQ(engine->choose_kit(nullptr, &club, true), 0);
  EXPECT_EQ(engine->choose_kit(&club, nullptr, false), 0);
  EXPECT_EQ(boxes.count(), 2u);
  idx::COLOUR_RED_1 = idx::COLOUR_RED_2 = idx::COLOUR_WHITE = idx::COLOUR_BLUE_2 = -1;
}

TEST_F(EngineRules, TheManToMark) {
  positions(0, {GK, DL, DC, DR, ML, MC, MR, AMC, DMC, FC, FL});
  positions(1, {GK, DL, DC, DR, ML, MC, MR, DMC, AMC, FR, FC});
  struct Case {
    uint8_t place;
    uint8_t marks;
  } cases[] = {
      {0, 255},  // a goalkeeper marks nobody
      {1, 9},    // the left back takes the right forward
      {2, 10},   // the centre back the centre forward
      {5, 5},    // midfielder on midfielder
      {7, 7},    // the attacking midfielder the holding one
      {8, 8},    // the holding midfielder the attacking one
      {9, 2},    // the centre forward the centre back
      {12, 255}, // on the bench
  };
  for (const Case& c : cases) EXPECT_EQ(engine->choose_man_to_mark(0, c.place), c.marks) << +c.place;
}

TEST_F(EngineRules, WithoutARoleMatchTheNearestOpponentIsMarked) {
  positions(0, {GK, DL, DC, DR, ML, MC, MR, AMC, DMC, FC, FL});
  positions(1, {GK, ML, MC, MR, ML, MC, MR, ML, MC, MR, MC});  // no forward to take
  EXPECT_EQ(engine->choose_man_to_mark(0, 1), 3);   // the right midfielder faces the left back
  EXPECT_EQ(engine->choose_man_to_mark(0, 3), 1);   // and the left one the right back
  EXPECT_EQ(engine->choose_man_to_mark(0, 2), 2);   // the first central one: ties go to the earlier
  for (int i = 1; i < PITCH_PLACES; ++i) engine->players[1][i].position_slot = SLOT_SENT_OFF;
  EXPECT_EQ(engine->choose_man_to_mark(0, 2), 255);  // only the keeper is left
}

TEST_F(EngineRules, PenaltyAreas) {
  struct Case {
    int8_t x, y;
    int area;
  } cases[] = {{2, 0, 1}, {6, 1, 1}, {1, 0, 0}, {7, 1, 0}, {4, 2, 0}, {4, 10, -1}, {2, 11, -1}, {4, 9, 0}};
  for (const Case& c : cases) {
    engine->ball_x = c.x;
    engine->ball_y = c.y;
    EXPECT_EQ(engine->ball_in_penalty_area(), c.area) << +c.x << "," << +c.y;
  }
}

TEST_F(EngineRules, TheRefereesMark) {
  OFFICIALS_MANAGER officials;
  officials.count = 3;
  officials.season.assign(3, OFFICIAL_SEASON{});
  officials.used_today.assign(3, 0);
  officials_manager = &officials;
  OFFICIAL official{};
  FIXTURE fixture{};
  fixture.comp_id = 4;
  fixture.referee = 2;
  engine->fixture = &fixture;
  engine->referee.official = &official;
  struct Case {
    int16_t score;
    uint8_t sent_off, bookings;
    int mark;
  } cases[] = {
      {6400, 1, 4, 6},
      {6400, 0, 0, 8},
      {6400, 2, 6, 4},  // 6 - 1 - 1
      {9900, 0, 0, 8},  // above 8 comes down unless the rare draw
  };
  int expected_sum = 0;
  for (const Case& c : cases) {
    engine->referee.match_score = c.score;
    engine->side_stats[0].sent_off = c.sent_off;
    engine->side_stats[1].sent_off = 0;
    engine->side_stats[0].yellow_cards = 0;
    engine->side_stats[1].yellow_cards = c.bookings;
    const int before = officials.season[2].mark_sum;
    seed_random(1);
    engine->mark_referee();
    EXPECT_EQ(officials.season[2].mark_sum - before, c.mark) << c.score;
    expected_sum += c.mark;
  }
  EXPECT_EQ(officials.season[2].matches, 4);
  EXPECT_EQ(officials.season[2].mark_sum, expected_sum);
  EXPECT_EQ(+officials.season[2].red_cards, 3);
  EXPECT_EQ(officials.season[2].yellow_cards, 10);
  fixture.kind = FIXTURE_KIND_FRIENDLY;  // friendlies give no mark
  engine->mark_referee();
  engine->referee.official = nullptr;
  fixture.kind = 0;
  engine->mark_referee();
  EXPECT_EQ(officials.season[2].matches, 4);
  officials_manager = nullptr;
  engine->fixture = nullptr;
}

TEST_F(EngineRules, AttackingPlayersGetForwardRuns) {
  positions(0, {GK, DL, DC, DR, ML, MC, MR, AMC, DMC, FC, FL});
  // Creativity, off the ball and finishing of 20 each (600) and condition 7800: 8400 before the role.
  PLAYER data{};
  data.creativity = data.off_the_ball = data.finishing = 20;
  for (int i = 0; i < PITCH_PLACES; ++i) {
    MATCH_PLAYER& p = engine->players[0][i];
    p.player_data = &data;
    p.condition = 7800;
  }
  const uint64_t before = engine->formations[0].get_player_instructions(9);
  engine->flag_attacking_players(0);
  auto runs = [&](int slot) { return (engine->formations[0].get_player_instructions(slot) & PLAYER_FORWARD_RUNS_YES) != 0; };
  EXPECT_TRUE(runs(5));   // midfielder: +1000
  EXPECT_TRUE(runs(7));   // attacking midfielder: +2000
  EXPECT_FALSE(runs(1));  // full back: -500
  EXPECT_FALSE(runs(8));  // holding midfielder: -300
  EXPECT_FALSE(runs(0));  // never the keeper
  EXPECT_EQ(runs(9), (before & PLAYER_FORWARD_RUNS_YES) != 0);  // a forward at 8400: left alone
  engine->players[0][9].condition = 7901;  // 8501: flagged
  engine->flag_attacking_players(0);
  EXPECT_TRUE(runs(9));
}

TEST_F(EngineRules, MenBehindTheBall) {
  FIXTURE fixture{};
  fixture.home_id = fixture.away_id = -1;
  engine->fixture = &fixture;
  engine->stance[0] = 3;
  engine->stance[1] = 2;
  EXPECT_TRUE(engine->keeps_men_behind_ball(0));
  EXPECT_FALSE(engine->keeps_men_behind_ball(1));
  fixture.kind = FIXTURE_KIND_FRIENDLY;
  EXPECT_FALSE(engine->keeps_men_behind_ball(0));
  engine->fixture = nullptr;
}

TEST_F(EngineRules, TheEventSnapshotPlacesEveryPlayerOnTheFinerGrid) {
  positions(0, {GK, DL, DC, DR, ML, MC, MR, AMC, DMC, FC, FL});
  for (int i = 0; i < PITCH_PLACES; ++i) engine->players[0][i].place_in_cell(4, 5);  // all in one cell
  engine->players[1][3].place_in_cell(0, 11);
  engine->ball_holder = &engine->players[0][9];
  engine->ball_x = 4;
  engine->ball_y = 5;
  MATCH_EVENT_SNAPSHOT snap{};
  engine->take_event_snapshot(&snap);
  EXPECT_EQ(+snap.ball_x, 4);
  const MATCH_EVENT_SNAPSHOT_ENTRY& holder = snap.entries[0][9];
  EXPECT_EQ(+holder.present, 1);
  EXPECT_EQ(+holder.x, 13);
  EXPECT_EQ(+holder.y, 16);
  EXPECT_EQ(+holder.position_class, FC);
  for (int slot = 0; slot < PITCH_PLACES; ++slot) {
    const MATCH_EVENT_SNAPSHOT_ENTRY& e = snap.entries[0][slot];
    EXPECT_EQ(+e.present, 1);
    EXPECT_GE(+e.x, 12);
    EXPECT_LE(+e.x, 14);
    EXPECT_GE(+e.y, 15);
    EXPECT_LE(+e.y, 17);
    if (slot != 9) {
      EXPECT_FALSE(e.x == 13 && e.y == 16) << slot;  // the holder's square is his
    }
  }
  EXPECT_EQ(+snap.entries[1][3].present, 1);
  EXPECT_EQ(+snap.entries[1][4].present, 0);
}

TEST_F(EngineRules, CrowdLinesNeedACompetitionAndComeOncePerSide) {
  FIXTURE fixture{};
  fixture.comp_id = -1;
  engine->fixture = &fixture;
  int32_t value = 0;
  EXPECT_FALSE(engine->may_raise_crowd_event(0, 8100, value));  // a friendly of no competition
  fixture.comp_id = 3;
  EXPECT_TRUE(engine->may_raise_crowd_event(0, 8100, value));
  engine->raised_events[0][100] = 1;
  EXPECT_FALSE(engine->may_raise_crowd_event(0, 8100, value));
  EXPECT_TRUE(engine->may_raise_crowd_event(1, 8100, value));
  EXPECT_FALSE(engine->may_raise_crowd_event(0, 7000, value));
  fixture.home_id = -1;
  EXPECT_FALSE(engine->may_raise_crowd_event(0, 8619, value));  // a run line needs the club
  engine->fixture = nullptr;
}

TEST_F(EngineRules, NearestToTheBallAndSideMatchValues) {
  positions(0, {GK, DL, DC, DR, ML, MC, MR, AMC, DMC, FC, FL});
  engine->nearest_player[0] = &engine->players[0][5];
  engine->keeper_nearest[0] = 1;
  EXPECT_TRUE(engine->is_nearest_to_ball(&engine->players[0][5]));
  EXPECT_FALSE(engine->is_nearest_to_ball(&engine->players[0][6]));
  EXPECT_TRUE(engine->is_nearest_to_ball(&engine->players[0][0]));  // the keeper by his flag
  engine->players[0][3].position_slot = SLOT_SENT_OFF;
  engine->add_to_side_match_values(0, 250);
  EXPECT_EQ(engine->players[0][2].match_rating, 6350);
  EXPECT_EQ(engine->players[0][3].match_rating, 6100);   // off the pitch
  EXPECT_EQ(engine->players[0][15].match_rating, 6100);  // on the bench
  EXPECT_EQ(engine->players[1][2].match_rating, 6100);
}
