// The Search For screen over the tiny world: the kinds' lists, their pages, the typed
// texts and coming back to the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "platform/textutil.h"
#include "search_screen_fixture.h"
#include "search/search_eng.h"

namespace {

class SearchFor : public SearchScreenTest {
 protected:
  void open_kind(int32_t kind) {
    ASSERT_EQ(open_search_for_screen(kind), 1);
    draw();
  }
  // Types the text into the shown kind's field and confirms it.
  int type(const char* text) {
    const int32_t kind = screen_manager.get_param(SEARCH_FOR_SLOT_KIND);
    const int w = widget(SEARCH_FOR_ACT_TEXT + kind - 1);
    EXPECT_GE(w, 0);
    if (w < 0) return 0;
    std::snprintf(d().guios[w].text, static_cast<std::size_t>(SEARCH_FOR_TEXT_MOST) + 1, "%s", text);
    return use(w);
  }
  // The list of the shown kind: each row's cells, left to right, after their margin.
  static std::vector<std::vector<std::string>> rows() {
    const int32_t kind = screen_manager.get_param(SEARCH_FOR_SLOT_KIND);
    const int16_t list = static_cast<int16_t>(screen_manager.get_param(search_for_area_slot(kind)));
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != list) continue;
      if (static_cast<std::size_t>(g.row) >= out.size()) out.resize(static_cast<std::size_t>(g.row) + 1);
      std::string t = g.text;
      t.erase(0, t.find_first_not_of(' '));
      out[static_cast<std::size_t>(g.row)].push_back(t);
    }
    return out;
  }
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& r : rows()) out.push_back(r.empty() ? "" : r[0]);
    return out;
  }
  // Leaves exactly n players in the world: the others become staff.
  static void keep_players(int n) {
    int kept = 0;
    for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
      STAFF& p = db_staff[i];
      if (p.person_type != PERSON_PLAYER && p.person_type != PERSON_BOTH) continue;
      if (kept < n) ++kept;
      else p.person_type = PERSON_NON_PLAYER;
    }
    ASSERT_EQ(kept, n) << "the tiny world has too few players";
  }
  static int32_t first_shown() { return screen_manager.get_param(search_for_first_slot(SEARCH_FOR_PLAYERS)); }
};

// An empty text lists every player under "All Players"; from 101 results they page by 16
// with the page control, at 100 every one is in the scrolling list.
TEST_F(SearchFor, AnEmptyTextListsEveryPlayerAndPagesFrom101) {
  struct Case {
    int players;
    std::size_t rows;
    const char* page;
  };
  for (const Case& c : {Case{101, 16, "Pg 1/7"}, Case{100, 100, nullptr}}) {
    SCOPED_TRACE(c.players);
    keep_players(c.players);
    screen_manager.reset();
    screen_manager.seats[0][0].owner = human_manager_of(seat(0));
    open_kind(SEARCH_FOR_PLAYERS);
    EXPECT_TRUE(shows("All Players"));
    EXPECT_EQ(rows().size(), c.rows);
    EXPECT_EQ(widget(SEARCH_FOR_ACT_TEN_ON) >= 0, c.page != nullptr);
    if (c.page) EXPECT_TRUE(shows(c.page));
  }
}

// The steps from page 2 of 3 and at both ends.
TEST_F(SearchFor, PageStepsStopAtTheEnds) {
  struct Case {
    int32_t action, first, count, expected;
  };
  for (const Case& c : {Case{SEARCH_FOR_ACT_TEN_ON, 16, 40, 32}, Case{SEARCH_FOR_ACT_TEN_BACK, 16, 40, 0},
                        Case{SEARCH_FOR_ACT_ON, 16, 40, 32}, Case{SEARCH_FOR_ACT_ON, 32, 40, 32},
                        Case{SEARCH_FOR_ACT_BACK, 0, 40, 0}, Case{SEARCH_FOR_ACT_ON, 0, 32, 16},
                        Case{SEARCH_FOR_ACT_TEN_ON, 0, 200, 160}, Case{SEARCH_FOR_ACT_TEN_ON, 160, 200, 192}}) {
    SCOPED_TRACE(testing::Message() << c.action << " " << c.first << " " << c.count);
    EXPECT_EQ(search_for_page_step(c.action, c.first, c.count), c.expected);
  }
  // On the screen: one page on, ten on to the last page, ten back to the first.
  keep_players(101);
  open_kind(SEARCH_FOR_PLAYERS);
  ASSERT_EQ(use(widget(SEARCH_FOR_ACT_ON)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(first_shown(), 16);
  EXPECT_TRUE(shows("Pg 2/7"));
  ASSERT_EQ(use(widget(SEARCH_FOR_ACT_TEN_ON)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(first_shown(), 96);
  EXPECT_EQ(rows().size(), 5u);
  ASSERT_EQ(use(widget(SEARCH_FOR_ACT_TEN_BACK)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(first_shown(), 0);
}

// A nation's name on the Club tab lists its clubs by short name, whatever the case typed;
// the typed text is the heading's argument, never its template.
TEST_F(SearchFor, ANationsNameListsItsClubsInAnyCase) {
  const NATION* nation = nation_of(club);
  ASSERT_NE(nation, nullptr);
  std::vector<const CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count; ++i)
    if (!is_national_team(&db_clubs[i]) && db_clubs[i].nation == nation->id) clubs.push_back(&db_clubs[i]);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) {
    return compare_text(a->short_name, b->short_name, 1, 0) < 0;
  });
  std::vector<std::string> expected;
  for (const CLUB* c : clubs) expected.push_back(c->short_name);
  ASSERT_FALSE(expected.empty());
  std::string upper = nation->name, lower = nation->name;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  open_kind(SEARCH_FOR_CLUBS);
  for (const std::string& typed : {std::string(nation->name), upper, lower}) {
    SCOPED_TRACE(typed);
    ASSERT_EQ(type(typed.c_str()), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(names(), expected);
    EXPECT_TRUE(shows("Clubs Matching \"" + typed + "\""));
  }
  expect_labels_fit("search_for_clubs");
  ASSERT_EQ(type("%s%d<%s - x>"), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(shows("Clubs Matching \"%s%d<%s - x>\""));
  EXPECT_TRUE(rows().empty());
}

// A player without a club shows "No Club" and "No Division"; a club's player his club and
// its division.
TEST_F(SearchFor, APlayerWithoutAClubShowsNoClubAndNoDivision) {
  STAFF* free_agent = nullptr;
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS && !free_agent; ++i)
    if (db_staff[i].person_type == PERSON_PLAYER && !club_at(db_staff[i].club)) free_agent = &db_staff[i];
  ASSERT_NE(free_agent, nullptr);
  char name[PERSON_NAME_CAPACITY];
  staff_name(free_agent, name, sizeof name, 3);
  open_kind(SEARCH_FOR_PLAYERS);
  ASSERT_EQ(type(name), SCREEN_REDRAW_AGAIN);
  const int w = widget_of(LINK_PERSON, free_agent->id);
  ASSERT_GE(w, 0);
  EXPECT_EQ(d().guios[w].kind & GUIO_CLICKABLE, GUIO_CLICKABLE);
  const std::vector<std::vector<std::string>> listed = rows();
  ASSERT_LT(static_cast<std::size_t>(d().guios[w].row), listed.size());
  EXPECT_EQ(listed[static_cast<std::size_t>(d().guios[w].row)],
            (std::vector<std::string>{name, "No Club", "No Division"}));
}

// A division the game does not run is no link: one of a nation whose competitions run
// stands under the lower divisions' name; a club without a division says so.
TEST_F(SearchFor, AnUnrunDivisionShowsTheLowerDivisionsName) {
  ASSERT_EQ(comp_object(club->division), nullptr) << "no competition runs in this fixture";
  const NATION* nation = nation_of(club);
  ASSERT_TRUE(nation && nation_is_played(*nation));
  CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && !is_national_team(&db_clubs[i]) && db_clubs[i].nation == club->nation)
      other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  other->division = -1;
  struct Restore {
    int32_t saved = idx::A_LOWER_DIVISION;
    ~Restore() { idx::A_LOWER_DIVISION = saved; }
  } restore;
  idx::A_LOWER_DIVISION = db_comp_count - 1;
  open_kind(SEARCH_FOR_CLUBS);
  ASSERT_EQ(type(nation->name), SCREEN_REDRAW_AGAIN);
  const std::vector<std::vector<std::string>> listed = rows();
  const auto row_of = [&](const CLUB* c) {
    return listed.at(static_cast<std::size_t>(d().guios[widget_of(LINK_CLUB, c->id)].row));
  };
  EXPECT_EQ(row_of(club).back(), db_comps[db_comp_count - 1].short_name);
  EXPECT_EQ(row_of(other).back(), "Unknown Division");
  EXPECT_LT(widget(LINK_COMPETITION), 0);
}

// Coming back from a result's screen shows the same tab, text and page, searched afresh;
// the engines go while the screen is not current.
TEST_F(SearchFor, BackFromAResultShowsTheSameTabTextAndPageSearchedAgain) {
  keep_players(110);
  open_kind(SEARCH_FOR_CLUBS);
  ASSERT_EQ(type("a"), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(use(widget_of(SEARCH_FOR_ACT_TAB, SEARCH_FOR_PLAYERS)), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(use(widget(SEARCH_FOR_ACT_ON)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_object_count(), 2);
  const std::vector<std::string> page = names();
  // A result opens its screen over this one: the engines are freed.
  ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  EXPECT_EQ(screen_object_count(), 0);
  // The world changes meanwhile: the first listed player turns to staff.
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i)
    if (db_staff[i].person_type == PERSON_PLAYER) {
      db_staff[i].person_type = PERSON_NON_PLAYER;
      break;
    }
  SCREEN_SEAT& s = screen_manager.front_seat();
  s.current = s.current->prev;
  draw();
  EXPECT_EQ(screen_manager.get_param(SEARCH_FOR_SLOT_KIND), SEARCH_FOR_PLAYERS);
  EXPECT_EQ(first_shown(), 16);
  EXPECT_TRUE(shows("Pg 2/7"));
  ASSERT_EQ(names().size(), page.size());
  EXPECT_NE(names(), page) << "searched again";
  EXPECT_EQ(names()[0], page[1]);
  ASSERT_EQ(use(widget_of(SEARCH_FOR_ACT_TAB, SEARCH_FOR_CLUBS)), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(shows("Clubs Matching \"a\""));
  search_for_leave();
  EXPECT_EQ(screen_object_count(), 0);
}

// The menu bar's Search For opens the kind it names.
TEST_F(SearchFor, TheMenuBarsKindOpensItsTab) {
  reset_game_registry();
  GAME_ARGS args;
  args.value = SEARCH_FOR_NATIONS;
  ASSERT_EQ(game_op(GameOp::open_search_for_screen, args), 1);
  draw();
  EXPECT_EQ(current_draw(), draw_search_for_screen);
  EXPECT_TRUE(shows("All Nations"));
  EXPECT_FALSE(rows().empty());
  EXPECT_EQ(cut_texts(), std::vector<std::string>{});
  shot("search_for_nations");
}

}  // namespace
