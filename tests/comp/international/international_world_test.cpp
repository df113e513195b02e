// The international world: the hosts of the 2002 finals and of the other tournaments hold
// their venues, every zone has its nations (the North and Central American ones with their
// regional codes), the finals' default nations are there, the 1998 finals and every other
// tournament's last edition stand in the history, every nation has its second team and the
// nations that did not exist in 2000 belong to no continent.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comp/comp_util.h"
#include "comp/host_country.h"
#include "comp/key_nation.h"
#include "comp/uefa_seeding.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "game/comp_creators.h"
#include "platform/textutil.h"
#include "tests/comp/full_world_comps.h"

namespace {

class InternationalWorld : public FullWorldComps {
 protected:
  const char* world_name() const override { return "international"; }
  static int32_t nation_named(const char* name) {
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (std::strncmp(db_nations[n].name, name, sizeof db_nations[n].name) == 0) return n;
    return -1;
  }
  // A host's national stadium in its own nation, where its team plays, and nine grounds of
  // the least places or more beside it.
  static void expect_host_grounds(int32_t nation, int32_t least) {
    const NATION* n = nation_at(nation);
    ASSERT_NE(n, nullptr);
    SCOPED_TRACE(n->name);
    const STADIUM* national = stadium_at(n->national_stadium);
    ASSERT_NE(national, nullptr);
    EXPECT_EQ(+city_at(national->city)->nation, nation);
    EXPECT_EQ(+nation_national_team(n)->stadium, +n->national_stadium);
    int grounds = 0;
    for (int32_t s = 0; s < db_stadium_count; ++s) {
      const CITY* city = city_at(db_stadiums[s].city);
      grounds += s != n->national_stadium && city && city->nation == nation && db_stadiums[s].capacity >= least;
    }
    EXPECT_GE(grounds, 9);
  }
  // The nations of the continent with a national team, less those named.
  static int teams_of(int32_t continent, const std::set<int32_t>& less = {}) {
    int n = 0;
    for (int32_t i = 0; i < db_nation_count; ++i)
      n += db_nations[i].continent == continent && !less.count(i) && nation_national_team(&db_nations[i]);
    return n;
  }
};

}  // namespace

TEST_F(InternationalWorld, TheHostsOf2002HoldANationalStadiumAndNineGroundsOf30000InTheirOwnTowns) {
  HOST_COUNTRY hosts;
  int32_t host = -1, cohost = -1;
  ASSERT_EQ(hosts.get_host(idx::FIFA_WORLD_CUP, 2002, &host, &cohost, 0), 2);
  for (const int32_t nation : {host, cohost}) {
    expect_host_grounds(nation, 30000);
  }
}

TEST_F(InternationalWorld, EveryZoneHasItsNationsAndTheFinalsTheirDefaultOnes) {
  // The 50 of the European zone's fixed groups and the holder.
  for (const char* name :
       {"Switzerland", "Russia", "Faroe Islands", "Slovenia", "Luxembourg", "Yugoslavia", "Andorra", "Cyprus", "Holland",
        "Republic Of Ireland", "Estonia", "Portugal", "Iceland", "Denmark", "Bulgaria", "Czech Republic",
        "Northern Ireland", "Malta", "Turkey", "Moldova", "Azerbaijan", "Sweden", "Slovakia", "FYR of Macedonia",
        "Belarus", "Wales", "Norway", "Armenia", "Ukraine", "Poland", "Latvia", "Scotland", "Belgium", "Croatia",
        "San Marino", "Bosnia-Herzegovina", "Spain", "Israel", "Liechtenstein", "Austria", "Italy", "Hungary", "Romania",
        "Georgia", "Lithuania", "Finland", "Albania", "Germany", "Greece", "England", "France"}) {
    const int32_t n = nation_named(name);
    ASSERT_GE(n, 0) << name;
    EXPECT_EQ(+db_nations[n].continent, idx::EUROPE) << name;
  }
  EXPECT_EQ(teams_of(idx::EUROPE), 51);
  EXPECT_EQ(teams_of(idx::SOUTH_AMERICA), 10);
  EXPECT_EQ(teams_of(idx::OCEANIA, {idx::NEW_CALEDONIA, idx::PAPUA_NEW_GUINEA}), 10);
  // Asia's zone draws 44 less its exempt nations: the two hosts of 2002.
  EXPECT_GE(teams_of(idx::ASIA, {idx::JAPAN, idx::SOUTH_KOREA}), 42);
  // The finals' default list, and the nations that stand in for missing hosts.
  for (const int32_t* nation :
       {&idx::ITALY, &idx::SPAIN, &idx::ARGENTINA, &idx::ROMANIA, &idx::HOLLAND, &idx::NIGERIA, &idx::SOUTH_AFRICA,
        &idx::CAMEROON, &idx::TUNISIA, &idx::MOROCCO, &idx::MEXICO, &idx::JAMAICA, &idx::UNITED_STATES, &idx::ENGLAND,
        &idx::SCOTLAND, &idx::DENMARK, &idx::BULGARIA, &idx::YUGOSLAVIA, &idx::NORWAY, &idx::BELGIUM, &idx::CROATIA,
        &idx::AUSTRIA, &idx::COLOMBIA, &idx::PARAGUAY, &idx::CHILE, &idx::SOUTH_KOREA, &idx::JAPAN, &idx::SAUDI_ARABIA,
        &idx::IRAN, &idx::CHINA, &idx::ICELAND, &idx::HUNGARY}) {
    const NATION* n = nation_at(*nation);
    ASSERT_NE(n, nullptr);
    EXPECT_NE(nation_national_team(n), nullptr) << n->name;
    EXPECT_NE(continent_at(n->continent), nullptr) << n->name;
    EXPECT_NE(stadium_at(n->national_stadium), nullptr) << n->name;
  }
  for (const int32_t* gone : {&idx::CZECHOSLOVAKIA, &idx::EAST_GERMANY, &idx::WEST_GERMANY, &idx::SOVIET_UNION,
                              &idx::COMMONWEALTH_OF_SOVIET_STATES, &idx::PAYS_BASQUE}) {
    ASSERT_NE(nation_at(*gone), nullptr);
    EXPECT_EQ(continent_at(nation_at(*gone)->continent), nullptr) << nation_at(*gone)->name;
  }
  // No nation is defined twice.
  std::set<std::string> names;
  for (int32_t n = 0; n < db_nation_count; ++n)
    EXPECT_TRUE(names.insert(std::string(db_nations[n].name, strnlen(db_nations[n].name, sizeof db_nations[n].name))).second)
        << db_nations[n].name;
}

TEST_F(InternationalWorld, TheHistoryHoldsThe1998FinalsWonByFranceFromBrazil) {
  const COMP_RECORD* finals = comp_at(idx::FIFA_WORLD_CUP);
  ASSERT_NE(finals, nullptr);
  EXPECT_EQ(find_comp_history_club(finals, 0), nation_national_team(nation_at(idx::FRANCE)));
  EXPECT_EQ(find_comp_history_club(finals, 1), nation_national_team(nation_at(idx::BRAZIL)));
}

TEST_F(InternationalWorld, TheTournamentsHostsFrom2000To2004HoldANationalStadiumAndNineGrounds) {
  // The European championship of 2000 was played before any game's first day.
  const struct {
    const int32_t* comp;
    int16_t year;  // 0: every year
  } editions[] = {{&idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, 2004},
                  {&idx::AFRICAN_CUP_OF_NATIONS, 2000},
                  {&idx::AFRICAN_CUP_OF_NATIONS, 2002},
                  {&idx::AFRICAN_CUP_OF_NATIONS, 2004},
                  {&idx::ASIAN_CUP, 2000},
                  {&idx::ASIAN_CUP, 2004},
                  {&idx::COPA_AMERICA, 2001},
                  {&idx::COPA_AMERICA, 2003},
                  {&idx::CONFEDERATIONS_CUP, 2001},
                  {&idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2000},
                  {&idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2004}};
  HOST_COUNTRY hosts;
  for (const auto& e : editions) {
    SCOPED_TRACE(std::string(comp_at(*e.comp)->name) + " " + std::to_string(e.year));
    int32_t host = -1, cohost = -1;
    const int count = hosts.get_host(*e.comp, e.year, &host, &cohost, 1);
    ASSERT_GE(count, 1);
    for (const int32_t nation : {host, cohost})
      if (nation >= 0) expect_host_grounds(nation, 10000);
  }
}

TEST_F(InternationalWorld, TheNorthAndCentralAmericanZoneFinds25OfCode6And10OfCode7) {
  int code6 = 0, code7 = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATION& nation = db_nations[n];
    const bool north_america = nation.continent == idx::NORTH_AMERICA;
    if (nation.zone == 6 || nation.zone == 7) {
      EXPECT_TRUE(north_america) << nation.name;
      EXPECT_NE(nation_national_team(&nation), nullptr) << nation.name;
      EXPECT_NE(stadium_at(nation.national_stadium), nullptr) << nation.name;
    } else {
      EXPECT_FALSE(north_america) << nation.name << " of code " << +nation.zone;
    }
    code6 += nation.zone == 6;
    code7 += nation.zone == 7;
  }
  EXPECT_EQ(code6, 25);
  EXPECT_EQ(code7, 10);
  for (const int32_t* nation : {&idx::COSTA_RICA, &idx::HONDURAS, &idx::GUATEMALA, &idx::EL_SALVADOR, &idx::PANAMA,
                                &idx::NICARAGUA, &idx::BELIZE})
    EXPECT_EQ(+nation_at(*nation)->zone, 7) << nation_at(*nation)->name;
  EXPECT_EQ(+nation_at(idx::JAMAICA)->zone, 6);
}

TEST_F(InternationalWorld, TheContinentalZonesAndCupsHaveTheirNationsEachWithAGround) {
  // The African zone's list has room for 52 and draws at least 50 less its exempt ones.
  EXPECT_GE(teams_of(idx::AFRICA), 50);
  EXPECT_LE(teams_of(idx::AFRICA), 52);
  EXPECT_EQ(teams_of(idx::ASIA), 44);
  for (const int32_t continent : {idx::AFRICA, idx::ASIA, idx::OCEANIA})
    for (int32_t n = 0; n < db_nation_count; ++n) {
      if (db_nations[n].continent != continent) continue;
      EXPECT_NE(stadium_at(db_nations[n].national_stadium), nullptr) << db_nations[n].name;
    }
  // The Oceania nations cup's groups draw on these.
  int group_a = 0, group_b = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATION* nation = &db_nations[n];
    if (!is_oceania_group_a_nation(nation) && !is_oceania_group_b_nation(nation)) continue;
    EXPECT_EQ(+nation->continent, idx::OCEANIA) << nation->name;
    EXPECT_NE(nation_national_team(nation), nullptr) << nation->name;
    group_a += is_oceania_group_a_nation(nation);
    group_b += is_oceania_group_b_nation(nation);
  }
  EXPECT_EQ(group_a, 5);
  EXPECT_EQ(group_b, 5);
}

TEST_F(InternationalWorld, EveryNationHasASecondTeamForTheOlympicTournament) {
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const CLUB* second = nation_second_team(&db_nations[n]);
    ASSERT_NE(second, nullptr) << db_nations[n].name;
    EXPECT_TRUE(is_second_national_team(second)) << db_nations[n].name;
    EXPECT_EQ(+second->nation, n);
  }
}

TEST_F(InternationalWorld, TheHistoryHoldsEveryTournamentsLastWinnerAndRunnerUp) {
  const struct {
    const int32_t* comp;
    const int32_t* winner;
    const int32_t* runner_up;
  } results[] = {
      {&idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, &idx::GERMANY, &idx::CZECH_REPUBLIC},
      {&idx::AFRICAN_CUP_OF_NATIONS, &idx::EGYPT, &idx::SOUTH_AFRICA},
      {&idx::ASIAN_CUP, &idx::SAUDI_ARABIA, &idx::UNITED_ARAB_EMIRATES},
      {&idx::COPA_AMERICA, &idx::BRAZIL, &idx::URUGUAY},
      {&idx::OCEANIA_NATIONS_CUP, &idx::NEW_ZEALAND, &idx::AUSTRALIA},
      {&idx::CONFEDERATIONS_CUP, &idx::MEXICO, &idx::BRAZIL},
      {&idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, &idx::NIGERIA, &idx::ARGENTINA},
  };
  for (const auto& r : results) {
    const COMP_RECORD* comp = comp_at(*r.comp);
    ASSERT_NE(comp, nullptr);
    SCOPED_TRACE(comp->name);
    EXPECT_EQ(find_comp_history_club(comp, 0), nation_national_team(nation_at(*r.winner)));
    EXPECT_EQ(find_comp_history_club(comp, 1), nation_national_team(nation_at(*r.runner_up)));
  }
}

namespace {

// A built world with its key-nation table, as a new game has it before its competitions
// run: each played nation's domestic cups are records, so the seeding finds them.
class SeededWorld : public FullWorldComps, public ::testing::WithParamInterface<const char*> {
 protected:
  const char* world_name() const override { return GetParam(); }
  void SetUp() override {
    FullWorldComps::SetUp();
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
    number_active_groups();
  }
  void TearDown() override {
    uefa_seeding = nullptr;
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    active_group_count = 0;
    FullWorldComps::TearDown();
  }
  // The clubs the seeding placed in a competition, by entry code.
  static std::map<int, int> entries_of(int32_t comp) {
    std::map<int, int> out;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].european_comp == comp) ++out[db_clubs[c].european_entry];
    return out;
  }
};

}  // namespace

// The first season's seeding (21 June 2000) fills each European cup to its size from the
// clubs that carry last season's places: the champions cup 16, 18, 19 and 18 by entry
// round, the UEFA cup 118 places (a stored pair of finalists, entry 23 on, takes one place
// for two clubs, so P of them make 118 + P/2 clubs, P even and at most 32), the Intertoto 60.
TEST_P(SeededWorld, TheFirstSeasonsSeedingFillsEveryEuropeanCupToItsSize) {
  current_date = DATE(21, 5, 2000, -1);
  seed_random(1);
  UEFA_SEEDING s;
  uefa_seeding = &s;
  s.update(0);
  const std::map<int, int> champions = entries_of(idx::EUROPEAN_CHAMPIONS_CUP);
  EXPECT_EQ(champions, (std::map<int, int>{{1, 16}, {2, 18}, {3, 19}, {4, 18}}));
  int routes = 0, paired = 0;
  for (const auto& [code, clubs] : entries_of(idx::UEFA_CUP)) (code >= 23 ? paired : routes) += clubs;
  EXPECT_EQ(paired % 2, 0);
  EXPECT_LE(paired, 32);
  EXPECT_EQ(routes + paired / 2, 118);
  int intertoto = 0;
  for (const auto& [code, clubs] : entries_of(idx::INTER_TOTO_CUP)) intertoto += clubs;
  EXPECT_EQ(intertoto, 60);
}

INSTANTIATE_TEST_SUITE_P(BuiltWorlds, SeededWorld, ::testing::Values("england", "international", "world"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

namespace {

class ClubCupWorld : public FullWorldComps, public ::testing::WithParamInterface<const char*> {
 protected:
  const char* world_name() const override { return GetParam(); }
  static int clubs_of_nation(int32_t nation) {
    int n = 0;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) n += db_clubs[c].nation == nation;
    return n;
  }
  static int32_t continent_of(const CLUB* club) {
    const NATION* n = club ? nation_at(club->nation) : nullptr;
    return n ? n->continent : -1;
  }
};

}  // namespace

// The continental club competitions find their clubs: the Merconorte's quotas, the CONCACAF
// champions cup's Central American and Caribbean clubs, every nation of the Oceania club
// championship's draw and Asian clubs beyond Japan's; and the last edition of each before
// 2000 stands in the history, the European cups each with a winner of its own, the finals
// between two continents won by a club of one against a club of the other, and no world
// club championship before 2000.
TEST_P(ClubCupWorld, TheContinentalClubCompetitionsFindTheirClubsAndLastEditions) {
  for (const auto& [nation, least] : std::vector<std::pair<const int32_t*, int>>{
           {&idx::MEXICO, 4}, {&idx::COLOMBIA, 5}, {&idx::PERU, 3}, {&idx::BOLIVIA, 2}, {&idx::NEW_ZEALAND, 1},
           {&idx::FIJI, 1}, {&idx::TAHITI, 1}, {&idx::PAPUA_NEW_GUINEA, 1}, {&idx::SOLOMON_ISLANDS, 1},
           {&idx::NEW_CALEDONIA, 1}, {&idx::VANUATU, 1}, {&idx::TONGA, 1}, {&idx::AMERICAN_SAMOA, 1},
           {&idx::COOK_ISLANDS, 1}, {&idx::WESTERN_SAMOA, 1}, {&idx::SOUTH_KOREA, 1}, {&idx::CHINA, 1},
           {&idx::SAUDI_ARABIA, 1}})
    EXPECT_GE(clubs_of_nation(*nation), least) << db_nations[*nation].name;
  int central = 0, caribbean = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const NATION* n = nation_at(db_clubs[c].nation);
    if (!n || n->continent != idx::NORTH_AMERICA || n->id == idx::MEXICO || n->id == idx::UNITED_STATES) continue;
    central += n->zone == 7;
    caribbean += n->zone == 6;
  }
  EXPECT_GE(central, 3);
  EXPECT_GE(caribbean, 1);

  const struct {
    const int32_t* comp;
    const int32_t* winners;    // the continent of the winners, -1 any
    const int32_t* finalists;  // of the other finalist when the final is between two continents
  } lasts[] = {
      {&idx::EUROPEAN_CHAMPIONS_CUP, &idx::EUROPE, nullptr},
      {&idx::UEFA_CUP, &idx::EUROPE, nullptr},
      {&idx::EUROPEAN_CUP_WINNERS_CUP, &idx::EUROPE, nullptr},
      {&idx::EUROPEAN_SUPER_CUP, &idx::EUROPE, nullptr},
      {&idx::INTER_TOTO_CUP, &idx::EUROPE, nullptr},
      {&idx::SOUTH_AMERICAN_COPA_LIBERTADORES, &idx::SOUTH_AMERICA, nullptr},
      {&idx::SOUTH_AMERICAN_COPA_MERCOSUR, &idx::SOUTH_AMERICA, nullptr},
      {&idx::CONCACAF_CHAMPIONS_CUP, &idx::NORTH_AMERICA, nullptr},
      {&idx::ASIAN_SUPER_CUP, &idx::ASIA, nullptr},
      {&idx::OCEANIA_CLUB_CHAMPIONSHIP, &idx::OCEANIA, nullptr},
      {&idx::WORLD_CLUB_CUP, &idx::EUROPE, &idx::SOUTH_AMERICA},
      {&idx::INTER_AMERICAN_CUP, &idx::NORTH_AMERICA, &idx::SOUTH_AMERICA},
  };
  for (const auto& l : lasts) {
    const COMP_RECORD* comp = comp_at(*l.comp);
    ASSERT_NE(comp, nullptr);
    SCOPED_TRACE(comp->name);
    const CLUB* winner = find_comp_history_club(comp, 0);
    const CLUB* runner_up = find_comp_history_club(comp, 1);
    ASSERT_NE(winner, nullptr);
    ASSERT_NE(runner_up, nullptr);
    EXPECT_NE(winner, runner_up);
    EXPECT_EQ(continent_of(winner), *l.winners);
    EXPECT_EQ(continent_of(runner_up), l.finalists ? *l.finalists : *l.winners);
  }
  std::set<const CLUB*> european_winners;
  for (const int32_t* comp : {&idx::EUROPEAN_CHAMPIONS_CUP, &idx::UEFA_CUP, &idx::EUROPEAN_CUP_WINNERS_CUP, &idx::INTER_TOTO_CUP})
    european_winners.insert(find_comp_history_club(comp_at(*comp), 0));
  EXPECT_EQ(european_winners.size(), 4u);
  EXPECT_EQ(find_comp_history_club(comp_at(idx::FIFA_CLUB_WORLD_CHAMPIONSHIP), 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BuiltWorlds, ClubCupWorld, ::testing::Values("international", "world"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
