// The Finnish league: every third booked match bans; serious offences a week on.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_finland_league";

class RB_FINLAND_LEAGUE final : public RULING_BODY {
 public:
  RB_FINLAND_LEAGUE() : RULING_BODY(0, 10, 7, idx::FINLAND, idx::EUROPE, 10, 11, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      // The count is of booked matches, not cards: two yellow cards in one match still add one,
      // and the 3rd, 6th and 9th such matches ban.
      add_cards(r->yellow_cards, 1);
      if (r->yellow_cards % 3 == 0) yellow = 1;
    }
    // A third booked match that also brings a dismissal gives 1 + 1 matches, and true makes red
    // the reason told.
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 3, dismissed(e) ? 1 : 0, true, today);
    pend_offence_ban(e, f, today.add_days(7));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Finnish league", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    // A count of 2 or 5 warns, as one more booked match makes 3 or 6.
    return warn((r.yellow_cards + 1) % 3 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_finland_league() { return new RB_FINLAND_LEAGUE; }
