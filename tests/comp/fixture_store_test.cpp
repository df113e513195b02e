// The fixture store on the keys world: the clash rules, who keeps the date, the same-day
// and preferred-day moves, the reschedule windows and the last resort past them, the
// nesting cap, the moved-fixture news, trips, continental neighbours and the daily step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/index_globals.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "store_world.h"

namespace {

class FixtureStore : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    a = english[0], b = english[1], c = english[2], d = english[3];
    league = idx::ENGLISH_PREMIER_DIVISION;
    ASSERT_GE(league, 0);
    ASSERT_EQ(+db_clubs[a].stadium, +db_clubs[b].stadium);  // the first pair shares a ground
  }
  // The priority and the number of listed fixtures find_clashes gives.
  std::pair<int, int> clashes(const FIXTURE& f, int wide = 0) {
    int priority = -1;
    LLIST* list = store->find_clashes(&f, &priority, wide);
    const int listed = list ? list->count : 0;
    if (list) {
      list->clear();
      delete list;
    }
    return {priority, listed};
  }
  // A store without the fixtures of the one before.
  void fresh_store() {
    delete store;
    std::filesystem::remove(temp.file("fixtures_2001.tmp"));
    store = new FIXTURE_MANAGER(2001, nullptr, 1);
  }
  FIXTURE reserve_side(FIXTURE f) {
    f.home_first_team = f.away_first_team = 0;
    return f;
  }

  int32_t a = -1, b = -1, c = -1, d = -1, league = -1;
  const DATE wednesday = date(14, 2, 2001);  // 14 March 2001
};

struct ClashCase {
  const char* name;
  std::vector<FIXTURE> stored;
  FIXTURE fixture;
  int wide;
  int priority;
  int listed;
};

}  // namespace

TEST_F(FixtureStore, TheClashRules) {
  ASSERT_EQ(wednesday.get_weekday(), WEEKDAY_WEDNESDAY);
  db_clubs[a].reputation = 6000;
  db_clubs[c].reputation = db_clubs[d].reputation = 1000;
  const DATE christmas = date(25, 11, 2001);
  const DATE sunday = date(18, 2, 2001), saturday = date(17, 2, 2001);
  ASSERT_EQ(sunday.get_weekday(), WEEKDAY_SUNDAY);
  const FIXTURE base = fixture(league, a, c, wednesday);
  FIXTURE morning_friendly = reserve_side(fixture(league, a, b, wednesday, FIXTURE_KIND_FRIENDLY));
  morning_friendly.time_slot = TIME_MORNING;
  FIXTURE elsewhere = fixture(league, c, d, wednesday);
  elsewhere.stadium_id = db_clubs[a].stadium;
  FIXTURE elsewhere_friendly = fixture(league, c, d, wednesday, FIXTURE_KIND_FRIENDLY);
  elsewhere_friendly.stadium_id = db_clubs[a].stadium;
  const FIXTURE on_ground = fixture(league, a, b, wednesday);  // A plays B at their shared ground
  FIXTURE duty = fixture(idx::FRIENDLY, national(idx::SPAIN), national(idx::ENGLAND), wednesday, FIXTURE_KIND_INTERNATIONAL);
  // The MLS all-star match against a league match of two MLS clubs.
  std::vector<int32_t> us;
  for (int32_t i = 0; i < db_club_count && us.size() < 2; ++i)
    if (db_clubs[i].nation == idx::UNITED_STATES && !is_national_team_index(i) && i != idx::MLS_ALL_STARS_EAST &&
        i != idx::MLS_ALL_STARS_WEST)
      us.push_back(i);
  ASSERT_EQ(us.size(), 2u);
  const int32_t us1 = us[0], us2 = us[1];
  db_clubs[us1].division = db_clubs[us2].division = idx::AMERICAN_MAJOR_LEAGUE;
  const FIXTURE all_star = fixture(idx::AMERICAN_MLS_ALL_STARS, idx::MLS_ALL_STARS_EAST, idx::MLS_ALL_STARS_WEST, wednesday, 6);
  const FIXTURE mls = fixture(idx::AMERICAN_MAJOR_LEAGUE, us1, us2, wednesday);
  const FIXTURE international = fixture(idx::FRIENDLY, national(idx::ENGLAND), national(idx::SPAIN), wednesday, FIXTURE_KIND_INTERNATIONAL);
  const FIXTURE norway = fixture(idx::FRIENDLY, national(idx::NORWAY), national(idx::SWEDEN), date(17, 4, 2001), 9);

  auto on = [](FIXTURE f, const DATE& day) {
    f.day = static_cast<int16_t>(day.get_day_of_year());
    f.year = static_cast<int16_t>(day.get_year());
    return f;
  };
  auto in_comp = [this](FIXTURE f, int32_t comp) {
    f.comp_id = comp;
    run(comp);
    return f;
  };
  const std::vector<ClashCase> cases = {
      {"no clash", {fixture(league, c, d, wednesday)}, fixture(league, a, b, date(20, 2, 2001)), 0, 0, 0},
      {"same team on the day", {fixture(league, a, b, wednesday)}, base, 0, 2, 1},
      {"same team the day before", {fixture(league, b, a, wednesday.subtract_days(1), 4)}, base, 0, 4, 1},
      {"same team the day after", {fixture(league, d, a, wednesday.add_days(1), 6)}, base, 0, 6, 1},
      {"two days before, narrow", {fixture(league, a, b, wednesday.subtract_days(2))}, base, 0, 0, 0},
      {"two days before, wide", {fixture(league, a, b, wednesday.subtract_days(2))}, base, 1, 2, 1},
      {"first team against reserve side", {reserve_side(fixture(league, a, b, wednesday, 1))}, base, 0, 20, 1},
      {"reserve friendly in another slot", {morning_friendly}, base, 0, 1, 1},
      {"shared stadium", {elsewhere}, on_ground, 0, 20, 1},
      {"shared stadium with a friendly", {elsewhere_friendly}, on_ground, 0, 1, 1},
      {"25 December", {}, on(base, christmas), 0, 19, 0},
      {"25 December in Japan", {}, in_comp(on(base, christmas), idx::JAPANESE_EMPEROR_S_CUP), 0, 0, 0},
      {"a Northern Irish Sunday", {}, in_comp(on(base, sunday), idx::NORTHERN_IRISH_CUP), 0, 19, 0},
      {"a Northern Irish Saturday", {}, in_comp(on(base, saturday), idx::NORTHERN_IRISH_CUP), 0, 0, 0},
      {"Greek Easter week", {}, in_comp(on(base, date(15, 3, 2001)), idx::GREEK_CUP), 0, 19, 0},
      {"after Greek Easter week", {}, in_comp(on(base, date(20, 3, 2001)), idx::GREEK_CUP), 0, 0, 0},
      {"Norway's 17 May", {}, norway, 0, 19, 0},
      {"the day before Norway's 17 May", {}, on(norway, date(16, 4, 2001)), 0, 19, 0},
      {"days away from Norway's 17 May", {}, on(norway, date(14, 4, 2001)), 0, 0, 0},
      {"a played fixture", {played(fixture(league, a, b, wednesday, 6))}, base, 0, 22, 0},
      {"national duty", {duty}, base, 0, 9, 1},
      {"national duty of small clubs", {duty}, fixture(league, c, d, wednesday), 0, 0, 0},
      {"players called up", {fixture(league, a, d, wednesday)}, international, 0, 2, 1},
      {"the all-star match", {all_star}, mls, 0, 19, 0},
      {"the all-star match itself", {mls}, all_star, 0, 2, 1},
  };
  for (const ClashCase& k : cases) {
    SCOPED_TRACE(k.name);
    fresh_store();
    for (const FIXTURE& g : k.stored) put(g);
    const auto [priority, listed] = clashes(k.fixture, k.wide);
    EXPECT_EQ(priority, +k.priority);
    EXPECT_EQ(listed, +k.listed);
  }
}

TEST_F(FixtureStore, ANewFixtureIsAppendedAndTheSameBytesTwiceAreFiledTwice) {
  FIXTURE f = fixture(league, c, a, wednesday);
  FIXTURE g = fixture(league, b, d, wednesday);
  ASSERT_TRUE(store->add_fixture(&g, 1));
  ASSERT_TRUE(store->add_fixture(&f, 1));
  LLIST* list = store->day_list_of(wednesday, TIME_AFTERNOON, get_fixture_group(comp_at(league), &f));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(+list->count, 2);
  EXPECT_TRUE(same_fixture(*static_cast<FIXTURE*>(list->last->data), f));
  FIXTURE again = fixture(league, c, a, wednesday);
  EXPECT_TRUE(store->add_fixture(&again, 1));
  EXPECT_EQ(fixtures_of(a).size(), 2u);  // the second copy made way for the first
  EXPECT_FALSE(again.date().same_day_as(wednesday));
}

TEST_F(FixtureStore, TheStrongerCompetitionKeepsTheDayAndTheOtherMovesToANeighbouringDay) {
  // The club's first team in the league cup and its reserve side in the league on one day.
  FIXTURE cup = fixture(idx::ENGLISH_LEAGUE_CUP, a, c, wednesday, 4);
  put(cup);
  FIXTURE reserves = reserve_side(fixture(league, a, b, wednesday, 4));
  EXPECT_TRUE(store->add_fixture(&reserves, 1));
  EXPECT_EQ(store->find_fixture(&cup), nullptr);
  const std::vector<FIXTURE> first = fixtures_of(a, 2001, 1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].date().same_day_as(wednesday.subtract_days(1)));  // Wednesday to Tuesday
  EXPECT_NE(store->find_fixture(&reserves), nullptr);
  ASSERT_NE(store->news_queue(), nullptr);
  const NEWS_ITEM& item = *static_cast<NEWS_ITEM*>(store->news_queue()->first->data);
  EXPECT_EQ(item.get_param(0), a);
  EXPECT_EQ(item.get_param(2), idx::ENGLISH_LEAGUE_CUP);
  EXPECT_EQ(item.get_param(5), wednesday.get_day_of_year() - 1);
  EXPECT_EQ(item.get_param(9), league);  // the fixture it made way for

  // The weaker newcomer moves instead: Saturday to Sunday.
  fresh_store();
  const DATE saturday = date(17, 2, 2001);
  FIXTURE strong = fixture(league, a, c, saturday, 4);
  put(strong);
  FIXTURE weak = reserve_side(fixture(idx::ENGLISH_LEAGUE_CUP, a, b, saturday, 4));
  EXPECT_TRUE(store->add_fixture(&weak, 1));
  EXPECT_NE(store->find_fixture(&strong), nullptr);
  EXPECT_TRUE(weak.date().same_day_as(saturday.add_days(1)));
  EXPECT_NE(store->find_fixture(&weak), nullptr);
}

TEST_F(FixtureStore, ALeagueMatchMovesOnceToThePreferredDay) {
  const int32_t sunday_club = english[8];
  ASSERT_EQ(+db_clubs[sunday_club].preferred_match_day, WEEKDAY_SUNDAY);
  const DATE saturday = date(17, 2, 2001);
  FIXTURE f = fixture(db_clubs[sunday_club].division, sunday_club, d, saturday);
  f.round_code = 0;
  f.time_slot = TIME_EVENING;
  ASSERT_TRUE(store->add_fixture(&f, 1));
  EXPECT_TRUE(f.date().same_day_as(saturday.add_days(1)));
  EXPECT_EQ(+f.time_slot, TIME_AFTERNOON);
  EXPECT_TRUE(f.rules & FIXTURE_RULE_PREFERRED_DAY_TRIED);

  // With its ground taken on the Sunday it stays on the Saturday, and is not tried again.
  fresh_store();
  FIXTURE taken = fixture(league, c, a, saturday.add_days(1));
  taken.stadium_id = db_clubs[sunday_club].stadium;
  put(taken);
  FIXTURE g = fixture(db_clubs[sunday_club].division, sunday_club, d, saturday);
  g.round_code = 0;
  ASSERT_TRUE(store->add_fixture(&g, 1));
  EXPECT_TRUE(g.date().same_day_as(saturday));
  EXPECT_TRUE(g.rules & FIXTURE_RULE_PREFERRED_DAY_TRIED);
  ASSERT_TRUE(store->remove_fixture(&g));
  store->remove_fixture(&taken);
  ASSERT_TRUE(store->add_fixture(&g, 1));  // the bit is set: no second try
  EXPECT_TRUE(g.date().same_day_as(saturday));
  // A cup round or a broadcast match is not moved.
  FIXTURE cup = fixture(db_clubs[sunday_club].division, sunday_club, c, date(24, 2, 2001));
  cup.round_code = 0;
  cup.broadcast = 3;
  ASSERT_TRUE(store->add_fixture(&cup, 1));
  EXPECT_TRUE(cup.date().same_day_as(date(24, 2, 2001)));
  EXPECT_FALSE(cup.rules & FIXTURE_RULE_PREFERRED_DAY_TRIED);
}

TEST_F(FixtureStore, TheRescheduleWindowsByKind) {
  // Kind 3 is never searched: two days after the later of its date and today.
  FIXTURE k3 = fixture(league, a, c, wednesday, 3);
  store->reschedule_fixture(&k3);
  EXPECT_TRUE(k3.date().same_day_as(wednesday.add_days(2)));
  k3 = fixture(league, a, c, date(20, 1, 2001), 3);
  store->reschedule_fixture(&k3);
  EXPECT_TRUE(k3.date().same_day_as(current_date.add_days(2)));
  // Kind 5 keeps its own date when it is free and two days ahead.
  FIXTURE k5 = fixture(league, a, c, wednesday, 5);
  store->reschedule_fixture(&k5);
  EXPECT_TRUE(k5.date().same_day_as(wednesday));
  EXPECT_EQ(+k5.time_slot, TIME_EVENING);
  // Kind 4 from three days after, with the club busy around its own Wednesday: the next.
  for (int offset = -1; offset <= 1; ++offset) put(fixture(league, b, a, wednesday.add_days(offset), 8));
  FIXTURE k4 = fixture(league, a, c, wednesday, 4);
  store->reschedule_fixture(&k4);
  EXPECT_TRUE(k4.date().same_day_as(wednesday.add_weeks(1))) << k4.day;
  // Kind 2 with its deadline half a year away starts four weeks on.
  FIXTURE k2 = fixture(league, c, d, wednesday, 2);
  const DATE deadline = wednesday.add_weeks(26);
  k2.deadline_day = static_cast<int16_t>(deadline.get_day_of_year());
  k2.deadline_year = static_cast<int16_t>(deadline.get_year());
  store->reschedule_fixture(&k2);
  EXPECT_TRUE(k2.date().same_day_as(wednesday.add_weeks(4))) << k2.day;
  // A kind without a window: two days on.
  FIXTURE k9 = fixture(league, c, d, wednesday, 9);
  store->reschedule_fixture(&k9);
  EXPECT_TRUE(k9.date().same_day_as(wednesday.add_days(2)));
  // Kind 2 without a deadline is reported and searched in the next two weeks.
  BoxRecorder boxes;
  FIXTURE no_deadline = fixture(league, c, d, wednesday, 2);
  no_deadline.deadline_year = no_deadline.deadline_day = 0;
  store->reschedule_fixture(&no_deadline);
  EXPECT_EQ(boxes.count(), 1u);
  // Legs leave a check for their cup.
  leg_checks.clear();
  FIXTURE leg = fixture(idx::ENGLISH_LEAGUE_CUP, c, d, wednesday, 4);
  leg.round_code = 24;
  leg.round_index = 1;
  store->reschedule_fixture(&leg);
  ASSERT_EQ(+leg_checks.count, 1);
  const LEG_CHECK& check = *static_cast<LEG_CHECK*>(leg_checks.first->data);
  EXPECT_EQ(+check.comp_id, idx::ENGLISH_LEAGUE_CUP);
  EXPECT_EQ(+check.round_index, 1);
  EXPECT_EQ(+check.home_id, c);
  leg_checks.clear();
}

TEST_F(FixtureStore, AnUnplayedFixtureOfTodayIsRescheduledFirst) {
  FIXTURE f = fixture(league, a, c, current_date, 3);
  ASSERT_TRUE(store->add_fixture(&f, 1));
  EXPECT_TRUE(f.date().same_day_as(current_date.add_days(2)));
}

TEST_F(FixtureStore, WithNoDateInItsWindowAFixtureTakesTheFirstDayItsSidesAreFree) {
  // Kind 3 has no window: two days on, unless a side plays then. A postponed match (a copy
  // is filed elsewhere) and the club's reserve side leave the day free.
  put(fixture(league, a, b, wednesday.add_days(2), 10));
  put(fixture(league, d, c, wednesday.add_days(3), 10));
  FIXTURE postponed = fixture(league, b, a, wednesday.add_days(4), 10);
  postponed.home_goals = 254;
  put(postponed);
  put(reserve_side(fixture(league, c, d, wednesday.add_days(4), 10)));
  FIXTURE f = fixture(league, a, c, wednesday, 3);
  store->reschedule_fixture(&f);
  const DATE sunday = wednesday.add_days(4);
  EXPECT_TRUE(f.date().same_day_as(sunday)) << f.day;
  EXPECT_EQ(+f.time_slot, time_slot_for(comp_at(league), sunday.get_weekday()));
}

TEST_F(FixtureStore, AMovedTieIsPlayedBeforeItsNextRoundWheneverADayAllowsIt) {
  // A league cup tie (kind 4) of club a, whose window of two weeks the club's stronger
  // matches (kind 8) fill; its deadline is the next round's first day.
  struct Busy {
    int from, to;  // days from the tie's Wednesday, both included
    int8_t kind;
  };
  struct Row {
    const char* name;
    std::vector<Busy> busy;
    int deadline;  // days from the Wednesday
    int expected;  // the day the tie takes
  };
  const Row rows[] = {
      // Stronger matches to day 22, then league matches (kind 2) it outranks to day 30:
      // the first day among those whose neighbours are weaker too, before the deadline
      // (past the league matches it would have waited until day 31).
      {"a day it wins", {{-3, 22, 8}, {23, 30, 2}}, 30, 24},
      // The window ends the day before the deadline: not the free days of the next round
      // and after, but the first day its sides are free before it (a stronger match the
      // day before).
      {"not on the deadline", {{-3, 8, 8}}, 10, 9},
      // Stronger matches every day up to and past the deadline: the first free day after
      // them, late but played.
      {"no day before it", {{-3, 30, 8}}, 20, 31},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    fresh_store();
    for (const Busy& span : r.busy)
      for (int day = span.from; day <= span.to; ++day) put(fixture(league, a, d, wednesday.add_days(day), span.kind));
    FIXTURE tie = fixture(idx::ENGLISH_LEAGUE_CUP, a, c, wednesday, 4);
    const DATE deadline = wednesday.add_days(r.deadline);
    tie.deadline_day = static_cast<int16_t>(deadline.get_day_of_year());
    tie.deadline_year = static_cast<int16_t>(deadline.get_year());
    store->reschedule_fixture(&tie);
    EXPECT_EQ(tie.date().days_between(wednesday), r.expected);
    EXPECT_EQ(+tie.time_slot, time_slot_for(comp_at(idx::ENGLISH_LEAGUE_CUP), tie.date().get_weekday()));
  }
}

TEST_F(FixtureStore, TheEleventhClashOfOneCallIsNotChecked) {
  // The club is busy with stronger matches every day for weeks. The newcomer loses its
  // clashes and, with no date in its window, goes past them to a day the club is free;
  // when no such day is in reach it loses ten times and is filed unchecked beside one.
  struct Row {
    const char* name;
    int busy_days;
    int together;
  };
  const Row rows[] = {{"six weeks", 45, 1}, {"four months", 120, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    fresh_store();
    for (int day = -3; day < r.busy_days; ++day) put(fixture(league, a, b, wednesday.add_days(day), 10));
    FIXTURE f = fixture(idx::ENGLISH_LEAGUE_CUP, a, c, wednesday, 4);
    ASSERT_TRUE(store->add_fixture(&f, 1));
    EXPECT_NE(store->find_fixture(&f), nullptr);
    int together = 0;
    for (const FIXTURE& g : fixtures_of(a))
      if (g.date().same_day_as(f.date())) ++together;
    EXPECT_EQ(together, r.together);
    EXPECT_FALSE(f.date().same_day_as(wednesday));
  }
}

TEST_F(FixtureStore, MovedNewsIsQueuedAndReachesTheSidesWhoseFirstTeamPlays) {
  STAFF* home_manager = make_human_manager(a, 0);
  STAFF* away_manager = make_human_manager(c, 1);
  FIXTURE loser = fixture(idx::ENGLISH_LEAGUE_CUP, a, c, wednesday, 2);
  loser.away_first_team = 0;  // the away club's reserve side
  put(loser);
  FIXTURE winner = fixture(league, a, b, wednesday, 6);
  ASSERT_TRUE(store->add_fixture(&winner, 1));
  EXPECT_NE(store->find_fixture(&winner), nullptr);
  EXPECT_EQ(store->find_fixture(&loser), nullptr);
  ASSERT_NE(store->news_queue(), nullptr);
  ASSERT_EQ(+store->news_queue()->count, 1);
  NEWS_ITEM item = *static_cast<NEWS_ITEM*>(store->news_queue()->first->data);
  EXPECT_EQ(+item.type, NEWS_FIXTURE_MOVED);
  EXPECT_EQ(item.get_param(0), a);
  EXPECT_EQ(item.get_param(1), c);
  EXPECT_EQ(item.get_param(7), a);
  EXPECT_EQ(item.get_param(8), b);
  EXPECT_EQ(item.get_param(12), wednesday.get_day_of_year());
  EXPECT_EQ(item.get_param(14), 1);
  EXPECT_EQ(item.get_param(15), 0);
  // A second move of the same fixture only changes the date of its item.
  const DATE later = wednesday.add_weeks(3);
  FIXTURE moved = loser;
  moved.day = static_cast<int16_t>(later.get_day_of_year());
  store->queue_moved_news(&moved, nullptr, &wednesday);
  ASSERT_EQ(+store->news_queue()->count, 1);
  EXPECT_EQ(static_cast<NEWS_ITEM*>(store->news_queue()->first->data)->get_param(5), later.get_day_of_year());

  store->daily_update();
  EXPECT_EQ(store->news_queue(), nullptr);
  const std::vector<NEWS_ITEM> home_news = news->copy_category(home_manager, 0);
  ASSERT_EQ(home_news.size(), 1u);
  EXPECT_EQ(+home_news[0].type, NEWS_FIXTURE_MOVED);
  EXPECT_TRUE(news->copy_category(away_manager, 0).empty());
}

TEST_F(FixtureStore, ClubFixturesAroundADateMoveWithTheirFormerDates) {
  for (int offset : {-1, 0, 1, 3}) put(fixture(league, a, english[4 + offset + 1], wednesday.add_days(offset), 4));
  put(reserve_side(fixture(league, a, d, wednesday, 1)));
  store->move_club_fixtures_around(&db_clubs[a], wednesday);
  for (const FIXTURE& f : fixtures_of(a, 2001, 1)) {
    const int away = f.date().days_between(wednesday);
    EXPECT_TRUE(away < -1 || away > 1) << f.day;
  }
  EXPECT_EQ(fixtures_of(a, 2001, 0).size(), 1u);  // the reserve side stays
  ASSERT_NE(store->news_queue(), nullptr);
  EXPECT_EQ(+store->news_queue()->count, 3);
  const NEWS_ITEM& item = *static_cast<NEWS_ITEM*>(store->news_queue()->first->data);
  EXPECT_EQ(item.get_param(7), -1);
  EXPECT_EQ(item.get_param(13), 2001);
}

TEST_F(FixtureStore, TripsToAClassThreeNationRiskFoodPoisoningForTheTravellers) {
  const NATION& turkey = db_nations[idx::TURKEY];
  ASSERT_EQ(+turkey.nation_class, 3);
  ASSERT_GE(+turkey.national_stadium, 0);
  const int32_t turkish = club_of_nation(idx::TURKEY);
  ASSERT_GE(turkish, 0);
  // Small clubs, whose players the national teams leave alone.
  db_clubs[a].reputation = db_clubs[turkish].reputation = 3000;
  seed_random(2001);
  for (int k = 0; k < 90; ++k) {
    const DATE on = date(1, 3, 2001).add_days(static_cast<int16_t>(3 * k));
    FIXTURE f = fixture(idx::EUROPEAN_CHAMPIONS_CUP, turkish, a, on, 4);
    ASSERT_TRUE(store->add_fixture(&f, 1));
    ASSERT_TRUE(f.date().same_day_as(on)) << k << " " << f.day << " " << on.get_day_of_year();
    FIXTURE national_teams = fixture(idx::FRIENDLY, national(idx::TURKEY), national(idx::ENGLAND), on, 9);
    national_teams.stadium_id = turkey.national_stadium;
    national_teams.time_slot = TIME_EVENING;
    store->add_fixture(&national_teams, 1);
  }
  const auto& outbreaks = injury_manager->outbreaks();
  ASSERT_FALSE(outbreaks.empty());
  EXPECT_LT(outbreaks.size(), 30u);  // about one trip in fifteen
  for (const auto& o : outbreaks) {
    EXPECT_EQ(+o.club, a);  // never the home club, never a national team
    EXPECT_EQ(+o.kind, OUTBREAK_FOOD_POISONING);
    EXPECT_EQ(+o.source, -1);
    EXPECT_EQ(o.date.days_between(date(1, 3, 2001)) % 3, 2);  // the day before a match
  }
  // A match on a ground of a class-2 nation is no trip.
  const std::size_t before = outbreaks.size();
  for (int k = 0; k < 60; ++k) {
    FIXTURE f = fixture(idx::EUROPEAN_CHAMPIONS_CUP, turkish, c, date(2, 3, 2001).add_days(static_cast<int16_t>(3 * k)), 4);
    f.stadium_id = db_nations[idx::FINLAND].national_stadium;
    store->add_fixture(&f, 1);
  }
  EXPECT_EQ(outbreaks.size(), before);
}

TEST_F(FixtureStore, AContinentalMatchMovesTheClubsLeagueMatchesAwayFromIt) {
  const DATE before = wednesday.subtract_days(2), after = wednesday.add_days(2);
  put(fixture(league, a, c, before));
  put(fixture(league, d, a, after));
  FIXTURE european = fixture(idx::EUROPEAN_CHAMPIONS_CUP, a, db_clubs[club_of_nation(idx::SPAIN)].id, wednesday, 6);
  ASSERT_EQ(get_fixture_group(comp_at(idx::EUROPEAN_CHAMPIONS_CUP), &european), GROUP_EUROPEAN_CLUBS);
  ASSERT_TRUE(store->add_fixture(&european, 1));
  std::vector<int> days;
  for (const FIXTURE& f : fixtures_of(a)) days.push_back(f.date().days_between(wednesday));
  EXPECT_EQ(days, (std::vector<int>{-3, 0, 3}));
  ASSERT_NE(store->news_queue(), nullptr);
  EXPECT_EQ(+store->news_queue()->count, 2);
}

TEST_F(FixtureStore, TheWeekendStepRemovesTheReserveFriendliesOfClubsWithoutAHumanManager) {
  ASSERT_GE(idx::RESERVE, 0);
  const DATE friday = date(16, 2, 2001);
  // Club c's manager runs its reserve side too: its friendly stays.
  ASSERT_TRUE(create_human_manager());
  human_manager->set_controls_reserve_team(1, make_human_manager(c));
  put(fixture(league, b, d, friday, 2));
  put(reserve_side(fixture(idx::RESERVE, a, b, friday, 1)));
  put(reserve_side(fixture(idx::RESERVE, c, d, friday, 1)));
  put(reserve_side(fixture(idx::RESERVE, english[5], english[6], friday, 1)));
  today(friday.get_day_of_year() + 1, 2001);  // Saturday
  store->daily_update();
  LLIST* list = store->day_list_of(friday, TIME_AFTERNOON, get_fixture_group(comp_at(league), nullptr));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(+list->count, 2);
  EXPECT_EQ(+static_cast<FIXTURE*>(list->last->data)->home_id, c);
  destroy_human_manager();
}

TEST_F(FixtureStore, AFixtureThatLosesToAHigherKindIsRescheduledAndAddedAgain) {
  put(fixture(league, a, b, wednesday, 8));
  FIXTURE f = fixture(idx::ENGLISH_LEAGUE_CUP, a, c, wednesday, 4);
  ASSERT_TRUE(store->add_fixture(&f, 1));
  EXPECT_FALSE(f.date().same_day_as(wednesday));
  EXPECT_NE(store->find_fixture(&f), nullptr);
  // The special competitions do not move: they are dropped.
  ASSERT_GE(idx::_B__INTERNATIONAL, 0);
  FIXTURE special = fixture(idx::_B__INTERNATIONAL, a, d, wednesday, 2);
  EXPECT_FALSE(store->add_fixture(&special, 1));
  EXPECT_EQ(store->find_fixture(&special), nullptr);
}

TEST_F(FixtureStore, ACupFixtureMovesTheWeakerMatchOfTheDayBeforeButNotAPlayedOne) {
  const DATE tuesday = wednesday.subtract_days(1);
  FIXTURE before = fixture(league, b, a, tuesday, 2);
  put(before);
  FIXTURE cup = fixture(idx::ENGLISH_LEAGUE_CUP, a, c, wednesday, 4);
  ASSERT_TRUE(store->add_fixture(&cup, 1));
  EXPECT_TRUE(cup.date().same_day_as(wednesday));
  EXPECT_EQ(store->find_fixture(&before), nullptr);
  const std::vector<FIXTURE> of_b = fixtures_of(b);
  ASSERT_EQ(of_b.size(), 1u);
  const int gap = of_b[0].date().days_between(wednesday);
  EXPECT_TRUE(gap < -1 || gap > 1) << gap;

  // A played match the day before cannot move: the newcomer does.
  fresh_store();
  const FIXTURE done = played(fixture(league, b, a, tuesday, 2));
  put(done);
  FIXTURE late = fixture(idx::ENGLISH_LEAGUE_CUP, a, c, wednesday, 4);
  ASSERT_TRUE(store->add_fixture(&late, 1));
  EXPECT_NE(store->find_fixture(&done), nullptr);
  EXPECT_FALSE(late.date().same_day_as(wednesday));
  EXPECT_NE(store->find_fixture(&late), nullptr);
}

TEST_F(FixtureStore, AWinningNewcomerDropsFriendliesAndInternationals) {
  FIXTURE friendly_match = fixture(idx::FRIENDLY, a, c, wednesday, 1);
  put(friendly_match);
  FIXTURE f = fixture(league, a, b, wednesday, 4);
  ASSERT_TRUE(store->add_fixture(&f, 1));
  EXPECT_EQ(store->find_fixture(&friendly_match), nullptr);
  EXPECT_EQ(fixtures_of(c).size(), 0u);
  EXPECT_EQ(store->news_queue(), nullptr);
}

TEST_F(FixtureStore, GroupsAndTimeSlots) {
  const uint8_t england = static_cast<uint8_t>(key_nations[14].group_slot);
  EXPECT_EQ(england, 8);
  FIXTURE f = fixture(idx::FRIENDLY, a, b, wednesday, 1);
  EXPECT_EQ(get_fixture_group(comp_at(idx::FRIENDLY), &f), england);
  f.away_id = club_of_nation(idx::SPAIN);
  EXPECT_EQ(get_fixture_group(comp_at(idx::FRIENDLY), &f), GROUP_EUROPEAN_CLUBS);
  f.away_id = national(idx::SPAIN);
  EXPECT_EQ(get_fixture_group(comp_at(idx::FRIENDLY), &f), GROUP_OTHER_INTERNATIONALS);
  EXPECT_EQ(get_fixture_group(comp_at(league), nullptr), england);
  EXPECT_EQ(get_fixture_group(comp_at(idx::GREEK_CUP), nullptr), GROUP_EUROPEAN_CLUBS);  // Greece is not played
  EXPECT_EQ(get_fixture_group(comp_at(idx::FIFA_WORLD_CUP), nullptr), GROUP_WORLD_CUP);
  EXPECT_EQ(get_fixture_group(comp_at(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP), nullptr), GROUP_OTHER_INTERNATIONALS);
  db_comps[idx::SOUTH_AMERICAN_COPA_LIBERTADORES].continent = idx::SOUTH_AMERICA;
  EXPECT_EQ(get_fixture_group(comp_at(idx::SOUTH_AMERICAN_COPA_LIBERTADORES), nullptr), 5);
  EXPECT_EQ(get_club_group(&db_clubs[a]), england);
  EXPECT_EQ(get_club_group(&db_clubs[club_of_nation(idx::SPAIN)]), GROUP_EUROPEAN_CLUBS);
  EXPECT_EQ(get_club_group(&db_clubs[national(idx::SPAIN)]), GROUP_WORLD_CUP);
  EXPECT_EQ(get_stadium_group(nullptr), GROUP_EUROPEAN_CLUBS);
  EXPECT_EQ(get_stadium_group(stadium_at(db_clubs[a].stadium)), england);
  EXPECT_EQ(get_club_second_group(&db_clubs[a]), NO_GROUP);  // Wales is not in the game
  db_nations[idx::WALES].activity = NATION_BACKGROUND;
  number_active_groups();
  EXPECT_EQ(get_club_second_group(&db_clubs[a]), +key_nations[33].group_slot);
  EXPECT_EQ(get_club_second_group(&db_clubs[club_of_nation(idx::WALES)]), england);
  db_nations[idx::WALES].activity = 0;
  number_active_groups();

  EXPECT_EQ(time_slot_for(comp_at(league), WEEKDAY_SATURDAY), TIME_AFTERNOON);
  EXPECT_EQ(time_slot_for(comp_at(league), WEEKDAY_TUESDAY), TIME_EVENING);
  EXPECT_EQ(time_slot_for(nullptr, WEEKDAY_SUNDAY), TIME_AFTERNOON);
  EXPECT_EQ(time_slot_for(comp_at(idx::FRENCH_CUP), WEEKDAY_SATURDAY), TIME_EVENING);
  EXPECT_EQ(time_slot_for(comp_at(idx::FRENCH_CUP), WEEKDAY_SUNDAY), TIME_AFTERNOON);
}

// A Welsh club in the English divisions keeps the Welsh cups: its continental tie away from
// home sees their match of the same day.
TEST_F(FixtureStore, AClubInAnotherNationsLeagueMeetsItsOwnNationsCupsOnTheDay) {
  db_nations[idx::WALES].activity = NATION_BACKGROUND;
  number_active_groups();
  fresh_store();  // with the lists of Wales's group
  std::vector<int32_t> welsh;
  for (int32_t i = 0; i < db_club_count - db_nation_club_count; ++i)
    if (db_clubs[i].nation == idx::WALES) welsh.push_back(i);
  ASSERT_GE(welsh.size(), 2u);
  const int32_t exile = welsh[0], spanish = club_of_nation(idx::SPAIN);
  db_clubs[exile].division = league;
  put(fixture(idx::WELSH_CUP, welsh[1], exile, wednesday, 4));
  EXPECT_EQ(clashes(fixture(idx::UEFA_CUP, spanish, exile, wednesday, 8)), std::make_pair(4, 1));
  db_nations[idx::WALES].activity = 0;
  number_active_groups();
}

// A stored match finds its fixture again by its key: the home club's fixture that day
// against the away club.
TEST_F(FixtureStore, AStoredMatchFindsItsFixtureByItsKey) {
  FIXTURE f = fixture(league, a, b, wednesday);
  put(f);
  put(fixture(league, c, d, wednesday));
  MATCH_STATS_STORE stats(4);
  stats.index[1] = {a, b, static_cast<int16_t>(wednesday.get_day_of_year()), static_cast<int16_t>(wednesday.get_year())};
  stats.index[2] = {a, c, static_cast<int16_t>(wednesday.get_day_of_year()), static_cast<int16_t>(wednesday.get_year())};
  FIXTURE out = new_fixture();
  ASSERT_EQ(stats.find_fixture(1, &out), 1);
  EXPECT_EQ(+out.home_id, a);
  EXPECT_EQ(+out.away_id, b);
  EXPECT_EQ(stats.find_fixture(2, &out), 0);
  EXPECT_EQ(stats.find_fixture(3, &out), 0);  // an empty slot
  BoxRecorder boxes;
  EXPECT_EQ(stats.find_fixture(4, &out), 0);
  EXPECT_EQ(stats.find_fixture(1, nullptr), 0);
  EXPECT_EQ(boxes.count(), 2u);
}
