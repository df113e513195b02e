// The club screen's information view over the tiny world: the General Info rows (the
// ground's owner and tenant, the facilities, the training ground, a national team's rows),
// the Stats rows, the page menu's tick and the money pages' texts and colours.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "../game/menubar_fixture.h"
#include "club/cash.h"
#include "club/club_history.h"  // before club_screens.h, whose action constant shares its name
#include "club/finance.h"
#include "database/nationality.h"
#include "database/stadium.h"
#include "screens/club_info_view.h"
#include "screens/club_screens.h"
#include "screens/player_list.h"

namespace {

// Checks the information view's texts, first through the functions that build them and then on the
// drawn pages. The set-up fixes the currency and creates the finance records before a club gets
// its manager, because the money pages show both. A page test goes through show, which opens the
// club, sets the page slot and draws; the cells are then found by their label, as a value stands
// in the label's area and row, one or more columns on. Tests that change the currency or a club's
// figures must draw again before reading.
class ClubInfoView : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    set_currency(0);
    create_finance();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
  }
  void TearDown() override {
    // The screens go before the finance records that their money pages show.
    screen_manager.reset();
    destroy_finance();
    MenubarTest::TearDown();
  }
  // Opens the club on its information view at the page and draws it.
  void show(CLUB* c, int32_t page) {
    ASSERT_EQ(open_club_screen(c, 0, 0, 1, 0), 1);
    // Set after the opening and before the draw, since it is the draw that reads the slot and
    // picks the page.
    screen_manager.set_param(CLUB_SLOT_INFO_PAGES, page);
    draw();
  }
  // The widget of the area's cell, -1 for none.
  static int cell_at(int16_t area, int column, int row) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].parent == area && d().guios[i].column == column && d().guios[i].row == row) return i;
    return -1;
  }
  // The text of the cell beside the label (the next column of its row).
  static std::string beside(const char* label, int column = 1) {
    // Three outcomes are kept apart: a missing label gives "<no label>", a label without a cell
    // beside it gives "", and otherwise the cell's text comes back. A failed comparison thus tells
    // which of them happened.
    const int w = widget_text(label);
    if (w < 0) return "<no " + std::string(label) + ">";
    const int v = cell_at(d().guios[w].parent, column, d().guios[w].row);
    return v < 0 ? "" : d().guios[v].text;
  }
  static uint16_t ink_beside(const char* label, int column = 1) {
    // A missing label and a missing cell both give 0 here, unlike the text lookup.
    const int w = widget_text(label);
    const int v = w < 0 ? -1 : cell_at(d().guios[w].parent, column, d().guios[w].row);
    return v < 0 ? 0 : d().guios[v].colour3;
  }
  CLUB* club = nullptr;
};

TEST_F(ClubInfoView, FacilitiesAndTrainingGroundTexts) {
  struct Facilities {
    int32_t capacity, seated;
    uint8_t roof, heating;
    const char* text;
  };
  // Seats at or above the capacity make an all seater, so 25000 seats in a ground for 20000 read
  // the same as 20000. A capacity of 0 gives "-" whatever roof and heating say.
  for (const Facilities& c : {Facilities{20000, 20000, 0, 1, "20000 all seater with under-soil heating"},
                              Facilities{20000, 0, 0, 0, "20000"},
                              Facilities{20000, 5000, 1, 0, "20000 (5000 seated) with retractable roof"},
                              Facilities{20000, 25000, 1, 1, "20000 all seater with retractable roof and under-soil heating"},
                              Facilities{0, 0, 1, 1, "-"}}) {
    // Zeroed first, so nothing but the four fields set below can shape the text.
    STADIUM s{};
    s.capacity = c.capacity;
    s.seated_capacity = c.seated;
    s.retractable_roof = c.roof;
    s.undersoil_heating = c.heating;
    EXPECT_EQ(stadium_facilities_text(&s), c.text) << c.capacity << "/" << c.seated;
  }
  EXPECT_EQ(stadium_facilities_text(nullptr), "-");
  struct Training {
    int level, reputation;
    const char* text;
  };
  // The level is judged against the club's reputation: level 0 is "Good" at 400 and "Awful" at
  // 1001, and at level 10 the ten points from 6000 to 6010 are enough to change the text. A level
  // below zero still gets a text.
  for (const Training& c : {Training{10, 6000, "Adequate facilities"}, Training{10, 6010, "Need some investment"},
                            Training{16, 30000, "Top facilities plus youth academy"}, Training{0, 400, "Good facilities"},
                            Training{0, 1001, "Awful facilities"}, Training{-3, 900, "Need major investment"}}) {
    EXPECT_EQ(training_ground_text(c.level, c.reputation), c.text) << c.level << " " << c.reputation;
  }
}

TEST_F(ClubInfoView, MoneyTextsTakeTheShortFormAndBracketLosses) {
  struct Case {
    int64_t amount;
    bool brackets;
    const char* text;
  };
  // The pound sign is written as a literal of its own because a hex escape takes in every hex
  // digit after it; "\xA30" would be read as one character. Brackets do not count towards the
  // length: (£123,456,789) has 14 characters with them and is still written in full.
  for (const Case& c : {Case{0, true, "\xA3" "0"}, Case{123456789, false, "\xA3" "123,456,789"},
                        Case{1234567890, false, "\xA3" "1.23B"}, Case{-5, true, "(\xA3" "5)"},
                        Case{-123456789, true, "(\xA3" "123,456,789)"}, Case{-1234567890, true, "(\xA3" "1.23B)"}}) {
    EXPECT_EQ(money_cell_text(c.amount, c.brackets), c.text) << c.amount;
  }
  // The full text of 14 characters is the first to go short.
  char full[64];
  format_cash(full, sizeof full, 9999999999, CASH_EXACT | CASH_FULL);
  // One sign, ten digits and three commas: £9,999,999,999. A nine-digit amount takes 12 characters
  // and stays in full.
  EXPECT_EQ(std::strlen(full), 14u);
  EXPECT_LT(money_cell_text(9999999999, false).size(), 14u);
  // The most negative amount: its magnitude held at the largest, no overflow.
  const std::string most = money_cell_text(std::numeric_limits<int64_t>::min(), true);
  // An int64_t goes down to -9223372036854775808 but up only to 9223372036854775807, so this
  // amount cannot simply be negated. The test asks for the brackets alone and leaves the digits
  // open.
  EXPECT_EQ(most.front(), '(');
  EXPECT_EQ(most.back(), ')');
}

TEST_F(ClubInfoView, StadiumRowsNameTheOwnerToTheTenant) {
  CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  STADIUM* ground = stadium_of(club);
  ASSERT_NE(ground, nullptr);
  club->owns_stadium = 1;
  // Both clubs now point to one ground, and the ownership flags alone decide which text each of
  // them gets.
  other->stadium = club->stadium;
  other->owns_stadium = 0;
  const std::string owner = club_stadium_text(club);
  EXPECT_EQ(owner.find("Ground owned"), std::string::npos) << owner;
  // rfind from position 0 can match only at the start, so this asks whether the text begins with
  // the ground's name.
  EXPECT_EQ(owner.rfind(ground->name, 0), 0u) << owner;
  const std::string tenant = club_stadium_text(other);
  EXPECT_NE(tenant.find("(Ground owned by " + std::string(club->short_name) + ")"), std::string::npos) << tenant;
  club->owns_stadium = 0;
  EXPECT_NE(club_stadium_text(other).find("(Rented Stadium)"), std::string::npos) << "no owner: rented";
}

TEST_F(ClubInfoView, GeneralInfoOfAClubAndOfANationalTeam) {
  show(club, INFO_PAGE_GENERAL);
  EXPECT_GE(widget_text("  Nation"), 0);
  EXPECT_GE(widget_text("  Training Ground"), 0);
  EXPECT_GE(widget_text("Non-Playing Staff"), 0);
  EXPECT_NE(beside("  Status"), "-");
  CLUB* national = first_national_team();
  ASSERT_NE(national, nullptr);
  // With -1 for its ground the team has no stadium record, which is what leads to "Various" and to
  // the dash for the facilities below.
  national->stadium = -1;
  show(national, INFO_PAGE_GENERAL);
  EXPECT_GE(widget_text("  Continent"), 0);
  EXPECT_LT(widget_text("  Nation"), 0);
  EXPECT_LT(widget_text("  Training Ground"), 0);
  EXPECT_EQ(beside("  Finances"), "-");
  EXPECT_EQ(beside("  Stadium"), "Various");
  EXPECT_EQ(beside("  Facilities"), "-");
  // Its Stats: caps instead of wages, value and counts.
  show(national, INFO_PAGE_STATS);
  EXPECT_GE(widget_text("  Total Number Of Caps"), 0);
  EXPECT_LT(widget_text("  Highest Valued Player"), 0);
  EXPECT_LT(widget_text("  Average Wage (p/w)"), 0);
  EXPECT_LT(widget_text(" Finances"), 0) << "no money pages for a national team";
}

TEST_F(ClubInfoView, StatsRowsFollowTheWagePeriodAndTheEu) {
  show(club, INFO_PAGE_STATS);
  SQUAD_SUMMARY summary;
  // The expected counts come from the same summary function and not from fixed numbers, so the
  // test holds when the world's squads change.
  ASSERT_EQ(compute_squad_summary(club, &summary), 1);
  EXPECT_EQ(beside("  Number Of Players"), std::to_string(summary.players));
  EXPECT_EQ(beside("  Number Of Foreign Players"), std::to_string(summary.foreigners));
  EXPECT_GE(widget_text("  Highest Valued Player"), 0);
  EXPECT_LT(widget_text("  Total Number Of Caps"), 0);
  // Both sides are turned into a bool: the row must be there when the club's nation is in the EU
  // and be absent when it is not.
  EXPECT_EQ(widget_text("  Number Of Non-EU Players") >= 0, club_nation_is_eu(club) != 0);
  // The wage period is left open: a week, a month or a year will do, as long as one of the three
  // rows is drawn.
  const int wage_rows = widget_text("  Average Wage (p/w)") >= 0 || widget_text("  Average Wage (p/m)") >= 0 ||
                        widget_text("  Average Wage (p/a)") >= 0;
  EXPECT_TRUE(wage_rows);
  // A club of a nation outside the EU has no non-EU row.
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* c = &db_clubs[i];
    // The first club that passes is enough. If the world has no such club the loop ends without a
    // check.
    if (is_national_team(c) || club_nation_is_eu(c)) continue;
    show(c, INFO_PAGE_STATS);
    EXPECT_LT(widget_text("  Number Of Non-EU Players"), 0) << c->short_name;
    EXPECT_GE(widget_text("  Number Of Foreign Players"), 0);
    break;
  }
}

TEST_F(ClubInfoView, AnotherClubsMoneyPageShowsGeneralInfoTicked) {
  CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  show(other, INFO_PAGE_FINANCES);
  EXPECT_EQ(screen_manager.get_param(CLUB_SLOT_INFO_PAGES), INFO_PAGE_FINANCES) << "the slot is kept";
  int ticked = -1;
  // Looks for the General Info entry of the page menu, which must carry the tick although the slot
  // still names the finances.
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == CLUB_INFO_PAGE && d().guios[i].user_value2 == INFO_PAGE_GENERAL) ticked = i;
  ASSERT_GE(ticked, 0);
  EXPECT_EQ(d().guios[ticked].kind & GUIO_MARK_LEFT, GUIO_MARK_LEFT);
  EXPECT_GE(widget_text(" General Info"), 0) << "the title";
  EXPECT_LT(widget_text(" Finances"), 0);
  EXPECT_GE(widget_text("  Stadium"), 0);
  // His own club lists the money pages, the one shown ticked.
  show(club, INFO_PAGE_INCOME);
  const int income = widget_text(" Income");
  ASSERT_GE(income, 0);
  EXPECT_GE(widget_text("  Gate Receipts"), 0);
  // Counts the ticks over the whole menu, so a second ticked entry would fail the test as much as
  // a missing one.
  int ticks = 0;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == CLUB_INFO_PAGE && (d().guios[i].kind & GUIO_MARK_LEFT)) ++ticks;
  EXPECT_EQ(ticks, 1);
}

TEST_F(ClubInfoView, FinancesShowLossesAndDebtsInRedBrackets) {
  CLUB_FINANCE* record = finance->get_club_finance(club);
  ASSERT_NE(record, nullptr);
  // Both months are cleared, so that the sums on the pages come from the three amounts set below
  // and from nothing else.
  record->this_month = FINANCE_TOTALS{};
  record->last_month = FINANCE_TOTALS{};
  record->this_month.gate_receipts = 1000;
  record->this_month.wages = 3500;
  // The wages and this make 3500 + 500 = 4000 of expenditure; against 1000 of income that leaves a
  // loss of 3000.
  record->this_month.players_bought = 500;
  record->balance = -2500000;
  show(club, INFO_PAGE_FINANCES);
  EXPECT_EQ(beside("  Income"), "\xA3" "1,000");
  EXPECT_EQ(beside("  Expenditure"), "\xA3" "4,000");
  EXPECT_EQ(beside("  Profit/(Loss)"), "(\xA3" "3,000)");
  EXPECT_EQ(ink_beside("  Profit/(Loss)"), PIXEL_RED);
  // Column 2 holds the cleared last month. A result of exactly 0 counts as no loss: it has no
  // brackets and is green.
  EXPECT_EQ(beside("  Profit/(Loss)", 2), "\xA3" "0") << "an even month";
  EXPECT_EQ(ink_beside("  Profit/(Loss)", 2), make_colour(0, 192, 0));
  EXPECT_EQ(beside("  Balance"), "(\xA3" "2,500,000)");
  EXPECT_EQ(ink_beside("  Balance"), PIXEL_RED);
  // Checked beforehand, because the text "None available" is expected for funds below zero.
  ASSERT_LT(record->available_transfer_funds(nullptr, 0), 0) << "a debt of 2.5M leaves nothing to spend";
  EXPECT_EQ(beside("  Transfer Funds"), "None available");
  EXPECT_EQ(ink_beside("  Transfer Funds"), PIXEL_RED);
  // The pages' sums: Income and Expenditure add up to the Finances page.
  show(club, INFO_PAGE_EXPENDITURE);
  EXPECT_EQ(beside("  Total"), "\xA3" "4,000");
  EXPECT_EQ(beside("  Players Bought"), "\xA3" "500");
  const int w = widget_text("  Wages");
  ASSERT_GE(w, 0);
  const int money = cell_at(d().guios[w].parent, 1, d().guios[w].row);
  EXPECT_EQ(d().guios[money].layout, 1) << "a currency with a symbol";
  // Without a symbol the money columns take layout 64.
  set_currency(3);
  show(club, INFO_PAGE_EXPENDITURE);
  // Looked up again, since the draw has built the widgets anew and the index found before may no
  // longer fit. The currency stays changed here; the next set-up sets it back.
  const int w2 = widget_text("  Wages");
  ASSERT_GE(w2, 0);
  EXPECT_EQ(d().guios[cell_at(d().guios[w2].parent, 1, d().guios[w2].row)].layout, 64);
}

}  // namespace
