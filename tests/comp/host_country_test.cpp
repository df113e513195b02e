// Host countries on the keys world: the table of a new game, the hosts of an edition, the
// bidding and decision days with their news, the cycle of past editions, the hosts of the
// club finals and the temp file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comp/host_country.h"
#include "database/index_globals.h"
#include "platform/textutil.h"
#include "store_world.h"

namespace {

// Each test gets its own host table, built on a store world whose random generator has just been
// seeded with 1997. The seed comes before the construction, so that draws made while the table is
// built repeat from run to run.
class HostCountries : public StoreWorld {
 protected:
  void SetUp() override {
    create_store = false;
    StoreWorld::SetUp();
    seed_random(1997);
    hosts = std::make_unique<HOST_COUNTRY>();
  }
  void TearDown() override {
    // The table goes first, while the world it was built on still stands.
    hosts.reset();
    StoreWorld::TearDown();
  }
  // Finds an entry by competition and exact year, so an entry that serves every year is found only
  // by asking for year 0. The pointer leads into the table itself: writing through it changes the
  // table, and null means no such entry.
  HOST_ENTRY* entry(int32_t comp, int year) {
    for (HOST_ENTRY& e : hosts->entries)
      if (e.comp_id == comp && e.year == year) return &e;
    return nullptr;
  }
  static DATE day(int day_of_year, int year) {
    DATE d;
    d.set(day_of_year, year);
    return d;
  }
  std::unique_ptr<HOST_COUNTRY> hosts;
};

}  // namespace

TEST_F(HostCountries, TheTableOfANewGame) {
  ASSERT_EQ(hosts->entries.size(), static_cast<std::size_t>(HOST_TABLE_ENTRIES));
  // Neighbours in order are enough to show that the whole table is sorted; equal keys may stand
  // side by side.
  for (std::size_t i = 1; i < hosts->entries.size(); ++i)
    EXPECT_LE(compare_host_entries(hosts->entries[i - 1], hosts->entries[i]), 0);
  const HOST_ENTRY* cup2010 = entry(idx::FIFA_WORLD_CUP, 2010);
  ASSERT_NE(cup2010, nullptr);
  EXPECT_EQ(+cup2010->state, HOST_UNDECIDED);
  // The day is checked against a window and not a value: 190 - 35 = 155 up to 190 + 34 = 224, both
  // ends allowed.
  EXPECT_GE(+cup2010->decision_day, 190 - 35);
  EXPECT_LE(+cup2010->decision_day, 190 + 34);
  EXPECT_EQ(+cup2010->cycle, 32);
  const HOST_ENTRY* asian = entry(idx::ASIAN_CUP, 2004);
  ASSERT_NE(asian, nullptr);
  EXPECT_GE(+asian->decision_day, 262 - 35);
  EXPECT_EQ(+asian->state, HOST_FIXED);

  int32_t host = 0, cohost = 0;
  // Undecided: no host unless any state will do, and then bid 1.
  EXPECT_EQ(hosts->get_host(idx::FIFA_WORLD_CUP, 2010, &host, &cohost, 0), 0);
  // The call writes -1 over the 0 set above, so a caller can't mistake a leftover value for a
  // host.
  EXPECT_EQ(host, -1);
  EXPECT_EQ(hosts->get_host(idx::FIFA_WORLD_CUP, 2010, &host, &cohost, 1), 1);
  EXPECT_EQ(host, idx::BRAZIL);
  // The return value counts the hosts: 2 with a cohost, 1 for a single host, 0 when there is none
  // to give.
  EXPECT_EQ(hosts->get_host(idx::FIFA_WORLD_CUP, 2002, &host, &cohost, 0), 2);
  EXPECT_EQ(host, idx::SOUTH_KOREA);
  EXPECT_EQ(cohost, idx::JAPAN);
  EXPECT_EQ(hosts->get_host(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2004, &host, &cohost, 0), 1);
  EXPECT_EQ(host, idx::PORTUGAL);  // bid 2 was chosen
  // A fixed entry of year 0 serves every year.
  EXPECT_EQ(hosts->get_host(idx::UEFA_CUP, 2013, &host, &cohost, 0), 1);
  EXPECT_EQ(host, idx::DENMARK);
  EXPECT_EQ(hosts->get_host(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, 2001, &host, &cohost, 0), 2);
  EXPECT_EQ(cohost, idx::NEW_ZEALAND);
  EXPECT_EQ(hosts->get_hosts(idx::FIFA_WORLD_CUP, &host, &cohost), 1);
  EXPECT_EQ(host, idx::FRANCE);  // the first decided edition
  // Accepting any state doesn't invent a host: this competition still answers 0.
  EXPECT_EQ(hosts->get_host(idx::ENGLISH_FA_CUP, 2001, &host, &cohost, 1), 0);
}

TEST_F(HostCountries, OnTheFirstOfJanuaryPastEditionsMoveOnByTheirCycle) {
  // Months count from 0, so this is 1 January 2001.
  hosts->daily_update(date(1, 0, 2001));
  // The 1998 edition comes back at 1998 + 32 = 2030 with its bids open again, and the old year no
  // longer has an entry.
  const HOST_ENTRY* cup2030 = entry(idx::FIFA_WORLD_CUP, 2030);
  ASSERT_NE(cup2030, nullptr);
  EXPECT_EQ(+cup2030->state, HOST_UNDECIDED);
  EXPECT_EQ(+cup2030->bids[0].host, idx::FRANCE);
  EXPECT_EQ(+cup2030->bids[1].host, idx::SPAIN);
  EXPECT_EQ(+cup2030->bids[2].host, idx::PORTUGAL);
  EXPECT_EQ(entry(idx::FIFA_WORLD_CUP, 1998), nullptr);
  const HOST_ENTRY* african = entry(idx::AFRICAN_CUP_OF_NATIONS, 2016);
  ASSERT_NE(african, nullptr);
  EXPECT_EQ(+african->state, HOST_FIXED);
  EXPECT_NE(entry(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2032), nullptr);  // the 2000 edition
  EXPECT_NE(entry(idx::COPA_AMERICA, 2011), nullptr);
  EXPECT_NE(entry(idx::INTER_AMERICAN_CUP, 2005), nullptr);
  EXPECT_NE(entry(idx::INTER_AMERICAN_CUP, 2006), nullptr);
  // Year 0 is below 2001 but isn't a past edition; moving it would leave the UEFA Cup without its
  // entry for every year.
  EXPECT_NE(entry(idx::UEFA_CUP, 0), nullptr);
  // New years change the sort keys, so the order has to be checked again after the move.
  for (std::size_t i = 1; i < hosts->entries.size(); ++i)
    EXPECT_LE(compare_host_entries(hosts->entries[i - 1], hosts->entries[i]), 0);
}

// One entry is followed from undecided to announced to decided. Both steps fall on its decision
// day, in 2010 - 8 = 2002 and 2010 - 5 = 2005.
TEST_F(HostCountries, BiddingIsAnnouncedEightYearsAheadAndDecidedFiveYearsAhead) {
  STAFF* manager = make_human_manager(english[0]);
  db_comps[idx::FIFA_WORLD_CUP].continent = -1;             // news for every manager
  db_comps[idx::COPA_AMERICA].continent = idx::SOUTH_AMERICA;    // only South American managers
  const HOST_ENTRY* cup = entry(idx::FIFA_WORLD_CUP, 2010);
  // The day is copied out because the later checks look the entry up anew after each update.
  const uint16_t decision = cup->decision_day;
  // The day before must change nothing. A decision day of 0 has no day before it in the same year,
  // so day 1 stands in as another day that doesn't match.
  hosts->daily_update(day(decision == 0 ? 1 : decision - 1, 2002));
  EXPECT_EQ(+entry(idx::FIFA_WORLD_CUP, 2010)->state, HOST_UNDECIDED);
  hosts->daily_update(day(decision, 2002));
  EXPECT_EQ(+entry(idx::FIFA_WORLD_CUP, 2010)->state, HOST_ANNOUNCED);
  std::vector<NEWS_ITEM> items = news->copy_category(manager, 0);
  // Exactly one item also shows that the update on the other day sent no news.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(+items[0].type, NEWS_HOST_BIDDING);
  EXPECT_EQ(items[0].get_param(0), idx::FIFA_WORLD_CUP);
  EXPECT_EQ(items[0].get_param(1), 2010);
  // Parameters 2, 4 and 6 carry the hosts of the three bids. The place after each belongs to its
  // cohost, and -1 in parameter 7 means that China bids alone.
  EXPECT_EQ(items[0].get_param(2), idx::BRAZIL);
  EXPECT_EQ(items[0].get_param(4), idx::ARGENTINA);
  EXPECT_EQ(items[0].get_param(6), idx::CHINA);
  EXPECT_EQ(items[0].get_param(7), -1);
  // Announced: the host of bid 1 counts now.
  int32_t host = 0, cohost = 0;
  EXPECT_EQ(hosts->get_host(idx::FIFA_WORLD_CUP, 2010, &host, &cohost, 0), 1);

  hosts->daily_update(day(decision, 2005));
  const HOST_ENTRY* decided = entry(idx::FIFA_WORLD_CUP, 2010);
  // Once decided, the state is itself the index of the winning bid, counted from 0, so state 1
  // means bid 2. The assertion stops the test before a larger state could index past the bids
  // below.
  ASSERT_LT(+decided->state, HOST_BIDS);
  items = news->copy_category(manager, 0);
  ASSERT_EQ(items.size(), 2u);
  // The newest item comes first, which is why the decision is at 0 and the count has grown to 2.
  EXPECT_EQ(+items[0].type, NEWS_HOST_DECISION);
  EXPECT_EQ(items[0].get_param(2), +decided->bids[decided->state].host);
  EXPECT_EQ(items[0].get_param(3), +decided->bids[decided->state].cohost);

  // The fixed Copa America's decision goes to its continent; the Olympic tournament's to nobody.
  const HOST_ENTRY* copa = entry(idx::COPA_AMERICA, 2009);
  // 2009 - 5 = 2004. The manager's club is English, so news meant for South America leaves the
  // count at 2.
  hosts->daily_update(day(copa->decision_day, 2004));
  EXPECT_EQ(news->copy_category(manager, 0).size(), 2u);
  db_comps[idx::COPA_AMERICA].continent = idx::EUROPE;
  // The same day is run a second time with only the continent changed. The item now arrives, so
  // the first run didn't use up the fixed entry's decision.
  hosts->daily_update(day(copa->decision_day, 2004));
  items = news->copy_category(manager, 0);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].get_param(2), idx::BRAZIL);  // a fixed entry names bid 1
  const HOST_ENTRY* olympics = entry(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2008);
  // 2008 - 5 = 2003, the right day for a decision, yet the count stays at 3.
  hosts->daily_update(day(olympics->decision_day, 2003));
  EXPECT_EQ(news->copy_category(manager, 0).size(), 3u);
}

TEST_F(HostCountries, TheClubFinalsAreHostedByStrongEuropeanNationsWithABigStadium) {
  // The condition is worked out again from the nation and stadium tables, so the test holds
  // whichever nations are drawn. Strength must be at least 8 and capacity at least 40001, and a
  // nation without a national stadium is left out.
  std::vector<int32_t> able;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATION& nation = db_nations[n];
    const STADIUM* ground = stadium_at(nation.national_stadium);
    if (nation.continent == idx::EUROPE && nation.nation_class == 1 && nation.strength > 7 && ground && ground->capacity > 40000)
      able.push_back(n);
  }
  // Three finals need three different hosts, so the world must offer at least that many.
  ASSERT_GE(able.size(), 3u);
  hosts->daily_update(date(1, 6, 2000));  // not in 2000
  EXPECT_EQ(+entry(idx::UEFA_CUP, 0)->bids[0].host, idx::DENMARK);
  hosts->daily_update(date(1, 6, 2001));
  std::vector<int32_t> chosen;
  // The order of this list matters later: chosen[1] is the UEFA Cup's host.
  for (int32_t comp : {idx::EUROPEAN_CHAMPIONS_CUP, idx::UEFA_CUP, idx::EUROPEAN_CUP_WINNERS_CUP}) {
    const int32_t h = entry(comp, 0)->bids[0].host;
    EXPECT_NE(std::find(able.begin(), able.end(), h), able.end());
    EXPECT_EQ(std::find(chosen.begin(), chosen.end(), h), chosen.end());
    chosen.push_back(h);
  }
  // Fewer than three such nations: reported, nothing changes.
  for (int32_t n : able) db_nations[n].nation_class = 2;
  // With all of them lowered to class 2, restoring two leaves exactly two able nations, one short
  // of the three finals.
  db_nations[able[0]].nation_class = 1;
  db_nations[able[1]].nation_class = 1;
  BoxRecorder boxes;
  hosts->choose_hosts();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(+entry(idx::UEFA_CUP, 0)->bids[0].host, chosen[1]);
}

TEST_F(HostCountries, TheWorldClubCompetitionsAndOceaniaTakeTurns) {
  hosts->choose_world_club_hosts();
  for (int32_t comp : {idx::FIFA_CLUB_WORLD_CHAMPIONSHIP, idx::CONFEDERATIONS_CUP}) {
    const NATION* n = nation_at(entry(comp, 0)->bids[0].host);
    ASSERT_NE(n, nullptr);
    EXPECT_GT(+n->strength, 12);
    EXPECT_NE(+n->id, idx::ENGLAND);
    EXPECT_NE(+n->id, idx::SPAIN);
    EXPECT_NE(+n->continent, idx::OCEANIA);
  }
  EXPECT_EQ(+entry(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, 0)->bids[0].host, idx::NEW_ZEALAND);
  // A second call turns the Oceania host back, so the two nations alternate from call to call.
  hosts->choose_world_club_hosts();
  EXPECT_EQ(+entry(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, 0)->bids[0].host, idx::AUSTRALIA);
  hosts->alternate_oceania_club_host();
  EXPECT_EQ(+entry(idx::OCEANIA_CLUB_CHAMPIONSHIP, 0)->bids[0].host, idx::NEW_ZEALAND);
  hosts->alternate_oceania_club_host();
  EXPECT_EQ(+entry(idx::OCEANIA_CLUB_CHAMPIONSHIP, 0)->bids[0].host, idx::AUSTRALIA);
  // Strength 5 puts every nation below the required 13, and the whole call makes one report, not
  // one for each competition.
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].strength = 5;
  BoxRecorder boxes;
  hosts->choose_world_club_hosts();
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(HostCountries, TheTempFileComesBackAndABadOneGivesAFreshTable) {
  // A changed state tells a table read from the file apart from a newly made one, where this entry
  // is undecided.
  entry(idx::FIFA_WORLD_CUP, 2010)->state = 2;
  ASSERT_TRUE(hosts->save_to_disk());
  // The file is a two-byte count followed by 34 bytes for each entry.
  EXPECT_EQ(std::filesystem::file_size(temp.file(HOST_COUNTRY_FILE)), 2u + 34u * HOST_TABLE_ENTRIES);
  // The constructor itself picks up the saved file.
  HOST_COUNTRY again;
  ASSERT_EQ(again.entries.size(), hosts->entries.size());
  EXPECT_EQ(std::memcmp(again.entries.data(), hosts->entries.data(), again.entries.size() * sizeof(HOST_ENTRY)), 0);

  // Each case starts from a newly saved good file and overwrites a few bytes in place, so the file
  // keeps its length and has only the one defect.
  auto spoil = [&](long offset, const void* bytes, std::size_t size) {
    ASSERT_TRUE(hosts->save_to_disk());
    std::FILE* f = std::fopen(temp.file(HOST_COUNTRY_FILE).c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, offset, SEEK_SET);
    std::fwrite(bytes, 1, size, f);
    std::fclose(f);
  };
  const int16_t huge = 30000, negative = -2;
  const uint8_t bad_state = 17;
  const int32_t bad_nation = db_nation_count + 4;
  struct Case {
    const char* what;
    long offset;
    const void* bytes;
    std::size_t size;
  };
  // Offsets skip the two-byte count: 2 + 30 is the state of the first entry and 2 + 14 a nation in
  // it. A count of 30000 would need 2 + 34 * 30000 = 1020002 bytes.
  const Case cases[] = {{"a count beyond the file", 0, &huge, 2},
                        {"a negative count", 0, &negative, 2},
                        {"an unknown state", 2 + 30, &bad_state, 1},
                        {"a nation beyond the table", 2 + 14, &bad_nation, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    spoil(k.offset, k.bytes, k.size);
    // The recorder must exist before the table, because the report comes from the constructor.
    BoxRecorder boxes;
    HOST_COUNTRY fresh;
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(fresh.entries.size(), static_cast<std::size_t>(HOST_TABLE_ENTRIES));
  }
  // A short file.
  ASSERT_TRUE(hosts->save_to_disk());
  // 100 bytes hold the count, two whole entries (2 + 68 = 70) and 30 of the 34 bytes of a third,
  // while the count still promises the full table.
  std::filesystem::resize_file(temp.file(HOST_COUNTRY_FILE), 100);
  BoxRecorder boxes;
  HOST_COUNTRY fresh;
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(fresh.entries.size(), static_cast<std::size_t>(HOST_TABLE_ENTRIES));
}
