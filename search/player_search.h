// A manager's searches and the scouts' watch of the clubs they follow: what each watched
// player did in the last ten matches seen.
#pragma once
#include <cstdint>

// One match a scout saw the player in (41 bytes).
#pragma pack(push, 1)
struct WATCHED_MATCH {
  int16_t day;             // 0  day of the year
  int16_t year;            // 2
  int32_t opponent;        // 4  the opposing club, negated for a reserve fixture
  uint8_t goals_for;       // 8  for his club
  uint8_t goals_against;   // 9
  int32_t stored_match;    // 10 the match's slot in the stored matches, -1 none
  uint8_t venue;           // 14 1 home, 2 away, 3 neutral
  uint8_t minutes;         // 15
  int8_t goals;            // 16
  int8_t assists;          // 17
  int8_t conceded;         // 18
  int8_t yellow_cards;     // 19
  int8_t red_cards;        // 20
  uint8_t rating;          // 21
  uint8_t penalties_taken; // 22 the figures of his match record
  uint8_t penalties_scored;
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t interceptions;
  uint8_t fouls;
  uint8_t fouled;
  uint8_t offsides;
  uint8_t runs;
  uint8_t key_headers;
  uint8_t passes;          // 32
  uint8_t passes_completed;
  uint8_t key_passes;
  uint8_t tackles;
  uint8_t tackles_won;
  uint8_t key_tackles;
  uint8_t headers;
  uint8_t headers_won;
  uint8_t appearance;      // 40 appearance kind 1, 2, 5 or 6
};
static_assert(sizeof(WATCHED_MATCH) == 41);

// A watched player (418 bytes): the last ten matches seen, as a ring.
struct SQUAD_WATCH_ENTRY {
  int32_t person;          // -1 free
  int16_t matches_watched;
  WATCHED_MATCH lines[10];
  uint8_t in_use;          // 0..10
  uint8_t oldest;          // 0..9

  // The n-th line counting from the oldest; none past the lines in use (or for a ring
  // whose counts are out of range).
  const WATCHED_MATCH* get_match(int n) const {
    if (n < 0 || in_use > 10 || oldest > 9 || n >= in_use) return nullptr;
    return &lines[(oldest + n) % 10];
  }
};
#pragma pack(pop)
static_assert(sizeof(SQUAD_WATCH_ENTRY) == 418);
