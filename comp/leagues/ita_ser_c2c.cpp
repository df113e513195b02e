/*
 * Places C2/C under C2/B with no division below; ITA_SER_C does the rest.
 */
#include "comp/leagues/ita_ser_c2c.h"

#include "database/index_globals.h"

ITA_SER_C2C::ITA_SER_C2C(int16_t year, COMP_RECORD* record)
    : ITA_SER_C(year, record, ita_group_rules("ita_ser_c2c", &idx::ITALIAN_SERIE_C2_B, nullptr, false), false, false) {
  construct();
}
