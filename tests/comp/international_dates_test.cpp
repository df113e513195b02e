#include "comp/international_dates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "comp/comp_util.h"
#include "comp/friendly.h"
#include "platform/textutil.h"
#include "store_world.h"

namespace {

class InternationalDates : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    if (HasFatalFailure()) return;
    fixture_manager = store;
    game_start_date = current_date;
    seed_random(21);
    make();
  }
  void TearDown() override {
    delete friendly;
    friendly = nullptr;
    fixture_manager = nullptr;
    game_start_date = DATE();
    StoreWorld::TearDown();
  }
  void make() {
    delete friendly;
    friendly = new class FRIENDLY();
  }

  // The rows of one continent that fall in the year, as (day of month, month).
  std::vector<std::pair<int, int>> rows_in(int32_t continent, int year) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < friendly->international_date_count; ++i) {
      const INTERNATIONAL_DATE& r = friendly->international_dates[i];
      if (r.continent == continent && r.date.get_year() == year)
        out.emplace_back(r.date.get_day_of_month(), r.date.get_month());
    }
    return out;
  }
  // The first row dated on the day, and the count of rows of that date.
  std::pair<int, int> rows_on(const DATE& d) {
    int first = -1, count = 0;
    for (int i = 0; i < friendly->international_date_count; ++i)
      if (friendly->international_dates[i].date.same_day_as(d)) {
        if (first < 0) first = i;
        ++count;
      }
    return {first, count};
  }
  std::vector<int32_t> met(int32_t nation) {
    std::vector<int32_t> out;
    const LLIST* list = friendly->nations_met_list(nation, false);
    for (const LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
      int32_t v;
      std::memcpy(&v, n->data, sizeof v);
      out.push_back(v);
    }
    return out;
  }
  // Every pair met this year, the lower index first.
  std::vector<std::pair<int32_t, int32_t>> pairs() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t n = 0; n < db_nation_count; ++n)
      for (int32_t m : met(n))
        if (n < m) out.emplace_back(n, m);
    return out;
  }
  void clear_met() {
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (LLIST* l = friendly->nations_met_list(n, false)) l->clear();
  }
  void arrange_on(const DATE& d) {
    const auto [first, count] = rows_on(d);
    ASSERT_GE(first, 0);
    friendly->arrange_international_friendlies(first, count);
  }
  // Only these nations keep a continent (and enough players); the order is rebuilt.
  void only_nations(std::initializer_list<std::pair<int32_t, int32_t>> nation_continent) {
    for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].continent = NO_LINK;
    for (auto [nation, continent] : nation_continent) {
      db_nations[nation].continent = continent;
      db_nations[nation].player_count = 80;
    }
    friendly->build_nation_order();
  }

  // Wednesday 6 June 2001: a European and an Asian date; twelve weeks before is 14 March.
  const DATE june_date = DATE(6, 5, 2001, -1);
};

TEST_F(InternationalDates, DatesFollowTheFourYearCycle) {
  // The year of the cycle decides which of Europe's rows fall in it; the rows cover the
  // current year and the three after it.
  struct Case {
    int year;
    std::vector<std::pair<int, int>> europe;  // (day of month, month)
  };
  const std::vector<Case> cases = {
      // A World Cup year: Saturdays nearest 24 March, 2 September and 7 October, Wednesdays
      // nearest 25 April and 15 November.
      {2002, {{23, 2}, {24, 3}, {31, 7}, {5, 9}, {13, 10}}},
      // The year before one: year three of the cycle, with 6 June and 6 September.
      {2001, {{24, 2}, {25, 3}, {6, 5}, {1, 8}, {5, 8}, {6, 9}, {14, 10}}},
  };
  for (const Case& c : cases) {
    today(10, c.year);
    friendly->build_international_dates();
    ASSERT_EQ(friendly->international_date_count, INTERNATIONAL_DATE_ROWS);
    EXPECT_EQ(rows_in(idx::EUROPE, c.year), c.europe) << c.year;
    int per_year_total = 0;
    for (int y = c.year; y < c.year + 4; ++y) per_year_total += static_cast<int>(rows_in(idx::EUROPE, y).size());
    EXPECT_EQ(per_year_total, 24) << c.year;
    for (int i = 1; i < friendly->international_date_count; ++i)
      EXPECT_FALSE(friendly->international_dates[i].date.is_before(friendly->international_dates[i - 1].date));
  }
  // Every continent's rows over the four years.
  const std::vector<std::pair<int32_t, int>> per_continent = {
      {idx::AFRICA, 24}, {idx::ASIA, 4}, {idx::EUROPE, 24}, {idx::NORTH_AMERICA, 21}, {idx::OCEANIA, 18}, {idx::SOUTH_AMERICA, 21}};
  for (auto [continent, rows] : per_continent) {
    int n = 0;
    for (int i = 0; i < friendly->international_date_count; ++i)
      n += friendly->international_dates[i].continent == continent;
    EXPECT_EQ(n, rows) << db_continents[continent].name;
  }
  EXPECT_EQ(world_cup_year_from(2002), 2002);
  EXPECT_EQ(world_cup_year_from(2003), 2006);
}

TEST_F(InternationalDates, NewYearEmptiesTheMeetingsAndRenewsTheDates) {
  today(364, 2001);
  friendly->note_nations_met(idx::ENGLAND, idx::GERMANY);
  today(0, 2002);
  friendly->international_daily();
  EXPECT_TRUE(met(idx::ENGLAND).empty());
  EXPECT_EQ(rows_in(idx::EUROPE, 2002).size(), 5u);
}

TEST_F(InternationalDates, PairsNationsTwelveWeeksAheadOncePerDay) {
  today(june_date.get_day_of_year() - 84, 2001);
  // The day before gives no date twelve weeks ahead.
  today(current_date.get_day_of_year() - 1, 2001);
  friendly->international_daily();
  EXPECT_TRUE(pairs().empty());
  EXPECT_EQ(friendly->last_international_day, NO_INTERNATIONAL_DAY);

  today(current_date.get_day_of_year() + 1, 2001);
  friendly->daily_update(current_date, 1);
  const auto made = pairs();
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(friendly->last_international_day, current_date.get_day_of_year());
  for (auto [a, b] : made) {
    // Europe and Asia use the date; each nation plays once.
    for (int32_t n : {a, b}) {
      EXPECT_TRUE(is_key_record(idx::EUROPE, db_nations[n].continent) || is_key_record(idx::ASIA, db_nations[n].continent))
          << db_nations[n].name;
      EXPECT_EQ(met(n).size(), 1u) << db_nations[n].name;
    }
    EXPECT_TRUE(db_nations[a].player_count >= 5 || db_nations[b].player_count >= 5);
  }
  // The computer answered every request at once: none waits in the list.
  for (const LLIST_NODE* n = friendly->matches ? friendly->matches->first : nullptr; n; n = n->next) {
    FRIENDLY_MATCH m;
    std::memcpy(&m, n->data, sizeof m);
    EXPECT_FALSE(m.date.same_day_as(june_date));
  }

  // A second run of the daily step on the same day handles the date no more.
  clear_met();
  friendly->daily_update(current_date, 1);
  EXPECT_TRUE(pairs().empty());
}

TEST_F(InternationalDates, BeforeTheGameStartsNothingIsArranged) {
  today(june_date.get_day_of_year() - 84, 2001);
  game_start_date = june_date.add_days(1);
  friendly->international_daily();
  EXPECT_TRUE(pairs().empty());
  EXPECT_EQ(friendly->last_international_day, NO_INTERNATIONAL_DAY);
}

TEST_F(InternationalDates, BusyNationsGetNoFriendly) {
  // A qualifier three days after the date keeps both nations busy; one five days after
  // does not.
  put(fixture(idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, national(idx::ENGLAND), national(idx::GERMANY), june_date.add_days(3), 5));
  put(fixture(idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, national(idx::FRANCE), national(idx::ITALY), june_date.add_days(5), 5));
  only_nations({{idx::ENGLAND, idx::EUROPE}, {idx::GERMANY, idx::EUROPE}, {idx::FRANCE, idx::EUROPE}, {idx::SPAIN, idx::EUROPE}});
  for (int attempt = 0; attempt < 20 && met(idx::SPAIN).empty(); ++attempt) arrange_on(june_date);
  EXPECT_EQ(met(idx::ENGLAND), std::vector<int32_t>{idx::GERMANY});
  EXPECT_EQ(met(idx::GERMANY), std::vector<int32_t>{idx::ENGLAND});
  EXPECT_EQ(met(idx::SPAIN), std::vector<int32_t>{idx::FRANCE});
  EXPECT_EQ(met(idx::FRANCE), std::vector<int32_t>{idx::SPAIN});
}

TEST_F(InternationalDates, AFriendlyKeepsItsNationsBusyFourDaysLater) {
  // Europe's Saturday 1 and Wednesday 5 September 2001: an accepted friendly on the first
  // is an international fixture around the second.
  const DATE first = DATE(2, 8, 2001, WEEKDAY_SATURDAY);
  const DATE second = DATE(6, 8, 2001, WEEKDAY_WEDNESDAY);
  ASSERT_EQ(second.days_between(first), 4);
  only_nations({{idx::ENGLAND, idx::EUROPE}, {idx::GERMANY, idx::EUROPE}, {idx::FRANCE, idx::EUROPE}, {idx::SPAIN, idx::EUROPE}});
  // Each nation with a friendly on the first date, and its opponent.
  std::vector<std::pair<int32_t, int32_t>> playing;
  for (int attempt = 0; attempt < 20 && playing.empty(); ++attempt) {
    clear_met();
    arrange_on(first);
    for (int32_t n : {idx::ENGLAND, idx::GERMANY, idx::FRANCE, idx::SPAIN})
      for (const FIXTURE& f : fixtures_of(national(n)))
        if (f.day == first.get_day_of_year()) {
          const int32_t opponent = club_at(f.home_id == national(n) ? f.away_id : f.home_id)->nation;
          playing.emplace_back(n, opponent);
        }
  }
  ASSERT_FALSE(playing.empty());
  clear_met();
  arrange_on(second);
  for (auto [nation, opponent] : playing) EXPECT_EQ(met(nation), std::vector<int32_t>{opponent});
}

TEST_F(InternationalDates, NationsThatMetArePassedOver) {
  // England has met every European nation but Scotland this year.
  int32_t others = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    if (n == idx::ENGLAND || n == idx::SCOTLAND || !is_key_record(idx::EUROPE, db_nations[n].continent)) continue;
    friendly->note_nations_met(idx::ENGLAND, n);
    friendly->note_nations_met(n, idx::ENGLAND);
    ++others;
  }
  ASSERT_GT(others, 5);
  db_nations[idx::ENGLAND].player_count = db_nations[idx::SCOTLAND].player_count = 80;
  const std::vector<int32_t> before = met(idx::ENGLAND);
  for (int attempt = 0; attempt < 20 && met(idx::ENGLAND).size() == before.size(); ++attempt) arrange_on(june_date);
  const std::vector<int32_t> after = met(idx::ENGLAND);
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back(), idx::SCOTLAND);
}

TEST_F(InternationalDates, NoAfricanNationPlaysInFebruary) {
  // Sunday 25 February 2001 is both an African and a North American date.
  const DATE february = DATE(25, 1, 2001, -1);
  only_nations({{idx::NIGERIA, idx::AFRICA}, {idx::CAMEROON, idx::AFRICA}, {idx::MEXICO, idx::NORTH_AMERICA}, {idx::UNITED_STATES, idx::NORTH_AMERICA}});
  for (int attempt = 0; attempt < 20 && met(idx::MEXICO).empty(); ++attempt) arrange_on(february);
  EXPECT_EQ(met(idx::MEXICO), std::vector<int32_t>{idx::UNITED_STATES});
  EXPECT_TRUE(met(idx::NIGERIA).empty());
  EXPECT_TRUE(met(idx::CAMEROON).empty());
  // The same nations meet on an African date of January.
  const DATE january = DATE(12, 0, 2001, WEEKDAY_SUNDAY);
  for (int attempt = 0; attempt < 20 && met(idx::NIGERIA).empty(); ++attempt) arrange_on(january);
  EXPECT_EQ(met(idx::NIGERIA), std::vector<int32_t>{idx::CAMEROON});
}

TEST_F(InternationalDates, ExcludedPairsAreTestedInReputationOrderOnly) {
  EXPECT_TRUE(friendly->is_excluded_pair(idx::IRAN, idx::UNITED_STATES));
  EXPECT_FALSE(friendly->is_excluded_pair(idx::UNITED_STATES, idx::IRAN));
  EXPECT_TRUE(friendly->is_excluded_pair(idx::IRAQ, idx::ENGLAND));
  EXPECT_FALSE(friendly->is_excluded_pair(idx::ENGLAND, idx::IRAQ));
  EXPECT_TRUE(friendly->is_excluded_pair(idx::NORTH_KOREA, idx::SOUTH_KOREA));
  EXPECT_FALSE(friendly->is_excluded_pair(idx::SOUTH_KOREA, idx::NORTH_KOREA));
  EXPECT_FALSE(friendly->is_excluded_pair(idx::ENGLAND, idx::GERMANY));

  // Both in Asia on the Asian date: Iran first in the order never plays the United States;
  // the other way round the pair is allowed.
  only_nations({{idx::IRAN, idx::ASIA}, {idx::UNITED_STATES, idx::ASIA}});
  db_nations[idx::IRAN].reputation = 12;
  db_nations[idx::UNITED_STATES].reputation = 10;
  friendly->build_nation_order();
  for (int attempt = 0; attempt < 20; ++attempt) arrange_on(june_date);
  EXPECT_TRUE(met(idx::IRAN).empty());
  db_nations[idx::IRAN].reputation = 9;
  friendly->build_nation_order();
  for (int attempt = 0; attempt < 20 && met(idx::IRAN).empty(); ++attempt) arrange_on(june_date);
  EXPECT_EQ(met(idx::IRAN), std::vector<int32_t>{idx::UNITED_STATES});
}

TEST_F(InternationalDates, PairsOfNationsTheWorldLacksBarNobody) {
  // Without Iran in the world its pair must not read as "any nation against the United States".
  idx::IRAN = -1;
  friendly->build_excluded_pairs();
  EXPECT_EQ(+friendly->excluded_pair_count, 3);
  EXPECT_FALSE(friendly->is_excluded_pair(idx::ENGLAND, idx::UNITED_STATES));
  EXPECT_TRUE(friendly->is_excluded_pair(idx::VIETNAM, idx::UNITED_STATES));
}

}  // namespace
