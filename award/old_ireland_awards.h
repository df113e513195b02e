// OLD_IRELAND_AWARDS: the Irish awards of a world without the Irish player of the month,
// decided as the newer list decides them; its saves carry the month's ratings flag at
// every version.
#pragma once
#include "award/ireland_awards.h"

class OLD_IRELAND_AWARDS : public IRELAND_AWARDS {
 public:
  OLD_IRELAND_AWARDS();

 protected:
  bool month_flag_saved() const override { return true; }
};
