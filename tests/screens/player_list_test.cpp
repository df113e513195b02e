// The player lists over a squad of six: the sort keys with their ties, reversal, the limit,
// the filters, a national team's foreigners, each view's columns and the settings' rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "people/national_teams.h"
#include "platform/textutil.h"
#include "player_list_fixture.h"
#include "tactics/formation.h"

namespace {

using Order = std::vector<int>;

// Gives the tests in this file their suite and adds the one check they share. The tie rule is
// restated here independently of the list's own comparators, so a wrong tie-break in them shows up
// as a failed order.
class PlayerList : public PlayerListTest {
 protected:
  // Whether the people stand in the order of their names, and of their records where the
  // names are alike.
  bool by_name_then_record(const Order& order, int style = 1) {
    // Checking neighbours is enough for the whole order, and starting at 1 lets an empty or
    // one-person order pass.
    for (std::size_t i = 1; i < order.size(); ++i) {
      const int n = compare_text(name(p(order[i - 1]), style).c_str(), name(p(order[i]), style).c_str(), 1, -1);
      // Alike names must have ascending records; equal names with the records the wrong way round
      // fail just as misordered names do.
      if (n > 0 || (n == 0 && p(order[i - 1])->id > p(order[i])->id)) return false;
    }
    return true;
  }
};

TEST_F(PlayerList, AKeyOrdersItsValuesAndTiesFallToTheNameThenTheRecord) {
  // Values 3 1 3 2 1 1; the tied pairs share a name, so their records decide.
  same_name(2, 0);
  // Positions 1, 4 and 5 end up with one name between them and later with one value, so that tie
  // is three people wide.
  same_name(4, 1);
  same_name(5, 1);
  // Highest first gives 0 and 2 (value 3), then 3 (value 2), then 1, 4 and 5 (value 1). SetUp
  // fills the squad while walking the staff records upward, so within a tie the lower position is
  // also the lower record.
  const int values[kSquad] = {3, 1, 3, 2, 1, 1};
  struct Case {
    uint32_t key;
    void (*set)(STAFF*, int);
  };
  // The setters capture nothing, which is what lets them convert to the plain function pointer in
  // Case. Each maps the same small values into its own field, for example value 3 becomes age 23
  // or a worth of 3000.
  for (const Case c : {Case{LIST_SORT_AGE, [](STAFF* s, int v) { s->age = static_cast<int16_t>(20 + v); }},
                       Case{LIST_SORT_CAPS, [](STAFF* s, int v) { s->international_caps = static_cast<uint8_t>(v); }},
                       Case{LIST_SORT_INTERNATIONAL_GOALS, [](STAFF* s, int v) { s->international_goals = static_cast<uint8_t>(v); }},
                       Case{LIST_SORT_VALUE, [](STAFF* s, int v) { s->value = 1000 * v; }}}) {
    SCOPED_TRACE(c.key);
    for (int i = 0; i < kSquad; ++i) c.set(p(i), values[i]);
    EXPECT_EQ(built(c.key), (Order{0, 2, 3, 1, 4, 5}));
    // Reversed, the whole list turns round.
    EXPECT_EQ(built(c.key | LIST_SORT_REVERSE), (Order{5, 4, 1, 3, 2, 0}));
  }
}

TEST_F(PlayerList, TheNameKeyListsByNameWhateverTheSquadOrder) {
  // Without a shared name the record half of the rule would not be exercised here.
  same_name(3, 1);
  const Order forward = built(LIST_SORT_NAME);
  EXPECT_EQ(forward.size(), static_cast<std::size_t>(kSquad));
  EXPECT_TRUE(by_name_then_record(forward));
  // Only the slots change, not the people. As name and record together leave no two people equal,
  // the second listing must match the first exactly.
  reverse_squad(club_, kSquad);
  EXPECT_EQ(built(LIST_SORT_NAME), forward);
}

// The lists used to leave no order among people who lack what the key reads, or who are
// outside a team sheet: their order followed the squad's slots and the sort's whims.
TEST_F(PlayerList, PeopleWithoutTheKeysRecordSortLastByNameThenRecord) {
  contract(1)->wage = 500;
  // Positions 1 and 3 are the only ones given a contract, so the wage key has something to read
  // for these two and nothing for the other four.
  contract(3)->wage = 900;
  // Puts a tie among those without a contract, so their tail is decided by record as well as by
  // name.
  same_name(5, 0);
  for (const bool reversed_slots : {false, true}) {
    SCOPED_TRACE(reversed_slots);
    // The second pass puts 5 ahead of 0 in the slots. A sort that merely kept the incoming order
    // of the tied pair would fail in one of the two passes.
    if (reversed_slots) reverse_squad(club_, kSquad);
    const Order wage = built(LIST_SORT_WAGE);
    ASSERT_EQ(wage.size(), static_cast<std::size_t>(kSquad));
    // The higher wage leads: 900 for position 3, then 500 for position 1.
    EXPECT_EQ(wage[0], 3);
    EXPECT_EQ(wage[1], 1);
    EXPECT_TRUE(by_name_then_record(Order(wage.begin() + 2, wage.end())));
    // Nobody of another club is in a sheet the list knows of: the name decides.
    EXPECT_TRUE(by_name_then_record(built(LIST_SORT_TEAM_SHEET)));
  }
  // A person without playing data sorts after those with it on a key that reads it.
  const LINK data = p(2)->player_data;
  // Takes the playing data away only for the direct comparator calls; the saved link is put back
  // afterwards.
  p(2)->player_data = NO_LINK;
  // The comparators take addresses of 32-bit record numbers, so the ids are copied out of the
  // packed records into locals first.
  int32_t a = p(2)->id, b = p(0)->id;
  // Both argument orders are tried, since a comparator that answered the same sign both ways would
  // give the sort no consistent order.
  EXPECT_GT(compare_by_position(&a, &b), 0);
  EXPECT_LT(compare_by_position(&b, &a), 0);
  p(2)->player_data = data;
}

TEST_F(PlayerList, TheTeamSheetOfTheScreenManagersClubComesFirstInItsSlots) {
  // The club and the seat have to point at each other, and the seat has to be active and the one
  // being drawn for, before the club is set up as the screen manager's. The assertion below
  // confirms this, so a failed setup is not mistaken for a sorting error.
  club_->manager = seat(0)->id;
  seat(0)->club = club_->id;
  seat(0)->seat_state = SEAT_ACTIVE;
  set_drawing_seat(seat(0));
  ASSERT_EQ(is_club_of_screen_manager(club_, 1, 1), 1);
  // Person 4 goes into slot 0 and person 2 into slot 3. The expected 4, 2 is therefore slot order,
  // the opposite of their order in the squad, and the empty slots between them do not matter.
  ASSERT_EQ(tactics_manager->set_team_sheet_player(club_, 0, p(4), 1), 1);
  ASSERT_EQ(tactics_manager->set_team_sheet_player(club_, 3, p(2), 1), 1);
  const Order order = built(LIST_SORT_TEAM_SHEET);
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kSquad));
  EXPECT_EQ(order[0], 4);
  EXPECT_EQ(order[1], 2);
  EXPECT_TRUE(by_name_then_record(Order(order.begin() + 2, order.end())));
  // The drawing seat is state outside this test's own lists, so it is cleared once the order has
  // been checked.
  set_drawing_seat(nullptr);
}

TEST_F(PlayerList, AnUnnumberedPlayerSortsAfterTheNumberedUnlessReversed) {
  // With a contract for each of the six, the squad number is what separates them, not a missing
  // contract.
  for (int i = 0; i < kSquad; ++i) contract(i);
  ASSERT_TRUE(squad_manager->set_squad_number(p(0), club_, 7));
  // Read without its sign, -2 counts as 2 and comes before 7, so position 3 leads position 0.
  ASSERT_TRUE(squad_manager->set_squad_number(p(3), club_, -2));  // the sign is not the number's
  const Order order = built(LIST_SORT_SQUAD_NUMBER);
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kSquad));
  EXPECT_EQ(order[0], 3);
  EXPECT_EQ(order[1], 0);
  EXPECT_TRUE(by_name_then_record(Order(order.begin() + 2, order.end())));
  // Turning the reversed list round must give back the forward one, which means the unnumbered
  // players lead when the key is reversed.
  Order reversed = built(LIST_SORT_SQUAD_NUMBER | LIST_SORT_REVERSE);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(reversed, order);
}

TEST_F(PlayerList, ALimitSortsTheFirstEntriesAgainByName) {
  // The two highest are 500 and 300, positions 1 and 2; the other four then run 100, 70, 60, 50,
  // which is positions 0, 5, 4, 3.
  const int32_t values[kSquad] = {100, 500, 300, 50, 60, 70};
  for (int i = 0; i < kSquad; ++i) p(i)->value = values[i];
  ASSERT_EQ(build_most_valuable_list(club_, &list_, 2), 1);
  Order two;
  for (const int32_t person : player_list_people(list_))
    two.push_back(static_cast<int>(std::find(people_.begin(), people_.end(), person) - people_.begin()));
  // The limit does not shorten the list: with a limit of 2 the six people are still there, and
  // only the first two places are sorted again.
  ASSERT_EQ(two.size(), static_cast<std::size_t>(kSquad));
  // Which of the two comes first depends on their names in the world's data, so the pair is
  // compared as a set by putting the smaller position first.
  EXPECT_EQ((std::vector<int>{std::min(two[0], two[1]), std::max(two[0], two[1])}), (Order{1, 2}));
  // The names are compared in style 4 here rather than the default 1, because a different style of
  // name can give a different order.
  EXPECT_TRUE(by_name_then_record(Order(two.begin(), two.begin() + 2), 4));
  EXPECT_EQ(Order(two.begin() + 2, two.end()), (Order{0, 5, 4, 3}));
  // A limit beyond the list sorts the whole of it by name.
  EXPECT_TRUE(by_name_then_record(built(LIST_SORT_VALUE, LIST_FILTER_ADD_TO_BID, 99)));
}

TEST_F(PlayerList, TheFiltersTestThePositionAndSideBits) {
  struct Case {
    uint32_t filter;
    uint16_t needs;  // position-code bits each listed player holds, each left out lacks
  };
  // Clears the low nine bits, which hold the position group and the side group, and leaves the
  // other groups as they are. Each case then sets one choice in both cleared groups.
  constexpr uint32_t kRest = LIST_FILTER_ADD_TO_BID & ~0x1FFu;
  // The second number is a mask of which one bit is enough: a defender needs 0x2 or 0x4 of the
  // 0x6, not both.
  for (const Case c : {Case{kRest | LIST_FILTER_GOALKEEPERS | LIST_FILTER_ALL_SIDES, 0x1},
                       Case{kRest | LIST_FILTER_DEFENDERS | LIST_FILTER_ALL_SIDES, 0x6},
                       Case{kRest | LIST_FILTER_MIDFIELDERS | LIST_FILTER_ALL_SIDES, 0x38},
                       Case{kRest | LIST_FILTER_ATTACKERS | LIST_FILTER_ALL_SIDES, 0x40},
                       // "All Positions" with a side: only the side restricts.
                       Case{kRest | LIST_FILTER_ALL_POSITIONS | LIST_FILTER_LEFT, 0x80},
                       Case{kRest | LIST_FILTER_ALL_POSITIONS | LIST_FILTER_CENTRAL, 0x200},
                       Case{kRest | LIST_FILTER_ALL_POSITIONS | LIST_FILTER_RIGHT, 0x800}}) {
    SCOPED_TRACE(c.filter);
    const Order order = built(LIST_SORT_NAME, c.filter);
    for (int i = 0; i < kSquad; ++i) {
      const bool listed = std::find(order.begin(), order.end(), i) != order.end();
      // Compares in both directions, so a listed player without the bits fails the test just as an
      // omitted player with them does.
      EXPECT_EQ(listed, (get_player_position_code(player_at(p(i)->player_data)) & c.needs) != 0) << i;
    }
  }
  // Every filter on, nobody passes: an empty list, and still 1.
  for (int i = 0; i < kSquad; ++i) p(i)->european_registration = 8;
  // The & binds before the |, so the registration group is emptied first and the single choice is
  // then put into it. The return value of 1 is checked inside built().
  EXPECT_EQ(built(LIST_SORT_NAME, LIST_FILTER_ADD_TO_BID & ~LIST_FILTER_ALL_REGISTRABLE | LIST_FILTER_NO_UNREGISTRABLE),
            Order{});
}

TEST_F(PlayerList, TheContractedFilterKeepsThoseUnderAMainContractOtherThanATrial) {
  contract(0);
  contract(1, CONTRACT_TRIAL);
  // Replaces the choice in the contract group and leaves the other groups as wide as before.
  constexpr uint32_t kFilter = (LIST_FILTER_ADD_TO_BID & ~LIST_FILTER_ALL_CONTRACTED) | LIST_FILTER_CONTRACTED;
  // Position 1 drops out for its trial contract, and positions 2 to 5 because they have no
  // contract.
  EXPECT_EQ(built(LIST_SORT_NAME, kFilter), Order{0});
}

TEST_F(PlayerList, MissingClubOrListIsReportedAndAnEmptySquadListsNobody) {
  {
    // Scoped to these two calls, so the count of 2 below means one message box for the missing
    // club and one for the missing list.
    BoxRecorder boxes;
    EXPECT_EQ(build_player_list(nullptr, 0, LIST_SORT_NAME, 1, 6, 255, 255, LIST_FILTER_ADD_TO_BID, &list_, nullptr, 0,
                                nullptr, 0),
              0);
    EXPECT_EQ(build_player_list(club_, 0, LIST_SORT_NAME, 1, 6, 255, 255, LIST_FILTER_ADD_TO_BID, nullptr, nullptr, 0,
                                nullptr, 0),
              0);
    EXPECT_EQ(boxes.count(), 2u);
  }
  // This array is passed in place of the club's own squad. The club still holds its six players,
  // so a count of 0 shows that the array was the one read.
  LINK empty[CLUB_SQUAD_SIZE];
  std::fill(std::begin(empty), std::end(empty), NO_LINK);
  EXPECT_EQ(build_player_list(club_, 0, LIST_SORT_NAME, 1, 6, 255, 255, LIST_FILTER_ADD_TO_BID, &list_, nullptr, 0, empty, 0),
            1);
  EXPECT_EQ(list_.count, 0);
}

// Kept as it stands: listing a national team takes its foreigners out of its squad. A
// second listing finds them gone and reports nothing.
TEST_F(PlayerList, ListingANationalTeamTakesItsForeignersOutOnce) {
  CLUB* team = club_at(first_national_team_index(club_->nation));
  ASSERT_NE(team, nullptr);
  // Any nation other than the club's will do: 1 when the club's is 0, otherwise 0. The assertion
  // below makes sure the world has that nation.
  int32_t foreign_nation = club_->nation == 0 ? 1 : 0;
  ASSERT_LT(foreign_nation, db_nation_count);
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) team->squad[i] = NO_LINK;
  // Both players get the link to the team and a place in its squad. SetUp gave them the club's
  // nation, so they are natives until position 1 is changed below.
  for (int i : {0, 1}) {
    p(i)->national_team = team->id;
    p(i)->national_job = JOB_PLAYER;
    p(i)->squad_flags = SQUAD_FIRST_TEAM | SQUAD_NATIONAL;
    team->squad[i] = p(i)->id;
  }
  p(1)->nationality = foreign_nation;
  BoxRecorder boxes;
  // The first listing still shows both players; the foreigner's removal is visible in the squad
  // afterwards, not in this list.
  EXPECT_EQ(built(LIST_SORT_NAME, LIST_FILTER_ADD_TO_BID, 0, team).size(), 2u);
  // Both ends of the link are cut: the slot in the team's squad and the team in the person's own
  // record.
  EXPECT_EQ(int32_t{team->squad[1]}, NO_LINK);
  EXPECT_EQ(int32_t{p(1)->national_team}, NO_LINK);
  EXPECT_EQ(built(LIST_SORT_NAME, LIST_FILTER_ADD_TO_BID, 0, team), Order{0});
  EXPECT_EQ(boxes.count(), 0u);
  // A national team's nationality and squad-status keys order by club.
  EXPECT_EQ(player_list_comparator(LIST_SORT_NATIONALITY_OR_CLUB, team, 0), &compare_by_club);
  EXPECT_EQ(player_list_comparator(LIST_SORT_SQUAD_STATUS, team, 0), &compare_by_club);
  EXPECT_EQ(player_list_comparator(LIST_SORT_NATIONALITY_OR_CLUB, club_, 0), &compare_by_nationality);
  // A last argument of 1 turns the team sheet key into the selection order, and the team sheet bit
  // wins over the name bit set beside it.
  EXPECT_EQ(player_list_comparator(LIST_SORT_TEAM_SHEET | LIST_SORT_NAME, club_, 1), &compare_by_selection_order);
  // The reverse and carried bits are not keys, so a word holding nothing else has no comparator.
  EXPECT_EQ(player_list_comparator(LIST_SORT_REVERSE | LIST_SORT_CARRIED, club_, 0), nullptr);
}

TEST_F(PlayerList, EachViewHasItsColumns) {
  struct Case {
    uint32_t view;
    bool national;
    std::vector<int> widths;
    std::vector<uint32_t> keys;  // of columns 3 to 11
  };
  // The nine middle widths add up to 54 in each of these rows, which makes 98 for the whole table.
  // The national contract view has no release clause column and spreads its room over the others:
  // 14+14+15+11 becomes 3 times 18.
  const Case cases[] = {
      {LIST_VIEW_CONTRACT, false, {5, 5, 24, 14, 14, 15, 11, 0, 0, 0, 0, 0, 10},
       {LIST_SORT_SQUAD_STATUS, LIST_SORT_WAGE, LIST_SORT_CONTRACT_EXPIRY, LIST_SORT_RELEASE_CLAUSES, 0, 0, 0, 0, 0}},
      {LIST_VIEW_CONTRACT, true, {5, 5, 24, 18, 18, 18, 0, 0, 0, 0, 0, 0, 10},
       {LIST_SORT_SQUAD_STATUS, LIST_SORT_WAGE, LIST_SORT_CONTRACT_EXPIRY, 0, 0, 0, 0, 0, 0}},
      {LIST_VIEW_SELECTION, false, {5, 5, 24, 14, 10, 12, 6, 6, 6, 0, 0, 0, 10},
       {LIST_SORT_POSITION, LIST_SORT_FORM, LIST_SORT_MORALE, LIST_SORT_CONDITION, LIST_SORT_APPEARANCES,
        LIST_SORT_AVERAGE_RATING, 0, 0, 0}},
      {LIST_VIEW_STATS, false, {5, 5, 24, 6, 6, 6, 6, 6, 6, 6, 6, 6, 10}, std::vector<uint32_t>(9, LIST_SORT_STAT)},
      {LIST_VIEW_MORE_STATS, false, {5, 5, 24, 6, 6, 6, 6, 6, 6, 6, 6, 6, 10}, std::vector<uint32_t>(9, LIST_SORT_STAT)},
      {LIST_VIEW_ATTRIBUTES | LIST_GROUP_MENTAL, false, {5, 5, 24, 6, 6, 6, 6, 6, 6, 6, 6, 6, 10},
       std::vector<uint32_t>(9, LIST_SORT_ATTRIBUTE)},
      {LIST_VIEW_OTHER, false, {5, 5, 24, 8, 6, 6, 6, 10, 12, 6, 0, 0, 10},
       {LIST_SORT_NATIONALITY, LIST_SORT_AGE, LIST_SORT_CAPS, LIST_SORT_INTERNATIONAL_GOALS, LIST_SORT_FORM,
        LIST_SORT_MORALE, LIST_SORT_CONDITION, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const LIST_VIEW_COLUMNS v = player_list_columns(c.view, c.national);
    ASSERT_EQ(v.count, LIST_COLUMNS);
    std::vector<int> widths;
    std::vector<uint32_t> keys;
    for (int i = 0; i < v.count; ++i) widths.push_back(v.columns[i].width);
    // A column whose heading does not sort is recorded as 0, whatever its key field holds.
    for (int i = 3; i < 12; ++i) keys.push_back(v.columns[i].sorts == LIST_HEADING::none ? 0 : v.columns[i].key);
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(v.columns[1].key, LIST_SORT_STATUS);
    EXPECT_EQ(v.columns[2].key, LIST_SORT_NAME);
    EXPECT_EQ(v.columns[12].key, LIST_SORT_VALUE);
  }
  // The nine statistic columns share one sort key, so only their numbers tell them apart. The
  // order of those numbers is the order on screen, not ascending.
  const LIST_VIEW_COLUMNS stats = player_list_columns(LIST_VIEW_MORE_STATS, false);
  std::vector<int> numbers;
  for (int i = 3; i < 12; ++i) numbers.push_back(stats.columns[i].number);
  EXPECT_EQ(numbers, (std::vector<int>{3, 4, 10, 11, 8, 9, 6, 7, 17}));
  // Traditional: two players a row, and the view of a word without a view bit.
  for (const uint32_t view : {LIST_VIEW_TRADITIONAL, 0u}) {
    const LIST_VIEW_COLUMNS t = player_list_columns(view, false);
    ASSERT_EQ(t.count, LIST_TRADITIONAL_COLUMNS);
    std::vector<int> widths;
    for (int i = 0; i < t.count; ++i) widths.push_back(t.columns[i].width);
    // The same four widths stand twice, once for each player of the row, so index 7 is the last
    // cell of the second player.
    EXPECT_EQ(widths, (std::vector<int>{6, 5, 30, 16, 6, 5, 30, 16}));
    EXPECT_EQ(t.columns[7].cell, LIST_CELL::key_value);
  }
}

TEST_F(PlayerList, AnAttributeGroupsColumnsStandInTheOrderOfTheirShortNames) {
  // Asks for the columns twice, so that building them once must not disturb the order the next
  // caller gets.
  for (int pass = 0; pass < 2; ++pass) {
    const LIST_VIEW_COLUMNS v = player_list_columns(LIST_VIEW_ATTRIBUTES | LIST_GROUP_ATTACKING, false);
    std::vector<std::string> names;
    std::vector<int> numbers;
    for (int i = 3; i < 12; ++i) {
      char heading[100] = "";
      player_list_heading(v.columns[i], heading, sizeof heading);
      names.push_back(heading);
      numbers.push_back(v.columns[i].number);
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return compare_text(a.c_str(), b.c_str(), 1, -1) < 0;
    })) << pass;
    // The order on screen follows the heading texts, so the numbers are sorted before comparing;
    // this checks which attributes belong to the group apart from where they stand.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{7, 8, 11, 12, 13, 18, 20, 22, 25}));
  }
  // Numbers outside 1..31 sort last.
  const uint8_t a = 0, b = 5, c = 40;
  // 5 is within the range while 0 and 40 lie on either side of it, so both ends are covered.
  EXPECT_GT(compare_attribute_names(&a, &b), 0);
  EXPECT_LT(compare_attribute_names(&b, &c), 0);
}

TEST_F(PlayerList, TheSettingsChangeByTheirRules) {
  // The current key again reverses; a third time restores; bits 29 to 31 ride along.
  uint32_t sort = 0xA0000000u | LIST_SORT_AGE;
  struct Step {
    uint32_t key, after;
  };
  // The steps build on each other, as sort is carried from one to the next. The last one starts
  // from a reversed value key and shows that choosing another key drops the reversal.
  for (const Step s : {Step{LIST_SORT_AGE, 0xA0000000u | LIST_SORT_AGE | LIST_SORT_REVERSE},
                       Step{LIST_SORT_AGE, 0xA0000000u | LIST_SORT_AGE}, Step{LIST_SORT_VALUE, 0xA0000000u | LIST_SORT_VALUE},
                       Step{LIST_SORT_VALUE, 0xA0000000u | LIST_SORT_VALUE | LIST_SORT_REVERSE},
                       Step{LIST_SORT_NAME, 0xA0000000u | LIST_SORT_NAME}}) {
    EXPECT_EQ(choose_list_sort(&sort, s.key), 1);
    EXPECT_EQ(sort, s.after);
  }
  // A statistic heading: the same statistic reverses, another starts in the normal order.
  uint8_t statistic = 255;
  // Begins from another key with no statistic chosen, so the first choice of 2 must switch the key
  // without reversing it.
  sort = LIST_SORT_NAME;
  EXPECT_EQ(choose_list_statistic(&sort, &statistic, 2), 1);
  EXPECT_EQ(sort, LIST_SORT_STAT);
  EXPECT_EQ(choose_list_statistic(&sort, &statistic, 2), 1);
  EXPECT_EQ(sort, LIST_SORT_STAT | LIST_SORT_REVERSE);
  // The key stays the same and only the statistic differs, yet the reversal from the previous call
  // is dropped.
  EXPECT_EQ(choose_list_statistic(&sort, &statistic, 5), 1);
  EXPECT_EQ(sort, LIST_SORT_STAT);
  EXPECT_EQ(statistic, 5);
  // Number 18 is refused with 0, the same answer the other setters give for a choice that changes
  // nothing.
  EXPECT_EQ(choose_list_statistic(&sort, &statistic, 18), 0);
  // A view replaces the view and keeps the group; a group the group; a ticked one nothing.
  uint32_t view = LIST_VIEW_TRADITIONAL | LIST_GROUP_PHYSICAL;
  EXPECT_EQ(choose_list_view(&view, LIST_VIEW_ATTRIBUTES), 1);
  EXPECT_EQ(view, LIST_VIEW_ATTRIBUTES | LIST_GROUP_PHYSICAL);
  EXPECT_EQ(choose_list_view(&view, LIST_GROUP_DEFENSIVE), 1);
  EXPECT_EQ(view, LIST_VIEW_ATTRIBUTES | LIST_GROUP_DEFENSIVE);
  EXPECT_EQ(choose_list_view(&view, LIST_VIEW_ATTRIBUTES), 0);
  // A filter entry replaces its group only.
  uint32_t filter = LIST_FILTER_SQUAD_DEFAULT;
  EXPECT_EQ(choose_list_filter(&filter, LIST_FILTER_DEFENDERS), 1);
  // Only the low five bits, the position group, are replaced; the side chosen by default stays.
  EXPECT_EQ(filter, (LIST_FILTER_SQUAD_DEFAULT & ~0x1Fu) | LIST_FILTER_DEFENDERS);
  EXPECT_EQ(choose_list_filter(&filter, LIST_FILTER_RIGHT), 1);
  // The side takes the remaining four of the low nine bits, and the defenders chosen just before
  // survive.
  EXPECT_EQ(filter, (LIST_FILTER_SQUAD_DEFAULT & ~0x1FFu) | LIST_FILTER_DEFENDERS | LIST_FILTER_RIGHT);
  EXPECT_EQ(choose_list_filter(&filter, LIST_FILTER_AVAILABLE), 1);
  // The mask covers the whole availability group, so equality also proves that the earlier choice
  // in it was cleared.
  EXPECT_EQ(filter & 0x3800u, LIST_FILTER_AVAILABLE);
  EXPECT_EQ(choose_list_filter(&filter, LIST_FILTER_RIGHT), 0);
  uint8_t scope = 6;
  EXPECT_EQ(choose_list_scope(&scope, 6), 0);
  EXPECT_EQ(choose_list_scope(&scope, 2), 1);
  // Refused even though it differs from the current scope of 2, so 0 here does not mean that it
  // was already chosen.
  EXPECT_EQ(choose_list_scope(&scope, 7), 0);
}

TEST_F(PlayerList, TheLabelNamesTheMostSpecificSetting) {
  struct Case {
    uint32_t view, sort;
    int scope;
    const char* label;
  };
  // In the traditional view the label comes from the sort key. The other views name themselves and
  // ignore the key, so Contract with the age key is still "Contract Info". The statistics views
  // take their words from the scope, 6 or 2, and the attribute view from its group.
  for (const Case c : {Case{LIST_VIEW_TRADITIONAL, LIST_SORT_AGE, 6, "Age"},
                       Case{LIST_VIEW_TRADITIONAL, LIST_SORT_TEAM_SHEET, 6, "Position(s)"},
                       Case{LIST_VIEW_CONTRACT, LIST_SORT_AGE, 6, "Contract Info"},
                       Case{LIST_VIEW_STATS, LIST_SORT_NAME, 6, "Senior Club Stats"},
                       Case{LIST_VIEW_MORE_STATS, LIST_SORT_NAME, 2, "League Stats"},
                       Case{LIST_VIEW_ATTRIBUTES | LIST_GROUP_MENTAL, LIST_SORT_NAME, 6, "Mental Attributes"},
                       Case{LIST_VIEW_OTHER, LIST_SORT_NAME, 6, "Other Info"}}) {
    char text[100] = "";
    player_list_label(c.view, c.sort, c.scope, text, sizeof text);
    EXPECT_STREQ(text, c.label);
  }
}

TEST_F(PlayerList, TheValueAndConditionCells) {
  LIST_CONTEXT context;
  context.club = club_;
  context.view = LIST_VIEW_CONTRACT;
  const LIST_COLUMN value = player_list_columns(LIST_VIEW_CONTRACT, false).columns[12];
  // A worth of zero is shown as a word instead of an amount, and there is nothing to click.
  p(0)->value = 0;
  EXPECT_STREQ(player_list_cell(context, value, p(0)).text, "Free");
  EXPECT_FALSE(player_list_cell(context, value, p(0)).clickable);
  p(0)->value = 250000;
  context.own_club = true;
  const LIST_CELL_VALUE own = player_list_cell(context, value, p(0));
  // The exact amount text is not pinned down, only that it is no longer the word for zero.
  EXPECT_STRNE(own.text, "Free");
  EXPECT_TRUE(own.clickable);
  EXPECT_EQ(own.action, LIST_ACTION_VALUE);
  // The click carries the person's record number, so its handler can tell whose value was chosen.
  EXPECT_EQ(own.value, id(0));
  p(0)->club = NO_LINK;
  // The worth is still 250000 here; having no club is enough to make the cell read "Free".
  EXPECT_STREQ(player_list_cell(context, value, p(0)).text, "Free");
  // Without a contract the Contract view's cells show a dash.
  const LIST_COLUMN wage = player_list_columns(LIST_VIEW_CONTRACT, false).columns[4];
  EXPECT_STREQ(player_list_cell(context, wage, p(1)).text, "  -");
  contract(1)->wage = 1234;
  EXPECT_STRNE(player_list_cell(context, wage, p(1)).text, "  -");
  // In the Other view the middle columns start at 3 with nationality, which puts condition, the
  // seventh of them, at 9.
  const LIST_COLUMN condition = player_list_columns(LIST_VIEW_OTHER, false).columns[9];
  EXPECT_STREQ(player_list_cell(context, condition, p(1)).text, "100%");
}

}  // namespace

namespace {

TEST_F(PlayerList, TheSquadSummaryCountsTheRealPlayersAndKeepsTheFirstOfATie) {
  // The ties are deliberate: 1 and 2 share the top value and, below, the top wage, 1 and 3 the
  // most caps, 0 and 4 the fewest. In each the lower position must be reported.
  const int16_t ages[kSquad] = {20, 30, 25, 25, 22, 28};
  const uint8_t caps[kSquad] = {0, 10, 4, 10, 0, 2};
  const int32_t values[kSquad] = {100, 900, 900, 50, 60, 70};
  for (int i = 0; i < kSquad; ++i) {
    p(i)->age = ages[i];
    // The birthdays fall on days 10 to 15, before the current day 100 of 2001, so the birth dates
    // agree with the ages set beside them.
    p(i)->birth_date = make_record_date(10 + i, 2001 - ages[i]);
    p(i)->international_caps = caps[i];
    p(i)->value = values[i];
  }
  contract(0)->wage = 300;
  contract(1)->wage = 800;
  contract(2)->wage = 800;
  contract(3, CONTRACT_LOAN)->wage = 100;  // a loan is nobody's worst pay
  p(4)->nationality = club_->nation == 0 ? 1 : 0;
  ASSERT_EQ(tactics_manager->set_team_sheet_player(club_, 0, p(1), 0), 1);
  ASSERT_EQ(tactics_manager->set_team_sheet_player(club_, 1, p(2), 0), 1);
  SQUAD_SUMMARY s;
  ASSERT_EQ(compute_squad_summary(club_, &s), 1);
  EXPECT_EQ(s.players, kSquad);
  EXPECT_EQ(s.injured, 0);
  EXPECT_FLOAT_EQ(s.average_age, 150.0f / 6);
  // The sheet holds positions 1 and 2, aged 30 and 25.
  EXPECT_FLOAT_EQ(s.team_sheet_average_age, 27.5f);
  EXPECT_EQ(s.total_wages, 2000);
  // The 2000 is divided by the whole squad of six, including the two without a contract, and the
  // fraction of 333.3 is dropped.
  EXPECT_EQ(s.average_wage, 333);
  EXPECT_EQ(s.team_sheet_wages, 1600);
  EXPECT_EQ(s.team_sheet_average_wage, 800);
  EXPECT_EQ(s.best_paid, id(1));
  // The loan's 100 is passed over, and so are the two people without a contract, which leaves 300
  // as the lowest wage.
  EXPECT_EQ(s.worst_paid, id(0));
  EXPECT_EQ(s.oldest, id(1));
  EXPECT_EQ(s.youngest, id(0));
  EXPECT_EQ(s.total_caps, 26);
  EXPECT_EQ(s.most_capped, id(1));
  EXPECT_EQ(s.least_capped, id(0));
  EXPECT_EQ(s.most_valuable, id(1));
  EXPECT_EQ(s.home_nationals, kSquad - 1);
  EXPECT_EQ(s.foreigners, 1);
  EXPECT_EQ(compute_squad_summary(nullptr, &s), 0);
}

}  // namespace

namespace {

// The selection order leaves the unselected equal: the stable sort keeps their squad order.
TEST_F(PlayerList, TheSelectionOrderKeepsTheUnselectedInSquadOrder) {
  sit(0);
  set_drawing_seat(seat(0));
  // The chosen order, 3 before 1, is against their squad order, so finding them that way round can
  // only come from the selection.
  human_manager->set_selected_player(0, p(3), seat(0));
  human_manager->set_selected_player(1, p(1), seat(0));
  // Calls the builder directly because built() passes 0 as the last argument, and it is the 1
  // given here that asks for the selection order.
  auto selection = [this] {
    EXPECT_EQ(build_player_list(club_, 0, LIST_SORT_TEAM_SHEET, 1, 6, 255, 255, LIST_FILTER_ADD_TO_BID, &list_, nullptr,
                                0, nullptr, 1),
              1);
    Order order;
    for (const int32_t person : player_list_people(list_))
      order.push_back(static_cast<int>(std::find(people_.begin(), people_.end(), person) - people_.begin()));
    return order;
  };
  EXPECT_EQ(selection(), (Order{3, 1, 0, 2, 4, 5}));
  reverse_squad(club_, kSquad);
  // The selected two keep their places, while the other four follow the reversed slots as 5, 4, 2,
  // 0.
  EXPECT_EQ(selection(), (Order{3, 1, 5, 4, 2, 0}));
  set_drawing_seat(nullptr);
}

}  // namespace
