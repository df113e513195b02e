// The friendly competition: requests and their answers, tours, availability, cancellation
// and the status texts. The file "Friendly.tmp" is friendly_file.cpp's.
#include "comp/friendly.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "comp/stadium.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "text/format.h"

class FRIENDLY* friendly = nullptr;

namespace {
constexpr const char* kSource = "friendly";

LLIST* new_list() {
  LLIST* list = new (std::nothrow) LLIST;
  if (list) list->init();
  return list;
}
void delete_list(LLIST*& list) {
  if (!list) return;
  list->clear();
  delete list;
  list = nullptr;
}
// Compares addresses, so only a record living in the list is found, not an equal copy. Nothing is
// read through the pointer, so it may belong to a record already removed.
LLIST_NODE* node_of(LLIST* list, const void* data) {
  for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next)
    if (n->data == data) return n;
  return nullptr;
}
int32_t id_of(const CLUB* club) { return club ? club->id : -1; }
CLUB* club_or_none(int32_t id) { return id >= 0 ? club_at(id) : nullptr; }
// Gives -1 while the side opposite the initiator is still open.
int32_t asked_club(const FRIENDLY_MATCH& m) { return m.home == m.initiator ? m.away : m.home; }
bool same_date(const DATE& a, const DATE& b) { return a.same_day_as(b); }
// A human manager who runs the club and is not away on holiday.
bool has_present_human_manager(const CLUB* club) {
  STAFF* manager = nullptr;
  if (!is_human_managed_club(club, 0, 1, &manager, nullptr)) return false;
  const HUMAN_MANAGER_RECORD* human = human_manager_of(manager);
  return !human || !human->on_holiday;
}

void send_match_news(int32_t type, int32_t to, const FRIENDLY_MATCH& m, int32_t last) {
  if (!news || to < 0) return;
  NEWS_ITEM item(type, 0);
  item.set_param(0, m.home);
  item.set_param(1, m.away);
  item.set_param(2, m.initiator);
  item.set_param(3, m.date.get_day_of_year());
  item.set_param(4, m.date.get_year());
  item.set_param(5, last);
  news->add_for_club(&item, club_at(to));
}
}  // namespace

// The state is emptied before the load, and again if the load does not return 1, which drops
// whatever it had filled in. The tournaments take the last FRIENDLY_TOURNAMENTS competition ids:
// with 500 records and 10 tournaments, say, those from 490 on.
FRIENDLY::FRIENDLY() {
  record_id = idx::FRIENDLY;  // the index global, not the class
  parent_stage = -1;
  first_tournament_id = static_cast<int16_t>(db_comp_count - FRIENDLY_TOURNAMENTS);
  start_empty();
  build_international_dates();
  build_nation_order();
  build_excluded_pairs();
  if (db_nation_count > 0) {
    // The array starts zeroed, so the last loop can tell which nations the load gave no list.
    nations_met = new (std::nothrow) LLIST*[static_cast<std::size_t>(db_nation_count)]();
    if (!nations_met) report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  }
  if (load_from_disk(1) != 1) start_empty();
  for (int32_t n = 0; nations_met && n < db_nation_count; ++n)
    if (!nations_met[n]) nations_met[n] = new_list();
}

FRIENDLY::~FRIENDLY() {
  free_all();
  if (nations_met) {
    for (int32_t n = 0; n < db_nation_count; ++n) delete_list(nations_met[n]);
    delete[] nations_met;
    nations_met = nullptr;
  }
  delete[] international_dates;
  delete[] nation_order;
  delete[] excluded_pairs;
  if (friendly == this) friendly = nullptr;
}

// A tournament's competition leaves running_competitions before it is deleted, and only where the
// slot still points to it. The table so keeps no dead pointer, and an entry that now belongs to
// another competition is left alone.
void FRIENDLY::free_all() {
  for (int i = 0; i < FRIENDLY_TOURNAMENTS; ++i) {
    if (tournament_comps[i]) {
      const int32_t slot = first_tournament_id + i;
      if (running_competitions && slot >= 0 && slot < running_competition_count &&
          running_competitions[slot] == tournament_comps[i])
        running_competitions[slot] = nullptr;
      delete tournament_comps[i];
      tournament_comps[i] = nullptr;
    }
  }
  delete_list(matches);
  delete_list(tours);
  delete_list(tournament_queue);
  delete_list(decision_queue);
  std::free(planned);
  planned = nullptr;
  planned_cursor = planned_count = planned_capacity = 0;
}

// After the zeroing, host and clubs must become -1, since 0 is a club id; a negative host marks a
// free entry. The nations' lists are emptied but kept, as the destructor is what deletes them.
void FRIENDLY::start_empty() {
  free_all();
  std::memset(static_cast<void*>(tournaments), 0, sizeof tournaments);
  for (int i = 0; i < FRIENDLY_TOURNAMENTS; ++i) {
    tournaments[i].host = -1;
    tournaments[i].index = static_cast<uint8_t>(i);
    for (int k = 0; k < FRIENDLY_TOURNAMENT_CLUBS; ++k) tournaments[i].clubs[k] = -1;
  }
  base_date = DATE();
  last_international_day = NO_INTERNATIONAL_DAY;
  for (int32_t n = 0; nations_met && n < db_nation_count; ++n)
    if (nations_met[n]) nations_met[n]->clear();
}

bool FRIENDLY::is_friendly(const COMP_RECORD* record) {
  if (!record) return false;
  return (idx::FRIENDLY >= 0 && record->id == idx::FRIENDLY) || record->id >= db_comp_count - FRIENDLY_TOURNAMENTS;
}

bool FRIENDLY::is_own_comp(const COMP_RECORD* record) { return record && idx::FRIENDLY >= 0 && record->id == idx::FRIENDLY; }

// A competition below the tournament ids gives true without a look at the date, and a tournament
// entry without a host gives false. Otherwise fewer than 7 days either way count as near: a
// tournament on 20 July covers 14 to 26 July.
bool FRIENDLY::is_near_tournament_date(const COMP_RECORD* record, const DATE& date) {
  if (!record) return false;
  // The friendly competition's own record is no tournament: never near one.
  if (is_own_comp(record)) return false;
  const int32_t entry = record->id - (db_comp_count - FRIENDLY_TOURNAMENTS);
  if (entry < 0) return true;
  if (!friendly || entry >= FRIENDLY_TOURNAMENTS) return false;
  const FRIENDLY_TOURNAMENT& t = friendly->tournaments[entry];
  if (t.host < 0) return false;
  return std::abs(date.days_between(t.date)) < 7;
}

// The result is how many days after the start have to stay clear: is_club_free_for adds it to the
// date, and club_availability uses it for the length of a tournament. An unknown type is reported
// and treated as one day.
int FRIENDLY::type_span_days(int type) {
  switch (type) {
    case FRIENDLY_TYPE_PLANNED: case FRIENDLY_TYPE_HOME: case FRIENDLY_TYPE_AWAY: case FRIENDLY_TYPE_TOUR_DATE:
      return 1;
    case FRIENDLY_TYPE_CUP: case FRIENDLY_TYPE_CUP_OTHER:
      return 2;
    case FRIENDLY_TYPE_LEAGUE:
      return 3;
    default:
      report_failure(kSource, __LINE__, "unknown friendly type");
      return 1;
  }
}

// The limits are exact: 7999 still gives 4 and 8000 gives 5. A null club counts as reputation 0
// and gives 1.
int FRIENDLY::club_reach(const CLUB* club) {
  const int r = club ? club->reputation : 0;
  if (r > 7999) return 5;
  if (r > 5999) return 4;
  if (r >= 4000) return 3;
  if (r >= 2000) return 2;
  return 1;
}

// ---------------------------------------------------------------------------------------
// The daily step.

bool FRIENDLY::daily_update(const DATE& date, int flag) {
  if (!flag) return true;
  const int doy = date.get_day_of_year();
  if ((doy == february_build_day || doy == june_build_day) && !game_start_date.is_after(date.add_weeks(8))) {
    base_date = date;
    build_preseason_programme();
    const DATE year_ago = current_date.subtract_weeks(52);
    for (FRIENDLY_TOURNAMENT& t : tournaments)
      if (t.host >= 0 && tournament_comps[t.index] && t.date.is_before(year_ago)) cancel_tournament(&t, 0);
  }
  announce_planned_friendlies();
  international_daily();
  if (tournament_queue) {
    // The count is taken once, so an entry queued during create_tournament waits for the next day
    // instead of being handled in this loop. The pointer is read before its node is removed.
    for (int n = tournament_queue->count; n > 0 && tournament_queue->first; --n) {
      FRIENDLY_TOURNAMENT* entry = *static_cast<FRIENDLY_TOURNAMENT**>(tournament_queue->first->data);
      tournament_queue->remove_node(tournament_queue->first);
      create_tournament(entry, 1, nullptr);
    }
  }
  while (decision_queue && decision_queue->first) {
    FRIENDLY_MATCH* record = *static_cast<FRIENDLY_MATCH**>(decision_queue->first->data);
    // The count and the address show whether the answer took the record off the queue. The record
    // may be deleted by then, so it is compared but not read.
    const int16_t before = decision_queue->count;
    decide_friendly_request(record, 0);
    // Every answer takes its record off the queue; make sure of it.
    if (decision_queue && decision_queue->count == before && decision_queue->first &&
        *static_cast<FRIENDLY_MATCH**>(decision_queue->first->data) == record)
      decision_queue->remove_node(decision_queue->first);
  }
  for (LLIST_NODE* n = matches ? matches->first : nullptr; n;) {
    // remove_friendly deletes the node, so the next one is taken first. Requests that lack a side
    // or lie before today are dropped.
    LLIST_NODE* next = n->next;
    FRIENDLY_MATCH* m = static_cast<FRIENDLY_MATCH*>(n->data);
    if (m->home < 0 || m->away < 0 || m->date.is_before(date)) remove_friendly(m, 0);
    n = next;
  }
  // Only entries without a competition are concerned. On 10 July, one set for 11 July is
  // cancelled, because 9 July is before today, while one set for 12 July is kept.
  for (FRIENDLY_TOURNAMENT& t : tournaments)
    if (t.host >= 0 && !tournament_comps[t.index] && t.date.subtract_days(2).is_before(date)) cancel_tournament(&t, 0);
  // A negative initiator closes a tour date, and club_availability then passes it over. The tour
  // itself stays in the list.
  for (LLIST_NODE* n = tours ? tours->first : nullptr; n; n = n->next) {
    FRIENDLY_TOUR* tour = static_cast<FRIENDLY_TOUR*>(n->data);
    for (int s = 0; s < tour->count && s < FRIENDLY_TOUR_SLOTS; ++s)
      if (tour->slots[s].date.subtract_days(2).is_before(date)) tour->slots[s].initiator = -1;
  }
  return true;
}

// ---------------------------------------------------------------------------------------
// Requests and answers.

FRIENDLY_MATCH* FRIENDLY::add_friendly(const CLUB* initiator, const DATE& date, const CLUB* other,
                                       int initiator_at_home) {
  // A half-filled request of the initiator that waits for the screen is overwritten instead of
  // being joined by a second one, and it keeps its address. Nothing is written until the stadium
  // test has passed, so a refusal leaves it as it was.
  FRIENDLY_MATCH* reused = nullptr;
  for (LLIST_NODE* n = matches ? matches->first : nullptr; n && initiator; n = n->next) {
    FRIENDLY_MATCH* m = static_cast<FRIENDLY_MATCH*>(n->data);
    if (m->initiator == initiator->id && m->awaiting_screen && (m->home < 0 || m->away < 0)) {
      reused = m;
      break;
    }
  }
  const CLUB* home = initiator_at_home ? initiator : other;
  const CLUB* away = initiator_at_home ? other : initiator;
  if (home && fixture_manager &&
      fixture_manager->stadium_booked(stadium_of(home), date.get_day_of_year(), date.get_year(), -1))
    return nullptr;
  FRIENDLY_MATCH record{};
  record.date = date;
  record.awaiting_screen = 0;
  record.initiator = id_of(initiator);
  record.home = id_of(home);
  record.away = id_of(away);
  record.state = FRIENDLY_REQUESTED;
  if (reused) {
    *reused = record;
    return reused;
  }
  if (!matches && !(matches = new_list())) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return nullptr;
  }
  FRIENDLY_MATCH* stored = static_cast<FRIENDLY_MATCH*>(matches->append(&record, sizeof record));
  if (!stored) report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  return stored;
}

// Without a date, this finds the request still being filled in for the screen. With one, the first
// record of that day is the answer if it has both sides. Otherwise a second record of the day wins
// over it, and the incomplete one is returned only when it is alone.
FRIENDLY_MATCH* FRIENDLY::find_friendly(const DATE* date, const CLUB* club) {
  if (!club) return nullptr;
  FRIENDLY_MATCH* first = nullptr;
  for (LLIST_NODE* n = matches ? matches->first : nullptr; n; n = n->next) {
    FRIENDLY_MATCH* m = static_cast<FRIENDLY_MATCH*>(n->data);
    if (m->initiator != club->id) continue;
    const bool whole = m->home >= 0 && m->away >= 0;
    if (!date) {
      if (!whole && m->awaiting_screen) return m;
      continue;
    }
    if (!same_date(m->date, *date)) continue;
    if (!first) {
      if (whole) return m;
      first = m;
    } else {
      return m;  // the second such record when the first lacks a side
    }
  }
  return first;
}

// The decision queue holds pointers, so the record leaves it before it is deleted from matches;
// otherwise daily_update would read a dead record. On request the matching tour date loses its
// host and can take another. The caller must not use the record afterwards.
void FRIENDLY::remove_friendly(FRIENDLY_MATCH* record, int free_tour_slot) {
  if (!record || !matches) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (decision_queue) decision_queue->remove_matching(&record);
  if (free_tour_slot) {
    if (FRIENDLY_MATCH* slot = find_tour_slot(record->date.get_day_of_year(), record->date.get_year(), record->away,
                                              record->home)) {
      slot->home = -1;
      slot->state = 0;
    }
  }
  if (LLIST_NODE* node = node_of(matches, record)) matches->remove_node(node);
}

// The queue stores the record's address, not a copy. When a person runs the asked club, the state
// moves to FRIENDLY_HUMAN_TOLD, for which decide_friendly_request makes no computer answer, so the
// request waits for answer_friendly_request.
void FRIENDLY::send_friendly_request(FRIENDLY_MATCH* record) {
  if (!record) return;
  if (!decision_queue && !(decision_queue = new_list())) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  if (!decision_queue->append(&record, sizeof record)) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  const int32_t asked = asked_club(*record);
  if (asked >= 0 && record->state == FRIENDLY_REQUESTED && club_has_human_manager(club_at(asked))) {
    record->state = FRIENDLY_HUMAN_TOLD;
    send_match_news(NEWS_FRIENDLY_REQUEST, asked, *record, 2);
  }
}

namespace {
// The computer's answer of the asked club: accepted or declined.
uint8_t computer_answer(const FRIENDLY_MATCH& m, const CLUB* asked, const CLUB* initiator) {
  // Either of two tests is enough. With a factor of 1.65, a club of reputation 6000 accepts one of
  // 3700, as 6000 / 1.65 is about 3636. The gap test helps small clubs: 1500 asked by 600 fails
  // the first at 909 but passes the second, since 900 is within 600 * 1.65 = 990.
  const bool asked_home = m.home == asked->id;
  double factor = asked_home ? 1.32 : 1.65;
  const NATION* an = nation_of(asked);
  const NATION* in = nation_of(initiator);
  // The three cuts multiply. A club asked to host by one from another nation, region and continent
  // has 1.32 * 0.925 * 0.85 * 0.85, about 0.88, before the attendance term below.
  if (asked->nation != initiator->nation) factor *= 0.925;
  const int8_t ar = an ? an->region : 0, ir = in ? in->region : 0;
  if (ar != ir) factor *= 0.85;
  const int32_t ac = an ? an->continent : -1, ic = in ? in->continent : -1;
  if (ac != ic) factor *= 0.85;
  if (asked_home) {
    const CITY* a_city = city_of(stadium_of(asked));
    const CITY* i_city = city_of(stadium_of(initiator));
    if (a_city && i_city) {
      const double d = city_distance(a_city, i_city);
      // The initiator's attendance raises the factor less the farther away its city is: an average
      // of 20000 multiplies it by 1.5 at distance 0 and by about 1.04 at distance 20. The added
      // 1.0 keeps the divisor above zero.
      factor *= 1.0 + initiator->average_attendance / ((d * 0.55 + 1.0) * 40000.0);
    }
  }
  const double ra = asked->reputation, ri = initiator->reputation;
  return ri >= ra / factor || ra - ri <= 600.0 * factor ? FRIENDLY_ACCEPTED : FRIENDLY_DECLINED;
}
}  // namespace

// One call takes the request as far as it can go: the computer's answer, then the fixture, the
// tour date and the removal. A request still unanswered only leaves the queue and stays in
// matches. With force, the computer also answers for a club whose human manager is present,
// provided the state is still FRIENDLY_REQUESTED.
void FRIENDLY::decide_friendly_request(FRIENDLY_MATCH* record, int force) {
  // forget_club leaves requests without an initiator; they are taken off the queue unanswered.
  if (!record || record->initiator < 0) {
    if (record && decision_queue) decision_queue->remove_matching(&record);
    return;
  }
  const CLUB* asked = club_or_none(asked_club(*record));
  const CLUB* initiator = club_at(record->initiator);
  if (asked && initiator && record->state == FRIENDLY_REQUESTED && (force || !has_present_human_manager(asked))) {
    record->state = computer_answer(*record, asked, initiator);
    send_match_news(NEWS_FRIENDLY_ANSWER, record->initiator, *record, record->state);
  }
  if (record->state == FRIENDLY_ACCEPTED && record->home >= 0 && record->away >= 0) {
    FIXTURE f = new_fixture();
    f.comp_id = record_id;
    const CLUB* home = club_at(record->home);
    f.stadium_id = home ? home->stadium : -1;
    f.home_id = record->home;
    f.away_id = record->away;
    f.day = static_cast<int16_t>(record->date.get_day_of_year());
    f.year = static_cast<int16_t>(record->date.get_year());
    f.edition_year = static_cast<int16_t>(current_date.get_year());
    f.kind = is_national_team(home) ? FIXTURE_KIND_INTERNATIONAL : FIXTURE_KIND_FRIENDLY;
    const int weekday = record->date.get_weekday();
    f.time_slot = static_cast<int8_t>(weekday >= WEEKDAY_SATURDAY ? 1 : 2);
    // 9 | (9 << 4) is 0x99: nine substitutes named and nine allowed. The other rule bits stay as
    // they were.
    f.rules = static_cast<int16_t>((f.rules & ~(FIXTURE_RULE_SUBS_NAMED | FIXTURE_RULE_SUBS_ALLOWED)) | 9 | (9 << 4));
    // A national team without a ground (England's while its stadium is closed) would host
    // at none: the venue choice finds it a ground of its nation.
    if (is_national_team(home) && !stadium_at(f.stadium_id) && stadium_manager)
      stadium_manager->choose_venue(VENUE_FLAG_HOME, &f, -1);
    if (fixture_manager) fixture_manager->add_fixture(&f, 1);
  }
  if (record->state == FRIENDLY_ACCEPTED || record->state == FRIENDLY_DECLINED) {
    // The tour keeps its own copy of the match, which follows the answer: an accepted one keeps
    // its host, a declined one opens the date so that set_tour_host can fill it again. It needs
    // the record's fields, so it comes before the removal.
    FRIENDLY_MATCH* slot = find_tour_slot(record->date.get_day_of_year(), record->date.get_year(), record->away,
                                          record->home);
    if (slot) {
      if (record->state == FRIENDLY_ACCEPTED) {
        slot->state = FRIENDLY_ACCEPTED;
      } else {
        slot->home = -1;
        slot->state = 0;
      }
    }
    remove_friendly(record, 0);
    return;
  }
  if (decision_queue) decision_queue->remove_matching(&record);
}

// The address is looked up in matches before anything is read through it, so a request that has
// been removed is refused instead of read.
bool FRIENDLY::answer_friendly_request(FRIENDLY_MATCH* record, bool accept) {
  if (!record || !node_of(matches, record) || record->initiator < 0 || record->home < 0 || record->away < 0)
    return false;
  if (record->state != FRIENDLY_REQUESTED && record->state != FRIENDLY_HUMAN_TOLD) return false;
  record->state = accept ? FRIENDLY_ACCEPTED : FRIENDLY_DECLINED;
  send_match_news(NEWS_FRIENDLY_ANSWER, record->initiator, *record, record->state);
  // The state is already an answer, so no computer reply is made; this call files the fixture if
  // accepted and deletes the record.
  decide_friendly_request(record, 0);
  return true;
}

// Only the initiator is cleared. Such a request is no longer answered, and daily_update drops it
// once its date has passed.
void FRIENDLY::forget_club(const CLUB* club) {
  if (!club) return;
  for (int32_t i = 0; i < planned_count; ++i)
    if (planned[i].initiator == club->id) planned[i].initiator = -1;
  for (LLIST_NODE* n = matches ? matches->first : nullptr; n; n = n->next) {
    FRIENDLY_MATCH* m = static_cast<FRIENDLY_MATCH*>(n->data);
    if (m->initiator == club->id) m->initiator = -1;
  }
}

// ---------------------------------------------------------------------------------------
// Tours.

FRIENDLY_TOUR* FRIENDLY::create_tour(const CLUB* club, const NATION* nation, int count, const DATE* dates) {
  if (!club || !dates || count < 1 || count > FRIENDLY_TOUR_SLOTS) return nullptr;
  FRIENDLY_TOUR tour{};
  tour.club = club->id;
  tour.nation = nation ? nation->id : -1;
  tour.count = static_cast<uint8_t>(count);
  // Slots past count get -1 as well. A used slot has the touring club as initiator and away side,
  // and its home side stays open until set_tour_host fills it.
  for (FRIENDLY_MATCH& s : tour.slots) s.initiator = s.home = s.away = -1;
  for (int i = 0; i < count; ++i) {
    FRIENDLY_MATCH& s = tour.slots[i];
    s.date = dates[i];
    s.initiator = s.away = club->id;
    s.home = -1;
    s.state = FRIENDLY_REQUESTED;
  }
  if (!tours && !(tours = new_list())) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return nullptr;
  }
  FRIENDLY_TOUR* stored = static_cast<FRIENDLY_TOUR*>(tours->append(&tour, sizeof tour));
  if (!stored) report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  return stored;
}

// One call fills one date, the first open one in the order given to create_tour. With no open date
// nothing changes.
void FRIENDLY::set_tour_host(FRIENDLY_TOUR* tour, const CLUB* host) {
  if (!tour || !host) return;
  for (int i = 0; i < tour->count && i < FRIENDLY_TOUR_SLOTS; ++i)
    if (tour->slots[i].home < 0) {
      tour->slots[i].home = host->id;
      tour->slots[i].state = FRIENDLY_REQUESTED;
      return;
    }
}

// The touring club is the away side, so away picks the tour and home the host within it. The slot
// returned is the tour's own, and callers change it in place.
FRIENDLY_MATCH* FRIENDLY::find_tour_slot(int day, int year, int32_t away, int32_t home) {
  for (LLIST_NODE* n = tours ? tours->first : nullptr; n; n = n->next) {
    FRIENDLY_TOUR* tour = static_cast<FRIENDLY_TOUR*>(n->data);
    if (tour->club != away) continue;
    for (int i = 0; i < tour->count && i < FRIENDLY_TOUR_SLOTS; ++i) {
      FRIENDLY_MATCH& s = tour->slots[i];
      if (s.date.get_day_of_year() == day && s.date.get_year() == year && s.home == home) return &s;
    }
  }
  return nullptr;
}

// For each date the club's unplayed friendlies are removed from the store, then its request.
// Fixtures of the current day are left. The tour's node goes last because the loop still reads its
// dates.
void FRIENDLY::cancel_tour(FRIENDLY_TOUR* tour) {
  LLIST_NODE* node = node_of(tours, tour);
  if (!tour || !tours || !node) {
    report_failure(kSource, __LINE__);
    return;
  }
  const CLUB* club = club_at(tour->club);
  for (int i = 0; i < tour->count && i < FRIENDLY_TOUR_SLOTS; ++i) {
    const DATE on = tour->slots[i].date;
    if (fixture_manager && club && !same_date(on, current_date)) {
      LLIST found;
      found.init();
      fixture_manager->get_fixtures_between(on.get_day_of_year(), on.get_year(), on.get_day_of_year(), on.get_year(),
                                            club->id, &found, record_id, -2, -1);
      for (LLIST_NODE* f = found.first; f; f = f->next) {
        const FIXTURE* fixture = static_cast<const FIXTURE*>(f->data);
        if (!fixture->is_played()) fixture_manager->remove_fixture(fixture);
      }
      found.clear();
    }
    if (FRIENDLY_MATCH* m = find_friendly(&on, club)) remove_friendly(m, 0);
  }
  tours->remove_node(node);
}

// ---------------------------------------------------------------------------------------
// Availability.

bool FRIENDLY::is_club_free_for(const DATE& date, const CLUB* club, int type) {
  if (!club) return false;
  const DATE from = date.subtract_days(1);
  // The window runs from the day before to the type's span after: a league on 10 July needs 9 to
  // 13 July clear.
  const DATE to = date.add_days(static_cast<int16_t>(type_span_days(type)));
  const NATION* nation = nation_of(club);
  if (type != FRIENDLY_TYPE_PLANNED && !is_national_team(club) && nation && nation_is_played(*nation)) {
    const int8_t k = get_key_nation_index(nation);
    if (k >= 0 && k < KEY_NATION_GROUPS && key_nations[k].nation == club->nation) {
      const KEY_NATION& entry = key_nations[k];
      // Only a window wholly inside the season refuses the date here; one that touches either end
      // goes on to the fixture check.
      if (from.is_after(entry.season_start) && to.is_before(entry.season_end)) return false;
    }
  }
  if (!fixture_manager) return true;
  return fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(),
                                               to.get_year(), club->id, nullptr, -1, -2, -1) == 0;
}

// The first obstacle met decides the result, in the order chosen dates, tournaments, requests,
// tours, fixtures, and only the out pointer that belongs to it is set. A date that passes them all
// must still be at least 7 days away. The call can change state: it removes a request whose
// opponent is no longer free.
int FRIENDLY::club_availability(const CLUB* club, const DATE& date, FRIENDLY_TOURNAMENT** tournament_out,
                                FRIENDLY_MATCH** match_out, FRIENDLY_TOUR** tour_out, const DATE* chosen_dates,
                                int chosen_count, int type, int check_stadium) {
  if (tournament_out) *tournament_out = nullptr;
  if (match_out) *match_out = nullptr;
  if (tour_out) *tour_out = nullptr;
  if (!club) return UNAVAILABLE;
  if (!chosen_dates) chosen_count = 0;
  for (int i = 0; i < chosen_count; ++i)
    if (same_date(chosen_dates[i], date)) return DATE_ALREADY_CHOSEN;
  for (FRIENDLY_TOURNAMENT& t : tournaments) {
    if (t.host < 0) continue;
    bool in = false;
    for (int k = 0; k < FRIENDLY_TOURNAMENT_CLUBS; ++k) in = in || t.clubs[k] == club->id;
    if (!in) continue;
    const int span = type_span_days(t.kind);
    // A two-day cup starting on 10 July covers 10 and 11 July. The test after it adds the margin:
    // for a one-day match, 9 and 12 July are unavailable too.
    if (date.is_after(t.date.subtract_days(1)) && date.is_before(t.date.add_days(static_cast<int16_t>(span)))) {
      if (tournament_out) *tournament_out = &t;
      return tournament_comps[t.index] ? UNAVAILABLE : IN_PENDING_TOURNAMENT;
    }
    if (date.is_after(t.date.subtract_days(static_cast<int16_t>(type_span_days(type) + 1))) &&
        date.is_before(t.date.add_days(static_cast<int16_t>(span + 1))))
      return UNAVAILABLE;
  }
  // Removing a request breaks the walk through the list, so the walk starts over; each new round
  // has one request fewer, so it ends. A request one day before or after blocks the date outright.
  for (bool again = true; again;) {
    again = false;
    for (LLIST_NODE* n = matches ? matches->first : nullptr; n; n = n->next) {
      FRIENDLY_MATCH* m = static_cast<FRIENDLY_MATCH*>(n->data);
      if (m->home != club->id && m->away != club->id) continue;
      if (std::abs(m->date.days_between(date)) > 1) continue;
      if (!same_date(m->date, date)) return UNAVAILABLE;
      const CLUB* opponent = club_or_none(m->home == club->id ? m->away : m->home);
      if (opponent && !is_club_free_for(date, opponent, FRIENDLY_TYPE_PLANNED)) {
        remove_friendly(m, 0);
        again = true;
        break;
      }
      if (match_out) *match_out = m;
      return HAS_FRIENDLY;
    }
  }
  // A tour match the day before or after blocks the date; on the day itself the tour is handed
  // back. Closed tour dates are skipped.
  for (int offset = -1; offset <= 1; ++offset) {
    const DATE day = date.add_days(static_cast<int16_t>(offset));
    for (LLIST_NODE* n = tours ? tours->first : nullptr; n; n = n->next) {
      FRIENDLY_TOUR* tour = static_cast<FRIENDLY_TOUR*>(n->data);
      if (tour->club != club->id) continue;
      for (int i = 0; i < tour->count && i < FRIENDLY_TOUR_SLOTS; ++i) {
        if (tour->slots[i].initiator < 0 || !same_date(tour->slots[i].date, day)) continue;
        if (offset != 0) return UNAVAILABLE;
        if (tour_out) *tour_out = tour;
        return ON_TOUR;
      }
    }
  }
  if (type == FRIENDLY_TYPE_TOUR_DATE && chosen_count > 0) {
    // With 10 and 13 July chosen and no fixtures in the way, 15 and 16 July pass. 14 July fails
    // for lying next to a chosen date, and 17 July for being more than 3 days past the range.
    DATE earliest = chosen_dates[0], latest = chosen_dates[0];
    for (int i = 1; i < chosen_count; ++i) {
      if (chosen_dates[i].is_before(earliest)) earliest = chosen_dates[i];
      if (chosen_dates[i].is_after(latest)) latest = chosen_dates[i];
    }
    if (date.is_before(earliest.subtract_days(3)) || date.is_after(latest.add_days(3))) return UNAVAILABLE;
    // Every day from the chosen range to the date is free.
    const DATE first = date.is_before(earliest) ? date : earliest;
    const DATE last = date.is_after(latest) ? date : latest;
    for (DATE d = first; !d.is_after(last); d = d.add_days(1)) {
      bool chosen = false;
      for (int i = 0; i < chosen_count; ++i) chosen = chosen || same_date(chosen_dates[i], d);
      if (!chosen && !is_club_free_for(d, club, FRIENDLY_TYPE_PLANNED)) return UNAVAILABLE;
    }
    for (int i = 0; i < chosen_count; ++i)
      if (std::abs(chosen_dates[i].days_between(date)) <= 1) return UNAVAILABLE;
  } else if (type == FRIENDLY_TYPE_TOUR_DATE) {
    if (!is_club_free_for(date, club, FRIENDLY_TYPE_PLANNED)) return UNAVAILABLE;
  } else {
    if (!is_club_free_for(date, club, type)) return UNAVAILABLE;
    if (check_stadium && type >= FRIENDLY_TYPE_PLANNED && type <= FRIENDLY_TYPE_LEAGUE && fixture_manager &&
        fixture_manager->stadium_booked(stadium_of(club), date.get_day_of_year(), date.get_year(), -1))
      return UNAVAILABLE;
  }
  return date.days_between(current_date) >= 7 ? AVAILABLE : UNAVAILABLE;
}

// ---------------------------------------------------------------------------------------
// Tournaments, cancellation and the registry.

FRIENDLY_TOURNAMENT* FRIENDLY::get_tournament(int i, const DATE* date) {
  if (i < 0 || i >= FRIENDLY_TOURNAMENTS) return nullptr;
  FRIENDLY_TOURNAMENT& t = tournaments[i];
  if (t.host < 0) return nullptr;
  if (date && !same_date(t.date, *date)) return nullptr;
  return &t;
}

void FRIENDLY::remove_international_friendly(const FIXTURE* fixture) {
  if (!fixture || !fixture_manager) return;
  const DATE eve = fixture->date().subtract_days(1);
  // A match whose rules carry the B or under-21 bit takes another with it: the first fixture on
  // the day before of the same home side, or of the home nation's second team, whatever its
  // competition.
  const auto remove_first_on_eve = [&](int32_t club) {
    if (club < 0) return;
    LLIST found;
    found.init();
    fixture_manager->get_fixtures_between(eve.get_day_of_year(), eve.get_year(), eve.get_day_of_year(),
                                          eve.get_year(), club, &found, -1, -2, -1);
    if (found.first) {
      FIXTURE first;
      std::memcpy(&first, found.first->data, sizeof first);
      fixture_manager->remove_fixture(&first);
    }
    found.clear();
  };
  if (fixture->rules & FIXTURE_RULE_B_INTERNATIONAL) remove_first_on_eve(fixture->home_id);
  if (fixture->rules & FIXTURE_RULE_UNDER_21) {
    const CLUB* home = fixture->home();
    remove_first_on_eve(home ? second_national_team_index(home->nation) : -1);
  }
  fixture_manager->remove_fixture(fixture);
}

void FRIENDLY::fixture_cancelled(const FIXTURE* fixture, const CLUB* club_not_told) {
  if (!fixture) return;
  // Work on a copy: the fixture may be the store's own, removed below.
  FIXTURE f;
  std::memcpy(&f, fixture, sizeof f);
  if (f.comp_id == record_id) {
    const DATE on = f.date();
    for (int32_t to : {f.home_id, f.away_id}) {
      // A null club_not_told becomes -1, which no side reaching this test has, so both are told.
      if (to < 0 || to == id_of(club_not_told) || !news) continue;
      NEWS_ITEM item(NEWS_FRIENDLY_CANCELLED, 0);
      item.set_param(0, f.home_id);
      item.set_param(1, f.away_id);
      item.set_param(2, on.get_day_of_year());
      item.set_param(3, on.get_year());
      news->add_for_club(&item, club_at(to));
    }
    if (FRIENDLY_MATCH* slot = find_tour_slot(on.get_day_of_year(), on.get_year(), f.away_id, f.home_id)) {
      slot->home = -1;
      slot->state = 0;
    }
  } else {
    const int32_t entry = f.comp_id - first_tournament_id;
    if (entry >= 0 && entry < FRIENDLY_TOURNAMENTS && tournaments[entry].host >= 0)
      cancel_tournament(&tournaments[entry], 0);
  }
  // A played match keeps its fixture. For a national team the removal goes through
  // remove_international_friendly, which also takes the match of the day before.
  if (f.is_played() || !fixture_manager) return;
  if (is_national_team(f.home())) remove_international_friendly(&f);
  else fixture_manager->remove_fixture(&f);
}

// Ids are checked against the size of the table, and record_id may be negative. free_all takes the
// tournament entries out again.
void FRIENDLY::register_comps() {
  if (!running_competitions) return;
  if (record_id >= 0 && record_id < running_competition_count) running_competitions[record_id] = this;
  for (int i = 0; i < FRIENDLY_TOURNAMENTS; ++i) {
    const int32_t slot = first_tournament_id + i;
    if (tournament_comps[i] && slot >= 0 && slot < running_competition_count)
      running_competitions[slot] = tournament_comps[i];
  }
}

// ---------------------------------------------------------------------------------------
// The screens' look-ups.

namespace {
// Whether the club is a side the manager of the seat on screen runs: his club or his
// national team.
bool is_screen_managers_side(int32_t club) {
  const STAFF* m = drawing_seat();
  // Testing club >= 0 first keeps an open side, held as -1, from matching a manager's field that
  // is negative too.
  return m && club >= 0 && (club == m->club || club == m->national_team);
}
}  // namespace

FRIENDLY_TOURNAMENT* FRIENDLY::find_screen_club_tournament() {
  for (FRIENDLY_TOURNAMENT& t : tournaments)
    if (t.awaiting_screen && is_screen_managers_side(t.host)) return &t;
  return nullptr;
}

FRIENDLY_MATCH* FRIENDLY::find_screen_club_request() {
  for (LLIST_NODE* n = matches ? matches->first : nullptr; n; n = n->next) {
    FRIENDLY_MATCH* m = static_cast<FRIENDLY_MATCH*>(n->data);
    if (m->awaiting_screen && is_screen_managers_side(m->initiator)) return m;
  }
  return nullptr;
}

FRIENDLY_TOUR* FRIENDLY::find_screen_club_tournament_request() {
  for (LLIST_NODE* n = tours ? tours->first : nullptr; n; n = n->next) {
    FRIENDLY_TOUR* t = static_cast<FRIENDLY_TOUR*>(n->data);
    if (t->awaiting_screen && is_screen_managers_side(t->club)) return t;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------
// Status texts.

namespace {
void copy_text(char* buffer, int size, const char* text) {
  // strncpy adds no terminator when the text fills the room, so the last byte is set by hand. The
  // size must be at least 1.
  std::strncpy(buffer, text, static_cast<std::size_t>(size) - 1);
  buffer[size - 1] = 0;
}
void unavailable_text(char* buffer, int size, const CLUB* club, const char* tmpl) {
  char name[52] = "";
  int cls = 100;
  if (club) {
    // Takes at most 51 bytes and no more than the field holds, so it does not depend on a
    // terminator in the field. The zeroed buffer ends a shorter name.
    std::memcpy(name, club->short_name, sizeof name - 1 < sizeof club->short_name ? sizeof name - 1 : sizeof club->short_name);
    name[sizeof name - 1] = 0;
    cls = club->short_name_class;
  }
  format_text(buffer, static_cast<std::size_t>(size), tmpl, cls, cls, name);
}
}  // namespace

// A result of 1 with an empty buffer means the match can still go ahead, and 0 comes with a text.
// With a date, the asked club's calendar decides, and fewer than two days left count as cancelled.
// Without one, the fixture store is searched on the given day.
int FRIENDLY::match_status_text(const CLUB* club, const CLUB* other, const CLUB* asked_club_record, int day, int year,
                                const DATE* date, char* buffer, int size) {
  if (!buffer || size < FRIENDLY_STATUS_TEXT_SIZE) {
    report_failure(kSource, __LINE__, "status text buffer too short");
    return 1;
  }
  buffer[0] = 0;
  if (date) {
    if (date->days_between(current_date) < 2) {
      copy_text(buffer, size, "This match has been cancelled.");
      return 0;
    }
    if (is_club_free_for(*date, asked_club_record, FRIENDLY_TYPE_PLANNED)) return 1;
    unavailable_text(buffer, size, asked_club_record,
                     "{}<%s - Club Name(e.g. Falkirk)>{} are unavailable for this match.");
    return 0;
  }
  bool arranged = false;
  if (fixture_manager && club) {
    LLIST found;
    found.init();
    fixture_manager->get_fixtures_between(day, year, day, year, club->id, &found, -1, -2, -1);
    if (found.first) {
      const FIXTURE* f = static_cast<const FIXTURE*>(found.first->data);
      // Only the first fixture found that day is looked at, and it must have club at home and
      // other away.
      arranged = f->home_id == club->id && f->away_id == id_of(other);
    }
    found.clear();
  }
  copy_text(buffer, size, arranged ? "This match has been arranged." : "This match has been cancelled.");
  return 0;
}

// Returns as match_status_text does. A null entry, or one fewer than two days away, counts as
// cancelled; otherwise the club must be free for the whole span of the entry's kind.
int FRIENDLY::tournament_status_text(const CLUB* club, const FRIENDLY_TOURNAMENT* entry, char* buffer, int size) {
  if (!buffer || size < FRIENDLY_STATUS_TEXT_SIZE) {
    report_failure(kSource, __LINE__, "status text buffer too short");
    return 1;
  }
  buffer[0] = 0;
  if (entry && entry->date.days_between(current_date) >= 2) {
    if (is_club_free_for(entry->date, club, entry->kind)) return 1;
    unavailable_text(buffer, size, club, "{}<%s - Club Name(e.g. Falkirk)>{} are unavailable for this competition.");
    return 0;
  }
  copy_text(buffer, size, "This competition has been cancelled");
  return 0;
}
