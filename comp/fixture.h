// FIXTURE: one match of the game, from the competition that builds it through the
// fixture store and the match day back to the competition that settles it. The record is
// always copied whole, in memory and in the temp files alike (79 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/date.h"

struct CLUB;
struct COMP_RECORD;
struct STADIUM;

// The rules word, bit by bit.
constexpr int16_t FIXTURE_RULE_SUBS_NAMED = 0x000F;    // substitutes each side names
constexpr int16_t FIXTURE_RULE_SUBS_ALLOWED = 0x00F0;  // substitutions each side may make
constexpr int16_t FIXTURE_RULE_B_INTERNATIONAL = 0x100;
constexpr int16_t FIXTURE_RULE_UNDER_21 = 0x200;
constexpr int16_t FIXTURE_RULE_REPLAY_ON_DRAW = 0x400;
constexpr int16_t FIXTURE_RULE_PREFERRED_DAY_TRIED = 0x800;
constexpr int16_t FIXTURE_RULE_CONDITIONS = 0x3000;    // drawn by the match engine
constexpr int16_t FIXTURE_RULE_COST_FLOOR = 0x4000;     // the match costs its clubs at least 500

// tie_rules bits the framework reads.
constexpr int16_t TIE_RULE_PENALTIES = 0x01;    // a shoot-out of the usual kind
constexpr int16_t TIE_RULE_EXTRA_TIME = 0x02;
constexpr int16_t TIE_RULE_NO_AWAY_GOALS = 0x04;
constexpr int16_t TIE_RULE_SHOOT_OUT = 0x20;    // a shoot-out of the run-up kind
constexpr int16_t TIE_RULE_GOLDEN_GOAL = 0x80;  // in extra time
constexpr int16_t TIE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME = static_cast<int16_t>(0x4000);

// The kinds with a fixed meaning in the framework.
constexpr int8_t FIXTURE_KIND_FRIENDLY = 1;
constexpr int8_t FIXTURE_KIND_INTERNATIONAL = 9;

constexpr uint8_t FIXTURE_NO_RESULT = 255;  // the result bytes of an unplayed match

// Round codes with names of their own.
constexpr int16_t ROUND_QUARTER_FINAL = 120;
constexpr int16_t ROUND_SEMI_FINAL = 130;
constexpr int16_t ROUND_THIRD_PLACE = 140;
constexpr int16_t ROUND_FINAL = 150;
constexpr int16_t ROUND_FIRST_NAMED_STAGE = 1000;  // codes from here name groups and stages
// The digit of a round code below 1000.
constexpr int ROUND_DIGIT_MATCH = 0, ROUND_DIGIT_REPLAY = 1, ROUND_DIGIT_SECOND_REPLAY = 2,
              ROUND_DIGIT_FIRST_LEG = 3, ROUND_DIGIT_SECOND_LEG = 4, ROUND_DIGIT_DECIDER = 5;

#pragma pack(push, 1)
struct FIXTURE {
  int32_t comp_id;           // 0  competition record, -1 none
  int32_t stadium_id;        // 4  -1 none
  int32_t match_number;      // 8  stored match statistics slot, -1 none
  int32_t home_id;           // 12 club, -1 none
  int32_t away_id;           // 16
  // Four pointer slots of the file layout; they stay 0 here and the records are reached
  // by id through the accessors below.
  uint32_t comp_slot;        // 20
  uint32_t stadium_slot;     // 24
  uint32_t home_slot;        // 28
  uint32_t away_slot;        // 32
  int16_t deadline_year;     // 36 0: no deadline
  int16_t deadline_day;      // 38
  int16_t year;              // 40
  int16_t day;               // 42 day of the year
  int16_t edition_year;      // 44
  int16_t referee;           // 46 -1 none yet
  int16_t round_code;        // 48
  int16_t stage_code;        // 50
  int16_t round_index;       // 52
  int16_t round_tag;         // 54
  int16_t tie_rules;         // 56 TIE_RULE_*
  int8_t kind;               // 58 priority class
  uint8_t broadcast;         // 59 255 none
  int8_t neutral;            // 60
  int8_t home_outcome;       // 61
  int8_t away_outcome;       // 62
  int8_t time_slot;          // 63
  int8_t home_first_team;    // 64 1 first team, 0 reserve side
  int8_t away_first_team;    // 65
  int8_t stage;              // 66 stage index, -1 the competition itself
  uint8_t home_goals;        // 67 255 unplayed
  uint8_t away_goals;        // 68
  uint8_t home_half_time;    // 69
  uint8_t away_half_time;    // 70
  uint8_t home_goals_aet;    // 71 255 no extra time
  uint8_t away_goals_aet;    // 72
  uint8_t home_penalties;    // 73
  uint8_t away_penalties;    // 74
  uint8_t home_aggregate;    // 75 255 unless a second leg
  uint8_t away_aggregate;    // 76
  int16_t rules;             // 77 FIXTURE_RULE_*

  COMP_RECORD* comp() const;
  STADIUM* stadium() const;
  CLUB* home() const;
  CLUB* away() const;
  DATE date() const;
  bool is_played() const { return home_goals != FIXTURE_NO_RESULT; }
  bool has_extra_time() const { return home_goals_aet != FIXTURE_NO_RESULT; }
};
#pragma pack(pop)
static_assert(sizeof(FIXTURE) == 79);
static_assert(offsetof(FIXTURE, comp_slot) == 20 && offsetof(FIXTURE, deadline_year) == 36);
static_assert(offsetof(FIXTURE, year) == 40 && offsetof(FIXTURE, day) == 42);
static_assert(offsetof(FIXTURE, round_code) == 48 && offsetof(FIXTURE, tie_rules) == 56);
static_assert(offsetof(FIXTURE, kind) == 58 && offsetof(FIXTURE, time_slot) == 63);
static_assert(offsetof(FIXTURE, stage) == 66 && offsetof(FIXTURE, home_goals) == 67);
static_assert(offsetof(FIXTURE, home_aggregate) == 75 && offsetof(FIXTURE, rules) == 77);

// A new fixture: no records, every result byte 255, outcomes 0, no broadcast, no referee,
// both sides first teams, no stage.
FIXTURE new_fixture();
// Two fixtures are the same fixture when all 79 bytes agree, the pointer slots counted
// as 0 whatever they hold.
bool same_fixture(const FIXTURE& a, const FIXTURE& b);
