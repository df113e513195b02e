// Training schedule files (".tsh") from outside: the first byte says whether the rest is
// the whole file (bit 0) or edits laid over a saved sample. A failed load leaves the
// schedule whole; a loaded one holds the stated weights and targets and is saved again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "tactics/training_schedule.h"

namespace {
const std::vector<uint8_t>& sample_file() {
  static const std::vector<uint8_t> bytes = [] {
    TRAINING_SCHEDULE s;
    s.init(0, SCHEDULE_GENERAL);
    s.set_role_target(0x20);
    s.set_side_target(0x80);
    const std::string path = fuzz_folder() + "/seed.tsh";
    s.save_to_file(path.c_str());
    return read_bytes(path);
  }();
  return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  std::vector<std::vector<uint8_t>> files{sample_file()};
  if (data[0] & 1)
    files[0].assign(data + 1, data + size);
  else
    apply_edits(data + 1, size - 1, files);
  const std::string path = fuzz_folder() + "/input.tsh";
  write_bytes(path, files[0]);

  TRAINING_SCHEDULE s;
  s.init(4, SCHEDULE_SKILL);
  const TRAINING_SCHEDULE before = s;
  if (s.load_from_file(path.c_str())) {
    for (uint8_t w : s.weights)
      if (w > TRAINING_MAX_WEIGHT) __builtin_trap();
    if (s.number != 4 || s.name[SCHEDULE_NAME_SIZE - 1] != 0 || s.file_name[SCHEDULE_FILE_NAME_SIZE - 1] != 0)
      __builtin_trap();
    s.get_workload();
    s.save_to_file((fuzz_folder() + "/output.tsh").c_str());
  } else if (std::memcmp(&s, &before, sizeof s) != 0) {
    __builtin_trap();
  }
  uint8_t header[TSH_HEADER_SIZE];
  if (read_schedule_header(path.c_str(), header) && header[TSH_HEADER_SIZE - 1] != 0) __builtin_trap();
  tsh_file_status(path.c_str());
  recorded_message_boxes().clear();
  return 0;
}
