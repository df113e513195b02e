// The competition history screen over the tiny world: the Winners columns by places and
// hosts, newest first, the world's history table left untouched; the Records view's scopes
// and its record names that open their views; the record views' greyed kinds; the kept
// view and kinds of another competition opened from the title menu.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "../game/menubar_fixture.h"
#include "comp/comp_stats.h"
#include "comp/league.h"
#include "database/comp_history.h"
#include "screens/comp_history_screen.h"

namespace {

// This index ties three things together: the registry slot, the league's record_id and the comp of
// the history rows. They must agree, or the screen finds no league or no seasons.
constexpr int32_t kHistoryRecord = 0;

// The two overrides return plain fields, so a test changes the rules the screen sees by assigning
// places and hosts before it draws.
class HistoryLeague : public LEAGUE {
 public:
  int8_t history_places() override { return places; }
  bool has_host_nation() override { return hosts; }
  int8_t places = 2;
  bool hosts = false;
};

// The fixture lends the global competition registry a vector and a league of its own, and edits
// the world's shared history table in place. TearDown must therefore undo both before the next
// test.
class CompHistoryScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    league.record_id = kHistoryRecord;
    league.year = static_cast<int16_t>(current_date.get_year());
    league.stats = new COMP_STATS(&league);
    registry[kHistoryRecord] = &league;
    // Three seasons of the competition, out of order, around another's.
    saved_history.assign(db_comp_history, db_comp_history + db_comp_history_count);
    ASSERT_GE(db_comp_history_count, 4);
    // Row 2, season 1997, goes to competition 1. That leaves this competition 1998, 2000 and 1999
    // in table order, sorted neither up nor down, so newest first comes out only if the view
    // really sorts.
    const int16_t seasons[4] = {1998, 2000, 1997, 1999};
    for (int i = 0; i < 4; ++i) {
      COMP_HISTORY& h = db_comp_history[i];
      h.comp = i == 2 ? 1 : kHistoryRecord;
      h.season = seasons[i];
      for (int c = 0; c < 4; ++c) h.clubs[c] = db_clubs[c + i].id;
    }
    // Any further seasons of this competition are handed to competition 1, so it holds exactly the
    // three seasons set above, whatever the world contains.
    for (int32_t i = 4; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == kHistoryRecord) db_comp_history[i].comp = 1;
  }
  // The screen is reset while the league and the registry still exist, and only then are the
  // table, the statistics and the globals taken away.
  void TearDown() override {
    screen_manager.reset();
    std::copy(saved_history.begin(), saved_history.end(), db_comp_history);
    delete league.stats;
    league.stats = nullptr;
    running_competitions = nullptr;
    running_competition_count = 0;
    MenubarTest::TearDown();
  }
  // The view slot is written after opening and before drawing, so the draw builds that view
  // whatever the opening chose. A failed assertion here leaves only this helper, not the calling
  // test.
  void open(int32_t view) {
    ASSERT_EQ(open_competition_history_screen(comp_at(kHistoryRecord), 0), 1);
    screen_manager.set_param(COMP_HISTORY_SLOT_VIEW, view);
    draw();
  }
  // Returns the first widget with this action and value, or -1, which the tests read as not
  // offered or greyed. The index belongs to the current display, so look it up again after a draw.
  static int widget_of(int32_t action, int32_t v) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == v) return i;
    return -1;
  }
  std::vector<COMP*> registry;
  HistoryLeague league;
  std::vector<COMP_HISTORY> saved_history;
};

TEST_F(CompHistoryScreen, WinnersByPlacesAndHostsNewestFirstTheTableUntouched) {
  struct Case {
    int8_t places;
    bool hosts;
    int columns;
  };
  // The columns are the year, one for each place and one for the hosts if there are any: two
  // places without hosts give 1 + 2 = 3, three places with hosts give 1 + 3 + 1 = 5.
  for (const Case c : {Case{2, false, 3}, Case{2, true, 4}, Case{3, false, 4}, Case{3, true, 5}}) {
    SCOPED_TRACE(testing::Message() << +c.places << " " << c.hosts);
    league.places = c.places;
    league.hosts = c.hosts;
    // The copy is taken before the view is opened, so the byte comparison below catches a view
    // that sorts the world's table in place.
    const std::vector<COMP_HISTORY> before(db_comp_history, db_comp_history + db_comp_history_count);
    open(COMP_HISTORY_WINNERS);
    EXPECT_EQ(std::memcmp(before.data(), db_comp_history, before.size() * sizeof(COMP_HISTORY)), 0)
        << "the world's table keeps its order";
    EXPECT_GE(widget_text("Winners"), 0);
    EXPECT_EQ(widget_text("Hosts") >= 0, c.hosts);
    EXPECT_EQ(widget_text("Third Place") >= 0, c.places == 3);
    const int16_t area = static_cast<int16_t>(screen_manager.get_param(COMP_HISTORY_SLOT_WINNERS_AREA));
    std::vector<std::string> years;
    int widest = 0;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != area) continue;
      if (g.column == 0 && g.row > 0) years.push_back(g.text);
      widest = std::max(widest, g.column + 1);
    }
    EXPECT_EQ(years, (std::vector<std::string>{"2000", "1999", "1998"}));
    EXPECT_EQ(widest, c.columns);
  }
  // A competition that records no places has no Winners tab, but its view still draws.
  league.places = 0;
  open(COMP_HISTORY_WINNERS);
  EXPECT_LT(widget_of(COMP_HISTORY_VIEW_TAB, COMP_HISTORY_WINNERS), 0);
  EXPECT_GE(widget_text("Winners"), 0) << "the list's heading";
}

// A competition that records no places and has no seasons: no Winners tab, none lit, and
// opened on the Winners view only the headings of an empty list.
TEST_F(CompHistoryScreen, WithoutPlacesTheWinnersViewIsAnEmptyListUnderNoLitTab) {
  league.places = 0;
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == kHistoryRecord) db_comp_history[i].comp = 1;
  open(COMP_HISTORY_WINNERS);
  EXPECT_EQ(screen_manager.get_param(COMP_HISTORY_SLOT_WINNERS_COUNT), 0);
  const int16_t area = static_cast<int16_t>(screen_manager.get_param(COMP_HISTORY_SLOT_WINNERS_AREA));
  int cells = 0, headings = 0;
  for (int i = 0; i < d().guio_count; ++i) {
    const GUIO& g = d().guios[i];
    if (g.parent != area) continue;
    ++cells;
    // Row 0 is the heading row, so equal totals of cells and headings mean that nothing was drawn
    // below it.
    headings += g.row == 0;
  }
  EXPECT_EQ(cells, headings) << "no season rows";
  EXPECT_EQ(headings, 2) << "Winners and Runners-up";
  EXPECT_LT(widget_of(COMP_HISTORY_VIEW_TAB, COMP_HISTORY_WINNERS), 0);
  int lit = 0;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == COMP_HISTORY_VIEW_TAB && d().guios[i].colour3 == PIXEL_YELLOW) ++lit;
  EXPECT_EQ(lit, 0) << "the view shown has no tab";
}

TEST_F(CompHistoryScreen, ARecordNameOpensItsViewAndUnkeptKindsAreGreyed) {
  open(COMP_HISTORY_RECORDS);
  EXPECT_EQ(screen_manager.get_param(COMP_HISTORY_SLOT_SCOPE), 2) << "opens on the running edition";
  char name[300] = "";
  COMP_STATS::record_name(9, name, sizeof name);
  const int biggest = widget_of(COMP_HISTORY_RECORD, 9);
  ASSERT_GE(biggest, 0);
  EXPECT_EQ(std::string(d().guios[biggest].text), std::string("  ") + name);
  // The slot is made non-zero first, so the zero expected below proves that opening the record
  // sets the view back to its top.
  screen_manager.set_param(16 - 1, 5);  // the Results view's first visible row
  EXPECT_EQ(event(biggest), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(COMP_HISTORY_SLOT_VIEW), COMP_HISTORY_RESULTS);
  EXPECT_EQ(screen_manager.get_param(14), 9);
  EXPECT_EQ(screen_manager.get_param(15), 0) << "at its top";
  // Most Times Winner has no view.
  open(COMP_HISTORY_RECORDS);
  EXPECT_EQ(event(widget_of(COMP_HISTORY_RECORD, 1)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(COMP_HISTORY_SLOT_VIEW), COMP_HISTORY_RECORDS);
  // Most Team Points is kept only by a domestic division: greyed in the Teams view.
  open(COMP_HISTORY_TEAMS);
  const bool kept = league.stats->is_record_kept(2);
  EXPECT_EQ(widget_of(8, 2) >= 0, kept);
  EXPECT_GE(widget_of(8, 3), 0);
  struct Kind {
    int kind, view, slot;
  };
  // Kind 1 has view 0, meaning none, so its slot is not compared. The others give the view and the
  // slot that holds its chosen kind, as record 9 above landed in slot 14.
  for (const Kind k : {Kind{1, 0, 0}, Kind{2, 6, 20}, Kind{8, 3, 11}, Kind{10, 4, 14}, Kind{14, 5, 17}, Kind{22, 7, 23}}) {
    int s = 0;
    EXPECT_EQ(record_kind_view(k.kind, &s), k.view) << k.kind;
    if (k.view) EXPECT_EQ(s, k.slot) << k.kind;
  }
}

TEST_F(CompHistoryScreen, AnotherCompetitionKeepsTheViewAndKinds) {
  open(COMP_HISTORY_SEQUENCES);
  screen_manager.set_param(17, 13);
  screen_manager.set_param(COMP_HISTORY_SLOT_SCOPE, 1);
  screen_manager.pending_action = COMP_HISTORY_OPEN;
  // Competition 1 has a null registry entry, so this also checks that the screen opens and draws
  // for a competition with no running league.
  ASSERT_EQ(open_competition_history_screen(comp_at(1), 1), 1);
  EXPECT_EQ(screen_manager.get_param(COMP_HISTORY_SLOT_COMP), 1);
  EXPECT_EQ(screen_manager.get_param(COMP_HISTORY_SLOT_VIEW), COMP_HISTORY_SEQUENCES);
  EXPECT_EQ(screen_manager.get_param(17), 13);
  EXPECT_EQ(screen_manager.get_param(COMP_HISTORY_SLOT_SCOPE), 1);
  EXPECT_EQ(screen_manager.get_param(23), 15) << "the defaults stand where nothing was chosen";
  draw();
}

}  // namespace
