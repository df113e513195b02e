// Conditions and injuries of people.
#include "match/injury_manager.h"

#include "database/database.h"

INJURY_MANAGER* injury_manager = nullptr;

const INJURY_STATE* INJURY_MANAGER::state(const STAFF* person) const {
  if (!person) return nullptr;
  auto it = states_.find(int32_t{person->id});
  return it == states_.end() ? nullptr : &it->second;
}

int16_t INJURY_MANAGER::get_condition(const STAFF* person) const {
  if (!person) return 0;
  const INJURY_STATE* s = state(person);
  return s ? s->condition : FULL_CONDITION;
}

void INJURY_MANAGER::set_condition(const STAFF* person, int16_t condition) {
  if (person) states_[int32_t{person->id}].condition = condition;
}

int INJURY_MANAGER::get_injury_state(const STAFF* person) const {
  const INJURY_STATE* s = state(person);
  return s && s->injury >= 0 ? 1 : 0;
}

void INJURY_MANAGER::injure_player(int type, int, const STAFF* person, const void*, int, int, int8_t lasting_level,
                                   int later) {
  if (!player_data_of(person) || type < 0 || type >= INJURY_TYPES) return;
  INJURY_STATE& s = states_[int32_t{person->id}];
  if (!later) s.injury = static_cast<int8_t>(type);
  if (lasting_level != 0 || later) {
    s.lasting_type = static_cast<int8_t>(type);
    s.lasting_level = lasting_level;
  }
}

void create_injury_manager() {
  destroy_injury_manager();
  injury_manager = new INJURY_MANAGER;
}

void destroy_injury_manager() {
  delete injury_manager;
  injury_manager = nullptr;
}
