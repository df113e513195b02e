// Portugal: every fifth booked match bans; serious offences from tomorrow.
#include "match/ruling_body/bodies.h"

namespace {
// process_card settles the match in two steps: issue_ban takes the yellow card and dismissal bans
// from today, then pend_offence_ban is given the following day.
constexpr const char* kSource = "rb_portugal";

class RB_PORTUGAL final : public RULING_BODY {
 public:
  RB_PORTUGAL() : RULING_BODY(0, 23, 8, idx::PORTUGAL, idx::EUROPE, 23, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int yellow = 0;
    if (booked(e)) {
      add_cards(r->yellow_cards, 1);
      // The count includes this match and is never reset here, so 5, 10 and 15 ban; a match with
      // two bookings still adds one.
      if (r->yellow_cards % 5 == 0) yellow = 1;
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, 5, dismissed(e) ? 1 : 0, false, today);
    // This call is made for each entry with a record, dismissed or not.
    pend_offence_ban(e, f, today.add_days(1));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t competition) const override {
    const int every = competition != -1 && competition == idx::PORTUGUESE_PREMIER_DIVISION ? 3 : 5;
    return warn((r.yellow_cards + 1) % every == 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_portugal() { return new RB_PORTUGAL; }
