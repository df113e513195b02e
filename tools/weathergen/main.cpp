// weathergen OUT_FILE [CLIMATE_TABLE]: writes "weather.cfg" from the climate table.
#include <cstdio>

#include "tools/weathergen/climate_table.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: weathergen OUT_FILE [CLIMATE_TABLE]\n");
    return 2;
  }
  CLIMATE_TABLE table;
  std::string error;
  // The || lets the write run only after a successful read, so a bad table leaves OUT_FILE
  // untouched; error then holds the message of whichever step failed.
  if (!read_climate_table(argc > 2 ? argv[2] : kv_climate_table, table, error) ||
      !write_weather_config(table, argv[1], error)) {
    std::fprintf(stderr, "weathergen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
