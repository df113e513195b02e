// CUP_STAGE: a knock-out phase inside another competition (a league's play-offs, the
// knock-out rounds after a group stage, the rounds of a qualifying competition). The
// parent builds it with its round table and clubs, keeps it in its stages and saves it
// inside its own temp file; it is a CUP in every other respect.
#pragma once
#include <cstdint>
#include <cstdio>

#include "comp/cup.h"

class CUP_STAGE : public CUP {
 public:
  // The building form. `clubs` holds team_count clubs (null: a place not yet known);
  // `seeds`, when given, team_count seeds. With `ordered` the tree pairs the teams in
  // list order (teams 0 and 1, 2 and 3, ...); with `seed_by_order` team j has seed j.
  CUP_STAGE(COMP* parent, int16_t team_count, CLUB* const* clubs, int16_t round_count, const COMP_RECORD* record,
            const CUP_ROUND* round_table, int16_t year, int8_t stage_index, int8_t scope, int16_t stage_code,
            int8_t weight, bool ordered, bool seed_by_order, int32_t prize_pot, const int8_t* seeds);
  // The loading form: the team list, the round table and one tie array per round sized
  // as the stage header says, all unset; load() then fills them.
  CUP_STAGE(int16_t team_count, int16_t round_count, const int16_t* tie_counts);
  ~CUP_STAGE() override;

  // The ordered tree: ties linked in table order, side A before side B, entrant j at tie
  // j / 2. 1 done, -1 failed.
  int map_fixture_tree() override;

  // The stage's block inside its parent's temp file, after the header. save() answers 0
  // when the stage has no round table, team list or tie table (nothing is written); a
  // bad block takes the cup files' load-failure road and load() answers 0.
  int save(std::FILE* file);
  int load(std::FILE* file);

  // The header and block of the stage in its parent's file (kind 1, team and round
  // counts, the tie counts, then the block), and their reading once the kind byte is
  // read: the new stage, or none after the load-failure road.
  int save_entry(std::FILE* file);
  static CUP_STAGE* load_entry(std::FILE* file);
};
