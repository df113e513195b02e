// The weather of the matches: each match's wind, precipitation and temperature, the state
// of its pitch and the verdict whether the weather postpones or abandons it. Until the
// climate file and the cities' daily draws land, every match is played in the weather the
// object holds (dry, still, mild; a normal pitch; no verdict).
#pragma once
#include <cstdint>

struct FIXTURE;

#pragma pack(push, 1)
struct MATCH_WEATHER {
  int8_t wind;            // 0 none .. 4 gale
  int8_t precipitation;   // 0 dry .. 9 heavy snow
  int8_t temperature;     // degrees Celsius
  int8_t city_draw;
};
#pragma pack(pop)
static_assert(sizeof(MATCH_WEATHER) == 4);

// Weather verdict bits.
constexpr uint8_t WEATHER_POSTPONE = 0x01, WEATHER_ABANDON = 0x02, WEATHER_BAD = 0x04,
                  WEATHER_WATERLOGGED = 0x08, WEATHER_FLOODLIGHTS = 0x10;

// Pitch condition codes.
constexpr uint8_t PITCH_NORMAL = 0, PITCH_MUDDY = 1, PITCH_DAMP = 2, PITCH_DRY = 4, PITCH_WATERLOGGED = 8,
                  PITCH_FROZEN = 16, PITCH_SNOWY = 32, PITCH_HARD = 64;

class WEATHER {
 public:
  // Fills the match's weather; 0 without writing when there is no climate to draw from.
  int decide_match_weather(MATCH_WEATHER* out, const FIXTURE* fixture);
  uint8_t get_pitch_condition(const MATCH_WEATHER* weather, const FIXTURE* fixture);
  // The fixture's weather verdict (WEATHER_* bits).
  uint8_t should_postpone(const FIXTURE* fixture);

  MATCH_WEATHER match_weather = {0, 0, 15, 0};
  uint8_t pitch_condition = PITCH_NORMAL;
  uint8_t verdict = 0;
};

// The game's weather; none before a game exists (matches are then played in normal weather).
extern WEATHER* weather;
