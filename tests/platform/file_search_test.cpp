/*
 * Runs the file search calls on a real temporary folder: the last part of a path is a wildcard
 * pattern, and the kind argument picks either plain files or directories. The helper walks a
 * search from the first match to the close and returns the names as a set, so the order of listing
 * does not matter. The fixture fills the folder with names that differ in case and ending.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {
std::set<std::string> found(const std::string& pattern, int kind) {
  std::set<std::string> out;
  FILE_SEARCH s;
  if (find_first_file(pattern.c_str(), &s, kind) == 0) {
    do {
      out.insert(s.name);
      EXPECT_EQ(s.attributes & FILE_ATTRIBUTE_DIRECTORY_BIT, kind) << s.name;
    } while (find_next_file(&s) == 0);
  }
  // Closed even when nothing matched, because such a search still holds a handle.
  find_close(&s);
  EXPECT_EQ(s.handle, -1);
  return out;
}

struct FileSearch : ::testing::Test {
  TempDir tmp;
  std::string game_folder;  // the temporary folder in the game's form
  void SetUp() override {
    for (const char* name : {"a.tmp", "B.TMP", "c.dat", "news.tmp.bak"})
      std::ofstream(tmp.file(name)) << "12345";
    std::filesystem::create_directory(tmp.file("Sub.tmp"));
    game_folder = tmp.path();
    for (char& c : game_folder)
      if (c == '/') c = '\\';
  }
};
}  // namespace

TEST_F(FileSearch, FilesMatchingTheLastPartWithoutCase) {
  EXPECT_EQ(found(game_folder + "\\*.tmp", 0), (std::set<std::string>{"a.tmp", "B.TMP"}));
  EXPECT_EQ(found(game_folder + "\\?.DAT", 0), (std::set<std::string>{"c.dat"}));
  EXPECT_EQ(found(game_folder + "\\*.*", 0), (std::set<std::string>{"a.tmp", "B.TMP", "c.dat", "news.tmp.bak"}));
  // The folder with forward slashes has to work too. Here news.tmp.bak matches, while *.tmp leaves
  // it out because its name goes on after tmp.
  EXPECT_EQ(found(tmp.path() + "/*tmp*", 0), (std::set<std::string>{"a.tmp", "B.TMP", "news.tmp.bak"}));
  FILE_SEARCH s;
  ASSERT_EQ(find_first_file((game_folder + "\\c.dat").c_str(), &s, 0), 0);
  EXPECT_EQ(s.size, 5);
  EXPECT_STREQ(s.name, "c.dat");
  EXPECT_EQ(find_next_file(&s), -1);
  find_close(&s);
}

TEST_F(FileSearch, DirectoriesOnlyIncludeTheFolderAndItsParent) {
  EXPECT_EQ(found(game_folder + "\\*", FILE_ATTRIBUTE_DIRECTORY_BIT), (std::set<std::string>{".", "..", "Sub.tmp"}));
  EXPECT_EQ(found(game_folder + "\\*.tmp", FILE_ATTRIBUTE_DIRECTORY_BIT), (std::set<std::string>{"Sub.tmp"}));
}

TEST_F(FileSearch, NothingToSearch) {
  FILE_SEARCH s;
  // A missing folder gives no handle at all, unlike the pattern without a match below.
  EXPECT_EQ(find_first_file((game_folder + "\\missing\\*").c_str(), &s, 0), -1);
  EXPECT_EQ(s.handle, -1);
  EXPECT_EQ(find_next_file(&s), -1);
  // No match leaves the search open until it is closed.
  EXPECT_EQ(find_first_file((game_folder + "\\*.xyz").c_str(), &s, 0), -1);
  EXPECT_NE(s.handle, -1);
  EXPECT_EQ(find_next_file(&s), -1);
  find_close(&s);
  EXPECT_EQ(s.handle, -1);
  // Closing a closed search has to be harmless.
  find_close(&s);
}
