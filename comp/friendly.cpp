#include "comp/friendly.h"

#include <cstdlib>
#include <cstring>

#include "database/database.h"
#include "database/index_globals.h"

class FRIENDLY* friendly = nullptr;

FRIENDLY::FRIENDLY() {
  record_id = ::FRIENDLY;  // the index global, not the class
  first_tournament_id = static_cast<int16_t>(db_comp_count - FRIENDLY_TOURNAMENTS);
  std::memset(static_cast<void*>(tournaments), 0, sizeof tournaments);
  for (int i = 0; i < FRIENDLY_TOURNAMENTS; ++i) {
    tournaments[i].host = -1;
    tournaments[i].index = static_cast<uint8_t>(i);
    for (int k = 0; k < 4; ++k) tournaments[i].clubs[k] = -1;
  }
}

bool FRIENDLY::is_friendly(const COMP_RECORD* record) {
  if (!record) return false;
  return (::FRIENDLY >= 0 && record->id == ::FRIENDLY) || record->id >= db_comp_count - FRIENDLY_TOURNAMENTS;
}

bool FRIENDLY::is_own_comp(const COMP_RECORD* record) { return record && ::FRIENDLY >= 0 && record->id == ::FRIENDLY; }

bool FRIENDLY::is_near_tournament_date(const COMP_RECORD* record, const DATE& date) {
  if (!record) return false;
  const int32_t entry = record->id - (db_comp_count - FRIENDLY_TOURNAMENTS);
  if (entry < 0) return true;
  if (!friendly || entry >= FRIENDLY_TOURNAMENTS) return false;
  const FRIENDLY_TOURNAMENT& t = friendly->tournaments[entry];
  if (t.host < 0) return false;
  return std::abs(date.days_between(t.date)) < 7;
}
