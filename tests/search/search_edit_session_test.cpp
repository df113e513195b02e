// The search screens' working copy: the short list reached from any active search, a
// failed load undone whole, locks that change nothing twice, the list kept until an edit
// makes it stale, and the files of the manager's search folder.
#include "search/search_edit_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "search/search_world.h"
#include "support/temp_dir.h"

namespace {
// Every test starts with a manager who has a password, which taking a lock needs, and with a
// temporary directory of its own as his search folder, which the session's file calls resolve
// names against.
class EditSession : public SearchWorld {
 protected:
  void SetUp() override {
    SearchWorld::SetUp();
    human_manager->set_password("secret", seat());
    HUMAN_MANAGER_RECORD* r = human_manager->record(seat());
    std::snprintf(r->search_folder, sizeof r->search_folder, "%s", dir_.path().c_str());
    scout_manager->validate_assignments(seat());
  }
  // Turns a search into the bytes that save_to_save writes, so that two searches can be compared
  // whole with one ==, whatever part of them differs.
  static std::vector<uint8_t> saved_of(const PLAYER_SEARCH& s) {
    std::vector<uint8_t> b;
    s.save_to_save(b);
    return b;
  }
  TempDir dir_;
};

TEST_F(EditSession, TheShortListIsReachedWhileAnAssignmentIsActive) {
  SEARCH_EDIT_SESSION session(seat(), 3);
  EXPECT_EQ(session.active_slot(), 3);
  // With -1 the question goes to the active slot, here 3, so the answer is the scout assignment's
  // kind.
  EXPECT_EQ(session.search_kind(-1), SEARCH_SCOUT);
  EXPECT_EQ(session.add_to_short_list(person(6)), 1);
  EXPECT_TRUE(session.working(0).has_report_on(person(6)));
  // The person went to slot 0 although slot 3 is active; the assignment's own results must not
  // gain him.
  EXPECT_EQ(session.active().result_count(), 0);
  EXPECT_TRUE(session.changed(0));
  EXPECT_FALSE(session.changed(3));
  EXPECT_FALSE(search(0)->has_report_on(person(6))) << "stored only at the commit";
  session.commit();
  EXPECT_TRUE(search(0)->has_report_on(person(6)));
  EXPECT_EQ(scout_manager->get_current_search(seat()), 3);
  // The session stays usable after a commit, and the removal still acts on the short list while
  // slot 3 stays active.
  EXPECT_EQ(session.remove_from_short_list(person(6)), 1);
  EXPECT_FALSE(session.has_report_on(person(6)));
}

TEST_F(EditSession, AFailedLoadPutsEverythingBackTheActiveIndexToo) {
  SEARCH_EDIT_SESSION session(seat(), 0);
  session.add_to_short_list(person(4));
  ASSERT_EQ(session.save_file("mine"), 1);
  // Neither the add nor the save leaves an undo snapshot behind.
  EXPECT_FALSE(session.undo_available());
  // Added after the save, so the file holds person 4 without person 5. His absence after the later
  // load shows that the file replaced the list and was not merged into it.
  session.add_to_short_list(person(5));
  std::vector<std::vector<uint8_t>> before;
  // All the slots are kept, not just the active one, so a refused load that touched some other
  // working copy would show as well.
  for (int i = 0; i < SEARCH_SLOTS; ++i) before.push_back(saved_of(session.working(i)));
  // A short list's file refused by a player search: nothing changes.
  ASSERT_EQ(session.set_active(1), 1);
  const BoxRecorder boxes;
  EXPECT_EQ(session.load_file("mine"), 0);
  EXPECT_EQ(session.active_slot(), 1);
  for (int i = 0; i < SEARCH_SLOTS; ++i) EXPECT_EQ(saved_of(session.working(i)), before[static_cast<std::size_t>(i)]) << i;
  // Back on the short list the file loads, and goes first in his recent files.
  session.set_active(0);
  // The file was saved as "mine", so the extension was added then; a name that already carries it
  // is taken too.
  ASSERT_EQ(session.load_file("mine.pls"), 1);
  EXPECT_FALSE(session.active().has_report_on(person(5)));
  char recent[300] = "";
  ASSERT_EQ(human_manager->get_recent_file(0, recent, sizeof recent, 1, seat(), RECENT_FILE_SEARCH), 1);
  EXPECT_STREQ(recent, "mine.pls");
  // Outside the folder nothing is read or written.
  EXPECT_EQ(session.load_file("../mine"), 0);
  EXPECT_EQ(session.save_file("/tmp/elsewhere"), 0);
}

TEST_F(EditSession, LockingTwiceTakesNoSnapshot) {
  SEARCH_EDIT_SESSION session(seat(), 0);
  EXPECT_FALSE(session.undo_available());
  ASSERT_EQ(session.lock(), 1);
  EXPECT_TRUE(session.undo_available());
  EXPECT_TRUE(session.active().has_lock());
  const std::string lock = session.active().lock_text();
  // Makes the working search differ from the backup taken by the first lock. Were the second lock
  // to take a snapshot, person 3 would get into the backup and its bytes would change.
  session.add_to_short_list(person(3));
  session.working(1).assign_from(session.working(1));  // untouched
  const std::vector<uint8_t> snapshot = saved_of(session.backup(0));
  EXPECT_EQ(session.lock(), 1);
  EXPECT_EQ(saved_of(session.backup(0)), snapshot) << "no snapshot";
  EXPECT_EQ(session.active().lock_text(), lock);
  ASSERT_EQ(session.unlock(), 1);
  EXPECT_FALSE(session.active().has_lock());
  // Unlocking a search that has no lock counts as success, not as a failure.
  EXPECT_EQ(session.unlock(), 1);
}

TEST_F(EditSession, SavingForAnotherManagerLeavesTheScreenManagersLockAfterwards) {
  STAFF* other = person(seat_person_index(1));
  other->seat_state = SEAT_ACTIVE;
  take_human_seat(other->id);
  human_manager->set_password("theirs", other);
  SEARCH_EDIT_SESSION session(seat(), 0);
  ASSERT_EQ(session.save_file("for_them", other), 1);
  const std::string file = dir_.path() + "\\for_them.pls";
  // The check compares the file's lock with the manager whose screens are being drawn: 5 means
  // locked by some other password, 9 means locked by his own.
  EXPECT_EQ(check_short_list_file((dir_.path() + "/for_them.pls").c_str()), 5) << "their lock, not his";
  EXPECT_TRUE(session.active().has_lock()) << "his own lock now";
  set_drawing_seat(other);
  EXPECT_EQ(check_short_list_file((dir_.path() + "/for_them.pls").c_str()), 9);
  set_drawing_seat(seat());
}

TEST_F(EditSession, ResultsAreBuiltAgainOnlyAfterAnEditThatMakesThemStale) {
  SEARCH_EDIT_SESSION session(seat(), 0);
  session.add_to_short_list(person(3));
  int other = 0;
  // The return value reports success and is not a count: the last call below returns 1 while the
  // list holds 0 entries.
  EXPECT_EQ(session.get_results(nullptr, &other, compare_results_by_person), 1);
  EXPECT_TRUE(session.results_valid());
  // A change behind the session's back shows only after an edit that invalidates.
  session.working(0).add_person(person(4));
  EXPECT_EQ(session.get_results(nullptr, &other, compare_results_by_person), 1);
  ASSERT_EQ(session.lock(), 1);
  EXPECT_EQ(session.get_results(nullptr, &other, compare_results_by_person), 1) << "a lock leaves the list";
  ASSERT_EQ(session.remove_result(person(3)), 1);
  EXPECT_FALSE(session.results_valid());
  EXPECT_EQ(session.get_results(nullptr, &other, compare_results_by_person), 1);
  // The rebuilt list has lost person 3 and picked up person 4, who was added directly to the
  // working copy: two people less one leaves one.
  EXPECT_EQ(session.result_list().count, 1);
  SEARCH_FILTERS filters;
  filters.set_option(0x100, 0);  // up to 21
  // Person 4 is the only one left in the list, and at 30 he is over the age limit, so the next
  // build comes out empty.
  person(4)->age = 30;
  ASSERT_EQ(session.set_filters(filters), 1);
  EXPECT_EQ(session.active().saved(), 0);
  EXPECT_EQ(session.get_results(nullptr, &other, compare_results_by_person), 1);
  EXPECT_EQ(session.result_list().count, 0) << "filtered out";
  // The stored search comes back.
  ASSERT_EQ(session.revert_search(), 1);
  EXPECT_EQ(session.active().result_count(), 0);
  EXPECT_FALSE(session.changed(0));
}
}  // namespace
