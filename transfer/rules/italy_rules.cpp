// Italy: two transfer windows and a free-transfer window; Serie C clubs hold at most four
// borrowed players; loans end only in the transfer windows or, planned, in June.
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/staff_contract.h"
#include "news/news_item.h"
#include "state/game_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

class ITALY_RULES : public RULES {
 public:
  ITALY_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    // The order matters: 0 and 1 are the transfer windows and 2 is the free-transfer window, which
    // covers both of them. So find_open_window succeeds whenever window 2 is open, and the
    // narrower question needs in_transfer_window.
    set_windows({{1, JUL, ANY, 27, OCT, FRI}, {2, JAN, ANY, 31, JAN, ANY}, {1, JUL, ANY, 30, APR, ANY}});
  }

  // Position in the constructor's list, and also the window number that deadline news carries.
  static constexpr int kFreeWindow = 2;

  int can_sign(const CLUB* buyer, const STAFF* person, const CLUB* seller, const DATE& date, int* reason,
               int32_t nationality) override {
    if (!find_open_window(date)) return refuse(reason, REASON_WINDOW_CLOSED);
    // Between the transfer windows, say on 10 December, a player still tied to a seller is refused
    // unless he leaves free; one without a seller goes on to the base check.
    if (!in_transfer_window(date) && seller && !leaves_free(person)) return refuse(reason, REASON_WINDOW_CLOSED);
    return RULES::can_sign(buyer, person, seller, date, reason, nationality);
  }
  int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int* reason) override {
    // Without both an offer and a club there are no sides to tell apart, and the base check
    // answers 1.
    if (!offer || !club) return RULES::can_buy(offer, club, date, reason);
    const bool buyer = offer->buying_club == club->id;
    // A club that sells without taking players in exchange adds nobody, so the windows do not hold
    // it back.
    if (buyer || !offer->exchange_players.empty()) {
      if (!find_open_window(date)) return refuse(reason, REASON_WINDOW_CLOSED);
      // In the free-transfer window alone only an approach for a free player may be made.
      if (!in_transfer_window(date) && in_window(date, kFreeWindow) && !(buyer && offer->approach))
        return refuse(reason, REASON_WINDOW_CLOSED);
    }
    return RULES::can_buy(offer, club, date, reason);
  }
  int can_loan(const CLUB* club, const STAFF*, char* text, int* reason) override {
    // No date is passed in, so the loan is judged by today's date.
    if (!in_transfer_window(current_date)) {
      write_nationality_text(text, "The deadline for loans to {}<%s - Nationality>{} clubs has passed.", 2);
      return refuse(reason, REASON_WINDOW_CLOSED);
    }
    // The count is taken before the new loan, so four already borrowed refuses the fifth.
    if (club && in_serie_c(club->division) && count_loaned_in(club) >= 4) {
      write_club_text(text, "{}<%s - Club>{} are not allowed to loan more than four players at any one time.", club);
      return refuse(reason, REASON_FOUR_ON_LOAN);
    }
    return 1;
  }
  int can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE* date, int planning) override {
    const DATE on = date ? *date : current_date;
    // June lies outside both transfer windows, so on 10 June a planned end passes and an unplanned
    // one is refused.
    if ((planning && on.get_month() == rules_cal::JUN) || in_transfer_window(on)) return 1;
    write_deadline_recall_text(text, club, person);
    return 0;
  }
  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    // This must run first, because the base call resets every entry and would wipe the value set
    // below.
    RULES::get_squad_limits(fixture, limits);
    if (!limits || !fixture) return;
    limits->entries[5] = fixture_in(fixture, {&idx::ITALIAN_SERIE_B}) ? 2 : in_serie_c(fixture->comp_id) ? 1 : 3;
  }
  void post_deadline_news(const WINDOW_BOUND* bound, int phase, int year) override {
    // The free window opens on 1 July together with window 0, whose own news already tells of it.
    if (bound && phase == DEADLINE_OPENS && bound->window_number == kFreeWindow) return;
    RULES::post_deadline_news(bound, phase, year);
  }
  void format_deadline_news(const NEWS_ITEM* item, int full, COMP_TEXT* text) override {
    if (!item) return;
    // The parameter positions are those RULES::post_deadline_news writes: 1 holds the phase and 2
    // the window number.
    const int phase = item->get_param(1);
    const bool free_window = item->get_param(2) == kFreeWindow;
    const char* full_text = base_full_text(phase);
    if (free_window && phase == DEADLINE_PASSED)
      full_text = "The free transfer deadline for {}<%s - Nationality>{} clubs has passed.";
    else if (free_window && phase == DEADLINE_TODAY)
      full_text = "The free transfer deadline for {}<%s - Nationality>{} clubs is today.";
    else if (free_window && phase == DEADLINE_NEXT_WEEK)
      full_text = "The free transfer deadline for {}<%s - Nationality>{} clubs is next week.";
    // Unlike the base version, this passes true for the link, so the nationality word leads to the
    // national team.
    write_deadline_text(item, text, full_text, full, 2, true);
  }

 private:
  bool in_transfer_window(const DATE& date) const { return in_window(date, 0) || in_window(date, 1); }
  static bool leaves_free(const STAFF* person) {
    // Until contracts run nobody counts as leaving free, and neither does a person without a main
    // contract.
    const STAFF_CONTRACT* c = person && contracts_running() ? main_contract_of(person) : nullptr;
    return c && c->bosman;
  }
  // Serie C1 (both groups) and C2 (all three).
  static bool in_serie_c(int32_t comp) {
    // The table holds addresses, so the competition indexes are read at the time of the call.
    for (const int32_t* c : {&idx::ITALIAN_SERIE_C1_A, &idx::ITALIAN_SERIE_C1_B, &idx::ITALIAN_SERIE_C2_A,
                             &idx::ITALIAN_SERIE_C2_B, &idx::ITALIAN_SERIE_C2_C})
      if (is_key(comp, *c)) return true;
    return false;
  }
};

std::unique_ptr<RULES> make_italy_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<ITALY_RULES>(rules_index, nation_index);
}
