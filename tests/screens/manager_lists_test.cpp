// The world's lists over the tiny world: Manager Stats in its views and pages, Job
// Information's choice of jobs, and the Transfers list's periods, filter and cells; each
// acts only on a value its drop-down drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "club/cash.h"
#include "database/clubs_jobs.h"
#include "database/index_globals.h"
#include "database/non_player.h"
#include "database/person_names.h"
#include "people/manager_manager.h"
#include "comp/comp.h"
#include "comp/league.h"
#include "people/staff_records.h"
#include "platform/textutil.h"
#include "screens/job_information_screen.h"
#include "screens/list_nation_menu.h"
#include "screens/manager_stats_screen.h"
#include "screens/staff_screens.h"
#include "screens/transfers_list_screen.h"
#include "transfer/transfer_manager.h"

namespace {

// Builds a small game around one running club and tests the list screens at two levels: the
// functions that collect, rank, page and word the rows, and the opened screens themselves. A
// screen test opens a screen, draws it, sends events and reads the result from the parameter
// slots. The count slot shows whether a list was kept: a refused choice leaves it alone, while an
// accepted one sets it to 0 until the next draw. SetUp makes the records and managers that the
// lists read and borrows an entry of the shared nation table, which TearDown gives back.
class ManagerLists : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    set_currency(0);
    ASSERT_EQ(create_staff_records(), 1);
    create_manager_manager();
    create_transfer_manager();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    // The tiny world's nations have no group of their own: the club's nation takes one.
    key_entry = &key_nations[NATIONLESS_GROUPS];
    saved_entry = *key_entry;
    key_entry->nation = club->nation;
  }
  void TearDown() override {
    // Screens go first and the base fixture last, so the managers and records are destroyed after
    // the screens are reset but before the world beneath them is torn down.
    screen_manager.reset();
    *key_entry = saved_entry;
    destroy_transfer_manager();
    destroy_manager_manager();
    destroy_staff_records();
    MenubarTest::TearDown();
  }
  // People of the world who are no seat and carry non-playing data.
  static std::vector<STAFF*> non_players(std::size_t n) {
    std::vector<STAFF*> out;
    // The last HUMAN_SEATS entries of the staff table belong to the seats and are left out. The
    // result can be shorter than n, so callers that need an exact number assert its size.
    for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS && out.size() < n; ++i)
      if (non_player_data_of(&db_staff[i])) out.push_back(&db_staff[i]);
    return out;
  }
  static MANAGER_STATS record_of(const STAFF* s) { return staff_records->manager_stats_view(s); }
  static std::vector<int32_t> order(const std::vector<MANAGER_STATS>& list) {
    std::vector<int32_t> out;
    for (const MANAGER_STATS& m : list) out.push_back(+m.person);
    return out;
  }
  // A drawn widget carrying the action and value, as a forged report would name it.
  static int forged(int32_t action, int32_t value) {
    // The widget is added straight to the current drawing, after the screen has drawn its own, and
    // the returned index is what event() takes.
    return d().add_guio(GUIO_CLICKABLE, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 1, 0, "", 0, action, value, -1);
  }
  // The texts of the list's rows, each its cells joined by "|", a link marked "*".
  static std::vector<std::string> rows(int area_slot) {
    // The slot holds the index of the list's area widget, and cells are recognised by having it as
    // their parent. A value of 0 or less yields no rows.
    const int32_t area = screen_manager.get_param(area_slot);
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != area || area <= 0) continue;
      // Rows are placed by their row number, not by order of appearance: meeting row 2 first makes
      // three entries, the first two empty until their cells come.
      if (out.size() <= static_cast<std::size_t>(g.row)) out.resize(static_cast<std::size_t>(g.row) + 1);
      std::string& row = out[static_cast<std::size_t>(g.row)];
      // Cells join in widget order, so a linked "Smith" followed by a plain "Loan" gives
      // "Smith*|Loan". An empty, unlinked first cell leaves the row empty, and then no bar
      // precedes the next cell.
      row += (row.empty() ? "" : "|") + std::string(g.text) + (g.action ? "*" : "");
    }
    return out;
  }
  static bool shows(const char* text) { return widget_text(text) >= 0; }
  CLUB* club = nullptr;
  KEY_NATION* key_entry = nullptr;
  KEY_NATION saved_entry;
};

TEST_F(ManagerLists, TheScreensAreRegistered) {
  // The registry is reset first so that entries changed by an earlier test cannot decide the
  // result.
  reset_game_registry();
  for (const GameOp op : {GameOp::open_manager_stats_screen, GameOp::open_job_information_screen,
                          GameOp::open_transfers_list_screen})
    EXPECT_TRUE(game_op_registered(op)) << game_op_name(op);
}

// Every view's measure and text: the largest first, the shortest spell the smallest first
// with no spell at all before it, the P/W key, 64-bit totals; equal values by name.
TEST_F(ManagerLists, EveryViewRanksByItsMeasure) {
  const std::vector<STAFF*> people = non_players(3);
  ASSERT_EQ(people.size(), 3u);
  // Today is fixed after the spells below, which start and end in 2000.
  current_date.set(200, 2001);
  // The number passed to set is a person's place in people. The order field lists those places
  // from first to last rank, while texts stays in the places' own order.
  struct Case {
    int32_t view;
    void (*set)(MANAGER_STATS& m, int which);  // which: 0, 1, 2
    std::vector<int> order;
    std::vector<std::string> texts;  // of people 0, 1, 2
  };
  // Expected amounts go through the same conversion and format as the screen's text, so the cases
  // name base amounts rather than finished strings.
  const auto money = [](int64_t base) {
    char text[64] = "";
    format_cash(text, sizeof text, display_money_64(base, 5), 5);
    return std::string(text);
  };
  // The jobs case adds two fields: 0, 1 and 2 club jobs plus one national job each give 1, 2 and
  // 3. Several cases deliberately break the simple ascending or descending pattern, so that a sort
  // which merely kept or reversed the input would fail.
  const std::vector<Case> cases = {
      {STATS_JOBS, [](MANAGER_STATS& m, int w) { m.club_jobs = static_cast<uint8_t>(w); m.national_jobs = 1; },
       {2, 1, 0}, {"1", "2", "3"}},
      {STATS_CUPS, [](MANAGER_STATS& m, int w) { m.cup_wins = static_cast<int16_t>(w == 1 ? 5 : w); }, {1, 2, 0},
       {"0", "5", "2"}},
      {STATS_LEAGUES, [](MANAGER_STATS& m, int w) { m.league_titles = static_cast<int16_t>(3 - w); }, {0, 1, 2},
       {"3", "2", "1"}},
      {STATS_AWARDS, [](MANAGER_STATS& m, int w) { m.awards = static_cast<int16_t>(w); }, {2, 1, 0}, {"0", "1", "2"}},
      {STATS_BOUGHT, [](MANAGER_STATS& m, int w) { m.bought = static_cast<int16_t>(w * 4); }, {2, 1, 0},
       {"0", "4", "8"}},
      {STATS_SOLD, [](MANAGER_STATS& m, int w) { m.sold = static_cast<int16_t>(w == 0 ? 9 : w); }, {0, 2, 1},
       {"9", "1", "2"}},
      {STATS_HIGHEST_PAID, [](MANAGER_STATS& m, int w) { m.biggest_purchase.value = w * 1000000; }, {2, 1, 0},
       {"-", money(1000000), money(2000000)}},
      {STATS_HIGHEST_RECEIVED, [](MANAGER_STATS& m, int w) { m.biggest_sale.value = (2 - w) * 500000; }, {0, 1, 2},
       {money(1000000), money(500000), "-"}},
      // Above 32 bits a total would wrap to 5 and rank last.
      {STATS_TOTAL_PAID, [](MANAGER_STATS& m, int w) { m.total_spent = w == 0 ? (int64_t{1} << 32) + 5 : w * 1000; },
       {0, 2, 1}, {money((int64_t{1} << 32) + 5), money(1000), money(2000)}},
      {STATS_TOTAL_RECEIVED, [](MANAGER_STATS& m, int w) { m.total_received = w == 2 ? int64_t{6000000000} : w * 2000; },
       {2, 1, 0}, {"-", money(2000), money(6000000000)}},
      // P/W: (won x 100 / played) x min(played, 100); no games -1.
      {STATS_MATCH_RECORD,
       [](MANAGER_STATS& m, int w) {
         // Person 1 has 5 x 100 / 10 = 50, times 10 games, which is 500. Person 2 has 60 x 100 /
         // 200 = 30, times the cap of 100, which is 3000, so he leads despite the lower win rate.
         const int16_t played[3] = {0, 10, 200}, won[3] = {0, 5, 60};
         m.matches = played[w];
         m.wins = won[w];
       },
       {2, 1, 0}, {"-", "P10/W5", "P200/W60"}},
      {STATS_LONGEST_SPELL,
       [](MANAGER_STATS& m, int w) {
         // Club -1 means no spell, while 0 is a real club id. The dates are days of the year: day
         // 1 to day 11 is 10 days, and day 1 to day 31 is 30.
         m.longest_club = w == 0 ? -1 : 0;
         m.longest_start.set(1, 2000);
         m.longest_end.set(w == 1 ? 11 : 31, 2000);
       },
       {2, 1, 0}, {"-", "10 days", "30 days"}},
      {STATS_SHORTEST_SPELL,
       [](MANAGER_STATS& m, int w) {
         // Here 5 days ranks ahead of 40, yet the person with no spell still comes before both.
         m.shortest_club = w == 0 ? -1 : 0;
         m.shortest_start.set(1, 2000);
         m.shortest_end.set(w == 1 ? 41 : 6, 2000);
       },
       {0, 2, 1}, {"-", "40 days", "5 days"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    std::vector<MANAGER_STATS> list;
    for (int w = 0; w < 3; ++w) {
      MANAGER_STATS m = record_of(people[static_cast<std::size_t>(w)]);
      // The stored record is blanked so that only the field under test separates the three people.
      m = MANAGER_STATS{};
      m.person = people[static_cast<std::size_t>(w)]->id;
      // A blank record would hold club id 0, which counts as a club, so the three ids are set to
      // -1 before the case fills in its own.
      m.current_club = m.longest_club = m.shortest_club = -1;
      c.set(m, w);
      list.push_back(m);
    }
    const MANAGER_STATS_CONTEXT context{c.view, -1, current_date};
    // Texts are checked before the sort, because afterwards a list index no longer matches the
    // person's place in the case.
    for (int w = 0; w < 3; ++w)
      EXPECT_EQ(manager_stat_text(list[static_cast<std::size_t>(w)], context), c.texts[static_cast<std::size_t>(w)]);
    sort_manager_stats(list, context);
    std::vector<int32_t> expected;
    for (const int w : c.order) expected.push_back(+people[static_cast<std::size_t>(w)]->id);
    EXPECT_EQ(order(list), expected);
  }
  // Equal values: by the names in "Second, First" style.
  std::vector<MANAGER_STATS> tied;
  // These records differ only in the person, so the cup view sees equal values and the order rests
  // on names alone.
  for (const STAFF* s : people) {
    MANAGER_STATS m{};
    m.person = s->id;
    tied.push_back(m);
  }
  sort_manager_stats(tied, {STATS_CUPS, -1, current_date});
  // Each neighbouring pair is compared under the name style the sort uses. Identical names are
  // allowed, hence less than or equal.
  for (std::size_t i = 1; i < tied.size(); ++i) {
    char a[PERSON_NAME_CAPACITY + 1], b[PERSON_NAME_CAPACITY + 1];
    staff_name(staff_at(tied[i - 1].person), a, sizeof a, 3);
    staff_name(staff_at(tied[i].person), b, sizeof b, 3);
    EXPECT_LE(compare_text(a, b, 0, PERSON_NAME_CAPACITY), 0) << a << " before " << b;
  }
}

// A reputation below 3750 sinks for a computer manager under 35 and a human manager with
// fewer than 50 games.
TEST_F(ManagerLists, LowReputationsOfTheUntriedSink) {
  const std::vector<STAFF*> people = non_players(1);
  ASSERT_EQ(people.size(), 1u);
  STAFF* human = seat(1);
  // The seat shares the computer manager's non-playing data, so one write to the reputation below
  // serves both kinds of person.
  human->non_player_data = people[0]->non_player_data;
  NON_PLAYER* np = non_player_data_of(people[0]);
  struct Case {
    STAFF* person;
    int age, games, reputation;
    int64_t key;
  };
  // The pairs sit on either side of each limit: age 34 against 35, reputation 3749 against 3750,
  // and 49 games against 50. The computer manager of 35 keeps his value with no games, and the
  // human of 20 keeps his with 50, so each kind is held to its own test only. A key of -1 ranks
  // below any real reputation.
  const Case cases[] = {{people[0], 34, 0, 3749, -1},  {people[0], 35, 0, 3749, 3749}, {people[0], 34, 0, 3750, 3750},
                        {human, 20, 49, 3000, -1},     {human, 20, 50, 3000, 3000},    {human, 60, 0, 9000, 9000}};
  for (const Case& c : cases) {
    c.person->age = static_cast<int16_t>(c.age);
    np->world_reputation = static_cast<int16_t>(c.reputation);
    MANAGER_STATS m{};
    m.person = c.person->id;
    m.matches = static_cast<int16_t>(c.games);
    EXPECT_EQ(manager_stat_key(m, {STATS_REPUTATION, -1, current_date}), c.key)
        << (c.person == human ? "human" : "computer") << " age " << c.age << " games " << c.games;
  }
  EXPECT_EQ(staff_reputation_word(9500), "World Class");
  EXPECT_EQ(staff_reputation_word(3749), "Poor");
  EXPECT_EQ(staff_reputation_word(1249), "Very Poor");
}

// Collecting creates no record: a manager without one is listed with nothing to his name.
TEST_F(ManagerLists, StatsAreCollectedWithoutCreatingRecords) {
  STAFF* newcomer = nullptr;
  // The loop keeps the last match rather than the first. Someone who already has a record or a
  // manager's job would not show whether collecting creates one.
  for (STAFF* s : non_players(400))
    if (!staff_records->find_manager_stats(s->id) && s->club_job != JOB_MANAGER) newcomer = s;
  ASSERT_NE(newcomer, nullptr);
  CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  // Only the person's own club and job are changed; the club's manager field stays as it was. The
  // list must therefore find him through his job.
  newcomer->club = other->id;
  newcomer->club_job = JOB_MANAGER;
  // The count is taken before both the direct collection and the opened screen, so a record made
  // by either would show at the end.
  const int slots = staff_records->slot_count();
  const std::vector<MANAGER_STATS> list = collect_manager_stats(-1);
  const auto it = std::find_if(list.begin(), list.end(), [&](const MANAGER_STATS& m) { return m.person == newcomer->id; });
  ASSERT_NE(it, list.end());
  EXPECT_EQ(+it->matches, 0);
  EXPECT_EQ(+it->cup_wins, 0);
  ASSERT_EQ(open_manager_stats_screen(), 1);
  draw();
  EXPECT_EQ(staff_records->find_manager_stats(newcomer->id), nullptr) << "no record made";
  EXPECT_EQ(staff_records->slot_count(), slots);
}

TEST_F(ManagerLists, AHundredRowsScrollAndMorePage) {
  struct Case {
    int32_t count, rows, asked, pages, page, first, drawn;
  };
  // Exactly 100 rows stay on one page whatever the page size, and the asked page 3 falls back to
  // 1. With 101 rows, pages of 20 make six, and asking for page 9 gives page 6, which starts at
  // row 100 and holds one row. An empty list still has one page.
  const Case cases[] = {{100, 20, 3, 1, 1, 0, 100}, {101, 20, 1, 6, 1, 0, 20}, {101, 20, 9, 6, 6, 100, 1},
                        {0, 20, 1, 1, 1, 0, 0}};
  for (const Case& c : cases) {
    const LIST_PAGING p = list_paging(c.count, c.rows, c.asked);
    EXPECT_EQ(p.pages, c.pages) << c.count;
    EXPECT_EQ(p.page, c.page) << c.count;
    EXPECT_EQ(p.first, c.first) << c.count;
    EXPECT_EQ(p.rows, c.drawn) << c.count;
  }
  // The position counts from 0 and the page from 1: 45 / 20 is 2, so row 45 is on page 3.
  EXPECT_EQ(list_page_of(45, 20), 3);
  EXPECT_EQ(list_page_of(-1, 20), 1) << "no human manager: the first page";
  // The first and last buttons of eleven pages move ten and stop at either end.
  ASSERT_EQ(open_manager_stats_screen(), 1);
  draw();
  struct Step {
    int32_t page, action, expected;
  };
  // From page 5 a jump of ten would reach 15 and is held at 11; from page 6 it would reach -4 and
  // is held at 1. The single steps are tried only at the ends, where they must not move.
  for (const Step& s : {Step{1, MANAGER_STATS_LAST, 11}, Step{11, MANAGER_STATS_FIRST, 1},
                        Step{5, MANAGER_STATS_LAST, 11}, Step{6, MANAGER_STATS_FIRST, 1},
                        Step{11, MANAGER_STATS_FORWARD, 11}, Step{1, MANAGER_STATS_BACK, 1}}) {
    // The page count is forced before each step, so the result does not depend on how many
    // managers the world has.
    screen_manager.set_param(MANAGER_STATS_SLOT_PAGES, 11);
    screen_manager.set_param(MANAGER_STATS_SLOT_PAGE, s.page);
    screen_manager.pending_action = static_cast<int16_t>(s.action);
    // With no widget given, the event takes its action from pending_action.
    EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(screen_manager.get_param(MANAGER_STATS_SLOT_PAGE), s.expected) << s.page << " " << s.action;
  }
  // A leftover pending action would be picked up by a later event that names no widget.
  screen_manager.pending_action = 0;
}

// The screen opens on the seat's nation, lists the human manager in yellow and scrolls to
// him; a view or nation the drop-downs never drew changes nothing.
TEST_F(ManagerLists, ManagerStatsActsOnlyOnWhatItDrew) {
  // The seat needs both non-playing data and a manager's job before he can appear in the list with
  // a reputation.
  seat(0)->non_player_data = non_players(1)[0]->non_player_data;
  seat(0)->club_job = JOB_MANAGER;
  ASSERT_EQ(open_manager_stats_screen(), 1);
  EXPECT_EQ(screen_manager.get_param(MANAGER_STATS_SLOT_NATION), +club->nation);
  draw();
  const std::vector<std::string> listed = rows(MANAGER_STATS_SLOT_AREA);
  ASSERT_FALSE(listed.empty());
  EXPECT_GT(screen_manager.get_param(MANAGER_STATS_SLOT_COUNT), 0);
  EXPECT_GE(entry("All Nations"), 0);
  int human_row = -1;
  // His row is found by the person link and the object it carries, not by the name's text.
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == LINK_PERSON && d().guio_object(i) == seat(0)->id) {
      EXPECT_EQ(d().guios[i].colour3, PIXEL_YELLOW);
      human_row = d().guios[i].row;
    }
  EXPECT_GE(human_row, 0) << "the human manager is listed";
  const int32_t count = screen_manager.get_param(MANAGER_STATS_SLOT_COUNT);
  // The values lie just outside the valid ones as well as far from them: view 0, and nation -2
  // beside the -1 that stands for all nations.
  for (const auto& [action, value] : {std::pair{MANAGER_STATS_VIEW, 99}, std::pair{MANAGER_STATS_VIEW, 0},
                                      std::pair{MANAGER_STATS_NATION, 12345}, std::pair{MANAGER_STATS_NATION, -2}}) {
    EXPECT_EQ(event(forged(action, value)), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(screen_manager.get_param(MANAGER_STATS_SLOT_VIEW), STATS_REPUTATION) << value;
    EXPECT_EQ(screen_manager.get_param(MANAGER_STATS_SLOT_NATION), +club->nation) << value;
    EXPECT_EQ(screen_manager.get_param(MANAGER_STATS_SLOT_COUNT), count) << "the list is kept";
  }
  // The drawn entries do act: a view rebuilds the list.
  const int ten = entry("Overall Match Record");
  ASSERT_GE(ten, 0);
  EXPECT_EQ(event(ten), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(MANAGER_STATS_SLOT_VIEW), STATS_MATCH_RECORD);
  // A count of 0 shows that the old list was dropped; the next draw collects the new one.
  EXPECT_EQ(screen_manager.get_param(MANAGER_STATS_SLOT_COUNT), 0);
  // Nothing has been drawn since the view changed, so this entry still comes from the earlier
  // drawing.
  const int all = entry("All Nations");
  ASSERT_GE(all, 0);
  EXPECT_EQ(event(all), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(MANAGER_STATS_SLOT_NATION), -1);
  draw();
  EXPECT_GE(static_cast<int>(rows(MANAGER_STATS_SLOT_AREA).size()), static_cast<int>(listed.size()));
  shot("manager_stats");
}

// Job Information: vacancies first, then held jobs below 4050 by their security; national
// teams only in the International view.
TEST_F(ManagerLists, JobInformationListsVacanciesAndInsecureJobs) {
  std::vector<CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* c = &db_clubs[i];
    // Candidates are managed clubs of the nation other than the seat's own, gathered in table
    // order. The tie and vacancy checks below depend on that order.
    if (!is_national_team(c) && c->nation == club->nation && manager_of(c) && c != club)
      clubs.push_back(c);
  }
  const std::vector<JOB_ENTRY> before = collect_job_information(club->nation);
  for (const JOB_ENTRY& e : before) EXPECT_FALSE(is_national_team(club_at(e.club)));
  ASSERT_GE(clubs.size(), 3u);
  std::vector<COMP*> registry(static_cast<std::size_t>(db_comp_count), nullptr);
  LEAGUE league;
  // Only the slot of the club's own division is filled, so that is the one competition registered
  // as running.
  registry[static_cast<std::size_t>(club->division)] = &league;
  running_competitions = registry.data();
  running_competition_count = db_comp_count;
  // The globals point into local objects, and a failed assertion leaves the test at once. This
  // guard is declared after those objects, so it is destroyed first and clears the pointers while
  // they are still valid.
  struct Unregister {
    ~Unregister() {
      running_competitions = nullptr;
      running_competition_count = 0;
    }
  } unregister;
  // Raising the existing jobs to 8000, well above the 4050 limit, leaves insecurity to be set by
  // the cases alone. Not every club has a job entry.
  for (int32_t i = 0; i < db_club_count; ++i)
    if (MANAGER_JOB* job = manager_manager->job(&db_clubs[i])) job->job_security = 8000;
  struct Case {
    int16_t security;
    const char* word;  // none: not listed
  };
  // These are the edges of the bands: up to 3000, 3001 to 3500, and 3501 to 4049. At 4050 the job
  // is no longer listed.
  const Case cases[] = {{3000, "Very Insecure"},     {3001, "Insecure"}, {3500, "Insecure"},
                        {3501, "Slightly Insecure"}, {4049, "Slightly Insecure"}, {4050, nullptr}};
  for (const Case& c : cases) {
    manager_manager->job(clubs[0])->job_security = c.security;
    const std::vector<JOB_ENTRY> list = collect_job_information(club->nation);
    const auto it = std::find_if(list.begin(), list.end(), [&](const JOB_ENTRY& e) { return e.club == clubs[0]->id; });
    if (!c.word) {
      EXPECT_EQ(it, list.end()) << c.security;
      // The iterator is the list's end here and must not be dereferenced below.
      continue;
    }
    ASSERT_NE(it, list.end()) << c.security;
    EXPECT_EQ(job_security_word(*it), c.word);
  }
  // A vacancy comes first; equal values keep the club table's order.
  manager_manager->job(clubs[0])->job_security = 3200;
  manager_manager->job(clubs[2])->job_security = 3200;
  // The vacant club stands between the two tied ones in the table, so its place at the top can
  // come only from the vacancy.
  clubs[1]->manager = -1;
  const std::vector<JOB_ENTRY> list = collect_job_information(club->nation);
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[0].club, +clubs[1]->id);
  EXPECT_EQ(job_security_word(list[0]), "Available");
  EXPECT_EQ(list[1].club, +clubs[0]->id);
  EXPECT_EQ(list[2].club, +clubs[2]->id);
  for (const JOB_ENTRY& e : collect_job_information(-1)) EXPECT_TRUE(is_national_team(club_at(e.club)));
  {
    // A B team linked to its parent club is left out however insecure its job; the parent stays.
    const auto listed = [&](const CLUB* c) {
      const std::vector<JOB_ENTRY> all = collect_job_information(club->nation);
      return std::any_of(all.begin(), all.end(), [&](const JOB_ENTRY& e) { return e.club == c->id; });
    };
    const int32_t first = idx::REAL_MADRID_C_F_, side = idx::REAL_MADRID_C_F__B;
    // The two club indexes are globals used beyond this test. Their old values return at the end
    // of the block, even if the assertion inside it fails.
    struct Unlink {
      int32_t first, side;
      ~Unlink() { idx::REAL_MADRID_C_F_ = first, idx::REAL_MADRID_C_F__B = side; }
    } unlink{first, side};
    // The club must be listed before the link is made, otherwise its absence afterwards would
    // prove nothing. Its security is still 3200 from the tie above.
    ASSERT_TRUE(listed(clubs[2]));
    idx::REAL_MADRID_C_F_ = clubs[0]->id, idx::REAL_MADRID_C_F__B = clubs[2]->id;
    EXPECT_FALSE(listed(clubs[2]));
    EXPECT_TRUE(listed(clubs[0]));
  }

  ASSERT_EQ(open_job_information_screen(), 1);
  EXPECT_EQ(screen_manager.get_param(JOB_INFO_SLOT_NATION), +club->nation);
  draw();
  const std::vector<std::string> shown = rows(JOB_INFO_SLOT_AREA);
  ASSERT_GE(shown.size(), 3u);
  // Twelve characters cover the two leading spaces and the ten of "No Manager".
  EXPECT_EQ(shown[0].substr(0, 12), "  No Manager");
  EXPECT_NE(shown[0].find("|Available"), std::string::npos);
  shot("job_information");
  // A nation the drop-down never listed changes nothing; International does.
  EXPECT_EQ(event(forged(JOB_INFO_VIEW, 12345)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(JOB_INFO_SLOT_NATION), +club->nation);
  EXPECT_GT(screen_manager.get_param(JOB_INFO_SLOT_COUNT), 0);
  const int international = entry("International");
  ASSERT_GE(international, 0);
  EXPECT_EQ(event(international), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(JOB_INFO_SLOT_NATION), -1);
  EXPECT_EQ(screen_manager.get_param(JOB_INFO_SLOT_COUNT), 0);
  // The International list is drawn once as well, so the switch is exercised through to a drawing.
  draw();
}

TEST_F(ManagerLists, TransferPeriodsStayWithinTheGamesMonths) {
  DATE start, today;
  start.set_date(10, 7, 2000, -1);   // August 2000
  today.set_date(5, 1, 2002, -1);    // February 2002
  struct Case {
    TRANSFERS_PERIOD from;
    int step;
    TRANSFERS_PERIOD to;
  };
  // Months count from 0, so stepping back from January 2001 gives month 11 of 2000. The last
  // member tells months from years: when it is false a step moves the year and leaves the month
  // alone. Steps past August 2000 or February 2002 return the period unchanged.
  const Case cases[] = {{{7, 2000, true}, -1, {7, 2000, true}},  {{1, 2002, true}, 1, {1, 2002, true}},
                        {{0, 2001, true}, -1, {11, 2000, true}}, {{11, 2000, true}, 1, {0, 2001, true}},
                        {{0, 2000, false}, -1, {0, 2000, false}}, {{0, 2001, false}, -1, {0, 2000, false}},
                        {{0, 2002, false}, 1, {0, 2002, false}}};
  for (const Case& c : cases) {
    const TRANSFERS_PERIOD p = step_transfers_period(c.from, c.step, start, today);
    EXPECT_EQ(p.month, c.to.month) << c.from.month << "/" << c.from.year << " " << c.step;
    EXPECT_EQ(p.year, c.to.year) << c.from.month << "/" << c.from.year << " " << c.step;
  }
  // Back to months in the current year with a later month: the current month.
  TRANSFERS_PERIOD p = transfers_period_mode({10, 2002, false}, true, start, today);
  // Month 10 of 2002 lies after today, so it is pulled back to February, month 1, and the year is
  // kept.
  EXPECT_EQ(p.month, 1);
  EXPECT_EQ(p.year, 2002);
  p = transfers_period_mode({2, 2000, false}, true, start, today);
  EXPECT_EQ(p.month, 7) << "before the start: the start month";
}

TEST_F(ManagerLists, TransfersListFiltersAndWordsItsMoves) {
  game_start_date.set_date(1, 5, 2000, -1);  // June; July has one move, August six
  current_date.set_date(20, 7, 2000, -1);
  CLUB* home = club;
  CLUB* abroad = nullptr;
  // The second club needs a nation that exists and differs from the home club's, or the filter by
  // nation could not tell the two sides apart.
  for (int32_t i = 0; i < db_club_count && !abroad; ++i)
    if (!is_national_team(&db_clubs[i]) && db_clubs[i].nation != home->nation && nation_of(&db_clubs[i]))
      abroad = &db_clubs[i];
  ASSERT_NE(abroad, nullptr);
  std::vector<STAFF*> people = non_players(7);
  ASSERT_EQ(people.size(), 7u);
  DATE day;
  day.set_date(3, 7, 2000, -1);
  // The six August moves share one day, so their order in the list cannot come from the date.
  transfer_manager->add_past_transfer(people[0], home, abroad, PAST_TRANSFER_FEE, 2000000, day);
  transfer_manager->add_past_transfer(people[1], abroad, nullptr, PAST_TRANSFER_FEE, 0, day);
  transfer_manager->add_past_transfer(people[2], nullptr, home, PAST_TRANSFER_RELEASE, 0, day);
  transfer_manager->add_past_transfer(people[3], abroad, home, PAST_TRANSFER_LOAN, 0, day);
  transfer_manager->add_past_transfer(people[4], home, abroad, PAST_TRANSFER_FREE, 0, day);
  transfer_manager->add_past_transfer(people[5], home, abroad, PAST_TRANSFER_EXCHANGE, 1500000, day);
  DATE july;
  july.set_date(3, 6, 2000, -1);
  // This fee is above that of the free moves, but its month keeps it out of the August list; only
  // the yearly count sees it.
  transfer_manager->add_past_transfer(people[6], home, abroad, PAST_TRANSFER_FEE, 100000, july);
  // A move whose person was given other names since is listed under the old ones.
  const int32_t old_first = people[5]->first_name;
  // The new name must differ from the old one, so the second person's is used when the first
  // person happens to share it. The change comes after the move was recorded, which is what makes
  // the recorded name an old one.
  people[5]->first_name = people[0]->first_name == old_first ? people[1]->first_name : people[0]->first_name;

  // Fees of 2000000 and 1500000 lead, followed by four moves without a fee, of which the loan is
  // placed last.
  const std::vector<PAST_TRANSFER> august = gather_transfers({7, 2000, true}, -1);
  ASSERT_EQ(august.size(), 6u);
  EXPECT_EQ(+august[0].person, +people[0]->id) << "the highest fee first";
  EXPECT_EQ(+august[1].person, +people[5]->id);
  EXPECT_EQ(+august.back().person, +people[3]->id) << "loans after the other moves of their fee";
  EXPECT_EQ(gather_transfers({7, 2000, false}, -1).size(), 7u) << "the year";
  // By either club: the move abroad with no club left behind is not the home nation's.
  EXPECT_EQ(gather_transfers({7, 2000, true}, home->nation).size(), 5u);
  // This nation misses a different move: the release, which has no former club and ends at the
  // home club.
  EXPECT_EQ(gather_transfers({7, 2000, true}, abroad->nation).size(), 5u);

  ASSERT_EQ(open_transfers_list_screen(), 1);
  draw();
  const std::vector<std::string> shown = rows(TRANSFERS_SLOT_AREA);
  ASSERT_EQ(shown.size(), 6u);
  // A row is found by the two spaces and name that its person cell holds. No match gives an empty
  // string, which then fails the searches below.
  const auto row_of = [&](const STAFF* s) {
    char name[PERSON_NAME_CAPACITY + 1];
    staff_name(s, name, sizeof name, 1);
    for (const std::string& r : shown)
      if (r.find(std::string("  ") + name) != std::string::npos) return r;
    return std::string();
  };
  EXPECT_NE(row_of(people[1]).find("|Free Transfer|"), std::string::npos);
  EXPECT_NE(row_of(people[2]).find("|Released|"), std::string::npos);
  EXPECT_NE(row_of(people[3]).find("|Loan"), std::string::npos);
  EXPECT_NE(row_of(people[4]).find("|Bos"), std::string::npos);
  EXPECT_NE(shown[1].find(" p/x"), std::string::npos);
  char renamed[PERSON_NAME_CAPACITY + 1];
  staff_name(people[5], renamed, sizeof renamed, 1);
  EXPECT_EQ(shown[1].find(renamed), std::string::npos) << "the old name";
  // This is the bar that closes the second cell, so the character before it is the link mark if
  // that cell has a link.
  const std::size_t name_end = shown[1].find('|', shown[1].find('|') + 1);
  EXPECT_NE(shown[1][name_end - 1], '*') << "the old name links to nobody";
  // The first "*|" from the first bar onwards must end exactly at the second bar, which means the
  // second cell is a link.
  EXPECT_EQ(row_of(people[0]).find('|', row_of(people[0]).find('|') + 1),
            row_of(people[0]).find("*|", row_of(people[0]).find('|')) + 1) << "a name that holds links";
  shot("transfers");

  // A mode or nation the drop-downs never drew changes nothing.
  for (const auto& [action, value] : {std::pair{TRANSFERS_PERIOD_MODE, 2}, std::pair{TRANSFERS_NATION, 12345}}) {
    EXPECT_EQ(event(forged(action, value)), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(screen_manager.get_param(TRANSFERS_SLOT_BY_MONTH), 1);
    EXPECT_EQ(screen_manager.get_param(TRANSFERS_SLOT_NATION), -1);
    EXPECT_EQ(screen_manager.get_param(TRANSFERS_SLOT_COUNT), 6) << "the list is kept";
  }
  // Back to June, the game's first month, and no further; on to August and no further.
  const auto step = [&](int32_t action, int times) {
    for (int i = 0; i < times; ++i) {
      screen_manager.pending_action = static_cast<int16_t>(action);
      EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
    }
    screen_manager.pending_action = 0;
    return screen_manager.get_param(TRANSFERS_SLOT_MONTH);
  };
  // From August, month 7, three steps back pass July and then stay at June: 6, 5, 5. The three
  // steps on give 6, 7, 7.
  EXPECT_EQ(step(TRANSFERS_PREVIOUS, 3), 5);
  EXPECT_EQ(step(TRANSFERS_NEXT, 3), 7);
  // Nothing is drawn between the steps, so the count stays at 0 instead of showing the earlier
  // six.
  EXPECT_EQ(screen_manager.get_param(TRANSFERS_SLOT_COUNT), 0) << "each period gathers again";
  EXPECT_EQ(step(TRANSFERS_PREVIOUS, 2), 5);
  draw();
  // June has no recorded move, so the list gives way to a message and neither page button is
  // drawn.
  EXPECT_TRUE(shows("No transfers have taken place."));
  EXPECT_LT(widget(TRANSFERS_PAGE_FORWARD), 0);
  EXPECT_LT(widget(TRANSFERS_PAGE_BACK), 0);
}

}  // namespace
