#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Record {
  int32_t value;
  int32_t pad;
};
constexpr int kElement = sizeof(Record) + 4;

class FileLlistTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string path = dir.file("hist.dat");
  FILE_LLIST file{path.c_str(), sizeof(Record)};

  void add(int32_t& first, int32_t& cursor, int value) {
    Record r{value, 0};
    ASSERT_EQ(file.add_node(first, cursor, &r), 1);
  }
  void add_list(int32_t& first, int32_t& cursor, const std::vector<int>& values, LLIST* keep = nullptr) {
    LLIST list;
    list.init();
    for (int v : values) {
      Record r{v, 0};
      list.append(&r, sizeof r);
    }
    EXPECT_EQ(file.add_node(first, cursor, list), 1);
    if (keep)
      keep->copy_from(list);
    list.clear();
  }
  // The chain's content, or {-1} when get_nodes gave null.
  std::vector<int> content(int32_t first, int32_t cursor) {
    LLIST* list = file.get_nodes(first, cursor);
    if (!list) return {-1};
    std::vector<int> out;
    list->rewind();
    while (auto* r = static_cast<Record*>(list->next())) out.push_back(r->value);
    list->clear();
    delete list;
    return out;
  }
  std::uintmax_t size() const { return fs::exists(path) ? fs::file_size(path) : 0; }
  int32_t next_of(int32_t element) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(element + sizeof(Record));
    unsigned char b[4] = {};
    in.read(reinterpret_cast<char*>(b), 4);
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
  void patch_next(int32_t element, int32_t next) {
    std::fstream io(path, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(element + sizeof(Record));
    const auto v = static_cast<uint32_t>(next);
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    io.write(b, 4);
  }
};

}  // namespace

TEST_F(FileLlistTest, SingleAddsMakeAChainReadInOrder) {
  int32_t first = -1, cursor = -1;
  for (int v : {10, 20, 30}) add(first, cursor, v);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(cursor, 2 * kElement);
  EXPECT_EQ(size(), 3u * kElement);
  EXPECT_EQ(next_of(0), kElement);
  EXPECT_EQ(next_of(2 * kElement), -1);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(content(first, first), (std::vector<int>{10}));
  EXPECT_EQ(open_files.count, 0);
}

TEST_F(FileLlistTest, RewindAndRewriteReusesElements) {
  int32_t first = -1, cursor = -1;
  for (int v : {1, 2, 3}) add(first, cursor, v);
  file.rewind_chain(first, cursor);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(cursor, -1);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{-1}));
  add(first, cursor, 7);
  add(first, cursor, 8);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{7, 8}));
  EXPECT_EQ(size(), 3u * kElement);
  // Rewritten every week, never longer than before: the file does not grow.
  for (int week = 0; week < 10; ++week) {
    file.rewind_chain(first, cursor);
    for (int v = 0; v < 3; ++v) add(first, cursor, week * 10 + v);
  }
  EXPECT_EQ(content(first, cursor), (std::vector<int>{90, 91, 92}));
  EXPECT_EQ(size(), 3u * kElement);
  add(first, cursor, 99);
  EXPECT_EQ(size(), 4u * kElement);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{90, 91, 92, 99}));
}

TEST_F(FileLlistTest, OwnersSharingAFileReadOnlyTheirOwn) {
  int32_t a_first = -1, a_cursor = -1, b_first = -1, b_cursor = -1;
  add(a_first, a_cursor, 1);
  add(b_first, b_cursor, 100);
  add_list(a_first, a_cursor, {2, 3});
  add(b_first, b_cursor, 101);
  EXPECT_EQ(b_first, kElement);
  EXPECT_EQ(content(a_first, a_cursor), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(content(b_first, b_cursor), (std::vector<int>{100, 101}));
}

TEST_F(FileLlistTest, ListAdds) {
  // A new chain's elements lie back to back.
  int32_t first = -1, cursor = -1;
  add_list(first, cursor, {1, 2, 3, 4});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(cursor, 3 * kElement);
  EXPECT_EQ(next_of(0), kElement);
  EXPECT_EQ(next_of(3 * kElement), -1);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{1, 2, 3, 4}));

  // An empty list changes neither the file nor the offsets.
  int32_t none_first = -1, none_cursor = -1;
  add_list(none_first, none_cursor, {});
  add_list(first, cursor, {});
  EXPECT_EQ(none_first, -1);
  EXPECT_EQ(none_cursor, -1);
  EXPECT_EQ(cursor, 3 * kElement);
  EXPECT_EQ(size(), 4u * kElement);

  // Into a rewound chain: the first record replaces the first element and leaves the
  // caller's list; a replaced element's old tail is cut off.
  file.rewind_chain(first, cursor);
  LLIST left;
  left.init();
  add_list(first, cursor, {7, 8}, &left);
  EXPECT_EQ(left.count, 1);
  left.rewind();
  EXPECT_EQ(static_cast<Record*>(left.next())->value, 8);
  left.clear();
  EXPECT_EQ(cursor, kElement);
  EXPECT_EQ(next_of(kElement), -1);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{7, 8}));
  add(first, cursor, 9);  // appended, since the old tail is no longer linked
  EXPECT_EQ(cursor, 4 * kElement);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{7, 8, 9}));
  add_list(first, cursor, {10, 11});
  EXPECT_EQ(content(first, cursor), (std::vector<int>{7, 8, 9, 10, 11}));
  EXPECT_EQ(size(), 7u * kElement);
}

TEST_F(FileLlistTest, BrokenChainsAreReadFailures) {
  int32_t first = -1, cursor = -1;
  for (int v : {1, 2, 3}) add(first, cursor, v);
  auto read_failure = [&](int32_t f, int32_t c, int line) {
    BoxRecorder boxes;
    EXPECT_EQ(content(f, c), (std::vector<int>{-1}));
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "Disk I/O Error");
    EXPECT_NE(boxes.texts()[0].find("file_llist.cpp " + std::to_string(line) + " (FILE_LLIST::get_nodes() : "),
              std::string::npos)
        << boxes.texts()[0];
    EXPECT_EQ(open_files.count, 0);
  };
  read_failure(5000, cursor, 566);  // first beyond the file
  read_failure(-7, cursor, 566);
  patch_next(kElement, 1 << 20);  // next beyond the file
  read_failure(first, cursor, 592);
  patch_next(kElement, 2 * kElement);
  // A chain that loops back on itself while the cursor is not on it ends by the file's size.
  patch_next(2 * kElement, 0);
  read_failure(first, 3 * kElement, 592);
  patch_next(2 * kElement, -1);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{1, 2, 3}));
  fs::resize_file(path, 2 * kElement + 4);  // cut inside the last record
  read_failure(first, cursor, 592);
  fs::remove(path);
  read_failure(first, cursor, 554);
}

TEST_F(FileLlistTest, WriteFailuresListOpenFilesAndKeepOffsets) {
  int32_t first = -1, cursor = -1;
  for (int v : {1, 2}) add(first, cursor, v);
  patch_next(kElement, 1 << 20);  // a bad next offset is not followed
  {
    BoxRecorder boxes;
    Record r{3, 0};
    EXPECT_EQ(file.add_node(first, cursor, &r), 0);
    ASSERT_EQ(boxes.count(), 2u);
    EXPECT_EQ(boxes.texts()[0], "v3.89 SDL utils.cpp 6846 (" + path + ")");
    EXPECT_EQ(boxes.boxes()[1].caption, "Disk I/O Error");
    EXPECT_NE(boxes.texts()[1].find("file_llist.cpp 177 (FILE_LLIST::add_node() : Could not read next offset)"),
              std::string::npos);
  }
  EXPECT_EQ(cursor, kElement);
  EXPECT_EQ(size(), 2u * kElement);
  EXPECT_EQ(open_files.count, 0);

  // A file that cannot be opened: one-record and list adds to a new chain.
  FILE_LLIST nowhere(dir.file("no/such/file.dat").c_str(), sizeof(Record));
  int32_t f2 = -1, c2 = -1;
  BoxRecorder boxes;
  Record r{1, 0};
  EXPECT_EQ(nowhere.add_node(f2, c2, &r), 0);
  LLIST list;
  list.init();
  list.append(&r, sizeof r);
  EXPECT_EQ(nowhere.add_node(f2, c2, list), 0);
  list.clear();
  EXPECT_EQ(f2, -1);
  EXPECT_EQ(c2, -1);
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_EQ(boxes.boxes()[0].caption, "Disk I/O Error");
  EXPECT_NE(boxes.texts()[0].find("file_llist.cpp 88 (FILE_LLIST::add_node() : Cannot append to file)"),
            std::string::npos);
  EXPECT_EQ(boxes.boxes()[1].caption, "Disk Space Error");
  EXPECT_NE(boxes.texts()[1].find("file_llist.cpp 306 "), std::string::npos);
}

// The file stays open between adds; one removed or replaced under it is opened afresh,
// and a reader of the path finds every record an add has written.
TEST_F(FileLlistTest, RemovedOrReplacedFileIsOpenedAfresh) {
  int32_t first = -1, cursor = -1;
  for (int v : {1, 2}) add(first, cursor, v);
  EXPECT_EQ(next_of(0), kElement);
  EXPECT_EQ(size(), 2u * kElement);

  // Replaced by a copy (as a loaded save brings it back): the adds go on in the copy.
  const std::string copy = dir.file("copy.dat");
  fs::copy_file(path, copy);
  fs::rename(copy, path);
  add(first, cursor, 3);
  EXPECT_EQ(content(first, cursor), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(size(), 3u * kElement);
  EXPECT_EQ(file.size(), int64_t{3} * kElement);

  // Removed (a new game): a chain into it fails, a new chain makes the file again.
  fs::remove(path);
  {
    BoxRecorder boxes;
    Record r{4, 0};
    EXPECT_EQ(file.add_node(first, cursor, &r), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  EXPECT_EQ(cursor, 2 * kElement);
  EXPECT_EQ(file.size(), -1);
  int32_t f2 = -1, c2 = -1;
  add(f2, c2, 5);
  add_list(f2, c2, {6, 7});
  EXPECT_EQ(f2, 0);
  EXPECT_EQ(content(f2, c2), (std::vector<int>{5, 6, 7}));
  Record back{};
  ASSERT_TRUE(file.read_at(2 * kElement, &back, sizeof back));
  EXPECT_EQ(back.value, 7);
  EXPECT_FALSE(file.read_at(3 * kElement, &back, sizeof back));
  // Read back straight after an add, from the file it wrote.
  add(f2, c2, 8);
  ASSERT_TRUE(file.read_written(3 * kElement, &back, sizeof back));
  EXPECT_EQ(back.value, 8);
  EXPECT_EQ(file.written_size(), int64_t{4} * kElement);
  // An add that wrote nothing checked nothing: the read-back asks the path again.
  fs::remove(path);
  add_list(f2, c2, {});
  EXPECT_FALSE(file.read_written(0, &back, sizeof back));
  EXPECT_EQ(file.written_size(), -1);
  EXPECT_EQ(open_files.count, 0);
}

TEST(FileLlist, BadRecordSizeIsFatal) {
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        FILE_LLIST bad("x.dat", 0);
      },
      ::testing::ExitedWithCode(255), "file_llist.cpp 44");
}
