// The saved game's "news.dat" from outside: edits laid over a member with two seats'
// rings, one wrapped, read by the news store. A refused member leaves the store as it
// was; an accepted one is walked, marked and delivered to, and written back as it came.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "news/news.h"
#include "platform/failure.h"

namespace {
const STAFF* seat_manager(int seat) { return staff_at(seat_person_index(seat)); }

const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = [] {
    NEWS store;
    for (int k = 0; k < 130; ++k) {
      NEWS_ITEM item(k % 3 ? 26 : 2000, 0);
      item.set_param(0, k);
      store.add_for_manager(&item, seat_manager(k % 2 ? 0 : 5));
      if (k % 4 == 0) store.mark_read(seat_manager(0), item.key, 0);
    }
    return store.member_bytes();
  }();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  static NEWS store;
  std::vector<uint8_t> edited;
  if (load_edited_member(store, seed_member(), data, size, edited)) {
    if (store.member_bytes() != edited) __builtin_trap();
    for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
      const STAFF* m = seat_manager(seat);
      const std::vector<NEWS_ITEM> ring = store.copy_category(m, 0);
      if (ring.size() > NEWS_RING_SIZE) __builtin_trap();
      if (!ring.empty()) store.mark_read(m, ring.back().key, 0);
      NEWS_ITEM item(26, 0);
      store.add_for_manager(&item, m);
      int unread = 0;
      for (const NEWS_ITEM& it : store.copy_category(m, 0)) unread += it.read == 0;
      if (unread != store.count_unread(m, 0)) __builtin_trap();
    }
    const std::vector<uint8_t> again = store.member_bytes();
    if (!store.load_member(again.data(), again.size())) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
