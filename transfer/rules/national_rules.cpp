#include "database/index_globals.h"
#include "transfer/rules/rules.h"

int32_t national_rules_nation(int rules_index) {
  static const int32_t* const nations[RULES_COUNT] = {
      nullptr,          &idx::ARGENTINA, &idx::AUSTRALIA, &idx::BELGIUM,  &idx::BRAZIL,
      &idx::CROATIA,    &idx::DENMARK,   &idx::ENGLAND,   &idx::FINLAND,  &idx::FRANCE,
      &idx::GERMANY,    &idx::GREECE,    &idx::HOLLAND,   &idx::REPUBLIC_OF_IRELAND,
      &idx::ITALY,      &idx::JAPAN,     &idx::NORTHERN_IRELAND,          &idx::NORWAY,
      &idx::POLAND,     &idx::PORTUGAL,  &idx::RUSSIA,    &idx::SCOTLAND, &idx::SPAIN,
      &idx::SWEDEN,     &idx::TURKEY,    &idx::UNITED_STATES,             &idx::WALES};
  return rules_index > 0 && rules_index < RULES_COUNT ? *nations[rules_index] : -1;
}

std::unique_ptr<RULES> make_national_rules(int rules_index, int32_t nation_index) {
  if (rules_index <= 0 || rules_index >= RULES_COUNT) return nullptr;
  return std::make_unique<RULES>(rules_index, nation_index, -1);
}
