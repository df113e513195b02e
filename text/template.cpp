/*
 * Derives facts from a template through scan_template, such as its placeholders joined by '~' or
 * its tag count, and checks single printf conversions.
 */
#include "text/template.h"

#include <cstring>

std::string template_argument_format(const char* t) {
  std::string fmt;
  bool first = true;
  scan_template(t, [&](const TEMPLATE_PIECE& p) {
    if (p.kind != TEMPLATE_PIECE::PLACEHOLDER) return;
    if (!first) fmt += '~';
    fmt.append(p.begin, p.end);
    first = false;
  });
  return fmt;
}

int template_tag_count(const char* t) {
  int n = 0;
  scan_template(t, [&](const TEMPLATE_PIECE& p) { n += p.kind == TEMPLATE_PIECE::TAG; });
  return n;
}

// The whole range must be one conversion: "%5.2f" and "%ld" pass, while "%d " with its trailing
// blank, "%*d", "%n" and "%ls" fail.
bool is_safe_conversion(const char* p, const char* end) {
  if (p >= end || *p != '%') return false;
  ++p;
  while (p < end && std::strchr("-+ 0#", *p)) ++p;
  while (p < end && *p >= '0' && *p <= '9') ++p;
  if (p < end && *p == '.') {
    ++p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
  }
  if (p < end && *p == 'l') ++p;
  if (p < end && *p == 'l') ++p;
  if (p >= end) return false;
  const bool wide = p[-1] == 'l';
  if (p + 1 != end || !*p || !std::strchr("diouxXcsfeEgG", *p)) return false;
  return !(wide && (*p == 's' || *p == 'c'));
}
