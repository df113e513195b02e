// The zones' shared rules: edition years, exempt counts, the entrant walk, the grades and
// the hand-over of a qualifier to the finals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_league.h"
#include "comp/international/world_cup.h"
#include "wc_world.h"

// Pins the rules that qualifying zones share, first as plain functions of years and places, then
// against the nations, hosts and holder that the fixture sets up. The entrant walk and the exempt
// count both depend on who hosts and who holds the cup, so a case that needs another line-up sets
// both before it asks. A qualifier handed over joins the finals' entrant list, whose fixed size
// ends the additions. The last test drives a minimal zone from construction into its following
// edition and counts its setups.
TEST(WcZoneYears, EditionAndNextYears) {
  struct Row {
    int year, edition;
  };
  // An edition year is a multiple of four, and other years round up to the next one: 2001 and 2003
  // both give 2004, while 2000 stays.
  for (const Row& r : {Row{1999, 2000}, Row{2000, 2000}, Row{2001, 2004}, Row{2003, 2004}, Row{2004, 2004}})
    EXPECT_EQ(wc_zone_edition_year(r.year), r.edition) << r.year;
  struct Step {
    int edition, current, next;
  };
  // The edition steps on by four until it is no earlier than the current year: 1996 in 2005 goes
  // through 2000 and 2004 to 2008. An edition not yet behind the date is kept, as 2004 in 2002.
  for (const Step& s : {Step{2000, 2002, 2004}, Step{2004, 2002, 2004}, Step{2002, 2002, 2002}, Step{1996, 2005, 2008}})
    EXPECT_EQ(wc_zone_next_year(s.edition, s.current), s.next) << s.edition << " in " << s.current;
  // The finals lie strictly after the given year, so 2002 itself leads to 2006. The middle field
  // of the row is not used here.
  for (const Step& s : {Step{2000, 0, 2002}, Step{2001, 0, 2002}, Step{2002, 0, 2006}, Step{1997, 0, 1998}})
    EXPECT_EQ(wc_finals_year(s.edition), s.next) << s.edition;
}

TEST(WcZoneGrades, ExpectationAndGrade) {
  EXPECT_EQ(wc_zone_expectation(1), -2);
  EXPECT_EQ(wc_zone_expectation(3), -3);
  struct Row {
    int expected, achieved, grade;
  };
  // The grade is no plain difference of places: expecting third and coming first gives 1, not 2,
  // and third against fourth gives 0, though first against second already costs one.
  for (const Row& r : {Row{1, 1, 0}, Row{1, 2, -1}, Row{3, 1, 1}, Row{3, 4, 0}, Row{2, 1, 1}})
    EXPECT_EQ(wc_zone_grade(r.expected, r.achieved), r.grade) << r.expected << " " << r.achieved;
}

class WcZoneRules : public WcWorld {};

TEST_F(WcZoneRules, ExemptCounts) {
  struct Row {
    const char* what;
    int32_t host, cohost, holder;
    int continent, exempt;
  };
  // Hosts and holder count only for their own continent, and a team with two roles counts once:
  // France as host and holder makes 1, Germany with France as co-host and holder makes 2.
  const Row rows[] = {
      {"two Asian hosts", idx::SOUTH_KOREA, idx::JAPAN, idx::FRANCE, kAsia, 2},
      {"a European holder", idx::SOUTH_KOREA, idx::JAPAN, idx::FRANCE, kEurope, 1},
      {"no one of the zone", idx::SOUTH_KOREA, idx::JAPAN, idx::FRANCE, kSouthAmerica, 0},
      {"a holder of the zone", idx::SOUTH_KOREA, idx::JAPAN, idx::BRAZIL, kSouthAmerica, 1},
      {"a holder that is also the host", idx::FRANCE, -1, idx::FRANCE, kEurope, 1},
      {"a holder that is the co-host", idx::GERMANY, idx::FRANCE, idx::FRANCE, kEurope, 2},
      {"no host known", -1, -1, idx::FRANCE, kAsia, 0},
      {"no holder", idx::SOUTH_KOREA, idx::JAPAN, -1, kEurope, 0},
  };
  for (const Row& r : rows) {
    // The hosts are stored under 2002 because the edition of 2000 leads to those finals. Both
    // setters run for each row, so nothing is left over from the row before.
    set_finals_hosts(2002, r.host, r.cohost);
    set_holder(r.holder);
    EXPECT_EQ(wc_zone_exempt_count(r.continent, 2000), r.exempt) << r.what;
  }
}

TEST_F(WcZoneRules, EntrantsLeaveOutHostsAndHolderByReputation) {
  std::vector<CLUB*> asia;
  ASSERT_TRUE(wc_zone_entrants(kAsia, 2000, 4, asia));
  EXPECT_EQ(asia, (std::vector<CLUB*>{team(idx::SAUDI_ARABIA), team(idx::IRAN), team(idx::CHINA), team(idx::QATAR)}));
  std::vector<CLUB*> europe;
  ASSERT_TRUE(wc_zone_entrants(kEurope, 2000, 3, europe));
  // The walk takes the first three of the nation table (France, the holder, is left out),
  // then orders them.
  EXPECT_EQ(europe, (std::vector<CLUB*>{team(idx::ITALY), team(idx::SPAIN), team(idx::ROMANIA)}));
  // Three of four: the zone has no entrants and plays nothing, without a box; a floor of
  // three takes them.
  BoxRecorder boxes;
  std::vector<CLUB*> oceania;
  EXPECT_FALSE(wc_zone_entrants(kOceania, 2000, 4, oceania));
  EXPECT_TRUE(oceania.empty());
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_TRUE(wc_zone_entrants(kOceania, 2000, 4, oceania, nullptr, 3));
  EXPECT_EQ(oceania.size(), 3u);
}

TEST_F(WcZoneRules, HandOverFillsTheFinalsUntilFull) {
  auto finals = std::make_unique<WORLD_CUP>(2000, &db_comps[kFinals]);
  registry[kFinals] = finals.get();
  // The finals put teams of their own on the list when built, so the checks count from here and
  // not from zero.
  const int before = finals->entrant_count;
  uint8_t kind = 0;
  EXPECT_EQ(wc_zone_hand_over(*finals, team(idx::ENGLAND), 100, &kind), -1);
  EXPECT_EQ(kind, 4);
  ASSERT_EQ(finals->entrant_count, before + 1);
  EXPECT_EQ(+finals->entrants[before].club, +team(idx::ENGLAND)->id);
  EXPECT_EQ(+finals->entrants[before].status, WC_ENTRANT_QUALIFIER);
  {
    // A team the finals hold already (a holder in a fixed group) keeps its one place.
    BoxRecorder boxes;
    // Cleared so that the 4 below can only come from the second call.
    kind = 0;
    EXPECT_EQ(wc_zone_hand_over(*finals, team(idx::ENGLAND), 100, &kind), -1);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(finals->entrant_count, before + 1);
    EXPECT_EQ(boxes.count(), 0u);
  }
  // Teams already listed are skipped, because add_qualifier refuses a duplicate with a box. The
  // loop may also run out of nations, hence the assertion on the count after it.
  for (int32_t n = 0; n < db_nation_count && finals->entrant_count < WC_FINALS_TEAMS; ++n)
    if (std::none_of(finals->entrants, finals->entrants + finals->entrant_count,
                     [&](const ENTRANT& e) { return e.club == team(n)->id; }))
      finals->add_qualifier(team(n));
  ASSERT_EQ(finals->entrant_count, WC_FINALS_TEAMS);
  BoxRecorder boxes;
  EXPECT_FALSE(finals->add_qualifier(team(idx::PORTUGAL)));
  EXPECT_EQ(finals->entrant_count, WC_FINALS_TEAMS);
  EXPECT_EQ(boxes.count(), 1u);
  // The registry holds a bare pointer while the unique_ptr owns the finals, so the entry is
  // cleared before the object goes.
  registry[kFinals] = nullptr;
}

namespace {
// The least zone: three Oceanian entrants and no format.
class TestZone : public WC_ZONE_LEAGUE {
 public:
  TestZone(int16_t year, COMP_RECORD* record)
      : WC_ZONE_LEAGUE(year, record, {"test_zone", &idx::OCEANIA, nullptr, nullptr, 10, 2, 36}) {
    // Called from this constructor's body because virtual calls made in the base constructor would
    // not reach the overrides below. The initialiser of setups has run by then, so the count made
    // during construction is kept.
    construct();
  }
  int entrants_needed() override { return 3; }
  // Counts its runs, which lets the test tell an edition that was set up again from one left
  // alone.
  int setup_edition() override {
    set_zone_rules();
    ++setups;
    return 1;
  }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t) override { return nullptr; }
  int setups = 0;
};
}  // namespace

TEST_F(WcZoneRules, AZoneMovesOnOnceToItsNextEdition) {
  TestZone zone(2000, &db_comps[kOceaniaZone]);
  EXPECT_EQ(zone.year, 2000);
  EXPECT_EQ(zone.setups, 1);
  EXPECT_EQ(zone.zone_entrants.size(), 3u);
  EXPECT_EQ(+zone.exempt, 0);
  EXPECT_EQ(zone.scope, SCOPE_NATIONAL_TEAMS);
  EXPECT_EQ(zone.subs_named, 7);
  EXPECT_EQ(zone.fixture_kind, 10);
  EXPECT_EQ(zone.league_flags, 36);
  // By this date the edition of 2000 is behind, so the next one is 2004. The second call finds
  // 2004 ahead of 2002 and must neither move the year nor run the setup again.
  current_date.set(205, 2002);
  zone.next_edition();
  EXPECT_EQ(zone.year, 2004);
  EXPECT_EQ(zone.setups, 2);
  zone.next_edition();  // already at a later year: left alone
  EXPECT_EQ(zone.year, 2004);
  EXPECT_EQ(zone.setups, 2);
}
