// The club cups of one tie and the CONCACAF champions cup on the international world: the
// super cup's pairing by edition and its ground, the world club cup's places and calendar,
// the inter-American cup's reputation fallbacks, and the champions cup's eight places by
// nation in single matches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/host_country.h"
#include "comp/international/con_champ.h"
#include "comp/international/eur_super_cup.h"
#include "comp/international/inter_amer_cup.h"
#include "comp/international/world_club_cup.h"
#include "comp/stadium.h"
#include "people/national_teams.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class ClubMatchCups : public FullWorldComps {
 protected:
  const char* world_name() const override { return "international"; }
  void SetUp() override {
    FullWorldComps::SetUp();
    seed_random(3);
  }
  static CLUB* winner(int32_t comp, int place = 0) { return find_comp_history_club(comp_at(comp), place); }
  // The competition's recorded editions forgotten.
  static void forget_history(int32_t comp) {
    for (int32_t h = 0; h < db_comp_history_count; ++h)
      if (db_comp_history[h].comp == comp) db_comp_history[h].comp = NO_LINK;
  }
  // The latest edition's place given to the club.
  static void set_history(int32_t comp, int place, const CLUB* club) {
    int32_t latest = -1;
    for (int32_t h = 0; h < db_comp_history_count; ++h)
      if (db_comp_history[h].comp == comp && (latest < 0 || db_comp_history[h].season > db_comp_history[latest].season))
        latest = h;
    ASSERT_GE(latest, 0);
    db_comp_history[latest].clubs[place] = club->id;
  }
  static CLUB* team(const CUP* cup, int place) { return club_at(cup->cup_teams[place].club); }
  // Every club of the continent kept at or below the reputation, but one just above it.
  static CLUB* leave_one_above(int32_t continent, int16_t reputation) {
    CLUB* kept = nullptr;
    for (int32_t c = 0; c < db_club_count - 2 * db_nation_count; ++c) {
      const NATION* n = nation_of(&db_clubs[c]);
      // An all-star side never takes a continent's place.
      if (!n || n->continent != continent || is_national_or_all_star_team(&db_clubs[c])) continue;
      db_clubs[c].reputation = static_cast<int16_t>(kept ? reputation : reputation + 1);
      if (!kept) kept = &db_clubs[c];
    }
    return kept;
  }
};

TEST_F(ClubMatchCups, TheSuperCupPairsTheChampionsCupWinnerWithTheSecondCupsWinnerAtMonaco) {
  const struct {
    int16_t year;
    int32_t second_cup;
  } editions[] = {{1999, idx::EUROPEAN_CUP_WINNERS_CUP}, {2000, idx::UEFA_CUP}, {2001, idx::UEFA_CUP}};
  for (const auto& e : editions) {
    // The built histories give one club both titles: the second cup's runner-up stands in.
    CLUB* second = winner(e.second_cup) == winner(idx::EUROPEAN_CHAMPIONS_CUP) ? winner(e.second_cup, 1)
                                                                               : winner(e.second_cup);
    auto* cup = make<EUR_SUPER_CUP>(idx::EUROPEAN_SUPER_CUP, e.year);
    ASSERT_TRUE(cup->complete) << e.year;
    ASSERT_EQ(+cup->team_count, 2);
    EXPECT_EQ(team(cup, 0), winner(idx::EUROPEAN_CHAMPIONS_CUP)) << e.year;
    EXPECT_EQ(team(cup, 1), second) << e.year;
    ASSERT_EQ(+cup->round_count, 1);
    EXPECT_EQ(+cup->rounds[0].venue_kind, VENUE_FLAG_MONACO);
    EXPECT_EQ(+cup->rounds[0].legs, 1);
    EXPECT_EQ(+cup->rounds[0].match_rules, 0x83);
    EXPECT_EQ(cup->round_match_date(0).get_month(), 7);
    EXPECT_EQ(cup->get_calendar(0), nullptr);
  }

  // Monaco's ground, or a national stadium when Monaco plays.
  auto* cup = make<EUR_SUPER_CUP>(idx::EUROPEAN_SUPER_CUP, 2000);
  ASSERT_GE(idx::AS_MONACO, 0);
  host_country = new HOST_COUNTRY;
  {
    STADIUM_MANAGER venues;
    FIXTURE f = new_fixture();
    f.comp_id = idx::EUROPEAN_SUPER_CUP;
    f.home_id = cup->cup_teams[0].club;
    f.away_id = cup->cup_teams[1].club;
    f.day = static_cast<int16_t>(cup->round_match_date(0).get_day_of_year());
    f.year = f.edition_year = 2000;
    ASSERT_NE(f.home_id, idx::AS_MONACO);
    EXPECT_EQ(venues.choose_venue(cup->rounds[0].venue_kind, &f, -1), stadium_at(db_clubs[idx::AS_MONACO].stadium));
    f.home_id = idx::AS_MONACO;
    venues.choose_venue(cup->rounds[0].venue_kind, &f, -1);
    EXPECT_NE(+f.stadium_id, +db_clubs[idx::AS_MONACO].stadium);
  }
  delete host_country;
  host_country = nullptr;

  // A winner missing from the history: reported, and the edition ends without a match.
  BoxRecorder boxes;
  forget_history(idx::UEFA_CUP);
  auto* missing = make<EUR_SUPER_CUP>(idx::EUROPEAN_SUPER_CUP, 2000);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(missing->complete);
  EXPECT_TRUE(missing->is_complete(1, 1));
}

TEST_F(ClubMatchCups, TheWorldClubCupTakesBothChampionsOrTheStrongestClubsAndWaitsForAnEmptyPlace) {
  auto* cup = make<WORLD_CLUB_CUP>(idx::WORLD_CLUB_CUP, 2000);
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(team(cup, 0), winner(idx::EUROPEAN_CHAMPIONS_CUP));
  EXPECT_EQ(team(cup, 1), winner(idx::SOUTH_AMERICAN_COPA_LIBERTADORES));
  EXPECT_EQ(+cup->rounds[0].venue_kind, VENUE_FLAG_NATIONAL);
  // 1 December, moved to the nearest Tuesday.
  EXPECT_LE(std::abs(cup->round_match_date(0).days_between(DATE(1, 11, 2000, -1))), 3);
  EXPECT_EQ(+cup->rounds[0].match_rules, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
  for (int32_t stage : {0, 1, 5}) EXPECT_EQ(cup->get_calendar(stage), nullptr) << stage;

  // After 2000, with neither continent's competitions in the game, the strongest clubs.
  CLUB* europe = leave_one_above(idx::EUROPE, 5000);
  CLUB* south = leave_one_above(idx::SOUTH_AMERICA, 5000);
  cup->next_edition();
  EXPECT_EQ(+cup->year, 2001);
  EXPECT_EQ(team(cup, 0), europe);
  EXPECT_EQ(team(cup, 1), south);

  // Without a Libertadores winner in 2000 the place waits; the edition ends at the match day.
  BoxRecorder boxes;
  forget_history(idx::SOUTH_AMERICAN_COPA_LIBERTADORES);
  auto* waiting = make<WORLD_CLUB_CUP>(idx::WORLD_CLUB_CUP, 2000);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(+waiting->cup_teams[1].club, -1);
  current_date = waiting->round_match_date(0).add_days(-1);
  EXPECT_FALSE(waiting->is_complete(1, 1));
  current_date = waiting->round_match_date(0).add_days(1);
  EXPECT_TRUE(waiting->is_complete(1, 1));
  const int32_t entries = db_comp_history_count;
  waiting->record_winners();
  EXPECT_EQ(db_comp_history_count, entries);
}

TEST_F(ClubMatchCups, TheInterAmericanCupFallsBackToClubsAboveItsReputations) {
  CLUB* north = leave_one_above(idx::NORTH_AMERICA, 1000);
  CLUB* south = leave_one_above(idx::SOUTH_AMERICA, 5000);
  ASSERT_NE(north, nullptr);
  ASSERT_NE(south, nullptr);
  INTER_AMER_CUP cup(2001, nullptr);
  ASSERT_TRUE(cup.complete);
  EXPECT_EQ(team(&cup, 0), north);
  EXPECT_EQ(team(&cup, 1), south);
  ASSERT_EQ(+cup.round_count, 1);
  EXPECT_EQ(+cup.rounds[0].legs, 2);
  EXPECT_EQ(+cup.rounds[0].days_between, 7);
  EXPECT_EQ(+cup.rounds[0].match_year_offset, 1);
  EXPECT_EQ(+cup.rounds[0].second_match_rules, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
  EXPECT_EQ(cup.round_match_date(0).get_month(), 0);
  EXPECT_EQ(cup.get_calendar(0), nullptr);
  // No club above the line: reported, and the last champion all the same (none here).
  BoxRecorder boxes;
  north->reputation = 1000;
  INTER_AMER_CUP none(2001, nullptr);
  EXPECT_GE(boxes.count(), 1u);
  EXPECT_EQ(team(&none, 0), winner(idx::CONCACAF_CHAMPIONS_CUP));
}

// A place of a continent takes only a club of it: a history that names a club of another
// continent as its champion gives way to the continent's strongest club, and a continent
// without clubs leaves its place empty without a word.
TEST_F(ClubMatchCups, AContinentsPlaceTakesOnlyItsClubs) {
  CLUB* european = winner(idx::EUROPEAN_CHAMPIONS_CUP);
  ASSERT_NE(european, nullptr);
  set_history(idx::CONCACAF_CHAMPIONS_CUP, 0, european);
  CLUB* north = leave_one_above(idx::NORTH_AMERICA, 1000);
  ASSERT_NE(north, nullptr);
  {
    BoxRecorder boxes;
    INTER_AMER_CUP cup(2000, nullptr);
    EXPECT_EQ(team(&cup, 0), north);
    EXPECT_EQ(team(&cup, 1), winner(idx::SOUTH_AMERICAN_COPA_LIBERTADORES));
    EXPECT_EQ(boxes.count(), 0u);
  }
  // No North American club at all: the place stays empty, and nothing is reported.
  for (int32_t c = 0; c < db_club_count - 2 * db_nation_count; ++c)
    if (const NATION* n = nation_of(&db_clubs[c]); n && n->continent == idx::NORTH_AMERICA) db_clubs[c].nation = idx::JAPAN;
  BoxRecorder boxes;
  INTER_AMER_CUP none(2000, nullptr);
  EXPECT_EQ(+none.cup_teams[0].club, -1);
  EXPECT_EQ(boxes.count(), 0u);
}

class ConChamp : public ClubMatchCups {
 protected:
  void SetUp() override {
    ClubMatchCups::SetUp();
    // Three Central American clubs and one Caribbean club, lent by Japan.
    const int32_t central[3] = {idx::COSTA_RICA, idx::HONDURAS, idx::GUATEMALA};
    int lent = 0;
    for (int32_t c = 0; c < db_club_count - 2 * db_nation_count && lent < 4; ++c) {
      if (db_clubs[c].nation != idx::JAPAN) continue;
      db_clubs[c].nation = lent < 3 ? central[lent] : idx::JAMAICA;
      db_clubs[c].reputation = static_cast<int16_t>(3000 + 100 * lent);
      lent_clubs.push_back(c);
      ++lent;
    }
  }
  // Every club of the zone outside Mexico and the major league lent to Japan; -1 both zones.
  static void empty_zone(int zone) {
    for (int32_t c = 0; c < db_club_count - 2 * db_nation_count; ++c) {
      const NATION* n = nation_of(&db_clubs[c]);
      if (n && (zone < 0 ? n->zone == 6 || n->zone == 7 : n->zone == zone) && n->id != idx::MEXICO &&
          db_clubs[c].division != idx::AMERICAN_MAJOR_LEAGUE)
        db_clubs[c].nation = idx::JAPAN;
    }
  }
  std::vector<int32_t> lent_clubs;
};

TEST_F(ConChamp, EightPlacesByNationChosenOnTheFirstDailyChainStepInSingleMatches) {
  ASSERT_EQ(lent_clubs.size(), 4u);
  auto* cup = make<CON_CHAMP>(idx::CONCACAF_CHAMPIONS_CUP);
  ASSERT_EQ(+cup->team_count, 8);
  EXPECT_EQ(+cup->cup_teams[0].club, -1);
  EXPECT_EQ(+cup->prize_pot, 2000000);
  const struct {
    int16_t code, ties;
  } rounds[3] = {{10, 4}, {130, 2}, {150, 1}};
  ASSERT_EQ(+cup->round_count, 3);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(+cup->rounds[r].round_code, rounds[r].code);
    EXPECT_EQ(+cup->rounds[r].tie_count, rounds[r].ties);
    EXPECT_EQ(+cup->rounds[r].legs, 1);
    EXPECT_EQ(+cup->rounds[r].match_rules, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
    EXPECT_EQ(+cup->rounds[r].winner_prize, -1);
  }
  // The after-matches step chooses nothing; the daily chain does.
  cup->daily_update(current_date, 0);
  EXPECT_EQ(+cup->cup_teams[0].club, -1);
  cup->daily_update(current_date, 1);
  ASSERT_TRUE(cup->detailed);
  CLUB* league_champion = winner(idx::AMERICAN_MAJOR_LEAGUE);
  CLUB* cup_winner = winner(idx::US_OPEN_CUP);
  EXPECT_EQ(team(cup, 0), league_champion == cup_winner ? winner(idx::AMERICAN_MAJOR_LEAGUE, 1) : league_champion);
  EXPECT_EQ(team(cup, 1), cup_winner);
  for (int p = 2; p < 4; ++p) EXPECT_EQ(+team(cup, p)->nation, idx::MEXICO) << p;
  for (int p = 4; p < 7; ++p) EXPECT_EQ(+nation_of(team(cup, p))->zone, 7) << p;
  EXPECT_EQ(+team(cup, 7)->nation, idx::JAMAICA);
  // The chosen list stays; the next edition waits for the daily chain again.
  cup->daily_update(current_date, 1);
  EXPECT_EQ(+team(cup, 7)->nation, idx::JAMAICA);
  cup->next_edition();
  EXPECT_EQ(+cup->year, 2001);
  EXPECT_EQ(+cup->cup_teams[0].club, -1);
  EXPECT_FALSE(cup->detailed);
}

TEST_F(ConChamp, ADoubleWinnersPlaceGoesToTheRunnerUpAndAShortPoolIsReported) {
  CLUB* champion = winner(idx::AMERICAN_MAJOR_LEAGUE);
  ASSERT_NE(champion, nullptr);
  set_history(idx::US_OPEN_CUP, 0, champion);
  CLUB* pair[2] = {};
  ASSERT_TRUE(american_major_league_entrants(pair, "test"));
  EXPECT_EQ(pair[0], winner(idx::AMERICAN_MAJOR_LEAGUE, 1));
  EXPECT_EQ(pair[1], champion);
  // Without open cup winners: the league's two strongest.
  forget_history(idx::US_OPEN_CUP);
  ASSERT_TRUE(american_major_league_entrants(pair, "test"));
  EXPECT_EQ(+pair[0]->division, idx::AMERICAN_MAJOR_LEAGUE);
  EXPECT_EQ(+pair[1]->division, idx::AMERICAN_MAJOR_LEAGUE);
  EXPECT_NE(pair[0], pair[1]);

  BoxRecorder boxes;
  empty_zone(6);  // no Caribbean club left
  auto* cup = make<CON_CHAMP>(idx::CONCACAF_CHAMPIONS_CUP);
  cup->daily_update(current_date, 1);
  EXPECT_GE(boxes.count(), 1u);
  EXPECT_TRUE(cup->is_complete(1, 1));
  const std::size_t reported = boxes.count();
  cup->daily_update(current_date, 1);
  EXPECT_EQ(boxes.count(), reported);
  // A world without the zone's smaller nations' clubs plays no edition and says nothing.
  empty_zone(-1);
  auto* none = make<CON_CHAMP>(idx::CONCACAF_CHAMPIONS_CUP);
  none->daily_update(current_date, 1);
  EXPECT_EQ(boxes.count(), reported);
  EXPECT_TRUE(none->is_complete(1, 1));
}

}  // namespace
