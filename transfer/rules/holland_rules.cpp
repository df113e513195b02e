/*
 * Configures one nation's rules in the constructor alone; its single window opens in June and
 * closes in April, so it spans the new year.
 */
#include "transfer/rules/national_rules.h"

class HOLLAND_RULES : public RULES {
 public:
  HOLLAND_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{8, JUN, SUN, 4, APR, SAT}});
    set_limits(50, 50);
    use_loan_window();
    use_loan_period(LoanPeriod::season_end);
  }
};

std::unique_ptr<RULES> make_holland_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<HOLLAND_RULES>(rules_index, nation_index);
}
