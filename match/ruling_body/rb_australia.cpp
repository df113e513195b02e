// Australia: matches with one yellow card count; bans at the 5th and every second after.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_australia";

class RB_AUSTRALIA final : public RULING_BODY {
 public:
  RB_AUSTRALIA() : RULING_BODY(0, 34, 10, idx::AUSTRALIA, idx::OCEANIA, 34, BODY_NONE, 35) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, yellow_count = 0;
    // Exactly one booking is required, so a match with two yellow cards leaves the count as it
    // was.
    if (e.bookings == 1) {
      add_cards(r->yellow_cards, 1);
      const int n = r->yellow_cards;
      // The count runs on after a ban, so 5, 7 and 9 each cost one match while 6 and 8 cost none.
      if (n >= 5 && n % 2 == 1) {
        yellow = 1;
        yellow_count = n;
      }
    }
    int red = 0;
    if (dismissed(e)) {
      add_cards(r->dismissals, 1);
      // This dismissal is already in the count, so the third one is the first to cost two matches.
      red = r->dismissals >= 3 ? 2 : 1;
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, red, true, today);
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    // Warns one card short of a ban: at 4 for the 5th, at 6 for the 7th, at 8 for the 9th.
    return warn(r.yellow_cards == 4 || (r.yellow_cards >= 6 && r.yellow_cards % 2 == 0), m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_australia() { return new RB_AUSTRALIA; }
