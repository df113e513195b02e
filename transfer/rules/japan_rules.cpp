// Japan: a club holds at most five players who are foreign in Japan.
#include "database/database.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_offer.h"

class JAPAN_RULES : public RULES {
 public:
  JAPAN_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    set_windows({{12, DEC, SUN, 4, MAY, ANY}, {30, MAY, SUN, 29, OCT, ANY}});
    use_squad_limit(2, 3);
  }

  // The most a club may hold, so reaching five blocks the next foreigner.
  static constexpr int kMostForeign = 5;

  int can_sign(const CLUB* buyer, const STAFF* person, const CLUB* seller, const DATE& date, int* reason,
               int32_t nationality) override {
    if (!find_open_window(date)) return refuse(reason, REASON_WINDOW_CLOSED);
    // Storage for counted_as, which returns a pointer to it when a nationality is given; it has to
    // outlive the check below.
    STAFF copy;
    if (is_foreign_at(counted_as(person, nationality, &copy), buyer) && foreigners(buyer) >= kMostForeign)
      return refuse(reason, REASON_FIVE_FOREIGNERS);
    return RULES::can_sign(buyer, person, seller, date, reason, nationality);
  }
  int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int* reason) override {
    if (!offer || !club) return RULES::can_buy(offer, club, date, reason);
    // The exchange players foreign at this club: they leave it when it is the buyer and join it
    // when it is the seller.
    int f = 0;
    for (const PART_EXCHANGE& x : offer->exchange_players)
      if (is_foreign_at(staff_at(x.person), club)) ++f;
    const bool person_foreign = is_foreign_at(staff_at(offer->person), club);
    if (offer->buying_club == club->id) {
      if (!find_open_window(date)) return refuse(reason, REASON_WINDOW_CLOSED);
      // A foreigner going the other way frees a place, so the limit is tested only when f is 0; a
      // club with five is then refused a sixth.
      if (person_foreign && f == 0 && foreigners(club) >= kMostForeign) return refuse(reason, REASON_FIVE_FOREIGNERS);
    } else if (!offer->exchange_players.empty()) {
      if (!find_open_window(date)) return refuse(reason, REASON_WINDOW_CLOSED);
      // The seller gains the exchange players and loses the person sold. Three foreigners in for
      // one out gives 2, so a club holding four is refused (6 > 5) and one holding three passes.
      const int incoming = f - (person_foreign ? 1 : 0);
      if (incoming > 0 && incoming + foreigners(club) > kMostForeign) return refuse(reason, REASON_FIVE_FOREIGNERS);
    }
    // The base check still follows, with the general foreign limit and the buyer's window.
    return RULES::can_buy(offer, club, date, reason);
  }

 private:
  // The clubs asked about are Japanese: foreign there is foreign in Japan.
  static int foreigners(const CLUB* club) { return count_foreign(club, false); }
};

std::unique_ptr<RULES> make_japan_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<JAPAN_RULES>(rules_index, nation_index);
}
