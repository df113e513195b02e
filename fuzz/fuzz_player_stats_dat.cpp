// The saved game's "player stats.dat" from outside: edits laid over a played member (the
// first byte picks the save's version: bit 0 an old save with 16-byte blocks and 27-byte
// career entries, bits 1..7 the history file's size in career entries), read by the
// statistics, whose players are then asked about and whose member is written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "people/player_stats.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  static const std::vector<uint8_t> seed = [] {
    PLAYER_STATS stats;
    for (int32_t p = 0; p < db_player_count; p += 3)
      for (int scope = 1; scope <= STAT_SCOPES; scope += 2)
        if (PLAYER_STAT_BLOCK* b = stats.get_or_create_scope(player_at(p), scope)) b->appearances = 3;
    for (int32_t i = 0; i < db_staff_count; i += 5) stats.add_language_entry(staff_at(i), 1 + i % 64, i % 11, 0);
    stats.add_language_entry(staff_at(0), 2, 5, 1);
    return stats.member_bytes();
  }();
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(data + 1, size - 1, files);
  PLAYER_STATS loaded;
  const std::vector<uint8_t> before = loaded.member_bytes();
  const bool old = (data[0] & 1) != 0;
  const int64_t history = static_cast<int64_t>(data[0] >> 1) * (old ? 31 : 47);
  if (!loaded.load_member(files[0].data(), files[0].size(), old ? -253972 : -254002, history)) {
    // A refused member leaves the statistics as they were.
    if (loaded.member_bytes() != before) __builtin_trap();
  } else {
    for (int32_t i = 0; i < db_staff_count; i += 7) {
      const STAFF* s = staff_at(i);
      const PLAYER* p = player_data_of(s);
      for (int scope = 1; scope <= STAT_SCOPES; ++scope) (void)loaded.get_stat(p, scope, 17, 6.5f);
      if (p) {
        const int form = loaded.recent_form(p);
        if (form < 5 || form > 75) __builtin_trap();
        (void)loaded.get_or_create_scope(p, 1 + i % STAT_SCOPES);
      }
      const int fluency = loaded.language_fluency(s, 1 + i % 64);
      if (fluency < -1 || fluency > 10) __builtin_trap();
      loaded.raise_language_fluency(s, 1 + i % 64, 1, 1);
    }
    (void)loaded.member_bytes();
  }
  recorded_message_boxes().clear();
  return 0;
}
