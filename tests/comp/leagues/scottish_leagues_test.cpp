// The Scottish divisions on the full world: their tables, calendars and holiday rounds,
// the premier division's split and its rule after a load, the 1999 transition with its
// play-off group, and the season change of the four divisions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/leagues/sco_first.h"
#include "comp/leagues/sco_prm.h"
#include "comp/leagues/sco_second.h"
#include "comp/leagues/sco_third.h"
#include "platform/comp_text.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

// Runs the four Scottish divisions from construction to season change, mixing real results with
// outcomes written by hand. Clubs are first moved between divisions in db_clubs where a test needs
// other sizes, because a division fills its table from there when it is built. Results then reach
// the rows through process_fixture or finish. From there daily_update splits the premier division,
// advance_stage builds the 1999 group and record_staff_honours reports how that group ended. A
// next_edition call on the premier division moves the clubs of all four divisions, which are
// linked through chain_next.
class ScottishLeagues : public FullWorldComps {
 protected:
  void make_divisions(int16_t year) {
    prm = make<SCO_PRM>(idx::SCOTTISH_PREMIER_DIVISION, year);
    first = make<SCO_FIRST>(idx::SCOTTISH_FIRST_DIVISION, year);
    second = make<SCO_SECOND>(idx::SCOTTISH_SECOND_DIVISION, year);
    third = make<SCO_THIRD>(idx::SCOTTISH_THIRD_DIVISION, year);
  }
  // Every club meets every other `meetings` times; the club placed higher in row order wins.
  static void play_all(LEAGUE* league, int meetings) {
    for (int m = 0; m < meetings; ++m)
      for (int i = 0; i < league->team_count; ++i)
        for (int j = i + 1; j < league->team_count; ++j) {
          FIXTURE f = new_fixture();
          f.comp_id = league->record_id;
          // -1 is the division's own table; stages such as the play-off group are numbered from 0.
          f.stage = -1;
          f.home_id = league->rows[m % 2 ? j : i].club;
          f.away_id = league->rows[m % 2 ? i : j].club;
          f.home_goals = static_cast<uint8_t>(m % 2 ? 0 : 2);
          f.away_goals = static_cast<uint8_t>(m % 2 ? 2 : 0);
          league->process_fixture(&f, nullptr);
        }
    // Sorted after the loops because the pairings pick clubs by row index; moving rows halfway
    // would pair some clubs too often and others too seldom.
    league->sort_table();
  }
  // Turns a round, counted from 0, into its day of the month. The year offset matters for rounds
  // after New Year. The month is dropped, so a caller has to know which one to expect.
  static int day_of(const STAGE_CALENDAR& table, int round, int year) {
    const ROUND_RECORD& r = table.league_rounds[static_cast<std::size_t>(round)];
    DATE d;
    d.set(r.day, static_cast<int16_t>(year + r.year_offset));
    return d.get_day_of_month();
  }
  SCO_PRM* prm = nullptr;
  SCO_FIRST* first = nullptr;
  SCO_SECOND* second = nullptr;
  SCO_THIRD* third = nullptr;
};

TEST_F(ScottishLeagues, TheDivisionsFillTheirTablesWithTheirRulesAndPrizes) {
  BoxRecorder boxes;
  make_divisions(2000);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    SCO_LEAGUE* league;
    int clubs, rounds, meetings, top, bottom;
    int32_t pot;
  };
  // Rounds are meetings times opponents: 3 x 11 = 33 for twelve clubs, 4 x 9 = 36 for ten. Places
  // match across each boundary: one down from the premier division and one up from the first, then
  // two and two, and two and two again. Nobody goes down from the third.
  const Case cases[] = {{prm, 12, 33, 3, 0, 1, 50000 * 78}, {first, 10, 36, 4, 1, 2, 25000 * 55},
                        {second, 10, 36, 4, 2, 2, 0},        {third, 10, 36, 4, 2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league->rules.source);
    EXPECT_TRUE(c.league->complete);
    EXPECT_EQ(+c.league->team_count, c.clubs);
    EXPECT_EQ(c.league->calendar_count, c.rounds);
    EXPECT_EQ(+c.league->round_count, c.meetings);
    EXPECT_EQ(+c.league->top_places, c.top);
    EXPECT_EQ(+c.league->bottom_places, c.bottom);
    EXPECT_EQ(+c.league->ruling_body, 24);
    EXPECT_EQ(c.league->prize_pot, c.pot);
    EXPECT_EQ(c.league->prize_mode, c.pot ? 1 : PRIZE_NONE);
  }
  // Five more than the 33 rounds in the calendar: after the split each club meets the other five
  // of its half once, and 33 + 5 = 38.
  EXPECT_EQ(prm->match_rounds, 38);
  EXPECT_EQ(prm->min_capacity, 10000);
  EXPECT_NE(prm->squad_rules & 0x02, 0);
  EXPECT_EQ(first->squad_rules & 0x02, 0);
  // The chain runs downwards from the premier division, and -1 ends it.
  EXPECT_EQ(prm->chain_next, idx::SCOTTISH_FIRST_DIVISION);
  EXPECT_EQ(third->chain_next, -1);
  EXPECT_EQ(first->stage_capacity, 0);
}

TEST_F(ScottishLeagues, ElevenPremierClubsFailTheConstructionWithOneReport) {
  // One club below the twelve needed. The surplus must leave before construction, which is where
  // the size is checked.
  thin(idx::SCOTTISH_PREMIER_DIVISION, 11, idx::SCOTTISH_FIRST_DIVISION);
  BoxRecorder boxes;
  prm = make<SCO_PRM>(idx::SCOTTISH_PREMIER_DIVISION);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(prm->complete);
  // A failed construction leaves no table, so complete has to be tested before rows is used.
  EXPECT_EQ(prm->rows, nullptr);
}

TEST_F(ScottishLeagues, HolidayRoundsFollowTheReferenceRound) {
  make_divisions(2000);
  // Premier: round 21 (16 December moved to the nearest Saturday) on each day d from 13 to 19.
  struct Case {
    int16_t year;
    int first_day, first_slot, second_day, second_slot;
  };
  // For d from 13 to 16 the first round comes a week later in the afternoon; for 17 to 19 it comes
  // three days later in the evening. In 2000, 16 December is itself a Saturday, so d = 16 gives
  // the 23rd. In 2005 it is a Friday, so d = 17 gives the 20th. The second round stays on the 26th
  // and changes its time slot.
  for (const Case& c : {Case{2003, 20, AFT, 26, EVE}, Case{2002, 21, AFT, 26, EVE}, Case{2001, 22, AFT, 26, EVE},
                        Case{2000, 23, AFT, 26, AFT}, Case{2005, 20, EVE, 26, AFT}, Case{2004, 21, EVE, 26, AFT},
                        Case{1998, 22, EVE, 26, AFT}}) {
    // get_calendar works from the year field, so changing it on one object covers all the years
    // without building new divisions.
    prm->year = c.year;
    const auto table = prm->get_calendar(-1);
    ASSERT_TRUE(table);
    EXPECT_EQ(day_of(*table, 21, c.year), c.first_day) << c.year;
    EXPECT_EQ(+table->league_rounds[21].time_slot, c.first_slot) << c.year;
    EXPECT_EQ(day_of(*table, 22, c.year), c.second_day) << c.year;
    EXPECT_EQ(+table->league_rounds[22].time_slot, c.second_slot) << c.year;
  }
  // Lower divisions: the round of 18 December on each day d from 15 to 21.
  for (const Case& c : {Case{2001, 26, EVE, 0, 0}, Case{2000, 26, EVE, 0, 0}, Case{2005, 26, EVE, 0, 0},
                        Case{1999, 26, AFT, 0, 0}, Case{1998, 26, AFT, 0, 0}, Case{2003, 27, AFT, 0, 0},
                        Case{2002, 28, EVE, 0, 0}}) {
    // Here one round moves, and the case's second pair is unused. For d from 15 to 19 it goes to
    // the 26th, in the evening up to 17 and in the afternoon after that. A d of 20 gives the 27th
    // and 21 the 28th: 18 December 2002 is a Wednesday, so d = 21.
    second->year = c.year;
    const auto table = second->get_calendar(-1);
    ASSERT_TRUE(table);
    EXPECT_EQ(day_of(*table, 18, c.year), c.first_day) << c.year;
    EXPECT_EQ(+table->league_rounds[18].time_slot, c.first_slot) << c.year;
  }
  // The rule also accepts 22, one day beyond the dates tried above; 14 and 23 are refused through
  // the return value.
  for (int d = 15; d <= 22; ++d) {
    ENG_HOLIDAY_ROUND out;
    EXPECT_TRUE(sco_lower_holiday_round(d, out)) << d;
  }
  ENG_HOLIDAY_ROUND out;
  EXPECT_FALSE(sco_lower_holiday_round(14, out));
  EXPECT_FALSE(sco_lower_holiday_round(23, out));
}

TEST_F(ScottishLeagues, ThePremierSplitsAfter33GamesAndTheSixthStaysAboveTheSeventh) {
  make_divisions(2000);
  play_all(prm, 3);
  ASSERT_EQ(+prm->rows[0].overall.played, 33);
  BoxRecorder boxes;
  // The split happens in the daily update once 33 games are played. It adds a fourth round of
  // meetings, lengthens the calendar from 33 to 38 and installs the compare rule.
  prm->daily_update(current_date, 1);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(+prm->round_count, 4);
  EXPECT_EQ(prm->calendar_count, 38);
  ASSERT_NE(prm->compare_rule, nullptr);
  EXPECT_EQ(prm->last_stage, -1) << "the groups' stages are gone";
  // The seventh overtakes the sixth on points but stays below it.
  const int32_t sixth = at(prm, 6), seventh = at(prm, 7);
  // Nine points clear of the sixth, the seventh would go above it in any sort by points, so the
  // order below can come from the compare rule alone.
  prm->find_row(club_at(seventh))->overall.points = static_cast<int16_t>(prm->find_row(club_at(sixth))->overall.points + 9);
  prm->sort_table();
  EXPECT_EQ(at(prm, 6), sixth);
  EXPECT_EQ(at(prm, 7), seventh);
  // The split is not repeated, and a loaded game gets the rule back.
  prm->daily_update(current_date, 1);
  EXPECT_EQ(+prm->round_count, 4);
  prm->save_to_disk(1);
  prm->compare_rule = nullptr;
  // The constructor picks up the saved edition, as the round count of 4 shows where a new one has
  // 3. It must also install the compare rule again, or the next sort would let the seventh past
  // the sixth.
  SCO_PRM loaded(2000, comp_at(idx::SCOTTISH_PREMIER_DIVISION));
  EXPECT_TRUE(loaded.complete);
  EXPECT_EQ(+loaded.round_count, 4);
  ASSERT_NE(loaded.compare_rule, nullptr);
  loaded.sort_table();
  EXPECT_EQ(at(&loaded, 6), sixth);
  EXPECT_EQ(at(&loaded, 7), seventh);
}

TEST_F(ScottishLeagues, TheChampionshipGroupsHeadlineNamesTheClub) {
  make_divisions(2000);
  const int32_t club = at(prm, 1);
  COMP_TEXT text;
  // The last number before the text chooses the form: 0 gives the short headline and 1 the
  // detailed one. A return of 1 means that the text was written.
  ASSERT_EQ(prm->club_fate_text(club, FATE_PLAYOFF_PLACE, 0, 0, nullptr, 0, 0, 0, 0, &text), 1);
  EXPECT_EQ(std::string(text.get_text()), std::string(db_clubs[club].short_name) + " qualify for championship group");
  ASSERT_EQ(prm->club_fate_text(club, FATE_PLAYOFF_PLACE, 0, 0, nullptr, 0, 0, 0, 1, &text), 1);
  EXPECT_NE(std::string(text.get_text()).find("championship group stage of the Premier Division."), std::string::npos)
      << text.get_text();
}

TEST_F(ScottishLeagues, The1999TransitionPlaysItsGroupAndEndsWithTheSizesOf2000) {
  // The world of 1999: ten clubs in each division, the two newcomers outside the league.
  for (int32_t newcomer : {idx::ELGIN_CITY, idx::PETERHEAD}) db_clubs[newcomer].division = idx::A_LOWER_DIVISION;
  // Works from the top down, as each step passes its surplus on. Without the newcomers the sizes
  // are 12, 10, 10 and 8; two clubs leave the premier division, two the first and two the second,
  // which makes ten everywhere.
  thin(idx::SCOTTISH_PREMIER_DIVISION, 10, idx::SCOTTISH_FIRST_DIVISION);
  thin(idx::SCOTTISH_FIRST_DIVISION, 10, idx::SCOTTISH_SECOND_DIVISION);
  thin(idx::SCOTTISH_SECOND_DIVISION, 10, idx::SCOTTISH_THIRD_DIVISION);
  BoxRecorder boxes;
  make_divisions(1999);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(+prm->team_count, 10);
  EXPECT_EQ(prm->calendar_count, 36);
  EXPECT_EQ(+prm->round_count, 4);
  EXPECT_EQ(+prm->bottom_playoff_places, 1);
  EXPECT_EQ(+first->top_playoff_places, 2);
  EXPECT_EQ(+first->bottom_places, 0);
  prm->daily_update(current_date, 1);
  EXPECT_EQ(+prm->round_count, 4) << "no split in 1999";
  // The season played: the first division's 2nd and 3rd meet the premier division's 10th.
  finish(prm, {{10, ROW_RELEGATION_PLAYOFF}});
  // Four meetings with nine opponents make 36 games, so the premier season counts as played when
  // the first division asks for its tenth club.
  for (int i = 0; i < prm->team_count; ++i) prm->rows[i].overall.played = 36;
  finish(first, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTION_PLAYOFF}, {3, ROW_PROMOTION_PLAYOFF}});
  finish(second, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}});
  finish(third, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}});
  // Noted now, because next_edition refills the tables and these places would then name other
  // clubs.
  const int32_t champions = at(first, 1), runners_up = at(first, 2), third_placed = at(first, 3);
  // Called on the first division, which owns the group although one of its three clubs comes from
  // the premier division.
  first->advance_stage();
  // The premier table settles its outcomes before the group is built.
  int32_t tenth = -1;
  for (int i = 0; i < prm->team_count; ++i)
    if (prm->rows[i].outcome == ROW_RELEGATION_PLAYOFF) tenth = prm->rows[i].club;
  ASSERT_EQ(tenth, at(prm, 10));
  auto* group = dynamic_cast<LEAGUE_STAGE*>(first->get_stage(0));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(+group->team_count, 3);
  for (int32_t club : {runners_up, third_placed, tenth}) EXPECT_NE(group->find_row(club_at(club)), nullptr);
  // Three clubs meeting once need three rounds, with one club idle in each.
  EXPECT_EQ(group->calendar_count, 3);
  EXPECT_EQ(+group->top_places, 2);
  // The group's detailed headlines name the club and the division, each in its place.
  const std::string division = db_comps[idx::SCOTTISH_FIRST_DIVISION].name;
  const struct {
    int32_t club;
    int fate;
    const char* words;
  } fates[] = {{runners_up, FATE_PROMOTION, " have finished in the top two places of the "},
               {tenth, FATE_RELEGATION, " have finished bottom of the "}};
  for (const auto& f : fates) {
    COMP_TEXT text;
    ASSERT_EQ(first->club_fate_text(f.club, f.fate, 0, 0, nullptr, 0, 0, 0, 1, &text), 1);
    EXPECT_EQ(std::string(text.get_text()),
              std::string(db_clubs[f.club].short_name) + f.words + division + " playoff group.");
  }
  // Both first-division clubs finish in the top two.
  first->record_staff_honours(club_at(runners_up), ROW_PROMOTED, 0, nullptr, nullptr, 0);
  first->record_staff_honours(club_at(third_placed), ROW_PROMOTED, 0, nullptr, nullptr, 0);
  // Finishing outside the top two is reported as no outcome at all. The first division must turn
  // that into relegation in the premier division's table, where the tenth club's row is.
  first->record_staff_honours(club_at(tenth), ROW_OUTCOME_NONE, 0, nullptr, nullptr, 0);
  EXPECT_EQ(+prm->find_row(club_at(tenth))->outcome, ROW_RELEGATED);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  prm->next_edition();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  for (int32_t up : {champions, runners_up, third_placed}) EXPECT_EQ(+db_clubs[up].division, idx::SCOTTISH_PREMIER_DIVISION);
  EXPECT_EQ(+db_clubs[tenth].division, idx::SCOTTISH_FIRST_DIVISION);
  for (int32_t newcomer : {idx::ELGIN_CITY, idx::PETERHEAD}) EXPECT_EQ(+db_clubs[newcomer].division, idx::SCOTTISH_THIRD_DIVISION);
  // Premier: 10 - 1 + 3 = 12. First: 10 - 3 + 1 + 2 = 10. Second: 10 - 2 + 2 = 10. Third: 10 - 2 +
  // 2 newcomers = 10.
  const struct {
    SCO_LEAGUE* league;
    int clubs;
  } sizes[] = {{prm, 12}, {first, 10}, {second, 10}, {third, 10}};
  for (const auto& s : sizes) {
    EXPECT_EQ(+s.league->year, 2000) << s.league->rules.source;
    EXPECT_TRUE(s.league->complete) << s.league->rules.source;
    EXPECT_EQ(+s.league->team_count, s.clubs) << s.league->rules.source;
    EXPECT_EQ(clubs_of(s.league->record_id).size(),
              static_cast<std::size_t>(s.clubs));
  }
  EXPECT_EQ(first->stage_capacity, 0);
  // With twelve clubs the premier division is back to three meetings before a split, and the first
  // division has no group to hold.
  EXPECT_EQ(+prm->round_count, 3);
}

}  // namespace
