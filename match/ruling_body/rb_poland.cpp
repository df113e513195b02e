// Poland: the 4th card bans for 1, the 7th for 2 and every second card from the 10th for 3.
#include "match/ruling_body/bodies.h"

namespace {
// Cards are counted one by one against a rising scale of bans, and the total stays in the record,
// where next_booking_ban tests whether the next card would reach a step.
constexpr const char* kSource = "rb_poland";

class RB_POLAND final : public RULING_BODY {
 public:
  RB_POLAND() : RULING_BODY(0, 31, 10, idx::POLAND, idx::EUROPE, 31, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, yellow_count = 0;
    // Stepping card by card keeps a second booking from jumping a threshold: from 3, two bookings
    // pass through 4 and still ban, though the total ends at 5.
    for (int c = 0; c < e.bookings; ++c) {
      add_cards(r->yellow_cards, 1);
      const int n = r->yellow_cards;
      const int m = n == 4 ? 1 : n == 7 ? 2 : n >= 10 && n % 2 == 0 ? 3 : 0;
      if (m) {
        yellow += m;
        yellow_count = n;
      }
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, dismissed(e) ? 1 : 0, true, today);
    pend_offence_ban(e, f, next_weekday_after(today, 3));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    const int c = r.yellow_cards;
    // c is the count before the next card, so 9 warns of the 10th and 11 of the 12th.
    return warn(c == 3 || c == 6 || c == 9 || (c >= 10 && c % 2 == 1), m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_poland() { return new RB_POLAND; }
