// The saved game's "transfer.dat" from outside: edits laid over the member of a market
// with offers, a counter-proposal, ring entries, history and an agreed transfer, read by
// the transfer manager, whose offers are then walked and written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "transfer/transfer_manager.h"

namespace {
TRANSFER_MANAGER* fuzzed() {
  static TRANSFER_MANAGER* m = [] {
    create_transfer_manager();
    TRANSFER_MANAGER* t = transfer_manager;
    auto group = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 4});
    for (const int32_t id : {1, 4}) {
      TRANSFER_OFFER o;
      o.id = id;
      o.serial = id;
      o.person = id;
      o.buying_club = id % std::max(db_club_count, 1);
      o.related_offers = group;
      if (id == 4) {
        o.exchange_players = {{2, 0, 3, 11}};
        o.negotiation = 0;
      }
      t->put_offer(o);
    }
    TRANSFER_OFFER terms = *t->get_offer(4);
    terms.related_offers.reset();
    t->put_negotiation(0, terms);
    t->schedule_decision(t->get_offer(1), 2, 1);
    t->add_past_transfer(staff_at(3), club_at(1), club_at(2), PAST_TRANSFER_FEE, 1000, current_date);
    t->add_future_transfer(t->get_offer(1), current_date.add_days(9));
    t->free_transfer_list().push_back({5, 1, 100});
    STAFF_CONTRACT loan{};
    loan.person = 6;
    loan.club = 1;
    t->loan_contracts().push_back(loan);
    return t;
  }();
  return m;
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
  TRANSFER_MANAGER* m = fuzzed();
  const int32_t version = (data[0] & 1) ? RELEASE_COMPENSATION_VERSION : RELEASE_COMPENSATION_VERSION - 1;
  std::vector<uint8_t> edited;
  if (load_edited_member(*m, seed_member(), data + 1, size - 1, edited,
                         [&](const uint8_t* bytes, size_t length) { return m->load_member(bytes, length, version); })) {
    // Every offer sits in the slot its id names, and its group and exchange read cleanly.
    for (int32_t i = 0; i < m->offer_table_size(); ++i) {
      const TRANSFER_OFFER* o = m->get_offer(i);
      if (!o) continue;
      if (o->id != i) __builtin_trap();
      if (o->related_offers)
        for (const int32_t id : *o->related_offers)
          if (id < 0 || id >= m->offer_table_size()) __builtin_trap();
      m->get_staff_offers(staff_at(o->person));
      TRANSFER_MANAGER::is_offer_finished(o);
    }
    for (int32_t i = 0; i < m->negotiation_table_size(); ++i)
      if (const TRANSFER_OFFER* n = m->get_negotiation(i))
        if (!m->get_offer(n->id) || m->get_offer(n->id)->negotiation != i) __builtin_trap();
    const std::vector<uint8_t> again = m->member_bytes();
    if (!m->load_member(again.data(), again.size(), RELEASE_COMPENSATION_VERSION)) __builtin_trap();
    if (m->member_bytes() != again) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
