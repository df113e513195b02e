/*
 * Gives Denmark a squad limit of its own and leaves everything else, transfer windows included, to
 * RULES.
 */
#include "transfer/rules/national_rules.h"

class DENMARK_RULES : public RULES {
 public:
  DENMARK_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    use_squad_limit(5, 3);
  }
};

std::unique_ptr<RULES> make_denmark_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<DENMARK_RULES>(rules_index, nation_index);
}
