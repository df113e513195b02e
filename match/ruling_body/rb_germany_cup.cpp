// The German cup: every fifth booked match bans; a straight red card bans in both German bodies.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_germany_cup";

class RB_GERMANY_CUP final : public RULING_BODY {
 public:
  RB_GERMANY_CUP() : RULING_BODY(1, 14, 10, idx::GERMANY, idx::EUROPE, 13, 14, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      // One is added per booked match, so the 5th, 10th and 15th ban however many yellow cards
      // each held.
      add_cards(r->yellow_cards, 1);
      if (r->yellow_cards % 5 == 0) yellow = 1;
    }
    // A player booked once and then shown a red card is not a straight red here, so his ban stays
    // with the cup.
    const bool straight_red = dismissed(e) && !booked(e);
    // A straight red names bodies 13 and 14 in the league and cup slots; BODY_NONE for both leaves
    // the ban in this body's own slot.
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 5, dismissed(e) ? 1 : 0, true, today,
              straight_red ? league_body : BODY_NONE, straight_red ? cup_body : BODY_NONE);
    pend_offence_ban(e, f, today.add_days(7));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("German cup", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn((r.yellow_cards + 1) % 5 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_germany_cup() { return new RB_GERMANY_CUP; }
