// Croatia: every third card bans.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_croatia";

class RB_CROATIA final : public RULING_BODY {
 public:
  RB_CROATIA() : RULING_BODY(0, 33, 10, idx::CROATIA, idx::EUROPE, 33, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, yellow_count = 0;
    // Testing after each card catches a third card that is the first of two in a match: from 2,
    // the cards make 3 and 4, giving one match with a reason count of 3.
    for (int c = 0; c < e.bookings; ++c) {
      add_cards(r->yellow_cards, 1);
      if (r->yellow_cards % 3 == 0) {
        ++yellow;
        yellow_count = r->yellow_cards;
      }
    }
    // With true, a match that earns both parts gives the red reason to the summed ban.
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, dismissed(e) ? 1 : 0, true, today);
    // Weekday 3 is Thursday, and the search starts after today, so a match on a Thursday looks to
    // the one a week later.
    pend_offence_ban(e, f, next_weekday_after(today, 3));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn((r.yellow_cards + 1) % 3 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_croatia() { return new RB_CROATIA; }
