// The Japanese cup: every second card bans; a second yellow card brings no dismissal ban.
#include "match/ruling_body/bodies.h"

namespace {
// Yellow cards and dismissals are judged apart, the first by the running card count and the second
// by offence code, and both lengths go to issue_ban in one call.
constexpr const char* kSource = "rb_japan_cup";

class RB_JAPAN_CUP final : public RULING_BODY {
 public:
  RB_JAPAN_CUP() : RULING_BODY(1, 20, 10, idx::JAPAN, idx::ASIA, 19, 20, BODY_NONE) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      // Cards are added, not matches, so two bookings in one match take the count from 0 to 2 and
      // ban at once.
      add_cards(r->yellow_cards, e.bookings);
      if (r->yellow_cards % 2 == 0) yellow = 1;
    }
    int red = 0;
    if (dismissed(e)) {
      const int code = red_card_offence(e);
      // Codes outside 9 to 12 give a length of 0.
      red = code == 9 ? 1 : code == 10 ? 2 : code == 11 ? 3 : code == 12 ? 4 : 0;
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 2, red, true, today);
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Japanese cup", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards % 2 == 1, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_japan_cup() { return new RB_JAPAN_CUP; }
