// The day loop's passes, its club passes and the human managers' turn, on a small world
// whose later subsystems are still empty registry entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "game/day_loop.h"
#include "game/menubar.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "match/match_day.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "platform/screen_manager.h"
#include "platform/window.h"
#include "people/people_world.h"
#include "state/game_globals.h"

namespace {

// Drives the day loop one time slot at a time and compares the game flow log with the steps
// expected, in order. Subsystems are reached through the game registry, where a test can put its
// own handler or leave an entry empty, and the loop's date, slot and last processed slot are
// globals that the fixture resets. Below the passes sit separate tests of the reputation and score
// arithmetic, and of the human turn that decides whether the days stop. These two numbers are what
// the resource probes answer.
int32_t g_loop_disk_mb = 1000;
int32_t g_loop_memory_mb = 1000;

// A division of the test's own: its team count and its statistics are set by hand.
class FakeComp : public COMP {
 public:
  // own_stats owns the statistics, and the base class's stats pointer only borrows them, so the
  // loop finds them through the ordinary COMP.
  explicit FakeComp(int32_t record, int16_t teams) : own_stats(std::make_unique<COMP_STATS>(this)) {
    record_id = record;
    team_count = teams;
    stats = own_stats.get();
  }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  // The flag goes into the log, so a test can see that the running competition was reached and
  // with which flag.
  bool daily_update(const DATE&, int flag) override {
    note_game_flow("fake daily " + std::to_string(flag));
    return false;
  }
  // The place passed here is the expected one, stored in the position field. The actual place
  // comes from team_standing, which is 0 for every club.
  void add_team(int32_t club, int games, int expected, int o1, int o2, int o3) {
    COMP_STATS_TEAM t{};
    t.club = club;
    t.games = static_cast<uint8_t>(games);
    t.position = static_cast<uint8_t>(expected);
    t.outcome[0] = static_cast<uint8_t>(o1);
    t.outcome[1] = static_cast<uint8_t>(o2);
    t.outcome[2] = static_cast<uint8_t>(o3);
    own_stats->teams.push_back(t);
  }
  std::unique_ptr<COMP_STATS> own_stats;
};

class DayLoopTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    g_loop_disk_mb = g_loop_memory_mb = 1000;
    // The probes read the globals at each call, so a test can change disk or memory in mid-run
    // without installing them again.
    set_resource_probes({[] { return g_loop_disk_mb; }, [] { return g_loop_memory_mb; }});
    reset_game_registry();
    set_game_flow_log(&log);
    screen_manager.reset();
    // No click, key or exit waits from an earlier test: the days stop only where the test
    // asks them to.
    left_click_seen = right_click_seen = 0;
    last_key = 0;
    screen_manager.pending_action = 0;
    // Sized by the club count, so it has to follow the base SetUp that creates the clubs.
    ASSERT_TRUE(allocate_club_runtime(db_club_count));
    current_date.set(0, 2002);
    // Slot 0 with an empty last processed date means the first pass always meets a slot not yet
    // processed.
    time_slot = 0;
    last_processed_date = DATE();
    last_processed_slot = 0;
    ENABLE_COMPUTER_BIDS = 1;
    fresh_game = 0;
  }
  // What was built on the people world is destroyed before it. The global switches are put back
  // too, since a case may have turned computer bids off.
  void TearDown() override {
    destroy_news();
    destroy_human_manager();
    free_club_runtime();
    club_order.clear();
    set_game_flow_log(nullptr);
    reset_game_registry();
    set_resource_probes({});
    screen_manager.reset();
    ENABLE_COMPUTER_BIDS = 1;
    current_date = DATE();
    time_slot = 0;
    PeopleWorld::TearDown();
  }

  // The log without the shortlist manager's per-club lines of the computer-bids pass.
  std::vector<std::string> steps() const {
    static const char* kPerClub[] = {"SHORTLIST_MANAGER::age_club", "SHORTLIST_MANAGER::has_live_entries",
                                     "SHORTLIST_MANAGER::club_state", "SHORTLIST_MANAGER::update_club",
                                     "SHORTLIST_MANAGER::act_on_shortlist"};
    std::vector<std::string> out;
    for (const std::string& l : log) {
      bool per_club = false;
      // Whole lines are compared, so the other shortlist steps, such as rebuild_search_lists, stay
      // in the result.
      for (const char* p : kPerClub) per_club = per_club || l == p;
      if (!per_club) out.push_back(l);
    }
    return out;
  }
  bool logged(const std::string& line) const {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }

  // One division record for club 0 with the fake competition in the index.
  FakeComp& make_division(int16_t teams, int16_t division_reputation) {
    // This replaces the whole competition table, leaving record 0 as the sole division; a club
    // joins it by setting division to 0.
    allocate_table(db_comps, 1);
    db_comp_count = 1;
    db_comps[0].reputation = division_reputation;
    comp = std::make_unique<FakeComp>(0, teams);
    index.assign(1, comp.get());
    // The global points into the index vector, which must not grow or be reassigned while the loop
    // can run.
    running_competitions = index.data();
    running_competition_count = 1;
    return *comp;
  }

  std::vector<std::string> log;
  std::unique_ptr<FakeComp> comp;
  std::vector<COMP*> index;
};

// The flags say which of the conditional steps the day should show; they are written by hand, so
// the test does not repeat the loop's own date rules.
struct DayCase {
  int year, day;
  int bids;
  bool tuesday, weekly, rebuild, candidates;
};

// Builds the log of one full day of three slots. Each slot plays its matches and updates staff,
// transfers and contracts; the long list of daily updates belongs to slot 2 alone.
std::vector<std::string> expected_day(const DayCase& c) {
  std::vector<std::string> out;
  for (int slot = 0; slot < 3; ++slot) {
    // The year change shows in slot 0 because each case starts with a new DAY_LOOP_STATE that has
    // not seen the year. The later slots find it already noted.
    if (slot == 0) out.push_back("FIXTURE_MANAGER::change_year");
    for (const char* s : {"construct MATCH_DAY", "MATCH_DAY::show_fixtures_results", "MATCH_DAY::play_day",
                          "COMP::daily_update 0", "STAFF_RECORDS::daily_update", "MATCH_DAY::show_fixtures_results",
                          "destroy MATCH_DAY", "staff_age_on", "TRANSFER_MANAGER::daily_update",
                          "CONTRACT_MANAGER::daily_update"})
      out.push_back(s);
    if (slot == 2) {
      if (c.tuesday) out.push_back("Tuesday reputation move");
      if (c.weekly) out.push_back("weekly CLUB_RUNTIME pass");
      for (const char* s : {"WEATHER::daily_update", "INJURY_MANAGER::daily_update", "DISCIPLINE::daily_update",
                            "UEFA_SEEDING::update", "AWARD_MANAGER::process_day", "COMP::daily_update 1",
                            "FIXTURE_MANAGER::daily_update", "update_all_people", "update_squad_harmony",
                            "HOST_COUNTRY::daily_update", "start_new_seasons", "update_nation_ratings",
                            "NATIONAL_TEAMS::daily_update"})
        out.push_back(s);
      if (c.rebuild) out.push_back("SHORTLIST_MANAGER::rebuild_search_lists");
      for (const char* s : {"SHORTLIST_MANAGER::refresh_search_lists", "FINANCE::daily_update",
                            "PLAYER_REGEN::yearly_retirements", "PLAYER_REGEN::process_queue",
                            "TRAINING_MANAGER::daily_update"})
        out.push_back(s);
      if (c.candidates) out.push_back("PLAYER_REGEN::collect_candidates");
      for (const char* s : {"sort_club_order", "OFFICIALS_MANAGER::clear_used_today", "SIMULATED_STATS::daily_update",
                            "MANAGER_MANAGER::daily_update", "STADIUM_MANAGER::daily_update", "AWOL::daily_update",
                            "FINE::daily_update", "update_team_mate_relations", "check_training_absences"})
        out.push_back(s);
    }
    out.push_back("CLUB_RECORDS::daily_update");
    out.push_back("SCOUT_MANAGER::daily_update");
    // Bids and both media steps hang on the same switch and run only in the last slot.
    if (slot == 2 && c.bids)
      for (const char* s : {"computer bids", "MEDIA::daily_update", "MEDIA::expire_records"}) out.push_back(s);
    out.push_back("SCREEN_MANAGER::send_progress");
  }
  return out;
}

// The two years keep the Tuesday step apart from the weekly one. In 2002 both fall on days 0 and
// 210, multiples of seven. In 2003 day 7 is a Wednesday with just the weekly pass, while day 90,
// which is 12 x 7 + 6, is a Tuesday without it. The rebuild days 0, 60, 90 and 210 are the
// multiples of 30 in the table.
TEST_F(DayLoopTest, OneDayRunsEveryStepInItsOrder) {
  // 1 January 2002 is a Tuesday, 1 January 2003 a Wednesday.
  const DayCase cases[] = {
      {2002, 0, 1, true, true, true, true},      {2002, 1, 0, false, false, false, false},
      {2003, 7, 1, false, true, false, false},   {2003, 60, 0, false, false, true, false},
      {2003, 90, 1, true, false, true, false},   {2002, 80, 1, false, false, false, true},
      {2002, 173, 0, false, false, false, true}, {2002, 250, 1, false, false, false, true},
      {2002, 210, 1, true, true, true, false},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " of " + std::to_string(c.year));
    ENABLE_COMPUTER_BIDS = c.bids;
    current_date.set(c.day, c.year);
    time_slot = 0;
    DAY_LOOP_STATE state;
    state.next_stop_date = current_date.add_weeks(3);  // no stop today
    log.clear();
    // Three passes make a day: the slot is back at 0 and the date one day on, while the last
    // processed pair still names slot 2 of the day just played.
    for (int slot = 0; slot < 3; ++slot) day_loop_pass(state);
    EXPECT_EQ(steps(), expected_day(c));
    EXPECT_EQ(current_date.get_day_of_year(), c.day + 1);
    EXPECT_EQ(time_slot, 0);
    EXPECT_EQ(last_processed_date.get_day_of_year(), c.day);
    EXPECT_EQ(last_processed_slot, 2);
    EXPECT_EQ(match_day, nullptr);
  }
}

TEST_F(DayLoopTest, AProcessedSlotPlaysItsMatchesButIsNotProcessedAgain) {
  current_date.set(3, 2002);
  time_slot = 2;
  // Date and slot both match the current ones, which marks this slot as done. The pass still plays
  // matches and moves the clock, but skips every update step listed below.
  last_processed_date = current_date;
  last_processed_slot = 2;
  DAY_LOOP_STATE state;
  // The year is marked as seen, as it would be in a loop already under way.
  state.year_seen = 2002;
  state.next_stop_date = current_date.add_weeks(1);
  day_loop_pass(state);
  EXPECT_TRUE(logged("MATCH_DAY::play_day"));
  for (const char* skipped : {"COMP::daily_update 0", "STAFF_RECORDS::daily_update", "staff_age_on",
                              "TRANSFER_MANAGER::daily_update", "WEATHER::daily_update", "CLUB_RECORDS::daily_update"})
    EXPECT_FALSE(logged(skipped)) << skipped;
  // The next slot is a new one.
  EXPECT_EQ(current_date.get_day_of_year(), 4);
  log.clear();
  day_loop_pass(state);
  EXPECT_TRUE(logged("COMP::daily_update 0"));
  EXPECT_TRUE(logged("staff_age_on"));
}

TEST_F(DayLoopTest, MatchDayHoldsTheTickWhileItExists) {
  // The handlers are plain functions without captures, so the counter has to be static, and it is
  // set to 0 by hand because it outlives a run of the test.
  static int advanced = 0;
  advanced = 0;
  game_op_entry(GameOp::MATCH_DAY_play_day) = [](const GAME_ARGS& args) {
    EXPECT_NE(match_day, nullptr);
    EXPECT_EQ(match_day->slot(), args.value);
    // Calls the tick as the screen manager would during a match. It must lead to
    // advance_live_match exactly once, and the callback has to be gone when the pass ends, since
    // the match day it serves is gone too.
    screen_manager.tick_callback();
    return 1;
  };
  game_op_entry(GameOp::MATCH_DAY_advance_live_match) = [](const GAME_ARGS&) { return ++advanced; };
  DAY_LOOP_STATE state;
  state.next_stop_date = current_date.add_weeks(1);
  day_loop_pass(state);
  EXPECT_EQ(advanced, 1);
  EXPECT_EQ(screen_manager.tick_callback, nullptr);
}

TEST_F(DayLoopTest, ReputationMoveTable) {
  struct Case {
    int16_t reputation;
    int games, teams, expected, position;
    int16_t moved;
  };
  const Case cases[] = {
      {5000, 10, 1, 2, 1, 5050},     // one team: x is 100
      {5000, 19, 20, 10, 5, 5004},   // x = 400 - 5700 / 38 = 250; 1.001 x 5000 truncated
      {5000, 38, 20, 5, 10, 4987},   // x = 100
      {9500, 10, 1, 20, 1, 10000},   // kept at the top of the range
      {5000, 10, 1, 1, 250, 0},      // and at its bottom
  };
  // The third row is five places worse than expected among 20 teams: 5 / 100 / 20 is 0.0025, so
  // 5000 x 0.9975 gives 4987.5, cut to 4987. The fourth would reach 9500 x 1.19 = 11305 and is
  // held at 10000.
  for (const Case& c : cases)
    EXPECT_EQ(moved_reputation(c.reputation, c.games, c.teams, c.expected, c.position), c.moved)
        << c.reputation << " " << c.games << " " << c.teams;
}

TEST_F(DayLoopTest, StandingScoreTable) {
  struct Case {
    int expected, position, teams;
    int16_t club_reputation, division_reputation;
    bool top_places;
    int score;
  };
  const Case cases[] = {
      {10, 5, 20, 9000, 5, false, 5},       // division below 10: 22 / n without the power
      {10, 5, 20, 6000, 10, false, 9},      // (1.4 x 1.1) ^ 1.5 = 1.911
      {3, 2, 2, 10000, 10, false, 127},     // 189 is held at the top, not cut to -67
      {5, 1, 0, 3000, 5, false, 4},         // no teams: weight 1
      {1, 2, 2, 10000, 10, false, -1},      // near the top no worse than -1
      {1, 4, 2, 10000, 10, true, -1},       // with top places down to the fourth
      {1, 4, 2, 10000, 10, false, -128},
      {1, 4, 20, 3000, 5, false, -3},
  };
  // A positive score means a place better than expected. In the first row five places at 22 / 20
  // give 5.5, cut to 5; in the last, three places lost give -3.3, cut toward zero to -3. Scores
  // stay between -128 and 127.
  for (const Case& c : cases)
    EXPECT_EQ(standing_score_of(c.expected, c.position, c.teams, c.club_reputation, c.division_reputation,
                                c.top_places),
              c.score)
        << c.expected << " " << c.position << " " << c.teams;
}

TEST_F(DayLoopTest, TuesdayMoveAndWeeklyPassOnAOneTeamDivision) {
  FakeComp& division = make_division(1, 5);
  club(0)->division = 0;
  club(0)->reputation = 9500;
  division.add_team(0, 10, 20, 1, 1, 2);
  club(1)->division = 0;
  club(1)->reputation = 3000;
  // The worked numbers count standing 0 as first place: expected 5 gives 5 - 1 = 4 here, and
  // expected 20 gives 19 for club 0. Eight games still move the reputation, though they earn no
  // score.
  division.add_team(1, 8, 5, 1, 1, 2);  // 8 games: too few for a score
  club(2)->reputation = 3000;           // no division, small: kept
  // A nonzero start value tells a score that was kept from one that was cleared.
  club_runtime[2].standing_score = 7;
  club(3)->reputation = 5000;           // no division, big: cleared
  club_runtime[3].standing_score = 7;
  tuesday_reputation_move();
  EXPECT_EQ(int{club(0)->reputation}, 10000);
  EXPECT_EQ(int{club(1)->reputation}, 3120);  // (4 / 100 + 1) x 3000
  weekly_club_runtime_pass();
  EXPECT_EQ(club_runtime[0].standing_score, 127);  // 19 x 22 held at the top
  EXPECT_EQ(club_runtime[1].standing_score, 0);
  EXPECT_EQ(club_runtime[2].standing_score, 7);
  EXPECT_EQ(club_runtime[3].standing_score, 0);
  EXPECT_EQ(club_runtime[0].unrest_count, 0);
}

TEST_F(DayLoopTest, PlayCompetitionDayStepsTheStoreOnlyWithAFlag) {
  make_division(2, 5);
  // The whole log is compared, so flag 0 is shown to leave the fixture manager alone, and flag 1
  // to call it after the competitions.
  play_competition_day(0);
  EXPECT_EQ(log, (std::vector<std::string>{"COMP::daily_update 0", "fake daily 0"}));
  log.clear();
  play_competition_day(1);
  EXPECT_EQ(log, (std::vector<std::string>{"COMP::daily_update 1", "fake daily 1", "FIXTURE_MANAGER::daily_update"}));
}

TEST_F(DayLoopTest, TheForwardPlayEndsAtTheStartDateThroughTheReducedChain) {
  current_date.set(0, 2002);
  game_start_date.set(3, 2002);
  // The play runs from day 0 up to, but not into, the start date on day 3: three days, hence three
  // evenings and nine match-day slots.
  ASSERT_EQ(initialise_leagues(), 1);
  EXPECT_TRUE(current_date.same_day_as(game_start_date));
  EXPECT_EQ(time_slot, 0);
  // The last processed slot is the final one of the day before, so the start date's slot 0 is
  // still new to the normal loop.
  EXPECT_TRUE(last_processed_date.same_day_as(game_start_date.subtract_days(1)));
  EXPECT_EQ(last_processed_slot, 2);
  int evenings = 0, slots = 0;
  for (const std::string& l : log) {
    evenings += l == "WEATHER::daily_update";
    slots += l == "construct MATCH_DAY";
  }
  EXPECT_EQ(evenings, 3);
  EXPECT_EQ(slots, 9);
  // Steps of the full chain that the forward play must not run. The game has no human turn yet, so
  // no screen or monitor appears either.
  for (const char* left_out : {"TRANSFER_MANAGER::daily_update", "Tuesday reputation move", "weekly CLUB_RUNTIME pass",
                               "update_all_people", "SCOUT_MANAGER::daily_update", "computer bids",
                               "MATCH_DAY::show_fixtures_results", "SCREEN_MANAGER::monitor"})
    EXPECT_FALSE(logged(left_out)) << left_out;
  EXPECT_EQ(log.back(), "INJURY_MANAGER::set_preseason_fitness");
  // The fixture's TearDown does not reset the start date, so the test does.
  game_start_date = DATE();
}

// The human managers' turn: a seat with a club, another without.
class HumanTurnTest : public DayLoopTest {
 protected:
  // Seat 0 is person 29 with club 0 and seat 1 is person 28 without a club, which gives each turn
  // one manager of either kind.
  void SetUp() override {
    DayLoopTest::SetUp();
    create_news();
    ASSERT_TRUE(create_human_manager());
    seat_a = person(kPeople - 1);
    seat_b = person(kPeople - 2);
    seat_a->seat_state = seat_b->seat_state = SEAT_ACTIVE;
    seat_a->club = 0;
    // The screens are replaced by handlers that log the person and seat they were given. Each
    // opened screen thus leaves two lines: the operation's name, then this indented one.
    for (GameOp o : {GameOp::open_manager_club_screen, GameOp::open_news_screen, GameOp::open_manager_status,
                     GameOp::open_job_information_screen})
      game_op_entry(o) = [](const GAME_ARGS& args) {
        note_game_flow("  person " + std::to_string(args.value) + " seat " + std::to_string(args.flag));
        return 1;
      };
  }
  void urgent_news_for(STAFF* seat) {
    NEWS_ITEM item(7, 0);
    ASSERT_TRUE(news->add_for_manager(&item, seat));
  }
  STAFF* seat_a = nullptr;
  STAFF* seat_b = nullptr;
};

TEST_F(HumanTurnTest, TheFirstPassStopsAndTheNextWeekIsTheNextStop) {
  // A stop date equal to today is due, so the turn stops. Each manager gets one screen, the club
  // screen or the news, and the monitor runs once after both.
  DATE next = current_date;
  EXPECT_TRUE(run_human_turn(next));
  EXPECT_EQ(log, (std::vector<std::string>{"open_manager_club_screen", "  person 29 seat 0", "open_news_screen",
                                           "  person 28 seat 1", "SCREEN_MANAGER::monitor"}));
  EXPECT_TRUE(next.same_day_as(current_date.add_weeks(1)));
  log.clear();
  // The stop moved the date a week on, so the same day no longer stops and nothing is logged.
  EXPECT_FALSE(run_human_turn(next));
  EXPECT_TRUE(log.empty());
}

// The club screen opens on his first team whichever seat he sits in; the news screen
// takes the seat.
TEST_F(HumanTurnTest, TheClubScreenOpensOnTheFirstTeamAtEverySeat) {
  seat_b->club = 0;
  DATE next = current_date;
  EXPECT_TRUE(run_human_turn(next));
  EXPECT_EQ(log, (std::vector<std::string>{"open_manager_club_screen", "  person 29 seat 0", "open_manager_club_screen",
                                           "  person 28 seat 0", "SCREEN_MANAGER::monitor"}));
}

TEST_F(HumanTurnTest, UrgentNewsStopsUnlessOnHolidayWhoStillGetsTheWeeklyStop) {
  // The weekly stop is three days off, so only the news can cause this one. The manager with news
  // is served first although his seat comes second, and the stop also moves the weekly date.
  DATE next = current_date.add_days(3);
  urgent_news_for(seat_b);
  EXPECT_TRUE(run_human_turn(next));
  EXPECT_EQ(log, (std::vector<std::string>{"open_news_screen", "  person 28 seat 1", "open_manager_club_screen",
                                           "  person 29 seat 0", "SCREEN_MANAGER::monitor"}));
  EXPECT_TRUE(next.same_day_as(current_date.add_weeks(1)));

  // On holiday his waiting news no longer stops the days, and the stop date stays where it was.
  // Once that date is due he gets his screen like the others.
  human_manager->set_on_holiday(1, seat_b);
  next = current_date.add_days(3);
  log.clear();
  EXPECT_FALSE(run_human_turn(next));
  EXPECT_TRUE(next.same_day_as(current_date.add_days(3)));
  next = current_date;
  EXPECT_TRUE(run_human_turn(next));
  EXPECT_TRUE(logged("  person 28 seat 1"));
}

TEST_F(HumanTurnTest, LowDiskOrMemoryStopsEveryPass) {
  for (int which = 0; which < 2; ++which) {
    // 24 is too little and 25 is enough, as the check after the loop shows. Each resource is
    // lowered alone, so either one can stop the days.
    g_loop_disk_mb = which == 0 ? 24 : 1000;
    g_loop_memory_mb = which == 1 ? 24 : 1000;
    DATE next = current_date.add_days(3);
    // Stopping does not cure the shortage, so the next passes stop again even though no weekly
    // date is due.
    for (int pass = 0; pass < 3; ++pass) {
      log.clear();
      EXPECT_TRUE(run_human_turn(next)) << which << " " << pass;
      EXPECT_TRUE(logged("SCREEN_MANAGER::monitor"));
    }
  }
  g_loop_disk_mb = g_loop_memory_mb = 25;
  DATE next = current_date.add_days(3);
  EXPECT_FALSE(run_human_turn(next));
}

// Until the club and news screens join the game, a stop shows Manager Status, where
// Continue Game ends the turn, and urgent news, which no screen could show, stops nothing.
TEST_F(HumanTurnTest, AStopWhoseScreensHaveNotJoinedShowsManagerStatus) {
  // A null entry means the screen has not joined, and the turn tests for that before choosing what
  // to open.
  for (GameOp o : {GameOp::open_manager_club_screen, GameOp::open_news_screen}) game_op_entry(o) = nullptr;
  DATE next = current_date;
  EXPECT_TRUE(run_human_turn(next));
  EXPECT_EQ(log, (std::vector<std::string>{"open_manager_status", "  person 0 seat 0", "SCREEN_MANAGER::monitor"}));
  urgent_news_for(seat_b);
  log.clear();
  // The earlier stop moved the date a week on, so only the news could stop here, and it does not.
  EXPECT_FALSE(run_human_turn(next));
  EXPECT_TRUE(log.empty());
}

// A click or the close box while the days run stops them at once; the weekly stop stays.
TEST_F(HumanTurnTest, AClickOrTheCloseBoxStopsTheDays) {
  // The click goes first because a close request is still pending after its pass and would carry
  // over into a later one.
  for (const bool close : {false, true}) {
    DATE next = current_date.add_days(3);
    if (close)
      request_exit_from_window();
    else
      left_click_seen = 1;
    log.clear();
    EXPECT_TRUE(run_human_turn(next)) << close;
    EXPECT_TRUE(logged("SCREEN_MANAGER::monitor")) << close;
    // An interruption leaves the planned stop alone, unlike a weekly or news stop, which moves it
    // to a week from today.
    EXPECT_TRUE(next.same_day_as(current_date.add_days(3))) << close;
    // The click is used up by the stop; otherwise the next pass would stop again for the same
    // click.
    EXPECT_EQ(left_click_seen, 0);
  }
  EXPECT_TRUE(exit_requested()) << "the first screen asks";
  // The request is still waiting for a screen to answer it, so the test withdraws it.
  screen_manager.pending_action = 0;
}

TEST_F(HumanTurnTest, WithoutHumanManagersTheStopShowsTheStatusAndInputTheJobs) {
  // With both seats free nobody can be shown a club or news screen. The due date opens the status
  // with person 0 and seat 0, and a click on a later day opens the job information instead.
  seat_a->seat_state = seat_b->seat_state = SEAT_FREE;
  DATE next = current_date;
  EXPECT_TRUE(run_human_turn(next));
  EXPECT_EQ(log, (std::vector<std::string>{"open_manager_status", "  person 0 seat 0", "SCREEN_MANAGER::monitor"}));
  log.clear();
  EXPECT_FALSE(run_human_turn(next));
  left_click_seen = 1;
  EXPECT_TRUE(run_human_turn(next));
  EXPECT_EQ(log.front(), "open_job_information_screen");
  EXPECT_EQ(left_click_seen, 0);
}

}  // namespace

namespace {

TEST_F(HumanTurnTest, ManagersNotPlayingSeeTheStatusBeforeTheSlot) {
  human_manager->set_not_playing(1, seat_b);
  DAY_LOOP_STATE state;
  // No weekly stop is due, so the status screen comes from the manager who is not playing. The
  // pass then goes on to its match day.
  state.next_stop_date = current_date.add_weeks(1);
  day_loop_pass(state);
  ASSERT_GE(log.size(), 4u);
  // Index 2 is the indented line of the test's handler, so the monitor follows the screen
  // directly.
  EXPECT_EQ(log[1], "open_manager_status");
  EXPECT_EQ(log[3], "SCREEN_MANAGER::monitor");
  EXPECT_TRUE(logged("construct MATCH_DAY"));
}

}  // namespace
