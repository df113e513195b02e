/*
 * Builds the Welsh rules object from constructor settings alone, one window and season-end loans,
 * with the inherited methods giving the answers.
 */
#include "transfer/rules/national_rules.h"

class WALES_RULES : public RULES {
 public:
  WALES_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{7, MAY, MON, 20, MAR, ANY}});
    use_loan_period(LoanPeriod::season_end);
  }
};

std::unique_ptr<RULES> make_wales_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<WALES_RULES>(rules_index, nation_index);
}
