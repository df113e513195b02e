// The names a press text prints from its item, and the links it adds for them.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "database/database.h"
#include "database/person_names.h"
#include "news/news_item.h"
#include "platform/comp_text.h"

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
