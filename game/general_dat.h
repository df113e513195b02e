// "general.dat": the game-level member of a saved game. One field list serves the writer
// and the reader: each field's size, its place, the versions that hold it and the debug
// lines of a short write and a short read, so the two directions cannot drift.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/date.h"
#include "state/game_globals.h"

constexpr int32_t SAVE_SUMMARY_NATIONS_SIZE = 1000;
constexpr int32_t SAVE_SUMMARY_VERSION_SIZE = 20;
constexpr int32_t SAVE_SUMMARY_SEATS = 16;
constexpr int32_t SAVE_SUMMARY_TEXT_SIZE = 60;

#pragma pack(push, 1)
struct SAVE_SUMMARY_SEAT {
  char manager_name[SAVE_SUMMARY_TEXT_SIZE];  // 0
  char club_text[SAVE_SUMMARY_TEXT_SIZE];     // 60
};
struct SAVE_SUMMARY {
  char selected_nations[SAVE_SUMMARY_NATIONS_SIZE];    // 0
  char background_nations[SAVE_SUMMARY_NATIONS_SIZE];  // 1000
  char version_text[SAVE_SUMMARY_VERSION_SIZE];        // 2000
  SAVE_SUMMARY_SEAT seats[SAVE_SUMMARY_SEATS];         // 2020, seat 15 first
  DATE current_date;                                   // 3940
  int32_t play_time;                                   // 3948 seconds played
  int32_t save_time;                                   // 3952 seconds since 1970
};
#pragma pack(pop)
static_assert(sizeof(SAVE_SUMMARY_SEAT) == 120);
static_assert(sizeof(SAVE_SUMMARY) == 3956);
static_assert(offsetof(SAVE_SUMMARY, background_nations) == 1000);
static_assert(offsetof(SAVE_SUMMARY, version_text) == 2000);
static_assert(offsetof(SAVE_SUMMARY, seats) == 2020);
static_assert(offsetof(SAVE_SUMMARY, current_date) == 3940);
static_assert(offsetof(SAVE_SUMMARY, play_time) == 3948);
static_assert(offsetof(SAVE_SUMMARY, save_time) == 3952);
// The summary of saves before the save time was kept.
constexpr int32_t SAVE_SUMMARY_OLD_SIZE = 3952;

// Version magnitudes at which the member changed.
constexpr int32_t SAVE_VERSION_RUNTIME_BIT7 = 253976;  // below: byte 11 bit 7 is cleared
constexpr int32_t SAVE_VERSION_CLUB_ARRAYS = 253986;   // from: club runtime and club order
constexpr int32_t SAVE_VERSION_SUMMARY = 253987;       // from: a summary (3952 bytes)
constexpr int32_t SAVE_VERSION_SAVE_TIME = 253991;     // from: a 3956-byte summary
constexpr int32_t SAVE_VERSION_REBALANCED = 254002;    // below: attributes are rebalanced


enum class GeneralField : int {
  VERSION_ID,
  SUMMARY,
  GAME_ID,
  DATABASE_SIZE,
  GAME_START_DATE,
  CURRENT_DATE,
  TIME_SLOT,
  LAST_PROCESSED_DATE,
  LAST_PROCESSED_SLOT,
  LEAGUES_IN_USE,
  SELECTED_LEAGUES,
  START_NATION,
  PERSON_COUNT,
  STAFF_RUNTIME,
  CLUB_RUNTIME,
  CLUB_ORDER,
  COUNT
};
constexpr int GENERAL_FIELD_COUNT = static_cast<int>(GeneralField::COUNT);

struct GENERAL_DAT_FIELD {
  GeneralField field;
  const char* name;
  int32_t size;         // bytes of one value (of one record for the arrays)
  int32_t per;          // 0 one value, 1 one per person, 2 one per club
  const char* write_error;  // debug line of a short write
  const char* read_error;   // debug line of a short read
};
// The fields in the member's order.
const GENERAL_DAT_FIELD (&general_dat_fields())[GENERAL_FIELD_COUNT];
const GENERAL_DAT_FIELD& general_dat_field(GeneralField field);

// Bytes of the field in a member of the version (magnitude or id) with that many persons
// and clubs: 0 when that version holds no such field.
int64_t general_dat_field_size(GeneralField field, int32_t version_id, int32_t persons,
                               int32_t clubs);
// Offset of the field in such a member, and the member's whole size.
int64_t general_dat_offset(GeneralField field, int32_t version_id, int32_t persons, int32_t clubs);
int64_t general_dat_size(int32_t version_id, int32_t persons, int32_t clubs);

constexpr const char* GENERAL_DAT_NAME = "general.dat";
constexpr const char* GENERAL_DAT_OPEN_WRITE_ERROR =
    "save_game_data() : unable to open the general data file";
constexpr const char* GENERAL_DAT_OPEN_READ_ERROR =
    "load_game_data() : unable to open the general data file";
