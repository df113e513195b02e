// The scouts of a human seat at his desk through the first months of a new game of the
// England world, quick results: a nationality and a youth assignment report on their
// days and complete, a competition assignment finds nobody without detailed matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/comp_record.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/scout_manager.h"
#include "search/player_search.h"
#include "season_harness.h"

namespace {
using season_harness::SeasonGame;

struct SLOT_SEEN {
  std::vector<DATE> report_days;  // the days the report count rose
  int count = 0;
  std::vector<std::pair<DATE, int>> started, updates, completed;  // with the players reported
  int recommendations = 0;
  // Players no longer awaiting a report, while the results keep them: one who no longer
  // fits the assignment (he moved, retired, grew too old) goes from them.
  std::set<int32_t> reported;
  std::size_t ever_reported = 0;  // the players ever reported, gone from the results or not
  std::size_t reported_at_completion = 0;
};

TEST(ScoutAssignmentsSeason, NationalityAndYouthSearchesReportAndComplete) {
  SeasonGame game;
  game.holiday_manager_at = "Hazelby United";
  game.manager_at_desk = true;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 8, [] {}));
  const CLUB* club = nullptr;
  for (int32_t c = 0; c < db_club_count && !club; ++c)
    if (std::string(db_clubs[c].long_name) == "Hazelby United") club = &db_clubs[c];
  ASSERT_NE(club, nullptr);
  const STAFF* manager = staff_at(club->manager);
  ASSERT_GE(seat_of_person(manager), 0);
  ASSERT_NE(scout_manager, nullptr);
  scout_manager->validate_assignments(manager);
  std::vector<int> slots;
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    const PLAYER_SEARCH* s = scout_manager->get_search(slot, manager);
    if (s && s->kind() == SEARCH_SCOUT && s->get_scout()) slots.push_back(slot);
  }
  ASSERT_GE(slots.size(), 3u) << "the club has three scouts at least";
  const int nation = slots[0], youth = slots[1], competition = slots[2];
  ASSERT_EQ(scout_manager->get_search(nation, manager)->assign(club->nation, 255, -1, 0), 1);
  ASSERT_EQ(scout_manager->get_search(youth, manager)->assign(-1, 255, -1, 1), 1);
  ASSERT_EQ(scout_manager->get_search(competition, manager)->assign(-1, 255, division_of(club)->id, 0), 1);
  EXPECT_GT(scout_manager->get_search(nation, manager)->result_count(), 0) << "candidates gathered";

  std::map<int, SLOT_SEEN> seen;
  std::set<int32_t> items;
  game.play_until(DATE(31, 9, 2000, -1), [&] {
    const DATE today = current_date.add_days(-1);
    for (const int slot : {nation, youth, competition}) {
      const PLAYER_SEARCH* s = scout_manager->get_search(slot, manager);
      SLOT_SEEN& v = seen[slot];
      if (s->report_count() != v.count) {
        v.count = s->report_count();
        v.report_days.push_back(today);
      }
      for (int32_t i = 0; i < s->result_count(); ++i) {
        const SEARCH_RESULT& r = s->result(i);
        if (r.flags & RESULT_AWAITING_REPORT || v.reported.count(r.person.person)) continue;
        v.reported.insert(r.person.person);
        ++v.ever_reported;
        const STAFF* p = staff_at(r.person.person);
        if (slot == youth) {
          EXPECT_LT(p->age, 20) << "a youth search reports no one of 20 or more";
        }
      }
      EXPECT_EQ(seen[competition].reported.size(), 0u) << "no detailed match is watched";
      for (auto at = v.reported.begin(); at != v.reported.end();)
        at = s->find_result(*at) ? std::next(at) : v.reported.erase(at);
    }
    for (const NEWS_ITEM& item : news->copy_category(manager, NEWS_CAT_MESSAGES)) {
      if (item.type < NEWS_SCOUT_STARTED || item.type > NEWS_SCOUT_PLAYER || !items.insert(item.key).second) continue;
      SLOT_SEEN& v = seen[item.get_param(0)];
      if (item.type == NEWS_SCOUT_STARTED) {
        v.started.push_back({item.date, 0});
      } else if (item.type == NEWS_SCOUT_PROGRESS) {
        (item.get_param(8) ? v.completed : v.updates).push_back({item.date, item.get_param(7)});
        if (item.get_param(8)) v.reported_at_completion = v.reported.size();
      } else {
        ++v.recommendations;
        EXPECT_TRUE(item.get_param(16) >= 4 || item.get_param(17) >= 4);
      }
    }
  });
  for (const int slot : {nation, youth}) {
    SCOPED_TRACE(slot);
    const SLOT_SEEN& v = seen[slot];
    const PLAYER_SEARCH* s = scout_manager->get_search(slot, manager);
    ASSERT_EQ(v.started.size(), 1u);
    ASSERT_EQ(v.updates.size(), 1u);
    ASSERT_EQ(v.completed.size(), 1u);
    // The news on the first report day, then eight reports 2 to 8 days apart.
    ASSERT_GE(v.report_days.size(), 9u);
    EXPECT_TRUE(v.started[0].first.same_day_as(v.report_days[0]));
    for (std::size_t k = 1; k < 9; ++k) {
      const int gap = v.report_days[k].days_between(v.report_days[k - 1]);
      EXPECT_GE(gap, 2) << k;
      EXPECT_LE(gap, 8) << k;
    }
    EXPECT_TRUE(v.updates[0].first.same_day_as(v.report_days[4])) << "after the fourth";
    EXPECT_TRUE(v.completed[0].first.same_day_as(v.report_days[8])) << "at the eighth";
    EXPECT_EQ(v.completed[0].second, static_cast<int>(v.reported_at_completion));
    // A youth reported on may sign for a club before the search ends, and leave its results;
    // the nationality search's players stay in them.
    EXPECT_GT(v.ever_reported, 0u);
    if (slot == nation) EXPECT_GT(v.reported.size(), 0u);
    // The targets are cleared; the results stay, graded.
    EXPECT_EQ(s->target_nation(), -1);
    EXPECT_EQ(s->youth(), 0);
    for (const int32_t person : v.reported) {
      const SEARCH_RESULT* r = s->find_result(person);
      ASSERT_NE(r, nullptr);
      EXPECT_TRUE(r->current_grade || r->future_grade) << "graded";
      if (r->current_grade >= 4 || r->future_grade >= 4) {
        EXPECT_GT(v.recommendations, 0);
      }
    }
  }
  // The competition's search started before its first round and waits for its last.
  const SLOT_SEEN& c = seen[competition];
  ASSERT_EQ(c.started.size(), 1u);
  EXPECT_TRUE(c.completed.empty());
  const PLAYER_SEARCH* cs = scout_manager->get_search(competition, manager);
  EXPECT_TRUE(c.started[0].first.is_before(cs->competition_first()));
  EXPECT_EQ(cs->result_count(), 0);
  EXPECT_TRUE(cs->next_report_date().same_day_as(cs->competition_last().add_days(2)));
}
}  // namespace
