// The unattended season driver as a process of its own: run in the build's data folder
// with the test's own preferences and temporary files, its exit code and what it printed.
#pragma once
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "platform/date.h"
#include "support/temp_dir.h"

namespace season_driver {

// A built world loaded in the test while in scope, for its records' indexes (the driver
// loads its own).
struct LoadedWorld {
  explicit LoadedWorld(const std::string& world) {
    loaded = load_world_database((std::string(KV_BUILT_WORLDS) + "/" + world).c_str()) == 1;
  }
  ~LoadedWorld() {
    free_world_database();
    reset_index_globals();
  }
  LoadedWorld(const LoadedWorld&) = delete;
  LoadedWorld& operator=(const LoadedWorld&) = delete;
  bool loaded = false;
};

struct SeasonRun {
  int code = -1;
  std::string output;
};

// In the build's folder, or in the given working folder (one that links to its data).
inline SeasonRun run_season(const TempDir& dir, const std::string& args, const std::string& working = KV_DATA_BUILD) {
  const std::string command = "cd '" + working + "' && KV_HEADLESS=1 LC_ALL=C KV3_PREFS='" +
                              dir.path() + "' KV3_TEMP='" + dir.path() + "' '" + KV_SEASON_PROGRAM + "' " + args +
                              " 2>&1";
  SeasonRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The arguments that play a built world with the nations of the codes in play.
inline std::string world_args(const std::string& world, const std::vector<std::string>& codes) {
  std::string nations;
  for (const std::string& c : codes) nations += (nations.empty() ? "" : ",") + c;
  return "--world worlds/" + world + " --nations " + nations;
}

// Two runs played on from one save: the driver's --reload-twice, its two outputs split at
// the line between them. A run that ends badly gives its code to both.
struct ReloadedRuns {
  SeasonRun first, second;
};
inline ReloadedRuns run_reloaded_twice(const TempDir& dir, const std::string& args,
                                       const std::string& working = KV_DATA_BUILD) {
  const SeasonRun both = run_season(dir, args + " --reload-twice", working);
  ReloadedRuns runs;
  runs.first.code = runs.second.code = both.code;
  const std::string between = "reloaded_again\n";
  const std::size_t at = both.output.find(between);
  if (at == std::string::npos || (at > 0 && both.output[at - 1] != '\n')) {
    runs.first.output = both.output;
    if (runs.first.code == 0) runs.first.code = runs.second.code = -1;
    return runs;
  }
  runs.first.output = both.output.substr(0, at);
  runs.second.output = both.output.substr(at + between.size());
  return runs;
}

// The nations of a world, seed 7, saved on the save day, destroyed and loaded back twice
// to play on, with the tables, the winners and the season check.
inline ReloadedRuns run_reloaded_twice(const TempDir& dir, const std::string& world, const std::vector<std::string>& codes,
                                       int days, int save_day) {
  return run_reloaded_twice(dir, world_args(world, codes) + " --seed 7 --days " + std::to_string(days) +
                                     " --save-at " + std::to_string(save_day) + " --tables --winners --quick --check");
}

// The machine lines of a keyword, each as its numbers (a date field read as YYYYMMDD).
inline std::vector<std::vector<long>> lines_of(const std::string& output, const std::string& word) {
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

// A date of the report ("2001-05-09"); the default date when it is not one.
inline DATE report_date(const std::string& text) {
  int y = 0, m = 0, d = 0;
  return std::sscanf(text.c_str(), "%d-%d-%d", &y, &m, &d) == 3 ? DATE(d, m - 1, y, -1) : DATE{};
}

// The run's last day played: the day before the report's closing "season" line's date.
inline DATE report_end(const std::string& output) {
  const std::size_t at = output.rfind("\nseason ");
  if (at == std::string::npos) return DATE{};
  std::istringstream in(output.substr(at + 1));
  std::string word, days, date;
  in >> word >> days >> date;
  return report_date(date).subtract_days(1);
}

// The first seat in play as the report leaves him: his person, the club he manages today
// (-1 none) and his job changes in the clubs' logs, oldest first. His board may let him go
// and another club take him on, so what reaches him follows these.
struct SeatJobs {
  int seat = -1;
  int32_t person = -1, club = -1;
  struct Change {
    DATE date;
    int32_t club;
    int change;  // 1 hired, else he left
  };
  std::vector<Change> changes;

  // The jobs he held as the day began (a change made that day comes after the day's first
  // pass).
  int jobs_on(const DATE& day) const {
    std::map<int32_t, bool> held;
    for (const Change& c : changes)
      if (c.date.is_before(day)) held[c.club] = c.change == 1;
    int n = 0;
    for (const auto& [club, on] : held) n += on;
    return n;
  }
  // The changes of month after `from` up to `last`, each counted once for every job he held
  // as its first day began.
  int month_changes_in_a_job(const DATE& from, const DATE& last) const {
    int n = 0;
    for (DATE d = from.add_days(1); !d.is_after(last); d = d.add_days(1))
      if (d.get_day_of_month() == 1) n += jobs_on(d);
    return n;
  }
  // The jobs he took after `from` up to `last`.
  int hired_in(const DATE& from, const DATE& last) const {
    int n = 0;
    for (const Change& c : changes) n += c.change == 1 && c.date.is_after(from) && !c.date.is_after(last);
    return n;
  }
};

inline SeatJobs seat_jobs(const std::string& output) {
  SeatJobs out;
  std::istringstream lines(output);
  std::vector<std::string> log;
  for (std::string line; std::getline(lines, line);) {
    int seat = -1, person = -1, club = -1;
    if (out.seat < 0 && std::sscanf(line.c_str(), "seat %d %d %d", &seat, &person, &club) == 3) {
      out.seat = seat;
      out.person = person;
      out.club = club;
    } else if (line.rfind("club_log ", 0) == 0) {
      log.push_back(line);
    }
  }
  for (const std::string& line : log) {
    char date[16];
    int club = 0, kind = 0, person = 0, change = 0;
    if (std::sscanf(line.c_str(), "club_log %15s %d %d %d %d", date, &club, &kind, &person, &change) == 5 &&
        kind == 150 && person == out.person)
      out.changes.push_back({report_date(date), club, change});
  }
  std::stable_sort(out.changes.begin(), out.changes.end(),
                   [](const SeatJobs::Change& a, const SeatJobs::Change& b) { return a.date.is_before(b.date); });
  return out;
}

}  // namespace season_driver
