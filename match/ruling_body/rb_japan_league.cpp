// The Japanese league: every third card bans; a dismissal bans by its offence.
#include "match/ruling_body/bodies.h"

namespace {
// The running card total gives the yellow ban and the offence code the dismissal ban; issue_ban
// receives both, while next_booking_ban looks at the card total alone.
constexpr const char* kSource = "rb_japan_league";

class RB_JAPAN_LEAGUE final : public RULING_BODY {
 public:
  RB_JAPAN_LEAGUE() : RULING_BODY(0, 19, 10, idx::JAPAN, idx::ASIA, 19, 20, BODY_NONE) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      add_cards(r->yellow_cards, e.bookings);
      // The total is tested after the cards are added and is not reset: 2 + 1 = 3 bans, and so
      // does 5 + 1 = 6.
      if (r->yellow_cards % 3 == 0) yellow = 1;
    }
    int red = 0;
    if (dismissed(e)) {
      const int code = red_card_offence(e);
      // Codes -1 and 0 bring one match like 9; a code not listed brings none.
      red = code == -1 ? 1 : code == 9 || code == 0 ? 1 : code == 10 ? 2 : code == 11 ? 3 : code == 12 ? 4 : 0;
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 3, red, true, today);
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Japanese league", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn((r.yellow_cards + 1) % 3 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_japan_league() { return new RB_JAPAN_LEAGUE; }
