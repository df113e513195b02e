// The full world: the England world with the Scottish and Welsh pyramids, whose clubs,
// last season's places and finals fit where every club plays now.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "database/db_links.h"
#include "world_fixture.h"

namespace {

class FullWorld : public WorldTest {
 protected:
  void SetUp() override { ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/full"), 1) << database_load_error(); }

  static std::vector<int32_t> clubs_of(int32_t comp, int32_t nation) {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == comp && db_clubs[c].nation == nation) out.push_back(c);
    return out;
  }
  static const COMP_HISTORY* history(int32_t comp, int season) {
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == comp && db_comp_history[i].season == season) return &db_comp_history[i];
    return nullptr;
  }
};

}  // namespace

TEST_F(FullWorld, ScotlandAndWalesPlayTheirPyramidsWithSquadsAndLastSeasonsPlaces) {
  EXPECT_TRUE(missing_keys.empty()) << missing_keys.size() << " missing, the first " << missing_keys[0];
  struct Level {
    const int32_t* comp;
    const int32_t* nation;
    int clubs;
    int last_size;  // clubs of last season's table
  } levels[] = {
      {&idx::SCOTTISH_PREMIER_DIVISION, &idx::SCOTLAND, 12, 10}, {&idx::SCOTTISH_FIRST_DIVISION, &idx::SCOTLAND, 10, 10},
      {&idx::SCOTTISH_SECOND_DIVISION, &idx::SCOTLAND, 10, 10},  {&idx::SCOTTISH_THIRD_DIVISION, &idx::SCOTLAND, 10, 10},
      {&idx::A_LOWER_DIVISION, &idx::SCOTLAND, 12, 0},           {&idx::WELSH_PREMIER_DIVISION, &idx::WALES, 18, 18},
      {&idx::WELSH_LOWER_DIVISION, &idx::WALES, 16, 0},
  };
  for (const Level& level : levels) {
    SCOPED_TRACE(comp_at(*level.comp)->name);
    const std::vector<int32_t> clubs = clubs_of(*level.comp, *level.nation);
    EXPECT_EQ(static_cast<int>(clubs.size()), level.clubs);
    for (int32_t c : clubs) {
      const CLUB& club = db_clubs[c];
      EXPECT_GE(+club.manager, 0) << club.long_name;
      EXPECT_GE(+club.squad[21], 0) << club.long_name << ": a squad of 22";
      EXPECT_NE(stadium_of(&club), nullptr);
    }
    if (!level.last_size) continue;
    // Last season's table is whole: one club in each place.
    std::map<int, int> places;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].previous_division == *level.comp) ++places[+db_clubs[c].last_position];
    EXPECT_EQ(static_cast<int>(places.size()), level.last_size);
    for (const auto& [place, count] : places) EXPECT_EQ(count, 1) << place;
    ASSERT_NE(history(*level.comp, 1999), nullptr);
  }
  // The Glasgow clubs lead the premier division; the two newcomers came from the pool.
  EXPECT_EQ(+club_at(idx::GLASGOW_CELTIC)->division, idx::SCOTTISH_PREMIER_DIVISION);
  EXPECT_EQ(+club_at(idx::GLASGOW_RANGERS)->division, idx::SCOTTISH_PREMIER_DIVISION);
  for (const int32_t* newcomer : {&idx::ELGIN_CITY, &idx::PETERHEAD}) {
    EXPECT_EQ(+club_at(*newcomer)->division, idx::SCOTTISH_THIRD_DIVISION);
    EXPECT_EQ(+club_at(*newcomer)->previous_division, idx::A_LOWER_DIVISION);
  }
  EXPECT_NE(+db_nations[idx::SCOTLAND].activity, 0);
  EXPECT_NE(+db_nations[idx::WALES].activity, 0);
}

TEST_F(FullWorld, CupsHaveLastSeasonsFinalistsAndTheCapitalsTheirNationalStadiums) {
  for (const int32_t* cup : {&idx::SCOTTISH_CUP, &idx::SCOTTISH_LEAGUE_CUP, &idx::SCOTTISH_LEAGUE_CHALLENGE_CUP, &idx::WELSH_CUP}) {
    const COMP_HISTORY* h = history(*cup, 1999);
    ASSERT_NE(h, nullptr) << comp_at(*cup)->name;
    EXPECT_GE(+h->clubs[0], 0);
    EXPECT_GE(+h->clubs[1], 0);
  }
  // The Welsh cup's winner plays in the Welsh league.
  const int32_t winner = history(idx::WELSH_CUP, 1999)->clubs[0];
  EXPECT_EQ(+db_clubs[winner].nation, idx::WALES);
  for (const char* capital : {"Edinburgh", "Cardiff"}) {
    const NATION& nation = db_nations[std::string(capital) == "Cardiff" ? idx::WALES : idx::SCOTLAND];
    const STADIUM* national = stadium_at(nation.national_stadium);
    ASSERT_NE(national, nullptr) << capital;
    EXPECT_EQ(+national->city, +nation.capital);
    EXPECT_STREQ(city_at(nation.capital)->name, capital);
  }
}

// The game's data folder holds the full world, so that a new game of the default data can
// run every nation whose competitions are built.
TEST(FullWorldShipped, IsTheWorldOfTheDataFolder) {
  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const char* name : {"index.dat", "db_clubs.dat", "db_staff.dat", "euro.cfg"}) {
    const std::string shipped = bytes(std::string(KV_TEST_DATA) + "/" + name);
    EXPECT_FALSE(shipped.empty()) << name;
    EXPECT_EQ(shipped, bytes(std::string(KV_BUILT_WORLDS) + "/full/" + name)) << name;
  }
}
