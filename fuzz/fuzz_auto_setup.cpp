// An auto-setup file from outside, read against the tiny world with its key-nation table:
// every key, code and region word it names is matched as the game matches them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "game/auto_setup.h"
#include "platform/failure.h"
#include "state/game_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzz_folder();
  set_message_box_sink(MessageBoxSink::record);
  load_base_world_for_competitions();
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity = 0;
  leagues_in_use = selected_leagues = 0;
  start_nation = -1;
  const std::string path = folder + "/auto_setup.cfg";
  write_bytes(path, std::vector<uint8_t>(data, data + size));
  AUTO_SETUP_CHOICES choices;
  read_auto_setup_file(path.c_str(), choices);
  if (leagues_in_use < selected_leagues || selected_leagues < 0) std::abort();
  recorded_message_boxes().clear();
  return 0;
}
