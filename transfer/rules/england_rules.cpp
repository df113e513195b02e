// England: a club takes at most five players on loan in a season (counted from 20 June)
// and holds at most two at once; Premier Division clubs do not lend to one another; the
// cups are cup-tied.
#include "database/database.h"
#include "database/index_globals.h"
#include "state/game_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_offer.h"

// Counter 0 holds the loans a club has taken this season: loan_completed raises it, daily_update
// clears it and can_loan reads it. Players held at once are counted afresh by count_loaned_in.
class ENGLAND_RULES : public RULES {
 public:
  ENGLAND_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{2, JUN, TUE, 26, MAR, FRI}});
    use_squad_limit(5, 3);
  }

  // 20 June and 19 June in a common year.
  static constexpr int kSeasonDay = 170, kLastYoungLoanDay = 169;

  void daily_update(const DATE& date) override {
    if (date.get_day_of_year() == kSeasonDay) reset_counters(false);
  }
  void loan_completed(const TRANSFER_OFFER* offer) override {
    if (offer) bump_counter(club_at(offer->buying_club), 0);
  }
  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) override {
    return cup_tied_check(person, fixture, {&idx::ENGLISH_FA_CUP, &idx::ENGLISH_LEAGUE_CUP});
  }
  int can_loan(const CLUB* club, const STAFF* person, char* text, int* reason) override {
    const CLUB* from = person_club(person);
    // A player without a club passes here, before any loan limit or window is looked at.
    if (!from) return 1;
    if (same_division(from, club) && is_key(club->division, idx::ENGLISH_PREMIER_DIVISION)) {
      write_comp_text(text, "Players may not be loaned between clubs in the {}<%s - Competition>{}.",
                      division_of(club));
      return refuse(reason, REASON_LOAN_SAME_DIVISION);
    }
    // The loan asked for is not yet counted, so five completed loans refuse the sixth.
    if (counter(club, 0) >= 5) {
      write_club_text(text, "{}<%s - Club>{} are not allowed to loan more than five players in a season.", club);
      return refuse(reason, REASON_FIVE_LOANS);
    }
    if (count_loaned_in(club) >= 2) {
      write_club_text(text, "{}<%s - Club>{} are not allowed to loan more than two players at any one time.", club);
      return refuse(reason, REASON_TWO_ON_LOAN);
    }
    // The window comes last, so a club over a limit is told of that limit even when the window is
    // closed.
    return refuse_loan_out_of_window(text, reason);
  }
  void get_loan_period(const CLUB* club, const CLUB* other, int* em, int* ey, int* lm, int* ly,
                       const STAFF* person) override {
    // A player of 23 gets the base period on day 200 but the short one on day 100; from 24 on, or
    // with no player given, it is the short one.
    if (current_date.get_day_of_year() > kLastYoungLoanDay && person && person->age < 24) {
      RULES::get_loan_period(club, other, em, ey, lm, ly, person);
      return;
    }
    short_loan_period(em, ey, lm, ly);
  }
};

std::unique_ptr<RULES> make_england_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<ENGLAND_RULES>(rules_index, nation_index);
}
