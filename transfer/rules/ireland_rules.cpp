// Ireland: a club takes at most five players on loan in a season, never from a club of its
// own division; the cups are cup-tied.
#include "database/database.h"
#include "database/index_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_offer.h"

class IRELAND_RULES : public RULES {
 public:
  IRELAND_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{10, MAY, ANY, 31, JAN, ANY}});
    use_recall_window();
    use_loan_period(LoanPeriod::season_end);
  }

  // The loans of a season are counted afresh from the day before the window opens, as
  // the other counting nations do.
  void daily_update(const DATE& date) override {
    if (is_day_before_window(date, 0)) reset_counters(false);
  }
  void loan_completed(const TRANSFER_OFFER* offer) override {
    if (offer) bump_counter(club_at(offer->buying_club), 0);
  }
  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) override {
    return cup_tied_check(person, fixture,
                          {&idx::IRISH_LEAGUE_CUP, &idx::IRISH_SENIOR_CHALLENGE_CUP, &idx::IRISH_SUPER_CUP});
  }
  int can_loan(const CLUB* club, const STAFF* person, char* text, int* reason) override {
    if (counter(club, 0) >= 5) {
      write_club_text(text, "{}<%s - Club>{} are not allowed to loan more than five players in a season.", club);
      return refuse(reason, REASON_FIVE_LOANS);
    }
    const CLUB* from = person_club(person);
    if (!from) return 1;
    if (same_division(from, club)) {
      write_nation_text(text, "Players may not be loaned between clubs in the same division in {}<%s - Nation>{}.");
      return refuse(reason, REASON_LOAN_SAME_DIVISION);
    }
    return 1;
  }
};

std::unique_ptr<RULES> make_ireland_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<IRELAND_RULES>(rules_index, nation_index);
}
