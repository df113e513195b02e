// FIFA_CONFED: the confederations cup, every second year in August: the host, the holder
// and the champions of the continents, eight teams in two groups, then fixed semi finals.
// A team is entered once: a champion already entered passes its continent's place on to
// its runner-up, its third, or the first free team of a fixed list.
#pragma once
#include "comp/international/continental_cup.h"

class FIFA_CONFED final : public CONTINENTAL_CUP {
 public:
  FIFA_CONFED(int16_t year, COMP_RECORD* record);
  static const CONT_CUP_TABLE& table();

 protected:
  bool choose_entrants() override;
  std::vector<std::vector<CLUB*>> form_groups() override;

 private:
  bool entered(const CLUB* team) const;
  // The first of the fixed list not yet entered, or none.
  CLUB* fallback() const;
  // The champion of the competition's last edition, else its runner-up, else its third,
  // each only when not yet entered; else the fallback.
  CLUB* champion_of(int32_t competition) const;
  CLUB* north_american() const;
};
