// MONTH_AWARD: a player or manager of the month, with the winner of every month of the
// season it covers.
#pragma once
#include <cstdint>

#include "award/award.h"

class MONTH_RATINGS;

#pragma pack(push, 1)
struct MONTH_DATA {
  int32_t person;  // -1 none
  int32_t club;    // -1 none
  uint8_t month;   // 0..11
  int16_t year;
};
#pragma pack(pop)
static_assert(sizeof(MONTH_DATA) == 11);

constexpr int MONTH_AWARD_SLOTS = 12;

class MONTH_AWARD : public AWARD {
 public:
  // Slots from (first month, first year) to (last month, last year), at most 12.
  MONTH_AWARD(int32_t slot, int32_t position, int32_t record, int16_t home_value, int16_t world_value, int32_t comp,
              int first_month, int first_year, int last_month, int last_year, int32_t player_award);

  void save_to_disk(std::vector<uint8_t>& out) const override;
  bool load_from_disk(AWARD_READER& in) override;
  int news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const override;

  // The month's best player of the award's competition (any without one).
  void decide_month(MONTH_RATINGS& ratings, int age_limit);
  // Records the winner in the slot of the month, when the award has one.
  void set_winner(const STAFF* person, const CLUB* club, int month, int year);
  // The slots move to the new season when the first is not of that year.
  void new_season(int year);

  const MONTH_DATA& month_data(int i) const { return months_[i]; }
  uint8_t months_in_use() const { return count_; }

 private:
  void announce(int i) const;
  MONTH_DATA months_[MONTH_AWARD_SLOTS];
  uint8_t count_ = 0;
};
