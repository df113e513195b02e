// The whole world's season: a new game of the game's own world with every nation whose
// competitions are built in play, no human seat and every match a quick result, played by
// the season driver for 557 days from the new game's start (the summer of 2000) to 20
// January 2002, past the last first final its checks read (a club competition of the
// southern summer, whose 2001 edition ends on 10 January 2002). Every league of those nations
// has a winner of its 2000 edition and runs its next one; every competition the run played
// to a final (the nations' cups and super cups, the national teams' tournaments and the
// continental club competitions whose classes this build registers) has that final's
// winner in the history; every World Cup zone plays; the season check finds nothing and
// the run ends with its digest line and no error box. It prints the run's days a second.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "driver_run.h"
#include "game/comp_creators.h"
#include "game/game_objects.h"
#include "support/temp_dir.h"

namespace {

constexpr int kDays = 557;

using season_driver::lines_of;

std::string name_of(long record) {
  const COMP_RECORD* c = comp_at(static_cast<int32_t>(record));
  return c ? c->name : "record " + std::to_string(record);
}

// A competition and the class that plays it.
struct Played {
  const int32_t* record;
  const char* class_name;
};
// The continental club competitions.
const Played kClubCups[] = {
    {&idx::EUROPEAN_CHAMPIONS_CUP, "EUROPEAN_CUP"},
    {&idx::UEFA_CUP, "UEFA_CUP"},
    {&idx::INTER_TOTO_CUP, "INTERTOTO_CUP"},
    {&idx::EUROPEAN_SUPER_CUP, "EUR_SUPER_CUP"},
    {&idx::WORLD_CLUB_CUP, "WORLD_CLUB_CUP"},
    {&idx::FIFA_CLUB_WORLD_CHAMPIONSHIP, "WORLD_CLUB_CHAMP"},
    {&idx::INTER_AMERICAN_CUP, "INTER_AMER_CUP"},
    {&idx::SOUTH_AMERICAN_COPA_LIBERTADORES, "CONMEBOL_LIBER"},
    {&idx::SOUTH_AMERICAN_COPA_MERCOSUR, "CONMEBOL_MERC"},
    {&idx::CONCACAF_CHAMPIONS_CUP, "CON_CHAMP"},
    {&idx::CONCACAF_MERCONORTE_CUP, "CON_MERC_CUP"},
    {&idx::OCEANIA_CLUB_CHAMPIONSHIP, "OCEANIA_CLUB_CHAMP"},
};
// The World Cup zones.
const Played kZones[] = {{&idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, "WC_EUROPE_LEAGUE"},
                       {&idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION, "WC_SOUTH_AMERICAN_LEAGUE"},
                       {&idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, "WC_OCEANIA_LEAGUE"},
                       {&idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION, "WC_ASIA_LEAGUE"},
                       {&idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION, "WC_AFRICAN_CUP"},
                       {&idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION, "WC_CONCACAF_CUP"}};

TEST(WholeWorldSeason, EveryNationsCompetitionsPlayToTheirWinnersWithNothingBroken) {
  const season_driver::LoadedWorld world("world");
  ASSERT_TRUE(world.loaded);
  // The nations in play: every key nation whose competitions are built.
  register_comp_hooks();
  ASSERT_EQ(create_key_nation_table(), 1);
  std::set<long> nations;
  for (const KEY_NATION& k : key_nations)
    if (k.nation_record() && k.create_comps) nations.insert(k.nation);
  EXPECT_EQ(nations.size(), 26u);

  TempDir dir;
  const auto started = std::chrono::steady_clock::now();
  const season_driver::SeasonRun run = season_driver::run_season(
      dir, "--world worlds/world --nations ALL --seed 1 --days " + std::to_string(kDays) +
               " --quick --tables --winners --check --report -");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("whole world: %d days in %.1f s, %.2f days a second\n", kDays, seconds, kDays / seconds);
  RecordProperty("days_per_second", std::to_string(kDays / seconds));
  // An error box ends the driver with code 2 and its text; a broken invariant with code 1
  // after the whole report, whose other findings the test goes on to read.
  const std::string& out = run.output;
  const std::size_t last = out.rfind("\nseason ");
  ASSERT_TRUE(run.code == 0 || run.code == 1) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  ASSERT_NE(last, std::string::npos) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_EQ(run.code, 0);
  const std::size_t checks = out.find("\ncheck");
  EXPECT_NE(out.find("\ncheck_total 0\n"), std::string::npos)
      << out.substr(checks == std::string::npos ? 0 : checks, 3000);
  EXPECT_EQ(out.substr(last + 1, 11), "season " + std::to_string(kDays) + " ");

  // The history's winners of the run's seasons: record -> seasons -> winner.
  std::map<long, std::map<long, long>> winners;
  for (const auto& w : lines_of(out, "winner"))
    if (w.size() == 3) winners[w[0]][w[1]] = w[2];
  auto won = [&](long record, long club) {
    for (const auto& [season, winner] : winners[record])
      if (winner == club) return true;
    return false;
  };

  // Every league edition of 2000 (2000/01) of the nations in play ended with a winner, and
  // the league runs its next edition.
  std::map<long, std::set<long>> editions;  // record -> years seen
  std::map<std::pair<long, long>, bool> ended;
  for (const auto& t : lines_of(out, "table"))
    if (t.size() == 5) {
      editions[t[0]].insert(t[1]);
      ended[std::make_pair(t[0], t[1])] = t[4] == 1;
    }
  int leagues = 0;
  for (const auto& [record, years] : editions) {
    const COMP_RECORD* comp = comp_at(static_cast<int32_t>(record));
    if (!comp || !nations.count(comp->nation) || !years.count(2000)) continue;
    ++leagues;
    SCOPED_TRACE(name_of(record));
    EXPECT_TRUE(ended[std::make_pair(record, 2000L)]);
    // A season over two years keeps its winner under the year it ends; a division played
    // only in regional groups (Sweden's second) has no champion of its own.
    if (record != idx::SWEDISH_SECOND_DIVISION) {
      EXPECT_TRUE(winners[record].count(2000) || winners[record].count(2001));
    }
    EXPECT_TRUE(years.count(2001));
  }
  EXPECT_GE(leagues, 26);

  // Every cup the run played to its final has the final's winner in the history: the
  // nations' cups and super cups and the continental club cups alike.
  for (const auto& c : lines_of(out, "cup_winner"))
    if (c.size() == 5 && c[2] == -1) {
      SCOPED_TRACE(name_of(c[0]) + " " + std::to_string(c[1]));
      EXPECT_TRUE(won(c[0], c[3]));
    }
  // Each continental club competition this build plays reached a final in the window.
  for (const Played& cup : kClubCups) {
    if (!comp_class_registered(cup.class_name)) continue;
    SCOPED_TRACE(cup.class_name);
    EXPECT_FALSE(winners[*cup.record].empty());
  }
  // Each national teams' tournament whose final fell in the window has its winner.
  for (const auto& e : lines_of(out, "it_edition"))
    if (e.size() >= 8 && e[5] >= 0) {
      SCOPED_TRACE(name_of(e[0]) + " " + std::to_string(e[1]));
      EXPECT_TRUE(e[7] == e[5] || e[7] == e[6]);
      EXPECT_TRUE(won(e[0], e[7]));
    }
  // Every World Cup zone this build plays has played matches.
  std::map<long, long> zone_matches;
  for (const auto& z : lines_of(out, "wc_zone"))
    if (z.size() == 4) zone_matches[z[0]] += z[2];
  for (const Played& zone : kZones) {
    if (!comp_class_registered(zone.class_name)) continue;
    EXPECT_GT(zone_matches[*zone.record], 0) << zone.class_name;
  }
  for (KEY_NATION& k : key_nations) k = KEY_NATION();
}

}  // namespace
