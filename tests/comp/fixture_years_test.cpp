// The fixture store's years and files: the year file and its reader, the chained store,
// the club dates, the leg checks, and the look-ups.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "database/index_globals.h"
#include "store_world.h"

namespace {

// Four English clubs and the league serve as the actors of each test; the letters are used as club
// ids and as indexes into db_clubs.
class FixtureYears : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    a = english[0], b = english[1], c = english[2], d = english[3];
    league = idx::ENGLISH_PREMIER_DIVISION;
  }
  bool exists(const std::string& name) { return std::filesystem::exists(temp.file(name)); }
  // A file that cannot be opened gives an empty vector, just like an empty file, so callers check
  // the size before they index into the result.
  std::vector<uint8_t> bytes_of(const std::string& name) {
    std::vector<uint8_t> out;
    if (std::FILE* f = std::fopen(temp.file(name).c_str(), "rb")) {
      int ch;
      while ((ch = std::fgetc(f)) != EOF) out.push_back(static_cast<uint8_t>(ch));
      std::fclose(f);
    }
    return out;
  }
  // A failed ASSERT leaves this helper only, not the test that called it.
  void write(const std::string& name, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(temp.file(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (size) {
      EXPECT_EQ(std::fwrite(data, 1, size, f), size);
    }
    std::fclose(f);
  }
  // A year file of the records as given.
  void write_year(int year, int32_t count, const std::vector<FIXTURE>& records) {
    // The count is stored as given and not taken from the records, which lets a test write a
    // header that disagrees with the contents. The layout is four bytes of count, then the records
    // as they lie in memory.
    std::vector<uint8_t> out(4);
    std::memcpy(out.data(), &count, 4);
    for (const FIXTURE& f : records) {
      const auto* p = reinterpret_cast<const uint8_t*>(&f);
      out.insert(out.end(), p, p + sizeof f);
    }
    write("fixtures_" + std::to_string(year) + ".tmp", out.data(), out.size());
  }
  int32_t a = -1, b = -1, c = -1, d = -1, league = -1;
};

// Global because the plain function below has no other place to keep what it was told; a test
// clears it before each load it wants to judge.
std::vector<std::string> g_load_failures;
void note_load_failure(const char*, int, const char* description) { g_load_failures.push_back(description); }

}  // namespace

TEST_F(FixtureYears, AYearChangeWritesTheYearAndReadsItBack) {
  FIXTURE f = fixture(league, c, a, date(14, 2, 2001));
  FIXTURE g = fixture(league, b, d, date(31, 11, 2001));
  ASSERT_TRUE(store->add_fixture(&f, 1));
  ASSERT_TRUE(store->add_fixture(&g, 1));
  // Adding touches memory only; the file appears when the store leaves the year.
  EXPECT_FALSE(exists("fixtures_2001.tmp"));
  ASSERT_TRUE(store->change_year(2002));
  EXPECT_EQ(store->year(), 2002);
  EXPECT_EQ(store->fixture_count(), 0);
  const std::vector<uint8_t> file = bytes_of("fixtures_2001.tmp");
  ASSERT_EQ(file.size(), 4u + 2 * sizeof(FIXTURE));
  // This is the low byte of the four-byte count, which holds the number two on a little-endian
  // machine.
  EXPECT_EQ(file[0], 2);
  ASSERT_TRUE(store->change_year(2001));
  EXPECT_FALSE(exists("fixtures_2002.tmp"));  // an empty year leaves no file
  EXPECT_EQ(store->fixture_count(), 2);
  EXPECT_NE(store->find_fixture(&f), nullptr);
  EXPECT_NE(store->find_fixture(&g), nullptr);
  // Asking for the year already held succeeds too.
  EXPECT_TRUE(store->change_year(2001));
}

TEST_F(FixtureYears, TheChainedStoreHoldsTheOtherYear) {
  FIXTURE next = fixture(league, c, a, date(14, 2, 2002));
  FIXTURE after = fixture(league, b, d, date(14, 2, 2003));
  // The main store stays on 2001 and its count stays at zero, because a fixture of another year is
  // passed to the chained store, created when it is first needed.
  ASSERT_TRUE(store->add_fixture(&next, 1));
  ASSERT_NE(store->other_store(), nullptr);
  EXPECT_EQ(store->other_store()->year(), 2002);
  EXPECT_FALSE(store->other_store()->is_main());
  EXPECT_EQ(store->fixture_count(), 0);
  // The year after next: the chained store moves on and writes the year it held.
  ASSERT_TRUE(store->add_fixture(&after, 1));
  EXPECT_EQ(store->other_store()->year(), 2003);
  EXPECT_TRUE(exists("fixtures_2002.tmp"));
  // A look-up can move the chained store as well: finding the 2002 fixture makes it leave 2003,
  // and that is what writes the 2003 file checked next.
  EXPECT_NE(store->find_fixture(&next), nullptr);  // back to 2002
  EXPECT_TRUE(exists("fixtures_2003.tmp"));
  EXPECT_NE(store->find_fixture(&after), nullptr);
  // The main store takes over the chained store's year; the chained one moves beyond it.
  ASSERT_TRUE(store->change_year(2003));
  EXPECT_EQ(store->year(), 2003);
  EXPECT_NE(store->find_fixture(&after), nullptr);
  EXPECT_EQ(store->fixture_count(), 1);
  ASSERT_NE(store->other_store(), nullptr);
  // Two stores on one year would hold two copies of its fixtures, so the chained store has to give
  // 2003 up. The 2002 fixture must still be found afterwards, through its file if need be.
  EXPECT_NE(store->other_store()->year(), 2003);
  EXPECT_NE(store->find_fixture(&next), nullptr);
}

TEST_F(FixtureYears, ASavedStoreComesBackWithItsClubDatesAndLegChecks) {
  FIXTURE f = fixture(league, c, a, date(14, 2, 2001));
  ASSERT_TRUE(store->add_fixture(&f, 1));
  FIXTURE later = fixture(league, c, d, date(14, 2, 2002));
  ASSERT_TRUE(store->add_fixture(&later, 1));
  // The last three values are the round index, the home club and the away club; the round is read
  // back as 3 after the reload.
  const LEG_CHECK check{idx::ENGLISH_LEAGUE_CUP, -1, 3, c, d};
  leg_checks.append(&check, sizeof check);
  // Saving writes both stores' years, the club dates as two bytes per club, and the leg checks as
  // a two-byte count followed by the records.
  ASSERT_TRUE(store->save_year(1));
  EXPECT_TRUE(exists("fixtures_2001.tmp"));
  EXPECT_TRUE(exists("fixtures_2002.tmp"));
  EXPECT_EQ(bytes_of("club_dates.tmp").size(), 2u * static_cast<std::size_t>(db_club_count));
  EXPECT_EQ(bytes_of("check_fixture_legs.tmp").size(), 2u + sizeof(LEG_CHECK));
  // Destroying the store also empties the globals that go with it, so whatever the next store
  // shows must have come from the files.
  delete store;
  store = nullptr;
  EXPECT_EQ(club_dates, nullptr);
  EXPECT_EQ(+leg_checks.count, 0);

  // Save versions are negative here and this is the last value for which leg checks are read; one
  // higher, -253999, already counts as an older save.
  save_version_id = -254000;
  store = new FIXTURE_MANAGER(2001, nullptr, 1);
  EXPECT_EQ(fixture_manager, store);
  EXPECT_NE(store->find_fixture(&f), nullptr);
  // Club c has fixtures in 2001 and 2002, so its latest year is 2002, while its first season stays
  // 2001 because no fixture of 2000 was noted.
  EXPECT_EQ(club_last_fixture_year(&db_clubs[c]), 2002);
  EXPECT_EQ(club_first_season_year(&db_clubs[c]), 2001);
  ASSERT_EQ(+leg_checks.count, 1);
  EXPECT_EQ(+static_cast<LEG_CHECK*>(leg_checks.first->data)->round_index, 3);
  delete store;
  // An older save holds no leg checks: the file is not read.
  save_version_id = -253999;
  store = new FIXTURE_MANAGER(2001, nullptr, 1);
  EXPECT_EQ(+leg_checks.count, 0);
  EXPECT_NE(store->find_fixture(&later), nullptr);
}

TEST_F(FixtureYears, ClubDatesKeepTheLatestYearAndWhetherTwoThousandWasSeen) {
  EXPECT_EQ(club_last_fixture_year(&db_clubs[a]), 2001);  // nothing noted: the current year
  FIXTURE f = fixture(league, a, b, date(14, 2, 2001));
  note_club_dates(&f);
  EXPECT_EQ(club_first_season_year(&db_clubs[a]), 2001);
  // One record is noted again with only its year changed, which shows that the notes add up: 2001,
  // then 2003, then 2000.
  f.year = 2003;
  note_club_dates(&f);
  EXPECT_EQ(club_last_fixture_year(&db_clubs[a]), 2003);
  // An earlier year must not pull the latest year back. Noting 2000 after 2003 changes the first
  // season to 2000, and the last fixture year remains 2003.
  f.year = 2000;
  note_club_dates(&f);
  EXPECT_EQ(club_first_season_year(&db_clubs[a]), 2000);
  EXPECT_EQ(club_last_fixture_year(&db_clubs[b]), 2003);
  // Here 2000 is the first year noted for the club, so it is both the first season and the latest
  // year.
  FIXTURE early = fixture(league, c, d, date(14, 2, 2000));
  note_club_dates(&early);
  EXPECT_EQ(club_first_season_year(&db_clubs[c]), 2000);
  EXPECT_EQ(club_last_fixture_year(&db_clubs[c]), 2000);
}

TEST_F(FixtureYears, AShortClubDatesFileLeavesTheRestWithoutADate) {
  delete store;
  store = nullptr;
  // Each value is twice a year plus a low bit. Club 1 gets 4004, which is 2002 with the bit clear,
  // and its first season then comes out as 2000.
  const uint16_t values[3] = {2001 * 2 + 1, 2002 * 2, 7};
  // Five bytes cut the third value in half. The half is not used: entry 2 reads as zero, the two
  // whole values are kept, and one message box reports the short file.
  write("club_dates.tmp", values, 5);  // two values and a half
  BoxRecorder boxes;
  store = new FIXTURE_MANAGER(2001, nullptr, 1);
  EXPECT_EQ(boxes.count(), 1u);
  ASSERT_NE(club_dates, nullptr);
  EXPECT_EQ(club_dates[0], 2001 * 2 + 1);
  EXPECT_EQ(club_dates[1], 2002 * 2);
  EXPECT_EQ(club_dates[2], 0);
  EXPECT_EQ(club_first_season_year(&db_clubs[1]), 2000);
  // A longer file gives one value per club and no more.
  delete store;
  // Fifty values too many are ignored without a message, and the last club still gets its own
  // value. 4005 is twice 2002 with the low bit set.
  std::vector<uint16_t> many(static_cast<std::size_t>(db_club_count) + 50, 4005);
  write("club_dates.tmp", many.data(), many.size() * 2);
  boxes.clear();
  store = new FIXTURE_MANAGER(2001, nullptr, 1);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(club_dates[db_club_count - 1], 4005);
}

TEST_F(FixtureYears, AHalfReadLegCheckIsDropped) {
  delete store;
  store = nullptr;
  // The header promises two checks, but the file ends seven bytes into the second. The whole one
  // is kept, the partial one is dropped and one box is shown.
  std::vector<uint8_t> file(2 + sizeof(LEG_CHECK) + 7);
  const int16_t count = 2;
  std::memcpy(file.data(), &count, 2);
  const LEG_CHECK check{league, -1, 1, a, b};
  std::memcpy(file.data() + 2, &check, sizeof check);
  write("check_fixture_legs.tmp", file.data(), file.size());
  BoxRecorder boxes;
  store = new FIXTURE_MANAGER(2001, nullptr, 1);
  EXPECT_EQ(boxes.count(), 1u);
  ASSERT_EQ(+leg_checks.count, 1);
  EXPECT_EQ(+static_cast<LEG_CHECK*>(leg_checks.first->data)->home_id, a);
  // The kept check names a league, and the daily update removes it from the list.
  store->daily_update();  // checks of competitions that cannot use them go
  EXPECT_EQ(+leg_checks.count, 0);
}

TEST_F(FixtureYears, TheYearFileReaderTrustsNoCountDayOrId) {
  delete store;
  store = nullptr;
  set_fixture_load_failure(note_load_failure);
  const FIXTURE good = fixture(league, c, a, date(14, 2, 2001));
  // Runs one full load: writes the file, builds a store on it, notes the count before the store
  // goes, then removes the file so that no case sees the one before it.
  auto load = [&](int32_t count, std::vector<FIXTURE> records) {
    g_load_failures.clear();
    write_year(2001, count, records);
    store = new FIXTURE_MANAGER(2001, nullptr, 1);
    const int32_t stored = store->fixture_count();
    delete store;
    store = nullptr;
    std::filesystem::remove(temp.file("fixtures_2001.tmp"));
    return stored;
  };
  BoxRecorder boxes;
  EXPECT_EQ(load(1, {good}), 1);
  EXPECT_EQ(boxes.count(), 0u);
  // The stated million is not believed; reading ends with the two records present. This gives a
  // box but no load failure, unlike a bad record further down.
  EXPECT_EQ(load(1000000, {good, good}), 2);  // the count is more than the file holds
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(g_load_failures.empty());
  boxes.clear();
  // A negative count is treated as no records at all, again with a box and without a load failure.
  EXPECT_EQ(load(-5, {good}), 0);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(g_load_failures.empty());

  struct Bad {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*spoil)(FIXTURE&);
  };
  // Each entry spoils one field of an otherwise good record, so a failure points to the check for
  // that field. The club and competition cases start at the first id past the table or beyond, and
  // below zero.
  const Bad bad[] = {
      {"no home club", [](FIXTURE& f) { f.home_id = -1; }},
      {"no away club", [](FIXTURE& f) { f.away_id = -1; }},
      {"no competition", [](FIXTURE& f) { f.comp_id = -1; }},
      {"a club beyond the table", [](FIXTURE& f) { f.away_id = db_club_count; }},
      {"a competition beyond the table", [](FIXTURE& f) { f.comp_id = db_comp_count + 3; }},
      {"day 366", [](FIXTURE& f) { f.day = 366; }},
      {"a negative day", [](FIXTURE& f) { f.day = -1; }},
      {"time slot 3", [](FIXTURE& f) { f.time_slot = 3; }},
  };
  for (const Bad& k : bad) {
    SCOPED_TRACE(k.what);
    FIXTURE spoilt = good;
    k.spoil(spoilt);
    // Of good, spoilt, good only the first is stored: records before the bad one stay, and the
    // good one after it is never reached.
    EXPECT_EQ(load(3, {good, spoilt, good}), 1);  // the reading stops at the bad record
    EXPECT_EQ(g_load_failures, std::vector<std::string>{"fixtures_2001.tmp"});
  }
  // A stadium beyond the table is no stadium, not a bad record.
  FIXTURE far = good;
  far.stadium_id = db_stadium_count + 10;
  EXPECT_EQ(load(1, {far}), 1);
  EXPECT_TRUE(g_load_failures.empty());
  // Day 365 exists in every year's lists.
  FIXTURE last = good;
  last.day = 365;
  EXPECT_EQ(load(1, {last}), 1);
}

TEST_F(FixtureYears, ABadYearFileIsFatalInTheGame) {
  delete store;
  store = nullptr;
  FIXTURE f = fixture(league, c, a, date(14, 2, 2001));
  f.home_id = -1;
  write_year(2001, 1, {f});
  // The block runs in a child process, since the failure ends the program. Boxes go to the log
  // there, and the pattern is matched against the child's stderr, so the source file's name must
  // appear in the message.
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        FIXTURE_MANAGER fatal(2001, nullptr, 1);
      },
      ::testing::ExitedWithCode(255), "fix_man_years.cpp");
}

TEST_F(FixtureYears, TheLookUps) {
  const DATE wednesday = date(14, 2, 2001);
  FIXTURE f = fixture(league, c, a, wednesday);
  // Rounds and dates are spread so that filters can be told apart: f and g share the Wednesday and
  // round 4, the reserve match is a week later in round 5, and the match of a and d two weeks
  // later in round 6. The postponed one comes last.
  f.round_index = 4;
  FIXTURE g = fixture(league, b, d, wednesday);
  g.round_index = 4;
  g.stage = 1;
  FIXTURE later = fixture(league, a, d, wednesday.add_weeks(2));
  later.round_index = 6;
  FIXTURE reserve = fixture(league, d, c, wednesday.add_weeks(1));
  reserve.home_first_team = reserve.away_first_team = 0;
  reserve.round_index = 5;
  FIXTURE postponed = fixture(league, english[5], english[6], wednesday.add_weeks(3));
  // 254 in both goal fields marks an odd result, which the searches below leave out unless their
  // last argument is 1.
  postponed.home_goals = postponed.away_goals = 254;
  for (const FIXTURE& x : {f, g, later, reserve, postponed}) put(x);
  const uint8_t group = get_fixture_group(comp_at(league), nullptr);

  // The list of a day, empty or not.
  LLIST* empty = store->day_list_of(wednesday.add_days(1), TIME_MORNING, group);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(+empty->count, 0);
  EXPECT_EQ(+store->day_list_of(wednesday, TIME_AFTERNOON, group)->count, 2);

  LLIST out;
  out.init();
  // The stage filter uses -2 for any stage, because -1 is itself the stage of a new fixture. Round
  // -1 means any round. Both Wednesday matches qualify; asking for round 4 and stage 1 leaves g
  // alone, and a null list merely counts.
  EXPECT_EQ(store->day_fixtures(2001, wednesday.get_day_of_year(), TIME_AFTERNOON, league, -1, -2, &out), 2);
  EXPECT_EQ(store->day_fixtures(2001, wednesday.get_day_of_year(), TIME_AFTERNOON, league, 4, 1, nullptr), 1);
  // The list gathers what it is given, so it is emptied between queries to keep their results
  // apart.
  out.clear();

  // find_next_fixture from a fixture's own position finds it; forward and back to others.
  int year = 2001, day = wednesday.get_day_of_year(), slot = TIME_AFTERNOON;
  FIXTURE* found = store->find_next_fixture(&year, &day, &slot, 1, league, -1, c, -1);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(same_fixture(*found, f));
  // Starting one day later steps over f, which also involves club a, and the next hit is the match
  // two weeks on.
  day = wednesday.get_day_of_year() + 1;
  found = store->find_next_fixture(&year, &day, &slot, 1, league, -1, a, -1);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(same_fixture(*found, later));
  EXPECT_EQ(day, +later.day);
  // The zero turns the search backward from that later match. The reserve match of club d lies in
  // between but is in round 5, so round 4 leads back to g.
  found = store->find_next_fixture(&year, &day, &slot, 0, league, 4, d, -1);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(same_fixture(*found, g));
  EXPECT_EQ(store->find_next_fixture(&year, &day, &slot, 1, league, -1, a, b), nullptr);

  // Between two dates: by club and first-team byte, by stage, by competition.
  EXPECT_EQ(store->get_fixtures_between(0, 2001, 365, 2001, d, nullptr, -1, -2, -1), 3);
  EXPECT_EQ(store->get_fixtures_between(0, 2001, 365, 2001, d, nullptr, -1, -2, 1), 2);
  EXPECT_EQ(store->get_fixtures_between(0, 2001, 365, 2001, d, nullptr, -1, 1, -1), 1);
  EXPECT_EQ(store->get_fixtures_between(0, 2001, 365, 2001, -1, nullptr, league, -2, -1), 5);
  // With neither a club nor a competition given the answer is zero, not every fixture.
  EXPECT_EQ(store->get_fixtures_between(0, 2001, 365, 2001, -1, nullptr, -1, -2, -1), 0);
  EXPECT_EQ(store->get_fixtures_between(wednesday.get_day_of_year() + 1, 2001, 365, 2001, a, nullptr, -1, -2, -1), 1);

  // Searches: the first match, the first day with matches, n matches, filters.
  year = 2001, day = 0, slot = 0;
  // The count argument has special values: -1 stops at the first match and reports its day and
  // slot, -2 takes all matches of the first day that has any and leaves the slot at 0, and a
  // positive number is an upper limit.
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 1, league, -1, -1, -1, -1, -1, &out, 0, -2, -1, 0), 1);
  EXPECT_EQ(day, wednesday.get_day_of_year());
  EXPECT_EQ(slot, TIME_AFTERNOON);
  out.clear();
  year = 2001, day = 0, slot = 0;
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 1, league, -1, -1, -1, -1, -2, &out, 2, -2, -1, 0), 2);
  EXPECT_EQ(day, wednesday.get_day_of_year());
  EXPECT_EQ(slot, 0);
  out.clear();
  year = 2001, day = 0, slot = 0;
  // Rounds 5 to 6 form an inclusive range, which takes in the reserve match and the later one.
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 1, league, 5, 6, -1, -1, 10, &out, 2, -2, -1, 0), 2);
  out.clear();
  year = 2001, day = 0, slot = 0;
  // First teams only gives f, g and the later match. The reserve match fails the filter, and the
  // postponed one is left out as an odd result. Fewer than ten exist, so the search runs to its
  // limit.
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 1, league, -1, -1, -1, -1, 10, &out, 2, -2, 1, 0), 3);
  EXPECT_EQ(year, 2006);  // five years searched: the start of the year after them
  EXPECT_EQ(day, 0);
  out.clear();
  year = 2001, day = 0, slot = 0;
  // Odd results are let in by the last argument, which brings the number to all five fixtures.
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 1, league, -1, -1, -1, -1, 10, &out, 2, -2, -1, 1), 5);
  out.clear();
  year = 2001, day = 0, slot = 0;  // played: the postponed match counts only as an odd result
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 1, league, -1, -1, -1, -1, 10, &out, 1, -2, -1, 0), 0);
  year = 2001, day = 0, slot = 0;
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 1, league, -1, -1, -1, -1, 10, &out, 1, -2, -1, 1), 1);
  out.clear();
  // Going backward, the first match of club a met from day 300 is the later one, not the Wednesday
  // one.
  year = 2001, day = 300, slot = 2;  // backward from the autumn, by club
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 0, -1, -1, -1, a, -1, -1, &out, 2, -2, -1, 0), 1);
  EXPECT_TRUE(same_fixture(*static_cast<FIXTURE*>(out.first->data), later));
  out.clear();
  year = 2001, day = 0, slot = 0;  // two years searched without a match: back to the starting year
  // This club has no fixture, so the search gives up early and restores the starting year instead
  // of leaving the position where it stopped.
  EXPECT_EQ(store->search_fixtures(&year, &day, &slot, 1, league, -1, -1, english[9], -1, -1, &out, 2, -2, -1, 0), 0);
  EXPECT_EQ(year, 2001);
  EXPECT_EQ(day, 0);

  EXPECT_TRUE(store->comp_plays_on(&wednesday, league));
  const DATE thursday = wednesday.add_days(1);
  EXPECT_FALSE(store->comp_plays_on(&thursday, league));
  // No competition plays on no day: -1 is not a wildcard here, although it is one in several
  // look-ups above.
  EXPECT_FALSE(store->comp_plays_on(&wednesday, -1));
  const STADIUM* ground = stadium_at(f.stadium_id);
  // For the slot, -1 asks about the whole day. The ground is taken in the afternoon, so the day
  // counts as booked while the evening is still free.
  EXPECT_TRUE(store->stadium_booked(ground, wednesday.get_day_of_year(), 2001, -1));
  EXPECT_TRUE(store->stadium_booked(ground, wednesday.get_day_of_year(), 2001, TIME_AFTERNOON));
  EXPECT_FALSE(store->stadium_booked(ground, wednesday.get_day_of_year(), 2001, TIME_EVENING));
  EXPECT_FALSE(store->stadium_booked(ground, wednesday.get_day_of_year() + 1, 2001, -1));
}

// A year no store holds is read from its file once a look-up needs it: the chained store
// stays on its year, and the fixtures come in the order the store's own lists give them.
TEST_F(FixtureYears, AYearNoStoreHoldsIsReadFromItsFileInTheListsOrder) {
  // Asks for whole years, day 0 to day 365, and copies the records out so that a result still
  // stands after the list is cleared and the store has moved to another year.
  auto between = [&](int from_year, int to_year, int32_t club) {
    LLIST out;
    out.init();
    const int16_t n = store->get_fixtures_between(0, from_year, 365, to_year, club, &out, -1, -2, -1);
    std::vector<FIXTURE> got;
    for (LLIST_NODE* node = out.first; node; node = node->next) got.push_back(*static_cast<const FIXTURE*>(node->data));
    out.clear();
    EXPECT_EQ(static_cast<std::size_t>(n), got.size());
    return got;
  };
  // Filed out of order: a later day first, an evening before an afternoon of one day, two
  // of one list, a reserve side's, another club's.
  std::vector<FIXTURE> filed;
  for (const int year : {1998, 1999}) {
    FIXTURE late = fixture(league, a, b, date(20, 9, year));
    FIXTURE evening = fixture(league, c, a, date(14, 2, year));
    evening.time_slot = TIME_EVENING;
    FIXTURE first = fixture(league, a, d, date(14, 2, year));
    FIXTURE second = fixture(league, b, a, date(14, 2, year));
    // A round of its own tells this match from the other afternoon one, as their order within one
    // list is part of the check.
    second.round_index = 3;
    FIXTURE reserve = fixture(league, a, c, date(1, 5, year));
    reserve.home_first_team = reserve.away_first_team = 0;
    FIXTURE other = fixture(league, c, d, date(1, 5, year));
    for (const FIXTURE& x : {late, evening, first, second, reserve, other}) put(x);
    // The expected order is by day, then by slot, then as added to the list: both afternoon
    // matches, the evening one, May, September. The match of c and d is missing because club a
    // does not play in it.
    for (const FIXTURE& x : {first, second, evening, reserve, late}) filed.push_back(x);
  }
  FIXTURE now = fixture(league, a, b, date(1, 1, 2001));
  put(now);
  filed.push_back(now);
  put(fixture(league, c, d, date(1, 1, 2003)));  // the chained store leaves 1998 and 1999
  ASSERT_NE(store->other_store(), nullptr);
  ASSERT_EQ(store->other_store()->year(), 2003);
  // Years without a file add nothing, so the range gives five matches of 1998, five of 1999 and
  // the one of 2001 that the main store holds, eleven in all.
  const std::vector<FIXTURE> read = between(1990, 2001, a);
  EXPECT_EQ(store->other_store()->year(), 2003) << "read without taking the chained store over";
  ASSERT_EQ(read.size(), filed.size());
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_TRUE(same_fixture(read[i], filed[i])) << i;
  // The same as the chained store gives once it holds the year.
  const std::vector<FIXTURE> from_file = between(1999, 1999, a);
  // Index 5 is the first match of 1999, after the five of 1998. Looking it up makes the chained
  // store load that year, so the next query is answered from a store rather than from the file.
  ASSERT_NE(store->find_fixture(&filed[5]), nullptr);
  ASSERT_EQ(store->other_store()->year(), 1999);
  const std::vector<FIXTURE> held = between(1999, 1999, a);
  ASSERT_EQ(from_file.size(), held.size());
  // All bytes are compared here, including the pointer slots that same_fixture passes over, so
  // both ways must give identical records.
  for (std::size_t i = 0; i < held.size(); ++i)
    EXPECT_EQ(std::memcmp(&from_file[i], &held[i], sizeof(FIXTURE)), 0) << i;
  // A file a store would not load cleanly takes the store's own way, with its report.
  set_fixture_load_failure(note_load_failure);
  g_load_failures.clear();
  FIXTURE spoilt = fixture(league, a, b, date(14, 2, 1997));
  // One bad record is enough for the direct reading to be given up; the result is empty and the
  // failure is reported exactly once, under the name of the 1997 file.
  spoilt.home_id = -1;
  write_year(1997, 1, {spoilt});
  EXPECT_TRUE(between(1997, 1997, a).empty());
  EXPECT_EQ(g_load_failures, std::vector<std::string>{"fixtures_1997.tmp"});
  set_fixture_load_failure(nullptr);
}
