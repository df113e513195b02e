// The Third Division: three automatic places, play-offs of 4th to 7th, one relegated to the conference (when it is run), a final on the nearest Saturday to 26 May.
#pragma once
#include "comp/english_shared.h"

class ENG_THIRD final : public ENG_PLAYOFF_DIVISION {
 public:
  ENG_THIRD(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);
};
