// Argentina: every fifth card bans, counted card by card.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_argentina";

class RB_ARGENTINA final : public RULING_BODY {
 public:
  RB_ARGENTINA() : RULING_BODY(0, 3, 10, idx::ARGENTINA, idx::SOUTH_AMERICA, 3, BODY_NONE, 2) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    // A player sent off without a yellow card must skip this step, since a count of 0 or 5 would
    // pass the % 5 test and ban him for cards.
    if (booked(e)) {
      add_cards(r->yellow_cards, e.bookings);
      if (r->yellow_cards % 5 == 0) yellow = 1;
    }
    // With false, a match that earns both parts takes the yellow reason; a dismissal alone falls
    // back on the red one.
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 5, dismissed(e) ? 1 : 0, false, today);
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    // The record holds the count before the coming card: 4 warns because 5 % 5 is 0, while 5 does
    // not.
    return warn((r.yellow_cards + 1) % 5 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_argentina() { return new RB_ARGENTINA; }
