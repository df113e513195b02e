// The North and Central American zone: its two entrant blocks by regional code, the
// cup's own rounds for the weaker code-6 nations, the Central American groups, the
// inter-zone play-off, the semi-final and final groups, the outcome bands of its stages
// and its own saved fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/cup_file.h"
#include "comp/fixture.h"
#include "comp/international/wc_concacaf_cup.h"
#include "comp/international/world_cup.h"
#include "comp/league_stage.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wc_world.h"

namespace {

// Sets up the North and Central American qualifying zone in a small made-up world and checks its
// lists, tables, calendars, texts and saved fields. The fixture gives nations their regional
// codes, make() builds a competition and registers it, and the tests then inspect the zone or
// force results into its tables and ties before calling advance_stage(). Hosts and holder have to
// be set before zone(), because the zone counts its exempt teams while it is being set up. This
// counter is shared by the load-failure handler from SetUp and the tests that load a file.
int g_cup_load_failures_seen = 0;

// The World Cup world with a whole North and Central American zone: Mexico, the United
// States, Jamaica and 22 more nations of code 6, ten Central American nations of code 7,
// a North American nation of another code and a nation without a continent, neither of
// which the zone takes.
class ConcacafZone : public WcWorld {
 protected:
  void SetUp() override {
    WcWorld::SetUp();
    // Mexico, Jamaica and the United States, then the 34 added nations.
    first_added = db_nation_count;
    // The count is the continent's total, so with three nations already there 34 are appended from
    // first_added on. That index has to be taken before the call, while db_nation_count still
    // points at the first free place.
    add_continent_nations(kNorthAmerica, 3 + 34, "North America");
    // An added nation's team stands in db_clubs at the nation's own index. k 0 to 21 gives 4000
    // down to 1900 and k 22 to 31 gives 3100 up to 3550, so north(21) is the weakest added code-6
    // team and central(0) the weakest code-7 one.
    for (int k = 0; k < 34; ++k) {
      // Code-6 reputations fall with k, code-7 ones rise: both blocks must be sorted.
      db_clubs[first_added + k].reputation =
          static_cast<int16_t>(k < 22 ? 4000 - 100 * k : k < 32 ? 2000 + 50 * k : 3000);
    }
    for (int32_t n : {idx::MEXICO, idx::UNITED_STATES, idx::JAMAICA}) db_nations[n].zone = WC_CONCACAF_NORTH_CODE;
    for (int k = 0; k < 22; ++k) db_nations[north(k)].zone = WC_CONCACAF_NORTH_CODE;
    for (int k = 0; k < 10; ++k) db_nations[central(k)].zone = WC_CONCACAF_CENTRAL_CODE;
    // The last two added nations must be passed over, one for its code and one for its missing
    // continent. Their reputation of 3000 is above that of the weaker code-6 teams, so a lack of
    // strength cannot be what keeps them out.
    db_nations[first_added + 32].zone = 3;
    db_nations[first_added + 33].continent = -1;
    allocate_table(db_staff, 2 * HUMAN_SEATS);
    db_staff_count = 2 * HUMAN_SEATS;
    for (int i = 0; i < db_staff_count; ++i) {
      STAFF& person = db_staff[i];
      person.id = i;
      // Links are indexes, and 0 is a real one here (the first person has id 0), so a link to
      // nothing has to be written as NO_LINK and not left at zero.
      person.club = person.national_team = person.player_data = person.preferences = person.non_player_data = NO_LINK;
    }
    // The handler captures nothing and so counts in a global. The count is set back to 0 here
    // because it outlives a single test.
    set_cup_load_failure([](const char*, int, const char*, FailureKind) { ++g_cup_load_failures_seen; });
    g_cup_load_failures_seen = 0;
  }
  void TearDown() override {
    // Deleting null does nothing, so tests that never create the national teams need no case of
    // their own. The pointer is cleared so that nothing later reaches the freed object.
    delete national_teams;
    national_teams = nullptr;
    set_cup_load_failure(nullptr);
    // The registry only borrows the objects that owned holds. It is emptied first so that no
    // registry entry points at a destroyed competition when the base TearDown runs.
    for (COMP*& c : registry) c = nullptr;
    owned.clear();
    WcWorld::TearDown();
  }

  // k runs from 0 to 21 here and from 0 to 9 in central(). Neither checks its range: north(22) is
  // the same nation as central(0).
  int32_t north(int k) const { return first_added + k; }
  int32_t central(int k) const { return first_added + 22 + k; }

  // Builds a competition from its database record and makes it the registered one. An earlier
  // object of the same record stays alive in owned, so a test may still compare the old zone with
  // the new one. The registry is changed after the constructor returns, so during construction it
  // still shows the previous entry.
  template <class T>
  T* make(int32_t record, int16_t year = 2000) {
    auto comp = std::make_unique<T>(year, &db_comps[record]);
    T* raw = comp.get();
    registry[static_cast<std::size_t>(record)] = raw;
    owned.push_back(std::move(comp));
    return raw;
  }
  WC_CONCACAF_CUP* zone(int16_t year = 2000) { return make<WC_CONCACAF_CUP>(kConcacafZone, year); }
  // Creates the World Cup on first use and returns the registered one after that, so the teams
  // handed over to it add up until the registry entry is cleared.
  WORLD_CUP* finals() {
    if (!registry[kFinals]) make<WORLD_CUP>(kFinals);
    return static_cast<WORLD_CUP*>(registry[kFinals]);
  }

  // Lists a table's clubs in row order. A stage that is null or not a league gives an empty list,
  // which then fails the caller's comparison and does not crash here.
  static std::vector<CLUB*> table_of(COMP* stage) {
    std::vector<CLUB*> out;
    LEAGUE* league = as_league_comp(stage);
    for (int i = 0; league && i < league->team_count; ++i) out.push_back(club_at(league->rows[i].club));
    return out;
  }
  static std::vector<CLUB*> cup_list(const CUP* cup) {
    std::vector<CLUB*> out;
    for (int t = 0; cup && t < cup->team_count; ++t) out.push_back(cup->team_club(t));
    return out;
  }
  // Plays a table out in row order: row i ends i + 1.
  static void play_out(COMP* stage) {
    // Every row gets the full number of matches, so the table counts as played, and points that
    // fall by 3 a row (60, 57, 54), so the present order is also the order by points. The
    // assertion leaves only this helper, not the calling test.
    LEAGUE* league = as_league_comp(stage);
    ASSERT_NE(league, nullptr);
    league->compute_match_rounds();
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].overall.played = static_cast<uint8_t>(league->match_rounds);
      league->rows[i].overall.points = static_cast<int16_t>(60 - 3 * i);
    }
  }

  int32_t first_added = 0;
  // Owner of the competitions made by make(), including those that a later one of the same record
  // has replaced in the registry.
  std::vector<std::unique_ptr<COMP>> owned;
};

// Turns a round's day of the year and year offset into a date. The final group of the 2000 edition
// opens in March 2001, so its first round has to carry an offset of 1.
DATE record_date(const ROUND_RECORD& r, int year) {
  DATE d;
  d.set(r.day, year + r.year_offset);
  return d;
}

// A group's teams in id order: a table sorts its rows as it is built.
std::vector<CLUB*> by_id(std::vector<CLUB*> teams) {
  // The list is taken by value, so the caller's order is untouched and both sides of a comparison
  // can be sorted the same way.
  std::sort(teams.begin(), teams.end(), [](const CLUB* a, const CLUB* b) { return a->id < b->id; });
  return teams;
}

// Whether the entries from..to - 1 still in the list rise in reputation.
bool weakest_first(const std::vector<CLUB*>& list, int from, int to) {
  const CLUB* last = nullptr;
  for (int i = from; i < to; ++i) {
    const CLUB* t = list[static_cast<std::size_t>(i)];
    // Empty entries are skipped and not compared, since exempt or already placed teams leave gaps
    // in the list. Equal reputations pass; only a fall from one team to the next fails.
    if (!t) continue;
    if (last && last->reputation > t->reputation) return false;
    last = t;
  }
  return true;
}

TEST_F(ConcacafZone, ExemptTeamsShrinkTheirCodesBlockAndTheRoundsAndGroupsFollow) {
  using namespace idx;
  struct Row {
    const char* what;
    int32_t host, cohost, holder;
    int e, e6, e7;
  };
  // e is the sum of e6 and e7 in every row. The rows cover hosts and holders of both codes, up to
  // three exempt teams from the code-6 block and up to two from the code-7 block.
  const Row rows[] = {
      {"no one exempt", SOUTH_KOREA, JAPAN, FRANCE, 0, 0, 0},
      {"a code-6 host", UNITED_STATES, -1, FRANCE, 1, 1, 0},
      {"a code-7 host", central(4), -1, FRANCE, 1, 0, 1},
      {"a code-6 host and a code-7 holder", MEXICO, -1, central(0), 2, 1, 1},
      {"two code-7 hosts", central(1), central(2), FRANCE, 2, 0, 2},
      {"two code-6 hosts and a code-6 holder", MEXICO, UNITED_STATES, JAMAICA, 3, 3, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Both calls come before zone(), since the exempt counts and the sizes of the blocks, rounds
    // and groups are fixed at the set-up. Set later, they would leave this zone unchanged.
    set_finals_hosts(2002, r.host, r.cohost);
    set_holder(r.holder);
    WC_CONCACAF_CUP* cup = zone();
    ASSERT_TRUE(cup->has_edition());
    EXPECT_EQ(+cup->exempt, r.e);
    EXPECT_EQ(+cup->exempt6, r.e6);
    EXPECT_EQ(+cup->exempt7, r.e7);
    EXPECT_EQ(cup->chain_prev, -1);
    EXPECT_EQ(cup->chain_next, kAsiaZone);
    EXPECT_EQ(+cup->weight, 10);
    const std::vector<CLUB*>& list = cup->zone_entrants;
    ASSERT_EQ(list.size(), 35u);
    // Code 6: 25 - E6 teams, weakest first, then empty entries; all of them stay.
    const int north_teams = 25 - r.e6;
    for (int i = 0; i < 25; ++i) {
      const CLUB* t = list[static_cast<std::size_t>(i)];
      ASSERT_EQ(t != nullptr, i < north_teams) << i;
      if (t) {
        EXPECT_EQ(+db_nations[t->nation].zone, 6);
        EXPECT_NE(int32_t{t->nation}, r.host);
      }
    }
    EXPECT_TRUE(weakest_first(list, 0, north_teams));
    // The weakest code-6 teams play the cup's own rounds; the strongest waits.
    std::vector<CLUB*> expected(list.begin(), list.begin() + 24 - r.e6);
    EXPECT_EQ(cup_list(cup), expected);
    ASSERT_EQ(cup->round_count, 3);
    // Each exempt code-6 team takes one tie out of the first round and gives one team a bye to the
    // second, which keeps 12 teams there. With E6 = 3, 18 teams play 9 ties, and 9 winners plus 3
    // new entrants make 12. The byes start at index 18, so they go to the strongest of the cup's
    // 21 teams.
    EXPECT_EQ(int{cup->rounds[0].team_slots}, 24 - 2 * r.e6);
    EXPECT_EQ(int{cup->rounds[0].tie_count}, 12 - r.e6);
    EXPECT_EQ(int{cup->rounds[1].tie_count}, 6);
    EXPECT_EQ(int{cup->rounds[1].new_entrants}, r.e6);
    EXPECT_EQ(int{cup->rounds[1].first_entrant}, 24 - 2 * r.e6);
    EXPECT_EQ(int{cup->rounds[2].tie_count}, 3);
    EXPECT_EQ(cup->entrant_total(), 24 - r.e6);
    // Code 7: the groups took the weakest, alternating; the rest wait, weakest first.
    EXPECT_TRUE(weakest_first(list, 25, 35));
    ASSERT_EQ(cup->last_stage, WC_CONCACAF_GROUP_B);
    const std::vector<CLUB*> a = table_of(cup->stages[WC_CONCACAF_GROUP_A]);
    const std::vector<CLUB*> b = table_of(cup->stages[WC_CONCACAF_GROUP_B]);
    // Exempt code-7 teams shrink group B first and then group A: sizes 3 and 3 for E7 = 0, 3 and 2
    // for 1, 2 and 2 for 2. Home and away, three teams need 6 matches and two teams need 2.
    EXPECT_EQ(a.size(), r.e7 < 2 ? 3u : 2u);
    EXPECT_EQ(b.size(), r.e7 == 0 ? 3u : 2u);
    EXPECT_EQ(as_league_comp(cup->stages[WC_CONCACAF_GROUP_A])->calendar_count, r.e7 < 2 ? 6 : 2);
    EXPECT_EQ(as_league_comp(cup->stages[WC_CONCACAF_GROUP_B])->calendar_count, r.e7 == 0 ? 6 : 2);
    int left = 0;
    for (int i = 25; i < 35; ++i) left += list[static_cast<std::size_t>(i)] ? 1 : 0;
    // The groups hold 6 - E7 teams, so four code-7 teams are left in the list whatever E7 is: one
    // for the play-off and three for the semi-final groups.
    EXPECT_EQ(left + static_cast<int>(a.size() + b.size()), 10 - r.e7);
    for (const CLUB* t : a) EXPECT_EQ(+db_nations[t->nation].zone, 7);
    // Both groups have three teams only when no code-7 nation is exempt. Just then are central(0)
    // to central(5) sure to be the six weakest, so the exact split can be checked.
    if (a.size() == 3 && b.size() == 3) {
      // Central 1 is the weakest and Central 10 the strongest.
      EXPECT_EQ(by_id(a), by_id({team(central(0)), team(central(2)), team(central(4))}));
      EXPECT_EQ(by_id(b), by_id({team(central(1)), team(central(3)), team(central(5))}));
    }
    // The entrants' expected places: the top 3 - E are expected to qualify.
    const CLUB* strongest = list[static_cast<std::size_t>(north_teams - 1)];
    EXPECT_EQ(cup->stats->team_stat_value(strongest, 18), 1);
    EXPECT_EQ(cup->stats->team_stat_value(list[0], 18), 13);
  }
}

TEST_F(ConcacafZone, AWorldShortOfACodesNationsPlaysNoEdition) {
  // The nation changes code, so code 6 now has one more than it needs and code 7 one too few. A
  // surplus in one block does not make up for a shortage in the other.
  db_nations[central(9)].zone = 6;  // nine Central American nations
  BoxRecorder boxes;
  WC_CONCACAF_CUP* cup = zone();
  EXPECT_FALSE(cup->has_edition());
  EXPECT_TRUE(cup->zone_entrants.empty());
  EXPECT_EQ(boxes.count(), 1u);
  // A 26th code-6 nation is left out: the block takes what it needs.
  db_nations[central(9)].zone = 7;
  // This nation comes after the other code-6 ones in nation order, and its reputation of 3000 is
  // well above the 1900 of north(21), which shows that the block is not filled by strength.
  db_nations[first_added + 32].zone = 6;
  WC_CONCACAF_CUP* full = zone();
  EXPECT_TRUE(full->has_edition());
  EXPECT_EQ(std::count(full->zone_entrants.begin(), full->zone_entrants.end(), team(first_added + 32)), 0);
}

TEST_F(ConcacafZone, NationsAreEnteredAtTheSetUpAndAgainOnTheFirstOfFebruary) {
  // The national teams must exist before zone(), because the nations are entered during the
  // set-up. TearDown deletes them.
  national_teams = new NATIONAL_TEAMS();
  WC_CONCACAF_CUP* cup = zone();
  auto in_zone = [&](int32_t nation) { return national_teams->current_competition(nation) == cup->record(); };
  for (int k = 0; k < 22; ++k) EXPECT_TRUE(in_zone(north(k))) << k;
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(in_zone(central(k))) << k;
  EXPECT_FALSE(in_zone(first_added + 32));
  EXPECT_FALSE(in_zone(idx::FRANCE));
  // A first-round loser moves on; a third-round loser stays for the play-off.
  FIXTURE fixture{};
  // Both results below carry the same round code, so here it is the outcome that decides:
  // CUP_TEAM_OUT releases the nation and CUP_TEAM_RUNNER_UP keeps it in the zone.
  fixture.round_code = 10;
  cup->record_staff_honours(team(north(21)), CUP_TEAM_OUT, -1, nullptr, &fixture, 0);
  cup->record_staff_honours(team(north(20)), CUP_TEAM_RUNNER_UP, -1, nullptr, &fixture, 0);
  EXPECT_FALSE(in_zone(north(21)));
  EXPECT_TRUE(in_zone(north(20)));
  // On 1 February every team of the zone is entered again, those of its groups too.
  national_teams->remove_competition(cup->record());
  cup->daily_update(DATE(31, 0, 2000, -1), 1);
  EXPECT_FALSE(in_zone(central(0)));
  // Months count from 0, so this is 1 February and the call before it 31 January. The six teams in
  // the groups have left zone_entrants by now, so the update has to find them in the group tables
  // as well.
  cup->daily_update(DATE(1, 1, 2000, -1), 1);
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(in_zone(central(k))) << k;
  EXPECT_TRUE(in_zone(north(0)));
}

TEST_F(ConcacafZone, CalendarsOfTheRoundsAndGroups) {
  WC_CONCACAF_CUP* cup = zone();
  EXPECT_EQ(cup->stage_code, WC_CONCACAF_CUP_CODE);
  struct Round {
    int16_t code;
    DATE draw, first_leg;
  };
  // Draws and first legs leave room for a second leg 14 days on. The first round is played on 4
  // and 18 March and the next draw is on 19 March; the second is played on 1 and 15 April and the
  // draw after it is on 16 April.
  const Round own[3] = {{10, DATE(11, 1, 2000, -1), DATE(4, 2, 2000, -1)},
                        {20, DATE(19, 2, 2000, -1), DATE(1, 3, 2000, -1)},
                        {30, DATE(16, 3, 2000, -1), DATE(7, 4, 2000, -1)}};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(int{cup->rounds[r].round_code}, own[r].code);
    EXPECT_TRUE(cup->round_draw_date(r).same_day_as(own[r].draw));
    EXPECT_TRUE(cup->round_match_date(r).same_day_as(own[r].first_leg));
    EXPECT_EQ(+cup->rounds[r].legs, 2);
    EXPECT_EQ(+cup->rounds[r].days_between, 14);
    // The first leg has no rule for settling a draw; extra time and penalties belong to the second
    // leg, after which the tie must have a winner.
    EXPECT_EQ(int{cup->rounds[r].match_rules}, 0);
    EXPECT_EQ(int{cup->rounds[r].second_match_rules}, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
    EXPECT_EQ(+cup->rounds[r].fixture_kind, 10);
    EXPECT_EQ(+cup->rounds[r].replays_allowed, 0);
  }
  std::unique_ptr<STAGE_CALENDAR> playoff = cup->get_calendar(WC_CONCACAF_PLAYOFF);
  ASSERT_EQ(playoff->cup_rounds.size(), 1u);
  EXPECT_EQ(int{playoff->cup_rounds[0].round_code}, WC_CONCACAF_PLAYOFF_ROUND);
  EXPECT_EQ(int{playoff->cup_rounds[0].tie_count}, 3);
  EXPECT_EQ(int{playoff->cup_rounds[0].new_entrants}, 6);
  struct Group {
    int32_t stage;
    int16_t code;
    std::size_t rounds;
    DATE first, last;
  };
  // The number of rounds follows from playing home and away: four teams have 3 opponents and need
  // 6 rounds, six teams have 5 and need 10. Three teams also need 6, as one of them rests in each
  // round.
  const Group groups[] = {
      {WC_CONCACAF_GROUP_A, 1139, 6, DATE(5, 2, 2000, -1), DATE(21, 4, 2000, -1)},
      {WC_CONCACAF_FIRST_SEMI, 1036, 6, DATE(12, 6, 2000, -1), DATE(15, 10, 2000, -1)},
      {WC_CONCACAF_LAST_SEMI, 1038, 6, DATE(12, 6, 2000, -1), DATE(15, 10, 2000, -1)},
      {WC_CONCACAF_FINAL_GROUP, 150, 10, DATE(4, 2, 2001, -1), DATE(18, 10, 2001, -1)},
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(g.stage);
    std::unique_ptr<STAGE_CALENDAR> table = cup->get_calendar(g.stage);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->stage_code, g.code);
    ASSERT_EQ(table->league_rounds.size(), g.rounds);
    EXPECT_TRUE(record_date(table->league_rounds.front(), cup->year).same_day_as(g.first));
    EXPECT_TRUE(record_date(table->league_rounds.back(), cup->year).same_day_as(g.last));
  }
  EXPECT_EQ(cup->get_calendar(WC_CONCACAF_FINAL_GROUP + 1), nullptr);
}

TEST_F(ConcacafZone, PlayoffSemiFinalAndFinalGroupsTakeTheirTeamsInOrder) {
  // The pass with e6 = 1 moves the strongest code-6 team to index 23 and leaves two places at the
  // finals in place of three.
  for (const int e6 : {0, 1}) {
    SCOPED_TRACE(e6);
    set_finals_hosts(2002, e6 ? idx::UNITED_STATES : idx::SOUTH_KOREA, e6 ? -1 : idx::JAPAN);
    finals();
    WC_CONCACAF_CUP* cup = zone();
    // A copy is needed, because the zone empties an entry of zone_entrants once that team is
    // placed in a stage.
    const std::vector<CLUB*> list = cup->zone_entrants;
    // The cup's own rounds over: teams 1, 3, 5 won the third round, 0, 2, 4 lost it.
    for (int t = 0; t < cup->team_count; ++t) cup->cup_teams[t].status = CUP_TEAM_OUT;
    // Only the last round's teams carry winner or runner-up; teams beaten earlier are out. The
    // play-off and the semi-final groups pick their teams by these marks.
    for (int t = 0; t < 6; ++t) cup->cup_teams[t].status = t % 2 ? CUP_TEAM_WINNER : CUP_TEAM_RUNNER_UP;
    cup->finished = 1;
    play_out(cup->stages[WC_CONCACAF_GROUP_A]);
    play_out(cup->stages[WC_CONCACAF_GROUP_B]);
    const std::vector<CLUB*> a = table_of(cup->stages[WC_CONCACAF_GROUP_A]);
    const std::vector<CLUB*> b = table_of(cup->stages[WC_CONCACAF_GROUP_B]);

    cup->advance_stage();
    ASSERT_EQ(cup->last_stage, WC_CONCACAF_PLAYOFF);
    auto* playoff = dynamic_cast<CUP*>(cup->stages[WC_CONCACAF_PLAYOFF]);
    ASSERT_NE(playoff, nullptr);
    // The six teams are the weakest code-7 team still waiting, the three third-round losers and
    // the two group runners-up. The order matters, since the semi-final groups below are worked
    // out from the play-off indexes.
    const std::vector<CLUB*> playoff_teams = {list[31], cup->team_club(0), cup->team_club(2), cup->team_club(4), a[1], b[1]};
    EXPECT_EQ(cup_list(playoff), playoff_teams);
    EXPECT_EQ(cup->zone_entrants[31], nullptr);
    EXPECT_EQ(int{playoff->rounds[0].round_code}, WC_CONCACAF_PLAYOFF_ROUND);
    EXPECT_EQ(+playoff->weight, 10);
    // Teams 0, 2 and 4 win, so list[31], the cup's team 2 and group A's runner-up go on.
    for (int t = 0; t < 6; ++t) playoff->cup_teams[t].status = t % 2 ? CUP_TEAM_RUNNER_UP : CUP_TEAM_WINNER;

    cup->advance_stage();
    ASSERT_EQ(cup->last_stage, WC_CONCACAF_LAST_SEMI);
    // The twelve places go to three waiting code-7 teams, three third-round winners, three
    // play-off winners, the two group winners and the strongest code-6 team, which enters the
    // zone's matches here.
    const std::vector<CLUB*> semis[3] = {
        {list[32], cup->team_club(1), playoff->team_club(0), a[0]},
        {list[33], cup->team_club(3), playoff->team_club(2), list[static_cast<std::size_t>(24 - e6)]},
        {list[34], cup->team_club(5), playoff->team_club(4), b[0]},
    };
    for (int k = 0; k < 3; ++k) {
      LEAGUE* group = as_league_comp(cup->stages[WC_CONCACAF_FIRST_SEMI + k]);
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(by_id(table_of(group)), by_id(semis[k])) << k;
      EXPECT_EQ(group->stage_code, 1036 + k);
      EXPECT_EQ(+group->top_places, 2);
      EXPECT_EQ(group->league_flags, 40);
      EXPECT_EQ(+group->weight, 15);
      play_out(group);
    }
    // The code-7 block is now used up: six teams went to the groups, one to the play-off and three
    // to the semi-final groups.
    EXPECT_EQ(std::count(cup->zone_entrants.begin() + 25, cup->zone_entrants.end(), nullptr), 10);

    cup->advance_stage();
    ASSERT_EQ(cup->last_stage, WC_CONCACAF_FINAL_GROUP);
    LEAGUE* final_group = as_league_comp(cup->stages[WC_CONCACAF_FINAL_GROUP]);
    ASSERT_NE(final_group, nullptr);
    std::vector<CLUB*> finalists;
    for (int32_t s = WC_CONCACAF_FIRST_SEMI; s <= WC_CONCACAF_LAST_SEMI; ++s)
      for (int row = 0; row < 2; ++row) finalists.push_back(table_of(cup->stages[s])[static_cast<std::size_t>(row)]);
    EXPECT_EQ(by_id(table_of(final_group)), by_id(finalists));
    EXPECT_EQ(+final_group->top_places, 3 - e6);
    EXPECT_EQ(final_group->league_flags, 36);
    EXPECT_EQ(+final_group->weight, 20);
    EXPECT_EQ(final_group->stage_code, 150);

    // Its top 3 - E go to the finals.
    uint8_t kind = 0;
    // An answer of -1 goes with a qualifier being handed over: the kind becomes 4 and the club's
    // id is added to the finals' list.
    EXPECT_EQ(cup->record_staff_honours(finalists[2], ROW_QUALIFIED_FOR_FINALS, WC_CONCACAF_FINAL_GROUP, &kind, nullptr, 0), -1);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(wc_handed_over(*finals()).back(), int32_t{finalists[2]->id});
    BoxRecorder boxes;
    cup->advance_stage();  // no stage after the final group
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(cup->last_stage, WC_CONCACAF_FINAL_GROUP);
    // finals() reuses a registered World Cup, so without this the second pass would go on with the
    // first pass's finals and its qualifier. The registry is emptied before the objects are
    // destroyed.
    for (COMP*& c : registry) c = nullptr;
    owned.clear();
  }
}

TEST_F(ConcacafZone, OutcomeBandsFollowTheRealStages) {
  struct Row {
    int exempt;  // 0 or 1 (a code-6 host)
    int stage;
    uint8_t place_a, place_b, place_c;
    uint8_t a, b, c;
  };
  // The same place can give different values in a and b. Second in group A gives 13 in a but 1 in
  // b, as the play-off is still open to it, while third gives 13 in both. In the final group the
  // places that qualify share the value 1: third gives 1 with none exempt, but 3 with one exempt,
  // when two places are left.
  const Row rows[] = {
      {0, -1, 1, 1, 24, 13, 1, 13},  {0, -1, 2, 2, 24, 13, 13, 13},
      {0, WC_CONCACAF_GROUP_A, 2, 2, 3, 13, 1, 13}, {0, WC_CONCACAF_GROUP_B, 3, 3, 3, 13, 13, 13},
      {0, WC_CONCACAF_PLAYOFF, 1, 1, 6, 13, 1, 13},
      {0, WC_CONCACAF_FIRST_SEMI, 2, 1, 4, 6, 1, 10}, {0, WC_CONCACAF_LAST_SEMI, 3, 3, 4, 7, 7, 10},
      {0, WC_CONCACAF_FINAL_GROUP, 3, 1, 4, 1, 1, 4}, {1, WC_CONCACAF_FINAL_GROUP, 3, 2, 6, 3, 1, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "stage " << r.stage << " E " << r.exempt);
    set_finals_hosts(2002, r.exempt ? idx::UNITED_STATES : idx::SOUTH_KOREA, r.exempt ? -1 : idx::JAPAN);
    WC_CONCACAF_CUP* cup = zone();
    const CLUB* t = team(idx::JAMAICA);
    cup->set_team_outcome(t, r.stage, r.place_a, r.place_b, r.place_c);
    const COMP_STATS_TEAM* entry = cup->stats->find_team(t);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(+entry->outcome[0], +r.a);
    EXPECT_EQ(+entry->outcome[1], +r.b);
    EXPECT_EQ(+entry->outcome[2], +r.c);
  }
}

TEST_F(ConcacafZone, ResultsTextsAndTheSeasonChange) {
  WC_CONCACAF_CUP* cup = zone();
  CLUB* jamaica = team(idx::JAMAICA);
  FIXTURE fixture{};
  fixture.round_code = 30;
  // A third-round loser goes on to the play-off: no news of its own, still in the zone.
  EXPECT_EQ(cup->record_staff_honours(jamaica, CUP_TEAM_RUNNER_UP, -1, nullptr, &fixture, 0), -1);
  // The winner of the same round answers 0 where the loser answered -1. The next two calls show
  // the same split for a table: qualifying from a first group answers -1, from a semi-final group
  // 0.
  EXPECT_EQ(cup->record_staff_honours(jamaica, CUP_TEAM_WINNER, -1, nullptr, &fixture, 0), 0);
  EXPECT_EQ(cup->record_staff_honours(jamaica, ROW_QUALIFIED_FROM_GROUP, WC_CONCACAF_GROUP_A, nullptr, nullptr, 0), -1);
  EXPECT_EQ(cup->record_staff_honours(jamaica, ROW_QUALIFIED_FROM_GROUP, WC_CONCACAF_FIRST_SEMI, nullptr, nullptr, 0), 0);

  struct Place {
    int16_t code, round;
    int8_t outcome;
    const char* text;
  };
  // The text depends on the stage code, the round and the outcome together. Outcome 6 gives
  // "Qualified For Final" in a semi-final group but just the stage's name in a Central American
  // group, and for the cup's own code the round picks the text.
  const Place places[] = {
      {1039, 10, 0, "First Round"},        {1039, 20, 0, "Second Round"},
      {1039, 30, 1, "Third Round"},        {1140, 0, 6, "Central American Group Stage"},
      {0, 370, 1, "Interzone Playoff"},    {1037, 0, 6, "Qualified For Final"},
      {1038, 0, -2, "Semi Final Group Stage"}, {150, 0, 7, "Qualified For World Cup"},
      {150, 0, 0, "Final Group Stage"},
  };
  for (const Place& p : places) {
    char text[40] = "";
    cup->place_text(text, sizeof text, p.code, p.round, p.outcome, cup->record());
    EXPECT_STREQ(text, p.text) << p.code << " " << p.round;
  }
  BoxRecorder boxes;
  // Ten characters cannot hold "Qualified For World Cup", which needs 24 with its terminator, so
  // the call has to report the short buffer.
  char short_text[10] = "";
  cup->place_text(short_text, sizeof short_text, 150, 0, 7, cup->record());
  EXPECT_EQ(boxes.count(), 1u);

  struct Fate {
    int fate, stage, code;
    const char* text;
    bool told_with_fixture = false;
  };
  const Fate fates[] = {
      {CUP_TEAM_WINNER, -1, 1039, "Jamaica qualify for Semi Finals"},
      {CUP_TEAM_WINNER, WC_CONCACAF_PLAYOFF, 0, "Jamaica qualify for Semi Finals"},
      {ROW_QUALIFIED_FROM_GROUP, WC_CONCACAF_FIRST_SEMI, 1036, "Jamaica qualify for final"},
      {ROW_QUALIFIED_FOR_FINALS, WC_CONCACAF_FINAL_GROUP, 150, "Jamaica qualify for FIFA World Cup"},
      {ROW_QUALIFIED_FROM_GROUP, WC_CONCACAF_LAST_SEMI, 1038,
       "Jamaica have qualified from the semi final stage of the World Cup CONCACAF Qualifying Section.", true},
      {ROW_QUALIFIED_FOR_FINALS, WC_CONCACAF_FINAL_GROUP, 150,
       "Jamaica have qualified from the final stage of the World Cup CONCACAF Qualifying Section.", true},
  };
  for (const Fate& f : fates) {
    COMP_TEXT text;
    FIXTURE told{};
    told.stage = static_cast<int8_t>(f.stage);
    told.stage_code = static_cast<int16_t>(f.code);
    // With a fixture the text is a full sentence that names the stage; without one the same kind
    // of result gives a short headline.
    EXPECT_EQ(cup->club_fate_text(int32_t{jamaica->id}, f.fate, f.stage, f.code, f.told_with_fixture ? &told : nullptr, 0,
                                  0, 0, 1, &text),
              1);
    EXPECT_STREQ(text.get_text(), f.text);
  }
  COMP_TEXT none;
  // Qualifying from a first group answers 0, which means no text, in line with the -1 that
  // record_staff_honours gave for the same result.
  EXPECT_EQ(cup->club_fate_text(int32_t{jamaica->id}, ROW_QUALIFIED_FROM_GROUP, 0, 1139, nullptr, 0, 0, 0, 0, &none), 0);

  // The season change leaves the zone alone and clears its qualifying flag.
  cup->qualifying_finished = 1;
  EXPECT_EQ(cup->skip_season_rollover(), 1);
  EXPECT_EQ(+cup->qualifying_finished, 0);
}

TEST_F(ConcacafZone, AGameThreeYearsBeforeTheEditionWaitsForTheFinals) {
  // Started in 1997 the zone already carries the year 2000 but has no active schedule and no
  // stage, whereas one started in 1998 has its groups at once.
  WC_CONCACAF_CUP* early = zone(1997);
  EXPECT_EQ(early->year, 2000);
  EXPECT_FALSE(early->schedule_active());
  EXPECT_EQ(early->last_stage, -1);
  WC_CONCACAF_CUP* cup = zone(1998);
  EXPECT_TRUE(cup->schedule_active());
  EXPECT_EQ(cup->last_stage, WC_CONCACAF_GROUP_B);
  // The finals renew it four years on, with its groups.
  current_date.set(200, 2002);
  cup->next_edition();
  EXPECT_EQ(cup->year, 2004);
  EXPECT_EQ(cup->last_stage, WC_CONCACAF_GROUP_B);
  // A cup of 24 teams means that no code-6 nation is exempt in the new edition.
  EXPECT_EQ(cup->team_count, 24);
}

TEST_F(ConcacafZone, OwnFieldsRoundTripAndABadFieldRefusesTheLoad) {
  set_finals_hosts(2002, idx::UNITED_STATES, central(3));
  WC_CONCACAF_CUP* cup = zone();
  const std::vector<CLUB*> saved = cup->zone_entrants;
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  cup->save_own_fields(f);
  // The saved block is three one-byte exempt counts, a four-byte entry count and 35 four-byte club
  // indexes, 147 bytes in all. Empty entries are written too, so the positions in the list
  // survive.
  EXPECT_EQ(std::ftell(f), 3 + 4 + 35 * 4);
  std::rewind(f);
  // List and counts are wiped before the load, so the values checked afterwards must have come
  // from the file.
  cup->zone_entrants.clear();
  cup->exempt = cup->exempt6 = cup->exempt7 = 0;
  EXPECT_EQ(cup->load_own_fields(f), 1);
  std::fclose(f);
  EXPECT_EQ(cup->zone_entrants, saved);
  EXPECT_EQ(+cup->exempt, 2);
  EXPECT_EQ(+cup->exempt6, 1);
  EXPECT_EQ(+cup->exempt7, 1);

  const int32_t mexico = int32_t{team(idx::MEXICO)->id};
  // Writes the same layout by hand, with Mexico at every third entry and -1, an empty entry, at
  // the others. bad_at replaces one index; its default of -1 matches no entry.
  auto fields = [mexico](int8_t e, int8_t e6, int8_t e7, int32_t count, int32_t bad_at = -1, int32_t bad = 0) {
    std::vector<uint8_t> bytes;
    wc_put(bytes, e);
    wc_put(bytes, e6);
    wc_put(bytes, e7);
    wc_put(bytes, count);
    for (int32_t i = 0; i < count && i < 40; ++i) wc_put(bytes, i == bad_at ? bad : i % 3 ? -1 : mexico);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool loads;
  };
  // Each bad case breaks one rule while the others hold. Four exempt is 2 + 2, so the sum is right
  // and the limit refuses it; 1 = 2 + -1 also adds up, so the sign must be checked. db_club_count
  // is the first index past the clubs, and the short list lacks just its last index.
  const Case cases[] = {
      {"a sound list", fields(1, 1, 0, 35), true},
      {"34 entries", fields(0, 0, 0, 34), false},
      {"36 entries", fields(0, 0, 0, 36), false},
      {"four exempt", fields(4, 2, 2, 35), false},
      {"exempt counts that do not add up", fields(2, 1, 0, 35), false},
      {"a negative code-7 count", fields(1, 2, -1, 35), false},
      {"an index below none", fields(0, 0, 0, 35, 5, -2), false},
      {"an index past the teams", fields(0, 0, 0, 35, 5, db_club_count), false},
      {"a short list", [&] {
         std::vector<uint8_t> bytes = fields(0, 0, 0, 35);
         bytes.resize(bytes.size() - 4);
         return bytes;
       }(), false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The sound case replaces the list, so it is put back before each load. A refused load must
    // leave it as it was, which means nothing may be stored before the whole block has been read
    // and checked.
    cup->zone_entrants = saved;
    std::FILE* in = wc_file_of(c.bytes);
    ASSERT_NE(in, nullptr);
    BoxRecorder boxes;
    g_cup_load_failures_seen = 0;
    EXPECT_EQ(cup->load_own_fields(in), c.loads ? 1 : 0);
    EXPECT_EQ(g_cup_load_failures_seen, c.loads ? 0 : 1);
    if (!c.loads) {
      EXPECT_EQ(cup->zone_entrants, saved);
    }
    std::fclose(in);
  }
}

TEST_F(ConcacafZone, TheZoneComesBackFromItsFile) {
  TempDir temp;
  // The directory is declared before the variable that names it, so at the end the variable is
  // restored first and the directory goes last.
  ScopedEnv env("KV3_TEMP", temp.path());
  WC_CONCACAF_CUP* cup = zone();
  cup->save_to_disk(1);
  // The second zone is built from the same record and year while the first still lives, so both
  // can be compared. Clubs are compared by pointer, which works because both zones point into the
  // same club table.
  WC_CONCACAF_CUP* back = zone();
  EXPECT_EQ(back->zone_entrants, cup->zone_entrants);
  EXPECT_EQ(back->last_stage, WC_CONCACAF_GROUP_B);
  EXPECT_EQ(cup_list(back), cup_list(cup));
  EXPECT_EQ(table_of(back->stages[WC_CONCACAF_GROUP_A]), table_of(cup->stages[WC_CONCACAF_GROUP_A]));
  EXPECT_TRUE(back->schedule_active());
  EXPECT_EQ(g_cup_load_failures_seen, 0);
}

}  // namespace
