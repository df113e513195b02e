// The keys world's past results: five seasons of the well-known cups and championships,
// with a club that won three of them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "comp/comp_stats.h"
#include "comp_world.h"
#include "database/world_fixture.h"

namespace {

// Loads the world alone, without the key-nation table, since the tests read nothing but the
// database's history records and the statistics built from them.
class KeysHistory : public WorldTest {
 protected:
  void SetUp() override { ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error(); }
  // Maps each season to the club in the first place of its history record. A second record for the
  // same season would replace the first without a sign.
  std::map<int, int32_t> winners_of(int32_t comp) {
    std::map<int, int32_t> out;
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == comp) out[db_comp_history[i].season] = db_comp_history[i].clubs[0];
    return out;
  }
};

}  // namespace

TEST_F(KeysHistory, FiveSeasonsOfTheWellKnownCompetitionsWithRepeatWinners) {
  for (int32_t comp : {idx::ENGLISH_FA_CUP, idx::ENGLISH_LEAGUE_CUP, idx::ENGLISH_CHARITY_SHIELD, idx::SCOTTISH_CUP, idx::SPANISH_CUP,
                       idx::FRENCH_CUP, idx::GERMAN_CUP, idx::PORTUGUESE_CUP, idx::BRAZILIAN_CUP, idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP,
                       idx::EUROPEAN_CHAMPIONS_CUP, idx::EUROPEAN_CUP_WINNERS_CUP, idx::UEFA_CUP, idx::EUROPEAN_SUPER_CUP,
                       idx::SOUTH_AMERICAN_COPA_LIBERTADORES}) {
    SCOPED_TRACE(comp_at(comp)->name);
    const std::map<int, int32_t> seasons = winners_of(comp);
    // Five distinct seasons with 1995 as the lowest and 1999 as the highest leave no gap. The size
    // is asserted first because begin() and at(1999) below need those entries.
    ASSERT_EQ(seasons.size(), 5u);
    EXPECT_EQ(+seasons.begin()->first, 1995);
    EXPECT_EQ(+seasons.rbegin()->first, 1999);
    // The statistics are built from a competition object, so an empty league stands in for the
    // real one. It is declared first and so outlives stats, which is given its address.
    TestLeague holder(comp, 0);
    COMP_STATS stats(&holder);
    EXPECT_EQ(+stats.all_time.most_titles.titles, 3);
    // The winner of 1999 has to be the club with the three titles.
    EXPECT_EQ(+stats.all_time.most_titles.club, seasons.at(1999));
    const CLUB* winner = club_at(seasons.at(1999));
    ASSERT_NE(winner, nullptr);
    const COMP_RECORD* record = comp_at(comp);
    // International competitions have a negative nation and are left out here; their winners are
    // checked by continent after the loop.
    if (record->nation >= 0) {
      EXPECT_EQ(+winner->nation, +record->nation);
    }
  }
  // The European cups go to European clubs, the Copa Libertadores to South American ones.
  EXPECT_EQ(+nation_at(club_at(winners_of(idx::UEFA_CUP).at(1997))->nation)->continent, idx::EUROPE);
  EXPECT_EQ(+nation_at(club_at(winners_of(idx::SOUTH_AMERICAN_COPA_LIBERTADORES).at(1997))->nation)->continent,
            idx::SOUTH_AMERICA);
}

// The spare records are the last SPARE_COMP_RECORDS of the competition table, so a history record
// may refer only to an index below them.
TEST_F(KeysHistory, TheSpareRecordsStayWithoutResults) {
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    EXPECT_LT(+db_comp_history[i].comp, db_comp_count - SPARE_COMP_RECORDS);
  EXPECT_EQ(db_extra_comp_records, SPARE_COMP_RECORDS);
}
