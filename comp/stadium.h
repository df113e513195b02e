// STADIUM_MANAGER: where each fixture is played and how many watch it. Ordinary matches are
// played at the home club's ground; neutral and tournament matches take a stadium from the
// list of usable stadiums, by nation, continent or size, booked so that no stadium holds
// two such matches on one day. The crowd of a match comes from both clubs' reputations and
// attendances, the competition and stage, travel, derbies and form, limited by the ground.
// Kept in "Stadium.tmp".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/date.h"

struct CITY;
struct CLUB;
struct FIXTURE;
struct STADIUM;

// Venue flags of the competitions' rounds.
constexpr int32_t VENUE_FLAG_HOME = 0;
constexpr int32_t VENUE_FLAG_NONE = 1;             // neutral, no stadium
constexpr int32_t VENUE_FLAG_OTHER_STADIUMS = 2;   // no national stadium
constexpr int32_t VENUE_FLAG_NATIONAL = 4;         // the national stadium
constexpr int32_t VENUE_FLAG_DISTANCE = 8;         // near both clubs
constexpr int32_t VENUE_FLAG_GIVEN = 16;           // the stadium the caller names
constexpr int32_t VENUE_FLAG_SIZE = 32;            // the size the crowd needs
constexpr int32_t VENUE_FLAG_ROTATION = 0x7FC0;    // 0x40 .. 0x4000: rotation slots 0 .. 8
constexpr int32_t VENUE_FLAG_MONACO = 0x8000;      // the super cup at AS Monaco's ground

constexpr int32_t DEFAULT_CROWD = 15000;
constexpr int VENUE_LIST_STEP = 30;
constexpr int VENUE_SEARCH_COUNT = 30;
constexpr double KM_PER_MAP_UNIT = 44.44444444444444;
constexpr const char* STADIUM_FILE = "Stadium.tmp";
// Saves from this version (by magnitude) hold the closed national stadium.
constexpr int32_t STADIUM_CLOSED_VERSION = 253993;
// No list holds more entries than this.
constexpr int32_t STADIUM_LIST_MAX = 1 << 20;

// Orders of the venue list.
constexpr uint8_t VENUES_UNSORTED = 0;
constexpr uint8_t VENUES_BY_NATION = 1;
constexpr uint8_t VENUES_BY_CONTINENT = 2;
constexpr uint8_t VENUES_BY_CAPACITY = 3;

#pragma pack(push, 1)
struct STADIUM_BOOKING {
  int32_t stadium_id;  // 0
  DATE date;           // 4
};
struct VENUE_ENTRY {
  int32_t nation_id;     // 0
  int32_t continent_id;  // 4
  int32_t is_national;   // 8 1: its nation's national stadium
  int32_t stadium_id;    // 12 -1 none
};
#pragma pack(pop)
static_assert(sizeof(STADIUM_BOOKING) == 12 && sizeof(VENUE_ENTRY) == 16);

struct CROWD {
  int32_t crowd;
  int32_t home;
  int32_t away;
};

class STADIUM_MANAGER {
 public:
  // The lists of the temp file, or a new venue list when there is none or it is bad.
  STADIUM_MANAGER();

  void daily_update(const DATE& today);
  // Sets the fixture's stadium (and its neutral flag) by the venue flags and returns it.
  STADIUM* choose_venue(int32_t flags, FIXTURE* fixture, int32_t stadium_id);
  // The fixture's crowd (DEFAULT_CROWD without one), with its home and away parts.
  int32_t compute_crowd(const FIXTURE* fixture, CROWD* out);

  bool save_to_disk();
  bool load_from_disk();
  void build_venue_list();
  STADIUM* find_venue(const DATE& date, int32_t flags, int32_t continent, int32_t nation, const CLUB* home,
                      const CLUB* away, const FIXTURE* fixture);
  double score_venue(const STADIUM* stadium, int32_t flags, const CLUB* home, const CLUB* away,
                     const FIXTURE* fixture);
  // How much of a side's support makes the journey to the ground.
  double travel_factor(const FIXTURE* fixture, const CLUB* side, double interest);
  void book(int32_t stadium, const DATE& date);
  bool is_free(int32_t stadium, const DATE& date) const;

  std::vector<STADIUM_BOOKING> bookings;  // by date, then stadium
  int32_t booking_capacity = 0;
  std::vector<VENUE_ENTRY> venues;
  int32_t venue_capacity = 0;
  uint8_t venue_order = VENUES_UNSORTED;

 private:
  void sort_venues(uint8_t order);
  // A side's interest in the match; bands are reputations in steps of 500.
  double interest(const FIXTURE* fixture, const CLUB* side, int bands_own, int bands_other);
};

// The stadium manager of the running game, or none, and England's national stadium while
// it is closed (-1 none).
extern STADIUM_MANAGER* stadium_manager;
extern int32_t closed_national_stadium;

// The distance between two cities in map units (KM_PER_MAP_UNIT km each).
double city_distance(const CITY* a, const CITY* b);
int compare_bookings(const STADIUM_BOOKING& a, const STADIUM_BOOKING& b);
int compare_venues_by_nation(const VENUE_ENTRY& a, const VENUE_ENTRY& b);
int compare_venues_by_continent(const VENUE_ENTRY& a, const VENUE_ENTRY& b);
int compare_venues_by_capacity(const VENUE_ENTRY& a, const VENUE_ENTRY& b);
