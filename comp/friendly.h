// FRIENDLY: the one competition that owns every friendly match, tour and pre-season
// tournament. Its tournaments run under the last 127 competition records.
#pragma once
#include <cstddef>
#include <cstdint>

#include "comp/comp.h"

constexpr int FRIENDLY_TOURNAMENTS = 127;

#pragma pack(push, 1)
struct FRIENDLY_TOURNAMENT {
  int32_t host;             // 0  club id; -1 a free entry
  DATE date;                // 4  of the first match
  uint8_t kind;             // 12 1 cup, 2 league
  uint8_t points_for_win;   // 13
  uint8_t separator;        // 14
  int16_t extra_time;       // 15
  int16_t decider;          // 17
  int16_t team_count;       // 19
  int32_t clubs[4];         // 21 slot 0 the host
  uint8_t answer[4];        // 37
  int32_t awaiting_screen;  // 41
  int32_t zero;             // 45
  char name[26];            // 49
  uint8_t index;            // 75
  uint32_t comp_slot;       // 76 non-zero once its competition exists
};
#pragma pack(pop)
static_assert(sizeof(FRIENDLY_TOURNAMENT) == 80 && offsetof(FRIENDLY_TOURNAMENT, name) == 49);

class FRIENDLY : public COMP {
 public:
  // The friendly competition's record, no tournament in use.
  FRIENDLY();

  int process_fixture(const FIXTURE*, const MATCH_RECORD*) override { return 0; }
  bool is_complete(int, int) override { return false; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }

  // The friendly competition's own record and every tournament record.
  static bool is_friendly(const COMP_RECORD* record);
  static bool is_own_comp(const COMP_RECORD* record);
  // Any other competition: true. A tournament in use: while the date lies strictly
  // within seven days of its first match; a free entry: false.
  static bool is_near_tournament_date(const COMP_RECORD* record, const DATE& date);

  DATE base_date;
  int16_t first_tournament_id;
  FRIENDLY_TOURNAMENT tournaments[FRIENDLY_TOURNAMENTS];
};

// The friendly competition of the running game, or none. The index global of the friendly
// record shares the class's name, so the type is named with "class" where both are seen.
extern class FRIENDLY* friendly;
