// The shortlists' block of the saved game's "transfer.dat" from outside: the first byte
// picks the save version, the rest is the block. What loads is written again and read
// back the same, every slot byte and pursuit within bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "platform/failure.h"
#include "search/shortlist_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  static const int32_t kVersions[4] = {253973, 253974, 253975, SHORTLIST_VERSION_CURRENT};
  const int32_t version = kVersions[data[0] % 4];
  SHORTLIST_MANAGER loaded;
  std::size_t used = 0;
  if (loaded.load(data + 1, size - 1, &used, version)) {
    if (used > size - 1) __builtin_trap();
    for (const PURSUIT& p : loaded.pursuits_by_person())
      if (p.person < 0 || p.person >= db_staff_count || p.club < 0 || p.club >= db_club_count) __builtin_trap();
    if (loaded.pursuits_by_person().size() != loaded.pursuits_by_club().size()) __builtin_trap();
    for (int32_t c = 0; c < db_club_count; ++c)
      if (const SHORTLIST_ENTRY* t = loaded.header(club_at(c))->table ? loaded.table(club_at(c)) : nullptr)
        for (int i = 0; i < SHORTLIST_SLOTS; ++i)
          if ((t[i].slot >= SHORTLIST_SLOTS && t[i].slot != 255) || t[i].candidate >= db_staff_count) __builtin_trap();
    std::vector<uint8_t> first, second;
    loaded.save(first);
    SHORTLIST_MANAGER again;
    if (!again.load(first.data(), first.size(), &used, SHORTLIST_VERSION_CURRENT) || used != first.size()) __builtin_trap();
    again.save(second);
    if (first != second) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
