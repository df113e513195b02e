/*
 * Exercises the file helpers on real temporary folders: folder keys and paths, access in place,
 * trailers, byte swaps, configuration lines, copying, deleting by pattern and the list of open
 * files. The environment, the command line and the working folder are set through scoped objects,
 * which must stay alive while the calls that depend on them run. Reported errors are read from a
 * BoxRecorder as texts in the order they were raised. Several tests compare open_files.count
 * before and after, so that a stream left open on a failing path shows up.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

using test_program::ScopedCommandLine;

namespace fs = std::filesystem;

namespace {

void write_file(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be read at once. Binary mode keeps every byte as given.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::string& path) {
  // A file that cannot be opened gives an empty string here, not a failure of its own.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// ---- folder keys and paths -----------------------------------------------------------

struct KeyCase {
  const char* key;
  // No value means the variable is unset, which differs from an empty one: for KV3_DATA, unset
  // gives data\index.dat, while empty gives index.dat with neither folder nor separator.
  std::optional<std::string> env;  // value of the variable named by the key
  const char* command_line;
  const char* file;
  const char* expected;  // make_path result; null when the key is unknown
};

TEST(FolderKeys, EnvironmentThenBuiltInUnlessIgnoreEnv) {
  const KeyCase cases[] = {
      {"KV3_DATA", std::nullopt, "", "index.dat", "data\\index.dat"},
      {"KV3_DATA", "D:\\game\\data", "", "index.dat", "D:\\game\\data\\index.dat"},
      {"KV3_DATA", "D:\\game\\data", "-windowed -ignoreenv", "index.dat", "data\\index.dat"},
      {"KV3_DATA", "", "", "index.dat", "index.dat"},
      {"kv3_history", std::nullopt, "", "a.his", "history\\a.his"},
      {"Kv3_History", "/h", "", "a.his", "/h\\a.his"},
      {"QM_DATA", std::nullopt, "", "arial_14.fnt", "data\\arial_14.fnt"},
      {"KV3_PREFS", std::nullopt, "", "prefs.cfg", "prefs.cfg"},
      {"KV3_QSTART", std::nullopt, "", "q.qst", "qstart\\q.qst"},
      {"NO_SUCH_KEY", std::nullopt, "", "x.dat", nullptr},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.command_line);
    std::string upper(c.key);
    // Keys are accepted in any case, but environment names are case sensitive, so kv3_history has
    // to be answered from KV3_HISTORY. The cast to unsigned char is needed because toupper is
    // undefined for negative values.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    ScopedEnv env(upper.c_str(), c.env);
    ScopedCommandLine line(c.command_line);
    if (c.expected) {
      EXPECT_STREQ(make_path(c.key, c.file), c.expected);
    } else {
      // For an unknown key the folder lookup gives null, while make_path still gives the bare file
      // name.
      EXPECT_EQ(get_folder_for_key(c.key), nullptr);
      EXPECT_STREQ(make_path(c.key, c.file), c.file);
    }
  }
}

TEST(FolderKeys, TempFolderIsPrivateWithoutTheVariableOrWithIgnoreEnv) {
  {
    ScopedEnv env("KV3_TEMP", std::nullopt);
    ScopedCommandLine line("");
    const std::string folder = get_folder_for_key("kv3_temp");
    EXPECT_NE(folder.find("/kv3-"), std::string::npos) << folder;
    EXPECT_EQ(folder, temp_folder());
    EXPECT_TRUE(is_directory(folder.c_str()));
    EXPECT_EQ(std::string(make_path("KV3_TEMP", "news.dat")), folder + "\\news.dat");
    // The path from make_path ends in \news.dat, and the open has to turn that into the real file,
    // which is looked up with a forward slash afterwards.
    FILE* f = tracked_fopen(make_path("KV3_TEMP", "news.dat"), "wb");
    ASSERT_NE(f, nullptr);
    tracked_fclose(f);
    EXPECT_TRUE(fs::exists(folder + "/news.dat"));
  }
  TempDir chosen;
  ScopedEnv env("KV3_TEMP", chosen.path());
  {
    ScopedCommandLine line("");
    EXPECT_EQ(std::string(get_folder_for_key("KV3_TEMP")), chosen.path());
  }
  ScopedCommandLine line("-ignoreenv");
  // The variable is still set here; only the option on the command line keeps its folder from
  // being used.
  EXPECT_NE(std::string(get_folder_for_key("KV3_TEMP")), chosen.path());
}

// A temporary folder must be the game's own: never the root, the home folder or above
// it, nor anything that is not a directory. A refused value is reported once and the
// private folder is used instead, so nothing in the refused folder is deleted.
TEST(FolderKeys, TempFolderOverrideIsRefusedOutsideTheGamesOwn) {
  TempDir home;
  fs::create_directory(home.file("user"));
  write_file(home.file("user/keep.tmp"), "x");
  write_file(home.file("keep.tmp"), "x");
  write_file(home.file("plain_file"), "x");
  // The home folder is placed inside the temporary one, so that both it and the folder above it
  // can be tried as overrides and checked for lost files.
  ScopedEnv home_env("HOME", home.file("user"));
  ScopedCommandLine line("");
  const std::string refused[] = {"/", home.file("user"), home.file("user") + "/", home.path(),
                                 home.file("plain_file"), home.file("missing")};
  // Each value goes through three calls and only one report is expected, so a refusal has to be
  // remembered by value. The home folder with and without its final slash are two values, and each
  // is reported.
  for (const std::string& value : refused) {
    SCOPED_TRACE(value);
    ScopedEnv env("KV3_TEMP", value);
    BoxRecorder boxes;
    const std::string folder = temp_folder();
    EXPECT_NE(folder, value);
    EXPECT_TRUE(is_directory(folder.c_str()));
    // Both keep.tmp files match this pattern, so one of them would vanish if the home folder or
    // its parent were used after all.
    delete_temp_files("*.tmp");
    temp_folder();  // the same value is not reported again
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.texts()[0], "v3.89 SDL utils.cpp 6870 (temp_folder() : refused as temporary folder (" + value + "))");
    EXPECT_TRUE(fs::exists(home.file("user/keep.tmp")));
    EXPECT_TRUE(fs::exists(home.file("keep.tmp")));
  }
  // A folder below the home is fine.
  fs::create_directory(home.file("user/temp"));
  ScopedEnv env("KV3_TEMP", home.file("user/temp"));
  EXPECT_EQ(std::string(temp_folder()), home.file("user/temp"));
}

TEST(Paths, OverLongPathIsReportedAndEmpty) {
  // This length still fits: 900 characters, one separator and the 9 of index.dat make 910. The
  // second value fills MAKE_PATH_SIZE by itself, and the result must then be empty, not a path cut
  // short that could name another file.
  ScopedEnv env("KV3_DATA", std::string(900, 'a'));
  ScopedCommandLine line("");
  EXPECT_EQ(std::string(make_path("KV3_DATA", "index.dat")).size(), 900u + 1 + 9);
  ScopedEnv longer("KV3_DATA", std::string(MAKE_PATH_SIZE, 'a'));
  BoxRecorder boxes;
  EXPECT_STREQ(make_path("KV3_DATA", "index.dat"), "");
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.texts()[0], "v3.89 SDL utils.cpp 580 (make_path() : path too long (index.dat))");
}

// Names of up to 255 characters keep their blanks. Longer ones lose them: 200 letters, 60 blanks
// and z.dat shrink from 265 to 205. If that is still too long, the result is the first 247
// characters without blanks and the last 8 of the name as it was given. So 255 times k, a blank
// and ab end in five k, the blank and ab, which makes 247 + 8 = 255.
TEST(Paths, SqueezeFileName) {
  const std::string blanks60 = std::string(60, ' ');
  std::string tail;  // 400 non-blank characters ending "12345678"
  for (int i = 0; i < 392; ++i) tail += static_cast<char>('a' + i % 26);
  tail += "12345678";
  struct Case {
    std::string name, expected;
  } cases[] = {
      {"short name.dat", "short name.dat"},
      {std::string(255, 'x'), std::string(255, 'x')},
      {std::string(200, 'y') + blanks60 + "z.dat", std::string(200, 'y') + "z.dat"},
      {" " + tail, tail.substr(0, 247) + "12345678"},
      {std::string(255, 'k') + " " + "ab", std::string(255, 'k').substr(0, 247) + std::string(5, 'k') + " ab"},
  };
  for (const Case& c : cases) {
    // Holds the longest result, 255 characters, and its terminator.
    char out[256];
    squeeze_file_name(c.name.c_str(), out);
    EXPECT_EQ(std::string(out), c.expected) << c.name.size();
    EXPECT_LE(std::string(out).size(), 255u);
  }
}

TEST(Paths, UserFolderIsMadeOnceAndBounded) {
  TempDir dir;
  ScopedCwd cwd(dir.path());
  // Asked from the system and not taken from dir, because the current path has symbolic links
  // resolved and may be spelled differently.
  const std::string here = fs::current_path().string();
  char out[GAME_PATH_SIZE];
  EXPECT_EQ(get_user_folder("tactics", out), 1);
  EXPECT_EQ(std::string(out), here + "\\tactics");
  EXPECT_TRUE(fs::is_directory(here + "/tactics"));
  EXPECT_EQ(get_user_folder("tactics", out), 1);
  // An empty name stands for the working folder itself and keeps the separator at its end.
  EXPECT_EQ(get_user_folder("", out), 1);
  EXPECT_EQ(std::string(out), here + "\\");

  // A plain file of that name blocks the folder, which counts as a failure, unlike the folder
  // found again above.
  write_file(dir.file("print"), "not a folder");
  BoxRecorder boxes;
  EXPECT_EQ(get_user_folder("print", out), 0);
  // Eight bytes cannot hold the path. The x filling shows that the failing call itself empties the
  // buffer, and the check for the folder search shows that nothing is made on disk when the path
  // does not fit.
  char small[8] = "xxxxxxx";
  EXPECT_EQ(get_user_folder("search", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  EXPECT_FALSE(fs::exists(dir.file("search")));
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_EQ(boxes.texts()[0], "v3.89 SDL utils.cpp 629 (get_user_folder() : unable to create directory (print))");
  EXPECT_EQ(boxes.texts()[1], "v3.89 SDL utils.cpp 624 (get_user_folder() : path too long (search))");
}

TEST(Paths, BytesInPlace) {
  TempDir dir;
  write_file(dir.file("slots.dat"), "0123456789");
  const std::string path = dir.file("slots.dat");
  const int open_before = open_files.count;
  // Writes land in place and may run past the end; reads need every byte.
  EXPECT_TRUE(write_file_at(path.c_str(), 2, "ab", 2));
  // The file has 10 bytes, so one byte at offset 12 makes it 13 long, with a gap at 10 and 11 that
  // was never written.
  EXPECT_TRUE(write_file_at(path.c_str(), 12, "z", 1));
  EXPECT_EQ(fs::file_size(path), 13u);
  char got[4] = {};
  EXPECT_TRUE(read_file_at(path.c_str(), 1, got, 3));
  EXPECT_EQ(std::string(got, 3), "1ab");
  // Access in place also finds a name written in another case.
  EXPECT_TRUE(read_file_at((dir.path() + "\\SLOTS.DAT").c_str(), 12, got, 1));
  EXPECT_EQ(got[0], 'z');
  // Three bytes from offset 11 would need a length of 14, and the file has 13; the two that exist
  // do not make it a success.
  EXPECT_FALSE(read_file_at(path.c_str(), 11, got, 3));  // past the end
  EXPECT_FALSE(read_file_at(path.c_str(), -1, got, 1));
  EXPECT_FALSE(write_file_at(dir.file("none.dat").c_str(), 0, "a", 1));  // no new file
  EXPECT_FALSE(fs::exists(dir.file("none.dat")));
  EXPECT_FALSE(read_file_at(nullptr, 0, got, 1));
  EXPECT_EQ(open_files.count, open_before);
}

TEST(Paths, DirectoryAndFileTests) {
  TempDir dir;
  write_file(dir.file("a.dat"), "abc");
  const int open_before = open_files.count;
  EXPECT_EQ(is_directory(dir.path().c_str()), 1);
  EXPECT_EQ(is_directory((dir.path() + "\\").c_str()), 1);
  EXPECT_EQ(is_directory(dir.file("a.dat").c_str()), 0);
  EXPECT_EQ(is_directory(dir.file("none").c_str()), 0);
  EXPECT_EQ(file_exists(dir.file("a.dat").c_str()), 1);
  EXPECT_EQ(file_exists((dir.path() + "\\A.DAT").c_str()), 1);
  EXPECT_EQ(file_exists(dir.file("none").c_str()), 0);
  // A folder does not count as a file, although it can be opened for reading on Linux, so a
  // successful open is not proof enough.
  EXPECT_EQ(file_exists(dir.path().c_str()), 0);
  EXPECT_EQ(open_files.count, open_before);

  // Null and empty are reported at separate places in each function, hence four different texts in
  // the order of the calls.
  BoxRecorder boxes;
  EXPECT_EQ(is_directory(nullptr), 0);
  EXPECT_EQ(is_directory(""), 0);
  EXPECT_EQ(file_exists(nullptr), 0);
  EXPECT_EQ(file_exists(""), 0);
  EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"v3.89 SDL utils.cpp 646", "v3.89 SDL utils.cpp 653",
                                                     "v3.89 SDL utils.cpp 721", "v3.89 SDL utils.cpp 728"}));
}

TEST(Paths, OpenFindsTheFileInAnyCaseAndCreatesNoCaseTwin) {
  TempDir dir;
  write_file(dir.file("Mixed.dat"), "abc");
  const struct {
    const char* name;
    const char* mode;
    bool opens;
  } cases[] = {
      {"Mixed.dat", "rb", true},   // as written
      {"MIXED.DAT", "rb", true},   // found without case
      {"mixed.dat", "r+b", true},
      {"none.dat", "rb", false},
      {"MIXED.DAT", "ab", true},   // appends to the file there, makes no second one
  };
  for (const auto& c : cases) {
    FILE* f = os_fopen((dir.path() + "\\" + c.name).c_str(), c.mode);
    EXPECT_EQ(f != nullptr, c.opens) << c.name << " " << c.mode;
    if (f) std::fclose(f);
  }
  // A single entry shows that the append went to Mixed.dat. On a case-sensitive file system a
  // plain open for appending would have made MIXED.DAT beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
  EXPECT_EQ(os_fopen(nullptr, "rb"), nullptr);
  EXPECT_EQ(os_fopen("", "rb"), nullptr);
}

// ---- trailers, swaps and trimming ----------------------------------------------------

TEST(Trailer, ReadKeepsThePosition) {
  TempDir dir;
  // The trailer is the last four bytes of a file. Another value of the same shape, such as the one
  // with F3, counts as none, and so does a file with fewer than four bytes.
  struct Case {
    std::string bytes;
    uint32_t expected;
  } cases[] = {
      {std::string("data") + "\xF2\xFF\xFF\xF2", TRAILER_NATIVE_ORDER},
      {std::string("data") + "\xF1\xFF\xFF\xF1", TRAILER_OTHER_ORDER},
      {"data and no trailer", TRAILER_NONE},
      {std::string("\xF3\xFF\xFF\xF3"), TRAILER_NONE},
      {"abc", TRAILER_NONE},
      {"", TRAILER_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    write_file(dir.file("t.bin"), c.bytes);
    FILE* f = std::fopen(dir.file("t.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Starting at offset 2 tells a restored position from a mere rewind to the start.
    if (c.bytes.size() > 2) std::fseek(f, 2, SEEK_SET);
    const long before = std::ftell(f);
    EXPECT_EQ(read_file_trailer(f), c.expected);
    EXPECT_EQ(std::ftell(f), before);
    std::fclose(f);
  }
  FILE* f = std::fopen(dir.file("w.bin").c_str(), "w+b");
  ASSERT_NE(f, nullptr);
  std::fputs("formation", f);
  // Going back to the start shows that the trailer is put at the end of the file: written at the
  // current position, it would replace the letters form.
  std::rewind(f);
  append_file_trailer(f, TRAILER_NATIVE_ORDER);
  EXPECT_EQ(read_file_trailer(f), TRAILER_NATIVE_ORDER);
  std::fclose(f);
  EXPECT_EQ(read_file(dir.file("w.bin")), std::string("formation") + "\xF2\xFF\xFF\xF2");
}

TEST(Swaps, ReverseEachValueAndExchangeBlocks) {
  uint16_t a16[] = {0x1234, 0xABCD};
  swap_int16_array(a16, 2);
  EXPECT_EQ(a16[0], 0x3412);
  EXPECT_EQ(a16[1], 0xCDAB);
  uint32_t a32[] = {0x11223344u, 0xF1FFFFF1u};
  // The second value reads the same from both ends, so only the first can show that the swap took
  // place.
  swap_int32_array(a32, 2);
  EXPECT_EQ(a32[0], 0x44332211u);
  EXPECT_EQ(a32[1], 0xF1FFFFF1u);
  uint64_t a64[] = {0x0102030405060708ull};
  swap_int64_array(a64, 1);
  EXPECT_EQ(a64[0], 0x0807060504030201ull);
  // A count of zero leaves the first element alone.
  swap_int32_array(a32, 0);
  EXPECT_EQ(a32[0], 0x44332211u);

  char x[] = "abc", y[] = "xyz";
  // Three bytes leave out the terminators, so both arrays remain valid strings.
  swap_memory(x, y, 3);
  EXPECT_STREQ(x, "xyz");
  EXPECT_STREQ(y, "abc");
  BoxRecorder boxes;
  swap_memory(nullptr, y, 3);
  swap_memory(x, nullptr, 3);
  trim_control_chars(nullptr);
  EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"v3.89 SDL utils.cpp 352", "v3.89 SDL utils.cpp 359",
                                                     "v3.89 SDL utils.cpp 388"}));
}

// Control bytes here are those below the blank. The blank itself stays, as do a tab inside the
// text and the bytes 7F and E9. As E9 is negative in a signed char, a plain signed comparison with
// the blank would remove it. A text made up of control bytes alone becomes empty.
TEST(Trim, RemovesControlBytesAtBothEnds) {
  const std::pair<std::string, std::string> cases[] = {
      {"\t\r abc \r\n", " abc "},
      {"abc", "abc"},
      {"\x01\x1f", ""},
      {"", ""},
      {"a\tb\n", "a\tb"},
      {"\n\xE9t\xE9\x7f", "\xE9t\xE9\x7f"},
  };
  for (const auto& [in, out] : cases) {
    std::string buffer = in;
    trim_control_chars(buffer.data());
    // Trimming moves the terminator but not the size of the string object, so the result is read
    // as a C string up to its first null.
    EXPECT_EQ(std::string(buffer.c_str()), out);
  }
}

// ---- configuration lines -------------------------------------------------------------

TEST(ConfigLine, ReadsLinesSkippingBlanksCommentsAndEmptyLines) {
  TempDir dir;
  // Blanks and tabs before a line are dropped, those after it are kept. A comment takes its line
  // feed with it, so the text before it joins the next line: A# x and B give AB. A carriage return
  // belongs to the line end only before a line feed or the end of the file; in a\rb it is content.
  // The byte FF ends a line as well. Its literal is split because the hex escape would otherwise
  // run on into the letters a and f.
  struct Case {
    std::string file;
    std::vector<std::string> lines;
  } cases[] = {
      {"  # comment\n\nKEY 1\n", {"KEY 1"}},
      {"A# x\nB\n", {"AB"}},
      {"A # x\nB\n", {"A B"}},  // the blank before the comment is content
      {"  # comment\r\n\r\nKEY 1\r\nNEXT\r\n", {"KEY 1", "NEXT"}},
      {"A# x\r\nB\r\n", {"AB"}},
      {"one\n\t two \nlast", {"one", "two ", "last"}},
      {"one\r", {"one"}},
      {"a\rb\n", {"a\rb"}},
      {"before\xFF" "after\n", {"before", "after"}},
      {"", {}},
      {"\n\n  \r\n# only a comment", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    write_file(dir.file("c.cfg"), c.file);
    FILE* f = std::fopen(dir.file("c.cfg").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buffer[64];
    std::vector<std::string> got;
    while (read_config_line(f, buffer, sizeof buffer)) got.emplace_back(buffer);
    EXPECT_EQ(got, c.lines);
    std::fclose(f);
  }
}

TEST(ConfigLine, KeepsWithinTheCapacity) {
  TempDir dir;
  write_file(dir.file("c.cfg"), std::string(100, 'x') + "\nnext\n");
  FILE* f = std::fopen(dir.file("c.cfg").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buffer[16];
  // The filling reveals a write beyond the stated capacity: with 10, nine characters and the
  // terminator use indexes 0 to 9, and index 10 must still hold its mark.
  std::memset(buffer, '#', sizeof buffer);
  ASSERT_EQ(read_config_line(f, buffer, 10), 1);
  EXPECT_EQ(std::string(buffer), std::string(9, 'x'));
  EXPECT_EQ(buffer[10], '#');
  // The remaining 91 characters of the long line are dropped and not returned as further lines.
  ASSERT_EQ(read_config_line(f, buffer, 10), 1);
  EXPECT_STREQ(buffer, "next");
  EXPECT_EQ(read_config_line(f, buffer, 10), 0);
  std::fclose(f);
}

// ---- copying and deleting ------------------------------------------------------------

TEST(CopyFile, CopiesWholeFilesAndFailsCleanly) {
  TempDir dir;
  std::string content;
  // The bytes repeat every 251, which does not divide the usual block sizes, so a block that is
  // lost, doubled or out of order changes the content.
  for (int i = 0; i < 100000; ++i) content += static_cast<char>(i * 7 % 251);
  write_file(dir.file("src.bin"), content);
  write_file(dir.file("empty.bin"), "");
  const int open_before = open_files.count;

  EXPECT_EQ(copy_file(dir.file("src.bin").c_str(), dir.file("dst.bin").c_str()), 1);
  EXPECT_EQ(read_file(dir.file("dst.bin")), content);
  EXPECT_EQ(copy_file(dir.file("empty.bin").c_str(), dir.file("dst2.bin").c_str()), 1);
  EXPECT_TRUE(fs::exists(dir.file("dst2.bin")));
  EXPECT_EQ(fs::file_size(dir.file("dst2.bin")), 0u);

  // The missing source has to be noticed before the target is created, or an empty file would
  // remain.
  EXPECT_EQ(copy_file(dir.file("missing").c_str(), dir.file("dst3.bin").c_str()), 0);
  EXPECT_FALSE(fs::exists(dir.file("dst3.bin")));
  EXPECT_EQ(copy_file(dir.file("src.bin").c_str(), dir.file("no/such/dst.bin").c_str()), 0);
  // A source that opens but cannot be read (a folder): the copy fails, no cut target.
  fs::create_directory(dir.file("folder"));
  EXPECT_EQ(copy_file(dir.file("folder").c_str(), dir.file("dst4.bin").c_str()), 0);
  EXPECT_FALSE(fs::exists(dir.file("dst4.bin")));
  EXPECT_EQ(open_files.count, open_before);
}

TEST(DeleteTempFiles, DeletesMatchingFilesInBatches) {
  TempDir dir;
  ScopedEnv env("KV3_TEMP", dir.path());
  ScopedCommandLine line("");
  char name[32];
  for (int i = 0; i < 250; ++i) {
    std::snprintf(name, sizeof name, "f%03d.tmp", i);
    write_file(dir.file(name), "x");
  }
  write_file(dir.file("UPPER.TMP"), "x");
  write_file(dir.file("keep.dat"), "x");
  write_file(dir.file("keep.tmpx"), "x");
  fs::create_directory(dir.file("folder.tmp"));

  delete_temp_files("f1??.tmp");
  std::size_t left = 0;
  // This comparison respects case, so UPPER.TMP is not counted, while the directory folder.tmp is:
  // 250 - 100 + 1 = 151.
  for (const auto& e : fs::directory_iterator(dir.path())) left += e.path().extension() == ".tmp";
  EXPECT_EQ(left, 150u + 1);  // f0xx, f2xx and the folder.tmp folder
  EXPECT_FALSE(fs::exists(dir.file("f150.tmp")));

  // This time UPPER.TMP goes too. The directory stays although its name matches, and keep.tmpx
  // stays because its name goes on after tmp.
  delete_temp_files("*.tmp");
  std::vector<std::string> rest;
  for (const auto& e : fs::directory_iterator(dir.path())) rest.push_back(e.path().filename().string());
  // A directory iterator lists in no fixed order, so the names are sorted before they are
  // compared.
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest, (std::vector<std::string>{"folder.tmp", "keep.dat", "keep.tmpx"}));
}

TEST(DeleteTempFiles, PatternsThatLeaveTheFolderAreRefused) {
  TempDir dir;
  fs::create_directory(dir.file("temp"));
  write_file(dir.file("outside.tmp"), "x");
  write_file(dir.file("temp/inside.tmp"), "x");
  ScopedEnv env("KV3_TEMP", dir.file("temp"));
  ScopedCommandLine line("");
  BoxRecorder boxes;
  // A separator of either kind, the parent folder and an empty pattern are each refused with one
  // report. That holds for sub\*.tmp as well, although it leads down and not out. The first
  // pattern would reach outside.tmp if it were followed.
  for (const char* pattern : {"../*.tmp", "..", "/tmp/*", "sub\\*.tmp", ""}) delete_temp_files(pattern);
  EXPECT_EQ(boxes.count(), 5u);
  EXPECT_EQ(boxes.texts()[0], "v3.89 SDL utils.cpp 6890 (delete_temp_files() : bad pattern (../*.tmp))");
  EXPECT_TRUE(fs::exists(dir.file("outside.tmp")));
  EXPECT_TRUE(fs::exists(dir.file("temp/inside.tmp")));
}

// ---- the watch list ------------------------------------------------------------------

TEST(TrackedFiles, ReportListsOpenFilesAndKeepsThem) {
  TempDir dir;
  // Files that were already open come first in the report, so the entries of this test are found
  // from this index on.
  const int before = open_files.count;
  FILE* a = tracked_fopen(dir.file("a.dat").c_str(), "wb");
  FILE* b = tracked_fopen(dir.file("b.dat").c_str(), "wb");
  ASSERT_TRUE(a && b);
  {
    BoxRecorder boxes;
    report_open_files();
    ASSERT_EQ(boxes.count(), 2u + before);
    EXPECT_EQ(boxes.texts()[before], "v3.89 SDL utils.cpp 6846 (" + dir.file("a.dat") + ")");
    EXPECT_EQ(boxes.texts()[before + 1], "v3.89 SDL utils.cpp 6846 (" + dir.file("b.dat") + ")");
  }
  // The report only lists: both streams are still tracked and can be closed normally afterwards.
  EXPECT_EQ(open_files.count, before + 2);
  EXPECT_EQ(tracked_fclose(a), 0);
  EXPECT_EQ(tracked_fclose(b), 0);
  EXPECT_EQ(open_files.count, before);
}

TEST(Paths, AreShownWithTheSystemSeparator) {
  const struct {
    const char* game_path;
    const char* shown;
  } cases[] = {
      {"/home/kv/build\\", "/home/kv/build"},             // a folder without its end
      {"/home/kv/build\\\\abc.sav", "/home/kv/build/abc.sav"},  // a folder's end and a join are one
      {"data\\faces\\a.rgn", "data/faces/a.rgn"},
      {"/home/kv/saves/cup.sav", "/home/kv/saves/cup.sav"},
      {"\\", "/"},
      {"", ""},
  };
  // A separator at the end is dropped unless it is the whole path, so a single backslash is shown
  // as a slash and not as an empty text.
  for (const auto& c : cases) EXPECT_EQ(shown_path(c.game_path), c.shown) << c.game_path;
}
