// The saved game's "club records.dat" from outside: edits laid over the member of a game
// whose clubs have played, read by the club records, which are then written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "club/club_records.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {
CLUB_RECORDS* fuzzed() {
  static CLUB_RECORDS* r = [] {
    create_club_records();
    // A set of each kind for a few clubs and a record waiting, so edits meet every part.
    for (int32_t c = 0; c < db_club_count && c < 8; ++c) {
      club_records->get_all_time_records(&db_clubs[c], 1);
      club_records->get_season_records(&db_clubs[c], 1);
      club_records->queue_record(c, 1 + c);
    }
    return club_records;
  }();
  return r;
}

const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = fuzzed()->member_bytes();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  CLUB_RECORDS* r = fuzzed();
  std::vector<uint8_t> edited;
  if (load_edited_member(*r, seed_member(), data, size, edited)) {
    // Every tracker names sets the member holds, and every pending record a kind and club.
    for (int32_t c = 0; c < db_club_count; ++c) {
      const CLUB_RECORD_TRACKER* t = r->tracker(&db_clubs[c]);
      if (!t || t->all_time_index < -1 || t->all_time_index >= r->all_time_count() || t->season_index < -1 ||
          t->season_index >= r->season_count())
        __builtin_trap();
    }
    for (const PENDING_RECORD& p : r->pending())
      if (p.kind < 1 || p.kind > CLUB_RECORD_KINDS || p.club < 0 || p.club >= db_club_count) __builtin_trap();
    (void)r->member_bytes();
  }
  recorded_message_boxes().clear();
  return 0;
}
