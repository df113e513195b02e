/*
 * Sets one window from June to March, a squad limit and loans to the season's end for Croatia,
 * leaving every check to RULES.
 */
#include "transfer/rules/national_rules.h"

class CROATIA_RULES : public RULES {
 public:
  CROATIA_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{1, JUN, ANY, 30, MAR, ANY}});
    use_squad_limit(0, 4);
    use_loan_period(LoanPeriod::season_end);
  }
};

std::unique_ptr<RULES> make_croatia_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<CROATIA_RULES>(rules_index, nation_index);
}
