// The commentary event handler. Until the events file and the release rules land, the
// handler keeps each raised event in its stored list and marks it raised for its side.
#include "match/engine/match_events.h"

#include "match/engine/match_engine.h"

MATCH_EVENT_HANDLER::MATCH_EVENT_HANDLER(bool) {}

void MATCH_EVENT_HANDLER::add_event(int16_t id, KV3_MATCH_ENGINE* engine, int8_t first_player, int8_t first_side,
                                    int8_t second_player, int8_t second_side, int32_t value) {
  if (id < FIRST_EVENT_ID || id > LAST_EVENT_ID) return;
  if (engine && first_side >= 0 && first_side < SIDES) engine->raised_events[first_side][id - FIRST_EVENT_ID] = 1;
  if (stored_count >= STORED_EVENTS) return;
  MATCH_EVENT& e = stored[stored_count++];
  e.id = id;
  e.variant = 0;
  e.minute = int8_t(engine ? engine->tick / TICKS_PER_MINUTE : 0);
  e.first_player = first_player;
  e.first_side = first_side;
  e.second_player = second_player;
  e.second_side = second_side;
  e.value = value;
  e.text_part = -1;
}

int8_t MATCH_EVENT_HANDLER::get_event_priority(int16_t) const { return 0; }

MATCH_EVENT* MATCH_EVENT_HANDLER::get_next_event(void*) { return nullptr; }
