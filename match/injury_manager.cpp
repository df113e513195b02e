// Conditions and injuries of people.
#include "match/injury_manager.h"

#include <algorithm>

#include "database/database.h"
#include "platform/textutil.h"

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
  return s && s->injury >= 0 ? INJURY_STATE_OUT : INJURY_STATE_FIT;
}

const INJURY_STATE* INJURY_MANAGER::get_current_injury(const STAFF* person) const {
  const INJURY_STATE* s = state(person);
  return s && s->injury >= 0 ? s : nullptr;
}

int INJURY_MANAGER::get_fitness(const STAFF* person, int as_percent) const {
  if (!person) return 0;
  const INJURY_STATE* s = state(person);
  const int fitness = s ? s->fitness : FULL_FITNESS;
  return as_percent ? fitness / 100 : fitness;
}

void INJURY_MANAGER::set_fitness(const STAFF* person, int fitness) {
  if (person) states_[int32_t{person->id}].fitness = static_cast<int16_t>(std::clamp(fitness, 0, int{FULL_FITNESS}));
}

int INJURY_MANAGER::get_freshness(const STAFF* person, int as_percent) const {
  if (!person) return 0;
  return as_percent ? FULL_FITNESS / 100 : FULL_FITNESS;
}

void INJURY_MANAGER::set_training_value(const STAFF* person, uint8_t load) {
  if (person) states_[int32_t{person->id}].training_load = load;
}

void INJURY_MANAGER::add_outbreak(const DATE& date, uint8_t kind, int32_t club, int32_t source) {
  if (kind == OUTBREAK_NEVER || is_national_team_index(club)) return;
  if (kind == OUTBREAK_FOOD_POISONING) {
    if (get_random(15) != 0) return;
  } else if (get_random(4) == 0) {
    return;
  }
  outbreaks_.push_back({date, kind, club, source});
  std::stable_sort(outbreaks_.begin(), outbreaks_.end(), [](const OUTBREAK& a, const OUTBREAK& b) {
    return a.date.get_year() != b.date.get_year() ? a.date.get_year() < b.date.get_year()
                                                  : a.date.get_day_of_year() < b.date.get_day_of_year();
  });
}

void INJURY_MANAGER::injure_player(int type, int, const STAFF* person, const void*, int, int days, int8_t lasting_level,
                                   int later) {
  if (!player_data_of(person) || type < 0 || type >= INJURY_TYPES) return;
  INJURY_STATE& s = states_[int32_t{person->id}];
  if (!later) {
    s.injury = static_cast<int8_t>(type);
    s.days = static_cast<int16_t>(std::clamp(days, 0, 32767));
  }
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
