// The climate table of the weather generator from outside: any text either fails with a
// reason or gives regions whose every season's shares sum to 100 and whose "weather.cfg"
// the game's climate reader takes whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "match/weather.h"
#include "platform/failure.h"
#include "tools/weathergen/climate_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CLIMATE_TABLE table;
  std::string error;
  if (!parse_climate_table(std::string(reinterpret_cast<const char*>(data), size), table, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (table.regions.empty() || table.regions.size() > WEATHER_MAX_REGIONS) return 0;
  for (const CLIMATE_SOURCE& r : table.regions)
    for (const auto& season : r.shares) {
      int wind = 0;
      for (int k = 0; k < 5; ++k) wind += season[static_cast<std::size_t>(k)];
      if (wind != 100) std::abort();
    }
  FILE* f = std::tmpfile();
  if (!f) return 0;
  const std::string text = weather_config_text(table);
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  FailureLog quiet("fuzz");
  WEATHER w;
  if (w.read_config(f) != 0 || w.region_count != static_cast<int32_t>(table.regions.size())) std::abort();
  std::fclose(f);
  return 0;
}
