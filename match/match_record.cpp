/*
 * Makes blank match records, tests whether a store slot still holds a given match, and sums up how
 * a sheet kicked off. A slot is reused in time, so a fixture's slot number is only a hint until
 * its clubs and date agree with the key kept in memory.
 */
#include "match/match_record.h"

#include <cstring>

#include "platform/failure.h"
#include "tactics/formation.h"

MATCH_STATS_STORE* match_stats_store = nullptr;

void init_match_record(MATCH_RECORD& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  record.man_of_match = record.referee = -1;
  // Byte 255 in each event marks the end of the list, so a blank record lists no events.
  std::memset(record.events, 255, sizeof record.events);
  for (TEAM_SHEET& sheet : record.sheets) {
    sheet.manager = -1;
    for (TEAM_SHEET_ENTRY& e : sheet.entries) {
      e.person = e.player = -1;
      e.names[0] = e.names[1] = e.names[2] = -1;
      e.birth_date = DATE();
      e.minute_on = SHEET_NEVER_ON;
      e.minute_off = e.minute_sent_off = 255;
    }
  }
}

MATCH_RECORD* new_match_record() {
  MATCH_RECORD* r = new MATCH_RECORD;
  init_match_record(*r);
  return r;
}

MATCH_STATS_STORE::MATCH_STATS_STORE(int32_t count)
    : index(static_cast<std::size_t>(count > 0 ? count : 0), STORED_MATCH_KEY{-1, -1, 0, 0}),
      slots(count > 0 ? count : 0),
      slot_count(count > 0 ? count : 0) {
  // With 20000 slots the four rings begin at 0, 5000, 10000 and 15000.
  for (int c = 0; c < 4; ++c) next_slot[c] = c * slot_count / 4;
}

int MATCH_STATS_STORE::is_match_of(int32_t slot, int32_t a, int32_t b, int16_t day, int16_t year) const {
  if (slot == -1) return 0;
  if (slot < 0 || slot >= slot_count || slot >= static_cast<int32_t>(index.size())) {
    report_failure("match_stats", __LINE__);
    return 0;
  }
  const STORED_MATCH_KEY& k = index[static_cast<std::size_t>(slot)];
  const bool clubs = (k.home == a && k.away == b) || (k.home == b && k.away == a);
  return clubs && k.day == day && k.year == year ? 1 : 0;
}

KICK_OFF_SIDE kick_off_side(const TEAM_SHEET& sheet) {
  KICK_OFF_SIDE side;
  // Stops before the bench; a goalkeeper's position counts only when its slot holds a person.
  for (int slot = 0; slot < SHEET_STARTERS; ++slot) {
    if (sheet.entries[slot].person < 0) continue;
    ++side.starters;
    side.keeper = side.keeper || (sheet.positions_first[slot] & POSITION_GOALKEEPER) != 0;
  }
  return side;
}
