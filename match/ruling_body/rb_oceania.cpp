// The Oceanic body: every third booked match bans.
#include "match/ruling_body/bodies.h"

namespace {
// One count of booked matches per record drives both the ban in process_card and the advance
// warning in next_booking_ban.
constexpr const char* kSource = "rb_oceania";

class RB_OCEANIA final : public RULING_BODY {
 public:
  // The body covers a region, so -1 stands where a national body passes its nation.
  RB_OCEANIA() : RULING_BODY(2, 35, 10, -1, idx::OCEANIA, BODY_NONE, BODY_NONE, 35) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      add_cards(r->yellow_cards, 1);
      // The count already includes this match: 3, 6 and 9 ban.
      if (r->yellow_cards % 3 == 0) yellow = 1;
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 3, dismissed(e) ? 1 : 0, false, today);
  }

  int get_name(char* text, int length, int) const override {
    return region_text(10, text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn((r.yellow_cards + 1) % 3 == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_oceania() { return new RB_OCEANIA; }
