// The international world: the hosts of the 2002 finals hold their venues, every zone has
// its nations, the finals' default nations are there, the 1998 finals stand in the history
// and the nations that did not exist in 2000 belong to no continent.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "comp/comp_util.h"
#include "comp/host_country.h"
#include "database/database.h"
#include "database/index_globals.h"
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
      grounds += s != n->national_stadium && city && city->nation == nation && db_stadiums[s].capacity >= 30000;
    }
    EXPECT_GE(grounds, 9);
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
