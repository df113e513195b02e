// The world's fields on the scales their readers compare them with: every built world loads
// within them with a real world's spread, and a world with a value off its scale is refused
// with the record and field named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "database/db_links.h"
#include "database/world_scales.h"
#include "world_fixture.h"

namespace {

class WorldScales : public WorldTest, public ::testing::WithParamInterface<const char*> {};

const CLUB* club_named(const char* name) {
  for (int32_t c = 0; c < db_club_count; ++c)
    if (std::strncmp(db_clubs[c].long_name, name, sizeof db_clubs[c].long_name) == 0) return &db_clubs[c];
  return nullptr;
}

}  // namespace

TEST_P(WorldScales, EveryFieldLiesWithinItsScale) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/" + GetParam()), 1) << database_load_error();
  std::string why;
  EXPECT_TRUE(check_world_scales(why)) << why;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    SCOPED_TRACE(db_nations[n].name);
    EXPECT_GE(nation_level(db_nations[n]), 1);
    EXPECT_LE(+db_nations[n].reputation, NATION_REPUTATION_MAX);
    // A first national team stands as high as its nation.
    EXPECT_EQ(+db_clubs[first_national_team_index(n)].reputation, +db_nations[n].reputation);
  }
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    SCOPED_TRACE(club.long_name);
    EXPECT_GE(+club.reputation, 1);
    EXPECT_GT(+club.starting_cash, 0);
    EXPECT_LT(1.0 * club.starting_cash, 1.5 * club.reputation * club.reputation);
    // The crowds fit the ground.
    const STADIUM* ground = stadium_at(club.stadium);
    ASSERT_NE(ground, nullptr);
    EXPECT_GT(+club.minimum_attendance, 0);
    EXPECT_LE(+club.minimum_attendance, +club.average_attendance);
    EXPECT_LE(+club.average_attendance, +club.maximum_attendance);
    EXPECT_LE(+club.maximum_attendance, +ground->capacity);
  }
  for (int32_t i = 0; i < db_comp_count; ++i) EXPECT_LE(+db_comps[i].reputation, 20) << db_comps[i].name;
  // Weekly wages in the base unit, at most what the richest side pays its manager: the
  // world's people, before the seats and the spare records the loader adds.
  const int32_t world_people = db_staff_count - (HUMAN_SEATS - db_human_records) - (db_index_flag == 0 ? VIRTUAL_PEOPLE : 0);
  for (int32_t s = 0; s < world_people - db_human_records; ++s) {
    EXPECT_GE(+db_staff[s].wage, 50) << s;
    EXPECT_LE(+db_staff[s].wage, 70000) << s;
  }
  // The European coefficient of a season and the world ranking's start in their real ranges:
  // up to some 20 points a season, a start of 0..80 ranking points (the value / 35).
  for (int32_t n = 0; n < db_nation_count; ++n) {
    SCOPED_TRACE(db_nations[n].name);
    for (int k = 0; k + 1 < NATION_COEFFICIENT_SEASONS; ++k) {
      const double value = db_nations[n].coefficient_values[k];  // packed: read, never bound
      EXPECT_GE(value, 0.0);
      EXPECT_LE(value, 20.0);
    }
    const double last = db_nations[n].coefficient_values[NATION_COEFFICIENT_SEASONS - 1], ranking = db_nations[n].ranking_value;
    EXPECT_EQ(last, 0.0);
    EXPECT_GT(ranking, 0.0);
    EXPECT_LE(db_nations[n].ranking_value / 35, 80.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Built, WorldScales, ::testing::Values("tiny", "keys", "england", "full"));

TEST_F(WorldTest, TheSpreadsOfARealWorld) {
  ASSERT_EQ(load(KV_ENGLAND_WORLD), 1) << database_load_error();
  // Every division's clubs stand above those of the division below.
  const int32_t divisions[] = {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION, idx::ENGLISH_SECOND_DIVISION,
                               idx::ENGLISH_THIRD_DIVISION, idx::ENGLISH_CONFERENCE, idx::A_LOWER_DIVISION};
  auto range_of = [](int32_t division) {
    int lo = 100000, hi = -1;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == division) lo = std::min<int>(lo, db_clubs[c].reputation), hi = std::max<int>(hi, db_clubs[c].reputation);
    return std::pair{lo, hi};
  };
  for (int k = 0; k + 1 < 6; ++k) {
    EXPECT_GT(range_of(divisions[k]).first, range_of(divisions[k + 1]).second) << k;
    EXPECT_GT(+comp_at(divisions[k])->reputation, +comp_at(divisions[k + 1])->reputation) << k;
  }
  // A top club's money as a real one's in the base unit: some 10 to 40 million in hand and
  // a yearly wage bill of 15 to 60 million.
  const CLUB* top = club_named("Manchester United");
  ASSERT_NE(top, nullptr);
  EXPECT_GE(+top->starting_cash, 10000000);
  EXPECT_LE(+top->starting_cash, 40000000);
  int64_t weekly = 0;
  for (int32_t s = 0; s < db_staff_count; ++s)
    if (db_staff[s].club == top->id) weekly += db_staff[s].wage;
  EXPECT_GE(weekly * 52, 15000000);
  EXPECT_LE(weekly * 52, 60000000);
  // A lower-division club has far less of both.
  const CLUB* small = club_named("Merthyr Tydfil");
  ASSERT_NE(small, nullptr);
  EXPECT_LT(small->starting_cash * 100LL, +top->starting_cash);
  // Each division's yearly wage bill, on average, as a real one's: the Premier Division's
  // tens of millions down to the Conference's few hundred thousand.
  struct Bill {
    int32_t division;
    int64_t lo, hi;
  } bills[] = {{idx::ENGLISH_PREMIER_DIVISION, 12000000, 40000000}, {idx::ENGLISH_FIRST_DIVISION, 3000000, 12000000},
               {idx::ENGLISH_SECOND_DIVISION, 1000000, 5000000},    {idx::ENGLISH_THIRD_DIVISION, 400000, 2000000},
               {idx::ENGLISH_CONFERENCE, 100000, 1000000}};
  std::vector<int64_t> yearly(static_cast<std::size_t>(db_club_count), 0);
  for (int32_t s = 0; s < db_staff_count; ++s)
    if (db_staff[s].club >= 0 && db_staff[s].club < db_club_count) yearly[db_staff[s].club] += 52LL * db_staff[s].wage;
  for (const Bill& b : bills) {
    int64_t sum = 0, clubs = 0;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == b.division) sum += yearly[c], ++clubs;
    ASSERT_GT(clubs, 0);
    EXPECT_GE(sum / clubs, b.lo) << comp_at(b.division)->name;
    EXPECT_LE(sum / clubs, b.hi) << comp_at(b.division)->name;
  }
  // A player of no club asks what a club of his standing pays: the better known half of them
  // more than the rest.
  std::vector<std::pair<int, int32_t>> free_agents;
  for (int32_t s = 0; s < db_staff_count; ++s)
    if (db_staff[s].club < 0 && db_staff[s].player_data >= 0)
      free_agents.push_back({+db_players[db_staff[s].player_data].current_reputation, +db_staff[s].wage});
  ASSERT_GE(free_agents.size(), 20u);
  std::sort(free_agents.begin(), free_agents.end());
  int64_t lower = 0, upper = 0;
  const std::size_t half = free_agents.size() / 2;
  for (std::size_t k = 0; k < free_agents.size(); ++k) (k < half ? lower : upper) += free_agents[k].second;
  EXPECT_GT(upper, 2 * lower);
  // A big nation stands above a small one, and the thresholds its readers use divide them.
  EXPECT_GT(+nation_at(idx::ENGLAND)->reputation, 3500);
  EXPECT_GT(+nation_at(idx::ENGLAND)->reputation, +nation_at(idx::WALES)->reputation);
  EXPECT_LE(+nation_at(idx::NORTHERN_IRELAND)->reputation, 3500);
}

TEST_F(WorldTest, AValueOffItsScaleIsRefusedByRecordAndField) {
  struct Case {
    const char* what;
    void (*spoil)();
    const char* error;
  } cases[] = {
      {"nation", [] { db_nations[0].reputation = 12000; }, "NATION 0 ("},
      {"club", [] { db_clubs[1].reputation = -5; }, "CLUB 1 ("},
      {"cash", [] { db_clubs[2].starting_cash = 2000000000; }, "): starting cash 2000000000 outside"},
      {"competition", [] { db_comps[0].reputation = 500; }, "COMP_RECORD 0 ("},
      {"ground", [] { db_stadiums[0].seated_capacity = db_stadiums[0].capacity + 1; }, "): seated capacity"},
      {"wage", [] { db_staff[3].wage = -20; }, "STAFF 3: wage -20 outside 0..1000000"},
  };
  const std::string world = built_world(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(load(world), 1) << database_load_error();
    c.spoil();
    const std::string saved = dir.path() + "/" + c.what;
    std::filesystem::create_directories(saved);
    ASSERT_EQ(save_database_files(saved.c_str(), 1), 1);
    free_world_database();
    EXPECT_EQ(load(saved), 0);
    EXPECT_NE(std::string(database_load_error()).find(c.error), std::string::npos) << database_load_error();
    free_world_database();
  }
}
