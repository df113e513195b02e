#include "match/match_day.h"

MATCH_DAY* match_day = nullptr;
