// The South American body: every second booked match bans.
#include "match/ruling_body/bodies.h"

namespace {
// The parity of one booked-match count per record settles both the ban and the warning, so
// process_card and next_booking_ban have to agree on it.
constexpr const char* kSource = "rb_south_america";

class RB_SOUTH_AMERICA final : public RULING_BODY {
 public:
  // A continental body has no nation of its own and passes -1 in that place.
  RB_SOUTH_AMERICA() : RULING_BODY(2, 2, 10, -1, idx::SOUTH_AMERICA, BODY_NONE, BODY_NONE, 2) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      // Tested before the count rises: an old count of 3 makes this the 4th booked match and bans.
      if (r->yellow_cards % 2 == 1) yellow = 1;
      add_cards(r->yellow_cards, 1);
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 2, dismissed(e) ? 1 : 0, false, today);
  }

  int get_name(char* text, int length, int) const override {
    return region_text(12, text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards % 2 == 1, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_south_america() { return new RB_SOUTH_AMERICA; }
