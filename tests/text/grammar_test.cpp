/*
 * Checks the grammar rules of each language through tables of words, tags and expected results.
 * Each row passes through dress, which sets the global language, applies the tags before and after
 * the word, and resets the language; check compares the result. The same class number can mean
 * different things in different languages, so a table has to be read with its own language in
 * mind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/language.h"
#include "text/grammar.h"

namespace {

// One table row. The two tags are written without their braces, and each has a class of its own,
// because the word before and the word after can need different agreement.
struct Case {
  int language;
  const char* word;
  const char* before;
  const char* after;
  int before_class;
  int after_class;
  const char* expected;
};

constexpr int U = GRAMMAR_CLASS_UNKNOWN;
constexpr int N = GRAMMAR_CLASS_NONE;

// The tags are copied into local arrays because apply_grammar_tag may change them. before_left,
// when given, receives what remains of the first tag after the call.
std::string dress(const Case& c, std::string* before_left = nullptr) {
  char before[100], after[100];
  std::snprintf(before, sizeof before, "%s", c.before);
  std::snprintf(after, sizeof after, "%s", c.after);
  current_language = c.language;
  std::string r = apply_grammar_tag(c.word, before, after, c.before_class, c.after_class);
  if (before_left) *before_left = before;
  // The language is global, so it is reset here to keep one row's choice from reaching later
  // tests.
  current_language = LANGUAGE_NONE;
  return r;
}

// Uses EXPECT, so a failing row does not stop the rest, and prints the row's language, word, tags
// and classes to identify it.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(dress(c), c.expected) << "language " << c.language << " word '" << c.word << "' tags '" << c.before
                                    << "' '" << c.after << "' classes " << c.before_class << " " << c.after_class;
}

TEST(Grammar, EnglishArticlesPossessivesCapitals) {
  const int E = LANGUAGE_ENGLISH;
  // The article follows the word: "an attacker" but "a Youth", and a capital in the tag carries
  // over to "A 7th". An empty word gets no ending, an unknown tag changes nothing, and "upper"
  // leaves the accented first letter as it is.
  check({{E, "attacker", "an", "", U, U, "an attacker"},  {E, "Youth", "an", "", U, U, "a Youth"},
         {E, "7th", "An", "", U, U, "A 7th"},             {E, "Ipswich", "An", "", U, U, "An Ipswich"},
         {E, "Jones", "", "s", U, U, "Jones'"},           {E, "Leeds", "", "S", U, U, "Leeds'"},
         {E, "Everton", "", "s", U, U, "Everton's"},      {E, "", "", "s", U, U, ""},
         {E, "owl", "upper", "", U, U, "Owl"},            {E, "\xE9t\xE9", "upper", "", U, U, "\xE9t\xE9"},
         {E, "x", "bogus", "", U, U, "x"}});
  // Languages without rules leave every word alone.
  for (int l : {LANGUAGE_US_ENGLISH, LANGUAGE_DANISH, LANGUAGE_DUTCH})
    check({{l, "Everton", "an", "s", U, U, "Everton"}});
}

TEST(Grammar, SwedishAndNorwegianGenitivesAndRoleNouns) {
  const int S = LANGUAGE_SWEDISH, NO = LANGUAGE_NORWEGIAN;
  // The genitive goes on the club name and not on a team suffix: "AIK U21" becomes "AIKs U21". A
  // name already ending in s is unchanged. "the 2" makes the noun definite and, with an adjective,
  // adds "den"; "the 1" changes the adjective alone.
  check({{S, "Malm\xF6 B", "", "s", U, U, "Malm\xF6s B"},   {S, "Hammarby IF B", "", "s", U, U, "Hammarby IFs B"},
         {S, "Djurg\xE5rdens B", "", "s", U, U, "Djurg\xE5rdens B"},
         {S, "AIK U21", "", "s", U, U, "AIKs U21"},        {S, "Lazio", "", "s", U, U, "Lazios"},
         {S, "Brooks", "", "s", U, U, "Brooks"},           {S, "", "", "s", U, U, ""},
         {S, "match", "", "en", U, U, "matchen"},          {S, "mittback", "the 2", "", U, U, "mittbacken"},
         {S, "rutinerad f\xF6rsvarare", "the 2", "", U, U, "den rutinerade f\xF6rsvararen"},
         {S, "kreativ anfallare", "upper_the 1", "", U, U, "Kreative anfallare"},
         {S, "tr\xE4nare", "upper_the 2", "", U, U, "Tr\xE4nare"}, {S, "tr\xE4nare", "the 1", "", U, U, "tr\xE4nare"},
         {S, "HEJ", "lower", "", U, U, "hej"}});
  // Class 0 takes "en", while class 1 and no class take "et". The "ens" ending depends on the
  // whole name: "Norsk Cup" gets it, but "Cup" and "Norsk Pokal" do not. A role noun can also be
  // replaced outright, as "angriper" by "spissen".
  check({{NO, "lag", "En", "", 0, N, "En lag"},           {NO, "lag", "En", "", 1, N, "Et lag"},
         {NO, "lag", "en", "", N, N, "et lag"},           {NO, "LAG", "en_lower", "", 0, N, "en lag"},
         {NO, "Rosenborg 'B'", "", "s", U, U, "Rosenborgs 'B'"},
         {NO, "Brann Reservlag", "", "s", U, U, "Branns Reservlag"},
         {NO, "Norsk Cup", "", "ens", U, U, "Norsk Cupens"}, {NO, "Cup", "", "ens", U, U, "Cup"},
         {NO, "Norsk Pokal", "", "ens", U, U, "Norsk Pokal"},
         {NO, "angriper", "the 3", "", U, U, "spissen"},   {NO, "veteran", "the 3", "", U, U, "veteranen"},
         {NO, "kraftsenter", "upper_the 1", "", U, U, "Kraftsenter"}, {NO, "keeper", "the 4", "", U, U, "keeper"}});
}

TEST(Grammar, FrenchArticlesContractionsAndAgreement) {
  const int F = LANGUAGE_FRENCH;
  // Class 2 contracts to "du" and class 4 elides to "l'"; class 7 has no rule and leaves the
  // marker "!?!". Elision after "La position" needs a small vowel, so "Ailier" gets "Le".
  // Contraction also runs without tags, but once: "de le de le x" keeps its second pair. The split
  // literal stops the hex escape from taking the next "e" as a digit.
  check({{F, "France", "la", "", 0, N, "France"},          {F, "Italie", "la", "", 4, N, "l'Italie"},
         {F, "Havre", "de la", "est", 2, 3, "du Havre sont"}, {F, "Arsenal", "de la", "", 0, N, "d'Arsenal"},
         {F, "ailier", "La position", "", N, N, "L'ailier"}, {F, "Ailier", "La position", "", N, N, "Le Ailier"},
         {F, "Avril", "de month", "", N, N, "d'avril"},      {F, "Le Mans", "STAD", "", N, N, "Au Mans"},
         {F, "Stade de France", "\xE0 Stadium", "", N, N, "au Stade de France"},
         {F, "Parme", "STAD", "", N, N, "\xE0 Parme"},       {F, "Portugal", "en", "", 2, N, "au Portugal"},
         {F, "Match Amical", "match de", "", N, N, "match Match Amical"},
         {F, "Lyon", "\xE9quipe de", "", N, 2, "\xE9quipe du Lyon"},
         {F, "Monaco", "", "est qualifi\xE9", N, 1, "Monaco s'est qualifi\xE9" "e"},
         {F, "Bleus", "", "a", N, 3, "Bleus ont"},          {F, "Lens", "la", "", 7, N, "!?!Lens"},
         {F, "Lens", "", "va", N, 7, "Lens!?!"},            {F, "Lens", "", "s", N, 2, "Lens"},
         {F, "de le de le x", "", "", N, N, "du de le x"},   {F, "\xE0 Le Havre", "", "", N, N, "au Havre"}});
  // Unknown tags are erased so that they do not reach a later placeholder.
  std::string left;
  dress({F, "x", "inconnu", "", 1, N, ""}, &left);
  EXPECT_EQ(left, "");
}

TEST(Grammar, ItalianArticlesAndParticiples) {
  const int I = LANGUAGE_ITALIAN;
  // Classes 4 and 8 both give "l'", but 8 makes "promossa" masculine, "promosso". Class 0 drops
  // the article. The "(ban)" in a tag is a note and does not appear in the result, where class 3
  // turns "partita" into "partite".
  check({{I, "Italia", "la", "", 0, N, "Italia"},         {I, "Inter", "la", "", 4, N, "l'Inter"},
         {I, "Ajax", "la", "", 8, N, "l'Ajax"},            {I, "Sassuolo", "dellla", "", 2, N, "dello Sassuolo"},
         {I, "Lazio", "della", "", 3, N, "della Lazio"},   {I, "Milan", "Una", "", 5, N, "Milan"},
         {I, "Roma", "Qualificata", "", 3, N, "Qualificata Roma"},
         {I, "Ajax", "", "si \xE8 qualificata", N, 8, "Ajax si \xE8 qualificata"},
         {I, "Ajax", "", "promossa", N, 8, "Ajax promosso"},
         {I, "Rossi", "", "partita (ban)", N, 1, "Rossi partita"},
         {I, "Rossi", "", "partita (ban)", N, 3, "Rossi partite"}, {I, "X", "la", "", 9, N, "!?!X"}});
}

TEST(Grammar, GermanArticlesRoleNounsGenitiveAndVerbs) {
  const int G = LANGUAGE_GERMAN;
  // The pos tags change the adjective before a role noun, so a single word such as "Trainer" stays
  // as it is. The genitive skips names ending in s and words of class 2. Verbs follow the class
  // one by one: class 2 turns "steht" into "stehen" but leaves "ist".
  check({{G, "Bayern", "des", "", 0, N, "von Bayern"},      {G, "Tor", "das", "", 0, N, "da\xDF Tor"},
         {G, "Fans", "ein", "", 4, N, "Fans"},              {G, "St\xFCrmer", "pos2", "", N, N, "St\xFCrmer"},
         {G, "schneller Verteidiger", "pos1", "", N, N, "schnellen Verteidiger"},
         {G, "alter Veteran", "upper_pos3", "", N, N, "Altem Veteran"},
         {G, "Trainer", "upper_pos2", "", N, N, "Trainer"},  {G, "Klaus", "", "s", N, U, "Klaus"},
         {G, "Hertha", "", "s", N, U, "Herthas"},          {G, "Liga", "", "s", N, 2, "Liga"},
         {G, "Verein", "", "s", N, 1, "Vereins"},           {G, "Elf", "", "steht", N, 2, "Elf stehen"},
         {G, "Elf", "", "ist", N, 2, "Elf ist"},            {G, "Klub", "der", "hat", 1, 1, "der Klub hat"},
         {G, "Fans", "", "wird der", N, 4, "Fans werden die"}, {G, "Fans", "", "trifft", N, 4, "Fans treffen"},
         {G, "Bayern", "erreicht", "", 1, N, "erreicht Bayern"}, {G, "Team", "", "es", N, 7, "Teames"},
         {G, "X", "der", "", 5, N, "!?!X"}});
}

TEST(Grammar, PortugueseAndSpanishArticlesAndParticiples) {
  // E means Spanish here, not English as in the first test; these short names are local to each
  // test.
  const int P = LANGUAGE_PORTUGUESE, E = LANGUAGE_SPANISH;
  // Classes 1 and 3 choose the feminine singular and plural, and 2 the masculine plural. Class 4
  // and an unknown class drop the article, while 7 produces the marker.
  check({{P, "Benfica", "ao", "", 1, N, "\xE0 Benfica"},      {P, "Ta\xE7" "as", "ao", "", 3, N, "\xE0s Ta\xE7" "as"},
         {P, "Porto", "o", "", 4, N, "Porto"},               {P, "Porto", "do", "", U, N, "Porto"},
         {P, "Porto", "do", "", 7, N, "!?!Porto"},           {P, "Le\xF5" "es", "um", "", 2, N, "uns Le\xF5" "es"},
         {P, "Le\xF5" "es", "pelo", "eliminado", 2, 2, "pelos Le\xF5" "es eliminados"}});
  // Class 2 gives "a la", and class 0 keeps the preposition without an article. Participles change
  // only where a rule exists: class 5 makes "eliminado" feminine but leaves "derrotado" alone.
  check({{E, "Liga", "al", "", 2, N, "a la Liga"},           {E, "Real", "al", "", 0, N, "a Real"},
         {E, "Betis", "{El", "", 1, N, "El Betis"},          {E, "Reds", "", "parec\xED" "a", N, 3, "Reds no parec\xED" "a"},
         {E, "Roma", "", "eliminado", N, 5, "Roma eliminada"}, {E, "Roma", "", "derrotado", N, 5, "Roma derrotado"},
         {E, "Roma", "del", "", U, N, "Roma"},               {E, "Roma", "del", "", 6, N, "!?!Roma"},
         {E, "Rosa", "", "no sel le", N, 2, "Rosa no se la"}});
}

}  // namespace
