#include "news/news.h"

#include "database/database.h"
#include "people/national_teams.h"
#include "platform/failure.h"

NEWS* news = nullptr;

namespace {
constexpr const char* kSource = "news";

const STAFF* seat_person(int seat) { return staff_at(seat_person_index(seat)); }

bool active_seat(const STAFF* s) { return s && s->seat_state == SEAT_ACTIVE; }

const NATION* club_nation_of(const STAFF* s) { return nation_of(club_of(s)); }
}  // namespace

void create_news() {
  destroy_news();
  news = new NEWS();
}

void destroy_news() {
  delete news;
  news = nullptr;
}

int club_has_human_manager(const CLUB* club) {
  return club ? is_human_managed_club(club, 0, 1, nullptr, nullptr) : 0;
}

NEWS::NEWS() {
  for (NEWS_SEAT& s : seats_) s = {-1, -1, 0};
}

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
  item->action_flag = static_cast<uint8_t>(item->needs_response(manager));
  item->read = 0;
  const int seat = seat_of(manager, 7416);
  if (seat < 0) return 0;
  NEWS_SEAT& s = seats_[seat];
  if (s.first < 0) {
    // A seat's block of 100 is made on its first item, after the blocks made before it.
    s.first = s.next = static_cast<int32_t>(items_.size());
    NEWS_ITEM empty{};
    empty.read = 1;
    items_.resize(items_.size() + NEWS_RING_SIZE, empty);
  }
  if (item->key == 0) item->key = ++key_counter_;
  const int32_t newest = s.next == s.first ? s.first + NEWS_RING_SIZE - 1 : s.next - 1;
  if (items_[static_cast<std::size_t>(newest)].key == item->key) return 1;
  NEWS_ITEM& slot = items_[static_cast<std::size_t>(s.next)];
  if (slot.read == 0) --s.unread;
  slot = *item;
  if (++s.next == s.first + NEWS_RING_SIZE) s.next = s.first;
  ++s.unread;
  return 1;
}

template <class Wants>
int NEWS::add_for_each(NEWS_ITEM* item, uint8_t audience, Wants wants) {
  item->audience = audience;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = seat_person(seat);
    if (active_seat(m) && wants(m) && !add_for_manager(item, m)) return 0;
  }
  return 1;
}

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
  const NEWS_SEAT& s = seats_[seat];
  int32_t at = s.next;
  for (int k = 0; k < NEWS_RING_SIZE; ++k) {
    at = at == s.first ? s.first + NEWS_RING_SIZE - 1 : at - 1;
    const NEWS_ITEM& i = items_[static_cast<std::size_t>(at)];
    if (i.key == 0) break;
    if (category == 0 || i.category() == category) out.push_back(i);
  }
  return out;
}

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

bool NEWS::needs_attention(const STAFF* manager, int urgent_only) const {
  if (!manager) return false;
  const int seat = seat_of(manager, __LINE__);
  if (seat < 0 || seats_[seat].first < 0) return false;
  // An unread item needs him; an urgent one asks him for a response.
  for (int32_t i = seats_[seat].first; i < seats_[seat].first + NEWS_RING_SIZE; ++i) {
    const NEWS_ITEM& it = items_[static_cast<std::size_t>(i)];
    if (it.key != 0 && it.read == 0 && (!urgent_only || it.action_flag != 0)) return true;
  }
  return false;
}
