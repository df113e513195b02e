// The competition screen over the tiny world with a league of its own: the table tab's
// label by make-up, the tabs and the views they fall back from, the table with its zone
// lines, markers and drawn column, the home record drawn from a copy, the split season's
// played count, the entrant and average lists and the team and player statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "comp/comp_records.h"
#include "comp/comp_stats.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/player.h"
#include "platform/font.h"
#include "news/news.h"
#include "news/news_item.h"
#include "comp/cup.h"
#include "screens/comp_lists_view.h"
#include "screens/comp_screens.h"
#include "screens/comp_stats_view.h"
#include "screens/cup_draw_view.h"
#include "screens/league_progress.h"
#include "screens/league_table_view.h"
#include "screens/officials_view.h"
#include "screens/screen_objects.h"
#include "support/scoped_env.h"

namespace {

constexpr int32_t kRecord = 0;  // the Ardenian Premier League

// A league whose calendar is the rounds it was given.
class ScreenLeague : public LEAGUE {
 public:
  // Each call builds a fresh calendar from the current rounds and hands it to the caller, whatever
  // stage is asked for. A test can therefore edit the calendar member and see the change at the
  // next draw.
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t) override {
    auto c = std::make_unique<STAGE_CALENDAR>();
    c->league = true;
    c->league_rounds = calendar;
    return c;
  }
};

// The common base of the cup, date and statistics fixtures below. The registry and the league live
// in the fixture while the globals only point at them, and clubs holds pointers into the world's
// own club table.
class CompScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    ASSERT_GT(db_comp_count, 3);
    // Some tests point these global indices at the test's own competition to switch on its special
    // rules. They are kept here so that TearDown can put them back for the tests that follow.
    saved_intertoto = idx::INTER_TOTO_CUP;
    saved_finnish = idx::FINNISH_FIRST_DIVISION;
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    // The first four club sides are taken in database order and national teams are passed over.
    // Expected orders throughout the tests are written as positions in this vector, so its order
    // matters.
    for (int32_t c = 0; c < db_club_count && clubs.size() < 4; ++c)
      if (!is_national_team(&db_clubs[c])) clubs.push_back(&db_clubs[c]);
    ASSERT_EQ(clubs.size(), 4u);
    make_league(league, kRecord);
  }
  void TearDown() override {
    screen_manager.reset();
    running_competitions = nullptr;
    running_competition_count = 0;
    idx::INTER_TOTO_CUP = saved_intertoto;
    idx::FINNISH_FIRST_DIVISION = saved_finnish;
    MenubarTest::TearDown();
  }

  // Four clubs, one up and one down, six rounds; the table's rows out of order: the
  // fourth club leads over all, the second at home.
  void make_league(LEAGUE& l, int32_t record) {
    // Nothing here is tied to the fixture's own league: a test may build a second one under
    // another record, and both then stand in the registry.
    l.record_id = record;
    l.year = static_cast<int16_t>(current_date.get_year());
    l.team_count = 4;
    for (int i = 0; i < 4; ++i) l.set_table_row(i, clubs[static_cast<std::size_t>(i)], 0);
    for (int r = 0; r < 6; ++r) {
      ROUND_RECORD round = empty_round_record();
      // The six rounds fall a week apart, on days 10, 17, 24, 31, 38 and 45 of the year.
      round.day = static_cast<int16_t>(10 + 7 * r);
      l.calendar.push_back(round);
    }
    l.calendar_count = 6;
    l.round_count = 2;  // six matches a club: the season is under way
    l.match_rounds = 6;
    l.top_places = 1;
    l.bottom_places = 1;
    // The two sets of points rank the clubs differently. Overall 3, 5, 7, 9 gives the order 3, 2,
    // 1, 0, while at home 3, 6, 1, 2 gives 1, 0, 3, 2, so a view that used the wrong block would
    // show.
    const int overall[4] = {3, 5, 7, 9}, home[4] = {3, 6, 1, 2};
    for (int i = 0; i < 4; ++i) {
      TABLE_ROW& row = *l.get_table_row(i);
      row.overall.played = 3;
      row.overall.points = static_cast<int16_t>(overall[i]);
      row.home.played = 2;
      row.home.points = static_cast<int16_t>(home[i]);
      row.outcome = ROW_OUTCOME_NONE;
    }
    registry[static_cast<std::size_t>(record)] = &l;
  }

  static int32_t slot(int s) { return screen_manager.get_param(s); }
  static void set(int s, int32_t v) { screen_manager.set_param(s, v); }
  static int widget_of(int32_t action, int32_t v) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == v) return i;
    return -1;
  }
  // The tabs are picked out by action number, which works because their actions form one run from
  // COMP_TAB to COMP_HISTORY_TAB. They come back in display order, so the front one is the table's
  // own tab.
  static std::vector<std::string> tab_texts() {
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action >= COMP_TAB && d().guios[i].action <= COMP_HISTORY_TAB) out.push_back(d().guios[i].text);
    return out;
  }
  // The widgets of the table: those of the area that holds the "Pld" heading, row by row.
  static std::vector<std::vector<const GUIO*>> table_rows() {
    // The table is found through its "Pld" heading, so with no table on display the result is
    // empty. The pointers returned lead into the display's widget list and should not be kept over
    // a redraw.
    const int pld = widget_text("Pld");
    std::vector<std::vector<const GUIO*>> rows;
    if (pld < 0) return rows;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != d().guios[pld].parent) continue;
      // The vector grows to the highest row number met, so the index is the widget's row. A row
      // without widgets would stay as an empty entry and still count in the size.
      if (static_cast<std::size_t>(g.row) >= rows.size()) rows.resize(static_cast<std::size_t>(g.row) + 1);
      rows[static_cast<std::size_t>(g.row)].push_back(&g);
    }
    return rows;
  }
  // The club names of the table's rows, in order.
  static std::vector<int32_t> table_clubs() {
    // Only club links in column 2 count as names, so the heading, the zone lines and links in
    // other columns drop out. What remains is the order as drawn, to set against own_order.
    std::vector<int32_t> out;
    for (const auto& row : table_rows())
      for (const GUIO* g : row)
        if (g->action == LINK_CLUB && g->column == 2) out.push_back(g->user_value2);
    return out;
  }
  // Reads the league's rows directly, not the display. Comparing it before and after a draw shows
  // whether a view has disturbed the league itself.
  std::vector<int32_t> own_order() const {
    std::vector<int32_t> out;
    for (int i = 0; i < league.team_count; ++i) out.push_back(int32_t{league.rows[i].club});
    return out;
  }
  // The default of -2 leaves the choice of stage to the screen, which settles on -1 for this
  // league. The last argument of 0 starts afresh, where 1 would keep the view of the earlier
  // opening.
  void open(int32_t stage = -2) {
    ASSERT_EQ(open_competition_screen(comp_at(kRecord), stage, -2, 0), 1);
    draw();
  }

  std::vector<COMP*> registry;
  std::vector<CLUB*> clubs;
  ScreenLeague league;
  int32_t saved_intertoto = -1, saved_finnish = -1;
};

TEST(CompTableTab, LabelFollowsTheMakeUp) {
  struct Case {
    int leagues, rounds;
    const char* label;
  };
  // Cup rounds alone read "Draw" for one and "Rounds" for more, and league stages alone read
  // "Table" or "Tables". Any mix of the two reads "Stages", even one of each.
  for (const Case c : {Case{0, 1, "Draw"}, Case{0, 2, "Rounds"}, Case{1, 0, "Table"}, Case{2, 0, "Tables"},
                       Case{1, 1, "Stages"}, Case{3, 4, "Stages"}}) {
    COMP_MAKEUP m;
    m.league_stages = c.leagues;
    m.cup_rounds = c.rounds;
    EXPECT_STREQ(comp_table_tab_template(m), c.label) << c.leagues << " " << c.rounds;
  }
}

TEST_F(CompScreen, ALeagueShowsItsTableAndTheTabsItsMakeUpOffers) {
  open();
  EXPECT_EQ(current_draw(), draw_competition_screen);
  EXPECT_EQ(slot(COMP_SLOT_STAGE), -1) << "the current stage is the league itself";
  const std::vector<std::string> tabs = tab_texts();
  EXPECT_EQ(tabs.front(), "Table");
  for (const char* t : {"Results", "Fixtures", "Schedule", "History"})
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), t), tabs.end()) << t;
  // The base fixture gives the league no statistics, entrants or averages. The entrants test
  // further down adds some and gets its Seedings or Qualifiers tab.
  for (const char* t : {"Team Stats", "Player Stats", "Qualifiers", "Seedings", "Average Points", "Awards"})
    EXPECT_EQ(std::find(tabs.begin(), tabs.end(), t), tabs.end()) << t;
  EXPECT_GE(widget_text("Ardenian Premier League"), 0);
  EXPECT_GE(widget_of(COMP_PRINT, COMP_PRINT_TABLES), 0) << "Table is active with a league stage";
  EXPECT_LT(widget_of(COMP_PRINT, COMP_PRINT_ALL), 0) << "the statistics' entries are greyed";
  expect_labels_fit("comp_table");
}

TEST_F(CompScreen, AKeptViewWithoutItsTabFallsBackButTheRefereesViewDoesNot) {
  struct Case {
    int32_t view, shown;
  };
  for (const Case c : {Case{COMP_VIEW_TEAM_STATS, COMP_VIEW_TABLE}, Case{COMP_VIEW_PLAYER_STATS, COMP_VIEW_TABLE},
                       Case{COMP_VIEW_SEEDINGS, COMP_VIEW_TABLE}, Case{COMP_VIEW_REFEREE_STATS, COMP_VIEW_REFEREE_STATS},
                       Case{COMP_VIEW_SCHEDULE, COMP_VIEW_SCHEDULE}}) {
    SCOPED_TRACE(c.view);
    // The first opening starts afresh, the view is then forced, and the second opening with 1 must
    // carry it over. The fallback belongs to the draw, so the slot is read both before and after
    // drawing.
    ASSERT_EQ(open_competition_screen(comp_at(kRecord), -2, -2, 0), 1);
    set(COMP_SLOT_VIEW, c.view);
    ASSERT_EQ(open_competition_screen(comp_at(kRecord), -2, -2, 1), 1);
    EXPECT_EQ(slot(COMP_SLOT_VIEW), c.view) << "the view is kept";
    draw();
    EXPECT_EQ(slot(COMP_SLOT_VIEW), c.shown);
  }
}

TEST_F(CompScreen, TheIntertotoCupHasNoHistoryTab) {
  // The special case goes by the competition's index, so pointing the index at this league is
  // enough. TearDown restores it.
  idx::INTER_TOTO_CUP = kRecord;
  open();
  const std::vector<std::string> tabs = tab_texts();
  EXPECT_EQ(std::find(tabs.begin(), tabs.end(), "History"), tabs.end());
}

TEST_F(CompScreen, AGroupOfFourShowsSevenRowsAndItsFixtures) {
  open();
  const auto rows = table_rows();
  // With one club promoted and one relegated the rows run: 0 heading, 1 leader, 2 line, 3 and 4
  // the middle clubs, 5 line, 6 last club.
  ASSERT_EQ(rows.size(), 7u) << "heading, four clubs and two zone lines";
  // The lines follow the promoted club and go before the relegated one, in yellow, all
  // the way across while every club fits.
  for (const std::size_t r : {2u, 5u}) {
    ASSERT_EQ(rows[r].size(), 1u) << r;
    EXPECT_EQ(rows[r][0]->colour1, PIXEL_YELLOW);
    EXPECT_EQ(rows[r][0]->x1, 778);
  }
  EXPECT_EQ(table_clubs(), (std::vector<int32_t>{int32_t{clubs[3]->id}, int32_t{clubs[2]->id}, int32_t{clubs[1]->id}, int32_t{clubs[0]->id}}));
  // With four clubs the scrolling area is the fixture list and not the table. The test with nine
  // clubs shows the opposite case.
  EXPECT_NE(slot(COMP_SLOT_LIST_AREA), d().guios[widget_text("Pld")].parent) << "the fixture list scrolls";
  EXPECT_GE(widget_of(COMP_POSITION, int32_t{clubs[3]->id}), 0) << "a position opens the club's progress";
  EXPECT_GE(widget_text("1st"), 0);
}

TEST_F(CompScreen, ZonesFollowThePlacesOfTheLeague) {
  struct Case {
    int8_t top, top_playoff, bottom_playoff, bottom;
    int16_t flags;
    std::vector<int> lines;
  };
  // Each line gives the number of clubs above it in a league of 20. In the last case these are 2
  // promoted, 2 + 4 = 6 with the play-off places, 20 - 3 - 1 = 16 before the lower play-off place
  // and 20 - 3 = 17 before the relegated.
  const std::vector<Case> cases = {
      {0, 0, 0, 0, LEAGUE_CHAMPIONS, {1}},
      {0, 0, 0, 0, 0, {}},
      {2, 0, 0, 3, 0, {2, 17}},
      {2, 4, 1, 3, 0, {2, 6, 16, 17}},
  };
  for (const Case& c : cases) {
    LEAGUE l;
    l.team_count = 20;
    l.top_places = c.top;
    l.top_playoff_places = c.top_playoff;
    l.bottom_playoff_places = c.bottom_playoff;
    l.bottom_places = c.bottom;
    l.league_flags = c.flags;
    std::vector<int> got;
    for (const auto& line : league_zones(l).lines) got.push_back(line.before);
    EXPECT_EQ(got, c.lines);
  }
}

TEST_F(CompScreen, TheDrawnColumnAndTheMarkersReadTheLeaguesRules) {
  struct Case {
    int16_t rules;
    const char* heading;
  };
  // The shoot-out heading wins when both rules are set, so that case must carry both flags.
  // Penalties alone give "Pen", and neither gives the plain drawn column.
  for (const Case c : {Case{TIE_RULE_SHOOT_OUT | TIE_RULE_PENALTIES, "SOW"}, Case{TIE_RULE_PENALTIES, "Pen"},
                       Case{0, "Drn"}}) {
    league.fixture_rules = c.rules;
    open();
    EXPECT_GE(widget_text(c.heading), 0) << c.heading;
  }
  // These are the league's own rows, stored in reverse of the drawn order. Row 3 leads and is
  // drawn at 1, row 2 is drawn at 3 below the zone line, and row 0 is drawn last at 6.
  league.get_table_row(3)->outcome = ROW_CHAMPIONS;
  league.get_table_row(2)->outcome = 4;
  league.get_table_row(0)->outcome = ROW_RELEGATED;
  open();
  const auto rows = table_rows();
  // The fallback text tells a missing marker cell from an empty one: outcome 4 must still have its
  // cell, with no text in it.
  auto marker = [&](std::size_t r) {
    for (const GUIO* g : rows[r])
      if (g->column == 1) return std::string(g->text);
    return std::string("(none)");
  };
  EXPECT_EQ(marker(1), "C");
  EXPECT_EQ(marker(3), "") << "outcome 4 has no marker";
  EXPECT_EQ(marker(6), "R");
}

// The view sorts a copy: the league keeps its own order, block and positions, so its next
// overall sort writes the positions a run without the view writes.
TEST_F(CompScreen, TheHomeRecordIsSortedInACopy) {
  // The twin gets the same clubs and points but is never shown. Its sort is the measure of what
  // the viewed league should produce.
  ScreenLeague twin;
  make_league(twin, 1);
  const std::vector<int32_t> before = own_order();
  open();
  ASSERT_EQ(event(widget_of(COMP_TABLE_KIND, SORT_HOME)), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_GE(widget_text("League Table (Home Record)"), 0);
  EXPECT_EQ(table_clubs(), (std::vector<int32_t>{int32_t{clubs[1]->id}, int32_t{clubs[0]->id}, int32_t{clubs[3]->id}, int32_t{clubs[2]->id}}));
  EXPECT_EQ(own_order(), before);
  EXPECT_EQ(league.sort_block, SORT_OVERALL);
  // Both leagues are sorted only now, after the home view was drawn from one of them. Had the view
  // sorted the league's own rows or changed its positions, the two could differ here.
  league.sort_table();
  twin.sort_table();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(int32_t{league.rows[i].club}, int32_t{twin.rows[i].club});
    EXPECT_EQ(+league.rows[i].position, +twin.rows[i].position);
  }
  shot("comp_home_record");
}

TEST_F(CompScreen, TheSplitSeasonAddsItsFirstPartToThePlayedCount) {
  struct Case {
    int32_t stage, kind;
    int extra;
  };
  // The added matches apply only to the competition this index names, and only in its later
  // stages. Stage 2 adds 18 to the overall count, stage 3 adds 9 at home and 9 away, and stage 1
  // and the league itself add nothing.
  idx::FINNISH_FIRST_DIVISION = kRecord;
  for (const Case c : {Case{2, SORT_OVERALL, 18}, Case{3, SORT_HOME, 9}, Case{3, SORT_AWAY, 9}, Case{1, SORT_OVERALL, 0},
                       Case{-1, SORT_OVERALL, 0}})
    EXPECT_EQ(league_played_extra(league, c.stage, c.kind), c.extra) << c.stage << " " << c.kind;
  idx::FINNISH_FIRST_DIVISION = kRecord + 1;
  EXPECT_EQ(league_played_extra(league, 2, SORT_OVERALL), 0);
}

TEST_F(CompScreen, ALeagueOfNineShowsNoFixtureList) {
  // The four-row table is freed before the team count changes, and the loop below then fills a new
  // one of nine rows.
  league.free_table();
  // The first four clubs stay where they are and new ones are added behind them. The search keeps
  // a club from entering the table twice.
  for (int32_t c = 0; c < db_club_count && clubs.size() < 9; ++c)
    if (!is_national_team(&db_clubs[c]) && std::find(clubs.begin(), clubs.end(), &db_clubs[c]) == clubs.end())
      clubs.push_back(&db_clubs[c]);
  if (clubs.size() < 9) GTEST_SKIP() << "the world holds fewer than nine clubs";
  league.team_count = 9;
  for (int i = 0; i < 9; ++i) league.set_table_row(i, clubs[static_cast<std::size_t>(i)], 0);
  open();
  // Without a fixture list the table's own area takes the scrolling slot, so the two areas are the
  // same one.
  EXPECT_EQ(slot(COMP_SLOT_LIST_AREA), d().guios[widget_text("Pld")].parent);
}

TEST_F(CompScreen, AFixtureDateOpensTheResultsOrTheFixturesOfItsDay) {
  open();
  ASSERT_EQ(table_view_event(-1, COMP_FIXTURE_DATE, 0), 0) << "no fixture list holds it";
  set(COMP_SLOT_VIEW, COMP_VIEW_TABLE);
  // A selector value is (stage + 1) x 1000 + round. The value 3 therefore means stage -1, the
  // competition itself, and round 3; 1003 would be round 3 of stage 0.
  ASSERT_EQ(table_view_event(-1, COMP_STAGE, 0 * 1000 + 3), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(COMP_SLOT_STAGE), -1);
  EXPECT_EQ(slot(COMP_SLOT_ROUND), 3);
  EXPECT_EQ(slot(COMP_SLOT_TABLE_KIND), SORT_OVERALL);
}

}  // namespace

namespace {

constexpr int32_t kCupRecord = 3;  // the Continental Cup

// A cup of 16 teams: a first round of 8 ties drawn and not revealed, quarter-finals, a
// third-place play-off and a final.
class TestCup : public CUP {
 public:
  ~TestCup() override { free_edition(); }
};

// Adds a hand-built cup to the base fixture and registers it beside the league. Tests then change
// its ties, states and counts directly and watch how the draw view answers.
class CupDraw : public CompScreen {
 protected:
  void SetUp() override {
    CompScreen::SetUp();
    // The automatic draw test expects its first idle call to step at once, so no waiting period
    // may be carried over from an earlier test.
    reset_cup_draw_timer();
    cup.record_id = kCupRecord;
    cup.scope = SCOPE_NATION_CLUBS;
    cup.round_count = 4;
    cup.rounds = new CUP_ROUND[4]();
    // The play-off stands at index 2, before the final at index 3. The selector test relies on
    // that order.
    const int16_t codes[4] = {10, ROUND_QUARTER_FINAL, ROUND_THIRD_PLACE, ROUND_FINAL};
    const int16_t ties[4] = {8, 4, 1, 1};
    for (int r = 0; r < 4; ++r) {
      cup.rounds[r].round_code = codes[r];
      cup.rounds[r].round_index = static_cast<int16_t>(r);
      cup.rounds[r].tie_count = ties[r];
      cup.rounds[r].legs = 1;
    }
    cup.rounds[0].new_entrants = 16;
    // The tie table is allocated once the rounds have their tie counts, and the loops below index
    // it by round and then by tie up to those same counts.
    ASSERT_TRUE(cup.allocate_tie_table());
    cup.team_count = 16;
    cup.cup_teams = new CUP_TEAM[16]();
    // Sixteen teams share the four clubs in turn. Ties name teams by their index in this list and
    // not by club, so the repeated clubs do not confuse the draw.
    for (int k = 0; k < 16; ++k) cup.cup_teams[k].club = clubs[static_cast<std::size_t>(k % 4)]->id;
    for (int r = 0; r < 4; ++r)
      for (int t = 0; t < ties[r]; ++t) {
        CUP_TIE& tie = cup.tie_table[r][t];
        // The later rounds' places as their feeders' winners would fill them.
        tie.team_a = static_cast<int16_t>(4 * t);
        // Tie t is fed by ties 2t and 2t + 1 of the round before, and takes the first team of
        // each. Quarter-final 3 gets teams 12 and 14 that way. The first round's pairs are written
        // over by the next loop.
        tie.team_b = static_cast<int16_t>(4 * t + 2);
        tie.feeder_tie_a = tie.feeder_tie_b = tie.feeder_round_a = tie.feeder_round_b = -1;
        for (CUP_MATCH_RESULT& m : tie.matches) std::memset(m.bytes, FIXTURE_NO_RESULT, sizeof m.bytes);
      }
    // The first round pairs neighbours, from 0 and 1 up to 14 and 15. The ties are drawn but not
    // yet shown, so all sixteen teams are still to be revealed.
    for (int t = 0; t < 8; ++t) {
      CUP_TIE& tie = cup.tie_table[0][t];
      tie.team_a = static_cast<int16_t>(2 * t);
      tie.team_b = static_cast<int16_t>(2 * t + 1);
      tie.state = CUP_TIE_DRAWN;
    }
    cup.drawn_rounds = 1;
    registry[kCupRecord] = &cup;
  }
  void open_cup() {
    ASSERT_EQ(open_competition_screen(comp_at(kCupRecord), -2, -2, 0), 1);
    draw();
  }
  // The line is found by its wording, because the number in front changes with each step. The
  // fallback text stands for a display without a count.
  static std::string count_text() {
    for (int i = 0; i < d().guio_count; ++i)
      if (std::string(d().guios[i].text).find("teams to draw") != std::string::npos) return d().guios[i].text;
    return "(none)";
  }
  // Finds the button on the current display, presses it and redraws, so the caller can check the
  // new text and slots at once. The return value is the event's own, from before the redraw.
  int use(int32_t action) {
    const int w = widget(action);
    EXPECT_GE(w, 0) << action;
    const int r = event(w);
    draw();
    return r;
  }
  TestCup cup;
};

TEST_F(CupDraw, TheButtonsStepTheDrawTeamByTeamOrAllAtOnce) {
  open_cup();
  EXPECT_EQ(slot(COMP_SLOT_ROUND), 0) << "the latest drawn round";
  EXPECT_EQ(tab_texts().front(), "Draw");
  EXPECT_EQ(count_text(), " 16 teams to draw");
  EXPECT_EQ(slot(COMP_SLOT_DRAW_TIE), -1);
  // The first press shows one team of tie 0: the tie is held, the count falls from 16 to 15 and
  // the open-tie slot becomes 1. The second press completes the tie, so the count is 14 and the
  // slot returns to 0.
  EXPECT_EQ(use(COMP_DRAW_NEXT), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+cup.tie_table[0][0].state, CUP_TIE_HELD);
  EXPECT_EQ(count_text(), " 15 teams to draw");
  EXPECT_EQ(slot(COMP_SLOT_DRAW_TIE), 0);
  EXPECT_EQ(slot(COMP_SLOT_DRAW_OPEN_TIE), 1);
  use(COMP_DRAW_NEXT);
  EXPECT_EQ(count_text(), " 14 teams to draw");
  EXPECT_EQ(slot(COMP_SLOT_DRAW_OPEN_TIE), 0);
  // The draw is half-way here, with one tie complete and seven untouched. The button has to finish
  // from that point and leave all eight ties issued.
  use(COMP_DRAW_ALL);
  for (int t = 0; t < 8; ++t) EXPECT_EQ(+cup.tie_table[0][t].state, CUP_TIE_ISSUED) << t;
  EXPECT_EQ(count_text(), " 0 teams to draw");
  EXPECT_EQ(widget(COMP_DRAW_NEXT), -1) << "a complete draw greys its buttons";
  EXPECT_EQ(slot(COMP_SLOT_DRAWING), 0);
  shot("comp_cup_draw");
}

TEST_F(CupDraw, TheAutomaticDrawStepsOnceEachPeriodOfTheGamesClock) {
  open_cup();
  use(COMP_AUTO_DRAW);
  ASSERT_EQ(slot(COMP_SLOT_AUTO_DRAW), 1);
  // An idle call, with no widget, drives the automatic draw. The first one steps at once; the next
  // finds the period still running and does nothing until the clock is moved on.
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(count_text(), " 15 teams to draw");
  EXPECT_EQ(event(-1), 0) << "not yet 1.5 seconds";
  headless::set_clock(100000 + 1500);
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(count_text(), " 14 teams to draw");
}

TEST_F(CupDraw, AStepMadeElsewhereIsShownAtTheNextIdleCall) {
  open_cup();
  EXPECT_EQ(event(-1), 0) << "nothing moved";
  // The cup is changed behind the view's back, with no button pressed. The idle call must notice
  // that the tie after the one shown has moved and ask for a redraw.
  cup.tie_table[0][0].state = CUP_TIE_HELD;  // another seat's step
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  // Standing at the round's last complete tie, there is no tie after it to look at.
  set(COMP_SLOT_DRAW_TIE, 7);
  set(COMP_SLOT_DRAW_OPEN_TIE, 0);
  EXPECT_EQ(event(-1), 0);
  set(COMP_SLOT_DRAW_TIE, 40);  // a forged slot names no tie
  set(COMP_SLOT_DRAW_OPEN_TIE, 1);
  EXPECT_EQ(event(-1), 0);
}

TEST_F(CupDraw, ByesAreTheEnteredTeamsOutsideTheRoundsTies) {
  // Seven ties for sixteen entrants: the last two teams wait for the next round.
  cup.rounds[0].tie_count = 7;
  // Seven ties use the entrants 0 to 13, so 14 and 15 are left over. A team that is already out is
  // dropped from the list, as the next lines show.
  EXPECT_EQ(cup_bye_teams(cup, 0), (std::vector<int16_t>{14, 15}));
  cup.cup_teams[15].status = CUP_TEAM_OUT;
  EXPECT_EQ(cup_bye_teams(cup, 0), (std::vector<int16_t>{14}));
  // More entrants than teams reads no team past the list.
  cup.rounds[0].new_entrants = 40;
  // The count says 40 but there are 16 teams, so the search ends at team 15, and that one is
  // already out.
  EXPECT_EQ(cup_bye_teams(cup, 0), (std::vector<int16_t>{14}));
  open_cup();
  EXPECT_LT(widget_text("Teams given bye"), 0) << "not while the draw is open";
  use(COMP_DRAW_ALL);
  EXPECT_GE(widget_text("Teams given bye"), 0);
}

TEST_F(CupDraw, TheThirdPlacePlayOffHasNoButtonsAndComesBeforeTheFinalInTheSelector) {
  cup.current_round = 3;
  cup.drawn_rounds = 4;
  cup.rounds[0].new_entrants = 16;
  for (int r = 0; r < 4; ++r)
    for (int t = 0; t < cup.rounds[r].tie_count; ++t) cup.tie_table[r][t].state = CUP_TIE_ISSUED;
  open_cup();
  EXPECT_EQ(tab_texts().front(), "Rounds");
  std::vector<int32_t> entries;
  // Entries are taken in display order, which is the point of the test: the play-off's value 2 has
  // to come before the final's value 3.
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == COMP_STAGE) entries.push_back(d().guios[i].user_value2);
  EXPECT_EQ(entries, (std::vector<int32_t>{0, 1, 2, 3})) << "(stage + 1) x 1000 + round: the play-off, then the final";
  ASSERT_EQ(table_view_event(-1, COMP_STAGE, 2), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(widget(COMP_DRAW_NEXT), -1);
  EXPECT_EQ(count_text(), "(none)");
}

}  // namespace

namespace {

// The league's matches in a fixture store of this year: played on days 20, 27 and 34,
// unplayed on 41.
class CompDates : public CompScreen {
 protected:
  // The year is fixed first because the date, the league and the store all use it. The active
  // groups are numbered before the store is built, and their old count is kept for TearDown.
  void SetUp() override {
    CompScreen::SetUp();
    year = 2001;
    // Day 45 lies between the matches: those the tests put on days 20, 27 and 34 are behind it and
    // those on day 50 are still to come.
    current_date.set(45, year);
    league.year = static_cast<int16_t>(year);
    saved_groups = active_group_count;
    number_active_groups();
    store = new FIXTURE_MANAGER(year, nullptr, 1);
  }
  // The global pointer is cleared after the store is deleted and before the base fixture finishes,
  // so nothing after this point can reach the freed store.
  void TearDown() override {
    delete store;
    fixture_manager = nullptr;
    active_group_count = saved_groups;
    CompScreen::TearDown();
  }
  // One goals value serves both sides, so a 2 reads as two all. Special values pass the same way:
  // FIXTURE_NO_RESULT leaves the match unplayed, and 254 and 253 make it postponed or abandoned.
  // The stage of -1 places it in the league itself.
  FIXTURE add(int day, int home, int away, int goals, int16_t round_code = 0, int16_t round_index = 0) {
    FIXTURE f = new_fixture();
    f.comp_id = kRecord;
    f.stage = -1;
    f.home_id = clubs[static_cast<std::size_t>(home)]->id;
    f.away_id = clubs[static_cast<std::size_t>(away)]->id;
    f.day = static_cast<int16_t>(day);
    f.year = static_cast<int16_t>(year);
    f.round_code = round_code;
    f.round_index = round_index;
    f.home_first_team = f.away_first_team = 1;
    f.home_goals = f.away_goals = static_cast<uint8_t>(goals);
    EXPECT_TRUE(store->add_fixture(&f, 1));
    return f;
  }
  void open_view(int32_t view) {
    ASSERT_EQ(open_competition_screen(comp_at(kRecord), -2, -2, 0), 1);
    set(COMP_SLOT_VIEW, view);
    draw();
  }
  // A missing button must not reach event, where -1 means an idle call, so the helper reports the
  // failure and returns 0.
  int use(int32_t action) {
    const int w = widget(action);
    EXPECT_GE(w, 0) << action;
    if (w < 0) return 0;
    const int r = event(w);
    draw();
    return r;
  }
  // The score cells of the list, in order.
  static std::vector<std::string> scores() {
    // The list's area number is kept in the slot after its first row. Column 4 of that area holds
    // the scores, and the same column of other areas is left out.
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].column == 4 && d().guios[i].parent == slot(COMP_SLOT_RESULTS_FIRST_ROW + 1))
        out.push_back(d().guios[i].text);
    return out;
  }
  ScopedEnv temp_env{"KV3_TEMP", dir.path()};
  int year = 0;
  int8_t saved_groups = 0;
  FIXTURE_MANAGER* store = nullptr;
};

TEST_F(CompDates, ResultsBeforeAnyMatchSayNoneHaveBeenPlayed) {
  open_view(COMP_VIEW_RESULTS);
  const int none = widget_text("No matches have been played.");
  ASSERT_GE(none, 0);
  const GUIO& shown = d().guios[none];
  // Finding the text is not enough, since a row of no height would still hold it. The check wants
  // a real height that lies wholly inside the message's own area.
  EXPECT_TRUE(shown.y1 > shown.y0 && shown.y0 >= d().areas[shown.parent].y0 && shown.y1 <= d().areas[shown.parent].y1)
      << "the message lies in a row of its box: " << shown.y0 << "-" << shown.y1;
  // With no results to show the year slot reads 1 and not the season's year, and the button to
  // earlier dates is missing as well.
  EXPECT_EQ(slot(COMP_SLOT_RESULTS_YEAR), 1);
  EXPECT_LT(widget_text("<< Date"), 0);
  set(COMP_SLOT_VIEW, COMP_VIEW_FIXTURES);
  draw();
  EXPECT_GE(widget_text("No fixtures have been scheduled."), 0);
}

TEST_F(CompDates, ResultsPageBackAndForthBetweenTheDaysWithResults) {
  add(20, 0, 1, 1);
  add(27, 2, 3, 2);
  add(34, 0, 2, 3);
  // The day 50 match has no result, so the Results view must stop at day 34 and offer no later
  // date. The Fixtures view finds the same match at the end of the test.
  add(50, 1, 3, FIXTURE_NO_RESULT);
  open_view(COMP_VIEW_RESULTS);
  EXPECT_EQ(slot(COMP_SLOT_RESULTS_DAY), 34) << "the latest day with results";
  EXPECT_LT(widget(COMP_RESULTS_NEXT), 0) << "no later results";
  EXPECT_EQ(use(COMP_RESULTS_BACK), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(COMP_SLOT_RESULTS_DAY), 27);
  EXPECT_GE(widget(COMP_RESULTS_NEXT), 0);
  use(COMP_RESULTS_BACK);
  EXPECT_EQ(slot(COMP_SLOT_RESULTS_DAY), 20);
  EXPECT_LT(widget(COMP_RESULTS_BACK), 0) << "the first day with results";
  use(COMP_RESULTS_NEXT);
  EXPECT_EQ(slot(COMP_SLOT_RESULTS_DAY), 27);
  // Going forward from 20 to 27 leaves day 20 behind, and the view keeps it as the previous date
  // with its year.
  EXPECT_EQ(slot(COMP_SLOT_RESULTS_PREV_YEAR), year) << "the day left is the previous one, no search needed";
  EXPECT_EQ(scores(), std::vector<std::string>{"2    :    2"});
  set(COMP_SLOT_VIEW, COMP_VIEW_FIXTURES);
  draw();
  EXPECT_EQ(slot(COMP_SLOT_FIXTURES_DAY), 50);
  EXPECT_GE(widget_text("v"), 0);
  shot("comp_fixtures");
}

TEST_F(CompDates, PostponedAndAbandonedMatchesReadTheirLetters) {
  // The values 254 and 253 stand in the goals of both sides and are shown as P and A. The cells
  // are sorted before comparing because the order of two matches on one day is not under test.
  add(34, 0, 1, 254);
  add(34, 2, 3, 253);
  open_view(COMP_VIEW_RESULTS);
  std::vector<std::string> got = scores();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"A    :    A", "P    :    P"}));
}

TEST_F(CompDates, TwoRoundsOnOneDayHaveTwoHeadingsWithABlankRowBetween) {
  // The matches differ in both round code and round index, though they share the day. That
  // difference is what splits the list into two headed groups.
  add(34, 0, 1, 1, 10, 0);
  add(34, 2, 3, 1, 20, 1);
  open_view(COMP_VIEW_RESULTS);
  std::vector<int> heading_rows;
  // A heading is known by its left edge at 115 and by having text, which leaves out underlines,
  // blank rows and the match cells of the same area.
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].parent == slot(COMP_SLOT_RESULTS_FIRST_ROW + 1) && d().guios[i].given_x0 == 115 &&
        d().guios[i].text[0])
      heading_rows.push_back(d().guios[i].row);
  EXPECT_EQ(heading_rows, (std::vector<int>{0, 4})) << "heading, underline, match, blank, heading";
}

TEST_F(CompDates, TheScheduleShowsOneLineForRoundsOfOneDate) {
  // Rounds 2 and 3 now both fall on day 24, as 10 + 7 x 2. The six rounds give five date lines,
  // while the calendar count in its slot stays at 6.
  league.calendar[3].day = league.calendar[2].day;
  open_view(COMP_VIEW_SCHEDULE);
  int dates = 0;
  for (int i = 0; i < d().guio_count; ++i) dates += d().guios[i].action == COMP_SCHEDULE_DATE;
  EXPECT_EQ(dates, 5);
  EXPECT_EQ(slot(COMP_SLOT_CALENDAR_COUNT), 6);
  shot("comp_schedule");
}

}  // namespace

namespace {

// The fixture links drawn by the views: one table per machine, begun afresh as its
// display is rebuilt, so that redraws do not grow it and another machine's index names
// nothing here.
TEST_F(CompDates, TheFixtureLinksAreTheMachinesOwnAndDoNotGrowWithRedraws) {
  // The table of links outlives a single test, so it is emptied before counting and again at the
  // end.
  clear_watch_link_fixtures();
  add(50, 1, 3, FIXTURE_NO_RESULT);
  add(50, 0, 2, FIXTURE_NO_RESULT);
  open_view(COMP_VIEW_FIXTURES);
  // With the draw inside open_view this makes six draws of the same two matches. A table that only
  // grew would hold twelve links.
  for (int i = 0; i < 5; ++i) draw();
  EXPECT_EQ(watch_link_count(), 2);
  const int v = widget_text("v");
  ASSERT_GE(v, 0);
  const FIXTURE* linked = watch_link_fixture(d().guios[v].user_value2);
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->day, 50);
  // The same index is asked for under another machine number and must find nothing. The machine is
  // set back at once because the rest of the fixture runs as machine 0.
  screen_manager.current_machine = 1;
  EXPECT_EQ(watch_link_fixture(0), nullptr) << "another machine's index";
  screen_manager.current_machine = 0;
  clear_watch_link_fixtures();
}

}  // namespace

namespace {

TEST(LeagueProgressChoice, ChooseUnchooseAndReplace) {
  struct Case {
    int32_t first, second, clicked, want_first, want_second;
  };
  // A click on a chosen club frees its place. Otherwise the club takes the first free place, and
  // when both are taken it replaces the second: 7 and 8 with a click on 9 give 7 and 9.
  for (const Case c : {Case{-1, -1, 7, 7, -1}, Case{7, -1, 8, 7, 8}, Case{7, 8, 9, 7, 9}, Case{7, 8, 7, -1, 8},
                       Case{7, 8, 8, 7, -1}, Case{-1, 8, 9, 9, 8}}) {
    int32_t first = c.first, second = c.second;
    choose_progress_club(c.clicked, &first, &second);
    EXPECT_EQ(first, c.want_first) << c.first << " " << c.second << " " << c.clicked;
    EXPECT_EQ(second, c.want_second) << c.first << " " << c.second << " " << c.clicked;
  }
}

TEST_F(CompScreen, APositionOpensTheProgressGraphOfItsClubAndLeavesTheTableAlone) {
  // Three games played: positions after each in the league's history.
  league.extras.history.assign(4, std::vector<int8_t>(6, -1));
  for (int i = 0; i < 4; ++i) {
    // The slot number is one more than the index in the history, so row 0 reads history[0] through
    // slot 1.
    league.rows[i].history_slot = static_cast<uint32_t>(i + 1);
    // Each club keeps one position through its three games, counted from 0 at the top: club 3 gets
    // 0 and club 0 gets 3. The other three entries stay at -1, not played.
    for (int k = 0; k < 3; ++k) league.extras.history[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
        static_cast<int8_t>(3 - i);
  }
  const std::vector<int32_t> before = own_order();
  open();
  const int cell = widget_of(COMP_POSITION, int32_t{clubs[3]->id});
  ASSERT_GE(cell, 0);
  // The answer is SCREEN_REDRAW here because another screen has opened. Clicks that stay on the
  // same screen answer SCREEN_REDRAW_AGAIN.
  EXPECT_EQ(event(cell), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_league_progress_screen);
  EXPECT_EQ(slot(PROGRESS_SLOT_FIRST), int32_t{clubs[3]->id});
  EXPECT_EQ(slot(PROGRESS_SLOT_SECOND), -1);
  draw();
  EXPECT_EQ(own_order(), before);
  ASSERT_EQ(event(widget_of(PROGRESS_CHOOSE, int32_t{clubs[0]->id})), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(slot(PROGRESS_SLOT_SECOND), int32_t{clubs[0]->id});
  EXPECT_GE(widget_text("Played"), 0);
  shot("comp_progress");
}

TEST_F(CompScreen, AFixtureWhoseAwayClubLeftTheTableOpensWithTheHomeClubAlone) {
  FIXTURE f = new_fixture();
  f.comp_id = kRecord;
  f.stage = -1;
  f.home_id = int32_t{clubs[1]->id};
  // A national team has no row in this league, so it stands in for a club that is no longer in the
  // table.
  f.away_id = first_national_team()->id;
  ASSERT_EQ(open_league_progress_screen(&f), 1);
  EXPECT_EQ(slot(PROGRESS_SLOT_FIRST), int32_t{clubs[1]->id});
  EXPECT_EQ(slot(PROGRESS_SLOT_SECOND), -1);
  draw();  // a club with games but no history draws an empty line
}

}  // namespace

namespace {

TEST_F(CupDraw, TheDrawNewsOpensItsCompetitionAtTheStageAndRoundOfTheItem) {
  create_news();
  ASSERT_NE(news, nullptr);
  NEWS_ITEM item(39, 0);
  item.set_param(0, kCupRecord);
  // Parameter 0 names the competition, 4 the stage and 5 the round. The slots checked after the
  // item is opened must show these same three values.
  item.set_param(4, -1);
  item.set_param(5, 0);
  ASSERT_GT(news->add_for_manager(&item, seat(0)), 0);
  // The item's key is read from the news store after adding, since opening goes by that key and
  // not by the local item.
  const std::vector<NEWS_ITEM> held = news->copy_category(seat(0), 0);
  ASSERT_EQ(held.size(), 1u);
  ASSERT_EQ(open_draw_from_news(seat(0), held[0].key), 1);
  EXPECT_EQ(current_draw(), draw_competition_screen);
  EXPECT_EQ(slot(COMP_SLOT_COMP), kCupRecord);
  EXPECT_EQ(slot(COMP_SLOT_STAGE), -1);
  EXPECT_EQ(slot(COMP_SLOT_ROUND), 0);
  EXPECT_EQ(open_draw_from_news(seat(0), held[0].key + 1), 0) << "no such item";
  destroy_news();
}

}  // namespace

namespace {

// The widgets a direct call of a view added to the display, from `from` on.
std::vector<const GUIO*> lists_added(int from) {
  std::vector<const GUIO*> out;
  // A view called directly adds its widgets behind those already on display, so the count taken
  // before the call separates the new ones from the rest. The pointers last only as long as the
  // display is not rebuilt.
  const DISPLAY& shown = screen_manager.local_display;
  for (int i = from; i < shown.guio_count; ++i) out.push_back(&shown.guios[i]);
  return out;
}

// The fallback of 1 keeps the row height above zero when the font reports none, so the area given
// to the views always has some height.
int list_font_line() { return get_font_height(3) > 0 ? get_font_height(3) : 1; }

TEST_F(CompScreen, EntrantsFillTwoHalvesOfCellsUnderTheirStatus) {
  constexpr int kEntrants = 61;
  // The array has room for one more than the 61 entrants expected on display. The last one is
  // marked as not present further down, to prove that it takes no cell.
  league.entrants = new ENTRANT[kEntrants + 1];
  league.entrant_count = league.entrant_capacity = kEntrants + 1;
  for (int i = 0; i <= kEntrants; ++i)
    league.entrants[i] = {int32_t{clubs[static_cast<std::size_t>(i % 4)]->id}, 0, 1};
  // Three entrants get a status and the two lists share them out: Seedings shows two of them and
  // Qualifiers the third. A status that belongs to the other list must leave no text.
  league.entrants[0].status = 4;
  league.entrants[1].status = 1;
  league.entrants[2].status = 11;
  league.entrants[kEntrants].flag = 0;  // not present: takes no cell
  idx::INTER_TOTO_CUP = 3;
  struct Case {
    int32_t kind;
    const char* tab;
    const char* absent;
  };
  // The kind in spare_word decides which tab goes with the entrants: 0 gives Seedings, 1 gives
  // Qualifiers and 255 gives neither, although the entrants are still there.
  for (const Case c : {Case{0, "Seedings", "Qualifiers"}, Case{1, "Qualifiers", "Seedings"}, Case{255, nullptr, nullptr}}) {
    league.spare_word = c.kind;
    open();
    const std::vector<std::string> tabs = tab_texts();
    if (c.tab) {
      EXPECT_NE(std::find(tabs.begin(), tabs.end(), c.tab), tabs.end()) << c.kind;
      EXPECT_EQ(std::find(tabs.begin(), tabs.end(), c.absent), tabs.end()) << c.kind;
    } else {
      EXPECT_EQ(std::find(tabs.begin(), tabs.end(), "Qualifiers"), tabs.end());
      EXPECT_EQ(std::find(tabs.begin(), tabs.end(), "Seedings"), tabs.end());
    }
  }
  for (const bool seedings : {true, false}) {
    SCOPED_TRACE(seedings);
    open();
    const int from = d().guio_count;
    if (seedings) draw_seedings_view(&league, 100, 100 + 20 * list_font_line());
    else draw_qualifiers_view(&league, 100, 100 + 20 * list_font_line());
    std::set<std::pair<int, int>> cells;
    std::vector<std::pair<std::string, int32_t>> statuses;
    for (const GUIO* g : lists_added(from)) {
      if (g->action == LINK_CLUB) cells.insert({g->column, g->row});
      else if (g->text[0]) statuses.push_back({g->text, g->action == LINK_COMPETITION ? g->user_value2 : -1});
    }
    // The 61 names split into 31 in column 0 and 30 in column 2. As a set holds each position
    // once, the full size also shows that no two clubs share a cell.
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(kEntrants));
    EXPECT_TRUE(cells.count({0, 30})) << "31 cells in the first half";
    EXPECT_TRUE(cells.count({2, 29}));
    EXPECT_FALSE(cells.count({2, 30})) << "the last cell of the second half stays empty";
    const std::vector<std::pair<std::string, int32_t>> expected =
        seedings ? std::vector<std::pair<std::string, int32_t>>{{"Intertoto", 3}, {"Pool 2", -1}}
                 : std::vector<std::pair<std::string, int32_t>>{{"Host nation", -1}};
    EXPECT_EQ(statuses, expected);
  }
}

TEST_F(CompScreen, TheAverageTableShowsTwoOrThreeSeasonsAndFallsBackToItsOwn) {
  struct Case {
    int8_t third_games;
    std::vector<std::string> headings;
  };
  const int y = league.year;
  // The second year is written without a leading zero, so a season that begins in 2000 reads
  // "2000/1".
  auto season = [](int from) { return std::to_string(from) + "/" + std::to_string((from + 1) % 100); };
  // A third-season value of -1 means that the season is not counted, which drops its column. With
  // 20 games it adds a column for the oldest season in front of the others.
  for (const Case& c : {Case{-1, {season(y - 1), season(y), "Total", "Played", "Average"}},
                        Case{20, {season(y - 2), season(y - 1), season(y), "Total", "Played", "Average"}}}) {
    SCOPED_TRACE(+c.third_games);
    delete[] league.averages;
    // The league's earlier array is freed first because the loop comes through here twice. The
    // middle entry, with club -1, is an empty place between two real ones.
    league.averages = new AVERAGE_RECORD[3]();
    league.average_count = 3;
    league.averages[0] = {int32_t{clubs[0]->id}, 1.5f, 3, 30, 20, 27, 20, 9, c.third_games};
    league.averages[1] = {-1, 0.f, 0, 0, 0, 0, 0, 0, 0};
    league.averages[2] = {int32_t{clubs[1]->id}, 1.25f, 3, 25, 20, 25, 20, 0, c.third_games};
    open();
    set(COMP_SLOT_VIEW, COMP_VIEW_AVERAGE_POINTS);
    set(COMP_SLOT_AVERAGE_STAGE, 0);  // names no stage: the competition's own table
    draw();
    EXPECT_EQ(slot(COMP_SLOT_AVERAGE_STAGE), -1);
    const int total = widget_text("Total");
    ASSERT_GE(total, 0);
    std::vector<std::string> headings;
    std::vector<int> clubs_shown;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != d().guios[total].parent) continue;
      if (g.row == 0 && g.text[0]) headings.push_back(g.text);
      if (g.action == LINK_CLUB) clubs_shown.push_back(g.user_value2);
    }
    EXPECT_EQ(headings, c.headings) << "7 columns for two seasons, 8 for three";
    EXPECT_EQ(clubs_shown, (std::vector<int>{clubs[0]->id, clubs[1]->id})) << "the empty entry is skipped";
    // Total, Played and Average are taken off the headings to leave the seasons. The first club's
    // points are then 30 + 27 = 57 over two seasons and 57 + 9 = 66 over three.
    const int seasons = static_cast<int>(c.headings.size()) - 3;
    EXPECT_GE(widget_text(seasons == 3 ? "66" : "57"), 0) << "the points summed over the seasons shown";
    EXPECT_GE(widget_text("1.500"), 0);
  }
  EXPECT_EQ(average_points_view_event(-1, COMP_STAGE, 0), 0) << "the shown table";
  // The value 2000 decodes to stage 2000 / 1000 - 1 = 1. The value 0 above decodes to -1, the
  // table already shown, so that click changes nothing.
  EXPECT_EQ(average_points_view_event(-1, COMP_STAGE, 2000), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(COMP_SLOT_AVERAGE_STAGE), 1);
}

// Statistics of the league's clubs and of the world's first players.
class CompStats : public CompScreen {
 protected:
  // The fixture owns the statistics and the league only borrows the pointer, so TearDown clears it
  // before the object is freed. Goals of 4, 3, 2 and 1 rank the clubs in the order of the vector.
  void SetUp() override {
    CompScreen::SetUp();
    stats = std::make_unique<COMP_STATS>(&league);
    league.stats = stats.get();
    for (int i = 0; i < 4; ++i) stats->add_team(clubs[static_cast<std::size_t>(i)])->goals = static_cast<uint8_t>(4 - i);
  }
  void TearDown() override {
    league.stats = nullptr;
    stats.reset();
    CompScreen::TearDown();
  }
  // The people or clubs the list shows, in order.
  static std::vector<int32_t> listed(int32_t link) {
    // Links in column 1 alone are taken, so a club shown beside a player in column 2 is not
    // mistaken for an entry of the list.
    std::vector<int32_t> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == link && d().guios[i].column == 1) out.push_back(d().guios[i].user_value2);
    return out;
  }
  // Gives count players goals, the first the most; defenders or midfielders.
  std::vector<int32_t> score(int from, int count, int goals, bool defenders) {
    std::vector<int32_t> people;
    for (int32_t s = 0; s < db_staff_count && static_cast<int>(people.size()) < from + count; ++s) {
      PLAYER* p = player_data_of(&db_staff[s]);
      // Staff without player data or without a club are passed over and do not count towards from,
      // so a later call that starts at 76 goes on exactly where one for the first 76 stopped.
      if (!p || !club_at(db_staff[s].club)) continue;
      people.push_back(+db_staff[s].id);  // a copy: the record is packed
      // The people before from are counted but left as they are, which keeps the goals and
      // positions that an earlier call gave them.
      if (static_cast<int>(people.size()) <= from) continue;
      // Every other position is set to 1 and one is raised to 20, so the position filter has a
      // clear answer for each player, whatever the world's data said.
      p->goalkeeper = p->sweeper = p->wing_back = p->attacking_midfielder = p->defensive_midfielder = 1;
      p->defender = defenders ? 20 : 1;
      p->midfielder = defenders ? 1 : 20;
      COMP_STATS_PLAYER* e = stats->add_player(p, db_staff[s].id);
      e->club = db_staff[s].club;
      // All players of one call get the same number of goals. Their order in the list is then the
      // order in which they were added.
      e->goals = static_cast<uint8_t>(goals);
    }
    return {people.begin() + from, people.end()};
  }
  std::unique_ptr<COMP_STATS> stats;
};

TEST_F(CompStats, ATeamStatisticNoClubHasShowsAnEmptyListAndTheSameChoiceKeepsTheList) {
  open();
  set(COMP_SLOT_VIEW, COMP_VIEW_TEAM_STATS);
  ASSERT_EQ(team_stats_view_event(-1, COMP_TEAM_STAT_CHOICE, 10), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_GE(widget_text("Goals"), 0);
  EXPECT_EQ(listed(LINK_CLUB), (std::vector<int32_t>{clubs[0]->id, clubs[1]->id, clubs[2]->id, clubs[3]->id}));
  EXPECT_GE(widget_text("1st"), 0);
  // The object's address is compared, not its contents: the same choice must keep the very same
  // list, while another statistic drops it until the next draw builds a new one.
  const void* kept = find_screen_object(COMP_SLOT_TEAM_LIST);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(team_stats_view_event(-1, COMP_TEAM_STAT_CHOICE, 10), 0);
  EXPECT_EQ(find_screen_object(COMP_SLOT_TEAM_LIST), kept) << "the same statistic keeps its list";
  ASSERT_EQ(event(widget_of(COMP_TEAM_STAT_CHOICE, 12)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(find_screen_object(COMP_SLOT_TEAM_LIST), nullptr);
  draw();
  EXPECT_GE(widget_text("Penalties"), 0) << "the title stands over the empty list";
  EXPECT_TRUE(listed(LINK_CLUB).empty());
  EXPECT_EQ(slot(COMP_SLOT_TEAM_COUNT), 0);
}

TEST_F(CompStats, TheDefenderFilterListsTheBestDefendersNotTheDefendersOfTheBestPlayers) {
  // There are 76 midfielders with 9 goals, one more than the list can hold, and three defenders
  // with 2. Filtering after the cut to 75 would leave no defender, so this passes only if the
  // filter comes first.
  const std::vector<int32_t> forwards = score(0, 76, 9, false);
  const std::vector<int32_t> defenders = score(76, 3, 2, true);
  if (defenders.size() < 3) GTEST_SKIP() << "the world holds fewer than 79 players";
  open();
  set(COMP_SLOT_VIEW, COMP_VIEW_PLAYER_STATS);
  set(COMP_SLOT_PLAYER_STAT, 2);
  draw();
  EXPECT_EQ(listed(LINK_PERSON).size(), 75u) << "at most 75";
  EXPECT_EQ(slot(COMP_SLOT_PLAYER_COUNT), 75);
  ASSERT_EQ(event(widget_of(COMP_POSITION_FILTER_CHOICE, 4)), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(listed(LINK_PERSON), defenders);
  EXPECT_GE(widget_text("Goals (Defenders)"), 0);
  EXPECT_EQ(player_stats_view_event(-1, COMP_POSITION_FILTER_CHOICE, 4), 0) << "unchanged";
  EXPECT_EQ(player_stats_view_event(-1, COMP_POSITION_FILTER_CHOICE, 5), 0) << "no such filter";
  ASSERT_EQ(player_stats_view_event(-1, COMP_POSITION_FILTER_CHOICE, -1), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(listed(LINK_PERSON), std::vector<int32_t>(forwards.begin(), forwards.begin() + 75));
}

TEST_F(CompStats, ANationalTeamTournamentShowsEachPlayersNationalTeam) {
  const std::vector<int32_t> people = score(0, 4, 3, false);
  ASSERT_EQ(people.size(), 4u);
  for (const int8_t scope : {SCOPE_NATION_CLUBS, SCOPE_NATIONAL_TEAMS}) {
    SCOPED_TRACE(+scope);
    league.scope = scope;
    open();
    set(COMP_SLOT_VIEW, COMP_VIEW_PLAYER_STATS);
    set(COMP_SLOT_PLAYER_STAT, 2);
    draw();
    int rows = 0;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.action != LINK_PERSON) continue;
      ++rows;
      const STAFF* person = staff_at(g.user_value2);
      // The expected team is worked out from the world's data for each scope: the player's club in
      // a club competition, and the national team of his nationality in the other.
      const CLUB* team = scope == SCOPE_NATIONAL_TEAMS ? nation_national_team(nationality_of(person)) : club_of(person);
      // Two values mark failures apart: -1 stays if the row has no team cell, and -2 means a cell
      // without a club link, which is right only for a player without a team.
      int shown = -1;
      for (int k = 0; k < d().guio_count; ++k)
        if (d().guios[k].parent == g.parent && d().guios[k].row == g.row && d().guios[k].column == 2)
          shown = d().guios[k].action == LINK_CLUB ? d().guios[k].user_value2 : -2;
      EXPECT_EQ(shown, team ? team->id : -2);
    }
    EXPECT_EQ(rows, 4);
  }
}

TEST_F(CompScreen, BeforeTheDrawDateALeagueShowsOnlyTheDate) {
  // The draw date is stored as a day of the year and a number of years after the league's own. Ten
  // days on from late December would give a small day and a year offset of 1.
  const DATE later = current_date.add_days(10);
  league.class_value_1 = static_cast<int16_t>(later.get_day_of_year());
  league.class_value_2 = static_cast<int16_t>(later.get_year() - league.year);
  open();
  EXPECT_LT(widget_text("Pld"), 0);
  bool dated = false;
  for (int i = 0; i < d().guio_count; ++i)
    if (std::string(d().guios[i].text).rfind("The draw will be made on", 0) == 0) dated = true;
  EXPECT_TRUE(dated);
  league.class_value_1 = static_cast<int16_t>(current_date.get_day_of_year());
  league.class_value_2 = static_cast<int16_t>(current_date.get_year() - league.year);
  open();
  EXPECT_GE(widget_text("Pld"), 0) << "on the day of the draw the table shows";
}

}  // namespace

namespace {

// The Stage selector of a run of group stages: one Stage entry for the run and a Group menu
// of its stages, or, when the run is every stage, its stages in the Stage menu; each
// entry's value names its own stage.
TEST_F(CompScreen, AGroupRunIsOneStageEntryWithAGroupMenuOfItsStages) {
  struct Case {
    int stages;
    std::vector<int32_t> values;
    bool group_button;
  };
  ScreenLeague groups[3];
  std::vector<COMP*> held;
  // The first two codes make up the run of groups and the third is a different kind of stage.
  // Using two or three of these stages gives a run that is the whole competition or only a part of
  // it.
  const int16_t codes[3] = {1021, 1022, 0};
  for (int i = 0; i < 3; ++i) {
    groups[i].stage_code = codes[i];
    held.push_back(&groups[i]);
  }
  // With three stages the Stage menu has 0 for the league, 1000 for the run and 3000 for the last
  // stage, and the Group menu adds 1000 and 2000 between them. With two, the run is everything and
  // its stages stand in the Stage menu.
  for (const Case& c : {Case{3, {0, 1000, 1000, 2000, 3000}, true}, Case{2, {0, 1000, 2000}, false}}) {
    SCOPED_TRACE(c.stages);
    league.stages = held.data();
    league.stage_capacity = c.stages;
    league.last_stage = c.stages - 1;
    open(-1);
    set(COMP_SLOT_STAGE, 0);
    const int from = d().guio_count;
    EXPECT_TRUE(draw_stage_selector(&league, 0, 100));
    std::vector<int32_t> values;
    bool group_button = false;
    for (const GUIO* g : lists_added(from)) {
      if (g->action == COMP_STAGE) values.push_back(g->user_value2);
      if (std::string(g->text) == "Group") group_button = true;
    }
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(group_button, c.group_button);
    ASSERT_EQ(table_view_event(-1, COMP_STAGE, c.values.back()), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(slot(COMP_SLOT_STAGE), c.stages - 1) << "the last entry opens the last stage";
    screen_manager.reset();
  }
  // The stages belong to this test's local array, so the league, which lives on in the fixture,
  // must let go of them before the test returns.
  league.stages = nullptr;
  league.stage_capacity = 0;
  league.last_stage = -1;
}


// The referees of the league's pool: listed by games, then sorted by the header buttons.
TEST_F(CompScreen, OfficialsSortByTheirColumnsBothWays) {
  const COMP_RECORD* record = comp_at(kRecord);
  ASSERT_NE(record, nullptr);
  ASSERT_GE(db_official_count, 3);
  OFFICIALS_MANAGER manager;
  OFFICIALS_MANAGER* saved = officials_manager;
  // A local manager takes the place of the global one for this test, and the old pointer is put
  // back on the last line, before the local object goes away.
  officials_manager = &manager;
  manager.count = 3;
  // referee, rating, yellow, marks, games, grade, red
  manager.season = {{0, 0.0f, 4, 0, 10, 1, 1}, {1, 7.25f, 2, 29, 12, 3, 0}, {2, 6.5f, 6, 26, 8, 4, 2}};
  // Nations are looked up by their number, so the vector must reach as far as the competition's
  // own nation.
  manager.nations.resize(static_cast<std::size_t>(record->nation) + 1);
  OFFICIALS_NATION n = manager.nations[static_cast<std::size_t>(record->nation)];
  n.nation = record->nation;
  // The nation's referees are the three entries of the season list from index 0. Its pool count of
  // 0 still leaves all three to be listed.
  n.first = 0;
  n.referees = 3;
  n.pool_count = 0;
  manager.nations[static_cast<std::size_t>(record->nation)] = n;
  ASSERT_EQ(open_competition_screen(comp_at(kRecord), -2, -2, 0), 1);
  set(COMP_SLOT_VIEW, COMP_VIEW_REFEREE_STATS);
  draw();
  // Each column as the list shows its officials, by referee.
  auto order = [] {
    std::vector<int32_t> out;
    // The order is read from the list the screen keeps, not from the widgets, so it shows how the
    // entries were sorted.
    for (const OFFICIAL_SEASON& s : *find_screen_value<std::vector<OFFICIAL_SEASON>>(COMP_SLOT_OFFICIALS))
      out.push_back(s.referee);
    return out;
  };
  ASSERT_NE(find_screen_value<std::vector<OFFICIAL_SEASON>>(COMP_SLOT_OFFICIALS), nullptr)
      << "a domestic division lists its pool";
  EXPECT_EQ(order(), std::vector<int32_t>({1, 0, 2})) << "games, most first";
  EXPECT_GE(widget_text("  ----"), 0) << "an official without a rating";
  EXPECT_GE(widget_text("  7.25"), 0);
  EXPECT_GE(widget_text("  Harsh"), 0);
  struct Click {
    int32_t action;
    std::vector<int32_t> order;
  };
  // The list opens by games, 12, 10, 8, so the first click on that column turns it round and the
  // second turns it back. Harshness puts the lowest grade first, while rating and red cards begin
  // with the highest.
  const Click clicks[] = {{OFFICIALS_BY_GAMES, {2, 0, 1}},
                          {OFFICIALS_BY_GAMES, {1, 0, 2}},
                          {OFFICIALS_BY_HARSHNESS, {0, 1, 2}},  // the harshest first
                          {OFFICIALS_BY_RATING, {1, 2, 0}},
                          {OFFICIALS_BY_RED, {2, 0, 1}}};
  for (const Click& c : clicks) {
    EXPECT_EQ(command(c.action), SCREEN_REDRAW_AGAIN);
    draw();
    EXPECT_EQ(order(), c.order) << c.action;
  }
  shot("officials_sorted");
  // A one-letter first name stands as an initial.
  const OFFICIAL* o = official_at(0);
  NAME_RECORD* first = first_name_at(o->first_name);
  ASSERT_NE(first, nullptr);
  // The name record belongs to the world's shared table, so it is copied before its text is
  // replaced and written back after the check.
  NAME_RECORD saved_name = *first;
  std::snprintf(first->text, sizeof first->text, "J");
  const NAME_RECORD* surname = second_name_at(o->second_name);
  EXPECT_EQ(official_list_name(o), std::string("  J.") + (surname ? surname->text : ""));
  *first = saved_name;
  // Without officials: the message and no list.
  manager.nations.clear();
  // The kept list would still hold the three referees, so it is freed as well. The next draw must
  // build it again and finds no officials.
  free_screen_object(COMP_SLOT_OFFICIALS);
  draw();
  EXPECT_GE(widget_text("There are no official stats available."), 0);
  EXPECT_LT(widget_text("  Games"), 0);
  officials_manager = saved;
}

}  // namespace
