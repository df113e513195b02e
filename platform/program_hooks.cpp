#include "platform/program_hooks.h"

namespace {
PROGRAM_HOOKS g_hooks;
}

void set_program_hooks(const PROGRAM_HOOKS& hooks) { g_hooks = hooks; }
const PROGRAM_HOOKS& program_hooks() { return g_hooks; }

void program_shutdown() {
  if (g_hooks.shutdown) g_hooks.shutdown();
}

bool program_initialised() { return g_hooks.initialised && g_hooks.initialised(); }

bool program_has_option(const char* option) {
  return g_hooks.has_option && option && *option && g_hooks.has_option(option);
}
