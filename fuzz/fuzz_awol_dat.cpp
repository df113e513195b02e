// The saved game's "awol.dat" from outside: edits laid over the member of a tracker with an
// absence, a missed-training mark and a fitness worry, read as a save of this version or
// of one before the worries were kept; the tracker is then asked, passed through its days
// and written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "contracts/awol.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {
AWOL* fuzzed() {
  static AWOL* a = [] {
    create_awol_manager();
    for (int32_t p = 0; p < 3 && p < db_staff_count; ++p) awol_manager->add_fitness_worry(staff_at(p), club_at(p));
    awol_manager->go_awol(staff_at(db_staff_count / 2), nullptr, 0);
    return awol_manager;
  }();
  return a;
}

const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = fuzzed()->member_bytes();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  AWOL* a = fuzzed();
  const int32_t version = (data[0] & 1) ? AWOL_FITNESS_WORRY_VERSION : 254002;
  std::vector<uint8_t> edited;
  if (load_edited_member(*a, seed_member(), data + 1, size - 1, edited,
                         [&](const uint8_t* bytes, size_t length) { return a->load_member(bytes, length, version); })) {
    // Every entry names a person of the table; the questions and the days take them all.
    for (const AWOL_ABSENCE& e : a->absences())
      if (e.person < 0 || e.person >= db_staff_count) __builtin_trap();
    for (const AWOL_FITNESS_WORRY& w : a->fitness_worries())
      if (w.person < 0 || w.person >= db_staff_count || w.club < -1 || w.club >= db_club_count) __builtin_trap();
    for (int32_t p = 0; p < db_staff_count; p += 5) {
      a->is_awol(staff_at(p));
      a->has_fitness_worry(staff_at(p));
    }
    const DATE today = current_date;
    for (int day = 0; day < 3; ++day) {
      current_date = current_date.add_days(200);
      a->daily_update();
    }
    current_date = today;
    const std::vector<uint8_t> again = a->member_bytes();
    if (!a->load_member(again.data(), again.size(), 254002)) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
