// The shortlists' store: the pursuit index and its counts, the entry changes, the
// interested clubs, and the save block of every version.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "comp/comp_world.h"
#include "platform/llist.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {
class ShortlistStoreTest : public CompWorld {
 protected:
  static constexpr int kPerson = 45;  // no club
  void SetUp() override {
    CompWorld::SetUp();
    ASSERT_TRUE(allocate_staff_runtime(kPeople));
    db_staff[kPerson].value = 1000;
  }
  void TearDown() override {
    free_staff_runtime();
    CompWorld::TearDown();
  }
  STAFF* person(int i) { return &db_staff[i]; }
  int count(int i) { return staff_runtime_of(i)->flags & 0x0F; }
  // Gives the club's table a fresh age, a first budget above the person's value and the
  // person as candidate of its first player slot, with an offer.
  SHORTLIST_ENTRY* pursue(int c, int p) {
    list.add_pursuit(person(p), club(c));
    list.set_squad_urgency(club(c), 0);
    list.set_club_state(club(c), 1);
    SHORTLIST_ENTRY* t = list.table(club(c));
    t[0].budget = 5000;
    t[3].candidate = p;
    t[3].offer = 77;
    t[3].flags |= 1;
    return &t[3];
  }
  std::vector<int32_t> interested(int p, int stale, int mode) {
    LLIST l{};
    l.init();
    list.get_interested_clubs(person(p), &l, stale, mode, 0);
    std::vector<int32_t> clubs;
    l.rewind();
    while (const auto* pair = static_cast<const int32_t*>(l.next())) clubs.push_back(pair[1]);
    l.clear();
    return clubs;
  }
  SHORTLIST_MANAGER list;
};

TEST_F(ShortlistStoreTest, PursuitArraysStayMirroredAndTheCountSaturates) {
  std::mt19937 random(84);
  std::set<std::pair<int, int>> model;
  std::vector<int> counts(kPeople, 0);
  for (int step = 0; step < 3000; ++step) {
    const int p = static_cast<int>(random() % 6) + 45, c = static_cast<int>(random() % 18);  // no clubs; club 0 is the human's
    if (random() % 3) {
      const bool fresh = model.insert({p, c}).second;
      list.add_pursuit(person(p), club(c));
      if (fresh && c != 0) counts[p] = std::min(counts[p] + 1, 15);
    } else {
      const bool had = model.erase({p, c}) > 0;
      list.update_entry(person(p), club(c), 3, 2);
      if (had && c != 0) counts[p] = std::max(counts[p] - 1, 0);
    }
    ASSERT_EQ(list.pursuits_by_person().size(), model.size());
  }
  const auto& a = list.pursuits_by_person();
  const auto& b = list.pursuits_by_club();
  std::vector<std::pair<int, int>> by_person, by_club, wanted(model.begin(), model.end());
  for (const PURSUIT& x : a) by_person.push_back({+x.person, +x.club});
  for (const PURSUIT& x : b) by_club.push_back({+x.club, +x.person});
  EXPECT_EQ(by_person, wanted);
  EXPECT_TRUE(std::is_sorted(by_club.begin(), by_club.end()));
  EXPECT_EQ(by_club.size(), wanted.size());
  for (int p = 45; p < 51; ++p) EXPECT_EQ(count(p), counts[p]) << p;

  // Seventeen computer clubs pursue one person: his count stops at 15, and one less is 14.
  for (int c = 1; c < 18; ++c) list.add_pursuit(person(30), club(c));
  list.add_pursuit(person(30), club(5));
  EXPECT_EQ(count(30), 15);
  list.update_entry(person(30), club(5), 3, 2);
  EXPECT_EQ(count(30), 14);
  EXPECT_TRUE(list.is_pursuing(person(30), nullptr));
  EXPECT_FALSE(list.is_pursuing(person(30), club(5)));
  std::vector<const STAFF*> pursued;
  const auto at_six = std::count_if(model.begin(), model.end(), [](const auto& m) { return m.second == 6; });
  EXPECT_EQ(list.get_club_pursuits(club(6), &pursued), at_six + 1);
  EXPECT_EQ(pursued.size(), static_cast<std::size_t>(at_six + 1));
}

TEST_F(ShortlistStoreTest, EntryKindsChangeTheSlotAndThePairs) {
  struct Case {
    int kind;
    int32_t candidate, incumbent, offer;
    bool loan, pair_kept, stale;
    int wait_days;  // from today; 0 unchanged
  };
  const Case cases[] = {
      {1, -1, -1, -1, false, false, false, 0},
      {2, kPerson, kPerson, -1, true, false, true, 120},
      {3, -1, -1, -1, true, false, false, -120},
      {4, -1, -1, -1, true, true, false, -120},
      {5, kPerson, kPerson, -1, true, false, true, 14},
  };
  for (const Case& t : cases) {
    SHORTLIST_MANAGER fresh;
    std::swap(list, fresh);
    SHORTLIST_ENTRY* e = pursue(2, kPerson);
    e->incumbent = t.kind == 2 || t.kind == 5 ? -1 : kPerson;
    const DATE before = e->wait_until;
    EXPECT_TRUE(list.update_entry(person(kPerson), club(2), t.kind, 0));
    EXPECT_EQ(+e->candidate, t.candidate) << t.kind;
    EXPECT_EQ(+e->incumbent, t.incumbent) << t.kind;
    EXPECT_EQ(+e->offer, t.offer) << t.kind;
    EXPECT_EQ((e->flags & 1) != 0, t.loan) << t.kind;
    EXPECT_EQ(list.is_pursuing(person(kPerson), club(2)), t.pair_kept) << t.kind;
    EXPECT_EQ(list.header(club(2))->age == 100, t.stale) << t.kind;
    const DATE wait = e->wait_until;
    if (t.wait_days)
      EXPECT_EQ(wait.days_between(current_date), t.wait_days) << t.kind;
    else
      EXPECT_TRUE(wait.same_day_as(before)) << t.kind;
  }
  // Staff slots only (which 1) leave the player slot alone.
  SHORTLIST_ENTRY* e = pursue(3, kPerson);
  list.update_entry(person(kPerson), club(3), 3, 1);
  EXPECT_EQ(+e->candidate, kPerson);
}

TEST_F(ShortlistStoreTest, KindFourVisitsThePursuersAndWithHisOwnClubKeepsItsPair) {
  SHORTLIST_ENTRY* a = pursue(2, kPerson);
  SHORTLIST_ENTRY* b = pursue(3, kPerson);
  list.update_entry(person(kPerson), nullptr, 4, 2);
  EXPECT_EQ(+a->candidate, -1);
  EXPECT_EQ(+b->candidate, -1);
  EXPECT_FALSE(list.is_pursuing(person(kPerson), nullptr));

  // His own club 4: its slot loses him as incumbent and candidate; its pair stays, as it
  // is his own club (and is not among the interested clubs).
  person(kPerson)->club = 4;
  SHORTLIST_ENTRY* own = pursue(4, kPerson);
  own->incumbent = kPerson;
  SHORTLIST_ENTRY* other = pursue(5, kPerson);
  list.update_entry(person(kPerson), club(4), 4, 2);
  EXPECT_EQ(+own->candidate, -1);
  EXPECT_EQ(+own->incumbent, -1);
  EXPECT_EQ(+other->candidate, -1);
  EXPECT_TRUE(list.is_pursuing(person(kPerson), club(4)));
  EXPECT_FALSE(list.is_pursuing(person(kPerson), club(5)));
}

TEST_F(ShortlistStoreTest, InterestedClubsAreFreshRichEnoughAndNotHisOwn) {
  pursue(2, kPerson);
  pursue(3, kPerson);
  pursue(6, kPerson);
  list.table(club(6))[0].budget = 1000;  // not above his value
  list.set_squad_urgency(club(3), 100);  // stale
  for (const int mode : {2, 3}) {
    EXPECT_EQ(interested(kPerson, 0, mode), (std::vector<int32_t>{2})) << mode;
    EXPECT_EQ(interested(kPerson, 1, mode), (std::vector<int32_t>{2, 3})) << mode;
  }
  person(kPerson)->club = 2;
  EXPECT_EQ(interested(kPerson, 1, 3), (std::vector<int32_t>{3}));
  list.refresh_person(person(kPerson), 1);
  EXPECT_EQ(list.header(club(3))->age, 100);
  EXPECT_EQ(+list.table(club(3))[3].offer, -1);
  EXPECT_EQ(+list.table(club(2))[3].offer, 77);  // his own club is not among them
}

TEST_F(ShortlistStoreTest, SquadRolesFiveAndSixAreForTheUnder24s) {
  struct Case {
    int age, role;
    bool allowed;
  };
  for (const Case& t : {Case{23, 5, true}, Case{23, 6, true}, Case{24, 5, false}, Case{24, 6, false}, Case{24, 4, true},
                        Case{35, 1, true}})
  {
    person(1)->age = static_cast<int16_t>(t.age);
    EXPECT_EQ(SHORTLIST_MANAGER::squad_role_allowed(person(1), t.role), t.allowed) << t.age << ' ' << t.role;
  }
  BoxRecorder boxes;
  EXPECT_FALSE(SHORTLIST_MANAGER::squad_role_allowed(seat(), 1));
  EXPECT_EQ(boxes.count(), 1u);
}

// The block of a version, built by hand: pairs, the old extra block, the group counts,
// the lists, the headers and the tables (old ones of 25 entries of 36 bytes).
struct BLOCK {
  std::vector<uint8_t> bytes;
  template <class T>
  void put(const T& v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    bytes.insert(bytes.end(), p, p + sizeof v);
  }
};

std::vector<uint8_t> old_block(int32_t version, int clubs, int32_t candidate, uint8_t slot) {
  BLOCK b;
  b.put(int32_t{1});
  b.put(PURSUIT{7, 2});
  if (version <= 253973) {
    b.put(int32_t{2});
    b.bytes.insert(b.bytes.end(), 42, 0xAB);
  }
  const int groups = version <= 253974 ? 15 : 16;
  for (int g = 0; g < groups; ++g) b.put(int32_t{g == 3 ? 1 : 0});
  b.put(int32_t{1});
  b.put(NEED_LIST_ENTRY{5, 0, 900});  // list A of group 3
  b.put(NEED_LIST_ENTRY{5, 0, 20});   // list B of group 3
  for (int c = 0; c < clubs; ++c) b.put(CLUB_SHORTLIST{c == 2 ? 1u : 0u, 1, 0, 3, 7});
  const int entries = version < 253975 ? 25 : 40;
  for (int i = 0; i < entries; ++i) {
    if (version < 253975) {
      b.put(uint16_t{132});
      for (const int32_t v : {int32_t{10}, int32_t{20}, int32_t{30}, i == 0 ? candidate : -1, int32_t{-1}, int32_t{-1}})
        b.put(v);
      b.put(DATE{});
      b.put(i == 0 ? slot : uint8_t{static_cast<uint8_t>(i)});
      b.put(uint8_t{0xFF});
    } else {
      SHORTLIST_ENTRY e;
      clear_shortlist_entry(e);
      e.position = 132;
      e.candidate = i == 0 ? candidate : -1;
      e.slot = i == 0 ? slot : static_cast<uint8_t>(i);
      b.put(e);
    }
  }
  return b.bytes;
}

TEST_F(ShortlistStoreTest, TheBlockRoundTripsAndOlderVersionsLoad) {
  pursue(2, kPerson);
  pursue(7, 12);
  list.table(club(9))[5].incumbent = 3;
  std::vector<uint8_t> first;
  list.save(first);
  SHORTLIST_MANAGER again;
  std::size_t used = 0;
  ASSERT_EQ(again.load(first.data(), first.size(), &used), 1);
  EXPECT_EQ(used, first.size());
  std::vector<uint8_t> second;
  again.save(second);
  EXPECT_EQ(first, second);

  for (const int32_t version : {253973, 253974, 253975, 254000}) {
    const std::vector<uint8_t> block = old_block(version, db_club_count, 12, 0);
    SHORTLIST_MANAGER loaded;
    ASSERT_EQ(loaded.load(block.data(), block.size(), &used, version), 1) << version;
    EXPECT_EQ(used, block.size()) << version;
    EXPECT_TRUE(loaded.is_pursuing(person(7), club(2)));
    ASSERT_NE(+loaded.header(club(2))->table, 0u);
    const SHORTLIST_ENTRY* t = loaded.table(club(2));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(+loaded.header(club(1))->table, 0u);  // a header without a table keeps none
    EXPECT_EQ(+t[0].kind, 11);
    EXPECT_EQ(+t[0].position, 132);
    EXPECT_EQ(+t[0].candidate, 12);
    EXPECT_EQ(+t[24].slot, 24);
    EXPECT_EQ(+t[0].flags, version < 253975 ? 0x3F : 0x1E) << version;
    EXPECT_EQ(+t[25].slot, version < 253975 ? 255 : 25) << version;  // new empty entries after the old 25
    EXPECT_EQ(+loaded.header(club(2))->standing, +club(2)->reputation);  // raised to the reputation
  }
}

TEST_F(ShortlistStoreTest, ADamagedBlockIsRefusedWhole) {
  const int32_t v = 254000;
  std::vector<uint8_t> good = old_block(v, db_club_count, 12, 0);
  std::size_t used = 0;
  struct Case {
    std::vector<uint8_t> block;
    int loaded;
  };
  std::vector<uint8_t> short_block(good.begin(), good.end() - 1);
  std::vector<uint8_t> capacity = good;
  const int32_t huge = kPeople + 1;
  std::memcpy(capacity.data() + 4 + 8 + 16 * 4, &huge, 4);
  std::vector<uint8_t> pair = good;
  const int32_t stranger = kPeople;
  std::memcpy(pair.data() + 4, &stranger, 4);
  const Case cases[] = {
      {good, 1},
      {short_block, 0},
      {old_block(v, db_club_count, 12, 40), 0},    // a slot byte outside 0..39 and 255
      {old_block(v, db_club_count, 12, 255), 1},
      {old_block(v, db_club_count - 1, 12, 0), 0},  // fewer headers than clubs
      {capacity, 0},
      {pair, 0},
      {std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F}, 0},
      // A candidate of nobody the game writes: past its reserved people, or below none (a
      // flipped byte once became nobody and the load went on).
      {old_block(v, db_club_count, kPeople + PEOPLE_HEADROOM, 0), 0},
      {old_block(v, db_club_count, -91, 0), 0},
  };
  for (const Case& t : cases) {
    SHORTLIST_MANAGER loaded;
    loaded.add_pursuit(person(1), club(3));
    EXPECT_EQ(loaded.load(t.block.data(), t.block.size(), &used, v), t.loaded) << t.block.size();
    EXPECT_EQ(loaded.is_pursuing(person(1), club(3)), !t.loaded) << "a refused block leaves the manager as it was";
  }
  // A candidate of the reserved people past the table becomes nobody.
  const std::vector<uint8_t> block = old_block(v, db_club_count, kPeople + 5, 0);
  SHORTLIST_MANAGER loaded;
  ASSERT_EQ(loaded.load(block.data(), block.size(), &used, v), 1);
  EXPECT_EQ(+loaded.table(club(2))[0].candidate, -1);
}
}  // namespace
