// News items and the news store: parameters, categories, deliveries to each audience and
// the rings of the seats.
#include <gtest/gtest.h>

#include <cstring>

#include "database/database.h"
#include "news/news.h"
#include "news_fixture.h"
#include "state/game_globals.h"
#include "support/boxes.h"

// Exercises news items by themselves and then a store shared by several seats. An item takes its
// date and time slot from globals when it is built, and the add calls hand it to the seats that
// its audience picks out. The tests read the seats back through count, copy_category and
// find_item, so an expected count is the running total of the deliveries made so far in that test.
// Refused calls return 0, and BoxRecorder counts the message boxes that some of them raise.
TEST(NewsItem, NewItemsAndTheirParameters) {
  current_date.set(77, 2000);
  time_slot = 1;
  NEWS_ITEM i(1001, 0);
  EXPECT_EQ(+i.type, 1001);
  EXPECT_EQ(+i.key, 0);
  EXPECT_EQ(+i.read, 0);
  EXPECT_EQ(i.date.get_day_of_year(), 77);
  EXPECT_EQ(+i.time_slot, 1);
  for (int p = 0; p < NEWS_PARAM_COUNT; ++p) EXPECT_EQ(+i.params[p], 0);
  EXPECT_EQ(i.set_param(49, -5), 1);
  EXPECT_EQ(i.get_param(49), -5);
  // Recording starts after the valid calls, so the three boxes belong to the three bad indexes: 50
  // and -1 on writing, 50 on reading. The last valid index is 49.
  BoxRecorder boxes;
  EXPECT_EQ(i.set_param(50, 1), 0);
  EXPECT_EQ(i.set_param(-1, 1), 0);
  EXPECT_EQ(i.get_param(50), 0);
  EXPECT_EQ(boxes.count(), 3u);
  EXPECT_NE(boxes.texts()[0].find("news.cpp 7165"), std::string::npos);
  EXPECT_NE(boxes.texts()[2].find("news.cpp 7189"), std::string::npos);
  // Both globals outlive the test; left set, they would give this date and slot to items built
  // later.
  current_date = DATE();
  time_slot = 0;
}

TEST(NewsItem, Categories) {
  const int cases[][2] = {{1, 2}, {999, 2}, {1000, 7}, {1999, 7}, {2000, 3}, {3500, 4}, {4999, 5}, {5000, 1}, {6026, 6}};
  for (const auto& c : cases) EXPECT_EQ(NEWS_ITEM(c[0], 0).category(), c[1]) << c[0];
  BoxRecorder boxes;
  // 6027 is one past the highest type accepted above and 0 is one below the lowest. Each gives
  // category 0 and a box of its own.
  EXPECT_EQ(NEWS_ITEM(6027, 0).category(), 0);
  EXPECT_EQ(NEWS_ITEM(0, 0).category(), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(NewsStore, ToAClubsHumanManagerOnly) {
  NEWS_ITEM i = item();
  EXPECT_EQ(news->add_for_club(&i, &db_clubs[0]), 1);
  EXPECT_EQ(count(0), 1);
  EXPECT_EQ(news->add_for_club(&i, &db_clubs[4]), 0);  // no manager: nothing, no box
  EXPECT_EQ(count(1), 0);
  // A free seat still receives its club's news: the club test does not ask for activity.
  NEWS_ITEM j = item();
  EXPECT_EQ(news->add_for_club(&j, &db_clubs[2]), 1);
  EXPECT_EQ(count(2), 1);
}

TEST_F(NewsStore, AudiencesOfDivisionNationContinentAndAll) {
  NEWS_ITEM i = item();
  news->add_for_division(&i, &db_comps[11]);
  EXPECT_EQ(count(0), 0);
  EXPECT_EQ(count(1), 1);
  NEWS_ITEM n = item();
  news->add_for_nation(&n, &db_nations[0]);  // seat 0's club, seat 1's national team
  EXPECT_EQ(count(0), 1);
  EXPECT_EQ(count(1), 2);
  NEWS_ITEM c = item();
  news->add_for_nation_clubs(&c, &db_nations[0]);
  EXPECT_EQ(count(0), 2);
  EXPECT_EQ(count(1), 2);
  NEWS_ITEM far = item();
  news->add_for_continent(&far, &db_continents[1]);  // seat 0 by his nationality
  EXPECT_EQ(count(0), 3);
  EXPECT_EQ(count(1), 2);
  NEWS_ITEM all = item();
  news->add_for_all(&all);
  EXPECT_EQ(count(0), 4);
  EXPECT_EQ(count(1), 3);
  EXPECT_EQ(count(2), 0);  // the free seat is not an active manager
  // One item to several managers carries one key.
  EXPECT_EQ(+news->copy_category(seat(0), 0)[0].key, +news->copy_category(seat(1), 0)[0].key);
  EXPECT_EQ(+news->copy_category(seat(0), 0)[0].audience, NEWS_AUDIENCE_ALL);
}

TEST_F(NewsStore, CompetitionsByNationContinentOrEveryone) {
  NEWS_ITEM a = item(1001);
  // Seat 1 gains nothing although it manages nation 0's team: a nation's competition goes to the
  // managers of its clubs.
  news->add_for_competition(&a, &db_comps[10]);  // nation 0's clubs
  EXPECT_EQ(count(0), 1);
  EXPECT_EQ(count(1), 0);
  NEWS_ITEM b = item(1001);
  news->add_for_competition(&b, &db_comps[12]);  // continent 1
  EXPECT_EQ(count(0), 2);
  EXPECT_EQ(count(1), 0);
  NEWS_ITEM c = item(1001);
  news->add_for_competition(&c, &db_comps[5]);  // neither: everyone
  EXPECT_EQ(count(0), 3);
  EXPECT_EQ(count(1), 1);
  NEWS_ITEM d = item();
  // The club audience needs the club pointer alone; the other three targets may be null.
  EXPECT_EQ(news->add_for_audience(&d, &db_clubs[1], nullptr, nullptr, nullptr, NEWS_AUDIENCE_CLUB), 1);
  EXPECT_EQ(count(1), 2);
  BoxRecorder boxes;
  EXPECT_EQ(news->add_for_audience(&d, nullptr, nullptr, nullptr, nullptr, 6), 0);
  EXPECT_EQ(news->add_for_competition(&d, nullptr), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(NewsStore, RingsKeysAndTheSameItemTwice) {
  NEWS_ITEM a = item(), b = item();
  news->add_for_club(&a, &db_clubs[0]);
  news->add_for_club(&a, &db_clubs[0]);  // the same item in a row: stored once
  EXPECT_EQ(count(0), 1);
  news->add_for_club(&b, &db_clubs[0]);
  news->add_for_club(&a, &db_clubs[0]);  // not in a row: stored again
  EXPECT_EQ(count(0), 3);
  EXPECT_EQ(news->count_unread(seat(0), 0), 3);
  for (int k = 0; k < 101; ++k) {
    NEWS_ITEM n = item();
    n.set_param(0, k);
    news->add_for_club(&n, &db_clubs[0]);
  }
  // Three items were stored before the loop and 101 in it, 104 in all. The ring keeps 100, so
  // those three and the one with k = 0 have dropped out, leaving 100 down to 1.
  const std::vector<NEWS_ITEM> ring = news->copy_category(seat(0), 0);
  ASSERT_EQ(ring.size(), 100u);
  EXPECT_EQ(ring[0].get_param(0), 100);  // newest first
  EXPECT_EQ(ring[99].get_param(0), 1);
  EXPECT_EQ(news->count_unread(seat(0), 0), 100);
  EXPECT_EQ(news->count_unread(seat(0), NEWS_CAT_COMPETITIONS), 100);
  EXPECT_EQ(news->count_unread(seat(0), NEWS_CAT_RECORDS), 0);
}

TEST_F(NewsStore, FindAndChangeAStoredItem) {
  NEWS_ITEM a = item();
  news->add_for_club(&a, &db_clubs[0]);
  NEWS_ITEM got;
  ASSERT_EQ(news->find_item(seat(0), a.key, &got), 1);
  EXPECT_EQ(+got.key, +a.key);
  // A null seat is no error: the search is then not tied to one seat.
  EXPECT_EQ(news->find_item(nullptr, a.key, &got), 1);
  EXPECT_EQ(news->find_item(seat(1), a.key, &got), 0);
  // The change reaches the stored item and also the copy passed as the last argument, so the
  // caller need not fetch it again.
  EXPECT_EQ(news->set_item_param(seat(0), a.key, 7, 42, &a), 1);
  EXPECT_EQ(a.get_param(7), 42);
  news->find_item(seat(0), a.key, &got);
  EXPECT_EQ(got.get_param(7), 42);
  BoxRecorder boxes;
  // An unknown key and a parameter index past the end both fail, with one box each.
  EXPECT_EQ(news->set_item_param(seat(0), a.key + 5, 7, 1, nullptr), 0);
  EXPECT_EQ(news->set_item_param(seat(0), a.key, 50, 1, nullptr), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(NewsStore, ClubHasHumanManager) {
  EXPECT_EQ(club_has_human_manager(&db_clubs[0]), 1);
  EXPECT_EQ(club_has_human_manager(&db_clubs[4]), 0);
  // Null counts as a club without a human manager.
  EXPECT_EQ(club_has_human_manager(nullptr), 0);
}
