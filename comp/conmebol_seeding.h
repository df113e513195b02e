// CONMEBOL_SEEDING: the South American nations' (and Mexico's) places in the Copa
// Libertadores and, once a year, the clubs that take them; also which clubs play the Copa
// Mercosur. Kept in "conmebol_seeding.tmp".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "comp/seeding_candidates.h"

struct CLUB;
struct NATION;

constexpr int CONMEBOL_NATIONS_MAX = 11;
constexpr const char* CONMEBOL_SEEDING_FILE = "conmebol_seeding.tmp";
// Saves from this version on keep the Brazilian club named for a place.
constexpr int32_t CONMEBOL_VERSION_STORED_CLUB = 253968;

#pragma pack(push, 1)
struct CONMEBOL_NATION {
  int32_t nation_id;     // 0
  uint32_t nation_slot;  // 4 the record in memory (nation()); ignored in the file
  uint8_t places;        // 8 Copa Libertadores places
  uint8_t unused;        // 9

  NATION* nation() const;
};
#pragma pack(pop)
static_assert(sizeof(CONMEBOL_NATION) == 10 && offsetof(CONMEBOL_NATION, places) == 8);

class CONMEBOL_SEEDING {
 public:
  // The table of the temp file, or a fresh one when there is none or it cannot be read.
  CONMEBOL_SEEDING();

  // With daily 0, once a calendar year: chooses the Copa Libertadores entrants.
  void update_season(int daily);
  // The Brazilian club the first division names for a place.
  void set_stored_club(const CLUB* club);
  static bool is_mercosur_club(const CLUB* club);

  bool save_to_disk() const;
  bool load_from_disk();
  void build_table();

  CONMEBOL_NATION nations[CONMEBOL_NATIONS_MAX] = {};
  uint8_t nation_count = 0;
  int16_t season_year = 0;
  int32_t stored_club_id = -1;

 private:
  void select_libertadores_entrants(std::vector<SEEDING_CANDIDATE>& candidates);
};

// The seeding of the running game, or none.
extern CONMEBOL_SEEDING* conmebol_seeding;

// A fresh table's places: Brazil and Argentina 4, Venezuela and Mexico 1, the rest 3.
uint8_t conmebol_places_of(const NATION* nation);
