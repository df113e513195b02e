// The referee on the scripted engine with scripted draws: his starting score, missed
// offences, the challenge table with his leniency, cards, offsides and conduct.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/official.h"
#include "player_world.h"

namespace {

// Officials as the world gives them: values at 30..35 in 1..200, bytes 36..42 in 1..20.
OFFICIAL make_official(int16_t ability, uint8_t lenience, uint8_t harshness, uint8_t tolerance, uint8_t attention,
                       uint8_t offside_attention) {
  OFFICIAL o{};
  o.id = 1;
  o.values_30[0] = ability;
  o.values_30[1] = ability;
  o.values_30[2] = 100;
  const uint8_t bytes[7] = {lenience, harshness, 10, tolerance, attention, offside_attention, 10};
  for (int i = 0; i < 7; ++i) o.values_36[i] = bytes[i];
  return o;
}

// The ranges of the first n draws logged (all of them without n).
std::vector<int32_t> ranges(const std::vector<RANDOM_DRAW>& log, size_t n = SIZE_MAX) {
  std::vector<int32_t> out;
  for (const RANDOM_DRAW& d : log)
    if (out.size() < n) out.push_back(d.range);
  return out;
}

class Referee : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    official = make_official(100, 10, 10, 10, 10, 10);
    fouler = &put(0, 5, 5, 4, 5);
    fouled = &put(1, 5, 5, 4, 5);
  }
  MATCH_REFEREE& ref() { return engine->referee; }
  // A referee with or without the official, his score set to a round 6000.
  void appoint(bool with_official) {
    ref().engine = engine.get();
    ref().official = with_official ? &official : nullptr;
    ref().match_score = 6000;
  }

  OFFICIAL official;
  MATCH_PLAYER* fouler = nullptr;
  MATCH_PLAYER* fouled = nullptr;
};

TEST_F(Referee, StartingScores) {
  {
    DrawScript draws;
    ref().setup(engine.get(), nullptr);
    EXPECT_EQ(ref().match_score, 5000);
    EXPECT_TRUE(draws.log().empty());
  }
  OFFICIAL none = make_official(0, 10, 10, 10, 10, 10);
  for (int i = 0; i < 20; ++i) {
    ref().setup(engine.get(), &none);
    EXPECT_EQ(ref().match_score, 5250);   // random(n) < 0 never holds
  }
  struct Row {
    std::vector<int32_t> answers;
    int16_t score;
  };
  const Row rows[] = {{{99}, 7750},
                      {{100, 99}, 7250},
                      {{100, 100, 99}, 6750},
                      {{100, 100, 100, 99}, 6250},
                      {{100, 100, 100, 100, 99}, 5750},
                      {{100, 100, 100, 100, 100}, 5250}};
  for (const Row& row : rows) {
    DrawScript draws;
    for (int32_t a : row.answers) draws.add(a);
    ref().setup(engine.get(), &official);
    EXPECT_EQ(ref().match_score, row.score);
    // Each test draws afresh, in falling ranges.
    const std::vector<int32_t> all{350, 300, 250, 200, 150};
    EXPECT_EQ(ranges(draws.log()), std::vector<int32_t>(all.begin(), all.begin() + long(row.answers.size())));
  }
}

TEST_F(Referee, MissedOffencesAndAdvantage) {
  appoint(true);
  int8_t type = 0, severity = 0;
  uint8_t upset = 0, code = 0;
  {
    DrawScript draws{0};   // random(attention + 15) is 0: he missed it
    EXPECT_EQ(ref().judge_challenge(fouler, fouled, 44, 0, type, severity, upset), 0);
    EXPECT_EQ(ref().match_score, 5750);
    EXPECT_EQ(ranges(draws.log()), std::vector<int32_t>{25});
  }
  {
    fouler->grid_y = 8;   // away from his own area
    DrawScript draws{0};
    EXPECT_FALSE(ref().spot_handball(fouler, 37, code, severity));
    EXPECT_EQ(ref().match_score, 5500);
  }
  // While advantage is played he sees nothing and draws nothing.
  engine->pending_foul.kind = 1;
  engine->pending_foul.offender = fouled;
  DrawScript draws;
  EXPECT_EQ(ref().judge_challenge(fouler, fouled, 44, 0, type, severity, upset), 0);
  EXPECT_FALSE(ref().spot_handball(fouler, 37, code, severity));
  EXPECT_EQ(ref().find_offside_player(0, 2, 10, nullptr), nullptr);
  EXPECT_TRUE(draws.log().empty());
  EXPECT_EQ(ref().match_score, 5500);
}

TEST_F(Referee, NoOfficialNeitherMissesNorLeans) {
  appoint(false);
  int8_t type = 0, severity = 0;
  uint8_t upset = 0;
  // The upset draw of sportsmanship 10 (20 x 10^1.5 = 632), then kind 12 at d = 1.
  DrawScript draws{1, 0};
  EXPECT_EQ(ref().judge_challenge(fouler, fouled, 12, 0, type, severity, upset), CARD_LIGHT_FOUL);
  EXPECT_EQ(ranges(draws.log()), (std::vector<int32_t>{632, 150, 0}));
  EXPECT_EQ(+type, 4);
  EXPECT_EQ(+severity, 1);
  EXPECT_EQ(+upset, 0);
  EXPECT_EQ(ref().match_score, 6175);
}

// The table by attack kind: the draw that gives the foul, the severity and the type.
TEST_F(Referee, ChallengeTableByKind) {
  appoint(false);
  fouler->fouls = 3;
  struct Row {
    int16_t kind;
    std::vector<int32_t> answers;   // after the upset draw
    int range;                      // the giving draw's range at d = 1
    uint8_t code;
    int8_t type, severity;
    int16_t feeling;
  };
  const Row rows[] = {
      {1, {0, 2}, 10000, CARD_FOUL, 4, 3, 0},
      {12, {1}, 150, CARD_NONE, 0, 0, 0},
      {19, {0, 2, 4}, 75, CARD_FOUL, 7, 6, 0},
      {21, {0, 0}, 150, CARD_FOUL, 4, 1, 0},
      {41, {0, 1}, 100, CARD_FOUL, 7, 3, 0},
      {42, {1, 0}, 6, CARD_FOUL, 4, 4, -4},
      {43, {0}, 14, CARD_NONE, 0, 0, -3},
      {44, {1, 5}, 50, CARD_FOUL, 10, 14, -12},
      {47, {1, 2}, 100, CARD_FOUL, 5, 11, -9},
      {48, {1, 0}, 500, CARD_FOUL, 11, 20, -100},
      {49, {1, 0}, 1000, CARD_FOUL, 11, 20, -200},
      {50, {1, 0}, 1000, CARD_FOUL, 11, 18, -60},
      {95, {1, 0}, 10, CARD_FOUL, 5, 3, -12},
      {97, {1, 0}, 2, CARD_FOUL, 5, 20, -25},
      {60, {}, 0, CARD_NONE, 0, 0, 0},
  };
  for (const Row& row : rows) {
    fouler->feeling_for_opponent = 0;
    fouled->agitation = 0;
    DrawScript draws{1};
    for (int32_t a : row.answers) draws.add(a);
    int8_t type = 0, severity = 0;
    uint8_t upset = 0;
    EXPECT_EQ(ref().judge_challenge(fouler, fouled, row.kind, 0, type, severity, upset), row.code) << row.kind;
    EXPECT_EQ(+type, row.type) << row.kind;
    EXPECT_EQ(+severity, row.severity) << row.kind;
    EXPECT_EQ(+fouler->feeling_for_opponent, row.feeling) << row.kind;
    if (row.range) {
      ASSERT_GE(draws.log().size(), 2u);
      EXPECT_EQ(draws.log()[1].range, row.range) << row.kind;
    }
  }
}

TEST_F(Referee, LeniencyFromHarshnessAwaySideAndLostControl) {
  int8_t type = 0, severity = 0;
  uint8_t upset = 0;
  // Harshness 20: g = 2.0; away factor 8 over tolerance 10 (8 / 8): d = 3; bonus k = 2.
  official = make_official(100, 10, 20, 10, 10, 10);
  appoint(true);
  engine->away_factor[0] = 8;
  {
    DrawScript draws{5, 1, 0};   // not missed, not upset, kind 1 given
    EXPECT_EQ(ref().judge_challenge(fouler, fouled, 1, 0, type, severity, upset), CARD_FOUL);
    EXPECT_EQ(ranges(draws.log()), (std::vector<int32_t>{25, 632, 3333, 0}));
  }
  // Harshness 5: g = 0.75, at home: kind 42 draws random(4); k = -1 changes nothing here.
  official = make_official(100, 10, 5, 10, 10, 10);
  appoint(true);
  engine->away_factor[0] = 0;
  fouler->grid_y = 8;
  {
    DrawScript draws{5, 1, 1, 1};   // not missed, no play-on, not upset, foul given
    EXPECT_EQ(ref().judge_challenge(fouler, fouled, 42, 0, type, severity, upset), CARD_FOUL);
    EXPECT_EQ(ranges(draws.log(), 5), (std::vector<int32_t>{25, 40, 632, 4, 0}));
  }
  // More than tolerance + 5 fouls by his side: score - 150, k + 1, d x (6 - random(4)) x 0.1 + 1.
  official = make_official(100, 10, 10, 10, 10, 10);
  appoint(true);
  engine->side_stats[0].fouls = 16;
  {
    DrawScript draws{5, 1, 0, 1};   // random(4) = 0: d = 1.6
    severity = 0;
    EXPECT_EQ(ref().judge_challenge(fouler, fouled, 45, 0, type, severity, upset), CARD_FOUL);
    EXPECT_EQ(ranges(draws.log(), 5), (std::vector<int32_t>{25, 632, 4, 32, 0}));
    EXPECT_EQ(ref().match_score, 6000 + 175 - 150);
    EXPECT_EQ(+severity, 1 + 0 + 4);   // k = 0 + 1, random(0), + 4
  }
  // A booked fouler loses random(21 - harshness) / 5 of the severity.
  fouler->bookings = 1;
  {
    DrawScript draws{5, 1, 10, 0, 1};
    severity = 0;
    EXPECT_EQ(ref().judge_challenge(fouler, fouled, 45, 0, type, severity, upset), CARD_FOUL);
    EXPECT_EQ(+severity, -2 + 5);
  }
}

// The chance that a challenge is given as a foul, drawn many times against the chance worked
// out by hand: harshness 15 and an away factor of 4 over tolerance 10 make d = 1.5 + 4 / 8 = 2;
// attention 5 misses one offence in 20; lenience 10 waves kinds 12, 21 and 42 on one time in 40
// outside the areas.
TEST_F(Referee, FoulChanceOfAChallenge) {
  struct Row {
    bool with_official;
    int16_t kind, extra;
    int8_t row;        // the fouler's row, side 0 in column 4: 1 is in his own area
    double chance;
  };
  const double seen = 0.95, waved = 0.975;
  const Row rows[] = {
      {true, 42, 0, 5, seen * waved * 11 / 12},          // random(6 d) != 0
      {true, 43, 0, 5, seen * 27 / 28},                  // random(14 d) != 0, an indirect kind
      {true, 45, 0, 5, seen * 39 / 40},                  // random(20 d) != 0
      {true, 46, 0, 5, seen * 11 / 12},                  // random(6 d) != 0
      {true, 44, 0, 5, seen * 49 / 50},                  // random(max(10 d, 50)) != 0
      {true, 19, 0, 5, seen / 37},                       // random(trunc(75 / d)) = 0
      {true, 34, 108, 5, seen * (1.0 / 37 + 36.0 / 37 / 6)},   // or on a pass random(6) = 0
      {true, 12, 0, 5, seen * waved / 75},               // random(150 / d) = 0
      {true, 45, 0, 1, seen * 39 / 40 / 18},             // in his own area also random(18) = 0
      {true, 42, 0, 1, seen / 3 * 11 / 12},              // in an area judged one time in three
      {false, 42, 0, 5, 5.0 / 6},                        // no official: d = 1, nothing missed
  };
  official = make_official(100, 10, 15, 10, 5, 10);
  engine->away_factor[0] = 4;
  constexpr int kTrials = 20000;
  for (const Row& row : rows) {
    appoint(row.with_official);
    fouler->grid_y = row.row;
    int given = 0;
    for (int i = 0; i < kTrials; ++i) {
      fouled->agitation = 30;
      fouled->retaliation_target = nullptr;
      int8_t type = 0, severity = 0;
      uint8_t upset = 0;
      if (ref().judge_challenge(fouler, fouled, row.kind, row.extra, type, severity, upset) != CARD_NONE) ++given;
    }
    const double sd = std::sqrt(row.chance * (1 - row.chance) / kTrials);
    EXPECT_NEAR(double(given) / kTrials, row.chance, 4 * sd + 0.003) << row.kind << " row " << +row.row;
  }
}

TEST_F(Referee, UpsetByHisRetaliationTarget) {
  appoint(false);
  fouled->retaliation_target = fouler;
  DrawScript draws{0, 1};
  int8_t type = 0, severity = 0;
  uint8_t upset = 0;
  ref().judge_challenge(fouler, fouled, 1, 0, type, severity, upset);
  EXPECT_EQ(draws.log()[0].range, 210);   // 632 / 3
  EXPECT_EQ(+upset, 1);
  EXPECT_EQ(+fouled->feeling_for_opponent, -4);
}

TEST_F(Referee, FoulCards) {
  appoint(false);
  struct Row {
    uint8_t code;
    int8_t severity;
    bool professional, booked;
    std::vector<int32_t> answers;
    uint8_t code_after;
    float weight;
    int rating_change;
  };
  const Row rows[] = {
      {CARD_FOUL, 20, false, false, {12}, CARD_RED, 5.0f, -1000},
      {CARD_FOUL, 5, false, false, {14, 0}, CARD_BOOKING, 2.0f, -225},
      {CARD_FOUL, 5, false, true, {14, 0}, CARD_SECOND_BOOKING, 3.5f, -225},
      {CARD_FOUL, 5, false, false, {14, 5}, CARD_FOUL, 1.5f, -25},
      {CARD_FOUL, 1, true, false, {376}, CARD_PROFESSIONAL_FOUL, 5.0f, -750},
      {CARD_FOUL, 1, true, false, {375}, CARD_BOOKING, 2.0f, -225},
      {CARD_FOUL, 1, true, false, {50}, CARD_FOUL, 1.5f, 0},
      {CARD_LIGHT_FOUL, 30, false, false, {}, CARD_LIGHT_FOUL, 1.25f, 0},
  };
  for (const Row& row : rows) {
    fouler->match_rating = 6100;
    fouler->bookings = row.booked ? 1 : 0;
    fouler->fouls = 0;
    fouled->fouled = 0;
    DrawScript draws;
    for (int32_t a : row.answers) draws.add(a);
    uint8_t code = row.code;
    float weight = 0;
    ref().punish_foul(fouler, fouled, code, 7, row.severity, row.professional, weight);
    EXPECT_EQ(+code, row.code_after) << +row.severity << " " << row.professional;
    EXPECT_FLOAT_EQ(weight, row.weight);
    EXPECT_EQ(fouler->match_rating - 6100, row.rating_change);
    EXPECT_EQ(+fouler->fouls, 1);
    EXPECT_EQ(+fouled->fouled, 1);
  }
  EXPECT_EQ(+fouler->first_card_reason, 7);
  // Late in the match a booking costs less: 45 / 90 of 225.
  engine->tick = 90 * TICKS_PER_MINUTE;
  fouler->bookings = 0;
  fouler->match_rating = 6100;
  {
    DrawScript draws{14, 0};
    uint8_t code = CARD_FOUL;
    float weight = 0;
    ref().punish_foul(fouler, fouled, code, 7, 5, false, weight);
    EXPECT_EQ(fouler->match_rating, 6100 - 112);
  }
  // A player already off the pitch: only the weight.
  fouler->position_slot = SLOT_SENT_OFF;
  fouler->fouls = 0;
  uint8_t code = CARD_FOUL;
  float weight = 0;
  ref().punish_foul(fouler, fouled, code, 7, 20, false, weight);
  EXPECT_FLOAT_EQ(weight, 10.0f);
  EXPECT_EQ(+fouler->fouls, 0);
  EXPECT_EQ(+code, CARD_FOUL);
}

TEST_F(Referee, HandballsAreFoulsAndLowSeverityIsNoSendingOff) {
  appoint(false);
  engine->ball_height = 2;
  fouler->grid_y = 6;
  int8_t severity = 0;
  uint8_t code = 99;
  {
    DrawScript draws{1};   // action 37: given unless random(20) is 0
    ASSERT_TRUE(ref().spot_handball(fouler, 37, code, severity));
    EXPECT_EQ(+code, HANDBALL_CODE);
    EXPECT_EQ(+code, CARD_FOUL);
    EXPECT_EQ(+severity, 1);   // random(0) + 1 for a player without fouls
  }
  // The given handball is the code punish_handball acts on; severity 1 is never a red.
  for (int i = 0; i < 50; ++i) {
    uint8_t card = code;
    float weight = 0;
    fouler->bookings = 0;
    ref().punish_handball(fouler, card, 37, severity, false, weight);
    EXPECT_NE(+card, CARD_RED);
    EXPECT_NE(+card, CARD_SECOND_BOOKING);
  }
  // A high severity is sent off.
  {
    DrawScript draws{0};
    uint8_t card = CARD_FOUL;
    float weight = 0;
    ref().punish_handball(fouler, card, 37, 10, false, weight);
    EXPECT_EQ(+card, CARD_RED);
    EXPECT_FLOAT_EQ(weight, 5.0f);
  }
  // Other actions only with the ball in the air above 1, one time in 155.
  {
    DrawScript draws{0};
    engine->ball_height = 1;
    EXPECT_FALSE(ref().spot_handball(fouler, 36, code, severity));
  }
}

TEST_F(Referee, GoalkeeperHandlesInHisAreaFreely) {
  appoint(true);
  MATCH_PLAYER& keeper = put(0, 0, 0, 4, 0, ROLE_GOALKEEPER);
  DrawScript draws;
  int8_t severity = 0;
  uint8_t code = 0;
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(ref().spot_handball(&keeper, 37, code, severity));
  EXPECT_TRUE(draws.log().empty());
  EXPECT_EQ(ref().match_score, 6000);
}

// Offside rows for side 0 against a line at row 8, skill draw 3 of 5.
TEST_F(Referee, OffsideRows) {
  appoint(false);
  engine->offside_line[0] = 8;
  fouler->position_slot = SLOT_BENCH;
  struct Row {
    int8_t row;
    std::vector<int32_t> answers;
    bool flagged;
    int score_change;
    int range;
  };
  const Row rows[] = {
      {6, {0}, true, -25, 530},   {6, {1}, false, 0, 530},
      {7, {0}, true, -15, 150},   {7, {1}, false, 0, 150},
      {8, {1, 6}, true, 15, 3},   {8, {0}, false, 0, 3},   {8, {1, 5}, false, 0, 3},
      {9, {6}, true, 0, 100},     {9, {5}, false, 0, 100},
      {5, {}, false, 0, 0},
  };
  for (const Row& row : rows) {
    ref().match_score = 6000;
    MATCH_PLAYER& runner = put(0, 9, 9, 4, row.row);
    runner.skill_draws[DRAW_OFF_THE_BALL] = 5;
    DrawScript draws;
    for (int32_t a : row.answers) draws.add(a);
    MATCH_PLAYER* flagged = ref().find_offside_player(0, 4, 10, nullptr);
    EXPECT_EQ(flagged == &runner, row.flagged) << +row.row;
    EXPECT_EQ(ref().match_score - 6000, row.score_change) << +row.row;
    if (row.range) {
      EXPECT_EQ(draws.log()[0].range, row.range) << +row.row;
    }
    runner.position_slot = SLOT_BENCH;
  }
  // Sideways or back never flags anybody.
  MATCH_PLAYER& runner = put(0, 9, 9, 4, 10);
  DrawScript draws;
  EXPECT_EQ(ref().find_offside_player(0, 9, 9, nullptr), nullptr);
  EXPECT_EQ(ref().find_offside_player(0, 9, 7, nullptr), nullptr);
  EXPECT_EQ(ref().find_offside_player(0, 4, 7, nullptr), nullptr);   // short of the line
  EXPECT_TRUE(draws.log().empty());
  // Side 1 mirrored: row 6 is beyond its line at 7.
  runner.position_slot = SLOT_BENCH;
  fouled->position_slot = SLOT_BENCH;
  engine->offside_line[1] = 7;
  MATCH_PLAYER& other = put(1, 9, 9, 4, 6);
  other.skill_draws[DRAW_OFF_THE_BALL] = 5;
  DrawScript mirrored{6};
  EXPECT_EQ(ref().find_offside_player(1, 10, 3, nullptr), &other);
}

TEST_F(Referee, OffsideMissedByTheOfficial) {
  appoint(true);
  engine->offside_line[0] = 8;
  put(0, 9, 9, 4, 9).skill_draws[DRAW_OFF_THE_BALL] = 5;
  DrawScript draws{0};
  EXPECT_EQ(ref().find_offside_player(0, 4, 10, nullptr), nullptr);
  EXPECT_EQ(ranges(draws.log()), std::vector<int32_t>{35});
  EXPECT_EQ(ref().match_score, 6000 - 75);
}

TEST_F(Referee, Conduct) {
  struct Row {
    int kind;
    bool booked, with_official, no_card;
    std::vector<int32_t> answers;
    uint8_t code;
    uint8_t reason;   // where it lands: first card slot, else second
  };
  const Row rows[] = {
      {4, false, false, false, {}, CARD_RED, 12},           // c = 100: always sent off
      {3, false, false, false, {14, 4}, CARD_BOOKING, 1},   // c = 7: 21 no, 6 < 7 books
      {1, false, false, false, {14, 1}, CARD_BOOKING, 5},   // c = 4: 3 < 4 books
      {1, false, false, false, {14, 2}, CARD_WORD, 0},      // 4 < 4 fails: a word
      {2, false, false, true, {14, 0}, CARD_NONE, 0},       // no card allowed: nothing
      {1, true, true, false, {3}, CARD_WORD, 0},            // a booked player is spared with a word
      {1, true, true, false, {0, 14, 7}, CARD_WORD, 0},     // random(lenience) 0: judged, 9 < 4 fails
  };
  for (const Row& row : rows) {
    official = make_official(100, 10, 10, 10, 10, 10);
    appoint(row.with_official);
    fouler->bookings = row.booked ? 1 : 0;
    fouler->first_card_reason = fouler->second_card_reason = 0;
    fouler->match_rating = 6100;
    DrawScript draws;
    for (int32_t a : row.answers) draws.add(a);
    uint8_t code = 99;
    ref().judge_conduct(fouler, code, row.kind, row.no_card);
    EXPECT_EQ(+code, row.code) << row.kind;
    if (row.reason) {
      EXPECT_EQ(+fouler->first_card_reason, row.reason) << row.kind;
    }
  }
}

// The draws of one decision in the order they are made: miss test, play on, upset, table.
TEST_F(Referee, OneDecisionDrawsInOrder) {
  appoint(true);
  fouler->grid_y = 8;
  fouler->fouls = 2;
  DrawScript draws{3, 7, 4, 0, 1};
  int8_t type = 0, severity = 0;
  uint8_t upset = 0;
  EXPECT_EQ(ref().judge_challenge(fouler, fouled, 21, 0, type, severity, upset), CARD_FOUL);
  EXPECT_EQ(ranges(draws.log()), (std::vector<int32_t>{25, 40, 632, 150, 2}));
  EXPECT_EQ(+severity, 2);
}

}  // namespace
