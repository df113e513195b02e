// Names of people and officials in the game's name styles.
//
// Styles: 1 full name, 2 initial and surname, 3 "surname, first name", 4 "surname,
// initial", 5 the one name a person goes by, 6 initials, 7 first and second name. A
// person's common name (or the nickname the viewing human manager gave him) wins over his
// first and second names in styles 1 to 6.
#pragma once
#include <cstdint>

#include "database/db_date.h"

struct STAFF;
struct OFFICIAL;

// The least capacity of every name buffer: two names of 50 characters in style 3.
constexpr int PERSON_NAME_CAPACITY = 105;

// 1 with the name in buffer (possibly empty); 0 after an error report for no person, no
// buffer or a capacity below 105 (buffer untouched), or for a style outside 1..7 (buffer
// emptied). Only the low 8 bits of the style count.
int staff_name(const STAFF* person, char* buffer, int16_t capacity, int style);
// The same from three table indexes (negative or beyond the table: no such name); a
// person index of 0 or more lets that person's nickname replace the common name when
// the person carries exactly these three names. Styles as compose_staff_name.
int staff_name_from_indexes(int32_t first, int32_t second, int32_t common, char* buffer, int16_t capacity,
                            int style, int32_t person = -1);
// The style rules applied to three texts, any of which may be null.
int compose_staff_name(const char* first, const char* second, const char* common, char* buffer, int16_t capacity,
                       int style);
// Whether the person carries exactly these name indexes (a name he lacks matches any
// index) and, when a date is given, this birth date. A person with neither playing nor
// non-playing data never matches; no person is reported.
int staff_matches_names(const STAFF* person, int32_t first, int32_t second, int32_t common,
                        const DATE* birth_date = nullptr);
// The nicknames the human managers give people, which take a common name's place in his
// names. The human managers, a layer above, set these when they are linked in; without
// them (or while none run) no one has a nickname.
struct NICKNAME_LOOKUP {
  bool (*running)() = nullptr;
  const char* (*nickname)(const STAFF* person) = nullptr;  // none without one
};
void set_nickname_lookup(const NICKNAME_LOOKUP& lookup);
// An official's name in a style 1..6; an official of SPAIN is always his second name
// (else his first), whatever the style.
int official_name(const OFFICIAL* official, char* buffer, int16_t capacity, int style);
