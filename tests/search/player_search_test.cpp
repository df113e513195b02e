// A seat's searches: the results kept sorted, the list the screen shows, the candidates of
// the player search, the watched club's ring and the saved record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/llist.h"
#include "platform/member_in.h"
#include "search/search_world.h"

namespace {
// Each test runs a seat's searches against the small world of SearchWorld and checks the visible
// list, the watch ring or the saved bytes. The two people_of helpers reduce a search and a display
// list to person indexes, so order and membership are compared in one step. Searches are fetched
// by index with search(n), and state set on one stays for the rest of that test. The watch tests
// call watch_club before record_match, because the ring they read belongs to the watched club. The
// save tests write a record, load it into a fresh object and compare.
class PlayerSearchTest : public SearchWorld {};

std::vector<int32_t> people_of(const PLAYER_SEARCH& s) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < s.result_count(); ++i) out.push_back(s.result(i).person.person);
  return out;
}

// The display list carries each result as raw node data, so it is copied out into a SEARCH_RESULT
// before a field is read.
std::vector<int32_t> people_of(LLIST& list) {
  std::vector<int32_t> out;
  for (LLIST_NODE* n = list.first; n; n = n->next) {
    SEARCH_RESULT r;
    std::memcpy(&r, n->data, sizeof r);
    out.push_back(r.person.person);
  }
  return out;
}

// Insertion order 7, 3, 9, 1 must come out as 1, 3, 7, 9. Adding a person twice still returns 1,
// so the return value does not tell a new entry from an old one; only the count of 4 does.
TEST_F(PlayerSearchTest, ResultsStaySortedAndAShortListEntryIsReportedAtOnce) {
  PLAYER_SEARCH& list = *search(0);
  for (int i : {7, 3, 9, 1}) ASSERT_EQ(list.add_person(person(i)), 1);
  EXPECT_EQ(people_of(list), (std::vector<int32_t>{1, 3, 7, 9}));
  EXPECT_EQ(list.add_person(person(3)), 1) << "put again, not twice";
  EXPECT_EQ(list.result_count(), 4);
  EXPECT_TRUE(list.has_report_on(person(7)));
  EXPECT_FALSE(list.has_report_on(person(8)));
  EXPECT_EQ(list.remove_person(person(3)), 1);
  EXPECT_EQ(people_of(list), (std::vector<int32_t>{1, 7, 9}));
  {
    // The recorder starts after the successful removal, so the single box it counts belongs to the
    // removal of someone already gone.
    const BoxRecorder boxes;
    EXPECT_EQ(list.remove_person(person(3)), 0) << "not there";
    EXPECT_EQ(boxes.count(), 1u);
  }
  // A scout's candidate awaits his report.
  SEARCH_RESULT candidate{};
  make_value_record(person(5), &candidate.person);
  candidate.flags = RESULT_AWAITING_REPORT;
  PLAYER_SEARCH& scout = *search(3);
  scout.put_result(candidate);
  EXPECT_FALSE(scout.has_report_on(person(5)));
}

// Building the list merges the squad into the search for the moment, copies the result out and
// takes the squad away again. With 8 stored and 4 and 6 in the squad, three entries are shown, yet
// the search still holds only 8.
TEST_F(PlayerSearchTest, OwnSquadEntriesNeverSurviveADisplay) {
  club(0)->squad[0] = 4;
  club(0)->squad[1] = 6;
  person(4)->club = person(6)->club = 0;
  PLAYER_SEARCH& list = *search(0);
  list.add_person(person(8));
  SEARCH_FILTERS all;
  all.set_option(0, 0x8000000);  // include the whole squad
  list.set_filters(all);
  LLIST shown;
  shown.init();
  int other = -1;
  EXPECT_EQ(list.build_result_list(&shown, &other, compare_results_by_person), 3);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(people_of(shown), (std::vector<int32_t>{4, 6, 8}));
  EXPECT_EQ(people_of(list), (std::vector<int32_t>{8})) << "the squad is gone again";
  // Without the squad, and with nothing but the squad: has_other tells them apart.
  list.remove_person(person(8));
  // With 8 removed the squad alone gives 2 entries and has_other falls to 0. Default filters then
  // leave the squad out, so the same empty search gives 0.
  EXPECT_EQ(list.build_result_list(&shown, &other, nullptr), 2);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(list.result_count(), 0);
  list.set_filters(SEARCH_FILTERS());
  EXPECT_EQ(list.build_result_list(&shown, &other, nullptr), 0);
  shown.free_nodes();
}

// The candidates are gathered twice on the same search, so the second pass must also drop the
// result the first one left. Being on the club's books removes him from the candidates, while his
// short-list entry stays.
TEST_F(PlayerSearchTest, AShortListedPlayerWhoJoinsTheClubLeavesThePlayerSearchOnly) {
  player(7)->world_reputation = player(7)->home_reputation = player(7)->current_reputation = 9000;
  scout_manager->add_to_shortlist(person(7), seat());
  PLAYER_SEARCH& players = *search(1);
  ASSERT_EQ(players.gather_candidates(), 1);
  EXPECT_NE(players.find_result(7), nullptr);
  STAFF_CONTRACT* c = contract_manager->add_contract(person(7), club(0), 1000);
  ASSERT_NE(c, nullptr);
  person(7)->club = 0;
  ASSERT_EQ(players.gather_candidates(), 1);
  EXPECT_EQ(players.find_result(7), nullptr);
  EXPECT_TRUE(scout_manager->is_on_shortlist(person(7), seat()));
}

TEST_F(PlayerSearchTest, TheEleventhWatchedMatchOverwritesTheOldest) {
  PLAYER_SEARCH& s = *search(3);
  s.watch_club(1);
  ASSERT_NE(s.squad_watch(), nullptr);
  EXPECT_TRUE(is_watched_club(1));
  person(5)->club = 1;
  // The matches fall on days 10 to 20. The ring has ten places, so day 10 is lost: index 0 is then
  // day 11, index 9 is day 20 and index 10 is null. The counter of matches watched still reaches
  // 11.
  for (int m = 0; m < 11; ++m) {
    const FIXTURE f = fixture_of(1, 2, 10 + m);
    MATCH_RECORD r;
    init_match_record(r);
    r.minute = 90;
    sheet_player(r, 0, 0, 5, 1 + m % 9);
    ASSERT_EQ(s.squad_watch()->record_match(&f, &r), 1);
  }
  const SQUAD_WATCH_ENTRY* e = s.squad_watch()->find_entry(5);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(+e->matches_watched, 11);
  EXPECT_EQ(e->in_use, 10);
  ASSERT_NE(e->get_match(0), nullptr);
  EXPECT_EQ(+e->get_match(0)->day, 11) << "the second-oldest of the eleven";
  EXPECT_EQ(+e->get_match(9)->day, 20);
  EXPECT_EQ(e->get_match(10), nullptr);
  EXPECT_EQ(e->get_match(0)->minutes, 90);
  EXPECT_EQ(e->get_match(0)->appearance, 1);
  EXPECT_EQ(e->total_goals(), 0);
  EXPECT_GT(e->average_rating(), 0.0);
  // Another club's match fills nothing; a player who left is freed at the next match.
  const FIXTURE other = fixture_of(3, 4, 40);
  MATCH_RECORD r;
  init_match_record(r);
  EXPECT_EQ(s.squad_watch()->record_match(&other, &r), 0);
  person(5)->club = 3;
  // Club 1 is the away side here, so the match counts even with an empty sheet. Recording it also
  // checks who still belongs to the club, which frees the entry of player 5.
  const FIXTURE next = fixture_of(2, 1, 41);
  EXPECT_EQ(s.squad_watch()->record_match(&next, &r), 1);
  EXPECT_EQ(s.squad_watch()->find_entry(5), nullptr);
  s.watch_club(-1);
  EXPECT_FALSE(is_watched_club(1));
}

TEST_F(PlayerSearchTest, ASubstituteCountsFromHisComingOn) {
  PLAYER_SEARCH& s = *search(3);
  s.watch_club(1);
  person(5)->club = person(6)->club = person(7)->club = 1;
  const FIXTURE f = fixture_of(2, 1, 12);
  MATCH_RECORD r;
  init_match_record(r);
  r.minute = 90;
  // Side 1 is the away side, which club 1 is in this fixture. The starter leaves at 70 and gets 70
  // minutes; the substitute gets 90 - 60 = 30 and appearance 2; the one who never came on gets no
  // entry at all.
  sheet_player(r, 1, 0, 5, 6);
  r.sheets[1].entries[0].minute_off = 70;
  sheet_player(r, 1, 11, 6, 6);  // on at 60, to the end
  sheet_player(r, 1, 12, 7, 6);
  r.sheets[1].entries[12].minute_on = SHEET_NEVER_ON;  // never came on
  ASSERT_EQ(s.squad_watch()->record_match(&f, &r), 1);
  EXPECT_EQ(s.squad_watch()->find_entry(5)->get_match(0)->minutes, 70);
  EXPECT_EQ(s.squad_watch()->find_entry(6)->get_match(0)->minutes, 30);
  EXPECT_EQ(s.squad_watch()->find_entry(6)->get_match(0)->appearance, 2);
  EXPECT_EQ(s.squad_watch()->find_entry(7), nullptr);
  EXPECT_EQ(s.squad_watch()->find_entry(5)->get_match(0)->goals_for, 1) << "from the away side";
}

TEST_F(PlayerSearchTest, TheSavedRecordReadsBackByteForByte) {
  // The second pass uses the same search, where 3 and 9 are already present, so only the watched
  // club is new. Zero bytes left shows the loader consumed exactly what was written, and saving
  // again catches a field that is read wrongly.
  for (const bool watching : {false, true}) {
    PLAYER_SEARCH& s = *search(4);
    s.add_person(person(3));
    s.add_person(person(9));
    if (watching) s.watch_club(2);
    std::vector<uint8_t> bytes;
    s.save_to_save(bytes);
    PLAYER_SEARCH back;
    MEMBER_IN in{bytes.data(), bytes.size()};
    ASSERT_EQ(back.load_from_save(in, SEARCH_YOUTH_VERSION), 1) << watching;
    EXPECT_EQ(in.left(), 0u);
    std::vector<uint8_t> again;
    back.save_to_save(again);
    EXPECT_EQ(again, bytes) << watching;
    EXPECT_EQ(back.watched_club(), watching ? 2 : -1);
  }
}

TEST_F(PlayerSearchTest, ARecordOfAnOlderSaveKeepsTheDefaults) {
  PLAYER_SEARCH& s = *search(4);
  std::vector<uint8_t> bytes;
  s.save_to_save(bytes);
  // The older record lacks the youth flag and the next watch date.
  const std::size_t youth_at = 4 + 1 + 363 + 24 + 4 + 4 + 1 + 4;
  // The sizes before the youth flag add up to 405. Bytes 405 to 408 (the flag) and 417 to 424 (the
  // date) are cut, and the 8 bytes between them stay, so the old record is 12 bytes shorter. A
  // change to the saved layout before or between these fields must be followed here.
  std::vector<uint8_t> old(bytes.begin(), bytes.begin() + static_cast<long>(youth_at));
  old.insert(old.end(), bytes.begin() + static_cast<long>(youth_at + 4), bytes.begin() + static_cast<long>(youth_at + 12));
  old.insert(old.end(), bytes.begin() + static_cast<long>(youth_at + 20), bytes.end());
  PLAYER_SEARCH back;
  MEMBER_IN in{old.data(), old.size()};
  ASSERT_EQ(back.load_from_save(in, SEARCH_YOUTH_VERSION - 1), 1);
  EXPECT_EQ(in.left(), 0u);
  EXPECT_EQ(back.youth(), 0);
  EXPECT_TRUE(back.next_watch_date().same_day_as(DATE(27, 4, 1969, -1)));
}

// The scout manager's member keeps every search whole: an assignment with its target,
// candidates, filters and watched club among them.
TEST_F(PlayerSearchTest, TheScoutManagersMemberKeepsAnAssignmentWhole) {
  scout_manager->validate_assignments(seat());
  PLAYER_SEARCH& s = *search(3);
  ASSERT_EQ(s.assign(0, 255, -1, 0), 1);
  s.add_person(person(6));
  s.filters().set_option(0x200, 0);
  s.watch_club(1);
  scout_manager->add_scout_request(person(7), club(0));
  const std::vector<uint8_t> bytes = scout_manager->member_bytes();
  SCOUT_MANAGER other;
  ASSERT_EQ(other.load_member(bytes.data(), bytes.size(), SEARCH_YOUTH_VERSION), 1);
  // Equal bytes cover the whole member; the checks after it name the part that was lost when
  // something differs.
  EXPECT_EQ(other.member_bytes(), bytes);
  const PLAYER_SEARCH* back = other.get_search(3, seat());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->target_nation(), 0);
  EXPECT_TRUE(back->next_report_date().same_day_as(s.next_report_date()));
  EXPECT_EQ(back->watched_club(), 1);
  EXPECT_TRUE(back->filters().has(search_option::AGE_19_25));
  EXPECT_NE(back->find_result(6), nullptr);
}

TEST_F(PlayerSearchTest, ResultsFromAnotherWorldAreFoundByNameAndBirthDate) {
  PLAYER_SEARCH& s = *search(0);
  s.add_person(person(3));
  s.add_person(person(4));
  // The same people under other indexes: 3 is now at 8, 4 at none.
  SEARCH_RESULT moved = *s.find_result(3);
  // Only the index is changed, so the name and birth date still lead back to 3. The other entry
  // keeps the valid index 4 but has a foreign birth date, and is dropped: a usable index alone
  // does not keep a result.
  moved.person.person = 11;
  SEARCH_RESULT lost = *s.find_result(4);
  lost.person.birth_date = make_record_date(300, 1960);
  s.clear_results(0);
  s.put_result(moved);
  s.put_result(lost);
  s.validate_results(1);
  EXPECT_EQ(people_of(s), (std::vector<int32_t>{3}));
}
}  // namespace
