// Deciding a played cup fixture: replays, two legs, deciders, extra time, penalties, the
// seeds and the points rule; the winners move on and the prize money is paid.
#include <cstdio>
#include <cstring>
#include <utility>

#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/round_names.h"
#include "comp/tie_end.h"
#include "database/database.h"
#include "platform/failure.h"
#include "platform/message_buffer.h"
#include "state/game_globals.h"

namespace {
// Each played fixture enters through process_fixture, which finds its round and tie, stores the
// score in the tie's next match slot and asks two_leg_outcome or single_match_outcome who won. A
// first leg passes its score or codes on to the second, a drawn or level tie normally gets a
// further match, and a won tie goes to settle_winner. That method fills the winner's place in the
// next tie, updates statuses and progress, pays the prizes and may issue the next tie late. The
// tie's extra_matches and first_leg_played together give the match slot, so they must change only
// when a match is added or a first leg is settled. The outcome fields of the fixture carry leg
// wins or points from one match of a tie to the next.
constexpr const char* kSource = "Cup";

// Home side leads (1), away side leads (2) or level (0) on goals, then extra time, then
// penalties; an unplayed pair counts as level.
int leading_side(uint8_t home, uint8_t away, uint8_t home_aet, uint8_t away_aet, uint8_t home_pen,
                 uint8_t away_pen) {
  if (home != away && home != FIXTURE_NO_RESULT) return home > away ? 1 : 2;
  if (home_aet != FIXTURE_NO_RESULT && away_aet != FIXTURE_NO_RESULT && home_aet != away_aet)
    return home_aet > away_aet ? 1 : 2;
  if (home_pen != FIXTURE_NO_RESULT && away_pen != FIXTURE_NO_RESULT && home_pen != away_pen)
    return home_pen > away_pen ? 1 : 2;
  return 0;
}
int leading_side(const FIXTURE& f) {
  return leading_side(f.home_goals, f.away_goals, f.home_goals_aet, f.away_goals_aet, f.home_penalties,
                      f.away_penalties);
}
// The bytes follow the order of the fixture's fields from home_goals on: 0 and 1 are the goals, 4
// and 5 the score after extra time, 6 and 7 the penalties.
int leading_side(const CUP_MATCH_RESULT& m) {
  return leading_side(m.bytes[0], m.bytes[1], m.bytes[4], m.bytes[5], m.bytes[6], m.bytes[7]);
}

// The points rule's counters: a win lowers the winner's by 3, a draw both by 1.
void count_points(FIXTURE* f, int lead) {
  // The counters run downwards, so the lower one is the better: a win and a draw leave -4 against
  // -1.
  if (lead == 0) {
    f->home_outcome = static_cast<int8_t>(f->home_outcome - 1);
    f->away_outcome = static_cast<int8_t>(f->away_outcome - 1);
    return;
  }
  int8_t& code = lead == 1 ? f->home_outcome : f->away_outcome;
  code = static_cast<int8_t>(code - 3);
}

// Copies raw bytes from home_goals onwards, so the result fields of FIXTURE must stay adjacent and
// in this order; leading_side and two_leg_outcome read them by position.
void copy_result(CUP_MATCH_RESULT* to, const FIXTURE& f) { std::memcpy(to->bytes, &f.home_goals, sizeof to->bytes); }

// Relies on the same adjacent layout: ten bytes from home_goals on become unplayed, so a copied
// fixture doesn't carry the old score into the next match.
void clear_result(FIXTURE* f) { std::memset(&f->home_goals, FIXTURE_NO_RESULT, 10); }

void report_equal_penalties(const FIXTURE& f) {
  char text[120];
  std::snprintf(text, sizeof text, "Gls:%d - %d, Aet:%d - %d, Pen:%d - %d", f.home_goals, f.away_goals,
                f.home_goals_aet, f.away_goals_aet, f.home_penalties, f.away_penalties);
  report_failure(kSource, __LINE__, text);
}

// A fixture stores a day of the year and a year, so the sum goes through DATE to roll over
// correctly when seven days from late December end in January.
void add_days(FIXTURE* f, int days) {
  const DATE d = f->date().add_days(static_cast<int16_t>(days));
  f->day = static_cast<int16_t>(d.get_day_of_year());
  f->year = static_cast<int16_t>(d.get_year());
}

// Weekdays count from 0 for Monday, so 5 and 6 are Saturday and Sunday and take slot 1; other days
// take slot 2.
int8_t slot_for_weekday(const DATE& d) {
  const int w = d.get_weekday();
  return static_cast<int8_t>(w == 5 || w == 6 ? 1 : 2);
}

// Does nothing without a club, a finance table or an amount, so callers can pass the result of
// team_club or fixture->home() unchecked.
void pay(const CLUB* club, int32_t amount) {
  if (!club || !finance || amount == 0) return;
  if (CLUB_FINANCE* f = finance->get_club_finance(club)) f->add_prize_money(amount);
}
}  // namespace

// Answers the index of the tie within its round, or -1. The round is matched by its round_index
// field, which need not equal its place in the table.
int CUP::find_tie_of_fixture(const FIXTURE* f) {
  if (!f || !rounds) return -1;
  for (int r = 0; r < round_count; ++r) {
    if (rounds[r].round_index != f->round_index) continue;
    for (int t = 0; t < rounds[r].tie_count && tie_table && tie_table[r]; ++t) {
      const CLUB* a = team_club(tie_table[r][t].team_a);
      const CLUB* b = team_club(tie_table[r][t].team_b);
      // Testing the home club against both places is enough: replays and second legs swap the
      // sides, so the home club may be team_a or team_b.
      if ((a && a->id == f->home_id) || (b && b->id == f->home_id)) return t;
    }
    return -1;
  }
  return -1;
}

// The edition is over once no entrant has the status CUP_TEAM_IN. Callers must therefore write the
// statuses of a final before asking, and with several finals only the last one settled makes this
// true.
bool CUP::all_entrants_placed() const {
  const int total = entrant_total();
  for (int i = 0; i < total && i < team_count; ++i)
    if (cup_teams[i].status == CUP_TEAM_IN) return false;
  return true;
}

// Tries goals, extra time, penalties and then the points counters, and writes the deciding code on
// the winner's side. It also settles the third match of a two-legged round.
int CUP::single_match_outcome(FIXTURE* f) {
  if (!f) return -1;
  const int16_t rules = f->tie_rules;
  const bool points = rules & CUP_RULE_POINTS;
  // A decider under the legs rule is reached with one leg each, so both sides start as leading and
  // the winner's code is then raised to CUP_RESULT_LEGS_WON.
  if (rules & CUP_RULE_LEGS) f->home_outcome = f->away_outcome = CUP_RESULT_LEADS;
  auto code_of = [&](int side) -> int8_t& { return side == 1 ? f->home_outcome : f->away_outcome; };
  if (f->home_goals != f->away_goals) {
    const int side = f->home_goals > f->away_goals ? 1 : 2;
    int8_t& code = code_of(side);
    if (code == CUP_RESULT_LEADS) code = CUP_RESULT_LEGS_WON;
    // The winner of the match goes through whatever the counters say; the counter is lowered only
    // to keep the record complete.
    if (points) code = static_cast<int8_t>(code - 3);
    return side;
  }
  // Writes the code of a win after the ninety minutes. Leg wins and points take precedence over
  // the plain code, and a golden goal already recorded by the match engine is kept.
  auto decided = [&](int side, int8_t plain) {
    int8_t& code = code_of(side);
    if (code == CUP_RESULT_LEADS)
      code = CUP_RESULT_LEGS_WON;
    else if (points)
      code = static_cast<int8_t>(code - 3);
    else if (code != CUP_RESULT_GOLDEN_GOAL)
      code = plain;
    return side;
  };
  if ((rules & CUP_RULE_EXTRA_TIME) && f->has_extra_time() && f->away_goals_aet != FIXTURE_NO_RESULT &&
      f->home_goals_aet != f->away_goals_aet)
    return decided(f->home_goals_aet > f->away_goals_aet ? 1 : 2, CUP_RESULT_EXTRA_TIME);
  if ((rules & (CUP_RULE_PENALTIES | CUP_RULE_SHOOT_OUT)) && f->home_penalties != FIXTURE_NO_RESULT &&
      f->away_penalties != FIXTURE_NO_RESULT) {
    if (f->home_penalties != f->away_penalties)
      return decided(f->home_penalties > f->away_penalties ? 1 : 2,
                     (rules & CUP_RULE_PENALTIES) ? CUP_RESULT_PENALTIES : CUP_RESULT_SHOOT_OUT);
    // Equal penalties are reported and then treated as a draw, so the points rule or a further
    // match can still follow.
    report_equal_penalties(*f);
  }
  if (!points) return CUP_DRAWN;
  // A drawn points decider is settled by the counters: -4 and -1 become -5 and -2, and the side at
  // -5 goes through.
  f->home_outcome = static_cast<int8_t>(f->home_outcome - 1);
  f->away_outcome = static_cast<int8_t>(f->away_outcome - 1);
  if (f->home_outcome != f->away_outcome) return f->home_outcome < f->away_outcome ? 1 : 2;
  const CUP_TEAM* home = find_cup_team(f->home_id);
  const CUP_TEAM* away = find_cup_team(f->away_id);
  // With equal counters the lower seed value wins. Equal seeds, or a team that isn't found, send
  // the away side through.
  return home && away && home->seed < away->seed ? 1 : 2;
}

// The caller must have stored the current score in the tie first, because the second leg is read
// from matches[1]. Answers refer to the sides of the fixture given: in the second leg the home
// side is the first leg's away side.
int CUP::two_leg_outcome(CUP_TIE* t, FIXTURE* f) {
  if (!t || !f) return -1;
  const int16_t rules = f->tie_rules;
  if (!t->first_leg_played) {
    const int lead = leading_side(*f);
    if (rules & CUP_RULE_LEGS) {
      (lead == 1 ? f->home_outcome : f->away_outcome) = CUP_RESULT_LEADS;
    } else if (rules & CUP_RULE_POINTS) {
      count_points(f, lead);
    }
    return CUP_FIRST_LEG;
  }
  // In the names below, a is the home side of the first leg and b its away side, so b is at home
  // in g2.
  const CUP_MATCH_RESULT& g1 = t->matches[0];
  const CUP_MATCH_RESULT& g2 = t->matches[1];
  if (rules & CUP_RULE_LEGS) {
    const bool a_won_first = leading_side(g1) == 1;
    const bool b_won_second = leading_side(g2) == 1;
    // Equal flags mean one leg each: either both home sides won, or both lost. The tie is then
    // level and needs a decider.
    if (a_won_first == b_won_second) {
      f->home_outcome = f->away_outcome = CUP_RESULT_LEADS;
      return CUP_LEVEL;
    }
    if (a_won_first) {
      f->away_outcome = CUP_RESULT_LEGS_WON;
      return CUP_AWAY_WON;
    }
    f->home_outcome = CUP_RESULT_LEGS_WON;
    return CUP_HOME_WON;
  }
  if (rules & CUP_RULE_POINTS) {
    // The counters already hold the first leg, handed over with the sides swapped by
    // process_fixture.
    count_points(f, leading_side(*f));
    // Only two wins get below -5, at -3 - 3 = -6. A win and a draw give -4, which is still level
    // and leads to a third match.
    if (f->home_outcome < -5) return CUP_HOME_WON;
    if (f->away_outcome < -5) return CUP_AWAY_WON;
    return CUP_LEVEL;
  }
  // Each total adds one home and one away score. With 2-1 and then 1-0 to the other side, a has 2
  // + 0 and b has 1 + 1, so the tie is level.
  const int a_total = g1.bytes[0] + g2.bytes[1], b_total = g1.bytes[1] + g2.bytes[0];
  if (a_total > b_total) return CUP_AWAY_WON;
  if (b_total > a_total) return CUP_HOME_WON;
  // The seed rules come before extra time and penalties, so a level aggregate under them ends
  // here. prepare_second_leg chooses which of the two flags the fixture carries.
  if (rules & CUP_RULE_SEED_HOME) {
    f->home_outcome = CUP_RESULT_SEED;
    return CUP_HOME_WON;
  }
  if (rules & CUP_RULE_SEED_AWAY) {
    f->away_outcome = CUP_RESULT_SEED;
    return CUP_AWAY_WON;
  }
  // Extra time, then away goals where the rules count them at the point the match ended.
  const bool extra = (rules & CUP_RULE_EXTRA_TIME) && f->has_extra_time() && f->away_goals_aet != FIXTURE_NO_RESULT;
  // The first leg is turned round to match the second leg's sides, hence bytes[1] before bytes[0].
  // The score after extra time replaces the ninety-minute score and isn't added to it.
  const TIE_SCORE score{rules, true, g1.bytes[1], g1.bytes[0], extra ? f->home_goals_aet : g2.bytes[0],
                        extra ? f->away_goals_aet : g2.bytes[1]};
  if (const TIE_LEAD lead = tie_lead(score, extra); lead.side != 0) {
    (lead.side == 1 ? f->home_outcome : f->away_outcome) =
        lead.on_away_goals ? CUP_RESULT_AWAY_GOALS : CUP_RESULT_EXTRA_TIME;
    return lead.side == 1 ? CUP_HOME_WON : CUP_AWAY_WON;
  }
  if (rules & (CUP_RULE_PENALTIES | CUP_RULE_SHOOT_OUT)) {
    const int8_t code = (rules & CUP_RULE_PENALTIES) ? CUP_RESULT_PENALTIES : CUP_RESULT_SHOOT_OUT;
    if (f->home_penalties != FIXTURE_NO_RESULT && f->away_penalties != FIXTURE_NO_RESULT) {
      if (f->home_penalties > f->away_penalties) {
        f->home_outcome = code;
        return CUP_HOME_WON;
      }
      if (f->away_penalties > f->home_penalties) {
        f->away_outcome = code;
        return CUP_AWAY_WON;
      }
      // The report doesn't decide the tie: it stays level, and process_fixture then arranges a
      // third match.
      report_equal_penalties(*f);
    }
  }
  return CUP_LEVEL;
}

// Adds the round's second-match rules and turns the seed rule into the side it favours. It takes
// team_a as the first leg's home side, and so as the away side here.
void CUP::prepare_second_leg(FIXTURE* s, const CUP_TIE* t) {
  if (!s || !t || !rounds) return;
  int r = -1;
  for (int k = 0; k < round_count && r < 0; ++k)
    if (rounds[k].round_index == s->round_index) r = k;
  if (r < 0) return;
  int rules = s->tie_rules | rounds[r].second_match_rules;
  if (rules & CUP_RULE_SEED_HOME) {
    const CUP_TEAM* a = t->team_a >= 0 && t->team_a < team_count ? &cup_teams[t->team_a] : nullptr;
    const CUP_TEAM* b = t->team_b >= 0 && t->team_b < team_count ? &cup_teams[t->team_b] : nullptr;
    // The lower seed value is favoured. Seeds 2 for team_a and 5 for team_b select the away side;
    // the reverse leaves CUP_RULE_SEED_HOME standing. Equal seeds can't decide, so penalties
    // replace the rule.
    if (a && b && a->seed < b->seed)
      rules = (rules & ~CUP_RULE_SEED_HOME) | CUP_RULE_SEED_AWAY;
    else if (a && b && a->seed == b->seed)
      rules = (rules & ~CUP_RULE_SEED_HOME) | CUP_RULE_PENALTIES;
  }
  s->tie_rules = static_cast<int16_t>(rules);
}

// Reads the team's status to choose the places it reports, so the status must be updated before
// this call.
void CUP::set_team_progress(int team, int r) {
  if (!cup_teams || !rounds || team < 0 || team >= team_count || r < 0 || r >= round_count) return;
  const CLUB* club = team_club(team);
  const uint8_t status = cup_teams[team].status;
  const int n = round_count;
  auto put = [&](int a, int b, int c) {
    set_team_outcome(club, parent_stage, static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c));
  };
  const int base = rounds[r].position_base;
  const int next_base = r + 1 < n ? rounds[r + 1].position_base : base;
  // With a third-place match as the last round, the final is the round before it and the
  // semi-finals are two before it; the indexes below depend on that order.
  if (rounds[n - 1].round_code == ROUND_THIRD_PLACE) {
    if (r == n - 2) {
      if (status == CUP_TEAM_WINNER) put(1, 1, 1);
      if (status == CUP_TEAM_RUNNER_UP) put(2, 2, 2);
    } else if (r == n - 1) {
      if (status == CUP_TEAM_THIRD) put(3, 3, 3);
      if (status == CUP_TEAM_FOURTH) put(4, 4, 4);
    } else if (status != CUP_TEAM_IN) {
      put(base, base, base);
    } else if (r == n - 3) {
      // After a semi-final the loser is still in as well, since it goes on to the third-place
      // match, and fourth is the lowest place either team can take.
      put(4, 1, 4);
    } else {
      put(next_base, 1, next_base);
    }
    return;
  }
  // Runners-up rank below all the winners of the last round: one final gives place 2, three finals
  // give place 4.
  const int t = rounds[n - 1].tie_count + 1;
  if (r == n - 1) {
    if (status == CUP_TEAM_WINNER) put(1, 1, 1);
    if (status == CUP_TEAM_RUNNER_UP) put(t, t, t);
  } else if (status != CUP_TEAM_IN) {
    put(base, base, base);
  } else if (r == n - 2) {
    put(t, 1, t);
  } else {
    put(next_base, 1, next_base);
  }
}

// A winner_prize of -1 means a share of the pot, and the loser's -1 is worked out from that same
// share. The winner's status must be set before the call, as it goes into the prize news.
void CUP::pay_tie_prizes(int winner, int loser, int r, const FIXTURE* f) {
  if (!rounds || r < 0 || r >= round_count) return;
  int32_t w = rounds[r].winner_prize, l = rounds[r].loser_prize;
  if (w == -1) {
    const int left = round_count - r;
    const int ties = rounds[r].tie_count;
    // The pot is split over the rounds left, this one included, and then over the round's ties.
    // With 1,200,000 in the pot, two rounds left and two ties the share is 300,000; a loser's -1
    // divides it into 225,000 and 75,000.
    w = left > 0 && ties > 0 ? prize_pot / left / ties : 0;
    if (l == -1) {
      const int32_t pot_share = w;
      l = pot_share / 4;
      w = 3 * pot_share / 4;
    }
  }
  // The winner of a final doesn't go on to a third-place match, so that round isn't named as its
  // next; 0 stands for no next round.
  const int16_t next_code =
      r + 1 < round_count && rounds[r + 1].round_code != ROUND_THIRD_PLACE ? rounds[r + 1].round_code : 0;
  const CLUB* wc = team_club(winner);
  const CLUB* lc = team_club(loser);
  if (w != 0) {
    int32_t status = winner >= 0 && winner < team_count ? cup_teams[winner].status : 0;
    if (status == CUP_TEAM_WINNER && f && f->round_code == 310) status = 3;
    send_prize_money_news(wc, w, -1, next_code, f, status);
    pay(wc, w);
    // Prizes leave the pot as they are paid, so later shares are worked out from what remains.
    prize_pot -= w;
  }
  if (l != 0) {
    pay(lc, l);
    prize_pot -= l;
  }
}

// CUP_DRAWN asks for a replay and CUP_LEVEL for a decider after two legs. The new fixture starts
// as a copy of the played one, so everything that must not carry over has to be reset below. The
// slot is that of the match just played.
int CUP::schedule_further_match(CUP_TIE* tie, FIXTURE* f, int o, int r, int slot) {
  const CUP_ROUND& round = rounds[r];
  FIXTURE next = *f;
  uint8_t digit = 0;
  const int16_t base = round_code_base(f->round_code, &digit);
  const bool points = f->tie_rules & CUP_RULE_POINTS;
  if (o == CUP_DRAWN) {
    // Only the first replay is moved on by the round's own gap; a later one starts from the played
    // date and leaves the choice to reschedule_fixture.
    if (tie->extra_matches == 0) add_days(&next, round.days_between);
    if (fixture_manager) fixture_manager->reschedule_fixture(&next);
    next.time_slot = slot_for_weekday(next.date());
    // Raising extra_matches moves the next result to the following slot of the tie;
    // process_fixture would otherwise overwrite the score just stored.
    ++tie->extra_matches;
    next.round_code = static_cast<int16_t>(base + tie->extra_matches);
  } else {
    add_days(&next, points ? 4 : 7);
    // A decider that would fall on the next round's first day or later is rescheduled
    // before it.
    DATE deadline;
    deadline.set(next.deadline_day, next.deadline_year);
    if (next.deadline_year != 0 && !next.date().is_before(deadline) && fixture_manager)
      fixture_manager->reschedule_fixture(&next);
    next.time_slot = slot_for_weekday(next.date());
    ++tie->extra_matches;
    next.round_code = static_cast<int16_t>(base + (round.replays_allowed > 0 ? 1 : ROUND_DIGIT_DECIDER));
  }
  // Replays and ordinary deciders swap the sides. A points decider stays with the second leg's
  // home side, which also keeps each counter on its own team.
  if (o == CUP_DRAWN || !points) {
    const int32_t first_home = next.home_id;
    next.home_id = next.away_id;
    next.away_id = first_home;
    std::swap(next.home_first_team, next.away_first_team);
    const CLUB* new_away = next.away();
    const CLUB* new_home = next.home();
    // The ground changes only when it belonged to the former home club; a match on any other
    // ground stays there.
    if (new_away && next.stadium_id >= 0 && next.stadium_id == new_away->stadium)
      next.stadium_id = new_home && new_home->stadium >= 0 ? new_home->stadium : -1;
  }
  clear_result(&next);
  // A replay starts with clean codes, while a decider keeps them because the points counters must
  // run on.
  if (o == CUP_DRAWN) next.home_outcome = next.away_outcome = 0;
  next.match_number = -1;
  int rules = next.rules & ~(FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21 | FIXTURE_RULE_PREFERRED_DAY_TRIED);
  if (o != CUP_DRAWN) rules &= ~FIXTURE_RULE_REPLAY_ON_DRAW;
  if (o == CUP_DRAWN && tie->extra_matches == 1) {
    next.tie_rules = round.second_match_rules;
    // The replay flag stays only if the round allows yet another replay after this one. With one
    // allowed, the first replay already loses it.
    rules = round.replays_allowed > 1 ? rules | FIXTURE_RULE_REPLAY_ON_DRAW : rules & ~FIXTURE_RULE_REPLAY_ON_DRAW;
  } else {
    next.tie_rules = round.third_match_rules;
    rules &= ~FIXTURE_RULE_REPLAY_ON_DRAW;
  }
  // A tie holds three matches at most: a third settles it by extra time and penalties
  // whatever the round's rules give it (a two-legged tie's replay may have none).
  if (slot + 1 == 2) next.tie_rules = static_cast<int16_t>(next.tie_rules | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
  next.rules = static_cast<int16_t>(rules);
  // Whatever date came out above, the new match must lie after the current day, so tomorrow is the
  // earliest.
  if (!next.date().is_after(current_date)) {
    const DATE tomorrow = current_date.add_days(1);
    next.day = static_cast<int16_t>(tomorrow.get_day_of_year());
    next.year = static_cast<int16_t>(tomorrow.get_year());
  }
  if (fixture_manager) fixture_manager->add_fixture(&next, 1);
  return 1;
}

// Issues a tie whose round has already gone out, once its last missing team is known, for instance
// after a replay. The home side is settled first because the fixture is built from the tie's
// places.
void CUP::issue_late_tie(int nr, int nt) {
  set_home_teams(nr, nt);
  FIXTURE f;
  build_tie_fixture(nr, nt, &f);
  if (f.home_id < 0 || f.away_id < 0) report_failure(kSource, __LINE__);
  const DATE soon = current_date.add_days(2);
  const DATE planned = round_match_date(nr);
  f.time_slot = rounds[nr].time_slot;
  // The planned date is kept only if it is more than two days off: on the 10th a match planned for
  // the 13th stays, while one for the 12th is rescheduled starting from today.
  if (planned.is_after(soon)) {
    f.day = static_cast<int16_t>(planned.get_day_of_year());
    f.year = static_cast<int16_t>(planned.get_year());
  } else {
    f.day = static_cast<int16_t>(current_date.get_day_of_year());
    f.year = static_cast<int16_t>(current_date.get_year());
    if (fixture_manager) fixture_manager->reschedule_fixture(&f);
  }
  if (!f.date().is_after(current_date)) {
    const DATE tomorrow = current_date.add_days(1);
    f.day = static_cast<int16_t>(tomorrow.get_day_of_year());
    f.year = static_cast<int16_t>(tomorrow.get_year());
  }
  if (fixture_manager) fixture_manager->add_fixture(&f, 1);
  send_fixture_news(f, nr);
  if (rounds[nr].legs == 2 && registered())
    issue_second_leg(f, nr, planned.add_days(rounds[nr].days_between), true);
}

// Takes the winning side of the fixture and answers 1, or -1 when a team or the next tie can't be
// found. Statuses are written first, since the progress, the prizes and the end of the edition are
// read from them.
int CUP::settle_winner(CUP_TIE* tie, int tie_index, FIXTURE* f, int home_won) {
  const int r_index = f->round_index;
  int r = -1;
  for (int k = 0; k < round_count && r < 0; ++k)
    if (rounds[k].round_index == r_index) r = k;
  const int home_team = cup_team_index(f->home_id), away_team = cup_team_index(f->away_id);
  const int winner = home_won ? home_team : away_team;
  const int loser = home_won ? away_team : home_team;
  if (winner < 0 || loser < 0) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  const CLUB* wc = team_club(winner);
  const CLUB* lc = team_club(loser);
  // No next tie means a final or the third-place match, so both teams get their closing status and
  // the cup may be finished.
  if (tie->next_tie == -1) {
    const bool third_place = rounds[r].round_code == ROUND_THIRD_PLACE;
    cup_teams[winner].status = third_place ? CUP_TEAM_THIRD : CUP_TEAM_WINNER;
    cup_teams[loser].status = third_place ? CUP_TEAM_FOURTH : CUP_TEAM_RUNNER_UP;
    result_news(wc, cup_teams[winner].status, parent_stage, f, 0);
    result_news(lc, cup_teams[loser].status, parent_stage, f, 0);
    set_team_progress(winner, r);
    set_team_progress(loser, r);
    pay_tie_prizes(winner, loser, r, f);
    finished = all_entrants_placed() ? 1 : 0;
    return 1;
  }
  CUP_TIE* next = tie_at(tie->next_round, tie->next_tie);
  if (!next) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  set_tie_team(*next, tie->next_slot_a == 1, static_cast<int16_t>(winner));
  result_news(wc, CUP_TEAM_IN, parent_stage, f, 0);
  // Semi-final losers take the same side of the third-place tie as the winners take in the final.
  // They keep the status CUP_TEAM_IN until that match is settled.
  CUP_TIE* third = rounds[round_count - 1].round_code == ROUND_THIRD_PLACE && r == round_count - 3
                       ? tie_at(round_count - 1, tie->next_tie)
                       : nullptr;
  if (third) {
    set_tie_team(*third, tie->next_slot_a == 1, static_cast<int16_t>(loser));
  } else {
    cup_teams[loser].status = CUP_TEAM_OUT;
  }
  result_news(lc, CUP_TEAM_OUT, parent_stage, f, 0);
  set_team_progress(winner, r);
  set_team_progress(loser, r);
  pay_tie_prizes(winner, loser, r, f);
  (void)tie_index;
  // If the next round has already been issued, this tie missed it and must go out now, but only
  // when both places are filled. Otherwise the settling of the other feeder will issue it.
  if (r < drawn_rounds - 1 && tie->next_round < drawn_rounds && next->state == CUP_TIE_ISSUED &&
      next->team_a >= 0 && next->team_b >= 0)
    issue_late_tie(tie->next_round, tie->next_tie);
  return 1;
}

// Answers 1 for a settled or continued tie, 3 for a first leg, 0 for a fixture of another stage,
// and -1 for most failures.
int CUP::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  // Only the top competition passes fixtures down; a stage object has its own parent_stage and
  // continues below.
  if (parent_stage == -1 && fixture->stage != -1) {
    if (fixture->stage < 0 || fixture->stage > last_stage || !stages || fixture->stage >= stage_capacity ||
        !stages[fixture->stage]) {
      report_failure(kSource, __LINE__);
      return 0;
    }
    return stages[fixture->stage]->process_fixture(fixture, match);
  }
  if (fixture->stage != parent_stage) return 0;
  COMP* top = comp_object(record_id);
  // A fixture without its match record (a walk-over) has nothing for the statistics.
  if (COMP_STATS* s = top ? top->stats : stats; s && match) s->add_fixture_result(fixture, match, 0, 0);
  // A fixture of an earlier edition still counts in the statistics above but must not touch the
  // present edition's ties.
  if (fixture->edition_year < year) return -1;
  if (!rounds || !tie_table) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  int r = -1;
  for (int k = 0; k < round_count && r < 0; ++k)
    if (rounds[k].round_index == fixture->round_index) r = k;
  if (r < 0) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  const CUP_ROUND& round = rounds[r];
  if (round.match_fee > 0) {
    pay(fixture->home(), round.match_fee);
    pay(fixture->away(), round.match_fee);
  }
  const int t = find_tie_of_fixture(fixture);
  if (t < 0) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  CUP_TIE* tie = &tie_table[r][t];
  // Slots run 0, 1, 2: two legs and a decider, or a match and two replays. The tie has no room for
  // a fourth.
  const int m = tie->extra_matches + tie->first_leg_played;
  if (m > 2) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  // The match day hands over the stored fixture: the result codes written here are read by
  // the result texts and the statistics.
  FIXTURE* f = const_cast<FIXTURE*>(fixture);
  // This must come before the outcome is worked out, because two_leg_outcome reads the second leg
  // from the tie.
  copy_result(&tie->matches[m], *f);
  settling_match = match;
  // The third match of a two-legged round is decided on its own score, without the aggregate.
  int o = round.legs == 2 && m != 2 ? two_leg_outcome(tie, f) : single_match_outcome(f);
  const CLUB* a = team_club(tie->team_a);
  // Either team of the tie may be at home, so the codes are stored by the tie's places and not by
  // the fixture's sides.
  const bool a_home = a && a->id == f->home_id;
  tie->outcome_a = a_home ? f->home_outcome : f->away_outcome;
  tie->outcome_b = a_home ? f->away_outcome : f->home_outcome;
  int answer = 1;
  if (o < 0 || o > CUP_LEVEL) {
    report_failure(kSource, __LINE__);
    answer = -1;
  } else if (o == CUP_FIRST_LEG) {
    // Set only after two_leg_outcome has run, as that method tells the legs apart by this flag; it
    // also moves the second leg to slot 1.
    tie->first_leg_played = 1;
    answer = CUP_FIRST_LEG;
    // The search begins the day after, so the first leg itself isn't found again.
    DATE after = f->date().add_days(1);
    int y = after.get_year(), d = after.get_day_of_year(), s = 0;
    FIXTURE* second = fixture_manager ? fixture_manager->find_next_fixture(&y, &d, &s, 1, record_id, f->round_index,
                                                                           f->home_id, f->away_id)
                                      : nullptr;
    if (!second) {
      report_failure(kSource, __LINE__);
    } else if (f->tie_rules & (CUP_RULE_LEGS | CUP_RULE_POINTS)) {
      // The sides change between the legs, so each code crosses over to stay with its team, as do
      // the goals below: a 2-1 first leg gives the new home side an aggregate of 1.
      second->home_outcome = f->away_outcome;
      second->away_outcome = f->home_outcome;
    } else {
      second->home_aggregate = f->away_goals;
      second->away_aggregate = f->home_goals;
      prepare_second_leg(second, tie);
    }
  } else if (o == CUP_DRAWN || o == CUP_LEVEL) {
    // Only a cup of a single one-legged round may end level, once its replays are used up. In
    // other cups a draw leads to a further match until the third slot is filled.
    const bool further = !(round_count == 1 && round.legs < 2 && tie->extra_matches >= round.replays_allowed);
    if (!further) {
      if (tie->next_tie != -1) {
        char text[160];
        const COMP_RECORD* rec = record();
        std::snprintf(text, sizeof text, "CUP::process_fixture() - drawn game in cup (Round %d of %s)", r,
                      rec ? rec->name : "");
        report_failure(kSource, __LINE__, text);
        answer = 0;
      } else {
        // The title is shared: both teams become winners, and no tie prizes are paid on this path.
        for (int16_t team : {tie->team_a, tie->team_b})
          if (team >= 0 && team < team_count) cup_teams[team].status = CUP_TEAM_WINNER;
        for (int16_t team : {tie->team_a, tie->team_b}) set_team_progress(team, r);
        finished = all_entrants_placed() ? 1 : 0;
      }
    } else if (m == 2) {
      // A third match has no rule left: it goes to the higher seed as the points rule
      // settles equal codes, so the tie and the next round's draw can go on.
      char text[160];
      const COMP_RECORD* rec = record();
      std::snprintf(text, sizeof text, "CUP::process_fixture() : third match should not have a replay (round %d in %s)",
                    r, rec ? rec->name : "");
      report_failure(kSource, __LINE__, text);
      const CUP_TEAM* home = find_cup_team(f->home_id);
      const CUP_TEAM* away = find_cup_team(f->away_id);
      answer = settle_winner(tie, t, f, home && away && home->seed < away->seed ? 1 : 0);
    } else {
      answer = schedule_further_match(tie, f, o, r, m);
    }
  } else {
    answer = settle_winner(tie, t, f, o == CUP_HOME_WON ? 1 : 0);
  }
  // The record is lent only for the settlement, so a new return added after it is set must clear
  // it too.
  settling_match = nullptr;
  return answer;
}
