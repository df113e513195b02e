// European seeding.
#include "comp/uefa_seeding.h"

void UEFA_SEEDING::get_places(const NATION*, int8_t* champions_cup, int8_t* uefa_cup) {
  if (champions_cup) *champions_cup = 1;
  if (uefa_cup) *uefa_cup = 1;
}
