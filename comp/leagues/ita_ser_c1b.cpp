/*
 * Builds C1/B by handing its group rules, with both neighbouring divisions, to ITA_SER_C.
 */
#include "comp/leagues/ita_ser_c1b.h"

#include "database/index_globals.h"

ITA_SER_C1B::ITA_SER_C1B(int16_t year, COMP_RECORD* record)
    : ITA_SER_C(year, record, ita_group_rules("ita_ser_c1b", &idx::ITALIAN_SERIE_C1_A, &idx::ITALIAN_SERIE_C2_A, true), false, true) {
  construct();
}
