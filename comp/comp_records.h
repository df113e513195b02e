// The records of the league and cup classes: table rows, league rounds, cup rounds, teams
// and ties. Each is written to its competition's temp file as it stands, so every layout
// is a file format; club links are ids (-1 none).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/date.h"

#pragma pack(push, 1)
struct STAT_BLOCK {
  int32_t unused;      // 0 stays 0
  uint8_t played;      // 4
  uint8_t won;         // 5
  uint8_t drawn;       // 6
  uint8_t lost;        // 7
  int16_t goals_for;   // 8
  int16_t goals_against;  // 10
  int16_t points;      // 12
};

struct H2H_ENTRY {
  int32_t opponent;    // 0 club id, -1 none
  uint8_t played;      // 4
  uint8_t won;         // 5
  uint8_t drawn;       // 6
  uint8_t lost;        // 7
  int16_t goals_for;   // 8
  int16_t goals_against;  // 10
  int16_t points;      // 12
};

// Row outcome codes.
constexpr int8_t ROW_OUTCOME_NONE = -1;
constexpr int8_t ROW_PROMOTED = 0;
constexpr int8_t ROW_PROMOTION_PLAYOFF = 1;
constexpr int8_t ROW_RELEGATION_PLAYOFF = 2;
constexpr int8_t ROW_RELEGATED = 3;
constexpr int8_t ROW_CHAMPIONS = 5;
constexpr int8_t ROW_QUALIFIED_FROM_GROUP = 6;
constexpr int8_t ROW_QUALIFIED_FOR_FINALS = 7;
constexpr int8_t ROW_OUT_OF_CONTENTION = -2;
constexpr int8_t ROW_NOT_ELIGIBLE = -4;

struct TABLE_ROW {
  int32_t club;           // 0  club id, -1 none
  int8_t position;        // 4  after the last sort, from 0
  uint32_t h2h_slot;      // 5  pointer slots of the file layout: the head-to-head entries and
  uint32_t history_slot;  // 9  the position history are kept by the league, not in the row
  STAT_BLOCK overall;     // 13
  STAT_BLOCK home;        // 27
  STAT_BLOCK away;        // 41
  int8_t outcome;         // 55 ROW_*
  int8_t reserve_side;    // 56
  int8_t best_position;   // 57 the best place still within reach, from 1
  int8_t worst_position;  // 58 the worst, from 1
};

struct FEATURED_SLOT {
  int32_t venue_rule;     // 0
  int8_t weekday;         // 4 -1 keep the day
  int8_t time_slot;       // 5 -1 none
  int8_t kind;            // 6 -1 empty: ends the list; 3 placed with the fixture list
};

constexpr int FEATURED_SLOTS = 8;
constexpr int8_t FEATURED_END = -1;
constexpr int8_t FEATURED_WITH_LIST = 3;

// One dated round of a league.
struct ROUND_RECORD {
  int16_t day;            // 0  day of the year
  int16_t year_offset;    // 2  the year less the league's year
  int8_t time_slot;       // 4
  FEATURED_SLOT slots[FEATURED_SLOTS];  // 5
  int32_t venue_rule;     // 61
};

struct FIXED_FIXTURE {
  DATE date;
  int32_t home;           // club id, -1 not found
  int32_t away;
};

// Cup team status.
constexpr uint8_t CUP_TEAM_IN = 0;
constexpr uint8_t CUP_TEAM_WINNER = 1;
constexpr uint8_t CUP_TEAM_RUNNER_UP = 2;
constexpr uint8_t CUP_TEAM_THIRD = 3;
constexpr uint8_t CUP_TEAM_FOURTH = 4;
constexpr uint8_t CUP_TEAM_OUT = 255;

struct CUP_TEAM {
  int32_t club;           // 0 club id, -1 not yet known
  int8_t seed;            // 4 the lower the stronger; -1 reserved for the draw
  uint8_t status;         // 5 CUP_TEAM_*
};

struct CUP_MATCH_MOVE {
  int32_t venue_kind;     // 0
  int8_t weekday;         // 4 -1 none
  int8_t time_slot;       // 5 -1 none
  int8_t news_kind;       // 6 -1 unused or spent; 3 moved without telling the clubs
};

constexpr int CUP_MATCH_MOVES = 8;
constexpr int16_t CUP_RULE_SPREAD = 0x100;  // match_rules: the round's matches use the moves

struct CUP_ROUND {
  int16_t draw_day;           // 0
  int8_t draw_year_offset;    // 2
  int16_t match_day;          // 3
  int8_t match_year_offset;   // 5
  int8_t time_slot;           // 6
  int16_t round_code;         // 7
  int16_t round_index;        // 9
  int16_t draw_flags;         // 11
  int16_t match_rules;        // 13
  int16_t second_match_rules; // 15
  int16_t third_match_rules;  // 17
  int32_t venue_kind;         // 19
  int8_t fixture_kind;        // 23
  int16_t team_slots;         // 24
  int16_t tie_count;          // 26
  int16_t new_entrants;       // 28
  int16_t first_entrant;      // 30
  int8_t replays_allowed;     // 32
  int8_t legs;                // 33 2: two-legged ties
  uint8_t days_between;       // 34
  CUP_MATCH_MOVE moves[CUP_MATCH_MOVES];  // 35
  uint8_t position_base;      // 91
  int32_t match_fee;          // 92
  int32_t winner_prize;       // 96
  int32_t loser_prize;        // 100
};

struct CUP_MATCH_RESULT {
  uint8_t bytes[10];          // the fixture's ten result bytes; 255 not played
};

struct CUP_TIE {
  int16_t team_a;             // 0  index in the cup's teams, -1 none yet
  int16_t team_b;             // 2
  int8_t outcome_a;           // 4
  int8_t outcome_b;           // 5
  int16_t next_tie;           // 6
  int16_t next_slot_a;        // 8
  int16_t feeder_tie_a;       // 10
  int16_t feeder_tie_b;       // 12
  int16_t feeder_round_a;     // 14
  int16_t feeder_round_b;     // 16
  int16_t next_round;         // 18
  CUP_MATCH_RESULT matches[3];  // 20
  uint8_t extra_matches;      // 50
  uint8_t first_leg_played;   // 51
  uint8_t state;              // 52 0 not drawn, 1 drawn, 2 held, 3 fixture issued
};
#pragma pack(pop)
static_assert(sizeof(STAT_BLOCK) == 14 && offsetof(STAT_BLOCK, points) == 12);
static_assert(sizeof(H2H_ENTRY) == 14);
static_assert(sizeof(TABLE_ROW) == 59);
static_assert(offsetof(TABLE_ROW, overall) == 13 && offsetof(TABLE_ROW, away) == 41);
static_assert(offsetof(TABLE_ROW, outcome) == 55 && offsetof(TABLE_ROW, worst_position) == 58);
static_assert(sizeof(FEATURED_SLOT) == 7);
static_assert(sizeof(ROUND_RECORD) == 65 && offsetof(ROUND_RECORD, venue_rule) == 61);
static_assert(sizeof(FIXED_FIXTURE) == 16);
static_assert(sizeof(CUP_TEAM) == 6);
static_assert(sizeof(CUP_MATCH_MOVE) == 7);
static_assert(sizeof(CUP_ROUND) == 104);
static_assert(offsetof(CUP_ROUND, round_code) == 7 && offsetof(CUP_ROUND, venue_kind) == 19);
static_assert(offsetof(CUP_ROUND, team_slots) == 24 && offsetof(CUP_ROUND, days_between) == 34);
static_assert(offsetof(CUP_ROUND, moves) == 35 && offsetof(CUP_ROUND, position_base) == 91);
static_assert(offsetof(CUP_ROUND, loser_prize) == 100);
static_assert(sizeof(CUP_TIE) == 53);
static_assert(offsetof(CUP_TIE, next_round) == 18 && offsetof(CUP_TIE, matches) == 20);
static_assert(offsetof(CUP_TIE, extra_matches) == 50 && offsetof(CUP_TIE, state) == 52);
