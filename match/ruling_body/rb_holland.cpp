// Holland: the third card and every card from the fifth ban.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_holland";

class RB_HOLLAND final : public RULING_BODY {
 public:
  RB_HOLLAND() : RULING_BODY(0, 15, 17, idx::HOLLAND, idx::EUROPE, 15, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, yellow_count = 0;
    // Each card is judged by itself, so two in a match can cost two matches: from 4 they make 5
    // and 6, and both ban. From 2 they make 3 and 4, and only the third bans.
    for (int c = 0; c < e.bookings; ++c) {
      add_cards(r->yellow_cards, 1);
      const int n = r->yellow_cards;
      if (n == 3 || n >= 5) {
        ++yellow;
        // Keeps the count at the last card that banned, which the reason then tells.
        yellow_count = n;
      }
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, dismissed(e) ? 1 : 0, true, today);
    // The offence ban waits for the first Thursday after today, while the direct ban above starts
    // today.
    pend_offence_ban(e, f, next_weekday_after(today, 3));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards == 2, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_holland() { return new RB_HOLLAND; }
