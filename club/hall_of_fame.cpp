#include "club/hall_of_fame.h"

HALL_OF_FAME* hall_of_fame = nullptr;

HALL_OF_FAME::HALL_OF_FAME() : entries(new HALL_OF_FAME_ENTRY[HALL_OF_FAME_ENTRIES]()) {}

HALL_OF_FAME::~HALL_OF_FAME() { delete[] entries; }

// Its file joins with the hall-of-fame screens; until then there is nothing to write.
int HALL_OF_FAME::save_to_disk() { return 1; }
