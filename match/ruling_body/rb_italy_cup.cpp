// The Italian cup: every second booked match bans.
#include "match/ruling_body/bodies.h"

namespace {
// Each booked match adds one to the record's yellow_cards however many cards it brought;
// process_card turns that count into a ban, and next_booking_ban reads it between matches.
constexpr const char* kSource = "rb_italy_cup";

class RB_ITALY_CUP final : public RULING_BODY {
 public:
  RB_ITALY_CUP() : RULING_BODY(1, 18, 8, idx::ITALY, idx::EUROPE, 17, 18, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      // The old count is tested before add_cards raises it: 1 becomes 2 and bans, 2 becomes 3 and
      // does not.
      if (r->yellow_cards % 2 == 1) yellow = 1;
      add_cards(r->yellow_cards, 1);
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 2, dismissed(e) ? 1 : 0, false, today);
    // A dismissal with offence code 9 or lower gets no pending ban.
    if (dismissed(e) && red_card_offence(e) > 9) pend_offence_ban(e, f, next_weekday_after(today, 3));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Italian cup", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards % 2 == 1, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_italy_cup() { return new RB_ITALY_CUP; }
