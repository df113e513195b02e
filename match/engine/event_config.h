// The commentary events' kinds, read once from "events_eng.cfg" or its translation into
// one table that every event handler shares.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "match/engine/match_events.h"

constexpr int MATCH_EVENT_MAX_KEEP_BACK = 11;
constexpr std::size_t MATCH_EVENT_SOUND_SIZE = 260;
// The converted weights of one kind are summed into an int32 total: this many variants of
// the largest weight still fit.
constexpr int MATCH_EVENT_MAX_VARIANTS = 6000;
constexpr int MATCH_EVENT_MAX_WEIGHT = 32767;
constexpr int MATCH_EVENT_BUILT_IN_HOLD = 700;

struct MATCH_EVENT_VARIANT {
  int32_t weight = 1;     // as read: a rarity number; after reading: the chance weight
  int16_t hold_time = MATCH_EVENT_BUILT_IN_HOLD;  // clock ticks at commentary speed 100
  char sound_file[MATCH_EVENT_SOUND_SIZE] = {};   // in "KV3_SOUNDS"; empty: no sound
  bool has_game_text = false;
  bool has_report_text = false;
  std::string game_text;
  std::string report_text;
};

struct MATCH_EVENT_KIND {
  int8_t priority = -1;  // -1 not in the file, 0 ordinary, 1, 2
  int8_t silent = 0;
  int8_t follow_on = 0;
  int8_t highlight = 0;
  int8_t keep_back = 0;  // 0..11
  int8_t sound_pan = 0;
  int8_t own_sound_slot = 0;
  int8_t clears_queue = 0;
  std::vector<MATCH_EVENT_VARIANT> variants;  // empty: the built-in variant stands in
  int16_t variant_count = 0;
  int32_t total_weight = 0;  // while reading: the largest weight; then the sum of chances

  // Variant i, or the built-in one for a kind the file gave none.
  const MATCH_EVENT_VARIANT& variant(int i) const;
};

extern MATCH_EVENT_KIND match_event_kinds[EVENT_KINDS];
extern const MATCH_EVENT_VARIANT match_event_built_in_variant;
extern int match_event_config_language;  // -1 none
extern bool match_event_config_loaded;

// The kind of an event id (bit 15 masked off), or null outside 8000..8634.
const MATCH_EVENT_KIND* match_event_kind(int id);

// The events file's name for a language id.
const char* match_event_file_name(int language);

// Reads the text of an events file into the shared table (the table is reset first).
// Damage that leaves the table unusable answers false with the failure's text in `fatal`;
// damage that can be lived with is reported as it is met and reading goes on. With
// `verify_sounds`, sound files missing from "KV3_SOUNDS" are reported.
bool parse_event_config(const char* text, std::size_t size, bool verify_sounds, std::string* fatal);

// Empties the shared table: every kind back to "not in the file".
void reset_event_config();
