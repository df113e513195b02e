/*
 * Holds one program-wide copy of the hooks; setting replaces every entry.
 */
#include "comp/comp_hooks.h"

namespace {

COMP_HOOKS g_comp_hooks;

}  // namespace

void set_comp_hooks(const COMP_HOOKS& hooks) { g_comp_hooks = hooks; }

const COMP_HOOKS& comp_hooks() { return g_comp_hooks; }
