/*
 * Keeps the human managers' news and delivers new items to one manager, a club or a wider
 * audience. The items lie in one array, items_, where a seat owns a ring of slots made when its
 * first item arrives; seats_ holds the ring's start, the next slot to write and the unread count.
 * Deliveries end in add_for_manager, which gives an item its key, and reading, answering and
 * changing go by that key. An answer may deliver more news, so code around answers holds copies,
 * indexes or keys, not references into items_. The store is saved and loaded as one archive
 * member.
 */
#include "news/news.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <set>

#include "comp/squad_manager.h"
#include "database/database.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/member_in.h"
#include "platform/screen_manager.h"

NEWS* news = nullptr;

namespace {
constexpr const char* kSource = "news";

const STAFF* seat_person(int seat) { return staff_at(seat_person_index(seat)); }

bool active_seat(const STAFF* s) { return s && s->seat_state == SEAT_ACTIVE; }

const NATION* club_nation_of(const STAFF* s) { return nation_of(club_of(s)); }

constexpr int kArchiveTag = 22;

// The machine a seat's manager sits at, -1 when he sits at none.
int machine_of_seat(int seat) {
  if (!human_manager) return -1;
  const HUMAN_MANAGER_RECORD* r = human_manager->record_at_seat(seat);
  return r ? screen_manager.find_machine_of_owner(r) : -1;
}

bool on_holiday(const STAFF* manager) { return human_manager && human_manager->is_on_holiday(manager) != 0; }

// Copies raw memory, so a save carries the in-memory layout of NEWS_ITEM and NEWS_SEAT: changing a
// field there changes the file format.
void put(std::vector<uint8_t>& out, const void* data, std::size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  out.insert(out.end(), p, p + n);
}
}  // namespace

// The old store is deleted before the new one is built, and `news` stays null while the
// constructor loads.
void create_news(const char* save_path) {
  destroy_news();
  news = new NEWS(save_path);
}

void destroy_news() {
  delete news;
  news = nullptr;
}

int club_has_human_manager(const CLUB* club) {
  return club ? is_human_managed_club(club, 1, 1, nullptr, nullptr) : 0;
}

NEWS::NEWS(const char* save_path) {
  clear();
  if (save_path && !load_from_disk(save_path)) clear();
}

// A start of -1 marks a seat with no ring yet. The counter at 0 makes 1 the first key given, since
// key 0 means an empty slot.
void NEWS::clear() {
  items_.clear();
  for (NEWS_SEAT& s : seats_) s = {-1, -1, 0};
  key_counter_ = 0;
  end_turn_passes();
}

// Human managers take the last HUMAN_SEATS records of the staff table: with 1000 staff and 8
// seats, id 994 would be seat 994 - 992 = 2. `line` is the caller's number for the failure report.
int NEWS::seat_of(const STAFF* manager, int line) const {
  const int seat = manager ? manager->id - (db_staff_count - HUMAN_SEATS) : -1;
  if (seat < 0 || seat >= HUMAN_SEATS) {
    report_failure(kSource, line);
    return -1;
  }
  return seat;
}

int NEWS::add_for_manager(NEWS_ITEM* item, const STAFF* manager) {
  if (!item) {
    report_failure(kSource, 7391);
    return 0;
  }
  if (!manager) {
    report_failure(kSource, 7399);
    return 0;
  }
  // Set anew for this manager, since the same item may just have been stored for another whose
  // need to respond differs.
  item->action_flag = static_cast<uint8_t>(item->needs_response(manager));
  item->read = 0;
  const int seat = seat_of(manager, 7416);
  if (seat < 0) return 0;
  // Keys only count up: once the counter stands at the top (a damaged save's), a new item
  // is refused rather than keyed below zero, which no save could hold.
  if (item->key == 0 && key_counter_ == INT32_MAX) {
    report_failure(kSource, 7441);
    return 0;
  }
  NEWS_SEAT& s = seats_[seat];
  if (s.first < 0) {
    // A seat's block of 100 is made on its first item, after the blocks made before it;
    // the seat takes it only once the array has grown, so a failure leaves all as it was.
    const auto first = static_cast<int32_t>(items_.size());
    // An empty slot counts as read, so filling it for the first time does not lower the unread
    // count.
    NEWS_ITEM empty{};
    empty.read = 1;
    try {
      items_.resize(items_.size() + NEWS_RING_SIZE, empty);
    } catch (const std::bad_alloc&) {
      report_failure(kSource, 7437);
      return 0;
    }
    s.first = s.next = first;
  }
  // An item that has a key keeps it, so one delivered to several managers has the same key in each
  // ring; mark_read relies on that.
  if (item->key == 0) item->key = ++key_counter_;
  // Storing the newest item again succeeds and leaves the ring unchanged. Older slots are not
  // compared, so an item can still stand in one ring twice. With a ring of 100 starting at 200 and
  // `next` back at 200, the newest slot is 299.
  const int32_t newest = s.next == s.first ? s.first + NEWS_RING_SIZE - 1 : s.next - 1;
  if (items_[static_cast<std::size_t>(newest)].key == item->key) return 1;
  const int32_t stored = s.next;
  NEWS_ITEM& slot = items_[static_cast<std::size_t>(stored)];
  // In a full ring this slot holds the oldest item, which is lost here; if unread, it must leave
  // the count too.
  if (slot.read == 0) --s.unread;
  slot = *item;
  if (++s.next == s.first + NEWS_RING_SIZE) s.next = s.first;
  // Counted before the holiday answers, which may deliver more news to this ring.
  ++s.unread;
  // `slot` must not be used past this point, as an answer may grow items_ and move it. The index
  // and the key are passed instead.
  if (on_holiday(manager)) answer_on_holiday(seat, stored, item->key, manager);
  return 1;
}

// Visits the ring from the newest item back until `visit` returns true, which is also the result.
// An empty slot ends the walk, since the older ones are empty too. `visit` must not deliver news:
// the array could move under the item it was given.
template <class Visit>
bool NEWS::walk_newest(int seat, Visit visit) const {
  const NEWS_SEAT& s = seats_[seat];
  if (s.first < 0) return false;
  int32_t at = s.next;
  for (int k = 0; k < NEWS_RING_SIZE; ++k) {
    at = at == s.first ? s.first + NEWS_RING_SIZE - 1 : at - 1;
    const NEWS_ITEM& it = items_[static_cast<std::size_t>(at)];
    if (it.key == 0) return false;
    if (visit(it)) return true;
  }
  return false;
}

// `kept` is a slot to try first; -1 simply leads to the full search. Key 0 is refused because it
// would match an empty slot.
int32_t NEWS::find_slot(int seat, int32_t key, int32_t kept) const {
  const NEWS_SEAT& s = seats_[seat];
  if (s.first < 0 || key == 0) return -1;
  if (kept >= s.first && kept < s.first + NEWS_RING_SIZE && items_[static_cast<std::size_t>(kept)].key == key) return kept;
  for (int32_t i = s.first; i < s.first + NEWS_RING_SIZE; ++i)
    if (items_[static_cast<std::size_t>(i)].key == key) return i;
  return -1;
}

bool NEWS::answer_by_key(int seat, int32_t kept, int32_t key, const STAFF* manager, const CLUB* side) {
  const int32_t at = find_slot(seat, key, kept);
  if (at < 0) return false;
  // A copy: the answer writes its marks by key and may deliver news that grows the array.
  const NEWS_ITEM copy = items_[static_cast<std::size_t>(at)];
  auto_handle(&copy, manager, side);
  return true;
}

void NEWS::answer_on_holiday(int seat, int32_t stored, int32_t key, const STAFF* manager) {
  const CLUB* club = club_of(manager);
  const int32_t at = find_slot(seat, key, stored);
  if (at < 0) return;
  const NEWS_ITEM item = items_[static_cast<std::size_t>(at)];
  // Squad-number requests never offer an action; on holiday their answers run at once.
  if (item.type == 4008 || item.type == 4022) {
    auto_handle_unoffered(&item, manager, club);
    return;
  }
  if (!answer_by_key(seat, at, key, manager, club)) return;
  // The first answer may have brought in news that overwrote the item, so it is looked up again,
  // with `at` as the first guess.
  if (const CLUB* team = national_team_of(manager)) answer_by_key(seat, at, key, manager, team);
}

// Stops at the first failed delivery: seats before it keep the item, those after it get none. The
// result is 1 also when no seat wanted it.
template <class Wants>
int NEWS::add_for_each(NEWS_ITEM* item, uint8_t audience, Wants wants) {
  item->audience = audience;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = seat_person(seat);
    if (active_seat(m) && wants(m) && !add_for_manager(item, m)) return 0;
  }
  return 1;
}

// `division` doubles as the competition for NEWS_AUDIENCE_COMPETITION. Pointers the chosen
// audience does not use are ignored.
int NEWS::add_for_audience(NEWS_ITEM* item, const CLUB* club, const COMP_RECORD* division, const NATION* nation,
                           const CONTINENT* continent, int audience) {
  switch (audience) {
    case NEWS_AUDIENCE_CLUB: return add_for_club(item, club);
    case NEWS_AUDIENCE_DIVISION: return add_for_division(item, division);
    case NEWS_AUDIENCE_NATION: return add_for_nation(item, nation);
    case NEWS_AUDIENCE_CONTINENT: return add_for_continent(item, continent);
    case NEWS_AUDIENCE_ALL: return add_for_all(item);
    case NEWS_AUDIENCE_COMPETITION: return add_for_competition(item, division);
    default:
      report_failure(kSource, 7539);
      return 0;
  }
}

int NEWS::add_for_club(NEWS_ITEM* item, const CLUB* club) {
  if (!item) {
    report_failure(kSource, 7622);
    return 0;
  }
  if (!club) {
    report_failure(kSource, 7630);
    return 0;
  }
  // A club without a human manager is an ordinary case: 0 comes back and no failure is reported.
  if (!is_seat_index(club->manager)) return 0;
  item->audience = NEWS_AUDIENCE_CLUB;
  return add_for_manager(item, staff_at(club->manager));
}

int NEWS::add_for_division(NEWS_ITEM* item, const COMP_RECORD* division) {
  if (!item || !division) {
    report_failure(kSource, item ? 7683 : 7675);
    return 0;
  }
  const int32_t id = division->id;
  return add_for_each(item, NEWS_AUDIENCE_DIVISION, [id](const STAFF* m) {
    const CLUB* c = club_of(m);
    return c && c->division == id;
  });
}

// A manager belongs here through his club's nation or through the national team he runs. One with
// a club in nation 5 and the team of nation 9 gets the news of both.
int NEWS::add_for_nation(NEWS_ITEM* item, const NATION* nation) {
  if (!item || !nation) {
    report_failure(kSource, item ? 7749 : 7741);
    return 0;
  }
  const int32_t id = nation->id;
  return add_for_each(item, NEWS_AUDIENCE_NATION, [id](const STAFF* m) {
    const NATION* own = club_nation_of(m);
    const CLUB* team = national_team_of(m);
    return (own && own->id == id) || (team && team->nation == id);
  });
}

// Leaves out managers connected just through a national team, yet marks the item with the same
// audience as add_for_nation.
int NEWS::add_for_nation_clubs(NEWS_ITEM* item, const NATION* nation) {
  if (!item || !nation) {
    report_failure(kSource, item ? 7818 : 7810);
    return 0;
  }
  const int32_t id = nation->id;
  return add_for_each(item, NEWS_AUDIENCE_NATION, [id](const STAFF* m) {
    const NATION* own = club_nation_of(m);
    return own && own->id == id;
  });
}

// The second way in is the manager's own nationality, not a national team, so he gets news of his
// home continent while working on another.
int NEWS::add_for_continent(NEWS_ITEM* item, const CONTINENT* continent) {
  if (!item || !continent) {
    report_failure(kSource, item ? 7885 : 7877);
    return 0;
  }
  const int32_t id = continent->id;
  return add_for_each(item, NEWS_AUDIENCE_CONTINENT, [id](const STAFF* m) {
    const NATION* own = club_nation_of(m);
    const NATION* born = nationality_of(m);
    return (own && own->continent == id) || (born && born->continent == id);
  });
}

int NEWS::add_for_all(NEWS_ITEM* item) {
  if (!item) {
    report_failure(kSource, 7995);
    return 0;
  }
  return add_for_each(item, NEWS_AUDIENCE_ALL, [](const STAFF*) { return true; });
}

// The competition's nation is tried first, then its continent, then everyone. The item carries the
// audience of the branch taken, not NEWS_AUDIENCE_COMPETITION.
int NEWS::add_for_competition(NEWS_ITEM* item, const COMP_RECORD* comp) {
  if (!item || !comp) {
    report_failure(kSource, item ? 8045 : 8037);
    return 0;
  }
  if (const NATION* n = nation_of(comp)) return add_for_nation_clubs(item, n);
  if (const CONTINENT* c = continent_at(comp->continent)) return add_for_continent(item, c);
  return add_for_all(item);
}

std::vector<NEWS_ITEM> NEWS::copy_category(const STAFF* manager, int category) const {
  std::vector<NEWS_ITEM> out;
  if (!manager) {
    report_failure(kSource, 8090);
    return out;
  }
  const int seat = seat_of(manager, 8101);
  if (seat < 0 || seats_[seat].first < 0) return out;
  walk_newest(seat, [&](const NEWS_ITEM& i) {
    if (category == 0 || i.category() == category) out.push_back(i);
    return false;
  });
  return out;
}

// Without a manager the whole array is searched and the first copy found is returned, whichever
// seat it belongs to. `out` is written only on success.
int NEWS::find_item(const STAFF* manager, int32_t key, NEWS_ITEM* out) const {
  if (key == 0 || !out) {
    report_failure(kSource, key == 0 ? 8178 : 8186);
    return 0;
  }
  std::size_t from = 0, to = items_.size();
  if (manager) {
    const int seat = seat_of(manager, 8200);
    if (seat < 0) return 0;
    if (seats_[seat].first < 0) return 0;
    from = static_cast<std::size_t>(seats_[seat].first);
    to = from + NEWS_RING_SIZE;
  }
  for (std::size_t i = from; i < to; ++i)
    if (items_[i].key == key) {
      *out = items_[i];
      return 1;
    }
  return 0;
}

// Changes a copy in this manager's ring; other rings holding the same key keep their value. The
// caller's `copy` must carry that key and is changed too, so the two agree.
int NEWS::set_item_param(const STAFF* manager, int32_t key, int8_t index, int32_t value, NEWS_ITEM* copy) {
  if (!manager) {
    report_failure(kSource, 8273);
    return 0;
  }
  if (key == 0) {
    report_failure(kSource, 8281);
    return 0;
  }
  if (index < 0 || index >= NEWS_PARAM_COUNT) {
    report_failure(kSource, 8289);
    return 0;
  }
  if (copy && copy->key != key) {
    report_failure(kSource, 8304);
    return 0;
  }
  const int seat = seat_of(manager, 8316);
  if (seat < 0) return 0;
  const NEWS_SEAT& s = seats_[seat];
  if (s.first >= 0)
    for (int32_t i = s.first; i < s.first + NEWS_RING_SIZE; ++i)
      if (items_[static_cast<std::size_t>(i)].key == key) {
        items_[static_cast<std::size_t>(i)].params[index] = value;
        if (copy) copy->params[index] = value;
        return 1;
      }
  report_failure(kSource, 8343);
  return 0;
}

int NEWS::count_unread(const STAFF* manager, int category) const {
  if (!manager) {
    report_failure(kSource, 8366);
    return 0;
  }
  const int seat = seat_of(manager, 8377);
  if (seat < 0 || seats_[seat].first < 0) return 0;
  if (category == 0) return seats_[seat].unread;
  int n = 0;
  for (int32_t i = seats_[seat].first; i < seats_[seat].first + NEWS_RING_SIZE; ++i) {
    const NEWS_ITEM& it = items_[static_cast<std::size_t>(i)];
    if (it.key != 0 && it.read == 0 && it.category() == category) ++n;
  }
  return n;
}

// Of get_action's results, 2 is the one that counts as an answer owed; the label and opener it may
// fill in are dropped.
bool NEWS::answer_owed(const NEWS_ITEM* item, const STAFF* manager) {
  char label[64];
  Opener opener = nullptr;
  return get_action(item, manager, label, sizeof label, &opener) == 2;
}

// Without `urgent_only`, an unread item not passed this turn is enough, and a manager with no seat
// gives false without a failure report. With it, the item must be unread with its action flag set
// or still owe an answer, so one already read can count.
bool NEWS::needs_attention(const STAFF* manager, int urgent_only) {
  if (!manager) return false;
  if (!urgent_only) {
    const int seat = manager->id - (db_staff_count - HUMAN_SEATS);
    if (seat < 0 || seat >= HUMAN_SEATS || seats_[seat].unread <= 0) return false;
    if (passed_[seat].empty()) return true;
    return walk_newest(seat, [&](const NEWS_ITEM& it) { return it.read == 0 && !passed(seat, it.key); });
  }
  const int seat = seat_of(manager, 8634);
  if (seat < 0 || seats_[seat].first < 0) return false;
  return walk_newest(seat, [&](const NEWS_ITEM& it) {
    if (passed(seat, it.key)) return false;
    return (it.action_flag != 0 && it.read == 0) || answer_owed(&it, manager);
  });
}

bool NEWS::passed(int seat, int32_t key) const {
  const std::vector<int32_t>& keys = passed_[seat];
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Passes are kept in memory and not in the save, until end_turn_passes drops them. A passed item
// stays unread.
void NEWS::pass_for_turn(const STAFF* manager, int32_t key) {
  const int seat = seat_of(manager, __LINE__);
  if (seat >= 0 && key != 0 && !passed(seat, key)) passed_[seat].push_back(key);
}

bool NEWS::passed_for_turn(const STAFF* manager, int32_t key) const {
  const int seat = manager ? manager->id - (db_staff_count - HUMAN_SEATS) : -1;
  return seat >= 0 && seat < HUMAN_SEATS && passed(seat, key);
}

void NEWS::end_turn_passes() {
  for (std::vector<int32_t>& keys : passed_) keys.clear();
}

int NEWS::mark_read_in_ring(int seat, int32_t key, const STAFF* manager) {
  NEWS_SEAT& s = seats_[seat];
  if (s.first < 0) return 0;
  // Every unread copy: an item stored twice in one ring is read once for both.
  for (int32_t i = s.first; i < s.first + NEWS_RING_SIZE; ++i) {
    NEWS_ITEM& it = items_[static_cast<std::size_t>(i)];
    // An item whose answer is owed stays unread. Flag and count must change together, for
    // load_member refuses a save where they differ.
    if (it.key != key || it.read != 0 || answer_owed(&it, manager)) continue;
    it.read = 1;
    --s.unread;
  }
  return 1;
}

int NEWS::mark_read(const STAFF* manager, int32_t key, int others) {
  if (!manager) {
    report_failure(kSource, 8436);
    return 0;
  }
  if (key == 0) {
    report_failure(kSource, 8444);
    return 0;
  }
  const int seat = seat_of(manager, 8455);
  if (seat < 0) return 0;
  if (!mark_read_in_ring(seat, key, manager)) return 0;
  const int machine = others ? machine_of_seat(seat) : -1;
  // Needed because -1 means no machine: two seats without one would compare equal below and share
  // their reads.
  if (machine < 0) return 1;
  for (int other = HUMAN_SEATS - 1; other >= 0; --other) {
    const STAFF* m = seat_person(other);
    if (other != seat && active_seat(m) && machine_of_seat(other) == machine) mark_read_in_ring(other, key, m);
  }
  return 1;
}

int NEWS::rerun_actions(const STAFF* manager, const CLUB* team) {
  if (!manager) {
    report_failure(kSource, 8700);
    return 0;
  }
  const int seat = seat_of(manager, 8711);
  if (seat < 0) return 0;
  // The keys first, newest first: an answer may deliver news into this very ring.
  std::vector<int32_t> keys;
  walk_newest(seat, [&keys](const NEWS_ITEM& it) {
    keys.push_back(+it.key);
    return false;
  });
  // A key whose item was overwritten after an earlier answer is no longer found and is skipped.
  // The -1 means there is no slot to try first.
  for (const int32_t key : keys) answer_by_key(seat, -1, key, manager, team);
  return 1;
}

void NEWS::clear_manager(const STAFF* manager) {
  if (!manager) {
    report_failure(kSource, 8797);
    return;
  }
  const int seat = seat_of(manager, 8808);
  if (seat < 0) return;
  // Pending answers run before the ring is emptied, since they are found through its keys. The
  // count is reset afterwards because an answer may add news.
  if (const CLUB* club = club_of(manager)) rerun_actions(manager, club);
  if (const CLUB* team = national_team_of(manager)) rerun_actions(manager, team);
  NEWS_SEAT& s = seats_[seat];
  s.unread = 0;
  s.next = s.first;
  if (s.first < 0) return;
  for (int32_t i = s.first; i < s.first + NEWS_RING_SIZE; ++i) {
    items_[static_cast<std::size_t>(i)].key = 0;
    items_[static_cast<std::size_t>(i)].read = 1;
  }
}

// --- news.dat --------------------------------------------------------------------------

std::vector<uint8_t> NEWS::member_bytes() const {
  // load_member reads the same order back: item count, items, seat count, seats, key counter.
  std::vector<uint8_t> out;
  const auto n = static_cast<int32_t>(items_.size());
  const int32_t seat_count = HUMAN_SEATS;
  put(out, &n, 4);
  if (n > 0) put(out, items_.data(), sizeof(NEWS_ITEM) * items_.size());
  put(out, &seat_count, 4);
  put(out, seats_, sizeof seats_);
  put(out, &key_counter_, 4);
  return out;
}

// Reads and checks everything in locals and replaces the store after the last check, so a refused
// member leaves it as it was.
int NEWS::load_member(const uint8_t* data, std::size_t size) {
  auto fail = [](int line) {
    report_failure(kSource, line, NEWS_MEMBER, FailureKind::load_game);
    return 0;
  };
  MEMBER_IN in{data, size};
  int32_t n = 0;
  // Tested before the vector is made, so a damaged count cannot ask for a huge block. With rings
  // of 100, a count of 250 is refused.
  if (!in.take(&n, 4) || n < 0 || n % NEWS_RING_SIZE != 0 || n > HUMAN_SEATS * NEWS_RING_SIZE) return fail(8875);
  std::vector<NEWS_ITEM> items(static_cast<std::size_t>(n));
  if (n > 0 && !in.take(items.data(), sizeof(NEWS_ITEM) * items.size())) return fail(8887);
  int32_t top_key = 0;
  for (const NEWS_ITEM& it : items) {
    // A slot never used is read: writing into it must not lower the unread count.
    if ((it.read != 0 && it.read != 1) || it.key < 0 || (it.key == 0 && it.read == 0)) return fail(8887);
    top_key = std::max(top_key, +it.key);
  }
  int32_t seat_count = 0;
  if (!in.take(&seat_count, 4) || seat_count != HUMAN_SEATS) return fail(8895);
  NEWS_SEAT seats[HUMAN_SEATS];
  if (!in.take(seats, sizeof seats)) return fail(8909);
  // Every ring lies in a block of its own and counts its unread items.
  std::set<int32_t> blocks;
  for (const NEWS_SEAT& s : seats) {
    if (s.first == -1) {
      if (s.next != -1 || s.unread != 0) return fail(8909);
      continue;
    }
    // With rings of 100 a start of 150 is refused, and so is one an earlier seat took, for which
    // insert reports false.
    if (s.first < 0 || s.first >= n || s.first % NEWS_RING_SIZE != 0 || !blocks.insert(s.first).second)
      return fail(8909);
    if (s.next < s.first || s.next >= s.first + NEWS_RING_SIZE) return fail(8909);
    int unread = 0;
    for (int32_t i = s.first; i < s.first + NEWS_RING_SIZE; ++i) unread += items[static_cast<std::size_t>(i)].read == 0;
    if (s.unread != unread) return fail(8909);
    // The ring's items are the newest run before `next`: going back from it, once a slot is
    // empty every older one is too, else the reader would count news it never shows.
    bool emptied = false;
    // A ring starting at 0 with `next` at 3 is walked 2, 1, 0, 99, 98 and so on; if 99 is empty, a
    // key in slot 50 refuses the save.
    for (int32_t k = 0, at = s.next; k < NEWS_RING_SIZE; ++k) {
      at = at == s.first ? s.first + NEWS_RING_SIZE - 1 : at - 1;
      const bool empty = items[static_cast<std::size_t>(at)].key == 0;
      if (emptied && !empty) return fail(8909);
      emptied = emptied || empty;
    }
  }
  // Catches a block that no seat owns, whose items find_item would still search when called
  // without a manager.
  if (static_cast<int32_t>(blocks.size()) * NEWS_RING_SIZE != n) return fail(8909);
  // Every key was given by the counter.
  int32_t counter = 0;
  // A counter below the highest key would later hand out a key already in use. Leftover bytes
  // refuse the member too.
  if (!in.take(&counter, 4) || in.left() != 0 || counter < top_key) return fail(8934);
  items_ = std::move(items);
  std::memcpy(seats_, seats, sizeof seats_);
  key_counter_ = counter;
  return 1;
}

int NEWS::load_from_disk(const char* save_path) {
  if (!save_path) {
    report_failure(kSource, 8860);
    return 0;
  }
  // A save without news (an older one) plays on with an empty store.
  ZFILE* z = zopen(save_path, NEWS_MEMBER, ZIP_READ, 0, ZIP_PACKED);
  if (!z) return 0;
  std::vector<uint8_t> bytes;
  uint8_t chunk[16384];
  // Reading ends once the limit is passed, so no more than one chunk too many is held before the
  // size check refuses it.
  for (std::size_t got; (got = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= NEWS_MEMBER_MOST;)
    bytes.insert(bytes.end(), chunk, chunk + got);
  zclose(z);
  if (bytes.size() > NEWS_MEMBER_MOST) {
    report_failure(kSource, 8868, NEWS_MEMBER, FailureKind::load_game);
    return 0;
  }
  return load_member(bytes.data(), bytes.size());
}

int NEWS::save_to_disk(const char* save_path) const {
  if (!save_path) {
    report_failure(kSource, 8961, nullptr, FailureKind::save_game);
    return 0;
  }
  ZFILE* z = zopen(save_path, NEWS_MEMBER, ZIP_APPEND, kArchiveTag, ZIP_PACKED);
  if (!z) {
    report_failure(kSource, 8969, nullptr, FailureKind::save_game);
    return 0;
  }
  const std::vector<uint8_t> bytes = member_bytes();
  bool ok = zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  // zclose stands first so that it runs even after a failed write; `ok && zclose(z)` would skip
  // it. A failed close fails the save as well.
  ok = zclose(z) && ok;
  if (!ok) report_failure(kSource, 8976, nullptr, FailureKind::save_game);
  return ok ? 1 : 0;
}
