/*
 * Sets Australia's transfer rules entirely through its constructor: one window from June to April,
 * its limits, and loans to the season's end. The checks themselves are those of RULES.
 */
#include "transfer/rules/national_rules.h"

class AUSTRALIA_RULES : public RULES {
 public:
  AUSTRALIA_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{11, JUN, SUN, 17, APR, ANY}});
    set_limits(6, 30);
    use_squad_limit(2, 3);
    use_loan_period(LoanPeriod::season_end);
  }
};

std::unique_ptr<RULES> make_australia_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<AUSTRALIA_RULES>(rules_index, nation_index);
}
