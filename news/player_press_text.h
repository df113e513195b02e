// What the texts of the player press stories share: the reader's side (home or foreign
// press), the outlet's words, the match as the stories tell it, and the links.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "comp/text_names.h"
#include "news/record_entries.h"

class COMP_TEXT;
struct CLUB;
struct NATION;
struct NEWS_ITEM;

constexpr int PRESS_NAME_CLASS = 100;

// A name or word for a template's placeholder, with its grammatical class.
struct PRESS_ARG {
  const char* text;
  int cls;
};
// Formats the template with the values in placeholder order; each grammar tag takes the
// class of the placeholder it stands before, or else of the one it follows.
void press_format(char* out, std::size_t capacity, const char* tmpl, const PRESS_ARG* args, int count);
inline void press_format(char* out, std::size_t capacity, const char* tmpl, std::initializer_list<PRESS_ARG> args) {
  press_format(out, capacity, tmpl, args.begin(), static_cast<int>(args.size()));
}
inline PRESS_ARG press_arg(const TEXT_NAME& t) { return {t.text, t.cls}; }
inline PRESS_ARG press_arg(const std::string& s) { return {s.c_str(), PRESS_NAME_CLASS}; }
// Fills the template with the words its letter codes name, in order: word(letter, &arg)
// gives a letter's word, false for a letter it does not know (which is skipped).
template <class Word>
std::string press_fill_letters(const char* codes, const char* tmpl, Word&& word) {
  PRESS_ARG args[10];
  int n = 0;
  for (const char* c = codes; *c && n < 10; ++c)
    if (word(*c, &args[n])) ++n;
  char out[1024] = "";
  press_format(out, sizeof out, tmpl, args, n);
  return out;
}

// Whether the reader of the drawn seat reads the nation's press as home news: his club's
// nation, or his nationality without a club. No reader reads it as foreign news.
bool press_home_reader(const NATION* nation);
// The words for the outlet (kind and id) that runs the story: the outlet's own words for a
// home reader of the world's own language, else the generic words, foreign readers' with
// the nation's nationality word.
TEXT_NAME press_outlet_words(const NATION* nation, int kind, int32_t outlet, bool home);
// The nation's name, and its nationality word in the form (22..31).
TEXT_NAME press_nation_name(const NATION* nation);
TEXT_NAME press_nationality(const NATION* nation, int form);
// The club's long name, as an opponent is named.
TEXT_NAME press_long_name(const CLUB* club);

// A match of the item: the record, its opponent, and its score, larger number first.
struct PRESS_MATCH {
  bool held = false;
  RECORD_MATCH record{};
  const CLUB* opponent = nullptr;
  int result = 0;  // 1 win, 0 draw, -1 defeat, seen from the club
  std::string score;
};
// The match's stage and round inside a sentence ("semi final"; "friendly" and "reserve"
// lowered), with its class; empty when the match has neither.
TEXT_NAME press_stage_name(const RECORD_MATCH& match);
// The record packed from index at; false for a record whose opponent is no club.
bool press_read_match(const NEWS_ITEM& item, int at, PRESS_MATCH* out);

// Links for the texts: the person's two names while he still carries them, the club's
// names, the competition's names, the nation's names and nationality words to its first
// national team, the match's score and opponent.
void press_link_person(COMP_TEXT* text, int32_t person, const int32_t names[3], const std::string& full,
                       const std::string& brief);
void press_link_club(COMP_TEXT* text, const CLUB* club);
void press_link_comp(COMP_TEXT* text, const COMP_RECORD* comp);
void press_link_nation(COMP_TEXT* text, const NATION* nation);
void press_link_match(COMP_TEXT* text, const PRESS_MATCH& match);
