/*
 * Checks the archive functions by round trips through files in a temporary folder and by archives
 * built byte by byte. Members go in through add_member or zadd_files and come back through
 * read_member or zextract, so the writer and the reader are held against each other. raw_archive
 * bypasses the writer to hand the reader headers of the test's own making. ArchiveTypes runs its
 * tests once per storage type, while the plain tests pin the exact coded bytes, the open rules and
 * the refusals. The tests close a handle before they read the archive file back.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// The stream closes as it leaves scope, so the file is complete on return. Binary mode keeps
// line-end bytes as they are on platforms that translate them.
void write_file(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A missing file gives an empty vector just as an empty file does, so a match with non-empty bytes
// also proves that the file exists.
Bytes read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Lists folders as well as files, by the last part of their path. A set, because
// directory_iterator promises no order.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
  return out;
}

// Runs, bytes above 128 and plain stretches, in one pattern.
Bytes sample(std::size_t n, unsigned seed) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The kind changes after 300 bytes and the seed picks the first one. With seed 2, bytes 0 to
    // 299 are the plain stretch, 300 to 599 zeros, and from 600 on 200, 201, 202 repeat without
    // two equal neighbours.
    const std::size_t block = (i / 300 + seed) % 3;
    b[i] = block == 0 ? 0 : block == 1 ? static_cast<unsigned char>(200 + i % 3)
                                       : static_cast<unsigned char>((i * 37 + seed) & 0xFF);
  }
  return b;
}

// An ASSERT returns from this helper alone, so the calling test runs on after a failure here.
// zclose takes the handle by reference and sets it to null.
void add_member(const std::string& archive, const char* name, const Bytes& data, int type,
                std::size_t chunk = 0) {
  ZFILE* z = zopen(archive.c_str(), name, ZIP_APPEND, 22, type);
  ASSERT_NE(z, nullptr) << name;
  // Without a chunk size the data goes in one zwrite; the fallback to 1 keeps the step above zero
  // for empty data.
  if (chunk == 0) chunk = data.size() ? data.size() : 1;
  for (std::size_t at = 0; at < data.size(); at += chunk) {
    const std::size_t n = std::min(chunk, data.size() - at);
    ASSERT_EQ(zwrite(data.data() + at, 1, n, z), n);
  }
  ASSERT_EQ(zclose(z), 1);
  EXPECT_EQ(z, nullptr);
}

// A member that cannot be opened gives empty bytes, so callers compare with non-empty data. The
// type passed is 0, no storage type: a reader takes the type from the archive, which is why
// stored, packed and old-form members come back through the same call.
Bytes read_member(const std::string& archive, const char* name) {
  ZFILE* z = zopen(archive.c_str(), name, ZIP_READ, 22, 0);
  if (!z) return {};
  Bytes out;
  unsigned char buf[7000];
  std::size_t got;
  while ((got = zread(buf, 1, sizeof buf, z)) > 0) out.insert(out.end(), buf, buf + got);
  zclose(z);
  return out;
}

// A raw archive for the reader to judge: header fields as given, then the data.
struct RawEntry {
  int32_t offset;
  int32_t size;
  std::string name;  // copied over the whole 260 bytes when that long
};
// The count goes into the header as given, whatever the number of entries, so a header can
// contradict its own table. The entries must fit that table, as nothing here checks the bounds.
// Types up to 2 get the smaller old header.
Bytes raw_archive(int32_t type, int32_t count, const std::vector<RawEntry>& entries, const Bytes& data,
                  int32_t tag = 22) {
  const bool old = type <= 2;
  Bytes b(old ? ZIP_OLD_HEADER_SIZE : ZIP_HEADER_SIZE, 0);
  auto put = [&](std::size_t at, int32_t v) {
    // Low byte first: a count of 1000 becomes 232, 3, 0, 0 and -1 becomes four bytes of 255.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(uint32_t(v) >> (8 * i));
  };
  put(0, type);
  put(4, tag);
  put(8, count);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t at = 12 + i * sizeof(ZIP_ENTRY);
    put(at, entries[i].offset);
    put(at + 4, entries[i].size);
    // The buffer starts as zeros, so a shorter name ends in a null byte, while one of 260
    // characters fills its field and leaves no terminator.
    std::memcpy(&b[at + 8], entries[i].name.data(), std::min(entries[i].name.size(), ZIP_NAME_SIZE));
  }
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// Entry offsets count from the start of the file, so this is where the first data byte of a
// new-form archive sits.
const int32_t H = int32_t(ZIP_HEADER_SIZE);

}  // namespace

class ArchiveTypes : public ::testing::TestWithParam<int> {};

// Packs a folder by pattern, lists the archive, extracts it and compares the bytes. The folder
// also holds what must stay out: a subfolder whose name matches, an empty file and a file with
// another extension. Zeros.TMP shows that the pattern ignores case.
TEST_P(ArchiveTypes, FolderPacksAndUnpacksByteExact) {
  TempDir tmp;
  const std::string src = tmp.file("src"), dst = tmp.file("dst"), archive = tmp.file("game.sav");
  fs::create_directory(src);
  fs::create_directory(dst);
  fs::create_directory(src + "/sub.tmp");  // folders are not members
  const std::vector<std::pair<std::string, Bytes>> files = {
      {"news.tmp", sample(1234, 1)},
      {"big.tmp", sample(450001, 2)},  // crosses the 200000-byte buffers both ways
      {"Zeros.TMP", Bytes(70000, 0)},
      {"one.tmp", Bytes{129}},
  };
  for (const auto& [name, data] : files) write_file(src + "/" + name, data);
  write_file(src + "/empty.tmp", {});
  write_file(src + "/other.dat", sample(50, 3));

  ASSERT_EQ(zadd_files(archive.c_str(), src.c_str(), "*.tmp", 22, GetParam()), 1);
  EXPECT_EQ(zarchive_tag(archive.c_str()), 22);
  int64_t total = 0;
  for (const auto& f : files) total += int64_t(f.second.size());
  // Sizes are those of the unpacked bytes for both storage types: 1234 + 450001 + 70000 + 1 =
  // 521236.
  EXPECT_EQ(zmembers_size(archive.c_str(), "*.tmp"), total);
  EXPECT_EQ(zmembers_size(archive.c_str(), "big.tmp"), 450001);
  // The listing holds every member with its size; a name is found as zopen finds it.
  std::vector<ZMEMBER> members;
  ASSERT_TRUE(zlist_members(archive.c_str(), members));
  ASSERT_EQ(members.size(), files.size());
  for (const auto& [name, data] : files) EXPECT_EQ(zmember_size(members, name.c_str()), int64_t(data.size())) << name;
  EXPECT_EQ(zmember_size(members, "ZEROS.tmp"), 70000);
  // -1 tells a missing member from a size, which cannot be negative.
  EXPECT_EQ(zmember_size(members, "empty.tmp"), -1);
  EXPECT_EQ(zopen(archive.c_str(), "empty.tmp", ZIP_READ, 22, 0), nullptr);  // no bytes, not entered
  EXPECT_EQ(zopen(archive.c_str(), "other.dat", ZIP_READ, 22, 0), nullptr);

  ASSERT_EQ(zextract(archive.c_str(), dst.c_str(), "*.tmp"), 1);
  std::set<std::string> expected;
  for (const auto& [name, data] : files) {
    expected.insert(name);
    EXPECT_EQ(read_file(dst + "/" + name), data) << name;
  }
  // Comparing the whole set shows that extraction leaves no extra file, such as an empty one.
  EXPECT_EQ(names_in(dst), expected);
  EXPECT_EQ(zextract(archive.c_str(), dst.c_str(), "*.dat"), 0);  // nothing matches
  // Adding the same files again fails on the first duplicate name.
  BoxRecorder boxes;
  EXPECT_EQ(zadd_files(archive.c_str(), src.c_str(), "news.tmp", 22, GetParam()), 0);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("zipdir"), std::string::npos);
  EXPECT_NE(boxes.texts()[0].find("805"), std::string::npos);
}

TEST_P(ArchiveTypes, ReadCutsToWhatRemainsOfTheMember) {
  TempDir tmp;
  const std::string archive = tmp.file("a.sav");
  const Bytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  add_member(archive, "ten.dat", data, GetParam());
  ZFILE* z = zopen(archive.c_str(), "ten.dat", ZIP_READ, 22, 0);
  ASSERT_NE(z, nullptr);
  // The zero fill shows which bytes a read left untouched.
  unsigned char buf[400] = {};
  // Ten bytes remain and an item is 4 wide, so 10 / 4 = 2 whole items are reported for both
  // storage types. The types differ in how far the position moves.
  EXPECT_EQ(zread(buf, 4, 100, z), 2u);
  if (GetParam() == ZIP_STORED) {
    EXPECT_EQ(ztell(z), 8);  // whole items only
    EXPECT_EQ(Bytes(buf, buf + 10), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 0, 0}));
  } else {
    EXPECT_EQ(ztell(z), 10);  // every remaining byte decoded
    EXPECT_EQ(Bytes(buf, buf + 10), data);
  }
  // Stored has 2 bytes left, less than one item; packed has none left. Both report 0.
  EXPECT_EQ(zread(buf, 4, 100, z), 0u);
  EXPECT_EQ(zwrite(buf, 1, 1, z), 0u);  // not in append mode
  zclose(z);
}

TEST_P(ArchiveTypes, SeekAndTellStayInsideTheMember) {
  TempDir tmp;
  const std::string archive = tmp.file("a.sav");
  // m.dat lies behind another member, so a position counted from the start of the archive's data
  // would give bytes of first.dat.
  const Bytes first = sample(777, 4), data = sample(1000, 5);
  add_member(archive, "first.dat", first, GetParam());
  add_member(archive, "m.dat", data, GetParam());
  ZFILE* z = zopen(archive.c_str(), "m.dat", ZIP_READ, 22, 0);
  ASSERT_NE(z, nullptr);
  unsigned char b[10];
  EXPECT_EQ(zseek(z, 500, SEEK_SET), 0);
  EXPECT_EQ(ztell(z), 500);
  ASSERT_EQ(zread(b, 1, 10, z), 10u);
  EXPECT_EQ(Bytes(b, b + 10), Bytes(data.begin() + 500, data.begin() + 510));
  // The read of 10 moved the position from 500 to 510, so five back is 505.
  EXPECT_EQ(zseek(z, -5, SEEK_CUR), 0);
  EXPECT_EQ(ztell(z), 505);
  ASSERT_EQ(zread(b, 1, 1, z), 1u);
  EXPECT_EQ(b[0], data[505]);
  // One before the end is byte 999, and the request for 10 bytes is cut to 1.
  EXPECT_EQ(zseek(z, -1, SEEK_END), 0);
  ASSERT_EQ(zread(b, 1, 10, z), 1u);
  EXPECT_EQ(b[0], data[999]);
  EXPECT_EQ(zseek(z, 0, SEEK_SET), 0);
  ASSERT_EQ(zread(b, 1, 3, z), 3u);
  EXPECT_EQ(Bytes(b, b + 3), Bytes(data.begin(), data.begin() + 3));
  // Targets outside the member move nothing.
  EXPECT_EQ(zseek(z, 1000, SEEK_SET), -1);
  // The end itself is position 1000, one past the last byte. It can be reached by reading but not
  // by seeking.
  EXPECT_EQ(zseek(z, 0, SEEK_END), -1);
  EXPECT_EQ(zseek(z, -4, SEEK_CUR), -1);
  EXPECT_EQ(ztell(z), 3);
  zclose(z);
  EXPECT_EQ(ztell(nullptr), -1);
  EXPECT_EQ(read_member(archive, "first.dat"), first);

  ZFILE* w = zopen(archive.c_str(), "new.dat", ZIP_APPEND, 22, GetParam());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(zseek(w, 0, SEEK_SET), -1);  // append mode
  unsigned char x = 1;
  EXPECT_EQ(zread(&x, 1, 1, w), 0u);
  zclose(w);
}

// The generator makes the test names end in Stored or Packed instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(StoredAndPacked, ArchiveTypes, ::testing::Values(ZIP_STORED, ZIP_PACKED),
                         [](const auto& info) { return std::string(info.param == ZIP_STORED ? "Stored" : "Packed"); });

// A lone byte up to 128 is written as itself. A run of n equal bytes, or a lone byte above 128,
// becomes 128 + n and then the byte, because a leading byte above 128 is read as a run code. n
// stops at 127, so 300 zeros split into 127 + 127 + 46, and the 46 is coded as 174.
TEST(Archive, RunLengthCoding) {
  struct Case {
    const char* what;
    std::vector<Bytes> writes;
    Bytes coded;
  };
  const std::vector<Case> cases = {
      {"300 zeros", {Bytes(300, 0)}, {255, 0, 255, 0, 174, 0}},
      {"single 200", {{200}}, {129, 200}},
      {"single 128", {{128}}, {128}},
      {"65 65", {{65, 65}}, {130, 65}},
      {"run across writes", {Bytes(5, 9), Bytes(5, 9)}, {138, 9}},
      {"127 then one", {Bytes(128, 3)}, {255, 3, 3}},
      {"mixed", {{1, 2, 2, 250, 0}}, {1, 130, 2, 129, 250, 0}},
  };
  for (const auto& c : cases) {
    TempDir tmp;
    const std::string archive = tmp.file("a.sav");
    ZFILE* z = zopen(archive.c_str(), "m", ZIP_APPEND, 22, ZIP_PACKED);
    ASSERT_NE(z, nullptr);
    Bytes all;
    for (const auto& w : c.writes) {
      EXPECT_EQ(zwrite(w.data(), 1, w.size(), z), w.size());
      all.insert(all.end(), w.begin(), w.end());
    }
    ASSERT_EQ(zclose(z), 1);
    // Read after zclose, because a run stays open between writes: two writes of five 9s come out
    // as the single pair 138, 9.
    const Bytes file = read_file(archive);
    ASSERT_GE(file.size(), ZIP_HEADER_SIZE) << c.what;
    EXPECT_EQ(Bytes(file.begin() + H, file.end()), c.coded) << c.what;
    EXPECT_EQ(read_member(archive, "m"), all) << c.what;
  }
}

TEST(Archive, OpenRules) {
  TempDir tmp;
  const std::string archive = tmp.file("a.sav");
  // ZIP_NO_ARCHIVE is zarchive_tag's answer for a file that is no archive, so it is refused as a
  // tag, and the refusal must not leave a new file behind.
  EXPECT_EQ(zopen(archive.c_str(), "x", ZIP_APPEND, ZIP_NO_ARCHIVE, ZIP_STORED), nullptr);
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_EQ(zopen(archive.c_str(), "x", ZIP_APPEND, 22, 7), nullptr);  // no such type
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_EQ(zopen(archive.c_str(), "x", ZIP_READ, 22, 0), nullptr);  // no archive yet

  add_member(archive, "general.dat", {1, 2, 3}, ZIP_PACKED);
  EXPECT_EQ(zopen(archive.c_str(), "GENERAL.DAT", ZIP_APPEND, 22, ZIP_PACKED), nullptr);
  // scratch_text is reused by later messages, so it is checked straight after the call that
  // failed.
  EXPECT_STREQ(scratch_text, "zopen(): File GENERAL.DAT already in zip");
  EXPECT_EQ(read_member(archive, "GENERAL.DAT"), (Bytes{1, 2, 3}));
  EXPECT_EQ(zopen(archive.c_str(), "news.dat", ZIP_READ, 22, 0), nullptr);
  EXPECT_STREQ(scratch_text, "zopen(): File news.dat not found");
  // The archive's own type wins over the argument when appending.
  add_member(archive, "second.dat", Bytes(50, 7), ZIP_STORED);
  // The directory lives in a fixed-size header, so a member adds just its data. 1, 2, 3 stand as
  // themselves, and fifty 7s take two bytes, 178 and 7; stored, they would take 50.
  EXPECT_EQ(read_file(archive).size(), ZIP_HEADER_SIZE + 3 + 2);
  for (const char* bad : {"", "../x", "a/b", "a\\b", "C:x", ".."})
    EXPECT_EQ(zopen(archive.c_str(), bad, ZIP_APPEND, 22, ZIP_STORED), nullptr) << bad;
  // 260 characters would fill the name field and leave no room for the terminating null.
  EXPECT_EQ(zopen(archive.c_str(), std::string(260, 'a').c_str(), ZIP_APPEND, 22, ZIP_STORED), nullptr);

  // zclose takes a reference, so the null handle has to be a variable.
  ZFILE* null_handle = nullptr;
  EXPECT_EQ(zclose(null_handle), 0);
}

TEST(Archive, NineHundredNinetyNineMembersAtMost) {
  TempDir tmp;
  const std::string archive = tmp.file("a.sav");
  std::vector<RawEntry> entries;
  // Entries written straight into a raw header save 998 opens. They have size 0 at the very end of
  // the file, which the directory checks accept.
  for (int i = 0; i < 998; ++i) entries.push_back({H, 0, "m" + std::to_string(i)});
  write_file(archive, raw_archive(ZIP_STORED, 998, entries, {}));
  add_member(archive, "last.dat", {42}, ZIP_STORED);  // the 999th
  EXPECT_EQ(read_member(archive, "last.dat"), Bytes{42});
  EXPECT_EQ(zopen(archive.c_str(), "more.dat", ZIP_APPEND, 22, ZIP_STORED), nullptr);
}

TEST(Archive, WildcardMatch) {
  struct Case {
    const char* pattern;
    const char* name;
    int match;
  };
  const Case cases[] = {
      {"*.tmp", "news.tmp", 1},   {"*.tmp", "a.b.tmp", 1},     {"*.tmp", "tmp", 0},
      {"*.TMP", "News.Tmp", 1},   {"*.tmp", "news.tmpx", 1},   {"*.tmp", "news.dat", 0},
      {"news", "news.dat", 1},    {"news.dat", "NEWS.DAT", 1}, {"*s", "news", 0},
      {"*", "anything", 1},       {"*", "{ Empty }", 0},       {"{ Empty }", "{ Empty }", 0},
      {"{ empty }", "{ EMPTY }", 0}, {"?.dat", "a.dat", 0},    {"?.dat", "?.dat", 1},
      {"news.dat", "news", 0},    {"", "x", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(Archive, TagOfWhatIsNoArchive) {
  TempDir tmp;
  // Read as a header, this text has the type 0x78787878, far outside 1 to 4.
  write_file(tmp.file("text.txt"), Bytes(300000, 'x'));
  EXPECT_EQ(zarchive_tag(tmp.file("text.txt").c_str()), ZIP_NO_ARCHIVE);
  EXPECT_EQ(zarchive_tag(tmp.file("missing.sav").c_str()), ZIP_NO_ARCHIVE);
  EXPECT_EQ(zmembers_size(tmp.file("missing.sav").c_str(), "*"), 0);
  // Starts with one entry so that the failed listing is seen to clear the vector.
  std::vector<ZMEMBER> members(1);
  EXPECT_FALSE(zlist_members(tmp.file("text.txt").c_str(), members));
  EXPECT_TRUE(members.empty());
  write_file(tmp.file("old.sav"), raw_archive(2, 0, {}, {}, 23));
  EXPECT_EQ(zarchive_tag(tmp.file("old.sav").c_str()), 23);
}

TEST(Archive, OldFormReadsButRefusesAppend) {
  TempDir tmp;
  const std::string archive = tmp.file("old.sav"), out = tmp.file("out");
  fs::create_directory(out);
  const int32_t h = int32_t(ZIP_OLD_HEADER_SIZE);
  // Type 2 is the old packed form.
  const Bytes data = {1, 2, 3, 131, 9, 0x41};
  // Entry sizes count decoded bytes. The code 131, 9, 0x41 of b.tmp gives 9, 9, 9, 0x41, so its
  // size is 4, and the two members total 7 although the data is 6 bytes long.
  const Bytes raw = raw_archive(2, 2, {{h, 3, "a.tmp"}, {h + 3, 4, "b.tmp"}}, data);
  write_file(archive, raw);
  EXPECT_EQ(read_member(archive, "A.TMP"), (Bytes{1, 2, 3}));
  EXPECT_EQ(read_member(archive, "b.tmp"), (Bytes{9, 9, 9, 0x41}));
  EXPECT_EQ(zmembers_size(archive.c_str(), "*.tmp"), 7);
  // The type asked for is packed, as the archive already is, so it is the old form that causes the
  // refusal.
  EXPECT_EQ(zopen(archive.c_str(), "c.tmp", ZIP_APPEND, 22, ZIP_PACKED), nullptr);
  EXPECT_EQ(read_file(archive), raw);  // untouched
  ASSERT_EQ(zextract(archive.c_str(), out.c_str(), "*"), 1);
  EXPECT_EQ(read_file(out + "/b.tmp"), (Bytes{9, 9, 9, 0x41}));
}

// Refusal comes at one of two stages. Where header_ok is false the directory itself fails, and
// with it the tag, opening, appending and the size. Where it is true the tag still reads, and
// extraction fails on a member's name or on its packed code. In "good then bad" the good member
// must not leave a file either.
TEST(Archive, HostileArchivesAreRefused) {
  const Bytes data = {10, 20, 30, 40};
  // Just past the last data byte; an offset of end + 1 is refused even with size 0. Four packed
  // bytes hold at most two runs of 127, or 254 bytes, so a size of 1000 already fails in the
  // directory. A size of 6 passes there and fails in decoding, where four literals give 4 bytes.
  const int32_t end = H + int32_t(data.size());
  Bytes truncated = raw_archive(3, 0, {}, {});
  truncated.resize(1000);
  struct Case {
    const char* what;
    Bytes archive;
    bool header_ok;  // the directory itself passes; only extraction must refuse
  };
  const std::vector<Case> cases = {
      {"count 1000", raw_archive(3, 1000, {{H, 4, "a"}}, data), false},
      {"count -1", raw_archive(3, -1, {{H, 4, "a"}}, data), false},
      {"old count 251", raw_archive(1, 251, {{int32_t(ZIP_OLD_HEADER_SIZE), 4, "a"}}, data), false},
      {"offset past end", raw_archive(3, 1, {{end + 1, 0, "a"}}, data), false},
      {"offset inside header", raw_archive(3, 1, {{100, 4, "a"}}, data), false},
      {"negative offset", raw_archive(3, 1, {{-5, 4, "a"}}, data), false},
      {"size past end", raw_archive(3, 1, {{H, 5, "a"}}, data), false},
      {"negative size", raw_archive(3, 1, {{H, -1, "a"}}, data), false},
      {"packed size beyond any code", raw_archive(4, 1, {{H, 1000, "a"}}, data), false},
      {"unterminated name", raw_archive(3, 1, {{H, 4, std::string(260, 'n')}}, data), false},
      {"type 0", raw_archive(0, 1, {{H, 4, "a"}}, data), false},
      {"type 5", raw_archive(5, 1, {{H, 4, "a"}}, data), false},
      {"truncated header", truncated, false},
      {"parent name", raw_archive(3, 1, {{H, 4, "../x"}}, data), true},
      {"absolute name", raw_archive(3, 1, {{H, 4, "/etc/x"}}, data), true},
      {"backslash name", raw_archive(3, 1, {{H, 4, "a\\b"}}, data), true},
      {"drive name", raw_archive(3, 1, {{H, 4, "C:x"}}, data), true},
      {"dot dot", raw_archive(3, 1, {{H, 4, ".."}}, data), true},
      {"empty name", raw_archive(3, 1, {{H, 4, ""}}, data), true},
      {"good then bad", raw_archive(3, 2, {{H, 2, "good"}, {H + 2, 2, "../bad"}}, data), true},
      // Passes the directory checks, but the code ends before the member does.
      {"packed code cut short", raw_archive(4, 1, {{H, 6, "a"}}, data), true},
  };
  for (const auto& c : cases) {
    TempDir tmp;
    const std::string archive = tmp.file("arc"), out = tmp.file("out");
    fs::create_directory(out);
    write_file(archive, c.archive);
    EXPECT_EQ(zarchive_tag(archive.c_str()), c.header_ok ? 22 : ZIP_NO_ARCHIVE) << c.what;
    EXPECT_EQ(zextract(archive.c_str(), out.c_str(), "*"), 0) << c.what;
    EXPECT_EQ(zextract(archive.c_str(), (out + "/").c_str(), ""), 0) << c.what;
    EXPECT_TRUE(names_in(out).empty()) << c.what;
    // From the out folder, "../x" would land beside it, so the parent must still hold just these
    // two names.
    EXPECT_EQ(names_in(tmp.path()), (std::set<std::string>{"arc", "out"})) << c.what;
    if (!c.header_ok) {
      EXPECT_EQ(zopen(archive.c_str(), "new", ZIP_APPEND, 22, ZIP_STORED), nullptr) << c.what;
      // A refused append must not have rewritten the header.
      EXPECT_EQ(read_file(archive), c.archive) << c.what;
      EXPECT_EQ(zopen(archive.c_str(), "a", ZIP_READ, 22, 0), nullptr) << c.what;
      EXPECT_EQ(zmembers_size(archive.c_str(), "*"), 0) << c.what;
    }
  }
  EXPECT_FALSE(fs::exists("/etc/x"));
}

TEST(Archive, PackedMemberCutShortReportsAShortRead) {
  TempDir tmp;
  const std::string archive = tmp.file("arc");
  // Literal bytes 1, 2, 3, then a run code whose byte is missing.
  write_file(archive, raw_archive(4, 1, {{H, 8, "m"}}, {1, 2, 3, 200}));
  ZFILE* z = zopen(archive.c_str(), "m", ZIP_READ, 22, 0);
  ASSERT_NE(z, nullptr);
  unsigned char b[8] = {};
  // The code 200 announces a run of 72 bytes, but the byte to repeat is missing, so decoding ends
  // after 3 of the 8 declared bytes.
  EXPECT_EQ(zread(b, 1, 8, z), 3u);
  EXPECT_EQ(zread(b, 1, 8, z), 0u);
  EXPECT_EQ(ztell(z), 3);
  // Position 5 is inside the declared size but beyond the 3 bytes that can be decoded, so the seek
  // fails as one outside the member does.
  EXPECT_EQ(zseek(z, 5, SEEK_SET), -1);
  zclose(z);
}
