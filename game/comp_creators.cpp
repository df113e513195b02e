#include "game/comp_creators.h"

// The competition classes have not joined the game yet: no group has a creator.
KeyNationCreator key_nation_creators[KEY_NATION_GROUPS] = {};
