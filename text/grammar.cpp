#include "text/grammar.h"

#include <cstdio>
#include <cstring>

#include "text/language.h"

namespace {

char g_result[GRAMMAR_BUFFER_SIZE];

bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_vowel(char c) { return c && std::strchr("AEIOUaeiou", c) != nullptr; }

void english_rules(char* word, char* prefix, char* suffix, const char* before, const char* after) {
  if (std::strcmp(before, "upper") == 0 && is_ascii_lower(word[0])) word[0] = static_cast<char>(word[0] - 32);
  if (std::strcmp(after, "s") == 0 || std::strcmp(after, "S") == 0) {
    std::size_t n = std::strlen(word);
    if (n > 0) std::strcpy(suffix, (word[n - 1] == 's' || word[n - 1] == 'S') ? "'" : "'s");
  }
  if (std::strcmp(before, "an") == 0) std::strcpy(prefix, is_vowel(word[0]) ? "an " : "a ");
  if (std::strcmp(before, "An") == 0) std::strcpy(prefix, is_vowel(word[0]) ? "An " : "A ");
}

}  // namespace

const char* apply_grammar_tag(const char* word, char* before_tag, char* after_tag, int, int) {
  char copy[GRAMMAR_BUFFER_SIZE];
  char prefix[GRAMMAR_BUFFER_SIZE] = "";
  char suffix[GRAMMAR_BUFFER_SIZE] = "";
  std::snprintf(copy, sizeof copy, "%s", word ? word : "");
  const char* before = before_tag ? before_tag : "";
  const char* after = after_tag ? after_tag : "";
  if (current_language == LANGUAGE_ENGLISH || current_language == LANGUAGE_NONE)
    english_rules(copy, prefix, suffix, before, after);
  std::snprintf(g_result, sizeof g_result, "%s%s%s", prefix, copy, suffix);
  return g_result;
}
