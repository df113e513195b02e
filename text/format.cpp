#include "text/format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/language.h"
#include "platform/platform_text.h"
#include "platform/template.h"
#include "text/grammar.h"
#include "text/language_db.h"

namespace {

constexpr std::size_t kRewriteLimit = 1000;
constexpr std::size_t kTagLimit = 99;
constexpr std::size_t kTagBufferSize = 592;
constexpr std::size_t kArgumentLimit = GRAMMAR_BUFFER_SIZE - 1;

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
      out += apply_grammar_tag(piece.c_str(), empty, tag, GRAMMAR_CLASS_UNKNOWN, GRAMMAR_CLASS_UNKNOWN);
    }
  }
  return out;
}

std::string english_path(const char* working, va_list args) {
  std::string text = english_template_text(working, args);
  if (text.size() < kRewriteLimit && text.find_first_of("{[") != std::string::npos) text = rewrite_tags(text.c_str());
  return text;
}

// Formats one argument by its own conversion, so that no argument text can shift the
// others (the stored format is never given to printf).
std::string format_argument(const char* b, const char* e, va_list* ap) {
  const std::string conv(b, e);
  char buf[GRAMMAR_BUFFER_SIZE];
  buf[0] = 0;
  const char type = conv.back();
  const int longs = static_cast<int>(std::count_if(conv.begin(), conv.end(), [](char c) { return c == 'l'; }));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  switch (type) {
    case 's': {
      const char* s = va_arg(*ap, const char*);
      std::snprintf(buf, sizeof buf, conv.c_str(), s ? s : "");
      break;
    }
    case 'c':
    case 'd':
    case 'i':
      if (longs == 0) std::snprintf(buf, sizeof buf, conv.c_str(), va_arg(*ap, int));
      else if (longs == 1) std::snprintf(buf, sizeof buf, conv.c_str(), va_arg(*ap, long));
      else std::snprintf(buf, sizeof buf, conv.c_str(), va_arg(*ap, long long));
      break;
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      if (longs == 0) std::snprintf(buf, sizeof buf, conv.c_str(), va_arg(*ap, unsigned));
      else if (longs == 1) std::snprintf(buf, sizeof buf, conv.c_str(), va_arg(*ap, unsigned long));
      else std::snprintf(buf, sizeof buf, conv.c_str(), va_arg(*ap, unsigned long long));
      break;
    default:
      std::snprintf(buf, sizeof buf, conv.c_str(), va_arg(*ap, double));
      break;
  }
#pragma GCC diagnostic pop
  return std::string(buf, std::strlen(buf) > kArgumentLimit ? kArgumentLimit : std::strlen(buf));
}

// Reads a "{...}" tag at p into tag (bounded); returns the position of its "}" or end.
const char* read_brace_tag(const char* p, char* tag) {
  std::size_t n = 0;
  ++p;
  while (*p && *p != '}') {
    if (n + 1 < kTagBufferSize) tag[n++] = *p;
    ++p;
  }
  tag[n] = 0;
  return p;
}

// Returns false (and leaves text alone) when the template cannot take this path: an
// argument whose conversion cannot be read safely from the list.
bool translated_path(const char* working, const LANGUAGE_STRING& found, va_list args, std::string& text) {
  std::vector<TEMPLATE_PIECE> pieces;
  scan_template(working, [&](const TEMPLATE_PIECE& p) {
    if (p.kind != TEMPLATE_PIECE::LITERAL) pieces.push_back(p);
  });
  for (const TEMPLATE_PIECE& p : pieces)
    if (p.kind == TEMPLATE_PIECE::PLACEHOLDER && !is_safe_conversion(p.begin, p.end)) return false;

  va_list ap;
  va_copy(ap, args);
  signed char before_class[TEMPLATE_MAX_PLACEHOLDERS];
  signed char after_class[TEMPLATE_MAX_PLACEHOLDERS];
  std::memset(before_class, -1, sizeof before_class);
  std::memset(after_class, -1, sizeof after_class);
  int placeholders = 0;
  for (const TEMPLATE_PIECE& p : pieces) {
    if (p.kind == TEMPLATE_PIECE::PLACEHOLDER) {
      ++placeholders;
      continue;
    }
    const signed char cls = static_cast<signed char>(va_arg(ap, int) & 0xFF);
    if (p.after_placeholder && placeholders > 0) {
      if (placeholders - 1 < TEMPLATE_MAX_PLACEHOLDERS) after_class[placeholders - 1] = cls;
    } else if (placeholders < TEMPLATE_MAX_PLACEHOLDERS) {
      before_class[placeholders] = cls;
    }
  }
  std::vector<std::string> arguments;
  for (const TEMPLATE_PIECE& p : pieces)
    if (p.kind == TEMPLATE_PIECE::PLACEHOLDER) arguments.push_back(format_argument(p.begin, p.end, &ap));
  va_end(ap);

  char before[kTagBufferSize] = "";
  char after[kTagBufferSize] = "";
  char last = ' ';
  int k = 0;
  const char* p = found.translation;
  while (*p) {
    if (*p == ' ') before[0] = 0;
    if (*p == '{') {
      p = read_brace_tag(p, before);
      if (*p) ++p;
    }
    if (*p == LANGUAGE_ARGUMENT_MARK) {
      const int a = k < LANGUAGE_ORDER_COUNT ? found.argument_order[k] : -1;
      const bool known = a >= 0 && a < static_cast<int>(arguments.size());
      const std::string& arg = known ? arguments[static_cast<std::size_t>(a)] : std::string();
      const bool classless = !known || a >= TEMPLATE_MAX_PLACEHOLDERS ||
                             (before_class[a] == -1 && after_class[a] == -1);
      if (classless) {
        text += arg;
      } else {
        after[0] = 0;
        if (p[1] == '{') p = read_brace_tag(p + 1, after);
        text += apply_grammar_tag(arg.c_str(), before, after, before_class[a], after_class[a]);
      }
      ++k;
      if (*p) ++p;
      if (*p == ' ') before[0] = 0;
    }
    if (!*p) break;
    if (*p == '%' && last == '%') {
      last = ' ';
    } else {
      text += *p;
      last = *p;
    }
    ++p;
  }
  return true;
}

// The text of a template without its leading blanks: the translation of the current
// language where the database holds one the arguments fit, else the English text.
std::string format_body(const char* working, va_list args) {
  std::string text;
  if (current_language != LANGUAGE_NONE && current_language != LANGUAGE_ENGLISH) {
    LANGUAGE_STRING found;
    if (find_language_string(&found, working) && found.translation && found.translation[0] &&
        translated_path(working, found, args, text))
      return text;
  }
  return english_path(working, args);
}

// The platform's own texts come through this formatter once the text layer is linked in.
[[maybe_unused]] const bool kFormatterSet = (set_text_formatter(&vformat_text), true);

}  // namespace

namespace {
std::size_t texts_formatted = 0;
}  // namespace

std::size_t formatted_text_count() { return texts_formatted; }

char* vformat_text(char* out, std::size_t capacity, const char* tmpl, va_list args) {
  ++texts_formatted;
  return write_template_text(out, capacity, tmpl, args, &format_body);
}

char* format_text(char* out, std::size_t capacity, const char* tmpl, ...) {
  va_list args;
  va_start(args, tmpl);
  char* r = vformat_text(out, capacity, tmpl, args);
  va_end(args);
  return r;
}
