/*
 * Puts Portuguese articles, contractions and participles around a name. The shared
 * grammar_article_before handles the before-tag and writes prefix or word from before_class; the
 * code here then picks the suffix from after_class. The two halves do not depend on each other,
 * and an unknown tag is emptied in either.
 */
#include "text/grammar_rules.h"

namespace {

// Classes: 0 masculine, 1 feminine, 2 masculine plural, 3 feminine plural, 4 no
// article; 100 unknown ("do" and "di" only).
constexpr int kClasses = 5;

// The class decides, not the gender of the key: "o" and "a" have the same forms. Class 4 keeps the
// bare preposition, so "no" gives "na " for class 1 and "em " for class 4.
const CLASS_ROW<kClasses> kBefore[] = {
    {"o", {"o ", "a ", "os ", "as ", ""}},
    {"a", {"o ", "a ", "os ", "as ", ""}},
    {"O", {"O ", "A ", "Os ", "As ", ""}},
    {"no", {"no ", "na ", "nos ", "nas ", "em "}},
    {"No", {"No ", "Na ", "Nos ", "Nas ", "Em "}},
    {"do", {"do ", "da ", "dos ", "das ", "de "}},
    {"di", {"do ", "da ", "dos ", "das ", "de "}},
    {"Do", {"Do ", "Da ", "Dos ", "Das ", "De "}},
    {"DO", {"DO ", "DA ", "DOS ", "DAS ", "DE "}},
    {"ao", {"ao ", "\xE0 ", "aos ", "\xE0s ", "a "}},
    {"pelo", {"pelo ", "pela ", "pelos ", "pelas ", "por "}},
    {"um", {"um ", "uma ", "uns ", "umas ", ""}},
    {"Um", {"Um ", "Uma ", "Uns ", "Umas ", ""}},
    {"Uma", {"Um ", "Uma ", "Uns ", "Umas ", ""}},
    {"deste", {"deste ", "desta ", "destes ", "destas ", "deste "}},
};

const CLASS_ROW<kClasses> kAfter[] = {
    {"promovido", {" promovido", " promovida", " promovidos", " promovidas", " promovido"}},
    {"relegado", {" relegado", " relegada", " relegados", " relegadas", " relegado"}},
    {"foi promovido", {" foi promovido", " foi promovida", " foram promovidos", " foram promovidas", " foi promovido"}},
    {"despromovido", {" despromovido", " despromovida", " despromovidos", " despromovidas", " despromovido"}},
    {"eliminado", {" eliminado", " eliminada", " eliminados", " eliminadas", " eliminado"}},
    {"foi despromovido", {" foi despromovido", " foi despromovida", " foram despromovidos", " foram despromovidas", " foi despromovido"}},
    {"foi premiado", {" foi premiado", " foi premiada", " foram premiados", " foram premiadas", " foi premiado"}},
    {"est\xE1 qualificado", {" est\xE1 qualificado", " est\xE1 qualificada", " est\xE3o qualificados", " est\xE3o qualificadas", " est\xE1 qualificado"}},
};

}  // namespace

void portuguese_grammar(GRAMMAR_CALL& c) {
  // With class 100, "do" and "di" leave prefix untouched. Other rows, "Do" and "DO" included, give
  // the unknown form.
  grammar_article_before(c, kBefore, "do", "di");

  const char* a = c.after_tag;
  if (!a[0] || grammar_is(a, "s")) return;
  // No exception for class 100 exists on this side, so a known tag then yields the unknown form.
  if (const CLASS_ROW<kClasses>* r = grammar_find_row(kAfter, a))
    return grammar_copy(c.suffix, grammar_by_class(r->forms, kClasses, c.after_class));
  c.after_tag[0] = 0;
}
