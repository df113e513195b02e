// Reading a message template: literal text, placeholders "<...%conv comment>" and grammar
// tags "{word}" / "[word]". The formatter, the language database and the harvester of our
// own templates (tools/ldb_harvest) must agree on this reading, so it lives in one place.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

constexpr int TEMPLATE_MAX_PLACEHOLDERS = 10;

struct TEMPLATE_PIECE {
  enum Kind { LITERAL, TAG, PLACEHOLDER } kind;
  const char* begin;  // LITERAL: the character; TAG: the word; PLACEHOLDER: the conversion
  const char* end;
  char open;                // TAG: '{' or '['
  bool closed;              // TAG: whether its closing bracket was found
  bool after_placeholder;   // TAG: glued directly to the '>' of a placeholder
};

// Calls visit(piece) for every piece of the template in order.
template <class Visit>
void scan_template(const char* t, Visit&& visit);

// The printf conversions of the placeholders, in order, joined by "~" ("%s~%d").
std::string template_argument_format(const char* t);
// One int argument per tag, empty tags included.
int template_tag_count(const char* t);
// Whether a conversion is one the formatter can take safely from a va_list.
bool is_safe_conversion(const char* begin, const char* end);

// A grammar tag opens with "{" or "[" and closes with the bracket that matches it.
inline bool is_tag_open(char c) { return c == '{' || c == '['; }
inline char tag_close(char open) { return open == '{' ? '}' : ']'; }

// The English text of a template without its leading blanks: the tags' int arguments are
// skipped, only the placeholders' checked conversions take arguments (any other "%" is
// literal, "%%" still gives one "%"), and the grammar tags are left in the text.
std::string english_template_text(const char* t, va_list args);
// Puts the text that make builds from the template (without its leading blanks) into out
// after those blanks, cut to capacity bytes with its terminator; returns the position
// just after the blanks.
char* write_template_text(char* out, std::size_t capacity, const char* tmpl, va_list args,
                          std::string (*make)(const char* t, va_list args));

// ---- implementation of the scanner ----

inline const char* template_placeholder_end(const char* t) {
  // A placeholder is "<", anything, a "%" and then everything up to ">".
  const char* end = t + 1;
  const char* pct = nullptr;
  for (; *end && *end != '>'; ++end)
    if (*end == '%' && !pct) pct = end;
  return (*end == '>' && pct) ? end : nullptr;
}

template <class Visit>
void scan_template(const char* t, Visit&& visit) {
  bool after_close = false;  // the previous piece was a placeholder's ">"
  while (*t) {
    if (is_tag_open(*t)) {
      const char close = tag_close(*t);
      const char* w = t + 1;
      const char* e = w;
      while (*e && *e != close) ++e;
      visit(TEMPLATE_PIECE{TEMPLATE_PIECE::TAG, w, e, *t, *e == close, after_close});
      t = *e ? e + 1 : e;
      after_close = false;
      continue;
    }
    if (*t == '<') {
      if (const char* end = template_placeholder_end(t)) {
        const char* pct = t + 1;
        while (*pct != '%') ++pct;
        const char* conv_end = pct + 1;
        while (conv_end < end && *conv_end != ' ') ++conv_end;
        visit(TEMPLATE_PIECE{TEMPLATE_PIECE::PLACEHOLDER, pct, conv_end, 0, true, false});
        t = end + 1;
        after_close = true;
        continue;
      }
    }
    visit(TEMPLATE_PIECE{TEMPLATE_PIECE::LITERAL, t, t + 1, 0, true, false});
    ++t;
    after_close = false;
  }
}
