// The saved game's "club history.dat" from outside: edits laid over the member of a world
// whose clubs have chains, read by the club history, whose lists are then read back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "club/club_history.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/llist.h"

namespace {
CLUB_HISTORY* fuzzed() {
  static CLUB_HISTORY* h = [] {
    fuzz_folder();
    create_club_history();
    // A few chains in each file, so offsets meet real elements.
    for (int32_t c = 0; c < db_club_count && c < 8; ++c) {
      CLUB_HISTORY_HEADS heads = *club_history->heads(c);
      CLUB_LEAGUE_HISTORY_ENTRY league{};
      CLUB_CUP_HISTORY_ENTRY cup{};
      league.comp = cup.comp = c;
      club_history->league_list()->add_node(heads.league_first, heads.league_cursor, &league);
      club_history->cup_list()->add_node(heads.cup_first, heads.cup_cursor, &cup);
      std::vector<uint8_t> member = club_history->member_bytes();
      std::memcpy(member.data() + 4 + 16 * static_cast<std::size_t>(c), &heads, sizeof heads);
      club_history->load_member(member.data(), member.size());
    }
    return club_history;
  }();
  return h;
}

const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = fuzzed()->member_bytes();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  CLUB_HISTORY* h = fuzzed();
  std::vector<uint8_t> edited;
  if (load_edited_member(*h, seed_member(), data, size, edited)) {
    // Every accepted chain reads back, within its file.
    for (int32_t c = 0; c < db_club_count; ++c)
      for (int cup : {0, 1}) {
        LLIST* list = h->stored_entries(c, cup);
        if (list) list->clear();
        delete list;
      }
  }
  // The next input starts from the seed again.
  h->load_member(seed_member().data(), seed_member().size());
  recorded_message_boxes().clear();
  return 0;
}
