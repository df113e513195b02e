// Human managers and their nicknames for other people.
#include "people/human_manager.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "database/database.h"
#include "platform/failure.h"

namespace {

std::unique_ptr<HUMAN_MANAGER> g_managers[HUMAN_SEATS];
bool g_exist = false;
int32_t g_drawing_seat = -1;

int seat_slot(int32_t person) {
  if (!is_seat_index(person)) return -1;
  return person - (db_staff_count - HUMAN_SEATS);
}

// The manager whose view counts: the viewer's, or the drawn screen's seat's.
bool viewing_manager(const STAFF* viewer, const HUMAN_MANAGER*& out) {
  out = nullptr;
  if (!viewer) {
    const STAFF* seat = staff_at(g_drawing_seat);
    out = seat ? human_manager_of(seat) : nullptr;
    return true;
  }
  out = human_manager_of(viewer);
  if (!out) {
    report_failure("HumanManager", __LINE__);
    return false;
  }
  return true;
}

const NICKNAME_ENTRY* entry_for(const STAFF* other, const STAFF* viewer) {
  if (!other) return nullptr;
  const HUMAN_MANAGER* manager = nullptr;
  if (!viewing_manager(viewer, manager) || !manager) return nullptr;
  return manager->find_nickname(other->id);
}

}  // namespace

int HUMAN_MANAGER::set_nickname(const STAFF* other, const char* text) {
  if (!other) return 0;
  const int32_t who = other->id;  // a packed field: never bound to a reference
  auto at = std::lower_bound(nicknames_.begin(), nicknames_.end(), who,
                             [](const NICKNAME_ENTRY& e, int32_t p) { return e.person < p; });
  const bool present = at != nicknames_.end() && at->person == who;
  if (!text || !*text) {
    if (present) nicknames_.erase(at);
    return 1;
  }
  NICKNAME_ENTRY e{};
  e.person = who;
  std::memcpy(e.text, text, strnlen(text, NICKNAME_TEXT_SIZE));
  if (present)
    *at = e;
  else
    nicknames_.insert(at, e);
  return 1;
}

const NICKNAME_ENTRY* HUMAN_MANAGER::find_nickname(int32_t other) const {
  auto at = std::lower_bound(nicknames_.begin(), nicknames_.end(), other,
                             [](const NICKNAME_ENTRY& e, int32_t p) { return e.person < p; });
  return at != nicknames_.end() && at->person == other ? &*at : nullptr;
}

int HUMAN_MANAGER::has_nickname(const STAFF* other, const STAFF* viewer) {
  return entry_for(other, viewer) ? 1 : 0;
}

const char* HUMAN_MANAGER::get_nickname(const STAFF* other, const STAFF* viewer) {
  static char text[NICKNAME_TEXT_SIZE + 1];
  const NICKNAME_ENTRY* e = entry_for(other, viewer);
  if (!e) return nullptr;
  std::memcpy(text, e->text, NICKNAME_TEXT_SIZE);
  text[NICKNAME_TEXT_SIZE] = 0;
  return text;
}

bool human_managers_exist() { return g_exist; }

HUMAN_MANAGER* add_human_manager(int32_t seat_person) {
  const int slot = seat_slot(seat_person);
  if (slot < 0) return nullptr;
  g_exist = true;
  auto& m = g_managers[slot];
  if (!m || m->person != seat_person) m = std::make_unique<HUMAN_MANAGER>(seat_person);
  return m.get();
}

HUMAN_MANAGER* human_manager_of(const STAFF* seat) {
  if (!seat || !g_exist) return nullptr;
  const int slot = seat_slot(seat->id);
  if (slot < 0) return nullptr;
  HUMAN_MANAGER* m = g_managers[slot].get();
  return m && m->person == seat->id ? m : nullptr;
}

void free_human_managers() {
  for (auto& m : g_managers) m.reset();
  g_exist = false;
  g_drawing_seat = -1;
}

void set_drawing_seat(const STAFF* seat) { g_drawing_seat = seat ? seat->id : -1; }
const STAFF* drawing_seat() { return staff_at(g_drawing_seat); }
