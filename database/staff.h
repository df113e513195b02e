// STAFF: one person, player or not (110 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

// STAFF::person_type
constexpr uint8_t PERSON_NON_PLAYER = 1;
constexpr uint8_t PERSON_PLAYER = 2;
constexpr uint8_t PERSON_BOTH = 3;
constexpr uint8_t PERSON_UNUSED = 6;
// STAFF::seat_state, the same byte read on the 16 seat records
constexpr uint8_t SEAT_FREE = 0;
constexpr uint8_t SEAT_ACTIVE = 1;
constexpr uint8_t SEAT_BEING_CREATED = 5;

// STAFF::squad_flags
constexpr uint8_t SQUAD_FIRST_TEAM = 0x01;
constexpr uint8_t SQUAD_RESERVES = 0x02;
constexpr uint8_t SQUAD_NATIONAL = 0x04;
constexpr uint8_t SQUAD_NATIONAL_B = 0x08;

#pragma pack(push, 1)
struct STAFF {
  int32_t id;                      // 0
  LINK first_name;                 // 4   First names
  LINK second_name;                // 8   Second names
  LINK common_name;                // 12  Common names
  DATE birth_date;                 // 16
  int16_t age;                     // 24  whole years in a game; year of birth in the data
  LINK nationality;                // 26  Nations
  LINK second_nationality;         // 30  Nations
  uint8_t international_caps;      // 34
  uint8_t international_goals;     // 35
  LINK national_team;              // 36  Clubs (a national team)
  int8_t national_job;             // 40  job code
  DATE national_job_date;          // 41
  DATE national_contract_end;      // 49
  LINK club;                       // 57  Clubs
  int8_t club_job;                 // 61  job code 0..17
  DATE club_job_date;              // 62
  DATE contract_end;               // 70
  int32_t wage;                    // 78  weekly wage held in the data
  int32_t value;                   // 82  value and asking price
  uint8_t adaptability;            // 86  staff attribute 1
  uint8_t ambition;                // 87
  uint8_t determination;           // 88  player attribute 10, staff attribute 4
  uint8_t loyalty;                 // 89  favourites fade with chance 1/(loyalty + 15)
  uint8_t pressure;                // 90  damps decreases of player attributes
  uint8_t professionalism;         // 91
  uint8_t sportsmanship;           // 92
  uint8_t temperament;             // 93  dislikes fade with chance 1/(35 - temperament)
  uint8_t squad_flags;             // 94  two two-bit groups
  union {
    uint8_t person_type;           // 95  PERSON_*: every record but the seats
    uint8_t seat_state;            // 95  SEAT_*: the last 16 records
  };
  uint8_t value_96;                // 96
  LINK player_data;                // 97  Players
  LINK preferences;                // 101 Staff preferences
  LINK non_player_data;            // 105 Non players
  uint8_t european_registration;   // 109
};
#pragma pack(pop)
static_assert(sizeof(STAFF) == 110);
static_assert(offsetof(STAFF, age) == 24 && offsetof(STAFF, nationality) == 26);
static_assert(offsetof(STAFF, national_team) == 36 && offsetof(STAFF, national_job_date) == 41);
static_assert(offsetof(STAFF, club) == 57 && offsetof(STAFF, club_job) == 61);
static_assert(offsetof(STAFF, wage) == 78 && offsetof(STAFF, adaptability) == 86);
static_assert(offsetof(STAFF, person_type) == 95 && offsetof(STAFF, player_data) == 97);
static_assert(offsetof(STAFF, non_player_data) == 105 && offsetof(STAFF, european_registration) == 109);
