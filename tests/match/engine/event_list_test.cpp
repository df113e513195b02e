// The event-list files of stored matches: the pair, the full file, the recreated file and
// the refusal of damaged files and references.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "match/engine/event_list.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

MATCH_EVENT event_of(int i) { return MATCH_EVENT{int16_t(8000 + i % 600), 1, int8_t(i % 90), 3, 0, 5, 1, i, -1}; }

class EventLists : public ::testing::Test {
 protected:
  TempDir dir;
  ScopedEnv temp{"KV3_TEMP", dir.path()};
  int32_t counter = 40;

  std::string file(int human, int n) const { return dir.file(event_list_file_name(human, n)); }
  EVENT_LIST_HEADER header(int human, int n) const {
    EVENT_LIST_HEADER h{-1, -1, -1};
    if (FILE* f = std::fopen(file(human, n).c_str(), "rb")) {
      if (std::fread(&h, sizeof h, 1, f) != 1) h = {-1, -1, -1};
      std::fclose(f);
    }
    return h;
  }
  void write_header(int human, int n, EVENT_LIST_HEADER h) const {
    FILE* f = std::fopen(file(human, n).c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(&h, sizeof h, 1, f);
    std::fclose(f);
  }
  MATCH_EVENT_LIST_REF store(int count, int human = 0) {
    std::vector<MATCH_EVENT> list;
    for (int i = 0; i < count; ++i) list.push_back(event_of(i));
    MATCH_EVENT_LIST_REF ref;
    EXPECT_TRUE(append_event_list(list.data(), count, human, &counter, &ref));
    return ref;
  }
};

}  // namespace

TEST_F(EventLists, AStoredListReadsBackEqual) {
  store(3);
  const MATCH_EVENT_LIST_REF ref = store(5);
  EXPECT_EQ(ref.offset, 12 + 3 * 14);
  EXPECT_EQ(ref.count, 5);
  EXPECT_EQ(ref.sequence, 41);
  EXPECT_EQ(ref.human, 0);
  EXPECT_EQ(counter, 41);
  MATCH_EVENT out[STORED_EVENTS];
  int16_t count = 0;
  ASSERT_TRUE(read_event_list_records(ref, out, &count));
  ASSERT_EQ(count, 5);
  for (int i = 0; i < 5; ++i) {
    const MATCH_EVENT want = event_of(i);
    EXPECT_EQ(std::memcmp(&out[i], &want, sizeof want), 0) << i;
  }
  EXPECT_EQ(header(0, 1).lists, 2);
  EXPECT_FALSE(std::filesystem::exists(file(1, 1)));  // the human pair is untouched
}

TEST_F(EventLists, TheListAfterAFullFileGoesToThePairsOtherFile) {
  for (int i = 0; i < EVENT_LIST_FILE_LISTS; ++i) store(1, 1);
  EXPECT_EQ(header(1, 1).lists, EVENT_LIST_FILE_LISTS);
  const MATCH_EVENT_LIST_REF ref = store(2, 1);
  EXPECT_EQ(ref.sequence, 42);
  EXPECT_EQ(ref.offset, 12);
  EXPECT_EQ(header(1, 2).lists, 1);
  EXPECT_EQ(header(1, 1).lists, EVENT_LIST_FILE_LISTS);
}

TEST_F(EventLists, WithBothFullTheFileWithTheSmallerSequenceIsRecreated) {
  struct Case {
    int32_t first, second;
    int recreated;
  } cases[] = {{3, 4, 1}, {9, 4, 2}};
  for (const Case& c : cases) {
    write_header(0, 1, {1, c.first, EVENT_LIST_FILE_LISTS});
    write_header(0, 2, {1, c.second, EVENT_LIST_FILE_LISTS});
    const MATCH_EVENT_LIST_REF ref = store(4);
    EXPECT_EQ(ref.sequence, counter);
    const EVENT_LIST_HEADER fresh = header(0, c.recreated);
    EXPECT_EQ(fresh.sequence, counter) << c.first;
    EXPECT_EQ(fresh.lists, 1);
    EXPECT_EQ(header(0, 3 - c.recreated).lists, EVENT_LIST_FILE_LISTS);
  }
}

TEST_F(EventLists, DamagedFilesAndReferencesReadNothingAndLeaveTheListAsItWas) {
  const MATCH_EVENT_LIST_REF good = store(6);
  struct Case {
    const char* name;
    EVENT_LIST_HEADER header;  // format -1: the file as stored
    MATCH_EVENT_LIST_REF ref;
    bool reported;
  } cases[] = {
      {"bad format word", {2, 41, 1}, good, true},
      {"count over 700 runs past the end", {-1, 0, 0}, {good.offset, 701, good.sequence, 0}, true},
      {"offset past the end", {-1, 0, 0}, {good.offset + 14, 6, good.sequence, 0}, true},
      {"offset inside the header", {-1, 0, 0}, {4, 1, good.sequence, 0}, true},
      {"recreated under a new sequence", {1, 42, 0}, good, false},
  };
  for (const Case& c : cases) {
    if (c.header.format != -1) {
      FILE* f = std::fopen(file(0, 1).c_str(), "r+b");
      ASSERT_TRUE(f);
      std::fwrite(&c.header, sizeof c.header, 1, f);
      std::fclose(f);
    }
    MATCH_EVENT out[STORED_EVENTS];
    std::memset(static_cast<void*>(out), 0x5A, sizeof out);
    int16_t count = 77;
    BoxRecorder boxes;
    EXPECT_FALSE(read_event_list_records(c.ref, out, &count)) << c.name;
    EXPECT_EQ(count, 77) << c.name;
    EXPECT_EQ(out[0].id, 0x5A5A) << c.name;
    EXPECT_EQ(boxes.count() > 0, c.reported) << c.name;
    const EVENT_LIST_HEADER restore{1, 41, 1};
    FILE* f = std::fopen(file(0, 1).c_str(), "r+b");
    std::fwrite(&restore, sizeof restore, 1, f);
    std::fclose(f);
  }
}

TEST_F(EventLists, ACountOver700IsCappedWhenTheFileHoldsThem) {
  store(STORED_EVENTS);
  const MATCH_EVENT_LIST_REF second = store(10);  // the file runs on past the first list
  MATCH_EVENT out[STORED_EVENTS];
  int16_t count = 0;
  ASSERT_TRUE(read_event_list_records({12, 900, second.sequence, 0}, out, &count));
  EXPECT_EQ(count, STORED_EVENTS);
}

TEST_F(EventLists, AFileWithABadHeaderTakesNoList) {
  write_header(0, 1, {7, 1, 0});
  MATCH_EVENT e = event_of(1);
  MATCH_EVENT_LIST_REF ref;
  BoxRecorder boxes;
  EXPECT_FALSE(append_event_list(&e, 1, 0, &counter, &ref));
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(header(0, 1).format, 7);
  EXPECT_EQ(counter, 40);
}

// A restored game's stored matches find their lists: every list whole in the file of its
// sequence, or gone only where both files of its pair were started again since; a file
// with a bad header, a list past its file's end or a file that went is a damaged save (a
// damaged file once loaded and then failed with a Disk I/O box at every match day).
TEST_F(EventLists, TheListsOfARestoredGameAreEachWholeOrRotatedOut) {
  const MATCH_EVENT_LIST_REF first = store(4), human = store(3, 1);
  std::vector<MATCH_EVENT_LIST_REF> refs = {first, human, {}};
  EXPECT_TRUE(event_lists_hold(refs, counter));
  // A list past its file's end, or of a sequence the counter never gave.
  MATCH_EVENT_LIST_REF past = first;
  past.count = 5;
  EXPECT_FALSE(event_lists_hold({past}, counter));
  EXPECT_FALSE(event_lists_hold({first}, first.sequence - 1));
  // The file of a list gone, or its header damaged.
  const std::string computer = file(0, 1), kept = computer + ".kept";
  std::filesystem::rename(computer, kept);
  EXPECT_FALSE(event_lists_hold(refs, counter));
  std::filesystem::rename(kept, computer);
  const EVENT_LIST_HEADER good = header(0, 1);
  FILE* f = std::fopen(computer.c_str(), "r+b");
  ASSERT_TRUE(f);
  const EVENT_LIST_HEADER bad{good.format + 1, good.sequence, good.lists};
  std::fwrite(&bad, sizeof bad, 1, f);
  std::fclose(f);
  EXPECT_FALSE(event_lists_hold({human}, counter));
  f = std::fopen(computer.c_str(), "r+b");
  ASSERT_TRUE(f);
  std::fwrite(&good, sizeof good, 1, f);
  std::fclose(f);
  // Both computer files started again after the first list: it is gone and that is sound.
  for (int i = 0; i < 2 * EVENT_LIST_FILE_LISTS; ++i) store(1);
  EXPECT_NE(header(0, 1).sequence, first.sequence);
  EXPECT_NE(header(0, 2).sequence, first.sequence);
  EXPECT_TRUE(event_lists_hold(refs, counter));
}
