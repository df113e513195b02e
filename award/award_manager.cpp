#include "award/award_manager.h"

AWARD_MANAGER* award_manager = nullptr;

void AWARD_MANAGER::process_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (fixture && record) ++matches_;
}

void create_award_manager() {
  destroy_award_manager();
  award_manager = new AWARD_MANAGER();
}

void destroy_award_manager() {
  delete award_manager;
  award_manager = nullptr;
}
