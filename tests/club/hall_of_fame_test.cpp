// The hall of fame: its scrambled file, the places taken by human managers' scores, merging
// another file, the text export and the menu order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "club/hall_of_fame.h"
#include "comp/comp_world.h"
#include "database/clubs_jobs.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace {
// Runs the hall of fame against a file in a temporary folder, with one human manager as the source
// of scores. Scores enter through offers or direct entries, take a place in a table of 100, and
// reach the disk only when save_to_disk is called. Tests then load the file into a second object,
// or change its bytes first and check that it is refused. The tables lie one after another in a
// single array, so place i of table t is entry t x 100 + i.
std::vector<uint8_t> fame_file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The old content is cut off first, so a shorter byte list really leaves a shorter file.
void write_fame_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class HallOfFameTest : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    path = temp.file("hall_of_fame.bin");
    // No file exists yet, so building the object also writes an empty one at this path.
    fame = std::make_unique<HALL_OF_FAME>(path.c_str());
    // Only the person in a human player's seat can enter the tables, so the tests offer scores
    // through this one.
    seat = &db_staff[seat_person_index(0)];
    seat->club_job = JOB_MANAGER;
    // The game's number is stored with an entry and helps to tell a repeated score from one of
    // another game, so it starts at a known value.
    game_id = 11;
  }
  void TearDown() override {
    fame.reset();
    CompWorld::TearDown();
  }
  HALL_OF_FAME_ENTRY place(int table, int i) const {
    HALL_OF_FAME_ENTRY e;
    fame->get_entry(table, i, &e);
    return e;
  }
  // Gives the raw bytes of all tables, so a comparison also notices changes in fields that no test
  // names.
  std::vector<uint8_t> table_bytes() const {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(fame->entries);
    return {p, p + HALL_OF_FAME_BLOCK};
  }

  TempDir temp;
  std::string path;
  std::unique_ptr<HALL_OF_FAME> fame;
  STAFF* seat = nullptr;
};

TEST_F(HallOfFameTest, AFirstStartWritesAnEmptyFile) {
  const std::vector<uint8_t> bytes = fame_file_bytes(path);
  ASSERT_EQ(bytes.size(), 324009u);
  EXPECT_EQ(bytes[0], 0xB2);
  EXPECT_EQ(bytes[1], 0xBF);
  EXPECT_EQ(bytes[2], 0x3A);
  EXPECT_EQ(bytes[3], 0x00);
  EXPECT_EQ(bytes[4], 1);
  EXPECT_EQ(place(0, 0).score, 0u);
}

TEST_F(HallOfFameTest, SavedScoresComeBackAndTheLiveTablesStay) {
  ASSERT_EQ(fame->offer_year_score(seat, 500), 1);
  ASSERT_EQ(fame->offer_league_score(seat, idx::ENGLAND, 70), 1);
  const std::vector<uint8_t> before = table_bytes();
  // The file is scrambled but the tables in memory must stay readable, so they are compared before
  // and after saving.
  ASSERT_EQ(fame->save_to_disk(), 1);
  EXPECT_EQ(table_bytes(), before);
  HALL_OF_FAME again(path.c_str());
  EXPECT_EQ(again.entries[0].score, 500u);
  // Table 0 takes the year's scores and table 7 the English league's, so that table's first place
  // is entry 700.
  EXPECT_EQ(again.entries[7 * HALL_OF_FAME_PLACES].score, 70u);
  EXPECT_STREQ(again.entries[0].name, place(0, 0).name);
  EXPECT_STREQ(again.entries[0].team, "Club 0");
  EXPECT_GT(again.entries[0].entry_time, 0);
  EXPECT_EQ(fame->offers.size(), 2u);
}

TEST_F(HallOfFameTest, ADamagedFileIsMovedAsideAndAnEmptyOneWritten) {
  ASSERT_EQ(fame->offer_year_score(seat, 500), 1);
  ASSERT_EQ(fame->save_to_disk(), 1);
  // A changed byte, a forged empty place and a short file: each refused.
  struct Case {
    const char* what;
    bool forge_empty_place;
    std::size_t cut;
  };
  for (const Case c : {Case{"sum", false, 0}, Case{"empty place", true, 0}, Case{"short", false, 9}}) {
    // The first place of table 1 is empty in this test, so it can be forged without touching the
    // score in table 0.
    HALL_OF_FAME_ENTRY* e = &fame->entries[HALL_OF_FAME_PLACES];
    // A name with a score of 0 contradicts an empty place. It is saved the normal way, so the file
    // is whole and only the check of its places can refuse it.
    if (c.forge_empty_place) std::snprintf(e->name, sizeof e->name, "Nobody");
    ASSERT_EQ(fame->save_to_disk(), 1);
    // Clears the forged place in memory again, or the next case would save it too and be refused
    // for the wrong reason.
    std::memset(static_cast<void*>(e), 0, sizeof *e);
    std::vector<uint8_t> bytes = fame_file_bytes(path);
    // An exclusive or with a value other than zero always changes the byte, whatever it held.
    if (!c.forge_empty_place && !c.cut) bytes[100] ^= 0x55;
    bytes.resize(bytes.size() - c.cut);
    write_fame_bytes(path, bytes);
    BoxRecorder boxes;
    HALL_OF_FAME loaded(path.c_str());
    EXPECT_EQ(boxes.count(), 1u) << c.what;
    EXPECT_EQ(loaded.entries[0].score, 0u) << c.what;
    // The refused bytes are kept unchanged under the other name, while an empty file of full size
    // takes their place.
    EXPECT_EQ(fame_file_bytes(temp.file("hall_of_fame.bad")), bytes) << c.what;
    EXPECT_EQ(fame_file_bytes(path).size(), 324009u) << c.what;
  }
}

TEST_F(HallOfFameTest, NamesEndInsideTheirFieldsOnLoad) {
  HALL_OF_FAME_ENTRY* e = &fame->entries[0];
  // Fills both fields to the last byte with no terminator. Loading must put a zero at index 49,
  // which leaves 49 letters.
  std::memset(e->name, 'A', sizeof e->name);
  std::memset(e->team, 'B', sizeof e->team);
  // A score and a time make the place a taken one; a name without a score would get the whole file
  // refused.
  e->score = 9;
  e->entry_time = 5;
  ASSERT_EQ(fame->save_to_disk(), 1);
  HALL_OF_FAME loaded(path.c_str());
  EXPECT_EQ(loaded.entries[0].name[49], 0);
  EXPECT_EQ(loaded.entries[0].team[49], 0);
  EXPECT_EQ(std::strlen(loaded.entries[0].name), 49u);
}

TEST_F(HallOfFameTest, AScoreMustBeatPlaceOneHundred) {
  for (int i = 0; i < HALL_OF_FAME_PLACES; ++i) {
    HALL_OF_FAME_ENTRY& e = fame->entries[i];
    std::snprintf(e.name, sizeof e.name, "Old %d", i);
    e.score = static_cast<uint32_t>(HALL_OF_FAME_PLACES - i);  // place 100 holds 1
    e.entry_time = 10;
  }
  // A score equal to the last place's 1 is not enough, and neither is 0. A score of 2 pushes out
  // "Old 99" but ranks below "Old 98", which also has 2 and an earlier entry time.
  EXPECT_EQ(fame->add_entry(0, seat, 1), 0);
  EXPECT_EQ(fame->add_entry(0, seat, 0), 0);
  EXPECT_EQ(fame->add_entry(0, seat, 2), 1);
  EXPECT_EQ(place(0, 99).score, 2u);
  EXPECT_STRNE(place(0, 99).name, "Old 99");
  EXPECT_EQ(place(0, 98).score, 2u);
  EXPECT_STREQ(place(0, 98).name, "Old 98");  // the earlier of two equal scores ranks higher
}

TEST_F(HallOfFameTest, OneEntryAManagerGameAndDay) {
  struct Case {
    int32_t seed;
    int answer;
  };
  // The second offer repeats the manager, game and day of the first and is turned down. A new game
  // number makes the third one count again.
  const std::vector<Case> cases = {{11, 1}, {11, 0}, {12, 1}};
  for (const Case& c : cases) {
    game_id = c.seed;
    EXPECT_EQ(fame->offer_year_score(seat, 300), c.answer) << c.seed;
  }
  // A refused offer is still logged, with kept at 0, so the log holds three offers for two places
  // taken.
  EXPECT_EQ(fame->offers.size(), 3u);
  EXPECT_EQ(fame->offers[1].kept, 0);
}

TEST_F(HallOfFameTest, OnlyHumanManagersAndNationsWithATable) {
  EXPECT_EQ(fame->offer_year_score(&db_staff[3], 900), 0);
  // An offer from someone who is not a human manager isn't even logged, unlike a repeated one.
  EXPECT_TRUE(fame->offers.empty());
  BoxRecorder boxes;
  // Nation 99 has no table, which raises a box, and the loop below makes sure the score didn't
  // land in another table.
  EXPECT_EQ(fame->offer_league_score(seat, 99, 900), 0);
  EXPECT_EQ(boxes.count(), 1u);
  for (int t = 0; t < HALL_OF_FAME_TABLES; ++t) EXPECT_EQ(place(t, 0).score, 0u) << t;
}

TEST_F(HallOfFameTest, MergingAFileIntoItselfChangesNothing) {
  ASSERT_EQ(fame->offer_year_score(seat, 800), 1);
  ASSERT_EQ(fame->save_to_disk(), 1);
  const std::vector<uint8_t> before = table_bytes();
  EXPECT_EQ(is_hall_of_fame_file(path.c_str()), 2);  // no live hall of fame to ask
  EXPECT_EQ(fame->merge_file(path.c_str(), 1), 1);
  EXPECT_EQ(fame->merge_file(path.c_str(), 0), 1);
  EXPECT_EQ(table_bytes(), before);
  // Another machine's entry joins; a file that is no hall of fame is refused.
  HALL_OF_FAME_ENTRY other = place(0, 0);
  other.score = 900;
  // The changed game number keeps the copy from being taken for the entry it was made from.
  other.game_seed = 99;
  const std::string other_path = temp.file("other.bin");
  {
    // The inner scope ends this object before its file is merged.
    HALL_OF_FAME theirs(other_path.c_str());
    ASSERT_EQ(theirs.merge_entry(0, &other), 1);
    ASSERT_EQ(theirs.save_to_disk(), 1);
  }
  EXPECT_EQ(fame->merge_file(other_path.c_str(), 0), 1);
  EXPECT_EQ(place(0, 0).score, 900u);
  EXPECT_EQ(place(0, 1).score, 800u);
  write_fame_bytes(other_path, {1, 2, 3});
  EXPECT_EQ(fame->merge_file(other_path.c_str(), 1), 0);
  BoxRecorder boxes;
  EXPECT_EQ(fame->merge_file(other_path.c_str(), 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(HallOfFameTest, TheExportListsEveryTableWithItsPlaces) {
  HALL_OF_FAME_ENTRY* e = &fame->entries[0];
  std::snprintf(e->name, sizeof e->name, "Ann Lee");
  std::snprintf(e->team, sizeof e->team, "Kickvale");
  // The moment falls close to midnight in some time zones, so the test looks only for the year and
  // not for the day.
  e->entry_time = 1000000000;  // 9 September 2001
  e->score = 1234;
  const std::string out = temp.file("hall_of_fame.txt");
  ASSERT_EQ(fame->export_text(out.c_str()), 1);
  const std::string text = file_text(out);
  // Searching backwards from position 0 can only match at the start, so this checks that the text
  // begins this way.
  EXPECT_EQ(text.rfind("Hall of Fame\n\nJanuary - December\n\n1st,Ann Lee,Kickvale,", 0), 0u);
  // Tables without entries are still listed, with their title and no lines, and they follow in the
  // order of the titles.
  EXPECT_NE(text.find(",1234\n\nArgentinian League\n\n\nAustralian League\n\n\n"), std::string::npos);
  EXPECT_NE(text.find("2001"), std::string::npos);
}

TEST_F(HallOfFameTest, MenusFollowTheTitlesInTheLanguage) {
  for (int form : {0, 1}) {
    const int* order = hall_of_fame_menu_order(form);
    EXPECT_EQ(order[0], 0);
    // The year's table stays first whatever its title, so the comparison starts with the pair at 1
    // and 2. The strict comparison also means that no two neighbouring titles may be equal.
    for (int i = 2; i < HALL_OF_FAME_TABLES; ++i) {
      char a[64], b[64];
      hall_of_fame_title(order[i - 1], a, sizeof a, form);
      hall_of_fame_title(order[i], b, sizeof b, form);
      EXPECT_LT(compare_text(a, b, 0, 0), 0) << a << " / " << b;
    }
  }
  // "Dutch League" comes before "English League".
  const int* order = hall_of_fame_menu_order(0);
  EXPECT_LT(std::find(order, order + 27, 12) - order, std::find(order, order + 27, 7) - order);
}
}  // namespace
