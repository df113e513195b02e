// The United States: points by card, bans from 21.
#include "match/ruling_body/bodies.h"

namespace {
// Booking offences add points to the record, whose total decides the yellow card ban; a dismissal
// adds no points and reaches issue_ban as its own one-match length.
constexpr const char* kSource = "rb_usa";

class RB_USA final : public RULING_BODY {
 public:
  RB_USA() : RULING_BODY(0, 30, 10, idx::UNITED_STATES, idx::NORTH_AMERICA, 30, BODY_NONE, BODY_NONE) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, yellow_count = 0;
    if (booked(e)) {
      int points = r->points;
      for (int c = 0; c < e.bookings && c < 2; ++c) {
        const int code = yellow_offence(e, c);
        // Two bookings with codes 2 and 5 add 1 + 2 = 3 points.
        points += code <= 3 ? 1 : code <= 6 ? 2 : 4;
      }
      // Taking 11 off leaves at least 21, so once a player has reached 21 each further booked
      // match bans: 31 + 2 = 33 bans and leaves 22, and 22 + 1 = 23 bans again.
      if (points >= 32) {
        yellow = 1;
        yellow_count = 11;
        points -= 11;
      } else if (points >= 21) {
        yellow = 1;
        yellow_count = 21;
      }
      r->points = static_cast<uint16_t>(std::min(points, 65535));
    }
    issue_ban(e, f, yellow, BAN_REASON_POINTS, yellow_count, dismissed(e) ? 1 : 0, true, today);
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("United States", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.points == 20, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_usa() { return new RB_USA; }
