// The Swedish league: bans at the 3rd booked match and at every second one from the 5th.
#include "match/ruling_body/bodies.h"

namespace {
// The count of booked matches grows without a reset; process_card compares it with the ban steps
// before adding the match, and next_booking_ban makes the same comparison between matches.
constexpr const char* kSource = "rb_sweden_league";

class RB_SWEDEN_LEAGUE final : public RULING_BODY {
 public:
  RB_SWEDEN_LEAGUE() : RULING_BODY(0, 28, 12, idx::SWEDEN, idx::EUROPE, 28, 29, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, yellow_count = 0;
    if (booked(e)) {
      const int old = r->yellow_cards;
      // old leaves this match out: 2 is the 3rd booking, 4 the 5th and 6 the 7th. A count of 0 is
      // even but must not ban.
      if (old == 2 || (old >= 4 && old % 2 == 0)) {
        yellow = 1;
        yellow_count = old == 2 ? 3 : 2;
      }
      add_cards(r->yellow_cards, 1);
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, dismissed(e) ? 1 : 0, false, today);
    pend_offence_ban(e, f, today.add_days(1));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Swedish league", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    // Nonzero and even covers 2, 4, 6 and so on, the same set as in process_card.
    return warn(r.yellow_cards != 0 && r.yellow_cards % 2 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_sweden_league() { return new RB_SWEDEN_LEAGUE; }
