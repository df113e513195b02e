/*
 * Builds Sweden's rules object from constructor settings alone: trialists may play and a squad
 * limit applies, while the inherited methods answer every question.
 */
#include "transfer/rules/national_rules.h"

class SWEDEN_RULES : public RULES {
 public:
  SWEDEN_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_trialists_may_play(1);
    use_squad_limit(5, 3);
  }
};

std::unique_ptr<RULES> make_sweden_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<SWEDEN_RULES>(rules_index, nation_index);
}
