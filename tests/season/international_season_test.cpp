// The international competitions' season: a table of rows, each a new game of a world whose
// nations play the World Cup's cycle, with the row's nations active, no human seat and every
// match a quick result, played by the season driver to the row's last day, saved on the
// row's save day and reloaded twice. Each row shows its zones played out with their
// qualifiers handed over, 32 finalists drawn on the draw day, the groups, the knock-out,
// the third-place match and the final played with a history winner, the finals and the
// zones at their next editions after the cycle's change on 25 July, every finalist in the
// finals while it has a finals match ahead and its squad picked for each match, no error
// box and no broken invariant, and both reloaded runs ending alike.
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
  };
  std::vector<Zone> zones;  // each plays its matches
  int16_t finals;                     // the finals' edition
  const char* draw;                   // the draw's date as the report writes it
};

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      // The 2002 cycle from the game's start (Wales's season, July 2000) to 1 August 2002:
      // the four zones whose classes are built, the draw in December 2001 and the finals
      // in June 2002, saved in October 2001 between the zones' last rounds.
      {"world_cup_2002",
       "international",
       {"WAL"},
       "20020801",
       "20011015",
       {{&idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, 1}, {&idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION, 1},
        {&idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, 0}, {&idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION, 1}},
       2002,
       "2001-12-15"},
  };
  return table;
}

// The machine lines of a keyword, each as its numbers (a date field read as YYYYMMDD).
std::vector<std::vector<long>> lines_of(const std::string& output, const std::string& word) {
  std::vector<std::vector<long>> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(word + " ", 0) != 0) continue;
    std::istringstream fields(line.substr(word.size() + 1));
    std::vector<long> values;
    for (std::string f; fields >> f;) {
      std::string digits;
      for (const char c : f)
        if (c != '-') digits += c;
      values.push_back(std::strtol(digits.c_str(), nullptr, 10));
    }
    out.push_back(values);
  }
  return out;
}

// The report's World Cup section, from its title to the blank line after it.
std::string world_cup_section(const std::string& output) {
  const std::size_t at = output.find("== World Cup ==\n");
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
  const std::string section = world_cup_section(first.output);
  ASSERT_FALSE(section.empty());
  // The section for the review, beside the test's other season reports.
  std::ofstream(std::string("international_season_") + r.name + ".txt") << section;

  // Every zone played and handed qualifiers over; none more than the finals hold.
  const auto zones = lines_of(section, "wc_zone");
  int handed = 0;
  for (const Row::Zone& zone : r.zones) {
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
  for (const Row::Zone& zone : r.zones) EXPECT_EQ(editions[*zone.record], r.finals + 2) << "record " << *zone.record;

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
}

INSTANTIATE_TEST_SUITE_P(Rows, InternationalSeason, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return std::string(rows()[info.param].name); });

}  // namespace
