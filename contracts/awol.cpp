// Players absent without leave.
#include "contracts/awol.h"

#include "database/database.h"

AWOL* awol_manager = nullptr;

void AWOL::go_awol(const STAFF* person, const CLUB*, int) {
  if (person) absent_.insert(int32_t{person->id});
}

void AWOL::clear_awol(const STAFF* person) {
  if (person) absent_.erase(int32_t{person->id});
}

void AWOL::clear_missing_training(const STAFF* person) {
  if (person) missed_.erase(int32_t{person->id});
}

bool AWOL::is_awol(const STAFF* person) const { return person && absent_.count(int32_t{person->id}) != 0; }

void AWOL::miss_training(const STAFF* person) {
  if (person) ++missed_[int32_t{person->id}];
}

int AWOL::missed_training(const STAFF* person) const {
  if (!person) return 0;
  auto it = missed_.find(int32_t{person->id});
  return it == missed_.end() ? 0 : it->second;
}

void AWOL::add_fitness_worry(const STAFF* person, const CLUB*) {
  if (person) fitness_worries_.insert(int32_t{person->id});
}

bool AWOL::has_fitness_worry(const STAFF* person) const {
  return person && fitness_worries_.count(int32_t{person->id}) != 0;
}

void create_awol_manager() {
  destroy_awol_manager();
  awol_manager = new AWOL;
}

void destroy_awol_manager() {
  delete awol_manager;
  awol_manager = nullptr;
}
