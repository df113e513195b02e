/*
 * Applies Norwegian rules to one word: articles, declined role nouns, changes of case and
 * genitives. The before-tag is tried first, and a match there returns at once, so the after-tag
 * counts only when the before-tag matched nothing. Articles go to prefix, declined nouns and the
 * "ens" ending change the word itself, and the plain genitive is left to grammar_genitive, which
 * writes result. Tags are not emptied here, even when they are unknown.
 */
#include <cstring>

#include "text/grammar_rules.h"

namespace {

// Norwegian role phrases as they come, with the indefinite, the adjective-declined and
// the definite form.
const ROLE_NOUN kRoleNouns[] = {
    {"offensive back", {"offensiv back", "offensive back", "den offensive backen"}},
    {"offensiv midtbanespiller", {"offensiv midtbanespiller", "offensive midtbanespiller", "den offensive midtbanespilleren"}},
    {"ballvinner", {"ballvinner", "ballvinner", "ballvinneren"}},
    {"midtstopper", {"midtstopper", "midtstopper", "midtstopperen"}},
    {"kreativ angriper", {"kreativ angriper", "kreative angriper", "den kreative angriperen"}},
    {"dyktige forsvarer", {"dyktig forsvarsspiller", "dyktige forsvarsspiller", "den dyktige forsvarsspilleren"}},
    {"d\xF8" "delig spiss", {"d\xF8" "delig spiss", "d\xF8" "delige spiss", "den d\xF8" "delige spissen"}},
    {"forsvarsspiller", {"forsvarsspiller", "forsvarsspiller", "forsvarsspilleren"}},
    {"defensiv midtbanespiller", {"defensiv midtbanespiller", "defensive midtbanespiller", "den defensive midtbanespilleren"}},
    {"dynamiske angriper", {"dynamisk spiss", "dynamiske spiss", "den dynamiske spissen"}},
    {"dynamisk midtbanespiller", {"dynamisk midtbanespiller", "dynamiske midtbanespiller", "den dynamiske midtbanespilleren"}},
    {"spennende spiss", {"spennende spiss", "spennende spiss", "den spennende spissen"}},
    {"spennende back", {"spennende back", "spennende back", "den spennende backen"}},
    {"angriper", {"spiss", "spiss", "spissen"}},
    {"m\xE5lfarlig midtbanespiller", {"m\xE5lfarlig midtbanespiller", "m\xE5lfarlige midtbanespiller", "den m\xE5lfarlige midtbanespilleren"}},
    {"back", {"back", "back", "backen"}},
    {"keeper", {"keeper", "keeper", "keeperen"}},
    {"m\xE5lscorer", {"m\xE5lscorer", "m\xE5lscorer", "m\xE5lscoreren"}},
    {"hardtarbeidende midtbanespiller", {"hardtarbeidende midtbanespiller", "hardtarbeidende midtbanespiller", "den hardtarbeidende midtbanespilleren"}},
    {"avslutter", {"avslutter", "avslutter", "avslutteren"}},
    {"inspirerende midtbanespiller", {"inspirerende midtbanespiller", "den inspirerende midtbanespiller", "inspirerende midtbanespilleren"}},
    {"venstre ving", {"venstreving", "venstreving", "venstrevingen"}},
    {"midtbanespiller", {"midtbanespiller", "midtbanespiller", "midtbanespilleren"}},
    {"rask forsvarsspiller", {"hurtig forsvarsspiller", "hurtige forsvarsspiller", "den hurtige forsvarsspilleren"}},
    {"rask back", {"hurtig back", "hurtige back", "den hurtige backen"}},
    {"hurtige m\xE5lscorer", {"hurtig m\xE5lscorer", "hurtige m\xE5lscorer", "den hurtige m\xE5lscoreren"}},
    {"hurtige avslutter", {"hurtig skarpskytter", "hurtige skarpskytter", "den hurtige skarpskytteren"}},
    {"rask midtbanespiller", {"hurtig midtbanespiller", "hurtige midtbanespiller", "den hurtige midtbanespilleren"}},
    {"spilleren", {"spiller", "spiller", "spilleren"}},
    {"playmaker", {"playmaker", "playmaker", "playmakeren"}},
    {"kraftig spiss", {"sterk spiss", "sterke spiss", "den sterke spissen"}},
    {"kraftsenter", {"kraftsenter", "kraftsenter", "kraftsenteren"}},
    {"produktive spiss", {"produktiv spiss", "produktive spiss", "den produktive spissen"}},
    {"trofast midtbanespiller", {"p\xE5litelig midtbanespiller", "p\xE5litelige midtbanespiller", "den p\xE5litelige midtbanespilleren"}},
    {"h\xF8yre ving", {"h\xF8yreving", "h\xF8yreving", "h\xF8yrevingen"}},
    {"fersking", {"fersking", "fersking", "ferskingen"}},
    {"dyktige angriper", {"dyktig spiss", "dyktige spiss", "den dyktige spissen"}},
    {"sweeper", {"sweeper", "sweeper", "sweeperen"}},
    {"allsidige spilleren", {"allsidig spiller", "allsidige spiller", "den allsidige spilleren"}},
    {"veteran", {"veteran", "veteran", "veteranen"}},
    {"ving", {"ving", "ving", "vingen"}},
};
// The count comes from the table, so the lookup bound follows it. In the table, a literal such as
// "d\xF8" "delig spiss" is split because a hex escape takes in every hex digit that follows, and
// the d and e would become part of the character code.
constexpr int kRows = sizeof kRoleNouns / sizeof kRoleNouns[0];
// Adding or dropping a row stops the build until this number is changed as well.
static_assert(kRows == 41);

// Each ending starts with a space, so it stands apart from the club's name: with the tag "s",
// "Club U21" becomes "Clubs U21".
const char* const kEndings[] = {" 'B'", " B Tropp", " Reservlag", " Reservtropp",   " Tropp",
                                " U21", " U21 Tropp", " Under 21", " Under 21 trupp"};

// Only class 0 gets "en"; every other value, the unknown class included, gets "et". There is no
// unknown form here.
void article(GRAMMAR_CALL& c, bool capital) {
  if (c.before_class == 0) grammar_copy(c.prefix, capital ? "En " : "en ");
  else grammar_copy(c.prefix, capital ? "Et " : "et ");
}

}  // namespace

// Gives other code the declension without a GRAMMAR_CALL, while the table stays private. The form
// counts from 1, so "rask back" with form 3 becomes "den hurtige backen". The word is rewritten in
// place and can grow, so its buffer needs room beyond the current text.
void decline_role_noun_norwegian(char* word, int form) { grammar_decline(word, kRoleNouns, kRows, form); }

void norwegian_grammar(GRAMMAR_CALL& c) {
  const char* b = c.before_tag;
  if (grammar_is(b, "upper")) return grammar_upper_first(c.word);
  if (grammar_is(b, "lower")) return grammar_lower_all(c.word);
  // The first letter of the tag is the only difference between the two spellings, so it decides
  // the capital of the article.
  if (grammar_is(b, "En") || grammar_is(b, "en")) return article(c, b[0] == 'E');
  if (grammar_is(b, "En_lower") || grammar_is(b, "en_lower")) {
    // The article sits in prefix and the lowering touches only word, so "En_lower" keeps its
    // capital E.
    article(c, b[0] == 'E');
    return grammar_lower_all(c.word);
  }
  if (grammar_is(b, "upper_the 1") || grammar_is(b, "upper_the 2") || grammar_is(b, "upper_the 3")) {
    // Index 10 is the digit after "upper_the ", and the exact tags tested above limit it to 1, 2
    // or 3. Declining has to come before the capital, because it looks the word up as a key and
    // replaces it with a table form: "back" with form 3 becomes "backen", then "Backen".
    decline_role_noun_norwegian(c.word, b[10] - '0');
    return grammar_upper_first(c.word);
  }
  if (grammar_is(b, "the 1") || grammar_is(b, "the 2") || grammar_is(b, "the 3"))
    return decline_role_noun_norwegian(c.word, b[4] - '0');
  const char* a = c.after_tag;
  if (grammar_is(a, "ens")) {
    // The ending is four characters long, so the length test asks for at least one character in
    // front of it. "Vinter Cup" becomes "Vinter Cupens"; a word without the ending stays as it is.
    if (std::strlen(c.word) > 4 && (grammar_ends(c.word, " Cup") || grammar_ends(c.word, " cup")))
      grammar_append(c.word, "ens");
    return;
  }
  if (grammar_is(a, "s") || grammar_is(a, "S")) grammar_genitive(c, kEndings, sizeof kEndings / sizeof kEndings[0]);
}
