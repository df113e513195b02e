/*
 * Configures one nation's rules in the constructor alone, with two windows inside one calendar
 * year and loans to the season's end, leaving every check to RULES.
 */
#include "transfer/rules/national_rules.h"

class GREECE_RULES : public RULES {
 public:
  GREECE_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{22, MAY, MON, 29, AUG, SUN}, {1, JAN, ANY, 20, JAN, ANY}});
    set_limits(50, 6);
    use_squad_limit(5, 6);
    use_loan_period(LoanPeriod::season_end);
  }
};

std::unique_ptr<RULES> make_greece_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<GREECE_RULES>(rules_index, nation_index);
}
