// CUP: the knock-out competition (national and league cups, super cups, continental
// cups, play-offs, knock-out stages). This holds the members and the tie tree's records;
// the draw, the deciding of ties and the temp file come with the cup classes.
#pragma once
#include <cstdint>

#include "comp/comp.h"

class CUP : public COMP {
 public:
  CUP();

  // The team entry of the club, or none.
  CUP_TEAM* find_cup_team(const CLUB* club);
  bool has_team(const CLUB* club) override { return find_cup_team(club) != nullptr; }
  // The round's ties, or none.
  CUP_TIE* ties_of(int round) { return tie_table && round >= 0 && round < round_count ? tie_table[round] : nullptr; }

  // The temp file (cup_file.cpp): by id under the record's id, else under the year (only
  // a detailed cup). load_from_disk answers 0 when there is no file or its first items
  // cannot be read, 1 when loaded; read_cup_file reads an open file.
  int load_from_disk(int by_id) override;
  void save_to_disk(int by_id) override;
  void save_cup_to_disk(int by_id);
  int read_cup_file(std::FILE* file);

  CUP_ROUND* rounds = nullptr;      // round_count rounds; the cup classes own them
  CUP_TEAM* cup_teams = nullptr;    // team_count teams
  int8_t current_round = 0;
  int8_t drawn_rounds = 0;
  CUP_TIE** tie_table = nullptr;    // one array of ties per round
  uint8_t finished = 0;
};
