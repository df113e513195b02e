// match_report: for seeds F..F+N-1 (F 1 unless told) one full tick-by-tick match and one quick result between a
// pair of sides of one division (the match world's top division unless told) drawn by the
// seed, each from the same world state; prints the figures as "name value" lines and a
// digest of every match's events, result and player marks, which two runs must share.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "database/attributes.h"
#include "tools/match_report/full_match.h"

namespace {

// Sums the figures of one kind of match, full or quick, over the whole run. add() keeps plain sums
// and print() does the dividing, so no rounding builds up from match to match.
struct Totals {
  int64_t matches = 0, goals[2] = {0, 0}, wins[3] = {0, 0, 0}, nil_nil = 0, five_plus = 0;
  int64_t shots = 0, on_target = 0, fouls = 0, yellow = 0, red = 0, penalties = 0, penalty_goals = 0, injuries = 0;
  int64_t free_kick_goals = 0;
  int64_t shootouts = 0, kicks = 0, kicks_scored = 0, sudden_deaths = 0;
  int kicks_max = 0;
  int injuries_max = 0, subs_max = 0, subs_over = 0;
  int64_t possession_bad = 0, rating_bad = 0, abandoned = 0, unfinished = 0;
  // Indexed by the pair's band. print() lists bands 0 to 3 as stronger_wins_0 to stronger_wins_3
  // and gives ACROSS_BAND lines of its own.
  int64_t band_matches[5] = {}, band_stronger_wins[5] = {}, band_draws[5] = {};

  void add(const MatchFigures& m, const FullMatchWorld::Pair& p) {
    ++matches;
    goals[0] += m.goals[0];
    goals[1] += m.goals[1];
    // 0 is a win for side 0, 1 a draw and 2 a win for side 1, the same order as wins[]. A 1-3
    // match gives 2 and ends up under away_wins.
    const int outcome = m.goals[0] > m.goals[1] ? 0 : m.goals[0] == m.goals[1] ? 1 : 2;
    ++wins[outcome];
    // A comparison adds 1 when true and 0 when false, so a 3-2 match leaves nil_nil alone and
    // raises five_plus.
    nil_nil += m.goals[0] + m.goals[1] == 0;
    five_plus += m.goals[0] + m.goals[1] >= 5;
    shots += m.shots;
    on_target += m.on_target;
    fouls += m.fouls;
    yellow += m.yellow;
    red += m.red;
    penalties += m.penalties;
    penalty_goals += m.penalty_goals;
    free_kick_goals += m.free_kick_goals;
    // A shoot-out whose kicks the events do not tell counts for its figures only.
    if (m.shootout && m.kicks > 0) {
      // These figures move together, so the shares print() makes from them count the same
      // shoot-outs above and below the line.
      ++shootouts;
      kicks += m.kicks;
      kicks_scored += m.kicks_scored;
      sudden_deaths += m.sudden_death;
      kicks_max = std::max(kicks_max, m.kicks);
    }
    injuries += m.injuries;
    if (m.injuries > injuries_max) injuries_max = m.injuries;
    for (int s = 0; s < 2; ++s) {
      if (m.subs[s] > subs_max) subs_max = m.subs[s];
      if (m.subs[s] > m.subs_allowed) ++subs_over;
    }
    possession_bad += m.possession_bad;
    rating_bad += m.rating_bad;
    abandoned += m.abandoned;
    unfinished += !m.finished;
    // A pair with a negative stronger has no favourite to measure: its match is in the totals
    // above but in no band.
    if (p.stronger >= 0) {
      ++band_matches[p.band];
      // stronger is a side number while outcome has the draw in the middle, so side 1 must be
      // paired with outcome 2. With stronger 1, a 0-2 result adds a win to the band and a 1-1
      // result adds just the draw below.
      band_stronger_wins[p.band] += (p.stronger == 0 && outcome == 0) || (p.stronger == 1 && outcome == 2);
      band_draws[p.band] += outcome == 1;
    }
  }
  void print(const char* prefix) const {
    // With no matches the divisor is 1, so the averages print as zeros and not as nan.
    const double n = matches > 0 ? double(matches) : 1.0;
    auto line = [prefix](const char* name, double v) { std::printf("%s%s %.4f\n", prefix, name, v); };
    auto whole = [prefix](const char* name, int64_t v) { std::printf("%s%s %" PRId64 "\n", prefix, name, v); };
    line("goals_per_match", double(goals[0] + goals[1]) / n);
    line("home_goals", double(goals[0]) / n);
    line("away_goals", double(goals[1]) / n);
    line("home_wins", double(wins[0]) / n);
    line("draws", double(wins[1]) / n);
    line("away_wins", double(wins[2]) / n);
    line("nil_nil", double(nil_nil) / n);
    line("five_plus", double(five_plus) / n);
    line("shots", double(shots) / n);
    line("on_target", double(on_target) / n);
    line("fouls", double(fouls) / n);
    line("yellow_cards", double(yellow) / n);
    line("red_cards", double(red) / n);
    line("penalties", double(penalties) / n);
    // A share of the penalties, not an average per match: 3 scored of 4 prints 0.7500.
    line("penalties_scored", penalties ? double(penalty_goals) / double(penalties) : 0.0);
    line("free_kick_goals", double(free_kick_goals) / n);
    whole("shootouts", shootouts);
    line("shootout_scored", kicks ? double(kicks_scored) / double(kicks) : 0.0);
    line("shootout_sudden_death", shootouts ? double(sudden_deaths) / double(shootouts) : 0.0);
    whole("shootout_kicks_max", kicks_max);
    line("injuries", double(injuries) / n);
    whole("injuries_max", injuries_max);
    whole("subs_max", subs_max);
    // Printed as a count because four decimals would hide a rare case: 1 in 100000 matches would
    // show as 0.0000.
    whole("possession_bad", possession_bad);
    whole("rating_bad", rating_bad);
    whole("abandoned", abandoned);
    // A band without matches still prints its line, as 0.0000, so the set of names stays the same
    // whatever pairs were drawn.
    for (int b = 0; b < 4; ++b) {
      char name[32];
      std::snprintf(name, sizeof name, "stronger_wins_%d", b);
      line(name, band_matches[b] ? double(band_stronger_wins[b]) / double(band_matches[b]) : 0.0);
    }
    // Against a lower division: the higher club's wins and the draws.
    if (const int64_t n = band_matches[FullMatchWorld::ACROSS_BAND]) {
      // Shares of the matches in this band alone: the n here hides the match count declared above.
      line("higher_wins", double(band_stronger_wins[FullMatchWorld::ACROSS_BAND]) / double(n));
      line("higher_draws", double(band_draws[FullMatchWorld::ACROSS_BAND]) / double(n));
    }
  }
};

// Exits with status 2 and does not return, so the code after a check in main can rely on the
// argument having passed it.
[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: match_report [--seeds N] [--from F] [--worlds <folder>] [--world <name>] [--division <name>]\n"
               "                    [--against <lower division>] [--data <folder>] [--players]\n");
  std::exit(2);
}

// A mean and a spread, summed one value at a time.
struct Spread {
  // A count, a sum and a sum of squares are enough for both results, so no values are kept.
  double n = 0, sum = 0, squares = 0;
  void add(double v) { n += 1, sum += v, squares += v * v; }
  double mean() const { return n > 0 ? sum / n : 0; }
  // The root of the mean square less the squared mean: 2 and 4 give 20 / 2 - 9 = 1. Rounding can
  // push that difference slightly below zero when the values are nearly equal, so it is clamped
  // before the root.
  double sd() const { return n > 1 ? std::sqrt(std::max(0.0, squares / n - mean() * mean())) : 0; }
};

// The division's people as the match reads them: for each line of its clubs' players (by
// the first position rated 20) their ability and a few attributes, bytes as the record holds
// them (the relative ones against the ability); then how the clubs' reputations follow the
// ability of their best fourteen, and their managers' tactical knowledge.
void print_players(const FullMatchWorld& world) {
  static const char* const kLines[] = {"goalkeeper", "sweeper", "defender", "defensive_midfielder", "midfielder",
                                       "attacking_midfielder", "attacker"};
  // A column of the printout. A lambda without captures converts to the plain function pointer,
  // and kByteCount follows the table, so a new row in kBytes is all that another attribute needs.
  struct Byte {
    const char* name;
    int (*read)(const PLAYER&);
  };
  static const Byte kBytes[] = {
      {"pace", [](const PLAYER& p) { return int(p.pace); }},
      {"acceleration", [](const PLAYER& p) { return int(p.acceleration); }},
      {"strength", [](const PLAYER& p) { return int(p.strength); }},
      {"positioning", [](const PLAYER& p) { return int(p.positioning); }},
      {"marking", [](const PLAYER& p) { return int(p.marking); }},
      {"tackling", [](const PLAYER& p) { return int(p.tackling); }},
      {"passing", [](const PLAYER& p) { return int(p.passing); }},
      {"dribbling", [](const PLAYER& p) { return int(p.dribbling); }},
      {"finishing", [](const PLAYER& p) { return int(p.finishing); }},
      {"reflexes", [](const PLAYER& p) { return int(p.reflexes); }},
  };
  constexpr int kByteCount = int(std::size(kBytes));
  Spread ability[7], bytes[7][kByteCount];
  Spread rep, best, knowledge;
  double cross = 0;
  for (const int32_t c : world.clubs()) {
    std::vector<int> abilities;
    for (const LINK person : db_clubs[c].squad) {
      const STAFF* s = staff_at(person);
      const PLAYER* p = s ? player_data_of(s) : nullptr;
      // Someone without player data is left out of all the figures, the best fourteen included.
      if (!p) continue;
      abilities.push_back(p->current_ability);
      const uint8_t* rated = &p->goalkeeper;
      int line = 0;
      while (line < 6 && rated[line] != 20) ++line;
      ability[line].add(p->current_ability);
      for (int b = 0; b < kByteCount; ++b) bytes[line][b].add(kBytes[b].read(*p));
    }
    // Sorting through reverse iterators puts the highest ability first, so the loop below takes
    // the best fourteen, or the whole of a smaller squad.
    std::sort(abilities.rbegin(), abilities.rend());
    Spread top;
    for (std::size_t k = 0; k < abilities.size() && k < 14; ++k) top.add(abilities[k]);
    rep.add(db_clubs[c].reputation);
    best.add(top.mean());
    cross += double(db_clubs[c].reputation) * top.mean();
    // A club whose manager yields no such record adds nothing here, so knowledge can rest on fewer
    // clubs than rep and best.
    if (const NON_PLAYER* m = non_player_data_of(manager_of(&db_clubs[c])))
      knowledge.add(rating_from_value(m, m->tactical_knowledge));
  }
  for (int line = 0; line < 7; ++line) {
    if (ability[line].n == 0) continue;
    std::printf("players %s %d ability %.1f/%.1f", kLines[line], int(ability[line].n), ability[line].mean(),
                ability[line].sd());
    for (int b = 0; b < kByteCount; ++b)
      std::printf(" %s %.1f/%.1f", kBytes[b].name, bytes[line][b].mean(), bytes[line][b].sd());
    std::printf("\n");
  }
  // The mean product less the product of the means. Reputations 10 and 20 with abilities 100 and
  // 120 give 3400 / 2 - 15 * 110 = 50; the spreads are 5 and 10, so r is 1.
  const double covariance = cross / rep.n - rep.mean() * best.mean();
  // If either figure is the same for all clubs its spread is 0, and r is set to 0 to avoid
  // dividing by it.
  const double r = rep.sd() > 0 && best.sd() > 0 ? covariance / (rep.sd() * best.sd()) : 0;
  std::printf("clubs %d best_fourteen %.1f/%.1f reputation_ability_correlation %.2f manager_tactics %.1f/%.1f\n",
              int(rep.n), best.mean(), best.sd(), r, knowledge.mean(), knowledge.sd());
}

}  // namespace

int main(int argc, char** argv) {
  int32_t seeds = 10000, from = 1;
  std::string worlds = KV_REPORT_WORLDS, data = KV_REPORT_DATA, name = "match";
  std::string division = FullMatchWorld::kTopDivision, against;
  bool players = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Tested first because it is the one option without a value; the options below it take the
    // argument that follows.
    if (a == "--players") {
      players = true;
      continue;
    }
    if (i + 1 >= argc) usage();
    if (a == "--seeds") {
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      // strtol stops at the first character it cannot read, so "12x" leaves *end at the x and is
      // refused, while an empty text reads as 0 and fails the lower bound. The upper bound keeps
      // from + seeds at 20000000 or less, well within int32_t.
      if (!end || *end || v < 1 || v > 10000000) usage();
      seeds = int32_t(v);
    } else if (a == "--from") {
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      if (!end || *end || v < 1 || v > 10000000) usage();
      from = int32_t(v);
    } else if (a == "--worlds") {
      worlds = argv[++i];
    } else if (a == "--world") {
      name = argv[++i];
    } else if (a == "--division") {
      division = argv[++i];
    } else if (a == "--against") {
      against = argv[++i];
    } else if (a == "--data") {
      data = argv[++i];
    } else {
      usage();
    }
  }
  FullMatchWorld world(worlds, data, name, division);
  if (!against.empty()) world.against(against);
  if (players) {
    // Takes the place of the matches: no totals and no digest are printed.
    print_players(world);
    return 0;
  }
  Totals tick, quick;
  Fnv64 digest;
  // The end is exclusive: --from 5 --seeds 3 plays seeds 5, 6 and 7.
  for (int32_t seed = from; seed < from + seeds; ++seed) {
    const FullMatchWorld::Pair p = world.pair_of(seed);
    // Both kinds of match get the same pair and seed and feed one digest, the full match first.
    // Digests can therefore be compared just between runs over the same seeds and sides, and
    // swapping these two calls would change the value.
    tick.add(world.play(p, seed, false, &digest), p);
    quick.add(world.play(p, seed, true, &digest), p);
  }
  tick.print("");
  // The prefix keeps the names apart from those of the full matches, as in quick_shots beside
  // shots.
  quick.print("quick_");
  // Appears when at least one match of either kind did not finish.
  if (tick.unfinished + quick.unfinished) std::printf("unfinished %" PRId64 "\n", tick.unfinished + quick.unfinished);
  std::printf("digest %016" PRIx64 "\n", digest.h);
  return 0;
}
