// The computer's pre-season programme and the friendly tournaments: invitations, answers,
// the tournament's own competition and its cancellation.
#include "comp/friendly_programme.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "comp/cup.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "comp/mini_cup.h"
#include "comp/stadium.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

// Builds the computer clubs' pre-season and runs the friendly tournaments from invitation to
// cancellation. The build ranks the clubs in records, gives them date windows, arranges
// tournaments and tours, and then fills a dated table of single friendlies. These steps share each
// club's opponents, busy days and match count, so a later step works around what an earlier one
// arranged. The table is worked off a week ahead by announce_planned_friendlies. A tournament
// lives in a fixed table entry: invitations are queued, answers are recorded in its slots, and
// once all guests have accepted create_tournament makes the competition, which cancel_tournament
// later removes.
constexpr const char* kSource = "friendly";
constexpr int32_t NEWS_TOURNAMENT_INVITATION = 9;
constexpr int32_t NEWS_TOURNAMENT_CANCELLED = 11;
constexpr int kHostTries = 50;
constexpr int kPlannedStep = 100;
constexpr int kSaturday = 5;

// Whether a human manager runs the club; present_only leaves out one on holiday.
bool has_human(const CLUB* club, bool present_only) {
  return club && is_human_managed_club(club, present_only ? 0 : 1, 1, nullptr, nullptr) != 0;
}

// From day 180 of one year to day 10 of the next this gives 365 + 10 - 180 = 195.
int16_t day_offset(const DATE& from, const DATE& to) {
  return static_cast<int16_t>(365 * (to.get_year() - from.get_year()) + to.get_day_of_year() - from.get_day_of_year());
}

// The -1 for a missing nation matters to create_tournament, which chooses the scope of a mixed
// field by the sign of the continent.
int32_t continent_of(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n ? int32_t{n->continent} : -1;
}

bool same_division(const CLUB* a, const CLUB* b) {
  const int32_t da = a->division, db = b->division;
  // Two clubs without a division do not count as sharing one.
  return da >= 0 && da == db;
}

// The nation's clubs within reach of a club of the reputation.
bool within_reach(int reputation, int32_t home_nation, int32_t other_nation) {
  // The reach widens with reputation: from 8000 anywhere, from 4000 the continent, from 2000 the
  // zone, below that the home nation only. A club of 4500 can so meet one from another zone of its
  // own continent.
  if (reputation >= 8000) return true;
  const NATION* a = nation_at(home_nation);
  const NATION* b = nation_at(other_nation);
  if (!a || !b) return home_nation == other_nation;
  if (reputation >= 4000) return int32_t{a->continent} == int32_t{b->continent};
  if (reputation >= 2000) return a->zone == b->zone;
  return home_nation == other_nation;
}

}  // namespace

bool PROGRAMME_CLUB::paired_with(int32_t other) const {
  return std::find(opponents.begin(), opponents.end(), other) != opponents.end();
}

bool PROGRAMME_CLUB::busy_on(const DATE& date) const {
  for (const DATE& d : busy)
    if (d.same_day_as(date)) return true;
  return false;
}

void PROGRAMME_CLUB::add_busy(const DATE& date) {
  // The flag is kept apart from the dates because set_club_windows sets it for super cup clubs
  // without knowing the day.
  has_busy = true;
  busy.push_back(date);
}

bool is_nation_between_seasons(int group) {
  if (group < 0 || group >= KEY_NATION_GROUPS || key_nations[group].nation < 0 || !is_group_active(group)) return false;
  const KEY_NATION& k = key_nations[group];
  // Both ends count. Going 52 weeks back from the coming season's end stands in for the end of the
  // last one: with a season from 15 August 2001 to 20 May 2002, the answer is true from 21 May to
  // 15 August 2001.
  return !current_date.is_after(k.season_start) && !current_date.is_before(k.season_end.subtract_weeks(52));
}

bool clubs_are_linked(const CLUB* a, const CLUB* b) {
  if (!a || !b) return false;
  for (int i = 0; i < 3; ++i) {
    const int32_t ra = a->rivals[i], rb = b->rivals[i];
    // A link listed by either club is enough, so the order of the arguments makes no difference.
    if (ra == b->id || rb == a->id) return true;
  }
  return false;
}

bool nations_are_linked(int32_t a, int32_t b) {
  const NATION* na = nation_at(a);
  const NATION* nb = nation_at(b);
  if (!na || !nb) return false;
  for (int i = 0; i < 3; ++i) {
    const int32_t la = na->linked_nations[i], lb = nb->linked_nations[i];
    if (la == b || lb == a) return true;
  }
  return false;
}

// ---- the build's records

void FRIENDLY_PROGRAMME::pair(PROGRAMME_CLUB* a, PROGRAMME_CLUB* b) {
  // Pairing is kept on both sides, so paired_with gives the same answer whichever club is asked.
  // Repeated calls add nothing, and a null or identical club is ignored.
  if (!a || !b || a == b) return;
  if (!a->paired_with(b->club)) a->opponents.push_back(b->club);
  if (!b->paired_with(a->club)) b->opponents.push_back(a->club);
}

void FRIENDLY_PROGRAMME::collect_clubs() {
  // Everything is rebuilt from the club table. by_nation and the callers hold pointers into
  // records, so once this method is done records must not be sorted or grown, or those pointers
  // would lead to other clubs or to nothing.
  records.clear();
  const int32_t clubs = db_club_count;
  for (int32_t c = 0; c < clubs; ++c) {
    const CLUB& club = db_clubs[c];
    const int32_t division = club.division;
    // The all-star sides are picked for their one match a season and play no friendly.
    if (division < 0 || is_national_team(&club) || is_key(c, idx::MLS_ALL_STARS_EAST) ||
        is_key(c, idx::MLS_ALL_STARS_WEST))
      continue;
    PROGRAMME_CLUB r;
    r.club = c;
    // A level is one step of 500 reputation: 7300 gives 14.
    r.level = static_cast<int8_t>(std::clamp(club.reputation / 500, 0, 127));
    r.nation = club.nation;
    records.push_back(std::move(r));
  }
  // Strongest first is the order find_opponent relies on for its binary search and for its walk
  // towards weaker clubs.
  std::stable_sort(records.begin(), records.end(),
                   [](const PROGRAMME_CLUB& a, const PROGRAMME_CLUB& b) { return a.level > b.level; });
  // The index maps a club id to its place in records, with -1 for clubs that were left out. It is
  // filled after the sort because the sort moves the records.
  record_index_.assign(static_cast<std::size_t>(std::max(clubs, 0)), -1);
  by_nation.clear();
  for (std::size_t i = 0; i < records.size(); ++i) {
    record_index_[static_cast<std::size_t>(records[i].club)] = static_cast<int32_t>(i);
    by_nation.push_back(&records[i]);
  }
  // A stable sort by nation keeps the strongest-first order inside each nation and gives
  // nation_range one unbroken stretch to find.
  std::stable_sort(by_nation.begin(), by_nation.end(),
                   [](const PROGRAMME_CLUB* a, const PROGRAMME_CLUB* b) { return a->nation < b->nation; });
}

PROGRAMME_CLUB* FRIENDLY_PROGRAMME::record_of(int32_t club) {
  // Gives null both for an id outside the table and for a club that collect_clubs left out.
  if (club < 0 || static_cast<std::size_t>(club) >= record_index_.size()) return nullptr;
  const int32_t i = record_index_[static_cast<std::size_t>(club)];
  return i < 0 ? nullptr : &records[static_cast<std::size_t>(i)];
}

std::pair<int, int> FRIENDLY_PROGRAMME::nation_range(int32_t nation) const {
  // Returns a half-open range of positions in by_nation. A nation without records gives two equal
  // numbers, so loops over the range simply do not run.
  const auto first = std::lower_bound(by_nation.begin(), by_nation.end(), nation,
                                      [](const PROGRAMME_CLUB* r, int32_t n) { return r->nation < n; });
  auto last = first;
  while (last != by_nation.end() && (*last)->nation == nation) ++last;
  return {static_cast<int>(first - by_nation.begin()), static_cast<int>(last - by_nation.begin())};
}

bool FRIENDLY_PROGRAMME::june_build_day() const { return current_date.get_day_of_year() == owner_.june_build_day; }

bool FRIENDLY_PROGRAMME::in_intertoto(const PROGRAMME_CLUB& club, bool june_only) const {
  // With june_only set, the cup only stands in the way when the build runs on the June build day.
  // plan_club_friendlies passes false and leaves its clubs out on any day.
  if (june_only && !june_build_day()) return false;
  const CLUB* c = club_at(club.club);
  // The index is tested first, because a negative one could equal the european_comp of clubs that
  // are in no such competition.
  return c && idx::INTER_TOTO_CUP >= 0 && c->european_comp == idx::INTER_TOTO_CUP;
}

// The shared tests of an opponent or a tour host: not linked, not of one division, and
// only now and then from a linked nation.
bool FRIENDLY_PROGRAMME::club_may_travel(const PROGRAMME_CLUB& club, const PROGRAMME_CLUB& other) const {
  const CLUB* a = club_at(club.club);
  const CLUB* b = club_at(other.club);
  if (!a || !b || clubs_are_linked(a, b) || same_division(a, b)) return false;
  // The draw makes this answer vary between calls for the same two clubs, so a refusal here is not
  // final.
  if (nations_are_linked(club.nation, other.nation) && get_random(2) != 1) return false;
  return true;
}

// ---- windows

void FRIENDLY_PROGRAMME::set_club_windows() {
  for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
    const KEY_NATION& k = key_nations[g];
    if (k.nation < 0 || !is_group_active(g)) continue;
    // The super cup's first two teams are marked busy without a date. That bars them from hosting
    // a tournament and makes them a second choice as guests, but blocks no particular day.
    if (const CUP* super = dynamic_cast<const CUP*>(comp_object(k.super_cup))) {
      for (int i = 0; i < 2 && super->cup_teams && i < super->team_count; ++i)
        if (PROGRAMME_CLUB* r = record_of(super->cup_teams[i].club)) r->has_busy = true;
    }
    // Windows are counted in days from base_date and end a week before the season starts.
    const int16_t g_days = day_offset(owner_.base_date, k.season_start.subtract_weeks(1));
    const auto [first, last] = nation_range(k.nation);
    for (int i = first; i < last; ++i) {
      // The window opens 18 days before its end but not before day 3: an end on day 40 gives 22 to
      // 40, an end on day 15 gives 3 to 15.
      by_nation[static_cast<std::size_t>(i)]->window_start = std::max<int16_t>(static_cast<int16_t>(g_days - 18), 3);
      by_nation[static_cast<std::size_t>(i)]->window_end = g_days;
    }
  }
}

// ---- opponents

PROGRAMME_CLUB* FRIENDLY_PROGRAMME::find_opponent(PROGRAMME_CLUB* club, int wanted, PROGRAMME_CLUB* const excluded[4]) {
  if (!club || records.empty()) return nullptr;
  // Looks for the first club of exactly the wanted level and moves up a level when there is none.
  // With nobody at 12 or 13 but someone at 14, the walk starts at the first club of level 14. At
  // 20 it starts from the top of the list.
  wanted = std::clamp(wanted, 1, 20);
  std::size_t start = 0;
  for (;; ++wanted) {
    if (wanted >= 20) {
      start = 0;
      break;
    }
    const auto it = std::lower_bound(records.begin(), records.end(), wanted,
                                     [](const PROGRAMME_CLUB& r, int level) { return r.level > level; });
    if (it != records.end() && it->level == wanted) {
      start = static_cast<std::size_t>(it - records.begin());
      break;
    }
  }
  const CLUB* own = club_at(club->club);
  const int reputation = own ? int{own->reputation} : 0;
  for (std::size_t i = start; i < records.size(); ++i) {
    PROGRAMME_CLUB* u = &records[i];
    if (u == club) continue;
    // Empty places in excluded do no harm, since u is never null.
    if (excluded && std::find(excluded, excluded + 4, u) != excluded + 4) continue;
    if (u->paired_with(club->club) || in_intertoto(*u, true)) continue;
    // A negative start means that no window is set, which rules nothing out. Otherwise the windows
    // must overlap: 10 to 25 and 30 to 45 do not, because 25 lies before 30.
    if (club->window_start >= 0 && u->window_start >= 0 &&
        (club->window_end < u->window_start || u->window_end < club->window_start))
      continue;
    if (!club_may_travel(*club, *u)) continue;
    // A club with many matches is passed over more readily, with the limit drawn anew for each
    // candidate.
    if (get_random(3) + 3 < u->count) continue;
    if (!within_reach(reputation, club->nation, u->nation)) continue;
    // Once the club has matches, foreign opponents are refused more often, which pulls its later
    // friendlies towards its own nation.
    if (get_random(2) < club->count && u->nation != club->nation) continue;
    // Even a fitting club is taken only on one value of the draw. The walk may therefore end with
    // null although candidates existed, and callers that need a club try again.
    if (get_random(5) == 1) return u;
  }
  return nullptr;
}

// ---- tournaments and tours

bool FRIENDLY_PROGRAMME::create_computer_tournament(PROGRAMME_CLUB* const clubs[4], int kind) {
  const int span = FRIENDLY::type_span_days(kind);
  // Finds the days common to all four windows. Negative bounds are unset and do not narrow them.
  int latest_start = -1, earliest_end = 365;
  for (int i = 0; i < 4; ++i) {
    if (clubs[i]->window_start >= 0) latest_start = std::max<int>(latest_start, clubs[i]->window_start);
    if (clubs[i]->window_end >= 0) earliest_end = std::min<int>(earliest_end, clubs[i]->window_end);
  }
  if (latest_start >= earliest_end - span) return false;
  DATE date = owner_.base_date.add_days(static_cast<int16_t>(earliest_end - span));
  // The start is first set as late as the span allows. With a latest start of 10, an earliest end
  // of 30 and a span of 3 that is day 27. It moves back to a Saturday only when more than 6 days
  // are spare, so the move of at most 6 days cannot reach the latest start.
  if (earliest_end - span - latest_start > 6)
    while (date.get_weekday() != kSaturday) date = date.subtract_days(1);
  char name[FRIENDLY_TOURNAMENT_NAME_SIZE];
  format_text(name, sizeof name, kind == FRIENDLY_TYPE_CUP ? "Friendly Cup" : "Friendly League");
  CLUB* members[FRIENDLY_TOURNAMENT_CLUBS];
  for (int i = 0; i < 4; ++i) members[i] = club_at(clubs[i]->club);
  const bool cup = kind == FRIENDLY_TYPE_CUP;
  FRIENDLY_TOURNAMENT* entry = owner_.new_tournament_entry(members[0], kind, cup ? 0 : 3, 1, 0, cup ? 1 : 0, 4, members, name);
  if (!entry) return false;
  // The new entry carries today's date, so the real one must be set before the invitations go out.
  entry->date = date;
  owner_.send_tournament_invitations(entry);
  for (int i = 0; i < 4; ++i) {
    clubs[i]->has_busy = true;
    // In a league of four each club meets the three others, while a cup is counted as two matches.
    clubs[i]->count = static_cast<uint8_t>(clubs[i]->count + (cup ? 2 : 3));
    // The day after the last one of the span is not marked, but every day from the start up to and
    // including start plus span is, so no single friendly lands inside the tournament.
    for (int d = 0; d <= span; ++d) clubs[i]->add_busy(date.add_days(static_cast<int16_t>(d)));
  }
  return true;
}

int32_t FRIENDLY_PROGRAMME::choose_tour_nation(const PROGRAMME_CLUB& club) const {
  const CLUB* c = club_at(club.club);
  const NATION* own = nation_at(club.nation);
  if (!c || !own) return -1;
  const int reputation = c->reputation;
  // The same reputation steps as in within_reach, except that clubs under 2000 do not tour at all
  // and the home nation is never chosen.
  if (reputation < 2000) return -1;
  int32_t best = -1;
  int best_draw = -1;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATION& nation = db_nations[n];
    if (n == club.nation) continue;
    if (reputation < 8000 && int32_t{nation.continent} != int32_t{own->continent}) continue;
    if (reputation < 4000 && nation.zone != own->zone) continue;
    if (nation.value_134 < 20 || nation.professional_level != 1 || nation.nation_class > 2 || nation_level(nation) <= 4)
      continue;
    const int draw = get_random(100);
    // Each fitting nation draws a number and the highest wins, so one pass picks at random without
    // first collecting a list. On a tie the earlier nation stays.
    if (draw > best_draw) best_draw = draw, best = n;
  }
  return best;
}

PROGRAMME_CLUB* FRIENDLY_PROGRAMME::find_tour_host(PROGRAMME_CLUB* club, int max_level, int32_t nation) {
  const auto [first, last] = nation_range(nation);
  for (int i = first; i < last; ++i) {
    PROGRAMME_CLUB* h = by_nation[static_cast<std::size_t>(i)];
    // Hosts are tried strongest first within the nation, up to max_level. Those already paired
    // with the touring club are skipped, so one tour does not visit a host twice.
    if (h->level > max_level || in_intertoto(*h, true) || h == club || h->paired_with(club->club)) continue;
    if (!club_may_travel(*club, *h)) continue;
    if (get_random(3) + 3 >= h->count && get_random(2) == 1) return h;
  }
  return nullptr;
}

void FRIENDLY_PROGRAMME::schedule_tour(PROGRAMME_CLUB* club, PROGRAMME_CLUB* const* hosts, int n) {
  // Three matches give a length of 7 days. Only the first host's window narrows the start; the
  // later hosts are checked for each match below.
  const int length = 2 * n + 1;
  int start = club->window_start, end = club->window_end;
  if (hosts[0]->window_start >= 0) {
    start = std::max<int>(start, hosts[0]->window_start);
    end = std::min<int>(end, hosts[0]->window_end);
  }
  if (start >= end - length) return;
  DATE date;
  for (int attempt = 0; attempt < 5; ++attempt) {
    // The start moves forward from the previous try and stays below end - length. With a window of
    // 22 to 40 and a length of 7, the first draw covers the 11 days from 22.
    start += get_random(end - length - start);
    date = owner_.base_date.add_days(static_cast<int16_t>(start));
    if (!club->has_busy) break;
    const DATE from = date.subtract_days(2), to = date.add_days(static_cast<int16_t>(length + 2));
    bool clash = false;
    // A busy day clashes when it lies strictly between two days before the start and length + 2
    // days after it, which leaves room around the tour.
    for (const DATE& d : club->busy)
      if (d.is_after(from) && d.is_before(to)) clash = true;
    if (!clash) break;
  }
  const CLUB* touring = club_at(club->club);
  // Matches fall on every second day: three hosts play on days 0, 2 and 4. The step sits in the
  // loop header, so a host who is not free drops out without shifting the ones after him.
  for (int i = 0; i < n; ++i, date = date.add_days(2)) {
    const CLUB* host = club_at(hosts[i]->club);
    if (!owner_.is_club_free_for(date, host, FRIENDLY_TYPE_PLANNED)) continue;
    if (FRIENDLY_MATCH* m = owner_.add_friendly(touring, date, host, 0)) owner_.send_friendly_request(m);
    club->add_busy(date);
    hosts[i]->add_busy(date);
  }
}

void FRIENDLY_PROGRAMME::arrange_tournaments_and_tours() {
  if (current_date.get_year() != 2000) {
    for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
      // Passing this test means that the group is active and has a nation, so set_club_windows has
      // given its clubs a window.
      if (!is_nation_between_seasons(g)) continue;
      const NATION* nation = key_nations[g].nation_record();
      if (!nation || nation_level(*nation) <= 4) continue;
      const auto [first, last] = nation_range(key_nations[g].nation);
      PROGRAMME_CLUB* host = nullptr;
      int best = -1;
      for (int i = first; i < last; ++i) {
        PROGRAMME_CLUB* r = by_nation[static_cast<std::size_t>(i)];
        // Hosts are computer clubs with nothing arranged yet, and a club whose manager is on
        // holiday still counts as human here.
        if (has_human(club_at(r->club), false) || r->has_busy || in_intertoto(*r, true)) continue;
        // Drawing up to the level favours strong clubs without shutting out weaker ones.
        const int draw = get_random(r->level);
        if (draw > best) best = draw, host = r;
      }
      if (!host || get_random(10) == 0) continue;
      PROGRAMME_CLUB* slots[4] = {host, nullptr, nullptr, nullptr};
      for (int s = 1; s < 4; ++s) {
        PROGRAMME_CLUB* found = nullptr;
        // Keeps trying until a club with no busy mark turns up. If none does, the last busy one
        // found is kept. The slots filled so far are passed as excluded, so a guest is not drawn
        // twice.
        for (int t = 0; t < kHostTries; ++t) {
          if (PROGRAMME_CLUB* u = find_opponent(host, host->level + 1, slots)) {
            found = u;
            if (!u->has_busy) break;
          }
        }
        slots[s] = found;
        // Each guest is paired with everyone before it. This keeps them from meeting again in
        // single friendlies, and the tour pass below skips clubs that have opponents.
        for (int k = 0; k < s && found; ++k) pair(slots[k], found);
      }
      for (int s = 1; s < 4; ++s)
        for (int k = 0; k < s; ++k)
          if (slots[s] && slots[s] == slots[k]) slots[s] = nullptr;
      // create_computer_tournament uses all four pointers without testing them, so a tournament
      // with a gap is not attempted.
      if (slots[1] && slots[2] && slots[3])
        create_computer_tournament(slots, get_random(2) == 0 ? FRIENDLY_TYPE_LEAGUE : FRIENDLY_TYPE_CUP);
    }
  }
  for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
    if (!is_nation_between_seasons(g)) continue;
    const auto [first, last] = nation_range(key_nations[g].nation);
    for (int i = first; i < last; ++i) {
      PROGRAMME_CLUB* r = by_nation[static_cast<std::size_t>(i)];
      const CLUB* c = club_at(r->club);
      // Only computer clubs with no opponent so far go on tour, so the tournaments have to be
      // arranged before this pass.
      if (has_human(c, false) || in_intertoto(*r, true) || !r->opponents.empty() || !comp_object(c->division) ||
          r->count > 4 || get_random(3) == 0)
        continue;
      const int32_t nation = choose_tour_nation(*r);
      if (nation < 0) continue;
      int wanted = r->level + get_random(2) + 1;
      const int target = get_random(2) + 3;
      PROGRAMME_CLUB* hosts[4] = {};
      int n = 0;
      while (r->count < target && n < 4) {
        PROGRAMME_CLUB* h = find_tour_host(r, wanted, nation);
        if (!h) break;
        hosts[n++] = h;
        pair(r, h);
        ++r->count;
        ++h->count;
        // Each further host may be weaker: a limit of 12 goes to 9, then 7, then 5. A limit that
        // falls to 0 starts again at 10.
        wanted = static_cast<int>(wanted * 0.8);
        if (wanted < 1) wanted = 10;
      }
      // A single host does not make a tour, so nothing is scheduled for it.
      if (n >= 2) schedule_tour(r, hosts, n);
    }
  }
}

// ---- single friendlies

bool FRIENDLY_PROGRAMME::plan_friendly(PROGRAMME_CLUB* initiator, PROGRAMME_CLUB* home, PROGRAMME_CLUB* away) {
  // The day is drawn from the days that both windows share. All refusals come before any change to
  // the two clubs, so a false result leaves them as they were.
  int start = home->window_start, end = home->window_end;
  if (away->window_start >= 0) {
    start = std::max<int>(start, away->window_start);
    end = std::min<int>(end, away->window_end);
  }
  if (start >= end) return false;
  const DATE date = owner_.base_date.add_days(static_cast<int16_t>(start + get_random(end - start)));
  // Both clubs need the day itself and the days on either side free, so planned matches are at
  // least two days apart.
  for (const PROGRAMME_CLUB* c : {home, away})
    if (c->busy_on(date.subtract_days(1)) || c->busy_on(date) || c->busy_on(date.add_days(1))) return false;
  if (owner_.planned_count >= owner_.planned_capacity) {
    const int32_t capacity = owner_.planned_capacity + kPlannedStep;
    // The result goes into a separate pointer because realloc leaves the old block in place when
    // it fails, and the rows planned so far are then kept. The rows are moved as raw bytes, so
    // PLANNED_FRIENDLY must stay trivially copyable.
    auto* grown = static_cast<PLANNED_FRIENDLY*>(
        std::realloc(owner_.planned, sizeof(PLANNED_FRIENDLY) * static_cast<std::size_t>(capacity)));
    if (!grown) {
      report_failure(kSource, 1932);
      return false;
    }
    owner_.planned = grown;
    owner_.planned_capacity = capacity;
  }
  owner_.planned[owner_.planned_count++] = PLANNED_FRIENDLY{date, initiator->club, home->club, away->club};
  home->add_busy(date);
  away->add_busy(date);
  pair(home, away);
  ++home->count;
  ++away->count;
  return true;
}

void FRIENDLY_PROGRAMME::plan_club_friendlies() {
  // An earlier plan is dropped whole, and the cursor and count return to 0 before new rows are
  // added. If the allocation fails the capacity is 0 to match.
  std::free(owner_.planned);
  owner_.planned = static_cast<PLANNED_FRIENDLY*>(std::calloc(kPlannedStep, sizeof(PLANNED_FRIENDLY)));
  owner_.planned_cursor = owner_.planned_count = 0;
  owner_.planned_capacity = owner_.planned ? kPlannedStep : 0;
  if (!owner_.planned) {
    report_failure(kSource, 1766);
    return;
  }
  for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
    if (!is_nation_between_seasons(g)) continue;
    const auto [first, last] = nation_range(key_nations[g].nation);
    for (int i = first; i < last; ++i) {
      PROGRAMME_CLUB* r = by_nation[static_cast<std::size_t>(i)];
      const CLUB* c = club_at(r->club);
      if (has_human(c, false) || in_intertoto(*r, false) || !comp_object(c->division)) continue;
      const int m = get_random(3);
      const int o = m == 2 && get_random(4) == 0 ? 2 : m + 1;
      // The first opponent sought is one to three levels above the club, so a club of level 10
      // starts at 11, 12 or 13.
      int wanted = o + r->level;
      const int target = get_random(3) + 4;
      // Both limits matter: attempts bounds the searching, and count stops a club that others have
      // already given enough matches.
      for (int attempt = 0; attempt < target && r->count < target; ++attempt) {
        PROGRAMME_CLUB* u = find_opponent(r, wanted, nullptr);
        bool planned = false;
        if (u) {
          // The weaker side hosts; with equal levels the initiator does.
          PROGRAMME_CLUB* home = u->level >= r->level ? r : u;
          planned = plan_friendly(r, home, home == r ? u : r);
        }
        // The level falls by a fifth after a match is planned or when nobody is found: 12 goes to
        // 9, then 7. When an opponent was found but no date fitted, the same level is tried again.
        if (!u || planned) wanted = std::max(static_cast<int>(wanted * 0.8), 1);
      }
    }
  }
  // announce_planned_friendlies stops at the first row that lies too far ahead, so the table has
  // to be in date order.
  std::stable_sort(owner_.planned, owner_.planned + owner_.planned_count,
                   [](const PLANNED_FRIENDLY& a, const PLANNED_FRIENDLY& b) { return a.date.is_before(b.date); });
}

// ---- the FRIENDLY operations

void FRIENDLY::build_preseason_programme() {
  FRIENDLY_PROGRAMME programme(*this);
  // If memory runs out while the clubs are collected, the build ends here with the earlier plan
  // still in place, since that is only freed in plan_club_friendlies.
  try {
    programme.collect_clubs();
  } catch (const std::bad_alloc&) {
    report_failure(kSource, 394);
    return;
  }
  // The order matters: windows come first because every later step picks dates from them, and
  // single friendlies come last to fit around tournaments and tours.
  programme.set_club_windows();
  programme.arrange_tournaments_and_tours();
  programme.plan_club_friendlies();
}

void FRIENDLY::announce_planned_friendlies() {
  const DATE x = current_date.add_weeks(1);
  while (planned && planned_cursor < planned_count) {
    const PLANNED_FRIENDLY row = planned[planned_cursor];
    // Only rows exactly a week ahead are acted on. If today is the 10th, a row for the 17th is
    // requested, one for the 15th is dropped and one for the 18th ends the loop until a later
    // call.
    if (row.date.is_after(x)) break;
    // The cursor moves before the tests, so a row is tried once, even when a club turns out not to
    // be available.
    ++planned_cursor;
    if (row.date.is_before(x)) continue;
    const CLUB* initiator = club_at(row.initiator);
    const CLUB* home = club_at(row.home);
    const CLUB* away = club_at(row.away);
    if (!initiator || !home || !away) continue;
    FRIENDLY_TOURNAMENT* t = nullptr;
    FRIENDLY_MATCH* m = nullptr;
    FRIENDLY_TOUR* tour = nullptr;
    // Availability is asked again because fixtures may have been added since the plan was made.
    if (club_availability(home, x, &t, &m, &tour, nullptr, 0, FRIENDLY_TYPE_PLANNED, 1) != AVAILABLE) continue;
    if (club_availability(away, x, &t, &m, &tour, nullptr, 0, FRIENDLY_TYPE_PLANNED, 1) != AVAILABLE) continue;
    const bool at_home = initiator == home;
    if (FRIENDLY_MATCH* made = add_friendly(initiator, x, at_home ? away : home, at_home ? 1 : 0))
      send_friendly_request(made);
  }
  // A finished table is freed and its pointer set to null, which save_file then writes as zero
  // rows.
  if (planned && planned_cursor >= planned_count) {
    std::free(planned);
    planned = nullptr;
    planned_count = planned_capacity = 0;
    planned_cursor = 0;
  }
}

FRIENDLY_TOURNAMENT* FRIENDLY::new_tournament_entry(const CLUB* host, int kind, int points_for_win, int separator,
                                                    int extra_time, int decider, int team_count,
                                                    CLUB* const clubs[FRIENDLY_TOURNAMENT_CLUBS], const char* name) {
  for (FRIENDLY_TOURNAMENT& t : tournaments) {
    // A negative host marks an entry as free. The function returns null when all are taken, and
    // the entry's index is used as it stands, so it has to be right from the start.
    if (t.host >= 0) continue;
    t.host = host ? host->id : -1;
    t.kind = static_cast<uint8_t>(kind);
    t.points_for_win = static_cast<uint8_t>(points_for_win);
    t.separator = static_cast<uint8_t>(separator);
    t.extra_time = static_cast<int16_t>(extra_time);
    t.decider = static_cast<int16_t>(decider);
    t.team_count = static_cast<int16_t>(std::clamp(team_count, 0, FRIENDLY_TOURNAMENT_CLUBS));
    // A placeholder that callers replace with the date of the tournament.
    t.date = current_date;
    copy_field(t.name, sizeof t.name, name ? name : "");
    for (int i = 0; i < FRIENDLY_TOURNAMENT_CLUBS; ++i) {
      t.clubs[i] = clubs && clubs[i] ? clubs[i]->id : -1;
      // Slot 0 is marked too, but the code that handles answers starts at slot 1, since the host
      // has nothing to answer.
      t.answer[i] = INVITATION_SENT;
    }
    t.awaiting_screen = 0;
    t.editing_source = 0;
    t.comp_slot = 0;
    tournament_comps[t.index] = nullptr;
    return &t;
  }
  return nullptr;
}

void FRIENDLY::send_tournament_invitations(FRIENDLY_TOURNAMENT* entry) {
  if (!entry) return;
  if (!tournament_queue) {
    tournament_queue = new (std::nothrow) LLIST;
    if (!tournament_queue) {
      report_failure(kSource, 2361);
      return;
    }
    tournament_queue->init();
  }
  // Taking the entry out before adding it keeps it in the queue once, however often invitations
  // are sent. What is stored is the pointer into tournaments, not a copy.
  tournament_queue->remove_matching(&entry);
  if (!tournament_queue->append(&entry, sizeof entry)) {
    report_failure(kSource, 2361);
    return;
  }
  for (int s = 1; s < entry->team_count && s < FRIENDLY_TOURNAMENT_CLUBS; ++s) {
    const CLUB* club = club_at(entry->clubs[s]);
    if (!club || entry->answer[s] != INVITATION_SENT || !has_human(club, false)) continue;
    // The changed state keeps a human club from being told again on the next call. Computer clubs
    // stay at INVITATION_SENT until create_tournament answers for them.
    entry->answer[s] = INVITATION_HUMAN_TOLD;
    NEWS_ITEM item(NEWS_TOURNAMENT_INVITATION, 0);
    item.set_param(0, entry->host);
    item.set_param(1, club->id);
    item.set_param(2, entry->index);
    item.set_param(3, INVITATION_HUMAN_TOLD);
    item.set_param(5, current_date.get_day_of_year());
    item.set_param(6, current_date.get_year());
    if (news) news->add_for_club(&item, club);
  }
}

// Fills the declined slot with a club of the host's standing that is neither the host, in
// the entry already, nor the club that just declined.
void FRIENDLY::replace_invitee(FRIENDLY_TOURNAMENT* entry, int slot, int32_t declined) {
  const CLUB* host = club_at(entry->host);
  if (!host) return;
  // A host of 6000 gives a limit of 13, and the search ends once best passes 9.
  const int limit = host->reputation / 500 + 1;
  auto taken = [&](int32_t club) {
    if (club == entry->host || club == declined) return true;
    for (int i = 0; i < FRIENDLY_TOURNAMENT_CLUBS; ++i)
      if (entry->clubs[i] == club) return true;
    return false;
  };
  int32_t choice = -1;
  int best = 0;
  if (is_national_team(host)) {
    const int32_t continent = continent_of(host->nation);
    for (int32_t n = 0; n < db_nation_count && best <= limit - 4; ++n) {
      const NATION& nation = db_nations[n];
      // A nation weighs in by its level, as a club by its reputation / 500.
      if (int32_t{nation.continent} != continent || nation_level(nation) > limit) continue;
      const int32_t team = first_national_team_index(n);
      if (!club_at(team) || taken(team)) continue;
      const int s = get_random(5) + nation_level(nation) - 2;
      if (s > best) best = s, choice = team;
    }
  } else {
    const int32_t nation = host->nation;
    for (int32_t c = 0; c < db_club_count && best <= limit - 4; ++c) {
      const CLUB& club = db_clubs[c];
      if (club.nation != nation || is_national_team(&club) || taken(c)) continue;
      // With a limit of 13, a club of 5500 has level 11. A draw of 3 scores 11 + 3 - 2 = 12, which
      // passes, and best then takes the level 11, not the score, so the search ends.
      const int s = get_random(5) + club.reputation / 500 - 2;
      if (s <= limit && s > best) best = club.reputation / 500, choice = c;
    }
  }
  // With no candidate the slot stays empty, as the caller has already cleared it, and the
  // tournament waits.
  if (choice < 0) return;
  entry->clubs[slot] = choice;
  entry->answer[slot] = INVITATION_SENT;
}

// The invited club's answer: whether the host is worth the trip.
static bool accepts_invitation(const CLUB* club, const CLUB* host) {
  // Both nations are used without a test, so the caller must make sure they exist.
  const NATION* a = nation_of(club);
  const NATION* b = nation_of(host);
  double factor = club->nation == host->nation ? 1.65 : 1.52625;
  if (a->region != b->region) factor *= 0.85;
  if (int32_t{a->continent} != int32_t{b->continent}) factor *= 0.85;
  const STADIUM* sa = stadium_at(club->stadium);
  const STADIUM* sb = stadium_at(host->stadium);
  const CITY* ca = sa ? city_at(sa->city) : nullptr;
  const CITY* cb = sb ? city_at(sb->city) : nullptr;
  // Short distance and large crowds make the trip more attractive. At distance 0 with an average
  // of 30000 the factor grows by half, and the + 1 keeps the divisor above zero.
  if (ca && cb) factor *= 1 + club->average_attendance / ((city_distance(ca, cb) * 0.55 + 1) * 60000);
  const int own = club->reputation, other = host->reputation;
  // Either test is enough. With a factor of 1.65, a club of 6000 accepts a host of 3637 or more by
  // the ratio, while a club of 1000 accepts one of 10 by the gap, which may be up to 990.
  return other >= own / factor || own - other <= 600 * factor;
}

namespace {
// The host's manager hears the invited club's answer. The item carries the tournament's
// start, which its text still names once the entry is gone.
void send_tournament_answer(const FRIENDLY_TOURNAMENT& entry, const CLUB* host, const CLUB* club, bool accepted) {
  NEWS_ITEM item(NEWS_TOURNAMENT_ANSWER, 0);
  const DATE start = entry.date;
  item.set_param(0, host->id);
  item.set_param(1, club->id);
  item.set_param(2, start.get_day_of_year());
  item.set_param(3, start.get_year());
  item.set_param(4, accepted ? 3 : 4);
  item.set_param(5, entry.index);
  if (news) news->add_for_club(&item, host);
}
}  // namespace

bool FRIENDLY::answer_tournament_invitation(FRIENDLY_TOURNAMENT* entry, const CLUB* club, bool accept) {
  const CLUB* host = entry && entry->host >= 0 ? club_at(entry->host) : nullptr;
  if (!host || !club) return false;
  // Only a place still waiting for this club's answer takes one: none left, or one answered
  // already (from another seat too), records nothing.
  const int16_t team_count = entry->team_count;
  const int count = std::clamp<int>(team_count, 0, FRIENDLY_TOURNAMENT_CLUBS);
  int place = -1;
  for (int s = 1; s < count && place < 0; ++s)
    if (entry->clubs[s] == club->id && (entry->answer[s] == INVITATION_SENT || entry->answer[s] == INVITATION_HUMAN_TOLD))
      place = s;
  if (place < 0) return false;
  if (accept) {
    entry->answer[place] = INVITATION_ACCEPTED;
  } else {
    // A refusal given here leaves the place empty. No replacement is drawn, unlike when
    // create_tournament answers for a guest of a computer host.
    entry->clubs[place] = -1;
    entry->answer[place] = INVITATION_NONE;
  }
  send_tournament_answer(*entry, host, club, accept);
  // With 0 and no club, no further invitations are answered. The call only makes the competition
  // if this was the last acceptance outstanding.
  create_tournament(entry, 0, nullptr);
  return true;
}

void FRIENDLY::create_tournament(FRIENDLY_TOURNAMENT* entry, int answer_computer_clubs, const CLUB* answering_club) {
  if (!entry || entry->host < 0) return;
  const CLUB* host = club_at(entry->host);
  if (!host) return;
  const int16_t team_count = entry->team_count;
  const int count = std::clamp<int>(team_count, 0, FRIENDLY_TOURNAMENT_CLUBS);
  for (int s = 1; s < count; ++s) {
    const CLUB* club = club_at(entry->clubs[s]);
    if (!club || entry->answer[s] != INVITATION_SENT) continue;
    // The named club is answered for in any case. Others are answered for only when the flag is
    // set and no present human runs them, so a manager on holiday is treated like the computer.
    if (club != answering_club && (has_human(club, true) || !answer_computer_clubs)) continue;
    const bool free = is_club_free_for(entry->date, club, entry->kind);
    const bool accepted = free && nation_of(club) && nation_of(host) && accepts_invitation(club, host);
    if (accepted) {
      entry->answer[s] = INVITATION_ACCEPTED;
    } else {
      entry->clubs[s] = -1;
      entry->answer[s] = INVITATION_NONE;
      // A computer host, or one on holiday, invites someone else at once. The new guest sits in a
      // slot the loop has just passed, so its answer waits for a later call.
      if (!has_human(host, true)) {
        replace_invitee(entry, s, club->id);
        send_tournament_invitations(entry);
      }
    }
    send_tournament_answer(*entry, host, club, accepted);
  }
  auto all_accepted = [&] {
    for (int s = 1; s < count; ++s)
      if (entry->answer[s] != INVITATION_ACCEPTED) return false;
    return true;
  };
  // A set comp_slot means that the competition exists, and stopping here prevents a second one.
  if (!all_accepted() || entry->comp_slot) return;
  for (int s = 1; s < count; ++s) {
    bool again = false;
    for (int k = 0; k < s; ++k) again = again || entry->clubs[k] == entry->clubs[s];
    // Time may have passed since a guest accepted, so each is checked again for its date and for
    // appearing twice. One that fails loses its slot, and the second all_accepted then puts the
    // tournament off.
    if (again || !is_club_free_for(entry->date, club_at(entry->clubs[s]), entry->kind)) {
      entry->clubs[s] = -1;
      entry->answer[s] = INVITATION_NONE;
    }
  }
  if (!all_accepted()) return;

  const int32_t record_id = first_tournament_id + entry->index;
  COMP_RECORD* record = comp_at(record_id);
  if (!record) return;
  CLUB* clubs[FRIENDLY_TOURNAMENT_CLUBS] = {};
  bool one_nation = true;
  for (int s = 0; s < count; ++s) {
    clubs[s] = club_at(entry->clubs[s]);
    if (clubs[s] && clubs[s]->nation != host->nation) one_nation = false;
  }
  record->id = record_id;
  char name[FRIENDLY_TOURNAMENT_NAME_SIZE] = {};
  // The buffer starts as zeros and one byte less is copied, so the name is closed even when the
  // stored one fills its field.
  std::memcpy(name, entry->name, sizeof name - 1);
  copy_field(record->name, sizeof record->name, name);
  copy_field(record->short_name, sizeof record->short_name, name);
  copy_field(record->abbreviation, sizeof record->abbreviation, "Fr");
  const int32_t continent = continent_of(host->nation);
  record->continent = continent;
  // The record names a nation only when all the clubs come from the host's.
  record->nation = one_nation ? int32_t{host->nation} : NO_LINK;
  record->colours[0] = host->home_colours[0];
  record->colours[1] = host->home_colours[1];
  record->reputation = 0;
  const int8_t scope = one_nation ? SCOPE_NATION_CLUBS : continent >= 0 ? SCOPE_CLUBS_OF_NATIONS : SCOPE_NATIONAL_TEAMS;
  // A computer cup has 0 and 1, giving rules 1. An extra_time of 128 with a decider of 1 gives 129
  // + 2 = 131.
  const int16_t rules = static_cast<int16_t>((entry->extra_time | entry->decider) + (entry->extra_time == 128 ? 2 : 0));
  const int16_t year = static_cast<int16_t>(entry->date.get_year());
  COMP* made = nullptr;
  if (entry->kind == FRIENDLY_TYPE_CUP) {
    auto* cup = new (std::nothrow) MINI_CUP(clubs, record, entry->date, year, scope, rules);
    // On failure comp_slot is still 0 and the guests remain accepted, so a later call can try
    // again.
    if (!cup) {
      report_failure(kSource, 2741);
      return;
    }
    made = cup;
    if (running_competitions && record_id < running_competition_count) running_competitions[record_id] = cup;
    cup->advance_round(0);
  } else {
    const int8_t breaks[4] = {static_cast<int8_t>(entry->separator), 1, 2, 3};
    const int8_t places[4] = {0, 0, 0, 0};
    auto* league = new (std::nothrow)
        MINI_LEAGUE(entry->team_count, clubs, record, entry->date, static_cast<int8_t>(entry->points_for_win), 1,
                    breaks, places, year, scope, rules);
    if (!league) {
      report_failure(kSource, 2784);
      return;
    }
    made = league;
    if (running_competitions && record_id < running_competition_count) running_competitions[record_id] = league;
  }
  // tournament_comps and running_competitions hold the same pointer. The deletion in
  // cancel_tournament must therefore clear both.
  tournament_comps[entry->index] = made;
  entry->comp_slot = 1;
}

void FRIENDLY::change_invitation(const CLUB* club, int invite) {
  FRIENDLY_TOURNAMENT* entry = find_screen_club_tournament();
  if (!entry) {
    report_failure(kSource, 3466);
    return;
  }
  if (!club) return;
  int slot = -1;
  for (int s = 0; s < FRIENDLY_TOURNAMENT_CLUBS; ++s)
    if (entry->clubs[s] == club->id) slot = s;
  if (invite) {
    // Inviting a club twice is reported and changes nothing.
    if (slot >= 0) {
      report_failure(kSource, 3479);
      return;
    }
    for (int s = 0; s < FRIENDLY_TOURNAMENT_CLUBS; ++s) {
      // The first empty slot is taken. With none empty the club is not added.
      if (entry->clubs[s] >= 0) continue;
      entry->clubs[s] = club->id;
      entry->answer[s] = INVITATION_SENT;
      break;
    }
  } else if (slot >= 0) {
    entry->clubs[slot] = -1;
    entry->answer[slot] = INVITATION_NONE;
  }
  // Queues the entry again and tells a newly invited human club, while clubs told before are left
  // alone by their answer state.
  send_tournament_invitations(entry);
}

void FRIENDLY::cancel_tournament(FRIENDLY_TOURNAMENT* entry, int spare_host_news) {
  if (!entry) {
    report_failure(kSource, 4258);
    return;
  }
  // Clubs are told only when the start lies less than a week back or still ahead.
  if (entry->date.is_after(current_date.subtract_weeks(1)) && news) {
    for (int s = 0; s < FRIENDLY_TOURNAMENT_CLUBS; ++s) {
      const CLUB* club = club_at(entry->clubs[s]);
      // The host's news can be spared by the caller. A guest still at INVITATION_SENT was never
      // told of the tournament, so it hears nothing, while a human club that was told does.
      if (!club || (s == 0 ? spare_host_news != 0 : entry->answer[s] == INVITATION_SENT)) continue;
      NEWS_ITEM item(NEWS_TOURNAMENT_CANCELLED, 0);
      item.set_param(0, entry->host);
      item.set_param(1, current_date.get_day_of_year());
      item.set_param(2, current_date.get_year());
      news->add_for_club(&item, club);
    }
  }
  // The queue holds a pointer to this entry, which is about to become free for another tournament.
  if (tournament_queue) tournament_queue->remove_matching(&entry);
  const int32_t record_id = first_tournament_id + entry->index;
  if (COMP* comp = tournament_comps[entry->index]) {
    if (fixture_manager) {
      // The search covers 7 days before the start to 10 days after it.
      const DATE from = entry->date.subtract_days(7), to = entry->date.add_days(10);
      LLIST found;
      found.init();
      fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(),
                                            to.get_year(), -1, &found, record_id, -2, -1);
      for (LLIST_NODE* n = found.first; n; n = n->next) {
        // Works on its own copy, so the fixture is removed under its old competition and can then
        // be added again under the new one.
        FIXTURE f = *static_cast<FIXTURE*>(n->data);
        const bool today = f.day == current_date.get_day_of_year() && f.year == current_date.get_year();
        fixture_manager->remove_fixture(&f);
        if (today || f.is_played()) {
          // A match of the first day or one already played stays as a plain friendly.
          f.comp_id = idx::FRIENDLY;
          f.stage = -1;  // the competition itself
          fixture_manager->append_fixture(&f);
        }
      }
      found.clear();
    }
    // The shared table is cleared only if it still points to this competition, and before the
    // object is deleted, so nothing there is left pointing to freed memory.
    if (running_competitions && record_id < running_competition_count && running_competitions[record_id] == comp)
      running_competitions[record_id] = nullptr;
    delete comp;
    tournament_comps[entry->index] = nullptr;
  } else if (running_competitions && record_id >= 0 && record_id < running_competition_count) {
    running_competitions[record_id] = nullptr;
  }
  entry->comp_slot = 0;
  // This frees the entry for new_tournament_entry. The index is left alone, since it ties the
  // entry to its record.
  entry->host = -1;
  for (int s = 0; s < FRIENDLY_TOURNAMENT_CLUBS; ++s) {
    entry->clubs[s] = -1;
    entry->answer[s] = INVITATION_NONE;
  }
}
