// The Swedish competitions on the world of Sweden: the premier division's join of the six
// regional records into the second division, the three calendars, the region scores and
// the regroup with its pair and cycle returns (and its refusal of any count but 72), the
// first division's play-off against the premier's twelfth, the checked read of the twelve
// promoted clubs, and the cup's 244 places in eight latitude sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "comp/cup_stage.h"
#include "comp/cups/swe_cup.h"
#include "comp/leagues/swe_first.h"
#include "comp/leagues/swe_prm.h"
#include "comp/leagues/swe_second.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

// Checks the three Swedish divisions and the cup by building them on a loaded world and comparing
// their tables with the club records. Every test calls make_swedish() first, and the checks then
// read two views that must agree: the rows of the league tables and the group and division fields
// in db_clubs. The map helpers steer the regroup by moving a club's city, since the region scores
// come from there. Clubs, cities and stadiums are global records, so a test that alters a club
// field for one check puts it back before the next step. Expected errors are counted through a
// BoxRecorder, which has to exist before the call that raises them.
class SwedishComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "sweden"; }
  // The premier division is built first because its join moves the clubs of the six regional
  // records into the second division. Before that the second division has no clubs from which to
  // fill its tables.
  void make_swedish() {
    prm = make<SWE_PRM>(idx::SWEDISH_PREMIER_DIVISION, 2001);
    first = make<SWE_FIRST>(idx::SWEDISH_FIRST_DIVISION, 2001);
    second = make<SWE_SECOND>(idx::SWEDISH_SECOND_DIVISION, 2001);
  }
  // Gives every second-division club its own city at a place that fits its group alone.
  static void place_by_group() {
    // Uses each club's group as it stands at the time of the call, so the cities stay where they
    // are put when a later regroup changes the groups.
    for (int32_t c : clubs_of(idx::SWEDISH_SECOND_DIVISION)) set_place(&db_clubs[c], place_of(db_clubs[c].group));
  }
  struct Place {
    double lat, lon;
  };
  // The last return takes whatever the five tests above it do not match, so an unknown group or -1
  // also gets the West Svealand place.
  static Place place_of(int32_t group) {
    if (group == idx::SWEDISH_SECOND_DIVISION_NORTH) return {63.0, 17.0};
    if (group == idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND) return {53.9, 13.0};
    if (group == idx::SWEDISH_SECOND_DIVISION_EAST_GOTALAND) return {58.0, 15.5};
    if (group == idx::SWEDISH_SECOND_DIVISION_WEST_GOTALAND) return {58.2, 12.0};
    if (group == idx::SWEDISH_SECOND_DIVISION_EAST_SVEALAND) return {58.5, 18.0};
    return {59.5, 15.5};  // West Svealand
  }
  // Moves the city and not the club, so every club with a ground in that city moves with it. The
  // assertion leaves only this helper when there is no city: the failure is recorded and the
  // calling test runs on.
  static void set_place(CLUB* club, Place p) {
    CITY* city = city_of(stadium_of(club));
    ASSERT_NE(city, nullptr);
    city->latitude = p.lat;
    city->longitude = p.lon;
  }
  // The result runs parallel to the list passed in. Two results can therefore be compared directly
  // only when both were taken with the same list in the same order.
  static std::vector<int32_t> groups_of(const std::vector<int32_t>& clubs) {
    std::vector<int32_t> out;
    for (int32_t c : clubs) out.push_back(int32_t{db_clubs[c].group});
    return out;
  }
  // Returns null when the group has no club. The pointer stays on the same club even if a regroup
  // later gives that club another group.
  static CLUB* first_of_group(int32_t group) {
    for (int32_t c : clubs_of(idx::SWEDISH_SECOND_DIVISION))
      if (db_clubs[c].group == group) return &db_clubs[c];
    return nullptr;
  }

  SWE_PRM* prm = nullptr;
  SWE_FIRST* first = nullptr;
  SWE_SECOND* second = nullptr;
};

TEST_F(SwedishComps, TheSecondDivisionsRegionsJoinOneDivisionOfSixGroups) {
  // Recording starts before the competitions are made, so the zero at the end covers their
  // creation as well as the repeated join.
  BoxRecorder boxes;
  // The pool is empty until the competitions exist, which shows that the 72 clubs found afterwards
  // come from the join and not from the loaded data.
  ASSERT_EQ(clubs_of(idx::SWEDISH_SECOND_DIVISION).size(), 0u);
  make_swedish();
  const std::vector<int32_t> clubs = clubs_of(idx::SWEDISH_SECOND_DIVISION);
  EXPECT_EQ(clubs.size(), static_cast<std::size_t>(SWE_SECOND_CLUBS));
  EXPECT_EQ(int{prm->team_count}, 14);
  EXPECT_EQ(int{first->team_count}, 16);
  const std::array<LEAGUE*, SWE_GROUPS> tables = second->group_tables();
  const std::array<int32_t, SWE_GROUPS> records = SWE_SECOND::group_records();
  // Tables and records share the index g: a club in a row of table g must carry record g as its
  // group.
  for (int g = 0; g < SWE_GROUPS; ++g) {
    ASSERT_NE(tables[static_cast<std::size_t>(g)], nullptr) << g;
    EXPECT_EQ(int{tables[static_cast<std::size_t>(g)]->team_count}, int{SWE_GROUP_CLUBS});
    for (int i = 0; i < SWE_GROUP_CLUBS; ++i)
      EXPECT_EQ(+club_at(tables[static_cast<std::size_t>(g)]->rows[i].club)->group, records[static_cast<std::size_t>(g)]);
  }
  std::vector<int32_t> ids;
  EXPECT_EQ(second->get_team_ids(ids), SWE_SECOND_CLUBS);
  // Every other Swedish club of a division is in the pool.
  EXPECT_EQ(SWE_PRM::join_second_division_groups(), 0);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(SwedishComps, TheCalendarsKeepTheirMidweekAndSaturdayRounds) {
  make_swedish();
  struct Case {
    LEAGUE* league;
    int rounds, round;  // round from 0
    // Months count from 0 and weekdays from Monday as 0, so 8, 3, 6 is Sunday 8 April. Slot 1 is
    // the afternoon and 2 the evening.
    int day, month, weekday, slot;
  };
  const Case cases[] = {
      {prm, 26, 0, 8, 3, 6, 1},      // 6 April 2001 snaps to Sunday the 8th
      {prm, 26, 7, 2, 5, 1, 2},      // 2 June, a Tuesday evening
      {prm, 26, 24, 31, 9, 5, 1},    // 31 October, a Saturday afternoon
      {first, 30, 17, 26, 7, 2, 2},  // 26 August, a Wednesday evening
      {first, 30, 29, 8, 10, 6, 1},
      {second, 22, 7, 7, 5, 6, 1},   // the second division's eighth round is on a Sunday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.league->record()->name << " round " << c.round + 1);
    EXPECT_EQ(static_cast<int>(c.league->calendar.size()), c.rounds);
    const DATE d = c.league->round_date(c.round);
    // The weekday passed to DATE moves the date, so the day column need not be the day played. 2
    // June 2001 is a Saturday, yet the case with weekday 1 expects a Tuesday.
    EXPECT_TRUE(d.same_day_as(DATE(c.day, c.month, 2001, c.weekday)))
        << d.get_day_of_month() << "/" << d.get_month() + 1 << "/" << d.get_year();
    EXPECT_EQ(d.get_weekday(), c.weekday);
    EXPECT_EQ(int{c.league->calendar[static_cast<std::size_t>(c.round)].time_slot}, c.slot);
  }
}

TEST_F(SwedishComps, RegionScoresFollowTheGroundsCity) {
  make_swedish();
  // This one club is scored for all six regions while its own group stays North, so a score can
  // depend only on the city's place and the region asked for.
  CLUB* club = first_of_group(idx::SWEDISH_SECOND_DIVISION_NORTH);
  ASSERT_NE(club, nullptr);
  struct Case {
    double lat, lon;
    const int32_t* group;
    int score;
  };
  // Each region has its own steps. At longitude 17 the North gives 100 at latitude 62.5, 90 at
  // 61.5 and 50 at 60.0. A place far outside a region gives 0, which is less than the 20 of a club
  // with no city.
  const Case cases[] = {
      {62.5, 17.0, &idx::SWEDISH_SECOND_DIVISION_NORTH, 100}, {61.5, 17.0, &idx::SWEDISH_SECOND_DIVISION_NORTH, 90},
      {60.0, 17.0, &idx::SWEDISH_SECOND_DIVISION_NORTH, 50},  {53.5, 13.0, &idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND, 100},
      {54.5, 13.0, &idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND, 80},
      {58.5, 13.0, &idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND, 40},
      {58.0, 15.0, &idx::SWEDISH_SECOND_DIVISION_EAST_GOTALAND, 100},
      {59.5, 13.5, &idx::SWEDISH_SECOND_DIVISION_EAST_GOTALAND, 80},
      {58.2, 12.0, &idx::SWEDISH_SECOND_DIVISION_WEST_GOTALAND, 100},
      {58.8, 15.5, &idx::SWEDISH_SECOND_DIVISION_WEST_GOTALAND, 80},
      {58.0, 18.0, &idx::SWEDISH_SECOND_DIVISION_EAST_SVEALAND, 100},
      {59.5, 16.5, &idx::SWEDISH_SECOND_DIVISION_EAST_SVEALAND, 80},
      {59.5, 15.0, &idx::SWEDISH_SECOND_DIVISION_WEST_SVEALAND, 100},
      {59.8, 13.5, &idx::SWEDISH_SECOND_DIVISION_WEST_SVEALAND, 80},
      {65.0, 20.0, &idx::SWEDISH_SECOND_DIVISION_WEST_SVEALAND, 0},
      // Strict comparisons: exactly 62 is not above 62.
      {62.0, 17.0, &idx::SWEDISH_SECOND_DIVISION_NORTH, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lat << " " << c.lon << " " << comp_at(*c.group)->name);
    set_place(club, {c.lat, c.lon});
    EXPECT_EQ(SWE_PRM::region_score(club, *c.group), c.score);
  }
  // A club without a ground city fits every region a little.
  const int32_t stadium = club->stadium;
  // Without a stadium no city can be found. The index is restored below because the club record
  // outlives this check.
  club->stadium = -1;
  EXPECT_EQ(SWE_PRM::region_score(club, idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND), 20);
  club->stadium = stadium;
}

TEST_F(SwedishComps, TheRegroupFillsSixGroupsOfTwelveAndReturnsPairsAndCycles) {
  make_swedish();
  const std::vector<int32_t> clubs = clubs_of(idx::SWEDISH_SECOND_DIVISION);
  std::set<int32_t> cities;
  for (int32_t c : clubs) cities.insert(int32_t{db_stadiums[db_clubs[c].stadium].city});
  // The rest of the test needs one city per club. If two clubs shared one, placing the first would
  // also move the second, and the expected groups would no longer follow from the places.
  ASSERT_EQ(cities.size(), clubs.size()) << "the clubs share cities";
  // The world's own places: six groups of twelve, whatever the towns.
  ASSERT_TRUE(SWE_PRM::regroup_second_division());
  const std::vector<int32_t> regrouped = groups_of(clubs);
  for (int32_t g : SWE_SECOND::group_records())
    EXPECT_EQ(std::count(regrouped.begin(), regrouped.end(), g), SWE_GROUP_CLUBS) << comp_at(g)->name;
  // Each club where its group lies: nobody moves.
  place_by_group();
  // Taken after the first regroup, so the baseline is that regroup's result and not the groups the
  // world was loaded with.
  const std::vector<int32_t> before = groups_of(clubs);
  ASSERT_TRUE(SWE_PRM::regroup_second_division());
  EXPECT_EQ(groups_of(clubs), before);
  // Two clubs that changed places, and three that moved in a cycle, keep their groups.
  CLUB* north = first_of_group(idx::SWEDISH_SECOND_DIVISION_NORTH);
  CLUB* south = first_of_group(idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND);
  CLUB* east = first_of_group(idx::SWEDISH_SECOND_DIVISION_EAST_GOTALAND);
  // By place alone these two would swap groups. The regroup has to notice that the exchange gains
  // nothing and give both their old group back.
  set_place(north, place_of(idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND));
  set_place(south, place_of(idx::SWEDISH_SECOND_DIVISION_NORTH));
  ASSERT_TRUE(SWE_PRM::regroup_second_division());
  EXPECT_EQ(groups_of(clubs), before);
  // The cycle is North to South Götaland, South Götaland to East Götaland and East Götaland to
  // North. No two of the clubs simply swap, so a check for pairs alone would miss it. All three
  // places are set anew because the pair's places are still in force.
  set_place(north, place_of(idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND));
  set_place(south, place_of(idx::SWEDISH_SECOND_DIVISION_EAST_GOTALAND));
  set_place(east, place_of(idx::SWEDISH_SECOND_DIVISION_NORTH));
  ASSERT_TRUE(SWE_PRM::regroup_second_division());
  EXPECT_EQ(groups_of(clubs), before);
}

TEST_F(SwedishComps, ARegroupOfOtherThanSeventyTwoIsReportedOnceAndChangesNothing) {
  make_swedish();
  const std::vector<int32_t> clubs = clubs_of(idx::SWEDISH_SECOND_DIVISION);
  const std::vector<int32_t> before = groups_of(clubs);
  for (int32_t extra : {-1, 1}) {
    SCOPED_TRACE(extra);
    // The first pass takes a club out and leaves 71, the second brings a lower-division club in
    // and makes 73.
    CLUB* moved = &db_clubs[extra < 0 ? clubs.back() : clubs_of(idx::SWEDISH_LOWER_DIVISION).front()];
    const int32_t was = moved->division;
    moved->division = extra < 0 ? idx::SWEDISH_LOWER_DIVISION : idx::SWEDISH_SECOND_DIVISION;
    // Made anew in each pass, so the count of one applies to that pass alone.
    BoxRecorder boxes;
    EXPECT_FALSE(SWE_PRM::regroup_second_division());
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(groups_of(clubs), before);
    // Without this the second pass would add its club to 71, reach 72 and be accepted.
    moved->division = was;
  }
}

TEST_F(SwedishComps, TheFirstDivisionsThirdMeetsThePremiersTwelfthOnceBothAreOver) {
  BoxRecorder boxes;
  make_swedish();
  play_out(first);
  // Places count from 1 here, so 3 marks the third row, the one that at(first, 3) finds again
  // below.
  finish(first, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {3, ROW_PROMOTION_PLAYOFF}});
  // The first division is over but the twelfth of the premier is not yet known, so this early call
  // must change nothing and raise no box.
  first->advance_stage();
  EXPECT_EQ(int32_t{first->last_stage}, -1);  // the premier division still plays
  play_out(prm);
  finish(prm, {{1, ROW_CHAMPIONS}, {12, ROW_RELEGATION_PLAYOFF}, {13, ROW_RELEGATED}, {14, ROW_RELEGATED}});
  first->advance_stage();
  ASSERT_EQ(int32_t{first->last_stage}, SWE_PLAYOFF_STAGE);
  auto* playoff = dynamic_cast<CUP*>(first->get_stage(SWE_PLAYOFF_STAGE));
  ASSERT_NE(playoff, nullptr);
  EXPECT_EQ(+playoff->team_club(0)->id, at(first, 3));
  EXPECT_EQ(+playoff->team_club(1)->id, at(prm, 12));
  ASSERT_EQ(int{playoff->round_count}, 1);
  EXPECT_EQ(int{playoff->rounds[0].legs}, 2);
  EXPECT_EQ(int{playoff->rounds[0].round_code}, 160);
  // The results: the first division's winner goes up, the premier's loser down.
  CLUB* up = club_at(at(first, 3));
  CLUB* down = club_at(at(prm, 12));
  // Both calls go to the first division, and the stage number tells it that these are play-off
  // results. The winner's mark lands in its own table, the loser's in the premier division's
  // table.
  first->record_staff_honours(up, CUP_TEAM_WINNER, SWE_PLAYOFF_STAGE, nullptr, nullptr, 0);
  first->record_staff_honours(down, CUP_TEAM_RUNNER_UP, SWE_PLAYOFF_STAGE, nullptr, nullptr, 0);
  EXPECT_EQ(+first->find_row(up)->outcome, ROW_PROMOTED);
  EXPECT_EQ(+prm->find_row(down)->outcome, ROW_RELEGATED);
  // A further call is reported.
  first->advance_stage();
  // The recorder has run since the start, so this one box also proves that the early call and the
  // honours raised none.
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(SwedishComps, AFirstDivisionWithoutItsPlayOffPlaceIsReportedAndPlaysNone) {
  make_swedish();
  play_out(prm);
  // The premier division has its play-off place here, so what is missing can only be the first
  // division's.
  finish(prm, {{12, ROW_RELEGATION_PLAYOFF}});
  play_out(first);
  finish(first, {{1, ROW_CHAMPIONS}});
  BoxRecorder boxes;
  first->advance_stage();
  EXPECT_EQ(boxes.count(), 1u);
  // The stage counts as reached although no cup was made for it, so last_stage alone does not
  // prove that get_stage() returns something.
  EXPECT_EQ(int32_t{first->last_stage}, SWE_PLAYOFF_STAGE);
  EXPECT_EQ(first->get_stage(SWE_PLAYOFF_STAGE), nullptr);
}

TEST_F(SwedishComps, TheTwelvePromotedFromThePoolAreReadChecked) {
  make_swedish();
  const int32_t a_club = clubs_of(idx::SWEDISH_LOWER_DIVISION)[0];
  struct Case {
    int32_t second_value;
    std::size_t bytes;
    int loaded;
    std::size_t boxes;
    int32_t kept;
  };
  const Case cases[] = {
      {-1, 48, 1, 0, -1},
      {a_club, 48, 1, 0, a_club},
      {a_club, 44, 0, 1, 7},              // short: nothing changes
      {db_club_count, 48, 1, 1, -1},      // past the clubs: dropped
      {-7, 48, 1, 1, -1},                 // neither -1 nor a club: dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second_value);
    // Slot 0 always holds a valid club and only slot 1 varies, which shows whether one bad value
    // spoils its neighbours.
    std::vector<int32_t> values(SWE_DIRECT_PROMOTIONS, a_club);
    values[1] = c.second_value;
    std::vector<uint8_t> bytes(48);
    std::memcpy(bytes.data(), values.data(), 48);
    // The stream ends after c.bytes. With 44 bytes only eleven of the twelve four-byte values can
    // be read, so the load must fail.
    std::FILE* f = fmemopen(bytes.data(), c.bytes, "rb");
    ASSERT_NE(f, nullptr);
    // A marker that no case writes: finding 7 afterwards means the failed load left the array
    // untouched.
    second->promoted_from_lower.fill(7);
    BoxRecorder boxes;
    EXPECT_EQ(second->load_own_fields(f), c.loaded);
    std::fclose(f);
    EXPECT_EQ(boxes.count(), c.boxes);
    EXPECT_EQ(second->promoted_from_lower[1], c.kept);
    if (c.loaded) EXPECT_EQ(second->promoted_from_lower[0], a_club);
  }
}

TEST_F(SwedishComps, TheCupsSectionsRunFromTheSouthWithThePremierClubsEnteringLate) {
  BoxRecorder boxes;
  seed_random(5);
  make_swedish();
  SWE_CUP* cup = make<SWE_CUP>(idx::SWEDISH_CUP, 2001);
  ASSERT_EQ(int32_t{cup->last_stage}, SWE_CUP_LAST_SECTION);
  EXPECT_EQ(int32_t{cup->prize_pot}, SWE_CUP_POT);
  // Index 0 is the cup itself and index k is stage k - 1, which is why section_size() is asked for
  // k - 1 below.
  std::vector<const CUP*> sections{cup};
  for (int32_t s = 0; s <= SWE_CUP_LAST_SECTION; ++s) sections.push_back(dynamic_cast<const CUP*>(cup->get_stage(s)));
  int premier_held = 0, total = 0;
  // Kept outside the loop over the sections, so the first club of a section is also compared with
  // the last sorted club of the one before. It starts at the lowest latitude there is.
  double south_edge = -90;
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const CUP* section = sections[k];
    ASSERT_NE(section, nullptr);
    const int size = SWE_CUP::section_size(static_cast<int32_t>(k) - 1);
    ASSERT_EQ(int{section->team_count}, size);
    total += size;
    // Round 2 needs 16 clubs for its 8 ties. A section of 31 sends 30 into round 1 and adds one
    // club to the 15 winners; a section of 30 sends 28 and adds two to the 14 winners.
    const int held = size == 31 ? 1 : 2;
    // Round 1 leaves out the held clubs at the section's end, who enter in round 2.
    EXPECT_EQ(int{section->rounds[0].new_entrants}, size - held);
    EXPECT_EQ(int{section->rounds[1].first_entrant}, size - held);
    EXPECT_EQ(int{section->rounds[1].tie_count}, 8);
    for (int t = size - held; t < size; ++t) premier_held += section->team_club(t)->division == idx::SWEDISH_PREMIER_DIVISION;
    // The sorted part runs from south to north across the sections.
    for (int t = 0; t < size - held; ++t) {
      const CITY* city = city_of(stadium_of(section->team_club(t)));
      ASSERT_NE(city, nullptr);
      EXPECT_GE(double{city->latitude}, south_edge);
      south_edge = city->latitude;
    }
  }
  EXPECT_EQ(total, SWE_CUP_CLUBS);
  // Four sections of 31 and four of 30 make 244 and hold back 4 + 8 = 12 clubs, so this count
  // means that every held place went to a premier club.
  EXPECT_EQ(premier_held, 12);
  // Only the cup's own section pays its winners from the pot.
  EXPECT_EQ(int32_t{sections[1]->prize_pot}, 0);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace
