// The league's calendar and round-robin fixture list: the round table, the clubs'
// numbers in it, the order its rounds take the calendar's dates, the featured matches
// and the news of groups and first fixtures.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/stadium.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "league";

// Venue-rule bits that order the featured slots of a round.
constexpr int32_t kLeagueVenueOrderBits = 0x7fc0;

// The fixtures an LLIST holds, copied out.
std::vector<FIXTURE> league_list_fixtures(LLIST& list) {
  std::vector<FIXTURE> out;
  for (LLIST_NODE* n = list.first; n; n = n->next) out.push_back(*static_cast<const FIXTURE*>(n->data));
  return out;
}

// The nation a stadium lies in, -1 none.
int32_t league_stadium_nation(const STADIUM* s) {
  // A null stadium and a stadium whose city is not found both give -1, so a caller can tell "no
  // nation" with one test for a negative value.
  const CITY* city = s ? city_at(s->city) : nullptr;
  return city ? city->nation : -1;
}
}  // namespace

// Zero is a usable weekday and time slot, so clearing the record is not enough. Each featured slot
// also gets -1 for both and the end mark, which makes the slot list read as empty.
ROUND_RECORD empty_round_record() {
  ROUND_RECORD r;
  std::memset(&r, 0, sizeof r);
  for (FEATURED_SLOT& s : r.slots) {
    s.weekday = -1;
    s.time_slot = -1;
    s.kind = FEATURED_END;
  }
  return r;
}

// Fills the round's own date, time slot and venue rule and leaves its featured slots alone. An
// index outside the calendar is reported and changes nothing, so the calendar must have been sized
// first.
void set_league_round_date(std::vector<ROUND_RECORD>& calendar, int i, int day_of_month, int month, int year_offset,
                           int weekday, int slot, int league_year, int32_t venue_rule) {
  if (i < 0 || i >= static_cast<int>(calendar.size())) {
    report_failure(kSource, __LINE__);
    return;
  }
  const DATE date(day_of_month, month, league_year + year_offset, weekday);
  ROUND_RECORD& r = calendar[static_cast<std::size_t>(i)];
  r.day = static_cast<int16_t>(date.get_day_of_year());
  // The offset is taken back from the finished date rather than copied from year_offset, so it
  // belongs to the same date as the stored day of year. A league_year of 2001 and a date that ends
  // up in 2002 store 1.
  r.year_offset = static_cast<int16_t>(date.get_year() - league_year);
  r.time_slot = static_cast<int8_t>(slot);
  r.venue_rule = venue_rule;
}

// Sets featured slot s of round i. A bad round or slot index ends the call with nothing written,
// while a weekday, time slot or kind outside its range is reported and then stored as given.
void set_league_round_rules(std::vector<ROUND_RECORD>& calendar, int i, int s, int weekday, int slot, int kind,
                            int32_t venue_rule) {
  if (i < 0 || i >= static_cast<int>(calendar.size())) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (s < 0 || s >= FEATURED_SLOTS) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (weekday < -1 || weekday > 6) report_failure(kSource, __LINE__);
  if (slot < -1 || slot > 2) report_failure(kSource, __LINE__);
  if (kind < -1 || kind > 4) report_failure(kSource, __LINE__);
  FEATURED_SLOT& f = calendar[static_cast<std::size_t>(i)].slots[s];
  f.weekday = static_cast<int8_t>(weekday);
  f.time_slot = static_cast<int8_t>(slot);
  f.kind = static_cast<int8_t>(kind);
  f.venue_rule = venue_rule;
}

// Rounds are kept as a day of year and an offset from the league's year, so changing year moves
// the whole calendar. An index outside the calendar gives a default DATE, not a failure.
DATE LEAGUE::round_date(int r) const {
  DATE d;
  if (r < 0 || r >= static_cast<int>(calendar.size())) return d;
  const ROUND_RECORD& round = calendar[static_cast<std::size_t>(r)];
  d.set(round.day, year + round.year_offset);
  return d;
}

// Stores one match of a prescribed fixture list. The entry number is the round times half the club
// count plus the match's place in the round, as build_schedule reads it: with 10 clubs, match 3 of
// round 2, both counted from 0, is entry 13. The table's rows must be filled first, because the
// names are looked up among them.
void LEAGUE::add_fixed_fixture(int entry, int day_of_month, int month, int entry_year, const char* home_name,
                               const char* away_name) {
  if (entry < 0 || entry >= 50 * 50) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Entries may arrive in any order. Gaps are filled with matches that have no clubs, which
  // build_schedule reports and leaves out if they are still empty by then.
  if (static_cast<std::size_t>(entry) >= fixed_fixtures.size()) {
    FIXED_FIXTURE none;
    none.home = none.away = -1;
    fixed_fixtures.resize(static_cast<std::size_t>(entry) + 1, none);
  }
  FIXED_FIXTURE& f = fixed_fixtures[static_cast<std::size_t>(entry)];
  f.date = DATE(day_of_month, month, entry_year, -1);
  f.home = f.away = -1;
  // The search ends as soon as both sides are found. The comparison is bounded by the size of the
  // name field, and a name that matches no club in the table leaves its side at -1.
  for (int i = 0; rows && i < team_count && (f.home == -1 || f.away == -1); ++i) {
    const CLUB* c = club_at(rows[i].club);
    if (!c) continue;
    if (home_name && std::strncmp(c->long_name, home_name, sizeof c->long_name) == 0) f.home = c->id;
    if (away_name && std::strncmp(c->long_name, away_name, sizeof c->long_name) == 0) f.away = c->id;
  }
}

// Fills a table of m + 1 rows by m columns, where cell (k, c) is the opponent of number k in round
// c and row 0 and column 0 stay unused. The two cells of a match carry opposite signs, from which
// build_schedule picks the home side. m must be even and fit in an int8_t. For m = 4 the rounds
// are 1-2 and 3-4, then 1-3 and 2-4, then 1-4 and 2-3.
void LEAGUE::build_round_table(std::vector<int8_t>& table, int m) {
  table.assign(static_cast<std::size_t>((m + 1) * m), 0);
  auto at = [&](int k, int c) -> int8_t& { return table[static_cast<std::size_t>(k * m + c)]; };
  if (m < 2) return;
  // The highest number is seated first, meeting 1, 2, 3 and so on in columns two apart, which are
  // the ones the second loop cannot fill. For m = 4 these are columns 3, 2 and 1.
  int c = m - 1;
  for (int i = 1; i <= m - 1; ++i) {
    if (i <= m / 2) {
      at(i, c) = static_cast<int8_t>(m);
      at(m, c) = static_cast<int8_t>(-i);
    } else {
      at(i, c) = static_cast<int8_t>(-m);
      at(m, c) = static_cast<int8_t>(i);
    }
    // The step of two wraps round columns 1 to m - 1. The check after it matters for m = 2, where
    // the step would leave the single column.
    c = c == m - 2 ? 1 : c == m - 1 ? 2 : c + 2;
    if (c > m - 1) c = 1;
  }
  // The other pairs follow: k and f meet in the column reached by starting at f - 1 and moving on
  // one for each k. Both cells are written together, so a cell that is not zero marks a pair
  // already seated. h alternates the sign from one new pair to the next, and its starting value
  // alternates with f.
  for (int f = m - 1, s = 0; f >= 2; --f, ++s) {
    int h = s % 2;
    int col = f - 1;
    for (int k = 1; k <= m; ++k) {
      if (k != f && at(k, col) == 0) {
        if (h == 1) {
          at(k, col) = static_cast<int8_t>(f);
          at(f, col) = static_cast<int8_t>(-k);
        } else {
          at(k, col) = static_cast<int8_t>(-f);
          at(f, col) = static_cast<int8_t>(k);
        }
        h ^= 1;
      }
      col = col == m - 1 ? 1 : col + 1;
    }
  }
}

// Reorders the rows, since the club in row p plays as number p + 1 of the round table. Preferred
// numbers or pairs that should not be at home together are placed first, and the other clubs fill
// the gaps. It must run before any fixture is drawn from the table.
void LEAGUE::shuffle_round_table(int m) {
  if (!rows || team_count <= 0) return;
  const int n = team_count;
  // Drawn before the generator is reseeded and given back to it after the swaps. Without it, later
  // draws from std_random would follow from the game and season alone.
  const int32_t x = get_random(30000) + 1;
  // The starting order is the same for the same game and season.
  seed_std_random(static_cast<uint32_t>(game_id + year));
  for (int i = 0; i < n; ++i) {
    // Scales a draw to a row index from 0 to n - 1. With 20 clubs, a draw at half the range gives
    // row 10.
    const int a = std_random() * n / (STD_RANDOM_MAX + 1);
    const int b = std_random() * n / (STD_RANDOM_MAX + 1);
    std::swap(rows[a], rows[b]);
  }
  seed_std_random(static_cast<uint32_t>(x));

  std::vector<int> place_of(static_cast<std::size_t>(n), -1);  // row -> place
  std::vector<int> row_at(static_cast<std::size_t>(n), -1);    // place -> row
  auto put = [&](int row, int place) {
    place_of[static_cast<std::size_t>(row)] = place;
    row_at[static_cast<std::size_t>(place)] = row;
  };
  // The first row to ask for a free number in range gets it. A club whose wish is taken or out of
  // range waits for the filling pass below.
  if (league_flags & LEAGUE_CLASS_NUMBERS) {
    for (int r = 0; r < n; ++r) {
      const int p = preferred_table_number(club_at(rows[r].club));
      if (p >= 0 && p < n && row_at[static_cast<std::size_t>(p)] == -1) put(r, p);
    }
  } else {
    // Places i and half + i have opposite signs in every round of the table, so when one is at
    // home the other is away. With four clubs, numbers 1 and 3 read + - + and - + -. An odd count
    // leaves one place without a partner: with 5 clubs half is 3, and only 0-3 and 1-4 are pairs.
    const int half = m / 2;
    int next_first = 0;
    auto free_pair = [&](int i) {
      return i < half && half + i < n && row_at[static_cast<std::size_t>(i)] == -1 &&
             row_at[static_cast<std::size_t>(half + i)] == -1;
    };
    // When both clubs are in this table they take the first pair of places, and a draw decides
    // which gets place 0. Later pairs then start from place 1.
    if (is_key_record(idx::SCOTTISH_PREMIER_DIVISION, record_id) && n >= 2) {
      const CLUB* celtic = club_at(idx::GLASGOW_CELTIC);
      const CLUB* rangers = club_at(idx::GLASGOW_RANGERS);
      TABLE_ROW* rc = idx::GLASGOW_CELTIC >= 0 ? find_row(celtic) : nullptr;
      TABLE_ROW* rr = idx::GLASGOW_RANGERS >= 0 ? find_row(rangers) : nullptr;
      if (rc && rr && half < n) {
        const int first = get_random(2);
        const int a = static_cast<int>((first ? rr : rc) - rows), b = static_cast<int>((first ? rc : rr) - rows);
        put(a, 0);
        put(b, half);
        next_first = 1;
      }
    }
    int pairs = next_first;
    // Gives two rows the next free pair of places. When no pair is left the failure is reported
    // with the caller's line and both rows stay unplaced, to be seated by the filling pass.
    auto pair_up = [&](int a, int b, int line) {
      while (next_first < half && !free_pair(next_first)) ++next_first;
      if (pairs >= n / 2 || next_first >= half) {
        report_failure(kSource, line);
        return;
      }
      put(a, next_first);
      put(b, half + next_first);
      ++next_first;
      ++pairs;
    };
    // Clubs that share a ground are never both at home on one date.
    for (int a = 0; a < n; ++a) {
      // Clubs already placed are passed over, so each club belongs to at most one pair. If three
      // share a ground, the first two are paired and the third is seated later.
      if (place_of[static_cast<std::size_t>(a)] != -1) continue;
      const CLUB* ca = club_at(rows[a].club);
      if (!ca || !stadium_at(ca->stadium)) continue;
      for (int b = a + 1; b < n; ++b) {
        if (place_of[static_cast<std::size_t>(b)] != -1) continue;
        const CLUB* cb = club_at(rows[b].club);
        if (cb && stadium_at(cb->stadium) && cb->stadium == ca->stadium) {
          pair_up(a, b, __LINE__);
          break;
        }
      }
    }
    // Nor, where it can be, are neighbours.
    for (int a = 0; a < n; ++a) {
      if (place_of[static_cast<std::size_t>(a)] != -1) continue;
      const CLUB* ca = club_at(rows[a].club);
      const STADIUM* sa = ca ? stadium_at(ca->stadium) : nullptr;
      if (!sa) continue;
      for (int b = a + 1; b < n; ++b) {
        if (place_of[static_cast<std::size_t>(b)] != -1) continue;
        const CLUB* cb = club_at(rows[b].club);
        const STADIUM* sb = cb ? stadium_at(cb->stadium) : nullptr;
        if (!sb) break;
        // A ground may name its neighbour without being named in return, so the link is tested
        // from both sides.
        if ((sa->near_stadium >= 0 && sa->near_stadium == sb->id) || (sb->near_stadium >= 0 && sb->near_stadium == sa->id)) {
          pair_up(a, b, __LINE__);
          break;
        }
      }
    }
  }
  // Remaining rows take the lowest free places in their shuffled order. There are as many places
  // as rows, so afterwards row_at has no -1 left, which the copy below relies on.
  for (int r = 0, p = 0; r < n; ++r) {
    if (place_of[static_cast<std::size_t>(r)] != -1) continue;
    while (p < n && row_at[static_cast<std::size_t>(p)] != -1) ++p;
    if (p < n) put(r, p);
  }
  // The rows are gathered in a second array because writing them in place would overwrite rows
  // still to be moved. Whole rows move, so each club's slots into the extras go with it.
  std::vector<TABLE_ROW> ordered(static_cast<std::size_t>(n));
  for (int p = 0; p < n; ++p) ordered[static_cast<std::size_t>(p)] = rows[row_at[static_cast<std::size_t>(p)]];
  std::copy(ordered.begin(), ordered.end(), rows);
  if (league_flags & LEAGUE_CLASS_NUMBERS)
    for (int p = 0; p < n; ++p) table_number_assigned(club_at(rows[p].club), static_cast<int8_t>(p));
}

// Turns the calendar index used last (-1 before the first round) into the index for the next round
// of the table. It must be called once per table round, in order, because both p and state carry
// the walk.
int LEAGUE::next_table_round(int p, uint8_t* state, int32_t comp, int teams, int meetings, int rounds, int16_t flags) {
  const int K = rounds;
  // Over six rounds the indices run 0, 1, 2, 4, 5, 3: the fourth table round takes the fifth date
  // and the last one returns to the date left out.
  if (is_key_record(idx::EUROPEAN_CHAMPIONS_CUP, comp)) return p == 2 ? 4 : p == 5 ? 3 : p + 1;
  if (meetings < 2 || teams < 8 || (flags & LEAGUE_PLAIN_ORDER)) return p + 1;
  // The first round of the second half takes the last date and the others move up. With K = 38 the
  // order is 0 to 18, then 37, then 19 to 36, so each date is still used once.
  if (flags & LEAGUE_MIRRORED) {
    const int r = p + 1;
    if (r == K / 2) return K - 1;
    if (r == K) return K / 2;
    return r;
  }
  uint8_t dummy = 0;
  uint8_t& s = state ? *state : dummy;
  // In state 0 about half the steps just go on by one. The others start a block that plays three
  // dates backwards: from p = 4 the next indices are 7, 6, 5 and then 8, with the states 1, 2, 3
  // and 0. No block starts in the last five dates, so a jump does not run off the calendar.
  auto wrap = [K](int v) { return v >= K ? v - K : v; };
  auto back = [K](int v) { return v < 0 ? K - 1 : v; };
  switch (s) {
    case 1: s = 2; return back(p - 1);
    case 2: s = 3; return back(p - 1);
    case 3: s = 0; return wrap(p + 3);
    default:
      if (p >= K - 5 || get_random(4) < 2) return wrap(p + 1);
      s = 1;
      return wrap(p + 3);
  }
}

// Completes a copy of the template for round r and stores it. r must be a valid calendar index,
// which build_schedule makes sure of. The sides, date and time slot are filled in before the venue
// is chosen, since choose_venue is handed the fixture itself.
void LEAGUE::issue_fixture(FIXTURE& f, int r, const CLUB* home, const CLUB* away, int8_t home_reserve,
                           int8_t away_reserve, bool as_last_round) {
  const ROUND_RECORD& round = calendar[static_cast<std::size_t>(r)];
  f.home_id = home ? home->id : -1;
  f.away_id = away ? away->id : -1;
  f.home_first_team = home_reserve == 0 ? 1 : 0;
  f.away_first_team = away_reserve == 0 ? 1 : 0;
  f.round_index = static_cast<int16_t>(r);
  f.day = round.day;
  f.year = static_cast<int16_t>(round.year_offset + year);
  f.time_slot = round.time_slot;
  if (stadium_manager) {
    stadium_manager->choose_venue(round.venue_rule, &f, venue_stadium);
  } else {
    f.stadium_id = venue_stadium >= 0 ? venue_stadium : home ? home->stadium : -1;
  }
  f.rules = static_cast<int16_t>(f.rules & ~(FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21));
  // The store leaves the last round's matches on their day.
  if (r == calendar_count - 1 || as_last_round)
    f.rules = static_cast<int16_t>(f.rules | FIXTURE_RULE_PREFERRED_DAY_TRIED);
  else
    f.rules = static_cast<int16_t>(f.rules & ~FIXTURE_RULE_PREFERRED_DAY_TRIED);
  if (fixture_manager) fixture_manager->add_fixture(&f, 1);
}

// Holds what all matches of the league share, so that each match needs only its sides, date and
// venue. The deadline is the last round's date, so the calendar must not be empty.
FIXTURE LEAGUE::fixture_template() {
  FIXTURE tpl = new_fixture();
  tpl.comp_id = record_id;
  tpl.edition_year = year;
  tpl.stage_code = stage_code;
  tpl.tie_rules = fixture_rules;
  tpl.round_tag = fixture_tag;
  tpl.kind = fixture_kind;
  tpl.stage = parent_stage;
  tpl.round_code = 0;
  tpl.home_outcome = tpl.away_outcome = 0;
  tpl.match_number = -1;
  tpl.broadcast = 255;
  tpl.rules = static_cast<int16_t>(tpl.rules & ~FIXTURE_RULE_REPLAY_ON_DRAW);
  write_match_rules(&tpl);
  const ROUND_RECORD& last = calendar.back();
  tpl.deadline_year = static_cast<int16_t>(year + last.year_offset);
  tpl.deadline_day = last.day;
  return tpl;
}

// Order matters here: the table is built, the clubs are given their numbers, the fixtures are
// stored, and only then are featured matches placed, because that step looks the fixtures up in
// the store.
int LEAGUE::build_schedule() {
  const int n = team_count;
  // An odd club count is rounded up. The extra number has no club, and whoever draws it has no
  // match that round.
  const int m = n + (n % 2);
  season_complete = 0;
  calendar_count = static_cast<int16_t>(calendar.size());
  if (!rows || n < 2 || calendar.empty()) {
    fixed_fixtures.clear();
    return 1;
  }
  std::vector<int8_t> table;
  build_round_table(table, m);
  shuffle_round_table(m);

  FIXTURE tpl = fixture_template();

  // The prescribed list is used only if its first entry falls in this season's year. The dates of
  // the other entries are not read: each match takes the date of its round in the calendar.
  if (!fixed_fixtures.empty() && fixed_fixtures[0].date.get_year() == year) {
    const int per_round = n / 2;
    for (int r = 0; r < calendar_count; ++r) {
      const bool last_round_too = calendar[static_cast<std::size_t>(r)].slots[0].kind == 4;
      for (int j = 0; j < per_round; ++j) {
        const std::size_t e = static_cast<std::size_t>(r * per_round + j);
        if (e >= fixed_fixtures.size()) {
          report_failure(kSource, __LINE__);
          break;
        }
        const CLUB* home = club_at(fixed_fixtures[e].home);
        const CLUB* away = club_at(fixed_fixtures[e].away);
        const TABLE_ROW* hr = find_row(home);
        const TABLE_ROW* ar = find_row(away);
        if (!hr || !ar) {
          // The list names every club of the table; a match it cannot place is left out.
          report_failure(kSource, __LINE__);
          continue;
        }
        FIXTURE f = tpl;
        issue_fixture(f, r, home, away, hr->reserve_side, ar->reserve_side, last_round_too);
      }
    }
    fixed_fixtures.clear();
  } else {
    int previous = -1;
    uint8_t state = 0;
    // Flips home and away from one season to the next, and between neighbouring stages. Adding 2
    // keeps the result at 0 or 1 even when parent_stage is -1 and the sum is negative.
    const int q = (((parent_stage + year) % 2) + 2) % 2;
    std::vector<int8_t> column(static_cast<std::size_t>(m + 1));
    for (int t = 1; t <= round_count * (m - 1); ++t) {
      const int v = next_table_round(previous, &state, record_id, n, round_count, calendar_count, league_flags);
      previous = v;
      // Columns count from 1, so a remainder of 0 means the last column. With 20 clubs, t = 19 is
      // column 19 of the first meeting (g = 0) and t = 20 is column 1 of the second (g = 1).
      const int c = t % (m - 1) == 0 ? m - 1 : t % (m - 1);
      const int g = (t - 1) / (m - 1);
      if (v < 0 || v >= calendar_count) {
        // A calendar shorter than the table's rounds: the round has no date.
        report_failure(kSource, __LINE__);
        continue;
      }
      // The column is copied because entries are struck out as matches are issued, while the table
      // itself is needed again for the next meeting.
      for (int k = 1; k <= m; ++k) column[static_cast<std::size_t>(k)] = table[static_cast<std::size_t>(k * m + c)];
      for (int k = 1; k <= n; ++k) {
        const int e = column[static_cast<std::size_t>(k)];
        if (e == 0) continue;
        const int o = std::abs(e);
        int home_n, away_n;
        // A positive entry puts the opponent at home when g + q is even, and each further meeting
        // reverses it. If number 1 has entry 2 and q is 0, number 2 is at home first and number 1
        // the second time.
        if ((e > 0) == ((g + q) % 2 == 0)) {
          home_n = o;
          away_n = k;
        } else {
          home_n = k;
          away_n = o;
        }
        // Strikes out the opponent's own entry, otherwise the same match would be issued a second
        // time when k reaches it.
        if (o <= m) column[static_cast<std::size_t>(o)] = 0;
        if (home_n < 1 || home_n > n || away_n < 1 || away_n > n) continue;
        const TABLE_ROW* hr = &rows[home_n - 1];
        const TABLE_ROW* ar = &rows[away_n - 1];
        const CLUB* home = club_at(hr->club);
        const CLUB* away = club_at(ar->club);
        // When the league has one fixed venue, the club that owns that ground is made the home
        // side. The rows are swapped too, so the reserve sides stay with their clubs.
        if (venue_stadium >= 0 && away && away->stadium == venue_stadium) {
          std::swap(home, away);
          std::swap(hr, ar);
        }
        FIXTURE f = tpl;
        issue_fixture(f, v, home, away, hr->reserve_side, ar->reserve_side, false);
      }
    }
  }
  for (int r = 0; r < calendar_count; ++r)
    if (calendar[static_cast<std::size_t>(r)].slots[0].kind == FEATURED_WITH_LIST) place_featured_matches(round_date(r));
  return 1;
}

// Finds the round played on this date, then gives each of its featured slots one of that day's
// matches and moves the match to the slot's weekday and time. A date without a round does nothing.
void LEAGUE::place_featured_matches(const DATE& date) {
  if (calendar.empty()) return;
  if (date.is_after(round_date(calendar_count - 1))) return;
  // The rounds are in date order: a binary search by year offset and day.
  const int offset = date.get_year() - year;
  int lo = 0, hi = calendar_count - 1, found = -1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const ROUND_RECORD& r = calendar[static_cast<std::size_t>(mid)];
    if (r.year_offset == offset && r.day == date.get_day_of_year()) {
      found = mid;
      break;
    }
    if (r.year_offset < offset || (r.year_offset == offset && r.day < date.get_day_of_year()))
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  if (found < 0) return;
  ROUND_RECORD& round = calendar[static_cast<std::size_t>(found)];
  // A used slot (255) reads as the end of its list.
  if (round.slots[0].kind == FEATURED_END || !fixture_manager) return;
  LLIST list;
  list.init();
  const int16_t count =
      fixture_manager->day_fixtures(date.get_year(), date.get_day_of_year(), round.time_slot, record_id, -1, parent_stage, &list);
  if (count < 0) {
    report_failure(kSource, __LINE__);
    list.clear();
    return;
  }
  // The matches are copied out before the list is cleared, and the copies stay usable while
  // matches are removed from the store and added again below.
  std::vector<FIXTURE> candidates = league_list_fixtures(list);
  list.clear();
  int used = 0;
  bool ordered = false;
  while (used < FEATURED_SLOTS && round.slots[used].kind != FEATURED_END) {
    if (round.slots[used].venue_rule & kLeagueVenueOrderBits) ordered = true;
    ++used;
  }
  // The slots are sorted in the calendar itself, so the new order stays. Slots with equal venue
  // rules keep their order.
  if (ordered)
    std::stable_sort(round.slots, round.slots + used,
                     [](const FEATURED_SLOT& a, const FEATURED_SLOT& b) { return a.venue_rule < b.venue_rule; });
  for (int s = 0; s < used; ++s) {
    FEATURED_SLOT& slot = round.slots[s];
    if (slot.kind == FEATURED_END) break;
    if (slot.time_slot < 0 || slot.time_slot > 2) continue;
    DATE target = date;
    if (slot.weekday >= 0) target.move_to_weekday(slot.weekday);
    const bool later = target.is_after(date);
    // The days to check for other matches lie on the side the match moves to. For a round on day
    // 100, a later target looks at days 102 to 105, while an earlier or unchanged one looks at
    // days 95 to 98.
    const DATE rest_from = later ? date.add_days(2) : date.subtract_days(5);
    const DATE rest_to = later ? date.add_days(5) : date.subtract_days(2);
    // Starting from -1 lets a match of weight 0 win, so a slot is filled even if every candidate
    // has a busy side. On equal weights the earlier candidate stays.
    int best = -1, best_weight = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const FIXTURE& f = candidates[i];
      const CLUB* home = f.home();
      const CLUB* away = f.away();
      int weight;
      if (slot.kind == FEATURED_WITH_LIST) {
        const int32_t ground_nation = league_stadium_nation(stadium_at(f.stadium_id));
        const bool national_at_home = is_national_team(home) && ground_nation >= 0 &&
                                      ((home && ground_nation == home->nation) || (away && ground_nation == away->nation));
        weight = national_at_home ? 100 : 50;
      } else {
        // The choice is a draw weighted by reputation, with the away side's range widened by 1500.
        // A match in the checked days for either side brings the weight down to 0.
        const int away_draw = get_random((away ? away->reputation : 0) + 1500);
        const int home_draw = get_random(home ? home->reputation : 0);
        weight = away_draw + home_draw;
        for (const CLUB* side : {home, away}) {
          if (!side) continue;
          if (fixture_manager->get_fixtures_between(rest_from.get_day_of_year(), rest_from.get_year(),
                                                    rest_to.get_day_of_year(), rest_to.get_year(), side->id, nullptr,
                                                    -1, -2, -1) > 0)
            weight = 0;
        }
      }
      if (weight > best_weight) {
        best_weight = weight;
        best = static_cast<int>(i);
      }
    }
    if (best < 0) continue;
    FIXTURE f = candidates[static_cast<std::size_t>(best)];
    candidates.erase(candidates.begin() + best);
    // The news must be built before f is changed, since it gives both the old date and time slot
    // and the new ones.
    if (slot.kind != FEATURED_WITH_LIST && news) {
      NEWS_ITEM item(NEWS_FEATURED_MATCH_MOVED, 0);
      const int32_t values[] = {f.home_id, f.away_id, record_id, stage_code, f.round_code, f.day, f.year, f.time_slot,
                                target.get_day_of_year(), target.get_year(), slot.time_slot, slot.kind};
      for (int8_t k = 0; k < 12; ++k) item.set_param(k, values[k]);
      for (const CLUB* side : {f.home(), f.away()})
        if (side) news->add_for_club(&item, side);
    }
    // The match is taken out while f still has its stored date, then changed and added again under
    // the new one.
    fixture_manager->remove_fixture(&f);
    f.day = static_cast<int16_t>(target.get_day_of_year());
    f.year = static_cast<int16_t>(target.get_year());
    f.time_slot = slot.time_slot;
    f.broadcast = static_cast<uint8_t>(slot.kind);
    if (stadium_manager) stadium_manager->choose_venue(slot.venue_rule, &f, venue_stadium);
    fixture_manager->add_fixture(&f, 1);
    slot.kind = FEATURED_USED;
  }
}

// Tells each human-managed club of a small group who its opponents are. The limit of 8 clubs keeps
// the opponents within parameters 6 to 12.
void LEAGUE::announce_groups() {
  if (team_count > 8 || !rows || calendar.empty() || !news) return;
  // The date shown is the earliest on which the first round can be played, counting the weekdays
  // its featured slots move matches to.
  DATE shown = round_date(0);
  const ROUND_RECORD& first = calendar[0];
  for (const FEATURED_SLOT& s : first.slots) {
    if (s.kind == FEATURED_END) break;
    DATE d = round_date(0);
    if (s.weekday >= 0) d.move_to_weekday(s.weekday);
    if (d.is_before(shown)) shown = d;
  }
  NEWS_ITEM item(NEWS_LEAGUE_GROUP, 0);
  item.set_param(0, record_id);
  item.set_param(1, stage_code);
  item.set_param(3, shown.get_day_of_year());
  item.set_param(4, shown.get_year());
  item.set_param(5, team_count - 1);
  for (int i = 0; i < team_count; ++i) {
    const CLUB* club = club_at(rows[i].club);
    if (!club || !club_has_human_manager(club)) continue;
    item.set_param(2, club->id);
    int8_t p = 6;
    for (int j = 0; j < team_count; ++j)
      if (j != i) item.set_param(p++, rows[j].club);
    news->add_for_club(&item, club);
  }
}

// Sends each human-managed club its first three league matches, for a domestic division that is
// not a stage of another competition. told carries the ids of clubs already served from one call
// to the next.
void LEAGUE::announce_first_fixtures(std::vector<int32_t>& told) {
  if (parent_stage != -1 || !is_domestic_division(record_id) || !rows || calendar.empty() || !fixture_manager || !news)
    return;
  // The search starts five days early so that it also finds first-round matches moved ahead of the
  // round's date.
  const DATE from = round_date(0).subtract_days(5);
  for (int i = 0; i < team_count; ++i) {
    const CLUB* club = club_at(rows[i].club);
    if (!club || !club_has_human_manager(club)) continue;
    if (std::find(told.begin(), told.end(), int32_t{club->id}) != told.end()) continue;
    // The search takes these by address, so they are set afresh for each club.
    int y = from.get_year(), d = from.get_day_of_year(), s = 0;
    LLIST list;
    list.init();
    const int found = fixture_manager->search_fixtures(&y, &d, &s, 1, record_id, -1, -1, club->id, -1, 3, &list, 2,
                                                       parent_stage, -1, 1);
    std::vector<FIXTURE> next = league_list_fixtures(list);
    list.clear();
    // The item has room for exactly three matches of four values each, in parameters 3 to 14. A
    // club with fewer gets no news and is not added to told, so a later call can try again.
    if (found != 3 || next.size() != 3) continue;
    NEWS_ITEM item(NEWS_FIRST_FIXTURES, 0);
    item.set_param(0, record_id);
    item.set_param(1, club->id);
    item.set_param(2, year);
    int8_t p = 3;
    for (const FIXTURE& f : next) {
      const bool at_home = f.home_id == club->id;
      item.set_param(p++, f.day);
      item.set_param(p++, f.year);
      item.set_param(p++, at_home ? f.away_id : f.home_id);
      item.set_param(p++, at_home ? 1 : 0);
    }
    news->add_for_club(&item, club);
    told.push_back(int32_t{club->id});
  }
}
