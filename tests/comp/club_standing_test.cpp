// A club's reputation for a person beside its division's: a division that is not running
// answers the club's own, and a running one that lacks the club says so in its box.
#include <gtest/gtest.h>

#include <memory>

#include "comp/club_standing.h"
#include "comp/comp_stats.h"
#include "comp_world.h"

namespace {

class ClubStanding : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    comp_record(kLeague)->reputation = 20;  // 10,000 against the clubs' 3,000
    for (int c = 0; c < 6; ++c) club(c)->reputation = 3000;
    league = std::make_unique<TestLeague>(kLeague, 2);  // clubs 0 and 1 of the six
    enter(league.get());
  }
  void TearDown() override {
    league->stats = nullptr;
    stats.reset();
    league.reset();
    CompWorld::TearDown();
  }
  std::unique_ptr<TestLeague> league;
  std::unique_ptr<COMP_STATS> stats;
};

// A league the world could not fill never kept statistics: its clubs stand by their own.
TEST_F(ClubStanding, ADivisionWithoutStatisticsAnswersTheClubsOwnWithoutABox) {
  BoxRecorder boxes;
  EXPECT_EQ(club_reputation_for_person(club(0), nullptr), 3000);
  EXPECT_EQ(club_reputation_for_person(club(2), nullptr), 3000);
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(ClubStanding, AClubMissingFromARunningDivisionsStatisticsNamesItInTheBox) {
  stats = std::make_unique<COMP_STATS>(league.get());
  league->stats = stats.get();
  ASSERT_NE(stats->add_team(club(0)), nullptr);
  BoxRecorder boxes;
  EXPECT_NE(club_reputation_for_person(club(0), nullptr), 0);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(club_reputation_for_person(club(2), nullptr), 0);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("Database.cpp 20130 (No comp stats for "), std::string::npos) << boxes.texts()[0];
}

}  // namespace
