// The Republic of Ireland: card bans at 5, 8, 11 and every third after; a fifth clean match in a row forgives a card.
#include "match/ruling_body/bodies.h"

namespace {
constexpr const char* kSource = "rb_ireland";

class RB_IRELAND final : public RULING_BODY {
 public:
  RB_IRELAND() : RULING_BODY(0, 16, 10, idx::REPUBLIC_OF_IRELAND, idx::EUROPE, 16, BODY_NONE, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e, true);
    if (!r) return;
    const DATE today = current_date;
    // Bits 0-4: the last five matches with a card or a dismissal, bit 4 the newest.
    const bool carded = booked(e) || dismissed(e);
    const unsigned history = r->rule_byte_a & 0x1Fu;
    if (!carded && (history & 0x1Eu) == 0 && r->yellow_cards > 0) --r->yellow_cards;
    r->rule_byte_a = static_cast<uint8_t>((r->rule_byte_a & 0xE0u) | (history >> 1) | (carded ? 0x10u : 0u));
    int yellow = 0, yellow_count = 0;
    for (int c = 0; c < e.bookings; ++c) {
      add_cards(r->yellow_cards, 1);
      const int n = r->yellow_cards;
      const int m = n == 5 || n == 8 ? 1 : n == 11 ? 2 : n >= 14 && (n - 14) % 3 == 0 ? 3 : 0;
      if (m) {
        yellow += m;
        yellow_count = n;
      }
    }
    issue_ban(e, f, yellow, BAN_REASON_YELLOW, yellow_count, dismissed(e) ? 1 : 0, true, today.add_days(14));
    pend_offence_ban(e, f, next_weekday_after(today, 3));
  }

  int get_name(char* text, int length, int form) const override {
    return nation_name(nation_id, text, length, form, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    const int c = r.yellow_cards;
    return warn(c == 4 || c == 7 || c == 10 || (c >= 13 && (c - 13) % 3 == 0), m, d);
  }

};
}  // namespace

RULING_BODY* new_rb_ireland() { return new RB_IRELAND; }
