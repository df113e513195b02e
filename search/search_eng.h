// The name search's text test: whether a typed text occurs in a name, as the find screens,
// the search filters and the news screen's filter ask it.
#pragma once

// The most of a typed text that is looked for; the rest of a longer one is not.
constexpr int TYPED_TEXT_MOST = 50;

// Whether the pattern occurs at some position of the string, compared without regard to
// case in the current language's collation. With the word flag the pattern is split at
// its spaces and any one of its words is enough. A pattern longer than the string is
// never found; an empty pattern (word flag 0) is found in any string; a missing argument
// is an error (false).
bool text_contains(const char* string, const char* pattern, int word_flag);
