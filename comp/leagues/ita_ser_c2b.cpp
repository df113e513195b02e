/*
 * Places C2/B between C2/A and C2/C and leaves the rest to ITA_SER_C.
 */
#include "comp/leagues/ita_ser_c2b.h"

#include "database/index_globals.h"

ITA_SER_C2B::ITA_SER_C2B(int16_t year, COMP_RECORD* record)
    : ITA_SER_C(year, record, ita_group_rules("ita_ser_c2b", &idx::ITALIAN_SERIE_C2_A, &idx::ITALIAN_SERIE_C2_C, false), true, false) {
  construct();
}
