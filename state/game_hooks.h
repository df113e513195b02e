// What the layers below the game ask of it. The game library sits above them, so they
// link none of it: the game sets the hooks as its registry of objects and operations is
// built, which comes first in any game, new or restored (the match day itself is made
// through it). A hook left unset answers as a game without that service would.
#pragma once
#include <cstdint>

#include "state/game_ops.h"

struct GAME_HOOKS {
  // Runs the operation as game_op does (game/game_objects.h): its answer, or 0 when it
  // has not joined.
  int (*op)(GameOp op, const GAME_ARGS& args) = nullptr;
  // The player's option word (state/game_options.h); 0 without a configuration.
  uint32_t (*option_flags)() = nullptr;
};

void set_game_hooks(const GAME_HOOKS& hooks);

// The hooks' answers, with the defaults of an unset hook: nothing run (0), no options.
int game_hook_op(GameOp op, const GAME_ARGS& args = {});
uint32_t game_option_flags();
