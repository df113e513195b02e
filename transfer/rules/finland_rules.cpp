// Finland: computer clubs borrow only between April and October; a loan cannot be ended
// between the end of the window in August and 15 November; trialists may play.
#include "database/club_names.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/rules/national_rules.h"

class FINLAND_RULES : public RULES {
 public:
  FINLAND_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{16, NOV, ANY, 15, AUG, ANY}});
    set_trialists_may_play(1);
  }

  int can_loan(const CLUB* club, const STAFF*, char* text, int* reason) override {
    if (!refuse_loan_out_of_window(text, reason)) return 0;
    if (!club || is_human_managed_club(club, 1, 1, nullptr, nullptr)) return 1;
    // A computer club borrows only from April to October, refused without a reason.
    const int day = current_date.get_day_of_year();
    if (day >= 90 && day <= 300) return 1;
    return refuse(reason, 0);
  }
  int can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE* date, int) override {
    using namespace rules_cal;
    const DATE on = date ? *date : current_date;
    const DATE from(18, AUG, on.get_year(), -1), to(15, NOV, on.get_year(), -1);
    if (!on.is_after(from) || !on.is_before(to)) return 1;
    if (text)
      format_text(text, RULES_TEXT_SIZE,
                  holds_him(club, person) ? "This player cannot be sent back until 15th November"
                                          : "This player cannot be recalled until 15th November");
    return 0;
  }
};

std::unique_ptr<RULES> make_finland_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<FINLAND_RULES>(rules_index, nation_index);
}
