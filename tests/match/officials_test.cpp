/*
 * Checks how referees are graded, picked, marked, stored and pooled, using small hand-made tables
 * in place of the world database. The manager reads that database through globals, so tests that
 * need tables save the pointers and counts, point them at their own data and put them back at the
 * end. A nation's referees form one contiguous range of the officials table, given by a first
 * index and a count, and the picks and pool checks rest on that range. The manager's season and
 * used-today entries go by the same table index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "comp/fixture.h"
#include "database/database.h"
#include "match/officials.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

// Two nations: nation 0 with referees 0..3, nation 1 with referee 4 alone.
class Officials : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_officials_ = db_officials;
    saved_official_count_ = db_official_count;
    saved_nations_ = db_nations;
    saved_nation_count_ = db_nation_count;
    saved_clubs_ = db_clubs;
    saved_club_count_ = db_club_count;
    saved_comp_count_ = db_comp_count;
    for (int i = 0; i < 5; ++i) {
      officials_[i] = {};
      officials_[i].id = i;
      officials_[i].nation = i < 4 ? 0 : 1;
      // Gives 4, 8, 12, 16 and 20, the spread the grade test expects to see as 4, 3, 3, 2, 1.
      officials_[i].values_36[1] = static_cast<uint8_t>(4 + 4 * i);
    }
    for (int i = 0; i < 2; ++i) {
      nations_[i] = {};
      nations_[i].id = i;
      clubs_[i] = {};
      clubs_[i].nation = i;
    }
    db_officials = officials_; db_official_count = 5;
    db_nations = nations_; db_nation_count = 2;
    db_clubs = clubs_; db_club_count = 2;
    db_comp_count = 0;
    // Built only once the globals point at the tables above: its grades are read from them without
    // any further call.
    manager_ = std::make_unique<OFFICIALS_MANAGER>();
    manager_->nations.assign(2, OFFICIALS_NATION{});
    // The second value is the number of referees and the third the index of the first, so nation 0
    // owns 0 to 3 and nation 1 just 4.
    manager_->nations[0] = {0, 4, 0, 0, 0, {}};
    manager_->nations[1] = {1, 1, 4, 0, 0, {}};
    fixture_ = new_fixture();
    fixture_.comp_id = -1;  // no competition: the home nation's referees
    fixture_.home_id = 0;
    fixture_.away_id = 1;
  }
  void TearDown() override {
    db_officials = saved_officials_; db_official_count = saved_official_count_;
    db_nations = saved_nations_; db_nation_count = saved_nation_count_;
    db_clubs = saved_clubs_; db_club_count = saved_club_count_;
    db_comp_count = saved_comp_count_;
  }

  OFFICIAL* saved_officials_ = nullptr;
  int32_t saved_official_count_ = 0;
  NATION* saved_nations_ = nullptr;
  int32_t saved_nation_count_ = 0;
  CLUB* saved_clubs_ = nullptr;
  int32_t saved_club_count_ = 0, saved_comp_count_ = 0;
  OFFICIAL officials_[5]{};
  NATION nations_[2]{};
  CLUB clubs_[2]{};
  std::unique_ptr<OFFICIALS_MANAGER> manager_;
  FIXTURE fixture_{};
};

TEST_F(Officials, GradesFromHarshness) {
  // Harshness 4, 8, 12, 16, 20.
  const uint8_t grades[5] = {4, 3, 3, 2, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(manager_->season[static_cast<std::size_t>(i)].grade, grades[i]) << i;
}

TEST_F(Officials, PicksFreeReferees) {
  std::vector<int32_t> picked;
  for (int k = 0; k < 4; ++k) {
    int32_t r = -1;
    ASSERT_TRUE(manager_->pick_referee(&fixture_, &r));
    // The unary plus yields a temporary number, so the macro binds no reference to the field
    // itself.
    EXPECT_EQ(+fixture_.referee, r);
    picked.push_back(r);
  }
  // The order of the picks is not part of the rule, so they are sorted before comparing.
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, (std::vector<int32_t>{0, 1, 2, 3}));  // no one twice while others are free
  // All used: the start referee again, still inside the range.
  int32_t r = -1;
  ASSERT_TRUE(manager_->pick_referee(&fixture_, &r));
  EXPECT_GE(r, 0);
  EXPECT_LE(r, 3);
  manager_->clear_used_today();
  EXPECT_EQ(std::count(manager_->used_today.begin(), manager_->used_today.end(), 1), 0);
}

TEST_F(Officials, PoolOfOneAlwaysGivesHim) {
  fixture_.home_id = 1;
  // From the second round on he is already marked as used, and must still be given rather than the
  // pick failing.
  for (int k = 0; k < 3; ++k) {
    int32_t r = -1;
    ASSERT_TRUE(manager_->pick_referee(&fixture_, &r));
    EXPECT_EQ(r, 4);
  }
}

TEST_F(Officials, NoRefereesNoPick) {
  manager_->nations[1] = {1, 0, REFEREE_NONE, 0, 0, {}};
  fixture_.home_id = 1;
  FailureLog quiet("officials test");
  // Starts at a value that is neither a valid index nor -1, so the check below proves that a
  // failed pick writes the result.
  int32_t r = 7;
  EXPECT_FALSE(manager_->pick_referee(&fixture_, &r));
  EXPECT_EQ(r, -1);
  EXPECT_EQ(+fixture_.referee, -1);
  fixture_.comp_id = -2;  // simulated statistics
  EXPECT_FALSE(manager_->pick_referee(&fixture_, &r));
}

TEST_F(Officials, MarksAddUp) {
  // The arguments are referee, red cards, yellow cards and mark: 3 + 2 yellows make 5, and marks 7
  // + 8 make 15, or 7.5 over two matches.
  manager_->record_referee_mark(2, 1, 3, 7);
  manager_->record_referee_mark(2, 0, 2, 8);
  manager_->record_referee_mark(5, 1, 1, 1);   // outside the table: ignored
  manager_->record_referee_mark(-1, 1, 1, 1);
  const OFFICIAL_SEASON& s = manager_->season[2];
  EXPECT_EQ(+s.matches, 2);
  EXPECT_EQ(+s.mark_sum, 15);
  EXPECT_EQ(+s.yellow_cards, 5);
  EXPECT_EQ(+s.red_cards, 1);
  EXPECT_FLOAT_EQ(+s.average_mark, 7.5f);
  manager_->reset_referee_season(2);
  EXPECT_EQ(+manager_->season[2].matches, 0);
  EXPECT_EQ(+manager_->season[2].grade, 3);  // the grade stays
}

TEST_F(Officials, MemberRoundTripsByteExact) {
  manager_->record_referee_mark(1, 1, 2, 6);
  manager_->used_today[3] = 1;
  const std::vector<uint8_t> bytes = manager_->member_bytes();
  // A 4-byte referee count, 16 bytes for each of 5 seasons, a 4-byte nation count, 146 bytes for
  // each of 2 nations and one used-today byte per referee: 385 in all.
  EXPECT_EQ(bytes.size(), 4u + 5 * 16 + 4 + 2 * 146 + 5);
  OFFICIALS_MANAGER other;
  ASSERT_EQ(other.load_member(bytes.data(), bytes.size()), 1);
  EXPECT_EQ(other.member_bytes(), bytes);
}

TEST_F(Officials, DamagedMembersFail) {
  const std::vector<uint8_t> good = manager_->member_bytes();
  // Overwrites four bytes in a copy of the good member; the length stays right, so only the value
  // can cause the refusal.
  auto with = [&good](std::size_t at, int32_t value) {
    std::vector<uint8_t> b = good;
    std::memcpy(b.data() + at, &value, 4);
    return b;
  };
  // Offset 88, where the first nation's record starts; its referee count is 4 bytes in and its
  // first index 8. A first index of 4 with 4 referees would reach 7, beyond the last index, 4.
  const std::size_t nations_at = 4 + 5 * 16 + 4;
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      std::vector<uint8_t>(good.begin(), good.end() - 1),      // short
      [&] { auto b = good; b.push_back(0); return b; }(),        // long
      with(0, 6),                                                 // referee count not the table's
      with(0, -1),
      with(4 + 5 * 16, 3),                                        // nation count not the world's
      with(nations_at + 8, 4),                                    // first referee past the table
      with(nations_at + 4, 9),                                    // too many referees
  };
  for (const auto& b : bad) {
    OFFICIALS_MANAGER other;
    // Taken before the load, so a refusal that came after some fields were already overwritten
    // would show.
    const auto before = other.member_bytes();
    FailureLog quiet("officials test");
    EXPECT_EQ(other.load_member(b.data(), b.size()), 0) << b.size();
    EXPECT_EQ(other.member_bytes(), before);  // nothing held changes
  }
}

TEST(OfficialsPools, EachNationKeepsItsBestAndSmallOnesAreToppedUp) {
  OFFICIAL* saved = db_officials;
  const int32_t saved_count = db_official_count;
  NATION* saved_nations = db_nations;
  const int32_t saved_nation_count = db_nation_count;
  const int32_t saved_comps = db_comp_count;
  NATION nations[3]{};
  for (int i = 0; i < 3; ++i) nations[i].id = i;
  nations[0].activity = 1;  // played
  nations[2].reputation = 3 * NATION_LEVEL_STEP;  // level 3
  // 70 referees of nation 0, 8 of nation 1, none of nation 2; every value already valid.
  auto* table = static_cast<OFFICIAL*>(std::malloc(78 * sizeof(OFFICIAL)));
  for (int i = 0; i < 78; ++i) {
    OFFICIAL o{};
    o.id = i;
    o.first_name = o.second_name = NO_LINK;
    o.nation = i < 70 ? 0 : 1;
    o.birth_date.set(10, 1970);
    o.values_30[0] = o.values_30[1] = 100;
    // Values rise with the index, so nation 0 holds 1 to 70; keeping the best 61 drops 1 to 9 and
    // leaves 10 as the lowest.
    o.values_30[2] = static_cast<int16_t>(1 + i);
    for (uint8_t& b : o.values_36) b = 10;
    table[i] = o;
  }
  db_officials = table;
  db_official_count = 78;
  db_nations = nations;
  db_nation_count = 3;
  db_comp_count = 0;
  OFFICIALS_MANAGER m;
  m.build_referee_pools();
  ASSERT_EQ(db_official_count, 61 + 6 + 3);
  ASSERT_EQ(m.nations.size(), 3u);
  EXPECT_EQ(+m.nations[0].referees, 61);
  EXPECT_EQ(+m.nations[1].referees, 6);
  EXPECT_EQ(+m.nations[2].referees, 3);  // the real number added
  // Ranges follow one another without gaps: 0, then 0 + 61 = 61, then 61 + 6 = 67.
  EXPECT_EQ(+m.nations[0].first, 0);
  EXPECT_EQ(+m.nations[1].first, 61);
  EXPECT_EQ(+m.nations[2].first, 67);
  for (int32_t i = 0; i < db_official_count; ++i) {
    // Ids must match the new places, since dropping referees shifts those behind them.
    EXPECT_EQ(+db_officials[i].id, i);
    if (i < 61) {
      EXPECT_GE(+db_officials[i].values_30[2], 10) << i;  // the 9 lowest of nation 0 are gone
    }
  }
  EXPECT_EQ(+db_officials[69].city, NO_LINK);  // generated referees live nowhere
  // Frees the table the global holds now, which need not be the one allocated above, before the
  // saved pointer goes back.
  std::free(db_officials);
  db_officials = saved;
  db_official_count = saved_count;
  db_nations = saved_nations;
  db_nation_count = saved_nation_count;
  db_comp_count = saved_comps;
}

TEST(RefereeAge, ABirthdayAddsTheYear) {
  OFFICIAL o{};
  o.birth_date.set(200, 1950);
  // Born on day 200 of 1950: on day 199 of 1996 he is 1996 - 1950 - 1 = 45, a day later 46. Days
  // count from 0, and the last two cases keep the age at 0 before the first birthday.
  const struct { int day, year, age; } cases[] = {{199, 1996, 45}, {200, 1996, 46}, {0, 1951, 0}, {364, 1950, 0}};
  for (const auto& c : cases) {
    DATE today;
    today.set(c.day, c.year);
    EXPECT_EQ(referee_age(o, today), c.age) << c.day << "/" << c.year;
  }
}

}  // namespace
