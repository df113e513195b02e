// ARGENTINA_AWARDS: Argentina's teams of the week of its two divisions; nothing is decided on
// any day.
#pragma once
#include "award/nation_awards.h"

constexpr int ARGENTINA_AWARDS_SLOT = 3;

class ARGENTINA_AWARDS : public NATION_AWARDS {
 public:
  ARGENTINA_AWARDS();

  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void refresh_team_award(AWARD* award) override;
};
