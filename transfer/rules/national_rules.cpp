/*
 * Turns a rules index into its nation's database index and into the rules object for that nation.
 * The two tables share one order, so an entry added or moved in one has to be added or moved in
 * the other. Index 0 is an empty slot in both, and each function rejects it before reading its
 * table.
 */
#include "transfer/rules/national_rules.h"

#include "database/index_globals.h"

int32_t national_rules_nation(int rules_index) {
  // Addresses are kept instead of values, so the static table still gives the current index if the
  // globals change after the first call.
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
  using Maker = std::unique_ptr<RULES> (*)(int, int32_t);
  static const Maker makers[RULES_COUNT] = {
      nullptr,
      make_argentina_rules, make_australia_rules, make_belgium_rules, make_brazil_rules, make_croatia_rules,
      make_denmark_rules,   make_england_rules,   make_finland_rules, make_france_rules, make_germany_rules,
      make_greece_rules,    make_holland_rules,   make_ireland_rules, make_italy_rules,  make_japan_rules,
      make_northern_ireland_rules, make_norway_rules, make_poland_rules, make_portugal_rules, make_russia_rules,
      make_scotland_rules,  make_spain_rules,     make_sweden_rules,  make_turkey_rules, make_usa_rules,
      make_wales_rules};
  // The test comes before the lookup because slot 0 is null and cannot be called.
  if (rules_index <= 0 || rules_index >= RULES_COUNT) return nullptr;
  return makers[rules_index](rules_index, nation_index);
}
