// The climate table of the game's weather: regions with the shares of their weather bands
// per season, the nations and continents they cover, and the "weather.cfg" they give.
#pragma once
#include <array>
#include <string>
#include <vector>

struct CLIMATE_SOURCE {
  std::string name;
  bool south = false;
  std::vector<std::string> nations;
  std::vector<std::string> continents;
  // Per season (winter, spring, summer, autumn): 5 wind, 5 rain and 7 temperature shares.
  std::array<std::array<int, 17>, 4> shares{};
};

struct CLIMATE_TABLE {
  std::vector<CLIMATE_SOURCE> regions;
  // The region (its index) of a nation: the one that lists it, else its continent's; -1 none.
  int region_of(const std::string& nation, const std::string& continent) const;
  // The index of a region by name; -1 none.
  int find(const std::string& name) const;
};

// The folder of the table (written by the build).
extern const char* const kv_climate_table;

bool read_climate_table(const std::string& path, CLIMATE_TABLE& table, std::string& error);
bool parse_climate_table(const std::string& text, CLIMATE_TABLE& table, std::string& error);
// P(draw < t) for t = 0..101 of a city's draw after it has drifted for a while, as the
// weather's daily update moves it.
std::array<double, 102> drift_distribution();
// The text of "weather.cfg" for the table.
std::string weather_config_text(const CLIMATE_TABLE& table);
bool write_weather_config(const CLIMATE_TABLE& table, const std::string& path, std::string& error);
