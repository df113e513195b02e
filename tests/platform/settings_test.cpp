// The settings file: key=value lines in the preferences folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/settings.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// Each test gets its own folder, and KV3_PREFS points the settings code at it, so no test sees the
// file of another.
class Settings : public ::testing::Test {
 protected:
  std::string file() const { return dir_.file(SETTINGS_FILE_NAME); }
  // Binary mode keeps \r\n as written, and the temporary stream closes at the end of the
  // statement, so the text is in the file before the next read.
  void write(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
  std::string contents() const {
    std::ifstream in(file(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string read(const char* key, std::size_t capacity = 260) {
    // The '?' fill makes an untouched buffer visible: a failed read returns the buffer's text
    // inside the none marker, so an empty marker proves that read_setting cleared it.
    std::string out(capacity, '?');
    const int found = read_setting(key, out.data(), capacity);
    out.resize(std::strlen(out.c_str()));
    return found ? out : "<none:" + out + ">";
  }

  TempDir dir_;
  // Must stay below dir_: members are built in order of declaration, and this one reads
  // dir_.path().
  ScopedEnv prefs_{"KV3_PREFS", dir_.path()};
};

TEST_F(Settings, ReadsKeysWithoutRegardToCaseAndLineEnds) {
  // The key is trimmed but the value keeps its leading blank, hence " 3.89"; only the first =
  // splits a line, so name gives a=b.
  write("# the installation\r\nLocation=/opt/kickvale\r\n  version = 3.89\nempty=\nname=a=b\nlast=no line end");
  struct Case {
    const char* key;
    std::string expected;
  } cases[] = {
      {"Location", "/opt/kickvale"}, {"LOCATION", "/opt/kickvale"}, {"Version", " 3.89"},
      {"empty", ""},                {"name", "a=b"},               {"last", "no line end"},
      {"missing", "<none:>"},       {"", "<none:>"},               {"# the installation", "<none:>"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.key), c.expected) << c.key;
}

TEST_F(Settings, AValueThatDoesNotFitIsNotCut) {
  write("Location=" + std::string(300, 'x') + "\nshort=abc\n");
  EXPECT_EQ(read("Location"), "<none:>") << "a cut folder would name another folder";
  // The capacity counts the terminator, so abc needs four bytes.
  EXPECT_EQ(read("short", 4), "abc");
  EXPECT_EQ(read("short", 3), "<none:>");
  char one[1] = {'?'};
  EXPECT_EQ(read_setting("short", one, 1), 0);
  EXPECT_EQ(one[0], 0);
}

TEST_F(Settings, NoFileAFolderInItsPlaceOrAnOversizedFileGiveNothing) {
  EXPECT_EQ(read("Location"), "<none:>");
  std::filesystem::create_directory(file());
  EXPECT_EQ(read("Location"), "<none:>");
  EXPECT_EQ(write_setting("Location", "/x"), 0);
  std::filesystem::remove(file());
  // The Location line is well formed, but the padding takes the file 12 bytes over the limit, and
  // then nothing in it is used.
  write("Location=/x\n" + std::string(SETTINGS_FILE_LIMIT, '#'));
  EXPECT_EQ(read("Location"), "<none:>");
  EXPECT_EQ(write_setting("Version", "3.89"), 0) << "a file that is not ours is left alone";
}

TEST_F(Settings, WritingReplacesTheKeyAndKeepsEveryOtherLine) {
  EXPECT_EQ(write_setting("Version", "3.89"), 1);
  EXPECT_EQ(contents(), "Version=3.89\n");
  write("# kept\nLocation=/old\nother=1\nlocation=/older\n\n");
  // The first matching line is replaced where it stands; the later location line, equal but for
  // case, is dropped, and so is the blank line at the end.
  EXPECT_EQ(write_setting("Location", "/new place"), 1);
  EXPECT_EQ(contents(), "# kept\nLocation=/new place\nother=1\n");
  EXPECT_EQ(read("location"), "/new place");
  EXPECT_FALSE(std::filesystem::exists(file() + ".new"));
}

TEST_F(Settings, RefusesKeysAndValuesThatWouldMakeOtherLines) {
  write("Location=/old\n");
  for (const char* key : {"", "  ", "a=b", "a\nb", static_cast<const char*>(nullptr)}) EXPECT_EQ(write_setting(key, "v"), 0) << (key ? key : "null");
  // A line break inside a value would start a line of its own, here one that sets Version.
  for (const char* value : {"a\nVersion=9", "a\rb", static_cast<const char*>(nullptr)})
    EXPECT_EQ(write_setting("Location", value), 0);
  EXPECT_EQ(contents(), "Location=/old\n");
}

TEST_F(Settings, AFailedWriteLeavesTheOldFile) {
  write("Location=/old\n");
  // The temporary name is taken by a folder, so the new file cannot be made.
  std::filesystem::create_directory(file() + ".new");
  EXPECT_EQ(write_setting("Location", "/new"), 0);
  EXPECT_EQ(contents(), "Location=/old\n");
}

}  // namespace
