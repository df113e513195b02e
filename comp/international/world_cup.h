// WORLD_CUP: the finals of the national teams, every fourth year from 2002. The
// qualifying zones hand their qualifiers over one by one; in December of the year before
// the finals 32 teams are drawn into eight groups of four (group A the competition's own
// table, groups B to H its stages 0 to 6), played in June, and the first two of each group
// go on to a knock-out of sixteen (stage 7) with a third-place match. At the edition's
// end the finals move the zones and themselves on by four years.
#pragma once
#include <cstdint>
#include <memory>

#include "comp/league.h"

constexpr int WC_FINALS_TEAMS = 32;
constexpr int WC_GROUPS = 8;
constexpr int WC_GROUP_TEAMS = 4;

// Kinds of the entrant list's entries.
constexpr uint8_t WC_ENTRANT_HOST = 1;
constexpr uint8_t WC_ENTRANT_HOLDER = 2;
constexpr uint8_t WC_ENTRANT_SEED = 3;
constexpr uint8_t WC_ENTRANT_QUALIFIER = 6;
constexpr uint8_t WC_ENTRANT_POT_1 = 10;  // pot 2, 3: 11, 12

// The finals year of a game year: the year after it, raised to the next (year - 1994) % 4 == 0.
int16_t wc_finals_year(int game_year);

class WORLD_CUP : public LEAGUE {
 public:
  // year: the current game year.
  WORLD_CUP(int16_t year, COMP_RECORD* record);
  ~WORLD_CUP() override;

  // A qualifier from a zone, kind 6, while the list has room: else reported and nothing
  // is added. Whether it was added.
  bool add_qualifier(CLUB* team);

  bool has_host_nation() override { return true; }
  int8_t history_places() override { return 3; }
  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void next_edition() override;
};
