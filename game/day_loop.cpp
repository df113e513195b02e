// The day loop's forward play of a new game.
#include "game/game.h"

// The forward play joins with the day loop; until then a new game starts where it is.
int initialise_leagues() { return 1; }
