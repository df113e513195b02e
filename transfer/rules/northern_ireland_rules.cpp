// Northern Ireland: a loan runs at least three months; the cups are cup-tied.
#include "database/index_globals.h"
#include "state/game_globals.h"
#include "transfer/rules/national_rules.h"

class NORTHERN_IRELAND_RULES : public RULES {
 public:
  NORTHERN_IRELAND_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{6, MAY, SUN, 20, MAR, ANY}});
  }

  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) override {
    return cup_tied_check(person, fixture,
                          {&idx::NORTHERN_IRISH_CUP, &idx::NORTHERN_IRISH_GOLD_CUP, &idx::NORTHERN_IRISH_LEAGUE_CUP});
  }
  void get_loan_period(const CLUB* club, const CLUB*, int* em, int* ey, int* lm, int* ly, const STAFF*) override {
    // Locals are needed because the caller may pass null for any result, while the comparison
    // below needs all four values.
    int m, y, last_m, last_y;
    months_on_loan_period(club, 3, &m, &y, &last_m, &last_y);
    // A season that ends sooner ends the loan with it.
    if (last_y * 12 + last_m < y * 12 + m) {
      // In March 2001, with a season ending in May, three months on is June: 24017 against 24016
      // in months, so the earliest end is pulled back to May.
      m = last_m;
      y = last_y;
    }
    if (em) *em = m;
    if (ey) *ey = y;
    if (lm) *lm = last_m;
    if (ly) *ly = last_y;
  }
};

// Gives the makers table a function to call while the class itself stays private to its source.
std::unique_ptr<RULES> make_northern_ireland_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<NORTHERN_IRELAND_RULES>(rules_index, nation_index);
}
