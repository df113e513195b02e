#include "comp/cups/swe_cup.h"

#include "comp/cup.h"

int swe_cup_setup_edition(NAT_CUP& cup) {
  cup.subs_named = cup.cup_subs_named;
  cup.subs_allowed = cup.cup_subs_allowed;
  return setup_cup_with_pot(cup, SWE_CUP_POT);
}
