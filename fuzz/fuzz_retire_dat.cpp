// The saved game's "retire.dat" from outside: edits laid over the member of a new game's
// retirement lists, read by the store. A refused member leaves the lists as they were; an
// accepted one names only people, records and nations of the world and reads back as it
// writes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "people/player_regen.h"
#include "platform/failure.h"

namespace {
PLAYER_REGEN& store() {
  static PLAYER_REGEN* lists = new PLAYER_REGEN;
  return *lists;
}

bool names_only_the_world(const PLAYER_REGEN& lists) {
  for (const RETIREMENT_CANDIDATE& e : lists.candidates())
    if (!staff_at(e.staff_id) || (e.club_id != -1 && !club_at(e.club_id))) return false;
  for (const REGEN_QUEUE_ENTRY& e : lists.queue())
    if (!staff_at(e.staff_id)) return false;
  for (const SPARE_RECORD& s : lists.spare_non_players())
    if (!non_player_at(s.record_index)) return false;
  for (const SPARE_RECORD& s : lists.spare_players())
    if (!player_at(s.record_index)) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  PLAYER_REGEN& lists = store();
  static const std::vector<uint8_t> seed = lists.member_bytes();
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(data, size, files);
  const std::vector<uint8_t> before = lists.member_bytes();
  if (!lists.load_member(files[0].data(), files[0].size())) {
    if (lists.member_bytes() != before) __builtin_trap();
  } else {
    if (!names_only_the_world(lists)) __builtin_trap();
    const std::vector<uint8_t> again = lists.member_bytes();
    if (!lists.load_member(again.data(), again.size())) __builtin_trap();
    if (lists.member_bytes() != again) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
