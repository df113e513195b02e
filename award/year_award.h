// YEAR_AWARD: an award of a season or a calendar year with first, second and third place,
// decided directly or, with a shortlist, by a vote. Its results are kept in the chain of
// "past_year_awards.tmp" that its two offsets name.
#pragma once
#include <cstdint>
#include <memory>

#include "award/award.h"
#include "award/award_shortlist.h"

struct LLIST;

class YEAR_AWARD : public AWARD {
 public:
  // span 1 a season over two years, 0 a calendar year; the definition (or none) gives the
  // award its shortlist; show 1 when its screens show the winners' figures.
  YEAR_AWARD(int32_t slot, int32_t position, int32_t record, int16_t home_value, int16_t world_value, int32_t comp,
             uint8_t span, const SHORTLIST_DEFINITION* definition, uint8_t show_value, int32_t player_award);

  void save_to_disk(std::vector<uint8_t>& out) const override;
  bool load_from_disk(AWARD_READER& in) override;
  int news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const override;

  // Keeps the result, announces it when asked, and rewards and logs each place.
  void set_result(const PAST_YEAR_AWARD& result, int announce);
  // The past results, oldest first, as a new list the caller frees (clear, delete); none
  // while there are none.
  LLIST* get_past_results() const;

  AWARD_SHORTLIST* get_shortlist() { return shortlist_.get(); }
  const AWARD_SHORTLIST* get_shortlist() const { return shortlist_.get(); }

  uint8_t span;
  uint8_t show_value;
  int32_t first_offset = -1;
  int32_t last_offset = -1;

 private:
  void announce(const PAST_YEAR_AWARD& result) const;
  std::unique_ptr<AWARD_SHORTLIST> shortlist_;
};

// The three places of a result as a record: each person's names, index, value and club.
PAST_YEAR_AWARD make_year_result(int year, const STAFF* const people[3], const CLUB* const clubs[3],
                                 const int32_t values[3]);
