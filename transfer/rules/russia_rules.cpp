/*
 * Two buying windows a year, loans confined to them, and one squad limit for the first division;
 * RULES answers the rest.
 */
#include "database/index_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

class RUSSIA_RULES : public RULES {
 public:
  RUSSIA_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{15, DEC, ANY, 24, MAR, FRI}, {28, JUN, WED, 4, AUG, ANY}});
    use_loan_window();
    use_loan_period(LoanPeriod::three_months);
  }

  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    RULES::get_squad_limits(fixture, limits);
    // Must follow the base call, which sets every entry to RULES_NO_LIMIT and would wipe the 3.
    if (limits && fixture_in(fixture, {&idx::RUSSIAN_FIRST_DIVISION})) limits->entries[2] = 3;
  }
};

std::unique_ptr<RULES> make_russia_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<RUSSIA_RULES>(rules_index, nation_index);
}
