// Record entries: the small fixed values that remember who or what set a record (a match
// seen from one club, a person, a run of matches), stored byte for byte in the record sets
// and statistics, and packed into news parameters for the texts that name them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/date.h"

class COMP_TEXT;
struct CLUB;
struct FIXTURE;
struct NEWS_ITEM;
struct STAFF;

// Venues as seen from the record's club.
constexpr int8_t VENUE_HOME = 1;
constexpr int8_t VENUE_AWAY = 2;
constexpr int8_t VENUE_NEUTRAL = 3;

// Result codes of a match seen from one side.
constexpr int8_t RESULT_WIN = 3;
constexpr int8_t RESULT_SCORE_DRAW = 2;
constexpr int8_t RESULT_GOALLESS_DRAW = 1;
constexpr int8_t RESULT_DEFEAT = -3;

constexpr int PACKED_MATCH_PARAMS = 11;
constexpr int PACKED_VALUE_PARAMS = 6;
constexpr int PACKED_PERIOD_PARAMS = 5;

#pragma pack(push, 1)
struct RECORD_MATCH {
  DATE date;             // 0
  int32_t competition;   // 8  -1 marks an empty entry
  int16_t stage;         // 12 stage code
  int16_t round_code;    // 14
  int8_t venue;          // 16 VENUE_*
  int32_t club;          // 17
  int32_t opponent;      // 21
  int8_t goals_for;      // 25
  int8_t goals_against;  // 26
  int32_t stored_match;  // 27 -1 not stored
};

struct RECORD_VALUE {
  int32_t first_name;    // 0 -1 none
  int32_t second_name;   // 4
  int32_t common_name;   // 8
  int32_t person;        // 12
  DATE birth_date;       // 16
};

struct RECORD_PERIOD {
  int32_t count;         // 0 -1 marks an empty entry
  DATE from;             // 4
  DATE to;               // 12
};

struct RECORD_PLAYER {
  int16_t value;         // 0 -1 marks an empty entry
  RECORD_VALUE holder;   // 2
};

// The youngest or oldest player to appear, with the match.
struct RECORD_RUN {
  DATE birth_date;       // 0
  RECORD_VALUE holder;   // 8
  RECORD_MATCH match;    // 32 its competition -1 marks the entry empty
};
#pragma pack(pop)
static_assert(sizeof(RECORD_MATCH) == 31);
static_assert(offsetof(RECORD_MATCH, venue) == 16 && offsetof(RECORD_MATCH, club) == 17);
static_assert(offsetof(RECORD_MATCH, goals_for) == 25 && offsetof(RECORD_MATCH, stored_match) == 27);
static_assert(sizeof(RECORD_VALUE) == 24 && offsetof(RECORD_VALUE, birth_date) == 16);
static_assert(sizeof(RECORD_PERIOD) == 20 && offsetof(RECORD_PERIOD, to) == 12);
static_assert(sizeof(RECORD_PLAYER) == 26);
static_assert(sizeof(RECORD_RUN) == 63 && offsetof(RECORD_RUN, match) == 32);

// Each returns 1, or 0 after a report for a missing argument.
// The played fixture as seen from one of its clubs (the score after extra time when it
// was played, penalties never counted).
int make_match_record(const FIXTURE* fixture, const CLUB* club, RECORD_MATCH* out);
// The fixture's penalty shootout for the club: 1 won, 2 lost, 0 none (or no fixture).
int match_shootout_result(const FIXTURE* fixture, const CLUB* club);
int make_value_record(const STAFF* person, RECORD_VALUE* out);
void copy_record_entry(RECORD_PERIOD* to, const RECORD_PERIOD* from);

// Whether the candidate beats the holder; callers test for an empty holder themselves.
bool is_bigger_win(const RECORD_MATCH& candidate, const RECORD_MATCH& holder);
bool is_bigger_defeat(const RECORD_MATCH& candidate, const RECORD_MATCH& holder);
bool is_higher_scoring(const RECORD_MATCH& candidate, const RECORD_MATCH& holder);
int8_t match_result_code(const RECORD_MATCH& match);

// Links the name to the entry's person while he still carries the entry's names and birth
// date (a replacement given his index is shown by the stored name alone).
void link_record_person(COMP_TEXT* text, const char* name, const RECORD_VALUE& entry);

// "H", "A" or "N" (translated) into a buffer of at least 5 bytes.
int venue_letter(int venue, char* buffer, int size);
// A number of days in words, exactly or roughly; a buffer of at least 12 bytes.
int duration_text(int days, char* buffer, int size, int approximate);

// The entry into consecutive parameters from index on (index moves past them), and back.
int pack_match_record(const RECORD_MATCH* entry, NEWS_ITEM* item, int* index);
int pack_value_record(const RECORD_VALUE* entry, NEWS_ITEM* item, int* index);
int pack_period_record(const RECORD_PERIOD* entry, NEWS_ITEM* item, int* index);
int unpack_match_record(const NEWS_ITEM* item, int* index, RECORD_MATCH* out);
int unpack_value_record(const NEWS_ITEM* item, int* index, RECORD_VALUE* out);
int unpack_period_record(const NEWS_ITEM* item, int* index, RECORD_PERIOD* out);
