// Russia: four cards ban and the count starts again.
#include "match/ruling_body/bodies.h"

namespace {
// The record holds the cards not yet used up by a ban; process_card adds to them and takes four
// off for a ban, and next_booking_ban reads what is left.
constexpr const char* kSource = "rb_russia";

class RB_RUSSIA final : public RULING_BODY {
 public:
  RB_RUSSIA() : RULING_BODY(0, 39, 8, idx::RUSSIA, idx::EUROPE, 39, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    add_cards(r->yellow_cards, e.bookings);
    if (r->yellow_cards >= 4) {
      // Subtracting four, not clearing, carries a spare card over: 3 + 2 = 5 bans and leaves 1.
      r->yellow_cards = static_cast<uint8_t>(r->yellow_cards - 4);
      yellow = 1;
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 4, dismissed(e) ? 1 : 0, true, today);
    pend_offence_ban(e, f, next_weekday_after(today, 3));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    // From 3, a single card completes the four.
    return warn(r.yellow_cards == 3, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_russia() { return new RB_RUSSIA; }
