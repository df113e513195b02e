// The Italian league: bans at the 4th, 7th and every second booked match from the 9th.
#include "match/ruling_body/bodies.h"

namespace {
// A running count of booked matches, kept in yellow_cards and not reset here, decides both the ban
// in process_card and the warning in next_booking_ban, so their thresholds must change together.
constexpr const char* kSource = "rb_italy_league";

class RB_ITALY_LEAGUE final : public RULING_BODY {
 public:
  RB_ITALY_LEAGUE() : RULING_BODY(0, 17, 8, idx::ITALY, idx::EUROPE, 17, 18, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, yellow_count = 0;
    if (booked(e)) {
      const int old = r->yellow_cards;
      // old excludes this match: 3, 6, 8 and 10 stand for the 4th, 7th, 9th and 11th booked match.
      if (old == 3 || old == 6 || (old >= 8 && old % 2 == 0)) {
        yellow = 1;
        // The reason given is the bookings since the previous ban: 4, then 7 - 4 = 3, then 2.
        yellow_count = old == 3 ? 4 : old == 6 ? 3 : 2;
      }
      add_cards(r->yellow_cards, 1);
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, dismissed(e) ? 1 : 0, false, today);
    if (dismissed(e) && red_card_offence(e) > 9) pend_offence_ban(e, f, next_weekday_after(today, 3));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Italian league", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    const int c = r.yellow_cards;
    return warn(c == 3 || c == 6 || (c >= 8 && c % 2 == 0), m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_italy_league() { return new RB_ITALY_LEAGUE; }
