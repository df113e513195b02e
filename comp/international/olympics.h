// OLYMPICS: the football tournament of the Olympic games, every fourth year in
// September: sixteen nations' second national teams (the fixed sixteen in 2000, else the
// hosts first and continental quotas) in four groups of four, then quarter finals that
// cross groups A with B and C with D, semi finals, a final and a third-place match.
#pragma once
#include "comp/international/continental_cup.h"

constexpr int OLYMPIC_TEAMS = 16;
// The fixed field of this year.
constexpr int OLYMPIC_FIXED_YEAR = 2000;

class OLYMPICS final : public CONTINENTAL_CUP {
 public:
  OLYMPICS(int16_t year, COMP_RECORD* record);
  static const CONT_CUP_TABLE& table();

  int8_t history_places() override { return NC_FINALS_HISTORY_PLACES; }
  bool has_host_nation() override { return true; }

  // Whether the nation never sends an Olympic side.
  static bool is_excluded(int32_t nation);

 protected:
  // A world whose quotas find fewer than sixteen reports it once: the edition is not
  // played and the next is tried four years on.
  bool choose_entrants() override;
  std::vector<std::vector<CLUB*>> form_groups() override;
};
