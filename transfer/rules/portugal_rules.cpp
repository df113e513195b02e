// Portugal: a club holds at most six (Premier Division), five (Second Division) or four
// players who are foreign and without EU standing; the lower divisions have a window of
// their own from June to March.
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

class PORTUGAL_RULES : public RULES {
 public:
  PORTUGAL_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    // Positions count: windows 0 to 2 serve every club, while window 3 is the lower divisions' and
    // spans the new year.
    set_windows({{1, JUN, ANY, 15, SEP, ANY},
                 {1, DEC, ANY, 15, JAN, ANY},
                 {1, MAR, ANY, 15, MAR, ANY},
                 {1, JUN, ANY, 31, MAR, ANY}});
  }

  int can_sign(const CLUB* buyer, const STAFF* person, const CLUB* seller, const DATE& date, int* reason,
               int32_t nationality) override {
    // This has to come before the base check, which accepts any open window and so would let an
    // upper-division club use window 3.
    if (!window_open_for(buyer, date)) return refuse(reason, REASON_WINDOW_CLOSED);
    STAFF copy;
    // The newcomer is not yet in the count, so a Premier Division club already holding six is
    // refused a seventh.
    if (outsider(counted_as(person, nationality, &copy), buyer) && count_foreign(buyer, true) >= limit_of(buyer))
      return refuse(reason, REASON_NON_EU_LIMIT);
    return RULES::can_sign(buyer, person, seller, date, reason, nationality);
  }
  int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int* reason) override {
    if (!offer || !club) return RULES::can_buy(offer, club, date, reason);
    const CLUB* buyer = club_at(offer->buying_club);
    // Outsiders among the exchange players, who leave the club if it is buying and join it if it
    // is selling.
    int n = 0;
    for (const PART_EXCHANGE& x : offer->exchange_players)
      if (outsider(staff_at(x.person), club)) ++n;
    const bool person_outsider = outsider(staff_at(offer->person), club);
    if (buyer == club) {
      if (!window_open_for(buyer, date)) return refuse(reason, REASON_WINDOW_CLOSED);
      // The buyer's gain is 1 - n, so one outsider going the other way cancels it. With none, a
      // Second Division club holding five reaches 1 + 5 > 5 and is refused.
      if (person_outsider && 1 - n > 0 && 1 - n + count_foreign(club, true) > limit_of(club))
        return refuse(reason, REASON_NON_EU_LIMIT);
    } else if (!offer->exchange_players.empty()) {
      // The selling side takes in the exchange players and gives up the person, so two outsiders
      // for one count as one.
      const int incoming = n - (person_outsider ? 1 : 0);
      if (incoming > 0 && incoming + count_foreign(club, true) > limit_of(buyer))
        return refuse(reason, REASON_NON_EU_LIMIT);
    }
    return RULES::can_buy(offer, club, date, reason);
  }
  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) override {
    // The base call clears every entry, so the value for entry 3 has to be written after it.
    RULES::get_squad_limits(fixture, limits);
    if (!limits || !fixture) return;
    const bool second_b =
        fixture_in(fixture, {&idx::PORTUGUESE_SECOND_DIVISION_B, &idx::PORTUGUESE_SECOND_DIVISION_B_NORTH,
                             &idx::PORTUGUESE_SECOND_DIVISION_B_CENTRAL, &idx::PORTUGUESE_SECOND_DIVISION_B_SOUTH});
    limits->entries[3] = second_b ? 3 : 4;
  }

 private:
  // A null club is not upper, so window_open_for lets it use window 3 as well.
  static bool upper_division(const CLUB* club) {
    return club && (is_key(club->division, idx::PORTUGUESE_PREMIER_DIVISION) ||
                    is_key(club->division, idx::PORTUGUESE_SECOND_DIVISION));
  }
  // A null club and every other division fall through to four.
  static int limit_of(const CLUB* club) {
    if (club && is_key(club->division, idx::PORTUGUESE_PREMIER_DIVISION)) return 6;
    if (club && is_key(club->division, idx::PORTUGUESE_SECOND_DIVISION)) return 5;
    return 4;
  }
  // The lower divisions' own window serves only their clubs.
  bool window_open_for(const CLUB* club, const DATE& date) const {
    // On 10 October the first three windows are closed, so a Premier Division club gets false
    // while a club of a lower division gets true through window 3.
    return in_window(date, 0) || in_window(date, 1) || in_window(date, 2) ||
           (!upper_division(club) && in_window(date, 3));
  }
  // These are the same two tests count_foreign makes when asked for non-EU players, so the
  // newcomer and the squad are measured alike.
  static bool outsider(const STAFF* person, const CLUB* club) {
    return is_foreign_at(person, club) && !counts_as_eu_player_in(person, nation_of(club));
  }
};

std::unique_ptr<RULES> make_portugal_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<PORTUGAL_RULES>(rules_index, nation_index);
}
