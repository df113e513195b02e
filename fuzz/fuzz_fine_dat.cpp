// The saved game's "fine.dat" from outside: edits laid over the member of the fines with an
// action on record, a club's count and a coach's report due, read by the fines, which are
// then asked, passed through their days and written again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "contracts/fine.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {
FINE* fuzzed() {
  static FINE* f = [] {
    create_fine_manager();
    return fine_manager;
  }();
  return f;
}

// A member with a record, a count and a report, put together as the fines write them.
const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = [] {
    std::vector<uint8_t> bytes;
    auto put = [&bytes](const void* p, std::size_t n) {
      const auto* b = static_cast<const uint8_t*>(p);
      bytes.insert(bytes.end(), b, b + n);
    };
    const int32_t one = 1, clubs = db_club_count;
    FINE_RECORD record{};
    record.person = 0;
    record.reason = FINE_VIOLENCE;
    record.justified = 1;
    record.expiry = current_date.add_days(14);
    put(&one, 4);
    put(&record, sizeof record);
    put(&clubs, 4);
    std::vector<uint8_t> counts(static_cast<std::size_t>(clubs), 0);
    if (!counts.empty()) counts[0] = 7;
    put(counts.data(), counts.size());
    COACH_REACTION report{};
    report.coach = 1;
    report.player = 0;
    report.kind = 1;
    report.due = current_date.add_days(3);
    put(&one, 4);
    put(&report, sizeof report);
    return bytes;
  }();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  FINE* f = fuzzed();
  std::vector<uint8_t> edited;
  if (load_edited_member(*f, seed_member(), data, size, edited)) {
    // Every count is within its most and every record names people of the table.
    if (static_cast<int32_t>(f->club_counts().size()) != db_club_count) __builtin_trap();
    for (const uint8_t c : f->club_counts())
      if (c > FINE_MOST_COUNT) __builtin_trap();
    for (const FINE_RECORD& r : f->records())
      if (r.person < 0 || r.person >= db_staff_count) __builtin_trap();
    for (int32_t c = 0; c < db_club_count; c += 3) f->halve_club_count(club_at(c));
    const DATE today = current_date;
    for (int day = 0; day < 3; ++day) {
      current_date = current_date.add_days(30);
      f->daily_update();
    }
    current_date = today;
    const std::vector<uint8_t> again = f->member_bytes();
    if (!f->load_member(again.data(), again.size())) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
