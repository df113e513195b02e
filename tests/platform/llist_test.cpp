/*
 * Exercises a LLIST of ints through its cursor: values are appended as raw bytes, and rewind()
 * puts the cursor on the first node before next() hands elements out until null. The fixture calls
 * init() before each test and clear() after it. The tests check what appending, removing and
 * copying do to the cursor and the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/llist.h"

namespace {
// Rewinds first, so the result does not depend on where an earlier walk left the cursor.
std::vector<int> walk(LLIST& l) {
  std::vector<int> out;
  l.rewind();
  while (int* v = static_cast<int*>(l.next())) out.push_back(*v);
  return out;
}

struct ListTest : ::testing::Test {
  LLIST list;
  void SetUp() override { list.init(); }
  void TearDown() override { list.clear(); }
  void add(std::initializer_list<int> values) {
    for (int v : values) ASSERT_NE(list.append(&v, sizeof v), nullptr);
  }
};
}  // namespace

TEST_F(ListTest, FreshListHasNoCursorUntilRewound) {
  add({7});
  EXPECT_EQ(list.next(), nullptr);
  EXPECT_EQ(list.first, list.last);
  list.rewind();
  EXPECT_EQ(*static_cast<int*>(list.next()), 7);
}

TEST_F(ListTest, AppendDuringWalkIsSeenAndCursorStays) {
  add({1, 2});
  list.rewind();
  EXPECT_EQ(*static_cast<int*>(list.next()), 1);
  add({3});
  std::vector<int> rest;
  while (int* v = static_cast<int*>(list.next())) rest.push_back(*v);
  EXPECT_EQ(rest, (std::vector<int>{2, 3}));
}

TEST_F(ListTest, RemoveDuringWalkAndOnlyFirstDuplicate) {
  add({5, 9, 5, 4});
  list.rewind();
  while (int* v = static_cast<int*>(list.next()))
    if (*v == 9) list.remove_matching(v);
  EXPECT_EQ(walk(list), (std::vector<int>{5, 5, 4}));
  // The key is a separate local, so the match is by content, not by node address.
  int five = 5;
  EXPECT_EQ(list.remove_matching(&five), 1);
  EXPECT_EQ(walk(list), (std::vector<int>{5, 4}));
  int missing = 77;
  EXPECT_EQ(list.remove_matching(&missing), 0);
  EXPECT_EQ(list.count, 2);
}

TEST_F(ListTest, RemovingOnlyNodeEmptiesAndCursorNodeMovesOn) {
  add({1});
  list.rewind();
  list.remove_node(list.cursor);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.first, nullptr);
  EXPECT_EQ(list.last, nullptr);
  add({1, 2});
  list.rewind();
  list.remove_node(list.cursor);
  EXPECT_EQ(*static_cast<int*>(list.current()), 2);
}

TEST_F(ListTest, PreviousAfterRewindGivesFirstAndEndsWalk) {
  add({1, 2});
  list.rewind();
  // previous() returns the element under the cursor, then steps back; nothing precedes the first
  // node, so the cursor becomes null.
  EXPECT_EQ(*static_cast<int*>(list.previous()), 1);
  EXPECT_EQ(list.cursor, nullptr);
}

TEST_F(ListTest, CopyFromReplacesAndLeavesSourceCursorNull) {
  add({3});
  LLIST other;
  other.init();
  for (int v : {8, 9}) other.append(&v, sizeof v);
  list.copy_from(other);
  EXPECT_EQ(other.cursor, nullptr);
  EXPECT_EQ(walk(list), (std::vector<int>{8, 9}));
  other.clear();
  // An empty source still replaces the target: 8 and 9 go.
  list.copy_from(other);
  EXPECT_EQ(list.count, 0);
}
