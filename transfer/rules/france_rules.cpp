// France: from mid-August to December a club may buy one player and sign one more on a
// free transfer, counted from the day before that window opens.
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news_item.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

// Two counters per club, purchases and free signings, are raised as transfers complete and cleared
// the day before window 1. Only in that window do can_sign and can_buy hold them to one each.
class FRANCE_RULES : public RULES {
 public:
  FRANCE_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    // The windows follow each other without a gap, from 30 May to 10 January. They are split so
    // that the middle one can be recognised by its index, which the checks and the news rely on.
    set_windows({{30, MAY, SUN, 15, AUG, THU}, {16, AUG, FRI, 20, DEC, FRI}, {21, DEC, SAT, 10, JAN, FRI}});
    use_loan_window();
    use_recall_window();
    use_loan_period(LoanPeriod::season_end);
  }

  static constexpr int kPurchases = 0, kFreeSignings = 1, kRestricted = 1;

  void daily_update(const DATE& date) override {
    // Both counters must start the restricted window at zero, or a summer purchase would block the
    // one allowed here.
    if (is_day_before_window(date, kRestricted)) reset_counters(true);
  }
  void transfer_completed(const TRANSFER_OFFER* offer) override {
    // The approach flag decides which counter rises, and can_buy reads the same flag, so the two
    // must stay in step.
    if (offer) bump_counter(club_at(offer->buying_club), offer->approach ? kFreeSignings : kPurchases);
  }
  int can_sign(const CLUB* buyer, const STAFF* person, const CLUB* seller, const DATE& date, int* reason,
               int32_t nationality) override {
    if (!find_open_window(date)) return refuse(reason, REASON_WINDOW_CLOSED);
    if (in_window(date, kRestricted)) {
      // No offer is at hand here, so a missing seller is what marks a free transfer.
      if (!seller && counter(buyer, kFreeSignings) > 0) return refuse(reason, REASON_ONE_FREE_SIGNING);
      if (seller && counter(buyer, kPurchases) > 0) return refuse(reason, REASON_ONE_PURCHASE);
    }
    return RULES::can_sign(buyer, person, seller, date, reason, nationality);
  }
  int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int* reason) override {
    if (!offer || !club) return RULES::can_buy(offer, club, date, reason);
    const bool buyer = offer->buying_club == club->id;
    // A seller who takes no players in exchange gains nobody and goes straight to the base rules.
    if (buyer || !offer->exchange_players.empty()) {
      if (!find_open_window(date)) return refuse(reason, REASON_WINDOW_CLOSED);
      if (in_window(date, kRestricted)) {
        if (buyer && offer->approach && counter(club, kFreeSignings) >= 1)
          return refuse(reason, REASON_ONE_FREE_SIGNING);
        if (buyer && !offer->approach && counter(club, kPurchases) + 1 > 1) return refuse(reason, REASON_ONE_PURCHASE);
        // Players taken in exchange count as purchases: with none made so far, one gives 0 + 1 and
        // passes, while two are refused.
        if (!buyer && counter(club, kPurchases) + static_cast<int>(offer->exchange_players.size()) > 1)
          return refuse(reason, REASON_ONE_PURCHASE);
      }
    }
    return RULES::can_buy(offer, club, date, reason);
  }
  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    RULES::get_squad_limits(fixture, limits);
    if (limits && fixture) limits->entries[5] = fixture_in(fixture, {&idx::FRENCH_NATIONAL}) ? 1 : 3;
  }
  void post_deadline_news(const WINDOW_BOUND* bound, int phase, int year) override {
    // The restricted window posts no news itself; the close of window 0 and the opening of window
    // 2 announce its start and end.
    if (bound && bound->window_number == kRestricted) return;
    RULES::post_deadline_news(bound, phase, year);
  }
  void format_deadline_news(const NEWS_ITEM* item, int full, COMP_TEXT* text) override {
    if (!item) return;
    // Indexed by phase, so the order must match the phase values 0 to 3.
    static const char* const first[4] = {
        "{}<%s - Nationality>{} clubs are allowed to buy just one player and sign another on a free transfer until "
        "December.",
        "Transfer restrictions come into force tomorrow for {}<%s - Nationality>{} clubs.",
        "Transfer restrictions come into force next week for {}<%s - Nationality>{} clubs.",
        "{}<%s - Nationality>{} clubs are now allowed to buy players again."};
    const int phase = item->get_param(1);
    const char* full_text = base_full_text(phase);
    // The opening of window 2 on 21 December ends the restrictions. Window 0 takes its text from
    // the table, and anything else keeps the base text.
    if (phase == DEADLINE_OPENS && item->get_param(2) == 2)
      full_text = "All transfer restrictions for {}<%s - Nationality>{} clubs have been lifted.";
    else if (phase >= 0 && phase <= 3 && item->get_param(2) == 0)
      full_text = first[phase];
    write_deadline_text(item, text, full_text, full, 2, true);
  }
};

std::unique_ptr<RULES> make_france_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<FRANCE_RULES>(rules_index, nation_index);
}
