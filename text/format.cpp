#include "text/format.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "text/grammar.h"

namespace {

constexpr std::size_t kRewriteLimit = 1000;
constexpr std::size_t kTagLimit = 99;

bool is_tag_open(char c) { return c == '{' || c == '['; }
char tag_close(char open) { return open == '{' ? '}' : ']'; }

// The printf format of a template's English path, and the number of tags (each takes
// one int argument).
std::string english_format(const char* t, int& tags) {
  std::string fmt;
  tags = 0;
  while (*t) {
    if (is_tag_open(*t)) {
      const char* close = std::strchr(t + 1, tag_close(*t));
      ++tags;
      if (!close) {  // an unclosed tag runs to the end of the template
        fmt += t;
        break;
      }
      if (close != t + 1) fmt.append(t, close + 1);
      t = close + 1;
      continue;
    }
    if (*t == '<') {
      const char* end = std::strchr(t, '>');
      const char* pct = std::strchr(t, '%');
      if (end && pct && pct < end) {
        const char* conv_end = pct;
        while (conv_end < end && *conv_end != ' ') ++conv_end;
        fmt.append(pct, conv_end);
        t = end + 1;
        continue;
      }
    }
    fmt += *t++;
  }
  return fmt;
}

// The text up to (not including) the next blank, line break, tag or end.
std::size_t word_length(const char* s) {
  std::size_t n = 0;
  while (s[n] && s[n] != ' ' && s[n] != '\n' && !is_tag_open(s[n])) ++n;
  return n;
}

// Reads the tag that opens at s into word (bounded); returns the position after it.
const char* read_tag(const char* s, char* word) {
  const char close = tag_close(*s);
  const char* p = s + 1;
  std::size_t n = 0;
  while (*p && *p != close) {
    if (n < kTagLimit) word[n++] = *p;
    ++p;
  }
  word[n] = 0;
  return *p ? p + 1 : p;
}

// Applies the grammar tags left in an English result, left to right.
std::string rewrite_tags(const char* text) {
  std::string out;
  const char* p = text;
  while (*p) {
    if (!is_tag_open(*p)) {
      out += *p++;
      continue;
    }
    char tag[kTagLimit + 1];
    char after[kTagLimit + 1] = "";
    const bool before_tag = p == text || p[-1] == ' ' || p[-1] == '\n';
    p = read_tag(p, tag);
    if (before_tag) {
      char word[kTagLimit + 1];
      std::size_t n = word_length(p);
      if (n > kTagLimit) n = kTagLimit;
      std::memcpy(word, p, n);
      word[n] = 0;
      p += word_length(p);
      if (is_tag_open(*p)) p = read_tag(p, after);
      out += apply_grammar_tag(word, tag, after, GRAMMAR_CLASS_UNKNOWN, GRAMMAR_CLASS_UNKNOWN);
    } else {
      // A glued after-tag: hand over the word, the blank before it and the last
      // character of the word before that.
      std::size_t start = out.size();
      while (start > 0 && out[start - 1] != ' ' && out[start - 1] != '\n') --start;
      if (start > 0) start = start >= 2 ? start - 2 : 0;
      std::string piece = out.substr(start);
      out.erase(start);
      char empty[1] = "";
      out += apply_grammar_tag(piece.c_str(), empty, tag, GRAMMAR_CLASS_UNKNOWN,
                               GRAMMAR_CLASS_UNKNOWN);
    }
  }
  return out;
}

}  // namespace

char* vformat_text(char* out, std::size_t capacity, const char* tmpl, va_list args) {
  if (!out || capacity == 0) return out;
  out[0] = 0;
  if (!tmpl) return out;
  std::size_t lead = 0;
  while (tmpl[lead] == ' ' && lead + 1 < capacity) out[lead] = tmpl[lead], ++lead;
  out[lead] = 0;
  char* body = out + lead;
  const std::size_t room = capacity - lead;
  const char* working = tmpl + lead;
  while (*working == ' ') ++working;

  int tags = 0;
  const std::string fmt = english_format(working, tags);
  for (int i = 0; i < tags; ++i) (void)va_arg(args, int);
  // The format is built from our own templates, never from outside input.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::vsnprintf(body, room, fmt.c_str(), args);
#pragma GCC diagnostic pop
  if (n >= 0 && static_cast<std::size_t>(n) < kRewriteLimit && static_cast<std::size_t>(n) < room &&
      (std::strchr(body, '{') || std::strchr(body, '['))) {
    const std::string rewritten = rewrite_tags(body);
    std::snprintf(body, room, "%s", rewritten.c_str());
  }
  return body;
}

char* format_text(char* out, std::size_t capacity, const char* tmpl, ...) {
  va_list args;
  va_start(args, tmpl);
  char* r = vformat_text(out, capacity, tmpl, args);
  va_end(args);
  return r;
}
