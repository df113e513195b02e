// Northern Ireland: points by card; bans at 20, 32, 42 and 51 from the next Monday.
#include "match/ruling_body/bodies.h"

namespace {
// Cards become points that build up in the record until a threshold is crossed, which sets the ban
// length; next_booking_ban warns by the same thresholds, and season_start clears the points.
constexpr const char* kSource = "rb_northern_ireland";

class RB_NORTHERN_IRELAND final : public RULING_BODY {
 public:
  RB_NORTHERN_IRELAND() : RULING_BODY(0, 36, 5, idx::NORTHERN_IRELAND, idx::EUROPE, 36, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    const int before = r->points;
    // A booking is worth 4 and at most two count; a dismissal with exactly one booking makes 4 +
    // 12 = 16.
    int points = before + 4 * std::min<int>(e.bookings, 2);
    if (dismissed(e) && e.bookings == 1) points += 12;
    int matches = 0, threshold = 0;
    // The highest threshold is tried first, so a jump over two gives just the longer ban: 18 + 16
    // = 34 passes 20 and 32 and bans for 2. Testing before as well keeps a passed threshold from
    // banning again.
    if (before < 51 && points >= 51) {
      matches = 6;
      threshold = 51;
      // Points above 51 are lost too: 49 + 4 = 53 becomes 0.
      points = 0;
    } else if (before < 42 && points >= 42) {
      matches = 4;
      threshold = 42;
    } else if (before < 32 && points >= 32) {
      matches = 2;
      threshold = 32;
    } else if (before < 20 && points >= 20) {
      matches = 1;
      threshold = 20;
    }
    r->points = static_cast<uint16_t>(std::min(points, 65535));
    issue_ban(e, f, matches, BAN_REASON_POINTS, threshold, dismissed(e) ? 1 : 0, false, monday_on_or_after(today));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    const int p = r.points;
    // Each range is the four totals from which one booking of 4 points reaches the threshold: 16 +
    // 4 = 20, 19 + 4 = 23.
    if (p >= 16 && p <= 19) return warn(true, m, d, 1);
    if (p >= 28 && p <= 31) return warn(true, m, d, 2);
    if (p >= 38 && p <= 41) return warn(true, m, d, 4);
    return warn(p >= 47 && p <= 50, m, d, 6);
  }

  // Only the points start again.
  void season_start() override {
    for (int32_t i = 0; i < count; ++i) records[static_cast<std::size_t>(i)].points = 0;
  }
};
}  // namespace

RULING_BODY* new_rb_northern_ireland() { return new RB_NORTHERN_IRELAND; }
