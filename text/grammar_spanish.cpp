/*
 * Puts Spanish articles, verbs and participles around a name so that they agree with its class.
 * The before-tag goes through the shared grammar_article_before, which writes prefix or changes
 * the word. The after-tag is then looked up among the verbs, which need only number, and after
 * that among the participles, which need gender as well; the first match fills suffix. An empty
 * after-tag or "s" ends the call before any lookup, and a tag found in no table is emptied.
 */
#include "text/grammar_rules.h"

namespace {

// Classes: 0 no article (masculine agreement), 1 masculine, 2 feminine, 3 masculine
// plural, 4 feminine plural, 5 no article (feminine agreement); 100 unknown ("del" and
// "de la" only).
constexpr int kClasses = 6;

// Classes 0 and 5 have the same text in every row, since they differ only in how a participle
// agrees. The key does not fix the gender: "del" with class 2 gives "de la ", and "de la" with
// class 1 gives "del ". Where there is no article, the preposition remains, as in "de " or "a ",
// and the plain article rows give nothing.
const CLASS_ROW<kClasses> kBefore[] = {
    {"El", {"", "El ", "La ", "Los ", "Las ", ""}},
    {"{El", {"", "El ", "La ", "Los ", "Las ", ""}},
    {"el", {"", "el ", "la ", "los ", "las ", ""}},
    {"la", {"", "el ", "la ", "los ", "las ", ""}},
    {"del", {"de ", "del ", "de la ", "de los ", "de las ", "de "}},
    {"de la", {"de ", "del ", "de la ", "de los ", "de las ", "de "}},
    {"DEL", {"DE ", "DEL ", "DE LA ", "DE LOS ", "DE LAS ", "DE "}},
    {"al", {"a ", "al ", "a la ", "a los ", "a las ", "a "}},
    {"un", {"un ", "un ", "una ", "unos ", "unas ", "un "}},
    {"Un", {"Un ", "Un ", "Una ", "Unos ", "Unas ", "Un "}},
};

// Singular for classes 0, 1, 2 and 5, plural for 3 and 4.
struct VERB {
  // Compared with the after-tag as a whole phrase and written without the leading space that the
  // two forms carry.
  const char* tag;
  const char* singular;
  const char* plural;
};
// Rows are tried from the top and the first match wins, so a second row with the same tag would
// have no effect. "ha", "no ha" and "se ha" are separate tags, each with its own row. The tag
// "esta" gives the accented forms of "est\xE1". A literal such as "podr\xED" "a" is split because
// the a is a hex digit and would otherwise be read as part of the escape.
const VERB kVerbs[] = {
    {"se ha clasificado", " se ha clasificado", " se han clasificado"},
    {"se clasifica", " se clasifica", " se clasifican"},
    {"deja", " deja", " dejan"},
    {"dejaba", " dejaba", " dejaban"},
    {"entra", " entra", " entran"},
    {"acaba", " acaba", " acaban"},
    {"es", " es", " son"},
    {"no se ha", " no se ha", " no se han"},
    {"no se le", " no se le", " no se les"},
    {"no logra", " no logra", " no logran"},
    {"desmiente", " desmiente", " desmienten"},
    {"recibir\xE1", " recibir\xE1", " recibir\xE1n"},
    {"perdi\xF3", " perdi\xF3", " perdieron"},
    {"podr\xED" "a", " podr\xED" "a", " podr\xED" "an"},
    {"evita", " evita", " evitan"},
    {"no ha", " no ha", " no han"},
    {"queda", " queda", " quedan"},
    {"no asciende", " no asciende", " no ascienden"},
    {"no estaba", " no estaba", " no estaban"},
    {"no est\xE1", " no est\xE1", " no est\xE1n"},
    {"ofrece", " ofrece", " ofrecen"},
    {"te ofrece", " te ofrece", " te ofrecen"},
    {"consigui\xF3", " consigui\xF3", " consiguieron"},
    {"intenta", " intenta", " intentan"},
    {"empieza", " empieza", " empiezan"},
    {"pasa", " pasa", " pasan"},
    {"consigue", " consigue", " consiguen"},
    {"logra", " logra", " logran"},
    {"avanza", " avanza", " avanzan"},
    {"ha vencido", " ha vencido", " han vencido"},
    {"ha ganado", " ha ganado", " han ganado"},
    {"vence", " vence", " vencen"},
    {"ha perdido", " ha perdido", " han perdido"},
    {"ha ca\xED" "do", " ha ca\xED" "do", " han ca\xED" "do"},
    {"ha", " ha", " han"},
    {"no quiere", " no quiere", " no quieren"},
    {"rechaza", " rechaza", " rechazan"},
    {"tratar\xE1", " tratar\xE1", " tratar\xE1n"},
    {"quiere", " quiere", " quieren"},
    {"cobra", " cobra", " cobran"},
    {"contrata", " contrata", " contratan"},
    {"ficha", " ficha", " fichan"},
    {"no puede", " no puede", " no pueden"},
    {"tiene", " tiene", " tienen"},
    {"acepta", " acepta", " aceptan"},
    {"se ha", " se ha", " se han"},
    {"desciende", " desciende", " descienden"},
    {"asciende", " asciende", " ascienden"},
    {"gana", " gana", " ganan"},
    {"lograr\xE1", " lograr\xE1", " lograr\xE1n"},
    {"intentar\xE1", " intentar\xE1", " intentar\xE1n"},
    {"debe", " debe", " deben"},
    {"puede", " puede", " pueden"},
    {"no tiene", " no tiene", " no tienen"},
    {"pierde", " pierde", " pierden"},
    {"recibe", " recibe", " reciben"},
    {"jugar\xE1", " jugar\xE1", " jugar\xE1n"},
    {"no permite", " no permite", " no permiten"},
    {"empezar\xE1", " empezar\xE1", " empezar\xE1n"},
    {"vuelve", " vuelve", " vuelven"},
    {"sac\xF3", " sac\xF3", " sacaron"},
    {"saca", " saca", " sacan"},
    {"comienza", " comienza", " comienzan"},
    {"puso", " puso", " pusieron"},
    {"pone", " pone", " ponen"},
    {"empez\xF3", " empez\xF3", " empezaron"},
    {"parece", " parece", " parecen"},
    {"juega", " juega", " juegan"},
    {"dej\xF3", " dej\xF3", " dejaron"},
    {"intentaba", " intentaba", " intentaban"},
    {"parec\xED" "a", " parec\xED" "a", " no parec\xED" "a"},
    {"hace", " hace", " hacen"},
    {"hizo", " hizo", " hicieron"},
    {"va", " va", " van"},
    {"iba", " iba", " iban"},
    {"introdujo", " introdujo", " introdujeron"},
    {"realiz\xF3", " realiz\xF3", " realizaron"},
    {"intent\xF3", " intent\xF3", " intentaron"},
    {"estaba", " estaba", " estaban"},
    {"quer\xED" "a", " quer\xED" "a", " quer\xED" "an"},
    {"marc\xF3", " marc\xF3", " marcaron"},
    {"gan\xF3", " gan\xF3", " ganaron"},
    {"logr\xF3", " logr\xF3", " lograron"},
    {"lo ha", " lo ha", " lo han"},
    {"pudo", " pudo", " pudieron"},
    {"empat\xF3", " empat\xF3", " empataron"},
    {"marca", " marca", " marcan"},
    {"ten\xED" "a", " ten\xED" "a", " ten\xED" "an"},
    {"ganaba", " ganaba", " ganaban"},
    {"adopta", " adopta", " adoptan"},
    {"adopt\xF3", " adopt\xF3", " adoptaron"},
    {"cambia", " cambia", " cambian"},
    {"cambi\xF3", " cambi\xF3", " cambiaron"},
    {"se mete", " se mete", " se meten"},
    {"se met\xED" "a", " se met\xED" "a", " se met\xED" "an"},
    {"volvi\xF3", " volvi\xF3", " volvieron"},
    {"tenga", " tenga", " tengan"},
    {"no perdiera", " no perdiera", " no perdieran"},
    {"ganar\xE1", " ganar\xE1", " ganar\xE1n"},
    {"est\xE1", " est\xE1", " est\xE1n"},
    {"esta", " est\xE1", " est\xE1n"},
    {"comenz\xF3", " comenz\xF3", " comenzaron"},
    {"reclama", " reclama", " reclaman"},
    {"pide", " pide", " piden"},
    {"empata", " empata", " empatan"},
    {"realiza", " realiza", " realizan"},
    {"empiece", " empiece", " empiecen"},
    {"derrotase", " derrotase", " derrotasen"},
    {"pueda", " pueda", " puedan"},
    {"seguir\xE1", " seguir\xE1", " seguir\xE1n"},
    {"sea", " sea", " sean"},
    {"sigue", " sigue", " siguen"},
    {"frena", " frena", " frenan"},
    {"lidera", " lidera", " lideran"},
};

// These need a form per class because gender shows: "eliminado" gives " eliminado" for class 0 but
// " eliminada" for class 5, though neither class has an article. Keys must match the tag as
// spelled, "no sel le" included. A row with too few forms would still compile and leave null
// pointers at its end, so a new class means extending every row.
const CLASS_ROW<kClasses> kParticiples[] = {
    {"ha sido derrotado", {" ha sido derrotado", " ha sido derrotado", " ha sido derrotada", " han sido derrotados", " han sido derrotadas", " ha sido derrotada"}},
    {"clasificado", {" clasificado", " clasificado", " clasificada", " clasificados", " clasificadas", " clasificada"}},
    {"ha sido eliminado", {" ha sido eliminado", " ha sido eliminado", " ha sido eliminada", " han sido eliminados", " han sido eliminadas", " ha sido eliminada"}},
    {"eliminado", {" eliminado", " eliminado", " eliminada", " eliminados", " eliminadas", " eliminada"}},
    {"descendido", {" descendido", " descendido", " descendida", " descendidos", " descendidas", " descendida"}},
    {"premiado", {" premiado", " premiado", " premiada", " premiados", " premiadas", " premiada"}},
    {"se ve obligado", {" se ve obligado", " se ve obligado", " se ve obligada", " se ve obligados", " se ve obligadas", " se ve obligado"}},
    {"no sel le", {" no se le", " no se le", " no se la", " no se les", " no se las", " no se la"}},
    {"derrotado", {" derrotado", " derrotado", " derrotada", " derrotados", " derrotadas", " derrotado"}},
};

}  // namespace

void spanish_grammar(GRAMMAR_CALL& c) {
  // The two names are the tags that write no prefix when the class is 100. "DEL" and "al" are not
  // among them and give the unknown form for that class.
  grammar_article_before(c, kBefore, "del", "de la");

  const char* a = c.after_tag;
  // An "s" leaves suffix alone and keeps its text, so it must be caught before the end of the
  // function, where unmatched tags are emptied.
  if (!a[0] || grammar_is(a, "s")) return;
  // A verb match ends the call, so a tag present in both tables would never reach the participles.
  for (const VERB& v : kVerbs)
    if (grammar_is(a, v.tag)) {
      const int k = c.after_class;
      // A verb has two forms and cannot be indexed by class, so the range test that
      // grammar_by_class makes for the other tables is repeated here. Without it, class 100 would
      // fall through to the singular.
      if (k < 0 || k >= kClasses) grammar_copy(c.suffix, GRAMMAR_UNKNOWN_FORM);
      else grammar_copy(c.suffix, k == 3 || k == 4 ? v.plural : v.singular);
      return;
    }
  // Uses after_class, which may differ from the class that chose the article: a prefix for class 1
  // can stand in the same call as " clasificadas" for class 4.
  if (const CLASS_ROW<kClasses>* r = grammar_find_row(kParticiples, a))
    return grammar_copy(c.suffix, grammar_by_class(r->forms, kClasses, c.after_class));
  // Writes through the pointer held in the call, so the change is seen by whoever owns the tag's
  // buffer. Suffix is not written on this path.
  c.after_tag[0] = 0;
}
