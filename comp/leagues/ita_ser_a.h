// The Italian Serie A: 18 clubs, four down, start money for every club each season, the
// first season's fixed fixture list and the deciders of Serie B. Its next edition turns the
// whole Italian pyramid over: promotion and relegation down to the Serie C2 groups, the
// exchange with the pool below, the regrouping of the Serie C levels by latitude, the
// clubs' professional status, and the new editions of every lower division.
#pragma once
#include "comp/leagues/ita_ser_b.h"

// News of a club whose Serie C1 group changed with the regrouping.
constexpr int32_t NEWS_LEAGUE_RESHUFFLED = 19;

class ITA_SER_A final : public ITA_LEAGUE {
 public:
  ITA_SER_A(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  std::vector<uint8_t> place_kinds() override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;

  // With the Serie C2 groups run: nine Italian clubs of the pool by reputation join C2/A
  // and the C2 groups' relegated clubs drop into the pool; with eight or fewer candidates
  // nobody moves.
  void exchange_c2_with_lower_division();
  // Without them: six clubs of the C2 records by reputation join C1/A and the C1 groups'
  // relegated clubs drop into the C2/A record; with five or fewer nobody moves.
  void exchange_c1_with_c2_pool();
  // The C2 clubs by latitude: the southernmost 18 into C2/C, the next 18 C2/B, the rest C2/A.
  static void regroup_serie_c2();
  // The C1 clubs by latitude: the southernmost 18 into C1/B, the others C1/A; a club whose
  // group changes is told when a human manages it.
  static void regroup_serie_c1();
};

// The first-season list of Serie A, and its clubs' names.
const ITA_FIXED_LIST& ita_ser_a_fixed_list();
