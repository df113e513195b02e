// OLD_FRANCE_AWARDS: the French awards of a world without the teams of the season, for the
// first and second divisions, decided as the newer list decides them; its saves carry the
// month's ratings flag at every version.
#pragma once
#include "award/france_awards.h"

class OLD_FRANCE_AWARDS : public FRANCE_AWARDS {
 public:
  OLD_FRANCE_AWARDS();

 protected:
  bool month_flag_saved() const override { return true; }
};
