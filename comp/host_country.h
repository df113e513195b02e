// HOST_COUNTRY: who hosts each edition of the international tournaments and the one-match
// finals of the club competitions. An edition has a fixed host (with an optional co-host)
// or three bids, announced eight years ahead and decided by lot five years ahead; past
// editions move on by their cycle. Kept in "HostCountry.tmp".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/date.h"

constexpr int HOST_TABLE_ENTRIES = 57;
constexpr int HOST_BIDS = 3;
// States beside the chosen bid 0..2.
constexpr uint8_t HOST_FIXED = 253;
constexpr uint8_t HOST_UNDECIDED = 254;
constexpr uint8_t HOST_ANNOUNCED = 255;
constexpr const char* HOST_COUNTRY_FILE = "HostCountry.tmp";
// No table has more entries than this.
constexpr int16_t HOST_ENTRIES_MAX = 1000;

// News types.
constexpr int32_t NEWS_HOST_BIDDING = 4;
constexpr int32_t NEWS_HOST_DECISION = 5;

#pragma pack(push, 1)
struct HOST_BID {
  int32_t host;    // nation id
  int32_t cohost;  // nation id, -1 none
};
struct HOST_ENTRY {
  int32_t comp_id;            // 0
  uint16_t year;              // 4  0: every year
  HOST_BID bids[HOST_BIDS];   // 6
  uint8_t state;              // 30 the chosen bid 0..2, or HOST_FIXED, HOST_UNDECIDED, HOST_ANNOUNCED
  uint16_t decision_day;      // 31 day of the year of the announcement and of the decision
  uint8_t cycle;              // 33 years an edition moves on once it is past
};
#pragma pack(pop)
static_assert(sizeof(HOST_BID) == 8 && sizeof(HOST_ENTRY) == 34);
static_assert(offsetof(HOST_ENTRY, bids) == 6 && offsetof(HOST_ENTRY, state) == 30);
static_assert(offsetof(HOST_ENTRY, decision_day) == 31 && offsetof(HOST_ENTRY, cycle) == 33);

class HOST_COUNTRY {
 public:
  // The table of the temp file, or a new one when there is none or it cannot be read.
  HOST_COUNTRY();

  // The hosts of the competition's edition of the year (entries of year 0 serve every
  // year) once decided, fixed or announced, or in any state with the flag; the number of
  // them that are set (0 when no entry qualifies, both then -1).
  int get_host(int32_t comp, int16_t year, int32_t* host, int32_t* cohost, int any_state);
  // The same for the first decided or fixed entry of the competition, of any year.
  int get_hosts(int32_t comp, int32_t* host, int32_t* cohost);
  void daily_update(const DATE& today);
  // Draws the hosts of the world club competitions.
  void choose_world_club_hosts();
  // The Oceania club championship's host goes from Australia to New Zealand and back.
  void alternate_oceania_club_host();
  // The hosts of the European club finals, from the strong European nations with a
  // national stadium over 40000 places.
  void choose_hosts();

  bool save_to_disk();
  bool load_from_disk();
  void build_table();

  std::vector<HOST_ENTRY> entries;  // sorted by year, then decision day

 private:
  void sort_entries();
  void send_host_news(const HOST_ENTRY& entry, int year);
};

// The host table of the running game, or none.
extern HOST_COUNTRY* host_country;

// The chosen bid of a decided entry, bid 1 of any other.
const HOST_BID& host_bid_of(const HOST_ENTRY& entry);
int compare_host_entries(const HOST_ENTRY& a, const HOST_ENTRY& b);
