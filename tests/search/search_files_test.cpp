// Search files: the four kinds written and read back, files of another game and of the
// other byte order, damaged files refused with the search as it was, and the file
// dialog's lock checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "search/search_world.h"
#include "support/temp_dir.h"

namespace {
// Each test has its own directory, so files from one never meet another, and the manager has a
// password because set_lock refuses without one.
class SearchFiles : public SearchWorld {
 protected:
  void SetUp() override {
    SearchWorld::SetUp();
    human_manager->set_password("secret", seat());
  }
  std::string path(const char* name) const { return dir_.path() + "/" + name; }
  // Reads through the stream buffer, so bytes that look like white space are kept. A file that
  // cannot be opened gives an empty vector.
  static std::vector<uint8_t> bytes_of(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  // Opening for output empties an existing file first, so a shorter damaged version leaves no tail
  // of the longer one behind it.
  static void write(const std::string& p, const std::vector<uint8_t>& b) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  static std::vector<uint8_t> saved_of(const PLAYER_SEARCH& s) {
    std::vector<uint8_t> b;
    s.save_to_save(b);
    return b;
  }
  // A scout assignment with two results, a nation in its filters and a watched club.
  PLAYER_SEARCH& assignment() {
    // This is the world's own slot 3 and not a copy: what is set here, the watched club included,
    // stays in force for the rest of the test.
    PLAYER_SEARCH& s = *search(3);
    s.add_person(person(3));
    s.add_person(person(9));
    s.filters().set_nation(2);
    s.filters().set_option(0x10, 0, seat());
    s.filters().set_based_nation(5);
    s.view().sort_bits = 9;
    s.watch_club(1);
    return s;
  }
  TempDir dir_;
};

TEST_F(SearchFiles, EveryKindReadsBackAsItWasWritten) {
  for (int slot : {0, 1, 2, 3}) {
    PLAYER_SEARCH& s = slot == 3 ? assignment() : *search(slot);
    if (slot == 0) s.add_person(person(4));
    s.filters().set_option(0x100, 0);
    const std::string file = path(("kind" + std::to_string(slot) + ".pls").c_str());
    ASSERT_EQ(s.save_file(file.c_str(), 0), 1) << slot;
    // Saving takes the title from the file's name, without folder or extension: kind3.pls gives
    // "kind3".
    EXPECT_STREQ(s.title(), ("kind" + std::to_string(slot)).c_str());
    EXPECT_EQ(s.saved(), 1);
    EXPECT_EQ(s.from_file(), 1);
    PLAYER_SEARCH back;
    // The kind has to be set before the load, because a file is accepted only by a search of its
    // own kind.
    back.set_kind(s.kind());
    back.set_owner(seat_);
    back.set_slot(slot);
    ASSERT_EQ(back.load_file(file.c_str(), 0), 1) << slot;
    EXPECT_STREQ(back.title(), s.title());
    // Only the short list and the scout assignment come back with results; slots 1 and 2 must load
    // with none.
    EXPECT_EQ(back.result_count(), slot == 0 || slot == 3 ? s.result_count() : 0) << slot;
    // Compares the raw bytes of the whole structure, so a field added to the filters is covered
    // without a change here.
    EXPECT_EQ(std::memcmp(&back.filters(), &s.filters(), sizeof(SEARCH_FILTERS)), 0) << slot;
    // The unary plus makes a temporary value, so EXPECT_EQ's reference parameters do not bind to
    // the member itself.
    EXPECT_EQ(+back.view().sort_bits, +s.view().sort_bits);
    // His own assignment already watches the club: the file's is not taken twice.
    EXPECT_EQ(back.watched_club(), -1);
    EXPECT_EQ(back.locked(), 0);
    if (slot == 3) {
      // Once slot 3 gives the club up, nobody watches it, and the same file now brings the watch
      // back with it.
      s.watch_club(-1);
      ASSERT_EQ(back.load_file(file.c_str(), 0), 1);
      EXPECT_EQ(back.watched_club(), 1);
      ASSERT_NE(back.squad_watch(), nullptr);
      EXPECT_TRUE(is_watched_club(1));
    }
    // A file of one kind is no file of another.
    PLAYER_SEARCH other;
    other.set_kind(slot == 0 ? 2 : 1);
    EXPECT_EQ(other.load_file(file.c_str(), 1), 0);
  }
  // The dialog checks return 1 for an unlocked file of the right kind, and 2 both for a file of
  // another kind and for one that does not exist.
  EXPECT_EQ(check_short_list_file(path("kind0.pls").c_str()), 1);
  EXPECT_EQ(check_player_search_file(path("kind0.pls").c_str()), 2);
  EXPECT_EQ(check_scout_search_file(path("kind3.pls").c_str()), 1);
  EXPECT_EQ(check_staff_search_file(path("none.pls").c_str()), 2);
}

TEST_F(SearchFiles, AFileOfAnotherGameFindsItsPeopleByNameAndDropsItsClub) {
  PLAYER_SEARCH& s = assignment();
  const std::string file = path("other.pls");
  ASSERT_EQ(s.save_file(file.c_str(), 0), 1);
  // Another world: the people one place on, the nation renamed, the game another.
  std::vector<uint8_t> b = bytes_of(file);
  SEARCH_DEFINITION header;
  std::memcpy(&header, b.data(), sizeof header);
  // Any id but this game's own, 77, will do: it tells the loader that the indexes in the file
  // cannot be used as they are.
  header.game_id = 12;
  std::memcpy(b.data(), &header, sizeof header);
  for (int i = 0; i < 2; ++i) {
    SEARCH_RESULT r;
    // The results start 8 bytes after the header, past the capacity and the count, and follow one
    // another without gaps.
    const std::size_t at = sizeof header + 8 + i * sizeof r;
    std::memcpy(&r, b.data() + at, sizeof r);
    // Persons 3 and 9 become 4 and 10 in the file. Getting 3 and 9 back shows that the names
    // decided and not the indexes.
    r.person.person += 1;
    std::memcpy(b.data() + at, &r, sizeof r);
  }
  write(file, b);
  // Done after the save, so the file holds the old name and nothing in this world matches it.
  // Nation 2 keeps its name and is still found.
  copy_field(db_nations[5].short_name, sizeof db_nations[5].short_name, "Renamed");
  PLAYER_SEARCH back;
  back.set_owner(seat_);
  ASSERT_EQ(back.load_file(file.c_str(), 0), 1);
  EXPECT_EQ(back.watched_club(), -1);
  EXPECT_EQ(back.squad_watch(), nullptr);
  ASSERT_EQ(back.result_count(), 2);
  EXPECT_EQ(+back.result(0).person.person, 3);
  EXPECT_EQ(+back.result(1).person.person, 9);
  EXPECT_EQ(+back.filters().nation, 2) << "found by its name";
  EXPECT_EQ(+back.filters().based_nation, -1) << "an unknown name is none";
  EXPECT_TRUE(back.filters().has(search_option::NATIONALITY_NATION)) << "the option stays";
  // The loaded search takes on the running game's id, so the file's 12 must not stay in it.
  EXPECT_EQ(+back.definition().game_id, 77u);
}

TEST_F(SearchFiles, AFileOfTheOtherByteOrderIsRefusedAndSaysSo) {
  PLAYER_SEARCH& s = *search(0);
  const std::string file = path("mac.pls");
  ASSERT_EQ(s.save_file(file.c_str(), 0), 1);
  std::vector<uint8_t> b = bytes_of(file);
  const uint32_t other = 0xF1FFFFF1u;
  // Only the last four bytes, which hold the byte order mark, are replaced; the rest of the file
  // is sound, so the refusal comes from the mark alone.
  std::memcpy(b.data() + b.size() - 4, &other, 4);
  write(file, b);
  const BoxRecorder boxes;
  PLAYER_SEARCH back;
  back.set_kind(SEARCH_SHORT_LIST);
  EXPECT_EQ(back.load_file(file.c_str(), 0), 0);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.texts()[0],
            "This search file was written on a machine of the other byte order and cannot be loaded.");
  // The second argument set to 1 suppresses the message but not the refusal.
  EXPECT_EQ(back.load_file(file.c_str(), 1), 0);
  EXPECT_EQ(boxes.count(), 1u) << "quiet";
}

TEST_F(SearchFiles, TheLockIsADigestThatTheDialogMatches) {
  PLAYER_SEARCH& s = *search(0);
  ASSERT_EQ(s.set_lock(seat()), 1);
  EXPECT_EQ(std::string(s.lock_text()).find("secret"), std::string::npos);
  const std::string file = path("locked.pls");
  ASSERT_EQ(s.save_file(file.c_str(), 0), 1);
  EXPECT_EQ(s.locked(), 1);
  const std::vector<uint8_t> b = bytes_of(file);
  EXPECT_EQ(std::search(b.begin(), b.end(), std::begin("secret"), std::end("secret") - 1), b.end());
  EXPECT_EQ(check_short_list_file(file.c_str()), 9);
  human_manager->set_password("changed", seat());
  // The file has not changed, only the manager's password has: the check goes by the password he
  // has now, and the result drops from 9 to 5.
  EXPECT_EQ(check_short_list_file(file.c_str()), 5);
  // An older file's lock held the text: it still locks, by its digest.
  std::vector<uint8_t> old = b;
  SEARCH_DEFINITION header;
  std::memcpy(&header, old.data(), sizeof header);
  // The whole field is cleared first, or the end of the longer digest would remain behind the
  // short text.
  std::memset(header.password, 0, sizeof header.password);
  std::strcpy(header.password, "changed");
  std::memcpy(old.data(), &header, sizeof header);
  write(path("old.pls"), old);
  EXPECT_EQ(check_short_list_file(path("old.pls").c_str()), 9);
  // Loading stays advisory: a locked file loads.
  PLAYER_SEARCH back;
  back.set_kind(SEARCH_SHORT_LIST);
  EXPECT_EQ(back.load_file(path("old.pls").c_str(), 0), 1);
  EXPECT_EQ(back.locked(), 1);
  {
    const BoxRecorder boxes;
    human_manager->set_password("", seat());
    EXPECT_EQ(back.set_lock(seat()), 0) << "no password to lock with";
    EXPECT_EQ(boxes.count(), 1u);
  }
}

TEST_F(SearchFiles, ADamagedFileFailsAndLeavesTheSearchAsItWas) {
  PLAYER_SEARCH& s = assignment();
  const std::string file = path("whole.pls");
  ASSERT_EQ(s.save_file(file.c_str(), 0), 1);
  // Dropped after the save, so the file still has the watched club while the world does not.
  // Otherwise the later loads would leave the file's club out as already watched.
  search(3)->watch_club(-1);
  const std::vector<uint8_t> whole = bytes_of(file);
  int32_t capacity = 0;
  std::memcpy(&capacity, whole.data() + sizeof(SEARCH_DEFINITION), 4);
  // The file's order is header, capacity, count, two results of 44 bytes each, filters, and then
  // the first nation name with its length in front.
  const std::size_t header = sizeof(SEARCH_DEFINITION), results = header + 8, filters = results + 2 * 44;
  const std::size_t nation = filters + sizeof(SEARCH_FILTERS);
  // Returns a copy of the sound file with one 32-bit value overwritten, so each case has a single
  // thing wrong with it.
  auto with_int = [&](std::size_t at, int32_t v) {
    std::vector<uint8_t> b = whole;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The limits tried are a capacity of at most kPeople, a count from 0 to the capacity, and a name
  // length that is neither negative nor 27. The cut at results + 50 leaves the first 44-byte
  // result whole and 6 bytes of the second, so the loader fails after it has already read good
  // data.
  const std::vector<Case> cases = {
      {"cut in the header", std::vector<uint8_t>(whole.begin(), whole.begin() + 100)},
      {"another magic", with_int(0, 150175)},
      {"a capacity above the people", with_int(header, kPeople + 1)},
      {"a count above the capacity", with_int(header + 4, capacity + 1)},
      {"a negative count", with_int(header + 4, -1)},
      {"cut in the results", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(results + 50))},
      {"a nation name of 27", with_int(nation, 27)},
      {"a negative nation name", with_int(nation, -3)},
      {"cut before the watched club", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(nation + 8))},
  };
  PLAYER_SEARCH target;
  // The target starts with two results and filters of its own; an empty one could not show that a
  // failed load had wiped it.
  target.assign_from(*search(3));
  const std::vector<uint8_t> before = saved_of(target);
  for (const Case& c : cases) {
    write(file, c.bytes);
    EXPECT_EQ(target.load_file(file.c_str(), 1), 0) << c.what;
    // The same target goes through all the cases, so whatever a failed load changes is caught at
    // once, before the next file is tried.
    EXPECT_EQ(saved_of(target), before) << c.what;
  }
  // A watch block cut short is dropped and no club is watched; its club's bad entries are
  // freed.
  std::vector<uint8_t> cut(whole.begin(), whole.end() - 1000);
  write(file, cut);
  // The cut takes the last four bytes of the file too, and the load still succeeds: a short watch
  // block costs the watch, not the search.
  EXPECT_EQ(target.load_file(file.c_str(), 1), 1);
  EXPECT_EQ(target.watched_club(), -1);
  // An entry whose ring counts are out of range is freed; a sound one stays.
  std::vector<uint8_t> bad = whole;
  // The watch block is the last thing before the four closing bytes, so it is found by counting
  // back from the end; its entries start 4 bytes into it.
  const std::size_t block = whole.size() - 4 - sizeof(SQUAD_WATCH);
  const std::size_t first = block + 4, second = first + sizeof(SQUAD_WATCH_ENTRY);
  const int32_t three = 3, four = 4;
  std::memcpy(bad.data() + first, &three, 4);
  // Puts a ring count of entry 0 out of range. Entry 1 gets a person but keeps its counts, so it
  // must survive beside the freed one.
  bad[first + 416] = 11;
  std::memcpy(bad.data() + second, &four, 4);
  write(file, bad);
  ASSERT_EQ(target.load_file(file.c_str(), 1), 1);
  ASSERT_NE(target.squad_watch(), nullptr);
  EXPECT_EQ(+target.squad_watch()->entries[0].person, -1);
  EXPECT_EQ(+target.squad_watch()->entries[1].person, 4);
}

TEST_F(SearchFiles, ADialogNameStaysInsideTheSearchFolder) {
  struct Case {
    const char* chosen;
    const char* path;  // none: refused
  };
  const std::string long_name(100, 'a'), too_long(101, 'a');
  // A bare name gets the folder and the extension, and the folder itself may stand in front with
  // either separator. Other separators, a drive, a parent folder and an empty name are refused.
  // The result always ends in lower-case ".pls", even when ".PLS" was chosen.
  for (const Case c : {Case{"squad", "searches\\squad.pls"}, Case{"searches\\squad.PLS", "searches\\squad.pls"},
                       Case{"searches/squad.pls", "searches\\squad.pls"}, Case{long_name.c_str(), nullptr},
                       Case{too_long.c_str(), nullptr}, Case{"..\\squad", nullptr}, Case{"a/b", nullptr},
                       Case{"c:squad", nullptr}, Case{"elsewhere\\squad", nullptr}, Case{"", nullptr}}) {
    SCOPED_TRACE(c.chosen);
    std::string p;
    const bool named = search_file_path(c.chosen, "searches\\", &p);
    // The row with 100 characters has no expected path although it is accepted, so it is checked
    // apart from the rule below that no path means refused. One character more, 101, is refused.
    if (c.chosen == long_name.c_str()) {
      EXPECT_TRUE(named);
      continue;
    }
    EXPECT_EQ(named, c.path != nullptr);
    if (c.path) {
      EXPECT_EQ(p, c.path);
    }
  }
  // The browser gives the folder back with its separators the other way.
  std::string p;
  // The folder comes without a closing separator here, so one is added. The path is built from the
  // folder as given, not from the chosen text, which is why its separators come out uniform.
  ASSERT_TRUE(search_file_path("home/searches\\squad.pls", "home\\searches", &p));
  EXPECT_EQ(p, "home\\searches\\squad.pls");
}
}  // namespace
