// "weather.cfg" from outside: the climate reader takes any bytes as the file, and a file it
// accepts must give regions whose periods start in ascending days of the year.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "match/weather.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FILE* f = std::tmpfile();
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::rewind(f);
  FailureLog quiet("fuzz");
  WEATHER w;
  if (w.read_config(f) == 0) {
    if (w.region_count < 1 || w.region_count > WEATHER_MAX_REGIONS) std::abort();
    for (const CLIMATE_REGION& r : w.regions)
      for (int p = 1; p < 4; ++p)
        if (r.periods[p].start_day <= r.periods[p - 1].start_day) std::abort();
  }
  std::fclose(f);
  return 0;
}
