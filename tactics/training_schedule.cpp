// Which training schedule each player follows.
#include "database/staff.h"
#include "tactics/tactics_manager.h"

const TRAINING_SCHEDULE* TRAINING_MANAGER::get_player_schedule(const STAFF* person) const {
  if (!person) return nullptr;
  const auto it = schedules_.find(int32_t{person->id});
  return it == schedules_.end() ? nullptr : &it->second;
}

void TRAINING_MANAGER::set_player_schedule(const STAFF* person, uint8_t type) {
  if (person) schedules_[int32_t{person->id}].type = type;
}
