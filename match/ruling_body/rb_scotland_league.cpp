// The Scottish league: points by offence; every 16 bans by this and the last two seasons' counts.
#include "match/ruling_body/bodies.h"

namespace {
// Offences add points, and points_loop trades every 16 of them for a ban that grows with how often
// the player has already reached 16. Bits 0-2 of rule_byte_b count this season's passes, bits 3-5
// of rule_byte_a last season's and bits 0-2 those of the season before. process_card and
// check_points_ban both go through points_loop, so a record is left with at most 15 points;
// season_start shifts the counters.
constexpr const char* kSource = "rb_scotland_league";

class RB_SCOTLAND_LEAGUE final : public RULING_BODY {
 public:
  RB_SCOTLAND_LEAGUE() : RULING_BODY(0, 24, 5, idx::SCOTLAND, idx::EUROPE, 24, 25, 1) {}

  void process_card(const TEAM_SHEET_ENTRY& e, const FIXTURE& f) override {
    BODY_RECORD* r = rule_record(e);
    if (!r) return;
    const DATE today = current_date;
    int points = r->points;
    if (dismissed(e)) {
      const int code = red_card_offence(e);
      points += code == 9 ? 5 : code == 12 ? 32 : 12;
    }
    for (int c = 0; c < e.bookings && c < 2; ++c) {
      const int code = yellow_offence(e, c);
      // Two bookings with codes 2 and 5 add 2 + 3 = 5 points.
      points += code <= 3 ? 2 : code <= 8 ? 3 : code == 9 ? 5 : code == 10 ? 12 : 32;
    }
    r->points = static_cast<uint16_t>(points > 65535 ? 65535 : points);
    int passes = 0;
    const int matches = points_loop(*r, &passes);
    // The reason is the points spent, 32 for two passes. A ban without a dismissal is given a date
    // 14 days ahead.
    issue_ban(e, f, matches, BAN_REASON_POINTS, static_cast<int>(16 * passes), dismissed(e) ? 1 : 0, false,
              dismissed(e) ? today : today.add_days(14));
  }

  int get_name(char* text, int length, int) const override {
    return fixed_name("Scottish league", text, length, __LINE__, kSource);
  }

  int next_booking_ban(const BODY_RECORD& r, uint8_t* m, uint8_t* d, int32_t) const override {
    // At 14 or 15 points even the cheapest booking, worth 2, reaches 16. The length adds one to
    // this season's counter because points_loop raises it before using it.
    return warn(r.points > 13, m, d,
                static_cast<uint8_t>((r.rule_byte_b & 7) + ((r.rule_byte_a >> 3) & 7) + (r.rule_byte_a & 7) + 1));
  }

  // While the points exceed 15: 16 off, this season's counter up, and the ban grows by the
  // three seasons' counters.
  static int points_loop(BODY_RECORD& r, int* passes) {
    int matches = 0;
    while (r.points > 15) {
      r.points = static_cast<uint16_t>(r.points - 16);
      // The counter has three bits, so it stops at 7 instead of spilling into bit 3.
      const int season = std::min((r.rule_byte_b & 7) + 1, 7);
      r.rule_byte_b = static_cast<uint8_t>((r.rule_byte_b & ~7) | season);
      // With 35 points, a last-season counter of 1 and the others 0, the passes give 1 + 1 and 2 +
      // 1: 5 matches, with 3 points left.
      matches += season + ((r.rule_byte_a >> 3) & 7) + (r.rule_byte_a & 7);
      ++*passes;
    }
    return matches;
  }

  // The Scottish cup body calls this after adding points to the record; 1 is returned only when a
  // ban was added.
  int check_points_ban(int32_t person, const FIXTURE& f) override {
    BODY_RECORD* r = find_person_record(person, 0);
    if (!r) return 0;
    int passes = 0;
    const int matches = points_loop(*r, &passes);
    if (matches == 0) return 0;
    BAN b = empty_ban();
    b.matches = static_cast<uint8_t>(std::min(matches, 254));
    b.bodies[BODY_KIND_LEAGUE] = league_body;
    b.bodies[BODY_KIND_CUP] = cup_body;
    b.reason = BAN_REASON_POINTS;
    b.reason_count = static_cast<int16_t>(16 * passes);
    add_direct_ban(person, b, f);
    return 1;
  }

  // The counters move back a season; nothing is dropped.
  void season_start() override {
    for (int32_t i = 0; i < count; ++i) {
      BODY_RECORD& r = records[static_cast<std::size_t>(i)];
      if (r.person == -1) continue;
      const int older = (r.rule_byte_a >> 3) & 7;
      // older is read first because this line overwrites its bits. The count from two seasons back
      // gives way to it, and the top two bits stay.
      r.rule_byte_a = static_cast<uint8_t>((r.rule_byte_a & 0xC0) | (r.rule_byte_b & 7) << 3 | older);
      r.rule_byte_b = static_cast<uint8_t>(r.rule_byte_b & ~7);
      r.points = 0;
    }
  }
};
}  // namespace

RULING_BODY* new_rb_scotland_league() { return new RB_SCOTLAND_LEAGUE; }
