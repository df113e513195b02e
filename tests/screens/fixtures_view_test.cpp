// The club screen's Fixtures view over the tiny world with a fixture store and the
// friendly competition: the season shown by the date and the nation's calendar, the rows
// from both sides, every fixture of a day, the friendly rows and their overlays, and the
// four cancellations answered Yes and No.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/league_stage.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "news/news.h"
#include "screens/arrange_friendly.h"
#include "screens/club_actions.h"
#include "screens/club_fixture_row.h"
#include "screens/club_screens.h"
#include "screens/configure_tournament.h"
#include "screens/friendly_invitations.h"
#include "screens/fixtures_view.h"
#include "screens/invited_teams.h"
#include "screens/next_match_view.h"
#include "screens/past_meetings.h"
#include "screens/tour_screens.h"
#include "support/boxes.h"
#include "support/scoped_env.h"

namespace {

// Days count from 1: the seven months before August hold 31+28+31+30+31+30+31 = 212 days in a
// common year such as 2001.
constexpr int kSeasonStart = 213;  // 1 August

// Gives each test a playable world: seat 0 manages one club, today is day 150 of 2001 (30 May),
// and a fixture store and a friendly competition are installed in the globals the screens read.
// SetUp saves the globals it overwrites and TearDown puts them back, so tests can change the date,
// the calendars and the records freely. A typical test adds fixtures, opens the club screen, sends
// events to widgets found by action or text, and reads the drawn cells.
class FixturesViewScreen : public MenubarTest {
 protected:
  // Order matters: the clubs are picked first because the calendar, the seat and the friendly
  // record are derived from them; old values are saved before they are overwritten; and the store
  // exists before the friendly competition is made.
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    club = first_club();
    national = first_national_team();
    ASSERT_TRUE(club && national);
    // The last db_nation_club_count records are left out. The first other club of the same nation
    // becomes the neighbour and the first of another nation the club abroad, so later tests can
    // tell opponents with a nation cell from those without.
    for (int32_t i = 0; i < db_club_count - db_nation_club_count; ++i) {
      CLUB* c = &db_clubs[i];
      if (c == club || is_national_team(c)) continue;
      if (c->nation == club->nation && !neighbour) neighbour = c;
      if (c->nation != club->nation && !abroad) abroad = c;
    }
    // Nations without a team are passed over; the first national team other than the one already
    // picked ends the loop.
    for (int32_t n = 0; n < db_nation_count && !rival; ++n)
      if (CLUB* t = club_at(first_national_team_index(n)); t && t != national) rival = t;
    ASSERT_TRUE(neighbour && abroad && rival);
    saved_date = current_date;
    // Not changed here, but the past meetings tests set game_start_date themselves and rely on
    // TearDown to restore it.
    saved_start = game_start_date;
    // Day 150 is "today" for all the numbers used below: a fixture on day 140 lies in the past,
    // one on 160 ahead. It is also the base of the date choice, where row 8 stands for day 158.
    current_date.set(150, 2001);
    seat(0)->seat_state = SEAT_ACTIVE;
    seat(0)->club = club->id;
    club->manager = seat(0)->id;
    set_drawing_seat(seat(0));
    // The whole table is saved because the loop below rewrites the season dates of every group,
    // not just of the one the club's nation takes.
    for (int k = 0; k < KEY_NATION_GROUPS; ++k) saved_keys[k] = key_nations[k];
    // Friendlies of clubs are for the close season; the club's seasons run from August.
    for (KEY_NATION& k : key_nations) {
      k.season_start.set(kSeasonStart, 2001);
      k.season_end.set(120, 2002);
    }
    // The tiny world's nations have no group of their own: the club's nation takes one.
    key_nations[NATIONLESS_GROUPS].nation = club->nation;
    // group() looks the entry up through the club, so the nation has to be assigned to its group
    // before this line; otherwise the calendar would be written to some other entry.
    group().two_year_season = 1;
    group().new_season_day = kSeasonStart;
    // Saved before the groups are numbered anew, so that TearDown restores the count that belongs
    // to the saved table.
    saved_groups = active_group_count;
    number_active_groups();
    store = new FIXTURE_MANAGER(2001, nullptr, 1);
    fixture_manager = store;
    // The friendly competition takes a record of its own.
    saved_friendly_record = idx::FRIENDLY;
    // Runs only while no friendly record is set, and stops at the first one taken. The divisions
    // of the club and the neighbour are skipped: tests store league fixtures under club->division,
    // and with a shared record those would count as friendlies.
    for (int32_t r = 0; r < db_comp_count - FRIENDLY_TOURNAMENTS && idx::FRIENDLY < 0; ++r)
      if (r != club->division && r != neighbour->division) idx::FRIENDLY = r;
    ASSERT_GE(idx::FRIENDLY, 0);
    // The keyword class makes the name mean the type even where a variable or enumerator called
    // FRIENDLY is visible.
    made = new class FRIENDLY();
    friendly = made;
  }
  // Undoes SetUp from the top down: screens go first, since they may show entries of the
  // competition and the store, then the two owned objects with their globals cleared, then the
  // saved values. The base class comes last because it set up what all of this stands on.
  void TearDown() override {
    screen_manager.reset();
    delete made;
    friendly = nullptr;
    idx::FRIENDLY = saved_friendly_record;
    delete store;
    fixture_manager = nullptr;
    active_group_count = saved_groups;
    for (int k = 0; k < KEY_NATION_GROUPS; ++k) key_nations[k] = saved_keys[k];
    set_drawing_seat(nullptr);
    current_date = saved_date;
    game_start_date = saved_start;
    MenubarTest::TearDown();
  }
  // Looked up on each call and returned by reference, so an assignment through it changes the
  // global calendar table itself.
  KEY_NATION& group() const { return key_nations[get_club_key_nation_index(club)]; }
  static int32_t slot(int s) { return screen_manager.get_param(s); }
  static void set(int s, int32_t v) { screen_manager.set_param(s, v); }
  // The year is fixed at 2001, the year of the store and of today's date; a test needing another
  // year sets its DATE by hand.
  static DATE on(int day) {
    DATE d;
    d.set(day, 2001);
    return d;
  }
  // A fixture of the record on the day, stored; goals 255 unplayed.
  FIXTURE add(int32_t comp, const CLUB* home, const CLUB* away, int day, uint8_t home_goals = 255,
              uint8_t away_goals = 255, int8_t time_slot = TIME_AFTERNOON) {
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = home->id;
    f.away_id = away->id;
    f.day = static_cast<int16_t>(day);
    f.year = 2001;
    // Both sides play their first teams, which is why the reserve list stays empty for fixtures
    // made here.
    f.home_first_team = f.away_first_team = 1;
    f.time_slot = time_slot;
    f.home_goals = home_goals;
    f.away_goals = away_goals;
    EXPECT_TRUE(store->append_fixture(&f));
    // Callers hold a value, not the store's record. It serves as the key for find_fixture and
    // remove_fixture, while changing its goals does nothing to what the screens show.
    return f;
  }
  // The view and the reserve flag are written to the slots after opening, and the draw then builds
  // the widgets from them. A failed ASSERT leaves only this helper, not the calling test.
  void open(const CLUB* shown, int reserve = 0) {
    ASSERT_EQ(open_club_screen(shown, 0, 0, 0, 0), 1);
    set(CLUB_SLOT_VIEW, CLUB_VIEW_FIXTURES);
    set(CLUB_SLOT_RESERVE, reserve);
    draw();
  }
  // The list's rows: each row's cell texts by column.
  static std::vector<std::map<int, std::string>> rows() {
    std::vector<std::map<int, std::string>> out;
    const int32_t list = slot(CLUB_SLOT_FIXTURES_AREA);
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != list || !g.text[0]) continue;
      // The vector grows to the highest row seen, so the index is the row number on screen. Texts
      // on rows 0 and 2 alone give a size of 3 with an empty map at 1; cells without text are not
      // counted, and a second text for the same cell replaces the first.
      if (static_cast<std::size_t>(g.row) >= out.size()) out.resize(static_cast<std::size_t>(g.row) + 1);
      out[static_cast<std::size_t>(g.row)][g.column] = g.text;
    }
    return out;
  }
  // The first widget of the action with the value (any value for -1), -1 for none.
  static int widget_of(int32_t action, int32_t value = -1) {
    // Widget numbers are positions in the drawn screen, so a result holds only until the next
    // draw. A value of 0 or more must match user_value2 exactly; any negative one matches all.
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && (value < 0 || d().guios[i].user_value2 == value)) return i;
    return -1;
  }
  // The date choice's first free day chosen; that day, -1 when there is none.
  static int choose_first_date() {
    const int row = widget_of(ARRANGE_CHOOSE);
    if (row < 0) return -1;
    // user_value2 of a choosable row is its distance in days from today, so row 8 gives 150 + 8 =
    // 158. It is read before the event because the redraw replaces the widgets.
    const int day = 150 + d().guios[row].user_value2;
    if (event(row) != SCREEN_REDRAW_AGAIN) return -1;
    draw();
    return day;
  }
  // On the shown club's screen, its invitation button and Yes.
  void invite_on_club_screen(const CLUB* shown, int32_t action) {
    // The button opens a question above the club screen, so the screen has to be drawn again
    // before "Yes" can be found. Closing the top afterwards returns to the screen from which the
    // invitation was made.
    ASSERT_EQ(open_club_screen(shown, 0, 0, 0, 0), 1);
    draw();
    ASSERT_EQ(use(widget(action)), SCREEN_REDRAW);
    draw();
    ASSERT_EQ(event(widget_text("Yes")), SCREEN_CLOSE_STACKED);
    close_top();
  }
  static int count_of(int32_t action) {
    int n = 0;
    for (int i = 0; i < d().guio_count; ++i) n += d().guios[i].action == action;
    return n;
  }
  // Draws only for SCREEN_REDRAW_AGAIN, when the same screen changed. For other results, such as
  // SCREEN_REDRAW after a new screen opened, the caller decides when to draw.
  int use(int w) {
    const int r = event(w);
    if (r == SCREEN_REDRAW_AGAIN) draw();
    return r;
  }
  // The message dialog's answer handed back to the club screen.
  int answer(int32_t code, int32_t yes_or_no) {
    // The result must be set before the top screen closes, because closing is what lets the club
    // screen below act on it.
    set_dialog_result(code, yes_or_no);
    const int r = close_top();
    draw();
    return r;
  }
  static std::string dialog_text(int s) {
    // A slot without text gives an empty string, since building a std::string from a null pointer
    // is undefined.
    const char* t = screen_manager.get_param_text(s);
    return t ? t : "";
  }

  // The five clubs point into the database and are not owned. club is run by seat 0, neighbour
  // shares its nation, abroad does not, and national and rival are two different national teams.
  CLUB* club = nullptr;
  CLUB* national = nullptr;
  CLUB* neighbour = nullptr;
  CLUB* abroad = nullptr;
  CLUB* rival = nullptr;
  KEY_NATION saved_keys[KEY_NATION_GROUPS];
  DATE saved_date, saved_start;
  int8_t saved_groups = 0;
  int32_t saved_friendly_record = -1;
  // Owned here and deleted in TearDown; the global fixture_manager points at the same object. A
  // test that replaces made must likewise set the global friendly again.
  FIXTURE_MANAGER* store = nullptr;
  class FRIENDLY* made = nullptr;
  ScopedEnv temp_env{"KV3_TEMP", dir.path()};
};

TEST_F(FixturesViewScreen, TheSeasonFollowsTheDateAndTheNationsCalendar) {
  struct Case {
    const char* what;
    // asked is the season requested and shown the one that comes back; back and on tell whether an
    // earlier or a later season can be reached from it. In March 2001 a request for 2001 gives
    // 2000, as the August start of 2001 is still ahead.
    int day, year;
    bool two_year, of_national_team;
    int asked, shown;
    bool back, on;
  };
  const Case cases[] = {
      {"the game's first day, before the season: 2000 stays", 100, 2000, true, false, 2000, 2000, false, false},
      {"March of a two-year nation: the season begun last August", 70, 2001, true, false, 2001, 2000, false, false},
      {"September: the season begun this August", 250, 2001, true, false, 2001, 2001, true, false},
      {"September, the season before", 250, 2001, true, false, 2000, 2000, false, true},
      {"a one-year nation in March", 70, 2001, false, false, 2001, 2001, true, false},
      {"a national team steps by calendar years", 70, 2001, true, true, 2001, 2001, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    current_date.set(c.day, c.year);
    group().two_year_season = c.two_year;
    const FIXTURES_SEASON s = fixtures_season(c.of_national_team ? national : club, c.asked);
    // The unary plus passes gtest a plain value instead of a reference to the member, and widens
    // small integers and bools so that a failure prints them as numbers. The same form is used
    // throughout these tests.
    EXPECT_EQ(+s.year, +c.shown);
    EXPECT_EQ(+s.back, +c.back);
    EXPECT_EQ(+s.on, +c.on);
    EXPECT_EQ(+s.national, +c.of_national_team);
    // Only a club of a two-year nation starts on day 213; one-year nations and national teams
    // start on day 1. In both cases the end falls in the next year: 2001 runs from day 1 of 2001
    // to a date in 2002.
    EXPECT_EQ(s.start.get_day_of_year(), c.two_year && !c.of_national_team ? kSeasonStart : 1);
    EXPECT_EQ(s.end.get_year(), c.shown + 1);
  }
}

TEST_F(FixturesViewScreen, TheTitleNamesTheSeasonOrTheBareYear) {
  open(club);
  // Today is 30 May 2001, before the August start, so the running season is the one begun in 2000.
  // Its second year is shortened to a single digit.
  EXPECT_GE(widget_text("Season 2000/1"), 0);
  EXPECT_GE(widget_text("<< Season"), 0);
  EXPECT_GE(widget(FIXTURES_CANCEL_MODE), 0) << "his own club can cancel and arrange";
  open(national);
  EXPECT_GE(widget_text("2001"), 0);
  EXPECT_GE(widget_text("Year >>"), 0);
  EXPECT_LT(widget(FIXTURES_CANCEL_MODE), 0) << "not for a national team";
}

TEST_F(FixturesViewScreen, RowsReadFromEitherSide) {
  struct Case {
    const char* what;
    // 255 stands for no goals recorded, 254 in the home goals for postponed and 253 for abandoned.
    // Goals after extra time replace the others when present: 1:1 with 3 and 2 after extra time
    // reads "3:2" at home and "2:3" away.
    uint8_t home_goals, away_goals, home_aet, away_aet;
    const char* home_reads;
    const char* away_reads;
  };
  const Case cases[] = {
      {"a home win", 2, 1, 255, 255, "2:1", "1:2"},
      {"after extra time", 1, 1, 3, 2, "3:2", "2:3"},
      {"postponed", 254, 255, 255, 255, "P:P", "P:P"},
      {"abandoned", 253, 255, 255, 255, "A:A", "A:A"},
      {"to be played", 255, 255, 255, 255, "---", "---"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FIXTURE f = new_fixture();
    f.home_id = club->id;
    f.away_id = neighbour->id;
    f.home_goals = c.home_goals;
    f.away_goals = c.away_goals;
    f.home_goals_aet = c.home_aet;
    f.away_goals_aet = c.away_aet;
    char text[32];
    result_row_score(club, f, text, sizeof text);
    // result_row_score leaves the text empty for a fixture still to be played. The dashes are put
    // in here so one table can describe all cases; the drawn list further down shows its own
    // "---".
    EXPECT_EQ(std::string(text[0] ? text : "---"), +c.home_reads);
    result_row_score(neighbour, f, text, sizeof text);
    EXPECT_EQ(std::string(text[0] ? text : "---"), +c.away_reads);
  }
  // Drawn: every fixture of a day in its order, then the next day's; the result column
  // and whether the nation cell is there.
  add(club->division, club, neighbour, 160, 2, 1, TIME_MORNING);
  // Same day as the fixture before it but in the evening, so the list has to keep two rows for day
  // 160, with the morning one first.
  add(club->division, abroad, club, 160, 255, 255, TIME_EVENING);
  add(club->division, club, neighbour, 161);
  open(club);
  const auto list = rows();
  ASSERT_EQ(list.size(), 3u);
  // Cells are read by column: 0 is filled where day 161 begins, 2 holds the nation, 3 home or
  // away, and 5 the result. at() throws when a cell is missing, so it also checks that the cell
  // was drawn.
  EXPECT_EQ(list[0].at(5), "2:1");
  EXPECT_EQ(list[0].count(2), 0u) << "an opponent of his own nation has no nation cell";
  EXPECT_EQ(list[0].at(3), "H");
  EXPECT_EQ(list[1].at(5), "---");
  EXPECT_EQ(list[1].at(3), "A");
  EXPECT_EQ(list[1].count(2), 1u) << "the club abroad shows its nation";
  EXPECT_EQ(list[2].at(0).empty(), false);
  open(neighbour);
  ASSERT_GE(rows().size(), 1u);
  // The neighbour's list is built from the same stored fixture, so the 2:1 seen by the club turns
  // into 1:2.
  EXPECT_EQ(rows()[0].at(5), "1:2");
  // A national team's list shows no nation cell.
  add(idx::FRIENDLY, national, rival, 170);
  open(national);
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0].count(2), 0u);
}

TEST_F(FixturesViewScreen, FriendlyRowsAndTheirOverlays) {
  // The three kinds of entry get days of their own, all after today, so none of them shares a day
  // with another or with the fixtures on 140, 150 and 200.
  const DATE proposal_day = on(164), tour_day = on(175), tournament_day = on(190);
  FRIENDLY_MATCH* m = friendly->add_friendly(club, proposal_day, neighbour, 1);
  ASSERT_NE(m, nullptr);
  const DATE tour_dates[1] = {tour_day};
  FRIENDLY_TOUR* t = friendly->create_tour(club, nation_of(abroad), 1, tour_dates);
  ASSERT_NE(t, nullptr);
  // Place 0 is the host's; null places have no club invited yet.
  CLUB* const invited[FRIENDLY_TOURNAMENT_CLUBS] = {club, neighbour, nullptr, nullptr};
  FRIENDLY_TOURNAMENT* cup = friendly->new_tournament_entry(club, FRIENDLY_TYPE_CUP, 3, 1, 0, 0, 4, invited, "Summer Cup");
  ASSERT_NE(cup, nullptr);
  // new_tournament_entry takes no date, so it is filled in afterwards, before the entry is drawn.
  cup->date = tournament_day;
  // One friendly on each side of the limit: day 140 is played, day 150 is today, and day 200 is
  // ahead. Cancel mode offers only the last of them.
  const FIXTURE played = add(idx::FRIENDLY, club, neighbour, 140, 1, 0);
  const FIXTURE today = add(idx::FRIENDLY, neighbour, club, 150);
  const FIXTURE ahead = add(idx::FRIENDLY, club, abroad, 200);
  (void)played, (void)today, (void)ahead;

  open(club);
  std::vector<std::string> names;
  // Rows without a cell in column 4 are skipped. The names compared below include the two leading
  // spaces the list draws.
  for (const auto& r : rows())
    if (r.count(4)) names.push_back(r.at(4));
  EXPECT_NE(std::find(names.begin(), names.end(), "  Friendly"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "  Summer Cup"), names.end());
  EXPECT_EQ(count_of(FIXTURES_FRIENDLY), 0) << "no friendly overlay outside cancel mode";
  EXPECT_EQ(count_of(FIXTURES_PROPOSAL), 0);
  EXPECT_GE(count_of(FIXTURES_TOUR), 1) << "his tour reopens outside cancel mode";
  EXPECT_GE(count_of(FIXTURES_TOURNAMENT), 1);

  ASSERT_EQ(use(widget(FIXTURES_CANCEL_MODE)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(CLUB_SLOT_FIXTURES_CANCEL), 1);
  EXPECT_EQ(count_of(FIXTURES_FRIENDLY), 1) << "only the friendly after today, unplayed";
  EXPECT_EQ(count_of(FIXTURES_PROPOSAL), 1);
  EXPECT_GE(count_of(FIXTURES_LEAVE_CANCEL), 1);
  // Entries still being arranged cannot be picked for cancelling.
  m->awaiting_screen = 1;
  t->awaiting_screen = 1;
  cup->awaiting_screen = 1;
  // The flags take effect when the widgets are built, so without this draw the counts would still
  // be those of the earlier screen.
  draw();
  EXPECT_EQ(count_of(FIXTURES_PROPOSAL), 0);
  EXPECT_EQ(count_of(FIXTURES_TOUR), 0);
  EXPECT_EQ(count_of(FIXTURES_TOURNAMENT), 0);
  // A click beside the rows ends cancel mode.
  ASSERT_EQ(use(widget(FIXTURES_LEAVE_CANCEL)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(CLUB_SLOT_FIXTURES_CANCEL), 0);
  // The test has not cleared the tour's awaiting_screen, yet its overlay is back: the flag bars an
  // entry from being picked in cancel mode, not from being opened outside it.
  EXPECT_GE(count_of(FIXTURES_TOUR), 1);

  // The reserve side lists its fixtures only.
  open(club, 1);
  EXPECT_LT(widget(FIXTURES_CANCEL_MODE), 0);
  // The stored friendlies have both first-team flags set, so they do not belong to the reserve
  // side either.
  EXPECT_EQ(rows().size(), 0u) << "no proposals, tours or tournaments";
}

TEST_F(FixturesViewScreen, EachCancellationAsksAndActsOnlyOnYes) {
  enum Kind { FRIENDLY_MATCH_ROW, PROPOSAL, TOUR, TOURNAMENT };
  struct Case {
    const char* what;
    Kind kind;
    int32_t overlay, code;
    const char* title;
    const char* question_start;
  };
  const Case cases[] = {
      {"a friendly", FRIENDLY_MATCH_ROW, FIXTURES_FRIENDLY, FIXTURES_CONFIRM_FRIENDLY, "Cancel Friendly",
       "Cancel the friendly match against"},
      {"a proposal", PROPOSAL, FIXTURES_PROPOSAL, FIXTURES_CONFIRM_PROPOSAL, "Cancel Friendly",
       "Cancel the proposed friendly match against"},
      {"a tour", TOUR, FIXTURES_TOUR, FIXTURES_CONFIRM_TOUR, "Cancel Tour", "Cancel the tour of"},
      {"a tournament", TOURNAMENT, FIXTURES_TOURNAMENT, FIXTURES_CONFIRM_TOURNAMENT, "Cancel Tournament",
       "Cancel the Summer Cup tournament which starts on"},
  };
  for (const Case& c : cases) {
    // No comes first and must leave the entry in place; Yes then runs on a new entry of the same
    // kind.
    for (const int32_t reply : {DIALOG_NO, DIALOG_YES}) {
      SCOPED_TRACE(std::string(c.what) + (reply == DIALOG_YES ? " yes" : " no"));
      delete made;
      // A new competition for each pass clears the proposals, tours and tournaments of the pass
      // before. The fixture store is kept, so a friendly that survives its question has to be
      // removed by hand at the end of the pass.
      made = new class FRIENDLY();
      friendly = made;
      const DATE day = on(180);
      // Filled only for the friendly match, the one kind kept in the fixture store; the other
      // kinds are checked through the competition's own lists.
      FIXTURE fixture{};
      switch (c.kind) {
        case FRIENDLY_MATCH_ROW:
          fixture = add(idx::FRIENDLY, club, neighbour, 180);
          break;
        case PROPOSAL:
          ASSERT_NE(friendly->add_friendly(club, day, neighbour, 1), nullptr);
          break;
        case TOUR: {
          const DATE dates[1] = {day};
          ASSERT_NE(friendly->create_tour(club, nation_of(abroad), 1, dates), nullptr);
          break;
        }
        case TOURNAMENT: {
          CLUB* const invited[FRIENDLY_TOURNAMENT_CLUBS] = {club, neighbour, nullptr, nullptr};
          FRIENDLY_TOURNAMENT* e =
              friendly->new_tournament_entry(club, FRIENDLY_TYPE_CUP, 3, 1, 0, 0, 4, invited, "Summer Cup");
          ASSERT_NE(e, nullptr);
          e->date = day;
          break;
        }
      }
      open(club);
      ASSERT_EQ(use(widget(FIXTURES_CANCEL_MODE)), SCREEN_REDRAW_AGAIN);
      const int w = widget(c.overlay);
      ASSERT_GE(w, 0);
      // The question is now the top screen, so the text slots read next are the dialog's title,
      // its heading and its question.
      ASSERT_EQ(event(w), SCREEN_REDRAW);
      EXPECT_EQ(dialog_text(0), +c.title);
      EXPECT_EQ(dialog_text(1), "Please Confirm");
      // rfind with position 0 can match only at the very start, so this compares the beginning and
      // leaves out the names and dates that follow.
      EXPECT_EQ(dialog_text(2).rfind(c.question_start, 0), 0u) << dialog_text(2);
      answer(c.code, reply);
      EXPECT_EQ(slot(CLUB_SLOT_FIXTURES_CANCEL), 0) << "cancel mode is off after either answer";
      const bool gone = reply == DIALOG_YES;
      switch (c.kind) {
        case FRIENDLY_MATCH_ROW:
          EXPECT_EQ(store->find_fixture(&fixture) == nullptr, gone);
          // Without this the fixture on day 180 would remain for the Yes pass, which adds another
          // for the same clubs and day.
          if (!gone) store->remove_fixture(&fixture);
          break;
        case PROPOSAL:
          EXPECT_EQ(friendly->matches->count == 0, gone);
          break;
        case TOUR:
          EXPECT_EQ(friendly->tours->count == 0, gone);
          break;
        case TOURNAMENT:
          // Tournaments sit in a fixed array rather than a list, so an entry that is gone shows as
          // a negative host, not as a lower count.
          EXPECT_EQ(friendly->tournaments[0].host < 0, gone);
          break;
      }
    }
  }
}

TEST_F(FixturesViewScreen, AnEntryGoneDuringTheQuestionChangesNothing) {
  const DATE day = on(180);
  ASSERT_NE(friendly->add_friendly(club, day, neighbour, 1), nullptr);
  open(club);
  ASSERT_EQ(use(widget(FIXTURES_CANCEL_MODE)), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(event(widget(FIXTURES_PROPOSAL)), SCREEN_REDRAW);
  // Meanwhile the proposal goes and another takes its day.
  friendly->remove_friendly(static_cast<FRIENDLY_MATCH*>(friendly->matches->first->data), 0);
  // Same day, other opponent. The final 0 makes the club the visitor, which the check of the away
  // side below relies on to recognise this proposal; a 1 gives the first club the home ground.
  ASSERT_NE(friendly->add_friendly(club, day, abroad, 0), nullptr);
  // The Yes belongs to the first proposal. An answer matched by the day alone would cancel the
  // second one, and the count of 1 below would fail.
  answer(FIXTURES_CONFIRM_PROPOSAL, DIALOG_YES);
  ASSERT_EQ(+friendly->matches->count, 1);
  EXPECT_EQ(static_cast<FRIENDLY_MATCH*>(friendly->matches->first->data)->away, +club->id);
}

TEST_F(FixturesViewScreen, AnotherClubsTournamentShowsItsInvitedClubsEvenInCancelMode) {
  CLUB* const invited[FRIENDLY_TOURNAMENT_CLUBS] = {neighbour, club, nullptr, nullptr};
  FRIENDLY_TOURNAMENT* e =
      friendly->new_tournament_entry(neighbour, FRIENDLY_TYPE_CUP, 3, 1, 0, 0, 4, invited, "Summer Cup");
  ASSERT_NE(e, nullptr);
  e->date = on(180);
  open(club);
  ASSERT_EQ(use(widget(FIXTURES_CANCEL_MODE)), SCREEN_REDRAW_AGAIN);
  // Emptied just before the click, so that the single recorded call can only come from it.
  menubar_test::calls().clear();
  ASSERT_EQ(event(widget(FIXTURES_TOURNAMENT)), SCREEN_REDRAW);
  // The operation is recorded rather than opening its screen, so the club screen stays on top. A
  // confirmation question would have replaced it here.
  EXPECT_EQ(current_draw(), draw_club_screen) << "no question";
  ASSERT_EQ(menubar_test::calls().size(), 1u);
  EXPECT_EQ(menubar_test::calls()[0].rfind(game_op_name(GameOp::open_invited_teams_screen), 0), 0u);
  EXPECT_EQ(+e->host, +neighbour->id);
}

}  // namespace

namespace {

// The past meetings of the club with its neighbour on days of 2001 before today.
class PastMeetingsScreen : public FixturesViewScreen {
 protected:
  void SetUp() override {
    FixturesViewScreen::SetUp();
    // A failed ASSERT in the base SetUp ends only that function. Without this check the lines
    // below would use clubs or a store that were never made.
    if (HasFatalFailure()) return;
    league_win = add(club->division, club, neighbour, 100, 2, 1);
    FIXTURE cup = new_fixture();
    cup = add(club->division, neighbour, club, 110, 1, 1);
    // add() cannot set goals after extra time, and its result is only a value. The fixture is
    // therefore taken out, completed and stored again, leaving a 1:1 that became 2:3 after extra
    // time.
    store->remove_fixture(&cup);
    cup.home_goals_aet = 2;
    cup.away_goals_aet = 3;
    ASSERT_TRUE(store->append_fixture(&cup));
    add(idx::FRIENDLY, club, neighbour, 120, 0, 1);
    add(club->division, club, neighbour, 170);  // still to come
    // A meeting with another club, which must not turn up among those with the neighbour.
    add(club->division, club, abroad, 130, 4, 0);
    // The cache is not owned by the test and outlives it. It is emptied here and in TearDown, so
    // that builds starts from zero and no result of one test is reused by the next.
    cache = &past_meetings_cache(0);
    *cache = PAST_MEETINGS_CACHE();
  }
  void TearDown() override {
    *cache = PAST_MEETINGS_CACHE();
    FixturesViewScreen::TearDown();
  }
  // Kept in the order of the cache, so comparing with a list also checks that the meetings run
  // from the oldest to the newest.
  std::vector<int> days() const {
    std::vector<int> out;
    for (const FIXTURE& f : cache->matches) out.push_back(f.day);
    return out;
  }
  FIXTURE league_win{};
  PAST_MEETINGS_CACHE* cache = nullptr;
};

TEST_F(PastMeetingsScreen, AFilterChoiceReplacesTheBitOfItsGroup) {
  struct Case {
    // The filter holds one bit from each of three groups: period, ground and friendlies. A choice
    // swaps the bit of its own group and leaves the other two; a value that is not exactly one
    // known bit returns the filter unchanged.
    int32_t bit, after;
  };
  const Case cases[] = {
      {MEETINGS_LAST_3, MEETINGS_LAST_3 | MEETINGS_ANYWHERE | MEETINGS_WITH_FRIENDLIES},
      {MEETINGS_NEUTRAL, MEETINGS_ALL_TIME | MEETINGS_NEUTRAL | MEETINGS_WITH_FRIENDLIES},
      {MEETINGS_NO_FRIENDLIES, MEETINGS_ALL_TIME | MEETINGS_ANYWHERE | MEETINGS_NO_FRIENDLIES},
      {MEETINGS_ANYWHERE, MEETINGS_DEFAULT},
      {MEETINGS_LAST_3 | MEETINGS_LAST_5, MEETINGS_DEFAULT},  // two bits: no entry
      {2048, MEETINGS_DEFAULT},
  };
  for (const Case& c : cases) EXPECT_EQ(choose_meetings_filter(MEETINGS_DEFAULT, c.bit), +c.after) << c.bit;
  // A period counts back by the day number.
  const DATE start = meetings_period_start(MEETINGS_LAST_3);
  EXPECT_EQ(start.get_day_of_year(), 150);
  EXPECT_EQ(start.get_year(), 1998);
  EXPECT_TRUE(meetings_period_start(MEETINGS_ALL_TIME).same_day_as(game_start_date));
}

TEST_F(PastMeetingsScreen, TheFiltersChooseThePlayedMeetings) {
  // "All time" begins at the game's start, so the start must lie before the earliest meeting on
  // day 100.
  game_start_date.set(1, 2001);
  struct Case {
    const char* what;
    int32_t filter;
    std::vector<int> days;
  };
  const Case cases[] = {
      {"all played meetings, none to come", MEETINGS_DEFAULT, {100, 110, 120}},
      {"without friendlies", MEETINGS_ALL_TIME | MEETINGS_ANYWHERE | MEETINGS_NO_FRIENDLIES, {100, 110}},
      {"at his ground", MEETINGS_ALL_TIME | MEETINGS_AT_CLUB | MEETINGS_WITH_FRIENDLIES, {100, 120}},
      {"at the opponent's", MEETINGS_ALL_TIME | MEETINGS_AT_OPPONENT | MEETINGS_WITH_FRIENDLIES, {110}},
      {"on neutral ground", MEETINGS_ALL_TIME | MEETINGS_NEUTRAL | MEETINGS_WITH_FRIENDLIES, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes the filter, so each call has to rebuild and return true. The clubs met at
    // the club's ground on days 100 and 120 and at the neighbour's on 110; the fixture on day 170
    // is unplayed and appears in no case.
    EXPECT_TRUE(refresh_past_meetings(*cache, club, neighbour, 0, c.filter));
    EXPECT_EQ(days(), c.days);
    ASSERT_NE(cache->league, nullptr);
    const TABLE_ROW* row = cache->league->get_table_row(0);
    ASSERT_NE(row, nullptr);
    // The little league table is built from the same meetings, so a club's games played equal the
    // length of the list, down to 0 for neutral ground.
    EXPECT_EQ(+row->overall.played, c.days.size());
  }
}

TEST_F(PastMeetingsScreen, TheCacheIsRebuiltOnlyOnAChange) {
  // The first call builds, the second finds everything the same and does not. After that the side,
  // the opponent, both together and finally the date change, which makes five builds from six
  // calls.
  EXPECT_TRUE(refresh_past_meetings(*cache, club, neighbour, 0, MEETINGS_DEFAULT));
  EXPECT_FALSE(refresh_past_meetings(*cache, club, neighbour, 0, MEETINGS_DEFAULT));
  EXPECT_TRUE(refresh_past_meetings(*cache, club, neighbour, 1, MEETINGS_DEFAULT)) << "the reserve side";
  EXPECT_TRUE(refresh_past_meetings(*cache, club, abroad, 1, MEETINGS_DEFAULT)) << "another opponent";
  EXPECT_TRUE(refresh_past_meetings(*cache, club, neighbour, 0, MEETINGS_DEFAULT));
  current_date = current_date.add_days(1);
  EXPECT_TRUE(refresh_past_meetings(*cache, club, neighbour, 0, MEETINGS_DEFAULT)) << "a new day";
  EXPECT_EQ(+cache->builds, 5);
}

TEST_F(PastMeetingsScreen, TheScreenShowsTheExtraTimeScoreAndRebuildsOnAFilter) {
  game_start_date.set(1, 2001);
  open(club);
  {
    // The recorder lives only in this block, around the call that must fail: without an opponent
    // no screen opens and one message box is shown.
    BoxRecorder boxes;
    ASSERT_EQ(open_past_meetings_screen(club, nullptr, 0), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  ASSERT_EQ(open_past_meetings_screen(club, neighbour, 0), 1);
  draw();
  // This score reads from the home side of the fixture, the neighbour, and not from the club whose
  // screen was open, for which it would be 3:2.
  EXPECT_GE(widget_text("2:3"), 0) << "after extra time";
  EXPECT_LT(widget_text("1:1"), 0);
  EXPECT_GE(widget_text("0:1"), 0) << "the friendly";
  draw();
  EXPECT_EQ(+cache->builds, 1) << "a redraw reuses the cache";
  int ignore = -1;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == PAST_MEETINGS_FILTER && d().guios[i].user_value2 == MEETINGS_NO_FRIENDLIES) ignore = i;
  ASSERT_GE(ignore, 0);
  ASSERT_EQ(event(ignore), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(+cache->builds, 2);
  // The friendly was the only meeting with 0:1, so the missing text shows that the new filter
  // reached the drawn list.
  EXPECT_LT(widget_text("0:1"), 0);
}

}  // namespace

namespace {

TEST(ArrangeFriendlyDates, TheChoiceKeepsItsKindsCount) {
  auto day = [](int n) {
    DATE d;
    d.set(n, 2001);
    return d;
  };
  auto days_of = [](const std::vector<DATE>& v) {
    std::vector<int> out;
    for (const DATE& d : v) out.push_back(d.get_day_of_year());
    return out;
  };
  struct Case {
    const char* what;
    // kind says what is being arranged; type matters only for tournaments, where a cup fills two
    // days in a row and a league three. Choosing 170 therefore gives 170 and 171, or 170 to 172.
    int kind, type;
    std::vector<int> before;
    int day;
    bool unchoose;
    std::vector<int> after;
  };
  const std::vector<int> ten = {160, 162, 164, 166, 168, 170, 172, 174, 176, 178};
  const Case cases[] = {
      {"a home friendly takes one date", FRIENDLY_TYPE_HOME, 0, {}, 170, false, {170}},
      {"another replaces it", FRIENDLY_TYPE_AWAY, 0, {170}, 175, false, {175}},
      {"giving it back leaves none", FRIENDLY_TYPE_HOME, 0, {170}, 170, true, {}},
      {"a tour keeps its dates sorted", FRIENDLY_TYPE_TOUR_DATE, 0, {170, 176}, 173, false, {170, 173, 176}},
      {"a tour's eleventh date is refused", FRIENDLY_TYPE_TOUR_DATE, 0, ten, 180, false, ten},
      {"a tour date given back", FRIENDLY_TYPE_TOUR_DATE, 0, {170, 173, 176}, 173, true, {170, 176}},
      {"a cup takes two days", FRIENDLY_TYPE_CUP_OTHER, FRIENDLY_TYPE_CUP, {}, 170, false, {170, 171}},
      {"a league three", FRIENDLY_TYPE_CUP_OTHER, FRIENDLY_TYPE_LEAGUE, {}, 170, false, {170, 171, 172}},
      {"a tournament date given back clears them", FRIENDLY_TYPE_CUP_OTHER, FRIENDLY_TYPE_LEAGUE, {170, 171, 172}, 171,
       true, {}},
  };
  for (const Case& c : cases) {
    std::vector<DATE> chosen;
    for (const int n : c.before) chosen.push_back(day(n));
    // Changes the vector in place. A home or away friendly replaces its date, a tour inserts in
    // date order up to ten, and a tournament is given back as a whole whichever of its days is
    // clicked.
    choose_friendly_date(c.kind, c.type, &chosen, day(c.day), c.unchoose);
    EXPECT_EQ(days_of(chosen), c.after) << c.what;
  }
  struct PageCase {
    int page;
    int32_t command;
    int after;
  };
  // Pages run from 1 to 20. Back and On move by one, First and Last by ten, each held within the
  // limits: 15 goes to 5 or 20, and 5 goes to 1 instead of below it.
  for (const PageCase p : {PageCase{1, ARRANGE_PAGE_BACK, 1}, PageCase{5, ARRANGE_PAGE_FIRST, 1},
                           PageCase{15, ARRANGE_PAGE_FIRST, 5}, PageCase{20, ARRANGE_PAGE_ON, 20},
                           PageCase{15, ARRANGE_PAGE_LAST, 20}, PageCase{3, ARRANGE_PAGE_ON, 4}})
    EXPECT_EQ(arrange_page_after(p.page, p.command), +p.after) << p.page << " " << p.command;
}

// Adds helpers for the date choice and the tournament rules to the fixtures world. Commands that
// carry a row or an option keep it in user_value2, so one lookup serves both screens.
class ArrangeFriendlyScreen : public FixturesViewScreen {
 protected:
  // The widget of the command on the row, -1 for none.
  static int row_widget(int32_t command, int row) {
    // Matches the value exactly, unlike widget_of, where a negative value stands for any.
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == command && d().guios[i].user_value2 == row) return i;
    return -1;
  }
  static int first_free_row() {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == ARRANGE_CHOOSE) return d().guios[i].user_value2;
    return -1;
  }
  // The configuration's option widget of the command and value, -1 when it cannot be chosen.
  static int option(int32_t command, int32_t value) { return row_widget(command, value); }
  // The cell of a rule (1 type .. 6 teams) and option: S selected, D disabled, C choosable,
  // - none.
  static char option_state(int rule, int column) {
    // The rules area has no fixed number, so it is found through the " Type" label drawn in it;
    // the cells are then matched by that parent. A screen without the label gives '-' for every
    // cell.
    const int label = widget_text(" Type");
    if (label < 0) return '-';
    const int16_t rules = d().guios[label].parent;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != rules || g.row != rule - 1 || g.column != column || !g.text[0]) continue;
      // The order of the tests decides: a cell with an action is choosable whatever its colour,
      // and only a cell without one is told apart by yellow for selected.
      if (g.action) return 'C';
      return g.colour3 == PIXEL_YELLOW ? 'S' : 'D';
    }
    return '-';
  }
  static void type_name(const char* text) {
    const int field = widget(CONFIGURE_NAME);
    ASSERT_GE(field, 0);
    // Writes straight into the text buffer of the drawn field, as typing would, and cuts at the
    // size of the buffer. The next event must come before a draw that builds the field anew.
    std::snprintf(d().guios[field].text, sizeof d().guios[field].text, "%s", text);
  }
  void arrange(int32_t kind) {
    open(club);
    // Several entries share the arrange action, one for each kind, so the kind in user_value2
    // picks the right one. After the event the new screen is drawn and checked, which leaves
    // callers ready to look up its rows.
    int entry = -1;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == FIXTURES_ARRANGE && d().guios[i].user_value2 == kind) entry = i;
    ASSERT_GE(entry, 0);
    ASSERT_EQ(event(entry), SCREEN_REDRAW);
    draw();
    ASSERT_EQ(current_draw(), draw_arrange_friendly_screen);
  }
};

TEST_F(ArrangeFriendlyScreen, AHomeFriendlyOnAFreeDateAwaitsItsOpponent) {
  add(club->division, club, neighbour, 158);  // a week and a day ahead: the fixture's row
  arrange(FRIENDLY_TYPE_HOME);
  EXPECT_GE(widget_text("Arrange Friendly At Home"), 0);
  EXPECT_LT(widget(ARRANGE_NEXT), 0) << "Next waits for a date";
  EXPECT_LT(row_widget(ARRANGE_CHOOSE, 8), 0) << "the fixture's day cannot be chosen";
  EXPECT_LT(row_widget(ARRANGE_CHOOSE, 3), 0) << "nor a day within the week";
  const int row = first_free_row();
  // The row must be at least 7, as nearer days are not offered. With the fixture on row 8, rows 3
  // and 8 have already been shown to have no choosable date.
  ASSERT_GE(row, 7);
  ASSERT_EQ(event(row_widget(ARRANGE_CHOOSE, row)), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_GE(row_widget(ARRANGE_UNCHOOSE, row), 0);
  menubar_test::calls().clear();
  // Next stores the request with no opponent, away being -1, and marks it as awaiting_screen so
  // that the following invitation knows which match it is for.
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_REDRAW);
  ASSERT_NE(+friendly->matches, nullptr);
  ASSERT_EQ(+friendly->matches->count, 1);
  const auto* m = static_cast<const FRIENDLY_MATCH*>(friendly->matches->first->data);
  EXPECT_EQ(+m->home, +club->id);
  EXPECT_EQ(+m->away, -1);
  EXPECT_EQ(+m->awaiting_screen, 1);
  EXPECT_EQ(m->date.get_day_of_year(), 150 + row);
  ASSERT_EQ(menubar_test::calls().size(), 1u);
  EXPECT_EQ(menubar_test::calls()[0].rfind(game_op_name(GameOp::open_friendly_teams_screen), 0), 0u);
  // Cancel: the request waits for its opponent no more.
  set_drawing_seat(nullptr);
  // Opening the team list was only recorded, so the date screen is still on top and can take
  // Cancel. The request stays in the list, which is why m can still be read afterwards.
  ASSERT_EQ(command(ARRANGE_CANCEL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+m->awaiting_screen, 0);
}

TEST_F(ArrangeFriendlyScreen, ATournamentIsConfiguredFirstThenEnteredAndItsInvitedClubsShown) {
  arrange(FRIENDLY_TYPE_CUP_OTHER);
  // Before the rules are confirmed the type is a league; the title changes once the cup is
  // accepted.
  EXPECT_GE(widget_text("Arrange Friendly League"), 0);
  // The rules come first, at the screen's first event.
  ASSERT_EQ(event(-1), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(current_draw(), draw_configure_tournament_screen);
  ASSERT_EQ(event(option(CONFIGURE_TYPE, FRIENDLY_TYPE_CUP)), SCREEN_REDRAW_AGAIN);
  draw();
  type_name("The Longest Summer Cup");
  ASSERT_EQ(command(CONFIGURE_OK), SCREEN_CLOSE_STACKED);
  close_top();
  draw();
  ASSERT_EQ(current_draw(), draw_arrange_friendly_screen);
  EXPECT_GE(widget_text("Arrange Friendly Cup"), 0);
  const int row = first_free_row();
  ASSERT_GE(row, 0);
  ASSERT_EQ(event(row_widget(ARRANGE_CHOOSE, row)), SCREEN_REDRAW_AGAIN);
  draw();
  for (const int r : {row, row + 1}) EXPECT_GE(row_widget(ARRANGE_UNCHOOSE, r), 0) << r;
  EXPECT_LT(row_widget(ARRANGE_UNCHOOSE, row + 2), 0) << "a cup takes two days";
  // Next closes the whole stack, not just the date screen, because the tournament is complete
  // without a further step here.
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_CLOSE_STACK);
  const FRIENDLY_TOURNAMENT& t = friendly->tournaments[0];
  EXPECT_EQ(+t.host, +club->id);
  EXPECT_EQ(+t.kind, FRIENDLY_TYPE_CUP);
  EXPECT_EQ(+t.decider, 1) << "a cup is decided";
  EXPECT_EQ(t.date.get_day_of_year(), 150 + row);
  EXPECT_STREQ(t.name, "The Longest Sum") << "the typed name is cut to fifteen characters";
  // Back on the club screen the view shows the new entry's invited clubs.
  menubar_test::calls().clear();
  // Closing returns control to the club screen, which opens the invited list for the entry just
  // made. The recorded arguments begin with entry 0 and a 1, the value that opens the list as the
  // host.
  ASSERT_EQ(close_top(), SCREEN_REDRAW);
  ASSERT_EQ(menubar_test::calls().size(), 1u);
  EXPECT_EQ(menubar_test::calls()[0], std::string(game_op_name(GameOp::open_invited_teams_screen)) + " 0 1 0 0");
}

TEST_F(ArrangeFriendlyScreen, ACupForcesItsRulesAndOnlyOkKeepsAChange) {
  arrange(FRIENDLY_TYPE_CUP_OTHER);
  ASSERT_EQ(event(-1), SCREEN_REDRAW);
  draw();
  // The rules have to be accepted once before the date screen can be used; here they are taken as
  // they stand, a league of four without a decider.
  ASSERT_EQ(command(CONFIGURE_OK), SCREEN_CLOSE_STACKED);
  close_top();
  draw();
  // From the Configure button: a league of three teams without a decider, then a cup.
  ASSERT_EQ(command(ARRANGE_CONFIGURE), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(current_draw(), draw_configure_tournament_screen);
  // Three teams are chosen on purpose before the cup, to show that the cup sets the number back to
  // four and that a return to the league does not bring the three back.
  ASSERT_EQ(event(option(CONFIGURE_TEAMS, 3)), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(event(option(CONFIGURE_TYPE, FRIENDLY_TYPE_CUP)), SCREEN_REDRAW_AGAIN);
  draw();
  struct Case {
    int row, column;
    // cup is the state expected after choosing the cup, league the one after switching back. Row 5
    // differs between them in what is choosable, but its second option stays selected both times.
    char cup, league;  // S selected, D disabled, C choosable
  };
  const Case cases[] = {
      {1, 1, 'C', 'S'}, {1, 2, 'S', 'C'},                    // league, cup
      {2, 1, 'S', 'S'}, {2, 2, 'D', 'C'},                    // three points, two
      {3, 1, 'S', 'S'}, {3, 2, 'D', 'C'}, {3, 3, 'D', 'C'},  // the separators
      {4, 1, 'S', 'S'}, {4, 2, 'C', 'C'}, {4, 3, 'C', 'C'},  // extra time
      {5, 1, 'D', 'C'}, {5, 2, 'S', 'S'},                    // the decider the cup forced stays
      {6, 1, 'S', 'S'}, {6, 2, 'D', 'C'},                    // four teams, three
  };
  for (const Case& c : cases) EXPECT_EQ(option_state(c.row, c.column), c.cup) << c.row << " " << c.column;
  const int two_points = option(CONFIGURE_POINTS, 2);
  EXPECT_LT(two_points, 0) << "no option a cup refuses can be chosen";
  ASSERT_EQ(event(option(CONFIGURE_TYPE, FRIENDLY_TYPE_LEAGUE)), SCREEN_REDRAW_AGAIN);
  draw();
  for (const Case& c : cases) EXPECT_EQ(option_state(c.row, c.column), c.league) << c.row << " " << c.column;
  // Cancel: the arranging keeps its rules.
  ASSERT_EQ(command(CONFIGURE_CANCEL), SCREEN_CLOSE_STACKED);
  close_top();
  draw();
  ASSERT_EQ(command(ARRANGE_CONFIGURE), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(option_state(6, 1), 'S') << "four teams as before";
  EXPECT_EQ(option_state(5, 1), 'S') << "no decider as before";
  // Ok with the name emptied: the tournament is the "KV Cup".
  type_name("");
  // The typed text was only put in the drawn field; this event must take it over before the
  // redraw, and it changes the rules as well, so that Ok has both to keep.
  ASSERT_EQ(event(option(CONFIGURE_TEAMS, 3)), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(CONFIGURE_OK), SCREEN_CLOSE_STACKED);
  close_top();
  draw();
  ASSERT_EQ(command(ARRANGE_CONFIGURE), SCREEN_REDRAW);
  draw();
  // The rules are opened again just to read the stored name, then left by Cancel so that reading
  // changes nothing.
  EXPECT_STREQ(d().guios[widget(CONFIGURE_NAME)].text, "KV Cup");
  ASSERT_EQ(command(CONFIGURE_CANCEL), SCREEN_CLOSE_STACKED);
  close_top();
  draw();
  ASSERT_EQ(event(row_widget(ARRANGE_CHOOSE, first_free_row())), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_CLOSE_STACK);
  EXPECT_STREQ(friendly->tournaments[0].name, "KV Cup");
  EXPECT_EQ(+friendly->tournaments[0].team_count, 3);
}

TEST_F(ArrangeFriendlyScreen, CancellingTheRulesFirstLeavesTheArranging) {
  arrange(FRIENDLY_TYPE_CUP_OTHER);
  ASSERT_EQ(event(-1), SCREEN_REDRAW);
  draw();
  // When the rules come first, Cancel ends the arranging as a whole. From the Configure button the
  // same command gives SCREEN_CLOSE_STACKED and returns to the dates.
  ASSERT_EQ(command(CONFIGURE_CANCEL), SCREEN_CLOSE_STACK);
  EXPECT_EQ(+friendly->tournaments[0].host, -1);
  BoxRecorder boxes;
  EXPECT_EQ(open_configure_tournament_screen(9, 0), 0) << "a screen without rules to edit";
  EXPECT_EQ(boxes.count(), 1u);
}

// From the Fixtures view to the result: a home friendly arranged on the screens, its
// opponent invited from his club screen, accepted by the computer and, once played, listed
// with its result on both clubs' views.
TEST_F(ArrangeFriendlyScreen, AHomeFriendlyArrangedOnTheScreensIsAcceptedAndListedForBothClubs) {
  // Set by hand, so the two sides are equals whatever clubs the tiny world supplied.
  club->reputation = neighbour->reputation = 5000;
  arrange(FRIENDLY_TYPE_HOME);
  const int row = first_free_row();
  ASSERT_GE(row, 0);
  ASSERT_EQ(event(row_widget(ARRANGE_CHOOSE, row)), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_REDRAW);
  invite_on_club_screen(neighbour, CLUB_ACTION_INVITE_FRIENDLY);
  // The invitation only waits until the daily update, which lets the computer's club answer and
  // enters an accepted match in the store.
  friendly->daily_update(current_date, 1);
  const int day = 150 + row;
  LLIST found;
  found.init();
  store->get_fixtures_between(day, 2001, day, 2001, club->id, &found, -1, -2, -1);
  ASSERT_EQ(+found.count, 1) << "accepted and entered";
  // The entry in the result list is used as a key to get the store's own record. The goals written
  // below must land there for both clubs' lists to show them, and the pointer has to stay good
  // after the list is cleared.
  FIXTURE* stored = store->find_fixture(static_cast<const FIXTURE*>(found.first->data));
  found.clear();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(+stored->comp_id, +idx::FRIENDLY);
  EXPECT_EQ(+stored->home_id, +club->id);
  EXPECT_EQ(+stored->away_id, +neighbour->id);
  stored->home_goals = 2;
  stored->away_goals = 1;
  for (const auto& [side, reads] : {std::pair<CLUB*, const char*>{club, "2:1"}, {neighbour, "1:2"}}) {
    open(side);
    bool listed = false;
    // count is asked first because at() throws for a row without a result cell.
    for (const auto& r : rows()) listed = listed || (r.count(5) && r.at(5) == reads);
    EXPECT_TRUE(listed) << reads;
  }
}

// A cup of four configured on the screens, its three guests invited from their club
// screens, is built once all three accepted.
TEST_F(ArrangeFriendlyScreen, AFourClubCupArrangedOnTheScreensIsBuiltOnceEveryPlaceAccepted) {
  CLUB* third = nullptr;
  // Needs a real club with a nation that is none of the three already used, since each place of
  // the cup must have a different club.
  for (int32_t i = 0; i < db_club_count && !third; ++i) {
    CLUB* c = &db_clubs[i];
    if (c != club && c != neighbour && c != abroad && !is_national_team(c) && nation_of(c)) third = c;
  }
  ASSERT_NE(third, nullptr);
  for (CLUB* c : {club, neighbour, abroad, third}) c->reputation = 5000;
  arrange(FRIENDLY_TYPE_CUP_OTHER);
  ASSERT_EQ(event(-1), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(event(option(CONFIGURE_TYPE, FRIENDLY_TYPE_CUP)), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(CONFIGURE_OK), SCREEN_CLOSE_STACKED);
  close_top();
  draw();
  ASSERT_EQ(event(row_widget(ARRANGE_CHOOSE, first_free_row())), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_CLOSE_STACK);
  FRIENDLY_TOURNAMENT* t = &friendly->tournaments[0];
  ASSERT_EQ(+t->host, +club->id);
  for (CLUB* guest : {neighbour, abroad, third}) {
    SCOPED_TRACE(+guest->id);
    // Each guest from the host's list anew.
    const SCREEN_OWNER owner = screen_manager.front_seat().owner;
    // The owner is saved before the reset and put back after it, so the screens opened next still
    // belong to the same manager.
    screen_manager.reset();
    screen_manager.front_seat().owner = owner;
    open(club);
    ASSERT_EQ(open_invited_teams_screen(0, 1), 1);
    draw();
    invite_on_club_screen(guest, CLUB_ACTION_INVITE_TOURNAMENT);
    // Holds for the third guest too: his invitation is out, but he answers only in the daily
    // update that follows.
    EXPECT_EQ(+t->comp_slot, 0u) << "built only when every place accepted";
    friendly->daily_update(current_date, 1);
  }
  // Starts at 1 because place 0 is the host's own, which needs no answer.
  for (int s = 1; s < FRIENDLY_TOURNAMENT_CLUBS; ++s) EXPECT_EQ(+t->answer[s], INVITATION_ACCEPTED) << s;
  EXPECT_NE(+t->comp_slot, 0u);
}

TEST_F(ArrangeFriendlyScreen, ATourOfThreeDatesIsCreated) {
  open(club);
  // The nation is passed directly, skipping the screen where a tour's nation is chosen.
  ASSERT_EQ(open_arrange_friendly_screen(club, FRIENDLY_TYPE_TOUR_DATE, nation_of(abroad)), 1);
  draw();
  for (int n = 0; n < 3; ++n) {
    // Looked up anew in each round: a chosen row changes its action to ARRANGE_UNCHOOSE, so the
    // first free row is then a later one.
    const int row = first_free_row();
    ASSERT_GE(row, 0) << n;
    ASSERT_EQ(event(row_widget(ARRANGE_CHOOSE, row)), SCREEN_REDRAW_AGAIN);
    draw();
  }
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_CLOSE_STACK);
  ASSERT_NE(+friendly->tours, nullptr);
  ASSERT_EQ(+friendly->tours->count, 1);
  const auto* tour = static_cast<const FRIENDLY_TOUR*>(friendly->tours->first->data);
  EXPECT_EQ(+tour->count, 3);
  EXPECT_TRUE(tour->slots[0].date.is_before(tour->slots[1].date));
  EXPECT_TRUE(tour->slots[1].date.is_before(tour->slots[2].date));
  BoxRecorder boxes;
  EXPECT_EQ(open_arrange_friendly_screen(club, FRIENDLY_TYPE_TOUR_DATE, nullptr), 0) << "a tour needs its nation";
  EXPECT_EQ(boxes.count(), 1u);
}

}  // namespace

namespace {

// Works on the nation of the club abroad as the one to be toured. Its whole record is saved, since
// the tests change its region, continent and class, and so is the club's reputation.
class TourScreens : public FixturesViewScreen {
 protected:
  void SetUp() override {
    FixturesViewScreen::SetUp();
    if (HasFatalFailure()) return;
    toured = nation_of(abroad);
    own = nation_of(club);
    saved_toured = *toured;
    saved_reputation = club->reputation;
    toured->nation_class = 1;
    toured->value_134 = 1;
  }
  void TearDown() override {
    *toured = saved_toured;
    club->reputation = saved_reputation;
    FixturesViewScreen::TearDown();
  }
  NATION* toured = nullptr;
  NATION* own = nullptr;
  NATION saved_toured{};
  int16_t saved_reputation = 0;
};

TEST_F(TourScreens, TheClubsReachDecidesTheNationsItMayTour) {
  struct Case {
    const char* what;
    int16_t reputation;
    bool same_region, same_continent, allowed;
  };
  const Case cases[] = {
      {"a small club, its region and continent", 1000, true, true, true},
      {"a small club, another region", 1000, false, true, false},
      {"level 4, another region of its continent", 6000, false, true, true},
      {"level 4, another continent", 6000, true, false, false},
      {"level 5 goes anywhere", 8000, false, false, true},
  };
  for (const Case& c : cases) {
    club->reputation = c.reputation;
    // Adding 1 to the club's own region, or switching between continents 0 and 1, is enough to
    // make the nations differ. The continent must still be a real one, which the ASSERT below
    // checks.
    toured->region = static_cast<int8_t>(c.same_region ? own->region : own->region + 1);
    toured->continent = c.same_continent ? own->continent : (own->continent == 0 ? 1 : 0);
    ASSERT_NE(continent_of(toured), nullptr);
    EXPECT_EQ(tour_nation_allowed(club, toured), +c.allowed) << c.what;
    // With true the list holds only nations the club may tour now; with false it also holds those
    // out of its reach, so the toured nation is in it in every case of the table.
    const std::vector<const NATION*> offered = tour_nations(club, true);
    EXPECT_EQ(std::find(offered.begin(), offered.end(), toured) != offered.end(), +c.allowed) << c.what;
    const std::vector<const NATION*> all = tour_nations(club, false);
    EXPECT_NE(std::find(all.begin(), all.end(), toured), all.end()) << c.what;
    EXPECT_EQ(std::find(all.begin(), all.end(), own), all.end()) << "never his own nation";
  }
  toured->nation_class = 3;
  const std::vector<const NATION*> all = tour_nations(club, false);
  EXPECT_EQ(std::find(all.begin(), all.end(), toured), all.end()) << "a nation of class 3";
}

TEST_F(TourScreens, ArrangeTourLeadsThroughTheNationToItsDatesAndTheHostList) {
  club->reputation = 8000;
  open(club);
  int entry = -1;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == FIXTURES_ARRANGE && d().guios[i].user_value2 == FRIENDLY_TYPE_TOUR_DATE) entry = i;
  ASSERT_GE(entry, 0);
  ASSERT_EQ(event(entry), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(current_draw(), draw_tour_nation_screen);
  EXPECT_LT(widget(TOUR_NATION_NEXT), 0) << "Next waits for a nation";
  int pick = -1;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == TOUR_NATION_CHOOSE && d().guios[i].user_value2 == toured->id) pick = i;
  ASSERT_GE(pick, 0);
  ASSERT_EQ(event(pick), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(TOUR_NATION_NEXT), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(current_draw(), draw_arrange_friendly_screen);
  // The screens are followed only as far as the dates; the tour itself is made directly, so that
  // the second half can start from its row in the Fixtures view.
  const DATE dates[1] = {on(175)};
  FRIENDLY_TOUR* tour = friendly->create_tour(club, toured, 1, dates);
  ASSERT_NE(tour, nullptr);
  // From the tour's row of the Fixtures view: the host list, the tour marked meanwhile.
  open(club);
  ASSERT_EQ(command(FIXTURES_TOUR), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(current_draw(), draw_tour_clubs_screen);
  EXPECT_EQ(+tour->awaiting_screen, 1);
  // The mark is how an invitation made on another screen finds its tour. Cancel clears it, so a
  // later invitation is not attached to this one.
  EXPECT_EQ(friendly->find_screen_club_tournament_request(), tour);
  ASSERT_EQ(command(TOUR_CLUBS_CANCEL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+tour->awaiting_screen, 0);
}

// From the Fixtures view to the tour's match: the tour arranged on the screens (its nation,
// a date), a host chosen from the toured nation's list ("Select Club") on his club screen
// with Invite Club and Yes, the computer's answer entering the match at the host's ground.
TEST_F(TourScreens, ATourDateGetsItsHostThroughSelectClubAndInviteClub) {
  club->reputation = abroad->reputation = 8000;
  open(club);
  ASSERT_EQ(event(widget_of(FIXTURES_ARRANGE, FRIENDLY_TYPE_TOUR_DATE)), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(event(widget_of(TOUR_NATION_CHOOSE, toured->id)), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(TOUR_NATION_NEXT), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(current_draw(), draw_arrange_friendly_screen);
  const int day = choose_first_date();
  // The date is kept to look for the finished match in the store on exactly this day.
  ASSERT_GE(day, 0);
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_CLOSE_STACK);
  ASSERT_TRUE(friendly->tours && friendly->tours->first);
  FRIENDLY_TOUR* tour = static_cast<FRIENDLY_TOUR*>(friendly->tours->first->data);
  ASSERT_EQ(+tour->count, 1);
  const SCREEN_OWNER owner = screen_manager.front_seat().owner;
  screen_manager.reset();
  screen_manager.front_seat().owner = owner;
  open(club);
  ASSERT_EQ(command(FIXTURES_TOUR), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(current_draw(), draw_tour_clubs_screen);
  // The list links each host to his club screen, which the game opens for the link.
  ASSERT_GE(widget_of(LINK_CLUB, abroad->id), 0);
  invite_on_club_screen(abroad, CLUB_ACTION_INVITE_TOUR);
  // The host is entered as the home side of the slot at once, while the match itself is stored
  // only after the daily update.
  EXPECT_EQ(+tour->slots[0].home, +abroad->id);
  EXPECT_EQ(+tour->slots[0].state, TOUR_SLOT_ARRANGED);
  EXPECT_EQ(+tour->awaiting_screen, 0);
  friendly->daily_update(current_date, 1);
  LLIST found;
  found.init();
  store->get_fixtures_between(day, 2001, day, 2001, club->id, &found, -1, -2, -1);
  ASSERT_EQ(+found.count, 1) << "the host accepted";
  FIXTURE played;
  // The record is copied out because the entry found belongs to the list and must not be read
  // after clear().
  std::memcpy(&played, found.first->data, sizeof played);
  found.clear();
  EXPECT_EQ(+played.comp_id, +idx::FRIENDLY);
  EXPECT_EQ(+played.home_id, +abroad->id);
  EXPECT_EQ(+played.away_id, +club->id);
}

}  // namespace

namespace {

TEST_F(FixturesViewScreen, TheNextMatchViewStepsThroughTheFixturesAndOpensThePastMeetings) {
  add(club->division, club, neighbour, 160);
  add(club->division, abroad, club, 170);
  open(club);
  set(CLUB_SLOT_VIEW, CLUB_VIEW_NEXT_MATCH);
  draw();
  ASSERT_NE(club_screen_next_match(), nullptr);
  EXPECT_EQ(+club_screen_next_match()->day, 160);
  struct Case {
    int32_t action;
    int result, day;
  };
  // The cases run in order and each starts where the last one ended: 160 to 170, held at 170, back
  // to 160, held at 160. A step with nothing to go to returns 0 and leaves the shown fixture
  // alone.
  const Case cases[] = {
      {NEXT_MATCH_NEXT, SCREEN_REDRAW_AGAIN, 170},
      {NEXT_MATCH_NEXT, 0, 170},  // nothing in the eight weeks after
      {NEXT_MATCH_PREVIOUS, SCREEN_REDRAW_AGAIN, 160},
      {NEXT_MATCH_PREVIOUS, 0, 160},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(next_match_view_event(-1, c.action, 0), +c.result) << c.action;
    EXPECT_EQ(+club_screen_next_match()->day, +c.day) << c.action;
  }
  ASSERT_EQ(next_match_view_event(-1, NEXT_MATCH_PAST_MEETINGS, -1), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_past_meetings_screen);
  // The view is back on day 160 by now, so the opponent is the neighbour and not the club abroad
  // from day 170.
  EXPECT_EQ(slot(1), +neighbour->id) << "the shown fixture's opponent";
}

}  // namespace

namespace {

TEST_F(FixturesViewScreen, TheInvitedTeamsListServesTheHostAndShowsTheGuestsTheAnswers) {
  CLUB* const invited[FRIENDLY_TOURNAMENT_CLUBS] = {club, neighbour, abroad, nullptr};
  FRIENDLY_TOURNAMENT* t = friendly->new_tournament_entry(club, FRIENDLY_TYPE_CUP, 3, 1, 0, 0, 4, invited, "Summer Cup");
  ASSERT_NE(t, nullptr);
  t->date = on(180);
  t->answer[1] = INVITATION_ACCEPTED;
  // The distance from the start of the array is the entry's number, which is what the screen
  // takes. The next number is free and is used to show the refusal.
  const int32_t entry = static_cast<int32_t>(t - friendly->tournaments);
  {
    BoxRecorder boxes;
    EXPECT_EQ(open_invited_teams_screen(entry + 1, 1), 0) << "an entry not in use";
    EXPECT_EQ(boxes.count(), 1u);
  }
  open(club);
  ASSERT_EQ(open_invited_teams_screen(entry, 1), 1);
  draw();
  EXPECT_TRUE(screen_manager.front_seat().current->stacked) << "the host's list is stacked";
  // Opening as host marks the tournament, so that an invitation made from here finds it; Back has
  // to clear both marks.
  EXPECT_EQ(+t->awaiting_screen, 1);
  EXPECT_EQ(+t->editing_source, 1);
  EXPECT_GE(widget_text("Hosts"), 0);
  EXPECT_GE(widget_text("Accepted Invitation"), 0);
  EXPECT_GE(widget_text("Waiting For Reply"), 0);
  menubar_test::calls().clear();
  ASSERT_EQ(command(INVITED_INVITE_ANOTHER), SCREEN_REDRAW) << "a place is free";
  ASSERT_EQ(menubar_test::calls().size(), 1u);
  EXPECT_EQ(menubar_test::calls()[0].rfind(game_op_name(GameOp::open_friendly_teams_screen), 0), 0u);
  // Every place taken: no more invitations; a refusal frees one.
  t->clubs[3] = rival->id;
  // Four places, four clubs: the button is gone. Setting place 2 to -1 below frees one, and the
  // button returns at the next draw.
  draw();
  EXPECT_LT(widget(INVITED_INVITE_ANOTHER), 0);
  t->clubs[2] = -1;
  t->answer[2] = INVITATION_NONE;
  draw();
  EXPECT_GE(widget(INVITED_INVITE_ANOTHER), 0);
  ASSERT_EQ(command(INVITED_BACK), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+t->awaiting_screen, 0);
  EXPECT_EQ(+t->editing_source, 0);
  // A guest sees the list as a plain screen, with nothing to invite.
  t->host = neighbour->id;
  t->clubs[0] = neighbour->id;
  t->clubs[1] = club->id;
  open(club);
  ASSERT_EQ(open_invited_teams_screen(entry, 0), 1);
  draw();
  EXPECT_FALSE(screen_manager.front_seat().current->stacked);
  EXPECT_LT(widget(INVITED_INVITE_ANOTHER), 0);
  EXPECT_EQ(+t->awaiting_screen, 0);
}

}  // namespace

namespace {

// Two human managers: seat 0 runs the club, seat 1 the neighbour; news goes to both.
class InvitationDialogs : public FixturesViewScreen {
 protected:
  // The news is installed before anything is sent, and the neighbour is given a human manager so
  // that requests and answers are delivered as news instead of being settled by the computer.
  void SetUp() override {
    FixturesViewScreen::SetUp();
    if (HasFatalFailure()) return;
    made_news = new NEWS();
    news = made_news;
    sit(1, false);
    seat(1)->seat_state = SEAT_ACTIVE;
    seat(1)->club = neighbour->id;
    saved_manager = neighbour->manager;
    neighbour->manager = seat(1)->id;
  }
  void TearDown() override {
    neighbour->manager = saved_manager;
    news = nullptr;
    delete made_news;
    FixturesViewScreen::TearDown();
  }
  // Starts with an empty news store, so counts such as "one answer heard" refer to the current
  // case alone. Keys taken earlier do not belong to the new object.
  void fresh_news() {
    delete made_news;
    made_news = new NEWS();
    news = made_news;
  }
  static std::vector<NEWS_ITEM> items(const STAFF* m, int32_t type) {
    std::vector<NEWS_ITEM> out;
    // The category is copied for one manager and then narrowed by type, so the same event seen by
    // the other manager is not counted.
    for (const NEWS_ITEM& item : news->copy_category(m, 0))
      if (item.type == type) out.push_back(item);
    return out;
  }
  static int32_t param_of(const STAFF* m, int32_t key, int i) {
    NEWS_ITEM item;
    EXPECT_TRUE(news->find_item(m, key, &item));
    return item.params[i];
  }
  // The neighbour asks the club for a friendly at its ground; the key of the club's news.
  int32_t friendly_asked(int day) {
    FRIENDLY_MATCH* m = friendly->add_friendly(neighbour, on(day), club, 1);
    EXPECT_NE(m, nullptr);
    if (!m) return 0;
    friendly->send_friendly_request(m);
    const std::vector<NEWS_ITEM> asked = items(seat(0), NEWS_FRIENDLY_REQUEST);
    // 0 means that no request arrived; the tests check for it before they use the key.
    return asked.empty() ? 0 : asked.front().key;
  }
  int friendlies_on(int day) const {
    LLIST found;
    found.init();
    store->get_fixtures_between(day, 2001, day, 2001, club->id, &found, -1, -2, -1);
    const int n = found.count;
    found.clear();
    return n;
  }
  NEWS* made_news = nullptr;
  int32_t saved_manager = -1;
};

TEST_F(InvitationDialogs, AFriendlyIsAnsweredOnceAndTheAskerHearsIt) {
  struct Case {
    int32_t answer;
    int fixtures;
  };
  // Each round moves ten days on, so the friendly entered by the Yes round is not found on the day
  // of the No round.
  int day = 170;
  for (const Case c : {Case{INVITATION_YES, 1}, Case{INVITATION_NO, 0}}) {
    const int32_t key = friendly_asked(day);
    ASSERT_NE(key, 0);
    ASSERT_EQ(open_friendly_invitation_screen(seat(0), key), 1);
    draw();
    EXPECT_GE(widget_text("Friendly Match"), 0);
    // Back answers nothing.
    ASSERT_EQ(command(INVITATION_BACK), SCREEN_CLOSE_STACKED);
    close_top();
    EXPECT_EQ(+friendly->matches->count, 1);
    // Parameter 5 of the request holds its state. It still says that the manager was told, so the
    // item can be opened again and answered.
    EXPECT_EQ(param_of(seat(0), key, 5), +FRIENDLY_HUMAN_TOLD);
    ASSERT_EQ(open_friendly_invitation_screen(seat(0), key), 1);
    draw();
    ASSERT_EQ(command(c.answer), SCREEN_CLOSE_STACKED);
    close_top();
    const int32_t given = c.answer == INVITATION_YES ? FRIENDLY_ACCEPTED : FRIENDLY_DECLINED;
    EXPECT_EQ(friendlies_on(day), c.fixtures) << c.answer;
    EXPECT_EQ(+friendly->matches->count, 0) << "the request is settled";
    EXPECT_EQ(param_of(seat(0), key, 5), given);
    const std::vector<NEWS_ITEM> heard = items(seat(1), NEWS_FRIENDLY_ANSWER);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(+heard[0].params[5], given);
    fresh_news();
    day += 10;
  }
  // An answered item is never answered again, even when a new request of that day waits.
  const int32_t key = friendly_asked(day);
  ASSERT_EQ(open_friendly_invitation_screen(seat(0), key), 1);
  draw();
  ASSERT_EQ(command(INVITATION_NO), SCREEN_CLOSE_STACKED);
    close_top();
  FRIENDLY_MATCH* again = friendly->add_friendly(neighbour, on(day), club, 1);
  ASSERT_NE(again, nullptr);
  // Made to look like a request waiting for an answer, with the same clubs and day as the declined
  // one. The old item must be refused by its own recorded state, as the match alone would fit.
  again->state = FRIENDLY_HUMAN_TOLD;
  ASSERT_EQ(open_friendly_invitation_screen(seat(0), key), 1);
  draw();
  ASSERT_EQ(command(INVITATION_YES), SCREEN_CLOSE_STACKED);
    close_top();
  EXPECT_EQ(friendlies_on(day), 0);
  EXPECT_EQ(+again->state, FRIENDLY_HUMAN_TOLD);
  EXPECT_EQ(items(seat(1), NEWS_FRIENDLY_ANSWER).size(), 1u);
  BoxRecorder boxes;
  EXPECT_EQ(open_friendly_invitation_screen(seat(0), key + 100), 0) << "no such item";
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(InvitationDialogs, ATournamentInvitationTakesItsPlaceOnceAndOnlyForTheInvitedClub) {
  CLUB* const invited[FRIENDLY_TOURNAMENT_CLUBS] = {neighbour, club, abroad, nullptr};
  FRIENDLY_TOURNAMENT* t = friendly->new_tournament_entry(neighbour, FRIENDLY_TYPE_CUP, 3, 1, 0, 1, 3, invited, "Summer Cup");
  ASSERT_NE(t, nullptr);
  t->date = on(180);
  // Puts places 1 and 2 back to a sent invitation and sends it again with empty news, so each
  // round gets a fresh item. The key returned is 0 when the club's manager received none.
  auto invite = [&] {
    fresh_news();
    t->clubs[1] = club->id;
    t->answer[1] = INVITATION_SENT;
    t->answer[2] = INVITATION_SENT;
    friendly->send_tournament_invitations(t);
    const std::vector<NEWS_ITEM> got = items(seat(0), 9);  // the invitation
    return got.empty() ? 0 : got.front().key;
  };
  struct Case {
    int32_t command;
    int32_t club_after;
    uint8_t answer_after;
    // The number both managers' news carries after the answer: 3 for accepted, 4 for declined.
    int32_t heard;
  };
  for (const Case c : {Case{INVITATION_YES, club->id, INVITATION_ACCEPTED, 3}, Case{INVITATION_NO, -1, INVITATION_NONE, 4}}) {
    const int32_t key = invite();
    ASSERT_NE(key, 0);
    EXPECT_EQ(+t->answer[1], INVITATION_HUMAN_TOLD);
    ASSERT_EQ(open_tournament_invitation_screen(seat(0), key), 1);
    draw();
    EXPECT_GE(widget_text("Summer Cup"), 0);
    ASSERT_EQ(command(c.command), SCREEN_CLOSE_STACKED);
    close_top();
    EXPECT_EQ(+t->clubs[1], c.club_after);
    EXPECT_EQ(+t->answer[1], +c.answer_after);
    EXPECT_EQ(param_of(seat(0), key, 3), c.heard);
    const std::vector<NEWS_ITEM> heard = items(seat(1), NEWS_TOURNAMENT_ANSWER);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(+heard[0].params[4], c.heard);
    EXPECT_EQ(+heard[0].params[2], 180) << "the tournament's start, not the day of the answer";
    EXPECT_EQ(+heard[0].params[3], 2001);
    // Answered: a second answer from the same item changes nothing.
    t->clubs[1] = club->id;
    // The place is made to look unanswered again, so only the state kept in the news item can stop
    // the second answer, which is the opposite of the first.
    t->answer[1] = INVITATION_HUMAN_TOLD;
    ASSERT_EQ(open_tournament_invitation_screen(seat(0), key), 1);
    draw();
    ASSERT_EQ(command(c.command == INVITATION_YES ? INVITATION_NO : INVITATION_YES), SCREEN_CLOSE_STACKED);
    close_top();
    EXPECT_EQ(+t->answer[1], INVITATION_HUMAN_TOLD);
    EXPECT_EQ(items(seat(1), NEWS_TOURNAMENT_ANSWER).size(), 1u);
  }
  struct Gone {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, so everything a change
    // touches is passed in as an argument.
    void (*change)(FRIENDLY_TOURNAMENT*, STAFF*, const CLUB*);
  };
  const Gone gone[] = {
      {"his place was withdrawn", [](FRIENDLY_TOURNAMENT* e, STAFF*, const CLUB*) { e->clubs[1] = -1; }},
      {"he runs another club now", [](FRIENDLY_TOURNAMENT*, STAFF* m, const CLUB* other) { m->club = other->id; }},
  };
  for (const Gone& g : gone) {
    const int32_t key = invite();
    ASSERT_EQ(open_tournament_invitation_screen(seat(0), key), 1);
    draw();
    // Found before the change, while the dialog is still valid, so the click meets a world that
    // has changed behind the open screen.
    const int yes = widget(INVITATION_YES);
    ASSERT_GE(yes, 0);
    g.change(t, seat(0), abroad);
    EXPECT_EQ(event(yes), SCREEN_CLOSE_STACKED) << g.what;
    close_top();
    EXPECT_EQ(+t->answer[1], INVITATION_HUMAN_TOLD) << g.what;
    EXPECT_EQ(param_of(seat(0), key, 3), +INVITATION_HUMAN_TOLD) << g.what;
    EXPECT_TRUE(items(seat(1), NEWS_TOURNAMENT_ANSWER).empty()) << g.what;
    // Gives the manager his club back after the case that moved him to another.
    seat(0)->club = club->id;
  }
}


// Two human managers: the neighbour's invites the club on its club screen, to a friendly at
// his ground and to his tournament; the club's manager answers Yes and No from his news;
// each seat's screens show the outcome.
TEST_F(InvitationDialogs, OneManagerInvitesAnothersClubOnTheScreensAndHearsHisAnswers) {
  // Switches the player: the old screens are dropped, and both the owner of the front seat and the
  // drawing seat must change together for the new manager to be the one acting.
  auto as_seat = [&](int s) {
    screen_manager.reset();
    screen_manager.front_seat().owner = human_manager_of(seat(s));
    set_drawing_seat(seat(s));
  };
  auto shows = [&](const CLUB* side, const char* text) {
    open(side);
    bool seen = false;
    for (const auto& r : rows())
      for (const auto& [column, cell] : r) seen = seen || cell.find(text) != std::string::npos;
    return seen;
  };
  char club_text[100], neighbour_text[100];
  club_name(club, 0, club_text, sizeof club_text, 1, 0);
  club_name(neighbour, 0, neighbour_text, sizeof neighbour_text, 1, 0);

  // The friendly: arranged and offered by the neighbour's manager, accepted by the club's.
  as_seat(1);
  open(neighbour);
  ASSERT_EQ(event(widget_of(FIXTURES_ARRANGE, FRIENDLY_TYPE_HOME)), SCREEN_REDRAW);
  draw();
  const int day = choose_first_date();
  ASSERT_GE(day, 0);
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_REDRAW);
  invite_on_club_screen(club, CLUB_ACTION_INVITE_FRIENDLY);
  friendly->daily_update(current_date, 1);
  const std::vector<NEWS_ITEM> asked = items(seat(0), NEWS_FRIENDLY_REQUEST);
  ASSERT_EQ(asked.size(), 1u) << "the club's manager is asked";
  // Even after a daily update nothing is entered, since a club with a human manager waits for his
  // answer.
  EXPECT_EQ(friendlies_on(day), 0) << "no answer of the computer's for him";
  as_seat(0);
  ASSERT_EQ(open_friendly_invitation_screen(seat(0), asked[0].key), 1);
  draw();
  ASSERT_EQ(command(INVITATION_YES), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(friendlies_on(day), 1);
  const std::vector<NEWS_ITEM> heard = items(seat(1), NEWS_FRIENDLY_ANSWER);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(+heard[0].params[5], FRIENDLY_ACCEPTED);
  EXPECT_TRUE(shows(club, neighbour_text)) << "the club's own view";
  as_seat(1);
  EXPECT_TRUE(shows(neighbour, club_text)) << "the neighbour's view";

  // The tournament: the neighbour's invitation from his invited list, declined.
  CLUB* const places[FRIENDLY_TOURNAMENT_CLUBS] = {neighbour, abroad, nullptr, nullptr};
  FRIENDLY_TOURNAMENT* t = friendly->new_tournament_entry(neighbour, FRIENDLY_TYPE_CUP, 3, 1, 0, 1, 3, places, "Autumn Cup");
  ASSERT_NE(t, nullptr);
  // Ten days after the friendly that was just accepted, so the two do not meet on one day.
  t->date = on(day + 10);
  as_seat(1);
  open(neighbour);
  ASSERT_EQ(open_invited_teams_screen(t->index, 1), 1);
  draw();
  invite_on_club_screen(club, CLUB_ACTION_INVITE_TOURNAMENT);
  friendly->daily_update(current_date, 1);
  const std::vector<NEWS_ITEM> invited = items(seat(0), 9);
  ASSERT_EQ(invited.size(), 1u) << "the club's manager is invited";
  as_seat(0);
  ASSERT_EQ(open_tournament_invitation_screen(seat(0), invited[0].key), 1);
  draw();
  ASSERT_EQ(command(INVITATION_NO), SCREEN_CLOSE_STACKED);
  close_top();
  for (int k = 0; k < FRIENDLY_TOURNAMENT_CLUBS; ++k) EXPECT_NE(+t->clubs[k], +club->id) << k;
  std::vector<NEWS_ITEM> answered;
  // The club abroad was given a place as well and may answer on its own, so only answers naming
  // the club are kept.
  for (const NEWS_ITEM& item : items(seat(1), NEWS_TOURNAMENT_ANSWER))
    if (item.params[1] == club->id) answered.push_back(item);
  ASSERT_EQ(answered.size(), 1u) << "the host hears the club's answer";
  EXPECT_EQ(+answered[0].params[4], 4);
  EXPECT_EQ(+answered[0].params[2], day + 10);
  as_seat(1);
  open(neighbour);
  ASSERT_EQ(open_invited_teams_screen(t->index, 1), 1);
  draw();
  EXPECT_GE(widget(INVITED_INVITE_ANOTHER), 0) << "the declined place is free again";
}

}  // namespace
