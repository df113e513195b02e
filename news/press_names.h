// The names a press text prints from its item, and the links it adds for them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "database/database.h"
#include "database/person_names.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/template.h"
#include "text/format.h"

// The person's name in the style (1 full, 5 short) from the references the item holds.
inline std::string press_name_of(const int32_t names[3], int32_t person, int style) {
  char buffer[PERSON_NAME_CAPACITY] = "";
  staff_name_from_indexes(names[0], names[1], names[2], buffer, sizeof buffer, static_cast<int16_t>(style), person);
  return buffer;
}
// The person while he still bears the item's names; none once he is someone else.
inline const STAFF* press_still_named(int32_t person, const int32_t names[3]) {
  const STAFF* s = staff_at(person);
  return s && staff_matches_names(s, names[0], names[1], names[2]) ? s : nullptr;
}
// A link for words that fit a link key.
inline void press_link_words(COMP_TEXT* text, const char* words, int32_t kind, int32_t target) {
  if (words[0] && std::strlen(words) < static_cast<std::size_t>(COMP_TEXT_KEY_SIZE)) text->add_link(words, kind, target);
}

// The most tags a press template passes through press_format.
constexpr int PRESS_MOST_TAGS = 16;

template <std::size_t... I>
void press_format_with(char* out, std::size_t capacity, const char* t, const int* c, const char* const* s,
                       std::index_sequence<I...>) {
  format_text(out, capacity, t, c[I]..., s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]);
}
template <std::size_t... N>
void press_format_by_count(std::size_t n, char* out, std::size_t capacity, const char* t, const int* c,
                           const char* const* s, std::index_sequence<N...>) {
  ((n == N ? press_format_with(out, capacity, t, c, s, std::make_index_sequence<N>{}) : void()), ...);
}
// Formats a template whose placeholders all take words: one class for each of its tags (at
// most PRESS_MOST_TAGS), then TEMPLATE_MAX_PLACEHOLDERS words, the unused ones empty.
inline void press_format(char* out, std::size_t capacity, const char* tmpl, const int* classes, int tags,
                         const char* const* words) {
  if (tags < 0 || tags > PRESS_MOST_TAGS) return;
  press_format_by_count(static_cast<std::size_t>(tags), out, capacity, tmpl, classes, words,
                        std::make_index_sequence<PRESS_MOST_TAGS + 1>{});
}

// Fills a template whose placeholders all take words: word(comment, &value, &cls) gives each
// placeholder's words and class from its comment (from its "<" to before its ">"); a tag
// takes the class of the placeholder it opens right before, else of the one it follows.
// Empty for a template of more tags or placeholders than the formatter takes.
template <class Word>
std::string press_fill(const char* tmpl, Word&& word) {
  std::string values[TEMPLATE_MAX_PLACEHOLDERS];
  int value_classes[TEMPLATE_MAX_PLACEHOLDERS] = {};
  int tag_targets[PRESS_MOST_TAGS] = {};
  int placeholders = 0, tags = 0;
  for (const char* p = tmpl; *p;) {
    if (is_tag_open(*p)) {
      const char close = tag_close(*p);
      const char* e = p + 1;
      while (*e && *e != close) ++e;
      const char* after = *e ? e + 1 : e;
      if (tags == PRESS_MOST_TAGS) return "";
      tag_targets[tags++] = *after == '<' && template_placeholder_end(after) ? placeholders : placeholders - 1;
      p = after;
      continue;
    }
    if (*p == '<') {
      if (const char* end = template_placeholder_end(p)) {
        if (placeholders == TEMPLATE_MAX_PLACEHOLDERS) return "";
        int cls = 100;
        word(std::string(p, end), &values[placeholders], &cls);
        value_classes[placeholders++] = cls;
        p = end + 1;
        continue;
      }
    }
    ++p;
  }
  int classes[PRESS_MOST_TAGS] = {};
  for (int i = 0; i < tags; ++i)
    classes[i] = tag_targets[i] >= 0 && tag_targets[i] < placeholders ? value_classes[tag_targets[i]] : 100;
  const char* words[TEMPLATE_MAX_PLACEHOLDERS];
  for (int i = 0; i < TEMPLATE_MAX_PLACEHOLDERS; ++i) words[i] = values[i].c_str();
  char out[1024] = "";
  press_format(out, sizeof out, tmpl, classes, tags, words);
  return out;
}

// The person's index and his three name references from index at on; -1 each for none.
inline void press_put_person(NEWS_ITEM* item, int at, const STAFF* person) {
  item->set_param(static_cast<int8_t>(at), person ? person->id : -1);
  item->set_param(static_cast<int8_t>(at + 1), person ? person->first_name : -1);
  item->set_param(static_cast<int8_t>(at + 2), person ? person->second_name : -1);
  item->set_param(static_cast<int8_t>(at + 3), person ? person->common_name : -1);
}
// The name references the item holds from index at on.
inline void press_get_names(const NEWS_ITEM& item, int at, int32_t names[3]) {
  for (int i = 0; i < 3; ++i) names[i] = item.get_param(static_cast<int8_t>(at + i));
}
