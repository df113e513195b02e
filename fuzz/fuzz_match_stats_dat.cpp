// The saved game's "match_stats.dat" from outside: edits laid over the member of a small
// store with a few records written, read by the store; a loaded index answers its
// look-ups over every slot and is written again unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "comp/fixture.h"
#include "fuzz/fuzz_support.h"
#include "match/match_record.h"
#include "platform/failure.h"

namespace {
MATCH_EVENT_HANDLER* some_handler() {
  alignas(16) static unsigned char storage[16];
  return reinterpret_cast<MATCH_EVENT_HANDLER*>(storage);
}

const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = [] {
    MATCH_STATS_STORE store(nullptr, 16);
    std::unique_ptr<MATCH_RECORD> r(new_match_record());
    for (int i = 0; i < 6; ++i) {
      FIXTURE f = new_fixture();
      f.home_id = i;
      f.away_id = i + 1;
      f.kind = static_cast<int8_t>(i % 2 ? 1 : 5);
      f.home_first_team = 1;
      store.write_record(&f, r.get(), some_handler());
    }
    store.event_sequence = 3;
    return store.member_bytes();
  }();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_folder();
  set_message_box_sink(MessageBoxSink::record);
  MATCH_STATS_STORE store(4);
  std::vector<uint8_t> edited;
  if (load_edited_member(store, seed_member(), data, size, edited)) {
    for (int32_t s = 0; s < store.slot_count; ++s) {
      const STORED_MATCH_KEY k = store.index[static_cast<std::size_t>(s)];
      if (!store.is_match_of(s, k.home, k.away, k.day, k.year)) __builtin_trap();
    }
    if (store.member_bytes() != edited) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
