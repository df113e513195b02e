// Stadiums on the keys world: the venue list, each route of the venue choice, bookings of
// neutral grounds, England's national stadium's closure, the crowd and the temp file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/host_country.h"
#include "comp/stadium.h"
#include "database/index_globals.h"
#include "platform/textutil.h"
#include "store_world.h"

namespace {

class Stadiums : public StoreWorld {
 protected:
  void SetUp() override {
    create_store = false;
    StoreWorld::SetUp();
    closed_national_stadium = -1;
    seed_random(2003);
    host_country = new HOST_COUNTRY;
    venues = std::make_unique<STADIUM_MANAGER>();
    league = idx::ENGLISH_PREMIER_DIVISION;
  }
  void TearDown() override {
    venues.reset();
    delete host_country;
    host_country = nullptr;
    closed_national_stadium = -1;
    StoreWorld::TearDown();
  }
  int32_t nation_of_stadium(int32_t stadium) {
    const NATION* n = nation_of(city_of(stadium_at(stadium)));
    return n ? n->id : -1;
  }
  int32_t spanish(int k = 0) {
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].nation == idx::SPAIN && k-- == 0) return c;
    return -1;
  }
  HOST_ENTRY* host_entry(int32_t comp) {
    for (HOST_ENTRY& e : host_country->entries)
      if (e.comp_id == comp) return &e;
    return nullptr;
  }
  // The non-national venues of a nation in the list's order by nation.
  std::vector<int32_t> rotation_of(int32_t nation) {
    std::vector<VENUE_ENTRY> list = venues->venues;
    std::stable_sort(list.begin(), list.end(),
                     [](const VENUE_ENTRY& a, const VENUE_ENTRY& b) { return compare_venues_by_nation(a, b) < 0; });
    std::vector<int32_t> out;
    for (const VENUE_ENTRY& v : list)
      if (v.nation_id == nation && !v.is_national) out.push_back(int32_t{v.stadium_id});
    return out;
  }
  std::unique_ptr<STADIUM_MANAGER> venues;
  int32_t league = -1;
};

}  // namespace

TEST_F(Stadiums, TheVenueListLeavesOutTheSmallGroundsOfPlayedNations) {
  ASSERT_FALSE(venues->venues.empty());
  EXPECT_EQ(+venues->venue_order, VENUES_BY_NATION);
  int small = 0;
  for (int32_t s = 0; s < db_stadium_count; ++s)
    if (db_stadiums[s].capacity < 5000 && nation_of_stadium(s) == idx::ENGLAND) ++small;
  EXPECT_GE(small, 3);
  bool england_national = false;
  for (std::size_t i = 0; i < venues->venues.size(); ++i) {
    const VENUE_ENTRY& v = venues->venues[i];
    const STADIUM* s = stadium_at(v.stadium_id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(+v.nation_id, nation_of_stadium(v.stadium_id));
    if (v.nation_id == idx::ENGLAND) {
      EXPECT_GE(+s->capacity, 5000);
    }
    if (v.is_national) {
      EXPECT_EQ(+db_nations[v.nation_id].national_stadium, +v.stadium_id);
    }
    if (v.stadium_id == db_nations[idx::ENGLAND].national_stadium) england_national = v.is_national == 1;
    if (i) {
      EXPECT_LE(compare_venues_by_nation(venues->venues[i - 1], v), 0);
    }
  }
  EXPECT_TRUE(england_national);
}

TEST_F(Stadiums, TheSuperCupAtMonacoAndTheFaCupInWalesWhileWembleyIsClosed) {
  const int32_t monaco = idx::AS_MONACO;
  ASSERT_GE(monaco, 0);
  FIXTURE cup = fixture(idx::EUROPEAN_SUPER_CUP, english[0], spanish(), date(25, 7, 2001), 6);
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_MONACO, &cup, -1), stadium_at(db_clubs[monaco].stadium));
  EXPECT_EQ(+cup.stadium_id, +db_clubs[monaco].stadium);
  EXPECT_EQ(+cup.neutral, 1);
  // With AS Monaco playing it goes to a national stadium instead.
  FIXTURE with_monaco = fixture(idx::EUROPEAN_SUPER_CUP, monaco, english[0], date(25, 7, 2001), 6);
  venues->choose_venue(VENUE_FLAG_MONACO, &with_monaco, -1);
  EXPECT_NE(+with_monaco.stadium_id, +db_clubs[monaco].stadium);
  EXPECT_EQ(+with_monaco.neutral, 1);

  // Closed on 10 October 2000, reopened on 1 July 2003 with 90000 places.
  const int32_t wembley = db_nations[idx::ENGLAND].national_stadium;
  ASSERT_GE(wembley, 0);
  ASSERT_EQ(+db_clubs[national(idx::ENGLAND)].stadium, wembley);
  venues->daily_update(date(10, 9, 2000));
  EXPECT_EQ(closed_national_stadium, wembley);
  EXPECT_EQ(+db_nations[idx::ENGLAND].national_stadium, -1);
  EXPECT_EQ(+db_clubs[national(idx::ENGLAND)].stadium, -1);
  FIXTURE final = fixture(idx::ENGLISH_FA_CUP, english[0], english[2], date(12, 4, 2001), 6);
  final.round_code = ROUND_FINAL;
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_NATIONAL, &final, -1), stadium_at(db_nations[idx::WALES].national_stadium));
  EXPECT_EQ(+final.neutral, 1);
  venues->daily_update(date(1, 6, 2003));
  EXPECT_EQ(closed_national_stadium, -1);
  EXPECT_EQ(+db_nations[idx::ENGLAND].national_stadium, wembley);
  EXPECT_EQ(+db_clubs[national(idx::ENGLAND)].stadium, wembley);
  EXPECT_EQ(+db_stadiums[wembley].capacity, 90000);
  EXPECT_EQ(+db_stadiums[wembley].seated_capacity, 90000);
  FIXTURE later = fixture(idx::ENGLISH_FA_CUP, english[0], english[2], date(12, 4, 2004), 6);
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_NATIONAL, &later, -1), stadium_at(wembley));
}

TEST_F(Stadiums, HomeMatchesAndTheirExceptions) {
  FIXTURE home = fixture(league, english[2], english[3], date(14, 2, 2001));
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_HOME, &home, -1), stadium_at(db_clubs[english[2]].stadium));
  EXPECT_EQ(+home.neutral, 0);
  EXPECT_TRUE(venues->bookings.empty());  // home grounds are not booked
  db_clubs[english[3]].stadium = -1;
  FIXTURE groundless = fixture(league, english[3], english[2], date(14, 2, 2001));
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_HOME, &groundless, -1), nullptr);
  EXPECT_EQ(+groundless.stadium_id, -1);

  // England at home before 2003 plays on the best English ground for 60000; Wembley scores
  // nothing before 2004.
  FIXTURE international = fixture(idx::FRIENDLY, national(idx::ENGLAND), national(idx::SPAIN), date(14, 2, 2002), 9);
  const STADIUM* ground = venues->choose_venue(VENUE_FLAG_HOME, &international, -1);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(nation_of_stadium(ground->id), idx::ENGLAND);
  EXPECT_NE(+ground->id, +db_nations[idx::ENGLAND].national_stadium);
  EXPECT_EQ(+international.neutral, 1);
  FIXTURE spain = fixture(idx::FRIENDLY, national(idx::SPAIN), national(idx::ENGLAND), date(14, 2, 2002), 9);
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_HOME, &spain, -1), stadium_at(db_nations[idx::SPAIN].national_stadium));
  EXPECT_EQ(+spain.neutral, 0);

  // A Finnish club in a stage of the champions cup with a small ground: Helsinki's stadium,
  // once a day.
  int32_t finnish = -1;
  for (std::size_t k = 5; k < english.size() && finnish < 0; ++k)
    if (db_stadiums[db_clubs[english[k]].stadium].capacity < 40000) finnish = english[k];
  ASSERT_GE(finnish, 0);
  db_clubs[finnish].nation = idx::FINLAND;
  const int32_t helsinki = db_nations[idx::FINLAND].national_stadium;
  FIXTURE group = fixture(idx::EUROPEAN_CHAMPIONS_CUP, finnish, spanish(), date(14, 8, 2001), 6);
  group.stage = 0;
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_HOME, &group, -1), stadium_at(helsinki));
  EXPECT_EQ(+group.neutral, 1);
  EXPECT_FALSE(venues->is_free(helsinki, group.date()));
  FIXTURE same_day = group;
  same_day.away_id = spanish(1);
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_HOME, &same_day, -1), stadium_at(db_clubs[finnish].stadium));
  FIXTURE qualifier = group;
  qualifier.stage = -1;
  qualifier.day = static_cast<int16_t>(qualifier.day + 7);
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_HOME, &qualifier, -1), stadium_at(db_clubs[finnish].stadium));

  // A given stadium, or none at all.
  FIXTURE given = fixture(idx::FRIENDLY, english[0], english[1], date(14, 2, 2001), 1);
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_GIVEN, &given, 7), stadium_at(7));
  EXPECT_EQ(+given.neutral, 1);
  EXPECT_EQ(venues->choose_venue(VENUE_FLAG_NONE, &given, 7), nullptr);
  EXPECT_EQ(+given.stadium_id, -1);
  EXPECT_EQ(+given.neutral, 1);
}

TEST_F(Stadiums, CoHostedGroupsTakeTheirRotationSlots) {
  HOST_ENTRY* euro = host_entry(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP);
  ASSERT_NE(euro, nullptr);
  euro->bids[euro->state].host = idx::GERMANY;
  euro->bids[euro->state].cohost = idx::SPAIN;
  const int16_t year = static_cast<int16_t>(euro->year);
  auto match = [&](int32_t flags, int k) {
    FIXTURE f = fixture(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, national(idx::FRANCE), national(idx::ITALY), date(14, 5, year), 6);
    f.edition_year = year;
    f.round_index = static_cast<int16_t>(k);
    venues->choose_venue(flags, &f, -1);
    return f;
  };
  const std::vector<int32_t> spain = rotation_of(idx::SPAIN);
  ASSERT_GT(spain.size(), 27u);
  // The co-host's group of slot 0: its grounds 0, 9, 18, 27 as each is booked that day.
  for (int k = 0; k < 4; ++k) {
    const FIXTURE f = match(0x80, k);
    EXPECT_EQ(+f.stadium_id, spain[static_cast<std::size_t>(9 * k)]) << k;
    EXPECT_EQ(+f.neutral, 1);
  }
  EXPECT_EQ(+match(0x200, 0).stadium_id, spain[1]);  // slot 1
  // The host's groups: its national stadium for the first, its slots for the others.
  EXPECT_EQ(+match(0x40, 0).stadium_id, +db_nations[idx::GERMANY].national_stadium);
  const std::vector<int32_t> germany = rotation_of(idx::GERMANY);
  ASSERT_GT(germany.size(), 3u);
  EXPECT_EQ(+match(0x400, 0).stadium_id, germany[1]);
  // Without group flags: the co-host's nation.
  EXPECT_EQ(nation_of_stadium(match(VENUE_FLAG_DISTANCE, 0).stadium_id), idx::SPAIN);
  // A nation without grounds of its own falls back to the other host, four slots on (every
  // European nation of the world has clubs, so a nation of another continent stands in).
  euro->bids[euro->state].cohost = idx::AFGHANISTAN;
  const std::vector<int32_t> german = rotation_of(idx::GERMANY);
  EXPECT_EQ(+match(0x80, 0).stadium_id, german[4]);
}

TEST_F(Stadiums, NeutralFixturesNeverShareAGroundOnOneDayButOceaniaQualifiersMay) {
  std::set<int32_t> used;
  for (int k = 0; k < 12; ++k) {
    FIXTURE f = fixture(idx::FRIENDLY, national(idx::ENGLAND), national(idx::ITALY), date(14, 5, 2001), 9);
    const STADIUM* s = venues->choose_venue(VENUE_FLAG_SIZE | VENUE_FLAG_DISTANCE, &f, -1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(nation_of_stadium(s->id), idx::ENGLAND);
    EXPECT_TRUE(used.insert(int32_t{s->id}).second) << k;
  }
  // A rotation slot of club matches: every ninth ground, the clubs' own left out.
  used.clear();
  for (int k = 0; k < 4; ++k) {
    FIXTURE f = fixture(idx::FRIENDLY, english[k], english[k + 1], date(15, 5, 2001), 1);
    const STADIUM* s = venues->choose_venue(0x40, &f, -1);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(+s->id, +db_clubs[english[k]].stadium);
    EXPECT_NE(+s->id, +db_clubs[english[k + 1]].stadium);
    EXPECT_TRUE(used.insert(int32_t{s->id}).second) << k;
  }
  HOST_ENTRY* oceania = host_entry(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION);
  oceania->bids[0].host = idx::SPAIN;
  oceania->bids[0].cohost = idx::GERMANY;
  std::set<int32_t> shared;
  for (int k = 0; k < 3; ++k) {
    FIXTURE f = fixture(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, national(idx::FIJI), national(idx::TONGA), date(16, 5, 2001), 6);
    venues->choose_venue(0x100, &f, -1);
    shared.insert(int32_t{f.stadium_id});
  }
  EXPECT_EQ(shared.size(), 1u);
  EXPECT_EQ(*shared.begin(), rotation_of(idx::SPAIN)[0]);
}

TEST_F(Stadiums, BookingsArePrunedEveryThirtyDays) {
  venues->book(3, date(1, 0, 2001));
  venues->book(4, date(20, 1, 2001));
  venues->book(2, date(1, 0, 2001));
  EXPECT_EQ(+venues->bookings[0].stadium_id, 2);
  EXPECT_FALSE(venues->is_free(2, date(1, 0, 2001)));
  EXPECT_TRUE(venues->is_free(2, date(2, 0, 2001)));
  venues->daily_update(date(30, 0, 2001));  // day 29: not yet
  EXPECT_EQ(venues->bookings.size(), 3u);
  venues->daily_update(date(31, 0, 2001));  // day 30
  ASSERT_EQ(venues->bookings.size(), 1u);
  EXPECT_EQ(+venues->bookings[0].stadium_id, 4);
}

TEST_F(Stadiums, TheCrowdPieces) {
  CROWD crowd{};
  EXPECT_EQ(venues->compute_crowd(nullptr, &crowd), DEFAULT_CROWD);
  const int32_t h = english[2], a = english[3];
  CLUB& home = db_clubs[h];
  CLUB& away = db_clubs[a];
  for (CLUB* c : {&home, &away}) {
    c->rivals[0] = c->rivals[1] = c->rivals[2] = -1;
    c->status_level = 0;
    c->division = league;
  }
  ASSERT_NE(city_of(stadium_of(&home)), city_of(stadium_of(&away)));
  home.reputation = 6000;  // band 12
  away.reputation = 3000;  // band 6
  home.average_attendance = 20000;
  away.average_attendance = 5000;
  db_comps[league].reputation = 18;
  const int32_t ground = home.stadium;
  db_stadiums[ground].capacity = 30000;
  // Neutral: the interest of the home side 18 x 6 / 12 / 18 = 0.5, of the away side
  // 18 x 12 / 6 / 18 = 2; each part half of the ground at most.
  FIXTURE f = fixture(league, h, a, date(14, 2, 2001));
  f.neutral = 1;
  venues->compute_crowd(&f, &crowd);
  EXPECT_EQ(+crowd.home, 10000);
  EXPECT_EQ(+crowd.away, 10000);
  EXPECT_GT(+crowd.crowd, 19950);
  EXPECT_LE(+crowd.crowd, 20000);
  // Derbies: a rival at home draws half as many again; a rival's fans 35 per cent more.
  home.rivals[1] = a;
  away.rivals[2] = h;
  db_stadiums[ground].capacity = 60000;
  venues->compute_crowd(&f, &crowd);
  EXPECT_EQ(+crowd.home, 15000);
  EXPECT_EQ(+crowd.away, 13500);
  home.rivals[1] = away.rivals[2] = -1;
  // Without a stadium: a broadcast match loses some of the away fans; the parts are limited.
  f.stadium_id = -1;
  f.neutral = 0;
  f.broadcast = 2;
  venues->compute_crowd(&f, &crowd);
  EXPECT_EQ(+crowd.home, 10500);
  EXPECT_EQ(+crowd.away, 8500);
  home.average_attendance = 200000;
  venues->compute_crowd(&f, &crowd);
  EXPECT_EQ(+crowd.home, 40000);
  // The floor of the division: a club with a status in a division of reputation 18.
  home.average_attendance = 100;
  home.status_level = 9;
  f.broadcast = 255;
  venues->compute_crowd(&f, &crowd);
  EXPECT_EQ(+crowd.home, 18000);
  db_comps[league].reputation = 4;  // at least 1000, and little above 6000
  home.average_attendance = 60000;
  home.reputation = 500;            // band 1 against 6: interest 4 x 6 / 1 / 4 = 6
  venues->compute_crowd(&f, &crowd);
  EXPECT_EQ(+crowd.home, 40000);
  home.average_attendance = 2000;   // 12000 over 6000 becomes 6000 + 1200
  venues->compute_crowd(&f, &crowd);
  EXPECT_EQ(+crowd.home, 7200);
  // Nobody at all: a handful.
  home.average_attendance = away.average_attendance = 0;
  home.status_level = 0;
  venues->compute_crowd(&f, &crowd);
  EXPECT_GE(+crowd.home, 1);
  EXPECT_LE(+crowd.home, 50);
  EXPECT_GE(+crowd.away, 1);
  EXPECT_LE(+crowd.away, 15);
}

TEST_F(Stadiums, ASmallGroundIsGivenRoomForItsClubForGood) {
  int32_t club = -1;
  for (int32_t c : english)
    if (db_stadiums[db_clubs[c].stadium].capacity == 800) club = c;
  ASSERT_GE(club, 0);
  db_clubs[club].reputation = 2400;
  FIXTURE f = fixture(league, club, english[0], date(14, 2, 2001));
  CROWD crowd{};
  venues->compute_crowd(&f, &crowd);
  EXPECT_EQ(+db_stadiums[db_clubs[club].stadium].capacity, 4000);
  EXPECT_LE(crowd.home + crowd.away, 4000);
}

TEST_F(Stadiums, TheLeagueFormOfTheHomeClubMovesItsCrowd) {
  const int32_t h = english[2], a = english[3];
  CLUB& home = db_clubs[h];
  home.rivals[0] = home.rivals[1] = home.rivals[2] = -1;
  db_clubs[a].rivals[0] = db_clubs[a].rivals[1] = db_clubs[a].rivals[2] = -1;
  home.minimum_attendance = 0;
  home.maximum_attendance = 1000000;
  home.division = league;
  db_comps[league].reputation = 15;
  db_stadiums[home.stadium].capacity = 1000000;
  TestLeague* comp = run(league);
  COMP_STATS stats(comp);
  comp->stats = &stats;
  COMP_STATS_TEAM* entry = stats.add_team(&home);
  ASSERT_NE(entry, nullptr);
  FIXTURE f = fixture(league, h, a, date(14, 2, 2001));
  CROWD before{}, after{};
  seed_random(5);
  venues->compute_crowd(&f, &before);
  entry->runs[RUN_WON].count = 7;  // seven wins: 150 x 15 more
  seed_random(5);
  venues->compute_crowd(&f, &after);
  EXPECT_EQ(after.home - before.home, 150 * 15);
  entry->runs[RUN_WON].count = 0;
  entry->runs[RUN_LOST].count = 3;  // three defeats: 25 x 15 fewer
  seed_random(5);
  venues->compute_crowd(&f, &after);
  EXPECT_EQ(before.home - after.home, 25 * 15);
  comp->stats = nullptr;
}

TEST_F(Stadiums, TravelFactors) {
  const int32_t h = english[2];
  FIXTURE f = fixture(league, h, english[3], date(14, 2, 2001));
  const CITY& home_city = db_cities[db_stadiums[db_clubs[h].stadium].city];
  EXPECT_DOUBLE_EQ(venues->travel_factor(&f, &db_clubs[h], 1.0), 1.0);  // no journey
  CLUB& visitor = db_clubs[english[3]];
  CITY& city = db_cities[db_stadiums[visitor.stadium].city];
  city.longitude = home_city.longitude;
  // Far within the nation: 5 per cent whatever the interest.
  city.latitude = home_city.latitude + 30;
  EXPECT_DOUBLE_EQ(venues->travel_factor(&f, &visitor, 1.0), 0.05);
  EXPECT_DOUBLE_EQ(venues->travel_factor(&f, &visitor, 19.0), 0.05);
  // Far from abroad: none more for the distance, 3 per cent at least, more for a big match.
  visitor.nation = idx::SPAIN;
  ASSERT_EQ(+db_nations[idx::SPAIN].nation_class, 1);
  EXPECT_DOUBLE_EQ(venues->travel_factor(&f, &visitor, 1.0), 0.03);
  EXPECT_DOUBLE_EQ(venues->travel_factor(&f, &visitor, 19.0), 0.85);
  f.kind = 10;
  EXPECT_DOUBLE_EQ(venues->travel_factor(&f, &visitor, 1.0), 0.2);
  // Near from abroad: (1 - 1.5 x 2/15) squared over (class + 1) squared.
  f.kind = 2;
  city.latitude = home_city.latitude + 1.5;
  EXPECT_NEAR(venues->travel_factor(&f, &visitor, 1.0), 0.64 / 4, 1e-12);
}

// The closure belongs to the game that made it: a new game in the same process (no temp
// file) starts with the national stadium open, and a save of it names no stadium that its
// world may lack.
TEST_F(Stadiums, ANewGameDoesNotInheritAnEarlierGamesClosure) {
  ASSERT_FALSE(std::filesystem::exists(temp.file(STADIUM_FILE)));
  closed_national_stadium = db_nations[idx::ENGLAND].national_stadium;
  STADIUM_MANAGER fresh;
  EXPECT_EQ(closed_national_stadium, -1);
}

TEST_F(Stadiums, TheTempFileComesBackAndABadOneGivesAFreshList) {
  venues->book(5, date(3, 3, 2001));
  closed_national_stadium = db_nations[idx::ENGLAND].national_stadium;
  ASSERT_TRUE(venues->save_to_disk());
  closed_national_stadium = -1;
  STADIUM_MANAGER again;
  EXPECT_EQ(again.bookings.size(), 1u);
  EXPECT_EQ(again.venues.size(), venues->venues.size());
  EXPECT_EQ(closed_national_stadium, +db_nations[idx::ENGLAND].national_stadium);
  EXPECT_EQ(+again.venue_order, +venues->venue_order);
  // An older save has no closed stadium.
  closed_national_stadium = -1;
  save_version_id = -253992;
  STADIUM_MANAGER old;
  EXPECT_EQ(closed_national_stadium, -1);
  EXPECT_EQ(old.bookings.size(), 1u);
  save_version_id = CURRENT_SAVE_VERSION;

  auto spoil = [&](long offset, int32_t value) {
    ASSERT_TRUE(venues->save_to_disk());
    std::FILE* f = std::fopen(temp.file(STADIUM_FILE).c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, offset, SEEK_SET);
    std::fwrite(&value, 4, 1, f);
    std::fclose(f);
  };
  struct Case {
    const char* what;
    long offset;
    int32_t value;
  };
  const long venues_at = 8 + 12;
  const Case cases[] = {{"a count above its capacity", 4, 1000},
                        {"a capacity beyond the limit", 0, STADIUM_LIST_MAX + 1},
                        {"a negative count", 4, -1},
                        {"a booking of no stadium", 8, db_stadium_count},
                        {"a venue count above its capacity", venues_at + 4, 1 << 19},
                        {"a venue of no stadium", venues_at + 9 + 12, db_stadium_count + 7}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    spoil(k.offset, k.value);
    BoxRecorder boxes;
    STADIUM_MANAGER fresh;
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_TRUE(fresh.bookings.empty());
    EXPECT_EQ(fresh.venues.size(), venues->venues.size());
  }
  ASSERT_TRUE(venues->save_to_disk());
  std::filesystem::resize_file(temp.file(STADIUM_FILE), 30);
  BoxRecorder boxes;
  STADIUM_MANAGER fresh;
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(fresh.venues.empty());
}
