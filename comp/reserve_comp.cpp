#include "comp/reserve_comp.h"

#include "database/comp_record.h"
#include "database/index_globals.h"

bool is_special_comp(const COMP_RECORD* record) {
  if (!record) return false;
  const int32_t id = record->id;
  for (int32_t key : {_B__INTERNATIONAL, RESERVE, UNDER_21_INTERNATIONAL, SPANISH_LOWER_DIVISION, FRENCH_CFA,
                      FRENCH_LOWER_DIVISION})
    if (key >= 0 && id == key) return true;
  return false;
}
