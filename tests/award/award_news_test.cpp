// The award news a human manager reads: the headline variants, the bodies by the item's
// variant, the plain body of an item without the marker, and a team told in words.
#include <gtest/gtest.h>

#include <string>

#include "award_world.h"
#include "news/news_dispatch.h"
#include "platform/comp_text.h"

namespace {
class AwardNews : public AwardWorld {
 protected:
  void SetUp() override {
    AwardWorld::SetUp();
    create_staff_records();
    create_award_manager();
  }
  // The text of a type-27 item of the award at (7, position) as the seat reads it.
  std::string read(NEWS_ITEM item, int part) {
    COMP_TEXT text;
    EXPECT_EQ(news->build_text(&item, seat(), &text, part, 0), 1);
    return text.get_text() ? text.get_text() : "";
  }
  static NEWS_ITEM month_item(int person, int club, int variant, bool marked, bool manager = false) {
    NEWS_ITEM item(NEWS_AWARD, 0);
    item.set_param(0, 7);
    item.set_param(1, 4);
    item.set_param(2, person);
    item.set_param(3, person);
    item.set_param(4, person);
    item.set_param(5, 0);
    item.set_param(6, club);
    item.set_param(7, 2);
    item.set_param(8, 2001);
    item.set_param(9, marked ? AWARD_NEWS_MARKER : 0);
    item.set_param(10, variant);
    item.set_param(11, manager ? 1 : 0);
    item.set_param(12, 0x210);
    return item;
  }
};

TEST_F(AwardNews, AMonthWinnersHeadlineAndBodyFollowTheItemsVariant) {
  struct Case {
    int person, club, variant;
    bool marked, manager;
    const char* headline;
    const char* body;
  } cases[] = {
      // The headline variant is person div (variant + 1) mod 6.
      {12, 3, 0, true, false, "Bell12 takes award", "Club 3's Ann12 Bell12 has won the Award 4 Long award for March."},
      {13, 3, 0, true, false, "Bell13 named as Award 4", "Club 3's Ann13 Bell13 has won the Award 4 Long award for March."},
      {20, 3, 0, true, false, "Award for Bell20", "Club 3's Ann20 Bell20 has won the Award 4 Long award for March."},
      {10, 3, 0, true, false, "Bell10 wins March award", "Club 3's Ann10 Bell10 has won the Award 4 Long award for March."},
      {14, 3, 1, true, false, "Bell14 named as Award 4",
       "Club 3's midfielder Ann14 Bell14 is the winner of March's Award 4 Long award."},
      {16, 3, 2, true, false, "Award 4 award decided",
       "The winner of March's Award 4 Long award is Club 3's midfielder Ann16 Bell16."},
      // An item without the marker, and a manager's award, have the plain body.
      {17, 3, 2, false, false, "Award 4 award decided", "Club 3's Ann17 Bell17 has won the Award 4 Long award for March."},
      {18, 3, 1, true, true, "Bell18 scoops prize", "Club 3's Ann18 Bell18 has won the Award 4 Long award for March."},
      {15, -1, 0, true, false, "Bell15 scoops prize",
       "Ann15 Bell15 has won the Award 4 Long award for the month of March."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.person);
    const NEWS_ITEM item = month_item(c.person, c.club, c.variant, c.marked, c.manager);
    EXPECT_EQ(read(item, 0), c.headline);
    EXPECT_EQ(read(item, 1), c.body);
  }
}

TEST_F(AwardNews, AYearResultWithoutARunnerUpKeepsItsHeadlineInRange) {
  NEWS_ITEM item(NEWS_AWARD, 0);
  item.set_param(0, 7);
  item.set_param(1, 0);
  item.set_param(2, 2001);
  const int people[3] = {0, -1, -1};
  const int at[3] = {3, 8, 14};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) item.set_param(static_cast<int8_t>(at[i] + k), people[i] >= 0 ? people[i] : -1);
    item.set_param(static_cast<int8_t>(at[i] + 3), people[i]);
    item.set_param(static_cast<int8_t>(at[i] + 4), people[i] >= 0 ? 0 : -1);
  }
  item.set_param(13, AWARD_NEWS_MARKER);
  item.set_param(19, 0);
  // 0 + (-1 div 1) leaves -1: the variant is 5 rather than an index before the first.
  EXPECT_EQ(read(item, 0), "Award 0 award decided");
  // A first-name index divisible by ten gives the plain body.
  EXPECT_EQ(read(item, 1), "Ann0 Bell0 has won the Award 0 Long award for 2000/01.\n\nRunner-up was .");
}

TEST_F(AwardNews, FourPlayersOfAClubAreToldInWords) {
  TEAM_AWARD* team = dynamic_cast<TEAM_AWARD*>(award_manager->get_award(7, 7));
  ASSERT_NE(team, nullptr);
  // Four of club 0's players: a goalkeeper, two defenders and a forward.
  const int people[4] = {10, 20, 30, 40};
  const uint16_t codes[4] = {0x0201, 0x0804, 0x0084, 0x0240};
  for (int k = 0; k < 4; ++k) {
    person(people[k])->club = 0;
    team->offer_player(person(people[k]), club(0), 7.0f, codes[k]);
  }
  team->set_season(2001);
  team->complete_team();
  const std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(4), 4);
  EXPECT_EQ(items[0].get_param(6), 0);  // no names for more than three
  EXPECT_EQ(read(items[0], 0), "Award 7 decided");
  EXPECT_EQ(read(items[0], 1), "Four Club 0 players have been chosen in the Award 7 Long for the 2000/01 season.");
}

TEST_F(AwardNews, AMonthWinnerIsToldToHisDivisionsManagers) {
  MONTH_AWARD* award = dynamic_cast<MONTH_AWARD*>(award_manager->get_award(7, 4));
  ASSERT_NE(award, nullptr);
  award->set_winner(person(3), club(3), 8, 2001);
  const std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(2), 3);
  EXPECT_EQ(items[0].get_param(6), 3);
  EXPECT_EQ(items[0].get_param(9), AWARD_NEWS_MARKER);
  const std::string body = read(items[0], 1);
  EXPECT_NE(body.find("Ann3 Bell3"), std::string::npos) << body;
  EXPECT_NE(body.find("September"), std::string::npos) << body;
  // His staff history keeps it, with the month.
  const std::vector<STAFF_LOG_ENTRY> log = staff_records->person_entries(3, LOG_AWARDS);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, LOG_MONTH_AWARD);
  EXPECT_EQ(log[0].payload[17 - 13], 8);
}
}  // namespace
