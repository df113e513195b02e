/*
 * Formats a message template through the one formatter shared by the whole program, or as English
 * while none is set; either call borrows the argument list opened here.
 */
#include "platform/platform_text.h"

#include "platform/template.h"

namespace {
TEXT_FORMATTER g_formatter = nullptr;
}

void set_text_formatter(TEXT_FORMATTER formatter) { g_formatter = formatter; }

char* platform_text(char* out, std::size_t capacity, const char* tmpl, ...) {
  va_list args;
  va_start(args, tmpl);
  char* r = g_formatter ? g_formatter(out, capacity, tmpl, args)
                        : write_template_text(out, capacity, tmpl, args, &english_template_text);
  va_end(args);
  return r;
}
