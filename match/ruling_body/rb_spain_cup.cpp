// The Spanish cup: every second booked match bans; serious offences from tomorrow.
#include "match/ruling_body/bodies.h"

namespace {
// Booked matches are counted in pairs for the one-match ban, and a dismissal is handled on top of
// that, through issue_ban and then pend_offence_ban.
constexpr const char* kSource = "rb_spain_cup";

class RB_SPAIN_CUP final : public RULING_BODY {
 public:
  RB_SPAIN_CUP() : RULING_BODY(1, 27, 10, idx::SPAIN, idx::EUROPE, 26, 27, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      // An odd old count means this match completes a pair: 1 to 2 bans, 2 to 3 does not.
      if (r->yellow_cards % 2 == 1) yellow = 1;
      add_cards(r->yellow_cards, 1);
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 2, dismissed(e) ? 1 : 0, false, today);
    // Without a dismissal no offence ban is left pending, whatever the bookings were.
    if (dismissed(e)) pend_offence_ban(e, f, today.add_days(1));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Spanish cup", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards % 2 == 1, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_spain_cup() { return new RB_SPAIN_CUP; }
