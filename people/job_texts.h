// What the job market's text builders share: names rebuilt from an item's indexes, the
// clubs' words with their grammatical classes, and the links.
#pragma once
#include <cstring>
#include <string>

#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace job_texts {

constexpr int kOut = 1200;

struct NAMED {
  char text[PERSON_NAME_CAPACITY * 2] = "";
  const STAFF* person = nullptr;  // while his record still carries the names
};

// The person of parameter `at` named from the indexes after it (style 5 titles, 1 bodies);
// a human's name from the packed texts (first at `first`, the second's position in
// `position`) when the item carries them.
inline NAMED person_named(const NEWS_ITEM* item, int at, int style, int first = -1, int position = -1) {
  NAMED n;
  const int32_t id = item->get_param(static_cast<int8_t>(at));
  const int32_t a = item->get_param(static_cast<int8_t>(at + 1));
  const int32_t b = item->get_param(static_cast<int8_t>(at + 2));
  const int32_t c = item->get_param(static_cast<int8_t>(at + 3));
  const STAFF* p = staff_at(id);
  if (first >= 0 && p && is_seat_index(p->id)) {
    char one[PERSON_NAME_CAPACITY] = "", two[PERSON_NAME_CAPACITY] = "";
    item->get_string_param(static_cast<int8_t>(first), one, sizeof one);
    const int32_t second_at = item->get_param(static_cast<int8_t>(position));
    if (second_at > first && second_at < NEWS_PARAM_COUNT)
      item->get_string_param(static_cast<int8_t>(second_at), two, sizeof two);
    compose_staff_name(one, two, nullptr, n.text, sizeof n.text, style);
  } else {
    staff_name_from_indexes(a, b, c, n.text, sizeof n.text, style, id);
  }
  if (p && staff_matches_names(p, a, b, c)) n.person = p;
  return n;
}

struct CLUB_WORDS {
  const CLUB* club = nullptr;
  const char* name = "";
  int cls = 0;
};

inline CLUB_WORDS club_words(int32_t id, bool long_name) {
  CLUB_WORDS w;
  w.club = club_at(id);
  if (w.club) {
    w.name = long_name ? w.club->long_name : w.club->short_name;
    w.cls = long_name ? w.club->long_name_class : w.club->short_name_class;
  }
  return w;
}

// The nationality word standing for a national team's FA.
inline CLUB_WORDS fa_words(const CLUB* team) {
  CLUB_WORDS w;
  w.club = team;
  const NATION* n = nation_of(team);
  w.name = n ? n->nationality : "Sedgefordian";
  w.cls = n ? n->nationality_class : 0;
  return w;
}

inline void link_person(COMP_TEXT* text, const NAMED& n) {
  if (n.person && n.text[0]) text->add_link(n.text, LINK_PERSON_VIEW_3, n.person->id);
}

inline void link_club(COMP_TEXT* text, const CLUB_WORDS& c) {
  if (c.club && c.name[0] && text->get_text() && std::strstr(text->get_text(), c.name))
    text->add_link(c.name, LINK_CLUB, c.club->id);
}

// A person's index and his three name indexes from parameter `at` on (-1 for none): what
// person_named reads back.
inline void put_person(NEWS_ITEM& item, int at, const STAFF* s) {
  item.set_param(static_cast<int8_t>(at), s ? s->id : -1);
  item.set_param(static_cast<int8_t>(at + 1), s ? s->first_name : -1);
  item.set_param(static_cast<int8_t>(at + 2), s ? s->second_name : -1);
  item.set_param(static_cast<int8_t>(at + 3), s ? s->common_name : -1);
}

// A text operation's arguments: the text emptied for the owner to fill; a missing item
// or text is reported with the caller's source and line.
inline bool text_args(const NEWS_ITEM* item, COMP_TEXT* text, const char* source, int line) {
  if (item && text) {
    text->clear();
    text->set_text("");
    return true;
  }
  report_failure(source, line);
  return false;
}

inline int finish(COMP_TEXT* text, const char* out) {
  text->set_text(out);
  return 1;
}

// The person's name as a message shows it.
inline std::string staff_name(const STAFF* p) {
  char buffer[PERSON_NAME_CAPACITY * 2] = "";
  if (p) staff_name_from_indexes(p->first_name, p->second_name, p->common_name, buffer, sizeof buffer, 1, p->id);
  return buffer;
}

}  // namespace job_texts
