// The stored match record's fresh state and the store's check that a slot still holds a
// given match.
#include <gtest/gtest.h>

#include <memory>

#include "match/match_record.h"
#include "support/boxes.h"

TEST(MatchRecord, ANewRecordHasEmptySheets) {
  // The caller owns the record that new_match_record returns, so a unique_ptr frees it.
  std::unique_ptr<MATCH_RECORD> r(new_match_record());
  EXPECT_EQ(+r->man_of_match, -1);
  EXPECT_EQ(+r->events[0].side, 255);
  for (const TEAM_SHEET& s : r->sheets)
    for (const TEAM_SHEET_ENTRY& e : s.entries) {
      EXPECT_EQ(+e.person, -1);
      EXPECT_EQ(+e.minute_on, SHEET_NEVER_ON);
      // The minute is cast to a signed byte first, so a stored 255 compares equal to -1.
      EXPECT_EQ(static_cast<int8_t>(e.minute_off), -1);
      EXPECT_TRUE(e.birth_date.same_day_as(DATE()));
    }
  EXPECT_TRUE(r->has_player_figures());
  EXPECT_FALSE(r->counts_for_totals());
  // One team figure on one sheet is enough to make the record count.
  r->sheets[0].passes = 300;
  EXPECT_TRUE(r->counts_for_totals());
}

TEST(MatchStatsStore, ASlotHoldsTheMatchOfTwoClubsOnADay) {
  MATCH_STATS_STORE store(8);
  // Eight slots split into four quarters of two, so class 1 starts at slot 2.
  EXPECT_EQ(+store.next_slot[1], 2);
  store.index[3] = {4, 9, 100, 2001};
  EXPECT_EQ(store.is_match_of(3, 4, 9, 100, 2001), 1);
  // The two clubs match in either order.
  EXPECT_EQ(store.is_match_of(3, 9, 4, 100, 2001), 1);
  EXPECT_EQ(store.is_match_of(3, 4, 8, 100, 2001), 0);
  EXPECT_EQ(store.is_match_of(3, 4, 9, 101, 2001), 0);
  EXPECT_EQ(store.is_match_of(-1, 4, 9, 100, 2001), 0);  // no slot: no box
  BoxRecorder boxes;
  // Slot 8 is one past the last, 7, and unlike -1 it is reported.
  EXPECT_EQ(store.is_match_of(8, 4, 9, 100, 2001), 0);
  EXPECT_EQ(boxes.count(), 1u);
}
