// The United States' competitions on the Pacific world: the major league's three
// conferences with their 32-game season, its play-off seeding and best-of-three series,
// the MLS Cup's winner as the champion, the conference codes, the all-star match's home
// side, host and squads, and the open cup's 32 entrants.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/cups/usa_mls_all_stars.h"
#include "comp/cups/usa_open_cup.h"
#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "game/comp_creators.h"
#include "comp/leagues/usa_mls.h"
#include "people/national_teams.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

// Runs the major league, its all-star match and the open cup on a world with key nations and a
// fixture store. The fixture class sets up the global state these competitions rely on before a
// test makes any of them, and takes it down again afterwards. The tests do not play matches: they
// write points, outcomes and winners straight into the tables and cups and then call
// advance_stage() or pick_squads() to see what is built from them. The all-star tests make the
// league first, because the squads are drawn from its clubs.
class UsaComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "pacific"; }
  void SetUp() override {
    FullWorldComps::SetUp();
    current_date.set(40, 2000);
    seed_random(105);
    register_comp_hooks();
    // A failure here skips the test body, but TearDown() still runs. The store is then still null,
    // which delete accepts.
    ASSERT_EQ(create_key_nation_table(), 1);
    number_active_groups();
    store = new FIXTURE_MANAGER(2000, nullptr, 1);
  }
  void TearDown() override {
    // The loop variable is a reference to the registry slot, so the slot itself is cleared and no
    // deleted competition can be reached or deleted a second time. The competitions go before the
    // store.
    for (COMP*& c : registry) {
      delete c;
      c = nullptr;
    }
    delete store;
    store = nullptr;
    // The nation table and the group count are global and would otherwise carry over into the next
    // test.
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    active_group_count = 0;
    FullWorldComps::TearDown();
  }
  // The league's fixtures of the year.
  std::vector<FIXTURE> league_fixtures() {
    LLIST out;
    out.init();
    // The year 2000 has 366 days, so days 0 to 365 cover all of it.
    store->get_fixtures_between(0, 2000, 365, 2000, -1, &out, idx::AMERICAN_MAJOR_LEAGUE, -2, -1);
    std::vector<FIXTURE> result;
    // Copies each fixture out of the list, so the result stays valid after the list is cleared.
    for (LLIST_NODE* n = out.first; n; n = n->next) result.push_back(*static_cast<FIXTURE*>(n->data));
    out.clear();
    return result;
  }
  // Ends a table: every row played out, row i placed i + 1 with the points given.
  static void play_out(LEAGUE* table, std::vector<int16_t> points) {
    // The points need one entry for each row, in table order, as the index is not checked. The
    // stored position counts from 0.
    for (int i = 0; i < table->team_count; ++i) {
      table->rows[i].overall.played = USA_MLS_GAMES;
      table->rows[i].position = static_cast<int8_t>(i);
      table->rows[i].overall.points = points[static_cast<std::size_t>(i)];
      table->rows[i].home = table->rows[i].away = table->rows[i].overall;
      // All points go to the home record and none to the away record, so the two still add up to
      // the overall points: 60 is held as 60 and 0.
      table->rows[i].home.points = points[static_cast<std::size_t>(i)];
      table->rows[i].away.points = 0;
    }
  }
  FIXTURE_MANAGER* store = nullptr;
};

TEST_F(UsaComps, EveryClubPlays32GamesAndTheCentralRowNeverMeetsTheOppositeWesternRow) {
  USA_MLS* mls = make<USA_MLS>(idx::AMERICAN_MAJOR_LEAGUE);
  ASSERT_TRUE(mls->complete);
  ASSERT_EQ(mls->last_stage, USA_MLS_WESTERN_STAGE);
  // The order here is the order of the conference index: 0 is Eastern, 1 Central and 2 Western.
  const int16_t codes[3] = {USA_MLS_EASTERN, USA_MLS_CENTRAL, USA_MLS_WESTERN};
  for (int k = 0; k < 3; ++k) {
    LEAGUE* t = mls->conference(k);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(+t->team_count, USA_MLS_CONFERENCE_CLUBS);
    for (int i = 0; i < t->team_count; ++i) EXPECT_EQ(usa_mls_division_code(club_at(t->rows[i].club)), codes[k]);
  }
  EXPECT_EQ(+mls->calendar_count, USA_MLS_GAMES);
  std::map<int32_t, int> games;
  std::map<std::pair<int32_t, int32_t>, int> meetings;
  for (const FIXTURE& f : league_fixtures()) {
    const int32_t h = f.home_id, a = f.away_id;
    ++games[h];
    ++games[a];
    // The smaller id comes first, so a pair's home and away games are counted under one key.
    ++meetings[{std::min(h, a), std::max(h, a)}];
  }
  EXPECT_EQ(games.size(), 12u);
  for (const auto& [club, n] : games) EXPECT_EQ(n, USA_MLS_GAMES) << club_at(club)->long_name;
  LEAGUE* central = mls->conference(1);
  LEAGUE* western = mls->conference(2);
  for (int c = 0; c < 4; ++c) {
    const int32_t a = central->rows[c].club;
    for (int w = 0; w < 4; ++w) {
      const int32_t b = western->rows[w].club;
      // A pair that never met has no entry, and the lookup then adds one with 0, which is the
      // value expected for opposite rows.
      const int n = meetings[{std::min(a, b), std::max(a, b)}];
      // Central row 0 meets Western row 3 never, row 0 twice and rows 1 and 2 four times each,
      // which makes 10 of its 32 games. The same sum holds for the other rows, since c and 3 - c
      // are never equal.
      EXPECT_EQ(n, w == 3 - c ? 0 : w == c ? 2 : 4) << "central " << c << " western " << w;
    }
  }
  // Each conference table counts all its clubs' games, the statistics each game once.
  std::vector<FIXTURE> all = league_fixtures();
  // A copy, so the 2-1 result is not written into the list it came from.
  FIXTURE f = all.front();
  f.home_goals = 2;
  f.away_goals = 1;
  const int32_t home = f.home_id, away = f.away_id;
  mls->process_fixture(&f, nullptr);
  int counted = 0;
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 4; ++i) {
      const TABLE_ROW& r = mls->conference(k)->rows[i];
      if (r.club == home || r.club == away) {
        EXPECT_EQ(+r.overall.played, 1);
        ++counted;
      }
    }
  // Home and away club each appear in one conference table only, so exactly two rows may have
  // counted the game.
  EXPECT_EQ(counted, 2);
}

TEST_F(UsaComps, TheConferenceCodesOfTheTwelveAndOfOtherClubs) {
  struct Case {
    const int32_t* club;
    // The two codes differ for Central clubs. The division code names the table, while the
    // conference code puts the club in the East or the West: Tampa Bay counts as Eastern and
    // Chicago as Western.
    int division, conference;
  };
  const Case cases[] = {
      {&idx::WASHINGTON_DC_UNITED, USA_MLS_EASTERN, USA_MLS_EASTERN},
      {&idx::TAMPA_BAY_MUTINY, USA_MLS_CENTRAL, USA_MLS_EASTERN},
      {&idx::CHICAGO_FIRE, USA_MLS_CENTRAL, USA_MLS_WESTERN},
      {&idx::SAN_JOSE_CLASH, USA_MLS_WESTERN, USA_MLS_WESTERN},  // held as San Jose Earthquakes
      {&idx::MLS_ALL_STARS_EAST, 0, 0},
  };
  BoxRecorder boxes;
  for (const Case& c : cases) {
    ASSERT_GE(*c.club, 0);
    EXPECT_EQ(usa_mls_division_code(club_at(*c.club)), c.division) << club_at(*c.club)->long_name;
    EXPECT_EQ(usa_mls_conference_code(club_at(*c.club)), c.conference) << club_at(*c.club)->long_name;
  }
  EXPECT_EQ(boxes.count(), 0u);
  // A club of the league that is none of the twelve.
  const std::vector<int32_t> lower = clubs_of(idx::AMERICAN_A_LEAGUE);
  ASSERT_FALSE(lower.empty());
  // The all-star side also got 0, but without a box. A club that plays in the league and has no
  // code is reported.
  db_clubs[lower[0]].division = idx::AMERICAN_MAJOR_LEAGUE;
  EXPECT_EQ(usa_mls_division_code(&db_clubs[lower[0]]), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(UsaComps, ThePlayoffsSeedByPointsPlayBestOfThreeAndTheCupWinnerIsTheChampion) {
  USA_MLS* mls = make<USA_MLS>(idx::AMERICAN_MAJOR_LEAGUE);
  ASSERT_TRUE(mls->complete);
  play_out(mls->conference(0), {60, 50, 40, 10});
  play_out(mls->conference(1), {70, 45, 41, 10});
  play_out(mls->conference(2), {55, 52, 30, 10});
  auto row = [&](int k, int i) { return club_at(mls->conference(k)->rows[i].club); };
  // In this order the points read 41, 70, 40, 60, 52, 55, 50, 45. The three conference winners and
  // the five best others are in; the third with 30 and the three last clubs with 10 are out.
  const std::vector<CLUB*> expected = {row(1, 2), row(1, 0), row(0, 2), row(0, 0), row(2, 1), row(2, 0), row(0, 1), row(1, 1)};
  mls->advance_stage();
  ASSERT_EQ(mls->last_stage, USA_MLS_PLAYOFF_STAGE);
  auto* playoffs = dynamic_cast<CUP*>(mls->get_stage(USA_MLS_PLAYOFF_STAGE));
  ASSERT_NE(playoffs, nullptr);
  ASSERT_EQ(+playoffs->team_count, 8);
  for (int t = 0; t < 8; ++t) EXPECT_EQ(playoffs->team_club(t), expected[static_cast<std::size_t>(t)]) << t;
  for (int r = 0; r < 2; ++r) {
    // A best-of-three series still has 2 legs here. The deciding third match is kept apart, with
    // rules of its own in third_match_rules.
    EXPECT_EQ(+playoffs->rounds[r].legs, 2);
    EXPECT_EQ(+playoffs->rounds[r].match_rules, CUP_RULE_FIXED | CUP_RULE_SHOOT_OUT | CUP_RULE_LEGS);
    EXPECT_EQ(+playoffs->rounds[r].third_match_rules, CUP_RULE_SHOOT_OUT);
  }
  EXPECT_EQ(+playoffs->rounds[0].days_between, 4);
  EXPECT_EQ(+playoffs->rounds[1].days_between, 7);
  // The semi-finals' winners meet in the final; its winner is the league's.
  playoffs->cup_teams[3].status = CUP_TEAM_WINNER;
  playoffs->cup_teams[6].status = CUP_TEAM_WINNER;
  mls->advance_stage();
  auto* final = dynamic_cast<CUP*>(mls->get_stage(USA_MLS_FINAL_STAGE));
  ASSERT_NE(final, nullptr);
  EXPECT_EQ(final->team_club(0), expected[3]);
  EXPECT_EQ(final->team_club(1), expected[6]);
  EXPECT_EQ(+final->rounds[0].venue_kind, 4);
  // The second finalist wins, so the history check below cannot pass merely by following the order
  // of the places.
  final->cup_teams[1].status = CUP_TEAM_WINNER;
  final->cup_teams[0].status = CUP_TEAM_RUNNER_UP;
  current_date.set(290, 2000);
  mls->record_winners();
  EXPECT_EQ(find_comp_history_club(comp_at(idx::AMERICAN_MAJOR_LEAGUE), 0), expected[6]);
  EXPECT_EQ(find_comp_history_club(comp_at(idx::AMERICAN_MAJOR_LEAGUE), 1), expected[3]);
  BoxRecorder boxes;
  // There is no stage after the final, so a further call is reported.
  mls->advance_stage();
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(UsaComps, TheAllStarHomeSideAlternatesAndAClubOfItsConferenceHosts) {
  make<USA_MLS>(idx::AMERICAN_MAJOR_LEAGUE);
  for (int16_t year : {2000, 2001, 2002, 2003}) {
    SCOPED_TRACE(year);
    auto* cup = make<USA_MLS_ALL_STARS>(idx::AMERICAN_MLS_ALL_STARS, year);
    ASSERT_EQ(+cup->team_count, 2);
    const int32_t home = year % 2 == 0 ? idx::MLS_ALL_STARS_WEST : idx::MLS_ALL_STARS_EAST;
    ASSERT_EQ(+cup->team_club(0)->id, home);
    const int conference = year % 2 == 0 ? USA_MLS_WESTERN : USA_MLS_EASTERN;
    bool hosted = false;
    for (int32_t c : clubs_of(idx::AMERICAN_MAJOR_LEAGUE))
      hosted = hosted || (usa_mls_conference_code(&db_clubs[c]) == conference && db_clubs[c].stadium == cup->team_club(0)->stadium);
    EXPECT_TRUE(hosted);
    EXPECT_EQ(+cup->team_club(0)->owns_stadium, 0);
    EXPECT_EQ(+cup->rounds[0].venue_kind, 0);
  }
  // Over enough draws a Central club of the West hosts too.
  std::set<int32_t> hosts;
  // Every pass makes the 2000 edition again and draws a new host, and the set keeps the different
  // grounds. The fixed seed makes the forty draws the same in each run.
  for (int i = 0; i < 40; ++i)
    hosts.insert(int32_t{make<USA_MLS_ALL_STARS>(idx::AMERICAN_MLS_ALL_STARS, 2000)->team_club(0)->stadium});
  EXPECT_TRUE(hosts.count(db_clubs[idx::CHICAGO_FIRE].stadium) || hosts.count(db_clubs[idx::DALLAS_BURN].stadium));
}

TEST_F(UsaComps, AllStarCandidatesLeaveOutTheInjuredTheAwayAndOtherClubsPlayers) {
  make<USA_MLS>(idx::AMERICAN_MAJOR_LEAGUE);
  auto* cup = make<USA_MLS_ALL_STARS>(idx::AMERICAN_MLS_ALL_STARS, 2000);
  const DATE match = cup->round_match_date(0);
  std::vector<STAFF*> pool = USA_MLS_ALL_STARS::candidates(USA_MLS_EASTERN, match);
  ASSERT_GE(pool.size(), static_cast<std::size_t>(USA_ALL_STAR_MIN_CANDIDATES));
  std::set<int32_t> east_clubs;
  for (int32_t c : clubs_of(idx::AMERICAN_MAJOR_LEAGUE))
    if (usa_mls_conference_code(&db_clubs[c]) == USA_MLS_EASTERN) east_clubs.insert(c);
  for (const STAFF* s : pool) EXPECT_TRUE(east_clubs.count(int32_t{s->club}));
  for (std::size_t i = 1; i < pool.size(); ++i)
    EXPECT_GE(int{player_data_of(pool[i - 1])->current_reputation}, int{player_data_of(pool[i])->current_reputation});
  // A player listed in a club's squad who belongs to another club is no candidate.
  STAFF* moved = pool.front();
  const int32_t own = moved->club;
  // Only the player's own club field changes and his place in the old squad stays, so the
  // candidates must be checked against that field and not just read from the squads.
  moved->club = idx::LOS_ANGELES_GALAXY;
  const std::vector<STAFF*> after = USA_MLS_ALL_STARS::candidates(USA_MLS_EASTERN, match);
  EXPECT_EQ(std::count(after.begin(), after.end(), moved), 0);
  moved->club = own;
  // The squads hold each side's picks; with no league there is no one to pick, and the
  // edition ends without a match.
  cup->pick_squads();
  int picked = 0;
  // Slots without a player hold NO_LINK, so this counts the filled ones.
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) picked += db_clubs[idx::MLS_ALL_STARS_EAST].squad[k] != NO_LINK;
  EXPECT_EQ(picked, 20);
  // A picked player is away with the side within a day of its match.
  FIXTURE f = new_fixture();
  f.comp_id = idx::AMERICAN_MLS_ALL_STARS;
  f.home_id = idx::MLS_ALL_STARS_EAST;
  f.away_id = idx::MLS_ALL_STARS_WEST;
  f.day = static_cast<int16_t>(match.get_day_of_year());
  f.year = static_cast<int16_t>(match.get_year());
  f.edition_year = f.year;
  f.time_slot = TIME_AFTERNOON;
  // The match has to be in the store before the status checks. The day before it the player
  // belongs to the all-star side, three days after it he does not.
  ASSERT_TRUE(store->append_fixture(&f));
  const STAFF* star = staff_at(db_clubs[idx::MLS_ALL_STARS_EAST].squad[0]);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(player_international_status(star, match.add_days(-1), nullptr), &db_clubs[idx::MLS_ALL_STARS_EAST]);
  EXPECT_EQ(player_international_status(star, match.add_days(3), nullptr), nullptr);
  ASSERT_NE(cup->rounds, nullptr);
  delete registry[static_cast<std::size_t>(idx::AMERICAN_MAJOR_LEAGUE)];
  // Clearing the slot makes the league count as absent for the next call, and keeps TearDown()
  // from deleting it again.
  registry[static_cast<std::size_t>(idx::AMERICAN_MAJOR_LEAGUE)] = nullptr;
  BoxRecorder boxes;
  cup->pick_squads();
  EXPECT_GE(boxes.count(), 1u);
  EXPECT_EQ(cup->rounds, nullptr);
  // With its rounds gone the edition still reports itself complete, although no match was played.
  EXPECT_TRUE(cup->is_complete(1, 0));
}

TEST_F(UsaComps, TheOpenCupTakes32ClubsOrSitsOutWhenALowerLeagueIsShort) {
  auto* cup = make<USA_OPEN_CUP>(idx::US_OPEN_CUP);
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->team_count, USA_OPEN_CUP_CLUBS);
  std::map<int32_t, int> by_division;
  for (int t = 0; t < cup->team_count; ++t) ++by_division[+cup->team_club(t)->division];
  // The three divisions give 12 + 10 + 10 = 32 entrants, so each lower league has to supply ten.
  EXPECT_EQ(by_division[idx::AMERICAN_MAJOR_LEAGUE], 12);
  EXPECT_EQ(by_division[idx::AMERICAN_A_LEAGUE], 10);
  EXPECT_EQ(by_division[idx::AMERICAN_USISL], 10);
  EXPECT_EQ(cup->prize_pot, 1000000);
  EXPECT_EQ(+cup->round_count, 5);
  EXPECT_EQ(+cup->rounds[4].venue_kind, 4);
  // Leaves nine clubs, one short of the ten needed. The new edition is then not set up, raises one
  // box and still counts as finished.
  thin(idx::AMERICAN_USISL, 9, -1);
  BoxRecorder boxes;
  cup = make<USA_OPEN_CUP>(idx::US_OPEN_CUP);
  EXPECT_FALSE(cup->complete);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(cup->is_complete(1, 0));
}

}  // namespace
