// Another machine's "hall_of_fame.bin": edits laid over the plain tables of a filled hall of
// fame, written with a sound sum (so the checks after it are reached) or laid over the
// scrambled file itself, then merged into the live tables.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "club/hall_of_fame.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {
HALL_OF_FAME& live() {
  static HALL_OF_FAME* h = new HALL_OF_FAME((fuzz_folder() + "/live.bin").c_str());
  return *h;
}
HALL_OF_FAME& theirs() {
  static HALL_OF_FAME* h = [] {
    HALL_OF_FAME* t = new HALL_OF_FAME((fuzz_folder() + "/theirs.bin").c_str());
    for (int i = 0; i < HALL_OF_FAME_ENTRIES; i += 37) {
      HALL_OF_FAME_ENTRY& e = t->entries[i];
      std::snprintf(e.name, sizeof e.name, "Manager %d", i);
      std::snprintf(e.team, sizeof e.team, "Club %d", i);
      e.entry_time = 1000 + i;
      e.score = static_cast<uint32_t>(5000 - i);
    }
    return t;
  }();
  return *h;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  set_message_box_sink(MessageBoxSink::record);
  HALL_OF_FAME& mine = live();
  HALL_OF_FAME& other = theirs();
  const std::string path = fuzz_folder() + "/theirs.bin";
  std::vector<std::vector<uint8_t>> plain{std::vector<uint8_t>(HALL_OF_FAME_BLOCK)};
  std::memcpy(plain[0].data(), static_cast<const void*>(other.entries), HALL_OF_FAME_BLOCK);
  const bool scrambled_edits = size > 0 && (data[0] & 1);
  if (!scrambled_edits) {
    apply_edits(data + (size > 0), size - (size > 0), plain);
    plain[0].resize(HALL_OF_FAME_BLOCK);
    std::vector<uint8_t> kept(HALL_OF_FAME_BLOCK);
    std::memcpy(kept.data(), static_cast<const void*>(other.entries), HALL_OF_FAME_BLOCK);
    std::memcpy(static_cast<void*>(other.entries), plain[0].data(), HALL_OF_FAME_BLOCK);
    other.save_to_disk();
    std::memcpy(static_cast<void*>(other.entries), kept.data(), HALL_OF_FAME_BLOCK);
  } else {
    other.save_to_disk();
    std::vector<std::vector<uint8_t>> file{read_bytes(path)};
    apply_edits(data + 1, size - 1, file);
    write_bytes(path, file[0]);
  }
  mine.merge_file(path.c_str(), 0);
  // The live tables stay sorted, their texts end inside their fields and an empty place
  // holds nothing.
  for (int t = 0; t < HALL_OF_FAME_TABLES; ++t)
    for (int i = 0; i < HALL_OF_FAME_PLACES; ++i) {
      const HALL_OF_FAME_ENTRY e = mine.entries[t * HALL_OF_FAME_PLACES + i];
      if (std::memchr(e.name, 0, sizeof e.name) == nullptr || std::memchr(e.team, 0, sizeof e.team) == nullptr)
        __builtin_trap();
      if (i > 0 && mine.entries[t * HALL_OF_FAME_PLACES + i - 1].score < e.score) __builtin_trap();
    }
  // Each input merges into empty tables.
  std::memset(static_cast<void*>(mine.entries), 0, HALL_OF_FAME_BLOCK);
  recorded_message_boxes().clear();
  return 0;
}
