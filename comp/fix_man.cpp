// Filing fixtures: clashes and their priorities, who keeps the date, rescheduling within
// the windows of each kind, the moved-fixture news and the store's daily step.
#include "comp/fix_man.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "fix_man";

// The nested clash resolutions of the running top-level add_fixture.
int16_t g_nested = 0;

constexpr int kDecember = 11, kApril = 3, kMay = 4;
constexpr int16_t kReputationForDuty = 5000;
constexpr int kCalledUpKindBelow = 5;

bool comp_of_nation(const COMP_RECORD* record, int32_t nation) { return record && is_key_record(nation, record->nation); }
bool is_friendly_fixture(const FIXTURE& f) { return FRIENDLY::is_friendly(f.comp()); }
bool is_oceania_qualifier(const FIXTURE& f) { return is_key_record(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, f.comp_id); }
bool plays_in_mls(const CLUB* club) { return club && is_key_record(idx::AMERICAN_MAJOR_LEAGUE, club->division); }
int32_t national_team_id(const CLUB* club) {
  const CLUB* team = nation_national_team(nation_of(club));
  return team ? team->id : -1;
}
int16_t reputation_of(const CLUB* club) { return club ? club->reputation : 0; }

// Whether the fixture's competition lets it move for the other one; a fixture whose
// competition does not run cannot be asked and stays.
bool can_move(const FIXTURE& f) {
  COMP* comp = comp_object(f.comp_id);
  return comp && comp->fixture_can_move(&f, 0);
}

void raise(int* priority, int value) { *priority = std::max(*priority, value); }

void list_clash(LLIST* clashes, const FIXTURE& g) {
  if (!clashes->append(&g, sizeof g)) report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
}

void set_date(FIXTURE* f, const DATE& d) {
  f->day = static_cast<int16_t>(d.get_day_of_year());
  f->year = static_cast<int16_t>(d.get_year());
}

DATE later_of(const DATE& a, const DATE& b) { return a.is_before(b) ? b : a; }

// A fixture in seven news parameters from the first: home, away, competition, stage code,
// round code, day and year.
void set_fixture_params(NEWS_ITEM* item, int8_t first, const FIXTURE& f) {
  const int32_t values[7] = {f.home_id, f.away_id, f.comp_id, f.stage_code, f.round_code, f.day, f.year};
  for (int8_t i = 0; i < 7; ++i) item->set_param(static_cast<int8_t>(first + i), values[i]);
}

void free_list(LLIST* list) {
  if (!list) return;
  list->clear();
  delete list;
}

// The neighbouring weekday a same-day clash moves to.
int same_day_move_weekday(int weekday) {
  static const int kTo[7] = {WEEKDAY_SUNDAY,   WEEKDAY_WEDNESDAY, WEEKDAY_TUESDAY, WEEKDAY_WEDNESDAY,
                             WEEKDAY_SATURDAY, WEEKDAY_SUNDAY,    WEEKDAY_SATURDAY};
  return kTo[weekday];
}

int fixture_strength(const FIXTURE& f) {
  const COMP_RECORD* record = f.comp();
  return (record ? record->reputation : 0) + (is_national_team(f.home()) ? 21 : 0);
}

// How far past a full rescheduling window a fixture looks for a day its sides are free.
constexpr int16_t kLastResortDays = 56;

// Whether a side of the fixture (the club with the same first-team byte) has another
// fixture that day, in any time slot and group; postponed and abandoned ones are refiled
// copies and do not count.
bool side_plays_on(FIXTURE_MANAGER& store, const FIXTURE& f, const DATE& day) {
  for (int g = 0; g < active_group_count; ++g)
    for (int slot = 0; slot < FIXTURE_SLOTS; ++slot) {
      const LLIST* list = store.day_list(day.get_year(), day.get_day_of_year(), slot, g);
      for (const LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
        if (!n->data || n->length < static_cast<int16_t>(sizeof(FIXTURE))) continue;
        const FIXTURE& g_fixture = *static_cast<const FIXTURE*>(n->data);
        if (g_fixture.home_goals > 127 && g_fixture.home_goals != FIXTURE_NO_RESULT) continue;
        for (const auto& [club, first] : {std::pair{g_fixture.home_id, g_fixture.home_first_team},
                                          std::pair{g_fixture.away_id, g_fixture.away_first_team}})
          if ((club == f.home_id && first == f.home_first_team) || (club == f.away_id && first == f.away_first_team))
            return true;
      }
    }
  return false;
}

// The first day the fixture may no longer be played on: its deadline (the next round's
// match date); false without one.
bool deadline_of(const FIXTURE& f, DATE* deadline) {
  if (f.deadline_year == 0) return false;
  deadline->set(f.deadline_day, f.deadline_year);
  return true;
}

// The first day of the cup round that plays the fixture: a tie is never moved before it,
// so that no round begins before the one that feeds it has ended. False for a fixture of
// no cup round.
bool tie_first_day(const FIXTURE& f, DATE* first) {
  COMP* comp = comp_object(f.comp_id);
  if (comp && f.stage >= 0)
    comp = comp->stages && f.stage <= comp->last_stage && f.stage < comp->stage_capacity ? comp->stages[f.stage] : nullptr;
  const CUP* cup = dynamic_cast<const CUP*>(comp);
  return cup && cup->fixture_round_first_day(f, first);
}

// The rescheduling window of a kind; false for a kind without one.
bool reschedule_window(const FIXTURE& f, DATE* start, DATE* end) {
  const DATE d = f.date();
  switch (f.kind) {
    case 2: {
      if (f.deadline_year == 0) {
        report_failure(kSource, __LINE__);
        *start = d.add_days(3);
        *end = d.add_weeks(2);
        return true;
      }
      DATE deadline;
      deadline.set(f.deadline_day, f.deadline_year);
      *start = deadline.is_after(d.add_weeks(20)) ? d.add_weeks(4) : d.add_days(3);
      *end = deadline;
      return true;
    }
    case 4:
    case 6:
      *start = d.add_days(3);
      *end = d.add_weeks(2);
      return true;
    case 5:
      *start = d;
      *end = d.add_weeks(1);
      return true;
    case 7:
    case 8:
    case 10:
      *start = d.subtract_days(3);
      *end = d.add_weeks(1);
      return true;
    default:
      return false;
  }
}
}  // namespace

bool FIXTURE_MANAGER::add_fixture(FIXTURE* fixture, int top_level) {
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return false;
  }
  if (top_level) g_nested = 0;
  note_club_dates(fixture);
  fixture->referee = -1;
  if (!fixture->is_played() && !fixture->date().is_after(current_date)) reschedule_fixture(fixture);

  // A league match on a weekend moves once to the home club's preferred day.
  if (!(fixture->rules & FIXTURE_RULE_PREFERRED_DAY_TRIED)) {
    const CLUB* home = fixture->home();
    if (home && (fixture->comp_id == home->division || fixture->comp_id == home->group) && fixture->stage_code == 0 &&
        fixture->round_code == 0 && fixture->broadcast == 255) {
      fixture->rules = static_cast<int16_t>(fixture->rules | FIXTURE_RULE_PREFERRED_DAY_TRIED);
      const int preferred = home->preferred_match_day;
      const DATE former = fixture->date();
      const int weekday = former.get_weekday();
      if (preferred >= WEEKDAY_FRIDAY && preferred <= WEEKDAY_SUNDAY && preferred != weekday &&
          (weekday == WEEKDAY_SATURDAY || weekday == WEEKDAY_SUNDAY)) {
        DATE moved = former;
        moved.move_to_weekday(preferred);
        set_date(fixture, moved);
        fixture->time_slot = time_slot_for(fixture->comp(), preferred);
        int priority = 0;
        LLIST* clashes = find_clashes(fixture, &priority, 0);
        if (clashes || priority) {
          set_date(fixture, former);
          fixture->time_slot = time_slot_for(fixture->comp(), weekday);
        }
        free_list(clashes);
      }
    }
  }

  bool filed = false;
  if (g_nested < CLASH_NESTING_LIMIT) {
    int priority = 0;
    LLIST* clashes = find_clashes(fixture, &priority, 0);
    if (clashes || priority) {
      ++g_nested;
      if (priority == CLASH_SAME_DAY && clashes) {
        resolve_same_day_clash(fixture, clashes);
        free_list(clashes);
        return true;
      }
      if (fixture->kind == FIXTURE_KIND_FRIENDLY || fixture->kind == FIXTURE_KIND_INTERNATIONAL) {
        COMP* comp = comp_object(fixture->comp_id);
        if (comp && !comp->accepts_fixture(fixture)) {
          free_list(clashes);
          return false;
        }
      }
      if (priority >= fixture->kind) {
        free_list(clashes);
        if (is_special_comp(fixture->comp())) return false;
        return refile_moved(fixture);
      }
      // The new fixture keeps its date; the others make way.
      filed = append_fixture(fixture);
      for (LLIST_NODE* n = clashes ? clashes->first : nullptr; n; n = n->next) {
        FIXTURE loser;
        std::memcpy(&loser, n->data, sizeof loser);
        if (is_friendly_fixture(loser)) {
          // The friendly competition tells the clubs and frees what the match held.
          if (friendly) friendly->fixture_cancelled(&loser, nullptr);
          else remove_fixture(&loser);
          continue;
        }
        if (loser.kind == FIXTURE_KIND_INTERNATIONAL) {
          remove_fixture(&loser);
          continue;
        }
        if (is_special_comp(fixture->comp())) {
          free_list(clashes);
          return false;
        }
        if (remove_fixture(&loser)) {
          refile_moved(&loser);
          main_store()->queue_moved_news(&loser, fixture, nullptr);
        }
      }
      free_list(clashes);
    }
  } else if (!fixture->is_played() && side_plays_on(*this, *fixture, fixture->date())) {
    // The clash resolutions have run out and the fixture is filed unchecked: on a day its
    // sides are free, when one is in reach.
    const DATE free = first_free_day(*fixture, fixture->date());
    if (!free.same_day_as(fixture->date())) {
      set_date(fixture, free);
      fixture->time_slot = time_slot_for(fixture->comp(), free.get_weekday());
    }
  }

  if (fixture->year == year_) {
    // A fixture filed when it won a clash is stored before its second team marks it.
    FIXTURE as_filed;
    std::memcpy(&as_filed, fixture, sizeof as_filed);
    const uint8_t group = get_fixture_group(fixture->comp(), fixture);
    report_trips(fixture);
    if (is_national_team(fixture->home()) && is_national_team(fixture->away()) && !fixture->is_played()) {
      const COMP_RECORD* record = fixture->comp();
      const bool second_team = record && (is_key_record(idx::_B__INTERNATIONAL, record->id) || is_key_record(idx::UNDER_21_INTERNATIONAL, record->id));
      const bool accompanied = fixture->rules & (FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21);
      if (!second_team && !accompanied) {
        if ((!is_international_tournament(record) || FRIENDLY::is_own_comp(record)) && reserve_comp)
          reserve_comp->add_second_team_international(fixture);
        if (national_teams) national_teams->prepare_fixture(fixture);
      }
    }
    if (filed && !same_fixture(as_filed, *fixture) && remove_fixture(&as_filed)) filed = append_fixture(fixture);
    if (group == GROUP_EUROPEAN_CLUBS || group == 5) move_neighbouring_fixtures(fixture);
  }
  if (filed) return true;
  if (fixture->year == year_) return append_fixture(fixture);
  FIXTURE_MANAGER* store = store_for_year(fixture->year);
  if (!store) {
    report_failure(kSource, __LINE__);
    return false;
  }
  store->add_fixture(fixture, 0);
  return true;
}

bool FIXTURE_MANAGER::append_fixture(const FIXTURE* fixture) {
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return false;
  }
  FIXTURE_MANAGER* store = store_for_year(fixture->year);
  if (!store) {
    report_failure(kSource, __LINE__);
    return false;
  }
  LLIST* list = store->list_at(fixture->day, fixture->time_slot, get_fixture_group(fixture->comp(), fixture));
  FIXTURE copy = *fixture;
  copy.comp_slot = copy.stadium_slot = copy.home_slot = copy.away_slot = 0;
  if (!list || !list->append(&copy, sizeof copy)) {
    report_failure(kSource, __LINE__);
    return false;
  }
  return true;
}

bool FIXTURE_MANAGER::remove_fixture(const FIXTURE* fixture) {
  if (!fixture) return false;
  LLIST* list = day_list(fixture->year, fixture->day, fixture->time_slot, get_fixture_group(fixture->comp(), fixture));
  for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next)
    if (n->length == sizeof(FIXTURE) && same_fixture(*static_cast<const FIXTURE*>(n->data), *fixture))
      return list->remove_node(n) != 0;
  return false;
}

bool FIXTURE_MANAGER::reschedule_fixture(FIXTURE* fixture) {
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return false;
  }
  const uint8_t digit = split_round_code(fixture->round_code);
  if (digit == ROUND_DIGIT_FIRST_LEG || digit == ROUND_DIGIT_SECOND_LEG) {
    const LEG_CHECK check{fixture->comp_id, fixture->stage, fixture->round_index, fixture->home_id, fixture->away_id};
    if (!leg_checks.append(&check, sizeof check)) report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  }
  const DATE original = fixture->date();
  DATE earliest = current_date.add_days(2);
  DATE round_start;
  if (tie_first_day(*fixture, &round_start) && earliest.is_before(round_start)) earliest = round_start;
  // A tie with a deadline is played before the next round's first day: its window ends
  // the day before.
  DATE deadline;
  const bool bounded = deadline_of(*fixture, &deadline);
  // Whether the fixture may take the date: free, or its clashes are ones it wins (they
  // make way by their kinds) or friendlies.
  auto accepts = [&](const DATE& day, int weekday, int wide) {
    set_date(fixture, day);
    fixture->time_slot = time_slot_for(fixture->comp(), weekday);
    int priority = 0;
    LLIST* clashes = find_clashes(fixture, &priority, wide);
    free_list(clashes);
    return (!clashes && priority == 0) || priority == CLASH_FRIENDLY_ONLY || fixture->kind > priority;
  };
  DATE start, end;
  if (reschedule_window(*fixture, &start, &end)) {
    if (bounded && !end.is_before(deadline)) end = deadline.subtract_days(1);
    static const int kWeekdays[] = {WEEKDAY_WEDNESDAY, WEEKDAY_TUESDAY,  WEEKDAY_SATURDAY, WEEKDAY_SUNDAY,
                                    WEEKDAY_MONDAY,    WEEKDAY_THURSDAY, WEEKDAY_FRIDAY};
    for (int wide = 0; wide < 2; ++wide)
      for (int weekday : kWeekdays)
        for (DATE candidate = start; candidate.is_before(end); candidate = candidate.add_days(4)) {
          DATE m = candidate;
          m.move_to_weekday(weekday);
          if (m.is_before(earliest) || m.is_after(end)) continue;
          if (accepts(m, weekday, wide)) return true;
        }
  }
  // No date in the window: two days after the later of the date and today, in the time
  // slot of the last date tried; or, when a side of it already plays that day, the first
  // day of that year within the next weeks on which neither does. Once the nested clash
  // resolutions run out the fixture is filed unchecked, so this date must not put a team
  // on the field twice in a day.
  const int8_t slot_tried = fixture->time_slot;
  const DATE first = later_of(original, current_date).add_days(2);
  const DATE free = first_free_day(*fixture, first);
  if (bounded && !free.is_before(deadline)) {
    // That is too late for the next round: the first day before the deadline, from its
    // date on (from the earliest when its date is already too late), that the priorities
    // give it (what stands there makes way), else the first on which neither side plays.
    DATE from = later_of(earliest, original);
    if (!from.is_before(deadline)) from = earliest;
    for (DATE day = from; day.is_before(deadline); day = day.add_days(1))
      if (accepts(day, day.get_weekday(), 0)) return true;
    for (DATE day = from; day.is_before(deadline); day = day.add_days(1))
      if (!side_plays_on(*this, *fixture, day)) {
        set_date(fixture, day);
        fixture->time_slot = time_slot_for(fixture->comp(), day.get_weekday());
        return false;
      }
  }
  fixture->time_slot = slot_tried;
  set_date(fixture, free);
  if (!free.same_day_as(first)) fixture->time_slot = time_slot_for(fixture->comp(), free.get_weekday());
  return false;
}

bool FIXTURE_MANAGER::refile_moved(FIXTURE* fixture) {
  if (reschedule_fixture(fixture) || fixture->deadline_year == 0) return add_fixture(fixture, 0);
  // No day the priorities give a tie before its next round: it keeps the day its sides are
  // free, whatever stands near it, rather than being put off again and again.
  const int16_t nested = g_nested;
  g_nested = CLASH_NESTING_LIMIT;
  const bool filed = add_fixture(fixture, 0);
  g_nested = nested;
  return filed;
}

DATE FIXTURE_MANAGER::first_free_day(const FIXTURE& fixture, const DATE& from) {
  for (int16_t d = 0; d < kLastResortDays; ++d) {
    const DATE day = from.add_days(d);
    if (day.get_year() != from.get_year()) break;
    if (!side_plays_on(*this, fixture, day)) return day;
  }
  return from;
}

LLIST* FIXTURE_MANAGER::find_clashes(const FIXTURE* fixture, int* priority, int wide) {
  if (!fixture || !priority) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  *priority = 0;
  uint8_t groups[24];
  int count = 0;
  auto look_at = [&](uint8_t g) {
    if (g == NO_GROUP || g >= active_group_count) return;
    for (int i = 0; i < count; ++i)
      if (groups[i] == g) return;
    groups[count++] = g;
  };
  for (uint8_t g = 0; g <= 6; ++g) look_at(g);
  const uint8_t own = get_fixture_group(fixture->comp(), fixture);
  look_at(own);
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  if (const COMP_RECORD* division = division_of(home)) look_at(get_fixture_group(division, nullptr));
  if (const COMP_RECORD* division = division_of(away)) look_at(get_fixture_group(division, nullptr));
  look_at(get_stadium_group(fixture->stadium()));
  look_at(get_club_second_group(home));
  look_at(get_club_second_group(away));
  // Each side's own nation too: a club in another nation's league (a Welsh club in the
  // English divisions) keeps its own nation's cups, which a continental tie away from home
  // would otherwise not see.
  look_at(get_club_group(home));
  look_at(get_club_group(away));
  if ((own == GROUP_EUROPEAN_CLUBS || own == 5) && !is_key_record(idx::FIFA_CLUB_WORLD_CHAMPIONSHIP, fixture->comp_id)) wide = 0;

  LLIST* clashes = new LLIST;
  clashes->init();
  int offsets[5];
  int days = 0;
  if (fixture->kind <= CLASH_CHECK_DAYS_BEFORE) {
    if (wide) offsets[days++] = -2;
    offsets[days++] = -1;
  }
  offsets[days++] = 0;
  offsets[days++] = 1;
  if (wide) offsets[days++] = 2;
  for (int i = 0; i < days; ++i) check_day(fixture, offsets[i], groups, count, clashes, priority);

  if (*priority == 0) {
    free_list(clashes);
    if (!is_friendly_fixture(*fixture) && national_teams && !national_teams->clubs_clear_of_call_ups(fixture))
      *priority = CLASH_CALLED_UP;
    return nullptr;
  }
  if (clashes->count == 0) {
    free_list(clashes);
    return nullptr;
  }
  return clashes;
}

void FIXTURE_MANAGER::check_day(const FIXTURE* f, int offset, const uint8_t* groups, int group_count, LLIST* clashes,
                                int* priority) {
  const COMP_RECORD* record = f->comp();
  if ((f->kind == FIXTURE_KIND_FRIENDLY || comp_of_nation(record, idx::BRAZIL)) && offset != 0) return;
  const DATE day = f->date().add_days(static_cast<int16_t>(offset));
  const int month = day.get_month(), day_of_month = day.get_day_of_month();
  if (offset == 0) {
    const bool christmas = month == kDecember && day_of_month == 25 && !comp_of_nation(record, idx::JAPAN);
    const bool sunday = comp_of_nation(record, idx::NORTHERN_IRELAND) && day.get_weekday() == WEEKDAY_SUNDAY;
    const bool easter = comp_of_nation(record, idx::GREECE) && month == kApril && day_of_month > 10 && day_of_month < 20;
    if (christmas || sunday || easter) {
      raise(priority, CLASH_PROTECTED_DAY);
      return;
    }
  }
  const CLUB* home = f->home();
  const CLUB* away = f->away();
  if (!home || !away) fatal_failure(kSource, __LINE__);
  if ((is_key_record(idx::NORWAY, home->nation) || is_key_record(idx::NORWAY, away->nation)) && month == kMay && day_of_month == 17) {
    raise(priority, CLASH_PROTECTED_DAY);
    return;
  }
  const bool near_day = offset >= -1 && offset <= 1;
  const bool home_national = is_national_team(home);
  const int32_t home_team = national_team_id(home), away_team = national_team_id(away);
  const bool important = home->reputation > kReputationForDuty || away->reputation > kReputationForDuty;
  const bool all_star = is_key_record(idx::AMERICAN_MLS_ALL_STARS, f->comp_id);

  for (int gi = 0; gi < group_count; ++gi) {
    const uint8_t group = groups[gi];
    for (int slot = 0; slot < FIXTURE_SLOTS; ++slot) {
      LLIST* list = day_list(day.get_year(), day.get_day_of_year(), slot, group);
      for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
        const FIXTURE& g = *static_cast<const FIXTURE*>(n->data);
        const CLUB* g_home = g.home();
        const CLUB* g_away = g.away();
        if (!g_home) fatal_failure(kSource, __LINE__);
        const bool played = g.is_played();
        auto clash = [&](int value) {
          if (played) {
            *priority = CLASH_PLAYED;
            return;
          }
          list_clash(clashes, g);
          raise(priority, value);
        };
        // The same team.
        if ((g.home_id == f->home_id && g.home_first_team == f->home_first_team) ||
            (g.home_id == f->away_id && g.home_first_team == f->away_first_team) ||
            (g.away_id == f->home_id && g.away_first_team == f->home_first_team) ||
            (g.away_id == f->away_id && g.away_first_team == f->away_first_team)) {
          clash(g.kind);
          continue;
        }
        // The same club's first team and reserve side.
        if ((offset == 0 && g.home_id == f->home_id && g.home_first_team != f->home_first_team) ||
            (g.home_id == f->away_id && g.home_first_team != f->away_first_team) ||
            (g.away_id == f->home_id && g.away_first_team != f->home_first_team) ||
            (g.away_id == f->away_id && g.away_first_team != f->away_first_team)) {
          if (played) {
            *priority = CLASH_PLAYED;
            continue;
          }
          list_clash(clashes, g);
          if (g.time_slot == f->time_slot || g.kind != FIXTURE_KIND_FRIENDLY) {
            if (*priority == 0) *priority = CLASH_SAME_DAY;
          } else if (f->kind != FIXTURE_KIND_FRIENDLY && *priority == 0) {
            *priority = CLASH_FRIENDLY_ONLY;
          }
          continue;
        }
        // One ground.
        if (offset == 0 && f->stadium_id >= 0 && g.stadium_id == f->stadium_id && !is_oceania_qualifier(*f) &&
            !is_oceania_qualifier(g)) {
          if (played) {
            *priority = CLASH_PLAYED;
            continue;
          }
          list_clash(clashes, g);
          if (g.time_slot == f->time_slot) {
            if (g.kind == FIXTURE_KIND_FRIENDLY) raise(priority, CLASH_FRIENDLY_ONLY);
            else if (*priority == 0) *priority = CLASH_SAME_DAY;
          } else if (g.kind != FIXTURE_KIND_FRIENDLY) {
            if (*priority == 0) *priority = CLASH_SAME_DAY;
          } else if (f->kind != FIXTURE_KIND_FRIENDLY && *priority == 0) {
            *priority = CLASH_FRIENDLY_ONLY;
          }
          continue;
        }
        // A national team of the clubs' nations plays.
        if ((away_team >= 0 && g.home_id == away_team) || (home_team >= 0 && g.away_id == home_team) ||
            (away_team >= 0 && g.away_id == away_team) ||
            (!home_national && !is_international_tournament(g.comp()) && near_day && group <= 1 &&
             f->kind < kCalledUpKindBelow && home_team >= 0 && g.home_id == home_team)) {
          if (important && can_move(*f)) clash(g.kind);
          continue;
        }
        // The all-star match against the league's clubs, either way round.
        if (is_key_record(idx::AMERICAN_MLS_ALL_STARS, g.comp_id) && (plays_in_mls(home) || plays_in_mls(away))) {
          *priority = CLASH_PROTECTED_DAY;
          continue;
        }
        if (all_star && (plays_in_mls(g_home) || plays_in_mls(g_away))) {
          if (!played) clash(g.kind);
          continue;
        }
        // A national team's match against its players' clubs.
        if (home_national && !is_international_tournament(record) && near_day && group > 1 &&
            ((g_home && (g_home->nation == home->nation || g_home->nation == away->nation)) ||
             (g_away && (g_away->nation == home->nation || g_away->nation == away->nation))) &&
            (reputation_of(g_home) > kReputationForDuty || reputation_of(g_away) > kReputationForDuty) &&
            g.kind < kCalledUpKindBelow && can_move(g))
          clash(g.kind);
      }
    }
  }
}

bool FIXTURE_MANAGER::resolve_same_day_clash(FIXTURE* fixture, LLIST* clashes) {
  FIXTURE other;
  std::memcpy(&other, clashes->first->data, sizeof other);
  DATE moved = other.date();
  moved.move_to_weekday(same_day_move_weekday(moved.get_weekday()));
  const int strength = fixture_strength(*fixture), other_strength = fixture_strength(other);
  const bool stronger = !other.is_played() &&
                        (strength > other_strength ||
                         (strength == other_strength && reputation_of(fixture->home()) > reputation_of(other.home())));
  FIXTURE* mover = fixture;
  const FIXTURE* reason = &other;
  if (stronger) {
    remove_fixture(&other);
    add_fixture(fixture, 0);
    mover = &other;
    reason = fixture;
  }
  // A tie does not go before its round's first day: it is rescheduled instead.
  DATE round_start;
  const bool too_early = tie_first_day(*mover, &round_start) && moved.is_before(round_start);
  set_date(mover, moved);
  int priority = 0;
  LLIST* left = too_early ? nullptr : find_clashes(mover, &priority, 0);
  free_list(left);
  if (left || too_early) {
    if (mover->kind == FIXTURE_KIND_FRIENDLY) return false;
    reschedule_fixture(mover);
  }
  add_fixture(mover, 0);
  main_store()->queue_moved_news(mover, reason, nullptr);
  return true;
}

void FIXTURE_MANAGER::move_neighbouring_fixtures(const FIXTURE* fixture) {
  const DATE date = fixture->date();
  for (const CLUB* club : {fixture->home(), fixture->away()}) {
    const NATION* nation = nation_of(club);
    if (!nation || !nation_is_played(*nation)) continue;
    for (int side = -1; side <= 1; side += 2) {
      const DATE near = date.add_days(static_cast<int16_t>(2 * side));
      LLIST found;
      found.init();
      get_fixtures_between(near.get_day_of_year(), near.get_year(), near.get_day_of_year(), near.get_year(), club->id,
                           &found, -1, -2, 1);
      if (found.first) {
        FIXTURE g;
        std::memcpy(&g, found.first->data, sizeof g);
        if (!is_friendly_fixture(g) && (side > 0 || !g.is_played()))
          try_neighbouring_move(&g, near.add_days(static_cast<int16_t>(side)), fixture);
      }
      found.clear();
    }
  }
}

bool FIXTURE_MANAGER::try_neighbouring_move(const FIXTURE* stored, const DATE& date, const FIXTURE* reason) {
  DATE round_start;
  if (tie_first_day(*stored, &round_start) && date.is_before(round_start)) return false;
  FIXTURE moved = *stored;
  set_date(&moved, date);
  int priority = 0;
  LLIST* clashes = find_clashes(&moved, &priority, 0);
  bool others = false;
  for (LLIST_NODE* n = clashes ? clashes->first : nullptr; n && !others; n = n->next)
    others = !same_fixture(*static_cast<const FIXTURE*>(n->data), *stored);
  const bool only_itself = clashes && priority == stored->kind;
  free_list(clashes);
  if (others || (priority != 0 && !only_itself)) return false;
  if (!remove_fixture(stored)) return false;
  add_fixture(&moved, 0);
  main_store()->queue_moved_news(&moved, reason, nullptr);
  return true;
}

void FIXTURE_MANAGER::report_trips(const FIXTURE* fixture) {
  const NATION* host = nation_of(city_of(fixture->stadium()));
  if (!host || host->nation_class != 3 || !injury_manager) return;
  const DATE before = fixture->date().subtract_days(1);
  for (const CLUB* club : {fixture->home(), fixture->away()})
    if (club && club->nation != host->id) injury_manager->add_outbreak(before, OUTBREAK_FOOD_POISONING, club->id, -1);
}

void FIXTURE_MANAGER::queue_moved_news(const FIXTURE* moved, const FIXTURE* reason, const DATE* former) {
  if (!moved) return;
  if (!news_queue_) {
    news_queue_ = new LLIST;
    news_queue_->init();
  }
  for (LLIST_NODE* n = news_queue_->first; n; n = n->next) {
    NEWS_ITEM* item = static_cast<NEWS_ITEM*>(n->data);
    if (item->get_param(0) == moved->home_id && item->get_param(1) == moved->away_id &&
        item->get_param(2) == moved->comp_id && item->get_param(14) == moved->home_first_team &&
        item->get_param(15) == moved->away_first_team) {
      item->set_param(5, moved->day);
      item->set_param(6, moved->year);
      return;
    }
  }
  NEWS_ITEM item(NEWS_FIXTURE_MOVED, 0);
  set_fixture_params(&item, 0, *moved);
  item.set_param(14, moved->home_first_team);
  item.set_param(15, moved->away_first_team);
  if (reason) {
    set_fixture_params(&item, 7, *reason);
  } else {
    item.set_param(7, -1);
    item.set_param(12, former ? former->get_day_of_year() : -1);
    item.set_param(13, former ? former->get_year() : -1);
  }
  if (!news_queue_->append(&item, sizeof item)) report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
}

void FIXTURE_MANAGER::move_club_fixtures_around(const CLUB* club, const DATE& date) {
  if (!club) return;
  const DATE from = date.subtract_days(1), to = date.add_days(1);
  LLIST found;
  found.init();
  get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(), club->id, &found,
                       -1, -2, 1);
  for (LLIST_NODE* n = found.first; n; n = n->next) {
    FIXTURE f;
    std::memcpy(&f, n->data, sizeof f);
    if (!remove_fixture(&f)) continue;
    const DATE former = f.date();
    reschedule_fixture(&f);
    add_fixture(&f, 0);
    main_store()->queue_moved_news(&f, nullptr, &former);
  }
  found.clear();
}

void FIXTURE_MANAGER::daily_update() {
  const DATE today = current_date;
  const int weekday = today.get_weekday();
  if (reserve_comp) {
    if (weekday == WEEKDAY_WEDNESDAY || weekday == WEEKDAY_THURSDAY)
      reserve_comp->arrange_reserve_fixtures(today.add_days(3));
    if (weekday == WEEKDAY_THURSDAY) reserve_comp->arrange_reserve_fixtures(today.add_days(1));
  }

  if (news_queue_) {
    for (LLIST_NODE* n = news_queue_->first; n && news; n = n->next) {
      NEWS_ITEM* item = static_cast<NEWS_ITEM*>(n->data);
      if (item->get_param(14)) news->add_for_club(item, club_at(item->get_param(0)));
      if (item->get_param(15)) news->add_for_club(item, club_at(item->get_param(1)));
    }
    free_list(news_queue_);
    news_queue_ = nullptr;
  }

  const DATE yesterday = today.subtract_days(1);
  if ((weekday == WEEKDAY_SATURDAY || weekday == WEEKDAY_SUNDAY) && yesterday.get_year() == today.get_year()) {
    for (int group = 0; group < active_group_count; ++group)
      for (int slot = 0; slot < FIXTURE_SLOTS; ++slot) {
        LLIST* list = day_list(yesterday.get_year(), yesterday.get_day_of_year(), slot, group);
        for (LLIST_NODE* n = list ? list->last : nullptr; n;) {
          LLIST_NODE* previous = n->previous;
          const FIXTURE& f = *static_cast<const FIXTURE*>(n->data);
          if (!is_key_record(idx::RESERVE, f.comp_id) || f.kind != FIXTURE_KIND_FRIENDLY) break;
          if (!is_human_managed_club(f.home(), 0, 0, nullptr, nullptr) &&
              !is_human_managed_club(f.away(), 0, 0, nullptr, nullptr))
            list->remove_node(n);
          n = previous;
        }
      }
  }

  // The cups put the codes of their moved legs back in date order.
  for (LLIST_NODE* n = leg_checks.first; n; n = n->next) {
    const LEG_CHECK& check = *static_cast<const LEG_CHECK*>(n->data);
    COMP* comp = comp_object(check.comp_id);
    if (!comp || check.stage < -1 || check.stage > comp->last_stage) continue;
    COMP* stage = check.stage == -1 ? comp
                  : comp->stages && check.stage < comp->stage_capacity ? comp->stages[check.stage]
                                                                      : nullptr;
    if (stage && stage->comp_kind == COMP_KIND_CUP)
      static_cast<CUP*>(stage)->renumber_leg_codes(check.round_index, check.home_id, check.away_id);
  }
  leg_checks.clear();
}
