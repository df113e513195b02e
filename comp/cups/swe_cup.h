// The Swedish Cup: 244 clubs in eight regional sections by latitude in July and August,
// whose 64 winners play a knock-out from September to a two-legged final in May.
#pragma once
#include "comp/national_shared.h"

constexpr int32_t SWE_CUP_POT = 800000;

// The edition set-up the Swedish, Norwegian and Russian cups share: the pot of 800,000,
// the cup's own substitutes and the round table of its stage -1 calendar. 1 done, 0 no
// calendar.
int swe_cup_setup_edition(NAT_CUP& cup);
