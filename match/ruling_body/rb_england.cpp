// England: card bans at 5 before March and at 10 before the second deadline in April, always from 15; dismissals grow with each earlier one.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_england";

class RB_ENGLAND final : public RULING_BODY {
 public:
  RB_ENGLAND() : RULING_BODY(0, 9, 5, idx::ENGLAND, idx::EUROPE, 9, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0, yellow_count = 0;
    if (booked(e)) {
      const int c = r->yellow_cards;
      add_cards(r->yellow_cards, e.bookings);
      // The threshold comes from the count before this match: 4 looks to 5, and 17 looks to (17 /
      // 5 + 1) * 5 = 20.
      const int threshold = c < 5 ? 5 : c < 10 ? 10 : c < 15 ? 15 : (c / 5 + 1) * 5;
      DATE played;
      played.set(f.day, f.year);
      const int y = f.edition_year + 1;
      // Months count from 0, so this is 1 March of the year after the edition year.
      const DATE first_deadline(1, 2, y, -1);
      DATE second_deadline(1, 3, y, -1);
      // The step runs once more after the second Sunday is found, so the deadline is the Monday
      // after it and a match on that Sunday still counts. If 1 April is a Sunday, the deadline is
      // the 9th.
      for (int sundays = 0; sundays < 2; second_deadline = second_deadline.add_days(1))
        if (second_deadline.get_weekday() == 6) ++sundays;
      const bool counts = threshold == 5    ? played.is_before(first_deadline)
                          : threshold == 10 ? played.is_before(second_deadline)
                                            : true;
      // A threshold reached too late is passed over, not held back: the count stays at 5 and the
      // next match looks to 10.
      if (r->yellow_cards >= threshold && counts) {
        // The length grows with the threshold: one match at 5, two at 10, three at 15.
        yellow = threshold / 5;
        yellow_count = r->yellow_cards;
      }
    }
    int red = 0;
    if (dismissed(e)) {
      const int code = red_card_offence(e);
      // Earlier dismissals are added before this one is counted, so code 10 after two of them
      // gives 3 + 2 = 5 matches. A dismissal after two yellow cards has code -1 and starts from 1.
      red = (code == 12 ? 4 : code >= 9 && code <= 11 ? 3 : 1) + r->dismissals;
      add_cards(r->dismissals, 1);
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, red, true, today.add_days(14));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    const int c = r.yellow_cards;
    const int day = current_date.get_day_of_year();
    // The warning at 4 cards is held back on days 101 to 170 of the year; those at 9, 14 and 19
    // have no date test.
    return warn(c == 9 || c == 14 || c == 19 || (c == 4 && (day <= 100 || day > 170)), m, d);
  }

  DATE season_date;  // carried by the body, read by nothing
};
}  // namespace

RULING_BODY* new_rb_england() { return new RB_ENGLAND; }
