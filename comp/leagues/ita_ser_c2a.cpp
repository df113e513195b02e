/*
 * Places C2/A between C1/B and C2/B and leaves the rest to ITA_SER_C.
 */
#include "comp/leagues/ita_ser_c2a.h"

#include "database/index_globals.h"

ITA_SER_C2A::ITA_SER_C2A(int16_t year, COMP_RECORD* record)
    : ITA_SER_C(year, record, ita_group_rules("ita_ser_c2a", &idx::ITALIAN_SERIE_C1_B, &idx::ITALIAN_SERIE_C2_B, false), false, false) {
  construct();
}
