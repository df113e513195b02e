// The supporters' and the board's reactions to the manager's answers: the damped moves of
// their confidence and the level of the news they make.
#include <gtest/gtest.h>

#include "database/database.h"
#include "database/favourites.h"
#include "news/media.h"
#include "news_fixture.h"
#include "people/manager_manager.h"

namespace {

// Both the reaction calls on media and the confidences read back from manager_manager need the
// world NewsStore sets up, so the two managers are created after the base SetUp and destroyed, in
// reverse order, before the base TearDown.
class PressReactions : public NewsStore {
 protected:
  void SetUp() override {
    NewsStore::SetUp();
    create_manager_manager();
    create_media();
  }
  void TearDown() override {
    destroy_media();
    destroy_manager_manager();
    NewsStore::TearDown();
  }
  CLUB* club() { return &db_clubs[0]; }
};

TEST_F(PressReactions, TheSupportersMoveByADampedShareOfTheAmount) {
  struct Case {
    int16_t confidence;
    int16_t amount;
    bool favoured;
    int change;
    int level;  // 0: no news
  };
  // At confidence 5000 an amount of 1000 moves 750, three quarters; a favoured manager halves a
  // loss, so -1000 moves -375. The share doesn't hold for large amounts: 3000 moves 1250, not
  // 2250.
  const Case cases[] = {
      {5000, 1000, false, 750, 3}, {5000, 1100, false, 825, 2}, {5000, 600, false, 450, 0},
      {5000, -1000, true, -375, 0}, {5000, 3000, false, 1250, 2}, {7000, 0, false, 75, 0},
  };
  // Stops the test here on null, since the favoured row dereferences the manager for his id.
  ASSERT_NE(manager_of(club()), nullptr);
  for (const Case& c : cases) {
    manager_manager->set_confidence(club(), c.confidence);
    // Writing -1 in the other rows keeps one row's favour from leaking into the next.
    club()->favoured_staff[0] = c.favoured ? manager_of(club())->id : -1;
    EXPECT_EQ(media->supporters_react(club(), nullptr, 60, c.amount, ANSWER_POSITIVE), c.change) << c.amount;
    EXPECT_EQ(manager_manager->supporter_confidence(club()), c.confidence + c.change) << c.amount;
    // The bounds are strict and apply to the damped change, so an amount of 600, moving 450, makes
    // no news.
    const bool news_made = c.change > 500 || c.change < -500;
    EXPECT_EQ(news_made ? media_reaction_level(0, c.change, c.confidence + c.change) : 0, c.level) << c.amount;
  }
}

TEST_F(PressReactions, TheBoardReadsItsConfidenceAgainstSixThousand) {
  struct Case {
    int16_t confidence;
    int16_t amount;
    int after;
    int level;
  };
  // The same -1000 takes 862 from 3000 but 675 from 8000, and the levels differ too, 5 against 9.
  const Case cases[] = {{3000, -1000, 2138, 5}, {8000, -1000, 7325, 9}, {8000, 1000, 8825, 2}, {5000, 1000, 5712, 3}};
  for (const Case& c : cases) {
    manager_manager->set_confidence(club(), c.confidence);
    const int h = media->board_reacts(club(), nullptr, 60, c.amount, ANSWER_NEGATIVE, false);
    EXPECT_EQ(manager_manager->confidence(club(), 0), c.after) << c.confidence << " " << c.amount;
    EXPECT_EQ(media_reaction_level(1, h, c.after), c.level) << c.confidence << " " << c.amount;
  }
}

}  // namespace
