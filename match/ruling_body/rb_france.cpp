// France: three booked matches within a player's last ten bring a ban from next Thursday.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_france";

class RB_FRANCE final : public RULING_BODY {
 public:
  RB_FRANCE() : RULING_BODY(0, 12, 5, idx::FRANCE, idx::EUROPE, 12, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    // Players without a card are needed too, because each match must move the window on even when
    // nothing happened.
    BODY_RECORD* r = rule_record(e, true);
    if (!r) return;
    const DATE today = current_date;
    // Bit 0 the oldest of the ten matches, bit 9 the newest.
    unsigned window = r->rule_byte_a | (r->rule_byte_b & 1u) << 8 | (r->rule_byte_c & 1u) << 9;
    // The shift drops the oldest match and leaves bit 9 clear for this one. A booking ten matches
    // ago, then at bit 0, no longer counts.
    window >>= 1;
    if (booked(e)) window |= 1u << 9;
    if (booked(e) && std::popcount(window) >= 3) {
      PENDING_BAN p{};
      // The empty ban is marked free and names no body; setting matches to 1 makes it a match ban,
      // with the index in the league slot.
      p.ban = empty_ban();
      p.ban.matches = 1;
      p.ban.bodies[BODY_KIND_LEAGUE] = index;
      p.ban.reason = BAN_REASON_YELLOW;
      p.ban.reason_count = 3;
      p.effective = next_weekday_after(today, 3);
      p.person = e.person;
      p.fixture = f;
      pending.push_back(p);
      // Clearing the window keeps the same three bookings from banning twice.
      window = 0;
    }
    r->rule_byte_a = static_cast<uint8_t>(window & 0xFF);
    // Bits 8 and 9 live in the lowest bit of two other bytes, whose upper seven bits must be kept.
    r->rule_byte_b = static_cast<uint8_t>((r->rule_byte_b & 0xFE) | ((window >> 8) & 1u));
    r->rule_byte_c = static_cast<uint8_t>((r->rule_byte_c & 0xFE) | ((window >> 9) & 1u));
    issue_ban(e, f, 0, BAN_REASON_YELLOW, 0, dismissed(e) ? 1 : 0, true, today);
    pend_offence_ban(e, f, next_weekday_after(today, 3));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    const unsigned window = r.rule_byte_a | (r.rule_byte_b & 1u) << 8 | (r.rule_byte_c & 1u) << 9;
    // Shifts first, as the next match will: bookings at bits 1 and 9 warn, but at bits 0 and 9
    // only one would remain.
    return warn(std::popcount(window >> 1) >= 2, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_france() { return new RB_FRANCE; }
