// The ties' checks on matches made by hand: each case a match's result bytes under its
// rules, sound or breaking one law of a tie's end, and the check that names it; the
// shoot-out scores kicking in turn can and cannot reach; the conversion band.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "comp/cup.h"
#include "season_audit.h"
#include "season_ties.h"

namespace {

using season::TieLog;

constexpr uint8_t N = FIXTURE_NO_RESULT;
constexpr int16_t ET_PENS = TIE_RULE_EXTRA_TIME | TIE_RULE_PENALTIES;

struct Result {
  int16_t rules;
  uint8_t first_home, first_away;  // the first leg's goals of this match's sides, N a single match
  uint8_t home, away, home_aet, away_aet, home_pens, away_pens;
  int8_t home_code = 0, away_code = 0;
  int16_t round_code = 10 + ROUND_DIGIT_SECOND_LEG;
};

TieLog::Match match_of(const Result& r, std::vector<std::pair<int, bool>> kicks = {}) {
  TieLog::Match m;
  FIXTURE& f = m.fixture = new_fixture();
  f.comp_id = 0;
  f.year = 2001;
  f.day = 100;
  f.round_code = r.round_code;
  f.tie_rules = r.rules;
  f.home_goals = r.home;
  f.away_goals = r.away;
  f.home_goals_aet = r.home_aet;
  f.away_goals_aet = r.away_aet;
  f.home_penalties = r.home_pens;
  f.away_penalties = r.away_pens;
  f.home_outcome = r.home_code;
  f.away_outcome = r.away_code;
  if (r.first_home != N) {
    const bool extra = r.home_aet != N;
    f.home_aggregate = uint8_t(r.first_home + (extra ? r.home_aet : r.home));
    f.away_aggregate = uint8_t(r.first_away + (extra ? r.away_aet : r.away));
  }
  m.kicks = std::move(kicks);
  m.room = m.told = m.knock_out = true;
  int goals[2] = {0, 0};
  for (const auto& [side, in] : m.kicks) goals[side] += in ? 1 : 0;
  m.complete = goals[0] == f.home_penalties && goals[1] == f.away_penalties;
  return m;
}

std::vector<std::string> whats(const TieLog& log) {
  std::vector<season::AuditFault> faults;
  std::size_t checked = 0;
  season::audit_ties(log, checked, faults);
  season::audit_shoot_out_conversion(log, faults);
  std::vector<std::string> out;
  for (const season::AuditFault& f : faults) out.push_back(f.what);
  return out;
}

// Kicks in turn from the home side, each string a side's: 'x' in, 'o' missed.
std::vector<std::pair<int, bool>> kicks_of(const std::string& home, const std::string& away) {
  std::vector<std::pair<int, bool>> out;
  for (std::size_t k = 0; k < std::max(home.size(), away.size()); ++k) {
    if (k < home.size()) out.push_back({0, home[k] == 'x'});
    if (k < away.size()) out.push_back({1, away[k] == 'x'});
  }
  return out;
}

}  // namespace

TEST(TieAudit, EachMatchAgainstTheLawsOfATiesEnd) {
  const auto shoot_out_3_2 = kicks_of("xxxoo", "xoxoo");
  struct Case {
    const char* name;
    Result r;
    std::vector<std::pair<int, bool>> kicks;
    std::vector<std::string> faults;
  } cases[] = {
      // First leg 1-2 (the second leg's away side at home), second 0-1: 2-2, and the home
      // side scored two away to one.
      {"away goals decide at ninety", {ET_PENS, 2, 1, 0, 1, N, N, N, N, 6, 0}, {}, {}},
      {"extra time after away goals decided",
       {ET_PENS, 2, 1, 0, 1, 0, 1, 3, 2, 4, 0}, shoot_out_3_2, {"tie_extra_time", "tie_away_goals_code"}},
      {"no code for away goals", {ET_PENS, 2, 1, 0, 1, N, N, N, N}, {}, {"tie_away_goals_code"}},
      // Level on both at ninety (1-1, 1-1): extra time, then a shoot-out when still level.
      {"level on both", {ET_PENS, 1, 1, 1, 1, 1, 1, N, N}, {}, {"tie_shoot_out"}},
      {"level on both, shoot-out", {ET_PENS, 1, 1, 1, 1, 1, 1, 3, 2, 4, 0}, shoot_out_3_2, {}},
      {"no extra time when level on both", {ET_PENS, 1, 1, 1, 1, N, N, 3, 2, 4, 0}, shoot_out_3_2, {"tie_extra_time"}},
      // An away goal in extra time counts: 2-2 after it, the away side through.
      {"away goal in extra time", {ET_PENS, 1, 1, 1, 1, 2, 2, N, N, 0, 6}, {}, {}},
      {"shoot-out after an away goal in extra time",
       {ET_PENS, 1, 1, 1, 1, 2, 2, 3, 2, 4, 0}, shoot_out_3_2, {"tie_shoot_out", "tie_away_goals_code"}},
      // Away goals only after extra time: 2-2 at ninety plays on, and counts after it.
      {"counted after extra time only",
       {ET_PENS | TIE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME, 2, 1, 0, 1, 0, 1, N, N, 6, 0}, {}, {}},
      {"ended at ninety under that rule",
       {ET_PENS | TIE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME, 2, 1, 0, 1, N, N, N, N, 6, 0}, {}, {"tie_extra_time"}},
      // Away goals never count: 2-2 on aggregate goes on to penalties.
      {"no away goals", {ET_PENS | TIE_RULE_NO_AWAY_GOALS, 2, 1, 0, 1, 0, 1, 3, 2, 4, 0}, shoot_out_3_2, {}},
      // A single match without extra time straight to a shoot-out.
      {"single match shoot-out", {TIE_RULE_PENALTIES, N, N, 2, 2, N, N, 3, 2, 4, 0}, shoot_out_3_2, {}},
      {"single match decided, shoot-out", {TIE_RULE_PENALTIES, N, N, 2, 1, N, N, 3, 2, 4, 0}, shoot_out_3_2,
       {"tie_shoot_out"}},
      {"shoot-out without the rule", {0, N, N, 2, 2, N, N, 3, 2}, shoot_out_3_2, {"tie_shoot_out"}},
      // The shoot-out's own laws.
      {"unreachable score", {TIE_RULE_PENALTIES, N, N, 0, 0, N, N, 0, 4, 0, 4}, {}, {"shoot_out_score", "shoot_out_unlisted"}},
      {"kicks not in turn", {TIE_RULE_PENALTIES, N, N, 0, 0, N, N, 3, 2, 4, 0},
       {{0, true}, {0, true}, {1, true}, {0, true}, {1, true}, {1, false}, {0, false}, {1, false}},
       {"shoot_out_order"}},
      {"a kick after the end", {TIE_RULE_PENALTIES, N, N, 0, 0, N, N, 3, 0, 4, 0}, kicks_of("xxxo", "ooo"),
       {"shoot_out_order"}},
      {"sudden death", {TIE_RULE_PENALTIES, N, N, 0, 0, N, N, 6, 5, 4, 0}, kicks_of("xxxxxx", "xxxxxo"), {}},
      // A first leg ends at ninety minutes whatever its round's rules; a series' game is
      // won on its own.
      {"a first leg ends level", {ET_PENS, N, N, 1, 1, N, N, N, N, 0, 0, 13}, {}, {}},
      {"a first leg with extra time", {ET_PENS, N, N, 1, 1, 2, 1, N, N, 3, 0, 13}, {}, {"tie_first_leg"}},
      {"a series' first game", {TIE_RULE_PENALTIES | CUP_RULE_LEGS, N, N, 1, 1, N, N, 3, 2, 4, 0, 13}, shoot_out_3_2,
       {}},
  };
  for (const Case& c : cases) {
    TieLog log;
    log.matches.push_back(match_of(c.r, c.kicks));
    EXPECT_EQ(whats(log), c.faults) << c.name;
  }
}

TEST(TieAudit, TheScoresKickingInTurnCanReach) {
  struct Case {
    int home, away;
    bool reachable;
  } cases[] = {
      {1, 0, true},  {2, 0, true},  {3, 0, true},  {3, 1, true},  {4, 1, true},  {4, 2, true},
      {5, 3, true},  {5, 4, true},  {4, 3, true},  {3, 2, true},  {2, 1, true},  {8, 7, true},
      {18, 17, true}, {0, 3, true}, {2, 4, true},
      {4, 0, false}, {0, 4, false}, {5, 2, false}, {5, 1, false}, {5, 0, false}, {6, 4, false},
      {3, 3, false}, {0, 0, false}, {7, 5, false},
  };
  for (const Case& c : cases) EXPECT_EQ(season::shoot_out_reachable(c.home, c.away), c.reachable) << c.home << "-" << c.away;
}

TEST(TieAudit, ASeasonsShootOutsConvertAsARealSidesDo) {
  auto season_of = [](const std::string& home, const std::string& away, int count) {
    TieLog log;
    int goals[2] = {0, 0};
    for (char k : home) goals[0] += k == 'x';
    for (char k : away) goals[1] += k == 'x';
    for (int i = 0; i < count; ++i)
      log.matches.push_back(match_of({TIE_RULE_PENALTIES, N, N, 1, 1, N, N, uint8_t(goals[0]), uint8_t(goals[1]), 4, 0},
                                     kicks_of(home, away)));
    return log;
  };
  // 7 of 10 kicks, 9 of 10 and every kick, each over a season's 120.
  EXPECT_TRUE(whats(season_of("xxxxo", "xxxoo", 12)).empty());
  EXPECT_EQ(whats(season_of("xxxxx", "xxxxo", 12)), std::vector<std::string>{"shoot_out_conversion"});
  // Too few kicks to judge.
  EXPECT_TRUE(whats(season_of("xxxxx", "xxxxo", 5)).empty());
  std::vector<std::string> lines, machine;
  season::ties_report(season_of("xxxxo", "xxxoo", 12), lines, machine);
  EXPECT_NE(std::find(machine.begin(), machine.end(), "shoot_outs engine 12 120 84 0 10 0 0 0"), machine.end());
  EXPECT_NE(std::find(machine.begin(), machine.end(), "shoot_out_score engine 4 3 12"), machine.end());
}
