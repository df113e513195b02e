// The result list's sorting, pages and attribute columns, the filters dialog's rows and
// steps, and the team finder's modes and lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/club.h"
#include "database/nation.h"
#include "news/record_entries.h"
#include "platform/textutil.h"
#include "search_screen_fixture.h"

namespace {

// ---- the result list ----

SEARCH_RESULT result_on(const STAFF* p) {
  SEARCH_RESULT r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  make_value_record(p, &r.person);
  return r;
}

// Three clicks on one header sort, reverse and sort again; another key starts unreversed;
// a key the headers do not carry changes nothing.
TEST(SearchResultList, ThreeClicksSortReverseAndSort) {
  SEARCH_VIEW view;
  const std::vector<uint32_t> keys{SEARCH_SORT_NAME, SEARCH_SORT_AGE};
  struct Step {
    uint32_t bit;
    int changed, reverse;
    uint32_t sorted;
  };
  for (const Step s : {Step{SEARCH_SORT_AGE, 1, 0, SEARCH_SORT_AGE}, Step{SEARCH_SORT_AGE, 1, 1, SEARCH_SORT_AGE},
                       Step{SEARCH_SORT_AGE, 1, 0, SEARCH_SORT_AGE}, Step{SEARCH_SORT_AGE, 1, 1, SEARCH_SORT_AGE},
                       Step{SEARCH_SORT_NAME, 1, 0, SEARCH_SORT_NAME}, Step{SEARCH_SORT_WAGE, 0, 0, SEARCH_SORT_NAME},
                       Step{SEARCH_SORT_AGE | SEARCH_SORT_NAME, 0, 0, SEARCH_SORT_NAME}}) {
    EXPECT_EQ(choose_search_sort(&view, SEARCH_ACT_SORT, static_cast<int32_t>(s.bit), keys), s.changed) << s.bit;
    EXPECT_EQ(+view.reverse, s.reverse) << s.bit;
    EXPECT_EQ(static_cast<uint32_t>(view.sort_bits) & ~SEARCH_SORT_CARRIED, s.sorted) << s.bit;
  }
}

// A reversed list shows its last entries on page 1.
TEST(SearchResultList, AReversedListStartsFromItsEnd) {
  std::vector<SEARCH_RESULT> list(5);
  for (int i = 0; i < 5; ++i) list[static_cast<std::size_t>(i)].person.person = i + 1;
  struct Case {
    int page;
    bool reversed;
    std::vector<int32_t> people;
  };
  for (const Case& c : {Case{1, false, {1, 2}}, Case{1, true, {5, 4}}, Case{3, true, {1}}, Case{4, true, {}},
                        Case{0, false, {}}})
    EXPECT_EQ(search_page_people(list, c.page, c.reversed, 2), c.people) << c.page << " " << c.reversed;
  EXPECT_EQ(search_list_pages(0, SEARCH_LIST_GRID{12, 20}), 1);
}

// The attribute groups' columns come in the alphabetical order of their short names.
TEST(SearchResultList, AttributeGroupsInAlphabeticalOrder) {
  const SEARCH_FILTERS filters;
  struct Case {
    int32_t group;
    std::vector<uint8_t> codes;
  };
  for (const Case& c : {Case{SEARCH_GROUP_PHYSICAL, {1, 3, 5, 15, 17, 21, 26, 27, 30}},
                        Case{SEARCH_GROUP_MENTAL, {2, 4, 6, 9, 10, 16, 24, 29, 31}},
                        Case{SEARCH_GROUP_GOALKEEPING, {1, 3, 14, 17, 21, 22, 23, 24, 27}},
                        Case{SEARCH_GROUP_DEFENSIVE, {1, 15, 17, 19, 21, 23, 26, 27, 28}},
                        Case{SEARCH_GROUP_ATTACKING, {7, 8, 11, 12, 13, 18, 20, 22, 25}}})
    EXPECT_EQ(search_group_attributes(SEARCH_VIEW_ATTRIBUTES | c.group, SEARCH_PLAYERS, filters), c.codes) << c.group;
}

class SearchSorting : public SearchScreenTest {};

// Every comparer puts a missing entry last and finds an entry level with itself.
TEST_F(SearchSorting, EveryComparerPutsAMissingEntryLast) {
  const std::vector<STAFF*> people = others(1, club);
  ASSERT_EQ(people.size(), 1u);
  const SEARCH_RESULT a = result_on(people[0]);
  set_search_sort_context(seat(0), 1, 1);
  for (const SEARCH_COMPARATOR c :
       {compare_results_by_best_stars, compare_results_by_current_stars, compare_results_by_potential_stars,
        compare_results_by_matches_watched, compare_results_by_report_goals, compare_results_by_report_assists,
        compare_results_by_report_conceded, compare_results_by_report_rating, compare_results_by_last_match,
        compare_results_by_national_squad, compare_results_by_name, compare_results_by_club,
        compare_results_by_club_or_nation, compare_results_by_base, compare_results_by_position, compare_results_by_job,
        compare_results_by_value, compare_results_by_reputation, compare_results_by_stat, compare_results_by_attribute,
        compare_results_by_staff_attribute, compare_results_by_nationality, compare_results_by_age,
        compare_results_by_caps, compare_results_by_goals, compare_results_by_form, compare_results_by_morale,
        compare_results_by_condition, compare_results_by_wage, compare_results_by_expiry,
        compare_results_by_releases}) {
    EXPECT_LT(c(&a, nullptr), 0);
    EXPECT_GT(c(nullptr, &a), 0);
    EXPECT_EQ(c(&a, &a), 0);
  }
}

// ---- the filters dialog ----

// An attribute value clicked steps 1-9 to 10, 10-14 to 15, 15-19 to 20 and 20 back to 1.
TEST(SearchFiltersDialog, AttributeValuesStepThroughTheirCycle) {
  for (const auto [from, to] : {std::pair{1, 10}, std::pair{9, 10}, std::pair{10, 15}, std::pair{14, 15},
                                std::pair{15, 20}, std::pair{19, 20}, std::pair{20, 1}})
    EXPECT_EQ(next_attribute_step(from), to) << from;
  int v = 1;
  std::vector<int> cycle;
  for (int i = 0; i < 4; ++i) cycle.push_back(v = next_attribute_step(v));
  EXPECT_EQ(cycle, (std::vector<int>{10, 15, 20, 1}));
}

TEST(SearchFiltersDialog, OneBitOrNone) {
  struct Case {
    uint32_t low, high;
    int bit;
  };
  for (const Case c : {Case{1, 0, 0}, Case{0x80000000u, 0, 31}, Case{0, 1, 32}, Case{0, 0x80000000u, 63},
                       Case{0, 0, 255}, Case{3, 0, 255}, Case{1, 1, 255}})
    EXPECT_EQ(filter_bit_index(c.low, c.high), c.bit) << c.low << " " << c.high;
  uint32_t low = 9, high = 9;
  filter_bit_mask(64, &low, &high);
  EXPECT_EQ(low | high, 0u);
}

class SearchFiltersScreen : public SearchScreenTest {};

// The General page draws each filter on its own line, in order, whichever grid holds it.
TEST_F(SearchFiltersScreen, TheGeneralRowsEachHaveTheirOwnLine) {
  open_on(1);
  ASSERT_EQ(command(SEARCH_ACT_FILTERS), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(current_draw(), draw_search_filters_screen);
  int last = -1;
  for (const char* label : {" Text", " Nationality", " Age", " Language", " Based", " Value", " Status", " Contract"}) {
    const int w = widget_text(label);
    ASSERT_GE(w, 0) << label;
    EXPECT_GT(d().guios[w].y0, last) << label;
    last = d().guios[w].y0;
  }
  expect_labels_fit("search_filters_general");
}

// On the Attributes page: one range set shows no count; two show 2/2, one fewer 1/2 with
// "-" greyed; the second stepped back to 1 leaves one set and one required. "Clear" is
// offered only while a filter differs from its default.
TEST_F(SearchFiltersScreen, TheAttributeCountsFollowTheRanges) {
  open_on(1);
  ASSERT_EQ(command(SEARCH_ACT_FILTERS), SCREEN_REDRAW);
  draw();
  EXPECT_LT(widget(FILTERS_ACT_CLEAR), 0) << "nothing to clear";
  ASSERT_EQ(use(widget_of(FILTERS_ACT_TAB, 2)), SCREEN_REDRAW_AGAIN);
  const auto step = [](int attribute) { return use(widget_of(FILTERS_ACT_STEP, attribute)); };
  ASSERT_EQ(step(1), SCREEN_REDRAW_AGAIN);
  EXPECT_LT(widget(FILTERS_ACT_MATCH_LESS), 0);
  EXPECT_GE(widget(FILTERS_ACT_CLEAR), 0);
  step(3);
  EXPECT_TRUE(shows("2/2"));
  ASSERT_EQ(use(widget(FILTERS_ACT_MATCH_LESS)), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(shows("1/2"));
  EXPECT_LT(widget(FILTERS_ACT_MATCH_LESS), 0) << "no fewer than one";
  for (int i = 0; i < 3; ++i) step(3);  // 10, 15, 20, then 1
  EXPECT_FALSE(shows("1/2"));
  EXPECT_FALSE(shows("1/1")) << "one range set shows no count";
  ASSERT_EQ(use(widget(FILTERS_ACT_CLEAR)), SCREEN_REDRAW_AGAIN);
  EXPECT_LT(widget(FILTERS_ACT_CLEAR), 0);
}

// ---- the team finder ----

class TeamFinder : public SearchScreenTest {
 protected:
  static std::vector<int32_t> tabs_drawn() {
    std::vector<int32_t> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == FINDER_ACT_TAB && d().guios[i].user_value2 >= FINDER_NATIONS &&
          d().guios[i].user_value2 <= FINDER_OTHER_CLUBS)
        out.push_back(d().guios[i].user_value2);
    return out;
  }
};

// Mode 2 is the Nations list without tabs; mode 1 the four club tabs; mode 0 all six.
TEST_F(TeamFinder, EachModeShowsItsTabs) {
  const NATION* nation = nation_of(club);
  ASSERT_NE(nation, nullptr);
  struct Case {
    int32_t mode, tab;
    std::vector<int32_t> tabs;
    const char* title;
  };
  for (const Case& c : {Case{FINDER_MODE_NATIONS, FINDER_LEAGUE, {}, "Choose Friendly Teams"},
                        Case{FINDER_MODE_CLUBS, FINDER_LEAGUE, {3, 4, 5, 6}, "Choose Friendly Teams"},
                        Case{FINDER_MODE_ALL, FINDER_NATIONS, {1, 2, 3, 4, 5, 6}, nullptr}}) {
    SCOPED_TRACE(c.mode);
    screen_manager.reset();
    screen_manager.seats[0][0].owner = human_manager_of(seat(0));
    ASSERT_EQ(open_friendly_teams_screen(c.tab, nation->continent, nation->id, c.mode), 1);
    draw();
    std::vector<int32_t> tabs = tabs_drawn();
    std::sort(tabs.begin(), tabs.end());
    EXPECT_EQ(tabs, c.tabs);
    if (c.title) EXPECT_TRUE(widget_text(c.title) >= 0);
    if (c.mode == FINDER_MODE_NATIONS) {
      EXPECT_EQ(screen_manager.get_param(FINDER_SLOT_TAB), FINDER_NATIONS);
      EXPECT_EQ(event(forged(FINDER_ACT_TAB, FINDER_LEAGUE)), SCREEN_REDRAW_AGAIN);
      EXPECT_EQ(screen_manager.get_param(FINDER_SLOT_TAB), FINDER_NATIONS) << "no tab of another mode";
    }
  }
}

// Major Clubs: the best quarter (at most 100) of the continent's clubs; Other Clubs skips
// that quarter; League: the nation's clubs of divisions in play, by name.
TEST_F(TeamFinder, TheMajorListIsTheBestQuarter) {
  const NATION* nation = nation_of(club);
  ASSERT_NE(nation, nullptr);
  std::size_t on_continent = 0;
  for (int32_t i = 0; i < db_club_count; ++i)
    if (!is_national_team(&db_clubs[i]) && nation_of(&db_clubs[i]) &&
        nation_of(&db_clubs[i])->continent == nation->continent)
      ++on_continent;
  const std::vector<const CLUB*> major = finder_teams(FINDER_MAJOR_CLUBS, nation->continent);
  EXPECT_EQ(major.size(), std::min<std::size_t>(on_continent / 4, 100));
  for (const CLUB* other : finder_teams(FINDER_OTHER_CLUBS, nation->continent))
    EXPECT_EQ(std::find(major.begin(), major.end(), other), major.end()) << other->short_name;
  const std::vector<const CLUB*> league = finder_teams(FINDER_LEAGUE, nation->id);
  EXPECT_TRUE(std::is_sorted(league.begin(), league.end(), [](const CLUB* a, const CLUB* b) {
    return compare_text(a->short_name, b->short_name, 1, -1) < 0;
  }));
  for (const CLUB* c : league) EXPECT_EQ(+c->nation, +nation->id);
}

}  // namespace
