/*
 * Turns a fixture and its goals so far into the score of the tie, and decides from that who leads
 * and what follows. tie_score_of builds the TIE_SCORE; the two tie_after functions pass it to
 * tie_lead and, when nobody leads, pick extra time, a shoot-out or full time from the rule bits.
 * Nothing is kept between calls, so the caller passes the current score each time.
 */
#include "comp/tie_end.h"

#include "comp/cup.h"

TIE_SCORE tie_score_of(const FIXTURE& f, int home, int away) {
  TIE_SCORE s;
  s.rules = f.tie_rules;
  s.second_leg = f.home_aggregate != FIXTURE_NO_RESULT;
  if (s.second_leg) {
    s.home_first_leg = f.home_aggregate;
    s.away_first_leg = f.away_aggregate;
  }
  s.home = home;
  s.away = away;
  const bool named_round = f.round_code >= 0 && f.round_code < ROUND_FIRST_NAMED_STAGE;
  s.first_leg = !s.second_leg && named_round && f.round_code % 10 == ROUND_DIGIT_FIRST_LEG &&
                !(f.tie_rules & (CUP_RULE_LEGS | CUP_RULE_POINTS));
  return s;
}

bool tie_away_goals_count(int16_t rules, bool after_extra_time) {
  if (rules & TIE_RULE_NO_AWAY_GOALS) return false;
  return after_extra_time || !(rules & TIE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME);
}

TIE_LEAD tie_lead(const TIE_SCORE& s, bool after_extra_time) {
  const int home = s.home + (s.second_leg ? s.home_first_leg : 0);
  const int away = s.away + (s.second_leg ? s.away_first_leg : 0);
  // A home side that lost 1-2 away and now leads 1-0 is level at 2-2; where away goals count, its
  // 1 beats the visitors' 0.
  if (home != away) return {home > away ? 1 : 2, false};
  // The home side's away goals are its first-leg goals; the away side's are this match's.
  if (s.second_leg && tie_away_goals_count(s.rules, after_extra_time) && s.home_first_leg != s.away)
    return {s.home_first_leg > s.away ? 1 : 2, true};
  return {};
}

namespace {
TIE_NEXT tie_after_level(int16_t rules) {
  return (rules & (TIE_RULE_PENALTIES | TIE_RULE_SHOOT_OUT)) ? TIE_NEXT::SHOOT_OUT : TIE_NEXT::FULL_TIME;
}
}  // namespace

TIE_NEXT tie_after_normal_time(const TIE_SCORE& s) {
  if (s.first_leg || tie_lead(s, false).side != 0) return TIE_NEXT::FULL_TIME;
  if (s.rules & TIE_RULE_EXTRA_TIME) return TIE_NEXT::EXTRA_TIME;
  return tie_after_level(s.rules);
}

TIE_NEXT tie_after_extra_time(const TIE_SCORE& s) {
  if (tie_lead(s, true).side != 0) return TIE_NEXT::FULL_TIME;
  return tie_after_level(s.rules);
}

bool shoot_out_decided(const int goals[2], const int taken[2]) {
  // Once both sides have taken five, the result stands only on equal kicks, so the second kicker
  // gets its reply.
  if (taken[0] >= SHOOT_OUT_KICKS_EACH && taken[1] >= SHOOT_OUT_KICKS_EACH)
    return taken[0] == taken[1] && goals[0] != goals[1];
  // Within the five: a side that cannot catch up even scoring every kick it has left.
  for (int side = 0; side < 2; ++side)
    if (goals[side] + SHOOT_OUT_KICKS_EACH - taken[side] < goals[1 - side]) return true;
  return false;
}
