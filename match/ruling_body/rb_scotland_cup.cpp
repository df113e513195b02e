// The Scottish cup: every two cards ban; a straight red card adds points in the league body first.
#include "match/ruling_body/bodies.h"

namespace {
// Cup cards are paired off into bans here, but a straight red card goes through the league body's
// points first, and a ban from there ends the work for this match.
constexpr const char* kSource = "rb_scotland_cup";

class RB_SCOTLAND_CUP final : public RULING_BODY {
 public:
  RB_SCOTLAND_CUP() : RULING_BODY(1, 25, 5, idx::SCOTLAND, idx::EUROPE, 24, 25, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    // Fewer than two bookings tells a straight red card from a dismissal for a second yellow.
    if (dismissed(e) && e.bookings < 2 && discipline) {
      RULING_BODY* league = discipline->body(league_body);
      if (BODY_RECORD* l = league ? league->find_person_record(e.person, 1) : nullptr) {
        l->points = static_cast<uint16_t>(std::min(l->points + 12, 65535));
        // A return of 1 means the league body has already added its ban, so neither the cup cards
        // nor a cup ban follow.
        if (league->check_points_ban(e.person, f)) return;
      }
      r = find_person_record(e.person, 0);
      if (!r) return;
    }
    int yellow = 0, yellow_count = 0;
    if (booked(e)) {
      add_cards(r->yellow_cards, e.bookings);
      if (r->yellow_cards >= 2) {
        // Each pair bans for one match: 1 + 2 = 3 cards give one match and leave 1. The reason
        // count must be taken before the remainder overwrites the total.
        yellow = r->yellow_cards / 2;
        yellow_count = r->yellow_cards;
        r->yellow_cards = static_cast<uint8_t>(r->yellow_cards % 2);
      }
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, dismissed(e) ? 1 : 0, false, today);
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Scottish cup", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    return warn(r.yellow_cards > 0, m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_scotland_cup() { return new RB_SCOTLAND_CUP; }
