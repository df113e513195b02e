#include "season_nations.h"

#include <algorithm>
#include <map>

#include "database/city.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/stadium.h"
#include "season_audit.h"
#include "season_log.h"

namespace season {

namespace {

// Senior sides a standing gap this wide apart (of the 1..20 levels) make a mismatch.
constexpr int kMismatch = 6;

struct Side {
  int played = 0, won = 0, drawn = 0, lost = 0;
  // As the stronger side of a mismatch, and as the weaker one.
  int favourite = 0, favourite_won = 0, favourite_lost = 0, underdog = 0, underdog_won = 0;
  std::map<int, std::array<int, 3>> years;  // year of the run: home, away, neutral
};

bool senior(const FIXTURE& f) {
  return f.home_first_team != 0 && f.away_first_team != 0 && !is_second_national_team_index(f.home_id) &&
         !is_second_national_team_index(f.away_id);
}

int level_of(int32_t team) {
  const CLUB* c = club_at(team);
  const NATION* n = c ? nation_at(c->nation) : nullptr;
  return n ? nation_level(*n) : 0;
}

// Where the side played: 0 at home (a ground of its nation), 1 away (of its opponent's), 2
// neither. England's home internationals at its other grounds while its national stadium is
// rebuilt are neutral fixtures, but home matches all the same.
int venue_side(const FIXTURE& f, int side) {
  const CITY* city = city_of(stadium_at(f.stadium_id));
  const CLUB* mine = club_at(side == 0 ? f.home_id : f.away_id);
  const CLUB* theirs = club_at(side == 0 ? f.away_id : f.home_id);
  if (!city || !mine || !theirs) return f.neutral ? 2 : side;
  return city->nation == mine->nation ? 0 : city->nation == theirs->nation ? 1 : 2;
}

struct SideTally {
  std::map<int32_t, Side> sides;
  int mismatches = 0, favourite_won = 0, favourite_drew = 0, favourite_lost = 0;
};

SideTally tally(const SeasonLog& log) {
  SideTally t;
  for (const InternationalNote& n : log.internationals) {
    const FIXTURE& f = n.fixture;
    if (!senior(f)) continue;
    const int home_goals = final_goals(f, true), away_goals = final_goals(f, false);
    const int year = std::max<int>(f.date().days_between(log.first_day), 0) / 365;
    for (int side = 0; side < 2; ++side) {
      Side& s = t.sides[side == 0 ? f.home_id : f.away_id];
      const int mine = side == 0 ? home_goals : away_goals, theirs = side == 0 ? away_goals : home_goals;
      ++s.played;
      s.won += mine > theirs;
      s.drawn += mine == theirs;
      s.lost += mine < theirs;
      ++s.years[year][venue_side(f, side)];
    }
    const int gap = level_of(f.home_id) - level_of(f.away_id);
    if (std::abs(gap) < kMismatch) continue;
    ++t.mismatches;
    const int favourite = gap > 0 ? home_goals - away_goals : away_goals - home_goals;
    t.favourite_won += favourite > 0;
    t.favourite_drew += favourite == 0;
    t.favourite_lost += favourite < 0;
    Side& strong = t.sides[gap > 0 ? f.home_id : f.away_id];
    Side& weak = t.sides[gap > 0 ? f.away_id : f.home_id];
    ++strong.favourite;
    strong.favourite_won += favourite > 0;
    strong.favourite_lost += favourite < 0;
    ++weak.underdog;
    weak.underdog_won += favourite < 0;
  }
  return t;
}

std::string team_text(int32_t team) {
  const CLUB* c = club_at(team);
  return c ? printed("%s %d", c->long_name, team) : printed("team %d", team);
}

}  // namespace

void national_sides_report(const SeasonLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  const SideTally t = tally(log);
  if (t.sides.empty()) return;
  auto share = [](int n, int of) { return of ? 100.0 * n / of : 0.0; };
  lines.push_back(printed("Senior internationals between sides %d levels of standing apart or more: %d; the stronger side "
                          "won %.0f%%, drew %.0f%%, lost %.0f%%",
                          kMismatch, t.mismatches, share(t.favourite_won, t.mismatches),
                          share(t.favourite_drew, t.mismatches), share(t.favourite_lost, t.mismatches)));
  machine.push_back(printed("national_mismatches %d %d %d %d %d", kMismatch, t.mismatches, t.favourite_won,
                            t.favourite_drew, t.favourite_lost));
  // The sides by standing, the strongest first.
  std::vector<std::pair<int, int32_t>> order;
  for (const auto& [team, s] : t.sides) order.emplace_back(-level_of(team), team);
  std::sort(order.begin(), order.end());
  for (const auto& [minus_level, team] : order) {
    const Side& s = t.sides.at(team);
    std::string years;
    for (const auto& [y, n] : s.years) years += printed(" %d:%d/%d/%d", y + 1, n[0], n[1], n[2]);
    lines.push_back(printed("  %-28s level %2d: %3d played, %3d won, %3d drawn, %3d lost; as the far stronger side %d "
                            "(%d won, %d lost), as the far weaker %d (%d won); home/away/neutral by year%s",
                            club_at(team) ? club_at(team)->long_name : "-", -minus_level, s.played, s.won, s.drawn,
                            s.lost, s.favourite, s.favourite_won, s.favourite_lost, s.underdog, s.underdog_won,
                            years.c_str()));
    machine.push_back(printed("national_side %d %d %d %d %d %d %d %d %d %d %d", team, -minus_level, s.played, s.won,
                              s.drawn, s.lost, s.favourite, s.favourite_won, s.favourite_lost, s.underdog,
                              s.underdog_won));
  }
}

void audit_national_sides(const SeasonLog& log, std::vector<AuditFault>& out) {
  const SideTally t = tally(log);
  // Between sides of levels so far apart a real world's favourite wins about two in three
  // and loses one in seven or eight.
  if (t.mismatches >= 20 && (t.favourite_won * 100 < 55 * t.mismatches || t.favourite_lost * 100 > 20 * t.mismatches))
    out.push_back({"national_strength", printed("%d senior mismatches", t.mismatches),
                   printed("the stronger side won %d, drew %d, lost %d", t.favourite_won, t.favourite_drew,
                           t.favourite_lost)});
  // Each of the world's strongest sides (a level of 14 or more) wins two in five of its ten
  // or more matches against sides far below it at least and loses at most two in five.
  for (const auto& [team, s] : t.sides)
    if (level_of(team) >= 14 && s.favourite >= 10 &&
        (s.favourite_won * 5 < 2 * s.favourite || s.favourite_lost * 5 > 2 * s.favourite))
      out.push_back({"national_strength", team_text(team),
                     printed("level %d: as the far stronger side %d matches, %d won, %d lost", level_of(team),
                             s.favourite, s.favourite_won, s.favourite_lost)});
}

}  // namespace season
