// Names files: a language switch replaces the names, and bad files change nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "database/db_files.h"
#include "database/db_names.h"
#include "platform/files.h"
#include "support/boxes.h"
#include "world_fixture.h"

namespace {

std::vector<std::pair<int, int>> g_steps;
void record_step(const char* text, int value, int total) {
  EXPECT_STREQ(text, "Re-loading Database");
  g_steps.emplace_back(value, total);
}

class NamesTest : public WorldTest {
 protected:
  void SetUp() override {
    world = built_world(dir);
    ASSERT_EQ(load(world), 1);
    g_steps.clear();
    set_names_progress_hook(record_step);
  }
  void TearDown() override {
    set_names_progress_hook(nullptr);
    WorldTest::TearDown();
  }
  std::string world;
};

}  // namespace

TEST_F(NamesTest, LanguageSwitchReloadsNamesAndBack) {
  EXPECT_EQ(language_names_file_exists(0), 1);
  EXPECT_EQ(language_names_file_exists(1), 1);  // US English shares eng.lng
  EXPECT_EQ(language_names_file_exists(2), 1);
  EXPECT_EQ(language_names_file_exists(3), 0);
  EXPECT_EQ(language_names_file_exists(11), 0);
  reload_database_names(0);
  EXPECT_TRUE(g_steps.empty());  // the language the world already has: nothing at all
  reload_database_names(2);
  EXPECT_EQ(database_language(), 2);
  EXPECT_STREQ(db_nations[0].name, "Ard\xC3\xA9nie");
  EXPECT_STREQ(db_nations[0].short_name, "Ardenia");
  ASSERT_EQ(g_steps.size(), 8u);  // English was already loaded, so only the second file
  EXPECT_EQ(g_steps.front(), std::make_pair(9, 16));
  EXPECT_EQ(g_steps.back(), std::make_pair(16, 16));
  g_steps.clear();
  reload_database_names(1);
  EXPECT_EQ(database_language(), 1);
  EXPECT_STREQ(db_nations[0].name, "Ardenia");
  ASSERT_EQ(g_steps.size(), 9u);
  EXPECT_EQ(g_steps.front(), std::make_pair(0, 8));
  EXPECT_EQ(g_steps.back(), std::make_pair(8, 8));
  // From one foreign language to another: English first, then the file, 0 to 16.
  reload_database_names(2);
  db_language = 4;
  g_steps.clear();
  reload_database_names(2);
  ASSERT_EQ(g_steps.size(), 17u);
  EXPECT_EQ(g_steps.front(), std::make_pair(0, 16));
  EXPECT_EQ(g_steps.back(), std::make_pair(16, 16));
}

TEST_F(NamesTest, ClubAndNationRulesOfTheRecords) {
  // A club whose short name equals its long name follows a record without a short name.
  CLUB& club = db_clubs[2];
  std::strcpy(club.short_name, club.long_name);
  CLUB& national = db_clubs[first_national_team_index(1)];
  std::strcpy(national.short_name, "Old");
  db_language = 3;
  // Write a names file whose club records lack short names and have class -1.
  const std::string path = os_path(names_file_path(0));
  ASSERT_EQ(write_names_file(path.c_str()), 1);
  FILE* f = std::fopen(path.c_str(), "r+b");
  for (int32_t i = 0; i < db_club_count; ++i) {
    std::fseek(f, NAMES_HEADER_BYTES + i * NAMES_CLUB_BYTES + 51, SEEK_SET);
    const char fields[28] = {-1};  // long class -1, empty short name, short class 0
    std::fwrite(fields, 1, 28, f);
  }
  std::fclose(f);
  std::strcpy(club.long_name, "Changed");
  reload_database_names(0);
  EXPECT_EQ(database_language(), 0);
  EXPECT_STRNE(club.long_name, "Changed");
  EXPECT_STREQ(club.short_name, club.long_name);
  EXPECT_EQ(+club.long_name_class, 0);  // -1 becomes 0 outside Spanish
  EXPECT_STREQ(national.short_name, "Belmark");  // a national team takes its long name
}

TEST_F(NamesTest, FileOfOtherByteOrderIsRead) {
  const std::string path = os_path(names_file_path(0));
  ASSERT_EQ(write_names_file(path.c_str(), true), 1);
  std::strcpy(db_nations[1].name, "Elsewhere");
  db_language = 2;
  reload_database_names(0);
  EXPECT_EQ(database_language(), 0);
  EXPECT_STREQ(db_nations[1].name, "Belmark");
}

TEST_F(NamesTest, WrongCountsChangeNothing) {
  free_world_database();
  WorldgenOptions bad;
  bad.bad_names_counts = true;
  world = make_world(dir, bad, "bad");
  ASSERT_EQ(load(world), 1);
  db_language = 2;
  std::strcpy(db_nations[0].name, "Kept");
  BoxRecorder boxes;
  reload_database_names(0);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.texts()[0].rfind("v3.89 SDL Database.", 0), 0u) << boxes.texts()[0];
  EXPECT_EQ(database_language(), 2);
  EXPECT_STREQ(db_nations[0].name, "Kept");
}

TEST_F(NamesTest, UnknownLanguageIsTakenAsFrench) {
  db_language = 4;
  BoxRecorder boxes;
  reload_database_names(42);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(database_language(), 2);
  EXPECT_STREQ(db_nations[0].name, "Ard\xC3\xA9nie");
}

TEST_F(NamesTest, TextsAreBoundedAndClubOrderOutsideIsSkipped) {
  const std::string path = os_path(names_file_path(0));
  ASSERT_EQ(write_names_file(path.c_str()), 1);
  FILE* f = std::fopen(path.c_str(), "r+b");
  // Club record 0: a long name filling its whole field with no terminator.
  std::fseek(f, NAMES_HEADER_BYTES, SEEK_SET);
  const std::vector<char> full(51, 'X');
  std::fwrite(full.data(), 1, full.size(), f);
  std::fclose(f);
  allocate_table(db_club_order, db_club_count);
  for (int32_t j = 0; j < db_club_count; ++j) db_club_order[j] = j;
  db_club_order[1] = 5000;  // not in the file: club 1 keeps its names
  db_club_order[2] = -4;
  std::strcpy(db_clubs[1].long_name, "Unchanged");
  db_language = 2;
  reload_database_names(0);
  EXPECT_EQ(std::strlen(db_clubs[0].long_name), 50u);
  EXPECT_STREQ(db_clubs[1].long_name, "Unchanged");
}
