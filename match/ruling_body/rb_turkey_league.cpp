// The Turkish league: bookings in successive matches ban; otherwise every fourth booked match.
#include "match/ruling_body/bodies.h"

namespace {
// Bit 0 of rule_byte_a remembers that the last match brought a booking, so process_card also has
// to run for clean matches; yellow_cards holds the bookings that count towards four.
constexpr const char* kSource = "rb_turkey_league";

class RB_TURKEY_LEAGUE final : public RULING_BODY {
 public:
  RB_TURKEY_LEAGUE() : RULING_BODY(0, 37, 7, idx::TURKEY, idx::EUROPE, 37, 38, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e, true);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, reason = BAN_REASON_YELLOW, yellow_count = 4;
    if (!booked(e)) {
      r->rule_byte_a &= static_cast<uint8_t>(~1u);
    } else if (r->rule_byte_a & 1u) {
      yellow = 1;
      reason = BAN_REASON_SUCCESSIVE;
      yellow_count = 2;
      // The first booking of the pair was counted then and is taken back now, so a pair adds
      // nothing towards four: 2, 3, then 2 again.
      if (r->yellow_cards > 0) --r->yellow_cards;
      // With the bit cleared, a third booking in a row starts a new pair.
      r->rule_byte_a &= static_cast<uint8_t>(~1u);
    } else {
      r->rule_byte_a |= 1u;
      add_cards(r->yellow_cards, 1);
      if (r->yellow_cards % 4 == 0) yellow = 1;
    }
    // This exit must follow the update above, or a clean match would not break the run.
    if (!booked(e) && !dismissed(e)) return;
    issue_ban(e, f, yellow, reason, yellow_count, dismissed(e) ? 1 : 0, true, today);
    pend_offence_ban(e, f, today.add_days(7));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Turkish league", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards % 4 == 3, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_turkey_league() { return new RB_TURKEY_LEAGUE; }
