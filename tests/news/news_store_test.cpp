// The news store's reading and answers: blocks, read marks across a machine's seats, the
// urgent test, a leaving manager, the holiday answers, and news.dat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "news/news.h"
#include "news_fixture.h"
#include "people/human_manager.h"
#include "platform/archive.h"
#include "platform/screen_manager.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {
// While set, an allocation as large as a block of items fails, as on a machine out of memory.
bool refuse_blocks = false;
}  // namespace

// Every plain form is replaced, so that each allocation and its release meet in one pair.
void* operator new(std::size_t n) {
  if (refuse_blocks && n >= NEWS_RING_SIZE * sizeof(NEWS_ITEM)) throw std::bad_alloc();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// Seats 0 and 1 at machine 0, seat 2 (made active) at machine 1.
class NewsReading : public NewsStore {
 protected:
  void SetUp() override {
    NewsStore::SetUp();
    seat(2)->seat_state = SEAT_ACTIVE;
    ASSERT_TRUE(create_human_manager());
    screen_manager.reset();
    screen_manager.seat_count[0] = 2;
    screen_manager.seats[0][0].owner = human_manager->record_at_seat(0);
    screen_manager.seats[0][1].owner = human_manager->record_at_seat(1);
    screen_manager.seat_count[1] = 1;
    screen_manager.seats[1][0].owner = human_manager->record_at_seat(2);
  }
  void TearDown() override {
    screen_manager.reset();
    destroy_human_manager();
    NewsStore::TearDown();
  }
  int unread(int s) { return news->count_unread(seat(s), 0); }
};

std::string box_line(const BoxRecorder& boxes) { return boxes.count() ? boxes.texts()[0] : ""; }

}  // namespace

TEST_F(NewsStore, BlocksLieInTheOrderOfFirstDelivery) {
  NEWS_ITEM a = item(), b = item();
  news->add_for_club(&a, &db_clubs[1]);
  news->add_for_club(&b, &db_clubs[0]);
  EXPECT_EQ(+news->seat_entry(1).first, 0);
  EXPECT_EQ(+news->seat_entry(0).first, 100);
  EXPECT_EQ(news->item_count(), 200u);
  EXPECT_EQ(news->key_counter(), 2);
}

// The array grows before the seat takes its block: when it cannot, the item is not
// stored, keyed or counted, and the store is as it was.
TEST_F(NewsStore, ABlockThatCannotBeMadeLeavesTheStoreAsItWas) {
  NEWS_ITEM a = item(), b = item();
  news->add_for_club(&a, &db_clubs[0]);
  const std::vector<uint8_t> before = news->member_bytes();
  {
    BoxRecorder boxes;
    refuse_blocks = true;
    const int stored = news->add_for_club(&b, &db_clubs[1]);
    refuse_blocks = false;
    EXPECT_EQ(stored, 0);
    EXPECT_NE(box_line(boxes).find("news.cpp 7437"), std::string::npos) << box_line(boxes);
  }
  EXPECT_EQ(+b.key, 0);
  EXPECT_EQ(news->member_bytes(), before);
  EXPECT_EQ(news->add_for_club(&b, &db_clubs[1]), 1);
  EXPECT_EQ(+news->seat_entry(1).first, 100);
  EXPECT_EQ(count(1), 1);
}

// A store whose key counter stands at the top (a damaged save's) takes no new item: it is
// not keyed below zero, and the store is as it was and still saves and loads. An item that
// has its key already is still delivered.
TEST_F(NewsStore, AStoreWhoseKeysHaveRunOutTakesNoNewItem) {
  NEWS_ITEM a = item();
  news->add_for_club(&a, &db_clubs[0]);
  std::vector<uint8_t> bytes = news->member_bytes();
  const int32_t top = INT32_MAX;
  std::memcpy(&bytes[bytes.size() - 4], &top, 4);
  ASSERT_EQ(news->load_member(bytes.data(), bytes.size()), 1);
  NEWS_ITEM b = item();
  {
    BoxRecorder boxes;
    EXPECT_EQ(news->add_for_club(&b, &db_clubs[1]), 0);
    EXPECT_NE(box_line(boxes).find("news.cpp 7441"), std::string::npos) << box_line(boxes);
  }
  EXPECT_EQ(+b.key, 0);
  EXPECT_EQ(news->member_bytes(), bytes);
  EXPECT_EQ(news->add_for_club(&a, &db_clubs[1]), 1);
  EXPECT_EQ(count(1), 1);
  const std::vector<uint8_t> after = news->member_bytes();
  NEWS copy;
  EXPECT_EQ(copy.load_member(after.data(), after.size()), 1);
}

TEST_F(NewsStore, TheSpecialTypesAskOnlyTheirManagers) {
  NEWS_ITEM bid(4001, 0);
  bid.set_param(5, 1);
  NEWS_ITEM swap(4022, 0);
  swap.set_param(4, 2);
  swap.set_param(5, 0);
  NEWS_ITEM job(6000, 0);
  job.set_param(0, seat(1)->id);
  NEWS_ITEM other_job(6000, 0);
  other_job.set_param(0, 3);
  const struct {
    const NEWS_ITEM* item;
    int seat;
    int asks;
  } cases[] = {{&bid, 1, 1}, {&bid, 0, 0}, {&swap, 0, 1}, {&swap, 2, 1}, {&swap, 1, 0}, {&job, 0, 1}, {&other_job, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(c.item->needs_response(seat(c.seat)), c.asks) << c.item->type << " " << c.seat;
}

// A, B, A stores A twice: one mark reads both copies, and with the machine's other seats
// the manager beside him reads it too, while the one at another machine keeps it.
TEST_F(NewsReading, ReadMarksEveryCopyAndTheMachinesOtherSeats) {
  NEWS_ITEM a = item(), b = item();
  news->add_for_all(&a);
  news->add_for_all(&b);
  news->add_for_all(&a);
  ASSERT_EQ(unread(0), 3);
  EXPECT_EQ(news->mark_read(seat(0), a.key, 1), 1);
  EXPECT_EQ(unread(0), 1);
  EXPECT_EQ(unread(1), 1);
  EXPECT_EQ(unread(2), 3);
  EXPECT_EQ(news->count_unread(seat(0), NEWS_CAT_COMPETITIONS), 1);
  news->mark_read(seat(2), b.key, 0);
  EXPECT_EQ(unread(2), 2);
  EXPECT_EQ(unread(0), 1);
  NEWS_ITEM c = item();
  news->add_for_club(&c, &db_clubs[0]);
  EXPECT_EQ(news->mark_read(seat(1), c.key, 0), 1);  // not in his ring: nothing, no failure
  EXPECT_EQ(unread(0), 2);
  news->mark_read(seat(1), c.key, 1);  // but read for the seat beside him
  EXPECT_EQ(unread(0), 1);
  EXPECT_EQ(news->mark_read(seat(0), a.key + 100, 0), 1);
  BoxRecorder boxes;
  EXPECT_EQ(news->mark_read(seat(0), 0, 0), 0);
  EXPECT_NE(box_line(boxes).find("news.cpp 8444"), std::string::npos);
}

TEST_F(NewsReading, AManagerWithoutNewsHasNothingToMark) {
  EXPECT_EQ(news->mark_read(seat(0), 5, 1), 0);
  EXPECT_FALSE(news->needs_attention(seat(0), 0));
  EXPECT_FALSE(news->needs_attention(seat(0), 1));
}

// An unread item that asks for a response stops the game; read, it no longer does.
TEST_F(NewsReading, StrictAttentionWantsAnUnreadQuestion) {
  NEWS_ITEM told = item(26), asked = item(7);
  news->add_for_club(&asked, &db_clubs[0]);
  news->add_for_club(&told, &db_clubs[0]);
  EXPECT_TRUE(news->needs_attention(seat(0), 1));
  news->mark_read(seat(0), asked.key, 0);
  EXPECT_TRUE(news->needs_attention(seat(0), 0));
  EXPECT_FALSE(news->needs_attention(seat(0), 1));
  news->mark_read(seat(0), told.key, 0);
  EXPECT_FALSE(news->needs_attention(seat(0), 0));
}

TEST_F(NewsReading, ALeavingManagersRingIsEmptiedAndKeepsItsBlock) {
  for (int k = 0; k < 5; ++k) {
    NEWS_ITEM n = item();
    news->add_for_all(&n);
  }
  const int32_t first = news->seat_entry(1).first;
  news->clear_manager(seat(1));
  EXPECT_EQ(count(1), 0);
  EXPECT_EQ(unread(1), 0);
  EXPECT_EQ(+news->seat_entry(1).first, first);
  EXPECT_EQ(+news->seat_entry(1).next, first);
  EXPECT_EQ(count(0), 5);
  NEWS_ITEM later = item();
  news->add_for_club(&later, &db_clubs[1]);
  EXPECT_EQ(count(1), 1);
  EXPECT_EQ(news->item_count(), 300u);
  EXPECT_EQ(news->rerun_actions(seat(1), &db_clubs[1]), 1);
}

// The squad-number requests never offer an action: a manager on holiday has his club's
// numbers given on delivery, marked in his copy; a manager at work keeps the request.
TEST_F(NewsReading, OnHolidayTheSquadNumberRequestsAreAnswered) {
  human_manager->set_on_holiday(1, seat(0));
  for (const int32_t type : {4008, 4022}) {
    NEWS_ITEM request(type, 0);
    request.set_param(4, 0);
    news->add_for_all(&request);
    NEWS_ITEM got;
    ASSERT_EQ(news->find_item(seat(0), request.key, &got), 1);
    EXPECT_EQ(got.get_param(7), 1) << type;
    ASSERT_EQ(news->find_item(seat(1), request.key, &got), 1);
    EXPECT_EQ(got.get_param(7), 0) << type;
    EXPECT_EQ(request.get_param(7), 0) << type;  // the caller's item is not the stored one
  }
  EXPECT_EQ(unread(0), 2);  // answered, still unread
}

// Going on holiday answers what already waits for him (a job offer, declined for him);
// a manager at work keeps his. A second value while away is counted once but answers
// again.
TEST_F(NewsReading, GoingOnHolidayAnswersTheWaitingNews) {
  NEWS_ITEM offer(6004, 0);  // a job offer
  offer.set_param(0, 2);
  news->add_for_all(&offer);
  NEWS_ITEM got;
  ASSERT_EQ(news->find_item(seat(0), offer.key, &got), 1);
  ASSERT_EQ(got.get_param(1), 0);
  human_manager->set_on_holiday(1, seat(0));
  ASSERT_EQ(news->find_item(seat(0), offer.key, &got), 1);
  EXPECT_EQ(got.get_param(1), 2);
  ASSERT_EQ(news->find_item(seat(1), offer.key, &got), 1);
  EXPECT_EQ(got.get_param(1), 0);
  ASSERT_EQ(news->set_item_param(seat(0), offer.key, 1, 0, nullptr), 1);
  human_manager->set_on_holiday(2, seat(0));
  EXPECT_EQ(human_manager->on_holiday_count(), 1);
  ASSERT_EQ(news->find_item(seat(0), offer.key, &got), 1);
  EXPECT_EQ(got.get_param(1), 2);
}

// news.dat: a store without news is its counts and sixteen empty seats; a store with news
// comes back byte for byte, through the archive too.
TEST_F(NewsStore, NewsDatRoundTripsByteForByte) {
  const std::vector<uint8_t> empty = news->member_bytes();
  std::vector<int32_t> expect = {0, 16};
  for (int s = 0; s < 16; ++s) expect.insert(expect.end(), {-1, -1, 0});
  expect.push_back(0);
  ASSERT_EQ(empty.size(), expect.size() * 4);
  EXPECT_EQ(std::memcmp(empty.data(), expect.data(), empty.size()), 0);

  for (int k = 0; k < 130; ++k) {
    NEWS_ITEM n = item(k % 2 ? 26 : 7);
    n.set_param(3, k);
    news->add_for_all(&n);
  }
  const std::vector<uint8_t> full = news->member_bytes();
  EXPECT_EQ(full.size(), 4 + 200 * sizeof(NEWS_ITEM) + 4 + 16 * 12 + 4);
  NEWS copy;
  ASSERT_EQ(copy.load_member(full.data(), full.size()), 1);
  EXPECT_EQ(copy.member_bytes(), full);

  TempDir dir;
  for (const std::vector<uint8_t>* bytes : {&empty, &full}) {
    const std::string archive = dir.file(bytes == &empty ? "empty.sav" : "full.sav");
    NEWS saved;
    ASSERT_EQ(saved.load_member(bytes->data(), bytes->size()), 1);
    ASSERT_EQ(saved.save_to_disk(archive.c_str()), 1);
    const NEWS loaded(archive.c_str());
    EXPECT_EQ(loaded.member_bytes(), *bytes);
  }
}

TEST_F(NewsStore, ASaveWithoutNewsGivesAnEmptyStore) {
  TempDir dir;
  const std::string archive = dir.file("old.sav");
  ZFILE* z = zopen(archive.c_str(), "general.dat", ZIP_APPEND, 22, ZIP_PACKED);
  ASSERT_NE(z, nullptr);
  const int32_t word = 7;
  zwrite(&word, 4, 1, z);
  zclose(z);
  const NEWS loaded(archive.c_str());
  EXPECT_EQ(loaded.item_count(), 0u);
  EXPECT_EQ(loaded.key_counter(), 0);
}

// Each damaged member is refused with its line and leaves the store as it was.
TEST_F(NewsStore, DamagedNewsDatIsRefused) {
  NEWS_ITEM a = item(), b = item(7);
  news->add_for_club(&a, &db_clubs[0]);
  news->add_for_club(&b, &db_clubs[1]);
  news->mark_read(seat(0), a.key, 0);
  const std::vector<uint8_t> good = news->member_bytes();
  const std::size_t seats = 4 + 200 * sizeof(NEWS_ITEM) + 4;  // seat 0's entry
  const std::size_t counter = seats + 16 * 12;
  const std::size_t item1 = 4 + 100 * sizeof(NEWS_ITEM);  // seat 1's first slot
  auto set32 = [](std::vector<uint8_t>& bytes, std::size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); };
  const struct {
    const char* what;
    std::size_t at;  // where the value goes; SIZE_MAX: the member is cut to `value` bytes
    int32_t value;
    int line;
  } cases[] = {
      {"items not a whole block", 0, 150, 8875},
      {"more than sixteen blocks", 0, 1700, 8875},
      {"items cut short", SIZE_MAX, 1000, 8887},
      {"seat count", seats - 4, 15, 8895},
      {"seat table cut short", SIZE_MAX, static_cast<int32_t>(seats + 20), 8909},
      {"counter missing", SIZE_MAX, static_cast<int32_t>(counter), 8934},
      {"a byte after the counter", SIZE_MAX, static_cast<int32_t>(counter + 5), 8934},
      {"first inside a block", seats, 50, 8909},
      {"first beyond the items", seats, 200, 8909},
      {"two seats on one block", seats + 12, 0, 8909},
      {"next outside its block", seats + 4, 100, 8909},
      {"an empty slot before the newest", seats + 4, 2, 8909},
      {"unread not the ring's", seats + 8, 1, 8909},
      {"a free seat with a ring", seats + 24 + 4, 0, 8909},
      {"read neither 0 nor 1", item1 + 218, 2, 8887},
      {"a key above the counter", item1 + 214, 9, 8934},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bad = good;
    if (c.at == SIZE_MAX) bad.resize(static_cast<std::size_t>(c.value), 0);
    else set32(bad, c.at, c.value);
    BoxRecorder boxes;
    EXPECT_EQ(news->load_member(bad.data(), bad.size()), 0) << c.what;
    EXPECT_NE(box_line(boxes).find("news.cpp " + std::to_string(c.line)), std::string::npos) << c.what << ": " << box_line(boxes);
    EXPECT_EQ(news->member_bytes(), good) << c.what;
  }
}
