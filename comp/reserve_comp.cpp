#include "comp/reserve_comp.h"

#include "database/comp_record.h"
#include "database/index_globals.h"

RESERVE_COMP* reserve_comp = nullptr;

void RESERVE_COMP::arrange_reserve_fixtures(const DATE&) {}
void RESERVE_COMP::add_second_team_international(const FIXTURE*) {}

bool is_special_comp(const COMP_RECORD* record) {
  if (!record) return false;
  const int32_t id = record->id;
  for (int32_t key : {_B__INTERNATIONAL, RESERVE, UNDER_21_INTERNATIONAL, SPANISH_LOWER_DIVISION, FRENCH_CFA,
                      FRENCH_LOWER_DIVISION})
    if (key >= 0 && id == key) return true;
  return false;
}
