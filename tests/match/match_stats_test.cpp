// The match statistics store: its rings of importance classes, the slot file and the
// saved index.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "comp/fixture.h"
#include "match/engine/event_list.h"
#include "match/match_record.h"
#include "platform/archive.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {
// A handler with an empty stored list: the store asks it only to store that list.
MATCH_EVENT_HANDLER* some_handler() {
  // Static storage starts zeroed and no constructor runs on it, so the all-zero bytes themselves
  // have to read as an empty list. The alignment keeps the cast pointer usable as a handler.
  alignas(16) static unsigned char storage[sizeof(MATCH_EVENT_HANDLER)];
  return reinterpret_cast<MATCH_EVENT_HANDLER*>(storage);
}

FIXTURE fixture_of(int32_t home, int32_t away, int8_t kind, int16_t round) {
  FIXTURE f = new_fixture();
  f.home_id = home;
  f.away_id = away;
  f.kind = kind;
  f.round_code = round;
  f.home_first_team = 1;
  f.day = 40;
  f.year = 2001;
  // With -1 the fixture has no slot yet; write_record picks one and writes it back here.
  f.match_number = -1;
  return f;
}

class MatchStats : public ::testing::Test {
 protected:
  TempDir dir;
  // Declared after dir because its initialiser uses dir.path(); members are built in order of
  // declaration, and a store made in a test body then finds the directory set.
  ScopedEnv temp{"KV3_TEMP", dir.path()};
  std::string slot_file() const { return dir.file(MATCH_STATS_FILE); }
};
}  // namespace

TEST_F(MatchStats, ANewStoreOfTenThousandKeepsFourRingsAndGrowsItsFileWithoutWriting) {
  MATCH_STATS_STORE store(nullptr, 10000);
  // The file has its full length of 3410 bytes a slot before any record is written.
  EXPECT_EQ(std::filesystem::file_size(slot_file()), 10000u * 3410u);
  EXPECT_EQ(+store.next_slot[0], 0);
  EXPECT_EQ(+store.next_slot[1], 2500);
  EXPECT_EQ(+store.next_slot[2], 5000);
  EXPECT_EQ(+store.next_slot[3], 7500);
  std::unique_ptr<MATCH_RECORD> r(new_match_record());
  // Kind 6, round 0: class 0. Its 2501st record goes back to slot 0.
  int32_t last = -1;
  // Class 0 owns slots 0 to 2499. The write at i = 2499 takes the last of them, and the one at i =
  // 2500 wraps to slot 0 instead of running into class 1's slot 2500.
  for (int i = 0; i < 2501; ++i) {
    FIXTURE f = fixture_of(i, i + 1, 6, 0);
    ASSERT_EQ(store.write_record(&f, r.get(), some_handler()), 1);
    last = f.match_number;
    if (i == 2499) {
      EXPECT_EQ(last, 2499);
    }
  }
  EXPECT_EQ(last, 0);
  EXPECT_EQ(+store.next_slot[0], 1);
  // Slot 0 first held clubs 0 and 1; its key now names the pair that overwrote them.
  EXPECT_EQ(store.is_match_of(0, 2500, 2501, 40, 2001), 1);
  EXPECT_EQ(+store.next_slot[3], 7500);
}

TEST_F(MatchStats, RecordsGoToTheQuarterOfTheirClassAndAWrittenFixtureKeepsItsSlot) {
  MATCH_STATS_STORE store(nullptr, 8);
  std::unique_ptr<MATCH_RECORD> r(new_match_record());
  // With 8 slots, slot / 2 gives the class. The round matters as well as the kind: kind 6 goes to
  // class 0 in round 150 but to class 1 in round 99, where it is the third record and so wraps
  // from slot 3 to slot 2.
  struct Case {
    int8_t kind;
    int16_t round;
    int32_t slot;
  } cases[] = {{1, 0, 6}, {5, 0, 2}, {9, 0, 3}, {6, 150, 0}, {6, 99, 2}, {8, 122, 1}, {8, 99, 3}, {1, 0, 7}, {1, 0, 6}};
  // Each class cycles in its own two slots.
  for (const Case& c : cases) {
    FIXTURE f = fixture_of(1, 2, c.kind, c.round);
    ASSERT_EQ(store.write_record(&f, r.get(), some_handler()), 1);
    EXPECT_EQ(f.match_number, c.slot) << int(c.kind) << " " << c.round;
  }
  FIXTURE again = fixture_of(3, 4, 1, 0);
  // Slot 5 lies in class 2's quarter although kind 1 belongs to class 3: a valid slot already held
  // is reused whatever the class, and no ring moves on.
  again.match_number = 5;
  const int32_t before[4] = {store.next_slot[0], store.next_slot[1], store.next_slot[2], store.next_slot[3]};
  r->attendance = 12345;
  ASSERT_EQ(store.write_record(&again, r.get(), some_handler()), 1);
  EXPECT_EQ(again.match_number, 5);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(+store.next_slot[c], before[c]);
  std::unique_ptr<MATCH_RECORD> back(new_match_record());
  ASSERT_EQ(store.read_record(5, back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);
  EXPECT_EQ(store.is_match_of(5, 4, 3, 40, 2001), 1);
  BoxRecorder boxes;
  // A slot of -1 fails silently, while slot 8 and a null record raise a box each, which makes the
  // two counted below.
  EXPECT_EQ(store.read_record(-1, back.get()), 0);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(store.read_record(8, back.get()), 0);
  EXPECT_EQ(store.write_record(&again, nullptr, some_handler()), 0);
  EXPECT_EQ(boxes.count(), 2u);
  // A match played without commentary (the engine switched off) is stored all the same.
  EXPECT_EQ(store.write_record(&again, r.get(), nullptr), 1);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(MatchStats, AFixtureSlotOutsideTheStoreIsReportedAndTakesANewSlot) {
  MATCH_STATS_STORE store(nullptr, 8);
  std::unique_ptr<MATCH_RECORD> r(new_match_record());
  FIXTURE f = fixture_of(1, 2, 1, 0);
  f.match_number = 800000;
  BoxRecorder boxes;
  // The bad slot costs one box but not the record: the write succeeds in class 3's first slot, 6,
  // and its ring moves to 7.
  ASSERT_EQ(store.write_record(&f, r.get(), some_handler()), 1);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(f.match_number, 6);
  EXPECT_EQ(+store.next_slot[3], 7);
}

TEST_F(MatchStats, TheMemberRoundTripsByteExactAndAShortSlotFileLosesTheKeysItLacks) {
  const std::string save = dir.file("game.sav");
  std::vector<uint8_t> bytes;
  {
    MATCH_STATS_STORE store(nullptr, 8);
    std::unique_ptr<MATCH_RECORD> r(new_match_record());
    // The third write wraps onto slot 0, so that slot ends with clubs 2 and 9.
    for (int i = 0; i < 3; ++i) {
      FIXTURE f = fixture_of(i, 9, 6, 0);  // slots 0, 1, 0
      ASSERT_EQ(store.write_record(&f, r.get(), some_handler()), 1);
    }
    FIXTURE f = fixture_of(5, 6, 1, 0);  // slot 6
    ASSERT_EQ(store.write_record(&f, r.get(), some_handler()), 1);
    store.event_sequence = 77;
    ASSERT_EQ(store.save_to_disk(save.c_str()), 1);
    bytes = store.member_bytes();
  }
  // The 8 slots of the save win over the 10000 asked for here.
  MATCH_STATS_STORE loaded(save.c_str(), 10000);
  EXPECT_EQ(loaded.member_bytes(), bytes);
  EXPECT_EQ(+loaded.slot_count, 8);
  EXPECT_EQ(loaded.is_match_of(6, 5, 6, 40, 2001), 1);

  // The slot file was cut after slot 2: the keys of the slots it lost are cleared, and the
  // lost match is a damaged save.
  std::filesystem::resize_file(slot_file(), 3 * 3410);
  BoxRecorder boxes;
  MATCH_STATS_STORE shortened(save.c_str(), 10000);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(shortened.is_match_of(0, 2, 9, 40, 2001), 1);
  EXPECT_EQ(shortened.is_match_of(6, 5, 6, 40, 2001), 0);
  // Loading also grows the cut file from 3 slots back to 8.
  EXPECT_EQ(std::filesystem::file_size(slot_file()), 8u * 3410u);
}

TEST_F(MatchStats, DamagedMembersFailAndLeaveTheStoreAsItWas) {
  MATCH_STATS_STORE good(nullptr, 8);
  good.index[2] = {1, 2, 3, 2001};
  const std::vector<uint8_t> member = good.member_bytes();
  // Patches four bytes in a copy, so each damaged member differs from the valid one in a single
  // value.
  auto with = [&](std::size_t at, int32_t v) {
    std::vector<uint8_t> m = member;
    std::memcpy(m.data() + at, &v, 4);
    return m;
  };
  // The slot count takes 4 bytes and the eight keys 12 each, so the keys end at 100. The four next
  // slots follow at 100 to 115, then slot_count at 116.
  const std::size_t keys_end = 4 + 8 * 12;
  std::vector<std::vector<uint8_t>> damaged = {
      {},
      std::vector<uint8_t>(member.begin(), member.end() - 1),
      with(0, 0),
      with(0, 9),
      with(0, -3),
      with(keys_end + 16, 9),   // slot_count differs from slots
      with(keys_end + 4, 1),    // class 1's next slot inside class 0's quarter
      with(keys_end + 12, 8),   // class 3's next slot outside the store
  };
  // One byte too many must fail just as one too few does.
  std::vector<uint8_t> longer = member;
  longer.push_back(0);
  damaged.push_back(longer);
  // Four slots against the member's eight, so even a partly applied load would change the bytes
  // compared below.
  MATCH_STATS_STORE store(nullptr, 4);
  const std::vector<uint8_t> before = store.member_bytes();
  BoxRecorder boxes;
  for (const auto& m : damaged) {
    EXPECT_EQ(store.load_member(m.data(), m.size()), 0);
    EXPECT_EQ(store.member_bytes(), before);
  }
  EXPECT_EQ(boxes.count(), damaged.size());
  // After all the failures the same store still takes the valid member and becomes a store of
  // eight.
  EXPECT_EQ(store.load_member(member.data(), member.size()), 1);
  EXPECT_EQ(store.member_bytes(), member);
}
