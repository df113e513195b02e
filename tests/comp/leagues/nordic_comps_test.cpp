// The Danish and Finnish competitions on the world of Denmark and Finland: the Danish
// spring halves by the edition year's parity, the season change down the chain and through
// the pool with the clubs' status, the qualification league folded into the pool, the cup's
// 92 places; the Finnish sections split by latitude, the championship group's bonus, the
// relegation play-off with its lower clubs, the four promoted from the pool, the checked
// read of those four, the missing play-offs of a short pool and the cup's entry rounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "comp/cup_stage.h"
#include "comp/cups/den_cup.h"
#include "comp/cups/fin_cup.h"
#include "comp/leagues/den_first.h"
#include "comp/leagues/den_prm.h"
#include "comp/leagues/den_second.h"
#include "comp/leagues/fin_first.h"
#include "comp/leagues/fin_prm.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class NordicComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "nordic_balkan"; }
  void make_danish(int16_t year = 2000) {
    prm = make<DEN_PRM>(idx::DANISH_PREMIER_DIVISION, year);
    first = make<DEN_FIRST>(idx::DANISH_FIRST_DIVISION, year);
    second = make<DEN_SECOND>(idx::DANISH_SECOND_DIVISION, year);
  }
  void make_finnish() {
    fin_prm = make<FIN_PRM>(idx::FINNISH_PREMIER_DIVISION);
    fin_first = make<FIN_FIRST>(idx::FINNISH_FIRST_DIVISION);
  }
  // The groups played out: the championship group's winner and play-off place, each
  // relegation section's play-off place and last two.
  void finish_groups() {
    for (int32_t s = FIN_CHAMPIONSHIP_GROUP; s <= FIN_SOUTH_RELEGATION; ++s) {
      LEAGUE* t = as_league_comp(fin_first->get_stage(s));
      ASSERT_NE(t, nullptr);
      play_out(t);
      if (s == FIN_CHAMPIONSHIP_GROUP) finish(t, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTION_PLAYOFF}});
      else finish(t, {{3, ROW_RELEGATION_PLAYOFF}, {4, ROW_RELEGATED}, {5, ROW_RELEGATED}});
    }
  }
  static int count_in(int32_t division, int32_t nation = -1) { return static_cast<int>(clubs_of(division, nation).size()); }

  DEN_PRM* prm = nullptr;
  DEN_FIRST* first = nullptr;
  DEN_SECOND* second = nullptr;
  FIN_PRM* fin_prm = nullptr;
  FIN_FIRST* fin_first = nullptr;
};

TEST_F(NordicComps, TheDanishSpringHalvesFollowTheEditionYearsParity) {
  BoxRecorder boxes;
  struct Case {
    int16_t year;
    int32_t record;
    int round;  // from 0
    int day, month, weekday;
  };
  const Case cases[] = {
      // Even editions play the spring from mid or late March to June, odd ones to May.
      {2000, idx::DANISH_PREMIER_DIVISION, 18, 15, 2, 6}, {2000, idx::DANISH_PREMIER_DIVISION, 29, 28, 4, 2},
      {2000, idx::DANISH_PREMIER_DIVISION, 32, 14, 5, 6}, {2001, idx::DANISH_PREMIER_DIVISION, 18, 1, 2, 6},
      {2001, idx::DANISH_PREMIER_DIVISION, 19, 4, 2, 2},  {2001, idx::DANISH_PREMIER_DIVISION, 21, 11, 2, 2},
      {2001, idx::DANISH_PREMIER_DIVISION, 32, 24, 4, 6}, {2000, idx::DANISH_FIRST_DIVISION, 15, 15, 2, 6},
      {2001, idx::DANISH_FIRST_DIVISION, 15, 4, 2, 2},    {2000, idx::DANISH_SECOND_DIVISION, 15, 29, 2, 6},
      {2001, idx::DANISH_SECOND_DIVISION, 15, 15, 2, 6},  {2001, idx::DANISH_SECOND_DIVISION, 29, 31, 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << " " << c.record << " round " << c.round + 1);
    make_danish(c.year);
    LEAGUE* league = nat_division(c.record);
    ASSERT_NE(league, nullptr);
    const DATE d = league->round_date(c.round);
    // The date snaps to its weekday within three days.
    const DATE wanted(c.day, c.month, c.year + 1, c.weekday);
    EXPECT_TRUE(d.same_day_as(wanted)) << d.get_day_of_month() << "/" << d.get_month() + 1 << "/" << d.get_year();
    EXPECT_EQ(d.get_weekday(), c.weekday);
    EXPECT_EQ(int{league->calendar[static_cast<std::size_t>(c.round)].time_slot}, c.weekday == 2 ? 2 : 1);
  }
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(NordicComps, TheQualificationLeaguePlaysInThePoolAtEveryConstruction) {
  const int kval = count_in(idx::DANISH_KVALIFIKATIONSRAKKEN);
  ASSERT_GT(kval, 0);
  const int pool = count_in(idx::A_LOWER_DIVISION, idx::DENMARK);
  make_danish();
  EXPECT_EQ(count_in(idx::DANISH_KVALIFIKATIONSRAKKEN), 0);
  EXPECT_EQ(count_in(idx::A_LOWER_DIVISION, idx::DENMARK), pool + kval);
  // A restored game's construction moves nothing further.
  EXPECT_EQ(DEN_PRM::fold_qualification_league(), 0);
  make_danish();
  EXPECT_EQ(count_in(idx::A_LOWER_DIVISION, idx::DENMARK), pool + kval);
}

TEST_F(NordicComps, TheDanishSeasonChangeMovesTwoThreeAndFourAndSetsTheStatus) {
  BoxRecorder boxes;
  seed_random(11);
  make_danish();
  for (LEAGUE* l : {static_cast<LEAGUE*>(prm), static_cast<LEAGUE*>(first), static_cast<LEAGUE*>(second)}) play_out(l);
  finish(prm, {{1, ROW_CHAMPIONS}, {11, ROW_RELEGATED}, {12, ROW_RELEGATED}});
  finish(first, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {14, ROW_RELEGATED}, {15, ROW_RELEGATED}, {16, ROW_RELEGATED}});
  finish(second, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {13, ROW_RELEGATED}, {14, ROW_RELEGATED},
                  {15, ROW_RELEGATED}, {16, ROW_RELEGATED}});
  // The status follows last season: a semi-professional first division club that stays up
  // turns professional, a professional club relegated from the second division turns
  // semi-professional and an amateur one stays amateur.
  CLUB* staying = club_at(at(first, 8));
  CLUB* pro_down = club_at(at(second, 15));
  CLUB* amateur_down = club_at(at(second, 16));
  staying->status = CLUB_SEMI_PROFESSIONAL;
  pro_down->status = CLUB_PROFESSIONAL;
  amateur_down->status = 3;
  const std::vector<int32_t> prm_down{at(prm, 11), at(prm, 12)}, first_up{at(first, 1), at(first, 2)};
  const std::vector<int32_t> first_down{at(first, 14), at(first, 15), at(first, 16)};
  const std::vector<int32_t> second_up{at(second, 1), at(second, 2), at(second, 3)};
  std::vector<int32_t> second_down;
  for (int p = 13; p <= 16; ++p) second_down.push_back(at(second, p));
  const std::vector<int32_t> pool_before = clubs_of(idx::A_LOWER_DIVISION, idx::DENMARK);
  prm->next_edition();
  for (int32_t c : prm_down) EXPECT_EQ(+db_clubs[c].division, idx::DANISH_FIRST_DIVISION);
  for (int32_t c : first_up) EXPECT_EQ(+db_clubs[c].division, idx::DANISH_PREMIER_DIVISION);
  for (int32_t c : first_down) EXPECT_EQ(+db_clubs[c].division, idx::DANISH_SECOND_DIVISION);
  for (int32_t c : second_up) EXPECT_EQ(+db_clubs[c].division, idx::DANISH_FIRST_DIVISION);
  for (int32_t c : second_down) EXPECT_EQ(+db_clubs[c].division, idx::A_LOWER_DIVISION);
  int came_up = 0;
  for (int32_t c : pool_before) came_up += db_clubs[c].division == idx::DANISH_SECOND_DIVISION;
  EXPECT_EQ(came_up, 4);
  EXPECT_EQ(+staying->status, CLUB_PROFESSIONAL);
  EXPECT_EQ(+pro_down->status, CLUB_SEMI_PROFESSIONAL);
  EXPECT_EQ(+amateur_down->status, 3);
  // The new editions hold 12, 16 and 16 clubs in the next year.
  EXPECT_EQ(+prm->team_count, 12);
  EXPECT_EQ(+first->team_count, 16);
  EXPECT_EQ(+second->team_count, 16);
  EXPECT_EQ(+prm->year, 2001);
  EXPECT_EQ(+second->year, 2001);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(NordicComps, TheDanishCupTakesItsClubsByPlaceAndAShortListPlaysNoEdition) {
  make_danish();
  std::vector<CLUB*> list = DEN_CUP::select_entrants();
  ASSERT_EQ(list.size(), static_cast<std::size_t>(DEN_CUP_CLUBS));
  struct Block {
    int from, to;
    int32_t division;
  };
  for (const Block& b : {Block{0, 48, idx::A_LOWER_DIVISION}, Block{48, 64, idx::DANISH_SECOND_DIVISION},
                         Block{64, 80, idx::DANISH_FIRST_DIVISION}, Block{80, 92, idx::DANISH_PREMIER_DIVISION}})
    for (int i = b.from; i < b.to; ++i) EXPECT_EQ(+list[static_cast<std::size_t>(i)]->division, b.division) << i;
  auto* cup = make<DEN_CUP>(idx::DANISH_CUP);
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(+cup->team_count, DEN_CUP_CLUBS);
  // With 40 Danish pool clubs the league clubs move forward and the list is short: the
  // edition does not start, and counts as over so the next season starts it again.
  thin(idx::A_LOWER_DIVISION, 40, -1);
  list = DEN_CUP::select_entrants();
  EXPECT_LT(list.size(), static_cast<std::size_t>(DEN_CUP_CLUBS));
  EXPECT_EQ(+list[40]->division, idx::DANISH_SECOND_DIVISION);
  BoxRecorder boxes;
  cup = make<DEN_CUP>(idx::DANISH_CUP);
  EXPECT_FALSE(cup->complete);
  EXPECT_TRUE(cup->is_complete(0, 0));
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(NordicComps, AClubOnTheDividingLatitudeIsSouthernAndThePoolGivesTwoOfEach) {
  std::vector<CLUB*> pool;
  const std::vector<int32_t> lower = clubs_of(idx::FINNISH_LOWER_DIVISION, idx::FINLAND);
  ASSERT_GE(lower.size(), 6u);
  const double latitudes[] = {FIN_NORTH_LATITUDE, 60.0, 62.5, 59.9, 64.0, 66.0};
  for (std::size_t k = 0; k < 6; ++k) {
    CLUB* club = club_at(lower[k]);
    CITY* city = city_of(stadium_of(club));
    ASSERT_NE(city, nullptr);
    city->latitude = latitudes[k];
    pool.push_back(club);
  }
  EXPECT_FALSE(FIN_FIRST::is_northern(pool[0]));
  EXPECT_TRUE(FIN_FIRST::is_southern(pool[0]));
  // Cities may be shared: judge by the clubs' own cities as set last.
  const auto up = FIN_FIRST::take_promoted(pool);
  int north = 0, south = 0;
  for (int k = 0; k < 2; ++k) north += FIN_FIRST::is_northern(up[static_cast<std::size_t>(k)]);
  for (int k = 2; k < 4; ++k) south += FIN_FIRST::is_southern(up[static_cast<std::size_t>(k)]);
  EXPECT_EQ(north, 2);
  EXPECT_EQ(south, 2);
  EXPECT_EQ(pool.size(), 2u);
}

TEST_F(NordicComps, TheGroupsStartOnBonusAndThePlayOffsTakeTheirClubs) {
  BoxRecorder boxes;
  seed_random(5);
  make_finnish();
  ASSERT_NE(fin_first->southern_section(), nullptr);
  EXPECT_EQ(+fin_first->team_count, FIN_SECTION_CLUBS);
  EXPECT_EQ(+fin_first->southern_section()->team_count, FIN_SECTION_CLUBS);
  play_out(fin_first);
  play_out(fin_first->southern_section());
  const int32_t north_first = at(fin_first, 1), south_third = at(fin_first->southern_section(), 3);
  fin_first->advance_stage();
  ASSERT_EQ(fin_first->last_stage, FIN_SOUTH_RELEGATION);
  LEAGUE* group = as_league_comp(fin_first->get_stage(FIN_CHAMPIONSHIP_GROUP));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(+group->team_count, 10);
  auto points_of = [&](int32_t club) {
    const TABLE_ROW* r = group->find_row(club_at(club));
    return r ? int{r->overall.points} : -1;
  };
  EXPECT_EQ(points_of(north_first), 5);
  EXPECT_EQ(points_of(south_third), 2);
  EXPECT_EQ(points_of(at(fin_first, 5)), 0);
  EXPECT_EQ(+group->find_row(club_at(north_first))->away.points, 0);
  // The relegation sections carry the section's record but none of its games.
  LEAGUE* north_down = as_league_comp(fin_first->get_stage(FIN_NORTH_RELEGATION));
  ASSERT_NE(north_down, nullptr);
  const TABLE_ROW* carried = north_down->find_row(club_at(at(fin_first, 6)));
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(int{carried->overall.played}, 0);
  EXPECT_EQ(int{carried->overall.points}, int{fin_first->find_row(club_at(at(fin_first, 6)))->overall.points});
  // The play-offs wait for the premier division, then take their clubs.
  finish_groups();
  fin_first->advance_stage();
  EXPECT_EQ(fin_first->last_stage, FIN_SOUTH_RELEGATION);
  play_out(fin_prm);
  finish(fin_prm, {{1, ROW_CHAMPIONS}, {11, ROW_RELEGATION_PLAYOFF}, {12, ROW_RELEGATED}});
  fin_first->advance_stage();
  ASSERT_EQ(fin_first->last_stage, FIN_RELEGATION_PLAYOFF);
  auto* promotion = dynamic_cast<CUP*>(fin_first->get_stage(FIN_PROMOTION_PLAYOFF));
  auto* relegation = dynamic_cast<CUP*>(fin_first->get_stage(FIN_RELEGATION_PLAYOFF));
  ASSERT_NE(promotion, nullptr);
  ASSERT_NE(relegation, nullptr);
  EXPECT_EQ(+promotion->team_club(0)->id, at(group, 2));
  EXPECT_EQ(+promotion->team_club(1)->id, at(fin_prm, 11));
  EXPECT_EQ(+relegation->team_club(0)->id, at(north_down, 3));
  EXPECT_TRUE(FIN_FIRST::is_northern(relegation->team_club(1)));
  EXPECT_TRUE(FIN_FIRST::is_southern(relegation->team_club(3)));
  for (int t = 0; t < 4; ++t) EXPECT_EQ(relegation->team_club(t)->division == idx::FINNISH_LOWER_DIVISION, t % 2 == 1);
  for (int k = 0; k < 2; ++k) EXPECT_TRUE(FIN_FIRST::is_northern(club_at(fin_first->promoted_from_lower[k])));
  for (int k = 2; k < 4; ++k) EXPECT_TRUE(FIN_FIRST::is_southern(club_at(fin_first->promoted_from_lower[k])));
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(NordicComps, AShortPoolPlaysNoPlayOffsAndTheDivisionStillEnds) {
  make_finnish();
  thin(idx::FINNISH_LOWER_DIVISION, 5, -1);
  play_out(fin_first);
  play_out(fin_first->southern_section());
  fin_first->advance_stage();
  finish_groups();
  play_out(fin_prm);
  BoxRecorder boxes;
  fin_first->advance_stage();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(fin_first->last_stage, FIN_RELEGATION_PLAYOFF);
  EXPECT_EQ(fin_first->get_stage(FIN_PROMOTION_PLAYOFF), nullptr);
  EXPECT_EQ(fin_first->get_stage(FIN_RELEGATION_PLAYOFF), nullptr);
  EXPECT_TRUE(fin_first->is_complete(1, 0));
  // The season change moves no lower club and keeps the sections' relegated up.
  const std::vector<int32_t> lower = clubs_of(idx::FINNISH_LOWER_DIVISION);
  fin_prm->next_edition();
  EXPECT_EQ(clubs_of(idx::FINNISH_LOWER_DIVISION), lower);
  EXPECT_EQ(count_in(idx::FINNISH_FIRST_DIVISION), 2 * FIN_SECTION_CLUBS);
}

TEST_F(NordicComps, ThePromotedFromTheLowerDivisionAreReadChecked) {
  make_finnish();
  const int32_t a_club = clubs_of(idx::FINNISH_LOWER_DIVISION)[0];
  struct Case {
    std::vector<int32_t> values;
    std::size_t bytes;
    int loaded;
  };
  const Case cases[] = {
      {{a_club, -1, a_club, -1}, 16, 1},
      {{a_club, -1, a_club, -1}, 12, 0},         // short
      {{a_club, db_club_count, -1, -1}, 16, 0},  // past the clubs
      {{-7, -1, -1, -1}, 16, 0},                 // neither -1 nor a club
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values[1]);
    std::vector<uint8_t> bytes(16);
    std::memcpy(bytes.data(), c.values.data(), 16);
    std::FILE* f = fmemopen(bytes.data(), c.bytes, "rb");
    ASSERT_NE(f, nullptr);
    fin_first->promoted_from_lower = {1, 2, 3, 4};
    BoxRecorder boxes;
    EXPECT_EQ(fin_first->load_own_fields(f), c.loaded);
    std::fclose(f);
    EXPECT_EQ(boxes.count(), c.loaded ? 0u : 1u);
    if (c.loaded) EXPECT_EQ(fin_first->promoted_from_lower[0], a_club);
    else EXPECT_EQ(fin_first->promoted_from_lower[0], 1);
  }
}

TEST_F(NordicComps, TheFinnishCupEntersTheLowerPlacedPremierClubsBeforeTheTopSix) {
  make_finnish();
  const NAT_ENTRANTS list = FIN_CUP::select_entrants();
  ASSERT_EQ(list.clubs.size(), static_cast<std::size_t>(FIN_CUP_CLUBS));
  for (int i = 0; i < FIN_CUP_CLUBS; ++i) {
    const CLUB* c = list.clubs[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    if (i < 36) EXPECT_EQ(+c->division, idx::FINNISH_LOWER_DIVISION);
    else if (i < 56) EXPECT_EQ(+c->division, idx::FINNISH_FIRST_DIVISION);
    else if (i < 62) EXPECT_GT(+c->last_position, 6);
    else EXPECT_LT(+c->last_position, 7);
    EXPECT_EQ(+list.seeds[static_cast<std::size_t>(i)], i < 56 ? 0 : 1);
  }
  auto* cup = make<FIN_CUP>(idx::FINNISH_CUP);
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->round_count, 7);
  // 56 play the first round, six join in the third from entry 56 and six in the fourth.
  EXPECT_EQ(+cup->rounds[0].new_entrants, 56);
  EXPECT_EQ(+cup->rounds[2].first_entrant, 56);
  EXPECT_EQ(+cup->rounds[3].first_entrant, 62);
  EXPECT_EQ(+cup->rounds[6].venue_kind, 4);
}

}  // namespace
