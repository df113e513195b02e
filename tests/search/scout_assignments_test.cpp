// A scout at the matches: the requested player graded whatever the level, no report of a
// short appearance or of a sighting rated 7 or less, one immediate report of an excellent
// player, and the watched club's ring filled from its own detailed matches only; the
// report's work-permit verdict as the permit rules judge it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "search/search_world.h"
#include "transfer/transfer_manager.h"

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
// The permit verdict of a report for club 0 (English, in the permit region unless the case
// says not): 1 when he needs a permit, obtainable by the permit rules' estimate; 2 when only
// his second passport spares him one; else 0.
class ScoutPermitVerdicts : public ScoutAtMatches {
 protected:
  static constexpr int kEngland = 0, kItaly = 2, kNorway = 5, kBrazil = 7, kPlayer = 5;
  void SetUp() override {
    ScoutAtMatches::SetUp();
    db_nations[kEngland].region = WORK_PERMIT_REGION;
    create_transfer_manager();
    ASSERT_EQ(scout_manager->add_scout_request(person(kPlayer), club(0)), 1);
  }
  void TearDown() override {
    destroy_transfer_manager();
    ScoutAtMatches::TearDown();
  }
  SCOUT_REPORT judge() {
    SCOUT_REPORT report{};
    assignment_->judge_player(person(kPlayer), &report, 0, 1, nullptr, nullptr, 0);
    return report;
  }
};

TEST_F(ScoutPermitVerdicts, TheVerdictIsThePermitRulesJudgement) {
  const struct {
    const char* what;
    int first, second, reputation;
    bool permits_asked;
    int verdict, obtainable;
  } cases[] = {
      {"a famous Brazilian would get one", kBrazil, NO_LINK, 9500, true, 1, 1},
      {"an unknown one would have difficulty", kBrazil, NO_LINK, 100, true, 1, 0},
      {"a second, Norwegian passport frees nobody", kBrazil, kNorway, 100, true, 1, 0},
      {"a second, Italian passport frees him", kBrazil, kItaly, 100, true, 2, 0},
      {"a second, English one too", kBrazil, kEngland, 9500, true, 2, 0},
      {"an Italian needs none on his first passport", kItaly, kBrazil, 100, true, 0, 0},
      {"nor does an Englishman", kEngland, NO_LINK, 100, true, 0, 0},
      {"where no permits are asked there is nothing to say", kBrazil, NO_LINK, 100, false, 0, 0},
      {"nor of his second passport", kBrazil, kItaly, 100, false, 0, 0},
  };
  for (const auto& c : cases) {
    db_nations[kEngland].region = c.permits_asked ? WORK_PERMIT_REGION : 3;
    person(kPlayer)->nationality = c.first;
    person(kPlayer)->second_nationality = c.second;
    player(kPlayer)->world_reputation = static_cast<int16_t>(c.reputation);
    const SCOUT_REPORT r = judge();
    EXPECT_EQ(+r.kind, 1) << c.what;
    EXPECT_EQ(+r.permit_verdict, c.verdict) << c.what;
    EXPECT_EQ(+r.permit_obtainable, c.obtainable) << c.what;
  }
}

// A Brazilian who has held his permit five years becomes a citizen of the nation he plays
// in: the scouts then say he needs no permit, thanks to his British passport.
TEST_F(ScoutPermitVerdicts, AFormerPermitHoldersBritishPassportIsInTheReport) {
  person(kPlayer)->nationality = kBrazil;
  transfer_manager->add_work_permit(person(kPlayer), kEngland, current_date.get_year() - 4, 1);
  transfer_manager->expire_work_permits();
  EXPECT_EQ(judge().permit_verdict, 1) << "four years on, still a permit holder";
  current_date = current_date.add_days(366);
  transfer_manager->expire_work_permits();
  ASSERT_EQ(+person(kPlayer)->second_nationality, kEngland);
  const SCOUT_REPORT r = judge();
  ASSERT_EQ(+r.permit_verdict, 2);
  news->clear_manager(seat());
  scout_manager->send_scout_reports({r});
  int told = 0;
  for (const NEWS_ITEM& item : news->copy_category(seat(), 0)) {
    if (item.type != NEWS_SCOUT_REPORT) continue;
    ++told;
    COMP_TEXT text;
    ASSERT_EQ(SCOUT_MANAGER::scout_news_text(&item, 1, &text), 1);
    const std::string body = text.text ? text.text : "";
    EXPECT_NE(body.find("would not require a work permit because he holds a British passport."), std::string::npos)
        << body;
  }
  EXPECT_EQ(told, 1);
}

}  // namespace
