// Round and stage names: the three forms of a code, their classes, and composed names.
#include <gtest/gtest.h>

#include <string>

#include "comp/fixture.h"
#include "comp/round_names.h"
#include "comp_world.h"
#include "platform/failure.h"

namespace {

// Returning std::string makes EXPECT_EQ compare characters instead of pointers. The 100-byte
// buffer is well above the 30 bytes that get_fixture_name is shown to accept as a destination
// length.
std::string name(int code, uint8_t form) {
  char out[100];
  get_fixture_name(out, sizeof out, static_cast<int16_t>(code), form);
  return out;
}

class RoundNames : public CompWorld {};

}  // namespace

TEST_F(RoundNames, EveryFormOfTheTellingCodes) {
  struct Case {
    int code;
    const char* full;
    const char* short_name;
    const char* plural;
  };
  // Below 1000 the last digit of a code adds a replay, leg or decider to its base: 13 is base 10
  // with digit 3, so First Round plus First Leg, and 125 is 120 plus 5. Where the plural goes
  // varies by row. 13 puts it on the suffix (First Legs), 374 on the base (Playoffs Second Leg),
  // and 243 has none.
  const Case cases[] = {
      {1, "Replay", "Rep", "Replay"},
      {5, "Decider", "Decider", "Decider"},
      {10, "First Round", "1st Rnd", "First Round"},
      {13, "First Round First Leg", "1st Rnd Leg 1", "First Round First Legs"},
      {12, "First Round Second Replay", "1st Rnd Rep 2", "First Round Second Replays"},
      {73, "Seventh Round First Leg", "7th Rnd Leg 1", "Seventh Round First Legs"},
      {125, "Quarter Final Decider", "Qtr Final Decider", "Quarter Final Deciders"},
      {150, "Final", "Final", "Finals"},
      {240, "Promotion Final", "Pro. Final", "Promotion Final"},
      {243, "Promotion Final First Leg", "Pro. Final Leg 1", "Promotion Final First Leg"},
      {283, "Playoff 1 First Leg", "Pl. 1 Leg 1", "Playoff 1 First Legs"},
      {313, "Third Place Playoff First Leg", "3rd Place Pl. Leg 1", "Third Place Playoff First Legs"},
      {374, "Interzone Playoff Second Leg", "Interzone Pl. Leg 2", "Interzone Playoffs Second Leg"},
      {1039, "Carribean Zone", "Carr. Zone", "Carribean Zone"},
      {1045, "Eastern Conference Playoff", "East Conf. Playoff", "Eastern Conference Playoffs"},
      {1052, "Group Stage", "Group Stage", ""},
      {1085, "Phase 1 Group A", "Ph.1 Grp A", "Phase 1 Group A"},
      {1107, "North", "N", "North"},
      {1113, "First Promotion", "Pro, 1", "First Promotion"},
      {1117, "Group A First Period", "Grp A Period 1", "Group A First Period"},
      {1139, "Central American Zone Group 1", "Cent.Amer.Zone Grp 1", "Central American Zone Group 1"},
      {1143, "Classification Group 3", "Class.Grp 3", "Classification Group 3"},
      // Digits without a name for their base, and codes beyond the table, have no name.
      {0, "", "", ""},
      {245, "", "", ""},
      {301, "", "", ""},
      {375, "", "", ""},
      {1150, "", "", ""},
  };
  // The comparisons are exact, so the spellings and punctuation in the table, such as "Pro, 1",
  // are part of what is checked.
  for (const Case& c : cases) {
    EXPECT_EQ(name(c.code, ROUND_NAME_FULL), +c.full) << c.code;
    EXPECT_EQ(name(c.code, ROUND_NAME_SHORT), c.short_name) << c.code;
    EXPECT_EQ(name(c.code, ROUND_NAME_PLURAL), +c.plural) << c.code;
  }
}

TEST_F(RoundNames, AMissingNameLeavesANoteAndNoBox) {
  // scratch_text is shared and keeps its last note, so it is emptied before each call. Without the
  // second reset, the note about 245 would still be there when code 0 is checked, and code 0 has
  // to leave none.
  scratch_text[0] = 0;
  EXPECT_EQ(name(245, ROUND_NAME_FULL), "");
  EXPECT_STREQ(scratch_text, "Cannot find index 245");
  scratch_text[0] = 0;
  EXPECT_EQ(name(0, ROUND_NAME_FULL), "");
  EXPECT_STREQ(scratch_text, "");
}

TEST_F(RoundNames, DestinationLengthAndFormAreChecked) {
  char out[40];
  BoxRecorder boxes;
  // The old text shows that a refused call empties the destination instead of leaving it as it
  // was.
  std::strcpy(out, "old");
  // The length is checked against a fixed minimum and not against the name. "Final" needs 6 bytes,
  // yet 29 is refused and 30 accepted.
  get_fixture_name(out, 29, 150, ROUND_NAME_FULL);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(boxes.count(), 1u);
  // The box text has to contain this file name and number, so a change to the position it reports
  // must be repeated here.
  EXPECT_NE(boxes.texts()[0].find("comp_util.cpp 4306"), std::string::npos) << boxes.texts()[0];
  get_fixture_name(out, 30, 150, ROUND_NAME_FULL);
  EXPECT_STREQ(out, "Final");
  // A form of 2 is refused even with a long enough buffer. It empties the destination and brings
  // the boxes to two, so the good call before it added none.
  get_fixture_name(out, 30, 150, 2);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(boxes.count(), 2u);
}

// A class depends on language, code and form. The full and short forms share one class, while the
// plural can have its own: Italian 10 gives 1 for the first two and 7 for the plural. Class 0
// stands for no class.
TEST_F(RoundNames, ClassesOfTheTellingRowsInEachLanguage) {
  struct Case {
    int language;
    int code;
    int full;
    int plural;
  };
  const Case cases[] = {
      {LANGUAGE_FRENCH, 10, 2, 2},     {LANGUAGE_GERMAN, 10, 2, 2},     {LANGUAGE_ITALIAN, 10, 1, 7},
      {LANGUAGE_SPANISH, 10, 2, 2},    {LANGUAGE_PORTUGUESE, 10, 1, 3}, {LANGUAGE_FRENCH, 120, 3, 3},
      {LANGUAGE_GERMAN, 120, 3, 4},    {LANGUAGE_ITALIAN, 120, 5, 5},   {LANGUAGE_SPANISH, 120, 1, 3},
      {LANGUAGE_PORTUGUESE, 120, 2, 2}, {LANGUAGE_FRENCH, 150, 1, 3},   {LANGUAGE_GERMAN, 150, 3, 4},
      {LANGUAGE_ITALIAN, 150, 3, 7},   {LANGUAGE_SPANISH, 150, 2, 4},   {LANGUAGE_PORTUGUESE, 150, 1, 3},
      {LANGUAGE_FRENCH, 1000, 2, 2},   {LANGUAGE_GERMAN, 1000, 2, 2},   {LANGUAGE_ITALIAN, 1000, 1, 1},
      {LANGUAGE_SPANISH, 1000, 1, 1},  {LANGUAGE_PORTUGUESE, 1000, 0, 0}, {LANGUAGE_FRENCH, 1020, 3, 2},
      {LANGUAGE_GERMAN, 1020, 0, 0},   {LANGUAGE_ITALIAN, 1020, 7, 7},  {LANGUAGE_SPANISH, 1020, 3, 3},
      {LANGUAGE_PORTUGUESE, 1020, 3, 3},
      // Every Spanish round replay has the classes of the fourth round's.
      {LANGUAGE_SPANISH, 41, 2, 4},    {LANGUAGE_SPANISH, 11, 2, 4},    {LANGUAGE_SPANISH, 111, 2, 4},
      // The other languages have none.
      {LANGUAGE_ENGLISH, 150, 0, 0},   {LANGUAGE_NORWEGIAN, 150, 0, 0}, {LANGUAGE_SWEDISH, 1000, 0, 0},
      {LANGUAGE_GERMAN, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // fixture_name_class takes no language argument and works from this global, so it must be set
    // before the calls.
    current_language = c.language;
    EXPECT_EQ(fixture_name_class(static_cast<int16_t>(c.code), ROUND_NAME_FULL), +c.full) << c.language << " " << c.code;
    EXPECT_EQ(fixture_name_class(static_cast<int16_t>(c.code), ROUND_NAME_SHORT), +c.full) << c.language << " " << c.code;
    EXPECT_EQ(fixture_name_class(static_cast<int16_t>(c.code), ROUND_NAME_PLURAL), +c.plural)
        << c.language << " " << c.code;
  }
}

// The result is 1 when a name was composed and 0 when both codes are 0 or the buffer is too short.
// A code of 0 drops its part together with the joining space.
TEST_F(RoundNames, StageAndRoundComposed) {
  char out[STAGE_ROUND_NAME_MIN];
  EXPECT_EQ(stage_round_name(1052, 0, out, sizeof out, ROUND_NAME_FULL), 1);
  EXPECT_STREQ(out, "Group Stage");
  EXPECT_EQ(stage_round_name(0, 154, out, sizeof out, ROUND_NAME_SHORT), 1);
  EXPECT_STREQ(out, "Final Leg 2");
  EXPECT_EQ(stage_round_name(1055, 13, out, sizeof out, ROUND_NAME_FULL), 1);
  EXPECT_STREQ(out, "Group A First Round First Leg");
  EXPECT_EQ(stage_round_name(0, 0, out, sizeof out, ROUND_NAME_FULL), 0);
  EXPECT_STREQ(out, "");
  // The recorder starts here, so its count covers just the call with the short buffer.
  BoxRecorder boxes;
  EXPECT_EQ(stage_round_name(1052, 0, out, 199, ROUND_NAME_FULL), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

// The style picks both the competition's name and the form of the codes. Long adds the nation and
// uses full names, short drops the nation but keeps full names, and brief also shortens the codes,
// so 13 becomes "1st Rnd Leg 1". A null competition leaves just the stage and round.
TEST_F(RoundNames, CompetitionStageAndRoundInEachStyle) {
  char out[COMP_ROUND_NAME_MIN];
  const COMP_RECORD* league = comp_record(kLeague);
  // The buffer starts uninitialised, so the result is asserted before the text is read.
  ASSERT_EQ(comp_stage_round_name(league, 1052, 150, ROUND_STYLE_LONG, out, sizeof out), 1);
  EXPECT_STREQ(out, "English Premier Division Group Stage Final");
  ASSERT_EQ(comp_stage_round_name(league, 0, 13, ROUND_STYLE_SHORT, out, sizeof out), 1);
  EXPECT_STREQ(out, "Premier Division First Round First Leg");
  ASSERT_EQ(comp_stage_round_name(league, 1085, 13, ROUND_STYLE_BRIEF, out, sizeof out), 1);
  EXPECT_STREQ(out, "Premier Division Ph.1 Grp A 1st Rnd Leg 1");
  ASSERT_EQ(comp_stage_round_name(league, 0, 0, ROUND_STYLE_LONG, out, sizeof out), 1);
  EXPECT_STREQ(out, "English Premier Division");
  ASSERT_EQ(comp_stage_round_name(nullptr, 1052, 120, ROUND_STYLE_LONG, out, sizeof out), 1);
  EXPECT_STREQ(out, "Group Stage Quarter Final");
  // The German regional league is named by its division of the north or the south.
  const COMP_RECORD* regional = comp_record(kRegional);
  ASSERT_EQ(comp_stage_round_name(regional, 1110, 0, ROUND_STYLE_LONG, out, sizeof out), 1);
  EXPECT_STREQ(out, "German Regional Division South");
  ASSERT_EQ(comp_stage_round_name(regional, 1107, 0, ROUND_STYLE_SHORT, out, sizeof out), 1);
  EXPECT_STREQ(out, "Regional North");
  ASSERT_EQ(comp_stage_round_name(regional, 1108, 0, ROUND_STYLE_SHORT, out, sizeof out), 1);
  EXPECT_STREQ(out, "Regional Northeast");
  BoxRecorder boxes;
  EXPECT_EQ(comp_stage_round_name(league, 0, 150, ROUND_STYLE_LONG, out, 102), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(RoundNames, NorwegianLowersTheRoundNames) {
  current_language = LANGUAGE_NORWEGIAN;
  char out[COMP_ROUND_NAME_MIN];
  ASSERT_EQ(comp_stage_round_name(comp_record(kCup), 0, 150, ROUND_STYLE_SHORT, out, sizeof out), 1);
  const std::string s = out;
  // The last six characters include the space, so this checks both the separator and the
  // lower-case f. The next line checks that the competition's name still comes first with its
  // capitals.
  EXPECT_EQ(s.substr(s.size() - 6), " final") << s;
  EXPECT_EQ(s.rfind("FA Cup", 0), 0u) << s;
}

TEST_F(RoundNames, AFixtureIsNamedWithItsWholeRoundCode) {
  FIXTURE f = new_fixture();
  f.comp_id = kCup;
  f.stage_code = 0;
  // 134 is base 130 with digit 4, giving Semi Final and Second Leg. A name built from the base
  // alone would lose the leg.
  f.round_code = 134;
  char out[COMP_ROUND_NAME_MIN];
  ASSERT_EQ(fixture_round_name(&f, ROUND_STYLE_SHORT, out, sizeof out), 1);
  EXPECT_STREQ(out, "FA Cup Semi Final Second Leg");
  BoxRecorder boxes;
  f.comp_id = -1;
  // comp_id is still -1 in the second of these calls, which also passes a short length. The two
  // refusals leave two boxes in all.
  EXPECT_EQ(fixture_round_name(&f, ROUND_STYLE_SHORT, out, sizeof out), 0);
  EXPECT_EQ(fixture_round_name(&f, ROUND_STYLE_SHORT, out, 102), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

// Codes from 1000 up keep their last digit: 1147 has digit 0 and base 1147, while 154 splits into
// 150 and 4. The group is another code that a stage code is filed under, such as 1052 for 1000 or
// 10 for 1021, and -1 means it has none.
TEST(RoundCodes, GroupsDigitsAndBases) {
  struct Case {
    int code;
    int group;
    int digit;
    int base;
  };
  const Case cases[] = {
      {1000, 1052, 0, 1000}, {1020, 1052, 0, 1020}, {1043, 1052, 0, 1043}, {1070, 1052, 0, 1070},
      {1147, 1052, 0, 1147}, {1021, 10, 0, 1021},   {1138, 20, 0, 1138},   {1036, 130, 0, 1036},
      {1090, 1097, 0, 1090}, {1096, 1098, 0, 1096}, {1104, 1105, 0, 1104}, {1140, 1040, 0, 1140},
      {1145, 1146, 0, 1145}, {1052, -1, 0, 1052},   {1003, 1052, 0, 1003}, {154, -1, 4, 150},
      {13, -1, 3, 10},       {141, -1, 1, 140},     {0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(get_round_code_group(c.code), +c.group) << c.code;
    EXPECT_EQ(split_round_code(c.code), +c.digit) << c.code;
    // No row expects 99, so a round_code_base that left the digit unwritten would fail the check
    // below.
    uint8_t digit = 99;
    EXPECT_EQ(round_code_base(static_cast<int16_t>(c.code), &digit), +c.base) << c.code;
    EXPECT_EQ(digit, +c.digit) << c.code;
  }
}
