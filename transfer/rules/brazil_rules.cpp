// Brazil: a player who has played in a competition for another club may not play in it
// again this season.
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

// Adds the check on earlier appearances for another club ahead of the base eligibility rules;
// transfers and loans are left to RULES with the settings made here.
class BRAZIL_RULES : public RULES {
 public:
  BRAZIL_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    // The closing month comes before the opening month in the calendar, so the window runs across
    // New Year.
    set_windows({{11, DEC, THU, 8, NOV, SAT}});
    set_limits(3, 30);
    use_loan_period(LoanPeriod::three_months);
  }

  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) override {
    // Outside competitive fixtures, or without player data, he is eligible at once and the base
    // rules are not asked.
    if (!competitive_fixture(fixture) || !player_data_of(person)) return ELIGIBLE;
    if (other_club_entry(person, fixture)) return INELIGIBLE_PLAYED_FOR_OTHER_CLUB;
    return RULES::check_player_eligible(person, fixture);
  }
  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    RULES::get_squad_limits(fixture, limits);
    // Reserve fixtures keep the base value for this entry.
    if (limits && fixture && !is_key(fixture->comp_id, idx::RESERVE)) limits->entries[2] = 2;
  }
};

std::unique_ptr<RULES> make_brazil_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<BRAZIL_RULES>(rules_index, nation_index);
}
