// The saved game's "staff records.dat" from outside: edits laid over a member with entries
// (the first byte picks the save's version: bit 0 an old save with 206-byte records, bits
// 1..7 how many elements the history files hold), read by the staff records, whose logs
// and statistics are then read and whose member is written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "platform/llist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  static const std::vector<uint8_t> seed = [] {
    STAFF_RECORDS records;
    for (int32_t c = 0; c < db_club_count; c += 4)
      if (const STAFF* p = staff_at(c)) records.add_job_change(p, club_at(c), c % 3);
    return records.member_bytes();
  }();
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(data + 1, size - 1, files);
  STAFF_RECORDS loaded;
  const std::vector<uint8_t> before = loaded.member_bytes();
  const bool old = (data[0] & 1) != 0;
  const int64_t elements = data[0] >> 1;
  if (!loaded.load_member(files[0].data(), files[0].size(), old ? -254000 : -254002,
                          elements * static_cast<int64_t>(sizeof(STAFF_LOG_ENTRY) + 4),
                          elements * static_cast<int64_t>(sizeof(CLUB_LOG_ENTRY) + 4))) {
    // A refused member leaves the records as they were.
    if (loaded.member_bytes() != before) __builtin_trap();
  } else {
    for (int32_t i = 0; i < db_staff_count; i += 7) {
      (void)loaded.person_entries(i);
      (void)loaded.find_manager_stats(i);
    }
    for (int32_t c = 0; c < db_club_count; c += 5) (void)loaded.club_entries(c);
    (void)loaded.member_bytes();
  }
  recorded_message_boxes().clear();
  return 0;
}
