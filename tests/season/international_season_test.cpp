// The international competitions' season: a table of rows, each a new game of a world whose
// nations play the World Cup's cycle and the other international tournaments, with the row's
// nations active, no human seat and every match a quick result, played by the season driver
// to the row's last day, saved on the row's save day and reloaded twice. Each row shows its
// zones played out with their qualifiers handed over (with all six zones, the finals' 32 made
// of them, the holder and the hosts, no fill-up), 32 finalists drawn on the draw day, the
// groups, the knock-out, the third-place match and the final played with a history winner,
// the finals and the zones at their next editions after the cycle's change on 25 July, every
// finalist in the finals while it has a finals match ahead and its squad picked for each
// match; each tournament of the window played at its hosts with its final's winner in the
// history and a winner line, the European qualifying drawn with its group fixtures on the
// books, no team in two groups of one draw, no error box and no broken invariant, and both
// reloaded runs ending alike. A zone or tournament whose class this build does not register
// is passed by.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "driver_run.h"
#include "game/game_objects.h"
#include "season_harness.h"
#include "support/temp_dir.h"

namespace {

struct Row {
  const char* name;
  const char* world;
  std::vector<std::string> codes;
  const char* until;    // YYYYMMDD, the day after the last played
  const char* save_on;  // YYYYMMDD
  struct Zone {
    const int32_t* record;
    int least;  // qualifiers it hands to the finals at least (Oceania's winner goes to a play-off)
    const char* class_name;
  };
  std::vector<Zone> zones;  // each plays its matches
  int16_t finals;                     // the finals' edition
  const char* draw;                   // the draw's date as the report writes it
  struct Tournament {
    const int32_t* record;
    int16_t edition;
    bool hosted;  // played at its hosts' grounds
    const char* class_name;
  };
  std::vector<Tournament> tournaments;  // each plays its final in the window
  int16_t qualifying;                   // the European qualifying's edition drawn in the window
  long qualifying_month;                // its draw's month, YYYYMM
};

const char* const kZoneClasses[] = {"WC_EUROPE_LEAGUE", "WC_SOUTH_AMERICAN_LEAGUE", "WC_OCEANIA_LEAGUE",
                                    "WC_ASIA_LEAGUE",   "WC_AFRICAN_CUP",           "WC_CONCACAF_CUP"};

bool all_zones_registered() {
  for (const char* c : kZoneClasses)
    if (!comp_class_registered(c)) return false;
  return true;
}

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      // The 2002 cycle from the game's start (Wales's season, July 2000) to 1 August 2002:
      // the six zones, the draw in December 2001 and the finals in June 2002, saved in
      // October 2001 between the zones' last rounds. Beside them the Olympic tournament
      // (September 2000, Australia), the Asian cup (October 2000, Lebanon), the Copa
      // America and the confederations cup (July 2001), the African cup of nations
      // (February 2002, Egypt) and the European qualifying drawn in March 2002; the
      // Oceania nations cup of November 2002 falls after the window.
      {"world_cup_2002",
       "international",
       {"WAL"},
       "20020801",
       "20011015",
       {{&idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, 1, "WC_EUROPE_LEAGUE"},
        {&idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION, 1, "WC_SOUTH_AMERICAN_LEAGUE"},
        {&idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, 0, "WC_OCEANIA_LEAGUE"},
        {&idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION, 1, "WC_ASIA_LEAGUE"},
        {&idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION, 5, "WC_AFRICAN_CUP"},
        {&idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION, 3, "WC_CONCACAF_CUP"}},
       2002,
       "2001-12-15",
       {{&idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 2000, true, "OLYMPICS"},
        {&idx::ASIAN_CUP, 2000, true, "ASIA_NATIONS"},
        {&idx::COPA_AMERICA, 2001, true, "GOLDCUP"},
        {&idx::CONFEDERATIONS_CUP, 2001, true, "FIFA_CONFED"},
        {&idx::AFRICAN_CUP_OF_NATIONS, 2002, true, "AFRICAN_NATIONS"}},
       2002,
       200203},
  };
  return table;
}

using season_driver::lines_of;

// A section of the report, from its title to the blank line after it.
std::string section_of(const std::string& output, const std::string& title) {
  const std::size_t at = output.find(title + "\n");
  if (at == std::string::npos) return "";
  const std::size_t end = output.find("\n\n", at);
  return output.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
}

class InternationalSeason : public ::testing::TestWithParam<std::size_t> {};

TEST_P(InternationalSeason, TheWorldCupCyclePlaysOutAndTwoReloadedRunsEndAlike) {
  const Row& r = rows()[GetParam()];
  const season_driver::LoadedWorld world(r.world);
  ASSERT_TRUE(world.loaded);
  ASSERT_GE(idx::FIFA_WORLD_CUP, 0);
  TempDir dir;
  const std::string args = season_driver::world_args(r.world, r.codes) + " --seed 1 --until " + r.until + " --save-on " +
                           r.save_on + " --tables --winners --quick --check --report -";
  const auto [first, second] = season_driver::run_reloaded_twice(dir, args);
  // An error box ends the driver with code 2 and its text.
  ASSERT_EQ(first.code, 0) << first.output.substr(first.output.size() > 4000 ? first.output.size() - 4000 : 0);
  EXPECT_EQ(first.output, second.output);
  EXPECT_NE(first.output.find("check_total 0\n"), std::string::npos) << first.output;
  const std::string section = section_of(first.output, "== World Cup ==");
  ASSERT_FALSE(section.empty());
  const std::string tournaments = section_of(first.output, "== International tournaments ==");
  ASSERT_FALSE(tournaments.empty());
  // The sections for the review, beside the test's other season reports.
  std::ofstream(season_harness::review_path(std::string("international_season_") + r.name + ".txt")) << section
                                                                                                 << tournaments;

  // Every zone played and handed qualifiers over; none more than the finals hold.
  const auto zones = lines_of(section, "wc_zone");
  int handed = 0;
  for (const Row::Zone& zone : r.zones) {
    if (!comp_class_registered(zone.class_name)) continue;
    SCOPED_TRACE(comp_at(*zone.record) ? comp_at(*zone.record)->name : "a zone");
    bool played = false;
    for (const auto& z : zones)
      if (z.size() == 4 && z[0] == *zone.record && z[2] > 0 && z[3] >= zone.least) {
        played = true;
        handed += static_cast<int>(z[3]);
      }
    EXPECT_TRUE(played) << section;
  }
  EXPECT_LE(handed, 32);
  EXPECT_EQ(static_cast<int>(lines_of(section, "wc_qualifier").size()), handed);
  // With all six zones the finals take their qualifiers beside the holder and the two
  // hosts, and fill up no place.
  const auto fill_up = lines_of(section, "wc_fill_up");
  ASSERT_EQ(fill_up.size(), 1u) << section;
  if (all_zones_registered()) {
    EXPECT_EQ(handed, 32 - 3);
    EXPECT_EQ(fill_up[0], (std::vector<long>{1, 0})) << section;
  }

  // 32 finalists drawn on the draw day, each once.
  const auto draw = lines_of(section, "wc_draw");
  ASSERT_EQ(draw.size(), 1u) << section;
  EXPECT_NE(section.find(std::string("wc_draw ") + r.draw + " 32\n"), std::string::npos) << section;
  std::set<long> finalists;
  for (const auto& f : lines_of(section, "wc_finalist")) finalists.insert(f.at(0));
  EXPECT_EQ(finalists.size(), 32u);

  // Eight groups of four, six matches each; then the knock-out's 16 matches: eight of the
  // second round, four quarter-finals, two semi-finals, the third-place match and the final.
  const auto groups = lines_of(section, "wc_group");
  ASSERT_EQ(groups.size(), 8u) << section;
  for (const auto& g : groups) {
    EXPECT_EQ(g.at(1), 4) << "group " << g.at(0);
    EXPECT_EQ(g.at(2), 6) << "group " << g.at(0);
    EXPECT_EQ(g.at(3), 12) << "group " << g.at(0);
  }
  std::map<long, int> rounds;
  long final_home = -1, final_away = -1;
  for (const auto& k : lines_of(section, "wc_knockout")) {
    ++rounds[k.at(0)];
    if (k.at(0) == 150) {
      final_home = k.at(1);
      final_away = k.at(2);
    }
    EXPECT_TRUE(finalists.count(k.at(1)) && finalists.count(k.at(2)));
  }
  EXPECT_EQ(rounds, (std::map<long, int>{{20, 8}, {120, 4}, {130, 2}, {140, 1}, {150, 1}})) << section;
  const auto winner = lines_of(section, "wc_winner");
  ASSERT_EQ(winner.size(), 1u) << section;
  EXPECT_EQ(winner[0].at(0), r.finals);
  EXPECT_TRUE(winner[0].at(1) == final_home || winner[0].at(1) == final_away);
  EXPECT_NE(first.output.find("winner " + std::to_string(idx::FIFA_WORLD_CUP) + " " + std::to_string(r.finals) + " " +
                              std::to_string(winner[0].at(1)) + "\n"),
            std::string::npos);

  // After 25 July the finals stand at the next edition and every zone at its next cycle.
  std::map<long, long> editions;
  for (const auto& e : lines_of(section, "wc_edition")) editions[e.at(0)] = e.at(1);
  EXPECT_EQ(editions[idx::FIFA_WORLD_CUP], r.finals + 4);
  for (const Row::Zone& zone : r.zones) {
    if (!comp_class_registered(zone.class_name)) continue;
    EXPECT_EQ(editions[*zone.record], r.finals + 2) << "record " << *zone.record;
  }

  // Every finalist was in the finals while it had a match ahead, and played each with its
  // senior squad picked in the fortnight before: 64 matches, two sides each.
  const auto current = lines_of(section, "wc_current");
  ASSERT_EQ(current.size(), 1u);
  EXPECT_GT(current[0].at(0), 0);
  EXPECT_EQ(current[0].at(1), 0);
  const auto squads = lines_of(section, "wc_squads");
  ASSERT_EQ(squads.size(), 1u);
  EXPECT_EQ(squads[0].at(0), 2 * 64);
  EXPECT_EQ(squads[0].at(1), 0);

  // No draw of any international competition put a team in two of its groups.
  for (const auto& d : lines_of(tournaments, "it_draw")) EXPECT_EQ(d.at(5), 0) << tournaments;

  // Each tournament of the window played at its hosts, its final's winner in the history
  // and in a winner line.
  std::map<std::pair<long, long>, std::vector<long>> played;
  for (const auto& e : lines_of(tournaments, "it_edition")) played[{e.at(0), e.at(1)}] = e;
  for (const Row::Tournament& t : r.tournaments) {
    if (!comp_class_registered(t.class_name)) continue;
    SCOPED_TRACE(std::string(t.class_name) + " " + std::to_string(t.edition));
    const auto it = played.find({*t.record, t.edition});
    ASSERT_NE(it, played.end()) << tournaments;
    const std::vector<long>& e = it->second;  // record edition matches hosts away home away winner
    EXPECT_GT(e.at(2), 0);
    if (t.hosted) {
      EXPECT_GT(e.at(3), 0);
      EXPECT_EQ(e.at(4), 0);
    }
    ASSERT_GE(e.at(5), 0) << "no final: " << tournaments;
    EXPECT_TRUE(e.at(7) == e.at(5) || e.at(7) == e.at(6));
    EXPECT_NE(first.output.find("winner " + std::to_string(*t.record) + " " + std::to_string(t.edition) + " " +
                                std::to_string(e.at(7)) + "\n"),
              std::string::npos);
  }

  // The European qualifying drawn in its month into nine groups (one draw), its group
  // fixtures on the books.
  if (comp_class_registered("EURO_CHAMP_QUAL")) {
    int drawn = 0;
    for (const auto& d : lines_of(tournaments, "it_draw"))
      if (d.at(0) == idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING && d.at(1) == r.qualifying && d.at(2) / 100 == r.qualifying_month) {
        ++drawn;
        EXPECT_EQ(d.at(3), 9) << tournaments;
      }
    EXPECT_EQ(drawn, 1) << tournaments;
    long fixtures = 0;
    for (const auto& f : lines_of(tournaments, "it_fixtures"))
      if (f.at(0) == idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING && f.at(1) == r.qualifying) fixtures = f.at(2);
    EXPECT_GT(fixtures, 0) << tournaments;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, InternationalSeason, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return std::string(rows()[info.param].name); });

}  // namespace
