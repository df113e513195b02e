/*
 * Turns message templates into printf formats and then into finished text. The format builder, the
 * tag count and the argument list all walk the template with scan_template, so they agree on what
 * is a tag and what is a placeholder. english_template_text first skips one int for each tag and
 * then prints with the built format, so callers pass the tag ints before all placeholder values.
 * write_template_text fits the result of whichever maker it is given into a fixed buffer.
 */
#include "platform/template.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void append_escaped(std::string& fmt, const char* b, const char* e) {
  for (; b < e; ++b) {
    fmt += *b;
    if (*b == '%') fmt += '%';
  }
}

// The printf format of the English text. Only the placeholders' checked conversions
// reach printf as conversions; any other "%" is literal ("%%" still gives one "%").
std::string english_format(const char* t) {
  std::string fmt;
  // True just after a "%" that is followed by another. The first writes the whole "%%" and the
  // second is dropped, so "%%%" prints two signs.
  bool pair_open = false;
  scan_template(t, [&](const TEMPLATE_PIECE& p) {
    const bool was_open = pair_open;
    pair_open = false;
    switch (p.kind) {
      case TEMPLATE_PIECE::TAG:
        // An empty closed tag leaves no text, but its int argument is still counted and skipped.
        if (p.begin == p.end && p.closed) return;
        fmt += p.open;
        append_escaped(fmt, p.begin, p.end);
        if (p.closed) fmt += tag_close(p.open);
        return;
      case TEMPLATE_PIECE::PLACEHOLDER:
        if (is_safe_conversion(p.begin, p.end)) fmt.append(p.begin, p.end);
        else append_escaped(fmt, p.begin, p.end);
        return;
      case TEMPLATE_PIECE::LITERAL:
        if (*p.begin != '%') {
          fmt += *p.begin;
        } else if (!was_open) {
          fmt += "%%";
          pair_open = p.begin[1] == '%';
        }
        return;
    }
  });
  return fmt;
}

}  // namespace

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

// The conversion letter must be the last character, so "%-5ld" passes and "%dx" does not. A "*" is
// refused because it would take an int of its own and shift the later arguments.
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

std::string english_template_text(const char* t, va_list args) {
  va_list ap;
  va_copy(ap, args);
  const int tags = template_tag_count(t);
  for (int i = 0; i < tags; ++i) (void)va_arg(ap, int);
  const std::string fmt = english_format(t);
  // Measuring uses up a va_list, so it runs on a copy and ap still stands at the first placeholder
  // value for the real print.
  va_list measure;
  va_copy(measure, ap);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::vsnprintf(nullptr, 0, fmt.c_str(), measure);
  va_end(measure);
  std::string text;
  if (n > 0) {
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt.c_str(), ap);
    text.assign(buf.data(), static_cast<std::size_t>(n));
  }
#pragma GCC diagnostic pop
  va_end(ap);
  return text;
}

// out is cleared before make runs, so neither tmpl nor a text argument may lie in it.
char* write_template_text(char* out, std::size_t capacity, const char* tmpl, va_list args,
                          std::string (*make)(const char* t, va_list args)) {
  if (!out || capacity == 0) return out;
  out[0] = 0;
  if (!tmpl) return out;
  std::size_t lead = 0;
  while (tmpl[lead] == ' ' && lead + 1 < capacity) out[lead] = tmpl[lead], ++lead;
  out[lead] = 0;
  char* body = out + lead;
  const std::size_t room = capacity - lead;
  const char* working = tmpl;
  while (*working == ' ') ++working;
  const std::string text = make(working, args);
  const std::size_t n = text.size() < room ? text.size() : room - 1;
  std::memcpy(body, text.data(), n);
  body[n] = 0;
  return body;
}
