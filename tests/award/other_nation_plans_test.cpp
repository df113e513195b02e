// The plans of the Nordic and the other nations' award groups: a whole year of process_day
// on the keys world gives each class's decisions on its days in its order, and a month end
// its monthly steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "award/argentina_awards.h"
#include "award/australia_awards.h"
#include "award/award_manager.h"
#include "award/brazil_awards.h"
#include "award/croatia_awards.h"
#include "award/denmark_awards.h"
#include "award/finland_awards.h"
#include "award/greece_awards.h"
#include "award/japan_awards.h"
#include "award/norway_awards.h"
#include "award/old_finland_awards.h"
#include "award/poland_awards.h"
#include "award/russia_awards.h"
#include "award/sweden_awards.h"
#include "award/turkey_awards.h"
#include "award/usa_awards.h"
#include "award_plan_recorder.h"
#include "comp/comp_world.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "database/world_fixture.h"

namespace {

// One expected step of a plan, written as the recorder writes it.
struct STEP {
  // Collects the expected values in the recorder's own step type, so that text() renders an
  // expected step by the same code as a recorded one and the two can be compared as strings.
  AWARD_PLAN_STEP s;
  // Takes the day as day/month/year and hands DATE a month counted from zero: "6/6/2001" gives
  // month 5, which is June. The numbers start at 0, so a string that does not parse leaves zeros
  // in the date instead of stray values.
  STEP(const char* day, const char* routine, int position) {
    int d = 0, m = 0, y = 0;
    std::sscanf(day, "%d/%d/%d", &d, &m, &y);
    s.date = DATE(d, m - 1, y, -1);
    s.routine = routine;
    s.position = position;
  }
  // Each setter assigns its field and then, through the comma operator, returns the step itself,
  // so calls chain on a temporary. The reference is good only until the end of the full
  // expression, so chains end in a copy: a push_back, an initializer list or a return by value.
  STEP& comp(int32_t c) { return s.comp = c, *this; }
  STEP& stat(int v) { return s.statistic = v, *this; }
  STEP& age(int v) { return s.age_limit = v, *this; }
  STEP& mask(int v) { return s.mask = v, *this; }
  STEP& list(int v) { return s.list = v, *this; }
  STEP& nat(int32_t v) { return s.nationality = v, *this; }
  STEP& club(int32_t v) { return s.club_nation = v, *this; }
  STEP& not_nat(int32_t v) { return s.excluded_nationality = v, *this; }
  STEP& home(int32_t v) { return s.home_nation = v, *this; }
  STEP& either(int32_t v) { return s.nation = v, *this; }
  std::string text() const { return AwardPlanRecorder::text(s, true); }
};
// In rating_lists_test.cpp, choose_from_comp_stats takes 17 for its choice by average rating and 2
// for its choice by goals. Fields not set here or by a chained setter keep the defaults of
// AWARD_PLAN_STEP.
STEP comp_stats(const char* day, int p, int32_t comp, int stat) { return STEP(day, "comp_stats", p).comp(comp).stat(stat); }
STEP player_stats(const char* day, int p, int stat) { return STEP(day, "player_stats", p).stat(stat); }
STEP manager_of_year(const char* day, int p, int32_t comp) { return STEP(day, "manager_of_year", p).comp(comp); }
STEP team_of_season(const char* day, int p, int32_t comp) { return STEP(day, "team_of_season", p).comp(comp); }
// The rating type travels in the same statistic field as the numbers of the statistics choices,
// and the list field tells which rating list was ranked.
STEP ratings(const char* day, int p, int list, int type) { return STEP(day, "ratings", p).list(list).stat(type); }
constexpr int kSeasonList = 0, kCalendarList = 1;

// Both functions are called from the test body, after SetUp has loaded the world, so a plan reads
// the idx values of that world. The factory gives each case a new group, with nothing left over
// from an earlier nation.
struct PLAN_CASE {
  const char* name;
  const int32_t* nation;
  std::function<std::unique_ptr<NATION_AWARDS>()> make;
  std::function<std::vector<STEP>()> plan;  // the year 2001's decisions
};

// The order within a plan is part of what is expected. It is the order of the decisions and not of
// the positions, so sorting a list by position would break cases such as Japan or the United
// States.
std::vector<PLAN_CASE> plan_cases() {
  std::vector<PLAN_CASE> cases;
  cases.push_back({"Denmark", &idx::DENMARK, [] { return std::make_unique<DENMARK_AWARDS>(); }, [] {
                     std::vector<STEP> v;
                     const int32_t divisions[3] = {idx::DANISH_PREMIER_DIVISION, idx::DANISH_FIRST_DIVISION,
                                                   idx::DANISH_SECOND_DIVISION};
                     // Each division takes two neighbouring positions and leaves the third of its
                     // block without a step in this plan: 2 and 3, then 5 and 6, then 8 and 9.
                     for (int d = 0; d < 3; ++d) {
                       v.push_back(comp_stats("6/6/2001", 2 + 3 * d, divisions[d], 17));
                       v.push_back(comp_stats("6/6/2001", 3 + 3 * d, divisions[d], 17).age(21));
                     }
                     // Position 0 comes last because its day falls in December, after the six
                     // decisions of June.
                     v.push_back(ratings("20/12/2001", 0, kCalendarList, 0).nat(idx::DENMARK));
                     return v;
                   }});
  // Builds the plan for both Finnish classes, which agree up to position 4 and then differ in
  // numbering: the team and the two first division steps stand at 7, 9 and 12, in the older class
  // at 6, 8 and 9. The inner lambda captures the flag by value, because it runs long after this
  // call has returned.
  auto finland = [](bool old) {
    return [old] {
      const char* day = "15/11/2001";
      return std::vector<STEP>{
          player_stats(day, 0, 17).either(idx::FINLAND),
          player_stats(day, 1, 17).club(idx::FINLAND).nat(idx::FINLAND).age(21),
          player_stats(day, 2, 17).nat(idx::FINLAND).mask(1),
          manager_of_year(day, 3, idx::FINNISH_PREMIER_DIVISION),
          comp_stats(day, 4, idx::FINNISH_PREMIER_DIVISION, 2),
          team_of_season(day, old ? 6 : 7, idx::FINNISH_PREMIER_DIVISION),
          comp_stats(day, old ? 8 : 9, idx::FINNISH_FIRST_DIVISION, 2),
          team_of_season(day, old ? 9 : 12, idx::FINNISH_FIRST_DIVISION),
      };
    };
  };
  cases.push_back({"Finland", &idx::FINLAND, [] { return std::make_unique<FINLAND_AWARDS>(); }, finland(false)});
  cases.push_back({"older Finland", &idx::FINLAND, [] { return std::make_unique<OLD_FINLAND_AWARDS>(); }, finland(true)});
  cases.push_back({"Norway", &idx::NORWAY, [] { return std::make_unique<NORWAY_AWARDS>(); }, [] {
                     std::vector<STEP> v;
                     // The index is the award's position, so the order matters: position 0 has
                     // mask 0 and position 2 has mask 6, which joins two bits.
                     const int masks[5] = {0, 1, 6, 24, 64};
                     for (int p = 0; p < 5; ++p)
                       v.push_back(player_stats("20/11/2001", p, 17).either(idx::NORWAY).mask(masks[p]));
                     return v;
                   }});
  cases.push_back({"Sweden", &idx::SWEDEN, [] { return std::make_unique<SWEDEN_AWARDS>(); }, [] {
                     const char* day = "1/12/2001";
                     std::vector<STEP> v = {manager_of_year(day, 0, idx::SWEDISH_PREMIER_DIVISION),
                                            ratings(day, 1, kCalendarList, 0).home(idx::SWEDEN),
                                            ratings(day, 2, kCalendarList, 3).home(idx::SWEDEN)};
                     // These masks belong to positions 3 to 6. The next step is at 8, as position
                     // 7 has no step in this plan.
                     const int masks[4] = {1, 6, 56, 64};
                     for (int p = 0; p < 4; ++p) v.push_back(player_stats(day, 3 + p, 17).either(idx::SWEDEN).mask(masks[p]));
                     v.push_back(comp_stats(day, 8, idx::SWEDISH_PREMIER_DIVISION, 2));
                     return v;
                   }});
  // An empty plan is still a check: the case fails as soon as the group records a step that
  // monthly() does not filter out.
  cases.push_back({"Argentina", &idx::ARGENTINA, [] { return std::make_unique<ARGENTINA_AWARDS>(); },
                   [] { return std::vector<STEP>{}; }});
  cases.push_back({"Australia", &idx::AUSTRALIA, [] { return std::make_unique<AUSTRALIA_AWARDS>(); }, [] {
                     // The plan starts at position 4 because 1 to 3 are the monthly awards, which
                     // the month end test expects.
                     const char* day = "20/6/2001";
                     const int32_t nsl = idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE;
                     return std::vector<STEP>{comp_stats(day, 4, nsl, 17), comp_stats(day, 5, nsl, 17).age(21),
                                              comp_stats(day, 6, nsl, 17).mask(1), comp_stats(day, 7, nsl, 2),
                                              manager_of_year(day, 8, nsl)};
                   }});
  cases.push_back({"Brazil", &idx::BRAZIL, [] { return std::make_unique<BRAZIL_AWARDS>(); }, [] {
                     std::vector<STEP> v;
                     const int32_t states[6] = {idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP,
                                                idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP,
                                                idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP,
                                                idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP,
                                                idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP,
                                                idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP};
                     // The first position of each championship, paired by index with the states
                     // above. They rise by four while only three steps are pushed, so São Paulo
                     // has 11, 12 and 13, Rio starts at 15, and 14 has no step.
                     const int firsts[6] = {11, 15, 19, 23, 27, 31};
                     for (int c = 0; c < 6; ++c) {
                       v.push_back(comp_stats("10/7/2001", firsts[c], states[c], 17));
                       v.push_back(comp_stats("10/7/2001", firsts[c] + 1, states[c], 2));
                       v.push_back(comp_stats("10/7/2001", firsts[c] + 2, states[c], 17).mask(1));
                     }
                     const int32_t national[2] = {idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP,
                                                  idx::BRAZILIAN_NATIONAL_SECOND_DIVISION};
                     // Positions by division, kept in separate arrays because the decisions do not
                     // follow their numbers: the team comes second, which gives 1, 4, 2, 3 for the
                     // championship and 6, 9, 7, 8 for the second division.
                     const int player[2] = {1, 6}, team[2] = {4, 9}, scorer[2] = {2, 7}, young[2] = {3, 8};
                     for (int d = 0; d < 2; ++d) {
                       v.push_back(comp_stats("16/12/2001", player[d], national[d], 17));
                       v.push_back(team_of_season("16/12/2001", team[d], national[d]));
                       v.push_back(comp_stats("16/12/2001", scorer[d], national[d], 2));
                       v.push_back(comp_stats("16/12/2001", young[d], national[d], 17).age(21));
                     }
                     return v;
                   }});
  cases.push_back({"Croatia", &idx::CROATIA, [] { return std::make_unique<CROATIA_AWARDS>(); }, [] {
                     const char* day = "30/5/2001";
                     return std::vector<STEP>{comp_stats(day, 1, idx::CROATIAN_FIRST_DIVISION, 17),
                                              comp_stats(day, 2, idx::CROATIAN_FIRST_DIVISION, 2),
                                              comp_stats(day, 4, idx::CROATIAN_SECOND_DIVISION, 17),
                                              comp_stats(day, 5, idx::CROATIAN_SECOND_DIVISION, 2)};
                   }});
  // The first two steps are not bound to a division. The second one joins two conditions, a club
  // in Greece and a nationality other than Greek, so it is the choice among the foreign players
  // there.
  cases.push_back({"Greece", &idx::GREECE, [] { return std::make_unique<GREECE_AWARDS>(); }, [] {
                     const char* day = "30/5/2001";
                     return std::vector<STEP>{ratings(day, 0, kSeasonList, 0).nat(idx::GREECE),
                                              player_stats(day, 1, 17).club(idx::GREECE).not_nat(idx::GREECE),
                                              comp_stats(day, 3, idx::GREEK_PREMIER_DIVISION, 17),
                                              manager_of_year(day, 4, idx::GREEK_PREMIER_DIVISION),
                                              comp_stats(day, 5, idx::GREEK_PREMIER_DIVISION, 2),
                                              comp_stats(day, 7, idx::GREEK_SECOND_DIVISION, 17),
                                              manager_of_year(day, 8, idx::GREEK_SECOND_DIVISION),
                                              comp_stats(day, 9, idx::GREEK_SECOND_DIVISION, 2)};
                   }});
  // The manager's award has position 0 but is decided fourth, after positions 1 to 3.
  cases.push_back({"Japan", &idx::JAPAN, [] { return std::make_unique<JAPAN_AWARDS>(); }, [] {
                     const char* day = "20/12/2001";
                     return std::vector<STEP>{comp_stats(day, 1, idx::JAPANESE_J_LEAGUE_1, 17),
                                              comp_stats(day, 2, idx::JAPANESE_J_LEAGUE_1, 2),
                                              comp_stats(day, 3, idx::JAPANESE_J_LEAGUE_1, 17).age(21),
                                              manager_of_year(day, 0, idx::JAPANESE_J_LEAGUE_1),
                                              team_of_season(day, 5, idx::JAPANESE_J_LEAGUE_1),
                                              team_of_season(day, 7, idx::JAPANESE_J_LEAGUE_2)};
                   }});
  // Positions 4 and 9 are missing because they are the manager of the month awards, which the
  // month end test covers.
  cases.push_back({"Poland", &idx::POLAND, [] { return std::make_unique<POLAND_AWARDS>(); }, [] {
                     const char* day = "30/5/2001";
                     return std::vector<STEP>{comp_stats(day, 1, idx::POLISH_FIRST_DIVISION, 17),
                                              comp_stats(day, 2, idx::POLISH_FIRST_DIVISION, 17).age(21),
                                              manager_of_year(day, 3, idx::POLISH_FIRST_DIVISION),
                                              comp_stats(day, 6, idx::POLISH_SECOND_DIVISION, 17),
                                              comp_stats(day, 7, idx::POLISH_SECOND_DIVISION, 17).age(21),
                                              manager_of_year(day, 8, idx::POLISH_SECOND_DIVISION)};
                   }});
  // Positions 3 and 6 are the players of the month, so they appear in the month end test instead.
  cases.push_back({"Russia", &idx::RUSSIA, [] { return std::make_unique<RUSSIA_AWARDS>(); }, [] {
                     const char* day = "30/11/2001";
                     return std::vector<STEP>{player_stats(day, 0, 17).either(idx::RUSSIA),
                                              team_of_season(day, 2, idx::RUSSIAN_PREMIER_DIVISION),
                                              team_of_season(day, 5, idx::RUSSIAN_FIRST_DIVISION)};
                   }});
  cases.push_back({"Turkey", &idx::TURKEY, [] { return std::make_unique<TURKEY_AWARDS>(); }, [] {
                     const char* day = "30/5/2001";
                     return std::vector<STEP>{player_stats(day, 0, 17).either(idx::TURKEY),
                                              manager_of_year(day, 1, idx::TURKISH_FIRST_DIVISION),
                                              team_of_season(day, 3, idx::TURKISH_FIRST_DIVISION),
                                              team_of_season(day, 5, idx::TURKISH_SECOND_DIVISION)};
                   }});
  // The league's statistic 2 choice, at position 2, comes only after positions 3 to 5. Position 0
  // is the player of the month and so is not listed.
  cases.push_back({"United States", &idx::UNITED_STATES, [] { return std::make_unique<USA_AWARDS>(); }, [] {
                     const char* day = "25/11/2001";
                     const int32_t mls = idx::AMERICAN_MAJOR_LEAGUE;
                     return std::vector<STEP>{manager_of_year(day, 1, mls),          comp_stats(day, 3, mls, 17).mask(1),
                                              comp_stats(day, 4, mls, 17).mask(6),   comp_stats(day, 5, mls, 17).age(21),
                                              comp_stats(day, 2, mls, 2),            team_of_season(day, 6, mls)};
                   }});
  return cases;
}

// Gives each test a freshly loaded world with a running league behind each competition. The
// globals point into registry_, which in turn points to the leagues that leagues_ owns, so set-up
// and tear-down have to keep these three in step.
class OtherNationPlans : public WorldTest {
 protected:
  void SetUp() override {
    temp_env_ = std::make_unique<ScopedEnv>("KV3_TEMP", temp_.path());
    // A failed load ends SetUp here and gtest skips the test body, so no group is driven over a
    // world that is not there.
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1);
    // The date is a global shared with other tests, so it is saved before it is set to 1 January
    // 2001, with month 0 for January.
    saved_date_ = current_date;
    current_date = DATE(1, 0, 2001, -1);
    create_award_manager();
    // Every competition of the world runs as a league of four clubs.
    registry_.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    // The global keeps a bare pointer to the vector's buffer. registry_ already has its full size
    // at this point and must not grow while the pointer is in use, as a reallocation would leave
    // it dangling.
    running_competitions = registry_.data();
    running_competition_count = db_comp_count;
    for (int32_t c = 0; c < db_comp_count; ++c) {
      // The league stored at index c is the one for competition c, so the array can be indexed by
      // competition. When leagues_ grows it moves only the owning pointers, and the addresses kept
      // in registry_ stay good.
      leagues_.push_back(std::make_unique<TestLeague>(c, 4));
      registry_[static_cast<std::size_t>(c)] = leagues_.back().get();
    }
  }
  void TearDown() override {
    // The manager goes first, while the leagues still exist, and the globals are cleared before
    // leagues_ frees what they lead to. The temporary folder's variable is restored last, after
    // the base class has finished its own tear-down.
    destroy_award_manager();
    running_competitions = nullptr;
    running_competition_count = 0;
    leagues_.clear();
    current_date = saved_date_;
    WorldTest::TearDown();
    temp_env_.reset();
  }
  // Divides the recorded steps between the two tests: the year test drops what this accepts and
  // the month test keeps only that. The copy into a std::string makes the comparisons go by text.
  // A routine left out of this list counts as a yearly decision and shows up in the year's plans.
  static bool monthly(const AWARD_PLAN_STEP& s) {
    const std::string r = s.routine;
    return r == "new_season" || r == "manager_of_month" || r == "player_of_month" || r == "team_of_week";
  }
  TempDir temp_;
  std::unique_ptr<ScopedEnv> temp_env_;
  DATE saved_date_;
  std::vector<COMP*> registry_;
  std::vector<std::unique_ptr<TestLeague>> leagues_;
};

}  // namespace

TEST_F(OtherNationPlans, AYearDecidesEachClasssAwardsOnItsDaysInItsOrder) {
  for (const PLAN_CASE& c : plan_cases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<NATION_AWARDS> group = c.make();
    // One recorder per case, in place before the year is driven, so its steps are this group's
    // alone.
    AwardPlanRecorder recorder;
    drive_year(*group, 2001);
    std::vector<std::string> got, want;
    for (const AWARD_PLAN_STEP& s : recorder.steps())
      if (!monthly(s)) got.push_back(AwardPlanRecorder::text(s, true));
    // Comparing whole vectors of text checks the number, the order and the content of the steps
    // together, and a failure prints them in readable form.
    for (const STEP& s : c.plan()) want.push_back(s.text());
    EXPECT_EQ(got, want);
  }
}

// Records only the last day of May and of June, and compares the monthly steps of that day with
// the table. Days driven without a look at their steps lie between, to give the rating lists
// matches to rank.
TEST_F(OtherNationPlans, AMonthEndDecidesTheMonthlyAwardsInTheirOrder) {
  // 'm' a manager of the month, 'p' a player of the month with his age limit.
  struct MONTHLY {
    char kind;
    int position;
    // An entry without an age passes -1 on as the step's age limit; Australia's {'p', 3, 21}
    // passes 21.
    int age = -1;
  };
  struct MONTH_CASE {
    const char* name;
    std::function<std::unique_ptr<NATION_AWARDS>()> make;
    std::vector<MONTHLY> steps;
    bool rests_in_june = false;
  };
  // The steps stand in the order of the decisions. Finland and Norway decide both managers before
  // either player, hence 6, 9, 7, 10 for Norway.
  const MONTH_CASE cases[] = {
      {"Finland", [] { return std::make_unique<FINLAND_AWARDS>(); }, {{'m', 6}, {'m', 11}, {'p', 5}, {'p', 10}}},
      {"older Finland", [] { return std::make_unique<OLD_FINLAND_AWARDS>(); }, {{'p', 5}}},
      {"Norway", [] { return std::make_unique<NORWAY_AWARDS>(); }, {{'m', 6}, {'m', 9}, {'p', 7}, {'p', 10}}},
      {"Australia", [] { return std::make_unique<AUSTRALIA_AWARDS>(); }, {{'m', 1}, {'p', 2}, {'p', 3, 21}}},
      {"Poland", [] { return std::make_unique<POLAND_AWARDS>(); }, {{'m', 4}, {'m', 9}}},
      {"Russia", [] { return std::make_unique<RUSSIA_AWARDS>(); }, {{'p', 3}, {'p', 6}}, true},
      {"United States", [] { return std::make_unique<USA_AWARDS>(); }, {{'p', 0}}},
  };
  for (const MONTH_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<NATION_AWARDS> group = c.make();
    std::vector<std::string> may;
    for (const MONTHLY& m : c.steps) {
      AWARD_PLAN_STEP s;
      s.routine = m.kind == 'm' ? "manager_of_month" : "player_of_month";
      s.position = m.position;
      // The competition is read from the group's own award at that position, so the table needs
      // positions only. The position must be one the group has, as the result is dereferenced at
      // once.
      s.comp = group->award(m.position)->comp;
      s.age_limit = m.age;
      // These steps are given no date, so both sides use the text form without the flag that the
      // year test passes. That lets one expected list serve for May and June.
      may.push_back(AwardPlanRecorder::text(s));
    }
    drive_days(*group, DATE(29, 4, 2001, -1), 2);  // the list holds May
    // Months count from zero, so 4 is May and 5 is June; the failure message adds one to print the
    // usual number.
    for (const int month : {4, 5}) {
      AwardPlanRecorder recorder;
      // Steps back one day from the first of the next month, which finds the month's end whatever
      // its length: 1 June gives 31 May, and 1 July gives 30 June.
      const DATE last = DATE(1, month + 1, 2001, -1).subtract_days(1);
      drive_days(*group, last, 1);
      std::vector<std::string> got;
      for (const AWARD_PLAN_STEP& s : recorder.steps())
        if (monthly(s)) got.push_back(AwardPlanRecorder::text(s));
      // June is decided as May, but in Russia, whose league rests in June.
      const bool none = month == 5 && c.rests_in_june;
      EXPECT_EQ(got, none ? std::vector<std::string>{} : may) << "month " << month + 1;
      // Only May needs this: it drives 28 days from 1 June so that June has matches before its own
      // end is decided. May's steps were already compared above, so nothing recorded here can
      // change that result.
      if (month == 4) drive_days(*group, last.add_days(1), 28);
    }
  }
}
