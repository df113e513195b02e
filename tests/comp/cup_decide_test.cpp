// The deciding of played ties: one table of cases through the fixture store, then the
// statuses and outcome bytes, the prize money and the ranks.
#include <algorithm>

#include "cup_world.h"
#include "support/boxes.h"

namespace {
struct TIE_CASE {
  const char* name;
  int legs;
  int16_t rules, second_rules, third_rules;
  int replays;
  int round_total;  // 1: the tie is the whole cup; 2: its winner goes on to a final
  int8_t seed_a, seed_b;
  std::vector<CUP_SCORE> scores;  // the matches in date order
  int outcome;                          // 1 the last match's home side went through, 2 its away side
  int winner;                           // 0 team A, 1 team B, 2 both
  int8_t home_code, away_code;          // of the last match
  std::vector<int16_t> codes;           // every match's round code in date order
};

constexpr int16_t P = CUP_RULE_PENALTIES, S = CUP_RULE_SHOOT_OUT, L = CUP_RULE_LEGS, PTS = CUP_RULE_POINTS,
                  SEED = CUP_RULE_SEED_HOME, ET = CUP_RULE_EXTRA_TIME, AET = CUP_RULE_AWAY_GOALS_AET;
}  // namespace

class CupDecide : public CupWorld {};

TEST_F(CupDecide, TiesAreDecidedByTheirRules) {
  const std::vector<TIE_CASE> cases = {
      {"away goals 2-1 and 1-0", 2, 0, 0, 0, 0, 2, 0, 0, {{2, 1}, {1, 0}}, 1, 1, CUP_RESULT_AWAY_GOALS, 0, {13, 14}},
      {"1-1 twice, penalties", 2, P, 0, 0, 0, 2, 0, 0, {{1, 1}, {1, 1, 1, 1, 5, 4}}, 1, 1, CUP_RESULT_PENALTIES, 0,
       {13, 14}},
      {"1-1 twice, shoot-out", 2, S, 0, 0, 0, 2, 0, 0, {{1, 1}, {1, 1, 1, 1, 2, 3}}, 2, 0, 0, CUP_RESULT_SHOOT_OUT,
       {13, 14}},
      {"1-1 twice, a further match", 2, 0, 0, 0, 0, 2, 0, 0, {{1, 1}, {1, 1}, {1, 0}}, 1, 0, 0, 0, {13, 14, 15}},
      // The third match settles the tie whatever its round's rules (here only no away goals).
      {"1-1 twice, the further match on penalties", 2, 0, CUP_RULE_NO_AWAY_GOALS, 0, 1, 2, 0, 0,
       {{1, 1}, {1, 1}, {0, 0, 0, 0, 4, 3}}, 1, 0, CUP_RESULT_PENALTIES, 0, {13, 14, 11}},
      {"legs won 1-0 each, decider", 2, L, 0, 0, 0, 2, 0, 0, {{1, 0}, {1, 0}, {1, 0}}, 1, 0, CUP_RESULT_LEGS_WON,
       CUP_RESULT_LEADS, {13, 14, 15}},
      {"seed rule, equal seeds: penalties", 2, SEED, 0, 0, 0, 2, 3, 3, {{1, 1}, {1, 1, 1, 1, 3, 2}}, 1, 1,
       CUP_RESULT_PENALTIES, 0, {13, 14}},
      {"seed rule, A seeded higher", 2, SEED, 0, 0, 0, 2, 1, 4, {{1, 1}, {1, 1}}, 2, 0, 0, CUP_RESULT_SEED, {13, 14}},
      {"seed rule, B seeded higher", 2, SEED, 0, 0, 0, 2, 4, 1, {{1, 1}, {1, 1}}, 1, 1, CUP_RESULT_SEED, 0, {13, 14}},
      {"points, both legs to A", 2, PTS, 0, PTS, 0, 2, 0, 0, {{1, 0}, {0, 2}}, 2, 0, 0, -6, {13, 14}},
      {"points, a leg each, level decider to the seed", 2, PTS, 0, PTS, 0, 2, 1, 2, {{1, 0}, {2, 0}, {0, 0}}, 2, 0,
       -4, -4, {13, 14, 15}},
      {"extra-time goals of the second leg", 2, ET, 0, 0, 0, 2, 0, 0, {{1, 1}, {1, 1, 2, 1}}, 1, 1,
       CUP_RESULT_EXTRA_TIME, 0, {13, 14}},
      {"away goals counted after extra time", 2, ET | AET, 0, 0, 0, 2, 0, 0, {{0, 1}, {0, 1, 1, 2}}, 2, 0, 0,
       CUP_RESULT_AWAY_GOALS, {13, 14}},
      // Away goals count in extra time as they did at ninety minutes: 1-1 in it, 2-2 on the
      // night after 1-1, and the away side has scored two away to one.
      {"an away goal in extra time counts", 2, ET | P, 0, 0, 0, 2, 0, 0, {{1, 1}, {1, 1, 2, 2}}, 2, 0, 0,
       CUP_RESULT_AWAY_GOALS, {13, 14}},
      {"no away goals: level after extra time, penalties", 2, ET | P | CUP_RULE_NO_AWAY_GOALS, 0, 0, 0, 2, 0, 0,
       {{1, 1}, {1, 1, 2, 2, 4, 3}}, 1, 1, CUP_RESULT_PENALTIES, 0, {13, 14}},
      {"level penalties reported: a further match", 2, P, 0, 0, 0, 2, 0, 0, {{1, 1}, {1, 1, 1, 1, 3, 3}, {1, 0}}, 1,
       0, 0, 0, {13, 14, 15}},
      {"drawn one-round cup: both win", 1, 0, 0, 0, 0, 1, 0, 0, {{1, 1}}, 1, 2, 0, 0, {10}},
      {"replay won at the other ground", 1, 0, 0, 0, 1, 2, 0, 0, {{1, 1}, {2, 0}}, 1, 1, 0, 0, {10, 11}},
      {"third match level: the seed, reported", 1, 0, 0, 0, 2, 2, 2, 1, {{1, 1}, {1, 1}, {2, 2}}, 2, 1, 0, 0,
       {10, 11, 12}},
  };
  for (const TIE_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CUP_ROUND> table = {round(10, 1, 2, 0, 60, 80, static_cast<int8_t>(c.legs), 2)};
    table[0].match_rules = c.rules;
    table[0].second_match_rules = c.second_rules;
    table[0].third_match_rules = c.third_rules;
    table[0].replays_allowed = static_cast<int8_t>(c.replays);
    table[0].match_rules = static_cast<int16_t>(table[0].match_rules | CUP_RULE_FIXED);
    if (c.round_total == 2) table.push_back(round(150, 1, 1, 2, 100, 120));
    make_cup(table, 3);
    ASSERT_EQ(+cup->tree_result, 1);
    CUP_TIE* tie = cup->tie_at(0, 0);
    tie->team_a = 0;
    tie->team_b = 1;
    cup->cup_teams[0].seed = c.seed_a;
    cup->cup_teams[1].seed = c.seed_b;
    tie->state = CUP_TIE_HELD;
    ASSERT_EQ(cup->issue_tie(0, 0, 0), 1);
    BoxRecorder boxes;
    int answer = -99;
    std::vector<int16_t> codes;
    FIXTURE last{};
    for (const SCORE& s : c.scores) {
      std::vector<FIXTURE> all = all_cup_fixtures();
      const auto next = std::find_if(all.begin(), all.end(), [](const FIXTURE& f) { return !f.is_played(); });
      ASSERT_NE(next, all.end());
      codes.push_back(int16_t{next->round_code});
      FIXTURE played = *next;
      answer = play(*next, s);
      played.home_goals = static_cast<uint8_t>(s.home);
      played.away_goals = static_cast<uint8_t>(s.away);
      for (const FIXTURE& f : all_cup_fixtures())
        if (f.day == played.day && f.home_id == played.home_id && f.round_code == played.round_code) last = f;
    }
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(+last.home_outcome, c.home_code);
    EXPECT_EQ(+last.away_outcome, c.away_code);
    // No match is left over.
    for (const FIXTURE& f : all_cup_fixtures()) EXPECT_TRUE(f.is_played()) << f.round_code;
    if (c.winner == 2) {
      EXPECT_EQ(+cup->cup_teams[0].status, CUP_TEAM_WINNER);
      EXPECT_EQ(+cup->cup_teams[1].status, CUP_TEAM_WINNER);
      EXPECT_EQ(+cup->finished, 1);
    } else {
      EXPECT_EQ(c.outcome == 1 ? +last.home_id : +last.away_id, +cup->cup_teams[c.winner].club);
      const int loser = 1 - c.winner;
      EXPECT_EQ(+cup->cup_teams[loser].status, CUP_TEAM_OUT);
      const CUP_TIE* final_tie = cup->tie_at(1, 0);
      ASSERT_NE(final_tie, nullptr);
      EXPECT_TRUE(final_tie->team_a == c.winner || final_tie->team_b == c.winner);
    }
    // Only a third match left level, or level penalties, is reported, once.
    EXPECT_EQ(boxes.count(), std::string(c.name).find("reported") != std::string::npos ? 1u : 0u);
    for (const FIXTURE& f : all_cup_fixtures()) store->remove_fixture(&f);
    cup.reset();
  }
}
