// The Dutch divisions on the world of the western pyramids: their tables and calendars,
// the first division's period titles (a double winner, the champion winning one, fewer
// than four winners), its play-off groups and their order, the play-off results at the
// season change, and the period flags through the division's temp file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/league_stage.h"
#include "comp/leagues/hol_first.h"
#include "comp/leagues/hol_prm.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

class DutchLeagues : public FullWorldComps {
 protected:
  const char* world_name() const override { return "germany_holland_belgium"; }
  void SetUp() override {
    FullWorldComps::SetUp();
    premier = make<HOL_PRM>(idx::DUTCH_KPN_TELECOMPETITION, 2000);
    first = make<HOL_FIRST>(idx::DUTCH_TOTO_DIVISION, 2000);
  }
  static DATE date_of(const ROUND_RECORD& r, int year) {
    DATE d;
    d.set(r.day, static_cast<int16_t>(year + r.year_offset));
    return d;
  }
  // The club of row i of the division (rows in table order).
  int32_t row_club(int i) const { return int32_t{first->rows[i].club}; }
  // Makes the club the one play-off place of period p and settles the division.
  void win_period(int p, int32_t club) {
    while (first->last_stage < p) first->build_period(first->last_stage + 1);
    LEAGUE* table = first->period(p);
    ASSERT_NE(table, nullptr);
    TABLE_SET set = table->own_table();
    TABLE_ROW* row = table->find_row(club_at(club), &set);
    ASSERT_NE(row, nullptr);
    row->outcome = ROW_PROMOTION_PLAYOFF;
    first->set_table_outcomes();
  }
  int8_t outcome_of(LEAGUE* league, int32_t club) {
    TABLE_SET set = league->own_table();
    const TABLE_ROW* row = league->find_row(club_at(club), &set);
    return row ? row->outcome : int8_t{99};
  }
  int playoff_rows() const {
    int n = 0;
    for (int i = 0; i < first->team_count; ++i) n += first->rows[i].outcome == ROW_PROMOTION_PLAYOFF;
    return n;
  }
  HOL_PRM* premier = nullptr;
  HOL_FIRST* first = nullptr;
};

TEST_F(DutchLeagues, BothDivisionsHoldEighteenClubsOnTheirWeekdays) {
  ASSERT_TRUE(premier->complete);
  ASSERT_TRUE(first->complete);
  struct Case {
    LEAGUE* league;
    int top, bottom_playoff, bottom;
    int32_t pot;
    int32_t below;
  };
  const Case cases[] = {{premier, 0, 2, 1, 50000 * 171, idx::DUTCH_TOTO_DIVISION}, {first, 1, 0, 0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    EXPECT_EQ(+c.league->team_count, 18);
    EXPECT_EQ(+c.league->calendar_count, 34);
    EXPECT_EQ(+c.league->top_places, +c.top);
    EXPECT_EQ(+c.league->bottom_playoff_places, +c.bottom_playoff);
    EXPECT_EQ(+c.league->bottom_places, +c.bottom);
    EXPECT_EQ(+c.league->prize_pot, +c.pot);
    EXPECT_EQ(+c.league->chain_next, +c.below);
    EXPECT_EQ(+c.league->subs_named, 7);
    EXPECT_EQ(+c.league->ruling_body, HOL_BODY);
  }
  EXPECT_EQ(+first->stage_capacity, HOL_FIRST_STAGES);
  // 14 August 2000 is a Monday: its Saturday is the 12th; 15 September a Friday, its
  // Wednesday the 13th; 14 May 2001 a Monday, its Sunday the 13th.
  struct Round {
    LEAGUE* league;
    int round, day, month, year, slots;
  };
  const Round rounds[] = {{premier, 0, 12, AUG, 2000, 2}, {premier, 4, 13, SEP, 2000, 1}, {premier, 33, 13, MAY, 2001, 0},
                          {premier, 19, 3, FEB, 2001, 2}, {first, 0, 12, AUG, 2000, 1},   {first, 4, 13, SEP, 2000, 0}};
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.round);
    const ROUND_RECORD& rec = r.league->calendar[static_cast<std::size_t>(r.round)];
    const DATE d = date_of(rec, 2000);
    EXPECT_EQ(d.get_day_of_month(), +r.day);
    EXPECT_EQ(d.get_month(), +r.month);
    EXPECT_EQ(d.get_year(), +r.year);
    int slots = 0;
    for (const FEATURED_SLOT& s : rec.slots) {
      if (s.kind == FEATURED_END) break;
      ++slots;
    }
    EXPECT_EQ(slots, +r.slots);
  }
  // The periods by round, and the play-off calendar of both groups.
  const int periods[][2] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {16, 2}, {25, 2}, {26, 3}, {33, 3}};
  for (const auto& p : periods) EXPECT_EQ(HOL_FIRST::period_of_round(p[0]), p[1]) << p[0];
  for (int stage : {4, 5}) {
    std::unique_ptr<STAGE_CALENDAR> table = first->get_calendar(stage);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->league_rounds.size(), 6u);
    EXPECT_EQ(+table->stage_code, HOL_PLAYOFF_CODE + stage - 4);
    EXPECT_EQ(date_of(table->league_rounds.back(), 2000).get_day_of_month(), 2);  // Saturday 2 June 2001
  }
  EXPECT_EQ(first->get_calendar(0), nullptr);
}

TEST_F(DutchLeagues, AClubWinsOnePeriodAtMostAndTheChampionKeepsItsTitle) {
  BoxRecorder boxes;
  const int32_t a = row_club(3), b = row_club(5), champion = row_club(0);
  first->build_period(0);
  first->build_period(1);
  win_period(0, a);
  EXPECT_EQ(+first->period_decided[0], 1);
  EXPECT_EQ(outcome_of(first, a), ROW_PROMOTION_PLAYOFF);
  // Already built and built later: the winner is out of every later period.
  EXPECT_EQ(outcome_of(first->period(1), a), ROW_OUT_OF_CONTENTION);
  first->build_period(2);
  EXPECT_EQ(outcome_of(first->period(2), a), ROW_OUT_OF_CONTENTION);
  EXPECT_EQ(outcome_of(first->period(2), b), ROW_OUTCOME_NONE);
  // The place of period 2 goes to the next club.
  win_period(1, b);
  EXPECT_EQ(+first->period_decided[1], 1);
  EXPECT_EQ(playoff_rows(), 2);
  // The champion wins period 3: it stays champion and takes no play-off place.
  first->find_row(club_at(champion))->outcome = ROW_CHAMPIONS;
  win_period(2, champion);
  EXPECT_EQ(+first->period_decided[2], 1);
  EXPECT_EQ(outcome_of(first, champion), ROW_CHAMPIONS);
  EXPECT_EQ(playoff_rows(), 2);
  // Its stored places are those of a play-off club for the period winners only.
  const COMP_STATS_TEAM* stored = first->stats->find_team(club_at(a));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(+stored->outcome[1], 2);
  EXPECT_EQ(+stored->outcome[2], 7);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(DutchLeagues, FewerThanFourPeriodWinnersLeaveTheirPlacesToTheBestOfTheRestInGroupOrder) {
  BoxRecorder boxes;
  finish(premier, {{16, ROW_RELEGATION_PLAYOFF}, {17, ROW_RELEGATION_PLAYOFF}, {18, ROW_RELEGATED}});
  finish(first, {{1, ROW_CHAMPIONS}});
  // Two periods won, by the 9th and the 12th.
  win_period(0, row_club(8));
  win_period(1, row_club(11));
  for (int p = 2; p < HOL_PERIODS; ++p) first->build_period(p);
  // The play-off clubs in table order: the two winners and the best four without an outcome.
  std::vector<int32_t> playoff;
  int filled = 0;
  for (int i = 0; i < first->team_count; ++i) {
    const int8_t o = first->rows[i].outcome;
    if (o == ROW_PROMOTION_PLAYOFF || (o == ROW_OUTCOME_NONE && filled < 4)) playoff.push_back(row_club(i));
    filled += o == ROW_OUTCOME_NONE;
  }
  ASSERT_EQ(playoff.size(), 6u);
  const int32_t champion = row_club(0);
  first->build_playoffs();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(+first->last_stage, 5);
  for (int32_t c : playoff) EXPECT_EQ(outcome_of(first, c), ROW_PROMOTION_PLAYOFF) << c;
  EXPECT_EQ(playoff_rows(), 6);
  EXPECT_EQ(outcome_of(first, champion), ROW_CHAMPIONS);
  // Group 1: the premier 17th and play-off clubs 2 to 4; group 2: clubs 5 and 6, the
  // premier 16th and club 1.
  const int32_t expected[2][4] = {{int32_t{premier->rows[16].club}, playoff[1], playoff[2], playoff[3]},
                                  {playoff[4], playoff[5], int32_t{premier->rows[15].club}, playoff[0]}};
  for (int g = 0; g < 2; ++g) {
    LEAGUE* group = as_league_comp(first->get_stage(4 + g));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(+group->team_count, 4);
    EXPECT_EQ(+group->calendar_count, 6);
    EXPECT_EQ(+group->stage_code, HOL_PLAYOFF_CODE + g);
    std::vector<int32_t> ids;
    group->get_team_ids(ids);
    std::vector<int32_t> want(expected[g], expected[g] + 4);
    std::sort(ids.begin(), ids.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(ids, want) << g;
  }
}

TEST_F(DutchLeagues, PlayoffGroupsWithoutThePremierPlacesAreReportedAndTheSeasonStillEnds) {
  BoxRecorder boxes;
  finish(premier, {{17, ROW_RELEGATION_PLAYOFF}, {18, ROW_RELEGATED}});
  finish(first, {{1, ROW_CHAMPIONS}});
  for (int p = 0; p < HOL_PERIODS; ++p) first->build_period(p);
  first->build_playoffs();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(+first->last_stage, 5);
  EXPECT_EQ(first->get_stage(4), nullptr);
  EXPECT_EQ(first->get_stage(5), nullptr);
}

TEST_F(DutchLeagues, PlayoffWinnersChangePlacesWithTheLosingPremierClubsAtTheSeasonChange) {
  finish(premier, {{16, ROW_RELEGATION_PLAYOFF}, {17, ROW_RELEGATION_PLAYOFF}, {18, ROW_RELEGATED}});
  finish(first, {{1, ROW_CHAMPIONS}});
  const int32_t sixteenth = premier->rows[15].club, seventeenth = premier->rows[16].club, last = premier->rows[17].club;
  const int32_t champion = row_club(0), winner = row_club(3), loser = row_club(4);
  struct Case {
    int32_t club;
    int8_t outcome;
    int returns;
  };
  // The 16th wins its group and stays up; the 17th loses; a first-division club wins.
  const Case cases[] = {{sixteenth, ROW_PROMOTED, premier->record_id},
                        {seventeenth, ROW_OUT_OF_CONTENTION, premier->record_id},
                        {winner, ROW_PROMOTED, first->record_id},
                        {loser, ROW_OUT_OF_CONTENTION, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(first->record_staff_honours(club_at(c.club), c.outcome, 4, nullptr, nullptr, 0), c.returns) << c.club;
  EXPECT_EQ(outcome_of(premier, sixteenth), ROW_OUT_OF_CONTENTION);
  EXPECT_EQ(outcome_of(premier, seventeenth), ROW_RELEGATED);
  EXPECT_EQ(outcome_of(first, winner), ROW_PROMOTED);
  EXPECT_EQ(outcome_of(first, loser), ROW_OUT_OF_CONTENTION);
  BoxRecorder boxes;
  premier->next_edition();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(clubs_of(idx::DUTCH_KPN_TELECOMPETITION).size(), 18u);
  EXPECT_EQ(clubs_of(idx::DUTCH_TOTO_DIVISION).size(), 18u);
  const int32_t upper = idx::DUTCH_KPN_TELECOMPETITION, lower = idx::DUTCH_TOTO_DIVISION;
  const std::pair<int32_t, int32_t> moved[] = {{sixteenth, upper}, {seventeenth, lower}, {last, lower},
                                               {champion, upper}, {winner, upper},       {loser, lower}};
  for (const auto& [club, division] : moved) EXPECT_EQ(+db_clubs[club].division, division) << club;
  EXPECT_EQ(+first->year, 2001);
  EXPECT_EQ(+first->last_stage, -1);
  EXPECT_EQ(+first->period_decided[0], 0);
}

TEST_F(DutchLeagues, ThePeriodFlagsComeBackFromTheFileAndABadFlagFailsTheLoad) {
  first->build_period(0);
  win_period(0, row_club(2));
  first->period_decided[2] = 1;
  first->save_to_disk(1);
  const HOL_FIRST loaded(2000, comp_at(idx::DUTCH_TOTO_DIVISION));
  EXPECT_TRUE(loaded.complete);
  const uint8_t want[HOL_PERIODS] = {1, 0, 1, 0};
  for (int p = 0; p < HOL_PERIODS; ++p) EXPECT_EQ(+loaded.period_decided[p], +want[p]) << p;
  EXPECT_EQ(+loaded.last_stage, 0);
  // The own fields alone: four bytes of 0 or 1; anything else or a short read fails.
  struct Case {
    std::vector<uint8_t> bytes;
    int loads;
  };
  const Case cases[] = {{{0, 1, 1, 0}, 1}, {{0, 2, 0, 0}, 0}, {{1, 1, 1}, 0}, {{255, 0, 0, 0}, 0}};
  for (const Case& c : cases) {
    BoxRecorder boxes;
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::rewind(f);
    HOL_FIRST* target = make<HOL_FIRST>(idx::DUTCH_TOTO_DIVISION, 2000);
    EXPECT_EQ(target->load_own_fields(f), c.loads) << c.bytes.size();
    EXPECT_EQ(boxes.count(), c.loads ? 0u : 1u);
    std::fclose(f);
  }
}

}  // namespace
