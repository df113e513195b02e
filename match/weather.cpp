#include "match/weather.h"

WEATHER* weather = nullptr;

int WEATHER::decide_match_weather(MATCH_WEATHER* out, const FIXTURE*) {
  if (!out) return 0;
  *out = match_weather;
  return 1;
}

uint8_t WEATHER::get_pitch_condition(const MATCH_WEATHER*, const FIXTURE*) { return pitch_condition; }

uint8_t WEATHER::should_postpone(const FIXTURE*) { return verdict; }
