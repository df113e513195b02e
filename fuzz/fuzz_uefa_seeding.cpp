// The European seeding's inputs from outside: "uefa_seeding.tmp" (byte 0 even) read by
// the constructor against the tiny world, used and written again, or "euro.cfg" (byte 0
// odd) checked as a new game checks it and applied to the candidate list of a first
// season.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/uefa_seeding.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "game/game_flow.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz_folder();
  const std::string temp = folder + "/temp";
  const std::string config_folder = folder + "/data";
  load_base_world_for_competitions();
  if (size < 1) return 0;
  const std::vector<uint8_t> bytes(data + 1, data + size);
  if (data[0] % 2 == 0) {
    write_bytes(temp + "/" + UEFA_SEEDING_FILE, bytes);
    UEFA_SEEDING seeding;
    const COEFFICIENT_ENTRY* table = nullptr;
    const int count = seeding.get_table(&table);
    for (int i = 0; i < count; ++i) {
      uint8_t champions = 0, uefa = 0;
      seeding.get_places(nation_at(table[i].nation_id), &champions, &uefa);
      seeding.add_points(nation_at(table[i].nation_id), 3);
    }
    seeding.record_cup_finalists(0, 1, 2);
    seeding.save_to_disk();
    UEFA_SEEDING again;
  } else {
    std::filesystem::create_directories(config_folder);
    setenv("KV3_DATA", config_folder.c_str(), 1);
    write_bytes(config_folder + "/" + EURO_CONFIG_FILE, bytes);
    set_command_line("-verifyeurocfg");
    check_euro_config();
    std::filesystem::remove(temp + "/" + UEFA_SEEDING_FILE);
    UEFA_SEEDING seeding;
    seeding.season_year = 2000;
    if (seeding.collect_candidates()) {
      seeding.apply_euro_config();
      const COEFFICIENT_ENTRY* table = nullptr;
      const int count = seeding.get_table(&table);
      for (int i = 0; i < count; ++i) seeding.find_candidate(table[i].nation_id, 1, true, false);
    }
  }
  std::filesystem::remove(temp + "/" + UEFA_SEEDING_FILE);
  recorded_message_boxes().clear();
  return 0;
}
