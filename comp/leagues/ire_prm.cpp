/*
 * Remembers which schedule place a club was given, so that the next edition can ask for the same
 * one. table_number_assigned fills the entries, preferred_table_number answers from them, and the
 * own-field methods carry them through a saved game. A loaded entry is checked twice: against the
 * club database when read, and against the league table once that is loaded.
 */
#include "comp/leagues/ire_prm.h"

#include "comp/comp_file.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
const IRISH_DIVISION_RULES kIrePrmRules{
    {"ire_prm", 12, 0, 0, 2, nullptr, &idx::IRISH_FIRST_DIVISION, false, false, -1, -1, 30000, 0, 0, false},
    3,
    1,
    5,
    16,
    LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_CLASS_NUMBERS,
    {{2, 10, 11}, {0, 0, 0}}};
}  // namespace

int16_t IRE_PRM::division_size(int16_t) { return kIrePrmRules.base.clubs; }

IRE_PRM::IRE_PRM(int16_t year, COMP_RECORD* record) : IRISH_PREMIER(year, record, kIrePrmRules) {
  // The entries have no initialiser of their own, so they are emptied before construct() can use
  // them.
  for (KEPT_POSITION& k : kept_positions) k = {-1, 0};
  construct();
}

std::unique_ptr<STAGE_CALENDAR> IRE_PRM::get_calendar(int32_t stage) {
  return stage == -1 ? ire_league_calendar(year, false) : nullptr;
}

int8_t IRE_PRM::preferred_table_number(const CLUB* club) {
  for (const KEPT_POSITION& k : kept_positions)
    if (club && k.club == club->id) return static_cast<int8_t>(k.position);
  // -1 means that no place is kept for the club.
  return -1;
}

void IRE_PRM::table_number_assigned(const CLUB* club, int8_t place) {
  if (!club || place < 0) return;
  // Updating an existing entry first keeps a club from holding two. With all ten entries held by
  // clubs still in the division, a further club's place is not kept.
  for (KEPT_POSITION& k : kept_positions)
    if (k.club == club->id) {
      k.position = static_cast<uint8_t>(place);
      return;
    }
  // An empty entry, or one whose club has left the division, takes the club.
  for (KEPT_POSITION& k : kept_positions) {
    const CLUB* holder = k.club == -1 ? nullptr : club_at(k.club);
    if (!holder || holder->division != record_id) {
      k = {club->id, static_cast<uint8_t>(place)};
      return;
    }
  }
}

int IRE_PRM::load_own_fields(std::FILE* f) {
  // Read into a local array, so a short file leaves kept_positions untouched.
  KEPT_POSITION read[IRE_KEPT_POSITIONS];
  for (KEPT_POSITION& k : read)
    if (!f || !read_fields(f, &k.club) || !read_fields(f, &k.position)) return 0;
  // An entry naming no club of the world, or a place outside the table, is emptied.
  for (int i = 0; i < IRE_KEPT_POSITIONS; ++i) {
    const bool valid = read[i].club >= 0 && club_at(read[i].club) && read[i].position < kIrePrmRules.base.clubs;
    kept_positions[i] = valid ? read[i] : KEPT_POSITION{-1, 0};
  }
  return 1;
}

void IRE_PRM::save_own_fields(std::FILE* f) {
  // Club, then position, ten times over: the order load_own_fields reads.
  for (const KEPT_POSITION& k : kept_positions)
    if (!f || !write_fields(f, &k.club) || !write_fields(f, &k.position)) return;
}

int IRE_PRM::load_from_disk(int flag) {
  // The table must be loaded first, as find_row searches it.
  const int loaded = LEAGUE::load_from_disk(flag);
  if (loaded != 1) return loaded;
  // The entries name the clubs of the saved table; any other is emptied.
  for (KEPT_POSITION& k : kept_positions)
    if (k.club != -1 && (!find_row(club_at(k.club)) || k.position >= team_count)) k = {-1, 0};
  return loaded;
}
