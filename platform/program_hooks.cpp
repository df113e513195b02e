/*
 * Keeps one copy of the program's hooks and routes each request through it. A program installs
 * them with set_program_hooks before it relies on them; until then the wrappers find null pointers
 * and give their default answers.
 */
#include "platform/program_hooks.h"

#include <cstdio>
#include <string>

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

void program_format_message(char* out, std::size_t capacity, const char* tmpl, const char* argument) {
  if (!out || capacity == 0) return;
  if (g_hooks.format_message) {
    g_hooks.format_message(out, capacity, tmpl, argument);
    return;
  }
  // Without a language service the English text stands, its placeholder and the
  // comment in it replaced by the argument.
  std::string text = tmpl ? tmpl : "";
  const std::size_t open = text.find('<');
  const std::size_t close = open == std::string::npos ? open : text.find('>', open);
  // "Cannot open <%s file>" with "a.txt" becomes "Cannot open a.txt". Text without a closed
  // placeholder stays as it is, and a null argument just removes the placeholder.
  if (close != std::string::npos) text.replace(open, close - open + 1, argument ? argument : "");
  std::snprintf(out, capacity, "%s", text.c_str());
}
