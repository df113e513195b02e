/*
 * Puts one argument word into the form a tag asks for in the current language. apply_grammar_tag
 * loads the word, tags and classes into the shared g_call, lets one language's rules change the
 * word or fill prefix, suffix or result, then joins the parts in g_result. The other functions are
 * the bounded string and table helpers for such rules, and the English rules themselves. Both
 * buffers are static, so a result must be used or copied before the next call, and two threads
 * must not format at once.
 */
#include "text/grammar.h"

#include <cstdio>
#include <cstring>

#include "platform/language.h"
#include "text/grammar_rules.h"

const char GRAMMAR_UNKNOWN_FORM[] = "!?!";

namespace {

char g_result[GRAMMAR_BUFFER_SIZE];
GRAMMAR_CALL g_call;

bool is_vowel(char c) { return c && std::strchr("AEIOUaeiou", c) != nullptr; }

}  // namespace

void grammar_copy(char* dst, const char* src) {
  dst[0] = 0;
  grammar_append(dst, src);
}

// The limit is GRAMMAR_BUFFER_SIZE whatever dst really holds, so dst must have that much room;
// longer text is cut at 551 characters. A null src adds nothing.
void grammar_append(char* dst, const char* src) {
  std::size_t n = std::strlen(dst);
  for (; src && *src && n + 1 < GRAMMAR_BUFFER_SIZE; ++src) dst[n++] = *src;
  dst[n] = 0;
}

void grammar_upper_first(char* s) {
  if (s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
}

void grammar_lower_all(char* s) {
  for (; *s; ++s)
    if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s - 'A' + 'a');
}

bool grammar_begins(const char* s, const char* with) { return std::strncmp(s, with, std::strlen(with)) == 0; }

bool grammar_ends(const char* s, const char* with) {
  const std::size_t n = std::strlen(s), m = std::strlen(with);
  return n >= m && std::strcmp(s + n - m, with) == 0;
}

bool grammar_is(const char* tag, const char* word) { return std::strcmp(tag, word) == 0; }

// A class outside the row, such as -1, gives the visible "!?!". An entry inside the row is
// returned as it is, even null, so a table with a null entry needs its own branch for that class.
const char* grammar_by_class(const char* const* forms, int count, int cls) {
  return cls >= 0 && cls < count ? forms[cls] : GRAMMAR_UNKNOWN_FORM;
}

void grammar_decline(char* word, const ROLE_NOUN* table, int rows, int form) {
  if (form < 1 || form > 3) return;
  for (int i = 0; i < rows; ++i)
    if (std::strcmp(word, table[i].key) == 0) {
      if (table[i].forms[form - 1]) grammar_copy(word, table[i].forms[form - 1]);
      return;
    }
}

// Puts the genitive tag before a trailing ending: with " AB" among the endings, "Lund AB" and the
// tag "s" give n = 7, m = 3 and so "Lunds AB". Where the letter at that spot is c, s, x or z, the
// word stays as it is.
void grammar_genitive(GRAMMAR_CALL& c, const char* const* endings, int count) {
  c.has_result = c.direct = true;
  const std::size_t n = std::strlen(c.word);
  if (n == 0) {
    c.result[0] = 0;
    return;
  }
  static const char kFree[] = "CSXZcsxz";
  for (int i = 0; i < count; ++i) {
    const std::size_t m = std::strlen(endings[i]);
    if (n > m && grammar_ends(c.word, endings[i])) {
      const char last = c.word[n - m - 1];
      if (std::strchr(kFree, last)) {
        grammar_copy(c.result, c.word);
      } else {
        std::snprintf(c.result, GRAMMAR_BUFFER_SIZE, "%.*s%s%s", static_cast<int>(n - m), c.word, c.after_tag,
                      endings[i]);
      }
      return;
    }
  }
  if (std::strchr(kFree, c.word[n - 1])) grammar_copy(c.result, c.word);
  else std::snprintf(c.result, GRAMMAR_BUFFER_SIZE, "%s%s", c.word, c.after_tag);
}

void english_grammar(GRAMMAR_CALL& c) {
  if (grammar_is(c.before_tag, "upper")) grammar_upper_first(c.word);
  if (grammar_is(c.after_tag, "s") || grammar_is(c.after_tag, "S")) {
    // Without this an empty name would come out as a lone "'s".
    if (!c.word[0]) {
      c.has_result = c.direct = true;
      c.result[0] = 0;
      return;
    }
    grammar_copy(c.suffix, grammar_ends(c.word, "s") || grammar_ends(c.word, "S") ? "'" : "'s");
  }
  if (grammar_is(c.before_tag, "an")) grammar_copy(c.prefix, is_vowel(c.word[0]) ? "an " : "a ");
  if (grammar_is(c.before_tag, "An")) grammar_copy(c.prefix, is_vowel(c.word[0]) ? "An " : "A ");
}

const char* apply_grammar_tag(const char* word, char* before_tag, char* after_tag, int before_class,
                              int after_class) {
  // Rules empty a tag they do not know by writing to it, so a missing tag needs writable storage,
  // not a literal.
  static char no_before[1], no_after[1];
  GRAMMAR_CALL& c = g_call;
  grammar_copy(c.word, word);
  c.prefix[0] = c.suffix[0] = c.result[0] = 0;
  c.has_result = c.direct = false;
  no_before[0] = no_after[0] = 0;
  c.before_tag = before_tag ? before_tag : no_before;
  c.after_tag = after_tag ? after_tag : no_after;
  c.before_class = before_class;
  c.after_class = after_class;

  switch (current_language) {
    case LANGUAGE_NONE:
    case LANGUAGE_ENGLISH:
    case LANGUAGE_TEST: english_grammar(c); break;
    case LANGUAGE_SWEDISH: swedish_grammar(c); break;
    case LANGUAGE_NORWEGIAN: norwegian_grammar(c); break;
    case LANGUAGE_FRENCH: french_grammar(c); break;
    case LANGUAGE_ITALIAN: italian_grammar(c); break;
    case LANGUAGE_GERMAN: german_grammar(c); break;
    case LANGUAGE_PORTUGUESE: portuguese_grammar(c); break;
    case LANGUAGE_SPANISH: spanish_grammar(c); break;
    default: break;
  }
  if (c.direct) {
    grammar_copy(g_result, c.result);
    return g_result;
  }
  grammar_copy(g_result, c.prefix);
  grammar_append(g_result, c.has_result ? c.result : c.word);
  grammar_append(g_result, c.suffix);
  // Runs on the joined text, because "de " can come from the prefix and "Le " from the word.
  if (current_language == LANGUAGE_FRENCH) french_contract(g_result);
  return g_result;
}
