// The numbered commentary events of a match (ids 8000..8634) and the handler each match
// raises them through.
#pragma once
#include <cstdint>

class KV3_MATCH_ENGINE;

constexpr int16_t FIRST_EVENT_ID = 8000;
constexpr int16_t LAST_EVENT_ID = 8634;
constexpr int EVENT_KINDS = 635;
constexpr int EVENT_QUEUE_SLOTS = 12;
constexpr int STORED_EVENTS = 700;

#pragma pack(push, 1)
struct MATCH_EVENT {
  int16_t id;             // 8000..8634; bit 15 shown in parts; 0 an erased slot
  int16_t variant;
  int8_t minute;          // from 0
  int8_t first_player;    // squad place 0..19, -1 none
  int8_t first_side;      // also the side the event is told for
  int8_t second_player;
  int8_t second_side;
  int32_t value;
  int8_t text_part;       // -1 before the first
};
#pragma pack(pop)
static_assert(sizeof(MATCH_EVENT) == 14);

class MATCH_EVENT_HANDLER {
 public:
  explicit MATCH_EVENT_HANDLER(bool sound);

  // Raises one event; -1 for an absent player or side, 0 for an unused value. Ids
  // outside 8000..8634 are ignored.
  void add_event(int16_t id, KV3_MATCH_ENGINE* engine, int8_t first_player, int8_t first_side, int8_t second_player,
                 int8_t second_side, int32_t value);
  // The short form: an event told for a side, with no player.
  void add_side_event(int16_t id, KV3_MATCH_ENGINE* engine, int8_t side, int32_t value = 0) {
    add_event(id, engine, -1, side, -1, -1, value);
  }
  // The kind's priority (0 outside 8000..8634): 2 pauses a watched match.
  int8_t get_event_priority(int16_t id) const;
  // The next event to show, or none.
  MATCH_EVENT* get_next_event(void* snapshot_out);

  int8_t mode = 1;          // 1 after start_match; 0 releases all; 3 releases priorities 1, 2
  int16_t stored_count = 0;
  MATCH_EVENT stored[STORED_EVENTS];
  int8_t commentary_speed = 125;
};
