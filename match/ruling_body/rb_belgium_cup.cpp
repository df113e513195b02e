// The Belgian cup: every third booked match bans; serious offences from the next 15th.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_belgium_cup";

class RB_BELGIUM_CUP final : public RULING_BODY {
 public:
  // Kind 1 puts the body's own index, 5, in the cup slot of its bans; 4 is the league body beside
  // it.
  RB_BELGIUM_CUP() : RULING_BODY(1, 5, 5, idx::BELGIUM, idx::EUROPE, 4, 5, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      // Adds one for the match even when the player had two yellow cards, so a count of 2 becomes
      // 3 and bans.
      add_cards(r->yellow_cards, 1);
      if (r->yellow_cards % 3 == 0) yellow = 1;
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 3, dismissed(e) ? 1 : 0, false, today);
    // A match on the 3rd looks to the 15th of the same month, one on the 20th to the 15th of the
    // next.
    pend_offence_ban(e, f, next_day_of_month(today, 15));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Belgian cup", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn((r.yellow_cards + 1) % 3 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_belgium_cup() { return new RB_BELGIUM_CUP; }
