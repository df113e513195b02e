// The unattended season driver as a process: a year of the keys world, twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver_run.h"
#include "support/temp_dir.h"

namespace {

using season_driver::run_reloaded_twice;
using season_driver::run_season;
using season_driver::SeasonRun;

std::string last_line(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  const std::size_t at = t.rfind('\n');
  return at == std::string::npos ? t : t.substr(at + 1);
}

}  // namespace

// The second run is made from a folder of another name that links to the build's data:
// a copy of the game elsewhere plays, and hashes, the same.
TEST(Season, AYearOfTheKeysWorldGivesTheSameDigestTwice) {
  TempDir first_dir;
  TempDir second_dir;
  TempDir elsewhere;
  for (const char* folder : {"data", "pictures", "worlds"})
    std::filesystem::create_directory_symlink(std::filesystem::path(KV_DATA_BUILD) / folder,
                                              std::filesystem::path(elsewhere.path()) / folder);
  const std::string args = "--world worlds/keys --nations ENG --seed 7 --days 365";
  const SeasonRun first = run_season(first_dir, args);
  const SeasonRun second = run_season(second_dir, args, elsewhere.path());
  ASSERT_EQ(first.code, 0) << first.output;
  ASSERT_EQ(second.code, 0) << second.output;
  const std::string line = last_line(first.output);
  EXPECT_EQ(line.rfind("season 365 2001-07-13 ", 0), 0u) << line;
  EXPECT_EQ(line.size(), std::string("season 365 2001-07-13 ").size() + 16) << line;
  EXPECT_EQ(line, last_line(second.output));
  // Another seed is another game.
  const SeasonRun other = run_season(first_dir, "--world worlds/keys --nations ENG --seed 8 --days 365");
  ASSERT_EQ(other.code, 0) << other.output;
  EXPECT_NE(last_line(other.output), line);
}

TEST(Season, ASaveAndReloadMidSeasonPlaysOnTheSameWayTwice) {
  TempDir dir;
  const auto [first, second] = run_reloaded_twice(dir, "--world worlds/keys --nations ENG --seed 7 --days 365 --save-at 200");
  ASSERT_EQ(first.code, 0) << first.output;
  ASSERT_EQ(second.code, 0) << second.output;
  EXPECT_EQ(first.output, last_line(first.output) + "\n");  // no report beside the result
  EXPECT_EQ(last_line(first.output).rfind("season 365 2001-07-13 ", 0), 0u) << first.output;
  EXPECT_EQ(last_line(first.output), last_line(second.output));
}

// A run by dates plays the days between them: up to the --until date, saved on the
// --save-on date, as the same run by day counts.
TEST(Season, ARunByDatesIsTheRunByDayCounts) {
  TempDir dir;
  const std::string world = "--world worlds/keys --nations ENG --seed 7 ";
  const auto [by_days, by_days_again] = run_reloaded_twice(dir, world + "--days 30 --save-at 10");
  const auto [by_dates, by_dates_again] = run_reloaded_twice(dir, world + "--until 20000812 --save-on 20000723");
  ASSERT_EQ(by_days.code, 0) << by_days.output;
  ASSERT_EQ(by_dates.code, 0) << by_dates.output;
  EXPECT_EQ(last_line(by_days.output).rfind("season 30 2000-08-12 ", 0), 0u) << by_days.output;
  EXPECT_EQ(by_dates.output, by_days.output);
  EXPECT_EQ(by_dates_again.output, by_days_again.output);
}

TEST(Season, BadArgumentsAreReported) {
  TempDir dir;
  for (const char* args : {"", "--world worlds/keys --nations ENG --seed x --days 1",
                           "--world worlds/keys --nations XYZ --seed 1 --days 1", "--world nowhere --nations ENG --seed 1 --days 1",
                           "--world worlds/keys --nations ENG --seed 1 --days 1 --manager 'No Such Club'",
                           "--world worlds/keys --nations ENG --seed 1 --days 1 --reload-twice",
                           "--world worlds/keys --nations ENG --seed 1 --days 1 --until 20000801",
                           "--world worlds/keys --nations ENG --seed 1 --until 20010230",
                           "--world worlds/keys --nations ENG --seed 1 --until 2001-02-03",
                           "--world worlds/keys --nations ENG --seed 1 --until 20000101",
                           "--world worlds/keys --nations ENG --seed 1 --days 9 --save-at 2 --save-on 20000801"}) {
    const SeasonRun run = run_season(dir, args);
    EXPECT_EQ(run.code, 2) << args << ": " << run.output;
    EXPECT_EQ(run.output.rfind("season: ", 0), 0u) << args << ": " << run.output;
  }
}

// The game's own auto-setup reader chooses the nations (England with its extra division,
// as the game's file sets it up): the same season with the world from the game's data
// folder or from --world.
TEST(Season, AnAutoSetupFilePlaysTheSameSeasonWithEitherWorld) {
  TempDir dir;
  const std::string file = dir.file("england.cfg");
  FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("# England alone\nFOREGROUND_LEAGUES = ENG\n", f);
  std::fclose(f);
  // The game's data folder holds the full world.
  const SeasonRun by_file = run_season(dir, "--world worlds/full --auto-setup '" + file + "' --seed 7 --days 30");
  const SeasonRun from_data = run_season(dir, "--auto-setup '" + file + "' --seed 7 --days 30");
  ASSERT_EQ(by_file.code, 0) << by_file.output;
  ASSERT_EQ(from_data.code, 0) << from_data.output;
  EXPECT_EQ(last_line(by_file.output).rfind("season 30 2000-08-12 ", 0), 0u) << by_file.output;
  EXPECT_EQ(last_line(from_data.output), last_line(by_file.output));
  const SeasonRun none = run_season(dir, "--auto-setup '" + dir.file("missing.cfg") + "' --seed 7 --days 1");
  EXPECT_EQ(none.code, 2) << none.output;
}

TEST(Season, TheMatchesReachTheTablesAndTwoReloadedRunsEndAlike) {
  TempDir dir;
  const SeasonRun straight = run_season(dir, "--world worlds/keys --nations ENG --seed 7 --days 256 --tables");
  ASSERT_EQ(straight.code, 0) << straight.output;
  int record = -1, clubs = 0, played = 0;
  ASSERT_EQ(std::sscanf(straight.output.c_str(), "table %d %d %d", &record, &clubs, &played), 3) << straight.output;
  EXPECT_EQ(clubs, 20);
  EXPECT_GT(played, 250) << "most of the premier division's season is played by late March";
  // A restored game draws its weather afresh, so it need not end as the straight run does;
  // two restored runs end alike.
  const auto [reloaded, again] = run_reloaded_twice(dir, "--world worlds/keys --nations ENG --seed 7 --days 256 --save-at 250 --tables");
  ASSERT_EQ(reloaded.code, 0) << reloaded.output;
  ASSERT_EQ(std::sscanf(reloaded.output.c_str(), "table %d %d %d", &record, &clubs, &played), 3) << reloaded.output;
  EXPECT_GT(played, 250);
  EXPECT_EQ(reloaded.output, again.output);
}

// The full world's Irish and Northern Irish seasons, saved and reloaded in March 2001 and
// played on past the season change: no report, and two such runs end the same.
TEST(Season, TheIrishSeasonsReloadedInMarchEndTheSameTwice) {
  TempDir dir;
  const auto [first, second] = run_reloaded_twice(dir, "--world worlds/full --nations 'ROI NIR' --seed 7 --days 430 --save-at 250 --quick");
  ASSERT_EQ(first.code, 0) << first.output;
  ASSERT_EQ(second.code, 0) << second.output;
  EXPECT_EQ(first.output, last_line(first.output) + "\n");  // no report beside the result
  EXPECT_EQ(last_line(first.output).rfind("season 430 2001-09-07 ", 0), 0u) << first.output;
  EXPECT_EQ(last_line(first.output), last_line(second.output));
}

TEST(Season, WithTheMatchEngineSwitchedOffTheMatchesArePlayedAndStoredWithoutReport) {
  TempDir dir;
  const std::string file = dir.file("no_engine.cfg");
  FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("FOREGROUND_LEAGUES = ENG\nENABLE_MATCH_ENGINE = NO\n", f);
  std::fclose(f);
  const SeasonRun run = run_season(dir, "--world worlds/keys --auto-setup '" + file + "' --seed 7 --days 250 --tables");
  ASSERT_EQ(run.code, 0) << run.output;
  int record = -1, clubs = 0, played = 0;
  ASSERT_EQ(std::sscanf(run.output.c_str(), "table %d %d %d", &record, &clubs, &played), 3) << run.output;
  EXPECT_GT(played, 250);
}

// A season of the keys world with the report, the audit and the profile: the game ends as
// it does without them, the audit finds nothing broken, and the report's machine lines
// add up as a table must (points by three for a win and one for a draw).
TEST(Season, TheReportAuditAndProfileOfASeasonChangeNoResultAndAddUp) {
  TempDir dir;
  const std::string args = "--world worlds/keys --nations ENG --seed 7 --days 400";
  const SeasonRun plain = run_season(dir, args);
  const SeasonRun told = run_season(dir, args + " --report - --check --profile");
  ASSERT_EQ(plain.code, 0) << plain.output;
  EXPECT_EQ(told.code, 0) << told.output;
  EXPECT_EQ(last_line(told.output), last_line(plain.output));
  std::vector<std::string> titles;
  std::map<std::pair<int, int>, std::pair<int, int>> goals;  // by table: for and against
  std::set<std::pair<int, int>> winners;                     // cup editions
  std::map<std::pair<int, int>, std::string> last_match;      // by cup edition: its last match's date
  int rows = 0, scorers = 0, checks = -1, best = 0, steps = 0, tick_matches = 0;
  int start[5] = {}, end[5] = {-1, -1, -1, -1, -1};
  int contracts = 0, wage_lines = 0, top_wage = 0, record_sets = 0, season_sets = 0, archived = 0;
  int shortlist_headers = 0, need_groups = 0;
  std::istringstream lines(told.output);
  for (std::string l; std::getline(lines, l);) {
    if (l.rfind("== ", 0) == 0) titles.push_back(l);
    int comp, year, pos, club, p, w, d, lost, f, a, gd, pts, outcome, stage, round;
    if (std::sscanf(l.c_str(), "table_row %d %d %d %d %d %d %d %d %d %d %d %d %d", &comp, &year, &pos, &club, &p, &w, &d,
                    &lost, &f, &a, &gd, &pts, &outcome) == 13) {
      ++rows;
      EXPECT_EQ(w + d + lost, p) << l;
      EXPECT_EQ(3 * w + d, pts) << l;
      EXPECT_EQ(f - a, gd) << l;
      goals[{comp, year}].first += f;
      goals[{comp, year}].second += a;
    }
    if (char date[16]; std::sscanf(l.c_str(), "cup_match %d %d %d %d %15s", &comp, &year, &stage, &round, date) == 5)
      last_match[{comp, year}] = std::max(last_match[{comp, year}], std::string(date));
    if (std::sscanf(l.c_str(), "cup_winner %d %d %d %d", &comp, &year, &stage, &club) == 4) winners.insert({comp, year});
    if (std::sscanf(l.c_str(), "scorer %d %d %d %d %d %d", &comp, &year, &pos, &club, &p, &w) == 6) {
      ++scorers;
      best = std::max(best, w);
    }
    std::sscanf(l.c_str(), "check_total %d", &checks);
    std::sscanf(l.c_str(), "finance_status_start %d %d %d %d %d", &start[0], &start[1], &start[2], &start[3], &start[4]);
    std::sscanf(l.c_str(), "finance_status_end %d %d %d %d %d", &end[0], &end[1], &end[2], &end[3], &end[4]);
    std::sscanf(l.c_str(), "contracts %d", &contracts);
    std::sscanf(l.c_str(), "shortlists %d", &shortlist_headers);
    if (l.rfind("need_lists ", 0) == 0) {
      std::istringstream groups(l.substr(11));
      for (int n = 0; groups >> n;) ++need_groups;
    }
    std::sscanf(l.c_str(), "records %d %d %d", &record_sets, &season_sets, &archived);
    if (int division, held, wage; std::sscanf(l.c_str(), "contract_wages %d %d %d", &division, &held, &wage) == 3) {
      ++wage_lines;
      top_wage = std::max(top_wage, wage);
    }
    if (l.rfind("profile_step ", 0) == 0) ++steps;
    std::sscanf(l.c_str(), "profile_match tick-by-tick %d", &tick_matches);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"== League tables ==", "== Cups ==", "== Ties ==", "== Strength ==", "== Top scorers ==", "== Season totals ==",
                                              "== Division changes ==", "== Honours ==", "== News ==", "== Press ==",
                                              "== Club finances ==", "== Club records ==", "== Club histories ==",
                                              "== Contracts ==", "== Transfers and contracts ==", "== Shortlists ==",
                                              "== Awards ==", "== Club and staff logs ==", "== Job market ==", "== Boards ==",
                                              "== Retirements and youth ==", "== National teams ==", "== World Cup ==", "== International tournaments ==",
                                              "== Human seats ==", "== Profile =="}));
  // Every club opens with its money: the richest of them already count as healthy.
  EXPECT_EQ(start[0] + start[1] + start[2] + start[3] + start[4], end[0] + end[1] + end[2] + end[3] + end[4]);
  EXPECT_GT(start[3] + start[4], 0);
  EXPECT_GE(rows, 2 * 20) << "the premier division's table at the season's end and at the run's";
  for (const auto& [table, fa] : goals) EXPECT_EQ(fa.first, fa.second) << table.first << " " << table.second;
  // Every edition whose last match fell inside the run is decided: the first editions, and
  // the next of a cup whose edition had ended by the same date a year before (the shields of
  // August 2000 and 2001). A continental cup begun in the summer is still running at the end.
  const std::string run_end = last_line(told.output).substr(last_line(told.output).find(' ', 7) + 1, 10);
  auto a_year_on = [](const std::string& date) { return std::to_string(std::stoi(date.substr(0, 4)) + 1) + date.substr(4); };
  int decided = 0;
  for (const auto& [cup, date] : last_match) {
    const auto before = last_match.find({cup.first, cup.second - 1});
    if (before != last_match.end() && a_year_on(before->second) > run_end) continue;
    EXPECT_TRUE(winners.count(cup)) << cup.first << " " << cup.second;
    ++decided;
  }
  EXPECT_GT(decided, static_cast<int>(last_match.size()) / 2);
  EXPECT_GE(scorers, 10);
  EXPECT_GE(best, 5) << "a season's top scorer";
  EXPECT_EQ(checks, 0);
  // Every squad holds its players under contract, and the clubs of a division pay them.
  EXPECT_GT(contracts, 100);
  // Every computer club of a division keeps a shortlist header; the need lists hold sixteen groups.
  EXPECT_GT(shortlist_headers, 0);
  EXPECT_EQ(need_groups, 16);
  EXPECT_GT(wage_lines, 0);
  EXPECT_GT(top_wage, 0);
  EXPECT_GT(steps, 10);
  EXPECT_GT(tick_matches, 0);
  // The clubs that played keep records, and the season change archived their seasons.
  EXPECT_GT(record_sets, 0);
  EXPECT_GT(archived, 0);
}
