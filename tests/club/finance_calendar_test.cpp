// The finance calendar over a small world: gates and match income, Sunday's wages and
// sales for a linked second side, the month's interest, the season-ticket window and the
// June 2001 relocations.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>

#include "club/finance.h"
#include "comp/comp_world.h"
#include "comp/fixture.h"
#include "database/stadium.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {
// Each test gets its own finance object over the small world, with a fixed start date and a fixed
// season for nation 0, so expected sums can be written as plain numbers. Months count from 0 in
// the dates and key nations alike, and weekday 6 is Sunday.
class FinanceCalendar : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    // The game's start is a global of the process: the next test finds it as it was.
    kept_start = game_start_date;
    // 1 January 2000. Matches before this date book no income, so it has to lie before the world's
    // current date for the income tests to see money.
    game_start_date = DATE(1, 0, 2000, -1);
    // England's season starts on 15 August and spans two years.
    KEY_NATION& k = key_nations[10];
    k.nation = 0;
    k.start_day = 15;
    k.start_month = 7;
    k.two_year_season = 1;
    create_finance();
  }
  // Takes down in the reverse order of SetUp: the finance object goes while the world it was built
  // over still stands.
  void TearDown() override {
    destroy_finance();
    game_start_date = kept_start;
    CompWorld::TearDown();
  }
  DATE kept_start;
  // A fixture at the home side's own ground; the stadium id can be the club id because the small
  // world gives club n stadium n. Neutral and broadcast flags are left for the caller to set.
  static FIXTURE match(int32_t comp, int32_t home, int32_t away, int8_t kind = 2) {
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = home;
    f.away_id = away;
    f.stadium_id = home;
    f.kind = kind;
    return f;
  }
};
}  // namespace

// All rows use a crowd of 10,000, so the cup's 60,000 reads as 6 a head. The league takes off the
// season-ticket tenth and truncates: 53,999.9999 becomes 53,999, a quarter of it 13,499 and a
// tenth 5,399.
TEST_F(FinanceCalendar, GateReceipts) {
  struct Case {
    const char* what;
    int32_t comp;
    int8_t kind;
    int8_t neutral;
    uint8_t home_level;
    int32_t home;
    uint8_t away_status;
    int32_t gate;
  } cases[] = {
      // The tenth is a float's: 60,000 less 6,000.0001.
      {"own division, less the season-ticket tenth", kLeague, 2, 0, 1, 2, 1, 53999},
      {"a cup: no season tickets", kCup, 2, 0, 1, 2, 1, 60000},
      {"a friendly", kFriendly, FIXTURE_KIND_FRIENDLY, 0, 1, 2, 1, 10000},
      {"a neutral ground by the competition", kCup, 2, 1, 1, 2, 1, 10000 * (8 + 0) + 0},
      {"a second-level nation a quarter", kLeague, 2, 0, 2, 2, 1, 13499},
      {"a third-level nation a tenth", kLeague, 2, 0, 3, 2, 1, 5399},
      {"German clubs a fifth more", kCup, 2, 0, 1, 9, 1, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FIXTURE f = match(c.comp, c.home, 3, c.kind);
    FIXTURE g = f;
    g.neutral = c.neutral;
    db_nations[club(c.home)->nation].nation_class = c.home_level;
    // This row and the next one's gate depend on reputations held by the world, so the table's
    // figures for them are replaced here. A neutral ground takes the competition's reputation plus
    // 8 a head.
    if (c.neutral) c.gate = 10000 * (db_comps[c.comp].reputation + 8);
    // The division by 500 is a whole-number one and comes before the fifth is added; the product
    // is then cut to whole money. Another order would give other amounts.
    if (c.home == 9) c.gate = static_cast<int32_t>(10000 * (club(9)->reputation / 500 + 4) * 1.2);
    EXPECT_EQ(finance->gate_receipts(&g, 10000), c.gate);
    // Rows share clubs and so nations: a level left at 2 or 3 would scale down the gates of the
    // rows and checks that follow.
    db_nations[club(c.home)->nation].nation_class = 1;
  }
  // The famous clubs' crowds pay more or less.
  idx::CHELSEA = 2;
  const FIXTURE cup = match(kCup, 2, 3);
  // 9 a head, against 6 for the same tie in the table.
  EXPECT_EQ(finance->gate_receipts(&cup, 10000), 90000);
  // No professional side: a step less.
  club(2)->status = club(3)->status = CLUB_SEMI_PROFESSIONAL;
  // The famous club's extra has to be off again, or the 5 a head expected next would not show the
  // step for status alone.
  idx::CHELSEA = -1;
  EXPECT_EQ(finance->gate_receipts(&cup, 10000), 50000);
  BoxRecorder boxes;
  // A null fixture is answered with no money and exactly one message box, which the recorder set
  // up beforehand catches.
  EXPECT_EQ(finance->gate_receipts(nullptr, 10000), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

// Television is worth 75,000 in each row: 56,250 and 18,750 in the league, 37,500 each in a cup.
// Of the 54,000 gate 1,400 goes in costs, leaving 52,600 for the league's home side or 26,300
// each. The second scripted draw sets the upkeep, 34,400 at 0 and 5,600 more at 14; cup ties book
// no upkeep and script one draw only.
TEST_F(FinanceCalendar, MatchIncome) {
  stadium_of(club(2))->capacity = 40000;
  club(2)->owns_stadium = 1;
  struct Case {
    const char* what;
    int32_t comp;
    int8_t neutral;
    int32_t attendance;
    int32_t gate;
    std::deque<int32_t> answers;
    int64_t home_tv, away_tv, home_gate, away_gate, upkeep;
  } cases[] = {
      {"a league match: three quarters of the television and the net gate", kLeague, 0, 10000, 54000, {0, 0},
       56250, 18750, 52600, 0, 34400},
      {"the upkeep of 40,000 places at its most", kLeague, 0, 10000, 54000, {0, 14}, 56250, 18750, 52600, 0, 40000},
      {"a neutral cup tie splits everything", kCup, 1, 10000, 54000, {0}, 37500, 37500, 26300, 26300, 0},
      {"a cup tie at home is no league match", kCup, 0, 10000, 54000, {0}, 37500, 37500, 26300, 26300, 0},
      {"an empty ground loses money", kLeague, 0, 100, 0, {0, 0}, 56250, 18750, -900, 0, 34400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The season's items add up from match to match, so each row starts with new records. The
    // record pointers are fetched after this, since those of the old object are gone.
    destroy_finance();
    create_finance();
    FIXTURE f = match(c.comp, 2, 3);
    f.neutral = c.neutral;
    f.broadcast = 1;
    MATCH_RECORD record;
    init_match_record(record);
    record.attendance = c.attendance;
    record.gate_receipts = c.gate;
    RANDOM_SCRIPT script;
    script.answers = c.answers;
    set_random_script(&script);
    finance->match_income(&f, &record);
    // The script is local to this pass of the loop, so it is withdrawn before it goes out of
    // scope.
    set_random_script(nullptr);
    const CLUB_FINANCE* h = finance->get_club_finance(club(2));
    const CLUB_FINANCE* a = finance->get_club_finance(club(3));
    // The unary plus, here and elsewhere, hands the macro a temporary copy: the records are
    // packed, and a reference must not bind to their fields.
    EXPECT_EQ(+h->this_season.tv_revenue, c.home_tv);
    EXPECT_EQ(+a->this_season.tv_revenue, c.away_tv);
    EXPECT_EQ(+h->this_season.gate_receipts, c.home_gate);
    EXPECT_EQ(+a->this_season.gate_receipts, c.away_gate);
    EXPECT_EQ(+h->this_season.ground_maintenance, c.upkeep);
  }
  // The warm-up before the chosen start books nothing.
  destroy_finance();
  create_finance();
  // Moving the start to tomorrow puts today's match before it. Neither the money nor the count of
  // booked matches may change.
  game_start_date = current_date.add_days(1);
  const FIXTURE f = match(kLeague, 2, 3);
  MATCH_RECORD record;
  init_match_record(record);
  record.attendance = 5000;
  finance->match_income(&f, &record);
  EXPECT_EQ(finance->get_club_finance(club(2))->this_season.net(), 0);
  EXPECT_EQ(finance->matches_booked(), 0);
}

// The two lookups differ for a linked side: own_record gives the side's own record,
// get_club_finance the purse that pays. The wage bill is worked out on the former, while the costs
// and sales land on the latter.
TEST_F(FinanceCalendar, ASecondSidesSundayIsPaidFromItsFirstTeamsPurse) {
  // The Spanish clubs 6 and 7 are a first team and its B team, in a played nation.
  idx::F_C__BARCELONA = 6;
  idx::F_C__BARCELONA_B = 7;
  club(6)->linked_club_flag = club(7)->linked_club_flag = 1;
  club(6)->average_attendance = club(7)->average_attendance = 5000;
  db_nations[1].activity = NATION_SELECTED;
  KEY_NATION& spain = key_nations[11];
  spain.nation = 1;
  spain.start_day = 1;
  spain.start_month = 8;
  spain.two_year_season = 1;
  CLUB_FINANCE* side = finance->own_record(club(7));
  CLUB_FINANCE* purse = finance->get_club_finance(club(7));
  ASSERT_NE(side, purse);
  const int64_t side_balance = side->balance;
  // This date is already a Sunday, so the loop leaves it alone; it keeps the test right if the
  // date is changed.
  DATE sunday(11, 2, 2001, -1);  // March: no ticket window
  while (sunday.get_weekday() != 6) sunday = sunday.add_days(1);
  current_date = sunday;
  finance->daily_update(sunday);
  EXPECT_GT(+side->wage_bill, 0);
  // The side's own balance and month stay untouched; booking its wages here as well would charge
  // them twice.
  EXPECT_EQ(+side->balance, side_balance);
  EXPECT_EQ(side->this_month.net(), 0);
  const CLUB_FINANCE* first = finance->own_record(club(6));
  EXPECT_EQ(+purse->this_month.wages, first->wage_bill + side->wage_bill);
  EXPECT_GT(+purse->this_month.merchandising, 0);
}

TEST_F(FinanceCalendar, AClubDeepInDebtIsExposedToItsNationsManagersAtTheMonthsEnd) {
  create_media();
  CLUB_FINANCE* purse = finance->get_club_finance(club(2));
  // One unit past the debt limit: at a reputation of 5,000 that is 7,500,000 + 2,500,000, so a
  // balance of -10,000,001. The long long factor keeps the product in 64 bits.
  purse->balance = -(1500LL * club(2)->reputation + 2500000) - 1;
  ASSERT_EQ(purse->financial_status(), -2);
  RANDOM_SCRIPT script;
  script.answers = {0, 1};  // the press digs
  set_random_script(&script);
  finance->close_month(club(2));
  set_random_script(nullptr);
  const STAFF* reader = &db_staff[kPeople - HUMAN_SEATS];
  int told = 0;
  for (const NEWS_ITEM& item : news->copy_category(reader, 0)) {
    if (item.type != 6026) continue;
    ++told;
    COMP_TEXT text;
    ASSERT_EQ(news->build_text(&item, reader, &text, 0, 0), 1);
    EXPECT_NE(std::string(text.get_text()).find("Financial trouble at"), std::string::npos) << text.get_text();
  }
  // Exactly one item: a story sent twice to the same manager fails as surely as none.
  EXPECT_EQ(told, 1);
  destroy_media();
}

// A debt of 1,000,000 costs 1.2 per cent, 12,000, and the same sum in hand earns a quarter of one
// per cent, 2,500. The figures are exact although the same close also books upkeep and other
// income.
TEST_F(FinanceCalendar, InterestOnTheMonthsBalance) {
  struct Case {
    int64_t balance;
    int32_t paid, received;
  } cases[] = {{0, 0, 0}, {-1000000, 12000, 0}, {1000000, 0, 2500}};
  for (const Case& c : cases) {
    CLUB_FINANCE* f = finance->get_club_finance(club(2));
    // The rows share one record, so both months are emptied to keep one row's interest out of the
    // next.
    std::memset(&f->this_month, 0, sizeof f->this_month);
    std::memset(&f->last_month, 0, sizeof f->last_month);
    f->balance = c.balance;
    club(2)->average_attendance = 0;
    club(2)->youth_facilities = 0;
    stadium_of(club(2))->undersoil_heating = 0;
    stadium_of(club(2))->retractable_roof = 0;
    finance->close_month(club(2));
    // The month's totals rolled into last month's.
    EXPECT_EQ(+f->last_month.interest_paid, c.paid) << c.balance;
    EXPECT_EQ(+f->last_month.interest_received, c.received) << c.balance;
    EXPECT_EQ(f->this_month.net(), 0);
    EXPECT_GT(+f->last_month.ground_maintenance, 0);
    EXPECT_GT(+f->last_month.other_income, 0);
  }
}

// Days run to the season's start on the 15th: 1 June to 15 August is 29 + 31 + 15 = 75. With a
// January start the count crosses the year's end, 14 + 31 + 15 = 60 from 16 November. Too early,
// as on 1 May, or on the start day itself, it is 0.
TEST_F(FinanceCalendar, TheSeasonTicketWindow) {
  struct Case {
    int day, month, year;
    int start_month;
    int days;
    int credited;
  } cases[] = {
      {1, 4, 2000, 7, 0, 0},    {1, 5, 2000, 7, 75, 0},  {14, 7, 2000, 7, 1, 0},  {15, 7, 2000, 7, 0, 0},
      {1, 5, 2001, 7, 75, 1},   {16, 10, 2000, 0, 60, 0}, {1, 9, 2000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    key_nations[10].start_month = static_cast<int8_t>(c.start_month);
    current_date = DATE(c.day, c.month, c.year, -1);
    // -1 is neither of the expected answers, so the check also shows that the flag is written when
    // the window is shut.
    int first = -1;
    EXPECT_EQ(finance->season_ticket_days(club(2), &first), c.days) << c.day << "/" << c.month + 1 << "/" << c.year;
    EXPECT_EQ(first, c.credited);
  }
  // A window's first week sells a fifth of the holders wanted; 2000's sales are not paid.
  CLUB_FINANCE* f = finance->own_record(club(2));
  club(2)->average_attendance = 10000;
  // The argument says whether the sales are paid. With 0 the week advances and tickets count as
  // sold but no income is booked; with 1 the money comes in too.
  f->season_ticket_week = 0;
  f->sell_season_tickets(0);
  EXPECT_EQ(+f->season_ticket_week, 1);
  EXPECT_GT(+f->season_tickets_sold, 0);
  EXPECT_EQ(+f->this_season.season_tickets, 0);
  f->sell_season_tickets(1);
  EXPECT_GT(+f->this_season.season_tickets, 0);
  // The share is taken over both weeks' sales, against seven eighths of 22,000, which is 19,250.
  EXPECT_FLOAT_EQ(+f->season_ticket_share, static_cast<float>(f->season_tickets_sold / (22000 * 0.875)));
}

// The new grounds are known by name, so the test writes the names into the stadium table: club 2
// must move to stadium 5, while club 3, whose own ground already bears the new name, must be left
// as it is.
TEST_F(FinanceCalendar, TheJune2001Relocations) {
  idx::BRIGHTON_AND_HOVE_ALBION = 2;
  idx::SOUTHAMPTON = 3;
  copy_field(db_stadiums[5].name, sizeof db_stadiums[5].name, "Falmer Stadium");
  // Southampton already plays at its new ground.
  copy_field(db_stadiums[3].name, sizeof db_stadiums[3].name, "St. Mary's Stadium");
  // Cleared so that the check below shows the move itself making the club an owner.
  club(2)->owns_stadium = 0;
  const DATE day(16, 5, 2001, -1);
  current_date = day;
  finance->daily_update(day);
  EXPECT_EQ(+club(2)->stadium, 5);
  EXPECT_EQ(+club(2)->owns_stadium, 1);
  EXPECT_EQ(+club(2)->maximum_attendance, 30000);
  EXPECT_EQ(+club(3)->stadium, 3);
  EXPECT_NE(+club(3)->maximum_attendance, 35000);
}

// If the month closed first, the day's wages and sales would fall into the new month and its net
// would not be zero. As this is the only month booked, the season's net must equal the closed
// month's.
TEST_F(FinanceCalendar, ASundayThatEndsTheMonthPaysBeforeTheClose) {
  const DATE sunday(30, 8, 2001, -1);  // Sunday 30 September 2001
  ASSERT_EQ(sunday.get_weekday(), 6);
  current_date = sunday;
  club(2)->average_attendance = 5000;
  finance->daily_update(sunday);
  const CLUB_FINANCE* f = finance->get_club_finance(club(2));
  // The wages and the week's sales are in the month that closed, the new month is empty.
  EXPECT_EQ(+f->last_month.wages, +f->wage_bill);
  EXPECT_GT(+f->last_month.merchandising, 0);
  EXPECT_GT(+f->last_month.other_expenditure, 0);
  EXPECT_EQ(f->this_month.net(), 0);
  EXPECT_EQ(f->this_season.net(), f->last_month.net());
}

// A club of a division the game does not play ends its month even but for the fees, prizes
// and board money it dealt in: takings cover a month that cost it more than it sold, and a
// month whose sales outran its costs spends the rest on its running; no item goes below
// nothing.
TEST_F(FinanceCalendar, AClubOfADivisionNotPlayedEndsItsMonthEvenButForWhatItDealtIn) {
  // The division must have no competition object, for that is what makes it one the game does not
  // play.
  ASSERT_EQ(comp_object(club(2)->division), nullptr);
  struct Case {
    const char* what;
    int64_t merchandise;
    bool covered;  // its takings covered the month
  } cases[] = {{"costs above its sales", 150000, true}, {"sales above its costs", 3000000, false}};
  for (const Case& c : cases) {
    CLUB_FINANCE* f = finance->get_club_finance(club(2));
    // Only the current month needs emptying: the close replaces last month's figures, as the
    // second row's exact net shows.
    std::memset(&f->this_month, 0, sizeof f->this_month);
    f->balance = 5000000;
    f->book_cost(ITEM_WAGES, 400000);
    f->book_income(ITEM_MERCHANDISING, c.merchandise);
    f->add_transfer_income(1000000);
    f->add_prize_money(200000);
    f->pay_transfer_fee(300000);
    finance->close_month(club(2));
    // The dealings leave 900,000, plus whatever the board put in; wages, sales and running costs
    // must cancel out to nothing.
    EXPECT_EQ(f->last_month.net(), 1000000 + 200000 - 300000 + f->last_month.investments) << c.what;
    const int64_t gate = f->last_month.gate_receipts, other = f->last_month.other_expenditure;  // packed: copied
    EXPECT_GE(gate, 0) << c.what;
    // Wages of 400,000 against sales of 150,000 leave 250,000 to cover, and the close adds costs
    // of its own, so the gate must exceed that. In the other row 2,600,000 is left over and goes
    // out as other expenditure.
    if (c.covered) EXPECT_GT(gate, 250000) << c.what;
    else EXPECT_GT(other, 1000000) << c.what;
    const int64_t balance = f->balance;  // packed: copied
    EXPECT_EQ(balance, 5000000 + f->last_month.net()) << c.what;
  }
}
