// The strength checks on figures made by hand: the higher club's share of cup matches two
// or more levels apart against a real cup's band, give or take chance, by path and season;
// and every spell of a national side holding its squad for no match told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season_audit.h"
#include "season_strength.h"

namespace {

using season::StrengthLog;

std::vector<std::string> cup_faults(const StrengthLog& log) {
  std::vector<season::AuditFault> faults;
  season::audit_cup_strength(log, faults);
  std::vector<std::string> out;
  for (const season::AuditFault& f : faults) out.push_back(f.where);
  return out;
}

TEST(StrengthAudit, CupMatchesTwoLevelsApartHoldARealCupsShare) {
  struct Case {
    const char* name;
    int gap;
    StrengthLog::Cup cup;
    bool fault;
  };
  const Case cases[] = {
      {"three in four", 2, {150, 30, 20}, false},
      {"half, many matches", 2, {100, 50, 50}, true},
      {"half, too few matches to judge", 3, {19, 10, 10}, false},
      {"just under the band, within chance", 2, {55, 25, 20}, false},
      {"one level apart is not judged", 1, {50, 25, 25}, false},
  };
  for (const Case& c : cases) {
    StrengthLog log;
    log.cups[{1, 2001, c.gap}] = c.cup;
    EXPECT_EQ(cup_faults(log).size(), c.fault ? 1u : 0u) << c.name;
  }
  // Gaps of two and of three or more count together, each path and season apart.
  StrengthLog log;
  log.cups[{0, 2001, 2}] = {10, 10, 10};
  log.cups[{0, 2001, 3}] = {5, 5, 5};
  log.cups[{1, 2001, 2}] = {60, 20, 20};
  log.cups[{1, 2002, 2}] = {30, 30, 30};
  const std::vector<std::string> faults = cup_faults(log);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("engine"), std::string::npos);
  EXPECT_NE(faults[1].find("2002"), std::string::npos);
}

TEST(StrengthAudit, EverySpellHeldByCountryIsAFault) {
  StrengthLog log;
  std::vector<season::AuditFault> faults;
  season::audit_held_by_country(log, faults);
  EXPECT_TRUE(faults.empty());
  log.held_by_country = {"France from 2001-08-01", "Brazil from 2002-08-01"};
  season::audit_held_by_country(log, faults);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[1].what, "held_by_country");
  EXPECT_EQ(faults[1].where, "Brazil from 2002-08-01");
}

}  // namespace
