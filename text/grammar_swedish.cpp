/*
 * Applies the Swedish change that a tag in a text template asks for. The one entry point,
 * swedish_grammar, looks first at the tag before the word; a match there works on c.word, by
 * letter case or by declining it through the role noun table, and ends the call. Only when no such
 * tag matches does the tag after the word count, giving a suffix or a genitive. The tables are
 * constant, so a call leaves nothing behind in this code for the next one.
 */
#include "text/grammar_rules.h"

namespace {

// Swedish role phrases: the indefinite form after an adjective's article, and the
// definite form.
const ROLE_NOUN kRoleNouns[] = {
    {"offensiv ytterback", {"offensive ytterback", "den offensive ytterbacken"}},
    {"offensiv mittf\xE4ltare", {"offensive mittf\xE4ltare", "den offensive mittf\xE4ltaren"}},
    {"bollvinnare", {"bollvinnare", "bollvinnaren"}},
    {"mittback", {"mittback", "mittbacken"}},
    {"kreativ anfallare", {"kreative anfallare", "den kreative anfallaren"}},
    {"rutinerad f\xF6rsvarare", {"rutinerade f\xF6rsvarare", "den rutinerade f\xF6rsvararen"}},
    {"giftig anfallare", {"giftige anfallare", "den giftige anfallaren"}},
    {"back", {"back", "backen"}},
    {"defensiv mittf\xE4ltare", {"defensive mittf\xE4ltare", "den defensive mittf\xE4ltaren"}},
    {"dynamisk anfallare", {"dynamiske anfallare", "den dynamiske anfallaren"}},
    {"dynamisk mittf\xE4ltare", {"dynamiske mittf\xE4ltare", "den dynamiske mittf\xE4ltaren"}},
    {"sp\xE4nnande anfallare", {"sp\xE4nnande anfallare", "den sp\xE4nnande anfallaren"}},
    {"sp\xE4nnande ytterback", {"sp\xE4nnande ytterback", "den sp\xE4nnande ytterbacken"}},
    {"anfallare", {"anfallare", "anfallaren"}},
    {"m\xE5lglad mittf\xE4ltare", {"m\xE5lglade mittf\xE4ltare", "den m\xE5lglade mittf\xE4ltaren"}},
    {"ytterback", {"ytterback", "ytterbacken"}},
    {"m\xE5lvakt", {"m\xE5lvakt", "m\xE5lvakten"}},
    {"m\xE5lspruta", {"m\xE5lspruta", "m\xE5lsprutan"}},
    {"h\xE5rt arbetande mittf\xE4ltare", {"h\xE5rt arbetande mittf\xE4ltare", "den h\xE5rt arbetande mittf\xE4ltaren"}},
    {"skarpskytt", {"skarpskytt", "skarpskytten"}},
    {"inspirerad mittf\xE4ltare", {"inspirerade mittf\xE4ltare", "den inspirerade mittf\xE4ltaren"}},
    {"v\xE4nsterytter", {"v\xE4nsterytter", "v\xE4nsteryttern"}},
    {"mittf\xE4ltare", {"mittf\xE4ltare", "mittf\xE4ltaren"}},
    {"snabb f\xF6rsvarare", {"snabbe f\xF6rsvarare", "den snabbe f\xF6rsvararen"}},
    {"snabb ytterback", {"snabbe ytterback", "den snabbe ytterbacken"}},
    {"kvick m\xE5lg\xF6rare", {"kvicke m\xE5lg\xF6rare", "den kvicke m\xE5lg\xF6raren"}},
    {"vass skarpskytt", {"vasse skarpskytt", "den vasse skarpskytten"}},
    {"snabb mittf\xE4ltare", {"snabbe mittf\xE4ltare", "den snabbe mittf\xE4ltaren"}},
    {"spelare", {"spelare", "spelaren"}},
    {"spelf\xF6rdelare", {"spelf\xF6rdelare", "spelf\xF6rdelaren"}},
    {"kraftfull anfallare", {"kraftfulle anfallare", "den kraftfulle anfallaren"}},
    {"enorm anfallare", {"enorme anfallare", "den enorme anfallaren"}},
    {"produktiv avslutare", {"produktive avslutare", "den produktive avslutaren"}},
    {"p\xE5litlig mittf\xE4ltare", {"p\xE5litlige mittf\xE4ltare", "den p\xE5litlige mittf\xE4ltaren"}},
    {"h\xF6gerytter", {"h\xF6gerytter", "h\xF6geryttern"}},
    {"gr\xF6ng\xF6ling", {"gr\xF6ng\xF6ling", "gr\xF6ng\xF6lingen"}},
    {"skicklig anfallare", {"skicklige anfallare", "den skicklige anfallaren"}},
    {"libero", {"libero", "liberon"}},
    {"allt-i-allo spelare", {"allt-i-allo spelare", "allt-i-allo spelaren"}},
    {"veteran", {"veteran", "veteranen"}},
    {"ytter", {"ytter", "yttern"}},
};
// Taken from the array itself, so the length handed to grammar_decline follows the table.
constexpr int kRows = sizeof kRoleNouns / sizeof kRoleNouns[0];
// Pins the row count: adding or dropping a row, even by accident, stops the build until this
// number is changed too.
static_assert(kRows == 41);

// Each ending starts with the blank that parts it from the text before it.
const char* const kEndings[] = {" B",      " B Trupp", " Reservlag", " Reservtrupp",    " Trupp",
                                " U21",    " U-21 trupp", " Under 21", " Under 21 trupp"};

}  // namespace

// Tags that match none of the tests leave c as it was.
void swedish_grammar(GRAMMAR_CALL& c) {
  const char* b = c.before_tag;
  if (grammar_is(b, "upper")) return grammar_upper_first(c.word);
  if (grammar_is(b, "lower")) return grammar_lower_all(c.word);
  if (grammar_is(b, "upper_the 1") || grammar_is(b, "upper_the 2")) {
    // The digit is at index 10 of "upper_the 1", and '1' - '0' gives form 1. Declining must come
    // before the capital, because it can put a new word in front: "den offensive ytterbacken"
    // needs its capital on "den".
    grammar_decline(c.word, kRoleNouns, kRows, b[10] - '0');
    return grammar_upper_first(c.word);
  }
  // Without "upper_" in front, the digit is at index 4.
  if (grammar_is(b, "the 1") || grammar_is(b, "the 2")) return grammar_decline(c.word, kRoleNouns, kRows, b[4] - '0');
  const char* a = c.after_tag;
  // This writes the suffix only; c.word keeps its form.
  if (grammar_is(a, "en")) return grammar_copy(c.suffix, "en");
  if (grammar_is(a, "s") || grammar_is(a, "S")) grammar_genitive(c, kEndings, sizeof kEndings / sizeof kEndings[0]);
}
