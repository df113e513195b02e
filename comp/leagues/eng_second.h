// The Second Division: two automatic places, play-offs of 3rd to 6th, four relegated, a final on the nearest Sunday to 27 May.
#pragma once
#include "comp/english_shared.h"

class ENG_SECOND final : public ENG_PLAYOFF_DIVISION {
 public:
  ENG_SECOND(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);
};
