// What a computer line-up works out that the same side's next pick may take over. The
// match day checks that both sides of a match can field eleven with the very pick its
// kick-off makes a moment later: the candidates, their captaincy ratings and what their
// selection ratings share across positions are the same for both, unless the check's own
// placing changed a player (his training is brought up to date when he is placed), and the
// kick-off then works those players out again. The random draws of a pick are never kept.
#pragma once
#include <cstdint>

#include "database/club.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/player_rating.h"
#include "platform/date.h"

// The records a player's selection and captaincy ratings read of him, as they stood when
// they were worked out.
struct CURRENT_INJURY;
struct LINEUP_PRINT {
  PLAYER player{};
  STAFF staff{};
  const STAFF_CONTRACT* main = nullptr;
  const STAFF_CONTRACT* loan = nullptr;
  STAFF_CONTRACT main_terms{};
  STAFF_CONTRACT loan_terms{};
  // Read only for a player whose selection memo is known: his fitness was then brought up
  // to date for the day, so that reading it again draws nothing.
  bool with_fitness = false;
  int fitness = 0;
  int16_t condition = 0;
  const CURRENT_INJURY* injury = nullptr;
};

// The player's print now; with_fitness reads the injury records too.
void take_lineup_print(const STAFF* person, bool with_fitness, LINEUP_PRINT& print);
// Whether the player's records are as the print holds them (his fitness too when the
// print has it).
bool same_lineup_print(const STAFF* person, const LINEUP_PRINT& print);

struct LINEUP_CARRY {
  static constexpr int MAX_CANDIDATES = 127;  // the pick's count is an int8_t

  bool filled = false;
  bool plain = false;  // nobody rested and no human's sheet: the candidates are the squad's fit players
  // The pick it was worked out for: the side, its match and the choices its ratings share.
  const CLUB* club = nullptr;
  int32_t comp_id = -1;
  int16_t day = 0, year = 0;
  DATE date;  // the day it was worked out
  int8_t reserve_side = 0;
  bool national = false;
  uint8_t squad[CLUB_SQUAD_SIZE * sizeof(LINK)] = {};  // the club's squad links as they were
  uint32_t flags = 0;
  const STAFF* manager = nullptr;
  const STAFF* captain = nullptr;
  const STAFF* designated[3] = {};
  // The candidates in the pick's order, with what was worked out for each.
  int count = 0;
  STAFF* candidates[MAX_CANDIDATES] = {};
  int16_t captaincy[MAX_CANDIDATES] = {};
  SELECTION_MEMO memos[MAX_CANDIDATES];
  LINEUP_PRINT prints[MAX_CANDIDATES];
};

// How many candidates' captaincy and selection work a pick has taken over from a carry (for
// the tests and benchmarks).
uint64_t carried_lineup_players();
