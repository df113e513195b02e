// The Brazilian national body: every third card bans and the count starts again; a dismissal leaves the cards uncounted.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_brazil_national";

class RB_BRAZIL_NATIONAL final : public RULING_BODY {
 public:
  RB_BRAZIL_NATIONAL() : RULING_BODY(0, 6, 5, idx::BRAZIL, idx::SOUTH_AMERICA, 6, 7, 2) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    // This branch returns before the yellow cards are added, so a booking in the same match is
    // lost to the count.
    if (dismissed(e)) {
      const int before = r->dismissals;
      add_cards(r->dismissals, 1);
      issue_ban(e, f, 0, BAN_REASON_YELLOW, 0, 1, true, today);
      // The test uses the number of dismissals before this one: the first brings just the direct
      // one-match ban, and from the second an offence ban is also pended for seven days later.
      if (before >= 1 && before <= 254) pend_offence_ban(e, f, today.add_days(7));
      return;
    }
    add_cards(r->yellow_cards, e.bookings);
    if (r->yellow_cards % 3 != 0) return;
    // Taking off the three cards that were punished restarts the cycle: 2 and one more make 3,
    // which bans and leaves 0.
    r->yellow_cards = static_cast<uint8_t>(r->yellow_cards - 3);
    issue_ban(e, f, 1, BAN_REASON_YELLOW, 3, 0, false, today);
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Brazilian national", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn((r.yellow_cards + 1) % 3 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_brazil_national() { return new RB_BRAZIL_NATIONAL; }
