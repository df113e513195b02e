// The reserve and second-team competitions.
#pragma once
#include "comp/comp.h"

struct COMP_RECORD;
struct DATE;
struct FIXTURE;

// The competition of the reserve fixtures, the B and under-21 internationals. The fixture
// store calls it through the global below, which stays null until the competition runs.
class RESERVE_COMP : public COMP {
 public:
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  // Files the reserve fixtures that go with the first teams' matches of the date.
  void arrange_reserve_fixtures(const DATE& date);
  // Files the B or under-21 international that goes with a senior international.
  void add_second_team_international(const FIXTURE* fixture);
};

extern RESERVE_COMP* reserve_comp;

// The competitions that tables, histories, statistics and eligibility rules leave out:
// the B and under-21 internationals, the reserve competition, the Spanish lower division,
// the French CFA and the French lower division.
bool is_special_comp(const COMP_RECORD* record);
