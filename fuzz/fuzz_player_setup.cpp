// The player set-up file from outside, read against the tiny world of a new game: checked line by line
// as the verification pass does, then applied. For an input whose first byte is even, the
// rest is put into the generated file (at the place its next two bytes give), so that its
// lines name the world's real people; otherwise the rest is the whole file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "people/player_setup.h"
#include "platform/failure.h"
#include "tests/people/setup_managers.h"
#include "tools/worldgen/setupgen.h"

namespace {

// The generated file that uses every keyword on the world's own people.
const std::string& base_setup() {
  static const std::string text = [] {
    const std::string world = saved_form_world();
    std::string error;
    if (!write_player_setup_files(world, error)) std::abort();
    std::vector<uint8_t> bytes = read_bytes(world + "/player_setup.cfg");
    recorded_message_boxes().clear();
    return std::string(bytes.begin(), bytes.end());
  }();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzz_folder();
  set_message_box_sink(MessageBoxSink::record);
  const std::string& base = base_setup();
  std::string text;
  if (size >= 3 && data[0] % 2 == 0) {
    const std::size_t at = (std::size_t(data[1]) | std::size_t(data[2]) << 8) % (base.size() + 1);
    text = base.substr(0, at) + std::string(data + 3, data + size) + base.substr(at);
  } else if (size > 0) {
    text.assign(data + 1, data + size);
  }
  const std::string data_folder = folder + "/data";
  std::filesystem::create_directory(data_folder);
  write_bytes(data_folder + "/player_setup.cfg", std::vector<uint8_t>(text.begin(), text.end()));
  setenv("KV3_DATA", data_folder.c_str(), 1);

  if (load_database(saved_form_world().c_str())) {
    SetupManagers managers;
    read_player_setup(0xFF, 1);
    read_player_setup(0xFF, 0);
  }
  free_world_database();
  recorded_message_boxes().clear();
  return 0;
}
