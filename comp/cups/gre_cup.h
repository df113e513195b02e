// The Greek Cup: 56 clubs of the three Greek levels. Two drawn at random skip the groups;
// the other 54 are drawn into nine groups of six, one from every block of nine, that play a
// single round robin in August and September. The groups' top two and the two that
// skipped them play a knock-out of five rounds from December to a final in May at the
// neutral venue.
#pragma once
#include <vector>

#include "comp/cups/ita_cup.h"

constexpr int GRE_CUP_CLUBS = 56;
constexpr int GRE_CUP_GROUPS = 9;

class GRE_CUP final : public ITA_GROUP_CUP {
 public:
  GRE_CUP(int16_t year, COMP_RECORD* record);

  bool select_entrants() override;
  std::vector<CLUB*> knockout_clubs(std::vector<int8_t>& seeds) override;

  // The season's held clubs in entry order: the lower division's strongest (24 in 2000,
  // else 28), then the second and the premier divisions; fewer or more than 56 are none
  // (reported).
  static std::vector<CLUB*> held_clubs(int16_t year);
  // The draw order of the held clubs: two drawn at random among them skip the groups
  // (entries 54 and 55); the others, from the last held to the first, go one from every
  // block of nine into each of the nine groups (entries 6k to 6k + 5 are group k + 1).
  // Fewer than two held: reported, and nothing is drawn.
  static std::vector<CLUB*> draw_entrants(std::vector<CLUB*> held);
};
