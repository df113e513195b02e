// The Norwegian competitions on the world of Norway: the rounds about 1 May and 17 May in
// years of every weekday, the premier division's summer break in even years, the cup
// final's Sunday, the first division of 14, the season change through the unplayed groups
// with their regroup from south to north, too few group clubs to fill the four places, and
// the cup's 128 in club order.
#include <gtest/gtest.h>

#include <vector>

#include "comp/club_standing.h"
#include "comp/cups/nor_cup.h"
#include "comp/leagues/nor_first.h"
#include "comp/leagues/nor_prm.h"
#include "database/database.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

class NorwegianComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "norway"; }
  void make_norwegian() {
    prm = make<NOR_PRM>(idx::NORWEGIAN_PREMIER_DIVISION);
    first = make<NOR_FIRST>(idx::NORWEGIAN_FIRST_DIVISION);
  }
  static double latitude(const CLUB* c) {
    const CITY* city = city_of(stadium_of(c));
    return city ? city->latitude : 0.0;
  }
  static int group_index(int32_t division) {
    const std::vector<int32_t> groups = NOR_PRM::group_records();
    for (std::size_t g = 0; g < groups.size(); ++g)
      if (groups[g] == division) return static_cast<int>(g);
    return -1;
  }
  NOR_PRM* prm = nullptr;
  NOR_FIRST* first = nullptr;
};

DATE row_date(const NAT_ROUND_ROW& r, int year) { return DATE(r.day, r.month, year, r.weekday); }

TEST(NorwegianCalendars, TheMayPairsMoveWithTheWeekdays) {
  struct Case {
    int year;
    int first[2][2];        // day, month of the two rounds about 1 May
    int seventeenth[2][2];  // and about 17 May
  };
  const Case cases[] = {
      // 3 May's Sunday is 30 April: 23 April's Sunday, then the eve of the holiday.
      {2000, {{23, APR}, {30, APR}}, {{10, MAY}, {16, MAY}}},
      // It is 6 May: the eve, then that Sunday. 13 May's Wednesday is 16 May: the day, then
      // the next Wednesday.
      {2001, {{30, APR}, {6, MAY}}, {{16, MAY}, {23, MAY}}},
      {2002, {{30, APR}, {5, MAY}}, {{16, MAY}, {22, MAY}}},
      {2003, {{30, APR}, {4, MAY}}, {{14, MAY}, {16, MAY}}},
      // It is 2 May: two days after the eve, so the eve comes first.
      {2004, {{30, APR}, {2, MAY}}, {{12, MAY}, {16, MAY}}},
      // It is 1 May: the pair comes earlier.
      {2005, {{24, APR}, {30, APR}}, {{11, MAY}, {16, MAY}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    NAT_ROUND_ROW first[2], seventeenth[2];
    nor_may_first_pair(c.year, first);
    nor_may_seventeenth_pair(c.year, seventeenth);
    for (int k = 0; k < 2; ++k) {
      const DATE a = row_date(first[k], c.year), b = row_date(seventeenth[k], c.year);
      EXPECT_EQ(a.get_day_of_month(), c.first[k][0]) << k;
      EXPECT_EQ(a.get_month(), c.first[k][1]) << k;
      EXPECT_EQ(b.get_day_of_month(), c.seventeenth[k][0]) << k;
      EXPECT_EQ(b.get_month(), c.seventeenth[k][1]) << k;
    }
    // The holidays' eve and day are evening and afternoon matches.
    EXPECT_EQ(+first[first[0].day == 30 ? 0 : 1].slot, +EVE);
  }
}

TEST(NorwegianCalendars, EvenYearsBreakForTheSummerAndOddYearsPlayThrough) {
  for (int year : {2000, 2001, 2002, 2003}) {
    SCOPED_TRACE(year);
    const std::vector<NAT_ROUND_ROW> rows = NOR_PRM::rounds(year);
    ASSERT_EQ(rows.size(), 26u);
    int summer = 0;
    DATE last(1, JAN, year, -1);
    for (const NAT_ROUND_ROW& r : rows) {
      const DATE d = row_date(r, year);
      EXPECT_TRUE(last.is_before(d));
      last = d;
      summer += d.is_after(DATE(5, JUN, year, -1)) && d.is_before(DATE(20, JUL, year, -1));
    }
    EXPECT_EQ(summer, year % 2 == 0 ? 0 : 6);
    EXPECT_EQ(NOR_FIRST::rounds(year, true).size(), 30u);
    EXPECT_EQ(NOR_FIRST::rounds(year, false).size(), 26u);
  }
}

TEST(NorwegianCalendars, TheCupFinalIsOnASundayFromTheTwentySixthOfOctoberToTheFirstOfNovember) {
  struct Case {
    int year;
    int day, month;
  };
  // 31 October on a Wednesday, Thursday, Friday, Saturday and Sunday.
  const Case cases[] = {{2001, 28, OCT}, {2002, 27, OCT}, {2003, 26, OCT}, {2009, 1, NOV}, {2004, 31, OCT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    int month = -1;
    EXPECT_EQ(NOR_CUP::final_day_of_month(c.year, &month), c.day);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(DATE(c.day, c.month, c.year, -1).get_weekday(), ENG_SUN);
  }
}

TEST_F(NorwegianComps, AFirstDivisionOfFourteenPlaysTwentySixRoundsAndSendsTwoDown) {
  BoxRecorder boxes;
  make_norwegian();
  EXPECT_EQ(+prm->team_count, 14);
  EXPECT_EQ(+prm->calendar_count, 26);
  EXPECT_EQ(+prm->bottom_playoff_places, 1);
  EXPECT_EQ(+first->team_count, 16);
  EXPECT_EQ(+first->calendar_count, 30);
  EXPECT_EQ(+first->bottom_places, 4);
  thin(idx::NORWEGIAN_FIRST_DIVISION, 14, idx::NORWEGIAN_THIRD_DIVISION);
  first = make<NOR_FIRST>(idx::NORWEGIAN_FIRST_DIVISION);
  EXPECT_EQ(+first->team_count, 14);
  EXPECT_EQ(+first->calendar_count, 26);
  EXPECT_EQ(+first->bottom_places, 2);
  EXPECT_EQ(+first->top_places, 2);
  EXPECT_EQ(+first->top_playoff_places, 1);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(NorwegianComps, TheClubsOfADivisionTheWorldCannotFillAreNoClubsOfNote) {
  BoxRecorder boxes;
  db_nations[idx::NORWAY].activity |= NATION_SELECTED;
  make_norwegian();
  const CLUB* club = club_at(clubs_of(idx::NORWEGIAN_PREMIER_DIVISION).front());
  EXPECT_TRUE(is_club_of_note(club));
  // Thirteen clubs: the premier division plays no edition.
  thin(idx::NORWEGIAN_PREMIER_DIVISION, 13, idx::NORWEGIAN_THIRD_DIVISION);
  prm = make<NOR_PRM>(idx::NORWEGIAN_PREMIER_DIVISION);
  EXPECT_EQ(prm->rows, nullptr);
  EXPECT_FALSE(is_club_of_note(club));
}

TEST_F(NorwegianComps, TheSeasonChangeTakesFourFromTheGroupsAndRegroupsThemSouthToNorth) {
  BoxRecorder boxes;
  seed_random(13);
  make_norwegian();
  for (LEAGUE* l : {static_cast<LEAGUE*>(prm), static_cast<LEAGUE*>(first)}) play_out(l);
  finish(prm, {{1, ROW_CHAMPIONS}, {13, ROW_RELEGATED}, {14, ROW_RELEGATED}});
  finish(first, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {13, ROW_RELEGATED}, {14, ROW_RELEGATED}, {15, ROW_RELEGATED},
                 {16, ROW_RELEGATED}});
  const std::vector<int32_t> prm_down{at(prm, 13), at(prm, 14)}, first_up{at(first, 1), at(first, 2)};
  const std::vector<int32_t> first_down{at(first, 13), at(first, 14), at(first, 15), at(first, 16)};
  std::vector<int32_t> groups_before;
  for (const CLUB* c : NOR_PRM::group_clubs(true)) groups_before.push_back(+c->id);
  prm->next_edition();
  for (int32_t c : prm_down) EXPECT_EQ(+db_clubs[c].division, idx::NORWEGIAN_FIRST_DIVISION);
  for (int32_t c : first_up) EXPECT_EQ(+db_clubs[c].division, idx::NORWEGIAN_PREMIER_DIVISION);
  for (int32_t c : first_down) EXPECT_GE(group_index(db_clubs[c].division), 0);
  int came_up = 0;
  for (int32_t c : groups_before) came_up += db_clubs[c].division == idx::NORWEGIAN_FIRST_DIVISION;
  EXPECT_EQ(came_up, NOR_GROUPS_UP);
  // Twelve to a group from the south: no club of a group lies north of one of the next.
  const std::vector<CLUB*> groups = NOR_PRM::group_clubs(false);
  std::vector<int> in_group(NOR_GROUP_COUNT, 0);
  for (const CLUB* a : groups) {
    ++in_group[static_cast<std::size_t>(group_index(a->division))];
    for (const CLUB* b : groups)
      if (group_index(a->division) < group_index(b->division)) EXPECT_LE(latitude(a), latitude(b));
  }
  for (std::size_t g = 0; g + 1 < in_group.size(); ++g)
    if (in_group[g + 1] > 0) EXPECT_EQ(in_group[g], NOR_GROUP_CLUBS) << g;
  EXPECT_EQ(+prm->team_count, 14);
  EXPECT_EQ(+first->team_count, 16);
  EXPECT_EQ(+prm->year, 2001);
  EXPECT_EQ(+first->year, 2001);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(NorwegianComps, TooFewGroupClubsGoUpAsTheyAreAndTheFirstDivisionIsCheckedNextSeason) {
  struct Step {
    int left;        // Norwegian clubs left in the groups
    int down;        // the first division's relegated
    int first_next;  // its table next season (0: no edition)
  };
  // Two up leave the division at 14, which it plays (sending two down); then none leave
  // it at 12, which it cannot.
  const Step steps[] = {{2, 4, 14}, {0, 2, 0}};
  make_norwegian();
  for (const Step& c : steps) {
    SCOPED_TRACE(c.left);
    BoxRecorder boxes;
    std::vector<CLUB*> group = NOR_PRM::group_clubs(true);
    for (std::size_t i = static_cast<std::size_t>(c.left); i < group.size(); ++i)
      group[i]->division = idx::NORWEGIAN_THIRD_DIVISION;
    for (LEAGUE* l : {static_cast<LEAGUE*>(prm), static_cast<LEAGUE*>(first)}) play_out(l);
    finish(prm, {{1, ROW_CHAMPIONS}, {13, ROW_RELEGATED}, {14, ROW_RELEGATED}});
    std::vector<std::pair<int, int8_t>> outcomes{{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}};
    for (int p = first->team_count - c.down + 1; p <= first->team_count; ++p) outcomes.push_back({p, ROW_RELEGATED});
    finish(first, outcomes);
    prm->next_edition();
    int moved_up = 0;
    for (int i = 0; i < c.left; ++i) moved_up += group[static_cast<std::size_t>(i)]->division == idx::NORWEGIAN_FIRST_DIVISION;
    EXPECT_EQ(moved_up, c.left);
    EXPECT_GE(boxes.count(), 1u);
    EXPECT_EQ(first->rows ? +first->team_count : 0, c.first_next);
    // The relegated are in the groups all the same.
    EXPECT_EQ(NOR_PRM::group_clubs(true).size(), static_cast<std::size_t>(c.down));
  }
}

TEST_F(NorwegianComps, TheCupTakesThePyramidThenTheThirdDivisionUntilItHas128) {
  BoxRecorder boxes;
  const NAT_ENTRANTS list = NOR_CUP::select_entrants();
  ASSERT_EQ(list.clubs.size(), static_cast<std::size_t>(NOR_CUP_CLUBS));
  bool third_seen = false;
  int premier = 0;
  for (std::size_t e = 0; e < list.clubs.size(); ++e) {
    SCOPED_TRACE(e);
    const CLUB* club = list.clubs[e];
    const bool third = club->division == idx::NORWEGIAN_THIRD_DIVISION;
    // The pyramid's clubs come first.
    if (third_seen) EXPECT_TRUE(third);
    third_seen = third_seen || third;
    const bool top = club->division == idx::NORWEGIAN_PREMIER_DIVISION;
    premier += top;
    EXPECT_EQ(+list.seeds[e], top ? 1 : 0);
  }
  EXPECT_EQ(premier, 14);
  auto* cup = make<NOR_CUP>(idx::NORWEGIAN_CUP);
  EXPECT_EQ(+cup->team_count, NOR_CUP_CLUBS);
  EXPECT_EQ(+cup->round_count, 7);
  EXPECT_EQ(cup->prize_pot, 800000);
  // One third-division club fewer: no edition.
  db_clubs[list.clubs.back()->id].division = -1;
  db_clubs[list.clubs.back()->id].nation = -1;
  EXPECT_EQ(NOR_CUP::select_entrants().clubs.size(), static_cast<std::size_t>(NOR_CUP_CLUBS - 1));
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace
