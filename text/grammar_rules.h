// The working state of one grammar call and the helpers the rules of every language share.
#pragma once
#include <cstddef>

#include "text/grammar.h"

struct GRAMMAR_CALL {
  char word[GRAMMAR_BUFFER_SIZE];
  char prefix[GRAMMAR_BUFFER_SIZE];
  char suffix[GRAMMAR_BUFFER_SIZE];
  char result[GRAMMAR_BUFFER_SIZE];
  bool has_result;  // a rule wrote result, which then stands in place of the word
  bool direct;      // result is the whole answer: no prefix or suffix
  char* before_tag;
  char* after_tag;
  int before_class;
  int after_class;
};

// The text a class-chosen rule gives for a class it does not know.
extern const char GRAMMAR_UNKNOWN_FORM[];

void grammar_copy(char* dst, const char* src);  // bounded to GRAMMAR_BUFFER_SIZE
void grammar_append(char* dst, const char* src);
void grammar_upper_first(char* s);  // A to Z only
void grammar_lower_all(char* s);
bool grammar_begins(const char* s, const char* with);
bool grammar_ends(const char* s, const char* with);
bool grammar_is(const char* tag, const char* word);
// forms[cls] for 0 <= cls < count, else the unknown form.
const char* grammar_by_class(const char* const* forms, int count, int cls);

// A row of a table whose forms are chosen by class: the tag and one form per class.
template <int N>
struct CLASS_ROW {
  const char* tag;
  const char* forms[N];
};
template <int N, std::size_t R>
const CLASS_ROW<N>* grammar_find_row(const CLASS_ROW<N> (&rows)[R], const char* tag) {
  for (const CLASS_ROW<N>& r : rows)
    if (grammar_is(tag, r.tag)) return &r;
  return nullptr;
}

// The before-tag of the Portuguese and Spanish rules: "upper", "lower", a row of
// articles chosen by class (the two contracted ones stay off for an unknown class), or an
// unknown tag, which is dropped so that it cannot reach a later placeholder.
template <int N, std::size_t R>
void grammar_article_before(GRAMMAR_CALL& c, const CLASS_ROW<N> (&rows)[R], const char* contracted_a,
                            const char* contracted_b) {
  const char* b = c.before_tag;
  if (grammar_is(b, "upper")) {
    grammar_upper_first(c.word);
  } else if (grammar_is(b, "lower")) {
    grammar_lower_all(c.word);
  } else if (const CLASS_ROW<N>* r = grammar_find_row(rows, b)) {
    const bool unknown_ok = grammar_is(b, contracted_a) || grammar_is(b, contracted_b);
    if (!(unknown_ok && c.before_class == GRAMMAR_CLASS_UNKNOWN))
      grammar_copy(c.prefix, grammar_by_class(r->forms, N, c.before_class));
  } else if (b[0]) {
    c.before_tag[0] = 0;
  }
}

// A role-noun table: the phrase as it comes, then its declined forms.
struct ROLE_NOUN {
  const char* key;
  const char* forms[3];
};
// Replaces the word by form 1..3 of the row whose key it is; any other form number, or
// a word that is no key, leaves it.
void grammar_decline(char* word, const ROLE_NOUN* table, int rows, int form);

// The Swedish and Norwegian genitive: the after-tag lands on the club's name in front
// of a team-name ending; the answer is written to result, to be returned directly.
void grammar_genitive(GRAMMAR_CALL& c, const char* const* endings, int count);

void english_grammar(GRAMMAR_CALL& c);
void swedish_grammar(GRAMMAR_CALL& c);
void norwegian_grammar(GRAMMAR_CALL& c);
void decline_role_noun_norwegian(char* word, int form);
void french_grammar(GRAMMAR_CALL& c);
void french_contract(char* answer);
void italian_grammar(GRAMMAR_CALL& c);
void german_grammar(GRAMMAR_CALL& c);
void decline_role_noun_german(char* word, int form);
void portuguese_grammar(GRAMMAR_CALL& c);
void spanish_grammar(GRAMMAR_CALL& c);
