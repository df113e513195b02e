// Formation files from outside: the first byte picks the kind (bit 0 a preset) and whether
// the rest is the whole file (bit 1) or edits laid over a saved formation file. The file
// is loaded into a record that must stay whole on failure, its header and state are read,
// and a loaded record is saved again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "tactics/formation.h"
#include "tactics/formation_file.h"

namespace {
const std::vector<uint8_t>& saved_file(int preset) {
  static std::vector<uint8_t> files[2];
  if (files[preset].empty()) {
    FORMATION f;
    f.set_marking_type(3, MARKING_MAN_TO_MAN);
    const std::string path = fuzz_folder() + (preset ? "/seed.pct" : "/seed.tct");
    f.save_to_disk(path.c_str(), 1, preset);
    files[preset] = read_bytes(path);
  }
  return files[preset];
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  const int preset = data[0] & 1;
  std::vector<std::vector<uint8_t>> files{saved_file(preset)};
  if (data[0] & 2)
    files[0].assign(data + 1, data + size);
  else
    apply_edits(data + 1, size - 1, files);
  const std::string path = fuzz_folder() + "/input.tct";
  write_bytes(path, files[0]);

  FORMATION f;
  const FORMATION before = f;
  if (f.load_from_disk(path.c_str(), 0, preset)) {
    // A loaded record is sound: its codes, squares and marking are the engine's.
    for (int s = 0; s < FORMATION_SLOTS; ++s)
      if (!is_position_code(f.get_position(s)) || !is_position_code(f.get_position(s, 1))) __builtin_trap();
    f.save_to_disk((fuzz_folder() + "/output.tct").c_str(), 0, preset);
  } else if (std::memcmp(&f, &before, sizeof f) != 0) {
    __builtin_trap();
  }
  char lock[FORMATION_LOCK_SIZE], creator[FORMATION_CREATOR_SIZE];
  read_formation_file_header(path.c_str(), lock, creator, preset);
  preset ? pct_file_status(path.c_str()) : tct_file_status(path.c_str());
  recorded_message_boxes().clear();
  return 0;
}
