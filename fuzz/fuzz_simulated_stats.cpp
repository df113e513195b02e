// The saved game's "simulated_stats.dat" from outside: edits laid over a member of groups
// built for the world, read by the simulated statistics, whose groups are then checked and
// mixed for a day.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "match/simulated_stats.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  static SIMULATED_STATS* built = new SIMULATED_STATS;
  static const std::vector<uint8_t> seed = built->member_bytes();
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(data, size, files);
  SIMULATED_STATS loaded{nullptr};
  const std::vector<uint8_t> before = loaded.member_bytes();
  if (!loaded.load_member(files[0].data(), files[0].size())) {
    // A refused member leaves the groups as they were.
    if (loaded.member_bytes() != before) __builtin_trap();
  } else {
    for (const SIMULATION_GROUP& g : loaded.groups()) {
      if (g.club_count < 0 || g.club_count > SIMULATION_GROUP_SIZE) __builtin_trap();
      for (int k = 0; k < g.club_count; ++k)
        if (g.clubs[k] < 0 || g.clubs[k] >= db_club_count) __builtin_trap();
    }
    loaded.daily_update();
    (void)loaded.member_bytes();
  }
  recorded_message_boxes().clear();
  return 0;
}
