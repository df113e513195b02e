// The German cups on the world of the western pyramids: the cup's four entrant blocks
// and its home rule, and the league cup's entrants (a league and cup double among them)
// and its dates in even and odd years.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comp/comp_records.h"
#include "comp/comp_util.h"
#include "comp/cups/ger_cup.h"
#include "comp/cups/ger_lge_cup.h"
#include "comp/leagues/ger_first.h"
#include "comp/leagues/ger_second.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

// Checks the German cup, the league cup and the shared super cup selection on a world of several
// countries. Tests edit the club and history tables, make the competition for a given year, then
// read back its entrants, seeds and calendar. Entrant order carries meaning, because blocks, seeds
// and the round in which a club enters all follow from the index. Later tests cover missing data,
// where a competition must report, play nothing and still let the season move on.
class GermanCups : public FullWorldComps {
 protected:
  const char* world_name() const override { return "germany_holland_belgium"; }
  // Adds the round's own year offset, so a round played in the calendar year after the edition's
  // start gets the right date.
  static DATE match_date(const CUP_ROUND& r, int year) {
    DATE d;
    d.set(r.match_day, static_cast<int16_t>(year + r.match_year_offset));
    return d;
  }
  static CLUB* first_of(int32_t division) { return &db_clubs[clubs_of(division).front()]; }
};

TEST_F(GermanCups, TheCupFillsItsFourBlocksAmateursFirst) {
  // Comes before the cup is made, since the cup sorts clubs by division and this call settles the
  // regional ones.
  GER_FIRST::merge_regional_divisions();
  BoxRecorder boxes;
  GER_CUP* cup = make<GER_CUP>(idx::GERMAN_CUP, 2000);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  // Fatal, because the entrant checks below mean nothing for a cup that was not filled.
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->team_count, GER_CUP_CLUBS);
  EXPECT_EQ(+cup->round_count, 6);
  EXPECT_EQ(+cup->prize_pot, 1000000);
  EXPECT_EQ(+cup->subs_named, 6);
  EXPECT_EQ(+cup->ruling_body, 14);
  for (int i = 0; i < cup->team_count; ++i) {
    SCOPED_TRACE(i);
    const CLUB* club = club_at(cup->cup_teams[i].club);
    ASSERT_NE(club, nullptr);
    EXPECT_FALSE(nat_is_b_team(club));
    // The checks overlap by design: entrant 2 must have been in the second division last season,
    // carry the amateur seed and not count as professional, while entrant 10 has to meet just the
    // last two.
    if (i < 4) EXPECT_EQ(+club->previous_division, idx::GERMAN_SECOND_DIVISION);
    if (i < 28) EXPECT_EQ(+cup->cup_teams[i].seed, GER_CUP_AMATEUR);
    if (i < 28) EXPECT_FALSE(GER_CUP::professional(club));
    if (i >= 28 && i < 46) EXPECT_EQ(+club->division, idx::GERMAN_SECOND_DIVISION);
    if (i >= 46) {
      EXPECT_EQ(+club->division, idx::GERMAN_FIRST_DIVISION);
      EXPECT_EQ(+cup->cup_teams[i].seed, GER_CUP_PROFESSIONAL);
    }
  }
  // A second-division club promoted from the regional level is seeded with the amateurs.
  int promoted = 0;
  for (int i = 28; i < 46; ++i) {
    const CLUB* club = club_at(cup->cup_teams[i].club);
    // True when last season's division is known and is neither of the top two. A club with -1 has
    // no recorded division and keeps the professional seed.
    const bool from_below = club->previous_division != idx::GERMAN_FIRST_DIVISION &&
                            club->previous_division != idx::GERMAN_SECOND_DIVISION && club->previous_division != -1;
    EXPECT_EQ(+cup->cup_teams[i].seed, from_below ? GER_CUP_AMATEUR : GER_CUP_PROFESSIONAL);
    promoted += from_below;
  }
  // Guards against an empty check: the world must hold at least one promoted club, or the amateur
  // branch above was never tried.
  EXPECT_GT(promoted, 0);
  // The first three draws are seeded; every round but the final gives the amateur home.
  for (int r = 0; r < cup->round_count; ++r) {
    // Rounds 0, 1 and 2 are seeded and 3 to 5 are not. The draw flags are compared whole, so the
    // final must carry none.
    EXPECT_EQ((cup->rounds[r].match_rules & CUP_RULE_SEEDED) != 0, r < 3) << r;
    EXPECT_EQ(+cup->rounds[r].draw_flags, r < 5 ? CUP_DRAW_STRONGER_AT_HOME : 0) << r;
  }
  EXPECT_EQ(+cup->rounds[5].venue_kind, 4);
}

TEST_F(GermanCups, AnAmateurClubDrawnAgainstAProfessionalOnePlaysAtHome) {
  GER_FIRST::merge_regional_divisions();
  GER_CUP* cup = make<GER_CUP>(idx::GERMAN_CUP, 2000);
  CLUB* first = first_of(idx::GERMAN_FIRST_DIVISION);
  CLUB* second = first_of(idx::GERMAN_SECOND_DIVISION);
  CLUB* regional = first_of(idx::GERMAN_REGIONAL);
  CLUB* lower = nullptr;
  // Keeps the first German club found in the shared lower division; later passes leave it
  // unchanged.
  for (int32_t c : clubs_of(idx::A_LOWER_DIVISION, idx::GERMANY)) lower = lower ? lower : &db_clubs[c];
  struct Case {
    CLUB *a, *b, *home;
  };
  // The first two cases are one pairing in both orders, so the answer must depend on the clubs and
  // not on who was drawn first. Null means that neither club has a claim to the home tie, as with
  // two professionals or two amateurs.
  const Case cases[] = {{first, regional, regional}, {regional, first, regional}, {second, lower, lower},
                        {first, second, nullptr},    {regional, lower, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(cup->higher_seed(c.a, c.b), +c.home) << c.a->long_name << " v " << c.b->long_name;
}

TEST_F(GermanCups, TheLeagueCupTakesTheCupFinalistsAndTheBestPlacedClubs) {
  BoxRecorder boxes;
  GER_LGE_CUP* cup = make<GER_LGE_CUP>(idx::GERMAN_LEAGUE_CUP, 2000);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->team_count, GER_LGE_CUP_CLUBS);
  const CLUB* winner = find_comp_history_club(comp_at(idx::GERMAN_CUP), 0);
  const CLUB* runner_up = find_comp_history_club(comp_at(idx::GERMAN_CUP), 1);
  EXPECT_EQ(+cup->cup_teams[5].club, +winner->id);
  EXPECT_EQ(+cup->cup_teams[0].club, +runner_up->id);
  int last = 0;
  // Walks from entrant 4 down to 1 and wants a strictly larger finishing position each time, so
  // entrant 4 is the best placed. Gaps are allowed, because a cup finalist already has a place of
  // its own.
  for (int e = 4; e >= 1; --e) {
    const CLUB* club = club_at(cup->cup_teams[e].club);
    EXPECT_EQ(+club->previous_division, idx::GERMAN_FIRST_DIVISION);
    EXPECT_GT(+club->last_position, last);
    last = club->last_position;
  }
  // The champions won the cup too: they enter as its winner and the league's second
  // takes entrant 4.
  CLUB* champion = nullptr;
  CLUB* second = nullptr;
  // Finds the top two from the clubs' own last positions, the same fields the placed entrants were
  // checked by.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].previous_division == idx::GERMAN_FIRST_DIVISION) {
      if (db_clubs[c].last_position == 1) champion = &db_clubs[c];
      if (db_clubs[c].last_position == 2) second = &db_clubs[c];
    }
  ASSERT_TRUE(champion && second);
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == idx::GERMAN_CUP && db_comp_history[i].clubs[0] == winner->id) db_comp_history[i].clubs[0] = champion->id;
  cup = make<GER_LGE_CUP>(idx::GERMAN_LEAGUE_CUP, 2000);
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(+cup->cup_teams[5].club, +champion->id);
  // Both sides are truth values: the league's second holds entrant 4 unless that club is also the
  // beaten cup finalist, who already has entrant 0.
  EXPECT_EQ(cup->cup_teams[4].club == second->id, runner_up->id != second->id);
}

TEST_F(GermanCups, TheLeagueCupPlaysLaterInEvenYears) {
  struct Case {
    int16_t year;
    int first_day, final_day, final_month;
  };
  // 24 July 2000 is a Monday; 1 August 2000 a Tuesday; 9 July 2001 a Monday, so its Friday
  // is the 6th; 16 July 2001 is a Monday and its Friday the 13th.
  const Case cases[] = {{2000, 24, 1, AUG}, {2001, 6, 13, JUL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    GER_LGE_CUP* cup = make<GER_LGE_CUP>(idx::GERMAN_LEAGUE_CUP, c.year);
    std::unique_ptr<STAGE_CALENDAR> table = cup->get_calendar(-1);
    // The null test comes first, so the size is not read through an empty pointer. Three rounds
    // are needed for the indexes below.
    ASSERT_TRUE(table && table->cup_rounds.size() == 3u);
    EXPECT_EQ(match_date(table->cup_rounds[0], c.year).get_day_of_month(), +c.first_day);
    const DATE final_date = match_date(table->cup_rounds[2], c.year);
    EXPECT_EQ(final_date.get_day_of_month(), +c.final_day);
    EXPECT_EQ(final_date.get_month(), +c.final_month);
    EXPECT_EQ(+table->cup_rounds[2].venue_kind, 4);
    // Entrants 0 to 3 play the first round; 4 and 5, the best placed club and the cup winner, join
    // in the second.
    EXPECT_EQ(+table->cup_rounds[1].first_entrant, 4);
  }
}

TEST_F(GermanCups, WithoutLastSeasonsFinalistsTheLeagueCupHasNoEntrants) {
  // Detaches the cup's history entries instead of deleting them, so the same entries can be given
  // back further down.
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == idx::GERMAN_CUP) db_comp_history[i].comp = -1;
  BoxRecorder boxes;
  GER_LGE_CUP* cup = make<GER_LGE_CUP>(idx::GERMAN_LEAGUE_CUP, 2000);
  EXPECT_FALSE(cup->complete);
  EXPECT_GE(boxes.count(), 1u);
  // The edition ends without a winner, and the next season's finds its entrants again.
  EXPECT_TRUE(cup->is_chain_complete());
  // Claims each entry marked -1 for the cup, which restores the data as long as none carried -1
  // before the test.
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == -1) db_comp_history[i].comp = idx::GERMAN_CUP;
  // Works on the same object: the year goes from 2000 to 2001 and the entrants are chosen afresh
  // from the restored histories.
  cup->next_edition();
  EXPECT_TRUE(cup->complete);
  EXPECT_EQ(+cup->year, 2001);
  EXPECT_EQ(+cup->team_count, GER_LGE_CUP_CLUBS);
}

TEST_F(GermanCups, ASuperCupTakesTheLeagueAndCupWinnersAndARunnerUpForADouble) {
  // The world's histories name last season's winners of the division and the cup.
  CLUB* league_winner = find_comp_history_club(comp_at(idx::GERMAN_FIRST_DIVISION), 0);
  CLUB* league_second = find_comp_history_club(comp_at(idx::GERMAN_FIRST_DIVISION), 1);
  CLUB* cup_winner = find_comp_history_club(comp_at(idx::GERMAN_CUP), 0);
  CLUB* cup_second = find_comp_history_club(comp_at(idx::GERMAN_CUP), 1);
  ASSERT_TRUE(league_winner && league_second && cup_winner && cup_second);
  CLUB* out[2] = {};
  // The plain case is tried when the world has two different winners. The double below is forced
  // either way.
  if (league_winner != cup_winner) {
    nat_super_cup_entrants(idx::GERMAN_FIRST_DIVISION, idx::GERMAN_CUP, true, "test", out);
    EXPECT_EQ(out[0], league_winner);
    EXPECT_EQ(out[1], cup_winner);
  }
  // A double: the second place goes to the league's or the cup's runner-up.
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == idx::GERMAN_CUP && db_comp_history[i].clubs[0] == cup_winner->id)
      db_comp_history[i].clubs[0] = league_winner->id;
  // Confirms that the edit reached the entry the lookup reads; otherwise the two calls below would
  // test the plain case.
  ASSERT_EQ(find_comp_history_club(comp_at(idx::GERMAN_CUP), 0), league_winner);
  nat_super_cup_entrants(idx::GERMAN_FIRST_DIVISION, idx::GERMAN_CUP, true, "test", out);
  EXPECT_EQ(out[1], league_second);
  // The flag picks whose runner-up fills the second place in a double: true the league's, false
  // the cup's.
  nat_super_cup_entrants(idx::GERMAN_FIRST_DIVISION, idx::GERMAN_CUP, false, "test", out);
  EXPECT_EQ(out[1], cup_second);
}

TEST_F(GermanCups, ALeagueWhoseClubsAreTooFewPlaysNoEditionAndHoldsNoSeasonChangeBack) {
  // Done before the leagues are made, because they count their clubs at that point.
  thin(idx::GERMAN_SECOND_DIVISION, 17, idx::A_LOWER_DIVISION);
  BoxRecorder boxes;
  auto* first = make<GER_FIRST>(idx::GERMAN_FIRST_DIVISION, 2000);
  auto* second = make<GER_SECOND>(idx::GERMAN_SECOND_DIVISION, 2000);
  // One report for two leagues: the short division speaks up and the full one stays silent.
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(second->complete);
  EXPECT_EQ(+second->rows, nullptr);
  // With no rows and no edition the league still answers that it is complete, which is what keeps
  // the season change from waiting on it.
  EXPECT_TRUE(second->is_complete(1, 1));
  EXPECT_TRUE(first->complete);
}

}  // namespace
