// The club screens over a played English season, as its human manager (Manchester United,
// seated by auto-setup and on holiday) reads them: after a played month his money pages
// hold his club's ledger and add up; a move recorded in the played season shows in the
// buying club's list and in the selling club's with its fee and the list's total; after the
// season each Premier club's league seasons are the table the season ended with, and the
// division's winners are the season just played above the world's own. One game for the
// suite, played on as far as a test needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club/cash.h"
#include "club/club_history.h"  // before club_screens.h, whose action constant shares its name
#include "club/finance.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/comp_history.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "database/staff_contract.h"
#include "people/human_manager.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/club_history_screen.h"
#include "screens/club_info_view.h"
#include "screens/club_screens.h"
#include "screens/club_transfers_view.h"
#include "screens/comp_history_screen.h"
#include "screens/staff_screens.h"
#include "season_harness.h"
#include "transfer/transfer_manager.h"

namespace {

using namespace season_harness;

const DATE kMonthPlayed(20, 7, 2000, -1);  // months count from 0: 20 August
const DATE kSeasonPlayed(1, 7, 2001, -1);

// A Premier club's row of the 2000 table as it last stood.
struct FinalRow {
  int position;
  STAT_BLOCK stats;
};

class ClubScreensSeason : public ::testing::Test {
 protected:
  struct Shared {
    std::unique_ptr<SeasonGame> game;
    std::unique_ptr<BoxRecorder> boxes;
    bool started = false;
    std::map<int32_t, FinalRow> premier_2000;
    std::vector<COMP_HISTORY> world_history;  // the world's competition history at the start
    // His money pages as drawn after the played month, each label's four period cells,
    // and the ledger they were drawn from.
    std::map<int32_t, std::map<std::string, std::vector<std::string>>> pages;
    FINANCE_TOTALS periods[4] = {};
    int64_t balance = 0;
  };
  static Shared& shared() {
    static Shared s;
    return s;
  }
  static void TearDownTestSuite() {
    Shared& s = shared();
    s.boxes.reset();
    s.game.reset();
  }
  static void start() {
    Shared& s = shared();
    if (s.game) return;
    s.game = std::make_unique<SeasonGame>();
    s.boxes = std::make_unique<BoxRecorder>();
    s.game->holiday_manager_at = "Manchester United";
    s.started = s.game->start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {});
    s.world_history.assign(db_comp_history, db_comp_history + db_comp_history_count);
    if (!s.started) return;
    // He may lose his job later in the season: his pages are read after the month.
    play_to(kMonthPlayed);
    read_money_pages();
  }
  static void read_money_pages() {
    Shared& s = shared();
    look_as_him();
    CLUB* club = human_club();
    const CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr;
    if (!ledger) return;
    s.periods[0] = ledger->this_month;
    s.periods[1] = ledger->last_month;
    s.periods[2] = ledger->this_season;
    s.periods[3] = ledger->last_season;
    s.balance = ledger->balance;
    if (open_club_screen(club, 0, 0, 1, 0) != 1) return;
    for (const int32_t page : {INFO_PAGE_FINANCES, INFO_PAGE_INCOME, INFO_PAGE_EXPENDITURE}) {
      screen_manager.set_param(CLUB_SLOT_INFO_PAGES, page);
      draw();
      const int item = widget_text("  Item");
      if (item < 0) continue;
      for (const std::vector<std::string>& row : rows_of(d().guios[item].parent))
        if (!row.empty() && !row[0].empty()) {
          std::vector<std::string> cells(row.begin() + 1, row.end());
          cells.resize(4);
          s.pages[page][row[0]] = cells;
        }
    }
    leave_screens();
    set_drawing_seat(nullptr);
  }
  // Plays on to the date unless the game is past it, noting the 2000 Premier table.
  static void play_to(const DATE& date) {
    Shared& s = shared();
    if (!current_date.is_before(date)) return;
    s.game->play_until(date, [&s] {
      const LEAGUE* league = as_league_comp(comp_object(idx::ENGLISH_PREMIER_DIVISION));
      if (!league || league->year != 2000 || !league->rows) return;
      for (int r = 0; r < league->team_count; ++r) {
        const TABLE_ROW row = league->rows[r];
        s.premier_2000[+row.club] = {row.position, row.overall};
      }
    });
  }
  void SetUp() override {
    start();
    ASSERT_TRUE(shared().started);
  }
  void TearDown() override {
    leave_screens();
    set_drawing_seat(nullptr);
  }

  static CLUB* human_club() {
    for (int32_t c = 0; c < db_club_count; ++c)
      if (std::string(db_clubs[c].long_name) == "Manchester United") return &db_clubs[c];
    return nullptr;
  }
  // His screens are drawn as his seat's; the game goes on with no screen open.
  static void look_as_him() {
    const CLUB* club = human_club();
    ASSERT_NE(club, nullptr);
    set_drawing_seat(staff_at(club->manager));
    ASSERT_NE(screen_manager.front_seat().owner, nullptr);
  }
  static void leave_screens() {
    const SCREEN_OWNER owner = screen_manager.front_seat().owner;
    screen_manager.reset();
    screen_manager.front_seat().owner = owner;
  }
  static DISPLAY& d() { return screen_manager.local_display; }
  static void draw() {
    d().reset(1);
    d().building = 1;
    screen_manager.front_seat().current->draw();
    d().building = 0;
  }
  static int widget_text(const std::string& text) {
    for (int i = 0; i < d().guio_count; ++i)
      if (text == d().guios[i].text) return i;
    return -1;
  }
  // The rows of the area: each its cells' texts by column.
  static std::vector<std::vector<std::string>> rows_of(int16_t area) {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != area || area < 0) continue;
      if (out.size() <= static_cast<std::size_t>(g.row)) out.resize(static_cast<std::size_t>(g.row) + 1);
      std::vector<std::string>& row = out[static_cast<std::size_t>(g.row)];
      if (row.size() <= static_cast<std::size_t>(g.column)) row.resize(static_cast<std::size_t>(g.column) + 1);
      row[static_cast<std::size_t>(g.column)] = g.text;
    }
    return out;
  }
  static std::string money(int64_t base) { return money_cell_text(display_money_64(base, CASH_EXACT), false); }
  // A fee as the Transfers lists write it, in the currency's steps.
  static std::string cash_text(int64_t base) {
    char text[64] = "";
    format_cash(text, sizeof text, display_money_64(base, CASH_COARSE_STEPS), CASH_COARSE_STEPS);
    return text;
  }

  // The rows of a club's Transfers list in the season holding the date.
  static std::vector<std::vector<std::string>> transfer_rows(const CLUB* club, int32_t list, const DATE& date) {
    int asked = date.get_year();
    for (int y = date.get_year() - 1; y <= date.get_year() + 1; ++y) {
      const TRANSFERS_SEASON s = transfers_season(club, y);
      if (!date.is_before(s.first) && !date.is_after(s.last)) asked = y;
    }
    EXPECT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
    screen_manager.set_param(CLUB_SLOT_VIEW, CLUB_VIEW_TRANSFERS);
    screen_manager.set_param(CLUB_SLOT_TRANSFERS_BITS, list);
    screen_manager.set_param(CLUB_SLOT_TRANSFERS_YEAR, asked);
    draw();
    return rows_of(static_cast<int16_t>(screen_manager.get_param(CLUB_SLOT_TRANSFERS_AREA)));
  }
  // The name the lists give a record.
  static std::string listed_name(const PAST_TRANSFER& r) {
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name_from_indexes(r.names[0], r.names[1], r.names[2], name, sizeof name, 1, r.person);
    return std::string("  ") + name;
  }
  static bool lists(const std::vector<std::vector<std::string>>& rows, const PAST_TRANSFER& r, const std::string& fee) {
    for (const std::vector<std::string>& row : rows)
      if (row.size() == 4 && row[1] == listed_name(r) && row[3] == fee) return true;
    return false;
  }
};

// Each money page's four periods against the ledger, and the pages' totals against the
// Finances page.
TEST_F(ClubScreensSeason, AfterAPlayedMonthHisMoneyPagesAreHisLedger) {
  const Shared& s = shared();
  ASSERT_EQ(s.pages.size(), 3u) << "his three money pages";
  const FINANCE_TOTALS* periods = s.periods;
  EXPECT_GT(+periods[0].wages, 0) << "August's wages";
  EXPECT_GT(+periods[1].wages, 0) << "July's wages";
  struct Line {
    const char* label;
    FINANCE_ITEM item;
  };
  const Line income[] = {{"  Gate Receipts", ITEM_GATE_RECEIPTS}, {"  Season Tickets", ITEM_SEASON_TICKETS},
                         {"  TV Revenue", ITEM_TV_REVENUE},       {"  Merchandising", ITEM_MERCHANDISING},
                         {"  Players Sold", ITEM_PLAYERS_SOLD},   {"  Prize Money", ITEM_PRIZE_MONEY},
                         {"  Investments", ITEM_INVESTMENTS}};
  const Line spent[] = {{"  Wages", ITEM_WAGES},
                        {"  Bonuses", ITEM_BONUSES},
                        {"  Signing On Fees", ITEM_SIGNING_FEES},
                        {"  Dividends", ITEM_DIVIDENDS},
                        {"  Players Bought", ITEM_PLAYERS_BOUGHT},
                        {"  Ground Maintenance", ITEM_GROUND_MAINTENANCE},
                        {"  League Fines", ITEM_LEAGUE_FINES}};
  auto cells = [&s](int32_t page, const char* label) {
    const auto& lines = s.pages.at(page);
    const auto at = lines.find(label);
    return at == lines.end() ? std::vector<std::string>{"<no " + std::string(label) + ">"} : at->second;
  };
  for (const int32_t page : {INFO_PAGE_INCOME, INFO_PAGE_EXPENDITURE})
    for (const Line& line : page == INFO_PAGE_INCOME ? income : spent) {
      std::vector<std::string> expected;
      for (int c = 0; c < 4; ++c) expected.push_back(money(periods[c].item(line.item)));
      EXPECT_EQ(cells(page, line.label), expected) << line.label;
    }
  std::vector<std::string> in, out;
  for (int c = 0; c < 4; ++c) {
    const FINANCE_TOTALS& p = periods[c];
    const int64_t sold = p.players_sold, bought = p.players_bought;
    in.push_back(money(sold + p.gate_receipts + p.other_income + p.prize_money + p.season_tickets +
                       p.interest_received + p.investments + p.tv_revenue + p.merchandising));
    out.push_back(money(bought + p.other_expenditure + p.interest_paid + p.league_fines + p.ground_maintenance +
                        p.wages + p.dividends + p.bonuses + p.signing_fees));
  }
  EXPECT_EQ(cells(INFO_PAGE_FINANCES, "  Income"), in) << "This Month first";
  EXPECT_EQ(cells(INFO_PAGE_FINANCES, "  Expenditure"), out);
  EXPECT_EQ(cells(INFO_PAGE_INCOME, "  Total"), in) << "the Income page adds up to the Finances page";
  EXPECT_EQ(cells(INFO_PAGE_EXPENDITURE, "  Total"), out) << "the Expenditure page adds up to the Finances page";
  EXPECT_EQ(cells(INFO_PAGE_FINANCES, "  Balance")[0], money_cell_text(display_money_64(s.balance, CASH_EXACT), true));
}

// A fee move the market completed in the played season: in the buyer's Players In and the
// seller's Players Out with its fee and the other club, each list's total the sum of its
// season's fees. Only a completed transfer writes a fee record.
TEST_F(ClubScreensSeason, AMoveOfThePlayedSeasonShowsAtBothClubs) {
  ASSERT_NE(transfer_manager, nullptr);
  // The latest completed move for a fee between two clubs, if the market made one yet.
  auto completed = [] {
    std::optional<std::size_t> last;
    const std::vector<PAST_TRANSFER>& past = transfer_manager->past_transfers();
    for (std::size_t i = 0; i < past.size(); ++i)
      if (past[i].kind == PAST_TRANSFER_FEE && past[i].fee > 0 && club_at(past[i].buyer) && club_at(past[i].seller))
        last = i;
    return last;
  };
  play_to(kMonthPlayed);
  std::optional<std::size_t> found = completed();
  if (!found) {
    play_to(kSeasonPlayed);
    found = completed();
  }
  ASSERT_TRUE(found) << "no transfer for a fee completed by day " << current_date.get_day_of_year() << " of "
                     << current_date.get_year();
  const std::vector<PAST_TRANSFER>& past = transfer_manager->past_transfers();
  const PAST_TRANSFER move = past[*found];
  const CLUB* buyer = club_at(move.buyer);
  const CLUB* seller = club_at(move.seller);
  // He holds the buyer's contract, unless he has moved on since.
  bool moved_on = false;
  for (std::size_t i = *found + 1; i < past.size(); ++i) moved_on = moved_on || past[i].person == move.person;
  if (!moved_on) {
    const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(staff_at(move.person)) : nullptr;
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(+contract->club, +move.buyer) << "his contract is the buyer's";
  }
  look_as_him();
  const DATE moved = move.date;
  const std::string fee = cash_text(move.fee);

  // A list's total is the sum of the fees of the club's season's records of the list.
  auto total_of = [](const CLUB* club, bool in, const TRANSFERS_SEASON& s) {
    int64_t sum = 0;
    for (const PAST_TRANSFER& r : transfer_manager->past_transfers()) {
      const int32_t side = in ? +r.buyer : +r.seller;
      const DATE date = r.date;
      if (side == club->id && r.kind != 5 && r.kind != PAST_TRANSFER_LOAN && !date.is_before(s.first) &&
          !date.is_after(s.last))
        sum += r.fee;
    }
    return cash_text(sum);
  };
  struct Side {
    const CLUB* club;
    int32_t list;
    bool in;
  };
  for (const Side& side : {Side{buyer, TRANSFERS_PLAYERS_IN, true}, Side{seller, TRANSFERS_PLAYERS_OUT, false}}) {
    SCOPED_TRACE(side.club->long_name);
    const std::vector<std::vector<std::string>> rows = transfer_rows(side.club, side.list, moved);
    EXPECT_TRUE(lists(rows, move, fee)) << listed_name(move) << " " << fee;
    ASSERT_FALSE(rows.empty());
    const int asked = screen_manager.get_param(CLUB_SLOT_TRANSFERS_YEAR);
    EXPECT_EQ(rows.back().back(), total_of(side.club, side.in, transfers_season(side.club, asked)));
    // The other club by its short name in the row.
    const CLUB* other = side.in ? seller : buyer;
    bool named = false;
    for (const std::vector<std::string>& row : rows)
      named = named || (row.size() == 4 && row[1] == listed_name(move) && row[2] == other->short_name);
    EXPECT_TRUE(named);
    leave_screens();
  }
}

// After the season: every Premier club's Domestic Leagues row of 2000/01 is its row of the
// table the season ended with; the division's Winners list the season just played (its
// champions and runners-up) above the world's own seasons, which it keeps.
TEST_F(ClubScreensSeason, AfterTheSeasonTheLeagueSeasonsAreTheTablesPlayed) {
  play_to(kSeasonPlayed);
  look_as_him();
  const Shared& s = shared();
  ASSERT_EQ(s.premier_2000.size(), 20u);
  int32_t champions = -1, runners_up = -1;
  for (const auto& [id, row] : s.premier_2000) {
    const CLUB* club = club_at(id);
    ASSERT_NE(club, nullptr);
    SCOPED_TRACE(club->long_name);
    if (row.position == 0) champions = id;
    if (row.position == 1) runners_up = id;
    ASSERT_EQ(open_club_history_screen(club, 0, 0), 1);
    screen_manager.set_param(CLUB_HISTORY_SLOT_VIEW, CLUB_HISTORY_COMPETITIONS);
    screen_manager.set_param(CLUB_HISTORY_SLOT_CHOICE, -2);
    draw();
    const std::vector<std::vector<std::string>> rows = rows_of(static_cast<int16_t>(screen_manager.get_param(31)));
    const STAT_BLOCK t = row.stats;
    const std::vector<std::string> expected = {ordinal_text(row.position + 1, 0),
                                               std::to_string(t.played),
                                               std::to_string(t.won),
                                               std::to_string(t.drawn),
                                               std::to_string(t.lost),
                                               std::to_string(t.goals_for),
                                               std::to_string(t.goals_against),
                                               std::to_string(t.points)};
    char season[32] = "";
    ASSERT_TRUE(format_club_season(2000, club, season, sizeof season));
    int found = 0;
    for (const std::vector<std::string>& r : rows) {
      if (r.size() < 10 || r[0] != season) continue;
      ++found;
      std::vector<std::string> shown = {r[1]};
      shown.insert(shown.end(), r.begin() + 3, r.end());
      EXPECT_EQ(shown, expected);
    }
    EXPECT_EQ(found, 1) << "one season of " << season << " among " << rows.size() - 1;
    leave_screens();
  }
  // The winners: the season just played first, then the world's seasons as the world has them.
  ASSERT_EQ(open_competition_history_screen(comp_at(idx::ENGLISH_PREMIER_DIVISION), 0), 1);
  screen_manager.set_param(COMP_HISTORY_SLOT_VIEW, COMP_HISTORY_WINNERS);
  draw();
  const std::vector<std::vector<std::string>> rows =
      rows_of(static_cast<int16_t>(screen_manager.get_param(COMP_HISTORY_SLOT_WINNERS_AREA)));
  auto name = [](int32_t id) {
    const CLUB* c = club_at(id);
    char text[100] = "";
    if (c) club_name(c, 0, text, sizeof text, 1, 0);
    return std::string("  ") + text;
  };
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[1][1], name(champions));
  EXPECT_EQ(rows[1][2], name(runners_up));
  std::vector<std::string> world_years, shown_years;
  for (const COMP_HISTORY& h : s.world_history)
    if (h.comp == idx::ENGLISH_PREMIER_DIVISION) world_years.push_back(std::to_string(+h.season));
  std::sort(world_years.rbegin(), world_years.rend());
  for (std::size_t r = 2; r < rows.size(); ++r) shown_years.push_back(rows[r][0]);
  EXPECT_EQ(shown_years, world_years);
  for (std::size_t r = 2; r < rows.size(); ++r)
    for (const COMP_HISTORY& h : s.world_history)
      if (h.comp == idx::ENGLISH_PREMIER_DIVISION && std::to_string(+h.season) == rows[r][0]) {
        EXPECT_EQ(rows[r][1], name(h.clubs[0])) << rows[r][0];
        EXPECT_EQ(rows[r][2], name(h.clubs[1])) << rows[r][0];
      }
  EXPECT_EQ(shared().boxes->count(), 0u) << (shared().boxes->count() ? shared().boxes->texts()[0] : "");
}

}  // namespace
