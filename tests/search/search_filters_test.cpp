// The search filters: the defaults, the option groups with their remembered choices, the
// attribute ranges' counts and the test of one result as a viewing manager sees it.
#include "search/search_filters.h"

#include <gtest/gtest.h>

#include <cstring>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/staff_contract.h"
#include "people/people_world.h"
#include "platform/failure.h"
#include "search/player_search.h"
#include "support/boxes.h"

namespace {
using namespace search_option;

// Puts a viewing manager of nation 0 at club 0 and asks the filters about single people of a small
// world. A test picks one option through with(), or changes a filter block through its setters,
// then edits a person's record and reads 1 for a pass or 0 for a refusal. The calls that change
// options and ranges answer 0 when nothing changes; the value setters answer 0 when they refuse a
// number. BoxRecorder counts the message boxes raised meanwhile, which tells a reported error from
// a quiet no.
class FiltersWorld : public PeopleWorld {
 protected:
  // The tests lean on these zeros: NATIONALITY_OWN is judged against nation 0, and a nation or
  // region option chosen without a value is filled in from the viewer.
  void SetUp() override {
    PeopleWorld::SetUp();
    viewer_ = person(seat_person_index(0));
    viewer_->club = 0;
    viewer_->nationality = 0;
    club(0)->nation = 0;
  }
  SEARCH_RESULT result(int i) {
    SEARCH_RESULT r;
    // Zeroed first, so a field that make_value_record does not write holds 0 and not stack
    // contents.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    make_value_record(person(i), &r.person);
    return r;
  }
  // The result is built anew on each call, so a test may edit the person between two calls and the
  // second one sees the edit.
  int test(const SEARCH_FILTERS& f, int i) { return f.test(result(i), viewer_); }
  // An option is one 64-bit constant, while the filters keep two 32-bit words: the lower half goes
  // to options_low, the upper half to options_high. No viewer is passed, so nothing is filled in
  // from him here.
  static SEARCH_FILTERS with(uint64_t option) {
    SEARCH_FILTERS f;
    f.set_option(static_cast<uint32_t>(option), static_cast<uint32_t>(option >> 32));
    return f;
  }
  STAFF* viewer_ = nullptr;
};

TEST_F(FiltersWorld, TheDefaultsAreAnyInEveryGroupAndPassWithoutAViewer) {
  const SEARCH_FILTERS f;
  EXPECT_EQ(+f.options_low, 0x94140081u);
  EXPECT_EQ(+f.options_high, 0x44aaa884u);
  EXPECT_EQ(+f.nationality_low, 16u);
  EXPECT_EQ(+f.based_low, 0x800000u);
  EXPECT_EQ(+f.nation, -1);
  EXPECT_EQ(f.region, 255);
  EXPECT_EQ(f.language, 1);
  EXPECT_EQ(f.job, 5);
  // An untouched attribute range spans 1 to 20, so a minimum of 1 means the range is not set.
  EXPECT_EQ(f.player_minimum[30], 1);
  EXPECT_EQ(f.player_maximum[0], 20);
  uint32_t low = 0, high = 0;
  f.get_flags(&low, &high);
  EXPECT_EQ(low, +f.options_low);
  EXPECT_EQ(high, +f.options_high);
  BoxRecorder boxes;
  SEARCH_RESULT nobody{};
  // No person has the index -5, so the pass below can only come from an answer given before any
  // lookup.
  nobody.person.person = -5;
  EXPECT_EQ(f.test(nobody), 1) << "neither the person nor a viewer is consulted";
  EXPECT_EQ(boxes.count(), 0u);
  // Without a viewer any other choice is an error.
  EXPECT_EQ(with(AGE_TO_21).test(nobody), 0);
  // The count runs on from the 0 above: the default filter raised no box and the age option raised
  // one.
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(FiltersWorld, AnOptionClearsItsGroupAndTheRememberedChoicesComeBack) {
  SEARCH_FILTERS f;
  EXPECT_EQ(f.set_option(0x200, 0), 1);  // 19..25
  EXPECT_TRUE(f.has(AGE_19_25));
  EXPECT_FALSE(f.has(AGE_ANY));
  EXPECT_EQ(f.set_option(0x200, 0), 0) << "no change";
  // The specified nation fills in the viewer's; choosing Any and then the remembered
  // choice brings it back.
  EXPECT_EQ(f.set_option(0x10, 0, viewer_), 1);
  EXPECT_EQ(+f.nation, 0);
  f.set_option(0x1, 0, viewer_);
  EXPECT_TRUE(f.has(NATIONALITY_ANY));
  // 0x40 is not the bit that was set before. It asks for the group's remembered choice, so
  // NATIONALITY_NATION returns although 0x1 had cleared it.
  f.set_option(0x40, 0, viewer_);
  EXPECT_TRUE(f.has(NATIONALITY_NATION));
  // The same for the based group.
  EXPECT_EQ(f.set_option(0x1000000, 0, viewer_), 1);
  // The viewer's nation is 0, so its region is taken. A region below 1 counts as none and gives
  // 255, the default.
  EXPECT_EQ(f.based_region, db_nations[0].region >= 1 ? db_nations[0].region : 255);
  f.set_option(0x100000, 0, viewer_);
  f.set_option(0x2000000, 0, viewer_);
  EXPECT_TRUE(f.has(BASED_REGION));
  // The high word's groups.
  EXPECT_EQ(f.set_option(0, 0x8), 1);
  EXPECT_TRUE(f.has(GOALKEEPERS));
  // 0x10 belongs to the same group as 0x8, so choosing it must drop the goalkeepers.
  EXPECT_EQ(f.set_option(0, 0x10), 1);
  EXPECT_FALSE(f.has(GOALKEEPERS));
  f.clear_general();
  EXPECT_TRUE(f.is_default());
}

TEST_F(FiltersWorld, TheSettersRefuseValuesOutOfRange) {
  BoxRecorder boxes;
  SEARCH_FILTERS f;
  EXPECT_EQ(f.set_nation(kNations), 0);
  EXPECT_EQ(f.set_nation(-1), 1);
  EXPECT_EQ(f.set_region(15), 0);
  EXPECT_EQ(f.set_language(4), 0);
  EXPECT_EQ(f.set_value(8), 0);
  EXPECT_EQ(f.set_value(-1), 1);
  EXPECT_EQ(f.set_job(0), 0);
  EXPECT_EQ(f.get_range(32, 0), 0);
  // The second argument picks the block, 0 for the player ranges and 1 for the staff ranges. Each
  // has its own limit: 13 is refused for staff here, while range 12 is accepted as a staff range
  // further down.
  EXPECT_EQ(f.get_range(13, 1), 0);
  // Seven calls are refused with one box each. The two calls with -1 are accepted and raise none,
  // as -1 is a real choice for both nation and value.
  EXPECT_EQ(boxes.count(), 7u);
  EXPECT_EQ(+f.value, -1);
}

TEST_F(FiltersWorld, AgesTwentyOneAndThirtyOverTheBands) {
  struct Case {
    uint64_t option;
    bool at_21, at_30;
  };
  // 21 and 30 are used because 30 is the end of several bands, and both ends count: a person of 30
  // passes 20 to 30, up to 30, from 30 and 30 to 40 alike.
  const Case cases[] = {{AGE_TO_21, true, false},  {AGE_19_25, true, false},  {AGE_20_30, true, true},
                        {AGE_25_32, false, true},  {AGE_FROM_30, false, true}, {AGE_TO_30, true, true},
                        {AGE_30_40, false, true},  {AGE_40_50, false, false}, {AGE_50_60, false, false},
                        {AGE_FROM_60, false, false}};
  for (const Case& c : cases) {
    const SEARCH_FILTERS f = with(c.option);
    person(1)->age = 21;
    EXPECT_EQ(test(f, 1), c.at_21 ? 1 : 0) << std::hex << c.option;
    person(1)->age = 30;
    EXPECT_EQ(test(f, 1), c.at_30 ? 1 : 0) << std::hex << c.option;
  }
}

TEST_F(FiltersWorld, AFreeTransferNeedsNoContractOrARollingOneInEurope) {
  create_contract_manager();
  SEARCH_FILTERS f = with(VALUE_CHOSEN);
  // VALUE_CHOSEN only switches the value test on; the number says which one. -1 asks for a free
  // transfer and looks at the contract, 0 to 7 look at the person's value.
  f.set_value(-1);
  EXPECT_EQ(test(f, 1), 1) << "no contract";
  STAFF_CONTRACT* c = contract_manager->add_contract(person(1), club(1), 1000);
  ASSERT_NE(c, nullptr);
  c->type = CONTRACT_FIXED_TERM;
  EXPECT_EQ(test(f, 1), 0) << "a fixed contract";
  c->type = CONTRACT_ROLLING;
  EXPECT_EQ(test(f, 1), 1) << "rolling at a European club";
  // A value band: at most preset 0, and at least preset 6.
  CASH preset(0);
  // set_preset returns the preset's amount, so the limit is read from CASH itself. One above
  // preset 0 fails and the exact amount passes, which makes the upper bound inclusive.
  person(2)->value = preset.set_preset(0) + 1;
  f.set_value(0);
  EXPECT_EQ(test(f, 2), 0);
  person(2)->value = preset.set_preset(0);
  EXPECT_EQ(test(f, 2), 1);
  // 7 is the highest number set_value takes and has no upper bound. Person 2 still has the value
  // of preset 0 and fails; exactly preset 6 passes.
  f.set_value(7);
  EXPECT_EQ(test(f, 2), 0);
  person(2)->value = preset.set_preset(6);
  EXPECT_EQ(test(f, 2), 1);
}

TEST_F(FiltersWorld, TheSecondAndThirdLanguagesImposeNothingWhereTheNationHasNone) {
  db_nations[0].languages[0] = 3;
  // 0 stands for no second language. Were it treated as a requirement, person 1 would fail, since
  // he speaks only the language of nation 2.
  db_nations[0].languages[1] = 0;
  person(1)->nationality = 2;  // speaks only his nation's language
  SEARCH_FILTERS f = with(LANGUAGE_CHOSEN);
  for (int language : {2, 3}) {
    f.set_language(language);
    EXPECT_EQ(test(f, 1), 1) << language;
  }
}

TEST_F(FiltersWorld, ARangeMinimumMovesBothCountsAndTheWalkStopsAtTheRequiredMatches) {
  SEARCH_FILTERS f;
  EXPECT_EQ(f.set_range_minimum(1, 10, 0), 1);
  EXPECT_EQ(f.player_set, 1);
  // Every newly set range is also required at first, so both counts rise together and the filter
  // starts by asking for all of them.
  EXPECT_EQ(f.player_required, 1);
  EXPECT_TRUE(f.has(PLAYER_ATTRIBUTES_RANGES));
  EXPECT_EQ(f.set_range_minimum(1, 10, 0), 0) << "unchanged";
  EXPECT_EQ(f.set_range_minimum(1, 12, 0), 1);
  EXPECT_EQ(f.player_set, 1) << "a set range stays one";
  EXPECT_EQ(f.set_range_minimum(21, 10, 0), 1);
  EXPECT_EQ(f.player_set, 2);
  EXPECT_EQ(f.player_required, 2);
  EXPECT_EQ(f.require_more(0), 0) << "already all";
  EXPECT_EQ(f.require_fewer(0), 1);
  EXPECT_EQ(f.require_fewer(0), 0) << "one at least";
  // Acceleration 15 matches, pace 5 does not: one match is enough, and the walk stops there.
  player(3)->acceleration = 15;
  player(3)->pace = 5;
  // 15 clears either minimum, 12 or 10, and 5 clears neither, so one of the two ranges matches,
  // whichever is tried first.
  EXPECT_EQ(test(f, 3), 1);
  f.require_more(0);
  EXPECT_EQ(test(f, 3), 0) << "both must match";
  // Back to 1 undoes both counts; the last one restores Any.
  EXPECT_EQ(f.set_range_minimum(21, 1, 0), 1);
  EXPECT_EQ(f.player_set, 1);
  EXPECT_EQ(f.player_required, 1);
  EXPECT_EQ(f.set_range_minimum(1, 1, 0), 1);
  EXPECT_EQ(f.player_set, 0);
  EXPECT_EQ(f.player_required, 0);
  EXPECT_TRUE(f.has(PLAYER_ATTRIBUTES_ANY));
  // The staff ranges count apart.
  EXPECT_EQ(f.set_range_minimum(12, 5, 1), 1);
  EXPECT_EQ(f.staff_set, 1);
  EXPECT_TRUE(f.has(STAFF_ATTRIBUTES_RANGES));
}

// Two ranges set and one required: setting one back to 1 leaves one set and still one
// required, or the filter would pass everyone.
TEST_F(FiltersWorld, ARangeSetBackKeepsOneRequiredWhileAnotherIsSet) {
  // The same steps run on both blocks, because the player and the staff ranges each keep their own
  // pair of counts.
  for (const int staff : {0, 1}) {
    SEARCH_FILTERS f;
    ASSERT_EQ(f.set_range_minimum(1, 10, staff), 1);
    ASSERT_EQ(f.set_range_minimum(2, 10, staff), 1);
    // This parts the counts, two set and one required. Only from here could lowering both together
    // bring the required count to 0.
    ASSERT_EQ(f.require_fewer(staff), 1);
    EXPECT_EQ(f.set_range_minimum(2, 1, staff), 1);
    EXPECT_EQ(staff ? f.staff_set : f.player_set, 1) << staff;
    EXPECT_EQ(staff ? f.staff_required : f.player_required, 1) << staff;
    EXPECT_TRUE(f.has(staff ? STAFF_ATTRIBUTES_RANGES : PLAYER_ATTRIBUTES_RANGES)) << staff;
  }
}

TEST_F(FiltersWorld, NationalityJobPositionAndTextChoose) {
  person(1)->nationality = 2;
  person(1)->second_nationality = 0;
  person(2)->nationality = 7;
  EXPECT_EQ(test(with(NATIONALITY_OWN), 1), 1) << "his second nationality";
  EXPECT_EQ(test(with(NATIONALITY_OWN), 2), 0);
  EXPECT_EQ(test(with(NATIONALITY_EU), 2), 0) << "Brazil";
  EXPECT_EQ(test(with(NATIONALITY_EU), 1), 1);
  SEARCH_FILTERS job = with(JOB_CHOSEN);
  job.set_job(6);
  person(4)->club = 1;
  person(4)->club_job = 9;
  // The filter has its own job numbers: choice 6 accepts club_job 9 but not 8.
  EXPECT_EQ(test(job, 4), 1);
  person(4)->club_job = 8;
  EXPECT_EQ(test(job, 4), 0);
  job.set_job(9);
  // club_job is still 8 here, so the match with choice 9 comes from the missing club and not from
  // the job field.
  person(4)->club = NO_LINK;
  EXPECT_EQ(test(job, 4), 1) << "without a club he is unemployed";
  player(5)->goalkeeper = 20;
  EXPECT_EQ(test(with(GOALKEEPERS), 5), 1);
  EXPECT_EQ(test(with(ATTACKERS), 5), 0);
  SEARCH_FILTERS text = with(TEXT_GIVEN);
  text.set_text("brazil");
  EXPECT_EQ(test(text, 2), 1) << "his nation's name";
  EXPECT_EQ(test(text, 1), 0);
}

TEST_F(FiltersWorld, ABlockFromOutsideIsMadeWhole) {
  SEARCH_FILTERS f;
  f.options_low = 0xFFFFFFFF;  // every bit of every low group
  f.options_high = 0;          // no bit of any high group
  f.nationality_low = 0x3;
  f.nation = 999;
  f.region = 0;
  f.language = 9;
  f.value = 50;
  f.job = 0;
  f.player_minimum[0] = 25;
  f.player_maximum[0] = 30;
  // Neither count is believed. They are worked out from the minimums, where only range 0 is above
  // 1, so both 40s come down to 1.
  f.player_set = 40;
  f.player_required = 40;
  // Leaves the text without a terminator. make_sound must end it in the last byte, which gives the
  // length of one less than the array.
  std::memset(f.text, 'x', sizeof f.text);
  f.make_sound();
  // This holds although range 0 keeps a minimum of 20 and one range counts as set, so is_default
  // does not depend on the ranges.
  EXPECT_TRUE(f.is_default());
  EXPECT_EQ(+f.nationality_low, 16u);
  EXPECT_EQ(+f.nation, -1);
  EXPECT_EQ(f.region, 255);
  EXPECT_EQ(f.language, 1);
  EXPECT_EQ(+f.value, 0);
  EXPECT_EQ(f.job, 5);
  EXPECT_EQ(f.player_minimum[0], 20);
  EXPECT_EQ(f.player_set, 1);
  EXPECT_EQ(f.player_required, 1);
  EXPECT_EQ(std::strlen(f.text), sizeof f.text - 1);
}
}  // namespace
