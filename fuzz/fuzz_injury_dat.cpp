// The saved game's "injury.dat" from outside: edits laid over a new game's member (the
// first byte picks the save's version: bit 0 an old save with 44-byte slots), read by the
// injury manager, whose people are then asked about and whose member is written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "match/injury_manager.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  static INJURY_MANAGER* manager = new INJURY_MANAGER;
  static const std::vector<uint8_t> seed = manager->member_bytes();
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(data + 1, size - 1, files);
  INJURY_MANAGER loaded;
  const std::vector<uint8_t> before = loaded.member_bytes();
  if (!loaded.load_member(files[0].data(), files[0].size(), (data[0] & 1) ? -253987 : -254002)) {
    // A refused member leaves the manager as it was.
    if (loaded.member_bytes() != before) __builtin_trap();
  } else {
    for (int32_t i = 0; i < db_staff_count; i += 7) {
      const STAFF* s = staff_at(i);
      const CURRENT_INJURY* injury = loaded.get_current_injury(s);
      if (injury && injury->type >= INJURY_TYPES) __builtin_trap();
      loaded.get_fitness(s, 1);
      loaded.get_injury_state(s);
      const int recurring = loaded.get_recurring_type(s);
      if (recurring < -1 || recurring >= INJURY_TYPES) __builtin_trap();
    }
    loaded.spread_outbreaks();
    (void)loaded.member_bytes();
  }
  recorded_message_boxes().clear();
  return 0;
}
