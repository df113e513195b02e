// Round and stage names: one table of every named code with its three forms and the
// class bytes of its name in the languages that inflect around it.
#include "comp/round_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "text/grammar.h"

namespace {

// Turns numeric round and stage codes into display text and into the grammatical class of that
// text. The lookups all search one sorted table: get_fixture_name fetches a name,
// fixture_name_class its class for the current language. The longer builders call both for each
// part and hand names and classes to format_text, so that translated text can inflect around them.
// Code 0 means "no such part" throughout. The remaining functions do arithmetic on the codes
// alone: grouping, splitting off the last digit, and packing a competition, stage and round into
// 32 bits. Results depend on current_language, and failed lookups overwrite scratch_text.
constexpr const char* kSource = "comp_util";

// Class columns: French, German, Italian, Spanish, Portuguese; each the shared column of
// the full and short forms, then the plural's.
enum { kFrench, kGerman, kItalian, kSpanish, kPortuguese, kClassLanguages };

// One row of the table below. Rows are filled by position, so the order of the fields has to match
// the order of the values in every row; the strings are literals and are never freed.
struct ROUND_NAME {
  // Search key. Rows must be in strictly ascending order of it, because find_name does a binary
  // search. Code 0 must not get a row: the lookups return early on 0, so its name could never be
  // reached.
  int16_t code;
  // Used as a template for format_text, not as plain text. Only one argument, an empty string, is
  // passed along with it, so a name can hold at most one %s placeholder.
  const char* full;
  // Same template rules as the full name. It can equal the full name, as for code 150, and
  // different codes may share one, as 1041 and 1042 do, so text cannot be mapped back to a code.
  const char* short_name;
  // Where singular and plural read the same in English, as in "First Round", the row adds an
  // unused placeholder to the plural. That makes it a different key, so a translation can give the
  // two forms different words. Stage 1052 is the row with null here.
  const char* plural;  // null: no plural name
  // Indexed as 2 * language, plus 1 for the plural, in the order of the enum above. A language
  // added at the end of the enum lengthens the array and existing rows get zeros there; one
  // inserted earlier would shift the columns of every row.
  uint8_t classes[2 * kClassLanguages];
};

// Codes in ascending order. Round names with a digit are the base's name with the digit's
// words; the group and stage codes from 1000 keep their own spellings, typos included,
// since every name is a key of the language database.
// ldb-templates
const ROUND_NAME kNames[] = {
    {1, "Replay", "Rep<%s - COMMENT - replay>", "Replay", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {2, "Replay 2", "Rep<%s - COMMENT - replay>", "Replay 2", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {3, "First Leg", "Leg 1", "First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {4, "Second Leg", "Leg 2", "Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {5, "Decider", "Decider", "Decider", {2, 3, 3, 4, 1, 5, 1, 3, 0, 2}},
    {10, "First Round", "1st Rnd", "First Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {11, "First Round Replay", "1st Rnd Replay", "First Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {12, "First Round Second Replay", "1st Rnd Rep 2", "First Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {13, "First Round First Leg", "1st Rnd Leg 1", "First Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {14, "First Round Second Leg", "1st Rnd Leg 2", "First Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {20, "Second Round", "2nd Rnd", "Second Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {21, "Second Round Replay", "2nd Rnd Replay", "Second Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {22, "Second Round Second Replay", "2nd Rnd Replay 2", "Second Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {23, "Second Round First Leg", "2nd Rnd Leg 1", "Second Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {24, "Second Round Second Leg", "2nd Rnd Leg 2", "Second Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {30, "Third Round", "3rd Rnd", "Third Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {31, "Third Round Replay", "3rd Rnd Replay", "Third Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {32, "Third Round Second Replay", "3rd Rnd Replay 2", "Third Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {33, "Third Round First Leg", "3rd Rnd Leg 1", "Third Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {34, "Third Round Second Leg", "3rd Rnd Leg 2", "Third Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {40, "Fourth Round", "4th Rnd", "Fourth Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {41, "Fourth Round Replay", "4th Rnd Replay", "Fourth Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {42, "Fourth Round Second Replay", "4th Rnd Replay 2", "Fourth Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {43, "Fourth Round First Leg", "4th Rnd Leg 1", "Fourth Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {44, "Fourth Round Second Leg", "4th Rnd Leg 2", "Fourth Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {50, "Fifth Round", "5th Rnd", "Fifth Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {51, "Fifth Round Replay", "5th Rnd Replay", "Fifth Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {52, "Fifth Round Second Replay", "5th Rnd Replay 2", "Fifth Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {53, "Fifth Round First Leg", "5th Rnd Leg 1", "Fifth Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {54, "Fifth Round Second Leg", "5th Rnd Leg 2", "Fifth Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {60, "Sixth Round", "6th Rnd", "Sixth Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {61, "Sixth Round Replay", "6th Rnd Replay", "Sixth Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {62, "Sixth Round Second Replay", "6th Rnd Replay 2", "Sixth Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {63, "Sixth Round First Leg", "6th Rnd L1", "Sixth Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {64, "Sixth Round Second Leg", "6th Rnd L2", "Sixth Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {70, "Seventh Round", "7th Round", "Seventh Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {71, "Seventh Round Replay", "7th Rnd Replay", "Seventh Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {72, "Seventh Round Second Replay", "7th Rnd Replay 2", "Seventh Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {73, "Seventh Round First Leg", "7th Rnd Leg 1", "Seventh Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {74, "Seventh Round Second Leg", "7th Rnd Leg 2", "Seventh Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {80, "Eighth Round", "8th Rnd", "Eighth Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {81, "Eighth Round Replay", "8th Rnd Replay", "Eighth Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {82, "Eighth Round Second Replay", "8th Rnd Replay 2", "Eighth Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {83, "Eighth Round First Leg", "8th Rnd Leg 1", "Eighth Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {84, "Eighth Round Second Leg", "8th Rnd Leg 2", "Eighth Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {90, "Ninth Round", "9th Rnd", "Ninth Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {91, "Ninth Round Replay", "9th Rnd Replay", "Ninth Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {92, "Ninth Round Second Replay", "9th Rnd Replay 2", "Ninth Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {93, "Ninth Round First Leg", "9th Rnd Leg 1", "Ninth Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {94, "Ninth Round Second Leg", "9th Rnd Leg 2", "Ninth Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {100, "Tenth Round", "10th Rnd", "Tenth Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {101, "Tenth Round Replay", "10th Rnd Replay", "Tenth Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {102, "Tenth Round Second Replay", "10th Rnd Replay 2", "Tenth Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {103, "Tenth Round First Leg", "10th Rnd Leg 1", "Tenth Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {104, "Tenth Round Second Leg", "10th Rnd Leg 2", "Tenth Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {110, "Eleventh Round", "11th Rnd", "Eleventh Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {111, "Eleventh Round Replay", "11th Rnd Replay", "Eleventh Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {112, "Eleventh Round Second Replay", "11th Rnd Replay 2", "Eleventh Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {113, "Eleventh Round First Leg", "11th Rnd Leg 1", "Eleventh Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {114, "Eleventh Round Second Leg", "11th Rnd Leg 2", "Eleventh Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {120, "Quarter Final", "Qtr Final", "Quarter Finals", {3, 3, 3, 4, 5, 5, 1, 3, 2, 2}},
    {121, "Quarter Final Replay", "Qtr Final Replay", "Quarter Final Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {122, "Quarter Final Second Replay", "Qtr Final Replay 2", "Quarter Final Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {123, "Quarter Final First Leg", "Qtr Final Leg 1", "Quarter Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {124, "Quarter Final Second Leg", "Qtr Final Leg 2", "Quarter Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {125, "Quarter Final Decider", "Qtr Final Decider", "Quarter Final Deciders", {2, 3, 3, 4, 1, 5, 1, 3, 0, 2}},
    {130, "Semi Final", "Semi Final", "Semi Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {131, "Semi Final Replay", "Semi Final Replay", "Semi Final Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {132, "Semi Final Second Replay", "Semi Final Replay 2", "Semi Final Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {133, "Semi Final First Leg", "Semi Final Leg 1", "Semi Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {134, "Semi Final Second Leg", "Semi Final Leg 2", "Semi Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {135, "Semi Final Decider", "Semi Final Decider", "Semi Final Deciders", {2, 3, 3, 4, 1, 5, 1, 3, 0, 2}},
    {140, "Third Place Playoff", "3rd Place Playoff", "Third Place Playoffs", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {141, "Third Place Playoff Replay", "3rd Place Replay", "Third Place Playoff Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {142, "Third Place Playoff Second Replay", "3rd Place Replay 2", "Third Place Playoff Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {143, "Third Place Playoff First Leg", "3rd Place Pl. Leg 1", "Third Place Playoff First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {144, "Third Place Playoff Second Leg", "3rd Place Pl. Leg 2", "Third Place Playoff Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {150, "Final", "Final", "Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {151, "Final Replay", "Final Replay", "Final Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {152, "Final Second Replay", "Final Replay 1", "Final Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {153, "Final First Leg", "Final Leg 1", "Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {154, "Final Second Leg", "Final Leg 2", "Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {155, "Final Decider", "Final Decider", "Final Deciders", {2, 3, 3, 4, 1, 5, 1, 3, 0, 2}},
    {160, "Playoff", "Playoff", "Playoffs", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {161, "Playoff Replay", "Playoff Replay", "Playoff Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {162, "Playoff Second Replay", "Playoff Replay 2", "Playoff Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {163, "Playoff First Leg", "Playoff Leg 1", "Playoff First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {164, "Playoff Second Leg", "Playoff Leg 2", "Playoff Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {170, "Playoff Final", "Pl. Final", "Playoff Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {171, "Playoff Final Replay", "Pl. Final Replay", "Playoff Final Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {172, "Playoff Final Second Replay", "Pl. Final Replay 2", "Playoff Final Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {173, "Playoff Final First Leg", "Pl. Final Leg 1", "Playoff Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {174, "Playoff Final Second Leg", "Pl. Final Leg 2", "Playoff Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {180, "Playoff Semi Final", "Pl. Semi Final", "Playoff Semi Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {181, "Playoff Semi Final Replay", "Pl. Semi Final Rep", "Playoff Semi Final Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {182, "Playoff Semi Final Second Replay", "Pl. Semi Final Rep 2", "Playoff Semi Final Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {183, "Playoff Semi Final First Leg", "Pl. Semi Final Leg 1", "Playoff Semi Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {184, "Playoff Semi Final Second Leg", "Pl. Semi Final Leg 2", "Playoff Semi Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {190, "Playout", "Playout", "Playouts", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {191, "Playout Replay", "Playout Replay", "Playout Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {192, "Playout Second Replay", "Playout Replay 2", "Playout Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {193, "Playout First Leg", "Playout Leg 1", "Playout First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {194, "Playout Second Leg", "Playout Leg 2", "Playout Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {200, "First Preliminary Round", "1st Pre. Rnd", "First Preliminary Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {201, "First Preliminary Round Replay", "1st Pre. Rnd Replay", "First Preliminary Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {202, "First Preliminary Round Second Replay", "1st Pre. Rnd Replay 2", "First Preliminary Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {203, "First Preliminary Round First Leg", "1st Pre. Rnd Leg 1", "First Preliminary Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {204, "First Preliminary Round Second Leg", "1st Pre. Rnd Leg 2", "First Preliminary Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {210, "Second Preliminary Round", "2nd Pre. Rnd", "Second Preliminary Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {211, "Second Preliminary Round Replay", "2nd Pre. Rnd Replay", "Second Preliminary Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {212, "Second Preliminary Round Second Replay", "2nd Pre. Rnd Replay 2", "Second Preliminary Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {213, "Second Preliminary Round First Leg", "2nd Pre. Rnd Leg 1", "Second Preliminary Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {214, "Second Preliminary Round Second Leg", "2nd Pre. Rnd Leg 2", "Second Preliminary Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {220, "Qualifying Round", "Qual.Rnd", "Qualifying Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {221, "Qualifying Round Replay", "Qual.Rnd Replay", "Qualifying Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {222, "Qualifying Round Second Replay", "Qual.Rnd Replay 2", "Qualifying Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {223, "Qualifying Round First Leg", "Qual. Rnd Leg 1", "Qualifying Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {224, "Qualifying Round Second Leg", "Qual. Rnd Leg 2", "Qualifying Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {230, "Preliminary Round", "Prelim Rnd", "Preliminary Round<%s - Plural, arg not used>", {2, 2, 2, 2, 1, 7, 2, 2, 1, 3}},
    {231, "Preliminary Round Replay", "Prelim Rnd Replay", "Preliminary Round Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {232, "Preliminary Round Second Replay", "Prelim Rnd Replay 2", "Preliminary Round Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {233, "Preliminary Round First Leg", "Prelim Rnd Leg 1", "Preliminary Round First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {234, "Preliminary Round Second Leg", "Prelim Rnd Leg 2", "Preliminary Round Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {240, "Promotion Final", "Pro. Final", "Promotion Final", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {243, "Promotion Final First Leg", "Pro. Final Leg 1", "Promotion Final First Leg", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {244, "Promotion Final Second Leg", "Pro. Final Leg 2", "Promotion Final Second Leg", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {250, "First Qualifying Phase", "Qual.1", "First Qualifying Phase", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {253, "First Qualifying Phase First Leg", "Qual.1 Leg 1", "First Qualifying Phase First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {254, "First Qualifying Phase Second Leg", "Qual.1 Leg 2", "First Qualifying Phase Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {260, "Second Qualifying Phase", "Qual.2", "Second Qualifying Phase", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {263, "Second Qualifying Phase First Leg", "Qual.2 Leg 1", "Second Qualifying Phase First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {264, "Second Qualifying Phase Second Leg", "Qual.2 Leg 2", "Second Qualifying Phase Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {270, "Third Qualifying Phase", "Qual.3", "Third Qualifying Phase", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {273, "Third Qualifying Phase First Leg", "Qual.3 Leg 1", "Third Qualifying Phase First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {274, "Third Qualifying Phase Second Leg", "Qual.3 Leg 2", "Third Qualifying Phase Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {280, "Playoff 1", "Pl. 1<%s - COMMENT - Playoff 1 short name>", "Playoff 1", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {283, "Playoff 1 First Leg", "Pl. 1 Leg 1<%s - COMMENT - Playoff 1 short name>", "Playoff 1 First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {284, "Playoff 1 Second Leg", "Pl. 1 Leg 2<%s - COMMENT - Playoff 1 short name>", "Playoff 1 Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {290, "Playoff 2", "Pl. 2<%s - COMMENT - Playoff 2 short name>", "Playoff 2", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {293, "Playoff 2 First Leg", "Pl. 2 Leg 1<%s - COMMENT - Playoff 2 short name>", "Playoff 2 First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {294, "Playoff 2 Second Leg", "Pl. 2 Leg 2<%s - COMMENT - Playoff 2 short name>", "Playoff 2 Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {300, "North Playoff", "North Pl.<%s - COMMENT - North Playoff>", "North Playoff", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {310, "Third Place Playoff", "3rd Place Playoff", "Third Place Playoffs", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {311, "Third Place Playoff Replay", "3rd Place Replay", "Third Place Playoff Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {312, "Third Place Playoff Second Replay", "3rd Place Replay 2", "Third Place Playoff Second Replays", {2, 3, 3, 4, 3, 7, 2, 4, 0, 2}},
    {313, "Third Place Playoff First Leg", "3rd Place Pl. Leg 1", "Third Place Playoff First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {314, "Third Place Playoff Second Leg", "3rd Place Pl. Leg 2", "Third Place Playoff Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {320, "Elimination Final", "Elim. Final", "Elimination Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {323, "Elimination Final First Leg", "Elim. Final Leg 1", "Elimination Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {324, "Elimination Final Second Leg", "Elim. Final Leg 2", "Elimination Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {330, "Minor Semi Final", "Minor Semi Final", "Minor Semi Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {333, "Minor Semi Final First Leg", "Minor Semi Final Leg 1", "Minor Semi Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {334, "Minor Semi Final Second Leg", "Minor Semi Final Leg 2", "Minor Semi Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {340, "Major Semi Final", "Major Semi Final", "Major Semi Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {343, "Major Semi Final First Leg", "Major Semi Final Leg 1", "Major Semi Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {344, "Major Semi Final Second Leg", "Major Semi Final Leg 2", "Major Semi Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {350, "Preliminary Final", "Prelim. Final", "Preliminary Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {353, "Preliminary Final First Leg", "Prelim. Final Leg 1", "Preliminary Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {354, "Preliminary Final Second Leg", "Prelim. Final Leg 2", "Preliminary Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {360, "Grand Final", "Grand Final", "Grand Finals", {1, 3, 3, 4, 3, 7, 2, 4, 1, 3}},
    {363, "Grand Final First Leg", "Grand Final Leg 1", "Grand Final First Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {364, "Grand Final Second Leg", "Grand Final Leg 2", "Grand Final Second Legs", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {370, "Interzone Playoff", "Interzone Pl.", "Interzone Playoffs", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {373, "Interzone Playoff First Leg", "Interzone Pl. Leg 1", "Interzone Playoffs First Leg", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {374, "Interzone Playoff Second Leg", "Interzone Pl. Leg 2", "Interzone Playoffs Second Leg", {2, 3, 3, 4, 3, 7, 1, 3, 1, 3}},
    {1000, "Group 1", "Grp 1", "Group 1", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1001, "Group 2", "Grp 2", "Group 2", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1002, "Group 3", "Grp 3", "Group 3", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1003, "Group 4", "Grp 4", "Group 4", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1004, "Group 5", "Grp 5", "Group 5", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1005, "Group 6", "Grp 6", "Group 6", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1006, "Group 7", "Grp 7", "Group 7", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1007, "Group 8", "Grp 8", "Group 8", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1008, "Group 9", "Grp 9", "Group 9", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1009, "Group 10", "Grp 10", "Group 10", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1010, "Group 11", "Grp 11", "Group 11", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1011, "Group 12", "Grp 12", "Group 12", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1012, "Group 13", "Grp 13", "Group 13", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1013, "Group 14", "Grp 14", "Group 14", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1014, "Group 15", "Grp 15", "Group 15", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1015, "Group 16", "Grp 16", "Group 16", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1016, "Group 17", "Grp 17", "Group 17", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1017, "Group 18", "Grp 18", "Group 18", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1018, "Group 19", "Grp 19", "Group 19", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1019, "Group 20", "Grp 20", "Group 20", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1020, "Second Placed Teams", "Second Placed Teams", "Second Placed Teams", {3, 2, 0, 0, 7, 7, 3, 3, 3, 3}},
    {1021, "First Round Group 1", "1st Rnd Grp 1", "First Round Group 1", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1022, "First Round Group 2", "1st Rnd Grp 2", "First Round Group 2", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1023, "First Round Group 3", "1st Rnd Grp 3", "First Round Group 3", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1024, "First Round Group 4", "1st Rnd Grp 4", "First Round Group 4", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1025, "First Round Group 5", "1st Rnd Grp 5", "First Round Group 5", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1026, "First Round Group 6", "1st Rnd Grp 6", "First Round Group 6", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1027, "First Round Group 7", "1st Rnd Grp 7", "First Round Group 7", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1028, "First Round Group 8", "1st Rnd Grp 8", "First Round Group 8", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1029, "First Round Group 9", "1st Rnd Grp 9", "First Round Group 9", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1030, "First Round Group 10", "1st Rnd Grp 10", "First Round Group 10", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1031, "Second Round Group 1", "2nd Rnd Grp 1", "Second Round Group 1", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1032, "Second Round Group 2", "2nd Rnd Grp 2", "Second Round Group 2", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1033, "Second Round Group 3", "2nd Rnd Grp 3", "Second Round Group 3", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1034, "Second Round Group 4", "2nd Rnd Grp 4", "Second Round Group 4", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1035, "Second Round Group 5", "2nd Rnd Grp 5", "Second Round Group 5", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1036, "Semi Final Group 1", "Semi Final Grp 1", "Semi Final Group 1", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1037, "Semi Final Group 2", "Semi Final Grp 2", "Semi Final Group 2", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1038, "Semi Final Group 3", "Semi Final Grp 3", "Semi Final Group 3", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1039, "Carribean Zone", "Carr. Zone", "Carribean Zone", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1040, "Central American Zone", "Cent.Amer.Zone", "Central American Zone", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1041, "Premier/First(South)", "Playoff", "Premier/First(South)", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1042, "Premier/First(North)", "Playoff", "Premier/First(North)", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1043, "Eastern Conference", "East Conf.", "Eastern Conference", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1044, "Western Conference", "West Conf.", "Western Conference", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1045, "Eastern Conference Playoff", "East Conf. Playoff", "Eastern Conference Playoffs", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {1046, "Western Conference Playoff", "West Conf. Playoff", "Western Conference Playoffs", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {1047, "MLS Cup", "MLS Cup", "MLS Cup", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1048, "Playoff Group 1", "Playoff Grp 1", "Playoff Group 1", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1049, "Playoff Group 2", "Playoff Grp 2", "Playoff Group 2", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1050, "Autumn Season", "Autumn", "Autumn Season", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1051, "Spring Season", "Spring", "Spring Season", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1052, "Group Stage", "Group Stage", nullptr, {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1053, "Northern Section", "North", "Northern Section", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1054, "Southern Section", "South", "Southern Section", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1055, "Group A", "Grp A", "Group A", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1056, "Group B", "Grp B", "Group B", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1057, "Group C", "Grp C", "Group C", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1058, "Group D", "Grp D", "Group D", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1059, "Group E", "Grp E", "Group E", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1060, "Group F", "Grp F", "Group F", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1061, "Group G", "Grp G", "Group G", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1062, "Group H", "Grp H", "Group H", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1063, "Group I", "Grp I", "Group I", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1064, "Group J", "Grp J", "Group J", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1065, "Group K", "Grp K", "Group K", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1066, "Group L", "Grp L", "Group L", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1067, "Group M", "Grp M", "Group M", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1068, "Group N", "Grp N", "Group N", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1069, "Group O", "Grp O", "Group O", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1070, "Group P", "Grp P", "Group P", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1071, "Oceania/Asia Playoff", "Playoff", "Oceania/Asia Playoff", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {1072, "First(South)/Second", "First(South)/Second", "First(South)/Second", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1073, "First(North)/Second", "First(North)/Second", "First(North)/Second", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1074, "First Stage", "1st Stage", "First Stage", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1075, "Second Stage", "2nd Stage", "Second Stage", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1076, "Opening Stage", "Open", "Opening Stage", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1077, "Closing Stage", "Close", "Closing Stage", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1078, "Interior Zone", "Int.", "Interior Zone", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1079, "Metropolitan Zone", "Metro.", "Metropolitan Zone", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1080, "Promotion", "Pro.", "Promotion", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1081, "First Period", "Period 1", "First Period", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1082, "Second Period", "Period 2", "Second Period", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1083, "Third Period", "Period 3", "Third Period", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1084, "Fourth Period", "Period 4", "Fourth Period", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1085, "Phase 1 Group A", "Ph.1 Grp A", "Phase 1 Group A", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1086, "Phase 1 Group B", "Ph.1 Grp B", "Phase 1 Group B", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1087, "Phase 1 Group C", "Ph.1 Grp C", "Phase 1 Group C", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1088, "Phase 1 Group D", "Ph.1 Grp D", "Phase 1 Group D", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1089, "Phase 1 Group E", "Ph.1 Grp E", "Phase 1 Group E", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1090, "Phase 1 Group F", "Ph.1 Grp F", "Phase 1 Group F", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1091, "Phase 1 Group G", "Ph.1 Grp G", "Phase 1 Group G", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1092, "Phase 1 Group H", "Ph.1 Grp H", "Phase 1 Group H", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1093, "Phase 2 Group A", "Ph.2 Grp A", "Phase 2 Group A", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1094, "Phase 2 Group B", "Ph.2 Grp B", "Phase 2 Group B", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1095, "Phase 2 Group C", "Ph.2 Grp C", "Phase 2 Group C", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1096, "Phase 2 Group D", "Ph.2 Grp D", "Phase 2 Group D", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1097, "Phase 1 Group Stage", "Phase 1", "Phase 1 Group Stage", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1098, "Phase 2 Group Stage", "Phase 2", "Phase 2 Group Stage", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1099, "Championship Group", "Champ. Grp", "Championship Group", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1100, "Relegation Group", "Releg. Grp", "Relegation Group", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1101, "Promotion Group A", "Pro.Grp A", "Promotion Group A", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1102, "Promotion Group B", "Pro.Grp B", "Promotion Group B", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1103, "Promotion Group C", "Pro.Grp C", "Promotion Group C", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1104, "Promotion Group D", "Pro.Grp D", "Promotion Group D", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1105, "Promotion Group Stage", "Pro. Group Stage", "Promotion Group Stage", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1106, "Relegation Playoff", "Rel. Pl<%s - COMMENT - Relegation playoff>", "Relegation Playoff", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {1107, "North", "N<%s - COMMENT - North>", "North", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1108, "Northeast", "NE<%s - COMMENT - Northeast>", "Northeast", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1109, "West/Southwest", "W/SW<%s - COMMENT - West/Southwest>", "West/Southwest", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1110, "South", "S<%s - COMMENT - South>", "South", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1111, "Central<%s - COMMENT - Central section>", "Central<%s - COMMENT - Central section(short name)>", "Central<%s - COMMENT - Central section>", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1112, "Promotion Playoff", "Pro. Playoff", "Promotion Playoff", {2, 3, 3, 4, 1, 5, 2, 4, 0, 2}},
    {1113, "First Promotion", "Pro, 1<%s - COMMENT - First Promotion short name>", "First Promotion", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1114, "Second Promotion", "Pro, 2<%s - COMMENT - First Promotion short name>", "Second Promotion", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1115, "Third Promotion", "Pro, 3<%s - COMMENT - First Promotion short name>", "Third Promotion", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1116, "Fourth Promotion", "Pro, 4<%s - COMMENT - First Promotion short name>", "Fourth Promotion", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1117, "Group A First Period", "Grp A Period 1", "Group A First Period", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1118, "Group A Second Period", "Grp A Period 2", "Group A Second Period", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1119, "Group A Third Period", "Grp A Period 3", "Group A Third Period", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1120, "Group B First Period", "Grp B Period 1", "Group B First Period", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1121, "Group B Second Period", "Grp B Period 2", "Group B Second Period", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1122, "Group B Third Period", "Grp B Period 3", "Group B Third Period", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1123, "Group 1", "Grp 1", "Group 1", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1124, "Group 2", "Grp 2", "Group 2", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1125, "Group 3", "Grp 3", "Group 3", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1126, "Group 4", "Grp 4", "Group 4", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1127, "Group 5", "Grp 5", "Group 5", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1128, "Group 6", "Grp 6", "Group 6", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1129, "Group 7", "Grp 7", "Group 7", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1130, "Group 8", "Grp 8", "Group 8", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1131, "Championship", "Champ.<%s - COMMENT - Championship short name>", "Championship", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1132, "North", "N<%s - COMMENT - North>", "North", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1133, "East Svealand", "E.S<%s - COMMENT - East Svealand>", "East Svealand", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1134, "West Svealand", "W.S<%s - COMMENT - West Svealand>", "West Svealand", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1135, "East Gotaland", "E.G<%s - COMMENT - East Gotaland>", "East Gotaland", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1136, "West Gotaland", "W.G<%s - COMMENT - West Gotaland>", "West Gotaland", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1137, "South Gotaland", "S.G<%s - COMMENT - South Gotaland>", "South Gotaland", {0, 0, 0, 0, 0, 0, 0, 0, 4, 4}},
    {1138, "Second Round Group 6", "2nd Rnd Grp 6", "Second Round Group 6", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1139, "Central American Zone Group 1", "Cent.Amer.Zone Grp 1", "Central American Zone Group 1", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1140, "Central American Zone Group 2", "Cent.Amer.Zone Grp 2", "Central American Zone Group 2", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1141, "Classification Group 1", "Class.Grp 1", "Classification Group 1", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1142, "Classification Group 2", "Class.Grp 2", "Classification Group 2", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1143, "Classification Group 3", "Class.Grp 3", "Classification Group 3", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1144, "Classification Group 4", "Class.Grp 4", "Classification Group 4", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1145, "Classification Group 5", "Class.Grp 5", "Classification Group 5", {2, 2, 2, 2, 1, 1, 1, 1, 0, 0}},
    {1146, "Classification Groups", "Class.Grps", "Classification Groups", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1147, "Central Conference", "Cent. Conf.", "Central Conference", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1148, "Northern Relegation Section", "North Rel.", "Northern Relegation Section", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
    {1149, "Southern Relegation Section", "South Rel.", "Southern Relegation Section", {1, 3, 2, 4, 3, 7, 2, 4, 1, 3}},
};

// Binary search for the row of a code; null when the table has none. Callers must test for null,
// since the codes have gaps: 240 is followed by 243, and nothing lies between 374 and 1000.
const ROUND_NAME* find_name(int16_t code) {
  const ROUND_NAME* end = kNames + std::size(kNames);
  // lower_bound gives the first row whose code is not below the one sought, which need not be a
  // match. For code 6 it stops at the row of 10.
  const ROUND_NAME* at =
      std::lower_bound(kNames, end, code, [](const ROUND_NAME& n, int16_t c) { return n.code < c; });
  // Both tests are needed, in this order. A code above the last row, such as 1200, yields end,
  // which must not be dereferenced; a code in a gap yields a neighbour, which the comparison
  // rejects.
  return at != end && at->code == code ? at : nullptr;
}

// Maps the current language to its pair of class columns. It is read afresh on each call, so a
// change of language takes effect at once without any cached state to reset.
int class_language() {
  switch (current_language) {
    case LANGUAGE_FRENCH: return kFrench;
    case LANGUAGE_GERMAN: return kGerman;
    case LANGUAGE_ITALIAN: return kItalian;
    case LANGUAGE_SPANISH: return kSpanish;
    case LANGUAGE_PORTUGUESE: return kPortuguese;
    // Languages without class columns, Norwegian among them, get -1. It must not be used as an
    // index; fixture_name_class turns it into class 0.
    default: return -1;
  }
}

// Leaves a message in the shared scratch buffer and does nothing more: no failure is reported, and
// the callers carry on with an empty name or class 0. Whatever scratch_text held before is lost,
// so don't keep text there across a name lookup.
void note_missing(int16_t code) { std::snprintf(scratch_text, SCRATCH_TEXT_SIZE, "Cannot find index %d", code); }

}  // namespace

// Writes the name of one code in the form asked for and returns dest, so the call can be used
// inside an expression. A bad length or form is reported as a failure; an unknown code is only
// noted. In all of these cases dest ends up as an empty string, which callers can test for.
char* get_fixture_name(char* dest, int32_t length, int16_t round_code, uint8_t form) {
  if (!dest) return dest;
  // Done before the other checks so that every early return below leaves a valid empty string. It
  // also means dest must have room for one byte even when the length is then refused.
  dest[0] = 0;
  // The minimum applies whatever the name's real length, so a buffer that would hold "Final" is
  // still refused if it is below the limit.
  if (length < FIXTURE_NAME_MIN) {
    report_failure(kSource, 4306);
    return dest;
  }
  // The choice of name further down treats everything that is neither full nor short as plural, so
  // an unknown form has to be stopped here or it would print the plural.
  if (form != ROUND_NAME_FULL && form != ROUND_NAME_SHORT && form != ROUND_NAME_PLURAL) {
    report_failure(kSource, 5520);
    return dest;
  }
  // No round is a normal case, not an error: the text stays empty and nothing is noted. Callers
  // therefore can pass a fixture's codes without testing them first.
  if (round_code == 0) return dest;
  const ROUND_NAME* n = find_name(round_code);
  // Null comes out in two cases: the code has no row, or the row has no name in this form. Asking
  // for the plural of 1052 is an example of the second.
  const char* name = !n ? nullptr : form == ROUND_NAME_FULL ? n->full : form == ROUND_NAME_SHORT ? n->short_name : n->plural;
  // Both null cases end here, so the message "Cannot find index 1052" can also mean that the code
  // exists but lacks a plural.
  if (!name) {
    note_missing(round_code);
    return dest;
  }
  // A comment placeholder takes an empty argument and prints nothing.
  format_text(dest, static_cast<std::size_t>(length), name, "");
  return dest;
}

// Returns the class byte that goes with the name get_fixture_name would write for the same code
// and form. Use the same form in both calls, or the inflection will not fit the text. The result
// is 0 when the language has no classes, when there is no code, or when the code is unknown.
uint8_t fixture_name_class(int16_t round_code, uint8_t form) {
  const int language = class_language();
  // The language is tested before the search, so in a language without classes an unknown code is
  // not noted here and scratch_text stays as it was.
  if (language < 0 || round_code == 0) return 0;
  const ROUND_NAME* n = find_name(round_code);
  if (!n) {
    note_missing(round_code);
    return 0;
  }
  // Example: code 120 in Spanish, column pair 3. Full and short forms read entry 6, which is 1;
  // the plural reads entry 7, which is 3. The form is not checked here: anything other than the
  // plural reads the first entry of the pair.
  return n->classes[2 * language + (form == ROUND_NAME_PLURAL ? 1 : 0)];
}

// Gives the class of a name made of competition, stage and round, taken from the most specific
// part present: round, then stage, then the competition itself. Only one part decides; the classes
// are not combined.
uint8_t round_name_gender(const COMP_RECORD* comp, int16_t stage_code, int16_t round_code, uint8_t style) {
  // A non-zero round settles it even if the code is unknown, in which case the result is 0 and the
  // stage is not tried. Full form is enough here, since full and short names share a class.
  if (round_code != 0) return fixture_name_class(round_code, ROUND_NAME_FULL);
  if (stage_code != 0) return fixture_name_class(stage_code, ROUND_NAME_FULL);
  // Nothing at all to name: class 1 is the default, unlike the 0 that a failed code lookup gives.
  if (!comp) return 1;
  // The class comes from the record and does not depend on the current language. The long name and
  // the short name have separate classes, chosen by the same test that comp_stage_round_name uses
  // to pick the text.
  return static_cast<uint8_t>(style == ROUND_STYLE_LONG ? comp->name_class : comp->short_name_class);
}

// Builds the text "competition stage round", leaving out the parts that are absent. Style sets two
// things: the long style takes the competition's long name and the others its short one, while the
// brief style takes short stage and round names and the others full ones. A null competition is
// allowed, and the text is then made of the stage and round alone. Returns 0 only when dest or
// length is refused.
int comp_stage_round_name(const COMP_RECORD* comp, int16_t stage_code, int16_t round_code, uint8_t style,
                          char* dest, int32_t length) {
  // On refusal dest is left untouched, unlike in get_fixture_name, so the caller must look at the
  // result before using the text.
  if (!dest || length < COMP_ROUND_NAME_MIN) {
    report_failure(kSource, 9496);
    return 0;
  }
  // The German regional league is named by its northern or southern division.
  if (comp && idx::GERMAN_REGIONAL >= 0 && comp->id == idx::GERMAN_REGIONAL) {
    // 1107 is "North" in the table. The division is looked up first, and if there is no such
    // record the league keeps its own name and the stage is printed in the usual way.
    if (stage_code == 1107 && comp_at(idx::GERMAN_REGIONAL_DIVISION_NORTH)) {
      comp = comp_at(idx::GERMAN_REGIONAL_DIVISION_NORTH);
      // The division's name replaces both the league and the stage. Clearing the code stops
      // "North" from being printed a second time, and also keeps it out of the class and Norwegian
      // steps below.
      stage_code = 0;
    } else if (stage_code == 1110 && comp_at(idx::GERMAN_REGIONAL_DIVISION_SOUTH)) {
      // Same exchange for 1110, "South". From here on comp is the division, so its long or short
      // name and its classes are used, not those of the league.
      comp = comp_at(idx::GERMAN_REGIONAL_DIVISION_SOUTH);
      stage_code = 0;
    }
  }
  // sizeof does not evaluate its operand, so this is valid even when comp is null. The extra byte
  // leaves room for the terminator when a name fills the whole field.
  char comp_name[sizeof comp->name + 1] = "";
  int comp_class = 0;
  if (comp) {
    // One flag chooses both the text and the class, because a competition's long and short names
    // can differ in class. Picking them by separate tests could inflect one name by the other's
    // class.
    const bool long_name = style == ROUND_STYLE_LONG;
    copy_field(comp_name, sizeof comp_name, long_name ? comp->name : comp->short_name);
    comp_class = long_name ? comp->name_class : comp->short_name_class;
  }
  // Only the brief style shortens stages and rounds. With a style that is neither long nor brief,
  // a short competition name goes with full names such as "Quarter Final First Leg".
  const uint8_t form = style == ROUND_STYLE_BRIEF ? ROUND_NAME_SHORT : ROUND_NAME_FULL;
  // These sizes are handed to get_fixture_name, which refuses anything below FIXTURE_NAME_MIN and
  // would leave the part empty. Keep them at or above that limit.
  char stage[100], round[100];
  get_fixture_name(stage, sizeof stage, stage_code, form);
  get_fixture_name(round, sizeof round, round_code, form);
  // Must use the same form as the text just fetched. For a code of 0 the class is 0, and the part
  // is then dropped further down anyway.
  const int stage_class = fixture_name_class(stage_code, form);
  const int round_class = fixture_name_class(round_code, form);
  // Norwegian joins the parts differently: the competition name takes an "s" ending and the words
  // after it go to lower case. This applies only when a stage or round follows; a competition name
  // standing alone stays as it is. The German exchange above has already run, so a division with
  // no round counts as standing alone.
  if (current_language == LANGUAGE_NORWEGIAN && comp && (stage_code != 0 || round_code != 0)) {
    // Two bytes each: one letter and the terminator. The prefix is empty, so only the ending is
    // handed over.
    char before[2] = "", after[2] = "s";
    // The tagged name is copied back into comp_name, so the formatting below needs no Norwegian
    // case of its own. Both classes are passed as unknown, since this language has no class
    // columns.
    copy_field(comp_name, sizeof comp_name,
               apply_grammar_tag(comp_name, before, after, GRAMMAR_CLASS_UNKNOWN, GRAMMAR_CLASS_UNKNOWN));
    // Lowered in place, one byte at a time, so "Final" becomes "final". The cast to unsigned char
    // keeps accented letters above 127 from reaching to_lower as negative values.
    if (stage_code != 0)
      for (char* c = stage; *c; ++c) *c = static_cast<char>(to_lower(static_cast<unsigned char>(*c)));
    // The round is lowered separately, since either part can be present without the other.
    if (round_code != 0)
      for (char* c = round; *c; ++c) *c = static_cast<char>(to_lower(static_cast<unsigned char>(*c)));
  }
  const std::size_t cap = static_cast<std::size_t>(length);
  // The text is tested as well as the code. An unknown code leaves its text empty, and without
  // this test the longer templates would print a stray space where the name should be.
  const bool has_stage = stage_code != 0 && stage[0];
  const bool has_round = round_code != 0 && round[0];
  // In the templates below each name sits between two {} markers, and both take that name's class.
  // The arguments list all the classes first, two for each name in order of appearance, and then
  // the names. With all three parts that makes six classes followed by three strings; adding or
  // moving a part means changing both groups.
  if (comp) {
    if (has_stage && has_round)
      format_text(dest, cap, "{}<%s - competition >{} {}<%s - stage>{} {}<%s - round>{}", comp_class, comp_class,
                  stage_class, stage_class, round_class, round_class, comp_name, stage, round);
    else if (has_stage)
      format_text(dest, cap, "{}<%s - competition >{} {}<%s - stage>{}", comp_class, comp_class, stage_class,
                  stage_class, comp_name, stage);
    else if (has_round)
      format_text(dest, cap, "{}<%s - competition >{} {}<%s - round>{}", comp_class, comp_class, round_class,
                  round_class, comp_name, round);
    else
      copy_field(dest, length, comp_name);
  } else if (has_stage && has_round) {
    // Without a competition the same pattern is used with four classes and two strings. The
    // Norwegian step was skipped in this case, so stage and round keep their capitals.
    format_text(dest, cap, "{}<%s - stage>{} {}<%s - round>{}", stage_class, stage_class, round_class, round_class,
                stage, round);
  } else if (has_stage) {
    // A single name has nothing to inflect against, so it is copied without a template. The text
    // is already expanded, so any comment placeholder has gone by now.
    copy_field(dest, length, stage);
  } else if (has_round) {
    copy_field(dest, length, round);
  }
  return 1;
}

// Names a stage and round without a competition. Unlike comp_stage_round_name, the caller chooses
// the form directly, so plurals are possible, and there is no Norwegian lowering. Returns 1 when
// at least one code is given and 0 when both are zero or the buffer is refused.
int stage_round_name(int16_t stage_code, int16_t round_code, char* dest, int32_t length, uint8_t form) {
  if (!dest || length < STAGE_ROUND_NAME_MIN) {
    report_failure(kSource, 9738);
    return 0;
  }
  // Comes after the check, so a refused buffer is not written to, while a call with both codes
  // zero returns 0 with an empty string.
  dest[0] = 0;
  if (stage_code != 0 && round_code != 0) {
    // Both names are expanded into local buffers first, because dest has to receive them joined by
    // the template.
    char stage[100], round[100];
    get_fixture_name(stage, sizeof stage, stage_code, form);
    get_fixture_name(round, sizeof round, round_code, form);
    // Classes are taken in the caller's form, so a request for plurals gets the plural column to
    // match the plural text.
    const int sc = fixture_name_class(stage_code, form), rc = fixture_name_class(round_code, form);
    // Two class arguments for each name, then the two names, as in the templates of
    // comp_stage_round_name. Stage 1052 with round 3 in the full form gives "Group Stage First
    // Leg" in English.
    format_text(dest, static_cast<std::size_t>(length), "{}<%s - stage name>{} {}<%s - round name>{}", sc, sc, rc, rc,
                stage, round);
    return 1;
  }
  // No name to give is an ordinary answer, not a failure, so nothing is reported.
  if (stage_code == 0 && round_code == 0) return 0;
  // Exactly one code is non-zero here, and its name is written straight into dest.
  // get_fixture_name applies its own minimum to the length as well.
  get_fixture_name(dest, length, stage_code != 0 ? stage_code : round_code, form);
  return 1;
}

// Takes the competition, stage and round from a fixture and passes them to comp_stage_round_name,
// so the German and Norwegian rules apply here too. Returns 0, with dest untouched, if the
// arguments are refused or the fixture has no competition.
int fixture_round_name(const FIXTURE* fixture, uint8_t style, char* dest, int32_t length) {
  // At least 103 bytes are needed here. The called function then applies its own limit,
  // COMP_ROUND_NAME_MIN, so a buffer has to satisfy both.
  if (!fixture || !dest || length <= 102) {
    report_failure(kSource, 9456);
    return 0;
  }
  const COMP_RECORD* comp = fixture->comp();
  // comp_stage_round_name accepts a null competition, but for a fixture it is treated as a
  // failure, reported under its own number to tell it from bad arguments.
  if (!comp) {
    report_failure(kSource, 9464);
    return 0;
  }
  return comp_stage_round_name(comp, fixture->stage_code, fixture->round_code, style, dest, length);
}

// Maps the code of a single group or section to the code of the stage or round it belongs to,
// which can then be named through the same table: 1023, "First Round Group 3", gives 10, "First
// Round". Returns -1 when the code has no parent here. The ranges don't overlap, so the order of
// the tests doesn't matter.
int32_t get_round_code_group(int32_t c) {
  // Gathers numbered and lettered groups, the second-placed teams (1020) and the three conferences
  // under 1052, "Group Stage". The later run of "Group 1" to "Group 8" at 1123 to 1130 is not
  // included and yields -1, although the names are the same.
  if ((c >= 1000 && c <= 1020) || c == 1043 || c == 1044 || (c >= 1055 && c <= 1070) || c == 1147) return 1052;
  if (c >= 1021 && c <= 1030) return 10;
  // 1138 is "Second Round Group 6". It stands apart from groups 1 to 5 in the table, so it needs a
  // test of its own.
  if ((c >= 1031 && c <= 1035) || c == 1138) return 20;
  // The three semi-final groups give 130, "Semi Final", which is a round code and not a stage
  // code.
  if (c >= 1036 && c <= 1038) return 130;
  // Phase 1 groups A to H go to 1097, and phase 2 groups A to D to 1098 on the next line. The two
  // phases have separate group stages, so 1087 and 1095, both a group C, get different parents.
  if (c >= 1085 && c <= 1092) return 1097;
  if (c >= 1093 && c <= 1096) return 1098;
  if (c >= 1101 && c <= 1104) return 1105;
  // The parent here is itself a zone in the table, 1040, "Central American Zone".
  if (c == 1139 || c == 1140) return 1040;
  if (c >= 1141 && c <= 1145) return 1146;
  // Also the answer for the parents themselves: 1052 gives -1, so applying the function again to
  // its own result ends the chain. Test for -1 before using the value as a code.
  return -1;
}

// Returns the last decimal digit of a round code, which says what kind of match of the round it
// is: in the table 1 is a replay, 2 a second replay, 3 and 4 the first and second legs, 5 a
// decider, and 0 the round itself. So 123, "Quarter Final First Leg", gives 3.
uint8_t split_round_code(int32_t code) {
  // Named stages are numbered one after another, so their last digit means nothing and 0 is
  // returned. Negative codes also give 0, which keeps a negative remainder from being cast to an
  // unsigned byte.
  return code >= 0 && code < ROUND_FIRST_NAMED_STAGE ? static_cast<uint8_t>(code % 10) : 0;
}

// Packs a competition record, a stage and a round into one 32-bit value: 10 bits for the record at
// the top, then 11 bits for each code. Record 5, stage 1052 and round 123 give 5 * 4194304 + 1052
// * 2048 + 123 = 23126139. unpack_round_link is the inverse, and the two must keep the same
// layout.
bool pack_round_link(int32_t record, int32_t stage_code, int32_t round_code, int32_t* value) {
  // The record has to fit its 10 bits, 0 to 1023. On refusal *value is not changed, so the caller
  // must check the result.
  if (record < 0 || record > 0x3FF || !value) return false;
  // Unlike the record, the codes are not refused but cut to 11 bits, 0 to 2047. The highest code
  // in the table, 1149, fits; a code of -1 would be stored as 2047. The work is done unsigned
  // because a record of 512 or more sets the top bit.
  const uint32_t packed = static_cast<uint32_t>(record) << 22 | (static_cast<uint32_t>(stage_code) & 0x7FF) << 11 |
                          (static_cast<uint32_t>(round_code) & 0x7FF);
  *value = static_cast<int32_t>(packed);
  return true;
}

// Takes apart a value made by pack_round_link. Each output may be null if the caller doesn't need
// it. There is no validity check: any 32-bit value gives some record from 0 to 1023 and codes from
// 0 to 2047.
void unpack_round_link(int32_t value, int32_t* record, int16_t* stage_code, int16_t* round_code) {
  // Values for records from 512 up are negative as int32_t. Shifting them as signed would bring in
  // sign bits and give a negative record; the unsigned copy shifts in zeros.
  const uint32_t packed = static_cast<uint32_t>(value);
  if (record) *record = static_cast<int32_t>(packed >> 22);
  // The mask removes the record bits that remain above the stage after the shift. The result is at
  // most 2047, so it fits an int16_t.
  if (stage_code) *stage_code = static_cast<int16_t>((packed >> 11) & 0x7FF);
  if (round_code) *round_code = static_cast<int16_t>(packed & 0x7FF);
}

// Splits a code into its round and its digit: 124 gives 120 and 4, so both legs and the replays of
// a round share one base. For the bare codes 1 to 5 the base is 0, which means no round. Named
// stages and negative codes come back unchanged with digit 0.
int16_t round_code_base(int16_t code, uint8_t* digit) {
  const uint8_t d = split_round_code(code);
  // The digit is optional; pass null when only the base is wanted.
  if (digit) *digit = d;
  return static_cast<int16_t>(code - d);
}
