/*
 * Configures one nation's rules in the constructor alone, with one window over the new year and
 * loans of the three-month kind; RULES makes every check.
 */
#include "transfer/rules/national_rules.h"

class POLAND_RULES : public RULES {
 public:
  POLAND_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{1, JUL, ANY, 20, FEB, ANY}});
    set_limits(5, 5);
    use_squad_limit(2, 3);
    use_loan_period(LoanPeriod::three_months);
  }
};

std::unique_ptr<RULES> make_poland_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<POLAND_RULES>(rules_index, nation_index);
}
