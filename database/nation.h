// NATION (290 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

// NATION::activity is a bit set; the nation is played when (activity & 3) != 0.
constexpr uint8_t NATION_BACKGROUND = 0x01;
constexpr uint8_t NATION_SELECTED = 0x02;
constexpr uint8_t NATION_EXTRA_DIVISION = 0x04;
constexpr uint8_t NATION_EU_MEMBER = 2;
constexpr int NATION_COEFFICIENT_SEASONS = 6;
constexpr int NATION_RATING_YEARS = 6;
// A nation's reputation is on the clubs' scale; its level, the same in twentieths, serves
// the readers that weigh a nation in steps of 1..20.
constexpr int NATION_REPUTATION_MAX = 10000;
constexpr int NATION_LEVEL_STEP = 500;

#pragma pack(push, 1)
struct NATION {
  int32_t id;                     // 0
  char name[51];                  // 4
  int8_t name_class;              // 55
  char short_name[26];            // 56
  int8_t short_name_class;        // 82
  char abbreviation[4];           // 83 three letters
  char nationality[25];           // 87
  int8_t nationality_class;       // 112
  LINK continent;                 // 113 Continents
  uint8_t zone;                   // 117 sub-continental zone
  int8_t region;                  // 118 region 1..14; groups 4..13 set temperaments
  int8_t name_group;              // 119 0 none, 1..32 names borrowed from a group
  uint8_t languages[2];           // 120 language codes of its people
  LINK capital;                   // 122 Cities
  uint8_t professional_level;     // 126 1 full, 2 partial
  uint8_t eu_membership;          // 127 NATION_EU_MEMBER = member
  LINK national_stadium;          // 128 Stadiums
  uint8_t nation_class;           // 132 1..3; trips to a nation of class 3 are reported
  int8_t strength;                // 133 the level, 0..20
  int16_t value_134;              // 134
  int32_t player_count;           // 136 players of this nationality at a new game
  uint8_t values_140[2];          // 140
  int16_t reputation;             // 142 0..10000 as a club's, 0 not set
  LINK colours[6];                // 144 Colours
  // 168 the European coefficient per season, oldest first; the sixth is the season in progress
  double coefficient_values[NATION_COEFFICIENT_SEASONS];
  // 216 the nation's yearly rating points, oldest first; the sixth is the year in progress
  double yearly_ratings[NATION_RATING_YEARS];
  double ranking_value;           // 264 the base rating, also the start of the world ranking
  LINK linked_nations[3];         // 272 Nations
  uint8_t activity;               // 284 NATION_BACKGROUND | NATION_SELECTED | ..
  uint8_t rating_matches;         // 285 internationals counted this year
  int16_t rating_match_points;    // 286 points of an average match this year
  uint8_t values_288[2];          // 288
};
#pragma pack(pop)
static_assert(sizeof(NATION) == 290);
static_assert(offsetof(NATION, nationality) == 87 && offsetof(NATION, continent) == 113);
static_assert(offsetof(NATION, region) == 118 && offsetof(NATION, capital) == 122);
static_assert(offsetof(NATION, national_stadium) == 128 && offsetof(NATION, player_count) == 136);
static_assert(offsetof(NATION, nation_class) == 132 && offsetof(NATION, strength) == 133);
static_assert(offsetof(NATION, reputation) == 142 && offsetof(NATION, colours) == 144);
static_assert(offsetof(NATION, coefficient_values) == 168);
static_assert(offsetof(NATION, ranking_value) == 264 && offsetof(NATION, activity) == 284);
static_assert(offsetof(NATION, yearly_ratings) == 216 && offsetof(NATION, rating_match_points) == 286);

inline bool nation_is_played(const NATION& n) { return (n.activity & 3) != 0; }
inline int nation_level(const NATION& n) { return n.reputation / NATION_LEVEL_STEP; }
