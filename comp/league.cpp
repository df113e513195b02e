// The league's table: rows, results, points and the table sort with its tie-breaks.
#include "comp/league.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "league";

// The block a sort compares.
const STAT_BLOCK& league_block(const TABLE_ROW& row, int32_t which) {
  // A value other than SORT_HOME or SORT_AWAY selects the overall block.
  return which == SORT_HOME ? row.home : which == SORT_AWAY ? row.away : row.overall;
}

// Assigns the sums rather than adding to what `into` held, so the overall block can be rebuilt
// after each result without counting earlier matches twice. The casts are needed because narrow
// integers are added as int.
void league_add_block(STAT_BLOCK& into, const STAT_BLOCK& a, const STAT_BLOCK& b) {
  into.played = static_cast<uint8_t>(a.played + b.played);
  into.won = static_cast<uint8_t>(a.won + b.won);
  into.drawn = static_cast<uint8_t>(a.drawn + b.drawn);
  into.lost = static_cast<uint8_t>(a.lost + b.lost);
  into.goals_for = static_cast<int16_t>(a.goals_for + b.goals_for);
  into.goals_against = static_cast<int16_t>(a.goals_against + b.goals_against);
  into.points = static_cast<int16_t>(a.points + b.points);
}

// A 0 code ends the scan even when later slots are filled: {1, 0, 4, 0} gives false, {1, 4, 0, 0}
// gives true.
bool league_uses_h2h(const int8_t* codes) {
  for (int i = 0; i < 4 && codes[i] != 0; ++i)
    if (codes[i] == TIE_BREAK_HEAD_TO_HEAD) return true;
  return false;
}

// Negative means a comes first, so sorting on this puts larger values at the top.
int league_higher_first(int a, int b) { return a > b ? -1 : a < b ? 1 : 0; }
}  // namespace

LEAGUE* as_league_comp(COMP* comp) {
  // The cast relies on comp_kind alone, the tag the LEAGUE constructor sets; a null comp gives
  // null.
  return comp && comp->comp_kind == COMP_KIND_LEAGUE ? static_cast<LEAGUE*>(comp) : nullptr;
}

// The entry returned lives inside the row's list, so the pointer is no longer good once
// set_table_row replaces that list.
H2H_ENTRY* TABLE_EXTRAS::h2h_entry(const TABLE_ROW& row, int32_t opponent) {
  std::vector<H2H_ENTRY>* list = h2h_of(row);
  if (!list) return nullptr;
  for (H2H_ENTRY& e : *list)
    if (e.opponent == opponent) return &e;
  return nullptr;
}

// Slots count from 1 so that a zeroed row has none. A slot past the end also gives null. The
// pointer is into the outer vector, so adding another row's list may invalidate it.
std::vector<H2H_ENTRY>* TABLE_EXTRAS::h2h_of(const TABLE_ROW& row) {
  return row.h2h_slot > 0 && row.h2h_slot <= h2h.size() ? &h2h[row.h2h_slot - 1] : nullptr;
}

std::vector<int8_t>* TABLE_EXTRAS::history_of(const TABLE_ROW& row) {
  return row.history_slot > 0 && row.history_slot <= history.size() ? &history[row.history_slot - 1] : nullptr;
}

LEAGUE::LEAGUE() { comp_kind = COMP_KIND_LEAGUE; }

LEAGUE::~LEAGUE() = default;

void LEAGUE::compute_match_rounds() {
  // -1 means not yet worked out; a value already set is kept. With 20 teams and 2 rounds this
  // gives 19 * 2 = 38.
  if (match_rounds == -1 && team_count > 0)
    match_rounds = static_cast<int16_t>((team_count - 1) * round_count);
}

void LEAGUE::make_rows() {
  // The old lists go together with the old rows; the zeroed rows below have slot 0, which matches
  // the empty extras.
  extras.clear();
  // A negative team_count is treated as 0, since converting it to size_t would ask for an enormous
  // array.
  own_rows_.assign(static_cast<std::size_t>(std::max<int16_t>(team_count, 0)), TABLE_ROW{});
  for (TABLE_ROW& r : own_rows_) {
    std::memset(&r, 0, sizeof r);
    // Club -1 marks an empty row: the comparisons treat it as level with any other, and
    // enter_result does not match it.
    r.club = -1;
    r.outcome = ROW_OUTCOME_NONE;
  }
  rows = own_rows_.empty() ? nullptr : own_rows_.data();
}

// Resets row i completely and gives it blank history and head-to-head lists when the league needs
// them. Rows are meant to be filled in order, because filling the last one names the opponents in
// every row's list.
void LEAGUE::set_table_row(int i, const CLUB* club, int8_t reserve_side, TABLE_SET* set) {
  // Must come before own_table(), which takes the row pointer and count as they are at that
  // moment.
  if (!set && !rows) make_rows();
  TABLE_SET own = own_table();
  TABLE_SET& s = set ? *set : own;
  if (!s.rows || !s.extras || i < 0 || i >= s.count) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Entering a table changes the club itself, not just the row: an amateur club becomes
  // semi-professional, even when the row belongs to a set passed in.
  if (CLUB* c = club_at(club ? club->id : -1); c && c->status == CLUB_AMATEUR) c->status = CLUB_SEMI_PROFESSIONAL;
  // The number of matches has to be known before the history below is sized by it.
  if (match_rounds == -1 && team_count > 0) {
    compute_match_rounds();
    if (team_count > LEAGUE_MAX_TEAMS) report_failure(kSource, __LINE__);
  }
  TABLE_ROW& row = s.rows[i];
  // Read before the memset wipes them, so that a refilled row reuses its lists instead of leaving
  // them behind and appending new ones.
  const uint32_t h2h_slot = row.h2h_slot, history_slot = row.history_slot;
  std::memset(&row, 0, sizeof row);
  row.club = club ? club->id : -1;
  row.position = static_cast<int8_t>(i);
  row.outcome = ROW_OUTCOME_NONE;
  row.reserve_side = reserve_side;
  // These two bounds count places from 1, whereas position counts from 0. At the start a club can
  // still finish anywhere from 1 to team_count.
  row.best_position = 1;
  row.worst_position = static_cast<int8_t>(team_count);
  // A row filled again keeps its extras' places.
  if (round_count > 0 && match_rounds > 0) {
    // One entry per match to be played; sort_table later writes the place held after match n at
    // index n - 1.
    std::vector<int8_t> history(static_cast<std::size_t>(match_rounds), 0);
    if (history_slot > 0 && history_slot <= s.extras->history.size()) {
      s.extras->history[history_slot - 1] = std::move(history);
      row.history_slot = history_slot;
    } else {
      s.extras->history.push_back(std::move(history));
      // Taken after the push_back, so the new size is the 1-based slot of the list just added.
      row.history_slot = static_cast<uint32_t>(s.extras->history.size());
    }
  }
  if (league_uses_h2h(tie_breaks) && team_count > 1) {
    // One entry for each other team. The opponents stay -1 until the last row is filled, as later
    // rows have no clubs yet.
    std::vector<H2H_ENTRY> list(static_cast<std::size_t>(team_count - 1));
    for (H2H_ENTRY& e : list) {
      std::memset(&e, 0, sizeof e);
      e.opponent = -1;
    }
    if (h2h_slot > 0 && h2h_slot <= s.extras->h2h.size()) {
      s.extras->h2h[h2h_slot - 1] = std::move(list);
      row.h2h_slot = h2h_slot;
    } else {
      s.extras->h2h.push_back(std::move(list));
      row.h2h_slot = static_cast<uint32_t>(s.extras->h2h.size());
    }
  }
  // The last row names every row's opponents, in row order.
  if (i == s.count - 1 && s.extras->h2h_of(s.rows[0])) {
    for (int r = 0; r < s.count; ++r) {
      std::vector<H2H_ENTRY>* list = s.extras->h2h_of(s.rows[r]);
      if (!list) continue;
      std::size_t k = 0;
      // k advances only when an opponent is written, so the row's own club is skipped without a
      // gap: in a table of four, row 1 lists the clubs of rows 0, 2 and 3.
      for (int o = 0; o < s.count && k < list->size(); ++o)
        if (o != r) (*list)[k++].opponent = s.rows[o].club;
    }
  }
}

// Clearing `rows` as well lets a later set_table_row see that there is no table and make a new
// one, for which team_count must first be set again.
void LEAGUE::free_table() {
  own_rows_.clear();
  own_rows_.shrink_to_fit();
  extras.clear();
  rows = nullptr;
  team_count = 0;
}

TABLE_COPY LEAGUE::copy_rows() {
  TABLE_COPY copy;
  if (!rows || team_count <= 0) return copy;
  copy.rows.assign(rows, rows + team_count);
  // Slots are indexes rather than pointers, so the copied rows find their lists in the copied
  // extras without any adjustment.
  copy.extras = extras;
  return copy;
}

// The pointer names a place in the array, not a club: after a sort the same address may hold
// another club's row.
TABLE_ROW* LEAGUE::find_row(const CLUB* club, TABLE_SET* set) {
  const TABLE_SET own = own_table();
  const TABLE_SET& s = set ? *set : own;
  if (!club || !s.rows) return nullptr;
  for (int i = 0; i < s.count; ++i)
    if (s.rows[i].club == club->id) return &s.rows[i];
  return nullptr;
}

int16_t LEAGUE::get_team_ids(std::vector<int32_t>& ids) {
  ids.clear();
  // Empty rows are included as -1, so the ids line up with the row indexes.
  for (int i = 0; rows && i < team_count; ++i) ids.push_back(int32_t{rows[i].club});
  return static_cast<int16_t>(ids.size());
}

// Returns -1 without a fixture, 0 when the result is not entered here, and 1 once it is in the
// table. A stage's own return value is passed through.
int LEAGUE::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return -1;
  }
  // Set before the fixture is routed, so a result handed on to a stage also dates the parent.
  last_result_date = current_date;
  // A top-level competition (parent_stage -1) does not enter stage fixtures in its own table but
  // hands them to the stage object.
  if (parent_stage == -1 && fixture->stage != -1) {
    if (fixture->stage < 0 || fixture->stage > last_stage) {
      report_failure(kSource, __LINE__);
      return 0;
    }
    COMP* stage = get_stage(fixture->stage);
    // The check against `this` prevents endless recursion if the stage lookup returns the league
    // itself.
    return stage && stage != this ? stage->process_fixture(fixture, match) : 0;
  }
  // A parent_stage of -2 accepts a fixture of any stage, and further down it also skips the
  // statistics.
  if (fixture->stage != parent_stage && parent_stage != -2) return 0;
  int16_t home_points = 0, away_points = 0;
  TABLE_SET own = own_table();
  // The two values that come back are the clubs' total points after the match, not the points
  // earned in it.
  enter_result(fixture, own, 1, &home_points, &away_points);
  if (parent_stage != -2) {
    COMP* registered = comp_object(record_id);
    if (registered && registered->stats && match)
      registered->stats->add_fixture_result(fixture, match, home_points, away_points);
  }
  return 1;
}

// Tests normal time, then extra time, then penalties, in the order enter_result uses, so that
// points and won or drawn counts agree. A loser gets 0.
int8_t LEAGUE::fixture_points(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture) return 0;
  const bool home = fixture->home_id == club->id, away = fixture->away_id == club->id;
  auto winner_gets = [&](int h, int a, int8_t points) -> int8_t {
    return (h > a && home) || (a > h && away) ? points : int8_t{0};
  };
  if (fixture->home_goals != fixture->away_goals) return winner_gets(fixture->home_goals, fixture->away_goals, win_points);
  if ((fixture_rules & TIE_RULE_EXTRA_TIME) && fixture->home_goals_aet != fixture->away_goals_aet)
    return winner_gets(fixture->home_goals_aet, fixture->away_goals_aet, win_points);
  // A win on penalties is worth only draw_points: at 1-1 and 4-3 on penalties, with draw_points 1,
  // the home club gets 1 and the away club 0.
  if ((fixture_rules & (TIE_RULE_PENALTIES | TIE_RULE_SHOOT_OUT)) && fixture->home_penalties != fixture->away_penalties)
    return winner_gets(fixture->home_penalties, fixture->away_penalties, draw_points);
  return draw_points;
}

void LEAGUE::enter_result(const FIXTURE* fixture, TABLE_SET& set, int mark, int16_t* home_points,
                          int16_t* away_points) {
  // Cleared first so that the early return, or a club without a row, leaves 0 rather than an old
  // value.
  if (home_points) *home_points = 0;
  if (away_points) *away_points = 0;
  if (!fixture || !set.rows) return;
  // A stage scores as its parent league does.
  LEAGUE* scorer = as_league_comp(comp_object(record_id));
  // The registered league is asked for the points because fixture_points is virtual and
  // duplicate() makes a plain LEAGUE, which lacks a class's own scoring. Without a registered
  // league this one scores.
  if (!scorer) scorer = this;
  TABLE_ROW* h = nullptr;
  TABLE_ROW* a = nullptr;
  // Either club may be missing from the table; the other's row is still updated. The -1 tests stop
  // an unset club id from matching an empty row.
  for (int i = 0; i < set.count; ++i) {
    if (set.rows[i].club == fixture->home_id && fixture->home_id != -1) h = &set.rows[i];
    if (set.rows[i].club == fixture->away_id && fixture->away_id != -1) a = &set.rows[i];
  }
  const CLUB* home_club = club_at(fixture->home_id);
  const CLUB* away_club = club_at(fixture->away_id);
  // Goals in the table include extra time: 1-1 after normal time and 2-1 after extra time counts
  // as 2 for and 1 against for the home side.
  const bool aet = fixture->has_extra_time();
  const int hg = aet ? fixture->home_goals_aet : fixture->home_goals;
  const int ag = aet ? fixture->away_goals_aet : fixture->away_goals;
  if (h) {
    // Only the home and away blocks are added to directly; the overall block is derived from them
    // at the end.
    ++h->home.played;
    h->home.goals_for = static_cast<int16_t>(h->home.goals_for + hg);
    h->home.goals_against = static_cast<int16_t>(h->home.goals_against + ag);
  }
  if (a) {
    ++a->away.played;
    a->away.goals_for = static_cast<int16_t>(a->away.goals_for + ag);
    a->away.goals_against = static_cast<int16_t>(a->away.goals_against + hg);
  }
  // The fixture the match day hands over is the stored one; marking writes its result code.
  FIXTURE* marked = mark ? const_cast<FIXTURE*>(fixture) : nullptr;
  // With won_as_draw the winner's match is counted as drawn while the loser's is counted as lost,
  // so drawn totals across the table need not pair up.
  auto home_wins = [&](bool won_as_draw) {
    if (h) {
      if (won_as_draw) ++h->home.drawn; else ++h->home.won;
      h->home.points = static_cast<int16_t>(h->home.points + scorer->fixture_points(home_club, fixture));
    }
    if (a) ++a->away.lost;
  };
  auto away_wins = [&](bool won_as_draw) {
    if (a) {
      if (won_as_draw) ++a->away.drawn; else ++a->away.won;
      a->away.points = static_cast<int16_t>(a->away.points + scorer->fixture_points(away_club, fixture));
    }
    if (h) ++h->home.lost;
  };
  const int tie = fixture->tie_rules;
  // The first stage that separates the sides decides, and the later scores are then ignored.
  if (fixture->home_goals > fixture->away_goals) {
    home_wins(false);
  } else if (fixture->away_goals > fixture->home_goals) {
    away_wins(false);
  } else if ((tie & TIE_RULE_EXTRA_TIME) && fixture->home_goals_aet != fixture->away_goals_aet) {
    const bool home_won = fixture->home_goals_aet > fixture->away_goals_aet;
    home_won ? home_wins(false) : away_wins(false);
    // The code goes on the winning side only: 3 for extra time, 4 for penalties, 5 for a
    // shoot-out.
    if (marked) (home_won ? marked->home_outcome : marked->away_outcome) = 3;
  } else if ((tie & (TIE_RULE_SHOOT_OUT | TIE_RULE_PENALTIES)) && fixture->home_penalties != fixture->away_penalties) {
    const bool home_won = fixture->home_penalties > fixture->away_penalties;
    home_won ? home_wins(true) : away_wins(true);
    if (marked) (home_won ? marked->home_outcome : marked->away_outcome) = (tie & TIE_RULE_SHOOT_OUT) ? 5 : 4;
  } else if (!(tie & (TIE_RULE_SHOOT_OUT | TIE_RULE_PENALTIES))) {
    // A shoot-out that ended level adds nothing further.
    if (h) {
      ++h->home.drawn;
      // A draw adds this league's draw_points directly; fixture_points is consulted only for wins,
      // so an override of it does not affect draws.
      h->home.points = static_cast<int16_t>(h->home.points + draw_points);
    }
    if (a) {
      ++a->away.drawn;
      a->away.points = static_cast<int16_t>(a->away.points + draw_points);
    }
  }
  if (h) {
    // Must follow the updates of both blocks above, since the total handed back is read from the
    // rebuilt sum.
    league_add_block(h->overall, h->home, h->away);
    if (home_points) *home_points = h->overall.points;
  }
  if (a) {
    league_add_block(a->overall, a->home, a->away);
    if (away_points) *away_points = a->overall.points;
  }
  if (set.extras && set.count > 0 && set.extras->h2h_of(set.rows[0])) {
    // Meetings are recorded on the normal-time score. A match won 2-1 after a 1-1 draw is a win in
    // the table but a draw between the two clubs here.
    const int ng = fixture->home_goals, na = fixture->away_goals;
    auto meet = [&](TABLE_ROW* row, int32_t opponent, int gf, int ga) {
      if (!row) return;
      H2H_ENTRY* e = set.extras->h2h_entry(*row, opponent);
      if (!e) return;
      ++e->played;
      if (gf > ga) {
        ++e->won;
        e->points = static_cast<int16_t>(e->points + win_points);
      } else if (gf == ga) {
        ++e->drawn;
        e->points = static_cast<int16_t>(e->points + draw_points);
      } else {
        ++e->lost;
      }
      e->goals_for = static_cast<int16_t>(e->goals_for + gf);
      e->goals_against = static_cast<int16_t>(e->goals_against + ga);
    };
    meet(h, fixture->away_id, ng, na);
    // The same match seen from the other side, with opponent and goals exchanged, keeps the two
    // clubs' entries mirror images.
    meet(a, fixture->home_id, na, ng);
  }
}

int LEAGUE::compare_rows(const TABLE_ROW* a, const TABLE_ROW* b, TABLE_SET&) {
  // Empty rows compare as level, so they are left to the stable sort.
  if (a->club == -1 || b->club == -1) return 0;
  if (compare_rule)
    if (int r = compare_rule(a, b); r != 0) return r;
  const STAT_BLOCK& x = league_block(*a, sort_block);
  const STAT_BLOCK& y = league_block(*b, sort_block);
  if (int r = league_higher_first(x.points, y.points); r != 0) return r;
  // Before either club has played in the chosen block there is nothing to break a tie with, so the
  // lower club id goes first.
  if (x.played == 0 && y.played == 0) return a->club < b->club ? -1 : a->club > b->club ? 1 : 0;
  for (int i = 0; i < 4 && tie_breaks[i] != 0; ++i) {
    int r = 0;
    switch (tie_breaks[i]) {
      case TIE_BREAK_GOAL_DIFFERENCE:
        r = league_higher_first(x.goals_for - x.goals_against, y.goals_for - y.goals_against);
        break;
      case TIE_BREAK_GOALS_FOR: r = league_higher_first(x.goals_for, y.goals_for); break;
      case TIE_BREAK_WINS: r = league_higher_first(x.won, y.won); break;
      // Here position holds the rank written by sort_by_head_to_head, where larger is better, not
      // a table place. That call must therefore come before the sort.
      case TIE_BREAK_HEAD_TO_HEAD: r = league_higher_first(a->position, b->position); break;
      // Reads the away block whatever sort_block is.
      case TIE_BREAK_AWAY_GOALS: r = league_higher_first(a->away.goals_for, b->away.goals_for); break;
      default: break;
    }
    if (r != 0) return r;
  }
  // Applies only to the overall table once both clubs have played all their matches: the higher
  // stadium id goes first. Otherwise the club id settles it.
  if (sort_block == SORT_OVERALL && match_rounds > 0 && a->overall.played >= match_rounds &&
      b->overall.played >= match_rounds) {
    const CLUB* ca = club_at(a->club);
    const CLUB* cb = club_at(b->club);
    if (ca && cb && stadium_at(ca->stadium) && stadium_at(cb->stadium) && ca->stadium != cb->stadium)
      return ca->stadium > cb->stadium ? -1 : 1;
  }
  return a->club < b->club ? -1 : a->club > b->club ? 1 : 0;
}

// Used when head-to-head is the first tie-break: points, then the rank held in position, then the
// club's long name. The remaining tie-breaks are left to the neighbour passes in sort_table.
int LEAGUE::compare_by_head_to_head(const TABLE_ROW* a, const TABLE_ROW* b, TABLE_SET&) {
  if (a->club == -1 || b->club == -1) return 0;
  if (compare_rule)
    if (int r = compare_rule(a, b); r != 0) return r;
  const STAT_BLOCK& x = league_block(*a, sort_block);
  const STAT_BLOCK& y = league_block(*b, sort_block);
  if (int r = league_higher_first(x.points, y.points); r != 0) return r;
  if (x.played == 0 && y.played == 0) return a->club < b->club ? -1 : a->club > b->club ? 1 : 0;
  if (int r = league_higher_first(a->position, b->position); r != 0) return r;
  const CLUB* ca = club_at(a->club);
  const CLUB* cb = club_at(b->club);
  if (!ca || !cb) return 0;
  const int c = std::strncmp(ca->long_name, cb->long_name, sizeof ca->long_name);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Builds a mini-table in which each club counts only its meetings with clubs level on overall
// points, then turns its order into ranks. If A, B and C have 40 points and D 38, A's line sums
// its matches with B and C and leaves out D.
void LEAGUE::sort_by_head_to_head(TABLE_SET& set) {
  if (!set.rows || !set.extras || set.count <= 0) return;
  std::vector<TABLE_ROW> mini(static_cast<std::size_t>(set.count));
  for (int i = 0; i < set.count; ++i) {
    TABLE_ROW& m = mini[static_cast<std::size_t>(i)];
    std::memset(&m, 0, sizeof m);
    m.club = set.rows[i].club;
    for (int j = 0; j < set.count; ++j) {
      if (j == i || set.rows[j].overall.points != set.rows[i].overall.points) continue;
      const H2H_ENTRY* e = set.extras->h2h_entry(set.rows[i], set.rows[j].club);
      if (!e) continue;
      m.overall.played = static_cast<uint8_t>(m.overall.played + e->played);
      m.overall.won = static_cast<uint8_t>(m.overall.won + e->won);
      m.overall.drawn = static_cast<uint8_t>(m.overall.drawn + e->drawn);
      m.overall.lost = static_cast<uint8_t>(m.overall.lost + e->lost);
      m.overall.goals_for = static_cast<int16_t>(m.overall.goals_for + e->goals_for);
      m.overall.goals_against = static_cast<int16_t>(m.overall.goals_against + e->goals_against);
      m.overall.points = static_cast<int16_t>(m.overall.points + e->points);
    }
  }
  auto compare_mini = [this](const TABLE_ROW& a, const TABLE_ROW& b) {
    if (int r = league_higher_first(a.overall.points, b.overall.points); r != 0) return r;
    for (int i = 0; i < 4 && tie_breaks[i] != 0; ++i) {
      int r = 0;
      switch (tie_breaks[i]) {
        case TIE_BREAK_GOAL_DIFFERENCE:
          r = league_higher_first(a.overall.goals_for - a.overall.goals_against, b.overall.goals_for - b.overall.goals_against);
          break;
        case TIE_BREAK_GOALS_FOR: r = league_higher_first(a.overall.goals_for, b.overall.goals_for); break;
        case TIE_BREAK_WINS: r = league_higher_first(a.overall.won, b.overall.won); break;
        default: break;  // away goals are 0 in the mini-table; the others do not apply
      }
      if (r != 0) return r;
    }
    return 0;
  };
  // The ranks cover the whole table, but comparisons reach them only after points are found equal,
  // so the order between clubs on different points does no harm.
  std::stable_sort(mini.begin(), mini.end(),
                   [&](const TABLE_ROW& a, const TABLE_ROW& b) { return compare_mini(a, b) < 0; });
  // Ranks fall from set.count, so the best line has the largest. Lines the rules cannot separate
  // share one: mini-table points 6, 3, 3, 0 with no further tie-breaks give 4, 3, 3, 2.
  int rank = set.count;
  for (std::size_t k = 0; k < mini.size(); ++k) {
    for (int i = 0; i < set.count; ++i)
      if (set.rows[i].club == mini[k].club) set.rows[i].position = static_cast<int8_t>(rank);
    if (k + 1 < mini.size() && compare_mini(mini[k], mini[k + 1]) != 0) --rank;
  }
}

// Prepares head-to-head ranks if needed, sorts, and then stores the places. Rows really move in
// memory, and their slots move with them, so row pointers held by a caller should be looked up
// again.
int LEAGUE::sort_table(TABLE_SET* set) {
  if (match_rounds == -1 && team_count > 0 && detailed) compute_match_rounds();
  TABLE_SET own = own_table();
  TABLE_SET& s = set ? *set : own;
  if (!s.rows) return 1;
  bool sort = true, by_h2h = false;
  for (int i = 0; i < 4 && tie_breaks[i] != 0; ++i) {
    if (sort_block == SORT_OVERALL && tie_breaks[i] == TIE_BREAK_NO_SORT) {
      // Leaves the rows in their present order, but the places and histories below are still
      // written.
      sort = false;
      break;
    }
    if (tie_breaks[i] == TIE_BREAK_HEAD_TO_HEAD && team_count > 0 && s.count > 0 && s.extras &&
        s.extras->h2h_of(s.rows[0])) {
      sort_by_head_to_head(s);
      // Only a leading head-to-head code selects the special comparison. With {1, 4} compare_rows
      // tries goal difference first and then the ranks just prepared.
      by_h2h = i == 0;
      break;
    }
  }
  TABLE_ROW* begin = s.rows;
  TABLE_ROW* end = s.rows + s.count;
  if (sort && !by_h2h) {
    std::stable_sort(begin, end, [&](const TABLE_ROW& a, const TABLE_ROW& b) { return compare_rows(&a, &b, s) < 0; });
  } else if (sort) {
    std::stable_sort(begin, end,
                     [&](const TABLE_ROW& a, const TABLE_ROW& b) { return compare_by_head_to_head(&a, &b, s) < 0; });
    // Neighbours whose meetings settle nothing are ordered by the other rules; a bounded
    // number of passes, as each swap only moves a row one place.
    for (int pass = 0; pass <= s.count; ++pass) {
      bool swapped = false;
      for (int i = 0; i + 1 < s.count; ++i) {
        TABLE_ROW& a = s.rows[i];
        TABLE_ROW& b = s.rows[i + 1];
        const STAT_BLOCK& x = league_block(a, sort_block);
        const STAT_BLOCK& y = league_block(b, sort_block);
        // A pair that compare_rule separates, in either direction, keeps the order it already has.
        if (a.club != -1 && b.club != -1 && compare_rule && (compare_rule(&a, &b) != 0 || compare_rule(&b, &a) != 0))
          continue;
        if (x.points != y.points) continue;
        if (x.played == 0 && y.played == 0 && a.club != b.club) continue;
        // The direct meetings settle the pair if wins or goals differ. After 2-1 and 1-2 they
        // stand at one win each and 3-3 on goals, so the other rules decide.
        if (const H2H_ENTRY* e = s.extras ? s.extras->h2h_entry(a, b.club) : nullptr;
            e && (e->won != e->lost || e->goals_for != e->goals_against))
          continue;
        if (compare_rows(&a, &b, s) > 0) {
          std::swap(a, b);
          swapped = true;
        }
      }
      // A pass without a swap means no neighbours are left to exchange, so the remaining passes
      // are unnecessary.
      if (!swapped) break;
    }
  }
  // Replaces the temporary head-to-head ranks with real places from 0. Home and away sorts, and a
  // league with parent_stage -2, do not reach this step.
  if (parent_stage != -2 && sort_block == SORT_OVERALL) {
    for (int i = 0; i < s.count; ++i) {
      TABLE_ROW& r = s.rows[i];
      r.position = static_cast<int8_t>(i);
      std::vector<int8_t>* history = s.extras ? s.extras->history_of(r) : nullptr;
      const int played = r.overall.played;
      // Sorting again before the club's next match overwrites the same entry. A club in the third
      // row after 10 matches gets history[9] = 2. The limits keep a club with no matches, or more
      // than planned, from writing outside the list.
      if (history && played >= 1 && played <= match_rounds && static_cast<std::size_t>(played) <= history->size())
        (*history)[static_cast<std::size_t>(played - 1)] = static_cast<int8_t>(i);
    }
  }
  return 1;
}

int LEAGUE::compare_best_position(const TABLE_ROW* a, const TABLE_ROW* b) {
  return a->best_position < b->best_position ? -1 : a->best_position > b->best_position ? 1 : 0;
}

std::unique_ptr<LEAGUE> LEAGUE::duplicate() {
  // The copy is a plain LEAGUE whatever class this object has, so virtual calls on it reach the
  // base versions; compare_rule is a function pointer and is carried over.
  auto copy = std::make_unique<LEAGUE>();
  LEAGUE& t = *copy;
  // The COMP part, less what the copy must not share or own.
  t.record_id = record_id;
  t.stats = stats;
  t.stages = stages;
  t.spare_word = spare_word;
  t.chain_prev = chain_prev;
  t.chain_next = chain_next;
  t.venue_stadium = venue_stadium;
  t.prize_pot = prize_pot;
  t.stage_capacity = stage_capacity;
  t.last_stage = last_stage;
  t.stage_code = stage_code;
  t.round_count = round_count;
  t.team_count = team_count;
  t.year = year;
  t.scope = scope;
  t.parent_stage = parent_stage;
  t.detailed = detailed;
  t.subs_named = subs_named;
  t.subs_allowed = subs_allowed;
  t.spare_byte = spare_byte;
  t.results_recorded = results_recorded;
  t.ruling_body = ruling_body;
  t.weight = weight;
  t.squad_rules = squad_rules;
  std::memcpy(t.file_name, file_name, sizeof file_name);
  // The league part.
  t.match_rounds = match_rounds;
  t.fixture_rules = fixture_rules;
  t.sort_block = sort_block;
  t.idle = idle;
  t.class_value_1 = class_value_1;
  t.class_value_2 = class_value_2;
  t.calendar = calendar;
  t.calendar_count = calendar_count;
  t.top_places = top_places;
  t.top_playoff_places = top_playoff_places;
  t.bottom_playoff_places = bottom_playoff_places;
  t.bottom_places = bottom_places;
  t.win_points = win_points;
  t.draw_points = draw_points;
  t.fixture_kind = fixture_kind;
  std::memcpy(t.tie_breaks, tie_breaks, sizeof tie_breaks);
  t.last_result_date = last_result_date;
  t.last_step_date = last_step_date;
  t.league_flags = league_flags;
  t.fixture_tag = fixture_tag;
  t.season_complete = season_complete;
  t.prize_mode = prize_mode;
  t.min_capacity = min_capacity;
  t.min_seated_capacity = min_seated_capacity;
  t.compare_rule = compare_rule;
  t.end_pending = end_pending;
  TABLE_COPY rows_copy = copy_rows();
  t.own_rows_ = std::move(rows_copy.rows);
  t.extras = std::move(rows_copy.extras);
  // Must point into the copy's own vector, after the move; taking this->rows would make both
  // leagues sort and score the same table.
  t.rows = t.own_rows_.empty() ? nullptr : t.own_rows_.data();
  return copy;
}

void LEAGUE::take_calendar(const STAGE_CALENDAR& table) {
  calendar = table.league_rounds;
  // Updated together with the calendar, since the count is stored separately from the vector.
  calendar_count = static_cast<int16_t>(calendar.size());
}

// The operations every league class gives its own.
void LEAGUE::next_edition() { report_failure(kSource, __LINE__); }

// Reports a failure and returns null, so a class that lacks its own calendar yields nothing to
// pass to take_calendar.
std::unique_ptr<STAGE_CALENDAR> LEAGUE::get_calendar(int32_t) {
  report_failure(kSource, __LINE__);
  return nullptr;
}

int LEAGUE::setup_edition() {
  report_failure(kSource, __LINE__);
  return -1;
}

int8_t LEAGUE::preferred_table_number(const CLUB*) { return -1; }
void LEAGUE::table_number_assigned(const CLUB*, int8_t) {}
// Places alone are not enough: without LEAGUE_PROMOTION the league has no top places to award. The
// bottom places below depend on no flag.
bool LEAGUE::has_top_places() { return top_places != 0 && (league_flags & LEAGUE_PROMOTION); }
bool LEAGUE::has_bottom_places() { return bottom_places != 0; }
