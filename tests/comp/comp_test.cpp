// The competition base: stages, chains, the calendar, team look-ups and progress, the
// place and fate texts, and the prize, television and B-team news.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/round_names.h"
#include "comp_world.h"
#include "game/comp_creators.h"
#include "platform/comp_text.h"

namespace {

// A competition in its own right whose stages are a league and a cup.
class TestComp : public COMP {
 public:
  explicit TestComp(int32_t record) { record_id = record; }
  // Both arguments are ignored; a test sets the complete flag by hand and so decides when the
  // competition, or a link in a chain, counts as finished.
  bool is_complete(int, int) override { return complete; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  // An index outside 0..stage_capacity-1 or an empty slot gives null. Otherwise the stage is asked
  // for its own calendar with -1, the index that get_stage also takes to mean the object itself.
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override {
    if (stage < 0 || stage >= stage_capacity || !stages[stage]) return nullptr;
    return stages[stage]->get_calendar(-1);
  }
  bool complete = false;
};

// Builds one European competition for 2001 with two stages: a four-club league at index 0 and a
// two-round cup at index 1. Clubs 0 and 1 are in both stages, 2 and 3 in the league alone, 6 and 7
// in the cup alone. The look-up, progress and collecting tests depend on exactly this overlap.
class CompBase : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    comp = std::make_unique<TestComp>(kEuroCup);
    comp->year = 2001;
    comp->scope = SCOPE_CLUBS_OF_NATIONS;
    group = std::make_unique<TestLeague>(kEuroCup, 4);  // clubs 0..3
    group->stage_code = 1055;
    group->parent_stage = 0;
    knockout = std::make_unique<TestCup>(kEuroCup, std::vector<int32_t>{0, 1, 6, 7}, 2);
    knockout->parent_stage = 1;
    knockout->scope = SCOPE_CLUBS_OF_NATIONS;
    stage_list = {group.get(), knockout.get()};
    // The competition borrows the vector's buffer, it does not copy it. A test that assigns a new
    // stage_list must set stages again, because the assignment may move the buffer, and must keep
    // stage_capacity and last_stage in step with it.
    comp->stages = stage_list.data();
    comp->stage_capacity = 2;
    comp->last_stage = 1;
    enter(comp.get());
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so stage_list goes before comp. Clearing the pointer
    // here keeps the competition from holding a freed buffer while the world and the competition
    // are taken down.
    comp->stages = nullptr;
    CompWorld::TearDown();
  }

  // A text may have no string at all. Null becomes "" because building a std::string from a null
  // pointer is undefined.
  std::string text_of(const COMP_TEXT& t) { return t.get_text() ? t.get_text() : ""; }

  std::unique_ptr<TestComp> comp;
  std::unique_ptr<TestLeague> group;
  std::unique_ptr<TestCup> knockout;
  // Holds plain pointers; the stages belong to the unique_ptr members above or to locals in a
  // test.
  std::vector<COMP*> stage_list;
};

}  // namespace

TEST_F(CompBase, NewCompetitionMembers) {
  TestComp c(kLeague);
  // The unary plus passes a promoted copy to the macro, so a one-byte field is compared and
  // printed as a number and not as a character.
  EXPECT_EQ(+c.chain_prev, -1);
  EXPECT_EQ(+c.chain_next, -1);
  EXPECT_EQ(+c.last_stage, -1);
  EXPECT_EQ(+c.scope, SCOPE_NATION_CLUBS);
  EXPECT_EQ(+c.detailed, 1);
  EXPECT_EQ(+c.subs_named, 5);
  EXPECT_EQ(+c.subs_allowed, 3);
  EXPECT_EQ(+c.ruling_body, 255);
  EXPECT_EQ(+c.weight, 20);
  EXPECT_EQ(c.history_places(), 2);
  EXPECT_EQ(c.team_qualifies(club(0)), 0);
  EXPECT_EQ(c.record(), comp_record(kLeague));
  EXPECT_EQ(+group->comp_kind, COMP_KIND_LEAGUE);
  EXPECT_EQ(+group->match_rounds, -1);
  EXPECT_EQ(+group->league_flags, 3);
  EXPECT_EQ(+knockout->comp_kind, COMP_KIND_CUP);
  EXPECT_EQ(comp_object(kEuroCup), comp.get());
  // -1 and db_comp_count lie just outside the valid range on either side; both must give null and
  // not read past the table.
  EXPECT_EQ(comp_object(-1), nullptr);
  EXPECT_EQ(comp_object(db_comp_count), nullptr);
}

TEST_F(CompBase, StagesByIndex) {
  EXPECT_EQ(comp->get_stage(-1), comp.get());
  EXPECT_EQ(comp->get_stage(0), group.get());
  EXPECT_EQ(comp->get_stage(1), knockout.get());
  // The recorder starts after the valid look-ups, so it counts the two bad indexes below, one
  // message box each. -1 is a valid index that names the competition itself, while -2 is an error.
  BoxRecorder boxes;
  EXPECT_EQ(comp->get_stage(2), nullptr);
  EXPECT_EQ(comp->get_stage(-2), nullptr);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(CompBase, OnlyTheHeadOfACompleteChainIsComplete) {
  TestComp first(kLeague), second(kCup), third(kSpanishLeague);
  enter(&first);
  enter(&second);
  enter(&third);
  // Chain links are record ids, not pointers, which is why the three competitions are entered in
  // the world first. The chain runs kLeague, kCup, kSpanishLeague.
  first.chain_next = kCup;
  second.chain_prev = kLeague;
  second.chain_next = kSpanishLeague;
  third.chain_prev = kCup;
  first.complete = second.complete = third.complete = true;
  EXPECT_TRUE(first.is_chain_complete());
  EXPECT_FALSE(second.is_chain_complete());  // not the head, however far it has come
  // One unfinished link, at the tail here and at the head further down, is enough to make the
  // whole chain incomplete.
  third.complete = false;
  EXPECT_FALSE(first.is_chain_complete());
  third.complete = true;
  first.complete = false;
  EXPECT_FALSE(first.is_chain_complete());
  // A chain that leads back to its head still ends.
  first.complete = true;
  // The tail now points back to the head. The walk has to stop when it meets the head again, or it
  // would loop for ever.
  third.chain_next = kLeague;
  EXPECT_TRUE(first.is_chain_complete());
}

TEST_F(CompBase, DisplayStageAndRoundsPast) {
  // The competition itself is not complete: it is shown first.
  EXPECT_EQ(comp->display_stage(), comp.get());
  // With the competition's own flag set, the display moves on to its stages and stops at the
  // group, which is still unfinished.
  comp->complete = true;
  EXPECT_EQ(comp->display_stage(), group.get());
  group->complete = true;
  // The knock-out stage has not played its first round: the stage before it is shown.
  EXPECT_EQ(comp->display_stage(), group.get());
  // A current round of 1 means that round 0 is behind the cup, and this is what lets the display
  // move from the group to the knock-out stage.
  knockout->current_round = 1;
  EXPECT_EQ(comp->display_stage(), knockout.get());
  knockout->complete = true;
  EXPECT_EQ(comp->display_stage(), knockout.get());

  EXPECT_TRUE(comp->is_round_past(0, 5));  // a league stage
  // The cup's current round is still 1 from above, so round 0 is past and round 1 is not.
  EXPECT_TRUE(comp->is_round_past(1, 0));
  EXPECT_FALSE(comp->is_round_past(1, 1));
  knockout->round_table[1].round_code = ROUND_THIRD_PLACE;
  EXPECT_TRUE(comp->is_round_past(1, 1));  // a third-place round never moves the round on
  // There are two stages here, so index 2 names none and the answer is false.
  EXPECT_FALSE(comp->is_round_past(2, 0));
}

TEST_F(CompBase, DisplayStageMovesBackToTheFirstOfItsGroup) {
  TestLeague second_group(kEuroCup, 4);
  second_group.stage_code = 1056;
  // In this fixture parent_stage holds the stage's own index within the competition, so putting a
  // stage in the middle means renumbering the knock-out stage to 2 as well.
  second_group.parent_stage = 1;
  stage_list = {group.get(), &second_group, knockout.get()};
  comp->stages = stage_list.data();
  comp->stage_capacity = 3;
  comp->last_stage = 2;
  knockout->parent_stage = 2;
  comp->complete = group->complete = second_group.complete = true;
  EXPECT_EQ(comp->first_stage_of_group(1), 0);
  EXPECT_EQ(comp->first_stage_of_group(2), 2);
  // Two steps back are needed. The cup at index 2 has not played a round, so the stage before it,
  // index 1, is chosen; that is the second group, so the display goes to the first stage of its
  // group, index 0.
  EXPECT_EQ(comp->display_stage(), group.get());
}

TEST_F(CompBase, CalendarOfTwoLeggedRoundsSortedByDateThenName) {
  // Knock-out: a two-legged quarter final from day 50 with 14 days between the legs,
  // then a final on day 100 of the next year.
  CUP_ROUND& quarter = knockout->round_table[0];
  quarter.round_code = 120;
  quarter.match_day = 50;
  quarter.legs = 2;
  // Each leg gets an entry of its own: the first on day 50 and the second on day 50 + 14 = 64. The
  // codes change too, from 120 for the round to 123 and 124 for its legs.
  quarter.days_between = 14;
  CUP_ROUND& final_round = knockout->round_table[1];
  final_round.round_code = 150;
  final_round.match_day = 100;
  // The offset is added to the competition's year, so the final falls in 2001 + 1 = 2002 and sorts
  // last although it has a year to itself.
  final_round.match_year_offset = 1;
  // The group plays on day 64, the day of the second legs, and on day 30.
  ROUND_RECORD r{};
  // Each slot has to be marked as the end by hand. A zeroed slot has kind 0, which is a live slot,
  // as the next test shows, and could add entries of its own.
  for (FEATURED_SLOT& s : r.slots) s.kind = FEATURED_END;
  r.day = 64;
  // The later day is pushed first on purpose: day 64 is round 0 and day 30 is round 1, so the
  // expected list starts with round 1 and proves that the entries are sorted.
  group->calendar_rounds.push_back(r);
  r.day = 30;
  group->calendar_rounds.push_back(r);
  const std::vector<CALENDAR_ENTRY> cal = comp->build_calendar();
  // Two group rounds, two quarter-final legs and one final make five entries.
  ASSERT_EQ(cal.size(), 5u);
  struct Want {
    int day, year, stage, round, round_code;
  };
  const Want want[] = {{30, 2001, 0, 1, 0}, {50, 2001, 1, 0, 123}, {64, 2001, 0, 0, 0}, {64, 2001, 1, 0, 124},
                       {100, 2002, 1, 1, 150}};
  for (std::size_t i = 0; i < cal.size(); ++i) {
    EXPECT_EQ(+cal[i].day, +want[i].day) << i;
    EXPECT_EQ(+cal[i].year, +want[i].year) << i;
    EXPECT_EQ(+cal[i].stage, +want[i].stage) << i;
    EXPECT_EQ(+cal[i].round, +want[i].round) << i;
    EXPECT_EQ(+cal[i].round_code, +want[i].round_code) << i;
    EXPECT_EQ(+cal[i].comp, kEuroCup) << i;
  }
  EXPECT_EQ(+cal[2].stage_code, 1055);  // "Group A" before "Quarter Final Second Leg"
}

TEST_F(CompBase, CalendarEntriesOfFeaturedSlotsAndMovedMatches) {
  ROUND_RECORD r{};
  for (FEATURED_SLOT& s : r.slots) s.kind = FEATURED_END;
  r.day = 91;  // Monday 2 April 2001
  r.time_slot = 1;
  // The second value is a weekday counted from Monday as 0, so 5 is Saturday and 6 is Sunday. Days
  // of the year count from 0 as well: Monday is day 91, and the Saturday before it is day 89.
  r.slots[0] = {0, 5, 1, FEATURED_WITH_LIST};   // moved to the Saturday before: a date of its own
  r.slots[1] = {0, -1, 2, 0};                    // the same day in the evening
  r.slots[2] = {0, -1, 1, 0};                    // the round's own day and slot: nothing new
  group->calendar_rounds.push_back(r);
  // round_table and round_count describe the same rounds and have to be cut together, or the
  // calendar would be built from a count that does not match the table.
  knockout->round_table.resize(1);
  knockout->round_count = 1;
  CUP_ROUND& round = knockout->round_table[0];
  round.round_code = 30;
  round.match_day = 200;
  round.time_slot = 2;
  round.match_rules = CUP_RULE_SPREAD;
  // The move to a Sunday adds a second date for the same round, so two entries carry code 30 on
  // different days. With the group's three (day 89 and day 91 twice) that makes five.
  round.moves[0] = {0, 6, -1, 0};  // Sunday
  const std::vector<CALENDAR_ENTRY> cal = comp->build_calendar();
  ASSERT_EQ(cal.size(), 5u);
  EXPECT_EQ(+cal[0].day, 89);
  EXPECT_EQ(+cal[1].day, 91);
  EXPECT_EQ(+cal[2].day, 91);
  EXPECT_EQ(+cal[3].round_code, 30);
  EXPECT_EQ(+cal[4].round_code, 30);
  EXPECT_NE(+cal[3].day, +cal[4].day);
}

TEST(CalendarOrder, SameDateByReputationThenName) {
  // Two competitions' entries on one day: the record of higher reputation first.
  allocate_table(db_comps, 2);
  db_comp_count = 2;
  db_comps[0].id = 0;
  db_comps[0].reputation = 5;
  db_comps[1].id = 1;
  db_comps[1].reputation = 9;
  // The third value is the competition's index and the fourth the day. By name alone a, a "Final",
  // would come before b, a "First Round"; it comes after, which shows that reputation (5 against
  // 9) is compared before the name.
  const CALENDAR_ENTRY a{-1, 0, 0, 10, 2001, 0, 150};
  const CALENDAR_ENTRY b{-1, 0, 1, 10, 2001, 0, 10};
  const CALENDAR_ENTRY c{-1, 0, 1, 10, 2001, 0, 150};
  const CALENDAR_ENTRY earlier{-1, 0, 0, 9, 2001, 0, 150};
  EXPECT_GT(compare_calendar_entries(a, b), 0);
  EXPECT_GT(compare_calendar_entries(b, c), 0);  // "First Round" after "Final"
  // The earlier entry belongs to the competition of lower reputation and still comes first, so the
  // date outranks reputation.
  EXPECT_LT(compare_calendar_entries(earlier, b), 0);
  free_world_database();
}

TEST_F(CompBase, TeamLookUpByGeographyAndStages) {
  EXPECT_TRUE(comp->find_team(club(0)));   // in the group
  EXPECT_TRUE(comp->find_team(club(6)));   // in the knock-out stage
  EXPECT_FALSE(comp->find_team(club(4)));  // in neither
  EXPECT_FALSE(comp->find_team(club(8)));  // a South American club in a European competition
  group->table[2].club = 8;                // ... unless it plays there as a guest
  EXPECT_TRUE(comp->find_team(club(8)));
  // A club of the record's nation playing in the record's division is in at once.
  TestComp league(kLeague);
  // This competition has no stages set up, so the club can only be found through its nation and
  // division.
  EXPECT_TRUE(league.find_team(club(5)));
  EXPECT_FALSE(league.find_team(club(6)));
  // A second national team only takes part in its own continent's competitions.
  group->table[3].club = second_national_team_index(2);
  EXPECT_FALSE(comp->find_team(club(second_national_team_index(2))));
  group->table[3].club = second_national_team_index(3);
  EXPECT_TRUE(comp->find_team(club(second_national_team_index(3))));
}

TEST_F(CompBase, TeamProgressFromTheFurthestStage) {
  group->table[1].outcome = ROW_QUALIFIED_FROM_GROUP;
  // Index 1 of the cup's team list is club 1. The ties below also name positions in that list, so
  // 0 v 1 is club 0 against club 1 and 2 v 3 is club 6 against club 7.
  knockout->teams[1].status = CUP_TEAM_OUT;
  knockout->add_tie(0, 0, 1);
  knockout->add_tie(0, 2, 3);
  knockout->round_table[0].round_code = 120;
  knockout->round_table[1].round_code = 150;
  knockout->current_round = 1;
  // -9 is a value that no result here uses, so an output that the call leaves alone can be told
  // from one that it writes.
  int16_t stage = -9, round = -9;
  int8_t outcome = -9;
  comp->get_team_progress(club(1), &stage, &round, &outcome);
  EXPECT_EQ(stage, 0);  // the knock-out stage's code
  // The code belongs to the round in which club 1 played its tie, 120, and not to the cup's
  // current round, 150. The cup is preferred to the group although the club also has an outcome
  // there.
  EXPECT_EQ(round, 120);
  EXPECT_EQ(outcome, static_cast<int8_t>(CUP_TEAM_OUT));
  stage = round = -9;
  comp->get_team_progress(club(2), &stage, &round, &outcome);
  EXPECT_EQ(stage, 1055);
  EXPECT_EQ(round, -9);  // a league stage gives no round
  EXPECT_EQ(outcome, ROW_OUTCOME_NONE);
}

TEST_F(CompBase, StillInTheCompetition) {
  // The knock-out stage holds clubs 0, 1, 6 and 7.
  EXPECT_TRUE(comp->is_team_still_in(club(6)));
  // In the group only: still in while its place can move.
  group->table[2].best_position = group->table[2].worst_position = 3;
  EXPECT_FALSE(comp->is_team_still_in(club(2)));
  group->table[3].outcome = ROW_CHAMPIONS;
  EXPECT_FALSE(comp->is_team_still_in(club(3)));
  EXPECT_TRUE(comp->is_team_still_in(club(5)));  // found nowhere
  // The same club 2 that the competition has just declared out is still in when the group is asked
  // directly.
  EXPECT_TRUE(group->is_team_still_in(club(2)));  // a stage answers for itself
  // Settled outcome bytes in the statistics put a club out.
  COMP_STATS stats(comp.get());
  comp->stats = &stats;
  // Club 6 was still in at the start of this test through the knock-out stage; these two outcome
  // bytes override that.
  stats.add_team(club(6))->outcome[1] = 4;
  stats.find_team(club(6))->outcome[2] = 4;
  EXPECT_FALSE(comp->is_team_still_in(club(6)));
  // The statistics are a local object and the competition outlives them, so the pointer must be
  // dropped before the test ends.
  comp->stats = nullptr;
  // Without the friendly competition's object, other competitions still answer; the
  // friendly competition itself keeps nobody in.
  ASSERT_EQ(friendly, nullptr);
  TestComp friendlies(kFriendly);
  EXPECT_FALSE(friendlies.is_team_still_in(club(0)));
  EXPECT_TRUE(comp->is_team_still_in(club(0)));
}

TEST_F(CompBase, CollectTeamsOnceEach) {
  std::vector<CLUB*> teams;
  // The two stages have four clubs each, but 0 and 1 appear in both, so 8 - 2 = 6. The group's
  // clubs come first, then 6 and 7 from the cup.
  EXPECT_EQ(comp->collect_teams(teams, 0), 6);
  EXPECT_EQ(teams.size(), 6u);
  EXPECT_EQ(teams[0], club(0));
  EXPECT_EQ(teams[5], club(7));
}

TEST_F(CompBase, PlaceTexts) {
  char out[200];
  struct Case {
    int16_t stage, round;
    int8_t outcome;
    const char* text;
  };
  // A round code outranks the outcome: outcome 2 alone reads "Runners Up", but with round 120 it
  // reads "Quarter Final". Outcome 3 depends on the stage: "Group Stage" for stage 1055, "Third
  // Placed" for stage 0.
  const Case cases[] = {
      {1055, 0, 6, "Qualified From Groups"}, {1055, 0, 0, "Qualified From Groups"}, {1055, 0, 3, "Group Stage"},
      {0, 0, 1, "Winners"},                  {0, 0, 2, "Runners Up"},             {0, 0, 3, "Third Placed"},
      {0, 120, 2, "Quarter Final"},          {1052, 0, 1, "Winners"},        {0, 154, 4, "Final Second Leg"},
  };
  for (const Case& c : cases) {
    // The buffer is reset before each case, so a call that wrote nothing could not pass on the
    // text of the case before.
    std::strcpy(out, "x");
    comp->place_text(out, sizeof out, c.stage, c.round, c.outcome, comp_record(kEuroCup));
    EXPECT_STREQ(out, c.text) << c.stage << " " << c.round;
  }
  // The name is composed in full and cut to the caller's room.
  comp->place_text(out, 30, 1099, 374, 4, nullptr);
  EXPECT_STREQ(out, "Championship Group Interzone ");
  BoxRecorder boxes;
  std::strcpy(out, "kept");
  // One byte less than above is refused: a message box appears and the caller's buffer keeps its
  // old content.
  comp->place_text(out, 29, 0, 0, 1, nullptr);
  EXPECT_STREQ(out, "kept");
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(CompBase, StageLabelsBesideATeam) {
  char out[100];
  EXPECT_STREQ(comp->stage_round_name(out, sizeof out, club(2), 0), "3rd");
  // A club without a row is given 4th in this table of four and raises no error.
  EXPECT_STREQ(comp->stage_round_name(out, sizeof out, club(9), 0), "4th");  // not in the table
  EXPECT_STREQ(comp->stage_round_name(out, sizeof out, club(6), 1), "SPA");  // scope 2: the nation
  knockout->scope = SCOPE_NATION_CLUBS;
  EXPECT_STREQ(comp->stage_round_name(out, sizeof out, club(6), 1), "SFD");  // scope 1: the division
  knockout->scope = SCOPE_NATIONAL_TEAMS;
  EXPECT_STREQ(comp->stage_round_name(out, sizeof out, club(6), 1), "");
  // An unsupported scope gives an empty label silently, while a stage index that does not exist
  // gives an empty label and one message box.
  BoxRecorder boxes;
  EXPECT_STREQ(comp->stage_round_name(out, sizeof out, club(6), 2), "");
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(CompBase, MatchRulesAndMovableFixtures) {
  FIXTURE f = new_fixture();
  // The low byte starts with all its bits set, so the check shows that it is replaced and not
  // merely added to, while the high bits 0x0C00 survive.
  f.rules = static_cast<int16_t>(0x0C00 | 0xFF);
  comp->subs_named = 7;
  comp->subs_allowed = 2;
  group->write_match_rules(&f);  // a stage hands the rules to its competition
  // The low byte packs two counts: substitutes allowed in the upper four bits and substitutes
  // named in the lower four, so 2 and 7 give 0x27.
  EXPECT_EQ(+f.rules, 0x0C00 | 0x27);
  // Each pair is a round code and whether its fixture may move. 150, the single final, may, but
  // 151 to 154 may not; 154 is the second leg of a final.
  const int cases[][2] = {{0, 1}, {150, 1}, {153, 0}, {154, 0}, {151, 0}, {152, 0}, {1003, 1}, {1150, 1}};
  for (const auto& c : cases) {
    f.round_code = static_cast<int16_t>(c[0]);
    EXPECT_EQ(comp->fixture_can_move(&f, 0), c[1] == 1) << c[0];
  }
}

TEST_F(CompBase, TeamOutcomesGoToTheCompetitionsStatistics) {
  COMP_STATS stats(comp.get());
  comp->stats = &stats;
  // The call is made on the stage, yet the outcome is stored in the statistics of the competition
  // that owns it. The last three arguments become outcome bytes 0, 1 and 2 in that order.
  knockout->set_team_outcome(club(6), 0, 2, 3, 4);
  const COMP_STATS_TEAM* e = stats.find_team(club(6));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(+e->outcome[0], 2);
  EXPECT_EQ(+e->outcome[1], 3);
  EXPECT_EQ(+e->outcome[2], 4);
  comp->stats = nullptr;
}

TEST_F(CompBase, FateTexts) {
  TestComp league(kLeague);
  COMP_TEXT text;
  struct Case {
    int fate;
    int detailed;
    const char* text;
  };
  // With detailed at 0 the text is a headline, with 1 a full sentence that names the division's
  // nation too. A fate without a text of its own, such as 4 or 9, gives the error line in both
  // forms.
  const Case cases[] = {
      {FATE_PROMOTION, 0, "Club 1 win promotion"},
      {FATE_PROMOTION, 1, "Club 1 have won promotion from the English Premier Division."},
      {FATE_PLAYOFF_PLACE, 0, "Club 1 reach playoffs"},
      {FATE_PLAYOFF_PLACE, 1, "Club 1 have achieved a playoff place in the English Premier Division."},
      {FATE_DROPPED_INTO_PLAYOFFS, 0, "Club 1 drop into playoffs"},
      {FATE_DROPPED_INTO_PLAYOFFS, 1, "Club 1 have dropped into the playoffs in the English Premier Division."},
      {FATE_RELEGATION, 0, "Club 1 relegated"},
      {FATE_RELEGATION, 1, "Club 1 have been relegated from the English Premier Division."},
      {FATE_CHAMPIONS, 0, "Club 1 win Premier Division"},
      {FATE_CHAMPIONS, 1, "Club 1 have won the English Premier Division championship."},
      {4, 0, "ERROR: No league fate yet for Premier Division"},
      {9, 1, "ERROR: No league fate yet for Premier Division"},
  };
  for (const Case& c : cases) {
    league.club_fate_text(1, c.fate, 0, 0, nullptr, 0, 0, 0, c.detailed, &text);
    EXPECT_EQ(text_of(text), c.text) << c.fate << " " << c.detailed;
  }
  league.club_fate_text(1, FATE_CHAMPIONS, 0, 0, nullptr, 0, 0, 0, 0, &text);
  // The text object is used again for each call, and the link count falls from 2 to 1 to 0, so
  // each call replaces the old links. The champions headline names club and competition, the
  // relegation headline the club alone, and the error line links nothing.
  EXPECT_EQ(text.link_count(), 2);
  league.club_fate_text(1, FATE_RELEGATION, 0, 0, nullptr, 0, 0, 0, 0, &text);
  EXPECT_EQ(text.link_count(), 1);
  league.club_fate_text(1, 4, 0, 0, nullptr, 0, 0, 0, 1, &text);
  EXPECT_EQ(text.link_count(), 0);
  // The friendly competition's title is not linked.
  TestComp friendlies(kFriendly);
  friendlies.club_fate_text(1, FATE_CHAMPIONS, 0, 0, nullptr, 0, 0, 0, 1, &text);
  EXPECT_EQ(text.link_count(), 1);
}

TEST_F(CompBase, PrizeMoneyNewsFromFiftyTimesTheReputation) {
  TestComp league(kLeague);
  league.year = 2001;
  // The threshold checked here is 1000 * 50 = 50000: 49999 sends nothing and 50000 sends one item.
  // Another reputation in the test world would break both checks, so the test stops here if it
  // differs.
  ASSERT_EQ(+club(0)->reputation, 1000);
  league.send_prize_money_news(club(0), 49999, 3, 0, nullptr, 0);
  EXPECT_TRUE(seat_news().empty());
  league.send_prize_money_news(club(1), 5000000, 3, 0, nullptr, 0);  // no human manager
  EXPECT_TRUE(seat_news().empty());
  FIXTURE f = new_fixture();
  // Club 0 plays away, so the opponent stored in the news is the home club, 2, and the 1-2 score
  // counts as a win for club 0.
  f.home_id = 2;
  f.away_id = 0;
  f.home_goals = 1;
  f.away_goals = 2;
  league.send_prize_money_news(club(0), 50000, 3, 120, &f, 1);
  const std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  const NEWS_ITEM& item = items[0];
  EXPECT_EQ(+item.type, NEWS_PRIZE_MONEY);
  // In order: competition, amount, club, final place, round code, opponent, match result from the
  // club's side, and the code for winners (1) or runners-up (2).
  const int32_t want[] = {kLeague, 50000, 0, 3, 120, 2, 1, 1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(item.get_param(static_cast<int8_t>(i)), want[i]) << i;

  COMP_TEXT text;
  // The wording is changed step by step through set_param, so a copy is used and the sent item
  // stays as it was.
  NEWS_ITEM t = item;
  COMP::prize_money_text(&t, 0, &text);
  // The literal is split after \xA3 because a hex escape takes every hex digit that follows, so
  // the 5 and 0 of the amount would become part of it.
  EXPECT_EQ(text_of(text), "Club 0 awarded \xA3" "50,000");
  COMP::prize_money_text(&t, 1, &text);
  EXPECT_EQ(text_of(text), "Club 0 have been awarded \xA3" "50,000 for finishing 3rd in the English Premier Division.");
  // The reasons are tried in a fixed order: final place, round reached, winners or runners-up,
  // then the match. Each step below clears the reason that wins at that point, so that the next
  // one shows through.
  t.set_param(3, 0);
  COMP::prize_money_text(&t, 1, &text);
  EXPECT_EQ(text_of(text),
            "Club 0 have been awarded \xA3" "50,000 for qualifying for the English Premier Division Quarter Final.");
  t.set_param(4, 0);
  COMP::prize_money_text(&t, 1, &text);
  EXPECT_EQ(text_of(text), "Club 0 have been awarded \xA3" "50,000 for winning the English Premier Division.");
  t.set_param(7, 2);
  COMP::prize_money_text(&t, 1, &text);
  EXPECT_EQ(text_of(text), "Club 0 have been awarded \xA3" "50,000 for being runners-up in the English Premier Division.");
  t.set_param(7, 0);
  COMP::prize_money_text(&t, 1, &text);
  EXPECT_EQ(text_of(text),
            "Club 0 have been awarded \xA3" "50,000 for their win against Club 2 in the English Premier Division.");
  EXPECT_EQ(text.link_count(), 3);
  t.set_param(6, 0);
  COMP::prize_money_text(&t, 1, &text);
  EXPECT_EQ(text_of(text),
            "Club 0 have been awarded \xA3" "50,000 for their draw against Club 2 in the English Premier Division.");
  // With -1 for the opponent no reason is left, and the text is empty.
  t.set_param(5, -1);
  COMP::prize_money_text(&t, 1, &text);
  EXPECT_EQ(text_of(text), "");
}

TEST_F(CompBase, TelevisionMoneyNews) {
  register_comp_hooks();
  ASSERT_EQ(create_key_nation_table(), 1);
  current_date.set(200, 2001);
  TestComp league(kLeague);
  league.year = 2001;
  league.send_tv_money_news(club(1), 1000000);  // no human manager
  EXPECT_TRUE(seat_news().empty());
  league.send_tv_money_news(club(0), 1000000);
  const std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(+items[0].type, NEWS_TV_MONEY);
  // The parameter order differs from the prize news: here the club comes first and the competition
  // second.
  EXPECT_EQ(items[0].get_param(0), 0);
  EXPECT_EQ(items[0].get_param(1), kLeague);
  EXPECT_EQ(items[0].get_param(2), 1000000);
  EXPECT_EQ(items[0].get_param(3), 2001);
  COMP_TEXT text;
  COMP::tv_money_text(&items[0], 0, &text);
  EXPECT_EQ(text_of(text), "Club 0 given \xA3" "1,000,000");
  COMP::tv_money_text(&items[0], 1, &text);
  // The stored year 2001 is written as a season, with the second year cut to its last digit:
  // "2001/2".
  EXPECT_EQ(text_of(text), "Club 0 have received \xA3" "1,000,000 for Premier Division TV rights for the 2001/2 season.");
  EXPECT_EQ(text.link_count(), 2);
}

TEST_F(CompBase, BTeamNews) {
  TestComp league(kLeague);
  league.send_b_team_relegation_news(comp_record(kSpanishLeague), club(0), club(1), 1);
  std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  // In order: the competition the club leaves, the B team, the club that caused it, the
  // competition that club leaves, and the reason code.
  const int32_t want[] = {kLeague, 0, 1, kSpanishLeague, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(items[0].get_param(static_cast<int8_t>(i)), want[i]) << i;
  COMP_TEXT text;
  COMP::b_team_text(&items[0], 0, &text);
  EXPECT_EQ(text_of(text), "Club 0 relegated from Premier Division");
  COMP::b_team_text(&items[0], 1, &text);
  EXPECT_EQ(text_of(text),
            "Club 0 have been relegated from the English Premier Division due to Club 1 being relegated from the First "
            "Division.");
  EXPECT_EQ(text.link_count(), 4);
  NEWS_ITEM cancelled = items[0];
  // The reason code picks the wording: 1 is the relegation caused by the other club, 2 a cancelled
  // promotion, and 3 has no text.
  cancelled.set_param(4, 2);
  COMP::b_team_text(&cancelled, 0, &text);
  EXPECT_EQ(text_of(text), "Club 0 not promoted");
  COMP::b_team_text(&cancelled, 1, &text);
  EXPECT_EQ(text_of(text),
            "The promotion of Club 0 to the English Premier Division has been cancelled their stadium does not meet "
            "the required capacity.");
  cancelled.set_param(4, 3);
  COMP::b_team_text(&cancelled, 1, &text);
  EXPECT_EQ(text_of(text), "");
  BoxRecorder boxes;
  // Null for the record and both clubs is reported with a single message box, and the call
  // returns.
  league.send_b_team_relegation_news(nullptr, nullptr, nullptr, 1);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(CompBase, StartDateFromTheFirstRound) {
  TestComp none(kCup);
  // A competition without rounds has no first date and returns the default DATE.
  EXPECT_TRUE(none.get_start_date().same_day_as(DATE()));
  TestCup cup(kCup, {0, 1}, 1);
  cup.year = 2001;
  cup.round_table[0].match_day = 20;
  cup.round_table[0].match_year_offset = 1;
  const DATE d = cup.get_start_date();
  EXPECT_EQ(d.get_day_of_year(), 20);
  EXPECT_EQ(d.get_year(), 2002);
}

TEST_F(CompBase, CalendarAndTeamListsKeepToTheirRoom) {
  ROUND_RECORD r{};
  for (FEATURED_SLOT& s : r.slots) s.kind = FEATURED_END;
  for (int k = 0; k < 1200; ++k) {
    // Each k gets its own date, day k % 365 in year offset k / 365 (k = 400 is day 35 of the next
    // year), so no two rounds share a day and the list is cut by its limit alone.
    r.day = static_cast<int16_t>(k % 365);
    r.year_offset = static_cast<int16_t>(k / 365);
    group->calendar_rounds.push_back(r);
  }
  EXPECT_EQ(comp->build_calendar().size(), static_cast<std::size_t>(CALENDAR_MAX_ENTRIES));
  TestLeague big(kLeague, 250);
  // The modulo makes the 250 rows name the same clubs again and again, which tests the removal of
  // duplicates before the limit is tested.
  for (int i = 0; i < 250; ++i) big.table[static_cast<std::size_t>(i)].club = i % db_club_count;
  std::vector<CLUB*> teams;
  EXPECT_EQ(big.collect_teams(teams, 0), db_club_count);  // each club once
  // With more clubs than the room, the list stops at 200.
  db_club_count = 300;
  allocate_table(db_clubs, 300);
  // Each record of the new table needs its own id, so that the 250 rows below stand for 250
  // different clubs, more than the list can hold.
  for (int i = 0; i < 300; ++i) db_clubs[i].id = i;
  for (int i = 0; i < 250; ++i) big.table[static_cast<std::size_t>(i)].club = i;
  EXPECT_EQ(big.collect_teams(teams, 0), COLLECT_TEAMS_MAX);
  EXPECT_EQ(teams.size(), static_cast<std::size_t>(COLLECT_TEAMS_MAX));
}
