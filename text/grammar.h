// The grammar engine: gives one argument word its dress for a tag in the current language.
#pragma once

constexpr int GRAMMAR_BUFFER_SIZE = 552;
constexpr int GRAMMAR_CLASS_NONE = -1;
constexpr int GRAMMAR_CLASS_UNKNOWN = 100;

// Returns a static buffer valid until the next call. The tag texts may be emptied by
// rules that do not know them.
const char* apply_grammar_tag(const char* word, char* before_tag, char* after_tag,
                              int before_class, int after_class);
