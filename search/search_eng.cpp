#include "search/search_eng.h"

#include <cstring>

#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

constexpr const char* kSource = "search_eng";

// Whether the word (its length given) equals the string's characters at some position.
bool occurs(const char* string, std::size_t string_length, const char* word, std::size_t length) {
  if (length > string_length) return false;
  if (length == 0) return true;
  const int n = static_cast<int>(length);
  for (std::size_t at = 0; at + length <= string_length; ++at)
    if (compare_text(string + at, word, 0, n) == 0) return true;
  return false;
}

}  // namespace

bool text_contains(const char* string, const char* pattern, int word_flag) {
  if (!string || !pattern) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // A copy of the typed text, bounded: the words are split off in it, never in the caller's.
  char copy[TYPED_TEXT_MOST + 1];
  const std::size_t length = strnlen(pattern, TYPED_TEXT_MOST);
  std::memcpy(copy, pattern, length);
  copy[length] = 0;
  const std::size_t string_length = std::strlen(string);
  if (!word_flag) return occurs(string, string_length, copy, length);
  for (char* word = copy; *word;) {
    char* end = std::strchr(word, ' ');
    const std::size_t n = end ? static_cast<std::size_t>(end - word) : std::strlen(word);
    if (n > 0 && occurs(string, string_length, word, n)) return true;
    if (!end) break;
    word = end + 1;
  }
  return false;
}
