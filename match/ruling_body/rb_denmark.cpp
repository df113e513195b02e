// Denmark: points by card, a match at 15 and 30 points and every 14 after.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_denmark";

class RB_DENMARK final : public RULING_BODY {
 public:
  RB_DENMARK() : RULING_BODY(0, 8, 1, idx::DENMARK, idx::EUROPE, 8, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    const int before = r->points;
    int points = before;
    // A dismissal with two bookings adds 9 here and the loop below adds both cards: two with codes
    // up to 3 make 9 + 3 + 3 = 15. Other dismissals add 24.
    if (dismissed(e)) points += e.bookings >= 2 ? 9 : 24;
    for (int c = 0; c < e.bookings && c < 2; ++c) {
      const int code = yellow_offence(e, c);
      points += code <= 3 ? 3 : code <= 6 ? 4 : 6;
    }
    r->points = static_cast<uint16_t>(points > 65535 ? 65535 : points);
    int matches = 0;
    if (r->points > 14)
      for (int t = 15; t <= r->points; t = next_threshold(t))
        if (t > before) ++matches;
    issue_ban(e, f, matches, BAN_REASON_POINTS, r->points, 0, false, today);
    pend_offence_ban(e, f, next_day_of_month(today, 24));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    int t = 15;
    while (t <= r.points) t = next_threshold(t);
    // Three points is the least a booking adds, so it reaches any threshold this near: 12 points
    // warn for 15, 11 do not.
    return warn(t - r.points >= 1 && t - r.points <= 3, m, d);
  }

  // The thresholds run 15, 30, 44, 58: one step of 15, then steps of 14.
  static int next_threshold(int t) { return t == 15 ? 30 : t + 14; }
};
}  // namespace

RULING_BODY* new_rb_denmark() { return new RB_DENMARK; }
