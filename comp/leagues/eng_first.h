// The First Division: two automatic places, play-offs of 3rd to 6th, a final on the nearest Monday evening to 28 May, extra match slots.
#pragma once
#include "comp/english_shared.h"

class ENG_FIRST final : public ENG_PLAYOFF_DIVISION {
 public:
  ENG_FIRST(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);
};
