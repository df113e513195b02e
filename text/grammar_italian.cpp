/*
 * Puts Italian grammar around a name: the before-tag gives an article, a preposition joined with
 * an article, or a change of case, and the after-tag gives a participle or noun that agrees. Two
 * tables hold a row per tag with one form per class. The before half reads before_class and writes
 * prefix or word, the after half reads after_class and writes suffix, so one call can do both. A
 * tag that matches nothing is emptied in place through the pointer in the call.
 */
#include "text/grammar_rules.h"

namespace {

// Classes: 0 no article; 1, 2, 8 masculine singular (il, lo, l'); 3, 4 feminine singular
// (la, l'); 5, 6 masculine plural (i, gli); 7 feminine plural.
constexpr int kClasses = 9;

// A key such as dalla is only a label, and the class picks the text: class 1 gives "dal ", class 4
// "dall'". Forms end in a space except the elided ones, which must touch the word. Class 0 keeps a
// bare preposition such as "da " but leaves nothing for a plain article. The una rows are empty
// for classes 5 to 7 because Italian has no plural indefinite article.
const CLASS_ROW<kClasses> kBefore[] = {
    {"la", {"", "il ", "lo ", "la ", "l'", "i ", "gli ", "le ", "l'"}},
    {"La", {"", "Il ", "Lo ", "La ", "L'", "I ", "Gli ", "Le ", "L'"}},
    {"dalla", {"da ", "dal ", "dallo ", "dalla ", "dall'", "dai ", "dagli ", "dalle ", "dall'"}},
    {"nella", {"in ", "nel ", "nello ", "nella ", "nell'", "nei ", "negli ", "nelle ", "nell'"}},
    {"sulla", {"su ", "sul ", "sullo ", "sulla ", "sull'", "sui ", "sugli ", "sulle ", "sull'"}},
    {"Alla", {"A ", "Al ", "Allo ", "Alla ", "All'", "Ai ", "Agli ", "Alle ", "All'"}},
    {"Qualificata",
     {"Qualificato ", "Qualificato ", "Qualificato ", "Qualificata ", "Qualificata ", "Qualificati ", "Qualificati ",
      "Qualificate ", "Qualificato "}},
    {"una", {"un ", "un ", "uno ", "una ", "un'", "", "", "", ""}},
    {"Una", {"Un ", "Un ", "Uno ", "Una ", "Un'", "", "", "", ""}},
    {"alla", {"a ", "al ", "allo ", "alla ", "all'", "ai ", "agli ", "alle ", "all'"}},
    {"a", {"a ", "al ", "allo ", "alla ", "all'", "ai ", "agli ", "alle ", "all'"}},
    {"della", {"di ", "del ", "dello ", "della ", "dell'", "dei ", "degli ", "delle ", "dell'"}},
    {"dellla", {"di ", "del ", "dello ", "della ", "dell'", "dei ", "degli ", "delle ", "dell'"}},
};

// These forms start with a space because they follow the word. Class 0 takes the masculine
// singular in the participle rows. Where the key holds a verb, the verb changes too: "\xE8 stata
// scelta" with class 5 gives " sono stati scelti".
const CLASS_ROW<kClasses> kAfter[] = {
    {"eliminata", {" eliminato", " eliminato", " eliminato", " eliminata", " eliminata", " eliminati", " eliminati", " eliminate", " eliminato"}},
    {"Eliminata", {" Eliminato", " Eliminato", " Eliminato", " Eliminata", " Eliminata", " Eliminati", " Eliminati", " Eliminate", " Eliminato"}},
    {"qualificata", {" qualificato", " qualificato", " qualificato", " qualificata", " qualificata", " qualificati", " qualificati", " qualificate", " qualificato"}},
    {"Qualificata", {" Qualificato", " Qualificato", " Qualificato", " Qualificata", " Qualificata", " Qualificati", " Qualificati", " Qualificate", " Qualificato"}},
    {"retrocessa", {" retrocesso", " retrocesso", " retrocesso", " retrocessa", " retrocessa", " retrocessi", " retrocessi", " retrocesse", " retrocesso"}},
    {"si \xE8 qualificata", {" si \xE8 qualificato", " si \xE8 qualificato", " si \xE8 qualificato", " si \xE8 qualificata", " si \xE8 qualificata", " si sono qualificati", " si sono qualificati", " si sono qualificate", " si \xE8 qualificata"}},
    {"costretta", {" costretto", " costretto", " costretto", " costretta", " costretta", " costretti", " costretti", " costrette", " costretto"}},
    {"\xE8 retrocessa", {" \xE8 retrocesso", " \xE8 retrocesso", " \xE8 retrocesso", " \xE8 retrocessa", " \xE8 retrocessa", " sono retrocessi", " sono retrocessi", " sono retrocesse", " \xE8 retrocesso"}},
    {"viene eliminata", {" viene eliminato", " viene eliminato", " viene eliminato", " viene eliminata", " viene eliminata", " vengono eliminati", " vengono eliminati", " vengono eliminate", " viene eliminato"}},
    {"partita", {" partita", " partita", " partita", " partita", " partite", " partite", " partite", " partite", " partita"}},
    {"Invitata", {" Invitato", " Invitato", " Invitato", " Invitata", " Invitata", " Invitati", " Invitati", " Invitate", " Invitato"}},
    {"promossa", {" promosso", " promosso", " promosso", " promossa", " promossa", " promossi", " promossi", " promosse", " promosso"}},
    {"\xE8 stata invitata", {" \xE8 stato invitato", " \xE8 stato invitato", " \xE8 stato invitato", " \xE8 stata invitata", " \xE8 stata invitata", " sono stati invitati", " sono stati invitati", " sono state invitate", " \xE8 stato invitato"}},
    {"\xE8 stata scelta", {" \xE8 stato scelto", " \xE8 stato scelto", " \xE8 stato scelto", " \xE8 stata scelta", " \xE8 stata scelta", " sono stati scelti", " sono stati scelti", " sono state scelte", " \xE8 stato scelto"}},
    {"contratta", {" contratto", " contratto", " contratto", " contratta", " contratta", " contratti", " contratti", " contratte", " contratto"}},
    {"giorno", {" giorno", " giorno", " giorno", " giorno", " giorno", " giorni", " giorni", " giorni", " giorno"}},
};

}  // namespace

void italian_grammar(GRAMMAR_CALL& c) {
  const char* b = c.before_tag;
  if (grammar_is(b, "upper")) grammar_upper_first(c.word);
  else if (grammar_is(b, "lower")) grammar_lower_all(c.word);
  else if (const CLASS_ROW<kClasses>* r = grammar_find_row(kBefore, b))
    grammar_copy(c.prefix, grammar_by_class(r->forms, kClasses, c.before_class));
  else if (b[0]) c.before_tag[0] = 0;  // an unknown tag must not reach a later placeholder

  // Reached whatever the before-tag did, since no branch above returns.
  const char* a = c.after_tag;
  // An "s" adds no suffix here, but unlike an unknown tag it keeps its text.
  if (!a[0] || grammar_is(a, "s")) return;
  // The class here carries a number of matches.
  if (grammar_is(a, "partita (ban)")) return grammar_copy(c.suffix, c.after_class <= 1 ? " partita" : " partite");
  // The class is an index here, so 12 gives the unknown form, while "partita (ban)" above takes 12
  // as a count and gives " partite".
  if (const CLASS_ROW<kClasses>* r = grammar_find_row(kAfter, a))
    return grammar_copy(c.suffix, grammar_by_class(r->forms, kClasses, c.after_class));
  c.after_tag[0] = 0;
}
