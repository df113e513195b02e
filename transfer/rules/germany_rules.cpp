// Germany: a loan between German clubs runs its full term.
#include "database/database.h"
#include "transfer/rules/national_rules.h"

// The class sets its values in the constructor and overrides a single check; the rest comes from
// RULES.
class GERMANY_RULES : public RULES {
 public:
  GERMANY_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{1, JUL, ANY, 15, JAN, ANY}});
    use_squad_limit(5, 3);
    use_loan_period(LoanPeriod::season_end);
  }

  int can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE*, int planning) override {
    // A planned end passes, and so does a person whose club is null or of another nation, since
    // governs is false for both.
    if (planning || !governs(club_of(person))) return 1;
    // The first sentence goes to the club holding the player, the second to the club that lent
    // him.
    write_end_loan_text(text, club, person,
                        "Players on loan from other {}<%s - Nationality>{} clubs cannot be sent back until the end of "
                        "the loan.",
                        "Players on loan to other {}<%s - Nationality>{} clubs cannot be recalled.", 2);
    return 0;
  }
};

std::unique_ptr<RULES> make_germany_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<GERMANY_RULES>(rules_index, nation_index);
}
