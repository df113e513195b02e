// CLUB: a club or a national team (581 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

// CLUB::status
constexpr uint8_t CLUB_PROFESSIONAL = 1;
constexpr uint8_t CLUB_SEMI_PROFESSIONAL = 2;
constexpr uint8_t CLUB_AMATEUR = 3;

constexpr int CLUB_LONG_NAME_SIZE = 51;
constexpr int CLUB_SHORT_NAME_SIZE = 26;
constexpr int CLUB_SQUAD_SIZE = 50;

#pragma pack(push, 1)
struct CLUB {
  int32_t id;                         // 0
  char long_name[51];                 // 4
  int8_t long_name_class;             // 55
  char short_name[26];                // 56
  int8_t short_name_class;            // 82
  LINK nation;                        // 83  Nations
  LINK division;                      // 87  competitions; none: no division
  LINK previous_division;             // 91  competitions
  uint8_t last_position;              // 95  final place in previous_division, 1 = first
  LINK group;                         // 96  competitions: group or second competition
  uint8_t status;                     // 100 CLUB_PROFESSIONAL ..
  int32_t starting_cash;              // 101 the money a new game's finances start from, base unit
  LINK stadium;                       // 105 Stadiums
  uint8_t owns_stadium;               // 109
  LINK second_stadium;                // 110 Stadiums
  uint8_t public_company;             // 114 a public limited company
  int32_t average_attendance;         // 115
  int32_t minimum_attendance;         // 119
  int32_t maximum_attendance;         // 123
  uint8_t youth_facilities;           // 127 1..20
  int16_t reputation;                 // 128 a stored 0 loads as 1
  uint8_t status_level;               // 130 1..20, set from the reputation at a new game
  LINK home_colours[2];               // 131 Colours
  LINK away_colours[2];               // 139
  LINK third_colours[2];              // 147
  LINK favoured_staff[3];             // 155 Staff
  LINK disliked_staff[3];             // 167 Staff
  LINK rivals[3];                     // 179 Clubs
  LINK chairman;                      // 191 Staff
  LINK directors[3];                  // 195
  LINK manager;                       // 207
  LINK assistant_manager;             // 211
  LINK squad[CLUB_SQUAD_SIZE];        // 215
  LINK coaches[5];                    // 415
  LINK scouts[7];                     // 435
  LINK physios[3];                    // 463
  int32_t european_comp;              // 475 competition index, -1 none (not a link)
  uint8_t european_entry;             // 479
  LINK selected_team[20];             // 480 Staff
  int32_t preferred_match_day;        // 560 4 Friday, 5 Saturday, 6 Sunday; any other value none
  int32_t values_564[3];              // 564
  int32_t value_576;                  // 576
  uint8_t linked_club_flag;           // 580
};
#pragma pack(pop)
static_assert(sizeof(CLUB) == 581);

// Whether `other` is one of `club`'s three rivals. The record is packed: its links are read by value.
inline bool is_rival(const CLUB* club, const CLUB* other) {
  if (!club || !other) return false;
  for (int i = 0; i < 3; ++i)
    if (club->rivals[i] == other->id) return true;
  return false;
}
static_assert(offsetof(CLUB, nation) == 83 && offsetof(CLUB, group) == 96);
static_assert(offsetof(CLUB, stadium) == 105 && offsetof(CLUB, second_stadium) == 110);
static_assert(offsetof(CLUB, reputation) == 128 && offsetof(CLUB, home_colours) == 131);
static_assert(offsetof(CLUB, rivals) == 179 && offsetof(CLUB, chairman) == 191);
static_assert(offsetof(CLUB, manager) == 207 && offsetof(CLUB, squad) == 215);
static_assert(offsetof(CLUB, physios) == 463 && offsetof(CLUB, european_comp) == 475);
static_assert(offsetof(CLUB, selected_team) == 480 && offsetof(CLUB, linked_club_flag) == 580);
static_assert(offsetof(CLUB, status_level) == 130 && offsetof(CLUB, preferred_match_day) == 560);
