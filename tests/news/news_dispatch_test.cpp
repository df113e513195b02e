// Every type the news store hands to another module reaches that module's text: an item of
// each type, as its owner makes it, reads as a headline and a body.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "award/award_manager.h"
#include "award/award_world.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/cup_texts.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "match/discipline.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "news/record_entries.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/scout_manager.h"
#include "platform/comp_text.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"

namespace {

// The awards' world with every owner of a text in the game, read by its human manager at
// his screen.
class NewsDispatch : public AwardWorld {
 protected:
  void SetUp() override {
    AwardWorld::SetUp();
    create_staff_records();
    create_award_manager();
    create_contract_manager();
    create_transfer_manager();
    create_discipline(nullptr);
    create_manager_manager();
    create_finance();
    create_media();
    create_scout_manager();
    create_national_teams();
    create_club_records();
    set_drawing_seat(seat());
  }
  void TearDown() override {
    set_drawing_seat(nullptr);
    destroy_club_records();
    destroy_national_teams();
    destroy_scout_manager();
    destroy_media();
    destroy_finance();
    destroy_manager_manager();
    destroy_discipline();
    destroy_transfer_manager();
    destroy_contract_manager();
    destroy_award_manager();
    destroy_staff_records();
    AwardWorld::TearDown();
  }
};

}  // namespace

TEST_F(NewsDispatch, EveryTypeOfTheTableWordsAMadeItem) {
  // The running league (with its statistics) and cup the competitions' items name.
  TestLeague league(kLeague, 4);
  league.stats = new COMP_STATS(&league);
  TestCup cup(kCup, {1, 2, 3, 4}, 2);
  enter(&league);
  enter(&cup);
  key_nations[0].nation = idx::ENGLAND;
  copy_field(db_nations[0].nationality, sizeof db_nations[0].nationality, "English");
  const int32_t england = first_national_team_index(0), spain = first_national_team_index(1);
  // A match as an item packs it: Club 1 beat Club 2 2-1 in the league on day 100.
  RECORD_MATCH match{};
  match.date.set(100, 2001);
  match.competition = kLeague;
  match.club = 1;
  match.opponent = 2;
  match.goals_for = 2;
  match.goals_against = 1;
  match.stored_match = -1;
  RECORD_MATCH international = match;
  international.competition = kFriendly;
  international.club = england;
  international.opponent = spain;
  RECORD_VALUE player{};
  make_value_record(&db_staff[1], &player);

  // An item of the type with the parameters from 0 on; the rest 0.
  auto item_of = [](int32_t type, std::vector<int32_t> values) {
    NEWS_ITEM item(type, 0);
    for (std::size_t i = 0; i < values.size(); ++i) item.set_param(static_cast<int8_t>(i), values[i]);
    return item;
  };
  // Unless its row below makes it, an item of a type has every parameter 0: club 0, person
  // 0, competition 0 and the like, as many owners' items name them.
  std::map<int32_t, NEWS_ITEM> made;
  made.emplace(12, item_of(12, {1, kLeague, 0, FATE_CHAMPIONS}));
  {
    NEWS_ITEM item = item_of(16, {1, kCup, 0, CUP_QUALITY_SHOCK});
    FIXTURE f = new_fixture();
    f.home_id = 1, f.away_id = 2, f.comp_id = kCup, f.round_code = ROUND_FINAL;
    f.home_goals = 2, f.away_goals = 1, f.day = 100, f.year = 2001;
    int at = CUP_NEWS_FIXTURE;
    store_fixture_in_news(&f, &item, &at);
    made.emplace(16, item);
  }
  made.emplace(25, item_of(25, {1, kEuroCup, 1, 0, 25, 20, 0}));
  made.emplace(31, item_of(31, {1, kLeague, 1000000, 2001}));
  made.emplace(35, item_of(35, {kLeague, 1, 2, kCup, 1}));
  {
    // One player of Club 1 in England's friendly, England's captain none.
    NEWS_ITEM item(36, 0);
    int at = 0;
    pack_match_record(&international, &item, &at);
    for (int32_t v : {-1, -1, -1, -1, 1, 1, 1, 1, 1, -1}) item.set_param(static_cast<int8_t>(at++), v);
    made.emplace(36, item);
  }
  made.emplace(44, item_of(44, {kEuroCup, 1, 1, 1, 0, -1, 2002, england}));
  made.emplace(1000, item_of(1000, {1, 1}));
  made.emplace(1001, item_of(1001, {kLeague, RECORD_MOST_TITLES, 3, 1}));
  made.emplace(3000, item_of(3000, {1, 1, 1, -1, 1, CONTRACT_OFFER_ACCEPTED}));
  made.emplace(3005, item_of(3005, {1, 0, 1, 1, 1, -1, 1, 1}));
  // The press: player 1 of Club 1, its manager person 2.
  made.emplace(3037, item_of(3037, {1, 1, 1, -1, 1, PRAISE_IN_FORM, 0, 0, 0, 2, 2, 2, -1, 0, 0, 0, -1, 0, -1, 0, 0, 0,
                                    0, -1, -1, -1, -1, -1, -1, 0, 0, -1, 0}));
  made.emplace(3038, item_of(3038, {1, 1, 1, -1, 1, 1, 2, 2, 2, -1}));
  made.emplace(3039, item_of(3039, {0, 0, 0, 0, 1, 0, 0, kLeague, 0, 60, 0, 2, 2, 2, -1, -1, -1, -1, -1, 0, 0, 0, -1,
                                    -1, -1, -1, -1, 0, 0, -1}));
  made.emplace(4028, item_of(4028, {1, 1, 1, -1, 1, 0, 100000, 0, 0, 0, -1, -1, -1, -1, 0, 1, 2}));
  {
    // One scout's report on player 1 of Club 1, seen in the league match.
    NEWS_ITEM item(5006, 0);
    int at = 0;
    item.set_param(static_cast<int8_t>(at++), 1);
    item.set_param(static_cast<int8_t>(at++), 1);
    pack_value_record(&player, &item, &at);
    for (int32_t v : {25, 0, 1}) item.set_param(static_cast<int8_t>(at++), v);
    pack_match_record(&match, &item, &at);
    for (int32_t v : {1, 0, 0, 1, 2, 2, 2, -1, 3 * 8 + 3, 0, 0}) item.set_param(static_cast<int8_t>(at++), v);
    made.emplace(5006, item);
  }
  made.emplace(6009, item_of(6009, {1, 1000000, 2000000, 1}));
  made.emplace(6022, item_of(6022, {1, 1, 1, 5000, 0}));
  made.emplace(6025, item_of(6025, {england, 2, 0, 0}));
  made.emplace(NEWS_FA_EXPECTATIONS, item_of(NEWS_FA_EXPECTATIONS, {england, 120, kEuroCup}));
  made.emplace(NEWS_FA_ASSESSMENT, item_of(NEWS_FA_ASSESSMENT, {england, kEuroCup, 3}));
  // A ban of two matches, and a further one, for his sending off in the league match (the
  // league's body is 0).
  for (const int32_t type : {BAN_NEWS, FURTHER_BAN_NEWS}) {
    NEWS_ITEM item(type, 0);
    int at = 0;
    pack_value_record(&player, &item, &at);
    item.set_param(static_cast<int8_t>(at++), 1);
    pack_match_record(&match, &item, &at);
    for (int32_t v : {type == BAN_NEWS ? 2 : 1, 0, type == BAN_NEWS ? 0 : 1, 0, 0, -1, -1, 0, -1, BAN_REASON_RED, 1, 0})
      item.set_param(static_cast<int8_t>(at++), v);
    made.emplace(type, item);
  }

  int types = 0;
  for (const NEWS_TEXT_OWNER& row : news_text_owners()) {
    if (!row.op) continue;
    for (int32_t type = row.first; type <= row.last; ++type) {
      SCOPED_TRACE(testing::Message() << type << " " << row.owner);
      ++types;
      const auto own = made.find(type);
      const NEWS_ITEM item = own != made.end() ? own->second : NEWS_ITEM(type, 0);
      BoxRecorder boxes;
      for (int part = 0; part < 2; ++part) {
        COMP_TEXT text;
        EXPECT_EQ(news->build_text(&item, seat(), &text, part, 0), 1) << part;
        EXPECT_TRUE(text.get_text() && text.get_text()[0]) << part;
      }
      EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
    }
  }
  // Every row of the table but those of the types without a text.
  EXPECT_EQ(types, 130);
  delete league.stats;
  league.stats = nullptr;
}
