/*
 * Applies the German rules to the call that apply_grammar_tag has filled. The before tag changes
 * the word itself (capitals, or the declension of a player role) or picks an article or
 * preposition as the prefix; the after tag picks an ending, a relative pronoun or a verb as the
 * suffix. Most choices are a table row found by the tag and a column found by the class, and the
 * before and after tags have a class each. A class that a table lookup cannot place shows as
 * "!?!", while an unknown tag is emptied and adds nothing.
 */
#include <cstring>

#include "text/grammar_rules.h"

namespace {

// Classes: 0 no article, 1 masculine, 2 feminine, 3 neuter, 4 plural; 100 unknown
// (genitive only).
constexpr int kClasses = 5;

// Player role phrases: accusative, after a definite article, dative.
const ROLE_NOUN kRoleNouns[] = {
    {"offensiver Au\xDF" "enverteidiger", {"offensiven Au\xDF" "enverteidiger", "offensive Au\xDF" "enverteidiger", "offensivem Au\xDF" "enverteidiger"}},
    {"offensiver Mittelfeldspieler", {"offensiven Mittelfeldspieler", "offensive Mittelfeldspieler", "offensivem Mittelfeldspieler"}},
    {"Zweikampfspezialist", {"Zweikampfspezialisten", "Zweikampfspezialist", "Zweikampfspezialisten"}},
    {"Innenverteidiger", {"Innenverteidiger", "Innenverteidiger", "Innenverteidiger"}},
    {"kreativer St\xFCrmer", {"kreativen St\xFCrmer", "kreative St\xFCrmer", "kreativem St\xFCrmer"}},
    {"intelligenter Verteidiger", {"intelligenten Verteidiger", "intelligente Verteidiger", "intelligentem Verteidiger"}},
    {"torgef\xE4hrlicher St\xFCrmer", {"torgef\xE4hrlichen St\xFCrmer", "torgef\xE4hrliche St\xFCrmer", "torgef\xE4hrlichem St\xFCrmer"}},
    {"Verteidiger", {"Verteidiger", "Verteidiger", "Verteidiger"}},
    {"defensiver Mittelfeldspieler", {"defensiven Mittelfeldspieler", "defensive Mittelfeldspieler", "defensivem Mittelfeldspieler"}},
    {"dynamischer St\xFCrmer", {"dynamischen St\xFCrmer", "dynamische St\xFCrmer", "dynamischem St\xFCrmer"}},
    {"dynamischer Mittelfeldspieler", {"dynamischen Mittelfeldspieler", "dynamische Mittelfeldspieler", "dynamischem Mittelfeldspieler"}},
    {"aufsehenerregender St\xFCrmer", {"aufsehenerregenden St\xFCrmer", "aufsehenerregende St\xFCrmer", "aufsehenerregendem St\xFCrmer"}},
    {"aufsehenerregender Au\xDF" "enverteidiger", {"aufsehenerregenden Au\xDF" "enverteidiger", "aufsehenerregende Au\xDF" "enverteidiger", "aufsehenerregendem Au\xDF" "enverteidiger"}},
    {"St\xFCrmer", {"St\xFCrmer", "St\xFCrmer", "St\xFCrmer"}},
    {"torgef\xE4hrlicher Mittelfeldspieler", {"torgef\xE4hrlichen Mittelfeldspieler", "torgef\xE4hrliche Mittelfeldspieler", "torgef\xE4hrlichem Mittelfeldspieler"}},
    {"Au\xDF" "enverteidiger", {"Au\xDF" "enverteidiger", "Au\xDF" "enverteidiger", "Au\xDF" "enverteidiger"}},
    {"Torwart", {"Torwart", "Torwart", "Torwart"}},
    {"Torj\xE4ger", {"Torj\xE4ger", "Torj\xE4ger", "Torj\xE4ger"}},
    {"hart arbeitender Mittelfeldspieler", {"hart arbeitenden Mittelfeldspieler", "hart arbeitende Mittelfeldspieler", "hart arbeitendem Mittelfeldspieler"}},
    {"Kopfballspezialist", {"Kopfballspezialisten", "Kopfballspezialist", "Kopfballspezialisten"}},
    {"ideenreicher Mittelfeldspieler", {"ideenreichen Mittelfeldspieler", "ideenreiche Mittelfeldspieler", "ideenreichem Mittelfeldspieler"}},
    {"Linksau\xDF" "en", {"Linksau\xDF" "en", "Linksau\xDF" "en", "Linksau\xDF" "en"}},
    {"Mittelfeldspieler", {"Mittelfeldspieler", "Mittelfeldspieler", "Mittelfeldspieler"}},
    {"schneller Verteidiger", {"schnellen Verteidiger", "schnelle Verteidiger", "schnellem Verteidiger"}},
    {"schneller Au\xDF" "enverteidiger", {"schnellen Au\xDF" "enverteidiger", "schnelle Au\xDF" "enverteidiger", "schnellem Au\xDF" "enverteidiger"}},
    {"schneller Torj\xE4ger", {"schnellen Torj\xE4ger", "schnelle Torj\xE4ger", "schnellem Torj\xE4ger"}},
    {"schneller Kopfballspezialist", {"schnellen Kopfballspezialisten", "schnelle Kopfballspezialist", "schnellem Kopfballspezialisten"}},
    {"schneller Mittelfeldspieler", {"schnellen Mittelfeldspieler", "schnelle Mittelfeldspieler", "schnellem Mittelfeldspieler"}},
    {"Spieler", {"Spieler", "Spieler", "Spieler"}},
    {"Spielmacher", {"Spielmacher", "Spielmacher", "Spielmacher"}},
    {"kr\xE4" "ftiger St\xFCrmer", {"kr\xE4" "ftigen St\xFCrmer", "kr\xE4" "ftige St\xFCrmer", "kr\xE4" "ftigem St\xFCrmer"}},
    {"kr\xE4" "ftiger St\xFCrmer", {"kr\xE4" "ftigen St\xFCrmer", "kr\xE4" "ftige St\xFCrmer", "kr\xE4" "ftigem St\xFCrmer"}},
    {"profilierter Torj\xE4ger", {"profilierten Torj\xE4ger", "profilierte Torj\xE4ger", "profiliertem Torj\xE4ger"}},
    {"zuverl\xE4ssiger Mittelfeldspieler", {"zuverl\xE4ssigen Mittelfeldspieler", "zuverl\xE4ssige Mittelfeldspieler", "zuverl\xE4ssigem Mittelfeldspieler"}},
    {"Rechtsau\xDF" "en", {"Rechtsau\xDF" "en", "Rechtsau\xDF" "en", "Rechtsau\xDF" "en"}},
    {"Neuling", {"Neuling", "Neuling", "Neuling"}},
    {"technisch starker Mittelfeldspieler", {"technisch starken Mittelfeldspieler", "technisch starke Mittelfeldspieler", "technisch starkem Mittelfeldspieler"}},
    {"Libero", {"Libero", "Libero", "Libero"}},
    {"Allrounder", {"Allrounder", "Allrounder", "Allrounder"}},
    {"alter Veteran", {"alten Veteran", "alte Veteran", "altem Veteran"}},
    {"Fl\xFCgelspieler", {"Fl\xFCgelspieler", "Fl\xFCgelspieler", "Fl\xFCgelspieler"}},
};
// Counted from the table itself, so the row loop in grammar_decline always ends with the last row.
constexpr int kRows = sizeof kRoleNouns / sizeof kRoleNouns[0];
// Adding or removing a role stops the build until this number is changed as well.
static_assert(kRows == 41);

// The first text of a row is its tag, the others are the prefixes for classes 0 to 4, each with
// its own closing blank. {zum} gives "zum " for class 1, "zur " for class 2 and "zu den " for
// class 4. An empty form leaves the word bare, as {der} does for a name without an article.
// Capitalised tags have rows of their own because the prefix is copied as written. A digit in a
// tag tells apart rows that differ in case: for class 1, {in} gives "in dem " and {in2} gives "in
// den ".
const CLASS_ROW<kClasses> kBefore[] = {
    {"den", {"", "den ", "die ", "das ", "die "}},
    {"die", {"", "den ", "die ", "das ", "die "}},
    {"von", {"von ", "vom ", "von der ", "vom ", "von den "}},
    {"vom", {"von ", "vom ", "von der ", "vom ", "von den "}},
    // Verbs written in front of the subject.
    {"erreicht", {"erreicht ", "erreicht ", "erreicht ", "erreicht ", "erreichen "}},
    {"erreichte", {"erreichte ", "erreichte ", "erreichte ", "erreichte ", "erreichten "}},
    {"Der", {"", "Der ", "Die ", "Das ", "Die "}},
    {"der", {"", "der ", "die ", "das ", "die "}},
    {"Den", {"", "Den ", "Die ", "Das ", "Die "}},
    {"in der", {"in ", "im ", "in der ", "im ", "in den "}},
    {"bei der", {"beim ", "beim ", "bei der ", "beim ", "bei den "}},
    {"dem", {"", "dem ", "der ", "dem ", "den "}},
    {"des", {"von ", "des ", "der ", "des ", "der "}},
    {"im", {"im ", "im ", "in der ", "im ", "in den "}},
    {"Von", {"Von ", "Vom ", "Von der ", "Vom ", "Von den "}},
    {"zu", {"zu ", "zum ", "in die ", "zum ", "zu den "}},
    {"in", {"in ", "in dem ", "in der ", "in dem ", "auf den "}},
    {"bei", {"bei ", "beim ", "bei der ", "beim ", "bei den "}},
    {"mit", {"mit ", "mit dem ", "mit der ", "mit dem ", "mit den "}},
    {"aus", {"aus ", "aus dem ", "aus der ", "aus dem ", "von den "}},
    {"des kommenden", {"in ", "des kommenden ", "der kommenden ", "des kommenden ", "der kommenden "}},
    {"seine", {"seine ", "seine ", "ihre ", "seine ", "ihre "}},
    {"in2", {"in ", "in den ", "in die ", "ins ", "zu den "}},
    {"Dem", {"", "Dem ", "Der ", "Dem ", "Den "}},
    {"am", {"an ", "am ", "an der ", "am ", "an den "}},
    {"an", {"an ", "an den ", "an die ", "ans ", "an die "}},
    {"nach", {"nach ", "in den ", "in die ", "ins ", "in die "}},
    {"ein", {"ein ", "ein ", "eine ", "ein ", ""}},
    {"Ein", {"Ein ", "Ein ", "Eine ", "Ein ", ""}},
    {"das", {"da\xDF ", "den ", "die ", "den ", "die "}},
    {"Das", {"Da\xDF ", "Den ", "Die ", "Den ", "Die "}},
    {"im2", {"im ", "im ", "in der ", "im ", "in den "}},
    {"zum", {"zu ", "zum ", "zur ", "zum ", "zu den "}},
    {"In der", {"In ", "Im ", "In der ", "Im ", "In den "}},
    {"am kommenden", {"an ", "am kommenden ", "an der kommenden ", "am kommenden ", "an den kommenden "}},
    {"das kommende", {"", "das kommende ", "die kommende ", "das kommende ", "die kommenden "}},
    {"H\xE4lt", {"H\xE4lt ", "H\xE4lt ", "H\xE4lt ", "H\xE4lt ", "Halten "}},
    {"hat der", {"hat ", "hat der ", "hat das ", "hat die ", "haben die "}},
    {"versucht der", {"versucht ", "versucht der ", "versucht das ", "versucht die ", "versuchen die "}},
    {"versuchte der", {"versuchte ", "versuchte der ", "versuchte die ", "versuchte das ", "versuchte die "}},
};

// Chosen by the after class and glued straight to the word, so a form starts with its own blank or
// comma: {, welche} gives ", welches" for class 3 and ", welche" for class 4.
const CLASS_ROW<kClasses> kAfterForms[] = {
    {"wird der", {" wird", " wird der", " wird das", " wird die", " werden die"}},
    {", welche", {", welche", ", welchen", ", welche", ", welches", ", welche"}},
};

// One verb with its two forms. Which classes count as plural is not stored here: it depends on the
// table the row stands in, through the flag given to verb.
struct VERB {
  // A key only, compared as a whole string. The singular cannot be derived from it: the tag
  // "verlieren" gives " verliert".
  const char* tag;
  // Both forms begin with the blank that parts them from the name, and they may carry more than
  // the verb: " hat seinen" turns into " haben ihren", so that the possessive agrees too.
  const char* singular;
  const char* plural;
};
// The plural form serves classes 2 and 4.
const VERB kVerbsFeminine[] = {
    {"qualifiziert", " qualifiziert", " qualifizieren"},
    {"steht", " steht", " stehen"},
    {"schlie\xDFt", " schlie\xDFt", " schlie\xDF" "en"},
    {"stellt", " stellt", " stellen"},
    {"hat seinen", " hat seinen", " haben ihren"},
    {"widerspricht", " widerspricht", " widersprechen"},
    {"bestreitet", " bestreitet", " bestreiten"},
    {"informiert", " informiert", " informieren"},
    {"gibt", " gibt", " geben"},
    {"darf", " darf", " d\xFCrfen"},
    {"mu\xDF", " mu\xDF", " m\xFCssen"},
    {"bietet", " bietet", " bieten"},
    {"lehnt", " lehnt", " lehnen"},
    {"fordert", " fordert", " fordern"},
    {"l\xE4" "dt", " l\xE4" "dt", " laden"},
};
// The plural form serves class 4 only.
const VERB kVerbs[] = {
    {"steckt", " steckt", " stecken"},
    {"ben\xF6tigt", " ben\xF6tigt", " ben\xF6tigen"},
    {"will", " will", " wollen"},
    {"spannt", " spannt", " spannen"},
    {"stoppt", " stoppt", " stoppen"},
    {"bringt", " bringt", " bringen"},
    {"h\xE4lt", " h\xE4lt", " halten"},
    {"gilt", " gilt", " gelten"},
    {"marschiert", " marschiert", " marschieren"},
    {"f\xFChrt", " f\xFChrt", " f\xFChren"},
    {"macht", " macht", " machen"},
    {"will seinem", " will seinem", " wollen ihrem"},
    {"w\xFCrde", " w\xFCrde", " w\xFCrden"},
    {"verlangt", " verlangt", " verlangen"},
    {"verpflichtet", " verpflichtet", " verpflichten"},
    {"wechselt", " wechselt", " wechseln"},
    {"besiegelt", " besiegelt", " besiegeln"},
    {"holt", " holt", " holen"},
    {"sichert", " sichert", " sichern"},
    {"spielt", " spielt", " spielen"},
    {"legt", " legt", " legen"},
    {"hat sein", " hat sein", " haben ihr"},
    {"geht", " geht", " gehen"},
    {"bittet", " bittet", " bitten"},
    {"bricht", " bricht", " brechen"},
    {"m\xF6" "chte", " m\xF6" "chte", " m\xF6" "chten"},
    {"zieht", " zieht", " ziehen"},
    {"siegt", " siegt", " siegen"},
    {"dabei ist", " dabei ist", " dabei sind"},
    {"unmittelbar davor steht", " unmittelbar davor steht", " unmittelbar davor stehen"},
    {"das Zeug dazu hat", " das Zeug dazu hat", " das Zeug dazu haben"},
    {"erreicht", " erreicht", " erreichen"},
    {"setzt", " setzt", " setzen"},
    {"ist", " ist", " sind"},
    {"hat", " hat", " haben"},
    {"wird", " wird", " werden"},
    {"wurde", " wurde", " wurden"},
    {"gewinnt", " gewinnt", " gewinnen"},
    {"steigt", " steigt", " steigen"},
    {"verliert", " verliert", " verlieren"},
    {"verlieren", " verliert", " verlieren"},
    {"vermeidet", " vermeidet", " vermeiden"},
    {"erh\xE4lt", " erh\xE4lt", " erhalten"},
    {"nimmt", " nimmt", " nehmen"},
    {"verpasst", " verpasst", " verpassen"},
    {"nahm", " nahm", " nahmen"},
    {"wechselte", " wechselte", " wechselten"},
    {"brachte", " brachte", " brachten"},
    {"versucht", " versucht", " versuchen"},
    {"versuchte", " versuchte", " versuchten"},
    {"baut", " baut", " bauen"},
    {"baute", " baute", " bauten"},
    {"war", " war", " waren"},
    {"hatte", " hatte", " hatten"},
    {"gewann", " gewann", " gewannen"},
    {"gleicht", " gleicht", " gleichen"},
    {"glich", " glich", " glichen"},
    {"trifft", " trifft", " treffen"},
    {"traf", " traf", " trafen"},
    {"schlug", " schlug", " schlugen"},
    {"erreichte", " erreichte", " erreichten"},
    {"f\xFChrte", " f\xFChrte", " f\xFChrten"},
    {"spielte", " spielte", " spielten"},
    {"zeigte", " zeigte", " zeigten"},
    {"zeigt", " zeigt", " zeigen"},
    {"wollte", " wollte", " wollten"},
    {"forderte", " forderte", " forderten"},
    {"beginnt", " beginnt", " beginnen"},
    {"stand", " stand", " standen"},
    {"schlug zur\xFC" "ck und glich", " schlug zur\xFC" "ck und glich", " schlugen zur\xFC" "ck und glichen"},
    {"nahm sich ein wenig zur\xFC" "ck und spielte", " nahm sich ein wenig zur\xFC" "ck und spielte", " nahmen sich ein wenig zur\xFC" "ck und spielten"},
    {"unternimmt", " unternimmt", " unternehmen"},
    {"unternahm", " unternahm", " unternahm"},
};

// Looks the after tag up in one verb table and sets the suffix from the matching row. The result
// says whether the tag was found, not whether the class was usable.
bool verb(GRAMMAR_CALL& c, const VERB* verbs, std::size_t count, bool feminine_plural) {
  for (std::size_t i = 0; i < count; ++i)
    if (grammar_is(c.after_tag, verbs[i].tag)) {
      const int k = c.after_class;
      // The tag is known but the class is not, as with -1 or 100. The marker is set and the search
      // still counts as a hit, so the next table is not tried and the tag is not emptied.
      if (k < 0 || k >= kClasses) grammar_copy(c.suffix, GRAMMAR_UNKNOWN_FORM);
      else grammar_copy(c.suffix, (k == 4 || (feminine_plural && k == 2)) ? verbs[i].plural : verbs[i].singular);
      return true;
    }
  // Lets after_rules go on to the next table, or give the tag up after the last.
  return false;
}

// Runs at most one rule. Tags that change the word are tested first and leave the prefix empty;
// the others go to the table of prefixes. Returning a call to a void function is only a short way
// to stop there.
void before_rules(GRAMMAR_CALL& c) {
  const char* b = c.before_tag;
  // Without a before tag the prefix stays empty, as apply_grammar_tag has set it, and the before
  // class is not looked at.
  if (!b[0]) return;
  if (grammar_is(b, "upper") || grammar_is(b, "Upper")) return grammar_upper_first(c.word);
  if (grammar_is(b, "lower")) return grammar_lower_all(c.word);
  // Ten characters long, so the form digit stands at index 9: "upper_pos2" gives '2' - '0' = 2.
  if (grammar_is(b, "upper_pos1") || grammar_is(b, "upper_pos2") || grammar_is(b, "upper_pos3")) {
    // The declension has to come before the capital, because the table keys are compared by case.
    // "schneller Verteidiger" with form 1 becomes "schnellen Verteidiger" and then "Schnellen
    // Verteidiger"; with the capital set first, no row would match and the ending would stay
    // undeclined.
    decline_role_noun_german(c.word, b[9] - '0');
    return grammar_upper_first(c.word);
  }
  // The same three forms without the capital; here the digit stands at index 3.
  if (grammar_is(b, "pos1") || grammar_is(b, "pos2") || grammar_is(b, "pos3"))
    return decline_role_noun_german(c.word, b[3] - '0');
  // A class outside 0 to 4 puts "!?!" in front of the word, and that includes 100, which only the
  // genitive rule accepts.
  if (const CLASS_ROW<kClasses>* r = grammar_find_row(kBefore, b))
    return grammar_copy(c.prefix, grammar_by_class(r->forms, kClasses, c.before_class));
  c.before_tag[0] = 0;  // an unknown tag must not reach a later placeholder
}

// Tries the plain endings first, then the table of forms, then the two verb tables, and stops at
// the first that knows the tag. The suffix is empty on entry, so a path that sets nothing adds
// nothing.
void after_rules(GRAMMAR_CALL& c) {
  const char* a = c.after_tag;
  const int k = c.after_class;
  if (!a[0]) return;
  // This ending is added whatever the class, even for -1 or 100.
  if (grammar_is(a, "es")) return grammar_copy(c.suffix, "es");
  if (grammar_is(a, "s")) {
    // Classes 0, 1 and 3 take the genitive "s", classes 2 and 4 take none. For class 100 the word
    // itself decides: "Peter" becomes "Peters", while "Hans" already ends in s and stays "Hans".
    // Only another value, such as -1, gives "!?!".
    if (k == 0 || k == 1 || k == 3) grammar_copy(c.suffix, "s");
    else if (k == 2 || k == 4) c.suffix[0] = 0;
    else if (k == GRAMMAR_CLASS_UNKNOWN) grammar_copy(c.suffix, grammar_ends(c.word, "s") || grammar_ends(c.word, "S") ? "" : "s");
    else grammar_copy(c.suffix, GRAMMAR_UNKNOWN_FORM);
    // Stops here for every class, so that the tag "s" is neither looked up in the tables nor
    // emptied.
    return;
  }
  // The tag is itself the ending: "deutsch" with {en} becomes "deutschen". The class does not
  // change the ending, it only has to lie within 0 to 4.
  if (grammar_is(a, "e") || grammar_is(a, "er") || grammar_is(a, "en"))
    return grammar_copy(c.suffix, k >= 0 && k < kClasses ? a : GRAMMAR_UNKNOWN_FORM);
  if (const CLASS_ROW<kClasses>* r = grammar_find_row(kAfterForms, a))
    return grammar_copy(c.suffix, grammar_by_class(r->forms, kClasses, k));
  // This table is asked first, so a verb listed in both would take the plural for class 2. A new
  // verb belongs in the table whose rule for class 2 it needs.
  if (verb(c, kVerbsFeminine, sizeof kVerbsFeminine / sizeof kVerbsFeminine[0], true)) return;
  if (verb(c, kVerbs, sizeof kVerbs / sizeof kVerbs[0], false)) return;
  // Reached only when no rule or table knows the tag; the word then goes out without a suffix.
  c.after_tag[0] = 0;
}

}  // namespace

// Form 1 is the accusative, 2 the form after a definite article and 3 the dative. A word that is
// not in the table, or another form number, leaves the text as it was. The declined phrase is
// written back over word and can be longer ("Zweikampfspezialist" gains "en"), so word must be a
// buffer of GRAMMAR_BUFFER_SIZE.
void decline_role_noun_german(char* word, int form) { grammar_decline(word, kRoleNouns, kRows, form); }

// Neither step sets has_result, so apply_grammar_tag joins prefix, word and suffix. "Verein" with
// {Der} and {gewinnt}, both of class 1, gives "Der Verein gewinnt"; "Vereine" with class 4 gives
// "Die Vereine gewinnen".
void german_grammar(GRAMMAR_CALL& c) {
  // Has to run first: it may decline the word, and the genitive rule in after_rules reads the last
  // letter of the word as it then stands.
  before_rules(c);
  after_rules(c);
}
