// The computer's pre-season programme: built twice a year for every computer-run club of
// the nations between seasons: four-club tournaments, tours abroad and single friendlies
// against clubs of similar standing. The records live only while one build runs.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/date.h"

class FRIENDLY;
struct CLUB;

struct PROGRAMME_CLUB {
  int32_t club = -1;
  uint8_t count = 0;        // friendlies and tournament matches arranged so far
  int8_t level = 0;         // reputation / 500
  int32_t nation = -1;
  std::vector<int32_t> opponents;  // never paired twice
  int16_t window_start = -1;       // day offsets from the build day, -1 unset
  int16_t window_end = -1;
  // A club with a busy list (even an empty one) hosts no computer tournament and is
  // avoided as a tournament opponent.
  bool has_busy = false;
  std::vector<DATE> busy;

  bool paired_with(int32_t other) const;
  bool busy_on(const DATE& date) const;
  void add_busy(const DATE& date);
};

class FRIENDLY_PROGRAMME {
 public:
  explicit FRIENDLY_PROGRAMME(class FRIENDLY& owner) : owner_(owner) {}

  // One record a club with a division that is not a national team, in both orders.
  void collect_clubs();
  void set_club_windows();
  void arrange_tournaments_and_tours();
  void plan_club_friendlies();

  PROGRAMME_CLUB* find_opponent(PROGRAMME_CLUB* club, int wanted, PROGRAMME_CLUB* const excluded[4]);
  bool create_computer_tournament(PROGRAMME_CLUB* const clubs[4], int kind);
  int32_t choose_tour_nation(const PROGRAMME_CLUB& club) const;
  PROGRAMME_CLUB* find_tour_host(PROGRAMME_CLUB* club, int max_level, int32_t nation);
  void schedule_tour(PROGRAMME_CLUB* club, PROGRAMME_CLUB* const* hosts, int n);
  bool plan_friendly(PROGRAMME_CLUB* initiator, PROGRAMME_CLUB* home, PROGRAMME_CLUB* away);

  PROGRAMME_CLUB* record_of(int32_t club);
  // The clubs of the nation in the nation-ordered array: [first, last).
  std::pair<int, int> nation_range(int32_t nation) const;
  static void pair(PROGRAMME_CLUB* a, PROGRAMME_CLUB* b);

  std::vector<PROGRAMME_CLUB> records;    // highest level first
  std::vector<PROGRAMME_CLUB*> by_nation;  // nation ascending, then highest level first

 private:
  bool june_build_day() const;
  bool in_intertoto(const PROGRAMME_CLUB& club, bool june_only) const;
  bool club_may_travel(const PROGRAMME_CLUB& club, const PROGRAMME_CLUB& other) const;

  class FRIENDLY& owner_;
  std::vector<int32_t> record_index_;  // club id -> index into records, -1 none
};

// Whether the nation's key-nation group runs and the current date lies in its break
// between two seasons.
bool is_nation_between_seasons(int group);
// Either club names the other among its three linked clubs.
bool clubs_are_linked(const CLUB* a, const CLUB* b);
// Either nation names the other among its three linked nations.
bool nations_are_linked(int32_t a, int32_t b);
