// Formations, team sheets and training effects.
#include "tactics/tactics_manager.h"

#include <algorithm>

#include "database/database.h"
#include "platform/failure.h"

TACTICS_MANAGER* tactics_manager = nullptr;
TRAINING_MANAGER* training_manager = nullptr;

TACTICS_MANAGER::Sheet* TACTICS_MANAGER::sheet(const CLUB* club, bool create) {
  if (!club) return nullptr;
  auto it = sheets_.find(int32_t{club->id});
  if (it != sheets_.end()) return &it->second;
  return create ? &sheets_[int32_t{club->id}] : nullptr;
}

const TACTICS_MANAGER::Sheet* TACTICS_MANAGER::sheet(const CLUB* club) const {
  if (!club) return nullptr;
  auto it = sheets_.find(int32_t{club->id});
  return it == sheets_.end() ? nullptr : &it->second;
}

FORMATION* TACTICS_MANAGER::get_club_formation(const CLUB* club) {
  Sheet* s = sheet(club, false);
  return s ? &s->formation : &default_formation_;
}

int TACTICS_MANAGER::find_player_slot(const CLUB* club, const STAFF* person) const {
  const Sheet* s = sheet(club);
  if (!s || !person) return -1;
  for (int i = 0; i < FORMATION_SLOTS; ++i)
    if (s->slots[i] == person->id) return i;
  return -1;
}

void TACTICS_MANAGER::set_player_slot(const CLUB* club, int slot, const STAFF* person) {
  if (slot < 0 || slot >= FORMATION_SLOTS) return;
  Sheet* s = sheet(club, true);
  if (s) s->slots[slot] = person ? person->id : NO_LINK;
}

void create_tactics_manager() {
  destroy_tactics_manager();
  tactics_manager = new TACTICS_MANAGER;
}

void destroy_tactics_manager() {
  delete tactics_manager;
  tactics_manager = nullptr;
}

namespace {
// The attribute each training area works on.
uint8_t* area_attribute(PLAYER* p, int area) {
  switch (area) {
    case 0: return &p->pace;
    case 1: return &p->stamina;
    case 2: return &p->strength;
    case 3: return &p->technique;
    default: return &p->work_rate;
  }
}

}  // namespace

void TRAINING_MANAGER::set_training_offsets(const STAFF* person, const int8_t offsets[TRAINING_AREAS]) {
  if (!person) return;
  std::array<int8_t, TRAINING_AREAS>& t = training_[int32_t{person->id}];
  for (int a = 0; a < TRAINING_AREAS; ++a) t[a] = static_cast<int8_t>(std::clamp<int>(offsets[a], -8, 7));
}

void TRAINING_MANAGER::toggle_training_effects(const STAFF* person, int flag) {
  PLAYER* p = player_data_of(person);
  if (!p) {
    report_failure("training", 1207);
    return;
  }
  if (flag == 0) {
    auto it = training_.find(int32_t{person->id});
    for (int a = 0; a < TRAINING_AREAS; ++a) {
      remembered_[a] = it == training_.end() ? 0 : it->second[a];
      uint8_t* v = area_attribute(p, a);
      *v = static_cast<uint8_t>(std::clamp(*v - remembered_[a], 1, 20));
    }
  } else {
    for (int a = 0; a < TRAINING_AREAS; ++a) {
      uint8_t* v = area_attribute(p, a);
      *v = static_cast<uint8_t>(std::clamp(*v + remembered_[a], 1, 20));
      remembered_[a] = 0;
    }
  }
}

void create_training_manager() {
  destroy_training_manager();
  training_manager = new TRAINING_MANAGER;
}

void destroy_training_manager() {
  delete training_manager;
  training_manager = nullptr;
}
