/*
 * Runs the European qualifying zone of the World Cup through its life: group draw or fixed groups,
 * group results, comparison of runners-up, play-off, texts, grades and its save file. The
 * fixture's make() builds a store and a zone for a given year and places them in the globals the
 * competition code uses. Tests then set the date, write results into stored fixtures, pass those
 * to the zone and step it with daily_update, in that order. Group index -1 means the zone's own
 * table, and 0 upwards its stage tables, so nine groups are numbered -1 to 7.
 */
#include "comp/international/wc_europe_league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/host_country.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "tests/comp/store_world.h"
#include "support/boxes.h"

namespace {

// The keys world holds every European nation with its national teams and no finals
// holder; the built-in hosts give the 2002 finals to two Asian nations and those of 2006
// to Germany.
class WcEuropeLeague : public StoreWorld {
 protected:
  // The base must not create a store, because make() creates one for the year under test.
  // create_store is therefore cleared before the base SetUp runs.
  void SetUp() override {
    create_store = false;
    StoreWorld::SetUp();
    // A failed ASSERT in the base only leaves the base function, so the failure has to be checked
    // again here before going on.
    if (HasFatalFailure()) return;
    record = idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION;
    ASSERT_GE(record, 0);
    host_country = new HOST_COUNTRY;
  }
  void TearDown() override {
    // The loop variable is a reference to the pointer, so the registry slot itself becomes null
    // and the base TearDown finds no pointer to the deleted zone.
    for (COMP*& c : registry) {
      if (c && c == zone) {
        delete c;
        c = nullptr;
      }
    }
    zone = nullptr;
    // After make() this is a second pointer to store, not an owner, so it is cleared and not
    // deleted.
    fixture_manager = nullptr;
    delete host_country;
    host_country = nullptr;
    StoreWorld::TearDown();
  }
  // A zone built on the day in the year; the fixture store starts in that year.
  WC_EUROPE_LEAGUE* make(int day, int year) {
    today(day, year);
    delete store;
    store = new FIXTURE_MANAGER(year, nullptr, 1);
    fixture_manager = store;
    // The previous zone goes before its slot is cleared, and the new one is registered only once
    // built. The constructor thus runs with an empty slot, never with a pointer to a deleted zone.
    delete zone;
    registry[static_cast<std::size_t>(record)] = nullptr;
    zone = new WC_EUROPE_LEAGUE(static_cast<int16_t>(year), comp_at(record));
    registry[static_cast<std::size_t>(record)] = zone;
    return zone;
  }
  // The zone's stored fixtures of the years.
  std::vector<FIXTURE> zone_fixtures(int from_year, int to_year) {
    LLIST out;
    out.init();
    // Days count from 0, so 0 to 365 takes in the whole of a leap year as well.
    store->get_fixtures_between(0, from_year, 365, to_year, -1, &out, record, -2, -1);
    std::vector<FIXTURE> result;
    // Each fixture is copied out before the list is cleared. Callers hold values that do not
    // follow later changes in the store, which is why play() looks the fixture up again.
    for (LLIST_NODE* n = out.first; n; n = n->next) result.push_back(*static_cast<FIXTURE*>(n->data));
    out.clear();
    return result;
  }
  // Goes from a nation index to the club id of its national team, the form in which fixtures and
  // table rows name a side.
  static int32_t team(int32_t nation) { return nation_national_team(nation_at(nation))->id; }
  // Plays every group fixture: the side earlier in `strength` wins 1-0.
  void play_groups(const std::vector<FIXTURE>& fixtures, const std::vector<int32_t>& strength) {
    auto rank = [&](int32_t club) {
      const auto it = std::find(strength.begin(), strength.end(), club);
      // A club not in the list ranks 1000, behind every listed one. Two unlisted clubs tie,
      // home_stronger is then false and the away side wins 1-0, so an empty list makes every match
      // an away win.
      return it == strength.end() ? 1000 : static_cast<int>(it - strength.begin());
    };
    for (const FIXTURE& f : fixtures) {
      const bool home_stronger = rank(f.home_id) < rank(f.away_id);
      play(f, home_stronger ? 1 : 0, home_stronger ? 0 : 1);
    }
  }
  // The stored match gets its result, as the match day writes it, and goes to the zone.
  void play(const FIXTURE& f, uint8_t home, uint8_t away) {
    // The caller's fixture may be a copy, and goals written to it would not reach the store. The
    // goals must be in the stored record before the zone processes it.
    FIXTURE* stored = store->find_fixture(&f);
    ASSERT_NE(stored, nullptr);
    stored->home_goals = home;
    stored->away_goals = away;
    stored->home_half_time = stored->away_half_time = 0;
    zone->process_fixture(stored, nullptr);
  }
  // Finds a club's row by a linear search. It gives null for a null table or an absent club, so
  // callers assert on the result before reading it.
  static const TABLE_ROW* row_of(LEAGUE* table, int32_t club) {
    for (int i = 0; table && i < table->team_count; ++i)
      if (table->rows[i].club == club) return &table->rows[i];
    return nullptr;
  }

  int32_t record = -1;
  WC_EUROPE_LEAGUE* zone = nullptr;
};

// The format number is also the number of teams short of 50: format 2 has 48. Stages are one more
// than groups, since one group is the zone's own table while the runners-up table and the play-off
// need a stage each: nine groups give 8 + 2 = 10.
TEST_F(WcEuropeLeague, TheFormatsGiveGroupsStagesAndPlayOffPlaces) {
  struct Case {
    int format, groups, stages, playoff, teams;
  };
  const Case cases[] = {{0, 10, 11, 8, 50}, {1, 9, 10, 8, 49}, {2, 9, 10, 6, 48}, {3, 8, 9, 6, 47}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(WC_EUROPE_LEAGUE::group_count(c.format), c.groups);
    EXPECT_EQ(WC_EUROPE_LEAGUE::stage_count(c.format), c.stages);
    EXPECT_EQ(WC_EUROPE_LEAGUE::playoff_team_count(c.format), c.playoff);
    int teams = 0;
    // Counting starts at -1, so the last group is groups - 2. Format 3 runs from -1 to 6, which is
    // eight groups.
    for (int g = -1; g < c.groups - 1; ++g) teams += WC_EUROPE_LEAGUE::group_size(c.format, g);
    EXPECT_EQ(teams, c.teams);
  }
  BoxRecorder boxes;
  // Format 4 lies just past the last valid one. The call still answers 5, but reports the bad
  // format in one message box.
  EXPECT_EQ(WC_EUROPE_LEAGUE::group_size(4, 0), 5);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(WcEuropeLeague, AGameFrom2000PlaysTheFixedGroupsAndTheir230UnplayedFixtures) {
  make(0, 2000);
  EXPECT_EQ(zone->year, 2000);
  // Format 1 supplies the nine groups, yet the fixed lists hold five groups of six and four of
  // five, 50 teams, where a drawn format 1 has 49.
  EXPECT_EQ(zone->format, 1);
  EXPECT_EQ(zone->stage_capacity, 10);
  EXPECT_EQ(zone->last_stage, zone->runners_up_stage());
  EXPECT_EQ(zone->idle, 0);
  EXPECT_TRUE(zone->zone_entrants.empty());
  EXPECT_EQ(zone->interzone_team(), nullptr);  // no play-off stage yet

  // Group 1 is the zone's own table, groups 2 to 9 its stages 0 to 7.
  const std::vector<std::vector<int32_t>> groups = {
      {idx::SWITZERLAND, idx::RUSSIA, idx::FAROE_ISLANDS, idx::SLOVENIA, idx::LUXEMBOURG, idx::YUGOSLAVIA},
      {idx::ANDORRA, idx::CYPRUS, idx::HOLLAND, idx::REPUBLIC_OF_IRELAND, idx::ESTONIA, idx::PORTUGAL},
      {idx::ICELAND, idx::DENMARK, idx::BULGARIA, idx::CZECH_REPUBLIC, idx::NORTHERN_IRELAND, idx::MALTA},
      {idx::TURKEY, idx::MOLDOVA, idx::AZERBAIJAN, idx::SWEDEN, idx::SLOVAKIA, idx::FYR_OF_MACEDONIA},
      {idx::BELARUS, idx::WALES, idx::NORWAY, idx::ARMENIA, idx::UKRAINE, idx::POLAND},
      {idx::LATVIA, idx::SCOTLAND, idx::BELGIUM, idx::CROATIA, idx::SAN_MARINO},
      {idx::BOSNIA_HERZEGOVINA, idx::SPAIN, idx::ISRAEL, idx::LIECHTENSTEIN, idx::AUSTRIA},
      {idx::ITALY, idx::HUNGARY, idx::ROMANIA, idx::GEORGIA, idx::LITHUANIA},
      {idx::FINLAND, idx::ALBANIA, idx::GERMANY, idx::GREECE, idx::ENGLAND},
  };
  // Filled from the tables while they are checked, then used to prove that both sides of each
  // fixture belong to the group its stage names.
  std::map<int32_t, int> group_of;  // national team -> stage index
  for (int g = -1; g < 8; ++g) {
    SCOPED_TRACE(g);
    LEAGUE* table = zone->group_table(g);
    ASSERT_NE(table, nullptr);
    const std::vector<int32_t>& nations = groups[static_cast<std::size_t>(g + 1)];
    ASSERT_EQ(table->team_count, static_cast<int16_t>(nations.size()));
    for (int32_t n : nations) {
      EXPECT_NE(row_of(table, team(n)), nullptr);
      group_of[team(n)] = g;
    }
  }
  EXPECT_EQ(group_of.size(), 50u);

  const std::vector<FIXTURE> fixtures = zone_fixtures(2000, 2001);
  // A double round-robin of n teams has n * (n - 1) matches: 5 groups * 30 + 4 groups * 20 = 230.
  ASSERT_EQ(fixtures.size(), 230u);
  std::map<int, int> per_group;
  std::set<std::pair<int32_t, int32_t>> meetings;
  for (const FIXTURE& f : fixtures) {
    EXPECT_FALSE(f.is_played());
    // The unary plus hands gtest a plain int value instead of a reference to the field, and makes
    // byte-sized fields print as numbers, not characters.
    EXPECT_EQ(+f.comp_id, record);
    // This has to come before the lookup below, because operator[] would insert a missing club
    // with stage 0.
    ASSERT_EQ(group_of.count(+f.home_id), 1u);
    EXPECT_EQ(group_of[+f.home_id], +f.stage);
    EXPECT_EQ(group_of[+f.away_id], +f.stage);
    // Codes run on from the zone's own table: stage -1 gives the base code itself, stage 7 the
    // base plus 8.
    EXPECT_EQ(+f.stage_code, WC_EUROPE_GROUP_CODE + 1 + f.stage);
    const int weekday = f.date().get_weekday();
    EXPECT_EQ(+f.time_slot, weekday >= 5 ? 1 : 2);
    meetings.insert({+f.home_id, +f.away_id});
    ++per_group[+f.stage];
  }
  EXPECT_EQ(meetings.size(), 230u);  // every pairing home and away once
  for (int g = -1; g < 8; ++g) EXPECT_EQ(per_group[g], g < 4 ? 30 : 20) << g;
  // The first match of all: Estonia v Andorra on Wednesday 16 August 2000.
  const FIXTURE& first = fixtures.front();
  EXPECT_EQ(+first.home_id, team(idx::ESTONIA));
  EXPECT_EQ(+first.away_id, team(idx::ANDORRA));
  // Months count from 0 in DATE, so 7 is August.
  EXPECT_TRUE(first.date().same_day_as(DATE(16, 7, 2000, -1)));
  EXPECT_EQ(+first.time_slot, 2);

  // Every entrant has its expected place, the strongest ones 1.
  ASSERT_NE(zone->stats, nullptr);
  int expected_first = 0;
  for (const auto& [club, g] : group_of) {
    const double place = zone->stats->team_stat_value(club_at(club), 18);
    EXPECT_GE(place, 1.0);
    if (place == 1.0) ++expected_first;
  }
  // One favourite for each of the nine groups.
  EXPECT_EQ(expected_first, 9);
}

TEST_F(WcEuropeLeague, RunnersUpAreComparedOnTheirGamesAgainstTheFirstFour) {
  make(0, 2000);
  const std::vector<int32_t> six = {team(idx::SWITZERLAND), team(idx::RUSSIA),     team(idx::FAROE_ISLANDS),
                                    team(idx::SLOVENIA),    team(idx::LUXEMBOURG), team(idx::YUGOSLAVIA)};
  const std::vector<int32_t> five = {team(idx::LATVIA), team(idx::SCOTLAND), team(idx::BELGIUM), team(idx::CROATIA),
                                     team(idx::SAN_MARINO)};
  std::vector<FIXTURE> group_games;
  for (const FIXTURE& f : zone_fixtures(2000, 2001))
    if (f.stage == -1 || f.stage == 4) group_games.push_back(f);
  // One list can serve both groups, because teams of different groups never meet and only the
  // order inside a group decides a match.
  std::vector<int32_t> strength = six;
  strength.insert(strength.end(), five.begin(), five.end());
  play_groups(group_games, strength);
  zone->update_runners_up_table();

  // In its group Russia won eight of ten; against the first, third and fourth only four
  // of six count, as for Scotland in a group of five.
  const TABLE_ROW* in_group = row_of(zone, six[1]);
  ASSERT_NE(in_group, nullptr);
  // Positions count from 0, so 1 is second place. Russia loses twice to Switzerland and beats the
  // other four twice: 8 wins, 24 points.
  EXPECT_EQ(+in_group->position, 1);
  EXPECT_EQ(+in_group->overall.played, 10);
  EXPECT_EQ(+in_group->overall.points, 24);
  LEAGUE* runners_up = as_league_comp(zone->get_stage(zone->runners_up_stage()));
  ASSERT_NE(runners_up, nullptr);
  // Every group sends its second team, even the seven groups without a result.
  EXPECT_EQ(runners_up->team_count, 9);
  for (int32_t club : {six[1], five[1]}) {
    const TABLE_ROW* row = row_of(runners_up, club);
    ASSERT_NE(row, nullptr) << club;
    // Dropping games against teams below fourth makes groups of six and five comparable. Russia
    // loses the four games with fifth and sixth, 10 - 4 = 6; Scotland the two with fifth, 8 - 2 =
    // 6. Both keep two defeats by the winner and four wins, 12 points.
    EXPECT_EQ(+row->overall.played, 6);
    EXPECT_EQ(+row->overall.won, 4);
    EXPECT_EQ(+row->overall.points, 12);
    EXPECT_LT(+row->position, 2);  // the two ahead of the runners-up of unplayed groups
  }
}

TEST_F(WcEuropeLeague, ThePlayOffTakesTheBestRunnersUpAndOneIsDrawnForTheInterZoneTie) {
  BoxRecorder boxes;  // the hand-overs find no finals in this world
  // A fixed seed makes the draw of the inter-zone team repeatable.
  seed_random(7);
  make(0, 2000);
  const std::vector<FIXTURE> fixtures = zone_fixtures(2000, 2001);
  // Within each group the teams are as strong as their order in the table.
  std::vector<int32_t> strength;
  for (int g = -1; g < 8; ++g) {
    LEAGUE* table = zone->group_table(g);
    for (int i = 0; i < table->team_count; ++i) strength.push_back(+table->rows[i].club);
  }
  // The results come in on the day the zone steps.
  today(DATE(8, 9, 2001, -1).get_day_of_year(), 2001);
  play_groups(fixtures, strength);
  // Results alone do not start the play-off. It comes into being in daily_update, and until then
  // there is no inter-zone team.
  EXPECT_EQ(zone->interzone_team(), nullptr);
  zone->daily_update(current_date, 1);
  ASSERT_EQ(zone->last_stage, zone->playoff_stage());
  auto* playoff = dynamic_cast<CUP*>(zone->get_stage(zone->playoff_stage()));
  ASSERT_NE(playoff, nullptr);
  ASSERT_EQ(playoff->team_count, 8);

  CLUB* interzone = zone->interzone_team();
  ASSERT_NE(interzone, nullptr);
  // A negative index means the club is not in the cup: the inter-zone team is the ninth runner-up,
  // left over when eight enter the play-off.
  EXPECT_LT(playoff->cup_team_index(interzone->id), 0);
  // The play-off teams and the inter-zone team are the nine runners-up; the winners
  // qualified and the rest are out.
  std::set<int32_t> playoff_teams;
  for (int i = 0; i < playoff->team_count; ++i) playoff_teams.insert(+playoff->cup_teams[i].club);
  int runners_up = 0;
  for (int g = -1; g < 8; ++g) {
    LEAGUE* group = zone->group_table(g);
    for (int i = 0; i < group->team_count; ++i) {
      const TABLE_ROW& row = group->rows[i];
      if (row.position == 0) {
        EXPECT_EQ(+row.outcome, ROW_QUALIFIED_FOR_FINALS);
      } else if (row.position == 1) {
        ++runners_up;
        EXPECT_EQ(+row.outcome, ROW_PROMOTION_PLAYOFF);
        EXPECT_TRUE(playoff_teams.count(+row.club) == 1 || row.club == interzone->id);
      } else {
        EXPECT_EQ(playoff_teams.count(+row.club), 0u);
      }
    }
  }
  EXPECT_EQ(runners_up, 9);
  // Stable while the play-offs run.
  EXPECT_EQ(zone->interzone_team(), interzone);
  // Each group winner was handed over, and this world has no finals to take it.
  EXPECT_EQ(boxes.count(), 9u);

  // The ties are drawn in October and played over two legs in November; their winners
  // qualify from their groups too.
  // The unplayed play-off matches of the first date still to play.
  auto playoff_games = [&] {
    std::vector<FIXTURE> out;
    for (const FIXTURE& f : zone_fixtures(2001, 2001))
      if (f.stage == zone->playoff_stage() && !f.is_played()) out.push_back(f);
    // No match left is a normal end, reached after the second leg, and front() may not be called
    // on an empty vector.
    if (out.empty()) return out;
    const FIXTURE first = out.front();
    // Keeps a single date, so that one call returns one leg: four matches, not all eight still to
    // play.
    std::erase_if(out, [&](const FIXTURE& f) { return !f.date().same_day_as(first.date()); });
    return out;
  };
  today(DATE(12, 9, 2001, -1).get_day_of_year(), 2001);
  zone->daily_update(current_date, 1);
  std::vector<FIXTURE> legs = playoff_games();
  for (int leg = 0; leg < 2; ++leg) {
    SCOPED_TRACE(leg);
    ASSERT_EQ(legs.size(), 4u);
    today(legs.front().day, legs.front().year);
    // The home side wins the first leg 2-0 and the second ends 0-0, so each tie is settled 2-0 on
    // aggregate.
    for (const FIXTURE& f : legs) play(f, leg == 0 ? 2 : 0, 0);
    zone->daily_update(current_date, 1);
    // Fetched again after the step: the leg just played drops out through is_played, and the next
    // date, if there is one, comes to the front.
    legs = playoff_games();
  }
  EXPECT_TRUE(legs.empty());
  EXPECT_EQ(zone->playoff_winners_marked, 1);
  int qualified = 0;
  for (int g = -1; g < 8; ++g) {
    LEAGUE* group = zone->group_table(g);
    for (int i = 0; i < group->team_count; ++i)
      if (group->rows[i].outcome == ROW_QUALIFIED_FOR_FINALS) ++qualified;
  }
  // Nine group winners and four play-off winners. Each hand-over raises one box in this world, so
  // the box count is also 13.
  EXPECT_EQ(qualified, 13);
  EXPECT_EQ(boxes.count(), 13u);
}

// A zone built in 2001 skips ahead to the 2004 campaign and stays idle, holding only its entrants,
// until the day of the group draw.
TEST_F(WcEuropeLeague, AGameFrom2001WaitsFor2004AndDrawsItsGroupsWithoutTheHosts) {
  make(0, 2001);
  EXPECT_EQ(zone->year, 2004);
  EXPECT_EQ(zone->idle, 1);
  // Germany hosts the 2006 finals, and the holder may be European too.
  const int format = wc_zone_exempt_count(idx::EUROPE, 2004);
  ASSERT_GE(format, 1);
  ASSERT_LE(format, 3);
  EXPECT_EQ(zone->format, format);
  ASSERT_EQ(zone->zone_entrants.size(), static_cast<std::size_t>(50 - format));
  EXPECT_EQ(std::count(zone->zone_entrants.begin(), zone->zone_entrants.end(), club_at(team(idx::GERMANY))), 0);
  const int groups = WC_EUROPE_LEAGUE::group_count(format);
  EXPECT_EQ(zone->stage_capacity, groups + 1);
  // On 24 March, three days before the draw, the step does nothing and no table exists yet.
  EXPECT_FALSE(zone->daily_update(DATE(24, 2, 2004, -1), 1));
  EXPECT_EQ(zone->rows, nullptr);

  seed_random(3);
  // The draw empties zone_entrants, so the order that defines the pots has to be copied first.
  const std::vector<CLUB*> entrants = zone->zone_entrants;
  today(DATE(27, 2, 2004, -1).get_day_of_year(), 2004);
  // The store made for 2001 is replaced by one starting in 2004, and the global must follow at
  // once because its old target is gone.
  delete store;
  store = new FIXTURE_MANAGER(2004, nullptr, 1);
  fixture_manager = store;
  ASSERT_TRUE(zone->group_date().same_day_as(current_date));
  zone->daily_update(current_date, 1);
  EXPECT_EQ(zone->idle, 0);
  EXPECT_TRUE(zone->zone_entrants.empty());
  EXPECT_EQ(zone->last_stage, zone->runners_up_stage());
  std::set<int32_t> drawn;
  std::size_t matches = 0;
  for (int g = -1; g < groups - 1; ++g) {
    LEAGUE* group = zone->group_table(g);
    ASSERT_NE(group, nullptr) << g;
    ASSERT_EQ(group->team_count, WC_EUROPE_LEAGUE::group_size(format, g));
    // Each pairing is played home and away, so a group of six adds 30 matches and one of five adds
    // 20.
    matches += static_cast<std::size_t>(group->team_count * (group->team_count - 1));
    // One team of each pot in each group.
    std::set<int> pots;
    for (int i = 0; i < group->team_count; ++i) {
      drawn.insert(+group->rows[i].club);
      const auto at = std::find(entrants.begin(), entrants.end(), club_at(group->rows[i].club));
      ASSERT_NE(at, entrants.end());
      // Pots are consecutive runs of entrants, one team per group. With nine groups, entrants 0 to
      // 8 are pot 0 and 9 to 17 pot 1; with 49 entrants the last pot has only four. If two teams
      // of a group shared a pot, the set would be smaller than the group.
      pots.insert(static_cast<int>(at - entrants.begin()) / groups);
    }
    EXPECT_EQ(pots.size(), static_cast<std::size_t>(group->team_count)) << g;
  }
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(50 - format));
  EXPECT_EQ(zone_fixtures(2004, 2005).size(), matches);
}

TEST_F(WcEuropeLeague, GradesAndOutcomeBandsFollowTheQualifyingLine) {
  make(0, 2000);
  CLUB* side = club_at(team(idx::WALES));
  struct Case {
    uint8_t expected, achieved;
    int16_t next_round;
    int8_t grade;
  };
  // The line runs between places 11 and 12. The grade is 0 when expected and achieved place fall
  // on the same side, -1 when the side was expected to qualify and did not (11 to 12), and 1 the
  // other way round (16 to 11). The next round depends on the expected place alone: -2 above the
  // line, -3 below it.
  const Case cases[] = {{1, 1, -2, 0}, {1, 16, -2, -1}, {11, 12, -2, -1}, {16, 11, -3, 1}, {19, 19, -3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.expected} * 100 + c.achieved);
    zone->stats->set_team_position(side, c.expected);
    // The qualified call goes past the zone's own set_team_outcome, which would turn group places
    // into overall places as the bands below show.
    zone->COMP::set_team_outcome(side, -1, c.achieved, c.achieved, c.achieved);
    EXPECT_EQ(zone->team_next_round(side), c.next_round);
    EXPECT_EQ(zone->team_qualifies(side), c.grade);
  }
  struct Band {
    int stage;
    uint8_t in[3];
    uint8_t out[3];
  };
  // A place in one of the nine groups becomes the start of its overall band, 1 + 9 * (place - 1):
  // third gives 19, sixth gives 46. Second gives 10 in the middle slot but 16 in the outer two. In
  // the play-off, stage 9, winners get 11 and losers 16. Other values, such as 9 or 3 there, and
  // everything for the runners-up table, stage 8, pass unchanged.
  const Band bands[] = {{-1, {2, 2, 2}, {16, 10, 16}}, {3, {1, 3, 6}, {1, 19, 46}}, {7, {5, 4, 9}, {37, 28, 9}},
                        {9, {1, 2, 3}, {11, 16, 3}},   {8, {2, 2, 2}, {2, 2, 2}}};
  for (const Band& b : bands) {
    SCOPED_TRACE(b.stage);
    zone->set_team_outcome(side, b.stage, b.in[0], b.in[1], b.in[2]);
    const COMP_STATS_TEAM* entry = zone->stats->find_team(side);
    ASSERT_NE(entry, nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(+entry->outcome[k], +b.out[k]) << k;
  }
}

TEST_F(WcEuropeLeague, PlaceTextsNameTheQualifiersAndThePlayOff) {
  make(0, 2000);
  struct Case {
    int16_t stage_code, round_code;
    int8_t outcome;
    const char* text;
  };
  // Either a group's stage code or a play-off round code is given, with the other left 0. The
  // outcome then picks the text.
  const Case cases[] = {{1003, 0, ROW_QUALIFIED_FOR_FINALS, "Qualified For World Cup"},
                        {1000, 0, ROW_PROMOTION_PLAYOFF, "Playoff"},
                        {1013, 0, ROW_OUT_OF_CONTENTION, "Group Stage"},
                        {0, 164, 1, "Qualified For World Cup"},
                        {0, 163, 2, "Playoff"}};
  for (const Case& c : cases) {
    // Cleared for each case, so that a call which writes nothing cannot pass on the text of the
    // case before.
    char text[40] = "";
    zone->place_text(text, sizeof text, c.stage_code, c.round_code, c.outcome, comp_at(record));
    EXPECT_STREQ(text, c.text) << c.stage_code << " " << c.round_code;
  }
  BoxRecorder boxes;
  char small[10] = "";
  // An outcome of 7 together with a ten-byte buffer must lead to exactly one message box.
  zone->place_text(small, sizeof small, 1000, 0, 7, comp_at(record));
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(WcEuropeLeague, FateTextsSendTheQualifiersToTheWorldCup) {
  make(0, 2000);
  const int32_t wales = team(idx::WALES);
  // The name is read from the competition record, so the checks hold whatever the finals are
  // called in the data.
  const std::string finals = comp_at(idx::FIFA_WORLD_CUP)->name;
  COMP_TEXT text;
  ASSERT_EQ(zone->club_fate_text(wales, ROW_QUALIFIED_FOR_FINALS, 4, 1005, nullptr, 0, 0, 0, 0, &text), 1);
  EXPECT_NE(std::string(text.get_text()).find("qualify for " + finals), std::string::npos) << text.get_text();
  // Losing the second leg is what ends a play-off team's campaign, so the fixture carries that
  // round code and has the club as its home side.
  FIXTURE second_leg = new_fixture();
  second_leg.comp_id = record;
  second_leg.round_code = WC_EUROPE_PLAYOFF_SECOND_LEG;
  second_leg.home_id = wales;
  ASSERT_EQ(zone->club_fate_text(wales, CUP_TEAM_RUNNER_UP, 0, 0, &second_leg, 1, 0, -1, 0, &text), 1);
  EXPECT_NE(std::string(text.get_text()).find("out of " + finals), std::string::npos) << text.get_text();
}

TEST_F(WcEuropeLeague, OwnFieldsComeBackThroughTheTempFileAndBadOnesAreRefused) {
  make(0, 2000);
  std::vector<FIXTURE> some;
  for (const FIXTURE& f : zone_fixtures(2000, 2000))
    if (some.size() < 5) some.push_back(f);
  // With no strength list each of the five matches ends 0-1. Processing them is what fills the
  // zone's played list.
  play_groups(some, {});
  // The null entry checks that an empty place among the entrants survives saving and loading.
  zone->zone_entrants = {club_at(team(idx::WALES)), nullptr};
  zone->playoff_winners_marked = 1;
  zone->save_to_disk(1);
  // A copy, because the zone that owns the list is deleted before the comparison.
  const std::vector<FIXTURE> played = zone->played;
  ASSERT_EQ(played.size(), 5u);

  // A zone built again finds its file.
  registry[static_cast<std::size_t>(record)] = nullptr;
  // Built directly and not through make(), which would replace the store. The slot is empty during
  // construction here too.
  auto* again = new WC_EUROPE_LEAGUE(2000, comp_at(record));
  registry[static_cast<std::size_t>(record)] = again;
  delete zone;
  zone = again;
  EXPECT_EQ(zone->format, 1);
  EXPECT_EQ(zone->playoff_winners_marked, 1);
  ASSERT_EQ(zone->played.size(), 5u);
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_TRUE(same_fixture(zone->played[i], played[i])) << i;
  ASSERT_EQ(zone->zone_entrants.size(), 2u);
  EXPECT_EQ(zone->zone_entrants[0], club_at(team(idx::WALES)));
  EXPECT_EQ(zone->zone_entrants[1], nullptr);
  EXPECT_EQ(zone->last_stage, zone->runners_up_stage());

  // Each bad field refuses the fields and leaves the zone's as they were.
  std::FILE* good = std::tmpfile();
  ASSERT_NE(good, nullptr);
  zone->save_own_fields(good);
  // The position after writing is the size of the saved fields, and the rewind below is required
  // before the same stream may be read.
  const long size = std::ftell(good);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  std::rewind(good);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), good), bytes.size());
  std::fclose(good);
  // The layout is one byte of format, a 4-byte fixture count, the fixtures as raw records, a
  // 4-byte flag, a 4-byte entrant count and 4 bytes per entrant. The offsets hold only for the
  // five fixtures saved above.
  const std::size_t count_at = 1, records_at = 5, flag_at = records_at + 5 * sizeof(FIXTURE),
                    entrants_at = flag_at + 4;
  // Copies bytes instead of storing through an int pointer, since offsets such as 1 are not
  // aligned for a 32-bit value.
  auto put32 = [](std::vector<uint8_t>& b, std::size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); };
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  std::vector<Case> cases;
  {
    Case c{"more than 300 fixtures", bytes};
    put32(c.file, count_at, WC_EUROPE_MAX_PLAYED + 1);
    cases.push_back(c);
  }
  {
    Case c{"more fixtures than the file holds", bytes};
    // 200 is within the limit of 300, so this case gets past the range check and must fail on the
    // missing data.
    put32(c.file, count_at, 200);
    cases.push_back(c);
  }
  {
    Case c{"a fixture without its home side", bytes};
    put32(c.file, records_at + 12, -1);
    cases.push_back(c);
  }
  {
    Case c{"a fixture without its competition", bytes};
    // Valid indexes end at db_comp_count - 1, so this is the first one out of range.
    put32(c.file, records_at, db_comp_count);
    cases.push_back(c);
  }
  {
    Case c{"a flag of 2", bytes};
    put32(c.file, flag_at, 2);
    cases.push_back(c);
  }
  {
    Case c{"51 entrants", bytes};
    put32(c.file, entrants_at, 51);
    cases.push_back(c);
  }
  {
    Case c{"an entrant that is no national team", bytes};
    put32(c.file, entrants_at + 4, english.front());
    cases.push_back(c);
  }
  {
    Case c{"a short file", bytes};
    // Cuts the file inside the first entrant: the 4-byte count is whole, but only two of the four
    // id bytes remain.
    c.file.resize(entrants_at + 6);
    cases.push_back(c);
  }
  {
    Case c{"a format of 60", bytes};
    c.file[0] = 60;
    cases.push_back(c);
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::FILE* f = fmemopen(c.file.data(), c.file.size(), "rb");
    ASSERT_NE(f, nullptr);
    // A new recorder for each case, so the expected count is one box per refusal and not a running
    // total.
    BoxRecorder boxes;
    EXPECT_EQ(zone->load_own_fields(f), 0);
    std::fclose(f);
    EXPECT_EQ(boxes.count(), 1u);
    // Some cases fail only near the end of the file, after good fixtures have been read, so
    // loading may replace the zone's fields only once everything has passed.
    EXPECT_EQ(zone->played.size(), 5u);
    EXPECT_EQ(zone->zone_entrants.size(), 2u);
  }
  // The unchanged bytes must still load, which shows that each refusal above came from the altered
  // field and not from the way the file is opened.
  std::FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(zone->load_own_fields(f), 1);
  std::fclose(f);
}

}  // namespace
