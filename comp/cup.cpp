/*
 * Runs a knockout cup from its calendar to its roll of honour. take_calendar installs the rounds
 * and allocate_tie_table gives each one its ties; daily_update then draws rounds on one pass and,
 * on the other, has advance_round turn drawn ties into fixtures through issue_tie. Ties name clubs
 * by their index in cup_teams, and a negative index is a side not yet decided. The object reached
 * through the competition table also drives its stages and, once they are all complete, records
 * the edition's results a single time. Code that adds fixtures asks registered() afterwards and
 * stops if this object is no longer in the table.
 */
#include "comp/cup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "club/club_history.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_texts.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/host_country.h"
#include "comp/key_nation.h"
#include "comp/stadium.h"
#include "comp/uefa_seeding.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "Cup";

// Round tables hold a day of the year and an offset from the edition's year: day 350 with offset
// -1 in a 2001 edition is day 350 of 2000.
DATE cup_date(int day, int year_offset, int year) {
  DATE d;
  d.set(day, year + year_offset);
  return d;
}

bool later_than(const DATE& a, const DATE& b) { return a.is_after(b); }

// Afternoon at weekends, evening on other days.
int8_t weekday_slot(const DATE& d) {
  // Weekdays count from Monday as 0, so 5 and 6 are Saturday and Sunday.
  const int w = d.get_weekday();
  return static_cast<int8_t>(w == 5 || w == 6 ? 1 : 2);
}

void set_fixture_date(FIXTURE* f, const DATE& d) {
  f->day = static_cast<int16_t>(d.get_day_of_year());
  f->year = static_cast<int16_t>(d.get_year());
}

// A fixture dated today or earlier is played tomorrow.
void not_before_tomorrow(FIXTURE* f) {
  if (!f->date().is_after(current_date)) set_fixture_date(f, current_date.add_days(1));
}

// When there is no stadium manager, or it offers no ground, stadium_id keeps its old value, so a
// caller that reuses a fixture has to clear the field first.
void choose_stadium(FIXTURE* f, int32_t venue_kind, int32_t venue_stadium) {
  if (!stadium_manager) return;
  const STADIUM* s = stadium_manager->choose_venue(venue_kind, f, venue_stadium);
  if (s) f->stadium_id = s->id;
}
}  // namespace

CUP::CUP() {
  comp_kind = COMP_KIND_CUP;
  // Two cursors run through the rounds: drawn_rounds is the next round to draw and current_round
  // the next to issue. advance_round keeps drawn_rounds from falling behind current_round.
  current_round = 0;
  drawn_rounds = 0;
}

// --- the competition table -------------------------------------------------------------

void CUP::next_edition() {
  finished = 0;
  results_recorded = 0;
}

// A stage, or a caller passing with_stages other than 1, gets an answer from the finished flag
// alone. Otherwise each stage created so far must be complete too, and no further stage may be
// waiting. A cup without stages has last_stage -1 and capacity 0, so the last test reads -1 >= -1
// and holds.
bool CUP::is_complete(int with_stages, int) {
  if (!finished) return false;
  if (with_stages != 1 || parent_stage != -1) return true;
  for (int32_t i = 0; i <= last_stage; ++i) {
    COMP* s = stages && i < stage_capacity ? stages[i] : nullptr;
    if (!s || !s->is_complete(0, 1)) return false;
  }
  return last_stage >= stage_capacity - 1;
}

// A plain CUP has no calendar to offer; the null makes take_calendar return false with the
// existing rounds untouched.
std::unique_ptr<STAGE_CALENDAR> CUP::get_calendar(int32_t) {
  report_failure(kSource, __LINE__);
  return nullptr;
}

int CUP::setup_edition() {
  report_failure(kSource, __LINE__);
  return -1;
}

int CUP::team_standing(const CLUB* club) {
  set_team_outcome(club, parent_stage, 1, 1, static_cast<uint8_t>(team_count & 0xFF));
  return 1;
}

// Later rounds weigh more: with weight 10 and 6 rounds, round index 0 gives 4 and index 5 gives 9,
// and the result is never below 1. needed is written only when an aggregate score exists.
int8_t CUP::fixture_importance(const FIXTURE* fixture, int side, uint8_t* needed) {
  if (!fixture) return 1;
  int8_t value = static_cast<int8_t>(fixture->round_index + weight - round_count);
  if (value < 1) value = 1;
  if (needed && fixture->home_aggregate != FIXTURE_NO_RESULT) {
    const int home = fixture->home_aggregate, away = fixture->away_aggregate;
    // Goals this side must still score to lead the tie: behind 1-3 it needs 3 - 1 + 1 = 3. A side
    // already in front gets zero or less, which is reported as 255.
    const int goals = side == 0 ? away - home + 1 : home - away + 1;
    *needed = goals < 1 ? 255 : static_cast<uint8_t>(goals);
  }
  return value;
}

// Compares the clubs' divisions, not the clubs, and returns the one whose division has the lower
// reputation value. A club without a division counts as 0; equal values give null, so callers must
// handle a draw.
CLUB* CUP::higher_seed(const CLUB* a, const CLUB* b) {
  auto level = [](const CLUB* c) -> int {
    const COMP_RECORD* d = division_of(c);
    return d ? d->reputation : 0;
  };
  const int la = level(a), lb = level(b);
  if (la < lb) return const_cast<CLUB*>(a);
  if (lb < la) return const_cast<CLUB*>(b);
  return nullptr;
}

// --- calendar helpers ------------------------------------------------------------------

void CUP::set_cup_round_draw_date(CUP_ROUND* table, int round, int day_of_month, int month, int year_offset,
                                  int weekday, int edition_year) {
  if (!table || round < 0) {
    report_failure(kSource, __LINE__);
    return;
  }
  const DATE d(day_of_month, month, edition_year + year_offset, weekday);
  table[round].draw_day = static_cast<int16_t>(d.get_day_of_year());
  // The offset is taken from the finished date, not from year_offset, so that day and year still
  // agree if fitting the weekday carries the date over New Year.
  table[round].draw_year_offset = static_cast<int8_t>(d.get_year() - edition_year);
}

void CUP::set_cup_round_match_date(CUP_ROUND* table, int round, int day_of_month, int month, int year_offset,
                                   int weekday, int time_slot_value, int edition_year, int32_t venue_kind) {
  if (!table || round < 0) {
    report_failure(kSource, __LINE__);
    return;
  }
  const DATE d(day_of_month, month, edition_year + year_offset, weekday);
  CUP_ROUND& r = table[round];
  r.match_day = static_cast<int16_t>(d.get_day_of_year());
  r.match_year_offset = static_cast<int8_t>(d.get_year() - edition_year);
  r.time_slot = static_cast<int8_t>(time_slot_value);
  r.venue_kind = venue_kind;
}

// Fills one of the round's moves, which move_round_matches later applies to one match each. A
// weekday or time slot of -1 keeps the match's own; news_kind -1 marks the move as unused and 3
// moves the match without a news item. Arguments out of range are fatal here, while the two date
// setters only report them and return.
void CUP::set_cup_round_rules(CUP_ROUND* table, int round, int move, int weekday, int time_slot_value,
                              int news_kind, int32_t venue_kind) {
  if (!table || round < 0 || move < 0 || move >= CUP_MATCH_MOVES || weekday < -1 || weekday > 6 ||
      time_slot_value < -1 || time_slot_value > 2 || news_kind < -1 || news_kind > 3)
    fatal_failure(kSource, __LINE__);
  CUP_MATCH_MOVE& m = table[round].moves[move];
  m.venue_kind = venue_kind;
  m.weekday = static_cast<int8_t>(weekday);
  m.time_slot = static_cast<int8_t>(time_slot_value);
  m.news_kind = static_cast<int8_t>(news_kind);
}

DATE CUP::round_draw_date(int r) const {
  if (!rounds || r < 0 || r >= round_count) return DATE();
  return cup_date(rounds[r].draw_day, rounds[r].draw_year_offset, year);
}

DATE CUP::round_match_date(int r) const {
  if (!rounds || r < 0 || r >= round_count) return DATE();
  return cup_date(rounds[r].match_day, rounds[r].match_year_offset, year);
}

// A spread round may start before its nominal day, so this takes the earliest of that day and the
// days its moves lead to. news_kind is not looked at, so the answer stays the same after
// move_round_matches has used a move up.
DATE CUP::round_first_day(int r) const {
  DATE first = round_match_date(r);
  if (!rounds || r < 0 || r >= round_count || !(rounds[r].match_rules & CUP_RULE_SPREAD)) return first;
  for (const CUP_MATCH_MOVE& move : rounds[r].moves) {
    if (move.weekday < 0 || move.weekday > 6) continue;
    // Each move starts again from the nominal day; moves do not build on one another.
    DATE moved = round_match_date(r);
    moved.move_to_weekday(move.weekday);
    if (moved.is_before(first)) first = moved;
  }
  return first;
}

// The stage is compared first because round_index is only looked up in this object's own rounds.
// When the fixture belongs elsewhere the result is false and *first is left alone.
bool CUP::fixture_round_first_day(const FIXTURE& f, DATE* first) const {
  if (f.stage != parent_stage || !rounds) return false;
  for (int r = 0; r < round_count; ++r)
    if (rounds[r].round_index == f.round_index) {
      *first = round_first_day(r);
      return true;
    }
  return false;
}

int CUP::entrant_total() const {
  int total = 0;
  for (int r = 0; rounds && r < round_count; ++r) total += rounds[r].new_entrants;
  return total;
}

CUP_TEAM* CUP::find_cup_team(const CLUB* club) { return club ? find_cup_team(club->id) : nullptr; }

CUP_TEAM* CUP::find_cup_team(int32_t club_id) {
  const int i = cup_team_index(club_id);
  return i >= 0 ? &cup_teams[i] : nullptr;
}

int CUP::cup_team_index(int32_t club_id) const {
  // Places whose club is still unknown hold a negative id, so a negative argument must not be
  // searched for or it would match one of them.
  if (club_id < 0 || !cup_teams) return -1;
  for (int i = 0; i < team_count; ++i)
    if (cup_teams[i].club == club_id) return i;
  return -1;
}

CLUB* CUP::team_club(int team) const {
  if (!cup_teams || team < 0 || team >= team_count) return nullptr;
  return club_at(cup_teams[team].club);
}

CUP_TIE* CUP::tie_at(int round, int tie) {
  CUP_TIE* ties = ties_of(round);
  if (!ties || !rounds || tie < 0 || tie >= rounds[round].tie_count) return nullptr;
  return &ties[tie];
}

// The old rounds are deleted only once a usable knockout calendar is in hand, so a failed call
// changes nothing. The rounds are copied because the calendar is destroyed on return.
bool CUP::take_calendar() {
  std::unique_ptr<STAGE_CALENDAR> c = get_calendar(-1);
  if (!c || c->league || c->cup_rounds.empty()) return false;
  delete[] rounds;
  round_count = static_cast<int16_t>(c->cup_rounds.size());
  rounds = new CUP_ROUND[c->cup_rounds.size()];
  std::copy(c->cup_rounds.begin(), c->cup_rounds.end(), rounds);
  stage_code = c->stage_code;
  return true;
}

int setup_cup_from_calendar(CUP& cup) { return cup.take_calendar() ? 1 : 0; }

// The pot is stored even when the calendar is refused and 0 is returned.
int setup_cup_with_pot(CUP& cup, int32_t pot) {
  cup.prize_pot = pot;
  return setup_cup_from_calendar(cup);
}

bool CUP::allocate_tie_table() {
  free_tie_table();
  if (round_count <= 0 || !rounds) return false;
  // The outer array starts out as nulls, so when a round without ties ends the loop early,
  // free_tie_table can still walk the half-filled table.
  tie_table = new CUP_TIE*[static_cast<std::size_t>(round_count)]();
  for (int r = 0; r < round_count; ++r) {
    if (rounds[r].tie_count < 1) return false;
    tie_table[r] = new CUP_TIE[static_cast<std::size_t>(rounds[r].tie_count)];
    // Zero is a real team index, the first team, and not an empty side; a side that waits for
    // another tie needs a negative index.
    std::memset(tie_table[r], 0, sizeof(CUP_TIE) * static_cast<std::size_t>(rounds[r].tie_count));
  }
  return true;
}

// Walks the table by round_count, so it must run while round_count still has the value the table
// was allocated with.
void CUP::free_tie_table() {
  if (!tie_table) return;
  for (int r = 0; r < round_count; ++r) delete[] tie_table[r];
  delete[] tie_table;
  tie_table = nullptr;
}

void CUP::free_edition() {
  free_tie_table();
  delete[] cup_teams;
  cup_teams = nullptr;
  delete[] rounds;
  rounds = nullptr;
  delete stats;
  stats = nullptr;
}

// True while the competition table still leads to this very object, either as the competition
// itself or as the stage at parent_stage. advance_round, issue_tie and move_round_matches check it
// after adding fixtures and stop working on the cup when it turns false.
bool CUP::registered() const {
  COMP* top = comp_object(record_id);
  if (!top) return false;
  if (parent_stage < 0) return top == this;
  return top->stages && parent_stage <= top->last_stage && parent_stage < top->stage_capacity &&
         top->stages[parent_stage] == this;
}

// --- the daily step --------------------------------------------------------------------

bool CUP::daily_update(const DATE& date, int flag) {
  // Only the top object closes the edition. With all existing stages complete it either opens the
  // next stage or, if there is none left, records the results; results_recorded keeps later days
  // from recording them again.
  if (parent_stage == -1 && finished) {
    bool all = true;
    for (int32_t i = 0; i <= last_stage && all; ++i) {
      COMP* s = stages && i < stage_capacity ? stages[i] : nullptr;
      all = s && s->is_complete(0, 1);
    }
    if (all) {
      if (last_stage < stage_capacity - 1) {
        advance_stage();
      } else if (results_recorded != 1) {
        if (club_history) club_history->add_competition_result(this);
        record_winners();
        if (stats) stats->check_edition_records();
        results_recorded = 1;
      }
    }
  }
  if (parent_stage == -1) {
    if (stats) stats->send_record_news();
    for (int32_t i = 0; i <= last_stage; ++i)
      if (COMP* s = stages && i < stage_capacity ? stages[i] : nullptr) s->daily_update(current_date, flag);
  }
  if (!rounds || round_count <= 0) return false;
  const int last = round_count - 1;
  // A third-place match, if there is one, is the last round of the table, which puts the final at
  // round_count - 2.
  const bool third_place = rounds[last].round_code == ROUND_THIRD_PLACE;
  // Flag 0 is the drawing pass, which acts only in the afternoon slot; any other value is the pass
  // that issues fixtures.
  if (flag == 0) {
    if (time_slot != TIME_AFTERNOON) return false;
    // The third-place round is tried on its exact draw day and ahead of the finished test, so it
    // is reached even when the cup is already marked finished.
    if (third_place && round_draw_date(last).same_day_as(date)) draw_round(last);
    if (finished) return false;
    // Catches up on each round whose draw day has arrived, not just today's. If draw_round leaves
    // drawn_rounds unchanged the loop ends, since it would otherwise try the same round for ever.
    for (int r = drawn_rounds; r < round_count;) {
      if (later_than(round_draw_date(r), date)) break;
      const int before = drawn_rounds;
      draw_round(r);
      if (drawn_rounds == before) break;
      r = drawn_rounds;
    }
  } else {
    if (third_place && round_draw_date(last).same_day_as(date)) advance_round(last);
    if (finished) return false;
    for (int c = current_round; c < round_count;) {
      const CUP_TIE* first = tie_at(c, 0);
      // A round goes ahead on its draw day, or on any later call once its first tie has been
      // drawn. An undrawn round on another day stops the loop.
      if (!round_draw_date(c).same_day_as(date) && (!first || first->state == CUP_TIE_NOT_DRAWN)) break;
      const int before = current_round;
      advance_round(c);
      // advance_round leaves current_round alone when it postpones a draw and for a third-place
      // round, so this also ends the loop in those cases.
      if (current_round == before) break;
      c = current_round;
    }
  }
  return false;
}

// Moves the draw of round r back one day and pulls along any later round whose draw would now come
// before it. With draws on days 100, 100 and 108, postponing the first gives 101, 101 and 108.
void CUP::postpone_draw(int r) {
  const DATE moved = round_draw_date(r).add_days(1);
  for (int k = r; k < round_count; ++k) {
    if (k != r && !round_draw_date(k).is_before(moved)) continue;
    rounds[k].draw_day = static_cast<int16_t>(moved.get_day_of_year());
    rounds[k].draw_year_offset = static_cast<int8_t>(moved.get_year() - year);
  }
}

// Issues the ties of the current round and steps to the next. Does nothing for a cup that is not
// run in detail. The result is 1 even when the round was only postponed, so callers tell progress
// by current_round.
int CUP::advance_round(int r) {
  if (!detailed) return 1;
  if (!rounds || r < 0 || r >= round_count) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  if (const CUP_TIE* first = tie_at(r, 0); first && first->state == CUP_TIE_NOT_DRAWN) draw_round(r);
  // From here on the ties are those of current_round; r decided only which round was drawn and
  // whose draw is postponed. Once a final has been issued, current_round stands at the third-place
  // round behind it.
  const int c = current_round;
  if (c < 0 || c >= round_count) return 1;
  // A tie may name a team whose club is not known yet. One such team holds up the whole round:
  // nothing is issued, and the draw moves to the next day, when daily_update tries again. Sides
  // with a negative index do not count here.
  for (int j = 0; j < rounds[c].tie_count; ++j) {
    const CUP_TIE& t = tie_table[c][j];
    for (int16_t team : {t.team_a, t.team_b})
      if (team >= 0 && team < team_count && cup_teams[team].club < 0) {
        postpone_draw(r);
        return 1;
      }
  }
  for (int j = 0; j < rounds[c].tie_count; ++j) {
    // A drawn tie passes both tests in one turn: the first call makes it held, the second issues
    // it. A tie held earlier needs only the second.
    if (tie_table[c][j].state == CUP_TIE_DRAWN) {
      issue_tie(c, j, 1);
      if (!registered()) return 1;
    }
    if (tie_table[c][j].state == CUP_TIE_HELD) {
      issue_tie(c, j, 0);
      if (!registered()) return 1;
    }
  }
  // Has to follow the loop above, because it moves fixtures that are already with the fixture
  // manager.
  move_round_matches(round_match_date(c), c);
  if (!registered()) return 1;
  // Nothing comes after a third-place match, so it does not move the cursor on.
  if (rounds[c].round_code != ROUND_THIRD_PLACE) ++current_round;
  if (drawn_rounds < current_round) drawn_rounds = current_round;
  return 1;
}

void CUP::build_tie_fixture(int r, int t, FIXTURE* f) {
  const CUP_ROUND& round = rounds[r];
  const CUP_TIE& tie = tie_table[r][t];
  *f = new_fixture();
  f->comp_id = record() ? record_id : -1;
  f->edition_year = year;
  f->stage_code = stage_code;
  // The leg is coded as a digit added to the round's code; a single match keeps the bare code.
  f->round_code = static_cast<int16_t>(round.round_code + (round.legs == 2 ? ROUND_DIGIT_FIRST_LEG : 0));
  f->round_index = round.round_index;
  f->round_tag = round.draw_flags;
  f->tie_rules = round.match_rules;
  f->kind = round.fixture_kind;
  f->stage = parent_stage;
  write_match_rules(f);
  // write_match_rules has just filled the rules; these flags are cleared so that a replay depends
  // only on this round's settings.
  int rules = f->rules & ~(FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21 | FIXTURE_RULE_PREFERRED_DAY_TRIED |
                           FIXTURE_RULE_REPLAY_ON_DRAW);
  // In a two-legged tie only the return can lead to a replay, so issue_second_leg sets the flag
  // there instead.
  if (round.replays_allowed > 0 && round.legs < 2) rules |= FIXTURE_RULE_REPLAY_ON_DRAW;
  f->rules = static_cast<int16_t>(rules);
  f->home_outcome = f->away_outcome = 0;
  f->home_first_team = f->away_first_team = 1;
  f->broadcast = 255;
  f->match_number = -1;
  const CLUB* home = team_club(tie.team_a);
  const CLUB* away = team_club(tie.team_b);
  f->home_id = home ? home->id : -1;
  f->away_id = away ? away->id : -1;
  set_fixture_date(f, round_match_date(r));
  f->time_slot = round.time_slot;
  // The deadline: the first day of the rounds the tie's teams go on to. A final's
  // third-place match is none of them; a semi-final's losers play it.
  const bool third_place = round_count > 0 && rounds[round_count - 1].round_code == ROUND_THIRD_PLACE;
  // With 5 rounds, semi-final 2, final 3 and third-place match 4: the final has no next round,
  // because 3 + 1 is the last index. The semi-final is at 5 - 3 = 2, so its deadline is the
  // earlier of the final and the third-place match.
  const bool has_next = r + 1 < round_count && !(third_place && r + 1 == round_count - 1);
  if (has_next) {
    DATE next = round_first_day(r + 1);
    if (third_place && r == round_count - 3 && round_first_day(round_count - 1).is_before(next))
      next = round_first_day(round_count - 1);
    f->deadline_year = static_cast<int16_t>(next.get_year());
    f->deadline_day = static_cast<int16_t>(next.get_day_of_year());
  } else {
    // Zero in both fields stands for no deadline.
    f->deadline_year = f->deadline_day = 0;
  }
  // Comes last because the choice of venue is handed the whole fixture, with clubs, date and time
  // slot filled in.
  choose_stadium(f, round.venue_kind, venue_stadium);
}

// Sent only when a human manages one of the clubs, and then to both clubs. Parameter 3 is the
// human's club and 4 its opponent; if both are human the home club comes first.
void CUP::send_fixture_news(const FIXTURE& f, int r) {
  if (!news) return;
  const CLUB* home = f.home();
  const CLUB* away = f.away();
  const bool home_human = club_has_human_manager(home) != 0;
  const bool away_human = club_has_human_manager(away) != 0;
  if (!home_human && !away_human) return;
  NEWS_ITEM item(NEWS_CUP_FIXTURE, 0);
  item.set_param(0, f.comp_id);
  item.set_param(1, stage_code);
  item.set_param(2, f.round_code);
  item.set_param(3, home_human ? f.home_id : f.away_id);
  item.set_param(4, home_human ? f.away_id : f.home_id);
  item.set_param(5, rounds[r].legs == 2 ? 1 : 0);
  item.set_param(6, f.stadium_id);
  item.set_param(7, f.day);
  item.set_param(8, f.year);
  if (home) news->add_for_club(&item, home);
  if (away) news->add_for_club(&item, away);
}

// Takes the first leg by value and turns the copy into the return match, so the caller's fixture
// is untouched.
void CUP::issue_second_leg(FIXTURE leg, int r, const DATE& date, bool no_earlier_than_first) {
  const CUP_ROUND& round = rounds[r];
  leg.round_code = static_cast<int16_t>(round.round_code + ROUND_DIGIT_SECOND_LEG);
  int rules = leg.rules & ~(FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21 | FIXTURE_RULE_PREFERRED_DAY_TRIED |
                            FIXTURE_RULE_REPLAY_ON_DRAW);
  if (round.replays_allowed > 0) rules |= FIXTURE_RULE_REPLAY_ON_DRAW;
  leg.rules = static_cast<int16_t>(rules);
  DATE when = date;
  bool reschedule = false;
  // If asked, leaves at least three days after the first leg: with that on day 100, a return
  // planned for day 101 goes to 103 and is offered to the fixture manager for rescheduling.
  if (no_earlier_than_first) {
    const DATE earliest = leg.date().add_days(3);
    if (when.is_before(earliest)) {
      when = earliest;
      reschedule = true;
    }
  }
  set_fixture_date(&leg, when);
  // The slot follows the weekday of the return, not the round's own time slot.
  leg.time_slot = weekday_slot(when);
  const int32_t first_home = leg.home_id;
  leg.home_id = leg.away_id;
  leg.away_id = first_home;
  std::swap(leg.home_first_team, leg.away_first_team);
  // Cleared first, since choose_stadium keeps the old value when it finds no ground and the first
  // leg's stadium would then stay on the return.
  leg.stadium_id = -1;
  choose_stadium(&leg, round.venue_kind, venue_stadium);
  if (reschedule && fixture_manager) fixture_manager->reschedule_fixture(&leg);
  // Comes after any rescheduling, so that the final date is the one checked against today.
  not_before_tomorrow(&leg);
  if (fixture_manager) fixture_manager->add_fixture(&leg, 1);
}

// Moves one tie along: with hold set it becomes held, otherwise its fixtures are created. For t =
// -1 it picks the round's first drawn or held tie, and that tie's state replaces the hold
// argument. Returns 0 when there is no tie to work on.
int CUP::issue_tie(int r, int t, int hold) {
  if (!rounds || !tie_table || r < 0 || r >= round_count) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (t == -1) {
    for (int j = 0; j < rounds[r].tie_count && t == -1; ++j)
      if (tie_table[r][j].state == CUP_TIE_DRAWN || tie_table[r][j].state == CUP_TIE_HELD) t = j;
    if (t == -1) return 0;
    hold = tie_table[r][t].state == CUP_TIE_DRAWN ? 1 : 0;
  }
  CUP_TIE* tie = tie_at(r, t);
  if (!tie) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (hold) {
    tie->state = CUP_TIE_HELD;
    return 1;
  }
  tie->state = CUP_TIE_ISSUED;
  // A tie with an undecided side still counts as issued, but it gets a news item and no fixture.
  if (tie->team_a < 0 || tie->team_b < 0) {
    announce_open_tie(r, t);
    return 1;
  }
  FIXTURE f;
  build_tie_fixture(r, t, &f);
  // Kept for the second leg, since f may be pushed to tomorrow below and is then handed to the
  // fixture manager by pointer.
  const FIXTURE planned = f;
  // In a spread round the days are not settled yet; move_round_matches sends this news after
  // moving the matches.
  if (!(rounds[r].match_rules & CUP_RULE_SPREAD)) send_fixture_news(f, r);
  not_before_tomorrow(&f);
  if (fixture_manager) fixture_manager->add_fixture(&f, 1);
  if (registered() && rounds[r].legs == 2)
    issue_second_leg(planned, r, round_match_date(r).add_days(rounds[r].days_between), false);
  return 1;
}

// Tells the clubs who may meet when a tie has an undecided side. A round of one tie is left out,
// and nothing is sent if the feeder tie has an undecided side itself.
void CUP::announce_open_tie(int r, int t) {
  const CUP_TIE* tie = tie_at(r, t);
  if (!tie || rounds[r].tie_count <= 1 || (tie->team_a >= 0 && tie->team_b >= 0) || !news) return;
  // Two places for each side: a known team fills the first of its pair, an undecided side puts
  // both clubs of its feeder tie there, and -1 marks an empty place.
  int32_t ids[4] = {-1, -1, -1, -1};
  auto side = [&](int16_t team, int16_t feeder_round, int16_t feeder_tie, int32_t* out) {
    if (team >= 0) {
      const CLUB* c = team_club(team);
      out[0] = c ? c->id : -1;
      return true;
    }
    const CUP_TIE* f = tie_at(feeder_round, feeder_tie);
    if (!f || f->team_a < 0 || f->team_b < 0) return false;
    const CLUB* a = team_club(f->team_a);
    const CLUB* b = team_club(f->team_b);
    out[0] = a ? a->id : -1;
    out[1] = b ? b->id : -1;
    return true;
  };
  if (!side(tie->team_a, tie->feeder_round_a, tie->feeder_tie_a, &ids[0]) ||
      !side(tie->team_b, tie->feeder_round_b, tie->feeder_tie_b, &ids[2]))
    return;
  NEWS_ITEM item(NEWS_CUP_OPEN_TIE, 0);
  item.set_param(0, record_id);
  item.set_param(1, stage_code);
  item.set_param(2, rounds[r].round_code);
  for (int i = 0; i < 4; ++i) item.set_param(static_cast<int8_t>(3 + i), ids[i]);
  for (int i = 0; i < 4; ++i)
    if (const CLUB* c = ids[i] >= 0 ? club_at(ids[i]) : nullptr) news->add_for_club(&item, c);
}

// Spreads a round over several days by giving the first match found the first move, the second
// match the second, and so on. It returns at once when the first move is unused or already used
// up.
void CUP::move_round_matches(const DATE& date, int r) {
  if (!rounds || r < 0 || r >= round_count) return;
  CUP_ROUND& round = rounds[r];
  if (!(round.match_rules & CUP_RULE_SPREAD) || round.moves[0].news_kind == -1 || !fixture_manager) return;
  LLIST list;
  list.init();
  const int16_t count = fixture_manager->day_fixtures(date.get_year(), date.get_day_of_year(), round.time_slot,
                                                      record_id, round.round_index, parent_stage, &list);
  if (count < 0) {
    report_failure(kSource, __LINE__);
    list.free_nodes();
    return;
  }
  int m = 0;
  for (LLIST_NODE* n = list.first; n; n = n->next) {
    // Works on a copy, because the stored fixture is removed below before the changed one is
    // added.
    FIXTURE f = *static_cast<const FIXTURE*>(n->data);
    if (f.stage != parent_stage) continue;
    // Matches beyond the eighth, and those whose move is unused, stay where they are but still get
    // their fixture news.
    if (m <= 7 && round.moves[m].news_kind != -1 && fixture_manager->find_fixture(&f)) {
      CUP_MATCH_MOVE& move = round.moves[m];
      const FIXTURE old = f;
      DATE moved = f.date();
      if (move.weekday >= 0) moved.move_to_weekday(move.weekday);
      if (move.news_kind != 3 && news) {
        NEWS_ITEM item(NEWS_CUP_MATCH_MOVED, 0);
        const int32_t values[12] = {f.home_id, f.away_id, f.comp_id, f.stage_code, f.round_code, f.day, f.year,
                                    f.time_slot, static_cast<int32_t>(moved.get_day_of_year()), moved.get_year(),
                                    move.time_slot, move.news_kind};
        for (int i = 0; i < 12; ++i) item.set_param(static_cast<int8_t>(i), values[i]);
        if (const CLUB* h = f.home()) news->add_for_club(&item, h);
        if (const CLUB* a = f.away()) news->add_for_club(&item, a);
      }
      // Removed with its old date and added with the new one, as the fixture manager looks matches
      // up by day.
      fixture_manager->remove_fixture(&old);
      set_fixture_date(&f, moved);
      if (move.time_slot >= 0) f.time_slot = move.time_slot;
      f.broadcast = static_cast<uint8_t>(move.news_kind);
      choose_stadium(&f, move.venue_kind, venue_stadium);
      fixture_manager->add_fixture(&f, 1);
      // Marks the move as used, so a later call does not shift another match with it.
      move.news_kind = -1;
      if (!registered()) break;
    }
    send_fixture_news(f, r);
    ++m;
  }
  list.free_nodes();
}

// Finds the latest played match of a tie by searching back from the present slot. An unplayed
// match is stepped over, not returned; null means none has been played.
FIXTURE* CUP::find_tie_fixture(int r, int t) {
  const CUP_TIE* tie = r >= 0 && t >= 0 ? tie_at(r, t) : nullptr;
  if (!tie || !fixture_manager) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  const CLUB* a = team_club(tie->team_a);
  const CLUB* b = team_club(tie->team_b);
  int y = current_date.get_year(), d = current_date.get_day_of_year(), s = time_slot;
  for (;;) {
    FIXTURE* f = fixture_manager->find_next_fixture(&y, &d, &s, 0, record_id, rounds[r].round_index,
                                                    a ? a->id : -1, b ? b->id : -1);
    if (!f) return nullptr;
    if (f->is_played()) return f;
    // y, d and s now point at the match just rejected, so the search goes on one slot earlier.
    // Below slot 0 it continues in the last slot of the previous day, and going through DATE also
    // takes day 1 back into the previous year.
    if (--s < 0) {
      s = FIXTURE_SLOTS - 1;
      DATE before;
      before.set(d, y);
      before = before.subtract_days(1);
      d = before.get_day_of_year();
      y = before.get_year();
    }
  }
}

// Gathers the teams that can still fill one side of a tie. A decided side yields its team; an open
// one is followed to both sides of its feeder tie. If that feeder's two sides are open too, each
// fed by a decided tie, the result is four teams.
void CUP::collect_feeder_teams(int r, int t, int side_a, std::vector<int16_t>& teams) {
  const CUP_TIE* tie = tie_at(r, t);
  if (!tie) return;
  const int16_t team = tie_team(*tie, side_a);
  if (team >= 0) {
    teams.push_back(team);
    return;
  }
  const int16_t fr = tie_feeder_round(*tie, side_a);
  const int16_t ft = tie_feeder_tie(*tie, side_a);
  // A feeder must lie in an earlier round, which guarantees that the recursion ends.
  if (fr < 0 || ft < 0 || fr >= r) return;
  collect_feeder_teams(fr, ft, 1, teams);
  collect_feeder_teams(fr, ft, 0, teams);
}

int CUP::tie_slot_candidates(int r, int t, int side_a, std::vector<int16_t>& teams) {
  teams.clear();
  if (r < 0 || r >= round_count || !cup_teams || t == -1 || !tie_at(r, t)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  collect_feeder_teams(r, t, side_a, teams);
  if (teams.empty()) report_failure(kSource, __LINE__);
  return static_cast<int>(teams.size());
}

// Gives the two matches between these clubs in a round their first-leg and second-leg codes, in
// order of date. It writes straight into the fixture manager's own fixtures.
void CUP::renumber_leg_codes(int round_index, int32_t club_a, int32_t club_b) {
  if (!rounds || !fixture_manager) return;
  int r = -1;
  for (int k = 0; k < round_count && r < 0; ++k)
    if (rounds[k].round_index == round_index) r = k;
  if (r < 0) return;
  // Starts two weeks ahead of the nominal day, so that a match brought forward is still found.
  const DATE from = round_match_date(r).subtract_days(14);
  int y = from.get_year(), d = from.get_day_of_year(), s = 0;
  FIXTURE* first = fixture_manager->find_next_fixture(&y, &d, &s, 1, record_id, round_index, club_a, club_b);
  if (!first) return;
  first->round_code = static_cast<int16_t>(rounds[r].round_code + ROUND_DIGIT_FIRST_LEG);
  DATE next;
  next.set(d, y);
  // Going on from the following day keeps the first match from being found again as the second.
  next = next.add_days(1);
  y = next.get_year(), d = next.get_day_of_year(), s = 0;
  FIXTURE* second = fixture_manager->find_next_fixture(&y, &d, &s, 1, record_id, round_index, club_a, club_b);
  if (second) second->round_code = static_cast<int16_t>(rounds[r].round_code + ROUND_DIGIT_SECOND_LEG);
}

// --- the end of an edition -------------------------------------------------------------

void CUP::record_winners() {
  auto first_with = [&](uint8_t status) -> int32_t {
    for (int i = 0; cup_teams && i < team_count; ++i)
      if (cup_teams[i].status == status) return cup_teams[i].club;
    return -1;
  };
  // The status only gives the first team marked with it, which is enough for the winner but may be
  // the wrong loser when several finals were played.
  const int32_t winner = first_with(CUP_TEAM_WINNER);
  // The runner-up is the club the winner met in its final, not another final's loser.
  int32_t runner_up = first_with(CUP_TEAM_RUNNER_UP);
  for (const auto& [won, lost] : final_pairs())
    if (won == winner) runner_up = lost;
  int32_t third = first_with(CUP_TEAM_THIRD);
  // For the Welsh Cup the third club comes from the statistics instead of the team status, and
  // stays -1 if no team there has outcome 3.
  if (is_key_record(idx::WELSH_CUP, record_id)) {
    third = -1;
    for (int i = 0; stats && cup_teams && i < team_count && third < 0; ++i) {
      const COMP_STATS_TEAM* e = stats->find_team(club_at(cup_teams[i].club));
      if (e && e->outcome[0] == 3) third = cup_teams[i].club;
    }
  }
  int32_t host = -1;
  if (has_host_nation() && host_country) {
    int32_t first = -1, second = -1;
    host_country->get_host(record_id, year, &first, &second, 0);
    int32_t nation = first;
    const NATION* a = nation_at(first);
    const NATION* b = nation_at(second);
    // With joint hosts the second nation is used only if its reputation is strictly higher; on
    // equal terms the first stays.
    if (a && b && b->reputation > a->reputation) nation = second;
    if (nation_at(nation)) host = first_national_team_index(nation);
  }
  add_comp_history_entry(this, club_at(winner), club_at(runner_up), club_at(third),
                         host >= 0 ? club_at(host) : nullptr);
  if (!FRIENDLY::is_friendly(record())) report_losing_semi_finalists();
}

// Lists winner and runner-up for each tie of the table's last round. When that round is a
// third-place match no such pair is found, the list is empty and record_winners keeps the
// runner-up it got from the status.
std::vector<std::pair<int32_t, int32_t>> CUP::final_pairs() const {
  std::vector<std::pair<int32_t, int32_t>> out;
  const int last = round_count - 1;
  if (!rounds || !tie_table || !cup_teams || last < 0 || !tie_table[last]) return out;
  auto team = [&](int16_t i) { return i >= 0 && i < team_count ? &cup_teams[i] : nullptr; };
  for (int t = 0; t < rounds[last].tie_count; ++t) {
    const CUP_TIE& tie = tie_table[last][t];
    const CUP_TEAM* a = team(tie.team_a);
    const CUP_TEAM* b = team(tie.team_b);
    if (!a || !b) continue;
    if (a->status == CUP_TEAM_WINNER && b->status == CUP_TEAM_RUNNER_UP) out.emplace_back(int32_t{a->club}, int32_t{b->club});
    if (b->status == CUP_TEAM_WINNER && a->status == CUP_TEAM_RUNNER_UP) out.emplace_back(int32_t{b->club}, int32_t{a->club});
  }
  return out;
}

// Acts only for a key nation's main cup. The losers are the semi-final clubs missing from the
// final: semi-finals A-B and C-D with a final A-D report B and C. A loser not found is passed as
// -1.
void CUP::report_losing_semi_finalists() {
  const int8_t group = get_comp_key_nation_index(record());
  if (!uefa_seeding || group < 0 || group >= KEY_NATION_GROUPS || key_nations[group].main_cup != record_id) return;
  int semi = -1, final_round = -1;
  for (int r = 0; rounds && r < round_count; ++r) {
    if (rounds[r].round_code == ROUND_SEMI_FINAL) semi = r;
    if (rounds[r].round_code == ROUND_FINAL) final_round = r;
  }
  const CUP_TIE* final_tie = ties_of(final_round);
  const CUP_TIE* semis = ties_of(semi);
  if (!final_tie || !semis) return;
  auto club_of_team = [&](int16_t team) { return team >= 0 && team < team_count ? cup_teams[team].club : -1; };
  const int32_t finalist_a = club_of_team(final_tie->team_a), finalist_b = club_of_team(final_tie->team_b);
  int32_t losers[2] = {-1, -1};
  int found = 0;
  for (int t = 0; t < rounds[semi].tie_count && found < 2; ++t)
    for (const int16_t team : {semis[t].team_a, semis[t].team_b}) {
      const int32_t club = club_of_team(team);
      if (club != -1 && club != finalist_a && club != finalist_b && found < 2) losers[found++] = club;
    }
  uefa_seeding->record_cup_finalists(record_id, losers[0], losers[1]);
}

// Credits staff for a result, and may give a cup winner a European place. Cups with stages, stages
// themselves and friendlies are left out. This version never writes to the audience pointer and
// returns 0.
int CUP::record_staff_honours(const CLUB* club, int status, int, uint8_t*, const FIXTURE* fixture, int) {
  if (!fixture || fixture->kind == FIXTURE_KIND_FRIENDLY || stage_capacity != 0 || parent_stage != -1 || !club)
    return 0;
  const COMP_RECORD* rec = record();
  switch (status) {
    case CUP_TEAM_WINNER: {
      if (staff_records) staff_records->add_cup_win(club, fixture, settling_match);
      if (!club_runtime || club->id < 0 || club->id >= db_club_count) break;
      CLUB_RUNTIME& runtime = club_runtime[club->id];
      const NATION* nation = nation_of(rec);
      const int8_t group = rec ? get_comp_key_nation_index(rec) : -1;
      const bool main_cup = group >= 0 && group < KEY_NATION_GROUPS && key_nations[group].main_cup == record_id;
      // A place the club's league gave it (the champions' cup) is never overwritten.
      if (runtime.earned_place != -1) break;
      // The FA Cup earns the place by itself; other cups must be the main cup of a European
      // nation. Testing idx::EUROPE >= 0 keeps an unset index from matching a nation whose
      // continent is unset too.
      if (is_key_record(idx::ENGLISH_FA_CUP, record_id) ||
          (nation && nation->continent == idx::EUROPE && idx::EUROPE >= 0 && !FRIENDLY::is_friendly(rec) && main_cup))
        runtime.earned_place = idx::EUROPEAN_CUP_WINNERS_CUP;
      break;
    }
    case CUP_TEAM_RUNNER_UP:
      if (staff_records) staff_records->add_runner_up(club, fixture, settling_match);
      break;
    case CUP_TEAM_THIRD:
      if (staff_records) staff_records->add_third_place(club, fixture, settling_match);
      break;
    case CUP_TEAM_IN: {
      const int next = fixture->round_index + 1;
      // A team still in is credited with the round it has reached. The last argument puts the
      // round on a scale from 1 to 100: round index 2 of 7 rounds gives 2 * 99 / 6 + 1 = 34.
      // Needing more than one round also avoids dividing by zero.
      if (staff_records && rounds && next < round_count && rounds[next].round_code != ROUND_THIRD_PLACE &&
          round_count > 1)
        staff_records->add_final_position(club, rec, year, rounds[next].round_code,
                                          static_cast<int16_t>(fixture->round_index * 99 / (round_count - 1) + 1));
      break;
    }
    case CUP_TEAM_OUT:
      if (staff_records) staff_records->add_round_reached(club, rec, year, fixture->round_code);
      break;
    default:
      break;
  }
  return 0;
}

int CUP::result_news(const CLUB* club, int status, int stage, const FIXTURE* fixture, int flag) {
  const COMP_RECORD* rec = record();
  if (FRIENDLY::is_friendly(rec)) return 0;
  COMP* top = comp_object(record_id);
  if (!top) top = this;
  uint8_t audience = 255;
  // Asked of the top competition even when a stage played the match, and done before the news
  // checks, so honours are recorded even if no item can be sent. A result of -1 suppresses the
  // news.
  const int honours = top->record_staff_honours(club, status, stage, &audience, fixture, flag);
  if (honours == -1 || !fixture || !club || !news) return 0;
  NEWS_ITEM item(NEWS_CUP_RESULT, 0);
  item.set_param(0, club->id);
  item.set_param(1, record_id);
  item.set_param(2, status);
  item.set_param(CUP_NEWS_QUALITY, rate_cup_result(club, fixture));
  item.set_param(4, honours);
  int param = CUP_NEWS_FIXTURE;
  store_fixture_in_news(fixture, &item, &param);
  int next_code = -1;
  int r = -1;
  for (int k = 0; rounds && k < round_count && r < 0; ++k)
    if (rounds[k].round_index == fixture->round_index) r = k;
  // Stays -1 after the last round, and after a final followed only by a third-place match.
  if (r >= 0 && r + 1 < round_count && rounds[r + 1].round_code != ROUND_THIRD_PLACE)
    next_code = rounds[r + 1].round_code;
  item.set_param(23, next_code);
  if (audience != 255) {
    const NATION* nation = nation_of(club);
    news->add_for_audience(&item, club, rec, nation, nation ? continent_at(nation->continent) : nullptr, audience);
    return 1;
  }
  // Strips the leg digit from ordinary codes, so that a code of 12 counts as 10; named stages keep
  // their full code.
  const int base = fixture->round_code < ROUND_FIRST_NAMED_STAGE ? fixture->round_code / 10 * 10 : fixture->round_code;
  // Only winning the final or the third-place match goes out to the whole competition; other
  // results go to the club alone.
  if ((status == CUP_TEAM_WINNER && base == ROUND_FINAL) || (status == CUP_TEAM_THIRD && base == ROUND_THIRD_PLACE))
    news->add_for_competition(&item, rec);
  else
    news->add_for_club(&item, club);
  return 1;
}

// Sets positions from the clubs' ratings, not from results, in groups the size of the rounds. With
// ties 8, 4, 2, 1 the two best clubs get 1, the next two 3, the next four 5 and the last eight 9.
void CUP::rank_teams() {
  if (!stats) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (!cup_teams || team_count <= 0 || !rounds) return;
  std::vector<CLUB*> clubs(static_cast<std::size_t>(team_count));
  for (int i = 0; i < team_count; ++i) clubs[static_cast<std::size_t>(i)] = club_at(cup_teams[i].club);
  sort_clubs_by_rating(clubs.data(), team_count);
  int i = 0;
  uint8_t p = 1;
  // Gives the next club in rating order this position; false, when the list runs out or holds no
  // club, ends the loops below.
  auto take = [&](uint8_t position) {
    if (i >= team_count || !clubs[static_cast<std::size_t>(i)]) return false;
    stats->set_team_position(clubs[static_cast<std::size_t>(i)], position);
    ++i;
    return true;
  };
  for (int r = round_count - 2; r >= 0 && i < team_count && clubs[static_cast<std::size_t>(i)]; --r) {
    const int ties = rounds[r].tie_count;
    // The round before the last is used twice: once for the group that shares position 1, then
    // again for the group behind it.
    if (r == round_count - 2)
      for (int k = 0; k < ties && take(1); ++k) ++p;
    const uint8_t q = p;
    for (int k = 0; k < ties && take(q); ++k) ++p;
  }
}

// Higher seeds come first; between equal seeds the club with the lower reputation does, and a
// missing club counts as 0.
bool compare_cup_teams_seed_down(const CUP_TEAM& a, const CUP_TEAM& b) {
  if (a.seed != b.seed) return a.seed > b.seed;
  const CLUB* ca = club_at(a.club);
  const CLUB* cb = club_at(b.club);
  return (ca ? ca->reputation : 0) < (cb ? cb->reputation : 0);
}

// Reverses only the seed order; equal seeds are still settled by lower reputation first.
bool compare_cup_teams_seed_up(const CUP_TEAM& a, const CUP_TEAM& b) {
  if (a.seed != b.seed) return a.seed < b.seed;
  const CLUB* ca = club_at(a.club);
  const CLUB* cb = club_at(b.club);
  return (ca ? ca->reputation : 0) < (cb ? cb->reputation : 0);
}
