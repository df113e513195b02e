// The test folders themselves: a death test's child removes what it made, and only that.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

// The child notes the folder it made where the parent reads it; a child that runs the
// test again from the start inherits the parent's note path.
void child_makes_a_folder_and_exits(const char* style) {
  const std::string saved_style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, style);
  TempDir parent;
  setenv("KV_TEMP_DIR_NOTE", parent.file("child.txt").c_str(), 0);
  const std::string note = std::getenv("KV_TEMP_DIR_NOTE");
  EXPECT_EXIT(
      {
        TempDir child;
        std::ofstream(child.file("x.dat")) << "data";
        std::ofstream(note) << child.path() << "\n";
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  std::string made;
  std::getline(std::ifstream(note), made);
  ASSERT_FALSE(made.empty());
  EXPECT_FALSE(std::filesystem::exists(made)) << made;
  EXPECT_TRUE(std::filesystem::exists(note)) << "the parent's folder stays";
  unsetenv("KV_TEMP_DIR_NOTE");
  GTEST_FLAG_SET(death_test_style, saved_style);
}

}  // namespace

TEST(TempDirDeathTest, AForkedChildRemovesItsFolderAndLeavesItsParents) { child_makes_a_folder_and_exits("fast"); }

TEST(TempDirDeathTest, AChildRunFromTheStartRemovesItsFolders) { child_makes_a_folder_and_exits("threadsafe"); }
