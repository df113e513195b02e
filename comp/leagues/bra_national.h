// What the three Brazilian national divisions share: 22 clubs in one round robin from late
// July to early November on the same dates, then knock-out rounds of eight whose results
// reorder the top of the table; the statistics places of the league phase.
#pragma once
#include <vector>

#include "comp/national_shared.h"

class CUP_STAGE;

// The Brazilian national body judges the national divisions' and the cup's bookings; the
// regional body the regional championships'.
constexpr uint8_t BRA_NATIONAL_BODY = 6;
constexpr uint8_t BRA_REGIONAL_BODY = 7;
constexpr int BRA_NATIONAL_CLUBS = 22;
// The eight clubs of a knock-out of eight, by their place in the list they are taken from:
// the fixed bracket pairs 1st-8th, 4th-5th, 2nd-7th and 3rd-6th.
constexpr int BRA_BRACKET_OF_EIGHT[8] = {0, 7, 3, 4, 1, 6, 2, 5};
constexpr int8_t BRA_BRACKET_SEEDS[8] = {1, 8, 2, 7, 3, 6, 4, 5};

// Whether the world holds the Brazilian pyramid: clubs of the regional championships. A
// world with only a few well-known Brazilian clubs runs no Brazilian competition and says
// nothing of it.
bool bra_world_has_pyramid();

class BRA_NATIONAL : public NAT_LEAGUE {
 public:
  BRA_NATIONAL(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, int stage_slots);
  // The clubs a world must hold in each national division for the nation to play.
  static int16_t division_size(int16_t) { return BRA_NATIONAL_CLUBS; }
  // The final class's construction: the saved edition or the first one, in a world that
  // holds the pyramid.
  void construct_national();
  // One round robin: each pair meets once.
  int setup_edition() override;

  // The league phase: the eight top places are reported as the second phase's, places 1
  // and 7 at best and at worst. Never handed on.
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t best, uint8_t worst) override;
  int8_t fixture_points(const CLUB* club, const FIXTURE* fixture) override { return LEAGUE::fixture_points(club, fixture); }

  // The 21 dates of the league phase; `extra_slots` gives each round its two extra slots.
  static std::unique_ptr<STAGE_CALENDAR> league_phase_calendar(int year, bool extra_slots);
  // The three rounds of a knock-out of eight, paying the winner of each tie.
  static std::vector<CUP_ROUND> knockout_rounds(int year, int32_t winner_money);

  // A knock-out of eight from the clubs in bracket order, as stage `index`; none (reported)
  // when a club is missing or the slot does not exist.
  CUP_STAGE* build_knockout(const std::vector<CLUB*>& places, int index, int16_t code, std::vector<CUP_ROUND> rounds);
  // After a won tie: a winner placed below the club it beat takes its row, the rows of the
  // round's losers go back into league order and the places are renumbered.
  void reorder_after_win(const CLUB* club, const FIXTURE* fixture);
  // The table from here on keeps the order the knock-out gives it.
  void freeze_order() { tie_breaks[0] = TIE_BREAK_NO_SORT; }
};
