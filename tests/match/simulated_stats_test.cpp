// Simulated statistics: the group sizes, the days and the pairs that play, the engine's
// quick matches, and the member.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "award/award_manager.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "people/people_world.h"
#include "database/world_fixture.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/simulated_stats.h"
#include "people/player_stats.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"
#include "support/boxes.h"
#include "tests/support/nobody_hurt.h"

namespace {

// Runs the daily simulation over a small world of kClubs clubs with four players each. Tests put
// their own function in quick_match, so daily_update chooses the day and the pairs while the test
// decides whether a match counts as played and what its record holds. The date is global state, so
// SetUp saves it and TearDown puts it back.
class SimulatedStats : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    saved_today_ = current_date;
    // Months count from zero here, so 2 is March.
    current_date = DATE(3, 2, 2001, -1);   // 3 March
    // Club c gets persons 4c to 4c + 3: club 2, for example, has 8 to 11. No person is signed
    // twice.
    for (int c = 0; c < kClubs; ++c)
      for (int k = 0; k < 4; ++k) sign(c * 4 + k, c);
    make_nobody_hurt();
    stats = std::make_unique<SIMULATED_STATS>();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the statistics go first, then the injury manager, and
    // the world beneath them last.
    stats.reset();
    destroy_injury_manager();
    current_date = saved_today_;
    PeopleWorld::TearDown();
  }
  // Sets both sides of the link, the person's club and the first free squad place. A full squad
  // would leave the person pointing at a club that doesn't list him, so tests must stay within
  // CLUB_SQUAD_SIZE.
  void sign(int person, int club) {
    db_staff[person].club = club;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (db_clubs[club].squad[k] == NO_LINK) {
        db_clubs[club].squad[k] = person;
        break;
      }
  }
  // One group of the plain clubs whose turn is today.
  SIMULATED_STATS* stats_with_one_group() {
    // The returned pointer is still owned by the fixture and is good until TearDown.
    stats->groups().clear();
    SIMULATION_GROUP g{};
    g.club_count = kClubs;
    for (int c = 0; c < kClubs; ++c) g.clubs[c] = c;
    // Only group 0 exists; its turn is a day of the year that is a multiple of 7.
    stats->groups().push_back(g);
    return stats.get();
  }
  // Steps from the first of the month to a day of the year divisible by 7. That takes six steps at
  // most, so the result stays inside the month: in March 2001 it is day 63 of the year.
  static DATE turn_day(int month) {
    DATE d(1, month, 2001, -1);
    while (d.get_day_of_year() % 7 != 0) d = d.add_days(1);
    return d;
  }

  std::unique_ptr<SIMULATED_STATS> stats;
  DATE saved_today_;
};

}  // namespace

// No group exceeds 16 clubs, and the sizes must add up to the candidates: 8 x 15 + 55 x 16 = 1000,
// and 11 + 11 + 13 = 35. Fewer candidates than a full group still make one group, but none make no
// group at all.
TEST(SimulationGroups, SizesForTheCandidates) {
  const std::vector<int> thousand = simulation_group_sizes(1000);
  ASSERT_EQ(thousand.size(), 63u);
  for (std::size_t g = 0; g < thousand.size(); ++g) EXPECT_EQ(thousand[g], g < 8 ? 15 : 16) << g;
  EXPECT_EQ(simulation_group_sizes(20), (std::vector<int>{10, 10}));
  EXPECT_EQ(simulation_group_sizes(32), (std::vector<int>{16, 16}));
  EXPECT_EQ(simulation_group_sizes(35), (std::vector<int>{11, 11, 13}));
  EXPECT_EQ(simulation_group_sizes(7), (std::vector<int>{7}));
  EXPECT_TRUE(simulation_group_sizes(0).empty());
  int total = 0;
  for (int s : simulation_group_sizes(241)) total += s;
  EXPECT_EQ(total, 241);
}

TEST_F(SimulatedStats, TwentyCandidatesMakeTwoGroupsOfTen) {
  std::vector<int32_t> candidates;
  for (int i = 0; i < 20; ++i) candidates.push_back(i);
  stats->build_groups_from(candidates);
  ASSERT_EQ(stats->groups().size(), 2u);
  EXPECT_EQ(stats->groups()[0].club_count, 10);
  EXPECT_EQ(stats->groups()[1].club_count, 10);
}

TEST_F(SimulatedStats, MatchesOnTheGroupsDayButNeverInJuneOrJuly) {
  int played = 0;
  SIMULATED_STATS* s = stats_with_one_group();
  // The lambda holds played by reference, so daily_update must not run once the test body has
  // ended.
  s->quick_match = [&played](FIXTURE* f, MATCH_RECORD*) {
    EXPECT_EQ(f->comp_id, -2);
    EXPECT_EQ(f->stadium_id, -1);
    // The unary plus passes a promoted int copy to the macro, not a reference to the field itself.
    EXPECT_EQ(+f->kind, 2);
    EXPECT_EQ(+f->home_first_team, 1);
    EXPECT_EQ(+f->home_aggregate, 255);
    ++played;
    return true;
  };
  struct Case {
    int month;
    int pairs;
  } cases[] = {{2, 3}, {5, 0}, {6, 0}, {8, 3}};
  // The months are March, June, July and September, counted from zero. All four dates are turn
  // days, so only the month can explain the zeros.
  for (const Case& c : cases) {
    played = 0;
    current_date = turn_day(c.month);
    s->daily_update();
    EXPECT_EQ(played, c.pairs) << c.month;
  }
  // Not the group's day: nothing.
  played = 0;
  // One day on, the remainder by 7 is 1, so group 0 has no turn although March is a playing month.
  current_date = turn_day(2).add_days(1);
  s->daily_update();
  EXPECT_EQ(played, 0);
}

TEST_F(SimulatedStats, EachMatchReachesTheInjuryManager) {
  SIMULATED_STATS* s = stats_with_one_group();
  s->quick_match = [](FIXTURE* f, MATCH_RECORD* r) {
    *r = MATCH_RECORD{};
    r->minute = 90;
    // A zeroed entry would name person 0, who exists, so every entry is set to nobody before one
    // is filled in.
    for (auto& sheet : r->sheets)
      for (auto& e : sheet.entries) {
        e.person = -1;
        e.minute_off = e.minute_sent_off = e.minute_on = 255;
        e.condition_after = 10000;
      }
    r->sheets[0].entries[0].person = db_clubs[f->home_id].squad[0];
    // Only this entry names a person, and it ends below the 10000 given to the rest.
    r->sheets[0].entries[0].condition_after = 5000;
    return true;
  };
  current_date = turn_day(2);
  s->daily_update();
  int loaded = 0;
  // The away sides' first players must stay at 0, since no record names them.
  for (int c = 0; c < kClubs; ++c)
    if (injury_manager->get_condition(db_clubs[c].squad[0]) > 0) ++loaded;
  EXPECT_EQ(loaded, 3);   // the three home sides' first players
}

// Counts at namespace scope because the observer lambda captures nothing.
int g_stats_matches = 0;

TEST_F(SimulatedStats, EachMatchReachesThePerPlayerServices) {
  create_player_stats();
  g_stats_matches = 0;
  set_player_stats_match_observer([](const FIXTURE*, const MATCH_RECORD*, const int*) { ++g_stats_matches; });
  create_contract_manager();
  create_award_manager();
  create_transfer_manager();
  SIMULATED_STATS* s = stats_with_one_group();
  int played = 0;
  // Calls 1 and 3 succeed and call 2 fails, so three attempts give two played matches.
  s->quick_match = [&played](FIXTURE*, MATCH_RECORD*) { return ++played % 2 == 1; };   // every second fails
  current_date = turn_day(2);
  s->daily_update();
  EXPECT_EQ(played, 3);
  // The two matches played reach every service; the one whose engine failed reaches none.
  set_player_stats_match_observer(nullptr);
  // These are EXPECT checks, so a failure still reaches the destroy calls below and leaves no
  // manager behind for the next test.
  EXPECT_EQ(g_stats_matches, 2);
  EXPECT_EQ(contract_manager->matches_seen(), 2);
  EXPECT_EQ(award_manager->matches_processed(), 2);
  EXPECT_EQ(transfer_manager->appearance_matches(), 2);
  destroy_transfer_manager();
  destroy_award_manager();
  destroy_contract_manager();
  destroy_player_stats();
}

TEST_F(SimulatedStats, AClubWithoutFitPlayersOnlyPlaysAway) {
  SIMULATED_STATS* s = stats_with_one_group();
  std::vector<std::pair<int32_t, int32_t>> pairs;
  s->quick_match = [&pairs](FIXTURE* f, MATCH_RECORD*) {
    pairs.push_back({f->home_id, f->away_id});
    return false;   // no engine: skipped, never retried
  };
  // Clubs 1..5 lose their players; club 0 keeps them.
  for (int c = 1; c < kClubs; ++c) CLEAR_LINKS(db_clubs[c].squad);
  current_date = turn_day(2);
  s->daily_update();
  // One call in all: the club with players hosts once, and the false result brings no second
  // attempt.
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].first, 0);
}

// Covers groups without clubs on a turn day, then no groups at all. Neither may draw from an empty
// range.
TEST_F(SimulatedStats, MixingEmptyGroupsDrawsNothing) {
  stats->groups().assign(3, SIMULATION_GROUP{});
  current_date = turn_day(2);
  stats->daily_update();
  for (const SIMULATION_GROUP& g : stats->groups()) EXPECT_EQ(g.club_count, 0);
  stats->groups().clear();
  stats->daily_update();
}

TEST_F(SimulatedStats, TheMemberRoundTripsAndDamagedOnesAreRefused) {
  std::vector<int32_t> candidates;
  // Wraps the numbers so that each is a real club index, since loading refuses clubs outside the
  // table. Repeats are accepted.
  for (int i = 0; i < 20; ++i) candidates.push_back(i % kClubs);
  stats->build_groups_from(candidates);
  const std::vector<uint8_t> good = stats->member_bytes();
  // Loaded with the good bytes first, so that each refused load can be shown to leave the earlier
  // groups untouched.
  SIMULATED_STATS copy{nullptr};
  ASSERT_EQ(copy.load_member(good.data(), good.size()), 1);
  EXPECT_EQ(copy.member_bytes(), good);
  struct Case {
    const char* what;
    std::size_t at;
    uint8_t value;
    // When set, the data is cut to the length in at and value is ignored; otherwise the byte at
    // that offset is replaced. Bytes 0 to 3 hold the group count, 4 starts the first group's club
    // count and 8 its first club. Offset 11 is that club's top byte, where 0x80 makes it negative.
    bool cut;
  } cases[] = {
      {"count past the size", 0, 3, false},
      {"a short group", good.size() - 1, 0, true},
      {"seventeen clubs", 4, 17, false},
      {"club outside the table", 8, 200, false},
      {"negative club", 11, 0x80, false},
      {"no count", 3, 0, true},
  };
  BoxRecorder boxes;
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    if (c.cut)
      bad.resize(c.at);
    else
      bad[c.at] = c.value;
    EXPECT_EQ(copy.load_member(bad.data(), bad.size()), 0) << c.what;
    EXPECT_EQ(copy.member_bytes(), good) << c.what;
  }
}

namespace {

// The match world's first two top-division clubs as the one group, played by the engine.
class SimulatedStatsEngine : public WorldTest {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // world and the group being there.
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
    saved_today_ = current_date;
    int32_t division = -1;
    for (int32_t c = 0; c < db_comp_count && division < 0; ++c)
      if (std::strcmp(db_comps[c].name, "English Premier Division") == 0) division = c;
    ASSERT_GE(division, 0);
    SIMULATION_GROUP g{};
    // Takes the first two clubs of the division in table order. With just two in the group, a turn
    // day can give only one match.
    for (int32_t c = 0; c < db_club_count && g.club_count < 2; ++c)
      if (db_clubs[c].division == division) g.clubs[g.club_count++] = c;
    ASSERT_EQ(g.club_count, 2);
    create_injury_manager();
    stats = std::make_unique<SIMULATED_STATS>();
    stats->groups().assign(1, g);
  }
  void TearDown() override {
    stats.reset();
    destroy_injury_manager();
    current_date = saved_today_;
    WorldTest::TearDown();
  }
  std::unique_ptr<SIMULATED_STATS> stats;
  DATE saved_today_;
};

}  // namespace

TEST_F(SimulatedStatsEngine, ASimulatedDayPlaysTheQuickResultIntoTheInjuryManager) {
  std::vector<FIXTURE> played;
  std::vector<int32_t> starters;
  stats->quick_match = [&](FIXTURE* f, MATCH_RECORD* r) {
    const bool ok = play_simulated_match(f, r);
    if (!ok) return false;
    // Copied after the match, so the stored fixture carries the score and the played state.
    played.push_back(*f);
    EXPECT_EQ(int32_t{r->home}, f->home_id);
    EXPECT_EQ(+r->quick, 1);
    EXPECT_EQ(+r->sheets[0].goals, +f->home_goals);
    EXPECT_EQ(+r->sheets[1].goals, +f->away_goals);
    for (const TEAM_SHEET& sheet : r->sheets)
      for (int k = 0; k < SHEET_STARTERS; ++k) {
        const int32_t person = sheet.entries[k].person;   // packed: copied, not bound
        const int rating = sheet.entries[k].rating;
        EXPECT_GE(person, 0);
        EXPECT_TRUE(rating >= 1 && rating <= 10);
        starters.push_back(person);
      }
    return true;
  };
  DATE day(1, 2, 2001, -1);   // March: a group-0 day
  while (day.get_day_of_year() % 7 != 0) day = day.add_days(1);
  current_date = day;
  stats->daily_update();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(played[0].is_played());
  EXPECT_EQ(played[0].comp_id, -2);
  // Each starter's match load reached the injury manager.
  ASSERT_EQ(starters.size(), 2u * SHEET_STARTERS);
  for (const int32_t person : starters) EXPECT_GT(injury_manager->get_condition(person), 0) << person;
}

TEST_F(SimulatedStatsEngine, ASideThatCannotFieldElevenDoesNotPlay) {
  const int32_t home = stats->groups()[0].clubs[0];
  int fit = 0;
  // Keeps the first PITCH_PLACES - 1 squad members with player data and unlinks the later ones,
  // leaving the home side one short. Empty places don't raise the count, because the increment is
  // reached only for a player. The away squad is unchanged.
  for (int place = 0; place < CLUB_SQUAD_SIZE; ++place)
    if (player_data_of(staff_at(db_clubs[home].squad[place])) && ++fit > PITCH_PLACES - 1)
      db_clubs[home].squad[place] = NO_LINK;
  FIXTURE fixture;
  SIMULATED_STATS::make_fixture(home, stats->groups()[0].clubs[1], &fixture);
  MATCH_RECORD record{};
  BoxRecorder boxes;
  EXPECT_FALSE(play_simulated_match(&fixture, &record));
  // The refusal must be silent: the false result is the only sign of it.
  EXPECT_TRUE(recorded_message_boxes().empty());
}
