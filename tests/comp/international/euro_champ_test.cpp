/*
 * Drives the European championship's qualifying and finals through a test world and checks them
 * from the group sizes to the knock-out stage, and from the temp file back into memory. Most tests
 * build both competitions with make, which puts them in the registry next to a fixture store of
 * the same year; the draw then comes from daily_update, and results go through process_fixture
 * before the group and play-off tables are read. Hosts must be set before the draw or before the
 * finals collect their participants, since their number shapes both. The clock, the game's start
 * date, the host list, the registry and the fixture manager are globals, so tear-down has to put
 * them back.
 */
#include "comp/international/euro_champ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/host_country.h"
#include "comp/international/euro_champ_qual.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/store_world.h"

namespace {

// The keys world holds every European nation with its national teams. The tests give the
// finals the hosts they need and keep both competitions in the registry, so that the
// qualifying hands its qualifiers to the finals.
class EuroChamp : public StoreWorld {
 protected:
  void SetUp() override {
    // Set ahead of the base set-up, because the tests make their own store for the year they need
    // through new_store.
    create_store = false;
    StoreWorld::SetUp();
    // A failed ASSERT in the base leaves only the base's function, so it has to be asked for here
    // before going on.
    if (HasFatalFailure()) return;
    qual_record = idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING;
    finals_record = idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP;
    ASSERT_GE(qual_record, 0);
    ASSERT_GE(finals_record, 0);
    host_country = new HOST_COUNTRY;
  }
  void TearDown() override {
    // The registry entries go before the objects, so that no entry points at a deleted
    // competition. A record is still -1 when set-up stopped early, and must not be used as an
    // index then.
    for (int32_t r : {qual_record, finals_record})
      if (r >= 0) registry[static_cast<std::size_t>(r)] = nullptr;
    delete qual;
    delete finals;
    qual = nullptr;
    finals = nullptr;
    // This is a second pointer to the store, not an owner; the store itself is not deleted here.
    fixture_manager = nullptr;
    delete host_country;
    host_country = nullptr;
    // make and some tests move the start date, and a later test must not inherit it.
    game_start_date = DATE();
    StoreWorld::TearDown();
  }
  // The finals of the year get these hosts (-1 none) and no other entry.
  void set_hosts(int year, int32_t host, int32_t cohost) {
    auto& e = host_country->entries;
    // An earlier entry for the same finals is removed first, so a second call replaces the hosts
    // instead of adding a rival entry.
    std::erase_if(e, [&](const HOST_ENTRY& h) { return h.comp_id == finals_record && h.year == year; });
    HOST_ENTRY entry;
    // Fields not named below start at zero.
    std::memset(&entry, 0, sizeof entry);
    entry.comp_id = finals_record;
    entry.year = static_cast<uint16_t>(year);
    // The first bid holds the hosts: Portugal alone is {Portugal, -1}. The two other bids stay
    // empty.
    entry.bids[0] = {host, cohost};
    entry.bids[1] = entry.bids[2] = {-1, -1};
    entry.state = HOST_FIXED;
    entry.cycle = 4;
    e.insert(e.begin(), entry);
  }
  // Replaces the store and moves fixture_manager along with it, which would otherwise keep
  // pointing at the deleted one.
  void new_store(int year) {
    delete store;
    store = new FIXTURE_MANAGER(year, nullptr, 1);
    fixture_manager = store;
  }
  // Both competitions built in the game year; the fixture store starts in that year.
  void make(int day, int year) {
    // The game starts on the very day given, so a test that needs a start before or after the
    // current date sets game_start_date again afterwards.
    today(day, year);
    game_start_date = current_date;
    new_store(year);
    for (int32_t r : {qual_record, finals_record}) registry[static_cast<std::size_t>(r)] = nullptr;
    delete qual;
    delete finals;
    // Both constructors take the game year and work out their own edition from it: 2003 gives the
    // finals of 2004 and the qualifying of 2002. The finals are registered first, so they are
    // already in place while the qualifying is built.
    finals = new EURO_CHAMP(static_cast<int16_t>(year), comp_at(finals_record));
    registry[static_cast<std::size_t>(finals_record)] = finals;
    qual = new EURO_CHAMP_QUAL(static_cast<int16_t>(year), comp_at(qual_record));
    registry[static_cast<std::size_t>(qual_record)] = qual;
  }
  // The qualifying of 2002 (finals 2004) drawn on its day with these hosts.
  void draw_2002(int32_t host, int32_t cohost) {
    // The hosts come before the draw because their number decides the size of the groups.
    set_hosts(2004, host, cohost);
    make(0, 2002);
    const DATE draw = qual->draw_date();
    today(draw.get_day_of_year(), 2002);
    // The clock already stands on the draw day, but the date passed in is the day before: nothing
    // may be drawn yet.
    ASSERT_FALSE(qual->daily_update(draw.subtract_days(1), 1));
    ASSERT_FALSE(qual->drawn());
    qual->daily_update(current_date, 1);
    ASSERT_TRUE(qual->drawn());
  }
  // Returns copies of the record's fixtures from day 0 of the first year to day 365 of the last.
  // Days count from 0, so 365 also takes in the last day of a leap year. A change to a copy does
  // not reach the store, which is why play_all looks the fixture up again.
  std::vector<FIXTURE> fixtures_of(int32_t record, int from_year, int to_year) {
    LLIST out;
    out.init();
    store->get_fixtures_between(0, from_year, 365, to_year, -1, &out, record, -2, -1);
    std::vector<FIXTURE> result;
    for (LLIST_NODE* n = out.first; n; n = n->next) result.push_back(*static_cast<FIXTURE*>(n->data));
    // The fixtures have been copied out by now, so the result does not depend on the list.
    out.clear();
    return result;
  }
  // Counts the finals' entrants with status 6, and gives 0 when there are no finals. The play-off
  // tests expect ten of them once the groups are over.
  int wc_handed_over_count() const {
    int n = 0;
    for (int i = 0; finals && i < finals->entrant_count; ++i) n += finals->entrants[i].status == 6;
    return n;
  }
  // The club id of the nation's national team; the nation must have one, as the result is not
  // checked for null.
  static int32_t team(int32_t nation) { return nation_national_team(nation_at(nation))->id; }
  // Plays the fixtures: the side earlier in `strength` wins 1-0.
  void play_all(const std::vector<FIXTURE>& fixtures, const std::vector<int32_t>& strength) {
    // A smaller rank is stronger. A club not in the list gets 1000 and loses to every listed one.
    auto rank = [&](int32_t club) {
      const auto it = std::find(strength.begin(), strength.end(), club);
      return it == strength.end() ? 1000 : static_cast<int>(it - strength.begin());
    };
    for (const FIXTURE& f : fixtures) {
      FIXTURE* stored = store->find_fixture(&f);
      ASSERT_NE(stored, nullptr);
      // Equal ranks give the away side the win, so an empty strength list turns every match into a
      // 0-1.
      const bool home = rank(f.home_id) < rank(f.away_id);
      stored->home_goals = home ? 1 : 0;
      stored->away_goals = home ? 0 : 1;
      stored->home_half_time = stored->away_half_time = 0;
      // Writing the goals into the store is not enough: the qualifying takes the result in through
      // this call.
      qual->process_fixture(stored, nullptr);
    }
  }
  // Every group played out, each team as strong as its place in the drawn table.
  void play_groups() {
    // One list serves all the groups, because teams meet only inside their group and only the
    // order there matters. The first row of a group wins all its matches, the second loses only to
    // the first, and so on.
    std::vector<int32_t> strength;
    for (LEAGUE* g : qual->group_tables())
      for (int i = 0; g && i < g->team_count; ++i) strength.push_back(+g->rows[i].club);
    play_all(fixtures_of(qual_record, 2002, 2003), strength);
  }
  // Gives a pointer into the table itself, or null when the table is null or the club is not in
  // it.
  static const TABLE_ROW* row_of(LEAGUE* table, int32_t club) {
    for (int i = 0; table && i < table->team_count; ++i)
      if (table->rows[i].club == club) return &table->rows[i];
    return nullptr;
  }

  void check_draw(const std::vector<int32_t*>& hosts, int places);
  void check_playoff(bool before_start);

  // -1 until set-up finds the records, which tear-down relies on.
  int32_t qual_record = -1, finals_record = -1;
  // Both competitions are owned here and deleted in make and in tear-down; the registry only
  // refers to them.
  EURO_CHAMP_QUAL* qual = nullptr;
  EURO_CHAMP* finals = nullptr;
};

TEST_F(EuroChamp, TheHostCountGivesTheGroupsAndTheQualifyingPlaces) {
  struct Case {
    int hosts, places, best, playoff, last_group;
  };
  // The numbers fill sixteen places in the finals. One host: 1 + 9 group winners + 3 best
  // runners-up + 3 from the six play-off teams. Two hosts: 2 + 9 + 1 + 4 from the eight. The nine
  // runners-up are thus split between direct places and the play-off, which the sum of 9 below
  // checks.
  for (const Case& c : {Case{1, 48, 3, 6, 5}, Case{2, 49, 1, 8, 6}}) {
    SCOPED_TRACE(c.hosts);
    EXPECT_EQ(EURO_CHAMP_QUAL::group_places(c.hosts), c.places);
    EXPECT_EQ(EURO_CHAMP_QUAL::best_runners_up(c.hosts), c.best);
    EXPECT_EQ(EURO_CHAMP_QUAL::playoff_teams(c.hosts), c.playoff);
    EXPECT_EQ(EURO_CHAMP_QUAL::group_size(c.hosts, 8), c.last_group);
    EXPECT_EQ(EURO_CHAMP_QUAL::best_runners_up(c.hosts) + EURO_CHAMP_QUAL::playoff_teams(c.hosts), 9);
  }
  BoxRecorder boxes;
  // Three hosts are not a known case: the size falls back to 5 and one message is reported.
  EXPECT_EQ(EURO_CHAMP_QUAL::group_size(3, 1), 5);
  EXPECT_EQ(boxes.count(), 1u);
  // Editions two years before the finals: a game year gives the edition at or after the
  // year before it.
  for (auto [game, edition] : {std::pair{1999, 1998}, {2000, 2002}, {2002, 2002}, {2003, 2002}, {2004, 2006}})
    EXPECT_EQ(EURO_CHAMP_QUAL::edition_year_of(game), edition) << game;
  // A game year that is itself a finals year already belongs to the next finals, so 2000 gives
  // 2004 while 1999 gives 2000.
  EXPECT_EQ(EURO_CHAMP::finals_year_of(2000), 2004);
  EXPECT_EQ(EURO_CHAMP::finals_year_of(1999), 2000);
}

// Each host count in a world of its own: the fixture store keeps its year's file.
void EuroChamp::check_draw(const std::vector<int32_t*>& hosts, int places) {
  // A fixed seed makes the random draw the same on every run.
  seed_random(11);
  const int32_t host = *hosts[0], cohost = hosts.size() > 1 ? *hosts[1] : -1;
  draw_2002(host, cohost);
  if (HasFatalFailure()) return;
  EXPECT_EQ(qual->host_count, static_cast<int8_t>(hosts.size()));
  EXPECT_EQ(qual->last_stage, EURO_QUAL_RUNNERS_UP_STAGE);
  EXPECT_TRUE(qual->qual_entrants.empty());
  std::set<int32_t> drawn;
  std::size_t matches = 0;
  int g = 0;
  for (LEAGUE* group : qual->group_tables()) {
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->team_count, EURO_CHAMP_QUAL::group_size(qual->host_count, g++));
    // insert reports false for a club already seen, so a team drawn into two groups fails here.
    for (int i = 0; i < group->team_count; ++i) EXPECT_TRUE(drawn.insert(+group->rows[i].club).second);
    // Teams meet home and away, so a group of n has n * (n - 1) matches: 30 for six teams and 20
    // for five.
    matches += static_cast<std::size_t>(group->team_count * (group->team_count - 1));
  }
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(places));
  for (int32_t* h : hosts) EXPECT_EQ(drawn.count(team(*h)), 0u);
  EXPECT_EQ(fixtures_of(qual_record, 2002, 2003).size(), matches);
  // Every drawn team has its expected place; the European teams left out have none.
  int europeans = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    if (db_nations[n].continent != idx::EUROPE || !nation_national_team(&db_nations[n])) continue;
    const CLUB* t = nation_national_team(&db_nations[n]);
    const bool in = drawn.count(+t->id) == 1;
    ++europeans;
    // A team missing from the stats counts as having no expected place, and its value is then not
    // read.
    EXPECT_EQ(qual->stats->find_team(t) != nullptr && qual->stats->team_stat_value(t, 18) > 0, in) << t->long_name;
  }
  EXPECT_GT(europeans, places);
}

TEST_F(EuroChamp, OneHostDraws48AndLeavesTheWeakestOut) { check_draw({&idx::PORTUGAL}, 48); }

TEST_F(EuroChamp, TwoHostsDraw49) { check_draw({&idx::HOLLAND, &idx::BELGIUM}, 49); }

TEST_F(EuroChamp, ARunnerUpIsComparedOnItsGamesAgainstItsGroupsFirstFour) {
  draw_2002(idx::PORTUGAL, -1);
  if (HasFatalFailure()) return;
  // Group 2 has six teams: its runner-up beats all but the winner.
  LEAGUE* six = qual->group_table(0);
  ASSERT_EQ(six->team_count, 6);
  std::vector<int32_t> strength;
  // Row order is taken as strength, so strength[0] wins the group and strength[1] comes second.
  for (int i = 0; i < six->team_count; ++i) strength.push_back(+six->rows[i].club);
  std::vector<FIXTURE> games;
  for (const FIXTURE& f : fixtures_of(qual_record, 2002, 2003))
    if (f.stage == 0) games.push_back(f);
  // Months count from 0 in DATE, so this is 8 October 2003.
  today(DATE(8, 9, 2003, -1).get_day_of_year(), 2003);
  play_all(games, strength);
  qual->update_runners_up_table();
  const TABLE_ROW* in_group = row_of(six, strength[1]);
  ASSERT_NE(in_group, nullptr);
  EXPECT_EQ(+in_group->position, 1);
  // Five opponents twice make 10 matches. Two defeats by the winner leave 8 wins, worth 24 points.
  EXPECT_EQ(+in_group->overall.played, 10);
  EXPECT_EQ(+in_group->overall.points, 24);
  LEAGUE* runners_up = as_league_comp(qual->get_stage(EURO_QUAL_RUNNERS_UP_STAGE));
  ASSERT_NE(runners_up, nullptr);
  EXPECT_EQ(runners_up->team_count, 9);
  const TABLE_ROW* row = row_of(runners_up, strength[1]);
  ASSERT_NE(row, nullptr);
  // Against the first four it has three opponents, so 6 matches: two defeats by the winner and 4
  // wins, worth 12 points. The four wins over the fifth and sixth do not count here.
  EXPECT_EQ(+row->overall.played, 6);
  EXPECT_EQ(+row->overall.won, 4);
  EXPECT_EQ(+row->overall.points, 12);
  // No other group has played, so these points put it at the top; positions count from 0.
  EXPECT_EQ(+row->position, 0);
}

void EuroChamp::check_playoff(bool before_start) {
  const std::vector<int32_t*> fixed = {&idx::SCOTLAND, &idx::ENGLAND,  &idx::ISRAEL, &idx::DENMARK,
                                     &idx::SLOVENIA, &idx::UKRAINE,  &idx::TURKEY, &idx::REPUBLIC_OF_IRELAND};
  BoxRecorder boxes;
  seed_random(5);
  draw_2002(idx::HOLLAND, idx::BELGIUM);
  if (HasFatalFailure()) return;
  today(DATE(10, 9, 2003, -1).get_day_of_year(), 2003);
  play_groups();
  // draw_2002 left the start date at the beginning of 2002. It is moved to one side or the other
  // of today before the daily update builds the play-off, since that decides between the fixed
  // ties and a random draw.
  game_start_date = before_start ? current_date.add_days(1) : current_date.subtract_days(1);
  qual->daily_update(current_date, 1);
  ASSERT_EQ(qual->last_stage, EURO_QUAL_PLAYOFF_STAGE);
  auto* playoff = dynamic_cast<CUP*>(qual->get_stage(EURO_QUAL_PLAYOFF_STAGE));
  ASSERT_NE(playoff, nullptr);
  ASSERT_EQ(playoff->team_count, 8);
  std::vector<int32_t> teams;
  for (int i = 0; i < playoff->team_count; ++i) teams.push_back(+playoff->cup_teams[i].club);
  if (before_start) {
    // Compared place by place, because the order in the cup is part of the fixed list.
    for (std::size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(teams[i], team(*fixed[i])) << i;
    EXPECT_NE(playoff->rounds[0].match_rules & CUP_RULE_FIXED, 0);
  } else {
    // The eight weaker runners-up, drawn at random.
    std::vector<TABLE_ROW*> order;
    LEAGUE* table = as_league_comp(qual->get_stage(EURO_QUAL_RUNNERS_UP_STAGE));
    // Position 0 is the best runner-up, who goes straight to the finals with two hosts. Positions
    // 1 to 8 make up the play-off.
    for (int i = 0; i < table->team_count; ++i)
      if (table->rows[i].position > 0) order.push_back(&table->rows[i]);
    std::set<int32_t> expected;
    for (const TABLE_ROW* r : order) expected.insert(+r->club);
    // Compared as sets, since a random draw may put the teams in any order.
    EXPECT_EQ(std::set<int32_t>(teams.begin(), teams.end()), expected);
    EXPECT_EQ(playoff->rounds[0].match_rules & CUP_RULE_FIXED, 0);
  }
  // The nine winners and the best runner-up, whose group's first two both qualify.
  EXPECT_EQ(wc_handed_over_count(), 10);
  int qualified = 0;
  for (LEAGUE* g : qual->group_tables())
    for (int i = 0; i < g->team_count; ++i) qualified += g->rows[i].outcome == ROW_QUALIFIED_FOR_FINALS;
  EXPECT_EQ(qualified, 10);
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(EuroChamp, ThePlayOffDrawnBeforeTheGamesStartHasTheFixedTies) { check_playoff(true); }

TEST_F(EuroChamp, ThePlayOffDrawnAfterTheStartIsRandom) { check_playoff(false); }

TEST_F(EuroChamp, TheFinalsSeedHostsAndHolderFirstAndCrossTheGroups) {
  make(0, 2003);
  ASSERT_EQ(finals->year, 2004);
  set_hosts(2004, idx::PORTUGAL, -1);
  // Run after the hosts are set, so that Portugal is the single entrant so far. The fifteen
  // qualifiers below then fill the sixteen places.
  finals->build_participants();
  ASSERT_EQ(finals->entrant_count, 1);
  // The holder, weaker than most.
  const COMP_HISTORY kept = db_comp_history[0];
  // The season of 3000 makes this the latest edition of the finals, with Denmark as its winner.
  db_comp_history[0] = {0, finals_record, 3000, {team(idx::DENMARK), team(idx::ENGLAND), -1, -1}};
  for (int32_t* n : {&idx::ITALY, &idx::SPAIN, &idx::FRANCE, &idx::GERMANY, &idx::ENGLAND, &idx::HOLLAND, &idx::DENMARK,
                     &idx::SWEDEN, &idx::CZECH_REPUBLIC, &idx::CROATIA, &idx::RUSSIA, &idx::GREECE, &idx::SWITZERLAND,
                     &idx::BULGARIA, &idx::LATVIA})
    EXPECT_TRUE(finals->add_qualifier(club_at(team(*n))));
  EXPECT_FALSE(finals->add_qualifier(club_at(team(idx::ITALY))));  // no team twice
  {
    BoxRecorder boxes;
    EXPECT_FALSE(finals->add_qualifier(club_at(team(idx::SCOTLAND))));  // a seventeenth
    EXPECT_EQ(boxes.count(), 1u);
  }
  finals->seed();
  db_comp_history[0] = kept;
  EXPECT_EQ(+finals->seeding[0].club, team(idx::PORTUGAL));
  // With one host the holder is sorted again with the rest, from place 2 on.
  std::vector<int32_t> rest;
  for (int i = 2; i < EURO_TEAMS; ++i) rest.push_back(+finals->seeding[static_cast<std::size_t>(i)].club);
  // Sorted from the highest reputation down; teams with equal reputation may stand either way
  // round.
  EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end(), [](int32_t a, int32_t b) {
    return club_at(a)->reputation > club_at(b)->reputation;
  }));
  EXPECT_NE(std::find(rest.begin(), rest.end(), team(idx::DENMARK)), rest.end());
  // Four teams to a pot in seeding order: places 0 to 3 are pot 0 and places 12 to 15 are pot 3.
  for (int i = 0; i < EURO_TEAMS; ++i) EXPECT_EQ(+finals->seeding[static_cast<std::size_t>(i)].pot, i / 4);

  seed_random(3);
  finals->draw();
  ASSERT_NE(finals->rows, nullptr);
  for (int g = 0; g < EURO_GROUPS; ++g) {
    LEAGUE* group = finals->group(g);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->team_count, 4);
    // One team of each pot, the seed of the group first.
    std::set<int> pots;
    for (int i = 0; i < 4; ++i)
      for (const WC_POT_ENTRY& s : finals->seeding)
        if (s.club == group->rows[i].club) pots.insert(s.pot);
    EXPECT_EQ(pots.size(), 4u) << g;
    // Group g holds the team seeded at place g, so Portugal belongs to group 0.
    EXPECT_NE(row_of(group, finals->seeding[static_cast<std::size_t>(g)].club), nullptr);
    // Table places: the rows in reverse.
    for (int i = 0; i < 4; ++i) group->rows[i].position = static_cast<int8_t>(3 - i);
  }
  // With the positions reversed above, place p is found in row 3 - p: the winner in row 3 and the
  // runner-up in row 2. A knock-out stage built from row order instead of positions would fail the
  // comparison.
  auto placed = [&](int g, int place) { return +finals->group(g)->rows[3 - place].club; };
  finals->build_knockout_stage();
  auto* ko = dynamic_cast<CUP*>(finals->get_stage(EURO_KNOCKOUT_STAGE));
  ASSERT_NE(ko, nullptr);
  ASSERT_EQ(ko->team_count, 8);
  // Read in pairs, a group winner stands beside the runner-up of the partner group, 0 with 1 and 2
  // with 3. Two teams of one group land in different halves: group 0 has its winner at place 4 and
  // its runner-up at place 1.
  const int32_t crossing[8] = {placed(1, 0), placed(0, 1), placed(2, 0), placed(3, 1),
                               placed(0, 0), placed(1, 1), placed(3, 0), placed(2, 1)};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(+ko->cup_teams[i].club, crossing[i]) << i;
  // The final on the Sunday nearest 30 June at the national stadium, after a fixed tree.
  ASSERT_EQ(ko->round_count, 3);
  const CUP_ROUND& final_round = ko->rounds[2];
  EXPECT_EQ(+final_round.round_code, ROUND_FINAL);
  EXPECT_EQ(+final_round.venue_kind, 4);
  // The last argument is the weekday to move to. 30 June 2004 is a Wednesday, so the nearest
  // Sunday is 27 June.
  const DATE final_day(30, 5, 2004, 6);
  EXPECT_EQ(+final_round.match_day, final_day.get_day_of_year());
  for (int r = 0; r < 3; ++r) EXPECT_NE(ko->rounds[r].match_rules & CUP_RULE_FIXED, 0) << r;
}

TEST_F(EuroChamp, AWorldOf1999RebuildsThe1998EditionWithItsResults) {
  today(0, 1999);
  // The start lies after the current date, which make cannot arrange as it sets both to the same
  // day. Results up to July 1999 therefore count as already played.
  game_start_date = DATE(1, 6, 1999, -1);  // 1 July 1999
  new_store(1999);
  // In place before the constructor runs, because the rebuilding happens there and must report
  // nothing.
  BoxRecorder boxes;
  qual = new EURO_CHAMP_QUAL(1999, comp_at(qual_record));
  registry[static_cast<std::size_t>(qual_record)] = qual;
  EXPECT_EQ(qual->year, 1998);
  EXPECT_EQ(qual->host_count, 2);
  EXPECT_TRUE(qual->drawn());
  std::size_t entrants = 0;
  const std::vector<LEAGUE*> groups = qual->group_tables();
  ASSERT_EQ(groups.size(), 9u);
  for (LEAGUE* g : groups) {
    ASSERT_NE(g, nullptr);
    entrants += static_cast<std::size_t>(g->team_count);
  }
  // 49 teams is the size of a draw with two hosts.
  EXPECT_EQ(entrants, 49u);
  EXPECT_NE(row_of(groups[0], team(idx::ITALY)), nullptr);
  EXPECT_NE(row_of(groups[8], team(idx::FAROE_ISLANDS)), nullptr);
  // The two results before the start are in; the October 1999 one is to be played.
  ASSERT_EQ(qual->played.size(), 2u);
  EXPECT_EQ(+row_of(groups[0], team(idx::ITALY))->overall.points, 3);
  EXPECT_EQ(+row_of(groups[5], team(idx::SPAIN))->overall.goals_for, 9);
  std::vector<FIXTURE> stored = fixtures_of(qual_record, 1999, 1999);
  // One of these is still unplayed, so only one of the two results in the played list falls in
  // 1999.
  ASSERT_EQ(stored.size(), 2u);  // the 1999 store: February and October
  const auto october = std::find_if(stored.begin(), stored.end(), [](const FIXTURE& f) { return !f.is_played(); });
  ASSERT_NE(october, stored.end());
  EXPECT_EQ(+october->home_id, team(idx::ESTONIA));
  EXPECT_EQ(+october->stage, 7);
  EXPECT_EQ(boxes.count(), 0u);
  // A bad result is refused.
  EXPECT_FALSE(qual->add_pre_played(8, 1, 1, 2000, idx::ESTONIA, 1, idx::SCOTLAND, 1));
  // The recorder stood at 0 just before, so the refusal itself reports exactly once.
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(EuroChamp, TheFinalsStartTheNextQualifyingWhichWaitsForThem) {
  make(0, 2003);
  // The edition of 2002 is under way and unknown to this world: it is not played.
  ASSERT_EQ(qual->year, 2002);
  EXPECT_FALSE(qual->drawn());
  EXPECT_FALSE(qual->daily_update(DATE(1, 5, 2003, -1), 1));
  // A qualifying that was never drawn is marked finished here, and stays so until the finals move
  // on.
  EXPECT_EQ(qual->skip_season_rollover(), 1);
  EXPECT_EQ(qual->finished, 1);
  EXPECT_TRUE(finals->has_host_nation());
  // Only the finals are told to move on. They go from 2004 to 2008, take the qualifying from 2002
  // to 2006 and clear its finished mark.
  finals->next_edition();
  EXPECT_EQ(finals->year, 2008);
  EXPECT_EQ(qual->year, 2006);
  EXPECT_EQ(qual->finished, 0);
}

TEST_F(EuroChamp, OwnFieldsComeBackThroughTheTempFileAndBadOnesAreRefused) {
  draw_2002(idx::PORTUGAL, -1);
  if (HasFatalFailure()) return;
  std::vector<FIXTURE> some = fixtures_of(qual_record, 2002, 2002);
  some.resize(4);
  // With no strength list the away side wins all four matches, which gives the qualifying four
  // played fixtures to save.
  play_all(some, {});
  // Set by hand to a value other than 0, so that the loaded object shows whether it was really
  // saved.
  qual->playoff_marks_done = 1;
  qual->save_to_disk(1);
  {
    BoxRecorder boxes;  // no qualifiers yet: the preset teams fill the list
    finals->seed();
  }
  finals->save_to_disk(1);
  // Copied now, because the objects holding them are deleted before the comparison.
  const std::vector<FIXTURE> played = qual->played;
  const auto seeding = finals->seeding;

  for (int32_t r : {qual_record, finals_record}) registry[static_cast<std::size_t>(r)] = nullptr;
  delete qual;
  delete finals;
  finals = new EURO_CHAMP(2002, comp_at(finals_record));
  registry[static_cast<std::size_t>(finals_record)] = finals;
  // Nothing is loaded by an explicit call: the constructors bring the saved fields back.
  qual = new EURO_CHAMP_QUAL(2002, comp_at(qual_record));
  registry[static_cast<std::size_t>(qual_record)] = qual;
  EXPECT_EQ(qual->host_count, 1);
  EXPECT_EQ(qual->playoff_marks_done, 1);
  EXPECT_TRUE(qual->drawn());
  ASSERT_EQ(qual->played.size(), 4u);
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_TRUE(same_fixture(qual->played[i], played[i])) << i;
  for (int i = 0; i < EURO_TEAMS; ++i) {
    EXPECT_EQ(+finals->seeding[static_cast<std::size_t>(i)].club, +seeding[static_cast<std::size_t>(i)].club);
    EXPECT_EQ(+finals->seeding[static_cast<std::size_t>(i)].pot, +seeding[static_cast<std::size_t>(i)].pot);
  }

  // Writes the competition's own fields to a temporary file and returns them as bytes. The
  // position after writing gives the length, and the rewind is needed before reading the same
  // stream.
  auto bytes_of = [](COMP& c) {
    std::FILE* f = std::tmpfile();
    c.save_own_fields(f);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(std::ftell(f)));
    std::rewind(f);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    return bytes;
  };
  // Copied with memcpy because the offsets need not be aligned; the seed changed below starts at
  // byte 5.
  auto put32 = [](std::vector<uint8_t>& b, std::size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); };
  auto put16 = [](std::vector<uint8_t>& b, std::size_t at, int16_t v) { std::memcpy(&b[at], &v, 2); };
  struct Case {
    const char* what;
    COMP* comp;
    std::vector<uint8_t> file;
  };
  std::vector<Case> cases;
  const std::vector<uint8_t> q = bytes_of(*qual), s = bytes_of(*finals);
  // The qualifying's layout: a 4-byte count, the four fixtures, one byte for the host count, then
  // the 4-byte marks flag. The offsets hold only while exactly four fixtures are saved.
  const std::size_t records = 4, hosts_at = records + 4 * sizeof(FIXTURE), marks_at = hosts_at + 1;
  cases.push_back({"more than 270 fixtures", qual, q});
  put32(cases.back().file, 0, EURO_QUAL_MAX_PLAYED + 1);
  cases.push_back({"more fixtures than the file holds", qual, q});
  // 100 is below the limit, but only four records follow the count.
  put32(cases.back().file, 0, 100);
  cases.push_back({"a fixture without its competition", qual, q});
  // One past the last valid index, the smallest number that must be refused; the club below is
  // chosen the same way.
  put32(cases.back().file, records, db_comp_count);
  cases.push_back({"a fixture without its away side", qual, q});
  put32(cases.back().file, records + 16, db_club_count);
  cases.push_back({"three hosts", qual, q});
  cases.back().file[hosts_at] = 3;
  cases.push_back({"a marks flag of 2", qual, q});
  put32(cases.back().file, marks_at, 2);
  cases.push_back({"a short qualifying file", qual, q});
  // Cuts the file in the middle of the 4-byte marks flag.
  cases.back().file.resize(marks_at + 2);
  cases.push_back({"a pot of 4", finals, s});
  // The finals' layout: sixteen entries of 5 bytes, a 4-byte club and a 1-byte pot, then two
  // 16-bit values at 80 and 82. Byte 4 is the first entry's pot, where 0 to 3 are valid.
  cases.back().file[4] = 4;
  cases.push_back({"a seed that is no national team", finals, s});
  // Byte 5 is the second entry's club, replaced here by an English club.
  put32(cases.back().file, 5, english.front());
  cases.push_back({"a seeding day of 366", finals, s});
  // Days of the year count from 0, so 365 is the last one possible.
  put16(cases.back().file, 80, 366);
  cases.push_back({"a year offset of 1", finals, s});
  put16(cases.back().file, 82, 1);
  cases.push_back({"a short seeding list", finals, s});
  // 40 bytes hold eight of the sixteen entries.
  cases.back().file.resize(40);
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::FILE* f = fmemopen(c.file.data(), c.file.size(), "rb");
    ASSERT_NE(f, nullptr);
    BoxRecorder boxes;
    // The load goes into the live objects. It must return 0 and report once, whichever field is
    // bad.
    EXPECT_EQ(c.comp->load_own_fields(f), 0);
    std::fclose(f);
    EXPECT_EQ(boxes.count(), 1u);
  }
  // After all the refused files the objects still hold their earlier values, so a failed load may
  // not leave a half-read state behind.
  EXPECT_EQ(qual->played.size(), 4u);
  EXPECT_EQ(+finals->seeding[0].club, +seeding[0].club);
}

}  // namespace
