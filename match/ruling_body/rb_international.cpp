// The world body: every second booked match bans, and it keeps booked players across seasons.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_international";

class RB_INTERNATIONAL final : public RULING_BODY {
 public:
  // The body belongs to no nation or continent, hence the -1 ids, and its bans go in the world
  // slot, kind 3.
  RB_INTERNATIONAL() : RULING_BODY(3, 0, 10, -1, -1, BODY_NONE, BODY_NONE, BODY_NONE) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      // Tested before the match is added: an odd count means this booking makes it even, so 1
      // becomes 2 and bans. Swapping the two lines would ban on the first booking.
      if (r->yellow_cards % 2 == 1) yellow = 1;
      add_cards(r->yellow_cards, 1);
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 2, dismissed(e) ? 1 : 0, false, today);
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("International", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards % 2 == 1, m, d);
  }

  // Booked players stay; bans run four years.
  void season_start() override {
    // Yellow cards are not reset here, so a player who ends a season on 1 is banned at his next
    // booking.
    const int year = current_date.get_year();
    for (int32_t i = 0; i < count; ++i) {
      BODY_RECORD& r = records[static_cast<std::size_t>(i)];
      if (r.person == -1) continue;
      const BAN* b = r.ban != -1 && discipline ? discipline->ban_at(r.ban) : nullptr;
      if (!b) {
        // Without a ban, a record is dropped only when it holds no cards at all; one with a ban is
        // kept until the ban runs out.
        if (r.yellow_cards == 0 && r.dismissals == 0) drop_record(r);
      } else if (year - b->start.get_year() >= 4) {
        discipline->end_ban(r.person, r.ban);
        // Looks the record up again by index, so nothing here relies on r staying valid through
        // end_ban.
        drop_record(records[static_cast<std::size_t>(i)]);
      }
    }
    // Compacting waits until the loop is over, so that records do not move under the index.
    compact_records();
  }
};
}  // namespace

RULING_BODY* new_rb_international() { return new RB_INTERNATIONAL; }
