/*
 * Forwards calls through one stored table of function pointers; setting it replaces both hooks,
 * unset ones included.
 */
#include "state/game_hooks.h"

namespace {

GAME_HOOKS g_hooks;

}  // namespace

void set_game_hooks(const GAME_HOOKS& hooks) { g_hooks = hooks; }

int game_hook_op(GameOp op, const GAME_ARGS& args) { return g_hooks.op ? g_hooks.op(op, args) : 0; }

uint32_t game_option_flags() { return g_hooks.option_flags ? g_hooks.option_flags() : 0; }
