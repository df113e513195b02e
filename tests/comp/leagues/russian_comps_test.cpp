// The Russian competitions on the world of Russia: the title decider when the top two finish
// level on points (the rows change places only when the lower club wins), the season change
// through the first division and the second division's zones, the cup's 48 places with a
// first-division holder among the stronger clubs, and the cup's next edition on 1 June.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comp/cup_stage.h"
#include "comp/cups/rus_cup.h"
#include "comp/fixture.h"
#include "comp/leagues/rus_first.h"
#include "comp/leagues/rus_prm.h"
#include "database/database.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

// Puts the premier division, the first division and the cup on the fixture's world and drives them
// through their turning points without playing matches. The helpers write games, points and
// outcomes straight into the table rows. A test then calls advance_stage, record_staff_honours,
// next_edition or daily_update and reads the result from the rows and from db_clubs. Clubs are
// followed by ids noted before the call, because rows change places and clubs change division
// under it. The season change is started on the premier division and takes the first division
// along. BoxRecorder counts the message boxes raised meanwhile.
class RussianComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "russia"; }
  void make_russian() {
    prm = make<RUS_PRM>(idx::RUSSIAN_PREMIER_DIVISION);
    first = make<RUS_FIRST>(idx::RUSSIAN_FIRST_DIVISION);
  }
  // Every game played; points fall by two a row, the first two level when asked.
  static void final_points(LEAGUE* t, bool level_at_top) {
    // Must come before the loop, which copies match_rounds into every row's played count.
    t->compute_match_rounds();
    for (int i = 0; i < t->team_count; ++i) {
      t->rows[i].overall.played = static_cast<uint8_t>(t->match_rounds);
      // The leader gets 100, the second 98 and the sixteenth 70, so no two rows are level unless
      // the flag below asks for it.
      t->rows[i].overall.points = static_cast<int16_t>(100 - 2 * i);
      t->rows[i].position = static_cast<int8_t>(i);
      t->rows[i].outcome = ROW_OUTCOME_NONE;
    }
    // Lifts the second from 98 to 100. The third stays on 96, so the tie involves two clubs and no
    // more.
    if (level_at_top) t->rows[1].overall.points = t->rows[0].overall.points;
    t->season_complete = 1;
  }
  // Gives ids in the order second_division_clubs() lists them, so that a list taken before the
  // season change can still be looked up in db_clubs after it.
  static std::vector<int32_t> zone_clubs() {
    std::vector<int32_t> out;
    for (const CLUB* c : RUS_PRM::second_division_clubs()) out.push_back(+c->id);
    return out;
  }
  RUS_PRM* prm = nullptr;
  RUS_FIRST* first = nullptr;
};

TEST_F(RussianComps, TheDivisionsHoldTheirClubsAndPlayTheirRounds) {
  BoxRecorder boxes;
  make_russian();
  ASSERT_EQ(+prm->team_count, 16);
  ASSERT_EQ(+first->team_count, 18);
  // Sixteen clubs meeting home and away need 2 x 15 = 30 rounds. The first division's 36 is not
  // its 2 x 17 = 34, so do not work the calendar's length out from the team count.
  EXPECT_EQ(+prm->calendar_count, 30);
  EXPECT_EQ(+first->calendar_count, 36);
  // The flag is set in a new edition and drops to 0 once the title is settled: at once when the
  // top two are apart, otherwise when the decider's winner is reported.
  EXPECT_EQ(+prm->end_pending, 1);
  EXPECT_EQ(+prm->ruling_body, +RUS_BODY);
  EXPECT_EQ(+prm->tie_breaks[0], +TIE_BREAK_WINS);
  EXPECT_EQ(+prm->tie_breaks[1], +TIE_BREAK_HEAD_TO_HEAD);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

// The calendar rows come from a static function, so this test needs no world and no league object.
TEST(RussianCalendars, WithTheNationalTeamAtTheFinalsThePremierDivisionBreaksFromJuneToLateJuly) {
  for (int year : {2000, 2001, 2002}) {
    for (bool summer_break : {false, true}) {
      SCOPED_TRACE(::testing::Message() << year << (summer_break ? " with the break" : " without"));
      const NAT_ROUND_ROW* rows = RUS_PRM::rounds(summer_break);
      int summer = 0;
      // Starting from 1 January (months count from zero) lets round 0 pass the same strictly-later
      // check as the rest.
      DATE last(1, 0, year, -1);
      for (int r = 0; r < 30; ++r) {
        const DATE d(rows[r].day, rows[r].month, year, rows[r].weekday);
        EXPECT_TRUE(last.is_before(d)) << r;
        last = d;
        // Counts the rounds falling between 3 June and 19 July.
        summer += d.is_after(DATE(3, 5, year, -1)) && d.is_before(DATE(19, 6, year, -1));
      }
      // Both calendars have 30 rounds, so the seven that the ordinary one plays in this window
      // must find other dates in the one with the break.
      EXPECT_EQ(summer, summer_break ? 0 : 7);
      EXPECT_EQ(last.get_month(), 10);
    }
  }
}

TEST_F(RussianComps, TheTitleDeciderIsPlayedOnlyWhenTheTopTwoAreLevel) {
  BoxRecorder boxes;
  struct Case {
    const char* name;
    bool level;
    bool lower_wins;  // the club placed second wins the decider
  };
  const Case cases[] = {
      {"not level: the table is final at once", false, false},
      {"level, the leader wins: the rows stay", true, false},
      {"level, the runner-up wins: the rows change places", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since the decider changes the rows, the tie-breaks and end_pending
    // of the edition it ran in.
    make_russian();
    final_points(prm, c.level);
    const int32_t top = prm->rows[0].club, second = prm->rows[1].club;
    prm->advance_stage();
    if (!c.level) {
      // -1 means that no stage was created; the decider, when there is one, becomes stage 0.
      EXPECT_EQ(+prm->last_stage, -1);
      EXPECT_EQ(+prm->end_pending, 0);
      EXPECT_EQ(+prm->decider_ties, 0);
      EXPECT_EQ(+prm->rows[0].club, top);
      continue;
    }
    EXPECT_EQ(+prm->last_stage, 0);
    EXPECT_EQ(+prm->decider_ties, 1);
    EXPECT_EQ(+prm->end_pending, 1);
    auto* stage = dynamic_cast<CUP*>(prm->get_stage(ITA_DECIDER_STAGE));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(+stage->team_count, 2);
    // The leader is listed first: it plays at home.
    EXPECT_EQ(+stage->cup_teams[0].club, top);
    EXPECT_EQ(+stage->cup_teams[1].club, second);
    const DATE match = stage->round_match_date(0);
    EXPECT_EQ(match.get_day_of_month(), 18);
    EXPECT_EQ(match.get_month(), 10);
    EXPECT_EQ(match.get_weekday(), 5);
    // The pair is still level on points, so the usual first tie-break, wins, gives way here: the
    // order is now the decider's to settle.
    EXPECT_EQ(+prm->tie_breaks[0], +TIE_BREAK_NO_SORT);
    FIXTURE fixture{};
    fixture.home_id = top;
    fixture.away_id = second;
    const int32_t winner = c.lower_wins ? second : top;
    // The stage argument 0 is the decider's index, the last_stage checked above. The winner is
    // passed as a club, so the fixture carries the two ids and no score.
    prm->record_staff_honours(club_at(winner), CUP_TEAM_WINNER, 0, nullptr, &fixture, 0);
    EXPECT_EQ(+prm->rows[0].club, winner);
    EXPECT_EQ(+prm->rows[1].club, c.lower_wins ? top : second);
    EXPECT_EQ(+prm->end_pending, 0);
    EXPECT_EQ(+prm->rows[0].outcome, +ROW_CHAMPIONS);
    // The loser must not be left marked as waiting for a play-off once the decider is over.
    EXPECT_NE(+prm->rows[1].outcome, +ROW_PROMOTION_PLAYOFF);
  }
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(RussianComps, TheSeasonChangeMovesTwoUpAndDownAndThreeFromTheZones) {
  BoxRecorder boxes;
  seed_random(5);
  make_russian();
  // The casts give the braced list one element type; without them the loop would not compile.
  for (LEAGUE* l : {static_cast<LEAGUE*>(prm), static_cast<LEAGUE*>(first)}) play_out(l);
  finish(prm, {{1, ROW_CHAMPIONS}, {15, ROW_RELEGATED}, {16, ROW_RELEGATED}});
  finish(first, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  const std::vector<int32_t> prm_down{at(prm, 15), at(prm, 16)}, first_up{at(first, 1), at(first, 2)};
  const std::vector<int32_t> first_down{at(first, 16), at(first, 17), at(first, 18)};
  const std::vector<int32_t> zones_before = zone_clubs();
  // A semi-professional club that stays up turns professional; one that goes down does not.
  CLUB* staying = club_at(at(first, 8));
  CLUB* going_down = club_at(first_down.back());
  staying->status = going_down->status = CLUB_SEMI_PROFESSIONAL;
  // Called on the premier division alone, yet the first division's year must reach 2001 too.
  prm->next_edition();
  EXPECT_EQ(+staying->status, CLUB_PROFESSIONAL);
  EXPECT_EQ(+going_down->status, CLUB_SEMI_PROFESSIONAL);
  for (int32_t c : prm_down) EXPECT_EQ(+db_clubs[c].division, idx::RUSSIAN_FIRST_DIVISION);
  for (int32_t c : first_up) EXPECT_EQ(+db_clubs[c].division, idx::RUSSIAN_PREMIER_DIVISION);
  // All three relegated clubs go to the central zone, whichever zones the promoted ones leave.
  for (int32_t c : first_down) EXPECT_EQ(+db_clubs[c].division, idx::RUSSIAN_SECOND_DIVISION_CENTRAL);
  int came_up = 0;
  for (int32_t c : zones_before) came_up += db_clubs[c].division == idx::RUSSIAN_FIRST_DIVISION;
  // Three leave the zones and three join them, so their total holds. The first division balances
  // as well: 18 - 2 - 3 + 2 + 3 = 18.
  EXPECT_EQ(came_up, 3);
  EXPECT_EQ(zone_clubs().size(), zones_before.size());
  EXPECT_EQ(+prm->team_count, 16);
  EXPECT_EQ(+first->team_count, 18);
  EXPECT_EQ(+prm->year, 2001);
  EXPECT_EQ(+first->year, 2001);
  EXPECT_EQ(+prm->end_pending, 1);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(RussianComps, TheCupPlacesItsBlocksAndAFirstDivisionHolderIsAmongTheStronger) {
  BoxRecorder boxes;
  seed_random(3);
  // Last season's cup went to a first-division club.
  const int32_t holder = clubs_of(idx::RUSSIAN_FIRST_DIVISION).front();
  // Every history record of the cup gets the holder as its winner, so the result does not depend
  // on which edition the selection reads.
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == idx::RUSSIAN_CUP) db_comp_history[i].clubs[0] = holder;
  const NAT_ENTRANTS list = RUS_CUP::select_entrants();
  ASSERT_EQ(list.clubs.size(), static_cast<std::size_t>(RUS_CUP_CLUBS));
  for (int e = 0; e < RUS_CUP_CLUBS; ++e) {
    SCOPED_TRACE(e);
    const CLUB* club = list.clubs[static_cast<std::size_t>(e)];
    ASSERT_NE(club, nullptr);
    const int seed = list.seeds[static_cast<std::size_t>(e)];
    // The list runs from weakest to strongest: zone clubs, then the first division up to entry 31,
    // then the premier division's 16 clubs in entries 32 to 47.
    if (e < RUS_CUP_ZONE_CLUBS) {
      EXPECT_NE(std::find(zone_clubs().begin(), zone_clubs().end(), int32_t{club->id}), zone_clubs().end());
      EXPECT_EQ(seed, 2);
    } else if (e < RUS_CUP_PREMIER_FIRST_ENTRY) {
      EXPECT_EQ(+club->division, idx::RUSSIAN_FIRST_DIVISION);
      // The holder keeps its place in the first division's block; the seed alone puts it with the
      // premier clubs.
      EXPECT_EQ(seed, club->id == holder ? 1 : 2);
    } else {
      EXPECT_EQ(+club->division, idx::RUSSIAN_PREMIER_DIVISION);
      EXPECT_EQ(seed, 1);
    }
  }
  // The first division is written from entry 31 down in club order: the holder comes first.
  EXPECT_EQ(+list.clubs[RUS_CUP_PREMIER_FIRST_ENTRY - 1]->id, holder);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(RussianComps, TheCupStartsItsNextEditionOnTheFirstOfJuneOnceTheLastIsOver) {
  BoxRecorder boxes;
  seed_random(9);
  make_russian();
  auto* cup = make<RUS_CUP>(idx::RUSSIAN_CUP);
  ASSERT_EQ(+cup->team_count, RUS_CUP_CLUBS);
  ASSERT_EQ(+cup->round_count, 6);
  // An edition spans two calendar years: round 0 is played in 2000 and round 5 in May 2001,
  // shortly before the 1 June change.
  EXPECT_EQ(cup->round_match_date(0).get_year(), 2000);
  EXPECT_EQ(cup->round_match_date(5).get_year(), 2001);
  EXPECT_EQ(cup->round_match_date(5).get_month(), 4);
  // Not over yet: 1 June 2001 leaves the edition running.
  cup->daily_update(DATE(1, 5, 2001, -1), 1);
  EXPECT_EQ(+cup->year, 2000);
  // Over: the next edition starts on 1 June, not the day before.
  cup->finished = 1;
  ASSERT_TRUE(cup->is_chain_complete());
  cup->daily_update(DATE(31, 4, 2001, -1), 1);
  EXPECT_EQ(+cup->year, 2000);
  cup->daily_update(DATE(1, 5, 2001, -1), 1);
  EXPECT_EQ(+cup->year, 2001);
  EXPECT_EQ(+cup->team_count, RUS_CUP_CLUBS);
  EXPECT_EQ(cup->round_match_date(0).get_year(), 2001);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace
