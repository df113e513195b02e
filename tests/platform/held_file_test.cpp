#include "platform/held_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_text.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {
std::string read4(HELD_FILE& h, const std::string& path, int64_t at) {
  char b[4] = {};
  return h.read_at(path.c_str(), at, b, 4) ? std::string(b, 4) : "none";
}
}  // namespace

// The held file follows its path: a write reaches the path's reader at once, and a file
// replaced, removed or made again, or another path, is the one used next.
TEST(HeldFile, FollowsThePathItsUsesName) {
  TempDir dir;
  const std::string a = dir.file("a.tmp"), b = dir.file("b.tmp");
  write_text(a, "aaaaaaaa");
  write_text(b, "bbbbbbbb");
  HELD_FILE h;
  ASSERT_TRUE(h.write_at(a.c_str(), 2, "XY", 2));
  EXPECT_EQ(file_text(a), "aaXYaaaa");
  EXPECT_EQ(read4(h, b, 4), "bbbb");

  // Replaced under it, as a loaded save brings the file back.
  write_text(dir.file("new.tmp"), "cccccccc");
  fs::rename(dir.file("new.tmp"), b);
  EXPECT_EQ(read4(h, b, 0), "cccc");
  ASSERT_TRUE(h.write_at(b.c_str(), 4, "ZZZZ", 4));
  EXPECT_EQ(file_text(b), "ccccZZZZ");

  // Removed: nothing to read or write until it is made again; a read past its end fails.
  fs::remove(b);
  EXPECT_EQ(read4(h, b, 0), "none");
  EXPECT_FALSE(h.write_at(b.c_str(), 0, "Q", 1));
  EXPECT_FALSE(fs::exists(b));
  int64_t size = 0;
  ASSERT_NE(h.open(b.c_str(), true, &size), nullptr);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(read4(h, b, 0), "none");
  ASSERT_TRUE(h.write_at(b.c_str(), 0, "dddd", 4));
  EXPECT_EQ(file_text(b), "dddd");

  // A copy holds nothing of its own.
  HELD_FILE copy = h;
  EXPECT_EQ(read4(copy, a, 0), "aaXY");
  EXPECT_EQ(read4(h, b, 0), "dddd");
}
