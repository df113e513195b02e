// The saved game's "transfer.dat" from outside: edits laid over the member of a market
// with offers, a counter-proposal, ring entries, history, an agreed transfer, deferred
// payments and work permits, read by the transfer manager, whose offers, payments and
// permits are then walked and written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "transfer/transfer_manager.h"

namespace {
// Builds the market once and hands the same object to every run. An accepted load replaces its
// contents, so later runs start from what the last one left, not from these entries.
TRANSFER_MANAGER* fuzzed() {
  static TRANSFER_MANAGER* m = [] {
    create_transfer_manager();
    TRANSFER_MANAGER* t = transfer_manager;
    // Offers 1 and 4 share this one list, which names them both.
    auto group = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 4});
    for (const int32_t id : {1, 4}) {
      TRANSFER_OFFER o;
      o.id = id;
      o.serial = id;
      o.person = id;
      // The max keeps the modulo from dividing by zero when the world has no clubs.
      o.buying_club = id % std::max(db_club_count, 1);
      o.related_offers = group;
      if (id == 4) {
        o.exchange_players = {{2, 0, 3, 11}};
        o.negotiation = 0;
      }
      t->put_offer(o);
    }
    // The counter-proposal starts as a copy of offer 4, so it keeps id 4 and negotiation 0. That
    // matches slot 0 below, the two-way link the target checks after a load.
    TRANSFER_OFFER terms = *t->get_offer(4);
    terms.related_offers.reset();
    t->put_negotiation(0, terms);
    t->schedule_decision(t->get_offer(1), 2, 1);
    t->add_past_transfer(staff_at(3), club_at(1), club_at(2), PAST_TRANSFER_FEE, 1000, current_date);
    t->add_future_transfer(t->get_offer(1), current_date.add_days(9));
    t->free_transfer_list().push_back({5, 1, 100});
    t->instalments().push_back({1000, 1, 2, 5});
    t->sell_on_fees().push_back({20, 1, 2, 3});
    t->league_appearance_money().push_back({3, 5000, 10, 2});
    t->international_appearance_money().push_back({4, 7000, 20, 1});
    // Permits go in by ascending person, 2 then 7, the order the target demands of a loaded
    // member.
    t->work_permits().push_back({2, 3, 1, 1999, 0});
    t->work_permits().push_back({7, 0, 4, 2000, 0});
    STAFF_CONTRACT loan{};
    loan.person = 6;
    loan.club = 1;
    t->loan_contracts().push_back(loan);
    return t;
  }();
  return m;
}

// The bytes are taken once, on the first call, which comes before any load has touched the market.
// Each run therefore edits the same seed, whatever state the shared manager is in.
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
  // An odd first byte loads at the release-compensation version, an even one at the version just
  // below it, so both sides of that boundary are read.
  const int32_t version = (data[0] & 1) ? RELEASE_COMPENSATION_VERSION : RELEASE_COMPENSATION_VERSION - 1;
  std::vector<uint8_t> edited;
  // A refused member is compared with the earlier bytes inside the helper, so only accepted input
  // enters this branch.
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
    // Every payment names clubs of the world; every permit a person, in person order.
    auto club_ok = [](int32_t c) { return c >= 0 && c < db_club_count; };
    for (const INSTALMENT& r : m->instalments())
      if (!club_ok(r.payer) || !club_ok(r.payee)) __builtin_trap();
    for (const SELL_ON_FEE& r : m->sell_on_fees())
      if (!club_ok(r.owing_club) || !club_ok(r.owed_club)) __builtin_trap();
    // Both appearance-money lists hold the same record type, so one loop over their addresses
    // checks the two.
    for (const auto* money : {&m->league_appearance_money(), &m->international_appearance_money()})
      for (const APPEARANCE_MONEY& r : *money)
        if (!club_ok(r.owed_club)) __builtin_trap();
    int32_t last = -1;
    for (const WORK_PERMIT& w : m->work_permits()) {
      // Equal neighbours pass, so one person may hold several permits: 2, 2, 7 is accepted, while
      // 7, 2 traps.
      if (w.person < last || w.person >= db_staff_count) __builtin_trap();
      last = w.person;
      m->find_work_permit(staff_at(w.person));
      m->find_sell_on(staff_at(w.person));
    }
    // Payments run before the member is written, so the round trip below covers the state they
    // leave.
    m->pay_monthly_installments();
    // A filled negotiation slot must name an existing offer whose own negotiation field points
    // back to that slot.
    for (int32_t i = 0; i < m->negotiation_table_size(); ++i)
      if (const TRANSFER_OFFER* n = m->get_negotiation(i))
        if (!m->get_offer(n->id) || m->get_offer(n->id)->negotiation != i) __builtin_trap();
    const std::vector<uint8_t> again = m->member_bytes();
    // The reload uses the release-compensation version even when the input was read as the older
    // one, because the comparison is of newly written bytes. Writing once more must give identical
    // bytes.
    if (!m->load_member(again.data(), again.size(), RELEASE_COMPENSATION_VERSION)) __builtin_trap();
    if (m->member_bytes() != again) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
