// The club screen's Transfers view over the tiny world: the season a year shows, a move on
// a season's first day in two seasons, the greyed season arrows, the lists' filters and
// totals, a reused record without its link, and the menu values that choose no list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "club/cash.h"
#include "club/club_history.h"  // before club_screens.h, whose action constant shares its name
#include "database/person_names.h"
#include "screens/club_screens.h"
#include "screens/club_transfers_view.h"
#include "transfer/transfer_manager.h"

namespace {

class ClubTransfersView : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    set_currency(0);
    create_transfer_manager();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    for (int32_t i = 0; i < db_club_count && !other; ++i)
      if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) other = &db_clubs[i];
    ASSERT_NE(other, nullptr);
    // The tiny world's nations have no group of their own: the club's nation takes one.
    entry = &key_nations[NATIONLESS_GROUPS];
    saved_entry = *entry;
    entry->nation = club->nation;
    entry->two_year_season = 1;
    entry->new_season_day = 200;
    game_start_date.set(210, 2000);
    current_date.set(100, 2002);  // before the first day: the 2001 season runs
  }
  void TearDown() override {
    screen_manager.reset();
    *entry = saved_entry;
    destroy_transfer_manager();
    MenubarTest::TearDown();
  }
  // A move of a player of the world from seller to buyer.
  PAST_TRANSFER move(const STAFF* person, const CLUB* buyer, const CLUB* seller, uint8_t kind, int32_t fee,
                     const DATE& date) {
    PAST_TRANSFER r{};
    r.person = person->id;
    r.names[0] = person->first_name;
    r.names[1] = person->second_name;
    r.names[2] = person->common_name;
    r.buyer = buyer ? buyer->id : -1;
    r.seller = seller ? seller->id : -1;
    r.fee = fee;
    r.kind = kind;
    r.date = date;
    return r;
  }
  void show(int32_t list, int year) {
    ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
    screen_manager.set_param(CLUB_SLOT_VIEW, CLUB_VIEW_TRANSFERS);
    screen_manager.set_param(CLUB_SLOT_TRANSFERS_BITS, list);
    screen_manager.set_param(CLUB_SLOT_TRANSFERS_YEAR, year);
    draw();
  }
  // The texts of the list area's rows, each its cells joined by "|".
  static std::vector<std::string> rows() {
    const int32_t area = screen_manager.get_param(CLUB_SLOT_TRANSFERS_AREA);
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != area || area < 0) continue;
      if (out.size() <= static_cast<std::size_t>(g.row)) out.resize(static_cast<std::size_t>(g.row) + 1);
      std::string& row = out[static_cast<std::size_t>(g.row)];
      row += (row.empty() ? "" : "|") + std::string(g.text) + (g.action ? "*" : "");
    }
    return out;
  }
  CLUB* club = nullptr;
  CLUB* other = nullptr;
  KEY_NATION* entry = nullptr;
  KEY_NATION saved_entry;
};

TEST_F(ClubTransfersView, TheSeasonOfAYearAndItsArrows) {
  struct Case {
    int asked;
    int shown;
    bool back, on;
  };
  for (const Case& c : {Case{2002, 2001, true, false}, Case{2001, 2000, false, true}}) {
    const TRANSFERS_SEASON s = transfers_season(club, c.asked);
    EXPECT_EQ(s.year, c.shown) << c.asked;
    EXPECT_EQ(s.current_year, 2001);
    EXPECT_EQ(s.back, c.back) << c.asked;
    EXPECT_EQ(s.on, c.on) << c.asked;
    EXPECT_EQ(s.first.get_day_of_year(), 200);
  }
  // Drawn: the arrows of the season of the game's start and of the running one are greyed.
  show(TRANSFERS_PLAYERS_IN, 2002);
  EXPECT_GE(widget(TRANSFERS_SEASON_BACK), 0);
  EXPECT_LT(widget(TRANSFERS_SEASON_ON), 0) << "the running season";
  EXPECT_EQ(event(widget(TRANSFERS_SEASON_BACK)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(CLUB_SLOT_TRANSFERS_YEAR), 2001);
  draw();
  EXPECT_LT(widget(TRANSFERS_SEASON_BACK), 0) << "the season of the game's start";
  EXPECT_GE(widget(TRANSFERS_SEASON_ON), 0);
  // A press that reaches a greyed arrow anyway moves nothing.
  screen_manager.pending_action = TRANSFERS_SEASON_BACK;
  club_screen_event(-1);
  EXPECT_EQ(screen_manager.get_param(CLUB_SLOT_TRANSFERS_YEAR), 2001);
}

TEST_F(ClubTransfersView, ListsFilterTheSeasonsMovesAndTotalTheirFees) {
  std::vector<const STAFF*> people;
  for (int32_t i = 0; i < db_staff_count - 16 && people.size() < 4; ++i) people.push_back(&db_staff[i]);
  ASSERT_EQ(people.size(), 4u);
  DATE first_day, later, outside;
  first_day.set(200, 2001);
  later.set(300, 2001);
  outside.set(201, 2002);
  // The history is kept in date order.
  transfer_manager->add_past_transfer(move(people[1], club, other, PAST_TRANSFER_EXCHANGE, 0, first_day));
  transfer_manager->add_past_transfer(move(people[0], club, other, PAST_TRANSFER_FEE, 1500000, later));
  transfer_manager->add_past_transfer(move(people[2], club, nullptr, PAST_TRANSFER_LOAN, 0, later));
  transfer_manager->add_past_transfer(move(people[3], other, club, PAST_TRANSFER_APPOINTMENT, 0, outside));
  show(TRANSFERS_PLAYERS_IN, 2002);
  std::vector<std::string> r = rows();
  ASSERT_EQ(r.size(), 3u) << "two moves and the total; the loan is not a purchase";
  char date[40] = "", name[PERSON_NAME_CAPACITY] = "";
  first_day.format_numeric(date, sizeof date, TIME_NONE);
  staff_name(people[1], name, sizeof name, 1);
  EXPECT_EQ(r[0], std::string(date) + "|  " + name + "*|" + other->short_name + "*|Exch") << "earliest first";
  EXPECT_EQ(r[2], "\xA3" "1.5M");
  // The move of the first day belongs to the season before as well.
  current_date.set(250, 2002);
  show(TRANSFERS_PLAYERS_IN, 2000);
  r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NE(r[0].find(name), std::string::npos);
  current_date.set(100, 2002);
  // Loans in: the loan from nobody.
  show(TRANSFERS_LOANS_IN, 2002);
  r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NE(r[0].find("|Free Transfer|Loan"), std::string::npos) << r[0];
  // A record whose person now bears other names is listed without a link.
  STAFF* reused = &db_staff[people[0]->id];
  const int32_t was = reused->second_name;
  reused->second_name = people[1]->second_name == was ? people[2]->second_name : people[1]->second_name;
  show(TRANSFERS_PLAYERS_IN, 2002);
  r = rows();
  reused->second_name = was;
  ASSERT_EQ(r.size(), 3u);
  staff_name_from_indexes(people[0]->first_name, was, people[0]->common_name, name, sizeof name, 1, people[0]->id);
  later.format_numeric(date, sizeof date, TIME_NONE);
  EXPECT_EQ(r[1], std::string(date) + "|  " + name + "|" + other->short_name + "*|\xA3" "1.5M");
}

TEST_F(ClubTransfersView, OnlyTheSevenListsChoose) {
  show(TRANSFERS_PLAYERS_OUT, 2002);
  struct Case {
    int32_t value;
    int32_t bits;
  };
  for (const Case& c : {Case{0x8, TRANSFERS_PLAYERS_OUT}, Case{0x3, TRANSFERS_PLAYERS_OUT}, Case{0x100, TRANSFERS_PLAYERS_OUT},
                        Case{TRANSFERS_STAFF_OUT, TRANSFERS_STAFF_OUT}, Case{TRANSFERS_FUTURE, TRANSFERS_FUTURE}}) {
    screen_manager.pending_action = TRANSFERS_LIST_MENU;
    EXPECT_EQ(club_transfers_view_event(-1, TRANSFERS_LIST_MENU, c.value), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(screen_manager.get_param(CLUB_SLOT_TRANSFERS_BITS) & 0xFF, c.bits) << c.value;
  }
  draw();
  EXPECT_LT(widget(TRANSFERS_SEASON_BACK), 0) << "the future has no seasons";
  EXPECT_GE(widget_text(" Future Transfers"), 0);
}

TEST_F(ClubTransfersView, ATwoClubNegotiationCountsOnce) {
  auto row = [](int32_t person, int32_t outgoing, int32_t fee) {
    FUTURE_TRANSFER f{};
    f.person = person;
    f.outgoing = outgoing;
    f.fee = fee;
    return f;
  };
  const std::vector<FUTURE_TRANSFER> rows = {row(7, 1, 1000), row(7, 1, 1200), row(9, 0, 300), row(8, 1, 50)};
  EXPECT_EQ(future_transfers_total(rows, {true, true, true, true}), 1000 - 300 + 50);
  EXPECT_EQ(future_transfers_total(rows, {false, true, true, false}), -300) << "the unlisted first still holds him";
  EXPECT_EQ(future_transfers_total({}, {}), 0);
}

}  // namespace
