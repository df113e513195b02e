// MONTH_RATINGS: the current month's match ratings of one award group's matches, one entry
// a player, from which its players of the month are chosen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "award/award.h"
#include "award/person_entries.h"

struct FIXTURE;
struct STAFF;
struct MATCH_RECORD;
struct TEAM_SHEET_ENTRY;

#pragma pack(push, 1)
struct MONTH_RATING_ENTRY {
  int32_t person;    // 0
  int32_t division;  // 4 of his club when the entry was made, -1 none
  int16_t ratings;   // 8 the sum of his match ratings
  int8_t games;      // 10
  int8_t age;        // 11 when the entry was made
};
#pragma pack(pop)
static_assert(sizeof(MONTH_RATING_ENTRY) == 12);

// A person of the table: the generated players who fill a short squad for one match are
// past it, and no award counts them.
bool award_person_ok(int32_t person);
// Whether a player's award may go to him: he holds a player's data and has not retired (a
// retired player's record waits for a regen's, whom the award's history would name).
bool still_plays(const STAFF* person);
// Whether a sheet entry took part: a person of the table, and in places 11-19 a
// substitute who came on.
bool sheet_entry_took_part(const TEAM_SHEET_ENTRY& entry, int place);

// The age rule of the award choices: with a limit, an older candidate is counted and
// passed over; one within the limit is taken only once three older ones were counted.
struct AGE_RULE {
  int limit;
  int older = 0;
  explicit AGE_RULE(int age_limit) : limit(age_limit) {}
  bool accepts(int age) {
    if (limit < 0) return true;
    if (age > limit) {
      ++older;
      return false;
    }
    return older >= 3;
  }
};

class MONTH_RATINGS {
 public:
  MONTH_RATINGS() = default;

  void add_match(const FIXTURE* fixture, const MATCH_RECORD* match);
  void add_rating(const TEAM_SHEET_ENTRY& entry);
  void start_month(int month, int year);
  // The month's best entry of the division (-1 any) under the age limit (-1 none), or none.
  const MONTH_RATING_ENTRY* find_winner(int32_t division, int age_limit);

  void save_to_disk(std::vector<uint8_t>& out) const;
  bool load_from_disk(AWARD_READER& in);

  const std::vector<MONTH_RATING_ENTRY>& entries() const { return list_.items(); }
  uint8_t month() const { return month_; }
  int16_t year() const { return year_; }

 private:
  PERSON_ENTRIES<MONTH_RATING_ENTRY> list_;
  uint8_t month_ = 255;
  int16_t year_ = 0;
};
