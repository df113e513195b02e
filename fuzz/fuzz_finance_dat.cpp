// The saved game's "finance.dat" from outside: edits laid over the member of a new game's
// ledgers, read by the finances, whose ledgers are then written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "club/finance.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {
FINANCE* fuzzed() {
  static FINANCE* f = [] {
    create_finance();
    return finance;
  }();
  return f;
}

const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = fuzzed()->member_bytes();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  FINANCE* f = fuzzed();
  std::vector<uint8_t> edited;
  if (load_edited_member(*f, seed_member(), data, size, edited)) {
    // What was read is written back byte for byte, and every ledger names its club.
    if (f->member_bytes() != edited) __builtin_trap();
    for (int32_t c = 0; c < db_club_count; ++c) {
      const CLUB_FINANCE* ledger = f->record_at(c);
      if (!ledger || ledger->club != c || ledger->board_state < 0 || ledger->board_state > 2) __builtin_trap();
      (void)ledger->financial_status();
    }
  }
  recorded_message_boxes().clear();
  return 0;
}
