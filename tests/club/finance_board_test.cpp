// The board's review and the yearly ground decisions over a small world, seen through the
// human manager's news (club 0 is his).
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <vector>

#include "club/finance.h"
#include "comp/comp_world.h"
#include "database/non_player.h"
#include "database/stadium.h"
#include "news/news.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
int g_requests = 0, g_cleared = 0;

class FinanceBoard : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    create_finance();
    rec = finance->get_club_finance(club(0));
    g_requests = g_cleared = 0;
    FINANCE_BOARD_LINK link;
    link.requests = [](const CLUB*) { return g_requests; };
    link.clear_request = [](const CLUB*, int) { ++g_cleared; };
    set_finance_board_link(link);
  }
  void TearDown() override {
    set_finance_board_link(FINANCE_BOARD_LINK{});
    registry[static_cast<std::size_t>(kLeague)] = nullptr;
    destroy_finance();
    free_table(reinterpret_cast<void*&>(db_non_players));
    db_non_player_count = 0;
    CompWorld::TearDown();
  }
  // The human manager's board news of the type (-1 all of them).
  int news_of(int type) {
    int n = 0;
    for (const NEWS_ITEM& item : news->copy_category(manager_of(club(0)), 0))
      n += item.type >= 6009 && item.type <= 6024 && (type < 0 || item.type == type);
    return n;
  }
  // Club 0's chairman with a non-playing record of his own.
  NON_PLAYER* give_chairman() {
    allocate_table(db_non_players, 1);
    db_non_player_count = 1;
    std::memset(&db_non_players[0], 0, sizeof db_non_players[0]);
    STAFF& chair = db_staff[30];
    chair.non_player_data = 0;
    chair.player_data = NO_LINK;
    club(0)->chairman = 30;
    db_non_players[0].interference = 5;
    db_non_players[0].resources = 10;
    db_non_players[0].business_acumen = 10;
    db_non_players[0].patience = 10;
    return &db_non_players[0];
  }
  CLUB_FINANCE* rec = nullptr;
  TestLeague league{kLeague, 4};
};
}  // namespace

TEST_F(FinanceBoard, CrisisAndItsEnd) {
  CLUB* c = club(0);
  c->reputation = 1000;
  c->public_company = 1;
  // Entering the crisis: only the news and the lost listing, whatever is allowed.
  rec->balance = -4000001;
  rec->board_state = 0;
  const int64_t before = rec->balance;
  finance->board_review(c, 1);
  EXPECT_EQ(+rec->board_state, 1);
  EXPECT_EQ(+c->public_company, 0);
  EXPECT_EQ(news_of(6011), 1);
  EXPECT_EQ(news_of(-1), 1);
  EXPECT_EQ(+rec->balance, before);
  // Back at status -1: the receivers are appeased, a warning stands.
  rec->balance = -300001;
  finance->board_review(c, 0);
  EXPECT_EQ(+rec->board_state, 2);
  EXPECT_EQ(news_of(6019), 1);
  // Out of the warning silently.
  rec->balance = 0;
  finance->board_review(c, 0);
  EXPECT_EQ(+rec->board_state, 0);
  EXPECT_EQ(news_of(6019), 1);
}

TEST_F(FinanceBoard, ARichClubGetsNoBoardMoney) {
  CLUB* c = club(0);
  rec->balance = 5000LL * c->reputation + 10000001;
  ASSERT_EQ(rec->financial_status(), 2);
  for (int i = 0; i < 200; ++i) finance->board_review(c, 1);
  EXPECT_EQ(+rec->this_season.investments, 0);
}

TEST_F(FinanceBoard, AListedClubHasNoDebtsPaid) {
  CLUB* c = club(0);
  c->reputation = 6000;
  c->public_company = 1;
  rec->balance = -30000000;
  RANDOM_SCRIPT script;
  script.answers = {0};  // the board would pay
  set_random_script(&script);
  EXPECT_EQ(FINANCE::board_pays_debts(c, *rec, -2), 0);
  c->public_company = 0;
  EXPECT_EQ(FINANCE::board_pays_debts(c, *rec, -2), 1);
  set_random_script(nullptr);
  // A tenth of a debt above ten times the sum (6,000 x 250 + 750,000).
  EXPECT_EQ(+rec->this_season.investments, 3000000);
}

TEST_F(FinanceBoard, ATakeoverRewritesTheChairman) {
  // The new man is from the club's nation, from a drawn one one time in a thousand, and
  // from a drawn one whenever the club has none.
  struct Case {
    int32_t club_nation;
    std::deque<int32_t> nation_draws;
    int32_t nationality;
  };
  const Case cases[] = {{0, {1}, 0}, {0, {0, 2}, 2}, {NO_LINK, {3}, 3}};
  for (const Case& k : cases) {
    CLUB* c = club(0);
    NON_PLAYER* chair = give_chairman();
    STAFF& person = db_staff[30];
    person.nationality = 1;
    person.first_name = person.second_name = person.common_name = NO_LINK;
    c->nation = k.club_nation;
    c->reputation = 5000;
    rec->balance = -20000000;
    std::memset(&rec->this_season, 0, sizeof rec->this_season);
    RANDOM_SCRIPT script;
    // Interference and the rate pass; the nation; patience, acumen and interference 5, 6,
    // 7; resources 3 drawn again as 9.
    script.answers = {0, 0};
    script.answers.insert(script.answers.end(), k.nation_draws.begin(), k.nation_draws.end());
    script.answers.insert(script.answers.end(), {4, 5, 6, 2, 8});
    set_random_script(&script);
    EXPECT_EQ(FINANCE::board_takeover(c, *rec, -2), 1);
    set_random_script(nullptr);
    c->nation = 0;
    EXPECT_EQ(+person.nationality, k.nationality);
    EXPECT_GE(+person.first_name, 0);
    EXPECT_GE(+person.second_name, 0);
    EXPECT_EQ(+person.common_name, 0);  // the blank one
    EXPECT_EQ(+chair->patience, 5);
    EXPECT_EQ(+chair->business_acumen, 6);
    EXPECT_EQ(+chair->interference, 7);
    EXPECT_EQ(+chair->resources, 9);
    // The club's reputation in thousands and a million, less the balance.
    EXPECT_EQ(+rec->this_season.investments, 5000000 + 20000000 + 1000000);
    EXPECT_EQ(+rec->board_state, 0);
  }
  EXPECT_EQ(news_of(6009), 3);
}

TEST_F(FinanceBoard, StandsCloseOnlyInRunningDivisionsAboveFiftyArrears) {
  CLUB* c = club(0);
  STADIUM* ground = stadium_of(c);
  ground->undersoil_heating = 0;
  c->owns_stadium = 1;
  struct Case {
    bool running;
    int8_t arrears;
    int closed;
  } cases[] = {{false, 60, 0}, {true, 51, 0}, {true, 52, 2000}};
  for (const Case& k : cases) {
    ground->capacity = 20000;
    ground->seated_capacity = 10000;
    registry[static_cast<std::size_t>(kLeague)] = k.running ? &league : nullptr;
    rec->balance = 5000LL * c->reputation + 10000001;  // rich: the arrears fall by one
    rec->maintenance_arrears = k.arrears;
    finance->board_review(c, 1);
    EXPECT_EQ(20000 - ground->capacity, k.closed) << k.running << " " << +k.arrears;
    if (k.closed) {
      EXPECT_EQ(+ground->seated_capacity, 8000);
      EXPECT_EQ(+rec->maintenance_arrears, 20);
      EXPECT_EQ(news_of(6010), 1);
    }
  }
}

TEST_F(FinanceBoard, TheYearlyGroundDecisions) {
  CLUB* buyer = club(0);
  CLUB* owner = club(3);
  // A rich tenant buys its ground only from an owner in trouble.
  buyer->stadium = owner->stadium;
  buyer->owns_stadium = 0;
  owner->owns_stadium = 1;
  rec->balance = 40000000;
  finance->season_end(buyer);
  EXPECT_EQ(+buyer->owns_stadium, 0);
  finance->get_club_finance(owner)->board_state = 2;
  const int64_t owner_before = finance->get_club_finance(owner)->balance;
  finance->season_end(buyer);
  EXPECT_EQ(+buyer->owns_stadium, 1);
  EXPECT_EQ(+owner->owns_stadium, 0);
  EXPECT_EQ(+rec->this_season.ground_maintenance, 20000000);
  EXPECT_EQ(finance->get_club_finance(owner)->balance - owner_before, 20000000);
  EXPECT_EQ(news_of(6013), 1);

  // Undersoil heating once, and that season nothing more of the ground.
  buyer->reputation = 8000;
  STADIUM* ground = stadium_of(buyer);
  ground->capacity = 30000;
  ground->undersoil_heating = 0;
  rec->balance = 20000000;
  std::memset(&rec->this_season, 0, sizeof rec->this_season);
  finance->season_end(buyer);
  EXPECT_EQ(+ground->undersoil_heating, 1);
  EXPECT_EQ(+ground->capacity, 30000);
  EXPECT_EQ(news_of(6013), 2);
  finance->season_end(buyer);
  EXPECT_EQ(news_of(6013), 2 + (ground->capacity != 30000 ? 1 : 0));

  // A requested expansion without the money: news every season, the request kept.
  g_requests = FINANCE_REQUEST_STADIUM;
  rec->balance = 7000000;
  const int cancelled = news_of(6024), cleared = g_cleared;
  finance->season_end(buyer);
  finance->season_end(buyer);
  EXPECT_EQ(news_of(6024), cancelled + 2);
  EXPECT_EQ(g_cleared, cleared);
}
