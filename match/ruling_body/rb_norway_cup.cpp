// The Norwegian cup: every booked match from the 2nd bans; a dismissal leaves the cards uncounted.
#include "match/ruling_body/bodies.h"

namespace {
// A dismissal and a booking take separate paths through process_card, each with its own issue_ban
// call, and the latter path alone moves the count that next_booking_ban reads.
constexpr const char* kSource = "rb_norway_cup";

class RB_NORWAY_CUP final : public RULING_BODY {
 public:
  RB_NORWAY_CUP() : RULING_BODY(1, 22, 10, idx::NORWAY, idx::EUROPE, 21, 22, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    if (dismissed(e)) {
      // Returning here keeps the count as it was: a player on 1 is still on 1 after the dismissal.
      issue_ban(e, f, 0, BAN_REASON_YELLOW, 0, 1, true, today);
      return;
    }
    add_cards(r->yellow_cards, 1);
    const int n = r->yellow_cards;
    // The first ban names two cards as its reason, each later one the single new card.
    if (n >= 2) issue_ban(e, f, 1, BAN_REASON_YELLOW, n == 2 ? 2 : 1, 0, false, today);
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Norwegian cup", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards == 1, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_norway_cup() { return new RB_NORWAY_CUP; }
