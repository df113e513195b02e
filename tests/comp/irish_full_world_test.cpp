// The full world's Irish and Northern Irish pyramids: the divisions, leagues and group
// links the competitions need, and all twelve competitions built on them without a report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comp/cups/ire_chal_cup.h"
#include "comp/cups/ire_lge_cup.h"
#include "comp/cups/ire_pres_cup.h"
#include "comp/cups/ire_super_cup.h"
#include "comp/cups/nir_charity.h"
#include "comp/cups/nir_cup.h"
#include "comp/cups/nir_gold_cup.h"
#include "comp/cups/nir_lge_cup.h"
#include "comp/leagues/ire_first.h"
#include "comp/leagues/ire_prm.h"
#include "comp/leagues/nir_first.h"
#include "comp/leagues/nir_prm.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {

// Each test loads a fresh copy of the world into the global tables and frees it again afterwards,
// so no test sees another's changes. One test counts clubs straight from those tables; the other
// constructs competition objects on the loaded records and checks that they come out complete. The
// fixture's vector doubles as the global array of running competitions, indexed by competition
// record, and owns whatever a test makes.
class IrishFullWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed load ends SetUp here and skips the test body, but TearDown still runs; the registry
    // is then empty and its loop does nothing.
    ASSERT_EQ(load_world_database((std::string(KV_BUILT_WORLDS) + "/full").c_str()), 1);
    current_date.set(170, 2000);
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    // The global points into the vector's own buffer, so the registry must not be resized while a
    // test runs.
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
  }
  void TearDown() override {
    // Competitions go before the database is freed, because they were constructed on its records.
    for (COMP*& c : registry) {
      delete c;
      c = nullptr;
    }
    running_competitions = nullptr;
    running_competition_count = 0;
    free_world_database();
    reset_index_globals();
    current_date = DATE();
  }
  // Call this once per record: the slot is overwritten without deleting an earlier object. The
  // returned pointer is borrowed from the registry.
  template <class T>
  T* make(int32_t record) {
    T* comp = new T(2000, comp_at(record));
    registry[static_cast<std::size_t>(record)] = comp;
    return comp;
  }
  // A group of -2 means any group. NO_LINK cannot serve for that, since callers also pass it to
  // count clubs without a group.
  static int count(int32_t division, int32_t nation, int32_t group = -2) {
    int n = 0;
    // National clubs are left out by stopping short of the table's end by their number.
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      n += db_clubs[c].division == division && db_clubs[c].nation == nation && (group == -2 || db_clubs[c].group == group);
    return n;
  }
  std::vector<COMP*> registry;
};

TEST_F(IrishFullWorld, ThePyramidsHoldTheClubsTheCompetitionsNeed) {
  struct Level {
    const int32_t* comp;
    const int32_t* nation;
    // Both bounds are inclusive, so 12, 12 demands exactly twelve clubs.
    int at_least, at_most;
  } levels[] = {
      {&idx::IRISH_PREMIER_DIVISION, &idx::REPUBLIC_OF_IRELAND, 12, 12},
      {&idx::IRISH_FIRST_DIVISION, &idx::REPUBLIC_OF_IRELAND, 10, 10},
      {&idx::IRISH_MUNSTER_SENIOR_LEAGUE, &idx::REPUBLIC_OF_IRELAND, 5, 200},
      {&idx::IRISH_LEINSTER_SENIOR_LEAGUE, &idx::REPUBLIC_OF_IRELAND, 5, 200},
      {&idx::IRISH_ULSTER_SENIOR_LEAGUE, &idx::REPUBLIC_OF_IRELAND, 5, 200},
      {&idx::IRISH_CONNACHT_SENIOR_LEAGUE, &idx::REPUBLIC_OF_IRELAND, 5, 200},
      {&idx::NORTHERN_IRELAND_PREMIER_DIVISION, &idx::NORTHERN_IRELAND, 10, 10},
      {&idx::NORTHERN_IRELAND_FIRST_DIVISION, &idx::NORTHERN_IRELAND, 10, 10},
      {&idx::NORTHERN_IRELAND_LOWER_DIVISION, &idx::NORTHERN_IRELAND, 12, 30},
  };
  for (const Level& l : levels) {
    const int n = count(*l.comp, *l.nation);
    EXPECT_GE(n, l.at_least) << comp_at(*l.comp)->name;
    EXPECT_LE(n, l.at_most) << comp_at(*l.comp)->name;
  }
  const int32_t groups[6] = {idx::IRISH_GROUP_A, idx::IRISH_GROUP_B, idx::IRISH_GROUP_C, idx::IRISH_GROUP_D, idx::IRISH_GROUP_E, idx::IRISH_GROUP_F};
  // The sizes add up to 22, the 12 premier and 10 first division clubs together, so no club of
  // either division may lack one of these groups.
  const int sizes[6] = {3, 4, 3, 4, 4, 4};
  for (int g = 0; g < 6; ++g)
    EXPECT_EQ(count(idx::IRISH_PREMIER_DIVISION, idx::REPUBLIC_OF_IRELAND, groups[g]) +
                  count(idx::IRISH_FIRST_DIVISION, idx::REPUBLIC_OF_IRELAND, groups[g]),
              sizes[g])
        << g;
  for (int32_t league : {idx::IRISH_MUNSTER_SENIOR_LEAGUE, idx::IRISH_LEINSTER_SENIOR_LEAGUE})
    EXPECT_GE(count(league, idx::REPUBLIC_OF_IRELAND, NO_LINK), 5);
  // The unary plus hands the macro a plain value instead of a reference to the record's field.
  EXPECT_NE(+db_nations[idx::REPUBLIC_OF_IRELAND].activity, 0);
  EXPECT_NE(+db_nations[idx::NORTHERN_IRELAND].activity, 0);
  EXPECT_NE(stadium_at(db_nations[idx::REPUBLIC_OF_IRELAND].national_stadium), nullptr);
  EXPECT_NE(stadium_at(db_nations[idx::NORTHERN_IRELAND].national_stadium), nullptr);
}

TEST_F(IrishFullWorld, AllTwelveCompetitionsAreBuiltWithoutAReport) {
  // The recorder has to exist before the first competition is made, so that it can catch boxes
  // raised during construction.
  BoxRecorder boxes;
  std::vector<ENG_LEAGUE*> leagues = {make<IRE_PRM>(idx::IRISH_PREMIER_DIVISION), make<IRE_FIRST>(idx::IRISH_FIRST_DIVISION),
                                      make<NIR_PRM>(idx::NORTHERN_IRELAND_PREMIER_DIVISION),
                                      make<NIR_FIRST>(idx::NORTHERN_IRELAND_FIRST_DIVISION)};
  std::vector<ENG_CUP*> cups = {
      make<IRE_CHAL_CUP>(idx::IRISH_SENIOR_CHALLENGE_CUP),      make<IRE_LGE_CUP>(idx::IRISH_LEAGUE_CUP),
      make<IRE_SUPER_CUP>(idx::IRISH_SUPER_CUP),                make<IRE_PRES_CUP>(idx::IRISH_PRESIDENTS_CUP),
      make<NIR_CUP>(idx::NORTHERN_IRISH_CUP),                   make<NIR_LGE_CUP>(idx::NORTHERN_IRISH_LEAGUE_CUP),
      make<NIR_GOLD_CUP>(idx::NORTHERN_IRISH_GOLD_CUP),         make<NIR_CHARITY>(idx::NORTHERN_IRISH_CHARITY_SHIELD)};
  // The condition keeps texts() from being indexed when nothing was recorded.
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  for (ENG_LEAGUE* l : leagues) EXPECT_TRUE(l->complete) << l->rules.source;
  // Matched to cups by position: 42 is for the Irish challenge cup, the last 2 for the charity
  // shield. Reordering one list means reordering the other.
  const int teams[8] = {42, 24, 4, 2, 32, 20, 20, 2};
  for (std::size_t i = 0; i < cups.size(); ++i) {
    EXPECT_TRUE(cups[i]->complete) << cups[i]->source;
    EXPECT_EQ(+cups[i]->team_count, teams[i]) << cups[i]->source;
  }
}

}  // namespace
