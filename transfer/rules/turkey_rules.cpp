// Turkey: six foreigners in the first division's squads and the cup, none in the second
// division's; the limit on signing them is the base's, with none below the first division.
#include "database/index_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

class TURKEY_RULES : public RULES {
 public:
  TURKEY_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{1, JUN, ANY, 31, JAN, ANY}});
    set_limits(6, 6);
    use_loan_window();
    use_loan_period(LoanPeriod::season_end);
  }

  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    RULES::get_squad_limits(fixture, limits);
    if (!limits || !fixture) return;
    if (fixture_in(fixture, {&idx::TURKISH_FIRST_DIVISION, &idx::TURKISH_CUP})) {
      limits->entries[2] = 6;
    } else if (fixture_in(fixture, {&idx::TURKISH_SECOND_DIVISION, &idx::TURKISH_SECOND_DIVISION_GROUP_1,
                                    &idx::TURKISH_SECOND_DIVISION_GROUP_2, &idx::TURKISH_SECOND_DIVISION_GROUP_3,
                                    &idx::TURKISH_SECOND_DIVISION_GROUP_4, &idx::TURKISH_SECOND_DIVISION_GROUP_5})) {
      limits->entries[2] = 0;
    } else if (fixture_in(fixture, {&idx::RESERVE})) {
      limits->entries[22] = 21;
      limits->entries[23] = 0;
      limits->age_rule_competition = idx::RESERVE;
    }
  }
};

std::unique_ptr<RULES> make_turkey_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<TURKEY_RULES>(rules_index, nation_index);
}
