// "conmebol_seeding.tmp" from outside, read against the tiny world (the first byte picks a
// save before or after the named Brazilian club was kept, the rest is the file) and then
// used: the selection of a new year and a save. A file that does not read gives the fresh
// table.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/conmebol_seeding.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "state/game_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz_folder();
  const std::string file = folder + "/temp/" + CONMEBOL_SEEDING_FILE;
  load_base_world_for_competitions();
  if (size < 1) return 0;
  save_version_id = data[0] & 1 ? CURRENT_SAVE_VERSION : -(CONMEBOL_VERSION_STORED_CLUB - 1);
  write_bytes(file, std::vector<uint8_t>(data + 1, data + size));
  {
    CONMEBOL_SEEDING seeding;
    for (int i = 0; i < seeding.nation_count; ++i) seeding.nations[i].nation();
    seeding.season_year = 0;
    seeding.update_season(0);
    seeding.save_to_disk();
    CONMEBOL_SEEDING again;
  }
  // The selection wrote the clubs' places: the next input starts from none.
  for (int32_t c = 0; c < db_club_count; ++c) db_clubs[c].european_comp = -1;
  std::filesystem::remove(file);
  save_version_id = CURRENT_SAVE_VERSION;
  recorded_message_boxes().clear();
  return 0;
}
