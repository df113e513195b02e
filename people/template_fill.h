// Fills a template whose placeholders are chosen by what their comments name: each
// placeholder takes the word the chooser gives for its comment, each grammar tag the class
// of the placeholder it stands against (before it: the next one; after it: the last one).
#pragma once
#include <cstddef>
#include <functional>
#include <string>

struct TEMPLATE_WORD {
  std::string text;
  int cls = 100;
};

// The chooser is given the placeholder's comment, from its dash to its end.
void fill_template(char* out, std::size_t capacity, const char* tmpl,
                   const std::function<const TEMPLATE_WORD&(const std::string& comment)>& word_for);
