// RULING_BODY: one of the 41 bodies that judge the bookings and dismissals of the matches
// they govern. The base keeps the per-person records and the pending bans and shares the
// serving, the season reset, the ban test and the ban texts; each body's booking rule is
// its own subclass in match/ruling_body/.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "comp/fixture.h"
#include "match/match_record.h"
#include "platform/date.h"

struct CLUB;

constexpr int RULING_BODIES = 41;
constexpr uint8_t BODY_NONE = 255;
constexpr uint8_t BAN_TIME = 255;  // matches of a time ban
constexpr int BAN_FLAG_MERGED = 1, BAN_FLAG_GLOBAL = 2;
constexpr int BAN_REASON_POINTS = 0, BAN_REASON_YELLOW = 1, BAN_REASON_RED = 2, BAN_REASON_MISCONDUCT = 3,
              BAN_REASON_SUCCESSIVE = 4;
// A person's four body slots.
constexpr int BODY_KIND_LEAGUE = 0, BODY_KIND_CUP = 1, BODY_KIND_CONTINENTAL = 2, BODY_KIND_WORLD = 3;
constexpr int BODY_KINDS = 4;

// The bodies by index.
enum RulingBodyIndex : uint8_t {
  RB_INDEX_INTERNATIONAL = 0, RB_INDEX_EUROPE, RB_INDEX_SOUTH_AMERICA, RB_INDEX_ARGENTINA,
  RB_INDEX_BELGIUM_LEAGUE, RB_INDEX_BELGIUM_CUP, RB_INDEX_BRAZIL_NATIONAL, RB_INDEX_BRAZIL_REGIONAL,
  RB_INDEX_DENMARK, RB_INDEX_ENGLAND, RB_INDEX_FINLAND_LEAGUE, RB_INDEX_FINLAND_CUP, RB_INDEX_FRANCE,
  RB_INDEX_GERMANY_LEAGUE, RB_INDEX_GERMANY_CUP, RB_INDEX_HOLLAND, RB_INDEX_IRELAND, RB_INDEX_ITALY_LEAGUE,
  RB_INDEX_ITALY_CUP, RB_INDEX_JAPAN_LEAGUE, RB_INDEX_JAPAN_CUP, RB_INDEX_NORWAY_LEAGUE, RB_INDEX_NORWAY_CUP,
  RB_INDEX_PORTUGAL, RB_INDEX_SCOTLAND_LEAGUE, RB_INDEX_SCOTLAND_CUP, RB_INDEX_SPAIN_LEAGUE, RB_INDEX_SPAIN_CUP,
  RB_INDEX_SWEDEN_LEAGUE, RB_INDEX_SWEDEN_CUP, RB_INDEX_USA, RB_INDEX_POLAND, RB_INDEX_GREECE, RB_INDEX_CROATIA,
  RB_INDEX_AUSTRALIA, RB_INDEX_OCEANIA, RB_INDEX_NORTHERN_IRELAND, RB_INDEX_TURKEY_LEAGUE, RB_INDEX_TURKEY_CUP,
  RB_INDEX_RUSSIA, RB_INDEX_WALES
};

#pragma pack(push, 1)
struct BODY_RECORD {
  int32_t person;        // 0  -1 freed
  uint8_t yellow_cards;  // 4
  uint8_t dismissals;    // 5
  int16_t ban;           // 6  ban table index, -1 none
  uint16_t points;       // 8
  uint8_t rule_byte_a;   // 10
  uint8_t rule_byte_b;   // 11
  uint8_t rule_byte_c;   // 12
  uint8_t rule_flags;    // 13 low six bits cleared at the season start
};

struct BAN {
  uint8_t matches;       // 0  BAN_TIME for a time ban
  uint8_t served;        // 1
  int16_t days;          // 2  -1 for a match ban
  DATE start;            // 4
  uint8_t bodies[BODY_KINDS];  // 12 one per kind, BODY_NONE none
  uint8_t reason;        // 16
  int16_t reason_count;  // 17
  uint8_t flags;         // 19 BAN_FLAG_*

  bool is_free() const { return matches == BAN_TIME && days == -1; }
  bool is_match_ban() const { return matches != BAN_TIME; }
  // A length in matches that can be told as one (a damaged byte above 127 is none).
  bool has_match_length() const { return matches >= 1 && matches <= 127; }
};

struct PENDING_BAN {
  BAN ban;               // 0
  DATE effective;        // 20
  int32_t person;        // 28
  FIXTURE fixture;       // 32
};
#pragma pack(pop)
static_assert(sizeof(BODY_RECORD) == 14 && offsetof(BODY_RECORD, points) == 8);
static_assert(sizeof(BAN) == 20 && offsetof(BAN, bodies) == 12 && offsetof(BAN, reason_count) == 17);
static_assert(sizeof(PENDING_BAN) == 111 && offsetof(PENDING_BAN, fixture) == 32);

// A ban that names no body, is free, and starts today.
BAN empty_ban();
// A free table entry.
BAN free_ban();
// Copies every field and the merged and global flags; the other flag bits stay.
void copy_ban(BAN& to, const BAN& from);

// The bytes of discipline.dat, read with every count checked against what remains.
struct DISCIPLINE_READER {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::size_t remaining() const { return size - at; }
  bool take(void* out, std::size_t n) {
    if (n > remaining()) return false;
    std::memcpy(out, data + at, n);
    at += n;
    return true;
  }
};
using DISCIPLINE_WRITER = std::vector<uint8_t>;
inline void put_bytes(DISCIPLINE_WRITER& out, const void* data, std::size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  out.insert(out.end(), p, p + n);
}

class RULING_BODY {
 public:
  RULING_BODY(uint8_t kind, uint8_t index, uint8_t severity, int32_t nation_id, int32_t continent_id,
              uint8_t league_body, uint8_t cup_body, uint8_t continental_body);
  virtual ~RULING_BODY() = default;
  RULING_BODY(const RULING_BODY&) = delete;
  RULING_BODY& operator=(const RULING_BODY&) = delete;

  // The eight operations each body may replace.
  virtual void season_start();
  virtual void daily_update(const DATE& today);
  virtual void process_card(const TEAM_SHEET_ENTRY& entry, const FIXTURE& fixture);
  virtual int check_points_ban(int32_t person, const FIXTURE& fixture);
  virtual int get_name(char* text, int length, int form) const;
  virtual int next_booking_ban(const BODY_RECORD& record, uint8_t* matches, uint8_t* days,
                               int32_t competition) const;
  virtual int load_extra(DISCIPLINE_READER& in);
  virtual void save_extra(DISCIPLINE_WRITER& out) const;

  // The body's section of discipline.dat. load checks every record against the people
  // count (the ban indexes are checked by the caller once the ban table is read).
  int load(DISCIPLINE_READER& in, int32_t people);
  void save(DISCIPLINE_WRITER& out) const;

  BODY_RECORD* find_person_record(int32_t person, int create);
  void attach_ban(int32_t person, int16_t ban_index);
  void detach_ban(int32_t person);
  void process_match(const FIXTURE& fixture, const MATCH_RECORD& record, int home, int away, int count_served);
  bool is_banned_for(int32_t person, int global_only, int ahead, const FIXTURE* fixture);
  int get_ban_text(int32_t person, char* text, int length);
  int next_booking_ban_of(int32_t person, uint8_t* matches, uint8_t* days, int32_t competition);
  int make_offence_ban(PENDING_BAN& pending, const TEAM_SHEET_ENTRY& entry, int in_matches) const;
  void compact_records();
  void reset_yellow_cards(const CLUB* club);
  // Whether the body governs the club's matches.
  bool governs(const CLUB* club) const;

  uint8_t kind;
  uint8_t index;
  uint8_t severity;
  std::vector<PENDING_BAN> pending;  // in the order added
  std::vector<BODY_RECORD> records;  // records[0..count) in use, freed ones with person -1
  int32_t capacity = 0;
  int32_t count = 0;
  int32_t nation_id;
  int32_t continent_id;
  uint8_t league_body;
  uint8_t cup_body;
  uint8_t continental_body;
  uint8_t international_body = 0;

 protected:
  // The rule kit of the bodies.
  // The offence code of the red card: the first card's without a yellow card, the
  // second's after one; -1 after two.
  static int red_card_offence(const TEAM_SHEET_ENTRY& entry);
  static bool dismissed(const TEAM_SHEET_ENTRY& entry) { return entry.red_cards != 0; }
  static bool booked(const TEAM_SHEET_ENTRY& entry) { return entry.bookings != 0; }
  // The record of a player the rule counts: none when he had neither card (unless every
  // player counts) or no record can be made.
  BODY_RECORD* rule_record(const TEAM_SHEET_ENTRY& entry, bool every_player = false);
  // The direct ban of the two parts: the reason of the part decided last, falling back on
  // the other when the last one is empty. Nothing for a sum of 0.
  // The ban names the body in its own slot, or the given league and cup bodies.
  void issue_ban(const TEAM_SHEET_ENTRY& entry, const FIXTURE& fixture, int yellow, int yellow_reason,
                 int yellow_count, int red, bool red_last, const DATE& start, uint8_t league = BODY_NONE,
                 uint8_t cup = BODY_NONE);
  static void add_cards(uint8_t& count, int n) { count = static_cast<uint8_t>(count + n > 255 ? 255 : count + n); }
  // The offence code of a yellow card of the match: 0 the first, 1 the second.
  static int yellow_offence(const TEAM_SHEET_ENTRY& entry, int card) {
    return card == 0 ? entry.first_card_reason : entry.second_card_reason;
  }
  void drop_record(BODY_RECORD& record);
  // Adds a made ban and tells of it.
  void add_direct_ban(int32_t person, BAN& ban, const FIXTURE& fixture);
  // The serious-offence ban of a dismissal, pending until effective.
  void pend_offence_ban(const TEAM_SHEET_ENTRY& entry, const FIXTURE& fixture, const DATE& effective);
  // The warning word of the common tables.
  static int warn(bool yes, uint8_t* matches, uint8_t* days, uint8_t m = 1) {
    if (!yes) return 0;
    *matches = m;
    *days = 255;
    return 1;
  }
  // The name texts: a nation's or continent's word, a region's, or a fixed text.
  int nation_name(int32_t nation, char* text, int length, int form, int line, const char* source) const;
  int fixed_name(const char* name, char* text, int length, int line, const char* source) const;
  int continent_name(int32_t continent, char* text, int length, int form, int line, const char* source) const;
  int region_text(int region, char* text, int length, int line, const char* source) const;
};

// The dates the rules start bans on.
DATE next_weekday_after(const DATE& today, int weekday);      // the first day after today
DATE monday_on_or_after(const DATE& today);
DATE next_day_of_month(const DATE& today, int day_of_month);  // this month's, else the next

// The ruling body of a competition (by record id); BODY_NONE when it has none or does not run.
uint8_t comp_ruling_body(int32_t competition);

// The body of each index; null for an index outside 0..40.
RULING_BODY* new_ruling_body(int index);
