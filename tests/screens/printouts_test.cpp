// The printed reports over the tiny world: the columns, the season window, a club's squad,
// transfers and fixtures, a competition's tables and leading players, the report head and
// its page breaks as printed, the report files kept or removed, and the named file kept
// inside the print folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "match/engine/match_events.h"
#include "match/match_record.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/print.h"
#include "platform/textutil.h"
#include "player_list_fixture.h"
#include "screens/club_screens.h"
#include "screens/club_transfers_view.h"
#include "screens/printouts.h"
#include "support/file_text.h"
#include "support/scoped_env.h"

namespace {

// A final line end adds no extra line: "a\nb\n" gives two lines, and an empty text gives none. The
// tests use the latter to see that a section wrote nothing. A blank line inside the text is kept
// as an empty string.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The section as its file holds it, written by the call.
template <typename F>
std::vector<std::string> written(F&& write, int expected = 1) {
  // The temporary file has no name to clean up and goes away when it is closed.
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  // The section's own answer is checked here, 1 for written and 0 for nothing to print, so callers
  // have just the text to look at.
  EXPECT_EQ(write(f), expected);
  // The same stream is read after being written, which needs a flush or a reposition in between;
  // rewinding also brings the reading to the start.
  std::fflush(f);
  std::rewind(f);
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, f)) text += buffer;
  std::fclose(f);
  // In the game's character set each character is one byte, so byte offsets taken from a heading
  // fit the rows. In UTF-8 a pound sign takes two bytes and would shift the columns after it.
  return lines_of(utf8_to_cp1252(text.c_str()));
}

// The cell of a row under a heading of its column head, without its padding.
std::string cell(const std::string& head, const std::string& row, const char* heading, int width) {
  // The first occurrence of the heading counts. In "No  Name", "Name" begins at 4, so a width of
  // 25 reads bytes 4 to 28 of the row. Blanks are trimmed at the end of the cell but not at its
  // start.
  const std::size_t at = head.find(heading);
  EXPECT_NE(at, std::string::npos) << heading;
  // A row that stops before the column has an empty cell. ASSERT cannot be used in a function that
  // returns a value, so a missing heading is reported above and answered with an empty text.
  if (at == std::string::npos || at >= row.size()) return "";
  std::string c = row.substr(at, static_cast<std::size_t>(width));
  while (!c.empty() && c.back() == ' ') c.pop_back();
  return c;
}

// The rows after the section's dashes, up to its first empty line.
std::vector<std::string> rows_of(const std::vector<std::string>& lines, std::size_t dashes_at) {
  // Reading starts on the line after the dashes. If that line is empty or does not exist, there
  // are no rows.
  std::vector<std::string> out;
  for (std::size_t i = dashes_at + 1; i < lines.size() && !lines[i].empty(); ++i) out.push_back(lines[i]);
  return out;
}

// Answers the number of lines when nothing matches; callers compare with size() to tell found from
// not found.
std::size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  return lines.size();
}

// Searching backwards from position 0 can match at the start alone, so the rest of the text is not
// scanned.
bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Adds the surroundings of a report to the player list fixture: a season group for the club's
// nation, a neighbour of the same nation, a club abroad, and print settings inside the test's own
// folder. The global tables and settings it changes are put back in TearDown.
class Printouts : public PlayerListTest {
 protected:
  void SetUp() override {
    // The base comes first because club_, used from here on, is set there.
    PlayerListTest::SetUp();
    set_currency(0);
    // All groups are saved before the first change, so a test may alter any of them, including
    // another nation's, without restoring it itself.
    for (int k = 0; k < KEY_NATION_GROUPS; ++k) saved_keys_[k] = key_nations[k];
    // The tiny world's nations have no group of their own: the club's nation takes one.
    key_nations[NATIONLESS_GROUPS].nation = club_->nation;
    // group() finds its entry through the club's nation, so the nation has to be assigned before
    // this line. The season starts at New Year for now; day 200 matters once a test turns on the
    // two-year season.
    group().two_year_season = 0;
    group().new_season_day = 200;
    // The upper bound leaves out the nation clubs at the end of the table. The first club found of
    // each sort is kept.
    for (int32_t i = 0; i < db_club_count - db_nation_club_count; ++i) {
      CLUB* c = &db_clubs[i];
      if (c == club_ || is_national_team(c)) continue;
      if (c->nation == club_->nation && !neighbour_) neighbour_ = c;
      if (c->nation != club_->nation && !abroad_) abroad_ = c;
    }
    ASSERT_TRUE(neighbour_ && abroad_);
    // With spooling off, a print job stays as a file in this folder, where last_print_file() finds
    // it.
    print_settings().folder = dir.file("print");
    print_settings().spool = false;
  }
  void TearDown() override {
    print_settings() = PRINT_SETTINGS{};
    for (int k = 0; k < KEY_NATION_GROUPS; ++k) key_nations[k] = saved_keys_[k];
    PlayerListTest::TearDown();
  }
  // The index is looked up on each call, so the reference follows the current contents of
  // key_nations.
  KEY_NATION& group() const { return key_nations[get_club_key_nation_index(club_)]; }
  std::vector<std::string> section(int (*write)(const CLUB*, std::FILE*), int expected = 1) {
    // The sections take their season from the shared print_season_start and print_season_end, so
    // the window has to be set before the call, and again after a change of date.
    set_club_print_season(club_);
    return written([&](std::FILE* f) { return write(club_, f); }, expected);
  }
  static std::string name_of(const STAFF* s, int style) { return name(s, style); }

  CLUB* neighbour_ = nullptr;
  CLUB* abroad_ = nullptr;
  KEY_NATION saved_keys_[KEY_NATION_GROUPS];
  // For the fixture's lifetime, temporary files are directed into the test's folder, where the
  // test of the unnamed report counts what is left behind.
  ScopedEnv temp_env_{"KV3_TEMP", dir.path()};
};

TEST_F(Printouts, AColumnIsPaddedOrCutAndNeedsATextAndAWidth) {
  struct Case {
    const char* text;
    int width;
    const char* fitted;
    int failures;
  };
  // "Leeds" in 8 gets three blanks, and "Manchester City" in 10 is cut after ten characters. An
  // empty text is valid and gives a blank column, while a null text or a width of 0 gives an empty
  // result and one logged failure.
  for (const Case c : {Case{"Leeds", 8, "Leeds   ", 0}, Case{"Manchester City", 10, "Manchester", 0},
                       Case{"", 3, "   ", 0}, Case{"exact", 5, "exact", 0}, Case{nullptr, 4, "", 1},
                       Case{"Leeds", 0, "", 1}}) {
    // A new log for each case starts the count from zero.
    FailureLog log("fit");
    // A null text must not go into the message stream, so a word stands in for it.
    EXPECT_EQ(fit_column(c.text, c.width), c.fitted) << (c.text ? c.text : "none") << " " << c.width;
    EXPECT_EQ(log.count(), c.failures);
  }
}

TEST_F(Printouts, TheSeasonRunsFromTheNationsDayOrFromTheNewYear) {
  struct Case {
    int two_year, today;
    bool national;
    int start_day, start_year;
  };
  // With a season day of 200, day 250 of 2001 lies in the season begun that year, and day 100
  // still in the one begun in 2000. Without a two-year season the start is day 0 of the current
  // year, and so it is for a national team.
  for (const Case c : {Case{1, 250, false, 200, 2001}, Case{1, 100, false, 200, 2000}, Case{0, 250, false, 0, 2001},
                       Case{1, 250, true, 0, 2001}}) {
    group().two_year_season = c.two_year;
    current_date.set(c.today, 2001);
    const CLUB* shown = c.national ? first_national_team() : club_;
    ASSERT_NE(shown, nullptr);
    // The national team's own group gets the two-year season as well, so the New Year start comes
    // from its being a national team and not from the setting.
    if (c.national) key_nations[get_club_key_nation_index(shown)].two_year_season = 1;
    set_club_print_season(shown);
    EXPECT_EQ(print_season_start.get_day_of_year(), c.start_day) << c.today << c.national;
    EXPECT_EQ(print_season_start.get_year(), c.start_year);
    // The window ends on the day it started, one year later.
    EXPECT_EQ(print_season_end.get_day_of_year(), c.start_day);
    EXPECT_EQ(print_season_end.get_year(), c.start_year + 1);
  }
}

TEST_F(Printouts, TheSquadShowsContractsLoansAndValues) {
  // Player 0 has a contract to show. Player 1 is given none, so his wage and expiry columns hold a
  // dash.
  contract(0);
  // Player 2 is worth nothing; player 3 is here on loan from the neighbour.
  p(2)->value = 0;
  // The main contract is moved to the neighbour before it is copied. The loan gets a wage of its
  // own, 777, so the wage in the row tells which of the two contracts was printed.
  STAFF_CONTRACT* own = contract(3);
  own->club = neighbour_->id;
  STAFF_CONTRACT loan = *own;
  loan.club = club_->id;
  loan.wage = 777;
  contract_manager->set_contract(p(3), loan, true);
  p(4)->international_caps = 12;
  p(4)->international_goals = 3;

  const std::vector<std::string> lines = section(print_club_squad);
  // Six lines of title and head, one row for each player, and three closing lines.
  ASSERT_GE(lines.size(), 6u + kSquad + 3);
  EXPECT_EQ(lines[0], std::string(96, '='));
  EXPECT_EQ(lines[1], " Squad");
  EXPECT_EQ(lines[2], std::string(96, '='));
  EXPECT_EQ(lines[3], "");
  const std::string head = lines[4];
  EXPECT_EQ(head, "No  Name                       Position(s)  Nat  Born      Age  Caps Gls  Wages     Expires   Value");
  EXPECT_EQ(lines[5], std::string(101, '-'));
  const std::vector<std::string> rows = rows_of(lines, 5);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kSquad));
  // The last three lines: two empty and the page break.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), (std::vector<std::string>{"", "", " "}));

  auto row_of = [&](int i) {
    // Names are cut to 25 as in the column, and the row is looked up by name, so the test does not
    // depend on the order of the squad.
    const std::string wanted = name_of(p(i), 3).substr(0, 25);
    for (const std::string& r : rows)
      if (cell(head, r, "Name", 25) == wanted) return r;
    // The lambda returns a string, so a missing row is recorded as a failure and an empty row goes
    // back to the comparison.
    ADD_FAILURE() << "no row for " << wanted;
    return std::string();
  };
  // The expected texts come from the contract's own formatters and are then cut to the column's
  // eight characters; the test does not repeat how money or dates are written.
  char wage[64] = "", expiry[64] = "", loan_wage[64] = "";
  contract_manager->get_contract(p(0))->format_wage(wage, sizeof wage, 2, 0);  // the brief form
  contract_manager->get_contract(p(0))->format_expiry(expiry, sizeof expiry);
  contract_manager->get_loan_contract(p(3))->format_wage(loan_wage, sizeof loan_wage, 2, 0);
  struct Case {
    int player;
    const char* heading;
    int width;
    std::string shown;
  };
  for (const Case& c : {Case{0, "Wages", 8, std::string(wage).substr(0, 8)},
                        Case{0, "Expires", 8, std::string(expiry).substr(0, 8)}, Case{1, "Wages", 8, "-"},
                        Case{1, "Expires", 8, "-"}, Case{2, "Value", 8, "Free"},
                        Case{3, "Wages", 8, std::string(loan_wage).substr(0, 8)}, Case{0, "No", 2, "-"},
                        Case{0, "Caps", 3, "-"}, Case{4, "Caps", 3, "12"}, Case{4, "Gls", 3, "3"},
                        Case{0, "Age", 3, "25"}}) {
    const std::string r = row_of(c.player);
    EXPECT_EQ(cell(head, r, c.heading, c.width), c.shown) << c.player << " " << c.heading << "\n" << r;
  }
  // The counterpart of player 2: "Free" is for a value of nothing, not for everyone under
  // contract.
  EXPECT_NE(cell(head, row_of(0), "Value", 8), "Free") << "a player of the club worth something";
  // cell() strips trailing blanks, so a size of 3 means that all three letters of the nation are
  // there.
  for (const std::string& r : rows) EXPECT_EQ(cell(head, r, "Nat", 3).size(), 3u) << r;
}

TEST_F(Printouts, TransfersListTheSeasonsArrivalsAndDeparturesByDate) {
  // With the New Year season of this fixture, any day of 2001 gives the window and the title 2001.
  current_date.set(150, 2001);
  // The empty section is taken before a transfer is added. Both halves keep their heads and say
  // "None".
  const std::vector<std::string> none = section(print_club_transfers);
  EXPECT_EQ(none[1], " 2001 Transfers");
  const std::vector<std::string> expected_empty = {
      "Date      Player In                  From                       Fee", std::string(71, '-'), "None", "",
      "Date      Player Out                 To                         Fee", std::string(71, '-'), "None", ""};
  ASSERT_GE(none.size(), 4u + expected_empty.size());
  EXPECT_EQ(std::vector<std::string>(none.begin() + 4, none.begin() + 4 + static_cast<long>(expected_empty.size())),
            expected_empty);

  // A null club becomes -1, meaning no club on that side. The player's names are copied into the
  // record along with his id.
  auto move = [&](int i, const CLUB* buyer, const CLUB* seller, uint8_t kind, int32_t fee, int day, int year = 2001) {
    PAST_TRANSFER r{};
    r.person = p(i)->id;
    r.names[0] = p(i)->first_name;
    r.names[1] = p(i)->second_name;
    r.names[2] = p(i)->common_name;
    r.buyer = buyer ? buyer->id : -1;
    r.seller = seller ? seller->id : -1;
    r.fee = fee;
    r.kind = kind;
    DATE on;
    on.set(day, year);
    r.date = on;
    transfer_manager->add_past_transfer(r);
  };
  // The moves are added out of order on purpose. Arrivals on days 40, 20 and 30 must print as
  // players 1, 2, 0, and departures on days 60 and 50 as players 4, 3.
  move(0, club_, neighbour_, PAST_TRANSFER_EXCHANGE, 0, 40);
  move(1, club_, nullptr, PAST_TRANSFER_FEE, 0, 20);
  move(2, club_, abroad_, PAST_TRANSFER_LOAN, 0, 30);
  move(3, neighbour_, club_, PAST_TRANSFER_FREE, 0, 60);
  move(4, nullptr, club_, PAST_TRANSFER_FEE, 250000, 50);
  move(5, neighbour_, abroad_, PAST_TRANSFER_FEE, 90000, 10);  // not this club's
  move(5, club_, neighbour_, PAST_TRANSFER_FEE, 90000, 10, 1999);  // another season
  const std::vector<std::string> lines = section(print_club_transfers);
  const std::string in_head = lines[4];
  const std::vector<std::string> in = rows_of(lines, 5);
  // The second head is searched for because its line depends on the number of arrivals above it;
  // its dashes are on the next line.
  const std::size_t out_at = index_of(lines, "Date      Player Out                 To                         Fee");
  ASSERT_LT(out_at, lines.size());
  const std::vector<std::string> out = rows_of(lines, out_at + 1);
  // Seven moves were added, but one does not involve this club and one falls in 1999, which leaves
  // three arrivals and two departures.
  ASSERT_EQ(in.size(), 3u);
  ASSERT_EQ(out.size(), 2u);
  const std::string fee_text = transfer_fee_text(250000, PAST_TRANSFER_FEE, true, 5);
  struct Case {
    const std::string* row;
    int player;
    const char* other;  // the From or To cell
    std::string fee;
  };
  const std::string neighbour_name = [&] {
    char t[100] = "";
    club_name(neighbour_, 0, t, sizeof t, 1, 0);
    return std::string(t).substr(0, 25);
  }();
  // The kind and the missing club decide the words. An arrival from no club reads "Free Transfer"
  // and "Free", a departure to no club "Released" with its fee, and PAST_TRANSFER_FREE gives
  // "Bos". A null other means that the From cell is not compared.
  for (const Case& c : {Case{&in[0], 1, "Free Transfer", "Free"}, Case{&in[1], 2, nullptr, "Loan"},
                        Case{&in[2], 0, neighbour_name.c_str(), "Exch"}, Case{&out[0], 4, "Released", fee_text},
                        Case{&out[1], 3, neighbour_name.c_str(), "Bos"}}) {
    SCOPED_TRACE(*c.row);
    // The arrivals' head serves for the departures too, since both heads place their columns at
    // the same offsets.
    EXPECT_EQ(cell(in_head, *c.row, "Player In", 25), name_of(p(c.player), 1).substr(0, 25));
    if (c.other) EXPECT_EQ(cell(in_head, *c.row, "From", 25), c.other);
    EXPECT_EQ(cell(in_head, *c.row, "Fee", 8), c.fee.substr(0, 8));
  }
  // The first arrival row belongs to day 20, the earliest of the three.
  DATE first;
  first.set(20, 2001);
  char date[32] = "";
  first.format_numeric(date, sizeof date, TIME_NONE);
  EXPECT_EQ(cell(in_head, in[0], "Date", 8), date);

  // A national team has no transfers: the section answers 0 and writes nothing.
  const CLUB* team = first_national_team();
  ASSERT_NE(team, nullptr);
  EXPECT_TRUE(written([&](std::FILE* f) { return print_club_transfers(team, f); }, 0).empty());
}

// A club's fixtures with a store of fixtures and of match records.
class PrintoutFixtures : public Printouts {
 protected:
  void SetUp() override {
    Printouts::SetUp();
    current_date.set(150, 2001);
    // The base restores the nation groups but not their count, so this is saved here and put back
    // in TearDown.
    saved_groups_ = active_group_count;
    // The foreign club's nation needs a group of its own, and the groups can be numbered once it
    // is assigned.
    key_nations[NATIONLESS_GROUPS + 1].nation = abroad_->nation;
    number_active_groups();
    // Their side of the sheet: named players of the world outside the club's squad.
    for (int32_t i = 0; i < db_staff_count - 16 && static_cast<int>(theirs_.size()) < kSquad; ++i)
      if (db_staff[i].player_data >= 0 && db_staff[i].club != club_->id && !name(&db_staff[i], 5).empty())
        theirs_.push_back(&db_staff[i]);
    // A match fills both sheets with kSquad entries, so fewer people would leave indexes of
    // theirs_ out of range.
    ASSERT_EQ(static_cast<int>(theirs_.size()), kSquad);
    // The fixture owns the two stores; the globals the game reads them through are just borrowed
    // pointers.
    store_ = std::make_unique<FIXTURE_MANAGER>(2001, nullptr, 1);
    fixture_manager = store_.get();
    matches_ = std::make_unique<MATCH_STATS_STORE>(nullptr, 8);
    match_stats_store = matches_.get();
  }
  void TearDown() override {
    // Each global is cleared before its store is freed, so it does not point at freed memory in
    // between.
    match_stats_store = nullptr;
    matches_.reset();
    fixture_manager = nullptr;
    store_.reset();
    active_group_count = saved_groups_;
    Printouts::TearDown();
  }
  // Both sides field their first teams in the club's own division. The goals also carry the state
  // of a match: 255 stands for not played and 254 for postponed, as the printed results show.
  FIXTURE fixture(const CLUB* home, const CLUB* away, int day, uint8_t home_goals, uint8_t away_goals) {
    FIXTURE f = new_fixture();
    f.comp_id = club_->division;
    f.home_id = home->id;
    f.away_id = away->id;
    f.day = static_cast<int16_t>(day);
    f.year = 2001;
    f.home_first_team = f.away_first_team = 1;
    f.time_slot = TIME_AFTERNOON;
    f.home_goals = home_goals;
    f.away_goals = away_goals;
    return f;
  }
  // Stores the match with the events {side, sheet place, kind} and its attendance.
  void store_match(FIXTURE& f, const std::vector<MATCH_RECORD_EVENT>& events, int32_t attendance) {
    std::unique_ptr<MATCH_RECORD> r(new_match_record());
    r->home = f.home_id;
    r->away = f.away_id;
    r->day = f.day;
    r->year = f.year;
    r->attendance = attendance;
    // Side 0 is the home sheet and side 1 the away sheet. The club's players go on side 1, so this
    // helper suits matches the club plays away.
    for (int side = 0; side < 2; ++side)
      for (int place = 0; place < kSquad; ++place) {
        const STAFF* s = side == 1 ? p(place) : theirs_[static_cast<std::size_t>(place)];
        TEAM_SHEET_ENTRY& e = r->sheets[side].entries[place];
        e.person = s->id;
        e.player = s->player_data;
        e.names[0] = s->first_name;
        e.names[1] = s->second_name;
        e.names[2] = s->common_name;
      }
    // The events are copied as given, together with the closing entry whose side is 255.
    for (std::size_t i = 0; i < events.size(); ++i) r->events[i] = events[i];
    ASSERT_EQ(matches_->write_record(&f, r.get(), nullptr), 1);
    // Writing the record gives the fixture its match number, the link to attendance and scorers.
    // The match therefore has to be stored before the fixture is appended.
    ASSERT_GE(f.match_number, 0);
  }
  // Fills a single entry of a throwaway record and asks the match code for the name, so the
  // expected scorers are shortened by the same rules as the printed ones. Sides are divided as in
  // store_match().
  std::string sheet_name(int side, int place) {
    std::unique_ptr<MATCH_RECORD> r(new_match_record());
    char text[100] = "";
    const STAFF* s = side == 1 ? p(place) : theirs_[static_cast<std::size_t>(place)];
    TEAM_SHEET_ENTRY& e = r->sheets[side].entries[place];
    e.person = s->id;
    e.names[0] = s->first_name;
    e.names[1] = s->second_name;
    e.names[2] = s->common_name;
    MATCH_EVENT_HANDLER::get_player_name_text(r.get(), place, side, text, sizeof text, false, 2);
    return text;
  }
  std::unique_ptr<FIXTURE_MANAGER> store_;
  std::unique_ptr<MATCH_STATS_STORE> matches_;
  int8_t saved_groups_ = 0;
  std::vector<const STAFF*> theirs_;
};

TEST_F(PrintoutFixtures, ResultsAttendancesAndScorersWrappedAtFifty) {
  // The three fixtures lie on days 160, 170 and 180, so they are rows 0, 1 and 2 in order of date.
  FIXTURE unplayed = fixture(club_, neighbour_, 160, 255, 255);
  FIXTURE postponed = fixture(neighbour_, club_, 170, 254, 255);
  // Away at the foreign club, won 6:1 (their goals first): two of one player, one a
  // penalty; three penalties of another; an own goal of theirs; and three more.
  FIXTURE won = fixture(abroad_, club_, 180, 1, 6);
  // In the third field 1 is a goal, 2 an own goal and 3 a penalty. Entry 0 of side 1 has one goal
  // and one penalty, entry 1 three penalties. Entry 2 of side 0 scores an own goal, which counts
  // for the club; the plain goal of entry 1 of side 0 must not be printed.
  store_match(won,
              {{1, 0, 1, 3}, {1, 1, 3, 10}, {0, 2, 2, 20}, {1, 0, 3, 30}, {1, 1, 3, 40}, {1, 1, 3, 50},
               {1, 3, 1, 60}, {1, 4, 1, 70}, {1, 5, 1, 80}, {0, 1, 1, 85}, {255, 0, 0, 0}},
              23456);
  for (FIXTURE* f : {&unplayed, &postponed, &won}) ASSERT_TRUE(store_->append_fixture(f));

  set_club_print_season(club_);
  const std::vector<std::string> lines = written([&](std::FILE* f) { return print_club_fixtures(club_, 0, f); });
  EXPECT_EQ(lines[1], " 2001 Fixtures");
  const std::string head = lines[4];
  EXPECT_EQ(head, "Date      Opposition                 Ven  Competition                     Res    Attend  Scorers");
  EXPECT_EQ(lines[5], std::string(109, '-'));
  const std::vector<std::string> rows = rows_of(lines, 5);
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(cell(head, rows[0], "Res", 5), "---");
  EXPECT_EQ(cell(head, rows[0], "Attend", 6), "-----");
  // The venue keeps its leading blank, because cell() trims the end alone.
  EXPECT_EQ(cell(head, rows[0], "Ven", 3), " H");
  // Without scorers the row is still padded up to that column and ends exactly there.
  EXPECT_EQ(rows[0].size(), head.find("Scorers")) << "no scorers";
  EXPECT_EQ(cell(head, rows[1], "Res", 5), "P-P");
  EXPECT_EQ(cell(head, rows[1], "Attend", 6), "-----");
  // The fixture holds 1 and 6, home goals first; the report turns them round for the away club, so
  // its own goals lead.
  EXPECT_EQ(cell(head, rows[2], "Res", 5), "6:1");
  EXPECT_EQ(cell(head, rows[2], "Attend", 6), "23456");
  EXPECT_EQ(cell(head, rows[2], "Ven", 3), " A");
  const NATION* nation = nation_of(abroad_);
  ASSERT_NE(nation, nullptr);
  // The nation stands 22 characters into the opposition column, and it is filled for foreign clubs
  // alone.
  EXPECT_EQ(rows[2].substr(head.find("Opposition") + 22, 3), std::string(nation->abbreviation, 3));
  EXPECT_EQ(rows[0].substr(head.find("Opposition") + 22, 3), "   ") << "a club of the same nation";

  // The scorers: on the match's row and its continuation rows, each under the column.
  const std::size_t at = head.find("Scorers");
  std::string joined;
  // The match of day 180 is the last fixture, so whatever follows row 2 continues its scorers.
  for (std::size_t i = 2; i < rows.size(); ++i) {
    ASSERT_GT(rows[i].size(), at);
    if (i > 2) EXPECT_EQ(rows[i].substr(0, at), std::string(at, ' ')) << rows[i];
    const std::string scorers = rows[i].substr(at);
    EXPECT_LE(scorers.size(), 50u) << scorers;
    // A break falls between two scorers and drops the comma and blank there, so adding them back
    // must give the unbroken list. A comma left at a line's end would show up as a difference.
    joined += (joined.empty() ? "" : ", ") + scorers;
  }
  EXPECT_GT(rows.size(), 3u) << "the scorers go on under the column";
  // Each scorer appears once, at the place of his first goal, with his goals gathered: one penalty
  // in two is "2 (1 pen)", three in three "3 pens".
  const std::string expected = sheet_name(1, 0) + " 2 (1 pen), " + sheet_name(1, 1) + " 3 pens, " + sheet_name(0, 2) +
                               " og, " + sheet_name(1, 3) + ", " + sheet_name(1, 4) + ", " + sheet_name(1, 5);
  EXPECT_EQ(joined, expected);
  EXPECT_EQ(joined.find(sheet_name(0, 1)), std::string::npos) << "their own scorer";
}

// A league of four clubs running for record 0, with its statistics.
class PrintoutComp : public Printouts {
 protected:
  void SetUp() override {
    Printouts::SetUp();
    // One empty slot for each competition record. The global points into this vector, so it must
    // not be resized while the test runs.
    registry_.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry_.data();
    running_competition_count = db_comp_count;
    for (int32_t c = 0; c < db_club_count && clubs_.size() < 4; ++c)
      if (!is_national_team(&db_clubs[c])) clubs_.push_back(&db_clubs[c]);
    ASSERT_EQ(clubs_.size(), 4u);
    league_.record_id = 0;
    league_.comp_kind = COMP_KIND_LEAGUE;
    league_.year = static_cast<int16_t>(current_date.get_year());
    league_.team_count = 4;
    league_.top_places = 1;
    league_.bottom_places = 1;
    league_.league_flags = LEAGUE_CHAMPIONS | LEAGUE_PROMOTION;
    // The rows are given their clubs first; the figures are then written into the same rows.
    for (int i = 0; i < 4; ++i) league_.set_table_row(i, clubs_[static_cast<std::size_t>(i)], 0);
    // By points the clubs come in the order 1, 3, 2, 0. That is neither the order of the rows nor
    // that of the home goals, which rise from 10 to 13, so a table left unsorted or sorted by home
    // goals would be noticed.
    const int points[4] = {3, 9, 5, 7}, won[4] = {1, 3, 1, 2};
    for (int i = 0; i < 4; ++i) {
      TABLE_ROW& row = *league_.get_table_row(i);
      row.overall.played = 3;
      row.overall.points = static_cast<int16_t>(points[i]);
      row.home.won = static_cast<uint8_t>(won[i]);
      row.home.goals_for = static_cast<int16_t>(10 + i);
      row.outcome = i == 1 ? ROW_CHAMPIONS : i == 0 ? ROW_RELEGATED : ROW_OUTCOME_NONE;
    }
    // Record 0 is the one record() returns, so the reports find this league through slot 0.
    registry_[0] = &league_;
    stats_ = std::make_unique<COMP_STATS>(&league_);
    league_.stats = stats_.get();
  }
  void TearDown() override {
    // The league outlives TearDown as a member, so it must let go of the statistics before they
    // are freed.
    league_.stats = nullptr;
    stats_.reset();
    running_competitions = nullptr;
    running_competition_count = 0;
    Printouts::TearDown();
  }
  const COMP_RECORD* record() const { return &db_comps[0]; }
  // The name is cut to 25 characters, like the club columns it is compared with.
  std::string short_name(const CLUB* c) const {
    char t[100] = "";
    club_name(c, 0, t, sizeof t, 1, 0);
    return std::string(t).substr(0, 25);
  }
  std::vector<std::string> comp_section(int (*write)(const COMP_RECORD*, std::FILE*), int expected = 1) {
    // As for a club's sections, the season window has to be set before anything is written.
    set_comp_print_season(record());
    return written([&](std::FILE* f) { return write(record(), f); }, expected);
  }
  std::vector<COMP*> registry_;
  std::vector<CLUB*> clubs_;
  LEAGUE league_;
  std::unique_ptr<COMP_STATS> stats_;
};

TEST_F(PrintoutComp, ATableIsSortedAfreshWithItsZoneLinesAndMarks) {
  league_.sort_block = SORT_HOME;  // as a screen last left it
  const std::vector<std::string> lines = comp_section(print_comp_tables);
  // The report sorts by points over all for itself, and must leave the screen's choice as it found
  // it.
  EXPECT_EQ(league_.sort_block, SORT_HOME);
  ASSERT_GE(lines.size(), 14u);
  EXPECT_TRUE(starts_with(lines[1], " ") && lines[1].find(" Table") != std::string::npos) << lines[1];
  const std::string head = lines[4];
  EXPECT_EQ(head, "Pos     Team                            Pld  Won  Drn  Lst  For  Ag   Won  Drn  Lst  For  Ag   Pts");
  const std::string dashes(98, '-');
  EXPECT_EQ(lines[5], dashes);
  // By points over all: 9, 7, 5, 3; a line after the champions (one up) and before the last.
  const std::vector<std::string> rows(lines.begin() + 6, lines.begin() + 12);
  // The dashes take up rows of their own, so the clubs are in rows 0, 2, 3 and 5. One top place
  // and one bottom place put the lines at 1 and 4.
  EXPECT_EQ(rows[1], dashes);
  EXPECT_EQ(rows[4], dashes);
  struct Case {
    int row, club;
    const char* pos;
    const char* mark;
    const char* pts;
    const char* won;
  };
  for (const Case c : {Case{0, 1, "1st", "C", "9", "3"}, Case{2, 3, "2nd", "", "7", "2"},
                       Case{3, 2, "3rd", "", "5", "1"}, Case{5, 0, "4th", "R", "3", "1"}}) {
    const std::string& r = rows[static_cast<std::size_t>(c.row)];
    SCOPED_TRACE(r);
    EXPECT_EQ(cell(head, r, "Pos", 4), c.pos);
    // The mark has no heading, so a made-up head with "MK" after five blanks points cell() at
    // characters 5 and 6 of the row.
    EXPECT_EQ(cell("    " " MK", r, "MK", 2), c.mark);
    EXPECT_EQ(cell(head, r, "Team", 25), short_name(clubs_[static_cast<std::size_t>(c.club)]));
    EXPECT_EQ(cell(head, r, "Pts", 3), c.pts);
    // "Won" is in the head twice; the first one, found here, belongs to the home figures that the
    // set-up filled.
    EXPECT_EQ(cell(head, r, "Won", 3), c.won);
  }
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), (std::vector<std::string>{"", "", " "}));

  // Before the draw the stage shows only that.
  league_.class_value_1 = static_cast<int16_t>(current_date.get_day_of_year() + 1);
  league_.class_value_2 = 0;
  const std::vector<std::string> undrawn = comp_section(print_comp_tables);
  EXPECT_EQ(undrawn[6], "Draw not yet made");
  EXPECT_EQ(undrawn[7], "");
}

TEST_F(PrintoutComp, LeadersOfAStatisticOrNoStatsAvailable) {
  // The statistics exist but hold no players yet, so the section succeeds with a message under its
  // head. Statistic 2 is goals, as the last heading shows.
  const std::vector<std::string> none =
      written([&](std::FILE* f) { return print_comp_stat_leaders(record(), 2, f); });
  ASSERT_GE(none.size(), 7u);
  EXPECT_EQ(none[4], "Pos   Player                     Club                       Apps     Gls");
  EXPECT_EQ(none[5], std::string(73, '-'));
  EXPECT_EQ(none[6], "No stats available");

  std::vector<int32_t> people;
  for (int32_t s = 0; s < db_staff_count && people.size() < 3; ++s) {
    PLAYER* pl = player_data_of(&db_staff[s]);
    // The Club column needs a name, so people without a club are passed over, as are staff without
    // player data.
    if (!pl || !club_at(db_staff[s].club)) continue;
    COMP_STATS_PLAYER* e = stats_->add_player(pl, db_staff[s].id);
    e->club = db_staff[s].club;
    e->appearances = 4;
    // The size is read before the person is added, so the three get 5, 4 and 3 goals and should be
    // listed in the order in which they were added.
    e->goals = static_cast<uint8_t>(5 - people.size());
    // The unary plus makes a plain value of the id, so push_back() does not bind a reference to
    // the record's field.
    people.push_back(+db_staff[s].id);
  }
  ASSERT_EQ(people.size(), 3u);
  const std::vector<std::string> lines =
      written([&](std::FILE* f) { return print_comp_stat_leaders(record(), 2, f); });
  const std::string head = lines[4];
  const std::vector<std::string> rows = rows_of(lines, 5);
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::string& r = rows[static_cast<std::size_t>(i)];
    const STAFF* s = &db_staff[people[static_cast<std::size_t>(i)]];
    EXPECT_EQ(cell(head, r, "Pos", 4), ordinal_text(i + 1, 0));
    EXPECT_EQ(cell(head, r, "Player", 25), name_of(s, 1).substr(0, 25));
    EXPECT_EQ(cell(head, r, "Club", 25), short_name(club_at(s->club)));
    EXPECT_EQ(cell(head, r, "Gls", 5), std::to_string(5 - i));
  }

  // Without the competition's running object there is nothing to print.
  running_competitions[0] = nullptr;
  FailureLog log("missing");
  EXPECT_TRUE(written([&](std::FILE* f) { return print_comp_stat_leaders(record(), 2, f); }, 0).empty());
  EXPECT_EQ(print_comp_report(record(), PRINT_COMP_TABLES, dir.file("comp.txt").c_str(), 0), 0);
  EXPECT_GE(log.count(), 2);
}

// What the print job received, page by page, of a report.
TEST_F(Printouts, AReportsHeadAndSectionsArePrintedWithAPageBreakAfterEach) {
  contract(0);
  const std::string path = dir.file("squad.txt");
  // The last argument decides about printing: 1 writes the file and prints it, 0 just writes it.
  ASSERT_EQ(print_club_report(club_, 0, PRINT_CLUB_SQUAD | PRINT_CLUB_FIXTURES, path.c_str(), 1), 1);
  const std::vector<std::string> lines = lines_of(file_text(path));
  ASSERT_GE(lines.size(), 5u);
  char name[200] = "", date[1000] = "";
  club_name(club_, 0, name, sizeof name, 3, 1);
  current_date.format_long_weekday_date_year(date, sizeof date, 255);
  const std::vector<std::string> head = {std::string(96, '*'), std::string(" ") + name + " - " + date,
                                         std::string(96, '*'), "", ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), head);
  EXPECT_EQ(lines[6], " Squad");
  int breaks = 0;
  // A page break is a line holding a single blank; empty lines do not count. Two sections give two
  // breaks.
  for (const std::string& l : lines) breaks += l == " ";
  EXPECT_EQ(breaks, 2);
  EXPECT_NE(index_of(lines, " 2001 Fixtures"), lines.size());

  // Printed: the fixtures begin the second page; the break at the end makes none.
  const auto& pages = last_print_pages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].front(), std::string(96, '*'));
  EXPECT_EQ(pages[1].front(), std::string(96, '='));
  EXPECT_EQ(pages[1][1], " 2001 Fixtures");
  // The breaks divide the pages and are not sent themselves, so the pages together have two lines
  // fewer than the file.
  std::size_t sent = 0;
  for (const auto& page : pages) sent += page.size();
  EXPECT_EQ(sent, lines.size() - 2) << "every line but the breaks";
  // The file is in the system's character set, the job in the game's: the values' pound
  // sign is one character on the page.
  const std::string text = file_text(path);
  // The pound sign is the bytes C2 A3 in UTF-8 and the single byte A3 in the game's set. A lone C2
  // left after the conversion would print as a stray letter.
  EXPECT_NE(text.find("\xC2\xA3"), std::string::npos);
  EXPECT_EQ(utf8_to_cp1252(text.c_str()).find("\xC2"), std::string::npos);
  bool pound = false;
  for (const std::string& l : pages[0]) pound = pound || l.find("\xA3") != std::string::npos;
  EXPECT_TRUE(pound);
  EXPECT_EQ(std::filesystem::path(last_print_file()).parent_path(), std::filesystem::path(dir.file("print")));
  EXPECT_TRUE(std::filesystem::exists(last_print_file()));

  // Written only: the file is replaced, nothing is printed.
  const std::string job = last_print_file();
  // The name of the last job is unchanged after this call, so nothing was printed. The fixtures
  // are gone from the file, so it was written anew and not added to.
  ASSERT_EQ(print_club_report(club_, 0, PRINT_CLUB_SQUAD, path.c_str(), 0), 1);
  EXPECT_EQ(last_print_file(), job);
  EXPECT_EQ(index_of(lines_of(file_text(path)), " 2001 Fixtures"), lines_of(file_text(path)).size());
}

TEST_F(Printouts, AReportWithoutANameLeavesNoFileBehind) {
  // Counts the files beginning with "printout" directly in the test's folder, without going down
  // into the print folder where the jobs are kept.
  auto temporary_files = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      n += e.path().filename().string().rfind("printout", 0) == 0;
    return n;
  };
  ASSERT_EQ(print_club_report(club_, 0, PRINT_CLUB_SQUAD, nullptr, 1), 1);
  // The pages show that the report did reach the printer, so the missing file means it was removed
  // afterwards and not that nothing was written.
  ASSERT_FALSE(last_print_pages().empty());
  EXPECT_EQ(last_print_pages()[0][0], std::string(96, '*'));
  EXPECT_EQ(temporary_files(), 0);
  EXPECT_FALSE(std::filesystem::exists("~printout.txt"));
  // A national team's report with transfers fails, and still leaves nothing.
  const CLUB* team = first_national_team();
  // The squad section alone would do, but the transfers answer 0 for a national team, and one
  // failed section makes the whole report fail.
  EXPECT_EQ(print_club_report(team, 0, PRINT_CLUB_SQUAD | PRINT_CLUB_TRANSFERS, nullptr, 1), 0);
  EXPECT_EQ(temporary_files(), 0);
  // A report that cannot be written prints nothing and keeps no half-written file.
  const std::string job = last_print_file();
  FailureLog log("unwritable");
  // Two folders are missing on this path, and the report does not make them. Further down a single
  // missing folder, "prints", is created and the report succeeds.
  EXPECT_EQ(print_club_report(club_, 0, PRINT_CLUB_SQUAD, dir.file("missing/deeper/squad.txt").c_str(), 1), 0);
  EXPECT_EQ(log.count(), 1);
  EXPECT_EQ(last_print_file(), job);
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing/deeper"))) << "only the print folder itself is made";
  // The manager's print folder is made with his first report.
  EXPECT_EQ(print_club_report(club_, 0, PRINT_CLUB_SQUAD, dir.file("prints/squad.txt").c_str(), 0), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.file("prints/squad.txt")));
  EXPECT_EQ(print_club_report(nullptr, 0, PRINT_CLUB_SQUAD, nullptr, 1), 0);
  // The same log is still open: one entry for the path that could not be written and one for the
  // missing club.
  EXPECT_EQ(log.count(), 2);
}

TEST_F(Printouts, ANamedReportStaysInThePrintFolder) {
  const std::string folder = dir.file("prints"), outside = dir.file("outside");
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(outside);
  // The link's target is not created, so this also covers a link to a file that does not exist
  // yet.
  std::filesystem::create_symlink(outside + "/report.txt", folder + "/linked.txt");
  std::filesystem::create_directory_symlink(outside, folder + "/away");
  struct Case {
    const char* chosen;
    bool kept;
  };
  // The chosen names have no ending and ".txt" is added. "/linked" therefore meets the link and is
  // refused, while "/away" becomes away.txt, an ordinary file beside the linked folder.
  // "/away/squad" would go through that folder to the outside, and "/../squad" would leave
  // directly.
  for (const Case c : {Case{"/squad", true}, Case{"/linked", false}, Case{"/away", true}, Case{"/away/squad", false},
                       Case{"/../squad", false}}) {
    std::string path;
    EXPECT_EQ(printout_path((folder + c.chosen).c_str(), folder.c_str(), &path), c.kept) << c.chosen;
  }
}

}  // namespace
