// "transfer.dat": the market written and read back, its layout's edges, and members that
// are refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "contracts/contract_manager.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"

namespace {

// Writes the transfer market to bytes with member_bytes(), reads it back with load_member() and
// compares the results. The tests build a market by hand, often through fill(), then check bytes
// at fixed offsets, alter them, or load them as an older version. Saving and loading go through
// the same manager, so a refused load is checked by saving again and comparing with the earlier
// bytes. Many offsets are sums of record sizes, so a change to the layout or to fill() has to be
// carried into them.
class TransferMember : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(100, 2001);
    time_slot = 0;
    create_transfer_manager();
  }
  void TearDown() override {
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  // Serial and fee follow the id, 117 and 250017 for offer 17, so a record that comes back in the
  // wrong slot shows up.
  static TRANSFER_OFFER offer(int32_t id, int32_t person, int32_t buyer) {
    TRANSFER_OFFER o;
    o.id = id;
    o.serial = 100 + id;
    o.person = person;
    o.buying_club = buyer;
    o.fee = 250000 + id;
    return o;
  }
  // A market with every kind of record: a related group of three, part-exchange players,
  // a counter-proposal, ring entries, history, an agreed transfer, payments, a release, a
  // permit and a loan contract under negotiation.
  void fill() {
    // The three offers point to this same list. Their ids are also their slots, so the table has
    // 31 slots and the ones between stay empty.
    auto group = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 17, 30});
    for (const int32_t id : {2, 17, 30}) {
      TRANSFER_OFFER o = offer(id, 5, id % 6);
      o.related_offers = group;
      if (id == 17) {
        o.exchange_players = {{7, 2, 3, 11}, {8, 0, 5, 11}};
        o.negotiation = 4;
      }
      transfer_manager->put_offer(o);
    }
    // Linked both ways: these terms carry id 17 and sit in slot 4, the number offer 17 holds in
    // negotiation. The fee differs from the offer's 250017, so the two cannot be mistaken for each
    // other.
    TRANSFER_OFFER terms = offer(17, 5, 5);
    terms.fee = 400000;
    transfer_manager->put_negotiation(4, terms);
    transfer_manager->schedule_decision(transfer_manager->get_offer(2), 3, 1);
    transfer_manager->add_past_transfer(person(3), club(1), club(2), PAST_TRANSFER_FEE, 90000, current_date);
    transfer_manager->add_future_transfer(transfer_manager->get_offer(30), current_date.add_days(40));
    transfer_manager->sell_on_fees().push_back({20, 1, 2, 5});
    transfer_manager->league_appearance_money().push_back({5, 1000, 10, 2});
    transfer_manager->instalments().push_back({1000, 1, 2, 12});
    transfer_manager->free_transfer_list().push_back({9, 1, 5000});
    transfer_manager->work_permits().push_back({11, 3, 1, 2001, 0});
    STAFF_CONTRACT loan{};
    loan.person = 12;
    loan.club = 3;
    transfer_manager->loan_contracts().push_back(loan);
  }
  // Gives 1 when the member is taken and 0 when it is refused.
  int load(const std::vector<uint8_t>& bytes, int32_t version = RELEASE_COMPENSATION_VERSION) {
    return transfer_manager->load_member(bytes.data(), bytes.size(), version);
  }
  // Copies with memcpy because the offsets need not be aligned for a 32-bit read. The four bytes
  // from at have to lie inside b.
  static int32_t i32(const std::vector<uint8_t>& b, std::size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
  }
  static void put32(std::vector<uint8_t>& b, std::size_t at, int32_t v) { std::memcpy(b.data() + at, &v, sizeof v); }
  // Where the items after the offer tables begin.
  static constexpr std::size_t kRingAt = 16;
  static constexpr std::size_t kRingBytes = 300;
  // The shortlists' block: no pairs, the need lists of the world's people, the headers.
  std::size_t shortlist_bytes() const {
    const SHORTLIST_MANAGER* lists = transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr;
    std::size_t listed = 0;
    // Each need list counts twice at 12 bytes an entry, so a list of 3 adds 72 bytes. Without a
    // manager the sum stays 0.
    for (int g = 0; lists && g < NEED_GROUPS; ++g) listed += 2 * lists->need_list(g, 0).size();
    return 4 + 64 + 4 + 12 * listed + 9 * static_cast<std::size_t>(db_club_count);
  }
};

TEST_F(TransferMember, ANewGameWritesEmptyTablesAndLoadsWithoutOne) {
  const std::vector<uint8_t> bytes = transfer_manager->member_bytes();
  EXPECT_EQ(i32(bytes, 0), 0);
  EXPECT_EQ(i32(bytes, 4), 0);
  // Every one of the 150 lists is written though empty: 300 zero bytes.
  for (std::size_t i = kRingAt; i < kRingAt + kRingBytes; ++i) ASSERT_EQ(bytes[i], 0) << i;
  // No loan contract under negotiation: a 16-bit 0 ends the member.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[bytes.size() - 1] | bytes[bytes.size() - 2], 0);
  // Staff, club and need-list sizes are read from the world, so the sum follows whatever
  // PeopleWorld sets up.
  const std::size_t expected = 16 + kRingBytes + 1 + 8 + 1 + shortlist_bytes() + 4 + 4 + 4 +
                               8 * static_cast<std::size_t>(db_staff_count) + 2 + 4 + 4 + 4 +
                               16 * static_cast<std::size_t>(db_club_count) + 2 + 4 + 2;
  EXPECT_EQ(bytes.size(), expected);
  ASSERT_EQ(load(bytes), 1);
  EXPECT_EQ(transfer_manager->offer_table_size(), 0);
  EXPECT_TRUE(transfer_manager->loan_contracts().empty());
}

TEST_F(TransferMember, TablesComeBackInTheirSlotsCutAfterTheLastOccupiedOne) {
  fill();
  // Slot 39 taken and given up again: the last 9 of 40 slots are empty.
  transfer_manager->put_offer(offer(39, 6, 1));
  transfer_manager->remove_offer(39);
  // Giving up an offer empties its slot but does not shrink the table in memory; the cut happens
  // on saving.
  ASSERT_EQ(transfer_manager->offer_table_size(), 40);
  const std::vector<uint8_t> bytes = transfer_manager->member_bytes();
  // The highest occupied slot is 30, so 31 slots are written and 31 to 39 are dropped.
  EXPECT_EQ(i32(bytes, 0), 31);
  EXPECT_EQ(i32(bytes, 4), 3);
  ASSERT_EQ(load(bytes), 1);
  EXPECT_EQ(transfer_manager->offer_table_size(), 31);
  for (const int32_t id : {2, 17, 30}) {
    const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
    ASSERT_NE(o, nullptr) << id;
    EXPECT_EQ(o->id, id);
    EXPECT_EQ(o->fee, 250000 + id);
    // One list, shared by the group, holding all three.
    ASSERT_NE(o->related_offers, nullptr);
    // Compares the pointers, not the contents: after loading, the group must share one list again
    // instead of holding three equal copies.
    EXPECT_EQ(o->related_offers, transfer_manager->get_offer(2)->related_offers);
    EXPECT_EQ(*o->related_offers, (std::vector<int32_t>{2, 17, 30}));
  }
  EXPECT_EQ(transfer_manager->get_offer(17)->exchange_players.size(), 2u);
  // The counter-proposal is where its offer says.
  const TRANSFER_OFFER* n = transfer_manager->get_negotiation(4);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->id, 17);
  EXPECT_EQ(n->fee, 400000);
  EXPECT_EQ(transfer_manager->negotiation_table_size(), 5);
  // Saved again, byte for byte.
  EXPECT_EQ(transfer_manager->member_bytes(), bytes);
}

TEST_F(TransferMember, AnOfferAloneIsItsBlockAndTwoZeroCounts) {
  transfer_manager->put_offer(offer(0, 5, 1));
  const std::vector<uint8_t> with = transfer_manager->member_bytes();
  transfer_manager->clear_offers();
  const std::vector<uint8_t> without = transfer_manager->member_bytes();
  // The table's size and count are written with or without an offer, so the difference is the
  // offer alone.
  EXPECT_EQ(with.size() - without.size(), 69u);
}

TEST_F(TransferMember, OlderSavesHoldShortReleasesWhoseCompensationIsWorkedOutLater) {
  transfer_manager->free_transfer_list().push_back({9, 1, 5000});
  const std::vector<uint8_t> now = transfer_manager->member_bytes();
  ASSERT_EQ(load(now, RELEASE_COMPENSATION_VERSION), 1);
  EXPECT_EQ(+transfer_manager->free_transfer_list().at(0).compensation, 5000);
  // The same release in a save of 253954: 5 bytes, the compensation to work out.
  std::vector<uint8_t> old = now;
  const std::size_t tail = 4 + 14 * 0 + 2;  // permits count, loan contracts count
  // Counted from the end: 6 bytes of counts, then the 9 bytes of the one release. Cutting its last
  // 4 bytes, the compensation, leaves the older 5-byte form.
  const std::size_t release_at = old.size() - tail - 9;
  old.erase(old.begin() + static_cast<std::ptrdiff_t>(release_at + 5),
            old.begin() + static_cast<std::ptrdiff_t>(release_at + 9));
  ASSERT_EQ(load(old, RELEASE_COMPENSATION_VERSION - 1), 1);
  ASSERT_EQ(transfer_manager->free_transfer_list().size(), 1u);
  EXPECT_EQ(+transfer_manager->free_transfer_list()[0].person, 9);
  // The older form has no amount to read, so -1 marks it as still to be worked out; 0 would look
  // like a real sum.
  EXPECT_EQ(+transfer_manager->free_transfer_list()[0].compensation, -1);
}

TEST_F(TransferMember, SavingRecountsTheNegotiations) {
  fill();
  const std::vector<uint8_t> bytes = transfer_manager->member_bytes();
  // The offers: two of 69 bytes and three related ids, one with two exchange entries too.
  const std::size_t negotiations_at = 8 + 81 + 95 + 81;
  // Slot 4 is the only one filled, so the table size is 5 and the count after it is 1.
  EXPECT_EQ(i32(bytes, negotiations_at), 5);
  EXPECT_EQ(i32(bytes, negotiations_at + 4), 1);
  ASSERT_EQ(load(bytes), 1);
  EXPECT_EQ(transfer_manager->negotiation_count(), 1);
}

TEST_F(TransferMember, DamagedMembersAreRefusedWhole) {
  fill();
  const std::vector<uint8_t> good = transfer_manager->member_bytes();
  // The first offer (slot 2) starts at byte 8: its id at 8 + 32, its negotiation at 8 + 40.
  const std::size_t first = 8;
  const std::size_t offer_bytes = 69 + 3 * 4;  // its related ids
  const std::size_t second = first + offer_bytes;
  // The offers end at 265, and the negotiation table's own size and count take 8 more, so its
  // first record is at 273.
  const std::size_t negotiation = 8 + 81 + 95 + 81 + 8;
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // The offer table has slots 0 to 30, so 31 is the first id out of range. Id 2 in the second
  // offer collides with the first; in the negotiation it names an offer that holds none, and 3
  // names an empty slot. Slot 9 lies outside the 5 negotiation slots. The lambdas capture the
  // offsets by reference, so those must outlive the table.
  const Case cases[] = {
      {"more offers than slots", [](std::vector<uint8_t>& b) { put32(b, 4, i32(b, 0) + 1); }},
      {"a negative table size", [](std::vector<uint8_t>& b) { put32(b, 0, -1); }},
      {"a table far beyond the member", [](std::vector<uint8_t>& b) { put32(b, 0, 1 << 30); }},
      {"a count beyond the member", [](std::vector<uint8_t>& b) { put32(b, 4, 1 << 24); }},
      {"an id outside the table", [&](std::vector<uint8_t>& b) { put32(b, first + 32, 31); }},
      {"a negative id", [&](std::vector<uint8_t>& b) { put32(b, first + 32, -1); }},
      {"two offers in one slot", [&](std::vector<uint8_t>& b) { put32(b, second + 32, 2); }},
      {"a related id outside the table", [&](std::vector<uint8_t>& b) { put32(b, first + 69 + 2, 40); }},
      {"a negotiation for an offer without one",
       [&](std::vector<uint8_t>& b) { put32(b, negotiation + 32, 2); }},
      {"a negotiation for an empty slot", [&](std::vector<uint8_t>& b) { put32(b, negotiation + 32, 3); }},
      {"a negotiation slot outside its table",
       [&](std::vector<uint8_t>& b) { put32(b, second + 40, 9); }},
      {"a cut member", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
      {"a member one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
      {"a byte too many", [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"an empty member", [](std::vector<uint8_t>& b) { b.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bad = good;
    c.damage(bad);
    BoxRecorder boxes;
    EXPECT_EQ(load(bad), 0);
    EXPECT_EQ(boxes.count(), 1u);
    // Nothing of it was taken.
    EXPECT_EQ(transfer_manager->member_bytes(), good);
  }
}

TEST_F(TransferMember, TheRingPositionAndSlotAreChecked) {
  const std::vector<uint8_t> good = transfer_manager->member_bytes();
  // The market is empty here, so the position is at 316 and the slot at 325.
  const std::size_t index_at = 16 + kRingBytes, slot_at = index_at + 1 + 8;
  // Values just outside each range, 0 to 49 and 0 to 2; -1 is stored as the byte 255. The ranges
  // fit the 150 lists, 50 * 3.
  for (const auto& [at, value] : {std::pair{index_at, 50}, {index_at, -1}, {slot_at, 3}, {slot_at, -1}}) {
    std::vector<uint8_t> bad = good;
    bad[at] = static_cast<uint8_t>(value);
    BoxRecorder boxes;
    EXPECT_EQ(load(bad), 0) << at << " " << value;
  }
  std::vector<uint8_t> fine = good;
  // The highest values allowed, so the limits are shown to be inclusive.
  fine[index_at] = 49;
  fine[slot_at] = 2;
  EXPECT_EQ(load(fine), 1);
  EXPECT_EQ(transfer_manager->decision_index(), 49);
  EXPECT_EQ(transfer_manager->current_time(), 2);
}

}  // namespace
