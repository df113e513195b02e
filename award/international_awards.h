// INTERNATIONAL_AWARDS: the world's and the continents' players of the year. The FIFA
// award goes first to a shortlist of ten on which every national team and the human
// managers vote.
#pragma once
#include "award/nation_awards.h"

class INTERNATIONAL_AWARDS : public NATION_AWARDS {
 public:
  INTERNATIONAL_AWARDS();
  void process_day(const DATE& date) override;

 protected:
  // The first count awards of the list: a world without the later continents' awards.
  explicit INTERNATIONAL_AWARDS(int count);
};

// Every nation's first national team votes, and every manager of a national team.
constexpr SHORTLIST_DEFINITION FIFA_SHORTLIST = {5, -1, -1, -1, 10};
