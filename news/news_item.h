// NEWS_ITEM: one piece of news for human managers. It carries a type and fifty integer
// parameters (ids, amounts, packed records), never the text: the owner of the type builds
// the text when a manager reads it. The layout is also that of the saved news.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/date.h"

constexpr int NEWS_PARAM_COUNT = 50;

// Audience codes of a delivery.
constexpr uint8_t NEWS_AUDIENCE_CLUB = 0;
constexpr uint8_t NEWS_AUDIENCE_DIVISION = 1;
constexpr uint8_t NEWS_AUDIENCE_NATION = 2;
constexpr uint8_t NEWS_AUDIENCE_CONTINENT = 3;
constexpr uint8_t NEWS_AUDIENCE_ALL = 4;
constexpr uint8_t NEWS_AUDIENCE_COMPETITION = 5;  // a dispatch code only, never stored

// Categories of the news screen's tabs.
constexpr int NEWS_CAT_MESSAGES = 1;
constexpr int NEWS_CAT_COMPETITIONS = 2;
constexpr int NEWS_CAT_INJURIES = 3;
constexpr int NEWS_CAT_CONTRACTS = 4;
constexpr int NEWS_CAT_TRANSFERS = 5;
constexpr int NEWS_CAT_JOBS = 6;
constexpr int NEWS_CAT_RECORDS = 7;

struct STAFF;

#pragma pack(push, 1)
struct NEWS_ITEM {
  int32_t type;                       // 0
  uint8_t action_flag;                // 4   1 when it asks its manager for a response
  int32_t params[NEWS_PARAM_COUNT];   // 5
  DATE date;                          // 205 of creation
  uint8_t time_slot;                  // 213 of creation
  int32_t key;                        // 214 given by the store; 0 never stored
  int32_t read;                       // 218
  uint8_t audience;                   // 222 NEWS_AUDIENCE_*

  NEWS_ITEM() = default;
  // An item of the type dated now, every parameter 0, never stored and unread.
  NEWS_ITEM(int32_t type, uint8_t action_flag);

  // Parameters 0..49; any other index is reported (setting stores nothing, reading gives 0).
  int set_param(int8_t index, int32_t value);
  int32_t get_param(int8_t index) const;
  // A text packed into the parameter area from parameter index, cut to the space left; next
  // (when given) receives the first parameter after the text and its terminator, at most 50.
  int set_string_param(int8_t index, const char* text, int8_t* next = nullptr);
  // The text packed from parameter index, cut to the buffer and terminated.
  int get_string_param(int8_t index, char* buffer, int size) const;
  // The category 1..7 of the type, or 0 after a report.
  int category() const;
  // Whether the item asks the manager (a seat's person) for an answer.
  int needs_response(const STAFF* manager) const;
};
#pragma pack(pop)
static_assert(sizeof(NEWS_ITEM) == 223);
static_assert(offsetof(NEWS_ITEM, params) == 5 && offsetof(NEWS_ITEM, date) == 205);
static_assert(offsetof(NEWS_ITEM, key) == 214 && offsetof(NEWS_ITEM, audience) == 222);
