// The weather of the matches: each match's wind, precipitation and temperature, the state
// of its pitch and the verdict whether the weather postpones or abandons it. The climate
// comes from "weather.cfg"; every city carries daily draws that drift from day to day so
// that neighbouring days have similar weather. Without a climate (no regions) the object
// plays every match in the weather it holds (dry, still, mild; a normal pitch; no verdict).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct FIXTURE;
struct NEWS_ITEM;
struct DATE;

#pragma pack(push, 1)
struct MATCH_WEATHER {
  int8_t wind;            // 0 none .. 4 gale
  int8_t precipitation;   // 0 dry .. 9 heavy snow
  int8_t temperature;     // degrees Celsius
  int8_t city_draw;
};

struct CLIMATE_PERIOD {
  int16_t start_day;      // day of the year
  int8_t wind[5];         // W1..W5
  int8_t precipitation[5];  // P1..P5
  int8_t temperature[7];  // H1..H7
};

struct CLIMATE_REGION {
  int32_t id;
  char name[26];
  CLIMATE_PERIOD periods[4];
  uint8_t spare[4];
};
#pragma pack(pop)
static_assert(sizeof(MATCH_WEATHER) == 4);
static_assert(sizeof(CLIMATE_PERIOD) == 19 && sizeof(CLIMATE_REGION) == 110);

// Weather verdict bits.
constexpr uint8_t WEATHER_POSTPONE = 0x01, WEATHER_ABANDON = 0x02, WEATHER_BAD = 0x04,
                  WEATHER_WATERLOGGED = 0x08, WEATHER_FLOODLIGHTS = 0x10;
constexpr uint8_t WEATHER_POSTPONED_BAD = 5, WEATHER_POSTPONED_WATERLOGGED = 9,
                  WEATHER_ABANDONED_SNOW = 6, WEATHER_ABANDONED_FLOODLIGHTS = 18;

// Pitch condition codes.
constexpr uint8_t PITCH_NORMAL = 0, PITCH_MUDDY = 1, PITCH_DAMP = 2, PITCH_DRY = 4, PITCH_WATERLOGGED = 8,
                  PITCH_FROZEN = 16, PITCH_SNOWY = 32, PITCH_HARD = 64;

// A sane cap on the regions of a climate file, checked before anything is allocated.
constexpr int32_t WEATHER_MAX_REGIONS = 256;
constexpr int32_t NEWS_MATCH_POSTPONED = 2, NEWS_MATCH_ABANDONED = 42;

// The temperature of a match of a temperature class (0..6) on the fixture's day; evening
// matches are cooler.
int match_temperature(int temperature_class, const FIXTURE* fixture);

class WEATHER {
 public:
  WEATHER() = default;

  // Reads the climate file and gives every city fresh draws. 0 on success, else the line
  // of the failure (already reported); the game treats any failure as fatal.
  int load_config(const char* path);
  // As load_config, from an open file (the regions are replaced only on success).
  int read_config(FILE* file);
  // The cities' draws drift towards a fresh draw.
  void daily_update();

  // Fills the match's weather; 0 without writing when there is no climate to draw from.
  int decide_match_weather(MATCH_WEATHER* out, const FIXTURE* fixture);
  uint8_t get_pitch_condition(const MATCH_WEATHER* weather, const FIXTURE* fixture);
  // The fixture's weather verdict (WEATHER_* bits).
  uint8_t should_postpone(const FIXTURE* fixture);

  // Whether the last weeks before the end of the home club's season (end) rule out a
  // postponement today: no time would be left to replay the match.
  static bool season_end_forces_play(const DATE& end, const DATE& today);

  // News of a postponed (type 2) or abandoned (type 42) match for the human managers of
  // both clubs; none before the game's start date. Each answers the items added.
  int postponement_news(const FIXTURE* fixture, uint8_t verdict);
  int abandonment_news(const FIXTURE* fixture, uint8_t code);
  // The headline (headline set) or the text of such an item, from its parameters.
  static std::string postponement_news_text(const NEWS_ITEM& item, bool headline);
  static std::string abandonment_news_text(const NEWS_ITEM& item, bool headline);

  static std::string get_weather_text(const MATCH_WEATHER& weather);
  static std::string get_pitch_text(uint8_t code);

  // The verdict of the precipitation table for a match's weather at a stadium.
  static uint8_t weather_verdict(const MATCH_WEATHER& weather, int32_t capacity, bool undersoil_heating,
                                 bool professional);
  // The pitch table for a stadium without a roof; r is the fixture's 0..19 pitch draw.
  static uint8_t pitch_of(const MATCH_WEATHER& weather, int32_t capacity, bool undersoil_heating, int r);
  // The weather one region's period thresholds give for a city's draws.
  static MATCH_WEATHER weather_of(const CLIMATE_PERIOD& period, const uint8_t draws[4], int16_t day,
                                  int* temperature_class);
  // The period of a region that holds a day of the year (0..3).
  static int period_of(const CLIMATE_REGION& region, int day);

  std::vector<CLIMATE_REGION> regions;
  std::vector<uint8_t> city_draws;   // 4 a city: draws 0..2 (0..100) and draw 3 (0..2)
  int32_t region_count = 0;

  // The weather of every match while there is no climate.
  MATCH_WEATHER match_weather = {0, 0, 15, 0};
  uint8_t pitch_condition = PITCH_NORMAL;
  uint8_t verdict = 0;
};

// The game's weather; none before a game exists (matches are then played in normal weather).
extern WEATHER* weather;
