// The French divisions on the France world: the new game's parking of the amateur levels,
// their groups built through the short-lived leagues with the second teams, a short list's
// missing groups, the holders and their registration, the settings of the three leagues
// and the season change with the exchange between the National and the CFA.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comp/leagues/fra_first.h"
#include "comp/leagues/fra_second.h"
#include "comp/leagues/fra_third.h"
#include "comp/reserve_comp.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

// Builds the three French divisions over one loaded world and checks them through what they do to
// the shared club records. The tests write division, group, status or nation straight into
// db_clubs and then construct or advance a competition, so a change has to come before the
// constructor that is meant to see it. The first division hands out the two holders, and its
// next_edition carries the season change for the whole chain. The three pointers are not deleted
// by this class.
class FrenchLeagues : public FullWorldComps {
 protected:
  const char* world_name() const override { return "france_keys"; }
  void make_france() {
    first = make<FRA_FIRST>(idx::FRENCH_FIRST_DIVISION);
    second = make<FRA_SECOND>(idx::FRENCH_SECOND_DIVISION);
    national = make<FRA_THIRD>(idx::FRENCH_NATIONAL);
  }
  // Asks fra_is_cfa_club instead of the division field, because these clubs are parked away from
  // the CFA's own record; clearing a club's group drops it from the list. The loop stops before
  // the nation clubs at the end of the array. The result is a copy, so it stays fixed while the
  // records change.
  static std::vector<int32_t> cfa_clubs() {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (fra_is_cfa_club(db_clubs[c])) out.push_back(c);
    return out;
  }
  static int second_teams(const std::vector<FRA_LEVEL_FIXTURES::ENTRY>& entries) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.second_team != 0; }));
  }
  FRA_FIRST* first = nullptr;
  FRA_SECOND* second = nullptr;
  FRA_THIRD* national = nullptr;
};

TEST_F(FrenchLeagues, TheNewGameParksTheAmateurLevelsAndBuildsTheirGroupsWithTheSecondTeams) {
  // A CFA club of the third status turns semi-professional once it is put into a group.
  const std::vector<int32_t> in_cfa = clubs_of(idx::FRENCH_CFA);
  // The CFA's 72 places less 38 second teams leave 34 for its own clubs, so a shorter list could
  // not fill the groups and the counts below would mean nothing.
  ASSERT_GE(in_cfa.size(), 34u);
  // Status 3 has to be written before make_france, since the later count of status 2 is what tells
  // the clubs drawn into a group from those left over.
  for (int32_t c : in_cfa) db_clubs[c].status = 3;
  BoxRecorder boxes;
  make_france();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_TRUE(clubs_of(idx::FRENCH_CFA).empty());
  EXPECT_TRUE(clubs_of(idx::FRENCH_LOWER_DIVISION).empty());
  EXPECT_EQ(cfa_clubs().size(), in_cfa.size());
  int grouped = 0;
  for (int32_t c : in_cfa) grouped += db_clubs[c].status == 2;
  EXPECT_EQ(grouped, FRA_CFA_OWN_CLUBS);

  const FRA_CFA cfa(2000);
  const std::vector<FRA_LEVEL_FIXTURES::ENTRY> cfa_entries = cfa.collect_entries();
  EXPECT_EQ(cfa_entries.size(), 72u);
  EXPECT_EQ(second_teams(cfa_entries), 38);
  EXPECT_EQ(cfa.groups_built, FRA_CFA_GROUPS);
  const FRA_LOWER lower(2000);
  const std::vector<FRA_LEVEL_FIXTURES::ENTRY> lower_entries = lower.collect_entries();
  EXPECT_EQ(lower_entries.size(), 40u);
  EXPECT_EQ(second_teams(lower_entries), 20);
  // For a second team the entry's club is the National club itself; the other 20 entries come from
  // outside that division.
  for (const auto& e : lower_entries)
    EXPECT_EQ(e.second_team != 0, e.club->division == idx::FRENCH_NATIONAL) << +e.club->id;
  EXPECT_EQ(lower.groups_built, FRA_LOWER_GROUPS);
  // The builders never play: they neither step nor complete nor take a result.
  FRA_LOWER idle(2000);
  EXPECT_FALSE(idle.is_complete(1, 0));
  EXPECT_FALSE(idle.daily_update(current_date, 0));
  EXPECT_FALSE(idle.accepts_fixture(nullptr));
}

TEST_F(FrenchLeagues, AShortListPlaysOnlyItsFullGroups) {
  make_france();
  // 38 second teams and 16 CFA clubs fill three groups of 18; 20 National second teams and
  // 5 pool clubs one group of 20.
  std::vector<int32_t> cfa = cfa_clubs();
  // The first 16 clubs keep their group: 38 + 16 = 54 = 3 * 18. Clearing the group of the others
  // takes them out of the CFA. The pool is gathered after this, so any of them that now count as
  // pool clubs are in that list too.
  for (std::size_t i = 16; i < cfa.size(); ++i) db_clubs[cfa[i]].group = NO_LINK;
  std::vector<int32_t> pool;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (fra_is_pool_club(db_clubs[c])) pool.push_back(c);
  // Moving the clubs from the sixth on to another nation takes them out of the pool. That leaves
  // 20 + 5 = 25 entries: one full group of 20 and five clubs without one.
  for (std::size_t i = 5; i < pool.size(); ++i) db_clubs[pool[i]].nation = idx::ENGLAND;
  BoxRecorder boxes;
  const FRA_CFA short_cfa(2000);
  EXPECT_EQ(short_cfa.groups_built, 3);
  const FRA_LOWER short_lower(2000);
  EXPECT_EQ(short_lower.groups_built, 1);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(FrenchLeagues, TheHoldersTakeEveryResultKeepNothingAndAreRegisteredForTheirRecords) {
  make_france();
  for (COMP* holder : {first->get_cfa_holder(), first->get_lower_holder()}) {
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->process_fixture(nullptr, nullptr), 1);
    EXPECT_FALSE(holder->accepts_fixture(nullptr));
    EXPECT_FALSE(holder->is_complete(1, 0));
    EXPECT_EQ(holder->load_from_disk(1), 1);
    EXPECT_FALSE(holder->has_team(club_at(clubs_of(idx::FRENCH_FIRST_DIVISION)[0])));
  }
  EXPECT_EQ(+first->get_cfa_holder()->record_id, idx::FRENCH_CFA);
  EXPECT_EQ(+first->get_lower_holder()->record_id, idx::FRENCH_LOWER_DIVISION);
  {
    RESERVE_COMP reserves;
    reserves.create_second_team_comps();
    EXPECT_EQ(comp_object(idx::FRENCH_CFA), first->get_cfa_holder());
    EXPECT_EQ(comp_object(idx::FRENCH_LOWER_DIVISION), first->get_lower_holder());
    // The registry never keeps a holder past its first division.
    delete registry[static_cast<std::size_t>(idx::FRENCH_FIRST_DIVISION)];
    // After the delete the slot still points at freed memory, so it is cleared before comp_object
    // looks at the registry again. From here on the member first is dangling too and must not be
    // used.
    registry[static_cast<std::size_t>(idx::FRENCH_FIRST_DIVISION)] = nullptr;
    EXPECT_EQ(comp_object(idx::FRENCH_CFA), nullptr);
    EXPECT_EQ(comp_object(idx::FRENCH_LOWER_DIVISION), nullptr);
  }
}

TEST_F(FrenchLeagues, TheThreeDivisionsPlayTheirOwnSettings) {
  make_france();
  // Rounds follow from the clubs when all meet twice: 2 * (18 - 1) = 34 and 2 * (20 - 1) = 38. The
  // weekday argument in the first days matters, as 31 July and 7 August 2000 are themselves
  // Mondays.
  struct Case {
    LEAGUE* league;
    int clubs, rounds, up, down, subs_named;
    bool squad_numbers;
    int32_t pot;
    int first_day;  // day of year 2000 of round 1
    int first_weekday;
  };
  const std::vector<Case> cases = {
      {first, 18, 34, 0, 3, 5, true, 34200000, DATE(31, JUL, 2000, ENG_SAT).get_day_of_year(), ENG_SAT},
      {second, 20, 38, 3, 3, 5, true, 0, DATE(31, JUL, 2000, ENG_SAT).get_day_of_year(), ENG_SAT},
      {national, 20, 38, 3, 4, 3, false, 4200000, DATE(7, AUG, 2000, ENG_SAT).get_day_of_year(), ENG_SAT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league->record()->name);
    EXPECT_EQ(+c.league->team_count, c.clubs);
    EXPECT_EQ(+c.league->calendar_count, c.rounds);
    EXPECT_EQ(+c.league->top_places, c.up);
    EXPECT_EQ(+c.league->bottom_places, c.down);
    EXPECT_EQ(+c.league->subs_named, c.subs_named);
    EXPECT_EQ(+c.league->subs_allowed, 3);
    EXPECT_EQ((c.league->squad_rules & 0x02) != 0, c.squad_numbers);
    EXPECT_EQ(+c.league->prize_pot, c.pot);
    EXPECT_EQ(+c.league->ruling_body, FRA_LEAGUE_BODY);
    EXPECT_EQ(+c.league->tie_breaks[0], TIE_BREAK_GOAL_DIFFERENCE);
    EXPECT_EQ(c.league->round_date(0).get_day_of_year(), c.first_day);
    EXPECT_EQ(c.league->round_date(0).get_weekday(), c.first_weekday);
  }
  EXPECT_EQ(+second->prize_mode, PRIZE_NONE);
  EXPECT_EQ(+first->chain_next, idx::FRENCH_SECOND_DIVISION);
  EXPECT_EQ(+second->chain_next, idx::FRENCH_NATIONAL);
  EXPECT_EQ(+national->chain_next, -1);
}

TEST_F(FrenchLeagues, TheSeasonChangeMovesTheChainAndExchangesFourWithTheCfa) {
  make_france();
  // finish takes places counted from 1. Three clubs go each way between the first and second
  // divisions and between the second and the National, and the four at the National's foot are
  // exchanged with the CFA, so each division keeps its size.
  finish(first, {{16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  finish(second, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {18, ROW_RELEGATED}, {19, ROW_RELEGATED},
                  {20, ROW_RELEGATED}});
  finish(national, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {17, ROW_RELEGATED},
                    {18, ROW_RELEGATED}, {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
  std::vector<int32_t> down, stayed;
  for (int i = 0; i < national->team_count; ++i) {
    const int32_t c = national->rows[i].club;
    // Everyone starts at status 2, so the 1 expected later can come only from the season change.
    // Row indexes from 16 up are places 17 to 20; the three promoted clubs count among stayed.
    db_clubs[c].status = 2;
    (i >= 16 ? down : stayed).push_back(c);
  }
  const std::vector<int32_t> cfa_before = cfa_clubs();
  BoxRecorder boxes;
  // One call on the first division advances the whole chain, as the year of all three shows at the
  // end.
  first->next_edition();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(clubs_of(idx::FRENCH_FIRST_DIVISION).size(), 18u);
  EXPECT_EQ(clubs_of(idx::FRENCH_SECOND_DIVISION).size(), 20u);
  EXPECT_EQ(clubs_of(idx::FRENCH_NATIONAL).size(), 20u);
  EXPECT_EQ(cfa_clubs().size(), cfa_before.size());
  for (int32_t c : down) {
    EXPECT_TRUE(fra_is_cfa_club(db_clubs[c])) << c;
    EXPECT_EQ(+db_clubs[c].status, 2) << c;
  }
  // The clubs that stayed or went up turned professional.
  for (int32_t c : stayed) EXPECT_EQ(+db_clubs[c].status, 1) << c;
  int up = 0;
  for (int32_t c : cfa_before) up += db_clubs[c].division == idx::FRENCH_NATIONAL;
  EXPECT_EQ(up, 4);
  for (LEAGUE* l : {static_cast<LEAGUE*>(first), static_cast<LEAGUE*>(second), static_cast<LEAGUE*>(national)})
    EXPECT_EQ(+l->year, 2001);
}

TEST_F(FrenchLeagues, WithoutCfaClubsNobodyMovesBetweenTheNationalAndThePool) {
  make_france();
  // The loop runs over the returned copy, so clearing groups does not disturb it. With no CFA club
  // to come up, the four relegated rows of the National must stay without effect.
  for (int32_t c : cfa_clubs()) db_clubs[c].group = NO_LINK;
  finish(first, {});
  finish(second, {});
  finish(national, {{17, ROW_RELEGATED}, {18, ROW_RELEGATED}, {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
  std::vector<int32_t> before = clubs_of(idx::FRENCH_NATIONAL);
  BoxRecorder boxes;
  first->next_edition();
  EXPECT_EQ(clubs_of(idx::FRENCH_NATIONAL), before);
  // The CFA's groups are short of their own clubs: two are left out, reported once.
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(cfa_clubs().empty());
}

TEST_F(FrenchLeagues, ARestoredFirstDivisionHasItsHoldersAndMovesNoClub) {
  make_france();
  first->save_to_disk(1);
  // A club under the CFA's own record stays there: a restored game parks nobody.
  const int32_t kept = cfa_clubs().front();
  db_clubs[kept].division = idx::FRENCH_CFA;
  std::vector<int32_t> divisions;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) divisions.push_back(+db_clubs[c].division);
  // This constructor reads the saved division back. The divisions were noted after kept was put
  // under the CFA's record, so parking it again, as a new game does, would show up in the
  // comparison.
  const FRA_FIRST loaded(2000, comp_at(idx::FRENCH_FIRST_DIVISION));
  EXPECT_EQ(+loaded.team_count, 18);
  ASSERT_NE(loaded.get_cfa_holder(), nullptr);
  ASSERT_NE(loaded.get_lower_holder(), nullptr);
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    EXPECT_EQ(+db_clubs[c].division, divisions[static_cast<std::size_t>(c)]) << c;
}

}  // namespace
