// A scout at the matches: the requested player graded whatever the level, no report of a
// short appearance or of a sighting rated 7 or less, one immediate report of an excellent
// player, and the watched club's ring filled from its own detailed matches only.
#include <gtest/gtest.h>

#include <vector>

#include "news/news_item.h"
#include "platform/textutil.h"
#include "search/search_world.h"

namespace {
class ScoutAtMatches : public SearchWorld {
 protected:
  void SetUp() override {
    SearchWorld::SetUp();
    scout_manager->validate_assignments(seat());
    assignment_ = search(3);
    ASSERT_EQ(assignment_->get_scout(), person(kScout));
    ASSERT_EQ(assignment_->assign(0, 255, -1, 0), 1);
    for (int i : {5, 6, 7}) {
      person(i)->club = 1;
      person(i)->age = 22;
      player(i)->current_ability = player(i)->potential_ability = 1;
    }
  }
  // A detailed match of club 1 at home to club 3 with the players in the home side's places.
  std::vector<SCOUT_REPORT> watch(const std::vector<std::pair<int, int>>& places, int rating, bool quick = false,
                                  int home = 1) {
    const FIXTURE f = fixture_of(home, 3, 200);
    MATCH_RECORD r;
    init_match_record(r);
    r.minute = 90;
    r.quick = quick ? 1 : 0;
    for (const auto& [place, who] : places) sheet_player(r, 0, place, who, rating);
    std::vector<SCOUT_REPORT> reports;
    assignment_->watch_match(&f, &r, &reports);
    return reports;
  }
  int player_reports() {
    int n = 0;
    for (const NEWS_ITEM& i : news->copy_category(seat(), NEWS_CAT_MESSAGES)) n += i.type == NEWS_SCOUT_PLAYER;
    return n;
  }
  PLAYER_SEARCH* assignment_ = nullptr;
};

TEST_F(ScoutAtMatches, ARequestedPlayerIsGradedBelowSixtyPercentOfTheLevel) {
  ASSERT_EQ(scout_manager->add_scout_request(person(5), club(0)), 1);
  const std::vector<SCOUT_REPORT> reports = watch({{0, 5}, {1, 6}}, 6);
  ASSERT_EQ(reports.size(), 1u) << "only the requested one";
  EXPECT_EQ(reports[0].kind, 1);
  EXPECT_EQ(+reports[0].player.person, 5);
  EXPECT_EQ(reports[0].current_verdict, 0);
  EXPECT_EQ(+reports[0].match_flag, 1);
  EXPECT_EQ(scout_manager->last_scouted(person(5), club(0)), 1) << "one report of three";
  // One match a day: the next is not attended.
  EXPECT_TRUE(watch({{0, 5}}, 6).empty());
}

TEST_F(ScoutAtMatches, NoReportOfAShortAppearanceOrOfASightingRatedSevenOrLess) {
  ASSERT_EQ(scout_manager->add_scout_request(person(5), club(0)), 1);
  // On for the last ten minutes.
  const FIXTURE f = fixture_of(1, 3, 200);
  MATCH_RECORD r;
  init_match_record(r);
  r.minute = 90;
  sheet_player(r, 0, 11, 5, 9);
  r.sheets[0].entries[11].minute_on = 80;
  sheet_player(r, 0, 0, 6, 7);  // seen, not asked about, rated 7
  std::vector<SCOUT_REPORT> reports;
  assignment_->watch_match(&f, &r, &reports);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(assignment_->next_watch_date().days_between(current_date), 1) << "he was there";
  // A quick result has no detail to watch.
  current_date = current_date.add_days(2);
  EXPECT_TRUE(watch({{0, 5}}, 9, true).empty());
  EXPECT_EQ(assignment_->next_watch_date().days_between(current_date), -1);
}

TEST_F(ScoutAtMatches, ASecondExcellentGradeSendsNoSecondReport) {
  assignment_->judge_player(person(5), nullptr, 200000, 1, nullptr, nullptr, 0);
  const SEARCH_RESULT* r = assignment_->find_result(5);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->current_grade, 5);
  EXPECT_EQ(player_reports(), 1);
  assignment_->judge_player(person(5), nullptr, 200000, 1, nullptr, nullptr, 0);
  EXPECT_EQ(player_reports(), 1);
}

TEST_F(ScoutAtMatches, TheWatchedClubsRingFillsFromItsOwnDetailedMatches) {
  assignment_->watch_club(1);
  watch({{0, 6}}, 6);
  const SQUAD_WATCH_ENTRY* e = assignment_->squad_watch()->find_entry(6);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->in_use, 1);
  watch({{0, 6}}, 6, false, 2);  // another club's match
  watch({{0, 6}}, 6, true);      // a quick result
  EXPECT_EQ(e->in_use, 1);
  EXPECT_EQ(+e->matches_watched, 1);
}
// The candidates' limit draws over the scout's range only when it is positive.
TEST_F(ScoutAtMatches, TheCandidateLimitDrawsOnlyOverAPositiveRange) {
  struct Case {
    int16_t ability;
    uint8_t professionalism;
    int32_t range;  // the draw made, 0 none
  };
  for (const Case c : {Case{90, 10, 30 + 20 + 20}, Case{-150, 0, 0}}) {
    db_non_players[kScout].current_ability = c.ability;
    person(kScout)->professionalism = c.professionalism;
    RANDOM_SCRIPT script;
    set_random_script(&script);
    ASSERT_EQ(assignment_->gather_scout_candidates(), 1);
    set_random_script(nullptr);
    int limit_draws = 0;
    for (const RANDOM_DRAW& d : script.log) {
      EXPECT_GT(d.range, 0) << "no draw over an empty range";
      limit_draws += d.range != 500;
    }
    EXPECT_EQ(limit_draws, c.range ? 1 : 0) << c.ability;
    if (c.range) {
      EXPECT_EQ(script.log.back().range, c.range);
    }
  }
}
}  // namespace
