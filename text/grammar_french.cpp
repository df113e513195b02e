/*
 * Applies the French rules to the call that apply_grammar_tag has filled. The before tag picks a
 * prefix or rewrites the word, then the after tag picks a verb or participle as the suffix, each
 * by way of the class passed for the name. Tags are matched as whole strings, first against
 * special cases and then against the tables. Once the parts are joined, french_contract merges a
 * preposition with an article that was part of the name itself.
 */
#include <cstdio>
#include <cstring>

#include "text/grammar_rules.h"

namespace {

// Classes: 0 no article, 1 feminine, 2 masculine, 3 plural, 4 and 5 singular before a
// vowel (feminine and masculine agreement).
constexpr int kClasses = 6;

// The first text of a row is its tag, the others are the prefixes for classes 0 to 5. The blank
// belongs to the form, because an elided article must touch the word: {la} gives "la " for class 1
// but "l'" for class 4.
const CLASS_ROW<kClasses> kArticles[] = {
    {"la", {"", "la ", "le ", "les ", "l'", "l'"}},
    {"le", {"", "la ", "le ", "les ", "l'", "l'"}},
    {"La", {"", "La ", "Le ", "Les ", "L'", "L'"}},
    {"\xE0 la", {"\xE0 ", "\xE0 la ", "au ", "aux ", "\xE0 l'", "\xE0 l'"}},
    {"au", {"\xE0 ", "\xE0 la ", "au ", "aux ", "\xE0 l'", "\xE0 l'"}},
    {"de nation", {"de ", "du ", "de ", "des ", "d'", "d'"}},
    {"denation", {"de ", "du ", "de ", "des ", "d'", "d'"}},
    {"en", {"en ", "en ", "au ", "aux ", "en ", "en "}},
    {"en Nation", {"\xE0 ", "en ", "au ", "aux ", "en ", "en "}},
    {"en nation", {"\xE0 ", "en ", "au ", "aux ", "en ", "en "}},
    {"FIXla", {"en ", "la ", "le ", "les ", "l'", "l'"}},
    {"FIXen", {"en ", "en ", "au ", "dans les ", "\xE0 l'", "\xE0 l'"}},
};

// Verbs: the plural form for class 3, the singular for the others.
struct VERB {
  const char* tag;
  const char* singular;
  const char* plural;
};
// The forms are glued straight to the word, hence the leading blank. A literal is split where a
// letter from a to f follows an escape, since a hex escape takes in every hex digit after it.
const VERB kVerbs[] = {
    {"a gagn\xE9", " a gagn\xE9", " ont gagn\xE9"},
    {"a", " a", " ont"},
    {"veut", " veut", " veulent"},
    {"revient", " revient", " reviennent"},
    {"est", " est", " sont"},
    {"va", " va", " vont"},
    {"avait", " avait", " avaient"},
    {"a perdu", " a perdu", " ont perdu"},
    {"l'emportera", " l'emportera", " l'emporteront"},
    {"a d\xE9" "cid\xE9", " a d\xE9" "cid\xE9", " ont d\xE9" "cid\xE9"},
    {"d\xE9" "cide", " d\xE9" "cide", " d\xE9" "cident"},
    {"annonce", " annonce", " annoncent"},
    {"donne", " donne", " donnent"},
    {"souhaiterait", " souhaiterait", " souhaiteraient"},
    {"a propos\xE9", " a propos\xE9", " ont propos\xE9"},
    {"a invit\xE9", " a invit\xE9", " ont invit\xE9"},
    {"b\xE9n\xE9" "ficie", " b\xE9n\xE9" "ficie", " b\xE9n\xE9" "ficient"},
    {"jouera", " jouera", " joueront"},
    {"remporte", " remporte", " remportent"},
    {"peut", " peut", " peuvent"},
    {"termine", " termine", " terminent"},
    {"\xE9vite", " \xE9vite", " \xE9vitent"},
    {"n'a", " n'a", " n'ont"},
    {"est indisponible", " est indisponible", " sont indisponibles"},
    {"essaie", " essaie", " essaient"},
    {"part", " part", " partent"},
    {"attendu", " attendu", " attendus"},
    {"se qualifie", " se qualifie", " se qualifient"},
    {"s'assure", " s'assure", " s'assurent"},
};

// These agree in gender as well as number, so one singular and one plural are not enough: {y est
// parvenu} gives " y est parvenue" for class 1 and " y sont parvenus" for class 3.
const CLASS_ROW<kClasses> kParticiples[] = {
    {"est qualifi\xE9",
     {" s'est qualifi\xE9", " s'est qualifi\xE9" "e", " s'est qualifi\xE9", " se sont qualifi\xE9s", " s'est qualifi\xE9" "e", " s'est qualifi\xE9"}},
    {"y est parvenu",
     {" y est parvenu", " y est parvenue", " y est parvenu", " y sont parvenus", " y est parvenu", " y est parvenu"}},
    {"est rel\xE9gu\xE9",
     {" est rel\xE9gu\xE9", " est rel\xE9gu\xE9" "e", " est rel\xE9gu\xE9", " sont rel\xE9gu\xE9s", " est rel\xE9gu\xE9" "e", " est rel\xE9gu\xE9"}},
};

// Only lower-case letters count here, while any_vowel also takes capitals and y. The test for zero
// matters because strchr would find the terminator of its own string.
bool lower_vowel(char ch) { return ch && std::strchr("aeiou", ch); }
bool any_vowel(char ch) { return ch && std::strchr("AEIOUYaeiouy", ch); }

void stadium(GRAMMAR_CALL& c) {
  const char* w = c.word;
  if (grammar_begins(w, "Stade") || grammar_begins(w, "Stadium") || grammar_begins(w, "Parc")) {
    grammar_copy(c.prefix, "au ");
    return;
  }
  struct Swap {
    const char* article;
    const char* contracted;
  };
  static const Swap kSwaps[] = {{"les ", "aux "}, {"Les ", "Aux "}, {"le ", "au "}, {"Le ", "Au "}};
  for (const Swap& s : kSwaps)
    if (grammar_begins(w, s.article)) {
      // The article is cut off and its contraction put in its place, keeping the capital: "Les
      // Halles" becomes "Aux Halles". As direct stays false, a suffix is still added.
      c.has_result = true;
      std::snprintf(c.result, GRAMMAR_BUFFER_SIZE, "%s%s", s.contracted, w + std::strlen(s.article));
      return;
    }
  grammar_copy(c.prefix, "\xE0 ");
}

void team(GRAMMAR_CALL& c, const char* noun) {
  // Chosen by the after class, as the team's agreement is.
  static const char* const kForms[] = {nullptr, "de ", "du ", "des ", "d'", "d'"};
  char article[8];
  // Class 0 carries no article, so the first letter decides: "Oslo" gives "d'" and "Paris" gives
  // "de ". The branch also keeps the null first entry of kForms away from "%s".
  if (c.after_class == 0) std::snprintf(article, sizeof article, "%s", any_vowel(c.word[0]) ? "d'" : "de ");
  else std::snprintf(article, sizeof article, "%s", grammar_by_class(kForms, kClasses, c.after_class));
  std::snprintf(c.prefix, GRAMMAR_BUFFER_SIZE, "%s %s", noun, article);
}

// At most one rule fires, and the result tells whether one did. The comma operator lets a line do
// its step and still return true.
bool before_rules(GRAMMAR_CALL& c) {
  const char* b = c.before_tag;
  if (!b[0]) return false;
  if (grammar_is(b, "upper")) return grammar_upper_first(c.word), true;
  if (grammar_is(b, "lower")) return grammar_lower_all(c.word), true;
  if (grammar_is(b, "La position")) return grammar_copy(c.prefix, lower_vowel(c.word[0]) ? "L'" : "Le "), true;
  if (grammar_is(b, "la position")) return grammar_copy(c.prefix, lower_vowel(c.word[0]) ? "l'" : "le "), true;
  if (grammar_is(b, "de month")) {
    // The letter must be lowered before the vowel test, which knows lower case only: "Avril"
    // becomes "avril" and takes "d'", "Mars" becomes "mars" and takes "de ".
    if (c.word[0] >= 'A' && c.word[0] <= 'Z') c.word[0] = static_cast<char>(c.word[0] - 'A' + 'a');
    return grammar_copy(c.prefix, lower_vowel(c.word[0]) ? "d'" : "de "), true;
  }
  if (grammar_is(b, "match de"))
    return grammar_copy(c.prefix, std::strstr(c.word, "Amical") || std::strstr(c.word, "amical") ? "match " : "match de "),
           true;
  if (grammar_is(b, "STAD") || grammar_is(b, "\xE0 Stadium")) return stadium(c), true;
  if (grammar_is(b, "de la")) {
    static const char* const kForms[] = {nullptr, "de la ", "du ", "des ", "de l'", "de l'"};
    // As in team, class 0 is settled by the first letter, so the null entry is never looked up.
    if (c.before_class == 0) grammar_copy(c.prefix, any_vowel(c.word[0]) ? "d'" : "de ");
    else grammar_copy(c.prefix, grammar_by_class(kForms, kClasses, c.before_class));
    return true;
  }
  if (grammar_is(b, "\xE9quipe de")) return team(c, "\xE9quipe"), true;
  if (grammar_is(b, "Equipe de")) return team(c, "Equipe"), true;
  if (const CLASS_ROW<kClasses>* r = grammar_find_row(kArticles, b))
    return grammar_copy(c.prefix, grammar_by_class(r->forms, kClasses, c.before_class)), true;
  // An unknown tag must not reach a later placeholder.
  c.before_tag[0] = 0;
  return false;
}

void after_rules(GRAMMAR_CALL& c) {
  const char* a = c.after_tag;
  // The tag "s" is accepted but adds nothing, and it is left in place rather than emptied as
  // unknown.
  if (!a[0] || grammar_is(a, "s")) return;
  for (const VERB& v : kVerbs)
    if (grammar_is(a, v.tag)) {
      // Classes -1 and 100 show "!?!" instead of a guessed verb. Of the valid ones only 3 is
      // plural: {est} gives " sont" for class 3 and " est" for the other five.
      if (c.after_class < 0 || c.after_class >= kClasses) grammar_copy(c.suffix, GRAMMAR_UNKNOWN_FORM);
      else grammar_copy(c.suffix, c.after_class == 3 ? v.plural : v.singular);
      return;
    }
  if (const CLASS_ROW<kClasses>* r = grammar_find_row(kParticiples, a))
    return grammar_copy(c.suffix, grammar_by_class(r->forms, kClasses, c.after_class));
  c.after_tag[0] = 0;
}

}  // namespace

void french_grammar(GRAMMAR_CALL& c) {
  before_rules(c);
  after_rules(c);
}

// Changes the first match of the first pattern found, then stops: "de Le Mans" becomes "du Mans".
// The search covers the whole answer and is case-sensitive. The buffer behind answer must be
// GRAMMAR_BUFFER_SIZE long.
void french_contract(char* answer) {
  struct Contraction {
    const char* from;
    const char* to;
  };
  static const Contraction kContractions[] = {{"de le ", "du "}, {"de Le ", "du "}, {"\xE0 le ", "au "}, {"\xE0 Le ", "au "}};
  for (const Contraction& k : kContractions) {
    char* at = std::strstr(answer, k.from);
    if (!at) continue;
    // The tail is saved first because snprintf may not read from the memory it writes to.
    char rest[GRAMMAR_BUFFER_SIZE];
    std::snprintf(rest, sizeof rest, "%s", at + std::strlen(k.from));
    // The size is the room left from the match to the end of the buffer, not the size of the whole
    // buffer.
    std::snprintf(at, GRAMMAR_BUFFER_SIZE - static_cast<std::size_t>(at - answer), "%s%s", k.to, rest);
    return;
  }
}
