// The media response screen: its question and answers, Cancel and Ok.
#include <gtest/gtest.h>

#include "../game/menubar_fixture.h"
#include "news/media.h"
#include "news/media_response.h"
#include "news/news.h"
#include "news/news_item.h"
#include "screens/media_response_screen.h"
#include "support/boxes.h"

namespace {

// Each test plants a news item for seat 0's club, opens the screen by that item's key, works it
// through commands and widget events, and reads the stored item back. SetUp makes seat 0 the
// active manager of the first club and puts a fresh NEWS behind the global pointer; TearDown takes
// these down again. The answer is kept in parameter 10 of the stored item and is 0 while the story
// waits, so what the screen recorded is found by looking the item up again by its key.
class MediaResponseScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    club = first_club();
    ASSERT_NE(club, nullptr);
    seat(0)->seat_state = SEAT_ACTIVE;
    seat(0)->club = club->id;
    // The club record is changed in place, so its own manager is kept for TearDown to put back.
    saved_manager = club->manager;
    club->manager = seat(0)->id;
    set_drawing_seat(seat(0));
    // made_news is the owning pointer that TearDown deletes; the global news only points at the
    // same object.
    made_news = new NEWS();
    news = made_news;
    create_media();
  }
  void TearDown() override {
    destroy_media();
    news = nullptr;
    delete made_news;
    // club is still null when SetUp stopped at its assertion, since TearDown runs even then.
    if (club) club->manager = saved_manager;
    MenubarTest::TearDown();
  }
  // A club story of the kind about the club, held by seat 0; its key.
  int32_t story(int kind, int32_t pundit) {
    NEWS_ITEM item(NEWS_CLUB_STORY, 0);
    // Parameters that are not set below stay at -1.
    for (int i = 0; i < NEWS_PARAM_COUNT; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(1, 0);
    item.set_param(3, club->nation);
    item.set_param(4, club->id);
    item.set_param(7, club->division);
    item.set_param(9, kind);
    item.set_param(10, 0);
    item.set_param(11, seat(0)->id);
    item.set_param(15, pundit);
    item.set_param(19, 0);
    news->add_for_club(&item, club);
    // The story just added is taken to be the last of category 0. An empty list gives 0, which the
    // first test rules out before it uses the key.
    const std::vector<NEWS_ITEM> held = news->copy_category(seat(0), 0);
    return held.empty() ? 0 : held.back().key;
  }
  int32_t answer_of(int32_t key) {
    NEWS_ITEM item;
    EXPECT_TRUE(news->find_item(seat(0), key, &item));
    return item.params[10];
  }
  CLUB* club = nullptr;
  NEWS* made_news = nullptr;
  int32_t saved_manager = -1;
};

TEST_F(MediaResponseScreen, AsksOffersAndRecordsOnOk) {
  const int32_t key = story(66, -1);
  ASSERT_NE(key, 0);
  ASSERT_EQ(show_media_response_screen(seat(0), key), 1);
  draw();
  shot("media_response_press");
  EXPECT_GE(widget_text("Select Media Response"), 0);
  EXPECT_GE(widget_text("We will be challenging"), 0);
  EXPECT_GE(widget_text("We have no expectation anyway"), 0);
  EXPECT_GE(widget_text("No Comment"), 0);
  // Cancel leaves the story waiting for its answer.
  ASSERT_EQ(command(MEDIA_RESPONSE_CANCEL), SCREEN_CLOSE_STACKED);
  // The command only returns the close code; the screen must be taken down here before it is
  // opened again on the same key.
  close_top();
  EXPECT_EQ(answer_of(key), 0);
  // Ok untouched records No Comment.
  ASSERT_EQ(show_media_response_screen(seat(0), key), 1);
  draw();
  ASSERT_EQ(command(MEDIA_RESPONSE_OK), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(answer_of(key), ANSWER_NO_COMMENT);
}

TEST_F(MediaResponseScreen, AChosenAnswerIsHighlightedAndTaken) {
  const int32_t pundit = seat(1)->id;
  const int32_t key = story(68, pundit);
  ASSERT_EQ(show_media_response_screen(seat(0), key), 1);
  draw();
  shot("media_response_pundit");
  EXPECT_EQ(screen_manager.get_param(4), pundit);
  EXPECT_GE(widget_text("We will be in the final reckoning"), 0);
  const int first = widget_text("We will be in the final reckoning");
  ASSERT_GE(first, 0);
  EXPECT_EQ(event(first), SCREEN_REDRAW);
  // Parameter 3 of the screen holds the picked answer's number, 1 for the first, and Ok stores
  // that same number in the item.
  EXPECT_EQ(screen_manager.get_param(3), 1);
  draw();
  ASSERT_EQ(command(MEDIA_RESPONSE_OK), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(answer_of(key), 1);
  // A key that names nothing opens nothing.
  BoxRecorder boxes;
  EXPECT_EQ(show_media_response_screen(seat(0), key + 100), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(MediaResponseScreen, APendingCloseClosesBeforeOkIsTaken) {
  const int32_t key = story(66, -1);
  ASSERT_EQ(show_media_response_screen(seat(0), key), 1);
  draw();
  screen_manager.pending_close = 1;
  // An Ok that was taken returns this same code, so only the answer still being 0 at the end shows
  // that nothing was recorded.
  EXPECT_EQ(command(MEDIA_RESPONSE_OK), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(screen_manager.pending_close, 0);
  close_top();
  // The story still waits for its answer.
  EXPECT_EQ(answer_of(key), 0);
}

// A story about one of the club's players (news 3024) takes its answer in parameter 10.
TEST_F(MediaResponseScreen, APlayersStoryTakesItsAnswerInParameterTen) {
  const STAFF* player = nullptr;
  for (int i = 0; i < db_staff_count && !player; ++i)
    if (db_staff[i].club == club->id && db_staff[i].player_data >= 0) player = &db_staff[i];
  ASSERT_NE(player, nullptr);
  NEWS_ITEM item(NEWS_PLAYER_UNHAPPY, 0);
  for (int i = 0; i < NEWS_PARAM_COUNT; ++i) item.set_param(static_cast<int8_t>(i), -1);
  item.set_param(0, player->id);
  item.set_param(4, club->id);
  item.set_param(9, 10);  // unhappy at being substituted
  item.set_param(10, 0);
  // The manager's id goes in parameter 23 here, where a club story has it in 11; the answer is in
  // 10 for both.
  item.set_param(23, seat(0)->id);
  news->add_for_club(&item, club);
  const std::vector<NEWS_ITEM> held = news->copy_category(seat(0), 0);
  ASSERT_FALSE(held.empty());
  const int32_t key = held.back().key;
  EXPECT_NE(media_response_prompt(held.back()).find("unhappy at being substituted"), std::string::npos);
  ASSERT_EQ(show_media_response_screen(seat(0), key), 1);
  draw();
  const int deny = widget_text("Deny rift");
  ASSERT_GE(deny, 0);
  EXPECT_EQ(event(deny), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(command(MEDIA_RESPONSE_OK), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(answer_of(key), ANSWER_POSITIVE);
}

}  // namespace
