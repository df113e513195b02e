/*
 * Describes the byte layout of "general.dat" as one ordered table and computes field sizes,
 * offsets and the member's total length from it. Sizes depend on the save version and on the
 * person and club counts; offsets are sums of those sizes, so both follow the table. The loader
 * walks the same rows in order and asks for each size as it goes. Nothing here does any file work
 * or keeps state.
 */
#include "game/general_dat.h"

#include <cstdlib>

#include "state/game_globals.h"

namespace {
using F = GeneralField;
// Row order is both the byte order in the member and the enum order, because lookups index by enum
// value. Moving or inserting a row without the same change to GeneralField returns the wrong row
// and shifts every later offset. The version id must stay first: the loader needs it to size the
// rows after it.
constexpr GENERAL_DAT_FIELD kFields[GENERAL_FIELD_COUNT] = {
    {F::VERSION_ID, "save_version_id", 4, 0,
     "save_game_data(): unable to write out the save_game_version id",
     "load_game_data(): unable to read in the save_game_version id"},
    {F::SUMMARY, "SAVE_SUMMARY", static_cast<int32_t>(sizeof(SAVE_SUMMARY)), 0,
     "save_game_data(): unable to write out the save game summary",
     "load_game_data(): unable to read in the save game summary"},
    {F::GAME_ID, "game_id", 4, 0, "save_game_data(): unable to write out the unique game id",
     "load_game_data(): unable to read in the unique game id"},
    {F::DATABASE_SIZE, "database_size", 1, 0,
     "save_game_data(): unable to write out the database size",
     "load_game_data(): unable to read in the database size"},
    {F::GAME_START_DATE, "game_start_date", 8, 0, "save_game_data(): unable to write out the date",
     "load_game_data(): unable to read in the date"},
    {F::CURRENT_DATE, "current_date", 8, 0, "save_game_data(): unable to write out the date",
     "load_game_data(): unable to read in the date"},
    {F::TIME_SLOT, "time_slot", 1, 0, "save_game_data(): unable to write out the time of day",
     "load_game_data(): unable to read in the time of day"},
    {F::LAST_PROCESSED_DATE, "last_processed_date", 8, 0,
     "save_game_data(): unable to write out the last date",
     "load_game_data(): unable to read in the last date"},
    {F::LAST_PROCESSED_SLOT, "last_processed_slot", 1, 0,
     "save_game_data(): unable to write out the last time of day",
     "load_game_data(): unable to read in the last time of day"},
    {F::LEAGUES_IN_USE, "leagues_in_use", 4, 0,
     "save_game_data(): unable to write out the number of leagues selected",
     "load_game_data(): unable to read in the number of leagues selected"},
    {F::SELECTED_LEAGUES, "selected_leagues", 4, 0,
     "save_game_data(): unable to write out the number of foreground leagues selected",
     "load_game_data(): unable to read in the number of foreground leagues selected"},
    {F::START_NATION, "start_nation", 4, 0,
     "save_game_data(): unable to write out the default nation id",
     "load_game_data(): unable to read in the default nation id"},
    {F::PERSON_COUNT, "person count", 4, 0,
     "save_game_data(): unable to write staff runtime data counter",
     "load_game_data(): unable to read in staff runtime data counter"},
    {F::STAFF_RUNTIME, "STAFF_RUNTIME", static_cast<int32_t>(sizeof(STAFF_RUNTIME)), 1,
     "save_game_data(): unable to write staff runtime data",
     "load_game_data(): unable to read in staff runtime data"},
    {F::CLUB_RUNTIME, "CLUB_RUNTIME", static_cast<int32_t>(sizeof(CLUB_RUNTIME)), 2,
     "save_game_data(): unable to write club runtime data",
     "load_game_data(): unable to read in club runtime data"},
    {F::CLUB_ORDER, "club_order", 4, 2, "save_game_data(): unable to write club rep table data",
     "load_game_data(): unable to read in club rep table data"},
};
}  // namespace

const GENERAL_DAT_FIELD (&general_dat_fields())[GENERAL_FIELD_COUNT] { return kFields; }

// Unchecked index, so the field must be a real row; COUNT is not one.
const GENERAL_DAT_FIELD& general_dat_field(GeneralField field) {
  return kFields[static_cast<int>(field)];
}

int64_t general_dat_field_size(GeneralField field, int32_t version_id, int32_t persons,
                               int32_t clubs) {
  // The thresholds below are magnitudes, so an id is reduced to one before comparing.
  const int32_t version = save_version_magnitude(version_id);
  const GENERAL_DAT_FIELD& entry = general_dat_field(field);
  if (field == F::SUMMARY) {
    if (version < SAVE_VERSION_SUMMARY) return 0;
    // Version 253990 gives 3952 bytes, without the trailing save_time; 253991 gives the full 3956.
    return version < SAVE_VERSION_SAVE_TIME ? SAVE_SUMMARY_OLD_SIZE : entry.size;
  }
  if ((field == F::CLUB_RUNTIME || field == F::CLUB_ORDER) && version < SAVE_VERSION_CLUB_ARRAYS)
    return 0;
  // Widened to 64 bits before multiplying, so a large count cannot overflow; a negative count
  // sizes as zero.
  if (entry.per == 1) return int64_t{entry.size} * (persons > 0 ? persons : 0);
  if (entry.per == 2) return int64_t{entry.size} * (clubs > 0 ? clubs : 0);
  return entry.size;
}

// Adds up the rows before the field; those the version lacks add 0. GAME_ID sits at 4 in version
// 253986, at 3956 in 253987 and at 3960 from 253991.
int64_t general_dat_offset(GeneralField field, int32_t version_id, int32_t persons, int32_t clubs) {
  int64_t offset = 0;
  for (const GENERAL_DAT_FIELD& entry : kFields) {
    if (entry.field == field) break;
    offset += general_dat_field_size(entry.field, version_id, persons, clubs);
  }
  return offset;
}

int64_t general_dat_size(int32_t version_id, int32_t persons, int32_t clubs) {
  // No row carries COUNT, so the loop never breaks and the sum covers the whole table.
  return general_dat_offset(GeneralField::COUNT, version_id, persons, clubs);
}
