// The seats' searches and the scout requests, with the member that keeps them.
#include "people/scout_manager.h"

#include <algorithm>
#include <cstring>

#include "comp/comp.h"
#include "comp/fixture.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/member_in.h"
#include "search/search_edit_session.h"
#include "state/game_globals.h"
#include "text/format.h"

// Null until create_scout_manager has run and again after destroy_scout_manager, so callers test
// it before use, as leave_all_jobs does.
SCOUT_MANAGER* scout_manager = nullptr;

namespace {
constexpr const char* kSource = "scout_manager.cpp";
constexpr int kScoutArchiveTag = 22;
constexpr int kScoutJobCode = 9;

// The target list outlives every game; its nodes go at program exit.
struct ScoutTargets {
  LLIST list;
  ScoutTargets() { list.init(); }
  ~ScoutTargets() { list.free_nodes(); }
};

// Orders by person, then by club. sort_requests and find_request have to share this order, since
// the binary search finds nothing reliable in a list sorted another way. Date and report count
// take no part, so changing them needs no new sort.
bool request_before(const SCOUT_REQUEST& a, const SCOUT_REQUEST& b) {
  const int32_t ap = a.person, bp = b.person, ac = a.club, bc = b.club;
  return ap != bp ? ap < bp : ac < bc;
}

// Appends the value's bytes as they lie in memory. The layout of SCOUT_REQUEST is therefore part
// of the saved format, and changing a field changes what older saves mean.
template <class T>
void put_scout_value(std::vector<uint8_t>& out, const T& v) {
  const auto* b = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), b, b + sizeof v);
}
}  // namespace

const DATE& scout_request_reported_date() {
  // A fixed day in the distant past. Once a request carries it, the date test in last_scouted
  // passes at once instead of a day later.
  static const DATE reported(27, 4, 1969, -1);
  return reported;
}

LLIST& scout_target_clubs() {
  // Built on the first call, so the list is initialised before anyone can reach it, whatever order
  // the program's globals start in.
  static ScoutTargets targets;
  return targets.list;
}

bool is_watched_club(int32_t club) {
  for (LLIST_NODE* n = scout_target_clubs().first; n; n = n->next) {
    // Nodes without data or of another length are passed over. The number is copied out with
    // memcpy, so the node's data need not be aligned.
    if (!n->data || n->length != static_cast<int16_t>(sizeof(int32_t))) continue;
    int32_t target;
    std::memcpy(&target, n->data, sizeof target);
    if (target == club) return true;
  }
  return false;
}

SCOUT_MANAGER::SCOUT_MANAGER(const char* save_path) {
  // The save is read only with a path and a version above the first one that holds this member. A
  // failed load falls through to new_set, and since load_member changes nothing until its checks
  // have passed, no half-read state remains.
  if (save_path && save_version_magnitude(save_version_id) > SCOUT_MANAGER_FIRST_VERSION && load_from_disk(save_path))
    return;
  new_set();
}

SCOUT_MANAGER::~SCOUT_MANAGER() = default;

// Builds the searches seat by seat, slot by slot. The lookups rely on that order: a search is
// found at seat * SEARCH_SLOTS + slot.
void SCOUT_MANAGER::new_set() {
  std::fill(std::begin(sessions_), std::end(sessions_), nullptr);
  requests_.clear();
  searches_.clear();
  searches_.reserve(SCOUT_SEARCH_COUNT);
  for (int seat = 0; seat < 16; ++seat)
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
      auto s = std::make_unique<PLAYER_SEARCH>();
      // A world without seats (a test's) keeps the searches ownerless.
      if (is_seat_index(seat_person_index(seat))) s->set_owner(seat_person_index(seat));
      s->set_slot(slot);
      // Slot 0 is the short list, 1 the player search, 2 the staff search, and the rest belong to
      // scouts.
      s->set_kind(slot == 0 ? SEARCH_SHORT_LIST : slot == 1 ? SEARCH_PLAYERS : slot == 2 ? SEARCH_STAFF : SEARCH_SCOUT);
      char name[100];
      if (search_name(slot, name, sizeof name)) s->set_title(name);
      searches_.push_back(std::move(s));
    }
  // Each seat starts on slot 1, the player search.
  std::fill(std::begin(current_), std::end(current_), uint8_t{1});
}

int SCOUT_MANAGER::search_name(int slot, char* text, int size) {
  // A buffer under 50 bytes is refused outright, so the names below are not cut short.
  if (slot < 0 || slot >= SEARCH_SLOTS || !text || size < 50) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // ldb-templates
  if (slot == 0) format_text(text, static_cast<std::size_t>(size), "Short List");
  else if (slot == 1) format_text(text, static_cast<std::size_t>(size), "Player Search");
  else if (slot == 2) format_text(text, static_cast<std::size_t>(size), "Staff Search");
  else format_text(text, static_cast<std::size_t>(size), "Scout #<%d - number>", slot - 2);
  return 1;
}

int SCOUT_MANAGER::seat_of_manager(const STAFF* manager, bool quiet) const {
  // Null stands for the manager whose seat is being drawn. `quiet` is for questions that may
  // fairly be asked about someone without a seat, where -1 is an ordinary answer and no failure.
  if (!manager) manager = drawing_seat();
  const int seat = seat_of_person(manager);
  if (seat < 0 && !quiet) report_failure(kSource, __LINE__);
  return seat;
}

PLAYER_SEARCH* SCOUT_MANAGER::get_search(int slot, const STAFF* manager) {
  // Shares the const version's lookup. Dropping the const is sound because this overload is called
  // on a manager that is not const.
  return const_cast<PLAYER_SEARCH*>(static_cast<const SCOUT_MANAGER*>(this)->get_search(slot, manager));
}

const PLAYER_SEARCH* SCOUT_MANAGER::get_search(int slot, const STAFF* manager) const {
  const int seat = seat_of_manager(manager);
  // Seat 2, slot 3 gives 23. With a seat of -1 the index is meaningless, but the test below
  // rejects it before use. That case was already reported by seat_of_manager, hence the condition
  // on the second report.
  const std::size_t at = static_cast<std::size_t>(seat * SEARCH_SLOTS + slot);
  if (seat < 0 || slot < 0 || slot >= SEARCH_SLOTS || at >= searches_.size()) {
    if (seat >= 0) report_failure(kSource, __LINE__);
    return nullptr;
  }
  return searches_[at].get();
}

int SCOUT_MANAGER::set_edit_session(SEARCH_EDIT_SESSION* session, const STAFF* manager) {
  const int seat = seat_of_manager(manager);
  if (seat < 0) return 0;
  // The pointer is borrowed: the manager does not delete the session, so whoever ends one has to
  // set null here first. While it is set, the short-list methods and is_scout_target work on the
  // session instead of the stored searches.
  sessions_[seat] = session;
  return 1;
}

SEARCH_EDIT_SESSION* SCOUT_MANAGER::get_edit_session(const STAFF* manager) const {
  const int seat = seat_of_manager(manager, true);
  return seat < 0 ? nullptr : sessions_[seat];
}

int SCOUT_MANAGER::get_current_search(const STAFF* manager) const {
  const int seat = seat_of_manager(manager);
  // 255 means no seat; real slots end below SEARCH_SLOTS.
  return seat < 0 ? 255 : current_[seat];
}

int SCOUT_MANAGER::set_current_search(int slot, const STAFF* manager) {
  const int seat = seat_of_manager(manager);
  if (seat < 0 || slot < 0 || slot >= SEARCH_SLOTS) {
    if (seat >= 0) report_failure(kSource, __LINE__);
    return 0;
  }
  current_[seat] = static_cast<uint8_t>(slot);
  return 1;
}

// Brings a seat's scout searches into line with the club's scouts. Those who left are released
// first, so that the places they free can go to scouts without an assignment.
int SCOUT_MANAGER::validate_assignments(const STAFF* manager) {
  const int seat = seat_of_manager(manager);
  if (seat < 0) return 0;
  if (!manager) manager = staff_at(seat_person_index(seat));
  const CLUB* club = club_of(manager);
  std::vector<PLAYER_SEARCH*> assignments;
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot)
    if (PLAYER_SEARCH* s = get_search(slot, manager); s && s->kind() == SEARCH_SCOUT) assignments.push_back(s);
  for (PLAYER_SEARCH* s : assignments) {
    const STAFF* scout = s->get_scout();
    // A manager without a club loses every scout. Otherwise the scout has to belong to this club
    // and still hold the scout job.
    if (!club || (scout && (scout->club != club->id || scout->club_job != kScoutJobCode))) s->set_scout(nullptr);
  }
  if (club) {
    STAFF* scouts[7];
    club_scout_list(club, scouts);
    for (const STAFF* scout : scouts) {
      if (!scout) continue;
      // A scout who already has a search keeps it, so no one is given two. When no search is free,
      // the remaining scouts stay unassigned.
      const bool held = std::any_of(assignments.begin(), assignments.end(),
                                    [scout](const PLAYER_SEARCH* s) { return s->get_scout() == scout; });
      if (held) continue;
      const auto free = std::find_if(assignments.begin(), assignments.end(),
                                     [](const PLAYER_SEARCH* s) { return s->get_scout() == nullptr; });
      if (free != assignments.end()) (*free)->set_scout(scout);
    }
  }
  // An open session has to be told, as the changes above were made to the stored searches.
  if (sessions_[seat]) sessions_[seat]->sync_scouts();
  return 1;
}

// Goes by the kind of search, not by slot 0, so it also works on loaded searches, whose kinds come
// from the save.
PLAYER_SEARCH* SCOUT_MANAGER::short_list_of(int seat) const {
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    const std::size_t at = static_cast<std::size_t>(seat * SEARCH_SLOTS + slot);
    if (at < searches_.size() && searches_[at]->kind() == SEARCH_SHORT_LIST) return searches_[at].get();
  }
  return nullptr;
}

int SCOUT_MANAGER::is_on_shortlist(const STAFF* person, const STAFF* manager) const {
  const int seat = seat_of_manager(manager, true);
  if (seat < 0) return 0;
  // An open session answers first, so the result shows edits not yet in the stored list.
  if (const SEARCH_EDIT_SESSION* session = sessions_[seat]) return session->has_report_on(person) ? 1 : 0;
  const PLAYER_SEARCH* s = short_list_of(seat);
  return s && s->has_report_on(person) ? 1 : 0;
}

int SCOUT_MANAGER::add_to_shortlist(const STAFF* person, const STAFF* manager) {
  const int seat = seat_of_manager(manager);
  if (seat < 0) return 0;
  if (SEARCH_EDIT_SESSION* session = sessions_[seat]) return session->add_to_short_list(person);
  PLAYER_SEARCH* s = short_list_of(seat);
  return s && s->add_person(person) ? 1 : 0;
}

int SCOUT_MANAGER::remove_from_shortlist(const STAFF* person, const STAFF* manager) {
  const int seat = seat_of_manager(manager);
  if (seat < 0) return 0;
  if (SEARCH_EDIT_SESSION* session = sessions_[seat]) return session->remove_from_short_list(person);
  PLAYER_SEARCH* s = short_list_of(seat);
  if (!s) return 0;
  // Succeeds even if the person was not on the list; 0 means there was no seat or no short list.
  s->remove_person(person);
  return 1;
}

// ---- requests ----

void SCOUT_MANAGER::sort_requests() { std::stable_sort(requests_.begin(), requests_.end(), request_before); }

// Binary search, so the list has to be sorted. If a pair is present more than once this gives the
// first one, and the index holds only until the list next changes.
int SCOUT_MANAGER::find_request(int32_t person, int32_t club) const {
  SCOUT_REQUEST key{};
  key.person = person;
  key.club = club;
  const auto at = std::lower_bound(requests_.begin(), requests_.end(), key, request_before);
  if (at == requests_.end() || at->person != person || at->club != club) return -1;
  return static_cast<int>(at - requests_.begin());
}

// Without a club given, the drawing seat's club is taken; -1 if there is none.
int32_t SCOUT_MANAGER::club_or_seat_club(const CLUB* club) const {
  if (club) return club->id;
  const CLUB* own = club_of(drawing_seat());
  return own ? own->id : -1;
}

int SCOUT_MANAGER::add_scout_request(const STAFF* person, const CLUB* club) {
  const int32_t c = club_or_seat_club(club);
  if (!person || c < 0) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  SCOUT_REQUEST r{};
  r.club = c;
  r.person = person->id;
  r.date = current_date;
  r.reports = 0;
  // A pair asked for again is added again. The stable sort keeps the older request in front, and
  // that is the one find_request returns.
  requests_.push_back(r);
  sort_requests();
  return 1;
}

int SCOUT_MANAGER::remove_scout_request(const STAFF* person, const CLUB* club) {
  const int32_t c = club_or_seat_club(club);
  const int at = person ? find_request(person->id, c) : -1;
  if (at < 0) return 0;
  requests_.erase(requests_.begin() + at);
  return 1;
}

// Answers whether a request is still open, which ends with its third report. With `flag` set it
// must also be dated before today: a request made today gives 0 until tomorrow, while one just
// reported on passes at once through its past date.
int SCOUT_MANAGER::last_scouted(const STAFF* person, const CLUB* club, int flag) const {
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int32_t c = club_or_seat_club(club);
  const int at = c >= 0 ? find_request(person->id, c) : -1;
  if (at < 0) return 0;
  const SCOUT_REQUEST& r = requests_[static_cast<std::size_t>(at)];
  if (r.reports >= 3) return 0;
  if (!flag) return 1;
  const DATE date = r.date;
  return date.is_before(current_date) ? 1 : 0;
}

int SCOUT_MANAGER::mark_request_reported(const STAFF* person, const CLUB* club) {
  const int at = person && club ? find_request(person->id, club->id) : -1;
  if (at < 0) return 0;
  SCOUT_REQUEST& r = requests_[static_cast<std::size_t>(at)];
  r.date = scout_request_reported_date();
  // Stops at 255, as a wrap to 0 would open a finished request again.
  if (r.reports < 255) r.reports = static_cast<uint8_t>(r.reports + 1);
  return 1;
}

int SCOUT_MANAGER::get_requested_players(const CLUB* club, LLIST* list) const {
  // The list is emptied before the club is checked, so old entries do not survive a failed call. A
  // null list is allowed when only the yes or no is wanted.
  if (list) list->clear();
  if (!club) return 0;
  bool any = false;
  for (const SCOUT_REQUEST& r : requests_) {
    if (r.club != club->id) continue;
    const STAFF* s = staff_at(r.person);
    if (!s) continue;
    any = true;
    if (list) list->append(s, sizeof(STAFF));
  }
  return any ? 1 : 0;
}

int SCOUT_MANAGER::get_current_tournaments(LLIST* list) const {
  if (!list) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  list->clear();
  if (national_teams) national_teams->list_tournament_competitions(list);
  for (LLIST_NODE* n = list->first; n;) {
    // The next node is taken before this one may be removed, since its link cannot be read
    // afterwards.
    LLIST_NODE* next = n->next;
    int32_t record = -1;
    if (n->data && n->length == static_cast<int16_t>(sizeof record)) std::memcpy(&record, n->data, sizeof record);
    COMP* comp = record >= 0 ? comp_object(record) : nullptr;
    bool keep = false;
    if (comp) {
      const std::vector<CALENDAR_ENTRY> calendar = comp->build_calendar();
      if (!calendar.empty()) {
        DATE first, last;
        // The calendar need not be in date order, so both ends start at its first entry and widen
        // as the others are read.
        first.set(calendar.front().day, calendar.front().year);
        last.set(calendar.front().day, calendar.front().year);
        for (const CALENDAR_ENTRY& e : calendar) {
          DATE d;
          d.set(e.day, e.year);
          if (d.is_before(first)) first = d;
          if (d.is_after(last)) last = d;
        }
        // Kept from a week before the first day until a week before the last. With days 100 and
        // 130 of a year as the ends, that is day 93 to day 123.
        keep = current_date.days_between(first) >= -7 && current_date.days_between(last) <= -7;
      }
    }
    if (!keep) list->remove_node(n);
    n = next;
  }
  return 1;
}

// ---- the watch blocks and handed-in reports ----

const SQUAD_WATCH_ENTRY* SCOUT_MANAGER::get_scout_report(const STAFF* person) const {
  if (!person) return nullptr;
  const int seat = seat_of_person(drawing_seat());
  if (seat >= 0 && person->club >= 0)
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
      const PLAYER_SEARCH* s = searches_.size() > static_cast<std::size_t>(seat * SEARCH_SLOTS + slot)
                                   ? searches_[static_cast<std::size_t>(seat * SEARCH_SLOTS + slot)].get()
                                   : nullptr;
      // The first search watching his club settles the answer, even when its squad watch has no
      // entry for him. The handed-in reports are read only if no such search has a squad watch.
      if (s && s->watched_club() == person->club && s->squad_watch()) return s->squad_watch()->find_entry(person->id);
    }
  for (const REPORT& r : reports_)
    if (r.person == person->id) return r.entry;
  return nullptr;
}

// One report per person: a new entry replaces the old, and null removes it. The pointer is stored,
// not the data, so the entry has to stay alive until it is replaced or removed.
void SCOUT_MANAGER::set_scout_report(int32_t person, const SQUAD_WATCH_ENTRY* entry) {
  for (auto it = reports_.begin(); it != reports_.end(); ++it)
    if (it->person == person) {
      if (entry) it->entry = entry;
      else reports_.erase(it);
      // Leaves at once, because erasing has made the iterator unusable.
      return;
    }
  if (entry) reports_.push_back({person, entry});
}

int SCOUT_MANAGER::has_free_assignment(const STAFF* manager) const {
  const int seat = seat_of_person(manager ? manager : drawing_seat());
  const SEARCH_EDIT_SESSION* session = seat >= 0 ? sessions_[seat] : nullptr;
  // Free means the session's active search is waiting for a club to be chosen. Without an open
  // session there is nothing to assign, and the answer is 0.
  return session && session->active().watched_club() == WATCH_CLUB_CHOOSING ? 1 : 0;
}

int SCOUT_MANAGER::is_scout_target(int32_t club, const STAFF* manager) const {
  const int seat = seat_of_person(manager ? manager : drawing_seat());
  if (seat < 0 || club < 0) return 0;
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    const std::size_t at = static_cast<std::size_t>(seat * SEARCH_SLOTS + slot);
    // The session's working searches replace the stored ones here, so a club picked but not yet
    // stored already counts as a target.
    const PLAYER_SEARCH* s = sessions_[seat] ? &sessions_[seat]->working(slot)
                             : at < searches_.size() ? searches_[at].get()
                                                     : nullptr;
    if (s && s->watched_club() == club) return 1;
  }
  return 0;
}

int SCOUT_MANAGER::assign_club_watch(int32_t club, const STAFF* manager) {
  const int seat = seat_of_person(manager ? manager : drawing_seat());
  SEARCH_EDIT_SESSION* session = seat >= 0 ? sessions_[seat] : nullptr;
  // Takes a club only while the active search is waiting for one, so an existing watch is not
  // overwritten, and an index without a club is turned down.
  if (!session || session->active().watched_club() != WATCH_CLUB_CHOOSING || !club_at(club)) return 0;
  session->watch_club(club);
  return 1;
}

// ---- the member ----

std::vector<uint8_t> SCOUT_MANAGER::member_bytes() const {
  std::vector<uint8_t> out;
  put_scout_value(out, static_cast<int32_t>(searches_.size()));
  for (const auto& s : searches_) s->save_to_save(out);
  put_scout_value(out, static_cast<int32_t>(requests_.size()));
  for (const SCOUT_REQUEST& r : requests_) put_scout_value(out, r);
  out.insert(out.end(), std::begin(current_), std::end(current_));
  return out;
}

// Reads everything into locals and moves it into the manager at the end, so a failure at any point
// leaves the present state as it was.
int SCOUT_MANAGER::load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude) {
  auto fail = [](int line) {
    report_failure(kSource, line, SCOUT_MANAGER_MEMBER, FailureKind::load_game);
    return 0;
  };
  MEMBER_IN in{data, data ? size : 0};
  int32_t n = 0;
  // Every seat holds its ten slots: another count is no set of ours.
  if (!in.value(n) || n != SCOUT_SEARCH_COUNT) return fail(__LINE__);
  std::vector<std::unique_ptr<PLAYER_SEARCH>> searches;
  searches.reserve(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    auto s = std::make_unique<PLAYER_SEARCH>();
    if (!s->load_from_save(in, version_magnitude)) return fail(__LINE__);
    searches.push_back(std::move(s));
  }
  int32_t m = 0;
  const int64_t most = 16 * static_cast<int64_t>(std::max(db_staff_count, 0));
  // The count is checked before memory is set aside for it: at most 16 requests per person in the
  // database, and no more than the bytes left can hold. Dividing the bytes left avoids a product
  // that could overflow.
  if (!in.value(m) || m < 0 || m > most || static_cast<std::size_t>(m) > in.left() / sizeof(SCOUT_REQUEST))
    return fail(__LINE__);
  std::vector<SCOUT_REQUEST> requests(static_cast<std::size_t>(m));
  if (m && !in.take(requests.data(), requests.size() * sizeof(SCOUT_REQUEST))) return fail(__LINE__);
  for (const SCOUT_REQUEST& r : requests) {
    const int32_t person = r.person, club = r.club;
    // Other methods turn these indexes into people and clubs, so one bad index fails the whole
    // load.
    if (person < 0 || person >= db_staff_count || !club_at(club)) return fail(__LINE__);
  }
  uint8_t current[16];
  // Bytes left over mean the data does not have the expected shape, and it is refused even though
  // the rest was readable.
  if (!in.take(current, sizeof current) || in.left() != 0) return fail(__LINE__);
  for (uint8_t& c : current)
    if (c >= SEARCH_SLOTS) c = 1;
  searches_ = std::move(searches);
  requests_ = std::move(requests);
  // The saved order is not relied on: find_request needs the list sorted.
  sort_requests();
  std::copy(std::begin(current), std::end(current), current_);
  // No session carries over to the loaded searches.
  std::fill(std::begin(sessions_), std::end(sessions_), nullptr);
  return 1;
}

// The largest size the member may have, given to the reader as its limit. The 8 bytes are the two
// counts and the last 16 the current slots. The requests use the same limit of 16 per person as
// load_member, so the two have to change together.
std::size_t scout_manager_member_most() {
  return SCOUT_SEARCH_COUNT * (PLAYER_SEARCH_FIXED_BYTES + sizeof(SQUAD_WATCH) +
                               static_cast<std::size_t>(std::max(db_staff_count, 0) + 250) * sizeof(SEARCH_RESULT)) +
         8 + 16 * static_cast<std::size_t>(std::max(db_staff_count, 0)) * sizeof(SCOUT_REQUEST) + 16;
}

int SCOUT_MANAGER::load_from_disk(const char* save_path) {
  std::vector<uint8_t> bytes;
  if (!save_path || !zread_member(save_path, SCOUT_MANAGER_MEMBER, scout_manager_member_most(), bytes)) {
    report_failure(kSource, __LINE__, SCOUT_MANAGER_MEMBER, FailureKind::load_game);
    return 0;
  }
  return load_member(bytes.data(), bytes.size(), save_version_magnitude(save_version_id));
}

int SCOUT_MANAGER::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, SCOUT_MANAGER_MEMBER, kScoutArchiveTag, member_bytes())) {
    report_failure(kSource, __LINE__, SCOUT_MANAGER_MEMBER, FailureKind::save_game);
    return 0;
  }
  return 1;
}

void create_scout_manager(const char* save_path) {
  // The old manager goes first, so a second call does not leak it. The global is null while the
  // new one is being built, so code run by the constructor cannot use it.
  destroy_scout_manager();
  scout_manager = new SCOUT_MANAGER(save_path);
}

void destroy_scout_manager() {
  // Deleting null does nothing, so this can be called when no manager exists.
  delete scout_manager;
  scout_manager = nullptr;
}
