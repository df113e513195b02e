// Manager job records.
#include "people/manager_manager.h"

#include "database/database.h"

MANAGER_MANAGER* manager_manager = nullptr;

void MANAGER_MANAGER::set_confidence(const CLUB* club, int16_t value) {
  if (!club) return;
  JobRecord& j = jobs_[int32_t{club->id}];
  for (int16_t& c : j.confidence) c = value;
}

int16_t MANAGER_MANAGER::confidence(const CLUB* club, int which) const {
  if (!club || which < 0 || which >= CONFIDENCE_VALUES) return 0;
  auto it = jobs_.find(int32_t{club->id});
  return it == jobs_.end() ? 0 : it->second.confidence[which];
}

void create_manager_manager() {
  destroy_manager_manager();
  manager_manager = new MANAGER_MANAGER;
}

void destroy_manager_manager() {
  delete manager_manager;
  manager_manager = nullptr;
}
