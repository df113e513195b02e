// Club events: who hears of them and the words they read as.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "comp/key_nation.h"
#include "database/database.h"
#include "match/injury_manager.h"
#include "news/club_events.h"
#include "news/news.h"
#include "news_fixture.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"

namespace {

// The news store's world (two active seats) with its player (person 3, of club 0 whose manager is seat 0) and
// a second player (person 4) of the same club.
class ClubEventsWorld : public NewsStore {
 protected:
  void SetUp() override {
    NewsStore::SetUp();
    add_grounds_and_player();
    allocate_table(db_players, 2);
    db_player_count = 2;
    db_staff[3].player_data = 0;
    db_staff[4].player_data = 1;
    db_staff[4].club = 0;
    db_staff[4].first_name = db_staff[4].second_name = db_staff[4].common_name = -1;
    db_staff[3].nationality = 0;
    // Every draw is scripted, so that the generator is left where the test found it.
    quiet_.answers.assign(200, 0);
    set_random_script(&quiet_);
  }
  void TearDown() override {
    set_random_script(nullptr);
    NewsStore::TearDown();
  }
  std::string read(const NEWS_ITEM& item, int part, int s = 0) {
    COMP_TEXT text;
    news->build_text(&item, seat(s), &text, part, 0);
    return text.get_text() ? text.get_text() : "-";
  }
  // The one item of the type seat 0 holds.
  NEWS_ITEM held(int32_t type) {
    for (const NEWS_ITEM& i : news->copy_category(seat(0), 0))
      if (i.type == type) return i;
    ADD_FAILURE() << "no item " << type;
    return NEWS_ITEM(0, 0);
  }
  RANDOM_SCRIPT quiet_;
  NEWS_ITEM with_people(int32_t type, int first, int second, int second_at) {
    NEWS_ITEM item(type, 0);
    for (int i = 0; i < 12; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(0, first);
    if (second >= 0) item.set_param(static_cast<int8_t>(second_at), second);
    return item;
  }
};

TEST_F(ClubEventsWorld, TextsByKindAndVariant) {
  struct Case {
    int32_t type;
    int second, second_at;        // the second person and where the item keeps him
    int8_t at[2];                 // two more parameters and their values
    int32_t value[2];
    const char* body;
  };
  const Case cases[] = {
      // A complaint about the assistant reads the same whatever its variant.
      {3015, 4, 4, {8, 9}, {1, 0}, " has indicated that he isn't happy working with ."},
      {3015, 4, 4, {8, 9}, {1, 2}, " has indicated that he isn't happy working with ."},
      {3015, 4, 4, {8, 9}, {0, 2}, "In a private meeting,  has indicated that he is unhappy with your style of management."},
      {3015, 4, 4, {8, 9}, {2, 5}, "Friction between  and  appears to be causing dressing room unrest."},
      // Chairmen of an even and an odd index give two wordings of variant 0.
      {4030, 4, 7, {5, 6}, {0, 0}, "Club0 have hit out at rumours that  is on the verge of leaving the club.\n\nChairman  said that  is not for sale at any price."},
      {4030, 3, 7, {5, 6}, {0, 0}, "Club0 chairman  has hit out at rumours that  is on the verge of leaving the club."},
      {4030, -1, 7, {5, 6}, {0, 2}, "Club0 have told the press that  is not for sale at any price."},
      {5005, 4, 4, {8, 9}, {5, 0}, " is concerned about  current form in training."},
      {5005, 4, 4, {8, 9}, {2, 999}, "Your assistant  has informed you that  is showing signs of developing into a quality player for the club."},
      {3016, -1, 4, {4, 5}, {0, 1}, " is unhappy that he has been transfer listed as he feels that given the opportunity he can offer a lot more to the club."},
      {3018, 4, 4, {8, 8}, {0, 0}, " has apologised for the unrest caused by his feud with . The two players have now settled their grievances."},
      {4029, -1, 4, {4, 6}, {1, 1}, "A scout from Club1 was spotted at your last match.\n\nHe is thought to have been impressed with  performance."},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item = with_people(c.type, 3, c.second, c.second_at);
    for (int i = 0; i < 2; ++i) item.set_param(c.at[i], c.value[i]);
    EXPECT_EQ(read(item, 1), c.body) << c.type;
    EXPECT_NE(read(item, 0), "-") << c.type;
  }
  // An item naming nobody, or a kind of complaint that is none, has no text.
  set_message_box_sink(MessageBoxSink::record);
  EXPECT_EQ(read(with_people(3018, 3, 90, 4), 1), "-");
  NEWS_ITEM bad = with_people(3015, 3, 4, 4);
  bad.set_param(8, 7);
  EXPECT_EQ(read(bad, 0), "-");
  recorded_message_boxes().clear();
  set_message_box_sink(MessageBoxSink::fail);
}

TEST_F(ClubEventsWorld, CreatorsDeliverToTheClubsManager) {
  db_staff[3].professionalism = 10;
  create_team_mate_complaint_news(&db_staff[3], &db_staff[4], 2);
  EXPECT_EQ(+held(NEWS_TEAM_MATE_COMPLAINT).get_param(8), 2);
  create_feud_settled_news(&db_staff[3], &db_staff[4]);
  EXPECT_EQ(+held(NEWS_FEUD_SETTLED).get_param(4), 4);
  // A report on a player without a contract is a concern about his form.
  db_staff[2].non_player_data = 0;
  allocate_table(db_non_players, 1);
  db_non_player_count = 1;
  create_assistant_training_report_news(&db_staff[3], &db_staff[2], &db_clubs[0], 0);
  EXPECT_EQ(+held(NEWS_ASSISTANT_TRAINING_REPORT).get_param(8), 5);
  // A club without a human manager hears of nothing.
  db_staff[3].club = db_staff[4].club = 2;
  seat(2)->club = -1;
  db_clubs[2].manager = -1;
  const int before = count(0) + count(1) + count(2);
  create_team_mate_complaint_news(&db_staff[3], &db_staff[4], 0);
  create_feud_settled_news(&db_staff[3], &db_staff[4]);
  EXPECT_EQ(count(0) + count(1) + count(2), before);
}

TEST_F(ClubEventsWorld, PraiseOfTheQualityKindIsForTheYoung) {
  db_staff[2].non_player_data = 0;
  allocate_table(db_non_players, 1);
  db_non_player_count = 1;
  for (const int age : {24, 25}) {
    db_staff[3].age = static_cast<int16_t>(age);
    RANDOM_SCRIPT script;
    script.answers = {2};
    set_random_script(&script);
    create_assistant_training_report_news(&db_staff[3], &db_staff[2], &db_clubs[0], 1);
    set_random_script(&quiet_);
    ASSERT_FALSE(script.log.empty());
    EXPECT_EQ(script.log[0].range, age <= 24 ? 3 : 2) << age;
  }
}

TEST_F(ClubEventsWorld, ThePressAPlayerTalksToFollowsHisReputation) {
  struct Case {
    int16_t reputation;
    int press;
  };
  for (const Case& c : {Case{7250, 1}, Case{7251, 2}}) {
    destroy_news();
    create_news();
    db_players[0].home_reputation = c.reputation;
    create_player_credits_manager_news(&db_staff[3], &db_clubs[0]);
    const NEWS_ITEM item = held(NEWS_PLAYER_CREDITS_MANAGER);
    EXPECT_EQ(+item.get_param(5), c.press);
    EXPECT_NE(read(item, 1).find(c.press == 1 ? "the local press" : "the national press"), std::string::npos);
  }
}

TEST_F(ClubEventsWorld, AWorldFamousPlayerNotForSaleReachesEveryone) {
  struct Case {
    int16_t reputation;
    int reached;
  };
  for (const Case& c : {Case{8001, 2}, Case{8000, 0}}) {
    destroy_news();
    create_news();
    db_players[0].world_reputation = c.reputation;
    create_not_for_sale_news(&db_staff[3], &db_clubs[0], nullptr, nullptr);
    EXPECT_EQ(count(0) + count(1) + count(2), c.reached) << c.reputation;
  }
}

TEST_F(ClubEventsWorld, AScoutIsReportedOnlyForAFitPlayerOnTheSheetInTheSeason) {
  // Club 1 (of nation 1, in the European clubs' season unless its nation keeps one) scouts
  // person 3 of club 0, whose manager is seat 0.
  struct Case {
    const char* what;
    bool tactics, on_sheet, injured, in_season;
    int told;
  };
  const Case cases[] = {
      {"fit, on the sheet, in the season", true, true, false, true, 1},
      {"injured", true, true, true, true, 0},
      {"off the team sheet", true, false, false, true, 0},
      {"no team sheets kept", false, false, false, true, 0},
      {"the scouting club out of season", true, true, false, false, 0},
  };
  KEY_NATION saved[KEY_NATION_GROUPS];
  std::copy(std::begin(key_nations), std::end(key_nations), std::begin(saved));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    destroy_news();
    create_news();
    for (KEY_NATION& k : key_nations) {
      k.season_start = current_date.add_days(c.in_season ? -5 : 5);
      k.season_end = current_date.add_days(100);
    }
    // The new manager's own draws of 1 hurt nobody.
    RANDOM_SCRIPT healthy;
    healthy.answers.assign(20, 1);
    set_random_script(&healthy);
    create_injury_manager();
    set_random_script(&quiet_);
    if (c.injured) injury_manager->injure_player(1, 0, &db_staff[3], nullptr, 0, -1, 0, 0);
    if (c.tactics) {
      create_tactics_manager();
      TEAM_SELECTION sheet;
      EXPECT_EQ(tactics_manager->copy_team_sheet(&db_clubs[0], &sheet), 1);
      sheet.squad[0] = c.on_sheet ? 3 : 4;
      EXPECT_EQ(tactics_manager->store_team_sheet(&db_clubs[0], &sheet), 1);
    }
    create_scout_watching_news(&db_staff[3], &db_clubs[1]);
    // Only the scout's items count: an injury has news of its own.
    std::vector<NEWS_ITEM> items;
    for (const NEWS_ITEM& i : news->copy_category(seat(0), 0))
      if (i.type == NEWS_SCOUT_WATCHING) items.push_back(i);
    EXPECT_EQ(static_cast<int>(items.size()), c.told);
    if (c.told && !items.empty()) {
      EXPECT_EQ(+items[0].get_param(0), 3);
      EXPECT_EQ(+items[0].get_param(4), 1);
    }
    destroy_tactics_manager();
    destroy_injury_manager();
  }
  std::copy(std::begin(saved), std::end(saved), std::begin(key_nations));
}

}  // namespace
