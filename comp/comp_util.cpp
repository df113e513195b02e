#include "comp/comp_util.h"

#include "database/database.h"
#include "platform/failure.h"

CLUB* find_comp_history_club(const COMP_RECORD* comp, int place) {
  if (place < 0 || place > 2) {
    report_failure("comp_util", __LINE__);
    return nullptr;
  }
  if (!comp) return nullptr;
  const COMP_HISTORY* newest = nullptr;
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    if (h.comp == comp->id && (!newest || h.season > newest->season)) newest = &h;
  }
  return newest ? club_at(newest->clubs[place]) : nullptr;
}
