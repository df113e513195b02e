#include "club/hall_of_fame.h"

HALL_OF_FAME* hall_of_fame = nullptr;

HALL_OF_FAME::HALL_OF_FAME() : entries(new HALL_OF_FAME_ENTRY[HALL_OF_FAME_ENTRIES]()) {}

HALL_OF_FAME::~HALL_OF_FAME() { delete[] entries; }
