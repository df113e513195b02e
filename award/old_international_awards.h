// OLD_INTERNATIONAL_AWARDS: the world's and the continents' players of the year of a world
// without the Oceania award: the FIFA, world, African, European and South American awards.
#pragma once
#include "award/international_awards.h"

class OLD_INTERNATIONAL_AWARDS : public INTERNATIONAL_AWARDS {
 public:
  OLD_INTERNATIONAL_AWARDS();
};
