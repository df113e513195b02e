#include "season_ties.h"

#include <algorithm>
#include <set>

#include "comp/comp.h"
#include "comp/cup.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "match/match_record.h"
#include "season_audit.h"
#include "season_log.h"

namespace season {

namespace {

constexpr int kToKicksEach = 5;
constexpr uint8_t kToKickScored = 7, kToKickMissed = 8;  // the stored events' kinds
// A season's shoot-outs are judged once they took this many kicks, against this band.
constexpr int kToConversionKicks = 100;
constexpr double kToConversionLow = 0.65, kToConversionHigh = 0.85;

std::string to_where(const FIXTURE& f) {
  const char* comp = f.comp_id >= 0 && f.comp_id < db_comp_count ? db_comps[f.comp_id].name : "-";
  auto club = [](int32_t c) { return c >= 0 && c < db_club_count ? std::string(db_clubs[c].long_name) : std::string("-"); };
  return printed("%s %d ", comp, +f.edition_year) + date_text(f.date()) + " " + club(f.home_id) + " v " + club(f.away_id);
}

std::string to_score(const FIXTURE& f) {
  std::string s = printed("%d-%d", f.home_goals, f.away_goals);
  if (f.has_extra_time()) s += printed(", %d-%d after extra time", f.home_goals_aet, f.away_goals_aet);
  if (f.home_penalties != FIXTURE_NO_RESULT) s += printed(", %d-%d on penalties", f.home_penalties, f.away_penalties);
  if (f.home_aggregate != FIXTURE_NO_RESULT) s += printed(", %d-%d on aggregate", f.home_aggregate, f.away_aggregate);
  return s;
}

// Kicked in turn: a shoot-out is over once a side cannot reach the other's goals with the
// kicks of its five it has left, or, past the five, once a pair of kicks differs.
bool to_over(const int goals[2], const int taken[2]) {
  if (taken[0] < kToKicksEach || taken[1] < kToKicksEach)
    return goals[0] + (kToKicksEach - taken[0]) < goals[1] || goals[1] + (kToKicksEach - taken[1]) < goals[0];
  return taken[0] == taken[1] && goals[0] != goals[1];
}

// Every score the five kicks a side can end with, from either side kicking first.
void to_walk(int goals[2], int taken[2], int side, std::set<std::pair<int, int>>& out) {
  if (to_over(goals, taken)) {
    out.insert({goals[0], goals[1]});
    return;
  }
  if (taken[side] >= kToKicksEach) return;  // level after the five: sudden death, below
  for (int in = 0; in < 2; ++in) {
    goals[side] += in;
    ++taken[side];
    to_walk(goals, taken, 1 - side, out);
    --taken[side];
    goals[side] -= in;
  }
}

const std::set<std::pair<int, int>>& to_within_five() {
  static const std::set<std::pair<int, int>> scores = [] {
    std::set<std::pair<int, int>> out;
    for (int first = 0; first < 2; ++first) {
      int goals[2] = {0, 0}, taken[2] = {0, 0};
      to_walk(goals, taken, first, out);
    }
    return out;
  }();
  return scores;
}

// The kicks as listed: each side in turn, ending on the kick that decided it, with the
// fixture's score.
bool to_kicked_in_turn(const TieLog::Match& m) {
  int goals[2] = {0, 0}, taken[2] = {0, 0};
  for (std::size_t k = 0; k < m.kicks.size(); ++k) {
    const auto [side, in] = m.kicks[k];
    if (k > 0 && side == m.kicks[k - 1].first) return false;
    if (to_over(goals, taken)) return false;  // a kick after the end
    goals[side] += in ? 1 : 0;
    ++taken[side];
  }
  return to_over(goals, taken) && goals[0] == m.fixture.home_penalties && goals[1] == m.fixture.away_penalties;
}

// What the laws give a match of a tie: who is ahead after ninety minutes or after extra
// time, with each side's away goals where the rules count them then.
struct ToTie {
  bool second_leg = false;
  int home_first = 0, away_first = 0;  // the first leg's goals of this match's sides
  int16_t rules = 0;
  // Ahead on the aggregate (or the score), or level and ahead on away goals: 1 home, 2 away.
  int ahead(int home, int away, bool after_extra_time, bool* on_away_goals = nullptr) const {
    if (on_away_goals) *on_away_goals = false;
    const int home_total = home + home_first, away_total = away + away_first;
    if (home_total != away_total) return home_total > away_total ? 1 : 2;
    if (!second_leg || (rules & TIE_RULE_NO_AWAY_GOALS)) return 0;
    if ((rules & TIE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME) && !after_extra_time) return 0;
    // The home side scored its away goals in the first leg, the away side in this match.
    const int home_away_goals = home_first, away_away_goals = away;
    if (home_away_goals == away_away_goals) return 0;
    if (on_away_goals) *on_away_goals = true;
    return home_away_goals > away_away_goals ? 1 : 2;
  }
};

// The figures of one match path.
struct ToFigures {
  int32_t single = 0, single_extra = 0, single_shoot_outs = 0;
  int32_t second_legs = 0, away_goals_90 = 0, second_extra = 0, away_goals_extra = 0, second_shoot_outs = 0;
  int32_t shoot_outs = 0, kicks = 0, scored = 0, sudden_deaths = 0, longest = 0, unlisted = 0;
  int32_t run_up_kicks = 0, run_up_scored = 0;  // shoot-outs of the run-up kind
  std::map<std::pair<int, int>, int32_t> shapes;  // winner's, loser's
};

void to_count(const TieLog& log, ToFigures figures[2]) {
  for (const TieLog::Match& m : log.matches) {
    const FIXTURE& f = m.fixture;
    ToFigures& t = figures[m.quick ? 1 : 0];
    const bool second = f.home_aggregate != FIXTURE_NO_RESULT;
    const bool extra = f.has_extra_time();
    const bool shoot_out = f.home_penalties != FIXTURE_NO_RESULT;
    if (second) {
      ++t.second_legs;
      const ToTie tie{true, f.home_aggregate - (extra ? f.home_goals_aet : f.home_goals),
                      f.away_aggregate - (extra ? f.away_goals_aet : f.away_goals), f.tie_rules};
      bool on_away = false;
      if (!extra && tie.ahead(f.home_goals, f.away_goals, false, &on_away) && on_away) ++t.away_goals_90;
      if (extra && tie.ahead(f.home_goals_aet, f.away_goals_aet, true, &on_away) && on_away) ++t.away_goals_extra;
      t.second_extra += extra;
      t.second_shoot_outs += shoot_out;
    } else if (f.tie_rules & (TIE_RULE_EXTRA_TIME | TIE_RULE_PENALTIES | TIE_RULE_SHOOT_OUT)) {
      ++t.single;
      t.single_extra += extra;
      t.single_shoot_outs += shoot_out;
    }
    if (!shoot_out) continue;
    ++t.shoot_outs;
    const int hi = std::max(f.home_penalties, f.away_penalties), lo = std::min(f.home_penalties, f.away_penalties);
    ++t.shapes[{hi, lo}];
    if (m.kicks.empty() || !m.complete) {
      ++t.unlisted;
      continue;
    }
    int taken[2] = {0, 0}, in = 0;
    for (const auto& [side, scored] : m.kicks) {
      ++taken[side];
      in += scored ? 1 : 0;
    }
    const bool run_up = !(f.tie_rules & TIE_RULE_PENALTIES);
    (run_up ? t.run_up_kicks : t.kicks) += taken[0] + taken[1];
    (run_up ? t.run_up_scored : t.scored) += in;
    t.sudden_deaths += taken[0] > kToKicksEach;
    t.longest = std::max<int32_t>(t.longest, taken[0] + taken[1]);
  }
}

const char* to_path(int quick) { return quick ? "quick" : "engine"; }

// The knock-out the fixture is a match of (the competition or its stage), if it is one:
// the legs of its round codes are a cup's; a league's codes count its matchdays.
bool to_knock_out(const FIXTURE& f) {
  COMP* comp = comp_object(f.comp_id);
  if (comp && f.stage >= 0) comp = comp->stages && f.stage < comp->stage_capacity ? comp->stages[f.stage] : nullptr;
  return dynamic_cast<CUP*>(comp) != nullptr;
}

}  // namespace

bool shoot_out_reachable(int home, int away) {
  // Past the five, a shoot-out ends on the first pair that differs: by one, from any level.
  if (home - away == 1 || away - home == 1) return true;
  return to_within_five().count({home, away}) > 0;
}

void TieLog::note_match(const FIXTURE& f, const MATCH_RECORD* record) {
  if (f.comp_id < 0) return;
  const bool decisive = (f.tie_rules & (TIE_RULE_EXTRA_TIME | TIE_RULE_PENALTIES | TIE_RULE_SHOOT_OUT)) != 0;
  if (!decisive && f.home_aggregate == FIXTURE_NO_RESULT && !f.has_extra_time() && f.home_penalties == FIXTURE_NO_RESULT)
    return;
  Match m;
  m.fixture = f;
  m.quick = record && record->quick;
  m.knock_out = to_knock_out(f);
  int listed = 0;
  for (int i = 0; record && i < RECORD_EVENTS && record->events[i].kind != 255; ++i, ++listed) {
    const MATCH_RECORD_EVENT& e = record->events[i];
    if (e.kind == kToKickScored || e.kind == kToKickMissed) m.kicks.push_back({e.side & 1, e.kind == kToKickScored});
  }
  int goals[2] = {0, 0};
  for (const auto& [side, in] : m.kicks) goals[side] += in ? 1 : 0;
  // A full list may have lost the last kicks, and so may the match's own store of events.
  m.room = record && listed < RECORD_EVENTS;
  m.told = listed > 0;
  m.complete = m.room && goals[0] == f.home_penalties && goals[1] == f.away_penalties;
  matches.push_back(std::move(m));
}

void audit_ties(const TieLog& log, std::size_t& checked, std::vector<AuditFault>& out) {
  for (; checked < log.matches.size(); ++checked) {
    const TieLog::Match& m = log.matches[checked];
    const FIXTURE& f = m.fixture;
    const std::string where = to_where(f) + " (" + to_path(m.quick) + ")";
    const std::string score = to_score(f);
    const int16_t rules = f.tie_rules;
    const bool extra = f.has_extra_time();
    const bool shoot_out = f.home_penalties != FIXTURE_NO_RESULT;
    const bool extra_rule = rules & TIE_RULE_EXTRA_TIME;
    const bool shoot_out_rule = rules & (TIE_RULE_PENALTIES | TIE_RULE_SHOOT_OUT);
    auto broken = [&](const char* what, const char* why) { out.push_back({what, where, score + ": " + why}); };

    ToTie tie{f.home_aggregate != FIXTURE_NO_RESULT, 0, 0, rules};
    if (tie.second_leg) {
      tie.home_first = f.home_aggregate - (extra ? f.home_goals_aet : f.home_goals);
      tie.away_first = f.away_aggregate - (extra ? f.away_goals_aet : f.away_goals);
      if (tie.home_first < 0 || tie.away_first < 0) {
        broken("tie_aggregate", "the aggregate is below the match's own goals");
        continue;
      }
    }
    const bool named_round = f.round_code >= 0 && f.round_code < ROUND_FIRST_NAMED_STAGE;
    // A first leg ends at ninety minutes; under the legs or the points rule each leg is a
    // game of its own.
    if (m.knock_out && named_round && f.round_code % 10 == ROUND_DIGIT_FIRST_LEG &&
        !(rules & (CUP_RULE_LEGS | CUP_RULE_POINTS))) {
      if (extra || shoot_out) broken("tie_first_leg", "a first leg ends at ninety minutes, level or not");
      continue;
    }
    bool on_away_goals = false;
    const int ahead_90 = tie.ahead(f.home_goals, f.away_goals, false, &on_away_goals);
    if (ahead_90 != 0) {
      if (extra) broken("tie_extra_time", on_away_goals ? "away goals had decided the tie at ninety minutes"
                                                        : "the score had decided it at ninety minutes");
      else if (shoot_out) broken("tie_shoot_out", "decided at ninety minutes, then a shoot-out");
    } else if (extra_rule) {
      if (!extra) {
        broken("tie_extra_time", "level on both at ninety minutes, and no extra time");
      } else {
        const int ahead_120 = tie.ahead(f.home_goals_aet, f.away_goals_aet, true, &on_away_goals);
        if (ahead_120 != 0 && shoot_out)
          broken("tie_shoot_out", on_away_goals ? "away goals had decided the tie after extra time"
                                                : "decided in extra time, then a shoot-out");
        if (ahead_120 == 0 && shoot_out_rule && !shoot_out)
          broken("tie_shoot_out", "level on both after extra time, and no shoot-out");
      }
    } else {
      if (extra) broken("tie_extra_time", "extra time under rules without it");
      if (shoot_out_rule && !shoot_out) broken("tie_shoot_out", "level on both at ninety minutes, and no shoot-out");
    }
    if (shoot_out && !shoot_out_rule) broken("tie_shoot_out", "a shoot-out under rules without one");
    // A tie through on away goals carries the code that says so.
    const int ahead = extra ? tie.ahead(f.home_goals_aet, f.away_goals_aet, true, &on_away_goals) : ahead_90;
    constexpr int16_t kToOwnWay = CUP_RULE_LEGS | CUP_RULE_POINTS | CUP_RULE_SEED_HOME | CUP_RULE_SEED_AWAY;
    if (tie.second_leg && ahead != 0 && on_away_goals && !(rules & kToOwnWay) &&
        (ahead == 1 ? f.home_outcome : f.away_outcome) != CUP_RESULT_AWAY_GOALS)
      broken("tie_away_goals_code", "through on away goals without the code that tells it");

    if (!shoot_out) continue;
    if (!shoot_out_reachable(f.home_penalties, f.away_penalties))
      broken("shoot_out_score", "no shoot-out kicked in turn ends so");
    if (m.complete && !to_kicked_in_turn(m)) broken("shoot_out_order", "the kicks were not taken in turn to the end");
    if (m.kicks.empty() && m.room && m.told) broken("shoot_out_unlisted", "the match's events list none of its kicks");
  }
}

void audit_shoot_out_conversion(const TieLog& log, std::vector<AuditFault>& out) {
  ToFigures figures[2];
  to_count(log, figures);
  for (int quick = 0; quick < 2; ++quick) {
    const ToFigures& t = figures[quick];
    if (t.kicks < kToConversionKicks) continue;
    const double rate = double(t.scored) / double(t.kicks);
    if (rate < kToConversionLow || rate > kToConversionHigh)
      out.push_back({"shoot_out_conversion", printed("the %s's shoot-outs", to_path(quick)),
                     printed("%d of %d kicks in (%.3f), not within %.2f..%.2f", t.scored, t.kicks, rate,
                             kToConversionLow, kToConversionHigh)});
  }
}

void ties_report(const TieLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  ToFigures figures[2];
  to_count(log, figures);
  for (int quick = 0; quick < 2; ++quick) {
    const ToFigures& t = figures[quick];
    const char* path = to_path(quick);
    lines.push_back(printed("  %s: %d second legs (%d decided on away goals at ninety minutes, %d to extra time, %d of "
                            "them on away goals after it, %d to a shoot-out); %d single matches that needed a winner "
                            "(%d to extra time, %d to a shoot-out)",
                            path, t.second_legs, t.away_goals_90, t.second_extra, t.away_goals_extra,
                            t.second_shoot_outs, t.single, t.single_extra, t.single_shoot_outs));
    std::string shapes;
    for (const auto& [shape, n] : t.shapes) shapes += printed(" %d-%d x%d", shape.first, shape.second, n);
    lines.push_back(printed("  %s: %d shoot-outs, %d of %d kicks in (%.3f), %d to sudden death, longest %d kicks, "
                            "%d unlisted; run-up kicks %d of %d; scores:",
                            path, t.shoot_outs, t.scored, t.kicks, t.kicks ? double(t.scored) / t.kicks : 0.0,
                            t.sudden_deaths, t.longest, t.unlisted, t.run_up_scored, t.run_up_kicks) +
                    shapes);
    machine.push_back(printed("ties %s %d %d %d %d %d %d %d %d", path, t.second_legs, t.away_goals_90, t.second_extra,
                              t.away_goals_extra, t.second_shoot_outs, t.single, t.single_extra, t.single_shoot_outs));
    machine.push_back(printed("shoot_outs %s %d %d %d %d %d %d %d %d", path, t.shoot_outs, t.kicks, t.scored,
                              t.sudden_deaths, t.longest, t.unlisted, t.run_up_kicks, t.run_up_scored));
    for (const auto& [shape, n] : t.shapes)
      machine.push_back(printed("shoot_out_score %s %d %d %d", path, shape.first, shape.second, n));
  }
}

}  // namespace season
