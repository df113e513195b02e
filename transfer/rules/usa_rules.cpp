// The USA: four foreigners in a match squad, except in the all-star match; only
// competitive matches are checked.
#include "database/index_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

class USA_RULES : public RULES {
 public:
  USA_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    use_competitive_only();
    set_windows({{7, JAN, THU, 15, AUG, ANY}});
    use_loan_window();
  }

  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    RULES::get_squad_limits(fixture, limits);
    if (limits && fixture && !fixture_in(fixture, {&idx::AMERICAN_MLS_ALL_STARS})) limits->entries[2] = 4;
  }
};

std::unique_ptr<RULES> make_usa_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<USA_RULES>(rules_index, nation_index);
}
