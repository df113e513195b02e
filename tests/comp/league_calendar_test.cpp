// The league's calendar and fixture list through the fixture store: the round table's
// matches, clubs sharing a ground and the Glasgow pair never both at home, featured
// matches, a fixed first-season list, and the group news.
#include <algorithm>
#include <map>
#include <set>

#include "league_chain.h"
#include "store_world.h"
#include "platform/textutil.h"
#include "support/boxes.h"

namespace {

// A division of the given clubs on ChainLeague's weekly calendar.
class ListLeague : public ChainLeague {
 public:
  // Each pair of clubs meets as many times as meetings says: 2 gives home and away, 1 gives a
  // single match.
  ListLeague(int32_t record, std::vector<int32_t> list, int meetings = 2) : ChainLeague(record, 2001, -1, -1), clubs(std::move(list)) {
    round_count = static_cast<int16_t>(meetings);
    prize_mode = PRIZE_NONE;
  }
  // Builds table rows, calendar and fixtures in that order, because each step uses the one before.
  // The old table is freed first, and featured and short_calendar must be set before the call,
  // since they are applied here.
  int setup_edition() override {
    free_table();
    match_rounds = -1;
    team_count = static_cast<int16_t>(clubs.size());
    for (int i = 0; i < team_count; ++i) set_table_row(i, club_at(clubs[static_cast<std::size_t>(i)]), 0);
    if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1)) take_calendar(*table);
    // The slots are written into the calendar's entries, so this has to follow take_calendar and
    // come before build_schedule, which reads them. Each round named must exist in the calendar.
    for (const auto& [round, slot] : featured) calendar[static_cast<std::size_t>(round)].slots[0] = slot;
    // Drops the last date, so that the round table has one round more than the calendar can place.
    if (short_calendar) calendar.resize(calendar.size() - 1);
    return build_schedule();
  }
  std::vector<int32_t> clubs;
  std::map<int, FEATURED_SLOT> featured;
  bool short_calendar = false;
};

class LeagueCalendarTest : public StoreWorld {
 protected:
  // The store's fixtures of the competition in 2001.
  std::vector<FIXTURE> comp_fixtures(int32_t comp) {
    // The store fills a linked list. The fixtures are copied out by value before the list is
    // cleared, so the result stays usable when the store changes later.
    LLIST out;
    out.init();
    store->get_fixtures_between(0, 2001, 365, 2001, -1, &out, comp, -2, -1);
    std::vector<FIXTURE> result;
    for (LLIST_NODE* n = out.first; n; n = n->next) result.push_back(*static_cast<FIXTURE*>(n->data));
    out.clear();
    return result;
  }
  // Whether the two clubs are ever both at home on one date.
  static bool both_at_home(const std::vector<FIXTURE>& fixtures, int32_t a, int32_t b) {
    // Collects the home dates of the first club, then looks for a home match of the second on one
    // of them. Year and day are compared together, as a season may run into the next year.
    std::set<std::pair<int, int>> home_a;
    for (const FIXTURE& f : fixtures)
      if (f.home_id == a) home_a.insert({int{f.year}, int{f.day}});
    for (const FIXTURE& f : fixtures)
      if (f.home_id == b && home_a.count({int{f.year}, int{f.day}})) return true;
    return false;
  }
  // The registry keeps a plain pointer under the competition's record number; the league itself
  // stays owned by the test.
  void enter(LEAGUE& l) { registry[static_cast<std::size_t>(l.record_id)] = &l; }
};

// An odd number of clubs leaves one resting in each round. Five clubs meeting twice make 5 * 4 =
// 20 matches, two a round, so 10 rounds, and each club plays 8.
TEST_F(LeagueCalendarTest, RoundTableMatchesOnTheirDates) {
  ListLeague l(idx::ENGLISH_PREMIER_DIVISION, {english[0], english[1], english[2], english[3], english[4]});
  enter(l);
  ASSERT_EQ(l.setup_edition(), 1);
  const std::vector<FIXTURE> all = comp_fixtures(idx::ENGLISH_PREMIER_DIVISION);
  std::map<int32_t, int> per_club;
  std::set<std::pair<int32_t, int32_t>> pairs;
  for (const FIXTURE& f : all) {
    ++per_club[int32_t{f.home_id}];
    ++per_club[int32_t{f.away_id}];
    pairs.insert({int32_t{f.home_id}, int32_t{f.away_id}});
    EXPECT_EQ(int{f.comp_id}, idx::ENGLISH_PREMIER_DIVISION);
    EXPECT_EQ(int{f.edition_year}, 2001);
    EXPECT_EQ(f.home_first_team, 1);
  }
  EXPECT_EQ(all.size(), 20u);
  for (int32_t c : l.clubs) EXPECT_EQ(per_club[c], 8);
  EXPECT_EQ(pairs.size(), 20u);  // each pair once each way
  std::set<int16_t> rounds;
  for (const FIXTURE& f : all) rounds.insert(int16_t{f.round_index});
  EXPECT_EQ(rounds.size(), 10u);
  EXPECT_EQ(l.calendar_count, 10);
}

// Four clubs meeting twice need 6 rounds and 12 matches. With the last date gone, that round is
// reported and left out, and the set-up still succeeds.
TEST_F(LeagueCalendarTest, TableRoundWithoutDateIsReportedAndSkipped) {
  ListLeague l(idx::ENGLISH_PREMIER_DIVISION, {english[0], english[1], english[2], english[3]});
  enter(l);
  l.short_calendar = true;
  BoxRecorder boxes;
  ASSERT_EQ(l.setup_edition(), 1);
  EXPECT_GE(boxes.count(), 1u);
  for (const FIXTURE& f : comp_fixtures(idx::ENGLISH_PREMIER_DIVISION)) EXPECT_LT(int{f.round_index}, l.calendar_count);
  EXPECT_LT(comp_fixtures(idx::ENGLISH_PREMIER_DIVISION).size(), 12u);
}

TEST_F(LeagueCalendarTest, SharersAndNeighboursAlternate) {
  // The keys world's English clubs include two pairs that share a ground.
  std::vector<std::pair<int32_t, int32_t>> sharers;
  for (std::size_t a = 0; a < english.size(); ++a)
    for (std::size_t b = a + 1; b < english.size(); ++b)
      if (db_clubs[english[a]].stadium >= 0 && db_clubs[english[a]].stadium == db_clubs[english[b]].stadium)
        sharers.push_back({english[a], english[b]});
  ASSERT_GE(sharers.size(), 2u);
  for (int16_t season : {2001, 2002}) {
    ListLeague l(idx::ENGLISH_PREMIER_DIVISION, english, 1);  // 19 Saturdays within the year
    // Set before the set-up, because the constructor always starts at 2001 and the calendar
    // depends on the year.
    l.year = season;
    enter(l);
    ASSERT_EQ(l.setup_edition(), 1);
    LLIST out;
    out.init();
    // comp_fixtures reads 2001 only, so the season is queried directly here. That also keeps the
    // first pass's fixtures, which stay in the store, out of the second count.
    store->get_fixtures_between(0, season, 365, season, -1, &out, idx::ENGLISH_PREMIER_DIVISION, -2, -1);
    std::vector<FIXTURE> all;
    for (LLIST_NODE* n = out.first; n; n = n->next) all.push_back(*static_cast<FIXTURE*>(n->data));
    out.clear();
    EXPECT_EQ(all.size(), english.size() * (english.size() - 1) / 2);
    for (const auto& [a, b] : sharers) EXPECT_FALSE(both_at_home(all, a, b)) << a << " and " << b;
  }
}

TEST_F(LeagueCalendarTest, GlasgowClubsNeverBothAtHome) {
  ASSERT_GE(idx::SCOTTISH_PREMIER_DIVISION, 0);
  ASSERT_GE(idx::GLASGOW_CELTIC, 0);
  ASSERT_GE(idx::GLASGOW_RANGERS, 0);
  std::vector<int32_t> clubs{english[0], english[1], english[2], idx::GLASGOW_RANGERS, english[3], english[4], english[5], idx::GLASGOW_CELTIC, english[6], english[7]};
  // The draw uses random numbers, so the rule is tried with several seeds; one lucky list would
  // prove little.
  for (int seed = 1; seed <= 4; ++seed) {
    seed_random(seed);
    ListLeague l(idx::SCOTTISH_PREMIER_DIVISION, clubs);
    enter(l);
    ASSERT_EQ(l.setup_edition(), 1);
    const std::vector<FIXTURE> all = comp_fixtures(idx::SCOTTISH_PREMIER_DIVISION);
    // Ten clubs meeting twice make 10 * 9 = 90 matches.
    ASSERT_EQ(all.size(), 90u);
    EXPECT_FALSE(both_at_home(all, idx::GLASGOW_CELTIC, idx::GLASGOW_RANGERS));
    // The store is emptied of this list before the next seed, or the next count would include
    // these 90 as well.
    for (const FIXTURE& f : all) {
      FIXTURE copy = f;
      store->remove_fixture(&copy);
    }
  }
}

TEST_F(LeagueCalendarTest, FeaturedMatches) {
  make_human_manager(english[0], 0);
  make_human_manager(english[2], 1);
  ListLeague l(idx::ENGLISH_PREMIER_DIVISION, {english[0], english[1], english[2], english[3]});
  enter(l);
  // Round 0: kind 3 moves a match to the Sunday when the list is built; round 4: kind 1
  // moves one to the Sunday evening four weeks ahead, with news.
  l.featured[0] = FEATURED_SLOT{0, 6, 2, FEATURED_WITH_LIST};
  l.featured[4] = FEATURED_SLOT{0, 6, 2, 1};
  ASSERT_EQ(l.setup_edition(), 1);
  // Reads the store afresh at each call, so it shows the state after the latest step. Weekday 6 is
  // Sunday, while the rounds themselves are on Saturdays.
  auto on_sunday = [&](int round) {
    std::vector<FIXTURE> moved;
    for (const FIXTURE& f : comp_fixtures(idx::ENGLISH_PREMIER_DIVISION))
      if (f.round_index == round && DATE(f.date()).get_weekday() == 6) moved.push_back(f);
    return moved;
  };
  ASSERT_EQ(on_sunday(0).size(), 1u);
  EXPECT_EQ(on_sunday(0)[0].broadcast, FEATURED_WITH_LIST);
  EXPECT_EQ(on_sunday(0)[0].time_slot, 2);
  // Marking the slot as used keeps a later daily step from moving another match for it.
  EXPECT_EQ(l.calendar[0].slots[0].kind, FEATURED_USED);
  EXPECT_TRUE(on_sunday(4).empty());
  // Human managers have the last HUMAN_SEATS staff records, so seat 0 is at db_staff_count -
  // HUMAN_SEATS. The news of both managers is added up.
  auto moved_news = [&]() {
    int n = 0;
    for (int seat = 0; seat < 2; ++seat)
      for (const NEWS_ITEM& item : news->copy_category(&db_staff[db_staff_count - HUMAN_SEATS + seat], 0))
        n += item.type == NEWS_FEATURED_MATCH_MOVED;
    return n;
  };
  // A match moved while the list is built gives no news; only the later move in round 4 does.
  EXPECT_EQ(moved_news(), 0);
  // Four weeks before round 4 the daily step places its match.
  const DATE round4 = l.round_date(4);
  // Exactly 28 days ahead is when the daily step acts on a slot of kind 1.
  current_date = round4.subtract_days(28);
  l.daily_update(current_date, 1);
  ASSERT_EQ(on_sunday(4).size(), 1u);
  EXPECT_EQ(on_sunday(4)[0].broadcast, 1);
  EXPECT_EQ(moved_news(), 1);  // one human manager's club plays in each of the round's matches
  // The used slot ends its list: another step moves nothing.
  l.daily_update(current_date.add_days(1), 1);
  l.place_featured_matches(round4);
  EXPECT_EQ(on_sunday(4).size(), 1u);
}

TEST_F(LeagueCalendarTest, FixedListOfItsSeasonReplacesTheRoundTable) {
  ListLeague l(idx::ENGLISH_PREMIER_DIVISION, {english[0], english[1], english[2], english[3]}, 1);
  enter(l);
  // Sets up the table and calendar, but also fills the store with a drawn list. That list is
  // removed so that build_schedule can be tried alone below.
  l.setup_edition();
  for (const FIXTURE& f : comp_fixtures(idx::ENGLISH_PREMIER_DIVISION)) {
    FIXTURE copy = f;
    store->remove_fixture(&copy);
  }
  const char* name[4];
  // A fixed list names its clubs by long name, and the league turns each name into a club index,
  // as the check on fixed_fixtures[1] shows.
  for (int i = 0; i < 4; ++i) name[i] = db_clubs[english[static_cast<std::size_t>(i)]].long_name;
  auto fill = [&](int year) {
    const int pairs[3][2][2] = {{{0, 1}, {2, 3}}, {{3, 0}, {1, 2}}, {{0, 2}, {3, 1}}};
    // The position in the list decides the round: with two matches a round, r * 2 + j puts entries
    // 2 and 3 in round 1.
    for (int r = 0; r < 3; ++r)
      for (int j = 0; j < 2; ++j)
        l.add_fixed_fixture(r * 2 + j, 4, 7, year, name[pairs[r][j][0]], name[pairs[r][j][1]]);
  };
  fill(2000);  // another season's list is not used
  l.build_schedule();
  EXPECT_EQ(comp_fixtures(idx::ENGLISH_PREMIER_DIVISION).size(), 6u);
  for (const FIXTURE& f : comp_fixtures(idx::ENGLISH_PREMIER_DIVISION)) {
    FIXTURE copy = f;
    store->remove_fixture(&copy);
  }
  fill(2001);
  EXPECT_EQ(int{l.fixed_fixtures[1].home}, english[2]);
  l.build_schedule();
  // The list is used up by the season it was made for, so later seasons go back to the round
  // table.
  EXPECT_TRUE(l.fixed_fixtures.empty());
  const std::vector<FIXTURE> all = comp_fixtures(idx::ENGLISH_PREMIER_DIVISION);
  ASSERT_EQ(all.size(), 6u);
  bool found = false;
  // Entry 2 pairs clubs 3 and 0, so in round 1 club 3 must be at home to club 0. Finding it shows
  // that the fixed list was followed and not a draw.
  for (const FIXTURE& f : all) found = found || (f.round_index == 1 && f.home_id == english[3] && f.away_id == english[0]);
  EXPECT_TRUE(found);
}

TEST_F(LeagueCalendarTest, FirstFixturesNewsTheDayAfterTheSeasonStarts) {
  make_human_manager(english[0], 0);
  ListLeague l(idx::ENGLISH_PREMIER_DIVISION, {english[0], english[1], english[2], english[3]});
  enter(l);
  l.setup_edition();
  const KEY_NATION& k = key_nations[get_key_nation_index(nation_at(idx::ENGLAND))];
  // The news is due the day after the group's season change, wrapping to day 0 after day 364. For
  // England that is 171 + 1 = 172.
  const int day = k.new_season_day + 1 > 364 ? 0 : k.new_season_day + 1;
  auto first_fixture_news = [&]() {
    std::vector<NEWS_ITEM> out;
    for (const NEWS_ITEM& item : news->copy_category(&db_staff[db_staff_count - HUMAN_SEATS], 0))
      if (item.type == NEWS_FIRST_FIXTURES) out.push_back(item);
    return out;
  };
  // The day before must give nothing. If the due day is 0, day 1 is used, as there is no day -1 in
  // the year.
  current_date.set(day == 0 ? 1 : day - 1, 2001);
  l.daily_update(current_date, 1);
  EXPECT_TRUE(first_fixture_news().empty());
  current_date.set(day, 2001);
  l.daily_update(current_date, 1);
  const std::vector<NEWS_ITEM> items = first_fixture_news();
  ASSERT_EQ(items.size(), 1u);
  // The parameters carry the manager's club, the season year and the day of the first round.
  EXPECT_EQ(items[0].get_param(1), english[0]);
  EXPECT_EQ(items[0].get_param(2), 2001);
  EXPECT_EQ(items[0].get_param(3), l.round_date(0).get_day_of_year());
}

// The news goes out for eight teams and not for nine. The count stays at 1 after the second league
// because the first league's item is still in the manager's news.
TEST_F(LeagueCalendarTest, GroupNewsOnlyUpToEightTeams) {
  make_human_manager(english[0], 0);
  auto group_news = [&]() {
    int n = 0;
    for (const NEWS_ITEM& item : news->copy_category(&db_staff[db_staff_count - HUMAN_SEATS], 0))
      if (item.type == NEWS_LEAGUE_GROUP) {
        ++n;
        EXPECT_EQ(item.get_param(2), english[0]);
        EXPECT_EQ(item.get_param(5), 7);
      }
    return n;
  };
  std::vector<int32_t> eight(english.begin(), english.begin() + 8), nine(english.begin(), english.begin() + 9);
  ListLeague small(idx::ENGLISH_PREMIER_DIVISION, eight, 1);
  small.setup_edition();
  small.announce_groups();
  EXPECT_EQ(group_news(), 1);
  ListLeague big(idx::ENGLISH_FIRST_DIVISION, nine, 1);
  big.setup_edition();
  big.announce_groups();
  EXPECT_EQ(group_news(), 1);
}
}  // namespace
