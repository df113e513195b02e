// The gesture story and the finance exposé: who hears of them and what they say.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comp/fixture.h"
#include "database/database.h"
#include "database/favourites.h"
#include "news/media.h"
#include "news_fixture.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// The news store's world, with grounds in towns for the first three clubs, the division
// of club 1 (11) and a player (person 3) of club 0.
class PressStories : public NewsStore {
 protected:
  // The base world must exist before grounds and the player are added to it, and the media store
  // comes last, once the records it reports on are in place.
  void SetUp() override {
    NewsStore::SetUp();
    add_grounds_and_player();
    create_media();
  }
  // The random script goes first: a failed ASSERT leaves a test before its own reset, and the
  // global would then point at a script already destroyed. The rest is undone in reverse order of
  // SetUp.
  void TearDown() override {
    set_random_script(nullptr);
    destroy_media();
    NewsStore::TearDown();
  }
  // Part 0 is the headline and part 1 the body. A null text becomes an empty string, so a missing
  // text fails the comparison instead of crashing the test.
  static std::string text_of(const NEWS_ITEM& item, int part, int (*op)(const NEWS_ITEM*, int, COMP_TEXT*)) {
    COMP_TEXT text;
    EXPECT_EQ(op(&item, part, &text), 1);
    return text.get_text() ? text.get_text() : "";
  }
  // Club 0 is at home in every match, so the first goals and penalties are its own. The default of
  // 255 is what the cases without a shootout leave in both penalty fields.
  FIXTURE match(uint8_t home, uint8_t away, uint8_t home_pens = 255, uint8_t away_pens = 255) {
    FIXTURE f = new_fixture();
    f.comp_id = 10;
    f.home_id = 0;
    f.away_id = 1;
    f.home_goals = home;
    f.away_goals = away;
    f.home_penalties = home_pens;
    f.away_penalties = away_pens;
    return f;
  }
};

// Both reputations have to be high for the story to leave the club's nation: 9500 with a division
// of 13 reaches both seats, while lowering either one, to 12 or to 8999, leaves only the seat of
// nation 1.
TEST_F(PressStories, TheExposeReachesTheNationOrEveryoneByTheClubAndItsDivision) {
  struct Case {
    int16_t club_reputation;
    int16_t division_reputation;
    int seat0, seat1;  // items for the seat of club 0 (nation 0) and of club 1 (nation 1)
  };
  const Case cases[] = {{9500, 12, 0, 1}, {9500, 13, 1, 1}, {8999, 13, 0, 1}};
  for (const Case& c : cases) {
    destroy_news();
    create_news();
    db_clubs[1].reputation = c.club_reputation;
    db_comps[11].reputation = c.division_reputation;
    media->finance_expose_story(&db_clubs[1]);
    EXPECT_EQ(count(0), c.seat0) << c.club_reputation << " " << c.division_reputation;
    EXPECT_EQ(count(1), c.seat1) << c.club_reputation << " " << c.division_reputation;
  }
  // Without a ground in a town, or without a division, nothing runs.
  destroy_news();
  create_news();
  // The reputations left by the last case did give seat 1 an item, so a count of zero can only
  // come from the missing ground. The ground is restored before the division is removed, to test
  // each condition alone.
  db_clubs[1].stadium = -1;
  media->finance_expose_story(&db_clubs[1]);
  db_clubs[1].stadium = 1;
  db_clubs[1].division = -1;
  media->finance_expose_story(&db_clubs[1]);
  EXPECT_EQ(count(1), 0);
}

// The limits are tested on both sides: 6751 and up is a mess, 3251 to 6750 a struggle, 3250 and
// below near closure. The lower two share a headline, so only the body tells them apart.
TEST_F(PressStories, TheExposeIsWordedByTheClubsReputation) {
  struct Case {
    int32_t reputation;
    const char* headline;
    const char* body;
  };
  const Case cases[] = {
      {6751, "Club1 financial mess", "A national newspaper has run an expos"},
      {6750, "Financial trouble at Club1", "Club1 are reported to be struggling financially."},
      {3251, "Financial trouble at Club1", "struggling financially"},
      {3250, "Financial trouble at Club1", "Club1 are reportedly on the verge of closure."},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item(6026, 0);
    item.set_param(0, 1);
    // The wording follows the reputation carried in parameter 1, so the club's own record needs no
    // change between cases.
    item.set_param(1, c.reputation);
    EXPECT_EQ(text_of(item, 0, MEDIA::finance_expose_story_text), c.headline) << c.reputation;
    EXPECT_NE(text_of(item, 1, MEDIA::finance_expose_story_text).find(c.body), std::string::npos) << c.reputation;
  }
}

TEST_F(PressStories, TheGestureStoryTellsTheMatchTheLargerScoreFirst) {
  // One point under the limit of 3500 no item is made, even for a match that qualifies below.
  db_players[0].home_reputation = 3499;
  NEWS_ITEM item;
  FIXTURE f = match(0, 2);
  EXPECT_FALSE(MEDIA::gesture_story_item(&db_staff[3], &db_clubs[0], &f, &item));
  db_players[0].home_reputation = 3500;
  struct Case {
    const char* what;
    FIXTURE fixture;
    int form;
    int outcome;
    const char* says;
  };
  const Case cases[] = {
      {"a defeat", match(0, 2), 1, 0, "Club0's 2-0 "},
      {"a defeat told the other way", match(0, 2), 0, 0, "Club0's 2-0 defeat in the"},
      {"a win", match(3, 1), 1, 0, "3-1 "},
      {"a draw lost on penalties", match(1, 1, 3, 4), 0, 2, "eventually lost the match on penalties."},
      {"a draw won on penalties", match(1, 1, 5, 4), 1, 1, "eventually won the game after a penalty shootout."},
      {"equal penalties", match(1, 1, 4, 4), 1, 0, "draw with"},
  };
  for (const Case& c : cases) {
    RANDOM_SCRIPT script;
    // The scripted draw picks the form of the story, which the item keeps in parameter 5.
    // Parameter 17 holds the shootout: 1 won, 2 lost, 0 when it decided nothing.
    script.answers = {c.form};
    set_random_script(&script);
    ASSERT_TRUE(MEDIA::gesture_story_item(&db_staff[3], &db_clubs[0], &c.fixture, &item)) << c.what;
    set_random_script(nullptr);
    EXPECT_EQ(item.get_param(5), c.form) << c.what;
    EXPECT_EQ(item.get_param(17), c.outcome) << c.what;
    const std::string body = text_of(item, 1, MEDIA::gesture_story_text);
    EXPECT_NE(body.find(c.says), std::string::npos) << c.what << ": " << body;
    // A 4-4 shootout has no winner, so it is told as a plain draw and penalties are not mentioned.
    if (c.outcome == 0) EXPECT_EQ(body.find("penalt"), std::string::npos) << c.what;
  }
}

TEST_F(PressStories, AGestureWithoutTheMediaFlagOrInAFriendlyDoesNothing) {
  ASSERT_TRUE(allocate_staff_runtime(db_staff_count));
  db_players[0].home_reputation = 5000;
  FIXTURE f = match(1, 0);
  RANDOM_SCRIPT script;
  set_random_script(&script);
  media_discipline_story(&db_staff[3], &db_clubs[0], &f);
  f.comp_id = db_comp_count - 1;  // the last records are the friendly tournaments'
  // With the flag now set, the friendly competition is the only reason left for the second call to
  // do nothing.
  staff_runtime_of(3)->flags |= 0x40;
  media_discipline_story(&db_staff[3], &db_clubs[0], &f);
  set_random_script(nullptr);
  // An empty log shows that neither call got as far as a random draw.
  EXPECT_TRUE(script.log.empty());
  EXPECT_FALSE(is_club_disliked_staff(&db_staff[3], &db_clubs[1]));
  free_staff_runtime();
}

}  // namespace
