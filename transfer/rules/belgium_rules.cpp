// Belgium: June is open to every move; from July to December a club buys from a Belgian
// club only of a stronger division, and from January to March only first-division clubs
// buy, and then not from Belgian clubs.
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news_item.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

// The season's three periods are told apart by the order of tests in can_sign, which can_buy also
// uses for a buyer and for a seller taking players in exchange. The news methods follow the same
// window numbers.
class BELGIUM_RULES : public RULES {
 public:
  BELGIUM_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    // All three windows open on 1 June and differ only in their close, so a day in June lies in
    // each of them and a day in October in the last two.
    set_windows({{1, JUN, ANY, 30, JUN, ANY}, {1, JUN, ANY, 31, DEC, ANY}, {1, JUN, ANY, 31, MAR, ANY}});
    set_limits(RULES_NO_LIMIT, RULES_NO_LIMIT);
    // An age rule of a second kind; the squad checks read only the first.
    use_squad_limit(6, 21);
    use_loan_period(LoanPeriod::season_end);
  }

  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    RULES::get_squad_limits(fixture, limits);
    // Set after the base call, so that the base cannot overwrite it.
    if (limits && fixture) limits->entries[8] = 2;
  }
  int can_sign(const CLUB* buyer, const STAFF* person, const CLUB* seller, const DATE& date, int* reason,
               int32_t nationality) override {
    if (!find_open_window(date)) return refuse(reason, REASON_WINDOW_CLOSED);
    const auto base = [&] { return RULES::can_sign(buyer, person, seller, date, reason, nationality); };
    // The shortest window has to be tested first: June also lies in window 1, whose limits on
    // Belgian sellers would otherwise apply.
    if (in_window(date, 0)) return base();
    // A player without a club counts as coming from abroad. A missing buyer does too, so past this
    // test both pointers can be read.
    const bool foreign_seller = !seller || !buyer || seller->nation != buyer->nation;
    if (in_window(date, 1)) {
      // Foreign sellers, first-division sellers and buyers without a division need no comparison
      // of divisions.
      if (foreign_seller || is_key(seller->division, idx::BELGIAN_FIRST_DIVISION) || buyer->division < 0) return base();
      const COMP_RECORD* from = division_of(seller);
      const COMP_RECORD* to = division_of(buyer);
      if (!from) return refuse(reason, REASON_WINDOW_CLOSED);
      // The seller's division must have the strictly higher reputation: two clubs of one lower
      // division are refused, as is a buyer whose division has no record.
      if (to && from->reputation > to->reputation) return base();
      return refuse(reason, REASON_WINDOW_CLOSED);
    }
    // Reached only from January to March, since the earlier windows have returned by now.
    if (buyer && is_key(buyer->division, idx::BELGIAN_FIRST_DIVISION) && foreign_seller) return base();
    return refuse(reason, REASON_WINDOW_CLOSED);
  }
  int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int* reason) override {
    if (!offer || !club) return RULES::can_buy(offer, club, date, reason);
    const STAFF* person = staff_at(offer->person);
    if (offer->buying_club == club->id) return can_sign(club, person, person_club(person), date, reason, -1);
    if (offer->exchange_players.empty()) return RULES::can_buy(offer, club, date, reason);
    // For a club taking players in exchange the roles turn round: the buying club stands as the
    // seller.
    return can_sign(club, person, club_at(offer->buying_club), date, reason, -1);
  }
  void post_deadline_news(const WINDOW_BOUND* bound, int phase, int year) override {
    // The windows open on the same day, so only window 0 announces it; otherwise the same opening
    // would be posted three times.
    if (bound && phase == DEADLINE_OPENS && bound->window_number != 0) return;
    RULES::post_deadline_news(bound, phase, year);
  }
  void format_deadline_news(const NEWS_ITEM* item, int full, COMP_TEXT* text) override {
    if (!item) return;
    const int phase = item->get_param(1), window = item->get_param(2);
    // The close of window 0 ends June's freedom, and the close of window 1 ends trade between
    // Belgian clubs. Window 2 and all openings use the base text.
    if (window == 0 && phase == DEADLINE_PASSED) {
      write_deadline_text(item, text,
                          "{}<%s - Nationality 1>{} clubs now can not buy players from lower league {}<%s - "
                          "Nationality 2>{} clubs.",
                          full, 2, false, 2);
    } else if (window == 0 && phase == DEADLINE_TODAY) {
      write_deadline_text(item, text, "Today is the last day for lower league {}<%s - Nationality>{} transfers.", full,
                          14, false);
    } else if (window == 0 && phase == DEADLINE_NEXT_WEEK) {
      write_deadline_text(item, text,
                          "The deadline for lower league {}<%s - Nationality>{} transfers is next week.", full, 14,
                          false);
    } else if (window == 1 && phase == DEADLINE_PASSED) {
      write_deadline_text(item, text, "No more transfers between {}<%s - Nationality>{} clubs are allowed.", full, 2,
                          false);
    } else if (window == 1 && phase == DEADLINE_TODAY) {
      write_deadline_text(item, text, "The deadlines for transfers between {}<%s - Nationality>{} clubs is today.",
                          full, 2, false);
    } else {
      RULES::format_deadline_news(item, full, text);
    }
  }
};

std::unique_ptr<RULES> make_belgium_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<BELGIUM_RULES>(rules_index, nation_index);
}
