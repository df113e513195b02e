// CONMEBOL_MERC: the Mercosur cup, each year from July to December: twenty fixed clubs in
// five groups of four played home and away; the five group winners and the three best
// runners-up go into a two-legged knock-out. Its next edition starts on 1 June.
#pragma once
#include "comp/international/club_group_cup.h"

class CONMEBOL_MERC final : public CLUB_GROUP_CUP {
 public:
  CONMEBOL_MERC(int16_t year, COMP_RECORD* record);
  static const CLUB_GROUP_TABLE& table();

  bool daily_update(const DATE& date, int flag) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;

  // The group runners-up in rank order by the competition's points and tie-break rules.
  std::vector<CLUB*> ranked_runners_up();

 protected:
  void choose_entrants() override;
  std::vector<CLUB*> knockout_entrants() override;

 private:
  // The group (0 A) the club is runner-up of, -1 none.
  int runner_up_group(const CLUB* club);
};
