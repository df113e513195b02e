// A whole saved game from outside: the tiny world saved into an archive, the input's
// edits laid over the archive's bytes (fuzz_support.h) or, for an input that starts with
// 0xFF, the rest of the input as the archive, then loaded through the world load. Nothing
// may be written outside the game's temporary folder, and what loads is freed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "database/db_world_files.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"
#include "platform/failure.h"

namespace {

// The tiny world of a new game as the game saves it.
const std::vector<uint8_t>& base_save() {
  static const std::vector<uint8_t> bytes = [] {
    const std::string path = fuzz_folder() + "/base.sav";
    load_new_game_world();
    if (!save_world_database(path.c_str(), 7, ZIP_PACKED)) std::abort();
    free_world_database();
    recorded_message_boxes().clear();
    std::vector<uint8_t> out = read_bytes(path);
    std::filesystem::remove(path);
    return out;
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzz_folder();
  set_message_box_sink(MessageBoxSink::record);
  std::vector<std::vector<uint8_t>> archive(1);
  if (size > 0 && data[0] == 0xFF) {
    archive[0].assign(data + 1, data + size);
  } else {
    archive[0] = base_save();
    apply_edits(data, size, archive);
  }
  const std::string path = folder + "/game.sav";
  write_bytes(path, archive[0]);
  load_database(path.c_str(), 1);
  free_world_database();
  std::filesystem::remove(path);
  // The load writes nothing beside the save: only the temporary folder is left.
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name != "temp" && name != "base") __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
